/*
 * Drives the main window Modelle with clicks, keys, menu commands and direct calls, and checks its
 * geometry, filter panel, saved state and menus. A fixture seeds a fresh database and makes it and
 * the settings store global before a test opens the window, because the window fills its popups
 * and its list on opening. Most filter tests turn on one comparison: the panel's present state
 * against the state of the last list build decides whether the list is current, stale or blocked.
 * Closing the window writes its state to the settings store, so the database must outlive the
 * window. Global switches, the palette and the date picker are shared by the whole process and are
 * put back after use.
 */
#include "core/catalog/VorgabeListe.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "framework/Hooks.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"
#include "gui/catalog/VorgabeVerwalten.h"
#include "gui/mainwindow/Hauptliste.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/Finden.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TabPanel.h"
#include "gui/ui/TextFeld.h"
#include "support/MenueNachDialog.h"
#include "support/ModellFabrik.h"
#include "support/Stoerungen.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// The literals hold umlauts and symbols as UTF-8, so the conversion names that encoding instead of
// relying on a default.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A seeded database of the kind with a settings store, and the main window on it.
class ModelleFenster : public ::testing::TestWithParam<int>
{
protected:
    // Database and settings must be global before Oeffne runs. The seed fixes the counts the tests
    // expect: three models, two whose Baureihe contains "BR 0", and one with the maker "Werk
    // Zülpich".
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        db = OffeneProgrammDatenbank(GetParam());
        db->AlsGlobale();
        u.MitVoreinstellungen();
        // The tests type and expect dates in this format, for example 01.02.2024, so it is set
        // before a window exists.
        GlobaleDaten::VorEin->SetDatumFormat(0); // dd.mm.yyyy
        GlobaleDaten::FensterStatusSpeichern = true;
        ModellFabrik f(*db->db);
        // The returned value, not the display text, is what the model BR 01 gets as its maker
        // below.
        maerklin = f.Vorgabe(s("Hersteller"), s("Werk Zülpich"));
        f.Vorgabe(s("Hersteller"), s("Roco"));
        // Only this model has a maker, so filtering by maker leaves exactly one row.
        f.Modell({{s("Baureihe"), s("BR 01")}, {s("Hersteller"), maerklin}});
        f.Modell({{s("Baureihe"), s("BR 03")}});
        // Quotes and a percent sign in the data let a filter test show that both are matched as
        // plain characters.
        f.Modell({{s("Baureihe"), s("Köf 'II' 50%")}});
        // The arguments are level, parent key, own key and name: 9002 and 9003 become children of
        // 9001, and neither has children of its own.
        f.Kategorie(1, s("Top"), s("9001"), s("0 Eigene"));
        f.Kategorie(2, s("9001"), s("9002"), s("Unter A"));
        f.Kategorie(2, s("9001"), s("9003"), s("Unter B"));
    }
    void TearDown() override
    {
        // The window goes first, because closing it still writes its state through the settings
        // and the database released below.
        Schliesse();
        // Pickers set by a test capture that test's locals by reference, so none may stay
        // registered after it.
        Modelle::SetzeDatumWaehler(nullptr);
        // The global pointer is cleared before the store is released, so that it is not left
        // pointing at a destroyed object.
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        // googletest runs TearDown even when SetUp was skipped or stopped early, and db is still
        // null then.
        if (db && db->db)
            db->db->Close();
    }
    // Pending events are handled before the window is handed out, so that work posted during
    // opening is done when a test starts its checks.
    Modelle &Oeffne()
    {
        Modelle &m = Fenster::Modelle();
        QCoreApplication::processEvents();
        return m;
    }
    // Does nothing to the window if none is open, so a test may call it itself and TearDown may
    // call it again. References from Oeffne are invalid afterwards.
    void Schliesse()
    {
        if (Modelle *m = Modelle::Offen()) {
            // With this switch off, close() does not ask the application to quit; it is turned on
            // again at the end for tests that close by hand.
            GlobaleDaten::AutoBeenden = false;
            m->close();
        }
        // processEvents does not carry out deferred deletion, so these events are sent explicitly.
        // Otherwise the old window could still exist when the next one is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobaleDaten::AutoBeenden = true;
    }
    // Resizes the window so that its content has this size.
    static void Inhalt(Modelle &m, int breite, int hoehe)
    {
        // The window's size includes the menu bar, so its height is added to get the wanted
        // content height.
        m.resize(breite, hoehe + m.menuBar()->sizeHint().height());
        QCoreApplication::processEvents();
        // Activating the layout applies the new geometry at once, so that positions can be read
        // right after the call.
        m.centralWidget()->layout()->activate();
    }
    // Compares the whole text and returns the first match, or -1 if there is none. In the preset
    // popups row 0 is the empty row, so a real entry is found at 1 or above.
    static int Zeile(PopupMenu *p, const QString &text)
    {
        for (int i = 0; i < p->ZeilenAnzahl(); ++i)
            if (p->AnzeigeText(i) == text)
                return i;
        return -1;
    }
    // Builds the text with the program's own date conversion, so callers need not spell out the
    // format.
    static QString Datum(int j, int mo, int t)
    {
        return StringUtils::Date2Text(ZeitUtils::Mitternacht(QDate(j, mo, t)));
    }

    WechselUmgebung u;
    // Declared after u and therefore destroyed before it.
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    QString maerklin;
};

INSTANTIATE_BOTH_KINDS(ModelleFenster);

// The main window on a server of the test's own, which the case kills and starts again.
class ModelleAusfall : public Stoerungen::AufEigenemServer<ModelleFenster>
{
protected:
    // The test's own server must be ready before the base class opens and seeds a database on it.
    void SetUp() override
    {
        SKIP_WITHOUT_ROOT();
        ASSERT_TRUE(ServerBereit());
        ModelleFenster::SetUp();
    }
    // The server has to be running again first, because the base class closes the window, which
    // saves its state, and then the connection.
    void TearDown() override
    {
        ServerZurueck();
        ModelleFenster::TearDown();
    }
};

INSTANTIATE_KIND(ModelleAusfall, 5);

// ---- Form
// ----------------------------------------------------------------------------------------

struct Platz
{
    const char *name;
    // -1 for a control that exists once; otherwise the number within a group, such as 1 to 5 for
    // Kategorie.
    int index;
    QRect design; // as the form gives it
    bool popup; // raised by one pixel when the window opens
    // The content edges the control keeps its distance to. Two opposite edges make it stretch, a
    // single right or bottom edge makes it move.
    AnchorLayout::Kanten kanten;
};

using K = AnchorLayout::Kanten;
const K LT = K(AnchorLayout::L | AnchorLayout::T);
const K TR = K(AnchorLayout::T | AnchorLayout::R);
const K LB = K(AnchorLayout::L | AnchorLayout::B);
const K LRB = K(AnchorLayout::L | AnchorLayout::R | AnchorLayout::B);
const K LTRB = K(AnchorLayout::L | AnchorLayout::T | AnchorLayout::R | AnchorLayout::B);

