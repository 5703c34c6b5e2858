/*
 * Checks PngKodierer::Kodiere against Qt's own PNG writer: each picture is encoded both ways, both
 * results go through the same Qt reader, and the decoded images are compared, not the compressed
 * bytes. The pictures come from one generator with a fixed seed, converted to the pixel formats
 * and given the metadata named in a table that the main test walks. Two further tests bound the
 * encoded size of a smooth gradient and fix the answer for a null image.
 */
#include "core/util/PngKodierer.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Grain over a gradient with a few hard edges, as a photograph has; an odd width, so that
// rows that are not a multiple of four bytes show.
QImage foto(QImage::Format format, bool durchsichtig)
{
    // QImage pads rows to four bytes: 97 pixels take 291 bytes in RGB888 and 97 in Grayscale8,
    // stored as 292 and 100. An encoder that took the stride for the row length would carry
    // padding into the picture.
    QImage bild(97, 61, QImage::Format_ARGB32);
    // The fixed seed gives the same grain on every call, so a failure can be repeated.
    QRandomGenerator zufall(7);
    for (int y = 0; y < bild.height(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const int rausch = int(zufall.bounded(24));
            // Cells of 13 by 9 pixels alternate like a chessboard: (12, 0) gets 0 and (13, 0) gets
            // 90, which makes the hard edges.
            const int kante = (x / 13 + y / 9) % 2 ? 90 : 0;
            // Alpha covers the whole range: 0 at (0, 0), and 36 * 7 + 1 * 3 = 255 at (36, 1).
            const int a = durchsichtig ? int((x * 7 + y * 3) % 256) : 255;
            zeile[x] = qRgba((x * 2 + rausch + kante) % 256, (y * 4 + rausch) % 256,
                             (x + y + kante) % 256, a);
        }
    }
    // The two axes differ, so a swap of horizontal and vertical resolution would show.
    bild.setDotsPerMeterX(2835);
    bild.setDotsPerMeterY(3937);
    // The pixels are written as ARGB32, where each one is a single QRgb, and reach the other
    // formats by conversion, which keeps the resolution.
    return bild.convertToFormat(format);
}

QByteArray mitQt(const QImage &bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter(&puffer, "png").write(bild);
    return daten;
}

QImage lies(const QByteArray &daten)
{
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader r(&puffer, "png");
    return r.read();
}

struct Fall
{
    const char *name;
    // A function rather than an image, so each picture is made when the test asks for it and not
    // while the static table is being built.
    std::function<QImage()> bild;
};

const Fall Faelle[] = {
    {"opaque RGB32", [] { return foto(QImage::Format_RGB32, false); }},
    {"opaque ARGB32", [] { return foto(QImage::Format_ARGB32, false); }},
    {"ARGB32 with transparency", [] { return foto(QImage::Format_ARGB32, true); }},
    {"premultiplied", [] { return foto(QImage::Format_ARGB32_Premultiplied, true); }},
    {"RGB888", [] { return foto(QImage::Format_RGB888, false); }},
    {"RGBX8888", [] { return foto(QImage::Format_RGBX8888, false); }},
    {"RGBA8888", [] { return foto(QImage::Format_RGBA8888, true); }},
    {"RGBA8888 premultiplied", [] { return foto(QImage::Format_RGBA8888_Premultiplied, true); }},
    {"grey", [] { return foto(QImage::Format_Grayscale8, false); }},
    {"indexed", [] { return foto(QImage::Format_Indexed8, false); }},
    {"16 bits a channel", [] { return foto(QImage::Format_RGBA64, true); }},
    {"RGB16", [] { return foto(QImage::Format_RGB16, false); }},
    {"no resolution",
     [] {
         // foto sets a resolution on every picture, so this case has to clear it.
         QImage b = foto(QImage::Format_RGB32, false);
         b.setDotsPerMeterX(0);
         b.setDotsPerMeterY(0);
         return b;
     }},
    {"an offset",
     [] {
         QImage b = foto(QImage::Format_ARGB32, true);
         b.setOffset(QPoint(12, -5));
         return b;
     }},
    {"a text",
     [] {
         QImage b = foto(QImage::Format_RGB32, false);
         b.setText(QStringLiteral("Description"), QStringLiteral("Lok 42"));
         return b;
     }},
    {"a colour space",
     [] {
         QImage b = foto(QImage::Format_ARGB32, false);
         b.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
         return b;
     }},
    {"one pixel", [] { return foto(QImage::Format_RGB32, false).copy(0, 0, 1, 1); }},
};

// A picture stored as PNG reads back exactly as the one Qt's own writer makes: the same
// pixels in the same format, the same resolution, offset, texts and colour space.
TEST(PngKodierer, ThePictureReadsBackAsFromQtsOwnWriter)
{
    for (const Fall &f : Faelle) {
        SCOPED_TRACE(f.name);
        const QImage bild = f.bild();
        const QByteArray unsere = PngKodierer::Kodiere(bild);
        ASSERT_TRUE(unsere.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage gelesen = lies(unsere);
        // The reference passes through the same reader, so whatever PNG storage itself changes,
        // such as the pixel format that comes back, is the same on both sides.
        const QImage heute = lies(mitQt(bild));
        ASSERT_FALSE(gelesen.isNull());
        EXPECT_EQ(gelesen.format(), heute.format());
        // QImage's comparison does not look at resolution, offset or texts, which is why they are
        // checked one by one below.
        EXPECT_TRUE(gelesen == heute) << "pixels differ";
        EXPECT_EQ(gelesen.dotsPerMeterX(), heute.dotsPerMeterX());
        EXPECT_EQ(gelesen.dotsPerMeterY(), heute.dotsPerMeterY());
        EXPECT_EQ(gelesen.offset(), heute.offset());
        EXPECT_EQ(gelesen.textKeys(), heute.textKeys());
        EXPECT_EQ(gelesen.colorSpace(), heute.colorSpace());
    }
}

// Qt's writer reads its compression on a scale to 100, where 1 means none at all: every way
// through compresses, so a smooth picture shrinks to a fraction of its pixels' bytes.
TEST(PngKodierer, EveryWayThroughCompresses)
{
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_Grayscale8, QImage::Format_RGBA64}) {
        SCOPED_TRACE(int(format));
        QImage bild(400, 300, QImage::Format_RGB32);
        QPainter p(&bild);
        QLinearGradient verlauf(0, 0, 400, 300);
        verlauf.setColorAt(0, Qt::darkBlue);
        verlauf.setColorAt(1, Qt::white);
        p.fillRect(bild.rect(), verlauf);
        p.end();
        const QImage b = bild.convertToFormat(format);
        const QByteArray daten = PngKodierer::Kodiere(b);
        // The limits follow the format: 400 x 300 pixels are 480000 bytes in RGB32, 120000 in grey
        // and 960000 in RGBA64, so the files must stay below 120000, 30000 and 240000 bytes.
        EXPECT_LT(daten.size(), b.sizeInBytes() / 4);
        EXPECT_TRUE(lies(daten) == lies(mitQt(b)));
    }
}

TEST(PngKodierer, ANullPictureGivesNothing)
{
    EXPECT_TRUE(PngKodierer::Kodiere(QImage()).isEmpty());
}

} // namespace
