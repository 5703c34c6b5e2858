#pragma once

#include "framework/Datenbank.h"

#include <QString>

// What the user is told when a statement failed for a cause outside the program (a full disk,
// a file that cannot be written, a lost server): what happened and what to do about it. Such a
// failure is a message, never the end of the program; every window words it alike.
namespace DBStoerung {

// The failure's cause lies outside the program, or it is damage met in the read-only run of a
// damaged file (which the check of the file decides first when it has not yet).
bool Ist(const gb::DBFehler &f);
// The cause in the user's words, with what to do; empty for gb::Ursache::Anweisung.
QString Ursache(gb::Ursache ursache);
// A failure as a message tells it, in the user's language: its cause, or for a refused
// statement that the database refused it. The database's own words, in its library's
// language, belong to the log and to the message's details.
QString Text(const gb::DBFehler &f);
// The message of an action stopped by a failure ("^1" its Text).
QString Meldung(const gb::DBFehler &f);
// Tells a failure: vorlage with its "^1" the failure's Text, the database's own words in the
// details; they go to the debug log too, after spur when there is one.
void Melde(const QString &vorlage, const gb::DBFehler &f, const QString &spur = QString());

QString ResVoll();
QString ResNichtBeschreibbar();
QString ResVerbindung();
QString ResAbgebrochen();
QString ResAbgelehnt();

} // namespace DBStoerung
