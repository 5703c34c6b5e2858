<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Resourcen</name>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="9"/>
        <source>Write protected or open by another program

Because of this, it is not possible to write the file. Please select another one folder, remove the protection or close the file in the other program.</source>
        <comment>ResSchreibschutztDatei</comment>
        <translation>Schreibgeschützt oder von einem anderen Programm geöffnet

Deshalb kann die Datei nicht geschrieben werden. Bitte wählen Sie einen anderen Ordner, heben Sie den Schreibschutz auf oder schließen Sie die Datei im anderen Programm.</translation>
    </message>
</context>
<context>
    <name>fpdf</name>
    <message>
        <location filename="../src/core/pdf/fpdf.cpp" line="99"/>
        <source>Incorrect unit: </source>
        <translation>Ungültige Maßeinheit: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdf.cpp" line="115"/>
        <source>Unknown page format: </source>
        <translation>Unbekanntes Seitenformat: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdf.cpp" line="134"/>
        <source>Incorrect orientation: </source>
        <translation>Ungültige Ausrichtung: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdf.cpp" line="182"/>
        <source>Incorrect zoom display mode: </source>
        <translation>Ungültige Zoom-Anzeige: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdf.cpp" line="186"/>
        <source>Incorrect layout display mode: </source>
        <translation>Ungültiges Seitenlayout: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdf.cpp" line="256"/>
        <source>The document is finished; nothing more can be drawn on it.</source>
        <translation>Das Dokument ist abgeschlossen; es kann nichts mehr darauf gezeichnet werden.</translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfAusgabe.cpp" line="362"/>
        <source>Incorrect output destination: </source>
        <translation>Ungültiges Ausgabeziel: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="49"/>
        <source>Image file has no extension and no type was specified: </source>
        <translation>Die Bilddatei hat keine Endung und es wurde kein Typ angegeben: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="63"/>
        <source>Unsupported image type: </source>
        <translation>Nicht unterstützter Bildtyp: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="153"/>
        <source>Missing or incorrect image file: </source>
        <translation>Fehlende oder fehlerhafte Bilddatei: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="176"/>
        <source>Cannot read image file: </source>
        <translation>Die Bilddatei kann nicht gelesen werden: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="182"/>
        <source>Not a PNG file: </source>
        <translation>Keine PNG-Datei: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="185"/>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="189"/>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="212"/>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="226"/>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="229"/>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="234"/>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="258"/>
        <source>Incorrect PNG file: </source>
        <translation>Fehlerhafte PNG-Datei: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="192"/>
        <source>16-bit depth not supported: </source>
        <translation>16 Bit Farbtiefe wird nicht unterstützt: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="202"/>
        <source>Alpha channel not supported: </source>
        <translation>Alphakanal wird nicht unterstützt: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="204"/>
        <source>Unknown compression method: </source>
        <translation>Unbekannte Kompressionsmethode: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="206"/>
        <source>Unknown filter method: </source>
        <translation>Unbekannte Filtermethode: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="208"/>
        <source>Interlacing not supported: </source>
        <translation>Zeilensprungverfahren wird nicht unterstützt: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="256"/>
        <source>Missing palette in </source>
        <translation>Fehlende Farbpalette in </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfSchriften.cpp" line="50"/>
        <source>Undefined font: </source>
        <translation>Unbekannte Schrift: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfSchriften.cpp" line="57"/>
        <source>Could not include font file</source>
        <translation>Die Schriftdatei konnte nicht eingebunden werden</translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfSchriften.cpp" line="59"/>
        <source>Could not include font metric file</source>
        <translation>Die Schriftmetrik konnte nicht eingebunden werden</translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfSchriften.cpp" line="138"/>
        <source>Font already added: </source>
        <translation>Schrift bereits hinzugefügt: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfSchriften.cpp" line="143"/>
        <source>Could not include font definition file</source>
        <translation>Die Schriftdefinition konnte nicht eingebunden werden</translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfSchriften.cpp" line="183"/>
        <source>No font has been selected for the text: </source>
        <translation>Für den Text wurde keine Schrift gewählt: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfSeiten.cpp" line="52"/>
        <source>The document is finished; no page can be added to it.</source>
        <translation>Das Dokument ist abgeschlossen; es kann keine Seite mehr angefügt werden.</translation>
    </message>
    <message>
        <location filename="../src/core/pdf/rezo.cpp" line="56"/>
        <source>The picture could not be encoded as JPEG.</source>
        <translation>Das Bild konnte nicht als JPEG kodiert werden.</translation>
    </message>
</context>
</TS>
