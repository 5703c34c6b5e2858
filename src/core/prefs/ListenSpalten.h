#pragma once

#include <QString>

#include <span>

// The list-column table's rows (ListenAusgabe): one row for each field that the main list, the
// data sheet or the web pages can show, a model's made from its row of ModellFelder. The
// seed's texts, the main list's columns and its query, the data sheet's and the web pages'
// fields are all made from it.
namespace ListenSpalten {

// ListenAusgabe.Bereich: the model and its kinds of sub-record.
enum class Bereich : quint8 { Modell = 1, Historie, Ersatz, Funktion, Leben, Zug };

// What a field's column holds; each reader shows it in its own way.
enum class Art : quint8 {
    Text,
    Vorgabe, // a preset ID
    Kategorie, // a category number
    Betrag, // minor currency units
    Ganzzahl, // a whole number, 0 for none
    Anzahl, // the quantity, whose 0 the main list shows
    Mass, // a measured value
    Jahr, // four digits, 10000 for none
    Datum,
    Flagge,
    Bild, // a picture group
    Notiz, // the plain text and, beside it, the styled one
};

enum Merkmal : quint8 {
    InModellListe = 1, // may be a column of the main list
    Anfangs = 2, // a column of a new database's main list
    OhneBlatt = 4, // the data sheet has no line for it
};

struct Spalte
{
    Bereich bereich;
    const char *deutsch; // FeldDeutsch as the seed writes it, UTF-8: the field's key
    const char *englisch; // FeldEnglisch
    const char *spalte; // the column of its area's table; a picture's group ("Bild1")
    Art art;
    quint8 merkmale = 0;
    const char *styled = nullptr; // a note's styled column

    constexpr bool Hat(Merkmal m) const { return (merkmale & m) != 0; }
};

// The rows in the order of Nummer: the model's, then the sub-records'.
std::span<const Spalte> Alle();
// The rows that may be main-list columns; they come first.
std::span<const Spalte> ListenFelder();
// The main-list field of a key, compared without regard to case; nullptr for a key the main
// list does not know (a changed title, "Notiz").
const Spalte *ListenFeld(const QString &titel);

// A title as the data sheet and the web pages show it: without the name of its area that a
// sub-record's title ends in (" (Historie)", " (Spare Part)"), compared without regard to case.
QString OhneBereich(const QString &titel, Bereich bereich);

} // namespace ListenSpalten
