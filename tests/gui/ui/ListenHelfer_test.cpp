/*
 * Checks the helpers that work around lists: copy and paste, preset popups, context menus, and
 * find with find next. Each test gets a fresh database, its own preferences and an empty
 * clipboard. Paste handlers, the preset editor and the menu display are replaceable functions
 * registered globally, so tests put in lambdas that record calls and play the user's part. Those
 * lambdas refer to local variables of the test, hence the clearing in TearDown. The find tests
 * pass a comma-separated description from the dialog on to the find next call, which returns it
 * updated.
 */
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/Finden.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopMenues.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class ListenHelferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        frisch = std::make_unique<TestUmgebung::FrischeDatenbank>(3);
        ASSERT_TRUE(DBSchema::Erstelle(frisch->db.get(), 3));
        frisch->AlsGlobale();
        // The global pointer merely refers to this object; the fixture owns it.
        vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = vor.get();
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        // The handlers outlive the test that set them and hold references to its locals, so a
        // later call would reach variables that no longer exist.
        for (const QString &n : CopyListe::ListenNamen())
            CopyListe::SetzeKopierer(n, nullptr);
        PopMenues::SetzeEditor(nullptr);
        PopMenues::SetzeNachEditor(nullptr);
        CMRoutinen::SetzeZeige(nullptr);
        // The global pointer is cleared before its object is destroyed, so it does not dangle in
        // between. The database goes last.
        GlobaleDaten::VorEin = nullptr;
        vor.reset();
        frisch.reset();
    }
    // Shows three columns, so a fourth cell in the given rows becomes the hidden record ID.
    static void Fuelle(ListBox &l, const QList<QStringList> &zeilen)
    {
        l.SetzeSpaltenAnzahl(3);
        std::vector<ListBoxZeile> z;
        for (const auto &c : zeilen)
            z.emplace_back(c);
        l.Fuelle(std::move(z));
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> frisch;
    std::unique_ptr<Voreinstellungen> vor;
};

// --- Copy and paste through the real clipboard ---------------------------------------------

TEST_F(ListenHelferTest, NamedListsCopyRecordIdsAndPasteThroughTheOwner)
{
    // Two lists share a name and therefore a clipboard type; the third has another name and must
    // not accept their data.
    CopyListe quelle, ziel, andere;
    quelle.SetzeName(QStringLiteral("HistListe"));
    ziel.SetzeName(QStringLiteral("HistListe"));
    andere.SetzeName(QStringLiteral("FunkListe"));
    Fuelle(quelle,
           {{"a", "b", "c", "101"},
            {"d", "e", "f", "205"},
            {"g", "h", "i", "300"},
            {"j", "k", "l", "400"}});
    QStringList kopiert, falsch;
    EXPECT_TRUE(CopyListe::SetzeKopierer(QStringLiteral("HistListe"),
                                         [&](const QString &id) { kopiert << id; }));
    EXPECT_TRUE(CopyListe::SetzeKopierer(QStringLiteral("FunkListe"),
                                         [&](const QString &id) { falsch << id; }));
    // A name that is not among the known lists is refused.
    EXPECT_FALSE(CopyListe::SetzeKopierer(QStringLiteral("Fremd"), [](const QString &) {}));

    EXPECT_FALSE(quelle._EditCopy_Action()); // nothing selected
    const QMimeData *leer = QGuiApplication::clipboard()->mimeData();
    EXPECT_TRUE(!leer
                || !leer->hasFormat(QStringLiteral("application/x-gleisbuch-ListeHistListe")));
    // Selected out of order on purpose: the IDs are copied in row order, 101:205:300, and not in
    // the order of selection.
    quelle.SetzeAusgewaehlt(2, true);
    quelle.SetzeAusgewaehlt(0, true);
    quelle.SetzeAusgewaehlt(1, true);
    EXPECT_TRUE(quelle.MenuAction(QStringLiteral("EditCopy"), 0));
    const QMimeData *d = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->data(QStringLiteral("application/x-gleisbuch-ListeHistListe")),
              QByteArray("101:205:300"));
    // A named list offers no plain text, so its IDs cannot be pasted as text elsewhere.
    EXPECT_FALSE(d->hasText());

    // This list looks for the type made from its own name, finds none and calls no handler.
    EXPECT_FALSE(andere._EditPaste_Action());
    EXPECT_TRUE(falsch.isEmpty());
    EXPECT_TRUE(ziel.MenuAction(QStringLiteral("EditPaste"), 0));
    // The owner's handler is called once per ID, in the copied order.
    EXPECT_EQ(kopiert, (QStringList {"101", "205", "300"}));

    quelle.SetzeAuswahlIndex(3);
    quelle._EditCopy_Action();
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(
                  QStringLiteral("application/x-gleisbuch-ListeHistListe")),
              QByteArray("400"));
}

