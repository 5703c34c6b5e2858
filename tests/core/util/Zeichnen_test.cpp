/*
 * Prints text through the StringUtils helpers onto an image, a printer page and a PDF document,
 * and checks position, shortening and font. On the image the position is read from the dark
 * pixels, in the document from the operators of the page content. Widths come from the QPainter in
 * both cases, so it is needed even when the output goes into a document. Bild supplies this
 * painter, and PdfZiel pairs it with a document that already has a page.
 */
#include "QtDruck.h"
#include "core/pdf/StringUtilsZeichnen.h"
#include "core/pdf/rezo.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Cuts the width to whole units like the helpers do; comparing with the exact width would put the
// limits in the tests off by a fraction.
qint64 Gemessen(QPainter &g, const QString &text)
{
    return qint64(std::trunc(StringUtils::StringWidth(g, text)));
}

// The columns of the picture that hold a drawn pixel, first and last; -1 when none.
std::pair<int, int> Spalten(const QImage &bild)
{
    int erste = -1;
    int letzte = -1;
    for (int x = 0; x < bild.width(); ++x) {
        for (int y = 0; y < bild.height(); ++y) {
            // Smoothed edge pixels lighter than mid grey do not count, so the columns found may be
            // slightly narrower than the drawn text.
            if (qGray(bild.pixel(x, y)) < 128) {
                if (erste < 0)
                    erste = x;
                letzte = x;
                break;
            }
        }
    }
    return {erste, letzte};
}

// A white picture with a painter already open on it. The font size is in pixels, so widths do not
// follow the resolution of the image. Drawing and measuring must come before Fertig(), which ends
// the painter.
class Bild
{
public:
    Bild()
        : bild(400, 60, QImage::Format_RGB32)
    {
        bild.fill(Qt::white);
        maler.begin(&bild);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(20);
        maler.setFont(f);
        maler.setPen(Qt::black);
    }
    QImage Fertig()
    {
        maler.end();
        return bild;
    }
    // Declared before maler on purpose of lifetime: members are destroyed in reverse order, so the
    // painter goes before the image it draws on.
    QImage bild;
    QPainter maler;
};

// The x of the first text placed on page 1 of a PDF document whose unit is the point.
double TextX(const fpdf &pdf)
{
    const QByteArray seite = pdf.pages.value(1);
    const qsizetype td = seite.indexOf(" Td ");
    if (td < 0)
        return -1;
    // The words before "Td" are x and y, so x is the last but one: "BT 30.00 801.89 Td" gives 30.
    // Only the first text of the page is found, which is why each measured text needs a new
    // document.
    const QList<QByteArray> teile = seite.left(td).split(' ');
    return teile.size() >= 2 ? teile.at(teile.size() - 2).toDouble() : -1;
}

} // namespace

TEST(TextKuerzen, LongestPrefixThatFitsWithDots)
{
    Bild b;
    QPainter &g = b.maler;
    const QString text = QStringLiteral("Dampflokomotive");
    const qint64 ganz = Gemessen(g, text);

    EXPECT_EQ(StringUtils::TextKuerzen(g, text, 0), QString());
    EXPECT_EQ(StringUtils::TextKuerzen(g, text, -5), QString());
    EXPECT_EQ(StringUtils::TextKuerzen(g, QString(), 1), QString());
    // The measure is truncated before the comparison.
    EXPECT_EQ(StringUtils::TextKuerzen(g, text, ganz), text);
    // One unit less than the full width forces the shortening. The dots count towards the width,
    // and the checks below show that the prefix is as long as it can be.
    const QString kurz = StringUtils::TextKuerzen(g, text, ganz - 1);
    ASSERT_TRUE(kurz.endsWith(QLatin1String("...")));
    EXPECT_LE(Gemessen(g, kurz), ganz - 1);
    const QString prefix = kurz.chopped(3);
    EXPECT_TRUE(text.startsWith(prefix));
    // One character more would not have fitted.
    EXPECT_GT(Gemessen(g, text.left(prefix.size() + 1) + QStringLiteral("...")), ganz - 1);

    // The three dots are returned even where they are wider than the space; only a width of zero
    // or less gives empty text.
    EXPECT_EQ(StringUtils::TextKuerzen(g, QStringLiteral("W"), 1), QStringLiteral("..."));
    const qint64 wPunkte = Gemessen(g, QStringLiteral("W..."));
    // Tests the exact limit: the full width of "W..." keeps the letter, one unit less drops it.
    // This relies on "WW" being wider than "W..." in this font, or the text would come back whole.
    EXPECT_EQ(StringUtils::TextKuerzen(g, QStringLiteral("WW"), wPunkte), QStringLiteral("W..."));
    EXPECT_EQ(StringUtils::TextKuerzen(g, QStringLiteral("WW"), wPunkte - 1),
              QStringLiteral("..."));
}

