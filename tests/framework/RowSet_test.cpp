#include "support/TestUmgebung.h"

#include <limits>

using namespace gb;

namespace {
QString s(const char *t)
{
    return QString::fromUtf8(t);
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
    if (GetParam() == DBTyp::SQLite) {
        EXPECT_TRUE(rs.AfterLastRow());
        EXPECT_THROW(rs.Text(s("ID")), DBFehler);
        rs.MoveNext();
        rs.MoveFirst();
        EXPECT_EQ(rs.RowCount(), 0);
    }
    rs.Close();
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
    rs.MoveFirst();
    EXPECT_EQ(rs.Text(s("wann")), s("2020-05-01 14:30:05"));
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
