#!/usr/bin/env bash
# The layer check on small trees: the repository's own passes, and each kind of upward include
# (a library above, a floor above, a folder on the same floor, a folder without a place) fails.
# The same for calls, on objects compiled here from small files.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0

# probe FILE TEXT: checks a tree whose one file FILE holds TEXT; got is the exit, err the file
# of the messages.
probe() {
    local tree
    tree="$(mktemp -d "$tmp/tree.XXXXXX")"
    mkdir -p "$tree/$(dirname "$1")"
    printf '%s\n' "$2" >"$tree/$1"
    err="$tree.err"
    "$check" "$tree" 2>"$err"
    got=$?
}

# failed MESSAGE: the case failed; the check's messages follow.
failed() {
    echo "FAIL: $1" >&2
    cat "$err" >&2
    fails=1
}

# expect EXIT FILE INCLUDE: a tree whose one file FILE includes INCLUDE.
expect() {
    local want="$1" file="$2" include="$3"
    probe "$file" "#include \"$include\""$'\n#include <QString>'
    if [[ "$got" != "$want" ]]; then
        failed "$file including $include: exit $got, expected $want"
    elif [[ "$want" == 1 ]] \
        && ! grep -q "$file:1: includes $include\|$file: folder" "$err"; then
        failed "$file including $include: the message does not name the line"
    fi
}

expect 0 core/opening/A.cpp core/opening/B.h
expect 0 core/opening/A.cpp core/prefs/B.h
expect 0 core/opening/A.cpp core/util/B.h
expect 0 core/opening/A.cpp framework/B.h
expect 0 gui/app/A.cpp gui/mainwindow/B.h
expect 0 gui/mainwindow/A.cpp gui/editor/B.h
expect 0 gui/ui/A.cpp gui/base/B.h
expect 0 gui/base/A.cpp core/opening/B.h
expect 0 main.cpp gui/app/App.h
expect 1 core/util/A.cpp core/opening/B.h
expect 1 core/prefs/A.cpp core/opening/B.h
expect 1 core/opening/A.cpp core/pdf/B.h
expect 1 core/mainlist/A.cpp core/dbadmin/B.h
expect 1 gui/base/A.cpp gui/app/B.h
expect 1 gui/ui/A.cpp gui/mainwindow/B.h
expect 1 gui/catalog/A.cpp gui/dbadmin/B.h
expect 1 gui/subrecords/A.cpp gui/editor/B.h
expect 0 gui/subrecords/A.cpp gui/fields/B.h
expect 1 gui/fields/A.cpp gui/editor/B.h
expect 1 core/opening/A.cpp gui/ui/B.h
expect 1 framework/A.cpp core/util/B.h
expect 1 core/neu/A.cpp core/util/B.h
expect 1 core/opening/A.cpp core/neu/B.h

# Spaces inside the directive do not hide it.
mkdir -p "$tmp/spaces/core/util"
printf '  #  include "core/opening/B.h"\n' >"$tmp/spaces/core/util/A.h"
if "$check" "$tmp/spaces" 2>/dev/null; then
    echo "FAIL: an include written with spaces passed" >&2
    fails=1
fi

# include EXIT FILE DIRECTIVE [NAMED]: a tree whose one file FILE holds the #include DIRECTIVE;
# on 1 the message names the line and the header as written, then as NAMED from src/.
include() {
    local want="$1" file="$2" directive="$3" named="${4:-}" header
    header="${directive#*[\"<]}"
    header="${header%[\">]*}"
    probe "$file" "$directive"
    if [[ "$got" != "$want" ]]; then
        failed "$file with '$directive': exit $got, expected $want"
    elif [[ "$want" == 1 ]] \
        && ! grep -qF "$file:1: includes $header${named:+ ($named)}" "$err"; then
        failed "$file with '$directive': the message does not name the line and the header"
    fi
}
# In angle brackets as in quotes; a path from the including file's folder as the compiler takes
# it; out of src/ it is none of ours.
include 1 framework/A.cpp '#include <core/util/B.h>'
include 1 core/prefs/A.cpp '#include <gui/base/B.h>'
include 0 core/opening/A.cpp '#include <core/prefs/B.h>'
include 1 core/prefs/A.cpp '#include "../opening/B.h"' core/opening/B.h
include 1 core/util/A.h '#include "./../../gui/app/B.h"' gui/app/B.h
include 1 gui/ui/A.cpp '#  include  "../../gui/mainwindow/B.h"' gui/mainwindow/B.h
include 0 core/opening/A.cpp '#include "../prefs/B.h"'
include 0 core/opening/A.cpp '#include "./B.h"'
include 0 core/opening/A.cpp '#include "../../../B.h"'
include 0 core/opening/A.cpp '#include_next <limits.h>'
# A header beside the including file is found there first, under a name without a folder.
mkdir -p "$tmp/beside/core/prefs/core/opening"
printf '#include "core/opening/B.h"\n' >"$tmp/beside/core/prefs/A.cpp"
printf '\n' >"$tmp/beside/core/prefs/core/opening/B.h"
"$check" "$tmp/beside" 2>"$tmp/beside.err" \
    || { echo "FAIL: a header beside the including file was taken from src/" >&2; fails=1; }
