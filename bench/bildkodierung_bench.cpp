// Storing one picture: a camera-like photograph (grain, edges, smooth areas) of 1600 x 1200 and
// of 12 megapixels, stored into a model of a local file in both encodings as the editor stores
// it (BM_BildSpeichern), against the floor of the same run: a PNG of the same pixels written
// with zlib directly at level 1 with one fixed filter (BM_PngBoden), and today's PNG as Qt's
// writer makes it by default (BM_PngQtStandard, zlib level 6 with filters chosen per row).
// Goal: a picture stored within 1.3 x the floor, its PNG at most 10 % larger than Qt's
// default. Counters: png_bytes, and size_vs_qt (the PNG's size over Qt's default's).
// BM_SpeichernGegenBoden takes the floor and the store in turns, for the ratio on a shared
// machine. Arguments: 2 for 1600 x 1200, 12 for 4000 x 3000.
//
//   build-bench/bench/bench_bildkodierung [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/ModellFabrik.h"
#include "support/PngBoden.h"
#include "support/Steckbriefe.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/schema/DBSchema.h"
#include "core/util/PngKodierer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <vector>
#include <memory>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

QSize groesse(int64_t arg)
{
    return arg == 12 ? QSize(4000, 3000) : QSize(1600, 1200);
}

const QImage &foto(int64_t arg)
{
    static std::map<int64_t, QImage> fotos;
    QImage &f = fotos[arg];
    if (f.isNull())
        f = Steckbriefe::Foto(1, groesse(arg));
    return f;
}

QByteArray qtStandard(const QImage &bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter(&puffer, "png").write(bild);
    return daten;
}

const QByteArray &heute(int64_t arg)
{
    static std::map<int64_t, QByteArray> alle;
    QByteArray &d = alle[arg];
    if (d.isEmpty())
        d = qtStandard(foto(arg));
    return d;
}

void zaehler(benchmark::State &state, const QByteArray &png)
{
    state.counters["png_bytes"] = double(png.size());
    state.counters["size_vs_qt"] = double(png.size()) / double(heute(state.range(0)).size());
}

void BM_PngBoden(benchmark::State &state)
{
    const QImage &bild = foto(state.range(0));
    QByteArray png;
    for (auto _ : state)
        benchmark::DoNotOptimize(png = PngBoden::Kodiere(bild));
    if (BenchMain::Pruefe(state, PngBoden::GleichePixel(png, bild),
                          s("the floor's PNG does not read back as the picture")))
        zaehler(state, png);
}

void BM_PngQtStandard(benchmark::State &state)
{
    const QImage &bild = foto(state.range(0));
    QByteArray png;
    for (auto _ : state)
        benchmark::DoNotOptimize(png = qtStandard(bild));
    if (BenchMain::Pruefe(state, PngBoden::GleichePixel(png, bild),
                          s("Qt's PNG does not read back as the picture")))
        zaehler(state, png);
}

// The program's PNG alone.
void BM_PngKodierer(benchmark::State &state)
{
    const QImage &bild = foto(state.range(0));
    QByteArray png;
    for (auto _ : state)
        benchmark::DoNotOptimize(png = PngKodierer::Kodiere(bild));
    if (BenchMain::Pruefe(state, PngBoden::GleichePixel(png, bild),
                          s("the PNG does not read back as the picture")))
        zaehler(state, png);
}

struct Bestand
{
    QTemporaryDir dir;
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
    QString id;
};

// The connection must close while the application is alive: the library's own registry
// of connections is gone once static objects are destroyed.
bool bestandOffen = false;

Bestand &bestand()
{
    static Bestand b;
    bestandOffen = true;
    if (!b.db) {
        b.db = gb::Datenbank::OeffneSQLite(b.dir.filePath(s("Bilder.rsd")), true);
        DBSchema::Erstelle(b.db.get(), gb::DBTyp::SQLite);
        ModellFabrik f(*b.db);
        b.id = f.Modell({});
        GlobaleDaten::SetzeOffeneDatenbank(b.db);
        GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
        b.vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = b.vor.get();
    }
    return b;
}

// The model's first picture taken away, so that a store that writes nothing shows.
void leere(Bestand &b)
{
    b.db->SQLExecute(s("UPDATE Modelle SET Bild1PNG = NULL, Bild1JPEG = NULL WHERE ID = ?"),
                     {b.id});
}

