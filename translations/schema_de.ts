<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DBAktualisieren</name>
    <message>
        <location filename="../src/core/db/DBSchemaNummer.cpp" line="84"/>
        <source>Die Version der Datenbank wird nicht mehr direkt unterstützt.

Um diese Datenbankdatei auf die aktuelle Version zu migrieren müssen Sie die Version 8 von ^P von unserer Homepage laden. Bitte entpacken und starten sie diese einmal. Nach dem Beenden können Sie die diese Version wieder starten. Die letzten Updates werden danach wieder automatisch durchgeführt.</source>
        <comment>ResKeinUpdate</comment>
        <translation>Die Version der Datenbank wird nicht mehr direkt unterstützt.

Um diese Datenbankdatei auf die aktuelle Version zu migrieren müssen Sie die Version 8 von ^P von unserer Homepage laden. Bitte entpacken und starten sie diese einmal. Nach dem Beenden können Sie die diese Version wieder starten. Die letzten Updates werden danach wieder automatisch durchgeführt.</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBSchemaNummer.cpp" line="96"/>
        <source>Error while updating the database file

An error occurred while updating the database file. Please contact the Gleisbuch team to correct the problem.</source>
        <comment>ResFehlerUpdateDB</comment>
        <translation>Fehler beim Aktualisieren der Datenbankdatei

Beim Aktualisieren der Datenbankdatei ist ein Fehler aufgetreten. Bitte wenden Sie sich an das Gleisbuch-Team, damit das Problem behoben werden kann.</translation>
    </message>
</context>
<context>
    <name>DBAnlegen</name>
    <message>
        <location filename="../src/core/db/DBAnlegen.cpp" line="216"/>
        <source>Imposible to create database</source>
        <comment>ResAnlegeFehler</comment>
        <translation>Die Datenbank konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegen.cpp" line="222"/>
        <source>You selected no valid database</source>
        <comment>ResNoDB</comment>
        <translation>Sie haben keine gültige Datenbank ausgewählt</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegen.cpp" line="227"/>
        <source>The chosen file is the database in use and cannot be replaced by a new one.<byte value="xd"/><byte value="xd"/>Please choose another name for the new database.</source>
        <comment>ResOffeneDB</comment>
        <translation>Die gewählte Datei ist die geöffnete Datenbank und kann nicht durch eine neue ersetzt werden.<byte value="xd"/><byte value="xd"/>Bitte wählen Sie einen anderen Namen für die neue Datenbank.</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="212"/>
        <source>Maintenance;Repair;Retrofit</source>
        <comment>VorgabeAktion</comment>
        <translation>Wartung;Reparatur;Umbau</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="216"/>
        <source>2 Lights;3 Lights</source>
        <comment>VorgabeBeleuchtArt</comment>
        <translation>2 Lichter;3 Lichter</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="220"/>
        <source>1 very well;2 well;3 satisfying;4 sufficent;5 imperfect</source>
        <comment>VorgabeBewertung</comment>
        <translation>1 sehr gut;2 gut;3 befriedigend;4 ausreichend;5 mangelhaft</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="225"/>
        <source>DSS</source>
        <comment>VorgabeDigitalSchnittstelle</comment>
        <translation>DSS</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="229"/>
        <source>Wheels;Motor;Lamp</source>
        <comment>VorgabeErsatzteil</comment>
        <translation>Räder;Motor;Lampe</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="233"/>
        <source>Slow gear;Fast gear;Freight transport;Passenger transport</source>
        <comment>VorgabeGeschwindigkeit</comment>
        <translation>Langsamgang;Schnellgang;Güterverkehr;Personenverkehr</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="239"/>
        <source>2 Leiter;3 Leiter</source>
        <comment>VorgabeGleissystem</comment>
        <translation>2 Leiter;3 Leiter</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="243"/>
        <source>Red;Blue;White;Black</source>
        <comment>VorgabeLackierung</comment>
        <translation>Rot;Blau;Weiß;Schwarz</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="247"/>
        <source>3-pole;5-pole;5-pole slope grooved;Can motor;Sinus</source>
        <comment>VorgabeMotorTyp</comment>
        <translation>3-polig;5-polig;5-polig schräg genutet;Rundmotor;Sinus</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="252"/>
        <source>Exhibition;Suitcase;Showcase;Lent</source>
        <comment>VorgabeOrt</comment>
        <translation>Ausstellung;Koffer;Vitrine;Verliehen</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="257"/>
        <source>SBS 54;Single arm;Diamond;Lyra</source>
        <comment>VorgabePantograph</comment>
        <translation>SBS 54;Einholm;Schere;Lyra</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="262"/>
        <source>Wanted;Ownership;Sold;Scrapped</source>
        <comment>KategorieEbene1</comment>
        <translation>Gesucht;Besitz;Verkauft;Verschrottet</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="267"/>
        <source>Car;Locomotive;Railcar;Wagon;Set</source>
        <comment>KategorieEbene3</comment>
        <translation>Auto;Lokomotive;Triebwagen;Wagen;Set</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="272"/>
        <source>Electric;Diesel;Steam</source>
        <comment>KategorieEbene4</comment>
        <translation>Elektro;Diesel;Dampf</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="276"/>
        <source>Passenger;Goods</source>
        <comment>KategorieEbene5</comment>
        <translation>Personenverkehr;Güterverkehr</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="280"/>
        <source>Wagon</source>
        <comment>ResWaggon</comment>
        <translation>Wagen</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="284"/>
        <source>Car</source>
        <comment>ResAuto</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAnlegenVorgaben.cpp" line="288"/>
        <source>Railcar</source>
        <comment>ResTriebwagen</comment>
        <translation>Triebwagen</translation>
    </message>
