#pragma once

#include <QString>
#include <QStringList>

namespace gb {
class Datenbank;
class DBFehler;
} // namespace gb

// What the files of the upgrade share and nobody else needs.
namespace DBAktualisieren::Intern {

gb::Datenbank &Offen(gb::Datenbank *db);

// Shows the text ("^P" replaced), sets GlobaleDaten::ForceQuit and requests the quit.
void ErzwungenesEnde(const QString &text);
// Whether a quit is under way (forced or requested), after which no upgrade work may run.
bool Beendet();

// A structure statement of a step failed: logs the database's message, shows the update
// error and forces the quit.
void StrukturFehler(const gb::DBFehler &e);
// A fill operation failed: logs and shows the update error; the upgrade goes on.
void FuellFehler(const gb::DBFehler &e);

// The columns of Modelle that steps 19 and later add (the fields of ModellFelder with their
// step): the tables that steps 17 and 18 build are made without them.
const QStringList &SpaltenAbSchema19();

// Step 17 asks for a reorganisation, which compacts the database and so cannot run inside
// the upgrade's transaction: the driver runs it after its commit.
void MerkeReorganisation();
bool NimmReorganisation();

} // namespace DBAktualisieren::Intern
