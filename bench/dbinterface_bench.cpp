// The main model-list query through DBInterface against the same statement on the bare SQLite
// C API, over 10,000 and 100,000 seeded models, and the seeding throughput. With
// GB_TEST_PGHOST set (scripts/start-postgres) the query also runs on PostgreSQL.
//
//   build/bench/bench_dbinterface [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/ModellFabrik.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"
#include "core/schema/DBSchema.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <map>
#include <memory>

namespace {

// The columns a new database shows in the main list.
QStringList titel()
{
    // The adjacent literals join into one string before the split, so the semicolon at the end of
    // each piece must stay: without it "Kategorie 5" and "Gesellschaft" would fuse into one name.
    // The split yields 14 names; the text holds an umlaut, hence fromUtf8.
    return QString::fromUtf8("Kategorie 1;Kategorie 2;Kategorie 3;Kategorie 4;Kategorie 5;"
                             "Gesellschaft;Baureihe;Hersteller;Artikelnummer;Händler;Kaufpreis;"
                             "Kaufdatum;Bauart;Text (Original)")
        .split(QLatin1Char(';'));
}

// The names the list builder reads per row: the fixed columns, the shown ones and ID.
QStringList gelesen()
{
    QStringList out = {
        QStringLiteral("Baureihe"),     QStringLiteral("Bewertung"),  QStringLiteral("Epoche"),
        QStringLiteral("Gesellschaft"), QStringLiteral("Haendler"),   QStringLiteral("Hersteller"),
        QStringLiteral("Kategorie1"),   QStringLiteral("Kategorie2"), QStringLiteral("Kategorie3"),
        QStringLiteral("Kategorie4"),   QStringLiteral("Kategorie5"), QStringLiteral("Ort")};
    // Nothing removes duplicates: a column that is both fixed and shown is read, and its
    // characters counted, twice per row.
    for (const QString &t : titel())
        out << DBInterface::ModellListenSpalten(t);
    out << QStringLiteral("ID");
    return out;
}

// One database with what it takes to remove it. Members are destroyed in reverse order, so db lets
// go of its connection before dir deletes the folder with the file. pgName stays empty for SQLite,
// and the clean-up code uses that to decide whether a database must be dropped.
struct Bestand
{
    std::unique_ptr<QTemporaryDir> dir;
    gb::DatenbankPtr db;
    QString pgName;
};

// Empty when the variable is not set; the benchmarks then skip PostgreSQL before they try to
// connect.
QString pgHost()
{
    return qEnvironmentVariable("GB_TEST_PGHOST");
}

// An unset or non-numeric port reads as 0, which the ?: turns into 5432.
gb::DatenbankPtr pgVerbindung(const QString &name)
{
    return gb::Datenbank::OeffnePostgreSQL(
        name, pgHost(), qEnvironmentVariableIntValue("GB_TEST_PGPORT") ?: 5432,
        qEnvironmentVariable("GB_TEST_PGUSER", "postgres"), QString());
}

// Inserting into a std::map leaves references to its other entries valid, so those bestand() hands
// out hold while further databases are added. main() walks the same map to clean up.
std::map<std::pair<int, int>, Bestand> &alle()
{
    static std::map<std::pair<int, int>, Bestand> a;
    return a;
}

// One seeded database per kind and size, kept for the whole run.
Bestand &bestand(int typ, int anzahl)
{
    // The index operator adds an empty entry for a new key; a null db therefore means that the
    // database has yet to be made.
    Bestand &b = alle()[{typ, anzahl}];
    if (b.db)
        return b;
    if (typ == gb::DBTyp::PostgreSQL) {
        // The name must be lower case: PostgreSQL folds the unquoted name in CREATE DATABASE to
        // lower case, but takes the name in a connection as given. Twelve hex digits of a fresh
        // UUID keep runs on the same server apart.
        b.pgName = QStringLiteral("gbbench_")
            + QUuid::createUuid().toString(QUuid::Id128).left(12).toLower();
        pgVerbindung(QStringLiteral("postgres"))
            ->SQLExecute(QStringLiteral("CREATE DATABASE ") + b.pgName);
        b.db = pgVerbindung(b.pgName);
    } else {
        b.dir = std::make_unique<QTemporaryDir>();
        b.db = gb::Datenbank::OeffneSQLite(b.dir->filePath(QStringLiteral("Trains.rsd")), true);
    }
    DBSchema::Erstelle(b.db.get(), typ);
    ModellFabrik(*b.db).VieleModelle(anzahl);
    // Refreshes the planner's statistics after the bulk insert, so that the query plan does not
    // rest on those of an empty table.
    if (typ == gb::DBTyp::PostgreSQL)
        b.db->SQLExecute(QStringLiteral("ANALYZE"));
    return b;
}

// The list query takes its connection from GlobaleDaten, so handle and type must be set together
// before it runs. The Bestand keeps its own pointer, so resetting the global one later does not
// lose the database.
void alsGlobale(Bestand &b, int typ)
{
    GlobaleDaten::SetzeOffeneDatenbank(b.db);
    GlobaleDaten::DatenbankTyp = typ;
}

// One pass of the list through DBInterface: every row, every column the list reads.
qint64 listeDBInterface(const DBInterface::ModellListenFilter &f, const QStringList &namen,
                        int &zeilen)
{
    qint64 zeichen = 0;
    zeilen = 0;
    for (gb::RowSet rs = DBInterface::DBSelModelle(GlobaleDaten::DB(), f); !rs.AfterLastRow();
         rs.MoveNext()) {
        for (const QString &n : namen)
            zeichen += rs.Text(n).size();
        ++zeilen;
    }
    return zeichen;
}

void dbInterfaceListe(benchmark::State &state, int typ)
{
    if (typ == gb::DBTyp::PostgreSQL && pgHost().isEmpty()) {
        state.SkipWithError("GB_TEST_PGHOST not set");
        return;
    }
    const int anzahl = static_cast<int>(state.range(0));
    // Seeding happens here, ahead of the timed loop, and only on the first call for this type and
    // size.
    alsGlobale(bestand(typ, anzahl), typ);
    DBInterface::ModellListenFilter f;
    f.titelNamen = titel();
    const QStringList namen = gelesen();
    qint64 zeichen = 0;
    for (auto _ : state) {
        int zeilen = 0;
        zeichen += listeDBInterface(f, namen, zeilen);
        if (!BenchMain::Gleich(state, zeilen, anzahl, QStringLiteral("rows")))
            break;
    }
    benchmark::DoNotOptimize(zeichen);
    state.SetItemsProcessed(state.iterations() * anzahl);
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
}

void BM_ModellListe_DBInterface_SQLite(benchmark::State &state)
{
    dbInterfaceListe(state, gb::DBTyp::SQLite);
}

void BM_ModellListe_DBInterface_PostgreSQL(benchmark::State &state)
{
    dbInterfaceListe(state, gb::DBTyp::PostgreSQL);
}

// The same statement and reads on the bare C API: the floor for the SQLite path.
qint64 listeBare(sqlite3 *db, const QByteArray &sql, int &zeilen)
{
    qint64 zeichen = 0;
    zeilen = 0;
    sqlite3_stmt *stmt = nullptr;
    // If the prepare fails, stmt stays null: the column count is 0, the first step returns no row
    // and finalize does nothing. The caller then sees 0 rows, and its row check stops the run.
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    const int spalten = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < spalten; ++i) {
            // The text must be fetched before its length, since fetching may convert the value and
            // change the byte count. NULL gives a null pointer and counts 0. These are UTF-8
            // bytes, while listeDBInterface adds UTF-16 units ("Händler" is 8 here and 7 there),
            // so the two sums are not comparable.
            const unsigned char *t = sqlite3_column_text(stmt, i);
            zeichen += t ? sqlite3_column_bytes(stmt, i) : 0;
        }
        ++zeilen;
    }
    sqlite3_finalize(stmt);
    return zeichen;
}

