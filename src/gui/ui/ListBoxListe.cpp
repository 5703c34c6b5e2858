/*
 * Forwards queries about rows, cells and columns to a live list box, while the selection is
 * answered from flags copied at construction. Rows inserted or removed afterwards therefore no
 * longer line up with the flags, so an adapter should serve one pass over an unchanged list.
 */
#include "gui/ui/ListBoxListe.h"

#include "gui/ui/ListBox.h"

ListBoxListe::ListBoxListe(const ListBox *liste)
    : m_liste(liste)
{
    if (!liste)
        return;
    m_ausgewaehlt.assign(size_t(std::max(liste->ZeilenAnzahl(), 0)), false);
    for (int r : liste->AusgewaehlteZeilen()) {
        // Testing the flag first keeps the count equal to the number of set flags: indices 2, 2, 5
        // in a four-row list give a count of 1.
        if (r >= 0 && r < int(m_ausgewaehlt.size()) && !m_ausgewaehlt[size_t(r)]) {
            m_ausgewaehlt[size_t(r)] = true;
            ++m_auswahlAnzahl;
        }
    }
}

int ListBoxListe::SpaltenAnzahl() const
{
    return m_liste ? m_liste->SpaltenAnzahl() : 0;
}

QString ListBoxListe::Ueberschrift(int spalte) const
{
    return m_liste ? m_liste->Ueberschrift(spalte) : QString();
}

int ListBoxListe::SpaltenBreite(int spalte) const
{
    return m_liste ? m_liste->SpaltenBreite(spalte) : 0;
}

int ListBoxListe::ZeilenAnzahl() const
{
    return m_liste ? m_liste->ZeilenAnzahl() : 0;
}

QString ListBoxListe::Zelle(int zeile, int spalte) const
{
    return m_liste ? m_liste->Zelle(zeile, spalte) : QString();
}

QVariant ListBoxListe::ZellTag(int zeile, int spalte) const
{
    return m_liste ? m_liste->ZellTag(zeile, spalte) : QVariant();
}

int ListBoxListe::ZellAusrichtung(int zeile, int spalte) const
{
    if (!m_liste)
        return 0;
    // A list showing a source takes alignments from there, with the row checked first; otherwise
    // they sit in the row's optional extras, and 0 means none was set.
    if (const ListBoxQuelle *q = m_liste->Quelle())
        return zeile >= 0 && zeile < q->ZeilenAnzahl() ? q->Ausrichtung(zeile, spalte) : 0;
    const ListBoxZeile *z = m_liste->ZeileDaten(zeile);
    const ListBoxZeile::Extra *x = z ? z->ExtrasOderNull() : nullptr;
    return x ? x->ausrichtung.value(spalte, 0) : 0;
}

int ListBoxListe::Ebene(int zeile) const
{
    return m_liste ? m_liste->Ebene(zeile) : 0;
}

bool ListBoxListe::IstOrdner(int zeile) const
{
    return m_liste && m_liste->IstOrdner(zeile);
}

bool ListBoxListe::Ausgewaehlt(int zeile) const
{
    // Bounded by the row count at construction, so rows added later read as unselected.
    return zeile >= 0 && zeile < int(m_ausgewaehlt.size()) && m_ausgewaehlt[size_t(zeile)];
}

namespace ListBoxListen {

ListenTabelle Schnappschuss(const ListBox *liste, ListenQuellen::Umfang umfang)
{
    return ListenQuellen::Schnappschuss(ListBoxListe(liste), umfang);
}

} // namespace ListBoxListen
