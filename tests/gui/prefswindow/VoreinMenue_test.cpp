/*
 * Opens the preferences window on a test database, edits its pages through their controls, leaves
 * by OK or another way out, and then checks stored rows, files on disk and recorded calls. The
 * first fixture puts lambdas in place of the sync restart, the phone list, the local address and
 * the main window's refresh; they write to or read its own members, so they have to be taken out
 * again before it goes. These tests run once per database kind and branch on GetParam where a
 * feature needs a local file. A second fixture walks through the tabs in each language and looks
 * for hidden text.
 */
#include "core/opening/VoreinSpeichern.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ListenSpalten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/SemaDatei.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/SyncEinstellungen.h"
#include "core/prefs/VoreinSeiten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/sync/SyncServer.h"
#include "core/util/StringUtils.h"
#include "gui/prefswindow/VoreinMenue.h"
#include "gui/prefswindow/VoreinMenueAllgemein.h"
#include "gui/prefswindow/VoreinMenueAusgabe.h"
#include "gui/prefswindow/VoreinMenueExport.h"
#include "gui/prefswindow/VoreinMenueListen.h"
#include "gui/prefswindow/VoreinMenueSync.h"
#include "support/Dateien.h"
#include "support/TestUmgebung.h"
#include "support/TexteTest.h"
#include "support/VoreinTestBasis.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// The preferences window on a program database of the test's kind, with the sync server,
// the approved phones and the main window's refresh recorded.
class VoreinMenueTest : public VoreinTestBasis
{
protected:
    void SetUp() override
    {
        VoreinTestBasis::SetUp();
        // A skip or a fatal failure in the base class only ends the base method, so it has to be
        // asked for here. TearDown runs in those cases too and must cope with hooks that were
        // never set.
        if (IsSkipped() || HasFatalFailure())
            return;
        // This flag is global to the process, so TearDown sets it back to false for the tests that
        // follow.
        GlobaleDaten::FensterStatusSpeichern = true;
        // The hooks capture this and are valid only as long as the fixture lives, which is why
        // TearDown replaces each of them with an empty one.
        SyncDienst::SetzeServerRestart([this](bool an) { restarts.push_back(an); });
        SyncDienst::SetzeGeraete(
            [this] { return geraete; },
            [this](const QString &k) {
                entfernt << k;
                // The phone also leaves the list that the first lambda hands out, so a page that
                // reads the list again after a removal sees one row less.
                geraete.removeIf([&](const SyncDienst::Geraet &g) { return g.kennung == k; });
                return true;
            });
        // A fixed address keeps the page independent of the network of the machine that runs the
        // test.
        SyncDienst::SetzeLokaleAdresse([] { return s("192.0.2.7"); });
        VoreinMenue::SetzeGesamtAktualisierung([this] { ++aktualisiert; });
    }
    void TearDown() override
    {
        // The window goes first, while the hooks are still set and the database is still open, so
        // whatever its destruction calls still finds them.
        fenster.reset();
        SyncDienst::SetzeServerRestart({});
        SyncDienst::SetzeGeraete({}, {});
        SyncDienst::SetzeLokaleAdresse({});
        VoreinMenue::SetzeGesamtAktualisierung({});
        GlobaleDaten::FensterStatusSpeichern = false;
        VoreinTestBasis::TearDown();
    }

    // Replaces the window of an earlier call. The new one is built before the assignment destroys
    // the old one, and references to the old window or its pages dangle from then on.
    VoreinMenue &Oeffne()
    {
        fenster = std::make_unique<VoreinMenue>();
        fenster->show();
        QCoreApplication::processEvents();
        return *fenster;
    }
    // The stored row of a setting, or nothing.
    std::optional<QString> zeile(const char *feld)
    {
        // No row gives nullopt, while a row with an empty text gives an empty string, so the tests
        // can tell a setting that was never written from one that was written empty.
        gb::RowSet rs = d().SQLSelect(
            s("SELECT Wert FROM Voreinstellung WHERE Feld = ? AND Nummer = 1"), {s(feld)});
        if (rs.AfterLastRow())
            return std::nullopt;
        return rs.Text(s("Wert"));
    }
    // The tests compare this ID before and after the window closes to see that the rows of the
    // list were left in place.
    QString ersteListenID()
    {
        return d().SelectWert(s("SELECT ID FROM ListenAusgabe ORDER BY ID")).toString();
    }