QByteArray bareSQL()
{
    DBInterface::ModellListenFilter f;
    f.titelNamen = titel();
    // Filled by the call but not passed on: listeBare binds nothing, and SQLite reads an unbound
    // placeholder as NULL.
    QVariantList params;
    return DBInterface::ModellListenSQL(f, params).toUtf8();
}

void BM_ModellListe_BareSQLite(benchmark::State &state)
{
    const int anzahl = static_cast<int>(state.range(0));
    Bestand &b = bestand(gb::DBTyp::SQLite, anzahl);
    const QByteArray sql = bareSQL();
    sqlite3 *db = nullptr;
    // A second, read-only connection to the file that b.db still holds open. A failed open shows
    // up as 0 rows in the check below.
    sqlite3_open_v2(b.db->Pfad().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    qint64 zeichen = 0;
    for (auto _ : state) {
        int zeilen = 0;
        zeichen += listeBare(db, sql, zeilen);
        if (!BenchMain::Gleich(state, zeilen, anzahl, QStringLiteral("rows")))
            break;
    }
    sqlite3_close(db);
    benchmark::DoNotOptimize(zeichen);
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// Both paths in turn within each iteration, so that the load of a shared machine falls on
// both alike; reports the times of each and their ratio.
void BM_ModellListe_Verhaeltnis(benchmark::State &state)
{
    const int anzahl = static_cast<int>(state.range(0));
    Bestand &b = bestand(gb::DBTyp::SQLite, anzahl);
    alsGlobale(b, gb::DBTyp::SQLite);
    const QByteArray sql = bareSQL();
    DBInterface::ModellListenFilter f;
    f.titelNamen = titel();
    const QStringList namen = gelesen();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(b.db->Pfad().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    using Uhr = std::chrono::steady_clock;
    Uhr::duration bare {}, dbi {};
    qint64 zeichen = 0;
    for (auto _ : state) {
        int zeilenBare = 0, zeilen = 0;
        const auto t0 = Uhr::now();
        zeichen += listeBare(db, sql, zeilenBare);
        const auto t1 = Uhr::now();
        zeichen += listeDBInterface(f, namen, zeilen);
        const auto t2 = Uhr::now();
        bare += t1 - t0;
        dbi += t2 - t1;
        // A failed anchor (a locked file) must not turn into a ratio.
        if (!BenchMain::Gleich(state, zeilenBare, anzahl, QStringLiteral("rows of the bare query"))
            || !BenchMain::Gleich(state, zeilen, anzahl, QStringLiteral("rows")))
            break;
    }
    sqlite3_close(db);
    benchmark::DoNotOptimize(zeichen);
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bare).count() / n;
    state.counters["dbinterface_ms"] = std::chrono::duration<double, std::milli>(dbi).count() / n;
    // Both totals cover the same iterations and the same clock unit, so the raw ticks divide
    // directly: 300 ms against 200 ms gives 1.5.
    state.counters["ratio"] = static_cast<double>(dbi.count()) / static_cast<double>(bare.count());
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
}

// Models inserted per second inside one transaction, through gb::Datenbank.
void BM_Seeding(benchmark::State &state)
{
    // The argument is the database type here, not a model count as in the list benchmarks.
    const int typ = static_cast<int>(state.range(0));
    if (typ == gb::DBTyp::PostgreSQL && pgHost().isEmpty()) {
        state.SkipWithError("GB_TEST_PGHOST not set");
        return;
    }
    const int anzahl = 10000;
    for (auto _ : state) {
        // Creating the database and its schema stays off the clock; only VieleModelle is meant to
        // be measured.
        state.PauseTiming();
        Bestand b;
        if (typ == gb::DBTyp::PostgreSQL) {
            b.pgName = QStringLiteral("gbbench_")
                + QUuid::createUuid().toString(QUuid::Id128).left(12).toLower();
            pgVerbindung(QStringLiteral("postgres"))
                ->SQLExecute(QStringLiteral("CREATE DATABASE ") + b.pgName);
            b.db = pgVerbindung(b.pgName);
        } else {
            b.dir = std::make_unique<QTemporaryDir>();
            b.db = gb::Datenbank::OeffneSQLite(b.dir->filePath(QStringLiteral("S.rsd")), true);
        }
        DBSchema::Erstelle(b.db.get(), typ);
        state.ResumeTiming();
        const int gesaet = int(ModellFabrik(*b.db).VieleModelle(anzahl).size());
        state.PauseTiming();
        // The outcome is kept rather than acted on at once, so that a mismatch still closes and
        // drops the database below.
        const bool gut
            = BenchMain::Gleich(state, gesaet, anzahl, QStringLiteral("IDs"))
            && BenchMain::Gleich(
                  state, b.db->SelectWert(QStringLiteral("SELECT COUNT(*) FROM Modelle")).toInt(),
                  anzahl, QStringLiteral("models"));
        // PostgreSQL refuses to drop a database that has open connections, so this one closes
        // first and the drop goes through the "postgres" database.
        b.db->Close();
        if (!b.pgName.isEmpty())
            pgVerbindung(QStringLiteral("postgres"))
                ->SQLExecute(QStringLiteral("DROP DATABASE ") + b.pgName);
        if (!gut)
            return;
        // The end of the loop stops the timer itself, so it has to be running again by then.
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
}

} // namespace

BENCHMARK(BM_ModellListe_Verhaeltnis)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModellListe_BareSQLite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModellListe_DBInterface_SQLite)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModellListe_DBInterface_PostgreSQL)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
// Three fixed iterations seed 30,000 models into three new databases. Otherwise the library would
// choose the count from the timed part alone and repeat the costly untimed set-up as often.
BENCHMARK(BM_Seeding)
    ->Arg(gb::DBTyp::SQLite)
    ->Arg(gb::DBTyp::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int status = BenchMain::Laufe(argc, argv);
    // The status is held back until the databases are gone, so a failed run cleans up too. The map
    // is static and outlives main(), so connections are closed here while the application object
    // still exists; the SQLite folders go when the map is destroyed at exit.
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    for (auto &[schluessel, b] : alle()) {
        b.db->Close();
        if (!b.pgName.isEmpty())
            pgVerbindung(QStringLiteral("postgres"))
                ->SQLExecute(QStringLiteral("DROP DATABASE ") + b.pgName);
    }
    return status;
}
