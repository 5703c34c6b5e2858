<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Debug</name>
    <message>
        <location filename="../src/framework/Debug.cpp" line="126"/>
        <source>GleisbuchLog.txt</source>
        <comment>LogDateiName</comment>
        <translation>GleisbuchLog.txt</translation>
    </message>
    <message>
        <location filename="../src/framework/Debug.cpp" line="131"/>
        <source>Debugausgaben für ^P</source>
        <comment>TitelZeile</comment>
        <translation>Debugausgaben für ^P</translation>
    </message>
    <message>
        <location filename="../src/framework/Debug.cpp" line="136"/>
        <source>Another instance of ^P is running<byte value="xd"/><byte value="xd"/>Maybe you started ^P twice. The second instance of ^P will quit now.</source>
        <comment>ResDBLocked</comment>
        <translation>Eine andere Instanz von ^P läuft bereits<byte value="xd"/><byte value="xd"/>Vielleicht wurde ^P zweimal gestartet. Die zweite Instanz von ^P wird jetzt beendet.</translation>
    </message>
</context>
<context>
    <name>Menue</name>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="11"/>
        <source>&amp;File</source>
        <comment>MenAblage</comment>
        <translation>&amp;Ablage</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="16"/>
        <source>&amp;Edit</source>
        <comment>MenBearbeiten</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="21"/>
        <source>Rep&amp;orts</source>
        <comment>MenAuswertung</comment>
        <translation>A&amp;uswertung</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="26"/>
        <source>&amp;Window</source>
        <comment>MenFenster</comment>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="31"/>
        <source>Help</source>
        <comment>MenHelpMenue</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="36"/>
        <source>Database</source>
        <comment>MenSubDatenbank</comment>
        <translation>Datenbank</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="41"/>
        <source>Close</source>
        <comment>MenSchliessen</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="46"/>
        <source>Print Setup...</source>
        <comment>MenPapierformat</comment>
        <translation>Papierformat...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="51"/>
        <source>Print...</source>
        <comment>MenDrucken</comment>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="56"/>
        <source>Print Abstract...</source>
        <comment>MenSteckbriefDrucken</comment>
        <translation>Steckbrief drucken...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="61"/>
        <source>Reduce image size...</source>
        <comment>MenBildGroesse</comment>
        <translation>Bildgröße reduzieren...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="66"/>
        <source>Reorganize...</source>
        <comment>MenReorg</comment>
        <translation>Reorganisieren...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="71"/>
        <source>Export</source>
        <comment>MenExportieren</comment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="76"/>
        <source>Import</source>
        <comment>MenImportieren</comment>
        <translation>Importieren</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="81"/>
        <source>Synchronize with iOS</source>
        <comment>MenSynchronisation</comment>
        <translation>Mit iOS synchronisieren</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="86"/>
        <source>Load Pictures from Web</source>
        <comment>MenWebFetch</comment>
        <translation>Bilder aus dem Web laden</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="91"/>
        <source>Backup...</source>
        <comment>MenBackup</comment>
        <translation>Datensicherung...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="96"/>
        <source>Quit</source>
        <comment>MenBeenden</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="101"/>
        <source>Local database</source>
        <comment>MenLokal</comment>
        <translation>Lokale Datenbank</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="106"/>
        <source>New...</source>
        <comment>MenNeu</comment>
        <translation>Neu...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="111"/>
        <source>Open...</source>
        <comment>MenOeffnen</comment>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="116"/>
        <source>PostgreSQL Server</source>
        <comment>MenPostgreSQL</comment>
        <translation>PostgreSQL-Server</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="121"/>
        <source>File...</source>
        <comment>MenDatei</comment>
        <translation>Datei...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="126"/>
        <source>XML...</source>
        <comment>MenXML</comment>
        <translation>XML...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="131"/>
        <source>Excel...</source>
        <comment>MenExcel</comment>
        <translation>Excel...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="136"/>
        <source>Numbers...</source>
        <comment>MenNumbers</comment>
        <translation>Numbers...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="141"/>
        <source>Clipboard...</source>
        <comment>MenClipboard</comment>
        <translation>Zwischenablage...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="146"/>
        <source>Picture...</source>
        <comment>MenBild</comment>
        <translation>Bild...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="151"/>
        <source>HTML...</source>
        <comment>MenHTML</comment>
        <translation>HTML...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="156"/>
        <source>PDF...</source>
        <comment>MenPDF</comment>
        <translation>PDF...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="161"/>
        <source>Database...</source>
        <comment>MenDatenbank</comment>
        <translation>Datenbank...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="166"/>
        <source>Export (Full)...</source>
        <comment>MenSyncExpKomplett</comment>
        <translation>Export (komplett)...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="171"/>
        <source>Export (Changed)...</source>
        <comment>MenSyncExpGeaendet</comment>
        <translation>Export (geändert)...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="176"/>
        <source>Import...</source>
        <comment>MenSyncImport</comment>
        <translation>Import...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="181"/>
        <source>Config...</source>
        <comment>MenKonfigurieren</comment>
        <translation>Konfigurieren...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="186"/>
        <source>Cut</source>
        <comment>MenAusschneiden</comment>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="191"/>
        <source>Copy</source>
        <comment>MenKopieren</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="196"/>
        <source>Insert</source>
        <comment>MenEinsetzen</comment>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="201"/>
        <source>Delete</source>
        <comment>MenLoeschen</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="206"/>
        <source>Select All</source>
        <comment>MenAlles</comment>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="211"/>
        <source>Find...</source>
        <comment>MenFinden</comment>
        <translation>Suchen...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="216"/>
        <source>Find next</source>
        <comment>MenErneutFinden</comment>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="221"/>
        <source>Full Size...</source>
        <comment>MenVollbild</comment>
        <translation>Vollbild...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="226"/>
        <source>Preferences...</source>
        <comment>MenVorEinstellungen</comment>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="231"/>
        <source>Costs...</source>
        <comment>MenAusgaben</comment>
        <translation>Ausgaben...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="236"/>
        <source>Earn...</source>
        <comment>MenEinnahmen</comment>
        <translation>Einnahmen...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="241"/>
        <source>Price...</source>
        <comment>MenAktWert</comment>
        <translation>Aktueller Wert...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="246"/>
        <source>Catalog Price...</source>
        <comment>MenKatalogPreis</comment>
        <translation>Katalogpreis...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="251"/>
        <source>Purchase Price...</source>
        <comment>MenKaufpreis</comment>
        <translation>Kaufpreis...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="256"/>
        <source>History...</source>
        <comment>MenHistorie</comment>
        <translation>Historie...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="261"/>
        <source>Spare Parts...</source>
        <comment>MenErsatzteile</comment>
        <translation>Ersatzteile...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="266"/>
        <source>Categories...</source>
        <comment>MenKategorienVerteilung</comment>
        <translation>Kategorien...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="271"/>
        <source>Marshaling...</source>
        <comment>MenZugbildung</comment>
        <translation>Zugbildung...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="276"/>
        <source>Speedometer...</source>
        <comment>MenTacho</comment>
        <translation>Tacho...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="281"/>
        <source>User guide...</source>
        <comment>MenDoku</comment>
        <translation>Benutzerhandbuch...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="286"/>
        <source>Check for Updates...</source>
        <comment>MenUpdateTesten</comment>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="291"/>
        <source>the Gleisbuch team on the Web...</source>
        <comment>MenInternet</comment>
        <translation>Das Gleisbuch-Team im Web...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="296"/>
        <source>Mail to the Gleisbuch team...</source>
        <comment>MenMail</comment>
        <translation>Mail an das Gleisbuch-Team...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="301"/>
        <source>^P on the Web...</source>
        <comment>MenProduktURLText</comment>
        <translation>^P im Web...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="306"/>
        <source>Privacy policy...</source>
        <comment>MenDatenSchutz</comment>
        <translation>Datenschutzerklärung...</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="311"/>
        <source>Forum (German only)</source>
        <comment>MenAutorForum</comment>
        <translation>Forum</translation>
    </message>
    <message>
        <location filename="../src/gui/app/MenueTexte.cpp" line="316"/>
        <source>About ^P...</source>
        <comment>MenUeberProdukt</comment>
        <translation>Über ^P...</translation>
    </message>
