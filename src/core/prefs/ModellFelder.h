#pragma once

#include "core/prefs/ListenSpalten.h"

#include <algorithm>
#include <span>

// The fields of a model, one row each: its column of Modelle and what every part of the
// program that knows the field needs to know of it. The schema's columns, the upgrade's
// columns, the list-column rows of a model, the model editor's field map, the exchange
// fields with their titles and the phone's row are all made from these rows, so a field is
// added here once (with its control in the editor's form and its label's text).
namespace ModellFelder {

using ListenSpalten::Art;

// The part of the model editor's form a field belongs to; each part has its own change flag.
enum class Teil : quint8 { Keiner, Allgemein, Modell, Digital, Original };

// The values that identify a stored model when an import replaces it.
enum class Schluessel : qint8 {
    Keiner = -1,
    Baureihe,
    Hersteller,
    ArtikelNummer,
    BetriebsNr,
    Serie,
    Sammlung
};

// Where a field's way is not the one of its kind, kept as the formats hold it.
enum Eigenheit : quint8 {
    TelefonGanz = 1, // the phone gets the measured value as a whole number
    TelefonOhneLeer = 2, // a row a phone adds without the field leaves it NULL, not empty
    ImportOhneLeer = 4, // a model an import makes without the field leaves it NULL
};

struct Feld
{
    // The column of Modelle; a picture's group ("Bild1"), which stands for its five columns;
    // a note's plain column, beside its styled one.
    const char *spalte;
    Art art;
    // The place among Modelle's columns (1 for ID): the order in which a new database is made.
    quint8 platz;

    // The list-column row (ListenSpalten): the key and the English title, nullptr for a
    // field that no list, data sheet or web page shows.
    const char *deutsch = nullptr;
    const char *englisch = nullptr;
    quint8 merkmale = 0; // ListenSpalten::Merkmal
    const char *styled = nullptr; // a note's styled column

    // The model editor: its part of the form (Keiner: not in the field map), its control
    // (nullptr: named as the column), which of a control set (1 to 5), and a preset popup's
    // kind (nullptr: named as the column).
    Teil teil = Teil::Keiner;
    const char *element = nullptr;
    quint8 index = 0;
    const char *vorgabe = nullptr;

    // The exchange: the field's number (0: none), the number of the exchange file's element
    // that carries it where that is another one, its title (the English of the entry of that
    // number in Resourcen::ResImportHauptListe) and whether it identifies a model.
    quint8 austausch = 0;
    quint8 datei = 0;
    const char *austauschTitel = nullptr;
    Schluessel schluessel = Schluessel::Keiner;

    // The place in the phone's row of a model after ID and Geaendert (0: not synchronised);
    // a picture takes two places, its group and its change date.
    quint8 telefon = 0;
    // The upgrade step that adds the column (0: every database that can be upgraded has it),
    // and the type that step declares it with where it spells it otherwise than the schema.
    quint8 schritt = 0;
    const char *schrittTyp = nullptr;
    quint8 eigenheiten = 0;

    constexpr bool Hat(Eigenheit e) const { return (eigenheiten & e) != 0; }
    constexpr bool InListe() const { return deutsch != nullptr; }
    constexpr const char *Element() const { return element ? element : spalte; }
    constexpr const char *VorgabeArt() const { return vorgabe ? vorgabe : spalte; }
    // The number of the exchange file's element that carries the field.
    constexpr quint8 Datei() const { return datei ? datei : austausch; }

