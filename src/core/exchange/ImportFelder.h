#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The one table of a model's exchange fields: the 84 fields of a tabular import and the 85
// elements of the exchange file (the 84 titles of Resourcen::ResImportHauptListe, then the
// styled note). Importers and the exchange file's writer read it; nothing else defines them.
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
enum class Schluessel { Keiner = -1, Baureihe, Hersteller, ArtikelNummer, BetriebsNr, Serie, Sammlung };
constexpr int SchluesselAnzahl = 6;

struct Feld
{
    int nummer;         // 1 to 85; the title number (85: title 84 followed by "RTF")
    const char *spalte; // column of Modelle a tabular import fills (empty: none)
    const char *xmlSpalte; // column the exchange file's element carries
    Pruefung pruefung;
    Art art;    // as a tabular import reads it
    Art xmlArt; // as the exchange file carries it
    const char *vorgabeArt; // the preset kind, for Vorgabe
    int index;              // category level 1 to 5, picture slot 1 to 4, else 0
    Schluessel schluessel;
};

constexpr int ImportAnzahl = 84;  // fields of a tabular import
constexpr int ElementAnzahl = 85; // elements of a model in the exchange file
constexpr int TextGrenze = 250;

// Field n (1 to 85).
const Feld &FeldNr(int n);
const std::array<Feld, ElementAnzahl> &Alle();

// Field n's title in the interface language, or in a shipped one (Sprachen) (titles 1 to 84 of
// Resourcen::ResImportHauptListe; the element of field 85 is named after title 84 and "RTF").
QString Titel(int n, QStringView sprache = {});
// The exchange file's element name of field n (the cleaned title).
QString ElementName(int n, QStringView sprache = {});

// The titles of all 84 fields, read once per call.
QStringList AlleTitel();

// The titles of the elements of each kind of sub-record, title n at index n (index 0 empty),
// in the interface language or a shipped one.
struct UnterTitel
{
    QStringList historie, ersatz, leben, doku, funk, zug;
};
UnterTitel Untertitel(QStringView sprache = {});

} // namespace ImportFelder
