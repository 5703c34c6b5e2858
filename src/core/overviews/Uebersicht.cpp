#include "core/overviews/Uebersicht.h"

#include <limits>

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

qint64 Summe(qint64 a, qint64 b)
{
    qint64 r;
    if (!__builtin_add_overflow(a, b, &r))
        return r;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

qint64 Produkt(qint64 a, qint64 b)
{
    qint64 r;
    if (!__builtin_mul_overflow(a, b, &r))
        return r;
    return (a < 0) != (b < 0) ? std::numeric_limits<qint64>::min()
                              : std::numeric_limits<qint64>::max();
}

} // namespace Uebersicht
