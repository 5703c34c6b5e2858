#pragma once

#include "core/prefs/ModellFelder.h"

#include <QString>

#include <algorithm>

namespace gb {
class Datenbank;
}

// The schema number and program version stamped into every database (settings rows
// "Schema"/1 and "Version"/1), and the messages of the upgrade.
namespace DBAktualisieren {

// The schema this program writes: 22, or the one after the last upgrade step that adds a
// field's column (ModellFelder), when that is later.
constexpr qint64 AktuellesSchema = std::max<qint64>(22, ModellFelder::LetzterSchritt() + 1);
// What GetDBSchema reports when the schema row cannot be read as exactly one row.
constexpr qint64 SchemaUnbekannt = 2;

// The stored schema number: the leading number of the row's text, truncated; 0 for a text
// that does not begin with a number. A refused select raises gb::DBFehler. ohneIndex reads the
// row without the settings' key index.
qint64 GetDBSchema(gb::Datenbank *db, bool ohneIndex = false);
// Replaces the schema row by one holding AktuellesSchema. Opens no transaction of its own.
void SetDBSchema(gb::Datenbank *db);
// Replaces the version row by one holding version. Opens no transaction of its own.
void SetDBVersion(gb::Datenbank *db, const QString &version);
// Whether the schema and version rows are one each and hold what this program stamps.
bool StempelAktuell(gb::Datenbank *db);

// The leading decimal number of a text, truncated toward zero (0 when there is none).
qint64 FuehrendeZahl(const QString &text);

QString ResKeinUpdate(const QString &kommentar = QString());
QString ResFehlerUpdateDB(const QString &kommentar = QString());

} // namespace DBAktualisieren
