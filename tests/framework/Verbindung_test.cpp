#include "support/Stoerungen.h"
#include "support/TestUmgebung.h"

#include <QCoreApplication>
#include <QTemporaryDir>

// A connection whose server goes away and comes back, on a server of the test's own; and the
// causes outside the program as the database reports them.

using namespace gb;

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// The kind's failure, or nothing when the statement went through.
std::optional<DBFehler> Fehler(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const DBFehler &e) {
        return e;
    }
    return std::nullopt;
}

class ServerAusfall : public Stoerungen::AufEigenemServer<::testing::TestWithParam<int>>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ROOT();
        ASSERT_TRUE(ServerBereit());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        db().SQLExecute(s("CREATE TABLE t (ID VARCHAR(20), Wert TEXT, Tag TIMESTAMP, "
                          "Bild BYTEA)"));
        db().SQLExecute(s("INSERT INTO t VALUES ('1', 'vorher', ?, ?)"),
                        {QDateTime(QDate(2024, 3, 31), QTime(2, 30)), QByteArray("\x00\xff", 2)});
    }
    void TearDown() override
    {
        ServerZurueck();
        fresh.reset();
    }
    Datenbank &db() { return *fresh->db; }
    void Weg() { server->Halte(); }
    void Zurueck()
    {
        ASSERT_TRUE(server->SetzeFort()) << server->Log().toStdString();
        QCoreApplication::processEvents();
    }
    int Anzahl() { return db().SelectWert(s("SELECT COUNT(*) FROM t")).toInt(); }

    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

INSTANTIATE_KIND(ServerAusfall, 5);

} // namespace

TEST_P(ServerAusfall, ALostConnectionIsToldAsSuchAndMadeAgainWithItsSession)
{
    Weg();
    for (int i = 0; i < 2; ++i) {
        const auto f = Fehler([&] { Anzahl(); });
        ASSERT_TRUE(f);
        EXPECT_EQ(f->code(), DBFehlerVerbindung) << f->message().toStdString();
        EXPECT_EQ(f->ursache(), Ursache::Verbindung);
        EXPECT_TRUE(db().VerbindungVerloren());
        // Still the program's open database, not "no database".
        EXPECT_TRUE(db().IsOpen());
        QCoreApplication::processEvents();
    }

    Zurueck();
    EXPECT_EQ(Anzahl(), 1);
    EXPECT_FALSE(db().VerbindungVerloren());
    // The session is as the drivers made it: dates and bytes read back unchanged.
    RowSet rs = db().SQLSelect(s("SELECT Tag, Bild FROM t"));
    EXPECT_EQ(rs.Date(s("Tag")), QDateTime(QDate(2024, 3, 31), QTime(2, 30)));
    EXPECT_EQ(rs.Blob(s("Bild")), QByteArray("\x00\xff", 2));
    rs.Close();
    EXPECT_EQ(db().SelectWert(s("SHOW bytea_output")).toString(), s("escape"));
    EXPECT_EQ(db().SelectWert(s("SHOW client_min_messages")).toString(), s("warning"));
    db().SQLExecute(s("INSERT INTO t (ID, Wert) VALUES ('2', 'nachher')"));
    EXPECT_EQ(Anzahl(), 2);
}

