<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GlobaleDaten</name>
    <message>
        <location filename="../src/core/prefs/GlobaleDaten.cpp" line="72"/>
        <source>Version ^0</source>
        <comment>VersionsAusgabe</comment>
        <translation>Version ^0</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/GlobaleDaten.cpp" line="77"/>
        <source>English</source>
        <comment>Variante</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/GlobaleDaten.cpp" line="82"/>
        <source>https://www.gleisbuch.example/Seiten/Englisch/Programme/Gleisbuch.html</source>
        <comment>ProduktURL</comment>
        <translation>https://www.gleisbuch.example/Seiten/Deutsch/Programme/Gleisbuch.html</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/GlobaleDaten.cpp" line="89"/>
        <source>https://www.gleisbuch.example/Seiten/Englisch/</source>
        <comment>AutorURL</comment>
        <translation>https://www.gleisbuch.example/Seiten/Deutsch/</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/GlobaleDaten.cpp" line="95"/>
        <source>mailto:info@gleisbuch.example?subject=^P</source>
        <comment>AutorSMTP</comment>
        <translation>mailto:info@gleisbuch.example?subject=^P</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/GlobaleDaten.cpp" line="101"/>
        <source>https://www.gleisbuch.example/Seiten/Englisch/privacy.html</source>
        <comment>DatenschutzURL</comment>
        <translation>https://www.gleisbuch.example/Seiten/Deutsch/privacy.html</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/GlobaleDaten.cpp" line="108"/>
        <source>,Feb.,Mar.,Apr.,Mai,Jun.,Jul.,Aug.,Sep.,Oct.,Nov.,Dec.</source>
        <comment>GraphikMonate</comment>
        <translation>,Feb.,Mär.,Apr.,Mai,Jun.,Jul.,Aug.,Sep.,Okt.,Nov.,Dez.</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/GlobaleDaten.cpp" line="114"/>
        <source>t,kg,lb,g</source>
        <comment>GewichtEinheiten</comment>
        <translation>t,kg,lb,g</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/GlobaleDaten.cpp" line="119"/>
        <source>kW,hp,hpi,W,kpm/s,kcal/h</source>
        <comment>LeistungEinheiten</comment>
        <translation>kW,hp,hpi,W,kpm/s,kcal/h</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/GlobaleDaten.cpp" line="125"/>
        <source>URL;File;Picture;Notice</source>
        <comment>DokumentenArten</comment>
        <translation>URL;Datei;Bild;Notiz</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/GlobaleDaten.cpp" line="131"/>
        <source>User guide.pdf</source>
        <comment>DokuDatei</comment>
        <translation>User guide.pdf</translation>
    </message>
