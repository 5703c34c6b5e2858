#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <utility>

namespace gb {
class Datenbank;
}

// Where the two kinds of database differ: the one place that asks which kind a database is.
// Everything else asks here in terms of what differs (a local file, large objects, keys made
// afterwards, ...), so that a difference is changed once and a later subsystem finds it.
namespace Dialekt {

// --- The kind ---------------------------------------------------------------------------------

// A database kind that several clients use at once (above the local file's 3; the connection
// file's kind).
bool IstServer(int typ);
bool IstServer(const gb::Datenbank &db);
// The kind recorded for a local file; 0 (none recorded, a first start) opens one too.
bool IstDateiTyp(int typ);
// A server kind the program opens no more: it is refused with a message.
bool Abgeloest(int typ);
// A local file: backed up beside itself, checked with SQLite's integrity check, locked against
// a second copy of the program.
bool IstDatei(const gb::Datenbank &db);
// Columns take any value whatever their declared type (SQLite); a server column refuses a
// value of another type.
bool SpaltenOhneTyp(const gb::Datenbank &db);
// A row is replaced by delete and insert on a server (whose key keeps a table free of
// duplicates); a local file's table may hold duplicates, which an update in place resolves.
bool ErsetzeDurchLoeschen(const gb::Datenbank &db);
// The server drops a result when the next statement runs on the connection: rows to write
// back must be read in full first. A local file streams them.
bool ErgebnisVorSchreibenLesen(const gb::Datenbank &db);
// One result at a time: a statement run while a result still streams first takes in the rest
// of it (a server), so a look-up in the middle of a long read costs the read's whole rest. On a
// local file the two read side by side.
bool EinErgebnisZurZeit(const gb::Datenbank &db);
// Each statement costs a round trip (a server): a reader of many models asks for many at once.
bool Rundreisen(const gb::Datenbank &db);
// The file that other threads may open connections of their own to, for reading; empty for
// none (a server, or no database).
QString LeseDatei(const gb::Datenbank *db);

// --- Schema -----------------------------------------------------------------------------------

// The schema's type words for the kind: Int64, Double, Blob and Date in whole words.
QString Spaltentypen(int typ, const QString &sql);
// A table's key: inside CREATE TABLE on a local file (", PRIMARY KEY (...)"), empty on a
// server, which adds it afterwards (SchluesselNachher).
QString SchluesselInTabelle(int typ, const QString &spalten);
bool SchluesselNachher(int typ);
QString FuegeSchluesselHinzu(const QString &tabelle, const QString &spalten);
QString EntferneSchluessel(const QString &tabelle);
// Index columns: a server index may be given columns of its own (expressions).
bool EigeneIndexSpalten(int typ);
// A local file stores a table's picture columns last, so that a list reading the others never
// reads a picture's pages, and has the indexes that only its reading needs (nurLokal).
bool BildSpaltenZuletzt(int typ);
bool LokaleIndexe(int typ);
// REINDEX of one table.
QString ReIndex(const gb::Datenbank &db, const QString &tabelle);
// The table in a FROM clause read without any of its indexes, as where one of them is damaged
// on a local file; a server's table as it is.
QString OhneIndex(const gb::Datenbank &db, const QString &tabelle);
// The table in a FROM clause read through that index alone, as a read-only run of a damaged
// local file reads what an index still holds; a server's table as it is.
QString DurchIndex(const gb::Datenbank &db, const QString &tabelle, const QString &index);
// The settings table as its reads name it: without its key index on a connection that may
// only read (the rescue of a damaged file, where that index may be what is damaged) or where
// ohneIndex asks; the table is small.
QString Einstellungen(const gb::Datenbank &db, bool ohneIndex = false);

// --- Sequences --------------------------------------------------------------------------------

// The shared ID mark of server databases is a sequence; a local file has none.
bool HatSequenzen(int typ);
QString ErzeugeSequenz(const QString &name);

// --- Casts ------------------------------------------------------------------------------------

// A select of one row, for each of the text columns of a table the largest whole number at the
// start of its values, as text, in one pass over the table: SQLite's cast takes the leading
// number (0 for none), the server's would fail on such a text, so there the number is cut out
// first.
QString MaxFuehrendeZahlen(const gb::Datenbank &db, const QStringList &spalten,
                           const QString &tabelle);

// The texts of one bound parameter, a JSON array of strings, as a table u(wert, n): each text
// with its place in the array (counted from 1), for selects of many keys in one statement.
QString TextListe(const gb::Datenbank &db);

// Makes the transaction just begun (outermost, nothing read yet) see the database as of its
// first statement throughout, as a local file's does anyway.
void EinStand(gb::Datenbank &db);
// What ends a select of a row the transaction is about to write, so that no other client
// changes it until the transaction ends: a server locks the row; a local file has one writer.
QString SperreZeilen(const gb::Datenbank &db);

// --- Pictures and large objects ---------------------------------------------------------------

// A picture column holds the ID of a server large object instead of the bytes.
bool GrosseObjekte(const gb::Datenbank &db);
// The bytes of a large object; vorhanden false (and no error, which would abort the server's
// transaction) when the object is gone.
QByteArray LiesObjekt(gb::Datenbank &db, qint64 oid, bool *vorhanden = nullptr);
// A new large object; raises gb::DBFehler when the server makes none.
qint64 NeuesObjekt(gb::Datenbank &db, const QByteArray &daten);
// Two new large objects of the same bytes, as a picture's two columns on a server hold them.
std::pair<qint64, qint64> ZweiObjekte(gb::Datenbank &db, const QByteArray &daten);
// A new large object with the content of another; invalid when that one is gone.
QVariant KopiereObjekt(gb::Datenbank &db, qint64 oid);
// Unlinks the large objects that the rows of a select name; objects already gone are skipped.
void LoescheObjekte(gb::Datenbank &db, const QString &auswahl, const QVariantList &params = {});
void LoescheObjekt(gb::Datenbank &db, qint64 oid);

// --- Error codes ------------------------------------------------------------------------------

// The database is locked by another connection (busy, or locked within the file).
bool IstSperre(int code);
// The file can be read but not written.
bool IstNurLesen(int code);
// A part of the file cannot be read as a database: damaged, not one at all, or a disk that
// refuses to read it.
bool IstSchaden(int code);

} // namespace Dialekt
