/*
 * Holds the constant rows for the lower part of the Digital page and for the Marshaling, Notice
 * and Documents pages, and returns them as one view. Seite picks the page by its position in the
 * title list from Reiter, counted from 0, so Seite(3) is the fourth tab. Focus numbers start again
 * at 0 on each of these pages. The first Digital row is split between two tables: its address
 * label is here, while the field beside it comes from Ausstattung.
 */
#include "gui/editor/ModellBearbeitenFormTabellen.h"

#include "core/prefs/Resourcen.h"

namespace ModellBearbeitenTabellen {

namespace {

// The Digital page below its first row (address, interface and protocol come with the
// equipment rows), then the Marshaling, Notice and Documents pages.
// clang-format off
const Formular::Element digital[] = {
    Z("DigitalAdresseText", Art::Label, 32, 155, 55, 18, 0).Seite(1)
        .Text(ModellBearbeitenForm::ResDigitalAdresseDP),
    Z("DecoderText", Art::Label, 32, 185, 60, 18, 8).Seite(1)
        .Text(ModellBearbeitenForm::ResDecoderDP),
    Z("Decoder", Art::PopupMenu, 94, 185, 270, 20, 9).Seite(1).Ev("Change MouseDown Open"),
    Z("DecoderInfo", Art::BevelButton, 372, 183, 22, 22, 10).Seite(1).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("AnschlussText", Art::Label, 435, 185, 70, 18, 11).Seite(1)
        .Text(Resourcen::ResAnschlussDP),
    Z("Anschluss", Art::PopupMenu, 507, 185, 380, 20, 12).Seite(1).Ev("Change MouseDown Open"),
    Z("AnschlussInfo", Art::BevelButton, 896, 183, 22, 22, 13).Seite(1).Fest("I")
        .Hilfe(Resourcen::HlpVorgabeInfo).Ev("Action Open"),
    Z("FunkListe", Art::CopyListe, 32, 225, 886, 460, 14).Seite(1).Kanten(LTRB)
        .Text(ModellBearbeitenForm::ResFunkListe).Hilfe(ModellBearbeitenForm::HlpFunkListe)
        .Liste(4, "120,80,200").KeinStopp()
        .Ev("CellBackgroundPaint Change DoubleClick KeyDown MouseDown"),
    Z("FunkEinfuegen", Art::PushButton, 32, 704, 80, 20, 15).Seite(1).Kanten(LB)
        .Text(Resourcen::ResEinfuegen).Ev("Action"),
    Z("FunkAendern", Art::PushButton, 132, 704, 80, 20, 16).Seite(1).Kanten(LB)
        .Text(Resourcen::ResAendern).Ev("Action"),
    Z("FunkLoeschen", Art::PushButton, 232, 704, 80, 20, 17).Seite(1).Kanten(LB)
        .Text(Resourcen::ResLoeschen).Ev("Action"),
    Z("FunkKopieren", Art::PushButton, 332, 704, 80, 20, 18).Seite(1).Kanten(LB)
        .Text(Resourcen::ResKopieren).Ev("Action"),
    Z("FunkInArbeit", Art::BusyWheel, 432, 706, 16, 16, 19).Seite(1).Kanten(LB).Versteckt(),
    Z("ZugListe", Art::CopyListe, 32, 155, 886, 530, 0).Seite(3).Kanten(LTRB)
        .Text(ModellBearbeitenForm::ResZugListe).Hilfe(ModellBearbeitenForm::HlpZugListe)
        .Liste(4, "120,200").KeinStopp()
        .Ev("CellBackgroundPaint Change DoubleClick KeyDown MouseDown"),
    Z("ZugEinfuegen", Art::PushButton, 32, 704, 80, 20, 1).Seite(3).Kanten(LB)
        .Text(Resourcen::ResEinfuegen).Ev("Action"),
    Z("ZugAendern", Art::PushButton, 132, 704, 80, 20, 2).Seite(3).Kanten(LB)
        .Text(Resourcen::ResAendern).Ev("Action"),
    Z("ZugLoeschen", Art::PushButton, 232, 704, 80, 20, 3).Seite(3).Kanten(LB)
        .Text(Resourcen::ResLoeschen).Ev("Action"),
    Z("ZugKopieren", Art::PushButton, 332, 704, 80, 20, 4).Seite(3).Kanten(LB)
        .Text(Resourcen::ResKopieren).Ev("Action"),
    Z("ZugInArbeit", Art::BusyWheel, 432, 706, 16, 16, 5).Seite(3).Kanten(LB).Versteckt(),
    Z("Stile", Art::Behaelter, 32, 155, 551, 20, 0).Seite(4),
    Z("NotizFeld", Art::TextArea, 32, 185, 886, 543, 1).Seite(4).Kanten(LTRB).Groesse(12)
        .Ev("KeyDown MouseDown Open SelChange"),
    Z("DokuListe", Art::ListBox, 32, 156, 886, 529, 0).Seite(5).Kanten(LTRB)
        .Text(Resourcen::ResDokuListe).Hilfe(ModellBearbeitenForm::HlpDokuListe)
        .Liste(3, "120,200").KeinStopp()
        .Ev("CellBackgroundPaint CellLostFocus CellTextChange Change DoubleClick "
            "DropObject KeyDown"),
    Z("DokuUrl", Art::PushButton, 32, 704, 110, 20, 1).Seite(5).Kanten(LB)
        .Text(ModellBearbeitenForm::ResDokuURL).Hilfe(ModellBearbeitenForm::HlpDokuURL)
        .Ev("Action"),
    Z("DokuDatei", Art::PushButton, 162, 704, 110, 20, 2).Seite(5).Kanten(LB)
        .Text(ModellBearbeitenForm::ResDokuDatei).Hilfe(ModellBearbeitenForm::HlpDokuDatei)
        .Ev("Action"),
    Z("DokuBild", Art::PushButton, 292, 704, 110, 20, 3).Seite(5).Kanten(LB)
        .Text(ModellBearbeitenForm::ResDokuBild).Hilfe(ModellBearbeitenForm::HlpDokuBild)
        .Ev("Action"),
    Z("DokuNotiz", Art::PushButton, 422, 704, 110, 20, 4).Seite(5).Kanten(LB)
        .Text(ModellBearbeitenForm::ResDokuNotiz).Hilfe(ModellBearbeitenForm::HlpDokuNotiz)
        .Ev("Action"),
    Z("DokuOeffnen", Art::PushButton, 552, 704, 80, 20, 5).Seite(5).Kanten(LB)
        .Text(ModellBearbeitenForm::ResOeffnen).Ev("Action"),
    Z("DokuLoeschen", Art::PushButton, 652, 704, 80, 20, 6).Seite(5).Kanten(LB)
        .Text(Resourcen::ResLoeschen).Ev("Action"),
    Z("DokuInArbeit", Art::BusyWheel, 752, 706, 16, 16, 7).Seite(5).Kanten(LB).Versteckt(),
};
// clang-format on

} // namespace

// The three list pages share one layout, which keeps the list clear of its buttons. FunkListe ends
// at 225 + 460 = 685, ZugListe at 155 + 530 = 685 and DokuListe at 156 + 529 = 685, and the
// buttons start at 704, which leaves 19 between them. The lists are tied to all four edges and the
// buttons to left and bottom, so the gap holds when the window grows. Moving a list's top means
// changing its height by the same amount.
std::span<const Formular::Element> Digital()
{
    // Event names are words in a plain string, separated by spaces, so the compiler does not
    // notice a misspelled one. The DokuListe string is written as two literals that the compiler
    // joins without adding anything; the space after DoubleClick has to stay, or the names would
    // merge into DoubleClickDropObject. The returned view refers to the static array itself and is
    // valid for as long as that array lives.
    return digital;
}

} // namespace ModellBearbeitenTabellen
