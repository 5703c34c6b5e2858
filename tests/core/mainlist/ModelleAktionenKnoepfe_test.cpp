/*
 * Checks when a list's insert, change, delete and copy buttons are enabled, and what the insert
 * and change actions hand to the editors they open. The rule itself is tested as a pure function
 * of selection count and editor state. The fixture then joins a list double, the actions object
 * and recording hooks, so that a test can follow one action from the selection to the hook's
 * arguments. The editor state is shared through the registry: the hooks set its keys as an editor
 * would, and the next DimButtons pass reads them.
 */
#include "ModelleAktionenTestBasis.h"
#include "core/prefs/OffeneDatenbank.h"

using namespace ModelleAktionen;

TEST(ModelleAktionenKnopfregel, SelectionAndOpenEditorGiveTheTableOfStates)
{
    struct Fall
    {
        int ausgewaehlt;
        bool editorOffen;
        Knoepfe erwartet; // Insert, Change, Delete, Copy
    };
    // Without an editor, Insert is on for any count, Change and Copy need exactly one row, and
    // Delete needs at least one. An open editor overrides all of that: even one selected row gives
    // four times false.
    const Fall faelle[] = {
        {0, false, {true, false, false, false}}, {1, false, {true, true, true, true}},
        {2, false, {true, false, true, false}},  {7, false, {true, false, true, false}},
        {0, true, {false, false, false, false}}, {1, true, {false, false, false, false}},
        {3, true, {false, false, false, false}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << f.ausgewaehlt << " selected, editor open " << f.editorOffen);
        const Knoepfe k = Knopfregel(f.ausgewaehlt, f.editorOffen);
        EXPECT_EQ(k.einfuegen, f.erwartet.einfuegen);
        EXPECT_EQ(k.aendern, f.erwartet.aendern);
        EXPECT_EQ(k.loeschen, f.erwartet.loeschen);
        EXPECT_EQ(k.kopieren, f.erwartet.kopieren);
    }
}

class ModelleAktionenKnoepfeTest : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // setup here would still run.
        if (IsSkipped())
            return;
        liste.Setze({s("11"), s("12"), s("13"), s("14")});
        aktionen = std::make_unique<Aktionen>(liste, GlobaleDaten::ProgrammQuelle());
        Rueckrufe &r = aktionen->Hooks();
        r.knoepfe = [this](const Knoepfe &k) { angewandt << k; };
        r.einfuegen = [this](const EinfuegeWerte &w) {
            eingefuegt << w;
            // The editor registers itself while it is set up.
            vorEin->SetOffen(s("ModelleEinfuegen"));
        };
        r.aendern = [this](const QString &id, int position) {
            geaendert << qMakePair(id, position);
            vorEin->SetOffen(s("ModelleAendern"));
        };
    }

    // Declared before the actions, which work on this list: members are destroyed in reverse
    // order, so the list outlives them.
    TestListe liste;
    std::unique_ptr<Aktionen> aktionen;
    QVector<Knoepfe> angewandt;
    QVector<EinfuegeWerte> eingefuegt;
    QVector<QPair<QString, int>> geaendert;
};

TEST_P(ModelleAktionenKnoepfeTest, DimButtonsFollowsSelectionAndBothRegistryKeys)
{
    struct Fall
    {
        std::initializer_list<int> zeilen;
        const char *offen; // registry key set, or nullptr
        Knoepfe erwartet;
    };
    const Fall faelle[] = {
        {{}, nullptr, {true, false, false, false}},
        {{2}, nullptr, {true, true, true, true}},
        {{0, 3}, nullptr, {true, false, true, false}},
        {{2}, "ModelleAendern", {false, false, false, false}},
        {{0, 1, 2}, "ModelleEinfuegen", {false, false, false, false}},
        {{}, "ModelleEinfuegen", {false, false, false, false}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.offen ? f.offen : "no editor");
        // Both keys are cleared first, because a key set by the previous case would keep every
        // button off.
        vorEin->ResetOffen(s("ModelleAendern"));
        vorEin->ResetOffen(s("ModelleEinfuegen"));
        if (f.offen)
            vorEin->SetOffen(s(f.offen));
        // Setting the same ids again drops the selection. Waehle adds to what is selected, so rows
        // would otherwise carry over from case to case.
        liste.Setze(liste.ids);
        liste.Waehle(f.zeilen);
        angewandt.clear();
        aktionen->DimButtons();
        EXPECT_EQ(aktionen->Zustand(), f.erwartet);
        ASSERT_EQ(angewandt.size(), 1);
        EXPECT_EQ(angewandt.first(), f.erwartet);
    }
    // A flag stored as "0" counts as closed.
    vorEin->ResetOffen(s("ModelleEinfuegen"));
    EXPECT_FALSE(EditorOffen());
    // With no settings object at all, the editor counts as closed. The global pointer is put back
    // for the code that runs afterwards.
    GlobaleDaten::VorEin = nullptr;
    EXPECT_FALSE(EditorOffen());
    GlobaleDaten::VorEin = vorEin.get();
}

