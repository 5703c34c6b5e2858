// The picture slots of the model editor: importing a 24-megapixel JPEG file into a slot (decode,
// scale for the canvas, keep in the slot) and loading a model's four stored pictures for the
// canvas, on SQLite and, with GB_BENCH_PG="host port user", on PostgreSQL. Goals: an import
// under 400 ms, four slots loaded under 60 ms.
//
//   build/bench/bench_bilder [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/ModellFabrik.h"
#include "support/Sammlungen.h"

#include "core/db/DBSchema.h"
#include "core/modeleditor/BildSlots.h"
#include "core/modeleditor/ModellSatz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"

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

// kind 3: SQLite; 5: PostgreSQL (nullptr db without a server). A model with four pictures of a
// reduced photo's size, stored as the editor stores them.
Bestand &bestand(int typ)
{
    static std::map<int, Bestand> alle;
    Bestand &b = alle[typ];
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
        const QColor farben[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow};
        for (int n = 1; n <= 4; ++n) {
            felder.append({s("Bild%1PNG").arg(n), QVariant()});
            felder.append(
                {s("Bild%1JPEG").arg(n), f.Bild(foto(QSize(2048, 1365), farben[n - 1], "JPEG"))});
        }
        b.id = f.Modell(felder);
    }
    GlobaleDaten::Datenbank = b.db;
    GlobaleDaten::DatenbankTyp = typ;
    GlobaleDaten::VorEin = nullptr;
    b.vor = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = b.vor.get();
    return b;
}

void BM_Import24MP(benchmark::State &state)
{
    const QString pfad = jpeg24();
    for (auto _ : state) {
        BildSlots::Gelesen g = BildSlots::Lies(pfad, Leinwand);
        if (g.daten.isEmpty() || g.anzeige.isNull())
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(g);
    }
}

// What OK adds for an imported slot: the picture decoded in full, then stored in both
// encodings (for comparison; not part of the import).
void BM_Voll24MP(benchmark::State &state)
{
    const BildSlots::Gelesen g = BildSlots::Lies(jpeg24(), Leinwand);
    for (auto _ : state)
        benchmark::DoNotOptimize(BildSlots::Voll(g.daten));
}

void BM_LadeVierBilder(benchmark::State &state)
{
    Bestand &b = bestand(int(state.range(0)));
    if (!b.db) {
        state.SkipWithError("no PostgreSQL server (GB_BENCH_PG)");
        return;
    }
    for (auto _ : state) {
        std::optional<ModellSatz::Geladen> g = ModellSatz::Lade(b.id, Leinwand);
        if (!g || g->bilder[3].isNull())
            state.SkipWithError("not loaded");
        std::array<QImage, 4> anzeige;
        for (size_t n = 0; n < 4; ++n)
            anzeige[n] = BildSlots::Anzeige(g->bilder[n], Leinwand);
        benchmark::DoNotOptimize(anzeige);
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
    BenchMain::Laufe(argc, argv);
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::Datenbank.reset();
    return 0;
}
