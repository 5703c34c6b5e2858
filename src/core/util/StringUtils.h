#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class QTextDocument;

// Values to texts and back: money, numbers, dates and years in the formats of the settings,
// placeholder texts, the program's identity, markup and RTF clean-up, and text drawing.
// Nothing here keeps state; the settings are read anew at every call.
namespace StringUtils {

// ---- Number reading and number texts -------------------------------------------------------

// The number at the start of the text: an optional "-", digits, optionally "." and digits.
// Everything from the first character that does not fit is ignored; a text that does not
// start with a number reads as 0. A number too large for a double reads as +/- infinity.
double Val(const QString &text);

// The currency settings that amount texts follow.
struct Waehrung
{
    QString trenn = QStringLiteral(","); // decimal separator
    QString tausender = QStringLiteral("'"); // thousands separator, empty: no grouping
    qint64 stellen = 2; // decimal places, 0 to 2
};
Waehrung AktuelleWaehrung();

bool IstZahl(const QString &text);
bool IstPositivZahl(const QString &text);
bool IstFlieskomma(const QString &text);
// Also refuses an amount too large for 64-bit minor units.
bool IstBetrag(const QString &text, bool leerVerweigern, bool nullVerweigern);
bool IstBetrag(const QString &text, bool leerVerweigern, bool nullVerweigern, const Waehrung &w);
// ok (when given) becomes false for an amount beyond the 64-bit range, which is then
// saturated to the nearest limit.
qint64 Text2Betrag(const QString &text, bool *ok = nullptr);
qint64 Text2Betrag(const QString &text, const Waehrung &w, bool *ok = nullptr);
qint64 FixText2Betrag(const QString &text);
QString Betrag2Text(qint64 betrag, bool nullZeigen, bool gruppieren);
QString Betrag2Text(qint64 betrag, bool nullZeigen, bool gruppieren, const Waehrung &w);
QString SetzeTausenderZeichen(const QString &text, bool gruppieren, const QString &trenner);
// At most five decimals, with the amounts' decimal separator when that is "," or ".".
QString Double2Text(double wert, bool nullZeigen);
QString Double2Text(double wert, bool nullZeigen, QChar komma);
double Text2Double(const QString &text);
QString GetKommaZeichen();
QString Integer2Text(qint64 wert, bool nullZeigen);

// ---- Dates and years -----------------------------------------------------------------------

QString Date2Text(const QDateTime &datum);
QString Date2Text(const QDateTime &datum, qint64 format);
// The empty text and every text that is no date give the invalid date 1715-01-01.
QDateTime Text2Date(const QString &text);
QString DatumTrennKorrekt(const QString &text);
qint64 Text2Jahr(const QString &text); // 10000 stands for no year
QString Jahr2Text(qint64 jahr);

// ---- Placeholders, program identity, file names --------------------------------------------

QString ErsetzeText(const QString &text);
QString ErsetzeText(const QString &text, const QString &w1);
QString ErsetzeText(const QString &text, const QString &w1, const QString &w2);
QString ErsetzeText(const QString &text, const QString &w1, const QString &w2, const QString &w3);
QString ErsetzeText(const QString &text, const QString &w1, const QString &w2, const QString &w3,
                    const QString &w4, const QString &w5);
// For command templates ("lpr -o media=^1 ^2", "rm ^1"): the template split into words at
// blanks (double quotes group, no other syntax, as for the file-server commands), then "^1"
// onwards and "^P" filled in each word in one pass, so that a value is never read as another
// placeholder nor split into words.
QStringList BefehlWorte(const QString &befehl, const QStringList &werte);
// The text as far as MacRoman can hold it; other characters become "?".
QString TextEncode(const QString &text);
QString GetProgVersion();
QString VersionText(qint64 major, qint64 minor, qint64 bug);
QString LongVersion();
QString GetProgJahr();
QString GetProgName();
QString ProgNameDownload();
QString GetResourceOrdner();
QString BereinigeDateiname(const QString &name);
QString KategorienNamenErsetzung(const QString &titel);

// ---- Web fetch ------------------------------------------------------------------------------

// The model editor's values as the web fetch sees them: a popup gives the text of its selected
// row (empty when none), a text field its text.
struct WebFetchFelder
{
    QString kategorie[5];
    QString gesellschaft;
    QString baureihe;
    QString betriebsNr;
    QString hersteller;
    QString epoche;
    QString artikelNr;
    QString serienNr;
    QString haendler;
};
QString WebFetchParameter(const QString &vorlage, const WebFetchFelder &felder,
                          const QStringList &kategorienNamen);
void URL2Titel(const QString &adresse, QString &titel);

// ---- Styled text -----------------------------------------------------------------------------

// Fills the document with a stored note: its RTF when that is not empty, else the plain text.
// RTF that cannot be read falls back to the plain text, so nothing is lost.
void SetzeStyledText(const QString &plain, const QString &styled, QTextDocument &dokument);
QString KorrLinuxToRTF(const QString &rtf);
QString KorrLinuxFromRTF(const QString &rtf);
QString ShellPathKorrektur(const QString &pfad);
QString EntferneZeilenumbruch(const QString &text);

// ---- Markup -----------------------------------------------------------------------------------

QString ConvertToXML(const QString &text);
QString ConvertFromXML(const QString &text);
QString EntferneXMLSonder(const QString &text);

} // namespace StringUtils
