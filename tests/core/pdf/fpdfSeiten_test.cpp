/*
 * Checks how pages begin, turn and end by comparing the raw operator lines in pages[n] with exact
 * expected text. Settings made with the setters are remembered in the document object, and AddPage
 * writes them again as the opening lines of the next page. A subclass that overrides Header and
 * Footer shows that a header's own settings do not leak into the page body and that the footer
 * runs when a page is left. The tests that need a finished document pass it to SchreibeGeprueft,
 * and some read the resulting file back through PdfPeers.
 */
#include "PdfTestHilfe.h"

using SeitenTest = PdfTest;

namespace {

// Splits page content into its operator lines. The content ends with a newline, so split() gives
// one empty string at the end, and only that one is dropped; blank lines further up stay visible
// to the comparison. Empty content gives an empty list.
QStringList Zeilen(const QByteArray &seite)
{
    // Latin-1 maps one byte to one character, so no byte is lost or merged on the way to the
    // comparison.
    QStringList zeilen = QString::fromLatin1(seite).split(QLatin1Char('\n'));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

// A header that draws in its own line width and colours.
class MitKopf : public rezo
{
public:
    using rezo::rezo;
    // Changes line width, draw colour, fill colour and font together, so that a page which fails
    // to restore one of them shows a wrong line or field in the test.
    void Header() override
    {
        SetLineWidth(3);
        SetDrawColor(0, 0, 255);
        SetFillColor(200, -1, -1);
        SetFont(QStringLiteral("times"), QStringLiteral("B"), 20);
        Text(10, 20, QStringLiteral("Kopf"));
    }
    void Footer() override
    {
        ++fuesse;
        // InFooter is copied here because it is only true while the footer runs; after AddPage has
        // returned it is false again.
        footerSahInFooter = InFooter;
    }
    int fuesse = 0;
    bool footerSahInFooter = false;
};

} // namespace

TEST_F(SeitenTest, NewPageStartsWithTheSavedGraphicsState)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.SetFont(QStringLiteral("helvetica"), QString(), 10);
    pdf.SetDrawColor(255, 0, 0);
    pdf.AddPage();
    // pages is counted from 1. The fill colour is still the default "0 g" here and so gets no
    // line, while the changed draw colour does.
    EXPECT_EQ(Zeilen(pdf.pages[1]),
              QStringList({QStringLiteral("2 J"), QStringLiteral("0.57 w"),
                           QStringLiteral("BT /F1 10.00 Tf ET"),
                           QStringLiteral("1.000 0.000 0.000 RG")}));
    EXPECT_DOUBLE_EQ(pdf.x, pdf.lMargin);
    EXPECT_DOUBLE_EQ(pdf.y, pdf.tMargin);

    pdf.SetFillColor(0, 0, 0); // differs from the default text, so it is written on later pages
    pdf.SetLineWidth(2);
    pdf.AddPage();
    // The new width and the fill colour now appear, although neither was set again after the page
    // was added. Black set by hand reads "0.000 g", which as text is not the default "0 g".
    EXPECT_EQ(Zeilen(pdf.pages[2]),
              QStringList({QStringLiteral("2 J"), QStringLiteral("2.00 w"),
                           QStringLiteral("BT /F1 10.00 Tf ET"),
                           QStringLiteral("1.000 0.000 0.000 RG"), QStringLiteral("0.000 g")}));
}

TEST_F(SeitenTest, ColourTextsChooseGreyOrColour)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    // A green value of -1 selects the grey form, whatever blue holds: 128, -1, 77 gives 128 / 255
    // = 0.502 as grey. Black also becomes grey, but three equal values such as 128, 128, 128 stay
    // an RGB colour.
    const struct
    {
        int r, g, b;
        const char *draw, *fill;
    } faelle[] = {
        {0, 0, 0, "0.000 G", "0.000 g"},
        {128, -1, -1, "0.502 G", "0.502 g"},
        {128, -1, 77, "0.502 G", "0.502 g"},
        {128, 128, 128, "0.502 0.502 0.502 RG", "0.502 0.502 0.502 rg"},
        {255, 0, 0, "1.000 0.000 0.000 RG", "1.000 0.000 0.000 rg"},
    };
    for (const auto &f : faelle) {
        pdf.SetDrawColor(f.r, f.g, f.b);
        pdf.SetFillColor(f.r, f.g, f.b);
        EXPECT_EQ(pdf.DrawColor, QLatin1String(f.draw));
        EXPECT_EQ(pdf.FillColor, QLatin1String(f.fill));
    }
    // Before the first page the setters only remember.
    EXPECT_TRUE(pdf.pages[0].isEmpty());
    EXPECT_TRUE(pdf.buffer.isEmpty());
}

TEST_F(SeitenTest, ColorFlagTellsFillAndTextApart)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddPage();
    pdf.SetFillColor(0, 0, 0);
    pdf.SetTextColor(0, 0, 0);
    // The flag is true when the fill and text colours differ. Both are "0.000 g" here, so text
    // needs no colour of its own.
    EXPECT_FALSE(pdf.ColorFlag);
    pdf.SetFillColor(255, 255, 255);
    EXPECT_TRUE(pdf.ColorFlag);
    const QByteArray vorher = pdf.pages[1];
    pdf.SetTextColor(255, 255, 255);
    EXPECT_FALSE(pdf.ColorFlag);
    EXPECT_EQ(pdf.pages[1], vorher); // the text colour is never written by itself
}

