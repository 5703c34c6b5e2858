/*
 * Checks the drawing calls, the current position, the margins and the links at the level of the
 * operators and fields they produce. Seite() supplies an open page with a font, and NeueZeile()
 * isolates what one call appends to it, so a table of cases can compare exact lines. Callers
 * measure y downwards from the top edge, while the expected output measures it upwards from the
 * bottom, which is why y = 20 appears as 841.89 - 20 = 821.89. Later tests cover drawing before
 * the first page, after Close() and without a font, where refusals are counted through
 * Meldungen().
 */
#include "PdfTestHilfe.h"

#include <functional>

using ZeichnenTest = PdfTest;

namespace {

// A4 portrait in points with Helvetica 10 and an open page.
std::unique_ptr<rezo> Seite(const QString &unit = QStringLiteral("pt"))
{
    // The font is set before the page is added, so its selection is part of the page's opening
    // lines and does not show up in what NeueZeile() returns.
    auto pdf = std::make_unique<rezo>(QStringLiteral("P"), unit, QStringLiteral("a4"));
    pdf->SetFont(QStringLiteral("helvetica"), QString(), 10);
    pdf->AddPage();
    return pdf;
}

// The line the call adds to the page.
QByteArray NeueZeile(rezo &pdf, const std::function<void(rezo &)> &aufruf)
{
    // Remembers the length before the call, so that what follows this offset is the call's own
    // output. The page number is read again after the call, so aufruf must not turn the page.
    const qsizetype vorher = pdf.pages[pdf.Page].size();
    aufruf(pdf);
    QByteArray neu = pdf.pages[pdf.Page].mid(vorher);
    // Just the closing newline goes; if the call had written several lines, the inner newlines
    // would stay and the comparison would fail.
    if (neu.endsWith('\n'))
        neu.chop(1);
    return neu;
}

} // namespace

TEST_F(ZeichnenTest, PrimitivesWriteTheirOperators)
{
    // Heights are written negative because a rectangle grows downwards from its top edge, so a
    // height of -6 comes out as 6.00. "DF" and "FD" mean the same, and an unknown style such as
    // "x" falls back to stroking.
    const struct
    {
        const char *name;
        std::function<void(rezo &)> aufruf;
        const char *zeile;
    } faelle[] = {
        {"rect", [](rezo &p) { p.Rect(10, 20, 100, 50); }, "10.00 821.89 100.00 -50.00 re S"},
        {"rect F", [](rezo &p) { p.Rect(10, 20, 100, 50, QStringLiteral("F")); },
         "10.00 821.89 100.00 -50.00 re f"},
        {"rect DF", [](rezo &p) { p.Rect(10, 20, 100, 50, QStringLiteral("DF")); },
         "10.00 821.89 100.00 -50.00 re B"},
        {"rect FD", [](rezo &p) { p.Rect(10, 20, 100, 50, QStringLiteral("FD")); },
         "10.00 821.89 100.00 -50.00 re B"},
        {"rect negative", [](rezo &p) { p.Rect(10, 20, -5, -6, QStringLiteral("x")); },
         "10.00 821.89 -5.00 6.00 re S"},
        {"line", [](rezo &p) { p.Line(10, 20, 110, 20); }, "10.00 821.89 m 110.00 821.89 l S"},
        {"text", [](rezo &p) { p.Text(10, 20, QStringLiteral("Hi")); },
         "BT 10.00 821.89 Td (Hi) Tj ET"},
        {"text escaped", [](rezo &p) { p.Text(10, 20, QStringLiteral("a(b)\\")); },
         "BT 10.00 821.89 Td (a\\(b\\)\\\\) Tj ET"},
        {"underlined",
         [](rezo &p) {
             // An empty family and size 0 keep the current ones. Only the underline is switched
             // on, so no new font line appears in the expected output.
             p.SetFont(QString(), QStringLiteral("U"), 0);
             p.Text(10, 20, QStringLiteral("Hi"));
         },
         "BT 10.00 821.89 Td (Hi) Tj ET 10.00 820.89 9.44 -0.50 re f"},
        {"underlined empty",
         [](rezo &p) {
             p.SetFont(QString(), QStringLiteral("U"), 0);
             // With no text there is no bar either, rather than a bar of zero width.
             p.Text(10, 20, QString());
         },
         "BT 10.00 821.89 Td () Tj ET"},
        {"coloured",
         [](rezo &p) {
             // Setting the text colour writes nothing. The colour travels with the text inside q
             // ... Q, so the fill colour in force for shapes is back afterwards.
             p.SetTextColor(255, 0, 0);
             p.Text(10, 20, QStringLiteral("Hi"));
         },
         "q 1.000 0.000 0.000 rg BT 10.00 821.89 Td (Hi) Tj ET Q"},
        {"underline with word spacing",
         [](rezo &p) {
             p.SetFont(QString(), QStringLiteral("U"), 0);
             // Word spacing widens the bar: the text alone measures 21.68, and two spaces at 2
             // points each make 25.68.
             p.ws = 2;
             p.Text(10, 20, QStringLiteral("a b c"));
         },
         "BT 10.00 821.89 Td (a b c) Tj ET 10.00 820.89 25.68 -0.50 re f"},
    };
    for (const auto &f : faelle) {
        auto pdf = Seite();
        EXPECT_EQ(NeueZeile(*pdf, f.aufruf), QByteArray(f.zeile)) << f.name;
    }
    // In millimetres the coordinates are scaled first: 10 mm is 28.35 points, so y becomes 841.89
    // - 28.35 = 813.54.
    auto mm = Seite(QStringLiteral("mm"));
    EXPECT_EQ(NeueZeile(*mm, [](rezo &p) { p.Line(10, 10, 20, 10); }),
              QByteArray("28.35 813.54 m 56.69 813.54 l S"));
    EXPECT_TRUE(Meldungen().isEmpty());
}

