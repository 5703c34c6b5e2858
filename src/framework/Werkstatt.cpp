#include "framework/Werkstatt.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace gb {

namespace detail {

struct Eintrag
{
    std::function<void(Datenbank *)> lauf;
    std::function<void(std::exception_ptr)> gescheitert;
    std::shared_ptr<Belegung> bytes;
};

struct WerkstattZustand
{
    Werkstatt::Art art;
    int faeden = 1;
    mutable std::mutex sperre;
    std::condition_variable arbeit; // a job came, or the end
    std::condition_variable platz; // bytes went, or the end
    std::condition_variable leer; // a job ended
    std::deque<Eintrag> auftraege;
    std::vector<std::thread> threads;
    int frei = 0; // threads waiting for a job
    int laufend = 0;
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
};

struct Belegung
{
    std::weak_ptr<WerkstattZustand> z;
    qint64 bytes = 0;
    ~Belegung()
    {
        if (const auto w = z.lock()) {
            {
                const std::lock_guard<std::mutex> l(w->sperre);
                if (bytes == 0)
                    return;
                w->unterwegs -= bytes;
            }
            w->platz.notify_all();
        }
    }
};

} // namespace detail

namespace {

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

// The connection a thread reads through, opened on that thread; none when it cannot be.
DatenbankPtr oeffne(const QString &datei)
{
    if (datei.isEmpty())
        return nullptr;
    try {
        return Datenbank::OeffneSQLiteLesend(datei);
    } catch (const DBFehler &) {
        return nullptr;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

// One job behind the barrier: nothing it throws leaves it. What it held goes before its bytes
// count as free.
void fuehreAus(detail::WerkstattZustand &z, detail::Eintrag &e, Datenbank *db)
{
    try {
        pruefe(z.art.name);
        e.lauf(db);
    } catch (...) {
        const std::exception_ptr fehler = std::current_exception();
        QString text;
        try {
            text = z.art.name + QStringLiteral(": ") + Fehlertext(fehler);
        } catch (...) {
        }
        {
            const std::lock_guard<std::mutex> l(z.sperre);
            try {
                z.fehlschlaege << text;
            } catch (...) {
            }
        }
        // Listed before the owner can learn of it.
        if (e.gescheitert)
            e.gescheitert(fehler);
    }
    try {
        e = detail::Eintrag();
    } catch (...) {
    }
}

void arbeite(const std::shared_ptr<detail::WerkstattZustand> &z)
{
    DatenbankPtr db;
    bool geoeffnet = false;
    for (;;) {
        detail::Eintrag e;
        {
            std::unique_lock<std::mutex> l(z->sperre);
            ++z->frei;
            z->arbeit.wait(l, [&] { return z->ende || !z->auftraege.empty(); });
            --z->frei;
            if (z->ende)
                break;
            e = std::move(z->auftraege.front());
            z->auftraege.pop_front();
            ++z->laufend;
        }
        if (!geoeffnet) {
            geoeffnet = true;
            db = oeffne(z->art.datei);
        }
        fuehreAus(*z, e, db.get());
        {
            const std::lock_guard<std::mutex> l(z->sperre);
            --z->laufend;
        }
        z->leer.notify_all();
    }
    if (db)
        db->Close();
}

} // namespace

QString Fehlertext(const std::exception_ptr &e)
{
    try {
        std::rethrow_exception(e);
    } catch (const DBFehler &f) {
        return f.message();
    } catch (const std::future_error &) {
        return QStringLiteral("dropped before it ran");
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
    m_z->faeden = art.faeden > 0 ? art.faeden : std::max(1, QThread::idealThreadCount());
    m_z->art = std::move(art);
}

Werkstatt::~Werkstatt()
{
    Abbrechen();
}

Werkstatt &Werkstatt::Allgemein()
{
    static Werkstatt w(Art {QStringLiteral("background"), 0, 0, QString()});
    return w;
}

bool Werkstatt::MitDatei() const
{
    return !m_z->art.datei.isEmpty();
}

int Werkstatt::Faeden() const
{
    return m_z->faeden;
}

qint64 Werkstatt::Grenze() const
{
    return m_z->art.grenze;
}

std::shared_ptr<detail::Belegung> Werkstatt::neueBelegung()
{
    return std::make_shared<detail::Belegung>();
}

void Werkstatt::umwiegen(detail::Belegung &b, qint64 bytes)
{
    const auto w = b.z.lock();
    if (!w)
        return;
    bytes = std::max<qint64>(bytes, 0);
    {
        const std::lock_guard<std::mutex> l(w->sperre);
        w->unterwegs += bytes - b.bytes;
        w->spitze = std::max(w->spitze, w->unterwegs);
        b.bytes = bytes;
    }
    w->platz.notify_all();
}

Anteil Werkstatt::gib(Lauf lauf, std::shared_ptr<detail::Belegung> belegung, qint64 bytes,
                      bool warten, std::function<void(std::exception_ptr)> gescheitert)
{
    detail::Eintrag e;
    e.lauf = std::move(lauf);
    e.gescheitert = std::move(gescheitert);
    e.bytes = std::move(belegung);
    e.bytes->z = m_z;
    bytes = std::max<qint64>(bytes, 0);
    Anteil anteil(e.bytes);
    {
        std::unique_lock<std::mutex> l(m_z->sperre);
        if (warten)
            m_z->platz.wait(l, [&] { return m_z->ende || m_z->passt(bytes); });
        if (m_z->ende)
            return Anteil(); // the entry goes, and with it the promise: dropped
        m_z->nimm(bytes);
        e.bytes->bytes = bytes;
        m_z->auftraege.push_back(std::move(e));
        if (m_z->frei < int(m_z->auftraege.size()) && int(m_z->threads.size()) < m_z->faeden) {
            try {
                m_z->threads.emplace_back([z = m_z] { arbeite(z); });
            } catch (const std::exception &) {
                // No thread to be had: without any, the job runs here, without a connection.
                if (m_z->threads.empty()) {
                    e = std::move(m_z->auftraege.back());
                    m_z->auftraege.pop_back();
                    l.unlock();
                    fuehreAus(*m_z, e, nullptr);
                    return anteil;
                }
            }
        }
    }
    m_z->arbeit.notify_one();
    return anteil;
}

bool Werkstatt::HatPlatz(qint64 bytes) const
{
    const std::lock_guard<std::mutex> l(m_z->sperre);
    return !m_z->ende && m_z->passt(bytes);
}

Anteil Werkstatt::Belege(qint64 bytes)
{
    bytes = std::max<qint64>(bytes, 0);
    auto b = std::make_shared<detail::Belegung>();
    b->z = m_z;
    std::unique_lock<std::mutex> l(m_z->sperre);
    m_z->platz.wait(l, [&] { return m_z->ende || m_z->passt(bytes); });
    if (m_z->ende)
        return Anteil();
    m_z->nimm(bytes);
    b->bytes = bytes;
    return Anteil(std::move(b));
}

void Werkstatt::Abbrechen()
{
    std::vector<std::thread> threads;
    std::deque<detail::Eintrag> verworfen;
    {
        const std::lock_guard<std::mutex> l(m_z->sperre);
        m_z->ende = true;
        verworfen.swap(m_z->auftraege);
        threads.swap(m_z->threads);
    }
    m_z->arbeit.notify_all();
    m_z->platz.notify_all();
    m_z->leer.notify_all();
    // Dropped outside the lock: their bytes give themselves back.
    verworfen.clear();
    for (std::thread &t : threads)
        t.join();
}

bool Werkstatt::Abgebrochen() const
{
    const std::lock_guard<std::mutex> l(m_z->sperre);
    return m_z->ende;
}

void Werkstatt::Warte()
{
    std::unique_lock<std::mutex> l(m_z->sperre);
    m_z->leer.wait(l, [&] { return m_z->auftraege.empty() && m_z->laufend == 0; });
}

qint64 Werkstatt::Unterwegs() const
{
    const std::lock_guard<std::mutex> l(m_z->sperre);
    return m_z->unterwegs;
}

qint64 Werkstatt::Spitze() const
{
    const std::lock_guard<std::mutex> l(m_z->sperre);
    return m_z->spitze;
}

QStringList Werkstatt::Fehlschlaege() const
{
    const std::lock_guard<std::mutex> l(m_z->sperre);
    return m_z->fehlschlaege;
}

void Werkstatt::SetzePruefung(std::function<void(const QString &name)> p)
{
    auto neu = p ? std::make_shared<const std::function<void(const QString &)>>(std::move(p))
                 : nullptr;
    const std::lock_guard<std::mutex> l(pruefungSperre);
    pruefung = std::move(neu);
}

} // namespace gb
