/*
 * Lays out page 2 of the editor's tab panel as a constant table and hands it out through one
 * function. A row gives name, kind, x, y, width, height and focus position; the chained calls add
 * the page, caption, input limit, icon, anchoring and event names. Captions and help are given as
 * text functions that are named but not called in the rows, so no translated string is written
 * into the table. The rows run roughly from top to bottom while the last number of the Z(...) part
 * sets the focus order; the two differ, so a new control needs the right place in both.
 */
#include "gui/editor/ModellBearbeitenFormTabellen.h"

#include "core/prefs/Resourcen.h"
#include "gui/base/Bilder.h"

namespace ModellBearbeitenTabellen {

namespace {

// The Original page, by rows. The nine controls of the three speed rows lie on the page, above
// the group box that frames them, not in it.
// clang-format off
const Formular::Element original[] = {
    Z("BauartText", Art::Label, 32, 155, 47, 18, 0).Seite(2).Text(Resourcen::ResBauartDP),
    Z("Bauart", Art::TextFeld, 82, 153, 310, 22, 1).Seite(2).Feld(250)
        .Ev("KeyDown MouseDown TextChange"),
    Z("GattungText", Art::Label, 415, 155, 57, 18, 2).Seite(2).Text(Resourcen::ResGattungDP),
    Z("Gattung", Art::TextFeld, 480, 153, 310, 22, 3).Seite(2).Feld(250)
        .Ev("KeyDown MouseDown TextChange"),
    Z("BaujahrText", Art::Label, 817, 155, 54, 18, 4).Seite(2).Text(Resourcen::ResBaujahrDP),
    Z("Baujahr", Art::TextFeld, 873, 153, 44, 22, 5).Seite(2).Feld(4, "9999")
        .Ev("KeyDown MouseDown TextChange"),
    Z("LieferantText", Art::Label, 32, 185, 62, 18, 6).Seite(2).Text(Resourcen::ResLieferantDP),
    Z("Lieferant", Art::PopupMenu, 96, 185, 280, 20, 7).Seite(2).Ev("Change MouseDown Open"),
    Z("Lieferantinfo", Art::BevelButton, 384, 183, 22, 22, 8).Seite(2).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("LieferNrText", Art::Label, 430, 185, 95, 16, 9).Seite(2).Text(Resourcen::ResLieferNrDP),
    Z("LieferNr", Art::TextFeld, 524, 183, 393, 22, 10).Seite(2).Feld(250)
        .Ev("KeyDown MouseDown TextChange"),
    Z("AbnahmeText", Art::Label, 32, 215, 65, 18, 11).Seite(2).Text(Resourcen::ResAbnahmeDP),
    Z("Abnahme", Art::TextFeld, 100, 213, 90, 22, 12).Seite(2).Feld(10)
        .Ev("KeyDown LostFocus MouseDown TextChange"),
    Z("AbnahmeKalender", Art::BevelButton, 197, 214, 23, 23, 13).Seite(2)
        .Bild(Bilder::KalenderIcon).KeinStopp().Ev("Action Open"),
    Z("ZStellungText", Art::Label, 246, 215, 71, 18, 14).Seite(2)
        .Text(Resourcen::ResZStellungDP),
    Z("ZStellung", Art::TextFeld, 320, 213, 90, 22, 15).Seite(2).Feld(10)
        .Ev("KeyDown LostFocus MouseDown TextChange"),
    Z("ZStellungKalender", Art::BevelButton, 414, 214, 23, 23, 16).Seite(2)
        .Bild(Bilder::KalenderIcon).KeinStopp().Ev("Action Open"),
    Z("AusmusterungText", Art::Label, 461, 215, 92, 18, 17).Seite(2)
        .Text(Resourcen::ResAusmustDP),
    Z("Ausmusterung", Art::TextFeld, 559, 213, 90, 22, 18).Seite(2).Feld(10)
        .Ev("KeyDown LostFocus MouseDown TextChange"),
    Z("AusmusterungKalender", Art::BevelButton, 656, 214, 23, 23, 19).Seite(2)
        .Bild(Bilder::KalenderIcon).KeinStopp().Ev("Action Open"),
    Z("VerschrottungText", Art::Label, 701, 215, 92, 18, 20).Seite(2)
        .Text(Resourcen::ResVerschrottlDP),
    Z("Verschrottung", Art::TextFeld, 798, 213, 90, 22, 21).Seite(2).Feld(10)
        .Ev("KeyDown LostFocus MouseDown TextChange"),
    Z("VerschrottungKalender", Art::BevelButton, 894, 214, 23, 23, 22).Seite(2)
        .Bild(Bilder::KalenderIcon).KeinStopp().Ev("Action Open"),
    Z("OriginalGewichtText", Art::Label, 32, 245, 56, 18, 23).Seite(2)
        .Text(Resourcen::ResGewichtDP),
    Z("OriginalGewicht", Art::TextFeld, 94, 243, 55, 22, 24).Seite(2).Feld(6)
        .Ev("GotFocus KeyDown LostFocus MouseDown TextChange"),
    Z("OriginalGewichtEinheit", Art::BevelButton, 155, 243, 50, 22, 25).Seite(2).Fest("mm")
        .Hilfe(ModellBearbeitenForm::HlpEinheitDialog).Ev("Action Open"),
    Z("LeistungText", Art::Label, 269, 245, 59, 18, 26).Seite(2).Text(Resourcen::ResLeistungDP),
    Z("Leistung", Art::TextFeld, 331, 243, 55, 22, 27).Seite(2).Feld(6)
        .Ev("GotFocus KeyDown LostFocus MouseDown TextChange"),
    Z("LeistungEinheit", Art::BevelButton, 392, 243, 50, 22, 28).Seite(2).Fest("mm")
        .Hilfe(ModellBearbeitenForm::HlpEinheitDialog).Ev("Action Open"),
    Z("LuepText", Art::Label, 509, 245, 30, 18, 29).Seite(2).Text(Resourcen::ResLuepDP),
    Z("Luep", Art::TextFeld, 543, 243, 55, 22, 30).Seite(2).Feld(6)
        .Ev("GotFocus KeyDown LostFocus MouseDown TextChange"),
    Z("LuepEinheit", Art::BevelButton, 604, 243, 50, 22, 31).Seite(2).Fest("mm")
        .Hilfe(ModellBearbeitenForm::HlpEinheitDialog).Ev("Action Open"),
    Z("AnzugText", Art::Label, 728, 245, 82, 18, 32).Seite(2).Text(Resourcen::ResAnzugDP),
    Z("Anzug", Art::TextFeld, 811, 243, 55, 22, 33).Seite(2).Feld(6)
        .Ev("GotFocus KeyDown LostFocus MouseDown TextChange"),
    Z("AnzugEinheit", Art::BevelButton, 872, 243, 45, 22, 34).Seite(2).Fest("mm")
        .Hilfe(ModellBearbeitenForm::HlpEinheitDialog).Ev("Action Open"),
    Z("ErstBaujahrText", Art::Label, 32, 275, 94, 18, 35).Seite(2)
        .Text(Resourcen::ResErstBaujahrDP),
    Z("ErstBaujahr", Art::TextFeld, 129, 273, 44, 22, 36).Seite(2).Feld(4)
        .Ev("KeyDown MouseDown TextChange"),
    Z("LetztBaujahrText", Art::Label, 200, 275, 103, 18, 37).Seite(2)
        .Text(Resourcen::ResLetztBaujahrDP),
    Z("LetztBaujahr", Art::TextFeld, 305, 273, 44, 22, 38).Seite(2).Feld(4, "9999")
        .Ev("KeyDown MouseDown TextChange"),
    Z("StromSystemText", Art::Label, 378, 275, 45, 16, 39).Seite(2)
        .Text(Resourcen::ResStromSystemDP),
    Z("StromSystem", Art::PopupMenu, 425, 275, 188, 20, 40).Seite(2).Ev("Change MouseDown Open"),
    Z("HoechstBox", Art::GroupBox, 627, 272, 288, 113, 49).Seite(2)
        .Text(Resourcen::ResHoechstGeschwDP),
    Z("Hoechst", Art::TextFeld, 637, 295, 55, 22, 50).Seite(2).Index(1).Feld(6)
        .Ev("GotFocus KeyDown LostFocus MouseDown TextChange"),
    Z("HoechstEinheit", Art::BevelButton, 698, 295, 50, 22, 51).Seite(2).Index(1).Fest("mm")
        .Hilfe(ModellBearbeitenForm::HlpEinheitDialog).Ev("Action Open"),
    Z("HoechstArt", Art::PopupMenu, 754, 297, 152, 20, 52).Seite(2).Index(1)
        .Ev("Change MouseDown Open"),
    Z("MotorText", Art::Label, 32, 305, 62, 18, 41).Seite(2).Text(Resourcen::ResMaschineDP),
    Z("Motor", Art::TextFeld, 101, 303, 513, 22, 42).Seite(2).Feld(250)
        .Ev("KeyDown MouseDown TextChange"),
    Z("Hoechst", Art::TextFeld, 637, 325, 55, 22, 53).Seite(2).Index(2).Feld(6)
        .Ev("GotFocus KeyDown LostFocus MouseDown TextChange"),
    Z("HoechstEinheit", Art::BevelButton, 698, 325, 50, 22, 54).Seite(2).Index(2).Fest("mm")
        .Hilfe(ModellBearbeitenForm::HlpEinheitDialog).Ev("Action Open"),
    Z("HoechstArt", Art::PopupMenu, 754, 327, 152, 20, 55).Seite(2).Index(2)
        .Ev("Change MouseDown Open"),
    Z("GetriebeText", Art::Label, 32, 335, 61, 18, 43).Seite(2).Text(Resourcen::ResGetriebeDP),
    Z("Getriebe", Art::TextFeld, 93, 333, 521, 22, 44).Seite(2).Feld(250)
        .Ev("KeyDown MouseDown TextChange"),
    Z("Hoechst", Art::TextFeld, 637, 355, 55, 22, 56).Seite(2).Index(3).Feld(6)
        .Ev("GotFocus KeyDown LostFocus MouseDown TextChange"),
    Z("HoechstEinheit", Art::BevelButton, 698, 355, 50, 22, 57).Seite(2).Index(3).Fest("mm")
        .Hilfe(ModellBearbeitenForm::HlpEinheitDialog).Ev("Action Open"),
    Z("HoechstArt", Art::PopupMenu, 754, 357, 152, 20, 58).Seite(2).Index(3)
        .Ev("Change MouseDown Open"),
    Z("AntriebText", Art::Label, 32, 365, 55, 18, 45).Seite(2).Text(Resourcen::ResAntriebDP),
    Z("Antrieb", Art::TextFeld, 88, 363, 526, 22, 46).Seite(2).Feld(250)
        .Ev("KeyDown MouseDown TextChange"),
    Z("OrgTextText", Art::Label, 32, 395, 38, 18, 47).Seite(2).Text(Resourcen::ResTextDP),
    Z("OrgText", Art::TextFeld, 67, 393, 851, 22, 48).Seite(2).Feld(250)
        .Ev("KeyDown MouseDown TextChange"),
    // No widths of its own: the seven columns share the list's width.
    Z("LebenListe", Art::CopyListe, 32, 435, 886, 249, 59).Seite(2).Kanten(LTRB)
        .Text(ModellBearbeitenForm::ResLebenListe).Hilfe(ModellBearbeitenForm::HlpLebenListe)
        .Liste(7, "").KeinStopp()
        .Ev("CellBackgroundPaint Change CompareRows DoubleClick KeyDown MouseDown"),
    Z("LebenEinfuegen", Art::PushButton, 32, 704, 80, 20, 60).Seite(2).Kanten(LB)
        .Text(Resourcen::ResEinfuegen).Ev("Action"),
    Z("LebenAendern", Art::PushButton, 132, 704, 80, 20, 61).Seite(2).Kanten(LB)
        .Text(Resourcen::ResAendern).Ev("Action"),
    Z("LebenLoeschen", Art::PushButton, 232, 704, 80, 20, 62).Seite(2).Kanten(LB)
        .Text(Resourcen::ResLoeschen).Ev("Action"),
    Z("LebenKopieren", Art::PushButton, 332, 704, 80, 20, 63).Seite(2).Kanten(LB)
        .Text(Resourcen::ResKopieren).Ev("Action"),
    Z("LebenInArbeit", Art::BusyWheel, 432, 706, 16, 16, 64).Seite(2).Kanten(LB).Versteckt(),
};
// clang-format on

} // namespace

// The view points into a constant array with static storage, so it stays valid after the call and
// no caller owns or frees it. Names are not unique in it: Hoechst, HoechstEinheit and HoechstArt
// occur three times and differ by Index 1 to 3, so a name alone does not identify a speed control.
// As positions count from the window, moving HoechstBox leaves the speed rows where they are, and
// they must be moved along. The box starts at 272 and ends at 272 + 113 = 385; the fields start at
// 295, 325 and 355, the last ending at 377.
std::span<const Formular::Element> Original()
{
    // The length comes from the array itself, so rows can come and go without a count to adjust.
    // The 7 in the LebenListe row has to agree with the seven captions in ResLebenListe and with
    // the seven visible cells the list code counts before a record's id. That list is anchored on
    // four sides and ends at 435 + 249 = 684; the buttons at 704 hang on the lower edge, so the
    // gap of 20 survives a resize. Table order is not focus order: HoechstBox with 49 is written
    // before Motor with 42, yet Motor comes first when tabbing.
    return original;
}

} // namespace ModellBearbeitenTabellen
