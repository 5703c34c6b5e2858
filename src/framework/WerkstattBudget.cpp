/*
 * Picks jobs for the pool's threads, counts those running and starts threads when too few wait. A
 * pool thread loops in lauf: it sleeps until waehle finds it a job, takes a place in the counters,
 * runs the job unlocked and gives the place back. A Leihe hands that place on while the job waits.
 * Queues and counters are shared under sperre, which callers of waehle, sorge and loese must hold.
 */
#include "framework/WerkstattIntern.h"

// The thread budget: the process's one pool of threads, and how many of them compute at once.
namespace gb {

namespace detail {

namespace {

thread_local Faden *diesFaden = nullptr;

} // namespace

Pool::~Pool()
{
    {
        const std::lock_guard<std::mutex> l(sperre);
        ende = true;
    }
    // The lock is released before the joins, since each thread needs it to see ende and leave
    // lauf.
    arbeit.notify_all();
    for (const std::unique_ptr<Faden> &f : faeden)
        f->thread.join();
}

int Pool::deckel(const WerkstattZustand &w) const
{
    // With a budget of 4 and faeden 8, a workshop gets 4 inside the budget and 8 beside it.
    const int n = w.art.faeden > 0 ? w.art.faeden : budget;
    return w.art.ausserhalb ? n : std::min(n, budget);
}

WerkstattZustand *Pool::waehle(const Faden &f) const
{
    WerkstattZustand *beste = nullptr;
    for (WerkstattZustand *w : werkstaetten) {
        if (w->auftraege.empty() || w->rechnet >= deckel(*w))
            continue;
        if (!w->art.ausserhalb && rechnend >= budget)
            continue;
        if (w != f.bei && w->freiGebunden > 0)
            continue;
        if (!beste || w->auftraege.front().nummer < beste->auftraege.front().nummer)
            beste = w;
    }
    return beste;
}

bool Pool::sorge()
{
    // With budget 4 and rechnend 1, three places are left: a workshop with five jobs queued and
    // one running counts for 3. If frei is 2, one thread is started.
    int plaetze = budget - rechnend;
    int startbar = 0;
    for (const WerkstattZustand *w : werkstaetten) {
        const int n = std::min(int(w->auftraege.size()), deckel(*w) - w->rechnet);
        if (n <= 0)
            continue;
        if (w->art.ausserhalb) {
            startbar += n;
        } else {
            const int k = std::min(n, std::max(plaetze, 0));
            plaetze -= k;
            startbar += k;
        }
    }
    while (startbar > frei) {
        try {
            auto f = std::make_unique<Faden>();
            Faden *p = f.get();
            // Stored before its thread starts: a push_back that threw afterwards would destroy a
            // joinable thread and end the program. A Faden without a thread must not stay either,
            // as ~Pool joins them all.
            faeden.push_back(std::move(f));
            try {
                p->thread = std::thread([this, p] { lauf(*p); });
            } catch (...) {
                faeden.pop_back();
                throw;
            }
        } catch (...) {
            break;
        }
        // Counted as waiting before it has run, so that the next sorge does not start another for
        // the same job.
        ++frei;
    }
    return !faeden.empty();
}

Pool &pool()
{
    static Pool p;
    return p;
}

Leihe::Leihe()
{
    Faden *f = diesFaden;
    // Outside a pool job, or inside an outer Leihe, there is no place to give back, and m_f stays
    // null.
    if (!f || !f->jetzt || f->geliehen)
        return;
    m_f = f;
    f->geliehen = true;
    --f->jetzt->rechnet;
    Pool &p = pool();
    if (f->gezaehlt)
        --p.rechnend;
    p.sorge();
    p.arbeit.notify_all();
}

Leihe::~Leihe()
{
    if (!m_f)
        return;
    m_f->geliehen = false;
    ++m_f->jetzt->rechnet;
    // Taken back without waiting, so rechnend may pass the budget for a while; sorge therefore
    // treats negative plaetze as 0.
    if (m_f->gezaehlt)
        ++pool().rechnend;
}

void Pool::loese(Faden &f, std::unique_lock<std::mutex> &l)
{
    WerkstattZustand *alt = f.bei;
    if (!alt)
        return;
    f.bei = nullptr;
    f.geoeffnet = false;
    if (DatenbankPtr db = std::move(f.db)) {
        l.unlock();
        try {
            db->Close();
            db.reset();
        } catch (...) {
        }
        l.lock();
    }
    // Its workshop may go as soon as this is seen.
    --alt->gebunden;
    alt->leer.notify_all();
}

void Pool::lauf(Faden &f)
{
    diesFaden = &f;
    std::unique_lock<std::mutex> l(sperre);
    for (;;) {
        WerkstattZustand *w = nullptr;
        WerkstattZustand *bei = f.bei;
        if (bei)
            ++bei->freiGebunden;
        arbeit.wait(l, [&] { return ende || (bei && bei->ende) || (w = waehle(f)) != nullptr; });
        if (bei)
            --bei->freiGebunden;
        // No job means the pool or the workshop in bei has ended, so the connection goes first.
        if (!w) {
            loese(f, l);
            if (ende)
                break;
            continue;
        }
        --frei;
        Eintrag e = std::move(w->auftraege.front());
        w->auftraege.pop_front();
        e.ausgang->lage = Ausgang::Lage::Laeuft;
        ++w->rechnet;
        ++w->laufend;
        f.jetzt = w;
        f.gezaehlt = !w->art.ausserhalb;
        if (f.gezaehlt)
            ++rechnend;
        // Another thread may take what this one left.
        if (std::any_of(werkstaetten.begin(), werkstaetten.end(),
                        [](const WerkstattZustand *x) { return !x->auftraege.empty(); }))
            arbeit.notify_all();
        // The job is already counted here, because loese may unlock while it closes the old
        // connection.
        if (f.bei != w) {
            loese(f, l);
            f.bei = w;
            ++w->gebunden;
        }
        l.unlock();
        fuehreAus(*w, e, &f);
        // Emptied while unlocked: dropping the last hold on the bytes runs ~Belegung, which takes
        // sperre itself.
        leere(e);
        l.lock();
        --w->rechnet;
        --w->laufend;
        if (f.gezaehlt)
            --rechnend;
        f.jetzt = nullptr;
        ++frei;
        w->leer.notify_all();
    }
    --frei;
}

} // namespace detail

int Werkstatt::Budget()
{
    detail::Pool &p = detail::pool();
    const std::lock_guard<std::mutex> l(p.sperre);
    return p.budget;
}

void Werkstatt::SetzeBudget(int kerne)
{
    detail::Pool &p = detail::pool();
    {
        const std::lock_guard<std::mutex> l(p.sperre);
        p.budget = kerne > 0 ? kerne : detail::Pool::kerne();
        p.sorge();
    }
    p.arbeit.notify_all();
}

} // namespace gb
