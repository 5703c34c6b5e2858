// Building the main list (query, in-memory filters, cells, sort) for 10,000 and 100,000 models
// on SQLite, with the columns of a new database and with 61 columns of every kind, against the
// bare main-list query in the same run; re-sorting a built list; the memory a list holds; and
// the same through the window's list box (Hauptliste): the build handed to the view in one
// reset, re-sorting by a heading click, and, for comparison, copying every cell into rows of
// the list box's own.
//
//   build/bench/bench_mainlist [--benchmark_filter=...]

#include "support/ModellFabrik.h"

#include "core/db/DBInterface.h"
#include "core/db/DBSchema.h"
#include "core/mainlist/ModellListe.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ResourcenSpalten.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/mainwindow/Hauptliste.h"
#include "gui/ui/CopyListe.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// The columns a new database shows.
QStringList standardSpalten()
{
    return Resourcen::ResSpaltenInitial().split(QLatin1Char(';'));
}

// 61 columns, the most the list shows, with every kind but pictures: all dates, amounts,
// measures, years, whole numbers, the count, flags and categories, all plain texts and presets
// to fill up.
QStringList alleSpalten()
{
    QStringList out;
    for (const ModellListe::Feld &f : ModellListe::Felder()) {
        if (f.art != ModellListe::Art::Vorgabe && f.art != ModellListe::Art::Bild)
            out << s(f.titel);
    }
    for (const ModellListe::Feld &f : ModellListe::Felder()) {
        if (f.art == ModellListe::Art::Vorgabe && out.size() < ModellListe::MaxSpalten)
            out << s(f.titel);
    }
    return out;
}

QByteArray png()
{
    QImage bild(160, 90, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

struct Bestand
{
    std::unique_ptr<QTemporaryDir> dir;
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
};

// Every model column that the list shows gets a value: the factory's models, then one pass of
// updates computed from the row number.
void fuelleAlleSpalten(gb::Datenbank &db, ModellFabrik &fabrik, int bilder)
{
    gb::Transaktion tx(db);
    for (const char *spalte :
         {"Achsfolge", "Anschluss", "BeleuchtArt", "Bewertung", "Decoder", "Gesellschaft",
          "Gleissystem", "KupplungsArt", "Lackierung", "LadeGut", "Lieferant", "Massstab",
          "Mindestradius", "MotorTyp", "Pantograph", "Protokoll", "DigitalSchnittstelle",
          "Stromsystem", "Tender"}) {
        QStringList ids;
        for (int i = 0; i < 7; ++i)
            ids << fabrik.Vorgabe(s(spalte), s("%1 %2").arg(s(spalte)).arg(i));
        db.SQLExecute(s("update Modelle set %1 = case rowid % 7 when 0 then ? when 1 then ? "
                        "when 2 then ? when 3 then ? when 4 then ? when 5 then ? else ? end")
                          .arg(s(spalte)),
                      {ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6]});
    }
    for (int k = 0; k < 3; ++k) {
        fabrik.Kategorie(1, s("Top"), s("K%1").arg(k), s("Kategorie %1").arg(k));
        for (int j = 0; j < 7; ++j)
            fabrik.Kategorie(2, s("K%1").arg(k), s("K%1-%2").arg(k).arg(j),
                             s("Unterkategorie %1-%2").arg(k).arg(j));
    }
    db.SQLExecute(
        s("update Modelle set Aufschrift = 'DB ' || (rowid % 40), DigitalAdresse = rowid % 255,"
          " Antrieb = 'Stangen', Bauart = 'Bauart ' || (rowid % 30), BetriebsNr = '01 ' || rowid,"
          " Gattung = 'S 36.20', Getriebe = 'Zahnrad', LieferNr = 'L-' || rowid,"
          " Motor = 'Dreipol', SerienNummer = rowid, SammlungsNummer = 'S' || rowid,"
          " OrgText = 'Original ' || (rowid % 100), AktuellerWert = rowid * 37 % 100000,"
          " KatalogPreis = rowid * 13 % 90000, VerkaufsPreis = rowid % 3 * 5000,"
          " AngAchsen = rowid % 5, Haftreifen = rowid % 3, Schwungmasse = rowid % 2,"
          " Anzahl = 1 + rowid % 4, Anzug = (rowid % 90) / 3.0, Laenge = (rowid % 400) / 10.0,"
          " Gewicht = rowid % 120, ModellGewicht = (rowid % 900) / 7.0, Leistung = rowid % 3000,"
          " LueP = (rowid % 250) / 10.0, Geschwindigkeit1 = rowid % 160,"
          " Geschwindigkeit2 = (rowid % 99) / 1.5, Geschwindigkeit3 = 0,"
          " Baujahr = 1900 + rowid % 120, ErstBaujahr = 1900 + rowid % 100,"
          " LetztBaujahr = 1950 + rowid % 70,"
          " Abnahme = date('1950-01-01', '+' || (rowid % 20000) || ' days') || ' 00:00:00',"
          " Ausmusterung = date('1980-01-01', '+' || (rowid % 15000) || ' days') || ' 00:00:00',"
          " Verschrottung = date('1990-01-01', '+' || (rowid % 9000) || ' days') || ' 00:00:00',"
          " ZStellung = date('1985-01-01', '+' || (rowid % 9000) || ' days') || ' 00:00:00',"
          " VerkaufsDatum = case when rowid % 3 = 0 then"
          "   date('2010-01-01', '+' || (rowid % 4000) || ' days') || ' 12:00:00'"
          "   else '1715-01-01 00:00:00' end,"
          " Gesupert = rowid % 2, OriginalVerpackung = 1, Rauchgenerator = rowid % 5 = 0,"
          " Sondermodell = 0, Sound = rowid % 3 = 0,"
          " Kategorie3 = '', Kategorie4 = '', Kategorie5 = ''"));
    if (bilder > 0)
        db.SQLExecute(s("update Modelle set Bild1PNG = ?, Bild1Pfad = '/bilder/lok.png' "
                        "where rowid <= ?"),
                      {png(), bilder});
    if (!tx.Commit())
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
    db.SQLExecute(s("ANALYZE"));
}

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
        fuelleAlleSpalten(*b.db, fabrik, bilder);
    }
    GlobaleDaten::Datenbank = b.db;
    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
    GlobaleDaten::VorEin = nullptr;
    b.vor = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = b.vor.get();
    GlobaleDaten::LeerePuffer();
    return b;
}

