/*
 * Turns the texts and row numbers of the options dialogs into margins, paper names and page sizes.
 * No state is kept, and a row outside the known ones gives an empty text or zeros instead of an
 * error.
 */
#include "core/output/Optionen.h"

#include "core/prefs/DruckBefehle.h"
#include "core/util/StringUtils.h"

#include <cmath>
#include <limits>

namespace Optionen {

qint64 Ganzzahl(const QString &text)
{
    const double wert = StringUtils::Val(text.trimmed());
    if (std::isnan(wert))
        return 0;
    // A number beyond 64 bits stops at the end of the range rather than wrapping.
    constexpr double grenze = 9.0e18;
    // The 64-bit maximum is about 9.22e18, so stopping at 9.0e18 keeps the cast below within
    // range.
    if (wert >= grenze)
        return std::numeric_limits<qint64>::max();
    if (wert <= -grenze)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(wert));
}

qint64 Randmass(const QString &text, qint64 vorgabe)
{
    // Only a blank field takes the default: "0" stays 0, and a text without a leading number gives
    // 0 too.
    return text.trimmed().isEmpty() ? vorgabe : Ganzzahl(text);
}

QStringList Zeilen(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(QLatin1Char('\n'), '\r');
    // Empty lines are dropped, so a row number counts only the lines that have text.
    return t.split(QLatin1Char('\r'), Qt::SkipEmptyParts);
}

QStringList PdfSchriften()
{
    return {QStringLiteral("Arial"), QStringLiteral("Courier"), QStringLiteral("Helvetica"),
            QStringLiteral("Times"), QStringLiteral("Symbol"), QStringLiteral("ZapfDingbats")};
}

QStringList PdfGroessen()
{
    return {QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
            QStringLiteral("13"), QStringLiteral("12"), QStringLiteral("14"),
            QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("24"),
            QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72")};
}

QString PdfPapier(int zeile)
{
    static const char *const namen[] = {"a3", "a4", "a5", "letter", "legal"};
    // The 5 is the length of namen and has to change with it.
    return zeile >= 0 && zeile < 5 ? QString::fromLatin1(namen[zeile]) : QString();
}

QString PdfAusrichtung(int zeile)
{
    return zeile == 0 ? QStringLiteral("p") : zeile == 1 ? QStringLiteral("l") : QString();
}

CupsVorschlag Vorschlag(int papierZeile, int aufloesungZeile)
{
    CupsVorschlag v;
    qint64 w = 0;
    qint64 h = 0;
    // Sizes in points. The row numbers have to match CupsPapier, where 0 is A4 and 1 is Letter.
    if (papierZeile == 0) {
        w = 595;
        h = 842;
    } else if (papierZeile == 1) {
        w = 612;
        h = 792;
    }
    // One row indexes both tables. Any other row leaves faktor at 0, and all four sizes become 0
    // with it.
    if (aufloesungZeile >= 0 && aufloesungZeile <= 2) {
        static constexpr qint64 dpi[] = {150, 300, 600};
        static constexpr qint64 faktor[] = {2, 4, 8};
        v.aufloesung = dpi[aufloesungZeile];
        v.faktor = faktor[aufloesungZeile];
    }
    v.links = StandardLinks * v.faktor;
    v.rand = StandardRand * v.faktor;
    // A4 at 300 dots per inch has factor 4: 2380 by 3368 pixels, left margin 360, border 20.
    v.breite = w * v.faktor;
    v.hoehe = h * v.faktor;
    return v;
}

QString CupsPapier(int zeile)
{
    return zeile == 0 ? QStringLiteral("A4") : zeile == 1 ? QStringLiteral("Letter") : QString();
}

QString StandardDruckBefehl()
{
    return DruckBefehle::StandardDrucken();
}

QString StandardLoeschBefehl()
{
    return DruckBefehle::StandardLoeschen();
}

} // namespace Optionen
