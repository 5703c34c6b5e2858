#pragma once

#include <QString>

// The File menu's "Database" submenu: a new or an existing local database, a new or an
// existing database on a PostgreSQL server.
namespace App {

// The menu handlers; each returns false (the event goes on).
bool LokalNeu_Action();
bool LokalOeffnen_Action();
bool PostgreSQLNeu_Action();
bool PostgreSQLOeffnen_Action();

// Gives the database commands the windows they need: the question of the editors holding
// unsaved input, closing and refreshing the main window, the server login, the two copy
// offers, the database chooser.
void InstalliereDatenbankOberflaeche();

} // namespace App