// Positions within the window's content at its design size of 1098 by 480. This is a selection of
// the controls, chosen to include every combination of edges defined above.
const Platz plaetze[] = {
    {"BaureiheText", -1, {20, 20, 63, 18}, false, LT},
    {"Baureihe", -1, {83, 19, 193, 22}, false, LT},
    {"HaendlerText", -1, {299, 20, 55, 18}, false, LT},
    {"Haendler", -1, {358, 20, 240, 20}, true, LT},
    {"HerstellerText", -1, {622, 20, 67, 18}, false, LT},
    {"Hersteller", -1, {691, 20, 228, 20}, true, LT},
    {"InArbeit", -1, {943, 22, 16, 16}, false, TR},
    {"Aktualisieren", -1, {973, 19, 105, 20}, false, TR},
    {"ErweitertBereich", -1, {15, 45, 910, 120}, false, LT},
    {"GesellschaftText", -1, {20, 50, 84, 18}, false, LT},
    {"Gesellschaft", -1, {106, 50, 508, 20}, true, LT},
    {"Protokoll", -1, {704, 50, 215, 20}, true, LT},
    {"Massstab", -1, {80, 80, 112, 20}, true, LT},
    {"Zug", -1, {247, 80, 287, 20}, true, LT},
    {"Ort", -1, {599, 80, 320, 20}, true, LT},
    {"GleisSystem", -1, {64, 110, 180, 20}, true, LT},
    {"Bewertung", -1, {341, 110, 329, 20}, true, LT},
    {"ErstProduktJahr", -1, {805, 107, 44, 22}, false, LT},
    {"LetztProduktJahr", -1, {875, 107, 44, 22}, false, LT},
    {"KaufDatumVon", -1, {118, 138, 90, 22}, false, LT},
    {"KaufDatumVonKalender", -1, {213, 138, 23, 23}, false, LT},
    {"KaufDatumBis", -1, {263, 138, 90, 22}, false, LT},
    {"VerkaufsDatumVon", -1, {515, 138, 90, 22}, false, LT},
    {"VerkaufsDatumBisKalender", -1, {754, 138, 23, 23}, false, LT},
    {"Epoche", -1, {859, 140, 60, 20}, true, LT},
    {"KategorieText", -1, {20, 170, 69, 18}, false, LT},
    {"Kategorie", 1, {89, 170, 160, 20}, true, LT},
    {"Kategorie", 5, {759, 170, 160, 20}, true, LT},
    {"FilterText", -1, {20, 200, 38, 18}, false, LT},
    {"Filter", -1, {58, 199, 684, 22}, false, LT},
    {"FilterArt", -1, {750, 200, 120, 20}, true, LT},
    // The panel button grows by 3 when it opens.
    {"ErweitertButton", -1, {891, 199, 28, 23}, false, LT},
    {"Hauptliste", -1, {20, 240, 1058, 180}, false, LTRB},
    // The hint ends 30 above the buttons.
    {"Hinweis", -1, {19, 260, 1060, 150}, false, LTRB},
    {"Einfuegen", -1, {20, 440, 80, 20}, false, LB},
    {"Kopieren", -1, {320, 440, 80, 20}, false, LB},
    {"AnzahlAus", -1, {451, 441, 627, 18}, false, LRB},
};

// The place at a content size: what follows the right and bottom edges moves or stretches.
QRect Erwartet(const Platz &p, int dx, int dy)
{
    // At a content of 1300 by 620, dx is 202 and dy is 140. The list at {20, 240, 1058, 180} holds
    // all four edges and becomes {20, 240, 1260, 320}. AnzahlAus holds left, right and bottom, so
    // it widens from 627 to 829 and moves from 441 to 581.
    QRect r = p.design;
    if (p.popup)
        r.translate(0, -1);
    // A control without the right edge ignores dx, and one without the bottom edge ignores dy, so
    // the left and top cases need no branch of their own.
    const bool l = p.kanten & AnchorLayout::L, rr = p.kanten & AnchorLayout::R;
    const bool t = p.kanten & AnchorLayout::T, b = p.kanten & AnchorLayout::B;
    if (l && rr)
        r.setWidth(r.width() + dx);
    else if (rr)
        r.translate(dx, 0);
    if (t && b)
        r.setHeight(r.height() + dy);
    else if (b)
        r.translate(0, dy);
    return r;
}

TEST_P(ModelleFenster, ControlsLieWhereTheFormPutsThemAndFollowTheirEdges)
{
    Modelle &m = Oeffne();
    EXPECT_EQ(m.windowTitle(), s("Trains"));
    // This minimum is why dx is 2 and not 0 at the first size tested below.
    EXPECT_EQ(m.minimumWidth(), 1100);
    // The design width 1098 is below the minimum: the window opens 2 wider.
    for (const QSize &inhalt : {QSize(1100, 480), QSize(1300, 620)}) {
        Inhalt(m, inhalt.width(), inhalt.height());
        // Stops here if the content did not get the requested size, since the offsets computed
        // from it would then make the rectangles fail for a misleading reason.
        ASSERT_EQ(m.centralWidget()->size(), inhalt);
        for (const Platz &p : plaetze) {
            QWidget *w = m.Element(QLatin1String(p.name), p.index);
            ASSERT_NE(w, nullptr) << p.name;
            EXPECT_EQ(m.Platz(w), Erwartet(p, inhalt.width() - 1098, inhalt.height() - 480))
                << p.name << p.index << " at " << inhalt.width() << "x" << inhalt.height();
        }
    }
}

