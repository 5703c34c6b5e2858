/*
 * Drives a ListBox through its public calls, its hooks and simulated input, and checks both the
 * rows it reports and the signals of its Qt model. Rows come from two places: ListBoxZeile objects
 * owned by the list, or a ListBoxQuelle that computes its texts on request and sorts itself. Hooks
 * such as ExpandRow, CompareRows and KeyDown are plain function members set by the tests, and the
 * return value of several tells the list whether the hook has dealt with the matter. Tests that
 * depend on layout, scrolling or painting show the list first. Signal spies are attached after the
 * preparing fill where only the later rebuild should count.
 */
#include "gui/ui/ListBox.h"

#include "gui/ui/Eingabe.h"
#include "support/TestUmgebung.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Row i gets the cells "r{i}c0", "r{i}c1" and so on, then the ID 1000 + i. With three columns row
// 2 is r2c0, r2c1, r2c2, 1002. The ID sits at index spalten, so it is hidden only while the list
// shows no more than that many columns.
std::vector<ListBoxZeile> Zeilen(int n, int spalten = 3)
{
    std::vector<ListBoxZeile> z;
    for (int i = 0; i < n; ++i) {
        QStringList c;
        for (int s = 0; s < spalten; ++s)
            c.append(QStringLiteral("r%1c%2").arg(i).arg(s));
        c.append(QString::number(1000 + i)); // the record ID past the shown columns
        z.emplace_back(c, i);
    }
    return z;
}

class ListBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        liste.resize(400, 300);
        liste.SetzeSpaltenAnzahl(3);
    }
    ListBox liste;
};

