// Start-up of the program up to the main window on the screen, on a local database of 10,000
// and of 100,000 models: the real application object, preference folder, debug log, connection
// file, version check, ID counter and main window. Run with QT_QPA_PLATFORM=offscreen.

#include "support/BenchMain.h"
#include "support/Sammlungen.h"

#include "core/db/DBAnlegen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Datenbank.h"
#include "framework/Hooks.h"
#include "gui/app/App.h"
#include "gui/mainwindow/Modelle.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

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
    Verbindungsdatei::Felder f;
    f.typ = 3;
    f.pfad = pfad;
    QByteArray daten;
    if (!Verbindungsdatei::Schreibe(f, daten)
        || !Verbindungsdatei::SchreibeDatei(QDir(s.home).filePath(QStringLiteral("Gleisbuch.ini")),
                                            daten))
        qFatal("no connection file");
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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication qapp(argc, argv);
    return BenchMain::Laufe(argc, argv);
}
