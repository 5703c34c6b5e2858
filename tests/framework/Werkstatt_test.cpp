#include "support/Speicher.h"
#include "support/TestUmgebung.h"

#include "framework/Werkstatt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

using namespace gb;
using namespace std::chrono_literals;

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// How long a case waits for what comes at once: far past a loaded machine's delays, well
// short of ctest's bound, so that a case that would hang fails and says what it waited for.
constexpr std::chrono::seconds Frist {30};

// A gate the test opens for the jobs that wait at it. A job waits there no longer than the
// deadline, so that the workshop of a case that failed before it opened can still end.
class Tor
{
public:
    void Warte()
    {
        std::unique_lock<std::mutex> l(m_m);
        ++m_wartend;
        m_cv.notify_all();
        if (!m_cv.wait_for(l, Frist, [&] { return m_offen; }))
            ADD_FAILURE() << "a job waited " << Frist.count() << " s at a gate never opened";
    }
    void Oeffne()
    {
        const std::lock_guard<std::mutex> l(m_m);
        m_offen = true;
        m_cv.notify_all();
    }
    // Whether n jobs wait at the gate within the deadline; was names them.
    ::testing::AssertionResult BisWartend(int n, const char *was)
    {
        std::unique_lock<std::mutex> l(m_m);
        if (m_cv.wait_for(l, Frist, [&] { return m_wartend >= n; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "waited " << Frist.count() << " s for " << was << " at the gate: " << m_wartend
            << " of " << n << " came";
    }

private:
    std::mutex m_m;
    std::condition_variable m_cv;
    bool m_offen = false;
    int m_wartend = 0;
};

// Watches the waits that a case cannot bound itself, those inside the facility (Hole, Warte,
// Abbrechen): should one not end within twice the deadline (so that the case's own waits speak
// first), it names what the case waited for and ends the test program, whose threads nothing
// else could end.
class Wache
{
public:
    Wache()
        : m_faden([this] { wache(); })
    {
    }
    ~Wache()
    {
        {
            const std::lock_guard<std::mutex> l(m_m);
            m_ende = true;
        }
        m_cv.notify_all();
        m_faden.join();
    }
    Wache(const Wache &) = delete;
    Wache &operator=(const Wache &) = delete;

    // From now on the case waits for was.
    void Auf(std::string was)
    {
        const std::lock_guard<std::mutex> l(m_m);
        m_was = std::move(was);
        m_seit = std::chrono::steady_clock::now();
    }

private:
    void wache()
    {
        std::unique_lock<std::mutex> l(m_m);
        while (!m_cv.wait_for(l, 100ms, [&] { return m_ende; })) {
            if (std::chrono::steady_clock::now() - m_seit < Grenze)
                continue;
            const ::testing::TestInfo *fall
                = ::testing::UnitTest::GetInstance()->current_test_info();
            std::fflush(stdout);
            std::fprintf(stderr, "%s.%s: waited %lld s for %s\n",
                         fall ? fall->test_suite_name() : "?", fall ? fall->name() : "?",
                         static_cast<long long>(Grenze.count()), m_was.c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

    static constexpr std::chrono::seconds Grenze = 2 * Frist;
    std::mutex m_m;
    std::condition_variable m_cv;
    std::string m_was = "the case to end";
    std::chrono::steady_clock::time_point m_seit = std::chrono::steady_clock::now();
    bool m_ende = false;
    std::thread m_faden; // last: it reads the rest
};

// Whether da() holds within the deadline, the owner's events running meanwhile; was names what
// it waits for.
template<class F> ::testing::AssertionResult bis(F da, const char *was)
{
    if (QTest::qWaitFor(da, int(std::chrono::milliseconds(Frist).count())))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << Frist.count() << " s for " << was;
}

} // namespace

// Every case runs with the budget of this machine and again, whatever the machine has, with one
// of one core (one job computes at a time) and one of two (a CI machine's).
class WerkstattTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { Werkstatt::SetzeBudget(GetParam()); }
    void TearDown() override { Werkstatt::SetzeBudget(0); }
    // What the case waits for from here on: the watch names it should the wait not end.
    void Auf(std::string was) { m_wache.Auf(std::move(was)); }

private:
    Wache m_wache;
};

INSTANTIATE_TEST_SUITE_P(Kerne, WerkstattTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int> &i) {
                             return i.param == 0 ? std::string("DieseMaschine")
                                                 : "Budget" + std::to_string(i.param);
                         });

// Whatever a job throws ends that job alone: its result says why, the workshop lists it, and
// every other job gives its value.
TEST_P(WerkstattTest, AJobThatThrowsFailsAloneAndTheOthersFinish)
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
    Auf("the results of the 80 jobs");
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
TEST_P(WerkstattTest, TheCheckBeforeEachJobCanFailTheJobsOfOneWorkshop)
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
    Auf("a job of each workshop");
    EXPECT_FALSE(za.Hole().has_value());
    EXPECT_EQ(za.Fehler(), s("out of memory"));
    EXPECT_TRUE(zb.Hole().has_value());
    Werkstatt::SetzePruefung({});
    EXPECT_EQ(gelaufen.load(), 1);
    EXPECT_TRUE(a.Stelle([] {}).Hole().has_value());
}

// The workshop keeps the bound: a job that does not fit waits in it, in the order given, while
// its giver goes on; it is let in as results are taken, or at once when its own result is asked
// for. A job's bytes stay in flight until it has ended and its result was taken, and the peak
// passes the bound only for a job asked for.
TEST_P(WerkstattTest, AJobThatDoesNotFitWaitsInTheWorkshopUntilRoomComesBack)
{
    constexpr qint64 mb = 1 << 20;
    Tor tor;
    std::atomic<int> begonnen {0};
    Werkstatt w({s("Test"), 4, 30 * mb, QString()});
    std::vector<Zusage<int>> zusagen;
    for (int i = 0; i < 3; ++i)
        zusagen.push_back(w.Stelle(
            [&tor, i] {
                tor.Warte();
                return i;
            },
            10 * mb));
    EXPECT_EQ(w.Unterwegs(), 30 * mb);
    // A job that counts that it began and gives wert.
    const auto zaehlend = [&begonnen](int wert) {
        return [&begonnen, wert] {
            ++begonnen;
            return wert;
        };
    };
    Zusage<int> vierte = w.Stelle(zaehlend(3), 10 * mb);
    // Small enough, but behind the fourth.
    Zusage<int> fuenfte = w.Stelle(zaehlend(4), 1);
    EXPECT_TRUE(vierte.WartetAufPlatz());
    EXPECT_TRUE(fuenfte.WartetAufPlatz());
    EXPECT_EQ(w.WartenAufPlatz(), 2);
    EXPECT_EQ(w.Unterwegs(), 30 * mb);
    // Ended but not taken: still in flight.
    tor.Oeffne();
    Auf("the three jobs at the gate to end");
    w.Warte();
    EXPECT_TRUE(vierte.WartetAufPlatz());
    EXPECT_EQ(begonnen.load(), 0);
    Auf("the jobs let in as room comes back");
    EXPECT_EQ(zusagen[0].Hole(), std::optional<int>(0));
    EXPECT_FALSE(vierte.WartetAufPlatz());
    EXPECT_TRUE(fuenfte.WartetAufPlatz());
    EXPECT_EQ(vierte.Hole(), std::optional<int>(3));
    // Let in once the worker has let go of the fourth.
    w.Warte();
    EXPECT_FALSE(fuenfte.WartetAufPlatz());
    EXPECT_EQ(fuenfte.Hole(), std::optional<int>(4));
    w.Warte();
    EXPECT_EQ(w.Spitze(), 30 * mb);

    // A job asked for gets in at once, past the bound; one taken back never runs.
    Zusage<int> gross = w.Stelle([] { return 5; }, 50 * mb);
    Zusage<int> zurueck = w.Stelle(zaehlend(6), 1);
    EXPECT_TRUE(gross.WartetAufPlatz());
    EXPECT_TRUE(zurueck.Zuruecknehmen());
    Auf("a job asked for past the bound");
    EXPECT_EQ(gross.Hole(), std::optional<int>(5));
    EXPECT_EQ(w.Spitze(), 70 * mb);
    EXPECT_EQ(zusagen[1].Hole(), std::optional<int>(1));
    // A result dropped untaken gives its bytes back too.
    zusagen[2] = Zusage<int>();
    w.Warte();
    EXPECT_EQ(w.Unterwegs(), 0);
    EXPECT_EQ(w.WartenAufPlatz(), 0);
    EXPECT_EQ(begonnen.load(), 2);

    // A job larger than the bound gets in alone.
    Zusage<int> allein = w.Stelle([] { return 7; }, 50 * mb);
    EXPECT_FALSE(allein.WartetAufPlatz());
    Auf("a job larger than the bound");
    EXPECT_EQ(allein.Hole(), std::optional<int>(7));
    // The worker gives a job's bytes back once it has let go of what the job held.
    w.Warte();
    EXPECT_EQ(w.Unterwegs(), 0);

    // Shares taken for a queue between threads: the thread that takes them waits for room.
    Anteil a = w.Belege(20 * mb);
    ASSERT_TRUE(a);
    std::atomic<bool> belegt {false};
    std::thread leser([&] {
        Anteil b = w.Belege(20 * mb);
        belegt = bool(b);
    });
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(belegt.load());
    a.Frei();
    Auf("the share that waited for room");
    leser.join();
    EXPECT_TRUE(belegt.load());
    EXPECT_EQ(w.Unterwegs(), 0);
}

// A job given its result's weight holds, once it has ended, what its result holds; a job that
// failed holds nothing.
TEST_P(WerkstattTest, AnEndedJobHoldsWhatItsResultWeighs)
{
    constexpr qint64 mb = 1 << 20;
    Tor tor;
    Werkstatt w({s("Test"), 2, 30 * mb, QString()});
    const auto laenge = [](const QByteArray &b) { return qint64(b.size()); };
    auto klein = w.Stelle(
        [&tor] {
            tor.Warte();
            return QByteArray(1000, 'x');
        },
        20 * mb, laenge);
    auto scheitert = w.Stelle([]() -> QByteArray { throw std::bad_alloc(); }, 10 * mb, laenge);
    tor.Oeffne();
    Auf("a job that ended and one that failed");
    w.Warte();
    EXPECT_EQ(w.Unterwegs(), 1000);
    EXPECT_EQ(w.Spitze(), 30 * mb);
    auto passt = w.Stelle([] { return QByteArray(); }, 30 * mb - 1000);
    EXPECT_FALSE(passt.WartetAufPlatz());
    EXPECT_TRUE(passt.Hole().has_value());
    EXPECT_FALSE(scheitert.Hole().has_value());
    EXPECT_EQ(klein.Hole()->size(), 1000);
    w.Warte();
    EXPECT_EQ(w.Unterwegs(), 0);
}

// The program's end ends the workshops that live as long as the process, and only those: it
// waits for a job that runs, and a job given afterwards is dropped unrun, also to such a
// workshop made afterwards, while the workshop of another owner goes on. In a process of its
// own, since the end is for good.
TEST(WerkstattTest, TheProgramsEndEndsTheWorkshopsThatLiveAsLongAsTheProcess)
{
    if (Speicher::Rolle().isEmpty()) {
        const Speicher::Kind kind = Speicher::ImKind(s("schluss"));
        EXPECT_EQ(kind.rc, 0) << kind.ausgabe.toStdString();
        return;
    }
    const Werkstatt::Art bleibend {.name = s("bleibt"), .datei = QString(), .bisZumSchluss = true};
    Werkstatt bleibt(bleibend);
    Werkstatt eigene(Werkstatt::Art {s("eigene"), 1, 0, QString()});
    EXPECT_EQ(Werkstatt::Allgemein().Stelle([] { return 1; }).Hole(), 1);
    EXPECT_EQ(bleibt.Stelle([] { return 2; }).Hole(), 2);
    Tor tor;
    std::atomic<bool> fertig {false};
    Zusage<Erledigt> laeuft = bleibt.Stelle([&] {
        tor.Warte();
        std::this_thread::sleep_for(50ms);
        fertig = true;
    });
    ASSERT_TRUE(tor.BisWartend(1, "the job that the end waits for"));
    std::thread oeffner([&] {
        std::this_thread::sleep_for(50ms);
        tor.Oeffne();
    });
    Werkstatt::Schluss();
    oeffner.join();
    EXPECT_TRUE(fertig.load());
    EXPECT_TRUE(laeuft.Hole().has_value());
    Werkstatt spaeter(bleibend);
    for (Werkstatt *w : {&Werkstatt::Allgemein(), &bleibt, &spaeter}) {
        Zusage<int> z = w->Stelle([] { return 3; });
        EXPECT_FALSE(z.Hole().has_value());
        EXPECT_EQ(z.Fehler(), s("dropped before it ran"));
    }
    EXPECT_EQ(eigene.Stelle([] { return 4; }).Hole(), 4);
}

// Cancelling drops the queued jobs and those waiting for room (their results give none, their
// bytes come back) and waits for the jobs that run. Of two jobs that wait at a gate, a workshop
// within the budget runs as many as the budget lets compute at once (one core: the first, and
// the second is queued and dropped); one beside the budget runs both.
TEST_P(WerkstattTest, CancellingDropsQueuedJobsAndWaitsForTheRunningOnes)
{
    constexpr qint64 kb = 1 << 10;
    for (const bool ausserhalb : {false, true}) {
        SCOPED_TRACE(ausserhalb ? "beside the budget" : "within the budget");
        const int laufend = ausserhalb ? 2 : std::min(2, Werkstatt::Budget());
        Tor tor;
        std::atomic<int> beendet {0};
        std::atomic<int> begonnen {0};
        const auto gehalten = std::make_shared<int>(0);
        auto w = std::make_unique<Werkstatt>(
            Werkstatt::Art {s("Test"), 2, 100 * kb, QString(), ausserhalb});
        std::vector<Zusage<Erledigt>> zusagen;
        for (int i = 0; i < 2; ++i)
            zusagen.push_back(w->Stelle(
                [&] {
                    ++begonnen;
                    tor.Warte();
                    std::this_thread::sleep_for(100ms);
                    ++beendet;
                },
                10 * kb));
        ASSERT_TRUE(tor.BisWartend(laufend, "the running jobs"));
        for (int i = 0; i < 8; ++i)
            zusagen.push_back(w->Stelle([&, gehalten] { ++begonnen; }, 10 * kb));
        EXPECT_EQ(w->Unterwegs(), 100 * kb);
        // A job waiting for room when the workshop is cancelled.
        Zusage<Erledigt> wartend = w->Stelle([&] { ++begonnen; }, 10 * kb);
        EXPECT_TRUE(wartend.WartetAufPlatz());
        std::thread oeffner([&] {
            std::this_thread::sleep_for(100ms);
            tor.Oeffne();
        });
        Auf("the running jobs, cancelling");
        w->Abbrechen();
        oeffner.join();
        EXPECT_EQ(beendet.load(), laufend);
        EXPECT_EQ(begonnen.load(), laufend);
        // The dropped jobs' captures are gone.
        EXPECT_EQ(gehalten.use_count(), 1);
        Auf("the results of a cancelled workshop");
        for (size_t i = 0; i < zusagen.size(); ++i) {
            SCOPED_TRACE(i);
            if (i < size_t(laufend)) {
                EXPECT_TRUE(zusagen[i].Hole().has_value());
                continue;
            }
            EXPECT_FALSE(zusagen[i].Hole().has_value());
            EXPECT_EQ(zusagen[i].Fehler(), s("dropped before it ran"));
        }
        EXPECT_FALSE(wartend.Hole().has_value());
        EXPECT_EQ(wartend.Fehler(), s("dropped before it ran"));
        EXPECT_EQ(w->Unterwegs(), 0);
        // Later jobs are dropped at once.
        EXPECT_FALSE(w->Stelle([] { return 1; }).Hole().has_value());
        EXPECT_FALSE(w->Belege(1));
        w.reset();
        EXPECT_EQ(begonnen.load(), laufend);
    }
}

// On a local file every thread reads through a connection of its own, opened read-only on that
// thread: a read works, every write fails as that job's failure and changes nothing.
TEST_P(WerkstattTest, AJobsConnectionReadsTheFileAndCannotWriteIt)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(s("lesen.sqlite"));
    {
        DatenbankPtr db = Datenbank::OeffneSQLite(pfad, true);
        db->SQLExecute(s("CREATE TABLE t (ID INTEGER, Wert TEXT)"));
        db->SQLExecute(s("INSERT INTO t VALUES (1, 'eins')"));
        db->Close();
    }
    // As many as compute at once.
    const int n = std::min(3, Werkstatt::Budget());
    Tor tor;
    std::mutex m;
    QSet<Datenbank *> verbindungen;
    Werkstatt w({s("Lesen"), n, 0, pfad});
    EXPECT_TRUE(w.MitDatei());
    std::vector<Zusage<QString>> lesen;
    for (int i = 0; i < n; ++i)
        lesen.push_back(w.Stelle([&](Datenbank *db) {
            EXPECT_NE(db, nullptr);
            if (!db)
                return QString();
            {
                const std::lock_guard<std::mutex> l(m);
                verbindungen.insert(db);
            }
            // All at once, each on its own thread.
            tor.Warte();
            return db->SelectWert(s("SELECT Wert FROM t WHERE ID = 1")).toString();
        }));
    ASSERT_TRUE(tor.BisWartend(n, "the reading jobs"));
    tor.Oeffne();
    Auf("the reads");
    for (auto &z : lesen)
        EXPECT_EQ(z.Hole(), std::optional<QString>(s("eins")));
    EXPECT_EQ(verbindungen.size(), n);
    const char *schreiben[] = {
        "INSERT INTO t VALUES (2, 'zwei')",
        "UPDATE t SET Wert = 'anders'",
        "DELETE FROM t",
        "CREATE TABLE u (x)",
        "PRAGMA query_only = 0",
    };
    Auf("the writes that fail");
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
    Auf("a job without a connection");
    Werkstatt ohne({s("Lesen"), 1, 0, dir.filePath(s("fehlt.sqlite"))});
    EXPECT_EQ(ohne.Stelle([](Datenbank *db) { return db == nullptr; }).Hole(),
              std::optional<bool>(true));
    EXPECT_FALSE(QFile::exists(dir.filePath(s("fehlt.sqlite"))));
}

// A worker that cannot open the file read-only (gone since, no database, a folder in its place)
// tells why, and its jobs run without a connection, so that the owner reads itself.
TEST_P(WerkstattTest, AConnectionTheWorkerCannotOpenIsToldAndItsJobsRunWithout)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(s("lesen.sqlite"));
    const auto datenbank = [&] {
        DatenbankPtr db = Datenbank::OeffneSQLite(pfad, true);
        db->SQLExecute(s("CREATE TABLE t (ID INTEGER)"));
        db->Close();
    };
    const struct
    {
        const char *fall;
        std::function<void()> stoere;
    } faelle[] = {
        {"the file removed", [&] { QFile::remove(pfad); }},
        {"no database",
         [&] {
             QFile f(pfad);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(4096, 'x'));
         }},
        {"a folder in its place",
         [&] {
             QFile::remove(pfad);
             QDir().mkdir(pfad);
         }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        QDir(pfad).removeRecursively();
        QFile::remove(pfad);
        datenbank();
        Werkstatt w({s("Lesen"), 1, 0, pfad});
        f.stoere();
        Auf(std::string("a job without a connection, ") + f.fall);
        EXPECT_EQ(w.Stelle([](Datenbank *db) { return db == nullptr; }).Hole(),
                  std::optional<bool>(true));
        const QStringList fehl = w.Fehlschlaege();
        ASSERT_EQ(fehl.size(), 1);
        EXPECT_TRUE(fehl.first().startsWith(s("Lesen: no connection: ")))
            << fehl.first().toStdString();
        // The thread tries once for the jobs it runs.
        EXPECT_TRUE(w.Stelle([](Datenbank *db) { return db == nullptr; }).Hole().value_or(false));
        EXPECT_EQ(w.Fehlschlaege().size(), 1);
    }
}

