#pragma once

#include <QString>
#include <QStringList>

// The computations behind the dialog helpers, without a widget: checking field texts,
// stepping dates and numbers, the text size of prepared dialogs and the exchange of two
// buttons. The windows layer (gui/ui/DialogHilfsroutinen.h)
// binds them to its controls.
namespace DialogHilfsroutinen {

// Empty or a date in the configured format (or one of its short forms).
bool IstDatumText(const QString &text);
// Digits, "-", and at most one of "." and ","; the empty text gives leerErlaubt.
bool IstZahlText(const QString &text, bool leerErlaubt);
// An amount in the currency settings that fits 64-bit minor units; empty and zero are valid.
bool IstPreisText(const QString &text);
// The amount 1250 as the currency settings write it, with the thousands mark or without: what
// an amount field that holds no amount shows it expects.
QString BetragBeispiel(bool gruppiert);

// A date text stepped by whole calendar days (a day with a daylight-saving change is one day);
// the empty text steps from today, a text that is no date from 1970-01-01.
QString DatumSchritt(const QString &text, qint64 tage);
// A number text stepped by one: empty gives "1" in both directions; otherwise the leading
// number of the text (0 when there is none) plus or minus 1.
QString ZahlSchritt(const QString &text, int richtung);


// The text size in pixels for prepared dialogs: 13 without preferences and for Manjaro, 14
// for Ubuntu, Mint, Suse and Fedora, 0 (the system size) for any other value.
int TextGroesseFuer(bool mitVoreinstellungen, qint64 distribution);

// The exchange of two buttons: the first goes to the second's left edge, the second ends at
// the first's old right edge.
void TauscheLinks(int links1, int breite1, int links2, int breite2, int &neuLinks1, int &neuLinks2);

} // namespace DialogHilfsroutinen

// The clipboard record lists of the copy-capable lists.
namespace ListenFormat {

// The private clipboard type of a named list: "Liste" + name, kept apart from other programs.
QString MimeTyp(const QString &listenName);
// The IDs joined by ":", none after the last.
QByteArray Kodiere(const QStringList &ids);
// The IDs of a record list. Data that is not a list of decimal IDs (foreign data under our
// type, or a damaged entry) gives an empty list.
QStringList Dekodiere(const QByteArray &daten);
// The plain text of an unnamed list: cells joined by the separator, rows by line feeds.
QString Text(const QList<QStringList> &zeilen, const QString &trenner);

} // namespace ListenFormat