    constexpr Feld Liste(const char *de, const char *en, quint8 m = 0) const
    {
        Feld f = *this;
        f.deutsch = de;
        f.englisch = en;
        f.merkmale = m;
        return f;
    }
    constexpr Feld Styled(const char *s) const
    {
        Feld f = *this;
        f.styled = s;
        return f;
    }
    constexpr Feld Editor(Teil t, const char *e = nullptr, quint8 i = 0) const
    {
        Feld f = *this;
        f.teil = t;
        f.element = e;
        f.index = i;
        return f;
    }
    constexpr Feld Vorgabe(const char *v) const
    {
        Feld f = *this;
        f.vorgabe = v;
        return f;
    }
    constexpr Feld Austausch(quint8 n, const char *titel) const
    {
        Feld f = *this;
        f.austausch = n;
        f.austauschTitel = titel;
        return f;
    }
    constexpr Feld InDateiAls(quint8 n) const
    {
        Feld f = *this;
        f.datei = n;
        return f;
    }
    constexpr Feld Identifiziert(Schluessel s) const
    {
        Feld f = *this;
        f.schluessel = s;
        return f;
    }
    constexpr Feld Telefon(quint8 p) const
    {
        Feld f = *this;
        f.telefon = p;
        return f;
    }
    constexpr Feld Schritt(quint8 s) const
    {
        Feld f = *this;
        f.schritt = s;
        return f;
    }
    constexpr Feld SchrittTyp(const char *t) const
    {
        Feld f = *this;
        f.schrittTyp = t;
        return f;
    }
    constexpr Feld Eigen(quint8 e) const
    {
        Feld f = *this;
        f.eigenheiten = e;
        return f;
    }
};

namespace detail {

constexpr Feld F(const char *spalte, Art art, quint8 platz)
{
    return Feld {spalte, art, platz};
}

using A = Art;
using S = Schluessel;
constexpr quint8 L = ListenSpalten::InModellListe;
constexpr quint8 N = ListenSpalten::Anfangs;
constexpr quint8 O = ListenSpalten::OhneBlatt;
constexpr Teil Allg = Teil::Allgemein;
constexpr Teil Mod = Teil::Modell;
constexpr Teil Dig = Teil::Digital;
constexpr Teil Org = Teil::Original;

// F(column, kind, place among Modelle's columns), then the row's other facts. In the order of
// the list-column table (the seed's numbers); the fields no list shows stand where their
// exchange numbers put them, or at the end.
// clang-format off
inline constexpr Feld zeilen[] = {
    F("Kategorie1", A::Kategorie, 48).Liste("Kategorie 1", "Category 1", L | N)
        .Editor(Allg, "Kategorie", 1).Austausch(1, "Category 1").Telefon(42),
    F("Kategorie2", A::Kategorie, 49).Liste("Kategorie 2", "Category 2", L | N)
        .Editor(Allg, "Kategorie", 2).Austausch(2, "Category 2").Telefon(43),
    F("Kategorie3", A::Kategorie, 50).Liste("Kategorie 3", "Category 3", L | N)
        .Editor(Allg, "Kategorie", 3).Austausch(3, "Category 3").Telefon(44),
    F("Kategorie4", A::Kategorie, 51).Liste("Kategorie 4", "Category 4", L | N)
        .Editor(Allg, "Kategorie", 4).Austausch(4, "Category 4").Telefon(45),
    F("Kategorie5", A::Kategorie, 52).Liste("Kategorie 5", "Category 5", L | N)
        .Editor(Allg, "Kategorie", 5).Austausch(5, "Category 5").Telefon(46),
    F("Gesellschaft", A::Vorgabe, 37).Liste("Gesellschaft", "Railway", L | N).Editor(Allg)
        .Austausch(6, "Railway").Telefon(31),
    F("Baureihe", A::Text, 14).Liste("Baureihe", "Class", L | N).Editor(Allg)
        .Austausch(7, "Class").Identifiziert(S::Baureihe).Telefon(13),
    F("BetriebsNr", A::Text, 16).Liste("Betriebsnummer", "Number", L).Editor(Allg)
        .Austausch(8, "Number").Identifiziert(S::BetriebsNr).Telefon(15),
    F("Achsfolge", A::Vorgabe, 3).Liste("Achsfolge", "Axles", L).Editor(Allg)
        .Austausch(9, "Axles").Telefon(2),
    F("Tender", A::Vorgabe, 84).Liste("Tender", "Tender", L).Editor(Allg).Austausch(10, "Tender")
        .Telefon(72),
    F("Hersteller", A::Vorgabe, 47).Liste("Hersteller", "Maker", L | N).Editor(Mod)
        .Austausch(11, "Maker").Identifiziert(S::Hersteller).Telefon(41),
    F("Epoche", A::Vorgabe, 29).Liste("Epoche", "Era", L).Editor(Mod).Austausch(12, "Era")
        .Telefon(24),
    F("ArtikelNummer", A::Text, 10).Liste("Artikelnummer", "Item Number", L | N)
        .Editor(Mod, "ArtikelNr").Austausch(13, "Item Number").Identifiziert(S::ArtikelNummer)
        .Telefon(9),
    F("Gleissystem", A::Vorgabe, 44).Liste("Gleissystem", "Track", L).Editor(Mod, "GleisSystem")
        .Austausch(14, "Track").Telefon(38),
    F("Mindestradius", A::Vorgabe, 67).Liste("Mindestradius", "Minimum radius", L)
        .Editor(Mod, "MinRadius").Austausch(15, "Minimum radius").Telefon(82).Schritt(20)
        .Eigen(ImportOhneLeer),
    F("Ort", A::Vorgabe, 74).Liste("Ort", "Place", L).Editor(Mod).Austausch(16, "Place")
        .Telefon(64),
    F("Bewertung", A::Vorgabe, 17).Liste("Bewertung", "Rating", L).Editor(Mod)
        .Austausch(17, "Rating").Telefon(16),
    F("Anzahl", A::Anzahl, 8).Liste("Anzahl", "Number", L).Editor(Mod).Austausch(18, "Number")
        .Telefon(7),
    F("SerienNummer", A::Text, 80).Liste("Seriennummer", "Serial Number", L)
        .Editor(Mod, "SerienNr").Austausch(19, "Serial Number").Identifiziert(S::Serie)
        .Telefon(69),
    F("SammlungsNummer", A::Text, 78).Liste("Sammlungsnummer", "Collection number", L)
        .Editor(Mod, "SammlungsNr").Austausch(20, "Collection Number").Identifiziert(S::Sammlung)
        .Telefon(83).Schritt(21).SchrittTyp("Varchar").Eigen(TelefonOhneLeer | ImportOhneLeer),
    F("ModellGewicht", A::Mass, 69).Liste("Gewicht (Modell)", "Weight (Model)", L).Editor(Mod)
        .Austausch(21, "Weight (Model)").Telefon(84).Schritt(21)
        .Eigen(TelefonOhneLeer | ImportOhneLeer),
    F("Laenge", A::Mass, 59).Liste("Länge", "Length", L).Editor(Mod).Austausch(22, "Length")
        .Telefon(52),
    F("Massstab", A::Vorgabe, 66).Liste("Maßstab", "Scale", L).Editor(Mod).Austausch(23, "Scale")
        .Telefon(81).Schritt(20).Eigen(ImportOhneLeer),
    F("Bild1", A::Bild, 21).Liste("Bild 1", "Picture 1", L).Austausch(24, "Picture 1").Telefon(17),
    F("Bild2", A::Bild, 22).Liste("Bild 2", "Picture 2", L).Austausch(25, "Picture 2").Telefon(18),
    F("Bild3", A::Bild, 23).Liste("Bild 3", "Picture 3", L).Austausch(26, "Picture 3").Telefon(19),
    F("Bild4", A::Bild, 24).Liste("Bild 4", "Picture 4", L).Austausch(27, "Picture 4").Telefon(20),
    F("AngAchsen", A::Ganzzahl, 5).Liste("Angetriebene Achsen", "Driven axles", L).Editor(Mod)
        .Austausch(28, "Driven axles").Telefon(4),
    F("Haftreifen", A::Ganzzahl, 46).Liste("Haftreifen", "Traction tyre", L).Editor(Mod)
        .Austausch(29, "Traction tyre").Telefon(40),
    F("MotorTyp", A::Vorgabe, 70).Liste("Motor", "Engine", L).Editor(Mod).Austausch(30, "Engine")
        .Telefon(60),
    F("Pantograph", A::Vorgabe, 75).Liste("Pantograph", "Pantograph", L).Editor(Mod)
        .Austausch(31, "Pantograph").Telefon(65),
    F("Schwungmasse", A::Ganzzahl, 79).Liste("Schwungmasse", "Flywheel", L).Editor(Mod)
        .Austausch(32, "Flywheel").Telefon(68),
    F("Haendler", A::Vorgabe, 45).Liste("Händler", "Dealer", L | N).Editor(Mod)
        .Austausch(33, "Dealer").Telefon(39),
    F("KupplungsArt", A::Vorgabe, 56).Liste("Kupplung", "Coupler", L).Editor(Mod)
        .Austausch(34, "Coupler").Telefon(50),
    F("Lackierung", A::Vorgabe, 57).Liste("Lackierung", "Painting", L).Editor(Mod)
        .Austausch(35, "Painting").Telefon(51),
    F("Gesupert", A::Flagge, 41).Liste("Gesupert", "Optimized", L).Editor(Mod)
        .Austausch(36, "Optimized").Telefon(35),
    F("LadeGut", A::Vorgabe, 58).Liste("Ladegut", "Freight", L).Editor(Mod, "Ladegut")
        .Vorgabe("Ladegut").Austausch(37, "Freight").Telefon(79).Schritt(19),
    F("Aufschrift", A::Text, 11).Liste("Aufschrift", "Label", L).Editor(Mod)
        .Austausch(38, "Label").Telefon(78).Schritt(19),
    F("Sondermodell", A::Flagge, 81).Liste("Sondermodell", "Limited edition", L).Editor(Mod)
        .Austausch(39, "Limited edition").Telefon(80).Schritt(19),
    F("ErstProduktJahr", A::Jahr, 31).Liste("Erstes Produktionsjahr", "First Year", L).Editor(Mod)
        .Austausch(40, "First Year").Telefon(26),
    F("LetztProduktJahr", A::Jahr, 61).Liste("Letztes Produktionsjahr", "Last Year", L)
        .Editor(Mod).Austausch(41, "Last Year").Telefon(54),
    F("BeleuchtArt", A::Vorgabe, 15).Liste("Beleuchtung", "Lights", L).Editor(Mod)
        .Austausch(42, "Lights").Telefon(14),
    F("KatalogPreis", A::Betrag, 54).Liste("Katalogpreis", "Price", L).Editor(Mod)
        .Austausch(44, "Price").InDateiAls(43).Telefon(48),
    F("AktuellerWert", A::Betrag, 4).Liste("Aktueller Wert", "Current Price", L).Editor(Mod)
        .Austausch(43, "Current Price").InDateiAls(44).Telefon(3),
    F("OriginalVerpackung", A::Flagge, 72).Liste("Originalverpackung", "Original Packing", L)
        .Editor(Mod).Austausch(45, "Original Packing").Telefon(62),
    F("KaufPreis", A::Betrag, 55).Liste("Kaufpreis", "Purchase Price", L | N).Editor(Mod)
        .Austausch(46, "Purchase Price").Telefon(49),
    F("KaufDatum", A::Datum, 53).Liste("Kaufdatum", "Purchase Date", L | N).Editor(Mod)
        .Austausch(47, "Purchase Date").Telefon(47),
    F("VerkaufsPreis", A::Betrag, 87).Liste("Verkaufspreis", "Sales Price", L).Editor(Mod)
        .Austausch(48, "Sales Price").Telefon(75),
    F("VerkaufsDatum", A::Datum, 86).Liste("Verkaufsdatum", "Sales Date", L).Editor(Mod)
        .Austausch(49, "Sales Date").Telefon(74),
    F("Textfeld", A::Text, 85).Liste("Text (Modell)", "Text (Model)", L).Editor(Mod, "Text")
        .Austausch(50, "Text (Modell)").Telefon(73),
    F("DigitalAdresse", A::Text, 26).Liste("Adresse (Digital)", "Address (digital)", L)
        .Editor(Dig).Austausch(51, "Address (Digital)").Telefon(22),
    F("Decoder", A::Vorgabe, 25).Liste("Decoder", "Decoder", L).Editor(Dig)
        .Austausch(52, "Decoder").Telefon(21),
    F("DigitalSchnittstelle", A::Vorgabe, 27).Liste("Schnittstelle", "Interface", L).Editor(Dig)
        .Austausch(53, "Interface").Telefon(23),
    F("Anschluss", A::Vorgabe, 6).Liste("Anschluss", "Connector", L).Editor(Dig)
        .Austausch(54, "Connector").Telefon(5),
    F("Protokoll", A::Vorgabe, 76).Liste("Protokoll", "Protocol", L).Editor(Dig)
        .Austausch(55, "Protocol").Telefon(66),
    F("Sound", A::Flagge, 82).Liste("Sound", "Sound", L).Editor(Mod).Austausch(56, "Sound")
        .Telefon(70),
    F("Rauchgenerator", A::Flagge, 77).Liste("Rauchgenerator", "Smoke Generator", L)
        .Editor(Mod, "Rauch").Austausch(57, "Smoke Generator").Telefon(67),
    F("Bauart", A::Text, 19).Liste("Bauart", "Type", L | N | O).Editor(Org).Austausch(58, "Type")
        .Telefon(11),
    F("Gattung", A::Text, 32).Liste("Gattung", "Category", L | O).Editor(Org)
        .Austausch(59, "Category").Telefon(27),
    F("Lieferant", A::Vorgabe, 62).Liste("Lieferant", "Vendor", L).Editor(Org)
        .Austausch(60, "Vendor").Telefon(55),
    F("LieferNr", A::Text, 63).Liste("Lieferantennr.", "Vendor No.", L).Editor(Org)
        .Austausch(61, "Vendor No.").Telefon(56),
    F("Abnahme", A::Datum, 2).Liste("Abnahme", "Acceptance", L).Editor(Org)
        .Austausch(62, "Acceptance").Telefon(1),
    F("ZStellung", A::Datum, 89).Liste("Z-Stellung", "Park", L).Editor(Org).Austausch(63, "Park")
        .Telefon(77),
    F("Ausmusterung", A::Datum, 12).Liste("Ausmusterung", "Rejection", L).Editor(Org)
        .Austausch(64, "Rejection").Telefon(10),
    F("Verschrottung", A::Datum, 88).Liste("Verschrottung", "Scrapping", L).Editor(Org)
        .Austausch(65, "Scrapping").Telefon(76),
    F("Gewicht", A::Mass, 43).Liste("Gewicht (Original)", "Weight (Original)", L)
        .Editor(Org, "OriginalGewicht").Austausch(66, "Weight (Original)").Telefon(37),
    F("Leistung", A::Mass, 64).Liste("Leistung", "Power", L).Editor(Org).Austausch(67, "Power")
        .Telefon(57),
    F("LueP", A::Mass, 65).Liste("LüP", "Length", L).Editor(Org, "Luep").Austausch(68, "Length")
        .Telefon(58),
    F("Anzug", A::Mass, 9).Liste("Anzugskraft", "Attraction", L).Editor(Org)
        .Austausch(69, "Attraction").Telefon(8).Eigen(TelefonGanz),
    F("ErstBaujahr", A::Jahr, 30).Liste("Erstes Baujahr", "First Year", L).Editor(Org)
        .Austausch(70, "First Year").Telefon(25),
    F("Baujahr", A::Jahr, 13).Liste("Baujahr", "Year", L).Editor(Org).Austausch(71, "Year")
        .Telefon(12),
    F("LetztBaujahr", A::Jahr, 60).Liste("Letztes Baujahr", "Last Year", L).Editor(Org)
        .Austausch(72, "Last Year").Telefon(53),
    F("Stromsystem", A::Vorgabe, 83).Liste("Stromsystem", "Power", L).Editor(Org, "StromSystem")
        .Austausch(73, "Power").Telefon(71),
    F("Motor", A::Text, 68).Liste("Maschine", "Engine", L).Editor(Org).Austausch(74, "Engine")
        .Telefon(59),
    F("Getriebe", A::Text, 42).Liste("Getriebe", "Gear", L).Editor(Org).Austausch(75, "Gear")
        .Telefon(36),
    F("Antrieb", A::Text, 7).Liste("Antrieb", "Transmission", L).Editor(Org)
        .Austausch(76, "Transmission").Telefon(6),
    F("Geschwindigkeit1", A::Mass, 34).Liste("Geschwindigkeit 1", "Speed 1", L)
        .Editor(Org, "Hoechst", 1).Austausch(77, "Speed 1").Telefon(28),
    F("GeschwindigkeitArt1", A::Vorgabe, 38).Editor(Org, "HoechstArt", 1)
        .Vorgabe("Geschwindigkeit").Austausch(78, "Type 1").Telefon(32),
    F("Geschwindigkeit2", A::Mass, 35).Liste("Geschwindigkeit 2", "Speed 2", L)
        .Editor(Org, "Hoechst", 2).Austausch(79, "Speed 2").Telefon(29),
    F("GeschwindigkeitArt2", A::Vorgabe, 39).Editor(Org, "HoechstArt", 2)
        .Vorgabe("Geschwindigkeit").Austausch(80, "Type 2").Telefon(33),
    F("Geschwindigkeit3", A::Mass, 36).Liste("Geschwindigkeit 3", "Speed 3", L)
        .Editor(Org, "Hoechst", 3).Austausch(81, "Speed 3").Telefon(30),
    F("GeschwindigkeitArt3", A::Vorgabe, 40).Editor(Org, "HoechstArt", 3)
        .Vorgabe("Geschwindigkeit").Austausch(82, "Type 3").Telefon(34),
    F("OrgText", A::Text, 73).Liste("Text (Original)", "Text (Original)", L | N).Editor(Org)
        .Austausch(83, "Text (Original)").Telefon(63),
    F("NotizPlain", A::Notiz, 71).Liste("Notiz", "Notice").Styled("NotizStyled")
        .Austausch(84, "Notice").Telefon(61),
    F("ID", A::Text, 1),
    F("Eingearbeitet", A::Datum, 28),
    F("Geaendert", A::Datum, 33),
    F("BildPfadAbsolut", A::Text, 18),
    F("BildPfadShell", A::Text, 20),
};
// clang-format on

constexpr bool listenFelderVorn()
{
    bool ende = false;
    for (const Feld &f : zeilen) {
        if (!f.InListe())
            continue;
        if (!(f.merkmale & ListenSpalten::InModellListe))
            ende = true;
        else if (ende)
            return false;
    }
    return true;
}

constexpr bool austauschLueckenlos()
{
    int n = 0;
    for (const Feld &f : zeilen)
        n = std::max(n, int(f.austausch));
    for (int i = 1; i <= n; ++i) {
        int mal = 0, dateiMal = 0;
        for (const Feld &f : zeilen) {
            mal += f.austausch == i;
            dateiMal += f.austausch && f.Datei() == i;
        }
        if (mal != 1 || dateiMal != 1)
            return false;
    }
    return true;
}

// Each place among Modelle's columns is one field's, from 1 on.
constexpr bool plaetzeLueckenlos()
{
    for (size_t i = 1; i <= std::size(zeilen); ++i) {
        int mal = 0;
        for (const Feld &f : zeilen)
            mal += f.platz == i;
        if (mal != 1)
            return false;
    }
    return true;
}

// Each place in the phone's row is one field's, and a field of a later step comes after every
// field of an earlier one.
constexpr bool telefonGeordnet()
{
    for (const Feld &a : zeilen) {
        for (const Feld &b : zeilen) {
            if (&a == &b || !a.telefon || !b.telefon)
                continue;
            if (a.telefon == b.telefon || (a.telefon < b.telefon && a.schritt > b.schritt))
                return false;
        }
    }
    return true;
}

// The rows that may be main-list columns come first: the main list takes them as a block.
static_assert(listenFelderVorn());
// Each exchange number is one field's, and one element carries each.
static_assert(austauschLueckenlos());
static_assert(plaetzeLueckenlos());
static_assert(telefonGeordnet());

} // namespace detail

constexpr std::span<const Feld> Alle()
{
    return detail::zeilen;
}

// The last upgrade step that adds a field's column; 0 when there is none.
constexpr int LetzterSchritt()
{
    int s = 0;
    for (const Feld &f : detail::zeilen)
        s = std::max(s, int(f.schritt));
    return s;
}

// The highest exchange number: the fields of a tabular import are 1 to it.
constexpr int AustauschAnzahl()
{
    int n = 0;
    for (const Feld &f : detail::zeilen)
        n = std::max(n, int(f.austausch));
    return n;
}

} // namespace ModellFelder
