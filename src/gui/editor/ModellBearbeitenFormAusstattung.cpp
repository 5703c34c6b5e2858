/*
 * Describes, as constant data, the first row of the Digital page and the equipment rows of the
 * Model page, and hands the table out through one read-only view. A row begins with a Z call
 * giving name, kind, position, size and focus number, and the chained calls add the page, caption,
 * help text and events. The rows share their pages with those of Modell and Digital, so positions
 * and focus numbers have to fit across all three tables. The tab panel from Kopf must exist before
 * these rows are built, because they are placed on its pages.
 */
#include "gui/editor/ModellBearbeitenFormTabellen.h"

#include "core/prefs/Resourcen.h"
#include "gui/base/Bilder.h"

namespace ModellBearbeitenTabellen {

namespace {

// The controls added to the pages after the others: the Digital page's first row and its
// function import, then the Model page's equipment rows, in focus order.
// clang-format off
const Formular::Element ausstattung[] = {
    Z("DigitalAdresse", Art::TextFeld, 92, 153, 60, 22, 1).Seite(1).Feld(4)
        .Ev("MouseDown TextChange KeyDown"),
    Z("DigitalSchnittstelleText", Art::Label, 183, 155, 78, 18, 2).Seite(1)
        .Text(Resourcen::ResSchnittstelleDP),
    Z("DigitalSchnittstelle", Art::PopupMenu, 269, 155, 225, 20, 3).Seite(1)
        .Ev("Change MouseDown Open"),
    Z("DigitalSchnittstelleInfo", Art::BevelButton, 502, 153, 22, 22, 4).Seite(1).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("ProtokollText", Art::Label, 558, 155, 58, 18, 5).Seite(1).Text(Resourcen::ResProtokollDP),
    Z("Protokoll", Art::PopupMenu, 622, 155, 225, 20, 6).Seite(1).Ev("Change MouseDown Open"),
    Z("ProtokollInfo", Art::BevelButton, 856, 153, 22, 22, 7).Seite(1).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("FunkImportListe", Art::BevelButton, 896, 152, 23, 23, 20).Seite(1)
        .Bild(Bilder::ErsatzteilBild).Hilfe(ModellBearbeitenForm::HlpFunkImportListe)
        .Groesse(12).Ev("Action Open"),
    Z("MassstabText", Art::Label, 32, 215, 65, 18, 18).Seite(0).Text(Resourcen::ResMassstabDP),
    Z("Massstab", Art::PopupMenu, 88, 216, 112, 20, 19).Seite(0).Ev("Change MouseDown Open"),
    Z("MassstabInfo", Art::BevelButton, 212, 213, 22, 22, 20).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("HaftreifenText", Art::Label, 260, 215, 78, 18, 21).Seite(0)
        .Text(Resourcen::ResHaftreifenDP),
    Z("Haftreifen", Art::TextFeld, 340, 213, 44, 22, 22).Seite(0).Feld(4, "9999")
        .Ev("TextChange MouseDown KeyDown"),
    Z("HaftreifenArrows", Art::AufAbPfeile, 388, 211, 15, 25, 23).Seite(0).Ev("Up Down"),
    Z("MinRadiusText", Art::Label, 32, 245, 99, 18, 27).Seite(0).Text(Resourcen::ResMinRadiusDP),
    Z("MinRadius", Art::PopupMenu, 135, 245, 150, 20, 28).Seite(0).Ev("Change MouseDown Open"),
    Z("MinRadiusInfo", Art::BevelButton, 293, 243, 22, 22, 29).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("SammlungsNrText", Art::Label, 31, 277, 127, 18, 33).Seite(0)
        .Text(Resourcen::ResSammlungsNummerDP),
    Z("SammlungsNr", Art::TextFeld, 161, 275, 212, 22, 34).Seite(0).Feld(250)
        .Ev("MouseDown TextChange KeyDown Open"),
    Z("SammlungsNrCode", Art::BevelButton, 378, 274, 23, 23, 35).Seite(0)
        .Bild(Bilder::QrCodeIcon).KeinStopp().Ev("Action Open"),
    Z("ModellGewichtText", Art::Label, 427, 275, 56, 18, 36).Seite(0)
        .Text(Resourcen::ResGewichtDP),
    Z("ModellGewicht", Art::TextFeld, 489, 273, 55, 22, 37).Seite(0).Feld(6)
        .Ev("TextChange MouseDown KeyDown GotFocus LostFocus"),
    Z("ModellGewichtEinheit", Art::BevelButton, 550, 273, 50, 22, 38).Seite(0)
        .Hilfe(ModellBearbeitenForm::HlpEinheitDialog).Ev("Open Action"),
    Z("ErstProduktJahrText", Art::Label, 32, 335, 113, 18, 45).Seite(0)
        .Text(Resourcen::ResProduktionsjahreDP),
    Z("ErstProduktJahr", Art::TextFeld, 145, 333, 44, 22, 46).Seite(0).Feld(4, "9999")
        .Ev("TextChange MouseDown KeyDown"),
    Z("LetztProduktJahrText", Art::Label, 198, 335, 8, 18, 47).Seite(0).Fest("-").Mitte(),
    Z("LetztProduktJahr", Art::TextFeld, 215, 333, 44, 22, 48).Seite(0).Feld(4, "9999")
        .Ev("TextChange MouseDown KeyDown"),
    Z("KupplungsArtText", Art::Label, 291, 335, 67, 18, 49).Seite(0)
        .Text(Resourcen::ResKupplungsArtDP),
    Z("KupplungsArt", Art::PopupMenu, 359, 335, 330, 20, 50).Seite(0)
        .Ev("Change MouseDown Open"),
    Z("KupplungsArtInfo", Art::BevelButton, 697, 333, 22, 22, 51).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("SchwungmasseText", Art::Label, 749, 335, 104, 18, 52).Seite(0)
        .Text(Resourcen::ResSchwungmasseDP),
    Z("Schwungmasse", Art::TextFeld, 854, 333, 44, 22, 53).Seite(0).Feld(4, "9999")
        .Ev("TextChange MouseDown KeyDown"),
    Z("SchwungmasseArrows", Art::AufAbPfeile, 902, 331, 15, 25, 54).Seite(0).Ev("Up Down"),
    Z("MotorTypText", Art::Label, 389, 365, 62, 18, 58).Seite(0).Text(Resourcen::ResMotorDP),
    Z("MotorTyp", Art::PopupMenu, 453, 365, 199, 20, 59).Seite(0).Ev("Change MouseDown Open"),
    Z("MotorTypInfo", Art::BevelButton, 660, 363, 22, 22, 60).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("AngAchsenText", Art::Label, 714, 365, 131, 18, 61).Seite(0)
        .Text(Resourcen::ResAngAchsenDP),
    Z("AngAchsen", Art::TextFeld, 854, 363, 44, 22, 62).Seite(0).Feld(4, "9999")
        .Ev("TextChange MouseDown KeyDown"),
    Z("AngAchsenArrows", Art::AufAbPfeile, 902, 361, 15, 25, 63).Seite(0).Ev("Up Down"),
    Z("BeleuchtArtText", Art::Label, 414, 395, 85, 18, 67).Seite(0)
        .Text(Resourcen::ResBeleuchtungDP),
    Z("BeleuchtArt", Art::PopupMenu, 500, 395, 250, 20, 68).Seite(0).Ev("Change MouseDown Open"),
    Z("BeleuchtArtInfo", Art::BevelButton, 759, 393, 22, 22, 69).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("PantographText", Art::Label, 32, 425, 81, 18, 71).Seite(0)
        .Text(Resourcen::ResPantographDP),
    Z("Pantograph", Art::PopupMenu, 112, 425, 250, 20, 72).Seite(0).Ev("Change MouseDown Open"),
    Z("PantographInfo", Art::BevelButton, 370, 423, 22, 22, 73).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("LadegutText", Art::Label, 32, 455, 65, 18, 77).Seite(0).Text(Resourcen::ResLadegutDP),
    Z("Ladegut", Art::PopupMenu, 93, 455, 250, 20, 78).Seite(0).Ev("Change MouseDown Open"),
    Z("LadegutInfo", Art::BevelButton, 351, 453, 22, 22, 79).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("AufschrifText", Art::Label, 404, 455, 69, 18, 80).Seite(0)
        .Text(Resourcen::ResAufschriftDP),
    Z("Aufschrift", Art::TextFeld, 475, 453, 321, 22, 81).Seite(0).Feld(250)
        .Ev("MouseDown TextChange KeyDown"),
    Z("Sondermodell", Art::CheckBox, 812, 454, 114, 20, 82).Seite(0)
        .Text(Resourcen::ResSondermodell).Ev("Action"),
};
// clang-format on

} // namespace

// Focus numbers count per page, across tables. On page 0 these rows take 18 to 23, 27 to 29, 33 to
// 38, 45 to 54, 58 to 63, 67 to 69, 71 to 73 and 77 to 82; Modell holds the rest, so the two
// together run from 0 to 108 with no number used twice. On page 1 they take 1 to 7 and 20, around
// the 0 and 8 to 19 of Digital. A control inserted in the middle therefore means renumbering the
// later rows of that page in both tables, or two controls end up claiming the same place.
std::span<const Formular::Element> Ausstattung()
{
    // The array converts to a span that takes its length from the array, so a new row needs no
    // count to be updated. The span copies nothing and owns nothing; it stays valid after the
    // return because the array has static storage, which a local array would not. The elements are
    // const, so a caller can't adjust a row through the view. A number alone does not identify a
    // row: MassstabInfo and FunkImportListe both carry 20, one on page 0 and the other on page 1,
    // and only the page tells them apart.
    return ausstattung;
}

} // namespace ModellBearbeitenTabellen
