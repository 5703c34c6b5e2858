#pragma once

#include <QtGlobal>

#include <limits>

// Sums and products of amounts that stop at the ends of the 64-bit range instead of wrapping
// round: a collection's totals must never turn negative.
namespace Saettigend {

inline qint64 Summe(qint64 a, qint64 b)
{
    qint64 r;
    if (!__builtin_add_overflow(a, b, &r))
        return r;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

inline qint64 Produkt(qint64 a, qint64 b)
{
    qint64 r;
    if (!__builtin_mul_overflow(a, b, &r))
        return r;
    return (a < 0) != (b < 0) ? std::numeric_limits<qint64>::min()
                              : std::numeric_limits<qint64>::max();
}

} // namespace Saettigend
