/*
 * Keeps encoding jobs by key from the moment a picture is marked until its row takes the result.
 * Vormerken starts a job on the store's own workshop; Nimm waits for it and removes it. NimmDatei
 * falls back to encoding on the calling thread, also for a file already taken once.
 */
#include "core/pictures/BildVorrat.h"

#include <QFileInfo>

BildVorrat::BildVorrat(const gb::Datenbank &db, const QString &name, qint64 grenze)
    : m_mitPNG(Hilfsroutinen::MitPNG(db))
    , m_werkstatt(gb::Werkstatt::Art {name, 0, grenze, QString()})
{
}

// m_laufend is declared after m_werkstatt and is therefore destroyed first, jobs before their
// workshop.
BildVorrat::~BildVorrat() = default;

namespace {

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
    return m_laufend.count(schluessel);
}

void BildVorrat::Vormerken(const QString &schluessel, BildAuftrag::Quelle quelle, qint64 bytes)
{
    // Checked before emplace, whose argument would otherwise start a second job for the same key.
    if (schluessel.isEmpty() || Vorgemerkt(schluessel))
        return;
    m_laufend.emplace(schluessel,
                      BildAuftrag::Starte(m_mitPNG, std::move(quelle), bytes, &m_werkstatt));
}

void BildVorrat::VormerkeDatei(const QString &datei)
{
    if (!datei.isEmpty())
        Vormerken(datei, dateiQuelle(datei), BildAuftrag::Bytes(datei));
}

std::optional<BildAuftrag::Ergebnis> BildVorrat::Nimm(const QString &schluessel)
{
    const auto it = m_laufend.find(schluessel);
    if (it == m_laufend.end())
        return std::nullopt;
    // One still waiting for room goes now, ahead of the others.
    BildAuftrag::Ergebnis e = it->second.Hole();
    m_laufend.erase(it);
    return e;
}

BildAuftrag::Ergebnis BildVorrat::NimmDatei(const QString &datei)
{
    if (std::optional<BildAuftrag::Ergebnis> e = Nimm(datei))
        return std::move(*e);
    return BildAuftrag::Jetzt(m_mitPNG, dateiQuelle(datei));
}

qint64 BildVorrat::Spitze() const
{
    return m_werkstatt.Spitze();
}
