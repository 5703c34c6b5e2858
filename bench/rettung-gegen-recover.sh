#!/usr/bin/env bash
# The rescue of damaged collection files against SQLite's own page-by-page recovery: damaged
# copies of a collection (bench_rettung_vergleich mache), each rescued by the program and
# recovered by `sqlite3 COPY .recover | sqlite3 NEW.db`, then both compared with the sound file
# table by table and row by row (bench_rettung_vergleich vergleiche), printed as one table.
#   bench/rettung-gegen-recover.sh [-b BUILD] [-r RECOVER] ORDNER [COLLECTION.rsd]
# BUILD: the build folder (default build); RECOVER (or GB_SQLITE_RECOVER): a program that prints
# the path of a sqlite3 shell that can run .recover (Debian's cannot: its library lacks the page
# table); ORDNER: where the copies go; COLLECTION.rsd: the file to damage instead of the tests'
# collection of 200 models.
set -euo pipefail

build=build
recover=${GB_SQLITE_RECOVER:-}
while getopts b:r: opt; do
    case $opt in
    b) build=$OPTARG ;;
    r) recover=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [ $# -lt 1 ] || [ -z "$recover" ]; then
    sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
ordner=$1
sammlung=${2:-}
programm=$build/bench/bench_rettung_vergleich
[ -x "$programm" ] || { echo "no $programm: build the target bench_rettung_vergleich" >&2; exit 1; }
shell=$("$recover")
[ -x "$shell" ] || { echo "$recover gave no shell" >&2; exit 1; }
command -v sqlite3 >/dev/null || { echo "no sqlite3 to read the recovery into" >&2; exit 1; }

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
mkdir -p "$ordner"
"$programm" mache "$ordner" ${sammlung:+"$sammlung"}

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
for seiten in "$ordner"/*.seiten; do
    name=$(basename "$seiten" .seiten)
    neu=$ordner/$name.recover.db
    rm -f "$neu" "$neu-journal"
    # On a copy of the copy: the shell may write a journal beside the file it opens.
    cp "$ordner/$name.rsd" "$arbeit/kopie.rsd"
    rm -f "$arbeit/kopie.rsd-journal"
    if ! "$shell" "$arbeit/kopie.rsd" .recover 2>"$ordner/$name.recover.log" \
        | sqlite3 "$neu" 2>>"$ordner/$name.recover.log"; then
        echo "$name: .recover or its reading ended with an error (see $name.recover.log)" >&2
    fi
done
"$programm" vergleiche "$ordner"
