#include "support/Speicher.h"
#include "support/TestUmgebung.h"

#include "framework/Werkstatt.h"

#include <QSqlQuery>
#include <QSet>
#include <QSqlRecord>
#include <QThread>

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

using namespace gb;

namespace {
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A table of n rows whose keys were written out of order, analysed on a server so that its
// statistics cut it into ranges.
void grosseTabelle(Datenbank &db, int n)
{
    const bool pg = db.IstPostgreSQL();
    db.SQLExecute(s("CREATE TABLE g (ID VARCHAR(20) PRIMARY KEY, Nr INTEGER, Wert VARCHAR(30))"));
    const QString zeilen = pg
        ? s("INSERT INTO g SELECT 'K' || lpad(((n * 7919) % %1)::text, 6, '0'), n % 100, "
            "'Wert ' || n FROM generate_series(1, %1) n")
        : s("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < %1) "
            "INSERT INTO g SELECT 'K' || substr('000000' || ((n * 7919) % %1), -6), "
            "n % 100, 'Wert ' || n FROM r");
    db.SQLExecute(zeilen.arg(n));
    db.SQLExecute(s("ANALYZE g"));
}

QStringList alleZeilen(RowSet &rs)
{
    QStringList out;
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out << rs.Text(s("ID")) + QLatin1Char('|') + rs.Text(s("Nr")) + QLatin1Char('|')
                + rs.Text(s("Wert"));
    return out;
}

// The rows that only one of two reads has, for a failure that can be read.
std::string unterschied(const QStringList &a, const QStringList &b)
{
    const QSet<QString> inA(a.begin(), a.end());
    const QSet<QString> inB(b.begin(), b.end());
    QStringList out;
    for (const QString &z : a) {
        if (!inB.contains(z))
            out << s("- ") + z;
    }
    for (const QString &z : b) {
        if (!inA.contains(z))
            out << s("+ ") + z;
    }
    return out.join(s("; ")).toStdString();
}

} // namespace

class RowSetTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        const bool pg = GetParam() == DBTyp::PostgreSQL;
        db().SQLExecute(
            s("CREATE TABLE v (ID VARCHAR(20), i INTEGER, r %1, t VARCHAR(50), "
              "b %2, n VARCHAR(10))")
                .arg(pg ? s("double precision") : s("DOUBLE"), pg ? s("bytea") : s("BLOB")));
        db().SQLExecute(s("INSERT INTO v VALUES (?, ?, ?, ?, ?, ?)"),
                        {s("1"), qint64(42), 2.5, s("Grüße 'x'"), QByteArray("\x00\xff", 2),
                         QVariant(QMetaType(QMetaType::QString))});
        db().SQLExecute(s("INSERT INTO v VALUES (?, ?, ?, ?, ?, ?)"),
                        {s("2"), qint64(-7), 3.0, s(""), QByteArray("b"), s("n")});
    }
    Datenbank &db() { return *fresh->db; }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(RowSetTest, ReadsEveryKindOfValue)
{
    RowSet rs = db().SQLSelect(s("SELECT * FROM v ORDER BY ID"));
    ASSERT_FALSE(rs.AfterLastRow());
    EXPECT_EQ(rs.Integer(s("i")), 42);
    EXPECT_EQ(rs.Text(s("I")), s("42"));
    EXPECT_DOUBLE_EQ(rs.Double(s("r")), 2.5);
    EXPECT_EQ(rs.Text(s("r")), s("2.5"));
    EXPECT_EQ(rs.Text(s("t")), s("Grüße 'x'"));
    EXPECT_EQ(rs.Blob(s("b")), QByteArray("\x00\xff", 2));
    EXPECT_TRUE(rs.IsNull(s("n")));
    EXPECT_TRUE(rs.Text(s("n")).isNull());
    EXPECT_TRUE(rs.Value(s("n")).isNull());
    rs.MoveNext();
    ASSERT_FALSE(rs.AfterLastRow());
    EXPECT_EQ(rs.Integer(s("i")), -7);
    EXPECT_EQ(rs.Text(s("r")), s("3")); // integral doubles read without a fraction
    EXPECT_EQ(rs.Text(s("t")), s(""));
    EXPECT_FALSE(rs.IsNull(s("t")));
    EXPECT_EQ(rs.Text(s("n")), s("n"));
    rs.MoveNext();
    EXPECT_TRUE(rs.AfterLastRow());
    EXPECT_THROW(rs.Text(s("t")), DBFehler);
    EXPECT_THROW(RowSet(db().SQLSelect(s("SELECT ID FROM v"))).Text(s("gibtsnicht")), DBFehler);
}

