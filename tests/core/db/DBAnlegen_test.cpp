/*
 * Creates whole databases through the overloads of DBAnlegen and checks the result as well as what
 * is left after a refusal or failure. One overload fills a database that is already open, one
 * builds a file at a given path, and one asks for the path in a save dialog and then makes the new
 * file the open database. The first fixture runs on both kinds and gives each test an empty
 * database; the second works in a temporary folder. Both reset the test environment first, because
 * messages, dialogs and quit requests are collected globally and compared as exact lists or
 * counts.
 */
#include "support/Dateien.h"
#include "support/TestUmgebung.h"

#include "core/opening/DBAnlegenDialog.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ListenSpalten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Verbindungsfelder.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchema.h"
#include "core/schema/DBSchemaNummer.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

using namespace gb;

namespace {

int anzahl(Datenbank &db, const QString &tabelle)
{
    // The table name comes from the program's own list.
    return db.SelectWert(QStringLiteral("select count(*) from ") + DBSchema::Tabelle_(tabelle).name)
        .toInt();
}

// A file that cannot be read gives an empty string. A check that some text is absent therefore
// needs another that the content is not empty.
QString lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The file is closed at the end of this function, so its content is written out before the caller
// goes on. A failed open ends only this helper, not the test.
void schreibe(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

class DBAnlegenTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
    }
    // Logging is global and may point into a temporary folder that ended with the test. Switching
    // it off here also covers a test that stopped early at an assertion.
    void TearDown() override { Debug::SetzeAusgabe(false, QString()); }
    Datenbank &db() { return *fresh->db; }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(DBAnlegenTest, NewDatabaseHoldsTheTablesAndSchemaRowButNoVersionRow)
{
    ASSERT_TRUE(DBAnlegen::DBAnlegen(&db(), GetParam()));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_EQ(DBSchema::VorhandeneTabellen(&db()).size(), 13);
    // A depth of 0 means that creation ended every transaction it began.
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_EQ(DBAktualisieren::GetDBSchema(&db()), DBAktualisieren::AktuellesSchema);
    EXPECT_EQ(
        db().SelectWert("select count(*) from Voreinstellung where Feld = ?", {"Version"}).toInt(),
        0);
    if (GetParam() == DBTyp::PostgreSQL) {
        // The shared record-ID mark of the server's clients.
        EXPECT_FALSE(db().SelectWert("select to_regclass('gb_unique_id') is null").toBool());
    }
    // Committed: another connection sees it.
    auto andere = fresh->ZweiteVerbindung();
    EXPECT_EQ(DBAktualisieren::GetDBSchema(andere.get()), DBAktualisieren::AktuellesSchema);
}

TEST_P(DBAnlegenTest, DatabaseThatHoldsTheTablesIsRefusedAndKeepsItsRows)
{
    ASSERT_TRUE(DBAnlegen::DBAnlegen(&db(), GetParam()));
    db().InsertRecord("Modelle", {{"ID", "M1"}, {"Baureihe", "BR 01"}});
    // Counts are taken after the extra row was added, so the later comparison shows both lost rows
    // and a second seeding.
    QMap<QString, int> vorher;
    for (const auto &t : DBSchema::Tabellen())
        vorher[t.name] = anzahl(db(), t.name);

    EXPECT_FALSE(DBAnlegen::DBAnlegen(&db(), GetParam()));
    // Exactly one message in total: the successful first creation must not have shown any.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {DBAnlegen::ResAnlegeFehler()});
    for (const auto &t : DBSchema::Tabellen())
        EXPECT_EQ(anzahl(db(), t.name), vorher[t.name]) << t.name.toStdString();
    EXPECT_EQ(db().SelectWert("select Baureihe from Modelle where ID = ?", {"M1"}).toString(),
              QStringLiteral("BR 01"));
}

TEST_P(DBAnlegenTest, OneTableOfAnEarlierDatabaseIsEnoughToRefuse)
{
    db().SQLExecute(DBSchema::CreateTable(DBSchema::Tabelle_("Vorgabewerte"), GetParam()));
    db().InsertRecord("Vorgabewerte", {{"ID", "1"}, {"Art", "Epoche"}, {"Wert", "III"}});
    EXPECT_FALSE(DBAnlegen::DBAnlegen(&db(), GetParam()));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    // The list still holds just this one table, so the refusal came before any other was created.
    EXPECT_EQ(DBSchema::VorhandeneTabellen(&db()), QStringList {"Vorgabewerte"});
    EXPECT_EQ(anzahl(db(), "Vorgabewerte"), 1);
}

TEST_P(DBAnlegenTest, FailedCreationStatementLeavesNothingBehind)
{
    // Takes a name that creation needs but that VorhandeneTabellen does not list. The database
    // therefore does not count as used, and creation starts and fails at one of its statements.
    db().SQLExecute("Create Table ListenN (x Integer)");
    EXPECT_FALSE(DBAnlegen::DBAnlegen(&db(), GetParam()));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {DBAnlegen::ResAnlegeFehler()});
    EXPECT_TRUE(DBSchema::VorhandeneTabellen(&db()).isEmpty());
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    // The table made beforehand survives, so only the work of the failed creation was undone.
    // Tabellen() gives the names in lower case.
    EXPECT_TRUE(db().Tabellen().contains("listenn"));
}