TEST_F(ListenHelferTest, ForeignDataUnderOurTypePastesNothing)
{
    CopyListe ziel;
    ziel.SetzeName(QStringLiteral("ModellListe"));
    QStringList kopiert;
    CopyListe::SetzeKopierer(QStringLiteral("ModellListe"),
                             [&](const QString &id) { kopiert << id; });
    // A payload is judged as a whole: "1:2:" contains two good numbers, but its trailing colon
    // makes the paste fail before the handler sees the first. The explicit length of 3 keeps the
    // zero byte in the last payload.
    for (const QByteArray &fremd :
         {QByteArray("1:2:"), QByteArray("'; drop table Modelle; --"), QByteArray("12%:3"),
          QByteArray("\"1\":2"), QByteArray(""), QByteArray("\xff\xfe\x00", 3)}) {
        auto *d = new QMimeData;
        d->setData(QStringLiteral("application/x-gleisbuch-ListeModellListe"), fremd);
        // The clipboard takes ownership of the object, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(d);
        EXPECT_FALSE(ziel._EditPaste_Action()) << fremd.toStdString();
    }
    // The content would be well formed, but as plain text it lacks the list's own type.
    QGuiApplication::clipboard()->setText(QStringLiteral("101:205"));
    EXPECT_FALSE(ziel._EditPaste_Action());
    EXPECT_TRUE(kopiert.isEmpty());
}

TEST_F(ListenHelferTest, UnnamedListsCopyTheShownCellsAsText)
{
    vor->SetExportTrenn(2);
    CopyListe liste;
    Fuelle(liste, {{"A", "B", "C", "geheim"}, {"x", "y", "z", "geheim"}, {"1", "2", "3"}});
    liste.SetzeAusgewaehlt(0, true);
    liste.SetzeAusgewaehlt(2, true);
    EXPECT_TRUE(liste._EditCopy_Action());
    // Without a name, the three shown cells of rows 0 and 2 are copied with tabs between cells and
    // a line break between rows. The hidden fourth cell stays out, and a short row such as the
    // last one is no problem.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("A\tB\tC\n1\t2\t3"));
    EXPECT_FALSE(liste._EditPaste_Action());
}

// --- Preset popups --------------------------------------------------------------------------

