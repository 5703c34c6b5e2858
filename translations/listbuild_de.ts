<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Modelle</name>
    <message>
        <location filename="../src/core/mainlist/ModellListe.cpp" line="363"/>
        <source> Record</source>
        <comment>ResEintrag</comment>
        <translation> Eintrag</translation>
    </message>
    <message>
        <location filename="../src/core/mainlist/ModellListe.cpp" line="368"/>
        <source> Records</source>
        <comment>ResEintraege</comment>
        <translation> Einträge</translation>
    </message>
    <message>
        <location filename="../src/core/mainlist/ModellListe.cpp" line="373"/>
        <source>No train corresponds to your selection</source>
        <comment>ResKeinModellWarnung</comment>
        <translation>Kein Modell entspricht Ihrer Auswahl</translation>
    </message>
    <message>
        <location filename="../src/core/mainlist/ModellListe.cpp" line="379"/>
        <source>Only ^1 of ^2 modells are shown</source>
        <comment>ResNurXModelleWarnung</comment>
        <translation>Nur ^1 von ^2 Modellen werden angezeigt</translation>
    </message>
    <message>
        <location filename="../src/core/mainlist/ModellListe.cpp" line="385"/>
        <source>Not all trains are shown</source>
        <comment>ResNichtAlleModelleWarnung</comment>
        <translation>Nicht alle Modelle werden angezeigt</translation>
    </message>
</context>
</TS>
