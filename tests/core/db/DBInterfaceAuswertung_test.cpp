/*
 * Checks the queries that feed charts, the spare part summary and the list of models with
 * functions, on both database kinds. The chart test puts the same filters through five queries and
 * tells the models found apart by their Anzahl value. The spare part fixture builds one set of
 * parts with NULL, empty and orphaned links, and two tests read it: one as grouped sums, the other
 * as the single parts behind one group. Rows are created through the factory from the base
 * fixture, while the queries run on the globally open database.
 */
#include "DBInterfaceTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"

#include <functional>

using namespace DBInterface;

namespace {
// Decodes as UTF-8, which the literals with umlauts such as "Börse" and "Märklin" need.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Builds a popup choice with the tag a query compares against. An index above 0 counts as a
// selection, whatever its exact value; index 0 is the empty entry, so the default of 1 means
// "selected".
PopupWahl wahl(const QString &tag, int index = 1)
{
    return {index, tag};
}
} // namespace

// Adds nothing to its base, but gives the tests here a suite name of their own to be instantiated
// under.
class DBAuswertungTest : public DBInterfaceTest
{
};

// Each case sets some popups and expects the same models from all five queries, so a filter that
// only one of them ignores shows up.
TEST_P(DBAuswertungTest, ChartQueriesFilterByTheSetPopupsOnly)
{
    ModellFabrik &F = *fabrik;
    const QString ep3 = F.Vorgabe(s("Epoche"), s("III")), ep4 = F.Vorgabe(s("Epoche"), s("IV"));
    const QString ha1 = F.Vorgabe(s("Haendler"), s("Laden")),
                  ha2 = F.Vorgabe(s("Haendler"), s("Börse"));
    const QString he = F.Vorgabe(s("Hersteller"), s("Fleischmann"));
    const QString ort = F.Vorgabe(s("Ort"), s("Vitrine"));
    // Anzahl tells the models apart in every chart query.
    const auto modell = [&](int n, gb::DatabaseRow felder) {
        felder.append({s("Anzahl"), n});
        return F.Modell(felder);
    };
    modell(1,
           {{s("Epoche"), ep3},
            {s("Haendler"), ha1},
            {s("Kategorie1"), s("1")},
            {s("Kategorie2"), s("1.1")},
            {s("Ort"), ort}});
    modell(2,
           {{s("Epoche"), ep3},
            {s("Haendler"), ha2},
            {s("Kategorie1"), s("1")},
            {s("Kategorie2"), s("1.2")},
            {s("Hersteller"), he}});
    // Shares Kategorie2 "1.1" with model 1 but has another Kategorie1. So level 2 alone finds 1
    // and 3, while both levels together find only 1.
    modell(3,
           {{s("Epoche"), ep4},
            {s("Haendler"), ha1},
            {s("Kategorie1"), s("2")},
            {s("Kategorie2"), s("1.1")},
            {s("Ort"), ort}});
    // Leaves dealer, place, maker and the first category levels unset. It must still appear when
    // nothing is selected, so an unset filter may not drop rows whose column is empty.
    modell(4, {{s("Epoche"), ep4}, {s("Kategorie5"), s("5.5")}});

    // The position in this array is the query number printed in the trace below.
    const std::function<gb::RowSet(gb::Datenbank &, const DiagrammFilter &)> abfragen[]
        = {DBSelModelleAusgaben, DBSelModelleEinnahmen, DBSelModelleAktWert, DBSelModelleKatPreis,
           DBSelModelleKaufPreis};
    // One filter setting: setze changes a default filter, and anzahlen holds the Anzahl values of
    // the models that must remain.
    struct Fall
    {
        const char *name;
        std::function<void(DiagrammFilter &)> setze;
        QSet<QString> anzahlen;
    };
    const Fall faelle[] = {
        {"nothing selected", [](DiagrammFilter &) {}, MengeAus({s("1"), s("2"), s("3"), s("4")})},
        {"every popup on its empty entry",
         [](DiagrammFilter &f) {
             // The tag "x" matches no model, so finding all four shows that index 0 switches the
             // filter off without regard to the tag.
             for (PopupWahl *p : {&f.epoche, &f.haendler, &f.hersteller, &f.ort})
                 *p = wahl(s("x"), 0);
             for (PopupWahl &p : f.kategorie)
                 p = wahl(s("x"), 0);
         },
         MengeAus({s("1"), s("2"), s("3"), s("4")})},
        {"dealer", [&](DiagrammFilter &f) { f.haendler = wahl(ha1, 3); },
         MengeAus({s("1"), s("3")})},
        {"era and place",
         [&](DiagrammFilter &f) {
             f.epoche = wahl(ep3);
             f.ort = wahl(ort, 2);
         },
         MengeAus({s("1")})},
        {"maker", [&](DiagrammFilter &f) { f.hersteller = wahl(he); }, MengeAus({s("2")})},
        {"level 2 without level 1", [](DiagrammFilter &f) { f.kategorie[1] = wahl(s("1.1")); },
         MengeAus({s("1"), s("3")})},
        {"level 1 and 2",
         [](DiagrammFilter &f) {
             f.kategorie[0] = wahl(s("1"));
             f.kategorie[1] = wahl(s("1.1"));
         },
         MengeAus({s("1")})},
        {"level 5", [](DiagrammFilter &f) { f.kategorie[4] = wahl(s("5.5")); }, MengeAus({s("4")})},
        {"no match", [](DiagrammFilter &f) { f.kategorie[2] = wahl(s("9")); }, {}},
    };
    for (const Fall &c : faelle) {
        // A new filter per case keeps the popups of one case from reaching the next.
        DiagrammFilter f;
        c.setze(f);
        for (size_t i = 0; i < std::size(abfragen); ++i) {
            SCOPED_TRACE(std::string(c.name) + " / query " + std::to_string(i));
            // Compared as sets, so neither the order of the rows nor a repeated row matters here.
            EXPECT_EQ(Menge(abfragen[i](GlobaleDaten::DB(), f), s("Anzahl")), c.anzahlen);
        }
    }
    // The expenses chart reads the model's ID; the others read their value columns.
    gb::RowSet rs = DBSelModelleAusgaben(GlobaleDaten::DB(), {});
    // ColumnIndex is negative for a column the result lacks, so these lines check which columns
    // each query delivers even without looking at a value.
    EXPECT_GE(rs.ColumnIndex(s("ID")), 0);
    EXPECT_GE(rs.ColumnIndex(s("KaufPreis")), 0);
    EXPECT_GE(DBSelModelleEinnahmen(GlobaleDaten::DB(), {}).ColumnIndex(s("VerkaufsPreis")), 0);
    EXPECT_LT(DBSelModelleEinnahmen(GlobaleDaten::DB(), {}).ColumnIndex(s("Haendler")), 0);
    EXPECT_GE(DBSelModelleAktWert(GlobaleDaten::DB(), {}).ColumnIndex(s("AktuellerWert")), 0);
    EXPECT_GE(DBSelModelleKatPreis(GlobaleDaten::DB(), {}).ColumnIndex(s("KatalogPreis")), 0);
}

