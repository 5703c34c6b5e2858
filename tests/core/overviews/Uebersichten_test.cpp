/*
 * Writes history entries and spare parts for a few models through fabrik and checks the grouped
 * totals, the uses of a group and the history table read back from them. SetUp lays down the
 * makers, actions, part kinds, categories and two models that the tests build on. The history is
 * read through Leser, whose Weiter adds rows to the table that Ergebnis has already handed out, so
 * reading in steps can be compared with reading at once. Two derived fixtures hold the cases that
 * need a local file or a server.
 */
#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/overviews/ErsatzteilUebersicht.h"
#include "core/overviews/HistorieUebersicht.h"
#include "core/overviews/Uebersicht.h"
#include "core/util/StringUtils.h"
#include "support/HistorieZeilen.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using DBInterface::PopupWahl;

// A filter choice that restricts the rows to one number. The empty entry tested further down has 0
// and an empty text in its place and lets every row through.
PopupWahl gewaehlt(const QString &tag)
{
    return PopupWahl {1, tag};
}

// The rows in a fixed order, for results whose order the database chooses.
Uebersicht::Zeilen sortiert(Uebersicht::Zeilen z)
{
    // The cells are joined with a separator so that a text moving from one cell into the next
    // changes the key; z is a copy, so the caller's rows keep their order.
    std::sort(z.begin(), z.end(),
              [](const QStringList &a, const QStringList &b) { return a.join('|') < b.join('|'); });
    return z;
}

class UebersichtenTest : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::VorEin->SetDatumFormat(0);
        // Two makers, two actions, two part kinds and a small category tree.
        maerklin = fabrik->Vorgabe(s("Hersteller"), s("Maerklin"));
        roco = fabrik->Vorgabe(s("Hersteller"), s("Roco"));
        wartung = fabrik->Vorgabe(s("Aktion"), s("Wartung"));
        umbau = fabrik->Vorgabe(s("Aktion"), s("Umbau"));
        motor = fabrik->Vorgabe(s("Ersatzteil"), s("Motor"));
        kupplung = fabrik->Vorgabe(s("Ersatzteil"), s("Kupplung"));
        fabrik->Kategorie(1, s("Top"), s("K1"), s("Lok"));
        fabrik->Kategorie(1, s("Top"), s("K2"), s("Wagen"));
        fabrik->Kategorie(2, s("K1"), s("K11"), s("Dampf"));
        // The two models differ in maker and level-1 category, so either filter tells them apart;
        // only the engine has a level 2 and a class.
        lok = fabrik->Modell({{s("Hersteller"), maerklin},
                              {s("Kategorie1"), s("K1")},
                              {s("Kategorie2"), s("K11")},
                              {s("Baureihe"), s("BR 01")},
                              {s("BetriebsNr"), s("01 118")}});
        wagen = fabrik->Modell({{s("Hersteller"), roco}, {s("Kategorie1"), s("K2")}});
    }

    QString maerklin, roco, wartung, umbau, motor, kupplung, lok, wagen;
};

TEST(UebersichtRechnung, SumsAndProductsStopAtTheEndsOfTheRange)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    const struct
    {
        qint64 a, b, summe, produkt;
    } faelle[] = {
        {3, 1000, 1003, 3000}, {-3, 1000, 997, -3000},         {max, 1, max, max},
        {min, -1, min, max},   {max / 2, 3, max / 2 + 3, max}, {-(max / 2), 3, -(max / 2) + 3, min},
    };
    // max / 2 + 3 still fits while three times max / 2 does not, so the same pair gives an exact
    // sum and a product held at max. For min and -1 the true product is max + 1, which is held at
    // max as well.
    for (const auto &f : faelle) {
        EXPECT_EQ(Uebersicht::Summe(f.a, f.b), f.summe) << f.a << " + " << f.b;
        EXPECT_EQ(Uebersicht::Produkt(f.a, f.b), f.produkt) << f.a << " * " << f.b;
    }
}

