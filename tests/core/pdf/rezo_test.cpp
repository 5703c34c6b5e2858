/*
 * Builds small PDF documents with rezo and checks them on two levels: the object's own state, such
 * as pages, Images and buffer, and the written file as read back through PdfPeers. The tests cover
 * page sizes, pictures given as a file or as a QImage, and a text document that runs over a page
 * break. SchreibeGeprueft returns the path that the read-back checks work on.
 */
#include "PdfTestHilfe.h"

#include <QDir>
#include <QFile>

using RezoTest = PdfTest;

TEST_F(RezoTest, PageSizeInWholeUnits)
{
    // The expected sizes are cut down to whole points, not rounded: A4 is 595.28 by 841.89 points
    // and is reported as 595 by 841. Landscape swaps the two values.
    const struct
    {
        const char *orientation, *format;
        qint64 breite, hoehe;
    } faelle[] = {
        {"P", "a4", 595, 841},  {"L", "a4", 841, 595},     {"P", "letter", 612, 792},
        {"P", "a3", 841, 1190}, {"L", "legal", 1008, 612},
    };
    for (const auto &f : faelle) {
        rezo pdf(QLatin1String(f.orientation), QStringLiteral("pt"), QLatin1String(f.format));
        pdf.SetEnconding(PdfKodierung::WindowsLatin1);
        pdf.SetFont(QStringLiteral("helvetica"), QString(), 10);
        pdf.AddPage();
        EXPECT_EQ(pdf.GetWidth(), f.breite) << f.orientation << f.format;
        EXPECT_EQ(pdf.GetHeight(), f.hoehe) << f.orientation << f.format;
    }
}

TEST_F(RezoTest, PicturesAreEmbeddedAsNewJpegsEachTime)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddPage();
    const QString datei = Pfad(QStringLiteral("vorher.jpg"));
    ASSERT_TRUE(PdfFixtur::Schreibe(datei, PdfFixtur::Jpeg(PdfFixtur::Bild(50, 40))));
    // The picture from a file takes image number 1 but does not raise PicCount, so the generated
    // names further down still start at PDFPicture1.jpg.
    pdf.Image(datei, 0, 0);

    const QImage bild = PdfFixtur::Bild(1000, 600);
    pdf.Image(bild, 0, 0, 595);
    // Only a width is given, so the height keeps the proportions: 595 * 600 / 1000 = 357. PDF
    // measures from the bottom edge, which turns the top position 0 into 841.89 - 357 = 484.89.
    // The page content ends in a newline, so the last split part is empty and the drawing command
    // sits at index count - 1.
    EXPECT_EQ(pdf.pages[1].split('\n').value(pdf.pages[1].count('\n') - 1),
              QByteArray("q 595.00 0 0 357.00 0.00 484.89 cm /I2 Do Q"));
    pdf.Image(bild, 0, 400, 100, 50);
    EXPECT_EQ(pdf.PicCount, 2);
    ASSERT_EQ(pdf.Images.size(), 3);
    EXPECT_EQ(pdf.Images.keyAt(1), QStringLiteral("PDFPicture1.jpg"));
    EXPECT_EQ(pdf.Images.keyAt(2), QStringLiteral("PDFPicture2.jpg"));
    const PdfBild &erstes = pdf.Images.at(1);
    EXPECT_EQ(erstes.i, 2);
    EXPECT_EQ(pdf.Images.at(2).i, 3);
    EXPECT_EQ(erstes.w, 1000);
    EXPECT_EQ(erstes.h, 600);
    EXPECT_EQ(erstes.cs, QStringLiteral("DeviceRGB"));
    EXPECT_EQ(erstes.bpc, 8);
    EXPECT_EQ(erstes.f, QStringLiteral("DCTDecode"));
    EXPECT_TRUE(erstes.parms.isEmpty());
    EXPECT_TRUE(erstes.pal.isEmpty());
    EXPECT_TRUE(erstes.trns.isEmpty());
    const QImage jpeg = QImage::fromData(erstes.data, "JPEG");
    EXPECT_EQ(jpeg.size(), QSize(1000, 600));
    EXPECT_FALSE(jpeg.isGrayscale());

    const QString pfad = SchreibeGeprueft(pdf, QStringLiteral("bilder.pdf"));
    const QList<QStringList> zeilen = PdfPeers::ImageZeilen(pfad);
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[1].mid(3, 6),
              QStringList({QStringLiteral("1000"), QStringLiteral("600"), QStringLiteral("rgb"),
                           QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("jpeg")}));
    EXPECT_EQ(pdf.buffer.count("/Subtype /Image"), 3);
}

