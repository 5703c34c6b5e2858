#pragma once

#include "core/prefs/SemaDatei.h"
#include "framework/Befehl.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Sharing a local database file between computers through a file server, one computer at a
// time. At start-up the server's copy is copied in when it is newer, and the server semaphore
// file is read: a database in use on another computer, or changed there since, is refused;
// otherwise the file is marked in use by this computer. At quit the local copy is copied out
// and the mark released. The user's commands before and after (mount and eject) run around
// each access to the server.
namespace ServerSemaphore {

// What the module takes from the system; tests replace it.
struct Umgebung
{
    // Runs a program with its arguments and a time-out (Befehl::Ausfuehren).
    std::function<Befehl::Ergebnis(const QString &, const QStringList &, int)> befehl;
    // This computer's identity, and the one an older version of the program wrote.
    std::function<QString()> kennung;
    std::function<QString()> alteKennung;
    int befehlZeitMs = 30000;
    int warteMs = 10000; // for the semaphore folder after the command before
    int pauseMs = 100; // between two looks at the folder
};
Umgebung &AktuelleUmgebung();
// Back to the system's.
void SetzeUmgebungZurueck();

// The server semaphore file's six lines.
struct Semaphore
{
    qint64 zeit = 0; // seconds since 1970 when written
    QString kennung; // the writing computer
    bool inBenutzung = false;
    QString benutzer;
    QString uhrzeit; // shown only
    QString datum; // shown only
};
QByteArray Text(const Semaphore &s);
// Missing lines read as empty, a time that is no number as 0.
Semaphore AusText(const QByteArray &text);

// --- Start-up and quit ------------------------------------------------------------------------

void TesteSemaphore();
void SchreibeSemaphore();
// A forced quit: a run whose start-up was refused after it marked the database in use, and
// which has not changed the local file since, puts the server semaphore file back as it found
// it. Any other forced quit leaves the mark, as the local copy may hold changes not copied out.
void GibSemaphoreFrei();

// --- The steps ------------------------------------------------------------------------------

// The semaphore settings; true when sharing is on.
bool LeseSemaPref(SemaDatei::Werte &w);
// Writes the server semaphore file in one step (the old one stays whole on failure).
bool SchreibeDaten(const QString &datei, bool inBenutzung, const QString &benutzer);
// Copy-in; false when the user chose to quit (a forced quit is under way).
bool DBAktualisieren(const QString &serverOrdner);
// Copy-out; false (after the message) when the local copy could not be copied to the server.
bool DBSichern(const QString &serverOrdner);
// The local database file named in the connection file; empty when it names none.
QString GetDBItem();
// Its modification time in seconds since 1970, or now when there is no such file.
double GetDBZeit();
// Runs the user's command (split like a shell's words, not run by one); empty does nothing.
// Failures and time-outs are written to the debug log only.
void StarteApp(const QString &befehl);
// Waits, pausing between looks, for the folder to exist; the path when it does, else empty.
QString WarteAufOrdner(const QString &pfad);
// Renames a semaphore file of the old name to the current one (deleting the old one when both
// exist). Names equal without regard to case need nothing.
void KorrigiereSemaDatei(const QString &ordner, const QString &alterName,
                         const QString &neuerName);

// --- The computer's identity -----------------------------------------------------------------

struct Schnittstelle
{
    QString hardware; // as the system gives it, e.g. "00:1A:2B:3C:4D:5E"
    bool loopback = false;
};
// The hardware address of the first interface that is not the loopback and has a non-zero
// address; else the machine's ID; never the loopback's zeros.
QString Kennung(const QList<Schnittstelle> &schnittstellen, const QString &maschinenId);
QString GetMacAdress();
// What older versions wrote: the address of the system's first interface, whatever it is.
QString AlteKennung();

// --- Texts ----------------------------------------------------------------------------------

QString ResFehlerSema(const QString &kommentar = QString());
QString ResStarten(const QString &kommentar = QString());
QString ResLetztText(const QString &kommentar = QString());
QString ResFehlerAndereMit(const QString &kommentar = QString());
QString ResFehlerAndereOhne(const QString &kommentar = QString());
QString ResSchreibeFehler(const QString &kommentar = QString());
QString ResAktualisiereDB(const QString &kommentar = QString());
QString ResFehlerDBDateiNichtAufServer(const QString &kommentar = QString());
QString ResSichereDB(const QString &kommentar = QString());
QString ResFehlerDBDateiNichtServer(const QString &kommentar = QString());

} // namespace ServerSemaphore
