#pragma once

#include "framework/Datenbank.h"

#include <QHash>
#include <QString>

class Voreinstellungen;

// The program's global state. Lives from start-up to shutdown; the caches are cleared, never
// replaced.
namespace GlobaleDaten {

// The open database; empty when none is open. Replaced whenever another database is chosen.
extern gb::DatenbankPtr Datenbank;
extern int DatenbankTyp; // 3 and below SQLite, 4 retired server kind, 5 PostgreSQL
extern QString DatenbankPfad;
extern QString DatenbankName;
extern QString DatenbankHost;
extern int DatenbankPort;
extern QString DatenbankUserName;
extern QString DatenbankPassword;

extern bool ForceQuit;
extern bool AutoBeenden;
extern bool FensterStatusSpeichern;

extern QHash<QString, QString> KategorienPuffer; // category text by number
extern QHash<QString, QString> VorgabePuffer;    // preset text by ID

extern QString PrefOrdner; // the preference folder
extern Voreinstellungen *VorEin;

extern qint64 LastUniqueID;

// The open database or the nil-object error.
gb::Datenbank &DB();

// Clears both lookup caches (after every switch of database).
void LeerePuffer();

// The settings table's stored form of an empty value, and the settings cache's mark for a key
// without a row. Both are data, the same in every language.
QString LeerEintrag();
QString KeinEintrag();

} // namespace GlobaleDaten