TEST_F(ListenHelferTest, PresetPopupsFillSelectAndOpenTheEditor)
{
    ModellFabrik fabrik(*frisch->db);
    const QString maerklin
        = fabrik.Vorgabe(QStringLiteral("Hersteller"), QStringLiteral("Märklin"));
    const QString soo = fabrik.Vorgabe(QStringLiteral("Hersteller"), QStringLiteral("Soo & Co"));
    const QString fleisch
        = fabrik.Vorgabe(QStringLiteral("Hersteller"), QStringLiteral("Fleischmann"));

    PopupMenu p;
    int changes = 0;
    p.Change = [&] { ++changes; };
    PopMenues::ErstellePopHersteller(&p, true, true);
    // Five rows: an empty one, the three makers sorted by name although created in another order,
    // and the row that opens the editor.
    ASSERT_EQ(p.ZeilenAnzahl(), 5);
    EXPECT_EQ(p.Index(), 0);
    EXPECT_EQ(p.ZeilenText(1), QStringLiteral("Fleischmann"));
    // A menu text treats a single ampersand as a shortcut mark, so it is doubled there;
    // AnzeigeText gives it back as a single one.
    EXPECT_EQ(p.ZeilenText(3), QStringLiteral("Soo && Co"));
    EXPECT_EQ(p.AnzeigeText(3), QStringLiteral("Soo & Co"));
    EXPECT_EQ(p.ZeilenText(4), QStringLiteral("Administer default values"));
    EXPECT_EQ(PopMenues::RowTag2Index(&p), QString());
    PopMenues::SetzeVorgabe(&p, soo);
    EXPECT_EQ(p.Index(), 3);
    EXPECT_EQ(PopMenues::RowTag2Index(&p), soo);
    // An unknown ID falls back to the empty first row.
    PopMenues::SetzeVorgabe(&p, QStringLiteral("999"));
    EXPECT_EQ(p.Index(), 0);

    // An ordinary choice opens nothing.
    int editor = 0, danach = 0;
    QString zurueck;
    // Plays the user in the editor: it adds a fourth maker and hands back whatever zurueck holds
    // at the time. The title is the translated word, whereas the kind stays the stored key. The
    // popup has no choice while the editor is open.
    PopMenues::SetzeEditor([&](const QString &titel, const QString &art) {
        ++editor;
        EXPECT_EQ(titel, QStringLiteral("Maker"));
        EXPECT_EQ(art, QStringLiteral("Hersteller"));
        EXPECT_EQ(p.Index(), -1);
        fabrik.Vorgabe(QStringLiteral("Hersteller"), QStringLiteral("Roco"));
        return zurueck;
    });
    PopMenues::SetzeNachEditor([&] { ++danach; });
    p.SetzeIndex(2);
    // The second argument is the row chosen before, used when the editor hands nothing back. An
    // ordinary row is left as it is.
    PopMenues::CheckVorgabeHersteller(&p, 1);
    EXPECT_EQ(editor, 0);
    EXPECT_EQ(p.Index(), 2);

    // The last row: the editor, a refill, the value handed back.
    zurueck = QStringLiteral("Soo & Co");
    p.SetzeIndex(p.ZeilenAnzahl() - 1);
    PopMenues::CheckVorgabeHersteller(&p, 1);
    EXPECT_EQ(editor, 1);
    EXPECT_EQ(danach, 1);
    // The refill picks up the maker added in the editor, so five rows become six. The value
    // returned is a name, and the row with the matching ID gets chosen.
    EXPECT_EQ(p.ZeilenAnzahl(), 6);
    EXPECT_EQ(PopMenues::RowTag2Index(&p), soo);

    // Nothing edited: the previous place again, never the editor row.
    zurueck.clear();
    p.SetzeIndex(p.ZeilenAnzahl() - 1);
    PopMenues::CheckVorgabeHersteller(&p, 1);
    EXPECT_EQ(p.Index(), 1);
    EXPECT_EQ(PopMenues::RowTag2Index(&p), fleisch);
    p.SetzeIndex(p.ZeilenAnzahl() - 1);
    // Row 40 does not exist in this popup; whatever is chosen instead has to lie before the editor
    // row.
    PopMenues::CheckVorgabeHersteller(&p, 40);
    EXPECT_LT(p.Index(), p.ZeilenAnzahl() - 1);

    PopupMenu leer;
    PopMenues::ErstellePopVorgabeWerte(&leer, QStringLiteral("Tender"), false, true);
    // The third argument adds the empty row and the fourth the editor row. Without presets the
    // editor row stands alone and is not chosen on its own.
    EXPECT_EQ(leer.ZeilenAnzahl(), 1);
    EXPECT_EQ(leer.Index(), -1);
    PopMenues::ErstellePopVorgabeWerte(&leer, QStringLiteral("Tender"), false, false);
    EXPECT_EQ(leer.ZeilenAnzahl(), 0);
}

