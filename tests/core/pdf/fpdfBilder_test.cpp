/*
 * Places JPEG and PNG files in rezo documents and checks the result at three levels: the record in
 * Images, the drawing operators in pages, and the finished bytes in buffer. Input comes from
 * PdfFixtur, partly with bytes patched, is written under Pfad and handed to Image. Refusals show
 * up in Meldungen, which keeps growing within a test, so the loops over damaged files compare its
 * size before and after a call. SchreibeGeprueft runs before buffer is examined, and PdfPeers
 * reads the written file back for a second opinion.
 */
#include "PdfTestHilfe.h"

#include <QDir>
#include <QFile>

using BilderTest = PdfTest;
using PdfFixtur::Chunk;

namespace {

// Page 1 exists on return, so callers can place images at once and find their output in pages[1].
std::unique_ptr<rezo> Dokument(const QString &unit = QStringLiteral("pt"))
{
    auto pdf = std::make_unique<rezo>(QStringLiteral("P"), unit, QStringLiteral("a4"));
    pdf->AddPage();
    return pdf;
}

// Page content ends in a newline, so split leaves an empty last element and the last real line
// sits one before it: "a\nb\n" gives "a", "b", "" and index 1 is taken. Content without a newline
// gives an empty array instead of a negative index.
QByteArray LetzteZeile(const rezo &pdf)
{
    const QList<QByteArray> zeilen = pdf.pages[pdf.Page].split('\n');
    return zeilen.size() >= 2 ? zeilen[zeilen.size() - 2] : QByteArray();
}

// Blocks of 4 by 4 pixels step through the colour indices: with 4 colours, pixel (8, 4) gets (2 +
// 1) % 4 = 3. The default of -1 matches no index and leaves the palette opaque. At least one
// colour is needed, since the count is used as a divisor.
QImage Palette(int farben, int transparent = -1)
{
    QImage bild(64, 48, QImage::Format_Indexed8);
    bild.setColorCount(farben);
    for (int i = 0; i < farben; ++i)
        bild.setColor(i,
                      i == transparent ? qRgba(0, 0, 0, 0)
                                       : qRgb(i * 255 / farben, 255 - i * 255 / farben, 100));
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, uint((x / 4 + y / 4) % farben));
    }
    return bild;
}

// The chunk list with the given chunk put in before the first IDAT.
QByteArray MitChunk(const QByteArray &png, const Chunk &neu)
{
    QList<Chunk> chunks = PdfFixtur::PngChunks(png);
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        if (chunks[i].typ == "IDAT") {
            // The insert moves the IDAT chunk to i + 1. Without the break the loop would meet it
            // again and insert without end.
            chunks.insert(i, neu);
            break;
        }
    }
    return PdfFixtur::PngAus(chunks);
}

// Works on its own copy, so one good picture can serve many cases and calls can be nested to
// change several bytes. Only the one byte changes; a PNG chunk's checksum is not recomputed.
QByteArray Gepatcht(QByteArray daten, qsizetype pos, char wert)
{
    daten[pos] = wert;
    return daten;
}

// The offset of the first frame header's component count in a JPEG from Qt.
qsizetype SofKomponenten(const QByteArray &jpeg)
{
    // The scan starts behind the two-byte start marker and looks for baseline (C0) or progressive
    // (C2) frames. From the FF byte come marker (2), length (2), precision (1), height (2) and
    // width (2), which puts the component count at offset 9.
    for (qsizetype i = 2; i + 1 < jpeg.size(); ++i) {
        const uchar m = uchar(jpeg[i + 1]);
        if (uchar(jpeg[i]) == 0xFF && (m == 0xC0 || m == 0xC2))
            return i + 9;
    }
    return -1;
}

} // namespace

