/*
 * Prepares pictures ahead of their use and hands each result out once. A reserved key waits in
 * m_wartend, with m_wartendNach pointing to its list entry, until nachfuellen or Nimm moves it to
 * m_laufend. It stays there, finished or not, until Nimm takes it.
 */
#include "core/db/BildVorrat.h"

#include <QFileInfo>

BildVorrat::BildVorrat(const QString &name, qint64 grenze)
    : m_werkstatt(gb::Werkstatt::Art {name, 0, grenze, QString()})
{
}

BildVorrat::~BildVorrat() = default;

namespace {

// Shared by reserving and by loading at once, so both ways describe a file identically.
BildAuftrag::Quelle dateiQuelle(const QString &datei)
{
    BildAuftrag::Quelle q;
    q.datei = datei;
    q.name = QFileInfo(datei).fileName();
    q.mitBild = false;
    return q;
}

} // namespace

bool BildVorrat::Vorgemerkt(const QString &schluessel) const
{
    return m_laufend.count(schluessel) || m_wartendNach.contains(schluessel);
}

void BildVorrat::Vormerken(const QString &schluessel, BildAuftrag::Quelle quelle, qint64 bytes)
{
    // A key is reserved once; a second call leaves the first source in place.
    if (schluessel.isEmpty() || Vorgemerkt(schluessel))
        return;
    m_wartend.push_back({schluessel, std::move(quelle), bytes});
    m_wartendNach.insert(schluessel, std::prev(m_wartend.end()));
    nachfuellen();
}

void BildVorrat::VormerkeDatei(const QString &datei)
{
    // The path itself is the key, which is how NimmDatei finds the order again.
    if (!datei.isEmpty())
        Vormerken(datei, dateiQuelle(datei), BildAuftrag::Bytes(datei));
}

void BildVorrat::starte(Wartend w)
{
    const QString schluessel = w.schluessel;
    m_laufend.insert_or_assign(schluessel,
                               BildAuftrag::Starte(std::move(w.quelle), w.bytes, &m_werkstatt));
}

void BildVorrat::nachfuellen()
{
    while (!m_wartend.empty()) {
        // Strictly in order: if the first does not fit, smaller ones behind it wait too. With
        // nothing in m_laufend the first starts regardless, since a picture too large for the
        // limit would otherwise block the queue for good.
        if (!m_laufend.empty() && !m_werkstatt.HatPlatz(m_wartend.front().bytes))
            return;
        Wartend w = std::move(m_wartend.front());
        m_wartend.pop_front();
        // The index entry has to go with the list entry, or it would keep an iterator to a removed
        // element.
        m_wartendNach.remove(w.schluessel);
        starte(std::move(w));
    }
}

std::optional<BildAuftrag::Ergebnis> BildVorrat::Nimm(const QString &schluessel)
{
    auto it = m_laufend.find(schluessel);
    if (it == m_laufend.end()) {
        // Still waiting for room: it goes now, ahead of the others.
        const auto w = m_wartendNach.constFind(schluessel);
        if (w == m_wartendNach.cend())
            return std::nullopt;
        // Copied out before the index entry is erased, as the list entry is still needed through
        // it. This start does not ask for room, because the caller wants the picture now.
        const std::list<Wartend>::iterator stelle = *w;
        m_wartendNach.erase(w);
        Wartend x = std::move(*stelle);
        m_wartend.erase(stelle);
        starte(std::move(x));
        it = m_laufend.find(schluessel);
    }
    BildAuftrag::Ergebnis e = it->second.Hole();
    m_laufend.erase(it);
    // Taking a result may have made room, so waiting orders get their chance here.
    nachfuellen();
    return e;
}

BildAuftrag::Ergebnis BildVorrat::NimmDatei(const QString &datei)
{
    if (std::optional<BildAuftrag::Ergebnis> e = Nimm(datei))
        return std::move(*e);
    // Reached when the file was never reserved or its result has already been taken.
    return BildAuftrag::Jetzt(dateiQuelle(datei));
}

qint64 BildVorrat::Spitze() const
{
    return m_werkstatt.Spitze();
}