TEST_F(ListenHelferTest, FixedListPopups)
{
    PopupMenu p;
    PopMenues::ErstellePopLaengenEinheiten(&p, QStringLiteral("ft"));
    EXPECT_EQ(p.Text(), QStringLiteral("ft"));
    // An unknown unit falls back to km/h instead of leaving the popup without a choice.
    PopMenues::ErstellePopGeschwEinheiten(&p, QStringLiteral("furlongs"));
    EXPECT_EQ(p.Text(), QStringLiteral("km/h"));
    // Size 0 chooses the "System" entry if the last argument offers it, and otherwise size 11.
    PopMenues::ErstellePopSchriftGroessen(&p, 0, true);
    EXPECT_EQ(p.Text(), QStringLiteral("System"));
    PopMenues::ErstellePopSchriftGroessen(&p, 0, false);
    EXPECT_EQ(p.Text(), QStringLiteral("11"));
    PopMenues::ErstellePopSchriftGroessen(&p, 13, false);
    EXPECT_EQ(p.Index(), 3);
    PopMenues::ErstellePopSteckbriefTitelTexte(&p);
    EXPECT_EQ(p.ZeilenAnzahl(), 34);
    EXPECT_EQ(p.ZeilenText(0), QString());
    EXPECT_EQ(p.ZeilenText(33), QStringLiteral("Sales Date"));
    EXPECT_EQ(p.Index(), -1);
    BevelButton knopf;
    PopMenues::ErstelleBevelWebFetchVariablen(&knopf);
    const QStringList eintraege = knopf.MenueEintraege();
    ASSERT_EQ(eintraege.size(), 13);
    EXPECT_EQ(eintraege.first(), Voreinstellungen::ResKategorie() + QStringLiteral("1"));
    EXPECT_EQ(eintraege.last(), QStringLiteral("Dealer"));
}

// --- Context menus --------------------------------------------------------------------------

TEST_F(ListenHelferTest, ContextMenusReturnTheChosenCode)
{
    QStringList gezeigt;
    QString waehle;
    // Stands in for showing the menu: notes the entries, marks disabled ones with "(aus)" and
    // returns the one named in waehle. A null result means the menu was closed without a choice.
    CMRoutinen::SetzeZeige([&](QMenu *m) -> QAction * {
        QAction *treffer = nullptr;
        for (QAction *a : m->actions()) {
            if (a->isSeparator())
                continue;
            gezeigt << a->text() + (a->isEnabled() ? QString() : QStringLiteral("(aus)"));
            if (a->text() == waehle)
                treffer = a;
        }
        return treffer;
    });
    // Outside a contextual click the menu is not built for display at all, and the code is 0.
    EXPECT_EQ(CMRoutinen::CMListe(true, true, true, true), 0); // not a contextual click
    EXPECT_TRUE(gezeigt.isEmpty());
    {
        // Makes KontextKlick true until the end of this block, as it is inside a real right click.
        Eingabe::KontextKlickScope kontext(true);
        waehle = QStringLiteral("Change...");
        // The third flag is off, so its entry is missing from the menu rather than disabled.
        EXPECT_EQ(CMRoutinen::CMListe(true, true, false, true), 202);
        EXPECT_EQ(gezeigt, (QStringList {"Insert...", "Change...", "Copy..."}));
        EXPECT_EQ(CMRoutinen::CMListe(false, false, false, false), 0);
    }
    gezeigt.clear();
    waehle = QStringLiteral("Import...");
    // With no picture there is nothing to cut, copy or export; importing remains possible.
    EXPECT_EQ(CMRoutinen::CMBild(QPixmap()), 105);
    EXPECT_EQ(gezeigt,
              (QStringList {"Cut(aus)", "Copy(aus)", "Insert(aus)", "Export...(aus)", "Import...",
                            "Delete...(aus)", "Full Size...(aus)"}));
    QPixmap bild(4, 4);
    bild.fill(Qt::blue);
    gezeigt.clear();
    waehle.clear();
    EXPECT_EQ(CMRoutinen::CMBild(bild), 0);
    // With a picture the other entries become available, but Insert stays disabled.
    EXPECT_EQ(gezeigt.filter(QStringLiteral("(aus)")), QStringList {"Insert(aus)"});
}

// --- Find and find next ---------------------------------------------------------------------

