#pragma once

#include "core/prefs/Datenquelle.h"
#include "framework/Datenbank.h"

// The program's open database. Only the windows, the menu commands and the start, switch and
// close of the program's database pick it: in core the files of scripts/open-database-allow,
// which are compiled apart from the others, and no header there includes this one. Every other
// piece of work takes the database its caller gives.
namespace GlobaleDaten {

// The place that holds the open database; empty when none is open. The place stays, its
// database is replaced whenever another is chosen.
const gb::DatenbankPtr &OffeneDatenbank();
// Puts db in the open database's place; empty when none is open any more.
void SetzeOffeneDatenbank(gb::DatenbankPtr db);
// The open database or the nil-object error.
gb::Datenbank &DB();
// The kind of the program's database for Dialekt's questions: the open database's own; before
// one is open, the kind the connection file chose (DatenbankTyp).
int Typ();
// The places of the program's open database and its settings, for an object that follows a
// database taking the open one's place.
Datenquelle ProgrammQuelle();

} // namespace GlobaleDaten
