#pragma once

#include <QString>

// Export › Database: a copy of the open local database file.
namespace Export {

enum class DBKopie { Ok, GleicheDatei, Fehler };

// Copies the open local database file to ziel: the connection is closed, the file copied into
// a temporary file beside the target, its size checked, the temporary file renamed over the
// target, and the database connected again (its lock kept throughout). The open file itself
// is never the target (GleicheDatei). Fehler for any failure; the target is then as it was.
DBKopie KopiereDB(const QString &ziel);

// The command: the save dialog, the copy, the message of a failure.
void ExportiereDB();

} // namespace Export
