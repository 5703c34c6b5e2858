#include "core/pictures/HilfsroutinenBilder.h"

#include "core/util/PngKodierer.h"
#include "framework/Werkstatt.h"

#include <QBuffer>
#include <QImageWriter>

namespace Hilfsroutinen {

namespace {

QByteArray kodiere(const QImage &bild, const char *format)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter w(&puffer, format);
    if (!w.write(bild))
        return QByteArray();
    return daten;
}

} // namespace

std::optional<BildKodiert> KodiereBild(const QImage &bild, bool mitPNG, bool beiseite)
{
    if (bild.isNull())
        return std::nullopt;
    BildKodiert k;
    k.groesse = bild.size();
    // The JPEG is made by whichever comes first: a worker, or this thread once its PNG is made.
    gb::Zusage<QByteArray> jpeg;
    if (beiseite && mitPNG)
        jpeg = gb::Werkstatt::Allgemein().Stelle([bild] { return kodiere(bild, "JPEG"); });
    if (mitPNG) {
        k.png = PngKodierer::Kodiere(bild);
        if (k.png.isEmpty()) {
            // Without its PNG the picture is refused, and its JPEG is wanted no more: a worker
            // not begun leaves it, one that has begun makes it for nobody.
            static_cast<void>(jpeg.Zuruecknehmen());
            return std::nullopt;
        }
    }
    std::optional<QByteArray> vomWorker;
    if (jpeg.Gueltig() && !jpeg.Zuruecknehmen())
        vomWorker = jpeg.Hole();
    // A worker's job that failed (no memory left there) leaves it to this thread as well.
    k.jpeg = vomWorker ? std::move(*vomWorker) : kodiere(bild, "JPEG");
    if (k.jpeg.isEmpty() || (mitPNG && k.png.isEmpty()))
        return std::nullopt;
    return k;
}

} // namespace Hilfsroutinen
