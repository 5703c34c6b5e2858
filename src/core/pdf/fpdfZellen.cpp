/*
 * Lays out text in boxes: Cell draws one box with border, fill, text and link, and moves the
 * cursor; MultiCell and Write break longer text into lines and hand each one to Cell. Page breaks
 * therefore happen in Cell alone. Both breakers keep j as the start of the line, i as the
 * character being measured and sep as the last space, or -1 for none. They measure in thousandths
 * of the font size. ws, the word spacing of justified lines, is shared with Cell and must be back
 * at 0 when MultiCell ends.
 */
#include "core/pdf/fpdf.h"

namespace {

bool Hat(const QString &text, char buchstabe)
{
    return text.contains(QLatin1Char(buchstabe), Qt::CaseInsensitive);
}

// Takes the half-open range from von up to but without bis, so a line cut at a space leaves that
// space out.
QString Teil(const QList<char32_t> &s, qsizetype von, qsizetype bis)
{
    if (bis <= von)
        return QString();
    return QString::fromUcs4(s.constData() + von, bis - von);
}

QList<char32_t> OhneWagenruecklauf(const QString &txt)
{
    // Working on code points keeps a character outside the 16-bit range from being split between
    // two lines; without the carriage returns, CR LF counts as one break.
    QList<char32_t> s = PdfText::CodePunkte(txt);
    s.removeAll(U'\r');
    return s;
}

} // namespace

bool fpdf::AcceptPageBreak()
{
    return AutoPageBreak;
}

