/*
 * Derives the hint's transition from two flags; when they agree, nothing changes.
 */
#include "core/overviews/Uebersicht.h"

namespace Uebersicht {

Wechsel Hinweis(bool geaendert, bool aktualisierenAktiv)
{
    Wechsel w;
    w.veraltet = geaendert && !aktualisierenAktiv;
    w.aktuell = !geaendert && aktualisierenAktiv;
    return w;
}

} // namespace Uebersicht
