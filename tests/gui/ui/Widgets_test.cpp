/*
 * Pins down how the form controls react to code and to the user: selection and change calls of the
 * popup menu, anchored placement, a form built from a table, limits on typed text, and the buttons
 * behind Return and Escape. Real widgets get synthesised keys, and lambdas in Change and
 * TextChange or on clicked count the calls. Changes made by code count as well as those of the
 * user, so where a counter is set up or reset decides what it measures. Geometry tests resize the
 * window and activate the layout by hand, so the new places can be read at once.
 */
#include "gui/ui/AnchorLayout.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TabPanel.h"
#include "gui/ui/TextFeld.h"
#include "support/TestUmgebung.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class WidgetsTest : public ::testing::Test
{
protected:
    void SetUp() override { TestUmgebung::Zuruecksetzen(); }
};

// --- PopupMenu ------------------------------------------------------------------------------

TEST_F(WidgetsTest, PopupFillingSelectsNothingAndCodeSetsRunTheHandlerOnce)
{
    PopupMenu p;
    int changes = 0;
    p.Change = [&] { ++changes; };
    p.ZeileHinzufuegen(QStringLiteral("eins"), QStringLiteral("1"));
    p.ZeileHinzufuegen(QStringLiteral("zwei"), 2);
    // A plain QComboBox would select the first row added to an empty list; here the choice stays
    // at -1 until someone makes one.
    EXPECT_EQ(p.Index(), -1);
    EXPECT_EQ(changes, 0);
    p.SetzeIndex(1);
    EXPECT_EQ(changes, 1);
    p.SetzeIndex(1); // same index: still once
    // The second call changes nothing in the selection, yet runs the handler again: one run for
    // each SetzeIndex, not for each difference.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(p.ZeilenTag(1).toInt(), 2);
    EXPECT_EQ(p.Text(), QStringLiteral("zwei"));
    // The new row pushes "zwei" from 1 to 2 and the selection moves along with it. The chosen row
    // is still the same, so the handler does not run.
    p.ZeileEinfuegen(0, QStringLiteral("null"));
    EXPECT_EQ(p.Index(), 2);
    EXPECT_EQ(changes, 2);
    p.SetzeIndex(-1);
    EXPECT_EQ(p.Index(), -1);
    EXPECT_EQ(p.Text(), QString());
    EXPECT_EQ(changes, 3);
    p.SetzeIndex(7); // out of range: no selection
    EXPECT_EQ(p.Index(), -1);
    p.SetzeIndex(0);
    changes = 0;
    // Clearing drops the selection silently, unlike SetzeIndex(-1), which ran the handler above.
    // Row 0 was selected first so that there is something to lose.
    p.Leeren();
    EXPECT_EQ(p.ZeilenAnzahl(), 0);
    EXPECT_EQ(p.Index(), -1);
    EXPECT_EQ(changes, 0);
    // The list is empty again, the state in which a combo box would pick its first new row.
    p.ZeileHinzufuegen(QStringLiteral("nach dem Leeren"));
    EXPECT_EQ(p.Index(), -1);
}