// A continuation runs once, on its owner's thread, with the job's value or why there is none
// (the job threw, or was dropped unrun when its workshop was cancelled).
TEST_P(WerkstattTest, AContinuationRunsOnTheOwnersThreadWithTheResultOrWhyThereIsNone)
{
    constexpr qint64 kb = 1 << 10;
    QObject eigner;
    struct Ankunft
    {
        int mal = 0;
        std::optional<int> wert;
        QString fehler;
        QThread *wo = nullptr;
    };
    const auto folge = [&](Ankunft &a) {
        return [&a](std::optional<int> wert, const QString &fehler) {
            ++a.mal;
            a.wert = wert;
            a.fehler = fehler;
            a.wo = QThread::currentThread();
        };
    };
    const auto da = [](const Ankunft &a) { return [&a] { return a.mal > 0; }; };
    Tor tor;
    std::atomic<QThread *> jobFaden {nullptr};
    Ankunft gut, schlecht, gehalten, dahinter;
    auto w = std::make_unique<Werkstatt>(Werkstatt::Art {s("Test"), 2, 10 * kb, QString()});
    w->Stelle([]() -> int { throw std::bad_alloc(); }).Dann(&eigner, folge(schlecht));
    ASSERT_TRUE(bis(da(schlecht), "the failed job's continuation"));
    w->Stelle(
         [&] {
             jobFaden = QThread::currentThread();
             tor.Warte();
             return 7;
         },
         10 * kb)
        .Dann(&eigner, folge(gut));
    // Running when the workshop is cancelled, on any budget.
    ASSERT_TRUE(tor.BisWartend(1, "the job that gives 7"));
    // That job's result holds the room until its continuation runs.
    auto warten = w->Stelle([] { return 9; }, 10 * kb);
    EXPECT_TRUE(warten.WartetAufPlatz());
    std::move(warten).Dann(&eigner, folge(gehalten));
    w->Stelle([] { return 8; }, 1).Dann(&eigner, folge(dahinter));
    tor.Oeffne();
    Auf("the running job, cancelling");
    w->Abbrechen();
    EXPECT_TRUE(bis(da(gut), "the continuation with 7"));
    EXPECT_TRUE(bis(da(gehalten), "the continuation of the job that waited for room"));
    EXPECT_TRUE(bis(da(dahinter), "the continuation of the job behind it"));
    EXPECT_EQ(gut.wert, std::optional<int>(7));
    EXPECT_NE(jobFaden.load(), QThread::currentThread());
    EXPECT_EQ(schlecht.wert, std::nullopt);
    EXPECT_EQ(schlecht.fehler, s("out of memory"));
    for (const Ankunft *a : {&gehalten, &dahinter}) {
        EXPECT_EQ(a->wert, std::nullopt);
        EXPECT_EQ(a->fehler, s("dropped before it ran"));
    }
    for (const Ankunft *a : {&gut, &schlecht, &gehalten, &dahinter})
        EXPECT_EQ(a->wo, QThread::currentThread());
    // Given after the end: dropped at once, and told.
    Ankunft danach;
    w->Stelle([] { return 1; }).Dann(&eigner, folge(danach));
    EXPECT_TRUE(bis(da(danach), "the continuation of a job given after the end"));
    EXPECT_EQ(danach.fehler, s("dropped before it ran"));
    for (const Ankunft *a : {&gut, &schlecht, &gehalten, &dahinter, &danach})
        EXPECT_EQ(a->mal, 1);

    // The owner waits for it: it runs there and then, and the queued call runs nothing more.
    Werkstatt v({s("Test"), 1, 0, QString()});
    Ankunft gewartet;
    Folge f = v.Stelle([] { return 3; }).Dann(&eigner, folge(gewartet));
    EXPECT_TRUE(f.Warte(Frist)) << "waited " << Frist.count() << " s for a continuation";
    EXPECT_EQ(gewartet.mal, 1);
    EXPECT_EQ(gewartet.wert, std::optional<int>(3));
    EXPECT_TRUE(f.Warte(0ms));
    QCoreApplication::processEvents();
    EXPECT_EQ(gewartet.mal, 1);
}

