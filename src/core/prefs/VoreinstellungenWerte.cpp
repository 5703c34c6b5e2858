/*
 * Converts setting values to and from their stored text. Zahl is the one parser; Ganzzahl and
 * Reell build on it and add the default, so both accept the same number forms.
 */
#include "core/prefs/VoreinstellungenWerte.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace VoreinstellungenWerte {

std::optional<double> Zahl(const QString &text)
{
    static const QRegularExpression muster(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    if (!muster.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    // A well-formed text can still be too large for a double, such as "1e999".
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

qint64 Ganzzahl(const QString &text, qint64 vorgabe)
{
    const std::optional<double> d = Zahl(text);
    if (!d)
        return vorgabe;
    const double t = std::trunc(*d);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double grenze = 9223372036854775808.0;
    // -2^63 itself fits, hence the strict comparison on the lower side. The test must precede the
    // cast, which is undefined for values out of range.
    if (t >= grenze || t < -grenze)
        return vorgabe;
    return static_cast<qint64>(t);
}

double Reell(const QString &text, double vorgabe)
{
    return Zahl(text).value_or(vorgabe);
}

QString Flag(bool wert)
{
    return wert ? QStringLiteral("1") : QStringLiteral("0");
}

bool FlagWert(const QString &text, bool vorgabe)
{
    if (text == QLatin1String("1"))
        return true;
    if (text.isEmpty() || text == QLatin1String("0"))
        return false;
    return vorgabe;
}

QString GanzzahlText(qint64 wert)
{
    return QString::number(wert);
}

QString ReellText(double wert)
{
    if (!std::isfinite(wert))
        return QStringLiteral("0");
    // Adding 0.0 turns a negative zero into a plain one: -0.3 rounds to -0.0, which would
    // otherwise print as "-0".
    return QString::number(std::round(wert) + 0.0, 'f', 0);
}

} // namespace VoreinstellungenWerte