// A side given as zero follows from the other side and the picture's ratio: width 150 of a 300 by
// 200 picture gives height 100, and height 50 gives width 75. With both at zero a pixel becomes a
// point in either unit. PDF measures y from the bottom, so the operator holds 841.89 - 28.35 - 200
// = 613.54.
TEST_F(BilderTest, PlacedSizeFollowsTheArguments)
{
    const QString datei = Pfad(QStringLiteral("foto.jpg"));
    ASSERT_TRUE(PdfFixtur::Schreibe(datei, PdfFixtur::Jpeg(PdfFixtur::Bild(300, 200))));
    const struct
    {
        const char *unit;
        double x, y, w, h;
        const char *zeile;
    } faelle[] = {
        {"pt", 28.35, 28.35, 300, 200, "q 300.00 0 0 200.00 28.35 613.54 cm /I1 Do Q"},
        {"pt", 0, 0, 0, 0, "q 300.00 0 0 200.00 0.00 641.89 cm /I1 Do Q"},
        {"pt", 10, 10, 150, 0, "q 150.00 0 0 100.00 10.00 731.89 cm /I1 Do Q"},
        {"pt", 10, 10, 0, 50, "q 75.00 0 0 50.00 10.00 781.89 cm /I1 Do Q"},
        {"mm", 0, 0, 0, 0, "q 300.00 0 0 200.00 0.00 641.89 cm /I1 Do Q"},
    };
    for (const auto &f : faelle) {
        auto pdf = Dokument(QLatin1String(f.unit));
        pdf->Image(datei, f.x, f.y, f.w, f.h);
        EXPECT_EQ(LetzteZeile(*pdf), QByteArray(f.zeile)) << f.unit << f.w << f.h;
    }
    auto mm = Dokument(QStringLiteral("mm"));
    mm->Image(datei, 0, 0, 0, 0, QString(), QStringLiteral("https://example.org"));
    // Link areas are held in points, so the size in user units has to be scaled back by the
    // document's unit factor.
    const PdfLinkBereich link = mm->PageLinks.value(1).value(0);
    EXPECT_NEAR(link.w, 300, 1e-9); // 105.83 mm
    EXPECT_NEAR(link.h, 200, 1e-9);
    EXPECT_TRUE(Meldungen().isEmpty());
}

TEST_F(BilderTest, AFileIsReadOnceHoweverOftenItIsPlaced)
{
    const QString datei = Pfad(QStringLiteral("einmal.jpg"));
    ASSERT_TRUE(PdfFixtur::Schreibe(datei, PdfFixtur::Jpeg(PdfFixtur::Bild(120, 80))));
    auto pdf = Dokument();
    pdf->Image(datei, 10, 10);
    // With the file gone, the later placements can succeed only from the record kept in Images
    // under the path.
    ASSERT_TRUE(QFile::remove(datei));
    pdf->Image(datei, 10, 200, 60);
    pdf->AddPage();
    pdf->Image(datei, 10, 10, 0, 0, QStringLiteral("png")); // the type is not looked at again
    EXPECT_EQ(pdf->Images.size(), 1);
    EXPECT_EQ(pdf->pages[1].count("/I1 Do Q"), 2);
    EXPECT_EQ(pdf->pages[2].count("/I1 Do Q"), 1);
    const QString pfad = SchreibeGeprueft(*pdf, QStringLiteral("einmal.pdf"));
    EXPECT_EQ(pdf->buffer.count("/Subtype /Image"), 1);
    EXPECT_EQ(PdfPeers::ImageZeilen(pfad).size(), 3); // three placements of one object
    EXPECT_TRUE(Meldungen().isEmpty());
}

// All six files hold the same JPEG bytes, so differences in outcome come from the name or the type
// argument alone. The accepted names cover upper case, a dot in the folder and two dots in the
// file name.
TEST_F(BilderTest, TypeComesFromTheFileNameOrTheArgument)
{
    const QByteArray jpeg = PdfFixtur::Jpeg(PdfFixtur::Bild(40, 30));
    ASSERT_TRUE(QDir().mkpath(Pfad(QStringLiteral("my.photos"))));
    const QString gross = Pfad(QStringLiteral("PHOTO.JPG"));
    const QString ordnerMitPunkt = Pfad(QStringLiteral("my.photos/a.jpg"));
    const QString alsPng = Pfad(QStringLiteral("x.png"));
    const QString ohne = Pfad(QStringLiteral("ohne"));
    const QString gif = Pfad(QStringLiteral("bild.gif"));
    const QString doppelt = Pfad(QStringLiteral("archiv.tar.jpeg"));
    for (const QString &p : {gross, ordnerMitPunkt, alsPng, ohne, gif, doppelt})
        ASSERT_TRUE(PdfFixtur::Schreibe(p, jpeg));

    auto pdf = Dokument();
    pdf->Image(gross, 0, 0);
    pdf->Image(ordnerMitPunkt, 0, 0); // a dot in the folder name is no extension
    pdf->Image(doppelt, 0, 0);
    pdf->Image(ohne, 0, 0, 0, 0, QStringLiteral("JPEG"));
    EXPECT_EQ(pdf->Images.size(), 4);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join('|').toStdString();

    // The type argument outranks the extension: x.png is refused as "tiff" in the last call. The
    // file "fehlt" was not written, yet the complaint is about its extension, so the type is
    // settled before the file is opened. The first refusal of x.png leaves no record behind,
    // otherwise the second call would add no message.
    pdf->Image(alsPng, 0, 0, 0, 0, QStringLiteral("png"));
    pdf->Image(Pfad(QStringLiteral("fehlt")), 0, 0);
    pdf->Image(gif, 0, 0);
    pdf->Image(alsPng, 0, 0, 0, 0, QStringLiteral("tiff"));
    EXPECT_EQ(Meldungen(),
              QStringList({QStringLiteral("Not a PNG file: ") + alsPng,
                           QStringLiteral("Image file has no extension and no type was "
                                          "specified: ")
                               + Pfad(QStringLiteral("fehlt")),
                           QStringLiteral("Unsupported image type: gif"),
                           QStringLiteral("Unsupported image type: tiff")}));
    EXPECT_EQ(pdf->Images.size(), 4);
    EXPECT_EQ(pdf->pages[1].count(" Do Q"), 4); // nothing drawn for the refused ones
}

