#pragma once

#include "framework/Werkstatt.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <optional>
#include <thread>
#include <vector>

// What the workshop's files share: the jobs (Werkstatt.cpp), the thread budget
// (WerkstattBudget.cpp), the byte bound (WerkstattGrenze.cpp) and the way back to the owner's
// thread (WerkstattRueckweg.cpp).
namespace gb::detail {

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

// Everything below is guarded by the pool's lock.
struct WerkstattZustand
{
    Werkstatt::Art art;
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

// The process's one pool of threads, which every workshop draws from.
struct Pool
{
    std::mutex sperre;
    std::condition_variable arbeit; // a job to take, or an end
    std::condition_variable erledigt; // a job ended
    std::vector<std::unique_ptr<Faden>> faeden;
    std::vector<WerkstattZustand *> werkstaetten;
    std::vector<Werkstatt *> bisZumSchluss; // those that Schluss ends
    bool schluss = false; // Schluss has ended them
    int budget = kerne(); // a test may set another (Werkstatt::SetzeBudget)
    int rechnend = 0; // jobs that count against the budget, running and not waiting
    int frei = 0; // threads waiting for a job
    quint64 nummer = 0;
    bool ende = false;

    ~Pool();
    // The cores the process may run on (its affinity counts, as under taskset).
    static int kerne() { return std::max(1, QThread::idealThreadCount()); }
    // Beside the budget a workshop runs as many as it says.
    int deckel(const WerkstattZustand &w) const;
    // The job a thread takes next: the oldest that may start now. A workshop that has a
    // thread of its own waiting leaves its jobs to it.
    WerkstattZustand *waehle(const Faden &f) const;
    // Starts threads while more jobs may start than threads wait; false when none could be
    // started and the pool has none.
    bool sorge();
    void lauf(Faden &f);
    void loese(Faden &f, std::unique_lock<std::mutex> &l);
};

Pool &pool();

// A pool thread that waits inside the facility gives its place back for that time: the jobs
// it waits for, and the others, run meanwhile. Made and dropped under the pool's lock.
class Leihe
{
public:
    Leihe();
    ~Leihe();
    Leihe(const Leihe &) = delete;
    Leihe &operator=(const Leihe &) = delete;

private:
    Faden *m_f = nullptr;
};

// Lets in the jobs waiting for room as far as they fit, in their order.
bool einlassen(WerkstattZustand &w);
// A job's bytes become what its result holds.
void wiege(Belegung &b, qint64 bytes);
// What a job held goes first, then its bytes.
void leere(Eintrag &e) noexcept;
// One job behind the barrier: nothing it throws leaves it.
void fuehreAus(WerkstattZustand &z, Eintrag &e, Faden *f);

} // namespace gb::detail
