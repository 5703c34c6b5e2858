#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// This copy's hold on a local database file, so that a second copy (another user, or the same
// one twice) is refused instead of writing the same file. Two locks make it: the lock file
// beside the file (named from its canonical path; it says who holds the file, and on a file
// server it is what other computers see), and a lock on the database file itself, which every
// name of the file meets (a hard link too) and which the system lets go when its holder dies.
// A lock file left by a crashed copy on this computer is taken over.
namespace DBSperre {

class Halter;
using Sperre = std::shared_ptr<Halter>;

// The lock of the file. nullopt when another running copy holds it. When neither lock can be
// made (a folder without write permission, a file system without locks) the Sperre is empty:
// the checks of the file itself then say what is wrong. Within this process the lock is shared
// by every caller, whatever name each gives the file.
std::optional<Sperre> Nimm(const QString &datei);
// The path of the lock file of a database file.
QString SperrDatei(const QString &datei);
// Runs fn when this copy lets go of the file, while it still holds it: after the last
// connection of this process on it has closed.
void BeimLoslassen(const Sperre &sperre, std::function<void()> fn);
// Tells that another copy has the file datei and requests the quit; without a database of this
// copy's own open (eigeneOffen) the shutdown has nothing to save.
void MeldeZweiteKopie(const QString &datei, bool eigeneOffen);

// "^1" the database file.
QString ResInBenutzung(const QString &kommentar = QString());
// "^1" the computer that holds the lock file, "^2" the lock file.
QString ResAndererRechner(const QString &kommentar = QString());

} // namespace DBSperre
