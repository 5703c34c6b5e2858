#include "support/BenchMain.h"
#include "gui/editor/ModellBearbeitenForm.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The editor's window with its 236 controls, made and thrown away as each opening of a closed
// editor does.
void FormBauen(benchmark::State &state)
{
    for (auto _ : state) {
        ModellBearbeitenForm f;
        benchmark::DoNotOptimize(f.OK());
    }
}
BENCHMARK(FormBauen)->Unit(benchmark::kMillisecond);

// The same, shown once, as the user first sees it.
void FormBauenUndZeigen(benchmark::State &state)
{
    for (auto _ : state) {
        ModellBearbeitenForm f;
        f.show();
        QApplication::processEvents();
    }
}
BENCHMARK(FormBauenUndZeigen)->Unit(benchmark::kMillisecond);

// Lookups by name, as loading a model makes one for each of its fields.
void Zugriffe(benchmark::State &state)
{
    ModellBearbeitenForm f;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            benchmark::DoNotOptimize(f.Baureihe());
            benchmark::DoNotOptimize(f.Hersteller());
            benchmark::DoNotOptimize(f.LebenListe());
            benchmark::DoNotOptimize(f.Sondermodell());
            benchmark::DoNotOptimize(f.Hoechst(3));
            benchmark::DoNotOptimize(f.Kategorie(5));
            benchmark::DoNotOptimize(f.VerkaufsDatum());
            benchmark::DoNotOptimize(f.DokuInArbeit());
            benchmark::DoNotOptimize(f.OrgText());
            benchmark::DoNotOptimize(f.BildAuswahl(2));
        }
        for (int i = 0; i < 13; ++i)
            benchmark::DoNotOptimize(f.KaufPreis());
    }
    state.SetItemsProcessed(state.iterations() * 113);
}
BENCHMARK(Zugriffe)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    BenchMain::Laufe(argc, argv);
    return 0;
}
