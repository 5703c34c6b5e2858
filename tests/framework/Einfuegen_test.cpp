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
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam() % Stapel);
        db().SQLExecute(s("CREATE TABLE e (ID VARCHAR(20) PRIMARY KEY, i INTEGER, t VARCHAR(50))"));
    }
    Datenbank &db() { return *fresh->db; }
    // A kind plus Stapel: a local file whose inserts gather their rows (StapelnLokal).
    static constexpr int Stapel = 100;
    void lokal(Einfuegen &e)
    {
        if (GetParam() >= Stapel)
            e.StapelnLokal();
    }
    // Whether rows wait inside a transaction until they are sent.
    bool sammelt() { return db().IstPostgreSQL() || GetParam() >= Stapel; }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(EinfuegenTest, RowsColumnsAndRefusals)
{
    Transaktion t(db());
    Einfuegen e(db(), s("e"));
    lokal(e);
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
INSTANTIATE_TEST_SUITE_P(Stapel, EinfuegenTest, ::testing::Values(3 + 100),
                         [](const auto &) { return std::string("SQLite"); });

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
    lokal(e);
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
        lokal(e);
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
        lokal(e);
        Transaktion t(db());
        bool geworfen = false;
        try {
            e.Zeile(zeile(1), 1);
            e.Zeile(zeile(1), 2);
        } catch (const DBFehler &) {
            geworfen = true; // a local file refuses at once
        }
        EXPECT_EQ(geworfen, !sammelt());
        if (!geworfen) {
            EXPECT_FALSE(t.Commit());
            ASSERT_NE(e.Fehler(), nullptr);
            EXPECT_EQ(e.Fehler()->marke(), 2);
        }
    }
    EXPECT_EQ(db().SelectWert(s("select count(*) from e")).toInt(), 0);
    // A rollback drops what waits; the next transaction starts clean.
    Einfuegen e(db(), s("e"));
    lokal(e);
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

// Each value lands as the single insert stores it, whatever the rows before it bound: texts of
// any length and script, empty and null texts, numbers and flags. A lone surrogate is stored
// as its UTF-8 form ("?") on a local file.
TEST_P(EinfuegenTest, ValuesLandAsTheSingleInsertStoresThem)
{
    db().SQLExecute(s("CREATE TABLE w (ID VARCHAR(20) PRIMARY KEY, t VARCHAR(4000), "
                      "u VARCHAR(4000), i BIGINT, b BOOLEAN, d DOUBLE PRECISION)"));
    const QString lang = QString(3000, QChar(0x00FC));
    const QString einsam = QString(QChar(0xD800)) + s("a");
    const QVector<QVariant> texte
        = {s("x"), QString(), s(""), lang, s("grün € 🚂"), s("Z\\t\t\n'\"")};
    struct Zahl
    {
        QVariant i, b, d;
    };
    const QVector<Zahl> zahlen = {{qint64(-5), true, 0.5},
                                  {int(7), false, -1e300},
                                  {QVariant(), QVariant(), QVariant()},
                                  {qint64(1) << 40, true, 12.25}};
    Transaktion t(db());
    Einfuegen e(db(), s("w"));
    lokal(e);
    int n = 0;
    // Enough rounds that a server's rows stream while more are made.
    for (int runde = 0; runde < 6; ++runde) {
        for (int a = 0; a < texte.size(); ++a) {
            for (int b = 0; b < texte.size(); ++b) {
                const Zahl &z = zahlen[(a + b) % zahlen.size()];
                const DatabaseRow zeile = {{s("ID"), QString::number(n)},
                                           {s("t"), texte[a]},
                                           {s("u"), texte[b]},
                                           {s("i"), z.i},
                                           {s("b"), z.b},
                                           {s("d"), z.d}};
                e.Zeile(zeile);
                DatabaseRow einzeln = zeile;
                einzeln[0].second = s("e") + QString::number(n);
                db().InsertRecord(s("w"), einzeln);
                ++n;
            }
        }
    }
    e.Fertig();
    ASSERT_TRUE(t.Commit());
    EXPECT_EQ(db().SelectWert(s("select count(*) from w")).toInt(), 2 * n);
    const QString spalten = s("t, u, i, b, d, t is null, u is null, i is null");
    const QString von = s(" from w where ID ");
    RowSet a = db().SQLSelect(s("select ") + spalten + von + s("not like 'e%' order by ID"));
    RowSet b = db().SQLSelect(s("select ") + spalten + von + s("like 'e%' order by ID"));
    int verglichen = 0;
    for (; !a.AfterLastRow() && !b.AfterLastRow(); a.MoveNext(), b.MoveNext()) {
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(a.Value(k), b.Value(k))
                << "row " << verglichen << " column " << k << ": "
                << a.Value(k).toString().toUtf8().toHex().left(40).constData() << " / "
                << b.Value(k).toString().toUtf8().toHex().left(40).constData();
        }
        ++verglichen;
    }
    EXPECT_EQ(verglichen, n);
    if (db().IstPostgreSQL())
        return; // the server refuses such a text
    {
        Transaktion t2(db());
        for (int i = 0; i < 300; ++i)
            e.Zeile({{s("ID"), s("s") + QString::number(i)},
                     {s("t"), einsam},
                     {s("u"), lang},
                     {s("i"), i},
                     {s("b"), true},
                     {s("d"), 1.0}});
        ASSERT_TRUE(t2.Commit());
    }
    EXPECT_EQ(db().SelectWert(s("select count(*) from w where t = ?"),
                              {QString::fromUtf8(einsam.toUtf8())})
                  .toInt(),
              300);
}

