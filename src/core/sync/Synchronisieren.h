#pragma once

#include "core/sync/SyncZustand.h"

#include <QString>

#include <functional>

// The command dispatcher of the phone exchange and the deletion exchange.
namespace Synchronisieren {

// Executes one command text and returns the answer. Never throws: a failing command is
// logged and answered with the error answer, and so is a table command before the exchange
// has its time stamp and comparison time.
QString Synchronisiere(Zustand &z, const QString &befehl);

QString GetGeloescht(const Zustand &z, bool wrap);
// Writes the received deletions; a refused statement throws gb::DBFehler (earlier rows stay).
QString SetGeloescht(const Zustand &z, const QString &zeilen);
// Deletes the log rows of deletions older than one year.
void BereinigeGeloescht();

// What the refresh command does to the windows (gui/app fills it).
void SetzeGesamtAktualisierung(std::function<void()> fn);
void GesamtAktualisierung();

} // namespace Synchronisieren
