// The main list at a real collector's size, against its floor in the same run.
//
// Collections (bench/support/Sammlungen.h) are made once into GB_BENCH_DIR (/tmp/gb-bench):
// 10,000 models without pictures, with four 100 KB pictures each, with one 100 KB picture in
// the old and in the new column order; 100,000 models without and with one 20 KB picture each;
// a million models without pictures (BM_Vergleich/pair:10 only).
// With GB_BENCH_PG="host port user" the 100,000 models are copied into a server database too.
//
//   build-bench/bench/bench_sammlung [--benchmark_filter=...]
//
// BM_Vergleich runs two ways alternately in one loop and divides their wall times and their
// CPU times (of this thread), so that a loaded machine cannot report an impossible ratio. The
// floor is the same query read through the SQLite C API and libpq, every cell touched; libpq
// both row by row (as the program reads) and as one whole result.
// BM_Spitzenspeicher starts this program again as a child that opens the window's list, fills
// it and refreshes it, and reads the child's peak resident memory (VmHWM).

#include "support/BenchBestand.h"
#include "support/BenchMain.h"
#include "support/Sammlungen.h"

#include "core/mainlist/ModellListe.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>

namespace {

using Sammlungen::Art;

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

const Art *arten[] = {&Sammlungen::K10Ohne,    &Sammlungen::K10Vier,  &Sammlungen::K10EinsAlt,
                      &Sammlungen::K10Eins,    &Sammlungen::K100Ohne, &Sammlungen::K100Eins,
                      &Sammlungen::K1000Ohne};

double threadCpu()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

std::map<QString, std::unique_ptr<Sammlungen::Offen>> &geoeffnet()
{
    static std::map<QString, std::unique_ptr<Sammlungen::Offen>> alle;
    return alle;
}

// The program's database stays open across benchmarks of one collection.
Sammlungen::Offen &offen(const Art &art, bool server = false)
{
    auto &alle = geoeffnet();
    const QString schluessel = s(art.name) + (server ? s("@pg") : QString());
    auto &o = alle[schluessel];
    if (!o)
        o = Sammlungen::Oeffne(art, server);
    if (!o)
        throw std::runtime_error("no server (GB_BENCH_PG)");
    GlobaleDaten::SetzeOffeneDatenbank(o->db);
    GlobaleDaten::DatenbankTyp = o->db->Typ();
    GlobaleDaten::VorEin = o->vor.get();
    GlobaleDaten::LeerePuffer();
    return *o;
}

QStringList mitBild(QStringList titel)
{
    titel << s("Bild 1");
    return titel;
}

// The list as the window builds it, sorted by its first column.
int liste(const Art &art, const QStringList &titel, bool server = false)
{
    offen(art, server);
    const ModellListe::Tabelle t
        = ModellListe::ErstelleListe(GlobaleDaten::DB(), titel, {}, 0, true);
    return t.ZeilenAnzahl();
}

QString abfrage(const QStringList &titel)
{
    DBInterface::ModellListenFilter f;
    f.titelNamen = titel;
    QVariantList params;
    return DBInterface::ModellListenSQL(f, params);
}

// The floor: the same query through the SQLite C API, every cell read once.
int rohSQLite(const Art &art, const QStringList &titel)
{
    static std::map<QString, sqlite3 *> verbindungen;
    sqlite3 *&h = verbindungen[s(art.name)];
    if (!h
        && sqlite3_open_v2(Sammlungen::Datei(art).toUtf8().constData(), &h, SQLITE_OPEN_READONLY,
                           nullptr)
            != SQLITE_OK)
        throw std::runtime_error("cannot open");
    const QByteArray sql = abfrage(titel).toUtf8();
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(h));
    const int n = sqlite3_column_count(st);
    int zeilen = 0;
    qint64 summe = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            // One locked call per cell, as the program's row set reads it.
            sqlite3_value *v = sqlite3_column_value(st, i);
            switch (sqlite3_value_type(v)) {
            case SQLITE_INTEGER:
                summe += sqlite3_value_int64(v);
                break;
            case SQLITE_FLOAT:
                summe += qint64(sqlite3_value_double(v));
                break;
            case SQLITE_NULL:
                break;
            default:
                summe += sqlite3_value_text(v)[0] + sqlite3_value_bytes(v);
                break;
            }
        }
        ++zeilen;
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(summe);
    return zeilen;
}

