#include "core/pdf/PdfZlib.h"

#include <zlib.h>

#include <algorithm>

namespace zlib {

qsizetype zlibCapacity(qsizetype n)
{
    return qsizetype(12.0 + 1.002 * double(n));
}

namespace {

// compress() sets a deflate stream up and tears it down for every call, some 256 KB each time;
// for thousands of small page streams that churn costs more than the packing. One stream per
// thread, reset between calls, gives the same bytes.
struct Packer
{
    Packer() { bereit = deflateInit(&strom, Z_DEFAULT_COMPRESSION) == Z_OK; }
    ~Packer()
    {
        if (bereit)
            deflateEnd(&strom);
    }
    z_stream strom {};
    bool bereit = false;
};

} // namespace

QByteArray zlibCompress(const QByteArray &data)
{
    thread_local Packer packer;
    if (!packer.bereit || deflateReset(&packer.strom) != Z_OK)
        return QByteArray();
    const uLong quelle = uLong(data.size());
    // deflateBound is the room zlib guarantees; the historical figure is kept as the floor.
    const qsizetype kapazitaet = std::max<qsizetype>(
        zlibCapacity(data.size()), qsizetype(deflateBound(&packer.strom, quelle)));
    QByteArray ziel(kapazitaet, Qt::Uninitialized);
    z_stream &s = packer.strom;
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    s.avail_in = uInt(quelle);
    s.next_out = reinterpret_cast<Bytef *>(ziel.data());
    s.avail_out = uInt(kapazitaet);
    if (deflate(&s, Z_FINISH) != Z_STREAM_END)
        return QByteArray();
    ziel.truncate(qsizetype(s.total_out));
    return ziel;
}

bool zlibAvailable()
{
    return !zlibCompress(QByteArrayLiteral("Test")).isEmpty();
}

} // namespace zlib
