/*
 * Computes noisy pictures pixel by pixel, encodes them as JPEG, and pads finished JPEG or PNG
 * streams to an exact byte length. The pixels follow from size and variante alone, so equal
 * arguments give equal pictures. The padding works on the encoded bytes without decoding them, so
 * the image data stays as it was.
 */
#include "support/Foto.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <algorithm>

#include <zlib.h>

namespace Foto {

QImage Kamera(QSize groesse, int variante)
{
    QImage bild(groesse, QImage::Format_RGB32);
    // The xorshift state must not be 0: it would stay 0 and the grain would be constant.
    quint32 zufall = 2463534242u + quint32(variante) * 7919u;
    const int w = std::max(1, groesse.width());
    const int h = std::max(1, groesse.height());
    for (int y = 0; y < bild.height(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        const int fy = y * 256 / h;
        for (int x = 0; x < bild.width(); ++x) {
            zufall ^= zufall << 13;
            zufall ^= zufall >> 17;
            zufall ^= zufall << 5;
            const int korn = int(zufall & 31) - 16;
            const int fx = x * 256 / w;
            // A checkerboard, shifted sideways by variante; the + 1 keeps the divisors above 0 for
            // tiny pictures. At w = 700 a field is 101 pixels wide.
            const bool flaeche = ((x + variante * 97) / (w / 7 + 1) + y / (h / 5 + 1)) % 2;
            const int r = 60 + fx / 2 + (flaeche ? 50 : 0) + korn;
            const int g = 80 + fy / 2 - (flaeche ? 30 : 0) + korn;
            const int b = 100 + (fx + fy) / 4 + korn;
            zeile[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return bild;
}

QByteArray KameraJpeg(QSize groesse, int variante, int qualitaet)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "jpeg");
    schreiber.setQuality(qualitaet);
    schreiber.write(Kamera(groesse, variante));
    return daten;
}

QByteArray AufLaenge(const QByteArray &bild, qsizetype laenge)
{
    const qsizetype mehr = laenge - bild.size();
    if (bild.startsWith("\xff\xd8")) {
        // Marker, length of two bytes that counts itself, the comment.
        if (mehr < 4 || mehr - 2 > 0xFFFF)
            return {};
        QByteArray com("\xff\xfe", 2);
        const quint16 n = qToBigEndian(quint16(mehr - 2));
        com.append(reinterpret_cast<const char *>(&n), 2);
        com.append(QByteArray(mehr - 4, 'c'));
        return bild.left(2) + com + bild.mid(2);
    }
    if (bild.startsWith("\x89PNG")) {
        // Length, type, keyword and its zero, text, CRC; before the 12 bytes of IEND.
        if (mehr < 12 + 8 || bild.size() < 12)
            return {};
        QByteArray inhalt = QByteArray("Comment") + '\0';
        // With mehr = 50 the content is 38 bytes, 30 of them filler, and the 12 bytes of framing
        // complete the 50.
        inhalt.append(QByteArray(mehr - 12 - inhalt.size(), 'c'));
        const QByteArray typ("tEXt");
        const quint32 n = qToBigEndian(quint32(inhalt.size()));
        QByteArray chunk(reinterpret_cast<const char *>(&n), 4);
        chunk += typ + inhalt;
        // A PNG chunk's CRC covers type and content but not the length, hence the 4 bytes skipped.
        const quint32 crc = qToBigEndian(quint32(
            crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(chunk.constData() + 4),
                  uInt(chunk.size() - 4))));
        chunk.append(reinterpret_cast<const char *>(&crc), 4);
        return bild.left(bild.size() - 12) + chunk + bild.right(12);
    }
    return {};
}

} // namespace Foto
