#pragma once

#include <QString>

// The sync file: the exchange's rows carried in a file instead of over the network.
namespace SyncDatei {

// Asks for a file and writes the changed rows (or, full, all rows). Returns false when
// nothing was written (cancelled or failed).
bool SyncExport(bool full);
// Writes the file at pfad without asking.
bool Exportiere(const QString &pfad, bool full);

// Asks for a file and imports it.
void SyncImport();
// Imports the file; a full export asks before it replaces the data. With nachfrage (a file
// opened from the desktop) one question naming the file comes first and stands for both.
bool SyncImport(const QString &pfad, bool nachfrage = false);

QString ResGesamtText();
QString ResImportieren();
QString ResDateiFrage();
QString ResDateiGesamtFrage();
QString ResNichtLesbar();

} // namespace SyncDatei
