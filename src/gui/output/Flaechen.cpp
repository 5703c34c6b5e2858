/*
 * Draws text, pictures and lines for the layout code on either a QPainter or a rezo PDF document.
 * StilFlaeche holds font, size and style and calls Anwenden when they are set. The painter surface
 * applies them at once, while the PDF surface only marks them as pending until Uebernehmen passes
 * them on before text is measured or drawn. Both surfaces map font families to a small set of
 * their own, so the same layout can run on each.
 */
#include "gui/output/Flaechen.h"

#include "core/pdf/rezo.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

// ---- Style ---------------------------------------------------------------------------------

void StilFlaeche::SetzeSchrift(const QString &familie, double groesse)
{
    m_familie = familie;
    m_groesse = groesse;
    Anwenden();
}

void StilFlaeche::SetzeGroesse(double groesse)
{
    m_groesse = groesse;
    Anwenden();
}

void StilFlaeche::SetzeStil(bool fett, bool kursiv, bool unterstrichen)
{
    // An unchanged style returns early and spares the painter a new font; SetzeSchrift and
    // SetzeGroesse apply without such a test.
    if (fett == m_fett && kursiv == m_kursiv && unterstrichen == m_unterstrichen)
        return;
    m_fett = fett;
    m_kursiv = kursiv;
    m_unterstrichen = unterstrichen;
    Anwenden();
}

// ---- Painter ------------------------------------------------------------------------------

MalerFlaeche::MalerFlaeche(QPainter &g, QSize seite)
    : m_g(g)
    , m_seite(seite)
{
    // The painter is held by reference and must outlive the surface. Its hints, pen and font are
    // changed here and not put back.
    m_g.setRenderHint(QPainter::TextAntialiasing);
    m_g.setRenderHint(QPainter::SmoothPixmapTransform);
    m_g.setPen(Qt::black);
    SetzeSchrift(QStringLiteral("System"), 10);
}

// The PDF core families become the Liberation fonts, which have the same character widths, so line
// breaks stay close between screen or printer and PDF. Case and outer spaces do not matter for the
// match: " Arial " gives Liberation Sans. An unknown family is returned as it came.
QString MalerFlaeche::Systemfamilie(const QString &familie)
{
    const QString f = familie.trimmed().toLower();
    if (f.isEmpty() || f == QLatin1String("system") || f == QLatin1String("smallsystem"))
        return QGuiApplication::font().family();
    if (f == QLatin1String("helvetica") || f == QLatin1String("arial"))
        return QStringLiteral("Liberation Sans");
    if (f == QLatin1String("times") || f == QLatin1String("times new roman"))
        return QStringLiteral("Liberation Serif");
    if (f == QLatin1String("courier") || f == QLatin1String("courier new"))
        return QStringLiteral("Liberation Mono");
    return familie;
}

void MalerFlaeche::Anwenden()
{
    QFont font(Systemfamilie(m_familie));
    // The size is set in pixels because the layout counts in units of the painter; a point size
    // would be scaled again by the resolution of the device. It is rounded and kept at 1 or more,
    // as Qt requires: 10.5 becomes 11 and 0.3 becomes 1.
    font.setPixelSize(std::max(1, int(std::lround(std::clamp(m_groesse, 1.0, 100000.0)))));
    font.setBold(m_fett);
    font.setItalic(m_kursiv);
    font.setUnderline(m_unterstrichen);
    m_g.setFont(font);
}

void MalerFlaeche::SetzeFarbe(const QColor &farbe)
{
    m_g.setPen(farbe.isValid() ? farbe : QColor(Qt::black));
}

double MalerFlaeche::TextBreite(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // Measuring with the painter's device gives the widths at the resolution that is drawn on. A
    // painter without a device falls back to the plain metrics of the font.
    const QFontMetricsF m = m_g.device() ? QFontMetricsF(m_g.font(), m_g.device())
                                         : QFontMetricsF(m_g.font());
    return m.horizontalAdvance(text);
}

// For QPainter, y is the baseline of the text and not its upper edge.
void MalerFlaeche::Text(double x, double y, const QString &text)
{
    m_g.drawText(QPointF(x, y), text);
}

void MalerFlaeche::Bild(const QImage &bild, double x, double y, double w, double h)
{
    if (bild.isNull() || w <= 0 || h <= 0)
        return;
    m_g.drawImage(QRectF(x, y, w, h), bild);
}

Zeichenflaeche::Faktoren MalerFlaeche::BildFaktoren() const
{
    return {1, 1};
}

