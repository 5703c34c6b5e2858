/*
 * Reads unit names and factors from two comma-separated texts and converts number texts by the
 * ratio of two factors, with 0 standing for an unknown unit.
 */
#include "core/util/Einheiten.h"

#include "core/util/StringUtils.h"

#include <cmath>

namespace Einheiten {

Liste Lies(const QString &namen, const QString &faktoren)
{
    Liste l;
    l.namen = namen.split(QLatin1Char(','));
    const QStringList f = faktoren.split(QLatin1Char(','));
    // A name without a factor gets 0 and surplus factors are dropped, so both lists stay equally
    // long.
    for (qsizetype i = 0; i < l.namen.size(); ++i)
        l.faktoren.append(i < f.size() ? StringUtils::Text2Double(f.at(i).trimmed()) : 0.0);
    return l;
}

double Faktor(const Liste &liste, const QString &name)
{
    const qsizetype i = liste.namen.indexOf(name);
    return i < 0 ? 0.0 : liste.faktoren.value(i);
}

QString Umrechnen(const QString &wert, double von, double nach)
{
    if (von == 0.0 || nach == 0.0)
        return QString();
    // From factor 1000 to factor 10, "3" becomes 300.
    const double v = StringUtils::Text2Double(wert) * von / nach;
    if (!std::isfinite(v))
        return QString();
    return StringUtils::Double2Text(v, true);
}

QString NeuAusdruecken(const QString &wert, double alt, double neu)
{
    // Unlike Umrechnen, which answers with an empty text, this keeps the user's value when it
    // cannot convert.
    if (alt == 0.0 || neu == 0.0)
        return wert;
    QString punkt = wert;
    punkt.replace(QLatin1Char(','), QLatin1Char('.'));
    const double v = StringUtils::Text2Double(punkt) * alt / neu;
    if (!std::isfinite(v))
        return wert;
    return StringUtils::Double2Text(v, true, QLatin1Char('.'));
}

} // namespace Einheiten
