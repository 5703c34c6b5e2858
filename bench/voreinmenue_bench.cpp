// The preferences window on a collection of 100,000 models: opening it (every page filled from
// the settings, the list-column table and the semaphore settings file), and OK with every page
// changed (all settings, the list-column table rewritten, the semaphore settings file) in its
// one transaction. The main window's rebuild that follows OK is not part of it. Goal: under
// 150 ms each, on SQLite and on PostgreSQL (GB_BENCH_PG="host port user").
//
//   build-bench/bench/bench_voreinmenue [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/Sammlungen.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/SemaDatei.h"
#include "core/prefs/VoreinSeiten.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/prefswindow/VoreinMenue.h"
#include "gui/prefswindow/VoreinMenueAllgemein.h"
#include "gui/prefswindow/VoreinMenueAusgabe.h"
#include "gui/prefswindow/VoreinMenueExport.h"
#include "gui/prefswindow/VoreinMenueListen.h"
#include "gui/prefswindow/VoreinMenueSync.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

std::map<bool, std::unique_ptr<Sammlungen::Offen>> &geoeffnet()
{
    static std::map<bool, std::unique_ptr<Sammlungen::Offen>> alle;
    return alle;
}

bool oeffne(benchmark::State &state, bool server)
{
    if (server && Sammlungen::PgServer().host.isEmpty()) {
        state.SkipWithError("no server (GB_BENCH_PG)");
        return false;
    }
    auto &o = geoeffnet()[server];
    if (!o && server)
        o = Sammlungen::Oeffne(Sammlungen::K100Ohne, true);
    if (!o) {
        // OK writes: a copy keeps the shared collection as it is.
        static QTemporaryDir kopie;
        const QString datei = kopie.filePath(QStringLiteral("k100.rsd"));
        if (!QFile::exists(datei) && !QFile::copy(Sammlungen::Datei(Sammlungen::K100Ohne), datei)) {
            BenchMain::Fehler(state, QStringLiteral("collection not copied"));
            return false;
        }
        o = std::make_unique<Sammlungen::Offen>();
        o->db = gb::Datenbank::OeffneSQLite(datei, false);
        GlobaleDaten::SetzeOffeneDatenbank(o->db);
        GlobaleDaten::VorEin = nullptr;
        o->vor = std::make_unique<Voreinstellungen>(false);
    }
    if (!o) {
        BenchMain::Fehler(state, QStringLiteral("collection not opened"));
        return false;
    }
    static QTemporaryDir pref;
    GlobaleDaten::PrefOrdner = pref.path();
    GlobaleDaten::SetzeOffeneDatenbank(o->db);
    GlobaleDaten::DatenbankTyp = o->db->Typ();
    GlobaleDaten::VorEin = o->vor.get();
    GlobaleDaten::LeerePuffer();
    return true;
}

// The window's fields against what the settings, the settings file of this computer and the
// semaphore file hold: an opening that filled them, or an OK that wrote them.
bool gleichGespeichert(benchmark::State &state, VoreinMenue &f)
{
    Voreinstellungen &vor = *GlobaleDaten::VorEin;
    const VoreinSeiten::Sync sync = VoreinSeiten::LadeSync(SemaDatei::Pfad());
    return BenchMain::Gleich(state, f.Allgemein().Vorkomma()->text(),
                             VoreinSeiten::LadeAllgemein(vor).vorkomma, QStringLiteral("currency"))
        && BenchMain::Gleich(state, f.Export().HTMLNotiz()->text(), vor.GetHTMLNotiz(),
                             QStringLiteral("the web pages' note title"))
        && BenchMain::Gleich(state, f.Ausgabe().LinuxDistribution()->Index(),
                             VoreinSeiten::LadeAusgabe(vor).distribution,
                             QStringLiteral("distribution"))
        && BenchMain::Gleich(state, f.Sync().IPPort()->text(), sync.port, QStringLiteral("port"))
        && BenchMain::Gleich(state, f.Sync().SemaLetztName()->text(), sync.sema.benutzer,
                             QStringLiteral("the semaphore's user"));
}

void BM_Oeffnen(benchmark::State &state)
{
    if (!oeffne(state, state.range(0) != 0))
        return;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        auto f = std::make_unique<VoreinMenue>();
        f->show();
        QApplication::processEvents();
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
        const bool gut = gleichGespeichert(state, *f);
        f->Abbrechen()->click();
        f.reset();
        QApplication::processEvents();
        if (!gut)
            return;
    }
}

void BM_OKAlleSeiten(benchmark::State &state)
{
    if (!oeffne(state, state.range(0) != 0))
        return;
    int runde = 0;
    for (auto _ : state) {
        auto f = std::make_unique<VoreinMenue>();
        f->show();
        QApplication::processEvents();
        // A change on every page, a different one each round, so that every write changes.
        ++runde;
        const auto anders = [](TextFeld *t, const char *a, const char *b) {
            t->setText(t->text() == QLatin1String(a) ? QString::fromLatin1(b)
                                                     : QString::fromLatin1(a));
        };
        anders(f->Allgemein().Vorkomma(), "CHF", "EUR");
        f->Ausgabe().LinuxDistribution()->SetzeIndex(runde % 5);
        anders(f->Export().HTMLNotiz(), "Notiz", "Notizen");
        anders(f->Sync().IPPort(), "8001", "8002");
        f->Sync().SemaLetztName()->setText(QStringLiteral("Benutzer %1").arg(runde));
        f->Listen().AusgabeListe()->SetzeAuswahlIndex(1);
        f->Listen().HochButton()->click();
        if (!(f->Allgemein().Dirty && f->Ausgabe().Dirty && f->Export().Dirty && f->Sync().Dirty
              && f->Listen().Dirty)) {
            const std::string welche = QStringLiteral("not marked: %1%2%3%4%5")
                                           .arg(f->Allgemein().Dirty ? "" : "general ")
                                           .arg(f->Ausgabe().Dirty ? "" : "output ")
                                           .arg(f->Export().Dirty ? "" : "export ")
                                           .arg(f->Sync().Dirty ? "" : "sync ")
                                           .arg(f->Listen().Dirty ? "" : "lists")
                                           .toStdString();
            BenchMain::Fehler(state, QString::fromStdString(welche));
            return;
        }
        QElapsedTimer uhr;
        uhr.start();
        f->OK()->click();
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
        // Every page's change written where the window reads it from.
        if (!BenchMain::Pruefe(state, !f->isVisible(), QStringLiteral("OK refused"))
            || !gleichGespeichert(state, *f))
            return;
        f.reset();
        QApplication::processEvents();
    }
}

} // namespace

// server: 0 SQLite, 1 PostgreSQL.
BENCHMARK(BM_Oeffnen)->DenseRange(0, 1)->ArgName("server")->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_OKAlleSeiten)->DenseRange(0, 1)->ArgName("server")->UseManualTime()->Unit(
    benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    const int status = BenchMain::Laufe(argc, argv);
    geoeffnet().clear();
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    return status;
}
