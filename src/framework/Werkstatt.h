#pragma once

#include "framework/Datenbank.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace gb {

namespace detail {
struct WerkstattZustand;
struct Belegung;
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
    template<class T>
    friend class Zusage;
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

// The result of one job. Its bytes stay in flight until the job has ended and its result was
// taken or the promise dropped.
template<class T>
class Zusage
{
public:
    Zusage() = default;
    bool Gueltig() const { return m_ergebnis.valid(); }
    // The job has ended, failed or was dropped; never waits.
    bool Bereit() const
    {
        return !m_ergebnis.valid()
            || m_ergebnis.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // Waits for the job: its value, or none when it threw or was dropped unrun (Fehler says
    // which). Its bytes are free afterwards.
    std::optional<T> Hole();
    QString Fehler() const { return m_fehler; }

private:
    friend class Werkstatt;
    std::future<T> m_ergebnis;
    Anteil m_anteil;
    QString m_fehler;
};

// The parts of one job's result (the pictures of a model read together), taken one by one: the
// result is taken with the first part asked for.
template<class T>
class Teile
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

// The one way the program runs work beside the main thread: a few threads of one owner (a
// print run, an export, an import) that take its jobs in the order given.
//
// A job runs behind a barrier: whatever it throws (a database error, exhausted memory, a
// decoder's error) ends that job alone. Its owner learns of it from the job's Zusage and from
// Fehlschlaege; the other jobs go on, and the program never ends for a job.
//
// Work in flight is bounded by bytes: a job counts the bytes it was given with from when it is
// given until it has ended and its result was taken. Stelle waits while more than the bound is
// in flight (one job always gets in); StelleSofort and HatPlatz serve an owner that holds
// results itself and so must never wait for them. Belege takes bytes from the same bound for
// data that one thread hands to another outside a result (a queue).
//
// With a local database file, each thread opens a connection of its own to it on that thread,
// read-only, and keeps it for the jobs it runs; a job gets that connection, or none without a
// file or when it cannot be opened, and the owner then reads itself.
//
// Abbrechen (and the destructor) drops the jobs no thread has taken up, wakes every waiting
// producer and waits for the running jobs. Never call it from one of its own jobs.
class Werkstatt
{
public:
    struct Art
    {
        QString name; // names the owner in the failures
        int faeden = 0; // the most threads; 0: one a core
        qint64 grenze = 0; // bytes in flight; 0: no bound
        QString datei; // the local database file the threads read; empty: none
    };

    explicit Werkstatt(Art art);
    ~Werkstatt();
    Werkstatt(const Werkstatt &) = delete;
    Werkstatt &operator=(const Werkstatt &) = delete;

    // For jobs no owner waits for (closing a file, the full-size picture window's decoding).
    // Its jobs end with the program: App ends it before the application object goes.
    static Werkstatt &Allgemein();

    bool MitDatei() const;
    int Faeden() const;
    qint64 Grenze() const;

    // Gives a job fn(Datenbank *) or fn(); waits while the bound is exceeded. Once the workshop
    // is cancelled, the job is dropped at once. With gewicht(const result &), the job's bytes
    // become what that gives once it has ended; a job that fails holds none.
    template<class F, class G = OhneGewicht>
    auto Stelle(F fn, qint64 bytes = 0, G gewicht = {})
    {
        return stelle(std::move(fn), bytes, true, std::move(gewicht));
    }
    // The same without waiting: the job gets in beyond the bound.
    template<class F, class G = OhneGewicht>
    auto StelleSofort(F fn, qint64 bytes = 0, G gewicht = {})
    {
        return stelle(std::move(fn), bytes, false, std::move(gewicht));
    }
    // Whether bytes more fit within the bound now.
    bool HatPlatz(qint64 bytes) const;
    // Takes bytes from the bound, waiting while they do not fit; empty once cancelled.
    Anteil Belege(qint64 bytes);

    void Abbrechen();
    bool Abgebrochen() const;
    // Until no job is queued or running.
    void Warte();

    qint64 Unterwegs() const;
    // The most bytes in flight at once so far.
    qint64 Spitze() const;
    // "name: what" of each job that threw, oldest first.
    QStringList Fehlschlaege() const;

    // For tests: runs before each job of every workshop with the workshop's name, inside the
    // barrier, so that it may throw in the job's place. Empty: none.
    static void SetzePruefung(std::function<void(const QString &name)> pruefung);

private:
    using Lauf = std::function<void(Datenbank *db)>;

    template<class F>
    static decltype(auto) rufe(F &fn, Datenbank *db)
    {
        if constexpr (std::is_invocable_v<F &, Datenbank *>)
            return fn(db);
        else
            return fn();
    }

    template<class F, class G>
    auto stelle(F fn, qint64 bytes, bool warten, G gewicht)
    {
        using R = decltype(rufe(fn, nullptr));
        using T = std::conditional_t<std::is_void_v<R>, Erledigt, R>;
        auto versprechen = std::make_shared<std::promise<T>>();
        Zusage<T> z;
        z.m_ergebnis = versprechen->get_future();
        std::shared_ptr<detail::Belegung> belegung = neueBelegung();
        // The entry that runs the job holds its share: the job outlives neither.
        detail::Belegung *b = belegung.get();
        Lauf lauf = [fn = std::move(fn), versprechen, gewicht = std::move(gewicht),
                     b](Datenbank *db) mutable {
            if constexpr (std::is_void_v<R>) {
                rufe(fn, db);
                versprechen->set_value(Erledigt());
            } else {
                T wert = rufe(fn, db);
                if constexpr (!std::is_same_v<G, OhneGewicht>)
                    umwiegen(*b, gewicht(std::as_const(wert)));
                versprechen->set_value(std::move(wert));
            }
        };
        z.m_anteil = gib(std::move(lauf), std::move(belegung), bytes, warten,
                         [versprechen, b](std::exception_ptr e) {
                             umwiegen(*b, 0);
                             try {
                                 versprechen->set_exception(std::move(e));
                             } catch (...) {
                             }
                         });
        return z;
    }

    static std::shared_ptr<detail::Belegung> neueBelegung();
    static void umwiegen(detail::Belegung &b, qint64 bytes);
    Anteil gib(Lauf lauf, std::shared_ptr<detail::Belegung> belegung, qint64 bytes, bool warten,
               std::function<void(std::exception_ptr)> gescheitert);

    std::shared_ptr<detail::WerkstattZustand> m_z;
};

// Why a job gave nothing, as Zusage::Fehler gives it.
QString Fehlertext(const std::exception_ptr &e);

template<class T>
std::optional<T> Zusage<T>::Hole()
{
    std::optional<T> wert;
    if (!m_ergebnis.valid()) {
        m_fehler = QStringLiteral("no job");
    } else {
        try {
            wert.emplace(m_ergebnis.get());
        } catch (...) {
            m_fehler = Fehlertext(std::current_exception());
        }
    }
    m_anteil.Frei();
    return wert;
}

} // namespace gb
