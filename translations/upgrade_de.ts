<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DBAktualisieren</name>
    <message>
        <location filename="../src/core/db/DBAktualisieren.cpp" line="476"/>
        <source>The database is write protected.<byte value="xd"/><byte value="xd"/>^P cannot use it therefore. Please remove the write protection and start ^P again.</source>
        <comment>ResSchreibGeschuetzt</comment>
        <translation>Die Datenbank ist schreibgeschützt.<byte value="xd"/><byte value="xd"/>^P kann sie deshalb nicht verwenden. Bitte heben Sie den Schreibschutz auf und starten Sie ^P erneut.</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAktualisieren.cpp" line="485"/>
        <source>The database is locked.<byte value="xd"/><byte value="xd"/>^P cannot use it therefore. Please remove the write protection and start ^P again.</source>
        <comment>ResSchreibGesperrt</comment>
        <translation>Die Datenbank ist gesperrt.<byte value="xd"/><byte value="xd"/>^P kann sie deshalb nicht verwenden. Bitte heben Sie die Sperre auf und starten Sie ^P erneut.</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAktualisieren.cpp" line="493"/>
        <source>You used a newer Version of ^P the last time.<byte value="xd"/><byte value="xd"/>The selected database can&apos;t be used with this version of ^P.</source>
        <comment>ResFehlerNeuer</comment>
        <translation>Sie haben zuletzt eine neuere Version von ^P verwendet.<byte value="xd"/><byte value="xd"/>Die gewählte Datenbank kann mit dieser Version von ^P nicht verwendet werden.</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAktualisieren.cpp" line="501"/>
        <source>You selected a backup file of ^P.<byte value="xd"/><byte value="xd"/>Please select a valid database file or remove the date (Format: -YYMMDDHHMM) from the file.</source>
        <comment>ResBackupAusgewählt</comment>
        <translation>Sie haben eine Sicherungsdatei von ^P ausgewählt.<byte value="xd"/><byte value="xd"/>Bitte wählen Sie eine gültige Datenbankdatei oder entfernen Sie das Datum (Format: -JJMMTTHHMM) aus dem Dateinamen.</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAktualisieren.cpp" line="510"/>
        <source>The file ^1 cannot be used as a database of ^P: it is not a database or it is damaged.<byte value="xd"/><byte value="xd"/>^P has not changed the file.</source>
        <comment>ResKeineDatenbank</comment>
        <translation>Die Datei ^1 kann nicht als Datenbank von ^P verwendet werden: Sie ist keine Datenbank oder sie ist beschädigt.<byte value="xd"/><byte value="xd"/>^P hat die Datei nicht verändert.</translation>
    </message>
    <message>
        <location filename="../src/core/db/DBAktualisieren.cpp" line="519"/>
        <source>The database must be updated, but it could not be backed up first to the file ^1.<byte value="xd"/><byte value="xd"/>^P has not changed the database.</source>
        <comment>ResSicherungFehler</comment>
        <translation>Die Datenbank muss aktualisiert werden, konnte aber vorher nicht in die Datei ^1 gesichert werden.<byte value="xd"/><byte value="xd"/>^P hat die Datenbank nicht verändert.</translation>
    </message>
</context>
<context>
    <name>Hilfsroutinen</name>
    <message>
        <location filename="../src/core/db/HilfsroutinenWartung.cpp" line="136"/>
        <source>Reorganize</source>
        <comment>ResReorgFortschritt</comment>
        <translation>Reorganisieren</translation>
    </message>
    <message>
        <location filename="../src/core/db/HilfsroutinenWartung.cpp" line="141"/>
        <source>While checking the database errors occured.<byte value="xd"/><byte value="xd"/>This can lead to a lostof al data. Please create a new database or restore a backup file.</source>
        <comment>ResDBIntegraty</comment>
        <translation>Beim Prüfen der Datenbank sind Fehler aufgetreten.<byte value="xd"/><byte value="xd"/>Dies kann zum Verlust aller Daten führen. Bitte legen Sie eine neue Datenbank an oder stellen Sie eine Sicherungsdatei wieder her.</translation>
    </message>
</context>
</TS>
