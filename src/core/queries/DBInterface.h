#pragma once

#include "framework/Datenbank.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

// The program's statements, each on the database it is given as its first parameter (the
// windows and menu commands give the open one, GlobaleDaten::DB(), which throws
// gb::KeineDatenbank when none is open). A refused statement throws gb::DBFehler to the
// caller. Every value travels as a bound parameter.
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

void DBDelModellID(gb::Datenbank &db, const QString &id);
void DBDelHistorieID(gb::Datenbank &db, const QString &id);
void DBDelHistorieModellID(gb::Datenbank &db, const QString &modellID);
void DBDelErsatzteilID(gb::Datenbank &db, const QString &id);
void DBDelErsatzteilHistorieID(gb::Datenbank &db, const QString &historieID);
void DBDelLebenID(gb::Datenbank &db, const QString &id);
void DBDelLebenModellID(gb::Datenbank &db, const QString &modellID);
void DBDelKategorienID(gb::Datenbank &db, const QString &id);
void DBDelKategorienNummer(gb::Datenbank &db, const QString &nummer);
void DBDelVorgabewerteID(gb::Datenbank &db, const QString &id);
void DBDelDokuID(gb::Datenbank &db, const QString &id);
void DBDelDokuModellID(gb::Datenbank &db, const QString &modellID);
void DBDelFunktionenID(gb::Datenbank &db, const QString &id);
void DBDelFunktionenModellID(gb::Datenbank &db, const QString &modellID);
void DBDelZugbildungID(gb::Datenbank &db, const QString &id);
void DBDelZugbildungModellID(gb::Datenbank &db, const QString &modellID);

void DBDelModellAll(gb::Datenbank &db);
void DBDelLebenAll(gb::Datenbank &db);
void DBDelDokuAll(gb::Datenbank &db);
void DBDelHistorieAll(gb::Datenbank &db);
void DBDelErsatzteileAll(gb::Datenbank &db);
void DBDelFunktionenAll(gb::Datenbank &db);
void DBDelZugbildungAll(gb::Datenbank &db);
void DBDelKategorienAll(gb::Datenbank &db);
void DBDelVorgabewerteAll(gb::Datenbank &db);
void DBDelListenAusgabe(gb::Datenbank &db);
void DBDelGeloeschtAll(gb::Datenbank &db);

// Appends a row to the deletion log. The table is one of "Modelle", "Historie",
// "Ersatzteile", "Lebenslauf", "Kategorien", "Vorgabewerte" (any case; stored in this
// spelling); any other name is refused with gb::DBFehler.
void SetDelTable(gb::Datenbank &db, const QString &tabelle, const QString &geloeschteID);
void SetDelTable(gb::Datenbank &db, const QString &tabelle, const QString &geloeschteID,
                 const QDateTime &datum);
// A deletion received from the phone, logged under the table name as received, whichever
// table it names.
void SetDelTableEmpfangen(gb::Datenbank &db, const QString &tabelle, const QString &geloeschteID,
                          const QDateTime &datum);
// The whole log in text order of its IDs.
gb::RowSet DBSelGeloescht(gb::Datenbank &db);
// The log rows of the calendar day of datum and later (the time of day does not count).
gb::RowSet DBSelGeloeschtDatum(gb::Datenbank &db, const QDateTime &datum);

// ---------------------------------------------------------------------------------------------
// Record selects: every column of one table

gb::RowSet DBSelModellID(gb::Datenbank &db, const QString &id);
// The same without the pictures' encodings, which a row of a local file reads whole when it
// is stepped to, for callers that read the pictures elsewhere. The column list is taken once.
class ModellOhneBilder
{
public:
    gb::RowSet Lies(gb::Datenbank &db, const QString &id);

private:
    QString m_spalten;
};
// For readers of many models, one statement for all (a server answers each statement after a
// round trip): the rows of these models in the order given, a model that is gone without one,
// and the rows of their entries, each model's in the order of its own select (ties by ID),
// spare parts in the order of their history entries. Column ListenPlatz holds the model's
// place in ids, from 1.
gb::RowSet DBSelModelleIDs(gb::Datenbank &db, const QStringList &ids);
gb::RowSet DBSelHistorieModelle(gb::Datenbank &db, const QStringList &ids);
gb::RowSet DBSelErsatzteileModelle(gb::Datenbank &db, const QStringList &ids);
gb::RowSet DBSelFunktionenModelle(gb::Datenbank &db, const QStringList &ids);
gb::RowSet DBSelLebenModelle(gb::Datenbank &db, const QStringList &ids);
gb::RowSet DBSelZugbildungModelle(gb::Datenbank &db, const QStringList &ids);
// On a server, the bytes of the large objects of these models' pictures ("Bild1" to "Bild4")
// by their object ID, as a picture is read: the PNG column's object, and the JPEG column's
// where that one holds no JPEG. Two statements for all; empty on a local file, whose rows hold
// the bytes. A group of another name is refused with gb::DBFehler.
QHash<qint64, QByteArray> DBSelBildObjekte(gb::Datenbank &db, const QStringList &ids,
                                           const QStringList &gruppen);
