// Building the main list (query, in-memory filters, cells, sort) for 10,000 and 100,000 models
// on SQLite, with the columns of a new database and with 61 columns of every kind, against the
// bare main-list query in the same run; re-sorting a built list; the memory a list holds; and
// the same through the window's list box (Hauptliste): the build handed to the view in one
// reset, re-sorting by a heading click, and, for comparison, copying every cell into rows of
// the list box's own.
//
//   build/bench/bench_mainlist [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/BenchBestand.h"
#include "support/ModellFabrik.h"

#include "core/mainlist/ModellListe.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/schema/DBSchema.h"
#include "gui/mainwindow/Hauptliste.h"
#include "gui/ui/CopyListe.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

struct Bestand
{
    std::unique_ptr<QTemporaryDir> dir;
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
};

std::map<int, Bestand> &alle()
{
    static std::map<int, Bestand> a;
    return a;
}

// One seeded database per size for the whole run, open as the program's database.
Bestand &bestand(int anzahl, int bilder = 0)
{
    Bestand &b = alle()[anzahl * 10 + (bilder > 0 ? 1 : 0)];
    if (!b.db) {
        b.dir = std::make_unique<QTemporaryDir>();
        b.db = gb::Datenbank::OeffneSQLite(b.dir->filePath(s("Trains.rsd")), true);
        DBSchema::Erstelle(b.db.get(), gb::DBTyp::SQLite);
        ModellFabrik fabrik(*b.db);
        fabrik.VieleModelle(anzahl);
        BenchBestand::FuelleAlleSpalten(*b.db, fabrik, bilder);
    }
    GlobaleDaten::SetzeOffeneDatenbank(b.db);
    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
    GlobaleDaten::VorEin = nullptr;
    b.vor = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = b.vor.get();
    GlobaleDaten::LeerePuffer();
    return b;
}

