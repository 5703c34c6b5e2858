#include "support/TestUmgebung.h"

#include "framework/Werkstatt.h"

#include <QSet>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>

using namespace gb;
using namespace std::chrono_literals;

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A gate the test opens for the jobs that wait at it.
class Tor
{
public:
    void Warte()
    {
        std::unique_lock<std::mutex> l(m_m);
        ++m_wartend;
        m_cv.notify_all();
        m_cv.wait(l, [&] { return m_offen; });
    }
    void Oeffne()
    {
        const std::lock_guard<std::mutex> l(m_m);
        m_offen = true;
        m_cv.notify_all();
    }
    // Until n jobs wait at the gate.
    void BisWartend(int n)
    {
        std::unique_lock<std::mutex> l(m_m);
        m_cv.wait(l, [&] { return m_wartend >= n; });
    }

private:
    std::mutex m_m;
    std::condition_variable m_cv;
    bool m_offen = false;
    int m_wartend = 0;
};

} // namespace

// Whatever a job throws ends that job alone: its result says why, the workshop lists it, and
// every other job gives its value.
TEST(WerkstattTest, AJobThatThrowsFailsAloneAndTheOthersFinish)
{
    struct Fall
    {
        const char *name;
        std::function<void()> wirf;
        const char *text;
    };
    const Fall faelle[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, "out of memory"},
        {"a database error", [] { throw DBFehler(11, s("database disk image is malformed")); },
         "database disk image is malformed"},
        {"a decoder's error", [] { throw std::runtime_error("bad Huffman table"); },
         "bad Huffman table"},
        {"anything else", [] { throw 42; }, "an unknown exception"},
    };
    Werkstatt w({s("Test"), 3, 0, QString()});
    std::vector<Zusage<int>> gut;
    std::vector<Zusage<int>> schlecht;
    for (int i = 0; i < 40; ++i) {
        gut.push_back(w.Stelle([i] { return i * i; }));
        const Fall &f = faelle[i % std::size(faelle)];
        schlecht.push_back(w.Stelle([&f]() -> int {
            f.wirf();
            return 0;
        }));
    }
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(faelle[i % std::size(faelle)].name);
        EXPECT_EQ(gut[size_t(i)].Hole(), std::optional<int>(i * i));
        EXPECT_EQ(schlecht[size_t(i)].Hole(), std::nullopt);
        EXPECT_EQ(schlecht[size_t(i)].Fehler(), s(faelle[i % std::size(faelle)].text));
    }
    const QStringList fehl = w.Fehlschlaege();
    ASSERT_EQ(fehl.size(), 40);
    EXPECT_EQ(fehl.count(s("Test: out of memory")), 10);
    // The workshop still works after them.
    EXPECT_EQ(w.Stelle([] { return 7; }).Hole(), std::optional<int>(7));
}

// The test seam throws in the place of the jobs of one workshop, inside the barrier.
TEST(WerkstattTest, TheCheckBeforeEachJobCanFailTheJobsOfOneWorkshop)
{
    Werkstatt::SetzePruefung([](const QString &name) {
        if (name == QLatin1String("Scheitert"))
            throw std::bad_alloc();
    });
    Werkstatt a({s("Scheitert"), 2, 0, QString()});
    Werkstatt b({s("Geht"), 2, 0, QString()});
    std::atomic<int> gelaufen {0};
    auto za = a.Stelle([&] { ++gelaufen; });
    auto zb = b.Stelle([&] { ++gelaufen; });
    EXPECT_FALSE(za.Hole().has_value());
    EXPECT_EQ(za.Fehler(), s("out of memory"));
    EXPECT_TRUE(zb.Hole().has_value());
    Werkstatt::SetzePruefung({});
    EXPECT_EQ(gelaufen.load(), 1);
    EXPECT_TRUE(a.Stelle([] {}).Hole().has_value());
}

