/*
 * Computes model and prototype speeds from a distance text and two clock readings, using a fixed
 * table of gauges. Berechne parses the distance with LeseZahl, takes scale and divisor by row and
 * formats its results with Zahl.
 */
#include "core/overviews/TachoRechnung.h"

#include <QRegularExpression>

#include <cmath>

namespace TachoRechnung {

namespace {

struct Spur
{
    const char *name;
    double massstab;
    double korrektur;
};
constexpr Spur spuren[Spurweiten] = {
    {"Z", 220, 1.7},  {"N", 160, 1.6}, {"TT", 120, 1.5}, {"H0", 87, 1.4},
    {"S", 64, 1.3},   {"0", 45, 1.2},  {"I", 32, 1.1},   {"II", 22.5, 1.1},
    {"III", 16, 1.1}, {"V", 11, 1.1},  {"VII", 8, 1.1},  {"X", 5.5, 1.1},
};

bool gueltig(int zeile)
{
    return zeile >= 0 && zeile < Spurweiten;
}

} // namespace

const char *Spurweite(int zeile)
{
    return gueltig(zeile) ? spuren[zeile].name : "";
}

double Massstab(int zeile)
{
    return gueltig(zeile) ? spuren[zeile].massstab : 0;
}

// An unknown row gives 1.1 and not 0, because Berechne divides by this value.
double Korrektur(int zeile)
{
    return gueltig(zeile) ? spuren[zeile].korrektur : 1.1;
}

double LeseZahl(const QString &text)
{
    static const QRegularExpression zahl(
        QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch m = zahl.match(text);
    if (!m.hasMatch())
        return 0;
    const double w = m.captured(0).trimmed().toDouble();
    return std::isfinite(w) ? w : 0;
}

QString Zahl(double wert)
{
    QString t = QString::number(wert, 'f', 1);
    // Rounding a small negative value to zero keeps no sign.
    if (t == QLatin1String("-0.0"))
        t = QStringLiteral("0.0");
    return t;
}

Ergebnis Berechne(const QString &distanz, bool distanzOK, double start, double ende, int zeile)
{
    Ergebnis e;
    const double d = LeseZahl(distanz);
    const double t = ende - start;
    if (!(d > 0) || start == ende || !distanzOK || !std::isfinite(t))
        return e;
    e.zeigen = true;
    // For 200 cm in 4 s on H0, v is 0.5 m/s, p is 0.5 * 87 * 3.6 = 156.6 km/h and c is 156.6 /
    // 1.4, shown as 111.9.
    const double v = d / 100 / t;
    const double p = v * Massstab(zeile) * 3.6;
    const double c = p / Korrektur(zeile);
    e.zeit = Zahl(t) + QStringLiteral(" s");
    e.modell = Zahl(v) + QStringLiteral(" m/s");
    e.original = Zahl(p) + QStringLiteral(" km/h");
    e.korrigiert = Zahl(c) + QStringLiteral(" km/h");
    return e;
}

} // namespace TachoRechnung