// Models holding the preset in any of their preset columns.
gb::RowSet DBSelModellVorgabe(gb::Datenbank &db, const QString &vorgabeID);
gb::RowSet DBSelHistorieID(gb::Datenbank &db, const QString &id);
gb::RowSet DBSelHistorieModellID(gb::Datenbank &db, const QString &modellID);
gb::RowSet DBSelHistorieModellIDDatum(gb::Datenbank &db, const QString &modellID);
gb::RowSet DBSelHistorieVorgabe(gb::Datenbank &db, const QString &vorgabeID);
gb::RowSet DBSelHistorieOrderATT(gb::Datenbank &db);
gb::RowSet DBSelErsatzteileID(gb::Datenbank &db, const QString &id);
gb::RowSet DBSelErsatzteileHistorieID(gb::Datenbank &db, const QString &historieID);
gb::RowSet DBSelErsatzteileVorgabe(gb::Datenbank &db, const QString &vorgabeID);
gb::RowSet DBSelErsatzteileOrderAHAAPT(gb::Datenbank &db);
gb::RowSet DBSelLebenID(gb::Datenbank &db, const QString &id);
gb::RowSet DBSelLebenModellID(gb::Datenbank &db, const QString &modellID);
gb::RowSet DBSelLebenModellIDVonBis(gb::Datenbank &db, const QString &modellID);
// Life-log entries whose livery is the preset.
gb::RowSet DBSelLebenVorgabe(gb::Datenbank &db, const QString &vorgabeID);
gb::RowSet DBSelLeben(gb::Datenbank &db);
gb::RowSet DBSelDokuID(gb::Datenbank &db, const QString &id);
gb::RowSet DBSelDokuModellID(gb::Datenbank &db, const QString &modellID);
gb::RowSet DBSelDoku(gb::Datenbank &db);
gb::RowSet DBSelFunktionenID(gb::Datenbank &db, const QString &id);
gb::RowSet DBSelFunktionenModellID(gb::Datenbank &db, const QString &modellID);
gb::RowSet DBSelFunktionenModellIDFunktion(gb::Datenbank &db, const QString &modellID);
gb::RowSet DBSelFunktionenVorgabe(gb::Datenbank &db, const QString &vorgabeID);
gb::RowSet DBSelZugbildungID(gb::Datenbank &db, const QString &id);
gb::RowSet DBSelZugbildungModellID(gb::Datenbank &db, const QString &modellID);
gb::RowSet DBSelZugbildungZugID(gb::Datenbank &db, const QString &zugID);
gb::RowSet DBSelZugbildungVorgabe(gb::Datenbank &db, const QString &vorgabeID);
gb::RowSet DBSelKategorienNummer(gb::Datenbank &db, const QString &nummer);
gb::RowSet DBSelKategorienMotherNummer(gb::Datenbank &db, const QString &motherNummer);
gb::RowSet DBSelKategorienEbeneMother(gb::Datenbank &db, qint64 ebene, const QString &motherNummer);
gb::RowSet DBSelKategorien(gb::Datenbank &db);
// Number and text of every category, by ID.
gb::RowSet DBSelKategorienTexte(gb::Datenbank &db);
gb::RowSet DBSelVorgabewerteID(gb::Datenbank &db, const QString &id);
gb::RowSet DBSelVorgabewerteArt(gb::Datenbank &db, const QString &art);
// ID and text of every preset.
gb::RowSet DBSelVorgabewerteTexte(gb::Datenbank &db);
gb::RowSet DBSelListenAusgabe(gb::Datenbank &db);
gb::RowSet DBSelListenAusgabeBereich(gb::Datenbank &db, qint64 bereich);

// The model columns that hold a preset ID, in the order the usage select tests them.
const QStringList &ModellVorgabeSpalten();

// ---------------------------------------------------------------------------------------------
// Evaluation and report queries

