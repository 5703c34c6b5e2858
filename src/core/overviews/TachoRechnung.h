#pragma once

#include <QString>

// The speed measurement's arithmetic: from the test distance in centimetres and the time the
// model needed, its speed, the prototype's speed at the gauge's scale and the corrected
// prototype speed.
namespace TachoRechnung {

constexpr int Spurweiten = 12; // "Z" to "X", the rows of the gauge popup
const char *Spurweite(int zeile);
// The scale's denominator (87 for H0); 0 for a row outside the table.
double Massstab(int zeile);
// What the prototype speed is divided by for the corrected speed.
double Korrektur(int zeile);

// The leading decimal number of a text, "." as the point; 0 when it starts with none.
double LeseZahl(const QString &text);
// One decimal, at least one digit before the point, no grouping.
QString Zahl(double wert);

struct Ergebnis
{
    bool zeigen = false; // false: no result (the output group is disabled)
    QString zeit, modell, original, korrigiert;
};
// start and ende are clock readings in seconds.
Ergebnis Berechne(const QString &distanz, bool distanzOK, double start, double ende, int zeile);

} // namespace TachoRechnung
