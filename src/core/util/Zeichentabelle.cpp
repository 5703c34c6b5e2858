#include "core/util/Zeichentabelle.h"

namespace Zeichentabelle {

namespace {

struct Paar
{
    char32_t nummer;
    char32_t zeichen;
};

constexpr Paar kBlock[] = {
    {131, 0x2021}, {134, 0x2020}, {135, 0x2030}, {137, 0x00AF}, {140, 0x0152},
    {145, 0x2018}, {146, 0x2019}, {147, 0x201C}, {148, 0x201D}, {149, 0x2022},
    {150, 0x2013}, {151, 0x2014}, {153, 0x2122}, {156, 0x0153}, {159, 0x0178},
};

} // namespace

char32_t BlockZeichen(char32_t nummer)
{
    for (const Paar &p : kBlock) {
        if (p.nummer == nummer)
            return p.zeichen;
    }
    return 0;
}

int ReferenzNummer(char32_t zeichen)
{
    switch (zeichen) {
    case '&':
    case '<':
    case '>':
        return int(zeichen);
    case 0x221A:
        return 8730;
    default:
        break;
    }
    for (const Paar &p : kBlock) {
        if (p.zeichen == zeichen)
            return int(p.nummer);
    }
    if (zeichen >= 0xA1 && zeichen <= 0xFF)
        return int(zeichen);
    return 0;
}

char32_t ZeichenZuNummer(char32_t nummer)
{
    if (nummer == 38 || nummer == 60 || nummer == 62)
        return nummer;
    if (nummer == 8730)
        return 0x221A;
    if (nummer >= 161 && nummer <= 255)
        return nummer;
    return BlockZeichen(nummer);
}

char32_t RtfZeichen(qint64 nummer)
{
    if (nummer >= 161 && nummer <= 255)
        return char32_t(nummer);
    switch (nummer) {
    case 8730:
        return 0x221A;
    case 8800:
        return 0x2260;
    case 8230:
        return 0x2026;
    case 8216:
        return 0x2018;
    case 8217:
        return 0x2019;
    default:
        break;
    }
    if (nummer > 0 && nummer < 256)
        return BlockZeichen(char32_t(nummer));
    return 0;
}

} // namespace Zeichentabelle
