#pragma once

#include "framework/Datenbank.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

// Creating a new database: the tables, keys and indexes, the seed rows (preset lists, the
// category tree, the list columns) and the schema row.
namespace DBAnlegen {

// --- Creation -------------------------------------------------------------------------------

// Creates a new SQLite file at pfad (an existing file there is replaced) and fills it; on
// success its native path goes to GlobaleDaten::DatenbankPfad. Refuses the file of the open
// database.
bool DBAnlegen(const QString &pfad, int typ);

// Fills an open, empty database in one transaction: tables, keys, indexes, seed rows and the
// schema row; then writes the connection file when the settings store exists. A database that
// already holds any of the program's tables is refused before anything is written. On a
// refusal or a failed creation statement the message ResAnlegeFehler is shown, nothing stays
// written and the result is false. Failures of single seed rows are logged and tolerated.
bool DBAnlegen(gb::Datenbank *db, int typ);

// --- Statement forms of the two database kinds ----------------------------------------------

// For kind 5 maps the declared column types to PostgreSQL's (Int64 -> decimal, Double ->
// double precision, Blob -> OID, Date -> timestamp); other kinds get the statement unchanged.
QString SetDBTyp(int typ, const QString &sql);
// ", PRIMARY KEY (<spalten>)" for every kind but 5, which adds its key afterwards.
QString AddSQLitePrimary(int typ, const QString &spalten);

// --- Seeding --------------------------------------------------------------------------------

// The seed in one shipped language (the empty code: the interface's): each preset kind with its
// list, in the order of the kinds' keys, and the category tree, each category after its parent.
struct SaatListe
{
    const char *art;
    QString liste;
};
std::vector<SaatListe> SaatVorgaben(QStringView sprache = {});
struct SaatKategorie
{
    QString nummer, mutter;
    int ebene;
    QString wert;
};
std::vector<SaatKategorie> SaatKategorien(QStringView sprache = {});

// Seeds the preset lists, the category tree and the list columns into db.
void VorgabeInit(gb::Datenbank *db);
// One preset row of kind art per ";"-separated entry of liste (an empty text writes none).
void SchreibeVorgabewerte(gb::Datenbank *db, const QString &art, const QString &liste);
// The seed category tree: status, gauge, kind, traction, service.
void KategorienInit(gb::Datenbank *db);
// A new row of the category tree, its ID from db's counter, made today.
gb::DatabaseRow KategorieZeile(gb::Datenbank &db, const QString &nummer, const QString &mother,
                               qint64 ebene, const QString &wert);
void SchreibeKategorieWert(gb::Datenbank *db, const QString &nummer, const QString &mother,
                           int ebene, const QString &wert);
// Adds one seed row; a row the database refuses is logged and left out, the rest go on.
void FuegeSeedZeileEin(gb::Datenbank *db, const QString &tabelle, const gb::DatabaseRow &zeile);
// One row of ListenAusgabe per entry of Resourcen::ResSpaltenDeutsch (only the numbers that nur
// takes, where it is given). Deletes nothing first.
void ListenInit(gb::Datenbank *db, const std::function<bool(int)> &nur = {});

// Whether pfad names the open database's file (or, in a read-only run of a damaged file, that
// file), which a new one must never replace.
bool IstOffeneDatei(const QString &pfad);
// A free hidden name beside pfad (an empty file made for its owner alone), where a database is
// made before it takes pfad's place; empty when the folder takes no new file.
QString NeuerName(const QString &pfad);
// Puts the complete file neu in pfad's place in one rename, the journals of both gone first.
bool Ersetze(const QString &neu, const QString &pfad);

// --- Texts ----------------------------------------------------------------------------------

QString ResAnlegeFehler();
QString ResNoDB(const QString &kommentar = QString());
// Shown when the file of the open database is chosen as the place of a new one.
QString ResOffeneDB();

// In one shipped language ("en", "de"); the empty code is the interface's.
QString VorgabeAktion(QStringView sprache = {});
QString VorgabeBeleuchtArt(QStringView sprache = {});
QString VorgabeBewertung(QStringView sprache = {});
QString VorgabeDigitalSchnittstelle(QStringView sprache = {});
QString VorgabeErsatzteil(QStringView sprache = {});
QString VorgabeGeschwindigkeit(QStringView sprache = {});
QString VorgabeGleissystem(QStringView sprache = {});
QString VorgabeLackierung(QStringView sprache = {});
QString VorgabeMotorTyp(QStringView sprache = {});
QString VorgabeOrt(QStringView sprache = {});
QString VorgabePantograph(QStringView sprache = {});
QString KategorieEbene1(QStringView sprache = {});
QString KategorieEbene3(QStringView sprache = {});
QString KategorieEbene4(QStringView sprache = {});
QString KategorieEbene5(QStringView sprache = {});
QString ResWaggon(QStringView sprache = {});
QString ResAuto(QStringView sprache = {});
QString ResTriebwagen(QStringView sprache = {});

// The fixed seed lists, the same in every language (also written by the upgrade steps).
QString VorgabeLadegut();
QString VorgabeMassstab();
QString VorgabeMindestradius();

} // namespace DBAnlegen
