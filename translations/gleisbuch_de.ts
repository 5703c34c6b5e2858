<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FileTypes</name>
    <message>
        <source>Text file</source>
        <comment>TextDatei</comment>
        <translation>TextDatei</translation>
    </message>
    <message>
        <source>Picture (jpeg)</source>
        <comment>Bild (jpeg)</comment>
        <translation>Bild (jpeg)</translation>
    </message>
    <message>
        <source>Picture (pict)</source>
        <comment>Bild (pict)</comment>
        <translation>Bild (pict)</translation>
    </message>
    <message>
        <source>Picture (macpict)</source>
        <comment>Bild (macpict)</comment>
        <translation>Bild (macpict)</translation>
    </message>
    <message>
        <source>Picture (bmp)</source>
        <comment>Bild (bmp)</comment>
        <translation>Bild (bmp)</translation>
    </message>
    <message>
        <source>Picture (gif)</source>
        <comment>Bild (gif)</comment>
        <translation>Bild (gif)</translation>
    </message>
    <message>
        <source>Picture (png)</source>
        <comment>Bild (png)</comment>
        <translation>Bild (png)</translation>
    </message>
    <message>
        <source>XML file</source>
        <comment>XML-Datei</comment>
        <translation>XML-Datei</translation>
    </message>
    <message>
        <source>Database</source>
        <comment>Datenbank</comment>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>HTML file</source>
        <comment>HTML-Datei</comment>
        <translation>HTML-Datei</translation>
    </message>
    <message>
        <source>PDF file</source>
        <comment>PDF-Datei</comment>
        <translation>PDF-Datei</translation>
    </message>
</context>
<context>
    <name>BildReduzieren</name>
    <message>
        <location filename="../src/core/dbadmin/BildReduktion.cpp" line="+124"/>
        <source>Lists:</source>
        <comment>ResListen</comment>
        <translation>Listen:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Models</source>
        <comment>ResModelle</comment>
        <translation>Modelle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Max size:</source>
        <comment>ResMaxGroesseDP</comment>
        <translation>Maximale Größe:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum width:</source>
        <comment>ResMaxBreiteDP</comment>
        <translation>Maximale Breite:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum height:</source>
        <comment>ResMaxHoeheDP</comment>
        <translation>Maximale Höhe:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reduce</source>
        <comment>ResReduziere</comment>
        <translation>Reduziere</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The reduction has finished: ^1 pictures were reduced.</source>
        <comment>ResFertig</comment>
        <translation>Die Verkleinerung ist beendet: ^1 Bilder wurden verkleinert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The reduction has finished: one picture was reduced.</source>
        <comment>ResFertigEins</comment>
        <translation>Die Verkleinerung ist beendet: ein Bild wurde verkleinert.</translation>
    </message>
</context>
<context>
    <name>CMRoutinen</name>
    <message>
        <location filename="../src/gui/ui/CMRoutinen.cpp" line="+48"/>
        <source>Export...</source>
        <comment>ResBildExport</comment>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import...</source>
        <comment>ResBildImport</comment>
        <translation>Importieren...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete...</source>
        <comment>ResBildDelete</comment>
        <translation>Löschen...</translation>
    </message>
</context>
<context>
    <name>DBAktualisieren</name>
    <message>
        <location filename="../src/core/schema/DBSchemaNummer.cpp" line="+84"/>
        <source>This version of the database is no longer supported directly.

To migrate this database file to the current version, load version 8 of ^P from our homepage, unpack it and start it once. After quitting it you can start this version again. The later updates are then done automatically.</source>
        <comment>ResKeinUpdate</comment>
        <translation>Die Version der Datenbank wird nicht mehr direkt unterstützt.

Um diese Datenbankdatei auf die aktuelle Version zu migrieren müssen Sie die Version 8 von ^P von unserer Homepage laden. Bitte entpacken und starten sie diese einmal. Nach dem Beenden können Sie die diese Version wieder starten. Die letzten Updates werden danach wieder automatisch durchgeführt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error while updating the database file

An error occurred while updating the database file. Please contact the Gleisbuch team to correct the problem.</source>
        <comment>ResFehlerUpdateDB</comment>
        <translation>Fehler beim Aktualisieren der Datenbankdatei

Beim Aktualisieren der Datenbankdatei ist ein Fehler aufgetreten. Bitte wenden Sie sich an das Gleisbuch-Team, damit das Problem behoben werden kann.</translation>
    </message>
    <message>
        <location filename="../src/core/schema/DBAktualisieren.cpp" line="+457"/>
        <source>The database is write protected.<byte value="xd"/><byte value="xd"/>^P cannot use it therefore. Please remove the write protection and start ^P again.</source>
        <comment>ResSchreibGeschuetzt</comment>
        <translation>Die Datenbank ist schreibgeschützt.<byte value="xd"/><byte value="xd"/>^P kann sie deshalb nicht verwenden. Bitte heben Sie den Schreibschutz auf und starten Sie ^P erneut.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The database is locked.<byte value="xd"/><byte value="xd"/>^P cannot use it therefore. Please remove the write protection and start ^P again.</source>
        <comment>ResSchreibGesperrt</comment>
        <translation>Die Datenbank ist gesperrt.<byte value="xd"/><byte value="xd"/>^P kann sie deshalb nicht verwenden. Bitte heben Sie die Sperre auf und starten Sie ^P erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You used a newer Version of ^P the last time.<byte value="xd"/><byte value="xd"/>The selected database can&apos;t be used with this version of ^P.</source>
        <comment>ResFehlerNeuer</comment>
        <translation>Sie haben zuletzt eine neuere Version von ^P verwendet.<byte value="xd"/><byte value="xd"/>Die gewählte Datenbank kann mit dieser Version von ^P nicht verwendet werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You selected a backup file of ^P.<byte value="xd"/><byte value="xd"/>Please select a valid database file or remove the date (Format: -YYMMDDHHMM) from the file.</source>
        <comment>ResBackupAusgewählt</comment>
        <translation>Sie haben eine Sicherungsdatei von ^P ausgewählt.<byte value="xd"/><byte value="xd"/>Bitte wählen Sie eine gültige Datenbankdatei oder entfernen Sie das Datum (Format: -JJMMTTHHMM) aus dem Dateinamen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The file ^1 cannot be used as a database of ^P: it is not a database or it is damaged.<byte value="xd"/><byte value="xd"/>^P has not changed the file.</source>
        <comment>ResKeineDatenbank</comment>
        <translation>Die Datei ^1 kann nicht als Datenbank von ^P verwendet werden: Sie ist keine Datenbank oder sie ist beschädigt.<byte value="xd"/><byte value="xd"/>^P hat die Datei nicht verändert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The database must be updated, but it could not be backed up first to the file ^1.<byte value="xd"/><byte value="xd"/>^P has not changed the database.</source>
        <comment>ResSicherungFehler</comment>
        <translation>Die Datenbank muss aktualisiert werden, konnte aber vorher nicht in die Datei ^1 gesichert werden.<byte value="xd"/><byte value="xd"/>^P hat die Datenbank nicht verändert.</translation>
    </message>
</context>
<context>
    <name>DBAnlegen</name>
    <message>
        <location filename="../src/core/schema/DBAnlegen.cpp" line="+214"/>
        <source>Imposible to create database</source>
        <comment>ResAnlegeFehler</comment>
        <translation>Die Datenbank konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You selected no valid database</source>
        <comment>ResNoDB</comment>
        <translation>Sie haben keine gültige Datenbank ausgewählt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The chosen file is the database in use and cannot be replaced by a new one.<byte value="xd"/><byte value="xd"/>Please choose another name for the new database.</source>
        <comment>ResOffeneDB</comment>
        <translation>Die gewählte Datei ist die geöffnete Datenbank und kann nicht durch eine neue ersetzt werden.<byte value="xd"/><byte value="xd"/>Bitte wählen Sie einen anderen Namen für die neue Datenbank.</translation>
    </message>
    <message>
        <location filename="../src/core/schema/DBAnlegenVorgaben.cpp" line="+212"/>
        <source>Maintenance;Repair;Retrofit</source>
        <comment>VorgabeAktion</comment>
        <translation>Wartung;Reparatur;Umbau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2 Lights;3 Lights</source>
        <comment>VorgabeBeleuchtArt</comment>
        <translation>2 Lichter;3 Lichter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 very well;2 well;3 satisfying;4 sufficent;5 imperfect</source>
        <comment>VorgabeBewertung</comment>
        <translation>1 sehr gut;2 gut;3 befriedigend;4 ausreichend;5 mangelhaft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DSS</source>
        <comment>VorgabeDigitalSchnittstelle</comment>
        <translation>DSS</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wheels;Motor;Lamp</source>
        <comment>VorgabeErsatzteil</comment>
        <translation>Räder;Motor;Lampe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Slow gear;Fast gear;Freight transport;Passenger transport</source>
        <comment>VorgabeGeschwindigkeit</comment>
        <translation>Langsamgang;Schnellgang;Güterverkehr;Personenverkehr</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>2-rail;3-rail</source>
        <comment>VorgabeGleissystem</comment>
        <translation>2 Leiter;3 Leiter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Red;Blue;White;Black</source>
        <comment>VorgabeLackierung</comment>
        <translation>Rot;Blau;Weiß;Schwarz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3-pole;5-pole;5-pole slope grooved;Can motor;Sinus</source>
        <comment>VorgabeMotorTyp</comment>
        <translation>3-polig;5-polig;5-polig schräg genutet;Rundmotor;Sinus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exhibition;Suitcase;Showcase;Lent</source>
        <comment>VorgabeOrt</comment>
        <translation>Ausstellung;Koffer;Vitrine;Verliehen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SBS 54;Single arm;Diamond;Lyra</source>
        <comment>VorgabePantograph</comment>
        <translation>SBS 54;Einholm;Schere;Lyra</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wanted;Ownership;Sold;Scrapped</source>
        <comment>KategorieEbene1</comment>
        <translation>Gesucht;Besitz;Verkauft;Verschrottet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Car;Locomotive;Railcar;Wagon;Set</source>
        <comment>KategorieEbene3</comment>
        <translation>Auto;Lokomotive;Triebwagen;Wagen;Set</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Electric;Diesel;Steam</source>
        <comment>KategorieEbene4</comment>
        <translation>Elektro;Diesel;Dampf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Passenger;Goods</source>
        <comment>KategorieEbene5</comment>
        <translation>Personenverkehr;Güterverkehr</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Wagon</source>
        <comment>ResWaggon</comment>
        <translation>Wagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Car</source>
        <comment>ResAuto</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Railcar</source>
        <comment>ResTriebwagen</comment>
        <translation>Triebwagen</translation>
    </message>
</context>
<context>
    <name>DBInterface</name>
    <message>
        <location filename="../src/core/queries/DBInterfaceDelete.cpp" line="+19"/>
        <source>The deletion log knows no table named &quot;^1&quot;.</source>
        <comment>ResUnbekannteTabelle</comment>
        <translation>Das Löschprotokoll kennt keine Tabelle namens &quot;^1&quot;.</translation>
    </message>
</context>
<context>
    <name>DBKopieren</name>
    <message>
        <location filename="../src/core/dbadmin/DBKopieren.cpp" line="+487"/>
        <source>The data could not be copied. The database that was to receive them is unchanged.<byte value="xd"/><byte value="xd"/>^1</source>
        <comment>ResKopierFehler</comment>
        <translation>Die Daten konnten nicht kopiert werden. Die Datenbank, die sie aufnehmen sollte, ist unverändert.<byte value="xd"/><byte value="xd"/>^1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The data were copied, but ^1 pictures named by the server database were missing there and could not be copied.</source>
        <comment>ResBilderFehlen</comment>
        <translation>Die Daten wurden kopiert, aber ^1 Bilder, auf die die Server-Datenbank verweist, fehlten dort und konnten nicht kopiert werden.</translation>
    </message>
    <message>
        <source>The amount ^3 in column ^1 of record ^2 lies outside the range that every database of the program holds.</source>
        <comment>ResBetragBereich</comment>
        <translation>Der Betrag ^3 in der Spalte ^1 des Datensatzes ^2 liegt außerhalb des Bereichs, den jede Datenbank des Programms hält.</translation>
    </message>
</context>
<context>
    <name>Rettung</name>
    <message>
        <source>^P reads what the damaged database still holds...</source>
        <comment>ResFortschritt</comment>
        <translation>^P liest, was die beschädigte Datenbank noch enthält...</translation>
    </message>
    <message>
        <source>The database ^1 is damaged where its list of tables is kept: nothing of it can be read.</source>
        <comment>ResNichtLesbar</comment>
        <translation>Die Datenbank ^1 ist dort beschädigt, wo ihr Verzeichnis der Tabellen steht: nichts von ihr kann gelesen werden.</translation>
    </message>
    <message>
        <source>The database ^1 was made by another version of ^P, and it is damaged: this version cannot read it into a new database. Restore your latest backup of the database.</source>
        <comment>ResAnderesSchema</comment>
        <translation>Die Datenbank ^1 stammt von einer anderen Version von ^P und ist beschädigt: diese Version kann sie nicht in eine neue Datenbank lesen. Stellen Sie Ihre letzte Datensicherung der Datenbank wieder her.</translation>
    </message>
    <message>
        <source>The new database could not be written. Check that there is enough free space and that the folder may be written.</source>
        <comment>ResNichtGeschrieben</comment>
        <translation>Die neue Datenbank konnte nicht geschrieben werden. Prüfen Sie, ob genug Platz frei ist und ob in den Ordner geschrieben werden darf.</translation>
    </message>
    <message>
        <source>The new database could not be made: the database library reported an error (see the details). The damaged file is as it was.</source>
        <comment>ResBibliothekFehler</comment>
        <translation>Die neue Datenbank konnte nicht angelegt werden: Die Datenbankbibliothek hat einen Fehler gemeldet (siehe Details). Die beschädigte Datei ist unverändert.</translation>
    </message>
    <message>
        <source>It holds ^1 models, ^2 history entries, ^3 spare parts and ^4 pictures.</source>
        <comment>ResEnthaelt</comment>
        <translation>Sie enthält ^1 Modelle, ^2 Historieneinträge, ^3 Ersatzteile und ^4 Bilder.</translation>
    </message>
    <message>
        <source>These models could not be read at all:</source>
        <comment>ResFehlendModelle</comment>
        <translation>Diese Modelle konnten gar nicht gelesen werden:</translation>
    </message>
    <message>
        <source>These models are there without what could not be read of them:</source>
        <comment>ResTeilweiseModelle</comment>
        <translation>Diese Modelle sind da, ohne das, was von ihnen nicht gelesen werden konnte:</translation>
    </message>
    <message>
        <source>Also not read:</source>
        <comment>ResFehlendSonst</comment>
        <translation>Außerdem nicht gelesen:</translation>
    </message>
    <message>
        <source>These models are there with pictures that are damaged, kept as they were read:</source>
        <comment>ResBeschaedigteBilder</comment>
        <translation>Diese Modelle sind da, mit beschädigten Bildern, die so behalten wurden, wie sie gelesen wurden:</translation>
    </message>
    <message>
        <source>picture ^1 damaged</source>
        <comment>ResBildBeschaedigt</comment>
        <translation>Bild ^1 beschädigt</translation>
    </message>
    <message>
        <source>damaged pictures of ^2: ^1</source>
        <comment>ResBilderBeschaedigt</comment>
        <translation>beschädigte Bilder von ^2: ^1</translation>
    </message>
    <message>
        <source>item no. ^1</source>
        <comment>ResArtikelNummer</comment>
        <translation>Art.-Nr. ^1</translation>
    </message>
    <message>
        <source>the model with the ID ^1 (without class, label and item number)</source>
        <comment>ResOhneNamen</comment>
        <translation>das Modell mit der ID ^1 (ohne Gattung, Aufschrift und Artikelnummer)</translation>
    </message>
    <message>
        <source>picture ^1</source>
        <comment>ResBild</comment>
        <translation>Bild ^1</translation>
    </message>
    <message>
        <source>^1 other fields</source>
        <comment>ResFelder</comment>
        <translation>^1 weitere Felder</translation>
    </message>
    <message>
        <source>^2: ^1</source>
        <comment>ResAnzahl</comment>
        <translation>^2: ^1</translation>
    </message>
    <message>
        <source>^1: how many is not known</source>
        <comment>ResUnbekannt</comment>
        <translation>^1: wie viele, ist nicht bekannt</translation>
    </message>
    <message>
        <source>^1 models whose class, label and item number cannot be read either</source>
        <comment>ResUnbenannt</comment>
        <translation>^1 Modelle, deren Gattung, Aufschrift und Artikelnummer sich auch nicht lesen lassen</translation>
    </message>
    <message>
        <source>^P shows what can still be read of the damaged database ^1, read-only: nothing is written into it. File &gt; Rescue to a New Database... makes a database of it to go on with.</source>
        <comment>ResNurLesenKopie</comment>
        <translation>^P zeigt schreibgeschützt, was sich von der beschädigten Datenbank ^1 noch lesen lässt: in sie wird nichts geschrieben. Ablage &gt; In neue Datenbank retten... macht daraus eine Datenbank, mit der Sie weiterarbeiten können.</translation>
    </message>
    <message>
        <source>^P could not read the damaged database ^1 into a copy: ^2<byte value="xd"/><byte value="xd"/>It is opened read-only as it is, and what cannot be read is named where it is met.</source>
        <comment>ResKeineKopie</comment>
        <translation>^P konnte die beschädigte Datenbank ^1 nicht in eine Kopie lesen: ^2<byte value="xd"/><byte value="xd"/>Sie wird so, wie sie ist, schreibgeschützt geöffnet; was sich nicht lesen lässt, wird genannt, wo es vorkommt.</translation>
    </message>
    <message>
        <source>there is not enough free space in the temporary folder.</source>
        <comment>ResKeinPlatz</comment>
        <translation>im Ordner für temporäre Dateien ist nicht genug Platz frei.</translation>
    </message>
    <message>
        <source>^P has read what can still be read of the damaged database ^1 into the new database ^2 and goes on with it. The damaged file is as it was.</source>
        <comment>ResGerettet</comment>
        <translation>^P hat, was sich von der beschädigten Datenbank ^1 noch lesen ließ, in die neue Datenbank ^2 gelesen und arbeitet mit ihr weiter. Die beschädigte Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Rescue to a New Database</source>
        <comment>ResDialogTitel</comment>
        <translation>In neue Datenbank retten</translation>
    </message>
    <message>
        <source>^1 (rescued)</source>
        <comment>ResDateiName</comment>
        <translation>^1 (gerettet)</translation>
    </message>
    <message>
        <source>documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>records of synchronization files read</source>
        <translation>Einträge gelesener Synchronisationsdateien</translation>
    </message>
    <message>
        <source>spare parts</source>
        <translation>Ersatzteile</translation>
    </message>
    <message>
        <source>decoder functions</source>
        <translation>Decoderfunktionen</translation>
    </message>
    <message>
        <source>entries of the deletion log</source>
        <translation>Einträge des Löschprotokolls</translation>
    </message>
    <message>
        <source>history entries</source>
        <translation>Historieneinträge</translation>
    </message>
    <message>
        <source>categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>life-log entries</source>
        <translation>Lebenslaufeinträge</translation>
    </message>
    <message>
        <source>list columns (set again as a new database has them)</source>
        <translation>Listenspalten (neu gesetzt, wie eine neue Datenbank sie hat)</translation>
    </message>
    <message>
        <source>models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>settings (back to their defaults)</source>
        <translation>Einstellungen (auf ihre Vorgaben zurückgesetzt)</translation>
    </message>
    <message>
        <source>preset values</source>
        <translation>Vorgabewerte</translation>
    </message>
    <message>
        <source>train formation members</source>
        <translation>Einträge der Zugbildung</translation>
    </message>
    <message>
        <source>read from the list&apos;s index, without its pictures and its note</source>
        <comment>ResAusIndex</comment>
        <translation>aus dem Index der Liste gelesen, ohne seine Bilder und seine Notiz</translation>
    </message>
</context>
<context>
    <name>Auflistung</name>
    <message>
        <source>... and ^1 more (see the details)</source>
        <comment>ResUndMehr</comment>
        <translation>... und ^1 weitere (siehe Details)</translation>
    </message>
</context>
<context>
    <name>Schreibschutz</name>
    <message>
        <source>^P has the database open read-only in this run, because it is damaged: nothing can be changed in it. Export what can still be read, or quit and restore your latest backup of the database.</source>
        <comment>ResVerweigert</comment>
        <translation>^P hat die Datenbank in diesem Lauf schreibgeschützt geöffnet, weil sie beschädigt ist: In ihr kann nichts geändert werden. Exportieren Sie, was noch gelesen werden kann, oder beenden Sie ^P und stellen Sie Ihre letzte Datensicherung der Datenbank wieder her.</translation>
    </message>
    <message>
        <source>Read-only: the database is damaged, and nothing is written into it in this run. Exports and prints work.</source>
        <comment>ResHinweis</comment>
        <translation>Schreibgeschützt: Die Datenbank ist beschädigt, in diesem Lauf wird nichts in sie geschrieben. Exportieren und Drucken sind möglich.</translation>
    </message>
    <message>
        <source>The model &quot;^1&quot; cannot be read: this part of the database is damaged.</source>
        <comment>ResModellUnlesbar</comment>
        <translation>Das Modell „^1“ kann nicht gelesen werden: Dieser Teil der Datenbank ist beschädigt.</translation>
    </message>
    <message>
        <source>An index of the list of models is damaged: the list is read without it, which takes longer.</source>
        <comment>ResListeOhneIndex</comment>
        <translation>Ein Index der Modellliste ist beschädigt: Die Liste wird ohne ihn gelesen, das dauert länger.</translation>
    </message>
    <message>
        <source>The list of models cannot be read: this part of the database is damaged.</source>
        <comment>ResListeUnlesbar</comment>
        <translation>Die Modellliste kann nicht gelesen werden: Dieser Teil der Datenbank ist beschädigt.</translation>
    </message>
    <message>
        <source>The lists of presets and categories cannot be read in full: this part of the database is damaged.</source>
        <comment>ResVorgabenUnlesbar</comment>
        <translation>Die Listen der Vorgaben und Kategorien können nicht vollständig gelesen werden: Dieser Teil der Datenbank ist beschädigt.</translation>
    </message>
    <message>
        <source>A part of the database that this needs cannot be read: it is damaged. Export what can still be read, or quit and restore your latest backup of the database.</source>
        <comment>ResTeilUnlesbar</comment>
        <translation>Ein Teil der Datenbank, den dies braucht, kann nicht gelesen werden: Er ist beschädigt. Exportieren Sie, was noch gelesen werden kann, oder beenden Sie das Programm und stellen Sie Ihre letzte Datensicherung der Datenbank wieder her.</translation>
    </message>
    <message>
        <source>^1 models cannot be read in full, because the database is damaged; the export leaves out what cannot be read:</source>
        <comment>ResAusgelassen</comment>
        <translation>^1 Modelle können nicht vollständig gelesen werden, weil die Datenbank beschädigt ist; der Export lässt weg, was nicht gelesen werden kann:</translation>
    </message>
    <message>
        <source>One model cannot be read in full, because the database is damaged; the export leaves out what cannot be read:</source>
        <comment>ResAusgelassenEins</comment>
        <translation>Ein Modell kann nicht vollständig gelesen werden, weil die Datenbank beschädigt ist; der Export lässt weg, was nicht gelesen werden kann:</translation>
    </message>
    <message>
        <source>The damaged database lost these pictures, and the export holds them as their files on the disk hold them, which may differ from the pictures the database held:</source>
        <comment>ResAusDateien</comment>
        <translation>Die beschädigte Datenbank hat diese Bilder verloren; der Export enthält sie so, wie ihre Dateien auf dem Datenträger sie enthalten, was von den Bildern der Datenbank abweichen kann:</translation>
    </message>
