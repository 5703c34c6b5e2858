/*
 * Checks how the list decides whether it still matches its filter, and the controls that depend on
 * this. The filter tests run the range checks, store the values of the last build with
 * SetzeLetztWerte, change a field and read the resulting switches from DimAktualisiere. The
 * category tests fill five dependent levels from database rows, where the choice in one level
 * decides the entries of the next. The last test needs no database and compares computed panel
 * positions for the shown and the hidden state.
 */
#include "ModellListeTestBasis.h"

#include <functional>

using namespace ModellListe;

namespace {

// Current, stale and invalid as the three controls show them.
enum class Zustand { Aktuell, Veraltet, Ungueltig };

// Only three of the eight switch combinations are allowed: list alone, Update with hint, or none.
// Any other one fails the expectation here, yet still returns Ungueltig, so the calling test goes
// on.
Zustand zustand(const Schalter &s)
{
    if (s.liste && !s.aktualisieren && !s.hinweis)
        return Zustand::Aktuell;
    if (!s.liste && s.aktualisieren && s.hinweis)
        return Zustand::Veraltet;
    EXPECT_TRUE(!s.liste && !s.aktualisieren && !s.hinweis);
    return Zustand::Ungueltig;
}

// Leaves all fields but the panel flag at their defaults, so two calls with the same flag compare
// as unchanged.
FilterWerte panel(bool erweitert = true)
{
    FilterWerte f;
    f.erweitert = erweitert;
    return f;
}

} // namespace

// The refresh rule needs the settings for the date checks; dates as DD.MM.YYYY.
using ModellListeFilterStandTest = ModellListeTest;

TEST_P(ModellListeFilterStandTest, ChangesAgainstTheLastBuild)
{
    struct Fall
    {
        const char *name;
        std::function<void(FilterWerte &)> aendern;
        bool geaendertSichtbar; // with the extended panel shown
        bool geaendertVersteckt; // with it hidden
    };
    // The first six fields count in both panel states, the next six only while the panel is shown.
    // Setting the maker's index to 0 is a change, so an untouched choice does not start at 0. A
    // choice is compared by its index; a different tag alone goes unnoticed.
    const Fall faelle[] = {
        {"series", [](FilterWerte &f) { f.baureihe = s("BR"); }, true, true},
        {"dealer", [](FilterWerte &f) { f.haendler.index = 2; }, true, true},
        {"maker", [](FilterWerte &f) { f.hersteller.index = 0; }, true, true},
        {"category 4", [](FilterWerte &f) { f.kategorie[3].index = 1; }, true, true},
        {"free text", [](FilterWerte &f) { f.filter = s("a "); }, true, true},
        {"mode", [](FilterWerte &f) { f.filterArt = 2; }, true, true},
        {"company", [](FilterWerte &f) { f.gesellschaft.index = 1; }, true, false},
        {"train", [](FilterWerte &f) { f.zug.index = 3; }, true, false},
        {"scale", [](FilterWerte &f) { f.massstab.index = 1; }, true, false},
        {"epoch", [](FilterWerte &f) { f.epoche.index = 1; }, true, false},
        {"first year", [](FilterWerte &f) { f.erstProduktJahr = s("1990"); }, true, false},
        {"sale to", [](FilterWerte &f) { f.verkaufsDatumBis = s("1.1.2000"); }, true, false},
        {"a tag only", [](FilterWerte &f) { f.haendler.tag = s("other"); }, false, false},
    };
    for (bool erweitert : {true, false}) {
        for (const Fall &f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (erweitert ? " shown" : " hidden"));
            // A new object for each case keeps the remembered values of one case out of the next.
            FilterStand stand;
            stand.AlleTesten(panel(erweitert));
            FilterWerte aktuell = panel(erweitert);
            // The values must be stored before the change below; stored afterwards, they would
            // equal the current ones and no case could become stale.
            stand.SetzeLetztWerte(aktuell);
            EXPECT_FALSE(stand.Geaendert(aktuell));
            f.aendern(aktuell);
            const bool erwartet = erweitert ? f.geaendertSichtbar : f.geaendertVersteckt;
            EXPECT_EQ(stand.Geaendert(aktuell), erwartet);
            EXPECT_EQ(zustand(stand.DimAktualisiere(aktuell)),
                      erwartet ? Zustand::Veraltet : Zustand::Aktuell);
        }
    }
}

TEST_P(ModellListeFilterStandTest, TypingAndRestoringTheSeriesComesBackToCurrent)
{
    FilterStand stand;
    FilterWerte f = panel();
    f.baureihe = s("BR");
    stand.AlleTesten(f);
    stand.SetzeLetztWerte(f);
    // The trailing blank alone makes the list stale. Taking it away brings back the current state
    // without a new SetzeLetztWerte, because values are compared and no changed flag is kept.
    f.baureihe = s("BR ");
    EXPECT_EQ(zustand(stand.DimAktualisiere(f)), Zustand::Veraltet);
    f.baureihe = s("BR");
    EXPECT_EQ(zustand(stand.DimAktualisiere(f)), Zustand::Aktuell);
}