// Nothing reaches an owner that is gone, whether it went before its job ended or after, and what
// the continuation held goes with the job.
TEST_P(WerkstattTest, AContinuationDoesNotRunOnceItsOwnerIsGone)
{
    Tor tor;
    Werkstatt w({s("Test"), 1, 0, QString()});
    const auto gehalten = std::make_shared<int>(0);
    int gelaufen = 0;
    // Gone while the job runs.
    auto eigner = std::make_unique<QObject>();
    w.Stelle([&] {
         tor.Warte();
         return 1;
     }).Dann(eigner.get(), [&, gehalten](std::optional<int>, const QString &) { ++gelaufen; });
    ASSERT_TRUE(tor.BisWartend(1, "the job whose owner goes"));
    eigner.reset();
    tor.Oeffne();
    Auf("the job whose owner went");
    w.Warte();
    EXPECT_EQ(gehalten.use_count(), 1);
    // Gone after the job ended, its continuation already on its way.
    eigner = std::make_unique<QObject>();
    w.Stelle([] {
         return 2;
     }).Dann(eigner.get(), [&, gehalten](std::optional<int>, const QString &) { ++gelaufen; });
    Auf("the job whose owner goes after it");
    w.Warte();
    eigner.reset();
    EXPECT_EQ(gehalten.use_count(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(gelaufen, 0);
    // An owner that lives gets it.
    eigner = std::make_unique<QObject>();
    w.Stelle([] { return 3; }).Dann(eigner.get(), [&](std::optional<int>, const QString &) {
        ++gelaufen;
    });
    EXPECT_TRUE(bis([&] { return gelaufen > 0; }, "the continuation of an owner that lives"));
    EXPECT_EQ(gelaufen, 1);
}

// The workshops draw their threads from one pool: at most the budget of jobs compute at once,
// whatever the number of workshops; the one past it waits, and may be taken back unrun.
TEST_P(WerkstattTest, AllWorkshopsTogetherRunNoMoreJobsAtOnceThanTheBudget)
{
    const int budget = Werkstatt::Budget();
    ASSERT_GE(budget, 1);
    Tor tor;
    std::atomic<int> jetzt {0};
    std::atomic<int> meiste {0};
    std::vector<std::unique_ptr<Werkstatt>> werkstaetten;
    std::vector<Zusage<int>> zusagen;
    for (int i = 0; i <= budget; ++i) {
        werkstaetten.push_back(std::make_unique<Werkstatt>(
            Werkstatt::Art {s("Test") + QString::number(i), 1, 0, QString()}));
        zusagen.push_back(werkstaetten.back()->Stelle([&, i] {
            const int n = ++jetzt;
            int m = meiste.load();
            while (n > m && !meiste.compare_exchange_weak(m, n)) { }
            tor.Warte();
            --jetzt;
            return i;
        }));
    }
    ASSERT_TRUE(tor.BisWartend(budget, "a job of each workshop the budget lets run"));
    int zurueck = 0;
    for (Zusage<int> &z : zusagen)
        zurueck += z.Zuruecknehmen() ? 1 : 0;
    EXPECT_EQ(zurueck, 1);
    tor.Oeffne();
    Auf("the jobs let through the gate");
    int geholt = 0;
    for (Zusage<int> &z : zusagen)
        geholt += z.Hole().has_value() ? 1 : 0;
    EXPECT_EQ(geholt, budget);
    EXPECT_EQ(meiste.load(), budget);
    // The pool's threads serve every workshop.
    Auf("a job of each workshop");
    for (const auto &w : werkstaetten)
        EXPECT_TRUE(w->Stelle([] { return 1; }).Hole().has_value());
}

// A job that waits for another job gives its place back meanwhile: with every place taken by
// jobs that wait for others, and within a workshop that runs one job at a time, nothing
// deadlocks.
TEST_P(WerkstattTest, AJobThatWaitsForAnotherGivesItsPlaceBack)
{
    const int budget = Werkstatt::Budget();
    Tor tor;
    Werkstatt aussen({s("Aussen"), 0, 0, QString()});
    Werkstatt innen({s("Innen"), 0, 0, QString()});
    std::vector<Zusage<int>> zusagen;
    for (int i = 0; i < budget; ++i)
        zusagen.push_back(aussen.Stelle([&, i] {
            tor.Warte();
            return innen.Stelle([i] { return i; }).Hole().value_or(-1);
        }));
    ASSERT_TRUE(tor.BisWartend(budget, "as many jobs as the budget lets run"));
    tor.Oeffne();
    Auf("the jobs that wait for a job of another workshop");
    for (int i = 0; i < budget; ++i)
        EXPECT_EQ(zusagen[size_t(i)].Hole(), std::optional<int>(i));

    Werkstatt einer({s("Einer"), 1, 0, QString()});
    Auf("a job that waits for one of its own workshop");
    EXPECT_EQ(
        einer.Stelle([&] { return einer.Stelle([] { return 5; }).Hole().value_or(-1); }).Hole(),
        std::optional<int>(5));
    // A job waiting for room, asked for by a job of the pool, gets in at once.
    constexpr qint64 kb = 1 << 10;
    Werkstatt eng({s("Eng"), 0, kb, QString()});
    auto voll = eng.Stelle([] { return 1; }, kb);
    Auf("a job that asks for one waiting for room");
    EXPECT_EQ(aussen
                  .Stelle([&] {
                      auto z = eng.Stelle([] { return 2; }, kb);
                      return z.Hole().value_or(-1);
                  })
                  .Hole(),
              std::optional<int>(2));
    EXPECT_EQ(voll.Hole(), std::optional<int>(1));
}