// The model holds the picture in both encodings: its PNG reads back as the very pixels, its
// JPEG as a picture of the same size. Returns the PNG, empty when the check failed.
QByteArray gespeichert(benchmark::State &state, Bestand &b, const QImage &bild)
{
    const QByteArray png = b.db->SelectWert(s("SELECT Bild1PNG FROM Modelle WHERE ID = ?"),
                                            {b.id})
                               .toByteArray();
    const QByteArray jpeg = b.db->SelectWert(s("SELECT Bild1JPEG FROM Modelle WHERE ID = ?"),
                                             {b.id})
                                .toByteArray();
    if (!BenchMain::Pruefe(state, PngBoden::GleichePixel(png, bild),
                           s("the stored PNG does not read back as the picture"))
        || !BenchMain::Gleich(state, QImage::fromData(jpeg, "JPEG").size(), bild.size(),
                              s("the stored JPEG's size")))
        return {};
    state.counters["jpeg_bytes"] = double(jpeg.size());
    return png;
}

void speichere(Bestand &b, const QImage &bild)
{
    gb::RowSet rs = DBInterface::DBSelModellID(GlobaleDaten::DB(), b.id);
    Hilfsroutinen::BildSpeichern(GlobaleDaten::DB(), rs, s("Modelle"), s("Bild1"), bild,
                                 s("/fotos/lok.jpg"), QString(), Hilfsroutinen::GetDatumUngueltig(),
                                 Hilfsroutinen::GetDatumHeute());
}

// One picture stored as the model editor stores it: both encodings into the model's row. Each
// iteration replaces the picture the one before stored, as a second store would: what the last
// one left is checked.
void BM_BildSpeichern(benchmark::State &state)
{
    Bestand &b = bestand();
    const QImage &bild = foto(state.range(0));
    leere(b);
    for (auto _ : state)
        speichere(b, bild);
    const QByteArray png = gespeichert(state, b, bild);
    if (!png.isEmpty())
        zaehler(state, png);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.empty() ? 0 : v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The goal's pair on a shared machine: each iteration writes the floor and then stores the
// picture, so that both meet the same load; ratio is the median of the iterations' ratios
// (wall), cpu_ratio the same for the thread's CPU time.
void BM_SpeichernGegenBoden(benchmark::State &state)
{
    Bestand &b = bestand();
    const QImage &bild = foto(state.range(0));
    std::vector<double> boden, speichern, verhaeltnis, cpuVerhaeltnis;
    QByteArray bodenPng;
    leere(b);
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        double c0 = threadCpuMs();
        benchmark::DoNotOptimize(bodenPng = PngBoden::Kodiere(bild));
        const double bodenMs = double(uhr.nsecsElapsed()) / 1e6;
        const double bodenCpu = threadCpuMs() - c0;
        uhr.restart();
        c0 = threadCpuMs();
        speichere(b, bild);
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        const double cpu = threadCpuMs() - c0;
        state.SetIterationTime(ms / 1e3);
        boden.push_back(bodenMs);
        speichern.push_back(ms);
        verhaeltnis.push_back(ms / bodenMs);
        cpuVerhaeltnis.push_back(cpu / bodenCpu);
    }
    // Both halves of the pair did their work: no ratio of a floor or a store that failed.
    if (!BenchMain::Pruefe(state, PngBoden::GleichePixel(bodenPng, bild),
                           s("the floor's PNG does not read back as the picture"))
        || gespeichert(state, b, bild).isEmpty())
        return;
    state.counters["floor_ms"] = median(boden);
    state.counters["store_ms"] = median(speichern);
    state.counters["ratio"] = median(verhaeltnis);
    state.counters["cpu_ratio"] = median(cpuVerhaeltnis);
}

} // namespace

BENCHMARK(BM_SpeichernGegenBoden)
    ->Arg(2)
    ->Arg(12)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);
BENCHMARK(BM_PngBoden)->Arg(2)->Arg(12)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BildSpeichern)->Arg(2)->Arg(12)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PngKodierer)->Arg(2)->Arg(12)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PngQtStandard)->Arg(2)->Arg(12)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QGuiApplication app(argc, argv);
    const int status = BenchMain::Laufe(argc, argv);
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    if (bestandOffen)
        bestand().db.reset();
    return status;
}