TEST_P(ModelleFenster, FormStartsWithItsTextsAndStates)
{
    Modelle &m = Oeffne();
    // Category levels run from 1 to 5; a number on either side of that range gives a null pointer.
    EXPECT_EQ(m.Kategorie(0), nullptr);
    EXPECT_EQ(m.Kategorie(6), nullptr);
    EXPECT_EQ(m.FilterArt()->ZeilenAnzahl(), 3);
    EXPECT_EQ(m.FilterArt()->AnzeigeText(0), s("Or"));
    EXPECT_EQ(m.FilterArt()->AnzeigeText(2), s("Word group"));
    EXPECT_EQ(m.FilterArt()->Index(), 0);
    EXPECT_EQ(m.Hinweis()->text(), s("Please update"));
    EXPECT_EQ(m.Aktualisieren()->text(), s("Update"));
    // Update is both the default and the cancel button of the window, which is why later tests can
    // refresh with the Return key.
    EXPECT_EQ(StandardKnoepfe::Standard(&m), m.Aktualisieren());
    EXPECT_EQ(StandardKnoepfe::Abbrechen(&m), m.Aktualisieren());
    EXPECT_EQ(m.Label(s("LetztProduktJahrText"))->text(), s("-"));
    EXPECT_EQ(m.Filter()->toolTip(), Modelle::HlpFilter());
    EXPECT_EQ(m.ErweitertButton()->text(), s("\u25B2"));
    EXPECT_EQ(m.Baureihe()->MaxLaenge(), 250);
    EXPECT_EQ(m.KaufDatumVon()->MaxLaenge(), 10);
    EXPECT_EQ(m.ErstProduktJahr()->Maske(), s("9999"));
    EXPECT_FALSE(m.InArbeit()->isVisible());
    // The calendar buttons and the list stay out of the Tab order; the next test relies on that
    // too.
    EXPECT_EQ(m.KaufDatumVonKalender()->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(m.HauptlisteBox()->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(m.HauptlisteBox()->ListenName, s("ModellListe"));
    // The preset popups: the empty row first, then the presets by value.
    EXPECT_EQ(m.Hersteller()->AnzeigeText(0), QString());
    // At least 1, because row 0 is the empty choice that means no filter.
    EXPECT_GE(Zeile(m.Hersteller(), s("Werk Zülpich")), 1);
    EXPECT_EQ(m.Hersteller()->Index(), 0);
    // Built on opening: the list is current and shows the three models.
    EXPECT_EQ(m.GetListAnzahl(), 3);
    EXPECT_TRUE(m.HauptlisteBox()->isEnabled());
    EXPECT_FALSE(m.Aktualisieren()->isEnabled());
    EXPECT_FALSE(m.Hinweis()->isVisible());
}

// Walks Qt's focus chain, which is a ring, from Baureihe until it comes back to Baureihe, and
// collects the fields Tab can reach.
TEST_P(ModelleFenster, TabPassesTheFieldsInReadingOrder)
{
    Modelle &m = Oeffne();
    QStringList folge;
    QWidget *w = m.Baureihe();
    do {
        // The chain also holds the window itself and unnamed inner widgets, which are left out
        // here. Only the focus policy counts, not whether a control is enabled, so the disabled
        // category levels 2 to 5 appear. A number above 0 is appended, giving "Kategorie3" for
        // example.
        if ((w->focusPolicy() & Qt::TabFocus) && m.isAncestorOf(w) && !w->objectName().isEmpty())
            folge << w->objectName()
                    + (Formular::Index(w) > 0 ? QString::number(Formular::Index(w)) : QString());
        w = w->nextInFocusChain();
    } while (w != m.Baureihe());
    const QStringList erwartet = {s("Baureihe"),
                                  s("Haendler"),
                                  s("Hersteller"),
                                  s("Aktualisieren"),
                                  s("Gesellschaft"),
                                  s("Protokoll"),
                                  s("Massstab"),
                                  s("Zug"),
                                  s("Ort"),
                                  s("GleisSystem"),
                                  s("Bewertung"),
                                  s("ErstProduktJahr"),
                                  s("LetztProduktJahr"),
                                  s("KaufDatumVon"),
                                  s("KaufDatumBis"),
                                  s("VerkaufsDatumVon"),
                                  s("VerkaufsDatumBis"),
                                  s("Epoche"),
                                  s("Kategorie1"),
                                  s("Kategorie2"),
                                  s("Kategorie3"),
                                  s("Kategorie4"),
                                  s("Kategorie5"),
                                  s("Filter"),
                                  s("FilterArt"),
                                  s("ErweitertButton"),
                                  s("Einfuegen"),
                                  s("Aendern"),
                                  s("Loeschen"),
                                  s("Kopieren")};
    EXPECT_EQ(folge, erwartet);
}

TEST_P(ModelleFenster, DarkModeOpensWithoutABoxAndMarksInvalidFields)
{
    // A dark window colour with light text is what the dark mode test is expected to recognise.
    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(30, 30, 30));
    dunkel.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dunkel);
    ASSERT_TRUE(DialogHilfsroutinen::DunkelModus());
    // The second round opens a window that restores the state stored by the first one, including
    // the invalid date.
    for (int mal = 0; mal < 2; ++mal) {
        Modelle &m = Oeffne();
        // No such day or month exists, so the field must show its invalid mark, which is italic
        // type.
        m.KaufDatumVon()->setText(s("99.99.9999"));
        EXPECT_TRUE(m.KaufDatumVon()->font().italic());
        // The calendar buttons' size has no dark background: no box for it, ever.
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty()) << mal;
        Schliesse();
    }
    // The palette belongs to the application, so it is reset for the tests that follow.
    QApplication::setPalette(QPalette());
}

TEST_P(ModelleFenster, HidingThePanelMovesTheRowsUpAndShowingItBringsThemBack)
{
    Modelle &m = Oeffne();
    Inhalt(m, 1100, 480);
    // The category row sits at 170 with the panel shown and at 50 without it, so everything below
    // the panel moves by 120.
    EXPECT_EQ(m.PositionEingeblendet, 170);
    EXPECT_EQ(m.PositionAusgeblendet, 50);
    QTest::mouseClick(m.ErweitertButton(), Qt::LeftButton);
    EXPECT_TRUE(m.ErweitertBereich()->isHidden());
    EXPECT_EQ(m.ErweitertButton()->text(), s("\u25C0\uFE0E"));
    EXPECT_EQ(m.Platz(m.Label(s("KategorieText"))).top(), 50);
    // One above its label, because popups were raised by a pixel on opening and the move must keep
    // that offset.
    EXPECT_EQ(m.Platz(m.Kategorie(3)).top(), 49);
    EXPECT_EQ(m.Platz(m.Label(s("FilterText"))).top(), 80);
    EXPECT_EQ(m.Platz(m.Filter()).top(), 79);
    EXPECT_EQ(m.Platz(m.ErweitertButton()).top(), 79);
    // The top goes from 240 to 120 and the height from 180 to 300, so the lower edge stays at 420,
    // clear of the buttons at 440.
    EXPECT_EQ(m.Platz(m.HauptlisteBox()), QRect(20, 120, 1060, 300));
    EXPECT_EQ(m.Platz(m.Hinweis()), QRect(19, 140, 1062, 270));
    // Hiding it is a change against the last build.
    EXPECT_TRUE(m.Aktualisieren()->isEnabled());
    // The rows keep their place when the window grows afterwards.
    Inhalt(m, 1100, 580);
    // 100 more content height goes entirely into the list, while its top stays at the moved
    // position.
    EXPECT_EQ(m.Platz(m.HauptlisteBox()), QRect(20, 120, 1060, 400));
    Inhalt(m, 1100, 480);

    QTest::mouseClick(m.ErweitertButton(), Qt::LeftButton);
    EXPECT_FALSE(m.ErweitertBereich()->isHidden());
    EXPECT_EQ(m.ErweitertButton()->text(), s("\u25B2"));
    EXPECT_EQ(m.Platz(m.Label(s("KategorieText"))).top(), 170);
    EXPECT_EQ(m.Platz(m.Filter()).top(), 199);
    EXPECT_EQ(m.Platz(m.HauptlisteBox()), QRect(20, 240, 1060, 180));
    EXPECT_EQ(m.Platz(m.Hinweis()), QRect(19, 260, 1062, 150));
    // With the panel shown again, the state equals that of the last build, so nothing is left to
    // update.
    EXPECT_FALSE(m.Aktualisieren()->isEnabled());
}