TEST_F(WidgetsTest, PopupUserChoiceRunsTheHandlerOnce)
{
    PopupMenu p;
    for (const char *t : {"a", "b", "c"})
        p.ZeileHinzufuegen(QString::fromLatin1(t));
    p.SetzeIndex(0);
    // Counted from here, after SetzeIndex(0), so only the key press can add to it.
    int changes = 0;
    p.Change = [&] { ++changes; };
    QTest::keyClick(&p, Qt::Key_Down);
    EXPECT_EQ(p.Index(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(WidgetsTest, PopupShowsDoubledAmpersandsOnce)
{
    PopupMenu p;
    p.ZeileHinzufuegen(QStringLiteral("Soo && Co"));
    // Two forms of the same row: ZeilenText and Text return it as it was given, while AnzeigeText
    // and the combo box's own texts hold what is shown, with the doubled ampersand reduced to one.
    EXPECT_EQ(p.ZeilenText(0), QStringLiteral("Soo && Co"));
    EXPECT_EQ(p.AnzeigeText(0), QStringLiteral("Soo & Co"));
    EXPECT_EQ(p.itemText(0), QStringLiteral("Soo & Co"));
    p.SetzeIndex(0);
    EXPECT_EQ(p.currentText(), QStringLiteral("Soo & Co"));
    EXPECT_EQ(p.Text(), QStringLiteral("Soo && Co"));
}

// --- AnchorLayout ---------------------------------------------------------------------------

struct SperrFall
{
    AnchorLayout::Kanten kanten;
    QRect erwartet; // after growing the container by 100 x 50
};

TEST_F(WidgetsTest, LocksKeepDistancesOrStretch)
{
    // The window grows from 300 by 200 to 400 by 250. Locked right only, the control moves from 20
    // to 120; locked left and right, it widens from 80 to 180. Locked at the bottom only, it moves
    // from 30 to 80; locked top and bottom, its height goes from 20 to 70. Without locks it stays
    // where it is, as if held left and top.
    const QList<SperrFall> faelle {
        {AnchorLayout::L | AnchorLayout::T, QRect(20, 30, 80, 20)},
        {AnchorLayout::T | AnchorLayout::R, QRect(120, 30, 80, 20)},
        {AnchorLayout::L | AnchorLayout::R | AnchorLayout::T, QRect(20, 30, 180, 20)},
        {AnchorLayout::L | AnchorLayout::B, QRect(20, 80, 80, 20)},
        {AnchorLayout::L | AnchorLayout::T | AnchorLayout::R | AnchorLayout::B,
         QRect(20, 30, 180, 70)},
        {AnchorLayout::Kanten(), QRect(20, 30, 80, 20)},
    };
    for (const auto &f : faelle) {
        QWidget fenster;
        auto *a = new AnchorLayout(&fenster, QSize(300, 200));
        auto *k = new QPushButton(&fenster);
        a->Setze(k, QRect(20, 30, 80, 20), f.kanten);
        // Equal to the layout's design size, so the control first appears exactly at its table
        // place.
        fenster.resize(300, 200);
        fenster.show();
        EXPECT_EQ(k->geometry(), QRect(20, 30, 80, 20));
        fenster.resize(400, 250);
        // Delivers what the resize has posted; activate then lays out at once if anything is still
        // pending.
        QApplication::sendPostedEvents();
        a->activate();
        EXPECT_EQ(k->geometry(), f.erwartet) << int(f.kanten);
    }
}

TEST_F(WidgetsTest, MovingAtRunTimeKeepsTheLocksFromTheNewPlace)
{
    QWidget fenster;
    auto *a = new AnchorLayout(&fenster, QSize(300, 200));
    auto *liste = new QWidget(&fenster);
    a->Setze(liste, QRect(10, 50, 280, 100), AnchorLayout::Kanten(0xF));
    fenster.resize(400, 300);
    fenster.show();
    a->activate();
    // The window is 100 larger each way than the design, so 280 by 100 becomes 380 by 200 with the
    // margins unchanged.
    EXPECT_EQ(AnchorLayout::Platz(liste), QRect(10, 50, 380, 200));
    // Moved while the window is 400 by 300, the list now keeps 10 pixels on the right and 50
    // below. At 300 by 200 that leaves a width of 300 - 10 - 10 = 280 and a height of 200 - 20 -
    // 50 = 130. Distances taken from the old design place would give other numbers.
    AnchorLayout::SetzePlatz(liste, QRect(10, 20, 380, 230));
    EXPECT_EQ(liste->geometry(), QRect(10, 20, 380, 230));
    fenster.resize(300, 200);
    a->activate();
    EXPECT_EQ(liste->geometry(), QRect(10, 20, 280, 130));
}

TEST_F(WidgetsTest, CoordinatesCountBelowTheMenuBar)
{
    QWidget fenster;
    auto *a = new AnchorLayout(&fenster, QSize(300, 200));
    auto *bar = new QMenuBar(&fenster);
    bar->addMenu(QStringLiteral("Ablage"));
    a->setMenuBar(bar);
    auto *l = new QLabel(&fenster);
    a->Setze(l, QRect(20, 20, 60, 18));
    fenster.resize(a->sizeHint());
    fenster.show();
    a->activate();
    const int h = bar->sizeHint().height();
    // With a bar of no height the two coordinate systems would coincide and the checks below would
    // prove nothing.
    EXPECT_GT(h, 0);
    // The widget's geometry includes the bar, while Platz takes it off again and returns the value
    // given to Setze.
    EXPECT_EQ(l->geometry(), QRect(20, 20 + h, 60, 18));
    EXPECT_EQ(AnchorLayout::Platz(l), QRect(20, 20, 60, 18));
}

// --- Tab panel and form tables --------------------------------------------------------------

TEST_F(WidgetsTest, FormTableBuildsControlsWithPagesAtThePanelOrigin)
{
    using Formular::Art;
    using K = AnchorLayout;
    // Places count from the window even for controls inside the panel. The tab numbers run
    // separately for the window and for the panel's own controls, which is why 0 and 1 occur in
    // both. The two rows named "Kat" are told apart by their index.
    const Formular::Element tabelle[] = {
        {.name = "Reiter",
         .art = Art::TabPanel,
         .links = 10,
         .oben = 10,
         .breite = 380,
         .hoehe = 200,
         .kanten = K::Kanten(0xF),
         .tab = 2,
         .seiten = 2},
        {.name = "Name",
         .art = Art::TextFeld,
         .links = 30,
         .oben = 50,
         .breite = 100,
         .hoehe = 22,
         .container = "Reiter",
         .seite = 0,
         .tab = 1,
         .maxLaenge = 5},
        {.name = "Art",
         .art = Art::PopupMenu,
         .links = 30,
         .oben = 80,
         .breite = 100,
         .hoehe = 20,
         .container = "Reiter",
         .seite = 0,
         .tab = 0},
        {.name = "Zweite",
         .art = Art::CheckBox,
         .links = 30,
         .oben = 50,
         .breite = 100,
         .hoehe = 20,
         .container = "Reiter",
         .seite = 1},
        {.name = "OK",
         .art = Art::PushButton,
         .links = 300,
         .oben = 220,
         .breite = 80,
         .hoehe = 20,
         .kanten = K::R | K::B,
         .tab = 1},
        {.name = "Liste",
         .art = Art::ListBox,
         .links = 10,
         .oben = 240,
         .breite = 100,
         .hoehe = 50,
         .tab = 0,
         .tabStopp = false},
        {.name = "Kat",
         .art = Art::PopupMenu,
         .links = 120,
         .oben = 240,
         .breite = 60,
         .hoehe = 20,
         .tab = 3,
         .index = 1},
        {.name = "Kat",
         .art = Art::PopupMenu,
         .links = 190,
         .oben = 240,
         .breite = 60,
         .hoehe = 20,
         .tab = 4,
         .index = 2},
        {.name = "Titel",
         .art = Art::Label,
         .links = 10,
         .oben = 280,
         .breite = 100,
         .hoehe = 40,
         .textGroesse = 36},
    };
    QWidget fenster;
    Formular::Form form(&fenster, QSize(400, 300));
    form.Baue(tabelle);
    fenster.resize(400, 300);
    fenster.show();
    auto *reiter = form.Hole<TabPanel>(QStringLiteral("Reiter"));
    ASSERT_TRUE(reiter);
    EXPECT_EQ(reiter->SeitenAnzahl(), 2);
    auto *name = form.Hole<TextFeld>(QStringLiteral("Name"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->parentWidget(), reiter->Seite(0));
    // The table's 30, 50 is found again in the window, although the field's parent is a page of
    // the panel that starts at 10, 10.
    EXPECT_EQ(name->mapTo(&fenster, QPoint(0, 0)), QPoint(30, 50));
    EXPECT_EQ(name->MaxLaenge(), 5);
    EXPECT_EQ(form.Hole<QWidget>(QStringLiteral("Zweite"))->parentWidget(), reiter->Seite(1));
    // Only the first page shows after building; the check box on the second one exists but stays
    // out of the tab order below.
    EXPECT_FALSE(reiter->Seite(1)->isVisible());
    EXPECT_EQ(form.Element(QStringLiteral("Kat"), 2)->geometry().left(), 190);
    EXPECT_EQ(Formular::Index(form.Element(QStringLiteral("Kat"), 2)), 2);
    EXPECT_EQ(Formular::TextGroesse(form.Element(QStringLiteral("Titel"))), 36);
    EXPECT_EQ(form.Element(QStringLiteral("Titel"))->font().pixelSize(), 36);
    EXPECT_FALSE(form.Element(QStringLiteral("Liste"))->focusPolicy() & Qt::TabFocus);

    // Tab order: the panel's own controls (Art before Name) follow the panel.
    auto *art = form.Element(QStringLiteral("Art"));
    auto *ok = form.Element(QStringLiteral("OK"));
    // Walks the focus chain as the Tab key would, passing over widgets that take no tab focus or
    // are not visible. The chain is a ring, so the walk comes back to its start at the latest and
    // ends, provided the start itself qualifies.
    auto naechster = [](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
        return w;
    };
    // OK has number 1 and the panel 2, so the panel's controls come next, in their own order 0 and
    // 1, before the first "Kat" with 3.
    EXPECT_EQ(naechster(ok), art);
    EXPECT_EQ(naechster(art), name);
    EXPECT_EQ(naechster(name), form.Element(QStringLiteral("Kat"), 1));

    fenster.resize(500, 400);
    form.Layout()->activate();
    // The window is 100 larger each way than the design: locked right and bottom, the button moves
    // from 300, 220 to 400, 320. The panel stretches from 380 by 200 to 480 by 300, and its page
    // has to follow.
    EXPECT_EQ(ok->geometry(), QRect(400, 320, 80, 20));
    EXPECT_EQ(reiter->size(), QSize(480, 300));
    EXPECT_EQ(reiter->Seite(0)->size(), QSize(480, 300));

    int changes = 0;
    reiter->Change = [&] { ++changes; };
    // Switched through the tab bar, as a click would do it; SetzeWert below does the same from
    // code, and both run the handler once.
    reiter->Reiter()->setCurrentIndex(1);
    EXPECT_EQ(reiter->Wert(), 1);
    EXPECT_TRUE(reiter->Seite(1)->isVisible());
    EXPECT_EQ(changes, 1);
    reiter->SetzeWert(0);
    EXPECT_EQ(changes, 2);
}

// --- Text field limits ----------------------------------------------------------------------

TEST_F(WidgetsTest, LimitsRestrictTypingButNeverTheTextSetByCode)
{
    TextFeld f;
    f.SetzeMaxLaenge(4);
    f.show();
    QTest::keyClicks(&f, QStringLiteral("123456"));
    EXPECT_EQ(f.text(), QStringLiteral("1234"));
    // 23 characters against a limit of 4: text from code is taken whole.
    f.setText(QStringLiteral("ein viel zu langer Text"));
    EXPECT_EQ(f.text(), QStringLiteral("ein viel zu langer Text"));
    // QLineEdit holds back returnPressed and editingFinished while its input is not acceptable, so
    // the overlong text has to count as acceptable.
    EXPECT_TRUE(f.hasAcceptableInput());
    // Deleting stays possible although 22 characters are still too many; only adding more is
    // refused, as the keys after this show.
    QTest::keyClick(&f, Qt::Key_Backspace);
    EXPECT_EQ(f.text(), QStringLiteral("ein viel zu langer Tex"));
    QTest::keyClicks(&f, QStringLiteral("xy"));
    EXPECT_EQ(f.text(), QStringLiteral("ein viel zu langer Tex"));

    f.setText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdefgh"));
    f.paste();
    // Pasting counts as user input: the eight characters are cut to the four allowed rather than
    // refused altogether.
    EXPECT_EQ(f.text(), QStringLiteral("abcd"));

    TextFeld jahr;
    jahr.SetzeMaske(QStringLiteral("9999"));
    jahr.show();
    QTest::keyClicks(&jahr, QStringLiteral("19a8x57"));
    // The letters are dropped one by one without ending the input, so 1, 9, 8 and 5 fill the four
    // places and the 7 finds none left.
    EXPECT_EQ(jahr.text(), QStringLiteral("1985"));
    // The mask binds the user alone, just like the length limit.
    jahr.setText(QStringLiteral("nineteen"));
    EXPECT_EQ(jahr.text(), QStringLiteral("nineteen"));
}

TEST_F(WidgetsTest, TextChangeRunsForCodeAndUser)
{
    TextFeld f;
    int changes = 0;
    f.TextChange = [&] { ++changes; };
    f.setText(QStringLiteral("a"));
    QTest::keyClick(&f, Qt::Key_B);
    EXPECT_EQ(changes, 2);
}

// --- Return and Escape ----------------------------------------------------------------------

TEST_F(WidgetsTest, ReturnAndEscapePressTheWindowsButtons)
{
    // A plain QWidget, not a QDialog, so Qt itself offers no default button and the keys work only
    // through StandardKnoepfe.
    QWidget fenster;
    auto *feld = new TextFeld(&fenster);
    auto *bereich = new TextArea(&fenster);
    auto *ok = new QPushButton(QStringLiteral("OK"), &fenster);
    auto *abbrechen = new QPushButton(QStringLiteral("Cancel"), &fenster);
    int okGedrueckt = 0, abbrechenGedrueckt = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++okGedrueckt; });
    QObject::connect(abbrechen, &QPushButton::clicked, [&] { ++abbrechenGedrueckt; });
    StandardKnoepfe::Setze(&fenster, ok, abbrechen);
    EXPECT_EQ(StandardKnoepfe::Standard(&fenster), ok);
    fenster.show();

    QTest::keyClick(feld, Qt::Key_Return);
    // The keypad's Enter is a key code of its own and has to press the same button as Return.
    QTest::keyClick(feld, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(feld, Qt::Key_Escape);
    EXPECT_EQ(okGedrueckt, 2);
    EXPECT_EQ(abbrechenGedrueckt, 1);

    QTest::keyClick(bereich, Qt::Key_Return);
    EXPECT_EQ(okGedrueckt, 2); // the text area keeps its line break
    EXPECT_TRUE(bereich->toPlainText().contains(QLatin1Char('\n')));

    // A disabled button must not be pressed by its key either, so the count stays at 2.
    ok->setEnabled(false);
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(okGedrueckt, 2);

    // One button for both keys.
    StandardKnoepfe::Setze(&fenster, abbrechen, abbrechen);
    QTest::keyClick(feld, Qt::Key_Return);
    QTest::keyClick(feld, Qt::Key_Escape);
    // One press from the first Escape plus one for each of the two keys now; the second Setze has
    // replaced the first pair.
    EXPECT_EQ(abbrechenGedrueckt, 3);
}

} // namespace
