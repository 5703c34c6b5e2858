#include "support/TestUmgebung.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "framework/Debug.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

using namespace gb;

class DatenbankTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        fresh->db->SQLExecute(QStringLiteral("CREATE TABLE t (ID VARCHAR(20), Wert TEXT)"));
    }
    int count()
    {
        return fresh->db->SelectWert(QStringLiteral("SELECT COUNT(*) FROM t")).toInt();
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(DatenbankTest, BoundValuesNeverChangeTheStatement)
{
    const QString evil = QStringLiteral("x'); DROP TABLE t; --");
    fresh->db->InsertRecord(QStringLiteral("t"), {{QStringLiteral("ID"), QStringLiteral("1")},
                                                  {QStringLiteral("Wert"), evil}});
    RowSet rs = fresh->db->SQLSelect(QStringLiteral("SELECT ID, Wert FROM t WHERE Wert = ?"),
                                     {evil});
    ASSERT_FALSE(rs.AfterLastRow());
    EXPECT_EQ(rs.Text(QStringLiteral("wert")), evil); // names match without regard to case
    EXPECT_EQ(rs.RowCount(), 1);
}

TEST_P(DatenbankTest, RefusedSelectRaisesInsteadOfEmptyResult)
{
    EXPECT_THROW(fresh->db->SQLSelect(QStringLiteral("SELECT nix FROM keine_tabelle")), DBFehler);
    EXPECT_TRUE(fresh->db->Error());
}

TEST_P(DatenbankTest, NestedBracketsCommitOnlyAtTheOutermost)
{
    Datenbank &db = *fresh->db;
    ASSERT_TRUE(db.Begin());
    db.SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('1')"));
    ASSERT_TRUE(db.Begin());
    db.SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('2')"));
    ASSERT_TRUE(db.Commit());
    // The inner commit must not have ended the transaction: a second connection sees nothing.
    auto other = fresh->ZweiteVerbindung();
    EXPECT_EQ(other->SelectWert(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);
    other->Close();
    ASSERT_TRUE(db.Commit());
    EXPECT_EQ(count(), 2);
}

TEST_P(DatenbankTest, ScopeGuardRollsBackOnException)
{
    try {
        Transaktion tx(*fresh->db);
        fresh->db->SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('1')"));
        fresh->db->SQLExecute(QStringLiteral("INSERT INTO nirgends VALUES (1)"));
        tx.Commit();
    } catch (const DBFehler &) {
    }
    EXPECT_EQ(fresh->db->TransaktionsTiefe(), 0);
    EXPECT_EQ(count(), 0);
}

TEST_P(DatenbankTest, InnerRollbackMakesOuterCommitFail)
{
    Datenbank &db = *fresh->db;
    db.Begin();
    db.SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('1')"));
    {
        Transaktion inner(db);
        db.SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('2')"));
    } // left without commit
    EXPECT_FALSE(db.Commit());
    EXPECT_EQ(count(), 0);
}

TEST_P(DatenbankTest, TolerantFailureKeepsTheTransactionUsable)
{
    Datenbank &db = *fresh->db;
    Transaktion tx(db);
    db.SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('1')"));
    EXPECT_FALSE(db.Tolerant([&] { db.SQLExecute(QStringLiteral("ALTER TABLE nix ADD x INT")); }));
    db.SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('2')"));
    ASSERT_TRUE(tx.Commit());
    EXPECT_EQ(count(), 2);
}

// Statements sent together run in their order, a refusal stops them where it stands, and a
// savepoint around them undoes all of them; outside a transaction each one kept is kept.
TEST_P(DatenbankTest, StatementsSentTogetherRunInOrderAndStopAtTheFirstRefusal)
{
    Datenbank &db = *fresh->db;
    db.SQLExecute(QStringLiteral("CREATE TABLE z (ID INTEGER PRIMARY KEY, Wert TEXT NOT NULL)"));
    for (int i = 1; i <= 4; ++i)
        db.SQLExecute(QStringLiteral("INSERT INTO z (ID, Wert) VALUES (?, 'alt')"), {i});
    const QString sql = QStringLiteral("UPDATE z SET Wert = ? WHERE ID = ?");
    const auto werte = [&] {
        QStringList out;
        RowSet rs = db.SQLSelect(QStringLiteral("SELECT Wert FROM z ORDER BY ID"));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            out << rs.Text(QStringLiteral("Wert"));
        return out;
    };
    const QVariant null = QVariant(QMetaType::fromType<QString>());
    {
        Transaktion tx(db);
        db.SQLExecuteJe(sql, {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2},
                              {QStringLiteral("x"), 3}, {QStringLiteral("c"), 3}});
        EXPECT_EQ(werte(), QStringList({"a", "b", "c", "alt"}));
        // The second is refused (no value): none of the three stays, the transaction goes on.
        EXPECT_FALSE(db.Tolerant([&] {
            db.SQLExecuteJe(sql, {{QStringLiteral("d"), 1}, {null, 2}, {QStringLiteral("e"), 4}});
        }));
        EXPECT_EQ(werte(), QStringList({"a", "b", "c", "alt"}));
        db.SQLExecuteJe(sql, {{QStringLiteral("f"), 4}});
        ASSERT_TRUE(tx.Commit());
    }
    EXPECT_EQ(werte(), QStringList({"a", "b", "c", "f"}));
    // Outside a transaction: the first is kept, the refusal throws, the third does not run.
    EXPECT_THROW(db.SQLExecuteJe(sql, {{QStringLiteral("g"), 1}, {null, 2},
                                       {QStringLiteral("h"), 3}}),
                 DBFehler);
    EXPECT_EQ(werte(), QStringList({"g", "b", "c", "f"}));
}

TEST_P(DatenbankTest, GlobalBracketLogsRefusalsAndReportsFailedCommit)
{
    QTemporaryDir dir;
    Debug::SetzeAusgabe(true, dir.filePath(QStringLiteral("log.txt")));
    fresh->AlsGlobale();
    EXPECT_FALSE(
        DBInterface::DBTransactionCommit(GlobaleDaten::OffeneDatenbank().get())); // nothing open
    QFile log(dir.filePath(QStringLiteral("log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Commit ohne aktive Transaktion"));
    Debug::SetzeAusgabe(false, QString());
}

TEST_P(DatenbankTest, FailedInnerBracketInsideSavepointLeavesOuterUsable)
{
    Datenbank &db = *fresh->db;
    Transaktion tx(db);
    db.SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('1')"));
    EXPECT_FALSE(db.Tolerant([&] {
        Transaktion inner(db);
        db.SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('2')"));
        db.SQLExecute(QStringLiteral("INSERT INTO nirgends VALUES (1)"));
        inner.Commit();
    }));
    EXPECT_EQ(db.TransaktionsTiefe(), 1);
    ASSERT_TRUE(tx.Commit());
    EXPECT_EQ(count(), 1);
}

// A connection whose BEGIN the database refuses: a transaction begun behind the bracket's
// back, which on the server a refused statement has aborted as well.
void verweigereBegin(Datenbank &db)
{
    db.SQLExecute(QStringLiteral("BEGIN"));
    if (db.IstPostgreSQL()) {
        EXPECT_FALSE(db.TryExecute(QStringLiteral("INSERT INTO nirgends VALUES (1)")));
    }
}

TEST_P(DatenbankTest, RefusedBeginIsReportedAndTheCallerWritesNothing)
{
    QStringList log;
    Debug::SetzeAusgabe(true, QString());
    Debug::SetzeSystemLog([&](const QString &t) { log << t; });
    Datenbank &db = *fresh->db;
    fresh->AlsGlobale();
    verweigereBegin(db);

    EXPECT_FALSE(DBInterface::DBTransactionBegin(GlobaleDaten::OffeneDatenbank().get()));
    EXPECT_EQ(db.TransaktionsTiefe(), 0);
    EXPECT_THROW(Transaktion tx(db), DBFehler);
    Voreinstellungen vor(false);
    EXPECT_FALSE(vor.SpeichereFeld(QStringLiteral("Feld"), QStringLiteral("x")));
    Debug::SetzeSystemLog(nullptr);
    Debug::SetzeAusgabe(false, QString());
    EXPECT_FALSE(log.filter(QStringLiteral("Begin Transaction abgelehnt")).isEmpty());
    db.SQLExecute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(count(), 0);
}

TEST_P(DatenbankTest, CommitThatTheDatabaseRefusesIsAFailureAndKeepsNothing)
{
    Datenbank &db = *fresh->db;
    QStringList log;
    Debug::SetzeAusgabe(true, QString());
    Debug::SetzeSystemLog([&](const QString &t) { log << t; });
    auto andere = fresh->ZweiteVerbindung();
    std::optional<RowSet> leser;
    if (!db.IstPostgreSQL()) {
        // A reader in the middle of its result keeps the commit from writing the file.
        andere->SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('a')"));
        andere->SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('b')"));
        leser = andere->SQLSelect(QStringLiteral("SELECT ID FROM t"));
        ASSERT_FALSE(leser->AfterLastRow());
    }
    ASSERT_TRUE(db.Begin());
    db.SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('1')"));
    if (db.IstPostgreSQL()) {
        // A refused statement that the caller caught has aborted the whole transaction; the
        // server answers the COMMIT with ROLLBACK.
        EXPECT_THROW(db.SQLExecute(QStringLiteral("INSERT INTO nirgends VALUES (1)")), DBFehler);
    }
    EXPECT_FALSE(db.Commit());
    EXPECT_TRUE(db.Error());
    EXPECT_EQ(db.TransaktionsTiefe(), 0);
    if (leser)
        leser->Close();
    Debug::SetzeSystemLog(nullptr);
    Debug::SetzeAusgabe(false, QString());
    EXPECT_FALSE(log.filter(QStringLiteral("COMMIT fehlgeschlagen")).isEmpty());
    EXPECT_EQ(andere->SelectWert(QStringLiteral("SELECT COUNT(*) FROM t WHERE ID = '1'")).toInt(),
              0);
    // The connection goes on working after the failure.
    Transaktion tx(db);
    db.SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('2')"));
    EXPECT_TRUE(tx.Commit());
    andere->Close();
}

// A transaction whose connection went away (SQLite: closed under it; PostgreSQL: its server
// process ended from another connection) goes out of scope without leaving its destructor by a
// throw, which would end the program. Run in a child so that the old fault shows as a failure.
TEST_P(DatenbankTest, TransactionWhoseConnectionIsGoneEndsWithoutThrowing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto ende = [this] {
        QStringList log;
        Debug::SetzeAusgabe(true, QString());
        Debug::SetzeSystemLog([&](const QString &t) { log << t; });
        auto verloren = fresh->ZweiteVerbindung();
        {
            Transaktion tx(*verloren);
            verloren->SQLExecute(QStringLiteral("INSERT INTO t (ID) VALUES ('1')"));
            if (verloren->IstPostgreSQL()) {
                const QString pid
                    = verloren->SelectWert(QStringLiteral("SELECT pg_backend_pid()")).toString();
                fresh->db->SelectWert(QStringLiteral("SELECT pg_terminate_backend(%1, 10000)")
                                          .arg(pid));
            } else {
                verloren->Qt().close();
            }
        }
        // SQLite's rollback throws on the closed connection; the log keeps what it was.
        const bool geloggt = !log.filter(QStringLiteral("Rollback fehlgeschlagen")).isEmpty();
        const int code = geloggt || fresh->db->IstPostgreSQL() ? 0 : 1;
        // The child made its own database when it started again; _Exit runs no destructor.
        fresh.reset();
        std::_Exit(code);
    };
    EXPECT_EXIT(ende(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(count(), 0);
}

INSTANTIATE_BOTH_KINDS(DatenbankTest);

TEST(DatenbankOhneVerbindung, OperationsRaiseNilObjectError)
{
    TestUmgebung::Zuruecksetzen();
    EXPECT_THROW(GlobaleDaten::DB(), KeineDatenbank);
    EXPECT_FALSE(
        DBInterface::DBTransactionBegin(GlobaleDaten::OffeneDatenbank().get())); // reported
}

TEST(DatenbankOhneVerbindung, NotADatabaseFileIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kaputt.rsd"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_THROW(Datenbank::OeffneSQLite(path, false), DBFehler);
    EXPECT_THROW(Datenbank::OeffneSQLite(dir.filePath(QStringLiteral("fehlt.rsd")), false),
                 DBFehler);
}
