/*
 * Drives the real overview windows and the stopwatch through their public members and checks list
 * cells, button states, stored settings and the trace log. The database fixture fills a small set
 * of models, history entries, parts and a train, makes it global and opens windows through
 * Fenster. A window builds its list from that data, and closing it writes its state back to the
 * global settings. Windows must therefore be closed and their deferred deletions sent before
 * settings and database go. The stopwatch tests replace the clock, and the text tests run over the
 * same windows once per language.
 */
#include "core/overviews/ErsatzteilUebersicht.h"
#include "core/overviews/HistorieUebersicht.h"
#include "core/overviews/KategorienVerteilung.h"
#include "core/overviews/ZugUebersicht.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "gui/base/HauptMenue.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/overviews/Ersatzteile.h"
#include "gui/overviews/Historie.h"
#include "gui/overviews/Kategorienverteilung.h"
#include "gui/overviews/ListenAusgabe.h"
#include "gui/overviews/Tacho.h"
#include "gui/overviews/Zugbildung.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/ListBoxListe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"
#include "support/HistorieZeilen.h"
#include "support/MenueNachDialog.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/TexteTest.h"
#include "support/WechselUmgebung.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// The row of the popup whose tag is the preset ID or category number.
int zeileMit(const PopupMenu *p, const QString &tag)
{
    // The first match wins. A tag that is missing gives -1, so callers that need a real choice
    // check for a row above 0.
    for (int i = 0; i < p->ZeilenAnzahl(); ++i)
        if (p->ZeilenTag(i).toString() == tag)
            return i;
    return -1;
}

// The row of the list whose cell holds the text.
int zeileMit(const ListBox *l, int spalte, const QString &text)
{
    // Rows inside a closed folder are not counted by ZeilenAnzahl, so a folder has to be opened
    // before its members can be found here.
    for (int i = 0; i < l->ZeilenAnzahl(); ++i)
        if (l->Zelle(i, spalte) == text)
            return i;
    return -1;
}

// The four list windows as a first opening shows them: each with its key, its number of shown
// columns and the hidden cell that names a row's model.
struct ListenFall
{
    const char *name;
    // A plain function pointer, so one table can hold the openers of four different window
    // classes.
    ListenFenster &(*oeffne)();
    int spalten;
    // A value of -1 makes the column test skip its search for a model ID.
    int modellSpalte;
};
// These wrappers exist for their return type: a function that returns the derived window by
// reference does not convert to a pointer to one that returns ListenFenster, although the
// reference itself does.
ListenFenster &ersatzteile()
{
    return Fenster::Ersatzteile();
}
ListenFenster &historie()
{
    return Fenster::Historie();
}
ListenFenster &verteilung()
{
    return Fenster::Kategorienverteilung();
}
ListenFenster &zugbildung()
{
    return Fenster::Zugbildung();
}
const ListenFall listenFaelle[] = {
    {"Ersatzteile", ersatzteile, ErsatzteilUebersicht::Spalten,
     ErsatzteilUebersicht::SpalteModellID},
    {"Historie", historie, HistorieUebersicht::Spalten, HistorieUebersicht::SpalteModellID},
    {"Kategorienverteilung", verteilung, KategorienVerteilung::Spalten, -1},
    {"Zugbildung", zugbildung, ZugUebersicht::Spalten, -1},
};

// Builds the window's list (the distribution builds only on request) with its first folder
// open, and shows it.
void zeigeGebaut(ListenFenster &w)
{
    w.Aktualisiere();
    ListBox *l = w.Hauptliste();
    // An empty list has no row 0 to ask about, and a list without folders stays as built. Opening
    // the folder brings member cells into view as well, so that the width checks cover them too.
    if (l->ZeilenAnzahl() > 0 && l->IstOrdner(0))
        l->SetzeOffen(0, true);
    w.show();
    // Showing and laying out take effect through events. Without this the viewport and header
    // widths measured afterwards could still be those from before the window was shown.
    QCoreApplication::processEvents();
}

// Whether the list shows every column within its width, or its window is as wide as the
// screen allows.
::testing::AssertionResult spaltenSichtbar(ListenFenster &w)
{
    // The header's length is the sum of its column widths, while the viewport is the list without
    // frame and scroll bar. Columns of 900 in a viewport of 880 therefore fail, unless the window
    // already fills the available screen width.
    const ListBox *l = w.Hauptliste();
    const int spalten = l->header()->length();
    if (spalten <= l->viewport()->width())
        return ::testing::AssertionSuccess();
    const int schirm = w.screen()->availableGeometry().width();
    if (w.width() >= schirm)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << w.objectName().toStdString() << ": columns " << spalten << " wide in a list of "
        << l->viewport()->width() << ", window " << w.width() << " of " << schirm;
}

