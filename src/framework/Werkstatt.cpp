/*
 * Takes jobs into workshops, whose queues and counters are guarded by the pool's single lock, and
 * carries each to one recorded end. gib() puts a job among those let in or, when there is no room,
 * among those held; fuehreAus() runs it and beende() records the result, wakes the waiting threads
 * and calls the continuation. An entry destroyed unrun ends its job through ~Abschluss. That path
 * takes the lock itself, so jobs, continuations and the dropping of entries belong outside it.
 */
#include "framework/WerkstattIntern.h"

#include <new>

// The jobs: given, let in, run behind the barrier, waited for, taken back, dropped.
namespace gb {

namespace detail {

namespace {

// A job given up unrun: its workshop was cancelled, or its owner took it back.
struct Verworfen : std::exception
{
    const char *what() const noexcept override { return "dropped before it ran"; }
};

std::mutex pruefungSperre;
std::shared_ptr<const std::function<void(const QString &)>> pruefung;

void pruefe(const QString &name)
{
    // The shared pointer is copied under the lock and called after it, so the function stays alive
    // even if SetzePruefung() replaces it meanwhile. What it throws fails the job, as it is called
    // inside the try block of fuehreAus().
    std::shared_ptr<const std::function<void(const QString &)>> p;
    {
        const std::lock_guard<std::mutex> l(pruefungSperre);
        p = pruefung;
    }
    if (p && *p)
        (*p)(name);
}

// Marks the job ended and lets its continuation go; nothing when it had ended already.
void beende(Ausgang &a, std::exception_ptr fehler)
{
    std::function<void()> m;
    {
        const std::lock_guard<std::mutex> l(pool().sperre);
        // The first end stands: when ~Abschluss comes later for a job that has run, its Verworfen
        // changes nothing.
        if (a.fertig)
            return;
        a.fertig = true;
        a.fehler = std::move(fehler);
        a.lage = Ausgang::Lage::Vorbei;
        m = std::move(a.melde);
        // A moved-from std::function is in an unspecified state, so it is emptied expressly.
        a.melde = nullptr;
    }
    pool().erledigt.notify_all();
    // Called without the lock, on the thread that ended the job, so the continuation may itself
    // use the workshop.
    if (m)
        m();
}

// The job's entry taken out of its workshop's queues; none when it is not there.
std::optional<Eintrag> heraus(std::deque<Eintrag> &schlange, quint64 nummer)
{
    // The caller holds the pool's lock. The entries left behind keep their order.
    const auto it = std::find_if(schlange.begin(), schlange.end(),
                                 [nummer](const Eintrag &e) { return e.nummer == nummer; });
    if (it == schlange.end())
        return std::nullopt;
    std::optional<Eintrag> e(std::move(*it));
    schlange.erase(it);
    return e;
}

// The connection a thread reads through, opened on that thread inside the barrier: none when
// it cannot be, and the workshop lists why.
DatenbankPtr oeffne(WerkstattZustand &z, const QString &datei)
{
    try {
        return Datenbank::OeffneSQLiteLesend(datei);
    } catch (...) {
        const std::exception_ptr fehler = std::current_exception();
        QString text;
        // Building the text can throw as well, for instance when memory is short; an empty text is
        // listed then.
        try {
            text = QStringLiteral("no connection: ") + Fehlertext(fehler);
        } catch (...) {
        }
        const std::lock_guard<std::mutex> l(pool().sperre);
        z.melde(text);
    }
    return nullptr;
}

// A job asked for while no thread can be had runs on the asking thread, without a connection.
void hierAusfuehren(WerkstattZustand &w, Eintrag e, std::unique_lock<std::mutex> &l)
{
    // Entered and left with the lock held, but released for the job, because ending it takes the
    // lock. Counting it in laufend makes Abbrechen() and Warte() wait for it, and the entry is
    // emptied before the count falls, so that what the job captured is gone when they go on.
    ++w.laufend;
    l.unlock();
    fuehreAus(w, e, nullptr);
    leere(e);
    l.lock();
    --w.laufend;
    w.leer.notify_all();
}

} // namespace

Abschluss::~Abschluss()
{
    // Whoever waits for a job dropped unrun is woken with Verworfen instead of waiting for ever.
    // As beende() takes the pool's lock, an entry must not be destroyed while holding it.
    if (m_a)
        beende(*m_a, std::make_exception_ptr(Verworfen()));
}

void leere(Eintrag &e) noexcept
{
    try {
        // Destroys what the function captured, which may run foreign code; an exception from there
        // ends here.
        e.lauf = nullptr;
        e.ausgang = Abschluss();
        e.bytes.reset();
    } catch (...) {
    }
}

void fuehreAus(WerkstattZustand &z, Eintrag &e, Faden *f)
{
    try {
        Datenbank *db = nullptr;
        // f is null when the job runs on the asking thread. Such a job, like one of a workshop
        // without a file, gets a null connection.
        if (f && !z.art.datei.isEmpty()) {
            if (!f->geoeffnet) {
                // Set before the attempt, so that a failed opening is tried and listed once for
                // this Faden; its later jobs get a null connection.
                f->geoeffnet = true;
                f->db = oeffne(z, z.art.datei);
            }
            db = f->db.get();
        }
        pruefe(z.art.name);
        e.lauf(db);
    } catch (...) {
        const std::exception_ptr fehler = std::current_exception();
        QString text;
        try {
            text = Fehlertext(fehler);
        } catch (...) {
        }
        wiege(*e.bytes, 0);
        {
            const std::lock_guard<std::mutex> l(pool().sperre);
            z.melde(text);
        }
        // Listed before the owner can learn of it.
        beende(*e.ausgang, fehler);
        return;
    }
    beende(*e.ausgang, nullptr);
}

bool bereit(const Ausgang &a)
{
    const std::lock_guard<std::mutex> l(pool().sperre);
    return a.fertig;
}

bool wartetAufPlatz(const Ausgang &a)
{
    const std::lock_guard<std::mutex> l(pool().sperre);
    return a.lage == Ausgang::Lage::Gehalten && !a.fertig;
}

namespace {

// Lets a job still waiting for room in at once, its owner being about to wait for it.
void lassEin(Ausgang &a, const std::shared_ptr<WerkstattZustand> &w,
             std::unique_lock<std::mutex> &l)
{
    Pool &p = pool();
    if (w && a.lage == Ausgang::Lage::Gehalten) {
        // The job goes past the jobs held before it and is not measured with passt(): if it had to
        // wait for room, an owner holding the very results that fill it could wait for ever.
        if (std::optional<Eintrag> e = heraus(w->gehalten, a.nummer)) {
            w->nimm(e->gegeben);
            e->bytes->bytes = e->gegeben;
            a.lage = Ausgang::Lage::Eingelassen;
            w->auftraege.push_back(std::move(*e));
        }
    }
    if (!w || a.lage != Ausgang::Lage::Eingelassen)
        return;
    // With a thread to be had, waking the pool is enough. Otherwise the job is taken out again and
    // run right here, so it has ended when the caller looks at fertig.
    if (p.sorge()) {
        p.arbeit.notify_all();
        return;
    }
    if (std::optional<Eintrag> e = heraus(w->auftraege, a.nummer)) {
        a.lage = Ausgang::Lage::Laeuft;
        hierAusfuehren(*w, std::move(*e), l);
    }
}

} // namespace

void warte(Ausgang &a)
{
    const std::shared_ptr<WerkstattZustand> w = a.werkstatt.lock();
    std::unique_lock<std::mutex> l(pool().sperre);
    lassEin(a, w, l);
    if (a.fertig)
        return;
    const Leihe leihe;
    // erledigt is shared by the jobs of all workshops, so a wake-up may concern another job; the
    // condition sorts that out.
    pool().erledigt.wait(l, [&] { return a.fertig; });
}

bool warte(Ausgang &a, std::chrono::milliseconds zeit)
{
    const std::shared_ptr<WerkstattZustand> w = a.werkstatt.lock();
    std::unique_lock<std::mutex> l(pool().sperre);
    lassEin(a, w, l);
    if (a.fertig)
        return true;
    const Leihe leihe;
    // The limit covers this wait alone: a job that lassEin() runs on this thread is finished
    // first, however long it takes. After false the job stays in the queue or goes on running.
    return pool().erledigt.wait_for(l, zeit, [&] { return a.fertig; });
}

bool nimmZurueck(Ausgang &a)
{
    const std::shared_ptr<WerkstattZustand> w = a.werkstatt.lock();
    std::optional<Eintrag> e;
    {
        const std::lock_guard<std::mutex> l(pool().sperre);
        if (!w || a.fertig)
            return false;
        // Only a job still in a queue can be taken back; for a running one e stays empty and the
        // answer is false.
        if (a.lage == Ausgang::Lage::Gehalten)
            e = heraus(w->gehalten, a.nummer);
        else if (a.lage == Ausgang::Lage::Eingelassen)
            e = heraus(w->auftraege, a.nummer);
        if (!e)
            return false;
        // fertig follows only when the entry is destroyed below. Until then this state keeps
        // lassEin() from searching the queues for it.
        a.lage = Ausgang::Lage::Vorbei;
    }
    // Outside the lock: its bytes give themselves back, and its result says it was dropped.
    e.reset();
    return true;
}

} // namespace detail

QString Fehlertext(const std::exception_ptr &e)
{
    try {
        // e must not be null, as rethrowing a null exception_ptr is undefined. std::bad_alloc has
        // to be caught before its base std::exception.
        std::rethrow_exception(e);
    } catch (const DBFehler &f) {
        return f.message();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("out of memory");
    } catch (const std::exception &f) {
        return QString::fromLocal8Bit(f.what());
    } catch (...) {
        return QStringLiteral("an unknown exception");
    }
}

Werkstatt::Werkstatt(Art art)
    : m_z(std::make_shared<detail::WerkstattZustand>())
{
    detail::Pool &p = detail::pool();
    m_z->art = std::move(art);
    const std::lock_guard<std::mutex> l(p.sperre);
    // The pool keeps plain pointers, which the destructor takes out again.
    p.werkstaetten.push_back(m_z.get());
    if (m_z->art.bisZumSchluss) {
        p.bisZumSchluss.push_back(this);
        // A workshop of this kind made after Schluss() is ended from the start, so gib() drops its
        // jobs.
        m_z->ende = p.schluss;
    }
}

Werkstatt::~Werkstatt()
{
    // Comes before the lock, which it takes itself, and returns only when no job of this workshop
    // is running.
    Abbrechen();
    detail::Pool &p = detail::pool();
    const std::lock_guard<std::mutex> l(p.sperre);
    std::erase(p.werkstaetten, m_z.get());
    std::erase(p.bisZumSchluss, this);
}

Werkstatt &Werkstatt::Allgemein()
{
    static Werkstatt w(
        Art {.name = QStringLiteral("background"), .datei = QString(), .bisZumSchluss = true});
    return w;
}

void Werkstatt::Schluss()
{
    detail::Pool &p = detail::pool();
    std::vector<Werkstatt *> enden;
    {
        const std::lock_guard<std::mutex> l(p.sperre);
        // Set under the same lock as the list is copied: a workshop being made meanwhile is either
        // in the copy or sees the flag in its constructor. Abbrechen() then runs without the lock,
        // which it needs for itself.
        p.schluss = true;
        enden = p.bisZumSchluss;
    }
    for (Werkstatt *w : enden)
        w->Abbrechen();
}

bool Werkstatt::MitDatei() const
{
    return !m_z->art.datei.isEmpty();
}

Anteil Werkstatt::gib(Lauf lauf, std::shared_ptr<detail::Belegung> belegung,
                      std::shared_ptr<detail::Ausgang> ausgang, qint64 bytes)
{
    detail::Pool &p = detail::pool();
    detail::Eintrag e;
    e.lauf = std::move(lauf);
    e.bytes = std::move(belegung);
    e.bytes->z = m_z;
    ausgang->werkstatt = m_z;
    // A negative size counts as zero.
    e.gegeben = std::max<qint64>(bytes, 0);
    // Taken before the pointer moves into the entry; the object itself stays where it is.
    detail::Ausgang &a = *ausgang;
    e.ausgang = detail::Abschluss(std::move(ausgang));
    Anteil anteil(e.bytes);
    std::unique_lock<std::mutex> l(p.sperre);
    if (m_z->ende) {
        l.unlock();
        return Anteil(); // the entry goes, and with it the job: dropped
    }
    e.nummer = ++p.nummer;
    a.nummer = e.nummer;
    // While jobs are held, a new one queues behind them even if passt() would take it, so small
    // jobs do not keep overtaking a large one.
    if (m_z->gehalten.empty() && m_z->passt(e.gegeben)) {
        m_z->nimm(e.gegeben);
        e.bytes->bytes = e.gegeben;
        a.lage = detail::Ausgang::Lage::Eingelassen;
        m_z->auftraege.push_back(std::move(e));
        if (!p.sorge()) {
            // No thread to be had: without any, the job runs here, without a connection.
            if (std::optional<detail::Eintrag> hier = detail::heraus(m_z->auftraege, a.nummer)) {
                a.lage = detail::Ausgang::Lage::Laeuft;
                detail::hierAusfuehren(*m_z, std::move(*hier), l);
            }
            return anteil;
        }
    } else {
        m_z->gehalten.push_back(std::move(e));
        return anteil;
    }
    l.unlock();
    p.arbeit.notify_all();
    return anteil;
}

void Werkstatt::Abbrechen()
{
    detail::Pool &p = detail::pool();
    std::deque<detail::Eintrag> verworfen;
    {
        const std::lock_guard<std::mutex> l(p.sperre);
        // Set in the same locked step that empties both queues, so gib() cannot add a job
        // afterwards.
        m_z->ende = true;
        verworfen.swap(m_z->auftraege);
        for (detail::Eintrag &e : m_z->gehalten)
            verworfen.push_back(std::move(e));
        m_z->gehalten.clear();
    }
    p.arbeit.notify_all();
    m_z->platz.notify_all();
    // Dropped outside the lock: their bytes give themselves back, their results say so.
    verworfen.clear();
    std::unique_lock<std::mutex> l(p.sperre);
    const detail::Leihe leihe;
    // Running jobs are not interrupted but waited for. A job must not call this on its own
    // workshop: it is counted in laufend itself and would wait for its own end.
    m_z->leer.wait(l, [&] { return m_z->laufend == 0 && m_z->gebunden == 0; });
}

void Werkstatt::Warte()
{
    std::unique_lock<std::mutex> l(detail::pool().sperre);
    const detail::Leihe leihe;
    // Waits for the jobs let in and those running; held ones are not part of the condition.
    m_z->leer.wait(l, [&] { return m_z->auftraege.empty() && m_z->laufend == 0; });
}

QStringList Werkstatt::Fehlschlaege() const
{
    const std::lock_guard<std::mutex> l(detail::pool().sperre);
    return m_z->fehlschlaege;
}

void Werkstatt::SetzePruefung(std::function<void(const QString &name)> p)
{
    // An empty function becomes a null pointer, with which pruefe() does nothing.
    auto neu
        = p ? std::make_shared<const std::function<void(const QString &)>>(std::move(p)) : nullptr;
    const std::lock_guard<std::mutex> l(detail::pruefungSperre);
    detail::pruefung = std::move(neu);
}

} // namespace gb
