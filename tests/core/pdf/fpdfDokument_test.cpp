/*
 * Checks the document shell around the content: page geometry, defaults, settings, number
 * formatting and the life cycle from creation to Close. Members of rezo are read directly after
 * construction or after a setter, mostly without any page being added. Bad arguments do not stop
 * construction; they are reported through Meldungen and a fallback or the earlier value stays in
 * force.
 */
#include "PdfTestHilfe.h"

#include <QLocale>

#include <cmath>

using DokumentTest = PdfTest;

// One row of constructor arguments with the geometry expected from them. k is the number of points
// in a user unit; w, h and both margins are in user units.
struct GeometrieFall
{
    const char *orientation;
    const char *unit;
    const char *format;
    double breite, hoehe; // custom size, read only without a format
    double k, w, h, margin, bMargin;
    const char *defOrientation;
};

// Lengths fixed in points are divided by k, such as the side margin of 28.35, while the bottom
// margin has a set value for each unit: 56 pt, 20 mm, 2 cm or 0 in. Landscape swaps the sides
// without looking at which is longer, so a custom 100 by 50 sheet ends up 50 wide and 100 high.
TEST_F(DokumentTest, GeometryFollowsUnitFormatAndOrientation)
{
    const double mm = 72.0 / 25.4;
    const GeometrieFall faelle[] = {
        {"P", "pt", "a4", 0, 0, 1, 595.28, 841.89, 28.35, 56, "P"},
        {"L", "MM", "A4", 0, 0, mm, 841.89 / mm, 595.28 / mm, 28.35 / mm, 20, "L"},
        {"Portrait", "cm", "letter", 0, 0, 72 / 2.54, 612 / (72 / 2.54), 792 / (72 / 2.54),
         28.35 / (72 / 2.54), 2, "P"},
        {"landscape", "in", "legal", 0, 0, 72, 1008.0 / 72, 612.0 / 72, 28.35 / 72, 0, "L"},
        {"p", "pt", "a3", 0, 0, 1, 841.89, 1190.55, 28.35, 56, "P"},
        {"p", "pt", "a5", 0, 0, 1, 420.94, 595.28, 28.35, 56, "P"},
        {"P", "mm", "", 100, 50, mm, 100, 50, 28.35 / mm, 20, "P"},
        {"L", "mm", "", 100, 50, mm, 50, 100, 28.35 / mm, 20, "L"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(std::string(f.orientation) + " " + f.unit + " " + f.format);
        rezo pdf(QString::fromLatin1(f.orientation), QString::fromLatin1(f.unit),
                 QString::fromLatin1(f.format), f.breite, f.hoehe);
        EXPECT_NEAR(pdf.k, f.k, 1e-12);
        EXPECT_NEAR(pdf.w, f.w, 1e-9);
        EXPECT_NEAR(pdf.h, f.h, 1e-9);
        EXPECT_NEAR(pdf.lMargin, f.margin, 1e-12);
        EXPECT_NEAR(pdf.tMargin, f.margin, 1e-12);
        EXPECT_NEAR(pdf.rMargin, f.margin, 1e-12);
        EXPECT_NEAR(pdf.cMargin, f.margin / 10, 1e-12);
        EXPECT_NEAR(pdf.LineWidth, 0.567 / f.k, 1e-12);
        EXPECT_EQ(pdf.bMargin, f.bMargin);
        EXPECT_NEAR(pdf.PageBreakTrigger, f.h - f.bMargin, 1e-9);
        EXPECT_EQ(pdf.DefOrientation, QLatin1String(f.defOrientation));
        EXPECT_EQ(pdf.CurOrientation, pdf.DefOrientation);
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join('|').toStdString();
}

TEST_F(DokumentTest, FreshDocumentHoldsItsInitialState)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    EXPECT_EQ(pdf.Page, 0);
    EXPECT_EQ(pdf.n, 2);
    EXPECT_EQ(pdf.state, 0);
    // Slot 0 is there before any page, so that page numbers can index the list directly and the
    // first page is pages[1].
    EXPECT_EQ(pdf.pages.size(), 1);
    EXPECT_EQ(pdf.CoreFonts.size(), 14);
    // Fourteen fonts need eleven width tables because the four Courier styles share one.
    EXPECT_EQ(pdf.kCTs.size(), 11);
    EXPECT_EQ(pdf.ZoomMode, QStringLiteral("fullwidth"));
    EXPECT_EQ(pdf.LayoutMode, QStringLiteral("continuous"));
    EXPECT_EQ(pdf.AliasNbPagesText, QStringLiteral("{nb}"));
    EXPECT_EQ(pdf.DrawColor, QStringLiteral("0 G"));
    EXPECT_EQ(pdf.FillColor, QStringLiteral("0 g"));
    EXPECT_EQ(pdf.TextColor, QStringLiteral("0 g"));
    EXPECT_EQ(pdf.FontSizePt, 12);
    EXPECT_EQ(pdf.PDFVersion, QStringLiteral("1.3"));
    EXPECT_EQ(pdf.REZOVersion, QStringLiteral("8.03.11"));
    EXPECT_EQ(pdf.InternalEncoding, PdfKodierung::UTF8);
    EXPECT_TRUE(pdf.Compress);
    EXPECT_TRUE(pdf.AutoPageBreak);
    EXPECT_FALSE(pdf.CurrentFont);
}

TEST_F(DokumentTest, BadSetUpIsReportedAndConstructionGoesOn)
{
    rezo a(QStringLiteral("P"), QStringLiteral("furlong"), QStringLiteral("a4"));
    rezo b(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("A7"));
    rezo c(QStringLiteral("Sideways"), QStringLiteral("pt"), QStringLiteral("a4"));
    // The orientation appears in lower case in its message, while unit and format are repeated as
    // they were passed.
    EXPECT_EQ(Meldungen(),
              QStringList({QStringLiteral("Incorrect unit: furlong"),
                           QStringLiteral("Unknown page format: A7"),
                           QStringLiteral("Incorrect orientation: sideways")}));
    // Each still finishes as a valid document.
    SchreibeGeprueft(a, QStringLiteral("a.pdf"));
    EXPECT_EQ(c.DefOrientation, QStringLiteral("P"));
    EXPECT_EQ(a.k, 1); // an unknown unit leaves points
    EXPECT_DOUBLE_EQ(b.w, 595.28); // an unknown format leaves A4
    EXPECT_DOUBLE_EQ(b.h, 841.89);
}

TEST_F(DokumentTest, MarginsAndPageBreakSettings)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    // A right margin of exactly -1 means "same as the left one". Other negative values are stored
    // as they are, as the -3 below shows.
    pdf.SetMargins(5, 6, -1);
    EXPECT_EQ(pdf.lMargin, 5);
    EXPECT_EQ(pdf.tMargin, 6);
    EXPECT_EQ(pdf.rMargin, 5);
    pdf.SetMargins(5, 6, -3);
    EXPECT_EQ(pdf.rMargin, -3);
    pdf.SetAutoPageBreak(false, 0);
    EXPECT_FALSE(pdf.AutoPageBreak);
    EXPECT_DOUBLE_EQ(pdf.PageBreakTrigger, pdf.h);
    pdf.SetAutoPageBreak(true, 100);
    // The trigger is page height less the bottom margin: 841.89 - 100 = 741.89.
    EXPECT_DOUBLE_EQ(pdf.PageBreakTrigger, 741.89);

    rezo inch(QStringLiteral("P"), QStringLiteral("in"), QStringLiteral("letter"));
    EXPECT_EQ(inch.bMargin, 0);
    EXPECT_DOUBLE_EQ(inch.PageBreakTrigger, inch.h);
}