# An include whose name a macro gives cannot be read: it fails.
probe core/opening/A.cpp '#include KOPF'
[[ "$got" == 1 ]] && grep -q "core/opening/A.cpp:1: an #include that names no file" "$err" \
    || failed "an include named by a macro: exit $got, expected 1"

# code EXIT FILE CODE WHAT: a tree whose one file FILE holds the line CODE; on 1 the message
# names the line and WHAT.
code() {
    local want="$1" file="$2" code="$3" what="$4"
    probe "$file" "$code"
    if [[ "$got" != "$want" ]] \
        || { [[ "$want" == 1 ]] && ! grep -q "$file:1: $what" "$err"; }; then
        failed "$file with '$code': exit $got, expected $want"
    fi
}

# A question of the database's kind outside Dialekt fails, in code and not in a comment, in the
# framework too; Dialekt and the interface may ask it, and a kind given as a value is no question.
kind() {
    code "$1" "$2" "$3" asks
}
kind 1 core/output/A.cpp 'bool a(gb::Datenbank &db) { return !db.IstPostgreSQL(); }'
kind 1 gui/base/A.cpp 'bool a() { return GlobaleDaten::DatenbankTyp <= 3; }'
kind 1 core/sync/A.cpp 'bool a(int typ) { return typ == gb::DBTyp::PostgreSQL; }'
kind 1 core/opening/A.cpp 'bool a(const gb::Datenbank &db) { return db.Typ() != 3; }'
kind 0 core/opening/A.cpp 'void a() { GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite; }'
kind 0 core/opening/A.cpp '// db.IstPostgreSQL() only in a comment'
kind 0 core/dbbase/Dialekt.cpp 'bool a(gb::Datenbank &db) { return db.IstPostgreSQL(); }'
kind 1 framework/Debug.cpp 'bool a(gb::Datenbank &db) { return !db.IstPostgreSQL(); }'
kind 0 framework/Datenbank.h 'bool IstPostgreSQL() const { return Typ() == DBTyp::PostgreSQL; }'

# Whether the database only reads is asked of Schreibschutz: the connection's switch asked
# anywhere else fails, in code and not in a comment; the framework holds it, and a refusal's
# code that says the same is no question.
nurLesen() {
    code "$1" "$2" "$3" "asks the connection whether it only reads"
}
nurLesen 1 core/dbadmin/A.cpp '    if (GlobaleDaten::OffeneDatenbank()->IstNurLesen())'
nurLesen 1 core/opening/A.cpp 'return ohneIndex || db.IstNurLesen() ? OhneIndex(db, t) : t;'
nurLesen 1 gui/mainwindow/A.cpp 'const bool an = GlobaleDaten::DB().IstNurLesen ();'
nurLesen 1 main.cpp 'int main() { return GlobaleDaten::OffeneDatenbank()->IstNurLesen(); }'
nurLesen 0 core/dbbase/Schreibschutz.cpp '    return db.IsOpen() && db.IstNurLesen();'
nurLesen 0 framework/DatenbankSchreibschutz.cpp '    if (vorher.IstNurLesen())'
nurLesen 0 core/opening/A.cpp '    if (Dialekt::IstNurLesen(db.ErrorCode()))'
nurLesen 0 core/opening/A.cpp '// not db.IstNurLesen(): Schreibschutz knows'

# A piece of work in core that picks the open database fails, every way of naming it, in code
# and not in a comment; the windows, the program and the start, switch and close of the
# program's database in core may pick it, and a name of GlobaleDaten that is no way to it passes.
while IFS='|' read -r want file line; do
    code "$want" "$file" "$line" "picks the open database"
