#include "ModellListeTestBasis.h"

#include <QRandomGenerator>

#include <cmath>
#include <limits>

using namespace ModellListe;

namespace {

// A table of one measure column ("Länge") filled with the given values as the build fills it.
Tabelle laengen(const std::vector<double> &werte)
{
    Tabelle t({s("Länge")});
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const QString texte[] = {QString::number(werte[i]), QString::number(i)};
        const qint64 w[] = {DoubleSchluessel(werte[i])};
        FuegeZeileAn(t, texte, w);
    }
    return t;
}

std::vector<int> reihenfolge(const Tabelle &t)
{
    std::vector<int> out;
    for (int r = 0; r < t.ZeilenAnzahl(); ++r)
        out.push_back(t.ID(r).toInt());
    return out;
}

} // namespace

TEST(ModellListeSortierung, DoubleKeysKeepTheOrderOfTheValues)
{
    const double werte[] = {-std::numeric_limits<double>::infinity(),
                            -1e300,
                            -2.5,
                            -1e-300,
                            0.0,
                            1e-300,
                            0.1,
                            16.2,
                            16.5,
                            16.9,
                            17.5,
                            1e300,
                            std::numeric_limits<double>::infinity()};
    for (std::size_t i = 1; i < std::size(werte); ++i)
        EXPECT_LT(DoubleSchluessel(werte[i - 1]), DoubleSchluessel(werte[i])) << werte[i];
    EXPECT_EQ(DoubleSchluessel(-0.0), DoubleSchluessel(0.0));
    EXPECT_EQ(DoubleSchluessel(std::nan("")), KeinWert);
}

