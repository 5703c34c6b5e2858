#pragma once

#include "core/db/DBInterface.h"
#include "core/overviews/Uebersicht.h"

// The history overview's list: every history entry of every model that passes the filters,
// one row each, with identifying columns of its model. One joined query reads entries and
// models together.
namespace HistorieUebersicht {

constexpr int Spalten = 9; // shown columns; cell 9 holds the model's ID
constexpr int SpalteModellID = 9;
constexpr int SpalteDatum = 1;

// Entries whose model no longer exists are left out, like the spare parts of such models.
Uebersicht::Zeilen Zeilen(const DBInterface::UebersichtFilter &f);

} // namespace HistorieUebersicht
