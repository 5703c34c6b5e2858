// Start-up of the program up to the main window on the screen, on a local database of 10,000
// and of 100,000 models: the real application object, preference folder, debug log, connection
// file, version check, ID counter and main window. And how long the window's thread is held at a
// stretch once the damaged file's read-only copy is made and its message answered, while the
// window goes on with the copy. Run with QT_QPA_PLATFORM=offscreen.

#include "support/BenchMain.h"
#include "support/Sammlungen.h"

#include "core/dbbase/Schreibschutz.h"
#include "core/opening/DBWechsel.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAnlegen.h"
#include "framework/Datenbank.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"
#include "gui/app/App.h"
#include "gui/app/DatenbankMenue.h"
#include "gui/mainwindow/Hauptliste.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/ui/FortschrittFenster.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include <ctime>

namespace {

// The connection file in the program's home: the local file pfad, as a start writes it.
void schreibeVerbindung(const QString &home, const QString &pfad)
{
    Verbindungsdatei::Felder f;
    f.typ = 3;
    f.pfad = pfad;
    QByteArray daten;
    if (!Verbindungsdatei::Schreibe(f, daten)
        || !Verbindungsdatei::SchreibeDatei(QDir(home).filePath(QStringLiteral("Gleisbuch.ini")),
                                            daten))
        qFatal("no connection file");
}

struct Sammlung
{
    std::unique_ptr<QTemporaryDir> dir;
    QString programm;
    QString home;
};

// A local database of n models with the usual catalogue fields, named by the connection file
// of a fresh per-user folder.
Sammlung &sammlung(int n)
{
    static std::map<int, Sammlung> alle;
    auto it = alle.find(n);
    if (it != alle.end())
        return it->second;
    // A run before has left its quit request behind; filling a database stops at one.
    Hooks::ResetQuitRequest();
    Sammlung s;
    s.dir = std::make_unique<QTemporaryDir>();
    s.programm = s.dir->filePath(QStringLiteral("programm"));
    s.home = s.dir->filePath(QStringLiteral("home"));
    QDir().mkpath(s.programm);
    QDir().mkpath(s.home);
    const QString pfad = s.dir->filePath(QStringLiteral("Sammlung.rsd"));
    {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(pfad, true);
        if (!DBAnlegen::DBAnlegen(db.get(), 3))
            qFatal("no database");
        gb::Transaktion t(*db);
        const QString sql = QStringLiteral(
            "INSERT INTO Modelle (ID, Hersteller, ArtikelNummer, Baureihe, BetriebsNr, "
            "Kategorie1, Kategorie2, Kategorie3, Kategorie4, Kategorie5, SerienNummer, "
            "AktuellerWert, Baujahr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const QStringList hersteller {QStringLiteral("Märklin"), QStringLiteral("Roco"),
                                      QStringLiteral("Fleischmann"), QStringLiteral("Piko"),
                                      QStringLiteral("Brawa")};
        for (int i = 0; i < n; ++i) {
            db->SQLExecute(sql, {QString::number(3'800'000'000LL + i), hersteller.at(i % 5),
                                 QString::number(30000 + i), QStringLiteral("BR %1").arg(i % 250),
                                 QStringLiteral("%1 %2").arg(i % 250).arg(i % 997, 3, 10,
                                                                           QLatin1Char('0')),
                                 QString::number(1 + i % 3), QString::number(10 + i % 4),
                                 QString::number(20 + i % 6), QString::number(30 + i % 5),
                                 QString::number(40 + i % 7), QString::number(i), 12'995 + i % 500,
                                 1950 + i % 70});
        }
        if (!t.Commit())
            qFatal("no commit");
        db->Close();
    }
    {
        // A collector answers the distribution question once per database; starts after that
        // go straight to the main window.
        const auto offen = Sammlungen::OeffneDatei(pfad);
        offen->vor->SetLinuxDistribution(offen->vor->GetLinuxDistribution());
    }
    schreibeVerbindung(s.home, pfad);
    return alle.emplace(n, std::move(s)).first->second;
}

void BM_StartBisHauptfenster(benchmark::State &state)
{
    Sammlung &s = sammlung(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer uhr;
        qint64 bisFenster = -1;
        int zeilen = -1;
        QTimer gezeigt;
        gezeigt.setSingleShot(true);
        QObject::connect(&gezeigt, &QTimer::timeout, [&] {
            // The first turn of the event loop: start-up is done and the window stands.
            if (Modelle::Offen() && Modelle::Offen()->isVisible()) {
                bisFenster = uhr.nsecsElapsed();
                zeilen = Modelle::Offen()->GetListAnzahl();
            }
            Hooks::RequestQuit();
        });
        gezeigt.start(0);
        uhr.start();
        {
            app anwendung({s.programm, s.home});
            anwendung.Ausfuehren();
        }
        // The window stands with every model in its list.
        if (!BenchMain::Pruefe(state, bisFenster >= 0,
                               QStringLiteral("the main window did not open"))
            || !BenchMain::Gleich(state, zeilen, int(state.range(0)),
                                  QStringLiteral("models in the list")))
            return;
        state.SetIterationTime(double(bisFenster) / 1e9);
        state.counters["models"] = double(state.range(0));
    }
}
BENCHMARK(BM_StartBisHauptfenster)
    ->Arg(10'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The collection's copy in a fresh per-user folder, used once by the program (so that its next
// start reads the file beside the main window), then with a leaf of its models overwritten as a
// failing disk leaves it. The models the read-only copy of it holds, counted by a first run.
struct Beschaedigt
{
    std::unique_ptr<QTemporaryDir> dir;
    QString programm;
    QString home;
    QString temp;
};

qint64 threadCpuNs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// One run on the damaged file, answered "read-only" and OK: the longest stretch (wall and the
// thread's CPU time) a 10 ms timer on the window's thread waited from the message's answer until
// the window showed the copy's list, the models it shows, and the anchor: the same window's list
// built once more on the copy.
struct Halt
{
    qint64 wandNs = -1;
    qint64 cpuNs = -1;
    int zeilen = -1;
    qint64 ankerNs = -1;
    int ankerZeilen = -1;
};

Halt laufeBeschaedigt(const Beschaedigt &b)
{
    Halt h;
    bool gemeldet = false;
    Hooks::SetQuestion([](const QString &, const QString &, const QStringList &,
                          const QString &) { return 0; });
    Hooks::SetMessage([&gemeldet](const QString &, const QString &) { gemeldet = true; });
    QElapsedTimer uhr;
    qint64 cpu = 0;
    int ruhig = 0;
    QTimer takt;
    takt.setInterval(10);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        const qint64 wand = uhr.nsecsElapsed();
        const qint64 jetztCpu = threadCpuNs();
        if (gemeldet && wand > h.wandNs) {
            h.wandNs = wand;
            h.cpuNs = jetztCpu - cpu;
        }
        uhr.restart();
        cpu = jetztCpu;
        Modelle *m = Modelle::Offen();
        if (!gemeldet || !m || !Schreibschutz::Aktiv() || m->Liste().BautNebenher()
            || ++ruhig < 30)
            return;
        // The window goes on with the copy, its list read, and nothing is left to do.
        takt.stop();
        h.zeilen = m->GetListAnzahl();
        QElapsedTimer anker;
        anker.start();
        m->Aktualisiere();
        h.ankerNs = anker.nsecsElapsed();
        h.ankerZeilen = m->GetListAnzahl();
        Hooks::RequestQuit();
    });
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] { Hooks::RequestQuit(); });
    notbremse.start(600'000);
    uhr.start();
    cpu = threadCpuNs();
    takt.start();
    // As the program's start installs them: the windows follow the copy, and the rescue shows
    // its window.
    App::InstalliereDatenbankOberflaeche();
    FortschrittFenster::Installiere();
    const QByteArray tmpVorher = qgetenv("TMPDIR");
    qputenv("TMPDIR", b.temp.toLocal8Bit());
    {
        app anwendung({b.programm, b.home});
        anwendung.Ausfuehren();
    }
    qputenv("TMPDIR", tmpVorher);
    Hooks::SetQuestion(nullptr);
    Hooks::SetMessage(nullptr);
    Fortschritt::Setze(nullptr);
    DBWechsel::SetzeOberflaeche({});
    return h;
}

Beschaedigt &beschaedigt(const Sammlungen::Art &art)
{
    static std::map<QString, Beschaedigt> alle;
    const QString name = QString::fromLatin1(art.name);
    auto it = alle.find(name);
    if (it != alle.end())
        return it->second;
    Hooks::ResetQuitRequest();
    Beschaedigt b;
    b.dir = std::make_unique<QTemporaryDir>();
    b.programm = b.dir->filePath(QStringLiteral("programm"));
    b.home = b.dir->filePath(QStringLiteral("home"));
    b.temp = b.dir->filePath(QStringLiteral("temp"));
    for (const QString &o : {b.programm, b.home, b.temp})
        QDir().mkpath(o);
    const QString pfad = b.dir->filePath(QStringLiteral("Sammlung.rsd"));
    if (!QFile::copy(Sammlungen::Datei(art), pfad))
        qFatal("no copy");
    {
        const auto offen = Sammlungen::OeffneDatei(pfad);
        offen->vor->SetLinuxDistribution(offen->vor->GetLinuxDistribution());
    }
    schreibeVerbindung(b.home, pfad);
    // Used once: the windows' state is in the file, so the next start writes nothing.
    {
        QTimer::singleShot(0, [] { Hooks::RequestQuit(); });
        app anwendung({b.programm, b.home});
        anwendung.Ausfuehren();
    }
    int seite = 0;
    int groesse = 0;
    {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
        groesse = db->SelectWert(QStringLiteral("PRAGMA page_size")).toInt();
        const qint64 blaetter = db->SelectWert(QStringLiteral("SELECT COUNT(*) FROM dbstat WHERE "
                                                              "name = 'Modelle' AND pagetype = "
                                                              "'leaf'"))
                                    .toLongLong();
        seite = db->SelectWert(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'Modelle' "
                                              "AND pagetype = 'leaf' ORDER BY pageno LIMIT 1 "
                                              "OFFSET ?"),
                               {blaetter / 2})
                    .toInt();
        db->Close();
    }
    QByteArray bytes(groesse, Qt::Uninitialized);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    QFile datei(pfad);
    if (seite < 2 || groesse < 512 || !datei.open(QIODevice::ReadWrite)
        || !datei.seek(qint64(seite - 1) * groesse) || datei.write(bytes) != bytes.size())
        qFatal("no damage");
    datei.close();
    return alle.emplace(name, std::move(b)).first->second;
}

