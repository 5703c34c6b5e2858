/*
 * Drives the windows that ask before a database is copied, first on their own and then through the
 * menu commands that bring them up. In the cases that build a window directly,
 * GlobaleDaten::DatenbankTyp and the path or connection fields describe the source, while the open
 * global database is the target. The menu cases register their answers first, because the command
 * runs through its windows before it returns. Success is judged by the rows found in the target
 * and by the messages logged.
 */
#include "core/dbadmin/DBKopieren.h"
#include "core/opening/DBWechsel.h"
#include "core/opening/DBWechselServer.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "gui/app/DatenbankMenue.h"
#include "gui/dbadmin/KopiereDBLokal.h"
#include "gui/dbadmin/KopiereDBServer.h"
#include "gui/dbadmin/ServerEingabe.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/ui/Knoepfe.h"
#include "support/GemalterFortschritt.h"
#include "support/KopierFixture.h"
#include "support/Modal.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace KopierFixture;

namespace {

// Counts in the table itself, so a copy is judged by what was stored. The tests expect 2 after
// copying a source filled by Befuelle.
qint64 AnzahlModelle(gb::Datenbank &db)
{
    return db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM Modelle")).toLongLong();
}

} // namespace

class KopiereDBTest : public ::testing::Test
{
protected:
    WechselUmgebung u;
};

TEST_F(KopiereDBTest, Layout)
{
    struct Fall
    {
        // A factory rather than a finished window: each window is built in its own turn of the
        // loop and freed there through the base class pointer.
        std::function<KopiereDBFrage *()> neu;
        int breite;
        QString meldung;
    };
    const Fall faelle[] = {
        {[] { return new KopiereDBServer; }, 461,
         QStringLiteral("Do you want to copy the local database to the server?")},
        {[] { return new KopiereDBLokal; }, 523,
         QStringLiteral("Do you want copy the data from the server to the local database?")},
    };
    for (const Fall &f : faelle) {
        std::unique_ptr<KopiereDBFrage> d(f.neu());
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Copy database"));
        // The expected places follow from the width. For 461 the text is 380 wide and ends at 441,
        // OK starts at 241 and Cancel at 351, which also ends at 441, so 20 pixels stay free on
        // the right.
        EXPECT_EQ(d->size(), QSize(f.breite, 110));
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
        EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(d->isModal());
        EXPECT_EQ(d->MeldungsText()->text(), f.meldung);
        EXPECT_EQ(d->MeldungsText()->geometry(), QRect(61, 27, f.breite - 81, 18));
        EXPECT_EQ(d->Icon()->geometry(), QRect(20, 20, 32, 32));
        EXPECT_EQ(d->Abbrechen()->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(d->OK()->text(), QStringLiteral("OK"));
        // The preparation has exchanged the two buttons: OK left of Cancel.
        EXPECT_EQ(d->OK()->geometry(), QRect(f.breite - 220, 70, 90, 20));
        EXPECT_EQ(d->Abbrechen()->geometry(), QRect(f.breite - 110, 70, 90, 20));
        EXPECT_TRUE(d->OK()->isDefault());
        // The lookup by window must still find Cancel although the buttons have changed places.
        EXPECT_EQ(StandardKnoepfe::Abbrechen(d.get()), d->Abbrechen());
    }
}

// Cancel, Escape: the window closes and nothing is copied, nothing is asked.
TEST_F(KopiereDBTest, CancelCopiesNothing)
{
    auto lokal = OffeneProgrammDatenbank(3);
    Befuelle(*lokal->db);
    // From here on the source is known by its path alone; the windows get it through
    // DatenbankPfad.
    lokal->db->Close();
    auto ziel = OffeneProgrammDatenbank(3);
    ziel->AlsGlobale();
    // Taken once before the loops, so the comparison at the end covers four runs: two windows,
    // each left in two ways.
    const Abbild vorher = Abbilden(*ziel->db);
    for (bool escape : {false, true}) {
        for (int fenster = 0; fenster < 2; ++fenster) {
            // The source kind has to suit the window: 3, a local file, for the copy to the server,
            // and 5, a server, for the copy to the local file.
            GlobaleDaten::DatenbankTyp = fenster == 0 ? 3 : 5;
            GlobaleDaten::DatenbankPfad = lokal->pfad;
            std::unique_ptr<KopiereDBFrage> d;
            if (fenster == 0)
                d = std::make_unique<KopiereDBServer>();
            else
                d = std::make_unique<KopiereDBLokal>();
            d->show();
            if (escape)
                QTest::keyClick(d.get(), Qt::Key_Escape);
            else
                QTest::mouseClick(d->Abbrechen(), Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(d->result(), QDialog::Rejected);
            EXPECT_FALSE(d->GetKopiert());
        }
    }
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_TRUE(TestUmgebung::Gesehen().dateiDialoge.isEmpty());
    EXPECT_EQ(Abbilden(*ziel->db), vorher);
}

// OK (Return) copies and then closes the window. The copy runs on the window's thread: its
// progress window is painted at once and its bar moves with the rows to its end.
TEST_F(KopiereDBTest, OKCopiesAndCloses)
{
    auto lokal = OffeneProgrammDatenbank(3);
    Befuelle(*lokal->db);
    lokal->db->Close();
    // The target is a local file too. The copy goes into whatever database is open globally, so
    // this direction can be tested without a server.
    auto ziel = OffeneProgrammDatenbank(3);
    ziel->AlsGlobale();
    GlobaleDaten::DatenbankTyp = 3;
    GlobaleDaten::DatenbankPfad = lokal->pfad;
    KopiereDBServer d;
    d.show();
    // Must exist before the key press: the copy runs inside that call, and the lines after it see
    // just the finished state.
    GemalterFortschritt fortschritt;
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.GetKopiert());
    EXPECT_EQ(AnzahlModelle(*ziel->db), 2);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    QString warum;
    EXPECT_TRUE(fortschritt.GingSichtbarVoran(&warum)) << warum.toStdString();
}

// OK on a server that cannot be reached: the message, and the window closes without a copy.
TEST_F(KopiereDBTest, OKWithoutAServerShowsTheMessage)
{
    auto ziel = OffeneProgrammDatenbank(3);
    ziel->AlsGlobale();
    const Abbild vorher = Abbilden(*ziel->db);
    GlobaleDaten::DatenbankTyp = 5;
    // The case relies on nobody listening on this port, so that the connection attempt fails.
    DBWechsel::InVerbindungsfelder({QStringLiteral("sammlung"), QStringLiteral("127.0.0.1"),
                                    FreierPort(), QStringLiteral("anna"), QStringLiteral("pw")});
    KopiereDBLokal d;
    d.show();
    QTest::mouseClick(d.OK(), Qt::LeftButton);
    // The window closes after a failure as it does after a copy; GetKopiert is what tells the two
    // apart.
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.GetKopiert());
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {DBKopieren::ResKeinServer()});
    EXPECT_EQ(Abbilden(*ziel->db), vorher);
}

