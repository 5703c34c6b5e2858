#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/reports/Diagramme.h"
#include "core/schema/DBSchema.h"

#include <QLocale>

#include <limits>
#include <memory>

using Diagramme::Art;

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A fresh database of the parameter's kind, open as the program's, with the clock on
// 15 March 2025: the monthly axis runs from January 2021 (0) to March 2025 (50), the yearly
// one from 1977 (0) to 2025 (48).
class DiagrammeTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        frisch = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        ASSERT_TRUE(DBSchema::Erstelle(frisch->db.get(), GetParam()));
        frisch->AlsGlobale();
        fabrik = std::make_unique<ModellFabrik>(*frisch->db);
    }
    void TearDown() override
    {
        fabrik.reset();
        frisch.reset();
    }

    ModellFabrik &F() { return *fabrik; }
    static QString D(int j, int m, int t) { return ModellFabrik::Datum(j, m, t); }

    // The amounts of the axis by period index, only those that are not 0.
    static QMap<qint64, qint64> betraege(const GraphikAchse::Achse &a)
    {
        QMap<qint64, qint64> out;
        for (qsizetype i = 0; i < a.werte.size(); ++i)
            if (a.werte.at(i).Betrag != 0)
                out.insert(i, a.werte.at(i).Betrag);
        return out;
    }
    QMap<qint64, qint64> rechne(Art art, qint64 ansicht = 0, bool ersatzteile = false,
                                const DBInterface::DiagrammFilter &popups = {})
    {
        Diagramme::Filter f;
        f.ansicht = ansicht;
        f.ersatzteile = ersatzteile;
        f.popups = popups;
        return betraege(Diagramme::Berechne(*frisch->db, art, f, QDate(2025, 3, 15)));
    }
    // Every period from a to b with the amount.
    static QMap<qint64, qint64> lauf(qint64 a, qint64 b, qint64 betrag)
    {
        QMap<qint64, qint64> out;
        for (qint64 i = a; i <= b; ++i)
            out.insert(i, betrag);
        return out;
    }

    std::unique_ptr<TestUmgebung::FrischeDatenbank> frisch;
    std::unique_ptr<ModellFabrik> fabrik;
};

} // namespace

TEST_P(DiagrammeTest, ExpensesAddQuantityTimesPriceInThePeriodOfPurchase)
{
    F().Modell({{s("Anzahl"), 2}, {s("KaufPreis"), 1250}, {s("KaufDatum"), D(2024, 5, 10)}});
    F().Modell({{s("Anzahl"), 1}, {s("KaufPreis"), 100}, {s("KaufDatum"), D(2024, 5, 31)}});
    F().Modell({{s("Anzahl"), 1}, {s("KaufPreis"), 7}, {s("KaufDatum"), D(2020, 12, 31)}});
    F().Modell({{s("Anzahl"), 5}, {s("KaufPreis"), 7}}); // no purchase date
    F().Modell({{s("Anzahl"), 0}, {s("KaufPreis"), 900}, {s("KaufDatum"), D(2023, 1, 2)}});
    F().Modell({{s("Anzahl"), 3}, {s("KaufPreis"), 0}, {s("KaufDatum"), D(2023, 1, 2)}});
    F().Modell({{s("Anzahl"), 4}, {s("KaufPreis"), 10}, {s("KaufDatum"), D(2025, 4, 1)}});
    // May 2024 is period 40 of the months, 2024 period 47 of the years; the model bought
    // before the axis is not drawn into its first period.
    EXPECT_EQ(rechne(Art::Ausgaben), (QMap<qint64, qint64> {{40, 2600}}));
    EXPECT_EQ(rechne(Art::Ausgaben, 1), (QMap<qint64, qint64> {{43, 7}, {47, 2600}, {48, 40}}));
}

TEST_P(DiagrammeTest, IncomeCountsSoldModelsOnlyInThePeriodOfSale)
{
    F().Modell({{s("Anzahl"), 2}, {s("VerkaufsPreis"), 1250}, {s("VerkaufsDatum"), D(2022, 2, 1)}});
    F().Modell({{s("Anzahl"), 1}, {s("VerkaufsPreis"), 50}, {s("VerkaufsDatum"), D(2022, 2, 28)}});
    F().Modell({{s("Anzahl"), 1}, {s("VerkaufsPreis"), 999}}); // never sold
    F().Modell({{s("Anzahl"), 1}, {s("VerkaufsPreis"), 999}, {s("VerkaufsDatum"), D(2019, 1, 1)}});
    EXPECT_EQ(rechne(Art::Einnahmen), (QMap<qint64, qint64> {{13, 2550}}));
    EXPECT_EQ(rechne(Art::Einnahmen, 1), (QMap<qint64, qint64> {{42, 999}, {45, 2550}}));
}

