/*
 * Checks the buffer size estimate and the compression of the zlib wrapper against zlib's own
 * functions.
 */
#include "PdfTestHilfe.h"

#include "core/pdf/PdfZlib.h"

#include <zlib.h>

TEST(PdfZlib, CapacityForSomeLengths)
{
    // The pairs fit length + length / 500 + 12 in whole numbers: 499 gives 511, while 500 gains
    // one more and gives 513.
    const std::pair<qsizetype, qsizetype> faelle[]
        = {{0, 12}, {4, 16}, {499, 511}, {500, 513}, {1000, 1014}, {4096, 4116}};
    for (const auto &[laenge, kapazitaet] : faelle)
        EXPECT_EQ(zlib::zlibCapacity(laenge), kapazitaet) << laenge;
}

TEST(PdfZlib, CompressedDataInflatesToTheOriginal)
{
    QByteArray zufall(5000, Qt::Uninitialized);
    // The fixed start value gives the same bytes in every run, so a failure can be repeated.
    quint32 z = 7;
    for (char &c : zufall) {
        z = z * 1664525 + 1013904223;
        c = char(z >> 24);
    }
    for (const QByteArray &daten :
         {QByteArray(), QByteArrayLiteral("Test"), QByteArray(100000, 'a'), zufall}) {
        const QByteArray gepackt = zlib::zlibCompress(daten);
        ASSERT_FALSE(gepackt.isEmpty());
        // The spare byte keeps the buffer from being empty for empty input. laenge goes in as the
        // capacity and comes back as the real size.
        QByteArray entpackt(daten.size() + 1, Qt::Uninitialized);
        uLongf laenge = uLongf(entpackt.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef *>(entpackt.data()), &laenge,
                             reinterpret_cast<const Bytef *>(gepackt.constData()),
                             uLong(gepackt.size())),
                  Z_OK);
        EXPECT_EQ(entpackt.left(qsizetype(laenge)), daten);

        // Byte for byte what zlib's one-shot compress makes.
        QByteArray einmal(qsizetype(compressBound(uLong(daten.size()))), Qt::Uninitialized);
        uLongf einmalLaenge = uLongf(einmal.size());
        ASSERT_EQ(compress(reinterpret_cast<Bytef *>(einmal.data()), &einmalLaenge,
                           reinterpret_cast<const Bytef *>(daten.constData()), uLong(daten.size())),
                  Z_OK);
        // A round trip alone would accept other levels or settings; this comparison does not.
        EXPECT_EQ(gepackt, einmal.left(qsizetype(einmalLaenge)));
    }
    // Random data comes out a little larger than it went in.
    EXPECT_GT(zlib::zlibCompress(zufall).size(), zufall.size());
    EXPECT_TRUE(zlib::zlibAvailable());
}