// A desktop left idle through an outage: the server closed the connection, and once it is back
// the first action goes through on a new connection, each write applied once.
TEST_P(ServerAusfall, TheFirstStatementAfterTheServerCameBackGoesThroughOnce)
{
    std::optional<RowSet> gelesen;
    struct Fall
    {
        const char *was;
        std::function<void()> vorher;
        std::function<void()> tue;
        int zeilen; // of t afterwards
    };
    const std::vector<Fall> faelle = {
        {"a select", {}, [&] { EXPECT_EQ(Anzahl(), 1); }, 1},
        {"a write with values", {},
         [&] {
             db().SQLExecute(s("INSERT INTO t (ID, Wert) VALUES (?, ?)"), {s("2"), s("mit")});
         },
         2},
        {"a write without values", {},
         [&] { db().SQLExecute(s("INSERT INTO t (ID, Wert) VALUES ('3', 'ohne')")); }, 3},
        {"a transaction", {},
         [&] {
             Transaktion t(db());
             db().SQLExecute(s("INSERT INTO t (ID) VALUES (?)"), {s("4")});
             EXPECT_TRUE(t.Commit());
         },
         4},
        {"a select while the rows of an earlier one are still held",
         [&] {
             gelesen = db().SQLSelect(s("SELECT ID FROM t"));
             while (!gelesen->AfterLastRow())
                 gelesen->MoveNext();
         },
         [&] { EXPECT_EQ(Anzahl(), 4); }, 4},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.vorher)
            f.vorher();
        Weg();
        Zurueck();
        const auto fehler = Fehler(f.tue);
        EXPECT_FALSE(fehler) << fehler->message().toStdString();
        EXPECT_EQ(Anzahl(), f.zeilen);
    }
}

TEST_P(ServerAusfall, OneActionWaitsForOneAttemptToConnect)
{
    Weg();
    ASSERT_TRUE(Fehler([&] { Anzahl(); }));
    ASSERT_TRUE(Fehler([&] { Anzahl(); })); // the attempt, which fails
    ASSERT_TRUE(server->SetzeFort());
    // Within the same pass of the event loop nothing tries again, however many statements run.
    for (int i = 0; i < 3; ++i) {
        const auto f = Fehler([&] { Anzahl(); });
        ASSERT_TRUE(f);
        EXPECT_EQ(f->code(), DBFehlerVerbindung);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Anzahl(), 1);
}

TEST_P(ServerAusfall, ATransactionBrokenWithItsConnectionStaysBrokenToItsEnd)
{
    {
        Transaktion t(db());
        db().SQLExecute(s("INSERT INTO t (ID, Wert) VALUES ('2', 'halb')"));
        Weg();
        Zurueck();
        // Its first rows went with the old session: what follows must not commit alone.
        const auto f = Fehler([&] { db().SQLExecute(s("INSERT INTO t (ID) VALUES ('3')")); });
        ASSERT_TRUE(f);
        EXPECT_EQ(f->ursache(), Ursache::Verbindung);
        EXPECT_FALSE(t.Commit());
    }
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_EQ(Anzahl(), 1);
    // The next transaction runs on the new connection.
    Transaktion t(db());
    db().SQLExecute(s("INSERT INTO t (ID) VALUES ('4')"));
    ASSERT_TRUE(t.Commit());
    EXPECT_EQ(Anzahl(), 2);
}

TEST_P(ServerAusfall, RowsCutOffByTheOutageFailRatherThanEndEarly)
{
    // Far more than the socket's buffers hold: the server is still sending when it goes.
    RowSet rs = db().SQLSelect(s("SELECT g, repeat('x', 1000) FROM generate_series(1, 200000) g"));
    ASSERT_FALSE(rs.AfterLastRow());
    rs.MoveNext();
    Weg();
    Zurueck();
    // Another statement reads the rest first, which finds the connection broken before the
    // statement went out: it runs on a new connection. The rows still to come went with the old
    // session.
    EXPECT_EQ(Anzahl(), 1);
    int gelesen = 1;
    const auto f = Fehler([&] {
        for (; !rs.AfterLastRow(); rs.MoveNext())
            ++gelesen;
    });
    ASSERT_TRUE(f) << gelesen;
    EXPECT_EQ(f->ursache(), Ursache::Verbindung);
    EXPECT_LT(gelesen, 200000);
}

namespace {

// The causes outside the program as each kind reports them, made for real (a file made
// unwritable: the editor's cases).
class Ursachen : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        fresh->db->SQLExecute(s("CREATE TABLE t (ID VARCHAR(20), Wert TEXT)"));
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

INSTANTIATE_BOTH_KINDS(Ursachen);

} // namespace

