#pragma once

#include <QString>

class Ausgabe;
class ListenQuelle;

// Printing a list window's rows: a heading row with the column headings, one line per row
// with text or picture cells, and the page frame on every page.
namespace Drucken {

// The column layout of a page: the left margin, then the x at which each column ends, in
// device units. Field k (from 1) is the left edge of column k - 1.
QString CalcSpaltenPos(Ausgabe &a, const ListenQuelle &liste, double schriftFaktor);
qint64 GetSpaltenPos(const QString &text, qint64 k);

// The ratio of the print font to the screen list font: the width of a sample text in the
// surface's font at the unscaled size over its width on screen (bildschirmBreite, pixels).
double GetSchriftFaktor(Ausgabe &a, double bildschirmBreite);
// The sample the two widths are measured on.
QString SchriftProbe();

// Lays out every page of the list and draws those the run outputs. Ends after the last row,
// at the run's last page, when the abort keys are pressed, or after a page (past the first)
// that takes no row, so that no border can make it run for ever. The number of laid-out pages.
qint64 DruckeDokument(Ausgabe &a, const ListenQuelle &liste, const QString &titel,
                      double bildschirmBreite);

} // namespace Drucken