    std::unique_ptr<VoreinMenue> fenster;
    // The argument of each restart call, in order. Opening the window and leaving it gives {false,
    // true}: the server stops first and comes back at the end.
    std::vector<bool> restarts;
    // What the phone list on the sync page is filled from, so a test sets it before it calls
    // Oeffne.
    QList<SyncDienst::Geraet> geraete;
    QStringList entfernt;
    int aktualisiert = 0;
};

// One setting of each page kept in the database, and the phone sync's two that never are.
const char *const seitenFelder[] = {"WaehrungVor", "ListSchriftArtBildschirm", "HTMLUebersicht",
                                    "Port", "iOSSyncDirekt"};

} // namespace

// OK on an untouched window must leave the settings alone and still do the work of closing:
// restart the sync, refresh the main window, empty the category cache and store the window's
// place.
TEST_P(VoreinMenueTest, OKWithoutAChangeWritesNoPage)
{
    // The switch is stored as on before the window opens, so the check after OK shows that an
    // untouched page did not reset it.
    SetzeSync(true, vor().GetPort());
    // A leftover cache entry, which OK has to drop even though no page has changed.
    GlobaleDaten::KategorienPuffer.insert(s("1"), s("alt"));
    const QString listenID = ersteListenID();
    VoreinMenue &f = Oeffne();
    EXPECT_EQ(restarts, std::vector<bool> {false}); // no sync while the window is open
    // Filling the controls while the window is built must not count as an edit, or OK would write
    // pages nobody touched.
    EXPECT_FALSE(f.Allgemein().Dirty || f.Ausgabe().Dirty || f.Export().Dirty
                 || f.Sync().Dirty || f.Listen().Dirty);
    EXPECT_EQ(f.VoreinTab()->Wert(), 0);
    EXPECT_TRUE(vor().IstOffen(s("VoreinMenue")));

    f.OK()->click();
    // The rows have to stay absent; a row holding just the default value would fail here as well.
    for (const char *feld : seitenFelder)
        EXPECT_FALSE(zeile(feld).has_value()) << feld;
    EXPECT_TRUE(Voreinstellungen::GetiOSSyncDirekt());
    EXPECT_EQ(ersteListenID(), listenID);
    EXPECT_FALSE(QFile::exists(SemaDatei::Pfad()));
    // The vector is in parentheses because the macro would otherwise take the comma between the
    // braces as the start of another argument.
    EXPECT_EQ(restarts, (std::vector<bool> {false, true}));
    EXPECT_EQ(aktualisiert, 1);
    EXPECT_TRUE(GlobaleDaten::KategorienPuffer.isEmpty());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(vor().IstOffen(s("VoreinMenue")));
    qint64 l = 0, t = 0, w = 0, h = 0;
    // The window's place is kept apart from the pages, so it is stored although none of them was
    // written.
    EXPECT_TRUE(vor().GetFensterInfo(s("VoreinMenue"), l, t, w, h));
    EXPECT_EQ(w, 664);
}

TEST_P(VoreinMenueTest, CancelEscapeAndCloseWriteNothing)
{
    const QString listenID = ersteListenID();
    // Three passes, one for each way out: 0 is the Cancel button, 1 the Escape key, 2 a plain
    // close. Each page is edited first, so a page that saved on its own would show up in the
    // checks.
    for (int weg = 0; weg < 3; ++weg) {
        // Oeffne records a stop of its own, so the list is emptied to let each pass expect the
        // same two entries.
        restarts.clear();
        VoreinMenue &f = Oeffne();
        f.Allgemein().Vorkomma()->setText(s("USD"));
        f.Ausgabe().DruckPDF()->setChecked(false);
        f.Export().HTMLNotiz()->setText(s("Notizen"));
        // The port field is disabled while the switch is off. That keeps out typing but not
        // setText, so the order of these two lines does not matter.
        f.Sync().IPPort()->setText(s("9000"));
        f.Sync().iOSSyncCheckDirekt()->setChecked(true);
        // Selects the second row, which the next line moves up, so the order in the window differs
        // from the stored one when it closes.
        f.Listen().AusgabeListe()->SetzeAuswahlIndex(1);
        f.Listen().HochButton()->click();
        if (weg == 0)
            f.Abbrechen()->click();
        else if (weg == 1)
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            f.close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.isVisible()) << weg;
        // The server follows the box, the stored switch stays off.
        EXPECT_EQ(restarts, (std::vector<bool> {false, true})) << weg;
        for (const char *feld : seitenFelder)
            EXPECT_FALSE(zeile(feld).has_value()) << feld << " " << weg;
        EXPECT_EQ(ersteListenID(), listenID) << weg;
        // The sync settings live in a file of their own, and a cancelled edit must not bring it
        // into being.
        EXPECT_FALSE(QFile::exists(SyncEinstellungen::Pfad())) << weg;
        // Only OK refreshes the main window. The counter is not reset between the passes, so it
        // has to stay 0 through all three.
        EXPECT_EQ(aktualisiert, 0);
    }
}

