/*
 * Checks what Debug writes to its log file and to the system log, and how it reacts to database
 * errors. The fixture fixes the clock and points the log at a file in a temporary folder, so that
 * whole file contents can be compared byte for byte. On top of it, one fixture varies the age of
 * an existing log and another adds a SQLite database whose failed statements go to DBErrorDebug.
 * The last tests repeat the error cases on a PostgreSQL server and are skipped where none is
 * configured.
 */
#include "support/Dateien.h"
#include "support/TestUmgebung.h"

#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using Dateien::lies;
using Dateien::schreibe;

const QDateTime jetzt(QDate(2024, 5, 17), QTime(14, 30, 0));
const QString titel = QStringLiteral("Debug output for Gleisbuch 10.3.1");

// ReadWrite opens the file without truncating it, so only the time changes. A failed ASSERT leaves
// just this helper; the calling test goes on.
void setzeAenderung(const QString &pfad, const QDateTime &wann)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(wann, QFileDevice::FileModificationTime));
}

} // namespace

class DebugLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        datei = dir.filePath(QStringLiteral("GleisbuchLog.txt"));
        Debug::SetzeAusgabe(true, datei);
        // The callback holds this, so TearDown has to remove it before the fixture is destroyed.
        Debug::SetzeSystemLog([this](const QString &t) { systemLog << t; });
        Debug::SetzeKodierung(nullptr);
    }
    void TearDown() override
    {
        Debug::SetzeSystemLog(nullptr);
        Debug::SetzeAusgabe(false, QString());
        // FolderWithoutWriteBitGetsNoFile takes the write bit from the folder. It must be back
        // before dir is destroyed, or the temporary folder could not be emptied.
        QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Calls Zeitstempel() again when comparing, which matches the logged stamp only because the
    // clock stands still.
    QByteArray kopf() const
    {
        return (titel + QStringLiteral(" (") + Debug::Zeitstempel() + QStringLiteral(")\n"))
            .toLatin1();
    }

    TestUmgebung::FesteUhr uhr {jetzt};
    QTemporaryDir dir;
    QString datei;
    QStringList systemLog;
};

TEST_F(DebugLogTest, MissingFileIsCreatedWithTheHeaderAndTitleGoesToSystemLog)
{
    Debug::ErstelleDebug(titel);
    EXPECT_EQ(lies(datei), kopf());
    EXPECT_EQ(systemLog, QStringList {titel});
}

// A run within the hour of the file's last change continues it; the comparison is strict.
struct Fortsetzung
{
    // Age of the file's last change as seen from jetzt; a negative value puts the change in the
    // future.
    int sekundenVorher;
    bool fortgesetzt;
};

class DebugFortsetzungTest : public DebugLogTest, public ::testing::WithParamInterface<Fortsetzung>
{
};

TEST_P(DebugFortsetzungTest, AppendsOnlyWithinTheHour)
{
    schreibe(datei, "alter Block\n");
    // Has to follow schreibe, since writing sets the change time anew. With 3600 the file dates
    // from 13:30:00 and is replaced; with 3599 it dates from 13:30:01 and is continued. With -600
    // it dates from 14:40:00, ahead of the clock, and is continued too.
    setzeAenderung(datei, jetzt.addSecs(-GetParam().sekundenVorher));
    Debug::ErstelleDebug(titel);
    // A continued file gets two empty lines between the old block and the new header; a replaced
    // one starts with the header at once.
    if (GetParam().fortgesetzt)
        EXPECT_EQ(lies(datei), "alter Block\n\n\n" + kopf());
    else
        EXPECT_EQ(lies(datei), kopf());
}

INSTANTIATE_TEST_SUITE_P(Grenzen, DebugFortsetzungTest,
                         ::testing::Values(Fortsetzung {0, true}, Fortsetzung {3599, true},
                                           Fortsetzung {3600, false}, Fortsetzung {7200, false},
                                           Fortsetzung {-600, true}));

TEST_F(DebugLogTest, TraceLinesAreAppendedWithTimeStampAndReachTheSystemLogUnchanged)
{
    Debug::ErstelleDebug(titel);
    // A text with format directives is data to the system log and to the file.
    const QString text = QStringLiteral("Modelle %s %n %%");
    Debug::SchreibeDebug(text);
    Debug::SchreibeDebug(QStringLiteral("Modelle Ende"));
    // The file gets stamp, " - " and text on each line, while the system log gets the bare text.
    EXPECT_EQ(lies(datei),
              kopf()
                  + (Debug::Zeitstempel() + QStringLiteral(" - ") + text + QStringLiteral("\n")
                     + Debug::Zeitstempel() + QStringLiteral(" - Modelle Ende\n"))
                        .toLatin1());
    EXPECT_EQ(systemLog, (QStringList {titel, text, QStringLiteral("Modelle Ende")}));
}

