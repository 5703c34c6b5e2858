/*
 * Checks which menu items are enabled, and what texts they carry, after a pass of
 * Menue::Aktualisiere(). A test opens windows, sets the global state that a rule looks at, runs
 * the pass and reads the items back by name. The items belong to the one HauptMenue instance that
 * every window's menu bar is made from, so a state set in one test would reach the next if the
 * fixture did not release the instance around each of them. Changes to windows or settings show
 * only after another pass.
 */
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "gui/app/Seiteneinrichtung.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"
#include "gui/base/MenueFenster.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QTest>

#include <memory>

namespace {

// A window with the menu bar; optionally one that disables like the record editors do.
class TestFenster : public QMainWindow, public MenueFenster
{
public:
    explicit TestFenster(bool editor = false)
        : m_editor(editor)
    {
        setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(this));
        resize(400, 300);
    }
    // The hook through which the window in front adds its own changes to a pass. A plain window
    // adds none, so tests that use it see the rules alone.
    void EnableMenuItems() override
    {
        if (m_editor)
            Menue::DisableUnterFenster();
    }

private:
    bool m_editor;
};

// Reads the state kept by the menu item, not that of a QAction in some window's bar. The item must
// exist: Finde gives null for an unknown name, and this does not check for it.
bool an(MenuItem *item)
{
    return item->Enabled();
}

// index tells apart items that share a name: the web entries are all called "WebFetch" and are
// numbered 1 to 9. The result is null when there is no such item, and a pointer kept across
// HauptMenue::Freigeben() must not be used again.
MenuItem *item(const char *name, int index = 0)
{
    return HauptMenue::Instanz()->Finde(QLatin1String(name), index);
}

} // namespace

class MenueRegeln : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Drops whatever an earlier test did to the items, so that the first window opened builds
        // on a new menu.
        HauptMenue::Freigeben();
        db = OffeneProgrammDatenbank(3);
        db->AlsGlobale();
        GlobaleDaten::DatenbankTyp = 3;
        u.MitVoreinstellungen();
        GlobaleDaten::DokuAvailable = false;
    }
    void TearDown() override
    {
        // The windows go first, as their menu bars were made from the instance that is released
        // next.
        fenster.clear();
        HauptMenue::Freigeben();
        GlobaleDaten::DokuAvailable = false;
    }

    // Waits until the window is active, because a pass depends on which window is in front. The
    // fixture owns the window; the returned pointer is good until TearDown clears the list.
    TestFenster *oeffne(bool editor = false)
    {
        auto *w = new TestFenster(editor);
        fenster.append(std::shared_ptr<TestFenster>(w));
        w->show();
        w->activateWindow();
        // EXPECT rather than ASSERT, since the fatal form returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    QList<std::shared_ptr<TestFenster>> fenster;
};

TEST_F(MenueRegeln, CloseNeedsASecondWindow)
{
    // The same item is read with one window and then with two. The second pass is needed, as
    // opening a window does not by itself change the item here.
    oeffne();
    Menue::Aktualisiere();
    EXPECT_FALSE(an(item("AblageSchliessen")));
    oeffne();
    Menue::Aktualisiere();
    EXPECT_TRUE(an(item("AblageSchliessen")));
}

TEST_F(MenueRegeln, ItemsSetByTheirOwnRules)
{
    oeffne();
    Menue::Aktualisiere();
    // Without a stored page set-up Print Setup cannot be chosen; Excel and Numbers never can.
    EXPECT_FALSE(an(item("AblagePapierformat")));
    for (const char *name :
         {"ExportierenExcel", "ImportierenExcel", "ExportierenNumbers", "ImportierenNumbers"})
        EXPECT_FALSE(an(item(name))) << name;
    EXPECT_FALSE(an(item("HelpMenueDoku")));
    EXPECT_TRUE(an(item("AblageReorg")));
    EXPECT_TRUE(an(item("BalkenAusgaben")));

    // Both conditions are now met, a stored page layout and available documentation, so the next
    // pass must turn on exactly what the first one left off, while the Excel and Numbers items
    // stay as they were.
    GlobaleDaten::VorEin->SetPapierformat(Seiteneinrichtung::Text(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20))));
    GlobaleDaten::DokuAvailable = true;
    Menue::Aktualisiere();
    EXPECT_TRUE(an(item("AblagePapierformat")));
    EXPECT_TRUE(an(item("HelpMenueDoku")));
    for (const char *name :
         {"ExportierenExcel", "ImportierenExcel", "ExportierenNumbers", "ImportierenNumbers"})
        EXPECT_FALSE(an(item(name))) << name;
}

