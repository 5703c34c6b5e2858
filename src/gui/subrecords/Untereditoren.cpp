#include "gui/subrecords/Untereditoren.h"

#include "gui/subrecords/FunktionBearbeiten.h"
#include "gui/subrecords/LebenBearbeiten.h"
#include "gui/subrecords/ZugBearbeiten.h"
#include "gui/ui/StyleContainer.h"

namespace Untereditoren {

namespace {

template<class E> UnterFenster::Editor editor(E &(*instanz)())
{
    UnterFenster::Editor e;
    e.einfuegen = [instanz](const UnterFenster::Oeffner &o) {
        E &f = instanz();
        f.hide();
        f.SetzeOeffner(Oeffner(o));
        f.SetzeEinfuegen(o.elternID);
        f.show();
    };
    e.aendern = [instanz](const UnterFenster::Oeffner &o, const QString &id, int zeile) {
        E &f = instanz();
        f.hide();
        f.SetzeOeffner(Oeffner(o));
        if (f.SetzeAendern(id, zeile))
            f.show();
    };
    return e;
}

} // namespace

UnterEditorOeffner Oeffner(const UnterFenster::Oeffner &oeffner)
{
    UnterEditorOeffner o;
    o.aktualisiere = [oeffner] { oeffner.Aktualisiere(); };
    o.anzahl = [oeffner] { return oeffner.ListAnzahl(); };
    o.id = [oeffner](int zeile) { return oeffner.ListID(zeile); };
    o.offen = [oeffner] { return oeffner.IstOffen(); };
    return o;
}

void Installiere()
{
    UnterEditor::SetzeStileBinder([](QWidget *stile, QTextEdit *text) {
        StyleContainer *bar = StyleContainer::Einsetzen(stile);
        bar->SetzeText(text);
        QObject::connect(text, &QTextEdit::cursorPositionChanged, bar,
                         &StyleContainer::SetStyleInfo);
    });
    UnterFenster::Setze(UnterFenster::Art::Funktion, editor(&Fenster::FunktionBearbeiten));
    UnterFenster::Setze(UnterFenster::Art::Zug, editor(&Fenster::ZugBearbeiten));
    UnterFenster::Setze(UnterFenster::Art::Leben, editor(&Fenster::LebenBearbeiten));
}

} // namespace Untereditoren