</context>
<context>
    <name>DBStoerung</name>
    <message>
        <location filename="../src/core/dbbase/DBStoerung.cpp" line="+42"/>
        <source>The disk that holds the database is full. Free some space on it, then try again.</source>
        <comment>ResVoll</comment>
        <translation>Der Datenträger, auf dem die Datenbank liegt, ist voll. Schaffen Sie dort Platz und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>The database cannot be written: the file or its folder is write-protected, or you have no permission to change it. Restore the write permission, then try again.</source>
        <comment>ResNichtBeschreibbar</comment>
        <translation>Die Datenbank kann nicht geschrieben werden: Die Datei oder ihr Ordner ist schreibgeschützt, oder Ihnen fehlt die Berechtigung, sie zu ändern. Stellen Sie die Schreibberechtigung wieder her und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost. ^P connects again by itself as soon as the server answers: try again then.</source>
        <comment>ResVerbindung</comment>
        <translation>Die Verbindung zum Datenbankserver ist abgebrochen. ^P verbindet sich von selbst neu, sobald der Server wieder antwortet: Versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>This action could not be completed.<byte value="xd"/><byte value="xd"/>^1</source>
        <comment>ResAbgebrochen</comment>
        <translation>Diese Aktion konnte nicht abgeschlossen werden.<byte value="xd"/><byte value="xd"/>^1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The database reported an error.</source>
        <comment>ResAbgelehnt</comment>
        <translation>Die Datenbank hat einen Fehler gemeldet.</translation>
    </message>
</context>
<context>
    <name>Ausweichkopie</name>
    <message>
        <source>^P now works in a copy of the database: ^1<byte value="xd"/><byte value="xd"/>It holds what was saved last. The database ^2 cannot be written and was left as it was.</source>
        <comment>ResInKopie</comment>
        <translation>^P arbeitet jetzt in einer Kopie der Datenbank: ^1<byte value="xd"/><byte value="xd"/>Sie enthält, was zuletzt gespeichert wurde. Die Datenbank ^2 kann nicht geschrieben werden und blieb, wie sie war.</translation>
    </message>
    <message>
        <source>The copy of the database could not be written to ^1. ^P goes on working in the database it had open.<byte value="xd"/><byte value="xd"/>^2</source>
        <comment>ResKopieFehler</comment>
        <translation>Die Kopie der Datenbank konnte nicht nach ^1 geschrieben werden. ^P arbeitet weiter in der Datenbank, die geöffnet war.<byte value="xd"/><byte value="xd"/>^2</translation>
    </message>
    <message>
        <source>That file is in use by another copy of ^P.</source>
        <comment>ResInBenutzung</comment>
        <translation>Diese Datei wird von einer anderen Kopie von ^P verwendet.</translation>
    </message>
    <message>
        <source>The copy must not take the place of the database itself. Choose another name.</source>
        <comment>ResGleicheDatei</comment>
        <translation>Die Kopie darf nicht an die Stelle der Datenbank selbst treten. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Save a Copy of the Database</source>
        <comment>ResDialogTitel</comment>
        <translation>Kopie der Datenbank speichern</translation>
    </message>
</context>
<context>
    <name>ExportDatei</name>
    <message>
        <source>The disk is full

There is no space left on the disk of the destination folder. Nothing of the export was kept. Please free some space there or select another folder.</source>
        <comment>ResVoll</comment>
        <translation>Der Datenträger ist voll

Auf dem Datenträger des Zielordners ist kein Platz mehr frei. Vom Export wurde nichts behalten. Bitte schaffen Sie dort Platz oder wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>DBWechsel</name>
    <message>
        <location filename="../src/core/opening/DBWechsel.cpp" line="+431"/>
        <source>The database cannot be used.<byte value="xd"/><byte value="xd"/>^1</source>
        <comment>ResWechselFehler</comment>
        <translation>Die Datenbank kann nicht verwendet werden.<byte value="xd"/><byte value="xd"/>^1</translation>
    </message>
</context>
<context>
    <name>Datenbank</name>
    <message>
        <location filename="../src/framework/SqliteBibliothek.cpp" line="+17"/>
        <source>Local databases cannot be opened: Qt&apos;s SQLite driver (%1) works with SQLite %2, the program with SQLite %3 at another place.</source>
        <comment>SqliteBibliothek</comment>
        <translation>Lokale Datenbanken können nicht geöffnet werden: Der SQLite-Treiber von Qt (%1) arbeitet mit SQLite %2, das Programm mit SQLite %3 an anderer Stelle.</translation>
    </message>
</context>
<context>
    <name>Debug</name>
    <message>
        <location filename="../src/framework/Debug.cpp" line="+126"/>
        <source>GleisbuchLog.txt</source>
        <comment>LogDateiName</comment>
        <translation>GleisbuchLog.txt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Debug output for ^P</source>
        <comment>TitelZeile</comment>
        <translation>Debugausgaben für ^P</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Another instance of ^P is running<byte value="xd"/><byte value="xd"/>Maybe you started ^P twice. The second instance of ^P will quit now.</source>
        <comment>ResDBLocked</comment>
        <translation>Eine andere Instanz von ^P läuft bereits<byte value="xd"/><byte value="xd"/>Vielleicht wurde ^P zweimal gestartet. Die zweite Instanz von ^P wird jetzt beendet.</translation>
    </message>
</context>
<context>
    <name>DBPruefung</name>
    <message>
        <source>The database ^1 is damaged: a part of it cannot be read.<byte value="xd"/><byte value="xd"/>^P has not written anything into it.</source>
        <comment>ResBeschaedigt</comment>
        <translation>Die Datenbank ^1 ist beschädigt: ein Teil von ihr kann nicht gelesen werden.<byte value="xd"/><byte value="xd"/>^P hat nichts in sie geschrieben.</translation>
    </message>
    <message>
        <source>Open it read-only to look at your collection and to export what can still be read. Or rescue it to a new database: everything that can still be read goes into a new file, with which ^P goes on. The damaged file stays as it is either way. Or quit and restore your latest backup of the database.</source>
        <comment>ResWasTun</comment>
        <translation>Öffnen Sie sie schreibgeschützt, um Ihre Sammlung anzusehen und zu exportieren, was sich noch lesen lässt. Oder retten Sie sie in eine neue Datenbank: alles, was sich noch lesen lässt, kommt in eine neue Datei, mit der ^P weiterarbeitet. Die beschädigte Datei bleibt in jedem Fall, wie sie ist. Oder beenden Sie das Programm und stellen Sie Ihre letzte Datensicherung der Datenbank wieder her.</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <comment>ResNurLesen</comment>
        <translation>Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Checking the database...</source>
        <comment>ResPruefeFortschritt</comment>
        <translation>Die Datenbank wird geprüft...</translation>
    </message>
    <message>
        <source>Rescue to a New Database...</source>
        <comment>ResRetten</comment>
        <translation>In neue Datenbank retten...</translation>
    </message>
</context>
<context>
    <name>DBSperre</name>
    <message>
        <source>The database ^1 is in use by another copy of ^P.<byte value="xd"/><byte value="xd"/>Maybe you started ^P twice. This copy of ^P will quit now.</source>
        <comment>ResInBenutzung</comment>
        <translation>Die Datenbank ^1 wird von einer anderen Kopie von ^P benutzt.<byte value="xd"/><byte value="xd"/>Vielleicht wurde ^P zweimal gestartet. Diese Kopie von ^P wird jetzt beendet.</translation>
    </message>
    <message>
        <source>It is held by ^P on the computer ^1. If ^P is no longer running there, delete the file ^2.</source>
        <comment>ResAndererRechner</comment>
        <translation>Sie wird von ^P auf dem Computer ^1 gehalten. Wenn ^P dort nicht mehr läuft, löschen Sie die Datei ^2.</translation>
    </message>
</context>
<context>
    <name>DialogHilfsroutinen</name>
    <message>
        <source>An amount such as ^1 or ^2</source>
        <comment>ResBetragErwartet</comment>
        <translation>Ein Betrag wie ^1 oder ^2</translation>
    </message>
    <message>
        <source>An amount such as ^1</source>
        <comment>ResBetragErwartetEins</comment>
        <translation>Ein Betrag wie ^1</translation>
    </message>
    <message>
        <location filename="../src/gui/ui/DialogHilfsroutinen.cpp" line="+357"/>
        <source>Do you want to delete the selected entries?</source>
        <comment>ResLoeschMeldung</comment>
        <translation>Wollen Sie die ausgewählten Einträge löschen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no background with the size ^1 * ^2</source>
        <comment>ResBevelGroesseUnbekannt</comment>
        <translation>Es gibt keinen Hintergrund mit der Größe ^1 * ^2</translation>
    </message>
</context>
<context>
    <name>Finden</name>
    <message>
        <location filename="../src/gui/ui/Finden.cpp" line="+63"/>
        <source>Find</source>
        <comment>ResFensterTitel</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Find</source>
        <comment>ResFinden</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is like</source>
        <comment>ResVergleich1</comment>
        <translation>ist gleich</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>contains</source>
        <comment>ResVergleich2</comment>
        <translation>enthält</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>starts with</source>
        <comment>ResVergleich3</comment>
        <translation>beginnt mit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ends with</source>
        <comment>ResVergleich4</comment>
        <translation>endet mit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All Columns</source>
        <comment>ResAlleSpalten</comment>
        <translation>Alle Spalten</translation>
    </message>
</context>
<context>
    <name>FormelParser</name>
    <message>
        <location filename="../src/core/util/FormelParser.cpp" line="+80"/>
        <source>No operand</source>
        <comment>ResOperandFehlt</comment>
        <translation>Kein Operand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Division by 0</source>
        <comment>ResDivisionNull</comment>
        <translation>Division durch 0</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Closing parenthesis missed</source>
        <comment>ResFehlendeSchliessendeKlammer</comment>
        <translation>Schließende Klammer fehlt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Opening parenthesis missed</source>
        <comment>ResFehlendeOeffnendeKlammer</comment>
        <translation>Öffnende Klammer fehlt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Formula too long</source>
        <comment>ResFormelZuLang</comment>
        <translation>Formel zu lang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Number too large</source>
        <comment>ResZahlZuGross</comment>
        <translation>Zahl zu groß</translation>
    </message>
</context>
<context>
    <name>GlobaleDaten</name>
    <message>
        <location filename="../src/core/prefs/GlobaleDaten.cpp" line="+72"/>
        <source>Version ^0</source>
        <comment>VersionsAusgabe</comment>
        <translation>Version ^0</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>English</source>
        <comment>Variante</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>https://www.gleisbuch.example/Seiten/Englisch/Programme/Gleisbuch.html</source>
        <comment>ProduktURL</comment>
        <translation>https://www.gleisbuch.example/Seiten/Deutsch/Programme/Gleisbuch.html</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>https://www.gleisbuch.example/Seiten/Englisch/</source>
        <comment>AutorURL</comment>
        <translation>https://www.gleisbuch.example/Seiten/Deutsch/</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>mailto:info@gleisbuch.example?subject=^P</source>
        <comment>AutorSMTP</comment>
        <translation>mailto:info@gleisbuch.example?subject=^P</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>https://www.gleisbuch.example/Seiten/Englisch/privacy.html</source>
        <comment>DatenschutzURL</comment>
        <translation>https://www.gleisbuch.example/Seiten/Deutsch/privacy.html</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>t,kg,lb,g</source>
        <comment>GewichtEinheiten</comment>
        <translation>t,kg,lb,g</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>kW,hp,hpi,W,kpm/s,kcal/h</source>
        <comment>LeistungEinheiten</comment>
        <translation>kW,hp,hpi,W,kpm/s,kcal/h</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>URL;File;Picture;Notice</source>
        <comment>DokumentenArten</comment>
        <translation>URL;Datei;Bild;Notiz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>User guide.pdf</source>
        <comment>DokuDatei</comment>
        <translation>User guide.pdf</translation>
    </message>
</context>
<context>
    <name>Hilfsroutinen</name>
    <message>
        <location filename="../src/core/pictures/HilfsroutinenBilder.cpp" line="+468"/>
        <source>Unknown picture group: ^1</source>
        <comment>ResKeineBildgruppe</comment>
        <translation>Unbekannte Bildgruppe: ^1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;^1&quot; is not a picture that ^P can read.</source>
        <comment>ResKeinBild</comment>
        <translation>„^1“ ist kein Bild, das ^P lesen kann.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture &quot;^1&quot; is damaged or incomplete.</source>
        <comment>ResBildBeschaedigt</comment>
        <translation>Das Bild „^1“ ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture &quot;^1&quot; is too large for ^P.</source>
        <comment>ResBildZuGross</comment>
        <translation>Das Bild „^1“ ist zu groß für ^P.</translation>
    </message>
    <message>
        <location filename="../src/core/util/HilfsroutinenUmgebung.cpp" line="+58"/>
        <source>&quot;^1&quot; is not a web address.</source>
        <comment>ResKeineWebAdresse</comment>
        <translation>„^1“ ist keine Webadresse.</translation>
    </message>
    <message>
        <location filename="../src/core/schema/HilfsroutinenWartung.cpp" line="+171"/>
        <source>Reorganize</source>
        <comment>ResReorgFortschritt</comment>
        <translation>Reorganisieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>While checking the database errors occured.<byte value="xd"/><byte value="xd"/>This can lead to a lostof al data. Please create a new database or restore a backup file.</source>
        <comment>ResDBIntegraty</comment>
        <translation>Beim Prüfen der Datenbank sind Fehler aufgetreten.<byte value="xd"/><byte value="xd"/>Dies kann zum Verlust aller Daten führen. Bitte legen Sie eine neue Datenbank an oder stellen Sie eine Sicherungsdatei wieder her.</translation>
    </message>
</context>
<context>
    <name>KopiereDBLokal</name>
    <message>
        <location filename="../src/core/dbadmin/DBKopieren.cpp" line="-21"/>
        <source>Copy data...</source>
        <comment>ResKopiere</comment>
        <translation>Daten kopieren...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No conection to the server<byte value="xd"/><byte value="xd"/>Please connect again to the server and try to download the data again.</source>
        <comment>ResKeinServer</comment>
        <translation>Keine Verbindung zum Server<byte value="xd"/><byte value="xd"/>Bitte verbinden Sie sich erneut mit dem Server und versuchen Sie noch einmal, die Daten herunterzuladen.</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/KopiereDBLokal.cpp" line="+14"/>
        <source>Copy database</source>
        <comment>ResFensterTitel</comment>
        <translation>Datenbank kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do you want copy the data from the server to the local database?</source>
        <comment>ResMeldung</comment>
        <translation>Wollen Sie die Daten vom Server in die lokale Datenbank kopieren?</translation>
    </message>
</context>
<context>
    <name>KopiereDBServer</name>
    <message>
        <location filename="../src/core/dbadmin/DBKopieren.cpp" line="-23"/>
        <source>Copy data...</source>
        <comment>ResKopiere</comment>
        <translation>Daten kopieren...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please select the local database file in the following dialog.</source>
        <comment>ResLokaleDBWaehlen</comment>
        <translation>Bitte wählen Sie im folgenden Dialog die lokale Datenbankdatei aus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You selected no local database.</source>
        <comment>ResKeineLokaleDB</comment>
        <translation>Sie haben keine lokale Datenbank ausgewählt.</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/KopiereDBServer.cpp" line="+14"/>
        <source>Copy database</source>
        <comment>ResFensterTitel</comment>
        <translation>Datenbank kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do you want to copy the local database to the server?</source>
        <comment>ResMeldung</comment>
        <translation>Wollen Sie die lokale Datenbank auf den Server kopieren?</translation>
    </message>
</context>
<context>
    <name>Menue</name>
    <message>
        <location filename="../src/gui/base/MenueTexte.cpp" line="+36"/>
        <source>Database</source>
        <comment>MenSubDatenbank</comment>
        <translation>Datenbank</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Local database</source>
        <comment>MenLokal</comment>
        <translation>Lokale Datenbank</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>PostgreSQL Server</source>
        <comment>MenPostgreSQL</comment>
        <translation>PostgreSQL-Server</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>New...</source>
        <comment>MenNeu</comment>
        <translation>Neu...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open...</source>
        <comment>MenOeffnen</comment>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>&amp;File</source>
        <comment>MenAblage</comment>
        <translation>&amp;Ablage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Edit</source>
        <comment>MenBearbeiten</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rep&amp;orts</source>
        <comment>MenAuswertung</comment>
        <translation>A&amp;uswertung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Window</source>
        <comment>MenFenster</comment>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help</source>
        <comment>MenHelpMenue</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Close</source>
        <comment>MenSchliessen</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print Setup...</source>
        <comment>MenPapierformat</comment>
        <translation>Papierformat...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print...</source>
        <comment>MenDrucken</comment>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print Abstract...</source>
        <comment>MenSteckbriefDrucken</comment>
        <translation>Steckbrief drucken...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reduce image size...</source>
        <comment>MenBildGroesse</comment>
        <translation>Bildgröße reduzieren...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reorganize...</source>
        <comment>MenReorg</comment>
        <translation>Reorganisieren...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <comment>MenExportieren</comment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import</source>
        <comment>MenImportieren</comment>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Synchronize with iOS</source>
        <comment>MenSynchronisation</comment>
        <translation>Mit iOS synchronisieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Load Pictures from Web</source>
        <comment>MenWebFetch</comment>
        <translation>Bilder aus dem Web laden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Backup...</source>
        <comment>MenBackup</comment>
        <translation>Datensicherung...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quit</source>
        <comment>MenBeenden</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>File...</source>
        <comment>MenDatei</comment>
        <translation>Datei...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>XML...</source>
        <comment>MenXML</comment>
        <translation>XML...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Excel...</source>
        <comment>MenExcel</comment>
        <translation>Excel...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Numbers...</source>
        <comment>MenNumbers</comment>
        <translation>Numbers...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clipboard...</source>
        <comment>MenClipboard</comment>
        <translation>Zwischenablage...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture...</source>
        <comment>MenBild</comment>
        <translation>Bild...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>HTML...</source>
        <comment>MenHTML</comment>
        <translation>HTML...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF...</source>
        <comment>MenPDF</comment>
        <translation>PDF...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database...</source>
        <comment>MenDatenbank</comment>
        <translation>Datenbank...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export (Full)...</source>
        <comment>MenSyncExpKomplett</comment>
        <translation>Export (komplett)...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export (Changed)...</source>
        <comment>MenSyncExpGeaendet</comment>
        <translation>Export (geändert)...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import...</source>
        <comment>MenSyncImport</comment>
        <translation>Import...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Config...</source>
        <comment>MenKonfigurieren</comment>
        <translation>Konfigurieren...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cut</source>
        <comment>MenAusschneiden</comment>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy</source>
        <comment>MenKopieren</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insert</source>
        <comment>MenEinsetzen</comment>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <comment>MenLoeschen</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select All</source>
        <comment>MenAlles</comment>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Find...</source>
        <comment>MenFinden</comment>
        <translation>Suchen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Find next</source>
        <comment>MenErneutFinden</comment>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Full Size...</source>
        <comment>MenVollbild</comment>
        <translation>Vollbild...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preferences...</source>
        <comment>MenVorEinstellungen</comment>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Costs...</source>
        <comment>MenAusgaben</comment>
        <translation>Ausgaben...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Earn...</source>
        <comment>MenEinnahmen</comment>
        <translation>Einnahmen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Price...</source>
        <comment>MenAktWert</comment>
        <translation>Aktueller Wert...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Catalog Price...</source>
        <comment>MenKatalogPreis</comment>
        <translation>Katalogpreis...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Purchase Price...</source>
        <comment>MenKaufpreis</comment>
        <translation>Kaufpreis...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History...</source>
        <comment>MenHistorie</comment>
        <translation>Historie...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spare Parts...</source>
        <comment>MenErsatzteile</comment>
        <translation>Ersatzteile...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Categories...</source>
        <comment>MenKategorienVerteilung</comment>
        <translation>Kategorien...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Marshaling...</source>
        <comment>MenZugbildung</comment>
        <translation>Zugbildung...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Speedometer...</source>
        <comment>MenTacho</comment>
        <translation>Tacho...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User guide...</source>
        <comment>MenDoku</comment>
        <translation>Benutzerhandbuch...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Updates...</source>
        <comment>MenUpdateTesten</comment>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the Gleisbuch team on the Web...</source>
        <comment>MenInternet</comment>
        <translation>Das Gleisbuch-Team im Web...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mail to the Gleisbuch team...</source>
        <comment>MenMail</comment>
        <translation>Mail an das Gleisbuch-Team...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>^P on the Web...</source>
        <comment>MenProduktURLText</comment>
        <translation>^P im Web...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Privacy policy...</source>
        <comment>MenDatenSchutz</comment>
        <translation>Datenschutzerklärung...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Forum (German only)</source>
        <comment>MenAutorForum</comment>
        <translation>Forum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About ^P...</source>
        <comment>MenUeberProdukt</comment>
        <translation>Über ^P...</translation>
    </message>
    <message>
        <source>Rescue to a New Database...</source>
        <comment>MenRetten</comment>
        <translation>In neue Datenbank retten...</translation>
    </message>
