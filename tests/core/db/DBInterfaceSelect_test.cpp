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

class DBSelectTest : public DBInterfaceTest
{
protected:
    struct Fall
    {
        const char *name;
        std::function<gb::RowSet()> select;
        QStringList erwartet;
        bool geordnet;
    };

    void Pruefe(const std::vector<Fall> &faelle)
    {
        for (const Fall &f : faelle) {
            SCOPED_TRACE(f.name);
            if (f.geordnet) {
                EXPECT_EQ(Spalte(f.select()), f.erwartet);
            } else {
                EXPECT_EQ(Menge(f.select()), QSet<QString>(f.erwartet.begin(), f.erwartet.end()));
            }
        }
    }
};

TEST_P(DBSelectTest, KeyedSelectsReturnTheMatchingRowsInTheirOrder)
{
    ModellFabrik &F = *fabrik;
    const QString pAktion = F.Vorgabe(s("Aktion"), s("Reparatur"));
    const QString pTeil = F.Vorgabe(s("Ersatzteil"), s("Motor"));
    const QString pTeil2 = F.Vorgabe(s("Ersatzteil"), s("Achse"));
    const QString pHer = F.Vorgabe(s("Hersteller"), s("Märklin"));
    const QString pFktA = F.Vorgabe(s("Funktion"), s("Licht"));
    const QString pFktB = F.Vorgabe(s("Funktion"), s("Horn"));
    const QString pZug = F.Vorgabe(s("Zugbildung"), s("Rheingold"));
    const QString pZug2 = F.Vorgabe(s("Zugbildung"), s("TEE"));

    const QString m1 = F.Modell(), m2 = F.Modell();
    // Inserted so that the order by ID and the other orders differ.
    const QString h1 = F.Historie(
        m1, {{s("Datum"), F.Datum(2021, 5, 1)}, {s("Aktion"), pAktion}, {s("Titel"), s("B")}});
    const QString h2 = F.Historie(
        m1, {{s("Datum"), F.Datum(2020, 1, 1)}, {s("Aktion"), pAktion}, {s("Titel"), s("A")}});
    const QString h3 = F.Historie(m2, {{s("Aktion"), s("")}, {s("Titel"), s("C")}});
    const QString e1 = F.Ersatzteil(
        h1, {{s("Art"), pTeil}, {s("Hersteller"), pHer}, {s("ArtikelNummer"), s("200")}});
    const QString e2 = F.Ersatzteil(
        h1, {{s("Art"), pTeil}, {s("Hersteller"), pHer}, {s("ArtikelNummer"), s("100")}});
    const QString e3 = F.Ersatzteil(
        h3, {{s("Art"), pTeil2}, {s("Hersteller"), pHer}, {s("ArtikelNummer"), s("100")}});
    const QString l1 = F.Leben(m1, {{s("VonDatum"), F.Datum(2010, 1, 1)}});
    const QString l2 = F.Leben(m1, {{s("VonDatum"), F.Datum(2005, 1, 1)}});
    const QString l3 = F.Leben(m2);
    const QString d1 = F.Doku(m1), d2 = F.Doku(m1), d3 = F.Doku(m2);
    const QString f1 = F.Funktion(m1, {{s("Funktion"), pFktB}});
    const QString f2 = F.Funktion(m1, {{s("Funktion"), pFktA}});
    const QString f3 = F.Funktion(m2, {{s("Funktion"), pFktA}});
    const QString z1 = F.Zug(m1, {{s("Zug"), pZug}});
    const QString z2 = F.Zug(m2, {{s("Zug"), pZug}});
    const QString z3 = F.Zug(m1, {{s("Zug"), pZug2}});
    const QString k1 = F.Kategorie(1, s("Top"), s("1"), s("Loks"));
    const QString k2 = F.Kategorie(1, s("Top"), s("2"), s("Autos"));
    const QString k3 = F.Kategorie(2, s("1"), s("1.1"), s("Elektro"));
    const QString k4 = F.Kategorie(2, s("1"), s("1.2"), s("Dampf"));
    const QString k5 = F.Kategorie(1, s("Top"), s("2"), s("Busse")); // a second number "2"
    const QString la1 = F.ListenSpalte(2, s("Hersteller"), 1);
    const QString la2 = F.ListenSpalte(1, s("Titel"), 2);
    const QString la3 = F.ListenSpalte(3, s("Baureihe"), 1);

    Pruefe({
        {"DBSelModellID", [&] { return DBSelModellID(m2); }, {m2}, true},
        {"DBSelHistorieID", [&] { return DBSelHistorieID(h2); }, {h2}, true},
        {"DBSelHistorieModellID", [&] { return DBSelHistorieModellID(m1); }, {h1, h2}, true},
        {"DBSelHistorieModellIDDatum",
         [&] { return DBSelHistorieModellIDDatum(m1); },
         {h2, h1},
         true},
        {"DBSelHistorieVorgabe", [&] { return DBSelHistorieVorgabe(pAktion); }, {h1, h2}, false},
        {"DBSelHistorie", [&] { return DBSelHistorie(); }, {h1, h2, h3}, false},
        {"DBSelHistorieOrderATT", [&] { return DBSelHistorieOrderATT(); }, {h3, h2, h1}, true},
        {"DBSelErsatzteileID", [&] { return DBSelErsatzteileID(e2); }, {e2}, true},
        {"DBSelErsatzteileHistorieID",
         [&] { return DBSelErsatzteileHistorieID(h1); },
         {e1, e2},
         true},
        {"DBSelErsatzteileVorgabe (kind)",
         [&] { return DBSelErsatzteileVorgabe(pTeil2); },
         {e3},
         false},
        {"DBSelErsatzteileVorgabe (maker)",
         [&] { return DBSelErsatzteileVorgabe(pHer); },
         {e1, e2, e3},
         false},
        {"DBSelErsatzteile", [&] { return DBSelErsatzteile(); }, {e2, e1, e3}, true},
        {"DBSelErsatzteileOrderAHAAPT",
         [&] { return DBSelErsatzteileOrderAHAAPT(); },
         {e2, e1, e3},
         true},
        {"DBSelLebenID", [&] { return DBSelLebenID(l3); }, {l3}, true},
        {"DBSelLebenModellID", [&] { return DBSelLebenModellID(m1); }, {l1, l2}, true},
        {"DBSelLebenModellIDVonBis", [&] { return DBSelLebenModellIDVonBis(m1); }, {l2, l1}, true},
        {"DBSelLeben", [&] { return DBSelLeben(); }, {l1, l2, l3}, false},
        {"DBSelDokuID", [&] { return DBSelDokuID(d2); }, {d2}, true},
        {"DBSelDokuModellID", [&] { return DBSelDokuModellID(m1); }, {d1, d2}, true},
        {"DBSelDoku", [&] { return DBSelDoku(); }, {d1, d2, d3}, false},
        {"DBSelFunktionenID", [&] { return DBSelFunktionenID(f3); }, {f3}, true},
        {"DBSelFunktionenModellID", [&] { return DBSelFunktionenModellID(m1); }, {f1, f2}, true},
        {"DBSelFunktionenModellIDFunktion",
         [&] { return DBSelFunktionenModellIDFunktion(m1); },
         {f2, f1},
         true},
        {"DBSelFunktionenVorgabe", [&] { return DBSelFunktionenVorgabe(pFktA); }, {f2, f3}, false},
        {"DBSelFunktionen", [&] { return DBSelFunktionen(); }, {f1, f2, f3}, false},
        {"DBSelZugbildungID", [&] { return DBSelZugbildungID(z3); }, {z3}, true},
        {"DBSelZugbildungModellID", [&] { return DBSelZugbildungModellID(m1); }, {z1, z3}, true},
        {"DBSelZugbildungZugID", [&] { return DBSelZugbildungZugID(pZug); }, {z1, z2}, true},
        {"DBSelZugbildungVorgabe", [&] { return DBSelZugbildungVorgabe(pZug2); }, {z3}, false},
        {"DBSelKategorienID", [&] { return DBSelKategorienID(k4); }, {k4}, true},
        {"DBSelKategorienNummer", [&] { return DBSelKategorienNummer(s("2")); }, {k2, k5}, true},
        {"DBSelKategorienMotherNummer",
         [&] { return DBSelKategorienMotherNummer(s("1")); },
         {k3, k4},
         false},
        {"DBSelKategorienEbeneMother (Top)",
         [&] { return DBSelKategorienEbeneMother(1, s("Top")); },
         {k2, k5, k1},
         true},
        {"DBSelKategorienEbeneMother (level 2)",
         [&] { return DBSelKategorienEbeneMother(2, s("1")); },
         {k4, k3},
         true},
        {"DBSelKategorienEbeneMother (no children)",
         [&] { return DBSelKategorienEbeneMother(3, s("1.1")); },
         {},
         true},
        {"DBSelKategorienWertEbene",
         [&] { return DBSelKategorienWertEbene(s("Dampf"), 2); },
         {k4},
         true},
        {"DBSelKategorienWertEbene (other level)",
         [&] { return DBSelKategorienWertEbene(s("Dampf"), 1); },
         {},
         true},
        {"DBSelKategorienWertMother",
         [&] { return DBSelKategorienWertMother(s("Elektro"), s("1")); },
         {k3},
         true},
        {"DBSelKategorien", [&] { return DBSelKategorien(); }, {k1, k2, k3, k4, k5}, false},
        {"DBSelVorgabewerteID", [&] { return DBSelVorgabewerteID(pZug); }, {pZug}, true},
        {"DBSelVorgabewerteArt",
         [&] { return DBSelVorgabewerteArt(s("Funktion")); },
         {pFktB, pFktA},
         true},
        {"DBSelVorgabewerteWertArt",
         [&] { return DBSelVorgabewerteWertArt(s("Motor"), s("Ersatzteil")); },
         {pTeil},
         true},
        {"DBSelVorgabewerteWertArt (other kind)",
         [&] { return DBSelVorgabewerteWertArt(s("Motor"), s("Aktion")); },
         {},
         true},
        {"DBSelVorgabewerte",
         [&] { return DBSelVorgabewerte(); },
         {pTeil2, pFktB, pFktA, pTeil, pHer, pAktion, pZug, pZug2},
         true},
        {"DBSelListenAusgabe", [&] { return DBSelListenAusgabe(); }, {la2, la1, la3}, true},
        {"DBSelListenAusgabeBereich",
         [&] { return DBSelListenAusgabeBereich(1); },
         {la1, la3},
         true},
        {"DBSelModellID (no such ID)", [&] { return DBSelModellID(s("4711")); }, {}, true},
    });
}

