#include "support/FesteZone.h"
#include "support/TestUmgebung.h"

#include <functional>

using namespace gb;

// Dates are wall-clock values: whichever way a date is written and whatever zone the computer
// is in, both kinds keep its clock time, store it as "yyyy-MM-dd HH:mm:ss" and read it back as
// the same local date and time.

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

struct Fall
{
    const char *name;
    QDate tag;
    QTime zeit;
    QString Text() const
    {
        return tag.toString(s("yyyy-MM-dd")) + QLatin1Char(' ') + zeit.toString(s("HH:mm:ss"));
    }
};

// Clock times that a conversion by zone moves or loses.
const Fall faelle[] = {
    {"just after midnight", QDate(2026, 3, 14), QTime(0, 30)},
    {"late evening", QDate(2026, 3, 14), QTime(23, 30)},
    {"skipped in Berlin", QDate(2026, 3, 29), QTime(2, 30)},
    {"repeated in Berlin", QDate(2026, 10, 25), QTime(2, 30)},
    {"skipped midnight in Sao Paulo", QDate(2018, 11, 4), QTime(0, 0)},
    {"the empty date", QDate(1715, 1, 1), QTime(0, 0)},
};

void legeAn(Datenbank &db)
{
    db.SQLExecute(s("CREATE TABLE d (ID VARCHAR(20), Datum %1)")
                      .arg(db.IstPostgreSQL() ? s("timestamp") : s("Date")));
}

using Schreiber = std::function<void(Datenbank &, const QString &id, const QVariant &datum)>;

struct Weg
{
    const char *name;
    Schreiber schreibe;
};

// Every way the program hands a date to a database.
const Weg wege[] = {
    {"statement",
     [](Datenbank &db, const QString &id, const QVariant &d) {
         db.SQLExecute(s("INSERT INTO d (ID, Datum) VALUES (?, ?)"), {id, d});
     }},
    {"record",
     [](Datenbank &db, const QString &id, const QVariant &d) {
         db.InsertRecord(s("d"), {{s("ID"), id}, {s("Datum"), d}});
     }},
    {"prepared rows",
     [](Datenbank &db, const QString &id, const QVariant &d) {
         Einfuegen e(db, s("d"));
         e.Zeile({{s("ID"), id}, {s("Datum"), d}});
     }},
    {"rows in a transaction (a copy batch on a server)",
     [](Datenbank &db, const QString &id, const QVariant &d) {
         Transaktion t(db);
         Einfuegen e(db, s("d"));
         e.Zeile({{s("ID"), id}, {s("Datum"), d}});
         e.Zeile({{s("ID"), id + s("b")}, {s("Datum"), d}});
         e.Fertig();
         db.SQLExecute(s("DELETE FROM d WHERE ID = ?"), {id + s("b")});
         ASSERT_TRUE(t.Commit());
     }},
};

// The row reads back as written: the stored text, the date and its clock time, and a select
// bound with the same date finds it.
void erwarteZeile(Datenbank &db, const QString &id, const Fall &f)
{
    RowSet rs = db.SQLSelect(s("SELECT Datum FROM d WHERE ID = ?"), {id});
    ASSERT_FALSE(rs.AfterLastRow());
    EXPECT_EQ(rs.Text(s("Datum")), f.Text());
    const QDateTime gelesen = rs.Date(s("Datum"));
    EXPECT_TRUE(gelesen.isValid());
    EXPECT_EQ(gelesen.date(), f.tag);
    EXPECT_EQ(gelesen.time(), f.zeit);
    rs.Close();
    EXPECT_EQ(db.SelectWert(s("SELECT COUNT(*) FROM d WHERE ID = ? AND Datum = ?"),
                            {id, Wanduhr(f.tag, f.zeit)})
                  .toInt(),
              1);
}

} // namespace

class WanduhrTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        legeAn(*fresh->db);
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(WanduhrTest, EveryWayOfWritingKeepsTheClockTimeInEveryZone)
{
    Datenbank &db = *fresh->db;
    for (const char *zone : FesteZone::Zonen) {
        ASSERT_TRUE(FesteZone::Bekannt(zone)) << zone << " is missing (install tzdata)";
        FesteZone z(zone);
        db.SQLExecute(s("DELETE FROM d"));
        for (const Weg &w : wege) {
            for (const Fall &f : faelle) {
                SCOPED_TRACE(std::string(zone) + ", " + w.name + ", " + f.name);
                const QString id = QStringLiteral("%1-%2").arg(&w - wege).arg(&f - faelle);
                // As the program holds a date: a local date-time, and its stored text.
                w.schreibe(db, id, Wanduhr(f.tag, f.zeit));
                w.schreibe(db, id + s("t"), DatumText(Wanduhr(f.tag, f.zeit)));
                erwarteZeile(db, id, f);
                erwarteZeile(db, id + s("t"), f);
            }
        }
    }
}

// A copy between the two kinds moves what one reads into the other: PostgreSQL hands over a
// date-time, SQLite a text.
TEST_P(WanduhrTest, CopyToTheOtherKindKeepsTheClockTimeInEveryZone)
{
    const int anderer = GetParam() == DBTyp::SQLite ? DBTyp::PostgreSQL : DBTyp::SQLite;
    SKIP_WITHOUT_SERVER(anderer);
    TestUmgebung::FrischeDatenbank ziel(anderer);
    legeAn(*ziel.db);
    Datenbank &quelle = *fresh->db;
    for (const char *zone : FesteZone::Zonen) {
        ASSERT_TRUE(FesteZone::Bekannt(zone)) << zone << " is missing (install tzdata)";
        FesteZone z(zone);
        quelle.SQLExecute(s("DELETE FROM d"));
        ziel.db->SQLExecute(s("DELETE FROM d"));
        for (const Fall &f : faelle)
            quelle.InsertRecord(s("d"),
                                {{s("ID"), QString::number(&f - faelle)}, {s("Datum"), f.Text()}});
        {
            Transaktion t(*ziel.db);
            Einfuegen e(*ziel.db, s("d"));
            RowSet rs = quelle.SQLSelect(s("SELECT ID, Datum FROM d"));
            for (; !rs.AfterLastRow(); rs.MoveNext())
                e.Zeile({{s("ID"), rs.Value(s("ID"))}, {s("Datum"), rs.Value(s("Datum"))}});
            e.Fertig();
            ASSERT_TRUE(t.Commit());
        }
        for (const Fall &f : faelle) {
            SCOPED_TRACE(std::string(zone) + ", " + f.name);
            erwarteZeile(*ziel.db, QString::number(&f - faelle), f);
        }
    }
}

INSTANTIATE_BOTH_KINDS(WanduhrTest);

// The stored forms read back as the same day and clock time, never as an invalid date, also
// where the zone skips that time.
TEST(Wanduhr, StoredTextsReadBackAsTheSameClockTimeInEveryZone)
{
    for (const char *zone : FesteZone::Zonen) {
        ASSERT_TRUE(FesteZone::Bekannt(zone)) << zone << " is missing (install tzdata)";
        FesteZone z(zone);
        for (const Fall &f : faelle) {
            SCOPED_TRACE(std::string(zone) + ", " + f.name);
            const QString iso = f.tag.toString(Qt::ISODate) + QLatin1Char('T')
                + f.zeit.toString(s("HH:mm:ss.zzz"));
            for (const QString &text : {f.Text(), iso}) {
                const QDateTime d = DatumAusWert(text);
                EXPECT_TRUE(d.isValid()) << text.toStdString();
                EXPECT_EQ(d.date(), f.tag) << text.toStdString();
                EXPECT_EQ(d.time(), f.zeit) << text.toStdString();
                EXPECT_EQ(DatumText(d), f.Text());
            }
            if (f.zeit == QTime(0, 0)) {
                const QDateTime tag = DatumAusWert(f.tag.toString(s("yyyy-MM-dd")));
                EXPECT_EQ(DatumText(tag), f.Text());
            }
        }
    }
}