</context>
<context>
    <name>ModellBearbeiten</name>
    <message>
        <source>Picture ^1</source>
        <comment>ResBildSlot</comment>
        <translation>Bild ^1</translation>
    </message>
    <message>
        <location filename="../src/gui/editor/ModellBearbeiten.cpp" line="+92"/>
        <source>Change Model</source>
        <comment>ResAendernTitel</comment>
        <translation>Modell ändern</translation>
    </message>
    <message>
        <source>View Model</source>
        <comment>ResAnsehenTitel</comment>
        <translation>Modell ansehen</translation>
    </message>
    <message>
        <source>The model could not be saved. Nothing was changed.<byte value="xd"/><byte value="xd"/>^1</source>
        <comment>ResSpeichernFehler</comment>
        <translation>Das Modell konnte nicht gespeichert werden. Es wurde nichts verändert.<byte value="xd"/><byte value="xd"/>^1</translation>
    </message>
    <message>
        <source>This model no longer exists: it was deleted, perhaps by another user. Your changes were not saved.</source>
        <comment>ResModellGeloescht</comment>
        <translation>Dieses Modell gibt es nicht mehr: Es wurde gelöscht, vielleicht von einem anderen Benutzer. Ihre Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The next model no longer exists: it was deleted, perhaps by another user.</source>
        <comment>ResModellFehlt</comment>
        <translation>Das nächste Modell gibt es nicht mehr: Es wurde gelöscht, vielleicht von einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>This model no longer exists: it was deleted, perhaps by another user.</source>
        <comment>ResModellWeg</comment>
        <translation>Dieses Modell gibt es nicht mehr: Es wurde gelöscht, vielleicht von einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>This document no longer exists: it was deleted, perhaps by another user.</source>
        <comment>ResDokuWeg</comment>
        <translation>Dieses Dokument gibt es nicht mehr: Es wurde gelöscht, vielleicht von einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>This document no longer exists: it was deleted, perhaps by another user. Your changes were not saved.</source>
        <comment>ResDokuGeloescht</comment>
        <translation>Dieses Dokument gibt es nicht mehr: Es wurde gelöscht, vielleicht von einem anderen Benutzer. Ihre Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>A field marked in red holds a value that cannot be saved. Correct it first.</source>
        <comment>ResUngueltigesFeld</comment>
        <translation>Ein rot markiertes Feld enthält einen Wert, der nicht gespeichert werden kann. Bitte korrigieren Sie ihn zuerst.</translation>
    </message>
    <message>
        <source>The history entries, functions, documents and other entries made for the unsaved model stay in the database: the database could not be checked.<byte value="xd"/><byte value="xd"/>^1</source>
        <comment>ResAufraeumenFehler</comment>
        <translation>Die Historieneinträge, Funktionen, Dokumente und übrigen Einträge des nicht gespeicherten Modells bleiben in der Datenbank: Die Datenbank konnte nicht geprüft werden.<byte value="xd"/><byte value="xd"/>^1</translation>
    </message>
    <message>
        <source>This model could not be saved. Close the window and lose what you entered?</source>
        <comment>ResNichtGespeichert</comment>
        <translation>Dieses Modell konnte nicht gespeichert werden. Das Fenster schließen und Ihre Eingaben verwerfen?</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>ResErneut</comment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Save in a Copy...</source>
        <comment>ResInKopie</comment>
        <translation>In einer Kopie speichern...</translation>
    </message>
    <message>
        <location filename="../src/gui/editor/ModellBearbeitenFormTexte.cpp" line="+10"/>
        <source>Insert Model</source>
        <comment>ResFenstertitel</comment>
        <translation>Modell einfügen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Number:</source>
        <comment>ResBetriebsnrDP</comment>
        <translation>Betriebsnr.:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Serial Number:</source>
        <comment>ResSeriennrDP</comment>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Current Price:</source>
        <comment>ResAktWertDP</comment>
        <translation>Aktueller Wert:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sales Price:</source>
        <comment>ResVerkaufspreisDP</comment>
        <translation>Verkaufspreis:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sales Date:</source>
        <comment>ResVerkaufsdatumDP</comment>
        <translation>Verkaufsdatum:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Address:</source>
        <comment>ResDigitalAdresseDP</comment>
        <translation>Adresse:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decoder:</source>
        <comment>ResDecoderDP</comment>
        <translation>Decoder:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Here you can enter values in other units</source>
        <comment>HlpEinheitDialog</comment>
        <translation>Hier können Sie Werte in anderen Einheiten eingeben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This list shows the history</source>
        <comment>HlpHistListe</comment>
        <translation>Diese Liste zeigt die Historie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Function	Number	Value	Text</source>
        <comment>ResFunkListe</comment>
        <translation>Funktion	Nummer	Wert	Text</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This list shows function</source>
        <comment>HlpFunkListe</comment>
        <translation>Diese Liste zeigt die Funktionen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This list shows all models with functions to take over into this model.</source>
        <comment>HlpFunkImportListe</comment>
        <translation>Diese Liste zeigt alle Modelle mit Funktionen zur Übernahme in dieses Modell.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Home	From	Till	Painting	Usage	Modifications	Text</source>
        <comment>ResLebenListe</comment>
        <translation>Dienststelle	Von	Bis	Lackierung	Einsatz	Umbauten	Text</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This list shows the life cycle</source>
        <comment>HlpLebenListe</comment>
        <translation>Diese Liste zeigt den Lebenslauf</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Train	No.	Title	Text</source>
        <comment>ResZugListe</comment>
        <translation>Zug	Nr.	Titel	Text</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This list shows the marshaling</source>
        <comment>HlpZugListe</comment>
        <translation>Diese Liste zeigt die Zugbildung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Documents</source>
        <comment>ResDokumente</comment>
        <translation>Dokumente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This list shows all documents</source>
        <comment>HlpDokuListe</comment>
        <translation>Diese Liste zeigt alle Dokumente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Insert URL</source>
        <comment>ResDokuURL</comment>
        <translation>URL einfügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With this Button you add an URL to the List.</source>
        <comment>HlpDokuURL</comment>
        <translation>Mit diesem Knopf fügen Sie der Liste eine URL hinzu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert File</source>
        <comment>ResDokuDatei</comment>
        <translation>Datei einfügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With this Button you add a link to a file to the List.</source>
        <comment>HlpDokuDatei</comment>
        <translation>Mit diesem Knopf fügen Sie der Liste einen Verweis auf eine Datei hinzu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert Picture</source>
        <comment>ResDokuBild</comment>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With this Button you add a picture to the List.</source>
        <comment>HlpDokuBild</comment>
        <translation>Mit diesem Knopf fügen Sie der Liste ein Bild hinzu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Insert Notice</source>
        <comment>ResDokuNotiz</comment>
        <translation>Notiz einfügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With this Button you add a notice to the List.</source>
        <comment>HlpDokuNotiz</comment>
        <translation>Mit diesem Knopf fügen Sie der Liste eine Notiz hinzu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open</source>
        <comment>ResOeffnen</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The attached file was not found. Please coose it with the following dialog.</source>
        <comment>ResDateiFehltText</comment>
        <translation>Die angehängte Datei wurde nicht gefunden. Bitte wählen Sie sie im folgenden Dialog aus.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Do you like to transfer the changes to similar files?</source>
        <comment>ResUebertragenText</comment>
        <translation>Möchten Sie die Änderungen auf ähnliche Dateien übertragen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Transfer changes...</source>
        <comment>ResUebertragen</comment>
        <translation>Änderungen übertragen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Load picture from web...</source>
        <comment>ResWebFetchFortschritt</comment>
        <translation>Bild aus dem Web laden...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There was no picture found by the URL <byte value="xd"/><byte value="xd"/>^1.</source>
        <comment>ResFehlerWebFetchDatei</comment>
        <translation>Unter der URL wurde kein Bild gefunden <byte value="xd"/><byte value="xd"/>^1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>While downloading the error ^1 occured.</source>
        <comment>ResFehlerWebFetchCode</comment>
        <translation>Beim Herunterladen ist der Fehler ^1 aufgetreten.</translation>
    </message>
    <message>
        <source>The picture did not arrive in time; the download was stopped. The picture shown was kept.</source>
        <comment>ResWebFetchZeit</comment>
        <translation>Das Bild kam nicht rechtzeitig an; das Herunterladen wurde beendet. Das gezeigte Bild bleibt erhalten.</translation>
    </message>
    <message>
        <source>The document &quot;^1&quot; is not an ordinary file and is not opened, so that nothing is started by it.</source>
        <comment>ResNichtOeffenbar</comment>
        <translation>Das Dokument „^1“ ist keine gewöhnliche Datei und wird nicht geöffnet, damit nichts durch es gestartet wird.</translation>
    </message>
</context>
<context>
    <name>Modelle</name>
    <message>
        <location filename="../src/gui/mainwindow/Modelle.cpp" line="+1249"/>
        <source>Trains</source>
        <comment>ResFensterTitel</comment>
        <translation>Modelle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You can enter several terms, separated by spaces. Depending on the search, a term (or) or all (and) must be included in a model. If &apos;word group&apos; is selected, the entered text must be in a model. The search covers all columns.</source>
        <comment>HlpFilter</comment>
        <translation>Sie können mehrere Begriffe, durch Leerzeichen getrennt, eingeben. Je nach Suche muss ein Begriff (oder) oder alle (und) in einem Modell enthalten sein. Ist „Wortgruppe“ gewählt, muss der eingegebene Text in einem Modell enthalten sein. Gesucht wird in allen Spalten.</translation>
    </message>
    <message>
        <location filename="../src/core/mainlist/ModellListe.cpp" line="+363"/>
        <source> Record</source>
        <comment>ResEintrag</comment>
        <translation> Eintrag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Records</source>
        <comment>ResEintraege</comment>
        <translation> Einträge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No train corresponds to your selection</source>
        <comment>ResKeinModellWarnung</comment>
        <translation>Kein Modell entspricht Ihrer Auswahl</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only ^1 of ^2 modells are shown</source>
        <comment>ResNurXModelleWarnung</comment>
        <translation>Nur ^1 von ^2 Modellen werden angezeigt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not all trains are shown</source>
        <comment>ResNichtAlleModelleWarnung</comment>
        <translation>Nicht alle Modelle werden angezeigt</translation>
    </message>
</context>
<context>
    <name>PopMenues</name>
    <message>
        <location filename="../src/gui/ui/PopMenues.cpp" line="+70"/>
        <source>Administer default values</source>
        <comment>ResVorgabeAendern</comment>
        <translation>Vorgabewerte verwalten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>^1;^2;^3;^4;^5;Railway;Class;Number;Maker;Epoch;Item Number;Serial Number;Dealer</source>
        <comment>ResFetchVariablen</comment>
        <translation>^1;^2;^3;^4;^5;Gesellschaft;Baureihe;Betriebsnummer;Hersteller;Epoche;Artikelnummer;Seriennummer;Händler</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>,Category 1,Category 2,Category 3,Category 4,Category 5,Railway,Class,Number,Axles,Tender,Maker,Era,Item Number,Track,Place,Rating,Serial Number,Engine,Pantograph,Dealer,Coupler,Painting,Freight,Label,First Year,Last Year,Lights,Price,Current Price,Purchase Price,Purchase Date,Sales Price,Sales Date</source>
        <comment>SteckbriefTitelTexte</comment>
        <translation>,Kategorie 1,Kategorie 2,Kategorie 3,Kategorie 4,Kategorie 5,Gesellschaft,Baureihe,Betriebsnummer,Achsfolge,Tender,Hersteller,Epoche,Artikelnummer,Gleissystem,Ort,Bewertung,Seriennummer,Motor,Stromabnehmer,Händler,Kupplung,Lackierung,Ladegut,Aufschrift,Erstes Jahr,Letztes Jahr,Beleuchtung,Preis,Aktueller Wert,Kaufpreis,Kaufdatum,Verkaufspreis,Verkaufsdatum</translation>
    </message>
</context>
<context>
    <name>QrCode</name>
    <message>
        <location filename="../src/core/util/QrCode.cpp" line="+157"/>
        <source>Segment too long</source>
        <comment>SegmentTooLong</comment>
        <translation>Segment zu lang</translation>
    </message>
</context>
<context>
    <name>Resourcen</name>
    <message>
        <location filename="../src/core/prefs/Resourcen.cpp" line="+836"/>
        <source>Write protected or open by another program

Because of this, it is not possible to write the file. Please select another one folder, remove the protection or close the file in the other program.</source>
        <comment>ResSchreibschutztDatei</comment>
        <translation>Schreibgeschützt oder von einem anderen Programm geöffnet

Deshalb kann die Datei nicht geschrieben werden. Bitte wählen Sie einen anderen Ordner, heben Sie den Schreibschutz auf oder schließen Sie die Datei im anderen Programm.</translation>
    </message>
    <message>
        <location line="-827"/>
        <source>Change</source>
        <comment>ResAendern</comment>
        <translation>Ändern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Insert</source>
        <comment>ResEinfuegen</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Copy</source>
        <comment>ResKopieren</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <comment>ResLoeschen</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New</source>
        <comment>ResNeu</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New</source>
        <comment>ResNeuEintrag</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <comment>ResOK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <comment>ResAbbrechen</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update</source>
        <comment>ResAktualisieren</comment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please update</source>
        <comment>ResBitteAktualisieren</comment>
        <translation>Bitte aktualisieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <comment>ResSchliessen</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quit</source>
        <comment>ResBeenden</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clipboard</source>
        <comment>ResZwischenablage</comment>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Back</source>
        <comment>ResZurueck</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Abstract</source>
        <comment>ResSteckbrief</comment>
        <translation>Steckbrief</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text Color</source>
        <comment>ResTextfarbe</comment>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Model</source>
        <comment>ResModell</comment>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Digital</source>
        <comment>ResDigital</comment>
        <translation>Digital</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Original</source>
        <comment>ResOriginal</comment>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Notice</source>
        <comment>ResNotiz</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Synchronization</source>
        <comment>ResSynchronisation</comment>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Original Packing</source>
        <comment>ResOriginalverpackung</comment>
        <translation>Originalverpackung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Smoke Generator</source>
        <comment>ResRauch</comment>
        <translation>Rauchgenerator</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound</source>
        <comment>ResSound</comment>
        <translation>Sound</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Optimized</source>
        <comment>ResGesupert</comment>
        <translation>Gesupert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Limited edition</source>
        <comment>ResSondermodell</comment>
        <translation>Sondermodell</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update existing entries</source>
        <comment>ResUeberschreiben</comment>
        <translation>Vorhandene Einträge aktualisieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add default values from import</source>
        <comment>ResErgaenzen</comment>
        <translation>Vorgabewerte aus dem Import ergänzen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pixel</source>
        <comment>ResPixel</comment>
        <translation>Pixel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Test data...</source>
        <comment>ResTesten</comment>
        <translation>Daten prüfen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exporting file...</source>
        <comment>ResExportiere</comment>
        <translation>Exportiere Datei...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Import file...</source>
        <comment>ResImportiere</comment>
        <translation>Importiere Datei...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Expand list...</source>
        <comment>ResErweitere</comment>
        <translation>Liste aufklappen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vendor:</source>
        <comment>ResLieferantDP</comment>
        <translation>Lieferant:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vendor No.:</source>
        <comment>ResLieferNrDP</comment>
        <translation>Lieferantennr.:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>First Year:</source>
        <comment>ResErstBaujahrDP</comment>
        <translation>Erstes Baujahr:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last Year:</source>
        <comment>ResLetztBaujahrDP</comment>
        <translation>Letztes Baujahr:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Year:</source>
        <comment>ResBaujahrDP</comment>
        <translation>Baujahr:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Acceptan.:</source>
        <comment>ResAbnahmeDP</comment>
        <translation>Abnahme:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rejection:<byte value="xd"/></source>
        <comment>ResAusmustDP</comment>
        <translation>Ausmusterung:<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scrapping:</source>
        <comment>ResVerschrottlDP</comment>
        <translation>Verschrottung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Park:</source>
        <comment>ResZStellungDP</comment>
        <translation>Z-Stellung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Weight:</source>
        <comment>ResGewichtDP</comment>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Len.:</source>
        <comment>ResLuepDP</comment>
        <translation>LüP:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Length:</source>
        <comment>ResLaengeDP</comment>
        <translation>Länge:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum speed:</source>
        <comment>ResHoechstGeschwDP</comment>
        <translation>Höchstgeschw.:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Power:</source>
        <comment>ResLeistungDP</comment>
        <translation>Leistung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Attraction:</source>
        <comment>ResAnzugDP</comment>
        <translation>Anzugskraft:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Engine:</source>
        <comment>ResMotorDP</comment>
        <translation>Motor:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Engine:</source>
        <comment>ResMaschineDP</comment>
        <translation>Maschine:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gear:</source>
        <comment>ResGetriebeDP</comment>
        <translation>Getriebe:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Trans.:</source>
        <comment>ResAntriebDP</comment>
        <translation>Antrieb:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Power:</source>
        <comment>ResStromSystemDP</comment>
        <translation>Strom:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connector:</source>
        <comment>ResAnschlussDP</comment>
        <translation>Anschluss:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Axles:</source>
        <comment>ResAchsfolgeDP</comment>
        <translation>Achsfolge:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Driven axles:</source>
        <comment>ResAngAchsenDP</comment>
        <translation>Angetr. Achsen:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lights:</source>
        <comment>ResBeleuchtungDP</comment>
        <translation>Beleuchtung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interface:</source>
        <comment>ResSchnittstelleDP</comment>
        <translation>Schnittstelle:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Traction tire:</source>
        <comment>ResHaftreifenDP</comment>
        <translation>Haftreifen:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Coupler:</source>
        <comment>ResKupplungsArtDP</comment>
        <translation>Kupplung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pantograph:</source>
        <comment>ResPantographDP</comment>
        <translation>Pantograph:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Flywheel:</source>
        <comment>ResSchwungmasseDP</comment>
        <translation>Schwungmasse:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tender:</source>
        <comment>ResTenderDP</comment>
        <translation>Tender:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type:</source>
        <comment>ResBauartDP</comment>
        <translation>Bauart:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Category:</source>
        <comment>ResGattungDP</comment>
        <translation>Gattung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Item Number:</source>
        <comment>ResArtikelnrDP</comment>
        <translation>Artikelnummer:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Price:</source>
        <comment>ResKatalogpreisDP</comment>
        <translation>Katalogpreis:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Purchase Price:</source>
        <comment>ResKaufpreisDP</comment>
        <translation>Kaufpreis:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Painting:</source>
        <comment>ResLackierungDP</comment>
        <translation>Lackierung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Freight:</source>
        <comment>ResLadegutDP</comment>
        <translation>Ladegut:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label:</source>
        <comment>ResAufschriftDP</comment>
        <translation>Aufschrift:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minimum radius:</source>
        <comment>ResMinRadiusDP</comment>
        <translation>Mindestradius:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Collection number:<byte value="xd"/></source>
        <comment>ResSammlungsNummerDP</comment>
        <translation>Sammlungsnummer:<byte value="xd"/></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Number:</source>
        <comment>ResAnzahlDP</comment>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Text:</source>
        <comment>ResTextDP</comment>
        <translation>Text:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Category:</source>
        <comment>ResKategorieDP</comment>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Railway:</source>
        <comment>ResGesellschaftDP</comment>
        <translation>Gesellschaft:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Class:</source>
        <comment>ResBaureiheDP</comment>
        <translation>Baureihe:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maker:</source>
        <comment>ResHerstellerDP</comment>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dealer:</source>
        <comment>ResHaendlerDP</comment>
        <translation>Händler:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Era:</source>
        <comment>ResEpocheDP</comment>
        <translation>Epoche:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Place:</source>
        <comment>ResOrtDP</comment>
        <translation>Ort:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rating:</source>
        <comment>ResBewertungDP</comment>
        <translation>Bewertung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Track:</source>
        <comment>ResGleisSystemDP</comment>
        <translation>Gleis:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Protocol:</source>
        <comment>ResProtokollDP</comment>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scale:</source>
        <comment>ResMassstabDP</comment>
        <translation>Maßstab:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Production:</source>
        <comment>ResProduktionsjahreDP</comment>
        <translation>Produktion:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Purchase Date:</source>
        <comment>ResKaufdatumDP</comment>
        <translation>Kaufdatum:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sales Date:</source>
        <comment>ResVerkaufsdatumDP</comment>
        <translation>Verkaufsdatum:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Train:</source>
        <comment>ResZugDP</comment>
        <translation>Zug:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Filter:</source>
        <comment>ResFilterDP</comment>
        <translation>Filter:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>View:</source>
        <comment>ResAnsichtDP</comment>
        <translation>Ansicht:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Action:</source>
        <comment>ResAktionDP</comment>
        <translation>Aktion:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Item:</source>
        <comment>ResArtDP</comment>
        <translation>Art:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Title:</source>
        <comment>ResTitelDP</comment>
        <translation>Titel:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Single price:</source>
        <comment>ResEinzelPreisDP</comment>
        <translation>Einzelpreis:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total price:</source>
        <comment>ResGesamtPreisDP</comment>
        <translation>Gesamtpreis:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No.:</source>
        <comment>ResWagenNrDP</comment>
        <translation>Wagen Nr.:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Home:</source>
        <comment>ResDienststelleDP</comment>
        <translation>Dienststelle:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File:</source>
        <comment>ResDateiDP</comment>
        <translation>Datei:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Preview:</source>
        <comment>ResVorschauDP</comment>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select columns</source>
        <comment>ResSpaltenListeTitelDP</comment>
        <translation>Spalten auswählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Font:</source>
        <comment>ResSchriftartDP</comment>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Size:</source>
        <comment>ResGroesseDP</comment>
        <translation>Größe:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Color:</source>
        <comment>ResFarbeDP</comment>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Abstract:</source>
        <comment>ResSteckbriefDP</comment>
        <translation>Steckbrief:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History:</source>
        <comment>ResHistorieDP</comment>
        <translation>Historie:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Life Cycle:</source>
        <comment>ResLebenslaufDP</comment>
        <translation>Lebenslauf:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functions:</source>
        <comment>ResFunktionenDP</comment>
        <translation>Funktionen:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Marshaling:</source>
        <comment>ResZugbildungDP</comment>
        <translation>Zugbildung:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Speed:</source>
        <comment>ResGeschwDP</comment>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Weight (Model):</source>
        <comment>ResGewichtModellDP</comment>
        <translation>Gewicht (Modell):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Weight (Original):</source>
        <comment>ResGewichtOriginalDP</comment>
        <translation>Gewicht (Original):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Distribution:</source>
        <comment>ResDistributionDP</comment>
        <translation>Distribution:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Axles</source>
        <comment>ResAchsfolge</comment>
        <translation>Achsfolge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Action</source>
        <comment>ResAktion</comment>
        <translation>Aktion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connector</source>
        <comment>ResAnschluss</comment>
        <translation>Anschluss</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lights</source>
        <comment>ResBeleuchtung</comment>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rating</source>
        <comment>ResBewertung</comment>
        <translation>Bewertung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decoder</source>
        <comment>ResDecoder</comment>
        <translation>Decoder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Era</source>
        <comment>ResEpoche</comment>
        <translation>Epoche</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spare Parts</source>
        <comment>ResErsatzteil</comment>
        <translation>Ersatzteile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functions</source>
        <comment>ResFunktionen</comment>
        <translation>Funktionen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Speed</source>
        <comment>ResGeschw</comment>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Railway</source>
        <comment>ResGesellschaft</comment>
        <translation>Gesellschaft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Track</source>
        <comment>ResGleisSystem</comment>
        <translation>Gleissystem</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dealer</source>
        <comment>ResHaendler</comment>
        <translation>Händler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maker</source>
        <comment>ResHersteller</comment>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Coupler</source>
        <comment>ResKupplungsArt</comment>
        <translation>Kupplung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Painting</source>
        <comment>ResLackierung</comment>
        <translation>Lackierung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Freight</source>
        <comment>ResLadegut</comment>
        <translation>Ladegut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vendor</source>
        <comment>ResLieferant</comment>
        <translation>Lieferant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scale</source>
        <comment>ResMassstab</comment>
        <translation>Maßstab</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minimum radius</source>
        <comment>ResMinRadius</comment>
        <translation>Mindestradius</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Engine</source>
        <comment>ResMotorTyp</comment>
        <translation>Motor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Place</source>
        <comment>ResOrt</comment>
        <translation>Ort</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pantograph</source>
        <comment>ResPantograph</comment>
        <translation>Pantograph</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Protocol</source>
        <comment>ResProtokoll</comment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interface</source>
        <comment>ResDigSchnitt</comment>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Power</source>
        <comment>ResStromSystem</comment>
        <translation>Stromsystem</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tender</source>
        <comment>ResTender</comment>
        <translation>Tender</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Marshaling</source>
        <comment>ResZugbildung</comment>
        <translation>Zugbildung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History...</source>
        <comment>ResHistorie</comment>
        <translation>Historie...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spare Parts...</source>
        <comment>ResErsatzteile</comment>
        <translation>Ersatzteile...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Life Cycle</source>
        <comment>ResLebenslauf</comment>
        <translation>Lebenslauf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Documents</source>
        <comment>ResDokumente</comment>
        <translation>Dokumente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Action	Date	Title	Text</source>
        <comment>ResHistorieListe</comment>
        <translation>Aktion	Datum	Titel	Text</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Item	Maker	Item Number	Number	Total price	Text</source>
        <comment>ResErsatzteileListe</comment>
        <translation>Art	Hersteller	Artikelnummer	Anzahl	Gesamtpreis	Text</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Home	From	Till	Painting	Picture	Usage	Modifications	Text</source>
        <comment>ResImportLebenliste</comment>
        <translation>Dienststelle	Von	Bis	Lackierung	Bild	Einsatz	Umbauten	Text</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type	Title	Text</source>
        <comment>ResDokuListe</comment>
        <translation>Art	Titel	Text</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type	Titel	Text	Picture	URL	PathAbs	PathShell</source>
        <comment>ResImportDokuliste</comment>
        <translation>Art	Titel	Text	Bild	URL	PfadAbs	PfadShell</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Function	Number	Value	Text</source>
        <comment>ResImportFunkListe</comment>
        <translation>Funktion	Nummer	Wert	Text</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Train	Number	Title	Text</source>
        <comment>ResImportZugListe</comment>
        <translation>Zug	Nummer	Titel	Text</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Field	Column</source>
        <comment>ResSpaltenListe</comment>
        <translation>Feld	Spalte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Category 1	Category 2	Category 3	Category 4	Category 5	Railway	Class	Number	Axles	Tender	Maker	Era	Item Number	Track	Minimum radius	Place	Rating	Number	Serial Number	Collection Number	Weight (Model)	Length	Scale	Picture 1	Picture 2	Picture 3	Picture 4	Driven axles	Traction tyre	Engine	Pantograph	Flywheel	Dealer	Coupler	Painting	Optimized	Freight	Label	Limited edition	First Year	Last Year	Lights	Current Price	Price	Original Packing	Purchase Price	Purchase Date	Sales Price	Sales Date	Text (Modell)	Address (Digital)	Decoder	Interface	Connector	Protocol	Sound	Smoke Generator	Type	Category	Vendor	Vendor No.	Acceptance	Park	Rejection	Scrapping	Weight (Original)	Power	Length	Attraction	First Year	Year	Last Year	Power	Engine	Gear	Transmission	Speed 1	Type 1	Speed 2	Type 2	Speed 3	Type 3	Text (Original)	Notice</source>
        <comment>ResImportHauptListe</comment>
        <translation>Kategorie 1	Kategorie 2	Kategorie 3	Kategorie 4	Kategorie 5	Gesellschaft	Baureihe	Betriebsnummer	Achsfolge	Tender	Hersteller	Epoche	Artikelnummer	Gleissystem	Mindestradius	Ort	Bewertung	Anzahl	Seriennummer	Sammlungsnummer	Gewicht (Modell)	Länge	Maßstab	Bild 1	Bild 2	Bild 3	Bild 4	Angetriebene Achsen	Haftreifen	Motor	Pantograph	Schwungmasse	Händler	Kupplung	Lackierung	Gesupert	Ladegut	Aufschrift	Sondermodell	Erstes Produktionsjahr	Letztes Produktionsjahr	Beleuchtung	Aktueller Wert	Katalogpreis	Originalverpackung	Kaufpreis	Kaufdatum	Verkaufspreis	Verkaufsdatum	Text (Modell)	Adresse (Digital)	Decoder	Schnittstelle	Anschluss	Protokoll	Sound	Rauchgenerator	Bauart	Gattung	Lieferant	Lieferantennr.	Abnahme	Z-Stellung	Ausmusterung	Verschrottung	Gewicht (Original)	Leistung	LüP	Anzugskraft	Erstes Baujahr	Baujahr	Letztes Baujahr	Stromsystem	Maschine	Getriebe	Antrieb	Geschwindigkeit 1	Typ 1	Geschwindigkeit 2	Typ 2	Geschwindigkeit 3	Typ 3	Text (Original)	Notiz</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save the modifications?</source>
        <comment>ResGeandertHazardText</comment>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This default value is used by a modell.<byte value="xd"/><byte value="xd"/>You can not delete it.</source>
        <comment>ResVorgabeVorhanden</comment>
        <translation>Dieser Vorgabewert wird von einem Modell verwendet.<byte value="xd"/><byte value="xd"/>Er kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error connecting Server<byte value="xd"/><byte value="xd"/>It is not possible to connect to the server:<byte value="xd"/><byte value="xd"/>    DatabaseName: ^1<byte value="xd"/>    Host: ^2<byte value="xd"/>    Port: ^3<byte value="xd"/>    UserName: ^4</source>
        <comment>ResFehlerDBServer</comment>
        <translation>Fehler beim Verbinden mit dem Server<byte value="xd"/><byte value="xd"/>Es ist nicht möglich, sich mit dem Server zu verbinden:<byte value="xd"/><byte value="xd"/>    Datenbankname: ^1<byte value="xd"/>    Host: ^2<byte value="xd"/>    Port: ^3<byte value="xd"/>    Benutzername: ^4</translation>
    </message>
    <message>
        <source>Password missing<byte value="xd"/><byte value="xd"/>No password is kept on this computer for the server:<byte value="xd"/><byte value="xd"/>    DatabaseName: ^1<byte value="xd"/>    Host: ^2<byte value="xd"/>    Port: ^3<byte value="xd"/>    UserName: ^4<byte value="xd"/><byte value="xd"/>^P keeps it only in the desktop&apos;s password store (keyring), which may not be running. Please enter the password.</source>
        <comment>ResPasswortFehlt</comment>
        <translation>Passwort fehlt<byte value="xd"/><byte value="xd"/>Für den Server ist auf diesem Computer kein Passwort hinterlegt:<byte value="xd"/><byte value="xd"/>    Datenbankname: ^1<byte value="xd"/>    Host: ^2<byte value="xd"/>    Port: ^3<byte value="xd"/>    Benutzername: ^4<byte value="xd"/><byte value="xd"/>^P bewahrt es nur im Passwortspeicher des Desktops (Schlüsselbund) auf, der vielleicht nicht läuft. Bitte geben Sie das Passwort ein.</translation>
    </message>
    <message>
        <source>Password not kept<byte value="xd"/><byte value="xd"/>The password for the server could not be kept in the desktop&apos;s password store (keyring):<byte value="xd"/><byte value="xd"/>    DatabaseName: ^1<byte value="xd"/>    Host: ^2<byte value="xd"/>    Port: ^3<byte value="xd"/>    UserName: ^4<byte value="xd"/><byte value="xd"/>^P never writes it into a file, so it will ask for the password at the next start. Start a password store (for example GNOME Keyring or KWallet) to have it kept.</source>
        <comment>ResPasswortNichtGehalten</comment>
        <translation>Passwort nicht gespeichert<byte value="xd"/><byte value="xd"/>Das Passwort für den Server konnte nicht im Passwortspeicher des Desktops (Schlüsselbund) abgelegt werden:<byte value="xd"/><byte value="xd"/>    Datenbankname: ^1<byte value="xd"/>    Host: ^2<byte value="xd"/>    Port: ^3<byte value="xd"/>    Benutzername: ^4<byte value="xd"/><byte value="xd"/>^P schreibt es nie in eine Datei und fragt daher beim nächsten Start wieder danach. Starten Sie einen Passwortspeicher (etwa den GNOME-Schlüsselbund oder KWallet), damit es erhalten bleibt.</translation>
    </message>
    <message>
        <source>Login refused<byte value="xd"/><byte value="xd"/>The server refused the login:<byte value="xd"/><byte value="xd"/>    DatabaseName: ^1<byte value="xd"/>    Host: ^2<byte value="xd"/>    Port: ^3<byte value="xd"/>    UserName: ^4<byte value="xd"/><byte value="xd"/>The server reported:<byte value="xd"/>^5</source>
        <comment>ResAnmeldungAbgewiesen</comment>
        <translation>Anmeldung abgewiesen<byte value="xd"/><byte value="xd"/>Der Server hat die Anmeldung abgewiesen:<byte value="xd"/><byte value="xd"/>    Datenbankname: ^1<byte value="xd"/>    Host: ^2<byte value="xd"/>    Port: ^3<byte value="xd"/>    Benutzername: ^4<byte value="xd"/><byte value="xd"/>Der Server meldete:<byte value="xd"/>^5</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Write protected