TEST_P(ModelleFenster, AtItsSmallestTheWindowKeepsAUsableListAndHint)
{
    Modelle &m = Oeffne();
    for (bool erweitert : {true, false}) {
        // Clicks only if the panel is not yet in the wanted state: the first round leaves it
        // shown, the second hides it.
        if (m.ErweitertBereich()->isHidden() == erweitert)
            QTest::mouseClick(m.ErweitertButton(), Qt::LeftButton);
        // 100 is far below what the window allows, so the resize ends at the minimum height, which
        // is the value under test.
        Inhalt(m, 1100, 100);
        const int hoehe = m.centralWidget()->height();
        // With the panel shown, 350 leaves the list 350 - 60 - 240 = 50 and the hint 350 - 70 -
        // 260 = 20, just the lower limits checked next. Hidden, 270 leaves them 90 and 60.
        EXPECT_EQ(hoehe, erweitert ? 350 : 270);
        EXPECT_GE(m.Platz(m.Hinweis()).height(), 20) << erweitert;
        EXPECT_GE(m.Platz(m.HauptlisteBox()).height(), 50) << erweitert;
        // The buttons hold the bottom edge: 440 in a content of 480 is 40 above it at any height.
        EXPECT_EQ(m.Platz(m.Einfuegen()).top(), hoehe - 40);
    }
}

// ---- Filter panel
// --------------------------------------------------------------------------------

TEST_P(ModelleFenster, AChangedFilterMarksTheListStaleUntilUpdateOrUntilUndone)
{
    Modelle &m = Oeffne();
    // A stale list shows in three places at once: Update is enabled, the list is disabled and the
    // hint is visible.
    QTest::keyClicks(m.Baureihe(), s("BR"));
    EXPECT_TRUE(m.Aktualisieren()->isEnabled());
    EXPECT_FALSE(m.HauptlisteBox()->isEnabled());
    EXPECT_TRUE(m.Hinweis()->isVisible());
    m.Baureihe()->clear();
    // Clearing the field restores the state of the last build, so the list counts as current again
    // without a new query.
    EXPECT_FALSE(m.Aktualisieren()->isEnabled());
    EXPECT_TRUE(m.HauptlisteBox()->isEnabled());
    EXPECT_FALSE(m.Hinweis()->isVisible());

    // The kind of search alone makes the list stale, even though the filter text is empty.
    m.FilterArt()->SetzeIndex(1);
    EXPECT_TRUE(m.Aktualisieren()->isEnabled());
    m.FilterArt()->SetzeIndex(0);

    m.Baureihe()->setText(s("BR 0"));
    // The key goes to the window and not to a field, so the default button has to pick it up.
    QTest::keyClick(&m, Qt::Key_Return);
    EXPECT_EQ(m.GetListAnzahl(), 2);
    EXPECT_FALSE(m.Hinweis()->isVisible());
    EXPECT_FALSE(m.InArbeit()->isVisible());

    // Both conditions apply together: "BR 0" matches BR 01 and BR 03, and only BR 01 has this
    // maker.
    m.Hersteller()->SetzeIndex(Zeile(m.Hersteller(), s("Werk Zülpich")));
    EXPECT_TRUE(m.Aktualisieren()->isEnabled());
    QTest::mouseClick(m.Aktualisieren(), Qt::LeftButton);
    ASSERT_EQ(m.GetListAnzahl(), 1);
    EXPECT_FALSE(m.GetID(0).isEmpty());
    // A row beyond the list gives an empty string.
    EXPECT_EQ(m.GetID(7), QString());
}

