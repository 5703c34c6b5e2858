// The category distribution, the train formation and the history overview over 10,000 and
// 100,000 models with five history entries each, each against its bare aggregate query in the
// same run, on SQLite and, with GB_BENCH_PG="host port user", on a copy on PostgreSQL; both are
// kept for later runs (GB_BENCH_DIR, and the server).
//
//   build-bench/bench/bench_uebersichten [--benchmark_filter=...]
//
// The second argument is the kind: 0 SQLite, 1 PostgreSQL. Goal: each build under 300 ms at
// 100,000 models, growing linearly with the collection, and within 3x of its bare query; for
// the history overview, its first rows under 300 ms (BM_HistorieErsteZeilen, and from opening the
// window to the first rows drawn, BM_HistorieFensterErsteZeilen).

#include "support/BenchMain.h"
#include "support/ModellFabrik.h"
#include "support/Sammlungen.h"

#include "core/overviews/HistorieUebersicht.h"
#include "core/overviews/KategorienVerteilung.h"
#include "core/overviews/ZugUebersicht.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/util/StringUtils.h"
#include "gui/overviews/Historie.h"
#include "gui/ui/ListBox.h"

#include <QApplication>
#include <QElapsedTimer>

#include <ctime>
#include <functional>

#include <benchmark/benchmark.h>

#include <limits>
#include <map>
#include <memory>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

struct Bestand
{
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
};

// A collection of anzahl models in a three-level category tree, five history entries each
// and every model a car of one of anzahl / 50 trains. Kept for later runs, as the server's copy:
// a server's half million entries take minutes to copy.
void fuelle(gb::Datenbank &db, int anzahl)
{
    ModellFabrik f(db);
    f.VieleModelle(anzahl);
    for (int i = 0; i < 3; ++i) {
        f.Kategorie(1, s("Top"), s("K%1").arg(i), s("Kategorie %1").arg(i));
        for (int j = 0; j < 7; ++j)
            f.Kategorie(2, s("K%1").arg(i), s("K%1-%2").arg(i).arg(j), s("Unter %1").arg(j));
    }
    QStringList aktionen;
    for (int i = 0; i < 10; ++i)
        aktionen << f.Vorgabe(s("Aktion"), s("Aktion %1").arg(i));
    const int zuege = qMax(1, anzahl / 50);
    gb::Transaktion t(db);
    for (int i = 0; i < zuege; ++i)
        f.Vorgabe(s("Zugbildung"), s("Zug %1").arg(i, 5, 10, QLatin1Char('0')));
    db.SQLExecute(s(
        "update Modelle set Laenge = (cast(ID as integer) % 30) + 0.5, "
        "KatalogPreis = cast(ID as integer) % 10000, AktuellerWert = cast(ID as integer) % 5000"));
    db.SQLExecute(
        s("insert into Historie (ID, ModellID, Aktion, Datum, Eingearbeitet, Geaendert, Titel, "
          "Textfeld, TextStyled) "
          "select Modelle.ID || '-' || n.k, Modelle.ID, "
          "(select ID from Vorgabewerte where Art = 'Aktion' "
          " and Wert = 'Aktion ' || ((cast(Modelle.ID as integer) + n.k) % 10)), "
          "printf('%04d-%02d-%02d 00:00:00', 1990 + (cast(Modelle.ID as integer) % 30), 1 + n.k, "
          " 1 + (cast(Modelle.ID as integer) % 28)), '1715-01-01 00:00:00', '1715-01-01 00:00:00', "
          "'Eintrag ' || n.k, 'Text ' || cast(Modelle.ID as integer), '' "
          "from Modelle, (select 1 as k union all select 2 union all select 3 "
          "union all select 4 union all select 5) n"));
    db.SQLExecute(s("insert into Zugbildung (ID, ModellID, Zug, WagenNr) "
                    "select 'z' || Modelle.ID, Modelle.ID, "
                    "(select ID from Vorgabewerte where Art = 'Zugbildung' and Wert = "
                    " printf('Zug %05d', cast(Modelle.ID as integer) % %1)), cast(Modelle.ID as "
                    "integer) % 50 from Modelle")
                      .arg(zuege));
    t.Commit();
    db.SQLExecute(s("ANALYZE"));
}

QString datei(int anzahl)
{
    return Sammlungen::Datei(s("uebersichten_%1").arg(anzahl),
                             [anzahl](gb::Datenbank &db) { fuelle(db, anzahl); });
}

std::map<int, Bestand> &alle()
{
    static std::map<int, Bestand> a;
    return a;
}

