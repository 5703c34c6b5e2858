#include "ModellListeTestBasis.h"

#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "framework/Debug.h"

#include <QFile>
#include <QTemporaryDir>

using namespace ModellListe;

namespace {

QStringList sortiert(QStringList l)
{
    l.sort();
    return l;
}

} // namespace

using ModellListeBauTest = ModellListeTest;

// The panel's values reach the query: the series by containment, popups by their row tags,
// dates in the user's format, the extended panel only while it is shown.
TEST_P(ModellListeBauTest, TheQueryTakesThePanelsFilter)
{
    const QString laden = F().Vorgabe(s("Haendler"), s("Laden"));
    const QString drei = F().Vorgabe(s("Gesellschaft"), s("DB"));
    const QString a = F().Modell({{s("Baureihe"), s("BR 01")},
                                  {s("Haendler"), laden},
                                  {s("Gesellschaft"), drei},
                                  {s("KaufDatum"), F().Datum(2020, 5, 1, 12, 0)},
                                  {s("ErstProduktJahr"), 1990},
                                  {s("Kategorie1"), s("1")}});
    const QString b = F().Modell({{s("Baureihe"), s("BR 03")},
                                  {s("KaufDatum"), F().Datum(2021, 5, 1)},
                                  {s("ErstProduktJahr"), 1980}});
    const QString c = F().Modell({{s("Baureihe"), s("E 10")}, {s("Kategorie1"), s("1")}});
    const QStringList titel = liste("Baureihe;Händler");

    struct Fall
    {
        const char *name;
        std::function<void(FilterWerte &)> setzen;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"nothing", [](FilterWerte &) {}, {a, b, c}},
        {"series", [](FilterWerte &f) { f.baureihe = s("BR 0"); }, {a, b}},
        {"dealer", [&](FilterWerte &f) { f.haendler = wahl(laden); }, {a}},
        {"dealer's empty entry",
         [&](FilterWerte &f) { f.haendler = wahl(QString(), 0); },
         {a, b, c}},
        {"category", [](FilterWerte &f) { f.kategorie[0] = wahl(s("1")); }, {a, c}},
        {"company", [&](FilterWerte &f) { f.gesellschaft = wahl(drei); }, {a}},
        {"company, panel hidden",
         [&](FilterWerte &f) {
             f.gesellschaft = wahl(drei);
             f.erweitert = false;
         },
         {a, b, c}},
        {"purchase from", [](FilterWerte &f) { f.kaufDatumVon = s("01.01.2021"); }, {b}},
        {"purchase to", [](FilterWerte &f) { f.kaufDatumBis = s("01.05.2020"); }, {a}},
        {"first year", [](FilterWerte &f) { f.erstProduktJahr = s("1985"); }, {a}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        FilterWerte w;
        f.setzen(w);
        EXPECT_EQ(sortiert(ids(bau(titel, w))), sortiert(f.erwartet));
    }
}