TEST(UebersichtRechnung, TheHintChangesOnlyOnATransition)
{
    EXPECT_TRUE(Uebersicht::Hinweis(true, false).veraltet);
    EXPECT_FALSE(Uebersicht::Hinweis(true, true).veraltet);
    EXPECT_FALSE(Uebersicht::Hinweis(true, true).aktuell);
    EXPECT_TRUE(Uebersicht::Hinweis(false, true).aktuell);
    EXPECT_FALSE(Uebersicht::Hinweis(false, false).aktuell);
}

TEST_P(UebersichtenTest, SparePartsGroupByKindMakerAndNumberWithTheirTotals)
{
    SKIP_WITHOUT_SERVER(GetParam());
    const QString h1 = fabrik->Historie(
        lok, {{s("Aktion"), wartung}, {s("Datum"), ModellFabrik::KeinDatum()}});
    const QString h2 = fabrik->Historie(wagen, {{s("Aktion"), umbau}});
    // Same kind, maker and number as the next part but under the other model's entry, so both fall
    // into one group: 2 + 1 = 3 pieces. Prices are added as they stand, 1500 + 500 = 2000, and not
    // multiplied by the quantity.
    fabrik->Ersatzteil(h1,
                       {{s("Art"), motor},
                        {s("Hersteller"), maerklin},
                        {s("ArtikelNummer"), s("E1")},
                        {s("Anzahl"), 2},
                        {s("Preis"), 1500}});
    fabrik->Ersatzteil(h2,
                       {{s("Art"), motor},
                        {s("Hersteller"), maerklin},
                        {s("ArtikelNummer"), s("E1")},
                        {s("Anzahl"), 1},
                        {s("Preis"), 500}});
    fabrik->Ersatzteil(
        h2,
        {{s("Art"), kupplung}, {s("ArtikelNummer"), s("K7")}, {s("Anzahl"), 4}, {s("Preis"), 0}});
    // A part whose model is gone counts nowhere.
    const QString weg = fabrik->Historie(s("9999999999"));
    // Would raise the motor group from 3 pieces to 53 if parts of a missing model were counted.
    fabrik->Ersatzteil(weg,
                       {{s("Art"), motor},
                        {s("Hersteller"), maerklin},
                        {s("ArtikelNummer"), s("E1")},
                        {s("Anzahl"), 50}});

    const Uebersicht::Zeilen alle = sortiert(ErsatzteilUebersicht::Gruppen(db(), {}));
    ASSERT_EQ(alle.size(), 2u);
    // Picked by name, so the checks do not depend on which group sorts first. Both are references
    // into alle, which has to live as long as they are used.
    const QStringList &kupplungen = alle[0][0] == s("Kupplung") ? alle[0] : alle[1];
    const QStringList &motoren = alle[0][0] == s("Motor") ? alle[0] : alle[1];
    EXPECT_EQ(motoren.size(), 19);
    EXPECT_EQ(motoren.mid(0, 6),
              (QStringList {s("Motor"), s("Maerklin"), s("E1"), QString(), s("3"),
                            StringUtils::Betrag2Text(2000, false, true)}));
    EXPECT_EQ(motoren[ErsatzteilUebersicht::SpalteModellID], QString());
    // The last three cells carry kind and maker as numbers and the part number; the row is handed
    // to Verwendungen below as the description of its group.
    EXPECT_EQ(motoren.mid(16), (QStringList {motor, maerklin, s("E1")}));
    // A total of 0 leaves the price cell empty.
    EXPECT_EQ(kupplungen[4], s("4"));
    EXPECT_EQ(kupplungen[5], QString());

    ErsatzteilUebersicht::Filter nurWagen;
    nurWagen.kategorie[0] = s("K2");
    const Uebersicht::Zeilen wagenTeile = sortiert(ErsatzteilUebersicht::Gruppen(db(), nurWagen));
    ASSERT_EQ(wagenTeile.size(), 2u);
    ErsatzteilUebersicht::Filter nurMotor;
    nurMotor.art = motor;
    nurMotor.hersteller = maerklin;
    ASSERT_EQ(ErsatzteilUebersicht::Gruppen(db(), nurMotor).size(), 1u);

    // The uses of the motor group: one row per part with its entry and model.
    const Uebersicht::Zeilen uses = sortiert(ErsatzteilUebersicht::Verwendungen(db(), motoren, {}));
    ASSERT_EQ(uses.size(), 2u);
    QStringList modelle {uses[0][ErsatzteilUebersicht::SpalteModellID],
                         uses[1][ErsatzteilUebersicht::SpalteModellID]};
    // Which model got the smaller number is up to the database, so both lists are sorted before
    // they are compared.
    modelle.sort();
    QStringList erwartet {lok, wagen};
    erwartet.sort();
    EXPECT_EQ(modelle, erwartet);
    for (const QStringList &u : uses) {
        EXPECT_EQ(u.mid(0, 4), (QStringList {QString(), QString(), QString(), QString()}));
        EXPECT_EQ(u.mid(16), (QStringList {QString(), QString(), QString()}));
        if (u[ErsatzteilUebersicht::SpalteModellID] == lok) {
            EXPECT_EQ(u[6], s("Wartung"));
            EXPECT_EQ(u[10], s("BR 01"));
            EXPECT_EQ(u[12], s("Maerklin"));
            EXPECT_EQ(u[ErsatzteilUebersicht::SpalteDatum], QString()) << "no date";
        }
    }
    // The categories given at the expansion restrict the uses.
    std::array<QString, 5> nurLok;
    nurLok[0] = s("K1");
    EXPECT_EQ(ErsatzteilUebersicht::Verwendungen(db(), motoren, nurLok).size(), 1u);
}