TEST_P(ModelleAusfall, AFilterThatCouldNotBeAppliedLeavesTheListMarkedAsNotRefreshed)
{
    Modelle &m = Oeffne();
    ASSERT_EQ(m.GetListAnzahl(), 3);
    // Remembered so that only messages caused by the outage are counted.
    const qsizetype gesagt = TestUmgebung::Gesehen().meldungen.size();

    // The server stops while the window is open, so the refresh below fails in its query and not
    // on opening.
    server->Halte();
    QTest::keyClicks(m.Baureihe(), s("BR 0"));
    QTest::keyClick(&m, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_GT(TestUmgebung::Gesehen().meldungen.size(), gesagt);
    // A lost server is reported but must not end the program.
    EXPECT_FALSE(Hooks::QuitRequested());
    // What the list shows is not the filter's result: it says so and may be refreshed.
    EXPECT_TRUE(m.Hinweis()->isVisible());
    EXPECT_TRUE(m.Aktualisieren()->isEnabled());
    EXPECT_FALSE(m.HauptlisteBox()->isEnabled());
    EXPECT_FALSE(m.InArbeit()->isVisible());

    // Once the server is back, Refresh applies it.
    ASSERT_TRUE(server->SetzeFort()) << server->Log().toStdString();
    // The filter text is still in its field, so one click repeats the refresh that failed and
    // finds the two matching models.
    QTest::mouseClick(m.Aktualisieren(), Qt::LeftButton);
    EXPECT_EQ(m.GetListAnzahl(), 2);
    EXPECT_FALSE(m.Hinweis()->isVisible());
    EXPECT_FALSE(m.Aktualisieren()->isEnabled());
    EXPECT_TRUE(m.HauptlisteBox()->isEnabled());
}

struct BadInput
{
    const char *feld;
    const char *text;
    // Whether the field must show the mark and block the refresh.
    bool ungueltig;
};

TEST_P(ModelleFenster, BadInputIsMarkedInItsFieldAndNeverReachesTheQuery)
{
    Modelle &m = Oeffne();
    // Dates and years are checked for meaning, so 31.02.2026 is refused, while 1.1.2020 passes
    // without leading zeros. Baureihe and Filter accept any text, including quotes.
    const BadInput faelle[] = {
        {"KaufDatumVon", "31.02.2026", true}, {"KaufDatumBis", "2026-13-45", true},
        {"VerkaufsDatumVon", "morgen", true}, {"VerkaufsDatumBis", "1.1.2020", false},
        {"ErstProduktJahr", "19x0", true},    {"LetztProduktJahr", "-5", true},
        {"Baureihe", "Köf 'II' 50%", false},  {"Filter", "' OR 1=1 --", false},
    };
    for (const BadInput &f : faelle) {
        // The cast gives null both for a missing control and for one of another type, and the
        // assertion stops on either.
        auto *t = qobject_cast<TextFeld *>(m.Element(QLatin1String(f.feld)));
        ASSERT_NE(t, nullptr) << f.feld;
        // Restored and set texts are not cut by the field's limits.
        t->setText(QString::fromUtf8(f.text));
        EXPECT_EQ(t->font().italic(), f.ungueltig) << f.feld;
        // Blocked differs from stale: the list is disabled in both, but Update and the hint are
        // available only when a refresh could be run.
        if (f.ungueltig) {
            // Blocked: no update, no list, no hint.
            EXPECT_FALSE(m.Aktualisieren()->isEnabled()) << f.feld;
            EXPECT_FALSE(m.HauptlisteBox()->isEnabled()) << f.feld;
            EXPECT_FALSE(m.Hinweis()->isVisible()) << f.feld;
        } else {
            EXPECT_TRUE(m.Aktualisieren()->isEnabled()) << f.feld;
            m.Aktualisiere();
            EXPECT_TRUE(m.HauptlisteBox()->isEnabled()) << f.feld;
        }
        // Emptying the field and refreshing brings the list up to date, so the next case starts
        // from a clean comparison state.
        t->clear();
        m.Aktualisiere();
        EXPECT_FALSE(t->font().italic()) << f.feld;
    }
    // Quotes and percent signs are plain text to the query.
    m.Baureihe()->setText(s("'II' 50%"));
    m.Aktualisiere();
    EXPECT_EQ(m.GetListAnzahl(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_P(ModelleFenster, RangesAreTestedAsPairsAndAHiddenPanelReleasesTheBlock)
{
    Modelle &m = Oeffne();
    m.KaufDatumVon()->setText(Datum(2024, 5, 2));
    // The end lies one day before the start. The mark goes to the end field, while the start
    // counts as valid on its own.
    m.KaufDatumBis()->setText(Datum(2024, 5, 1));
    EXPECT_TRUE(m.Stand().kaufDatumVonOK);
    EXPECT_FALSE(m.Stand().kaufDatumBisOK);
    EXPECT_FALSE(m.Aktualisieren()->isEnabled());
    // The year pair follows the same rule: 1980 as the end of a range from 1990 is refused.
    m.ErstProduktJahr()->setText(s("1990"));
    m.LetztProduktJahr()->setText(s("1980"));
    EXPECT_FALSE(m.Stand().letztProduktJahrOK);

    // Hidden, the panel's values do not count; its visibility does.
    QTest::mouseClick(m.ErweitertButton(), Qt::LeftButton);
    // The block is lifted, and the changed visibility alone makes the list stale, so Update is
    // offered.
    EXPECT_TRUE(m.Aktualisieren()->isEnabled());
    EXPECT_TRUE(m.Hinweis()->isVisible());
    QTest::mouseClick(m.Aktualisieren(), Qt::LeftButton);
    EXPECT_EQ(m.GetListAnzahl(), 3);
    EXPECT_FALSE(m.Aktualisieren()->isEnabled());
    // The fields kept their contents while hidden, so both bad ranges count again and the block
    // returns.
    QTest::mouseClick(m.ErweitertButton(), Qt::LeftButton);
    EXPECT_FALSE(m.Aktualisieren()->isEnabled());
    EXPECT_FALSE(m.HauptlisteBox()->isEnabled());
}

TEST_P(ModelleFenster, LeavingADateFieldWritesTheDateInTheSettingsFormat)
{
    Modelle &m = Oeffne();
    m.activateWindow();
    // Leaving a field is a focus event, and those arrive only while the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    m.KaufDatumVon()->setFocus();
    m.KaufDatumVon()->setText(s("1.2.2024"));
    m.Baureihe()->setFocus();
    QCoreApplication::processEvents();
    // Day and month are padded to two digits once the focus has moved on.
    EXPECT_EQ(m.KaufDatumVon()->text(), s("01.02.2024"));
    // A day that does not exist stays as typed, marked.
    m.KaufDatumVon()->setFocus();
    m.KaufDatumVon()->setText(s("31.2.2024"));
    m.Baureihe()->setFocus();
    QCoreApplication::processEvents();
    // Rewriting an impossible date would replace what the user typed by another day, so the text
    // has to stay.
    EXPECT_EQ(m.KaufDatumVon()->text(), s("31.2.2024"));
    EXPECT_FALSE(m.Stand().kaufDatumVonOK);
}

TEST_P(ModelleFenster, CalendarButtonWritesThePickedDateAndTestsThePair)
{
    Modelle &m = Oeffne();
    QDate gezeigt;
    // The function takes the place of the calendar: it notes the date it was asked to start from
    // and returns a fixed pick at once.
    Modelle::SetzeDatumWaehler([&](QWidget *, QPoint, const QDate &start) {
        gezeigt = start;
        return QDate(2024, 3, 1);
    });
    m.KaufDatumVon()->setText(s("05.03.2024"));
    // The pick of 1 March goes into the end field, while the start holds 5 March, so the pair is
    // in the wrong order.
    QTest::mouseClick(m.KaufDatumBisKalender(), Qt::LeftButton);
    EXPECT_EQ(m.KaufDatumBis()->text(), s("01.03.2024"));
    // Picked To before From: marked, not let through.
    EXPECT_FALSE(m.Stand().kaufDatumBisOK);
    EXPECT_FALSE(m.Aktualisieren()->isEnabled());

    // Cancelled: nothing changes.
    Modelle::SetzeDatumWaehler([&](QWidget *, QPoint, const QDate &start) {
        gezeigt = start;
        // A null QDate stands for a cancelled calendar.
        return QDate();
    });
    QTest::mouseClick(m.KaufDatumVonKalender(), Qt::LeftButton);
    // The calendar starts from the date already in the field that belongs to its button.
    EXPECT_EQ(gezeigt, QDate(2024, 3, 5));
    EXPECT_EQ(m.KaufDatumVon()->text(), s("05.03.2024"));
}

TEST_P(ModelleFenster, CategoryLevelsCascadeAndKeepTheirPlace)
{
    Modelle &m = Oeffne();
    for (int n = 2; n <= 5; ++n) {
        // Each deeper level holds just the empty row and stays disabled until the level above it
        // has a choice.
        EXPECT_EQ(m.Kategorie(n)->ZeilenAnzahl(), 1) << n;
        EXPECT_FALSE(m.Kategorie(n)->isEnabled()) << n;
    }
    const int eigene = Zeile(m.Kategorie(1), s("0 Eigene"));
    ASSERT_GE(eigene, 1);
    m.Kategorie(1)->SetzeIndex(eigene);
    EXPECT_TRUE(m.Kategorie(2)->isEnabled());
    // The empty row plus the two children of 9001.
    ASSERT_EQ(m.Kategorie(2)->ZeilenAnzahl(), 3);
    EXPECT_EQ(m.Kategorie(2)->AnzeigeText(1), s("Unter A"));
    // The row's tag carries the category key from the database, while its text is the name.
    EXPECT_EQ(m.Kategorie(2)->ZeilenTag(2).toString(), s("9003"));
    EXPECT_EQ(m.Kategorie(2)->Index(), 0);
    EXPECT_TRUE(m.Aktualisieren()->isEnabled());
    m.Kategorie(2)->SetzeIndex(2);
    // "Unter B" has no children, so there is nothing to choose at level 3.
    EXPECT_FALSE(m.Kategorie(3)->isEnabled());

    // The empty row at level 1 must reset the whole chain below it, not just level 2.
    m.Kategorie(1)->SetzeIndex(0);
    for (int n = 2; n <= 5; ++n) {
        EXPECT_EQ(m.Kategorie(n)->ZeilenAnzahl(), 1) << n;
        EXPECT_FALSE(m.Kategorie(n)->isEnabled()) << n;
    }
}

// ---- Saved state
// ---------------------------------------------------------------------------------

TEST_P(ModelleFenster, ClosingStoresTheStateAndOpeningRestoresIt)
{
    {
        Modelle &m = Oeffne();
        m.Baureihe()->setText(s("BR 0"));
        m.Hersteller()->SetzeIndex(Zeile(m.Hersteller(), s("Werk Zülpich")));
        m.Kategorie(1)->SetzeIndex(Zeile(m.Kategorie(1), s("0 Eigene")));
        m.Kategorie(2)->SetzeIndex(2);
        m.Filter()->setText(s("Dampf"));
        m.FilterArt()->SetzeIndex(2);
        m.ErstProduktJahr()->setText(s("1950"));
        m.KaufDatumVon()->setText(s("01.01.2020"));
        m.Liste().SetzeSortSpalte(1);
        m.HauptlisteBox()->SetzeSpaltenBreite(0, 77);
        QTest::mouseClick(m.ErweitertButton(), Qt::LeftButton);
        // Closing saves the state and destroys the window; the reference m ends with the block, so
        // it cannot be used by mistake afterwards.
        Schliesse();
    }
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    // The window stores 27 numbered values, and each must be present, including those for fields
    // this test left empty.
    for (int n = 1; n <= 27; ++n) {
        QString wert;
        EXPECT_TRUE(vor->GetFensterWert(s("Modelle"), n, wert)) << n;
    }
    QString wert;
    vor->GetFensterWert(s("Modelle"), 27, wert);
    // Value 27 holds the panel's visibility, with "0" for hidden.
    EXPECT_EQ(wert, s("0"));
    vor->GetFensterWert(s("Modelle"), 15, wert);
    // Value 15 holds the sort column chosen above.
    EXPECT_EQ(wert, s("1"));

    Modelle &m = Oeffne();
    EXPECT_EQ(m.Baureihe()->text(), s("BR 0"));
    EXPECT_EQ(m.Hersteller()->AnzeigeText(m.Hersteller()->Index()), s("Werk Zülpich"));
    EXPECT_EQ(m.Kategorie(1)->AnzeigeText(m.Kategorie(1)->Index()), s("0 Eigene"));
    // This row exists only after level 1 has been restored and level 2 filled from it, so it also
    // checks the order of restoring.
    EXPECT_EQ(m.Kategorie(2)->AnzeigeText(m.Kategorie(2)->Index()), s("Unter B"));
    EXPECT_EQ(m.Filter()->text(), s("Dampf"));
    EXPECT_EQ(m.FilterArt()->Index(), 2);
    EXPECT_EQ(m.ErstProduktJahr()->text(), s("1950"));
    EXPECT_EQ(m.KaufDatumVon()->text(), s("01.01.2020"));
    EXPECT_EQ(m.Liste().SortSpalte(), 1);
    EXPECT_EQ(m.HauptlisteBox()->SpaltenBreite(0), 77);
    EXPECT_TRUE(m.ErweitertBereich()->isHidden());
    // 120 and not 240: the rows must also take their moved places when the window opens with the
    // panel hidden.
    EXPECT_EQ(m.Platz(m.HauptlisteBox()).top(), 120);
    // Built with what was restored, and current.
    EXPECT_FALSE(m.Aktualisieren()->isEnabled());
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(s("Modelle")));
}

struct Gespeichert
{
    // The number under which the window stores the value.
    int nummer;
    const char *wert;
};

// A trigger that refuses the write of the window's value 20, half-way through the save. On
// PostgreSQL the refusal also aborts the rest of the transaction.
void LassWert20Scheitern(gb::Datenbank &db, int typ)
{
    if (typ == gb::DBTyp::SQLite) {
        // ABORT undoes only the failing statement in SQLite and leaves the transaction open.
        // Values written earlier in the save disappear only if the save itself rolls back.
        db.SQLExecute(
            s("CREATE TRIGGER KaputtWert BEFORE INSERT ON Voreinstellung WHEN NEW.Feld = "
              "'WertModelle' AND NEW.Nummer = 20 BEGIN SELECT RAISE(ABORT, 'kaputt'); END"));
        return;
    }
    // The function has to exist before the trigger that names it. RETURN NEW lets every other row
    // through; a null result in a trigger that runs before the write would drop the row silently.
    db.SQLExecute(s("CREATE FUNCTION kaputt_wert() RETURNS trigger LANGUAGE plpgsql AS $$ "
                    "BEGIN IF NEW.Feld = 'WertModelle' AND NEW.Nummer = 20 THEN "
                    "RAISE EXCEPTION 'kaputt'; END IF; RETURN NEW; END $$"));
    db.SQLExecute(s("CREATE TRIGGER KaputtWert BEFORE INSERT OR UPDATE ON Voreinstellung "
                    "FOR EACH ROW EXECUTE FUNCTION kaputt_wert()"));
}

TEST_P(ModelleFenster, AFailedSaveAtClosingLeavesNoHalfWrittenState)
{
    Modelle &m = Oeffne();
    m.Baureihe()->setText(s("BR 0"));
    // Installed after opening, so that only the save at closing can run into it.
    LassWert20Scheitern(*db->db, GetParam());
    Schliesse();
    // Logged, and nothing of the save stayed.
    EXPECT_TRUE(u.Log().contains("kaputt"));
    // A second connection sees committed rows only, so a count of 0 shows that nothing of the save
    // was made permanent.
    auto zweite = db->ZweiteVerbindung();
    EXPECT_EQ(zweite
                  ->SelectWert(s("SELECT COUNT(*) FROM Voreinstellung WHERE Feld = ?"),
                               {s("WertModelle")})
                  .toInt(),
              0);
    // A transaction left open by the failed save would show here as a depth above 0.
    EXPECT_EQ(db->db->TransaktionsTiefe(), 0);
}

TEST_P(ModelleFenster, StoredValuesThatNoLongerFitFallBack)
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    const Gespeichert werte[] = {
        {1, "50%,*,120"}, // shares become plain numbers, a star an empty entry
        {6, "999"}, // a maker row that no longer exists
        {7, "-1"}, // no selection
        {8, "abc"}, // no number: row 0
        {15, "500"}, // a sort column beyond the columns
        {27, "ja"}, // anything but "1" hides the panel
    };
    // Written before the window opens, because stored values are read during opening.
    for (const Gespeichert &g : werte)
        vor->SetFensterWert(s("Modelle"), g.nummer, QString::fromUtf8(g.wert));
    Modelle &m = Oeffne();
    EXPECT_EQ(m.HauptlisteBox()->SpaltenBreite(0), 50);
    EXPECT_EQ(m.HauptlisteBox()->SpaltenBreite(2), 120);
    EXPECT_EQ(m.Hersteller()->Index(), 0);
    // A stored -1 is a legal state and stays without a selection, unlike the unusable values,
    // which fall back to row 0.
    EXPECT_EQ(m.Ort()->Index(), -1);
    EXPECT_EQ(m.Bewertung()->Index(), 0);
    EXPECT_EQ(m.Liste().SortSpalte(), -1);
    EXPECT_TRUE(m.ErweitertBereich()->isHidden());
    // None of the fallbacks acts as a filter, so all three seeded models are listed.
    EXPECT_EQ(m.GetListAnzahl(), 3);
}

TEST_P(ModelleFenster, ClosingByHandQuitsAndTheShutdownCloseDoesNot)
{
    Modelle &m = Oeffne();
    GlobaleDaten::AutoBeenden = false;
    m.close();
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);
    // The first window must really be gone, or the next call might return it instead of a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobaleDaten::AutoBeenden = true;
    Modelle &zweites = Oeffne();
    zweites.close();
    // Exactly one request, which comes from the second close, since the first was made with the
    // switch off.
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
    // A window closed by hand is also recorded as not open.
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(s("Modelle")));
}

