/*
 * Tests the window that lets the user choose a database when none is open. It picks its first
 * entry and its hint from GlobaleDaten::DatenbankTyp while being built, stays open until Open or
 * New has really opened a database, and sets ForceQuit when the user leaves it. File names and
 * logins are queued before the click that asks for them, since the click runs the whole attempt.
 */
#include "core/opening/DBWechsel.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "gui/dbadmin/WaehleDB.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

class WaehleDBTest : public ::testing::Test
{
protected:
    WechselUmgebung u;
};

TEST_F(WaehleDBTest, Layout)
{
    WaehleDB d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Choose database"));
    EXPECT_EQ(d.size(), QSize(513, 275));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_EQ(d.Typ()->count(), 2);
    EXPECT_EQ(d.Typ()->itemText(0), QStringLiteral("Local database (Standard)"));
    EXPECT_EQ(d.Typ()->itemText(1), QStringLiteral("PostgreSQL Server"));
    EXPECT_EQ(d.Typ()->currentIndex(), 0);
    EXPECT_TRUE(d.Auswaehlen()->isDefault());
    EXPECT_EQ(d.Beenden()->text(), QStringLiteral("Quit"));
    EXPECT_EQ(d.Neu()->text(), QStringLiteral("New"));
    EXPECT_EQ(d.Auswaehlen()->text(), QStringLiteral("Open"));
    EXPECT_TRUE(d.Hinweistext()->text().contains(QStringLiteral("\"Trains.rsd\"")));
    EXPECT_FALSE(d.Hinweistext()->text().contains(QLatin1Char('\r')));
}

// The chooser opens on the form of the database that the start could not open: after a server's
// it says so, not that a file was deleted or moved.
TEST_F(WaehleDBTest, OpensOnTheFormOfTheDatabaseTheStartCouldNotOpen)
{
    // The label is expected to show the resource text with each carriage return turned into a line
    // feed. The text is passed by value because replace changes it in place.
    const auto zeilen = [](QString t) { return t.replace(QLatin1Char('\r'), QLatin1Char('\n')); };
    const struct
    {
        int typ;
        int eintrag;
        QString hinweis;
    } faelle[] = {{0, 0, WaehleDB::ResHinweis()},
                  {3, 0, WaehleDB::ResHinweis()},
                  {4, 0, WaehleDB::ResHinweis()},
                  {5, 1, WaehleDB::ResHinweisServer()}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.typ);
        // Has to be set before the window is built. Of the values tried, 0, 3 and 4 lead to the
        // local entry and 5 to the server entry, whose hint must not contain "deleted".
        GlobaleDaten::DatenbankTyp = f.typ;
        WaehleDB d;
        EXPECT_EQ(d.Typ()->currentIndex(), f.eintrag);
        EXPECT_EQ(d.Hinweistext()->text(), zeilen(f.hinweis));
        EXPECT_EQ(d.Hinweistext()->text().contains(QStringLiteral("deleted")), f.eintrag == 0);
    }
}

TEST_F(WaehleDBTest, QuitAndEscapeEndTheProgram)
{
    for (bool escape : {false, true}) {
        // Cleared in each round; otherwise the true left by the first round would let the second
        // pass unproven.
        GlobaleDaten::ForceQuit = false;
        WaehleDB d;
        d.show();
        if (escape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(d.Beenden(), Qt::LeftButton);
        EXPECT_TRUE(d.ProgBeenden());
        EXPECT_TRUE(GlobaleDaten::ForceQuit);
        EXPECT_FALSE(d.isVisible());
    }
}

// A cancelled or failed attempt keeps the chooser open; Return opens the chosen file.
TEST_F(WaehleDBTest, OpenStaysUntilADatabaseIsOpen)
{
    auto db = ProgrammDatenbank(3);
    WaehleDB d;
    d.show();
    QTest::mouseClick(d.Auswaehlen(), Qt::LeftButton); // file dialog cancelled
    EXPECT_TRUE(d.isVisible());
    // Open does not create a missing file: it reports it and the window stays.
    TestUmgebung::AntworteDatei(QDir(u.PrefOrdner()).filePath(QStringLiteral("fehlt.rsd")));
    QTest::mouseClick(d.Auswaehlen(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    // Exactly one message also shows that the cancelled file dialog before it was silent.
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.first(), DBWechsel::ResNoDBWaehleDB());

    TestUmgebung::AntworteDatei(db->pfad);
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.ProgBeenden());
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->Pfad(), db->pfad);
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
}

TEST_F(WaehleDBTest, NewLocalDatabase)
{
    const QString neu = QDir(u.PrefOrdner()).filePath(QStringLiteral("Neu.rsd"));
    WaehleDB d;
    d.show();
    TestUmgebung::AntworteDatei(neu);
    QTest::mouseClick(d.Neu(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    // Compared in canonical form, since a symbolic link in the folder's path could give one file
    // two spellings. This needs an existing file; for a missing one Qt returns an empty path.
    EXPECT_EQ(QFileInfo(GlobaleDaten::OffeneDatenbank()->Pfad()).canonicalFilePath(),
              QFileInfo(neu).canonicalFilePath());
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
}

// Any entry but the first means a server; an unreachable one keeps the chooser open.
TEST_F(WaehleDBTest, UnreachableServerKeepsTheChooserOpen)
{
    WaehleDB d;
    d.show();
    d.Typ()->setCurrentIndex(1);
    // The password is an unusual text, so that finding it in the search at the end could not be
    // chance.
    const DBWechsel::ServerDaten eingabe {QStringLiteral("n"), QStringLiteral("127.0.0.1"),
                                          FreierPort(), QStringLiteral("u"),
                                          QStringLiteral("Chooser-Pw-5")};
    // Queued twice because New and Open each ask for a login.
    u.logins.enqueue(eingabe);
    u.logins.enqueue(eingabe);
    QTest::mouseClick(d.Neu(), Qt::LeftButton);
    QTest::mouseClick(d.Auswaehlen(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(u.aufrufe.login, 2);
    // The second login started with what was entered the first time.
    EXPECT_EQ(u.aufrufe.loginVorschlag.port, eingabe.port);
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 2);
    // The message is built from the whole entry, password included, which is why the last check
    // looks for the password on screen.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.at(0), DBWechsel::FehlerDBServer(eingabe));
    EXPECT_FALSE(GlobaleDaten::OffeneDatenbank());
    EXPECT_FALSE(u.IrgendwoSichtbar(QStringLiteral("Chooser-Pw-5")));
}
