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
#include "core/prefs/Voreinstellungen.h"
#include "gui/prefswindow/VoreinMenue.h"

#include <QApplication>
#include <QElapsedTimer>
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
    if (!o)
        o = Sammlungen::Oeffne(Sammlungen::K100Ohne, server);
    if (!o) {
        state.SkipWithError("collection not opened");
        return false;
    }
    static QTemporaryDir pref;
    GlobaleDaten::PrefOrdner = pref.path();
    GlobaleDaten::Datenbank = o->db;
    GlobaleDaten::DatenbankTyp = o->db->Typ();
    GlobaleDaten::VorEin = o->vor.get();
    GlobaleDaten::LeerePuffer();
    return true;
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
        f->Abbrechen()->click();
        f.reset();
        QApplication::processEvents();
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
        f->Vorkomma()->setText(runde % 2 ? QStringLiteral("CHF") : QStringLiteral("EUR"));
        f->LinuxDistribution()->SetzeIndex(runde % 5);
        f->HTMLNotiz()->setText(QStringLiteral("Notiz %1").arg(runde));
        f->IPPort()->setText(QString::number(8000 + runde % 100));
        f->SemaLetztName()->setText(QStringLiteral("Benutzer %1").arg(runde));
        f->AusgabeListe()->SetzeAuswahlIndex(1);
        f->HochButton()->click();
        if (!(f->AllgemeinDirty && f->AusgabeDirty && f->ExportDirty && f->SynchronisierenDirty
              && f->AusListDirty)) {
            state.SkipWithError("a page is not marked");
            return;
        }
        QElapsedTimer uhr;
        uhr.start();
        f->OK()->click();
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
        if (f->isVisible()) {
            state.SkipWithError("OK refused");
            return;
        }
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
    BenchMain::Laufe(argc, argv);
    geoeffnet().clear();
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::Datenbank.reset();
    return 0;
}
