#include "core/prefs/ListenSpalten.h"

#include <gtest/gtest.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

// The data sheet and the web pages show a sub-record's title without the name of its area,
// in either language and however an older seed spelt the name; a title keeps what names
// another area, and a model's title keeps its brackets.
TEST(ListenSpalten, ATitleLosesTheNameOfItsOwnAreaAtItsEnd)
{
    using B = ListenSpalten::Bereich;
    const struct
    {
        const char *titel;
        B bereich;
        const char *gezeigt;
    } faelle[] = {
        {"Datum (Historie)", B::Historie, "Datum"},
        {"Date (History)", B::Historie, "Date"},
        {"A (Historie) (Historie)", B::Historie, "A (Historie)"},
        {"Price (Spare Part)", B::Ersatz, "Price"},
        {"Item (Spare part)", B::Ersatz, "Item"},
        {"Art (Ersatzteil)", B::Ersatz, "Art"},
        {"Wert (Funktion)", B::Funktion, "Wert"},
        {"Value (Function)", B::Funktion, "Value"},
        {"Dienststelle (Lebenslauf)", B::Leben, "Dienststelle"},
        {"Home (Asset History)", B::Leben, "Home"},
        {"Home (Asset history)", B::Leben, "Home"},
        {"Home (Life Cycle)", B::Leben, "Home"},
        {"Zug (Zugbildung)", B::Zug, "Zug"},
        {"Train (Marshaling)", B::Zug, "Train"},
        {"Datum (Historie)", B::Zug, "Datum (Historie)"},
        {"(Historie) Datum", B::Historie, "(Historie) Datum"},
        {"Gewicht (Modell)", B::Modell, "Gewicht (Modell)"},
        {"Text (Original)", B::Modell, "Text (Original)"},
        {"Baureihe", B::Modell, "Baureihe"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(ListenSpalten::OhneBereich(s(f.titel), f.bereich), s(f.gezeigt)) << f.titel;
}

// The seed's titles as the rule meets them: every sub-record's title, German and English,
// ends in its area's name and shows without it; a model's shows as it is.
TEST(ListenSpalten, EverySeededTitleOfASubRecordShowsWithoutItsArea)
{
    int unter = 0;
    for (const ListenSpalten::Spalte &z : ListenSpalten::Alle()) {
        for (const char *titel : {z.deutsch, z.englisch}) {
            SCOPED_TRACE(titel);
            const QString gezeigt = ListenSpalten::OhneBereich(s(titel), z.bereich);
            if (z.bereich == ListenSpalten::Bereich::Modell) {
                EXPECT_EQ(gezeigt, s(titel));
                continue;
            }
            ++unter;
            EXPECT_FALSE(gezeigt.contains(QLatin1Char('('))) << gezeigt.toStdString();
            EXPECT_FALSE(gezeigt.isEmpty());
        }
    }
    EXPECT_GT(unter, 0);
}
