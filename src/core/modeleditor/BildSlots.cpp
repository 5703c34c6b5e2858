/*
 * Reads a picture file for an editor slot and works out where and how large it is drawn. Lies
 * loads the file and passes the picture to Anzeige, which takes the size of its copy from
 * ZeichenRechteck.
 */
#include "core/modeleditor/BildSlots.h"

#include <QFileInfo>

namespace BildSlots {

QRect ZeichenRechteck(const QSize &bild, const QSize &flaeche)
{
    if (bild.isEmpty() || flaeche.isEmpty())
        return QRect();
    const double rw = double(bild.width()) / flaeche.width();
    const double rh = double(bild.height()) / flaeche.height();
    int w, h;
    // The larger ratio decides, so that neither side overflows the area: 400x200 in 100x100 gives
    // rw 4 and rh 2, hence 100x50 at (0, 50).
    if (rh < rw) {
        w = flaeche.width();
        h = int(bild.height() / rw);
    } else {
        w = int(bild.width() / rh);
        h = flaeche.height();
    }
    return QRect(flaeche.width() - w, flaeche.height() - h, w, h);
}

QImage Anzeige(const QImage &bild, const QSize &anzeige)
{
    if (bild.isNull() || anzeige.isEmpty())
        return bild;
    const QRect r = ZeichenRechteck(bild.size(), anzeige);
    if (r.width() >= bild.width())
        return bild;
    // Twice the shown size, so that a high-resolution screen still draws it sharp.
    return bild.scaled(r.size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

Gelesen Lies(const QString &pfad, const QSize &anzeige)
{
    Gelesen g;
    if (!QFileInfo(pfad).isFile()) {
        g.fehler = Hilfsroutinen::BildFehler::KeinBild;
        return g;
    }
    g.bild = Hilfsroutinen::GetBildByPfad(pfad, &g.fehler);
    if (g.bild.isNull()) {
        // A null picture must not leave with Keiner, which would read as success.
        if (g.fehler == Hilfsroutinen::BildFehler::Keiner)
            g.fehler = Hilfsroutinen::BildFehler::KeinBild;
        return g;
    }
    g.anzeige = Anzeige(g.bild, anzeige);
    return g;
}

} // namespace BildSlots
