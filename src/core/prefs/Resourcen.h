#pragma once

#include "core/prefs/ResourcenSpalten.h"

#include <QString>
#include <QStringView>

// The texts shared between windows and routines, in the language of the user interface; those
// that name the exchange file's elements also in any shipped language (Sprachen).
// Names ending in DP are field labels with their colon; names ending in Liste or liste hold
// titles separated by tabs; Hlp names a tooltip. The list-column titles are in ResourcenSpalten.h.
namespace Resourcen {

// Commands and captions
QString ResAendern();
QString ResEinfuegen();
QString ResKopieren();
QString ResLoeschen();
QString ResNeu();
QString ResNeuEintrag();
QString ResOK();
QString ResAbbrechen();
QString ResAktualisieren();
QString ResBitteAktualisieren();
QString ResSchliessen();
QString ResBeenden();
QString ResZwischenablage();
QString ResZurueck();
QString ResSteckbrief();
QString ResTextfarbe();
QString ResModell();
QString ResDigital();
QString ResOriginal();
QString ResNotiz();
QString ResNotiz(QStringView sprache);
QString ResSynchronisation();
QString ResOriginalverpackung();
QString ResRauch();
QString ResSound();
QString ResGesupert();
QString ResSondermodell();
QString ResUeberschreiben();
QString ResErgaenzen();
QString ResPixel();
QString ResTesten();
QString ResExportiere();
QString ResImportiere();
QString ResErweitere();

// Field labels of the model editor
QString ResLieferantDP();
QString ResLieferNrDP();
QString ResErstBaujahrDP();
QString ResLetztBaujahrDP();
QString ResBaujahrDP();
QString ResAbnahmeDP();
QString ResAusmustDP();
QString ResVerschrottlDP();
QString ResZStellungDP();
QString ResGewichtDP();
QString ResLuepDP();
QString ResLaengeDP();
QString ResHoechstGeschwDP();
QString ResLeistungDP();
QString ResAnzugDP();
QString ResMotorDP();
QString ResMaschineDP();
QString ResGetriebeDP();
QString ResAntriebDP();
QString ResStromSystemDP();
QString ResAnschlussDP();
QString ResAchsfolgeDP();
QString ResAngAchsenDP();
QString ResBeleuchtungDP();
QString ResSchnittstelleDP();
QString ResHaftreifenDP();
QString ResKupplungsArtDP();
QString ResPantographDP();
QString ResSchwungmasseDP();
QString ResTenderDP();
QString ResBauartDP();
QString ResGattungDP();
QString ResArtikelnrDP();
QString ResKatalogpreisDP();
QString ResKaufpreisDP();
QString ResLackierungDP();
QString ResLadegutDP();
QString ResAufschriftDP();
QString ResMinRadiusDP();
QString ResSammlungsNummerDP();
QString ResAnzahlDP();
QString ResTextDP();

// Field labels of the filter panel, overviews and charts
QString ResKategorieDP();
QString ResGesellschaftDP();
QString ResBaureiheDP();
QString ResHerstellerDP();
QString ResHaendlerDP();
QString ResEpocheDP();
QString ResOrtDP();
QString ResBewertungDP();
QString ResGleisSystemDP();
QString ResProtokollDP();
QString ResMassstabDP();
QString ResProduktionsjahreDP();
QString ResKaufdatumDP();
QString ResVerkaufsdatumDP();
QString ResZugDP();
QString ResFilterDP();
QString ResAnsichtDP();

// Labels of the sub-record editors, pickers, imports, print options, data sheet, preferences
QString ResAktionDP();
QString ResArtDP();
QString ResTitelDP();
QString ResEinzelPreisDP();
QString ResGesamtPreisDP();
QString ResWagenNrDP();
QString ResDienststelleDP();
QString ResDateiDP();
QString ResVorschauDP();
QString ResSpaltenListeTitelDP();
QString ResSchriftartDP();
QString ResGroesseDP();
QString ResFarbeDP();
QString ResSteckbriefDP();
QString ResHistorieDP();
QString ResLebenslaufDP();
QString ResFunktionenDP();
QString ResZugbildungDP();
QString ResGeschwDP();
QString ResGewichtModellDP();
QString ResGewichtOriginalDP();
QString ResDistributionDP();

// Names of the preset lists, in the order of their kinds
QString ResAchsfolge();
QString ResAktion();
QString ResAnschluss();
QString ResBeleuchtung();
QString ResBewertung();
QString ResDecoder();
QString ResEpoche();
QString ResErsatzteil();
QString ResFunktionen();
QString ResFunktionen(QStringView sprache);
QString ResGeschw();
QString ResGesellschaft();
QString ResGleisSystem();
QString ResHaendler();
QString ResHersteller();
QString ResKupplungsArt();
QString ResLackierung();
QString ResLadegut();
QString ResLieferant();
QString ResMassstab();
QString ResMinRadius();
QString ResMotorTyp();
QString ResOrt();
QString ResPantograph();
QString ResProtokoll();
QString ResDigSchnitt();
QString ResStromSystem();
QString ResTender();
QString ResZugbildung();
QString ResZugbildung(QStringView sprache);

// Group names of the XML exchange file
QString ResHistorie();
QString ResHistorie(QStringView sprache);
QString ResErsatzteile();
QString ResErsatzteile(QStringView sprache);
QString ResLebenslauf();
QString ResLebenslauf(QStringView sprache);
QString ResDokumente();
QString ResDokumente(QStringView sprache);

// List headings and field names, separated by tabs
QString ResHistorieListe();
QString ResHistorieListe(QStringView sprache);
QString ResErsatzteileListe();
QString ResErsatzteileListe(QStringView sprache);
QString ResImportLebenliste(QStringView sprache);
QString ResDokuListe();
QString ResImportDokuliste(QStringView sprache);
QString ResImportFunkListe(QStringView sprache);
QString ResImportZugListe(QStringView sprache);
QString ResSpaltenListe();

// Messages and questions
QString ResGeandertHazardText();
QString ResVorgabeVorhanden();
QString ResFehlerDBServer();
// The server password: none kept for the connection at start-up, and one that the credential
// store could not keep; "^1" to "^4" as in ResFehlerDBServer.
QString ResPasswortFehlt();
QString ResPasswortNichtGehalten();
// The server refused the login; "^1" to "^4" as in ResFehlerDBServer, "^5" what it said.
QString ResAnmeldungAbgewiesen();
QString ResSchreibschutztOrdner();
QString ResSchreibschutztDatei();
QString ResFehler();

// Tooltips
QString HlpVorherigerEintrag();
QString HlpNachfolgenderEintrag();
QString HlpVorgabeInfo();
QString HlpBildEinsetzen();
QString HlpMailStarten();
QString HlpWebStarten();

// Choice lists (one item per line) and fixed names
QString ResDatumFormate();
QString ResFilterArten();
QString ResMonatlich();
QString ResJaehrlich();
QString ResUbuntu();
QString ResMint();
QString ResSuse();
QString ResManjaro();
QString ResFedora();
QString ResDBName();

} // namespace Resourcen