TEST_P(ModellListeFilterStandTest, ShowingOrHidingThePanelCountsAsAChange)
{
    FilterStand stand;
    FilterWerte f = panel(true);
    stand.AlleTesten(f);
    stand.SetzeLetztWerte(f);
    // The company belongs to the extended panel, so it counts here only because the panel is
    // shown.
    f.gesellschaft.index = 2;
    EXPECT_EQ(zustand(stand.DimAktualisiere(f)), Zustand::Veraltet);
    f.erweitert = false; // still stale, now for the panel alone
    EXPECT_EQ(zustand(stand.DimAktualisiere(f)), Zustand::Veraltet);
    stand.SetzeLetztWerte(f); // Update
    EXPECT_EQ(zustand(stand.DimAktualisiere(f)), Zustand::Aktuell);
    // The company was stored with index 2 while the panel was hidden, so after showing it again
    // only the panel flag differs.
    f.erweitert = true;
    EXPECT_EQ(zustand(stand.DimAktualisiere(f)), Zustand::Veraltet);
    // Controls of a hidden panel are remembered as well.
    EXPECT_EQ(stand.LetztWerte().gesellschaft.index, 2);
}

TEST_P(ModellListeFilterStandTest, RangeChecksMarkTheirFields)
{
    struct Fall
    {
        const char *von;
        const char *bis;
        bool vonOK;
        bool bisOK;
    };
    // In a reversed range the end is marked and the start stays valid. Order matters only when
    // both dates can be read: with "kein Datum" as start, the end passes on its own. An empty side
    // leaves the range open, and equal dates are allowed.
    const Fall daten[] = {
        {"", "", true, true},
        {"01.05.2020", "01.05.2020", true, true},
        {"02.05.2020", "01.05.2020", true, false},
        {"02.05.2020", "", true, true},
        {"", "01.05.2020", true, true},
        {"kein Datum", "01.05.2020", false, true},
        {"31.02.2020", "", false, true},
        {"01.05.2020", "13.13.2020", true, false},
    };
    for (const Fall &d : daten) {
        SCOPED_TRACE(std::string(d.von) + " / " + d.bis);
        FilterStand stand;
        FilterWerte f = panel();
        f.kaufDatumVon = s(d.von);
        f.kaufDatumBis = s(d.bis);
        // The same pair goes into the sale dates, so both ranges are held to the same rule in one
        // pass.
        f.verkaufsDatumVon = s(d.von);
        f.verkaufsDatumBis = s(d.bis);
        stand.AlleTesten(f);
        EXPECT_EQ(stand.kaufDatumVonOK, d.vonOK);
        EXPECT_EQ(stand.kaufDatumBisOK, d.bisOK);
        EXPECT_EQ(stand.verkaufsDatumVonOK, d.vonOK);
        EXPECT_EQ(stand.verkaufsDatumBisOK, d.bisOK);
    }

    // Years are compared by value, not by text or length: "00990" is 990 and lies below 991,
    // though it has more digits. The two very long numbers exceed 64 bits and must still be
    // ordered correctly; as text, "9..." would come after "1...". Zero is accepted, while a sign,
    // a letter or a decimal point is not.
    const Fall jahre[] = {
        {"", "", true, true},
        {"1990", "1985", true, false},
        {"1985", "1985", true, true},
        {"0", "", true, true},
        {"-5", "", false, true},
        {"19a0", "1990.5", false, false},
        {"99999999999999999999999", "100000000000000000000000", true, true},
        {"00990", "991", true, true},
    };
    for (const Fall &j : jahre) {
        SCOPED_TRACE(std::string(j.von) + " / " + j.bis);
        FilterStand stand;
        FilterWerte f = panel();
        f.erstProduktJahr = s(j.von);
        f.letztProduktJahr = s(j.bis);
        stand.ProduktJahreTesten(f);
        EXPECT_EQ(stand.erstProduktJahrOK, j.vonOK);
        EXPECT_EQ(stand.letztProduktJahrOK, j.bisOK);
    }
}

