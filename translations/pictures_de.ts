<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BildReduzieren</name>
    <message>
        <location filename="../src/core/db/BildReduktion.cpp" line="125"/>
        <source>Lists:</source>
        <comment>ResListen</comment>
        <translation>Listen:</translation>
    </message>
    <message>
        <location filename="../src/core/db/BildReduktion.cpp" line="130"/>
        <source>Models</source>
        <comment>ResModelle</comment>
        <translation>Modelle</translation>
    </message>
    <message>
        <location filename="../src/core/db/BildReduktion.cpp" line="135"/>
        <source>Max size:</source>
        <comment>ResMaxGroesseDP</comment>
        <translation>Maximale Größe:</translation>
    </message>
    <message>
        <location filename="../src/core/db/BildReduktion.cpp" line="140"/>
        <source>Maximum width:</source>
        <comment>ResMaxBreiteDP</comment>
        <translation>Maximale Breite:</translation>
    </message>
    <message>
        <location filename="../src/core/db/BildReduktion.cpp" line="145"/>
        <source>Maximum heigth:</source>
        <comment>ResMaxHoeheDP</comment>
        <translation>Maximale Höhe:</translation>
    </message>
    <message>
        <location filename="../src/core/db/BildReduktion.cpp" line="150"/>
        <source>Reduce</source>
        <comment>ResReduziere</comment>
        <translation>Reduziere</translation>
    </message>
</context>
<context>
    <name>Hilfsroutinen</name>
    <message>
        <location filename="../src/core/db/HilfsroutinenBilder.cpp" line="473"/>
        <source>&quot;^1&quot; is not a picture that ^P can read.</source>
        <comment>ResKeinBild</comment>
        <translation>„^1“ ist kein Bild, das ^P lesen kann.</translation>
    </message>
    <message>
        <location filename="../src/core/db/HilfsroutinenBilder.cpp" line="479"/>
        <source>The picture &quot;^1&quot; is damaged or incomplete.</source>
        <comment>ResBildBeschaedigt</comment>
        <translation>Das Bild „^1“ ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <location filename="../src/core/db/HilfsroutinenBilder.cpp" line="486"/>
        <source>The picture &quot;^1&quot; is too large for ^P.</source>
        <comment>ResBildZuGross</comment>
        <translation>Das Bild „^1“ ist zu groß für ^P.</translation>
    </message>
    <message>
        <location filename="../src/core/util/HilfsroutinenUmgebung.cpp" line="58"/>
        <source>&quot;^1&quot; is not a web address.</source>
        <comment>ResKeineWebAdresse</comment>
        <translation>„^1“ ist keine Webadresse.</translation>
    </message>
</context>
</TS>
