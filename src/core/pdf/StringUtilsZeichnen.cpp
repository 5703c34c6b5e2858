/*
 * Draws single lines of text aligned left, centred or right, on a painter or into a PDF document.
 * The Print functions only choose alignment and shortening; Zeichne does the work for all of them.
 * It sets the font first, then shortens, measures and places the line, since each step depends on
 * the one before. When a PDF document is given, its font is set from the painter's, so the
 * painter's measure fits the text written.
 */
#include "core/pdf/StringUtilsZeichnen.h"

#include "core/pdf/fpdf.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace StringUtils {

namespace {

enum class Ausrichtung { Links, Mitte, Rechts };

// g.font() is copied here, so the changed font has to be handed back with setFont to take effect.
void SetzeFett(QPainter &g, bool fett)
{
    QFont f = g.font();
    if (f.bold() == fett)
        return;
    f.setBold(fett);
    g.setFont(f);
}

// The measure truncated toward zero, as the comparisons and alignments use it.
qint64 Breite(QPainter &g, const QString &text)
{
    const double w = StringWidth(g, text);
    return std::isfinite(w) ? static_cast<qint64>(std::trunc(w)) : 0;
}

// Alignment uses the truncated width of the text after shortening. With x = 100 and a measure of
// 41.7, Breite gives 41, so the line starts at 79.5 when centred and at 59 when right-aligned.
void Zeichne(Ausrichtung a, QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y,
             qint64 breite, bool kuerzen, bool fett)
{
    SetzeFett(g, fett);
    if (pdf)
        SetzePDFSchriftart(*pdf, g);
    const QString zeile = kuerzen ? TextKuerzen(g, text, breite) : text;
    double start = double(x);
    if (a == Ausrichtung::Mitte)
        start = double(x) - double(Breite(g, zeile)) / 2.0;
    else if (a == Ausrichtung::Rechts)
        start = double(x - Breite(g, zeile));
    if (pdf)
        pdf->Text(start, double(y), zeile);
    else
        g.drawText(QPointF(start, double(y)), zeile);
    // Bold does not outlast the call: painter and document are both left with the regular style,
    // whatever the painter had on entry.
    SetzeFett(g, false);
    if (pdf)
        SetzePDFSchriftart(*pdf, g);
}

} // namespace

double StringWidth(QPainter &g, const QString &text)
{
    if (text.isEmpty())
        return 0;
    // A font size in points covers a different number of units on a printer than on a screen, so
    // the metrics must be those of the painter's own device.
    const QFontMetricsF m
        = g.device() ? QFontMetricsF(g.font(), g.device()) : QFontMetricsF(g.font());
    return m.horizontalAdvance(text);
}

// Drops characters from the end until the rest plus "..." fits. A width below 1 gives an empty
// text, even before anything is measured.
QString TextKuerzen(QPainter &g, const QString &text, qint64 breite)
{
    if (breite < 1)
        return QString();
    if (Breite(g, text) <= breite)
        return text;
    const QString punkte = QStringLiteral("...");
    // Characters, not UTF-16 units: a surrogate pair goes as one.
    QList<uint> zeichen = text.toUcs4();
    while (!zeichen.isEmpty()) {
        zeichen.removeLast();
        const QString kandidat
            = QString::fromUcs4(reinterpret_cast<const char32_t *>(zeichen.constData()),
                                zeichen.size())
            + punkte;
        // True once no character is left. The bare dots are then returned even if they are wider
        // than breite.
        if (zeichen.size() + 3 < 4)
            return punkte;
        if (Breite(g, kandidat) <= breite)
            return kandidat;
    }
    return punkte;
}

void SetzePDFSchriftart(fpdf &pdf, QPainter &g)
{
    const QFont f = g.font();
    const QString stil = f.bold() ? QStringLiteral("B") : QString();
    double groesse = f.pointSizeF();
    // pointSizeF is -1 for a font whose size was set in pixels; the pixel size then serves as the
    // number.
    if (groesse <= 0)
        groesse = f.pixelSize();
    // 10.5 becomes 10; a size below 1 or from 100000 upwards is passed as 0.
    const int punkte = groesse >= 1 && groesse < 100000 ? int(std::trunc(groesse)) : 0;
    pdf.SetFont(f.family(), stil, punkte);
}

// Shortening must be off here, because a width of 0 would make TextKuerzen return an empty text.
void PrintStringLeft(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y, bool fett)
{
    PrintStringLeft(g, pdf, text, x, y, 0, false, fett);
}

void PrintStringLeft(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y, qint64 breite,
                     bool fett)
{
    PrintStringLeft(g, pdf, text, x, y, breite, true, fett);
}

void PrintStringLeft(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y, qint64 breite,
                     bool kuerzen, bool fett)
{
    Zeichne(Ausrichtung::Links, g, pdf, text, x, y, breite, kuerzen, fett);
}

void PrintStringCenter(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y, bool fett)
{
    PrintStringCenter(g, pdf, text, x, y, 0, false, fett);
}

void PrintStringCenter(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y,
                       qint64 breite, bool kuerzen, bool fett)
{
    Zeichne(Ausrichtung::Mitte, g, pdf, text, x, y, breite, kuerzen, fett);
}

void PrintStringRight(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y, bool fett)
{
    PrintStringRight(g, pdf, text, x, y, 0, false, fett);
}

// x is the right edge of the line; breite only limits the length and does not move the anchor.
void PrintStringRight(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y,
                      qint64 breite, bool kuerzen, bool fett)
{
    Zeichne(Ausrichtung::Rechts, g, pdf, text, x, y, breite, kuerzen, fett);
}

} // namespace StringUtils
