#pragma once

#include "framework/Datenbank.h"

// The program's statements on the open database (GlobaleDaten::Datenbank).
namespace DBInterface {

// Transaction bracket. Brackets nest: only the outermost begins and commits. A refused
// begin or commit is written to the debug trace; Commit reports it to the caller.
void DBTransactionBegin();
void DBTransactionBegin(gb::Datenbank *db);
bool DBTransactionCommit();
bool DBTransactionCommit(gb::Datenbank *db);
void DBTransactionRollback();
void DBTransactionRollback(gb::Datenbank *db);

} // namespace DBInterface
