#pragma once

#include <QString>

namespace gb {
class Datenbank;
}

// The debug trace: while debug output is on, every line goes to the system log and to
// "GleisbuchLog.txt" in the preference folder.
namespace Debug {

void SetzeAusgabe(bool on, const QString &logFilePath);
bool Ausgabe();
QString LogDatei();

void SchreibeDebug(const QString &text);

// Examines the error state of a connection after a statement: logs a set error and, when the
// database reports itself locked, tells the user that another instance runs and quits.
// Returns true when it found an error.
bool DBErrorDebug(gb::Datenbank *db);

QString ResDBLocked();

} // namespace Debug
