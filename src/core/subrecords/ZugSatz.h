#pragma once

#include "core/subrecords/TextSatz.h"

#include <array>

// One train membership of a model, a row of Zugbildung; the table has no record dates.
struct ZugSatzArt
{
    struct Werte
    {
        QString zug; // the ID of the chosen preset of kind "Zugbildung", empty for none
        QString wagenNr;
        QString titel;
        QString textPlain;
        QString textStyled;
    };
    static const TextSatz::Tabelle tabelle;
    static const std::array<TextSatz::Spalte<Werte>, 3> spalten;
};

using ZugSatz = TextSatz::Satz<ZugSatzArt>;