TEST_F(BilderTest, JpegRecordsTellTheirColourSpace)
{
    const QByteArray rgb = PdfFixtur::Jpeg(PdfFixtur::Bild(64, 48));
    const QByteArray grau = PdfFixtur::Jpeg(PdfFixtur::Bild(64, 48, QImage::Format_Grayscale8));
    const QByteArray progressiv = PdfFixtur::Jpeg(PdfFixtur::Bild(64, 48), 80, true);
    const QByteArray cmyk = PdfFixtur::JpegVierKomponenten(grau);
    // Qt must be able to decode the constructed four-component file; otherwise a refusal by Image
    // would say nothing about its CMYK handling.
    ASSERT_FALSE(QImage::fromData(cmyk).isNull());
    const struct
    {
        const char *name;
        QByteArray daten;
        const char *cs;
    } faelle[] = {
        {"rgb.jpg", rgb, "DeviceRGB"},
        {"grau.jpg", grau, "DeviceGray"},
        {"progressiv.jpeg", progressiv, "DeviceRGB"},
        {"cmyk.jpg", cmyk, "DeviceCMYK"},
    };
    auto pdf = Dokument();
    for (const auto &f : faelle) {
        const QString datei = Pfad(QLatin1String(f.name));
        ASSERT_TRUE(PdfFixtur::Schreibe(datei, f.daten));
        pdf->Image(datei, 10, 10);
        const PdfBild *bild = pdf->Images.value(datei);
        ASSERT_TRUE(bild) << f.name;
        EXPECT_EQ(bild->w, 64);
        EXPECT_EQ(bild->h, 48);
        EXPECT_EQ(bild->bpc, 8);
        EXPECT_EQ(bild->cs, QLatin1String(f.cs)) << f.name;
        EXPECT_EQ(bild->f, QStringLiteral("DCTDecode"));
        EXPECT_EQ(bild->data, f.daten); // the file as it is
        EXPECT_TRUE(bild->parms.isEmpty());
    }
    // Confirms that the fixture really has a progressive frame marker, so that case does not
    // quietly repeat the baseline one.
    EXPECT_TRUE(progressiv.contains("\xFF\xC2"));
    const QString pfad = SchreibeGeprueft(*pdf, QStringLiteral("jpeg.pdf"));
    // The reversed ranges invert the four ink components. A count of one shows that the RGB and
    // grey pictures go without the entry.
    EXPECT_EQ(pdf->buffer.count("/Decode [1 0 1 0 1 0 1 0]"), 1);
    EXPECT_TRUE(pdf->buffer.contains("/ColorSpace /DeviceCMYK\n/Decode [1 0 1 0 1 0 1 0]\n"
                                     "/BitsPerComponent 8\n/Filter /DCTDecode\n"));

    // Rows follow the order of placement, so their index matches faelle. Column 0 is the page, 3
    // and 4 are width and height, 5 the colour space, 6 the component count, 7 the bit depth and 8
    // the encoding.
    const QList<QStringList> zeilen = PdfPeers::ImageZeilen(pfad);
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen[1][5], QStringLiteral("gray"));
    EXPECT_EQ(zeilen[3][5], QStringLiteral("cmyk"));
    // The JPEG files come out of the PDF byte for byte.
    const QStringList heraus = PdfPeers::ExtrahiereBilder(pfad, Pfad(QStringLiteral("heraus")));
    ASSERT_EQ(heraus.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QFile f(heraus[i]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), faelle[i].daten) << faelle[i].name;
    }
}