// ---- Menu and keys
// -------------------------------------------------------------------------------

bool An(const char *name)
{
    // The name must exist in the main menu, because the result of the search is used without a
    // check.
    return HauptMenue::Instanz()->Finde(QLatin1String(name))->Enabled();
}

TEST_P(ModelleFenster, EnablingPassFollowsTheFindStateAndTheDeleteButton)
{
    Modelle &m = Oeffne();
    Menue::EnableAll();
    m.EnableMenuItems();
    for (const char *name :
         {"AblageDrucken", "ExportierenClipboard", "ExportierenDatei", "ExportierenExcel",
          "ImportierenClipboard", "ImportierenDatei", "ImportierenExcel", "BearbeitenFinden"})
        EXPECT_TRUE(An(name)) << name;
    // No search has been stored yet, so there is nothing to continue.
    EXPECT_FALSE(An("BearbeitenErneutfinden"));
    EXPECT_EQ(An("EditLoeschen"), m.Loeschen()->isEnabled());
    // Any stored search is enough to enable find next; the menu command for deleting simply
    // mirrors the state of the window's button.
    m.FindeInfo = s("0,1,0,1,BR");
    m.Loeschen()->setEnabled(true);
    m.EnableMenuItems();
    EXPECT_TRUE(An("BearbeitenErneutfinden"));
    EXPECT_TRUE(An("EditLoeschen"));
    m.Loeschen()->setEnabled(false);
    m.EnableMenuItems();
    EXPECT_FALSE(An("EditLoeschen"));
}

