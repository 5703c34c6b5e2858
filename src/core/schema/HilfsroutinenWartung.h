#pragma once

#include <QString>

namespace gb {
class Datenbank;
}

// Database maintenance: reorganisation, the list-column repair and the journal of a local
// file left by a crash.
namespace Hilfsroutinen {

// Repairs the list-column table, rebuilds the indexes (one transaction), compacts the
// database (not while a transaction is open, which neither kind allows) and, for a local file,
// checks its integrity (a message per reported problem). Empties the category and preset
// caches. With fortschritt the progress window shows "Reorganize" meanwhile and is closed
// again also when a refused statement raises gb::DBFehler. Without pruefen the integrity check
// is the caller's.
void Reorganisieren(gb::Datenbank *db, bool fortschritt, bool pruefen = true);
// REINDEX of one of the program's tables (any other name raises gb::DBFehler).
void ReIndex(gb::Datenbank *db, const QString &tabelle);
// SQLite only: "PRAGMA integrity_check"; shows ResDBIntegraty once per reported problem.
void DBIntegrity(gb::Datenbank *db);

// When a German title of Resourcen::ResSpaltenDeutsch has no row in ListenAusgabe, empties the
// table and seeds it again, both in one transaction.
void TesteListenAusgbe(gb::Datenbank *db);
bool FeldVorhanden(gb::Datenbank *db, const QString &feldDeutsch);

// Lets SQLite deal with a journal beside the local database file (GlobaleDaten::DatenbankPfad)
// before the file is opened or copied. The journal is never deleted: it may be the only record
// of a transaction that a crash interrupted. Opening and reading the database rolls such a
// journal back; a journal that stays belongs to a transaction still running elsewhere. offen:
// the program's connection, if any, which has dealt with the journal already when it is on that
// file.
void LoescheJournalDatei(const gb::Datenbank *offen);
// Whether LoescheJournalDatei met a journal beside that file since the last ask: the sign of
// a run that ended in the middle of a write. Asking forgets it.
bool NimmJournalGefunden(const QString &pfad);

QString ResReorgFortschritt();
QString ResDBIntegraty();

} // namespace Hilfsroutinen