The destination folder is write protected. It is not possible to write a file into this folder. Please select another one or remove the protection.</source>
        <comment>ResSchreibschutztOrdner</comment>
        <translation>Schreibgeschützt

Der Zielordner ist schreibgeschützt. In diesen Ordner kann keine Datei geschrieben werden. Bitte wählen Sie einen anderen Ordner oder heben Sie den Schreibschutz auf.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Error</source>
        <comment>ResFehler</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous Entry</source>
        <comment>HlpVorherigerEintrag</comment>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next Entry</source>
        <comment>HlpNachfolgenderEintrag</comment>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Additional information about the value in the list</source>
        <comment>HlpVorgabeInfo</comment>
        <translation>Zusätzliche Informationen zum Wert in der Liste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Here you can isnert a picture</source>
        <comment>HlpBildEinsetzen</comment>
        <translation>Hier können Sie ein Bild einfügen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Opens a mail to the entered address</source>
        <comment>HlpMailStarten</comment>
        <translation>Öffnet eine E-Mail an die eingegebene Adresse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This Button opens Open the entered web page</source>
        <comment>HlpWebStarten</comment>
        <translation>Öffnet die eingegebene Webseite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>dd.mm.yyyy<byte value="xd"/>dd/mm/yyyy<byte value="xd"/>mm/dd/yyyy<byte value="xd"/>yyyy/mm/dd</source>
        <comment>ResDatumFormate</comment>
        <translation>TT.MM.JJJJ<byte value="xd"/>TT/MM/JJJJ<byte value="xd"/>MM/TT/JJJJ<byte value="xd"/>JJJJ/MM/TT</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Or
And
Word group</source>
        <comment>ResFilterArten</comment>
        <translation>Oder
Und
Wortgruppe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Monthly</source>
        <comment>ResMonatlich</comment>
        <translation>Monatlich</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yearly</source>
        <comment>ResJaehrlich</comment>
        <translation>Jährlich</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ubuntu</source>
        <comment>ResUbuntu</comment>
        <translation>Ubuntu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mint</source>
        <comment>ResMint</comment>
        <translation>Mint</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Suse</source>
        <comment>ResSuse</comment>
        <translation>Suse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Manjaro</source>
        <comment>ResManjaro</comment>
        <translation>Manjaro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fedora</source>
        <comment>ResFedora</comment>
        <translation>Fedora</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Trains.rsd</source>
        <comment>ResDBName</comment>
        <translation>Modellbahn.rsd</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/ResourcenSpalten.cpp" line="+9"/>
        <source>11Kategorie 1;11Kategorie 2;11Kategorie 3;11Kategorie 4;11Kategorie 5;11Gesellschaft;11Baureihe;11Betriebsnummer;11Achsfolge;11Tender;11Hersteller;11Epoche;11Artikelnummer;11Gleissystem;11Mindestradius;11Ort;11Bewertung;11Anzahl;11Seriennummer;11Sammlungsnummer;11Gewicht (Modell);11Länge;11Maßstab;11Bild 1;11Bild 2;11Bild 3;11Bild 4;11Angetriebene Achsen;11Haftreifen;11Motor;11Pantograph;11Schwungmasse;11Händler;11Kupplung;11Lackierung;11Gesupert;11Ladegut;11Aufschrift;11Sondermodell;11Erstes Produktionsjahr;11Letztes Produktionsjahr;11Beleuchtung;11Katalogpreis;11Aktueller Wert;11Originalverpackung;11Kaufpreis;11Kaufdatum;11Verkaufspreis;11Verkaufsdatum;11Text (Modell);11Adresse (Digital);11Decoder;11Schnittstelle;11Anschluss;11Protokoll;11Sound;11Rauchgenerator;11Bauart;11Gattung;11Lieferant;11Lieferantennr.;11Abnahme;11Z-Stellung;11Ausmusterung;11Verschrottung;11Gewicht (Original);11Leistung;11LüP;11Anzugskraft;11Erstes Baujahr;11Baujahr;11Letztes Baujahr;11Stromsystem;11Maschine;11Getriebe;11Antrieb;11Geschwindigkeit 1;11Geschwindigkeit 2;11Geschwindigkeit 3;11Text (Original);10Notiz;20Aktion (Historie);20Datum (Historie);20Titel (Historie);20Text (Historie);30Art (Ersatzteil);30Hersteller (Ersatzteil);30Artikelnummer (Ersatzteil);30Anzahl (Ersatzteil);30Preis (Ersatzteil);30Text (Ersatzteil);40Funktion (Funktion);40Nummer (Funktion);40Wert (Funktion);40Text (Funktion);50Dienststelle (Lebenslauf);50Von (Lebenslauf);50Bis (Lebenslauf);50Lackierung (Lebenslauf);50Bild (Lebenslauf);50Einsatz (Lebenslauf);50Umbauten (Lebenslauf);50Text (Lebenslauf);60Zug (Zugbildung);60Wagen Nr. (Zugbildung);60Titel (Zugbildung);60Text (Zugbildung)</source>
        <comment>ResSpaltenDeutsch</comment>
        <translation>11Kategorie 1;11Kategorie 2;11Kategorie 3;11Kategorie 4;11Kategorie 5;11Gesellschaft;11Baureihe;11Betriebsnummer;11Achsfolge;11Tender;11Hersteller;11Epoche;11Artikelnummer;11Gleissystem;11Mindestradius;11Ort;11Bewertung;11Anzahl;11Seriennummer;11Sammlungsnummer;11Gewicht (Modell);11Länge;11Maßstab;11Bild 1;11Bild 2;11Bild 3;11Bild 4;11Angetriebene Achsen;11Haftreifen;11Motor;11Pantograph;11Schwungmasse;11Händler;11Kupplung;11Lackierung;11Gesupert;11Ladegut;11Aufschrift;11Sondermodell;11Erstes Produktionsjahr;11Letztes Produktionsjahr;11Beleuchtung;11Katalogpreis;11Aktueller Wert;11Originalverpackung;11Kaufpreis;11Kaufdatum;11Verkaufspreis;11Verkaufsdatum;11Text (Modell);11Adresse (Digital);11Decoder;11Schnittstelle;11Anschluss;11Protokoll;11Sound;11Rauchgenerator;11Bauart;11Gattung;11Lieferant;11Lieferantennr.;11Abnahme;11Z-Stellung;11Ausmusterung;11Verschrottung;11Gewicht (Original);11Leistung;11LüP;11Anzugskraft;11Erstes Baujahr;11Baujahr;11Letztes Baujahr;11Stromsystem;11Maschine;11Getriebe;11Antrieb;11Geschwindigkeit 1;11Geschwindigkeit 2;11Geschwindigkeit 3;11Text (Original);10Notiz;20Aktion (Historie);20Datum (Historie);20Titel (Historie);20Text (Historie);30Art (Ersatzteil);30Hersteller (Ersatzteil);30Artikelnummer (Ersatzteil);30Anzahl (Ersatzteil);30Preis (Ersatzteil);30Text (Ersatzteil);40Funktion (Funktion);40Nummer (Funktion);40Wert (Funktion);40Text (Funktion);50Dienststelle (Lebenslauf);50Von (Lebenslauf);50Bis (Lebenslauf);50Lackierung (Lebenslauf);50Bild (Lebenslauf);50Einsatz (Lebenslauf);50Umbauten (Lebenslauf);50Text (Lebenslauf);60Zug (Zugbildung);60Wagen Nr. (Zugbildung);60Titel (Zugbildung);60Text (Zugbildung)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Category 1;Category 2;Category 3;Category 4;Category 5;Railway;Class;Number;Axles;Tender;Maker;Era;Item Number;Track;Minimum radius;Place;Rating;Number;Serial Number;Collection number;Weight (Model);Length;Scale;Picture 1;Picture 2;Picture 3;Picture 4;Driven axles;Traction tyre;Engine;Pantograph;Flywheel;Dealer;Coupler;Painting;Optimized;Freight;Label;Limited edition;First Year;Last Year;Lights;Price;Current Price;Original Packing;Purchase Price;Purchase Date;Sales Price;Sales Date;Text (Model);Address (digital);Decoder;Interface;Connector;Protocol;Sound;Smoke Generator;Type;Category;Vendor;Vendor No.;Acceptance;Park;Rejection;Scrapping;Weight (Original);Power;Length;Attraction;First Year;Year;Last Year;Power;Engine;Gear;Transmission;Speed 1;Speed 2;Speed 3;Text (Original);Notice;Action (History);Date (History);Title (History);Text (History);Item (Spare part);Maker (Spare Part);Item Number (Spare Part);Number (Spare Part);Price (Spare Part);Text (Spare Part);Function (Function);Number (Function);Value (Function);Text (Function);Home (Asset History);From (Asset History);Till (Asset History);Painting (Asset History);Picture (Asset History);Usage (Asset History);Changes (Asset History);Text (Asset History);Train (Marshaling);Number (Marshaling);Title (Marshaling);Text (Marshaling)</source>
        <comment>ResSpaltenEnglisch</comment>
        <translation>Category 1;Category 2;Category 3;Category 4;Category 5;Railway;Class;Number;Axles;Tender;Maker;Era;Item Number;Track;Minimum radius;Place;Rating;Number;Serial Number;Collection number;Weight (Model);Length;Scale;Picture 1;Picture 2;Picture 3;Picture 4;Driven axles;Traction tyre;Engine;Pantograph;Flywheel;Dealer;Coupler;Painting;Optimized;Freight;Label;Limited edition;First Year;Last Year;Lights;Price;Current Price;Original Packing;Purchase Price;Purchase Date;Sales Price;Sales Date;Text (Model);Address (digital);Decoder;Interface;Connector;Protocol;Sound;Smoke Generator;Type;Category;Vendor;Vendor No.;Acceptance;Park;Rejection;Scrapping;Weight (Original);Power;Length;Attraction;First Year;Year;Last Year;Power;Engine;Gear;Transmission;Speed 1;Speed 2;Speed 3;Text (Original);Notice;Action (History);Date (History);Title (History);Text (History);Item (Spare part);Maker (Spare Part);Item Number (Spare Part);Number (Spare Part);Price (Spare Part);Text (Spare Part);Function (Function);Number (Function);Value (Function);Text (Function);Home (Asset History);From (Asset History);Till (Asset History);Painting (Asset History);Picture (Asset History);Usage (Asset History);Changes (Asset History);Text (Asset History);Train (Marshaling);Number (Marshaling);Title (Marshaling);Text (Marshaling)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Kategorie 1;Kategorie 2;Kategorie 3;Kategorie 4;Kategorie 5;Gesellschaft;Baureihe;Hersteller;Artikelnummer;Händler;Kaufpreis;Kaufdatum;Bauart;Text (Original)</source>
        <comment>ResSpaltenInitial</comment>
        <translation>Kategorie 1;Kategorie 2;Kategorie 3;Kategorie 4;Kategorie 5;Gesellschaft;Baureihe;Hersteller;Artikelnummer;Händler;Kaufpreis;Kaufdatum;Bauart;Text (Original)</translation>
    </message>
</context>
<context>
    <name>ServerEingabe</name>
    <message>
        <location filename="../src/gui/dbadmin/ServerEingabe.cpp" line="+87"/>
        <source>Enter Server data</source>
        <comment>Fenstertitel</comment>
        <translation>Serverdaten eingeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name:</source>
        <comment>ResNameDP</comment>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Host:</source>
        <comment>ResHostDP</comment>
        <translation>Host:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Port:</source>
        <comment>ResPortDP</comment>
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User:</source>
        <comment>ResUserDP</comment>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Password:</source>
        <comment>ResPasswordDP</comment>
        <translation>Passwort:</translation>
    </message>
</context>
<context>
    <name>Spaeter</name>
    <message>
        <location filename="../src/gui/base/Spaeter.cpp" line="+16"/>
        <source>This function is not available yet.</source>
        <comment>ResNichtVerfuegbar</comment>
        <translation>Diese Funktion ist noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>StringUtils</name>
    <message>
        <location filename="../src/core/util/StringUtilsTexte.cpp" line="+162"/>
        <source>Gleisbuch</source>
        <comment>ProgNameDownload</comment>
        <translation>Gleisbuch</translation>
    </message>
</context>
<context>
    <name>Voreinstellungen</name>
    <message>
        <location filename="../src/core/opening/VoreinstellungenDB.cpp" line="+229"/>
        <source>Support of CubeSQL server stopped

Due to changes in the libraries, the CubeSQL server can no longer be supported. But you can switch to PostgreSQL for free. Details can be found in the manual and in our forum.</source>
        <comment>ResKeinCubeSQL</comment>
        <translation>Unterstützung des CubeSQL-Servers eingestellt