// Closes whatever a test left open, also after a failed assertion cut the test short. Each Offen()
// may be null when that window is not open.
void aufraeumen()
{
    for (QWidget *w : std::initializer_list<QWidget *> {
             Ersatzteile::Offen(), Historie::Offen(), Kategorienverteilung::Offen(),
             Zugbildung::Offen(), Tacho::Offen(), ModellBearbeiten::Offen()})
        if (w)
            w->close();
    // Deferred deletions normally wait for control to return to an event loop, which does not
    // happen between tests. Sending them by hand destroys the windows now, while the settings and
    // the database they refer to still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A program database of the parameter's kind with settings, two models in a small category
// tree, their history entries and spare parts, and a train.
class UebersichtFensterTest : public ::testing::TestWithParam<int>
{
protected:
    // The order matters: the database becomes global before the settings are set up, and the
    // settings exist before their date format is changed. The factory comes last because it writes
    // the rows through the open database.
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        ASSERT_TRUE(ordner.isValid());
        Debug::SetzeAusgabe(true, ordner.filePath(s("log.txt")));
        db = OffeneProgrammDatenbank(GetParam());
        db->AlsGlobale();
        u.MitVoreinstellungen();
        // Fixed because the distribution test types dates in the form 31.12.2023 and expects them
        // to be accepted.
        GlobaleDaten::VorEin->SetDatumFormat(0);
        // A global switch that outlives the test, so TearDown sets it back to false.
        GlobaleDaten::FensterStatusSpeichern = true;
        f = std::make_unique<ModellFabrik>(*db->db);
        maerklin = f->Vorgabe(s("Hersteller"), s("Maerklin"));
        roco = f->Vorgabe(s("Hersteller"), s("Roco"));
        wartung = f->Vorgabe(s("Aktion"), s("Wartung"));
        motor = f->Vorgabe(s("Ersatzteil"), s("Motor"));
        zug = f->Vorgabe(s("Zugbildung"), s("Rheingold"));
        f->Kategorie(1, s("Top"), s("K1"), s("Lok"));
        f->Kategorie(1, s("Top"), s("K2"), s("Wagen"));
        // Makes K11 a child of K1, which gives the second category popup and the distribution a
        // level to open below the first.
        f->Kategorie(2, s("K1"), s("K11"), s("Dampf"));
        // The values feed later expectations: the count of 2 shows up in the distribution, and the
        // length of 24.5 goes into the train's total.
        a = f->Modell({{s("Hersteller"), maerklin},
                       {s("Kategorie1"), s("K1")},
                       {s("Kategorie2"), s("K11")},
                       {s("Baureihe"), s("BR 01")},
                       {s("Anzahl"), 2},
                       {s("KatalogPreis"), 500},
                       {s("Laenge"), 24.5}});
        // This model gives no count and has no second category. It counts as one in the
        // distribution, whose total is 2 + 1 = 3.
        b = f->Modell({{s("Hersteller"), roco},
                       {s("Kategorie1"), s("K2")},
                       {s("Baureihe"), s("Bm 235")},
                       {s("Laenge"), 26.4}});
        // Model a gets two history entries and b one, three in all. The parts attached to them
        // share kind, maker and article number, so the spare part list joins them in one folder
        // with three uses.
        for (const QString &m : {a, a, b}) {
            const QString h = f->Historie(m, {{s("Aktion"), wartung}});
            f->Ersatzteil(h,
                          {{s("Art"), motor},
                           {s("Hersteller"), maerklin},
                           {s("ArtikelNummer"), s("E1")},
                           {s("Anzahl"), 1}});
        }
        f->Zug(a, {{s("Zug"), zug}, {s("WagenNr"), s("1")}});
        f->Zug(b, {{s("Zug"), zug}, {s("WagenNr"), s("2")}});
    }
    // Also runs when SetUp stopped at a failed assertion, so the database may be missing and is
    // tested before it is closed. Windows go first because closing them writes to the settings.
    void TearDown() override
    {
        aufraeumen();
        Debug::SetzeAusgabe(false, QString());
        // Tests install hooks that capture their local variables by reference. Those are gone by
        // now, so the hooks must not stay behind for the next test.
        ListenAusgabe::Setze() = {};
        GlobaleDaten::FensterStatusSpeichern = false;
        // The global pointer is cleared before the settings behind it are released, so it does not
        // point at a destroyed object in between.
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        f.reset();
        if (db && db->db)
            db->db->Close();
    }
    // Opens the history window; erste runs once, when its list first shows rows (while the
    // window lets events run between its steps).
    static Historie &OeffneHistorie(const std::function<void(Historie &)> &erste)
    {
        // An interval of 0 fires whenever events are processed. The timer lives on this stack
        // frame, which is enough because Fenster::Historie() builds the list before it returns. If
        // no events run while rows are present, erste is not called at all.
        QTimer warte;
        warte.setInterval(0);
        QObject::connect(&warte, &QTimer::timeout, [&] {
            Historie *h = Historie::Offen();
            if (!h || h->Hauptliste()->ZeilenAnzahl() == 0)
                return;
            // Stopped before the callback, because erste may process events itself and the timer
            // would otherwise call it again from within.
            warte.stop();
            erste(*h);
        });
        warte.start();
        return Fenster::Historie();
    }
    // How often the trace holds the line.
    int Zeilen(const char *text) const
    {
        // The fixture turned the trace on for this file, and a build leaves a line with its end
        // mark there. Comparing counts before and after a step thus shows how many builds really
        // ran.
        QFile f(ordner.filePath(s("log.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        // The separator in front and the line break behind make the text match as a complete
        // message and not as part of a longer one.
        return int(QString::fromUtf8(f.readAll()).count(s(" - ") + s(text) + s("\n")));
    }

    // Members are destroyed in reverse order, so the directory outlasts everything declared below
    // it, and the factory goes before the database it holds a reference to.
    QTemporaryDir ordner;
    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    std::unique_ptr<ModellFabrik> f;
    QString maerklin, roco, wartung, motor, zug, a, b;
};

TEST_P(UebersichtFensterTest, SparePartsOpenCurrentAndExpandIntoTheUsesOfAPart)
{
    SKIP_WITHOUT_SERVER(GetParam());
    Ersatzteile &e = Fenster::Ersatzteile();
    e.show();
    ListBox *l = e.Hauptliste();
    ASSERT_EQ(l->ZeilenAnzahl(), 1);
    EXPECT_TRUE(e.Hinweis()->isHidden());
    EXPECT_FALSE(e.Aktualisieren()->isEnabled());
    EXPECT_EQ(StandardKnoepfe::Standard(&e), e.Schliessen());
    EXPECT_FALSE(e.Kategorie(2)->isEnabled());
    // Three uses of one piece each are summed in the folder row: 1 + 1 + 1 = 3. The model's own
    // count of 2 plays no part.
    EXPECT_EQ(l->Zelle(0, 4), s("3"));

    l->SetzeOffen(0, true);
    // One folder row and its three uses.
    ASSERT_EQ(l->ZeilenAnzahl(), 4);
    // A folder row leaves Change disabled, a use row enables it.
    l->SetzeAuswahlIndex(0);
    EXPECT_FALSE(e.Aendern()->isEnabled());
    l->SetzeAuswahlIndex(2);
    EXPECT_TRUE(e.Aendern()->isEnabled());

    // A filter change asks for an update and disables Change; going back does not rebuild.
    e.Hersteller()->SetzeIndex(zeileMit(e.Hersteller(), roco));
    // isVisibleTo asks whether the hint would show once its window does, so the answer does not
    // depend on the window being on the screen.
    EXPECT_TRUE(e.Hinweis()->isVisibleTo(&e));
    EXPECT_FALSE(l->isEnabled());
    EXPECT_TRUE(e.Aktualisieren()->isEnabled());
    EXPECT_EQ(StandardKnoepfe::Standard(&e), e.Aktualisieren());
    EXPECT_FALSE(e.Aendern()->isEnabled());
    const int gebaut = Zeilen("Ersatzteile Ende");
    // Position 0 is the one the list was built with. The filters match the built list again, so it
    // becomes usable without being read anew, and the number of end marks in the trace stays the
    // same.
    e.Hersteller()->SetzeIndex(0);
    EXPECT_FALSE(e.Hinweis()->isVisibleTo(&e));
    EXPECT_TRUE(l->isEnabled());
    EXPECT_EQ(Zeilen("Ersatzteile Ende"), gebaut);

    // A rebuild starts collapsed; expand all opens every folder.
    e.Aktualisiere();
    EXPECT_EQ(l->ZeilenAnzahl(), 1);
    e.AufKlappen_Action();
    EXPECT_EQ(l->ZeilenAnzahl(), 4);
    e.ZuKlappen_Action();
    EXPECT_EQ(l->ZeilenAnzahl(), 1);
}

TEST_P(UebersichtFensterTest, FilterPositionsAreStoredAndRestored)
{
    SKIP_WITHOUT_SERVER(GetParam());
    // The positions must be above 0: that is where a fresh popup stands, so restoring it would
    // prove nothing, and -1 would mean the entry was not found.
    int roco_ = 0, lok = 0, dampf = 0;
    {
        Historie &h = Fenster::Historie();
        roco_ = zeileMit(h.Hersteller(), roco);
        lok = zeileMit(h.Kategorie(1), s("K1"));
        ASSERT_GT(roco_, 0);
        ASSERT_GT(lok, 0);
        h.Hersteller()->SetzeIndex(roco_);
        // Choosing the first category enables the second popup and gives it the children of K1.
        // K11 can therefore be looked up only after this step.
        h.Kategorie(1)->SetzeIndex(lok);
        EXPECT_TRUE(h.Kategorie(2)->isEnabled());
        dampf = zeileMit(h.Kategorie(2), s("K11"));
        ASSERT_GT(dampf, 0);
        h.Kategorie(2)->SetzeIndex(dampf);
        h.close();
        // Really destroys the window, so that the next Fenster::Historie() creates a new one that
        // has to read its filters from the settings.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString wert;
    ASSERT_TRUE(GlobaleDaten::VorEin->GetFensterWert(s("Historie"), 2, wert));
    EXPECT_EQ(wert, QString::number(roco_));
    ASSERT_TRUE(GlobaleDaten::VorEin->GetFensterWert(s("Historie"), 5, wert));
    EXPECT_EQ(wert, QString::number(dampf));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(s("Historie")));

    Historie &h = Fenster::Historie();
    EXPECT_EQ(h.Hersteller()->Index(), roco_);
    EXPECT_EQ(h.Kategorie(1)->Index(), lok);
    EXPECT_EQ(h.Kategorie(2)->Index(), dampf);
    EXPECT_TRUE(h.Hinweis()->isHidden());
    // Built for the restored filters: Roco's model is no steam engine.
    EXPECT_EQ(h.Hauptliste()->ZeilenAnzahl(), 0);
    // Only the maker changes and both categories stay, so the two entries of model a remain, while
    // b lies in K2.
    h.Hersteller()->SetzeIndex(zeileMit(h.Hersteller(), maerklin));
    h.Aktualisiere();
    EXPECT_EQ(h.Hauptliste()->ZeilenAnzahl(), 2);
}

TEST_P(UebersichtFensterTest, TheEditorStepsThroughTheModelRowsOfTheOverviewItCameFrom)
{
    SKIP_WITHOUT_SERVER(GetParam());
    // The main list would name other models.
    ModellBearbeiten::SetzeListe({[] { return 1; }, [](int) { return s("fremd"); }});
    Ersatzteile &e = Fenster::Ersatzteile();
    ListBox *l = e.Hauptliste();
    l->SetzeOffen(0, true);
    ASSERT_EQ(l->ZeilenAnzahl(), 4);
    l->SetzeAuswahlIndex(1);
    ASSERT_TRUE(e.Aendern()->isEnabled());
    e.Aendere();
    ModellBearbeiten *m = ModellBearbeiten::Offen();
    ASSERT_NE(m, nullptr);
    // The hidden cell 15 of a use row holds its model's ID. Position counts model rows and leaves
    // the folder out, so list row 1 is position 0.
    EXPECT_EQ(m->ID(), l->Zelle(1, 15));
    EXPECT_EQ(m->Position(), 0);
    // Opening the editor drops the selection, and with it Change is disabled.
    EXPECT_EQ(l->AuswahlIndex(), -1);
    EXPECT_FALSE(e.Aendern()->isEnabled());
    // Each step goes on by one use row, from list row 1 to 2 and then 3. The three uses name only
    // two models, so the rows and not the distinct models set the order.
    m->WechselVor();
    EXPECT_EQ(m->ID(), l->Zelle(2, 15));
    m->WechselVor();
    EXPECT_EQ(m->ID(), l->Zelle(3, 15));
    // While the editor is open Change stays disabled.
    l->SetzeAuswahlIndex(2);
    EXPECT_FALSE(e.Aendern()->isEnabled());
}

TEST_P(UebersichtFensterTest, ARebuildOrCloseAskedForDuringABuildWaitsForItsEnd)
{
    SKIP_WITHOUT_SERVER(GetParam());
    Historie &h = Fenster::Historie();
    // Taken after the window is open, so the build done by opening it is not part of the
    // difference.
    const int vorher = Zeilen("Historie Ende");
    // Both come while the build lets events run.
    QTimer::singleShot(0, &h, [&h] { h.Aktualisiere(); });
    h.Aktualisiere();
    EXPECT_EQ(Zeilen("Historie Ende"), vorher + 2);
    EXPECT_EQ(h.Hauptliste()->ZeilenAnzahl(), 3);

    // Becomes null when the window is destroyed. After the deferred deletions are sent, h refers
    // to a dead object and must not be used, so the test asks the pointer instead.
    QPointer<Historie> p(&h);
    QTimer::singleShot(0, &h, [&h] {
        h.Aktualisiere();
        h.close();
    });
    h.Aktualisiere();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull()) << "closed once the build ended";
    // Closing wins over the rebuild asked for with it.
    EXPECT_EQ(Zeilen("Historie Ende"), vorher + 3);
}

TEST_P(UebersichtFensterTest, TheHistoryKeepsAnEntryPerRowAndItsChangeButtonFollowsTheEditor)
{
    SKIP_WITHOUT_SERVER(GetParam());
    Historie &h = Fenster::Historie();
    ListBox *l = h.Hauptliste();
    ASSERT_EQ(l->ZeilenAnzahl(), 3);
    EXPECT_FALSE(h.Aendern()->isEnabled());
    l->SetzeAuswahlIndex(0);
    EXPECT_TRUE(h.Aendern()->isEnabled());
    // The hint leaves Change as it was in the history overview.
    h.Aktion()->SetzeIndex(1);
    EXPECT_TRUE(h.Hinweis()->isVisibleTo(&h));
    EXPECT_TRUE(h.Aendern()->isEnabled());
    // Marks the editor as open in the settings without opening one. The button follows when the
    // window is activated, so Event_Activate is called after each change of the mark.
    GlobaleDaten::VorEin->SetOffen(s("ModelleAendern"));
    h.Event_Activate();
    EXPECT_FALSE(h.Aendern()->isEnabled());
    GlobaleDaten::VorEin->ResetOffen(s("ModelleAendern"));
    h.Event_Activate();
    EXPECT_TRUE(h.Aendern()->isEnabled());
}

// A long history shows its window with the first rows before the rest is read; printing or
// exporting while the rest comes takes every row, and the list ends with every row in the
// database's order.
TEST_P(UebersichtFensterTest, TheHistoryShowsItsFirstRowsAtOnceAndOutputsThemAll)
{
    SKIP_WITHOUT_SERVER(GetParam());
    {
        // One transaction spares a commit for each of the 2500 inserts, and the block ends it
        // before the rows are counted.
        gb::Transaktion t(*db->db);
        // Odd numbers go to a and even ones to b. With the three entries of the fixture this makes
        // 2503.
        for (int i = 0; i < 2500; ++i)
            f->Historie(i % 2 ? a : b, {{s("Aktion"), wartung}, {s("Titel"), s("E%1").arg(i)}});
        t.Commit();
    }
    const int alle = int(HistorieZeilen(*db->db, {}).size());
    ASSERT_EQ(alle, 2503);
    int zuerst = 0, gedruckt = 0;
    bool sichtbar = false;
    ListenAusgabe::Ziele &z = ListenAusgabe::Setze();
    z.drucken = [&](ListBox *l, bool, const QString &) { gedruckt = l->ZeilenAnzahl(); };
    // The callback runs in the middle of the build: it notes how many rows there are and then
    // prints. Since the hook must see all 2503 rows, the print command has to bring in the rest
    // before it hands over the list.
    Historie &h = OeffneHistorie([&](Historie &h) {
        zuerst = h.Hauptliste()->ZeilenAnzahl();
        sichtbar = h.Hauptliste()->isVisible();
        h.MenuAction(s("AblageDrucken"), 0);
    });
    EXPECT_LT(zuerst, alle);
    EXPECT_GT(zuerst, 0);
    EXPECT_TRUE(sichtbar) << "the window shows its first rows while the rest comes";
    EXPECT_EQ(gedruckt, alle);
    ListBox *l = h.Hauptliste();
    ASSERT_EQ(l->ZeilenAnzahl(), alle);
    const Uebersicht::Zeilen zeilen = HistorieZeilen(*db->db, h.Filter());
    // Taking each 97th row compares 26 rows, from 0 to 2425, instead of all 2503. The inner loop
    // includes the hidden model ID.
    for (int r = 0; r < alle; r += 97)
        for (int c = 0; c <= HistorieUebersicht::SpalteModellID; ++c)
            EXPECT_EQ(l->Zelle(r, c), zeilen[size_t(r)][c]) << r << ", " << c;
}

TEST_P(UebersichtFensterTest, TheHistorySortsPrintsAndExportsAsAListOfItsRowsWould)
{
    SKIP_WITHOUT_SERVER(GetParam());
    const QString umbau = f->Vorgabe(s("Aktion"), s("umbau"));
    const struct
    {
        const QString &modell, &aktion;
        const char *titel;
        QVariant datum;
    } eintraege[] = {
        {a, umbau, "\u00c4pfel", ModellFabrik::Datum(2020, 5, 1)},
        {b, wartung, "apfel", ModellFabrik::Datum(2020, 5, 1, 23, 59)},
        {a, wartung, "Apfel", ModellFabrik::KeinDatum()},
        {b, umbau, "banane", QVariant()},
        {a, umbau, "", ModellFabrik::Datum(1999, 12, 31)},
        {b, wartung, "Zebra", ModellFabrik::Datum(2020, 4, 30)},
    };
    for (const auto &e : eintraege)
        f->Historie(e.modell, {{s("Aktion"), e.aktion},
                               {s("Titel"), s(e.titel)},
                               {s("Textfeld"), s(e.titel).toUpper()},
                               {s("Datum"), e.datum}});
    Historie &h = Fenster::Historie();
    ListBox *l = h.Hauptliste();
    // The same rows as cells of a list box of their own, sorted by the window's rule.
    ListBox ref;
    ref.SetzeSpaltenAnzahl(HistorieUebersicht::Spalten);
    // Sharing the comparison leaves the way the window stores and sorts its rows as the thing
    // under test.
    ref.CompareRows = l->CompareRows;
    // Fresh rows in the order the database gives them, sorted by the list's sort column.
    auto fuelleRef = [&] {
        std::vector<ListBoxZeile> zeilen;
        // The rows are moved out of a temporary result that lives until the loop ends, so nothing
        // else sees them emptied.
        for (QStringList &z : HistorieZeilen(*db->db, h.Filter()))
            zeilen.emplace_back(std::move(z));
        ref.Fuelle(std::move(zeilen));
    };
    fuelleRef();
    auto gleich = [&](const std::string &wann) {
        SCOPED_TRACE(wann);
        // A failed ASSERT leaves just this lambda, not the test. It keeps the cell loops from
        // reading rows that do not exist.
        ASSERT_EQ(l->ZeilenAnzahl(), 9);
        ASSERT_EQ(ref.ZeilenAnzahl(), 9);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c <= HistorieUebersicht::SpalteModellID; ++c)
                EXPECT_EQ(l->Zelle(r, c), ref.Zelle(r, c)) << r << ", " << c;
    };
    gleich("as built");
    for (int c = 0; c < HistorieUebersicht::Spalten; ++c) {
        for (bool auf : {true, false}) {
            // The selected entry stays selected wherever it goes.
            l->SetzeAuswahlIndex(zeileMit(l, 2, s("banane")));
            // Both lists are sorted in step, each from the order the last round left. Rows with
            // equal keys must therefore also end up in the same order, not just the keys
            // themselves.
            l->SetzeSortierSpalte(c, auf);
            l->Sortiere();
            ref.SetzeSortierSpalte(c, auf);
            ref.Sortiere();
            gleich("column " + std::to_string(c) + (auf ? " up" : " down"));
            EXPECT_EQ(l->Zelle(l->AuswahlIndex(), 2), s("banane"));
        }
    }
    // A rebuild sorts its fresh rows by the column the user sorted by.
    l->SetzeSortierSpalte(2, false);
    l->Sortiere();
    h.Aktualisiere();
    // Set before filling, because the reference list sorts its new rows by this column while it
    // takes them in.
    ref.SetzeSortierSpalte(2, false);
    fuelleRef();
    gleich("rebuilt");
    // Printing and the exports read every row as the list shows it.
    const ListenTabelle alle = ListBoxListen::Schnappschuss(l, ListenQuellen::Alle);
    ASSERT_EQ(alle.ZeilenAnzahl(), 9);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < HistorieUebersicht::Spalten; ++c)
            EXPECT_EQ(alle.Zelle(r, c), ref.Zelle(r, c)) << r << ", " << c;
}

