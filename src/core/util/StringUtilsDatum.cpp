/*
 * Converts dates and years to texts and back. Date2Text without a format takes it from the
 * settings and hands on to the overload that builds the text from padded day, month and year.
 * Text2Date and DatumTrennKorrekt share one parser and differ only in what a failed parse gives:
 * the invalid date or the unchanged text.
 */
#include "core/util/StringUtils.h"

#include "core/util/Einstellungen.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/ZeitUtils.h"

#include <cmath>

namespace StringUtils {

namespace {

QString MindestensVier(qint64 zahl)
{
    // Negated as an unsigned number, because the smallest qint64 has no positive counterpart. The
    // sign is put back after the padding, so -5 gives "-0005".
    const QString ziffern
        = QString::number(zahl < 0 ? -static_cast<quint64>(zahl) : static_cast<quint64>(zahl));
    const QString gefuellt = ziffern.rightJustified(4, QLatin1Char('0'));
    return zahl < 0 ? QLatin1Char('-') + gefuellt : gefuellt;
}

QString Zwei(int zahl)
{
    return QString::number(zahl).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString Date2Text(const QDateTime &datum)
{
    if (!datum.isValid())
        return QString();
    return Date2Text(datum, Einstellungen::DatumFormat());
}

QString Date2Text(const QDateTime &datum, qint64 format)
{
    if (!datum.isValid())
        return QString();
    const QDate d = datum.date();
    // The invalid date 1715-01-01 from Text2Date falls under this limit and so shows as empty
    // text.
    if (d.year() < 1716)
        return QString();
    const QString tag = Zwei(d.day());
    const QString monat = Zwei(d.month());
    const QString jahr = MindestensVier(d.year());
    switch (format) {
    case 0:
        return tag + QLatin1Char('.') + monat + QLatin1Char('.') + jahr;
    case 1:
        return tag + QLatin1Char('/') + monat + QLatin1Char('/') + jahr;
    case 2:
        return monat + QLatin1Char('/') + tag + QLatin1Char('/') + jahr;
    case 3:
        return jahr + QLatin1Char('/') + monat + QLatin1Char('/') + tag;
    default:
        return QString();
    }
}

QDateTime Text2Date(const QString &text)
{
    QDateTime d;
    if (text.isEmpty() || !ZeitUtils::ParseDatum(text, d))
        return Hilfsroutinen::GetDatumUngueltig();
    return d;
}

QString DatumTrennKorrekt(const QString &text)
{
    QDateTime d;
    if (!ZeitUtils::ParseDatum(text, d))
        return text;
    return Date2Text(d);
}

qint64 Text2Jahr(const QString &text)
{
    if (text.isEmpty())
        return 10000;
    // Decimals are cut off and trailing text is ignored: "1985.7 ca." gives 1985. A text without a
    // leading number gives 0, not 10000.
    const double wert = std::trunc(Val(text));
    // A number beyond any year reads as no year rather than overflowing.
    if (!std::isfinite(wert) || std::fabs(wert) > 9.0e18)
        return 10000;
    return static_cast<qint64>(wert);
}

QString Jahr2Text(qint64 jahr)
{
    if (jahr == 10000)
        return QString();
    return MindestensVier(jahr);
}

} // namespace StringUtils
