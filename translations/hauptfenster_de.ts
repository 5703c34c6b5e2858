<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Modelle</name>
    <message>
        <location filename="../src/gui/mainwindow/Modelle.cpp" line="1250"/>
        <source>Trains</source>
        <comment>ResFensterTitel</comment>
        <translation>Modelle</translation>
    </message>
    <message>
        <location filename="../src/gui/mainwindow/Modelle.cpp" line="1255"/>
        <source>You can enter several terms, separated by spaces. Depending on the search, a term (or) or all (and) must be included in a model. If &apos;word group&apos; is selected, the entered text must be in a model. The search covers all columns.</source>
        <comment>HlpFilter</comment>
        <translation>Sie können mehrere Begriffe, durch Leerzeichen getrennt, eingeben. Je nach Suche muss ein Begriff (oder) oder alle (und) in einem Modell enthalten sein. Ist „Wortgruppe“ gewählt, muss der eingegebene Text in einem Modell enthalten sein. Gesucht wird in allen Spalten.</translation>
    </message>
</context>
</TS>