// The embedded preview has a frame header of its own, which must not be taken for the picture's.
// Both are 4:3, so the drawn size of 200 by 150 would be the same for either; the checks on 640
// and 480 are what tell them apart.
TEST_F(BilderTest, CameraJpegWithThumbnailGivesTheMainPicture)
{
    const QByteArray haupt = PdfFixtur::Jpeg(PdfFixtur::Bild(640, 480));
    const QByteArray vorschau = PdfFixtur::Jpeg(PdfFixtur::Bild(160, 120));
    const QByteArray kamera = PdfFixtur::JpegMitVorschau(haupt, vorschau);
    const QString datei = Pfad(QStringLiteral("kamera.jpg"));
    ASSERT_TRUE(PdfFixtur::Schreibe(datei, kamera));
    ASSERT_FALSE(QImage::fromData(kamera).isNull());

    auto pdf = Dokument();
    pdf->Image(datei, 0, 0, 200);
    ASSERT_TRUE(Meldungen().isEmpty()) << Meldungen().join('|').toStdString();
    const PdfBild *bild = pdf->Images.value(datei);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->w, 640);
    EXPECT_EQ(bild->h, 480);
    EXPECT_EQ(LetzteZeile(*pdf), QByteArray("q 200.00 0 0 150.00 0.00 691.89 cm /I1 Do Q"));
    const QString pfad = SchreibeGeprueft(*pdf, QStringLiteral("kamera.pdf"));
    const QList<QStringList> zeilen = PdfPeers::ImageZeilen(pfad);
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen[0].mid(2, 7),
              QStringList({QStringLiteral("image"), QStringLiteral("640"), QStringLiteral("480"),
                           QStringLiteral("rgb"), QStringLiteral("3"), QStringLiteral("8"),
                           QStringLiteral("jpeg")}));
}

TEST_F(BilderTest, DamagedJpegIsRefusedClearly)
{
    const QByteArray gut = PdfFixtur::Jpeg(PdfFixtur::Bild(64, 48));
    // Steps back from the component count to the FF byte of the frame marker, the base for the
    // cuts and patches below.
    const qsizetype sof = SofKomponenten(gut) - 9;
    QByteArray langesSegment = gut;
    // Offset 4 is the high byte of the first segment's length, behind the start marker and the
    // segment marker. With 0x7F there the length is at least 32512.
    langesSegment[4] = char(0x7F); // the first segment claims to run far past the end
    // The cut at sof + 6 keeps the marker, length, precision and half of the height. The zero
    // width case clears both width bytes, at sof + 7 and sof + 8.
    const struct
    {
        const char *name;
        QByteArray daten;
    } faelle[] = {
        {"empty", QByteArray()},
        {"no start of image", "\xFF\xE0" + gut.mid(2)},
        {"end before frame", QByteArray("\xFF\xD8\xFF\xD9", 4) + gut.mid(2)},
        {"cut before the frame header", gut.left(sof)},
        {"cut inside the frame header", gut.left(sof + 6)},
        {"segment longer than the file", langesSegment.left(sof + 20)},
        {"zero width", Gepatcht(Gepatcht(gut, sof + 7, 0), sof + 8, 0)},
        {"text", QByteArray("this is no picture at all")},
    };
    auto pdf = Dokument();
    for (const auto &f : faelle) {
        const QString datei = Pfad(QStringLiteral("kaputt.jpg"));
        QFile::remove(datei);
        ASSERT_TRUE(PdfFixtur::Schreibe(datei, f.daten));
        // The same path is used for every case, which works because a refused file leaves no entry
        // in Images. Comparing the count also shows that a refusal gives exactly one message.
        const qsizetype vorher = Meldungen().size();
        pdf->Image(datei, 0, 0);
        ASSERT_EQ(Meldungen().size(), vorher + 1) << f.name;
        EXPECT_EQ(Meldungen().last(), QStringLiteral("Missing or incorrect image file: ") + datei)
            << f.name;
    }
    // A missing JPEG gets the same message as a damaged one, unlike a missing PNG, which has its
    // own.
    pdf->Image(Pfad(QStringLiteral("gibtsnicht.jpg")), 0, 0);
    EXPECT_EQ(Meldungen().last(),
              QStringLiteral("Missing or incorrect image file: ")
                  + Pfad(QStringLiteral("gibtsnicht.jpg")));
    EXPECT_EQ(pdf->Images.size(), 0);
    EXPECT_FALSE(pdf->pages[1].contains(" Do Q"));
    SchreibeGeprueft(*pdf, QStringLiteral("ohneBilder.pdf"));
}

