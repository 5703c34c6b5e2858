<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CMRoutinen</name>
    <message>
        <location filename="../src/gui/ui/CMRoutinen.cpp" line="48"/>
        <source>Export...</source>
        <comment>ResBildExport</comment>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/CMRoutinen.cpp" line="53"/>
        <source>Import...</source>
        <comment>ResBildImport</comment>
        <translation>Importieren...</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/CMRoutinen.cpp" line="58"/>
        <source>Delete...</source>
        <comment>ResBildDelete</comment>
        <translation>Löschen...</translation>
    </message>
</context>
<context>
    <name>DialogHilfsroutinen</name>
    <message>
        <location filename="../src/gui/ui/DialogHilfsroutinen.cpp" line="357"/>
        <source>Do you want to delete the selected entries?</source>
        <comment>ResLoeschMeldung</comment>
        <translation>Wollen Sie die ausgewählten Einträge löschen?</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/DialogHilfsroutinen.cpp" line="363"/>
        <source>There is no background with the size ^1 * ^2</source>
        <comment>ResBevelGroesseUnbekannt</comment>
        <translation>Es gibt keinen Hintergrund mit der Größe ^1 * ^2</translation>
    </message>
</context>
<context>
    <name>Finden</name>
    <message>
        <location filename="../src/gui/ui/Finden.cpp" line="63"/>
        <source>Find</source>
        <comment>ResFensterTitel</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/Finden.cpp" line="68"/>
        <source>Find</source>
        <comment>ResFinden</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/Finden.cpp" line="73"/>
        <source>is like</source>
        <comment>ResVergleich1</comment>
        <translation>ist gleich</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/Finden.cpp" line="78"/>
        <source>contains</source>
        <comment>ResVergleich2</comment>
        <translation>enthält</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/Finden.cpp" line="83"/>
        <source>starts with</source>
        <comment>ResVergleich3</comment>
        <translation>beginnt mit</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/Finden.cpp" line="88"/>
        <source>ends with</source>
        <comment>ResVergleich4</comment>
        <translation>endet mit</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/Finden.cpp" line="93"/>
        <source>All Columns</source>
        <comment>ResAlleSpalten</comment>
        <translation>Alle Spalten</translation>
    </message>
</context>
<context>
    <name>PopMenues</name>
    <message>
        <location filename="../src/gui/ui/PopMenues.cpp" line="70"/>
        <source>Administer default values</source>
        <comment>ResVorgabeAendern</comment>
        <translation>Vorgabewerte verwalten</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/PopMenues.cpp" line="76"/>
        <source>^1;^2;^3;^4;^5;Railway;Class;Number;Maker;Epoch;Item Number;Serial Number;Dealer</source>
        <comment>ResFetchVariablen</comment>
        <translation>^1;^2;^3;^4;^5;Gesellschaft;Baureihe;Betriebsnummer;Hersteller;Epoche;Artikelnummer;Seriennummer;Händler</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/PopMenues.cpp" line="84"/>
        <source>,Category 1,Category 2,Category 3,Category 4,Category 5,Railway,Class,Number,Axles,Tender,Maker,Era,Item Number,Track,Place,Rating,Serial Number,Engine,Pantograph,Dealer,Coupler,Painting,Freight,Label,First Year,Last Year,Lights,Price,Current Price,Purchase Price,Purchase Date,Sales Price,Sales Date</source>
        <comment>SteckbriefTitelTexte</comment>
        <translation>,Kategorie 1,Kategorie 2,Kategorie 3,Kategorie 4,Kategorie 5,Gesellschaft,Baureihe,Betriebsnummer,Achsfolge,Tender,Hersteller,Epoche,Artikelnummer,Gleissystem,Ort,Bewertung,Seriennummer,Motor,Stromabnehmer,Händler,Kupplung,Lackierung,Ladegut,Aufschrift,Erstes Jahr,Letztes Jahr,Beleuchtung,Preis,Aktueller Wert,Kaufpreis,Kaufdatum,Verkaufspreis,Verkaufsdatum</translation>
    </message>
</context>
</TS>