TEST_F(SeitenTest, LineWidthIsWrittenInPoints)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("mm"), QStringLiteral("a4"));
    pdf.AddPage();
    pdf.SetLineWidth(1);
    // One millimetre is 72 / 25.4 = 2.83 points.
    EXPECT_TRUE(pdf.pages[1].endsWith("\n2.83 w\n"));
}

TEST_F(SeitenTest, OrientationChangesSwapTheSizeAndAreRecorded)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddPage();
    pdf.AddPage(QStringLiteral("landscape"));
    EXPECT_DOUBLE_EQ(pdf.w, 841.89);
    EXPECT_DOUBLE_EQ(pdf.h, 595.28);
    EXPECT_DOUBLE_EQ(pdf.PageBreakTrigger, 595.28 - 56);
    // The size is cut to a whole number, not rounded: 841.89 gives 841.
    EXPECT_EQ(pdf.GetWidth(), 841);
    EXPECT_EQ(pdf.GetHeight(), 595);
    // Without an argument the page goes back to the orientation given to the constructor, not to
    // that of the page before.
    pdf.AddPage();
    EXPECT_DOUBLE_EQ(pdf.w, 595.28);
    pdf.AddPage(QStringLiteral("p"));
    // Only pages that differ from the document's own orientation are recorded. Page 4 asks for
    // "p", which is already the default, so page 2 stays the only entry.
    EXPECT_EQ(pdf.OrientationChanges, QSet<qint64>({2}));

    const QString pfad = SchreibeGeprueft(pdf, QStringLiteral("quer.pdf"));
    const auto info = PdfPeers::InfoWerte(pfad, 4);
    EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("4"));
    EXPECT_EQ(info.value(QStringLiteral("Page    1 size")),
              QStringLiteral("595.28 x 841.89 pts (A4)"));
    EXPECT_EQ(info.value(QStringLiteral("Page    2 size")),
              QStringLiteral("841.89 x 595.28 pts (A4)"));
    EXPECT_EQ(info.value(QStringLiteral("Page    3 size")),
              QStringLiteral("595.28 x 841.89 pts (A4)"));
}

TEST_F(SeitenTest, HeaderChangesStayInTheHeader)
{
    MitKopf pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.SetFont(QStringLiteral("helvetica"), QString(), 10);
    pdf.AddPage();
    const QStringList zeilen = Zeilen(pdf.pages[1]);
    // After the header's own lines the page state is set back.
    const QStringList ende = zeilen.mid(zeilen.size() - 4);
    EXPECT_EQ(ende,
              QStringList({QStringLiteral("0.57 w"), QStringLiteral("BT /F1 10.00 Tf ET"),
                           QStringLiteral("0 G"), QStringLiteral("0 g")}))
        << zeilen.join('|').toStdString();
    EXPECT_EQ(pdf.DrawColor, QStringLiteral("0 G"));
    EXPECT_EQ(pdf.FontFamily, QStringLiteral("helvetica"));
    EXPECT_EQ(pdf.FontSizePt, 10);
    pdf.AddPage();
    // The second AddPage ends page 1 and so runs its footer; page 2 gets its footer only when
    // Close() ends it.
    EXPECT_EQ(pdf.fuesse, 1);
    EXPECT_TRUE(pdf.footerSahInFooter);
    EXPECT_FALSE(pdf.InFooter);
    pdf.Close();
    EXPECT_EQ(pdf.fuesse, 2);
    SchreibeGeprueft(pdf, QStringLiteral("kopf.pdf"));
}

TEST_F(SeitenTest, ClosingAnEmptyDocumentGivesOneEmptyPage)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.Close();
    EXPECT_EQ(pdf.Page, 1);
    // Close() adds the page itself. No font was selected, so the line that would select one is
    // absent.
    EXPECT_EQ(Zeilen(pdf.pages[1]), QStringList({QStringLiteral("2 J"), QStringLiteral("0.57 w")}));
    const QString pfad = SchreibeGeprueft(pdf, QStringLiteral("leer.pdf"));
    EXPECT_EQ(PdfPeers::InfoWerte(pfad).value(QStringLiteral("Pages")), QStringLiteral("1"));
}

TEST_F(SeitenTest, FinishedDocumentTakesNoMorePages)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddPage();
    pdf.Close();
    const QByteArray fertig = pdf.buffer;
    pdf.AddPage();
    pdf.SetDrawColor(255, 0, 0);
    pdf.SetLineWidth(4);
    EXPECT_EQ(pdf.Page, 1);
    EXPECT_EQ(pdf.buffer, fertig);
    // The three calls after Close() leave one message between them, so the setters still do their
    // work silently and do not write into the finished buffer.
    EXPECT_EQ(Meldungen().size(), 1);
}