TEST_P(DBSelectTest, UsageSelectsFindAModelThroughEveryPresetColumn)
{
    ModellFabrik &F = *fabrik;
    F.Modell(); // uses nothing
    for (const QString &spalte : ModellVorgabeSpalten()) {
        SCOPED_TRACE(spalte.toStdString());
        const QString p = F.Vorgabe(spalte, s("Wert"));
        const QString m = F.Modell({{spalte, p}});
        EXPECT_EQ(Spalte(DBSelModellVorgabe(p)), QStringList {m});
        EXPECT_TRUE(DBAvailModellVorgabe(p));
    }
    // The columns that the old usage test left out keep a preset in use as well.
    for (const char *spalte : {"Massstab", "Lackierung", "Decoder", "Tender", "Mindestradius",
                               "GeschwindigkeitArt1", "GeschwindigkeitArt2", "GeschwindigkeitArt3"})
        EXPECT_TRUE(ModellVorgabeSpalten().contains(s(spalte), Qt::CaseInsensitive)) << spalte;
    EXPECT_EQ(ModellVorgabeSpalten().size(), 26);

    const QString beide = F.Vorgabe(s("Hersteller"), s("Beides"));
    const QString m = F.Modell({{s("Hersteller"), beide}, {s("Haendler"), beide}});
    EXPECT_EQ(Spalte(DBSelModellVorgabe(beide)), QStringList {m}); // one row, not two

    for (int ebene = 1; ebene <= 5; ++ebene) {
        SCOPED_TRACE(ebene);
        const QString nummer = s("N%1").arg(ebene);
        const QString mk = F.Modell({{s("Kategorie%1").arg(ebene), nummer}});
        EXPECT_EQ(Spalte(DBSelModellKategorie(nummer)), QStringList {mk});
    }
    EXPECT_TRUE(Spalte(DBSelModellKategorie(s("N9"))).isEmpty());
}

