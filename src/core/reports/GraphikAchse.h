#pragma once

#include "core/util/Saettigend.h"

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVector>

// The time axis of the chart windows: monthly or yearly periods up to today, the period of a
// date, and the data a chart draws from it. No widgets: the windows bind the result to their
// chart.
namespace GraphikAchse {

// One period. Label holds at most ten bytes of UTF-8.
struct GraphikWert
{
    qint64 Betrag = 0; // minor currency units
    QByteArray Label;
    qint64 Monat = 0; // 0 in a yearly period
    qint64 Jahr = 0;
};

// The periods of one view, the oldest first, in calendar order without gaps.
struct Achse
{
    bool jaehrlich = false;
    QVector<GraphikWert> werte;
};

// Row 1 of the view popup is the yearly view; every other row, and no row, the monthly one.
bool IstJaehrlich(qint64 ansicht);

// The text cut to its first ten bytes of UTF-8, never inside a character.
QByteArray KuerzeLabel(const QString &text);

// A fresh axis, every amount 0: the 49 years up to today's, or the months from January four
// years back up to today's month.
Achse GraphikInit(qint64 ansicht, const QDate &heute);

// The index of the period holding the date, or -1: for no date (the invalid date, a null or
// impossible date), an empty axis, a date after the last period, and one before the first
// period unless clamp asks for the first period then.
qint64 GetGraphikIndex(const Achse &achse, const QDateTime &datum, bool clamp);
// The same for a day (an invalid day is no date).
qint64 GetGraphikIndex(const Achse &achse, const QDate &tag, bool clamp);

// The first period whose amount is not 0; the last when all are 0 (-1 for an empty axis).
qint64 GetGraphikStart(const Achse &achse);

using Saettigend::Produkt;
using Saettigend::Summe;
void Addiere(Achse &achse, qint64 index, qint64 betrag);

// What a chart shows: an empty position first, then one bar per period from the first with an
// amount to the end of the axis, the amounts divided by 10^nachstellen.
struct ChartDaten
{
    QStringList labels;
    QList<double> werte;
    QColor farbe;
    qint64 nachstellen = 2; // decimal places of the values
};
ChartDaten Zeichnen(const Achse &achse, qint64 nachstellen, const QColor &farbe);

} // namespace GraphikAchse
