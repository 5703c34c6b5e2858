#!/usr/bin/env bash
# cmake --install gives a desktop program: the program behind a link in bin with its pictures
# beside it, which keeps its settings where every start of it does, a desktop entry and
# metainfo that the freedesktop validators accept, the entry's icon, and file types that the
# MIME database takes and that name the entry's document types, of which the entry claims only
# what the program opens when it is handed a file, and which tell a sync file from MathML's.
#   install.sh BUILD_DIR HELPER
# HELPER is tests/helfer/ZweiteKopie, which writes the sync files.
set -uo pipefail
build="$1"
helfer="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
fail() {
    echo "FAIL: $*" >&2
    fails=1
}
id=example.gleisbuch.Gleisbuch

DESTDIR="$tmp" cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 \
    || { cat "$tmp/install.log" >&2; fail "cmake --install"; exit 1; }
root="$tmp/usr"
share="$root/share"

[ -x "$root/bin/gleisbuch" ] || fail "bin/gleisbuch does not lead to the program"
programm="$(readlink -f "$root/bin/gleisbuch")"
[ -f "$(dirname "$programm")/Gleisbuch Resources/Aboutbild.png" ] \
    || fail "the pictures are not beside the program ($programm)"

# Started through that link, as the desktop entry starts it, the program keeps its settings in
# the folder of its own name, where every other start of it looks too. It writes its debug log
# there at once and then waits in the database chooser.
heim="$tmp/home"
mkdir -p "$heim"
HOME="$heim" QT_QPA_PLATFORM=offscreen env -u XDG_CONFIG_HOME "$root/bin/gleisbuch" \
    >"$tmp/start.log" 2>&1 &
pid=$!
for _ in $(seq 300); do
    compgen -G "$heim/.config/*/GleisbuchLog.txt" >/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ -f "$heim/.config/Gleisbuch/GleisbuchLog.txt" ] \
    || fail "the installed program keeps its settings elsewhere: $(ls -A "$heim/.config" 2>&1)"

desktop="$share/applications/$id.desktop"
metainfo="$share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch the desktop entry"

icon="$(sed -n 's/^Icon=//p' "$desktop")"
[ -f "$share/icons/hicolor/128x128/apps/$icon.png" ] || fail "no icon $icon"
exec="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
[ -x "$root/bin/$exec" ] || fail "Exec names $exec, which is not installed in bin"
grep -q '^Exec=.*%[fFuU]' "$desktop" || fail "Exec passes no file"

# The MIME database built from our package alone knows each extension and each type that the
# desktop entry and the metainfo name.
mkdir -p "$tmp/mime/packages"
cp "$share/mime/packages/$id.xml" "$tmp/mime/packages/"
update-mime-database "$tmp/mime" 2>/dev/null || fail "update-mime-database"
for glob in '*.rsd:application/x-gleisbuch-database' '*.mml:application/x-gleisbuch-sync' \
    '*.Pref:application/x-gleisbuch-preference'; do
    grep -qF ":${glob#*:}:${glob%%:*}" "$tmp/mime/globs2" || fail "no file type for ${glob%%:*}"
done
# Beside the system's types, of which MathML claims *.mml as well, a sync file as the program
# writes it (a full export and one of the changes) is ours by its content, and a MathML file
# stays MathML.
mkdir -p "$tmp/beide/mime/packages" "$tmp/leer" "$tmp/dateien"
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/$id.xml" \
    "$tmp/beide/mime/packages/"
update-mime-database "$tmp/beide/mime" 2>/dev/null \
    || fail "update-mime-database with the system's types"
for voll in 1 0; do
    "$helfer" sync-datei "$tmp/dateien/$voll.rsd" "$tmp/dateien/Gleisbuch $voll.mml" "$voll" \
        >/dev/null || fail "no sync file written (full: $voll)"
done
mathml='xmlns="http://www.w3.org/1998/Math/MathML"'
printf '<?xml version="1.0"?>\n<math %s><mi>x</mi></math>\n' "$mathml" >"$tmp/dateien/formel.mml"
printf '<math %s><mn>1</mn></math>\n' "$mathml" >"$tmp/dateien/kurz.mml"
for fall in 'Gleisbuch 1.mml:application/x-gleisbuch-sync' \
    'Gleisbuch 0.mml:application/x-gleisbuch-sync' 'formel.mml:application/mathml+xml' \
    'kurz.mml:application/mathml+xml'; do
    datei="${fall%%:*}"
    typ="$(XDG_DATA_HOME="$tmp/leer" XDG_DATA_DIRS="$tmp/beide" \
        gio info -a standard::content-type "$tmp/dateien/$datei" \
        | sed -n 's/^ *standard::content-type: //p')"
    [ "$typ" = "${fall#*:}" ] || fail "$datei is taken for ${typ:-nothing}, not ${fall#*:}"
done
for typ in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' ') \
    $(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' "$metainfo"); do
    grep -qx "$typ" "$tmp/mime/types" || fail "$typ is named but not defined"
done
# A file that the desktop hands over is opened by the program only when it is a synchronisation
# file: a database or a connection file gets only a message that the program chooses its
# database itself. The entry and the metainfo claim the openable type, and no other.
openable=application/x-gleisbuch-sync
for liste in "$(sed -n 's/^MimeType=//p' "$desktop")" \
    "$(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' "$metainfo" | tr '\n' ';')"; do
    [[ ";$liste" == *";$openable;"* ]] || fail "$openable, which the program opens, is not claimed"
    for typ in $(tr ';' ' ' <<<"$liste"); do
        [[ "$typ" == "$openable" ]] \
            || fail "$typ is claimed, but the program does not open a file of it"
    done
done
exit "$fails"