// Changes something on each of the five pages, so that a single OK has to store them all.
TEST_P(VoreinMenueTest, EveryPageDirtyOKWritesAllInOneGo)
{
    VoreinMenue &f = Oeffne();
    f.Allgemein().KommaTrenn()->setText(s("."));
    f.Allgemein().TausenderTrenn()->setText(s(","));
    // The popups do not all store their index. Index 3 of the date format is stored as 3, but
    // index 5 of the font size becomes 14, index 3 of the distribution 4 and index 11 of the
    // picture size 12.
    f.Allgemein().Datumformat()->SetzeIndex(3);
    f.Ausgabe().SchriftGroesseDrucker()->SetzeIndex(5);
    f.Ausgabe().LinuxDistribution()->SetzeIndex(3);
    f.Export().BildergroesseBis()->SetzeIndex(11);
    f.Export().HTMLVorschauHoehe()->setText(s("12.7"));
    f.Sync().IPPort()->setText(s("8090"));
    f.Sync().iOSSyncCheckDirekt()->setChecked(true);
    // The sharing controls are disabled on a server database, so only the SQLite run fills them
    // in. The last check of this test follows the same split.
    if (GetParam() == gb::DBTyp::SQLite) {
        f.Sync().SemaAktivBox()->setChecked(true);
        f.Sync().SemaMount()->setText(s("mount /srv"));
    }
    // Rows count from 0, so this is the third one. Moving it up makes it row 1, and the selection
    // has to go along with it, or a second click would move another row.
    f.Listen().AusgabeListe()->SetzeAuswahlIndex(2);
    // Remembered by its field name, since the index stands for another row once it has moved.
    const QString dritte = f.Listen().ListenZeilen()[2].feldDeutsch;
    f.Listen().HochButton()->click();
    EXPECT_EQ(f.Listen().AusgabeListe()->AuswahlIndex(), 1);
    EXPECT_EQ(f.Listen().ListenZeilen()[1].feldDeutsch, dritte);

    f.OK()->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(zeile("WaehrungTrenn"), s("."));
    EXPECT_EQ(zeile("WaehrungTausender"), s(","));
    EXPECT_EQ(zeile("DatumFormat"), s("3"));
    EXPECT_EQ(zeile("ListSchriftGroesseDrucker"), s("14"));
    EXPECT_EQ(zeile("LinuxDistribution"), s("4"));
    EXPECT_EQ(zeile("SteckbriefBildGroesseBis"), s("12"));
    // The entered 12.7 is cut to a whole number, not rounded, which would give 13.
    EXPECT_EQ(zeile("HTMLVorschauHoehe"), s("12"));
    // The phone sync's settings are this computer's: in its file, not in the database.
    EXPECT_EQ(Voreinstellungen::GetPort(), s("8090"));
    EXPECT_TRUE(Voreinstellungen::GetiOSSyncDirekt());
    EXPECT_FALSE(zeile("Port").has_value());
    EXPECT_FALSE(zeile("iOSSyncDirekt").has_value());
    EXPECT_EQ(restarts.back(), true);
    // Reads the list anew from the database rather than from the window, so this shows that the
    // new order was stored.
    EXPECT_EQ(VoreinSpeichern::LadeListen(d())[1].feldDeutsch, dritte);
    SemaDatei::Werte w;
    // The page was changed on either kind of database, so the file has to exist in both runs; only
    // its active flag differs.
    ASSERT_TRUE(SemaDatei::Lese(SemaDatei::Pfad(), w));
    EXPECT_EQ(w.aktiv, GetParam() == gb::DBTyp::SQLite);
}

