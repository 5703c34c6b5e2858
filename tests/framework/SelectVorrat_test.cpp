// Selects run again and again with the same text reuse their prepared statement: these cases
// change what lies under a kept statement (another row set of the same text still open, the
// table altered or rebuilt, the connection closed) and check that every read is still right.

#include "support/TestUmgebung.h"

#include <QDir>
#include <QFileInfo>

using namespace gb;

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

QStringList ids(RowSet rs)
{
    QStringList out;
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out << rs.Text(s("ID"));
    return out;
}

QStringList spalten(const RowSet &rs)
{
    QStringList out;
    for (int i = 0; i < rs.ColumnCount(); ++i)
        out << rs.ColumnName(i).toLower();
    return out;
}

// Open descriptors of this process on the file, found through /proc.
int offeneDeskriptoren(const QString &pfad)
{
    const QString ziel = QFileInfo(pfad).canonicalFilePath();
    int n = 0;
    const QDir fds(s("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == ziel)
            ++n;
    }
    return n;
}

} // namespace

class SelectVorratTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        db().SQLExecute(s("CREATE TABLE v (ID VARCHAR(20), t VARCHAR(50))"));
        for (const char *id : {"1", "2", "3"})
            db().SQLExecute(s("INSERT INTO v VALUES (?, ?)"), {s(id), s("t") + s(id)});
    }
    Datenbank &db() { return *fresh->db; }
    bool server() const { return GetParam() == DBTyp::PostgreSQL; }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

const char *const abID = "SELECT * FROM v WHERE ID >= ? ORDER BY ID";

// A row set still being read keeps its statement: the same select run meanwhile, again and
// again, never resets it or rebinds its value.
TEST_P(SelectVorratTest, ARowSetStillReadKeepsItsStatementFromTheSameSelect)
{
    EXPECT_EQ(ids(db().SQLSelect(s(abID), {s("1")})), (QStringList {s("1"), s("2"), s("3")}));
    RowSet aussen = db().SQLSelect(s(abID), {s("1")});
    QStringList gelesen;
    for (; !aussen.AfterLastRow(); aussen.MoveNext()) {
        const QString id = aussen.Text(s("ID"));
        gelesen << id;
        // Inner row sets of the same text, one left open while the next one runs.
        RowSet offen = db().SQLSelect(s(abID), {s("3")});
        EXPECT_EQ(ids(db().SQLSelect(s(abID), {id})).first(), id);
        EXPECT_EQ(offen.Text(s("ID")), s("3"));
        EXPECT_EQ(aussen.Text(s("t")), s("t") + id);
    }
    EXPECT_EQ(gelesen, (QStringList {s("1"), s("2"), s("3")}));
    EXPECT_EQ(ids(db().SQLSelect(s(abID), {s("2")})), (QStringList {s("2"), s("3")}));
}

// A value bound last time is never left bound: a NULL this time finds nothing.
TEST_P(SelectVorratTest, EachRunBindsItsOwnValues)
{
    EXPECT_EQ(ids(db().SQLSelect(s(abID), {s("2")})).size(), 2);
    EXPECT_TRUE(ids(db().SQLSelect(s(abID), {QVariant(QMetaType(QMetaType::QString))})).isEmpty());
    EXPECT_THROW(db().SQLSelect(s(abID), {}), DBFehler);
    EXPECT_EQ(ids(db().SQLSelect(s(abID), {s("3")})), QStringList {s("3")});
}

// The table changed under a kept statement, the way the upgrade does it: a column added, then
// the table rebuilt under its name with the columns in another order. The select reads the
// new columns by their names, also inside a transaction that is then rolled back.
TEST_P(SelectVorratTest, AKeptSelectReadsTheColumnsOfATableAlteredOrRebuilt)
{
    const QString sql = s("SELECT * FROM v WHERE ID = ?");
    EXPECT_EQ(spalten(db().SQLSelect(sql, {s("2")})), (QStringList {s("id"), s("t")}));

    db().SQLExecute(s("ALTER TABLE v ADD COLUMN z VARCHAR(10)"));
    db().SQLExecute(s("UPDATE v SET z = ? WHERE ID = ?"), {s("neu"), s("2")});
    RowSet rs = db().SQLSelect(sql, {s("2")});
    EXPECT_EQ(spalten(rs), (QStringList {s("id"), s("t"), s("z")}));
    EXPECT_EQ(rs.Text(s("z")), s("neu"));
    rs.Close();

    {
        Transaktion t(db());
        db().SQLExecute(s("CREATE TABLE v_neu (z VARCHAR(10), t VARCHAR(50), ID VARCHAR(20))"));
        db().SQLExecute(s("INSERT INTO v_neu (z, t, ID) SELECT z, t, ID FROM v"));
        db().SQLExecute(s("DROP TABLE v"));
        db().SQLExecute(s("ALTER TABLE v_neu RENAME TO v"));
        RowSet neu = db().SQLSelect(sql, {s("2")});
        EXPECT_EQ(spalten(neu), (QStringList {s("z"), s("t"), s("id")}));
        EXPECT_EQ(neu.Text(s("t")), s("t2"));
        EXPECT_EQ(neu.Text(s("z")), s("neu"));
        neu.Close();
        // Left without commit: rolled back to the table with the added column.
    }
    rs = db().SQLSelect(sql, {s("2")});
    EXPECT_EQ(spalten(rs), (QStringList {s("id"), s("t"), s("z")}));
    EXPECT_EQ(rs.Text(s("t")), s("t2"));
    rs.Close();

    ASSERT_TRUE(db().Begin());
    db().SQLExecute(s("ALTER TABLE v ADD COLUMN w VARCHAR(10)"));
    EXPECT_EQ(spalten(db().SQLSelect(sql, {s("2")})).size(), 4);
    ASSERT_TRUE(db().Commit());
    EXPECT_EQ(spalten(db().SQLSelect(sql, {s("2")})).size(), 4);
}