TEST_P(DBAnlegenTest, ServerPasswordAppearsInNoMessageAndNoLogLine)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("log.txt");
    Debug::SetzeAusgabe(true, log);
    // Set before the calls so that the password is in the global settings while both a successful
    // and a refused creation run.
    GlobaleDaten::DatenbankPassword = QStringLiteral("Geheim-7Qx!");
    GlobaleDaten::DatenbankUserName = TestUmgebung::PgUser();
    fresh->AlsGlobale();
    ASSERT_TRUE(DBAnlegen::DBAnlegen(&db(), GetParam()));
    EXPECT_FALSE(DBAnlegen::DBAnlegen(&db(), GetParam())); // refused: logs and shows a message
    // An empty log would pass the next check without proving anything.
    EXPECT_FALSE(lies(log).isEmpty());
    EXPECT_FALSE(lies(log).contains("Geheim-7Qx!"));
    for (const QString &m : TestUmgebung::Gesehen().meldungen)
        EXPECT_FALSE(m.contains("Geheim-7Qx!"));
}

TEST_P(DBAnlegenTest, SeedRowsOfTheOpenDatabaseTakeItsSharedRecordIDs)
{
    // The new-server command makes the new database the open one before filling it.
    fresh->AlsGlobale();
    ASSERT_TRUE(DBAnlegen::DBAnlegen(&db(), GetParam()));
    QSet<QString> ids;
    qint64 groesste = 0;
    for (const char *tabelle : {"Vorgabewerte", "Kategorien", "ListenAusgabe"}) {
        RowSet rs
            = db().SQLSelect(QStringLiteral("select ID from ") + DBSchema::Tabelle_(tabelle).name);
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            ids.insert(rs.Text("ID"));
            // Read as a number, since the highest ID by text order could be a shorter one: 9 sorts
            // after 10.
            groesste = std::max(groesste, rs.Integer("ID"));
        }
    }
    EXPECT_EQ(ids.size(), 189 + 996 + int(ListenSpalten::Alle().size()));
    // The counter of the open database ends exactly at the highest seeded ID, so the next record
    // continues from there without a clash.
    EXPECT_EQ(db().IDZaehler().letzte, groesste);
    if (GetParam() == DBTyp::PostgreSQL) {
        // Another client continues above every seeded ID.
        EXPECT_GE(db().SelectWert("select last_value from gb_unique_id").toLongLong(), groesste);
    }
}

INSTANTIATE_BOTH_KINDS(DBAnlegenTest);

// ---------------------------------------------------------------------------------------------
// A new local file.