void fpdf::Cell(double wc, double hc, const QString &txt, const PdfRahmen &border, int ln,
                const QString &align, int fill, const QString &link)
{
    if (!SeiteBereit() || (!txt.isEmpty() && !SchriftGewaehlt(txt)))
        return;
    // Word spacing is switched off around AddPage so that what it writes is not stretched, then
    // set again for the rest of the line. x is restored, while y stays where the new page puts it.
    if (y + hc > PageBreakTrigger && !InFooter && AcceptPageBreak()) {
        const double x0 = x;
        const double ws0 = ws;
        if (ws0 > 0) {
            ws = 0;
            out(QByteArrayLiteral("0 Tw"));
        }
        AddPage(CurOrientation);
        x = x0;
        if (ws0 > 0) {
            ws = ws0;
            out(Zahl(ws0 * k, 3) + " Tw");
        }
    }
    // A width of 0 reaches from the cursor to the right margin.
    if (wc == 0)
        wc = w - rMargin - x;

    QByteArray s;
    const bool rahmen = border.istZahl && border.zahl == 1;
    if (fill == 1 || rahmen) {
        const char *op = fill == 1 ? (rahmen ? "B" : "f") : "S";
        s = Zahl(x * k) + ' ' + Zahl((h - y) * k) + ' ' + Zahl(wc * k) + ' ' + Zahl(-hc * k)
            + " re " + op + ' ';
    }
    if (!border.istZahl) {
        const double x0 = x;
        const double y0 = y;
        const QString &b = border.text;
        if (Hat(b, 'L'))
            s += Zahl(x0 * k) + ' ' + Zahl((h - y0) * k) + " m " + Zahl(x0 * k) + ' '
                + Zahl((h - (y0 + hc)) * k) + " l S ";
        if (Hat(b, 'T'))
            s += Zahl(x0 * k) + ' ' + Zahl((h - y0) * k) + " m " + Zahl((x0 + wc) * k) + ' '
                + Zahl((h - y0) * k) + " l S ";
        if (Hat(b, 'R'))
            s += Zahl((x0 + wc) * k) + ' ' + Zahl((h - y0) * k) + " m " + Zahl((x0 + wc) * k) + ' '
                + Zahl((h - (y0 + hc)) * k) + " l S ";
        if (Hat(b, 'B'))
            s += Zahl(x0 * k) + ' ' + Zahl((h - (y0 + hc)) * k) + " m " + Zahl((x0 + wc) * k) + ' '
                + Zahl((h - (y0 + hc)) * k) + " l S ";
    }
    if (!txt.isEmpty()) {
        const double sw = GetStringWidth(txt);
        double dx;
        if (align.compare(QLatin1String("R"), Qt::CaseInsensitive) == 0)
            dx = wc - cMargin - sw;
        else if (align.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
            dx = (wc - sw) / 2;
        else
            dx = cMargin;
        if (ColorFlag)
            s += "q " + TextColor.toLatin1() + ' ';
        // The baseline sits a little below the middle: a cell 10 high with FontSize 4 has it 5 +
        // 1.2 = 6.2 below its top.
        const double basis = y + 0.5 * hc + 0.3 * FontSize;
        s += "BT " + Zahl((x + dx) * k) + ' ' + Zahl((h - basis) * k) + " Td "
            + TextstringBytes(txt) + " Tj ET";
        if (Underline)
            s += ' ' + dounderline(x + dx, basis, txt).toLatin1();
        if (ColorFlag)
            s += " Q";
        if (!link.isEmpty())
            Link(x + dx, y + 0.5 * hc - 0.5 * FontSize, sw, FontSize, link);
    }
    if (!s.isEmpty())
        out(s);
    lasth = hc;
    // 0 leaves the cursor to the right of the cell, 1 moves it to the left margin of the next
    // line, and another positive value moves it straight below.
    if (ln > 0) {
        y += hc;
        if (ln == 1)
            x = lMargin;
    } else {
        x += wc;
    }
}

void fpdf::MultiCell(double wc, double hc, const QString &txt, const PdfRahmen &border,
                     const QString &align, int fill)
{
    if (!SchriftGewaehlt(txt) || !SeiteBereit())
        return;
    if (wc == 0)
        wc = w - rMargin - x;
    // The usable width in font units: 50 wide with a cMargin of 1 and FontSize 4 gives 48 * 1000 /
    // 4 = 12000.
    const double wmax = (wc - 2 * cMargin) * 1000 / FontSize;
    const QList<char32_t> s = OhneWagenruecklauf(txt);
    qsizetype nb = s.size();
    // One closing line break is dropped, as the last Cell ends the line anyway.
    if (nb > 0 && s[nb - 1] == U'\n')
        --nb;

    // The border is spread over the rows so that they look like one box: b carries the top edge
    // for the first row, b2 just the sides for the rows after it, and the bottom edge is added
    // before the last Cell.
    const bool gegeben = !(border.istZahl && border.zahl == 0);
    QString rand;
    QString b;
    QString b2;
    if (gegeben) {
        if (border.istZahl && border.zahl == 1) {
            rand = QStringLiteral("LTRB");
            b = QStringLiteral("LRT");
            b2 = QStringLiteral("LR");
        } else {
            // A number other than 1 names no edge.
            rand = border.istZahl ? QString() : border.text;
            if (Hat(rand, 'L'))
                b2 += QLatin1Char('L');
            if (Hat(rand, 'R'))
                b2 += QLatin1Char('R');
            b = Hat(rand, 'T') ? b2 + QLatin1Char('T') : b2;
        }
    }
    const bool blocksatz = align.compare(QLatin1String("J"), Qt::CaseInsensitive) == 0;
    const auto wsAus = [this] {
        if (ws > 0) {
            ws = 0;
            out(QByteArrayLiteral("0 Tw"));
        }
    };

    qsizetype i = 0;
    qsizetype j = 0;
    qsizetype sep = -1;
    double l = 0;
    double ls = 0;
    int ns = 0;
    int nl = 1;
    while (i < nb) {
        const char32_t c = s[i];
        if (c == U'\n') {
            // A line ended by a line break is not justified, so spacing left from the line before
            // is cleared first.
            wsAus();
            Cell(wc, hc, Teil(s, j, i), b, 2, align, fill, QString());
            ++i;
            sep = -1;
            j = i;
            l = 0;
            ns = 0;
            ++nl;
            if (gegeben && nl == 2)
                b = b2;
            continue;
        }
        if (c == U' ') {
            sep = i;
            ls = l;
            ++ns;
        }
        l += Breite(c, 64);
        if (l > wmax) {
            if (sep == -1) {
                // A single character wider than the cell still gets a line of its own; without
                // this step i would stay put and the loop would not end.
                if (i == j)
                    ++i;
                wsAus();
                Cell(wc, hc, Teil(s, j, i), b, 2, align, fill, QString());
            } else {
                if (blocksatz) {
                    // ns includes the space the line breaks at, and ls is the width before it.
                    // With wmax 12000, ls 11000, FontSize 4 and ns 5, the 4 units left are shared
                    // by 4 gaps, 1 each. A lone word gets no spacing.
                    ws = ns > 1 ? (wmax - ls) / 1000 * FontSize / (ns - 1) : 0;
                    out(Zahl(ws * k, 3) + " Tw");
                }
                Cell(wc, hc, Teil(s, j, sep), b, 2, align, fill, QString());
                // Measuring resumes after the space, so the characters beyond it are counted again
                // for the next line.
                i = sep + 1;
            }
            sep = -1;
            j = i;
            l = 0;
            ns = 0;
            ++nl;
            if (gegeben && nl == 2)
                b = b2;
        } else {
            ++i;
        }
    }
    wsAus();
    if (Hat(rand, 'B'))
        b += QLatin1Char('B');
    Cell(wc, hc, Teil(s, j, i), b, 2, align, fill, QString());
    x = lMargin;
}

void fpdf::Write(double hw, const QString &txt, const QString &link)
{
    if (txt.isEmpty() || !SchriftGewaehlt(txt) || !SeiteBereit())
        return;
    double wc = w - rMargin - x;
    double wmax = (wc - 2 * cMargin) * 1000 / FontSize;
    // The first line starts at the cursor and later ones at the left margin, so the width has to
    // be worked out again once x has moved.
    const auto neueZeile = [&] {
        wc = w - rMargin - x;
        wmax = (wc - 2 * cMargin) * 1000 / FontSize;
    };
    const QList<char32_t> s = OhneWagenruecklauf(txt);
    const qsizetype nb = s.size();
    qsizetype i = 0;
    qsizetype j = 0;
    qsizetype sep = -1;
    qint64 l = 0;
    int nl = 1;
    while (i < nb) {
        const char32_t c = s[i];
        if (c == U'\n') {
            Cell(wc, hw, Teil(s, j, i), 0, 2, QString(), 0, link);
            ++i;
            sep = -1;
            j = i;
            l = 0;
            if (nl == 1) {
                x = lMargin;
                neueZeile();
            }
            ++nl;
            continue;
        }
        if (c == U' ')
            sep = i;
        l += qint64(Breite(c, -1));
        if (double(l) > wmax) {
            if (sep == -1) {
                if (x > lMargin) {
                    // The word does not fit behind earlier text: it starts the next line.
                    x = lMargin;
                    y += hw;
                    neueZeile();
                    // j and l stay as they are: the text since j is not written yet and counts
                    // towards the new line.
                    ++i;
                    ++nl;
                    continue;
                }
                if (i == j)
                    ++i;
                Cell(wc, hw, Teil(s, j, i), 0, 2, QString(), 0, link);
            } else {
                Cell(wc, hw, Teil(s, j, sep), 0, 2, QString(), 0, link);
                i = sep + 1;
            }
            sep = -1;
            j = i;
            l = 0;
            if (nl == 1) {
                x = lMargin;
                neueZeile();
            }
            ++nl;
        } else {
            ++i;
        }
    }
    // The rest gets a cell as wide as its text, and ln 0 leaves x at its end, where the next Write
    // goes on. A width of 5000 at FontSize 4 makes 20 units.
    if (i != j)
        Cell(double(l) / 1000 * FontSize, hw, Teil(s, j, nb), 0, 0, QString(), 0, link);
}
