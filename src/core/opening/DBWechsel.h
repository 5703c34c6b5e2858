#pragma once

#include <QString>

#include <functional>

// Switching the program's database: the four commands of the File menu's "Database" submenu,
// the actions of the database chooser, connecting to a server database, and the windows that
// these need from the layer above (installed by gui/app, scripted by tests).
//
// Every switch leaves the program consistent: either the new database is open and the kind and
// the connection fields describe it, or the previous database is still open and the fields
// describe that one. A forced quit (a refused database) ends the command at once.
namespace DBWechsel {

// What the windows layer supplies. A missing entry does nothing (and a missing login or
// chooser answers Cancel or Quit, a missing question lets the windows go).
struct Oberflaeche
{
    // Before FensterSchliessen for another database in the open one's place: every window
    // holding unsaved input asks as its own close would, and none closes yet. False when the
    // user keeps one.
    std::function<bool()> FensterFreigeben;
    // Closes every window flagged open, the main window included.
    std::function<void()> FensterSchliessen;
    // The main window, created and shown when it is not open, rebuilds its list.
    std::function<void()> Aktualisiere;
    // The same with the list's rows read beside the window's thread, which goes on meanwhile
    // (a local file): the windows following the damaged file's question. Empty: Aktualisiere.
    std::function<void()> AktualisiereNebenher;
    // The server login, started with LoginVorschlag(); on OK it hands the entered values to
    // UebernehmeLogin() and returns true.
    std::function<bool()> ServerEingabe;
    // The offers to copy the server database into the new local one and a local database into
    // the new server one.
    std::function<void()> KopiereDBLokal;
    std::function<void()> KopiereDBServer;
    // The database chooser, shown modally; true when the user chose to quit there.
    std::function<bool()> WaehleDB;
};
void SetzeOberflaeche(Oberflaeche oberflaeche);
const Oberflaeche &AktuelleOberflaeche();

// The five values of a server connection. What the connection fields hold, their change and a
// connection to the server they name are in DBWechselServer.h, for the start, switch and close
// of the program's database alone.
struct ServerDaten
{
    QString name;
    QString host;
    int port = 0;
    QString user;
    QString password;
};
// The login starts with the values of the last attempt that failed (LoginVorschlag); this
// forgets them.
void VergissLoginVersuch();
// The port text read as its leading number truncated toward zero (0 when the text starts with
// none).
int PortAusText(const QString &text);

// The connection-error text filled in.
QString FehlerDBServer(const ServerDaten &d);
// The text that the server refused the login, filled in the same way and with its reason.
QString AnmeldungAbgewiesen(const ServerDaten &d, const QString &grund);
// The text that no password is kept for the connection, filled in the same way.
QString PasswortFehlt(const ServerDaten &d);

// After another database took the open one's place: the settings cache and the lookups are
// dropped, the ID counter is taken up from the new database and the main window is marked open
// in its settings.
void NachWechsel();

// Whether a quit is under way (forced by a refused database, or requested).
bool Beendet();

// Asks the windows before another database takes the open one's place and they close
// (Oberflaeche::FensterFreigeben). False when the user keeps one: the command stops there,
// before anything has changed.
bool FensterFreigeben();

// Where the file dialogs for databases open: the folder of the open local database, else empty,
// for which the dialog hooks take the user's documents folder.
QString DialogOrdner();

// --- The four menu commands ----------------------------------------------------------------

void LokalNeu();
void LokalOeffnen();
void PostgreSQLNeu();
void PostgreSQLOeffnen();

// --- The database chooser's actions ---------------------------------------------------------

// Each gives true when the chooser is to close: a database is open now, or a quit is under
// way. server chooses between a local file and a PostgreSQL database.
bool WaehleNeu(bool server);
bool WaehleOeffnen(bool server);
// The chooser's Quit.
void WaehleBeenden();
// Whether the chooser starts on the server's form: the database that the start could not open
// is a server's.
bool WaehleServerZuerst();

// --- Texts ----------------------------------------------------------------------------------

// The chooser's message for a chosen file that cannot be opened (the menu command shows
// DBAnlegen::ResNoDB).
QString ResNoDBWaehleDB(const QString &kommentar = QString());
// Shown when the database refused a statement while it was being set up or checked; "^1" the
// database's message.
QString ResWechselFehler(const QString &kommentar = QString());

} // namespace DBWechsel