TEST_P(UebersichtenTest, APartGroupWithoutAMakerListsTheUsesOfEmptyAndMissingMakers)
{
    SKIP_WITHOUT_SERVER(GetParam());
    const QString h = fabrik->Historie(lok);
    fabrik->Ersatzteil(h, {{s("Art"), motor}, {s("Hersteller"), s("")}, {s("Anzahl"), 1}});
    fabrik->Ersatzteil(h, {{s("Art"), motor}, {s("Hersteller"), QVariant()}, {s("Anzahl"), 1}});
    const Uebersicht::Zeilen gruppen = ErsatzteilUebersicht::Gruppen(db(), {});
    // SQL grouping keeps an empty text and NULL apart unless the query makes them equal, so the
    // number of groups is left open. Each group row, however it came about, must lead to both
    // parts.
    ASSERT_FALSE(gruppen.empty());
    for (const QStringList &g : gruppen)
        EXPECT_EQ(ErsatzteilUebersicht::Verwendungen(db(), g, {}).size(), 2u);
}

// Read in steps of any size the history is the list read at once, each step's rows those of
// its place; a gone model's entry in the middle costs no row.
TEST_P(UebersichtenTest, TheHistoryReadInStepsIsTheListReadAtOnce)
{
    SKIP_WITHOUT_SERVER(GetParam());
    for (int i = 0; i < 12; ++i) {
        fabrik->Historie(i % 3 ? lok : wagen,
                         {{s("Aktion"), i % 2 ? wartung : umbau}, {s("Titel"), s("T%1").arg(i)}});
        if (i == 5)
            fabrik->Historie(s("9999999999"), {{s("Aktion"), wartung}});
    }
    const Uebersicht::Zeilen ganz = HistorieZeilen(db(), {});
    ASSERT_EQ(ganz.size(), 12u);
    // 5 does not divide 12 and leaves a short last step, with 5, 10 and 12 rows; 100 asks for more
    // than there is.
    for (int schritt : {1, 5, 12, 100}) {
        SCOPED_TRACE(schritt);
        HistorieUebersicht::Leser l(db(), {});
        // Fetched before the first step: the reader fills this same table, so its row count grows
        // as Weiter is called.
        const auto t = l.Ergebnis();
        EXPECT_EQ(t->ZeilenAnzahl(), 0);
        int schritte = 0;
        while (l.Weiter(schritt)) {
            ++schritte;
            // schritte counts the steps that returned true. Whether the step that reaches the end
            // returns true or false is left open; the checks after the loop cover both.
            ASSERT_EQ(t->ZeilenAnzahl(), std::min(12, schritte * schritt));
        }
        EXPECT_TRUE(l.Fertig());
        EXPECT_FALSE(l.Weiter(schritt));
        ASSERT_EQ(t->ZeilenAnzahl(), 12);
        for (int r = 0; r < 12; ++r)
            EXPECT_EQ(HistorieZeile(*t, r), ganz[size_t(r)]) << r;
    }
}

