#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace gb {
class RowSet;
}

// The columns of the main list: which model field a column key stands for, how its cells are
// formatted, aligned, searched and sorted, and the set-up of the shown columns from the
// list-column table. A column's key is its German title (ListenAusgabe.FeldDeutsch) in every
// language; keys are compared without regard to case.
namespace ModellListe {

// How a column turns its model field into the cell.
enum class Art : quint8 {
    Text, // the stored text
    Vorgabe, // a preset ID, shown as the preset's text
    Kategorie, // a category number, shown as the category's text
    Betrag, // minor currency units, grouped, 0 empty
    Ganzzahl, // whole number, 0 empty
    Anzahl, // the quantity: digits, 0 shown
    Mass, // a measured value, at most five decimals, 0 empty
    Jahr, // four digits, 10000 (no year) empty
    Datum, // in the date format of the settings; no date or before 1716 empty
    Flagge, // "X" when set
    Bild, // the picture of a group, at most 100 per build
};

enum class Ausrichtung : quint8 { Standard, Zentriert, Rechts };

struct Feld
{
    const char *titel; // the column key, UTF-8
    const char *spalte; // the result column; for a picture the group ("Bild1")
    Art art;
};

// The 80 fields the main list knows, in the order keys are compared.
std::span<const Feld> Felder();
// The field of a column key; nullptr for a key the list does not know (its cells stay empty).
const Feld *FeldZu(const QString &titel);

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
Spalten ErstelleModellTitel();
Spalten ErstelleModellTitel(bool deutsch);
// Gives the category columns the user's names of the category levels, in every language.
void SetzeKategorienTitel(Spalten &spalten);

} // namespace ModellListe
