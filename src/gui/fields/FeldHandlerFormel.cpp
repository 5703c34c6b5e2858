/*
 * Runs the fields that accept a formula and the buttons that convert a value between units. The
 * window's string formel keeps the formula while the field shows its result: gaining focus puts
 * the formula back, losing focus evaluates it, and both handlers share that string by reference. A
 * unit button opens its popup through EinheitEingabe, which writes the outcome into the field.
 * Evaluations and conversions then set the validity flag and call DimOK.
 */
#include "gui/fields/FeldHandler.h"

#include "core/util/DialogPruefung.h"
#include "core/util/FormelParser.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/EinheitenPopUp.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/TextFeld.h"

#include <QPalette>

namespace FeldHandler {

bool PruefeFormelFeld(FormelArt art, const QString &text)
{
    // The true takes the place that the counters fill with leerErlaubt, so an empty number field
    // is valid.
    return art == FormelArt::Betrag ? DialogHilfsroutinen::IstPreisText(text)
                                    : DialogHilfsroutinen::IstZahlText(text, true);
}

void SetzeTextNormal(QLineEdit *feld)
{
    if (!feld)
        return;
    QPalette p = feld->palette();
    // A default-constructed QPalette carries the application's palette, so the background follows
    // the current theme; the field's other colours are kept.
    p.setColor(QPalette::Base, QPalette().color(QPalette::Base));
    feld->setPalette(p);
}

void BindeFormel(FeldFenster &fenster, TextFeld *feld, bool &dirty, bool &ok, QString &formel,
                 FormelArt art, Pruefung pruefung)
{
    if (!feld)
        return;
    if (!pruefung)
        pruefung = [art](const QString &text) { return PruefeFormelFeld(art, text); };
    BindePruefAenderung(fenster, feld, dirty, ok, pruefung);
    BindeTasten(fenster, feld);
    feld->GotFocus = [feld, &formel] {
        // An empty formel means that the field holds a plain value, which then stays as it is.
        if (!formel.isEmpty())
            feld->setText(formel);
    };
    feld->LostFocus = [&fenster, feld, &ok, &formel, art, pruefung] {
        const QString text = feld->text();
        // A plain value needs no evaluation, and its check is left to the TextChange handler.
        if (!FormelParser::IsFormel(text)) {
            // A value typed over the result gives the formula up: the next focus must not
            // bring back a formula the field no longer shows the result of.
            if (!formel.isEmpty()) {
                formel.clear();
                SetzeTextNormal(feld);
            }
            return;
        }
        feld->setCursorPosition(0);
        // Stored before parsing, so a faulty formula is kept as well and can be corrected.
        formel = text;
        QString fehler;
        const QString ergebnis = art == FormelArt::Betrag
                                     ? FormelParser::ParseFormelBetrag(formel, fehler)
                                     : FormelParser::ParseFormelDouble(formel, fehler);
        if (!fehler.isEmpty()) {
            // The reason is not shown; the formula comes back with the next focus.
            feld->setText(FormelParser::ResFehler());
            // Set after setText, because the text change may run the check and write ok itself;
            // the failed evaluation has to have the last word.
            ok = false;
            fenster.DimOK();
            return;
        }
        feld->setText(ergebnis);
        // The result decides about OK, not the formula, so the check runs on the text the field
        // now shows.
        ok = pruefung(feld->text());
        fenster.DimOK();
    };
}

void EinheitEingabe(QLineEdit *feld, const QWidget *knopf, Groesse groesse, const QString &einheit)
{
    EinheitenPopUp popup(knopf ? knopf->window() : nullptr);
    const QPoint ort = OrtVon(knopf);
    // There is no default branch: a new Groesse value needs its own case, or the popup would open
    // with nothing set.
    switch (groesse) {
    case Groesse::Laenge:
        popup.SetzeLaenge(feld, ort.x(), ort.y(), einheit);
        break;
    case Groesse::Gewicht:
        popup.SetzeGewicht(feld, ort.x(), ort.y(), einheit);
        break;
    case Groesse::Leistung:
        popup.SetzeLeistung(feld, ort.x(), ort.y(), einheit);
        break;
    case Groesse::Anzug:
        popup.SetzeAnzug(feld, ort.x(), ort.y(), einheit);
        break;
    case Groesse::Geschwindigkeit:
        popup.SetzeGeschwindigkeit(feld, ort.x(), ort.y(), einheit);
        break;
    }
    popup.exec();
    // Read back however the popup was closed, as the result of exec is not looked at.
    popup.LeseWert(feld);
}

void BindeEinheit(FeldFenster &fenster, BevelButton *knopf, TextFeld *feld, bool &dirty, bool &ok,
                  Groesse groesse, const QString &einheit, bool nurBekannte, Pruefung pruefung)
{
    if (!knopf)
        return;
    if (!pruefung)
        pruefung = [](const QString &text) { return PruefeFormelFeld(FormelArt::Zahl, text); };
    knopf->setText(einheit);
    // Splitting the list makes contains compare whole names, case included: "kN" enables the
    // button, while "k" or "KN" disables it. Without nurBekannte the enabled state is left alone.
    if (nurBekannte)
        knopf->setEnabled(QStringLiteral("N,kp,kN,Mp").split(QLatin1Char(',')).contains(einheit));
    DialogHilfsroutinen::SetzeBevelDarkButton(knopf);
    knopf->Action = [&fenster, knopf, feld, &dirty, &ok, groesse, pruefung] {
        // Counts as a change also when the popup is cancelled.
        fenster.SetzeDirty(dirty);
        // The unit comes from the caption at the moment of the press, so a caption changed after
        // binding is honoured; einheit itself is not captured.
        EinheitEingabe(feld, knopf, groesse, knopf->text());
        ok = pruefung(feld->text());
        fenster.DimOK();
    };
}

} // namespace FeldHandler