TEST_P(RowSetTest, RawValuesMatchTheVariantsOrLeaveThemToValue)
{
    RowSet rs = db().SQLSelect(s("SELECT i, r, t, b, n, ID FROM v ORDER BY ID"));
    ASSERT_FALSE(rs.AfterLastRow());
    const bool server = GetParam() == DBTyp::PostgreSQL;
    EXPECT_EQ(rs.Roh(0).typ, RohWert::Typ::Ganzzahl);
    EXPECT_EQ(rs.Roh(0).ganz, 42);
    EXPECT_EQ(rs.Roh(1).typ, RohWert::Typ::Gleitkomma);
    EXPECT_DOUBLE_EQ(rs.Roh(1).gleit, 2.5);
    EXPECT_EQ(rs.Roh(2).typ, RohWert::Typ::Text);
    EXPECT_EQ(QString::fromUtf8(rs.Roh(2).bytes), rs.Value(2).toString());
    // A server's bytes come escaped as text: they are left to Value.
    if (server) {
        EXPECT_EQ(rs.Roh(3).typ, RohWert::Typ::Anders);
    } else {
        EXPECT_EQ(rs.Roh(3).typ, RohWert::Typ::Blob);
        EXPECT_EQ(rs.Roh(3).bytes.toByteArray(), QByteArray("\x00\xff", 2));
    }
    EXPECT_EQ(rs.Roh(4).typ, RohWert::Typ::Null);
    EXPECT_EQ(rs.Roh(6).typ, RohWert::Typ::Anders); // no such column
    EXPECT_EQ(rs.Roh(-1).typ, RohWert::Typ::Anders);
    rs.MoveNext();
    EXPECT_EQ(rs.Roh(2).typ, RohWert::Typ::Text);
    EXPECT_TRUE(rs.Roh(2).bytes.isEmpty());
    EXPECT_EQ(rs.Roh(4).bytes, QByteArrayView("n"));
    rs.MoveNext();
    EXPECT_EQ(rs.Roh(0).typ, RohWert::Typ::Anders); // after the last row
}

TEST_P(RowSetTest, BoundValuesSelectAlikeOnBothPaths)
{
    EXPECT_EQ(db().SelectWert(s("SELECT COUNT(*) FROM v WHERE i = ? AND r = ? AND t = ? AND b = ?"),
                              {qint64(42), 2.5, s("Grüße 'x'"), QByteArray("\x00\xff", 2)})
                  .toInt(),
              1);
    EXPECT_EQ(db().SelectWert(s("SELECT COUNT(*) FROM v WHERE i > ?"), {-10}).toInt(), 2);
    // A null text binds as NULL and matches nothing; the empty text matches the empty text.
    EXPECT_EQ(db().SelectWert(s("SELECT COUNT(*) FROM v WHERE t = ?"), {QString()}).toInt(), 0);
    EXPECT_EQ(db().SelectWert(s("SELECT COUNT(*) FROM v WHERE t = ?"), {s("")}).toInt(), 1);
    EXPECT_THROW(db().SQLSelect(s("SELECT * FROM v WHERE i = ?"), {}), DBFehler);
}

TEST_P(RowSetTest, NamesAreFoundWhateverObjectOrCaseTheyComeIn)
{
    RowSet rs = db().SQLSelect(s("SELECT t AS ab, ID AS cb, i AS ab FROM v ORDER BY ID"));
    QString name = QString::fromLatin1("ab");
    EXPECT_EQ(rs.Text(name), s("Grüße 'x'")); // the first of equal names
    name[0] = QLatin1Char('c'); // the same object now names another column
    EXPECT_EQ(rs.Text(name), s("1"));
    EXPECT_EQ(rs.Text(QString::fromLatin1("AB")), s("Grüße 'x'"));
    for (int i = 0; i < 500; ++i) { // many name objects do not push each other out wrongly
        const QString n = i % 2 ? s("CB") : s("aB");
        EXPECT_EQ(rs.Text(n), i % 2 ? s("1") : s("Grüße 'x'"));
    }
    EXPECT_EQ(rs.ColumnCount(), 3);
    EXPECT_EQ(rs.ColumnName(1).toLower(), s("cb"));
}

TEST_P(RowSetTest, RowsSurviveOtherStatementsAndACommitWhileReading)
{
    ASSERT_TRUE(db().Begin());
    db().SQLExecute(s("INSERT INTO v (ID) VALUES ('3')"));
    RowSet rs = db().SQLSelect(s("SELECT ID FROM v ORDER BY ID"));
    QStringList ids;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        ids << rs.Text(s("ID"));
        db().SQLExecute(s("UPDATE v SET n = ? WHERE ID = ?"), {s("gelesen"), ids.last()});
        if (ids.size() == 1) {
            EXPECT_TRUE(db().Commit());
        }
    }
    EXPECT_EQ(ids, (QStringList {s("1"), s("2"), s("3")}));
    EXPECT_EQ(db().SelectWert(s("SELECT COUNT(*) FROM v WHERE n = ?"), {s("gelesen")}).toInt(), 3);
}

TEST_P(RowSetTest, ClosingTheConnectionEndsItsRowSets)
{
    RowSet rs = db().SQLSelect(s("SELECT ID FROM v"));
    ASSERT_FALSE(rs.AfterLastRow());
    db().Close();
    EXPECT_FALSE(db().IsOpen());
    EXPECT_TRUE(rs.AfterLastRow());
    EXPECT_THROW(rs.Text(s("ID")), DBFehler);
    rs.MoveNext();
    EXPECT_EQ(rs.RowCount(), 0);
    rs.Close();
}

