#pragma once

#include "support/ModellFabrik.h"

#include <QString>

// One model with a value of its own in every field of the list-column table, and one
// sub-record of each kind filled the same way: for tests that follow every field through a
// reader and compare what it made with a committed copy.
struct JedesFeld
{
    explicit JedesFeld(ModellFabrik &f);

    // The text with the records' IDs replaced by their kinds' names, so that it compares
    // whatever IDs a run gave.
    QString OhneIDs(QString text) const;

    QString modell, historie, ersatzteil, funktion, leben, zug;
};
