#pragma once

#include <QString>

namespace gb {
class Datenbank;
} // namespace gb

// The sync file: the exchange's rows carried in a file instead of over the network. Export and
// import work on the database they are given.
namespace SyncDatei {

// Asks for a file and writes the changed rows of db (or, full, all rows). Returns false when
// nothing was written (cancelled or failed).
bool SyncExport(gb::Datenbank &db, bool full);
// Writes the file at pfad without asking.
bool Exportiere(gb::Datenbank &db, const QString &pfad, bool full);

// Asks for a file and imports it into db.
void SyncImport(gb::Datenbank &db);
// Imports the file into db; a full export asks before it replaces the data. With nachfrage (a
// file opened from the desktop) one question naming the file comes first and stands for both.
bool SyncImport(gb::Datenbank &db, const QString &pfad, bool nachfrage = false);

QString ResGesamtText();
QString ResImportieren();
QString ResDateiFrage();
QString ResDateiGesamtFrage();
QString ResNichtLesbar();
// What a full import replaces and removes, asked with ResGesamtText.
QString ResGesamtFolgen();
// "^1" the file's name.
QString ResUnvollstaendig();
QString ResMaengelVorher();
QString ResNichtUebernommen();
QString ResNichtImportiert();

} // namespace SyncDatei
