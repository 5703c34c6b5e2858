/*
 * Checks that unit names find their factors by position in two comma-separated lists, and that
 * values are converted with them.
 */
#include "core/util/Einheiten.h"

#include <gtest/gtest.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

TEST(Einheiten, ListsPairNamesWithFactors)
{
    const Einheiten::Liste l = Einheiten::Lies(s("m,dm,ft"), s("1,0.1,0.3048"));
    ASSERT_EQ(l.namen.size(), 3);
    EXPECT_EQ(Einheiten::Faktor(l, s("ft")), 0.3048);
    // An unknown name gives 0, the value that also means "no factor".
    EXPECT_EQ(Einheiten::Faktor(l, s("yd")), 0.0);
    // A list of factors that is too short leaves the rest without a factor.
    EXPECT_EQ(Einheiten::Faktor(Einheiten::Lies(s("a,b"), s("2")), s("b")), 0.0);
}

TEST(Einheiten, ConvertingAndReExpressing)
{
    struct Fall
    {
        const char *wert;
        double von, nach;
        const char *umgerechnet;
        const char *neu;
    };
    // The result is value times von divided by nach: 1200 * 0.001 / 1 = 1.2. With a factor of 0,
    // or when the result overflows a double, Umrechnen gives an empty text while NeuAusdruecken
    // returns the value as it was.
    const Fall faelle[] = {
        {"1200", 0.001, 1, "1,2", "1.2"},
        {"1,5", 0.0254, 0.001, "38,1", "38.1"},
        {"1.5", 0.0254, 0.001, "38,1", "38.1"},
        {"10", 3.6, 1, "36", "36"},
        {"", 1, 2, "0", "0"},
        {"1", 0, 1, "", "1"},
        {"1", 1, 0, "", "1"},
        {"1e308", 1e308, 1e-308, "", "1e308"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(Einheiten::Umrechnen(s(f.wert), f.von, f.nach), s(f.umgerechnet));
        EXPECT_EQ(Einheiten::NeuAusdruecken(s(f.wert), f.von, f.nach), s(f.neu));
    }
}

} // namespace
