<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QrCode</name>
    <message>
        <location filename="../src/core/util/QrCode.cpp" line="157"/>
        <source>Segment too long</source>
        <comment>SegmentTooLong</comment>
        <translation>Segment zu lang</translation>
    </message>
</context>
<context>
    <name>Resourcen</name>
    <message>
        <location filename="../src/gui/ui/QrPopUp.cpp" line="18"/>
        <source>Clipboard</source>
        <comment>ResZwischenablage</comment>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/QrPopUp.cpp" line="23"/>
        <source>OK</source>
        <comment>ResOK</comment>
        <translation>OK</translation>
    </message>
</context>
</TS>
