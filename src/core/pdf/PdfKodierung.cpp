/*
 * Encodes text for PDF output, either as UTF-8 or as single bytes of code page 1252. Kodiere
 * yields the bytes to write, while CodePunkte and ZeichenCode yield a code per character. In
 * Windows Latin-1 both routes end in Windows1252, so the same character gets the same code on
 * either.
 */
#include "core/pdf/PdfKodierung.h"

#include <QList>

namespace PdfText {

namespace {

// Unicode of the codes 0x80..0x9F of code page 1252; the five codes without a character keep
// their C1 control, as Windows maps them.
constexpr char16_t cp1252Hoch[32]
    = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
       0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside the range shared with Unicode the table index gives the byte: U+20AC stands at index 0
// and becomes 0x80, U+0178 at index 31 becomes 0x9F.
uchar Windows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return uchar(c);
    for (int i = 0; i < 32; ++i) {
        if (cp1252Hoch[i] == c)
            return uchar(0x80 + i);
    }
    return '?';
}

} // namespace

QByteArray Kodiere(QStringView text, PdfKodierung kodierung)
{
    if (kodierung == PdfKodierung::UTF8)
        return text.toUtf8();
    QByteArray out;
    // One byte per UTF-16 unit is the most this loop can write, so p cannot run past the buffer.
    out.resize(text.size());
    char *p = out.data();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            *p++ = char(u);
        } else if (QChar::isHighSurrogate(u) && i + 1 < n
                   && QChar::isLowSurrogate(text[i + 1].unicode())) {
            *p++ = '?';
            // Without this step the low half would add a second "?".
            ++i;
        } else if (QChar::isSurrogate(u)) {
            *p++ = '?';
        } else {
            *p++ = char(Windows1252(u));
        }
    }
    // Pairs leave spare room at the end: "A" plus one pair is three units but only two bytes.
    out.truncate(p - out.constData());
    return out;
}

uint ZeichenCode(char32_t zeichen, PdfKodierung kodierung)
{
    if (kodierung == PdfKodierung::UTF8)
        return uint(zeichen);
    return Windows1252(zeichen);
}

// An unpaired surrogate stays in the list with its own value; in Windows Latin-1 ZeichenCode then
// turns it into "?".
QList<char32_t> CodePunkte(QStringView text)
{
    QList<char32_t> out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out.append(QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            ++i;
        } else {
            out.append(u);
        }
    }
    return out;
}

} // namespace PdfText
