/*
 * Checks Cell, MultiCell and Write, from a single framed cell to running text that crosses a page.
 * Seite() opens a page at a known position, Neu() returns what a call appends to that page, and
 * TextZeilen() reduces it to the strings shown. The tests compare the operators and also x, y and
 * lasth, because the next call starts from the position the last one left. Page turns matter most
 * for justified text, whose word spacing has to be ended on the old page and set again on the new
 * one.
 */
#include "PdfTestHilfe.h"

#include <functional>

using ZellenTest = PdfTest;

namespace {

// A4 portrait in points, Helvetica 10, an open page, the position at (30, 40).
std::unique_ptr<rezo> Seite()
{
    auto pdf
        = std::make_unique<rezo>(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf->SetFont(QStringLiteral("helvetica"), QString(), 10);
    pdf->AddPage();
    // x = 30 is deliberately not the left margin of 28.35, so a cell that returns to the margin
    // can be told from one that stays in its column.
    pdf->SetXY(30, 40);
    return pdf;
}

QByteArray Neu(rezo &pdf, const std::function<void(rezo &)> &aufruf)
{
    // The page number is held before the call. If the call turns the page, the result is the part
    // written to the old page, not a cut from the new one.
    const qsizetype seite = pdf.Page;
    const qsizetype vorher = pdf.pages[seite].size();
    aufruf(pdf);
    return pdf.pages[seite].mid(vorher);
}

// Collects the strings shown, in order, leaving out frames, fills and spacing. Escapes stay as
// they are written in the page.
QList<QByteArray> TextZeilen(const QByteArray &inhalt)
{
    QList<QByteArray> texte;
    for (const QByteArray &zeile : inhalt.split('\n')) {
        // The text runs from the first opening to the last closing parenthesis, so parentheses
        // inside it do not cut it short.
        const qsizetype auf = zeile.indexOf('(');
        if (zeile.contains(" Tj ET") && auf >= 0)
            texte << zeile.mid(auf + 1, zeile.lastIndexOf(')') - auf - 1);
    }
    return texte;
}

} // namespace

TEST_F(ZellenTest, CellsDrawFramesFillsAndText)
{
    // The fifth argument of Cell says where the position goes: 0 to the right of the cell, 1 to
    // the left margin of the next line, 2 or 3 below the cell in the same column. The baseline is
    // y plus half the height plus 0.3 of the font size: 40 + 7 + 3 = 50, written as 841.89 - 50 =
    // 791.89. Centred text starts at 30 + (100 - 9.44) / 2 = 75.28. Width 0 reaches to the right
    // margin: 595.28 - 28.35 - 30 = 536.93.
    const struct
    {
        const char *name;
        std::function<void(rezo &)> aufruf;
        const char *zeile;
        double x, y;
    } faelle[] = {
        {"framed centred",
         [](rezo &p) { p.Cell(100, 14, QStringLiteral("Hi"), 1, 0, QStringLiteral("C")); },
         "30.00 801.89 100.00 -14.00 re S BT 75.28 791.89 Td (Hi) Tj ET\n", 130, 40},
        {"framed filled",
         [](rezo &p) { p.Cell(100, 14, QStringLiteral("Hi"), 1, 0, QStringLiteral("C"), 1); },
         "30.00 801.89 100.00 -14.00 re B BT 75.28 791.89 Td (Hi) Tj ET\n", 130, 40},
        {"filled only",
         [](rezo &p) { p.Cell(100, 14, QStringLiteral("Hi"), 0, 0, QStringLiteral("C"), 1); },
         "30.00 801.89 100.00 -14.00 re f BT 75.28 791.89 Td (Hi) Tj ET\n", 130, 40},
        {"text frame \"1\"", [](rezo &p) { p.Cell(100, 14, QString(), QStringLiteral("1")); },
         "30.00 801.89 100.00 -14.00 re S \n", 130, 40},
        {"edges L and B", [](rezo &p) { p.Cell(100, 14, QString(), QStringLiteral("LB"), 1); },
         "30.00 801.89 m 30.00 787.89 l S 30.00 787.89 m 130.00 787.89 l S \n", 28.35, 54},
        {"edges in any order", [](rezo &p) { p.Cell(100, 14, QString(), QStringLiteral("RT")); },
         "30.00 801.89 m 130.00 801.89 l S 130.00 801.89 m 130.00 787.89 l S \n", 130, 40},
        {"nothing to draw", [](rezo &p) { p.Cell(100, 14, QString(), 0, 2); }, "", 30, 54},
        {"other number is no border", [](rezo &p) { p.Cell(100, 14, QString(), 7, 3); }, "", 30,
         54},
        {"left aligned", [](rezo &p) { p.Cell(100, 14, QStringLiteral("Hi")); },
         "BT 32.84 791.89 Td (Hi) Tj ET\n", 130, 40},
        {"right aligned",
         [](rezo &p) { p.Cell(100, 14, QStringLiteral("Hi"), 0, 0, QStringLiteral("R")); },
         "BT 117.73 791.89 Td (Hi) Tj ET\n", 130, 40},
        {"full width", [](rezo &p) { p.Cell(0, 14, QString(), 1); },
         "30.00 801.89 536.93 -14.00 re S \n", 566.93, 40},
        {"underlined",
         [](rezo &p) {
             p.SetFont(QString(), QStringLiteral("U"), 0);
             p.Cell(100, 14, QStringLiteral("Hi"));
         },
         "BT 32.84 791.89 Td (Hi) Tj ET 32.84 790.89 9.44 -0.50 re f\n", 130, 40},
        {"coloured",
         [](rezo &p) {
             p.SetTextColor(0, 0, 255);
             p.Cell(100, 14, QStringLiteral("Hi"));
         },
         "q 0.000 0.000 1.000 rg BT 32.84 791.89 Td (Hi) Tj ET Q\n", 130, 40},
    };
    for (const auto &f : faelle) {
        auto pdf = Seite();
        EXPECT_EQ(Neu(*pdf, f.aufruf), QByteArray(f.zeile)) << f.name;
        // The position is a sum of floating-point values, so it is compared with a small
        // tolerance.
        EXPECT_NEAR(pdf->x, f.x, 1e-9) << f.name;
        EXPECT_NEAR(pdf->y, f.y, 1e-9) << f.name;
        // The height is remembered even when the cell draws nothing, because Ln() relies on it.
        EXPECT_EQ(pdf->lasth, 14) << f.name;
    }
}

TEST_F(ZellenTest, CellLinkCoversItsText)
{
    auto pdf = Seite();
    pdf->Cell(100, 14, QStringLiteral("Hi"), 0, 0, QStringLiteral("C"), 0,
              QStringLiteral("https://example.org"));
    const QList<PdfLinkBereich> bereiche = pdf->PageLinks.value(1);
    ASSERT_EQ(bereiche.size(), 1);
    // The area fits the text and not the 100 by 14 cell: it begins at 75.28, is 9.44 wide and as
    // high as the font. Its top is 40 + 7 - 5 = 42 points below the page edge.
    EXPECT_NEAR(bereiche[0].x, 75.28, 1e-9);
    EXPECT_NEAR(bereiche[0].y, 841.89 - 42, 1e-9);
    EXPECT_NEAR(bereiche[0].w, 9.44, 1e-9);
    EXPECT_NEAR(bereiche[0].h, 10, 1e-9);
}

TEST_F(ZellenTest, AutomaticPageBreak)
{
    // The cell reaching exactly to the trigger stays; one beyond it moves to a new page,
    // keeping its column.
    auto pdf = Seite();
    // The trigger lies at 841.89 - 56 = 785.89. A cell ending there still fits; the one started a
    // point lower would end at 786.89 and moves.
    pdf->SetXY(100, 785.89 - 14);
    pdf->Cell(50, 14, QStringLiteral("last"));
    EXPECT_EQ(pdf->Page, 1);
    pdf->SetXY(100, 785.89 - 13);
    pdf->Cell(50, 14, QStringLiteral("moved"));
    EXPECT_EQ(pdf->Page, 2);
    // Column 100 plus width 50: the page turn did not send the cell to the left margin.
    EXPECT_DOUBLE_EQ(pdf->x, 150);
    EXPECT_DOUBLE_EQ(pdf->y, pdf->tMargin);
    EXPECT_TRUE(pdf->pages[2].contains("(moved)"));

    for (const bool imFuss : {true, false}) {
        auto ohne = Seite();
        if (imFuss)
            ohne->InFooter = true;
        else
            ohne->SetAutoPageBreak(false, 0);
        // 830 + 14 lies well beyond the trigger, so the cell would move if breaks were allowed.
        // Inside a footer they are off, since a footer is drawn below the trigger.
        ohne->SetY(830);
        ohne->Cell(50, 14, QStringLiteral("stays"));
        EXPECT_EQ(ohne->Page, 1);
    }
}

TEST_F(ZellenTest, MultiCellJustifiesFullLines)
{
    auto pdf = Seite();
    const QByteArray neu = Neu(*pdf, [](rezo &p) {
        p.MultiCell(50, 10, QStringLiteral("aaa bbb ccc"), 0, QStringLiteral("J"));
    });
    const QList<QByteArray> zeilen = neu.split('\n');
    ASSERT_GE(zeilen.size(), 4);
    // The line has 50 - 2 * 2.835 = 44.33 points for text and "aaa bbb" takes 36.14; the remaining
    // 8.19 goes to its one space.
    EXPECT_EQ(zeilen[0], QByteArray("8.190 Tw"));
    EXPECT_TRUE(zeilen[1].endsWith("(aaa bbb) Tj ET"));
    // The last line of a paragraph is not stretched, so the spacing is set back before it is
    // drawn.
    EXPECT_EQ(zeilen[2], QByteArray("0 Tw"));
    EXPECT_TRUE(zeilen[3].endsWith("(ccc) Tj ET"));
    EXPECT_DOUBLE_EQ(pdf->x, pdf->lMargin);
    EXPECT_DOUBLE_EQ(pdf->y, 60);
    EXPECT_EQ(pdf->ws, 0);

    auto einLeerzeichen = Seite();
    const QByteArray zwei = Neu(*einLeerzeichen, [](rezo &p) {
        p.MultiCell(50, 10, QStringLiteral("aaaaa bbbbb"), 0, QStringLiteral("J"));
    });
    // "aaaaa" is alone on its line, with no inner space to share the rest, so the spacing must
    // come out as zero rather than a division by zero.
    EXPECT_TRUE(zwei.startsWith("0.000 Tw\n"));
}

TEST_F(ZellenTest, MultiCellBreaksLinesAndWords)
{
    // Text has the cell width less 5.67 points of padding. At 40 that leaves 34.33: "abcdef" takes
    // 30.02, and "g" would make it 35.58, so the word is cut before it. At 5 nothing is left, yet
    // each line still takes one character, so the loop moves on. An empty line draws no text and
    // thus does not appear in the expected lists.
    const struct
    {
        const char *name;
        QString text;
        double breite;
        QList<QByteArray> zeilen;
    } faelle[] = {
        {"empty text", QString(), 50, {}},
        {"newline at the end", QStringLiteral("one\ntwo\n"), 100, {"one", "two"}},
        {"carriage returns dropped", QStringLiteral("one\r\ntwo"), 100, {"one", "two"}},
        {"empty line kept", QStringLiteral("one\n\ntwo"), 100, {"one", "two"}},
        {"long word cut", QStringLiteral("abcdefghijklmnop"), 40, {"abcdef", "ghijklm", "nop"}},
        {"wider than the line", QStringLiteral("WW"), 5, {"W", "W"}},
        {"wrap at spaces", QStringLiteral("aaa bbb ccc ddd"), 50, {"aaa bbb", "ccc ddd"}},
    };
    for (const auto &f : faelle) {
        auto pdf = Seite();
        const QByteArray neu = Neu(
            *pdf, [&](rezo &p) { p.MultiCell(f.breite, 10, f.text, 0, QStringLiteral("L")); });
        EXPECT_EQ(TextZeilen(neu), f.zeilen) << f.name << "\n" << neu.toStdString();
    }
    // An empty text still makes one cell of its height.
    auto leer = Seite();
    leer->MultiCell(50, 10, QString(), 1);
    EXPECT_DOUBLE_EQ(leer->y, 50);
    // A block of one line is first and last at once and so gets its four edges, drawn as single
    // lines.
    EXPECT_EQ(leer->pages[1].count(" l S "), 4);
}

TEST_F(ZellenTest, MultiCellFramesTheBlockAsAWhole)
{
    auto pdf = Seite();
    const QByteArray neu = Neu(*pdf, [](rezo &p) {
        p.MultiCell(100, 10, QStringLiteral("one\ntwo\nthree"), 1, QStringLiteral("L"));
    });
    // Split by newline, one entry holds one cell, because left-aligned text writes no spacing
    // lines in between.
    const QList<QByteArray> zeilen = neu.split('\n');
    ASSERT_GE(zeilen.size(), 3);
    // first line: left, top, right; middle: left, right; last: left, right, bottom
    EXPECT_EQ(zeilen[0].count(" l S "), 3);
    EXPECT_TRUE(zeilen[0].startsWith("30.00 801.89 m 30.00 791.89 l S 30.00 801.89 m 130.00 "
                                     "801.89 l S 130.00 801.89 m 130.00 791.89 l S BT"));
    EXPECT_EQ(zeilen[1].count(" l S "), 2);
    EXPECT_EQ(zeilen[2].count(" l S "), 3);
    // Three lines of 10 from y = 40 end at 70, which is 841.89 - 70 = 771.89.
    EXPECT_TRUE(zeilen[2].contains("30.00 771.89 m 130.00 771.89 l S"));

    auto teil = Seite();
    const QByteArray oben = Neu(*teil, [](rezo &p) {
        p.MultiCell(100, 10, QStringLiteral("one\ntwo"), QStringLiteral("TB"), QStringLiteral("L"));
    });
    // With just "TB" the top goes to the first line and the bottom to the last, with no edge
    // between them.
    const QList<QByteArray> z = oben.split('\n');
    EXPECT_EQ(z[0].count(" l S "), 1); // top
    EXPECT_EQ(z[1].count(" l S "), 1); // bottom
}

TEST_F(ZellenTest, JustifiedParagraphCarriesItsSpacingAcrossAPageBreak)
{
    auto pdf = Seite();
    // Lines of 12 from 760 end at 772 and 784; the third would pass the trigger at 785.89 and so
    // opens page 2.
    pdf->SetY(760);
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    pdf->MultiCell(150, 12, text, 0, QStringLiteral("J"));
    ASSERT_EQ(pdf->Page, 2);
    const QList<QByteArray> alt = pdf->pages[1].split('\n');
    const QList<QByteArray> neu = pdf->pages[2].split('\n');
    // old page: ... spacing set, cells, "0 Tw" last; new page: state lines, the same spacing
    EXPECT_EQ(alt[alt.size() - 2], QByteArray("0 Tw"));
    QByteArray tw;
    // Keeps the last spacing other than zero, which is the one set for the line that moves.
    for (const QByteArray &zeile : alt) {
        if (zeile.endsWith(" Tw") && zeile != "0 Tw")
            tw = zeile;
    }
    ASSERT_FALSE(tw.isEmpty());
    // The spacing was written before the cell found that it did not fit, so it stands directly
    // before the reset with no text between. Without the repeat on the new page, that line would
    // lose its justification.
    EXPECT_EQ(alt[alt.size() - 3], tw);
    EXPECT_EQ(neu[3], tw) << pdf->pages[2].toStdString(); // after "2 J", width and font
    const QString pfad = SchreibeGeprueft(*pdf, QStringLiteral("blocksatz.pdf"));
    const QString gelesen = PdfPeers::Text(pfad).simplified();
    EXPECT_TRUE(gelesen.contains(QStringLiteral("word0 word1"))) << gelesen.toStdString();
    EXPECT_TRUE(gelesen.contains(QStringLiteral("word39")));
}

TEST_F(ZellenTest, WriteFlowsOnFromTheCurrentPosition)
{
    auto leer = Seite();
    // Empty text makes no cell at all, unlike MultiCell, which still takes up one line height.
    EXPECT_EQ(Neu(*leer, [](rezo &p) { p.Write(12, QString()); }), QByteArray());
    EXPECT_DOUBLE_EQ(leer->x, 30);
    EXPECT_DOUBLE_EQ(leer->y, 40);

    auto pdf = Seite();
    pdf->Write(12, QStringLiteral("Hi"));
    // Write moves on by the bare text width, without cell padding, so a following call joins
    // directly.
    EXPECT_NEAR(pdf->x, 30 + 9.44, 1e-9);
    EXPECT_DOUBLE_EQ(pdf->y, 40);
    pdf->Write(12, QStringLiteral(" there"));
    EXPECT_TRUE(pdf->pages[1].contains("(Hi) Tj ET\nBT"));
    EXPECT_DOUBLE_EQ(pdf->y, 40);

    auto zeilen = Seite();
    const QByteArray neu
        = Neu(*zeilen, [](rezo &p) { p.Write(12, QStringLiteral("first\nsecond\n")); });
    EXPECT_EQ(TextZeilen(neu), QList<QByteArray>({"first", "second"}));
    EXPECT_DOUBLE_EQ(zeilen->x, zeilen->lMargin);
    // Both newlines count, including the one at the end: 40 + 2 * 12 = 64.
    EXPECT_DOUBLE_EQ(zeilen->y, 64);

    auto lang = Seite();
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("flow%1 ").arg(i);
    // Starts far to the right so that the first line is shorter than those after it.
    lang->SetX(300);
    lang->Write(12, text, QStringLiteral("https://example.org"));
    const QList<QByteArray> texte = TextZeilen(lang->pages[1]);
    ASSERT_GE(texte.size(), 3);
    EXPECT_TRUE(texte[0].startsWith("flow0"));
    // after the first line the text runs from the left margin over the full width
    EXPECT_TRUE(lang->pages[1].contains("BT 31.19 "));
    EXPECT_FALSE(lang->PageLinks.value(1).isEmpty());
    const QString pfad = SchreibeGeprueft(*lang, QStringLiteral("write.pdf"));
    const QString gelesen = PdfPeers::Text(pfad).simplified();
    EXPECT_TRUE(gelesen.contains(QStringLiteral("flow58 flow59"))) << gelesen.toStdString();
}

TEST_F(ZellenTest, CellTextNeedsAFont)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddPage();
    pdf.Cell(10, 10, QString(), 1); // a frame needs no font
    pdf.MultiCell(100, 10, QStringLiteral("text"));
    pdf.Write(10, QStringLiteral("text"));
    // MultiCell and Write report the missing font once each, while the framed cell without text
    // reports nothing.
    EXPECT_EQ(Meldungen().size(), 2);
    EXPECT_TRUE(pdf.pages[1].contains("re S"));
    EXPECT_FALSE(pdf.pages[1].contains("Tj"));
}