// The floor on the server: the same query through libpq, every cell read once, the rows one by
// one as the server sends them or as one whole result.
qint64 zellenSumme(const PGresult *r)
{
    qint64 summe = 0;
    const int zeilen = PQntuples(r);
    const int n = PQnfields(r);
    for (int z = 0; z < zeilen; ++z) {
        for (int i = 0; i < n; ++i) {
            if (!PQgetisnull(r, z, i))
                summe += PQgetlength(r, z, i) + PQgetvalue(r, z, i)[0];
        }
    }
    return summe;
}

int rohPg(const Art &art, const QStringList &titel, bool zeilenweise)
{
    static std::map<QString, PGconn *> verbindungen;
    PGconn *&c = verbindungen[s(art.name)];
    if (!c) {
        const Sammlungen::Server srv = Sammlungen::PgServer();
        const QByteArray info = s("host=%1 port=%2 user=%3 dbname=%4")
                                    .arg(srv.host)
                                    .arg(srv.port)
                                    .arg(srv.user, Sammlungen::PgName(art))
                                    .toUtf8();
        c = PQconnectdb(info.constData());
        if (PQstatus(c) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(c));
    }
    const QByteArray sql = abfrage(titel).toUtf8();
    qint64 summe = 0;
    int zeilen = 0;
    if (zeilenweise) {
        if (!PQsendQuery(c, sql.constData()) || !PQsetSingleRowMode(c))
            throw std::runtime_error(PQerrorMessage(c));
        while (PGresult *r = PQgetResult(c)) {
            const ExecStatusType status = PQresultStatus(r);
            if (status == PGRES_SINGLE_TUPLE) {
                summe += zellenSumme(r);
                ++zeilen;
            }
            PQclear(r);
            if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK)
                throw std::runtime_error(PQerrorMessage(c));
        }
    } else {
        PGresult *r = PQexec(c, sql.constData());
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            throw std::runtime_error(PQresultErrorMessage(r));
        zeilen = PQntuples(r);
        summe = zellenSumme(r);
        PQclear(r);
    }
    benchmark::DoNotOptimize(summe);
    return zeilen;
}

void BM_Liste(benchmark::State &state)
{
    const Art &art = *arten[state.range(0)];
    const QStringList titel = BenchBestand::Spalten(int(state.range(1)));
    try {
        for (auto _ : state) {
            if (!BenchMain::Gleich(state, liste(art, titel), art.modelle, s("rows")))
                return;
        }
    } catch (const std::exception &e) {
        BenchMain::Fehler(state, QString::fromUtf8(e.what()));
        return;
    }
    state.SetLabel(art.name);
    state.SetItemsProcessed(state.iterations() * art.modelle);
}

void BM_ListeServer(benchmark::State &state)
{
    const Art &art = Sammlungen::K100Ohne;
    const QStringList titel = BenchBestand::Spalten(int(state.range(0)));
    if (Sammlungen::PgServer().host.isEmpty()) {
        state.SkipWithError("no server (GB_BENCH_PG)");
        return;
    }
    try {
        for (auto _ : state) {
            if (!BenchMain::Gleich(state, liste(art, titel, true), art.modelle, s("rows")))
                return;
        }
    } catch (const std::exception &e) {
        BenchMain::Fehler(state, QString::fromUtf8(e.what()));
        return;
    }
    state.SetItemsProcessed(state.iterations() * art.modelle);
}

// With a picture column: the row stop at 500 rows and the 100 pictures placed.
void BM_ListeMitBildspalte(benchmark::State &state)
{
    const Art &art = *arten[state.range(0)];
    const QStringList titel = mitBild(BenchBestand::StandardSpalten());
    for (auto _ : state) {
        offen(art);
        const ModellListe::Tabelle t
            = ModellListe::ErstelleListe(GlobaleDaten::DB(), titel, {}, 0, true);
        if (!BenchMain::Gleich(state, t.ZeilenAnzahl(), ModellListe::MaxBildZeilen, s("rows"))
            || !BenchMain::Gleich(state, t.BilderAnzahl(), ModellListe::MaxBilder, s("pictures")))
            return;
    }
    state.SetLabel(art.name);
}

// Each way returns the rows it read; a way that reads other than its count is an error, so a
// failed anchor (a locked file, a lost server) never turns into a ratio.
struct Weg
{
    std::function<int()> lauf;
    int zeilen;
};

struct Paar
{
    const char *name;
    Weg a;
    Weg b;
};

Weg ganz(const Art &art, std::function<int()> lauf)
{
    return {std::move(lauf), art.modelle};
}

