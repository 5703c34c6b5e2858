#pragma once

#include <QByteArray>

// zlib's compress, linked when the program is built; its output is what the PDF filter
// /FlateDecode reads.
namespace zlib {

// The room offered for the compressed form of n bytes: 12 + 1.002 * n, truncated.
qsizetype zlibCapacity(qsizetype n);

// The data in zlib format; empty data when compress reports an error (its output is never
// empty otherwise).
QByteArray zlibCompress(const QByteArray &data);

// Whether compress works: true when it compresses the test text "Test".
bool zlibAvailable();

} // namespace zlib
