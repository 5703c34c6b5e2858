/*
 * Describes the train membership window as a table and hands it to TextSatzEditor, which the class
 * builds on. The rows use the coordinates of the 591 by 212 design size: the title field starts at
 * 57 and is 514 wide, so it ends at 571 and leaves 20 to the right edge. Being locked left and
 * right, it keeps that margin when the window is resized. The names in the table must match the
 * accessor names in the class, which look controls up by __func__.
 */
#include "gui/subrecords/ZugBearbeiten.h"

#include "core/prefs/Resourcen.h"
#include "gui/base/Bilder.h"
#include "gui/ui/FormZeile.h"

#include <QCoreApplication>

namespace {

using namespace Formular;
using Z = Formular::Zeile;

// clang-format off
const Formular::Element form[] = {
    Z("Zug", Art::PopupMenu, 62, 20, 317, 20, 0).Ev("Change MouseDown Open"),
    Z("ZugText", Art::Label, 20, 20, 34, 18, 1).Text(Resourcen::ResZugDP),
    Z("WagenNrText", Art::Label, 403, 20, 50, 18, 2).Text(Resourcen::ResWagenNrDP),
    Z("WagenNr", Art::TextFeld, 455, 18, 116, 22, 3).Kanten(LRT).Feld(250).Ev("MouseDown"),
    Z("TitelText", Art::Label, 20, 50, 34, 18, 4).Text(Resourcen::ResTitelDP),
    Z("Titel", Art::TextFeld, 57, 48, 514, 22, 5).Kanten(LRT).Feld(250).Ev("KeyDown MouseDown"),
    Z("Stile", Art::Behaelter, 20, 80, 551, 20, 6).KeinStopp(),
    Z("TextText", Art::Label, 20, 112, 34, 18, 7).Text(Resourcen::ResTextDP),
    Z("Text", Art::TextArea, 58, 110, 513, 45, 8).Kanten(LTRB).Feld(2000)
        .Ev("KeyDown MouseDown SelChange Open"),
    Z("RueckButton", Art::BevelButton, 20, 166, 26, 26, 9).Kanten(LB)
        .Bild(Bilder::LinksPfeilGross).Hilfe(Resourcen::HlpVorherigerEintrag).Ev("Action Open"),
    Z("VorButton", Art::BevelButton, 66, 166, 26, 26, 10).Kanten(LB)
        .Bild(Bilder::RechtsPfeilGross).Hilfe(Resourcen::HlpNachfolgenderEintrag)
        .Ev("Action Open"),
    Z("Abbrechen", Art::PushButton, 381, 172, 90, 20, 11).Kanten(RB)
        .Text(Resourcen::ResAbbrechen).Ev("Action"),
    Z("OK", Art::PushButton, 491, 172, 80, 20, 12).Kanten(RB).Text(Resourcen::ResEinfuegen)
        .Ev("Action"),
};
// clang-format on

} // namespace

ZugBearbeiten::ZugBearbeiten(QWidget *parent)
    : TextSatzEditor(form, QStringLiteral("Zugbildung"), parent)
{
    // The car number has no key handler of its own: Page Up and Page Down stay in the field.
    WagenNr()->KeyDown = nullptr;
}

// The context, the source text and the third argument together select the translation; if one of
// them changes without the translation file, the English text appears.
QString ZugBearbeiten::ResFensterTitel()
{
    return QCoreApplication::translate("ZugBearbeiten", "Insert Train", "ResFensterTitel");
}

QString ZugBearbeiten::ResAendernTitel()
{
    return QCoreApplication::translate("ZugBearbeiten", "Change Train", "ResAendernTitel");
}

namespace Fenster {

::ZugBearbeiten &ZugBearbeiten()
{
    // The leading :: is needed because inside Fenster the plain name means this function, not the
    // class.
    return ::ZugBearbeiten::Instanz();
}

} // namespace Fenster