// Values set by code have to mark their page just as typing and clicking do, because OK leaves out
// a page that is not marked.
TEST_P(VoreinMenueTest, ValuesSetByCodeMarkTheirPage)
{
    VoreinMenue &f = Oeffne();
    // One change and the Dirty member of the page it belongs to. Both refer into the open window,
    // so the table must not outlive it.
    struct Fall
    {
        const char *name;
        std::function<void()> tun;
        bool *flag;
    };
    // The cases run in order on one window and leave their changes standing, which the checks
    // after the loop rely on.
    const Fall faelle[] = {
        {"text field", [&] { f.Allgemein().Nachkomma()->setText(s("Rp")); }, &f.Allgemein().Dirty},
        {"popup", [&] { f.Allgemein().Backup()->SetzeIndex(1); }, &f.Allgemein().Dirty},
        {"check box", [&] { f.Allgemein().AutoSpeichern()->setChecked(true); },
         &f.Allgemein().Dirty},
        {"font size", [&] { f.Ausgabe().SchriftGroesseBildschirm()->SetzeIndex(3); },
         &f.Ausgabe().Dirty},
        {"PDF", [&] { f.Ausgabe().DruckPDF()->setChecked(false); }, &f.Ausgabe().Dirty},
        {"title", [&] { f.Export().SteckbriefTitel()->SetzeIndex(33); }, &f.Export().Dirty},
        {"HTML", [&] { f.Export().HTMLZug()->setText(QString()); }, &f.Export().Dirty},
        {"port", [&] { f.Sync().IPPort()->setText(s("81")); }, &f.Sync().Dirty},
        {"user", [&] { f.Sync().SemaLetztName()->setText(s("Anna")); },
         &f.Sync().Dirty},
        {"list selection", [&] { f.Listen().AusgabeListe()->SetzeAuswahlIndex(3); },
         &f.Listen().Dirty},
        {"list box", [&] {
             // Changes the tick through the model with the check state role, as a view does for a
             // click. Column 2 of the first row is the steckbrief flag that is read back at the
             // end.
             ListBoxModell *m = f.Listen().AusgabeListe()->Modell();
             m->setData(m->index(0, 2), Qt::Unchecked, Qt::CheckStateRole);
         },
         &f.Listen().Dirty},
    };
    // The flag is cleared before each case, since several cases share a page and an earlier change
    // would hide a missing mark.
    for (const Fall &fall : faelle) {
        *fall.flag = false;
        fall.tun();
        EXPECT_TRUE(*fall.flag) << fall.name;
    }
    // The rules ran on the values set by code too.
    EXPECT_FALSE(f.Ausgabe().DruckCUPS()->isChecked());
    // Switching PDF output off by code makes the CUPS box available but does not tick it.
    EXPECT_TRUE(f.Ausgabe().DruckCUPS()->isEnabled());
    EXPECT_FALSE(f.Listen().ListenZeilen()[0].steckbrief);
}

// One invalid entry holds back the whole save: the window stays open, a single message appears,
// and the valid edits are not stored either.
TEST_P(VoreinMenueTest, RefusedEntryKeepsTheWindowAndTheStoredValues)
{
    // Stores a known port and leaves the switch as it is, so a port that slipped through would
    // show against 8081.
    SetzeSync(vor().GetiOSSyncDirekt(), s("8081"));
    struct Fall
    {
        const char *name;
        // Takes the window as an argument, because each case opens a new one and the table is
        // built before the first.
        std::function<void(VoreinMenue &)> tun;
    };
    // The port 70000 is above 65535, the highest there is. Typing stops at four digits, but a text
    // set by code can still be that long, so OK has to check the range itself.
    const Fall faelle[] = {
        {"empty port", [](VoreinMenue &f) { f.Sync().IPPort()->setText(QString()); }},
        {"zero port", [](VoreinMenue &f) { f.Sync().IPPort()->setText(s("0")); }},
        {"stored port too large", [](VoreinMenue &f) { f.Sync().IPPort()->setText(s("70000")); }},
        {"no decimal separator",
         [](VoreinMenue &f) { f.Allgemein().KommaTrenn()->setText(QString()); }},
        {"no backups kept", [](VoreinMenue &f) { f.Allgemein().MaxBackup()->setText(s("0")); }},
        {"preview height",
         [](VoreinMenue &f) { f.Export().HTMLVorschauHoehe()->setText(s("-5")); }},
    };
    for (const Fall &fall : faelle) {
        // Emptied on each pass, so the one message counted below belongs to this case.
        TestUmgebung::Gesehen().meldungen.clear();
        VoreinMenue &f = Oeffne();
        // A valid edit that has to be held back together with the invalid one.
        f.Allgemein().Vorkomma()->setText(s("USD"));
        // The port cases overwrite this valid value; in the others it has to stay unsaved.
        f.Sync().IPPort()->setText(s("9000"));
        fall.tun(f);
        f.OK()->click();
        EXPECT_TRUE(f.isVisible()) << fall.name;
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1) << fall.name;
        EXPECT_EQ(Voreinstellungen::GetPort(), s("8081")) << fall.name;
        EXPECT_FALSE(zeile("WaehrungVor").has_value()) << fall.name;
        f.Abbrechen()->click();
    }
}