std::vector<Paar> &paare()
{
    static std::vector<Paar> p = [] {
        using namespace Sammlungen;
        const QStringList standard = BenchBestand::StandardSpalten();
        const QStringList jede = BenchBestand::AlleSpalten();
        std::vector<Paar> v;
        v.push_back({"10k four 100KB pictures / no pictures",
                     ganz(K10Vier, [=] { return liste(K10Vier, standard); }),
                     ganz(K10Ohne, [=] { return liste(K10Ohne, standard); })});
        v.push_back({"10k one 100KB picture, old order / no pictures",
                     ganz(K10EinsAlt, [=] { return liste(K10EinsAlt, standard); }),
                     ganz(K10Ohne, [=] { return liste(K10Ohne, standard); })});
        v.push_back({"10k one 100KB picture, new order / no pictures",
                     ganz(K10Eins, [=] { return liste(K10Eins, standard); }),
                     ganz(K10Ohne, [=] { return liste(K10Ohne, standard); })});
        // The picture column stops the list at its row limit.
        v.push_back({"10k four pictures, picture column shown / not shown",
                     {[=] { return liste(K10Vier, mitBild(standard)); },
                      ModellListe::MaxBildZeilen},
                     ganz(K10Vier, [=] { return liste(K10Vier, standard); })});
        v.push_back({"100k list / bare C API, 14 columns",
                     ganz(K100Ohne, [=] { return liste(K100Ohne, standard); }),
                     ganz(K100Ohne, [=] { return rohSQLite(K100Ohne, standard); })});
        v.push_back({"100k list / bare C API, 61 columns",
                     ganz(K100Ohne, [=] { return liste(K100Ohne, jede); }),
                     ganz(K100Ohne, [=] { return rohSQLite(K100Ohne, jede); })});
        v.push_back({"100k one picture each / no pictures, 14 columns",
                     ganz(K100Eins, [=] { return liste(K100Eins, standard); }),
                     ganz(K100Ohne, [=] { return liste(K100Ohne, standard); })});
        v.push_back({"100k PostgreSQL list / bare libpq row by row, 14 columns",
                     ganz(K100Ohne, [=] { return liste(K100Ohne, standard, true); }),
                     ganz(K100Ohne, [=] { return rohPg(K100Ohne, standard, true); })});
        v.push_back({"100k PostgreSQL list / bare libpq row by row, 61 columns",
                     ganz(K100Ohne, [=] { return liste(K100Ohne, jede, true); }),
                     ganz(K100Ohne, [=] { return rohPg(K100Ohne, jede, true); })});
        v.push_back({"100k PostgreSQL list / bare libpq whole result, 61 columns",
                     ganz(K100Ohne, [=] { return liste(K100Ohne, jede, true); }),
                     ganz(K100Ohne, [=] { return rohPg(K100Ohne, jede, false); })});
        // Last, since its collection takes minutes to make the first time.
        v.push_back({"1M list / bare C API, 14 columns",
                     ganz(K1000Ohne, [=] { return liste(K1000Ohne, standard); }),
                     ganz(K1000Ohne, [=] { return rohSQLite(K1000Ohne, standard); })});
        return v;
    }();
    return p;
}

void BM_Vergleich(benchmark::State &state)
{
    const Paar &p = paare().at(std::size_t(state.range(0)));
    double wandA = 0, wandB = 0, cpuA = 0, cpuB = 0;
    try {
        // Warm both, so that neither pays for first reads.
        for (const Weg *w : {&p.a, &p.b}) {
            if (w->lauf() != w->zeilen)
                throw std::runtime_error("wrong row count");
        }
        for (auto _ : state) {
            QElapsedTimer uhr;
            double c = threadCpu();
            uhr.start();
            const int zeilenA = p.a.lauf();
            wandA += double(uhr.nsecsElapsed()) / 1e6;
            cpuA += (threadCpu() - c) * 1e3;
            c = threadCpu();
            uhr.restart();
            const int zeilenB = p.b.lauf();
            wandB += double(uhr.nsecsElapsed()) / 1e6;
            cpuB += (threadCpu() - c) * 1e3;
            if (zeilenA != p.a.zeilen || zeilenB != p.b.zeilen)
                throw std::runtime_error("wrong row count");
        }
    } catch (const std::exception &e) {
        // Only a pair on the server can lack what it needs.
        if (Sammlungen::PgServer().host.isEmpty() && QByteArray(p.name).contains("PostgreSQL"))
            state.SkipWithError("no server (GB_BENCH_PG)");
        else
            BenchMain::Fehler(state, QString::fromUtf8(e.what()));
        return;
    }
    const double n = double(state.iterations());
    state.counters["a_ms"] = wandA / n;
    state.counters["b_ms"] = wandB / n;
    state.counters["a_cpu_ms"] = cpuA / n;
    state.counters["b_cpu_ms"] = cpuB / n;
    state.counters["ratio_wall"] = wandA / wandB;
    state.counters["ratio_cpu"] = cpuA / cpuB;
    state.SetLabel(p.name);
}