TEST_P(DiagrammeTest, SparePartsAddTheirPriceInThePeriodOfTheirHistoryEntry)
{
    const QString m
        = F().Modell({{s("Anzahl"), 2}, {s("KaufPreis"), 1000}, {s("KaufDatum"), D(2024, 5, 10)}});
    const QString h = F().Historie(m, {{s("Datum"), D(2023, 3, 2)}});
    F().Ersatzteil(h, {{s("Preis"), 300}, {s("Anzahl"), 3}}); // its quantity is not applied
    F().Ersatzteil(h, {{s("Preis"), 450}});
    // A model without a purchase date still brings its spare parts.
    const QString ohne = F().Modell({{s("KaufPreis"), 5000}});
    F().Ersatzteil(F().Historie(ohne, {{s("Datum"), D(2025, 3, 1)}}), {{s("Preis"), 20}});
    // Entries off the axis and without a date add nothing.
    F().Ersatzteil(F().Historie(ohne, {{s("Datum"), D(2020, 1, 1)}}), {{s("Preis"), 1}});
    F().Ersatzteil(F().Historie(ohne, {{s("Datum"), ModellFabrik::KeinDatum()}}),
                   {{s("Preis"), 2}});
    F().Historie(m, {{s("Datum"), D(2023, 3, 9)}}); // an entry without parts

    EXPECT_EQ(rechne(Art::Ausgaben), (QMap<qint64, qint64> {{40, 2000}}));
    EXPECT_EQ(rechne(Art::Ausgaben, 0, true),
              (QMap<qint64, qint64> {{26, 750}, {40, 2000}, {50, 20}}));
    EXPECT_EQ(rechne(Art::Ausgaben, 1, true),
              (QMap<qint64, qint64> {{43, 1}, {46, 750}, {47, 2000}, {48, 20}}));
    // Only the expense chart has spare parts.
    EXPECT_EQ(rechne(Art::Einnahmen, 0, true), (QMap<qint64, qint64> {}));
}

TEST_P(DiagrammeTest, FiltersRestrictTheModelsAndTheirSpareParts)
{
    const QString maerklin = F().Vorgabe(s("Hersteller"), s("Märklin"));
    const QString roco = F().Vorgabe(s("Hersteller"), s("Roco"));
    const QString a = F().Modell({{s("Hersteller"), maerklin},
                                  {s("Kategorie2"), s("7")},
                                  {s("KaufPreis"), 100},
                                  {s("KaufDatum"), D(2024, 1, 5)}});
    const QString b = F().Modell(
        {{s("Hersteller"), roco}, {s("KaufPreis"), 10}, {s("KaufDatum"), D(2024, 1, 6)}});
    F().Ersatzteil(F().Historie(a, {{s("Datum"), D(2024, 2, 1)}}), {{s("Preis"), 1}});
    F().Ersatzteil(F().Historie(b, {{s("Datum"), D(2024, 2, 1)}}), {{s("Preis"), 2}});

    DBInterface::DiagrammFilter f;
    EXPECT_EQ(rechne(Art::Ausgaben, 0, true, f), (QMap<qint64, qint64> {{36, 110}, {37, 3}}));
    f.hersteller = {2, maerklin};
    EXPECT_EQ(rechne(Art::Ausgaben, 0, true, f), (QMap<qint64, qint64> {{36, 100}, {37, 1}}));
    f.kategorie[1] = {1, s("8")};
    EXPECT_EQ(rechne(Art::Ausgaben, 0, true, f), (QMap<qint64, qint64> {}));
    // Row 0 and no selection set no condition, whatever their tag.
    DBInterface::DiagrammFilter leer;
    leer.hersteller = {0, roco};
    leer.ort = {-1, s("x")};
    EXPECT_EQ(rechne(Art::Ausgaben, 0, true, leer), (QMap<qint64, qint64> {{36, 110}, {37, 3}}));
}

