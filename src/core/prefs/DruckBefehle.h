#pragma once

#include <QString>

// The print and delete commands of CUPS printing. They run on this computer, so they are this
// computer's settings: a small file in the preference folder beside the semaphore settings
// file, never a row of a database, so that whoever can write a database file or a shared
// server cannot choose a command that runs here.
//
// The file holds two lines of UTF-8 text, each ended by a line feed: the print command, then
// the delete command. A missing file or line gives the standard command; an empty line is a
// stored empty command.
namespace DruckBefehle {

struct Werte
{
    QString drucken;
    QString loeschen;
    bool operator==(const Werte &) const = default;
};

QString StandardDrucken(); // "lpr -o media=^1 ^2"
QString StandardLoeschen(); // "rm ^1"

// The file's full path; empty while no preference folder is set.
QString Pfad();

// The stored commands, or the standard ones for what is not stored. A file that someone else
// could have written (PrefDatei::EigeneDatei) gives the standard ones.
Werte Lese();
// Tells such a file through the message hook, once for each version of it.
void MeldeAbweisung();
Werte AusText(const QByteArray &text);

// False, with a message in fehler, when the file cannot be written or a command holds a line
// break; the old file then stays as it was.
bool Schreibe(const Werte &w, QString &fehler);

// "^1" the file, "^2" the reason.
QString ResNichtGeschrieben();
QString ResNichtVerwendet();

} // namespace DruckBefehle