// An invalid field disables list and Update while the panel is shown, and is forgotten while
// it is hidden; the marks are renewed only while it is shown.
TEST_P(ModellListeFilterStandTest, InvalidFieldsCountOnlyWhileThePanelIsShown)
{
    FilterStand stand;
    FilterWerte f = panel(true);
    stand.AlleTesten(f);
    stand.SetzeLetztWerte(f);
    f.kaufDatumVon = s("02.05.2020");
    f.kaufDatumBis = s("01.05.2020");
    // Renews the result for the purchase dates after the edit; the marks from AlleTesten above
    // still describe the empty fields.
    stand.KaufDatumTesten(f);
    Schalter sch = stand.DimAktualisiere(f);
    // The dates also differ from the stored ones, but an invalid field outranks a stale list, so
    // Update is off as well.
    EXPECT_EQ(zustand(sch), Zustand::Ungueltig);
    EXPECT_TRUE(sch.markieren);
    // The start lies after the end, so only the end of the purchase range is marked, at index 3.
    EXPECT_EQ(sch.marken, (std::array<bool, 6> {true, true, true, false, true, true}));

    f.erweitert = false;
    sch = stand.DimAktualisiere(f);
    EXPECT_EQ(zustand(sch), Zustand::Veraltet); // the panel's visibility changed
    EXPECT_FALSE(sch.markieren);
    // The reversed dates are still in the fields when the values are stored. Hidden, they do not
    // keep the list from becoming current.
    stand.SetzeLetztWerte(f);
    EXPECT_EQ(zustand(stand.DimAktualisiere(f)), Zustand::Aktuell);
}

TEST_P(ModellListeFilterStandTest, DateFieldsFollowTheDateFormat)
{
    EXPECT_TRUE(DatumTesten(s("24.12.2021")));
    EXPECT_TRUE(DatumTesten(QString()));
    // The date check reads the setting at each call, so the calls below already expect the year
    // first; "2021/24/12" then fails on month 24.
    vor->SetDatumFormat(3);
    EXPECT_TRUE(DatumTesten(s("2021/12/24")));
    EXPECT_FALSE(DatumTesten(s("2021/24/12")));
    // The second argument decides whether an empty text passes. It does not loosen the rest: a
    // leading blank is refused even with true.
    EXPECT_TRUE(PositivZahlTesten(QString(), true));
    EXPECT_FALSE(PositivZahlTesten(QString(), false));
    EXPECT_FALSE(PositivZahlTesten(s(" 12"), true));
}

// The cascade of the five category popups on a real category tree.
class KategorienKaskadeTest : public ModellListeTest
{
protected:
    void SetUp() override
    {
        ModellListeTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Level 1: Alpha (3 children), Beta (1 child), Gamma (none).
        F().Kategorie(1, s("Top"), s("1"), s("Alpha"));
        F().Kategorie(1, s("Top"), s("2"), s("Beta"));
        F().Kategorie(1, s("Top"), s("3"), s("Gamma"));
        // Below level 1 the second argument is the ID of the parent and the third the row's own
        // ID: a1 is 1.1 under Alpha, which is 1.
        F().Kategorie(2, s("1"), s("1.1"), s("a1"));
        F().Kategorie(2, s("1"), s("1.2"), s("a2"));
        F().Kategorie(2, s("1"), s("1.3"), s("a3"));
        F().Kategorie(2, s("2"), s("2.1"), s("b1"));
        F().Kategorie(3, s("1.3"), s("1.3.1"), s("a31"));
        ErstelleKategorienListe(db(), ebenen, 1);
    }
    // Levels count from 1 as in the calls under test, while the array counts from 0. The empty
    // first entry is part of the result.
    QStringList texte(int ebene) const
    {
        QStringList out;
        for (const KategorieEintrag &e : ebenen[ebene - 1].eintraege)
            out << e.wert;
        return out;
    }
    std::array<KategorieEbene, 5> ebenen;
};

TEST_P(KategorienKaskadeTest, LevelsListTheChildrenOfTheChoiceAbove)
{
    // Each list begins with an empty entry at index 0 for "no choice", so Alpha is at index 1.
    // With nothing chosen, the levels below hold just that entry and are inactive.
    EXPECT_EQ(texte(1), liste(";Alpha;Beta;Gamma"));
    EXPECT_EQ(ebenen[0].index, 0);
    EXPECT_TRUE(ebenen[0].aktiv());
    for (int n = 2; n <= 5; ++n) {
        EXPECT_EQ(texte(n), QStringList {QString()});
        EXPECT_FALSE(ebenen[n - 1].aktiv());
        EXPECT_EQ(ebenen[n - 1].index, 0);
    }

    ebenen[0].index = 1; // Alpha
    // The last argument is the first level to rebuild. Level 2 reads the choice made in level 1,
    // so the index has to be set before the call.
    ErstelleKategorienListe(db(), ebenen, 2);
    EXPECT_EQ(texte(2), liste(";a1;a2;a3"));
    EXPECT_EQ(ebenen[0].wahl().tag, s("1"));
    ebenen[1].index = 3; // a3
    ErstelleKategorienListe(db(), ebenen, 3);
    EXPECT_EQ(texte(3), liste(";a31"));
    EXPECT_TRUE(ebenen[2].aktiv());
    // The tag of the choice is the category's ID, which links it to its children: a3 is 1.3, and
    // a31 was entered under 1.3.
    EXPECT_EQ(ebenen[1].wahl().tag, s("1.3"));
}