TEST_P(DiagrammeTest, HeldModelsCountFromPurchaseToSale)
{
    // The rule of the three holding charts, kept as it stands: a purchase before the axis or
    // after it counts from the first period, a sale before the axis in the first period, a sale
    // after the axis or none up to the last period.
    struct Fall
    {
        const char *name;
        QString kauf, verkauf;
        qint64 von, bis; // monthly periods; von > bis: counts nowhere
    };
    const QString kein = ModellFabrik::KeinDatum();
    const Fall faelle[] = {
        {"bought in March, held", D(2025, 3, 2), kein, 50, 50},
        {"bought ten years ago, held", D(2015, 6, 1), kein, 0, 50},
        {"no dates at all", kein, kein, 0, 50},
        {"no purchase date, sold", kein, D(2023, 2, 1), 0, 25},
        {"bought and sold in one month", D(2022, 6, 3), D(2022, 6, 30), 17, 17},
        {"sold before bought", D(2023, 6, 1), D(2022, 6, 1), 1, 0},
        {"bought and sold before the axis", D(2010, 1, 1), D(2012, 1, 1), 0, 0},
        {"bought later, sold before the axis", D(2022, 1, 1), D(2012, 1, 1), 1, 0},
        {"bought after the axis", D(2026, 1, 1), kein, 0, 50},
        {"sold after the axis", D(2024, 1, 1), D(2027, 1, 1), 36, 50},
    };
    // Each case is a model of its own maker, so one database holds them all.
    QStringList hersteller;
    for (const Fall &f : faelle) {
        hersteller << F().Vorgabe(s("Hersteller"), QLatin1String(f.name));
        F().Modell({{s("Hersteller"), hersteller.last()},
                    {s("Anzahl"), 3},
                    {s("KaufPreis"), 1999},
                    {s("KatalogPreis"), 1999},
                    {s("AktuellerWert"), 1999},
                    {s("KaufDatum"), f.kauf},
                    {s("VerkaufsDatum"), f.verkauf}});
    }
    for (Art art : {Art::AktWert, Art::KatPreis, Art::KaufPreis}) {
        for (qsizetype i = 0; i < hersteller.size(); ++i) {
            const Fall &f = faelle[i];
            SCOPED_TRACE(std::string(Diagramme::Konfig(art).key) + ": " + f.name);
            DBInterface::DiagrammFilter filter;
            filter.hersteller = {int(i) + 1, hersteller.at(i)};
            const QMap<qint64, qint64> erwartet
                = f.von > f.bis ? QMap<qint64, qint64>() : lauf(f.von, f.bis, 5997);
            EXPECT_EQ(rechne(art, 0, false, filter), erwartet);
        }
    }
}

TEST_P(DiagrammeTest, EachHoldingChartReadsItsOwnPrice)
{
    F().Modell({{s("Anzahl"), 2},
                {s("KaufPreis"), 0},
                {s("KatalogPreis"), 4950},
                {s("AktuellerWert"), 7},
                {s("KaufDatum"), D(2025, 2, 1)}});
    EXPECT_EQ(rechne(Art::KatPreis), lauf(49, 50, 9900));
    EXPECT_EQ(rechne(Art::KaufPreis), (QMap<qint64, qint64> {}));
    EXPECT_EQ(rechne(Art::AktWert), lauf(49, 50, 14));
    EXPECT_EQ(rechne(Art::KatPreis, 1), lauf(48, 48, 9900));
}

TEST_P(DiagrammeTest, NullDatesCountAsNoDate)
{
    // A date column left NULL by another program: an unsold model counts up to the last
    // period, not in the first one only.
    F().Modell({{s("Anzahl"), 1},
                {s("KaufPreis"), 10},
                {s("AktuellerWert"), 10},
                {s("VerkaufsPreis"), 10},
                {s("KaufDatum"), QVariant()},
                {s("VerkaufsDatum"), QVariant()}});
    EXPECT_EQ(rechne(Art::AktWert), lauf(0, 50, 10));
    EXPECT_EQ(rechne(Art::KaufPreis, 1), lauf(0, 48, 10));
    EXPECT_EQ(rechne(Art::Ausgaben), (QMap<qint64, qint64> {}));
    EXPECT_EQ(rechne(Art::Einnahmen), (QMap<qint64, qint64> {}));
}

TEST_P(DiagrammeTest, AmountsAtTheSixtyFourBitEdgeStayThere)
{
    // The columns hold 32 bits on PostgreSQL: three of the largest products pass 64 bits.
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr int gross = std::numeric_limits<int>::max();
    for (int i = 0; i < 3; ++i)
        F().Modell({{s("Anzahl"), gross},
                    {s("KaufPreis"), gross},
                    {s("KaufDatum"), D(2024, 5, 10)},
                    {s("VerkaufsDatum"), D(2024, 6, 1)}});
    F().Modell({{s("Anzahl"), 1}, {s("KaufPreis"), -5}, {s("KaufDatum"), D(2024, 7, 10)}});
    EXPECT_EQ(rechne(Art::Ausgaben), (QMap<qint64, qint64> {{40, max}, {42, -5}}));
    QMap<qint64, qint64> gehalten = lauf(42, 50, -5);
    gehalten.insert(40, max);
    gehalten.insert(41, max);
    EXPECT_EQ(rechne(Art::KaufPreis), gehalten);
}

