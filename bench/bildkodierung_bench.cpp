// Storing one picture: a camera-like photograph (grain, edges, smooth areas) of 1600 x 1200 and
// of 12 megapixels, stored into a model of a local file in both encodings as the editor stores
// it (BM_BildSpeichern), against the floor of the same run: a PNG of the same pixels written
// with zlib directly at level 1 with one fixed filter (BM_PngBoden), and today's PNG as Qt's
// writer makes it by default (BM_PngQtStandard, zlib level 6 with filters chosen per row).
// Goal: a picture stored within 1.3 x the floor, its PNG at most 10 % larger than Qt's
// default. Counters: png_bytes, and size_vs_qt (the PNG's size over Qt's default's).
//
//   build-bench/bench/bench_bildkodierung [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/ModellFabrik.h"
#include "support/Steckbriefe.h"

#include "core/db/DBSchema.h"
#include "core/db/Hilfsroutinen.h"
#include "core/db/HilfsroutinenBilder.h"
#include "core/db/DBInterface.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/PngKodierer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <map>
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

void chunk(QByteArray &aus, const char *typ, const QByteArray &inhalt)
{
    char laenge[4];
    qToBigEndian<quint32>(quint32(inhalt.size()), laenge);
    aus.append(laenge, 4);
    const qsizetype anfang = aus.size();
    aus.append(typ, 4);
    aus.append(inhalt);
    char pruef[4];
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef *>(aus.constData())
                                               + anfang,
                                        uInt(aus.size() - anfang))),
                          pruef);
    aus.append(pruef, 4);
}

// The floor: the picture's RGB rows, each with the Up filter, deflated by zlib at level 1 into
// one IDAT, with the PNG's header and end. Nothing else.
QByteArray boden(const QImage &bild)
{
    const int b = bild.width();
    const int h = bild.height();
    const qsizetype zeile = qsizetype(b) * 3;
    QByteArray roh(qsizetype(h) * (zeile + 1), Qt::Uninitialized);
    QByteArray vorige(zeile, '\0');
    QByteArray jetzt(zeile, Qt::Uninitialized);
    for (int y = 0; y < h; ++y) {
        const auto *quelle = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        auto *j = reinterpret_cast<unsigned char *>(jetzt.data());
        for (int x = 0; x < b; ++x) {
            j[3 * x] = uchar(qRed(quelle[x]));
            j[3 * x + 1] = uchar(qGreen(quelle[x]));
            j[3 * x + 2] = uchar(qBlue(quelle[x]));
        }
        char *z = roh.data() + qsizetype(y) * (zeile + 1);
        z[0] = 2; // Up
        const char *v = vorige.constData();
        for (qsizetype i = 0; i < zeile; ++i)
            z[1 + i] = char(j[i] - uchar(v[i]));
        std::swap(vorige, jetzt);
    }
    uLongf n = compressBound(uLong(roh.size()));
    QByteArray idat(qsizetype(n), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(idat.data()), &n,
                  reinterpret_cast<const Bytef *>(roh.constData()), uLong(roh.size()), 1)
        != Z_OK)
        return QByteArray();
    idat.truncate(qsizetype(n));
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(b), ihdr.data());
    qToBigEndian<quint32>(quint32(h), ihdr.data() + 4);
    ihdr[8] = 8;
    ihdr[9] = 2; // RGB
    QByteArray aus("\x89PNG\r\n\x1a\n", 8);
    chunk(aus, "IHDR", ihdr);
    chunk(aus, "IDAT", idat);
    chunk(aus, "IEND", QByteArray());
    return aus;
}

bool gleichePixel(const QByteArray &png, const QImage &bild)
{
    QBuffer puffer;
    puffer.setData(png);
    puffer.open(QIODevice::ReadOnly);
    QImageReader r(&puffer, "png");
    return r.read().convertToFormat(QImage::Format_RGB32) == bild;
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
        benchmark::DoNotOptimize(png = boden(bild));
    if (!gleichePixel(png, bild))
        state.SkipWithError("the floor's PNG does not read back as the picture");
    zaehler(state, png);
}

void BM_PngQtStandard(benchmark::State &state)
{
    const QImage &bild = foto(state.range(0));
    QByteArray png;
    for (auto _ : state)
        benchmark::DoNotOptimize(png = qtStandard(bild));
    zaehler(state, png);
}

// The program's PNG alone.
void BM_PngKodierer(benchmark::State &state)
{
    const QImage &bild = foto(state.range(0));
    QByteArray png;
    for (auto _ : state)
        benchmark::DoNotOptimize(png = PngKodierer::Kodiere(bild));
    if (!gleichePixel(png, bild))
        state.SkipWithError("the PNG does not read back as the picture");
    zaehler(state, png);
}

struct Bestand
{
    QTemporaryDir dir;
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
    QString id;
};

Bestand &bestand()
{
    static Bestand b;
    if (!b.db) {
        b.db = gb::Datenbank::OeffneSQLite(b.dir.filePath(s("Bilder.rsd")), true);
        DBSchema::Erstelle(b.db.get(), gb::DBTyp::SQLite);
        ModellFabrik f(*b.db);
        b.id = f.Modell({});
        GlobaleDaten::Datenbank = b.db;
        GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
        b.vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = b.vor.get();
    }
    return b;
}

// One picture stored as the model editor stores it: both encodings into the model's row.
void BM_BildSpeichern(benchmark::State &state)
{
    Bestand &b = bestand();
    const QImage &bild = foto(state.range(0));
    for (auto _ : state) {
        gb::RowSet rs = DBInterface::DBSelModellID(b.id);
        Hilfsroutinen::BildSpeichern(rs, s("Modelle"), s("Bild1"), bild, s("/fotos/lok.jpg"),
                                     QString(), Hilfsroutinen::GetDatumUngueltig(),
                                     Hilfsroutinen::GetDatumHeute());
    }
    const QByteArray png = b.db->SelectWert(s("SELECT Bild1PNG FROM Modelle WHERE ID = ?"),
                                            {b.id})
                               .toByteArray();
    const QByteArray jpeg = b.db->SelectWert(s("SELECT Bild1JPEG FROM Modelle WHERE ID = ?"),
                                             {b.id})
                                .toByteArray();
    if (!gleichePixel(png, bild) || !jpeg.startsWith("\xFF\xD8"))
        state.SkipWithError("the stored picture does not read back");
    zaehler(state, png);
    state.counters["jpeg_bytes"] = double(jpeg.size());
}

} // namespace

BENCHMARK(BM_PngBoden)->Arg(2)->Arg(12)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_BildSpeichern)->Arg(2)->Arg(12)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PngKodierer)->Arg(2)->Arg(12)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PngQtStandard)->Arg(2)->Arg(12)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QGuiApplication app(argc, argv);
    BenchMain::Laufe(argc, argv);
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::Datenbank.reset();
    return 0;
}