// A rebuilt level keeps its row position when the new list is long enough.
TEST_P(KategorienKaskadeTest, RebuiltLevelsKeepTheirRowPosition)
{
    ebenen[0].index = 1;
    ErstelleKategorienListe(db(), ebenen, 2);
    ebenen[1].index = 3;
    ErstelleKategorienListe(db(), ebenen, 3);
    ebenen[2].index = 1;

    // Alpha again (as after a refresh): level 2 stays on a3, level 3 on a31.
    ErstelleKategorienListe(db(), ebenen, 1);
    EXPECT_EQ(ebenen[1].index, 3);
    EXPECT_EQ(ebenen[2].index, 1);

    // Beta's list has the rows 0 and 1, so the old row 3 falls back to the empty entry. That
    // leaves level 3 without a parent choice, and the same call empties it too.
    ebenen[0].index = 2; // Beta: one child, row 3 no longer exists
    ErstelleKategorienListe(db(), ebenen, 2);
    EXPECT_EQ(texte(2), liste(";b1"));
    EXPECT_EQ(ebenen[1].index, 0);
    EXPECT_EQ(texte(3), QStringList {QString()});
    EXPECT_FALSE(ebenen[2].aktiv());

    ebenen[0].index = 3; // Gamma: no children
    ErstelleKategorienListe(db(), ebenen, 2);
    EXPECT_FALSE(ebenen[1].aktiv());

    // An index of -1 selects no entry at all and must act like the empty one: level 2 keeps only
    // its blank row.
    ebenen[0].index = -1; // nothing chosen at level 1
    ErstelleKategorienListe(db(), ebenen, 2);
    EXPECT_EQ(texte(2), QStringList {QString()});
    ErstelleKategorienListe(db(), ebenen, 6); // beyond level 5: nothing
    EXPECT_EQ(texte(1), liste(";Alpha;Beta;Gamma"));
}

// GoogleTest runs a TEST_P suite only once it is instantiated, so each of the two fixtures needs
// its own line.
INSTANTIATE_BOTH_KINDS(ModellListeFilterStandTest);
INSTANTIATE_BOTH_KINDS(KategorienKaskadeTest);

TEST(ModellListePanel, LayoutWithThePanelShownAndHidden)
{
    struct Fall
    {
        bool erweitert;
        int einfuegen;
        PanelLage lage;
    };
    // The other positions follow from the category top and the insert position. With 170 and 440,
    // the list starts at 170 + 70 = 240 and ends 20 above the insert position, so its height is
    // 440 - 20 - 240 = 180. The hint starts 20 below the list's top and is 30 lower in height: 260
    // and 150.
    const Fall faelle[] = {
        {true, 440, {QStringLiteral(u"\u25B2"), 170, 200, 199, 240, 180, 260, 150}},
        {false, 440, {QStringLiteral(u"\u25C0\uFE0E"), 50, 80, 79, 120, 300, 140, 270}},
        {true, 740, {QStringLiteral(u"\u25B2"), 170, 200, 199, 240, 480, 260, 450}},
        {false, 740, {QStringLiteral(u"\u25C0\uFE0E"), 50, 80, 79, 120, 600, 140, 570}},
    };
    for (const Fall &f : faelle) {
        // The tops before the shift: as the form has them, or as the other state left them.
        for (int kategorie : {170, 50}) {
            SCOPED_TRACE(std::to_string(f.einfuegen) + " " + std::to_string(kategorie));
            // The fourth argument keeps its distance of 30 to the category top. Both starting
            // positions must give the same layout, so applying a state that is already in place
            // may not shift anything again.
            const PanelLage l = SetzeEinAusGeblendet(f.erweitert, 170, 50, kategorie + 30,
                                                     kategorie, f.einfuegen);
            EXPECT_EQ(l.knopfText, f.lage.knopfText);
            EXPECT_EQ(l.kategorieTop, f.lage.kategorieTop);
            EXPECT_EQ(l.filterTextTop, f.lage.filterTextTop);
            EXPECT_EQ(l.filterTop, f.lage.filterTop);
            EXPECT_EQ(l.listeTop, f.lage.listeTop);
            EXPECT_EQ(l.listeHoehe, f.lage.listeHoehe);
            EXPECT_EQ(l.hinweisTop, f.lage.hinweisTop);
            EXPECT_EQ(l.hinweisHoehe, f.lage.hinweisHoehe);
        }
    }
}
