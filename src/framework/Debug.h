#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace gb {
class Datenbank;
}

// The debug trace: while debug output is on, every line goes to the system log and to
// "GleisbuchLog.txt" in the preference folder.
namespace Debug {

// Switches the trace on or off and names the log file (empty: system log only).
void SetzeAusgabe(bool on, const QString &logFilePath);
QString LogDatei();

// How a line becomes bytes in the file. The log is kept in MacRoman; the layer that knows the
// table installs it. Without one the line is written as Latin-1 ("?" for what it cannot hold).
using KodierungFn = std::function<QByteArray(const QString &text)>;
void SetzeKodierung(KodierungFn fn);

// Where the system-log entries go. Replaced by tests; the default is syslog at notice level.
using SystemLogFn = std::function<void(const QString &text)>;
void SetzeSystemLog(SystemLogFn fn);

// Starts this run's log under the given title (the program's title line with its version):
// the title goes to the system log, and the file gets the header line "title (time)". A file
// changed less than an hour ago is continued after two empty lines, any other is replaced.
void ErstelleDebug(const QString &titel);

void SchreibeDebug(const QString &text);

// Examines the error state of a connection after a statement: logs a set error and, when the
// database reports itself locked, tells the user that another instance runs and quits.
// Returns true when it found an error.
bool DBErrorDebug(gb::Datenbank *db);

// Whether the program may write the file: an existing file by its owner-write bit, a new one
// by its folder's. Permission bits rather than access(), which always answers yes to root.
bool Beschreibbar(const QString &pfad);

// Local date and time in the desktop's short style, as every log line begins.
QString Zeitstempel();

QString LogDateiName();
QString TitelZeile();
QString ResDBLocked();

} // namespace Debug
