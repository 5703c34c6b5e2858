#!/usr/bin/env bash
# The layer check on small trees: the repository's own passes, and each kind of upward include
# (a library above, a floor above, a folder on the same floor, a folder without a place) fails.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0

# expect EXIT FILE INCLUDE: a tree whose one file FILE includes INCLUDE.
expect() {
    local want="$1" file="$2" include="$3" tree
    tree="$(mktemp -d "$tmp/tree.XXXXXX")"
    mkdir -p "$tree/$(dirname "$file")"
    printf '#include "%s"\n#include <QString>\n' "$include" >"$tree/$file"
    "$check" "$tree" 2>"$tree.err"
    local got=$?
    if [[ "$got" != "$want" ]]; then
        echo "FAIL: $file including $include: exit $got, expected $want" >&2
        cat "$tree.err" >&2
        fails=1
    elif [[ "$want" == 1 ]] \
        && ! grep -q "$file:1: includes $include\|$file: folder" "$tree.err"; then
        echo "FAIL: $file including $include: the message does not name the line" >&2
        cat "$tree.err" >&2
        fails=1
    fi
}

expect 0 core/db/A.cpp core/db/B.h
expect 0 core/db/A.cpp core/prefs/B.h
expect 0 core/db/A.cpp core/util/B.h
expect 0 core/db/A.cpp framework/B.h
expect 0 gui/app/A.cpp gui/mainwindow/B.h
expect 0 gui/mainwindow/A.cpp gui/editor/B.h
expect 0 gui/ui/A.cpp gui/base/B.h
expect 0 gui/base/A.cpp core/db/B.h
expect 0 main.cpp gui/app/App.h
expect 1 core/util/A.cpp core/db/B.h
expect 1 core/prefs/A.cpp core/db/B.h
expect 1 core/db/A.cpp core/pdf/B.h
expect 1 core/mainlist/A.cpp core/dbadmin/B.h
expect 1 gui/base/A.cpp gui/app/B.h
expect 1 gui/ui/A.cpp gui/mainwindow/B.h
expect 1 gui/catalog/A.cpp gui/dbadmin/B.h
expect 1 core/db/A.cpp gui/ui/B.h
expect 1 framework/A.cpp core/util/B.h
expect 1 core/neu/A.cpp core/util/B.h
expect 1 core/db/A.cpp core/neu/B.h

# Spaces inside the directive do not hide it.
mkdir -p "$tmp/spaces/core/util"
printf '  #  include "core/db/B.h"\n' >"$tmp/spaces/core/util/A.h"
if "$check" "$tmp/spaces" 2>/dev/null; then
    echo "FAIL: an include written with spaces passed" >&2
    fails=1
fi

"$check" || { echo "FAIL: the repository breaks the order" >&2; fails=1; }
exit "$fails"
