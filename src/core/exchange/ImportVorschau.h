#pragma once

#include "core/exchange/Import.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The tabular import: its source (a text file or the clipboard), the mapping of import fields
// to source columns, the preview with its marks, the check over the preview and the insertion
// of its rows as new models.
namespace ImportVorschau {

// ---- Mapping

// The source column of each import field (index 0 for field 1), 0 when unassigned.
using Zuordnung = QVector<int>;

// The mapping stored under a window's state key (window values 11 to 94).
Zuordnung LadeZuordnung(const QString &schluessel);
void SpeichereZuordnung(const QString &schluessel, const Zuordnung &z);

// ---- Source

// The text of a file's bytes: UTF-8 (a byte-order mark dropped), or, when the bytes are no
// valid UTF-8, the single-byte Windows code page.
QString Dekodiere(const QByteArray &bytes);
// Lines ended by CR, LF or CR LF. A last line end adds no line; an empty text is one empty line.
QStringList Zeilen(const QString &text);
// The clipboard's lines: the same line ends, but the first empty line outside a quoted value
// ends the data (a text that begins with a line end has none).
QStringList ClipboardZeilen(const QString &text);

// The most a text file or the clipboard may give: the preview holds every cell of every line.
constexpr qint64 GroesstText = qint64(32) << 20; // bytes, or characters of the clipboard
constexpr qsizetype GroessteZeilenzahl = 250'000;
QString ResZuGross();
// The texts of a refused cell: "^1" the cell's text, "^2" and "^3" what it expects.
QString ResZelleDatum();
QString ResZelleBetrag();
QString ResZelleBetragEins();
QString ResZelleVorgabe();
// The lines of a text file; false, with the message for the user, when it cannot be read or
// is larger than the caps.
bool LiesDatei(const QString &pfad, QStringList &zeilen, QString &meldung);
// The clipboard's lines; false, with the message, when its text is larger than the caps.
bool LiesClipboard(const QString &text, QStringList &zeilen, QString &meldung);

// ---- Preview

struct Vorschau
{
    QVector<int> spaltenNummer;    // the field shown in each column
    QVector<int> spaltenZuordnung; // the source column feeding it
    QVector<QStringList> zellen;   // per row, one text per column
    QVector<QVector<bool>> fehler; // the error mark of each cell
    // Per row, by column: what a refused cell says of itself (why, and what it expects).
    QVector<QHash<int, QString>> gruende;
    QStringList treffer;           // per row: "1" when it matches one stored model

    int Zeilen() const { return int(zellen.size()); }
    int Spalten() const { return int(spaltenNummer.size()); }
    void LoescheZeile(int zeile);
};

// The columns of the assigned fields in field order; no rows.
Vorschau Spalten(const Zuordnung &z);
// The records of the lines, each split into its fields at the separator. A field that begins
// with a double quote and closes it before a separator or a line end is quoted (RFC 4180): a
// doubled quote in it is one, and separators and line ends in it are its own text, so that it
// may go on over several lines (joined by a line feed). Any other field stands as it is, a
// stray quote included, as in the files written before values were quoted. Nothing is trimmed.
QVector<QStringList> Felder(const QStringList &zeilen, const QString &trenner);
// Fills the rows: one per record, field s of a record (counted from 1) in the column fed by
// source column s.
void Fuelle(Vorschau &v, const QStringList &zeilen, const QString &trenner);

// The separator of the text-file window's popup item (0 ";", 1 ",", 2 tab, 3 blank).
QString Trennzeichen(int item);

// ---- Check

// Checks every cell, sets the error marks and, with ueberschreiben, the match marks (against
// the stored models with the check's identifying values). True when no cell failed and the
// preview has at least two columns. With ergaenzen a missing preset value passes; the check
// writes nothing. Every statement goes to db.
bool Teste(gb::Datenbank &db, Vorschau &v, bool ueberschreiben, bool ergaenzen,
           const QString &ordner);

// ---- Insertion

struct Ergebnis
{
    bool ok = false;
    int geschrieben = 0;
    int bilderUebersprungen = 0;
    QString meldung; // for the user; empty when there is nothing to say
    QString details; // the database's own words of a failure, for the message's details
};

// Inserts every row as a new model, all in one transaction: when anything fails nothing is
// kept and the message names the row. Which stored models the marked rows replace is decided
// before anything is written, from the check's identifying values; no stored model is
// deleted twice and no model of this run is deleted. schritt, when given, is called after
// each row. With ergaenzen, preset values the list lacks are added in the same transaction.
// Every statement goes to db.
Ergebnis Importiere(gb::Datenbank &db, const Vorschau &v, bool ueberschreiben,
                    const QString &ordner, const std::function<void()> &schritt = {},
                    bool ergaenzen = false);

} // namespace ImportVorschau
