#pragma once

#include <QChar>
#include <QColor>
#include <QSize>

#include <optional>

// What the main list does on its events, as decisions the list box carries out: the row
// backgrounds, the size of a picture drawn into a cell, clicks and keys while a model editor
// is open, the type-ahead jump and the entries of the context menu.
namespace ModellListe {

class Tabelle;

// The fill of a row's background: the list colour on rows 0, 2, 4 ... while the setting is on,
// else none (the list draws its own).
std::optional<QColor> ZeilenHintergrund(const Tabelle &tabelle, int zeile, bool dunkel);

// The size a picture is drawn at in a cell, its top-left corner at (1, 1) of the cell: scaled,
// up or down, to fill the cell's width or height with its own proportions. An empty size when
// nothing is drawn (a picture or cell without extent).
QSize BildZeichenGroesse(QSize bild, QSize zelle);
// Where the picture goes inside the cell.
constexpr int BildRand = 1;

// A cell click changes nothing while a model editor is open (the Insert button is disabled).
bool KlickVerbraucht(bool einfuegenAktiv);
// A double click opens the selected model while the Change button is enabled.
bool DoppelklickAendert(bool aendernAktiv);

// The first row, as shown, whose first-column text starts with the character, letter case
// ignored; -1 when there is none.
int ListSprung(const Tabelle &tabelle, QChar zeichen);

// A key in the list: consumed, and to which row to scroll (-1: none).
struct TastenFolge
{
    bool verbraucht = false;
    int sprungZeile = -1;
};
// While a model editor is open, arrow right, up and down are swallowed so that the selection
// stays; every other key tries the type-ahead jump with its text. qtKey is a Qt::Key.
TastenFolge Taste(const Tabelle &tabelle, int qtKey, const QString &text, bool einfuegenAktiv);

// The record actions the list starts.
enum class Aktion { Keine, Einfuegen, Aendern, Loeschen, Kopieren };
// The entry chosen in the list's context menu (201 to 204), as the menu helper reports it.
Aktion KontextAktion(int code);

} // namespace ModellListe
