#include "support/TestUmgebung.h"

using namespace gb;

namespace {
QString s(const char *t)
{
    return QString::fromUtf8(t);
}
} // namespace

// The insert prepared once: every row lands with its values, a row with other columns still
// lands, and a refused row throws and leaves the statement usable for the next.
class EinfuegenTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        db().SQLExecute(s("CREATE TABLE e (ID VARCHAR(20) PRIMARY KEY, i INTEGER, t VARCHAR(50))"));
    }
    Datenbank &db() { return *fresh->db; }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(EinfuegenTest, RowsColumnsAndRefusals)
{
    Transaktion t(db());
    Einfuegen e(db(), s("e"));
    for (int i = 0; i < 3; ++i)
        e.Zeile({{s("ID"), QString::number(i)}, {s("i"), qint64(i * 10)}, {s("t"), s("x")}});
    e.Zeile({{s("ID"), s("9")}, {s("t"), s("nur Text")}});
    EXPECT_TRUE(db().Tolerant([&] { e.Zeile({{s("ID"), s("5")}, {s("i"), 1}, {s("t"), s("a")}}); }));
    EXPECT_FALSE(db().Tolerant([&] { e.Zeile({{s("ID"), s("1")}, {s("i"), 1}, {s("t"), s("b")}}); }));
    e.Zeile({{s("ID"), s("6")}, {s("i"), QVariant()}, {s("t"), s("c")}});
    ASSERT_TRUE(t.Commit());
    EXPECT_EQ(db().SelectWert(s("select count(*) from e")).toInt(), 6);
    EXPECT_EQ(db().SelectWert(s("select i from e where ID = '2'")).toInt(), 20);
    EXPECT_TRUE(db().SelectWert(s("select i from e where ID = '9'")).isNull());
    EXPECT_TRUE(db().SelectWert(s("select i from e where ID = '6'")).isNull());
}

INSTANTIATE_BOTH_KINDS(EinfuegenTest);

namespace {

DatabaseRow zeile(int id)
{
    return {{s("ID"), QString::number(id)}, {s("i"), qint64(id)}, {s("t"), s("x")}};
}

// The mark of a refused row: the one the failure carries (rows sent later, in a batch), else
// the row whose call threw.
qint64 markeVon(const DBFehler &f, qint64 aufruf)
{
    const auto *z = dynamic_cast<const EinfuegeFehler *>(&f);
    return z ? z->marke() : aufruf;
}

} // namespace

// More rows than one statement takes: what the next statement reads includes every row given
// before it, and the commit keeps them all.
TEST_P(EinfuegenTest, ManyRowsAreSeenByTheNextStatementAndKept)
{
    Transaktion t(db());
    Einfuegen e(db(), s("e"));
    for (int i = 0; i < 2500; ++i) {
        e.Zeile(zeile(i), i);
        if (i == 9) {
            EXPECT_EQ(db().SelectWert(s("select count(*) from e")).toInt(), 10);
        }
    }
    e.Fertig();
    EXPECT_EQ(db().SelectWert(s("select sum(i) from e")).toLongLong(), 2499LL * 2500 / 2);
    for (int i = 2500; i < 2510; ++i)
        e.Zeile(zeile(i), i);
    ASSERT_TRUE(t.Commit()); // without Fertig: the commit sends them
    EXPECT_EQ(db().SelectWert(s("select count(*) from e")).toInt(), 2510);
    EXPECT_EQ(db().SelectWert(s("select t from e where ID = '2509'")).toString(), s("x"));
}

// A refused row, wherever it stands in a batch, is named by its mark and nothing is kept.
TEST_P(EinfuegenTest, RefusedRowIsNamedAndTheTransactionKeepsNothing)
{
    struct Fall
    {
        int zeilen;
        int doppelt; // this row repeats the ID of row 0
        bool langerText; // ... or carries a text too long for its column (refused on a server)
    };
    const bool server = db().IstPostgreSQL();
    for (const Fall f : {Fall {5, 1, false}, Fall {1200, 999, false}, Fall {1200, 1000, false},
                         Fall {2100, 2099, false}, Fall {1200, 700, true}}) {
        if (f.langerText && !server)
            continue; // a local file keeps texts of any length
        SCOPED_TRACE(testing::Message() << f.zeilen << " rows, refused " << f.doppelt);
        Einfuegen e(db(), s("e"));
        qint64 marke = -2;
        try {
            Transaktion t(db());
            qint64 aufruf = 0;
            try {
                for (; aufruf < f.zeilen; ++aufruf) {
                    DatabaseRow z = zeile(aufruf == f.doppelt && !f.langerText ? 0 : int(aufruf));
                    if (aufruf == f.doppelt && f.langerText)
                        z[2].second = QString(51, QLatin1Char('y'));
                    e.Zeile(z, aufruf);
                }
                e.Fertig();
            } catch (const DBFehler &fehler) {
                marke = markeVon(fehler, aufruf);
                throw;
            }
            ADD_FAILURE() << "no row was refused";
            t.Commit();
        } catch (const DBFehler &) {
        }
        EXPECT_EQ(marke, f.doppelt);
        if (e.Fehler()) {
            EXPECT_EQ(e.Fehler()->marke(), f.doppelt);
        }
        EXPECT_EQ(db().SelectWert(s("select count(*) from e")).toInt(), 0);
    }
}

// Rows still waiting when a refused one comes up at the commit: the commit fails, keeps
// nothing, and the connection goes on.
TEST_P(EinfuegenTest, CommitOfARefusedWaitingRowFails)
{
    {
        Einfuegen e(db(), s("e"));
        Transaktion t(db());
        bool geworfen = false;
        try {
            e.Zeile(zeile(1), 1);
            e.Zeile(zeile(1), 2);
        } catch (const DBFehler &) {
            geworfen = true; // a local file refuses at once
        }
        EXPECT_EQ(geworfen, !db().IstPostgreSQL());
        if (!geworfen) {
            EXPECT_FALSE(t.Commit());
            ASSERT_NE(e.Fehler(), nullptr);
            EXPECT_EQ(e.Fehler()->marke(), 2);
        }
    }
    EXPECT_EQ(db().SelectWert(s("select count(*) from e")).toInt(), 0);
    // A rollback drops what waits; the next transaction starts clean.
    Einfuegen e(db(), s("e"));
    {
        Transaktion t(db());
        e.Zeile(zeile(7), 7);
    }
    {
        Transaktion t(db());
        e.Zeile(zeile(8), 8);
        ASSERT_TRUE(t.Commit());
    }
    EXPECT_EQ(db().SelectWert(s("select ID from e")).toString(), s("8"));
}