</context>
<context>
    <name>Resourcen</name>
    <message>
        <location filename="../src/core/prefs/ResourcenSpalten.cpp" line="9"/>
        <source>11Kategorie 1;11Kategorie 2;11Kategorie 3;11Kategorie 4;11Kategorie 5;11Gesellschaft;11Baureihe;11Betriebsnummer;11Achsfolge;11Tender;11Hersteller;11Epoche;11Artikelnummer;11Gleissystem;11Mindestradius;11Ort;11Bewertung;11Anzahl;11Seriennummer;11Sammlungsnummer;11Gewicht (Modell);11Länge;11Maßstab;11Bild 1;11Bild 2;11Bild 3;11Bild 4;11Angetriebene Achsen;11Haftreifen;11Motor;11Pantograph;11Schwungmasse;11Händler;11Kupplung;11Lackierung;11Gesupert;11Ladegut;11Aufschrift;11Sondermodell;11Erstes Produktionsjahr;11Letztes Produktionsjahr;11Beleuchtung;11Katalogpreis;11Aktueller Wert;11Originalverpackung;11Kaufpreis;11Kaufdatum;11Verkaufspreis;11Verkaufsdatum;11Text (Modell);11Adresse (Digital);11Decoder;11Schnittstelle;11Anschluss;11Protokoll;11Sound;11Rauchgenerator;11Bauart;11Gattung;11Lieferant;11Lieferantennr.;11Abnahme;11Z-Stellung;11Ausmusterung;11Verschrottung;11Gewicht (Original);11Leistung;11LüP;11Anzugskraft;11Erstes Baujahr;11Baujahr;11Letztes Baujahr;11Stromsystem;11Maschine;11Getriebe;11Antrieb;11Geschwindigkeit 1;11Geschwindigkeit 2;11Geschwindigkeit 3;11Text (Original);10Notiz;20Aktion (Historie);20Datum (Historie);20Titel (Historie);20Text (Historie);30Art (Ersatzteil);30Hersteller (Ersatzteil);30Artikelnummer (Ersatzteil);30Anzahl (Ersatzteil);30Preis (Ersatzteil);30Text (Ersatzteil);40Funktion (Funktion);40Nummer (Funktion);40Wert (Funktion);40Text (Funktion);50Dienststelle (Lebenslauf);50Von (Lebenslauf);50Bis (Lebenslauf);50Lackierung (Lebenslauf);50Bild (Lebenslauf);50Einsatz (Lebenslauf);50Umbauten (Lebenslauf);50Text (Lebenslauf);60Zug (Zugbildung);60Wagen Nr. (Zugbildung);60Titel (Zugbildung);60Text (Zugbildung)</source>
        <comment>ResSpaltenDeutsch</comment>
        <translation>11Kategorie 1;11Kategorie 2;11Kategorie 3;11Kategorie 4;11Kategorie 5;11Gesellschaft;11Baureihe;11Betriebsnummer;11Achsfolge;11Tender;11Hersteller;11Epoche;11Artikelnummer;11Gleissystem;11Mindestradius;11Ort;11Bewertung;11Anzahl;11Seriennummer;11Sammlungsnummer;11Gewicht (Modell);11Länge;11Maßstab;11Bild 1;11Bild 2;11Bild 3;11Bild 4;11Angetriebene Achsen;11Haftreifen;11Motor;11Pantograph;11Schwungmasse;11Händler;11Kupplung;11Lackierung;11Gesupert;11Ladegut;11Aufschrift;11Sondermodell;11Erstes Produktionsjahr;11Letztes Produktionsjahr;11Beleuchtung;11Katalogpreis;11Aktueller Wert;11Originalverpackung;11Kaufpreis;11Kaufdatum;11Verkaufspreis;11Verkaufsdatum;11Text (Modell);11Adresse (Digital);11Decoder;11Schnittstelle;11Anschluss;11Protokoll;11Sound;11Rauchgenerator;11Bauart;11Gattung;11Lieferant;11Lieferantennr.;11Abnahme;11Z-Stellung;11Ausmusterung;11Verschrottung;11Gewicht (Original);11Leistung;11LüP;11Anzugskraft;11Erstes Baujahr;11Baujahr;11Letztes Baujahr;11Stromsystem;11Maschine;11Getriebe;11Antrieb;11Geschwindigkeit 1;11Geschwindigkeit 2;11Geschwindigkeit 3;11Text (Original);10Notiz;20Aktion (Historie);20Datum (Historie);20Titel (Historie);20Text (Historie);30Art (Ersatzteil);30Hersteller (Ersatzteil);30Artikelnummer (Ersatzteil);30Anzahl (Ersatzteil);30Preis (Ersatzteil);30Text (Ersatzteil);40Funktion (Funktion);40Nummer (Funktion);40Wert (Funktion);40Text (Funktion);50Dienststelle (Lebenslauf);50Von (Lebenslauf);50Bis (Lebenslauf);50Lackierung (Lebenslauf);50Bild (Lebenslauf);50Einsatz (Lebenslauf);50Umbauten (Lebenslauf);50Text (Lebenslauf);60Zug (Zugbildung);60Wagen Nr. (Zugbildung);60Titel (Zugbildung);60Text (Zugbildung)</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/ResourcenSpalten.cpp" line="40"/>
        <source>Category 1;Category 2;Category 3;Category 4;Category 5;Railway;Class;Number;Axles;Tender;Maker;Era;Item Number;Track;Minimum radius;Place;Rating;Number;Serial Number;Collection number;Weight (Model);Length;Scale;Picture 1;Picture 2;Picture 3;Picture 4;Driven axles;Traction tyre;Engine;Pantograph;Flywheel;Dealer;Coupler;Painting;Optimized;Freight;Label;Limited edition;First Year;Last Year;Lights;Price;Current Price;Original Packing;Purchase Price;Purchase Date;Sales Price;Sales Date;Text (Modell);Address (digital);Decoder;Interface;Connector;Protocol;Sound;Smoke Generator;Type;Category;Vendor;Vendor No.;Acceptance;Park;Rejection;Scrapping;Weight (Original);Power;Length;Attraction;First Year;Year;Last Year;Power;Engine;Gear;Transmission;Speed 1;Speed 2;Speed 3;Text (Original);Notice;Action (History);Date (History);Title (History);Text (History);Item (Spare part);Maker (Spare Part);Item Number (Spare Part);Number (Spare Part);Price (Spare Part);Text (Spare Part);Function (Function);Number (Function);Value (Function);Text (Function);Home (Asset History);From (Asset History);Till (Asset History);Painting (Asset History);Picture (Asset History);Usage (Asset History);Changes (Asset History);Text (Asset History);Train (Marshaling);Number (Marshaling);Title (Marshaling);Text (Marshaling)</source>
        <comment>ResSpaltenEnglisch</comment>
        <translation>Category 1;Category 2;Category 3;Category 4;Category 5;Railway;Class;Number;Axles;Tender;Maker;Era;Item Number;Track;Minimum radius;Place;Rating;Number;Serial Number;Collection number;Weight (Model);Length;Scale;Picture 1;Picture 2;Picture 3;Picture 4;Driven axles;Traction tyre;Engine;Pantograph;Flywheel;Dealer;Coupler;Painting;Optimized;Freight;Label;Limited edition;First Year;Last Year;Lights;Price;Current Price;Original Packing;Purchase Price;Purchase Date;Sales Price;Sales Date;Text (Modell);Address (digital);Decoder;Interface;Connector;Protocol;Sound;Smoke Generator;Type;Category;Vendor;Vendor No.;Acceptance;Park;Rejection;Scrapping;Weight (Original);Power;Length;Attraction;First Year;Year;Last Year;Power;Engine;Gear;Transmission;Speed 1;Speed 2;Speed 3;Text (Original);Notice;Action (History);Date (History);Title (History);Text (History);Item (Spare part);Maker (Spare Part);Item Number (Spare Part);Number (Spare Part);Price (Spare Part);Text (Spare Part);Function (Function);Number (Function);Value (Function);Text (Function);Home (Asset History);From (Asset History);Till (Asset History);Painting (Asset History);Picture (Asset History);Usage (Asset History);Changes (Asset History);Text (Asset History);Train (Marshaling);Number (Marshaling);Title (Marshaling);Text (Marshaling)</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/ResourcenSpalten.cpp" line="65"/>
        <source>Kategorie 1;Kategorie 2;Kategorie 3;Kategorie 4;Kategorie 5;Gesellschaft;Baureihe;Hersteller;Artikelnummer;Händler;Kaufpreis;Kaufdatum;Bauart;Text (Original)</source>
        <comment>ResSpaltenInitial</comment>
        <translation>Kategorie 1;Kategorie 2;Kategorie 3;Kategorie 4;Kategorie 5;Gesellschaft;Baureihe;Hersteller;Artikelnummer;Händler;Kaufpreis;Kaufdatum;Bauart;Text (Original)</translation>
    </message>
</context>
</TS>
