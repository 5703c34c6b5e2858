#include "core/prefs/ResourcenSpalten.h"

#include <QCoreApplication>

namespace Resourcen {

QString ResSpaltenDeutsch()
{
    return QCoreApplication::translate(
        "Resourcen",
        "11Kategorie 1;11Kategorie 2;11Kategorie 3;11Kategorie 4;11Kategorie 5;"
        "11Gesellschaft;11Baureihe;11Betriebsnummer;11Achsfolge;11Tender;11Hersteller;"
        "11Epoche;11Artikelnummer;11Gleissystem;11Mindestradius;11Ort;11Bewertung;"
        "11Anzahl;11Seriennummer;11Sammlungsnummer;11Gewicht (Modell);11Länge;11Maßstab;"
        "11Bild 1;11Bild 2;11Bild 3;11Bild 4;11Angetriebene Achsen;11Haftreifen;11Motor;"
        "11Pantograph;11Schwungmasse;11Händler;11Kupplung;11Lackierung;11Gesupert;"
        "11Ladegut;11Aufschrift;11Sondermodell;11Erstes Produktionsjahr;"
        "11Letztes Produktionsjahr;11Beleuchtung;11Katalogpreis;11Aktueller Wert;"
        "11Originalverpackung;11Kaufpreis;11Kaufdatum;11Verkaufspreis;11Verkaufsdatum;"
        "11Text (Modell);11Adresse (Digital);11Decoder;11Schnittstelle;11Anschluss;"
        "11Protokoll;11Sound;11Rauchgenerator;11Bauart;11Gattung;11Lieferant;"
        "11Lieferantennr.;11Abnahme;11Z-Stellung;11Ausmusterung;11Verschrottung;"
        "11Gewicht (Original);11Leistung;11LüP;11Anzugskraft;11Erstes Baujahr;11Baujahr;"
        "11Letztes Baujahr;11Stromsystem;11Maschine;11Getriebe;11Antrieb;"
        "11Geschwindigkeit 1;11Geschwindigkeit 2;11Geschwindigkeit 3;11Text (Original);"
        "10Notiz;20Aktion (Historie);20Datum (Historie);20Titel (Historie);"
        "20Text (Historie);30Art (Ersatzteil);30Hersteller (Ersatzteil);"
        "30Artikelnummer (Ersatzteil);30Anzahl (Ersatzteil);30Preis (Ersatzteil);"
        "30Text (Ersatzteil);40Funktion (Funktion);40Nummer (Funktion);40Wert (Funktion);"
        "40Text (Funktion);50Dienststelle (Lebenslauf);50Von (Lebenslauf);"
        "50Bis (Lebenslauf);50Lackierung (Lebenslauf);50Bild (Lebenslauf);"
        "50Einsatz (Lebenslauf);50Umbauten (Lebenslauf);50Text (Lebenslauf);"
        "60Zug (Zugbildung);60Wagen Nr. (Zugbildung);60Titel (Zugbildung);"
        "60Text (Zugbildung)",
        "ResSpaltenDeutsch");
}

QString ResSpaltenEnglisch()
{
    return QCoreApplication::translate(
        "Resourcen",
        "Category 1;Category 2;Category 3;Category 4;Category 5;Railway;Class;Number;"
        "Axles;Tender;Maker;Era;Item Number;Track;Minimum radius;Place;Rating;Number;"
        "Serial Number;Collection number;Weight (Model);Length;Scale;Picture 1;Picture 2;"
        "Picture 3;Picture 4;Driven axles;Traction tyre;Engine;Pantograph;Flywheel;"
        "Dealer;Coupler;Painting;Optimized;Freight;Label;Limited edition;First Year;"
        "Last Year;Lights;Price;Current Price;Original Packing;Purchase Price;"
        "Purchase Date;Sales Price;Sales Date;Text (Model);Address (digital);Decoder;"
        "Interface;Connector;Protocol;Sound;Smoke Generator;Type;Category;Vendor;"
        "Vendor No.;Acceptance;Park;Rejection;Scrapping;Weight (Original);Power;Length;"
        "Attraction;First Year;Year;Last Year;Power;Engine;Gear;Transmission;Speed 1;"
        "Speed 2;Speed 3;Text (Original);Notice;Action (History);Date (History);"
        "Title (History);Text (History);Item (Spare part);Maker (Spare Part);"
        "Item Number (Spare Part);Number (Spare Part);Price (Spare Part);"
        "Text (Spare Part);Function (Function);Number (Function);Value (Function);"
        "Text (Function);Home (Asset History);From (Asset History);Till (Asset History);"
        "Painting (Asset History);Picture (Asset History);Usage (Asset History);"
        "Changes (Asset History);Text (Asset History);Train (Marshaling);"
        "Number (Marshaling);Title (Marshaling);Text (Marshaling)",
        "ResSpaltenEnglisch");
}

QString ResSpaltenInitial()
{
    return QCoreApplication::translate(
        "Resourcen",
        "Kategorie 1;Kategorie 2;Kategorie 3;Kategorie 4;Kategorie 5;Gesellschaft;Baureihe;"
        "Hersteller;Artikelnummer;Händler;Kaufpreis;Kaufdatum;Bauart;Text (Original)",
        "ResSpaltenInitial");
}

} // namespace Resourcen
