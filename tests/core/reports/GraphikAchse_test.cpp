/*
 * Checks the time axis behind the charts without a database: an axis is built for a given day,
 * dates are mapped to period indexes, amounts are added at those indexes, and the axis is turned
 * into labels and values for drawing. The day is passed in as a value, so the results do not hang
 * on the clock. Month names come from the locale in the expectations too, so the tests hold in
 * more than one language.
 */
#include "core/reports/GraphikAchse.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

using namespace GraphikAchse;

namespace {

// On this day the monthly axis has 4 * 12 + 3 = 51 periods: index 0 is January 2021, July 2023 is
// 2 * 12 + 6 = 30 and March 2025 is 50.
const QDate maerz2025(2025, 3, 15);

QStringList labels(const Achse &a)
{
    QStringList out;
    for (const GraphikWert &w : a.werte)
        out << QString::fromUtf8(w.Label);
    return out;
}

// Noon keeps clear of both ends of the day, so the cases turn on the date alone.
QDateTime tag(int j, int m, int t)
{
    return QDateTime(QDate(j, m, t), QTime(12, 0));
}

} // namespace

TEST(GraphikAchse, MonthlyAxisRunsFromJanuaryFourYearsBackToThisMonth)
{
    const Achse a = GraphikInit(0, maerz2025);
    ASSERT_EQ(a.werte.size(), 51);
    EXPECT_FALSE(a.jaehrlich);
    const QStringList l = labels(a);
    // The months are named as the locale names them.
    const auto monat = [](int m) { return QLocale().monthName(m, QLocale::ShortFormat); };
    // January carries its year in place of a month name, here at the indexes 0, 12 and 48.
    EXPECT_EQ(l.mid(0, 4), (QStringList {"2021", monat(2), monat(3), monat(4)}));
    EXPECT_EQ(l.at(11), monat(12));
    EXPECT_EQ(l.at(12), "2022");
    EXPECT_EQ(l.mid(48), (QStringList {"2025", monat(2), monat(3)}));
    EXPECT_EQ(a.werte.first().Monat, 1);
    EXPECT_EQ(a.werte.first().Jahr, 2021);
    EXPECT_EQ(a.werte.last().Monat, 3);
    for (const GraphikWert &w : a.werte)
        EXPECT_EQ(w.Betrag, 0);

    struct Fall
    {
        QDate heute;
        int anzahl;
        const char *letztes;
    };
    const QString dez = monat(12);
    // The start moves only with the year: any day of December 2024 still begins in January 2020 (5
    // * 12 = 60), while January 2025 begins in January 2021 (4 * 12 + 1 = 49).
    for (const Fall &f : {Fall {{2024, 12, 31}, 60, ""}, Fall {{2024, 12, 1}, 60, ""},
                          Fall {{2025, 1, 1}, 49, "2025"}, Fall {{2025, 1, 31}, 49, "2025"}}) {
        const Achse m = GraphikInit(0, f.heute);
        EXPECT_EQ(m.werte.size(), f.anzahl) << f.heute.toString().toStdString();
        EXPECT_EQ(labels(m).last(), *f.letztes ? QString::fromLatin1(f.letztes) : dez);
    }
}

TEST(GraphikAchse, YearlyAxisHoldsFortyNineYearsAndOtherRowsAreMonthly)
{
    const Achse a = GraphikInit(1, maerz2025);
    ASSERT_EQ(a.werte.size(), 49);
    EXPECT_TRUE(a.jaehrlich);
    EXPECT_EQ(labels(a).first(), "1977");
    EXPECT_EQ(labels(a).last(), "2025");
    for (const GraphikWert &w : a.werte)
        EXPECT_EQ(w.Monat, 0);
    // No selection and an unknown view code are the monthly view.
    for (qint64 ansicht : {-1, 0, 2, 99})
        EXPECT_EQ(GraphikInit(ansicht, maerz2025).werte.size(), 51) << ansicht;
}

