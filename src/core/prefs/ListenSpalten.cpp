#include "core/prefs/ListenSpalten.h"

#include <QHash>

namespace ListenSpalten {

namespace {

using A = Art;
using enum Bereich;
constexpr quint8 L = InModellListe;
constexpr quint8 N = Anfangs;
constexpr quint8 O = OhneBlatt;

// clang-format off
constexpr Spalte zeilen[] = {
    {Modell, "Kategorie 1", "Category 1", "Kategorie1", A::Kategorie, L | N},
    {Modell, "Kategorie 2", "Category 2", "Kategorie2", A::Kategorie, L | N},
    {Modell, "Kategorie 3", "Category 3", "Kategorie3", A::Kategorie, L | N},
    {Modell, "Kategorie 4", "Category 4", "Kategorie4", A::Kategorie, L | N},
    {Modell, "Kategorie 5", "Category 5", "Kategorie5", A::Kategorie, L | N},
    {Modell, "Gesellschaft", "Railway", "Gesellschaft", A::Vorgabe, L | N},
    {Modell, "Baureihe", "Class", "Baureihe", A::Text, L | N},
    {Modell, "Betriebsnummer", "Number", "Betriebsnr", A::Text, L},
    {Modell, "Achsfolge", "Axles", "Achsfolge", A::Vorgabe, L},
    {Modell, "Tender", "Tender", "Tender", A::Vorgabe, L},
    {Modell, "Hersteller", "Maker", "Hersteller", A::Vorgabe, L | N},
    {Modell, "Epoche", "Era", "Epoche", A::Vorgabe, L},
    {Modell, "Artikelnummer", "Item Number", "ArtikelNummer", A::Text, L | N},
    {Modell, "Gleissystem", "Track", "Gleissystem", A::Vorgabe, L},
    {Modell, "Mindestradius", "Minimum radius", "Mindestradius", A::Vorgabe, L},
    {Modell, "Ort", "Place", "Ort", A::Vorgabe, L},
    {Modell, "Bewertung", "Rating", "Bewertung", A::Vorgabe, L},
    {Modell, "Anzahl", "Number", "Anzahl", A::Anzahl, L},
    {Modell, "Seriennummer", "Serial Number", "SerienNummer", A::Text, L},
    {Modell, "Sammlungsnummer", "Collection number", "SammlungsNummer", A::Text, L},
    {Modell, "Gewicht (Modell)", "Weight (Model)", "ModellGewicht", A::Mass, L},
    {Modell, "Länge", "Length", "Laenge", A::Mass, L},
    {Modell, "Maßstab", "Scale", "Massstab", A::Vorgabe, L},
    {Modell, "Bild 1", "Picture 1", "Bild1", A::Bild, L},
    {Modell, "Bild 2", "Picture 2", "Bild2", A::Bild, L},
    {Modell, "Bild 3", "Picture 3", "Bild3", A::Bild, L},
    {Modell, "Bild 4", "Picture 4", "Bild4", A::Bild, L},
    {Modell, "Angetriebene Achsen", "Driven axles", "AngAchsen", A::Ganzzahl, L},
    {Modell, "Haftreifen", "Traction tyre", "Haftreifen", A::Ganzzahl, L},
    {Modell, "Motor", "Engine", "MotorTyp", A::Vorgabe, L},
    {Modell, "Pantograph", "Pantograph", "Pantograph", A::Vorgabe, L},
    {Modell, "Schwungmasse", "Flywheel", "Schwungmasse", A::Ganzzahl, L},
    {Modell, "Händler", "Dealer", "Haendler", A::Vorgabe, L | N},
    {Modell, "Kupplung", "Coupler", "KupplungsArt", A::Vorgabe, L},
    {Modell, "Lackierung", "Painting", "Lackierung", A::Vorgabe, L},
    {Modell, "Gesupert", "Optimized", "Gesupert", A::Flagge, L},
    {Modell, "Ladegut", "Freight", "Ladegut", A::Vorgabe, L},
    {Modell, "Aufschrift", "Label", "Aufschrift", A::Text, L},
    {Modell, "Sondermodell", "Limited edition", "Sondermodell", A::Flagge, L},
    {Modell, "Erstes Produktionsjahr", "First Year", "ErstProduktJahr", A::Jahr, L},
    {Modell, "Letztes Produktionsjahr", "Last Year", "LetztProduktJahr", A::Jahr, L},
    {Modell, "Beleuchtung", "Lights", "BeleuchtArt", A::Vorgabe, L},
    {Modell, "Katalogpreis", "Price", "Katalogpreis", A::Betrag, L},
    {Modell, "Aktueller Wert", "Current Price", "AktuellerWert", A::Betrag, L},
    {Modell, "Originalverpackung", "Original Packing", "OriginalVerpackung", A::Flagge, L},
    {Modell, "Kaufpreis", "Purchase Price", "KaufPreis", A::Betrag, L | N},
    {Modell, "Kaufdatum", "Purchase Date", "KaufDatum", A::Datum, L | N},
    {Modell, "Verkaufspreis", "Sales Price", "VerkaufsPreis", A::Betrag, L},
    {Modell, "Verkaufsdatum", "Sales Date", "VerkaufsDatum", A::Datum, L},
    {Modell, "Text (Modell)", "Text (Model)", "Textfeld", A::Text, L},
    {Modell, "Adresse (Digital)", "Address (digital)", "DigitalAdresse", A::Text, L},
    {Modell, "Decoder", "Decoder", "Decoder", A::Vorgabe, L},
    {Modell, "Schnittstelle", "Interface", "DigitalSchnittstelle", A::Vorgabe, L},
    {Modell, "Anschluss", "Connector", "Anschluss", A::Vorgabe, L},
    {Modell, "Protokoll", "Protocol", "Protokoll", A::Vorgabe, L},
    {Modell, "Sound", "Sound", "Sound", A::Flagge, L},
    {Modell, "Rauchgenerator", "Smoke Generator", "Rauchgenerator", A::Flagge, L},
    {Modell, "Bauart", "Type", "Bauart", A::Text, L | N | O},
    {Modell, "Gattung", "Category", "Gattung", A::Text, L | O},
    {Modell, "Lieferant", "Vendor", "Lieferant", A::Vorgabe, L},
    {Modell, "Lieferantennr.", "Vendor No.", "LieferNr", A::Text, L},
    {Modell, "Abnahme", "Acceptance", "Abnahme", A::Datum, L},
    {Modell, "Z-Stellung", "Park", "ZStellung", A::Datum, L},
    {Modell, "Ausmusterung", "Rejection", "Ausmusterung", A::Datum, L},
    {Modell, "Verschrottung", "Scrapping", "Verschrottung", A::Datum, L},
    {Modell, "Gewicht (Original)", "Weight (Original)", "Gewicht", A::Mass, L},
    {Modell, "Leistung", "Power", "Leistung", A::Mass, L},
    {Modell, "LüP", "Length", "LueP", A::Mass, L},
    {Modell, "Anzugskraft", "Attraction", "Anzug", A::Mass, L},
    {Modell, "Erstes Baujahr", "First Year", "ErstBaujahr", A::Jahr, L},
    {Modell, "Baujahr", "Year", "Baujahr", A::Jahr, L},
    {Modell, "Letztes Baujahr", "Last Year", "LetztBaujahr", A::Jahr, L},
    {Modell, "Stromsystem", "Power", "Stromsystem", A::Vorgabe, L},
    {Modell, "Maschine", "Engine", "Motor", A::Text, L},
    {Modell, "Getriebe", "Gear", "Getriebe", A::Text, L},
    {Modell, "Antrieb", "Transmission", "Antrieb", A::Text, L},
    {Modell, "Geschwindigkeit 1", "Speed 1", "Geschwindigkeit1", A::Mass, L},
    {Modell, "Geschwindigkeit 2", "Speed 2", "Geschwindigkeit2", A::Mass, L},
    {Modell, "Geschwindigkeit 3", "Speed 3", "Geschwindigkeit3", A::Mass, L},
    {Modell, "Text (Original)", "Text (Original)", "OrgText", A::Text, L | N},
    {Modell, "Notiz", "Notice", "NotizPlain", A::Notiz, 0, "NotizStyled"},
    {Historie, "Aktion (Historie)", "Action (History)", "Aktion", A::Vorgabe},
    {Historie, "Datum (Historie)", "Date (History)", "Datum", A::Datum},
    {Historie, "Titel (Historie)", "Title (History)", "Titel", A::Text},
    {Historie, "Text (Historie)", "Text (History)", "Textfeld", A::Notiz, 0, "TextStyled"},
    {Ersatz, "Art (Ersatzteil)", "Item (Spare part)", "Art", A::Vorgabe},
    {Ersatz, "Hersteller (Ersatzteil)", "Maker (Spare Part)", "Hersteller", A::Vorgabe},
    {Ersatz, "Artikelnummer (Ersatzteil)", "Item Number (Spare Part)", "ArtikelNummer", A::Text},
    {Ersatz, "Anzahl (Ersatzteil)", "Number (Spare Part)", "Anzahl", A::Mass},
    {Ersatz, "Preis (Ersatzteil)", "Price (Spare Part)", "Preis", A::Betrag},
    {Ersatz, "Text (Ersatzteil)", "Text (Spare Part)", "Textfeld", A::Notiz, 0, "TextStyled"},
    {Funktion, "Funktion (Funktion)", "Function (Function)", "Funktion", A::Vorgabe},
    {Funktion, "Nummer (Funktion)", "Number (Function)", "Nummer", A::Text},
    {Funktion, "Wert (Funktion)", "Value (Function)", "Wert", A::Text},
    {Funktion, "Text (Funktion)", "Text (Function)", "Textfeld", A::Notiz, 0, "TextStyled"},
    {Leben, "Dienststelle (Lebenslauf)", "Home (Asset History)", "Dienststelle", A::Text},
    {Leben, "Von (Lebenslauf)", "From (Asset History)", "VonDatum", A::Datum},
    {Leben, "Bis (Lebenslauf)", "Till (Asset History)", "BisDatum", A::Datum},
    {Leben, "Lackierung (Lebenslauf)", "Painting (Asset History)", "Lackierung", A::Vorgabe},
    {Leben, "Bild (Lebenslauf)", "Picture (Asset History)", "Bild", A::Bild},
    {Leben, "Einsatz (Lebenslauf)", "Usage (Asset History)", "Einsatz", A::Text},
    {Leben, "Umbauten (Lebenslauf)", "Changes (Asset History)", "Umbauten", A::Text},
    {Leben, "Text (Lebenslauf)", "Text (Asset History)", "Textfeld", A::Notiz, 0, "TextStyled"},
    {Zug, "Zug (Zugbildung)", "Train (Marshaling)", "Zug", A::Vorgabe},
    {Zug, "Wagen Nr. (Zugbildung)", "Number (Marshaling)", "WagenNr", A::Text},
    {Zug, "Titel (Zugbildung)", "Title (Marshaling)", "Titel", A::Text},
    {Zug, "Text (Zugbildung)", "Text (Marshaling)", "Textfeld", A::Notiz, 0, "TextStyled"},
};
// clang-format on

constexpr size_t listenFelder()
{
    size_t n = 0;
    while (n < std::size(zeilen) && zeilen[n].Hat(InModellListe))
        ++n;
    return n;
}

constexpr bool listenFelderVorn()
{
    for (size_t i = listenFelder(); i < std::size(zeilen); ++i) {
        if (zeilen[i].Hat(InModellListe))
            return false;
    }
    return true;
}

static_assert(std::size(zeilen) == 107);
static_assert(listenFelder() == 80 && listenFelderVorn());

} // namespace

std::span<const Spalte> Alle()
{
    return zeilen;
}

std::span<const Spalte> ListenFelder()
{
    return std::span<const Spalte>(zeilen).first(listenFelder());
}

const Spalte *ListenFeld(const QString &titel)
{
    // Keys folded to lower case; a list build looks each shown key up once.
    static const QHash<QString, const Spalte *> nachTitel = [] {
        QHash<QString, const Spalte *> h;
        for (const Spalte &s : ListenFelder())
            h.insert(QString::fromUtf8(s.deutsch).toCaseFolded(), &s);
        return h;
    }();
    return nachTitel.value(titel.toCaseFolded(), nullptr);
}

} // namespace ListenSpalten
