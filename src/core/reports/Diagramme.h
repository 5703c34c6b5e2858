#pragma once

#include "core/queries/DBInterface.h"
#include "core/reports/GraphikAchse.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

#include <span>

// The five chart computations. Each is a row of one table (window key, bar colour, query,
// value column, period rule, spare-part switch) and one pass over its query: the windows only
// hand in the filter and draw what comes back.
namespace Diagramme {

enum class Art { Ausgaben, Einnahmen, AktWert, KatPreis, KaufPreis };

// How a model's amount meets the axis.
enum class Regel {
    // Once, in the period of one date (purchase or sale); nothing for a date off the axis.
    Zeitpunkt,
    // In every period from purchase to sale: no purchase date or one before the axis counts
    // from the first period, no sale date or one after the axis up to the last.
    Bestand,
};

struct Konfiguration
{
    Art art;
    const char *key; // window key: geometry, open flag, window values
    QRgb farbe; // the bars
    gb::RowSet (*abfrage)(gb::Datenbank &, const DBInterface::DiagrammFilter &);
    const char *wert; // price column, multiplied by Anzahl
    const char *datum; // the date of Zeitpunkt, the purchase date of Bestand
    const char *bis; // the sale date of Bestand
    Regel regel;
    bool ersatzteile; // the window offers to add spare-part prices
};

const Konfiguration &Konfig(Art art);

// What a computation is asked: the filter popups as the query takes them, the view popup's
// row and the spare-part switch (expense chart only).
struct Filter
{
    DBInterface::DiagrammFilter popups;
    qint64 ansicht = 0;
    bool ersatzteile = false;
};

// The axis for today with every amount of db added. Database failures reach the caller.
GraphikAchse::Achse Berechne(gb::Datenbank &db, Art art, const Filter &filter, const QDate &heute);
GraphikAchse::Achse Berechne(gb::Datenbank &db, Art art, const Filter &filter);

// The categories of db of a level under a mother number ("Top" for level 1), in the order of
// their text: Wert and Nummer of each.
struct Kategorie
{
    QString wert;
    QString nummer;
};
QList<Kategorie> Kategorien(gb::Datenbank &db, qint64 ebene, const QString &mutter);

// The chart of an axis in the window's colour and the money's decimal places.
GraphikAchse::ChartDaten Chart(Art art, const GraphikAchse::Achse &achse, qint64 nachstellen);

} // namespace Diagramme
