/*
 * Lays out the basic data of the Model page as constant rows: identity and pictures at the top,
 * then properties, prices and dates, and the history list with its buttons at the bottom. All rows
 * are on page 0, which they share with the equipment rows from Ausstattung, so a free-looking
 * space or an unused focus number here is usually taken there. Captions are passed mostly as
 * resource functions, while Fest supplies literal text such as units, currency and starting
 * values. The rows depend on the tab panel from Kopf, which has to be created first.
 */
#include "gui/editor/ModellBearbeitenFormTabellen.h"

#include "core/prefs/Resourcen.h"
#include "gui/base/Bilder.h"

namespace ModellBearbeitenTabellen {

namespace {

// The Model page, by rows. The scale, tyre, radius, collection-number, weight, production,
// coupling, flywheel, motor, axle, light, pantograph, freight and inscription controls share
// these rows; they are built later (Ausstattung) and fill the gaps in the focus order.
// clang-format off
const Formular::Element modell[] = {
    Z("HerstellerText", Art::Label, 32, 155, 65, 18, 0).Seite(0)
        .Text(Resourcen::ResHerstellerDP),
    Z("Hersteller", Art::PopupMenu, 102, 155, 228, 20, 1).Seite(0).Ev("Change MouseDown Open"),
    Z("HerstellerInfo", Art::BevelButton, 338, 153, 22, 22, 2).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("ArtikelNrText", Art::Label, 385, 155, 107, 18, 3).Seite(0)
        .Text(Resourcen::ResArtikelnrDP),
    Z("ArtikelNr", Art::TextFeld, 484, 153, 116, 22, 4).Seite(0).Feld(250)
        .Ev("KeyDown MouseDown TextChange"),
    Z("Bild", Art::Leinwand, 610, 154, 273, 139, 5).Seite(0).Hilfe(Resourcen::HlpBildEinsetzen)
        .KeinStopp().Ev("DropObject MouseDown Open Paint"),
    Z("BildAuswahl", Art::BevelButton, 896, 153, 22, 22, 6).Seite(0).Index(0).Fest("1")
        .Umschalter(true).Ev("Action Open"),
    Z("EpocheText", Art::Label, 32, 185, 55, 18, 10).Seite(0).Text(Resourcen::ResEpocheDP),
    Z("Epoche", Art::PopupMenu, 88, 185, 60, 20, 11).Seite(0).Ev("Change MouseDown Open"),
    Z("EpocheInfo", Art::BevelButton, 156, 183, 22, 22, 12).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("SerienNrText", Art::Label, 207, 185, 100, 18, 13).Seite(0)
        .Text(ModellBearbeitenForm::ResSeriennrDP),
    Z("SerienNr", Art::TextFeld, 305, 183, 150, 22, 14).Seite(0).Feld(250)
        .Ev("KeyDown MouseDown Open TextChange"),
    Z("AnzahlText", Art::Label, 480, 185, 55, 18, 15).Seite(0).Text(Resourcen::ResAnzahlDP),
    Z("Anzahl", Art::TextFeld, 539, 183, 44, 22, 16).Seite(0).Fest("1").Feld(4, "9999")
        .Ev("KeyDown MouseDown TextChange"),
    Z("AnzahlArrows", Art::AufAbPfeile, 586, 181, 15, 25, 17).Seite(0).Ev("Down Up"),
    Z("BildAuswahl", Art::BevelButton, 896, 192, 22, 22, 7).Seite(0).Index(1).Fest("2")
        .Umschalter().Ev("Action Open"),
    Z("LaengeText", Art::Label, 436, 215, 50, 18, 24).Seite(0).Text(Resourcen::ResLaengeDP),
    Z("Laenge", Art::TextFeld, 483, 213, 60, 22, 25).Seite(0).Feld(250)
        .Ev("GotFocus KeyDown LostFocus MouseDown TextChange"),
    Z("LaengeEinheit", Art::BevelButton, 549, 213, 50, 22, 26).Seite(0).Fest("mm")
        .Hilfe(ModellBearbeitenForm::HlpEinheitDialog).Ev("Action Open"),
    Z("BildAuswahl", Art::BevelButton, 896, 231, 22, 22, 8).Seite(0).Index(2).Fest("3")
        .Umschalter().Ev("Action Open"),
    Z("GleisSystemText", Art::Label, 347, 245, 44, 18, 30).Seite(0)
        .Text(Resourcen::ResGleisSystemDP),
    Z("GleisSystem", Art::PopupMenu, 391, 245, 180, 20, 31).Seite(0).Ev("Change MouseDown Open"),
    Z("GleisSystemInfo", Art::BevelButton, 578, 243, 22, 22, 32).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("BildAuswahl", Art::BevelButton, 896, 270, 22, 22, 9).Seite(0).Index(3).Fest("4")
        .Umschalter().Ev("Action Open"),
    Z("BewertungText", Art::Label, 32, 305, 79, 18, 39).Seite(0).Text(Resourcen::ResBewertungDP),
    Z("Bewertung", Art::PopupMenu, 109, 305, 329, 20, 40).Seite(0)
        .Ev("Change GotFocus MouseDown Open"),
    Z("BewertungInfo", Art::BevelButton, 446, 303, 22, 22, 41).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Umschalter().Ev("Action Open"),
    Z("OrtText", Art::Label, 495, 305, 37, 18, 42).Seite(0).Text(Resourcen::ResOrtDP),
    Z("Ort", Art::PopupMenu, 538, 305, 350, 20, 43).Seite(0).Ev("Change MouseDown Open"),
    Z("OrtInfo", Art::BevelButton, 896, 303, 22, 22, 44).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("HaendlerText", Art::Label, 32, 365, 55, 18, 55).Seite(0).Text(Resourcen::ResHaendlerDP),
    Z("Haendler", Art::PopupMenu, 87, 365, 240, 20, 56).Seite(0).Ev("Change MouseDown Open"),
    Z("HaendlerInfo", Art::BevelButton, 335, 363, 22, 22, 57).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("LackierungText", Art::Label, 31, 395, 78, 18, 64).Seite(0)
        .Text(Resourcen::ResLackierungDP),
    Z("Lackierung", Art::PopupMenu, 109, 395, 245, 20, 65).Seite(0).Ev("Change MouseDown Open"),
    Z("LackierungInfo", Art::BevelButton, 362, 393, 22, 22, 66).Seite(0).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("Sound", Art::CheckBox, 811, 394, 105, 20, 70).Seite(0).Text(Resourcen::ResSound)
        .Ev("Action"),
    Z("Rauch", Art::CheckBox, 427, 424, 166, 20, 74).Seite(0).Text(Resourcen::ResRauch)
        .Ev("Action"),
    Z("OriginalVerpackung", Art::CheckBox, 602, 424, 198, 20, 75).Seite(0)
        .Text(Resourcen::ResOriginalverpackung).Ev("Action"),
    Z("Gesupert", Art::CheckBox, 811, 424, 105, 20, 76).Seite(0).Text(Resourcen::ResGesupert)
        .Ev("Action"),
    Z("KatalogPreisText", Art::Label, 32, 485, 98, 18, 83).Seite(0)
        .Text(Resourcen::ResKatalogpreisDP),
    Z("KatalogPreis", Art::TextFeld, 129, 483, 100, 22, 84).Seite(0)
        .Ev("GotFocus KeyDown LostFocus MouseDown TextChange"),
    Z("KatalogPreisWaehrung", Art::Label, 238, 485, 30, 18, 85).Seite(0).Fest("EUR").Ev("Open"),
    Z("KaufPreisText", Art::Label, 361, 485, 97, 18, 86).Seite(0)
        .Text(Resourcen::ResKaufpreisDP),
    Z("KaufPreis", Art::TextFeld, 454, 483, 100, 22, 87).Seite(0)
        .Ev("GotFocus KeyDown LostFocus MouseDown TextChange"),
    Z("KaufPreisWaehrung", Art::Label, 562, 485, 30, 18, 88).Seite(0).Fest("EUR").Ev("Open"),
    Z("KaufDatumText", Art::Label, 698, 485, 104, 18, 89).Seite(0)
        .Text(Resourcen::ResKaufdatumDP),
    Z("KaufDatum", Art::TextFeld, 800, 483, 90, 22, 90).Seite(0).Feld(10)
        .Ev("KeyDown LostFocus MouseDown TextChange"),
    Z("KaufDatumKalender", Art::BevelButton, 895, 482, 23, 23, 91).Seite(0)
        .Bild(Bilder::KalenderIcon).KeinStopp().Ev("Action Open"),
    Z("AktuellerWertText", Art::Label, 32, 515, 103, 18, 92).Seite(0)
        .Text(ModellBearbeitenForm::ResAktWertDP),
    Z("AktuellerWert", Art::TextFeld, 129, 513, 100, 22, 93).Seite(0)
        .Ev("GotFocus KeyDown LostFocus MouseDown TextChange"),
    Z("AktuellerWertWaehrung", Art::Label, 238, 515, 30, 18, 94).Seite(0).Fest("EUR").Ev("Open"),
    Z("VerkaufsPreisText", Art::Label, 361, 515, 103, 18, 95).Seite(0)
        .Text(ModellBearbeitenForm::ResVerkaufspreisDP),
    Z("VerkaufsPreis", Art::TextFeld, 454, 513, 100, 22, 96).Seite(0)
        .Ev("GotFocus KeyDown LostFocus MouseDown TextChange"),
    Z("VerkaufspreisWaehrung", Art::Label, 563, 515, 30, 18, 97).Seite(0).Fest("EUR").Ev("Open"),
    Z("VerkaufsDatumText", Art::Label, 698, 515, 103, 18, 98).Seite(0)
        .Text(ModellBearbeitenForm::ResVerkaufsdatumDP),
    Z("VerkaufsDatum", Art::TextFeld, 800, 512, 90, 22, 99).Seite(0).Feld(10)
        .Ev("KeyDown LostFocus MouseDown TextChange"),
    Z("VerkaufsDatumKalender", Art::BevelButton, 895, 512, 23, 23, 100).Seite(0)
        .Bild(Bilder::KalenderIcon).KeinStopp().Ev("Action Open"),
    Z("TextText", Art::Label, 32, 545, 38, 18, 101).Seite(0).Text(Resourcen::ResTextDP),
    Z("Text", Art::TextFeld, 67, 543, 851, 22, 102).Seite(0).Feld(250)
        .Ev("KeyDown MouseDown TextChange"),
    Z("HistListe", Art::CopyListe, 32, 585, 886, 99, 103).Seite(0).Kanten(LTRB)
        .Text(Resourcen::ResHistorieListe).Hilfe(ModellBearbeitenForm::HlpHistListe)
        .Liste(4, "120,95,200").KeinStopp()
        .Ev("CellBackgroundPaint Change CompareRows DoubleClick KeyDown MouseDown"),
    Z("HistEinfuegen", Art::PushButton, 32, 704, 80, 20, 104).Seite(0).Kanten(LB)
        .Text(Resourcen::ResEinfuegen).Ev("Action"),
    Z("HistAendern", Art::PushButton, 132, 704, 80, 20, 105).Seite(0).Kanten(LB)
        .Text(Resourcen::ResAendern).Ev("Action"),
    Z("HistLoeschen", Art::PushButton, 232, 704, 80, 20, 106).Seite(0).Kanten(LB)
        .Text(Resourcen::ResLoeschen).Ev("Action"),
    Z("HistKopieren", Art::PushButton, 332, 704, 80, 20, 107).Seite(0).Kanten(LB)
        .Text(Resourcen::ResKopieren).Ev("Action"),
    Z("HistInArbeit", Art::BusyWheel, 432, 706, 16, 16, 108).Seite(0).Kanten(LB).Versteckt(),
};
// clang-format on

} // namespace

// Rows are sorted by their place on the page, not by focus number, so the number decides the tab
// order. The four BildAuswahl buttons show this: they stand between other rows but carry 6, 7, 8
// and 9, which keeps them together right after Bild. They share one name and are told apart by
// Index, 0 to 3, while their captions count from 1. Their tops are 39 apart, so index 2 is at 153
// + 2 * 39 = 231 with caption 3. Only the first passes true to Umschalter. A fifth button would
// need focus number 10, which EpocheText already has.
std::span<const Formular::Element> Modell()
{
    // Positions are measured in the window, not in the panel. HistListe spans 32 to 32 + 886 =
    // 918, inside the panel's 20 to 930; measured from the panel's own left edge it would overrun
    // the width of 910. The list is the only row on this page tied to all four edges, so it takes
    // up the change in height when the window is resized. It starts at 585, below the Text field
    // that ends at 543 + 22 = 565, and ends at 684, above the buttons at 704. A new row above it
    // has to take its space from the list.
    return modell;
}

} // namespace ModellBearbeitenTabellen
