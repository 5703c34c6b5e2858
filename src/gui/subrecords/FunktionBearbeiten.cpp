/*
 * Supplies the control table and the texts of the decoder function editor, while its behaviour
 * comes from the TextSatzEditor template, set up with this class and FunktionSatz. The constructor
 * hands the table over, and the accessors in the class find the controls by the names written
 * there, so a control renamed in one place has to be renamed in the other.
 */
#include "gui/subrecords/FunktionBearbeiten.h"

#include "core/prefs/Resourcen.h"
#include "gui/base/Bilder.h"
#include "gui/ui/FormZeile.h"

#include <QCoreApplication>

namespace {

using namespace Formular;
using Z = Formular::Zeile;

// clang-format off
const Formular::Element form[] = {
    Z("FunktionText", Art::Label, 20, 20, 63, 18, 0).Text(FunktionBearbeiten::ResFunktionDP),
    Z("Funktion", Art::PopupMenu, 83, 20, 488, 20, 1).Kanten(LRT).Ev("Change MouseDown Open"),
    Z("NummerText", Art::Label, 20, 50, 59, 18, 2).Text(FunktionBearbeiten::ResNummerDP),
    Z("Nummer", Art::TextFeld, 83, 48, 173, 22, 3).Feld(10).Ev("KeyDown MouseDown"),
    Z("WertText", Art::Label, 281, 50, 34, 18, 4).Text(FunktionBearbeiten::ResWertDP),
    Z("Wert", Art::TextFeld, 324, 48, 247, 22, 5).Kanten(LRT).Feld(250).Ev("KeyDown MouseDown"),
    Z("Stile", Art::Behaelter, 20, 80, 551, 20, 6).KeinStopp(),
    Z("TextText", Art::Label, 20, 112, 33, 18, 7).Text(Resourcen::ResTextDP),
    Z("Text", Art::TextArea, 58, 110, 513, 87, 8).Kanten(LTRB).Feld(2000)
        .Ev("KeyDown MouseDown SelChange Open"),
    Z("RueckButton", Art::BevelButton, 20, 208, 26, 26, 9).Kanten(LB)
        .Bild(Bilder::LinksPfeilGross).Hilfe(Resourcen::HlpVorherigerEintrag).Ev("Action Open"),
    Z("VorButton", Art::BevelButton, 66, 208, 26, 26, 10).Kanten(LB)
        .Bild(Bilder::RechtsPfeilGross).Hilfe(Resourcen::HlpNachfolgenderEintrag)
        .Ev("Action Open"),
    Z("Abbrechen", Art::PushButton, 381, 214, 90, 20, 11).Kanten(RB)
        .Text(Resourcen::ResAbbrechen).Ev("Action"),
    Z("OK", Art::PushButton, 491, 214, 80, 20, 12).Kanten(RB).Text(Resourcen::ResEinfuegen)
        .Ev("Action"),
};
// clang-format on

} // namespace

// The body is empty because building the window is left to the base. The table lives at namespace
// scope and so outlasts every window made from it.
FunktionBearbeiten::FunktionBearbeiten(QWidget *parent)
    : TextSatzEditor(form, QStringLiteral("Funktion"), parent)
{}

// ---- Texts -----------------------------------------------------------------------------------

QString FunktionBearbeiten::ResFensterTitel()
{
    return QCoreApplication::translate("FunktionBearbeiten", "Insert Function", "ResFensterTitel");
}

QString FunktionBearbeiten::ResAendernTitel()
{
    return QCoreApplication::translate("FunktionBearbeiten", "Change Function", "ResAendernTitel");
}

// This and the two label texts below are named in the table as functions, so the table does not
// hold a fixed, untranslated string.
QString FunktionBearbeiten::ResFunktionDP()
{
    return QCoreApplication::translate("FunktionBearbeiten", "Function:", "ResFunktionDP");
}

QString FunktionBearbeiten::ResNummerDP()
{
    return QCoreApplication::translate("FunktionBearbeiten", "Number:", "ResNummerDP");
}

QString FunktionBearbeiten::ResWertDP()
{
    return QCoreApplication::translate("FunktionBearbeiten", "Value:", "ResWertDP");
}

namespace Fenster {

::FunktionBearbeiten &FunktionBearbeiten()
{
    // Written with :: because the function has the same name as the class and hides it within this
    // namespace.
    return ::FunktionBearbeiten::Instanz();
}

} // namespace Fenster
