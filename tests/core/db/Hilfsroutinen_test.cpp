/*
 * Tests how unique IDs are handed out, and the small date and factor helpers. Each connection
 * counts in its own IDZaehler; loading raises that counter to a floor taken from the clock, to the
 * largest numeric ID in the tables or to a counter kept in the database. A local file keeps it as
 * text in Voreinstellung, a server also has the sequence gb_unique_id, which its clients share.
 * The fixture makes the tables and the sequence before a test asks for an ID.
 */
#include "support/TestUmgebung.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"

#include <QSet>

#include <tuple>

namespace {

const QDateTime start(QDate(2026, 3, 1), QTime(12, 0, 0), Qt::UTC);
// Unix seconds of `start` plus the counter's epoch shift.
const qint64 boden = start.toSecsSinceEpoch() + 2082848400;

// Bare tables with nothing but a text ID are enough here, as the counter only looks for the
// largest ID in them.
void legeTabellenAn(gb::Datenbank &db)
{
    for (const char *t : {"Eingearbeitet", "ErsatzTeile", "Funktionen", "Geloescht", "Historie",
                          "Lebenslauf", "Modelle", "Zugbildung", "Dokumente", "ListenAusgabe",
                          "Vorgabewerte"})
        db.SQLExecute(QStringLiteral("CREATE TABLE %1 (ID VARCHAR(40))").arg(QLatin1String(t)));
    // Where a local file keeps its stored counter.
    db.SQLExecute(QStringLiteral("CREATE TABLE Voreinstellung (Feld VARCHAR(255), "
                                 "Nummer INTEGER, Wert VARCHAR(255))"));
}

class UniqueIDTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        legeTabellenAn(*fresh->db);
        Hilfsroutinen::ErzeugeIDSequenz(*fresh->db);
        fresh->AlsGlobale();
    }
    gb::Datenbank &db() { return *fresh->db; }
    // The counter the database keeps for the next start, as text; empty without one.
    static QString gespeichert(gb::Datenbank &db)
    {
        return db
            .SelectWert(QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = ? AND "
                                       "Nummer = ?"),
                        {QStringLiteral("LastUniqueID"), 1})
            .toString();
    }
    // The server's shared mark; 0 on a local file, which has none.
    static qint64 marke(gb::Datenbank &db)
    {
        if (db.Typ() != gb::DBTyp::PostgreSQL)
            return 0;
        // Reading last_value leaves the sequence where it is, while nextval would use up an ID and
        // spoil the comparisons before and after.
        return db.SelectWert(QStringLiteral("SELECT last_value FROM gb_unique_id")).toLongLong();
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(UniqueIDTest, EmptyDatabaseStartsAtTheTimeFloor)
{
    TestUmgebung::FesteUhr uhr(start);
    Hilfsroutinen::LadeUniqueID(db(), true);
    EXPECT_EQ(Hilfsroutinen::GetUniqueID(db()), QString::number(boden + 1));
    // The clock stands still, yet the second ID is one higher: the time only sets the floor
    // (3,855,214,800), from there on it is counted.
    EXPECT_EQ(Hilfsroutinen::GetUniqueID(db()), QString::number(boden + 2));
}

TEST_P(UniqueIDTest, LargestNumericIdInTextOrderRaisesTheCounter)
{
    TestUmgebung::FesteUhr uhr(start);
    gb::Datenbank &db = *fresh->db;
    // 3,855,215,300 lies above the floor, so the next ID must be 3,855,215,301, whatever the
    // smaller or lettered IDs in the other tables say.
    const qint64 gross = boden + 500;
    db.SQLExecute(QStringLiteral("INSERT INTO Modelle (ID) VALUES (?)"), {QString::number(gross)});
    // Text order: "999" sorts after the ten-digit number and must not lower the counter.
    db.SQLExecute(QStringLiteral("INSERT INTO Historie (ID) VALUES ('999')"));
    db.SQLExecute(QStringLiteral("INSERT INTO Historie (ID) VALUES ('1')"));
    // A largest ID with letters changes nothing.
    db.SQLExecute(QStringLiteral("INSERT INTO Lebenslauf (ID) VALUES ('Z9')"));
    Hilfsroutinen::LadeUniqueID(db, false);
    EXPECT_EQ(Hilfsroutinen::GetUniqueID(db), QString::number(gross + 1));
}

// A suite of its own, so that its tests can be instantiated for the server alone; the tests of the
// base fixture are not run again through it.
class UniqueIDServerTest : public UniqueIDTest
{
};
INSTANTIATE_KIND(UniqueIDServerTest, gb::DBTyp::PostgreSQL);

TEST_P(UniqueIDServerTest, ServerIdNeverCommitsTheCallersTransaction)
{
    gb::Datenbank &db = *fresh->db;
    {
        // Leaving the block without Commit rolls back. Had fetching the ID committed on the way,
        // the inserted row would survive and the count below would be 1.
        gb::Transaktion tx(db);
        db.SQLExecute(QStringLiteral("INSERT INTO Modelle (ID) VALUES (?)"),
                      {Hilfsroutinen::GetUniqueID(db)});
        EXPECT_EQ(db.TransaktionsTiefe(), 1);
    } // rolled back
    EXPECT_EQ(db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM Modelle")).toInt(), 0);
}

TEST_P(UniqueIDServerTest, TwoServerClientsNeverGetTheSameId)
{
    auto a = fresh->db;
    auto b = fresh->ZweiteVerbindung();
    // Each client's connection keeps its own counter; they alternate on one database, A inside
    // an open transaction whose rows B cannot see.
    a->Begin();
    // B cannot see A's uncommitted rows, so looking into the tables would not keep it off A's IDs;
    // the shared sequence has to. 50 rounds of two IDs must give 100 different ones.
    QSet<QString> ids;
    for (int i = 0; i < 50; ++i) {
        const QString idA = Hilfsroutinen::GetUniqueID(*a);
        a->SQLExecute(QStringLiteral("INSERT INTO Modelle (ID) VALUES (?)"), {idA});
        const QString idB = Hilfsroutinen::GetUniqueID(*b);
        ids << idA << idB;
    }
    EXPECT_EQ(ids.size(), 100);
    a->Commit();
    b->Close();
}

// With v as the first ID, the block runs from v + 1 to v + 107 without a gap and the next single
// ID is v + 108. The values are relative to v, so no fixed clock is needed.
TEST_P(UniqueIDTest, ABlockOfIdsLiesBetweenTheSingleOnes)
{
    const qint64 vorher = Hilfsroutinen::GetUniqueID(db()).toLongLong();
    const QStringList block = Hilfsroutinen::GetUniqueIDs(db(), 107);
    const qint64 nachher = Hilfsroutinen::GetUniqueID(db()).toLongLong();
    // Stops the test on a wrong size, since first() and last() below need a list that is not
    // empty.
    ASSERT_EQ(block.size(), 107);
    EXPECT_EQ(block.first().toLongLong(), vorher + 1);
    EXPECT_EQ(block.last().toLongLong(), vorher + 107);
    EXPECT_EQ(nachher, vorher + 108);
    EXPECT_TRUE(Hilfsroutinen::GetUniqueIDs(db(), 0).isEmpty());
}

TEST_P(UniqueIDTest, BlocksOfTwoClientsNeverMeet)
{
    auto a = fresh->db;
    auto b = fresh->ZweiteVerbindung();
    auto nimm = [](gb::Datenbank &db, int n) {
        return n == 1 ? QStringList {Hilfsroutinen::GetUniqueID(db)}
                      : Hilfsroutinen::GetUniqueIDs(db, n);
    };
    QSet<QString> ids;
    int anzahl = 0;
    for (int i = 0; i < 10; ++i) {
        // One round takes 7 + 1 + 5 = 13 IDs, mixing blocks with single ones, so ten rounds give
        // 130. The set is as large as the count only if no ID came twice.
        for (const auto &[db, n] : {std::pair {a, 7}, std::pair {b, 1}, std::pair {b, 5}}) {
            const QStringList neu = nimm(*db, n);
            anzahl += int(neu.size());
            for (const QString &id : neu)
                ids << id;
        }
    }
    EXPECT_EQ(ids.size(), anzahl);
    b->Close();
}

TEST_P(UniqueIDTest, EachDatabaseTakesItsIdsFromItsOwnCounter)
{
    TestUmgebung::FesteUhr uhr(start);
    Hilfsroutinen::LadeUniqueID(db(), true);
    const qint64 offen = db().IDZaehler().letzte;
    const qint64 markeVorher = marke(db());
    TestUmgebung::FrischeDatenbank andere(GetParam());
    legeTabellenAn(*andere.db);
    Hilfsroutinen::ErzeugeIDSequenz(*andere.db);
    // The other database's IDs run far ahead; its counter was never read before.
    const qint64 weit = boden + 1'000'000;
    andere.db->SQLExecute(QStringLiteral("INSERT INTO Modelle (ID) VALUES (?)"),
                          {QString::number(weit)});
    // The first request on a connection not loaded yet has to load its counter itself: it finds
    // weit in Modelle and gives weit + 1. The block of three then ends at weit + 4, which is also
    // what the database must keep.
    EXPECT_EQ(Hilfsroutinen::GetUniqueID(*andere.db), QString::number(weit + 1));
    EXPECT_EQ(Hilfsroutinen::GetUniqueIDs(*andere.db, 3).last(), QString::number(weit + 4));
    if (GetParam() == gb::DBTyp::PostgreSQL)
        EXPECT_EQ(marke(*andere.db), weit + 4);
    else
        EXPECT_EQ(gespeichert(*andere.db), QString::number(weit + 4));
    // Nothing of this may reach the first database: no stored counter, an unmoved mark, and the
    // next ID still follows its own floor.
    EXPECT_EQ(gespeichert(db()), QString());
    EXPECT_EQ(marke(db()), markeVorher);
    EXPECT_EQ(db().IDZaehler().letzte, offen);
    EXPECT_EQ(Hilfsroutinen::GetUniqueID(db()), QString::number(boden + 1));
}

TEST_P(UniqueIDTest, TheStoredCounterKeepsThirteenDigitsAndIsNeverLowered)
{
    // Thirteen digits do not fit 32 bits, and the text must show them in full, not rounded or with
    // an exponent.
    db().IDZaehler().letzte = 1234567890123;
    Hilfsroutinen::SpeichereUniqueID(db());
    EXPECT_EQ(gespeichert(db()), QStringLiteral("1234567890123"));
    // Another connection starts from it.
    auto b = fresh->ZweiteVerbindung();
    Hilfsroutinen::LadeUniqueID(*b, true);
    EXPECT_EQ(b->IDZaehler().letzte, 1234567890123);
    // Saving a counter that lags behind, 41 here, must leave the higher stored one alone;
    // otherwise IDs already given out would come again.
    b->IDZaehler().letzte = 41;
    Hilfsroutinen::SpeichereUniqueID(*b);
    EXPECT_EQ(gespeichert(db()), QStringLiteral("1234567890123"));
    b->Close();
    if (GetParam() == gb::DBTyp::PostgreSQL) {
        // The shared mark holds it too.
        EXPECT_EQ(marke(db()), 1234567890123);
    }
}

TEST_P(UniqueIDTest, IDsFromElsewhereRaiseTheCounter)
{
    Hilfsroutinen::LadeUniqueID(db(), true);
    const qint64 fremd = db().IDZaehler().letzte + 5000;
    // Raising to a number makes it count as used, so the next ID is the one after it.
    Hilfsroutinen::HebeUniqueID(db(), fremd);
    EXPECT_EQ(Hilfsroutinen::GetUniqueID(db()), QString::number(fremd + 1));
}

TEST_P(UniqueIDTest, IDsOfADatabaseBeingMadeComeFromMemory)
{
    Hilfsroutinen::LadeUniqueID(db(), true);
    const qint64 markeVorher = marke(db());
    QString id;
    {
        // While this object lives, IDs come from the loaded counter in memory, and neither the
        // stored counter nor the server's mark moves. Once it is gone, the next ID must still lie
        // above those given out meanwhile.
        const Hilfsroutinen::IDsAusSpeicher ausSpeicher(db());
        id = Hilfsroutinen::GetUniqueID(db());
    }
    EXPECT_EQ(gespeichert(db()), QString());
    EXPECT_EQ(marke(db()), markeVorher);
    EXPECT_GT(Hilfsroutinen::GetUniqueID(db()).toLongLong(), id.toLongLong());
}

INSTANTIATE_BOTH_KINDS(UniqueIDTest);

TEST(Hilfsroutinen, DatesAndMoneyFactor)
{
    const QDateTime leer = Hilfsroutinen::GetDatumUngueltig();
    EXPECT_EQ(leer, QDateTime(QDate(1715, 1, 1), QTime(0, 0)));
    EXPECT_FALSE(Hilfsroutinen::IstDatum(leer));
    // The whole year 1715 counts as no date, not just the marker of its first day; the first
    // moment of 1716 is a date again.
    EXPECT_FALSE(Hilfsroutinen::IstDatum(QDateTime(QDate(1715, 12, 31), QTime(23, 59))));
    EXPECT_TRUE(Hilfsroutinen::IstDatum(QDateTime(QDate(1716, 1, 1), QTime(0, 0))));
    // Ten to the power of n, so 2 gives 100; a negative n gives 1, as 0 does.
    const std::pair<qint64, qint64> faktoren[] = {{0, 1}, {1, 10}, {2, 100}, {3, 1000},
                                                  {4, 10000}, {-1, 1}};
    for (const auto &[n, f] : faktoren)
        EXPECT_EQ(Hilfsroutinen::Faktorisieren(n), f) << n;
}

} // namespace
