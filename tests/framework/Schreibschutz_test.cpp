#include "support/Dateien.h"
#include "support/TestUmgebung.h"

#include <QCryptographicHash>

using namespace gb;

namespace {

QByteArray pruefsumme(const QString &pfad)
{
    return QCryptographicHash::hash(Dateien::lies(pfad), QCryptographicHash::Sha256);
}

} // namespace

class SchreibschutzTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db->SQLExecute(QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY, Wert TEXT)"));
        db->InsertRecord(QStringLiteral("t"), {{QStringLiteral("Wert"), QStringLiteral("a")}});
    }
    TestUmgebung::FrischeDatenbank frisch {DBTyp::SQLite};
    DatenbankPtr &db = frisch.db;
};

// A hold on the writes: every kind of statement that would change the file asks first, those
// that only read never do, and the hold asks until it is ended.
TEST_F(SchreibschutzTest, EveryStatementThatWritesAsksTheHoldFirst)
{
    int gefragt = 0;
    db->HalteSchreiben([&](Datenbank &) { ++gefragt; });
    ASSERT_TRUE(db->SchreibenGehalten());

    const struct
    {
        const char *wie;
        std::function<void()> tun;
        bool schreibt;
    } faelle[] = {
        {"select", [&] { db->SelectWert(QStringLiteral("SELECT COUNT(*) FROM t")); }, false},
        {"pragma", [&] { db->SQLSelect(QStringLiteral("PRAGMA table_info(t)")).Close(); }, false},
        {"begin and rollback",
         [&] {
             db->SQLExecute(QStringLiteral("BEGIN"));
             db->SQLExecute(QStringLiteral("ROLLBACK"));
         },
         false},
        {"update", [&] { db->SQLExecute(QStringLiteral("UPDATE t SET Wert = 'b'")); }, true},
        {"try", [&] { db->TryExecute(QStringLiteral("DELETE FROM t WHERE ID = 99")); }, true},
        {"insert record",
         [&] {
             db->InsertRecord(QStringLiteral("t"), {{QStringLiteral("Wert"), 1}});
         },
         true},
        {"prepared insert",
         [&] {
             Einfuegen e(*db, QStringLiteral("t"));
             e.Zeile({{QStringLiteral("Wert"), 2}});
             e.Fertig();
         },
         true},
        {"create", [&] { db->SQLExecute(QStringLiteral("CREATE TABLE u (x)")); }, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.wie);
        const int vorher = gefragt;
        f.tun();
        EXPECT_EQ(gefragt - vorher, f.schreibt ? 1 : 0);
    }

    db->GibSchreibenFrei();
    const int vorher = gefragt;
    db->SQLExecute(QStringLiteral("UPDATE t SET Wert = 'c'"));
    EXPECT_EQ(gefragt, vorher);
}

// The hold decides before the statement runs: it may make the connection read-only, and then
// the library refuses the statement and every later one that would write, and the file keeps
// every byte, also through a transaction and a prepared insert.
TEST_F(SchreibschutzTest, AReadOnlyConnectionLeavesEveryByteOfTheFile)
{
    db->HalteSchreiben([](Datenbank &d) {
        d.NurLesen();
        d.GibSchreibenFrei();
    });
    const QByteArray vorher = pruefsumme(frisch.pfad);
    EXPECT_THROW(db->SQLExecute(QStringLiteral("UPDATE t SET Wert = 'b'")), DBFehler);
    EXPECT_EQ(db->ErrorCode(), 8); // SQLITE_READONLY
    EXPECT_TRUE(db->IstNurLesen());
    EXPECT_FALSE(db->TryExecute(QStringLiteral("DELETE FROM t")));
    EXPECT_TRUE(db->Begin());
    EXPECT_THROW(db->InsertRecord(QStringLiteral("t"), {{QStringLiteral("Wert"), 1}}), DBFehler);
    db->Rollback();
    EXPECT_THROW(
        {
            Einfuegen e(*db, QStringLiteral("t"));
            e.Zeile({{QStringLiteral("Wert"), 2}});
            e.Fertig();
        },
        DBFehler);
    EXPECT_EQ(db->SelectWert(QStringLiteral("SELECT Wert FROM t")).toString(), QStringLiteral("a"));
    db->Close();
    EXPECT_EQ(pruefsumme(frisch.pfad), vorher);
}

// A connection opened to read only cannot change the file, and a connection that takes the
// place of another on the same file takes over its hold and its read-only state.
TEST_F(SchreibschutzTest, ReadingConnectionsAndReopenedOnesWriteNothing)
{
    db->Close();
    const QByteArray vorher = pruefsumme(frisch.pfad);
    DatenbankPtr leser = Datenbank::OeffneSQLiteLesend(frisch.pfad);
    EXPECT_TRUE(leser->IstNurLesen());
    EXPECT_EQ(leser->SelectWert(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 1);
    EXPECT_FALSE(leser->TryExecute(QStringLiteral("UPDATE t SET Wert = 'b'")));
    leser->NurLesen(false); // the connection itself was opened without write access
    EXPECT_FALSE(leser->TryExecute(QStringLiteral("UPDATE t SET Wert = 'b'")));

    int gefragt = 0;
    DatenbankPtr erste = Datenbank::OeffneSQLite(frisch.pfad, false);
    erste->HalteSchreiben([&](Datenbank &) { ++gefragt; });
    erste->NurLesen();
    erste->Close();
    DatenbankPtr zweite = Datenbank::OeffneSQLite(frisch.pfad, false);
    zweite->UebernimmSchreibschutz(*erste);
    EXPECT_TRUE(zweite->IstNurLesen());
    EXPECT_TRUE(zweite->SchreibenGehalten());
    EXPECT_FALSE(zweite->TryExecute(QStringLiteral("UPDATE t SET Wert = 'b'")));
    EXPECT_EQ(gefragt, 1);
    zweite->Close();
    leser->Close();
    EXPECT_EQ(pruefsumme(frisch.pfad), vorher);
    EXPECT_THROW(Datenbank::OeffneSQLiteLesend(frisch.pfad + QStringLiteral(".fehlt")), DBFehler);
}
