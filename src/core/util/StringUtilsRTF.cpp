#include "core/util/StringUtils.h"

#include "core/util/Rtf.h"
#include "core/util/Zeichentabelle.h"
#include "framework/Debug.h"

#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace StringUtils {

namespace {

bool IstBuchstabe(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool IstZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// One control word or symbol starting at a backslash: its extent, name and number.
struct Steuerwort
{
    qsizetype ende = 0; // one past the word, its delimiting blank included
    QStringView name;
    bool hatZahl = false;
    qint64 zahl = 0;
};

Steuerwort LiesSteuerwort(const QString &s, qsizetype i)
{
    Steuerwort w;
    qsizetype p = i + 1;
    if (p >= s.size()) {
        w.ende = p;
        return w;
    }
    if (!IstBuchstabe(s.at(p))) {
        // A control symbol; a hexadecimal escape carries two more characters.
        w.ende = p + 1;
        if (s.at(p) == QLatin1Char('\''))
            w.ende = qMin(s.size(), p + 3);
        return w;
    }
    const qsizetype anfang = p;
    while (p < s.size() && IstBuchstabe(s.at(p)))
        ++p;
    w.name = QStringView(s).mid(anfang, p - anfang);
    bool negativ = false;
    if (p + 1 < s.size() && s.at(p) == QLatin1Char('-') && IstZiffer(s.at(p + 1))) {
        negativ = true;
        ++p;
    }
    if (p < s.size() && IstZiffer(s.at(p))) {
        w.hatZahl = true;
        while (p < s.size() && IstZiffer(s.at(p))) {
            if (w.zahl < 100000000000LL)
                w.zahl = w.zahl * 10 + (s.at(p).unicode() - '0');
            ++p;
        }
        if (negativ)
            w.zahl = -w.zahl;
    }
    if (p < s.size() && s.at(p) == QLatin1Char(' '))
        ++p;
    w.ende = p;
    return w;
}

} // namespace

// Reads the RTF as RTF instead of searching it as text: only a whole "\uN" escape is taken
// (never "\u2550" as "\u255" followed by "0"), an escaped backslash stays text, binary data is
// passed over, and the fall-back characters that the writer put after an escape (as many as
// its "\ucN" says, without one a "?" or hexadecimal escape) go with the escape; the text after
// an escape of an older version's note, which has none, stays. RTF of our own writer needs none of
// this: there "\u131" is U+0083, not the double dagger of the old table, so it is passed on
// unchanged.
QString KorrLinuxToRTF(const QString &rtf)
{
    if (Rtf::VonUns(rtf))
        return rtf;
    QString ziel;
    ziel.reserve(rtf.size());
    std::vector<int> ucStapel;
    int uc = -1; // not declared yet
    const qsizetype n = rtf.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = rtf.at(i);
        if (c == QLatin1Char('{')) {
            ucStapel.push_back(uc);
            ziel += c;
            ++i;
            continue;
        }
        if (c == QLatin1Char('}')) {
            if (!ucStapel.empty()) {
                uc = ucStapel.back();
                ucStapel.pop_back();
            }
            ziel += c;
            ++i;
            continue;
        }
        if (c != QLatin1Char('\\')) {
            ziel += c;
            ++i;
            continue;
        }
        const Steuerwort w = LiesSteuerwort(rtf, i);
        if (w.name.compare(QLatin1String("u"), Qt::CaseInsensitive) == 0 && w.hatZahl) {
            const char32_t zeichen = Zeichentabelle::RtfZeichen(w.zahl);
            if (zeichen != 0) {
                ziel += QLatin1Char('{');
                ziel += QString::fromUcs4(&zeichen, 1);
                ziel += QLatin1Char('}');
                i = Rtf::ErsatzEnde(rtf, w.ende, uc);
                continue;
            }
        } else if (w.name == QLatin1String("uc") && w.hatZahl) {
            uc = int(std::clamp<qint64>(w.zahl, 0, 16));
        } else if (w.name == QLatin1String("bin") && w.hatZahl && w.zahl > 0) {
            const qsizetype ende = qMin(n, w.ende + qsizetype(qMin<qint64>(w.zahl, n)));
            ziel += QStringView(rtf).mid(i, ende - i);
            i = ende;
            continue;
        }
        ziel += QStringView(rtf).mid(i, w.ende - i);
        i = w.ende;
    }
    return ziel;
}

QString KorrLinuxFromRTF(const QString &rtf)
{
    QString s = rtf;
    s.remove(QChar(0x00FF));
    return s;
}

// A backslash escapes the character after it, which stays; so an escaped backslash gives one
// backslash instead of none.
QString ShellPathKorrektur(const QString &pfad)
{
    QString s;
    s.reserve(pfad.size());
    for (qsizetype i = 0; i < pfad.size(); ++i) {
        if (pfad.at(i) == QLatin1Char('\\')) {
            if (i + 1 < pfad.size())
                s += pfad.at(++i);
            continue;
        }
        s += pfad.at(i);
    }
    return s;
}

QString EntferneZeilenumbruch(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char('\n'));
    return s;
}

void SetzeStyledText(const QString &plain, const QString &styled, QTextDocument &dokument)
{
    if (!styled.isEmpty()) {
        QString fehler;
        if (Rtf::Lese(KorrLinuxToRTF(styled), dokument, &fehler))
            return;
        Debug::SchreibeDebug(
            QStringLiteral("Styled text unreadable (%1), plain text shown").arg(fehler));
    }
    dokument.setPlainText(plain);
}

} // namespace StringUtils
