#pragma once

#include <QString>

#include <functional>

// A run on a damaged file opened read-only: the one place that knows it, and the one question
// every action that would write asks before it starts. The state is the open connection's own
// (gb::Datenbank::IstNurLesen): opening another database ends it. Exports and prints only read,
// so they never ask.
namespace Schreibschutz {

// The open database is read-only in this run.
bool Aktiv();
// Asked by an action that would write, before it starts: in a read-only run the user is told
// why nothing can be changed, and the action does nothing (true).
bool Verweigert();

// The windows follow a change of the state (the damaged file opened read-only, or mended by
// the reorganisation): set by the windows layer, called by whoever changed it.
void SetzeBeobachter(std::function<void()> fn);
void Gewechselt();

// A write refused in a read-only run, and the main window's line that says what kind of run it
// is.
QString ResVerweigert(const QString &kommentar = QString());
QString ResHinweis(const QString &kommentar = QString());

} // namespace Schreibschutz