TEST_P(UebersichtFensterTest, EachListShowsItsHeadedColumnsAndKeepsTheModelHidden)
{
    SKIP_WITHOUT_SERVER(GetParam());
    for (const ListenFall &fall : listenFaelle) {
        SCOPED_TRACE(fall.name);
        ListenFenster &w = fall.oeffne();
        zeigeGebaut(w);
        ListBox *l = w.Hauptliste();
        EXPECT_EQ(l->SpaltenAnzahl(), fall.spalten);
        EXPECT_EQ(l->header()->count(), fall.spalten);
        for (int c = 0; c < l->header()->count(); ++c)
            EXPECT_FALSE(l->Ueberschrift(c).isEmpty()) << c;
        if (fall.modellSpalte >= 0) {
            ASSERT_GT(l->ZeilenAnzahl(), 0);
            // One row that names a known model is enough, because folder rows belong to no single
            // model.
            bool modell = false;
            for (int r = 0; r < l->ZeilenAnzahl(); ++r)
                modell = modell || l->Zelle(r, fall.modellSpalte) == a
                    || l->Zelle(r, fall.modellSpalte) == b;
            EXPECT_TRUE(modell);
        }
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The first opening fits the columns to their headings and cells and widens the window for
// them; closing stores size and widths, and what was stored wins at the next opening.
TEST_P(UebersichtFensterTest, AFirstOpeningShowsTheColumnsWholeAndAStoredSizeWins)
{
    SKIP_WITHOUT_SERVER(GetParam());
    for (const ListenFall &fall : listenFaelle) {
        SCOPED_TRACE(fall.name);
        QString key;
        {
            ListenFenster &w = fall.oeffne();
            // Kept as a copy, because the settings are written under this key after the window is
            // gone.
            key = w.Key();
            zeigeGebaut(w);
            EXPECT_TRUE(GekuerzteSpalten(&w).isEmpty()) << Beschreibe(GekuerzteSpalten(&w));
            EXPECT_TRUE(spaltenSichtbar(w));
            w.close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // A width of 30 differs from what fitting to the headings would give, so finding it again
        // shows that the stored widths were used and no new fitting took place.
        QList<int> schmal;
        for (int c = 0; c < fall.spalten; ++c)
            schmal << 30;
        GlobaleDaten::VorEin->SetFensterInfo(key, 10, 10, 700, 330);
        GlobaleDaten::VorEin->SetListenSpalten(key, 1, schmal);
        ListenFenster &w = fall.oeffne();
        zeigeGebaut(w);
        // A widget is not made narrower than its minimum width, so a window that needs more than
        // 700 opens at that minimum.
        EXPECT_EQ(w.width(), std::max(700, w.minimumWidth()));
        EXPECT_EQ(w.Hauptliste()->SpaltenBreite(0), 30);
        EXPECT_EQ(w.Hauptliste()->SpaltenBreite(fall.spalten - 1), 30);
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(UebersichtFensterTest, MenusOfAnOverviewComeBackWholeAfterEveryKindOfDialog)
{
    SKIP_WITHOUT_SERVER(GetParam());
    Kategorienverteilung &k = Fenster::Kategorienverteilung();
    k.show();
    MenueNachDialog::PruefeDialoge(&k,
                                   MenueNachDialog::ExportImport() + MenueNachDialog::Datenbank());
    k.close();
}

TEST_P(UebersichtFensterTest, ListCommandsReachTheOutputHooksAndFindSearchesTheList)
{
    SKIP_WITHOUT_SERVER(GetParam());
    // Records the hook calls in order. Flags are written as 0 or 1, so "clipboard 1" stands for a
    // call with ganz set.
    QStringList gerufen;
    ListenAusgabe::Ziele &z = ListenAusgabe::Setze();
    z.drucken = [&](ListBox *l, bool spannen, const QString &titel) {
        gerufen << s("print %1 %2 %3").arg(l->objectName()).arg(spannen).arg(titel);
    };
    z.pdf = [&](ListBox *, bool spannen, const QString &titel) {
        gerufen << s("pdf %1 %2").arg(spannen).arg(titel);
    };
    z.datei = [&](ListBox *, const QString &name, bool ganz) {
        gerufen << s("file %1 %2").arg(name).arg(ganz);
    };
    z.clipboard = [&](ListBox *, bool ganz) { gerufen << s("clipboard %1").arg(ganz); };
    z.html = [&](ListBox *, bool ganz) { gerufen << s("html %1").arg(ganz); };
    Kategorienverteilung &k = Fenster::Kategorienverteilung();
    for (const char *befehl : {"AblageDrucken", "ExportierenPDF", "ExportierenDatei",
                               "ExportierenClipboard", "ExportierenHTML", "ExportierenExcel"})
        EXPECT_TRUE(k.MenuAction(s(befehl), 0)) << befehl;
    // Six commands give five records: the Excel export is accepted as well, but goes through none
    // of the hooks installed here.
    EXPECT_EQ(gerufen,
              (QStringList {s("print Hauptliste 0 Categories"), s("pdf 0 Categories"),
                            s("file Categories 1"), s("clipboard 1"), s("html 1")}));

    // A filled FindeInfo enables the command to find again, and an empty one disables it.
    // EnableMenuItems carries that state to the shared menu bar.
    k.FindeInfo = s("0,1,0,1,X");
    k.EnableMenuItems();
    HauptMenue *bar = HauptMenue::Instanz();
    EXPECT_TRUE(bar->Finde(s("BearbeitenErneutfinden"))->Enabled());
    EXPECT_FALSE(bar->Finde(s("ImportierenDatei"))->Enabled());
    EXPECT_TRUE(bar->Finde(s("ExportierenExcel"))->Enabled());
    k.FindeInfo.clear();
    k.EnableMenuItems();
    EXPECT_FALSE(bar->Finde(s("BearbeitenErneutfinden"))->Enabled());
}

TEST_P(UebersichtFensterTest, TheDistributionIsBuiltByItsCommandAndMarkedOutdatedByADate)
{
    SKIP_WITHOUT_SERVER(GetParam());
    Kategorienverteilung &k = Fenster::Kategorienverteilung();
    // Its Open event does not build the list.
    EXPECT_EQ(k.Hauptliste()->ZeilenAnzahl(), 0);
    EXPECT_FALSE(k.Aktualisieren()->isEnabled());
    k.Aktualisiere();
    ListBox *l = k.Hauptliste();
    ASSERT_EQ(l->ZeilenAnzahl(), 3); // Lok, Wagen, Total
    EXPECT_EQ(l->Ueberschrift(0), GlobaleDaten::VorEin->GetKategorienName(1));
    EXPECT_EQ(l->Zelle(2, 0), s("Total"));
    // The total adds the models' counts: 2 for a and 1 for b.
    EXPECT_EQ(l->Zelle(2, 5), s("3"));
    l->SetzeOffen(0, true);
    // Dampf is inserted below Lok and carries the count of 2 from model a, so the rows are now
    // Lok, Dampf, Wagen and Total.
    ASSERT_EQ(l->ZeilenAnzahl(), 4);
    EXPECT_EQ(l->Zelle(1, 1), s("Dampf"));
    EXPECT_EQ(l->Zelle(1, 5), s("2"));

    k.DatumVon()->setText(s("31.12.2023"));
    EXPECT_TRUE(k.Hinweis()->isVisibleTo(&k));
    EXPECT_TRUE(k.Aktualisieren()->isEnabled());
    k.DatumBis()->setText(s("32.12.2023"));
    EXPECT_FALSE(k.Aktualisieren()->isEnabled()) << "an invalid date blocks the update";
    // With both fields empty the dates match the built list again, and the hint goes away without
    // a rebuild.
    k.DatumBis()->clear();
    k.DatumVon()->clear();
    EXPECT_FALSE(k.Hinweis()->isVisibleTo(&k));
    k.DatumVon()->setText(s("01.01.2024"));
    k.Aktualisiere();
    // No model has a purchase date: only the Total row stays.
    EXPECT_EQ(l->ZeilenAnzahl(), 1);
    k.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QString wert;
    // The date is stored as it was typed, under the key Kategorien and not under the window's
    // class name.
    ASSERT_TRUE(GlobaleDaten::VorEin->GetFensterWert(s("Kategorien"), 2, wert));
    EXPECT_EQ(wert, s("01.01.2024"));
}

TEST_P(UebersichtFensterTest, TrainsExpandIntoTheirMembersAndOnlyMemberRowsOpenTheEditor)
{
    SKIP_WITHOUT_SERVER(GetParam());
    Zugbildung &z = Fenster::Zugbildung();
    ListBox *l = z.Hauptliste();
    // Counted instead of assumed. The later checks rest on this number and on the row found by the
    // train ID in the hidden cell 24.
    const int trains = l->ZeilenAnzahl();
    const int r = zeileMit(l, 24, zug);
    ASSERT_GE(r, 0);
    EXPECT_TRUE(z.ZugLaenge()->isChecked());
    EXPECT_EQ(l->Zelle(r, 0), s("Rheingold"));
    // 24.5 + 26.4 = 50.9. Each member enters the sum once, although model a has a count of 2.
    EXPECT_EQ(l->Zelle(r, 19), StringUtils::Double2Text(50.9, false));
    l->SetzeOffen(r, true);
    ASSERT_EQ(l->ZeilenAnzahl(), trains + 2);
    EXPECT_EQ(l->Zelle(r + 1, 6), s("BR 01"));
    EXPECT_EQ(l->Zelle(r + 1, 25), a);
    l->SetzeAuswahlIndex(r);
    EXPECT_FALSE(z.Aendern()->isEnabled());
    l->SetzeAuswahlIndex(r + 2);
    EXPECT_TRUE(z.Aendern()->isEnabled());
    // The lengths are an option of the build: the change makes the list outdated, and after the
    // rebuild the length cell of the train is empty.
    z.ZugLaenge()->setChecked(false);
    EXPECT_TRUE(z.Hinweis()->isVisibleTo(&z));
    EXPECT_FALSE(z.Aendern()->isEnabled());
    z.Aktualisiere();
    EXPECT_EQ(l->ZeilenAnzahl(), trains) << "a rebuild collapses every train";
    EXPECT_EQ(l->Zelle(r, 19), QString());
    // The picture reduction ends at this window; Close closes it.
    EXPECT_TRUE(z.MenuAction(s("AblageReduzieren"), 0));
    EXPECT_FALSE(z.MenuAction(s("AblageDatensicherung"), 0));
}

INSTANTIATE_BOTH_KINDS(UebersichtFensterTest);

// Instantiation applies to a whole suite, so the test that needs a server gets a suite of its own
// with the same fixture.
class UebersichtFensterServerTest : public UebersichtFensterTest
{
};

// On a server the history's first rows are shown while the rest is still being sent: what the
// window reads of its settings (also at its activation) is read before the entries' query, or
// the client would have to take every entry first. Settings read afresh, as after a start.
TEST_P(UebersichtFensterServerTest, TheHistorysFirstRowsAreShownWhileTheServerStillSends)
{
    f->VieleEintraegeAufDemServer(6000, 2000);
    u.MitVoreinstellungen();
    bool gesehen = false, sendet = false;
    // The callback may process events safely because OeffneHistorie stopped its timer beforehand.
    // The sending state is read after them, so a query that activation might start is already
    // reflected in it.
    Historie &h = OeffneHistorie([&](Historie &) {
        // The window's own events first: its activation among them.
        QCoreApplication::processEvents();
        gesehen = true;
        sendet = db->SendetNoch(s("Historie"));
    });
    // Without this check a callback that never ran would look the same as a server that had
    // finished sending.
    ASSERT_TRUE(gesehen);
    EXPECT_TRUE(sendet) << "the entries were all taken before the first rows were shown";
    // The three entries of the fixture and 6000 more for each give 3 * 6001 = 18003.
    EXPECT_EQ(h.Hauptliste()->ZeilenAnzahl(), 3 * 6001);
}

INSTANTIATE_KIND(UebersichtFensterServerTest, 5);

// The stopwatch on a clock of the test's own.
class TachoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock reads a member of this fixture. TearDown has to take it away again, after
        // closing a window that may still be timing.
        Tacho::SetzeUhr([this] { return jetzt; });
    }
    void TearDown() override
    {
        aufraeumen();
        Tacho::SetzeUhr(nullptr);
    }
    // Starts away from zero, so that a time taken from the clock reading instead of the difference
    // would show up.
    double jetzt = 100;
};

TEST_F(TachoTest, StartAndStopTimeTheModelAndClosingStopsTheWatch)
{
    Tacho &t = Fenster::Tacho();
    t.show();
    EXPECT_FALSE(t.StartStop()->isEnabled()) << "no distance";
    t.NennGroesse()->SetzeIndex(3);
    t.Distanz()->setText(s("100"));
    EXPECT_TRUE(t.StartStop()->isEnabled());
    // The same action starts and stops the watch. Started at 100 and stopped at 105, it shows 5.0
    // s, and both speeds are derived from that time and the distance.
    t.StartStop_Action();
    EXPECT_TRUE(t.Wiederholung()->isActive());
    EXPECT_EQ(t.StartStop()->text(), Tacho::ResStop());
    jetzt = 105;
    t.StartStop_Action();
    EXPECT_FALSE(t.Wiederholung()->isActive());
    EXPECT_TRUE(t.AusgabeBox()->isEnabled());
    EXPECT_EQ(t.Zeit()->text(), s("5.0 s"));
    EXPECT_EQ(t.Original()->text(), s("62.6 km/h"));
    EXPECT_EQ(t.Korrigiert()->text(), s("44.7 km/h"));

    t.StartStop_Action();
    QTimer *timer = t.Wiederholung();
    // Closing may destroy the timer or merely stop it. The guarded pointer is asked first, so the
    // plain one is not followed once the timer is gone.
    QPointer<QTimer> p(timer);
    t.close();
    EXPECT_TRUE(p.isNull() || !timer->isActive());
    EXPECT_FALSE(t.TimerAktiv);
}

// Every text of the five windows reads whole, in English and in German.
class UebersichtTexte : public TexteTest
{
protected:
    // The windows close first, while what the base class set up for them still exists.
    void TearDown() override
    {
        aufraeumen();
        TexteTest::TearDown();
    }
};

TEST_P(UebersichtTexte, NoTextIsCut)
{
    Pruefe(Fenster::Ersatzteile());
    Pruefe(Fenster::Historie());
    Pruefe(Fenster::Kategorienverteilung());
    Pruefe(Fenster::Zugbildung());
    Pruefe(Fenster::Tacho());
}

// Column headings read whole at the first opening, in English and in German; one that a column
// is too narrow for is cut with an ellipsis and shows whole in its tooltip.
TEST_P(UebersichtTexte, ColumnHeadingsReadWholeOrInTheirTooltip)
{
    for (const ListenFall &fall : listenFaelle) {
        SCOPED_TRACE(fall.name);
        ListenFenster &w = fall.oeffne();
        w.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.Hauptliste()->header()->count(), fall.spalten);
        EXPECT_TRUE(GekuerzteSpalten(&w).isEmpty()) << Beschreibe(GekuerzteSpalten(&w));
        EXPECT_TRUE(spaltenSichtbar(w));

        ListBox *l = w.Hauptliste();
        QHeaderView *kopf = l->header();
        EXPECT_EQ(kopf->textElideMode(), Qt::ElideRight);
        // Sends the tooltip event straight to the header's viewport, 4 pixels inside the column
        // and at half height, so no real mouse or waiting time is involved. An empty result means
        // that no tooltip is showing.
        const auto tipp = [&](int spalte) {
            QToolTip::hideText();
            const QPoint p(kopf->sectionViewportPosition(spalte) + 4, kopf->height() / 2);
            QHelpEvent e(QEvent::ToolTip, p, kopf->viewport()->mapToGlobal(p));
            QCoreApplication::sendEvent(kopf->viewport(), &e);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        int lang = 0;
        // Picks the heading with the most characters, the first one if several are equal, as the
        // one surest to be cut at the minimum width.
        for (int c = 1; c < kopf->count(); ++c)
            if (l->Ueberschrift(c).size() > l->Ueberschrift(lang).size())
                lang = c;
        // At the fitted width the heading is whole, so there is no tooltip. The same call after
        // the shrinking must return the full text.
        EXPECT_EQ(tipp(lang), QString());
        kopf->resizeSection(lang, kopf->minimumSectionSize());
        EXPECT_EQ(tipp(lang), l->Ueberschrift(lang));
        QToolTip::hideText();
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Bool gives the values false and true, so each text test runs twice, and TexteTest::Sprache names
// the runs.
INSTANTIATE_TEST_SUITE_P(Sprachen, UebersichtTexte, ::testing::Bool(), TexteTest::Sprache);

} // namespace
