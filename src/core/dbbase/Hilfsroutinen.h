#pragma once

#include "core/util/HilfsroutinenBasis.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace gb {
class Datenbank;
}

// Record identifiers and the next serial numbers; the program's dates and the money factor
// come with HilfsroutinenBasis.
namespace Hilfsroutinen {

// The record identifiers of a database come from its own counter (gb::Datenbank::IDZaehler),
// which is read from it before its first ID (LadeUniqueID). On a server database the counter is
// reloaded around every new ID and the ID taken from the server's shared mark, without waiting
// on any other client's transaction and without committing the caller's. On a local file the
// stored counter is read and raised inside the write transaction, so that no two copies of the
// program on one file get the same ID. While IDsAusSpeicher holds for the database, the counter
// in memory alone counts.
QString GetUniqueID(gb::Datenbank &db);
// That many new identifiers of db at once, ascending: the same step as GetUniqueID, taken once
// for the whole block (one trip to the server for a list of rows).
QStringList GetUniqueIDs(gb::Datenbank &db, int anzahl);
// While one lives, the IDs of db come from its counter in memory alone: the seed rows of a
// database being made, which nobody else uses yet, take no round trip to a server each.
class IDsAusSpeicher
{
public:
    explicit IDsAusSpeicher(gb::Datenbank &db);
    ~IDsAusSpeicher();
    IDsAusSpeicher(const IDsAusSpeicher &) = delete;
    IDsAusSpeicher &operator=(const IDsAusSpeicher &) = delete;

private:
    gb::Datenbank &m_db;
    bool m_vorher;
};
// Raises db's counter to the value stored in db, the time floor and the largest IDs of its
// tables (with alleTabellen also those of the documents, list columns and presets, which an
// old schema may lack). Never lowers it.
void LadeUniqueID(gb::Datenbank &db, bool alleTabellen);
// Stores db's counter where the next start finds it: in its settings row and, on a server, in
// the shared mark, neither ever lowered. A refusal is logged; a read-only connection keeps it.
void SpeichereUniqueID(gb::Datenbank &db);
// Raises db's counter to at least mindestens, on a server the shared mark too: the rows of db
// hold IDs that came from elsewhere (a phone's, a rescued file's).
void HebeUniqueID(gb::Datenbank &db, qint64 mindestens);
// Creates the server's shared ID mark (a sequence; nothing on SQLite). Part of every new or
// upgraded server database, so that clients never have to create it inside a transaction.
void ErzeugeIDSequenz(gb::Datenbank &db);
// Raises the server's shared ID mark to at least the given value (with neueID, also one past
// the mark, which then is a new ID) and returns the mark. The
// mark is a sequence, so raising it is not transactional: clients whose transactions are still
// open see each other's IDs at once. An advisory lock makes the read and the raise one step.
// Nothing here commits or aborts the caller's transaction.
qint64 HebeServerMarke(gb::Datenbank &db, qint64 mindestens, bool neueID = false);
// The same, raising the mark by schritt first (a block of that many new IDs ending at the
// mark).
qint64 HebeServerMarkeUm(gb::Datenbank &db, qint64 mindestens, qint64 schritt);

// The next automatic serial and collection number of a new model: one above the largest whole
// number at the start of the models' Seriennummer / SammlungsNummer (a text without one counts
// as 0), or the empty text while the setting AutoSeriennummer / AutoSammlungsnummer is off.
// The same on both kinds of database; a refused read of db throws gb::DBFehler.
QString GetNaechstSerienNr(gb::Datenbank &db);
QString GetNaechstSammlungsNr(gb::Datenbank &db);
// Both at once, from one pass over the models.
struct NaechsteNummern
{
    QString serie;
    QString sammlung;
};
NaechsteNummern GetNaechsteNummern(gb::Datenbank &db);
// The number after a whole number in decimal digits, of any length ("1" after the empty text,
// "0" below -2^63); any other text gets the digits it ends with counted on, or a "1" added.
QString PlusEins(const QString &zahl);

} // namespace Hilfsroutinen