</context>
<context>
    <name>Resourcen</name>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="9"/>
        <source>Change</source>
        <comment>ResAendern</comment>
        <translation>Ändern</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="14"/>
        <source>Insert</source>
        <comment>ResEinfuegen</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="19"/>
        <source>Copy</source>
        <comment>ResKopieren</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="24"/>
        <source>Delete</source>
        <comment>ResLoeschen</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="29"/>
        <source>New</source>
        <comment>ResNeu</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="34"/>
        <source>New</source>
        <comment>ResNeuEintrag</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="39"/>
        <source>OK</source>
        <comment>ResOK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="44"/>
        <source>Cancel</source>
        <comment>ResAbbrechen</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="49"/>
        <source>Update</source>
        <comment>ResAktualisieren</comment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="54"/>
        <source>Please update</source>
        <comment>ResBitteAktualisieren</comment>
        <translation>Bitte aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="59"/>
        <source>Close</source>
        <comment>ResSchliessen</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="64"/>
        <source>Quit</source>
        <comment>ResBeenden</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="69"/>
        <source>Clipboard</source>
        <comment>ResZwischenablage</comment>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="74"/>
        <source>Back</source>
        <comment>ResZurueck</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="79"/>
        <source>Abstract</source>
        <comment>ResSteckbrief</comment>
        <translation>Steckbrief</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="84"/>
        <source>Text Color</source>
        <comment>ResTextfarbe</comment>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="89"/>
        <source>Model</source>
        <comment>ResModell</comment>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="94"/>
        <source>Digital</source>
        <comment>ResDigital</comment>
        <translation>Digital</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="99"/>
        <source>Original</source>
        <comment>ResOriginal</comment>
        <translation>Original</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="104"/>
        <source>Notice</source>
        <comment>ResNotiz</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="109"/>
        <source>Synchronization</source>
        <comment>ResSynchronisation</comment>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="114"/>
        <source>Original Packing</source>
        <comment>ResOriginalverpackung</comment>
        <translation>Originalverpackung</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="119"/>
        <source>Smoke Generator</source>
        <comment>ResRauch</comment>
        <translation>Rauchgenerator</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="124"/>
        <source>Sound</source>
        <comment>ResSound</comment>
        <translation>Sound</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="129"/>
        <source>Optimized</source>
        <comment>ResGesupert</comment>
        <translation>Gesupert</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="134"/>
        <source>Limited edition</source>
        <comment>ResSondermodell</comment>
        <translation>Sondermodell</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="139"/>
        <source>Update existing entries</source>
        <comment>ResUeberschreiben</comment>
        <translation>Vorhandene Einträge aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="144"/>
        <source>Add default values from import</source>
        <comment>ResErgaenzen</comment>
        <translation>Vorgabewerte aus dem Import ergänzen</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="150"/>
        <source>Pixel</source>
        <comment>ResPixel</comment>
        <translation>Pixel</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="155"/>
        <source>Test data...</source>
        <comment>ResTesten</comment>
        <translation>Daten prüfen...</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="160"/>
        <source>Exporting file...</source>
        <comment>ResExportiere</comment>
        <translation>Exportiere Datei...</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="165"/>
        <source>Import file...</source>
        <comment>ResImportiere</comment>
        <translation>Importiere Datei...</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="170"/>
        <source>Expand list...</source>
        <comment>ResErweitere</comment>
        <translation>Liste aufklappen...</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="175"/>
        <source>Vendor:</source>
        <comment>ResLieferantDP</comment>
        <translation>Lieferant:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="180"/>
        <source>Vendor No.:</source>
        <comment>ResLieferNrDP</comment>
        <translation>Lieferantennr.:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="185"/>
        <source>First Year:</source>
        <comment>ResErstBaujahrDP</comment>
        <translation>Erstes Baujahr:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="190"/>
        <source>Last Year:</source>
        <comment>ResLetztBaujahrDP</comment>
        <translation>Letztes Baujahr:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="195"/>
        <source>Year:</source>
        <comment>ResBaujahrDP</comment>
        <translation>Baujahr:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="200"/>
        <source>Acceptan.:</source>
        <comment>ResAbnahmeDP</comment>
        <translation>Abnahme:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="205"/>
        <source>Rejection:<byte value="xd"/></source>
        <comment>ResAusmustDP</comment>
        <translation>Ausmusterung:<byte value="xd"/></translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="210"/>
        <source>Scrapping:</source>
        <comment>ResVerschrottlDP</comment>
        <translation>Verschrottung:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="215"/>
        <source>Park:</source>
        <comment>ResZStellungDP</comment>
        <translation>Z-Stellung:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="220"/>
        <source>Weight:</source>
        <comment>ResGewichtDP</comment>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="225"/>
        <source>Len.:</source>
        <comment>ResLuepDP</comment>
        <translation>LüP:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="230"/>
        <source>Length:</source>
        <comment>ResLaengeDP</comment>
        <translation>Länge:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="235"/>
        <source>Maximum speed:</source>
        <comment>ResHoechstGeschwDP</comment>
        <translation>Höchstgeschw.:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="240"/>
        <source>Power:</source>
        <comment>ResLeistungDP</comment>
        <translation>Leistung:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="245"/>
        <source>Attraction:</source>
        <comment>ResAnzugDP</comment>
        <translation>Anzugskraft:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="250"/>
        <source>Engine:</source>
        <comment>ResMotorDP</comment>
        <translation>Motor:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="255"/>
        <source>Engine:</source>
        <comment>ResMaschineDP</comment>
        <translation>Maschine:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="260"/>
        <source>Gear:</source>
        <comment>ResGetriebeDP</comment>
        <translation>Getriebe:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="265"/>
        <source>Trans.:</source>
        <comment>ResAntriebDP</comment>
        <translation>Antrieb:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="270"/>
        <source>Power:</source>
        <comment>ResStromSystemDP</comment>
        <translation>Stromsystem:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="275"/>
        <source>Connector:</source>
        <comment>ResAnschlussDP</comment>
        <translation>Anschluss:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="280"/>
        <source>Axles:</source>
        <comment>ResAchsfolgeDP</comment>
        <translation>Achsfolge:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="285"/>
        <source>Driven axles:</source>
        <comment>ResAngAchsenDP</comment>
        <translation>Angetr. Achsen:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="290"/>
        <source>Lights:</source>
        <comment>ResBeleuchtungDP</comment>
        <translation>Beleuchtung:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="295"/>
        <source>Interface:</source>
        <comment>ResSchnittstelleDP</comment>
        <translation>Schnittstelle:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="300"/>
        <source>Traction tire:</source>
        <comment>ResHaftreifenDP</comment>
        <translation>Haftreifen:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="305"/>
        <source>Coupler:</source>
        <comment>ResKupplungsArtDP</comment>
        <translation>Kupplung:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="310"/>
        <source>Pantograph:</source>
        <comment>ResPantographDP</comment>
        <translation>Pantograph:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="315"/>
        <source>Flywheel:</source>
        <comment>ResSchwungmasseDP</comment>
        <translation>Schwungmasse:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="320"/>
        <source>Tender:</source>
        <comment>ResTenderDP</comment>
        <translation>Tender:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="325"/>
        <source>Type:</source>
        <comment>ResBauartDP</comment>
        <translation>Bauart:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="330"/>
        <source>Category:</source>
        <comment>ResGattungDP</comment>
        <translation>Gattung:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="335"/>
        <source>Item Number:</source>
        <comment>ResArtikelnrDP</comment>
        <translation>Artikelnummer:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="340"/>
        <source>Price:</source>
        <comment>ResKatalogpreisDP</comment>
        <translation>Katalogpreis:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="345"/>
        <source>Purchase Price:</source>
        <comment>ResKaufpreisDP</comment>
        <translation>Kaufpreis:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="350"/>
        <source>Painting:</source>
        <comment>ResLackierungDP</comment>
        <translation>Lackierung:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="355"/>
        <source>Freight:</source>
        <comment>ResLadegutDP</comment>
        <translation>Ladegut:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="360"/>
        <source>Label:</source>
        <comment>ResAufschriftDP</comment>
        <translation>Aufschrift:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="365"/>
        <source>Minimum radius:</source>
        <comment>ResMinRadiusDP</comment>
        <translation>Mindestradius:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="370"/>
        <source>Collection number:<byte value="xd"/></source>
        <comment>ResSammlungsNummerDP</comment>
        <translation>Sammlungsnummer:<byte value="xd"/></translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="375"/>
        <source>Number:</source>
        <comment>ResAnzahlDP</comment>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="380"/>
        <source>Text:</source>
        <comment>ResTextDP</comment>
        <translation>Text:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="385"/>
        <source>Category:</source>
        <comment>ResKategorieDP</comment>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="390"/>
        <source>Railway:</source>
        <comment>ResGesellschaftDP</comment>
        <translation>Gesellschaft:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="395"/>
        <source>Class:</source>
        <comment>ResBaureiheDP</comment>
        <translation>Baureihe:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="400"/>
        <source>Maker:</source>
        <comment>ResHerstellerDP</comment>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="405"/>
        <source>Dealer:</source>
        <comment>ResHaendlerDP</comment>
        <translation>Händler:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="410"/>
        <source>Era:</source>
        <comment>ResEpocheDP</comment>
        <translation>Epoche:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="415"/>
        <source>Place:</source>
        <comment>ResOrtDP</comment>
        <translation>Ort:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="420"/>
        <source>Rating:</source>
        <comment>ResBewertungDP</comment>
        <translation>Bewertung:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="425"/>
        <source>Track:</source>
        <comment>ResGleisSystemDP</comment>
        <translation>Gleissystem:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="430"/>
        <source>Protocol:</source>
        <comment>ResProtokollDP</comment>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="435"/>
        <source>Scale:</source>
        <comment>ResMassstabDP</comment>
        <translation>Maßstab:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="440"/>
        <source>Production:</source>
        <comment>ResProduktionsjahreDP</comment>
        <translation>Produktion:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="445"/>
        <source>Purchase Date:</source>
        <comment>ResKaufdatumDP</comment>
        <translation>Kaufdatum:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="450"/>
        <source>Sales Date:</source>
        <comment>ResVerkaufsdatumDP</comment>
        <translation>Verkaufsdatum:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="455"/>
        <source>Train:</source>
        <comment>ResZugDP</comment>
        <translation>Zug:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="460"/>
        <source>Filter:</source>
        <comment>ResFilterDP</comment>
        <translation>Filter:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="465"/>
        <source>View:</source>
        <comment>ResAnsichtDP</comment>
        <translation>Ansicht:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="470"/>
        <source>Action:</source>
        <comment>ResAktionDP</comment>
        <translation>Aktion:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="475"/>
        <source>Item:</source>
        <comment>ResArtDP</comment>
        <translation>Art:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="480"/>
        <source>Titel:</source>
        <comment>ResTitelDP</comment>
        <translation>Titel:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="485"/>
        <source>Single price:</source>
        <comment>ResEinzelPreisDP</comment>
        <translation>Einzelpreis:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="490"/>
        <source>Total price:</source>
        <comment>ResGesamtPreisDP</comment>
        <translation>Gesamtpreis:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="495"/>
        <source>No.:</source>
        <comment>ResWagenNrDP</comment>
        <translation>Wagen Nr.:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="500"/>
        <source>Home:</source>
        <comment>ResDienststelleDP</comment>
        <translation>Dienststelle:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="505"/>
        <source>File:</source>
        <comment>ResDateiDP</comment>
        <translation>Datei:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="510"/>
        <source>Preview:</source>
        <comment>ResVorschauDP</comment>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="515"/>
        <source>Select columns</source>
        <comment>ResSpaltenListeTitelDP</comment>
        <translation>Spalten auswählen</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="520"/>
        <source>Font:</source>
        <comment>ResSchriftartDP</comment>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="525"/>
        <source>Size:</source>
        <comment>ResGroesseDP</comment>
        <translation>Größe:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="530"/>
        <source>Color:</source>
        <comment>ResFarbeDP</comment>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="535"/>
        <source>Abstract:</source>
        <comment>ResSteckbriefDP</comment>
        <translation>Steckbrief:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="540"/>
        <source>History:</source>
        <comment>ResHistorieDP</comment>
        <translation>Historie:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="545"/>
        <source>Life Cycle:</source>
        <comment>ResLebenslaufDP</comment>
        <translation>Lebenslauf:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="550"/>
        <source>Functions:</source>
        <comment>ResFunktionenDP</comment>
        <translation>Funktionen:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="555"/>
        <source>Marshaling:</source>
        <comment>ResZugbildungDP</comment>
        <translation>Zugbildung:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="560"/>
        <source>Speed:</source>
        <comment>ResGeschwDP</comment>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="565"/>
        <source>Weight (Model):</source>
        <comment>ResGewichtModellDP</comment>
        <translation>Gewicht (Modell):</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="570"/>
        <source>Weight (Original):</source>
        <comment>ResGewichtOriginalDP</comment>
        <translation>Gewicht (Original):</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="575"/>
        <source>Distribution:</source>
        <comment>ResDistributionDP</comment>
        <translation>Distribution:</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="580"/>
        <source>Axles</source>
        <comment>ResAchsfolge</comment>
        <translation>Achsfolge</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="585"/>
        <source>Action</source>
        <comment>ResAktion</comment>
        <translation>Aktion</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="590"/>
        <source>Connector</source>
        <comment>ResAnschluss</comment>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="595"/>
        <source>Lights</source>
        <comment>ResBeleuchtung</comment>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="600"/>
        <source>Rating</source>
        <comment>ResBewertung</comment>
        <translation>Bewertung</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="605"/>
        <source>Decoder</source>
        <comment>ResDecoder</comment>
        <translation>Decoder</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="610"/>
        <source>Era</source>
        <comment>ResEpoche</comment>
        <translation>Epoche</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="615"/>
        <source>Spare Parts</source>
        <comment>ResErsatzteil</comment>
        <translation>Ersatzteile</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="620"/>
        <source>Functions</source>
        <comment>ResFunktionen</comment>
        <translation>Funktionen</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="625"/>
        <source>Speed</source>
        <comment>ResGeschw</comment>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="630"/>
        <source>Railway</source>
        <comment>ResGesellschaft</comment>
        <translation>Gesellschaft</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="635"/>
        <source>Track</source>
        <comment>ResGleisSystem</comment>
        <translation>Gleissystem</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="640"/>
        <source>Dealer</source>
        <comment>ResHaendler</comment>
        <translation>Händler</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="645"/>
        <source>Maker</source>
        <comment>ResHersteller</comment>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="650"/>
        <source>Coupler</source>
        <comment>ResKupplungsArt</comment>
        <translation>Kupplung</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="655"/>
        <source>Painting</source>
        <comment>ResLackierung</comment>
        <translation>Lackierung</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="660"/>
        <source>Freight</source>
        <comment>ResLadegut</comment>
        <translation>Ladegut</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="665"/>
        <source>Vendor</source>
        <comment>ResLieferant</comment>
        <translation>Lieferant</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="670"/>
        <source>Scale</source>
        <comment>ResMassstab</comment>
        <translation>Maßstab</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="675"/>
        <source>Minimum radius</source>
        <comment>ResMinRadius</comment>
        <translation>Mindestradius</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="680"/>
        <source>Engine</source>
        <comment>ResMotorTyp</comment>
        <translation>Motor</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="685"/>
        <source>Place</source>
        <comment>ResOrt</comment>
        <translation>Ort</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="690"/>
        <source>Pantograph</source>
        <comment>ResPantograph</comment>
        <translation>Pantograph</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="695"/>
        <source>Protocol</source>
        <comment>ResProtokoll</comment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="700"/>
        <source>Interface</source>
        <comment>ResDigSchnitt</comment>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="705"/>
        <source>Power</source>
        <comment>ResStromSystem</comment>
        <translation>Stromsystem</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="710"/>
        <source>Tender</source>
        <comment>ResTender</comment>
        <translation>Tender</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="715"/>
        <source>Marshaling</source>
        <comment>ResZugbildung</comment>
        <translation>Zugbildung</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="720"/>
        <source>History...</source>
        <comment>ResHistorie</comment>
        <translation>Historie...</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="725"/>
        <source>Spare Parts...</source>
        <comment>ResErsatzteile</comment>
        <translation>Ersatzteile...</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="730"/>
        <source>Life Cycle</source>
        <comment>ResLebenslauf</comment>
        <translation>Lebenslauf</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="735"/>
        <source>Documents</source>
        <comment>ResDokumente</comment>
        <translation>Dokumente</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="740"/>
        <source>Action	Date	Title	Text</source>
        <comment>ResHistorieListe</comment>
        <translation>Aktion	Datum	Titel	Text</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="746"/>
        <source>Item	Maker Item Number	Number	Total price	Text</source>
        <comment>ResErsatzteileListe</comment>
        <translation>Art	Hersteller Artikelnummer	Anzahl	Gesamtpreis	Text</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="752"/>
        <source>Home	From	Till	Painting	Picture	Usage	Modifications	Text</source>
        <comment>ResImportLebenliste</comment>
        <translation>Dienststelle	Von	Bis	Lackierung	Bild	Einsatz	Umbauten	Text</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="759"/>
        <source>Type	Title	Text</source>
        <comment>ResDokuListe</comment>
        <translation>Art	Titel	Text</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="764"/>
        <source>Type	Titel	Text	Picture	URL	PathAbs	PathShell</source>
        <comment>ResImportDokuliste</comment>
        <translation>Art	Titel	Text	Bild	URL	PfadAbs	PfadShell</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="770"/>
        <source>Function	Number	Value	Text</source>
        <comment>ResImportFunkListe</comment>
        <translation>Funktion	Nummer	Wert	Text</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="776"/>
        <source>Train	Number	Title	Text</source>
        <comment>ResImportZugListe</comment>
        <translation>Zug	Nummer	Titel	Text</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="782"/>
        <source>Field	Column</source>
        <comment>ResSpaltenListe</comment>
        <translation>Feld	Spalte</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="787"/>
        <source>Category 1	Category 2	Category 3	Category 4	Category 5	Railway	Class	Number	Axles	Tender	Maker	Era	Item Number	Track	Minimum radius	Place	Rating	Number	Serial Number	Collection Number	Weight (Model)	Length	Scale	Picture 1	Picture 2	Picture 3	Picture 4	Driven axles	Traction tyre	Engine	Pantograph	Flywheel	Dealer	Coupler	Painting	Optimized	Freight	Label	Limited edition	First Year	Last Year	Lights	Current Price	Price	Original Packing	Purchase Price	Purchase Date	Sales Price	Sales Date	Text (Modell)	Address (Digital)	Decoder	Interface	Connector	Protocol	Sound	Smoke Generator	Type	Category	Vendor	Vendor No.	Acceptance	Park	Rejection	Scrapping	Weight (Original)	Power	Length	Attraction	First Year	Year	Last Year	Power	Engine	Gear	Transmission	Speed 1	Type 1	Speed 2	Type 2	Speed 3	Type 3	Text (Original)	Notice</source>
        <comment>ResImportHauptListe</comment>
        <translation>Kategorie 1	Kategorie 2	Kategorie 3	Kategorie 4	Kategorie 5	Gesellschaft	Baureihe	Betriebsnummer	Achsfolge	Tender	Hersteller	Epoche	Artikelnummer	Gleissystem	Mindestradius	Ort	Bewertung	Anzahl	Seriennummer	Sammlungsnummer	Gewicht (Modell)	Länge	Maßstab	Bild 1	Bild 2	Bild 3	Bild 4	Angetriebene Achsen	Haftreifen	Motor	Pantograph	Schwungmasse	Händler	Kupplung	Lackierung	Gesupert	Ladegut	Aufschrift	Sondermodell	Erstes Produktionsjahr	Letztes Produktionsjahr	Beleuchtung	Aktueller Wert	Katalogpreis	Originalverpackung	Kaufpreis	Kaufdatum	Verkaufspreis	Verkaufsdatum	Text (Modell)	Adresse (Digital)	Decoder	Schnittstelle	Anschluss	Protokoll	Sound	Rauchgenerator	Bauart	Gattung	Lieferant	Lieferantennr.	Abnahme	Z-Stellung	Ausmusterung	Verschrottung	Gewicht (Original)	Leistung	LüP	Anzugskraft	Erstes Baujahr	Baujahr	Letztes Baujahr	Stromsystem	Maschine	Getriebe	Antrieb	Geschwindigkeit 1	Typ 1	Geschwindigkeit 2	Typ 2	Geschwindigkeit 3	Typ 3	Text (Original)	Notiz</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="805"/>
        <source>Save the modifications?</source>
        <comment>ResGeandertHazardText</comment>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="811"/>
        <source>This default value is used by a modell.<byte value="xd"/><byte value="xd"/>You can not delete it.</source>
        <comment>ResVorgabeVorhanden</comment>
        <translation>Dieser Vorgabewert wird von einem Modell verwendet.<byte value="xd"/><byte value="xd"/>Er kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="818"/>
        <source>Error connecting Server<byte value="xd"/><byte value="xd"/>It is not possible to connect to the server:<byte value="xd"/><byte value="xd"/>    DatabaseName: ^1<byte value="xd"/>    Host: ^2<byte value="xd"/>    Port: ^3<byte value="xd"/>    UserName: ^4</source>
        <comment>ResFehlerDBServer</comment>
        <translation>Fehler beim Verbinden mit dem Server<byte value="xd"/><byte value="xd"/>Es ist nicht möglich, sich mit dem Server zu verbinden:<byte value="xd"/><byte value="xd"/>    Datenbankname: ^1<byte value="xd"/>    Host: ^2<byte value="xd"/>    Port: ^3<byte value="xd"/>    Benutzername: ^4</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="827"/>
        <source>Write protected

