#pragma once

#include "core/sync/SyncZustand.h"
#include "framework/Datenbank.h"

#include <QString>

#include <functional>

// The command dispatcher of the phone exchange and the deletion exchange.
namespace Synchronisieren {

// Executes one command text and returns the answer. Never throws: a failing command is
// logged and answered with the error answer, and so is a table command before the exchange
// has its time stamp and comparison time. Every command works on db, the database open when
// the command came, and is refused without one.
QString Synchronisiere(const gb::DatenbankPtr &db, Zustand &z, const QString &befehl);

// The deletion log of db that the exchange sends.
QString GetGeloescht(gb::Datenbank &db, const Zustand &z, bool wrap);
// Writes the received deletions in one transaction on db; a refused statement throws
// gb::DBFehler (earlier rows stay).
QString SetGeloescht(gb::Datenbank &db, const Zustand &z, const QString &zeilen);
// Deletes the log rows of deletions older than one year.
void BereinigeGeloescht(gb::Datenbank &db);

// What the refresh command does to the windows (gui/app fills it).
void SetzeGesamtAktualisierung(std::function<void()> fn);
void GesamtAktualisierung();

} // namespace Synchronisieren
