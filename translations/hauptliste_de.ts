<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ModellBearbeiten</name>
    <message>
        <location filename="../src/gui/editor/ModellBearbeiten.cpp" line="92"/>
        <source>Change Train</source>
        <comment>ResAendernTitel</comment>
        <translation>Modell ändern</translation>
    </message>
    <message>
        <location filename="../src/gui/editor/ModellBearbeiten.cpp" line="97"/>
        <source>New train ^1 of the series &quot;^2&quot;</source>
        <comment>ResNeuInfo</comment>
        <translation>Neues Modell ^1 der Baureihe „^2“</translation>
    </message>
    <message>
        <location filename="../src/gui/editor/ModellBearbeiten.cpp" line="103"/>
        <source>Train ^1, row ^2 of the list</source>
        <comment>ResAendernInfo</comment>
        <translation>Modell ^1, Zeile ^2 der Liste</translation>
    </message>
</context>
</TS>