The destination folder is write protected. It is not possible to write a file into this folder. Please select another one or remove the protection.</source>
        <comment>ResSchreibschutztOrdner</comment>
        <translation>Schreibgeschützt

Der Zielordner ist schreibgeschützt. In diesen Ordner kann keine Datei geschrieben werden. Bitte wählen Sie einen anderen Ordner oder heben Sie den Schreibschutz auf.</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="836"/>
        <source>Write protected or open by another program

Because of this, it is not possible to write the file. Please select another one folder, remove the protection or close the file in the other program.</source>
        <comment>ResSchreibschutztDatei</comment>
        <translation>Schreibgeschützt oder von einem anderen Programm geöffnet

Deshalb kann die Datei nicht geschrieben werden. Bitte wählen Sie einen anderen Ordner, heben Sie den Schreibschutz auf oder schließen Sie die Datei im anderen Programm.</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="846"/>
        <source>Error</source>
        <comment>ResFehler</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="851"/>
        <source>Previous Entry</source>
        <comment>HlpVorherigerEintrag</comment>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="856"/>
        <source>Next Entry</source>
        <comment>HlpNachfolgenderEintrag</comment>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="861"/>
        <source>Additional information about the value in the list</source>
        <comment>HlpVorgabeInfo</comment>
        <translation>Zusätzliche Informationen zum Wert in der Liste</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="867"/>
        <source>Here you can isnert a picture</source>
        <comment>HlpBildEinsetzen</comment>
        <translation>Hier können Sie ein Bild einfügen</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="873"/>
        <source>Opens a mail to the entered address</source>
        <comment>HlpMailStarten</comment>
        <translation>Öffnet eine E-Mail an die eingegebene Adresse</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="879"/>
        <source>This Button opens Open the entered web page</source>
        <comment>HlpWebStarten</comment>
        <translation>Öffnet die eingegebene Webseite</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="885"/>
        <source>dd.mm.yyyy<byte value="xd"/>dd/mm/yyyy<byte value="xd"/>mm/dd/yyyy<byte value="xd"/>yyyy/mm/dd</source>
        <comment>ResDatumFormate</comment>
        <translation>TT.MM.JJJJ<byte value="xd"/>TT/MM/JJJJ<byte value="xd"/>MM/TT/JJJJ<byte value="xd"/>JJJJ/MM/TT</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="891"/>
        <source>Or
