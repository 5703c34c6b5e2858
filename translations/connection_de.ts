<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>App</name>
    <message>
        <location filename="../src/gui/app/Schutz.cpp" line="48"/>
        <source>An unexpected error occurred. ^P will quit now.<byte value="xd"/><byte value="xd"/>^1</source>
        <comment>ResUnbehandelterFehler</comment>
        <translation>Ein unerwarteter Fehler ist aufgetreten. ^P wird jetzt beendet.<byte value="xd"/><byte value="xd"/>^1</translation>
    </message>
</context>
<context>
    <name>DBWechsel</name>
    <message>
        <location filename="../src/core/db/DBWechsel.cpp" line="426"/>
        <source>The database cannot be used.<byte value="xd"/><byte value="xd"/>The database reported:<byte value="xd"/>^1</source>
        <comment>ResWechselFehler</comment>
        <translation>Die Datenbank kann nicht verwendet werden.<byte value="xd"/><byte value="xd"/>Die Datenbank meldete:<byte value="xd"/>^1</translation>
    </message>
</context>
<context>
    <name>Menue</name>
    <message>
        <location filename="../src/gui/app/DatenbankMenue.cpp" line="130"/>
        <source>Database</source>
        <comment>MenSubDatenbank</comment>
        <translation>Datenbank</translation>
    </message>
    <message>
        <location filename="../src/gui/app/DatenbankMenue.cpp" line="135"/>
        <source>Local database</source>
        <comment>MenLokal</comment>
        <translation>Lokale Datenbank</translation>
    </message>
    <message>
        <location filename="../src/gui/app/DatenbankMenue.cpp" line="140"/>
        <source>PostgreSQL Server</source>
        <comment>MenPostgreSQL</comment>
        <translation>PostgreSQL-Server</translation>
    </message>
    <message>
        <location filename="../src/gui/app/DatenbankMenue.cpp" line="145"/>
        <source>New...</source>
        <comment>MenNeu</comment>
        <translation>Neu...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/DatenbankMenue.cpp" line="150"/>
        <source>Open...</source>
        <comment>MenOeffnen</comment>
        <translation>Öffnen...</translation>
    </message>
</context>
<context>
    <name>Modelle</name>
    <message>
        <location filename="../src/gui/mainwindow/Modelle.cpp" line="89"/>
        <source>File</source>
        <comment>ResAblage</comment>
        <translation>Ablage</translation>
    </message>
    <message>
        <location filename="../src/gui/mainwindow/Modelle.cpp" line="94"/>
        <source>^1 models in ^2</source>
        <comment>ResInfo</comment>
        <translation>^1 Modelle in ^2</translation>
    </message>
    <message>
        <location filename="../src/gui/mainwindow/Modelle.cpp" line="99"/>
        <source>No database is open.</source>
        <comment>ResKeineDB</comment>
        <translation>Es ist keine Datenbank geöffnet.</translation>
    </message>
</context>
<context>
    <name>ServerEingabe</name>
    <message>
        <location filename="../src/gui/dbadmin/ServerEingabe.cpp" line="87"/>
        <source>Enter Server data</source>
        <comment>Fenstertitel</comment>
        <translation>Serverdaten eingeben</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/ServerEingabe.cpp" line="92"/>
        <source>Name:</source>
        <comment>ResNameDP</comment>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/ServerEingabe.cpp" line="97"/>
        <source>Host:</source>
        <comment>ResHostDP</comment>
        <translation>Host:</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/ServerEingabe.cpp" line="102"/>
        <source>Port:</source>
        <comment>ResPortDP</comment>
        <translation>Port:</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/ServerEingabe.cpp" line="107"/>
        <source>User:</source>
        <comment>ResUserDP</comment>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/ServerEingabe.cpp" line="112"/>
        <source>Password:</source>
        <comment>ResPasswordDP</comment>
        <translation>Passwort:</translation>
    </message>
