#pragma once

#include <QString>

// Replacing the open local database file by a copy of another database file. The chosen file
// is copied beside the open one and checked and upgraded there while the open database is still
// in use, so that a file that cannot be used is refused with the open database unchanged. Only
// then is the open file kept aside as the safety copy ".rba" and the copy put in its place in one
// rename; when the new file does not open, the old one is put back before the program ends.
namespace ImportDB {

// The menu command: question, file choice, checks, replacement. Returns after a cancel, a
// refusal and a successful import; after a failed replacement a forced quit is under way.
void Importieren();

// The safety copy's path of a database file: the first ".rsd" of the file's name (letter case
// ignored) becomes ".rba"; a name without ".rsd" gets ".rba" appended, so that it never names
// the database itself.
QString SicherungsPfad(const QString &dbPfad);

// --- Texts ----------------------------------------------------------------------------------

QString ResImportNachricht(const QString &kommentar = QString());
QString ResImportErklaerung(const QString &kommentar = QString());
QString ResGleichDatei(const QString &kommentar = QString());
QString ResImportFehler(const QString &kommentar = QString());
// "^1" the file: damaged (what opening it offers), sound but not the program's, write-protected.
QString ResBeschaedigt(const QString &kommentar = QString());
QString ResKeineProgrammDatenbank(const QString &kommentar = QString());
QString ResGewaehltSchreibgeschuetzt(const QString &kommentar = QString());
// "^1" the file, "^2" the reason.
QString ResKopieFehler(const QString &kommentar = QString());

} // namespace ImportDB