// The compressed PNG data goes into the PDF with its row filters still in place, so the reader
// needs the predictor, colours, depth and columns to undo them. Palettes take three bytes a
// colour: 16 colours make 48 bytes and the two of the mono picture make 6.
TEST_F(BilderTest, PngRecordsCarryTheirDecodeParameters)
{
    const QImage rgb = PdfFixtur::Bild(70, 50, QImage::Format_RGB32);
    const QImage grau = PdfFixtur::Bild(70, 50, QImage::Format_Grayscale8);
    const QImage palette = Palette(16);
    const QImage mono = PdfFixtur::Bild(70, 50, QImage::Format_Mono);
    const struct
    {
        const char *name;
        QImage bild;
        const char *cs;
        int paletteBytes;
    } faelle[] = {
        {"rgb.png", rgb, "DeviceRGB", 0},
        {"grau.png", grau, "DeviceGray", 0},
        {"palette.png", palette, "Indexed", 48},
        {"mono.png", mono, "Indexed", 6},
    };
    auto pdf = Dokument();
    for (const auto &f : faelle) {
        const QString datei = Pfad(QLatin1String(f.name));
        const QByteArray png = PdfFixtur::Png(f.bild);
        ASSERT_TRUE(PdfFixtur::Schreibe(datei, png));
        pdf->Image(datei, 10, 10);
        const PdfBild *bild = pdf->Images.value(datei);
        ASSERT_TRUE(bild) << f.name << Meldungen().join('|').toStdString();
        const QList<Chunk> chunks = PdfFixtur::PngChunks(png);
        // Byte 8 of the IHDR data, after four bytes each of width and height, is the bit depth.
        // Reading it from the file avoids assuming which depth Qt chose when writing.
        const int tiefe = uchar(chunks[0].daten[8]);
        EXPECT_EQ(bild->w, f.bild.width());
        EXPECT_EQ(bild->h, f.bild.height());
        EXPECT_EQ(bild->cs, QLatin1String(f.cs)) << f.name;
        EXPECT_EQ(bild->bpc, tiefe);
        EXPECT_EQ(bild->f, QStringLiteral("FlateDecode"));
        EXPECT_EQ(bild->parms,
                  QStringLiteral("/DecodeParms <</Predictor 15 /Colors %1 "
                                 "/BitsPerComponent %2 /Columns %3>>")
                      .arg(bild->cs == QLatin1String("DeviceRGB") ? 3 : 1)
                      .arg(tiefe)
                      .arg(f.bild.width()));
        EXPECT_EQ(bild->pal.size(), f.paletteBytes) << f.name;
        EXPECT_TRUE(bild->trns.isEmpty());
    }
    // The strings in the loop are assembled from the picture's values; this one is spelled out in
    // full as a fixed point.
    EXPECT_EQ(pdf->Images.value(Pfad(QStringLiteral("rgb.png")))->parms,
              QStringLiteral("/DecodeParms <</Predictor 15 /Colors 3 /BitsPerComponent 8 "
                             "/Columns 70>>"));

    // Lossless through the PDF: what a reader decodes is the picture that went in.
    const QString pfad = SchreibeGeprueft(*pdf, QStringLiteral("png.pdf"));
    const QStringList heraus = PdfPeers::ExtrahiereBilder(pfad, Pfad(QStringLiteral("heraus")));
    ASSERT_EQ(heraus.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // Extracted pictures may come back in another pixel format, so both sides are converted
        // before comparing.
        const QImage gelesen = QImage(heraus[i]).convertToFormat(QImage::Format_RGB32);
        const QImage original = faelle[i].bild.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(gelesen, original) << faelle[i].name;
    }
    const QList<QStringList> zeilen = PdfPeers::ImageZeilen(pfad);
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen[2][5], QStringLiteral("index"));
}

