// The picture slots of the model editor: importing a 24-megapixel JPEG file into a slot (decode,
// scale for the canvas, keep in the slot) and loading a model's four stored pictures for the
// canvas, on SQLite and, with GB_BENCH_PG="host port user", on PostgreSQL. Goals: an import
// under 400 ms, four slots loaded under 60 ms.
//
//   build/bench/bench_bilder [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/ModellFabrik.h"
#include "support/Sammlungen.h"

#include "core/modeleditor/BildSlots.h"
#include "core/modeleditor/ModellSatz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

const QSize Leinwand(273, 139);
// The pictures as the canvas gets them, the canvas's height high: the 6000 x 4000 file read at
// twice its drawn size, the stored 2048 x 1365 ones loaded no larger than the canvas.
const QSize VollGezeigt(417, 278);
const QSize VierGezeigt(208, 139);
const QColor Farben[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow};

// A photo with some structure, encoded.
QByteArray foto(QSize groesse, QColor farbe, const char *format)
{
    QImage b(groesse, QImage::Format_RGB32);
    QPainter g(&b);
    QLinearGradient verlauf(0, 0, groesse.width(), groesse.height());
    verlauf.setColorAt(0, farbe);
    verlauf.setColorAt(1, Qt::white);
    g.fillRect(b.rect(), verlauf);
    g.setPen(QPen(Qt::black, groesse.width() / 400));
    for (int i = 0; i < 60; ++i)
        g.drawEllipse(QPoint(i * groesse.width() / 60, groesse.height() / 2 + (i % 7) * 40),
                      groesse.width() / 30, groesse.height() / 40);
    g.end();
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    b.save(&puffer, format, 90);
    return daten;
}

QTemporaryDir &ordner()
{
    static QTemporaryDir d;
    return d;
}

// A 6000 x 4000 JPEG file, made once.
QString jpeg24()
{
    static QString pfad;
    if (pfad.isEmpty()) {
        pfad = ordner().filePath(s("foto24mp.jpg"));
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(foto(QSize(6000, 4000), Qt::darkBlue, "JPEG"));
    }
    return pfad;
}

struct Bestand
{
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
    QString id;
};

// The connections must close while the application is alive: the library's own registry of
// connections is gone once static objects are destroyed.
std::map<int, Bestand> &alle()
{
    static std::map<int, Bestand> a;
    return a;
}

// kind 3: SQLite; 5: PostgreSQL (nullptr db without a server). A model with four pictures of a
// reduced photo's size, stored as the editor stores them.
Bestand &bestand(int typ)
{
    Bestand &b = alle()[typ];
    if (!b.db) {
        if (typ == gb::DBTyp::PostgreSQL) {
            const Sammlungen::Server srv = Sammlungen::PgServer();
            if (srv.host.isEmpty())
                return b;
            {
                gb::DatenbankPtr v = gb::Datenbank::OeffnePostgreSQL(s("postgres"), srv.host,
                                                                     srv.port, srv.user, {});
                v->TryExecute(s("DROP DATABASE IF EXISTS gb_bench_bilder"));
                v->SQLExecute(s("CREATE DATABASE gb_bench_bilder"));
            }
            b.db = gb::Datenbank::OeffnePostgreSQL(s("gb_bench_bilder"), srv.host, srv.port,
                                                   srv.user, {});
        } else {
            b.db = gb::Datenbank::OeffneSQLite(ordner().filePath(s("Bilder.rsd")), true);
        }
        DBSchema::Erstelle(b.db.get(), typ);
        ModellFabrik f(*b.db);
        f.VieleModelle(1000);
        gb::DatabaseRow felder;
        for (int n = 1; n <= 4; ++n) {
            felder.append({s("Bild%1PNG").arg(n), QVariant()});
            felder.append(
                {s("Bild%1JPEG").arg(n), f.Bild(foto(QSize(2048, 1365), Farben[n - 1], "JPEG"))});
        }
        b.id = f.Modell(felder);
    }
    GlobaleDaten::SetzeOffeneDatenbank(b.db);
    GlobaleDaten::DatenbankTyp = typ;
    GlobaleDaten::VorEin = nullptr;
    b.vor = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = b.vor.get();
    return b;
}

void BM_Import24MP(benchmark::State &state)
{
    const QString pfad = jpeg24();
    BildSlots::Gelesen g;
    for (auto _ : state) {
        g = BildSlots::Lies(pfad, Leinwand);
        benchmark::DoNotOptimize(g);
        if (!BenchMain::Pruefe(state, !g.daten.isEmpty() && !g.anzeige.isNull(), s("not read")))
            return;
    }
    // The file's bytes kept for the store, and the copy for the canvas at twice the size it is
    // drawn there.
    QFile f(pfad);
    if (BenchMain::Pruefe(state, f.open(QIODevice::ReadOnly) && g.daten == f.readAll(),
                          s("the bytes kept are not the file's")))
        BenchMain::Gleich(state, g.anzeige.size(), VollGezeigt, s("the canvas's copy"));
}

// What OK adds for an imported slot: the picture decoded in full, then stored in both
// encodings (for comparison; not part of the import).
void BM_Voll24MP(benchmark::State &state)
{
    const BildSlots::Gelesen g = BildSlots::Lies(jpeg24(), Leinwand);
    QImage voll;
    for (auto _ : state)
        benchmark::DoNotOptimize(voll = BildSlots::Voll(g.daten));
    BenchMain::Gleich(state, voll.size(), QSize(6000, 4000), s("the picture in full"));
}

void BM_LadeVierBilder(benchmark::State &state)
{
    Bestand &b = bestand(int(state.range(0)));
    if (!b.db) {
        state.SkipWithError("no PostgreSQL server (GB_BENCH_PG)");
        return;
    }
    std::array<QImage, 4> anzeige;
    for (auto _ : state) {
        std::optional<ModellSatz::Geladen> g = ModellSatz(*b.db).Lade(b.id, Leinwand);
        if (!BenchMain::Pruefe(state, g.has_value(), s("not loaded")))
            return;
        for (size_t n = 0; n < 4; ++n)
            anzeige[n] = BildSlots::Anzeige(g->bilder[n], Leinwand);
        benchmark::DoNotOptimize(anzeige);
    }
    // Each slot its own picture at the size the canvas draws it: the colour its gradient
    // starts from in the top left corner.
    for (size_t n = 0; n < 4; ++n) {
        const QString slot = s("slot %1").arg(n + 1);
        if (!BenchMain::Gleich(state, anzeige[n].size(), VierGezeigt, slot))
            return;
        const QColor ecke = anzeige[n].pixelColor(1, 1);
        const QColor soll = Farben[n];
        if (!BenchMain::Pruefe(state,
                               std::abs(ecke.red() - soll.red()) < 24
                                   && std::abs(ecke.green() - soll.green()) < 24
                                   && std::abs(ecke.blue() - soll.blue()) < 24,
                               slot + s(" holds another picture: ") + ecke.name()))
            return;
    }
}

} // namespace

BENCHMARK(BM_Import24MP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Voll24MP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LadeVierBilder)
    ->Arg(gb::DBTyp::SQLite)
    ->Arg(gb::DBTyp::PostgreSQL)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    const int status = BenchMain::Laufe(argc, argv);
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    alle().clear();
    return status;
}
