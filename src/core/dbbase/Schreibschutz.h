#pragma once

#include <QString>

#include <functional>

namespace gb {
class DBFehler;
class Datenbank;
} // namespace gb

// A run on a damaged file opened read-only: the one place that knows it, and the one question
// every action that would write asks before it starts. The state is the open connection's own
// (gb::Datenbank::IstNurLesen): opening another database ends it. Exports and prints only read,
// so they never ask.
namespace Schreibschutz {

// The open database is read-only in this run.
bool Aktiv();
// The connection is: a database being opened is checked before it becomes the open one.
bool Aktiv(const gb::Datenbank &db);
// The check of the open database's file has not given its verdict yet (DBPruefung::Begleite):
// nothing may be started before it, since a damaged file is asked about first. Its end is told
// as a change of the state (Gewechselt).
bool Unentschieden();
// Asked by an action that would write, before it starts: in a read-only run the user is told
// why nothing can be changed, and the action does nothing (true).
bool Verweigert();

// A read that met damage in a read-only run: the user chose that run to rescue what can still
// be read, so the reader tells what it could not read and goes on. Anywhere else such a failure
// takes the unforeseen path. Damage met while the check of the file still runs has it decide
// first (the damaged-file question).
bool Schaden(const gb::DBFehler &fehler);
// The windows follow a change of the state (the damaged file opened read-only, or mended by
// the reorganisation): set by the windows layer, called by whoever changed it.
void SetzeBeobachter(std::function<void()> fn);
void Gewechselt();

// A write refused in a read-only run, and the main window's line that says what kind of run it
// is.
QString ResVerweigert(const QString &kommentar = QString());
QString ResHinweis(const QString &kommentar = QString());
// "^1" the model.
QString ResModellUnlesbar(const QString &kommentar = QString());
// The main list read without its damaged index, or not read at all.
QString ResListeOhneIndex(const QString &kommentar = QString());
QString ResListeUnlesbar(const QString &kommentar = QString());
QString ResVorgabenUnlesbar(const QString &kommentar = QString());
QString ResTeilUnlesbar(const QString &kommentar = QString());
// Followed by the models, one a line: "^1" how many; and for one model.
QString ResAusgelassen(const QString &kommentar = QString());
QString ResAusgelassenEins(const QString &kommentar = QString());
// Followed by the models, one a line, each with the pictures the export took from their files.
QString ResAusDateien(const QString &kommentar = QString());

} // namespace Schreibschutz
