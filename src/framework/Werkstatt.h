#pragma once

#include "framework/Datenbank.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// The one way the program runs work beside the main thread: jobs given to a gb::Werkstatt.
//
// The bytes in flight are the workshop's to bound, not its owner's: a job is let in only while
// its bytes fit within the bound (one job always gets in), and one that does not fit waits in
// the workshop, in the order given, until bytes come back. Its giver never waits for room, so
// an owner may hold results itself: a job whose result it asks for is let in at once. An owner
// asks no more than whether its jobs wait for room (to stop reading ahead, or to write what it
// holds first). (WerkstattGrenze.cpp)
//
// Results come back one way, the job's Zusage: taken with Hole where the owner waits for them,
// or handed to a continuation (Dann) that runs on the owner's thread where it goes on.
// (WerkstattRueckweg.cpp)
//
// The threads are the process's: one pool, as many at work at once as the budget allows (one a
// core), shared by every workshop. (WerkstattBudget.cpp)
//
// The jobs themselves, given, run behind their barrier, waited for and dropped, are
// Werkstatt.cpp's; WerkstattIntern.h holds what the four files share.
namespace gb {

namespace detail {

struct WerkstattZustand;
struct Belegung;

// A job's way back, guarded by the pool's lock.
struct Ausgang
{
    enum class Lage {
        Gehalten, // waits for room
        Eingelassen, // waits for a thread
        Laeuft,
        Vorbei,
    };
    Lage lage = Lage::Gehalten;
    bool fertig = false; // ended, failed or dropped
    std::exception_ptr fehler;
    std::function<void()> melde; // called once, outside the lock, when it is fertig
    std::weak_ptr<WerkstattZustand> werkstatt;
    quint64 nummer = 0; // its entry in the workshop's queues
};

template<class T> struct AusgangVon : Ausgang
{
    std::optional<T> wert; // written by the worker before fertig, read by the taker after it
};

bool bereit(const Ausgang &a);
bool wartetAufPlatz(const Ausgang &a);
// Until the job has ended; a job still waiting for room is let in at once. With a time: false
// when it has not ended by then.
void warte(Ausgang &a);
bool warte(Ausgang &a, std::chrono::milliseconds zeit);
bool nimmZurueck(Ausgang &a);

// A continuation on its way to its owner's thread.
struct Folgezustand
{
    virtual ~Folgezustand() = default;
    // Takes the ended job's result and calls the owner's function with it.
    virtual void lauf() = 0;
    std::shared_ptr<Ausgang> ausgang; // none: there was no job
    bool gelaufen = false; // the owner's thread's alone
    std::mutex sperre;
    QObject *bote = nullptr; // the owner's child that receives it; gone with the owner
};
// Posts the continuation to the owner once the job has ended. Call it on the owner's thread.
void verbinde(const std::shared_ptr<Folgezustand> &f, QObject *eigner);
// Runs it now unless it has run (the owner's thread).
void einmal(Folgezustand &f);

} // namespace detail

// Bytes taken from a workshop's bound; they count as in flight until the share goes. An empty
// share is false: nothing was taken because the workshop was cancelled.
class Anteil
{
public:
    Anteil() = default;
    explicit operator bool() const { return bool(m_b); }
    void Frei() { m_b.reset(); }

private:
    friend class Werkstatt;
    explicit Anteil(std::shared_ptr<detail::Belegung> b)
        : m_b(std::move(b))
    {
    }
    std::shared_ptr<detail::Belegung> m_b;
};

// What a job that returns nothing gives.
struct Erledigt
{
};

// A job whose bytes stay what it was given with.
struct OhneGewicht
{
};

// A continuation given to Zusage::Dann; its owner may wait for it.
class Folge
{
public:
    Folge() = default;
    // On the owner's thread: waits up to zeit for the job and, once it has ended, runs the
    // continuation now unless it has run. True when it has run (or runs now, further up).
    bool Warte(std::chrono::milliseconds zeit);

private:
    template<class T> friend class Zusage;
    explicit Folge(std::shared_ptr<detail::Folgezustand> z)
        : m_z(std::move(z))
    {
    }
    std::shared_ptr<detail::Folgezustand> m_z;
};

// The result of one job, to be taken: a Zusage nobody takes is a mistake the compiler names.
// Its bytes stay in flight until the job has ended and its result was taken or the promise
// dropped; a job runs to its end whether or not its result is taken.
template<class T> class [[nodiscard]] Zusage
{
public:
    Zusage() = default;
    Zusage(Zusage &&) noexcept = default;
    Zusage &operator=(Zusage &&) noexcept = default;
    Zusage(const Zusage &) = delete;
    Zusage &operator=(const Zusage &) = delete;

    bool Gueltig() const { return bool(m_a); }
    // The job has ended, failed or was dropped; never waits.
    bool Bereit() const { return !m_a || detail::bereit(*m_a); }
    // The job waits in its workshop for room.
    bool WartetAufPlatz() const { return m_a && detail::wartetAufPlatz(*m_a); }
    // Waits for the job: its value, or none when it threw or was dropped unrun (Fehler says
    // which). Its bytes are free afterwards.
    std::optional<T> Hole();
    QString Fehler() const { return m_fehler; }
    // Takes the job back when no thread has begun it: true then, and nothing of it runs.
    bool Zuruecknehmen();

    // Runs f(std::optional<T> wert, const QString &fehler) on the owner's thread once the job
    // has ended: from its event loop through a queued call, or when the owner waits for the
    // Folge. A failure or a job dropped unrun (its workshop cancelled) comes with its reason;
    // nothing runs once the owner is gone, so a continuation no longer wanted goes with the
    // object it was given. f runs in a Qt frame: it lets nothing escape. Call it on the
    // owner's thread; the result goes with it.
    template<class F> Folge Dann(QObject *eigner, F f) &&;

private:
    friend class Werkstatt;
    std::shared_ptr<detail::AusgangVon<T>> m_a;
    Anteil m_anteil;
    QString m_fehler;
};

// The parts of one job's result (the pictures of a model read together), taken one by one: the
// result is taken with the first part asked for.
template<class T> class Teile
{
public:
    Teile() = default;
    explicit Teile(Zusage<std::vector<T>> zusage)
        : m_zusage(std::move(zusage))
    {
    }
    // Parts made without a job.
    explicit Teile(std::vector<T> teile)
        : m_geholt(true)
        , m_teile(std::move(teile))
    {
    }
    bool Bereit() const { return m_geholt || m_zusage.Bereit(); }
    // Waits for the job: part i, or none when the job failed (Fehler says why) or gave none.
    std::optional<T> Nimm(size_t i)
    {
        if (!m_geholt) {
            m_geholt = true;
            if (std::optional<std::vector<T>> t = m_zusage.Hole())
                m_teile = std::move(*t);
        }
        if (i >= m_teile.size())
            return std::nullopt;
        return std::move(m_teile[i]);
    }
    QString Fehler() const { return m_zusage.Fehler(); }

private:
    Zusage<std::vector<T>> m_zusage;
    bool m_geholt = false;
    std::vector<T> m_teile;
};

// The jobs of one owner (a print run, an export, an import), started in the order given.
//
// A job runs behind a barrier: whatever it throws (a database error, exhausted memory, a
// decoder's error) ends that job alone. Its owner learns of it from the job's Zusage and from
// Fehlschlaege; the other jobs go on, and the program never ends for a job.
//
// The threads come from the process's pool. At most Budget() jobs of all workshops compute at
// once; a job that waits inside the facility (for another job's result, for room, for its
// workshop) gives its place back meanwhile, so that a job waiting for another never holds up
// the one it waits for. A workshop whose jobs wait on a server rather than on a core (Art::
// ausserhalb) runs them beside the budget: the main list's ranges must not wait for the
// pictures being decoded.
//
// With a local database file, each thread that runs the workshop's jobs opens a connection of
// its own to it on that thread, read-only, and keeps it for the jobs it runs until it goes to
// another workshop or this one ends; a job gets that connection, or none without a file or
// when it cannot be opened (Fehlschlaege then says why), and the owner then reads itself.
//
// Abbrechen (and the destructor) drops the jobs no thread has taken up, whose results then
// say so, and waits for the running jobs and for the threads' connections to close. Never
// call it from one of its own jobs.
class Werkstatt
{
public:
    struct Art
    {
        QString name; // names the owner in the failures
        int faeden = 0; // the most of its jobs that run at once; 0: the budget
        qint64 grenze = 0; // bytes in flight; 0: no bound
        QString datei; // the local database file the threads read; empty: none
        bool ausserhalb = false; // its jobs wait on a server: they run beside the budget
        bool bisZumSchluss = false; // lives as long as the process: Schluss ends it
    };

