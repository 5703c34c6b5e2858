/*
 * Encodes a picture as JPEG and, if asked, as PNG as well. With beiseite set, the JPEG is offered
 * to a worker while the calling thread makes the PNG; the flag genommen decides which of the two
 * encodes it, so that happens at most once. The shared JpegBeiseite outlives an early return,
 * because the worker's job holds it too.
 */
#include "core/db/HilfsroutinenBilder.h"

#include "core/util/PngKodierer.h"
#include "framework/Werkstatt.h"

#include <QBuffer>
#include <QImageWriter>

#include <atomic>
#include <future>
#include <memory>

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

// The JPEG of a picture taken by whichever comes first: a worker, or the thread that made the
// PNG meanwhile.
struct JpegBeiseite
{
    std::atomic<bool> genommen {false};
    QByteArray jpeg;
    std::promise<void> fertig;
};

} // namespace

std::optional<BildKodiert> KodiereBild(const QImage &bild, bool mitPNG, bool beiseite)
{
    if (bild.isNull())
        return std::nullopt;
    BildKodiert k;
    k.groesse = bild.size();
    std::shared_ptr<JpegBeiseite> b;
    std::future<void> fertig;
    if (beiseite && mitPNG) {
        b = std::make_shared<JpegBeiseite>();
        fertig = b->fertig.get_future();
        gb::Werkstatt::Allgemein().StelleSofort([b, bild] {
            if (b->genommen.exchange(true))
                return;
            try {
                b->jpeg = kodiere(bild, "JPEG");
            } catch (...) {
                b->jpeg.clear();
            }
            b->fertig.set_value();
        });
    }
    if (mitPNG) {
        k.png = PngKodierer::Kodiere(bild);
        if (k.png.isEmpty()) {
            if (b)
                b->genommen.store(true); // a worker not begun leaves it
            return std::nullopt;
        }
    }
    // True from exchange means the worker has begun, so its result is awaited; false means this
    // thread has just claimed the JPEG, and a worker that starts later returns at once.
    if (b && b->genommen.exchange(true)) {
        fertig.wait();
        k.jpeg = std::move(b->jpeg);
    } else {
        k.jpeg = kodiere(bild, "JPEG");
    }
    if (k.jpeg.isEmpty() || (mitPNG && k.png.isEmpty()))
        return std::nullopt;
    return k;
}

} // namespace Hilfsroutinen
