/*
 * Checks the fonts of rezo from the stored width strings to what a PDF reader reports. SetFont
 * normalises family and style, has the width string in kCTs parsed into CharWidths on first need,
 * registers the font in Fonts and writes a selection operator if a page is open. GetStringWidth
 * then adds up widths from the current font's table, with character codes that depend on the
 * chosen encoding. Most tests work without a page, since measuring does not need one.
 */
#include "PdfTestHilfe.h"

#include <QRegularExpression>

#include <cmath>

using SchriftenTest = PdfTest;

namespace {

// Changes the document's current font as a side effect. The table holds thousandths of the font
// size, so the 10 has no influence on the result; code has to lie between 0 and 255.
int Breite(rezo &pdf, const char *family, const char *style, int code)
{
    pdf.SetFont(QLatin1String(family), QLatin1String(style), 10);
    return (*pdf.CurrentFont->cw)[code];
}

} // namespace

TEST_F(SchriftenTest, WidthTablesHoldTheStandardMetrics)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    const struct
    {
        const char *family, *style;
        int code, breite;
    } faelle[] = {
        {"helvetica", "", 32, 278},
        {"helvetica", "", 65, 667},
        {"helvetica", "", 87, 944},
        {"helvetica", "", 128, 556},
        {"helvetica", "B", 65, 722},
        {"times", "", 65, 722},
        {"times", "", 87, 944},
        {"times", "", 109, 778},
        {"times", "B", 87, 1000},
        {"times", "I", 65, 611},
        {"times", "BI", 65, 667},
        {"symbol", "", 65, 722},
        {"zapfdingbats", "", 33, 974},
        // codes without a character
        {"courier", "", 0, 600},
        {"courier", "", 129, 600},
        {"helvetica", "", 0, 278},
        {"helvetica", "", 31, 278},
        {"helvetica", "B", 127, 350},
        {"helvetica", "", 141, 350},
        {"helvetica", "", 157, 350},
        {"times", "", 5, 250},
        {"times", "BI", 143, 350},
        {"symbol", "", 10, 250},
        {"symbol", "", 127, 0},
        {"symbol", "", 128, 0},
        {"zapfdingbats", "", 10, 0},
        {"zapfdingbats", "", 127, 0},
        // code page 1252 specials
        {"helvetica", "", 150, 556},
        {"helvetica", "", 151, 1000},
        {"helvetica", "", 160, 278},
        {"helvetica", "", 173, 333},
        {"times", "", 223, 500},
        {"symbol", "", 240, 790},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(Breite(pdf, f.family, f.style, f.code), f.breite)
            << f.family << f.style << " code " << f.code;
    // Courier has a fixed pitch, so all 256 codes in each of its four styles must give 600,
    // including those without a character.
    for (const char *stil : {"", "B", "I", "BI"}) {
        for (int code = 0; code < 256; ++code)
            ASSERT_EQ(Breite(pdf, "courier", stil, code), 600) << stil << code;
    }
    EXPECT_TRUE(Meldungen().isEmpty());
}

// Tables are stored as text, one "code;width:" entry after another. Counting 256 colons with one
// at the end shows that an entry for each code is there.
TEST_F(SchriftenTest, ObliqueHelveticaSharesTheUprightWidths)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    EXPECT_EQ(pdf.kCTs.value(QStringLiteral("helveticai")),
              pdf.kCTs.value(QStringLiteral("helvetica")));
    EXPECT_EQ(pdf.kCTs.value(QStringLiteral("helveticabi")),
              pdf.kCTs.value(QStringLiteral("helveticab")));
    EXPECT_NE(pdf.kCTs.value(QStringLiteral("timesi")), pdf.kCTs.value(QStringLiteral("times")));
    EXPECT_TRUE(pdf.kCTs.value(QStringLiteral("courier")).startsWith("0;600:1;600:2;600:"));
    for (auto it = pdf.kCTs.cbegin(); it != pdf.kCTs.cend(); ++it) {
        EXPECT_TRUE(it.value().endsWith(":")) << it.key().toStdString();
        EXPECT_EQ(it.value().count(':'), 256) << it.key().toStdString();
    }
    // Tables are parsed when a font first needs them.
    EXPECT_TRUE(pdf.CharWidths.isEmpty());
    pdf.SetFont(QStringLiteral("courier"), QStringLiteral("B"), 10);
    pdf.SetFont(QStringLiteral("courier"), QStringLiteral("I"), 10);
    // Bold and italic Courier both end up at the single "courier" table, so one parsed entry is
    // left.
    EXPECT_EQ(pdf.CharWidths.keys(), QList<QString>({QStringLiteral("courier")}));
}

