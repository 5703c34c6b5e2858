#include "framework/Werkstatt.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <new>
#include <thread>
#include <vector>

namespace gb {

namespace detail {

namespace {

// A job given up unrun: its workshop was cancelled, or its owner took it back.
struct Verworfen : std::exception
{
    const char *what() const noexcept override { return "dropped before it ran"; }
};

} // namespace

// Marks a job that ends without running as dropped when its entry goes.
class Abschluss
{
public:
    Abschluss() = default;
    explicit Abschluss(std::shared_ptr<Ausgang> a)
        : m_a(std::move(a))
    {
    }
    Abschluss(Abschluss &&) noexcept = default;
    Abschluss &operator=(Abschluss &&o) noexcept
    {
        std::swap(m_a, o.m_a);
        return *this;
    }
    ~Abschluss();
    Ausgang *operator->() const { return m_a.get(); }
    Ausgang &operator*() const { return *m_a; }

private:
    std::shared_ptr<Ausgang> m_a;
};

struct Eintrag
{
    // Declared first, gone last: what the job held goes before its bytes count as free.
    std::shared_ptr<Belegung> bytes;
    Abschluss ausgang;
    std::function<void(Datenbank *)> lauf;
    qint64 gegeben = 0;
    quint64 nummer = 0;
};

struct Faden;

// Everything below is guarded by the pool's lock.
struct WerkstattZustand
{
    Werkstatt::Art art;
    int faeden = 1;
    std::condition_variable platz; // bytes went, or the end
    std::condition_variable leer; // a job ended, or a thread let go of its connection
    std::deque<Eintrag> auftraege; // let in, waiting for a thread
    std::deque<Eintrag> gehalten; // waiting for room
    int rechnet = 0; // its jobs running and not waiting inside the facility
    int laufend = 0; // its jobs running
    int gebunden = 0; // threads holding its connection
    int freiGebunden = 0; // of them, those waiting for a job
    bool ende = false;
    qint64 unterwegs = 0;
    qint64 spitze = 0;
    QStringList fehlschlaege;

    bool passt(qint64 bytes) const
    {
        return art.grenze <= 0 || unterwegs == 0 || unterwegs + bytes <= art.grenze;
    }
    void nimm(qint64 bytes)
    {
        unterwegs += bytes;
        spitze = std::max(spitze, unterwegs);
    }
    void melde(const QString &was) noexcept
    {
        try {
            fehlschlaege << art.name + QStringLiteral(": ") + was;
        } catch (...) {
        }
    }
};

struct Belegung
{
    std::weak_ptr<WerkstattZustand> z;
    qint64 bytes = 0;
    ~Belegung();
};

// One of the pool's threads.
struct Faden
{
    std::thread thread;
    WerkstattZustand *bei = nullptr; // the workshop whose connection it holds
    DatenbankPtr db;
    bool geoeffnet = false;
    WerkstattZustand *jetzt = nullptr; // the workshop of the job it runs
    bool gezaehlt = false; // that job counts against the budget
    bool geliehen = false; // it waits inside the facility, its place given back
};

thread_local Faden *diesFaden = nullptr;

struct Pool
{
    std::mutex sperre;
    std::condition_variable arbeit; // a job to take, or an end
    std::condition_variable erledigt; // a job ended
    std::vector<std::unique_ptr<Faden>> faeden;
    std::vector<WerkstattZustand *> werkstaetten;
    const int budget = std::max(1, QThread::idealThreadCount());
    int rechnend = 0; // jobs that count against the budget, running and not waiting
    int frei = 0; // threads waiting for a job
    quint64 nummer = 0;
    bool ende = false;

    ~Pool()
    {
        {
            const std::lock_guard<std::mutex> l(sperre);
            ende = true;
        }
        arbeit.notify_all();
        for (const std::unique_ptr<Faden> &f : faeden)
            f->thread.join();
    }

    // Beside the budget a workshop runs as many as it says.
    int deckel(const WerkstattZustand &w) const
    {
        return w.art.ausserhalb ? w.faeden : std::min(w.faeden, budget);
    }

    // The job a thread takes next: the oldest that may start now. A workshop that has a
    // thread of its own waiting leaves its jobs to it.
    WerkstattZustand *waehle(const Faden &f) const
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

    // Starts threads while more jobs may start than threads wait; false when none could be
    // started and the pool has none.
    bool sorge()
    {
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
            ++frei;
        }
        return !faeden.empty();
    }

