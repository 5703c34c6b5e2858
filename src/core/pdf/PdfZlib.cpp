#include "core/pdf/PdfZlib.h"

#include <zlib.h>

#include <algorithm>

namespace zlib {

qsizetype zlibCapacity(qsizetype n)
{
    return qsizetype(12.0 + 1.002 * double(n));
}

QByteArray zlibCompress(const QByteArray &data)
{
    const uLong quelle = uLong(data.size());
    // compressBound is the room zlib guarantees; the historical figure is kept as the floor.
    const qsizetype kapazitaet = std::max<qsizetype>(zlibCapacity(data.size()),
                                                     qsizetype(compressBound(quelle)));
    QByteArray ziel(kapazitaet, Qt::Uninitialized);
    uLongf laenge = uLongf(kapazitaet);
    const int ergebnis = compress(reinterpret_cast<Bytef *>(ziel.data()), &laenge,
                                  reinterpret_cast<const Bytef *>(data.constData()), quelle);
    if (ergebnis != Z_OK)
        return QByteArray();
    ziel.truncate(qsizetype(laenge));
    return ziel;
}

bool zlibAvailable()
{
    return !zlibCompress(QByteArrayLiteral("Test")).isEmpty();
}

} // namespace zlib
