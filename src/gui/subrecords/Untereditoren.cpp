/*
 * Registers three editors and the tool bar binder; only function pointers are stored, so no editor
 * window is made before its first opening.
 */
#include "gui/subrecords/Untereditoren.h"

#include "gui/subrecords/FunktionBearbeiten.h"
#include "gui/subrecords/LebenBearbeiten.h"
#include "gui/subrecords/ZugBearbeiten.h"
#include "gui/ui/StyleContainer.h"

namespace Untereditoren {

void Installiere()
{
    UnterEditor::SetzeStileBinder([](QWidget *stile, QTextEdit *text) {
        StyleContainer *bar = StyleContainer::Einsetzen(stile);
        bar->SetzeText(text);
        // With the bar as context, the connection ends when either the bar or the text field is
        // destroyed.
        QObject::connect(text, &QTextEdit::cursorPositionChanged, bar,
                         &StyleContainer::SetStyleInfo);
    });
    UnterFenster::Setze(UnterFenster::Art::Funktion, Editor(&Fenster::FunktionBearbeiten));
    UnterFenster::Setze(UnterFenster::Art::Zug, Editor(&Fenster::ZugBearbeiten));
    UnterFenster::Setze(UnterFenster::Art::Leben, Editor(&Fenster::LebenBearbeiten));
}

} // namespace Untereditoren