TEST(TextKuerzen, DropsWholeCharacters)
{
    Bild b;
    QPainter &g = b.maler;
    const QString text = QStringLiteral("a😀😀😀😀😀");
    // Stays below the full width, so each pass has to shorten. Each emoji takes two UTF-16 units,
    // and a cut between them would leave half a character, which the inner loop looks for.
    for (qint64 breite = 1; breite < Gemessen(g, text); breite += 3) {
        const QString kurz = StringUtils::TextKuerzen(g, text, breite);
        for (qsizetype i = 0; i < kurz.size(); ++i) {
            if (kurz.at(i).isHighSurrogate()) {
                EXPECT_TRUE(i + 1 < kurz.size() && kurz.at(i + 1).isLowSurrogate()) << breite;
            }
            if (kurz.at(i).isLowSurrogate()) {
                EXPECT_TRUE(i > 0 && kurz.at(i - 1).isHighSurrogate()) << breite;
            }
        }
    }
}

TEST(PrintString, AlignsOnThePainter)
{
    const QString text = QStringLiteral("MMMMMM");
    struct Fall
    {
        int art; // 0 left, 1 centre, 2 right
        qint64 x;
    } faelle[] = {{0, 20}, {1, 200}, {2, 380}};
    for (const Fall &f : faelle) {
        Bild b;
        // Has to be measured before Fertig() ends the painter.
        const double w = StringUtils::StringWidth(b.maler, text);
        if (f.art == 0)
            StringUtils::PrintStringLeft(b.maler, nullptr, text, f.x, 40, false);
        else if (f.art == 1)
            StringUtils::PrintStringCenter(b.maler, nullptr, text, f.x, 40, false);
        else
            StringUtils::PrintStringRight(b.maler, nullptr, text, f.x, 40, false);
        const auto [erste, letzte] = Spalten(b.Fertig());
        // Spalten gives -1 when nothing was drawn, and the position checks below would then mean
        // nothing.
        ASSERT_GE(erste, 0);
        if (f.art == 0)
            EXPECT_NEAR(erste, f.x, 3);
        else if (f.art == 1)
            EXPECT_NEAR((erste + letzte) / 2.0, f.x, 3);
        else
            EXPECT_NEAR(letzte, f.x, 3);
        // The ink lies inside the advance width, short of it by the side bearings.
        EXPECT_LE(letzte - erste, w);
        EXPECT_GT(letzte - erste, w - 8);
    }
}

TEST(PrintString, BoldOnlyForTheCallAndShorteningOnlyWithAWidth)
{
    Bild b;
    QFont f = b.maler.font();
    f.setBold(true);
    b.maler.setFont(f);
    StringUtils::PrintStringLeft(b.maler, nullptr, QStringLiteral("x"), 0, 40, false);
    // The painter was bold before the call and is not afterwards: the last argument sets the
    // weight, and the font is left normal instead of being restored. A caller that needs bold
    // later has to set it again.
    EXPECT_FALSE(b.maler.font().bold());
    StringUtils::PrintStringRight(b.maler, nullptr, QStringLiteral("x"), 100, 40, true);
    EXPECT_FALSE(b.maler.font().bold());

    // The short form never shortens, the width form does.
    const QString lang = QStringLiteral("Ein recht langer Text, der nicht passt");
    Bild kurz;
    StringUtils::PrintStringLeft(kurz.maler, nullptr, lang, 0, 40, 50, false);
    const auto gekuerzt = Spalten(kurz.Fertig());
    Bild voll;
    StringUtils::PrintStringLeft(voll.maler, nullptr, lang, 0, 40, false);
    const auto ungekuerzt = Spalten(voll.Fertig());
    // The limit of 50 plus some slack, against a full text that runs far past 200.
    EXPECT_LT(gekuerzt.second, 80);
    EXPECT_GT(ungekuerzt.second, 200);
}