// Grey and RGB files store the transparent colour as two bytes a component, so 00 80 is 128.
// Palette files store one alpha byte per index, and the index with alpha 0 becomes the key: FF FF
// 00 FF gives 2. Partial alpha such as 80 sets no mask, and a grey entry of one byte is ignored.
// The mask repeats each value as minimum and maximum. Data with zero bytes needs its length given,
// or it would end at the first zero.
TEST_F(BilderTest, PngTransparencyBecomesAColourKeyMask)
{
    const QByteArray grau = PdfFixtur::Png(PdfFixtur::Bild(20, 10, QImage::Format_Grayscale8));
    const QByteArray rgb = PdfFixtur::Png(PdfFixtur::Bild(20, 10, QImage::Format_RGB32));
    const QByteArray palette = PdfFixtur::Png(Palette(4));
    const struct
    {
        const char *name;
        QByteArray png;
        QList<int> trns;
        const char *maske;
    } faelle[] = {
        {"grey", MitChunk(grau, {"tRNS", QByteArray("\x00\x80", 2)}), {128}, "/Mask [128 128]"},
        {"rgb",
         MitChunk(rgb, {"tRNS", QByteArray("\x00\xFF\x00\x00\x00\x00", 6)}),
         {255, 0, 0},
         "/Mask [255 255 0 0 0 0]"},
        {"palette",
         MitChunk(palette, {"tRNS", QByteArray("\xFF\xFF\x00\xFF", 4)}),
         {2},
         "/Mask [2 2]"},
        {"palette opaque", MitChunk(palette, {"tRNS", QByteArray("\xFF\x80", 2)}), {}, nullptr},
        {"grey too short", MitChunk(grau, {"tRNS", QByteArray("\x00", 1)}), {}, nullptr},
        {"qt's own", PdfFixtur::Png(Palette(4, 3)), {3}, "/Mask [3 3]"},
    };
    for (const auto &f : faelle) {
        // Accepted pictures are remembered by path, so reusing t.png in one document would return
        // the first case's record.
        auto pdf = Dokument();
        const QString datei = Pfad(QStringLiteral("t.png"));
        ASSERT_TRUE(PdfFixtur::Schreibe(datei, f.png));
        pdf->Image(datei, 0, 0);
        const PdfBild *bild = pdf->Images.value(datei);
        ASSERT_TRUE(bild) << f.name;
        EXPECT_EQ(bild->trns, f.trns) << f.name;
        SchreibeGeprueft(*pdf, QStringLiteral("t.pdf"));
        if (f.maske)
            EXPECT_TRUE(pdf->buffer.contains(QByteArray(f.maske) + '\n')) << f.name;
        else
            EXPECT_FALSE(pdf->buffer.contains("/Mask")) << f.name;
    }
}

TEST_F(BilderTest, PngImageDataIsJoinedAndEndsAtIend)
{
    // Enough noise that the data is large, then cut into three IDAT chunks.
    QImage rauschen(200, 200, QImage::Format_RGB32);
    quint32 z = 12345;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            // Unsigned overflow wraps, so the fixed start value gives the same noise on every run.
            // The shift by 8 leaves 24 bits, one RGB colour.
            z = z * 1103515245 + 12345;
            rauschen.setPixel(x, y, z >> 8);
        }
    }
    QList<Chunk> chunks = PdfFixtur::PngChunks(PdfFixtur::Png(rauschen));
    QByteArray idat;
    QList<Chunk> neu;
    // IEND is left out here because it has to be placed between the real data and the stray chunk
    // added below.
    for (const Chunk &c : chunks) {
        if (c.typ == "IDAT")
            idat += c.daten;
        else if (c.typ != "IEND")
            neu << c;
    }
    // The last piece runs to the end and takes the division's remainder: 100 bytes would split
    // into 33, 33 and 34. The pieces must be joined in file order across the text chunk, while the
    // IDAT after IEND must not be added.
    const qsizetype drittel = idat.size() / 3;
    neu << Chunk {"IDAT", idat.left(drittel)} << Chunk {"tEXt", "Comment\0between"}
        << Chunk {"IDAT", idat.mid(drittel, drittel)} << Chunk {"IDAT", idat.mid(2 * drittel)}
        << Chunk {"IEND", {}} << Chunk {"IDAT", "after the end"};
    const QString datei = Pfad(QStringLiteral("geteilt.png"));
    ASSERT_TRUE(PdfFixtur::Schreibe(datei, PdfFixtur::PngAus(neu)));

    auto pdf = Dokument();
    pdf->Image(datei, 0, 0);
    ASSERT_TRUE(pdf->Images.value(datei));
    EXPECT_EQ(pdf->Images.value(datei)->data, idat);
    const QString pfad = SchreibeGeprueft(*pdf, QStringLiteral("geteilt.pdf"));
    const QStringList heraus = PdfPeers::ExtrahiereBilder(pfad, Pfad(QStringLiteral("heraus")));
    ASSERT_EQ(heraus.size(), 1);
    EXPECT_EQ(QImage(heraus[0]).convertToFormat(QImage::Format_RGB32), rauschen);
}