And
Word group</source>
        <comment>ResFilterArten</comment>
        <translation>Oder
Und
Wortgruppe</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="896"/>
        <source>Monthly</source>
        <comment>ResMonatlich</comment>
        <translation>Monatlich</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="901"/>
        <source>Yearly</source>
        <comment>ResJaehrlich</comment>
        <translation>Jährlich</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="906"/>
        <source>Ubuntu</source>
        <comment>ResUbuntu</comment>
        <translation>Ubuntu</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="911"/>
        <source>Mint</source>
        <comment>ResMint</comment>
        <translation>Mint</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="916"/>
        <source>Suse</source>
        <comment>ResSuse</comment>
        <translation>Suse</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="921"/>
        <source>Manjaro</source>
        <comment>ResManjaro</comment>
        <translation>Manjaro</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="926"/>
        <source>Fedora</source>
        <comment>ResFedora</comment>
        <translation>Fedora</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="931"/>
        <source>Trains.rsd</source>
        <comment>ResDBName</comment>
        <translation>Modellbahn.rsd</translation>
    </message>
</context>
<context>
    <name>Voreinstellungen</name>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenAusgabe.cpp" line="380"/>
        <source>Overview</source>
        <comment>ResHTMLUebersicht</comment>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenAusgabe.cpp" line="385"/>
        <source>History</source>
        <comment>ResHTMLHistorie</comment>
        <translation>Historie</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenAusgabe.cpp" line="390"/>
        <source>Spare Parts</source>
        <comment>ResHTMLErsatz</comment>
        <translation>Ersatzteile</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenAusgabe.cpp" line="395"/>
        <source>Life cycle</source>
        <comment>ResHTMLLeben</comment>
        <translation>Lebenslauf</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenAusgabe.cpp" line="400"/>
        <source>Notice</source>
        <comment>ResHTMLNotiz</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenAusgabe.cpp" line="405"/>
        <source>Functions</source>
        <comment>ResHTMLFunktionen</comment>
        <translation>Funktionen</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenAusgabe.cpp" line="410"/>
        <source>Marshaling</source>
        <comment>ResHTMLZugbildung</comment>
        <translation>Zugbildung</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenDienste.cpp" line="208"/>
        <source>URL </source>
        <comment>ResURL</comment>
        <translation>URL </translation>
    </message>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenDienste.cpp" line="213"/>
        <source>Categorie </source>
        <comment>ResKategorie</comment>
        <translation>Kategorie </translation>
    </message>
</context>
</TS>
