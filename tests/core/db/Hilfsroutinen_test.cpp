#include "support/TestUmgebung.h"

#include "core/db/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"

#include <QSet>

#include <tuple>

namespace {

const QDateTime start(QDate(2026, 3, 1), QTime(12, 0, 0), Qt::UTC);
// Unix seconds of `start` plus the counter's epoch shift.
const qint64 boden = start.toSecsSinceEpoch() + 2082848400;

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
        GlobaleDaten::LastUniqueID = 0;
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(UniqueIDTest, EmptyDatabaseStartsAtTheTimeFloor)
{
    TestUmgebung::FesteUhr uhr(start);
    Hilfsroutinen::LadeUniqueID(true);
    EXPECT_EQ(Hilfsroutinen::GetUniqueID(), QString::number(boden + 1));
    EXPECT_EQ(Hilfsroutinen::GetUniqueID(), QString::number(boden + 2));
}

TEST_P(UniqueIDTest, LargestNumericIdInTextOrderRaisesTheCounter)
{
    TestUmgebung::FesteUhr uhr(start);
    gb::Datenbank &db = *fresh->db;
    const qint64 gross = boden + 500;
    db.SQLExecute(QStringLiteral("INSERT INTO Modelle (ID) VALUES (?)"), {QString::number(gross)});
    // Text order: "999" sorts after the ten-digit number and must not lower the counter.
    db.SQLExecute(QStringLiteral("INSERT INTO Historie (ID) VALUES ('999')"));
    db.SQLExecute(QStringLiteral("INSERT INTO Historie (ID) VALUES ('1')"));
    // A largest ID with letters changes nothing.
    db.SQLExecute(QStringLiteral("INSERT INTO Lebenslauf (ID) VALUES ('Z9')"));
    Hilfsroutinen::LadeUniqueID(false);
    EXPECT_EQ(Hilfsroutinen::GetUniqueID(), QString::number(gross + 1));
}

class UniqueIDServerTest : public UniqueIDTest
{
};
INSTANTIATE_KIND(UniqueIDServerTest, gb::DBTyp::PostgreSQL);

TEST_P(UniqueIDServerTest, ServerIdNeverCommitsTheCallersTransaction)
{
    gb::Datenbank &db = *fresh->db;
    {
        gb::Transaktion tx(db);
        db.SQLExecute(QStringLiteral("INSERT INTO Modelle (ID) VALUES (?)"),
                      {Hilfsroutinen::GetUniqueID()});
        EXPECT_EQ(db.TransaktionsTiefe(), 1);
    } // rolled back
    EXPECT_EQ(db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM Modelle")).toInt(), 0);
}

TEST_P(UniqueIDServerTest, TwoServerClientsNeverGetTheSameId)
{
    auto a = fresh->db;
    auto b = fresh->ZweiteVerbindung();
    qint64 zaehlerA = 0;
    qint64 zaehlerB = 0;
    // Each client keeps its own counter; they alternate on one database, A inside an open
    // transaction whose rows B cannot see.
    auto nimm = [](const gb::DatenbankPtr &db, qint64 &zaehler) {
        GlobaleDaten::Datenbank = db;
        GlobaleDaten::LastUniqueID = zaehler;
        const QString id = Hilfsroutinen::GetUniqueID();
        zaehler = GlobaleDaten::LastUniqueID;
        return id;
    };
    a->Begin();
    QSet<QString> ids;
    for (int i = 0; i < 50; ++i) {
        const QString idA = nimm(a, zaehlerA);
        a->SQLExecute(QStringLiteral("INSERT INTO Modelle (ID) VALUES (?)"), {idA});
        const QString idB = nimm(b, zaehlerB);
        ids << idA << idB;
    }
    EXPECT_EQ(ids.size(), 100);
    a->Commit();
    GlobaleDaten::Datenbank = a;
    b->Close();
}

TEST_P(UniqueIDTest, ABlockOfIdsLiesBetweenTheSingleOnes)
{
    const qint64 vorher = Hilfsroutinen::GetUniqueID().toLongLong();
    const QStringList block = Hilfsroutinen::GetUniqueIDs(107);
    const qint64 nachher = Hilfsroutinen::GetUniqueID().toLongLong();
    ASSERT_EQ(block.size(), 107);
    EXPECT_EQ(block.first().toLongLong(), vorher + 1);
    EXPECT_EQ(block.last().toLongLong(), vorher + 107);
    EXPECT_EQ(nachher, vorher + 108);
    EXPECT_TRUE(Hilfsroutinen::GetUniqueIDs(0).isEmpty());
}

TEST_P(UniqueIDTest, BlocksOfTwoClientsNeverMeet)
{
    auto a = fresh->db;
    auto b = fresh->ZweiteVerbindung();
    qint64 zaehlerA = 0;
    qint64 zaehlerB = 0;
    auto nimm = [](const gb::DatenbankPtr &db, qint64 &zaehler, int n) {
        GlobaleDaten::Datenbank = db;
        GlobaleDaten::LastUniqueID = zaehler;
        const QStringList ids = n == 1 ? QStringList {Hilfsroutinen::GetUniqueID()}
                                       : Hilfsroutinen::GetUniqueIDs(n);
        zaehler = GlobaleDaten::LastUniqueID;
        return ids;
    };
    QSet<QString> ids;
    int anzahl = 0;
    for (int i = 0; i < 10; ++i) {
        for (const auto &[db, zaehler, n] :
             {std::tuple {a, &zaehlerA, 7}, std::tuple {b, &zaehlerB, 1},
              std::tuple {b, &zaehlerB, 5}}) {
            const QStringList neu = nimm(db, *zaehler, n);
            anzahl += int(neu.size());
            for (const QString &id : neu)
                ids << id;
        }
    }
    EXPECT_EQ(ids.size(), anzahl);
    GlobaleDaten::Datenbank = a;
    b->Close();
}

INSTANTIATE_BOTH_KINDS(UniqueIDTest);

TEST(Hilfsroutinen, DatesAndMoneyFactor)
{
    const QDateTime leer = Hilfsroutinen::GetDatumUngueltig();
    EXPECT_EQ(leer, QDateTime(QDate(1715, 1, 1), QTime(0, 0)));
    EXPECT_FALSE(Hilfsroutinen::IstDatum(leer));
    EXPECT_FALSE(Hilfsroutinen::IstDatum(QDateTime(QDate(1715, 12, 31), QTime(23, 59))));
    EXPECT_TRUE(Hilfsroutinen::IstDatum(QDateTime(QDate(1716, 1, 1), QTime(0, 0))));
    const std::pair<qint64, qint64> faktoren[] = {{0, 1}, {1, 10}, {2, 100}, {3, 1000},
                                                  {4, 10000}, {-1, 1}};
    for (const auto &[n, f] : faktoren)
        EXPECT_EQ(Hilfsroutinen::Faktorisieren(n), f) << n;
}

} // namespace
