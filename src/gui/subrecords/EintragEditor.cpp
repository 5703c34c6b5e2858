#include "gui/subrecords/EintragEditor.h"

#include "core/prefs/Resourcen.h"
#include "gui/base/Bilder.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"

void EintragEditor::EinfuegenRegistrieren()
{
    RueckButton()->hide();
    VorButton()->hide();
    Registriere(false);
}

bool EintragEditor::AendernVorbereiten(const QString &titel, const QString &id, qint64 zeile,
                                       const std::function<void()> &registriert)
{
    // The title first: the Window menu lists the window under it.
    setWindowTitle(titel);
    Registriere(true);
    ListIndex = zeile;
    RueckButton()->show();
    VorButton()->show();
    DimVorZurueck();
    if (registriert)
        registriert();
    OK()->setText(Resourcen::ResAendern());
    OK()->setEnabled(true);
    return WerteEintragen(id) || EintragWeg();
}

namespace {

template<class Feld> void bindeTasten(UnterEditor *editor, Feld *feld)
{
    feld->KeyDown = [editor](const QString &taste) { return editor->DialogBlaettern(taste); };
    feld->MouseDown = [feld](int, int) {
        CMRoutinen::CMEditDialog(feld);
        return false;
    };
}

} // namespace

void EintragEditor::BindeFeld(TextFeld *feld)
{
    if (feld)
        bindeTasten(this, feld);
}

void EintragEditor::BindeNotiz()
{
    TextArea *t = Text();
    if (!t)
        return;
    bindeTasten(this, t);
    DialogHilfsroutinen::SetzeDarkMode(t);
    DialogHilfsroutinen::SetzeBevelDarkIcon(RueckButton(), Bilder::LinksPfeilGrossDark());
    DialogHilfsroutinen::SetzeBevelDarkIcon(VorButton(), Bilder::RechtsPfeilGrossDark());
}

UnterSatz::StyledNorm EintragEditor::NotizNorm() const
{
    return
        [this](const QString &plain, const QString &styled) { return StyledNorm(plain, styled); };
}