TEST_P(VoreinMenueTest, DialogsAnsweredThroughTheHooks)
{
    QTemporaryDir dir;
    const QString ordner = QDir(dir.path()).filePath(s("Sicherungen"));
    ASSERT_TRUE(QDir().mkpath(ordner));

    VoreinMenue &f = Oeffne();
    // The colour picker, cancelled: the colour stays, the page counts as changed.
    const QColor vorher = f.Ausgabe().ListenFarbe;
    // An invalid QColor is what Qt's colour dialog returns when it is cancelled.
    TestUmgebung::AntworteFarbe(QColor());
    QTest::mouseClick(f.Ausgabe().ListFarbe(), Qt::LeftButton);
    EXPECT_EQ(f.Ausgabe().ListenFarbe, vorher);
    EXPECT_TRUE(f.Ausgabe().Dirty);
    TestUmgebung::AntworteFarbe(QColor(1, 2, 3));
    QTest::mouseClick(f.Ausgabe().ListFarbe(), Qt::LeftButton);
    EXPECT_EQ(f.Ausgabe().ListenFarbe, QColor(1, 2, 3));
    EXPECT_EQ(TestUmgebung::Gesehen().farbDialoge.value(0), s("List backgound"));

    // The backup folder: chosen, then cancelled, which clears it. Backups are for a local
    // file only: on a server the button takes no click.
    const bool lokal = GetParam() == gb::DBTyp::SQLite;
    EXPECT_EQ(f.Allgemein().BackupOrdnerButton()->isEnabled(), lokal);
    if (lokal) {
        // One queued answer serves one dialog. The second click below finds none left, which
        // counts as cancelling.
        TestUmgebung::AntworteDatei(ordner);
        f.Allgemein().BackupOrdnerButton()->click();
        // The button shows just the folder's name, while BackupOrdnerPfad holds the full path.
        EXPECT_EQ(f.Allgemein().BackupOrdnerButton()->text(), s("Sicherungen"));
        EXPECT_EQ(f.Allgemein().BackupOrdnerPfad, ordner);
        f.Allgemein().BackupOrdnerButton()->click();
        EXPECT_EQ(f.Allgemein().BackupOrdnerButton()->text(), s("..."));
        // Chosen once more, so that there is a path to find after OK.
        TestUmgebung::AntworteDatei(ordner);
        f.Allgemein().BackupOrdnerButton()->click();
    }

    f.OK()->click();
    // The list colour has one row for the light display and one for the dark. OK writes only the
    // row of the display in use, as red, green and blue: "1,2,3".
    const bool dunkel = Voreinstellungen::DunkleDarstellung();
    EXPECT_EQ(zeile(dunkel ? "ListFarbeDark" : "ListFarbe"), s("1,2,3"));
    EXPECT_FALSE(zeile(dunkel ? "ListFarbe" : "ListFarbeDark").has_value());
    EXPECT_EQ(vor().GetBackupOrdnerPfad(), lokal ? ordner : QString());
}

