// Imports with pictures into an empty local database: an exchange file (BM_XmlMitBildern) and a
// text file (BM_TextMitBildern) of 64 models, each naming its own 1600 x 1200 camera-like JPEG
// photograph, as the import windows run them. The pictures are encoded on every core ahead of
// the rows that store them. Goal: per picture within 1.3 x the one-picture floor divided by the
// cores. The floor: the photograph's PNG written by zlib itself at level 1 with one fixed
// filter, on one thread, the fastest of three, measured after each iteration since a shared
// machine's speed drifts (floor_ms, their median); cores is what the workers take.
// Counters, each the median over the iterations: per_picture_ms (wall / pictures), ratio
// (per_picture_ms / (floor_ms / cores), iteration by iteration), cpu_per_picture_ms (the
// process's CPU time / pictures, every thread) and cpu_ratio (that over floor_ms): on a shared
// machine the CPU ratio shows the work, the wall ratio the cores actually had.
// parallel_floor_ratio is the anchor for what the cores give: the floor's encoding of as many
// pictures on as many threads as there are cores, per picture, over floor_ms / cores (1 if
// every core ran as fast as one alone), parallel_floor_ms that per picture, and
// ratio_to_parallel_floor per_picture_ms over it. calling_thread_cpu_ms is the CPU time of the
// thread that runs the work (the window's thread in the program), which writes every row in
// turn.
// The picture reduction (BM_Reduktion) of the same 64 models, imported outside the timing, to
// 800 x 600: each picture is decoded, scaled and encoded on every core ahead of its row, and
// each row is saved on its own; then the database is reorganised. The same counters against
// the same floor (a reduced picture's PNG is a quarter of the floor's), and reorganisation_ms:
// one more reorganisation outside the timing, with ratio_without_reorganisation the ratio of
// the time less that.
// The imported models are removed again outside the timing.
// A text file's import marks every row's picture before its first row
// (BM_VieleVorgemerkt): 20,000 rows, each naming its own photograph (links to the 64), all
// but the first hundred or so waiting for room. Timed: the marking, on the calling thread,
// which is the window's.
// The schema upgrade of a file that schema 17's program left (BM_Umstellung17): 64 models whose
// first picture column holds the photograph as a JPEG, made outside the timing, brought to the
// current schema; step 17 writes each picture again as the PNG its column is named for, on
// every core ahead of the rows. The same counters against the same floor, with the whole
// upgrade (its reorganisation too) timed, and reorganisation_ms as above.
//
//   build-bench/bench/bench_bilderimport [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/PngBoden.h"
#include "support/Steckbriefe.h"

#include "AlteSchemata.h"

#include "core/dbadmin/BildReduktion.h"
#include "core/exchange/ImportFelder.h"
#include "core/exchange/ImportVorschau.h"
#include "core/exchange/ImportXML.h"
#include "core/pictures/BildVorrat.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBSchema.h"
#include "core/schema/HilfsroutinenWartung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int Anzahl = 64;

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

struct Bestand
{
    QTemporaryDir dir;
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
    QImage bild; // the floor's photograph
    QImage quellen[4]; // the photograph of file n, as it decodes, for models n, n + 4, ...
    bool bodenGut = true;
};

// The connection must close while the application is alive: the library's own registry
// of connections is gone once static objects are destroyed.
bool bestandOffen = false;