TEST_F(MenueRegeln, ServerDatabaseDisablesTheFileCommands)
{
    oeffne();
    const char *const befehle[] = {"AblageDatensicherung", "ImportierenDB", "ExportierenDB"};
    // Runs a fresh pass and expects all three file commands to agree: enabled when lokal is true,
    // disabled when it is false. wann names the case in a failure.
    const auto pruefe = [&](bool lokal, const std::string &wann) {
        Menue::Aktualisiere();
        for (const char *name : befehle)
            EXPECT_EQ(an(item(name)), lokal) << name << ", " << wann;
    };
    // The open database's kind counts, not the one the connection file names.
    GlobaleDaten::DatenbankTyp = 5;
    pruefe(true, "a local file open");
    // The opposite mismatch: a database of kind 5 is open while DatenbankTyp says 3, and the
    // commands must be off. This part is left out where no PostgreSQL server can be reached.
    if (TestUmgebung::HatPostgreSQL()) {
        TestUmgebung::FrischeDatenbank server(5);
        ASSERT_TRUE(DBSchema::Erstelle(server.db.get(), 5));
        server.AlsGlobale();
        GlobaleDaten::DatenbankTyp = 3;
        pruefe(false, "a server database open");
    }
    // Before one is open, the chosen kind.
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    // With nothing open, kinds 5 and 4 turn the commands off, and 3 and 0 leave them on, so a kind
    // not yet chosen counts as local.
    for (int typ : {5, 4, 3, 0}) {
        GlobaleDaten::DatenbankTyp = typ;
        pruefe(typ <= 3, "none open, kind " + std::to_string(typ));
    }
    db->AlsGlobale();
}

TEST_F(MenueRegeln, ModalDialogDisablesAllButCutCopyPasteAndTheOwnRulesComeBack)
{
    // Set so that the rules for the page set-up and the documentation would enable their items,
    // which shows below that these rules also hold under a dialog.
    GlobaleDaten::VorEin->SetPapierformat(Seiteneinrichtung::Text(QPageLayout()));
    GlobaleDaten::DokuAvailable = true;
    TestFenster *haupt = oeffne();
    // A child of haupt that lives on the stack. It is destroyed when the test body ends, before
    // TearDown deletes haupt; otherwise the parent would try to delete it.
    QDialog dialog(haupt);
    dialog.setModal(true);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The pass judges the front window, so the checks below mean something only if that is the
    // dialog.
    ASSERT_EQ(Menue::FrontFenster(), &dialog);
    Menue::Aktualisiere();

    for (const char *name : {"EditCut", "EditCopy", "EditPaste"})
        EXPECT_TRUE(an(item(name))) << name;
    for (const char *name : {"EditLoeschen", "AblageReorg", "AblageBeenden", "BalkenAusgaben",
                             "AppleAbout", "AblageDrucken"})
        EXPECT_FALSE(an(item(name))) << name;
    // Submenu heads keep their state; their entries are disabled, deeper ones untouched.
    for (const char *name : {"AblageDatenbank", "AblageExportieren", "AblageImportieren",
                             "FileSynchronisation", "AblageWebFetch"})
        EXPECT_TRUE(an(item(name))) << name;
    for (const char *name : {"AblageDatei", "ExportierenXML", "SyncImport", "WebFetchKonfig"})
        EXPECT_FALSE(an(item(name))) << name;
    EXPECT_TRUE(an(item("LokalNeu")));
    EXPECT_FALSE(item("WebFetch", 1)->Enabled());
    // The later rules of the same pass decide for their items.
    for (const char *name : {"AblagePapierformat", "HelpMenueDoku", "AblageDatensicherung",
                             "ImportierenDB", "ExportierenDB"})
        EXPECT_TRUE(an(item(name))) << name;
    dialog.close();
}

TEST_F(MenueRegeln, EditorInFrontAddsItsDisablingAfterTheRules)
{
    oeffne();
    // The editor is opened last and is therefore in front when the pass runs.
    oeffne(true);
    Menue::Aktualisiere();
    // AblageDatensicherung shows the order. The rule for a local database turns it on, as the open
    // one is of kind 3, and the editor's hook then turns it off. Were the hook to run first, the
    // item would end up enabled.
    for (const char *name :
         {"AblageDatenbank", "AblageDatensicherung", "AblageReorg", "BearbeitenVoreinstellungen"})
        EXPECT_FALSE(an(item(name))) << name;
    EXPECT_TRUE(an(item("ImportierenDB")));
    EXPECT_TRUE(an(item("ExportierenDB")));
    EXPECT_TRUE(an(item("AblageSchliessen")));
}

