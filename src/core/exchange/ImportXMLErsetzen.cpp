/*
 * Decides which stored model an imported element replaces. Fuer collects the element's key values,
 * has the run look up the model's ID, and remembers the answer by element number. Each ID is given
 * out once.
 */
#include "core/exchange/ImportXMLIntern.h"

namespace ImportXML::detail {

using ImportFelder::Art;
using ImportFelder::Feld;
using ImportFelder::FeldNr;

Ersetzen::Ersetzen(gb::Datenbank &db, bool an, const Import::Dateiformat &format)
    : m_an(an)
    , m_lauf(db)
    , m_sprachen(format.sprache)
{
    if (!m_an)
        return;
    m_lauf.SetzeDateiformat(format);
    m_lauf.LeseBestand();
}

QString Ersetzen::Fuer(qint64 nr, const Knoten &m)
{
    if (!m_an)
        return QString();
    // Looking again would find the ID in m_schon and answer with none.
    if (nr < m_gefragt)
        return m_ids.value(nr);
    // Counted even when nothing is replaced, so nr must rise by one from 0.
    ++m_gefragt;
    const QString id = m_lauf.ModellID(schluessel(m));
    if (id.isEmpty() || m_schon.contains(id))
        return QString();
    m_schon.insert(id);
    m_ids.insert(nr, id);
    return id;
}

Import::Schluessel Ersetzen::schluessel(const Knoten &m)
{
    Import::Schluessel s;
    m_nm = &m_sprachen.Fuer(m);
    const QVector<int> f = felder(m_lauf, *m_nm, m);
    for (int i = 0; i < m.kinder.size(); ++i) {
        const Knoten &k = m.kinder[i];
        if (f[i] == 0 || k.KnotenAnzahl() == 0)
            continue;
        const Feld &fd = FeldNr(f[i]);
        if (fd.schluessel == ImportFelder::Schluessel::Keiner)
            continue;
        const QString wert = XmlWert(k.Wert());
        // A preset arrives as hexadecimal text and is compared by its ID, other keys by their
        // text.
        s[size_t(fd.schluessel)] = fd.xmlArt == Art::Vorgabe
            ? m_lauf.VorgabeID(DekodierHex(wert), QString::fromLatin1(fd.vorgabeArt))
            : wert;
    }
    return s;
}

} // namespace ImportXML::detail