// Rows given inside a bracket that fails are undone with it, however many were on their way,
// and the transaction around it goes on and keeps what came after.
TEST_P(EinfuegenTest, RowsOfAFailedBracketAreUndoneAndTheTransactionGoesOn)
{
    Transaktion t(db());
    Einfuegen e(db(), s("e"));
    lokal(e);
    for (const int zeilen : {3, 300, 1500}) {
        SCOPED_TRACE(zeilen);
        EXPECT_FALSE(db().Tolerant([&] {
            for (int i = 0; i < zeilen; ++i)
                e.Zeile(zeile(100000 + i), i);
            throw DBFehler(1, s("given up"));
        }));
        EXPECT_EQ(db().SelectWert(s("select count(*) from e")).toInt(), 0);
    }
    for (int i = 0; i < 700; ++i)
        e.Zeile(zeile(i), i);
    ASSERT_TRUE(t.Commit());
    EXPECT_EQ(db().SelectWert(s("select count(*) from e")).toInt(), 700);
}

// A local file that fills up in the middle of a batch: whatever the library undoes with the
// failure, no row of the transaction is left, and none is written outside it.
class EinfuegenVoll : public EinfuegenTest
{
};

TEST_P(EinfuegenVoll, AFullFileKeepsNothingOfTheTransaction)
{
    const int seiten = db().SelectWert(s("pragma page_count")).toInt();
    // Room for 160 KB more, a fraction of the rows.
    const int frei = 160 * 1024 / db().SelectWert(s("pragma page_size")).toInt();
    db().SQLExecute(s("pragma max_page_count = %1").arg(seiten + frei));
    Einfuegen e(db(), s("e"));
    lokal(e);
    bool abgelehnt = false;
    try {
        Transaktion t(db());
        for (int i = 0; i < 5000; ++i)
            e.Zeile({{s("ID"), QString::number(i)},
                     {s("i"), qint64(i)},
                     {s("t"), QString(200, QLatin1Char('x'))}},
                    i);
        e.Fertig();
        abgelehnt = !t.Commit();
    } catch (const DBFehler &) {
        abgelehnt = true;
    }
    EXPECT_TRUE(abgelehnt);
    EXPECT_EQ(db().SelectWert(s("select count(*) from e")).toInt(), 0);
    // The file takes rows again once there is room.
    db().SQLExecute(s("pragma max_page_count = %1").arg(seiten + 4000));
    Transaktion t(db());
    for (int i = 0; i < 300; ++i)
        e.Zeile(zeile(i), i);
    ASSERT_TRUE(t.Commit());
    EXPECT_EQ(db().SelectWert(s("select count(*) from e")).toInt(), 300);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EinfuegenVoll, ::testing::Values(3, 3 + 100), [](const auto &info) {
    return std::string(info.param > 100 ? "SQLiteStapel" : "SQLite");
});
