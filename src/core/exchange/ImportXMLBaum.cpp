/*
 * Presents the flat element array of a Baum as nested Knoten and Kinder. The views hold a bare
 * pointer, so the tree must outlive them. Siblings are reached by following naechster from the
 * first child.
 */
#include "core/exchange/ImportXMLIntern.h"

namespace ImportXML {

Knoten::Knoten(const Baum *baum, qint32 nr)
    : m_baum(baum)
    , m_nr(nr)
{
    const Baum::Element &e = baum->elemente[nr];
    name = baum->NameText(e.name);
    kinder = Kinder(baum, e.kinder ? nr + 1 : -1, e.kinder);
}

int Knoten::KnotenAnzahl() const
{
    if (!m_baum)
        return 0;
    const Baum::Element &e = m_baum->elemente[m_nr];
    // With child elements, laenge counts text nodes: two elements and one text give 3. A leaf with
    // text gives 1.
    return e.kinder ? e.kinder + e.laenge : (e.laenge >= 0 ? 1 : 0);
}

QString Knoten::Wert() const
{
    if (!m_baum)
        return QString();
    const Baum::Element &e = m_baum->elemente[m_nr];
    if (e.kinder || e.laenge < 0)
        return QString();
    return QStringView(m_baum->texte).mid(e.anfang, e.laenge).toString();
}

qint64 Knoten::Zeile() const
{
    return m_baum ? m_baum->Zeile(m_nr) : 0;
}

Knoten Kinder::operator[](qsizetype i) const
{
    qint32 index = 0;
    qint32 nr = m_erstes;
    // Goes on from the last child reached; a smaller index starts again at the first. i must be
    // below size().
    if (m_letzterIndex >= 0 && i >= m_letzterIndex) {
        index = m_letzterIndex;
        nr = m_letzter;
    }
    for (; index < i; ++index)
        nr = m_baum->elemente[nr].naechster;
    m_letzterIndex = index;
    m_letzter = nr;
    return Knoten(m_baum, nr);
}

Knoten Kinder::const_iterator::operator*() const
{
    return Knoten(m_baum, m_nr);
}

Kinder::const_iterator &Kinder::const_iterator::operator++()
{
    m_nr = m_baum->elemente[m_nr].naechster;
    return *this;
}

} // namespace ImportXML