// The first steps find the models of their own rows; a later step takes the rest. Whatever the
// steps, each filter's rows are those of the read at once: a model whose first entry comes
// late, a gone model and a model the filter drops in the first rows.
TEST_P(UebersichtenTest, TheHistorysFirstRowsFindTheirModelsAsTheWholeReadDoes)
{
    SKIP_WITHOUT_SERVER(GetParam());
    // Shares the engine's maker and the car's level-1 category, so the maker and category filters
    // each combine it with one of the other two models.
    const QString spaet = fabrik->Modell({{s("Hersteller"), maerklin},
                                          {s("Kategorie1"), s("K2")},
                                          {s("Baureihe"), s("BR 50")},
                                          {s("SerienNummer"), s("S-7")},
                                          {s("Textfeld"), s("spaet")}});
    for (int i = 0; i < 14; ++i) {
        // Entries 0 to 7 alternate between car and engine; from 8 on the late model has 8, 10, 11
        // and 13 and the engine 9 and 12. That makes 6 for the engine, 4 for the car and 4 for the
        // late model.
        const QString &modell = i < 8 ? (i % 2 ? lok : wagen) : (i % 3 ? spaet : lok);
        fabrik->Historie(modell,
                         {{s("Aktion"), i % 4 ? wartung : umbau}, {s("Titel"), s("T%1").arg(i)}});
        if (i == 2)
            fabrik->Historie(s("9999999999"), {{s("Aktion"), wartung}});
    }
    const struct
    {
        const char *fall;
        DBInterface::UebersichtFilter filter;
        size_t zeilen;
    } filter[] = {
        {"none", {}, 14},
        {"maker", {{}, gewaehlt(maerklin), {}, {}}, 10},
        {"action", {gewaehlt(wartung), {}, {}, {}}, 10},
        {"level 1", {{}, {}, {}, {gewaehlt(s("K2"))}}, 8},
    };
    // Steps as the window takes them: a few first rows, then all of the rest.
    const std::vector<int> folgen[] = {{1, 1, 1, std::numeric_limits<int>::max()},
                                       {3, 20000},
                                       {std::numeric_limits<int>::max()},
                                       {2, 2, 2, 2, 2, 2, 2, 2}};
    for (const auto &f : filter) {
        SCOPED_TRACE(f.fall);
        const Uebersicht::Zeilen ganz = HistorieZeilen(db(), f.filter);
        // By maker 6 + 4 = 10, by level 1 it is 4 + 4 = 8. By action the entries 0, 4, 8 and 12
        // are out, which leaves 10 of 14.
        ASSERT_EQ(ganz.size(), f.zeilen);
        for (const std::vector<int> &folge : folgen) {
            SCOPED_TRACE(folge.size());
            HistorieUebersicht::Leser l(db(), f.filter);
            const auto t = l.Ergebnis();
            for (int n : folge) {
                const int vorher = t->ZeilenAnzahl();
                l.Weiter(n);
                // Added in 64 bits, because a row count plus the largest int would overflow an
                // int.
                ASSERT_EQ(t->ZeilenAnzahl(),
                          int(std::min<qint64>(qint64(vorher) + n, qint64(f.zeilen))));
                // All rows so far are compared after each step, not only the new ones, so a later
                // step may not change what an earlier one gave.
                for (int r = 0; r < t->ZeilenAnzahl(); ++r)
                    ASSERT_EQ(HistorieZeile(*t, r), ganz[size_t(r)]) << r;
            }
            EXPECT_EQ(t->ZeilenAnzahl(), int(f.zeilen));
        }
        for (const QStringList &z : ganz) {
            if (z[HistorieUebersicht::SpalteModellID] != spaet)
                continue;
            EXPECT_EQ(z.mid(4, 5),
                      (QStringList {s("BR 50"), QString(), s("Maerklin"), s("S-7"), s("spaet")}));
        }
    }
}

