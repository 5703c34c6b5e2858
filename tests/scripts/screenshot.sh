#!/usr/bin/env bash
# The screenshot program draws each window of its table (--list), in English and German, into
# a PNG file, and refuses a window it does not know.
#   screenshot.sh GB_SCREENSHOT
set -uo pipefail
program="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
export QT_QPA_PLATFORM=offscreen
fail() {
    echo "FAIL: $*" >&2
    fails=1
}

fenster="$("$program" --list 2>&1 | sed -n 's/^  \([a-z]*\).*/\1/p')"
[ -n "$fenster" ] || fail "--list names no window"
for w in $fenster; do
    for lang in en de; do
        "$program" --lang "$lang" "$w" "$tmp/$w-$lang.png" || fail "$w, $lang"
        head -c 8 "$tmp/$w-$lang.png" 2>/dev/null | grep -q PNG || fail "$w-$lang.png is no PNG"
    done
    cmp -s "$tmp/$w-en.png" "$tmp/$w-de.png" && fail "$w: German looks like English"
done
"$program" nosuchwindow "$tmp/x.png" 2>"$tmp/err"
[ $? = 2 ] || fail "an unknown window was not refused"
grep -q "main" "$tmp/err" || fail "the refusal does not list the windows"
[ ! -e "$tmp/x.png" ] || fail "a file was written for an unknown window"
exit "$fails"