// Every cell of a row set as the Qt driver reads it from the same table: the row set's own
// reading must give the same values, of the same types.
TEST_P(RowSetTest, CellsAreTheOnesTheQtDriverReads)
{
    const bool pg = GetParam() == DBTyp::PostgreSQL;
    db().SQLExecute(s("CREATE TABLE w (ID VARCHAR(5), g BIGINT, k SMALLINT, r %1, t TEXT, "
                      "c CHAR(3), d %2, z %3, b %4, f %5, l %6)")
                        .arg(pg ? s("double precision") : s("DOUBLE"), pg ? s("date") : s("Date"),
                             pg ? s("timestamp") : s("Date"), pg ? s("bytea") : s("BLOB"),
                             pg ? s("boolean") : s("INTEGER"), pg ? s("oid") : s("INTEGER")));
    // NUL, bytes above 127, quotes and what looks like an escape.
    const QByteArray bild = QByteArray::fromHex("00ff7f27225c5c783431");
    const QVariant lo
        = pg ? db().SelectWert(s("SELECT lo_from_bytea(0, ?)"), {bild}) : QVariant(qint64(77));
    const QVariant keinText(QMetaType(QMetaType::QString));
    const QVariantList zeilen[] = {
        {s("1"), qint64(9'007'199'254'740'993), 7, -2.25, s("Grüße, Œuvre, 日本 'x' \"y\" ?"),
         s("ab"), s("2021-02-03"), s("2020-05-01 14:30:05"), bild, true, lo},
        {s("2"), qint64(-5), -3, 1e300, s(""), s("€"), s("1715-01-01"), s("1715-01-01 00:00:00"),
         QByteArray(""), false, qint64(0)},
        {s("3"), keinText, keinText, keinText, keinText, keinText, keinText, keinText,
         QVariant(QMetaType(QMetaType::QByteArray)), keinText, keinText},
    };
    for (const QVariantList &z : zeilen)
        db().SQLExecute(s("INSERT INTO w VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"), z);

    const QString sql = s("SELECT * FROM w ORDER BY ID");
    QVector<QVariantList> erwartet;
    {
        QSqlQuery q(db().Qt());
        ASSERT_TRUE(q.exec(sql));
        while (q.next()) {
            QVariantList zeile;
            for (int i = 0; i < q.record().count(); ++i)
                zeile << q.value(i);
            erwartet << zeile;
        }
    }
    ASSERT_EQ(erwartet.size(), 3);
    RowSet rs = db().SQLSelect(sql);
    EXPECT_EQ(rs.ColumnCount(), 11);
    for (const QVariantList &zeile : erwartet) {
        ASSERT_FALSE(rs.AfterLastRow());
        for (int i = 0; i < zeile.size(); ++i) {
            const QVariant v = rs.Value(i);
            SCOPED_TRACE(rs.Value(0).toString().toStdString() + " "
                         + rs.ColumnName(i).toStdString());
            EXPECT_EQ(v.typeId(), zeile[i].typeId());
            EXPECT_EQ(v.isNull(), zeile[i].isNull());
            EXPECT_EQ(v, zeile[i]);
            EXPECT_EQ(rs.IsNull(rs.ColumnName(i)), zeile[i].isNull());
        }
        rs.MoveNext();
    }
    EXPECT_TRUE(rs.AfterLastRow());

    // The stored texts and bytes came back unchanged, and the large object is untouched.
    rs = db().SQLSelect(sql);
    EXPECT_EQ(rs.Text(s("t")), s("Grüße, Œuvre, 日本 'x' \"y\" ?"));
    EXPECT_EQ(rs.Text(s("z")), s("2020-05-01 14:30:05"));
    EXPECT_EQ(rs.Blob(s("b")), bild);
    EXPECT_EQ(rs.Integer(s("g")), 9'007'199'254'740'993);
    if (pg) {
        EXPECT_EQ(db().SelectWert(s("SELECT lo_get(?)"), {rs.Integer(s("l"))}).toByteArray(), bild);
    }
    rs.MoveNext();
    EXPECT_EQ(rs.Text(s("c")).trimmed(), s("€"));
    EXPECT_TRUE(rs.Blob(s("b")).isEmpty());
    rs.MoveNext();
    EXPECT_TRUE(rs.Text(s("t")).isNull());
    EXPECT_EQ(rs.Roh(1).typ, RohWert::Typ::Null);
}

// The raw cells of rows read ahead for another statement are those of rows read as they come:
// NULL, texts beyond ASCII, the empty text, numbers.
TEST_P(RowSetTest, RawValuesAreAlikeOnRowsReadAhead)
{
    using Zelle = std::tuple<RohWert::Typ, qint64, double, QByteArray>;
    const auto zeilen = [](RowSet &rs, bool zwischendurch, Datenbank &db) {
        std::vector<std::vector<Zelle>> out;
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            if (zwischendurch) {
                EXPECT_EQ(db.SelectWert(s("SELECT COUNT(*) FROM v")).toInt(), 2);
            }
            std::vector<Zelle> z;
            for (int i = 0; i < rs.ColumnCount(); ++i) {
                const RohWert w = rs.Roh(i);
                z.emplace_back(w.typ, w.ganz, w.gleit, w.bytes.toByteArray());
            }
            out.push_back(std::move(z));
        }
        return out;
    };
    const QString sql = s("SELECT ID, i, r, t, n FROM v ORDER BY ID DESC");
    RowSet gestroemt = db().SQLSelect(sql);
    const auto erwartet = zeilen(gestroemt, false, db());
    RowSet vorgelesen = db().SQLSelect(sql);
    EXPECT_EQ(zeilen(vorgelesen, true, db()), erwartet);
    ASSERT_EQ(erwartet.size(), 2u);
    EXPECT_EQ(std::get<0>(erwartet[1][4]), RohWert::Typ::Null);
    EXPECT_EQ(std::get<3>(erwartet[1][3]), QByteArray("Grüße 'x'"));
    EXPECT_EQ(std::get<0>(erwartet[0][3]), RohWert::Typ::Text);
    EXPECT_TRUE(std::get<3>(erwartet[0][3]).isEmpty());
    EXPECT_EQ(std::get<1>(erwartet[0][1]), -7);
}

// Many rows, and other statements on the same connection while they are read: nothing is
// lost, nothing comes twice, and the count and a new start see the whole result.
TEST_P(RowSetTest, ALargeResultSurvivesStatementsBetweenItsRows)
{
    const int n = 5000;
    const QString reihe = GetParam() == DBTyp::PostgreSQL
        ? s("SELECT n, 'Zeile ' || n AS t FROM generate_series(1, %1) n")
        : s("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r "
            "WHERE n < %1) SELECT n, 'Zeile ' || n AS t FROM r");
    RowSet rs = db().SQLSelect(reihe.arg(n) + s(" ORDER BY n"));
    int erwartet = 1;
    for (; !rs.AfterLastRow(); rs.MoveNext(), ++erwartet) {
        ASSERT_EQ(rs.Integer(s("n")), erwartet);
        ASSERT_EQ(rs.Text(s("t")), s("Zeile %1").arg(erwartet));
        if (erwartet == 10) {
            // Another select, a write and a nested row set in the middle of the result.
            EXPECT_EQ(db().SelectWert(s("SELECT COUNT(*) FROM v")).toInt(), 2);
            db().SQLExecute(s("UPDATE v SET n = ? WHERE ID = ?"), {s("x"), s("2")});
            RowSet innen = db().SQLSelect(s("SELECT ID FROM v ORDER BY ID"));
            EXPECT_EQ(innen.Text(s("ID")), s("1"));
        }
        if (erwartet == 20) {
            EXPECT_EQ(rs.RowCount(), n);
        }
    }
    EXPECT_EQ(erwartet, n + 1);
    EXPECT_EQ(rs.RowCount(), n);
    EXPECT_EQ(db().SelectWert(s("SELECT n FROM v WHERE ID = ?"), {s("2")}).toString(), s("x"));
}

TEST_P(RowSetTest, QuestionMarksInQuotesAreNoParameters)
{
    RowSet rs = db().SQLSelect(s("SELECT '?' AS a, ? AS b, t AS \"c?\" FROM v WHERE ID = ?"),
                               {s("wert"), s("1")});
    EXPECT_EQ(rs.Text(s("a")), s("?"));
    EXPECT_EQ(rs.Text(s("b")), s("wert"));
    EXPECT_EQ(rs.Text(s("c?")), s("Grüße 'x'"));
}

TEST_P(RowSetTest, DatesReadAsTheStoredTextOnBothKinds)
{
    // The program's date columns: "Date" on SQLite, a timestamp on PostgreSQL.
    const bool pg = GetParam() == DBTyp::PostgreSQL;
    db().SQLExecute(s("CREATE TABLE d (ID VARCHAR(5), wann %1, tag %2)")
                        .arg(pg ? s("timestamp") : s("Date"), pg ? s("date") : s("Date")));
    const QDateTime wann(QDate(2020, 5, 1), QTime(14, 30, 5));
    db().SQLExecute(s("INSERT INTO d VALUES (?, ?, ?)"),
                    {s("1"), DatumText(wann), s("2021-02-03")});
    db().SQLExecute(s("INSERT INTO d (ID) VALUES (?)"), {s("2")});
    RowSet rs = db().SQLSelect(s("SELECT * FROM d ORDER BY ID"));
    EXPECT_EQ(rs.Text(s("wann")), s("2020-05-01 14:30:05"));
    EXPECT_EQ(rs.Date(s("wann")), wann);
    EXPECT_EQ(rs.Text(s("tag")), s("2021-02-03"));
    EXPECT_EQ(rs.Date(s("tag")), QDateTime(QDate(2021, 2, 3), QTime(0, 0)));
    rs.MoveNext();
    EXPECT_TRUE(rs.Text(s("wann")).isNull());
    EXPECT_FALSE(rs.Date(s("wann")).isValid());
}

// A large table read by its key gives the one select's rows in its order, with a filter too,
// and counted ahead; on a server its later ranges came from connections of their own.
TEST_P(RowSetTest, ALargeTableReadByItsKeyGivesTheOneSelectsRows)
{
    const int n = 80000;
    grosseTabelle(db(), n);
    const bool pg = GetParam() == DBTyp::PostgreSQL;
    const QString spalten = s("ID, Nr, Wert");
    struct Fall
    {
        QString bedingung;
        QVariantList params;
        int zeilen;
    };
    for (const Fall &f : {Fall {QString(), {}, n},
                          Fall {s("Nr < ? and Wert <> '?'"), {qint64(30)}, n * 30 / 100}}) {
        SCOPED_TRACE(f.bedingung.toStdString());
        RowSet eins = db().SQLSelect(
            Datenbank::NachSchluesselSQL(spalten, s("g"), f.bedingung, s("ID")), f.params);
        const QStringList erwartet = alleZeilen(eins);
        ASSERT_EQ(erwartet.size(), f.zeilen);

        const quint64 vorher = Datenbank::InTeilenGelesen();
        RowSet rs = db().SQLSelectNachSchluessel(spalten, s("g"), f.bedingung, f.params, s("ID"));
        EXPECT_EQ(alleZeilen(rs), erwartet);
        EXPECT_EQ(Datenbank::InTeilenGelesen() - vorher, pg ? 2u : 0u);
        EXPECT_EQ(rs.RowCount(), f.zeilen);

        // Counted in the middle of a later range.
        RowSet zweite
            = db().SQLSelectNachSchluessel(spalten, s("g"), f.bedingung, f.params, s("ID"));
        for (int i = 0; i < f.zeilen * 3 / 4; ++i)
            zweite.MoveNext();
        EXPECT_EQ(zweite.RowCount(), f.zeilen);
        EXPECT_EQ(zweite.Text(s("ID")) + QLatin1Char('|') + zweite.Text(s("Nr")) + QLatin1Char('|')
                      + zweite.Text(s("Wert")),
                  erwartet.at(f.zeilen * 3 / 4));
    }
    EXPECT_THROW(db().SQLSelectNachSchluessel(spalten, s("g"), s("gibtsnicht = 1"), {}, s("ID")),
                 DBFehler);
}

INSTANTIATE_BOTH_KINDS(RowSetTest);

TEST(RowSetSQLite, AnErrorOnALaterRowRaisesInsteadOfEndingTheResult)
{
    TestUmgebung::FrischeDatenbank fresh(DBTyp::SQLite);
    fresh.db->SQLExecute(s("CREATE TABLE z (n INTEGER)"));
    for (qint64 n : {qint64(1), qint64(2), std::numeric_limits<qint64>::min()})
        fresh.db->SQLExecute(s("INSERT INTO z VALUES (?)"), {n});
    RowSet rs = fresh.db->SQLSelect(s("SELECT abs(n) AS a FROM z ORDER BY rowid"));
    EXPECT_EQ(rs.Integer(s("a")), 1);
    rs.MoveNext();
    EXPECT_EQ(rs.Integer(s("a")), 2);
    EXPECT_THROW(rs.MoveNext(), DBFehler);
    EXPECT_TRUE(rs.AfterLastRow());
    EXPECT_TRUE(fresh.db->Error());
}

// A server's failure on a later row raises when the reader gets there, also when the rows were
// read ahead for another statement; the connection goes on working.
class RowSetServer : public ::testing::TestWithParam<int>
{
};

TEST_P(RowSetServer, AFailureOnALaterRowRaisesWhereItIsReached)
{
    SKIP_WITHOUT_SERVER(GetParam());
    TestUmgebung::FrischeDatenbank fresh(GetParam());
    Datenbank &db = *fresh.db;
    const QString sql = s("SELECT 10 / (3 - n) AS q FROM generate_series(1, 5) n");
    for (const bool vorausGelesen : {false, true}) {
        RowSet rs = db.SQLSelect(sql);
        EXPECT_EQ(rs.Integer(s("q")), 5);
        if (vorausGelesen) {
            EXPECT_EQ(db.SelectWert(s("SELECT 1")).toInt(), 1);
        }
        rs.MoveNext();
        EXPECT_EQ(rs.Integer(s("q")), 10);
        EXPECT_THROW(rs.MoveNext(), DBFehler);
        EXPECT_TRUE(rs.AfterLastRow());
        EXPECT_TRUE(db.Error());
        EXPECT_EQ(db.SelectWert(s("SELECT 2")).toInt(), 2);
    }
    EXPECT_THROW(db.SQLSelect(s("SELECT * FROM gibtsnicht")), DBFehler);
    EXPECT_EQ(db.SelectWert(s("SELECT 3")).toInt(), 3);
    // A statement without rows, sent as a select, is an empty result as before.
    RowSet leer = db.SQLSelect(s("SET client_min_messages TO WARNING"));
    EXPECT_TRUE(leer.AfterLastRow());
    EXPECT_EQ(leer.ColumnCount(), 0);
    EXPECT_FALSE(db.Error());
}

INSTANTIATE_KIND(RowSetServer, DBTyp::PostgreSQL);

// A server's database with a table large enough to be read in ranges.
class RowSetTeile : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        grosseTabelle(*fresh->db, 80000);
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

// A range that its own connection cannot read (a temporary table only this session sees) is
// read on this one; inside a transaction nothing goes elsewhere, so that its changes are seen.
TEST_P(RowSetTeile, WhatOnlyThisSessionSeesIsReadByItsKeyHere)
{
    Datenbank &db = *fresh->db;
    db.SQLExecute(s("CREATE TEMPORARY TABLE auswahl AS SELECT ID FROM g WHERE Nr = 7"));
    const QString spalten = s("ID, Nr, Wert");
    const QString bedingung = s("ID IN (SELECT ID FROM auswahl)");
    const auto nurSieben = [&](RowSet rs, int zeilen, const QString &letzte) {
        const quint64 vorher = Datenbank::InTeilenGelesen();
        const QStringList alle = alleZeilen(rs);
        EXPECT_EQ(Datenbank::InTeilenGelesen(), vorher);
        ASSERT_EQ(alle.size(), zeilen);
        QStringList sortiert = alle;
        std::sort(sortiert.begin(), sortiert.end());
        EXPECT_EQ(alle, sortiert);
        for (const QString &z : alle)
            EXPECT_TRUE(z.contains(s("|7|"))) << z.toStdString();
        EXPECT_TRUE(alle.last().startsWith(letzte)) << alle.last().toStdString();
    };
    nurSieben(db.SQLSelectNachSchluessel(spalten, s("g"), bedingung, {}, s("ID")), 800, s("K"));
    {
        Transaktion tx(db);
        db.SQLExecute(s("INSERT INTO g VALUES ('Z1', 7, 'neu')"));
        db.SQLExecute(s("INSERT INTO auswahl VALUES ('Z1')"));
        nurSieben(db.SQLSelectNachSchluessel(spalten, s("g"), bedingung, {}, s("ID")), 801,
                  s("Z1|"));
        const quint64 vorher = Datenbank::InTeilenGelesen();
        RowSet alle = db.SQLSelectNachSchluessel(spalten, s("g"), QString(), {}, s("ID"));
        EXPECT_EQ(alleZeilen(alle).last(), s("Z1|7|neu"));
        EXPECT_EQ(Datenbank::InTeilenGelesen(), vorher);
    }
}

// A table read in ranges shows the table as of the read's start, also in the ranges read on
// this connection because their own could not (a temporary table only this session sees): a
// transaction that changes a row of the first range and one of the last, committed while the
// first range is read, by another client or by this connection itself, shows in none of them,
// and what this connection wrote is kept.
TEST_P(RowSetTeile, RangesReadHereShowTheTableAsOfTheReadsStart)
{
    Datenbank &db = *fresh->db;
    db.SQLExecute(s("CREATE TEMPORARY TABLE auswahl AS SELECT ID FROM g WHERE Nr = 7"));
    const QString erste = db.SelectWert(s("SELECT min(ID) FROM auswahl")).toString();
    const QString letzte = db.SelectWert(s("SELECT max(ID) FROM auswahl")).toString();
    const DatenbankPtr andere = fresh->ZweiteVerbindung();
    struct Fall
    {
        const char *wer;
        Datenbank &schreiber;
    };
    int lauf = 0;
    for (const Fall &f : {Fall {"another client", *andere}, Fall {"this connection", db}}) {
        SCOPED_TRACE(f.wer);
        const QString vorher = s("Lauf %1").arg(lauf);
        const QString nachher = s("Lauf %1").arg(++lauf);
        db.SQLExecute(s("UPDATE g SET Wert = ? WHERE ID IN (?, ?)"), {vorher, erste, letzte});
        RowSet rs = db.SQLSelectNachSchluessel(s("ID, Nr, Wert"), s("g"),
                                               s("ID IN (SELECT ID FROM auswahl)"), {}, s("ID"));
        ASSERT_EQ(rs.Text(s("ID")), erste);
        {
            Transaktion tx(f.schreiber);
            f.schreiber.SQLExecute(s("UPDATE g SET Wert = ? WHERE ID = ?"), {nachher, erste});
            f.schreiber.SQLExecute(s("UPDATE g SET Wert = ? WHERE ID = ?"), {nachher, letzte});
            ASSERT_TRUE(tx.Commit());
        }
        const QStringList alle = alleZeilen(rs);
        ASSERT_EQ(alle.size(), 800);
        EXPECT_EQ(alle.first().toStdString(), (erste + s("|7|") + vorher).toStdString());
        EXPECT_EQ(alle.last().toStdString(), (letzte + s("|7|") + vorher).toStdString());
        EXPECT_EQ(andere->SelectWert(s("SELECT count(*) FROM g WHERE Wert = ?"), {nachher})
                      .toInt(),
                  2);
    }
}

// Another client's transaction, committed after the first range was begun and before the later
// ranges' own connections begin theirs, shows in none of the ranges: a row of the first range
// and one of the last changed, one of the middle gone and one added at the end. The next read
// shows all of it.
TEST_P(RowSetTeile, RangesOnTheirOwnConnectionsShowTheTableAsOfTheReadsStart)
{
    Datenbank &db = *fresh->db;
    const QString spalten = s("ID, Nr, Wert");
    const QString einSelect = Datenbank::NachSchluesselSQL(spalten, s("g"), QString(), s("ID"));
    RowSet eins = db.SQLSelect(einSelect);
    const QStringList vorher = alleZeilen(eins);
    const DatenbankPtr andere = fresh->ZweiteVerbindung();
    const quint64 teile = Datenbank::InTeilenGelesen();
    {
        TestUmgebung::HalteWerkstatt halte(s("ranges"));
        RowSet rs = db.SQLSelectNachSchluessel(spalten, s("g"), QString(), {}, s("ID"));
        ASSERT_EQ(rs.Text(s("ID")), s("K000000"));
        {
            Transaktion tx(*andere);
            andere->SQLExecute(s("UPDATE g SET Wert = 'neu' WHERE ID IN ('K000001', 'K079999')"));
            andere->SQLExecute(s("DELETE FROM g WHERE ID = 'K040000'"));
            andere->SQLExecute(s("INSERT INTO g VALUES ('K080000', 1, 'neu')"));
            ASSERT_TRUE(tx.Commit());
        }
        halte.Oeffne();
        const QStringList gelesen = alleZeilen(rs);
        EXPECT_TRUE(gelesen == vorher) << unterschied(vorher, gelesen);
    }
    EXPECT_EQ(Datenbank::InTeilenGelesen() - teile, 2u);
    RowSet nochmal = db.SQLSelect(einSelect);
    const QStringList nachher = alleZeilen(nochmal);
    ASSERT_EQ(nachher.size(), vorher.size());
    EXPECT_EQ(nachher.count(s("K080000|1|neu")), 1);
    RowSet danach = db.SQLSelectNachSchluessel(spalten, s("g"), QString(), {}, s("ID"));
    const QStringList zweiter = alleZeilen(danach);
    EXPECT_TRUE(zweiter == nachher) << unterschied(nachher, zweiter);
}

// A later range still being read holds up only the reader that gets to it: once every range
// has begun on its own connection, the read's transaction ends, and a statement between the
// rows runs while the last range waits on the server (at one row, for another client). The
// list is whole all the same.
TEST_P(RowSetTeile, AStatementDuringTheReadDoesNotWaitForARangeStillBeingRead)
{
    Datenbank &db = *fresh->db;
    const QString spalten = s("ID, Nr, Wert");
    RowSet eins = db.SQLSelect(Datenbank::NachSchluesselSQL(spalten, s("g"), QString(), s("ID")));
    const QStringList erwartet = alleZeilen(eins);
    // A sequence is seen as it is now, in any snapshot; the wait ends by itself after 20 s.
    db.SQLExecute(s("CREATE SEQUENCE tor"));
    db.SQLExecute(s("CREATE FUNCTION warte() RETURNS boolean LANGUAGE plpgsql AS $$ BEGIN"
                    " FOR i IN 1..2000 LOOP EXIT WHEN (SELECT last_value FROM tor) > 1;"
                    " PERFORM pg_sleep(0.01); END LOOP; RETURN true; END $$"));
    const DatenbankPtr andere = fresh->ZweiteVerbindung();
    const quint64 teile = Datenbank::InTeilenGelesen();
    RowSet rs = db.SQLSelectNachSchluessel(
        spalten, s("g"), s("CASE WHEN ID = 'K070000' THEN warte() ELSE true END"), {}, s("ID"));
    ASSERT_EQ(rs.Text(s("ID")), s("K000000"));
    EXPECT_EQ(db.SelectWert(s("SELECT 1")).toInt(), 1);
    EXPECT_TRUE(fresh->SendetNoch(s("g")));
    // The read's own transaction is over; a range's connection may still hold one of its own.
    const QVariant pid = db.SelectWert(s("SELECT pg_backend_pid()"));
    EXPECT_EQ(andere->SelectWert(s("SELECT state FROM pg_stat_activity WHERE pid = ?"), {pid})
                  .toString()
                  .toStdString(),
              "idle");
    andere->SelectWert(s("SELECT setval('tor', 2)"));
    const QStringList gelesen = alleZeilen(rs);
    EXPECT_TRUE(gelesen == erwartet) << unterschied(erwartet, gelesen);
    EXPECT_EQ(Datenbank::InTeilenGelesen() - teile, 2u);
}

// The ranges' own connections read only: a select whose condition writes in the later ranges
// is refused there, and again on this connection, which reads them in the same read-only
// transaction; nothing is written.
TEST_P(RowSetTeile, AWriteThroughTheRangesConnectionsIsRefused)
{
    Datenbank &db = *fresh->db;
    db.SQLExecute(s("CREATE TABLE spur (ID VARCHAR(20))"));
    db.SQLExecute(s("CREATE FUNCTION schreibt(k varchar) RETURNS boolean LANGUAGE sql AS "
                    "'INSERT INTO spur VALUES (k) RETURNING true'"));
    RowSet rs = db.SQLSelectNachSchluessel(
        s("ID, Nr, Wert"), s("g"), s("CASE WHEN ID < 'K040000' THEN true ELSE schreibt(ID) END"),
        {}, s("ID"));
    try {
        alleZeilen(rs);
        ADD_FAILURE() << "the later ranges were read";
    } catch (const DBFehler &e) {
        EXPECT_EQ(e.code(), DBFehlerNurLesen) << e.message().toStdString();
    }
    EXPECT_EQ(db.SelectWert(s("SELECT count(*) FROM spur")).toInt(), 0);
}

// A change of the table's columns that another client asks for while the first range is read
// waits for the read, and the later ranges, queued behind it on their own connections, wait
// only briefly: they are read on this connection, which holds the table. The change follows
// once the read is done.
TEST_P(RowSetTeile, AChangeOfTheTableAskedForDuringTheReadWaitsForIt)
{
    Datenbank &db = *fresh->db;
    const QString spalten = s("ID, Nr, Wert");
    RowSet eins = db.SQLSelect(Datenbank::NachSchluesselSQL(spalten, s("g"), QString(), s("ID")));
    const QStringList erwartet = alleZeilen(eins);
    const DatenbankPtr andere = fresh->ZweiteVerbindung();

    const quint64 vorher = Datenbank::InTeilenGelesen();
    TestUmgebung::HalteWerkstatt halte(s("ranges"));
    RowSet rs = db.SQLSelectNachSchluessel(spalten, s("g"), QString(), {}, s("ID"));
    Werkstatt aendern(Werkstatt::Art {s("change"), 1, 0, QString()});
    Zusage<Erledigt> geaendert = aendern.Stelle([this] {
        const DatenbankPtr dritte = fresh->ZweiteVerbindung();
        // Should the read never end, the change gives up, and the test fails.
        dritte->SQLExecute(s("SET lock_timeout = '60s'"));
        dritte->SQLExecute(s("ALTER TABLE g ADD COLUMN x INTEGER"));
    });
    while (andere
               ->SelectWert(s("SELECT count(*) FROM pg_locks WHERE NOT granted"
                              " AND relation = 'g'::regclass"))
               .toInt()
           == 0)
        QThread::msleep(10);
    halte.Oeffne();
    EXPECT_EQ(alleZeilen(rs), erwartet);
    EXPECT_EQ(Datenbank::InTeilenGelesen(), vorher);
    EXPECT_TRUE(geaendert.Hole()) << geaendert.Fehler().toStdString();
    EXPECT_EQ(db.Spalten(s("g")).size(), 4);
}

// The program's end ends the ranges' workshop: a list read afterwards is whole, reads every range
// on this connection and opens no other, as before the first range. In a process of its own,
// since the end is for good.
TEST_P(RowSetTeile, AfterTheProgramsEndTheRangesAreReadOnThisConnection)
{
    if (Speicher::Rolle().isEmpty()) {
        const Speicher::Kind kind = Speicher::ImKind(s("schluss"));
        EXPECT_EQ(kind.rc, 0) << kind.ausgabe.toStdString();
        return;
    }
    Datenbank &db = *fresh->db;
    const QString spalten = s("ID, Nr, Wert");
    const DatenbankPtr andere = fresh->ZweiteVerbindung();
    const auto verbindungen = [&] {
        return andere
            ->SelectWert(s("SELECT count(*) FROM pg_stat_activity WHERE datname = "
                           "current_database() AND pid <> pg_backend_pid()"))
            .toInt();
    };
    quint64 vorher = Datenbank::InTeilenGelesen();
    RowSet davor = db.SQLSelectNachSchluessel(spalten, s("g"), QString(), {}, s("ID"));
    const QStringList erwartet = alleZeilen(davor);
    ASSERT_EQ(erwartet.size(), 80000);
    EXPECT_EQ(Datenbank::InTeilenGelesen() - vorher, 2u);

    Werkstatt::Schluss();
    vorher = Datenbank::InTeilenGelesen();
    RowSet rs = db.SQLSelectNachSchluessel(spalten, s("g"), QString(), {}, s("ID"));
    ASSERT_EQ(rs.Text(s("ID")), s("K000000"));
    // The later ranges would have begun on connections of their own by now.
    QThread::msleep(300);
    EXPECT_EQ(verbindungen(), 1);
    const QStringList gelesen = alleZeilen(rs);
    EXPECT_TRUE(gelesen == erwartet) << unterschied(erwartet, gelesen);
    EXPECT_EQ(Datenbank::InTeilenGelesen(), vorher);
    EXPECT_EQ(verbindungen(), 1);
}

INSTANTIATE_KIND(RowSetTeile, DBTyp::PostgreSQL);