TEST_F(MenueRegeln, PassBeforeTheSettingsExistChangesNothing)
{
    oeffne();
    GlobaleDaten::VorEin = nullptr;
    // A normal pass would enable AblageReorg and disable the page set-up and Excel items. Finding
    // all three the other way round shows that the pass stopped before touching anything.
    item("AblageReorg")->SetEnabled(false);
    Menue::Aktualisiere();
    EXPECT_FALSE(an(item("AblageReorg")));
    EXPECT_TRUE(an(item("AblagePapierformat")));
    EXPECT_TRUE(an(item("ExportierenExcel")));
}

TEST_F(MenueRegeln, ShowingAMenuRunsThePass)
{
    TestFenster *w = oeffne();
    item("AblageReorg")->SetEnabled(false);
    // The menus in the bar carry the item's name as their object name. Emitting the signal by hand
    // stands in for opening the menu, so no popup has to appear.
    auto *bearbeiten = w->menuBar()->findChild<QMenu *>(QStringLiteral("AblageMenu"));
    ASSERT_NE(bearbeiten, nullptr);
    Q_EMIT bearbeiten->aboutToShow();
    EXPECT_TRUE(an(item("AblageReorg")));
}

TEST_F(MenueRegeln, StartUpAdjustmentDropsTwoHelpItemsAndFillsInTheName)
{
    // Removed items are no longer found by name, so the lookups below return null. The about item
    // comes last in the help menu, which has 10 entries left.
    Menue::SetMenuOS();
    MenuItem *hilfe = item("Help");
    EXPECT_EQ(hilfe->Item(hilfe->Count() - 1)->Name(), QStringLiteral("AppleAbout"));
    EXPECT_EQ(item("HelpMenuDatenschutz"), nullptr);
    EXPECT_EQ(item("SeparatorX1"), nullptr);
    EXPECT_EQ(item("AppleAbout")->Text(), QStringLiteral("About Gleisbuch..."));
    EXPECT_EQ(item("ProduktWeb")->Text(), QStringLiteral("Gleisbuch on the Web..."));
    EXPECT_EQ(hilfe->Count(), 10);
}

TEST_F(MenueRegeln, WebFetchItemsTakeTheStoredNames)
{
    // Only places 2 and 5 are given names; the other seven keep the numbered names that the
    // settings already hold, such as "URL 1".
    GlobaleDaten::VorEin->SetWebFetchName(2, QStringLiteral("Maerklin"));
    GlobaleDaten::VorEin->SetWebFetchName(5, QStringLiteral("Roco"));
    Menue::SetzeFetchMenu();
    QStringList texte;
    for (int n = 1; n <= 9; ++n)
        texte << item("WebFetch", n)->Text();
    EXPECT_EQ(
        texte,
        (QStringList {QStringLiteral("URL 1"), QStringLiteral("Maerklin"), QStringLiteral("URL 3"),
                      QStringLiteral("URL 4"), QStringLiteral("Roco"), QStringLiteral("URL 6"),
                      QStringLiteral("URL 7"), QStringLiteral("URL 8"), QStringLiteral("URL 9")}));
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    // Without this the texts set above would still be on the items. The menu is built anew at the
    // next lookup, and with neither settings nor database there is no stored name to take.
    HauptMenue::Freigeben();
    Menue::SetzeFetchMenu();
    EXPECT_EQ(item("WebFetch", 2)->Text(), QStringLiteral("Untitled"));
}

TEST_F(MenueRegeln, WebFetchNamesAreShownAsTheUserTypedThem)
{
    // In a QAction text a single "&" marks an access key and "&&" shows one "&". So "Piko & Roco"
    // must reach the action as "Piko && Roco", while the item's own text stays as typed.
    GlobaleDaten::VorEin->SetWebFetchName(1, QStringLiteral("Piko & Roco"));
    GlobaleDaten::VorEin->SetWebFetchName(3, QStringLiteral("-"));
    Menue::SetzeFetchMenu();
    MenuItem *eins = item("WebFetch", 1);
    MenuItem *drei = item("WebFetch", 3);
    EXPECT_EQ(eins->Text(), QStringLiteral("Piko & Roco"));
    // No access key taken out of the name, and a name "-" stays a choosable item.
    EXPECT_EQ(eins->Action()->text(), QStringLiteral("Piko && Roco"));
    EXPECT_FALSE(drei->IstSeparator());
    EXPECT_FALSE(drei->Action()->isSeparator());
    EXPECT_EQ(drei->Action()->text(), QStringLiteral("-"));
    // The bar's own texts keep their access keys.
    EXPECT_EQ(item("AblageBeenden")->Action()->text(), QStringLiteral("Quit"));
    EXPECT_EQ(item("AblageMenu")->Action()->text(), QStringLiteral("&File"));
}
