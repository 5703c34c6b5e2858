#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"
#include "support/ZweiteKopie.h"

#include <QSet>

// Record IDs taken by two copies of the program on one database, each in its own process and
// with its own settings store, at the same moment.
class ZweiKopienIDs : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        db = OffeneProgrammDatenbank(GetParam());
        db->db->SQLExecute(
            QStringLiteral("CREATE TABLE Probe (ID VARCHAR(40) PRIMARY KEY, Wer VARCHAR(10))"));
        GlobaleDaten::SetzeOffeneDatenbank(db->db);
        GlobaleDaten::DatenbankTyp = GetParam();
        vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = vor.get();
        Hilfsroutinen::LadeUniqueID(GlobaleDaten::DB(), true);
    }
    void TearDown() override
    {
        GlobaleDaten::VorEin = nullptr;
        GlobaleDaten::SetzeOffeneDatenbank(nullptr);
        TestUmgebung::Zuruecksetzen();
    }
    // The other copy, ready to take n IDs once told to.
    std::unique_ptr<ZweiteKopie> andereKopie(int n)
    {
        const QString wo = GetParam() == gb::DBTyp::PostgreSQL ? db->name : db->pfad;
        auto k = std::make_unique<ZweiteKopie>(QStringList {
            GetParam() == gb::DBTyp::PostgreSQL ? QStringLiteral("ids-pg") : QStringLiteral("ids"),
            wo, QString::number(n)});
        EXPECT_EQ(k->Zeile(), QStringLiteral("bereit")) << k->Fehler().toStdString();
        return k;
    }
    QString nimm()
    {
        const QString id = Hilfsroutinen::GetUniqueID(GlobaleDaten::DB());
        db->db->InsertRecord(
            QStringLiteral("Probe"),
            {{QStringLiteral("ID"), id}, {QStringLiteral("Wer"), QStringLiteral("a")}});
        return id;
    }
    int zeilen()
    {
        return db->db->SelectWert(QStringLiteral("SELECT COUNT(*) FROM Probe")).toInt();
    }

    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    std::unique_ptr<Voreinstellungen> vor;
};

// On a local file this is a copy that slipped past the lock file.
TEST_P(ZweiKopienIDs, TwoCopiesTakingIdsAtOnceNeverCollide)
{
    constexpr int n = 150;
    auto andere = andereKopie(n);
    andere->Schreibe("los");
    QSet<QString> ids;
    for (int i = 0; i < n; ++i)
        ids << nimm();
    ASSERT_EQ(andere->Ende(), 0) << andere->Fehler().toStdString();
    const QStringList ihre = andere->Rest();
    EXPECT_EQ(ihre.size(), n);
    for (const QString &id : ihre)
        ids << id;
    EXPECT_EQ(ids.size(), 2 * n);
    EXPECT_EQ(zeilen(), 2 * n);
}

INSTANTIATE_BOTH_KINDS(ZweiKopienIDs);

// Only a server lets two clients write at once.
class ZweiKopienServer : public ZweiKopienIDs
{
};

TEST_P(ZweiKopienServer, OpenTransactionOfOneCopyNeverHoldsUpTheOther)
{
    QSet<QString> ids;
    gb::Transaktion tx(*db->db);
    for (int i = 0; i < 3; ++i)
        ids << nimm();
    // The other copy ends while this transaction is still open: it never waited on it.
    auto andere = andereKopie(50);
    andere->Schreibe("los");
    ASSERT_EQ(andere->Ende(), 0) << andere->Fehler().toStdString();
    for (const QString &id : andere->Rest())
        ids << id;
    for (int i = 0; i < 3; ++i)
        ids << nimm();
    ASSERT_TRUE(tx.Commit());
    EXPECT_EQ(ids.size(), 56);
    EXPECT_EQ(zeilen(), 56);
}

INSTANTIATE_TEST_SUITE_P(Server, ZweiKopienServer, ::testing::Values(gb::DBTyp::PostgreSQL),
                         TestUmgebung::KindName);
