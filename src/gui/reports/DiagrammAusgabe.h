#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class rezo;

// Putting a chart picture on paper, into a PDF file or a PNG file. A print goes to exactly one
// target: a PDF file when PDF output is on, else the CUPS print command when CUPS printing is
// on, else the printer. The chart is asked for as a picture each time a page needs one.
//
// The option dialogs (PDF page, CUPS page, page setup and print) are hooks: the printing
// windows install theirs; without one the stored values are taken as they are and the printer
// path asks nothing.
namespace DiagrammAusgabe {

using Bild = std::function<QImage()>;

// The PDF page: format "a3", "a4", "a5", "letter" or "legal", orientation "p" or "l", and the
// current font, which the page uses for nothing but the document's state.
struct PdfWerte
{
    QString format = QStringLiteral("a4");
    QString ausrichtung = QStringLiteral("p");
    QString schrift = QStringLiteral("Helvetica");
    int groesse = 10;
};
// The CUPS page: paper name "A4" or "Letter" and the page picture's size in pixels.
struct CupsWerte
{
    QString papier = QStringLiteral("A4");
    qint64 breite = 595 * 2;
    qint64 hoehe = 842 * 2;
};

// Each returns false when the user cancelled.
using PdfDialogFn = std::function<bool(PdfWerte &werte)>;
using CupsDialogFn = std::function<bool(CupsWerte &werte)>;
// Page setup (only when none is stored) and the print dialog for this printer.
using DruckDialogFn = std::function<bool(QPrinter &drucker)>;
void SetzePdfDialog(PdfDialogFn fn);
void SetzeCupsDialog(CupsDialogFn fn);
void SetzeDruckDialog(DruckDialogFn fn);

// The print command: the target the preferences choose. False when nothing was put out.
bool Drucken(const QString &titel, const Bild &bild);
// The PDF command: options, then the file. False when nothing was written.
bool DruckePDF(const QString &titel, const Bild &bild);
// The PNG command: asks for the file; a name without ".png" still gets a PNG. False after a
// cancel or a failed write (the user was told).
bool ExportierePNG(const QString &titel, const Bild &bild);

// The steps behind them, for the commands and their tests.
// The one-page document: the picture stretched over the page, title and creator set.
std::unique_ptr<rezo> PdfBaue(const QImage &chart, const PdfWerte &werte, const QString &titel);
QByteArray PdfDokument(const QImage &chart, const PdfWerte &werte, const QString &titel);
// Writes the file through QSaveFile; false (after the write-protect message) when it fails.
bool SchreibePNG(const QImage &bild, const QString &datei);
// Each copy once: the print system makes the copies the dialog asked for.
void DruckeSeiten(QPrinter &drucker, const Bild &bild);
// The page picture of the CUPS path; a null picture for a size that cannot be one.
QImage CupsSeite(const QImage &chart, qint64 breite, qint64 hoehe);
// Saves the page picture in a private temporary folder and runs the configured print command
// and then the delete command, each word by itself and the file as one word. False when the
// picture could not be saved.
bool DruckeSeiteCUPS(const QString &papier, const QImage &seite);
// The words of a configured command with ^1 and ^2 replaced inside each word.
QStringList CupsBefehl(const QString &vorlage, const QString &eins, const QString &zwei);

QString ResSeitenGroesse();

} // namespace DiagrammAusgabe