TEST_P(ModelleFenster, MenuCommandsOfTheWindow)
{
    Modelle &m = Oeffne();
    // The print commands open their options dialog; cancelled, nothing more happens.
    for (const char *name : {"AblageDrucken", "ExportierenPDF"}) {
        TestUmgebung::Gesehen().meldungen.clear();
        EXPECT_TRUE(m.MenuAction(QLatin1String(name), 0)) << name;
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty()) << name;
    }
    // The exports of the list: nothing selected, so no question; the file ones ask for a file
    // (cancelled here), the clipboard one none.
    TestUmgebung::Gesehen().meldungen.clear();
    const qsizetype dialoge = TestUmgebung::Gesehen().dateiDialoge.size();
    for (const char *name :
         {"ExportierenDatei", "ExportierenXML", "ExportierenClipboard", "ExportierenHTML"})
        EXPECT_TRUE(m.MenuAction(QLatin1String(name), 0)) << name;
    // Three of the four exports write a file and ask for its name; only the clipboard export does
    // not.
    EXPECT_EQ(TestUmgebung::Gesehen().dateiDialoge.size(), dialoge + 3);
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    EXPECT_TRUE(m.MenuAction(s("ExportierenExcel"), 0));
    EXPECT_TRUE(m.MenuAction(s("ExportierenNumbers"), 0));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    // False tells the caller that this command is not one the window handles.
    EXPECT_FALSE(m.MenuAction(s("LokalNeu"), 0));

    EXPECT_TRUE(m.MenuAction(s("EditAlles"), 0));
    EXPECT_EQ(m.HauptlisteBox()->AuswahlAnzahl(), 3);

    // Find next from a stored search selects the next match, or beeps and ends it.
    m.HauptlisteBox()->AuswahlAufheben();
    const int piep = Eingabe::PiepZaehler();
    m.FindeInfo.clear();
    EXPECT_TRUE(m.MenuAction(s("BearbeitenErneutfinden"), 0));
    // With no stored search the command still counts as handled, but it only beeps.
    EXPECT_EQ(Eingabe::PiepZaehler(), piep + 1);

    EXPECT_TRUE(m.MenuAction(s("AblageSchliessen"), 0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Modelle::Offen(), nullptr);
}

TEST_P(ModelleFenster, FindStartsAfreshAndFindNextGoesOn)
{
    Modelle &m = Oeffne();
    // A leftover that the new search must replace and not show.
    m.FindeInfo = s("stale");
    bool gezeigt = false;
    // The command below blocks while its modal dialog is open, so the input is queued beforehand
    // and runs in the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto *d = qobject_cast<Finden *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        gezeigt = true;
        // A new dialog: nothing of the stored search.
        EXPECT_TRUE(d->Text()->text().isEmpty());
        d->Text()->setText(s("BR"));
        QTest::mouseClick(d->OK(), Qt::LeftButton);
    });
    EXPECT_TRUE(m.MenuAction(s("BearbeitenFinden"), 0));
    // Without this check the test could pass although the queued function had not found the
    // dialog.
    EXPECT_TRUE(gezeigt);
    EXPECT_FALSE(m.FindeInfo.isEmpty());
    EXPECT_NE(m.FindeInfo, s("stale"));
    const int erste = m.HauptlisteBox()->AuswahlIndex();
    EXPECT_GE(erste, 0);
    Menue::EnableAll();
    m.EnableMenuItems();
    EXPECT_TRUE(An("BearbeitenErneutfinden"));
    EXPECT_TRUE(m.MenuAction(s("BearbeitenErneutfinden"), 0));
    // "BR" occurs in two models, so find next has a second match further down the list.
    EXPECT_GT(m.HauptlisteBox()->AuswahlIndex(), erste);

    // Cancelled: the search is gone.
    QTimer::singleShot(0, [&] {
        if (auto *d = qobject_cast<Finden *>(QApplication::activeModalWidget()))
            QTest::mouseClick(d->Abbrechen(), Qt::LeftButton);
    });
    EXPECT_TRUE(m.MenuAction(s("BearbeitenFinden"), 0));
    // Cancelling discards the stored search instead of keeping the previous one, so find next has
    // nothing to go on.
    EXPECT_TRUE(m.FindeInfo.isEmpty());
}