TEST_F(SchriftenTest, SetFontNormalisesFamilyAndStyle)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    // "U" is split off from the style into the Underline flag, leaving "B". The width table is
    // looked up in lower case as "helveticab", while Fonts uses the key "helveticaB".
    pdf.SetFont(QStringLiteral("Arial"), QStringLiteral("bu"), 12);
    EXPECT_EQ(pdf.FontFamily, QStringLiteral("helvetica"));
    EXPECT_EQ(pdf.FontStyle, QStringLiteral("B"));
    EXPECT_TRUE(pdf.Underline);
    EXPECT_EQ(pdf.CurrentFont->name, QStringLiteral("Helvetica-Bold"));
    EXPECT_EQ(pdf.CurrentFont->cw, pdf.CharWidths.value(QStringLiteral("helveticab")));
    EXPECT_TRUE(pdf.Fonts.contains(QStringLiteral("helveticaB")));

    // A size of 0 keeps the current 12 points, and "ib" is put into the order "BI". Underline is
    // set anew by each call, so it is off again.
    pdf.SetFont(QStringLiteral("times"), QStringLiteral("ib"), 0);
    EXPECT_EQ(pdf.FontSizePt, 12);
    EXPECT_EQ(pdf.CurrentFont->name, QStringLiteral("Times-BoldItalic"));
    EXPECT_FALSE(pdf.Underline);

    // Symbol has one face, so bold and underline are both dropped.
    pdf.SetFont(QStringLiteral("symbol"), QStringLiteral("BU"), 10);
    EXPECT_EQ(pdf.FontStyle, QString());
    EXPECT_FALSE(pdf.Underline);
    EXPECT_EQ(pdf.CurrentFont->name, QStringLiteral("Symbol"));

    pdf.SetFont(QStringLiteral("courier"), QStringLiteral("B"), 10);
    EXPECT_EQ(pdf.CurrentFont->name, QStringLiteral("Courier-Bold"));
    // Two characters of 600 thousandths at 10 points make 2 * 600 / 1000 * 10 = 12.
    EXPECT_DOUBLE_EQ(pdf.GetStringWidth(QStringLiteral("iW")), 12);

    const auto &font = *pdf.CurrentFont;
    EXPECT_EQ(font.type, QStringLiteral("core"));
    EXPECT_EQ(font.up, -100);
    EXPECT_EQ(font.ut, 50);
    // Fonts are numbered in order of first use: Helvetica-Bold, Times-BoldItalic, Symbol, then
    // this one.
    EXPECT_EQ(font.i, 4);
}

