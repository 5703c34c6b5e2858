#include "core/prefs/ResourcenSpalten.h"
#include "support/TsUebersetzer.h"

#include <gtest/gtest.h>

// The catalogue finds a text by the text the program asks with: one that no longer matches its
// entry would seed the defaults in every language, or title the exchange in English only.
TEST(ResourcenSpalten, TheCatalogueHoldsEachTextAsTheProgramAsksForIt)
{
    const struct
    {
        const char *name;
        QString text;
    } texte[] = {{"ResSpaltenDeutsch", Resourcen::ResSpaltenDeutsch()},
                 {"ResSpaltenEnglisch", Resourcen::ResSpaltenEnglisch()},
                 {"ResSpaltenInitial", Resourcen::ResSpaltenInitial()},
                 {"ResImportHauptListe", Resourcen::ResImportHauptListe()}};
    int gefunden = 0;
    for (const TsUebersetzer::Eintrag &e : TsUebersetzer::Lies()) {
        if (e.kontext != QLatin1String("Resourcen"))
            continue;
        for (const auto &t : texte) {
            if (e.kommentar != QLatin1String(t.name))
                continue;
            ++gefunden;
            EXPECT_EQ(e.quelle.toUtf8(), t.text.toUtf8()) << t.name;
            EXPECT_FALSE(e.unfertig) << t.name;
        }
    }
    EXPECT_EQ(gefunden, 4);
}
