#!/usr/bin/env bash
# The screenshot program draws each window of its table, in English and German, into a PNG
# file, and refuses a window it does not know.
#   screenshot.sh GB_SCREENSHOT
set -uo pipefail
program="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
export QT_QPA_PLATFORM=offscreen

for lang in en de; do
    "$program" --lang "$lang" main "$tmp/main-$lang.png" || { echo "FAIL: main, $lang" >&2; fails=1; }
    head -c 8 "$tmp/main-$lang.png" 2>/dev/null | grep -q PNG || { echo "FAIL: main-$lang.png is no PNG" >&2; fails=1; }
done
cmp -s "$tmp/main-en.png" "$tmp/main-de.png" && { echo "FAIL: German looks like English" >&2; fails=1; }
"$program" nosuchwindow "$tmp/x.png" 2>"$tmp/err"
[ $? = 2 ] || { echo "FAIL: an unknown window was not refused" >&2; fails=1; }
grep -q "main" "$tmp/err" || { echo "FAIL: the refusal does not list the windows" >&2; fails=1; }
[ ! -e "$tmp/x.png" ] || { echo "FAIL: a file was written for an unknown window" >&2; fails=1; }
exit "$fails"