// ---- Peak memory of a refresh, in a child process -------------------------------------------

// The child: the window's list on the collection, filled once and refreshed once (the old
// table is held while the new one is built, as in the window), then its peak memory.
int kindRefresh(const QStringList &args)
{
    const Art *art = nullptr;
    for (const Art *a : arten) {
        if (s(a->name) == args.value(0))
            art = a;
    }
    if (!art)
        return 2;
    const bool server = args.value(2) == s("pg");
    auto o = Sammlungen::Oeffne(*art, server);
    if (!o)
        return 3;
    const QStringList titel = BenchBestand::Spalten(args.value(1).toInt());
    BenchBestand::Ansicht ansicht(*o->db, titel);
    QApplication::processEvents();
    const qint64 basis = BenchBestand::SpitzenSpeicher();
    ansicht.liste->Aktualisiere({});
    QApplication::processEvents();
    const qint64 erste = BenchBestand::SpitzenSpeicher();
    ansicht.liste->Aktualisiere({});
    QApplication::processEvents();
    const qint64 zweite = BenchBestand::SpitzenSpeicher();
    if (ansicht.liste->GetListAnzahl() != art->modelle) {
        fprintf(stderr, "rows: %d, not %d\n", ansicht.liste->GetListAnzahl(), art->modelle);
        return 4;
    }
    printf("%lld %lld %lld\n", basis, erste, zweite);
    return 0;
}

void BM_Spitzenspeicher(benchmark::State &state)
{
    const Art &art = *arten[state.range(0)];
    const bool server = state.range(2) != 0;
    if (server && Sammlungen::PgServer().host.isEmpty()) {
        state.SkipWithError("no server (GB_BENCH_PG)");
        return;
    }
    // Made here, so that the child only reads.
    if (server)
        Sammlungen::PgDatenbank(art);
    else
        Sammlungen::Datei(art);
    double basis = 0, erste = 0, zweite = 0;
    for (auto _ : state) {
        QProcess kind;
        kind.start(QCoreApplication::applicationFilePath(),
                   {s("--refresh"), s(art.name), QString::number(state.range(1)),
                    server ? s("pg") : s("local")});
        if (!kind.waitForFinished(600'000) || kind.exitStatus() != QProcess::NormalExit
            || kind.exitCode() != 0) {
            BenchMain::Fehler(state,
                              s("the child failed (%1): ").arg(kind.exitCode())
                                  + QString::fromUtf8(kind.readAllStandardError())
                                        .trimmed()
                                        .split(QLatin1Char('\n'))
                                        .last());
            return;
        }
        const QList<QByteArray> w = kind.readAllStandardOutput().trimmed().split(' ');
        basis = double(w.value(0).toLongLong()) / (1 << 20);
        erste = double(w.value(1).toLongLong()) / (1 << 20);
        zweite = double(w.value(2).toLongLong()) / (1 << 20);
    }
    state.counters["window_MB"] = basis;
    state.counters["first_build_peak_MB"] = erste;
    state.counters["refresh_peak_MB"] = zweite;
    state.SetLabel(art.name);
}

} // namespace

// Collections: 0 k10_ohne, 1 k10_vier, 2 k10_eins_alt, 3 k10_eins, 4 k100_ohne, 5 k100_eins,
// 6 k1000_ohne (only in BM_Vergleich/pair:10).
BENCHMARK(BM_Liste)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->ArgNames({"collection", "every"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeServer)->DenseRange(0, 1)->ArgName("every")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeMitBildspalte)->Arg(1)->Arg(2)->ArgName("collection")->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_Vergleich)->DenseRange(0, 10)->ArgName("pair")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spitzenspeicher)
    ->Args({4, 1, 0})
    ->Args({4, 0, 0})
    ->Args({4, 1, 1})
    ->ArgNames({"collection", "every", "server"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == s("--refresh"))
        return kindRefresh(args.mid(2));
    const int status = BenchMain::Laufe(argc, argv);
    geoeffnet().clear();
    return status;
}
