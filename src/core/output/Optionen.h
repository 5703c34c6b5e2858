#pragma once

#include <QString>
#include <QStringList>

// What the PDF and CUPS options dialogs hand back, and the arithmetic behind their rows.
namespace Optionen {

// The whole number at the start of a text: "." decimal point, optional sign, cut toward
// zero; 0 for a text that does not start with a number.
qint64 Ganzzahl(const QString &text);

// The margins of a page in points where a margin field is left empty: printers cannot print
// at the paper's edge.
constexpr qint64 StandardLinks = 90;
constexpr qint64 StandardRand = 5;
// A margin field's number; an empty (or blank) field gives the default.
qint64 Randmass(const QString &text, qint64 vorgabe);

struct PdfWerte
{
    QString papier; // "a3", "a4", "a5", "letter", "legal"
    QString ausrichtung; // "p" or "l"
    QString schrift; // a core font row: "Arial", "Courier", ...
    qint64 groesse = 0;
    qint64 links = 0; // left border
    qint64 rand = 0; // border
};

// The rows of a popup given as one text, separated by carriage returns (or line feeds).
QStringList Zeilen(const QString &text);

QStringList PdfSchriften();
QStringList PdfGroessen();
QString PdfPapier(int zeile);
QString PdfAusrichtung(int zeile);

struct CupsWerte
{
    QString papier; // "A4" or "Letter"
    qint64 faktor = 0; // page pixels per point: 2, 4 or 8
    qint64 aufloesung = 0; // dots per inch: 150, 300 or 600
    qint64 breite = 0;
    qint64 hoehe = 0;
    qint64 links = 0;
    qint64 rand = 0;
};

// The proposal for a paper and a resolution row: factor, resolution, and the four sizes.
struct CupsVorschlag
{
    qint64 faktor = 0;
    qint64 aufloesung = 0; // 0: the row is none of the three
    qint64 rand = 0;
    qint64 links = 0;
    qint64 breite = 0;
    qint64 hoehe = 0;
};
CupsVorschlag Vorschlag(int papierZeile, int aufloesungZeile);
QString CupsPapier(int zeile);

QString StandardDruckBefehl();
QString StandardLoeschBefehl();

} // namespace Optionen