// Values that differ by less than 1 are told apart, and the order is a total one: no pair
// compares equal one way and unequal the other.
TEST(ModellListeSortierung, MeasuresSortByTheirValueNotTheirWholePart)
{
    Tabelle t = laengen({17.5, 16.2, 16.9, 16.5, 100, 20, 0});
    t.Sortiere(0, true);
    EXPECT_EQ(reihenfolge(t), (std::vector<int> {6, 1, 3, 2, 0, 5, 4}));
    t.Sortiere(0, false);
    EXPECT_EQ(reihenfolge(t), (std::vector<int> {4, 5, 0, 2, 3, 1, 6}));
    t.Sortiere(-1, true);
    EXPECT_EQ(reihenfolge(t), (std::vector<int> {0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(t.SortSpalte(), -1);
    t.Sortiere(7, true); // no such column: the order of the query
    EXPECT_EQ(reihenfolge(t), (std::vector<int> {0, 1, 2, 3, 4, 5, 6}));
}

// Many equal values in a large list, in both directions: ordered by value, and rows of equal
// value stay in the order the query gave them.
TEST(ModellListeSortierung, EqualValuesKeepTheQueryOrderInBothDirections)
{
    QRandomGenerator zufall(42);
    std::vector<double> werte;
    for (int i = 0; i < 20000; ++i)
        werte.push_back(zufall.bounded(40) / 4.0);
    Tabelle t = laengen(werte);
    for (bool auf : {true, false}) {
        SCOPED_TRACE(auf);
        t.Sortiere(0, auf);
        const std::vector<int> r = reihenfolge(t);
        ASSERT_EQ(r.size(), werte.size());
        for (std::size_t i = 1; i < r.size(); ++i) {
            const double a = werte[std::size_t(r[i - 1])];
            const double b = werte[std::size_t(r[i])];
            ASSERT_TRUE(auf ? a <= b : a >= b) << i;
            if (a == b) {
                ASSERT_LT(r[i - 1], r[i]) << i;
            }
        }
    }
}

using ModellListeSortierungDB = ModellListeTest;

// Number, money, year and date columns sort by value in every date format; cells without a
// value (no year, no date) come first in ascending order.
TEST_P(ModellListeSortierungDB, ValueColumnsSortByValue)
{
    struct Modell
    {
        double laenge;
        qint64 preis;
        qint64 jahr;
        QString kauf;
    };
    const Modell modelle[] = {
        {100, 1000, 1999, ModellFabrik::Datum(2021, 1, 2)},
        {20, 999, 10000, ModellFabrik::Datum(1965, 7, 1)},
        {16.5, 100000, 987, ModellFabrik::KeinDatum()},
        {0, -5, 2000, ModellFabrik::Datum(2020, 12, 31)},
        {16.2, 1001, 200, ModellFabrik::Datum(1999, 3, 4)},
    };
    QStringList id;
    for (const Modell &m : modelle)
        id << F().Modell({{s("Laenge"), m.laenge},
                          {s("KaufPreis"), m.preis},
                          {s("Baujahr"), m.jahr},
                          {s("KaufDatum"), m.kauf}});
    const QStringList titel = liste("Länge;Kaufpreis;Baujahr;Kaufdatum;Baureihe");
    const auto nach = [&](std::initializer_list<int> idx) {
        QStringList out;
        for (int i : idx)
            out << id.at(i);
        return out;
    };
    EXPECT_EQ(ids(bau(titel, {}, 0, true)), nach({3, 4, 2, 1, 0}));
    EXPECT_EQ(ids(bau(titel, {}, 0, false)), nach({0, 1, 2, 4, 3}));
    EXPECT_EQ(ids(bau(titel, {}, 1, true)), nach({3, 1, 0, 4, 2}));
    EXPECT_EQ(ids(bau(titel, {}, 2, true)), nach({1, 4, 2, 0, 3}));
    for (int format = 0; format <= 3; ++format) {
        SCOPED_TRACE(format);
        vor->SetDatumFormat(format);
        EXPECT_EQ(ids(bau(titel, {}, 3, true)), nach({2, 1, 4, 3, 0}));
        EXPECT_EQ(ids(bau(titel, {}, 3, false)), nach({0, 3, 4, 1, 2}));
    }
}

// Text columns ignore letter case, read digit runs as numbers and put umlauts with their
// letter, also when the system's language is "C".
TEST_P(ModellListeSortierungDB, TextColumnsSortInTheLanguagesOrder)
{
    const char *reihen[] = {"BR 100", "Zug", "br 20", "Ärger", "BR 3", "apfel", ""};
    QStringList id;
    for (const char *r : reihen)
        id << F().Modell({{s("Baureihe"), s(r)}});
    const QLocale vorher;
    QLocale::setDefault(QLocale::c());
    const Tabelle t = bau({s("Baureihe")}, {}, 0, true);
    QLocale::setDefault(vorher);
    EXPECT_EQ(spalte(t, 0), liste(";apfel;Ärger;BR 3;br 20;BR 100;Zug"));
    EXPECT_EQ(spalte(bau({s("Baureihe")}, {}, 0, false), 0),
              liste("Zug;BR 100;br 20;BR 3;Ärger;apfel;"));
}

// The model editor steps through the list by position: GetID follows the shown order.
TEST_P(ModellListeSortierungDB, IdsFollowTheShownOrderAcrossResorts)
{
    const QString a = F().Modell({{s("Baureihe"), s("B")}, {s("Anzahl"), 3}});
    const QString b = F().Modell({{s("Baureihe"), s("A")}, {s("Anzahl"), 20}});
    const QString c = F().Modell({{s("Baureihe"), s("C")}, {s("Anzahl"), 100}});
    Tabelle t = bau(liste("Baureihe;Anzahl"), {}, 0, true);
    EXPECT_EQ(ids(t), (QStringList {b, a, c}));
    EXPECT_EQ(t.SortSpalte(), 0);
    t.Sortiere(1, false);
    EXPECT_EQ(ids(t), (QStringList {c, b, a}));
    EXPECT_EQ(spalte(t, 1), liste("100;20;3"));
    EXPECT_EQ(t.ZeilenAnzahl(), 3);
    EXPECT_FALSE(t.Aufsteigend());
    EXPECT_EQ(t.ID(5), QString());
    EXPECT_TRUE(t.Text(-1, 0).isEmpty());
}

INSTANTIATE_BOTH_KINDS(ModellListeSortierungDB);