class DBAnlegenDatei : public ::testing::Test
{
protected:
    void SetUp() override { TestUmgebung::Zuruecksetzen(); }
    QTemporaryDir dir;
};

TEST_F(DBAnlegenDatei, ReplacesAnExistingFileWithAFilledDatabase)
{
    const QString pfad = dir.filePath("Trains.rsd");
    // The old content is no database on purpose: creation must not try to open or read the file it
    // replaces.
    schreibe(pfad, "not a database");
    // A journal left beside the old file must not be played into the new one.
    schreibe(pfad + "-journal", QByteArray(512, '\x17'));

    ASSERT_TRUE(DBAnlegen::DBAnlegen(pfad, DBTyp::SQLite));
    // The path is stored in absolute form with the separators of the platform, whatever form the
    // caller passed.
    EXPECT_EQ(GlobaleDaten::DatenbankPfad,
              QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath()));
    EXPECT_FALSE(GlobaleDaten::OffeneDatenbank()); // the file is filled, not opened for use
    EXPECT_FALSE(QFileInfo::exists(pfad + "-journal"));
    auto db = Datenbank::OeffneSQLite(pfad, false);
    EXPECT_EQ(DBSchema::VorhandeneTabellen(db.get()).size(), 13);
    EXPECT_EQ(DBAktualisieren::GetDBSchema(db.get()), DBAktualisieren::AktuellesSchema);
    EXPECT_TRUE(QFile::permissions(pfad) & QFileDevice::ReadGroup);
    // Made under another name beside it; neither that nor the lock file is left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"Trains.rsd"});
}

TEST_F(DBAnlegenDatei, FailedCreationLeavesTheOldFileAsItWas)
{
    const QString pfad = dir.filePath("Trains.rsd");
    {
        // The block closes the old database before its bytes are read, so the copy taken for
        // comparison is the finished file.
        auto alt = Datenbank::OeffneSQLite(pfad, true);
        ASSERT_TRUE(DBAnlegen::DBAnlegen(alt.get(), DBTyp::SQLite));
        alt->InsertRecord("Modelle", {{"ID", "M1"}});
    }
    const QByteArray vorher = Dateien::lies(pfad);
    const QFileDevice::Permissions rechte = QFile::permissions(pfad);
    // A marker value: creation must leave the path setting alone when it fails, or the program
    // would point to a file it did not make.
    GlobaleDaten::DatenbankPfad = QStringLiteral("/vorher.rsd");
    // A quit under way (a locked database) ends the creation after its tables were made.
    Hooks::RequestQuit();

    EXPECT_FALSE(DBAnlegen::DBAnlegen(pfad, DBTyp::SQLite));
    EXPECT_EQ(Dateien::lies(pfad), vorher);
    EXPECT_EQ(QFile::permissions(pfad), rechte);
    EXPECT_EQ(GlobaleDaten::DatenbankPfad, QStringLiteral("/vorher.rsd"));
    // The unfinished new file must be removed as well, so that only the old one remains in the
    // folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"Trains.rsd"});
}

TEST_F(DBAnlegenDatei, TheOpenDatabaseFileCannotBeTheNewOne)
{
    TestUmgebung::FrischeDatenbank offen(DBTyp::SQLite);
    offen.AlsGlobale();
    ASSERT_TRUE(DBAnlegen::DBAnlegen(offen.db.get(), DBTyp::SQLite));
    offen.db->InsertRecord("Modelle", {{"ID", "M1"}});
    // The path setting deliberately names another file. The refusal must go by the file of the
    // open database itself and not by this setting.
    GlobaleDaten::DatenbankPfad = QStringLiteral("/anderswo/alt.rsd");

    const QFileInfo info(offen.pfad);
    // The same file, named another way.
    const QString umweg = info.absolutePath() + "/./" + info.fileName();
    for (const QString &pfad : {offen.pfad, umweg}) {
        // Clears the messages so that each path is checked for exactly one. The reset also touches
        // global state, so the open database and the path are set again after it.
        TestUmgebung::Zuruecksetzen();
        offen.AlsGlobale();
        GlobaleDaten::DatenbankPfad = QStringLiteral("/anderswo/alt.rsd");
        EXPECT_FALSE(DBAnlegen::DBAnlegen(pfad, DBTyp::SQLite));
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {DBAnlegen::ResOffeneDB()});
        EXPECT_EQ(GlobaleDaten::DatenbankPfad, QStringLiteral("/anderswo/alt.rsd"));
    }
    // The row added before the attempts is still there: neither path replaced the open file.
    EXPECT_EQ(offen.db->SelectWert("select count(*) from Modelle").toInt(), 1);
}

