// The exports (SQLite; PostgreSQL with GB_BENCH_PG): the exchange file of 10,000 models with
// three sub-records each, without pictures and with one picture per model (goal: 10,000
// models/s without pictures); the web pages of models with one 1600x1200 picture each, full
// size and preview (goal: 10,000 models under 30 s; the count is the argument); the text file
// of a list of 100,000 rows (goal: under 1 s). With GB_BENCH_PG="host port user" the same
// models are copied into a server database too (second argument 1). The web pages report the
// process's CPU time beside the wall time (the pictures are made on every core) and check that
// every model got its picture and preview.
//
//   build/bench/bench_export [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/ListenZeilen.h"
#include "support/ModellFabrik.h"
#include "support/Sammlungen.h"
#include "support/Steckbriefe.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/exchange/Export.h"
#include "core/exchange/ExportHTML.h"
#include "core/exchange/ExportXML.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAnlegen.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

double prozessCpu()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
        + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// A smooth gradient, or a photograph (edges and grain), 1600 x 1200, encoded as the program
// saves a picture.
QByteArray grossesBild(const char *format, bool foto)
{
    QImage bild(1600, 1200, QImage::Format_RGB32);
    if (foto) {
        bild = Steckbriefe::Foto(1);
    } else {
        QPainter p(&bild);
        QLinearGradient g(0, 0, 1600, 1200);
        g.setColorAt(0, Qt::darkGreen);
        g.setColorAt(1, Qt::lightGray);
        p.fillRect(bild.rect(), g);
    }
    QByteArray d;
    QBuffer b(&d);
    b.open(QIODevice::WriteOnly);
    bild.save(&b, format);
    return d;
}

// A fresh local database of n models with three sub-records each (and a picture each when
// asked), open as the program's database; with server, a server database copied from it.
struct Bestand
{
    QTemporaryDir dir;
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
    QStringList ids;

    // png: the picture also as the PNG a local file keeps beside the JPEG (both encodings of
    // one picture, as the program stores it); foto: a photograph in place of a gradient.
    Bestand(int n, bool bilder, bool server = false, bool png = false, bool foto = false)
    {
        const QString pfad = dir.filePath(s("export.rsd"));
        DBAnlegen::DBAnlegen(pfad, 3);
        db = gb::Datenbank::OeffneSQLite(pfad, false);
        GlobaleDaten::SetzeOffeneDatenbank(db);
        GlobaleDaten::DatenbankTyp = 3;
        GlobaleDaten::DatenbankPfad = pfad;
        GlobaleDaten::LeerePuffer();
        vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = vor.get();
        ModellFabrik f(*db);
        ids = f.VieleModelle(n);
        const QByteArray jpeg = bilder ? grossesBild("JPEG", foto) : QByteArray();
        const QByteArray pngDaten = png ? grossesBild("PNG", foto) : QByteArray();
        const QString aktion = f.Vorgabe(s("Aktion"), s("Kauf"));
        gb::Transaktion t(*db);
        for (const QString &id : ids) {
            f.Historie(id, {{s("Aktion"), aktion}, {s("Titel"), s("Gekauft")}});
            f.Funktion(id, {{s("Nummer"), s("F0")}});
            f.Zug(id, {{s("WagenNr"), s("3")}});
            if (bilder)
                db->SQLExecute(s("update Modelle set Bild1JPEG = ? where ID = ?"), {jpeg, id});
            if (png)
                db->SQLExecute(s("update Modelle set Bild1PNG = ? where ID = ?"), {pngDaten, id});
            else if (bilder && server)
                // A server keeps the JPEG in both columns, each an object of its own.
                db->SQLExecute(s("update Modelle set Bild1PNG = ? where ID = ?"), {jpeg, id});
        }
        t.Commit();
        if (server) {
            GlobaleDaten::VorEin = nullptr;
            vor.reset();
            gb::DatenbankPtr kopie = Sammlungen::PgKopie(s("gb_bench_export_kopie"), *db);
            db->Close();
            db = kopie;
            if (!db)
                return;
            GlobaleDaten::SetzeOffeneDatenbank(db);
            GlobaleDaten::DatenbankTyp = db->Typ();
            GlobaleDaten::LeerePuffer();
            vor = std::make_unique<Voreinstellungen>(false);
            GlobaleDaten::VorEin = vor.get();
        }
    }
    ~Bestand()
    {
        GlobaleDaten::VorEin = nullptr;
        GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    }
};