TEST_P(UebersichtenTest, TheHistoryListsEveryEntryOfEveryModelThatPassesTheFilters)
{
    SKIP_WITHOUT_SERVER(GetParam());
    for (int i = 0; i < 3; ++i)
        fabrik->Historie(lok,
                         {{s("Aktion"), wartung},
                          {s("Datum"), ModellFabrik::Datum(2019 + i, 12, 31)},
                          {s("Titel"), s("T%1").arg(i)}});
    fabrik->Historie(wagen, {{s("Aktion"), umbau}, {s("Datum"), ModellFabrik::KeinDatum()}});
    // An entry whose model is gone is left out.
    fabrik->Historie(s("9999999999"), {{s("Aktion"), wartung}});

    const Uebersicht::Zeilen alle = sortiert(HistorieZeilen(db(), {}));
    ASSERT_EQ(alle.size(), 4u);
    int vonLok = 0;
    for (const QStringList &z : alle) {
        EXPECT_EQ(z.size(), HistorieUebersicht::Spalten + 1);
        if (z[HistorieUebersicht::SpalteModellID] == lok) {
            ++vonLok;
            EXPECT_EQ(z[0], s("Wartung"));
            EXPECT_TRUE(z[1].startsWith(s("31.12.20"))) << z[1].toStdString();
            EXPECT_EQ(z.mid(4, 3), (QStringList {s("BR 01"), s("01 118"), s("Maerklin")}));
        } else {
            EXPECT_EQ(z[HistorieUebersicht::SpalteModellID], wagen);
            EXPECT_EQ(z[1], QString()) << "the invalid date shows no text";
        }
    }
    EXPECT_EQ(vonLok, 3);

    const struct
    {
        const char *fall;
        // Its parts are, in order, action, maker, a third choice left empty here, and the category
        // levels. Action and maker must both hold: the Umbau entry belongs to the car of the other
        // maker, hence 0 rows. A level 2 works without a level 1 chosen above it.
        DBInterface::UebersichtFilter filter;
        size_t zeilen;
    } faelle[] = {
        {"action", {gewaehlt(umbau), {}, {}, {}}, 1},
        {"maker", {{}, gewaehlt(maerklin), {}, {}}, 3},
        {"action and maker", {gewaehlt(umbau), gewaehlt(maerklin), {}, {}}, 0},
        {"level 1", {{}, {}, {}, {gewaehlt(s("K2"))}}, 1},
        {"level 2 alone", {{}, {}, {}, {PopupWahl {}, gewaehlt(s("K11"))}}, 3},
        {"empty entry", {PopupWahl {0, QString()}, {}, {}, {}}, 4},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(HistorieZeilen(db(), f.filter).size(), f.zeilen) << f.fall;
}

TEST_P(UebersichtenTest, TheHistoryTableSortsStablyAndTellsWhereEachRowWas)
{
    SKIP_WITHOUT_SERVER(GetParam());
    const struct
    {
        const QString &modell;
        const char *titel;
        QVariant datum;
    } eintraege[] = {
        {lok, "b", ModellFabrik::Datum(2020, 1, 2)},
        {lok, "a", ModellFabrik::Datum(2019, 1, 1)},
        {lok, "c", ModellFabrik::KeinDatum()},
        {wagen, "b", ModellFabrik::Datum(2020, 1, 2)},
        {lok, "d", QVariant()}, // left NULL by another program
        {wagen, "a", ModellFabrik::Datum(2019, 1, 1)},
    };
    for (const auto &e : eintraege)
        fabrik->Historie(e.modell,
                         {{s("Aktion"), wartung}, {s("Titel"), s(e.titel)}, {s("Datum"), e.datum}});
    const auto tabelle = HistorieTabelle(db(), {});
    HistorieUebersicht::Tabelle &t = *tabelle;
    ASSERT_EQ(t.ZeilenAnzahl(), 6);
    EXPECT_EQ(t.Text(0, 10), QString());
    EXPECT_EQ(t.Text(6, 0), QString());
    EXPECT_EQ(t.Text(-1, 2), QString());

    auto zeilen = [&t] {
        Uebersicht::Zeilen z;
        for (int r = 0; r < t.ZeilenAnzahl(); ++r)
            z.push_back(HistorieZeile(t, r));
        return z;
    };
    // The titles with the model they belong to (L the engine, W the car), in the shown order.
    auto folge = [&t, this] {
        QStringList out;
        for (int r = 0; r < t.ZeilenAnzahl(); ++r)
            out << t.Text(r, 2)
                    + (t.Text(r, HistorieUebersicht::SpalteModellID) == lok ? s("L") : s("W"));
        return out;
    };
    const QStringList nachTitel {s("aL"), s("aW"), s("bL"), s("bW"), s("cL"), s("dL")};
    // The cases build on one another: each sort starts from the order the one before left. After
    // the date sort bL stands before bW, and that pair order survives the descending and the
    // ascending sort by title.
    const struct
    {
        int spalte;
        bool aufsteigend;
        QStringList erwartet;
    } sortierungen[] = {
        // No date sorts as the start of 1970; equal days keep the order they had.
        {HistorieUebersicht::SpalteDatum, true,
         {s("cL"), s("dL"), s("aL"), s("aW"), s("bL"), s("bW")}},
        // Equal texts keep their order, also when the order is turned round.
        {2, false, {s("dL"), s("cL"), s("bL"), s("bW"), s("aL"), s("aW")}},
        {2, true, nachTitel},
        // A column that is no list column leaves the order.
        {-1, true, nachTitel},
        {12, true, nachTitel},
        // A model's column: the car has no class and comes after the engine's rows.
        {4, false, {s("aL"), s("bL"), s("cL"), s("dL"), s("aW"), s("bW")}},
    };
    for (const auto &f : sortierungen) {
        SCOPED_TRACE(testing::Message() << "column " << f.spalte << " " << f.aufsteigend);
        const Uebersicht::Zeilen vorher = zeilen();
        std::vector<int> woher;
        // woher[r] is the row in which the content of row r stood before the sort. That holds for
        // a column outside the list as well, where each row maps to itself.
        t.Sortiere(f.spalte, f.aufsteigend, &woher);
        ASSERT_EQ(woher.size(), vorher.size());
        for (int r = 0; r < t.ZeilenAnzahl(); ++r)
            EXPECT_EQ(HistorieZeile(t, r), vorher.at(size_t(woher[size_t(r)])));
        EXPECT_EQ(folge(), f.erwartet);
    }
}

INSTANTIATE_BOTH_KINDS(UebersichtenTest);

// Texts only a local file keeps in a date column (a server refuses them), and entries that
// lost their model.
class UebersichtenDateiTest : public UebersichtenTest
{
};

TEST_P(UebersichtenDateiTest, TheHistoryShowsEveryStoredFormOfADateAsItsDay)
{
    // The day counts in whatever way the time is attached: with a space, with a T, after a leading
    // blank or not at all. A day that does not exist, a text that is no date and a day in 1715
    // show nothing, while the first day of 1716 is still shown.
    const struct
    {
        const char *gespeichert;
        const char *gezeigt;
    } daten[] = {
        {"2024-05-31 23:59:59", "31.05.2024"}, {"2024-05-10", "10.05.2024"},
        {"2024-05-10T08:00:00", "10.05.2024"}, {" 2024-05-10 08:00:00", "10.05.2024"},
        {"2023-02-29 00:00:00", ""},           {"1715-01-01 00:00:00", ""},
        {"1716-01-01 00:00:00", "01.01.1716"}, {"gestern", ""},
    };
    for (const auto &d : daten)
        fabrik->Historie(lok, {{s("Titel"), s(d.gespeichert)}, {s("Datum"), s(d.gespeichert)}});
    // Gone, or never had one: left out as a join leaves them.
    fabrik->Historie(s("9999999999"), {{s("Titel"), s("weg")}});
    fabrik->Historie(QString(), {{s("Titel"), s("ohne")}});

    const auto tabelle = HistorieTabelle(db(), {});
    const HistorieUebersicht::Tabelle &t = *tabelle;
    QMap<QString, QString> gezeigt;
    for (int r = 0; r < t.ZeilenAnzahl(); ++r) {
        EXPECT_EQ(t.Text(r, HistorieUebersicht::SpalteModellID), lok);
        gezeigt.insert(t.Text(r, 2), t.Text(r, HistorieUebersicht::SpalteDatum));
    }
    // One row per stored form: the two entries without a model are missing, and no two titles have
    // overwritten each other in the map.
    ASSERT_EQ(gezeigt.size(), int(std::size(daten)));
    // value gives an empty text for a missing key as well, which is why the size is checked first.
    for (const auto &d : daten)
        EXPECT_EQ(gezeigt.value(s(d.gespeichert)), s(d.gezeigt)) << d.gespeichert;
}

// Runs only the tests declared under this fixture's own name; those of UebersichtenTest are not
// repeated for the derived class.
INSTANTIATE_KIND(UebersichtenDateiTest, 3);

class UebersichtenServerTest : public UebersichtenTest
{
};

// The reader's first step gives its rows while the server still sends the rest: a statement
// in the middle (the date format, read at the first date) would make the client take all of
// the entries first. The settings are read afresh, as in a newly opened collection.
TEST_P(UebersichtenServerTest, TheHistorysFirstStepLeavesTheEntriesComing)
{
    // Written first and expected in row 0, so that the first step already has a date to format.
    fabrik->Historie(lok, {{s("Aktion"), wartung}, {s("Datum"), ModellFabrik::Datum(2020, 1, 2)}});
    fabrik->VieleEintraegeAufDemServer(10000, 2000);
    // The global pointer is cleared before vorEin takes the new settings, as that destroys the
    // object it held, and is set again afterwards. The date format chosen in SetUp was set on the
    // earlier object and does not carry over.
    GlobaleDaten::VorEin = nullptr;
    vorEin = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = vorEin.get();
    HistorieUebersicht::Leser l(db(), {});
    l.Weiter(10);
    const auto t = l.Ergebnis();
    ASSERT_EQ(t->ZeilenAnzahl(), 10);
    EXPECT_EQ(t->Text(0, HistorieUebersicht::SpalteDatum), s("02.01.2020"));
    // Has to be asked before the loop below, which reads the entries to their end.
    EXPECT_TRUE(frisch->SendetNoch(s("Historie"))) << "the entries' query has ended";
    while (l.Weiter(5000)) { }
    EXPECT_EQ(t->ZeilenAnzahl(), 10001);
}

INSTANTIATE_KIND(UebersichtenServerTest, 5);

} // namespace
