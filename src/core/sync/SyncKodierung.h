#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

// The value encodings of the phone exchange and of sync files, and the markup helpers. Pure
// functions: the exchange state they compare with is passed in.
namespace Synchronisieren {

// Markers of the markup, written as they travel.
inline const QString Zeile = QStringLiteral("<Zeile>");
inline const QString Spalte = QStringLiteral("<Spalte>");
inline const QString KeineAenderung = QStringLiteral("KeineAenderung");
inline const QString Fehler = QStringLiteral("<Fehler>");

QString MML(const QString &inhalt);

// Where a search without regard to case finds the marker from ab on. A marker that begins with
// '<', as the markup's all do, is found at the pace of a search for one character (no other
// character folds to '<'): a long command is megabytes of text.
qsizetype FindeMarke(QStringView text, QStringView marke, qsizetype ab = 0);
// The parts between the markers, empty ones kept, as text.split(marke, Qt::KeepEmptyParts,
// Qt::CaseInsensitive) gives them.
QStringList TeileAn(const QString &text, const QString &marke);
// The same parts as views into the text, copying nothing.
QList<QStringView> TeileAn(QStringView text, QStringView marke);

// The date text read by position in local time; a text beginning "1970-01-01" gives the
// program's invalid date, and so does a text whose positions hold no possible date.
QDateTime SQLDate2Date(const QString &text);
// "1970-01-01 00:00:00 +0000" for no date and years before 1716.
QString Date2SQLDate(const QDateTime &datum);
QString SQLKategorie2Kategorie(const QString &text);
QString Kategorie2SQLKategorie(const QString &text);
bool Text2Boolean(const QString &text);
QString Boolean2Text(bool wert);

// A received number: a leading decimal number with "." as the decimal point, else 0.
double Text2Zahl(const QString &text);
// The same cut toward zero; nullopt when it lies outside [min, max].
std::optional<qint64> Text2Ganzzahl(const QString &text, qint64 min, qint64 max);

// Fits the picture into breite x hoehe, proportions kept (a smaller one is enlarged); a null
// picture for sizes outside 1..10000 wide or 10..10000 high.
QImage ReduziereBild(const QImage &bild, int breite, int hoehe);
// Base64 of a JPEG at quality 100, without line breaks; empty when it cannot be reduced.
QString BildZuText(const QImage &bild, int breite, int hoehe);
// Whether a picture changed at geaendert goes out in full against the comparison time, both
// instants (milliseconds since the epoch), none for no date.
bool BildSenden(std::optional<qint64> geaendert, std::optional<qint64> letztAbgleich,
                bool globalReset);
// Decodes a picture text within the program's picture limit; null when it is none.
QImage Text2Bild(const QString &text);

// The content of the first element of that name (case ignored); empty when the opening tag is
// missing, the rest of the text when the closing tag is missing after it.
QString GetTeilInhalt(const QString &text, const QString &tag);

// Splits a command text "<name>parameters</name>" (name up to the first ">"). A text that
// does not start with "<" or has no ">" gives an empty name; a missing closing tag leaves the
// parameters whole. The parameter is a view into befehl: a long command is megabytes.
QStringView TeileParameter(QStringView befehl, QString &name);

// An ID as the exchange accepts it: 1 to 64 characters of digits, letters, "-" and "_".
bool GueltigeID(const QString &id);
// The longest text field the exchange writes.
constexpr int MaxTextLaenge = 100000;
// Whether a stored text would break the markup when it travels unescaped.
bool HaeltMarker(const QString &text);

// The sync file's proposed name: program name, " (", yyyyMMddHHmmss, ").mml".
QString GetSyncDateiName(const QDateTime &jetzt);

} // namespace Synchronisieren