void XML(benchmark::State &state)
{
    Bestand b(10'000, state.range(0) != 0, state.range(1) != 0);
    if (!b.db) {
        state.SkipWithError("no server (GB_BENCH_PG)");
        return;
    }
    QTemporaryDir ziel;
    const QString pfad = ziel.filePath(s("modelle.xml"));
    for (auto _ : state) {
        if (!BenchMain::Pruefe(state, Export::SchreibeXML(GlobaleDaten::DB(), pfad, b.ids),
                               s("export failed")))
            return;
    }
    // Every model with its three entries, and with pictures its picture in a file of its own
    // beside the exchange file, each a JPEG of the picture's size (as its header says).
    QFile f(pfad);
    const QByteArray xml = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const QStringList bilder = QDir(ziel.path()).entryList(QDir::Files).filter(s(".jpg"));
    int gut = 0;
    for (const QString &bild : bilder) {
        QImageReader r(ziel.filePath(bild));
        gut += r.format() == "jpeg" && r.size() == QSize(1600, 1200);
    }
    const qsizetype mitBild = state.range(0) != 0 ? b.ids.size() : 0;
    if (!BenchMain::Gleich(state, xml.count("<Zeile>"), 4 * b.ids.size(), s("rows in the file"))
        || !BenchMain::Gleich(state, bilder.size(), mitBild, s("picture files"))
        || !BenchMain::Gleich(state, qsizetype(gut), mitBild, s("pictures that decode")))
        return;
    state.counters["models/s"] = benchmark::Counter(
        double(b.ids.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}
// Arguments: pictures, server.
BENCHMARK(XML)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// alleFelder: every field as a new collection exports it, the entries' pages among them;
// otherwise the model's fields only.
void html(benchmark::State &state, int modelle, bool server, bool png, bool foto, bool alleFelder)
{
    Bestand b(modelle, true, server, png, foto);
    if (!b.db) {
        state.SkipWithError("no server (GB_BENCH_PG)");
        return;
    }
    if (!alleFelder)
        b.db->SQLExecute(s("update ListenAusgabe set ExportHTML = ? where Bereich <> 1"), {false});
    ListenTabelle liste({s("ID")});
    for (const QString &id : b.ids)
        Anhaengen(liste, {id, id});
    QTemporaryDir ziel;
    double cpu = 0;
    for (auto _ : state) {
        const double c = prozessCpu();
        const bool ok
            = Export::SchreibeHTML(GlobaleDaten::DB(), ziel.filePath(s("Index.html")), liste);
        cpu += prozessCpu() - c;
        if (!BenchMain::Pruefe(state, ok, s("export failed")))
            return;
    }
    // The index page, and a picture and its preview for each model; with every field also a
    // page for its history, its functions and its formation.
    const QStringList dateien = QDir(ziel.path()).entryList(QDir::Files);
    const qsizetype seiten = alleFelder ? 3 * b.ids.size() : 0;
    if (!BenchMain::Gleich(state, dateien.size(), 2 * b.ids.size() + 1 + seiten, s("files"))
        || !BenchMain::Gleich(state, dateien.filter(s("Preview")).size(), b.ids.size(),
                              s("previews")))
        return;
    state.counters["models/s"] = benchmark::Counter(
        double(b.ids.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["process_cpu_s"] = cpu / double(state.iterations());
}

void HTML(benchmark::State &state)
{
    html(state, int(state.range(0)), state.range(1) != 0, state.range(2) != 0,
         state.range(3) != 0, false);
}

// Arguments: models, server.
void HTMLAlleFelder(benchmark::State &state)
{
    html(state, int(state.range(0)), state.range(1) != 0, false, false, true);
}
BENCHMARK(HTMLAlleFelder)
    ->ArgsProduct({{1'000, 10'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
// Arguments: models, server, the PNG a local file keeps beside the JPEG, a photograph (a local
// file of 10,000 photographs kept as PNG and JPEG would take 35 GB).
BENCHMARK(HTML)
    ->ArgsProduct({{1'000, 10'000}, {0, 1}, {0}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(HTML)
    ->ArgsProduct({{1'000, 10'000}, {0}, {1}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(HTML)
    ->ArgsProduct({{1'000}, {0}, {0, 1}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void Text(benchmark::State &state)
{
    ListenTabelle liste({s("Baureihe"), s("Hersteller"), s("Nummer"), s("Preis"), s("Datum")});
    for (int i = 0; i < 100'000; ++i) {
        const QString n = QString::number(i);
        Anhaengen(liste, {s("BR ") + n, s("Märklin"), n, s("12,50"), s("12.03.1999"), n});
    }
    QTemporaryDir ziel;
    const QString pfad = ziel.filePath(s("liste.txt"));
    for (auto _ : state) {
        if (!BenchMain::Pruefe(state, Export::SchreibeListe(pfad, liste, s(";"), true),
                               s("export failed")))
            return;
    }
    // The headings, then every row with its cells.
    QFile f(pfad);
    const QStringList zeilen = f.open(QIODevice::ReadOnly)
        ? QString::fromUtf8(f.readAll()).split(QRegularExpression(s("\\r?\\n")), Qt::SkipEmptyParts)
        : QStringList();
    if (BenchMain::Gleich(state, zeilen.size(), qsizetype(100'001), s("lines"))
        && BenchMain::Gleich(state, zeilen.first(), s("Baureihe;Hersteller;Nummer;Preis;Datum"),
                             s("headings")))
        BenchMain::Gleich(state, zeilen.at(4712), s("BR 4711;Märklin;4711;12,50;12.03.1999"),
                          s("row 4711"));
}
BENCHMARK(Text)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchMain::Laufe(argc, argv);
}