TEST_P(DiagrammeTest, AnEmptyCatalogueDrawsTheLastPeriodOnly)
{
    const GraphikAchse::Achse a
        = Diagramme::Berechne(*frisch->db, Art::KatPreis, {}, QDate(2025, 3, 15));
    const GraphikAchse::ChartDaten d = Diagramme::Chart(Art::KatPreis, a, 2);
    EXPECT_EQ(d.labels, (QStringList {"", QLocale().monthName(3, QLocale::ShortFormat)}));
    EXPECT_EQ(d.werte, (QList<double> {0, 0}));
    EXPECT_EQ(d.farbe, QColor(0xFF, 0x00, 0x00));
}

TEST_P(DiagrammeTest, CategoriesOfALevelComeInTheOrderOfTheirText)
{
    F().Kategorie(1, s("Top"), s("2"), s("Wagen"));
    F().Kategorie(1, s("Top"), s("1"), s("Loks"));
    F().Kategorie(2, s("1"), s("11"), s("Dampf"));
    const QList<Diagramme::Kategorie> k = Diagramme::Kategorien(*frisch->db, 1, s("Top"));
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(k[0].wert, s("Loks"));
    EXPECT_EQ(k[0].nummer, s("1"));
    EXPECT_EQ(Diagramme::Kategorien(*frisch->db, 2, s("1")).size(), 1);
    EXPECT_TRUE(Diagramme::Kategorien(*frisch->db, 2, QString()).isEmpty());
}

INSTANTIATE_BOTH_KINDS(DiagrammeTest);

namespace {

// Texts only a local file keeps in its date and amount columns (a server refuses them).
class DiagrammeDateiTest : public DiagrammeTest
{
};

} // namespace

TEST_P(DiagrammeDateiTest, StoredTextsOfEveryFormFindTheirPeriod)
{
    const struct
    {
        const char *kauf;
        QVariant anzahl, preis;
    } kaeufe[] = {
        {"2024-05-31 23:59:59", 1, 1}, // the last second of May 2024 (40)
        {"2024-06-01 00:00:00", 1, 2}, // the first of June (41)
        {"2024-05-10", 1, 4}, // a day without its time
        {"  2024-05-10 08:00:00", 1, 8},
        {"2024-05-10T08:00:00", 1, 16},
        {"2023-02-29 00:00:00", 1, 32}, // no such day: no date
        {"1715-01-01 00:00:00", 1, 64}, // the stored invalid date
        {"2020-12-31 23:59:59", 1, 128}, // before the first period
        {"2021-01-01 00:00:00", 1, 256}, // its first second (0)
        {"2025-03-31 23:59:59", 1, 512}, // the last period (50)
        {"2025-04-01 00:00:00", 1, 1024}, // after it
        {"2022-01-15 00:00:00", 1, s("12.7")}, // amounts as texts: Jan 2022 (12)
        {"2022-02-01 00:00:00", s(" 3 "), s("1000")}, // Feb 2022 (13)
    };
    for (const auto &k : kaeufe)
        F().Modell({{s("Anzahl"), k.anzahl},
                    {s("KaufPreis"), k.preis},
                    {s("KaufDatum"), s(k.kauf)}});
    EXPECT_EQ(rechne(Art::Ausgaben),
              (QMap<qint64, qint64> {{0, 256}, {12, 12}, {13, 3000}, {40, 29}, {41, 2}, {50, 512}}));

    // Held from an impossible purchase date: counted from the first period.
    F().Modell({{s("AktuellerWert"), 5},
                {s("KaufDatum"), s("2023-02-29 00:00:00")},
                {s("VerkaufsDatum"), s("2024-05-31 23:59:59")}});
    F().Modell({{s("AktuellerWert"), 7},
                {s("KaufDatum"), s("2024-06-01")},
                {s("VerkaufsDatum"), s("2024-06-30 23:59:59")}});
    QMap<qint64, qint64> gehalten = lauf(0, 40, 5);
    gehalten.insert(41, 7);
    EXPECT_EQ(rechne(Art::AktWert), gehalten);
}

INSTANTIATE_KIND(DiagrammeDateiTest, 3);