// Another connection changes the table: the kept select of this one still reads right.
TEST_P(SelectVorratTest, ATableAlteredByAnotherConnectionIsReadWithItsNewColumns)
{
    const QString sql = s("SELECT * FROM v WHERE ID = ?");
    EXPECT_EQ(spalten(db().SQLSelect(sql, {s("1")})).size(), 2);
    {
        DatenbankPtr andere = fresh->ZweiteVerbindung();
        andere->SQLExecute(s("ALTER TABLE v ADD COLUMN z VARCHAR(10)"));
        andere->SQLExecute(s("UPDATE v SET z = ID"));
        andere->Close();
    }
    RowSet rs = db().SQLSelect(sql, {s("1")});
    EXPECT_EQ(spalten(rs), (QStringList {s("id"), s("t"), s("z")}));
    EXPECT_EQ(rs.Text(s("z")), s("1"));
}

// Closing with kept statements closes the connection for real; the file opens again and the
// same select reads there as before.
TEST_P(SelectVorratTest, CloseLetsGoOfKeptStatementsAndAReopenedFileReadsAgain)
{
    const QString sql = s("SELECT * FROM v WHERE ID >= ? ORDER BY ID");
    EXPECT_EQ(ids(db().SQLSelect(sql, {s("1")})).size(), 3);
    RowSet offen = db().SQLSelect(sql, {s("2")});
    db().Close();
    offen.Close(); // after its connection: nothing goes back to a closed store
    if (!server()) {
        EXPECT_EQ(offeneDeskriptoren(fresh->pfad), 0);
    }
    fresh->db = fresh->ZweiteVerbindung();
    db().SQLExecute(s("DELETE FROM v WHERE ID = ?"), {s("1")});
    EXPECT_EQ(ids(db().SQLSelect(sql, {s("1")})), (QStringList {s("2"), s("3")}));
}

// A write with values is kept prepared like a select: on a server it then waits for one answer
// instead of three (prepare, run, release). A refused one still reports its error, and the
// connection goes on.
TEST_P(SelectVorratTest, AWriteWithValuesIsKeptPreparedAndAFailureStillReports)
{
    const QString update = s("UPDATE v SET t = ? WHERE ID = ?");
    for (const char *id : {"1", "2", "3"})
        db().SQLExecute(update, {s("neu"), s(id)});
    EXPECT_EQ(db().SelectWert(s("SELECT COUNT(*) FROM v WHERE t = 'neu'")).toInt(), 3);
    if (server()) {
        EXPECT_EQ(db().SelectWert(s("SELECT COUNT(*) FROM pg_prepared_statements "
                                    "WHERE statement LIKE 'UPDATE v SET t = $1%'"))
                      .toInt(),
                  1);
    }
    db().SQLExecute(s("CREATE UNIQUE INDEX vid ON v (ID)"));
    EXPECT_FALSE(db().TryExecute(s("INSERT INTO v VALUES (?, ?)"), {s("1"), s("doppelt")}));
    EXPECT_NE(db().ErrorCode(), 0);
    EXPECT_FALSE(db().ErrorMessage().isEmpty());
    EXPECT_THROW(db().SQLExecute(s("INSERT INTO v VALUES (?, ?)"), {s("2"), s("doppelt")}),
                 DBFehler);
    db().SQLExecute(update, {s("danach"), s("3")});
    EXPECT_EQ(db().SelectWert(s("SELECT t FROM v WHERE ID = ?"), {s("3")}).toString(),
              s("danach"));
    EXPECT_EQ(db().SelectWert(s("SELECT COUNT(*) FROM v")).toInt(), 3);
}

INSTANTIATE_BOTH_KINDS(SelectVorratTest);