// Zoom and layout are judged separately, so a refused value leaves its own earlier setting in
// place and does not hold back the other.
TEST_F(DokumentTest, DisplayModeKeepsTheAcceptedHalf)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.SetDisplayMode(QStringLiteral("zoom"), QStringLiteral("two"));
    EXPECT_EQ(pdf.ZoomMode, QStringLiteral("fullwidth"));
    EXPECT_EQ(pdf.LayoutMode, QStringLiteral("two"));
    pdf.SetDisplayMode(QStringLiteral("real"), QStringLiteral("sideways"));
    EXPECT_EQ(pdf.ZoomMode, QStringLiteral("real"));
    EXPECT_EQ(pdf.LayoutMode, QStringLiteral("two"));
    EXPECT_EQ(Meldungen(),
              QStringList({QStringLiteral("Incorrect zoom display mode: zoom"),
                           QStringLiteral("Incorrect layout display mode: sideways")}));
}

TEST_F(DokumentTest, NumbersUseAPointWhateverTheLocale)
{
    const QLocale vorher;
    // German formatting would write a decimal comma, which PDF syntax does not accept. The default
    // locale is shared by the whole process, so it is put back at the end; the EXPECT in the loop
    // lets a failing case still reach that line.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    // The digits after the point in the pattern set the number of decimals. Values that round to
    // zero lose their minus sign, and NaN is written as zero.
    const struct
    {
        double wert;
        const char *muster;
        const char *text;
    } faelle[] = {
        {5, "0.00", "5.00"},
        {-0.5, "0.00", "-0.50"},
        {1234.5, "0.00", "1234.50"},
        {0.25, "0.000", "0.250"},
        {128 / 255.0, "0.000", "0.502"},
        {0.001, "0.00", "0.00"},
        {-0.001, "0.00", "0.00"},
        {12345678.125, "0.000", "12345678.125"},
        {std::nan(""), "0.00", "0.00"},
        {841.89 - 20, "0.00", "821.89"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(pdf.fNum(f.wert, QLatin1String(f.muster)), QLatin1String(f.text)) << f.wert;
    QLocale::setDefault(vorher);
}

TEST_F(DokumentTest, StateRunsFromCreatedToFinished)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    EXPECT_EQ(pdf.state, 0);
    pdf.Open();
    EXPECT_EQ(pdf.state, 1);
    pdf.AddPage();
    EXPECT_EQ(pdf.state, 2);
    pdf.AddPage();
    EXPECT_EQ(pdf.state, 2);
    EXPECT_EQ(pdf.Page, 2);
    pdf.Close();
    EXPECT_EQ(pdf.state, 3);
    // A copy of the finished bytes. The second Close must find the document in state 3 and append
    // nothing.
    const QByteArray fertig = pdf.buffer;
    pdf.Close();
    EXPECT_EQ(pdf.buffer, fertig);
}