TEST_F(DBAnlegenDatei, FileThatCannotBeMadeChangesNothing)
{
    GlobaleDaten::DatenbankPfad = QStringLiteral("/vorher.rsd");
    // The parent folder does not exist and is not created. This case and the empty path below fail
    // without a message and leave the path setting as it was.
    EXPECT_FALSE(DBAnlegen::DBAnlegen(dir.filePath("fehlt/Trains.rsd"), DBTyp::SQLite));
    EXPECT_FALSE(DBAnlegen::DBAnlegen(QString(), DBTyp::SQLite));
    EXPECT_EQ(GlobaleDaten::DatenbankPfad, QStringLiteral("/vorher.rsd"));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(DBAnlegenDatei, SaveDialogChoosesTheFileThatBecomesTheOpenDatabase)
{
    TestUmgebung::FrischeDatenbank vorher(DBTyp::SQLite);
    vorher.AlsGlobale();
    GlobaleDaten::DatenbankTyp = 2;
    GlobaleDaten::DatenbankPfad = QStringLiteral("/vorher.rsd");

    // Cancelled: nothing changes.
    EXPECT_FALSE(DBAnlegen::DBAnlegen(DBTyp::SQLite));
    EXPECT_EQ(TestUmgebung::Gesehen().dateiDialoge.size(), 1);
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), vorher.db);
    EXPECT_EQ(GlobaleDaten::DatenbankPfad, QStringLiteral("/vorher.rsd"));

    const QString pfad = dir.filePath("Neu.rsd");
    TestUmgebung::AntworteDatei(pfad);
    ASSERT_TRUE(DBAnlegen::DBAnlegen(DBTyp::SQLite));
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_NE(GlobaleDaten::OffeneDatenbank(), vorher.db);
    EXPECT_TRUE(vorher.db->IsOpen()); // released to its owner, not closed here
    EXPECT_EQ(QFileInfo(GlobaleDaten::OffeneDatenbank()->Pfad()).absoluteFilePath(),
              QFileInfo(pfad).absoluteFilePath());
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 2); // the caller's to set
    EXPECT_EQ(DBAktualisieren::GetDBSchema(GlobaleDaten::OffeneDatenbank().get()),
              DBAktualisieren::AktuellesSchema);
    // Lets go of the new database before the fixture removes the temporary folder in which its
    // file lies.
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
}

TEST_F(DBAnlegenDatei, LockedDatabaseQuitsWithoutWritingAnything)
{
    TestUmgebung::FrischeDatenbank neu(DBTyp::SQLite);
    auto andere = neu.ZweiteVerbindung();
    // In SQLite this takes the write lock at once, before anything is written, so the other
    // connection cannot begin to write.
    andere->SQLExecute("BEGIN IMMEDIATE"); // another instance is writing
    EXPECT_FALSE(DBAnlegen::DBAnlegen(neu.db.get(), DBTyp::SQLite));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {Programm::MitName(Debug::ResDBLocked())});
    // One request to quit, in place of the usual creation error: the only message is the one about
    // the locked database.
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
    andere->SQLExecute("ROLLBACK");
    // Checked after the other connection gave up its lock; no table was created while it was held.
    EXPECT_TRUE(DBSchema::VorhandeneTabellen(neu.db.get()).isEmpty());
}
