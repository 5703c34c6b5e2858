#include "DBInterfaceTestBasis.h"

#include "core/db/DBInterface.h"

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
    const QString pFrei = F.Vorgabe(s("Hersteller"), s("Unbenutzt"));
    const QString pAktion = F.Vorgabe(s("Aktion"), s("Kauf"));
    const QString pTeil = F.Vorgabe(s("Ersatzteil"), s("Haftreifen"));
    const QString pFkt = F.Vorgabe(s("Funktion"), s("Licht"));
    const QString pZug = F.Vorgabe(s("Zugbildung"), s("Orient-Express"));
    const QString pLack = F.Vorgabe(s("Lackierung"), s("Rot"));
    const QString m = F.Modell({{s("Hersteller"), pHer}, {s("Kategorie3"), s("7.1.2")}});
    const QString h = F.Historie(m, {{s("Aktion"), pAktion}});
    const QString hOhne = F.Historie(m);
    const QString e = F.Ersatzteil(h, {{s("Art"), pTeil}});
    const QString l = F.Leben(m, {{s("Lackierung"), pLack}});
    const QString f = F.Funktion(m, {{s("Funktion"), pFkt}});
    F.Zug(m, {{s("Zug"), pZug}});
    const QString k = F.Kategorie(2, s("7"), s("7.1"), s("Güterwagen"));

    struct Fall
    {
        const char *name;
        std::function<bool(const QString &)> test;
        QString treffer;
        QString fehlt;
    };
    const Fall faelle[] = {
        {"DBAvailModellID", DBAvailModellID, m, h},
        {"DBAvailModellKategorie", DBAvailModellKategorie, s("7.1.2"), s("7.1")},
        {"DBAvailModellVorgabe", DBAvailModellVorgabe, pHer, pFrei},
        {"DBAvailHistorieID", DBAvailHistorieID, h, m},
        {"DBAvailHistorieVorgabe", DBAvailHistorieVorgabe, pAktion, pHer},
        {"DBAvailErsatzteileID", DBAvailErsatzteileID, e, h},
        {"DBAvailErsatzteileHistID", DBAvailErsatzteileHistID, h, hOhne},
        {"DBAvailErsatzteileVorgabe", DBAvailErsatzteileVorgabe, pTeil, pFkt},
        {"DBAvailLebenID", DBAvailLebenID, l, m},
        {"DBAvailLebenVorgabe", DBAvailLebenVorgabe, pLack, pHer},
        {"DBAvailFunktionenID", DBAvailFunktionenID, f, m},
        {"DBAvailFunktionenVorgabe", DBAvailFunktionenVorgabe, pFkt, pZug},
        {"DBAvailZugbildungVorgabe", DBAvailZugbildungVorgabe, pZug, pFkt},
        {"DBAvailKategorienID", DBAvailKategorienID, k, m},
        {"DBAvailVorgabewerteID", DBAvailVorgabewerteID, pFrei, m},
        {"DBAvailKategorieWertEbene",
         [](const QString &w) { return DBAvailKategorieWertEbene(w, 2); }, s("Güterwagen"),
         s("Personenwagen")},
        {"DBAvailKategorienEbeneMother",
         [](const QString &mother) { return DBAvailKategorienEbeneMother(2, mother); }, s("7"),
         s("7.1")},
        {"DBAvailVorgabewerteWertArt",
         [](const QString &w) { return DBAvailVorgabewerteWertArt(w, s("Lackierung")); }, s("Rot"),
         s("Blau")},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.test(c.treffer));
        EXPECT_FALSE(c.test(c.fehlt));
    }
    // The level is a number: the same text on another level is no match.
    EXPECT_FALSE(DBAvailKategorieWertEbene(s("Güterwagen"), 1));
    EXPECT_FALSE(DBAvailKategorienEbeneMother(1, s("7")));
}

TEST_P(DBAvailTest, APresetUsedOnlyOutsideTheCommonColumnsIsStillInUse)
{
    ModellFabrik &F = *fabrik;
    const QString massstab = F.Vorgabe(s("Massstab"), s("1:87"));
    const QString lack = F.Vorgabe(s("Lackierung"), s("Grün"));
    F.Modell({{s("Massstab"), massstab}, {s("Lackierung"), lack}});
    EXPECT_TRUE(DBAvailModellVorgabe(massstab));
    EXPECT_TRUE(DBAvailModellVorgabe(lack));
}

TEST_P(DBAvailTest, AbstractTestOnNullAndEmptyRowSets)
{
    fabrik->Modell();
    EXPECT_FALSE(DBAvailAbstract(nullptr));
    EXPECT_FALSE(DBAvailAbstract(gb::RowSet()));
    gb::RowSet leer = DBSelModellID(s("0"));
    EXPECT_FALSE(DBAvailAbstract(&leer));
    gb::RowSet voll = DBSelModelle();
    EXPECT_TRUE(DBAvailAbstract(&voll));
}

INSTANTIATE_BOTH_KINDS(DBAvailTest);