TEST_F(DebugLogTest, LinesGoThroughTheInstalledEncoding)
{
    // Hex output shows what passes through the encoding: the stamp and the text together, but not
    // the line break, which is added raw. The system log gets the text unencoded.
    Debug::SetzeKodierung([](const QString &s) { return s.toUtf8().toHex(); });
    Debug::SchreibeDebug(QStringLiteral("ü"));
    const QString erwartet = Debug::Zeitstempel() + QStringLiteral(" - ü");
    EXPECT_EQ(lies(datei), erwartet.toUtf8().toHex() + '\n');
    EXPECT_EQ(systemLog, QStringList {QStringLiteral("ü")});
}

TEST_F(DebugLogTest, OffWritesNothingAnywhere)
{
    // The path stays set, so the switch alone must keep the file from being created.
    Debug::SetzeAusgabe(false, datei);
    Debug::ErstelleDebug(titel);
    Debug::SchreibeDebug(QStringLiteral("Modelle"));
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_TRUE(systemLog.isEmpty());
}

TEST_F(DebugLogTest, WriteProtectedFileKeepsItsContentAndTheSystemLogStillGetsTheLines)
{
    schreibe(datei, "geschuetzt\n");
    // Permission bits do not bind root, so this test and the next need an ordinary user.
    ASSERT_TRUE(QFile::setPermissions(datei, QFileDevice::ReadOwner));
    Debug::ErstelleDebug(titel);
    Debug::SchreibeDebug(QStringLiteral("Modelle"));
    QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(lies(datei), "geschuetzt\n");
    EXPECT_EQ(systemLog, (QStringList {titel, QStringLiteral("Modelle")}));
}

TEST_F(DebugLogTest, FolderWithoutWriteBitGetsNoFile)
{
    // The execute bit stays, because without it the check for the file inside could not look into
    // the folder.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Debug::ErstelleDebug(titel);
    Debug::SchreibeDebug(QStringLiteral("Modelle"));
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(systemLog.size(), 2);
}

class DBErrorDebugTest : public DebugLogTest
{
protected:
    void SetUp() override
    {
        DebugLogTest::SetUp();
        db = gb::Datenbank::OeffneSQLite(dir.filePath(QStringLiteral("Trains.rsd")), true);
        db->SQLExecute(QStringLiteral("CREATE TABLE t (ID TEXT)"));
    }
    void TearDown() override
    {
        // The database file lies in dir, so the connection is closed before the folder is cleared
        // away.
        db->Close();
        DebugLogTest::TearDown();
    }
    gb::DatenbankPtr db;
};

