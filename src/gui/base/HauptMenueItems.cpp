/*
 * Gives other code named access to single items of the shared menu bar; each function passes a
 * fixed name to finde, which asks the one HauptMenue instance and builds the bar if it does not
 * exist yet.
 */
#include "gui/base/HauptMenueItems.h"

#include "gui/base/HauptMenue.h"

namespace HauptMenueItems {

namespace {
MenuItem *finde(const char *name, int index = 0)
{
    return HauptMenue::Instanz()->Finde(QLatin1String(name), index);
}
} // namespace

MenuItem *AblageDatenbank()
{
    return finde("AblageDatenbank");
}

MenuItem *AblageReorg()
{
    return finde("AblageReorg");
}

MenuItem *ExportierenExcel()
{
    return finde("ExportierenExcel");
}

MenuItem *WebFetch(int index)
{
    // The nine items share one name, so the index selects among them: 9 reaches the bar, while 0
    // or 10 gives nullptr without a search.
    return index >= 1 && index <= 9 ? finde("WebFetch", index) : nullptr;
}

MenuItem *AblageBeenden()
{
    return finde("AblageBeenden");
}

MenuItem *EditCut()
{
    return finde("EditCut");
}

MenuItem *EditPaste()
{
    return finde("EditPaste");
}

MenuItem *BearbeitenVoreinstellungen()
{
    return finde("BearbeitenVoreinstellungen");
}

MenuItem *HelpMenuDatenschutz()
{
    return finde("HelpMenuDatenschutz");
}

MenuItem *AppleAbout()
{
    return finde("AppleAbout");
}

} // namespace HauptMenueItems
