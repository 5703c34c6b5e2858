#include "core/pdf/fpdf.h"

#include <QCoreApplication>

namespace {

// The operator text of a colour: a grey level when all three are 0 or green is -1.
QString Farbe(fpdf &pdf, int red, int green, int blue, const char *grau, const char *farbig)
{
    if ((red == 0 && green == 0 && blue == 0) || green == -1)
        return pdf.fNum(red / 255.0, QStringLiteral("0.000")) + QLatin1Char(' ')
            + QLatin1String(grau);
    return pdf.fNum(red / 255.0, QStringLiteral("0.000")) + QLatin1Char(' ')
        + pdf.fNum(green / 255.0, QStringLiteral("0.000")) + QLatin1Char(' ')
        + pdf.fNum(blue / 255.0, QStringLiteral("0.000")) + QLatin1Char(' ')
        + QLatin1String(farbig);
}

} // namespace

void fpdf::SetDrawColor(int red, int green, int blue)
{
    DrawColor = Farbe(*this, red, green, blue, "G", "RG");
    if (state == 2)
        out(DrawColor);
}

void fpdf::SetFillColor(int red, int green, int blue)
{
    FillColor = Farbe(*this, red, green, blue, "g", "rg");
    ColorFlag = FillColor != TextColor;
    if (state == 2)
        out(FillColor);
}

void fpdf::SetTextColor(int red, int green, int blue)
{
    TextColor = Farbe(*this, red, green, blue, "g", "rg");
    ColorFlag = FillColor != TextColor;
}

void fpdf::SetLineWidth(double width)
{
    LineWidth = width;
    if (state == 2)
        out(Zahl(width * k) + " w");
}

void fpdf::AddPage(const QString &orientation)
{
    if (state == 3) {
        Error(QCoreApplication::translate("fpdf",
                                          "The document is finished; no page can be "
                                          "added to it."));
        return;
    }
    if (state == 0)
        Open();
    const QString family = FontFamily;
    const QString style = FontStyle + (Underline ? QStringLiteral("U") : QString());
    const int size = FontSizePt;
    const double lw = LineWidth;
    const QString dc = DrawColor;
    const QString fc = FillColor;
    const QString tc = TextColor;
    const bool cf = ColorFlag;

    if (Page > 0) {
        InFooter = true;
        Footer();
        InFooter = false;
        endpage();
    }
    BeginPage(orientation);
    out(QByteArrayLiteral("2 J"));
    LineWidth = lw;
    out(Zahl(lw * k) + " w");
    if (!family.isEmpty())
        SetFont(family, style, size);
    DrawColor = dc;
    if (dc != QLatin1String("0 G"))
        out(dc);
    FillColor = fc;
    if (fc != QLatin1String("0 g"))
        out(fc);
    TextColor = tc;
    ColorFlag = cf;

    Header();

    // What the header changed stays in the header.
    if (LineWidth != lw) {
        LineWidth = lw;
        out(Zahl(lw * k) + " w");
    }
    if (!family.isEmpty())
        SetFont(family, style, size);
    if (DrawColor != dc) {
        DrawColor = dc;
        out(dc);
    }
    if (FillColor != fc) {
        FillColor = fc;
        out(fc);
    }
    TextColor = tc;
    ColorFlag = cf;
}

void fpdf::BeginPage(const QString &orientation)
{
    ++Page;
    pages.append(QByteArray());
    state = 2;
    x = lMargin;
    y = tMargin;
    FontFamily.clear();

    // Every letter but P means landscape; taking it as "L" keeps the media box and the page
    // size in agreement whatever letter was given.
    QString o = orientation.isEmpty() ? DefOrientation : orientation.left(1).toUpper();
    if (o != QLatin1String("P"))
        o = QStringLiteral("L");
    if (o != DefOrientation)
        OrientationChanges.insert(Page);
    if (o != CurOrientation) {
        if (o == QLatin1String("P")) {
            wPt = fwPt;
            hPt = fhPt;
            w = fw;
            h = fh;
        } else {
            wPt = fhPt;
            hPt = fwPt;
            w = fh;
            h = fw;
        }
        PageBreakTrigger = h - bMargin;
        CurOrientation = o;
    }
}

void fpdf::endpage()
{
    state = 1;
}

void fpdf::Header() { }

void fpdf::Footer() { }

void fpdf::Close()
{
    if (state == 3)
        return;
    if (Page == 0)
        AddPage(QString());
    InFooter = true;
    Footer();
    InFooter = false;
    endpage();
    enddoc();
}
