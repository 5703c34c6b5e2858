#pragma once

#include "framework/Datenbank.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

// The program's statements on the open database (GlobaleDaten::Datenbank).
//
// Every function reads the global connection at the moment of the call; with none open it
// throws gb::KeineDatenbank before any statement is sent. A refused statement throws
// gb::DBFehler to the caller. Every value travels as a bound parameter.
namespace DBInterface {

// Transaction bracket on the given connection. Brackets nest: only the outermost begins and
// commits. A refused begin or commit is written to the debug trace and reported to the caller,
// who must not go on writing as if inside a transaction.
[[nodiscard]] bool DBTransactionBegin(gb::Datenbank *db);
bool DBTransactionCommit(gb::Datenbank *db);
void DBTransactionRollback(gb::Datenbank *db);

// ---------------------------------------------------------------------------------------------
// Filter values read from the windows' controls

// A filter popup: its selected index and the row tag of that entry (a preset ID or a category
// number, as the model column stores it). Entry 0 is the empty entry and -1 no selection;
// both mean no filter.
struct PopupWahl
{
    int index = -1;
    QString tag;

    bool gesetzt() const { return index >= 1; }
};

// The nine filter popups of a chart window.
struct DiagrammFilter
{
    PopupWahl epoche;
    PopupWahl haendler;
    PopupWahl hersteller;
    std::array<PopupWahl, 5> kategorie; // levels 1 to 5
    PopupWahl ort;
};

// The filter panel of the main window and the shown list columns.
struct ModellListenFilter
{
    // German titles of the shown columns (FeldDeutsch), in display order.
    QStringList titelNamen;

    // Text fields hold the field's text as it stands; the query trims it.
    QString baureihe;
    PopupWahl haendler;
    PopupWahl hersteller;

    // The extended filter area; counts only while erweitert is set.
    PopupWahl gesellschaft;
    PopupWahl protokoll;
    PopupWahl massstab;
    PopupWahl ort;
    PopupWahl gleisSystem;
    PopupWahl bewertung;
    QString erstProduktJahr;
    QString letztProduktJahr;
    // The dates read from the date fields in the user's date format; an invalid QDate means
    // the field is empty or holds no date, and adds no condition.
    QDate kaufDatumVon;
    QDate kaufDatumBis;
    QDate verkaufsDatumVon;
    QDate verkaufsDatumBis;
    PopupWahl epoche;

