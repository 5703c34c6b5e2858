#include "support/Foto.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>

namespace Foto {

QImage Kamera(QSize groesse, int variante)
{
    QImage bild(groesse, QImage::Format_RGB32);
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

} // namespace Foto