    explicit Werkstatt(Art art);
    ~Werkstatt();
    Werkstatt(const Werkstatt &) = delete;
    Werkstatt &operator=(const Werkstatt &) = delete;

    // For the jobs of no workshop of their own: the editors' encodings (their OK waits for
    // them), the JPEG made beside a PNG, the full-size picture window's decoding, closing a
    // file. Schluss ends it.
    static Werkstatt &Allgemein();
    // Ends, as Abbrechen does, every workshop that lives as long as the process (Allgemein, the
    // main list's ranges on a server): App calls it before the application object goes, which
    // their jobs and connections must not outlive. A job given to one afterwards, or to one
    // made afterwards, is dropped at once.
    static void Schluss();
    // How many jobs of all workshops compute at once: one a core.
    static int Budget();
    // For tests: the budget of a machine of that many cores; 0: this machine's again.
    static void SetzeBudget(int kerne);

    bool MitDatei() const;

    // Gives a job fn(Datenbank *) or fn(); never waits for room or a worker (only where no
    // thread can be had at all does it run the job itself, without a connection). A job that
    // does not fit within the bound waits in the workshop for room; once the workshop is
    // cancelled, the job is dropped at once. With gewicht(const result &), the job's bytes
    // become what that gives once it has ended; a job that fails holds none.
    template<class F, class G = OhneGewicht> auto Stelle(F fn, qint64 bytes = 0, G gewicht = {})
    {
        return stelle(std::move(fn), bytes, std::move(gewicht));
    }
    // How many of its jobs wait for room.
    int WartenAufPlatz() const;
    // Takes bytes from the bound for data that one thread hands another outside a result (a
    // queue), waiting while they do not fit; empty once cancelled.
    Anteil Belege(qint64 bytes);

