// Start-up of the real program, from the moment its process is made to the moment the X
// server maps its first window after the splash, on the collections of bench/support/Sammlungen.h. Needs an X
// server (scripts/startzeit starts Xvfb and runs this); the program is the Gleisbuch binary of
// the same build (GB_PROGRAMM names another). Each start gets a fresh per-user folder whose
// connection file names the collection; the program is killed once its window stands, and its
// CPU time (user and system) is read from the kernel. On a server one more start, untimed, goes
// through a relay that counts the statements and round trips the start-up sends (counters
// statements, round_trips, prepared); with GB_BENCH_PG_PROTOKOLL=FILE their texts go to FILE.
//
//   scripts/startzeit [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/PgZaehler.h"
#include "support/Sammlungen.h"

#include "core/prefs/Verbindungsdatei.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/mainwindow/Modelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char **environ;

namespace {

using Sammlungen::Art;

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

QString programm()
{
    if (!qEnvironmentVariableIsEmpty("GB_PROGRAMM"))
        return qEnvironmentVariable("GB_PROGRAMM");
    return QDir(QCoreApplication::applicationDirPath()).filePath(s("../Gleisbuch"));
}

QString fensterName(xcb_connection_t *c, xcb_window_t w)
{
    const auto cookie = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY,
                                         0, 256);
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, cookie, nullptr);
    if (!r)
        return {};
    // WM_NAME of type STRING is Latin-1; Qt sets it so for a title that fits.
    const char *wert = static_cast<const char *>(xcb_get_property_value(r));
    const int laenge = xcb_get_property_value_length(r);
    const QString name = r->type == XCB_ATOM_STRING ? QString::fromLatin1(wert, laenge)
                                                    : QString::fromUtf8(wert, laenge);
    free(r);
    return name;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

// Whether the window is a dialog (the splash is one, and so is a message box): the main window
// is a normal one. The splash bears the program's name, as the main window does.
bool istDialog(xcb_connection_t *c, xcb_window_t w)
{
    static const xcb_atom_t typ = atom(c, "_NET_WM_WINDOW_TYPE");
    static const xcb_atom_t dialog = atom(c, "_NET_WM_WINDOW_TYPE_DIALOG");
    const auto cookie = xcb_get_property(c, 0, w, typ, XCB_ATOM_ATOM, 0, 16);
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, cookie, nullptr);
    if (!r)
        return false;
    const auto *atome = static_cast<const xcb_atom_t *>(xcb_get_property_value(r));
    const int n = xcb_get_property_value_length(r) / int(sizeof(xcb_atom_t));
    const bool ja = std::find(atome, atome + n, dialog) != atome + n;
    free(r);
    return ja;
}

struct Start
{
    double bisFenster = -1; // seconds
    double splash = -1; // seconds to the splash, if one came first
    double cpu = 0; // seconds of the program, user and system
    QString fenster;
};

// Starts the program with the per-user folder home and waits for its first mapped window after
// the splash.
Start starte(xcb_connection_t *c, const QString &config)
{
    Start ergebnis;
    const QByteArray pfad = programm().toUtf8();
    QByteArrayList umgebung;
    for (char **e = environ; *e; ++e) {
        if (!QByteArray(*e).startsWith("XDG_CONFIG_HOME=")
            && !QByteArray(*e).startsWith("QT_QPA_PLATFORM="))
            umgebung << QByteArray(*e);
    }
    umgebung << "XDG_CONFIG_HOME=" + config.toUtf8() << "QT_QPA_PLATFORM=xcb"
             << "LANG=C.UTF-8";
    std::vector<char *> envp;
    for (QByteArray &e : umgebung)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(pfad.constData()), nullptr};

    // Events that arrived before this start belong to the one before.
    while (xcb_generic_event_t *e = xcb_poll_for_event(c))
        free(e);
    QElapsedTimer uhr;
    uhr.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, pfad.constData(), nullptr, nullptr, argv, envp.data()) != 0)
        return ergebnis;
    const int fd = xcb_get_file_descriptor(c);
    while (uhr.elapsed() < 60'000) {
        xcb_generic_event_t *e = xcb_poll_for_event(c);
        if (!e) {
            pollfd p {fd, POLLIN, 0};
            poll(&p, 1, 50);
            continue;
        }
        const bool gemappt = (e->response_type & 0x7f) == XCB_MAP_NOTIFY
            && !reinterpret_cast<xcb_map_notify_event_t *>(e)->override_redirect;
        const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
        free(e);
        if (!gemappt)
            continue;
        // The splash stands while the database opens; the start ends with the window after it.
        const QString name = fensterName(c, w);
        if (istDialog(c, w)) {
            ergebnis.splash = double(uhr.nsecsElapsed()) / 1e9;
            continue;
        }
        ergebnis.bisFenster = double(uhr.nsecsElapsed()) / 1e9;
        ergebnis.fenster = name;
        break;
    }
    kill(pid, SIGKILL);
    int status = 0;
    rusage r {};
    wait4(pid, &status, 0, &r);
    ergebnis.cpu = double(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
        + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    return ergebnis;
}

