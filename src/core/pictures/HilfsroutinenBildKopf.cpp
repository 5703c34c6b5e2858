/*
 * Answers questions about stored pictures without decoding their pixels. pngKopf takes size and
 * opacity from a PNG's leading chunks, jpegVollstaendig follows a JPEG's markers to its end mark,
 * and IstJPEGKopie combines both with jpegGroesse to decide whether a JPEG can stand in for a PNG.
 * GespeicherteBytes is separate: it has the database add up the stored lengths.
 */
#include "core/pictures/HilfsroutinenBilder.h"

#include "core/pictures/HilfsroutinenBilderIntern.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

namespace Hilfsroutinen {

namespace Intern {

// True once the walk from segment to segment reaches the end mark 0xD9; running out of bytes first
// gives false. Bytes behind the end mark are not looked at.
bool jpegVollstaendig(const QByteArray &d)
{
    const auto *p = reinterpret_cast<const unsigned char *>(d.constData());
    const qsizetype n = d.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    qsizetype i = 2;
    for (;;) {
        if (i >= n || p[i] != 0xFF)
            return false;
        // A marker may be padded with extra 0xFF bytes: FF FF DB is read as marker DB.
        while (i < n && p[i] == 0xFF)
            ++i;
        if (i >= n)
            return false;
        const unsigned char m = p[i++];
        if (m == 0xD9)
            return true;
        // These markers stand alone, with no length field to step over.
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7))
            continue;
        if (i + 2 > n)
            return false;
        // The length is big-endian and counts its own two bytes but not the marker: 00 10 is 16,
        // so i moves 16 bytes on from the length field.
        const qsizetype laenge = (qsizetype(p[i]) << 8) | p[i + 1];
        if (laenge < 2 || i + laenge > n)
            return false;
        i += laenge;
        if (m != 0xDA)
            continue;
        // Entropy-coded data: runs to the next marker that is neither a stuffed 0xFF nor a
        // restart marker.
        for (;;) {
            const void *ff = std::memchr(p + i, 0xFF, size_t(n - i));
            if (!ff)
                return false;
            i = static_cast<const unsigned char *>(ff) - p;
            if (i + 1 >= n)
                return false;
            const unsigned char b = p[i + 1];
            if (b == 0x00 || (b >= 0xD0 && b <= 0xD7)) {
                i += 2;
                continue;
            }
            if (b == 0xFF) {
                ++i;
                continue;
            }
            // i rests on the 0xFF of a real marker, where the outer loop expects it. A progressive
            // JPEG comes through here once per scan.
            break;
        }
    }
}

namespace {

quint32 grossEndian(const unsigned char *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

} // namespace

PngKopf pngKopf(const QByteArray &d)
{
    static const unsigned char signatur[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto *p = reinterpret_cast<const unsigned char *>(d.constData());
    const qsizetype n = d.size();
    PngKopf k;
    // 33 bytes are the signature (8) and the whole IHDR chunk: length 4, type 4, content 13, CRC
    // 4. All fixed offsets below lie within them.
    if (n < 33 || std::memcmp(p, signatur, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return k;
    const quint32 breite = grossEndian(p + 16);
    const quint32 hoehe = grossEndian(p + 20);
    if (breite < 1 || hoehe < 1 || breite > 0x7FFFFFFF || hoehe > 0x7FFFFFFF)
        return k;
    const unsigned char farbArt = p[25];
    bool deckend = farbArt == 0 || farbArt == 2 || farbArt == 3;
    // tRNS has to precede the image data, so the first IDAT settles the question. Colour types
    // with an alpha channel start with deckend false and skip the search.
    for (qsizetype i = 33; deckend;) {
        if (i + 8 > n)
            return k; // ends before its image data
        if (std::memcmp(p + i + 4, "IDAT", 4) == 0)
            break;
        if (std::memcmp(p + i + 4, "tRNS", 4) == 0)
            deckend = false;
        // Length, type and CRC take 12 bytes around the content: a chunk of 768 bytes at 33 puts
        // the next one at 813.
        i += 12 + qsizetype(grossEndian(p + i));
    }
    k.groesse = QSize(int(breite), int(hoehe));
    k.deckend = deckend;
    return k;
}

} // namespace Intern

namespace {

// The size in a JPEG stream's frame header, read without decoding.
QSize jpegGroesse(const QByteArray &d)
{
    QByteArray kopie = d;
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    QImageReader r(&puffer, "jpeg");
    return r.canRead() ? r.size() : QSize();
}

} // namespace

using namespace Intern;

// Compares completeness and dimensions, not pixels. deckend is written only when the answer is
// true.
bool IstJPEGKopie(const QByteArray &png, const QByteArray &jpeg, bool *deckend)
{
    const PngKopf k = pngKopf(png);
    if (!k.groesse.isValid() || !jpegVollstaendig(jpeg) || jpegGroesse(jpeg) != k.groesse)
        return false;
    if (deckend)
        *deckend = k.deckend;
    return true;
}

qint64 GespeicherteBytes(gb::Datenbank &db, const QString &modellID, const QStringList &gruppen)
{
    QStringList namen;
    pruefe(QStringLiteral("Modelle"), gruppen, namen);
    QStringList laengen;
    // Without coalesce one NULL column would make the whole sum NULL; with it, a PNG of 5000 bytes
    // and no JPEG gives 5000.
    for (const QString &g : std::as_const(namen))
        laengen << QStringLiteral("coalesce(length(%1PNG), 0) + coalesce(length(%1JPEG), 0)")
                       .arg(g);
    return db.SelectWert(QStringLiteral("select %1 from Modelle where ID = ?")
                             .arg(laengen.join(QStringLiteral(" + "))),
                         {modellID})
        .toLongLong();
}

} // namespace Hilfsroutinen