Wegen Änderungen in den Bibliotheken kann der CubeSQL-Server nicht mehr unterstützt werden. Sie können aber kostenlos zu PostgreSQL wechseln. Einzelheiten finden Sie im Handbuch und in unserem Forum.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The connection file is damaged or incomplete:<byte value="xd"/><byte value="xd"/>^1<byte value="xd"/><byte value="xd"/>^P uses what it could read. If the database is not found, please choose it again.</source>
        <comment>ResPrefDateiDefekt</comment>
        <translation>Die Verbindungsdatei ist beschädigt oder unvollständig:<byte value="xd"/><byte value="xd"/>^1<byte value="xd"/><byte value="xd"/>^P verwendet, was sich lesen ließ. Wird die Datenbank nicht gefunden, wählen Sie sie bitte erneut aus.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The connection file cannot be written: this entry is longer than 255 bytes:<byte value="xd"/><byte value="xd"/>^1<byte value="xd"/><byte value="xd"/>At the next start ^P will not open this database by itself.</source>
        <comment>ResPrefDateiZuLang</comment>
        <translation>Die Verbindungsdatei kann nicht geschrieben werden, denn dieser Eintrag ist länger als 255 Byte:<byte value="xd"/><byte value="xd"/>^1<byte value="xd"/><byte value="xd"/>Beim nächsten Start öffnet ^P diese Datenbank nicht von selbst.</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenAusgabe.cpp" line="+380"/>
        <source>Overview</source>
        <comment>ResHTMLUebersicht</comment>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>History</source>
        <comment>ResHTMLHistorie</comment>
        <translation>Historie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Spare Parts</source>
        <comment>ResHTMLErsatz</comment>
        <translation>Ersatzteile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Life cycle</source>
        <comment>ResHTMLLeben</comment>
        <translation>Lebenslauf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Notice</source>
        <comment>ResHTMLNotiz</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functions</source>
        <comment>ResHTMLFunktionen</comment>
        <translation>Funktionen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Marshaling</source>
        <comment>ResHTMLZugbildung</comment>
        <translation>Zugbildung</translation>
    </message>
    <message>
        <location filename="../src/core/prefs/VoreinstellungenDienste.cpp" line="+208"/>
        <source>URL </source>
        <comment>ResURL</comment>
        <translation>URL </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Categorie </source>
        <comment>ResKategorie</comment>
        <translation>Kategorie </translation>
    </message>
</context>
<context>
    <name>WaehleDB</name>
    <message>
        <location filename="../src/core/opening/DBWechsel.cpp" line="-5"/>
        <source>You selected no valid database.</source>
        <comment>ResNoDB</comment>
        <translation>Sie haben keine gültige Datenbank ausgewählt.</translation>
    </message>
    <message>
        <location filename="../src/gui/dbadmin/WaehleDB.cpp" line="+109"/>
        <source>Choose database</source>
        <comment>Fenstertitel</comment>
        <translation>Datenbank auswählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This program uses a database for storing all informations (trains,...). At startup no database was found. This may have several reasons. For example the file &quot;Trains.rsd&quot; was deleted or moved into another folder. Or the database server is not running.<byte value="xd"/><byte value="xd"/>You have now  the possibility to select an existing database (e.g. &quot;Trains.rsd&quot;) or create a new one.</source>
        <comment>ResHinweis</comment>
        <translation>Dieses Programm speichert alle Informationen (Züge, ...) in einer Datenbank. Beim Start wurde keine Datenbank gefunden. Das kann mehrere Gründe haben. Zum Beispiel wurde die Datei &quot;Modellbahn.rsd&quot; gelöscht oder in einen anderen Ordner verschoben. Oder der Datenbankserver läuft nicht.<byte value="xd"/><byte value="xd"/>Sie können jetzt eine vorhandene Datenbank auswählen (z. B. &quot;Modellbahn.rsd&quot;) oder eine neue anlegen.</translation>
    </message>
    <message>
        <source>This program uses a database for storing all informations (trains,...). At startup the database on the server could not be opened.<byte value="xd"/><byte value="xd"/>You have now the possibility to open it with other login data, to select another existing database or to create a new one.</source>
        <comment>ResHinweisServer</comment>
        <translation>Dieses Programm speichert alle Informationen (Züge, ...) in einer Datenbank. Beim Start konnte die Datenbank auf dem Server nicht geöffnet werden.<byte value="xd"/><byte value="xd"/>Sie können sie jetzt mit anderen Anmeldedaten öffnen, eine andere vorhandene Datenbank auswählen oder eine neue anlegen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Database type:</source>
        <comment>ResdatenbanktypDP</comment>
        <translation>Datenbanktyp:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Local database (Standard)
PostgreSQL Server</source>
        <comment>ResDatenbankTypen</comment>
        <translation>Lokale Datenbank (Standard)
PostgreSQL-Server</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open</source>
        <comment>ResOeffnen</comment>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <location filename="../src/gui/app/App.cpp" line="+317"/>
        <source>It is not possible to write the preference file. <byte value="xd"/><byte value="xd"/>Please check your system. ^P must be terminated.</source>
        <comment>ResFehlerPrefSchreibgeschuetzt</comment>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden. <byte value="xd"/><byte value="xd"/>Bitte überprüfen Sie Ihr System. ^P muss beendet werden.</translation>
    </message>
    <message>
        <location filename="../src/gui/app/AppBeenden.cpp" line="+167"/>
        <source>The assignement to the database is defined in the program.<byte value="xd"/><byte value="xd"/>Please change the database in the program.<byte value="xd"/><byte value="xd"/>You find more informtation in the documentation.</source>
        <comment>ResOpenByEvent</comment>
        <translation>Die Zuordnung zur Datenbank wird im Programm festgelegt.<byte value="xd"/><byte value="xd"/>Bitte wechseln Sie die Datenbank im Programm.<byte value="xd"/><byte value="xd"/>Weitere Informationen finden Sie in der Dokumentation.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> must be terminated because of the error</source>
        <comment>ResUnhandled1</comment>
        <translation> muss wegen des folgenden Fehlers beendet werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>   unkown error</source>
        <comment>ResUnhandled2</comment>
        <translation>   unbekannter Fehler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source><byte value="xd"/>If this error occurs more frequently, conatact the author, please.</source>
        <comment>ResUnhandled3</comment>
        <translation><byte value="xd"/>Wenn dieser Fehler häufiger auftritt, wenden Sie sich bitte an den Autor.</translation>
    </message>
</context>
<context>
    <name>fpdf</name>
    <message>
        <location filename="../src/core/pdf/fpdf.cpp" line="+101"/>
        <source>Incorrect unit: </source>
        <translation>Ungültige Maßeinheit: </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unknown page format: </source>
        <translation>Unbekanntes Seitenformat: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Incorrect orientation: </source>
        <translation>Ungültige Ausrichtung: </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Incorrect zoom display mode: </source>
        <translation>Ungültige Zoom-Anzeige: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Incorrect layout display mode: </source>
        <translation>Ungültiges Seitenlayout: </translation>
    </message>
    <message>
        <location line="+70"/>
        <source>The document is finished; nothing more can be drawn on it.</source>
        <translation>Das Dokument ist abgeschlossen; es kann nichts mehr darauf gezeichnet werden.</translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfAusgabe.cpp" line="+362"/>
        <source>Incorrect output destination: </source>
        <translation>Ungültiges Ausgabeziel: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfBilder.cpp" line="+48"/>
        <source>Image file has no extension and no type was specified: </source>
        <translation>Die Bilddatei hat keine Endung und es wurde kein Typ angegeben: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unsupported image type: </source>
        <translation>Nicht unterstützter Bildtyp: </translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Missing or incorrect image file: </source>
        <translation>Fehlende oder fehlerhafte Bilddatei: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot read image file: </source>
        <translation>Die Bilddatei kann nicht gelesen werden: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not a PNG file: </source>
        <translation>Keine PNG-Datei: </translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+22"/>
        <location line="+14"/>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Incorrect PNG file: </source>
        <translation>Fehlerhafte PNG-Datei: </translation>
    </message>
    <message>
        <location line="-65"/>
        <source>16-bit depth not supported: </source>
        <translation>16 Bit Farbtiefe wird nicht unterstützt: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alpha channel not supported: </source>
        <translation>Alphakanal wird nicht unterstützt: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown compression method: </source>
        <translation>Unbekannte Kompressionsmethode: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown filter method: </source>
        <translation>Unbekannte Filtermethode: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interlacing not supported: </source>
        <translation>Zeilensprungverfahren wird nicht unterstützt: </translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Missing palette in </source>
        <translation>Fehlende Farbpalette in </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfSchriften.cpp" line="+50"/>
        <source>Undefined font: </source>
        <translation>Unbekannte Schrift: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Could not include font file</source>
        <translation>Die Schriftdatei konnte nicht eingebunden werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not include font metric file</source>
        <translation>Die Schriftmetrik konnte nicht eingebunden werden</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Font already added: </source>
        <translation>Schrift bereits hinzugefügt: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not include font definition file</source>
        <translation>Die Schriftdefinition konnte nicht eingebunden werden</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No font has been selected for the text: </source>
        <translation>Für den Text wurde keine Schrift gewählt: </translation>
    </message>
    <message>
        <location filename="../src/core/pdf/fpdfSeiten.cpp" line="+52"/>
        <source>The document is finished; no page can be added to it.</source>
        <translation>Das Dokument ist abgeschlossen; es kann keine Seite mehr angefügt werden.</translation>
    </message>
    <message>
        <location filename="../src/core/pdf/rezo.cpp" line="+56"/>
        <source>The picture could not be encoded as JPEG.</source>
        <translation>Das Bild konnte nicht als JPEG kodiert werden.</translation>
    </message>
</context>
<context>
    <name>FunktionBearbeiten</name>
    <message>
        <location filename="../src/gui/subrecords/FunktionBearbeiten.cpp"/>
        <source>Insert Function</source>
        <comment>ResFensterTitel</comment>
        <translation>Funktion einfügen</translation>
    </message>
    <message>
        <location filename="../src/gui/subrecords/FunktionBearbeiten.cpp"/>
        <source>Change Function</source>
        <comment>ResAendernTitel</comment>
        <translation>Funktion ändern</translation>
    </message>
    <message>
        <location filename="../src/gui/subrecords/FunktionBearbeiten.cpp"/>
        <source>Function:</source>
        <comment>ResFunktionDP</comment>
        <translation>Funktion:</translation>
    </message>
    <message>
        <location filename="../src/gui/subrecords/FunktionBearbeiten.cpp"/>
        <source>Number:</source>
        <comment>ResNummerDP</comment>
        <translation>Nummer:</translation>
    </message>
    <message>
        <location filename="../src/gui/subrecords/FunktionBearbeiten.cpp"/>
        <source>Value:</source>
        <comment>ResWertDP</comment>
        <translation>Wert:</translation>
    </message>
</context>
<context>
    <name>ZugBearbeiten</name>
    <message>
        <location filename="../src/gui/subrecords/ZugBearbeiten.cpp"/>
        <source>Insert Train</source>
        <comment>ResFensterTitel</comment>
        <translation>Zug einfügen</translation>
    </message>
    <message>
        <location filename="../src/gui/subrecords/ZugBearbeiten.cpp"/>
        <source>Change Train</source>
        <comment>ResAendernTitel</comment>
        <translation>Zug ändern</translation>
    </message>
</context>
<context>
    <name>LebenBearbeiten</name>
    <message>
        <location filename="../src/gui/subrecords/LebenBearbeiten.cpp"/>
        <source>Life Cycle</source>
        <comment>ResFensterTitel</comment>
        <translation>Lebenslauf</translation>
    </message>
    <message>
        <location filename="../src/gui/subrecords/LebenBearbeiten.cpp"/>
        <source>Change Life Cycle</source>
        <comment>ResAendernTitel</comment>
        <translation>Lebenslauf ändern</translation>
    </message>
    <message>
        <location filename="../src/gui/subrecords/LebenBearbeiten.cpp"/>
        <source>From:</source>
        <comment>ResVonDP</comment>
        <translation>Von:</translation>
    </message>
    <message>
        <location filename="../src/gui/subrecords/LebenBearbeiten.cpp"/>
        <source>Till:</source>
        <comment>ResBisDP</comment>
        <translation>Bis:</translation>
    </message>
    <message>
        <location filename="../src/gui/subrecords/LebenBearbeiten.cpp"/>
        <source>Usage:</source>
        <comment>ResEinsatzDP</comment>
        <translation>Einsatz:</translation>
    </message>
    <message>
        <location filename="../src/gui/subrecords/LebenBearbeiten.cpp"/>
        <source>Changes:</source>
        <comment>ResUmbautenDP</comment>
        <translation>Umbauten:</translation>
    </message>
</context>
<context>
    <name>FunktionenListe</name>
    <message>
        <location filename="../src/gui/subrecords/FunktionenListe.cpp"/>
        <source>Models with digital functions</source>
        <comment>ResFensterTitel</comment>
        <translation>Modelle mit Digitalfunktionen</translation>
    </message>
    <message>
        <location filename="../src/gui/subrecords/FunktionenListe.cpp"/>
        <source>Class	Number	Maker	Item Number	Text</source>
        <comment>ResHauptListe</comment>
        <translation>Baureihe	Betriebsnummer	Hersteller	Artikelnummer	Text</translation>
    </message>
</context>
<context>
    <name>ModellUnterEditor</name>
    <message>
        <location filename="../src/gui/subrecords/ModellUnterEditor.cpp"/>
        <source>The model of this entry no longer exists: it was deleted, perhaps by another user. The entry was not saved.</source>
        <comment>ResModellGeloescht</comment>
        <translation>Das Modell dieses Eintrags gibt es nicht mehr: Es wurde gelöscht, vielleicht von einem anderen Benutzer. Der Eintrag wurde nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/gui/subrecords/ModellUnterEditor.cpp"/>
        <source>This entry no longer exists: it was deleted, perhaps by another user. Your changes were not saved.</source>
        <comment>ResEintragGeloescht</comment>
        <translation>Diesen Eintrag gibt es nicht mehr: Er wurde gelöscht, vielleicht von einem anderen Benutzer. Ihre Änderungen wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>UnterEditor</name>
    <message>
        <location filename="../src/gui/subrecords/UnterEditor.cpp" line="+1"/>
        <source>The window this entry was opened from has been closed. The entry was not saved.</source>
        <comment>ResOeffnerGeschlossen</comment>
        <translation>Das Fenster, aus dem dieser Eintrag geöffnet wurde, ist geschlossen. Der Eintrag wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The next entry no longer exists: it was deleted, perhaps by another user.</source>
        <comment>ResEintragFehlt</comment>
        <translation>Der nächste Eintrag existiert nicht mehr: Er wurde gelöscht, vielleicht von einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>This entry no longer exists: it was deleted, perhaps by another user.</source>
        <comment>ResEintragWeg</comment>
        <translation>Diesen Eintrag gibt es nicht mehr: Er wurde gelöscht, vielleicht von einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>A field marked in red holds a value that cannot be saved. Correct it first.</source>
        <comment>ResUngueltigesFeld</comment>
        <translation>Ein rot markiertes Feld enthält einen Wert, der nicht gespeichert werden kann. Bitte zuerst korrigieren.</translation>
    </message>
    <message>
        <source>The entry could not be saved. Nothing was changed.<byte value="xd"/><byte value="xd"/>^1</source>
        <comment>ResSpeichernFehler</comment>
        <translation>Der Eintrag konnte nicht gespeichert werden. Es wurde nichts verändert.<byte value="xd"/><byte value="xd"/>^1</translation>
    </message>
    <message>
        <source>This entry could not be saved. Close the window and lose what you entered?</source>
        <comment>ResNichtGespeichert</comment>
        <translation>Dieser Eintrag konnte nicht gespeichert werden. Das Fenster schließen und Ihre Eingaben verwerfen?</translation>
    </message>
    <message>
        <source>This entry has not been saved. Close the window and lose what you entered?</source>
        <comment>ResUngespeichert</comment>
        <translation>Dieser Eintrag wurde noch nicht gespeichert. Das Fenster schließen und Ihre Eingaben verwerfen?</translation>
    </message>
</context>
<context>
    <name>HistorieBearbeiten</name>
    <message>
        <location filename="../src/gui/subrecords/HistorieBearbeiten.cpp" line="+1"/>
        <source>History</source>
        <comment>ResFensterTitel</comment>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Change History</source>
        <comment>ResAendernTitel</comment>
        <translation>Historie ändern</translation>
    </message>
    <message>
        <source>Date:</source>
        <comment>ResDatumDP</comment>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>This list shows all spare parts</source>
        <comment>HlpHauptListe</comment>
        <translation>Diese Liste zeigt alle Ersatzteile</translation>
    </message>
    <message>
        <source>This list shows all history entries entered so far.</source>
        <comment>HlpErsatzteilListe</comment>
        <translation>Diese Liste zeigt alle bisher erfassten Historieneinträge.</translation>
    </message>
    <message>
        <source>The model of this entry no longer exists: it was deleted, perhaps by another user. The entry was not saved.</source>
        <comment>ResModellGeloescht</comment>
        <translation>Das Modell dieses Eintrags existiert nicht mehr: Es wurde gelöscht, vielleicht von einem anderen Benutzer. Der Eintrag wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>This entry no longer exists: it was deleted, perhaps by another user. Your changes were not saved.</source>
        <comment>ResEintragGeloescht</comment>
        <translation>Dieser Eintrag existiert nicht mehr: Er wurde gelöscht, vielleicht von einem anderen Benutzer. Ihre Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The spare parts of the unsaved entry were kept: the database could not be checked.<byte value="xd"/><byte value="xd"/>^1</source>
        <comment>ResAufraeumenFehler</comment>
        <translation>Die Ersatzteile des nicht gespeicherten Eintrags wurden behalten: Die Datenbank konnte nicht geprüft werden.<byte value="xd"/><byte value="xd"/>^1</translation>
    </message>
</context>
<context>
    <name>HistorieListe</name>
    <message>
        <location filename="../src/gui/subrecords/HistorieListe.cpp" line="+1"/>
        <source>Used history entries</source>
        <comment>ResFensterTitel</comment>
        <translation>Benutzte Historieneinträge</translation>
    </message>
    <message>
        <source>Action	Title	Text</source>
        <comment>ResHauptListe</comment>
        <translation>Aktion	Titel	Text</translation>
    </message>
    <message>
        <source>Copy spare parts</source>
        <comment>ResErsatzteileKopieren</comment>
        <translation>Ersatzteile kopieren</translation>
    </message>
</context>
<context>
    <name>ErsatzteilBearbeiten</name>
    <message>
        <location filename="../src/gui/subrecords/ErsatzteilBearbeiten.cpp" line="+1"/>
        <source>Insert Spare Part</source>
        <comment>ResFenstertitel</comment>
        <translation>Ersatzteil einfügen</translation>
    </message>
    <message>
        <source>Change Spare Part</source>
        <comment>ResAendernTitel</comment>
        <translation>Ersatzteil ändern</translation>
    </message>
    <message>
        <source>This list shows all spare parts entered so far.</source>
        <comment>HlpErsatzteilListe</comment>
        <translation>Diese Liste zeigt alle bisher erfassten Ersatzteile.</translation>
    </message>
    <message>
        <source>This spare part no longer exists: it was deleted, perhaps by another user. Your changes were not saved.</source>
        <comment>ResTeilGeloescht</comment>
        <translation>Dieses Ersatzteil existiert nicht mehr: Es wurde gelöscht, vielleicht von einem anderen Benutzer. Ihre Änderungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The history entry of this spare part no longer exists: it was deleted, perhaps by another user. The spare part was not saved.</source>
        <comment>ResHistorieGeloescht</comment>
        <translation>Der Historieneintrag dieses Ersatzteils existiert nicht mehr: Er wurde gelöscht, vielleicht von einem anderen Benutzer. Das Ersatzteil wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The number or a price is too large or not a number. Correct it first.</source>
        <comment>ResWertUngueltig</comment>
        <translation>Die Anzahl oder ein Preis ist zu groß oder keine Zahl. Bitte zuerst korrigieren.</translation>
    </message>
</context>
<context>
    <name>ErsatzteilListe</name>
    <message>
        <location filename="../src/gui/subrecords/ErsatzteilListe.cpp" line="+1"/>
        <source>Used spare parts</source>
        <comment>ResFensterTitel</comment>
        <translation>Benutzte Ersatzteile</translation>
    </message>
</context>
<context>
    <name>WebFetchKonfigurieren</name>
    <message>
        <source>Load Pictures from Web</source>
        <comment>ResFenstertitel</comment>
        <translation>Bilder aus dem Web laden</translation>
    </message>
    <message>
        <source>Name ^1:</source>
        <comment>ResNameText</comment>
        <translation>Name ^1:</translation>
    </message>
    <message>
        <source>URL ^1:</source>
        <comment>ResURLText</comment>
        <translation>URL ^1:</translation>
    </message>
</context>
<context>
    <name>KalenderPopUp</name>
    <message>
        <location filename="../src/gui/ui/KalenderPopUp.cpp"/>
        <source>Mo</source>
        <comment>ResMo</comment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <comment>ResDi</comment>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <comment>ResMi</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <comment>ResDo</comment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <comment>ResFr</comment>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <comment>ResSa</comment>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Su</source>
        <comment>ResSo</comment>
        <translation>So</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>ResJan</comment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>ResFeb</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>ResMae</comment>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>ResApr</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>ResMai</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>ResJun</comment>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>ResJul</comment>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>ResAug</comment>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>ResSep</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>ResOkt</comment>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>ResNov</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>ResDez</comment>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>URLEingabe</name>
    <message>
        <location filename="../src/gui/ui/URLEingabe.cpp"/>
        <source>Enter URL</source>
        <comment>ResFenstertitel</comment>
        <translation>URL eingeben</translation>
    </message>
    <message>
        <source>URL:</source>
        <comment>ResURLDP</comment>
        <translation>URL:</translation>
    </message>
</context>
<context>
    <name>NotizBearbeiten</name>
    <message>
        <location filename="../src/gui/ui/NotizBearbeiten.cpp"/>
        <source>Notice</source>
        <comment>ResFenstertitel</comment>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>KategorienContainer</name>
    <message>
        <location filename="../src/gui/catalog/KategorienContainer.cpp"/>
        <source>The category which you wanted to deleted is already used for a project.<byte value="xd"/><byte value="xd"/>You cannot delete it.</source>
        <comment>ResKategorieVorhanden</comment>
        <translation>Die Kategorie, die Sie löschen wollten, wird bereits von einem Modell verwendet.<byte value="xd"/><byte value="xd"/>Sie kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>New</source>
        <comment>ResNeuEintrag</comment>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>KategorienBearbeiten</name>
    <message>
        <location filename="../src/gui/catalog/KategorienBearbeiten.cpp"/>
        <source>Edit Categories</source>
        <comment>ResFensterTitel</comment>
        <translation>Kategorien bearbeiten</translation>
    </message>
</context>
<context>
    <name>VorgabeVerwalten</name>
    <message>
        <location filename="../src/gui/catalog/VorgabeVerwalten.cpp"/>
        <source>Administer default values (^1)</source>
        <comment>ResFenstertitel</comment>
        <translation>Vorgabewerte verwalten (^1)</translation>
    </message>
