// Imports with pictures into an empty local database: an exchange file (BM_XmlMitBildern) and a
// text file (BM_TextMitBildern) of 64 models, each naming its own 1600 x 1200 camera-like JPEG
// photograph, as the import windows run them. The pictures are encoded on every core ahead of
// the rows that store them. Goal: per picture within 1.3 x the one-picture floor divided by the
// cores. The floor is measured in the same run: the photograph's PNG written by zlib itself at
// level 1 with one fixed filter, on one thread (floor_ms); cores is what the workers take.
// Counters: per_picture_ms (wall / pictures), ratio (per_picture_ms / (floor_ms / cores)),
// cpu_per_picture_ms (the process's CPU time / pictures, every thread) and cpu_ratio (that
// over floor_ms): on a shared machine the CPU ratio shows the work, the wall ratio the cores
// actually had.
// The picture reduction (BM_Reduktion) of the same 64 models, imported outside the timing, to
// 800 x 600: each picture is decoded, scaled and encoded on every core ahead of its row; the
// same counters against the same floor (a reduced picture's PNG is a quarter of the floor's).
// The imported models are removed again outside the timing.
//
//   build-bench/bench/bench_bilderimport [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/PngBoden.h"
#include "support/Steckbriefe.h"

#include "core/db/BildReduktion.h"
#include "core/db/DBSchema.h"
#include "core/db/HilfsroutinenBilder.h"
#include "core/exchange/ImportFelder.h"
#include "core/exchange/ImportVorschau.h"
#include "core/exchange/ImportXML.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"

#include <QElapsedTimer>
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
    double bodenMs = 0;
};

Bestand &bestand()
{
    static Bestand b;
    if (!b.db) {
        b.db = gb::Datenbank::OeffneSQLite(b.dir.filePath(s("Import.rsd")), true);
        DBSchema::Erstelle(b.db.get(), gb::DBTyp::SQLite);
        GlobaleDaten::Datenbank = b.db;
        GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
        b.vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = b.vor.get();
        for (int v = 1; v <= 4; ++v) {
            const QImage foto = Steckbriefe::Foto(v);
            for (int i = v - 1; i < Anzahl; i += 4)
                foto.save(b.dir.filePath(s("foto%1.jpg").arg(i)), "JPEG");
        }
        // The floor: the median of five on one thread.
        const QImage bild = Steckbriefe::Foto(1);
        std::vector<double> zeiten;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            const QByteArray png = PngBoden::Kodiere(bild);
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
            if (!PngBoden::GleichePixel(png, bild))
                b.bodenMs = -1;
        }
        std::sort(zeiten.begin(), zeiten.end());
        if (b.bodenMs == 0)
            b.bodenMs = zeiten[2];
    }
    return b;
}

void raeume(gb::Datenbank &db)
{
    gb::RowSet rs = db.SQLSelect(s("select ID from Modelle"));
    Hilfsroutinen::BildLoeschen(rs, s("Modelle"), QStringList {s("Bild1")}, false);
    db.SQLExecute(s("delete from Modelle"));
}

double prozessCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Times the measured work of one iteration: its wall time is the iteration's, and wall and
// process CPU are averaged over the iterations so far.
struct Uhr
{
    double summe = 0;
    double cpu = 0;
    int laeufe = 0;

    template<class F>
    auto Miss(benchmark::State &state, F &&arbeit)
    {
        QElapsedTimer uhr;
        uhr.start();
        const double cpu0 = prozessCpuMs();
        auto ergebnis = arbeit();
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        cpu += prozessCpuMs() - cpu0;
        summe += ms;
        ++laeufe;
        state.SetIterationTime(ms / 1e3);
        return ergebnis;
    }
};

