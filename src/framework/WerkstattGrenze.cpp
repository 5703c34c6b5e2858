/*
 * Keeps each workshop's count of bytes in flight and lets held jobs into its queue as bytes come
 * back. A Belegung carries one share: wiege changes its size, and its destructor returns it. Both
 * then call einlassen under the pool's lock, so held jobs get the freed room before a thread
 * waiting in Belege can look.
 */
#include "framework/WerkstattIntern.h"

// The byte bound: the bytes a workshop's jobs and queues hold in flight, and the jobs that
// wait for room until they fit.
namespace gb {

namespace detail {

void wiege(Belegung &b, qint64 bytes)
{
    const auto w = b.z.lock();
    if (!w)
        return;
    bytes = std::max<qint64>(bytes, 0);
    bool neu = false;
    {
        const std::lock_guard<std::mutex> l(pool().sperre);
        // Only the difference counts: a job given 50 bytes whose result weighs 20 frees 30. A
        // heavier result is booked even past the bound.
        w->unterwegs += bytes - b.bytes;
        w->spitze = std::max(w->spitze, w->unterwegs);
        b.bytes = bytes;
        neu = einlassen(*w);
    }
    w->platz.notify_all();
    if (neu)
        pool().arbeit.notify_all();
}

bool einlassen(WerkstattZustand &w)
{
    bool neu = false;
    // Stops at the first job that does not fit: with a bound of 100, 60 in flight and jobs of 50
    // and 10 held, the 10 waits behind the 50.
    while (!w.ende && !w.gehalten.empty() && w.passt(w.gehalten.front().gegeben)) {
        Eintrag &e = w.gehalten.front();
        w.nimm(e.gegeben);
        e.bytes->bytes = e.gegeben;
        e.ausgang->lage = Ausgang::Lage::Eingelassen;
        w.auftraege.push_back(std::move(e));
        w.gehalten.pop_front();
        neu = true;
    }
    if (neu)
        pool().sorge();
    return neu;
}

Belegung::~Belegung()
{
    const std::shared_ptr<WerkstattZustand> w = z.lock();
    if (!w)
        return;
    bool neu = false;
    {
        const std::lock_guard<std::mutex> l(pool().sperre);
        // A job still held has booked nothing yet, so dropping it frees no room.
        if (bytes == 0)
            return;
        w->unterwegs -= bytes;
        neu = einlassen(*w);
    }
    w->platz.notify_all();
    if (neu)
        pool().arbeit.notify_all();
}

} // namespace detail

std::shared_ptr<detail::Belegung> Werkstatt::neueBelegung()
{
    return std::make_shared<detail::Belegung>();
}

void Werkstatt::umwiegen(detail::Belegung &b, qint64 bytes)
{
    detail::wiege(b, bytes);
}

int Werkstatt::WartenAufPlatz() const
{
    const std::lock_guard<std::mutex> l(detail::pool().sperre);
    return int(m_z->gehalten.size());
}

Anteil Werkstatt::Belege(qint64 bytes)
{
    bytes = std::max<qint64>(bytes, 0);
    auto b = std::make_shared<detail::Belegung>();
    b->z = m_z;
    // Declared after b so that on the empty return it unlocks first; ~Belegung then takes the same
    // lock.
    std::unique_lock<std::mutex> l(detail::pool().sperre);
    {
        const detail::Leihe leihe;
        m_z->platz.wait(l, [&] { return m_z->ende || m_z->passt(bytes); });
    }
    if (m_z->ende)
        return Anteil();
    m_z->nimm(bytes);
    b->bytes = bytes;
    return Anteil(std::move(b));
}

qint64 Werkstatt::Unterwegs() const
{
    const std::lock_guard<std::mutex> l(detail::pool().sperre);
    return m_z->unterwegs;
}

qint64 Werkstatt::Spitze() const
{
    const std::lock_guard<std::mutex> l(detail::pool().sperre);
    return m_z->spitze;
}

} // namespace gb
