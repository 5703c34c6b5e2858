/*
 * Holds the window's layout as constant data and hands it out as one span. Each row starts as a Z
 * and is completed by chained calls that name its container, caption, help or picture. A row's
 * name is also the key by which code reaches the control: the page classes pass the name of the
 * accessor method itself, so AusgabeListe() looks for "AusgabeListe". Renaming a control therefore
 * means changing the row and its accessor together. Each container's row stands before the rows
 * that refer to it.
 */
#include "gui/prefswindow/VoreinMenue.h"

#include "core/prefs/Resourcen.h"
#include "gui/base/Bilder.h"
#include "gui/ui/FormZeile.h"

// The tables the preferences window is built from, one row per control: name, kind, place in
// window coordinates (also inside a group box or on a page), size and tab index among the
// controls of its container, then what differs from a plain control of its kind.

namespace {

using Formular::Art;
using V = VoreinMenue;

// Z is the short form in which a row is written. It passes itself to its base as the template
// argument, so that the base's chained methods can hand back a Z and a call such as
// In(...).Text(...) can go on. Z has no data members of its own, and that has to stay so: the
// table stores Formular::Element, and whatever a Z held beyond that would be lost when the row
// goes into the array.
struct Z : Formular::ZeileBasis<Z>
{
    // Coordinates do not count from the container, so moving a box means moving each of its rows:
    // BackUpBox has its top at 237 and its popup Backup at 264, and both must shift by the same
    // amount. The tab index needs neither to be without gaps nor to follow the order of the rows.
    // In EinheitenBox the left popups have 10, 12, 14 and 16 and the right ones 18, 20 and 22, so
    // Tab goes down the left column before the right one.
    constexpr Z(const char *n, Art a, int l, int t, int b, int h, int fokus = 0)
        : ZeileBasis(n, a, l, t, b, h, fokus)
    {
        // Set in the body, after the base constructor, so this value is the one that counts. The
        // test lists the kinds that are no tab stop; everything else becomes one, which here means
        // text fields, popups, check boxes, push buttons and group boxes. A kind newly added to
        // Art is thus a tab stop until it is named here. For the bevel buttons this agrees with
        // VoreinMenueListen::Baue, which takes the focus policy from the two arrows.
        tabStopp = a != Art::Label && a != Art::ListBox && a != Art::Leinwand
            && a != Art::BevelButton && a != Art::TabPanel && a != Art::Behaelter;
    }
    // Places a control directly on page s of the tab panel, counted from 0. Rows inside a group
    // box name the box with In and give no page: MobilBox has Seite(3), while IPPort just refers
    // to "MobilBox". A whole box thus changes page through its own row alone. The name must stay
    // equal to that of the table's first row, the tab panel. The method is const and returns a new
    // value, so the result has to be used in the chain.
    constexpr Z Seite(int s) const { return In("VoreinTab", s); }
};

// Supplies the captions of the tab panel as one text. The position of a caption is the page number
// used by Seite: the first is page 0, the synchronization page is 3 and the lists page is 6. A
// caption inserted or moved in the middle shifts the ones after it, and the Seite numbers of their
// rows have to change with it. The table passes the function itself, in the same way as the single
// captions, and not a finished string.
QString reiter()
{
    // The seven captions are joined with a line break between them and none at the end, so there
    // are six breaks in all. A caption must not contain a break itself, because it could not be
    // told from the separator and would look like two tabs. The list is built anew on each call
    // and so takes the texts that the resource functions return at that moment.
    return QStringList {
        V::ResAllgemein(),  V::ResAusgabe(), V::ResExport(), Resourcen::ResSynchronisation(),
        V::ResKategorien(), V::ResVorgabe(), V::ResLists()}
        .join(QLatin1Char('\n'));
}

// clang-format off
const Formular::Element tabelle[] = {
    Z("VoreinTab", Art::TabPanel, 15, 5, 634, 471).Text(reiter),

    // ---- General -----------------------------------------------------------------------
    Z("EinheitenBox", Art::GroupBox, 30, 50, 604, 177, 0).Seite(0).Text(V::ResEinheitenDP),
    Z("KommaText", Art::Label, 42, 76, 61, 18).In("EinheitenBox").Text(V::ResWaehrungDP),
    Z("TausenderTrenn", Art::TextFeld, 107, 74, 30, 22, 1).In("EinheitenBox").Feld(1),
    Z("Vorkomma", Art::TextFeld, 142, 74, 35, 22, 2).In("EinheitenBox").Feld(3),
    Z("KommaTrenn", Art::TextFeld, 182, 74, 30, 22, 3).In("EinheitenBox").Feld(1),
    Z("Nachkomma", Art::TextFeld, 217, 74, 35, 22, 4).In("EinheitenBox").Feld(3),
    Z("NachkommaStellen", Art::TextFeld, 259, 74, 30, 22, 5).In("EinheitenBox").Feld(1),
    Z("NachkommaText", Art::Label, 296, 76, 130, 18).In("EinheitenBox")
        .Text(V::ResNachkommastellen),
    Z("DatumformatText", Art::Label, 429, 76, 47, 18).In("EinheitenBox").Text(V::ResDatumDP),
    Z("Datumformat", Art::PopupMenu, 481, 76, 103, 20, 8).In("EinheitenBox"),
    Z("LaengeModellText", Art::Label, 42, 106, 111, 18).In("EinheitenBox")
        .Text(V::ResLaengeModellDP),
    Z("LaengeModell", Art::PopupMenu, 153, 106, 80, 20, 10).In("EinheitenBox"),
    Z("ModellGewichtText", Art::Label, 286, 106, 110, 18).In("EinheitenBox")
        .Text(Resourcen::ResGewichtModellDP),
    Z("ModellGewicht", Art::PopupMenu, 405, 106, 80, 20, 18).In("EinheitenBox"),
    Z("LaengeOrgText", Art::Label, 42, 136, 111, 18).In("EinheitenBox").Text(V::ResLaengeOrgDP),
    Z("LaengeOrg", Art::PopupMenu, 153, 136, 80, 20, 12).In("EinheitenBox"),
    Z("OriginalGewichtText", Art::Label, 286, 136, 110, 18).In("EinheitenBox")
        .Text(Resourcen::ResGewichtOriginalDP),
    Z("OriginalGewicht", Art::PopupMenu, 405, 136, 80, 20, 20).In("EinheitenBox"),
    Z("LeistungText", Art::Label, 42, 166, 111, 18).In("EinheitenBox")
        .Text(Resourcen::ResLeistungDP),
    Z("Leistung", Art::PopupMenu, 153, 166, 80, 20, 14).In("EinheitenBox"),
    Z("AnzugText", Art::Label, 286, 166, 110, 18).In("EinheitenBox").Text(Resourcen::ResAnzugDP),
    Z("Anzug", Art::PopupMenu, 405, 166, 80, 20, 22).In("EinheitenBox"),
    Z("GeschwindigkeitText", Art::Label, 42, 196, 110, 18).In("EinheitenBox")
        .Text(Resourcen::ResGeschwDP),
    Z("Geschwindigkeit", Art::PopupMenu, 153, 195, 80, 20, 16).In("EinheitenBox"),

    Z("BackUpBox", Art::GroupBox, 30, 237, 604, 116, 1).Seite(0).Text(V::ResDatensicherungDP),
    Z("BackupTextVor", Art::Label, 42, 264, 240, 18).In("BackUpBox").Text(V::ResBackupVor),
    Z("Backup", Art::PopupMenu, 286, 264, 116, 20, 1).In("BackUpBox"),
    Z("BackUpTextNach", Art::Label, 414, 264, 84, 18).In("BackUpBox").Text(V::ResBackupNach),
    Z("BackupOrdnerText", Art::Label, 42, 293, 172, 18).In("BackUpBox")
        .Text(V::ResDatensicherungOrdnerDP),
    Z("BackupOrdnerButton", Art::PushButton, 209, 291, 375, 22, 4).In("BackUpBox").Fest("..."),
    Z("MaxBackupVorText", Art::Label, 63, 323, 56, 18).In("BackUpBox").Text(V::ResMaximal),
    Z("MaxBackup", Art::TextFeld, 124, 321, 30, 22, 6).In("BackUpBox").Feld(2),
    Z("MaxBackupNachText", Art::Label, 161, 323, 163, 18).In("BackUpBox")
        .Text(V::ResDatensicherungen),

    Z("SonstigesBox", Art::GroupBox, 30, 363, 604, 97, 2).Seite(0).Text(V::ResSonstigesDP),
    Z("UpdateCheck", Art::CheckBox, 42, 387, 250, 20, 0).In("SonstigesBox").Text(V::ResUpdate),
    Z("AutoSeriennummer", Art::CheckBox, 42, 407, 250, 20, 1).In("SonstigesBox")
        .Text(V::ResAutoSeriennummer),
    Z("AutoSammlungsnummer", Art::CheckBox, 304, 407, 280, 20, 2).In("SonstigesBox")
        .Text(V::ResAutoSammlungsnummer),
    Z("AutoSpeichern", Art::CheckBox, 42, 427, 486, 20, 3).In("SonstigesBox")
        .Text(V::ResAutoSpeichern),

    // ---- Output ------------------------------------------------------------------------
    Z("ListenBildchirmBox", Art::GroupBox, 30, 50, 604, 84, 0).Seite(1)
        .Text(V::ResListBildschirmDP),
    Z("SchriftArtBildschirmText", Art::Label, 42, 77, 67, 18).In("ListenBildchirmBox")
        .Text(Resourcen::ResSchriftartDP),
    Z("SchriftArtBildschirm", Art::PopupMenu, 109, 77, 275, 20, 1).In("ListenBildchirmBox"),
    Z("SchriftGroesseBildschirmText", Art::Label, 417, 77, 44, 18).In("ListenBildchirmBox")
        .Text(Resourcen::ResGroesseDP),
    Z("SchriftGroesseBildschirm", Art::PopupMenu, 464, 77, 89, 20, 3).In("ListenBildchirmBox"),
    Z("ListHintergrund", Art::CheckBox, 42, 105, 286, 20, 4).In("ListenBildchirmBox")
        .Text(V::ResHintergrund),
    Z("ListFarbeText", Art::Label, 332, 106, 58, 18).In("ListenBildchirmBox")
        .Text(Resourcen::ResFarbeDP).Rechts(),
    Z("ListFarbe", Art::Leinwand, 396, 107, 25, 18).In("ListenBildchirmBox"),

    Z("ListenDruckerBox", Art::GroupBox, 30, 144, 604, 55, 1).Seite(1).Text(V::ResListDruckerDP),
    Z("SchriftArtDruckerText", Art::Label, 42, 171, 67, 18).In("ListenDruckerBox")
        .Text(Resourcen::ResSchriftartDP),
    Z("SchriftArtDrucker", Art::PopupMenu, 109, 171, 275, 20, 1).In("ListenDruckerBox"),
    Z("SchriftGroesseDruckerText", Art::Label, 417, 171, 48, 18).In("ListenDruckerBox")
        .Text(Resourcen::ResGroesseDP),
    Z("SchriftGroesseDrucker", Art::PopupMenu, 464, 171, 89, 20, 3).In("ListenDruckerBox"),

    Z("DialogLinuxBox", Art::GroupBox, 30, 211, 604, 55, 2).Seite(1)
        .Text(V::ResDialogAppearance),
    Z("LinuxDistributionText", Art::Label, 41, 238, 84, 18).In("DialogLinuxBox")
        .Text(Resourcen::ResDistributionDP),
    Z("LinuxDistribution", Art::PopupMenu, 124, 238, 110, 20, 0).In("DialogLinuxBox"),

    Z("DialogDrucken", Art::GroupBox, 30, 274, 604, 77, 3).Seite(1).Text(V::ResDruckenDP),
    Z("DruckPDF", Art::CheckBox, 39, 298, 511, 20, 0).In("DialogDrucken").Text(V::ResDruckPDF)
        .Hilfe(V::HlpDruckPDF),
    Z("DruckCUPS", Art::CheckBox, 39, 318, 511, 20, 1).In("DialogDrucken")
        .Text(V::ResDruckCUPS).Hilfe(V::HlpDruckCUPS),

    // ---- Export ------------------------------------------------------------------------
    Z("SteckbriefBox", Art::GroupBox, 30, 50, 604, 116, 0).Seite(2)
        .Text(Resourcen::ResSteckbriefDP),
    Z("SteckbriefSeiten", Art::CheckBox, 42, 75, 250, 20, 0).In("SteckbriefBox")
        .Text(V::ResSteckbriefSeite),
    Z("SteckbriefTrenn", Art::CheckBox, 336, 75, 250, 20, 1).In("SteckbriefBox")
        .Text(V::ResSteckbriefTrenn),
    Z("SteckbreifTitelText", Art::Label, 42, 105, 37, 18).In("SteckbriefBox")
        .Text(Resourcen::ResTitelDP),
    Z("SteckbriefTitel", Art::PopupMenu, 80, 105, 204, 20, 3).In("SteckbriefBox"),
    Z("SteckbriefFormatiert", Art::CheckBox, 336, 105, 250, 20, 4).In("SteckbriefBox")
        .Text(V::ResSteckbriefFormatiert),
    Z("BildergroesseText", Art::Label, 42, 135, 137, 18).In("SteckbriefBox")
        .Text(V::ResBilderGroesseText),
    Z("BildergroesseVon", Art::PopupMenu, 187, 135, 50, 20, 6).In("SteckbriefBox"),
    Z("BildergroesseMitte", Art::Label, 242, 135, 30, 18).In("SteckbriefBox")
        .Text(V::ResBildergroesseMitte),
    Z("BildergroesseBis", Art::PopupMenu, 275, 135, 50, 20, 8).In("SteckbriefBox"),
    Z("BildergroesseNach", Art::Label, 333, 135, 53, 18).In("SteckbriefBox")
        .Text(V::ResBildergroesseNach),

    Z("HTMLBox", Art::GroupBox, 30, 178, 604, 178, 9).Seite(2).Text(V::ResHTMLDP),
    Z("HTMLUebersichtText", Art::Label, 42, 207, 72, 18).In("HTMLBox").Text(V::ResUebersichtDP),
    Z("HTMLUebersicht", Art::TextFeld, 120, 205, 190, 22, 0).In("HTMLBox").Feld(250),
    Z("HTMLZugText", Art::Label, 336, 207, 75, 18).In("HTMLBox")
        .Text(Resourcen::ResZugbildungDP),
    Z("HTMLZug", Art::TextFeld, 416, 205, 195, 22, 3).In("HTMLBox").Feld(250),
    Z("HTMLHistorieText", Art::Label, 42, 237, 72, 18).In("HTMLBox")
        .Text(Resourcen::ResHistorieDP),
    Z("HTMLHistorie", Art::TextFeld, 120, 235, 190, 22, 4).In("HTMLBox").Feld(250),
    Z("HTMLLebenText", Art::Label, 336, 237, 75, 18).In("HTMLBox")
        .Text(Resourcen::ResLebenslaufDP),
    Z("HTMLLeben", Art::TextFeld, 416, 235, 195, 22, 7).In("HTMLBox").Feld(250),
    Z("HTMLErsatzText", Art::Label, 42, 267, 72, 18).In("HTMLBox").Text(V::ResErsatzteileDP),
    Z("HTMLErsatz", Art::TextFeld, 120, 265, 190, 22, 9).In("HTMLBox").Feld(250),
    Z("HTMLNotizText", Art::Label, 336, 267, 75, 18).In("HTMLBox").Text(V::ResNotizDP),
    Z("HTMLNotiz", Art::TextFeld, 416, 265, 195, 22, 11).In("HTMLBox").Feld(250),
    Z("HTMLFunktionenText", Art::Label, 42, 297, 74, 18).In("HTMLBox")
        .Text(Resourcen::ResFunktionenDP),
    Z("HTMLFunktionen", Art::TextFeld, 120, 295, 190, 22, 13).In("HTMLBox").Feld(250),
    Z("HTMLVorschauHoeheText", Art::Label, 42, 327, 166, 18).In("HTMLBox")
        .Text(V::ResBilderHoeheText),
    Z("HTMLVorschauHoehe", Art::TextFeld, 209, 325, 50, 22, 15).In("HTMLBox").Feld(250),
    Z("HTMLVorschauHoeheNach", Art::Label, 265, 327, 48, 18).In("HTMLBox")
        .Text(V::ResBilderHoehePixel),

    Z("SonstExportBox", Art::GroupBox, 30, 364, 604, 84, 10).Seite(2).Text(V::ResSonstigesDP),
    Z("TitelExport", Art::CheckBox, 42, 389, 539, 20, 0).In("SonstExportBox")
        .Text(V::ResTitelExport),
    Z("ExportTrenn", Art::PopupMenu, 42, 417, 104, 20, 1).In("SonstExportBox"),
    Z("ExportTrennText", Art::Label, 154, 417, 427, 18).In("SonstExportBox")
        .Text(V::ResTrennenSpaltenExport),

    // ---- Synchronization: the phone box is taller than first drawn, for the warning and the
    // approved phones; the file-server box moves down by the same amount ----------------
    Z("MobilBox", Art::GroupBox, 30, 50, 604, 160, 0).Seite(3).Text(V::ResMobilDP),
    Z("iOSSyncCheckDirekt", Art::CheckBox, 42, 74, 276, 20, 0).In("MobilBox")
        .Text(V::ResiOSSyncDirekt),
    Z("IPAdresseText", Art::Label, 52, 96, 76, 18).In("MobilBox").Text(V::ResIPAdresseDP),
    Z("IPAdresse", Art::Label, 128, 96, 117, 18).In("MobilBox").Fest("255.255.255.255"),
    Z("IPPortText", Art::Label, 248, 96, 32, 18).In("MobilBox").Text(V::ResPortDP),
    Z("IPPort", Art::TextFeld, 284, 94, 44, 22, 4).In("MobilBox").Feld(4, "9999")
        .Hilfe(V::HlpPort),
    Z("SyncWarnung", Art::Label, 52, 120, 562, 34).In("MobilBox").Text(V::ResSyncWarnungText),
    Z("GeraeteText", Art::Label, 52, 160, 150, 18).In("MobilBox").Text(V::ResGeraeteDP),
    Z("Geraete", Art::ListBox, 210, 158, 300, 44).In("MobilBox"),
    Z("GeraetEntfernen", Art::PushButton, 520, 158, 94, 22, 6).In("MobilBox")
        .Text(V::ResEntfernen),

    Z("SemaphorenBox", Art::GroupBox, 30, 218, 604, 238, 1).Seite(3).Text(V::ResSemaphorenDP),
    Z("SemaAktivBox", Art::CheckBox, 42, 242, 518, 20, 0).In("SemaphorenBox")
        .Text(V::ResSemaAktiv),
    Z("SemaDateiText", Art::Label, 52, 273, 118, 18).In("SemaphorenBox")
        .Text(V::ResSemaDateiDP),
    Z("SemaDatenbankText", Art::Label, 52, 303, 156, 18).In("SemaphorenBox")
        .Text(V::ResSemaDatenbank),
    Z("SemaMountText", Art::Label, 52, 333, 173, 18).In("SemaphorenBox")
        .Text(V::ResSemaMountDP),
    Z("SemaEjectText", Art::Label, 52, 363, 173, 18).In("SemaphorenBox")
        .Text(V::ResSemaEjectDP),
    Z("SemaDatei", Art::PushButton, 170, 271, 446, 22, 2).In("SemaphorenBox").Fest("..."),
    Z("SemaDatenbank", Art::PushButton, 209, 301, 405, 22, 4).In("SemaphorenBox").Fest("..."),
    Z("SemaMount", Art::TextFeld, 220, 331, 394, 22, 6).In("SemaphorenBox"),
    Z("SemaEject", Art::TextFeld, 230, 361, 384, 22, 8).In("SemaphorenBox"),
    Z("SemaLetztNameText", Art::Label, 52, 393, 96, 18).In("SemaphorenBox")
        .Text(V::ResBenutzerNameDP),
    Z("SemaLetztName", Art::TextFeld, 145, 391, 469, 22, 10).In("SemaphorenBox"),
    Z("SemaLetztAktiv", Art::CheckBox, 52, 423, 534, 20, 11).In("SemaphorenBox")
        .Text(V::ResSemaLetztAktivName),

    // ---- Categories and default values: the catalogue's editors fill these -------------
    Z("KatBehaelter", Art::Behaelter, 30, 50, 604, 420, 0).Seite(4),
    Z("VorgabeBehaelter", Art::Behaelter, 30, 50, 604, 410, 0).Seite(5),

    // ---- Lists -------------------------------------------------------------------------
    Z("AusgabeListe", Art::ListBox, 30, 58, 550, 397).Seite(6)
        .Text(V::ResListenTitel).Liste(4, "240,100,100,*"),
    Z("HochButton", Art::BevelButton, 602, 385, 25, 25).Seite(6).Bild(Bilder::Hochpfeil)
        .Hilfe(V::HlpHochButton),
    Z("TiefButton", Art::BevelButton, 602, 430, 25, 25).Seite(6).Bild(Bilder::Tiefpfeil)
        .Hilfe(V::HlpTiefButton),

    Z("Abbrechen", Art::PushButton, 479, 500, 90, 20, 1).Text(Resourcen::ResAbbrechen),
    Z("OK", Art::PushButton, 589, 500, 60, 20, 2).Text(Resourcen::ResOK),
};
// clang-format on

} // namespace

// Gives read access to the whole table, which is otherwise visible in this file alone because it
// lies in the unnamed namespace. The span copies nothing and owns nothing; it points at an array
// that lives as long as the program, so a caller may keep it. The elements are const, so whoever
// builds the window from them has to keep changing state, such as texts or enabling, in the
// controls and not in the rows.
std::span<const Formular::Element> VoreinMenue::Tabelle()
{
    // The array converts to a span with its length included, so a new row needs no count to be
    // adjusted. The last two rows, Abbrechen and OK, name no page or box, since they belong to the
    // window as a whole. Their places depend on the tab panel: it ends at 5 + 471 = 476, above
    // their top at 500, and its right edge, 15 + 634 = 649, is also that of OK, 589 + 60. A larger
    // panel means moving both buttons.
    return tabelle;
}
