#pragma once

#include "core/overviews/HistorieUebersicht.h"
#include "core/overviews/Uebersicht.h"

#include <limits>
#include <memory>

// The history overview read to its end as its window reads it, step by step.
inline std::shared_ptr<HistorieUebersicht::Tabelle>
HistorieTabelle(gb::Datenbank &db, const DBInterface::UebersichtFilter &f)
{
    HistorieUebersicht::Leser leser(db, f);
    while (leser.Weiter(std::numeric_limits<int>::max()))
        ;
    return leser.Ergebnis();
}

// A row's cells as the list shows them, the model's ID last.
inline QStringList HistorieZeile(const HistorieUebersicht::Tabelle &t, int zeile)
{
    QStringList z;
    for (int s = 0; s <= HistorieUebersicht::SpalteModellID; ++s)
        z << t.Text(zeile, s);
    return z;
}

// Every row of the history overview as its texts, in the order the database gave them.
inline Uebersicht::Zeilen HistorieZeilen(gb::Datenbank &db, const DBInterface::UebersichtFilter &f)
{
    const std::shared_ptr<HistorieUebersicht::Tabelle> t = HistorieTabelle(db, f);
    Uebersicht::Zeilen zeilen;
    for (int r = 0; r < t->ZeilenAnzahl(); ++r)
        zeilen.push_back(HistorieZeile(*t, r));
    return zeilen;
}