// The database menu's commands show the real windows at the right moment.
class KopiereDBMenueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!TestUmgebung::HatPostgreSQL())
            GTEST_SKIP() << "no PostgreSQL server configured (GB_TEST_PGHOST)";
        App::InstalliereDatenbankOberflaeche();
        GlobaleDaten::AutoBeenden = false;
    }

    // GoogleTest calls this after a skipped SetUp as well, so the main window may not exist here.
    // AutoBeenden goes back to true after the window has been closed, not before.
    void TearDown() override
    {
        if (::Modelle *m = ::Modelle::Offen())
            m->close();
        // Carries out pending deleteLater calls now; a window still waiting in the queue would
        // otherwise outlive the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobaleDaten::AutoBeenden = true;
    }

    WechselUmgebung u;
};

TEST_F(KopiereDBMenueTest, NewServerDatabaseTakesTheLocalFileInUse)
{
    auto lokal = OffeneProgrammDatenbank(3);
    const Inhalt inhalt = Befuelle(*lokal->db);
    lokal->AlsGlobale();
    u.MitVoreinstellungen();
    TestUmgebung::FrischeDatenbank server(5); // empty: the command creates the tables
    // The handlers are nested in the order the windows appear. The copy window comes up after this
    // handler has returned, so registering its handler after the click on OK is still in time.
    SobaldOffen<ServerEingabe>([&](ServerEingabe &d) {
        const DBWechsel::ServerDaten s = TestServer(server.name);
        d.Name()->setText(s.name);
        d.Host()->setText(s.host);
        d.Port()->setText(QString::number(s.port));
        d.User()->setText(s.user);
        d.Passwort()->setText(s.password);
        QTest::mouseClick(d.OK(), Qt::LeftButton);
        SobaldOffen<KopiereDBServer>(
            [](KopiereDBServer &k) { QTest::mouseClick(k.OK(), Qt::LeftButton); });
    });
    GemalterFortschritt fortschritt;
    DBWechsel::PostgreSQLNeu();
    QString warum;
    EXPECT_TRUE(fortschritt.GingSichtbarVoran(&warum)) << warum.toStdString();
    // ASSERT, since the next lines dereference the pointer.
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->IstPostgreSQL());
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 5);
    EXPECT_EQ(AnzahlModelle(*server.db), 2);
    // On the server the column holds a reference to a large object, and lo_get fetches its bytes;
    // in a local file the column holds the bytes themselves. The row is looked up by the source's
    // ID, so this also shows that the copy keeps IDs.
    EXPECT_EQ(server.db
                  ->SelectWert(QStringLiteral("SELECT lo_get(Bild1PNG) FROM Modelle WHERE ID = ?"),
                               {inhalt.modellMitBildern})
                  .toByteArray(),
              inhalt.png);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(KopiereDBMenueTest, NewLocalFileTakesTheServerDatabaseInUse)
{
    auto server = OffeneProgrammDatenbank(5);
    const Inhalt inhalt = Befuelle(*server->db);
    server->AlsGlobale();
    // Type and connection fields must describe the server that is open, because the copy takes its
    // source from them.
    GlobaleDaten::DatenbankTyp = 5;
    DBWechsel::InVerbindungsfelder(TestServer(server->name));
    u.MitVoreinstellungen();
    const QString neu = QDir(u.PrefOrdner()).filePath(QStringLiteral("Neu.rsd"));
    // The file name and the handler for the copy window have to be in place before LokalNeu, which
    // asks for both.
    TestUmgebung::AntworteDatei(neu);
    SobaldOffen<KopiereDBLokal>([](KopiereDBLokal &k) { QTest::keyClick(&k, Qt::Key_Return); });
    DBWechsel::LokalNeu();
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_FALSE(GlobaleDaten::OffeneDatenbank()->IstPostgreSQL());
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    EXPECT_EQ(AnzahlModelle(*GlobaleDaten::OffeneDatenbank()), 2);
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank()
                  ->SelectWert(QStringLiteral("SELECT Bild1PNG FROM Modelle WHERE ID = ?"),
                               {inhalt.modellMitBildern})
                  .toByteArray(),
              inhalt.png);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}
