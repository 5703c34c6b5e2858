/*
 * Checks the program's menu bar: its tree against a table of expected rows, then lookup by name,
 * shortcuts, flags, menu roles and the menus shown in windows. alleItems() flattens the tree into
 * the order in which the table is written, so row and item are compared by position. The bar is
 * one shared instance, and the fixture releases it around each test so that a disabled item or an
 * added window entry does not reach the next one. An item added, moved or renamed needs the same
 * change in the table, and possibly in the counts and name lists further down.
 */
#include "support/TestUmgebung.h"

#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <memory>

namespace {

// An item of the program's menu bar by name, as the code that enables or relabels it finds it.
MenuItem *item(const char *name, int index = 0)
{
    // Index 0 suits a name that stands once; items sharing a name are told apart by an index
    // counted from 1. A name or index that is not in the bar gives null, so callers that
    // dereference the result rely on the item being there.
    return HauptMenue::Instanz()->Finde(QLatin1String(name), index);
}

// One expected item. The rows carry no parent: it follows from the order, as the nearest earlier
// row whose depth is one less.
struct Zeile
{
    // 1 for the menus of the bar itself, 2 for their entries, 3 and 4 for submenus. "LokalNeu" has
    // 4: AblageMenu, AblageDatenbank, AblageDatei, then the item.
    int tiefe;
    // Not unique: "WebFetch" stands nine times, and only the index separates those items.
    const char *name;
    // The raw text: "&" marks the mnemonic, a lone "-" makes a separator, and "^P" is still
    // unreplaced because the table describes the bar before SetMenuOS() has run.
    const char *text;
    // Qt's portable spelling, empty for none. The shortcut test compares the same spelling with
    // what QAction hands back.
    const char *shortcut;
};

// The whole bar in building order: depth below the bar, name, text, shortcut.
const Zeile erwartet[] = {
    {1, "AblageMenu", "&File", ""},
    {2, "AblageDatenbank", "Database", ""},
    {3, "AblageDatei", "Local database", ""},
    {4, "LokalNeu", "New...", ""},
    {4, "LokalOeffnen", "Open...", ""},
    {3, "PostgreSQL", "PostgreSQL Server", ""},
    {4, "PostgreSQLNeu", "New...", ""},
    {4, "PostgreSQLOeffnen", "Open...", ""},
    {2, "DatenbankSeparator", "-", ""},
    {2, "AblageSchliessen", "Close", "Ctrl+W"},
    {2, "UntitledMenu10", "-", ""},
    {2, "AblagePapierformat", "Print Setup...", ""},
    {2, "AblageDrucken", "Print...", "Ctrl+P"},
    {2, "AblageSteckbrief", "Print Abstract...", "Ctrl+Shift+P"},
    {2, "UntitledMenu9", "-", ""},
    {2, "AblageReduzieren", "Reduce image size...", ""},
    {2, "AblageReorg", "Reorganize...", ""},
    {2, "AblageRetten", "Rescue to a New Database...", ""},
    {2, "UntitledItem", "-", ""},
    {2, "AblageExportieren", "Export", ""},
    {3, "ExportierenDatei", "File...", ""},
    {3, "ExportierenXML", "XML...", ""},
    {3, "ExportierenExcel", "Excel...", ""},
    {3, "ExportierenNumbers", "Numbers...", ""},
    {3, "ExportierenClipboard", "Clipboard...", ""},
    {3, "ExportierenBild", "Picture...", ""},
    {3, "ExportierenHTML", "HTML...", ""},
    {3, "ExportierenPDF", "PDF...", ""},
    {3, "ExportierenDB", "Database...", ""},
    {2, "AblageImportieren", "Import", ""},
    {3, "ImportierenDatei", "File...", ""},
    {3, "ImportierenXML", "XML...", ""},
    {3, "ImportierenExcel", "Excel...", ""},
    {3, "ImportierenNumbers", "Numbers...", ""},
    {3, "ImportierenClipboard", "Clipboard...", ""},
    {3, "ImportierenBild", "Picture...", ""},
    {3, "ImportierenDB", "Database...", ""},
    {2, "FileSynchronisation", "Synchronize with iOS", ""},
    {3, "SyncExportKomplett", "Export (Full)...", ""},
    {3, "SyncExportGeaendert", "Export (Changed)...", ""},
    {3, "UntitledSeparator2", "-", ""},
    {3, "SyncImport", "Import...", ""},
    {2, "AblageWebFetch", "Load Pictures from Web", ""},
    {3, "WebFetch", "Untitled", ""},
    {3, "WebFetch", "Untitled", ""},
    {3, "WebFetch", "Untitled", ""},
    {3, "WebFetch", "Untitled", ""},
    {3, "WebFetch", "Untitled", ""},
    {3, "WebFetch", "Untitled", ""},
    {3, "WebFetch", "Untitled", ""},
    {3, "WebFetch", "Untitled", ""},
    {3, "WebFetch", "Untitled", ""},
    {3, "WebFetchSeparator", "-", ""},
    {3, "WebFetchKonfig", "Config...", ""},
    {2, "AblageDatensicherung", "Backup...", ""},
    {2, "UntitledMenu8", "-", ""},
    {2, "AblageBeenden", "Quit", "Ctrl+Q"},
    {1, "BearbeitenMenu", "&Edit", ""},
    {2, "EditCut", "Cut", "Ctrl+X"},
    {2, "EditCopy", "Copy", "Ctrl+C"},
    {2, "EditPaste", "Insert", "Ctrl+V"},
    {2, "EditLoeschen", "Delete", "Ctrl+;"},
    {2, "UntitledMenu5", "-", ""},
    {2, "EditAlles", "Select All", "Ctrl+A"},
    {2, "UntitledSeparator0", "-", ""},
    {2, "BearbeitenFinden", "Find...", "Ctrl+F"},
    {2, "BearbeitenErneutfinden", "Find next", "Ctrl+G"},
    {2, "UntitledMenu4", "-", ""},
    {2, "BearbeitenVollbild", "Full Size...", ""},
    {2, "UntitledSeparator", "-", ""},
    {2, "BearbeitenVoreinstellungen", "Preferences...", ""},
    {1, "Auswertung", "Rep&orts", ""},
    {2, "BalkenAusgaben", "Costs...", "Ctrl+Shift+A"},
    {2, "BalkenEinnahmen", "Earn...", "Ctrl+Shift+E"},
    {2, "ResGrafik", "-", ""},
    {2, "BalkenAktuellerWert", "Price...", "Ctrl+Shift+L"},
    {2, "BalkenKatalogpreis", "Catalog Price...", "Ctrl+Shift+K"},
    {2, "BalkenKaufpreis", "Purchase Price...", "Ctrl+Shift+U"},
    {2, "ResAuswertung", "-", ""},
    {2, "AuswertungHistorie", "History...", "Ctrl+Shift+H"},
    {2, "AuswertungErsatzteile", "Spare Parts...", "Ctrl+Shift+T"},
    {2, "AuswertungKategorien", "Categories...", "Ctrl+Shift+C"},
    {2, "AuswertungZugbildung", "Marshaling...", "Ctrl+Shift+Z"},
    {2, "UntitledSeparator1", "-", ""},
    {2, "AuswertungTacho", "Speedometer...", "Ctrl+Shift+G"},
    {1, "FensterListe", "&Window", ""},
    {1, "Help", "Help", ""},
    {2, "HelpMenueDoku", "User guide...", "Ctrl+?"},
    {2, "UpdateTesten", "Check for Updates...", ""},
    {2, "UntitledMenu2", "-", ""},
    {2, "AutorWeb", "the Gleisbuch team on the Web...", ""},
    {2, "AutorMail", "Mail to the Gleisbuch team...", ""},
    {2, "UntitledMenu1", "-", ""},
    {2, "ProduktWeb", "^P on the Web...", ""},
    {2, "HelpMenuDatenschutz", "Privacy policy...", ""},
    {2, "AutorForum", "Forum (German only)", ""},
    {2, "UntitledMenu0", "-", ""},
    {2, "AppleAbout", "About ^P...", ""},
    {2, "SeparatorX1", "-", ""},
};

// Walks depth first and appends each child before descending into it, which gives the building
// order. The item passed in is not appended itself, so the bar has no row of its own.
void sammle(MenuItem *item, int tiefe, QList<std::pair<int, MenuItem *>> &alle)
{
    for (MenuItem *kind : item->Items()) {
        alle.append({tiefe, kind});
        sammle(kind, tiefe + 1, alle);
    }
}

// Starts below the bar at depth 1, the depth of the File menu in the table. The pointers belong to
// the bar and are good only until it is released.
QList<std::pair<int, MenuItem *>> alleItems()
{
    QList<std::pair<int, MenuItem *>> alle;
    sammle(HauptMenue::Instanz(), 1, alle);
    return alle;
}

} // namespace