TEST_P(DBSelectTest, TextKeysAreBoundNeverSpliced)
{
    ModellFabrik &F = *fabrik;
    const QString text = s("O'Brien \"Spur 0\"; drop table Vorgabewerte; --");
    const QString p = F.Vorgabe(s("Hersteller"), text);
    F.Vorgabe(s("Hersteller"), s("harmlos"));
    EXPECT_EQ(Spalte(DBSelVorgabewerteWertArt(text, s("Hersteller"))), QStringList {p});
    EXPECT_TRUE(DBAvailVorgabewerteWertArt(text, s("Hersteller")));
    EXPECT_FALSE(DBAvailVorgabewerteWertArt(s("x' or '1'='1"), s("Hersteller")));
    EXPECT_EQ(Anzahl(s("Vorgabewerte")), 2);
}

TEST_P(DBSelectTest, EmptyTextKeyMatchesEmptyTextButNotNull)
{
    ModellFabrik &F = *fabrik;
    const QString m = F.Modell();
    const QString leer = F.Historie(m, {{s("Aktion"), s("")}});
    F.Historie(m, {{s("Aktion"), QVariant(QMetaType(QMetaType::QString))}}); // NULL
    EXPECT_EQ(Spalte(DBSelHistorieVorgabe(s(""))), QStringList {leer});
    EXPECT_EQ(Spalte(DBSelHistorieVorgabe(QString())), QStringList {leer});
}

