#pragma once

// Opening the program's database at start-up, the opener VoreinSpeicherDB installs for
// Voreinstellungen.
namespace DBStart {

// Opens the database the connection fields name (GlobaleDaten), or has the user choose one;
// afterwards a database is open or a forced quit is under way.
void OeffneDB();

} // namespace DBStart
