#pragma once

#include <QString>

class ListBox;
class ListenQuelle;
class QFont;
class QWidget;

// The print and PDF export commands of every list window: call them with the window's list
// box and title.
namespace Drucken {

// File > Print: to the target the preferences choose (a PDF by default).
void DruckeListe(ListBox *liste, bool flag, const QString &titel);
// Export > PDF: a PDF file whatever the preferences say.
void ExportiereListePDF(ListBox *liste, bool flag, const QString &titel);
// The same for a list read without its widget; bildschirmSchrift is the font the list shows in.
void DruckeListe(QWidget *parent, const ListenQuelle &liste, const QFont &bildschirmSchrift,
                 const QString &titel, bool pdfExport);

} // namespace Drucken
