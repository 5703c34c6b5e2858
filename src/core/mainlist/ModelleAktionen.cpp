/*
 * Runs the record actions over the main list and keeps the state of their four buttons.
 * DimButtons() derives that state from the selection, the open editor and write protection, and
 * melde() passes it up through a callback. Einfuege() and Aendere() switch two buttons off before
 * they hand over to the editor, while Loesche() and KopiereModell() do their database work first
 * and then ask for a refresh.
 */
#include "core/mainlist/ModelleAktionen.h"

#include "core/dbbase/Schreibschutz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Debug.h"

namespace ModelleAktionen {

Knoepfe Knopfregel(int ausgewaehlt, bool editorOffen)
{
    if (editorOffen)
        return {false, false, false, false};
    // No selection leaves only Insert on, one selected row turns all four on, and three rows leave
    // Insert and Delete.
    return {true, ausgewaehlt == 1, ausgewaehlt > 0, ausgewaehlt == 1};
}

bool EditorOffen()
{
    Voreinstellungen *v = GlobaleDaten::VorEin;
    if (!v)
        return false;
    return v->IstOffen(QStringLiteral("ModelleAendern"))
        || v->IstOffen(QStringLiteral("ModelleEinfuegen"));
}

Aktionen::Aktionen(Liste &liste, Datenquelle daten, Rueckrufe rueckrufe)
    : m_liste(liste)
    , m_daten(daten)
    , m_rueckrufe(std::move(rueckrufe))
{
}

void Aktionen::melde()
{
    // Callbacks may be unset, so each is tested before it is called; calling an empty
    // std::function would throw.
    if (m_rueckrufe.knoepfe)
        m_rueckrufe.knoepfe(m_knoepfe);
}

void Aktionen::DimButtons()
{
    m_knoepfe = Knopfregel(m_liste.AusgewaehltAnzahl(), EditorOffen());
    // The editor opens to write: a read-only run has none of the four, and nothing starts
    // before the file's check has given its verdict.
    if (Schreibschutz::Aktiv() || Schreibschutz::Unentschieden())
        m_knoepfe = {false, false, false, false};
    melde();
}

void Aktionen::Einfuege(const EinfuegeWerte &werte)
{
    if (Schreibschutz::Verweigert())
        return;
    // Switched off before the callback runs, so the buttons are already dimmed when the editor
    // comes up. They stay so until DimButtons() works them out again.
    m_knoepfe.einfuegen = false;
    m_knoepfe.aendern = false;
    melde();
    if (m_rueckrufe.einfuegen)
        m_rueckrufe.einfuegen(werte);
    const int zeile = m_liste.AktuelleZeile();
    if (zeile >= 0)
        m_liste.Abwaehlen(zeile);
}

bool Aktionen::Aendere()
{
    // Read-only, the editor opens the model to be looked at, and saves nothing.
    const int zeile = m_liste.AktuelleZeile();
    // The action goes by the current row, not by the selection; without one the buttons are left
    // untouched.
    if (zeile < 0)
        return false;
    m_knoepfe.einfuegen = false;
    m_knoepfe.aendern = false;
    melde();
    const QString id = m_liste.ID(zeile);
    if (m_rueckrufe.aendern)
        m_rueckrufe.aendern(id, zeile);
    m_liste.Abwaehlen(zeile);
    return true;
}

bool Aktionen::Loesche()
{
    // Write protection is tested first, so no question appears for a delete that would be refused.
    // A missing question counts as a no.
    if (Schreibschutz::Verweigert() || !m_rueckrufe.frageLoeschen || !m_rueckrufe.frageLoeschen())
        return false;
    // Taken before the first delete: the list stays as it is while the run goes through it.
    QStringList ids;
    // Selected rows 1 and 4 give the ID of row 4, then that of row 1.
    for (int zeile = m_liste.ZeilenAnzahl() - 1; zeile >= 0; --zeile) {
        if (m_liste.IstAusgewaehlt(zeile))
            ids << m_liste.ID(zeile);
    }
    // An exception from here passes through, and the refreshes below are skipped.
    LoescheModelle(m_daten.DB(), ids);
    if (m_rueckrufe.aktualisiere)
        m_rueckrufe.aktualisiere();
    if (m_rueckrufe.aktualisiereFenster)
        m_rueckrufe.aktualisiereFenster();
    return true;
}

QString Aktionen::KopiereModell()
{
    if (m_liste.AusgewaehltAnzahl() != 1)
        return QString();
    // The list tells the number of selected rows but not which they are, and the current row may
    // be another one, so the rows are searched.
    for (int zeile = 0; zeile < m_liste.ZeilenAnzahl(); ++zeile) {
        if (m_liste.IstAusgewaehlt(zeile))
            return KopiereModell(m_liste.ID(zeile));
    }
    return QString();
}

QString Aktionen::KopiereModell(const QString &id)
{
    if (Schreibschutz::Verweigert())
        return QString();
    const QString neu = TiefeKopie(m_daten.DB(), id);
    if (neu.isEmpty())
        return neu;
    Debug::SchreibeDebug(QStringLiteral("Modelle kopieren Aktualisiere"));
    if (m_rueckrufe.aktualisiere)
        m_rueckrufe.aktualisiere();
    return neu;
}

} // namespace ModelleAktionen
