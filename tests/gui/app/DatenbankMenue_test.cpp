/*
 * Calls the handlers of the database commands directly and checks which database and which main
 * window are in use afterwards. The fixture starts each test with a database of kind 3 open and
 * the main window up on it. An answer or a callback for a dialog is registered before the handler
 * is called, and the results are read as soon as the handler has returned. State is shared through
 * GlobaleDaten and through TestUmgebung::Gesehen(), which collects the messages and quit requests
 * that the tests count.
 */
#include "core/opening/DBWechsel.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Datenbank.h"
#include "framework/Hooks.h"
#include "gui/app/DatenbankMenue.h"
#include "gui/base/Schutz.h"
#include "gui/dbadmin/ServerEingabe.h"
#include "gui/dbadmin/WaehleDB.h"
#include "gui/mainwindow/Modelle.h"
#include "support/Modal.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {


} // namespace

// The real windows: main window, server login and chooser, driven through the menu handlers
// (the binding of the items to them is the application object's, tested with it).
class DatenbankMenueTest : public ::testing::Test
{
protected:
    // The database has to be the global one before Fenster::Modelle() puts up the main window,
    // because the tests take that window as the one standing on vorher.
    void SetUp() override
    {
        App::InstalliereDatenbankOberflaeche();
        vorher = OffeneProgrammDatenbank(3);
        vorher->AlsGlobale();
        u.MitVoreinstellungen();
        GlobaleDaten::AutoBeenden = true;
        Fenster::Modelle();
    }

    // AutoBeenden is off while the main window closes and goes, then on again, the value SetUp
    // also gives it.
    void TearDown() override
    {
        GlobaleDaten::AutoBeenden = false;
        if (Modelle *m = Modelle::Offen())
            m->close();
        // Qt delivers deferred deletions only from an event loop, and none runs here. Sending them
        // by hand destroys the closed window now, while AutoBeenden is still off and before the
        // fixture's members go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobaleDaten::AutoBeenden = true;
    }

    WechselUmgebung u;
    // Declared after u and therefore destroyed before it.
    std::unique_ptr<TestUmgebung::FrischeDatenbank> vorher;
};

TEST_F(DatenbankMenueTest, NewLocalDatabaseFromTheMenuReopensTheMainWindowOnIt)
{
    Modelle *alt = Modelle::Offen();
    ASSERT_NE(alt, nullptr);
    const QString neu = QDir(u.PrefOrdner()).filePath(QStringLiteral("Neu.rsd"));
    // The path has to be laid down before the handler runs, since the handler asks for it and
    // finishes the whole change within the one call.
    TestUmgebung::AntworteDatei(neu);
    App::LokalNeu_Action();

    Modelle *jetzt = Modelle::Offen();
    ASSERT_NE(jetzt, nullptr);
    EXPECT_NE(jetzt, alt);
    EXPECT_TRUE(jetzt->isVisible());
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->Pfad(), QDir::cleanPath(neu));
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    // AutoBeenden is on, and still the old main window giving way to the new one must not count as
    // a request to quit.
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);
    // vorher still refers to the old database, so its state can be asked after the globals have
    // moved on to the new one.
    EXPECT_FALSE(vorher->db->IsOpen());
}

TEST_F(DatenbankMenueTest, ServerLoginCancelledWithEscapeChangesNothing)
{
    Modelle *alt = Modelle::Offen();
    // The handler comes back only when the login has closed, so the key press must be arranged
    // beforehand.
    SobaldOffen<ServerEingabe>([](ServerEingabe &d) { QTest::keyClick(&d, Qt::Key_Escape); });
    App::PostgreSQLOeffnen_Action();
    EXPECT_EQ(Modelle::Offen(), alt);
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), vorher->db);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(DatenbankMenueTest, ServerLoginToAClosedPortKeepsTheDatabaseInUse)
{
    const int port = FreierPort();
    // An unusual text, so that finding it anywhere at the end can only mean that the password was
    // shown.
    const QString geheim = QStringLiteral("Menue-Pw-8080");
    // Captures by reference are valid here because port and geheim outlive the handler call that
    // runs the callback.
    SobaldOffen<ServerEingabe>([&](ServerEingabe &d) {
        d.Name()->setText(QStringLiteral("sammlung"));
        d.Host()->setText(QStringLiteral("127.0.0.1"));
        d.Port()->setText(QString::number(port));
        d.User()->setText(QStringLiteral("anna"));
        d.Passwort()->setText(geheim);
        QTest::mouseClick(d.OK(), Qt::LeftButton);
    });
    App::PostgreSQLOeffnen_Action();
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    // The one message must name the port that was typed, which ties it to this failed login.
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().contains(QString::number(port)));
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), vorher->db);
    EXPECT_TRUE(vorher->db->IsOpen());
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    ASSERT_NE(Modelle::Offen(), nullptr);
    EXPECT_EQ(QDir::cleanPath(GlobaleDaten::OffeneDatenbank()->Pfad()),
              QDir::cleanPath(vorher->pfad));
    EXPECT_FALSE(u.IrgendwoSichtbar(geheim));
}

TEST_F(DatenbankMenueTest, StartUpChooserQuit)
{
    // SetUp left a database open. Taking it out of the globals gives the state of a program start,
    // in which constructing Voreinstellungen brings up the chooser.
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    SobaldOffen<WaehleDB>([](WaehleDB &d) { QTest::mouseClick(d.Beenden(), Qt::LeftButton); });
    Voreinstellungen v; // no connection file: the chooser
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
}

TEST_F(DatenbankMenueTest, UnhandledDatabaseErrorEndsTheProgramInOrder)
{
    // Geschuetzt has to catch the exception itself; if it passed it on, the test would fail here.
    // By the time it returns, the message, the single quit request and the closing of the database
    // must all have happened.
    App::Geschuetzt([] { throw gb::DBFehler(7, QStringLiteral("disk I/O error")); });
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(
        TestUmgebung::Gesehen().meldungen.first().contains(QStringLiteral("disk I/O error")));
    // Not a forced quit: the shutdown still runs, and with the database gone it only writes
    // the semaphore back.
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
    EXPECT_FALSE(vorher->db->IsOpen());
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), nullptr);
}
