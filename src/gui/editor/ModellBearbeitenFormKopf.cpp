/*
 * Supplies the parts of the window that lie outside the tab pages, and the titles of the tabs
 * themselves. Kopf delivers the rows above the panel and the panel, Fensterknoepfe the row below
 * it. The panel takes its caption from Reiter, whose order gives the Seite numbers in the other
 * tables their meaning. Kopf has to be built before any table that uses Seite.
 */
#include "gui/editor/ModellBearbeitenFormTabellen.h"

#include "core/prefs/Resourcen.h"
#include "gui/base/Bilder.h"

namespace ModellBearbeitenTabellen {

// The panel row names this function without calling it, so the table holds no finished text. The
// position of a title is its page number: swapping two titles would put them over each other's
// controls.
QString Reiter()
{
    // Six titles are joined by five line breaks. An empty title would still keep its place, but
    // one containing a line break would add an entry and shift the pages after it.
    return QStringList {Resourcen::ResModell(),   Resourcen::ResDigital(),
                        Resourcen::ResOriginal(), Resourcen::ResZugbildung(),
                        Resourcen::ResNotiz(),    ModellBearbeitenForm::ResDokumente()}
        .join(QLatin1Char('\n'));
}

namespace {

// Above the tab panel, in focus order; the tab panel last, so that it exists before the
// controls on its pages. The info buttons here stay down until clicked again.
// clang-format off
const Formular::Element kopf[] = {
    Z("KategorieText", Art::Label, 20, 20, 71, 18, 0).Text(Resourcen::ResKategorieDP),
    Z("Kategorie", Art::PopupMenu, 89, 20, 150, 20, 1).Index(1).Ev("Change Open"),
    Z("Kategorie", Art::PopupMenu, 262, 20, 150, 20, 2).Index(2).Ev("Change Open"),
    Z("Kategorie", Art::PopupMenu, 435, 20, 150, 20, 3).Index(3).Ev("Change Open"),
    Z("Kategorie", Art::PopupMenu, 608, 20, 150, 20, 4).Index(4).Ev("Change Open"),
    Z("Kategorie", Art::PopupMenu, 781, 20, 150, 20, 5).Index(5).Ev("Change Open"),
    Z("BaureiheText", Art::Label, 20, 50, 62, 18, 6).Text(Resourcen::ResBaureiheDP),
    Z("Baureihe", Art::TextFeld, 84, 49, 193, 22, 7).Feld(250)
        .Ev("KeyDown MouseDown TextChange"),
    Z("BetriebsNrText", Art::Label, 299, 50, 112, 18, 8)
        .Text(ModellBearbeitenForm::ResBetriebsnrDP),
    Z("BetriebsNr", Art::TextFeld, 411, 48, 241, 22, 9).Feld(250)
        .Ev("KeyDown MouseDown TextChange"),
    Z("AchsfolgeText", Art::Label, 672, 50, 69, 18, 10).Text(Resourcen::ResAchsfolgeDP),
    Z("Achsfolge", Art::PopupMenu, 743, 50, 157, 20, 11).Ev("Change MouseDown Open"),
    Z("AchsfolgeInfo", Art::BevelButton, 908, 48, 22, 22, 12).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Umschalter().Ev("Action Open"),
    Z("GesellschaftText", Art::Label, 20, 80, 83, 18, 13).Text(Resourcen::ResGesellschaftDP),
    Z("Gesellschaft", Art::PopupMenu, 107, 80, 515, 20, 14).Ev("Change MouseDown Open"),
    Z("GesellschaftInfo", Art::BevelButton, 629, 78, 22, 22, 15).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Umschalter().Ev("Action Open"),
    Z("TenderText", Art::Label, 670, 80, 69, 18, 16).Text(Resourcen::ResTenderDP),
    Z("Tender", Art::PopupMenu, 720, 80, 180, 20, 17).Ev("Change MouseDown Open"),
    Z("TenderInfo", Art::BevelButton, 908, 78, 22, 22, 18).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Umschalter().Ev("Action Open"),
    Z("Auswahl", Art::TabPanel, 20, 110, 910, 629, 19).Kanten(LTRB).Text(Reiter).KeinStopp()
        .Ev("Change MouseDown"),
};
// clang-format on

// Below the tab panel; they stay with the window's bottom edge.
// clang-format off
const Formular::Element knoepfe[] = {
    Z("RueckButton", Art::BevelButton, 20, 754, 26, 26, 20).Kanten(LB)
        .Bild(Bilder::LinksPfeilGross).Hilfe(Resourcen::HlpVorherigerEintrag).Ev("Action Open"),
    Z("VorButton", Art::BevelButton, 65, 754, 26, 26, 21).Kanten(LB)
        .Bild(Bilder::RechtsPfeilGross).Hilfe(Resourcen::HlpNachfolgenderEintrag)
        .Ev("Action Open"),
    Z("Abbrechen", Art::PushButton, 740, 760, 90, 20, 22).Kanten(RB)
        .Text(Resourcen::ResAbbrechen).Ev("Action"),
    Z("OK", Art::PushButton, 850, 760, 80, 20, 23).Kanten(RB).Text(Resourcen::ResEinfuegen)
        .Ev("Action"),
};
// clang-format on

} // namespace

// Five rows are named Kategorie and differ by Index, 1 to 5, so the name alone does not find one.
std::span<const Formular::Element> Kopf()
{
    // The panel must remain the last row here; its focus number is 19.
    return kopf;
}

// Focus numbers go on from Kopf, 20 to 23, since both tables belong to the window and not to a
// page.
std::span<const Formular::Element> Fensterknoepfe()
{
    // OK ends at 850 + 80 = 930, level with the panel's right edge at 20 + 910.
    return knoepfe;
}

} // namespace ModellBearbeitenTabellen
