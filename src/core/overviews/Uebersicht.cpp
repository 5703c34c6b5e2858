#include "core/overviews/Uebersicht.h"


namespace Uebersicht {

Wechsel Hinweis(bool geaendert, bool aktualisierenAktiv)
{
    Wechsel w;
    w.veraltet = geaendert && !aktualisierenAktiv;
    w.aktuell = !geaendert && aktualisierenAktiv;
    return w;
}

qint64 GueltigePosition(qint64 gespeichert, int zeilen)
{
    return gespeichert >= 0 && gespeichert < zeilen ? gespeichert : 0;
}


} // namespace Uebersicht
