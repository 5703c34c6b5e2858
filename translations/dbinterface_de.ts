<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DBInterface</name>
    <message>
        <location filename="../src/core/db/DBInterfaceDelete.cpp" line="19"/>
        <source>The deletion log knows no table named &quot;^1&quot;.</source>
        <comment>ResUnbekannteTabelle</comment>
        <translation>Das Löschprotokoll kennt keine Tabelle namens &quot;^1&quot;.</translation>
    </message>
</context>
<context>
    <name>Hilfsroutinen</name>
    <message>
        <location filename="../src/core/db/HilfsroutinenBilder.cpp" line="39"/>
        <source>Unknown picture group: ^1</source>
        <comment>ResKeineBildgruppe</comment>
        <translation>Unbekannte Bildgruppe: ^1</translation>
    </message>
</context>
</TS>
