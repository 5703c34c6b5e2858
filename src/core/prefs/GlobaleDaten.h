#pragma once

#include "framework/Datenbank.h"

#include <QColor>
#include <QHash>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class Voreinstellungen;

// The program's global state. Lives from start-up to shutdown; the caches are cleared, never
// replaced.
namespace GlobaleDaten {

// The open database itself is in OffeneDatenbank.h, and the server's connection fields with its
// password are in Verbindungsfelder.h: only the places that may pick it include them.
extern int DatenbankTyp; // 3 and below SQLite, 4 retired server kind, 5 PostgreSQL
extern QString DatenbankPfad;

extern bool ForceQuit;
extern bool AutoBeenden;
extern bool FensterStatusSpeichern;

extern QHash<QString, QString> KategorienPuffer; // category text by number
extern QHash<QString, QString> VorgabePuffer;    // preset text by ID

extern QString PrefOrdner; // the preference folder
extern Voreinstellungen *VorEin;

// Whether db is the open database, whose texts the caches hold: a question that hands out no
// way to the open database.
bool IstOffeneDatenbank(const gb::Datenbank &db);

// Clears both lookup caches (after every switch of database).
void LeerePuffer();

// The settings table's stored form of an empty value, and the settings cache's mark for a key
// without a row. Both are data, the same in every language.
QString LeerEintrag();
QString KeinEintrag();

extern bool DebugAusgeben; // true exactly when the preference folder is the user's own
extern QStringList SchriftArten; // installed font names, sorted; filled on first use
extern bool DokuAvailable; // the user guide lies in the resources folder
extern bool UpdateManuell; // the running version check was started from the Help menu
// The running download of an update archive (owned by the windows layer); empty when none.
extern QPointer<QObject> UpdateVerfuegbar;

// Named colours. A reader that honours dark mode picks between two of them itself.
extern const QColor Weiss;
extern const QColor HellRot;
extern const QColor Rot;
extern const QColor DunkelRot;
extern const QColor HellGelb;
extern const QColor DunkelGruen;
extern const QColor Gruen;
extern const QColor HellGrau;
extern const QColor DunkelGrau;
extern const QColor Blau;
extern const QColor DunkelBlau;
extern const QColor Schwarz;

// Texts in the language of the user interface.
QString VersionsAusgabe(); // "^0" takes the program version
QString Variante(); // "Deutsch" selects the German defaults
QString ProduktURL();
QString AutorURL();
QString AutorSMTP(); // "^P" takes the program name
QString DatenschutzURL();
// Month labels of the chart axis, separated by ",": field n for month n (2..12), the locale's
// short month names; field 1 is empty (January shows the year).
QString GraphikMonate(const QLocale &ort = QLocale());
QString GewichtEinheiten(); // weight units, separated by ","
QString LeistungEinheiten(); // power units, separated by ","
QString DokumentenArten(); // names of the document kinds 1..4, separated by ";"
QString DokuDatei(); // the user guide's file name in the resources folder

// Names and numbers the program finds its files and values by: the same in every language.
QString PrefDateiName(); // "^P" takes the program name
QString SemaDateiName(); // "^P" takes the program name
QString SemaDateiServer();
QString GewichtFaktoren(); // kilograms per unit of GewichtEinheiten, separated by ","

} // namespace GlobaleDaten
