/*
 * Tests the question put to the user when an unknown device asks to sync. The tests open the
 * message box either directly through SyncFreigabe::Frage() or by connecting real clients to the
 * SyncServer singleton, then click its buttons and read the outcome from SyncFreigaben and
 * SyncDienst. Server, hooks and global pointers are shared by the whole process, so the fixture
 * puts them back after each test. A click is followed by a run of the event loop before its result
 * is read.
 */
#include "support/TestUmgebung.h"
#include "support/TexteSichtbar.h"
#include "support/WechselUmgebung.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/sync/SyncFreigaben.h"
#include "core/sync/SyncKodierung.h"
#include "core/sync/SyncServer.h"
#include "gui/sync/SyncFreigabe.h"
#include "support/SyncKlient.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Closed boxes that have not been deleted yet are still top-level widgets, so only visible ones
// count as open questions.
QList<QMessageBox *> sichtbareFragen()
{
    QList<QMessageBox *> boxen;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            boxen << box;
    }
    return boxen;
}

// Matches the whole label, so the English texts used here only find a button while no translation
// is active. Null if no button matches.
QAbstractButton *knopf(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class SyncFreigabeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        u = std::make_unique<WechselUmgebung>();
        db = OffeneProgrammDatenbank(3);
        db->AlsGlobale();
        u->MitVoreinstellungen();
    }
    void TearDown() override
    {
        // The boxes do not belong to the fixture; one left open would be counted by the next
        // test's sichtbareFragen().
        for (QMessageBox *box : sichtbareFragen())
            box->close();
        QCoreApplication::processEvents();
        SyncServer::Instanz().Stoppe();
        SyncServer::Instanz().VergissFragen();
        SyncDienst::SetzeGeraete({}, {});
        SyncDienst::SetzeServerRestart({});
        SyncDienst::SetzeBeschaeftigt({});
        SyncServer::Instanz().SetzeFreigabeFrage(nullptr);
        // Cleared before the settings object is destroyed, so that the global never points to a
        // dead object.
        GlobaleDaten::VorEin = nullptr;
        u->vor.reset();
        db->db->Close();
    }
    std::unique_ptr<WechselUmgebung> u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
};

TEST_F(SyncFreigabeTest, TheQuestionDoesNotBlockAndItsAnswerIsKept)
{
    SyncFreigabe::Installiere();
    QMessageBox *box = SyncFreigabe::Frage(s("192.168.1.20"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    // Three views of the same rule: the box itself is non-modal, no other modal window is active,
    // and the sync service does not count as locked while the question waits.
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(SyncDienst::Gesperrt());
    EXPECT_TRUE(box->text().contains(s("192.168.1.20")));
    // Asked again while open: the same box.
    EXPECT_EQ(SyncFreigabe::Frage(s("192.168.1.20")), box);
    knopf(box, s("Allow"))->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(SyncFreigaben::IstGenehmigt(s("192.168.1.20")));
    // Listed on the settings' sync page, and removable there.
    ASSERT_EQ(SyncDienst::GenehmigteGeraete().size(), 1);
    EXPECT_TRUE(SyncDienst::EntferneGeraet(s("192.168.1.20")));
    EXPECT_TRUE(SyncDienst::GenehmigteGeraete().isEmpty());

    // With the first question answered, another address gets a box of its own; refusing it must
    // leave no approval behind.
    QMessageBox *zwei = SyncFreigabe::Frage(s("10.0.0.9"));
    knopf(zwei, s("Refuse"))->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(SyncFreigaben::IstGenehmigt(s("10.0.0.9")));
}

TEST_F(SyncFreigabeTest, TextsFitInEnglishAndGerman)
{
    for (bool deutsch : {false, true}) {
        // Lives for one pass of the loop, so the German texts are loaded before the box is built
        // and the English pass runs without them.
        std::unique_ptr<DeutscheTexte> de;
        if (deutsch) {
            de = std::make_unique<DeutscheTexte>();
            ASSERT_TRUE(de->Geladen());
        }
        QMessageBox *box = SyncFreigabe::Frage(s("192.168.178.34"));
        // Hidden or cut-off texts can only be measured once the window is really laid out on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        EXPECT_TRUE(VerdeckteTexte(box).isEmpty()) << Beschreibe(VerdeckteTexte(box));
        if (deutsch) {
            // Proves that the box was translated; an English box would pass the fitting check too.
            EXPECT_TRUE(box->text().contains(s("Katalog"))) << box->text().toStdString();
        }
        // An open box is handed out again for the same address, so without closing it the German
        // pass would get the English box.
        box->close();
        QCoreApplication::processEvents();
    }
}

// Unknown peers from 200 loopback addresses (Linux answers the whole of 127/8), each asking in
// turn: one question is open, about the first; the others are refused without one, so that
// approval cannot be won by the fatigue of clicking boxes away.
TEST_F(SyncFreigabeTest, AFloodOfUnknownPeersOpensOneQuestion)
{
    SyncFreigabe::Installiere();
    SyncServer &srv = SyncServer::Instanz();
    ASSERT_TRUE(srv.Starte([] { return QList {QHostAddress(QHostAddress::LocalHost)}; }, 0,
                           GlobaleDaten::ProgrammQuelle()));
    for (int n = 2; n <= 201; ++n) {
        SyncKlient k(srv.Port(), QHostAddress::LocalHost,
                     QHostAddress(QStringLiteral("127.0.0.%1").arg(n)));
        ASSERT_TRUE(k.Verbunden()) << n;
        // Even the first peer, whose question is open, gets an error at once: the command does not
        // wait for the user's answer.
        EXPECT_EQ(k.Befehl(s("TesteVerbindung")), Synchronisieren::Fehler) << n;
    }
    QCoreApplication::processEvents();
    const QList<QMessageBox *> boxen = sichtbareFragen();
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_TRUE(boxen.first()->text().contains(s("127.0.0.2")))
        << boxen.first()->text().toStdString();
    EXPECT_EQ(srv.OffeneFragen(), QStringList {s("127.0.0.2")});

    // Refused: the next unknown peer gets no question at once either.
    knopf(boxen.first(), s("Refuse"))->click();
    QCoreApplication::processEvents();
    SyncKlient danach(srv.Port(), QHostAddress::LocalHost, QHostAddress(s("127.0.0.202")));
    EXPECT_EQ(danach.Befehl(s("TesteVerbindung")), Synchronisieren::Fehler);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sichtbareFragen().isEmpty());
    EXPECT_TRUE(SyncFreigaben::Liste().isEmpty());
}