</context>
<context>
    <name>Voreinstellungen</name>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenDB.cpp" line="224"/>
        <source>Support of CubeSQL server stopped

Due to changes in the libraries, the CubeSQL server can no longer be supported. But you can switch to PostgreSQL for free. Details can be found in the manual and in our forum.</source>
        <comment>ResKeinCubeSQL</comment>
        <translation>Unterstützung des CubeSQL-Servers eingestellt

Wegen Änderungen in den Bibliotheken kann der CubeSQL-Server nicht mehr unterstützt werden. Sie können aber kostenlos zu PostgreSQL wechseln. Einzelheiten finden Sie im Handbuch und in unserem Forum.</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenDB.cpp" line="234"/>
        <source>The connection file is damaged or incomplete:<byte value="xd"/><byte value="xd"/>^1<byte value="xd"/><byte value="xd"/>^P uses what it could read. If the database is not found, please choose it again.</source>
        <comment>ResPrefDateiDefekt</comment>
        <translation>Die Verbindungsdatei ist beschädigt oder unvollständig:<byte value="xd"/><byte value="xd"/>^1<byte value="xd"/><byte value="xd"/>^P verwendet, was sich lesen ließ. Wird die Datenbank nicht gefunden, wählen Sie sie bitte erneut aus.</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenDB.cpp" line="243"/>
        <source>The connection file cannot be written: this entry is longer than 255 bytes:<byte value="xd"/><byte value="xd"/>^1<byte value="xd"/><byte value="xd"/>At the next start ^P will not open this database by itself.</source>
        <comment>ResPrefDateiZuLang</comment>
        <translation>Die Verbindungsdatei kann nicht geschrieben werden, denn dieser Eintrag ist länger als 255 Byte:<byte value="xd"/><byte value="xd"/>^1<byte value="xd"/><byte value="xd"/>Beim nächsten Start öffnet ^P diese Datenbank nicht von selbst.</translation>
    </message>
</context>
<context>
    <name>WaehleDB</name>
    <message>
        <location filename="../src/core/db/DBWechsel.cpp" line="421"/>
        <source>You selected no valid database.</source>
        <comment>ResNoDB</comment>
        <translation>Sie haben keine gültige Datenbank ausgewählt.</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/WaehleDB.cpp" line="109"/>
        <source>Choose database</source>
        <comment>Fenstertitel</comment>
        <translation>Datenbank auswählen</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/WaehleDB.cpp" line="114"/>
        <source>This program uses a database for storing all informations (trains,...). At startup no database was found. This may have several reasons. For example the file &quot;Trains.rsd&quot; was deleted or moved into another folder. Or the database server is not running.<byte value="xd"/><byte value="xd"/>You have now  the possibility to select an existing database (e.g. &quot;Trains.rsd&quot;) or create a new one.</source>
        <comment>ResHinweis</comment>
        <translation>Dieses Programm speichert alle Informationen (Züge, ...) in einer Datenbank. Beim Start wurde keine Datenbank gefunden. Das kann mehrere Gründe haben. Zum Beispiel wurde die Datei &quot;Modellbahn.rsd&quot; gelöscht oder in einen anderen Ordner verschoben. Oder der Datenbankserver läuft nicht.<byte value="xd"/><byte value="xd"/>Sie können jetzt eine vorhandene Datenbank auswählen (z. B. &quot;Modellbahn.rsd&quot;) oder eine neue anlegen.</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/WaehleDB.cpp" line="126"/>
        <source>Database type:</source>
        <comment>ResdatenbanktypDP</comment>
        <translation>Datenbanktyp:</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/WaehleDB.cpp" line="131"/>
        <source>Local database (Standard)
PostgreSQL Server</source>
        <comment>ResDatenbankTypen</comment>
        <translation>Lokale Datenbank (Standard)
PostgreSQL-Server</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/WaehleDB.cpp" line="137"/>
        <source>Open</source>
        <comment>ResOeffnen</comment>
        <translation>Öffnen</translation>
    </message>
</context>
</TS>