TEST_F(ListenHelferTest, FindDialogFindsFromTheTopAndFindNextGoesOn)
{
    ListBox liste;
    liste.SetzeSpaltenAnzahl(2);
    liste.SetzeUeberschrift(0, QStringLiteral("Baureihe"));
    liste.SetzeUeberschrift(1, QStringLiteral("Hersteller"));
    std::vector<ListBoxZeile> z;
    const QStringList namen {"AB", "ABC", "xab", "BR 50", "ab", "BR, 01"};
    // The third cell is a hidden ID from 700 to 705. Row 3 has its "ab" in the second column, to
    // tell a search in one column from a search in both.
    for (int i = 0; i < namen.size(); ++i)
        z.emplace_back(QStringList {namen[i], i == 3 ? QStringLiteral("ab") : QString(),
                                    QString::number(700 + i)});
    liste.Fuelle(std::move(z));
    // Selecting the last row shows that the dialog searches from the top and not from the
    // selection.
    liste.SetzeAuswahlIndex(5);

    Finden f;
    f.SetzeWert(&liste, true);
    // One entry for all columns, then one per column.
    EXPECT_EQ(f.Spalte()->ZeilenAnzahl(), 3);
    EXPECT_EQ(f.Vergleich()->Text(), QStringLiteral("contains"));
    EXPECT_FALSE(f.OK()->isEnabled());
    f.Text()->setText(QStringLiteral("ab"));
    EXPECT_TRUE(f.OK()->isEnabled());
    f.Vergleich()->SetzeIndex(0); // is like
    f.OK()->click();
    // The fields are the column with 0 for all, the comparison, the row found, a further flag and
    // the text.
    EXPECT_EQ(f.GetWert(), QStringLiteral("0,0,0,1,ab"));
    EXPECT_EQ(liste.AusgewaehlteZeilen(), std::vector<int> {0});

    // The search goes on below the row in the third field. "is like" compares whole cells without
    // regard to case, so rows 1 "ABC" and 2 "xab" are passed over. The text comes back in
    // capitals.
    QString info = ErneutFinden::ErneutFinden(&liste, f.GetWert());
    EXPECT_EQ(info, QStringLiteral("0,0,3,1,AB")); // the second column of row 3
    info = ErneutFinden::ErneutFinden(&liste, info);
    EXPECT_EQ(info, QStringLiteral("0,0,4,1,AB"));
    const int piep = Eingabe::PiepZaehler();
    // Nothing follows row 4, so the row field becomes -1, a beep sounds and the selection stays on
    // the last hit.
    info = ErneutFinden::ErneutFinden(&liste, info);
    EXPECT_EQ(info, QStringLiteral("0,0,-1,1,AB"));
    EXPECT_EQ(Eingabe::PiepZaehler(), piep + 1);
    EXPECT_EQ(liste.AusgewaehlteZeilen(), std::vector<int> {4});
    // An empty description has nothing to repeat: it comes back empty, again with a beep.
    EXPECT_EQ(ErneutFinden::ErneutFinden(&liste, QString()), QString());
    EXPECT_EQ(Eingabe::PiepZaehler(), piep + 2);

    // One column only; a text with a comma is cut by find next; hidden IDs match "all".
    EXPECT_EQ(ErneutFinden::ErneutFinden(&liste, QStringLiteral("1,2,-1,1,br")),
              QStringLiteral("1,2,3,1,BR"));
    // The text field ends at its comma, leaving "br". That finds "BR 50" in row 3 before "BR, 01"
    // in row 5 is reached.
    EXPECT_EQ(ErneutFinden::ErneutFinden(&liste, QStringLiteral("1,1,-1,1,br, 01")),
              QStringLiteral("1,1,3,1,BR"));
    // 702 is the hidden ID of row 2, and the row field stays -1 for it.
    EXPECT_EQ(ErneutFinden::ErneutFinden(&liste, QStringLiteral("0,1,-1,1,702")),
              QStringLiteral("0,1,-1,1,702"));
    // Column 9 does not exist, so no row is found; the description still comes back with its text
    // in capitals.
    EXPECT_EQ(ErneutFinden::ErneutFinden(&liste, QStringLiteral("9,1,-1,1,a")),
              QStringLiteral("9,1,-1,1,A"));
    // Percent signs and quotes must come through unchanged, even "%1", which QString::arg would
    // take for a placeholder.
    EXPECT_EQ(ErneutFinden::ErneutFinden(&liste, QStringLiteral("2,3,-1,0,%1\"'")),
              QStringLiteral("2,3,-1,0,%1\"'"));

    Finden nichts;
    nichts.SetzeWert(&liste, true);
    nichts.Text()->setText(QStringLiteral("zzz"));
    nichts.OK()->click();
    // A search without a hit leaves no description, so there is nothing for find next to continue.
    EXPECT_EQ(nichts.GetWert(), QString());
    Finden abbruch;
    abbruch.SetzeWert(&liste, true);
    abbruch.Text()->setText(QStringLiteral("ab"));
    // The text would match row 0, yet after cancelling no description is returned.
    abbruch.Abbrechen()->click();
    EXPECT_EQ(abbruch.GetWert(), QString());
}

} // namespace