    void Abbrechen();
    // Until none of its jobs that were let in is queued or running.
    void Warte();

    qint64 Unterwegs() const;
    // The most bytes in flight at once so far.
    qint64 Spitze() const;
    // "name: what" of each job that threw and of each connection that could not be opened,
    // oldest first.
    QStringList Fehlschlaege() const;

    // For tests: runs before each job of every workshop with the workshop's name, inside the
    // barrier, so that it may throw in the job's place. Empty: none.
    static void SetzePruefung(std::function<void(const QString &name)> pruefung);

private:
    using Lauf = std::function<void(Datenbank *db)>;

    template<class F> static decltype(auto) rufe(F &fn, Datenbank *db)
    {
        if constexpr (std::is_invocable_v<F &, Datenbank *>)
            return fn(db);
        else
            return fn();
    }

    template<class F, class G> auto stelle(F fn, qint64 bytes, G gewicht)
    {
        using R = decltype(rufe(fn, nullptr));
        using T = std::conditional_t<std::is_void_v<R>, Erledigt, R>;
        auto ausgang = std::make_shared<detail::AusgangVon<T>>();
        std::shared_ptr<detail::Belegung> belegung = neueBelegung();
        // The entry that runs the job holds both: the job outlives neither.
        detail::Belegung *b = belegung.get();
        detail::AusgangVon<T> *a = ausgang.get();
        Lauf lauf
            = [fn = std::move(fn), gewicht = std::move(gewicht), a, b](Datenbank *db) mutable {
                  if constexpr (std::is_void_v<R>) {
                      rufe(fn, db);
                      a->wert.emplace();
                  } else {
                      T wert = rufe(fn, db);
                      if constexpr (!std::is_same_v<G, OhneGewicht>)
                          umwiegen(*b, gewicht(std::as_const(wert)));
                      a->wert.emplace(std::move(wert));
                  }
              };
        Zusage<T> z;
        z.m_a = ausgang;
        z.m_anteil = gib(std::move(lauf), std::move(belegung), std::move(ausgang), bytes);
        return z;
    }

    static std::shared_ptr<detail::Belegung> neueBelegung();
    static void umwiegen(detail::Belegung &b, qint64 bytes);
    Anteil gib(Lauf lauf, std::shared_ptr<detail::Belegung> belegung,
               std::shared_ptr<detail::Ausgang> ausgang, qint64 bytes);

    std::shared_ptr<detail::WerkstattZustand> m_z;
};

// Why a job gave nothing, as Zusage::Fehler gives it.
QString Fehlertext(const std::exception_ptr &e);

template<class T> std::optional<T> Zusage<T>::Hole()
{
    std::optional<T> wert;
    if (!m_a) {
        m_fehler = QStringLiteral("no job");
    } else {
        detail::warte(*m_a);
        if (m_a->fehler)
            m_fehler = Fehlertext(m_a->fehler);
        else
            wert = std::move(m_a->wert);
        m_a.reset();
    }
    m_anteil.Frei();
    return wert;
}

template<class T> bool Zusage<T>::Zuruecknehmen()
{
    if (!m_a || !detail::nimmZurueck(*m_a))
        return false;
    m_a.reset();
    m_anteil.Frei();
    return true;
}

template<class T> template<class F> Folge Zusage<T>::Dann(QObject *eigner, F f) &&
{
    struct Zustand final : detail::Folgezustand
    {
        Zustand(Zusage<T> z, F f)
            : zusage(std::move(z))
            , fn(std::move(f))
        {
        }
        void lauf() override
        {
            std::optional<T> wert = zusage.Hole();
            fn(std::move(wert), zusage.Fehler());
        }
        Zusage<T> zusage;
        F fn;
    };
    std::shared_ptr<detail::Ausgang> ausgang = m_a;
    auto z = std::make_shared<Zustand>(std::move(*this), std::move(f));
    z->ausgang = std::move(ausgang);
    detail::verbinde(z, eigner);
    return Folge(std::move(z));
}

} // namespace gb