// Builds two models with history entries and seven spare parts, of which five hang on an existing
// model. The tests below refer to the parts by their texts e1 to e7.
class DBErsatzteilTest : public DBAuswertungTest
{
protected:
    void SetUp() override
    {
        // The base must run first because it supplies the factory. A skip or fatal failure there
        // only leaves the base method, so it has to be checked here before fabrik is used.
        DBAuswertungTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ModellFabrik &F = *fabrik;
        pA = F.Vorgabe(s("Ersatzteil"), s("Motor"));
        pH = F.Vorgabe(s("Hersteller"), s("Märklin"));
        pModell = F.Vorgabe(s("Hersteller"), s("Roco"));
        m1 = F.Modell({{s("Kategorie1"), s("1")},
                       {s("Hersteller"), pModell},
                       {s("Baureihe"), s("E 94")},
                       {s("Textfeld"), s("Modell 1")}});
        m2 = F.Modell({{s("Kategorie1"), s("2")}, {s("Kategorie3"), s("2.1.1")}});
        h1 = F.Historie(m1, {{s("Textfeld"), s("Reparatur 1")}, {s("Titel"), s("T1")}});
        const QString h2 = F.Historie(m2);
        const QString waise = F.Historie(s("kein Modell"));
        // A null value of string type, which is stored as NULL and so differs from the empty
        // string given to e4.
        const QVariant null = QVariant(QMetaType(QMetaType::QString));
        // e1 and e2 agree in kind, maker and number but belong to different models. They form one
        // group with count 2 + 3 = 5 and price 100 + 50 = 150; prices are added as they are, not
        // multiplied by the count.
        teil(h1, pA, pH, s("10"), 2, 100, s("e1"));
        teil(h2, pA, pH, s("10"), 3, 50, s("e2"));
        teil(h1, null, pH, s("20"), 1, 10, s("e3"));
        teil(h1, s(""), pH, s("20"), 1, 20, s("e4"));
        teil(waise, pA, pH, s("10"), 100, 100, s("waise")); // model is gone
        teil(s("keine Historie"), pA, pH, s("10"), 100, 100, s("ohne")); // entry is gone
        teil(h1, pA, null, s("10"), 4, 40, s("e7"));
    }
    // Takes kind and maker as QVariant so that a caller can pass NULL as well as an empty string.
    void teil(const QString &h, const QVariant &art, const QVariant &her, const QString &nr,
              int anzahl, int preis, const QString &text)
    {
        fabrik->Ersatzteil(h,
                           {{s("Art"), art},
                            {s("Hersteller"), her},
                            {s("ArtikelNummer"), nr},
                            {s("Anzahl"), anzahl},
                            {s("Preis"), preis},
                            {s("Textfeld"), text}});
    }
    // "kind|maker|number|count|price" per summary row, NULL shown as "~".
    static QStringList Zusammenfassung(gb::RowSet rs)
    {
        QStringList out;
        // NULL is tested before the text is read, otherwise a NULL kind and an empty kind would
        // look alike in the summary.
        const auto t = [&](const char *n) { return rs.IsNull(s(n)) ? s("~") : rs.Text(s(n)); };
        for (; !rs.AfterLastRow(); rs.MoveNext())
            out << QStringList {t("ErsatzArt"), t("ErsatzHersteller"), t("ErsatzArtikelNummer"),
                                t("ErsatzAnzahl"), t("ErsatzPreis")}
                       .join(QLatin1Char('|'));
        return out;
    }
    // Writes an expected row in the form Zusammenfassung returns; rest holds the last three fields
    // already joined.
    QString z(const QString &art, const QString &her, const char *rest) const
    {
        return art + QLatin1Char('|') + her + QLatin1Char('|') + s(rest);
    }
    QString pA, pH, pModell, m1, m2, h1;
};