TEST_F(DBErrorDebugTest, SucceededStatementReportsNothing)
{
    ASSERT_TRUE(db->TryExecute(QStringLiteral("INSERT INTO t (ID) VALUES (?)"), {1}));
    EXPECT_FALSE(Debug::DBErrorDebug(db.get()));
    // Logging is on from SetUp, so this also shows that opening the database and creating the
    // table logged nothing.
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(DBErrorDebugTest, FailedStatementIsLoggedAndReportedWithoutMessageOrQuit)
{
    ASSERT_FALSE(db->TryExecute(QStringLiteral("INSERT INTO fehlt (ID) VALUES (?)"), {1}));
    // 1 is SQLite's general error code, given here for the missing table.
    EXPECT_EQ(db->ErrorCode(), 1);
    EXPECT_TRUE(Debug::DBErrorDebug(db.get()));
    EXPECT_EQ(systemLog, QStringList {db->ErrorMessage()});
    // ErstelleDebug was not called, so the single line is the error itself, without a header.
    EXPECT_EQ(lies(datei).count('\n'), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_FALSE(Hooks::QuitRequested());
}

TEST_F(DBErrorDebugTest, OffStillReportsTheError)
{
    Debug::SetzeAusgabe(false, datei);
    ASSERT_FALSE(db->TryExecute(QStringLiteral("SELECT * FROM fehlt")));
    // The return value tells whether the statement failed and does not depend on the log being on.
    EXPECT_TRUE(Debug::DBErrorDebug(db.get()));
    EXPECT_TRUE(systemLog.isEmpty());
}

TEST_F(DBErrorDebugTest, LockedDatabaseTellsOfTheOtherInstanceAndQuits)
{
    auto andere = gb::Datenbank::OeffneSQLite(dir.filePath(QStringLiteral("Trains.rsd")), false);
    // The exclusive lock keeps db from writing, so its insert fails as locked.
    andere->SQLExecute(QStringLiteral("BEGIN EXCLUSIVE"));
    ASSERT_FALSE(db->TryExecute(QStringLiteral("INSERT INTO t (ID) VALUES (?)"), {2}));
    andere->SQLExecute(QStringLiteral("ROLLBACK"));
    andere->Close();
    // The other connection has let go by now, but db keeps the code of its own last statement, and
    // that is what DBErrorDebug goes by.
    ASSERT_EQ(db->ErrorCode(), gb::DBFehlerGesperrt);

    EXPECT_TRUE(Debug::DBErrorDebug(db.get()));
    // ASSERT, because first() below must not be called on an empty list.
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    const QString meldung = TestUmgebung::Gesehen().meldungen.first();
    EXPECT_EQ(meldung.count(QStringLiteral("Gleisbuch")), 3);
    EXPECT_FALSE(meldung.contains(QStringLiteral("^P")));
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Another instance of Gleisbuch is running\r\r")));
    EXPECT_TRUE(Hooks::QuitRequested());
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
}

// A SQLSTATE made only of digits is no SQLite code: 22021 read as a number would end in the
// locked code 5 and end the program as if a second copy were running.
TEST(DBErrorDebugServer, AllDigitStateIsAnOrdinaryError)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured (GB_TEST_PGHOST)";
    TestUmgebung::Zuruecksetzen();
    TestUmgebung::FrischeDatenbank f(gb::DBTyp::PostgreSQL);
    // SQLite keeps its primary code in the low byte, and 22021 = 86 * 256 + 5. 22012 is all digits
    // as well but leaves 252, and 42P01 is no number at all.
    for (const char *sql : {"SELECT convert_from('\\xff'::bytea, 'UTF8')", // 22021
                            "SELECT 1/0", // 22012
                            "SELECT * FROM fehlt"}) { // 42P01
        ASSERT_FALSE(f.db->TryExecute(QString::fromLatin1(sql))) << sql;
        EXPECT_NE(f.db->ErrorCode(), gb::DBFehlerGesperrt) << sql;
        EXPECT_TRUE(Debug::DBErrorDebug(f.db.get())) << sql;
    }
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_FALSE(Hooks::QuitRequested());
}

// On a server several copies of the program work at once: a statement that waited too long
// for another connection's lock is an ordinary failure, not a second copy to quit.
TEST(DBErrorDebugServer, LockWaitOnTheServerIsNoSecondCopy)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured (GB_TEST_PGHOST)";
    TestUmgebung::Zuruecksetzen();
    TestUmgebung::FrischeDatenbank f(gb::DBTyp::PostgreSQL);
    f.db->SQLExecute(QStringLiteral("CREATE TABLE t (ID TEXT)"));
    gb::DatenbankPtr andere = f.ZweiteVerbindung();
    // PostgreSQL allows LOCK TABLE only inside a transaction and holds the lock until that ends.
    ASSERT_TRUE(andere->Begin());
    andere->SQLExecute(QStringLiteral("LOCK TABLE t IN ACCESS EXCLUSIVE MODE"));
    // Without a limit the insert would wait forever, since the lock is released only further down
    // in this same thread.
    f.db->SQLExecute(QStringLiteral("SET lock_timeout = '200ms'"));
    ASSERT_FALSE(f.db->TryExecute(QStringLiteral("INSERT INTO t (ID) VALUES (?)"), {1}));
    // The code is the same as for a locked SQLite file, so the code alone cannot decide whether to
    // quit.
    ASSERT_EQ(f.db->ErrorCode(), gb::DBFehlerGesperrt);
    // Frees the table; otherwise the last insert would run into the timeout again.
    andere->Rollback();
    andere->Close();
    EXPECT_TRUE(Debug::DBErrorDebug(f.db.get()));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_FALSE(Hooks::QuitRequested());
    // The connection goes on working.
    EXPECT_TRUE(f.db->TryExecute(QStringLiteral("INSERT INTO t (ID) VALUES (?)"), {2}));
}
