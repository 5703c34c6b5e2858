#pragma once

#include "core/prefs/ModellFelder.h"

#include <QDate>
#include <QString>

#include <memory>
#include <span>
#include <vector>

namespace gb {
class Datenbank;
using DatenbankPtr = std::shared_ptr<Datenbank>;
} // namespace gb

// Bringing schemas 17 and later up to the current one (AktuellesSchema) step by step. The
// schema row itself lives in DBSchemaNummer.h, the check of a database before the program uses
// it, which calls the upgrade, in DBAktualisierenPruefung.h.
//
// Every refusal shows its message, sets GlobaleDaten::ForceQuit and requests the quit; the
// operation then returns false at once and nothing after the refusal runs, so callers only
// have to stop when they get false. An upgrade is one transaction: when any step fails, the
// database stays as it was, and a local file is copied aside before its first change.
namespace DBAktualisieren {

// --- Upgrade driver -------------------------------------------------------------------------

// Runs the steps that the stored schema number calls for, in one transaction, then writes
// the current schema and the program's version. Refuses schema 16 and lower. A local file of
// the current schema or lower also gets the main list's layout (SetzeListenLayout) in the
// same transaction. A local file is backed up beside itself before the first change. False
// when the upgrade was refused or failed (the database is then unchanged); a statement error
// that no step handles is raised after the transaction was rolled back.
bool AktualisiereDB(gb::Datenbank *db, int typ);

// Step 17: rebuilds Modelle when Bild1Eingearbeitet still has the boolean type.
bool AktualisiereDB17(gb::Datenbank *db, int typ);
void InitialisiereDB17(gb::Datenbank *db, int typ);
bool IsFalschTyp(gb::Datenbank *db);

// Step 18: rebuilds all 13 tables with their keys, carrying the old picture columns into the
// PNG columns.
bool AktualisiereDB18(gb::Datenbank *db, int typ);
void InitialisiereDB18(gb::Datenbank *db, int typ);
// PostgreSQL key constraint <tabelle>_pKey; the table must be one of the program's.
void DropPostgreSQLPrimary(gb::Datenbank *db, int typ, const QString &tabelle);
void AddPostgreSQLPrimary(gb::Datenbank *db, int typ, const QString &tabelle);

// Steps 19 and 20: five of the columns that Modelle gained since, their values and presets.
bool AktualisiereDB19(gb::Datenbank *db, int typ);
void InitialisiereDB19(gb::Datenbank *db, int typ);
bool AktualisiereDB20(gb::Datenbank *db, int typ);
void InitialisiereDB20(gb::Datenbank *db, int typ);

// Step 21 and the steps after it, one for each step number below AktuellesSchema: the columns
// of the fields of ModellFelder that name the step added to Modelle in the order of their
// places (one that is there already counts as added), their empty values given where a row has
// none, and the list-column table seeded again when it lacks a title.
std::vector<ModellFelder::Feld> FelderDesSchritts(qint64 schritt);
bool AktualisiereFelder(gb::Datenbank *db, int typ, std::span<const ModellFelder::Feld> felder);
void InitialisiereFelder(gb::Datenbank *db, std::span<const ModellFelder::Feld> felder);

// --- The main list's layout of a local file -------------------------------------------------

// Whether a local file lacks the layout in which the main list is read fast: the picture
// columns of a table stored after its other columns, and the list's covering index (files made
// before had neither). Reads only the schema.
bool ListenLayoutFehlt(gb::Datenbank *db);
// Gives a local file that layout inside the caller's transaction: rebuilds the tables whose
// pictures stand before other columns (every column, value, key, index and trigger stays, only
// the stored order changes) and adds the covering index where the table has its columns. The
// schema number stays as it is. True when a table was rebuilt; the driver then compacts the
// file after its commit (the old rows' pages are free).
bool SetzeListenLayout(gb::Datenbank *db);

// --- Texts ----------------------------------------------------------------------------------

QString ResSchreibGeschuetzt(const QString &kommentar = QString());
QString ResSchreibGesperrt(const QString &kommentar = QString());
QString ResFehlerNeuer(const QString &kommentar = QString());
QString ResBackupAusgewaehlt(const QString &kommentar = QString());
// "^1" the file's path.
QString ResKeineDatenbank(const QString &kommentar = QString());
// "^1" the path of the backup copy.
QString ResSicherungFehler(const QString &kommentar = QString());

} // namespace DBAktualisieren
