#pragma once

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

// The lock file beside a local database file. The copy of the program that works on the file
// holds it, so that a second copy (another user, or the same one twice) is refused instead of
// writing the same file; a lock left by a crashed copy is taken over.
namespace DBSperre {

using Sperre = std::shared_ptr<QLockFile>;

// The lock of the file. nullopt when another running copy holds it. A lock file that cannot
// be made (a folder without write permission) gives an empty Sperre: the checks of the file
// itself then say what is wrong. Within this process the lock is shared by every caller.
std::optional<Sperre> Nimm(const QString &datei);
// The path of the lock file of a database file.
QString SperrDatei(const QString &datei);
// Tells that another copy has the file and requests the quit.
void MeldeZweiteKopie();

} // namespace DBSperre
