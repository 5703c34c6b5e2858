#pragma once

#include "core/overviews/Uebersicht.h"
#include "framework/Datenbank.h"

#include <array>

// The spare-part overview's list: one folder row per kind, maker and item number of the spare
// parts used in the history entries of all models, with the group's totals, and below it, when
// it is opened, one row per use of the part with its history entry and model.
namespace ErsatzteilUebersicht {

constexpr int Spalten = 15; // shown columns; cells 15 to 18 are hidden
constexpr int SpalteModellID = 15; // a use row's model; empty on folder rows
constexpr int SpalteDatum = 7;

// The filter values, each the row tag of its popup's choice; empty filters nothing.
struct Filter
{
    QString art;
    QString hersteller;
    std::array<QString, 5> kategorie;
};

// The folder rows of db, in the order of the stored kind, maker and item number; cells 16 to
// 18 carry the group's key.
Uebersicht::Zeilen Gruppen(gb::Datenbank &db, const Filter &f);
// The use rows in db of the folder row whose cells are given (its key in cells 16 to 18),
// under the category values given now.
Uebersicht::Zeilen Verwendungen(gb::Datenbank &db, const QStringList &ordner,
                                const std::array<QString, 5> &kategorie);

} // namespace ErsatzteilUebersicht
