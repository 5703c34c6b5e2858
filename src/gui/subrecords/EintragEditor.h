#pragma once

#include "core/subrecords/UnterSatz.h"
#include "framework/Datenbank.h"
#include "gui/subrecords/UnterEditor.h"

#include <functional>

// What the record editors share on top of the frame: the steps of the two set-ups, the fields
// and the note bound to the keys and the edit menu, the note's comparison with what was loaded,
// and a change saved beside other clients' writes.
class EintragEditor : public UnterEditor
{
    Q_OBJECT

public:
    using UnterEditor::UnterEditor;

protected:
    // What SetzeEinfuegen shares: the step buttons hidden, the window registered under the
    // insert key.
    void EinfuegenRegistrieren();
    // What SetzeAendern shares: the change title, the change key, the row in the opener's list,
    // the step buttons, then registriert, then OK as "Change" and the record loaded; false,
    // the window gone, when there is none (see EintragWeg).
    bool AendernVorbereiten(const QString &titel, const QString &id, qint64 zeile,
                            const std::function<void()> &registriert = {});

    // The text fields and the note step on Page Up and Page Down and show the edit menu on a
    // context click.
    void BindeFeld(TextFeld *feld);
    // The note and the step buttons, with their dark-mode look.
    void BindeNotiz();

    // The note as the text area gives it for a stored note (StyledNorm), for the records'
    // change tests.
    UnterSatz::StyledNorm NotizNorm() const;

    // A change saved beside other clients' writes (SpeichereAbgleich): aendere tries once,
    // filling in the conflicts it finds, and its result goes into e. A refused statement is
    // told (Fehler with spur). False when refused or cancelled.
    template<class Ergebnis, class Aendere>
    bool AendereAbgleich(const QString &tabelle, Abgleich::Basis &basis, const QString &spur,
                         Ergebnis &e, Aendere aendere)
    {
        return SpeichereAbgleich(tabelle, basis,
                                 [&](QVector<Abgleich::Konflikt> &k) -> std::optional<bool> {
                                     try {
                                         e = aendere(k);
                                     } catch (const gb::DBFehler &f) {
                                         Fehler(spur, f);
                                         return false;
                                     }
                                     if (e == Ergebnis::Konflikt)
                                         return std::nullopt;
                                     return true;
                                 });
    }
};