TEST(PrintString, APrinterPageMeasuresInItsOwnUnits)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("seite.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    QPainter g(&drucker);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(10);
    g.setFont(f);
    const double hoch = StringUtils::StringWidth(g, QStringLiteral("Lokomotive"));
    StringUtils::PrintStringCenter(g, nullptr, QStringLiteral("Lokomotive"), 4000, 2000, true);
    EXPECT_FALSE(g.font().bold());
    // Finishes the PDF file, so its size can be read only after this.
    g.end();

    Bild b;
    QFont klein(QStringLiteral("DejaVu Sans"));
    klein.setPointSize(10);
    b.maler.setFont(klein);
    const double niedrig = StringUtils::StringWidth(b.maler, QStringLiteral("Lokomotive"));
    // With a size in points the width grows with the resolution: 1200 against 96 dots per inch
    // would give a factor of 12.5. A tenth of it is allowed for rounding of the glyph widths.
    const double verhaeltnis = double(drucker.resolution()) / b.bild.logicalDpiX();
    EXPECT_NEAR(hoch / niedrig, verhaeltnis, verhaeltnis * 0.1);
    EXPECT_GT(QFileInfo(datei).size(), 0);
}

// Uses points as the unit, so the numbers in the page content are the coordinates passed in. The
// painter's size of 10.9 shows that the fraction is cut off on the way into the document, where 10
// arrives.
class PdfZiel : public ::testing::Test
{
protected:
    PdfZiel()
        : pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"))
    {
        pdf.AddPage();
        QFont f(QStringLiteral("Helvetica"));
        f.setPointSizeF(10.9);
        bild.maler.setFont(f);
    }
    rezo pdf;
    Bild bild;
};

TEST_F(PdfZiel, WritesIntoTheDocumentAndNothingOntoThePainter)
{
    QPainter &g = bild.maler;
    StringUtils::PrintStringLeft(g, &pdf, QStringLiteral("Lok"), 30, 40, true);
    EXPECT_FALSE(g.font().bold());
    EXPECT_EQ(pdf.FontFamily, QStringLiteral("helvetica"));
    EXPECT_EQ(pdf.FontStyle, QString());
    EXPECT_EQ(pdf.FontSizePt, 10);
    EXPECT_DOUBLE_EQ(TextX(pdf), 30.0);
    // The line was written in the bold font, selected just before it.
    const QByteArray seite = pdf.pages.value(1);
    const auto *fett = pdf.Fonts.value(QStringLiteral("helveticaB"));
    ASSERT_TRUE(fett);
    const QByteArray wahl = "/F" + QByteArray::number((*fett)->i) + " 10.00 Tf";
    EXPECT_LT(seite.indexOf(wahl), seite.indexOf("(Lok) Tj"));
    // A missing font selection gives -1, which would satisfy the comparison before; this check
    // rules that out.
    EXPECT_GE(seite.indexOf(wahl), 0);
    const QImage leer = bild.Fertig();
    EXPECT_EQ(Spalten(leer).first, -1);
}

TEST_F(PdfZiel, CentreAndRightUseThePaintersMeasure)
{
    QPainter &g = bild.maler;
    const QString text = QStringLiteral("Baureihe 01");
    const qint64 w = Gemessen(g, text);
    StringUtils::PrintStringCenter(g, &pdf, text, 100, 40, false);
    // The truncated width is halved without further rounding: a width of 61 would put the text at
    // 69.5.
    EXPECT_DOUBLE_EQ(TextX(pdf), 100.0 - double(w) / 2.0);

    rezo rechts(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    rechts.AddPage();
    StringUtils::PrintStringRight(g, &rechts, text, 100, 40, false);
    EXPECT_DOUBLE_EQ(TextX(rechts), double(100 - w));

    rezo kurz(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    kurz.AddPage();
    StringUtils::PrintStringLeft(g, &kurz, text, 10, 40, Gemessen(g, QStringLiteral("Bau...")),
                                 false);
    EXPECT_TRUE(kurz.pages.value(1).contains("(Bau...) Tj"));
}

TEST_F(PdfZiel, FontHandOverKeepsSizeZeroAndDropsItalicAndUnderline)
{
    QPainter &g = bild.maler;
    QFont f = g.font();
    f.setItalic(true);
    f.setUnderline(true);
    // Cut to whole points this becomes 0, which leaves the size already set in the document, the
    // 14 from the SetFont call below. Family and style are still taken over.
    f.setPointSizeF(0.5);
    g.setFont(f);
    pdf.SetFont(QStringLiteral("Times"), QString(), 14);
    StringUtils::SetzePDFSchriftart(pdf, g);
    EXPECT_EQ(pdf.FontFamily, QStringLiteral("helvetica"));
    EXPECT_EQ(pdf.FontStyle, QString());
    EXPECT_EQ(pdf.FontSizePt, 14);
    EXPECT_FALSE(pdf.Underline);
}