</context>
<context>
    <name>Spaeter</name>
    <message>
        <location filename="../src/gui/app/Spaeter.cpp" line="16"/>
        <source>This function is not available yet.</source>
        <comment>ResNichtVerfuegbar</comment>
        <translation>Diese Funktion ist noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <location filename="../src/gui/app/App.cpp" line="304"/>
        <source>It is not possible to write the preference file. <byte value="xd"/><byte value="xd"/>Please check your system. ^P must be terminated.</source>
        <comment>ResFehlerPrefSchreibgeschuetzt</comment>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden. <byte value="xd"/><byte value="xd"/>Bitte überprüfen Sie Ihr System. ^P muss beendet werden.</translation>
    </message>
    <message>
        <location filename="../src/gui/app/AppBeenden.cpp" line="167"/>
        <source>The assignement to the database is defined in the program.<byte value="xd"/><byte value="xd"/>Please change the database in the program.<byte value="xd"/><byte value="xd"/>You find more informtation in the documentation.</source>
        <comment>ResOpenByEvent</comment>
        <translation>Die Zuordnung zur Datenbank wird im Programm festgelegt.<byte value="xd"/><byte value="xd"/>Bitte wechseln Sie die Datenbank im Programm.<byte value="xd"/><byte value="xd"/>Weitere Informationen finden Sie in der Dokumentation.</translation>
    </message>
    <message>
        <location filename="../src/gui/app/AppBeenden.cpp" line="176"/>
        <source> must be terminated because of the error</source>
        <comment>ResUnhandled1</comment>
        <translation> muss wegen des folgenden Fehlers beendet werden</translation>
    </message>
    <message>
        <location filename="../src/gui/app/AppBeenden.cpp" line="182"/>
        <source>   unkown error</source>
        <comment>ResUnhandled2</comment>
        <translation>   unbekannter Fehler</translation>
    </message>
    <message>
        <location filename="../src/gui/app/AppBeenden.cpp" line="187"/>
        <source><byte value="xd"/>If this error occurs more frequently, conatact the author, please.</source>
        <comment>ResUnhandled3</comment>
        <translation><byte value="xd"/>Wenn dieser Fehler häufiger auftritt, wenden Sie sich bitte an den Autor.</translation>
    </message>
</context>
</TS>
