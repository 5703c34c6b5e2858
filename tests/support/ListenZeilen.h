#pragma once

#include "core/mainlist/ListenQuelle.h"

#include <QStringList>

#include <utility>

// A row of shown cells and hidden slots at the table's next place, as a list's snapshot takes
// it.
inline void Anhaengen(ListenTabelle &t, QStringList zellen, bool ausgewaehlt = false)
{
    ListenTabelle::Zeile z;
    z.zellen = std::move(zellen);
    z.position = t.ZeilenAnzahl();
    z.ausgewaehlt = ausgewaehlt;
    t.Hinzufuegen(std::move(z));
}
