#pragma once

#include "framework/Datenbank.h"

#include <QString>

// What the user is told when a statement failed for a cause outside the program (a full disk,
// a file that cannot be written, a lost server): what happened and what to do about it. Such a
// failure is a message, never the end of the program; every window words it alike.
namespace DBStoerung {

// The failure's cause lies outside the program.
bool Ist(const gb::DBFehler &f);
// The cause in the user's words, with what to do; empty for gb::Ursache::Anweisung.
QString Ursache(gb::Ursache ursache);
// A failure as a message's detail: the cause in the user's words and then the database's own,
// or the database's own alone for a refused statement.
QString Text(const gb::DBFehler &f);
// The message of an action stopped by such a failure ("^1" the detail).
QString Meldung(const gb::DBFehler &f);

QString ResVoll();
QString ResNichtBeschreibbar();
QString ResVerbindung();
QString ResAbgebrochen();

} // namespace DBStoerung