// The patched offsets follow from the 8-byte signature and the IHDR chunk: length at 8, type at
// 12, width at 16, height at 20, depth at 24, colour type at 25, compression at 26, filter at 27
// and interlacing at 28. After the 4-byte checksum the next chunk begins at 33.
TEST_F(BilderTest, UnusablePngIsRefusedWithItsReason)
{
    const QByteArray gut = PdfFixtur::Png(PdfFixtur::Bild(30, 20, QImage::Format_RGB32));
    QList<Chunk> ohnePlte = PdfFixtur::PngChunks(PdfFixtur::Png(Palette(4)));
    ohnePlte.removeIf([](const Chunk &c) { return c.typ == "PLTE"; });
    QList<Chunk> ohneIdat = PdfFixtur::PngChunks(gut);
    ohneIdat.removeIf([](const Chunk &c) { return c.typ == "IDAT"; });
    QList<Chunk> schiefePalette = PdfFixtur::PngChunks(PdfFixtur::Png(Palette(4)));
    // Four colours take 12 bytes; dropping one leaves 11, which is not a multiple of three.
    for (Chunk &c : schiefePalette) {
        if (c.typ == "PLTE")
            c.daten.chop(1);
    }
    QByteArray langerChunk = gut;
    langerChunk[33] = char(0x10); // the chunk after IHDR claims 256 MB

    // Where several things are wrong, the expected text fixes the order of the checks: depth 16
    // with colour type 6 is reported as depth, not as alpha. Patched headers keep their old
    // checksum and are still reported by the field concerned. Cutting 30 bytes removes the 12-byte
    // IEND and part of what precedes it.
    const struct
    {
        const char *name;
        QByteArray png;
        const char *meldung;
    } faelle[] = {
        {"not png", QByteArray("GIF89a........................"), "Not a PNG file: "},
        {"short", gut.left(5), "Not a PNG file: "},
        {"no IHDR", Gepatcht(gut, 12, 'X'), "Incorrect PNG file: "},
        {"IHDR too short", Gepatcht(gut, 11, 12), "Incorrect PNG file: "},
        {"16-bit", PdfFixtur::Png(PdfFixtur::Bild(8, 8, QImage::Format_Grayscale16)),
         "16-bit depth not supported: "},
        {"16-bit before colour type", Gepatcht(Gepatcht(gut, 24, 16), 25, 6),
         "16-bit depth not supported: "},
        {"alpha", PdfFixtur::Png(PdfFixtur::Bild(8, 8, QImage::Format_ARGB32)),
         "Alpha channel not supported: "},
        {"grey alpha", Gepatcht(gut, 25, 4), "Alpha channel not supported: "},
        {"compression", Gepatcht(gut, 26, 1), "Unknown compression method: "},
        {"filter", Gepatcht(gut, 27, 1), "Unknown filter method: "},
        {"interlaced", Gepatcht(gut, 28, 1), "Interlacing not supported: "},
        {"bad depth", Gepatcht(gut, 24, 3), "Incorrect PNG file: "},
        {"zero width", Gepatcht(Gepatcht(gut, 18, 0), 19, 0), "Incorrect PNG file: "},
        {"no palette", PdfFixtur::PngAus(ohnePlte), "Missing palette in "},
        {"palette not in threes", PdfFixtur::PngAus(schiefePalette), "Incorrect PNG file: "},
        {"no image data", PdfFixtur::PngAus(ohneIdat), "Incorrect PNG file: "},
        {"cut short", gut.left(gut.size() - 30), "Incorrect PNG file: "},
        {"chunk longer than the file", langerChunk, "Incorrect PNG file: "},
    };
    auto pdf = Dokument();
    for (const auto &f : faelle) {
        const QString datei = Pfad(QStringLiteral("kaputt.png"));
        QFile::remove(datei);
        ASSERT_TRUE(PdfFixtur::Schreibe(datei, f.png));
        const qsizetype vorher = Meldungen().size();
        pdf->Image(datei, 0, 0);
        ASSERT_EQ(Meldungen().size(), vorher + 1) << f.name;
        EXPECT_EQ(Meldungen().last(), QLatin1String(f.meldung) + datei) << f.name;
    }
    pdf->Image(Pfad(QStringLiteral("gibtsnicht.png")), 0, 0);
    EXPECT_EQ(Meldungen().last(),
              QStringLiteral("Cannot read image file: ") + Pfad(QStringLiteral("gibtsnicht.png")));
    EXPECT_EQ(pdf->Images.size(), 0);
    SchreibeGeprueft(*pdf, QStringLiteral("ohnePng.pdf"));
}