void MalerFlaeche::Linie(double x1, double y1, double x2, double y2, double dicke)
{
    // The pen also carries the text colour from SetzeFarbe, so it is put back after the black
    // line.
    const QPen vorher = m_g.pen();
    QPen stift(Qt::black);
    // A negative thickness counts as 0, which Qt draws as a line one pixel wide at any scale.
    stift.setWidthF(std::max(dicke, 0.0));
    m_g.setPen(stift);
    m_g.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    m_g.setPen(vorher);
}

// ---- PDF ------------------------------------------------------------------------------------

// The style goes to the document only when text is measured or drawn, so a font that no text
// uses never enters the file.
PdfFlaeche::PdfFlaeche(rezo &pdf)
    : m_pdf(pdf)
{
    m_familie = QStringLiteral("Helvetica");
    m_groesse = 10;
    m_offen = true;
}

// The order of the tests decides mixed names. "DejaVu Sans Mono" meets the mono test first and
// becomes Courier, "Noto Serif" becomes Times, and a name with both sans and serif falls through
// to Helvetica, as does any unknown one.
QString PdfFlaeche::Kernschrift(const QString &familie)
{
    const QString f = familie.trimmed().toLower();
    if (f == QLatin1String("symbol"))
        return QStringLiteral("Symbol");
    if (f == QLatin1String("zapfdingbats"))
        return QStringLiteral("ZapfDingbats");
    if (f.contains(QLatin1String("courier")) || f.contains(QLatin1String("mono"))
        || f.contains(QLatin1String("consol")))
        return QStringLiteral("Courier");
    if (f.contains(QLatin1String("times")) || f.contains(QLatin1String("georgia"))
        || (f.contains(QLatin1String("serif")) && !f.contains(QLatin1String("sans")))
        || f.contains(QLatin1String("garamond")) || f.contains(QLatin1String("palatino")))
        return QStringLiteral("Times");
    return QStringLiteral("Helvetica");
}

qint64 PdfFlaeche::Breite() const
{
    return m_pdf.GetWidth();
}

qint64 PdfFlaeche::Hoehe() const
{
    return m_pdf.GetHeight();
}

void PdfFlaeche::Anwenden()
{
    m_offen = true;
}

// Several style changes in a row cost one SetFont, made with the last values. A font set on the
// document directly would go unnoticed here until the next change of style.
void PdfFlaeche::Uebernehmen()
{
    if (!m_offen)
        return;
    m_offen = false;
    // The letters add up, so bold with underline gives "BU".
    QString stil;
    if (m_fett)
        stil += QLatin1Char('B');
    if (m_kursiv)
        stil += QLatin1Char('I');
    if (m_unterstrichen)
        stil += QLatin1Char('U');
    const int punkte = int(std::lround(std::clamp(m_groesse, 1.0, 100000.0)));
    m_pdf.SetFont(Kernschrift(m_familie), stil, std::max(1, punkte));
}

void PdfFlaeche::SetzeFarbe(const QColor &farbe)
{
    const QColor c = farbe.isValid() ? farbe : QColor(Qt::black);
    m_pdf.SetTextColor(c.red(), c.green(), c.blue());
}

double PdfFlaeche::TextBreite(const QString &text)
{
    if (text.isEmpty())
        return 0;
    // The width depends on the current font, so a pending style has to reach the document before
    // measuring as well as before drawing.
    Uebernehmen();
    return m_pdf.GetStringWidth(text);
}

void PdfFlaeche::Text(double x, double y, const QString &text)
{
    Uebernehmen();
    m_pdf.Text(x, y, text);
}

Zeichenflaeche::Faktoren PdfFlaeche::BildFaktoren() const
{
    return {3, 3};
}

void PdfFlaeche::Bild(const QImage &bild, double x, double y, double w, double h)
{
    // Written as a negated comparison so that a NaN size is dropped along with zero and negative
    // ones.
    if (bild.isNull() || !(w > 0) || !(h > 0))
        return;
    // BildGroesse decides how many pixels are embedded, while w and h alone set the size on the
    // page. A picture that already has that many pixels goes in without resampling.
    const QSize groesse = BildGroesse(bild.size(), w, h);
    if (groesse != bild.size())
        m_pdf.Image(bild.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), x, y,
                    w, h);
    else
        m_pdf.Image(bild, x, y, w, h);
}

void PdfFlaeche::Linie(double x1, double y1, double x2, double y2, double dicke)
{
    // SetzeFarbe touches only the text colour of the document, so there is nothing to save and
    // restore around a line as on the painter.
    m_pdf.SetLineWidth(std::max(dicke, 0.0));
    m_pdf.Line(x1, y1, x2, y2);
}