</context>
<context>
    <name>ZusatzInfo</name>
    <message>
        <location filename="../src/gui/catalog/ZusatzInfo.cpp"/>
        <source>Name:</source>
        <comment>ResNameDP</comment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Add.:</source>
        <comment>ResZusatzDP</comment>
        <translation>Zusatz:</translation>
    </message>
    <message>
        <source>Street:</source>
        <comment>ResStrasseDP</comment>
        <translation>Straße:</translation>
    </message>
    <message>
        <source>Zip/City:</source>
        <comment>ResPLZOrtDP</comment>
        <translation>PLZ/Ort:</translation>
    </message>
    <message>
        <source>Country:</source>
        <comment>ResLandDP</comment>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Teleph.:</source>
        <comment>ResTelefonDP</comment>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <comment>ResMobilDP</comment>
        <translation>Mobil:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <comment>ResFaxDP</comment>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Mail:</source>
        <comment>ResMailDP</comment>
        <translation>Mail:</translation>
    </message>
    <message>
        <source>WWW:</source>
        <comment>ResWebDP</comment>
        <translation>WWW:</translation>
    </message>
    <message>
        <source>Notice:</source>
        <comment>ResNotizDP</comment>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>ResZusatzInfo</comment>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>VoreinMenue</name>
    <message>
        <source>Options</source>
        <comment>ResFensterTitel</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <comment>ResAllgemein</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>ResAusgabe</comment>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>ResExport</comment>
        <translation>Export</translation>
    </message>
    <message>
        <source>Categories</source>
        <comment>ResKategorien</comment>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Default values</source>
        <comment>ResVorgabe</comment>
        <translation>Vorgabewerte</translation>
    </message>
    <message>
        <source>Lists</source>
        <comment>ResLists</comment>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Units:</source>
        <comment>ResEinheitenDP</comment>
        <translation>Einheiten:</translation>
    </message>
    <message>
        <source>Currency:</source>
        <comment>ResWaehrungDP</comment>
        <translation>Währung:</translation>
    </message>
    <message>
        <source>Decimal digits</source>
        <comment>ResNachkommastellen</comment>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>Length (Model):</source>
        <comment>ResLaengeModellDP</comment>
        <translation>Länge (Modell):</translation>
    </message>
    <message>
        <source>Length (Original):</source>
        <comment>ResLaengeOrgDP</comment>
        <translation>Länge (Original):</translation>
    </message>
    <message>
        <source>Date:</source>
        <comment>ResDatumDP</comment>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Backup:</source>
        <comment>ResDatensicherungDP</comment>
        <translation>Datensicherung:</translation>
    </message>
    <message>
        <source>Execute Backup</source>
        <comment>ResBackupVor</comment>
        <translation>Datensicherung ausführen</translation>
    </message>
    <message>
        <source>always<byte value="xd"/>daily<byte value="xd"/>weekly<byte value="xd"/>monthly<byte value="xd"/>never</source>
        <comment>ResBackupAuswahl</comment>
        <translation>immer<byte value="xd"/>täglich<byte value="xd"/>wöchentlich<byte value="xd"/>monatlich<byte value="xd"/>nie</translation>
    </message>
    <message>
        <source></source>
        <comment>ResBackupNach</comment>
        <translation></translation>
    </message>
    <message>
        <source>Folder for Backup:</source>
        <comment>ResDatensicherungOrdnerDP</comment>
        <translation>Ordner für Sicherung:</translation>
    </message>
    <message>
        <source>At most</source>
        <comment>ResMaximal</comment>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>Backup files</source>
        <comment>ResDatensicherungen</comment>
        <translation>Sicherungsdateien</translation>
    </message>
    <message>
        <source>Miscellaneous:</source>
        <comment>ResSonstigesDP</comment>
        <translation>Sonstiges:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <comment>ResUpdate</comment>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Store changes automatic when going to next page</source>
        <comment>ResAutoSpeichern</comment>
        <translation>Änderungen beim Blättern automatisch speichern</translation>
    </message>
    <message>
        <source>Automatic serial number</source>
        <comment>ResAutoSeriennummer</comment>
        <translation>Automatische Seriennummer</translation>
    </message>
    <message>
        <source>Automatic collection number</source>
        <comment>ResAutoSammlungsnummer</comment>
        <translation>Automatische Sammlungsnummer</translation>
    </message>
    <message>
        <source>Lists (Monitor):</source>
        <comment>ResListBildschirmDP</comment>
        <translation>Listen (Bildschirm):</translation>
    </message>
    <message>
        <source>Colored background lines</source>
        <comment>ResHintergrund</comment>
        <translation>Farbige Hintergrundzeilen</translation>
    </message>
    <message>
        <source>List backgound</source>
        <comment>ResListenHintergrund</comment>
        <translation>Listenhintergrund</translation>
    </message>
    <message>
        <source>Lists / Abstract (Printer):</source>
        <comment>ResListDruckerDP</comment>
        <translation>Listen / Steckbrief (Drucker):</translation>
    </message>
    <message>
        <source>Dialogs (Linux):</source>
        <comment>ResDialogAppearance</comment>
        <translation>Dialoge (Linux):</translation>
    </message>
    <message>
        <source>Printing:</source>
        <comment>ResDruckenDP</comment>
        <translation>Drucken:</translation>
    </message>
    <message>
        <source>Redirect print output to a PDF file</source>
        <comment>ResDruckPDF</comment>
        <translation>Druckausgabe in eine PDF-Datei umleiten</translation>
    </message>
    <message>
        <source>With activated option the print output will be redirected to a PDF-file. </source>
        <comment>HlpDruckPDF</comment>
        <translation>Ist die Option eingeschaltet, wird die Druckausgabe in eine PDF-Datei umgeleitet. </translation>
    </message>
    <message>
        <source>Direct usage of CUPS for printing (Linux only)</source>
        <comment>ResDruckCUPS</comment>
        <translation>CUPS direkt zum Drucken verwenden (nur Linux)</translation>
    </message>
    <message>
        <source>On some Linux systems the printout may be bad. The problem comes from a problem in the used frame-work, which we can&apos;t solve. To get nevertheless a good printout you can activate this option.</source>
        <comment>HlpDruckCUPS</comment>
        <translation>Auf manchen Linux-Systemen kann der Ausdruck schlecht sein. Das Problem liegt im verwendeten Framework und lässt sich von uns nicht beheben. Um trotzdem einen guten Ausdruck zu erhalten, können Sie diese Option einschalten.</translation>
    </message>
    <message>
        <source>Print one modell per page</source>
        <comment>ResSteckbriefSeite</comment>
        <translation>Ein Modell pro Seite drucken</translation>
    </message>
    <message>
        <source>Separator between models</source>
        <comment>ResSteckbriefTrenn</comment>
        <translation>Trennlinie zwischen Modellen</translation>
    </message>
    <message>
        <source>Formatted text output</source>
        <comment>ResSteckbriefFormatiert</comment>
        <translation>Formatierte Textausgabe</translation>
    </message>
    <message>
        <source>Picture size between</source>
        <comment>ResBilderGroesseText</comment>
        <translation>Bildgröße zwischen</translation>
    </message>
    <message>
        <source>and</source>
        <comment>ResBildergroesseMitte</comment>
        <translation>und</translation>
    </message>
    <message>
        <source>lines</source>
        <comment>ResBildergroesseNach</comment>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>HTML:</source>
        <comment>ResHTMLDP</comment>
        <translation>HTML:</translation>
    </message>
    <message>
        <source>Overview:</source>
        <comment>ResUebersichtDP</comment>
        <translation>Übersicht:</translation>
    </message>
    <message>
        <source>Spare Parts:</source>
        <comment>ResErsatzteileDP</comment>
        <translation>Ersatzteile:</translation>
    </message>
    <message>
        <source>Notice:</source>
        <comment>ResNotizDP</comment>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Picture height for preview:</source>
        <comment>ResBilderHoeheText</comment>
        <translation>Bildhöhe der Vorschau:</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>ResBilderHoehePixel</comment>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Export title</source>
        <comment>ResTitelExport</comment>
        <translation>Titel exportieren</translation>
    </message>
    <message>
        <source>Semicolon<byte value="xd"/>Comma<byte value="xd"/>Tabulator<byte value="xd"/>Space</source>
        <comment>ResTrennzeichen</comment>
        <translation>Semikolon<byte value="xd"/>Komma<byte value="xd"/>Tabulator<byte value="xd"/>Leerzeichen</translation>
    </message>
    <message>
        <source>to separate columns</source>
        <comment>ResTrennenSpaltenExport</comment>
        <translation>als Spaltentrenner</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <comment>ResMobilDP</comment>
        <translation>Mobil:</translation>
    </message>
    <message>
        <source>Synchronize with iOS direct</source>
        <comment>ResiOSSyncDirekt</comment>
        <translation>Direkt mit iOS synchronisieren</translation>
    </message>
    <message>
        <source>IP address:</source>
        <comment>ResIPAdresseDP</comment>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <comment>ResPortDP</comment>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Change the port, if it is used by a web-server on this machine</source>
        <comment>HlpPort</comment>
        <translation>Ändern Sie den Port, wenn ein Webserver auf diesem Rechner ihn verwendet</translation>
    </message>
    <message>
        <source>Semaphore:</source>
        <comment>ResSemaphorenDP</comment>
        <translation>Semaphore:</translation>
    </message>
    <message>
        <source>Synchronize database across multiple installations</source>
        <comment>ResSemaAktiv</comment>
        <translation>Datenbank zwischen mehreren Installationen abgleichen</translation>
    </message>
    <message>
        <source>Semaphore file:</source>
        <comment>ResSemaDateiDP</comment>
        <translation>Semaphor-Datei:</translation>
    </message>
    <message>
        <source>Database file (server):</source>
        <comment>ResSemaDatenbank</comment>
        <translation>Datenbankdatei (Server):</translation>
    </message>
    <message>
        <source>Mount server (Terminal):</source>
        <comment>ResSemaMountDP</comment>
        <translation>Server einbinden (Terminal):</translation>
    </message>
    <message>
        <source>Eject server (Terminal):</source>
        <comment>ResSemaEjectDP</comment>
        <translation>Server auswerfen (Terminal):</translation>
    </message>
    <message>
        <source>User name:</source>
        <comment>ResBenutzerNameDP</comment>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Show the user, who made the last change</source>
        <comment>ResSemaLetztAktivName</comment>
        <translation>Benutzer der letzten Änderung anzeigen</translation>
    </message>
    <message>
        <source>Functions</source>
        <comment>ResFunktionen</comment>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Location</source>
        <comment>ResOrt</comment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Field<byte value="x9"/>List<byte value="x9"/>Abstract<byte value="x9"/>HTML</source>
        <comment>ResListenTitel</comment>
        <translation>Feld<byte value="x9"/>Liste<byte value="x9"/>Steckbrief<byte value="x9"/>HTML</translation>
    </message>
    <message>
        <source>Moves the line up</source>
        <comment>HlpHochButton</comment>
        <translation>Verschiebt die Zeile nach oben</translation>
    </message>
    <message>
        <source>Moves the line down</source>
        <comment>HlpTiefButton</comment>
        <translation>Verschiebt die Zeile nach unten</translation>
    </message>
    <message>
        <source>Approved phones:</source>
        <comment>ResGeraeteDP</comment>
        <translation>Zugelassene Telefone:</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>ResEntfernen</comment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the approved phone &quot;^1&quot;?</source>
        <comment>ResGeraetEntfernenFrage</comment>
        <translation>Das zugelassene Telefon „^1“ entfernen?</translation>
    </message>
    <message>
        <source>The phone can no longer read or change the catalogue until you approve it again.</source>
        <comment>ResGeraetEntfernenErklaerung</comment>
        <translation>Das Telefon kann den Katalog nicht mehr lesen oder ändern, bis Sie es erneut zulassen.</translation>
    </message>
    <message>
        <source>The phone &quot;^1&quot; could not be removed.</source>
        <comment>ResGeraetNichtEntfernt</comment>
        <translation>Das Telefon „^1“ konnte nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>VoreinSeiten</name>
    <message>
        <source>The port for the synchronization must be a number from 1 to 65535.<byte value="xd"/><byte value="xd"/>The settings were not saved.</source>
        <comment>ResPortUngueltig</comment>
        <translation>Der Port für die Synchronisation muss eine Zahl von 1 bis 65535 sein.<byte value="xd"/><byte value="xd"/>Die Einstellungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Please enter a decimal separator for amounts.<byte value="xd"/><byte value="xd"/>The settings were not saved.</source>
        <comment>ResKommaLeer</comment>
        <translation>Bitte geben Sie ein Dezimaltrennzeichen für Beträge ein.<byte value="xd"/><byte value="xd"/>Die Einstellungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Thousands separator not valid<byte value="xd"/><byte value="xd"/>The thousands separator (the first field after &quot;Currency:&quot;) may be neither &quot;.&quot; nor the decimal separator &quot;^1&quot;: amounts could not be read back. The field was emptied, so amounts are written without thousands separators.</source>
        <comment>ResTausenderUngueltig</comment>
        <translation>Tausendertrennzeichen ungültig<byte value="xd"/><byte value="xd"/>Das Tausendertrennzeichen (das erste Feld nach &quot;Währung:&quot;) darf weder &quot;.&quot; noch das Dezimaltrennzeichen &quot;^1&quot; sein: Beträge ließen sich sonst nicht zurücklesen. Das Feld wurde geleert, Beträge werden also ohne Tausendertrennzeichen geschrieben.</translation>
    </message>
    <message>
        <source>At least one backup file must be kept. Please enter a number from 1 to 99.<byte value="xd"/><byte value="xd"/>The settings were not saved.</source>
        <comment>ResMaxBackupUngueltig</comment>
        <translation>Mindestens eine Sicherungsdatei muss erhalten bleiben. Bitte geben Sie eine Zahl von 1 bis 99 ein.<byte value="xd"/><byte value="xd"/>Die Einstellungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The picture height for the preview must be a number of pixels of at least 1.<byte value="xd"/><byte value="xd"/>The settings were not saved.</source>
        <comment>ResVorschauHoeheUngueltig</comment>
        <translation>Die Bildhöhe der Vorschau muss eine Pixelzahl von mindestens 1 sein.<byte value="xd"/><byte value="xd"/>Die Einstellungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>While this is on, a phone that you approve can read and change your whole catalogue over the network.</source>
        <comment>ResSyncWarnung</comment>
        <translation>Solange dies eingeschaltet ist, kann ein von Ihnen zugelassenes Telefon Ihren ganzen Katalog über das Netzwerk lesen und ändern.</translation>
    </message>
</context>
<context>
    <name>PrefDatei</name>
    <message>
        <source>the file is a symbolic link.</source>
        <comment>ResVerknuepfung</comment>
        <translation>Die Datei ist eine symbolische Verknüpfung.</translation>
    </message>
    <message>
        <source>the file belongs to another user.</source>
        <comment>ResFremd</comment>
        <translation>Die Datei gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>other users may change the file.</source>
        <comment>ResBeschreibbar</comment>
        <translation>Andere Benutzer dürfen die Datei ändern.</translation>
    </message>
</context>
<context>
    <name>SemaDatei</name>
    <message>
        <source>The settings for sharing the database through a file server could not be saved.<byte value="xd"/><byte value="xd"/>File: ^1<byte value="xd"/>^2</source>
        <comment>ResNichtGeschrieben</comment>
        <translation>Die Einstellungen für die gemeinsame Nutzung der Datenbank über einen Dateiserver konnten nicht gespeichert werden.<byte value="xd"/><byte value="xd"/>Datei: ^1<byte value="xd"/>^2</translation>
    </message>
    <message>
        <source>The settings for sharing the database through a file server were not used: ^2<byte value="xd"/><byte value="xd"/>The database is not shared through the file server, and no mount or eject command runs, until these settings are saved again on the Synchronization page of the Options window.<byte value="xd"/><byte value="xd"/>File: ^1</source>
        <comment>ResNichtVerwendet</comment>
        <translation>Die Einstellungen für die gemeinsame Nutzung der Datenbank über einen Dateiserver wurden nicht verwendet: ^2<byte value="xd"/><byte value="xd"/>Die Datenbank wird nicht über den Dateiserver gemeinsam genutzt, und kein Befehl zum Einbinden oder Auswerfen läuft, bis diese Einstellungen auf der Seite „Synchronisation“ des Fensters „Einstellungen“ erneut gespeichert werden.<byte value="xd"/><byte value="xd"/>Datei: ^1</translation>
    </message>
    <message>
        <source>A folder or command for the file server contains a line break and cannot be saved:<byte value="xd"/><byte value="xd"/>^1</source>
        <comment>ResZeilenende</comment>
        <translation>Ein Ordner oder Befehl für den Dateiserver enthält einen Zeilenumbruch und kann nicht gespeichert werden:<byte value="xd"/><byte value="xd"/>^1</translation>
    </message>
</context>
<context>
    <name>DruckBefehle</name>
    <message>
        <source>The print commands could not be saved.<byte value="xd"/><byte value="xd"/>File: ^1<byte value="xd"/>^2</source>
        <comment>ResNichtGeschrieben</comment>
        <translation>Die Druckbefehle konnten nicht gespeichert werden.<byte value="xd"/><byte value="xd"/>Datei: ^1<byte value="xd"/>^2</translation>
    </message>
    <message>
        <source>The print commands were not used: ^2<byte value="xd"/><byte value="xd"/>The standard commands take their place until commands are saved again with OK in the Print window.<byte value="xd"/><byte value="xd"/>File: ^1</source>
        <comment>ResNichtVerwendet</comment>
        <translation>Die Druckbefehle wurden nicht verwendet: ^2<byte value="xd"/><byte value="xd"/>An ihrer Stelle gelten die Standardbefehle, bis Befehle im Fenster „Drucken“ mit „OK“ erneut gespeichert werden.<byte value="xd"/><byte value="xd"/>Datei: ^1</translation>
    </message>
    <message>
        <source>A command contains a line break.</source>
        <comment>ResZeilenende</comment>
        <translation>Ein Befehl enthält einen Zeilenumbruch.</translation>
    </message>
</context>
<context>
    <name>SyncEinstellungen</name>
    <message>
        <source>The settings of the phone synchronization could not be saved.<byte value="xd"/><byte value="xd"/>File: ^1<byte value="xd"/>^2</source>
        <comment>ResNichtGeschrieben</comment>
        <translation>Die Einstellungen der Synchronisation mit dem Telefon konnten nicht gespeichert werden.<byte value="xd"/><byte value="xd"/>Datei: ^1<byte value="xd"/>^2</translation>
    </message>
    <message>
        <source>The settings of the phone synchronization were not used: ^2<byte value="xd"/><byte value="xd"/>The phone synchronization stays off, and no phone is approved, until its settings are saved again on the Synchronization page of the Options window.<byte value="xd"/><byte value="xd"/>File: ^1</source>
        <comment>ResNichtVerwendet</comment>
        <translation>Die Einstellungen der Synchronisation mit dem Telefon wurden nicht verwendet: ^2<byte value="xd"/><byte value="xd"/>Die Synchronisation mit dem Telefon bleibt ausgeschaltet, und kein Telefon ist zugelassen, bis ihre Einstellungen auf der Seite „Synchronisation“ des Fensters „Einstellungen“ erneut gespeichert werden.<byte value="xd"/><byte value="xd"/>Datei: ^1</translation>
    </message>
</context>
<context>
    <name>VoreinSpeichern</name>
    <message>
        <source>The settings could not be saved. Nothing was changed.<byte value="xd"/><byte value="xd"/>^1</source>
        <comment>ResNichtGespeichert</comment>
        <translation>Die Einstellungen konnten nicht gespeichert werden. Es wurde nichts geändert.<byte value="xd"/><byte value="xd"/>^1</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>The data to import cannot be read.<byte value="xd"/><byte value="xd"/>It may hold up to ^1 MB in ^2 lines.</source>
        <comment>ResZuGross</comment>
        <translation>Die zu importierenden Daten können nicht gelesen werden.<byte value="xd"/><byte value="xd"/>Sie dürfen bis zu ^1 MB in ^2 Zeilen umfassen.</translation>
    </message>
    <message>
        <source>Importing data...</source>
        <comment>ResImportiere</comment>
        <translation>Daten werden importiert...</translation>
    </message>
    <message>
        <source>Create Preview...</source>
        <comment>ResVorschau</comment>
        <translation>Vorschau wird erstellt...</translation>
    </message>
    <message>
        <source>Column</source>
        <comment>ResSpalte</comment>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Category &quot;^1&quot; doesn&apos;t exist</source>
        <comment>ResFehlerKategorie</comment>
        <translation>Kategorie &quot;^1&quot; existiert nicht</translation>
    </message>
    <message>
        <source>Value &quot;^1&quot; doesn&apos;t exist</source>
        <comment>ResFehlerVorgabe</comment>
        <translation>Wert &quot;^1&quot; existiert nicht</translation>
    </message>
    <message>
        <source>The text may contain up to ^1 characters</source>
        <comment>ResFehlerTextLaenge</comment>
        <translation>Der Text darf bis zu ^1 Zeichen enthalten</translation>
    </message>
    <message>
        <source>The value &quot;^1&quot; ist not a number</source>
        <comment>ResFehlerZahl</comment>
        <translation>Der Wert &quot;^1&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>Thevalue &quot;^1&quot; is not a boolean value</source>
        <comment>ResFehlerBoolean</comment>
        <translation>Der Wert &quot;^1&quot; ist kein Ja/Nein-Wert</translation>
    </message>
    <message>
        <source>The value &quot;^1&quot; not a floating number</source>
        <comment>ResFehlerFlieskomma</comment>
        <translation>Der Wert &quot;^1&quot; ist keine Fließkommazahl</translation>
    </message>
    <message>
        <source>The value &quot;^1&quot; is not a date</source>
        <comment>ResFehlerDatum</comment>
        <translation>Der Wert &quot;^1&quot; ist kein Datum</translation>
    </message>
    <message>
        <source>The value &quot;^1&quot; is not a date in the format ^2</source>
        <comment>ResFehlerDatumFormat</comment>
        <translation>Der Wert &quot;^1&quot; ist kein Datum im Format ^2</translation>
    </message>
    <message>
        <source>The value &quot;^1&quot; is not an amount in the format ^2</source>
        <comment>ResFehlerBetragFormat</comment>
        <translation>Der Wert &quot;^1&quot; ist kein Betrag im Format ^2</translation>
    </message>
    <message>
        <source>The amount &quot;^1&quot; lies outside the range from ^2 to ^3</source>
        <comment>ResFehlerBetragBereich</comment>
        <translation>Der Betrag &quot;^1&quot; liegt außerhalb des Bereichs von ^2 bis ^3</translation>
    </message>
    <message>
        <source>The value &quot;^1&quot; is not an amount</source>
        <comment>ResFehlerBetrag</comment>
        <translation>Der Wert &quot;^1&quot; ist kein Betrag</translation>
    </message>
    <message>
        <source>The associated picture is not available</source>
        <comment>ResFehlerBild</comment>
        <translation>Das zugehörige Bild ist nicht vorhanden</translation>
    </message>
    <message>
        <source>^1 models were imported.</source>
        <comment>ResFertig</comment>
        <translation>^1 Modelle wurden importiert.</translation>
    </message>
    <message>
        <source>Nothing was imported: the database refused row ^1. The database is as it was before the import.</source>
        <comment>ResNichtsImportiert</comment>
        <translation>Es wurde nichts importiert: Die Datenbank hat Zeile ^1 abgelehnt. Die Datenbank ist wie vor dem Import.</translation>
    </message>
    <message>
        <source>Nothing was imported: the database refused to complete the import. The database is as it was before the import.</source>
        <comment>ResCommitFehler</comment>
        <translation>Es wurde nichts importiert: Die Datenbank hat den Abschluss des Imports abgelehnt. Die Datenbank ist wie vor dem Import.</translation>
    </message>
    <message>
        <source>Nothing was imported. The database is as it was before the import.<byte value="xd"/><byte value="xd"/>^1</source>
        <comment>ResNichtsImportiertUmgebung</comment>
        <translation>Es wurde nichts importiert. Die Datenbank ist wie vor dem Import.<byte value="xd"/><byte value="xd"/>^1</translation>
    </message>
    <message>
        <source>^1 picture files could not be read as pictures and were left out.</source>
        <comment>ResBilderUebersprungen</comment>
        <translation>^1 Bilddateien konnten nicht als Bild gelesen werden und wurden ausgelassen.</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/ImportVorschau.cpp" line="+1"/>
        <source>The value &quot;^1&quot; is not a date: expected is a date in the format ^2, such as ^3</source>
        <comment>ResZelleDatum</comment>
        <translation>Der Wert „^1“ ist kein Datum: erwartet wird ein Datum im Format ^2, etwa ^3</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/ImportVorschau.cpp" line="+1"/>
        <source>The value &quot;^1&quot; is not an amount: expected is an amount such as ^2 or ^3</source>
        <comment>ResZelleBetrag</comment>
        <translation>Der Wert „^1“ ist kein Betrag: erwartet wird ein Betrag wie ^2 oder ^3</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/ImportVorschau.cpp" line="+1"/>
        <source>The value &quot;^1&quot; is not an amount: expected is an amount such as ^2</source>
        <comment>ResZelleBetragEins</comment>
        <translation>Der Wert „^1“ ist kein Betrag: erwartet wird ein Betrag wie ^2</translation>
    </message>
    <message>
        <location filename="../src/core/exchange/ImportVorschau.cpp" line="+1"/>
        <source>The value &quot;^1&quot; is not in the preset list of this column: expected is one of its values, or &quot;^2&quot; ticked to add it</source>
        <comment>ResZelleVorgabe</comment>
        <translation>Der Wert „^1“ steht nicht in der Vorgabeliste dieser Spalte: erwartet wird einer ihrer Werte, oder „^2“ angekreuzt, um ihn hinzuzufügen</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <location filename="../src/gui/exchange/ImportDialog.cpp" line="+1"/>
        <source>Row ^1, ^2: ^3</source>
        <comment>ResZelleOrt</comment>
        <translation>Zeile ^1, ^2: ^3</translation>
    </message>
