#pragma once

#include <QString>

// A copy of the open local database file to go on working in when the file or its folder can
// no longer be written: the program then works in the copy, and what a window could not save
// is saved there. The file that cannot be written is left as it is.
//
// A write that failed there leaves SQLite's journal beside the file, and no connection can read
// the file without playing that journal back into it. The copy takes the journal along under
// the copy's name and is opened before it takes its name, which plays the journal back into
// the copy: the copy holds what was last saved, whole.
namespace Ausweichkopie {

// Copies the local file quelle, with the journal beside it, to ziel: the copy whole, as last
// saved, or ziel as it was (false, the reason in fehler, the system's error number in fehlerNr
// when one was the cause of the copy's failure, the database's own words in details when the
// database was). quelle is only read.
bool Kopiere(const QString &quelle, const QString &ziel, QString &fehler, int *fehlerNr = nullptr,
             QString *details = nullptr);

// Whether the open database is a local file that such a copy can be made of.
bool Moeglich();

// Copies the open local file (with its journal) to ziel and makes the copy the open database;
// false with the reason in fehler (the database's own words in details, as Kopiere gives
// them), and the open database as it was.
bool Erstelle(const QString &ziel, QString &fehler, QString *details = nullptr);

// The command: the save dialog, the copy and its message. True when the program works in the
// copy now.
bool Waehle();

// "^1" the copy, "^2" the file that cannot be written.
QString ResInKopie(const QString &kommentar = QString());
// "^1" the chosen file, "^2" the reason.
QString ResKopieFehler(const QString &kommentar = QString());
QString ResInBenutzung(const QString &kommentar = QString());
QString ResGleicheDatei(const QString &kommentar = QString());
QString ResDialogTitel(const QString &kommentar = QString());

} // namespace Ausweichkopie
