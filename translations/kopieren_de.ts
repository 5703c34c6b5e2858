<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DBKopieren</name>
    <message>
        <location filename="../src/core/dbadmin/DBKopieren.cpp" line="487"/>
        <source>The data could not be copied. The database that was to receive them is unchanged.<byte value="xd"/><byte value="xd"/>The database reported:<byte value="xd"/>^1</source>
        <comment>ResKopierFehler</comment>
        <translation>Die Daten konnten nicht kopiert werden. Die Datenbank, die sie aufnehmen sollte, ist unverändert.<byte value="xd"/><byte value="xd"/>Die Datenbank meldete:<byte value="xd"/>^1</translation>
    </message>
    <message>
        <location filename="../src/core/dbadmin/DBKopieren.cpp" line="495"/>
        <source>The data were copied, but ^1 pictures named by the server database were missing there and could not be copied.</source>
        <comment>ResBilderFehlen</comment>
        <translation>Die Daten wurden kopiert, aber ^1 Bilder, auf die die Server-Datenbank verweist, fehlten dort und konnten nicht kopiert werden.</translation>
    </message>
</context>
<context>
    <name>KopiereDBLokal</name>
    <message>
        <location filename="../src/core/dbadmin/DBKopieren.cpp" line="474"/>
        <source>Copy data...</source>
        <comment>ResKopiere</comment>
        <translation>Daten kopieren...</translation>
    </message>
    <message>
        <location filename="../src/core/dbadmin/DBKopieren.cpp" line="479"/>
        <source>No conection to the server<byte value="xd"/><byte value="xd"/>Please connect again to the server and try to download the data again.</source>
        <comment>ResKeinServer</comment>
        <translation>Keine Verbindung zum Server<byte value="xd"/><byte value="xd"/>Bitte verbinden Sie sich erneut mit dem Server und versuchen Sie noch einmal, die Daten herunterzuladen.</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/KopiereDBLokal.cpp" line="14"/>
        <source>Copy database</source>
        <comment>ResFensterTitel</comment>
        <translation>Datenbank kopieren</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/KopiereDBLokal.cpp" line="19"/>
        <source>Do you want copy the data from the server to the local database?</source>
        <comment>ResMeldung</comment>
        <translation>Wollen Sie die Daten vom Server in die lokale Datenbank kopieren?</translation>
    </message>
</context>
<context>
    <name>KopiereDBServer</name>
    <message>
        <location filename="../src/core/dbadmin/DBKopieren.cpp" line="456"/>
        <source>Copy data...</source>
        <comment>ResKopiere</comment>
        <translation>Daten kopieren...</translation>
    </message>
    <message>
        <location filename="../src/core/dbadmin/DBKopieren.cpp" line="461"/>
        <source>Please select the local database file in the following dialog.</source>
        <comment>ResLokaleDBWaehlen</comment>
        <translation>Bitte wählen Sie im folgenden Dialog die lokale Datenbankdatei aus.</translation>
    </message>
    <message>
        <location filename="../src/core/dbadmin/DBKopieren.cpp" line="468"/>
        <source>You selected no local database.</source>
        <comment>ResKeineLokaleDB</comment>
        <translation>Sie haben keine lokale Datenbank ausgewählt.</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/KopiereDBServer.cpp" line="14"/>
        <source>Copy database</source>
        <comment>ResFensterTitel</comment>
        <translation>Datenbank kopieren</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/KopiereDBServer.cpp" line="19"/>
        <source>Do you want to copy the local database to the server?</source>
        <comment>ResMeldung</comment>
        <translation>Wollen Sie die lokale Datenbank auf den Server kopieren?</translation>
    </message>
</context>
</TS>