// Numbering starts from 2, and with two pages and no font selected the first image becomes object
// 7. Its palette takes 8, which moves the JPEG to 9. Index numbers start at zero, so 16 colours
// give the 15 in the colour space.
TEST_F(BilderTest, ImageObjectsFollowTheFontsWithTheirPalettes)
{
    const QString png = Pfad(QStringLiteral("palette.png"));
    const QString jpg = Pfad(QStringLiteral("foto.jpg"));
    const QImage palette = Palette(16);
    ASSERT_TRUE(PdfFixtur::Schreibe(png, PdfFixtur::Png(palette)));
    ASSERT_TRUE(PdfFixtur::Schreibe(jpg, PdfFixtur::Jpeg(PdfFixtur::Bild(640, 480))));
    // Compress decides whether the palette stream is deflated. The PNG data keeps its FlateDecode
    // filter in both runs because it is already compressed in the file.
    for (const bool komprimiert : {true, false}) {
        rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
        pdf.Compress = komprimiert;
        pdf.AddPage();
        pdf.Image(png, 10, 10, 100);
        pdf.AddPage();
        pdf.Image(jpg, 10, 10, 300);
        // A second placement of the palette picture adds a third row in the reader's list but no
        // third image object.
        pdf.Image(png, 10, 400, 50);
        const QString pfad = SchreibeGeprueft(pdf, QStringLiteral("objekte.pdf"));
        const QByteArray &d = pdf.buffer;
        EXPECT_EQ(pdf.Images.value(png)->n, 7);
        EXPECT_EQ(pdf.Images.value(jpg)->n, 9);
        EXPECT_TRUE(d.contains("7 0 obj\n<</Type /XObject\n/Subtype /Image\n/Width 64\n"
                               "/Height 48\n/ColorSpace [/Indexed /DeviceRGB 15 8 0 R]\n"
                               "/BitsPerComponent 8\n/Filter /FlateDecode\n"
                               "/DecodeParms <</Predictor 15 /Colors 1 /BitsPerComponent 8 "
                               "/Columns 64>>\n/Length "));
        if (komprimiert) {
            EXPECT_TRUE(d.contains("8 0 obj\n<</Filter /FlateDecode /Length "));
        } else {
            EXPECT_TRUE(d.contains("8 0 obj\n<</Length 48>>\nstream\n"));
        }
        EXPECT_TRUE(d.contains("9 0 obj\n<</Type /XObject\n/Subtype /Image\n/Width 640\n"
                               "/Height 480\n/ColorSpace /DeviceRGB\n/BitsPerComponent 8\n"
                               "/Filter /DCTDecode\n/Length "));
        EXPECT_TRUE(d.contains("/XObject <<\n/I1 7 0 R\n/I2 9 0 R\n>>"));
        EXPECT_EQ(d.count("/Subtype /Image"), 2);

        const QList<QStringList> zeilen = PdfPeers::ImageZeilen(pfad);
        ASSERT_EQ(zeilen.size(), 3);
        EXPECT_EQ(zeilen[0][0], QStringLiteral("1"));
        EXPECT_EQ(zeilen[0].mid(3, 6),
                  QStringList({QStringLiteral("64"), QStringLiteral("48"), QStringLiteral("index"),
                               QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("image")}));
        EXPECT_EQ(zeilen[1][0], QStringLiteral("2"));
        EXPECT_EQ(zeilen[1].mid(3, 6),
                  QStringList({QStringLiteral("640"), QStringLiteral("480"), QStringLiteral("rgb"),
                               QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("jpeg")}));
    }
}
