/*
 * Fills placeholders in texts and commands, and supplies the program's name, version and year as
 * well as the user's category names. The ErsetzeText overloads replace one placeholder after
 * another across the whole text and finish with the program name, while BefehlWorte splits first
 * and scans each word once. The version texts build on each other: VersionText feeds
 * GetProgVersion, that feeds LongVersion, and GetProgJahr reads the year off its end.
 */
#include "core/util/StringUtils.h"

#include "core/util/Einstellungen.h"
#include "core/util/MacRoman.h"

#include <QCoreApplication>
#include <QProcess>

namespace StringUtils {

namespace {

void Fuelle(QString &text, const QString &platzhalter, const QString &wert)
{
    text.replace(platzhalter, wert, Qt::CaseInsensitive);
}

QString MitName(QString text)
{
    // Runs after the numbered placeholders, so a "^P" inside an inserted value is replaced by the
    // name as well.
    Fuelle(text, QStringLiteral("^P"), GetProgName());
    return text;
}

} // namespace

QString ErsetzeText(const QString &text)
{
    return MitName(text);
}

QString ErsetzeText(const QString &text, const QString &w1)
{
    QString s = text;
    Fuelle(s, QStringLiteral("^1"), w1);
    return MitName(s);
}

QString ErsetzeText(const QString &text, const QString &w1, const QString &w2)
{
    QString s = text;
    Fuelle(s, QStringLiteral("^1"), w1);
    Fuelle(s, QStringLiteral("^2"), w2);
    return MitName(s);
}

QString ErsetzeText(const QString &text, const QString &w1, const QString &w2, const QString &w3)
{
    QString s = text;
    Fuelle(s, QStringLiteral("^1"), w1);
    Fuelle(s, QStringLiteral("^2"), w2);
    Fuelle(s, QStringLiteral("^3"), w3);
    return MitName(s);
}

QString ErsetzeText(const QString &text, const QString &w1, const QString &w2, const QString &w3,
                    const QString &w4, const QString &w5)
{
    // Only the template goes through MacRoman here; the values are inserted afterwards as they
    // are. The shorter overloads leave the template unconverted.
    QString s = TextEncode(text);
    Fuelle(s, QStringLiteral("^1"), w1);
    Fuelle(s, QStringLiteral("^2"), w2);
    Fuelle(s, QStringLiteral("^3"), w3);
    Fuelle(s, QStringLiteral("^4"), w4);
    Fuelle(s, QStringLiteral("^5"), w5);
    return MitName(s);
}

QStringList BefehlWorte(const QString &befehl, const QStringList &werte)
{
    // Split first and fill afterwards, so that a value is always one word, never syntax.
    QStringList worte = QProcess::splitCommand(befehl);
    // With the values "A4" and "my file.pdf", "lpr -o media=^1 ^2" becomes four words: "lpr",
    // "-o", "media=A4" and "my file.pdf".
    for (QString &wort : worte) {
        QString ergebnis;
        ergebnis.reserve(wort.size() + 32);
        const qsizetype n = wort.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = wort.at(i);
            if (c != QLatin1Char('^') || i + 1 >= n) {
                ergebnis += c;
                continue;
            }
            const QChar z = wort.at(i + 1);
            if (z == QLatin1Char('P') || z == QLatin1Char('p')) {
                ergebnis += GetProgName();
                ++i;
            } else if (z >= QLatin1Char('1') && z <= QLatin1Char('9')
                       && z.unicode() - '0' <= werte.size()) {
                // "^1" takes index 0. The size check in the condition keeps the index inside the
                // list.
                ergebnis += werte.at(z.unicode() - '1');
                ++i;
            } else {
                // Only the "^" is copied and the next character gets its own turn, so "^3" with
                // two values stays "^3".
                ergebnis += c;
            }
        }
        wort = ergebnis;
    }
    return worte;
}

QString TextEncode(const QString &text)
{
    return MacRoman::ZuText(MacRoman::AusText(text));
}

QString VersionText(qint64 major, qint64 minor, qint64 bug)
{
    // The third number appears only above 0: 3, 1, 0 gives "3.1" and 3, 1, 2 gives "3.1.2".
    QString v = QString::number(major) + QLatin1Char('.') + QString::number(minor);
    if (bug > 0)
        v += QLatin1Char('.') + QString::number(bug);
    return v;
}

QString GetProgVersion()
{
    return VersionText(GB_VERSION_MAJOR, GB_VERSION_MINOR, GB_VERSION_PATCH);
}

QString LongVersion()
{
    // Ends in the year of this version (read back by GetProgJahr), not of the build: the
    // about box's year must not change when the same version is built again.
    return GetProgVersion() + QStringLiteral(" (") + QString::number(GB_VERSION_BUILD)
        + QStringLiteral("), 2024");
}

QString GetProgJahr()
{
    // Relies on LongVersion ending in a four-digit year; anything appended there would end up in
    // this result.
    return LongVersion().right(4);
}

QString ProgNameDownload()
{
    // Looked up at each call, so the name follows the translator installed at that moment. The
    // last argument is part of the lookup key and must match the translation files.
    return QCoreApplication::translate("StringUtils", "Gleisbuch", "ProgNameDownload");
}

QString GetProgName()
{
    return ProgNameDownload();
}

QString GetResourceOrdner()
{
    return QStringLiteral("Gleisbuch Resources");
}

QString BereinigeDateiname(const QString &name)
{
    return name;
}

QString KategorienNamenErsetzung(const QString &titel)
{
    // Only the whole standard title matches, in German or English: "category 2" gives the user's
    // second name, while "Kategorie 6" comes back unchanged.
    for (int n = 1; n <= 5; ++n) {
        const QString nummer = QString::number(n);
        if (titel.compare(QStringLiteral("Kategorie ") + nummer, Qt::CaseInsensitive) == 0
            || titel.compare(QStringLiteral("Category ") + nummer, Qt::CaseInsensitive) == 0)
            return Einstellungen::KategorienName(n);
    }
    return titel;
}

} // namespace StringUtils
