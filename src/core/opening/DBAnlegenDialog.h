#pragma once

// The menu command that makes a new database file the open one (DBAnlegen.h makes the file).
namespace DBAnlegen {

// Asks for a new database file (save dialog), creates and fills it and makes it the open
// database (GlobaleDaten::OffeneDatenbank(), its path in GlobaleDaten::DatenbankPfad). False when
// the user cancelled or any step failed; the previous database then stays open. The kind of the
// open database is the caller's to set.
bool DBAnlegen(int typ);

} // namespace DBAnlegen
