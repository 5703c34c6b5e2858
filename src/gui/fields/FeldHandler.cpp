/*
 * Wires text, check box, date and counter controls to closures that report back to their window
 * through FeldFenster. In a checked field a change first passes EingabeAktiv, then sets the
 * section's dirty flag, stores the check's verdict in the validity flag and ends in DimOK. Keys go
 * to the field's own handler first and to DialogBlaettern if it declines them. The closures hold
 * the window and its flags by reference, so no state is kept here. Blaettern, SpeichernVorSchritt,
 * Tastendruck and Schliesst serve the window's side of stepping and closing.
 */
#include "gui/fields/FeldHandler.h"

#include "core/prefs/Resourcen.h"
#include "core/util/DialogPruefung.h"
#include "core/util/StringUtils.h"
#include "gui/base/Bilder.h"
#include "gui/base/Schutz.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/KalenderPopUp.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/TextFeld.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>

namespace FeldHandler {

bool KontextKlick(QLineEdit *feld)
{
    CMRoutinen::CMEditDialog(feld);
    return false;
}

bool KontextKlick(QTextEdit *feld)
{
    CMRoutinen::CMEditDialog(feld);
    return false;
}

QPoint OrtVon(const QWidget *knopf)
{
    // Without a button the result is the point (0, 0), so the popups can still be opened with a
    // null knopf.
    return knopf ? knopf->mapToGlobal(QPoint(0, 0)) : QPoint();
}

bool Blaettern(const QString &taste, const std::function<bool()> &rueckschritt,
               const std::function<void()> &zurueck, const std::function<void()> &vor)
{
    // Only a text of exactly one character can be one of these keys; the test also keeps at(0) in
    // range for an empty text.
    if (taste.size() != 1)
        return false;
    switch (taste.at(0).unicode()) {
    case Eingabe::Rueckschritt:
        // Backspace passes on what rueckschritt reports, since the window may have no use for it;
        // the page keys count as used whatever their callback did.
        return rueckschritt();
    case Eingabe::BildHoch:
        zurueck();
        return true;
    case Eingabe::BildRunter:
        vor();
        return true;
    default:
        return false;
    }
}

bool SpeichernVorSchritt(bool automatisch)
{
    // With automatisch set the evaluation stops before HazardCaution, so no dialog appears.
    return automatisch
        || DialogHilfsroutinen::HazardCaution(Resourcen::ResGeandertHazardText(),
                                              Resourcen::ResAendern(), Resourcen::ResAbbrechen());
}

void Tastendruck(QKeyEvent *event, const std::function<bool(const QString &taste)> &eigene,
                 const std::function<void()> &weiter)
{
    // Lives until the function returns, so it spans both eigene and weiter.
    Eingabe::TastenScope scope(event);
    const QString taste = Eingabe::TastenText(event);
    if (Schutz::Ergebnis(false, [&] { return eigene(taste); })) {
        event->accept();
        return;
    }
    // Reached only when eigene declined the key; accepting the event is then left to weiter.
    weiter();
}

bool Schliesst(QCloseEvent *event, bool &schliesst, const std::function<bool()> &darf)
{
    // spontaneous() is true for a close that comes from the window system. A close() called by the
    // program is not, so it passes without asking darf, as does any close after the first accepted
    // one.
    if (!schliesst && event->spontaneous() && !Schutz::Ergebnis(true, darf)) {
        event->ignore();
        return false;
    }
    event->accept();
    // The first accepted close sets schliesst and returns true; a second close event is accepted
    // as well but returns false here, so the caller's closing work is not run twice.
    if (schliesst)
        return false;
    schliesst = true;
    return true;
}

void BindeTasten(FeldFenster &fenster, TextFeld *feld,
                 std::function<bool(const QString &taste)> eigene)
{
    // eigene is copied into the closure because the parameter ends with this call, while the
    // window is held by reference.
    feld->KeyDown = [&fenster, eigene](const QString &taste) {
        // The first test is needed because eigene is empty by default, and calling an empty
        // std::function throws.
        if (eigene && eigene(taste))
            return true;
        return fenster.DialogBlaettern(taste);
    };
    feld->MouseDown = [feld](int, int) { return KontextKlick(feld); };
}

void BindePruefAenderung(FeldFenster &fenster, TextFeld *feld, bool &dirty, bool &ok,
                         Pruefung pruefung)
{
    feld->TextChange = [&fenster, feld, &dirty, &ok, pruefung] {
        // Writing a record into the fields changes their text too. Leaving here keeps that from
        // marking the section, and it also means that ok is not recomputed for the loaded text.
        if (!fenster.EingabeAktiv())
            return;
        fenster.SetzeDirty(dirty);
        // The verdict is stored before DimOK, which sets the OK button by these flags.
        ok = pruefung(feld->text());
        fenster.DimOK();
    };
}

// ---- Plain fields -----------------------------------------------------------------------------

void BindeText(FeldFenster &fenster, TextFeld *feld, bool &dirty)
{
    if (!feld)
        return;
    // A flag once set stays set, also when the old text comes back.
    feld->TextChange = [&fenster, &dirty] { fenster.SetzeDirty(dirty); };
    BindeTasten(fenster, feld);
}

void BindeSchalter(FeldFenster &fenster, QCheckBox *box, bool &dirty)
{
    if (!box)
        return;
    // toggled is also emitted when code changes the state, so the handler relies on SetzeDirty to
    // ignore changes made while a record is loaded. With box as the context the connection ends
    // together with it.
    QObject::connect(box, &QCheckBox::toggled, box, [&fenster, &dirty] {
        Schutz::Ausfuehren([&] { fenster.SetzeDirty(dirty); });
    });
}

void BindeGeprueft(FeldFenster &fenster, TextFeld *feld, bool &dirty, bool &ok, Pruefung pruefung)
{
    if (!feld)
        return;
    // There is no default check here, unlike for dates and counters: pruefung must hold a
    // function, as it is called on each counted change.
    BindePruefAenderung(fenster, feld, dirty, ok, std::move(pruefung));
    BindeTasten(fenster, feld);
}

// ---- Dates ------------------------------------------------------------------------------------

bool PruefeDatum(const QString &text)
{
    return DialogHilfsroutinen::IstDatumText(text);
}

void BindeDatum(FeldFenster &fenster, TextFeld *feld, BevelButton *knopf, bool &dirty, bool &ok,
                Pruefung pruefung)
{
    if (!feld)
        return;
    // The default is put in before the check is copied into the closures, so typing and the
    // calendar button judge by the same rule.
    if (!pruefung)
        pruefung = PruefeDatum;
    BindePruefAenderung(fenster, feld, dirty, ok, pruefung);
    // AendereDatum sees each key first; only those it does not use reach the window's
    // DialogBlaettern.
    BindeTasten(fenster, feld, [feld](const QString &taste) {
        return DialogHilfsroutinen::AendereDatum(taste, feld);
    });
    feld->LostFocus = [&fenster, feld] {
        if (!fenster.EingabeAktiv())
            return;
        const QString neu = StringUtils::DatumTrennKorrekt(feld->text());
        // Written only when it differs, because setText clears the selection and the undo history
        // and moves the cursor even for an equal text.
        if (neu != feld->text())
            feld->setText(neu);
    };
    // The button is optional; the field's own handlers are complete at this point.
    if (!knopf)
        return;
    knopf->Action = [&fenster, feld, knopf, &dirty, &ok, pruefung] {
        // Counts as a change also when the picker is cancelled.
        fenster.SetzeDirty(dirty);
        KalenderEingabe(fenster, feld, knopf, ok, pruefung);
    };
    DialogHilfsroutinen::SetzeBevelDarkIcon(knopf, Bilder::KalenderIconDark());
}

void KalenderEingabe(FeldFenster &fenster, QLineEdit *feld, const QWidget *knopf, bool &ok,
                     const Pruefung &pruefung)
{
    if (!feld)
        return;
    KalenderPopUp picker(knopf ? knopf->window() : nullptr);
    const QPoint ort = OrtVon(knopf);
    picker.SetzeDatum(feld, ort.x(), ort.y());
    // exec blocks until the picker closes. Its result is not looked at, so the field is read back
    // and checked again after a cancel too.
    picker.exec();
    picker.LeseDatum(feld);
    // Checked here explicitly because feld may be a plain QLineEdit without a TextChange handler,
    // and an unchanged text would not trigger one.
    ok = pruefung ? pruefung(feld->text()) : PruefeDatum(feld->text());
    fenster.DimOK();
}

// ---- Counters ---------------------------------------------------------------------------------

void BindeZaehler(FeldFenster &fenster, TextFeld *feld, AufAbPfeile *pfeile, bool &dirty,
                  bool &ok, bool leerErlaubt, Pruefung pruefung)
{
    if (!feld)
        return;
    // leerErlaubt matters only for this default; a check given by the caller decides about the
    // empty field itself.
    if (!pruefung)
        pruefung = [leerErlaubt](const QString &text) {
            return DialogHilfsroutinen::IstZahlText(text, leerErlaubt);
        };
    BindePruefAenderung(fenster, feld, dirty, ok, std::move(pruefung));
    BindeTasten(fenster, feld, [feld](const QString &taste) {
        return DialogHilfsroutinen::AendereZahl(taste, feld);
    });
    // Without arrows the field still works by typing and by the keys bound above.
    if (!pfeile)
        return;
    const auto schritt = [feld](int richtung) {
        // An empty field counts as 0 here, unlike the Control-arrow step.
        const QString text = feld->text().isEmpty() ? QStringLiteral("0") : feld->text();
        // Neither flag is touched here: marking and checking are left to the TextChange handler
        // bound above.
        feld->setText(DialogHilfsroutinen::ZahlSchritt(text, richtung));
        DialogHilfsroutinen::AllesSelektieren(feld);
    };
    // Each arrow keeps its own copy of schritt, which holds just the field pointer, so the field
    // must outlive the arrows' use.
    pfeile->Up = [schritt] { schritt(1); };
    pfeile->Down = [schritt] { schritt(-1); };
}

} // namespace FeldHandler