TEST_F(SchriftenTest, FontSelectionIsWrittenOnlyWhenItChanges)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.SetFont(QStringLiteral("helvetica"), QString(), 10);
    // Without a page there is nowhere to write the selection; AddPage makes up for it once the
    // page exists.
    EXPECT_TRUE(pdf.pages[0].isEmpty());
    EXPECT_TRUE(pdf.buffer.isEmpty());
    pdf.AddPage();
    EXPECT_TRUE(pdf.pages[1].endsWith("BT /F1 10.00 Tf ET\n"));
    const QByteArray nachSeite = pdf.pages[1];

    pdf.SetFont(QStringLiteral("helvetica"), QString(), 10);
    EXPECT_EQ(pdf.pages[1], nachSeite);
    // Underlining is no part of the font selection, so switching it on changes the flag and writes
    // nothing.
    pdf.SetFont(QStringLiteral("helvetica"), QStringLiteral("U"), 10);
    EXPECT_EQ(pdf.pages[1], nachSeite);
    EXPECT_TRUE(pdf.Underline);

    pdf.SetFont(QStringLiteral("times"), QStringLiteral("B"), 10);
    pdf.SetFont(QStringLiteral("helvetica"), QString(), 10);
    pdf.SetFontSize(14);
    pdf.SetFontSize(14);
    // Five calls come before this, yet three lines are added...
    EXPECT_EQ(pdf.pages[1].mid(nachSeite.size()),
              QByteArray("BT /F2 10.00 Tf ET\nBT /F1 10.00 Tf ET\nBT /F1 14.00 Tf ET\n"));
    EXPECT_DOUBLE_EQ(pdf.FontSize, 14);
}

TEST_F(SchriftenTest, StringWidthsInUserUnits)
{
    rezo pt(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pt.SetFont(QStringLiteral("helvetica"), QString(), 10);
    // The widths 667 and 944 add up to 1611 thousandths, which at 10 points is 16.11. The
    // millimetre document divides that by 72 / 25.4.
    EXPECT_NEAR(pt.GetStringWidth(QStringLiteral("AW")), 16.11, 1e-12);
    EXPECT_EQ(pt.GetStringWidth(QString()), 0);

    rezo mm(QStringLiteral("P"), QStringLiteral("mm"), QStringLiteral("a4"));
    mm.SetFont(QStringLiteral("helvetica"), QString(), 10);
    EXPECT_NEAR(mm.GetStringWidth(QStringLiteral("AW")), 16.11 / 2.834645669291339, 1e-12);
    // The subclass measures exactly as the base class does.
    EXPECT_EQ(mm.GetStringWidth(QStringLiteral("Grüße €")),
              mm.fpdf::GetStringWidth(QStringLiteral("Grüße €")));
}

TEST_F(SchriftenTest, WidthsFollowTheEncodingTheTextIsWrittenIn)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.SetFont(QStringLiteral("helvetica"), QString(), 10);
    // In UTF-8 the euro sign's code is beyond the table.
    EXPECT_NEAR(pdf.GetStringWidth(QStringLiteral("1 €")), 8.34, 1e-12);
    pdf.SetEnconding(PdfKodierung::WindowsLatin1);
    EXPECT_NEAR(pdf.GetStringWidth(QStringLiteral("1 €")), 13.90, 1e-12);
    EXPECT_NEAR(pdf.GetStringWidth(QStringLiteral("–")), 5.56, 1e-12);
    // A character Windows Latin-1 lacks is written as "?" and measured as one.
    EXPECT_NEAR(pdf.GetStringWidth(QStringLiteral("中𝄞")), 2 * 5.56, 1e-12);
}

// A refused call changes nothing: neither its size of 10 nor an entry in Fonts remains. The
// messages show the normalised family followed by the style, hence the space at the end when the
// style is empty.
TEST_F(SchriftenTest, UndefinedFontIsReportedAndTheOldOneStays)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.SetFont(QStringLiteral("times"), QString(), 11);
    pdf.SetFont(QStringLiteral("Courier"), QStringLiteral("X"), 10);
    pdf.SetFont(QStringLiteral("Comic Sans"), QString(), 10);
    EXPECT_EQ(Meldungen(),
              QStringList({QStringLiteral("Undefined font: courier X"),
                           QStringLiteral("Undefined font: comic sans ")}));
    EXPECT_EQ(pdf.CurrentFont->name, QStringLiteral("Times-Roman"));
    EXPECT_EQ(pdf.FontSizePt, 11);
    EXPECT_EQ(pdf.Fonts.size(), 1);
}