TEST_F(ZeichnenTest, UnderlineBarIsReturnedNotWritten)
{
    auto pdf = Seite();
    const QByteArray vorher = pdf->pages[1];
    // The bar lies a tenth of the font size below the baseline and is a twentieth thick, here 1
    // and 0.5 points. Its width is that of "Hi", 9.44. The caller has to put the returned string
    // into the page.
    EXPECT_EQ(pdf->dounderline(10, 20, QStringLiteral("Hi")),
              QStringLiteral("10.00 820.89 9.44 -0.50 re f"));
    EXPECT_EQ(pdf->pages[1], vorher);
    // Two adjacent spaces count separately.
    EXPECT_EQ(pdf->substr_count(QStringLiteral("a b  c"), QStringLiteral(" ")), 3);
    EXPECT_EQ(pdf->substr_count(QStringLiteral("abab"), QStringLiteral("ab")), 0);
}

TEST_F(ZeichnenTest, PositionsAndMargins)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.x = 28.35;
    // Before the first page the margin changes but x stays, even though it now lies left of the
    // margin.
    pdf.SetLeftMargin(50);
    EXPECT_EQ(pdf.lMargin, 50);
    EXPECT_DOUBLE_EQ(pdf.x, 28.35); // no page yet

    pdf.AddPage();
    pdf.SetLeftMargin(28.35);
    pdf.SetX(-20);
    // A negative x counts from the right edge: 595.28 - 20 = 575.28.
    EXPECT_DOUBLE_EQ(pdf.GetX(), 575.28);
    pdf.SetX(28.35);
    pdf.SetLeftMargin(50);
    // With a page open, x is pushed to the new margin if it lies left of it; the next step shows
    // that an x further right is left alone.
    EXPECT_DOUBLE_EQ(pdf.GetX(), 50);
    pdf.SetX(100);
    pdf.SetLeftMargin(20);
    EXPECT_DOUBLE_EQ(pdf.GetX(), 100);

    pdf.SetY(-30);
    // A negative y counts from the bottom edge: 841.89 - 30 = 811.89. SetY also returns x to the
    // left margin, so an x chosen earlier is lost, whereas SetXY keeps both values.
    EXPECT_DOUBLE_EQ(pdf.GetY(), 811.89);
    EXPECT_DOUBLE_EQ(pdf.GetX(), 20);
    pdf.SetXY(100, 200);
    EXPECT_DOUBLE_EQ(pdf.GetX(), 100);
    EXPECT_DOUBLE_EQ(pdf.GetY(), 200);

    pdf.Cell(50, 14);
    // Ln() without a height moves down by the height of the last cell, 14 here.
    pdf.Ln();
    EXPECT_DOUBLE_EQ(pdf.GetX(), 20);
    EXPECT_DOUBLE_EQ(pdf.GetY(), 214);
    pdf.Ln(6);
    EXPECT_DOUBLE_EQ(pdf.GetY(), 220);

    pdf.SetRightMargin(33);
    pdf.SetTopMargin(44);
    EXPECT_EQ(pdf.rMargin, 33);
    EXPECT_EQ(pdf.tMargin, 44);
    // A new top margin does not move the current position.
    EXPECT_DOUBLE_EQ(pdf.GetY(), 220);
    EXPECT_EQ(pdf.PageNo(), 1);
}