class HauptMenueTest : public ::testing::Test
{
protected:
    // A bar of its own for every test: the start-up adjustment and the Window menu change it.
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        HauptMenue::Freigeben();
    }
    // Runs after the test body, so windows held in local variables are gone before the bar whose
    // actions they show.
    void TearDown() override { HauptMenue::Freigeben(); }
};

TEST_F(HauptMenueTest, BarHoldsEveryItemInOrderWithItsTextAndShortcut)
{
    const auto alle = alleItems();
    // An assertion rather than an expectation, because the loop below indexes the table by the
    // bar's length: one item too many would read past its end.
    ASSERT_EQ(alle.size(), int(std::size(erwartet)));
    // Counts the WebFetch items met so far. The conditional below raises it only for that name, so
    // the nine items must carry 1 to 9 in order and all others 0.
    int webFetch = 0;
    for (int i = 0; i < alle.size(); ++i) {
        const auto &[tiefe, item] = alle.at(i);
        SCOPED_TRACE(erwartet[i].name);
        EXPECT_EQ(tiefe, erwartet[i].tiefe);
        EXPECT_EQ(item->Name(), QLatin1String(erwartet[i].name));
        EXPECT_EQ(item->Text(), QString::fromUtf8(erwartet[i].text));
        EXPECT_EQ(item->Shortcut(), QLatin1String(erwartet[i].shortcut));
        // The rescue of a damaged file is the read-only run's alone.
        EXPECT_EQ(item->Visible(), item->Name() != QLatin1String("AblageRetten"));
        EXPECT_EQ(item->Index(), item->Name() == QLatin1String("WebFetch") ? ++webFetch : 0);
        EXPECT_EQ(item->Action()->isSeparator(), item->Text() == QLatin1String("-"));
    }
}