// Resident memory of the process, in bytes.
qint64 rss()
{
    QFile f(s("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> teile = f.readAll().split(' ');
    return teile.size() > 1 ? teile.at(1).toLongLong() * 4096 : 0;
}

// The figures every full build reports beside its time.
void meldeGroessen(benchmark::State &state, qsizetype spalten, qsizetype bytes, qint64 rssZuwachs,
                   int anzahl)
{
    state.counters["columns"] = double(spalten);
    state.counters["list_MB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["rss_growth_MB"] = double(rssZuwachs) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// The main-list query alone, through the program's database layer: every selected value of
// every row is fetched.
void BM_BareQuery(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    bestand(anzahl);
    DBInterface::ModellListenFilter f;
    f.titelNamen = BenchBestand::Spalten(int(state.range(1)));
    qint64 werte = 0;
    for (auto _ : state) {
        int zeilen = 0;
        gb::RowSet rs = DBInterface::DBSelModelle(GlobaleDaten::DB(), f);
        const int n = rs.ColumnCount();
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            for (int i = 0; i < n; ++i)
                werte += rs.Value(i).isNull() ? 0 : 1;
            ++zeilen;
        }
        if (!BenchMain::Gleich(state, zeilen, anzahl, s("rows")))
            break;
    }
    benchmark::DoNotOptimize(werte);
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// A whole build, sorted by the first column as the window's stored sort column would have it.
void BM_ListBuild(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    bestand(anzahl);
    const QStringList titel = BenchBestand::Spalten(int(state.range(1)));
    const ModellListe::FilterWerte filter;
    qint64 bytes = 0;
    qint64 rssZuwachs = 0;
    for (auto _ : state) {
        const qint64 vorher = rss();
        ModellListe::Tabelle t
            = ModellListe::ErstelleListe(GlobaleDaten::DB(), titel, filter, 0, true);
        state.PauseTiming();
        if (!BenchMain::Gleich(state, t.ZeilenAnzahl(), anzahl, s("rows"))
            || !BenchMain::Gleich(state, t.SpaltenAnzahl(), int(titel.size()), s("columns")))
            return;
        bytes = t.Speicherbedarf();
        rssZuwachs = std::max<qint64>(rssZuwachs, rss() - vorher);
        state.ResumeTiming();
    }
    meldeGroessen(state, titel.size(), bytes, rssZuwachs, anzahl);
}

// The rows of the table whose model is one of ids and whose searched cells (all but flags and
// pictures) hold every term, letter case ignored: what a filter of these terms must keep.
int vonHand(const ModellListe::Tabelle &t, const QSet<QString> &ids, const QStringList &begriffe)
{
    int zeilen = 0;
    for (int r = 0; r < t.ZeilenAnzahl(); ++r) {
        if (!ids.contains(t.ID(r)))
            continue;
        QStringList texte;
        for (int sp = 0; sp < t.SpaltenAnzahl(); ++sp) {
            const ModellListe::Feld *feld = t.FeldVon(sp);
            if (feld && feld->art != ModellListe::Art::Flagge
                && feld->art != ModellListe::Art::Bild)
                texte << t.Text(r, sp).toCaseFolded();
        }
        zeilen += std::all_of(begriffe.cbegin(), begriffe.cend(), [&](const QString &b) {
            return std::any_of(texte.cbegin(), texte.cend(), [&](const QString &text) {
                return text.contains(b.toCaseFolded());
            });
        });
    }
    return zeilen;
}

// The same build sorted by column spalte: a re-sort must give its very order.
bool gleichSortiert(benchmark::State &state, const ModellListe::Tabelle &t,
                    const QStringList &titel, int spalte)
{
    const ModellListe::Tabelle soll
        = ModellListe::ErstelleListe(GlobaleDaten::DB(), titel, {}, spalte, t.Aufsteigend());
    if (!BenchMain::Gleich(state, t.SortSpalte(), spalte, s("sort column"))
        || !BenchMain::Gleich(state, t.ZeilenAnzahl(), soll.ZeilenAnzahl(), s("rows")))
        return false;
    for (int r = 0; r < t.ZeilenAnzahl(); ++r) {
        if (t.ID(r) != soll.ID(r))
            return BenchMain::Gleich(state, t.ID(r), soll.ID(r), s("model in row %1").arg(r));
    }
    return true;
}

// The in-memory filters at work: a train chosen and a free text that keeps about a tenth.
void BM_ListBuildFiltered(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    Bestand &b = bestand(anzahl);
    const QString zug = ModellFabrik(*b.db).Vorgabe(s("Zugbildung"), s("Rheingold"));
    {
        gb::Transaktion tx(*b.db);
        b.db->SQLExecute(s("delete from Zugbildung"));
        b.db->SQLExecute(s("insert into Zugbildung (ID, ModellID, Zug) "
                           "select 'z' || ID, ID, ? from Modelle where rowid % 2 = 0"),
                         {zug});
        tx.Commit();
    }
    const QStringList titel = BenchBestand::Spalten(int(state.range(1)));
    ModellListe::FilterWerte filter;
    filter.zug = {1, zug};
    filter.filter = s("BR 1 7");
    filter.filterArt = 1;
    int zeilen = 0;
    for (auto _ : state) {
        ModellListe::Tabelle t
            = ModellListe::ErstelleListe(GlobaleDaten::DB(), titel, filter, 0, true);
        zeilen = t.ZeilenAnzahl();
    }
    QSet<QString> imZug;
    for (gb::RowSet rs = b.db->SQLSelect(s("select ModellID from Zugbildung")); !rs.AfterLastRow();
         rs.MoveNext())
        imZug.insert(rs.Text(s("ModellID")));
    const int soll = vonHand(ModellListe::ErstelleListe(GlobaleDaten::DB(), titel, {}, 0, true),
                             imZug, {s("BR"), s("1"), s("7")});
    if (!BenchMain::Gleich(state, zeilen, soll, s("rows that pass")))
        return;
    state.counters["rows"] = zeilen;
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// Re-sorting a built list of every column on another column: range(1) picks a text column
// (the series), a preset column (the company), a money column and a date column.
void BM_ReSort(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    bestand(anzahl);
    const QStringList titel = BenchBestand::AlleSpalten();
    static const char *const ziele[] = {"Baureihe", "Gesellschaft", "Kaufpreis", "Kaufdatum"};
    const int spalte = int(titel.indexOf(s(ziele[state.range(1)])));
    ModellListe::Tabelle t = ModellListe::ErstelleListe(GlobaleDaten::DB(), titel, {}, -1, true);
    bool auf = true;
    for (auto _ : state) {
        t.Sortiere(spalte, auf);
        auf = !auf;
    }
    if (!gleichSortiert(state, t, titel, spalte))
        return;
    state.SetLabel(ziele[state.range(1)]);
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// With a picture column: the row stop at 500 rows and 100 pictures decoded.
void BM_ListBuildPictures(benchmark::State &state)
{
    bestand(10000, 1000);
    QStringList titel = BenchBestand::StandardSpalten();
    titel << s("Bild 1");
    qint64 bytes = 0;
    for (auto _ : state) {
        ModellListe::Tabelle t = ModellListe::ErstelleListe(GlobaleDaten::DB(), titel, {}, 0, true);
        if (!BenchMain::Gleich(state, t.ZeilenAnzahl(), ModellListe::MaxBildZeilen, s("rows"))
            || !BenchMain::Gleich(state, t.BilderAnzahl(), ModellListe::MaxBilder, s("pictures")))
            return;
        bytes = t.Speicherbedarf();
    }
    state.counters["list_MB"] = double(bytes) / (1024.0 * 1024.0);
}

// The whole refresh as the window runs it: build, one reset of the view, the view laid out
// and painted once.
void BM_ListView(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    Bestand &b = bestand(anzahl);
    const QStringList titel = BenchBestand::Spalten(int(state.range(1)));
    BenchBestand::Ansicht a(*b.db, titel);
    qint64 rssZuwachs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Start from an empty view, as the first build does, and measure what stays.
        a.teile.liste->Leeren();
        const qint64 vorher = rss();
        state.ResumeTiming();
        a.liste->Aktualisiere({});
        QApplication::processEvents();
        state.PauseTiming();
        if (!BenchMain::Gleich(state, a.liste->GetListAnzahl(), anzahl, s("rows"))
            || !BenchMain::Gleich(state, a.teile.liste->ZeilenAnzahl(), anzahl, s("rows shown")))
            return;
        bytes = a.liste->Tabelle().Speicherbedarf();
        rssZuwachs = std::max<qint64>(rssZuwachs, rss() - vorher);
        state.ResumeTiming();
    }
    meldeGroessen(state, titel.size(), bytes, rssZuwachs, anzahl);
}

// Only the hand-over: a built table shown by the list box in one reset, laid out and painted.
void BM_ViewReset(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    Bestand &b = bestand(anzahl);
    const QStringList titel = BenchBestand::Spalten(int(state.range(1)));
    BenchBestand::Ansicht a(*b.db, titel);
    a.liste->Aktualisiere({});
    QApplication::processEvents();
    struct Quelle : ListBoxQuelle
    {
        explicit Quelle(const ModellListe::Tabelle &t)
            : t(t)
        {
        }
        int ZeilenAnzahl() const override { return t.ZeilenAnzahl(); }
        QString Text(int z, int sp) const override { return t.Text(z, sp); }
        bool Sortiere(int, bool, std::vector<int> &) override { return false; }
        const ModellListe::Tabelle &t;
    };
    for (auto _ : state) {
        a.teile.liste->SetzeQuelle(std::make_shared<Quelle>(a.liste->Tabelle()));
        QApplication::processEvents();
    }
    if (!BenchMain::Gleich(state, a.teile.liste->ZeilenAnzahl(), anzahl, s("rows shown"))
        || !BenchMain::Gleich(state, a.teile.liste->Zelle(anzahl - 1, 0),
                              a.liste->Tabelle().Text(anzahl - 1, 0), s("the last row shown")))
        return;
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// For comparison: every cell copied into the list box's own rows (texts and the hidden ID).
void BM_ViewCopyCells(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    Bestand &b = bestand(anzahl);
    const QStringList titel = BenchBestand::Spalten(int(state.range(1)));
    BenchBestand::Ansicht a(*b.db, titel);
    a.liste->Aktualisiere({});
    const ModellListe::Tabelle &t = a.liste->Tabelle();
    qint64 rssZuwachs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a.teile.liste->Leeren();
        const qint64 vorher = rss();
        state.ResumeTiming();
        std::vector<ListBoxZeile> zeilen;
        zeilen.reserve(std::size_t(t.ZeilenAnzahl()));
        for (int r = 0; r < t.ZeilenAnzahl(); ++r) {
            QStringList zellen;
            zellen.reserve(t.SpaltenAnzahl() + 1);
            for (int sp = 0; sp <= t.SpaltenAnzahl(); ++sp)
                zellen << t.Text(r, sp);
            zeilen.emplace_back(std::move(zellen));
        }
        a.teile.liste->Fuelle(std::move(zeilen));
        QApplication::processEvents();
        state.PauseTiming();
        rssZuwachs = std::max<qint64>(rssZuwachs, rss() - vorher);
        const int letzte = t.ZeilenAnzahl() - 1;
        if (!BenchMain::Gleich(state, a.teile.liste->ZeilenAnzahl(), anzahl, s("rows shown"))
            || !BenchMain::Gleich(state, a.teile.liste->Zelle(letzte, t.SpaltenAnzahl()),
                                  t.ID(letzte), s("the last row's ID")))
            return;
        state.ResumeTiming();
    }
    state.counters["rss_growth_MB"] = double(rssZuwachs) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// A heading click on a shown list of every column: the table sorts, the view follows its
// selection and repaints.
void BM_ViewReSort(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    Bestand &b = bestand(anzahl);
    const QStringList titel = BenchBestand::AlleSpalten();
    BenchBestand::Ansicht a(*b.db, titel);
    a.liste->Aktualisiere({});
    a.teile.liste->SetzeAuswahlIndex(anzahl / 2);
    QApplication::processEvents();
    static const char *const ziele[] = {"Baureihe", "Gesellschaft", "Kaufpreis", "Kaufdatum"};
    const int spalte = int(titel.indexOf(s(ziele[state.range(1)])));
    for (auto _ : state) {
        a.liste->Hauptliste_HeaderPressed(spalte);
        QApplication::processEvents();
    }
    // The table in the order of that column, and the view showing it.
    const ModellListe::Tabelle &t = a.liste->Tabelle();
    if (!gleichSortiert(state, t, titel, spalte)
        || !BenchMain::Gleich(state, a.teile.liste->Zelle(0, spalte), t.Text(0, spalte),
                              s("the first row shown")))
        return;
    state.SetLabel(ziele[state.range(1)]);
    state.SetItemsProcessed(state.iterations() * anzahl);
}

} // namespace

BENCHMARK(BM_BareQuery)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->ArgNames({"models", "every"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBuild)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->ArgNames({"models", "every"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBuildFiltered)
    ->ArgsProduct({{100000}, {0, 1}})
    ->ArgNames({"models", "every"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReSort)
    ->ArgsProduct({{100000}, {0, 1, 2, 3}})
    ->ArgNames({"models", "column"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBuildPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListView)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->ArgNames({"models", "every"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewReset)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->ArgNames({"models", "every"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewCopyCells)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->ArgNames({"models", "every"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewReSort)
    ->ArgsProduct({{100000}, {0, 1, 2, 3}})
    ->ArgNames({"models", "column"})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    const int status = BenchMain::Laufe(argc, argv);
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    for (auto &[schluessel, b] : alle()) {
        b.vor.reset();
        b.db->Close();
    }
    return status;
}