TEST_F(SchriftenTest, AddFontLoadsOnlyStoredTables)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddFont(QStringLiteral("Helvetica"), QStringLiteral("B"));
    EXPECT_TRUE(pdf.CharWidths.contains(QStringLiteral("helveticab")));
    // AddFont looks for "timesib", for which no table is stored, whereas SetFont accepts the same
    // style by reordering it to "BI".
    pdf.AddFont(QStringLiteral("Times"), QStringLiteral("IB"));
    EXPECT_TRUE(pdf.CharWidths.contains(QStringLiteral("timesib")) == false);
    pdf.AddFont(QStringLiteral("Gill Sans"));
    pdf.SetFont(QStringLiteral("helvetica"), QString(), 10);
    // SetFont has already registered plain Helvetica, so adding it again is reported.
    pdf.AddFont(QStringLiteral("helvetica"));
    EXPECT_EQ(Meldungen(),
              QStringList({QStringLiteral("Could not include font definition file"),
                           QStringLiteral("Could not include font definition file"),
                           QStringLiteral("Font already added: helvetica ")}));
}

TEST_F(SchriftenTest, ReadersSeeEveryStandardFont)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    // The sample text has characters outside ASCII; this encoding gives each of them a single byte
    // that the standard fonts can show.
    pdf.SetEnconding(PdfKodierung::WindowsLatin1);
    pdf.AddPage();
    const char *const familien[] = {"courier", "helvetica", "times"};
    const char *const stile[] = {"", "B", "I", "BI"};
    double y = 60;
    for (const char *family : familien) {
        for (const char *stil : stile) {
            pdf.SetFont(QLatin1String(family), QLatin1String(stil), 12);
            pdf.Text(
                30, y,
                QStringLiteral("%1 %2 Größe €").arg(QLatin1String(family), QLatin1String(stil)));
            y += 20;
        }
    }
    pdf.SetFont(QStringLiteral("symbol"), QString(), 12);
    pdf.Text(30, y, QStringLiteral("abg"));
    pdf.SetFont(QStringLiteral("zapfdingbats"), QString(), 12);
    pdf.Text(30, y + 20, QStringLiteral("34"));
    const QString pfad = SchreibeGeprueft(pdf, QStringLiteral("fonts.pdf"));

    const QString fonts = PdfPeers::Fonts(pfad);
    for (const char *name :
         {"Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique", "Helvetica",
          "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique", "Times-Roman",
          "Times-Bold", "Times-Italic", "Times-BoldItalic", "Symbol", "ZapfDingbats"}) {
        // The line start together with the spaces before "Type 1" keeps "Courier" from matching
        // the row of "Courier-Bold". The captured column is the encoding.
        const QRegularExpression zeile(QStringLiteral("^%1 +Type 1 +(\\S+) +no ")
                                           .arg(QRegularExpression::escape(QLatin1String(name))),
                                       QRegularExpression::MultilineOption);
        const auto treffer = zeile.match(fonts);
        ASSERT_TRUE(treffer.hasMatch()) << name << "\n" << fonts.toStdString();
        const bool eingebaut = QLatin1String(name) == QLatin1String("Symbol")
            || QLatin1String(name) == QLatin1String("ZapfDingbats");
        // The two symbol fonts keep their own built-in encodings.
        EXPECT_EQ(treffer.captured(1), eingebaut ? QLatin1String(name) : QStringLiteral("WinAnsi"))
            << name;
    }
    const QString text = PdfPeers::Text(pfad);
    EXPECT_TRUE(text.contains(QStringLiteral("times BI Größe €"))) << text.toStdString();
    // Symbol must be written without an /Encoding entry, since a text encoding would override its
    // own.
    EXPECT_FALSE(pdf.buffer.contains("/BaseFont /Symbol\n/Subtype /Type1\n/Encoding"));
}
