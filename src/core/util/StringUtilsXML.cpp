#include "core/util/StringUtils.h"

#include "core/util/Zeichentabelle.h"

namespace StringUtils {

namespace {

void Referenz(QString &ziel, char32_t nummer)
{
    ziel += QLatin1String("&#");
    ziel += QString::number(nummer);
    ziel += QLatin1Char(';');
}

// Characters that XML 1.0 can carry at all (as such or as a reference).
bool XmlZeichen(char32_t c)
{
    return c == 0x09 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool NameStartZeichen(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6)
        || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D)
        || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D)
        || (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF)
        || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
        || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool NamenZeichen(char32_t c)
{
    return NameStartZeichen(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7
        || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

} // namespace

// Every character survives: the table's characters get the table's references, the line feed
// becomes "<br>", and what the table does not list goes out as a reference of its code point
// rather than being dropped. Only what XML cannot carry at all (most control characters,
// unpaired surrogates) and the C1 controls, whose numbers the table uses for other characters,
// are left out.
QString ConvertToXML(const QString &text)
{
    QString ziel;
    ziel.reserve(text.size() + text.size() / 4);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text.at(i).unicode(), text.at(i + 1).unicode());
                ++i;
            } else {
                continue;
            }
        } else if (QChar::isLowSurrogate(c)) {
            continue;
        }
        if (c == '&' || c == '<' || c == '>') {
            Referenz(ziel, c);
            continue;
        }
        if (c == '\n') {
            ziel += QLatin1String("<br>");
            continue;
        }
        if (c == '\r' || c == '\t') {
            Referenz(ziel, c);
            continue;
        }
        if (c < 0x20)
            continue;
        if (c <= 0x80) {
            ziel += QChar(char16_t(c));
            continue;
        }
        if (c < 0xA0)
            continue;
        const int nummer = Zeichentabelle::ReferenzNummer(c);
        if (nummer > 0) {
            Referenz(ziel, char32_t(nummer));
            continue;
        }
        if (!XmlZeichen(c))
            continue;
        Referenz(ziel, c);
    }
    return ziel;
}

// One pass, so that an escaped reference ("&#38;#60;") comes back as the text it was, and
// every reference that ConvertToXML writes is read back. References of the C1 range that the
// table does not use, named entities and malformed references stay as they are.
QString ConvertFromXML(const QString &text)
{
    QString ziel;
    ziel.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&') && i + 2 < n && text.at(i + 1) == QLatin1Char('#')) {
            qsizetype j = i + 2;
            char32_t nummer = 0;
            bool zuLang = false;
            while (j < n && text.at(j) >= QLatin1Char('0') && text.at(j) <= QLatin1Char('9')) {
                if (j - (i + 2) >= 8)
                    zuLang = true;
                else
                    nummer = nummer * 10 + char32_t(text.at(j).unicode() - '0');
                ++j;
            }
            if (j > i + 2 && j < n && text.at(j) == QLatin1Char(';') && !zuLang) {
                const char32_t zeichen = Zeichentabelle::ZeichenZuNummer(nummer);
                if (zeichen != 0) {
                    ziel += QString::fromUcs4(&zeichen, 1);
                    i = j + 1;
                    continue;
                }
                if ((nummer < 0x80 || nummer >= 0xA0) && XmlZeichen(nummer)) {
                    ziel += QString::fromUcs4(&nummer, 1);
                    i = j + 1;
                    continue;
                }
            }
            ziel += c;
            ++i;
            continue;
        }
        if (c == QLatin1Char('<') && QStringView(text).mid(i, 4) == QLatin1String("<br>")) {
            ziel += QLatin1Char('\n');
            i += 4;
            continue;
        }
        // An XML reader has already resolved the references of older files, which turns the
        // table's typographic numbers into C1 controls; they stand for the table's characters.
        const char16_t u = c.unicode();
        if (u >= 0x80 && u < 0xA0) {
            const char32_t zeichen = Zeichentabelle::ZeichenZuNummer(u);
            if (zeichen != 0) {
                ziel += QString::fromUcs4(&zeichen, 1);
                ++i;
                continue;
            }
        }
        ziel += c;
        ++i;
    }
    return ziel;
}

QString EntferneXMLSonder(const QString &text)
{
    QString ziel;
    ziel.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i).unicode(), text.at(i + 1).unicode());
            ++i;
        }
        switch (c) {
        case '<':
        case '>':
        case ':':
        case '/':
        case ';':
        case ',':
        case '.':
        case ' ':
        case '(':
        case ')':
            continue;
        default:
            break;
        }
        if (c >= 0xA1 && c <= 0xFF)
            continue;
        // Beyond the program's own deletions: whatever an element name cannot hold, so that a
        // translated title never makes the file unreadable.
        if (!NamenZeichen(c))
            continue;
        if (ziel.isEmpty() && !NameStartZeichen(c))
            ziel += QLatin1Char('_');
        ziel += QString::fromUcs4(&c, 1);
    }
    return ziel;
}

} // namespace StringUtils
