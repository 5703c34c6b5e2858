/*
 * Ties the table Zugbildung and three of its text columns to the members of Werte that hold their
 * values.
 */
#include "core/subrecords/ZugSatz.h"

#include "core/queries/DBInterface.h"

const TextSatz::Tabelle ZugSatzArt::tabelle {"Zugbildung", &DBInterface::DBSelZugbildungID, "Zug",
                                             false};

const std::array<TextSatz::Spalte<ZugSatzArt::Werte>, 3> ZugSatzArt::spalten {{
    {"Zug", &Werte::zug},
    {"WagenNr", &Werte::wagenNr},
    {"Titel", &Werte::titel},
}};
