/*
 * Checks the event rules of the model list as plain function calls: picture scaling, row colours,
 * key presses, clicks and context menu numbers. Most groups keep their cases in a table and
 * compare the returned value with the expected one. The colour and key tests share a helper that
 * builds a one-column table, so their row numbers follow the order of the given texts until a test
 * sorts the table.
 */
#include "ModellListeTestBasis.h"

#include "core/mainlist/ModellListeEreignisse.h"

using namespace ModellListe;

namespace {

// Each row array holds the column's text followed by a running number from 0, one entry more than
// there are titles. Both colours are always set; only the switch differs between callers.
Tabelle erste(const QStringList &texte, bool hintergrund = true)
{
    Tabelle t({s("Baureihe")});
    int i = 0;
    for (const QString &x : texte) {
        const QString zeile[] = {x, QString::number(i++)};
        FuegeZeileAn(t, zeile, {});
    }
    Darstellung d;
    d.hintergrund = hintergrund;
    d.farbe = QColor(237, 243, 254);
    d.farbeDunkel = QColor(52, 52, 52);
    t.SetzeStil(d);
    return t;
}

} // namespace

TEST(ModellListeEreignisse, PictureFillsTheCellInItsOwnProportions)
{
    struct Fall
    {
        QSize bild, zelle, gezeichnet;
    };
    // The smaller of the two ratios decides: 200x100 in 50x20 gives 50/200 = 0.25 and 20/100 =
    // 0.2, so 40x20 is drawn. A zero side in picture or cell expects a default QSize, which is
    // invalid and differs from the 0x20 of the last case.
    const Fall faelle[]
        = {
            {{200, 100}, {50, 20}, {40, 20}},
            {{20, 10}, {50, 20}, {40, 20}}, // smaller pictures are scaled up
            {{100, 20}, {50, 20}, {50, 10}},
            {{50, 20}, {50, 20}, {50, 20}},
            {{0, 20}, {50, 20}, {}},
            {{20, 20}, {0, 20}, {}},
            {{3, 1000}, {50, 20}, {0, 20}}, // cut toward zero
        };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.bild.width() << "x" << f.bild.height());
        EXPECT_EQ(BildZeichenGroesse(f.bild, f.zelle), f.gezeichnet);
    }
}

TEST(ModellListeEreignisse, EvenRowsTakeTheListColourWhileTheSettingIsOn)
{
    const Tabelle an = erste(liste("a;b;c;d;e"));
    // Rows count from 0, so the first row is coloured. The last argument picks the dark colour.
    EXPECT_EQ(ZeilenHintergrund(an, 0, false), QColor(237, 243, 254));
    EXPECT_EQ(ZeilenHintergrund(an, 4, true), QColor(52, 52, 52));
    EXPECT_EQ(ZeilenHintergrund(an, 1, false), std::nullopt);
    EXPECT_EQ(ZeilenHintergrund(an, 3, false), std::nullopt);
    const Tabelle aus = erste(liste("a;b;c"), false);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(ZeilenHintergrund(aus, r, false), std::nullopt);
}

TEST(ModellListeEreignisse, KeysJumpOrAreHeldWhileAnEditorIsOpen)
{
    // Birne (row 2) and banane (row 4) both start with B, so the cases show that the first match
    // from the top wins, whatever its case. "ä" has to reach row 3 and not stop at apfel in row 1.
    Tabelle t = erste(liste("Zug;apfel;Birne;Äpfel;banane"));
    struct Fall
    {
        int taste;
        const char *text;
        bool einfuegenAktiv;
        bool verbraucht;
        int zeile;
    };
    // A letter that finds a row is consumed with or without an open editor; one without a match,
    // like Q, is passed on with -1.
    const Fall faelle[] = {
        {Qt::Key_B, "b", true, true, 2},
        {Qt::Key_B, "B", false, true, 2},
        {Qt::Key_Z, "z", true, true, 0},
        {Qt::Key_Adiaeresis, "ä", true, true, 3},
        {Qt::Key_Q, "q", true, false, -1},
        {Qt::Key_Up, "", true, false, -1}, // the list moves the selection
        {Qt::Key_Up, "", false, true, -1}, // held while an editor is open
        {Qt::Key_Down, "", false, true, -1},
        {Qt::Key_Right, "", false, true, -1},
        {Qt::Key_Left, "", false, false, -1},
        {Qt::Key_Backspace, "\b", true, false, -1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.taste << " " << f.einfuegenAktiv);
        const TastenFolge folge = Taste(t, f.taste, s(f.text), f.einfuegenAktiv);
        EXPECT_EQ(folge.verbraucht, f.verbraucht);
        EXPECT_EQ(folge.sprungZeile, f.zeile);
    }
    // The jump follows the shown order.
    t.Sortiere(0, true);
    EXPECT_EQ(ListSprung(t, QLatin1Char('A')), 0);
    EXPECT_EQ(t.Text(0, 0), s("apfel"));
    // An empty table has no row to jump to and gives -1, the same value as a letter without a
    // match.
    EXPECT_EQ(ListSprung(Tabelle(), QLatin1Char('a')), -1);
}

TEST(ModellListeEreignisse, ClicksAndTheContextMenu)
{
    EXPECT_TRUE(KlickVerbraucht(false));
    EXPECT_FALSE(KlickVerbraucht(true));
    EXPECT_TRUE(DoppelklickAendert(true));
    EXPECT_FALSE(DoppelklickAendert(false));
    // Only 201 to 204 stand for an action; 0 and the next number up, 205, must fall back to Keine.
    EXPECT_EQ(KontextAktion(201), Aktion::Einfuegen);
    EXPECT_EQ(KontextAktion(202), Aktion::Aendern);
    EXPECT_EQ(KontextAktion(203), Aktion::Loeschen);
    EXPECT_EQ(KontextAktion(204), Aktion::Kopieren);
    EXPECT_EQ(KontextAktion(0), Aktion::Keine);
    EXPECT_EQ(KontextAktion(205), Aktion::Keine);
}
