/*
 * Describes the table Funktionen to the TextSatz template; the map pairs three columns with value
 * members and leaves out both note texts.
 */
#include "core/subrecords/FunktionSatz.h"

#include "core/queries/DBInterface.h"

const TextSatz::Tabelle FunktionSatzArt::tabelle {"Funktionen", &DBInterface::DBSelFunktionenID,
                                                  "Funktion", true};

const std::array<TextSatz::Spalte<FunktionSatzArt::Werte>, 3> FunktionSatzArt::spalten {{
    {"Funktion", &Werte::funktion},
    {"Nummer", &Werte::nummer},
    {"Wert", &Werte::wert},
}};