</context>
<context>
    <name>ImportDialogDatei</name>
    <message>
        <source>Import from file</source>
        <comment>ResFensterTitel</comment>
        <translation>Import aus Datei</translation>
    </message>
    <message>
        <source>for separation of columns</source>
        <comment>ResTrenn</comment>
        <translation>zur Trennung der Spalten</translation>
    </message>
    <message>
        <source>Semicolon<byte value="xd"/>Comma<byte value="xd"/>Tabulator<byte value="xd"/>Blank</source>
        <comment>ResTrennZeichen</comment>
        <translation>Semikolon<byte value="xd"/>Komma<byte value="xd"/>Tabulator<byte value="xd"/>Leerzeichen</translation>
    </message>
</context>
<context>
    <name>ImportDialogClipboard</name>
    <message>
        <source>Import from clipboard</source>
        <comment>ResFensterTitel</comment>
        <translation>Import aus der Zwischenablage</translation>
    </message>
</context>
<context>
    <name>ImportDialogExcel</name>
    <message>
        <source>Import from Excel</source>
        <comment>ResFensterTitel</comment>
        <translation>Import aus Excel</translation>
    </message>
</context>
<context>
    <name>ImportDialogNumbers</name>
    <message>
        <source>Import from Numbers</source>
        <comment>ResFensterTitel</comment>
        <translation>Import aus Numbers</translation>
    </message>
    <message>
        <source>To import date values and numbers, it is necessary to set the format in Numbers to &quot;Text&quot;.</source>
        <comment>ResNumbersHinweis</comment>
        <translation>Um Datumswerte und Zahlen zu importieren, muss das Format in Numbers auf &quot;Text&quot; gesetzt sein.</translation>
    </message>
</context>
<context>
    <name>ImportDialogXML</name>
    <message>
        <source>The XML file cannot be read.<byte value="xd"/><byte value="xd"/>A reason may be a to large file. You reduce the size, if you don&apos;t include pictures into the file.</source>
        <comment>ResXMLFehler</comment>
        <translation>Die XML-Datei kann nicht gelesen werden.<byte value="xd"/><byte value="xd"/>Ein Grund kann eine zu große Datei sein. Die Größe verringert sich, wenn keine Bilder in die Datei aufgenommen werden.</translation>
    </message>
    <message>
        <source>Line ^1: ^2</source>
        <comment>ResZeileFehler</comment>
        <translation>Zeile ^1: ^2</translation>
    </message>
    <message>
        <source>^1 models were imported. These models were not imported and nothing of them was kept:<byte value="xd"/>^2</source>
        <comment>ResModelleFehlgeschlagen</comment>
        <translation>^1 Modelle wurden importiert. Diese Modelle wurden nicht importiert, und nichts von ihnen wurde behalten:<byte value="xd"/>^2</translation>
    </message>
    <message>
        <source>The element ^1 in line ^2 of the file holds no element that ^P knows: it would become an empty model.</source>
        <comment>ResUnbekannt</comment>
        <translation>Das Element ^1 in Zeile ^2 der Datei enthält kein Element, das ^P kennt: Es würde zu einem leeren Modell.</translation>
    </message>
    <message>
        <source>The element ^1 in line ^2 of the file is not a model: the models of a list are its elements &lt;^3&gt;.</source>
        <comment>ResKeinModell</comment>
        <translation>Das Element ^1 in Zeile ^2 der Datei ist kein Modell: Die Modelle einer Liste sind ihre Elemente &lt;^3&gt;.</translation>
    </message>
    <message>
        <source>The XML file cannot be read.<byte value="xd"/><byte value="xd"/>It may hold up to ^1 MB.</source>
        <comment>ResZuGross</comment>
        <translation>Die XML-Datei kann nicht gelesen werden.<byte value="xd"/><byte value="xd"/>Sie darf bis zu ^1 MB umfassen.</translation>
    </message>
    <message>
        <source>The XML file cannot be read.<byte value="xd"/><byte value="xd"/>Its elements are nested deeper than ^1 levels (line ^2).</source>
        <comment>ResZuTief</comment>
        <translation>Die XML-Datei kann nicht gelesen werden.<byte value="xd"/><byte value="xd"/>Ihre Elemente sind tiefer als ^1 Ebenen verschachtelt (Zeile ^2).</translation>
    </message>
    <message>
        <source>The XML file cannot be read.<byte value="xd"/><byte value="xd"/>The element in line ^2 has more than ^1 attributes.</source>
        <comment>ResZuVieleAttribute</comment>
        <translation>Die XML-Datei kann nicht gelesen werden.<byte value="xd"/><byte value="xd"/>Das Element in Zeile ^2 hat mehr als ^1 Attribute.</translation>
    </message>
    <message>
        <source>^1 more faults are not listed.</source>
        <comment>ResWeitereFehler</comment>
        <translation>^1 weitere Fehler sind nicht aufgeführt.</translation>
    </message>
    <message>
        <source>Import from XML-File</source>
        <comment>ResFensterTitel</comment>
        <translation>Import aus XML-Datei</translation>
    </message>
    <message>
        <source>Error list:</source>
        <comment>ResListenTitelDP</comment>
        <translation>Fehlerliste:</translation>
    </message>
    <message>
        <source>Line	Field	Error</source>
        <comment>ResHauptliste</comment>
        <translation>Zeile	Feld	Fehler</translation>
    </message>
</context>
<context>
    <name>HTTPConnection</name>
    <message>
        <location filename="../src/core/sync/SyncHttp.cpp" line="+1"/>
        <source>If you see this page, you tried to reach the server of ^P with a browser. <byte value="xd"/><byte value="xd"/>Only the iOS app can use it.<byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/><byte value="xd"/></source>
        <comment>FehlerSeite</comment>
        <translation>Wenn Sie diese Seite sehen, haben Sie versucht mit einem Browser auf den Server von ^P zuzugreifen. &#xd;&#xd;Ein Zugriff ist nur mittels der iOS Applikation vorgesehen.&#xd;&#xd;&#xd;&#xd;&#xd;&#xd;&#xd;&#xd;&#xd;&#xd;&#xd;&#xd;&#xd;&#xd;</translation>
    </message>
</context>
<context>
    <name>HTTPServer</name>
    <message>
        <location filename="../src/core/sync/SyncServer.cpp" line="+1"/>
        <source>The error ^1 occurred while starting the server.</source>
        <comment>ResFehler</comment>
        <translation>Beim Starten des Servers ist der Fehler ^1 aufgetreten.</translation>
    </message>
</context>
<context>
    <name>Synchronisieren</name>
    <message>
        <location filename="../src/core/sync/SyncServer.cpp" line="+1"/>
        <source>A phone at the address ^1 asks to synchronise. May it read and change the catalogue?</source>
        <comment>ResFreigabeFrage</comment>
        <translation>Ein Telefon mit der Adresse ^1 möchte synchronisieren. Darf es den Katalog lesen und ändern?</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncServer.cpp" line="+1"/>
        <source>Allow</source>
        <comment>ResErlauben</comment>
        <translation>Erlauben</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncServer.cpp" line="+1"/>
        <source>Refuse</source>
        <comment>ResAblehnen</comment>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDatei.cpp" line="+1"/>
        <source>Overwrite actual database with values from import?</source>
        <comment>ResGesamtText</comment>
        <translation>Aktuelle Datenbank mit den Werten aus dem Import überschreiben?</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDatei.cpp" line="+1"/>
        <source>Import</source>
        <comment>ResImportieren</comment>
        <translation>Importieren</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDatei.cpp" line="+1"/>
        <source>Import the synchronisation file &quot;^1&quot;?</source>
        <comment>ResDateiFrage</comment>
        <translation>Die Synchronisationsdatei „^1“ importieren?</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDatei.cpp" line="+1"/>
        <source>Import the synchronisation file &quot;^1&quot;? It is a full export: the actual database is overwritten with its values.</source>
        <comment>ResDateiGesamtFrage</comment>
        <translation>Die Synchronisationsdatei „^1“ importieren? Sie ist ein vollständiger Export: die aktuelle Datenbank wird mit ihren Werten überschrieben.</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDatei.cpp" line="+1"/>
        <source>The synchronisation file &quot;^1&quot; could not be read or written.</source>
        <comment>ResNichtLesbar</comment>
        <translation>Die Synchronisationsdatei „^1“ konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDatei.cpp" line="+1"/>
        <source>Every model, picture, history entry, spare part, decoder function, life-log entry, category and preset value is replaced by the file's. What the file does not carry is removed: every train membership, every document, and the pictures in their full size (the file carries each picture reduced to the phone's size, 300 x 250 pixels at most).</source>
        <comment>ResGesamtFolgen</comment>
        <translation>Alle Modelle, Bilder, Historieneinträge, Ersatzteile, Decoderfunktionen, Lebenslaufeinträge, Kategorien und Vorgabewerte werden durch die der Datei ersetzt. Was die Datei nicht enthält, wird entfernt: alle Einträge der Zugbildung, alle Dokumente und die Bilder in voller Größe (die Datei enthält jedes Bild auf die Größe des Telefons verkleinert, höchstens 300 x 250 Pixel).</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDatei.cpp" line="+1"/>
        <source>The synchronisation file &quot;^1&quot; is incomplete or damaged: it ends too early or holds bytes that do not belong to it, as a copy that stopped or a full disk leaves a file. Nothing was imported; the database is as it was.<byte value="xd"/><byte value="xd"/>Export the file again from the phone and import the new copy.</source>
        <comment>ResUnvollstaendig</comment>
        <translation>Die Synchronisationsdatei „^1“ ist unvollständig oder beschädigt: sie endet zu früh oder enthält Bytes, die nicht zu ihr gehören, wie es eine abgebrochene Kopie oder eine volle Festplatte hinterlässt. Es wurde nichts importiert; die Datenbank ist unverändert.<byte value="xd"/><byte value="xd"/>Exportieren Sie die Datei noch einmal auf dem Telefon und importieren Sie die neue Kopie.</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDatei.cpp" line="+1"/>
        <source>Some rows of the file cannot be read whole; the import leaves them out:</source>
        <comment>ResMaengelVorher</comment>
        <translation>Einige Zeilen der Datei können nicht vollständig gelesen werden; der Import lässt sie aus:</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDatei.cpp" line="+1"/>
        <source>The synchronisation file &quot;^1&quot; was imported without what could not be read whole. To have it too, export the file again from the phone and import the new copy:</source>
        <comment>ResNichtUebernommen</comment>
        <translation>Die Synchronisationsdatei „^1“ wurde ohne das importiert, was nicht vollständig gelesen werden konnte. Um auch dies zu übernehmen, exportieren Sie die Datei noch einmal auf dem Telefon und importieren Sie die neue Kopie:</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDatei.cpp" line="+1"/>
        <source>The synchronisation file &quot;^1&quot; could not be imported: the database refused a change. Nothing of the file was kept; the database is as it was.</source>
        <comment>ResNichtImportiert</comment>
        <translation>Die Synchronisationsdatei „^1“ konnte nicht importiert werden: die Datenbank hat eine Änderung abgelehnt. Nichts aus der Datei wurde übernommen; die Datenbank ist unverändert.</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>the model ^1</source>
        <comment>ResMangelModell</comment>
        <translation>das Modell ^1</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>a history entry of ^1</source>
        <comment>ResMangelHistorie</comment>
        <translation>ein Historieneintrag von ^1</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>a spare part of ^1</source>
        <comment>ResMangelErsatzteil</comment>
        <translation>ein Ersatzteil von ^1</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>a decoder function of ^1</source>
        <comment>ResMangelFunktion</comment>
        <translation>eine Decoderfunktion von ^1</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>a life-log entry of ^1</source>
        <comment>ResMangelLeben</comment>
        <translation>ein Lebenslaufeintrag von ^1</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>the category &quot;^1&quot;</source>
        <comment>ResMangelKategorie</comment>
        <translation>die Kategorie „^1“</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>the preset value &quot;^1&quot;</source>
        <comment>ResMangelVorgabe</comment>
        <translation>der Vorgabewert „^1“</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>a deletion of the ID ^1</source>
        <comment>ResMangelGeloescht</comment>
        <translation>eine Löschung der ID ^1</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>^1: cannot be read whole and is left out</source>
        <comment>ResMangelZeile</comment>
        <translation>^1: kann nicht vollständig gelesen werden und wird ausgelassen</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>^1: its picture cannot be read and is left out</source>
        <comment>ResMangelBildEins</comment>
        <translation>^1: sein Bild kann nicht gelesen werden und wird ausgelassen</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>^1: picture ^2 cannot be read and is left out</source>
        <comment>ResMangelBild</comment>
        <translation>^1: Bild ^2 kann nicht gelesen werden und wird ausgelassen</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>^1: left out, as its history entry is not imported</source>
        <comment>ResMangelOhneHistorie</comment>
        <translation>^1: wird ausgelassen, weil der Historieneintrag dazu nicht importiert wird</translation>
    </message>
    <message>
        <location filename="../src/core/sync/SyncDateiPruefen.cpp" line="+1"/>
        <source>^1: left out, as its model is not imported</source>
        <comment>ResMangelOhneModell</comment>
        <translation>^1: wird ausgelassen, weil das Modell dazu nicht importiert wird</translation>
    </message>
</context>
<context>
    <name>UpdatePruefen</name>
    <message>
        <source>No Internet connection could be established.<byte value="xd"/><byte value="xd"/>This may have different reasons. For example it can be posible that the proxy server does not allow connections.<byte value="xd"/><byte value="xd"/>If the error occurs permanently, you should deactivate the automatic update in the preferences.</source>
        <comment>ResFehler</comment>
        <translation>Es konnte keine Internetverbindung hergestellt werden.<byte value="xd"/><byte value="xd"/>Das kann verschiedene Gründe haben. Zum Beispiel kann es sein, dass der Proxy-Server keine Verbindungen zulässt.<byte value="xd"/><byte value="xd"/>Wenn der Fehler dauerhaft auftritt, sollten Sie die automatische Aktualisierung in den Einstellungen abschalten.</translation>
    </message>
    <message>
        <source>This Version is up to date.</source>
        <comment>ResVersionAktuell</comment>
        <translation>Diese Version ist aktuell.</translation>
    </message>
</context>
<context>
    <name>UpdateLaden</name>
    <message>
        <source>The new version was not loaded: the version page names no SHA-256 checksum for it, so the file could not be checked.<byte value="xd"/><byte value="xd"/>Please load the archive with the current version direct from our homepage and install ^P as described in the documentation.</source>
        <comment>ResKeinePruefsumme</comment>
        <translation>Die neue Version wurde nicht geladen: Die Versionsseite nennt keine SHA-256-Prüfsumme dafür, daher konnte die Datei nicht geprüft werden.<byte value="xd"/><byte value="xd"/>Bitte laden Sie das Archiv mit der aktuellen Version direkt von unserer Homepage und installieren Sie ^P wie in der Dokumentation beschrieben.</translation>
    </message>
    <message>
        <source>It was not possible to load the file with the new version from theserver.<byte value="xd"/> <byte value="xd"/>Please, try it over again, or load the archive with current version direct from our homepage. Afterwards you can install for ^P as described in the documentation.</source>
        <comment>ResLadeFehler</comment>
        <translation>Die Datei mit der neuen Version konnte nicht vom Server geladen werden.<byte value="xd"/> <byte value="xd"/>Bitte versuchen Sie es noch einmal, oder laden Sie das Archiv mit der aktuellen Version direkt von unserer Homepage. Danach können Sie ^P wie in der Dokumentation beschrieben installieren.</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <comment>ResAbgebrochen</comment>
        <translation>Download abgebrochen.</translation>
    </message>
    <message>
        <source>The file was successfully loaded.<byte value="xd"/><byte value="xd"/>Please you unpack the file and install it in accordance with the description in the documentation.</source>
        <comment>ResKomplett</comment>
        <translation>Die Datei wurde erfolgreich geladen.<byte value="xd"/><byte value="xd"/>Bitte entpacken Sie die Datei und installieren Sie sie wie in der Dokumentation beschrieben.</translation>
    </message>
    <message>
        <source>The new version of ^P has been loaded.

Please quit ^P and copy all files from the downloaded folder to the program folder.</source>
        <comment>ResInstallieren</comment>
        <translation>Die neue Version von ^P wurde geladen.

Bitte beenden Sie ^P und kopieren Sie alle Dateien aus dem geladenen Ordner in den Programmordner.</translation>
    </message>
</context>
<context>
    <name>UpdateFragen</name>
    <message>
        <source>New version available</source>
        <comment>ResFensterTitel</comment>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>New version available.</source>
        <comment>ResText1</comment>
        <translation>Eine neue Version ist verfügbar.</translation>
    </message>
    <message>
        <source>It contains new features and corrections.<byte value="xd"/><byte value="xd"/>Details find you in the documentation and on the homepage.</source>
        <comment>ResText2</comment>
        <translation>Sie enthält neue Funktionen und Korrekturen.<byte value="xd"/><byte value="xd"/>Einzelheiten finden Sie in der Dokumentation und auf der Homepage.</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>ResSpaeter</comment>
        <translation>Später</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>ResLaden</comment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <comment>ResDeaktivieren</comment>
        <translation>Abschalten</translation>
    </message>
    <message>
        <source>Install</source>
        <comment>ResInstall</comment>
        <translation>Installieren</translation>
    </message>
</context>
<context>
    <name>UpdateFortschritt</name>
    <message>
        <source>Loading program...</source>
        <comment>ResHinweis</comment>
        <translation>Programm wird geladen...</translation>
    </message>
</context>
<context>
    <name>About</name>
    <message>
        <source>Starting...</source>
        <comment>ResStarte</comment>
        <translation>Starte...</translation>
    </message>
    <message>
        <source>About ^P</source>
        <comment>ResTitel</comment>
        <translation>Über ^P</translation>
    </message>
</context>
<context>
    <name>EinzelFenster</name>
    <message>
        <source>Full picture</source>
        <comment>ResFensterTitel</comment>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>The picture cannot be shown. It may be damaged or too large.</source>
        <comment>ResKeinBild</comment>
        <translation>Das Bild kann nicht angezeigt werden. Es ist vielleicht beschädigt oder zu groß.</translation>
    </message>
</context>
<context>
    <name>LinuxDistribution</name>
    <message>
        <source>Select distribution</source>
        <comment>ResFenstertitel</comment>
        <translation>Distribution wählen</translation>
    </message>
    <message>
        <source>There are some differences, each distribution shows the controls. To give you the best view, select your distribution here. 

If your distribution is not listed here, please select a similar one first. Then you can test the other available ones in the settings.</source>
        <comment>ResHinweis</comment>
        <translation>Jede Distribution zeigt die Bedienelemente etwas anders an. Damit Sie die beste Darstellung erhalten, wählen Sie hier Ihre Distribution. 

Wenn Ihre Distribution nicht aufgeführt ist, wählen Sie zunächst eine ähnliche. Die anderen können Sie danach in den Einstellungen ausprobieren.</translation>
    </message>
</context>
<context>
    <name>Datensicherung</name>
    <message>
        <source>Backup</source>
        <comment>ResBackupTitel</comment>
        <translation>Datensicherung</translation>
    </message>
    <message>
        <source>Please choose the folder for the backup</source>
        <comment>ResBackupPrompt</comment>
        <translation>Bitte wählen Sie den Ordner für die Datensicherung</translation>
    </message>
    <message>
        <source>It was not possible to find the folder with the backup files.

Please select now the backup folder.</source>
        <comment>ResBackNichtGefunden</comment>
        <translation>Der Ordner mit den Datensicherungen wurde nicht gefunden.

