/*
 * Supplies date and amount basics, keeping no state of its own.
 */
#include "core/util/HilfsroutinenBasis.h"

#include "framework/Uhr.h"

namespace Hilfsroutinen {

QDateTime GetDatumHeute()
{
    return Uhr::Jetzt();
}

// A valid QDateTime, yet one year below what IstDatum accepts.
QDateTime GetDatumUngueltig()
{
    return QDateTime(QDate(1715, 1, 1), QTime(0, 0));
}

bool IstDatum(const QDateTime &d)
{
    return d.isValid() && d.date().year() >= 1716;
}

// Stops at 10^18, because 10^19 overflows qint64; zero or negative n gives 1.
qint64 Faktorisieren(qint64 n)
{
    qint64 f = 1;
    for (qint64 i = 0; i < n && i < 18; ++i)
        f *= 10;
    return f;
}

bool BetragImBereich(qint64 betrag)
{
    return betrag >= BetragMin && betrag <= BetragMax;
}

qint64 GetTargetOS()
{
    return 0;
}

} // namespace Hilfsroutinen