TEST_F(ZeichnenTest, LinkTargetsAndAreas)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    EXPECT_EQ(pdf.AddLink(), QStringLiteral("1"));
    EXPECT_EQ(pdf.AddLink(), QStringLiteral("2"));
    pdf.AddPage();
    pdf.AddPage();
    pdf.AddPage();
    pdf.SetY(120);
    // -1 stands for the current value, both for y and for the page, so the target becomes y = 120
    // on page 3.
    pdf.SetLink(QStringLiteral("1"), -1, -1);
    EXPECT_EQ(pdf.links.value(QStringLiteral("1"))->page, 3);
    EXPECT_EQ(pdf.links.value(QStringLiteral("1"))->y, 120);
    pdf.SetLink(QStringLiteral("2"), 40, 1);
    EXPECT_EQ(pdf.links.value(QStringLiteral("2"))->page, 1);
    pdf.SetLink(QStringLiteral("9"), 40, 1); // never handed out: nothing happens
    EXPECT_EQ(pdf.links.size(), 2);

    pdf.Link(10, 20, 30, 40, QStringLiteral("https://example.org"));
    pdf.Link(50, 60, 70, 80, QStringLiteral("2"));
    // Areas are stored per page. Their y is already turned to count from the bottom edge, while
    // width and height stay positive.
    const QList<PdfLinkBereich> bereiche = pdf.PageLinks.value(3);
    ASSERT_EQ(bereiche.size(), 2);
    EXPECT_DOUBLE_EQ(bereiche[0].x, 10);
    EXPECT_DOUBLE_EQ(bereiche[0].y, 821.89);
    EXPECT_DOUBLE_EQ(bereiche[0].w, 30);
    EXPECT_DOUBLE_EQ(bereiche[0].h, 40);
    // An internal target is kept as the text of its number, in the same field that holds an
    // address for outside links.
    EXPECT_EQ(bereiche[1].link, QStringLiteral("2"));
}

TEST_F(ZeichnenTest, DrawingWithoutAPageOpensOne)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.SetFont(QStringLiteral("helvetica"), QString(), 10);
    pdf.Line(10, 20, 110, 20);
    pdf.Text(10, 40, QStringLiteral("first words"));
    EXPECT_EQ(pdf.Page, 1);
    // Page content stays in pages until the document is closed; after SchreibeGeprueft the buffer
    // holds the whole file, beginning with its header.
    EXPECT_TRUE(pdf.buffer.isEmpty());
    EXPECT_TRUE(pdf.pages[1].contains("10.00 821.89 m 110.00 821.89 l S\n"));
    const QString pfad = SchreibeGeprueft(pdf, QStringLiteral("ohneSeite.pdf"));
    EXPECT_TRUE(PdfPeers::Text(pfad).contains(QStringLiteral("first words")));
    EXPECT_TRUE(pdf.buffer.startsWith("%PDF-1.3\n"));
}

TEST_F(ZeichnenTest, DrawingOnAFinishedDocumentIsRefused)
{
    auto pdf = Seite();
    pdf->Close();
    const QByteArray fertig = pdf->buffer;
    pdf->Line(1, 2, 3, 4);
    pdf->Rect(1, 2, 3, 4);
    pdf->Text(1, 2, QStringLiteral("late"));
    pdf->Cell(10, 10, QStringLiteral("late"), 1);
    pdf->Link(1, 2, 3, 4, QStringLiteral("x"));
    EXPECT_EQ(pdf->buffer, fertig);
    // One message per refused call: the cell with both a frame and text reports once, not twice.
    EXPECT_EQ(Meldungen().size(), 5);
    EXPECT_TRUE(Meldungen().first().contains(QStringLiteral("finished")));
}

TEST_F(ZeichnenTest, TextWithoutAFontIsRefused)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddPage();
    const QByteArray vorher = pdf.pages[1];
    pdf.Text(10, 20, QStringLiteral("no font"));
    EXPECT_EQ(pdf.pages[1], vorher);
    EXPECT_EQ(Meldungen(),
              QStringList({QStringLiteral("No font has been selected for the text: no font")}));
    // Without a font the width is 0, so measuring is harmless where drawing text is refused.
    EXPECT_EQ(pdf.GetStringWidth(QStringLiteral("abc")), 0);
}

TEST_F(ZeichnenTest, ReadersShowLinesTextAndColours)
{
    auto pdf = Seite();
    pdf->SetDrawColor(0, 0, 255);
    pdf->SetLineWidth(2);
    pdf->Line(30, 100, 300, 100);
    pdf->SetFillColor(230, 230, 230);
    pdf->Rect(30, 120, 200, 40, QStringLiteral("DF"));
    pdf->SetTextColor(200, 0, 0);
    pdf->SetFont(QStringLiteral("helvetica"), QStringLiteral("BU"), 14);
    pdf->Text(40, 145, QStringLiteral("Red underlined heading"));
    const QString pfad = SchreibeGeprueft(*pdf, QStringLiteral("zeichnen.pdf"));
    EXPECT_TRUE(PdfPeers::Text(pfad).contains(QStringLiteral("Red underlined heading")));
}
