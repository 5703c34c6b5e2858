/*
 * Checks the yes-or-no queries that tell whether a record exists or a preset value is still in
 * use, on both database kinds. One test links a model to one row of each sub-record table and runs
 * a table of cases with a matching and a non-matching ID. The others look at presets in less
 * common model columns and at the shared test for an empty result.
 */
#include "DBInterfaceTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"

#include <functional>

using namespace DBInterface;

namespace {
QString s(const char *t)
{
    return QString::fromUtf8(t);
}
} // namespace

class DBAvailTest : public DBInterfaceTest
{
};

TEST_P(DBAvailTest, EveryTestAnswersTrueForAMatchAndFalseOtherwise)
{
    ModellFabrik &F = *fabrik;
    const QString pHer = F.Vorgabe(s("Hersteller"), s("Roco"));
    // Used by no row. DBAvailVorgabewerteID must still find it, since that query asks whether the
    // preset exists and not whether it is in use.
    const QString pFrei = F.Vorgabe(s("Hersteller"), s("Unbenutzt"));
    const QString pAktion = F.Vorgabe(s("Aktion"), s("Kauf"));
    const QString pTeil = F.Vorgabe(s("Ersatzteil"), s("Haftreifen"));
    const QString pFkt = F.Vorgabe(s("Funktion"), s("Licht"));
    const QString pZug = F.Vorgabe(s("Zugbildung"), s("Orient-Express"));
    const QString pLack = F.Vorgabe(s("Lackierung"), s("Rot"));
    const QString m = F.Modell({{s("Hersteller"), pHer}});
    const QString h = F.Historie(m, {{s("Aktion"), pAktion}});
    F.Ersatzteil(h, {{s("Art"), pTeil}});
    F.Leben(m, {{s("Lackierung"), pLack}});
    F.Funktion(m, {{s("Funktion"), pFkt}});
    F.Zug(m, {{s("Zug"), pZug}});

    // One query with an ID it must find and one it must not. Most missing IDs do exist elsewhere:
    // h is a history entry but no model, and pHer is used by the model but by no history entry. A
    // query that looks in the wrong table or column therefore fails.
    struct Fall
    {
        const char *name;
        std::function<bool(gb::Datenbank &, const QString &)> test;
        QString treffer;
        QString fehlt;
    };
    const Fall faelle[] = {
        {"DBAvailModellID", DBAvailModellID, m, h},
        {"DBAvailModellVorgabe", DBAvailModellVorgabe, pHer, pFrei},
        {"DBAvailHistorieID", DBAvailHistorieID, h, m},
        {"DBAvailHistorieVorgabe", DBAvailHistorieVorgabe, pAktion, pHer},
        {"DBAvailErsatzteileVorgabe", DBAvailErsatzteileVorgabe, pTeil, pFkt},
        {"DBAvailLebenVorgabe", DBAvailLebenVorgabe, pLack, pHer},
        {"DBAvailFunktionenVorgabe", DBAvailFunktionenVorgabe, pFkt, pZug},
        {"DBAvailZugbildungVorgabe", DBAvailZugbildungVorgabe, pZug, pFkt},
        {"DBAvailVorgabewerteID", DBAvailVorgabewerteID, pFrei, m},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.test(GlobaleDaten::DB(), c.treffer));
        EXPECT_FALSE(c.test(GlobaleDaten::DB(), c.fehlt));
    }
}

// Scale and paint are checked too, so the model query has to look at more columns than the maker.
TEST_P(DBAvailTest, APresetUsedOnlyOutsideTheCommonColumnsIsStillInUse)
{
    ModellFabrik &F = *fabrik;
    const QString massstab = F.Vorgabe(s("Massstab"), s("1:87"));
    const QString lack = F.Vorgabe(s("Lackierung"), s("Grün"));
    F.Modell({{s("Massstab"), massstab}, {s("Lackierung"), lack}});
    EXPECT_TRUE(DBAvailModellVorgabe(GlobaleDaten::DB(), massstab));
    EXPECT_TRUE(DBAvailModellVorgabe(GlobaleDaten::DB(), lack));
}

TEST_P(DBAvailTest, AbstractTestOnEmptyRowSets)
{
    // With one model stored, the false for ID "0" comes from the ID and not from an empty table.
    fabrik->Modell();
    // A row set that never came from a query counts as empty.
    EXPECT_FALSE(DBAvailAbstract(gb::RowSet()));
    EXPECT_FALSE(DBAvailAbstract(DBSelModellID(GlobaleDaten::DB(), s("0"))));
    EXPECT_TRUE(DBAvailAbstract(DBSelModelle(GlobaleDaten::DB())));
}

INSTANTIATE_BOTH_KINDS(DBAvailTest);