TEST_F(RezoTest, PictureKindsAllBecomeColourJpegs)
{
    QImage transparent(40, 30, QImage::Format_ARGB32);
    // Qt::transparent is black with zero alpha, so merely dropping the alpha channel would give a
    // black picture and fail the brightness check below.
    transparent.fill(Qt::transparent);
    const QImage faelle[] = {
        PdfFixtur::Bild(40, 30, QImage::Format_Grayscale8),
        PdfFixtur::Bild(40, 30, QImage::Format_Indexed8),
        PdfFixtur::Bild(40, 30, QImage::Format_Mono),
        transparent,
    };
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    for (const QImage &bild : faelle)
        pdf.Image(bild, 10, 10);
    ASSERT_EQ(pdf.Images.size(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        const QImage jpeg = QImage::fromData(pdf.Images.at(i).data, "JPEG");
        EXPECT_EQ(jpeg.size(), QSize(40, 30)) << i;
        EXPECT_NE(jpeg.format(), QImage::Format_Grayscale8) << i; // three components
    }
    // Transparency is laid on white, as on paper.
    const QImage weiss = QImage::fromData(pdf.Images.at(3).data, "JPEG");
    EXPECT_GT(qGray(weiss.pixel(20, 15)), 250);
    SchreibeGeprueft(pdf, QStringLiteral("arten.pdf"));
}

TEST_F(RezoTest, MissingPictureIsReported)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddPage();
    // A null image must leave nothing but one message: no number used up, no entry and no drawing
    // command on the page.
    pdf.Image(QImage(), 0, 0);
    EXPECT_EQ(Meldungen().size(), 1);
    EXPECT_EQ(pdf.PicCount, 0);
    EXPECT_EQ(pdf.Images.size(), 0);
    EXPECT_FALSE(pdf.pages[1].contains("Do Q"));
}

TEST_F(RezoTest, AFileNamedLikeAPictureKeepsItsImage)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    const QString name = QStringLiteral("PDFPicture1.jpg");
    const QString vorher = QDir::currentPath();
    // The bare file name becomes the key in Images, which makes it collide with a generated name.
    // It resolves only from the test's folder, so the working directory is switched for the call.
    ASSERT_TRUE(QDir::setCurrent(Pfad(QString())));
    ASSERT_TRUE(PdfFixtur::Schreibe(name, PdfFixtur::Jpeg(PdfFixtur::Bild(20, 20))));
    pdf.Image(name, 0, 0);
    QDir::setCurrent(vorher);
    pdf.Image(PdfFixtur::Bild(30, 30), 0, 0);
    ASSERT_EQ(pdf.Images.size(), 2);
    EXPECT_EQ(pdf.Images.at(0).w, 20);
    // PDFPicture1.jpg is taken by the file, so the generated name moves on to the next number.
    EXPECT_EQ(pdf.Images.keyAt(1), QStringLiteral("PDFPicture2.jpg"));
    EXPECT_EQ(pdf.Images.at(1).i, 2);
}

TEST_F(RezoTest, ADataSheetLikeDocumentReadsBack)
{
    // What the program's callers do: points, Windows Latin-1, font, information, first page.
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.SetEnconding(PdfKodierung::WindowsLatin1);
    pdf.SetFont(QStringLiteral("Helvetica"), QString(), 10);
    pdf.SetAuthor(QStringLiteral("Sammler"));
    pdf.SetCreator(QStringLiteral("Gleisbuch"));
    pdf.SetKeywords(QStringLiteral("Modelle"));
    pdf.SetTitle(QStringLiteral("Abstract – Baureihe 01"));
    pdf.AddPage();
    double y = 60;
    for (int modell = 1; modell <= 60; ++modell) {
        // GetHeight() is 841, so the limit is 781. Rows start at 60 and step by 16: the 46th lies
        // at 780 and still fits, the 47th would be at 796 and opens page two, which takes the
        // remaining 14.
        if (y > pdf.GetHeight() - 60) {
            pdf.AddPage();
            y = 60;
        }
        pdf.SetFont(QStringLiteral("Helvetica"), QStringLiteral("B"), 10);
        pdf.Text(90, y, QStringLiteral("Modell %1:").arg(modell));
        pdf.SetFont(QStringLiteral("Helvetica"), QString(), 10);
        // The euro sign and the en dash exist in Windows Latin-1 but not in ISO Latin-1, so
        // reading them back checks the encoding as well.
        pdf.Text(200, y, QStringLiteral("Preis 129,00 € – Märklin"));
        pdf.Line(90, y + 4, pdf.GetWidth() - 30, y + 4);
        y += 16;
    }
    pdf.Image(PdfFixtur::Bild(320, 240), 90, y, 160);
    const QString pfad = SchreibeGeprueft(pdf, QStringLiteral("steckbrief.pdf"));
    const auto info = PdfPeers::InfoWerte(pfad);
    EXPECT_EQ(info.value(QStringLiteral("Title")), QStringLiteral("Abstract – Baureihe 01"));
    EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("2"));
    EXPECT_EQ(info.value(QStringLiteral("Page size")), QStringLiteral("595.28 x 841.89 pts (A4)"));
    const QString text = PdfPeers::Text(pfad);
    EXPECT_TRUE(text.contains(QStringLiteral("Modell 60:")));
    EXPECT_EQ(text.count(QStringLiteral("Preis 129,00 € – Märklin")), 60);
    EXPECT_EQ(PdfPeers::ImageZeilen(pfad).size(), 1);
}
