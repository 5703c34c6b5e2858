/*
 * Pins how amounts, integers and doubles become text, are read back and are checked. Amounts are
 * whole minor units in a qint64, so "1'234,56" is 123456, and a Waehrung brings the decimal mark,
 * the thousands separator and the number of places for both directions. After the tables for the
 * single functions, a round trip feeds the output of Betrag2Text to Text2Betrag and IstBetrag
 * under the same settings. Text2Betrag also makes a number of malformed text, so refusing input is
 * the task of IstBetrag.
 */
#include "QtDruck.h"
#include "core/util/StringUtils.h"

#include <gtest/gtest.h>

#include <limits>

using StringUtils::Waehrung;

namespace {

// Decimal mark, thousands separator and places, given explicitly so that the tables do not depend
// on stored preferences.
Waehrung Standard()
{
    return Waehrung {QStringLiteral(","), QStringLiteral("'"), 2};
}

// Passes the number on unchecked, so that values such as 7 or -3 reach the functions under test.
Waehrung MitStellen(qint64 stellen)
{
    Waehrung w = Standard();
    w.stellen = stellen;
    return w;
}

} // namespace

TEST(Betrag2Text, WritesMinorUnitsWithTheSettingsSeparators)
{
    // For -5 the whole part is 0 and carries no sign, so the minus of "-0,05" has to come from the
    // amount itself. The lowest qint64 is in the table because its magnitude does not fit into a
    // qint64 and cannot be had by negating it.
    struct Fall
    {
        qint64 betrag;
        // Zero gives empty text unless this is set; then it is written with its places, "0,00".
        bool nullZeigen;
        bool gruppieren;
        const char *erwartet;
    } faelle[] = {
        {123456, false, true, "1'234,56"},
        {-123456, false, true, "-1'234,56"},
        {-123456789, false, true, "-1'234'567,89"},
        {123456, false, false, "1234,56"},
        {5, false, true, "0,05"},
        {-5, false, true, "-0,05"},
        {-50, false, true, "-0,50"},
        {100, false, true, "1,00"},
        {0, false, true, ""},
        {0, true, true, "0,00"},
        {-100000, false, true, "-1'000,00"},
        {std::numeric_limits<qint64>::max(), false, true, "92'233'720'368'547'758,07"},
        {std::numeric_limits<qint64>::min(), false, false, "-92233720368547758,08"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(StringUtils::Betrag2Text(f.betrag, f.nullZeigen, f.gruppieren, Standard()),
                  QString::fromUtf8(f.erwartet))
            << f.betrag;
}

TEST(Betrag2Text, FollowsTheDecimalPlaces)
{
    EXPECT_EQ(StringUtils::Betrag2Text(123, false, true, MitStellen(1)), QStringLiteral("12,3"));
    EXPECT_EQ(StringUtils::Betrag2Text(-3, false, true, MitStellen(1)), QStringLiteral("-0,3"));
    // Without places the decimal mark goes too, and the amount counts whole units.
    EXPECT_EQ(StringUtils::Betrag2Text(123, false, true, MitStellen(0)), QStringLiteral("123"));
    EXPECT_EQ(StringUtils::Betrag2Text(1234, false, true, MitStellen(0)), QStringLiteral("1'234"));
    EXPECT_EQ(StringUtils::Betrag2Text(0, false, true, MitStellen(0)), QString());
    // Places outside 0 to 2 can only come from a table changed by hand; they count as 2 and 0.
    EXPECT_EQ(StringUtils::Betrag2Text(12345, false, false, MitStellen(7)),
              QStringLiteral("123,45"));
    EXPECT_EQ(StringUtils::Betrag2Text(12345, false, false, MitStellen(-3)),
              QStringLiteral("12345"));
}

TEST(Betrag2Text, UsesTheDefaultsWithoutPreferences)
{
    // No Waehrung is passed here, so the defaults of the settings apply; they give the same text
    // as Standard().
    EXPECT_EQ(StringUtils::Betrag2Text(123456, false, true), QStringLiteral("1'234,56"));
    EXPECT_EQ(StringUtils::Text2Betrag(QStringLiteral("1'234,56")), 123456);
}

TEST(SetzeTausenderZeichen, GroupsFromTheRight)
{
    const QString t = QStringLiteral("'");
    // The sign does not count as a digit: six digits after the minus give "-123'456", with no
    // separator directly behind the sign.
    EXPECT_EQ(StringUtils::SetzeTausenderZeichen(QStringLiteral("-123456"), true, t),
              QStringLiteral("-123'456"));
    EXPECT_EQ(StringUtils::SetzeTausenderZeichen(QStringLiteral("1234567"), true, t),
              QStringLiteral("1'234'567"));
    EXPECT_EQ(StringUtils::SetzeTausenderZeichen(QStringLiteral("123"), true, t),
              QStringLiteral("123"));
    EXPECT_EQ(StringUtils::SetzeTausenderZeichen(QStringLiteral("1234567"), false, t),
              QStringLiteral("1234567"));
    EXPECT_EQ(StringUtils::SetzeTausenderZeichen(QStringLiteral("1234567"), true, QString()),
              QStringLiteral("1234567"));
    EXPECT_EQ(
        StringUtils::SetzeTausenderZeichen(QStringLiteral("-1234"), true, QStringLiteral(".")),
        QStringLiteral("-1.234"));
    // A separator of several characters is inserted as a whole.
    EXPECT_EQ(
        StringUtils::SetzeTausenderZeichen(QStringLiteral("1234"), true, QStringLiteral("..")),
        QStringLiteral("1..234"));
}

TEST(Text2Betrag, ReadsAmountTexts)
{
    // Whole part and fraction are read apart and added. "12,5" gives 1200 + 50, the single digit
    // being scaled to two places. In "1-2,5" the whole part ends at the minus, so 100 + 50 = 150.
    // For "-0,5" the sign must come from the text, because a whole part of 0 has none.
    struct Fall
    {
        const char *text;
        qint64 erwartet;
    } faelle[] = {
        {"1'234,56", 123456},
        {"12,5", 1250},
        {"-12,5", -1250},
        {"-0,5", -50},
        {",5", 50},
        {"12", 1200},
        {"12.5", 1250},
        {"", 0},
        {"-", 0},
        {"12'345'678,90", 1234567890},
        {"1-2,5", 150},
        {"abc", 0},
        {"0,05", 5},
        {"-0,05", -5},
        // A fraction longer than the places is added unscaled; the check refuses it first.
        {"12,345", 1545},
    };
    for (const Fall &f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(StringUtils::Text2Betrag(text, Standard()), f.erwartet) << f.text;
        // FixText2Betrag takes no settings and must agree with comma, apostrophe and two places
        // for each row.
        EXPECT_EQ(StringUtils::FixText2Betrag(text), StringUtils::Text2Betrag(text, Standard()));
    }
}

TEST(Text2Betrag, ThousandsSeparatorDotIsDeletedNotReadAsDecimalMark)
{
    // The dot is the thousands separator here, so "12.5" loses it and reads as 125 units, 12500.
    // Under Standard() the same text is a decimal number and gives 1250.
    const Waehrung w {QStringLiteral(","), QStringLiteral("."), 2};
    EXPECT_EQ(StringUtils::Text2Betrag(QStringLiteral("1.234,56"), w), 123456);
    EXPECT_EQ(StringUtils::Text2Betrag(QStringLiteral("12.5"), w), 12500);
}

TEST(Text2Betrag, OutOfRangeIsReportedAndSaturatedNeverUndefined)
{
    bool ok = true;
    // The largest amount itself is still in range. The negative side reaches one minor unit
    // further, so the limit depends on the sign.
    EXPECT_EQ(StringUtils::Text2Betrag(QStringLiteral("92233720368547758,07"), Standard(), &ok),
              std::numeric_limits<qint64>::max());
    EXPECT_TRUE(ok);
    EXPECT_EQ(StringUtils::Text2Betrag(QStringLiteral("-92233720368547758,08"), Standard(), &ok),
              std::numeric_limits<qint64>::min());
    EXPECT_TRUE(ok);

    // The first two lie one minor unit beyond the limits, the next two overflow in the whole part,
    // and the last one in its fraction alone.
    const char *zuGross[]
        = {"92233720368547758,08", "-92233720368547758,09", "99999999999999999999",
           "-99999999999999999999999999,99", "1,99999999999999999999999"};
    for (const char *t : zuGross) {
        // Set again for each text, or a false left by the previous one would hide a call that
        // reports nothing.
        ok = true;
        const qint64 wert = StringUtils::Text2Betrag(QString::fromLatin1(t), Standard(), &ok);
        EXPECT_FALSE(ok) << t;
        // Either limit is accepted in the loop; that a negative text ends at the lower one is
        // checked after it.
        EXPECT_TRUE(wert == std::numeric_limits<qint64>::max()
                    || wert == std::numeric_limits<qint64>::min())
            << t;
        EXPECT_FALSE(StringUtils::IstBetrag(QString::fromLatin1(t), false, false, Standard())) << t;
    }
    ok = true;
    EXPECT_EQ(StringUtils::Text2Betrag(QStringLiteral("-99999999999999999999"), Standard(), &ok),
              std::numeric_limits<qint64>::min());
    EXPECT_FALSE(ok);
}

TEST(IstBetrag, ChecksAgainstTheSettings)
{
    // A minus is accepted wherever it stands: "-" and "1-2,5" pass, and Text2Betrag reads them as
    // 0 and 150. "12,345" fails because it has more decimals than the two places, while "12," with
    // none passes.
    struct Fall
    {
        const char *text;
        // When set, empty text is refused; otherwise it is valid.
        bool leer;
        // When set, an amount of zero is refused: "0,00" fails, "0,01" and "-0,5" pass.
        bool null;
        bool erwartet;
    } faelle[] = {
        {"12,345", false, false, false},  {"12,", false, false, true},
        {"1-2,5", false, false, true},    {"-", false, false, true},
        {"", false, false, true},         {"", true, false, false},
        {"0,00", false, true, false},     {"0,01", false, true, true},
        {"1'234,56", false, false, true}, {"12.5", false, false, true},
        {"12a", false, false, false},     {"1 234", false, false, false},
        {"12,5,5", false, false, false},  {"-0,5", false, true, true},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(StringUtils::IstBetrag(QString::fromUtf8(f.text), f.leer, f.null, Standard()),
                  f.erwartet)
            << f.text;
    EXPECT_FALSE(StringUtils::IstBetrag(QStringLiteral("1,5"), false, false, MitStellen(0)));
    EXPECT_TRUE(StringUtils::IstBetrag(QStringLiteral("1,5"), false, false, MitStellen(1)));
}

TEST(AmountTexts, RoundTripForEveryPlaceSetting)
{
    // Lie around the points where a digit, a decimal place or a group is added, plus both ends of
    // the range.
    const qint64 werte[] = {0,
                            1,
                            -1,
                            9,
                            10,
                            -10,
                            99,
                            100,
                            -101,
                            123456789,
                            -987654321012,
                            std::numeric_limits<qint64>::max(),
                            std::numeric_limits<qint64>::min()};
    for (qint64 stellen = 0; stellen <= 2; ++stellen) {
        for (const bool gruppe : {false, true}) {
            // The dot is the delicate separator, since it would otherwise be read as a decimal
            // mark. The null text means no separator, even with grouping switched on.
            for (const QString &tausender : {QStringLiteral("'"), QStringLiteral("."), QString()}) {
                Waehrung w {QStringLiteral(","), tausender, stellen};
                for (qint64 v : werte) {
                    // Zero has to be shown here, because the IstBetrag call below refuses empty
                    // text.
                    const QString text = StringUtils::Betrag2Text(v, true, gruppe, w);
                    // Starts as false, so Text2Betrag must set it on success too and not only on
                    // failure.
                    bool ok = false;
                    EXPECT_EQ(StringUtils::Text2Betrag(text, w, &ok), v) << text.toStdString();
                    EXPECT_TRUE(ok);
                    EXPECT_TRUE(StringUtils::IstBetrag(text, true, false, w)) << text.toStdString();
                }
            }
        }
    }
}

TEST(NumberChecks, AcceptOnlyTheirCharacters)
{
    EXPECT_TRUE(StringUtils::IstZahl(QStringLiteral("12-3")));
    EXPECT_FALSE(StringUtils::IstZahl(QStringLiteral("1.5")));
    EXPECT_TRUE(StringUtils::IstZahl(QString()));
    EXPECT_FALSE(StringUtils::IstZahl(QStringLiteral("1 2")));
    // Only the ASCII digits count; QChar::isDigit() would accept this character as well.
    EXPECT_FALSE(StringUtils::IstZahl(QStringLiteral("\u0661"))); // Arabic-Indic one

    EXPECT_TRUE(StringUtils::IstPositivZahl(QStringLiteral("0123")));
    EXPECT_FALSE(StringUtils::IstPositivZahl(QStringLiteral("-1")));
    EXPECT_TRUE(StringUtils::IstPositivZahl(QString()));

    EXPECT_TRUE(StringUtils::IstFlieskomma(QStringLiteral("-1,5")));
    EXPECT_TRUE(StringUtils::IstFlieskomma(QStringLiteral("1.5")));
    // One decimal mark at most, comma and point counted together. Unlike the two integer checks
    // above, IstFlieskomma also refuses empty text.
    EXPECT_FALSE(StringUtils::IstFlieskomma(QStringLiteral("1.5,0")));
    EXPECT_FALSE(StringUtils::IstFlieskomma(QStringLiteral("1..5")));
    EXPECT_FALSE(StringUtils::IstFlieskomma(QString()));
    EXPECT_FALSE(StringUtils::IstFlieskomma(QStringLiteral("1e5")));
}

TEST(NumberReading, TakesTheNumberAtTheStart)
{
    // Reading stops at the first character that does not fit, and a number must begin at once: a
    // leading space or "+" gives 0. Only a point is a decimal mark and exponents are not known, so
    // "1,5" and "1e5" both give 1.
    struct Fall
    {
        const char *text;
        double erwartet;
    } faelle[] = {
        {"1.5", 1.5}, {"-2.25x", -2.25}, {"12abc", 12}, {"abc", 0}, {"", 0},        {"-", 0},
        {".5", 0.5},  {"-.5", -0.5},     {"5.", 5},     {".", 0},   {"1.2.3", 1.2}, {" 5", 0},
        {"+5", 0},    {"1,5", 1},        {"007", 7},    {"1e5", 1},
    };
    for (const Fall &f : faelle)
        EXPECT_DOUBLE_EQ(StringUtils::Val(QString::fromLatin1(f.text)), f.erwartet) << f.text;
    // Four hundred nines exceed the largest double, about 1.8e308, and give infinity with the sign
    // of the text. The fraction further down is too small for a double and gives 0.
    EXPECT_EQ(StringUtils::Val(QString(400, QLatin1Char('9'))),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(StringUtils::Val(QLatin1Char('-') + QString(400, QLatin1Char('9'))),
              -std::numeric_limits<double>::infinity());
    EXPECT_EQ(StringUtils::Val(QStringLiteral("0.") + QString(400, QLatin1Char('0'))
                               + QStringLiteral("1")),
              0.0);
}

TEST(Text2Double, ReadsCommaAndPointAlike)
{
    EXPECT_DOUBLE_EQ(StringUtils::Text2Double(QStringLiteral("1,5")), 1.5);
    EXPECT_DOUBLE_EQ(StringUtils::Text2Double(QStringLiteral("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(StringUtils::Text2Double(QStringLiteral("abc")), 0);
    // The comma counts as the point, and reading ends at the second mark, which leaves 1.5.
    EXPECT_DOUBLE_EQ(StringUtils::Text2Double(QStringLiteral("1,5.7")), 1.5);
    EXPECT_EQ(StringUtils::GetKommaZeichen(), QStringLiteral("."));
}

TEST(Double2Text, AtMostFiveDecimalsWithoutTrailingZeros)
{
    const QChar p = QLatin1Char('.');
    EXPECT_EQ(StringUtils::Double2Text(3, false, p), QStringLiteral("3"));
    EXPECT_EQ(StringUtils::Double2Text(0, false, p), QString());
    EXPECT_EQ(StringUtils::Double2Text(0, true, p), QStringLiteral("0"));
    EXPECT_EQ(StringUtils::Double2Text(1.234567, false, p), QStringLiteral("1.23457"));
    EXPECT_EQ(StringUtils::Double2Text(1.234567, false, QLatin1Char(',')),
              QStringLiteral("1,23457"));
    EXPECT_EQ(StringUtils::Double2Text(-2.5, false, p), QStringLiteral("-2.5"));
    // Rounded to five decimals nothing is left of this value, and the minus has to go with it, or
    // the text would be "-0".
    EXPECT_EQ(StringUtils::Double2Text(-0.000001, true, p), QStringLiteral("0"));
    // Large values are written out in full, without an exponent, which Val would not read.
    EXPECT_EQ(StringUtils::Double2Text(1e20, false, p), QStringLiteral("100000000000000000000"));
    // Infinity and NaN have no number text and give empty text, even when zero is to be shown.
    EXPECT_EQ(StringUtils::Double2Text(std::numeric_limits<double>::infinity(), true, p),
              QString());
    EXPECT_EQ(StringUtils::Double2Text(std::numeric_limits<double>::quiet_NaN(), true, p),
              QString());
    // With the default settings the amounts' decimal separator "," is used.
    EXPECT_EQ(StringUtils::Double2Text(4.5, false), QStringLiteral("4,5"));
    // The text has a comma here, which Text2Double reads like a point, so the value returns.
    EXPECT_DOUBLE_EQ(StringUtils::Text2Double(StringUtils::Double2Text(4.5, false)), 4.5);
}

TEST(IntegerTexts, DecimalAndHexadecimal)
{
    EXPECT_EQ(StringUtils::Integer2Text(0, false), QString());
    EXPECT_EQ(StringUtils::Integer2Text(0, true), QStringLiteral("0"));
    EXPECT_EQ(StringUtils::Integer2Text(42, false), QStringLiteral("42"));
    // The digits of the lowest value cannot be had by negating it first, as the result would not
    // fit into a qint64.
    EXPECT_EQ(StringUtils::Integer2Text(std::numeric_limits<qint64>::min(), false),
              QStringLiteral("-9223372036854775808"));
}
