#include "DBInterfaceTestBasis.h"

#include "support/FortschrittProtokoll.h"

#include "core/db/DBAnlegen.h"
#include "core/db/HilfsroutinenWartung.h"

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

class ReorganisationTest : public DBInterfaceTest
{
protected:
    void SetUp() override
    {
        DBInterfaceTest::SetUp();
        if (IsSkipped())
            return;
        DBAnlegen::ListenInit(&db());
    }
};

TEST_P(ReorganisationTest, TheProgressWindowShowsTheWholeTimeWhenAskedFor)
{
    FortschrittMitschrift fortschritt;
    Hilfsroutinen::Reorganisieren(&db(), false);
    EXPECT_TRUE(fortschritt.schritte().isEmpty());

    Hilfsroutinen::Reorganisieren(&db(), true);
    EXPECT_EQ(fortschritt.schritte(),
              QStringList({s("Zeige"), s("Start Reorganize /0"), s("Schliesse")}));
}

TEST_P(ReorganisationTest, ARefusedStatementStopsTheWorkAndClosesTheWindow)
{
    FortschrittMitschrift fortschritt;
    GlobaleDaten::VorgabePuffer.insert(s("1"), s("alt"));
    db().SQLExecute(s("ALTER TABLE Kategorien RENAME TO weg"));
    EXPECT_THROW(Hilfsroutinen::Reorganisieren(&db(), true), gb::DBFehler);
    EXPECT_EQ(fortschritt.schritte().last(), s("Schliesse"));
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_FALSE(GlobaleDaten::VorgabePuffer.isEmpty()); // stopped before the caches
}

TEST_P(ReorganisationTest, InsideATransactionTheCompactionWaits)
{
    GlobaleDaten::KategorienPuffer.insert(s("1"), s("alt"));
    ASSERT_TRUE(db().Begin());
    db().SQLExecute(s("DELETE FROM ListenAusgabe WHERE FeldDeutsch = 'Z-Stellung'"));
    EXPECT_NO_THROW(Hilfsroutinen::Reorganisieren(&db(), false));
    EXPECT_EQ(db().TransaktionsTiefe(), 1);
    EXPECT_TRUE(GlobaleDaten::KategorienPuffer.isEmpty());
    EXPECT_TRUE(Hilfsroutinen::FeldVorhanden(&db(), s("Z-Stellung")));
    db().Rollback();
    EXPECT_TRUE(Hilfsroutinen::FeldVorhanden(&db(), s("Z-Stellung")));
}

INSTANTIATE_BOTH_KINDS(ReorganisationTest);
