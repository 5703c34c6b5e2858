/*
 * Turns lines, rectangles and text into PDF operators and keeps the cursor, margins, document
 * details and link targets. Callers give user units from the top left; k scales them to points,
 * and h - y turns the axis because PDF counts y from the bottom. The drawing methods write nothing
 * unless SeiteBereit agrees. The cursor moves through its setters and Ln, not through Line, Rect
 * or Text.
 */
#include "core/pdf/fpdf.h"

void fpdf::Line(double x1, double y1, double x2, double y2)
{
    if (!SeiteBereit())
        return;
    out(Zahl(x1 * k) + ' ' + Zahl((h - y1) * k) + " m " + Zahl(x2 * k) + ' ' + Zahl((h - y2) * k)
        + " l S");
}

void fpdf::Rect(double xr, double yr, double wr, double hr, const QString &style)
{
    if (!SeiteBereit())
        return;
    const char *op = "S";
    if (style == QLatin1String("F"))
        op = "f";
    else if (style == QLatin1String("FD") || style == QLatin1String("DF"))
        op = "B";
    // The height is negative because the rectangle hangs down from yr while PDF's y grows upward.
    out(Zahl(xr * k) + ' ' + Zahl((h - yr) * k) + ' ' + Zahl(wr * k) + ' ' + Zahl(-hr * k) + " re "
        + op);
}

void fpdf::Text(double xt, double yt, const QString &txt)
{
    if (!SeiteBereit() || !SchriftGewaehlt(txt))
        return;
    QByteArray s = "BT " + Zahl(xt * k) + ' ' + Zahl((h - yt) * k) + " Td " + TextstringBytes(txt)
        + " Tj ET";
    if (Underline && !txt.isEmpty())
        s += ' ' + dounderline(xt, yt, txt).toLatin1();
    // q and Q confine the text colour to this string and its underline.
    if (ColorFlag)
        s = "q " + TextColor.toLatin1() + ' ' + s + " Q";
    out(s);
}

QString fpdf::dounderline(double xu, double yu, const QString &txt)
{
    if (!CurrentFont)
        return QString();
    const double up = CurrentFont->up;
    const double ut = CurrentFont->ut;
    const double breite = GetStringWidth(txt) + ws * double(substr_count(txt, QStringLiteral(" ")));
    // With up = -100, ut = 50, FontSize 4 and FontSizePt 12, the filled strip starts 0.4 units
    // below the baseline and is 0.6 points thick.
    return QString::fromLatin1(Zahl(xu * k) + ' ' + Zahl((h - (yu - up / 1000.0 * FontSize)) * k)
                               + ' ' + Zahl(breite * k) + ' ' + Zahl(-ut / 1000.0 * FontSizePt)
                               + " re f");
}

qint64 fpdf::substr_count(const QString &haystack, const QString &needle)
{
    if (needle.size() != 1)
        return 0;
    return haystack.count(needle.at(0));
}

void fpdf::SetX(double xn)
{
    // A negative value counts from the right edge: -20 on a width of 210 gives 190.
    x = xn >= 0 ? xn : w + xn;
}

double fpdf::GetX()
{
    return x;
}

void fpdf::SetY(double yn)
{
    x = lMargin;
    y = yn >= 0 ? yn : h + yn;
}

double fpdf::GetY()
{
    return y;
}

void fpdf::SetXY(double xn, double yn)
{
    // SetY puts x back to the left margin, so it has to run before SetX.
    SetY(yn);
    SetX(xn);
}

void fpdf::Ln(double hl)
{
    x = lMargin;
    // A height of 0 repeats lasth, which Cell sets to its own height.
    y += hl == 0 ? lasth : hl;
}

void fpdf::SetLeftMargin(double margin)
{
    lMargin = margin;
    if (Page > 0 && x < margin)
        x = margin;
}

void fpdf::SetRightMargin(double margin)
{
    rMargin = margin;
}

void fpdf::SetTopMargin(double margin)
{
    tMargin = margin;
}

void fpdf::SetTitle(const QString &text)
{
    Title = text;
}

void fpdf::SetSubject(const QString &text)
{
    Subject = text;
}

void fpdf::SetAuthor(const QString &text)
{
    Author = text;
}

void fpdf::SetKeywords(const QString &text)
{
    Keywords = text;
}

void fpdf::SetCreator(const QString &text)
{
    Creator = text;
}

void fpdf::AliasNbPages(const QString &alias)
{
    AliasNbPagesText = alias;
}

qint64 fpdf::PageNo()
{
    return Page;
}

QString fpdf::AddLink()
{
    const QString id = QString::number(links.size() + 1);
    links.insert(id, PdfLinkZiel());
    return id;
}

void fpdf::SetLink(const QString &link, double yl, qint64 page)
{
    // -1 stands for the cursor's height, and below for the current page; an unknown link id
    // changes nothing.
    if (yl == -1)
        yl = y;
    if (page == -1)
        page = Page;
    if (PdfLinkZiel *ziel = links.value(link)) {
        ziel->page = page;
        ziel->y = yl;
    }
}

void fpdf::Link(double xl, double yl, double wl, double hl, const QString &link)
{
    if (!SeiteBereit())
        return;
    // Every area of a page is kept; a second link never drops the first.
    PageLinks[Page].append(PdfLinkBereich {xl * k, hPt - yl * k, wl * k, hl * k, link});
}