TEST_F(HauptMenueTest, OneInstanceAndItemsFoundByName)
{
    HauptMenue *bar = HauptMenue::Instanz();
    EXPECT_EQ(HauptMenue::Instanz(), bar);
    // Separators are found by name like any other item.
    for (const char *name : {"DatenbankSeparator", "ResGrafik", "ResAuswertung", "SeparatorX1"})
        EXPECT_NE(bar->Finde(QLatin1String(name)), nullptr) << name;
    MenuItem *webFetch = bar->Finde(QStringLiteral("AblageWebFetch"));
    // Finde() counts items of one name from 1, Item() counts children from 0, so index 4 and
    // position 3 are the same item. Nine exist, hence null for 10 below.
    EXPECT_EQ(item("WebFetch", 4), webFetch->Item(3));
    EXPECT_EQ(item("WebFetch", 4)->Index(), 4);
    EXPECT_EQ(item("WebFetch", 10), nullptr);
    EXPECT_EQ(item("EditPaste")->Text(), QStringLiteral("Insert"));
    // The Window menu starts without entries; they come at run time through
    // Menue::FensterMenueAdd().
    EXPECT_EQ(bar->Finde(QStringLiteral("FensterListe"))->Count(), 0);
    EXPECT_EQ(bar->Finde(QStringLiteral("KeinSolches")), nullptr);
}

TEST_F(HauptMenueTest, ShortcutsAreDistinctAndReachThePlatformUnchanged)
{
    // Compared in size with the plain count at the end. Two items sharing a shortcut would leave
    // 22 counted but only 21 in the set.
    QSet<QString> gesehen;
    int anzahl = 0;
    for (const auto &[tiefe, item] : alleItems()) {
        Q_UNUSED(tiefe)
        if (item->Shortcut().isEmpty()) {
            EXPECT_TRUE(item->Action()->shortcut().isEmpty()) << qPrintable(item->Name());
            continue;
        }
        ++anzahl;
        gesehen.insert(item->Shortcut());
        // PortableText gives the same string on every platform, where NativeText would follow the
        // system's symbols and language. The round trip also shows up a spelling that QKeySequence
        // cannot parse or writes differently.
        EXPECT_EQ(item->Action()->shortcut().toString(QKeySequence::PortableText),
                  item->Shortcut());
    }
    EXPECT_EQ(anzahl, 22);
    EXPECT_EQ(gesehen.size(), 22);
    // The synchronisation items carry none.
    for (const char *name : {"SyncExportKomplett", "SyncExportGeaendert", "SyncImport"})
        EXPECT_TRUE(HauptMenue::Instanz()->Finde(QLatin1String(name))->Shortcut().isEmpty());
}