done <<'FAELLE'
1|core/overviews/ZugUebersicht.cpp|auto rs = DBSumZugLaenge(*GlobaleDaten::OffeneDatenbank(), f);
1|core/exchange/A.cpp|    gb::RowSet rs = DBInterface::DBSelModellID(GlobaleDaten::DB(), id);
1|core/overviews/A.h|gb::Datenbank &m_db = GlobaleDaten :: DB ();
1|core/reports/A.cpp|	return Dialekt::GrosseObjekte(GlobaleDaten	::	DB	());
1|core/output/A.cpp|if (Dialekt::IstServer(GlobaleDaten::Typ())) return;
1|core/sync/A.cpp|const gb::DatenbankPtr db = GlobaleDaten::Datenbank;
1|core/opening/A.cpp|    if (::GlobaleDaten::Datenbank->IsOpen())
1|core/mainlist/A.cpp|Aktionen a(adapter, Datenquelle::Programm());
1|core/modeleditor/A.cpp|ModellSatz s(Datenquelle :: Programm ().DB());
1|core/modeleditor/A.cpp|ModellSatz s(GlobaleDaten::ProgrammQuelle().DB());
1|core/opening/A.cpp|GlobaleDaten::SetzeOffeneDatenbank(neu);
1|core/opening/A.cpp|    const auto &ort = OffeneDatenbank();
1|core/subrecords/A.cpp|using namespace GlobaleDaten;
1|core/subrecords/A.cpp|using namespace ::GlobaleDaten;
1|core/subrecords/A.cpp|namespace G = GlobaleDaten;
1|core/prefs/A.cpp|namespace GlobaleDaten {
1|core/opening/DBWechsel.h|const gb::DatenbankPtr &offen = GlobaleDaten::OffeneDatenbank();
0|core/exchange/A.cpp|// the window gives GlobaleDaten::DB()
0|core/opening/A.cpp|    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
0|core/opening/A.cpp|    const QString pfad = GlobaleDaten::DatenbankPfad;
0|core/opening/A.cpp|    if (!GlobaleDaten::IstOffeneDatenbank(db))
0|core/modeleditor/A.cpp|    ModellSatz s(m_daten.DB());
0|core/sync/A.cpp|const gb::DatenbankPtr db = m_daten->Gehalten();
0|core/prefs/GlobaleDaten.cpp|namespace GlobaleDaten {
0|gui/exchange/A.cpp|    ExportXML::Exportiere(GlobaleDaten::DB(), ids);
0|gui/editor/A.cpp|    m_e = std::make_unique<ModellBearbeiten>(GlobaleDaten::ProgrammQuelle());
0|main.cpp|GlobaleDaten::SetzeOffeneDatenbank(nullptr);
0|core/prefs/OffeneDatenbank.cpp|const gb::DatenbankPtr &OffeneDatenbank()
0|core/dbbase/Schreibschutz.cpp|    return GlobaleDaten::DB().IsOpen();
0|core/opening/DBWechsel.cpp|    GlobaleDaten::SetzeOffeneDatenbank(neu);
0|core/opening/DBStart.cpp|    GlobaleDaten::SetzeOffeneDatenbank(db);
0|core/dbadmin/Datensicherung.cpp|if (Dialekt::IstServer(GlobaleDaten::DB())) return;
0|core/exchange/ExportDB.cpp|    const gb::DatenbankPtr alt = GlobaleDaten::OffeneDatenbank();
FAELLE

# A qualifier at the end of its line names what the next line begins with.
probe core/overviews/A.cpp "return DBInterface::DBSumZugLaenge(GlobaleDaten::"$'
'"    DB(), f);"
[[ "$got" == 1 ]] && grep -q "core/overviews/A.cpp:2: picks the open database" "$err" \
    || failed "the open database named across a line break: exit $got, expected 1"

# lines EXIT FILE WHAT TEXT: a tree whose one file FILE holds TEXT, lines and all; on 1 the
# message names the first line and WHAT.
lines() {
    probe "$2" "$4"
    if [[ "$got" != "$1" ]] || { [[ "$1" == 1 ]] && ! grep -q "$2:1: $3" "$err"; }; then
        failed "$2 with '$4': exit $got, expected $1"
    fi
}
# A backslash at the end of a line splices it to the next before the compiler reads a name, in
# the middle of one too; a comment between the names is a space.
lines 1 core/opening/VoreinSpeicherDB.cpp "picks the open database" \
    'const QString wert = lies(GlobaleDa\
ten::DB(), feld);'
lines 1 core/overviews/A.cpp "picks the open database" '#define OFFEN GlobaleDaten\
    ::DB()'
lines 1 core/overviews/A.cpp "includes core/prefs/OffeneDatenbank.h: picks" '#inc\
lude "core/prefs/OffeneDatenbank.h"'
lines 1 core/overviews/A.cpp "connects to the program" 'auto db = DBWechsel::Verbinde\
Server(false);'
lines 1 core/overviews/A.cpp "picks the open database" 'auto &db = GlobaleDaten/**/::/* */DB();'
lines 1 core/overviews/A.cpp "includes core/opening/DBWechselServer.h: connects" \
    '#include /* the server */ "core/opening/DBWechselServer.h"'
# A line comment that a backslash goes on with swallows the next line, as the compiler does;
# a splice only joins what touches it, and a listed file may.
lines 0 core/overviews/A.cpp "" '// the window gives it \
GlobaleDaten::DB()'
lines 0 core/overviews/A.cpp "" 'auto x = GlobaleDa\
    ten::DB();'
lines 0 core/opening/DBStart.cpp "" 'auto &db = GlobaleDa\
ten::DB();'
# A file whose last line goes on past its end cannot be read to the end.
probe core/overviews/A.cpp 'int x = 1; \'
[[ "$got" == 1 ]] && grep -q "core/overviews/A.cpp: its last line goes on" "$err" \
    || failed "a last line that goes on past the end of the file: exit $got, expected 1"

# The server of the program: a connection to it and its login are the private header's, which
# in core only the files of the list include and name.
while IFS='|' read -r want file line; do
    code "$want" "$file" "$line" "connects to the program's server"
done <<'FAELLE'
1|core/overviews/ZugUebersicht.cpp|    const auto db = DBWechsel::VerbindeServer(false);
1|core/dbadmin/DBKopieren.cpp|const DBWechsel::ServerDaten d = DBWechsel::AusVerbindungsfeldern();
1|core/sync/A.cpp|auto login = DBWechsel :: LoginVorschlag ();
1|core/opening/DBWechsel.h|gb::DatenbankPtr VerbindeServer(bool melden, bool *nein);
1|core/overviews/A.cpp|auto f = &DBWechsel::VerbindeServer;
1|core/overviews/A.cpp|using DBWechsel::VerbindeServer;
1|core/sync/A.cpp|DBWechsel::InVerbindungsfelder({name, boese, 5432, user, {}});
1|core/overviews/A.cpp|    DBWechsel::UebernehmeLogin(name, host, port, user, {});
0|gui/dbadmin/ServerEingabe.cpp|    DBWechsel::UebernehmeLogin(name, host, port, user, passwort);
0|core/opening/DBStart.cpp|        db = DBWechsel::VerbindeServer(true, &abgewiesen);
0|core/opening/DBWechselServer.h|gb::DatenbankPtr VerbindeServer(bool melden, bool *nein);
0|gui/dbadmin/KopiereDBLokal.cpp|return K([] { return DBWechsel::VerbindeServer(false); }, z);
0|core/overviews/A.cpp|// not DBWechsel::VerbindeServer(): the caller gives the connection
0|core/sync/A.cpp|const bool ok = VerbindeServerNeu(port);
FAELLE

# The headers of the ways to them are included only where they may be taken: in core by those
# files, never by a header there, which would hand them on.
declare -A weg=([offen]="picks the open database" [server]="connects to the program's server"
    [felder]="reaches the login of the program's server" [speicher]="reaches the credential store")
while IFS='|' read -r want art file directive named; do
    include "$want" "$file" "$directive" "$named"
    [[ "$got" != 1 ]] || grep -q "${weg[$art]}" "$err" \
        || failed "$file with '$directive': the message does not say that it ${weg[$art]}"
done <<'FAELLE'
1|offen|core/overviews/ZugUebersicht.cpp|#include "core/prefs/OffeneDatenbank.h"|
1|offen|core/opening/A.cpp|#include "../prefs/OffeneDatenbank.h"|core/prefs/OffeneDatenbank.h
1|offen|core/opening/DBWechsel.h|#include <core/prefs/OffeneDatenbank.h>|
0|offen|core/opening/DBWechsel.cpp|#include "core/prefs/OffeneDatenbank.h"|
0|offen|gui/mainwindow/A.h|#include "core/prefs/OffeneDatenbank.h"|
1|server|core/overviews/ZugUebersicht.cpp|#include "core/opening/DBWechselServer.h"|
1|server|core/dbadmin/DBKopieren.cpp|#include "../opening/DBWechselServer.h"|core/opening/DBWechselServer.h
1|server|core/opening/DBWechsel.h|#include "./DBWechselServer.h"|core/opening/DBWechselServer.h
0|server|core/opening/DBStart.cpp|#include "core/opening/DBWechselServer.h"|
0|server|gui/dbadmin/ServerEingabe.cpp|#include "core/opening/DBWechselServer.h"|
1|felder|core/overviews/ZugUebersicht.cpp|#include "core/prefs/Verbindungsfelder.h"|
1|felder|core/sync/A.cpp|#include "../prefs/Verbindungsfelder.h"|core/prefs/Verbindungsfelder.h
1|felder|core/prefs/GlobaleDaten.h|#include "./Verbindungsfelder.h"|core/prefs/Verbindungsfelder.h
0|felder|core/prefs/VoreinstellungenDatei.cpp|#include "core/prefs/Verbindungsfelder.h"|
0|felder|core/opening/DBWechsel.cpp|#include "core/prefs/Verbindungsfelder.h"|
0|felder|gui/dbadmin/A.cpp|#include "core/prefs/Verbindungsfelder.h"|
1|speicher|core/sync/A.cpp|#include <framework/Schluesselbund.h>|
1|speicher|core/prefs/Verbindungsdatei.h|#include "framework/Schluesselbund.h"|
0|speicher|core/opening/DBStart.cpp|#include "framework/Schluesselbund.h"|
0|speicher|framework/Schluesselbund.cpp|#include "framework/Schluesselbund.h"|
0|speicher|gui/app/A.cpp|#include "framework/Schluesselbund.h"|
FAELLE

# The connection fields name the server of the program and hold its password: in core only the
# files of the list name them, and the credential store, where the password lives.
while IFS='|' read -r want file line what; do
    code "$want" "$file" "$line" "$what"
done <<'FAELLE'
1|core/sync/A.cpp|const QString pw = GlobaleDaten :: DatenbankPassword;|reaches the login
1|core/dbadmin/DBKopieren.cpp|using GlobaleDaten::DatenbankHost;|reaches the login
1|core/opening/A.cpp|    if (::GlobaleDaten::DatenbankPort == 0)|reaches the login
1|core/sync/A.cpp|Schluesselbund::Aktuell().Lese(schluessel, pw);|reaches the credential store
1|core/overviews/A.cpp|auto s = Schluesselbund :: Desktop();|reaches the credential store
1|core/sync/A.cpp|class Dieb : public Schluesselbund|reaches the credential store
0|core/prefs/VoreinstellungenDatei.cpp|    GlobaleDaten::DatenbankPassword.clear();|
0|core/opening/DBStart.cpp|    if (GlobaleDaten::DatenbankPassword.isEmpty()) {|
0|core/opening/DBStart.cpp|        Schluesselbund::Aktuell().ErstmalsNichtGehalten(k);|
0|core/dbadmin/DBKopieren.cpp|return a.DatenbankName() == b.DatenbankName();|
0|core/opening/A.cpp|    const QString pfad = GlobaleDaten::DatenbankPfad;|
0|core/dbadmin/ServerSemaphore.cpp|auto k = Verbindungsdatei::SchluesselbundName(h, p, n, u);|
0|core/overviews/A.cpp|// not GlobaleDaten::DatenbankPassword, nor Schluesselbund|
0|gui/dbadmin/A.cpp|    m_name->setText(GlobaleDaten::DatenbankName);|
0|gui/app/A.cpp|Schluesselbund::Setze(Schluesselbund::Desktop());|
0|framework/Schluesselbund.cpp|Schluesselbund &Schluesselbund::Aktuell()|
FAELLE
# A connection to the program's server from the fields, as a file of core would write it; a
# qualifier at the end of its line, and a name spliced by a backslash.
lines 1 core/overviews/ZugUebersicht.cpp "reaches the login of the program's server" \
    'auto db = gb::Datenbank::OeffnePostgreSQL(GlobaleDaten::DatenbankName,
    GlobaleDaten::DatenbankHost, GlobaleDaten::DatenbankPort, GlobaleDaten::DatenbankUserName,
    GlobaleDaten::DatenbankPassword);'
probe core/sync/A.cpp "const QString pw = GlobaleDaten::"$'
'"    DatenbankPassword;"
[[ "$got" == 1 ]] && grep -q "core/sync/A.cpp:2: reaches the login" "$err" \
    || failed "the password named across a line break: exit $got, expected 1"
lines 1 core/overviews/A.cpp "reaches the login" 'const QString pw = GlobaleDaten::DatenbankPass\
word;'

# A thread started anywhere but in the worker facility fails, every way of starting one; the
# facility's own files, the count of cores, sleeping and comments pass.
while IFS='|' read -r want file line; do
    code "$want" "$file" "$line" "starts a thread"
done <<'FAELLE'
1|core/sync/A.cpp|auto f = std::async(std::launch::async, kodiere, bytes);
1|core/opening/A.h|    std::vector<std::thread> m_faeden;
1|core/dbadmin/A.cpp|        std::thread([fd] { ::close(fd); }).detach();
1|core/opening/A.cpp|std::jthread t(arbeite);
1|gui/update/A.cpp|    QThreadPool::globalInstance()->start([] {});
1|gui/ui/A.cpp|QFuture<int> f = QtConcurrent::run(rechne);
1|gui/ui/A.cpp|class Laeufer : public QRunnable
1|core/util/A.cpp|class Faden : public QThread
1|core/util/A.cpp|QThread *t = QThread::create(arbeite);
1|core/util/A.cpp|pthread_create(&t, nullptr, arbeite, nullptr);
1|framework/Debug.cpp|std::thread t(arbeite);
1|main.cpp|std::thread t(arbeite);
0|core/output/A.cpp|const int kerne = std::max(1, QThread::idealThreadCount());
0|core/dbadmin/A.cpp|        QThread::msleep(ulong(qMax(pause, 1)));
0|core/opening/A.cpp|std::this_thread::sleep_for(std::chrono::milliseconds(5));
0|core/opening/A.cpp|// not std::async: a gb::Werkstatt runs it
0|core/opening/A.cpp|std::future<int> f = p.get_future();
0|core/opening/A.cpp|#include <thread>
0|framework/Werkstatt.cpp|m_z->threads.emplace_back([z = m_z] { arbeite(z); });
0|framework/Werkstatt.h|std::vector<std::thread> threads;
FAELLE

# calls EXIT WANTED FILE CODE [FILE CODE ...]: compiles each FILE under src/ into an object of
# its own, as CMake places them; the check of the objects exits EXIT and, on 1, prints every
# |-separated piece of WANTED on one line. A FILE Unity/... is a batch of the files it includes;
# a FILE Kopf/... a header in the build folder that no command compiles. Every command names
# $zusatz as well, @ in it the build folder.
zusatz=""
calls() {
    local want="$1" wanted="$2" tree sep="" source obj f i
    shift 2
    tree="$(mktemp -d "$tmp/calls.XXXXXX")"
    local -a objects=()
    local -A batched=()
    while (($#)); do
        if [[ "$1" == Kopf/* ]]; then
            mkdir -p "$(dirname "$tree/build/$1")"
            printf '%s\n' "${2//@/$tree/src/}" >"$tree/build/$1"
            shift 2
            continue
        elif [[ "$1" == Unity/* ]]; then
            source="$tree/build/$1"
            obj="CMakeFiles/lib.dir/$1.o"
            for f in $(grep -o '@[^"]*' <<<"$2"); do
                batched["$tree/src/${f#@}"]=1
            done
        else
            source="$tree/src/$1"
            obj="CMakeFiles/lib.dir/src/$1.o"
        fi
        mkdir -p "$(dirname "$source")" "$tree/build/$(dirname "$obj")"
        printf '%s\n' "${2//@/$tree/src/}" >"$source"
        objects+=("$source" "$obj")
        shift 2
    done
    {
        echo "["
        for ((i = 0; i < ${#objects[@]}; i += 2)); do
            source="${objects[i]}"
            obj="${objects[i + 1]}"
            [[ -n "${batched[$source]:-}" ]] && continue
            (cd "$tree/build" && "${CXX:-c++}" -x c++ -c "$source" -o "$obj") || fails=1
            printf '%s{\n  "directory": "%s",\n  "command": "c++ %s-o %s -c %s",\n' \
                "$sep" "$tree/build" "${zusatz:+${zusatz//@/$tree/build} }" "$obj" "$source"
            printf '  "file": "%s"\n}' "$source"
            sep=$',\n'
        done
        printf '\n]\n'
    } >"$tree/build/compile_commands.json"
    err="$tree.err"
    "$check" --objects "$tree/build" "$tree/src" 2>"$err"
    got=$?
    local piece line ok
    if [[ "$got" != "$want" ]]; then
        failed "calls ($wanted): exit $got, expected $want"
    elif [[ "$want" == 1 ]]; then
        ok=0
        while IFS= read -r line; do
            ok=1
            IFS='|' read -ra pieces <<<"$wanted"
            for piece in "${pieces[@]}"; do
                [[ "$line" == *"$piece"* ]] || ok=0
            done
            ((ok)) && break
        done <"$err"
        ((ok)) || failed "calls: no message names $wanted"
    fi
}

hoch='int hoch(int x) { return x + 1; }'
ruft='int hoch(int); int ruft() { return hoch(2); }'
calls 1 "core/util/A.cpp|hoch(int)|core/opening" core/util/A.cpp "$ruft" core/opening/B.cpp "$hoch"
calls 0 "" core/opening/A.cpp "$ruft" core/util/B.cpp "$hoch"
calls 0 "" core/opening/A.cpp "$ruft" core/opening/B.cpp "$hoch"
calls 0 "" gui/base/A.cpp "$ruft" core/sync/B.cpp "$hoch"
calls 0 "" main.cpp "$ruft" gui/app/B.cpp "$hoch"
calls 1 "framework/A.cpp|hoch(int)|gui/base" framework/A.cpp "$ruft" gui/base/B.cpp "$hoch"
calls 1 "core/sync/A.cpp|hoch(int)|main.cpp" core/sync/A.cpp "$ruft" main.cpp "$hoch"
calls 1 "core/mainlist/A.cpp|core/dbadmin" core/mainlist/A.cpp "$ruft" core/dbadmin/B.cpp "$hoch"
calls 1 "gui/base/A.cpp|hoch(int)|gui/app" \
    gui/base/A.cpp "$ruft" gui/app/B.cpp "$hoch" gui/app/C.cpp "$ruft"
# Outside the project: the C library's.
calls 0 "" core/util/A.cpp '#include <cstring>
int laenge(const char *s) { return int(std::strlen(s)); }' core/opening/B.cpp "$hoch"
# A template's code emitted weakly: defined in a folder if any of its objects holds it.
vorlage='template<class T> T zweimal(T x) { return x + x; } template int zweimal<int>(int);'
nutzt='template<class T> T zweimal(T x); int nutzt() { return zweimal(3); }'
calls 0 "" core/util/A.cpp "$nutzt" core/opening/B.cpp "$vorlage" core/util/C.cpp "$vorlage"
calls 1 "core/util/A.cpp|int zweimal<int>(int)|core/opening, core/pdf" \
    core/util/A.cpp "$nutzt" core/opening/B.cpp "$vorlage" core/pdf/C.cpp "$vorlage"
# Batches: one of a folder counts as that folder; one of two folders cannot be told apart.
calls 1 "core/util/A.cpp|hoch(int)|core/opening" core/util/A.cpp "$ruft" core/util/C.cpp "$nutzt" \
    core/opening/B.cpp "$hoch" core/opening/D.cpp "$vorlage" Unity/unity_0_cxx.cxx \
    '#include "@core/util/A.cpp"
#include "@core/util/C.cpp"' Unity/unity_1_cxx.cxx '#include "@core/opening/B.cpp"
#include "@core/opening/D.cpp"'
calls 0 "" core/opening/A.cpp "$ruft" core/opening/C.cpp "$nutzt" core/util/B.cpp "$hoch" \
    core/util/D.cpp "$vorlage" Unity/unity_0_cxx.cxx '#include "@core/opening/A.cpp"
#include "@core/opening/C.cpp"' Unity/unity_1_cxx.cxx '#include "@core/util/B.cpp"
#include "@core/util/D.cpp"'
calls 1 "unity_0_cxx.cxx|core/opening/A.cpp|core/util/B.cpp|one object" core/opening/A.cpp "$ruft" \
    core/util/B.cpp "$hoch" Unity/unity_0_cxx.cxx '#include "@core/opening/A.cpp"
#include "@core/util/B.cpp"'
calls 1 "core/neu|no place" core/neu/A.cpp "$ruft" core/util/B.cpp "$hoch"
# The open database asked by an object of core, whatever its source spelled: only where its
# files may, or beside one of them in a batch, where the sources are checked.
offen='namespace GlobaleDaten { int &DB() { static int d; return d; } }'
fragt='#define OFFEN(a, b) GlobaleDaten::a##b
namespace GlobaleDaten { int &DB(); }
int fragt() { return OFFEN(D, B)(); }'
calls 1 "core/overviews/A.cpp|GlobaleDaten::DB()|picks the open database" \
    core/overviews/A.cpp "$fragt" core/prefs/OffeneDatenbank.cpp "$offen"
calls 0 "" core/opening/DBWechsel.cpp "$fragt" core/prefs/OffeneDatenbank.cpp "$offen"
calls 0 "" gui/overviews/A.cpp "$fragt" core/prefs/OffeneDatenbank.cpp "$offen"
# The files that may are compiled apart: a batch of one of them with another file fails, one
# of them only is theirs.
calls 1 "unity_0_cxx.cxx|core/opening/A.cpp|compiled apart" core/opening/A.cpp "$fragt" \
    core/opening/DBStart.cpp "$ruft" core/prefs/OffeneDatenbank.cpp "$offen" \
    Unity/unity_0_cxx.cxx '#include "@core/opening/A.cpp"
#include "@core/opening/DBStart.cpp"'
calls 0 "" core/opening/DBWechsel.cpp "$fragt" core/opening/DBStart.cpp "$ruft" \
    core/prefs/OffeneDatenbank.cpp "$offen" \
    Unity/unity_0_cxx.cxx '#include "@core/opening/DBWechsel.cpp"
#include "@core/opening/DBStart.cpp"'
# A declaration of its own by the name the object gives it, which no text of the source spells.
calls 1 "core/opening/VoreinSpeicherDB.cpp|GlobaleDaten::DB()|picks the open database" \
    core/opening/VoreinSpeicherDB.cpp 'int &offen() asm("_ZN12GlobaleDaten2DBEv");
int lies() { return offen(); }' core/prefs/OffeneDatenbank.cpp "$offen"
calls 1 "core/exchange/A.cpp|GlobaleDaten::DB()|picks the open database" \
    core/exchange/A.cpp '#define RAUM(a, b) a##b
namespace RAUM(Globale, Daten) { extern "C++" int &DB(); }
int lies() { return RAUM(Globale, Daten)::DB(); }' core/prefs/OffeneDatenbank.cpp "$offen"
# Whatever the holder defines besides, but whether a database is the open one.
halter='namespace GlobaleDaten { int &Roh() { static int d; return d; }
bool IstOffeneDatenbank(const int &db) { return &db == &Roh(); } }'
calls 1 "core/overviews/A.cpp|GlobaleDaten::Roh()|picks the open database" \
    core/overviews/A.cpp 'namespace GlobaleDaten { int &Roh(); }
int lies() { return GlobaleDaten::Roh(); }' core/prefs/OffeneDatenbank.cpp "$halter"
calls 0 "" core/overviews/A.cpp 'namespace GlobaleDaten { bool IstOffeneDatenbank(const int &); }
bool ist(const int &db) { return GlobaleDaten::IstOffeneDatenbank(db); }' \
    core/prefs/OffeneDatenbank.cpp "$halter"
# A connection to the server of the program, or its login, by its own declaration.
server='namespace DBWechsel { int VerbindeServer(bool, bool *) { return 1; }
int LoginVorschlag() { return 2; } }'
calls 1 "core/overviews/ZugUebersicht.cpp|DBWechsel::VerbindeServer(bool, bool*)|server" \
    core/overviews/ZugUebersicht.cpp 'namespace DBWechsel { int VerbindeServer(bool, bool *); }
int zuege() { return DBWechsel::VerbindeServer(false, nullptr); }' core/opening/DBWechsel.cpp "$server"
calls 1 "core/sync/A.cpp|DBWechsel::LoginVorschlag()|server" core/sync/A.cpp \
    'namespace DBWechsel { int LoginVorschlag(); }
int a() { return DBWechsel::LoginVorschlag(); }' core/opening/DBWechsel.cpp "$server"
calls 0 "" core/opening/DBStart.cpp 'namespace DBWechsel { int VerbindeServer(bool, bool *); }
int start() { return DBWechsel::VerbindeServer(true, nullptr); }' core/opening/DBWechsel.cpp "$server"
calls 1 "core/sync/A.cpp|DBWechsel::InVerbindungsfelder(int)|server" core/sync/A.cpp \
    'namespace DBWechsel { void InVerbindungsfelder(int); }
void a() { DBWechsel::InVerbindungsfelder(1); }'
# The connection fields and the credential store, by a declaration of their own that no text of
# the source spells; the files of the list may, and so may the windows.
felder='namespace GlobaleDaten { int DatenbankHost = 1; int DatenbankPassword = 2; }'
passwort='extern int pw asm("_ZN12GlobaleDaten17DatenbankPasswordE");
int lies() { return pw; }'
calls 1 "core/overviews/ZugUebersicht.cpp|GlobaleDaten::DatenbankPassword|login of the program" \
    core/overviews/ZugUebersicht.cpp "$passwort" core/prefs/VoreinstellungenDatei.cpp "$felder"
calls 1 "core/sync/A.cpp|GlobaleDaten::DatenbankHost|login of the program" core/sync/A.cpp \
    '#define RAUM(a, b) a##b
namespace RAUM(Globale, Daten) { extern int RAUM(Datenbank, Host); }
int a() { return RAUM(Globale, Daten)::RAUM(Datenbank, Host); }' \
    core/prefs/VoreinstellungenDatei.cpp "$felder"
calls 0 "" core/opening/DBStart.cpp "$passwort" core/prefs/VoreinstellungenDatei.cpp "$felder"
calls 0 "" gui/dbadmin/A.cpp "$passwort" core/prefs/VoreinstellungenDatei.cpp "$felder"
speicher='struct Schluesselbund { static Schluesselbund &Aktuell(); virtual bool Lese(int) = 0; };'
calls 1 "core/sync/A.cpp|Schluesselbund::Aktuell()|credential store" core/sync/A.cpp \
    "$speicher"'
bool a() { return Schluesselbund::Aktuell().Lese(1); }'
calls 0 "" core/opening/DBStart.cpp "$speicher"'
bool a() { return Schluesselbund::Aktuell().Lese(1); }'
calls 0 "" core/dbadmin/ServerSemaphore.cpp \
    'namespace Verbindungsdatei { int SchluesselbundName(int); }
int a() { return Verbindungsdatei::SchluesselbundName(1); }'
# Behind gb::Datenbank, in every file of core: the list of connections of Qt's SQL module, the
# driver's handle and the libraries; the questions the framework's inline functions ask pass.
qsql='struct QSqlDriver; struct QSqlDatabase { static int connectionNames();
static QSqlDatabase database(int); QSqlDriver *driver() const; bool isOpen() const;
int hostName() const; int port() const; };'
calls 1 "core/overviews/A.cpp|QSqlDatabase::connectionNames()|behind gb::Datenbank" \
    core/overviews/A.cpp "$qsql"'
bool a() { return QSqlDatabase::database(QSqlDatabase::connectionNames()).isOpen(); }'
calls 1 "core/opening/DBStart.cpp|QSqlDatabase::driver() const|behind gb::Datenbank" \
    core/opening/DBStart.cpp "$qsql"'
void *a(const QSqlDatabase &d) { return d.driver(); }'
calls 1 "core/sync/A.cpp|PQpass|behind gb::Datenbank" core/sync/A.cpp \
    'extern "C" char *PQpass(const void *);
char *a(const void *c) { return PQpass(c); }'
calls 1 "core/opening/A.cpp|sqlite3_db_filename|behind gb::Datenbank" core/opening/A.cpp \
    'extern "C" const char *sqlite3_db_filename(void *, const char *);
const char *a(void *h) { return sqlite3_db_filename(h, "main"); }'
calls 0 "" core/dbadmin/DBKopieren.cpp "$qsql"'
bool a(const QSqlDatabase &d) { return d.isOpen() && d.hostName() == 1 && d.port() == 2; }'
calls 0 "" framework/DatenbankPg.cpp 'extern "C" char *PQpass(const void *);
char *a(const void *c) { return PQpass(c); }'
# The holder's object holds it alone: every function it defines counts as a way.
calls 1 "unity_0_cxx.cxx|core/prefs/OffeneDatenbank.cpp|compiled alone" \
    core/prefs/OffeneDatenbank.cpp "$offen" core/prefs/VoreinstellungenDatei.cpp "$felder" \
    Unity/unity_0_cxx.cxx '#include "@core/prefs/OffeneDatenbank.cpp"
#include "@core/prefs/VoreinstellungenDatei.cpp"'
# What the compiler reads before every file of core (the precompiled headers) carries no way to
# the open database there, itself or through a header of ours.
zusatz="-Winvalid-pch -include @/Kopf/cmake_pch.hxx"
calls 1 "Kopf/cmake_pch.hxx|core/prefs/OffeneDatenbank.h|picks the open database" \
    Kopf/cmake_pch.hxx '#include <vector>
#include "@core/prefs/OffeneDatenbank.h"' core/overviews/A.cpp "$ruft" core/util/B.cpp "$hoch" \
    core/prefs/OffeneDatenbank.h 'int &DB();'
calls 1 "Kopf/cmake_pch.hxx|core/opening/DBWechselServer.h|server" \
    Kopf/cmake_pch.hxx '#include <core/opening/Alles.h>' core/overviews/A.cpp "$ruft" \
    core/util/B.cpp "$hoch" core/opening/Alles.h '#include "DBWechselServer.h"' \
    core/opening/DBWechselServer.h 'int VerbindeServer();'
calls 1 "Kopf/cmake_pch.hxx|core/prefs/Verbindungsfelder.h|login of the program" \
    Kopf/cmake_pch.hxx '#include "@core/prefs/GlobaleDaten.h"' core/sync/A.cpp "$ruft" \
    core/util/B.cpp "$hoch" core/prefs/GlobaleDaten.h '#include "Verbindungsfelder.h"' \
    core/prefs/Verbindungsfelder.h 'extern int DatenbankPassword;'
calls 0 "" Kopf/cmake_pch.hxx '#include <vector>
#include <core/util/B.h>' core/overviews/A.cpp "$ruft" core/util/B.cpp "$hoch" \
    core/util/B.h 'int hoch(int);'
zusatz=""

"$check" || { echo "FAIL: the repository breaks the order" >&2; fails=1; }
exit "$fails"