// One seeded collection per size and kind for the whole run, open as the program's database.
bool oeffne(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    const bool pg = state.range(1) != 0;
    Bestand &b = alle()[anzahl * 10 + (pg ? 1 : 0)];
    if (!pg && !b.db)
        b.db = gb::Datenbank::OeffneSQLite(datei(anzahl), false);
    if (pg && !b.db) {
        b.db = Sammlungen::PgDatenbank(s("gb_bench_uebersichten_%1").arg(anzahl),
                                       [anzahl] { return datei(anzahl); });
        if (!b.db) {
            state.SkipWithError("no server (GB_BENCH_PG)");
            return false;
        }
    }
    GlobaleDaten::SetzeOffeneDatenbank(b.db);
    GlobaleDaten::DatenbankTyp = b.db->Typ();
    GlobaleDaten::VorEin = nullptr;
    b.vor = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = b.vor.get();
    GlobaleDaten::LeerePuffer();
    return true;
}

// Reads every cell of a select: the floor of a list built from it. Returns the rows read.
int lies(const QString &sql, qint64 &werte)
{
    gb::RowSet rs = GlobaleDaten::DB().SQLSelect(sql);
    const int n = rs.ColumnCount();
    int zeilen = 0;
    for (; !rs.AfterLastRow(); rs.MoveNext(), ++zeilen)
        for (int i = 0; i < n; ++i)
            werte += rs.Value(i).isNull() ? 0 : 1;
    return zeilen;
}

