#pragma once

#include "core/prefs/PrefDatei.h"

#include <QString>

// The semaphore settings file in the preference folder: seven lines of UTF-8 text, each ended
// by a line feed, that say how a local database is shared through a file server. Read by the
// preferences and by the file-server sharing at start-up and quit.
namespace SemaDatei {

struct Werte
{
    bool aktiv = false;         // line 1, "1" or "0"
    QString semaOrdner;         // line 2, the server folder of the server semaphore file
    QString datenbankOrdner;    // line 3, the server folder of the database's master copy
    QString mount;              // line 4, run before the server folders are used
    QString eject;              // line 5, run after
    bool letztAktiv = false;    // line 6, tell who used the database last
    QString benutzer;           // line 7, the name written into the server semaphore file
    bool operator==(const Werte &) const = default;
};

// The file's full path; empty while no preference folder is set.
QString Pfad();

// The seven lines of the values, the last one ended too.
QByteArray Text(const Werte &w);
// Lines 1 and 6 count only when they are exactly "1"; missing lines read as empty, lines past
// the seventh are ignored. A line end may be LF or CRLF.
Werte AusText(const QByteArray &text);

// False, with w untouched, when the file is missing or cannot be read, and when someone else
// could have written it (PrefDatei::EigeneDatei).
bool Lese(const QString &pfad, Werte &w);
// Tells such a file through the message hook, once for each version of it.
void MeldeAbweisung(const QString &pfad);

// A value that would shift the lines after it (a line end in it); empty when all fit.
QString UngueltigerWert(const Werte &w);

// Writing in two steps, so that the file can follow a database transaction: Vorbereite writes
// the new text beside the file (readable and writable by the owner only), Abschliessen puts it
// in the old file's place (a symbolic link there is replaced, never written through),
// Verwerfen (or the destructor) leaves the old file as it was.
class Schreiber
{
public:
    Schreiber();
    ~Schreiber();
    Schreiber(const Schreiber &) = delete;
    Schreiber &operator=(const Schreiber &) = delete;

    // False with a message in fehler when the text cannot be written there.
    bool Vorbereite(const QString &pfad, const Werte &w, QString &fehler);
    bool Abschliessen(QString &fehler);
    void Verwerfen();

private:
    PrefDatei::Schreiber m_datei;
};


// "^1" the file, "^2" the reason.
QString ResNichtGeschrieben();
QString ResNichtVerwendet();
// "^1" the value.
QString ResZeilenende();

} // namespace SemaDatei