Bestand &bestand()
{
    static Bestand b;
    bestandOffen = true;
    if (!b.db) {
        b.db = gb::Datenbank::OeffneSQLite(b.dir.filePath(s("Import.rsd")), true);
        DBSchema::Erstelle(b.db.get(), gb::DBTyp::SQLite);
        GlobaleDaten::SetzeOffeneDatenbank(b.db);
        GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
        b.vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = b.vor.get();
        for (int v = 1; v <= 4; ++v) {
            const QImage foto = Steckbriefe::Foto(v);
            for (int i = v - 1; i < Anzahl; i += 4)
                foto.save(b.dir.filePath(s("foto%1.jpg").arg(i)), "JPEG");
            b.quellen[v - 1] = QImage(b.dir.filePath(s("foto%1.jpg").arg(v - 1)))
                                   .convertToFormat(QImage::Format_RGB32);
        }
        b.bild = Steckbriefe::Foto(1);
    }
    return b;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void raeume(gb::Datenbank &db)
{
    gb::RowSet rs = db.SQLSelect(s("select ID from Modelle"));
    Hilfsroutinen::BildLoeschen(db, rs, s("Modelle"), QStringList {s("Bild1")}, false);
    db.SQLExecute(s("delete from Modelle"));
}

double cpuMs(clockid_t uhr)
{
    timespec t {};
    clock_gettime(uhr, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Times the measured work of one iteration, with the floor and the parallel floor measured
// beside it outside the timing. The counters are medians over the iterations.
struct Uhr
{
    std::vector<double> ms, cpu, faden, boden, parallel, verhaeltnis;

    template<class F>
    auto Miss(benchmark::State &state, F &&arbeit)
    {
        QElapsedTimer uhr;
        uhr.start();
        const double cpu0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const double faden0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        auto ergebnis = arbeit();
        const double wand = double(uhr.nsecsElapsed()) / 1e6;
        cpu.push_back(cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0);
        faden.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - faden0);
        ms.push_back(wand);
        state.SetIterationTime(wand / 1e3);
        return ergebnis;
    }
    // After the iteration's work, outside the timing.
    void Boden(Bestand &b)
    {
        const int kerne = QThread::idealThreadCount();
        boden.push_back(PngBoden::Schnellste(b.bild, b.bodenGut));
        parallel.push_back(PngBoden::Parallel(b.bild, Anzahl, kerne, b.bodenGut));
        verhaeltnis.push_back(ms.back() / Anzahl / (boden.back() / kerne));
    }
};

// The counters of a run against the floor and the parallel floor.
void zaehle(benchmark::State &state, const Bestand &b, const Uhr &uhr)
{
    if (!BenchMain::Pruefe(state, b.bodenGut, s("the floor's PNG does not read back")))
        return;
    const double kerne = QThread::idealThreadCount();
    const double bodenMs = median(uhr.boden);
    state.counters["per_picture_ms"] = median(uhr.ms) / Anzahl;
    state.counters["floor_ms"] = bodenMs;
    state.counters["cores"] = kerne;
    state.counters["ratio"] = median(uhr.verhaeltnis);
    state.counters["parallel_floor_ms"] = median(uhr.parallel);
    state.counters["parallel_floor_ratio"] = median(uhr.parallel) / (bodenMs / kerne);
    state.counters["ratio_to_parallel_floor"] = median(uhr.ms) / Anzahl / median(uhr.parallel);
    state.counters["cpu_per_picture_ms"] = median(uhr.cpu) / Anzahl;
    state.counters["cpu_ratio"] = median(uhr.cpu) / Anzahl / bodenMs;
    state.counters["calling_thread_cpu_ms"] = median(uhr.faden);
}

// Each of the 64 models ("BR 0" to "BR 63") is there once and holds its own photograph in both
// encodings, a PNG and a JPEG that decode at the size given; with pixel, the PNG holds the very
// pixels of the file its row named.
bool pruefe(benchmark::State &state, Bestand &b, QSize groesse, bool pixel)
{
    std::vector<int> gesehen(Anzahl, 0);
    int zeilen = 0, gut = 0;
    gb::RowSet rs = b.db->SQLSelect(s("select Baureihe, Bild1PNG, Bild1JPEG from Modelle"));
    for (; !rs.AfterLastRow(); rs.MoveNext(), ++zeilen) {
        const QString baureihe = rs.Text(s("Baureihe"));
        bool zahl = false;
        const int i = baureihe.mid(3).toInt(&zahl);
        if (!baureihe.startsWith(s("BR ")) || !zahl || i < 0 || i >= Anzahl || gesehen[i]++)
            continue;
        const QByteArray png = rs.Blob(s("Bild1PNG"));
        const QByteArray jpeg = rs.Blob(s("Bild1JPEG"));
        const QImage ausPng = Hilfsroutinen::BildAusDaten(png);
        gut += AlteSchemata::Format(png) == "png" && AlteSchemata::Format(jpeg) == "jpeg"
            && ausPng.size() == groesse && Hilfsroutinen::BildAusDaten(jpeg).size() == groesse
            && (!pixel || ausPng.convertToFormat(QImage::Format_RGB32) == b.quellen[i % 4]);
    }
    rs.Close();
    return BenchMain::Gleich(state, zeilen, Anzahl, s("models"))
        && BenchMain::Gleich(state, gut, Anzahl,
                             s("models of their own with their photograph in both encodings"));
}

// One more reorganisation timed on its own (reorganisation_ms), and the ratio without it.
void zaehleReorganisation(benchmark::State &state, const Uhr &uhr, const std::vector<double> &ms)
{
    state.counters["reorganisation_ms"] = median(ms);
    state.counters["ratio_without_reorganisation"] = (median(uhr.ms) - median(ms)) / Anzahl
        / (median(uhr.boden) / QThread::idealThreadCount());
}

// The exchange file of every model with its photograph, beside the photographs.
QString austauschMitBildern(const Bestand &b)
{
    QString xml = s("<Gleisbuch><Liste>");
    for (int i = 0; i < Anzahl; ++i)
        xml += s("<Zeile><Class>BR %1</Class><Picture1>foto%1.jpg</Picture1></Zeile>").arg(i);
    xml += s("</Liste></Gleisbuch>");
    const QString pfad = b.dir.filePath(s("austausch.xml"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(xml.toUtf8()) < 0)
        qFatal("no exchange file");
    return pfad;
}

// The file read while the models are written, as the import window runs it.
void BM_XmlMitBildern(benchmark::State &state)
{
    Bestand &b = bestand();
    const QString pfad = austauschMitBildern(b);
    Uhr uhr;
    for (auto _ : state) {
        const ImportXML::Ergebnis e = uhr.Miss(state, [&] {
            return ImportXML::LiesUndImportiere(GlobaleDaten::DB(), pfad, false, b.dir.path());
        });
        state.PauseTiming();
        uhr.Boden(b);
        const bool gut = BenchMain::Gleich(state, e.geschrieben, Anzahl, s("models written"))
            && pruefe(state, b, b.bild.size(), true);
        raeume(*b.db);
        if (!gut)
            return;
        state.ResumeTiming();
    }
    zaehle(state, b, uhr);
}

void BM_TextMitBildern(benchmark::State &state)
{
    Bestand &b = bestand();
    // Class (field 7) in column 1, picture 1 in column 2.
    int bildFeld = 0;
    for (int f = 1; f <= ImportFelder::ImportAnzahl; ++f) {
        if (ImportFelder::FeldNr(f).art == ImportFelder::Art::Bild
            && ImportFelder::FeldNr(f).index == 1)
            bildFeld = f;
    }
    ImportVorschau::Zuordnung z(ImportFelder::ImportAnzahl, 0);
    z[7 - 1] = 1;
    z[bildFeld - 1] = 2;
    QStringList zeilen;
    for (int i = 0; i < Anzahl; ++i)
        zeilen << s("BR %1;foto%1.jpg").arg(i);
    Uhr uhr;
    for (auto _ : state) {
        ImportVorschau::Vorschau v = ImportVorschau::Spalten(z);
        ImportVorschau::Fuelle(v, zeilen, s(";"));
        const ImportVorschau::Ergebnis e = uhr.Miss(state, [&] {
            return ImportVorschau::Importiere(GlobaleDaten::DB(), v, false, b.dir.path(), {},
                                              false);
        });
        state.PauseTiming();
        uhr.Boden(b);
        const bool gut = BenchMain::Pruefe(state, e.ok, s("the import failed: ") + e.meldung)
            && BenchMain::Gleich(state, e.geschrieben, Anzahl, s("rows written"))
            && pruefe(state, b, b.bild.size(), true);
        raeume(*b.db);
        if (!gut)
            return;
        state.ResumeTiming();
    }
    zaehle(state, b, uhr);
}

void BM_Reduktion(benchmark::State &state)
{
    Bestand &b = bestand();
    const QString pfad = austauschMitBildern(b);
    BildReduktion::Auswahl a;
    a.modelle = true;
    a.maxBreite = 800;
    a.maxHoehe = 600;
    Uhr uhr;
    std::vector<double> reorgMs;
    for (auto _ : state) {
        state.PauseTiming();
        if (!BenchMain::Gleich(
                state,
                ImportXML::LiesUndImportiere(GlobaleDaten::DB(), pfad, false, b.dir.path())
                    .geschrieben,
                Anzahl, s("models imported"))) {
            raeume(*b.db);
            return;
        }
        state.ResumeTiming();
        uhr.Miss(state, [&] {
            BildReduktion::Reduzieren(*b.db, a);
            return true;
        });
        state.PauseTiming();
        uhr.Boden(b);
        // The reorganisation that ends the reduction, once more on its own: about what it
        // took of the time above (the freed pages it dropped are not read).
        QElapsedTimer reorg;
        reorg.start();
        Hilfsroutinen::Reorganisieren(b.db.get(), false);
        reorgMs.push_back(double(reorg.nsecsElapsed()) / 1e6);
        const bool gut = pruefe(state, b, QSize(800, 600), false);
        raeume(*b.db);
        if (!gut)
            return;
        state.ResumeTiming();
    }
    zaehle(state, b, uhr);
    zaehleReorganisation(state, uhr, reorgMs);
}

void BM_Umstellung17(benchmark::State &state)
{
    Bestand &b = bestand();
    std::vector<QByteArray> fotos;
    for (int v = 1; v <= 4; ++v) {
        QFile f(b.dir.filePath(s("foto%1.jpg").arg(v - 1)));
        f.open(QIODevice::ReadOnly);
        fotos.push_back(f.readAll());
    }
    Uhr uhr;
    std::vector<double> reorgMs;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        gb::DatenbankPtr alt = gb::Datenbank::OeffneSQLite(dir.filePath(s("Alt.rsd")), true);
        AlteSchemata::Baue(*alt, 17);
        {
            gb::Transaktion tx(*alt);
            for (int i = 0; i < Anzahl; ++i)
                alt->InsertRecord(s("Modelle"),
                                  {{s("ID"), s("%1").arg(100001 + i)},
                                   {s("Baureihe"), s("BR %1").arg(i)},
                                   {s("Bild1Pict"), fotos[std::size_t(i % 4)]},
                                   {s("Bild1JPEG"), fotos[std::size_t(i % 4)]},
                                   {s("Bild1Eingearbeitet"), 0}});
            if (!BenchMain::Pruefe(state, tx.Commit(), s("the old file could not be filled")))
                return;
        }
        GlobaleDaten::SetzeOffeneDatenbank(alt);
        state.ResumeTiming();
        const bool ok = uhr.Miss(
            state, [&] { return DBAktualisieren::AktualisiereDB(alt.get(), gb::DBTyp::SQLite); });
        state.PauseTiming();
        if (!BenchMain::Pruefe(state, ok, s("the upgrade failed"))) {
            GlobaleDaten::SetzeOffeneDatenbank(b.db);
            return;
        }
        uhr.Boden(b);
        QElapsedTimer reorg;
        reorg.start();
        Hilfsroutinen::Reorganisieren(alt.get(), false);
        reorgMs.push_back(double(reorg.nsecsElapsed()) / 1e6);
        // Each model's photograph written again as a PNG of its very pixels, its JPEG kept.
        int zeilen = 0, png = 0;
        gb::RowSet rs = alt->SQLSelect(s("select ID, Bild1PNG, Bild1JPEG from Modelle"));
        for (; !rs.AfterLastRow(); rs.MoveNext(), ++zeilen) {
            const std::size_t v = std::size_t(rs.Text(s("ID")).toInt() - 100001) % 4;
            const QByteArray p = rs.Blob(s("Bild1PNG"));
            png += AlteSchemata::Format(p) == "png" && rs.Blob(s("Bild1JPEG")) == fotos[v]
                && Hilfsroutinen::BildAusDaten(p).convertToFormat(QImage::Format_RGB32)
                    == b.quellen[v];
        }
        rs.Close();
        GlobaleDaten::SetzeOffeneDatenbank(b.db);
        alt->Close();
        if (!BenchMain::Gleich(state, zeilen, Anzahl, s("models"))
            || !BenchMain::Gleich(state, png, Anzahl,
                                  s("pictures written again as the PNG of their JPEG")))
            return;
        state.ResumeTiming();
    }
    zaehle(state, b, uhr);
    zaehleReorganisation(state, uhr, reorgMs);
}

void BM_VieleVorgemerkt(benchmark::State &state)
{
    constexpr int Viele = 20000;
    Bestand &b = bestand();
    const QString ordner = b.dir.filePath(s("viele"));
    QStringList dateien;
    QDir().mkpath(ordner);
    for (int i = 0; i < Viele; ++i) {
        dateien << ordner + s("/foto%1.jpg").arg(i);
        if (!QFileInfo::exists(dateien.last())
            && !QFile::link(b.dir.filePath(s("foto%1.jpg").arg(i % Anzahl)), dateien.last())) {
            BenchMain::Fehler(state, s("the links could not be made"));
            return;
        }
    }
    for (auto _ : state) {
        auto vorrat = std::make_unique<BildVorrat>(*b.db, s("import pictures"));
        for (const QString &datei : std::as_const(dateien))
            vorrat->VormerkeDatei(datei);
        state.PauseTiming();
        const auto markiert
            = std::count_if(dateien.cbegin(), dateien.cend(),
                            [&](const QString &d) { return vorrat->Vorgemerkt(d); });
        vorrat.reset(); // what waits is dropped
        if (!BenchMain::Gleich(state, qsizetype(markiert), dateien.size(), s("pictures marked")))
            return;
        state.ResumeTiming();
    }
    state.counters["pictures"] = Viele;
}

} // namespace

BENCHMARK(BM_VieleVorgemerkt)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Umstellung17)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_Reduktion)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_XmlMitBildern)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_TextMitBildern)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime()
    ->MeasureProcessCPUTime();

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