    void lauf(Faden &f);
    void loese(Faden &f, std::unique_lock<std::mutex> &l);
};

Pool &pool()
{
    static Pool p;
    return p;
}

namespace {

// A pool thread that waits inside the facility gives its place back for that time: the jobs
// it waits for, and the others, run meanwhile. Made and dropped under the pool's lock.
class Leihe
{
public:
    Leihe()
    {
        Faden *f = diesFaden;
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
    ~Leihe()
    {
        if (!m_f)
            return;
        m_f->geliehen = false;
        ++m_f->jetzt->rechnet;
        if (m_f->gezaehlt)
            ++pool().rechnend;
    }
    Leihe(const Leihe &) = delete;
    Leihe &operator=(const Leihe &) = delete;

private:
    Faden *m_f = nullptr;
};

std::mutex pruefungSperre;
std::shared_ptr<const std::function<void(const QString &)>> pruefung;

void pruefe(const QString &name)
{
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
        if (a.fertig)
            return;
        a.fertig = true;
        a.fehler = std::move(fehler);
        a.lage = Ausgang::Lage::Vorbei;
        m = std::move(a.melde);
        a.melde = nullptr;
    }
    pool().erledigt.notify_all();
    if (m)
        m();
}

// Lets in the jobs waiting for room as far as they fit, in their order.
bool einlassen(WerkstattZustand &w);

// A job's bytes become what its result holds.
void wiege(Belegung &b, qint64 bytes)
{
    const auto w = b.z.lock();
    if (!w)
        return;
    bytes = std::max<qint64>(bytes, 0);
    bool neu = false;
    {
        const std::lock_guard<std::mutex> l(pool().sperre);
        w->unterwegs += bytes - b.bytes;
        w->spitze = std::max(w->spitze, w->unterwegs);
        b.bytes = bytes;
        neu = einlassen(*w);
    }
    w->platz.notify_all();
    if (neu)
        pool().arbeit.notify_all();
}

// What a job held goes first, then its bytes.
void leere(Eintrag &e) noexcept
{
    try {
        e.lauf = nullptr;
        e.ausgang = Abschluss();
        e.bytes.reset();
    } catch (...) {
    }
}

bool einlassen(WerkstattZustand &w)
{
    bool neu = false;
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

// The job's entry taken out of its workshop's queues; none when it is not there.
std::optional<Eintrag> heraus(std::deque<Eintrag> &schlange, quint64 nummer)
{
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
        try {
            text = QStringLiteral("no connection: ") + Fehlertext(fehler);
        } catch (...) {
        }
        const std::lock_guard<std::mutex> l(pool().sperre);
        z.melde(text);
    }
    return nullptr;
}

// One job behind the barrier: nothing it throws leaves it.
void fuehreAus(WerkstattZustand &z, Eintrag &e, Faden *f)
{
    try {
        Datenbank *db = nullptr;
        if (f && !z.art.datei.isEmpty()) {
            if (!f->geoeffnet) {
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

// A job asked for while no thread can be had runs on the asking thread, without a connection.
void hierAusfuehren(WerkstattZustand &w, Eintrag e, std::unique_lock<std::mutex> &l)
{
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
    if (m_a)
        beende(*m_a, std::make_exception_ptr(Verworfen()));
}

Belegung::~Belegung()
{
    const std::shared_ptr<WerkstattZustand> w = z.lock();
    if (!w)
        return;
    bool neu = false;
    {
        const std::lock_guard<std::mutex> l(pool().sperre);
        if (bytes == 0)
            return;
        w->unterwegs -= bytes;
        neu = einlassen(*w);
    }
    w->platz.notify_all();
    if (neu)
        pool().arbeit.notify_all();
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
        if (f.bei != w) {
            loese(f, l);
            f.bei = w;
            ++w->gebunden;
        }
        l.unlock();
        fuehreAus(*w, e, &f);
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
        if (std::optional<Eintrag> e = heraus(w->gehalten, a.nummer)) {
            w->nimm(e->gegeben);
            e->bytes->bytes = e->gegeben;
            a.lage = Ausgang::Lage::Eingelassen;
            w->auftraege.push_back(std::move(*e));
        }
    }
    if (!w || a.lage != Ausgang::Lage::Eingelassen)
        return;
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
        if (a.lage == Ausgang::Lage::Gehalten)
            e = heraus(w->gehalten, a.nummer);
        else if (a.lage == Ausgang::Lage::Eingelassen)
            e = heraus(w->auftraege, a.nummer);
        if (!e)
            return false;
        a.lage = Ausgang::Lage::Vorbei;
    }
    // Outside the lock: its bytes give themselves back, and its result says it was dropped.
    e.reset();
    return true;
}

namespace {

// The owner's child that its continuations are posted to: gone with the owner, so that
// nothing reaches an owner that is gone.
class Bote : public QObject
{
public:
    Bote(QObject *eigner, std::shared_ptr<Folgezustand> f)
        : QObject(eigner)
        , m_f(std::move(f))
    {
        const std::lock_guard<std::mutex> l(m_f->sperre);
        m_f->bote = this;
    }
    ~Bote() override
    {
        const std::lock_guard<std::mutex> l(m_f->sperre);
        m_f->bote = nullptr;
    }
    Bote(const Bote &) = delete;
    Bote &operator=(const Bote &) = delete;

private:
    std::shared_ptr<Folgezustand> m_f;
};

} // namespace

void verbinde(const std::shared_ptr<Folgezustand> &f, QObject *eigner)
{
    Q_ASSERT(eigner && eigner->thread() == QThread::currentThread());
    new Bote(eigner, f);
    std::function<void()> melde = [f] {
        const std::lock_guard<std::mutex> l(f->sperre);
        if (f->bote)
            QMetaObject::invokeMethod(
                f->bote, [f] { einmal(*f); }, Qt::QueuedConnection);
    };
    if (!f->ausgang) {
        melde();
        return;
    }
    {
        const std::lock_guard<std::mutex> l(pool().sperre);
        if (!f->ausgang->fertig) {
            f->ausgang->melde = std::move(melde);
            return;
        }
    }
    melde();
}

void einmal(Folgezustand &f)
{
    if (f.gelaufen)
        return;
    f.gelaufen = true;
    f.lauf();
    QObject *bote = nullptr;
    {
        const std::lock_guard<std::mutex> l(f.sperre);
        bote = f.bote;
    }
    if (bote)
        bote->deleteLater();
}

} // namespace detail

bool Folge::Warte(std::chrono::milliseconds zeit)
{
    if (!m_z || m_z->gelaufen)
        return true;
    if (m_z->ausgang && !detail::warte(*m_z->ausgang, zeit))
        return false;
    detail::einmal(*m_z);
    return true;
}

QString Fehlertext(const std::exception_ptr &e)
{
    try {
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
    m_z->faeden = art.faeden > 0 ? art.faeden : p.budget;
    m_z->art = std::move(art);
    const std::lock_guard<std::mutex> l(p.sperre);
    p.werkstaetten.push_back(m_z.get());
}

Werkstatt::~Werkstatt()
{
    Abbrechen();
    detail::Pool &p = detail::pool();
    const std::lock_guard<std::mutex> l(p.sperre);
    std::erase(p.werkstaetten, m_z.get());
}

Werkstatt &Werkstatt::Allgemein()
{
    static Werkstatt w(Art {QStringLiteral("background"), 0, 0, QString()});
    return w;
}

int Werkstatt::Budget()
{
    return detail::pool().budget;
}

bool Werkstatt::MitDatei() const
{
    return !m_z->art.datei.isEmpty();
}

std::shared_ptr<detail::Belegung> Werkstatt::neueBelegung()
{
    return std::make_shared<detail::Belegung>();
}

void Werkstatt::umwiegen(detail::Belegung &b, qint64 bytes)
{
    detail::wiege(b, bytes);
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
    e.gegeben = std::max<qint64>(bytes, 0);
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

void Werkstatt::Abbrechen()
{
    detail::Pool &p = detail::pool();
    std::deque<detail::Eintrag> verworfen;
    {
        const std::lock_guard<std::mutex> l(p.sperre);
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
    m_z->leer.wait(l, [&] { return m_z->laufend == 0 && m_z->gebunden == 0; });
}

void Werkstatt::Warte()
{
    std::unique_lock<std::mutex> l(detail::pool().sperre);
    const detail::Leihe leihe;
    m_z->leer.wait(l, [&] { return m_z->auftraege.empty() && m_z->laufend == 0; });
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

QStringList Werkstatt::Fehlschlaege() const
{
    const std::lock_guard<std::mutex> l(detail::pool().sperre);
    return m_z->fehlschlaege;
}

void Werkstatt::SetzePruefung(std::function<void(const QString &name)> p)
{
    auto neu
        = p ? std::make_shared<const std::function<void(const QString &)>>(std::move(p)) : nullptr;
    const std::lock_guard<std::mutex> l(detail::pruefungSperre);
    detail::pruefung = std::move(neu);
}

} // namespace gb
