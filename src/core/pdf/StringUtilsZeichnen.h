#pragma once

#include <QString>

class QPainter;
class fpdf;

// Drawing one line of text on a painter (screen, printer page, picture) or, when a PDF document
// is given, into that document instead. The painter is needed in both cases: its font is the
// font of the line and its measure decides shortening and alignment. x and y are the anchor
// and the baseline in the target's units.
namespace StringUtils {

// The text as it fits into the width, shortened with "..." where it does not.
QString TextKuerzen(QPainter &g, const QString &text, qint64 breite);
// Gives the PDF document the painter's family, bold style and whole point size.
void SetzePDFSchriftart(fpdf &pdf, QPainter &g);

void PrintStringLeft(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y, bool fett);
void PrintStringLeft(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y, qint64 breite,
                     bool fett);
void PrintStringLeft(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y, qint64 breite,
                     bool kuerzen, bool fett);

void PrintStringCenter(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y, bool fett);
void PrintStringCenter(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y,
                       qint64 breite, bool kuerzen, bool fett);

void PrintStringRight(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y, bool fett);
void PrintStringRight(QPainter &g, fpdf *pdf, const QString &text, qint64 x, qint64 y,
                      qint64 breite, bool kuerzen, bool fett);

// The width of the text in the painter's current font, in the painter's units.
double StringWidth(QPainter &g, const QString &text);

} // namespace StringUtils
