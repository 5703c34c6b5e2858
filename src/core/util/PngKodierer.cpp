#include "core/util/PngKodierer.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <QtEndian>

#include <libdeflate.h>

#include <cstring>
#include <memory>
#include <vector>

namespace PngKodierer {

namespace {

// libdeflate's fastest level: about half the time of zlib's level 1 for about as many bytes; it
// deflates the whole picture at once instead of streaming it.
constexpr int Stufe = 1;
// Qt's PNG handler reads its compression on a scale of 0 to 100 (times 9 / 91), so level 1 is
// any value from 11 to 20; 1 would give level 0, no compression at all.
constexpr int QtStufe = 15;
// The pixels' stream goes out in IDAT chunks of this size, as writers commonly split it.
constexpr qsizetype IdatGroesse = 256 * 1024;

struct Freigabe
{
    void operator()(libdeflate_compressor *c) const { libdeflate_free_compressor(c); }
};

// One per thread: a compressor holds its tables, and the workers encode picture after picture.
libdeflate_compressor *kompressor()
{
    thread_local std::unique_ptr<libdeflate_compressor, Freigabe> k(
        libdeflate_alloc_compressor(Stufe));
    return k.get();
}

void chunk(QByteArray &aus, const char *typ, const char *inhalt, qsizetype n)
{
    char laenge[4];
    qToBigEndian<quint32>(quint32(n), laenge);
    aus.append(laenge, 4);
    quint32 crc = libdeflate_crc32(0, typ, 4);
    if (n > 0)
        crc = libdeflate_crc32(crc, inhalt, size_t(n));
    aus.append(typ, 4);
    aus.append(inhalt, n);
    char pruef[4];
    qToBigEndian<quint32>(crc, pruef);
    aus.append(pruef, 4);
}

// The bytes of a row as the PNG holds them (RGB or RGBA, 8 bits each), for the formats that
// map onto them byte for byte; the others are converted first.
void pixel(const QImage &bild, int y, uchar *aus)
{
    const uchar *q = bild.constScanLine(y);
    const int b = bild.width();
    switch (bild.format()) {
    case QImage::Format_RGB32:
        for (int x = 0; x < b; ++x) {
            const QRgb p = reinterpret_cast<const QRgb *>(q)[x];
            aus[3 * x] = uchar(qRed(p));
            aus[3 * x + 1] = uchar(qGreen(p));
            aus[3 * x + 2] = uchar(qBlue(p));
        }
        break;
    case QImage::Format_ARGB32:
        for (int x = 0; x < b; ++x) {
            const QRgb p = reinterpret_cast<const QRgb *>(q)[x];
            aus[4 * x] = uchar(qRed(p));
            aus[4 * x + 1] = uchar(qGreen(p));
            aus[4 * x + 2] = uchar(qBlue(p));
            aus[4 * x + 3] = uchar(qAlpha(p));
        }
        break;
    case QImage::Format_RGBX8888:
        for (int x = 0; x < b; ++x)
            std::memcpy(aus + 3 * x, q + 4 * x, 3);
        break;
    case QImage::Format_RGB888:
        std::memcpy(aus, q, size_t(b) * 3);
        break;
    default: // RGBA8888
        std::memcpy(aus, q, size_t(b) * 4);
        break;
    }
}

// The PNG's pixel stream before deflating: each row behind its filter byte, Up (the row's
// bytes less the row's above).
// Not value-initialised: every byte is written, and zeroing the megabytes first is time for
// nothing.
std::unique_ptr<uchar[]> gefiltert(const QImage &bild, int kanaele, size_t &groesse)
{
    const size_t zeile = size_t(bild.width()) * size_t(kanaele);
    const int hoehe = bild.height();
    groesse = (zeile + 1) * size_t(hoehe);
    std::unique_ptr<uchar[]> roh(new uchar[groesse]);
    std::vector<uchar> vorige(zeile, 0);
    std::vector<uchar> jetzt(zeile);
    for (int y = 0; y < hoehe; ++y) {
        pixel(bild, y, jetzt.data());
        uchar *z = roh.get() + (zeile + 1) * size_t(y);
        z[0] = 2; // Up
        const uchar *v = vorige.data();
        const uchar *j = jetzt.data();
        for (size_t i = 0; i < zeile; ++i)
            z[1 + i] = uchar(j[i] - v[i]);
        std::swap(vorige, jetzt);
    }
    return roh;
}

QByteArray schreibe(const QImage &zeilen, bool alpha, int dpmX, int dpmY, QPoint versatz)
{
    libdeflate_compressor *k = kompressor();
    if (!k)
        return QByteArray();
    size_t rohGroesse = 0;
    std::unique_ptr<uchar[]> roh = gefiltert(zeilen, alpha ? 4 : 3, rohGroesse);
    const size_t platz = libdeflate_zlib_compress_bound(k, rohGroesse);
    std::unique_ptr<uchar[]> gepackt(new uchar[platz]);
    const size_t n = libdeflate_zlib_compress(k, roh.get(), rohGroesse, gepackt.get(), platz);
    if (n == 0)
        return QByteArray();
    roh.reset();

    char ihdr[13] = {};
    qToBigEndian<quint32>(quint32(zeilen.width()), ihdr);
    qToBigEndian<quint32>(quint32(zeilen.height()), ihdr + 4);
    ihdr[8] = 8; // bits a channel
    ihdr[9] = alpha ? 6 : 2; // RGBA or RGB
    QByteArray aus;
    aus.reserve(qsizetype(n) + qsizetype(n) / IdatGroesse * 12 + 128);
    aus.append("\x89PNG\r\n\x1a\n", 8);
    chunk(aus, "IHDR", ihdr, sizeof ihdr);
    if (!versatz.isNull()) {
        char offs[9] = {};
        qToBigEndian<qint32>(versatz.x(), offs);
        qToBigEndian<qint32>(versatz.y(), offs + 4);
        chunk(aus, "oFFs", offs, sizeof offs); // unit 0: pixels
    }
    if (dpmX > 0 && dpmY > 0) {
        char phys[9] = {};
        qToBigEndian<quint32>(quint32(dpmX), phys);
        qToBigEndian<quint32>(quint32(dpmY), phys + 4);
        phys[8] = 1; // per metre
        chunk(aus, "pHYs", phys, sizeof phys);
    }
    const char *d = reinterpret_cast<const char *>(gepackt.get());
    for (qsizetype ab = 0; ab < qsizetype(n); ab += IdatGroesse)
        chunk(aus, "IDAT", d + ab, std::min(IdatGroesse, qsizetype(n) - ab));
    chunk(aus, "IEND", nullptr, 0);
    return aus;
}

bool eigenerWeg(const QImage &bild)
{
    switch (bild.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return bild.textKeys().isEmpty() && !bild.colorSpace().isValid();
    default:
        return false;
    }
}

bool direkt(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_RGB888
        || f == QImage::Format_RGBX8888 || f == QImage::Format_RGBA8888;
}

QByteArray mitQt(const QImage &bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter w(&puffer, "png");
    w.setCompression(QtStufe);
    if (!w.write(bild))
        return QByteArray();
    return daten;
}

} // namespace

QByteArray Kodiere(const QImage &bild)
{
    if (bild.isNull())
        return QByteArray();
    if (!eigenerWeg(bild))
        return mitQt(bild);
    // Qt writes a picture with an alpha channel as RGBA, without premultiplied colours, and
    // any other as RGB. Premultiplied colours are converted as Qt's writer converts them; the
    // other formats are read row by row, without a copy of the whole picture.
    const bool alpha = bild.hasAlphaChannel();
    const QImage zeilen = direkt(bild.format())
        ? bild
        : bild.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (zeilen.isNull())
        return QByteArray();
    return schreibe(zeilen, alpha, bild.dotsPerMeterX(), bild.dotsPerMeterY(), bild.offset());
}

} // namespace PngKodierer