TEST_P(VoreinMenueTest, ApprovedPhonesAreListedWithRemove)
{
    geraete = {{s("a1"), s("Anna")}, {s("b2"), s("Bert")}};
    // An empty address means that none was found, and the page then shows an error text in its
    // place.
    SyncDienst::SetzeLokaleAdresse([] { return QString(); });
    VoreinMenue &f = Oeffne();
    EXPECT_EQ(f.Sync().IPAdresse()->text(), s("Error"));
    // The switch is off by default, and its warning only shows while it is on.
    EXPECT_FALSE(f.Sync().iOSSyncCheckDirekt()->isChecked());
    // isHidden asks for the widget's own state. isVisible would also be false merely because
    // another tab is in front.
    EXPECT_TRUE(f.Sync().SyncWarnung()->isHidden());
    EXPECT_FALSE(f.Sync().IPPort()->isEnabled());
    f.Sync().iOSSyncCheckDirekt()->setChecked(true);
    EXPECT_FALSE(f.Sync().SyncWarnung()->isHidden());
    EXPECT_TRUE(f.Sync().IPPort()->isEnabled());
    EXPECT_TRUE(
        f.Sync().SyncWarnung()->text().contains(s("read and change your whole catalogue")));

    ASSERT_EQ(f.Sync().Geraete()->ZeilenAnzahl(), 2);
    // Removing needs a selected row, so the button stays disabled until there is one.
    EXPECT_FALSE(f.Sync().GeraetEntfernen()->isEnabled());
    f.Sync().Geraete()->SetzeAuswahlIndex(1);
    EXPECT_TRUE(f.Sync().GeraetEntfernen()->isEnabled());
    TestUmgebung::AntworteFrage(1); // No
    f.Sync().GeraetEntfernen()->click();
    EXPECT_TRUE(entfernt.isEmpty());
    // Selected again, so that the second try does not depend on what the refused one did to the
    // selection.
    f.Sync().Geraete()->SetzeAuswahlIndex(1);
    TestUmgebung::AntworteFrage(0);
    f.Sync().GeraetEntfernen()->click();
    // The hook gets the phone's identifier, while the question to the user shows its name.
    EXPECT_EQ(entfernt, QStringList {s("b2")});
    EXPECT_EQ(f.Sync().Geraete()->ZeilenAnzahl(), 1);
    // Index 1 is the second question, the one that was confirmed. If it were missing, value()
    // would return an empty text and the check would simply fail.
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.value(1).contains(s("Bert")));
}

// In the sync settings file's place a symbolic link to a file of an attacker's, which switches the
// server on for a phone of theirs: the page shows none of it, and the file is told once. Ticking
// the switch and OK put a file of the user's in the link's place, and the server starts from it.
TEST_P(VoreinMenueTest, ASyncSettingsFileOthersCouldHaveWrittenIsToldAndReplacedByOK)
{
    // The fixture's restart hook only records calls. The real service is installed over it,
    // because the end of this test needs a server that runs.
    Synchronisieren::InstalliereDienst(GlobaleDaten::ProgrammQuelle());
    QTemporaryDir anderswo;
    const QString boese = anderswo.filePath(s("boese"));
    const QByteArray angriff = "1\n8443\n10.0.0.66\n";
    Dateien::schreibe(boese, angriff);
    ASSERT_TRUE(QFile::link(boese, SyncEinstellungen::Pfad()));
    quint16 port = 0;
    {
        // Listening on port 0 lets the system pick a free port. The inner block ends the listening
        // again, so the sync server can take the same number later.
        QTcpServer frei;
        ASSERT_TRUE(frei.listen(QHostAddress::Any, 0));
        port = frei.serverPort();
    }

    VoreinMenue &f = Oeffne();
    EXPECT_FALSE(f.Sync().iOSSyncCheckDirekt()->isChecked());
    // The page falls back to 8080 and does not take over the 8443 from the linked file.
    EXPECT_EQ(f.Sync().IPPort()->text(), s("8080"));
    EXPECT_EQ(f.Sync().Geraete()->ZeilenAnzahl(), 0);
    // An assertion that ends the test, since first() must not be called on an empty list.
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().contains(SyncEinstellungen::Pfad()));

    f.Sync().iOSSyncCheckDirekt()->setChecked(true);
    f.Sync().IPPort()->setText(QString::number(port));
    f.OK()->click();
    EXPECT_FALSE(f.isVisible());
    // The link has to be replaced and not followed: writing through it would have changed the file
    // it points to.
    EXPECT_EQ(Dateien::lies(boese), angriff);
    EXPECT_FALSE(QFileInfo(SyncEinstellungen::Pfad()).isSymLink());
    EXPECT_EQ(SyncEinstellungen::Lese(),
              (SyncEinstellungen::Werte {true, QString::number(port), {}}));
    EXPECT_TRUE(SyncServer::Instanz().Laeuft());
    EXPECT_EQ(SyncServer::Instanz().Port(), port);
    // Still the one message from opening the window; saving does not repeat it.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    // The server belongs to the process, not to the window, and would keep its port into the next
    // test.
    SyncServer::Instanz().Stoppe();
}