// A producer waits while the bytes in flight would pass the bound; a job's bytes stay in flight
// until it has ended and its result was taken, and the peak never passes the bound.
TEST(WerkstattTest, AProducerWaitsWhileTheBytesInFlightWouldPassTheBound)
{
    constexpr qint64 mb = 1 << 20;
    Werkstatt w({s("Test"), 4, 30 * mb, QString()});
    Tor tor;
    std::vector<Zusage<int>> zusagen;
    for (int i = 0; i < 3; ++i)
        zusagen.push_back(w.Stelle([&tor, i] {
            tor.Warte();
            return i;
        }, 10 * mb));
    EXPECT_EQ(w.Unterwegs(), 30 * mb);
    EXPECT_FALSE(w.HatPlatz(1));
    std::atomic<bool> gegeben {false};
    Zusage<int> vierte;
    std::thread erzeuger([&] {
        vierte = w.Stelle([] { return 3; }, 10 * mb);
        gegeben = true;
    });
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(gegeben.load());
    // Ended but not taken: still in flight.
    tor.Oeffne();
    w.Warte();
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(gegeben.load());
    EXPECT_EQ(zusagen[0].Hole(), std::optional<int>(0));
    erzeuger.join();
    EXPECT_TRUE(gegeben.load());
    EXPECT_EQ(vierte.Hole(), std::optional<int>(3));
    EXPECT_EQ(zusagen[1].Hole(), std::optional<int>(1));
    // A result dropped untaken gives its bytes back too.
    zusagen[2] = Zusage<int>();
    w.Warte();
    EXPECT_EQ(w.Unterwegs(), 0);
    EXPECT_EQ(w.Spitze(), 30 * mb);

    // A job larger than the bound gets in alone; one given without waiting gets in beside it.
    auto gross = w.Stelle([] { return 1; }, 50 * mb);
    EXPECT_FALSE(w.HatPlatz(1));
    auto sofort = w.StelleSofort([] { return 2; }, 5 * mb);
    EXPECT_EQ(w.Unterwegs(), 55 * mb);
    EXPECT_EQ(gross.Hole(), std::optional<int>(1));
    EXPECT_EQ(sofort.Hole(), std::optional<int>(2));
    // The worker gives a job's bytes back once it has let go of what the job held.
    w.Warte();
    EXPECT_TRUE(w.HatPlatz(100 * mb));

    // Shares taken for a queue between threads: the producer waits the same way.
    Anteil a = w.Belege(20 * mb);
    ASSERT_TRUE(a);
    EXPECT_TRUE(w.HatPlatz(10 * mb));
    EXPECT_FALSE(w.HatPlatz(10 * mb + 1));
    std::atomic<bool> belegt {false};
    std::thread leser([&] {
        Anteil b = w.Belege(20 * mb);
        belegt = bool(b);
    });
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(belegt.load());
    a.Frei();
    leser.join();
    EXPECT_TRUE(belegt.load());
    EXPECT_EQ(w.Unterwegs(), 0);
}

// A job given its result's weight holds, once it has ended, what its result holds; a job that
// failed holds nothing.
TEST(WerkstattTest, AnEndedJobHoldsWhatItsResultWeighs)
{
    constexpr qint64 mb = 1 << 20;
    Werkstatt w({s("Test"), 2, 30 * mb, QString()});
    const auto laenge = [](const QByteArray &b) { return qint64(b.size()); };
    auto klein = w.Stelle([] { return QByteArray(1000, 'x'); }, 20 * mb, laenge);
    auto scheitert = w.Stelle([]() -> QByteArray { throw std::bad_alloc(); }, 10 * mb, laenge);
    w.Warte();
    EXPECT_EQ(w.Unterwegs(), 1000);
    EXPECT_EQ(w.Spitze(), 30 * mb);
    EXPECT_TRUE(w.HatPlatz(30 * mb - 1000));
    EXPECT_FALSE(scheitert.Hole().has_value());
    EXPECT_EQ(klein.Hole()->size(), 1000);
    EXPECT_EQ(w.Unterwegs(), 0);
}