TEST_P(DBErsatzteilTest, SummaryGroupsSumsAndOrdersAlikeOnBothKinds)
{
    // An empty argument sets no restriction in the summary query.
    const QString x;
    // The orphans would raise the last group to 205 pieces if they were counted. The order is
    // fixed as NULL, then empty, then a value, for kind and then maker. PostgreSQL by default
    // sorts NULL last and SQLite sorts it first, so the query has to settle this itself.
    EXPECT_EQ(Zusammenfassung(DBCountErsatzteile(GlobaleDaten::DB(), x, x, x, x, x, x, x)),
              (QStringList {z(s("~"), pH, "20|1|10"), z(s(""), pH, "20|1|20"),
                            z(pA, s("~"), "10|4|40"), z(pA, pH, "10|5|150")}));
    EXPECT_EQ(Zusammenfassung(DBCountErsatzteile(GlobaleDaten::DB(), pA, pH, x, x, x, x, x)),
              (QStringList {z(pA, pH, "10|5|150")}));
    // Category level 1 is "1" only for the first model. This takes e2 out of the last group,
    // leaving 2 pieces at 100.
    EXPECT_EQ(Zusammenfassung(DBCountErsatzteile(GlobaleDaten::DB(), x, x, s("1"), x, x, x, x)),
              (QStringList {z(s("~"), pH, "20|1|10"), z(s(""), pH, "20|1|20"),
                            z(pA, s("~"), "10|4|40"), z(pA, pH, "10|2|100")}));
    // Only the second model has this level 3 category, so e2 alone remains with 3 pieces at 50.
    EXPECT_EQ(Zusammenfassung(DBCountErsatzteile(GlobaleDaten::DB(), x, x, x, x, s("2.1.1"), x, x)),
              (QStringList {z(pA, pH, "10|3|50")}));
    // One part of the group lends its text.
    gb::RowSet rs = DBCountErsatzteile(GlobaleDaten::DB(), pA, pH, x, x, x, x, x);
    // Either text is right, since the group has no preferred part.
    EXPECT_TRUE(rs.Text(s("ErsatzTextfeld")) == s("e1") || rs.Text(s("ErsatzTextfeld")) == s("e2"));
}