TEST_P(VoreinMenueTest, RulesWhileTyping)
{
    VoreinMenue &f = Oeffne();
    // A reference to the live list, so the sizes checked below are running totals: 1, then 2, then
    // 3.
    const QStringList &meldungen = TestUmgebung::Gesehen().meldungen;
    // Builds the expected message from the program's own text, so the test does not have to repeat
    // its wording.
    const auto meldung = [](const char *komma) {
        return StringUtils::ErsetzeText(VoreinSeiten::ResTausenderUngueltig(), s(komma));
    };
    ASSERT_TRUE(meldungen.isEmpty());
    // An invalid thousands separator empties the field and says why, once.
    f.Allgemein().TausenderTrenn()->setFocus();
    f.Allgemein().TausenderTrenn()->selectAll();
    QTest::keyClicks(f.Allgemein().TausenderTrenn(), s("."));
    EXPECT_EQ(f.Allgemein().TausenderTrenn()->text(), QString());
    // Emptying the field changes its text once more, and that change must not bring a second
    // message.
    EXPECT_EQ(meldungen, QStringList {meldung(",")});
    f.Allgemein().TausenderTrenn()->selectAll();
    QTest::keyClicks(f.Allgemein().TausenderTrenn(), s(","));
    EXPECT_EQ(f.Allgemein().TausenderTrenn()->text(), QString());
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(meldungen.last(), meldung(","));
    f.Allgemein().TausenderTrenn()->setText(s("'"));
    // Gives the decimal separator the character already used for thousands. The field being typed
    // in keeps it, and the thousands separator is the one that gives way.
    f.Allgemein().KommaTrenn()->selectAll();
    QTest::keyClicks(f.Allgemein().KommaTrenn(), s("'"));
    EXPECT_EQ(f.Allgemein().KommaTrenn()->text(), s("'"));
    EXPECT_EQ(f.Allgemein().TausenderTrenn()->text(), QString());
    ASSERT_EQ(meldungen.size(), 3);
    EXPECT_EQ(meldungen.last(), meldung("'"));
    // Valid pairs say nothing.
    f.Allgemein().KommaTrenn()->setText(s("."));
    f.Allgemein().TausenderTrenn()->setText(s(","));
    f.Allgemein().TausenderTrenn()->setText(s(" "));
    EXPECT_EQ(f.Allgemein().TausenderTrenn()->text(), s(" "));
    EXPECT_EQ(meldungen.size(), 3);
    f.Allgemein().NachkommaStellen()->selectAll();
    // The refused 7 leaves the old 2 standing, although the whole text was selected and a valid
    // digit would have replaced it.
    QTest::keyClicks(f.Allgemein().NachkommaStellen(), s("7"));
    EXPECT_EQ(f.Allgemein().NachkommaStellen()->text(), s("2"));

    // The port takes four digits, no letters.
    f.Sync().iOSSyncCheckDirekt()->setChecked(true);
    f.Sync().IPPort()->setFocus();
    f.Sync().IPPort()->selectAll();
    // Traced key by key: 1 and 2 are taken, the letter is dropped, 3 and 4 fill the field, and 5
    // is one digit too many.
    QTest::keyClicks(f.Sync().IPPort(), s("12a345"));
    EXPECT_EQ(f.Sync().IPPort()->text(), s("1234"));

    f.Export().SteckbriefSeiten()->setChecked(true);
    EXPECT_FALSE(f.Export().SteckbriefTrenn()->isEnabled());
    f.Ausgabe().ListHintergrund()->setChecked(false);
    EXPECT_TRUE(f.Ausgabe().ListFarbe()->isHidden());
    EXPECT_TRUE(f.Ausgabe().ListFarbeText()->isHidden());

    // Rows change places within their area only.
    ListBox *l = f.Listen().AusgabeListe();
    EXPECT_FALSE(f.Listen().HochButton()->isEnabled());
    l->SetzeAuswahlIndex(0);
    EXPECT_FALSE(f.Listen().HochButton()->isEnabled());
    EXPECT_TRUE(f.Listen().TiefButton()->isEnabled());
    // The model fields come first in the list. With n of them, row n - 1 is the last model field
    // and cannot go down, and row n is the first history field and cannot go up.
    const int modell = int(
        std::count_if(ListenSpalten::Alle().begin(), ListenSpalten::Alle().end(),
                      [](const auto &z) { return z.bereich == ListenSpalten::Bereich::Modell; }));
    l->SetzeAuswahlIndex(modell - 1); // the last model field
    EXPECT_FALSE(f.Listen().TiefButton()->isEnabled());
    l->SetzeAuswahlIndex(modell); // the first history field
    EXPECT_FALSE(f.Listen().HochButton()->isEnabled());
}

