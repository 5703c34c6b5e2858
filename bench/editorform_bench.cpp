#include "support/BenchMain.h"
#include "gui/editor/ModellBearbeitenForm.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The controls the lookups below reach, one of each page and kind, all built.
bool gebaut(benchmark::State &state, const ModellBearbeitenForm &f)
{
    const QObject *controls[]
        = {f.OK(),           f.Baureihe(), f.Hersteller(),   f.LebenListe(),
           f.Sondermodell(), f.Hoechst(3), f.Kategorie(5),   f.VerkaufsDatum(),
           f.DokuInArbeit(), f.OrgText(),  f.BildAuswahl(2), f.KaufPreis()};
    int gefunden = 0;
    for (const QObject *c : controls)
        gefunden += c != nullptr;
    return BenchMain::Gleich(state, gefunden, int(std::size(controls)),
                             QStringLiteral("controls found"));
}

// The editor's window with its 236 controls, made and thrown away as each opening of a closed
// editor does.
void FormBauen(benchmark::State &state)
{
    for (auto _ : state) {
        ModellBearbeitenForm f;
        benchmark::DoNotOptimize(f.OK());
        state.PauseTiming();
        const bool gut = gebaut(state, f);
        if (!gut)
            break;
        state.ResumeTiming();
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
        state.PauseTiming();
        const bool gut = gebaut(state, f)
            && BenchMain::Pruefe(state, f.isVisible() && f.OK()->isVisible(),
                                 QStringLiteral("the window is not shown"));
        if (!gut)
            break;
        state.ResumeTiming();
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
    // A lookup gives the same control every time: the ones timed found theirs.
    if (gebaut(state, f))
        state.SetItemsProcessed(state.iterations() * 113);
}
BENCHMARK(Zugriffe)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    return BenchMain::Laufe(argc, argv);
}