QStringList spalten(int welche)
{
    return welche == 0 ? standardSpalten() : alleSpalten();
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
    f.titelNamen = spalten(int(state.range(1)));
    qint64 werte = 0;
    for (auto _ : state) {
        int zeilen = 0;
        gb::RowSet rs = DBInterface::DBSelModelle(f);
        const int n = rs.ColumnCount();
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            for (int i = 0; i < n; ++i)
                werte += rs.Value(i).isNull() ? 0 : 1;
            ++zeilen;
        }
        if (zeilen != anzahl)
            state.SkipWithError("wrong row count");
    }
    benchmark::DoNotOptimize(werte);
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// A whole build, sorted by the first column as the window's stored sort column would have it.
void BM_ListBuild(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    bestand(anzahl);
    const QStringList titel = spalten(int(state.range(1)));
    const ModellListe::FilterWerte filter;
    qint64 bytes = 0;
    qint64 rssZuwachs = 0;
    for (auto _ : state) {
        const qint64 vorher = rss();
        ModellListe::Tabelle t = ModellListe::ErstelleListe(titel, filter, 0, true);
        state.PauseTiming();
        if (t.ZeilenAnzahl() != anzahl)
            state.SkipWithError("wrong row count");
        bytes = t.Speicherbedarf();
        rssZuwachs = std::max<qint64>(rssZuwachs, rss() - vorher);
        state.ResumeTiming();
    }
    meldeGroessen(state, titel.size(), bytes, rssZuwachs, anzahl);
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
    const QStringList titel = spalten(int(state.range(1)));
    ModellListe::FilterWerte filter;
    filter.zug = {1, zug};
    filter.filter = s("BR 1 7");
    filter.filterArt = 1;
    int zeilen = 0;
    for (auto _ : state) {
        ModellListe::Tabelle t = ModellListe::ErstelleListe(titel, filter, 0, true);
        zeilen = t.ZeilenAnzahl();
    }
    state.counters["rows"] = zeilen;
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// Re-sorting a built list of every column on another column: range(1) picks a text column
// (the series), a preset column (the company), a money column and a date column.
void BM_ReSort(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    bestand(anzahl);
    const QStringList titel = alleSpalten();
    static const char *const ziele[] = {"Baureihe", "Gesellschaft", "Kaufpreis", "Kaufdatum"};
    const int spalte = int(titel.indexOf(s(ziele[state.range(1)])));
    ModellListe::Tabelle t = ModellListe::ErstelleListe(titel, {}, -1, true);
    bool auf = true;
    for (auto _ : state) {
        t.Sortiere(spalte, auf);
        auf = !auf;
    }
    state.SetLabel(ziele[state.range(1)]);
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// With a picture column: the row stop at 500 rows and 100 pictures decoded.
void BM_ListBuildPictures(benchmark::State &state)
{
    bestand(10000, 1000);
    QStringList titel = standardSpalten();
    titel << s("Bild 1");
    qint64 bytes = 0;
    for (auto _ : state) {
        ModellListe::Tabelle t = ModellListe::ErstelleListe(titel, {}, 0, true);
        if (t.ZeilenAnzahl() != ModellListe::MaxBildZeilen || t.BilderAnzahl() != 100)
            state.SkipWithError("no row stop");
        bytes = t.Speicherbedarf();
    }
    state.counters["list_MB"] = double(bytes) / (1024.0 * 1024.0);
}

// The main window's parts in a shown widget, with the list's columns set in the list-column
// table as the window's column set-up reads them.
struct Ansicht
{
    explicit Ansicht(gb::Datenbank &db, const QStringList &titel)
    {
        db.SQLExecute(s("DELETE FROM ListenAusgabe WHERE Bereich = 1"));
        ModellFabrik fabrik(db);
        for (int i = 0; i < titel.size(); ++i)
            fabrik.ListenSpalte(i + 1, titel.at(i), 1);
        fenster.resize(1200, 800);
        teile.liste = new CopyListe(&fenster);
        teile.liste->setGeometry(10, 10, 1180, 700);
        teile.anzahlAus = new QLabel(&fenster);
        teile.inArbeit = new QWidget(&fenster);
        teile.einfuegen = new QPushButton(&fenster);
        teile.aendern = new QPushButton(&fenster);
        teile.loeschen = new QPushButton(&fenster);
        teile.kopieren = new QPushButton(&fenster);
        liste = std::make_unique<Hauptliste>(teile);
        liste->ErstelleModellTitel();
        fenster.show();
        QApplication::processEvents();
    }
    ~Ansicht() { liste.reset(); }
    QWidget fenster;
    HauptlisteTeile teile;
    std::unique_ptr<Hauptliste> liste;
};

// The whole refresh as the window runs it: build, one reset of the view, the view laid out
// and painted once.
void BM_ListView(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    Bestand &b = bestand(anzahl);
    const QStringList titel = spalten(int(state.range(1)));
    Ansicht a(*b.db, titel);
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
        if (a.liste->GetListAnzahl() != anzahl || a.teile.liste->ZeilenAnzahl() != anzahl)
            state.SkipWithError("wrong row count");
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
    const QStringList titel = spalten(int(state.range(1)));
    Ansicht a(*b.db, titel);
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
    state.SetItemsProcessed(state.iterations() * anzahl);
}

// For comparison: every cell copied into the list box's own rows (texts and the hidden ID).
void BM_ViewCopyCells(benchmark::State &state)
{
    const int anzahl = int(state.range(0));
    Bestand &b = bestand(anzahl);
    const QStringList titel = spalten(int(state.range(1)));
    Ansicht a(*b.db, titel);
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
    const QStringList titel = alleSpalten();
    Ansicht a(*b.db, titel);
    a.liste->Aktualisiere({});
    a.teile.liste->SetzeAuswahlIndex(anzahl / 2);
    QApplication::processEvents();
    static const char *const ziele[] = {"Baureihe", "Gesellschaft", "Kaufpreis", "Kaufdatum"};
    const int spalte = int(titel.indexOf(s(ziele[state.range(1)])));
    for (auto _ : state) {
        a.liste->Hauptliste_HeaderPressed(spalte);
        QApplication::processEvents();
    }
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
    // The list box needs a GUI; without a display it draws offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::Datenbank.reset();
    for (auto &[schluessel, b] : alle()) {
        b.vor.reset();
        b.db->Close();
    }
    return 0;
}