// Here the first three arguments name one summary row, so an empty kind or maker means "without a
// value" and not "any" as in the summary. The category arguments after them still restrict nothing
// when empty.
TEST_P(DBErsatzteilTest, ExpansionListsThePartsOfOneSummaryRowWithTheirModel)
{
    const QString x;
    EXPECT_EQ(
        Menge(DBSelErsatzteileHistorieModell(GlobaleDaten::DB(), pA, pH, s("10"), x, x, x, x, x),
              s("ErsatzTextfeld")),
        MengeAus({s("e1"), s("e2")}));
    // An empty kind lists the parts whose kind is NULL and those whose kind is empty.
    EXPECT_EQ(
        Menge(DBSelErsatzteileHistorieModell(GlobaleDaten::DB(), x, pH, s("20"), x, x, x, x, x),
              s("ErsatzTextfeld")),
        MengeAus({s("e3"), s("e4")}));
    // The empty maker picks e7, whose maker is NULL, and leaves out e1 and e2, which have one.
    EXPECT_EQ(
        Menge(DBSelErsatzteileHistorieModell(GlobaleDaten::DB(), pA, x, s("10"), x, x, x, x, x),
              s("ErsatzTextfeld")),
        MengeAus({s("e7")}));
    // The argument after the part number is category level 1; "2" keeps only the part of the
    // second model.
    EXPECT_EQ(Menge(DBSelErsatzteileHistorieModell(GlobaleDaten::DB(), pA, pH, s("10"), s("2"), x,
                                                   x, x, x),
                    s("ErsatzTextfeld")),
              MengeAus({s("e2")}));

    gb::RowSet rs
        = DBSelErsatzteileHistorieModell(GlobaleDaten::DB(), pA, x, s("10"), x, x, x, x, x);
    // Stops the test when no row came, because the lines below read cells of the current row.
    ASSERT_FALSE(rs.AfterLastRow());
    // ID and Hersteller are the model's, though the spare part has columns of these names.
    EXPECT_EQ(rs.Text(s("ID")), m1);
    EXPECT_EQ(rs.Text(s("Hersteller")), pModell);
    EXPECT_EQ(rs.Integer(s("ErsatzAnzahl")), 4);
    EXPECT_EQ(rs.Integer(s("Preis")), 40);
    EXPECT_EQ(rs.Text(s("HistorieTextfeld")), s("Reparatur 1"));
    EXPECT_EQ(rs.Text(s("ModelleTextfeld")), s("Modell 1"));
    EXPECT_EQ(rs.Text(s("Titel")), s("T1"));
    EXPECT_EQ(rs.Text(s("Baureihe")), s("E 94"));
    // The test data fills none of these four, so only their presence is checked.
    EXPECT_GE(rs.ColumnIndex(s("Betriebsnr")), 0);
    EXPECT_GE(rs.ColumnIndex(s("Seriennummer")), 0);
    EXPECT_GE(rs.ColumnIndex(s("Aktion")), 0);
    EXPECT_GE(rs.ColumnIndex(s("Datum")), 0);
}

// A model appears once for each of its functions, and a model without functions not at all.
TEST_P(DBAuswertungTest, ModelsWithFunctionsComeOncePerFunctionInModelOrder)
{
    ModellFabrik &F = *fabrik;
    const QString her = F.Vorgabe(s("Hersteller"), s("Piko"));
    const QString a = F.Modell(
        {{s("Baureihe"), s("BR 218")}, {s("Hersteller"), her}, {s("Textfeld"), s("Diesellok")}});
    const QString ohne = F.Modell();
    const QString b = F.Modell({{s("Baureihe"), s("BR 103")}});
    // This function is created before those of the first model, so the expected order a, a, a, b
    // can't come from the order in which the functions were added.
    F.Funktion(b);
    for (int i = 0; i < 3; ++i)
        F.Funktion(a, {{s("Textfeld"), s("Funktion %1").arg(i)}});
    gb::RowSet rs = DBSelModelleFunktionen(GlobaleDaten::DB());
    QStringList modelle;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        EXPECT_EQ(rs.Text(s("ModID")), rs.Text(s("ModellID")));
        if (rs.Text(s("ModID")) == a) {
            EXPECT_EQ(rs.Text(s("ModText")), s("Diesellok"));
            EXPECT_EQ(rs.Text(s("Baureihe")), s("BR 218"));
            EXPECT_EQ(rs.Text(s("Hersteller")), her);
        }
        modelle << rs.Text(s("ModID"));
    }
    EXPECT_EQ(modelle, (QStringList {a, a, a, b}));
    EXPECT_FALSE(modelle.contains(ohne));
}

// Parameterised tests run only for suites instantiated by name. The derived fixture needs its own
// line and does not repeat the tests of its base.
INSTANTIATE_BOTH_KINDS(DBAuswertungTest);
INSTANTIATE_BOTH_KINDS(DBErsatzteilTest);
