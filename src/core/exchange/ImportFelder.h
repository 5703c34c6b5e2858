#pragma once

#include "core/prefs/ModellFelder.h"

#include <QString>
#include <QStringList>

#include <array>

// The table of a model's exchange fields, made from the exchange numbers of ModellFelder: the
// fields of a tabular import and the elements of the exchange file (the titles of
// Resourcen::ResImportHauptListe, then the styled note). Importers and the exchange file's
// writer read it.
namespace ImportFelder {

// How a field's text is checked before anything is written.
enum class Pruefung {
    Keine,
    Kategorie, // the level's chain of categories
    Vorgabe,   // a value of the preset list of its kind
    Text,      // at most TextGrenze characters
    Zahl,      // a whole number that the column can hold
    Flieskomma,
    Boolean, // empty or one character
    Betrag,
    Datum,
    Bild,
    Serie,    // whole number while automatic serial numbers are on, else text
    Sammlung, // the same under automatic collection numbers
};

// How a field's text becomes its column value; for the writer, how the value is written.
enum class Art {
    Kategorie, // the level's text; the row gets the category's number
    Vorgabe,   // the preset's ID (the exchange file holds the preset's text in hex)
    Text,
    Anzahl, // whole number (the exchange file writes it only when not 0)
    Double,
    Jahr,
    Datum,
    Betrag,
    Flag,
    Bild,   // the picture slot's file name
    Hex,    // the exchange file's hex-coded plain note
    Styled, // the exchange file's hex-coded styled note
};

// The six values that identify a stored model when an import replaces it.
using Schluessel = ModellFelder::Schluessel;
constexpr int SchluesselAnzahl = 6;

struct Feld
{
    int nummer;         // from 1; the title number (the last: the note's followed by "RTF")
    const char *spalte; // column of Modelle a tabular import fills (empty: none)
    const char *xmlSpalte; // column the exchange file's element carries
    Pruefung pruefung;
    Art art;    // as a tabular import reads it
    Art xmlArt; // as the exchange file carries it
    const char *vorgabeArt; // the preset kind, for Vorgabe
    int index;              // category level 1 to 5, picture slot 1 to 4, else 0
    Schluessel schluessel;
};

constexpr int ImportAnzahl = ModellFelder::AustauschAnzahl(); // fields of a tabular import
constexpr int ElementAnzahl = ImportAnzahl + 1; // elements of a model in the exchange file
constexpr int TextGrenze = 250;

// The number of the note's plain text; the last element is its styled text.
constexpr int NotizNummer()
{
    for (const ModellFelder::Feld &f : ModellFelder::Alle()) {
        if (f.art == ModellFelder::Art::Notiz)
            return f.austausch;
    }
    return 0;
}

// Field n (1 to ElementAnzahl).
const Feld &FeldNr(int n);
const std::array<Feld, ElementAnzahl> &Alle();

// Field n's title in the interface language, or in a shipped one (Sprachen) (the titles of
// Resourcen::ResImportHauptListe; the last element is named after the note's and "RTF").
QString Titel(int n, QStringView sprache = {});
// The exchange file's element name of field n (the cleaned title).
QString ElementName(int n, QStringView sprache = {});

// The titles of all fields of a tabular import, read once per call.
QStringList AlleTitel();

// The titles of the elements of each kind of sub-record, title n at index n (index 0 empty),
// in the interface language or a shipped one.
struct UnterTitel
{
    QStringList historie, ersatz, leben, doku, funk, zug;
};
UnterTitel Untertitel(QStringView sprache = {});

} // namespace ImportFelder