void pruefe(benchmark::State &state, Bestand &b, const Uhr &uhr)
{
    const int mitBild =
        b.db->SelectWert(s("select count(*) from Modelle where Bild1PNG is not null and "
                           "Bild1JPEG is not null"))
            .toInt();
    if (mitBild != Anzahl)
        state.SkipWithError("not every model got its picture");
    if (b.bodenMs <= 0)
        state.SkipWithError("the floor's PNG does not read back");
    const double kerne = QThread::idealThreadCount();
    const double ms = uhr.summe / uhr.laeufe;
    const double cpuMs = uhr.cpu / uhr.laeufe;
    const double proBild = ms / Anzahl;
    state.counters["per_picture_ms"] = proBild;
    state.counters["floor_ms"] = b.bodenMs;
    state.counters["cores"] = kerne;
    state.counters["ratio"] = proBild / (b.bodenMs / kerne);
    state.counters["cpu_per_picture_ms"] = cpuMs / Anzahl;
    state.counters["cpu_ratio"] = cpuMs / Anzahl / b.bodenMs;
}

void BM_XmlMitBildern(benchmark::State &state)
{
    Bestand &b = bestand();
    QString xml = s("<Gleisbuch><Liste>");
    for (int i = 0; i < Anzahl; ++i)
        xml += s("<Zeile><Class>BR %1</Class><Picture1>foto%1.jpg</Picture1></Zeile>").arg(i);
    xml += s("</Liste></Gleisbuch>");
    Uhr uhr;
    for (auto _ : state) {
        const ImportXML::Datei d = ImportXML::LiesText(xml.toUtf8());
        const ImportXML::Ergebnis e = uhr.Miss(
            state, [&] { return ImportXML::Importiere(d.wurzel, false, b.dir.path()); });
        state.PauseTiming();
        if (e.geschrieben != Anzahl)
            state.SkipWithError("not every model was imported");
        pruefe(state, b, uhr);
        raeume(*b.db);
        state.ResumeTiming();
    }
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
            return ImportVorschau::Importiere(v, false, b.dir.path(), {}, false);
        });
        state.PauseTiming();
        if (!e.ok || e.geschrieben != Anzahl)
            state.SkipWithError("not every row was imported");
        pruefe(state, b, uhr);
        raeume(*b.db);
        state.ResumeTiming();
    }
}

void BM_Reduktion(benchmark::State &state)
{
    Bestand &b = bestand();
    QString xml = s("<Gleisbuch><Liste>");
    for (int i = 0; i < Anzahl; ++i)
        xml += s("<Zeile><Class>BR %1</Class><Picture1>foto%1.jpg</Picture1></Zeile>").arg(i);
    xml += s("</Liste></Gleisbuch>");
    BildReduktion::Auswahl a;
    a.modelle = true;
    a.maxBreite = 800;
    a.maxHoehe = 600;
    Uhr uhr;
    for (auto _ : state) {
        state.PauseTiming();
        const ImportXML::Datei d = ImportXML::LiesText(xml.toUtf8());
        if (ImportXML::Importiere(d.wurzel, false, b.dir.path()).geschrieben != Anzahl)
            state.SkipWithError("not every model was imported");
        state.ResumeTiming();
        uhr.Miss(state, [&] {
            BildReduktion::Reduzieren(a);
            return true;
        });
        state.PauseTiming();
        int klein = 0;
        gb::RowSet rs = b.db->SQLSelect(s("select Bild1PNG, Bild1JPEG from Modelle"));
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            const QImage png = Hilfsroutinen::BildAusDaten(rs.Blob(s("Bild1PNG")));
            const QImage jpeg = Hilfsroutinen::BildAusDaten(rs.Blob(s("Bild1JPEG")));
            klein += png.size() == QSize(800, 600) && jpeg.size() == QSize(800, 600);
        }
        rs.Close();
        if (klein != Anzahl)
            state.SkipWithError("not every picture was reduced");
        pruefe(state, b, uhr);
        raeume(*b.db);
        state.ResumeTiming();
    }
}

} // namespace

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
    BenchMain::Laufe(argc, argv);
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::Datenbank.reset();
    return 0;
}
