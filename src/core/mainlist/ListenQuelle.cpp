/*
 * Copies a list's columns and rows into a table that answers the same queries as the live list.
 * Schnappschuss reads the source through the ListenQuelle interface and appends finished rows; the
 * table's row getters then go through Bei, which turns a bad row number into a neutral answer.
 * Nothing here locks, so the source must not change while it is being copied.
 */
#include "core/mainlist/ListenQuelle.h"

#include <QHash>

#include <algorithm>

ListenTabelle::ListenTabelle(QStringList ueberschriften, std::vector<int> breiten)
    : m_ueberschriften(std::move(ueberschriften))
    , m_breiten(std::move(breiten))
{
}

const ListenTabelle::Zeile *ListenTabelle::Bei(int zeile) const
{
    // The pointer goes into m_zeilen and is valid only until rows are added or removed.
    return zeile >= 0 && zeile < int(m_zeilen.size()) ? &m_zeilen[size_t(zeile)] : nullptr;
}

QString ListenTabelle::Ueberschrift(int spalte) const
{
    return m_ueberschriften.value(spalte);
}

int ListenTabelle::SpaltenBreite(int spalte) const
{
    // There may be fewer widths than headings, even none; a column without one reads as 0.
    return spalte >= 0 && spalte < int(m_breiten.size()) ? m_breiten[size_t(spalte)] : 0;
}

QString ListenTabelle::Zelle(int zeile, int spalte) const
{
    const Zeile *z = Bei(zeile);
    return z ? z->zellen.value(spalte) : QString();
}

QVariant ListenTabelle::ZellTag(int zeile, int spalte) const
{
    if (const Zeile *z = Bei(zeile)) {
        // Only tagged cells have an entry, so this is a short search by column, not an index.
        for (const auto &[s, tag] : z->tags) {
            if (s == spalte)
                return tag;
        }
    }
    return {};
}

int ListenTabelle::ZellAusrichtung(int zeile, int spalte) const
{
    if (const Zeile *z = Bei(zeile)) {
        for (const auto &[s, a] : z->ausrichtung) {
            if (s == spalte)
                return a;
        }
    }
    return 0;
}

int ListenTabelle::Ebene(int zeile) const
{
    const Zeile *z = Bei(zeile);
    return z ? z->ebene : 0;
}

bool ListenTabelle::IstOrdner(int zeile) const
{
    const Zeile *z = Bei(zeile);
    return z && z->ordner;
}

bool ListenTabelle::Ausgewaehlt(int zeile) const
{
    const Zeile *z = Bei(zeile);
    return z && z->ausgewaehlt;
}

int ListenTabelle::AuswahlAnzahl() const
{
    int n = 0;
    for (const Zeile &z : m_zeilen)
        n += z.ausgewaehlt ? 1 : 0;
    return n;
}

int ListenTabelle::Position(int zeile) const
{
    const Zeile *z = Bei(zeile);
    // -1 marks a missing row, since 0 is a real place.
    return z ? z->position : -1;
}

void ListenTabelle::Hinzufuegen(Zeile zeile)
{
    m_zeilen.push_back(std::move(zeile));
}

namespace ListenQuellen {

ListenTabelle Schnappschuss(const ListenQuelle &quelle, Umfang umfang)
{
    const int spalten = quelle.SpaltenAnzahl();
    QStringList titel;
    std::vector<int> breiten;
    titel.reserve(spalten);
    breiten.reserve(size_t(std::max(spalten, 0)));
    for (int s = 0; s < spalten; ++s) {
        titel.append(quelle.Ueberschrift(s));
        breiten.push_back(quelle.SpaltenBreite(s));
    }
    ListenTabelle tabelle(std::move(titel), std::move(breiten));
    // The columns are kept even when no rows are wanted.
    if (umfang == Keine)
        return tabelle;
    const int zeilen = quelle.ZeilenAnzahl();
    if (umfang == Alle)
        tabelle.Zeilen().reserve(size_t(std::max(zeilen, 0)));
    for (int r = 0; r < zeilen; ++r) {
        const bool ausgewaehlt = quelle.Ausgewaehlt(r);
        if (umfang == Ausgewaehlte && !ausgewaehlt)
            continue;
        ListenTabelle::Zeile z;
        z.zellen.reserve(spalten + 1);
        // Runs one past the shown columns: with 3 of them, cells 0 to 3 are copied, and cell 3 is
        // what ID() reads.
        for (int s = 0; s <= spalten; ++s)
            z.zellen.append(quelle.Zelle(r, s));
        for (int s = 0; s < spalten; ++s) {
            QVariant tag = quelle.ZellTag(r, s);
            if (tag.isValid())
                z.tags.emplace_back(s, std::move(tag));
            // 0 is not stored, as ZellAusrichtung returns 0 for a column without an entry.
            if (const int a = quelle.ZellAusrichtung(r, s))
                z.ausrichtung.emplace_back(s, a);
        }
        // The source's row number, not the one in the copy: if only rows 2 and 5 are selected,
        // they become rows 0 and 1 with positions 2 and 5.
        z.position = r;
        z.ebene = quelle.Ebene(r);
        z.ordner = quelle.IstOrdner(r);
        z.ausgewaehlt = ausgewaehlt;
        tabelle.Hinzufuegen(std::move(z));
    }
    return tabelle;
}

} // namespace ListenQuellen