xcb_connection_t *xVerbindung()
{
    static xcb_connection_t *c = [] {
        xcb_connection_t *v = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(v))
            return static_cast<xcb_connection_t *>(nullptr);
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(v)).data;
        const uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(v, screen->root, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(v);
        return v;
    }();
    return c;
}

void BM_StartBisFenster(benchmark::State &state, const Art *art, bool server)
{
    xcb_connection_t *c = xVerbindung();
    if (!c) {
        state.SkipWithError("no X server (DISPLAY)");
        return;
    }
    Verbindungsdatei::Felder f;
    if (server) {
        const Sammlungen::Server srv = Sammlungen::PgServer();
        if (srv.host.isEmpty() || !Sammlungen::PgDatenbank(*art)) {
            state.SkipWithError("no server (GB_BENCH_PG)");
            return;
        }
        f.typ = 5;
        f.name = Sammlungen::PgName(*art);
        f.host = srv.host;
        f.port = srv.port;
        f.user = srv.user;
    } else {
        f.typ = 3;
        f.pfad = Sammlungen::Datei(*art);
    }
    {
        // A collector answers the distribution question once per database; starts after that
        // go straight to the main window.
        const auto offen = Sammlungen::Oeffne(*art, server);
        if (!offen || !offen->vor) {
            BenchMain::Fehler(state, s("collection does not open"));
            return;
        }
        if (!offen->vor->GetLinuxDistributionEingestellt())
            offen->vor->SetLinuxDistribution(offen->vor->GetLinuxDistribution());
    }
    QTemporaryDir config;
    const QString home = QDir(config.path()).filePath(s("Gleisbuch"));
    QDir().mkpath(home);
    const auto verbindung = [&](const Verbindungsdatei::Felder &felder) {
        QByteArray daten;
        return Verbindungsdatei::Schreibe(felder, daten)
            && Verbindungsdatei::SchreibeDatei(QDir(home).filePath(s("Gleisbuch.ini")), daten);
    };
    if (!verbindung(f)) {
        BenchMain::Fehler(state, s("no connection file"));
        return;
    }
    double cpu = 0;
    QString fenster;
    std::vector<double> waende;
    std::vector<double> cpus;
    std::vector<double> splashe;
    for (auto _ : state) {
        const Start st = starte(c, config.path());
        // The window that ends the start is the main window (the program runs in English).
        if (!BenchMain::Pruefe(state, st.bisFenster >= 0, s("no window within a minute"))
            || !BenchMain::Gleich(state, st.fenster, Modelle::ResFensterTitel(), s("the window")))
            return;
        state.SetIterationTime(st.bisFenster);
        cpu += st.cpu;
        waende.push_back(st.bisFenster);
        cpus.push_back(st.cpu);
        if (st.splash >= 0)
            splashe.push_back(st.splash);
        fenster = st.fenster;
    }
    // On a shared machine the median says more than the mean.
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const std::size_t m = v.size() / 2;
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    };
    if (server) {
        const QString protokoll = qEnvironmentVariable("GB_BENCH_PG_PROTOKOLL");
        PgZaehler zaehler(f.host, f.port, !protokoll.isEmpty());
        Verbindungsdatei::Felder ueber = f;
        ueber.host = s("127.0.0.1");
        ueber.port = zaehler.Port();
        if (!BenchMain::Pruefe(state,
                               zaehler.Port() && verbindung(ueber)
                                   && starte(c, config.path()).fenster == fenster,
                               s("the counted start did not reach its window")))
            return;
        const PgZaehler::Stand z = zaehler.Zaehler();
        if (!z.lesbar) {
            state.SkipWithError("the relay could not follow the encrypted stream");
            return;
        }
        state.counters["statements"] = double(z.anweisungen);
        state.counters["round_trips"] = double(z.runden);
        state.counters["prepared"] = double(z.vorbereitet);
        if (!protokoll.isEmpty()) {
            QFile aus(protokoll);
            if (aus.open(QIODevice::WriteOnly))
                aus.write((zaehler.Zusammenfassung() + s("\n----\n")
                           + zaehler.Texte().join(s("\n")))
                              .toUtf8());
        }
    }
    state.counters["program_cpu_ms"] = cpu * 1e3 / double(state.iterations());
    state.counters["median_ms"] = median(waende) * 1e3;
    state.counters["median_cpu_ms"] = median(cpus) * 1e3;
    if (!splashe.empty())
        state.counters["splash_ms"] = median(splashe) * 1e3;
    state.SetLabel(QStringLiteral("%1, window \"%2\"")
                       .arg(s(art->name), fenster)
                       .toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const Art *art : {&Sammlungen::K10Ohne, &Sammlungen::K10Vier, &Sammlungen::K100Ohne,
                           &Sammlungen::K100Eins, &Sammlungen::K1000Ohne}) {
        benchmark::RegisterBenchmark((std::string("BM_StartBisFenster/") + art->name).c_str(),
                                     BM_StartBisFenster, art, false)
            ->UseManualTime()
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_StartBisFenster/k100_ohne/PostgreSQL", BM_StartBisFenster,
                                 &Sammlungen::K100Ohne, true)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    return BenchMain::Laufe(argc, argv);
}