TEST(GraphikAchse, DatesMapToTheirPeriodOrMinusOne)
{
    const Achse monat = GraphikInit(0, maerz2025);
    const Achse jahr = GraphikInit(1, maerz2025);
    struct Fall
    {
        const Achse *achse;
        QDateTime datum;
        // Clamping moves only a date before the axis, to period 0; a date after it stays -1. 1
        // January 1715 stands for no date and is not clamped, though the even earlier year 1 is.
        qint64 ohne, mit; // without and with clamp
    };
    const Fall faelle[] = {
        {&monat, tag(2023, 7, 10), 30, 30},
        {&monat, tag(2021, 1, 1), 0, 0},
        {&monat, tag(2025, 3, 31), 50, 50},
        {&monat, tag(2020, 12, 31), -1, 0},
        {&monat, tag(2025, 4, 1), -1, -1},
        {&monat, tag(1715, 1, 1), -1, -1},
        {&monat, QDateTime(), -1, -1}, // a null column
        {&monat, QDateTime(QDate(2023, 2, 30), QTime()), -1, -1}, // an impossible date
        {&monat, tag(1, 1, 1), -1, 0},
        {&jahr, tag(2023, 7, 10), 46, 46},
        {&jahr, tag(1976, 12, 31), -1, 0},
        {&jahr, tag(1977, 1, 1), 0, 0},
        {&jahr, tag(2026, 1, 1), -1, -1},
        {&jahr, tag(1715, 1, 1), -1, -1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.datum.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(GetGraphikIndex(*f.achse, f.datum, false), f.ohne);
        EXPECT_EQ(GetGraphikIndex(*f.achse, f.datum, true), f.mit);
    }
    // Without periods there is no first one to clamp to.
    EXPECT_EQ(GetGraphikIndex(Achse {}, tag(2023, 7, 10), true), -1);
}

TEST(GraphikAchse, ChartStartsAtTheFirstPeriodWithAnAmount)
{
    Achse a;
    // Each label equals its index, so the expected labels show which periods are drawn.
    for (int i = 0; i < 5; ++i)
        a.werte.append({0, QByteArray::number(i), i + 1, 2025});
    EXPECT_EQ(GetGraphikStart(a), 4); // all 0: the last period
    // Drawing puts a point with an empty label and the value 0 before the first drawn period,
    // hence two points here.
    ChartDaten leer = Zeichnen(a, 2, Qt::red);
    EXPECT_EQ(leer.labels, (QStringList {"", "4"}));
    EXPECT_EQ(leer.werte, (QList<double> {0, 0}));

    a.werte[2].Betrag = 500;
    a.werte[4].Betrag = 1200;
    EXPECT_EQ(GetGraphikStart(a), 2);
    // The second argument is the number of decimals: with 2, the amount 1200 is drawn as 12, with
    // 0 as 1200. Period 3 has no amount but lies after the start, so it stays as a 0.
    const ChartDaten d = Zeichnen(a, 2, QColor(0xFF, 0x00, 0x80));
    EXPECT_EQ(d.labels, (QStringList {"", "2", "3", "4"}));
    EXPECT_EQ(d.werte, (QList<double> {0, 5, 0, 12}));
    EXPECT_EQ(d.farbe, QColor(0xFF, 0x00, 0x80));
    EXPECT_EQ(Zeichnen(a, 0, Qt::red).werte, (QList<double> {0, 500, 0, 1200}));
    EXPECT_EQ(Zeichnen(Achse {}, 2, Qt::red).labels, QStringList());
    EXPECT_EQ(GetGraphikStart(Achse {}), -1);
}

TEST(GraphikAchse, LabelsAreCutToTenBytesOnACharacterBoundary)
{
    struct Fall
    {
        const char *text, *erwartet;
    };
    const Fall faelle[] = {
        {"2025", "2025"},
        {"0123456789", "0123456789"},
        {"0123456789A", "0123456789"},
        {"Mär.", "Mär."},
        {"ÄÖÜäöüß", "ÄÖÜäö"}, // 14 bytes: five two-byte letters fit
        {"123456789ä", "123456789"}, // the ä would straddle byte 10
        {"12345678€", "12345678"}, // so would the three-byte euro sign
    };
    for (const Fall &f : faelle) {
        const QByteArray k = KuerzeLabel(QString::fromUtf8(f.text));
        EXPECT_EQ(k, QByteArray(f.erwartet)) << f.text;
        EXPECT_LE(k.size(), 10);
        // A character cut in half would decode to a replacement character and encode to other
        // bytes.
        EXPECT_EQ(QString::fromUtf8(k).toUtf8(), k); // valid UTF-8 still
    }
}

TEST(GraphikAchse, AmountsStayAtTheEdgeInsteadOfOverflowing)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    EXPECT_EQ(Summe(max, 1), max);
    EXPECT_EQ(Summe(min, -1), min);
    EXPECT_EQ(Summe(max, min), -1);
    EXPECT_EQ(Summe(40, 2), 42);
    // max / 2 + 1 is 2^62, so the product 2^63 is just one above the largest value.
    EXPECT_EQ(Produkt(max / 2 + 1, 2), max);
    EXPECT_EQ(Produkt(max, -2), min);
    EXPECT_EQ(Produkt(min, -1), max);
    EXPECT_EQ(Produkt(3, 1999), 5997);
    Achse a = GraphikInit(1, maerz2025);
    Addiere(a, 3, max);
    Addiere(a, 3, max);
    EXPECT_EQ(a.werte[3].Betrag, max);
    Addiere(a, -1, 5); // off the axis: nothing
    // The last index is 48, so 49 is the first one past the end.
    Addiere(a, 49, 5);
    EXPECT_EQ(GetGraphikStart(a), 3);
}