TEST_F(HauptMenueTest, AutoEnabledAndItemKinds)
{
    // Collected in tree order, so the expected list below has to follow the order of the bar too.
    // The Reports menu is missing from it: unlike the other four top menus it is auto-enabled.
    QStringList ohne;
    for (const auto &[tiefe, item] : alleItems()) {
        if (!item->AutoEnabled())
            ohne << item->Name();
    }
    EXPECT_EQ(ohne,
              (QStringList {QStringLiteral("AblageMenu"), QStringLiteral("BearbeitenMenu"),
                            QStringLiteral("FensterListe"), QStringLiteral("Help"),
                            QStringLiteral("SeparatorX1")}));
    EXPECT_EQ(item("AblageBeenden")->Art(), MenuItem::Klasse::QuitMenuItem);
    // On macOS Qt moves actions with the quit, preferences and about roles into the application
    // menu, so the role decides where the item appears.
    EXPECT_EQ(item("AblageBeenden")->Action()->menuRole(), QAction::QuitRole);
    EXPECT_EQ(item("BearbeitenVoreinstellungen")->Action()->menuRole(),
              QAction::PreferencesRole);
    EXPECT_EQ(item("AppleAbout")->Action()->menuRole(), QAction::AboutRole);
    // QAction starts out with TextHeuristicRole, which lets Qt guess the role from the text.
    // NoRole rules the guess out and keeps the item in its menu.
    EXPECT_EQ(item("EditCut")->Action()->menuRole(), QAction::NoRole);
}

TEST_F(HauptMenueTest, EveryWindowShowsTheSameActionsAndFollowsChanges)
{
    auto eins = std::make_unique<QMainWindow>();
    auto zwei = std::make_unique<QMainWindow>();
    eins->setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(eins.get()));
    zwei->setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(zwei.get()));

    // findChild() searches the whole subtree by object name, so it reaches nested menus such as
    // "AblageDatenbank" as well. It relies on each QMenu carrying its item's name.
    const auto menue = [](QMainWindow &w, const char *name) {
        return w.menuBar()->findChild<QMenu *>(QLatin1String(name));
    };
    // Only the direct actions of the bar, with the mnemonic marks still in the text.
    QStringList titel;
    for (QAction *a : eins->menuBar()->actions())
        titel << a->text();
    EXPECT_EQ(
        titel,
        (QStringList {QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("Rep&orts"),
                      QStringLiteral("&Window"), QStringLiteral("Help")}));
    // The command items are one action in both windows.
    EXPECT_EQ(menue(*eins, "BearbeitenMenu")->actions(), menue(*zwei, "BearbeitenMenu")->actions());
    EXPECT_TRUE(
        menue(*eins, "AblageMenu")->actions().contains(item("AblageBeenden")->Action()));

    // A submenu head's state reaches every window's menu.
    item("AblageDatenbank")->SetEnabled(false);
    // Each window has its own QMenu for a submenu, and with it its own menuAction(). Unlike the
    // shared command actions these do not change by themselves, so the state has to be carried to
    // both.
    EXPECT_FALSE(menue(*eins, "AblageDatenbank")->menuAction()->isEnabled());
    EXPECT_FALSE(menue(*zwei, "AblageDatenbank")->menuAction()->isEnabled());

    // So does a change of the tree.
    Menue::FensterMenueAdd(QStringLiteral("Lok & Wagen"));
    // Also guards the first() below, which must not be called on an empty list.
    ASSERT_EQ(menue(*zwei, "FensterListe")->actions().size(), 1);
    // Qt reads a single "&" in an action's text as a mnemonic mark. It is doubled so that the
    // window title appears as "Lok & Wagen".
    EXPECT_EQ(menue(*zwei, "FensterListe")->actions().first()->text(),
              QStringLiteral("Lok && Wagen"));
    // The start-up adjustment puts the product name in place of "^P". In the table SeparatorX1
    // follows the About item; afterwards About is the last action, so the separator no longer ends
    // the menu.
    Menue::SetMenuOS();
    EXPECT_EQ(menue(*eins, "Help")->actions().last()->text(), QStringLiteral("About Gleisbuch..."));
}