    std::array<PopupWahl, 5> kategorie; // levels 1 to 5, each counts by itself
    bool erweitert = false;
    // Read from the table alone, where an index of it is damaged.
    bool ohneIndex = false;
};

// ---------------------------------------------------------------------------------------------
// Deletes and the deletion log
//
// A delete never commits on its own: it joins the caller's bracket, so that the log rows, the
// released pictures and the delete itself go or stay together. Without a bracket around it, a
// delete is one transaction of its own.

void DBDelModellID(const QString &id);
void DBDelHistorieID(const QString &id);
void DBDelHistorieModellID(const QString &modellID);
void DBDelErsatzteilID(const QString &id);
void DBDelErsatzteilHistorieID(const QString &historieID);
void DBDelLebenID(const QString &id);
void DBDelLebenModellID(const QString &modellID);
void DBDelKategorienID(const QString &id);
void DBDelKategorienNummer(const QString &nummer);
void DBDelVorgabewerteID(const QString &id);
void DBDelDokuID(const QString &id);
void DBDelDokuModellID(const QString &modellID);
void DBDelFunktionenID(const QString &id);
void DBDelFunktionenModellID(const QString &modellID);
void DBDelZugbildungID(const QString &id);
void DBDelZugbildungModellID(const QString &modellID);

void DBDelModellAll();
void DBDelLebenAll();
void DBDelDokuAll();
void DBDelHistorieAll();
void DBDelErsatzteileAll();
void DBDelFunktionenAll();
void DBDelZugbildungAll();
void DBDelKategorienAll();
void DBDelVorgabewerteAll();
void DBDelListenAusgabe();
void DBDelGeloeschtAll();

// Appends a row to the deletion log. The table is one of "Modelle", "Historie",
// "Ersatzteile", "Lebenslauf", "Kategorien", "Vorgabewerte" (any case; stored in this
// spelling); any other name is refused with gb::DBFehler.
void SetDelTable(const QString &tabelle, const QString &geloeschteID);
void SetDelTable(const QString &tabelle, const QString &geloeschteID, const QDateTime &datum);
// A deletion received from the phone, logged under the table name as received, whichever
// table it names.
void SetDelTableEmpfangen(const QString &tabelle, const QString &geloeschteID,
                          const QDateTime &datum);
// The whole log in text order of its IDs.
gb::RowSet DBSelGeloescht();
// The log rows of the calendar day of datum and later (the time of day does not count).
gb::RowSet DBSelGeloeschtDatum(const QDateTime &datum);

// ---------------------------------------------------------------------------------------------
// Record selects: every column of one table

gb::RowSet DBSelModellID(const QString &id);
// The same without the pictures' encodings, which a row of a local file reads whole when it
// is stepped to, for callers that read the pictures elsewhere. The column list is taken once.
class ModellOhneBilder
{
public:
    gb::RowSet Lies(const QString &id);

private:
    QString m_spalten;
};
// For readers of many models, one statement for all (a server answers each statement after a
// round trip): the rows of these models in the order given, a model that is gone without one,
// and the rows of their entries, each model's in the order of its own select (ties by ID),
// spare parts in the order of their history entries. Column ListenPlatz holds the model's
// place in ids, from 1.
gb::RowSet DBSelModelleIDs(const QStringList &ids);
gb::RowSet DBSelHistorieModelle(const QStringList &ids);
gb::RowSet DBSelErsatzteileModelle(const QStringList &ids);
gb::RowSet DBSelFunktionenModelle(const QStringList &ids);
gb::RowSet DBSelLebenModelle(const QStringList &ids);
gb::RowSet DBSelZugbildungModelle(const QStringList &ids);
// On a server, the bytes of the large objects of these models' pictures ("Bild1" to "Bild4")
// by their object ID, as a picture is read: the PNG column's object, and the JPEG column's
// where that one holds no JPEG. Two statements for all; empty on a local file, whose rows hold
// the bytes. A group of another name is refused with gb::DBFehler.
QHash<qint64, QByteArray> DBSelBildObjekte(const QStringList &ids, const QStringList &gruppen);
// Models holding the preset in any of their preset columns.
gb::RowSet DBSelModellVorgabe(const QString &vorgabeID);
gb::RowSet DBSelHistorieID(const QString &id);
gb::RowSet DBSelHistorieModellID(const QString &modellID);
gb::RowSet DBSelHistorieModellIDDatum(const QString &modellID);
gb::RowSet DBSelHistorieVorgabe(const QString &vorgabeID);
gb::RowSet DBSelHistorieOrderATT();
gb::RowSet DBSelErsatzteileID(const QString &id);
gb::RowSet DBSelErsatzteileHistorieID(const QString &historieID);
gb::RowSet DBSelErsatzteileVorgabe(const QString &vorgabeID);
gb::RowSet DBSelErsatzteileOrderAHAAPT();
gb::RowSet DBSelLebenID(const QString &id);
gb::RowSet DBSelLebenModellID(const QString &modellID);
gb::RowSet DBSelLebenModellIDVonBis(const QString &modellID);
// Life-log entries whose livery is the preset.
gb::RowSet DBSelLebenVorgabe(const QString &vorgabeID);
gb::RowSet DBSelLeben();
gb::RowSet DBSelDokuID(const QString &id);
gb::RowSet DBSelDokuModellID(const QString &modellID);
gb::RowSet DBSelDoku();
gb::RowSet DBSelFunktionenID(const QString &id);
gb::RowSet DBSelFunktionenModellID(const QString &modellID);
gb::RowSet DBSelFunktionenModellIDFunktion(const QString &modellID);
gb::RowSet DBSelFunktionenVorgabe(const QString &vorgabeID);
gb::RowSet DBSelZugbildungID(const QString &id);
gb::RowSet DBSelZugbildungModellID(const QString &modellID);
gb::RowSet DBSelZugbildungZugID(const QString &zugID);
gb::RowSet DBSelZugbildungVorgabe(const QString &vorgabeID);
gb::RowSet DBSelKategorienNummer(const QString &nummer);
gb::RowSet DBSelKategorienMotherNummer(const QString &motherNummer);
gb::RowSet DBSelKategorienEbeneMother(qint64 ebene, const QString &motherNummer);
gb::RowSet DBSelKategorien();
// Number and text of every category, by ID.
gb::RowSet DBSelKategorienTexte();
gb::RowSet DBSelVorgabewerteID(const QString &id);
gb::RowSet DBSelVorgabewerteArt(const QString &art);
// ID and text of every preset.
gb::RowSet DBSelVorgabewerteTexte();
gb::RowSet DBSelListenAusgabe();
gb::RowSet DBSelListenAusgabeBereich(qint64 bereich);

// The model columns that hold a preset ID, in the order the usage select tests them.
const QStringList &ModellVorgabeSpalten();

// ---------------------------------------------------------------------------------------------
// Evaluation and report queries

gb::RowSet DBSelModelleAusgaben(const DiagrammFilter &f);
gb::RowSet DBSelModelleEinnahmen(const DiagrammFilter &f);
gb::RowSet DBSelModelleAktWert(const DiagrammFilter &f);
gb::RowSet DBSelModelleKatPreis(const DiagrammFilter &f);
gb::RowSet DBSelModelleKaufPreis(const DiagrammFilter &f);
// The date of the history entry and the price of each spare part booked on the history of the
// models the filter passes: Datum, Preis; one statement for the whole chart.
gb::RowSet DBSelErsatzteilPreiseDiagramm(const DiagrammFilter &f);
gb::RowSet DBSelModelleKatVerteilung();
// One summary row per kind, maker and item number of spare part whose history entry and
// model exist; an empty argument filters nothing.
gb::RowSet DBCountErsatzteile(const QString &art, const QString &hersteller,
                              const QString &kategorie1, const QString &kategorie2,
                              const QString &kategorie3, const QString &kategorie4,
                              const QString &kategorie5);
// The spare parts behind one summary row. An empty kind, maker or item number selects the
// parts where that column is NULL or empty. Hersteller and ID read the model's columns.
gb::RowSet DBSelErsatzteileHistorieModell(const QString &art, const QString &hersteller,
                                          const QString &artikelNummer, const QString &kategorie1,
                                          const QString &kategorie2, const QString &kategorie3,
                                          const QString &kategorie4, const QString &kategorie5);
gb::RowSet DBSelModelleFunktionen();

// The filter popups of the history overview and of the train formation: an entry that is not
// set (the empty entry, no selection, a disabled popup) filters nothing.
struct UebersichtFilter
{
    PopupWahl vorgabe; // the history entry's action (history), the railway (trains)
    PopupWahl hersteller; // the model's maker (history)
    PopupWahl epoche; // the model's era (trains)
    std::array<PopupWahl, 5> kategorie; // the model's category levels 1 to 5
};
// The history overview reads the two tables on their own and joins them itself, since a local
// file takes several times as long for the join as for both tables.
// The models that pass the filter's maker and category popups with the columns the overview
// shows of them: ID, Baureihe, BetriebsNr, Hersteller, SerienNummer, Textfeld. No order.
gb::RowSet DBSelHistorieModelle(const UebersichtFilter &f);
// The history entries whose action passes the filter and, when a maker or category popup is
// set, whose model passes those: Aktion, Datum, Titel, Textfeld, ModellID. In the table's order;
// without such a popup entries of models that do not exist come as well.
gb::RowSet DBSelHistorieEintraege(const UebersichtFilter &f);
// The models' columns of DBSelHistorieModelle for the model of one ID, when it passes the filter.
gb::RowSet DBSelHistorieModell(const QString &id, const UebersichtFilter &f);
// The models of the first anzahl entries of DBSelHistorieEintraege as its scan gives them, with
// the ID asked for as Gesucht: one row for each such ID, the model's columns empty when it has no
// model that passes the filter.
gb::RowSet DBSelHistorieModelleDerErsten(int anzahl, const UebersichtFilter &f);
// The summed length of the members of each train whose model exists and passes the filter
// (Zug, Laenge); trains without such a member give no row.
gb::RowSet DBSumZugLaenge(const UebersichtFilter &f);
// The members of one train whose model exists and passes the filter, by the membership's ID:
// ZugWagenNr and every column of the model.
gb::RowSet DBSelZugbildungZugModelle(const QString &zugID, const UebersichtFilter &f);

// ---------------------------------------------------------------------------------------------
// Main model-list query

// Every column of every model.
gb::RowSet DBSelModelle();
// The twelve fixed columns, the columns of the shown headings and ID of the models that meet
// every set filter; no order.
gb::RowSet DBSelModelle(const ModellListenFilter &f);
// The statement and parameters DBSelModelle(f) runs (for tests and the benchmark).
QString ModellListenSQL(const ModellListenFilter &f, QVariantList &params);
// The German headings the main list knows, in the order they are tried.
QStringList ModellListenUeberschriften();
// The result columns of a heading (compared without regard to case), as the list builder reads
// them; empty for a heading the list does not know.
QStringList ModellListenSpalten(const QString &titel);

// ---------------------------------------------------------------------------------------------
// Existence tests: true when at least one row matches

// True when the row set holds a row; an empty row set gives false.
bool DBAvailAbstract(const gb::RowSet &rs);

bool DBAvailModellID(const QString &id);
bool DBAvailModellVorgabe(const QString &vorgabeID);
bool DBAvailHistorieID(const QString &id);
bool DBAvailHistorieVorgabe(const QString &vorgabeID);
bool DBAvailErsatzteileVorgabe(const QString &vorgabeID);
bool DBAvailLebenVorgabe(const QString &vorgabeID);
bool DBAvailFunktionenVorgabe(const QString &vorgabeID);
bool DBAvailZugbildungVorgabe(const QString &vorgabeID);
bool DBAvailVorgabewerteID(const QString &id);

// Texts
QString ResUnbekannteTabelle();

} // namespace DBInterface