Bitte wählen Sie jetzt den Ordner für die Datensicherung.</translation>
    </message>
    <message>
        <source>There was no backup-folder chosen.

Please select now the backup folder.</source>
        <comment>ResBackNichtGewaehlt</comment>
        <translation>Es wurde noch kein Ordner für die Datensicherung gewählt.

Bitte wählen Sie jetzt den Ordner für die Datensicherung.</translation>
    </message>
    <message>
        <source>The backup could not be written to ^1.

^2

No older backup was deleted.</source>
        <comment>ResBackupFehler</comment>
        <translation>Die Datensicherung konnte nicht nach ^1 geschrieben werden.

^2

Es wurde keine ältere Datensicherung gelöscht.</translation>
    </message>
    <message>
        <source>After the backup the database ^1 could not be opened again.

^2

The file is unchanged. ^P is now terminated; please start it again.</source>
        <comment>ResWiederOeffnen</comment>
        <translation>Nach der Datensicherung konnte die Datenbank ^1 nicht wieder geöffnet werden.

^2

Die Datei ist unverändert. ^P wird jetzt beendet; bitte starten Sie es erneut.</translation>
    </message>
    <message>
        <source>The database ^1 is damaged: a part of it cannot be read.

No backup was made of it, and no older backup was deleted.</source>
        <comment>ResBackupBeschaedigt</comment>
        <translation>Die Datenbank ^1 ist beschädigt: ein Teil von ihr kann nicht gelesen werden.

Sie wurde nicht gesichert, und es wurde keine ältere Datensicherung gelöscht.</translation>
    </message>
    <message>
        <source>The database ^1 is damaged, and ^P has it open read-only in this run: no backup is made of it, and no older backup is deleted.

File &gt; Rescue to a New Database... reads everything that can still be read into a new database, which ^P goes on with and can back up.</source>
        <comment>ResBackupNurLesen</comment>
        <translation>Die Datenbank ^1 ist beschädigt, und ^P hat sie in diesem Lauf schreibgeschützt geöffnet: sie wird nicht gesichert, und es wird keine ältere Datensicherung gelöscht.

Ablage &gt; In neue Datenbank retten... liest alles, was sich noch lesen lässt, in eine neue Datenbank, mit der ^P weiterarbeitet und die sich sichern lässt.</translation>
    </message>
    <message>
        <source>The backup of the database was written to ^1.</source>
        <comment>ResBackupGeschrieben</comment>
        <translation>Die Datensicherung der Datenbank wurde nach ^1 geschrieben.</translation>
    </message>
</context>
<context>
    <name>ImportDB</name>
    <message>
        <source>Do you wants to overwrite the internal database?</source>
        <comment>ResImportNachricht</comment>
        <translation>Wollen Sie die interne Datenbank überschreiben?</translation>
    </message>
    <message>
        <source>This deletes all entries of the internal database.</source>
        <comment>ResImportErklaerung</comment>
        <translation>Dabei werden alle Einträge der internen Datenbank gelöscht.</translation>
    </message>
    <message>
        <source>Current database chosen

The chosen database is already in use by ^P. You cannot import it.

Please choose another file.</source>
        <comment>ResGleichDatei</comment>
        <translation>Aktuelle Datenbank gewählt

Diese gewählte Datenbank wird bereits von ^P genutzt. Diese können Sie nicht importieren.

Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Error reading the selected file. 

The selected file could not be read. Therefore, the last used database is restored. 

In order for ^P to use the previous database, ^P is now terminated. Please start it again.</source>
        <comment>ResImportFehler</comment>
        <translation>Fehler beim Lesen der gewählten Datei. 

Die gewählte Datei konnte nicht gelesen werden. Deshalb wird die zuletzt genutzte Datenbank wiederhergestellt. 

Damit ^P die bisherige Datenbank nutzen kann, wird ^P jetzt beendet. Bitte starten Sie es erneut.</translation>
    </message>
    <message>
        <source>The file ^1 is write protected.

Please remove the write protection and choose it again. The database in use has not been changed.</source>
        <comment>ResGewaehltSchreibgeschuetzt</comment>
        <translation>Die Datei ^1 ist schreibgeschützt.

Bitte heben Sie den Schreibschutz auf und wählen Sie sie erneut. Die genutzte Datenbank wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The file ^1 could not be imported:

^2

The database in use has not been changed.</source>
        <comment>ResKopieFehler</comment>
        <translation>Die Datei ^1 konnte nicht importiert werden:

^2

Die genutzte Datenbank wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The file ^1 is damaged: a part of it cannot be read. It has not been imported, and the database in use has not been changed.

Open it with File &gt; Database &gt; Local database &gt; Open...: ^P then offers to open it read-only, to look at the collection and export what can still be read, or to rescue it to a new database.</source>
        <comment>ResBeschaedigt</comment>
        <translation>Die Datei ^1 ist beschädigt: Ein Teil davon kann nicht gelesen werden. Sie wurde nicht importiert, und die verwendete Datenbank wurde nicht verändert.

Öffnen Sie sie mit Ablage &gt; Datenbank &gt; Lokale Datenbank &gt; Öffnen...: ^P bietet dann an, sie schreibgeschützt zu öffnen, um die Sammlung anzusehen und zu exportieren, was noch gelesen werden kann, oder sie in eine neue Datenbank zu retten.</translation>
    </message>
    <message>
        <source>The file ^1 is not a database of ^P. It has not been imported, and the database in use has not been changed.</source>
        <comment>ResKeineProgrammDatenbank</comment>
        <translation>Die Datei ^1 ist keine Datenbank von ^P. Sie wurde nicht importiert, und die verwendete Datenbank wurde nicht verändert.</translation>
    </message>
</context>
<context>
    <name>ServerSemaphore</name>
    <message>
        <source>The semaphore file was not found.

It is not shure if the database is acutal. Start ^P nevertheless?</source>
        <comment>ResFehlerSema</comment>
        <translation>Die Semaphoren-Datei wurde nicht gefunden.

Es ist nicht sicher, ob die Datenbank aktuell ist. ^P trotzdem starten?</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>ResStarten</comment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>The database was last used on ^1 ^2 by ^3.

If this is not correct, you can end ^P now.</source>
        <comment>ResLetztText</comment>
        <translation>Die Datenbank wurde zuletzt am ^1 um ^2 von ^3 genutzt.

Wenn das nicht stimmt, können Sie ^P jetzt beenden.</translation>
    </message>
    <message>
        <source>The database was last used by ^1. It is either still in use by ^1 or has not been updated on this computer yet.

Please close or update it there first. Then you can start ^P again.</source>
        <comment>ResFehlerAndereMit</comment>
        <translation>Die Datenbank wurde zuletzt von ^1 genutzt. Sie ist entweder noch durch ^1 in Benutztung oder wurde auf diesem Rechner noch nicht aktualisiert.

Bitte schließen bzw. aktualisieren Sie diese zuerst.  Danach können Sie ^P nochmals starten.</translation>
    </message>
    <message>
        <source>The database was last used on another computer. It is either still in use there or has not been updated on this computer yet.

Please close or update it there first. Then you can start ^P again.</source>
        <comment>ResFehlerAndereOhne</comment>
        <translation>Die Datenbank wurde zuletzt auf einem anderen Rechner genutzt. Sie ist entweder noch in Benutztung oder wurde auf diesem Rechner noch nicht aktualisiert.

Bitte schließen bzw. aktualisieren Sie diese zuerst.  Danach können Sie ^P nochmals starten.</translation>
    </message>
    <message>
        <source>The semaphore file  ^1  could not be created.</source>
        <comment>ResSchreibeFehler</comment>
        <translation>Die Semaphoren-Datei  ^1  konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Update database file...</source>
        <comment>ResAktualisiereDB</comment>
        <translation>Datenbankdatei wird aktualisiert...</translation>
    </message>
    <message>
        <source>The database is not available on the server.</source>
        <comment>ResFehlerDBDateiNichtAufServer</comment>
        <translation>Die Datenbank ist auf dem Server nicht vorhanden.</translation>
    </message>
    <message>
        <source>Save database file...</source>
        <comment>ResSichereDB</comment>
        <translation>Datenbankdatei wird gesichert...</translation>
    </message>
    <message>
        <source>It was not possible to copy the database file to the server.</source>
        <comment>ResFehlerDBDateiNichtServer</comment>
        <translation>Die Datenbankdatei konnte nicht auf den Server kopiert werden.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>What do you want to export?</source>
        <comment>ResExportMeldung</comment>
        <translation>Was möchten Sie exportieren?</translation>
    </message>
    <message>
        <source>Whole list</source>
        <comment>ResGesamteListe</comment>
        <translation>Gesamte Liste</translation>
    </message>
    <message>
        <source>Selected entries</source>
        <comment>ResMarkierteEintraege</comment>
        <translation>Markierte Einträge</translation>
    </message>
    <message>
        <source>Current database chosen

The chosen database is already in use by ^P. You cannot export it.

Please choose another file.</source>
        <comment>ResGleichDatei</comment>
        <translation>Aktuelle Datenbank gewählt

Diese gewählte Datenbank wird bereits von ^P genutzt. Diese können Sie nicht exportieren.

Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Liste</source>
        <comment>ResListe</comment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Zeile</source>
        <comment>ResZeile</comment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Index.html</source>
        <comment>ResInhaltsSeite</comment>
        <translation>Index.html</translation>
    </message>
    <message>
        <source>Picture</source>
        <comment>BildSeite</comment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>VorschauSeite</comment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Notice</source>
        <comment>NotizSeite</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>History</source>
        <comment>HistorieSeite</comment>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>ErsatzSeite</comment>
        <translation>Ersatzteile</translation>
    </message>
    <message>
        <source>Functions</source>
        <comment>FunktionenSeite</comment>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Live</source>
        <comment>LebenSeite</comment>
        <translation>Lebenslauf</translation>
    </message>
    <message>
        <source>Marshaling</source>
        <comment>ZugbildungSeite</comment>
        <translation>Zugbildung</translation>
    </message>
    <message>
        <source>Detail...</source>
        <comment>ResDetail</comment>
        <translation>Detail...</translation>
    </message>
    <message>
        <source>This list was created on ^1 with ^P.</source>
        <comment>ResUntertitel</comment>
        <translation>Diese Liste wurde am ^1 mit ^P erstellt.</translation>
    </message>
</context>
<context>
    <name>Ersatzteile</name>
    <message>
        <source>Spare Parts</source>
        <comment>ResFensterTitel</comment>
        <translation>Ersatzteile</translation>
    </message>
    <message>
        <source>Item	Maker	Item Number	Text	Number	Price	Action	Date	Title	Text	Class	Number	Maker	Serial number	Text</source>
        <comment>ResHauptliste</comment>
        <translation>Art	Hersteller	Artikelnummer	Text	Anzahl	Preis	Aktion	Datum	Titel	Text	Baureihe	Betriebsnummer	Hersteller	Seriennummer	Text</translation>
    </message>
</context>
<context>
    <name>Historie</name>
    <message>
        <source>History</source>
        <comment>ResFensterTitel</comment>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Action	Date	Title	Text	Class	Number	Maker	Serial number	Text	</source>
        <comment>ResHauptliste</comment>
        <translation>Aktion	Datum	Titel	Text	Baureihe	Betriebsnummer	Hersteller	Seriennummer	Text	</translation>
    </message>
</context>
<context>
    <name>Kategorienverteilung</name>
    <message>
        <source>Categories<byte value="xd"/></source>
        <comment>ResFensterTitel</comment>
        <translation>Kategorien<byte value="xd"/></translation>
    </message>
    <message>
        <source>Category 1	Category 2	Category 3	Category 4	Category 5	Number	Price	Current Price	Purchase Price	Sales Price</source>
        <comment>ResHauptliste</comment>
        <translation>Kategorie 1	Kategorie 2	Kategorie 3	Kategorie 4	Kategorie 5	Anzahl	Preis	Aktueller Wert	Kaufpreis	Verkaufspreis</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>ResGesamt</comment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Purchase date from:</source>
        <comment>ResKaufdatumVonDP</comment>
        <translation>Kaufdatum von:</translation>
    </message>
    <message>
        <source>Till:</source>
        <comment>ResBisDB</comment>
        <translation>Bis:</translation>
    </message>
</context>
<context>
    <name>Zugbildung</name>
    <message>
        <source>Marshaling</source>
        <comment>ResFensterTitel</comment>
        <translation>Zugbildung</translation>
    </message>
    <message>
        <source>Category 1	Category 2	Category 3	Category 4	Category 5	Railway	Class	Number	Picture 1	Picture 2	Picture 3	Picture 4	No.	Category	Maker	Era	Place	Serial Number	Painting	Length	Item Number	Decoder	Lights	Text</source>
        <comment>ResHauptliste</comment>
        <translation>Kategorie 1	Kategorie 2	Kategorie 3	Kategorie 4	Kategorie 5	Gesellschaft	Baureihe	Betriebsnummer	Bild 1	Bild 2	Bild 3	Bild 4	Nr.	Gattung	Hersteller	Epoche	Ort	Seriennummer	Lackierung	Länge	Artikelnummer	Decoder	Beleuchtung	Text</translation>
    </message>
    <message>
        <source>Train length</source>
        <comment>ResZugLaenge</comment>
        <translation>Zuglänge</translation>
    </message>
</context>
<context>
    <name>Tacho</name>
    <message>
        <source>Tachometer</source>
        <comment>ResFensterTitel</comment>
        <translation>Tachometer</translation>
    </message>
    <message>
        <source>Input:</source>
        <comment>ResEingabeDP</comment>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <source>Gauge:</source>
        <comment>ResNennGroesseDP</comment>
        <translation>Nenngröße:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <comment>ResDistanzDP</comment>
        <translation>Distanz:</translation>
    </message>
    <message>
        <source>Output:</source>
        <comment>ResAusgabeDP</comment>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>Time:</source>
        <comment>ResZeitDP</comment>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Model:</source>
        <comment>ResModellDP</comment>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Original:</source>
        <comment>ResOriginalDP</comment>
        <translation>Original:</translation>
    </message>
    <message>
        <source>Corrected:</source>
        <comment>ResKorrigiertDP</comment>
        <translation>Korrigiert:</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>ResStart</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>ResStop</comment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Enter the gauge of the model you want to measure.</source>
        <comment>HlpNennGroesse</comment>
        <translation>Geben Sie die Nenngröße des Modells, welches Sie messen möchten, ein.</translation>
    </message>
    <message>
        <source>Enter the length of the test track here.</source>
        <comment>HlpDistanz</comment>
        <translation>Geben Sie hier die Länge der Teststrecke ein.</translation>
    </message>
    <message>
        <source>Here, you see the time you entered.</source>
        <comment>HlpZeit</comment>
        <translation>Hier sehen Sie die gemessene Zeit.</translation>
    </message>
    <message>
        <source>This is the speed of the model.</source>
        <comment>HlpModell</comment>
        <translation>Dies ist die Geschwindigkeit des Modells.</translation>
    </message>
    <message>
        <source>This is the range of speed of the original.</source>
        <comment>HlpOriginal</comment>
        <translation>Dies ist die Geschwindigkeit des Vorbilds.</translation>
    </message>
    <message>
        <source>This is the range of speed as you would see the original.</source>
        <comment>HlpKorrigiert</comment>
        <translation>Dies ist die Geschwindigkeit, wie Sie das Vorbild wahrnehmen würden.</translation>
    </message>
    <message>
        <source>Start and stop the measurement here.</source>
        <comment>HlpStartStop</comment>
        <translation>Hier starten und stoppen Sie die Messung.</translation>
    </message>
</context>
<context>
    <name>AusgabenGraph</name>
    <message>
        <location filename="../src/gui/reports/GraphikFenster.cpp" line="+1"/>
        <source>Costs</source>
        <comment>ResFensterTitel</comment>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <location filename="../src/gui/reports/GraphikFenster.cpp" line="+1"/>
        <source>Include spare parts</source>
        <comment>ResErsatzteileEinbeziehen</comment>
        <translation>Ersatzteile einbeziehen</translation>
    </message>
</context>
<context>
    <name>EinnahmenGraph</name>
    <message>
        <location filename="../src/gui/reports/GraphikFenster.cpp" line="+1"/>
        <source>Earn</source>
        <comment>ResFensterTitel</comment>
        <translation>Einnahmen</translation>
    </message>
</context>
<context>
    <name>AktWertGraph</name>
    <message>
        <location filename="../src/gui/reports/GraphikFenster.cpp" line="+1"/>
        <source>Price</source>
        <comment>ResFensterTitel</comment>
        <translation>Aktueller Wert</translation>
    </message>
</context>
<context>
    <name>KatPreisGraph</name>
    <message>
        <location filename="../src/gui/reports/GraphikFenster.cpp" line="+1"/>
        <source>Catalog Price</source>
        <comment>ResFensterTitel</comment>
        <translation>Katalogpreis</translation>
    </message>
</context>
<context>
    <name>KaufPreisGraph</name>
    <message>
        <location filename="../src/gui/reports/GraphikFenster.cpp" line="+1"/>
        <source>Purchase Price</source>
        <comment>ResFensterTitel</comment>
        <translation>Kaufpreis</translation>
    </message>
</context>
<context>
    <name>Drucken</name>
    <message>
        <source>Created by </source>
        <comment>ResErstellt</comment>
        <translation>Erstellt mit </translation>
    </message>
    <message>
        <source>Page:</source>
        <comment>ResSeite</comment>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>GleisbuchDruck.jpg</source>
        <comment>LinuxdruckDatei</comment>
        <translation>GleisbuchDruck.jpg</translation>
    </message>
    <message>
        <source>The borders leave no room on the page. Please choose smaller borders.</source>
        <comment>ResRaenderZuGross</comment>
        <translation>Die Ränder lassen auf der Seite keinen Platz. Bitte wählen Sie kleinere Ränder.</translation>
    </message>
    <message>
        <source>The print command failed or did not finish. See the debug log for details.</source>
        <comment>ResCupsFehler</comment>
        <translation>Der Druckbefehl ist fehlgeschlagen oder wurde nicht beendet. Einzelheiten stehen im Debug-Protokoll.</translation>
    </message>
    <message>
        <source>The PDF file could not be written: ^1</source>
        <comment>ResPdfFehler</comment>
        <translation>Die PDF-Datei konnte nicht geschrieben werden: ^1</translation>
    </message>
</context>
<context>
    <name>DruckPDF</name>
    <message>
        <source>Export to PDF</source>
        <comment>ResFensterTitel</comment>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <comment>ResPapierformatDP</comment>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>DIN A3&#xd;DIN A4&#xd;DIN A5&#xd;Letter&#xd;Legal</source>
        <comment>ResPapierformate</comment>
        <translation>DIN A3&#xd;DIN A4&#xd;DIN A5&#xd;Letter&#xd;Legal</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <comment>ResAusrichtungDP</comment>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Portrait&#xd;Landscape</source>
        <comment>ResAusrichtungen</comment>
        <translation>Hochformat&#xd;Querformat</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>ResGroesseDP</comment>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Border:</source>
        <comment>ResRandDP</comment>
        <translation>Rand:</translation>
    </message>
    <message>
        <source>Left border:</source>
        <comment>ResLinksDP</comment>
        <translation>Linker Rand:</translation>
    </message>
</context>
<context>
    <name>DruckCUPS</name>
    <message>
        <source>Print</source>
        <comment>ResFensterTitel</comment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <comment>ResPapierformatDP</comment>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>DIN A4&#xd;Letter</source>
        <comment>ResPapierFormate</comment>
        <translation>DIN A4&#xd;Letter</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <comment>ResAufloesungDP</comment>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>150 dpi&#xd;300 dpi&#xd;600 dpi</source>
        <comment>ResAufloesungen</comment>
        <translation>150 dpi&#xd;300 dpi&#xd;600 dpi</translation>
    </message>
    <message>
        <source>Details:</source>
        <comment>ResDetailsDP</comment>
        <translation>Details:</translation>
    </message>
    <message>
        <source>Border:</source>
        <comment>ResRandDP</comment>
        <translation>Rand:</translation>
    </message>
    <message>
        <source>Width:</source>
        <comment>ResBreiteDP</comment>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Left:</source>
        <comment>ResLinksDP</comment>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Height:</source>
        <comment>ResHoeheDP</comment>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Parameter for Printing:</source>
        <comment>ResDruckParameterDP</comment>
        <translation>Parameter für den Druck:</translation>
    </message>
    <message>
        <source>Print:</source>
        <comment>ResDruckenDP</comment>
        <translation>Drucken:</translation>
    </message>
    <message>
        <source>Delete:</source>
        <comment>ResLoeschenDP</comment>
        <translation>Löschen:</translation>
    </message>
</context>
<context>
    <name>Steckbrief</name>
    <message>
        <source>No field is marked for the data sheet. Mark the fields to print in the list settings first.</source>
        <comment>ResKeineFelder</comment>
        <translation>Für den Steckbrief ist kein Feld markiert. Markieren Sie zuerst die zu druckenden Felder in den Listeneinstellungen.</translation>
    </message>
    <message>
        <source>What do you want to export?</source>
        <comment>ResExportMeldung</comment>
        <translation>Was möchten Sie exportieren?</translation>
    </message>
    <message>
        <source>Whole list</source>
        <comment>ResGesamteListe</comment>
        <translation>Gesamte Liste</translation>
    </message>
    <message>
        <source>Selected entries</source>
        <comment>ResMarkierteEintraege</comment>
        <translation>Markierte Einträge</translation>
    </message>
</context>
<context>
    <name>Konfliktfrage</name>
    <message>
        <source>Someone else changed this record while you were editing it.</source>
        <comment>ResFrage</comment>
        <translation>Jemand anderes hat diesen Datensatz geändert, während Sie ihn bearbeitet haben.</translation>
    </message>
    <message>
        <source>These fields now hold other values than when you opened the record, and you changed them as well:

^1

Save your values over the stored ones, or keep the stored values and save only your other changes?</source>
        <comment>ResErklaerung</comment>
        <translation>Diese Felder enthalten jetzt andere Werte als beim Öffnen des Datensatzes, und Sie haben sie ebenfalls geändert:

^1

Ihre Werte über die gespeicherten schreiben oder die gespeicherten Werte behalten und nur Ihre übrigen Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save Mine</source>
        <comment>ResEigene</comment>
        <translation>Meine speichern</translation>
    </message>
    <message>
        <source>Keep Stored</source>
        <comment>ResGespeicherte</comment>
        <translation>Gespeicherte behalten</translation>
    </message>
    <message>
        <source>^1: ^2 (yours: ^3)</source>
        <comment>ResZeile</comment>
        <translation>^1: ^2 (Ihr Wert: ^3)</translation>
    </message>
    <message>
        <source>Picture</source>
        <comment>ResBild</comment>
        <translation>Bild</translation>
    </message>
</context>
</TS>