// Cancelling drops the queued jobs (their results give none, their bytes come back), wakes a
// waiting producer and waits for the jobs that run.
TEST(WerkstattTest, CancellingDropsQueuedJobsAndWaitsForTheRunningOnes)
{
    constexpr qint64 kb = 1 << 10;
    auto w = std::make_unique<Werkstatt>(Werkstatt::Art {s("Test"), 2, 100 * kb, QString()});
    Tor tor;
    std::atomic<int> beendet {0};
    std::atomic<int> begonnen {0};
    std::vector<Zusage<Erledigt>> zusagen;
    for (int i = 0; i < 2; ++i)
        zusagen.push_back(w->Stelle([&] {
            ++begonnen;
            tor.Warte();
            std::this_thread::sleep_for(100ms);
            ++beendet;
        }, 10 * kb));
    tor.BisWartend(2);
    const auto gehalten = std::make_shared<int>(0);
    for (int i = 0; i < 8; ++i)
        zusagen.push_back(w->Stelle([&, gehalten] { ++begonnen; }, 10 * kb));
    EXPECT_EQ(w->Unterwegs(), 100 * kb);
    // A producer waiting for room when the workshop is cancelled.
    std::atomic<bool> zurueck {false};
    Zusage<Erledigt> wartend;
    std::thread erzeuger([&] {
        wartend = w->Stelle([&] { ++begonnen; }, 10 * kb);
        zurueck = true;
    });
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(zurueck.load());
    std::thread oeffner([&] {
        std::this_thread::sleep_for(100ms);
        tor.Oeffne();
    });
    w->Abbrechen();
    oeffner.join();
    erzeuger.join();
    EXPECT_TRUE(zurueck.load());
    EXPECT_EQ(beendet.load(), 2);
    EXPECT_EQ(begonnen.load(), 2);
    // The dropped jobs' captures are gone.
    EXPECT_EQ(gehalten.use_count(), 1);
    EXPECT_TRUE(zusagen[0].Hole().has_value());
    EXPECT_TRUE(zusagen[1].Hole().has_value());
    for (size_t i = 2; i < zusagen.size(); ++i) {
        EXPECT_FALSE(zusagen[i].Hole().has_value());
        EXPECT_EQ(zusagen[i].Fehler(), s("dropped before it ran"));
    }
    EXPECT_FALSE(wartend.Hole().has_value());
    EXPECT_EQ(w->Unterwegs(), 0);
    // Later jobs are dropped at once.
    EXPECT_FALSE(w->Stelle([] { return 1; }).Hole().has_value());
    EXPECT_FALSE(w->Belege(1));
    w.reset();
    EXPECT_EQ(begonnen.load(), 2);
}

// On a local file every thread reads through a connection of its own, opened read-only on that
// thread: a read works, every write fails as that job's failure and changes nothing.
TEST(WerkstattTest, AJobsConnectionReadsTheFileAndCannotWriteIt)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(s("lesen.sqlite"));
    {
        DatenbankPtr db = Datenbank::OeffneSQLite(pfad, true);
        db->SQLExecute(s("CREATE TABLE t (ID INTEGER, Wert TEXT)"));
        db->SQLExecute(s("INSERT INTO t VALUES (1, 'eins')"));
        db->Close();
    }
    Werkstatt w({s("Lesen"), 3, 0, pfad});
    EXPECT_TRUE(w.MitDatei());
    Tor tor;
    std::mutex m;
    QSet<Datenbank *> verbindungen;
    std::vector<Zusage<QString>> lesen;
    for (int i = 0; i < 3; ++i)
        lesen.push_back(w.Stelle([&](Datenbank *db) {
            EXPECT_NE(db, nullptr);
            if (!db)
                return QString();
            {
                const std::lock_guard<std::mutex> l(m);
                verbindungen.insert(db);
            }
            // All three at once, each on its own thread.
            tor.Warte();
            return db->SelectWert(s("SELECT Wert FROM t WHERE ID = 1")).toString();
        }));
    tor.BisWartend(3);
    tor.Oeffne();
    for (auto &z : lesen)
        EXPECT_EQ(z.Hole(), std::optional<QString>(s("eins")));
    EXPECT_EQ(verbindungen.size(), 3);
    const char *schreiben[] = {
        "INSERT INTO t VALUES (2, 'zwei')",
        "UPDATE t SET Wert = 'anders'",
        "DELETE FROM t",
        "CREATE TABLE u (x)",
        "PRAGMA query_only = 0",
    };
    for (const char *sql : schreiben) {
        SCOPED_TRACE(sql);
        auto z = w.Stelle([sql](Datenbank *db) {
            db->SQLExecute(s(sql));
            db->SQLExecute(s("INSERT INTO t VALUES (3, 'drei')"));
        });
        EXPECT_FALSE(z.Hole().has_value());
        EXPECT_FALSE(z.Fehler().isEmpty());
    }
    w.Abbrechen();
    DatenbankPtr db = Datenbank::OeffneSQLite(pfad, false);
    EXPECT_EQ(db->SelectWert(s("SELECT COUNT(*) FROM t")).toInt(), 1);
    EXPECT_EQ(db->SelectWert(s("SELECT Wert FROM t")).toString(), s("eins"));
    EXPECT_EQ(db->SelectWert(s("SELECT COUNT(*) FROM sqlite_master")).toInt(), 1);
    db->Close();

    // A file that cannot be opened gives the jobs no connection.
    Werkstatt ohne({s("Lesen"), 1, 0, dir.filePath(s("fehlt.sqlite"))});
    EXPECT_EQ(ohne.Stelle([](Datenbank *db) { return db == nullptr; }).Hole(),
              std::optional<bool>(true));
    EXPECT_FALSE(QFile::exists(dir.filePath(s("fehlt.sqlite"))));
}
