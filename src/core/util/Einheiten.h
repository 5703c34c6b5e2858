#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Converting a measured value between the units of one quantity (lengths, weights, power,
// tractive force, speeds). A factor says how many base units one unit is, so a value v in unit
// a is v * factor(a) / factor(b) in unit b. The unit popup binds this to its controls.
namespace Einheiten {

struct Liste
{
    QStringList namen;
    QVector<double> faktoren; // one per name; a factor that is no number counts as 0
};

// The names and factors as two comma-separated lists of the same order.
Liste Lies(const QString &namen, const QString &faktoren);
// The factor of the unit of that name; 0 when the list has no such unit.
double Faktor(const Liste &liste, const QString &name);

// The value of the text (either decimal separator; no number counts as 0) taken from the unit
// of factor von into the unit of factor nach, as a number text with at most five decimals;
// the empty text when a factor is 0 or the result is no finite number.
QString Umrechnen(const QString &wert, double von, double nach);
// The entry re-expressed for a new source unit: decimal point, no grouping; the text
// unchanged when a factor is 0 or the result is no finite number.
QString NeuAusdruecken(const QString &wert, double alt, double neu);

} // namespace Einheiten