TEST_P(ModelleAktionenKnoepfeTest, InsertHandsTheFilterValuesOverAndDeselectsOnlyTheCurrentRow)
{
    // The last row given becomes the current one, here row 2.
    liste.Waehle({0, 2});
    aktionen->DimButtons();
    EinfuegeWerte w;
    w.baureihe = s("BR 01");
    // The values 1 to 8 differ, so two swapped fields would show up; 0 and -1 must come through
    // unchanged as well.
    w.haendler = 1;
    w.gesellschaft = 2;
    w.epoche = 3;
    w.hersteller = 4;
    w.ort = 0;
    w.bewertung = -1;
    w.kategorie1 = 5;
    w.protokoll = 6;
    w.kategorie2 = 7;
    w.kategorie3 = 8;
    w.kategorie4 = 0;
    w.kategorie5 = -1;
    angewandt.clear();
    aktionen->Einfuege(w);

    // Insert and Change go off at once; Delete stays until the next pass of the rule.
    ASSERT_EQ(angewandt.size(), 1);
    EXPECT_EQ(angewandt.first(), (Knoepfe {false, false, true, false}));
    ASSERT_EQ(eingefuegt.size(), 1);
    const EinfuegeWerte &e = eingefuegt.first();
    EXPECT_EQ(e.baureihe, s("BR 01"));
    EXPECT_EQ((QList<int> {e.haendler, e.gesellschaft, e.epoche, e.hersteller, e.ort, e.bewertung,
                           e.kategorie1, e.protokoll, e.kategorie2, e.kategorie3, e.kategorie4,
                           e.kategorie5}),
              (QList<int> {1, 2, 3, 4, 0, -1, 5, 6, 7, 8, 0, -1}));
    EXPECT_FALSE(liste.IstAusgewaehlt(2)); // the current row
    EXPECT_TRUE(liste.IstAusgewaehlt(0));

    // While the editor is open every button is off, whatever the selection.
    liste.Waehle({1});
    aktionen->DimButtons();
    EXPECT_EQ(aktionen->Zustand(), (Knoepfe {false, false, false, false}));
    // Closing it restores the table's states at the next pass.
    vorEin->ResetOffen(s("ModelleEinfuegen"));
    aktionen->DimButtons();
    // Rows 0 and 1 are selected now, row 0 still from the start of the test. Two rows allow Delete
    // but not Change or Copy.
    EXPECT_EQ(aktionen->Zustand(), (Knoepfe {true, false, true, false}));
}

TEST_P(ModelleAktionenKnoepfeTest, InsertWithoutCurrentRowLeavesTheSelectionAlone)
{
    // Written directly, since Waehle would also make the row current.
    liste.auswahl[1] = true; // selected, but not the current row
    aktionen->Einfuege(EinfuegeWerte {});
    ASSERT_EQ(eingefuegt.size(), 1);
    EXPECT_EQ(eingefuegt.first().baureihe, QString());
    EXPECT_EQ(eingefuegt.first().haendler, -1);
    EXPECT_TRUE(liste.IstAusgewaehlt(1));
}

TEST_P(ModelleAktionenKnoepfeTest, ChangeHandsOverTheCurrentRowsIdAndPosition)
{
    liste.Waehle({2}); // the third row as shown
    aktionen->DimButtons();
    EXPECT_TRUE(aktionen->Zustand().aendern);
    EXPECT_TRUE(aktionen->Aendere());
    ASSERT_EQ(geaendert.size(), 1);
    // The position counts from zero: the third row has index 2 and id 13.
    EXPECT_EQ(geaendert.first(), qMakePair(s("13"), 2));
    EXPECT_FALSE(liste.IstAusgewaehlt(2));
    // Aendere switches these off itself, before any further DimButtons pass.
    EXPECT_FALSE(aktionen->Zustand().einfuegen);
    EXPECT_FALSE(aktionen->Zustand().aendern);
    aktionen->DimButtons();
    EXPECT_EQ(aktionen->Zustand(), (Knoepfe {false, false, false, false}));

    // Without a current row nothing happens.
    vorEin->ResetOffen(s("ModelleAendern"));
    liste.Setze(liste.ids);
    aktionen->DimButtons();
    angewandt.clear();
    EXPECT_FALSE(aktionen->Aendere());
    // Still the one entry from the first call.
    EXPECT_EQ(geaendert.size(), 1);
    EXPECT_TRUE(angewandt.isEmpty());
    EXPECT_EQ(aktionen->Zustand(), (Knoepfe {true, false, false, false}));
}

INSTANTIATE_BOTH_KINDS(ModelleAktionenKnoepfeTest);
