/*
 * Checks how stored preference texts turn into numbers and flags and back, without a database. The
 * first test sends one table of texts through Zahl, Ganzzahl and Reell, so all three are judged on
 * the same input; the second pins down the exact texts written.
 */
#include "core/prefs/VoreinstellungenWerte.h"

#include <gtest/gtest.h>

#include <limits>

using namespace VoreinstellungenWerte;

TEST(VoreinstellungenWerte, StoredTextsAsNumbers)
{
    // A text can be a number and still not fit qint64: 9223372036854775807 has zahl true, yet ganz
    // is the default 99.
    const struct
    {
        const char *text;
        bool zahl;
        double wert;
        qint64 ganz; // with default 99
    } faelle[] = {
        {"", true, 0, 0},
        {"0", true, 0, 0},
        {"42", true, 42, 42},
        {"  -42 ", true, -42, -42},
        {"+3", true, 3, 3},
        {"1.9", true, 1.9, 1},
        {"-1.9", true, -1.9, -1},
        {".5", true, 0.5, 0},
        {"5.", true, 5, 5},
        {"1234567890123", true, 1234567890123.0, 1234567890123},
        {"2.5E3", true, 2500, 2500},
        {"9223372036854775807", true, 9223372036854775807.0, 99}, // rounds up to 2^63
        {"-9.2e18", true, -9.2e18, -9200000000000000000},
        {"1e400", false, 0, 99},
        {"abc", false, 0, 99},
        {"12abc", false, 0, 99},
        {"1,5", false, 0, 99},
        {"0x1F", false, 0, 99},
        {"inf", false, 0, 99},
        {"nan", false, 0, 99},
        {"-", false, 0, 99},
        {"1 2", false, 0, 99},
    };
    for (const auto &f : faelle) {
        const std::optional<double> z = Zahl(QString::fromUtf8(f.text));
        EXPECT_EQ(z.has_value(), f.zahl) << f.text;
        // Dereferencing an empty optional is undefined, so the value is compared only when both
        // sides have one.
        if (z && f.zahl) {
            EXPECT_DOUBLE_EQ(*z, f.wert) << f.text;
        }
        EXPECT_EQ(Ganzzahl(QString::fromUtf8(f.text), 99), f.ganz) << f.text;
        EXPECT_EQ(Reell(QString::fromUtf8(f.text), 99.5), f.zahl ? f.wert : 99.5) << f.text;
    }
}

TEST(VoreinstellungenWerte, WrittenForms)
{
    EXPECT_EQ(Flag(true), QStringLiteral("1"));
    EXPECT_EQ(Flag(false), QStringLiteral("0"));
    EXPECT_TRUE(FlagWert(QStringLiteral("1"), false));
    EXPECT_FALSE(FlagWert(QStringLiteral("0"), true));
    // An empty text counts as a stored false and beats the default; only unknown texts such as
    // "ja" fall back to it.
    EXPECT_FALSE(FlagWert(QString(), true));
    EXPECT_TRUE(FlagWert(QStringLiteral("ja"), true));
    EXPECT_FALSE(FlagWert(QStringLiteral("ja"), false));
    EXPECT_EQ(GanzzahlText(-12), QStringLiteral("-12"));
    EXPECT_EQ(ReellText(1234567890123.0), QStringLiteral("1234567890123"));
    // Written as whole numbers: 41.5 gives 42, and -0.4 gives 0 without a minus sign.
    EXPECT_EQ(ReellText(41.5), QStringLiteral("42"));
    EXPECT_EQ(ReellText(-0.4), QStringLiteral("0"));
    EXPECT_EQ(ReellText(1e20), QStringLiteral("100000000000000000000"));
    EXPECT_EQ(ReellText(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0"));
}
