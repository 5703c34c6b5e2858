#include "core/util/PngKodierer.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>

#include <png.h>

#include <csetjmp>

namespace PngKodierer {

namespace {

constexpr int Stufe = 1;
// Qt's PNG handler reads its compression on a scale of 0 to 100 (times 9 / 91), so level 1 is
// any value from 11 to 20; 1 would give level 0, no compression at all.
constexpr int QtStufe = 15;

void anhaengen(png_structp png, png_bytep daten, png_size_t n)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(daten), qsizetype(n));
}

void nichts(png_structp) { }

// libpng reports its errors by a long jump back here; between setjmp and the jump only plain
// values live on this frame, so nothing is skipped that needs destroying.
bool schreibe(const QImage &zeilen, bool alpha, int dpmX, int dpmY, QPoint versatz,
              QByteArray *ziel)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, ziel, anhaengen, nichts);
    png_set_compression_level(png, Stufe);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_buffer_size(png, 256 * 1024);
    const int hoehe = zeilen.height();
    png_set_IHDR(png, info, png_uint_32(zeilen.width()), png_uint_32(hoehe), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (dpmX > 0 && dpmY > 0)
        png_set_pHYs(png, info, png_uint_32(dpmX), png_uint_32(dpmY), PNG_RESOLUTION_METER);
    if (!versatz.isNull())
        png_set_oFFs(png, info, versatz.x(), versatz.y(), PNG_OFFSET_PIXEL);
    png_write_info(png, info);
    for (int y = 0; y < hoehe; ++y)
        png_write_row(png, const_cast<png_bytep>(zeilen.constScanLine(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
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
    // any other as RGB.
    const bool alpha = bild.hasAlphaChannel();
    const QImage zeilen =
        bild.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    QByteArray daten;
    // A photograph keeps about a third of its bytes.
    daten.reserve(qsizetype(zeilen.sizeInBytes() / 2));
    if (zeilen.isNull()
        || !schreibe(zeilen, alpha, bild.dotsPerMeterX(), bild.dotsPerMeterY(), bild.offset(),
                     &daten))
        return QByteArray();
    return daten;
}

} // namespace PngKodierer
