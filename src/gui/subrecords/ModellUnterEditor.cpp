/*
 * Prepares new records, runs the preset popups and carries out writes for the editors derived from
 * it. A popup is filled and bound by BindeVorgabe; its changes then arrive in VorgabeGewaehlt,
 * where m_imVorgabeEditor keeps the program's own selections from counting as choices. Both forms
 * of Schreibe check that writing is allowed, run the function they are given, report a
 * gb::DBFehler and leave the outcome to Ende.
 */
#include "gui/subrecords/ModellUnterEditor.h"

#include "core/dbbase/DBStoerung.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "gui/ui/PopMenues.h"

#include <QCoreApplication>

void ModellUnterEditor::EinfuegenVorbereiten(const QString &modellID)
{
    EinfuegenRegistrieren();
    SatzID = Hilfsroutinen::GetUniqueID(m_daten.DB());
    ModellID = modellID;
    SetzeNotiz(QString(), QString());
}

void ModellUnterEditor::FuelleVorgabe(PopupMenu *popup, const QString &art, bool leer)
{
    // The earlier value is put back instead of false, so a call made while the flag is already set
    // does not lift the block too early.
    const bool vorher = m_imVorgabeEditor;
    m_imVorgabeEditor = true;
    PopMenues::ErstellePopVorgabeWerte(popup, art, leer, true);
    m_imVorgabeEditor = vorher;
}

void ModellUnterEditor::BindeVorgabe(PopupMenu *popup, const QString &art, bool leer)
{
    // Filled before Change is bound, so this first fill cannot reach the new handler. The handler
    // holds its own copy of art, because the reference ends with this call.
    FuelleVorgabe(popup, art, leer);
    popup->MouseDown = [this, popup](int, int) {
        TempPopIndex = popup->Index();
        return false;
    };
    popup->Change = [this, popup, art, leer] { VorgabeGewaehlt(popup, art, leer); };
}

// Sorts a change into three cases: one made by this class is ignored, one made while EingabeTesten
// is off is only remembered, and a user's choice may open the preset editor. The last row is the
// editor entry: with 5 rows, index 4 gives 4 + 1 == 5 and the selection is cleared to -1.
void ModellUnterEditor::VorgabeGewaehlt(PopupMenu *popup, const QString &art, bool leer)
{
    if (m_imVorgabeEditor)
        return;
    if (!EingabeTesten) {
        m_vorgabeVorher = PopMenues::RowTag2Index(popup);
        return;
    }
    QString neu;
    // Stays set through the editor, the refill and the selections after it, all of which may
    // change the popup.
    m_imVorgabeEditor = true;
    const bool editor
        = PopMenues::CheckVorgabeBearbeiten(popup, PopMenues::VorgabeTitel(art), art, neu);
    if (editor) {
        // Filled as when the window opened, so that the rows keep their places.
        PopMenues::ErstellePopVorgabeWerte(popup, art, leer, true);
        if (!neu.isEmpty())
            PopMenues::SetzeNeuWert(popup, neu);
        else
            PopMenues::SetzeVorgabe(popup, m_vorgabeVorher);
        // The editor entry is never left selected: choosing it again must open the editor.
        if (popup->Index() >= 0 && popup->Index() + 1 == popup->ZeilenAnzahl())
            popup->SetzeIndex(-1);
    }
    m_imVorgabeEditor = false;
    // Read after all corrections, so the next cancelled edit returns to what the popup shows now.
    m_vorgabeVorher = PopMenues::RowTag2Index(popup);
}

void ModellUnterEditor::SetzeNotiz(const QString &plain, const QString &styled)
{
    SetzeStyledText(plain, styled);
    m_styledGeladen = StyledText();
}

bool ModellUnterEditor::Schreibe(const QString &was,
                                 const std::function<UnterZeile::Ergebnis()> &schreiben)
{
    if (!SchreibenErlaubt())
        return false;
    UnterZeile::Ergebnis e = UnterZeile::Ergebnis::KeinSatz;
    try {
        e = schreiben();
    } catch (const gb::DBFehler &f) {
        DBStoerung::Melde(ResSpeichernFehler(), f, was);
        return false;
    }
    return Ende(was, e);
}

bool ModellUnterEditor::Schreibe(
    const QString &was, const QString &tabelle, Abgleich::Basis &basis,
    const std::function<UnterZeile::Ergebnis(QVector<Abgleich::Konflikt> &)> &schreiben)
{
    if (!SchreibenErlaubt())
        return false;
    // Lives outside the function below, so the outcome of the last attempt is still there for
    // Ende.
    UnterZeile::Ergebnis e = UnterZeile::Ergebnis::KeinSatz;
    const bool ok = SpeichereAbgleich(
        tabelle, basis, [&](QVector<Abgleich::Konflikt> &k) -> std::optional<bool> {
            try {
                e = schreiben(k);
            } catch (const gb::DBFehler &f) {
                DBStoerung::Melde(ResSpeichernFehler(), f, was);
                return false;
            }
            // An empty result reports a conflict to SpeichereAbgleich. A missing model or entry
            // counts as true here, since there is nothing to reconcile; Ende then turns it into a
            // message and false.
            if (e == UnterZeile::Ergebnis::Konflikt)
                return std::nullopt;
            return true;
        });
    // After a refused statement ok is false and Ende is skipped, so the user is not told twice.
    return ok && Ende(was, e);
}

bool ModellUnterEditor::Ende(const QString &was, UnterZeile::Ergebnis e)
{
    switch (e) {
    case UnterZeile::Ergebnis::KeinModell:
        Hooks::Message(ResModellGeloescht());
        return false;
    case UnterZeile::Ergebnis::KeinSatz:
        Hooks::Message(ResEintragGeloescht());
        return false;
    case UnterZeile::Ergebnis::Konflikt: // the user cancelled; told already
        return false;
    case UnterZeile::Ergebnis::Geschrieben:
        break;
    }
    // Reached only after a completed write; the opener is not refreshed for any other outcome.
    Debug::SchreibeDebug(QStringLiteral("Aktualisiere ") + was);
    OeffnerAktualisieren();
    return true;
}

QString ModellUnterEditor::ResModellGeloescht()
{
    return QCoreApplication::translate(
        "ModellUnterEditor",
        "The model of this entry no longer exists: it was deleted, perhaps by another user. The "
        "entry was not saved.",
        "ResModellGeloescht");
}

QString ModellUnterEditor::ResEintragGeloescht()
{
    return QCoreApplication::translate(
        "ModellUnterEditor",
        "This entry no longer exists: it was deleted, perhaps by another user. Your changes "
        "were not saved.",
        "ResEintragGeloescht");
}