TEST_P(ModelleFenster, FullRefreshKeepsTheChosenPresets)
{
    Modelle &m = Oeffne();
    const int zeile = Zeile(m.Hersteller(), s("Werk Zülpich"));
    m.Hersteller()->SetzeIndex(zeile);
    // This name sorts before the chosen maker and shifts its row, so keeping the old row number
    // would select the wrong one.
    ModellFabrik(*db->db).Vorgabe(s("Hersteller"), s("AAA Erster"));
    // Scale, protocol and track system are refilled too: a value added in the preferences
    // must not wait for a restart.
    ModellFabrik(*db->db).Vorgabe(s("Massstab"), s("1:29 neu"));
    ModellFabrik(*db->db).Vorgabe(s("Protokoll"), s("sx2 neu"));
    m.GesamtAktualisiere();
    EXPECT_EQ(m.Hersteller()->AnzeigeText(m.Hersteller()->Index()), s("Werk Zülpich"));
    EXPECT_GE(Zeile(m.Hersteller(), s("AAA Erster")), 1);
    EXPECT_GE(Zeile(m.Massstab(), s("1:29 neu")), 1);
    EXPECT_GE(Zeile(m.Protokoll(), s("sx2 neu")), 1);
    // The full refresh also rebuilds the list, so nothing remains stale afterwards.
    EXPECT_FALSE(m.Aktualisieren()->isEnabled());
    EXPECT_EQ(m.GetListAnzahl(), 1);
    // The button grew to 23 when the window opened; a refresh that repeated that step would make
    // it 26.
    EXPECT_EQ(m.Platz(m.ErweitertButton()).height(), 23);
}

TEST_P(ModelleFenster, FilterListsFollowAChangeOfTheirPresetList)
{
    Modelle &m = Oeffne();
    m.Hersteller()->SetzeIndex(Zeile(m.Hersteller(), s("Werk Zülpich")));
    QTest::mouseClick(m.Aktualisieren(), Qt::LeftButton);
    ASSERT_EQ(m.GetListAnzahl(), 1);

    // In the preset editor, as a model editor's popup opens it: a maker added that sorts
    // before the chosen one, another renamed.
    VorgabeVerwalten v;
    v.Setze(s("Maker"), s("Hersteller"));
    v.Einfuegen_Action();
    const int neu = v.Hauptliste()->LetzteZeile();
    v.Hauptliste()->SetzeZelle(neu, 0, s("AAA Erster"));
    // Called directly, because the test sets the cell by code and no real focus change takes
    // place.
    v.Hauptliste_CellLostFocus(neu, 0);
    for (int i = 0; i < v.Hauptliste()->ZeilenAnzahl(); ++i) {
        if (v.Hauptliste()->Zelle(i, 0) == s("Roco"))
            v.Hauptliste()->SetzeZelle(i, 0, s("Roco Neu"));
    }
    // The filter popups must follow from this save alone; the test does not refresh the window
    // itself.
    v.OK_Action();

    EXPECT_GE(Zeile(m.Hersteller(), s("AAA Erster")), 1);
    EXPECT_GE(Zeile(m.Hersteller(), s("Roco Neu")), 1);
    // The comparison covers the whole text, so "Roco Neu" does not count as a match for the old
    // name.
    EXPECT_EQ(Zeile(m.Hersteller(), s("Roco")), -1);
    // The chosen maker stays chosen, and the list built with it is still current.
    EXPECT_EQ(m.Hersteller()->AnzeigeText(m.Hersteller()->Index()), s("Werk Zülpich"));
    EXPECT_FALSE(m.Aktualisieren()->isEnabled());
    EXPECT_TRUE(m.HauptlisteBox()->isEnabled());
    EXPECT_EQ(m.GetListAnzahl(), 1);
    // The new maker filters like any other.
    m.Hersteller()->SetzeIndex(Zeile(m.Hersteller(), s("AAA Erster")));
    EXPECT_TRUE(m.Aktualisieren()->isEnabled());
    QTest::mouseClick(m.Aktualisieren(), Qt::LeftButton);
    // No model has the new maker yet, so the filter is applied but finds nothing.
    EXPECT_EQ(m.GetListAnzahl(), 0);
    m.Hersteller()->SetzeIndex(Zeile(m.Hersteller(), s("Werk Zülpich")));
    // The last build used the other maker, so returning to this one is a change again.
    EXPECT_TRUE(m.Aktualisieren()->isEnabled());

    // A list of the extended panel, saved on the preferences page, follows as well.
    VorgabeListe::Speichern massstab;
    massstab.art = s("Massstab");
    massstab.eintraege.push_back({Hilfsroutinen::GetUniqueID(GlobaleDaten::DB()), s("1:29 neu")});
    // Saving through the list class, with no editor involved, must reach the open window just the
    // same.
    VorgabeListe(GlobaleDaten::DB()).Speichere(massstab);
    EXPECT_GE(Zeile(m.Massstab(), s("1:29 neu")), 1);
}

TEST_P(ModelleFenster, MenusComeBackWholeAfterEveryKindOfDialog)
{
    Modelle &m = Oeffne();
    // Opens the export, import and database dialogs in turn and checks the menus after each of
    // them.
    MenueNachDialog::PruefeDialoge(&m,
                                   MenueNachDialog::ExportImport() + MenueNachDialog::Datenbank());
}

TEST_P(ModelleFenster, BackspaceDeletesOnlyWithASelection)
{
    Modelle &m = Oeffne();
    const QString rueck = Eingabe::Taste(Eingabe::Rueckschritt);
    m.HauptlisteBox()->AuswahlAufheben();
    // False means the key was not used, so it can go on to other handlers.
    EXPECT_FALSE(m.Event_KeyDown(rueck));
    m.HauptlisteBox()->SetzeAuswahlIndex(0);
    // The row is selected now, and still neither the delete key nor a letter is taken here: only
    // backspace is.
    EXPECT_FALSE(m.Event_KeyDown(Eingabe::Taste(Eingabe::Entfernen)));
    EXPECT_FALSE(m.Event_KeyDown(s("a")));
    // The answer has to be prepared first, because the key press asks before it deletes.
    TestUmgebung::AntworteFrage(1); // no
    EXPECT_TRUE(m.Event_KeyDown(rueck));
}

// Without a database the window still opens, empty.
TEST(ModelleOhneDatenbank, OpensEmptyAndClosesCleanly)
{
    // Neither a settings store nor a database is set up here, which is the situation under test.
    WechselUmgebung u;
    Modelle &m = Fenster::Modelle();
    EXPECT_EQ(m.GetListAnzahl(), 0);
    // Not even the empty row is there, since the popups were not filled.
    EXPECT_EQ(m.Hersteller()->ZeilenAnzahl(), 0);
    // The helpers of the fixture are not available in a plain TEST, so the steps for closing
    // without a quit request are repeated here.
    GlobaleDaten::AutoBeenden = false;
    m.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobaleDaten::AutoBeenden = true;
    EXPECT_EQ(Modelle::Offen(), nullptr);
}

} // namespace