TEST_P(VoreinMenueTest, ServerDatabaseDisablesBackupAndSharing)
{
    QFile datei(SemaDatei::Pfad());
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("1\n/srv/sema\n/srv/db\nmount\neject\n1\nAnna\n");
    // Closing flushes the text to disk, which has to happen before the window opens and reads the
    // file.
    datei.close();
    VoreinMenue &f = Oeffne();
    const bool lokal = GetParam() == gb::DBTyp::SQLite;
    EXPECT_EQ(f.Allgemein().BackUpBox()->isEnabled(), lokal);
    EXPECT_EQ(f.Sync().SemaphorenBox()->isEnabled(), lokal);
    EXPECT_EQ(f.Sync().SemaMount()->isEnabled(), lokal);
    // The stored values are shown on either kind of database, even where the controls around them
    // are disabled.
    EXPECT_TRUE(f.Sync().SemaAktivBox()->isChecked());
    EXPECT_EQ(f.Sync().SemaLetztName()->text(), s("Anna"));
    // A server folder that is not mounted shows "..." but keeps its path.
    EXPECT_EQ(f.Sync().SemaDatei()->text(), s("..."));
    EXPECT_EQ(f.Sync().SemaDateiPfad, s("/srv/sema"));
}

// Tests written with TEST_P run only through an instantiation such as this one.
INSTANTIATE_BOTH_KINDS(VoreinMenueTest);

// Every page in English and in German: no text is cut or covered.
class VoreinMenueTexte : public TexteTest
{
};

TEST_P(VoreinMenueTexte, EveryPage)
{
    // One phone gives the list a text to check. The hook for removing stays empty, as nothing is
    // removed here.
    SyncDienst::SetzeGeraete([] { return QList<SyncDienst::Geraet> {{s("a"), s("Anna")}}; },
                             {});
    {
        // The inner block destroys the window before the phone list hook is taken away.
        VoreinMenue f;
        // The warning shows only while the switch is on, so this brings its long text into the
        // check.
        f.Sync().iOSSyncCheckDirekt()->setChecked(true);
        f.show();
        QCoreApplication::processEvents();
        for (int i = 0; i < f.VoreinTab()->SeitenAnzahl(); ++i) {
            // Adds the tab's title to a failure message, since the loop runs the same check for
            // each page.
            SCOPED_TRACE(f.VoreinTab()->Titel(i).toStdString());
            f.VoreinTab()->SetzeWert(i);
            // The page just brought to the front gets its layout while events are handled;
            // measuring earlier could use old positions.
            QCoreApplication::processEvents();
            const auto verdeckt = VerdeckteTexte(&f);
            EXPECT_TRUE(verdeckt.isEmpty()) << Beschreibe(verdeckt);
        }
        // Leaves by Cancel, so the ticked switch is not stored.
        f.Abbrechen()->click();
    }
    SyncDienst::SetzeGeraete({}, {});
}

// Bool() yields false and true, one run for each language, and TexteTest::Sprache makes the name
// of the run from the value.
INSTANTIATE_TEST_SUITE_P(Sprachen, VoreinMenueTexte, ::testing::Bool(), TexteTest::Sprache);
