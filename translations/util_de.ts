<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FormelParser</name>
    <message>
        <location filename="../src/core/util/FormelParser.cpp" line="80"/>
        <source>No operand</source>
        <comment>ResOperandFehlt</comment>
        <translation>Kein Operand</translation>
    </message>
    <message>
        <location filename="../src/core/util/FormelParser.cpp" line="85"/>
        <source>Division by 0</source>
        <comment>ResDivisionNull</comment>
        <translation>Division durch 0</translation>
    </message>
    <message>
        <location filename="../src/core/util/FormelParser.cpp" line="90"/>
        <source>Closing parenthesis missed</source>
        <comment>ResFehlendeSchliessendeKlammer</comment>
        <translation>Schließende Klammer fehlt</translation>
    </message>
    <message>
        <location filename="../src/core/util/FormelParser.cpp" line="96"/>
        <source>Opening parenthesis missed</source>
        <comment>ResFehlendeOeffnendeKlammer</comment>
        <translation>Öffnende Klammer fehlt</translation>
    </message>
    <message>
        <location filename="../src/core/util/FormelParser.cpp" line="102"/>
        <source>Formula too long</source>
        <comment>ResFormelZuLang</comment>
        <translation>Formel zu lang</translation>
    </message>
    <message>
        <location filename="../src/core/util/FormelParser.cpp" line="107"/>
        <source>Number too large</source>
        <comment>ResZahlZuGross</comment>
        <translation>Zahl zu groß</translation>
    </message>
</context>
<context>
    <name>StringUtils</name>
    <message>
        <location filename="../src/core/util/StringUtilsTexte.cpp" line="160"/>
        <source>Gleisbuch</source>
        <comment>ProgNameDownload</comment>
        <translation>Gleisbuch</translation>
    </message>
</context>
</TS>
