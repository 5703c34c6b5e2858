#pragma once

#include "core/subrecords/TextSatz.h"

#include <array>

// One decoder function of a model, a row of Funktionen, with the record dates.
struct FunktionSatzArt
{
    struct Werte
    {
        QString funktion; // the ID of the chosen preset of kind "Funktion", empty for none
        QString nummer;
        QString wert;
        QString textPlain;
        QString textStyled;
    };
    static const TextSatz::Tabelle tabelle;
    static const std::array<TextSatz::Spalte<Werte>, 3> spalten;
};

using FunktionSatz = TextSatz::Satz<FunktionSatzArt>;