TEST_F(ListBoxTest, ModelPassesTheTesterThroughBuildsEditsSortsAndExpansions)
{
    // In Fatal mode the tester aborts the run as soon as the model's signals and its contents
    // disagree. The steps below therefore need few checks of their own; their variety is the test.
    QAbstractItemModelTester pruefer(liste.Modell(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    liste.Fuelle(Zeilen(50));
    liste.ZeileHinzufuegen({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    liste.ZeileEntfernen(10);
    liste.SetzeSortierSpalte(0, false);
    liste.Sortiere();
    liste.ExpandRow = [this](int zeile) {
        for (int i = 0; i < 3; ++i)
            liste.ZeileHinzufuegen({QStringLiteral("kind %1 von %2").arg(i).arg(zeile)});
    };
    ListBoxZeile z({QStringLiteral("Ordner")});
    z.ordner = true;
    // Added after the descending sort, so the returned row number is good until the next sort.
    const int ordner = liste.ZeileHinzufuegen(std::move(z));
    liste.SetzeOffen(ordner, true);
    liste.SetzeSortierSpalte(0, true);
    liste.Sortiere();
    // The ascending sort ran with the folder open and may have moved it, so its row is looked up
    // again before closing.
    const int neu = [&] {
        for (int r = 0; r < liste.ZeilenAnzahl(); ++r)
            if (liste.IstOrdner(r))
                return r;
        return -1;
    }();
    liste.SetzeOffen(neu, false);
    liste.Leeren();
    EXPECT_EQ(liste.ZeilenAnzahl(), 0);
}

TEST_F(ListBoxTest, HiddenSlotHoldsTheRecordIdPastTheShownColumns)
{
    liste.Fuelle(Zeilen(5));
    EXPECT_EQ(liste.Modell()->columnCount(), 3);
    EXPECT_EQ(liste.Zelle(2, 3), QStringLiteral("1002"));
    EXPECT_EQ(liste.Zelle(2, 0), QStringLiteral("r2c0"));
    // The model offers no index past the shown columns; the hidden slot is reached through Zelle
    // and not through Qt views.
    EXPECT_FALSE(liste.Modell()->index(2, 3).isValid());
    // Writing past the end of a row lengthens it. The row had slots 0 to 3, and the skipped slot 6
    // reads as an empty string.
    liste.SetzeZelle(4, 7, QStringLiteral("weit"));
    EXPECT_EQ(liste.Zelle(4, 7), QStringLiteral("weit"));
    EXPECT_EQ(liste.Zelle(4, 6), QString());
    EXPECT_EQ(liste.Zelle(99, 0), QString());
}

TEST_F(ListBoxTest, BuildIsOneModelResetAndKeepsTheScrollPosition)
{
    liste.Fuelle(Zeilen(500));
    liste.show();
    liste.SetzeScrollPosition(120);
    // A column wider than the 400 pixel list gives the horizontal scroll bar a range, without
    // which position 30 could not be set.
    liste.SetzeSpaltenBreite(0, 900);
    liste.SetzeScrollPositionX(30);
    QSignalSpy reset(liste.Modell(), &QAbstractItemModel::modelReset);
    QSignalSpy eingefuegt(liste.Modell(), &QAbstractItemModel::rowsInserted);

    // The first added row becomes row 0, so the 500 old rows no longer count once the build has
    // begun. Rows can be written and read by number during the build, while the model reports
    // nothing until EndeAufbau.
    liste.BeginAufbau();
    for (int i = 0; i < 400; ++i) {
        const int r = liste.ZeileHinzufuegen({QStringLiteral("n%1").arg(i)});
        liste.SetzeZelle(r, 3, QString::number(i));
        EXPECT_EQ(liste.LetzteZeile(), i);
    }
    EXPECT_EQ(liste.Zelle(17, 3), QStringLiteral("17"));
    liste.EndeAufbau();

    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(eingefuegt.count(), 0);
    EXPECT_EQ(liste.ZeilenAnzahl(), 400);
    // Row 120 still exists among the 400 new rows, so the old position can be restored.
    EXPECT_EQ(liste.ScrollPosition(), 120);
    EXPECT_EQ(liste.ScrollPositionX(), 30);

    // A position past the rebuilt list leaves the vertical position as the list has it.
    liste.SetzeScrollPosition(380);
    const int vorher = liste.ScrollPosition();
    // Only 30 rows remain, so position 380 cannot be kept; the horizontal position does not depend
    // on the row count and stays.
    liste.Fuelle(Zeilen(30));
    EXPECT_LE(liste.ScrollPosition(), vorher);
    EXPECT_EQ(liste.ScrollPositionX(), 30);
}

TEST_F(ListBoxTest, SortIsStableUsesTheKeyHookAndKeepsTheSelectionOnItsRows)
{
    const QStringList werte {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("b"),
                             QStringLiteral("A"),  QStringLiteral("9"), QStringLiteral("100")};
    liste.BeginAufbau();
    for (int i = 0; i < werte.size(); ++i)
        liste.ZeileHinzufuegen({werte[i], QString::number(i)});
    liste.EndeAufbau();
    liste.SetzeAusgewaehlt(3, true); // "A"
    int aufrufe = 0;
    // The hook turns a cell into a sort key. Returning true with zahl set makes it a number, so 9
    // comes before 10 and 100, which a text comparison would not give. Returning false leaves "b"
    // and "A" to be compared as text, and these follow the numbers.
    liste.CompareRows = [&](const ListBoxZeile &z, int spalte, ListBoxSchluessel &s) {
        ++aufrufe;
        bool ok = false;
        const double v = z.Zelle(spalte).toDouble(&ok);
        if (!ok)
            return false;
        s.zahl = true;
        s.wert = v;
        return true;
    };
    liste.SetzeSortierSpalte(0, true);
    liste.Sortiere();
    // Keys are made once before sorting, not per comparison, so a costly hook runs six times for
    // six rows.
    EXPECT_EQ(aufrufe, werte.size()); // one key per row
    QStringList sortiert;
    for (int r = 0; r < liste.ZeilenAnzahl(); ++r)
        sortiert << liste.Zelle(r, 0) + QLatin1Char('/') + liste.Zelle(r, 1);
    EXPECT_EQ(sortiert.join(QLatin1Char(' ')), QStringLiteral("9/1 9/4 10/0 100/5 A/3 b/2"));
    // The selected "A" moved from row 3 to row 4 and took its selection along.
    EXPECT_EQ(liste.AusgewaehlteZeilen(), std::vector<int> {4});

    liste.SetzeSortierSpalte(0, false);
    liste.Sortiere();
    sortiert.clear();
    for (int r = 0; r < liste.ZeilenAnzahl(); ++r)
        sortiert << liste.Zelle(r, 0) + QLatin1Char('/') + liste.Zelle(r, 1);
    // Descending is not the ascending result reversed: the two 9 rows have equal keys and keep
    // their order, 9/1 before 9/4.
    EXPECT_EQ(sortiert.join(QLatin1Char(' ')), QStringLiteral("b/2 A/3 100/5 10/0 9/1 9/4"));
}

TEST_F(ListBoxTest, HeaderClickSortsAndTogglesUnlessTheColumnIsNotSortable)
{
    liste.Fuelle(Zeilen(4));
    liste.show();
    // Emitting the header's signal directly stands in for a mouse click, so no pixel position is
    // needed. The first click on a column sorts ascending, the second turns the direction round.
    liste.header()->sectionClicked(1);
    EXPECT_EQ(liste.SortierSpalte(), 1);
    EXPECT_TRUE(liste.Aufsteigend());
    liste.header()->sectionClicked(1);
    EXPECT_FALSE(liste.Aufsteigend());
    EXPECT_EQ(liste.Zelle(0, 1), QStringLiteral("r3c1"));
    liste.SetzeSortierbar(2, false);
    liste.header()->sectionClicked(2);
    // The click on the locked column 2 leaves column 1 as the sort column.
    EXPECT_EQ(liste.SortierSpalte(), 1);
}

TEST_F(ListBoxTest, TypingScrollsToTheFirstMatchingRowWithoutSelecting)
{
    liste.BeginAufbau();
    // Rows 0 to 149 start with "alpha" and rows 150 to 199 with "Beta"; row 200 has an empty text
    // that the search must cope with.
    for (int i = 0; i < 200; ++i)
        liste.ZeileHinzufuegen(
            {i < 150 ? QStringLiteral("alpha %1").arg(i) : QStringLiteral("Beta %1").arg(i)});
    liste.ZeileHinzufuegen({QString()});
    liste.EndeAufbau();
    liste.show();
    int changes = 0;
    liste.Change = [&] { ++changes; };
    // Without Shift this types a small "b", yet it finds "Beta 150", so the search ignores case.
    QTest::keyClick(&liste, Qt::Key_B);
    EXPECT_EQ(liste.ScrollPosition(), 150);
    EXPECT_EQ(liste.AuswahlIndex(), -1);
    EXPECT_EQ(changes, 0);
    liste.SetzeScrollPosition(0);
    QTest::keyClick(&liste, Qt::Key_B);
    EXPECT_EQ(liste.ScrollPosition(), 150);
    // A search without a match returns false and leaves the list where it was.
    EXPECT_FALSE(liste.Sprung(QStringLiteral("z")));
    EXPECT_EQ(liste.ScrollPosition(), 150);
}

TEST_F(ListBoxTest, KeyHookSeesKeyTextsAndSwallowsWhatItHandles)
{
    liste.Fuelle(Zeilen(3));
    QStringList gesehen;
    liste.KeyDown = [&](const QString &t) {
        // Recorded as code numbers because the arrow keys and Backspace arrive as control
        // characters: Up is 30, Down 31 and Backspace 8, while R comes as 114, the small letter.
        gesehen << QString::number(t.at(0).unicode());
        return t == Eingabe::Taste(Eingabe::Rueckschritt);
    };
    QTest::keyClick(&liste, Qt::Key_Up);
    QTest::keyClick(&liste, Qt::Key_Down);
    QTest::keyClick(&liste, Qt::Key_Backspace);
    QTest::keyClick(&liste, Qt::Key_R);
    EXPECT_EQ(gesehen.join(QLatin1Char(',')), QStringLiteral("30,31,8,114"));
}

TEST_F(ListBoxTest, SelectionByCodeAndItsChangeHandler)
{
    liste.Fuelle(Zeilen(10));
    int changes = 0;
    liste.Change = [&] { ++changes; };
    // With multiple selection allowed, SetzeAusgewaehlt adds to the selection, whereas
    // SetzeAuswahlIndex further down replaces it. AuswahlIndex reports the first selected row,
    // here 2 of {2, 7}.
    liste.SetzeAusgewaehlt(2, true);
    liste.SetzeAusgewaehlt(7, true);
    EXPECT_EQ(liste.AuswahlIndex(), 2);
    EXPECT_EQ(liste.AuswahlAnzahl(), 2);
    EXPECT_TRUE(liste.Ausgewaehlt(7));
    EXPECT_FALSE(liste.Ausgewaehlt(3));
    EXPECT_EQ(changes, 2);
    liste.SetzeAuswahlIndex(5);
    EXPECT_EQ(liste.AusgewaehlteZeilen(), std::vector<int> {5});
    liste.SetzeAuswahlIndex(-1);
    EXPECT_EQ(liste.AuswahlIndex(), -1);
    liste.AlleAuswaehlen();
    EXPECT_EQ(liste.AuswahlAnzahl(), 10);
    // Counting starts anew so that the clearing stands alone: ten selected rows vanish, but Change
    // runs once.
    changes = 0;
    liste.Leeren();
    EXPECT_EQ(changes, 1);
    liste.SetzeMehrfachAuswahl(false);
    liste.Fuelle(Zeilen(4));
    liste.SetzeAusgewaehlt(1, true);
    // In single selection mode choosing row 2 drops row 1.
    liste.SetzeAusgewaehlt(2, true);
    EXPECT_EQ(liste.AusgewaehlteZeilen(), std::vector<int> {2});
}

TEST_F(ListBoxTest, FolderRowsFillOnExpansionAndDropTheirRowsWhenClosed)
{
    int erweitert = 0;
    liste.ExpandRow = [&](int zeile) {
        ++erweitert;
        for (int i = 0; i < 2; ++i) {
            // While the hook runs, new rows go below the folder being opened and not to the end of
            // the list. The returned number is the child's real row, so its hidden slot can be
            // filled at once. The folder itself stays at zeile, since its children come after it.
            const int r = liste.ZeileHinzufuegen({liste.Zelle(zeile, 0) + QString::number(i)});
            liste.SetzeZelle(r, 3, QStringLiteral("id%1").arg(i));
        }
    };
    for (const char *name : {"A", "B"}) {
        ListBoxZeile z({QString::fromLatin1(name)});
        z.ordner = true;
        liste.ZeileHinzufuegen(std::move(z));
    }
    liste.ZeileHinzufuegen({QStringLiteral("C")});
    EXPECT_EQ(liste.ZeilenAnzahl(), 3);
    // The rows are now A, B, B0, B1, C. Opening A afterwards gives A, A0, A1, B, B0, B1, C, which
    // makes seven.
    liste.SetzeOffen(1, true);
    EXPECT_EQ(erweitert, 1);
    ASSERT_EQ(liste.ZeilenAnzahl(), 5);
    EXPECT_EQ(liste.Zelle(2, 0), QStringLiteral("B0"));
    EXPECT_EQ(liste.Zelle(3, 3), QStringLiteral("id1"));
    EXPECT_EQ(liste.Ebene(3), 1);
    EXPECT_EQ(liste.Zelle(4, 0), QStringLiteral("C"));
    EXPECT_TRUE(liste.Offen(1));
    liste.SetzeOffen(0, true);
    EXPECT_EQ(liste.Zelle(1, 0), QStringLiteral("A0"));
    EXPECT_EQ(liste.ZeilenAnzahl(), 7);
    liste.SetzeOffen(0, false);
    EXPECT_EQ(liste.ZeilenAnzahl(), 5);
    EXPECT_FALSE(liste.Offen(0));
    liste.SetzeOffen(0, true);
    // Closing discards the children, so the hook ran for B, for A and for A once more. Values kept
    // only in child rows are lost on closing.
    EXPECT_EQ(erweitert, 3); // opened again, asked again
}

TEST_F(ListBoxTest, ColumnWidthTextInPixelsPercentAndShares)
{
    liste.SetzeSpaltenAnzahl(4);
    liste.show();
    // Read after showing, since percentages and shares are worked out from the viewport's actual
    // width.
    const int w = liste.viewport()->width();
    // Pixels and percentages are taken off first, then the stars share the rest by weight. At a
    // width of 400 that is 100 and 100, and the remaining 200 splits into about 66 and 133. The
    // tolerance of 1 allows for rounding.
    liste.SetzeSpaltenBreiten(QStringLiteral("100,25%,*,2*"));
    EXPECT_EQ(liste.SpaltenBreite(0), 100);
    EXPECT_EQ(liste.SpaltenBreite(1), w / 4);
    const int rest = w - 100 - w / 4;
    EXPECT_NEAR(liste.SpaltenBreite(2), rest / 3, 1);
    EXPECT_NEAR(liste.SpaltenBreite(3), 2 * rest / 3, 1);
    // Columns without an entry share what is left equally, here two columns with (w - 110) / 2
    // each.
    liste.SetzeSpaltenBreiten(QStringLiteral("50,60"));
    EXPECT_EQ(liste.SpaltenBreite(1), 60);
    EXPECT_NEAR(liste.SpaltenBreite(2), (w - 110) / 2, 1);
}

TEST_F(ListBoxTest, PaintHooksGetCellLocalCoordinates)
{
    liste.Fuelle(Zeilen(6));
    liste.SetzeUeberschriftenSichtbar(false);
    liste.SetzeSpaltenBreiten(QStringLiteral("*,*,*"));
    QList<QRect> gesehen;
    // Returning true says the background is done, on odd rows too, where nothing is drawn.
    liste.CellBackgroundPaint = [&](QPainter &g, int zeile, int, const QRect &r) {
        gesehen << r;
        if (zeile % 2 == 0)
            g.fillRect(r, Qt::red);
        return true;
    };
    int text = 0;
    // Claims the text of the first cell alone; false leaves the other cells to the list's own
    // drawing.
    liste.CellTextPaint = [&](QPainter &, int zeile, int spalte, const QRect &) {
        ++text;
        return zeile == 0 && spalte == 0;
    };
    liste.show();
    const QImage bild = liste.viewport()->grab().toImage();
    ASSERT_FALSE(gesehen.isEmpty());
    // The painter is shifted to the cell before the hook runs, so a hook draws from (0, 0)
    // whatever the row and column.
    for (const QRect &r : gesehen)
        EXPECT_EQ(r.topLeft(), QPoint(0, 0));
    EXPECT_GT(text, 0);
    const int h = liste.visualRect(liste.Modell()->index(0, 0)).height();
    // The middle of the viewport lies in the second of three equal columns. Red found there in
    // rows 0 and 2 but not in row 1 shows that the local rectangles landed on the right cells.
    const int x = liste.viewport()->width() / 2;
    EXPECT_EQ(QColor(bild.pixel(x, h / 2)), QColor(Qt::red));
    EXPECT_NE(QColor(bild.pixel(x, h + h / 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(bild.pixel(x, 2 * h + h / 2)), QColor(Qt::red));
}

TEST_F(ListBoxTest, EditableCellsAndCheckBoxesReportTheirChange)
{
    liste.Fuelle(Zeilen(3));
    // A kind can be set for a whole column or for a single cell: column 1 becomes editable in each
    // row, while the check box exists at row 2, column 2 alone.
    liste.SetzeSpaltenArt(1, ListBoxModell::Editierbar);
    liste.SetzeZellArt(2, 2, ListBoxModell::Haken);
    QStringList gesehen;
    liste.CellAction = [&](int r, int s) { gesehen << QStringLiteral("%1:%2").arg(r).arg(s); };
    auto *m = liste.Modell();
    EXPECT_TRUE(m->flags(m->index(0, 1)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(m->flags(m->index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(m->setData(m->index(1, 1), QStringLiteral("neu")));
    // An edit of a plain cell is refused and does not reach CellAction, which is why just two
    // actions are recorded.
    EXPECT_FALSE(m->setData(m->index(1, 0), QStringLiteral("nein")));
    EXPECT_TRUE(m->setData(m->index(2, 2), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(liste.Zelle(1, 1), QStringLiteral("neu"));
    EXPECT_TRUE(liste.Haken(2, 2));
    EXPECT_EQ(gesehen.join(QLatin1Char(' ')), QStringLiteral("1:1 2:2"));
}

TEST_F(ListBoxTest, ContextualClickIsKnownInsideTheMouseHook)
{
    liste.Fuelle(Zeilen(3));
    liste.show();
    QList<bool> kontext;
    // Returning true swallows the click, so neither button changes the selection. KontextKlick is
    // true while the hook handles the right button and false again once the click is over.
    liste.MouseDown = [&](int, int) {
        kontext << Eingabe::KontextKlick();
        return true;
    };
    const QPoint p = liste.visualRect(liste.Modell()->index(1, 0)).center();
    QTest::mouseClick(liste.viewport(), Qt::RightButton, {}, p);
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(kontext, (QList<bool> {true, false}));
    EXPECT_FALSE(Eingabe::KontextKlick());
    EXPECT_EQ(liste.AuswahlIndex(), -1); // swallowed
}

// A table of its own: texts made from the row's number, sorted by a key per row.
class TestQuelle : public ListBoxQuelle
{
public:
    explicit TestQuelle(int n)
    {
        for (int i = 0; i < n; ++i)
            ordnung.push_back(i);
    }
    int ZeilenAnzahl() const override { return int(ordnung.size()); }
    // Each text is derived from the original number behind the shown row, so reordering ordnung
    // moves whole rows. Number 7 gives "w1", "r7" and "5007". A row out of range reads as empty.
    QString Text(int zeile, int spalte) const override
    {
        if (zeile < 0 || zeile >= ZeilenAnzahl())
            return {};
        const int i = ordnung[size_t(zeile)];
        if (spalte == 0)
            return QStringLiteral("w%1").arg(i % 3); // equal keys for stability
        if (spalte == 2)
            return QString::number(5000 + i); // the record ID past the shown columns
        return QStringLiteral("r%1").arg(i);
    }
    int Ausrichtung(int, int spalte) const override
    {
        return spalte == 1 ? int(Qt::AlignRight | Qt::AlignVCenter) : 0;
    }
    QVariant ZellTag(int zeile, int spalte) const override
    {
        return spalte == 1 ? QVariant(ordnung[size_t(zeile)]) : QVariant();
    }
    // Sorts row positions rather than texts and hands them back in vorher: entry k is the old row
    // now standing at row k. The list needs this to move its selection. With six rows an ascending
    // sort by column 0 gives 0, 3, 1, 4, 2, 5.
    bool Sortiere(int spalte, bool aufsteigend, std::vector<int> &vorher) override
    {
        ++sortiert;
        std::vector<int> reihe(ordnung.size());
        std::iota(reihe.begin(), reihe.end(), 0);
        std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
            const QString ta = Text(a, spalte), tb = Text(b, spalte);
            // Descending swaps the operands instead of negating the result, so equal texts still
            // count as equal and stable_sort keeps their order.
            return aufsteigend ? ta < tb : tb < ta;
        });
        std::vector<int> neu;
        for (int r : reihe)
            neu.push_back(ordnung[size_t(r)]);
        // Replaced after sorting, because Text reads through ordnung during the comparisons.
        ordnung = neu;
        vorher = reihe;
        return true;
    }
    // Maps the shown row to the original number.
    std::vector<int> ordnung;
    int sortiert = 0;
};

TEST_F(ListBoxTest, SourceIsShownWithoutCopyingAndSortsThroughItselfKeepingTheSelection)
{
    liste.SetzeSpaltenAnzahl(2);
    liste.show();
    QAbstractItemModelTester pruefer(liste.Modell(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Own rows come first, so that setting the source has a scroll position to preserve and rows
    // to replace.
    liste.Fuelle(Zeilen(300, 2));
    liste.SetzeScrollPosition(120);
    QSignalSpy reset(liste.Modell(), &QAbstractItemModel::modelReset);
    // The test keeps its share of the pointer to look at the sort counter later.
    auto quelle = std::make_shared<TestQuelle>(200);
    liste.SetzeQuelle(quelle);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(liste.Quelle(), quelle.get());
    EXPECT_EQ(liste.ZeilenAnzahl(), 200);
    EXPECT_EQ(liste.ScrollPosition(), 120);
    EXPECT_EQ(liste.Zelle(7, 1), QStringLiteral("r7"));
    EXPECT_EQ(liste.Zelle(7, 2), QStringLiteral("5007")); // hidden slot
    EXPECT_EQ(liste.ZellTag(7, 1).toInt(), 7);
    EXPECT_FALSE(liste.Modell()->index(7, 2).isValid());
    EXPECT_EQ(liste.Modell()->data(liste.Modell()->index(7, 1), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(liste.Modell()->data(liste.Modell()->index(7, 0)).toString(), QStringLiteral("w1"));

    liste.SetzeAusgewaehlt(4, true); // "r4", key w1
    liste.SetzeAusgewaehlt(5, true); // "r5", key w2
    liste.header()->sectionClicked(0);
    EXPECT_EQ(quelle->sortiert, 1);
    // Stable: w0 rows in their old order, then w1 ...
    EXPECT_EQ(liste.Zelle(0, 1), QStringLiteral("r0"));
    EXPECT_EQ(liste.Zelle(1, 1), QStringLiteral("r3"));
    std::vector<QString> gewaehlt;
    // Of the 200 rows 67 have key w0 and 67 have w1, so r4 moved to row 68 and r5 to row 135. Both
    // must still be selected.
    for (int r : liste.AusgewaehlteZeilen())
        gewaehlt.push_back(liste.Zelle(r, 1));
    EXPECT_EQ(gewaehlt, (std::vector<QString> {QStringLiteral("r4"), QStringLiteral("r5")}));

    // Cells of a source are read-only; rows of our own replace it.
    liste.SetzeZelle(0, 1, QStringLiteral("x"));
    EXPECT_EQ(liste.Zelle(0, 1), QStringLiteral("r0"));
    // The first own row drops the source with its 200 rows, so the list holds one row and not 201.
    liste.ZeileHinzufuegen({QStringLiteral("eigen")});
    EXPECT_EQ(liste.Quelle(), nullptr);
    EXPECT_EQ(liste.ZeilenAnzahl(), 1);

    // Without keeping the scroll position the list starts at the top.
    liste.SetzeQuelle(std::make_shared<TestQuelle>(200));
    liste.SetzeScrollPosition(90);
    liste.SetzeQuelle(std::make_shared<TestQuelle>(200), false);
    EXPECT_EQ(liste.ScrollPosition(), 0);
    liste.Leeren();
    EXPECT_EQ(liste.Quelle(), nullptr);
}

TEST_F(ListBoxTest, HundredThousandRowsBuildInOneReset)
{
    QSignalSpy reset(liste.Modell(), &QAbstractItemModel::modelReset);
    liste.Fuelle(Zeilen(100000, 8));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(liste.ZeilenAnzahl(), 100000);
    // Eight shown columns put the ID in slot 8: 1000 + 99999 = 100999.
    EXPECT_EQ(liste.Zelle(99999, 8), QStringLiteral("100999"));
}

} // namespace
