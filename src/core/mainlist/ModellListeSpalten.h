#pragma once

#include "core/prefs/ListenSpalten.h"

#include <QString>
#include <QStringList>

namespace gb {
class Datenbank;
class RowSet;
} // namespace gb

// The columns of the main list: how its cells are aligned and searched, and the set-up of the
// shown columns from the list-column table. A column's key is its German title
// (ListenAusgabe.FeldDeutsch) in every language; ListenSpalten::ListenFeld finds its field.
namespace ModellListe {

// A column's field is a row of the list-column table: its result column and its kind, by which
// a cell shows a preset's or category's text, an amount grouped, 0 empty but for the quantity,
// no year 10000, no date before 1716, "X" for a flag, and at most 100 pictures per build.
using Feld = ListenSpalten::Spalte;
using Art = ListenSpalten::Art;

enum class Ausrichtung : quint8 { Standard, Zentriert, Rechts };

Ausrichtung AusrichtungVon(Art art);
// Picture and yes/no columns are not searched by the free-text filter.
bool WirdDurchsucht(Art art);
// 1 to 4 for a picture field, else 0.
int BildNummer(const Feld &feld);

// At most this many columns are shown; further switched-on fields are left out.
constexpr int MaxSpalten = 61;

// The shown columns: keys and headings, one entry per column, in column order.
struct Spalten
{
    QStringList titelNamen;
    QStringList ueberschriften;
};

// Whether the current ListenAusgabe row is a column of the main list: switched on and allowed.
bool IsSpalteAusgeben(const gb::RowSet &rs);
// Reads the fields of area 1 in their order. The headings are the German titles in the German
// variant, else the English ones. Writes the trace lines "ModellTitel" and "Modelltitel Ende".
// Throws gb::DBFehler when the table cannot be read.
Spalten ErstelleModellTitel(gb::Datenbank &db);
Spalten ErstelleModellTitel(gb::Datenbank &db, bool deutsch);
// Gives the category columns the user's names of the category levels, in every language.
void SetzeKategorienTitel(Spalten &spalten);

} // namespace ModellListe
