/*
 * Encodes a picture as PNG with as little work as possible and times that, as a lower bound to
 * hold real encoders against. Kodiere() filters the rows, compresses them in one call and wraps
 * the result in chunks. Schnellste() and Parallel() time it on one thread and on several; both
 * only ever set gut to false, so the caller must start it as true.
 */
#include "support/PngBoden.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace PngBoden {

namespace {

// The length counts the content alone, while the checksum covers type and content, which is why
// anfang lies after the length. An empty IEND thus takes 12 bytes: 4 each for length, type and
// checksum.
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

} // namespace

// The floor: the picture's RGB rows, each with the Up filter, deflated by zlib at level 1 into
// one IDAT, with the PNG's header and end. Nothing else.
QByteArray Kodiere(const QImage &bild)
{
    // The rows are read as QRgb below, so bild must have 32 bits per pixel. Each row takes one
    // byte for the filter and three per pixel: 301 bytes at a width of 100.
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
        // The row just read becomes the one above the next. The first row is filtered against
        // zeros. Differences wrap at 256: 10 under 200 is stored as 66.
        std::swap(vorige, jetzt);
    }
    uLongf n = compressBound(uLong(roh.size()));
    QByteArray idat(qsizetype(n), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(idat.data()), &n,
                  reinterpret_cast<const Bytef *>(roh.constData()), uLong(roh.size()), 1)
        != Z_OK)
        return QByteArray();
    // compress2() took n as the room available and returned the length used.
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

// Images of different formats are never equal, so bild must itself be RGB32. A PNG that cannot be
// read gives a null image, which does not match either.
bool GleichePixel(const QByteArray &png, const QImage &bild)
{
    QBuffer puffer;
    puffer.setData(png);
    puffer.open(QIODevice::ReadOnly);
    QImageReader r(&puffer, "png");
    return r.read().convertToFormat(QImage::Format_RGB32) == bild;
}

double Schnellste(const QImage &bild, bool &gut)
{
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        const QByteArray png = Kodiere(bild);
        // The clock is read before the check, so decoding stays out of the figure.
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        if (!GleichePixel(png, bild))
            gut = false;
        best = i == 0 ? ms : std::min(best, ms);
    }
    return best;
}

double Parallel(const QImage &bild, int anzahl, int kerne, bool &gut)
{
    // Threads draw the next number until anzahl are handed out, so a slow thread simply takes
    // fewer. An empty result does not count as done. The wall time includes starting and joining
    // the threads: 8 pictures in 400 ms give 50 ms each.
    std::atomic<int> naechstes {0};
    std::atomic<int> fertig {0};
    QElapsedTimer uhr;
    uhr.start();
    std::vector<std::thread> faeden;
    for (int k = 0; k < kerne; ++k) {
        faeden.emplace_back([&] {
            while (naechstes.fetch_add(1) < anzahl)
                fertig += !Kodiere(bild).isEmpty();
        });
    }
    for (std::thread &f : faeden)
        f.join();
    const double ms = double(uhr.nsecsElapsed()) / 1e6;
    if (fertig != anzahl)
        gut = false;
    return ms / anzahl;
}

} // namespace PngBoden