TEST_P(DBSelectTest, ARefusedSelectRaisesTheDatabaseError)
{
    db().SQLExecute(s("drop table Historie"));
    EXPECT_THROW(DBSelHistorie(), gb::DBFehler);
    EXPECT_THROW(DBAvailHistorieID(s("1")), gb::DBFehler);
    EXPECT_TRUE(db().Error());
}

TEST_P(DBSelectTest, TheDistributionResultCanReturnToItsFirstRow)
{
    ModellFabrik &F = *fabrik;
    const QString a = F.Modell({{s("Kategorie1"), s("1")}});
    const QString b = F.Modell({{s("Kategorie1"), s("2")}});
    gb::RowSet rs = DBSelModelleKatVerteilung();
    for (int runde = 0; runde < 2; ++runde) {
        QStringList k;
        for (; !rs.AfterLastRow(); rs.MoveNext())
            k << rs.Text(s("Kategorie1"));
        EXPECT_EQ(k, (QStringList {s("1"), s("2")}));
        rs.MoveFirst();
    }
}

INSTANTIATE_BOTH_KINDS(DBSelectTest);

TEST(DBInterfaceOhneDatenbank, EveryOperationRaisesTheNilObjectError)
{
    TestUmgebung::Zuruecksetzen();
    const std::function<void()> aufrufe[] = {
        [] { DBSelModellID(s("1")); },
        [] { DBSelModelle(); },
        [] { DBSelModelle(ModellListenFilter {}); },
        [] { DBSelModelleAusgaben(DiagrammFilter {}); },
        [] { DBCountErsatzteile({}, {}, {}, {}, {}, {}, {}); },
        [] { DBAvailModellID(s("1")); },
        [] { DBDelModellID(s("1")); },
        [] { DBDelFunktionenModellID(s("1")); },
        [] { DBDelGeloeschtAll(); },
        [] { SetDelTable(s("Modelle"), s("1")); },
        [] { DBSelGeloescht(); },
    };
    for (const auto &f : aufrufe)
        EXPECT_THROW(f(), gb::KeineDatenbank);
}