// Values no field can hold leave their condition out; the list still builds.
TEST_P(ModellListeBauTest, ImpossibleFilterValuesStillBuildAList)
{
    const QString a
        = F().Modell({{s("Baureihe"), s("BR 01")}, {s("KaufDatum"), F().Datum(2020, 5, 1)}});
    const QString b = F().Modell({{s("Baureihe"), s("BR 03")}});
    const QStringList titel = liste("Baureihe;Kaufdatum");
    struct Fall
    {
        const char *name;
        std::function<void(FilterWerte &)> setzen;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"no date", [](FilterWerte &f) { f.kaufDatumVon = s("31.02.2020"); }, {a, b}},
        {"garbage dates",
         [](FilterWerte &f) {
             f.kaufDatumBis = s("gestern");
             f.verkaufsDatumVon = s("99.99.9999");
         },
         {a, b}},
        {"years out of range",
         [](FilterWerte &f) {
             f.erstProduktJahr = s("99999999999999999999999");
             f.letztProduktJahr = s("19a0");
         },
         {a, b}},
        {"from after to",
         [](FilterWerte &f) {
             f.kaufDatumVon = s("01.06.2020");
             f.kaufDatumBis = s("01.01.2020");
         },
         {}},
        {"a preset that is gone", [](FilterWerte &f) { f.hersteller = wahl(s("weg"), 7); }, {}},
        {"a train that is gone", [](FilterWerte &f) { f.zug = wahl(s("weg"), 3); }, {}},
        {"no filter mode",
         [](FilterWerte &f) {
             f.filter = s("BR");
             f.filterArt = -1;
         },
         {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        FilterWerte w;
        f.setzen(w);
        const Tabelle t = bau(titel, w, 1, true);
        EXPECT_EQ(sortiert(ids(t)), sortiert(f.erwartet));
        EXPECT_EQ(t.SpaltenAnzahl(), 2);
    }
}

// Memberships are read once for the chosen train; the train counts like the other controls
// of the extended panel only while the panel is shown.
TEST_P(ModellListeBauTest, TrainFilterListsTheTrainsMembers)
{
    const QString rheingold = F().Vorgabe(s("Zugbildung"), s("Rheingold"));
    const QString andere = F().Vorgabe(s("Zugbildung"), s("Andere"));
    const QString a = F().Modell({{s("Baureihe"), s("BR 18")}});
    const QString b = F().Modell({{s("Baureihe"), s("Wagen")}});
    const QString c = F().Modell({{s("Baureihe"), s("BR 01")}});
    F().Zug(a, {{s("Zug"), rheingold}});
    F().Zug(b, {{s("Zug"), rheingold}});
    F().Zug(b, {{s("Zug"), andere}});
    F().Zug(c, {{s("Zug"), andere}});

    FilterWerte w;
    w.zug = wahl(rheingold);
    EXPECT_EQ(sortiert(ids(bau({s("Baureihe")}, w))), sortiert({a, b}));
    w.filter = s("BR");
    EXPECT_EQ(ids(bau({s("Baureihe")}, w)), QStringList {a});
    w.filter.clear();
    w.zug = wahl(QString(), 0);
    EXPECT_EQ(ids(bau({s("Baureihe")}, w)).size(), 3);
    w.zug = wahl(rheingold);
    w.erweitert = false;
    EXPECT_EQ(ids(bau({s("Baureihe")}, w)).size(), 3);
}

TEST_P(ModellListeBauTest, CountLabel)
{
    const QString laden = F().Vorgabe(s("Haendler"), s("Laden"));
    F().Modell({{s("Baureihe"), s("BR 01")}});
    const QStringList titel = {s("Baureihe")};

    Anzeige a = AnzahlAusgabe(db(), bau(titel), {});
    EXPECT_EQ(a.text, s("1  Record"));
    EXPECT_EQ(a.farbe, GlobaleDaten::Schwarz);

    struct Fall
    {
        const char *name;
        std::function<void(FilterWerte &)> setzen;
        bool warnung;
    };
    const Fall leer[] = {
        {"dealer", [&](FilterWerte &f) { f.haendler = wahl(laden); }, true},
        {"series", [](FilterWerte &f) { f.baureihe = s("V 200"); }, true},
        {"category 5", [](FilterWerte &f) { f.kategorie[4] = wahl(s("x")); }, true},
        {"epoch", [](FilterWerte &f) { f.epoche = wahl(s("x")); }, true},
        {"scale only", [](FilterWerte &f) { f.massstab = wahl(s("x")); }, false},
        {"free text only", [](FilterWerte &f) { f.filter = s("nirgends"); }, false},
        {"years only", [](FilterWerte &f) { f.erstProduktJahr = s("3000"); }, false},
        // A control of the hidden panel did not count in the build, nor does it here.
        {"company with the panel hidden",
         [](FilterWerte &f) {
             f.gesellschaft = wahl(s("x"));
             f.zug = wahl(s("y"));
             f.erweitert = false;
             f.filter = s("nirgends");
         },
         false},
    };
    for (const Fall &f : leer) {
        SCOPED_TRACE(f.name);
        FilterWerte w;
        f.setzen(w);
        const Tabelle t = bau(titel, w);
        ASSERT_EQ(t.ZeilenAnzahl(), 0);
        a = AnzahlAusgabe(db(), t, w);
        EXPECT_EQ(a.text, f.warnung ? s("No train corresponds to your selection") : QString());
        EXPECT_EQ(a.farbe, f.warnung ? GlobaleDaten::Rot : GlobaleDaten::Schwarz);
    }

    {
        gb::Transaktion tx(db());
        for (int i = 1; i < 1234; ++i)
            F().Modell({{s("Baureihe"), s("BR %1").arg(i)}});
        ASSERT_TRUE(tx.Commit());
    }
    a = AnzahlAusgabe(db(), bau(titel), {});
    EXPECT_EQ(a.text, s("1234 Records"));
    EXPECT_EQ(a.farbe, GlobaleDaten::Schwarz);
}

// While a picture column is shown a build stops at 500 rows; the count of the query is that
// before the train and free-text filters.
TEST_P(ModellListeBauTest, RowStopWhileAPictureColumnIsShown)
{
    {
        gb::Transaktion tx(db());
        for (int i = 0; i < 650; ++i)
            F().Modell({{s("Baureihe"), i < 600 ? s("BR %1").arg(i) : s("E %1").arg(i)}});
        ASSERT_TRUE(tx.Commit());
    }
    FilterWerte w;
    w.filter = s("BR");

    Tabelle t = bau(liste("Baureihe;Bild 1"), w, 0, true);
    EXPECT_EQ(t.ZeilenAnzahl(), 500);
    EXPECT_TRUE(t.ZeilenStopp());
    EXPECT_EQ(t.AbfrageAnzahl(), 650);
    EXPECT_EQ(t.SortSpalte(), 0);
    Anzeige a = AnzahlAusgabe(db(), t, w);
    EXPECT_EQ(a.farbe, GlobaleDaten::Rot);
    EXPECT_EQ(a.text,
              pg() ? s("Not all trains are shown") : s("Only 500 of 650 modells are shown"));

    t = bau(liste("Baureihe"), w);
    EXPECT_EQ(t.ZeilenAnzahl(), 600);
    EXPECT_FALSE(t.ZeilenStopp());
    EXPECT_EQ(AnzahlAusgabe(db(), t, w).text, s("600 Records"));

    db().SQLExecute(s("delete from Modelle where Baureihe like ?"), {s("BR 5__")});
    t = bau(liste("Baureihe;Bild 1"), w);
    EXPECT_EQ(t.ZeilenAnzahl(), 500);
    EXPECT_FALSE(t.ZeilenStopp());
    EXPECT_EQ(AnzahlAusgabe(db(), t, w).text, s("500 Records"));
}

// The row stop is told as the list's own database has it, whatever is open: a local file says
// how many rows the list holds, a server that not all are shown.
TEST_P(ModellListeBauTest, TheRowStopIsToldAsTheListsDatabaseHasIt)
{
    {
        gb::Transaktion tx(db());
        for (int i = 0; i < MaxBildZeilen + 1; ++i)
            F().Modell({{s("Baureihe"), s("BR %1").arg(i)}});
        ASSERT_TRUE(tx.Commit());
    }
    const Tabelle t = bau(liste("Baureihe;Bild 1"));
    ASSERT_TRUE(t.ZeilenStopp());
    // None open, and the connection file names the other kind.
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    GlobaleDaten::DatenbankTyp = pg() ? gb::DBTyp::SQLite : gb::DBTyp::PostgreSQL;
    EXPECT_EQ(AnzahlAusgabe(db(), t, {}).text,
              pg() ? s("Not all trains are shown") : s("Only 500 of 501 modells are shown"));
}

TEST_P(ModellListeBauTest, DanglingReferencesAndUnknownColumnsShowWhatTheyCan)
{
    const QString weg = F().Vorgabe(s("Epoche"), s("III"));
    const QString id = F().Modell({{s("Baureihe"), s("BR 50")},
                                   {s("Epoche"), weg},
                                   {s("Kategorie3"), s("gibt es nicht")},
                                   {s("KaufPreis"), 4200}});
    db().SQLExecute(s("delete from Vorgabewerte"));
    const Tabelle t = bau(liste("Notiz;Epoche;Kategorie 3;Baureihe;Kaufpreis;Unbekannt"));
    ASSERT_EQ(t.ZeilenAnzahl(), 1);
    EXPECT_EQ(t.ID(0), id);
    EXPECT_EQ(t.Text(0, 0), QString());
    EXPECT_EQ(t.Text(0, 1), QString());
    EXPECT_EQ(t.Text(0, 2), QString());
    EXPECT_EQ(t.Text(0, 3), s("BR 50"));
    EXPECT_EQ(t.Text(0, 4), s("42,00"));
    EXPECT_EQ(t.Text(0, 5), QString());
    EXPECT_EQ(t.FeldVon(5), nullptr);
}

// The texts of presets and categories are read before the rows: what the program's caches hold
// wins, a key they lack is taken from the database (the first category of a number by ID) and
// cached as a lookup caches it, and a key without a row shows nothing.
TEST_P(ModellListeBauTest, PresetAndCategoryTextsAsTheLookupsGiveThem)
{
    const QString laden = F().Vorgabe(s("Haendler"), s("Laden"));
    const QString markt = F().Vorgabe(s("Haendler"), s("Markt"));
    F().Kategorie(1, s(""), s("7"), s("Dampf"));
    F().Kategorie(1, s(""), s("7"), s("Zweite"));
    F().Kategorie(1, s(""), s("8"), s("Elektro"));
    const QString a = F().Modell({{s("Baureihe"), s("A")}, {s("Haendler"), laden},
                                  {s("Kategorie1"), s("7")}});
    const QString b = F().Modell({{s("Baureihe"), s("B")}, {s("Haendler"), markt},
                                  {s("Kategorie1"), s("8")}});
    const QString c = F().Modell({{s("Baureihe"), s("C")}, {s("Haendler"), s("weg")},
                                  {s("Kategorie1"), s("")}});
    const QString sieben = Hilfsroutinen::Nummer2Kategorie(db(), s("7"));
    GlobaleDaten::LeerePuffer();
    GlobaleDaten::VorgabePuffer.insert(markt, s("Markt, wie zwischengespeichert"));

    const Tabelle t = bau(liste("Baureihe;Händler;Kategorie 1"), {}, 0);
    ASSERT_EQ(ids(t), (QStringList {a, b, c}));
    EXPECT_EQ(spalte(t, 1), (QStringList {s("Laden"), s("Markt, wie zwischengespeichert"), s("")}));
    EXPECT_EQ(spalte(t, 2), (QStringList {sieben, s("Elektro"), s("")}));
    EXPECT_EQ(GlobaleDaten::VorgabePuffer.value(laden), s("Laden"));
    EXPECT_TRUE(GlobaleDaten::VorgabePuffer.contains(s("weg")));
    EXPECT_EQ(GlobaleDaten::KategorienPuffer.value(s("7")), sieben);
}

// A file changed by other means may hold text where a number or a date belongs (SQLite keeps
// what it is given): such cells show nothing, and the rest of the row stands.
// PostgreSQL refuses such values: SQLite only.
using ModellListeSqliteTest = ModellListeTest;
INSTANTIATE_KIND(ModellListeSqliteTest, gb::DBTyp::SQLite);

TEST_P(ModellListeSqliteTest, ValuesOfTheWrongKindShowNothing)
{
    const QString id = F().Modell({{s("Baureihe"), s("BR 50")}});
    db().SQLExecute(s("update Modelle set Laenge = 'lang', KaufDatum = 'gestern', "
                      "Verkaufsdatum = '2020-13-45 00:00:00', Baujahr = 'alt', KaufPreis = "
                      "1e300, Gesupert = 'vielleicht' where ID = ?"),
                    {id});
    const QStringList titel
        = liste("Länge;Kaufdatum;Verkaufsdatum;Baujahr;Kaufpreis;Gesupert;Baureihe");
    for (int sp = 0; sp < titel.size(); ++sp) {
        const Tabelle t = bau(titel, {}, sp, true);
        ASSERT_EQ(t.ZeilenAnzahl(), 1);
        EXPECT_EQ(spalte(t, sp).first(),
                  sp == 3       ? s("0000")
                      : sp == 6 ? s("BR 50")
                                : QString())
            << titel.at(sp).toStdString();
    }
}

using ModellListeServerTest = ModellListeTest;
INSTANTIATE_KIND(ModellListeServerTest, gb::DBTyp::PostgreSQL);

// Another desktop renames two models in one transaction while the list is read, the one at the
// start of the first of the key ranges that the server's list is read in and the one at the
// end of the last. Its commit falls between the first range and the later ones, whose jobs are
// held until then. The list shows both models as they were when it began, never one renamed
// alone; the next list shows both renamed.
TEST_P(ModellListeServerTest, AnotherDesktopsTransactionShowsWholeOrNotAtAll)
{
    const QString vorlage = F().Modell({{s("Baureihe"), s("Lauf 0")}});
    // One record made per copy: "(f(m)).*" would call the function once per column.
    db().SQLExecute(s("INSERT INTO Modelle SELECT k.* FROM Modelle m, generate_series(1, 100000) n,"
                      " jsonb_populate_record(m, jsonb_build_object('id', 'M' || lpad(n::text, 6,"
                      " '0'))) k"));
    db().SQLExecute(s("DELETE FROM Modelle WHERE ID = ?"), {vorlage});
    db().SQLExecute(s("ANALYZE Modelle"));
    const QString erstes = s("M000001");
    const QString letztes = s("M100000");
    const gb::DatenbankPtr zweite = frisch->ZweiteVerbindung();
    const QStringList titel = liste("Baureihe");
    for (int lauf = 1; lauf <= 3; ++lauf) {
        SCOPED_TRACE(lauf);
        const QString vorher = s("Lauf %1").arg(lauf - 1);
        const QString nachher = s("Lauf %1").arg(lauf);
        TestUmgebung::HalteWerkstatt halte(s("ranges"));
        const quint64 gelesen = gb::Datenbank::InTeilenGelesen();
        const Tabelle t = ErstelleListe(db(), titel, {}, -1, true, [&] {
            gb::Transaktion tx(*zweite);
            zweite->SQLExecute(s("UPDATE Modelle SET Baureihe = ? WHERE ID = ?"),
                               {nachher, erstes});
            zweite->SQLExecute(s("UPDATE Modelle SET Baureihe = ? WHERE ID = ?"),
                               {nachher, letztes});
            EXPECT_TRUE(tx.Commit());
            halte.Oeffne();
        });
        EXPECT_GT(gb::Datenbank::InTeilenGelesen(), gelesen);
        ASSERT_EQ(t.ZeilenAnzahl(), 100000);
        EXPECT_EQ(t.Text(zeile(t, erstes), 0), vorher);
        EXPECT_EQ(t.Text(zeile(t, letztes), 0), vorher);
    }
}

TEST_P(ModellListeBauTest, TraceLinesAndDisplaySettings)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(s("log.txt"));
    Debug::SetzeAusgabe(true, log);
    vor->SetSchriftArtBildschirm(s("DejaVu Sans"));
    vor->SetSchriftGroesseBildschirm(13);
    vor->SetListHintergrund(false);
    F().Modell();
    const Tabelle t = bau({s("Baureihe")});
    Debug::SetzeAusgabe(false, QString());
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(f.readAll());
    const qsizetype anfang = inhalt.indexOf(s(" - Modelle\n"));
    EXPECT_GE(anfang, 0);
    EXPECT_GT(inhalt.indexOf(s(" - Modelle Ende")), anfang);
    EXPECT_EQ(t.Stil().schriftArt, s("DejaVu Sans"));
    EXPECT_EQ(t.Stil().schriftGroesse, 13);
    EXPECT_FALSE(t.Stil().hintergrund);
}

INSTANTIATE_BOTH_KINDS(ModellListeBauTest);

// The caller's previous list may go once the query is taken, before any row is read; a query
// the database refuses never gets there.
TEST_P(ModellListeBauTest, TheCallerHearsOfTheQueryBeforeTheRowsAreRead)
{
    F().Modell({{s("Baureihe"), s("BR 01")}});
    F().Modell({{s("Baureihe"), s("BR 03")}});
    const QStringList titel = liste("Baureihe");
    int gerufen = 0;
    const Tabelle t = ErstelleListe(db(), titel, {}, 0, true, [&] { ++gerufen; });
    EXPECT_EQ(gerufen, 1);
    EXPECT_EQ(t.ZeilenAnzahl(), 2);

    gerufen = 0;
    db().SQLExecute(s("ALTER TABLE Modelle RENAME TO Weg"));
    EXPECT_THROW(ErstelleListe(db(), titel, {}, 0, true, [&] { ++gerufen; }), gb::DBFehler);
    EXPECT_EQ(gerufen, 0);
}