TEST_P(Ursachen, EachCauseOutsideTheProgramIsKnownAsSuchAndAFaultyStatementIsNot)
{
    Datenbank &db = *fresh->db;
    const bool pg = db.IstPostgreSQL();
    const auto schreibe = [&] {
        for (int i = 0; i < 2000; ++i)
            db.SQLExecute(s("INSERT INTO t VALUES (?, ?)"),
                          {QString::number(i), QString(500, 'y')});
    };

    auto f = Fehler([&] { db.SQLExecute(s("INSERT INTO keine_tabelle VALUES (1)")); });
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ursache(), Ursache::Anweisung);

    if (pg) {
        // A database that may only be read, and a user without the permission to write.
        db.SQLExecute(s("SET default_transaction_read_only = on"));
        f = Fehler(schreibe);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->ursache(), Ursache::NichtBeschreibbar) << f->message().toStdString();
        db.SQLExecute(s("SET default_transaction_read_only = off"));
        db.SQLExecute(s("DROP ROLE IF EXISTS gb_nur_lesen"));
        db.SQLExecute(s("CREATE ROLE gb_nur_lesen"));
        db.SQLExecute(s("SET ROLE gb_nur_lesen"));
        f = Fehler(schreibe);
        db.SQLExecute(s("RESET ROLE"));
        db.SQLExecute(s("DROP ROLE gb_nur_lesen"));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->ursache(), Ursache::NichtBeschreibbar) << f->message().toStdString();
    } else {
        // The file may grow no further, as on a full disk.
        const int seiten = db.SelectWert(s("pragma page_count")).toInt();
        db.SQLExecute(s("pragma max_page_count = %1").arg(seiten + 5));
        f = Fehler(schreibe);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->ursache(), Ursache::Voll) << f->message().toStdString();
    }
}

namespace {

// A local file on a small disk of its own.
class VollePlatte : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ROOT();
        ASSERT_TRUE(platte.Bereit());
        TestUmgebung::Zuruecksetzen();
        db = Datenbank::OeffneSQLite(platte.Pfad(s("t.rsd")), true);
        db->SQLExecute(s("CREATE TABLE t (ID VARCHAR(20), Wert TEXT)"));
    }
    Stoerungen::KleinePlatte platte {4 * 1024 * 1024};
    DatenbankPtr db;
};

INSTANTIATE_KIND(VollePlatte, 3);

} // namespace

// SQLite ends a transaction by itself when the disk runs full under it. The rows tried after
// that, each under its savepoint as an import retries them, must not commit one by one.
TEST_P(VollePlatte, ATransactionTheFullDiskEndedKeepsNothingOfWhatFollows)
{
    platte.Fuelle(200 * 1024);
    int abgelehnt = 0;
    bool gescheitert = false;
    try {
        Transaktion t(*db);
        for (int i = 0; i < 2000; ++i) {
            const bool ok = db->Tolerant([&] {
                db->SQLExecute(s("INSERT INTO t VALUES (?, ?)"),
                               {QString::number(i), QString(2000, QLatin1Char('z'))});
            });
            if (!ok && ++abgelehnt == 1)
                platte.Leere(); // room again: what follows would fit
        }
        gescheitert = !t.Commit();
    } catch (const DBFehler &f) {
        gescheitert = true;
        EXPECT_EQ(f.ursache(), Ursache::Voll) << f.message().toStdString();
    }
    EXPECT_TRUE(gescheitert);
    EXPECT_EQ(db->SelectWert(s("SELECT COUNT(*) FROM t")).toInt(), 0);
    // The file takes rows again.
    Transaktion t(*db);
    db->SQLExecute(s("INSERT INTO t VALUES ('a', 'b')"));
    ASSERT_TRUE(t.Commit());
    EXPECT_EQ(db->SelectWert(s("SELECT COUNT(*) FROM t")).toInt(), 1);
}