void BM_Kategorien(benchmark::State &state)
{
    if (!oeffne(state))
        return;
    KategorienVerteilung::Verteilung v;
    for (auto _ : state) {
        v = KategorienVerteilung::Verteilung::Berechne(GlobaleDaten::DB(), {});
        int zeilen = 0;
        for (const auto *k : v.Kinder(1, QString()))
            zeilen += int(KategorienVerteilung::Verteilung::Zeile(*k).size());
        benchmark::DoNotOptimize(zeilen);
    }
    // Every model counted under its level-1 category (K0 to K2), with its catalogue price.
    const KategorienVerteilung::Summen &g = v.Gesamt();
    if (!BenchMain::Gleich(state, v.Kinder(1, QString()).size(), std::size_t(3),
                           s("level-1 categories"))
        || !BenchMain::Gleich(state, g.anzahl, qint64(state.range(0)), s("models counted"))
        || !BenchMain::Gleich(state, g.katalog,
                              GlobaleDaten::DB()
                                  .SelectWert(s("select sum(Anzahl * KatalogPreis) from Modelle"))
                                  .toLongLong(),
                              s("catalogue prices")))
        return;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The database's own sums per category of every level.
void BM_KategorienBare(benchmark::State &state)
{
    if (!oeffne(state))
        return;
    // The groups of each level: three categories, seven below each, then the empty levels.
    const int gruppen[] = {3, 21, 1, 1, 1};
    for (auto _ : state) {
        qint64 werte = 0;
        for (int e = 1; e <= 5; ++e) {
            if (!BenchMain::Gleich(state,
                                   lies(s("select Kategorie%1, sum(Anzahl), sum(Anzahl * "
                                          "KatalogPreis), sum(Anzahl * AktuellerWert), sum(Anzahl "
                                          "* KaufPreis), sum(Anzahl * VerkaufsPreis) from Modelle "
                                          "group by Kategorie%1")
                                            .arg(e),
                                        werte),
                                   gruppen[e - 1], s("groups of level %1").arg(e)))
                return;
        }
        benchmark::DoNotOptimize(werte);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The trains of the collection, and the three every new collection brings (Rheingold,
// Orientexpress, TEE), which no model is a car of.
int zuege(const benchmark::State &state)
{
    return qMax(1, int(state.range(0)) / 50);
}
constexpr int VorgegebeneZuege = 3;

void BM_Zugbildung(benchmark::State &state)
{
    if (!oeffne(state))
        return;
    for (auto _ : state) {
        const Uebersicht::Zeilen z = ZugUebersicht::Zuege(GlobaleDaten::DB(), {}, true);
        if (!BenchMain::Gleich(state, int(z.size()), zuege(state) + VorgegebeneZuege, s("trains")))
            return;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ZugbildungBare(benchmark::State &state)
{
    if (!oeffne(state))
        return;
    for (auto _ : state) {
        qint64 werte = 0;
        if (!BenchMain::Gleich(state,
                               lies(s("select Zugbildung.Zug, sum(Modelle.Laenge) from "
                                      "Zugbildung, Modelle where Zugbildung.ModellID = "
                                      "Modelle.ID group by Zugbildung.Zug"),
                                    werte),
                               zuege(state), s("trains with cars"))
            || !BenchMain::Gleich(state,
                                  lies(s("select ID, Wert from Vorgabewerte where Art = "
                                         "'Zugbildung' order by Wert"),
                                       werte),
                                  zuege(state) + VorgegebeneZuege, s("trains")))
            return;
        benchmark::DoNotOptimize(werte);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Opening one train of 50 cars (the first by name are those of a new collection, which have
// none).
void BM_ZugMitglieder(benchmark::State &state)
{
    if (!oeffne(state))
        return;
    const QString zug = GlobaleDaten::DB()
                            .SelectWert(s("select ID from Vorgabewerte where Art = 'Zugbildung' "
                                          "and Wert = 'Zug 00000'"))
                            .toString();
    std::size_t wagen = 0;
    for (auto _ : state) {
        const auto m = ZugUebersicht::Mitglieder(GlobaleDaten::DB(), zug, {}, QSize(50, 20));
        benchmark::DoNotOptimize(wagen = m.size());
    }
    BenchMain::Gleich(state, wagen, std::size_t(50), s("cars of the train"));
}

// Every entry, as the window reads them when it sorts the list before it shows it.
std::shared_ptr<HistorieUebersicht::Tabelle> alleEintraege()
{
    HistorieUebersicht::Leser l(GlobaleDaten::DB(), DBInterface::UebersichtFilter {});
    l.Weiter(std::numeric_limits<int>::max());
    return l.Ergebnis();
}

void BM_Historie(benchmark::State &state)
{
    if (!oeffne(state))
        return;
    for (auto _ : state) {
        const std::shared_ptr<HistorieUebersicht::Tabelle> t = alleEintraege();
        if (!BenchMain::Gleich(state, t->ZeilenAnzahl(), 5 * int(state.range(0)), s("entries")))
            return;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}

// The first rows the window shows (the models, the presets and the first 1,000 entries), as
// the window reads them before it shows the list; the rest comes while the window answers.
// BM_Historie, the whole list, is its anchor.
void BM_HistorieErsteZeilen(benchmark::State &state)
{
    if (!oeffne(state))
        return;
    for (auto _ : state) {
        auto l = std::make_unique<HistorieUebersicht::Leser>(GlobaleDaten::DB(),
                                                             DBInterface::UebersichtFilter {});
        l->Weiter(1000);
        const int zeilen = l->Ergebnis()->ZeilenAnzahl();
        const QString erste = l->Ergebnis()->Text(0, HistorieUebersicht::SpalteModellID);
        state.PauseTiming();
        // The rest is still read, so that the first rows are known to be the list's own.
        const bool gleich = zeilen == 1000 && !l->Fertig()
            && (l->Weiter(std::numeric_limits<int>::max()), true)
            && l->Ergebnis()->ZeilenAnzahl() == 5 * int(state.range(0)) && !erste.isEmpty();
        l.reset();
        if (!BenchMain::Pruefe(state, gleich, s("wrong row count")))
            return;
        state.ResumeTiming();
    }
}

// Tells of each event once it has been handled: a paint is seen when it is done.
class App : public QApplication
{
public:
    using QApplication::QApplication;
    static std::function<void(QObject *, QEvent *)> &Nachher()
    {
        static std::function<void(QObject *, QEvent *)> f;
        return f;
    }
    bool notify(QObject *o, QEvent *e) override
    {
        const bool r = QApplication::notify(o, e);
        if (Nachher())
            Nachher()(o, e);
        return r;
    }
};

qint64 prozessCpuNs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// From asking for the window to the end of the first paint of its list with rows, as the user
// sees it; the rest is read after that point and not counted. The time is that wall time; the
// counter erste_cpu_ms is the process's CPU time up to that point, cpu_ms that of the whole
// opening.
void BM_HistorieFensterErsteZeilen(benchmark::State &state)
{
    if (!oeffne(state))
        return;
    const int alle = 5 * int(state.range(0));
    double erstCpu = 0, ganzCpu = 0;
    std::string fehler;
    for (auto _ : state) {
        QElapsedTimer uhr;
        qint64 wand = -1, cpu = -1;
        int erste = 0;
        const qint64 cpu0 = prozessCpuNs();
        App::Nachher() = [&](QObject *o, QEvent *e) {
            const Historie *h = Historie::Offen();
            if (wand >= 0 || e->type() != QEvent::Paint || !h || o != h->Hauptliste()->viewport()
                || h->Hauptliste()->ZeilenAnzahl() == 0)
                return;
            wand = uhr.nsecsElapsed();
            cpu = prozessCpuNs() - cpu0;
            erste = h->Hauptliste()->ZeilenAnzahl();
        };
        uhr.start();
        Historie &h = Fenster::Historie();
        const qint64 ganz = prozessCpuNs() - cpu0;
        App::Nachher() = nullptr;
        if (wand < 0 || erste == 0 || erste >= alle || h.Hauptliste()->ZeilenAnzahl() != alle) {
            fehler = QStringLiteral("first rows %1 drawn after %2 ns, %3 rows of %4")
                         .arg(erste)
                         .arg(wand)
                         .arg(h.Hauptliste()->ZeilenAnzahl())
                         .arg(alle)
                         .toStdString();
            BenchMain::Fehler(state, QString::fromStdString(fehler));
            h.close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return;
        }
        state.SetIterationTime(double(std::max<qint64>(wand, 0)) / 1e9);
        erstCpu += double(cpu) / 1e6;
        ganzCpu += double(ganz) / 1e6;
        h.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["erste_cpu_ms"]
        = benchmark::Counter(erstCpu, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms"] = benchmark::Counter(ganzCpu, benchmark::Counter::kAvgIterations);
}

void BM_HistorieBare(benchmark::State &state)
{
    if (!oeffne(state))
        return;
    for (auto _ : state) {
        qint64 werte = 0;
        if (lies(s("select Historie.Aktion, Historie.Datum, Historie.Titel, Historie.Textfeld, "
                   "Historie.ModellID, Modelle.Baureihe, Modelle.BetriebsNr, Modelle.Hersteller, "
                   "Modelle.SerienNummer, Modelle.Textfeld from Historie, Modelle "
                   "where Historie.ModellID = Modelle.ID"),
                 werte)
            != 5 * int(state.range(0))) {
            BenchMain::Fehler(state, s("wrong row count"));
            return;
        }
        benchmark::DoNotOptimize(werte);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}

// Sorting the built list by a text column of the entries (each row's own text) and by date.
void BM_HistorieSortieren(benchmark::State &state)
{
    if (!oeffne(state))
        return;
    const std::shared_ptr<HistorieUebersicht::Tabelle> tabelle = alleEintraege();
    HistorieUebersicht::Tabelle &t = *tabelle;
    bool auf = true;
    for (auto _ : state) {
        t.Sortiere(2, auf);
        t.Sortiere(HistorieUebersicht::SpalteDatum, auf);
        auf = !auf;
    }
    // The last sort's order by date: each row's date not before (descending: not after) the
    // one above it.
    int falsch = 0;
    QDate vorige;
    for (int r = 0; r < t.ZeilenAnzahl(); ++r) {
        const QDate d = StringUtils::Text2Date(t.Text(r, HistorieUebersicht::SpalteDatum)).date();
        falsch += !d.isValid() || (r > 0 && (auf ? d > vorige : d < vorige));
        vorige = d;
    }
    if (!BenchMain::Gleich(state, t.ZeilenAnzahl(), 5 * int(state.range(0)), s("entries"))
        || !BenchMain::Gleich(state, falsch, 0, s("entries out of the order by date")))
        return;
    state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}

// The bare join read as the database library holds its values, without QVariants.
void BM_HistorieBareRoh(benchmark::State &state)
{
    if (!oeffne(state))
        return;
    for (auto _ : state) {
        qint64 bytes = 0;
        gb::RowSet rs = GlobaleDaten::DB().SQLSelect(
            s("select Historie.Aktion, Historie.Datum, Historie.Titel, Historie.Textfeld, "
              "Historie.ModellID, Modelle.Baureihe, Modelle.BetriebsNr, Modelle.Hersteller, "
              "Modelle.SerienNummer, Modelle.Textfeld from Historie, Modelle "
              "where Historie.ModellID = Modelle.ID"));
        const int n = rs.ColumnCount();
        int zeilen = 0;
        for (; !rs.AfterLastRow(); rs.MoveNext(), ++zeilen)
            for (int i = 0; i < n; ++i)
                bytes += rs.Roh(i).bytes.size();
        if (!BenchMain::Gleich(state, zeilen, 5 * int(state.range(0)), s("entries")))
            return;
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}

void groessen(benchmark::internal::Benchmark *b)
{
    for (int pg : {0, 1})
        for (int n : {10'000, 100'000})
            b->Args({n, pg});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK(BM_Kategorien)->Apply(groessen);
BENCHMARK(BM_KategorienBare)->Apply(groessen);
BENCHMARK(BM_Zugbildung)->Apply(groessen);
BENCHMARK(BM_ZugbildungBare)->Apply(groessen);
BENCHMARK(BM_ZugMitglieder)->Apply(groessen);
BENCHMARK(BM_Historie)->Apply(groessen);
BENCHMARK(BM_HistorieErsteZeilen)->Apply(groessen);
BENCHMARK(BM_HistorieFensterErsteZeilen)
    ->ArgsProduct({{10'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_HistorieBare)->Apply(groessen);
BENCHMARK(BM_HistorieBareRoh)->Apply(groessen);
BENCHMARK(BM_HistorieSortieren)->Apply(groessen);

} // namespace

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    App app(argc, argv);
    const int status = BenchMain::Laufe(argc, argv);
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    for (auto &[n, b] : alle()) {
        b.vor.reset();
        if (b.db)
            b.db->Close();
    }
    return status;
}