gb::RowSet DBSelModelleAusgaben(gb::Datenbank &db, const DiagrammFilter &f);
gb::RowSet DBSelModelleEinnahmen(gb::Datenbank &db, const DiagrammFilter &f);
gb::RowSet DBSelModelleAktWert(gb::Datenbank &db, const DiagrammFilter &f);
gb::RowSet DBSelModelleKatPreis(gb::Datenbank &db, const DiagrammFilter &f);
gb::RowSet DBSelModelleKaufPreis(gb::Datenbank &db, const DiagrammFilter &f);
// The date of the history entry and the price of each spare part booked on the history of the
// models the filter passes: Datum, Preis; one statement for the whole chart.
gb::RowSet DBSelErsatzteilPreiseDiagramm(gb::Datenbank &db, const DiagrammFilter &f);
gb::RowSet DBSelModelleKatVerteilung(gb::Datenbank &db);
// One summary row per kind, maker and item number of spare part whose history entry and
// model exist; an empty argument filters nothing.
gb::RowSet DBCountErsatzteile(gb::Datenbank &db, const QString &art, const QString &hersteller,
                              const QString &kategorie1, const QString &kategorie2,
                              const QString &kategorie3, const QString &kategorie4,
                              const QString &kategorie5);
// The spare parts behind one summary row. An empty kind, maker or item number selects the
// parts where that column is NULL or empty. Hersteller and ID read the model's columns.
gb::RowSet DBSelErsatzteileHistorieModell(gb::Datenbank &db, const QString &art,
                                          const QString &hersteller, const QString &artikelNummer,
                                          const QString &kategorie1, const QString &kategorie2,
                                          const QString &kategorie3, const QString &kategorie4,
                                          const QString &kategorie5);
gb::RowSet DBSelModelleFunktionen(gb::Datenbank &db);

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
gb::RowSet DBSelHistorieModelle(gb::Datenbank &db, const UebersichtFilter &f);
// The history entries whose action passes the filter and, when a maker or category popup is
// set, whose model passes those: Aktion, Datum, Titel, Textfeld, ModellID. In the table's order;
// without such a popup entries of models that do not exist come as well.
gb::RowSet DBSelHistorieEintraege(gb::Datenbank &db, const UebersichtFilter &f);
// The models' columns of DBSelHistorieModelle for the model of one ID, when it passes the filter.
gb::RowSet DBSelHistorieModell(gb::Datenbank &db, const QString &id, const UebersichtFilter &f);
// The models of the first anzahl entries of DBSelHistorieEintraege as its scan gives them, with
// the ID asked for as Gesucht: one row for each such ID, the model's columns empty when it has no
// model that passes the filter.
gb::RowSet DBSelHistorieModelleDerErsten(gb::Datenbank &db, int anzahl, const UebersichtFilter &f);
// The summed length of the members of each train whose model exists and passes the filter
// (Zug, Laenge); trains without such a member give no row.
gb::RowSet DBSumZugLaenge(gb::Datenbank &db, const UebersichtFilter &f);
// The members of one train whose model exists and passes the filter, by the membership's ID:
// ZugWagenNr and every column of the model.
gb::RowSet DBSelZugbildungZugModelle(gb::Datenbank &db, const QString &zugID,
                                     const UebersichtFilter &f);

// ---------------------------------------------------------------------------------------------
// Main model-list query

// Every column of every model.
gb::RowSet DBSelModelle(gb::Datenbank &db);
// The twelve fixed columns, the columns of the shown headings and ID of the models that meet
// every set filter; no order.
gb::RowSet DBSelModelle(gb::Datenbank &db, const ModellListenFilter &f);
// The statement and parameters DBSelModelle(f) runs (for tests and the benchmark).
QString ModellListenSQL(const ModellListenFilter &f, QVariantList &params);
// The German headings the main list knows: the main-list fields of the list-column table.
QStringList ModellListenUeberschriften();
// The result columns of a heading (compared without regard to case), as the list builder reads
// them; empty for a heading the list does not know.
QStringList ModellListenSpalten(const QString &titel);

// ---------------------------------------------------------------------------------------------
// Existence tests: true when at least one row matches

// True when the row set holds a row; an empty row set gives false.
bool DBAvailAbstract(const gb::RowSet &rs);

bool DBAvailModellID(gb::Datenbank &db, const QString &id);
bool DBAvailModellVorgabe(gb::Datenbank &db, const QString &vorgabeID);
bool DBAvailHistorieID(gb::Datenbank &db, const QString &id);
bool DBAvailHistorieVorgabe(gb::Datenbank &db, const QString &vorgabeID);
bool DBAvailErsatzteileVorgabe(gb::Datenbank &db, const QString &vorgabeID);
bool DBAvailLebenVorgabe(gb::Datenbank &db, const QString &vorgabeID);
bool DBAvailFunktionenVorgabe(gb::Datenbank &db, const QString &vorgabeID);
bool DBAvailZugbildungVorgabe(gb::Datenbank &db, const QString &vorgabeID);
bool DBAvailVorgabewerteID(gb::Datenbank &db, const QString &id);

// Texts
QString ResUnbekannteTabelle();

} // namespace DBInterface
