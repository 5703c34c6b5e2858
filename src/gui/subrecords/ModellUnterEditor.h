#pragma once

#include "core/subrecords/UnterZeile.h"
#include "gui/subrecords/EintragEditor.h"
#include "gui/ui/PopupMenu.h"

#include <QString>

#include <functional>

// What the editors of a model's decoder functions, train memberships and life-log entries share
// on top of the record editors': the model the record belongs to, the preset popup with its editor
// entry, the note, and a write with its messages.
class ModellUnterEditor : public EintragEditor
{
    Q_OBJECT

public:
    using EintragEditor::EintragEditor;

    QString ModellID;
    // The edited record's ID; in insert mode the one drawn for the new record.
    QString SatzID;
    // The popup's selection when the mouse went down on it.
    qint64 TempPopIndex = 0;

    static QString ResModellGeloescht();
    static QString ResEintragGeloescht();

protected:
    // What SetzeEinfuegen shares: EinfuegenRegistrieren, a new ID drawn (now, so that nothing
    // refers to a record without one), the model kept. EingabeTesten is the caller's to set
    // once its fields are filled.
    void EinfuegenVorbereiten(const QString &modellID);

    // Fills a preset popup of that kind (with an empty first row when leer is set, the editor
    // entry last) and binds it: choosing the editor entry while EingabeTesten is set opens the
    // preset editor, then the popup is filled again and shows the value handed back, else the
    // preset chosen before. The selections made meanwhile are never taken for a choice.
    void BindeVorgabe(PopupMenu *popup, const QString &art, bool leer);
    void FuelleVorgabe(PopupMenu *popup, const QString &art, bool leer);

    // The note set from stored RTF or plain text; keeps what the area gives right after, for
    // the change test of a plain note.
    void SetzeNotiz(const QString &plain, const QString &styled);
    QString StyledGeladen() const { return m_styledGeladen; }

    // Runs a write when the opener is still open. A refused statement, a model or entry gone
    // meanwhile is told to the user and gives false (nothing was written, the input stays);
    // after a write the trace line "Aktualisiere <was>" and the opener's refresh.
    bool Schreibe(const QString &was, const std::function<UnterZeile::Ergebnis()> &schreiben);
    // The same for an update beside other clients' writes (see SpeichereAbgleich): schreiben
    // tries once, filling in the conflicts it finds.
    bool
    Schreibe(const QString &was, const QString &tabelle, Abgleich::Basis &basis,
             const std::function<UnterZeile::Ergebnis(QVector<Abgleich::Konflikt> &)> &schreiben);

private:
    bool Ende(const QString &was, UnterZeile::Ergebnis e);
    void VorgabeGewaehlt(PopupMenu *popup, const QString &art, bool leer);

    QString m_styledGeladen;
    QString m_vorgabeVorher;
    bool m_imVorgabeEditor = false;
};