void BM_HaltNachRettung(benchmark::State &state, const Sammlungen::Art &art)
{
    Beschaedigt &b = beschaedigt(art);
    for (auto _ : state) {
        const Halt h = laufeBeschaedigt(b);
        // The window went on with the copy, most models in its list, and built it again.
        if (!BenchMain::Pruefe(state, h.wandNs >= 0 && h.ankerNs >= 0,
                               QStringLiteral("the read-only run did not reach its window"))
            || !BenchMain::Pruefe(state, h.zeilen > art.modelle * 9 / 10,
                                  QStringLiteral("too few models in the copy's list"))
            || !BenchMain::Gleich(state, h.ankerZeilen, h.zeilen,
                                  QStringLiteral("models in the anchor's list")))
            return;
        state.SetIterationTime(double(h.wandNs) / 1e9);
        state.counters["cpu_ms"] = double(h.cpuNs) / 1e6;
        state.counters["anchor_ms"] = double(h.ankerNs) / 1e6;
        state.counters["ratio"] = double(h.wandNs) / double(h.ankerNs);
        state.counters["models"] = double(h.zeilen);
    }
}
BENCHMARK_CAPTURE(BM_HaltNachRettung, k10_ohne, Sammlungen::K10Ohne)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_HaltNachRettung, k100_ohne, Sammlungen::K100Ohne)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_HaltNachRettung, k100_eins, Sammlungen::K100Eins)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication qapp(argc, argv);
    return BenchMain::Laufe(argc, argv);
}
