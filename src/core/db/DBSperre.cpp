#include "core/db/DBSperre.h"

#include "core/prefs/GlobaleDaten.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>

namespace DBSperre {

namespace {

// Locks of this process by lock file; QLockFile itself would refuse the second taker here.
QHash<QString, std::weak_ptr<QLockFile>> &gehalten()
{
    static QHash<QString, std::weak_ptr<QLockFile>> h;
    return h;
}

} // namespace

QString SperrDatei(const QString &datei)
{
    // Named from the file that every path to it reaches (through symbolic links too): two
    // copies that name the file differently must meet at one lock.
    const QFileInfo info(datei);
    QString pfad = info.canonicalFilePath();
    if (pfad.isEmpty()) {
        // A file still to be made: the canonical folder and the name given.
        const QString ordner = info.absoluteDir().canonicalPath();
        pfad = ordner.isEmpty() ? info.absoluteFilePath()
                                : QDir(ordner).filePath(info.fileName());
    }
    return QDir::cleanPath(pfad) + QStringLiteral(".lock");
}

std::optional<Sperre> Nimm(const QString &datei)
{
    const QString pfad = SperrDatei(datei);
    if (Sperre da = gehalten().value(pfad).lock())
        return da;
    auto sperre = std::make_shared<QLockFile>(pfad);
    // Held for as long as the program runs: only a dead holder makes a lock stale, never its
    // age.
    sperre->setStaleLockTime(0);
    if (sperre->tryLock(0)) {
        gehalten().insert(pfad, sperre);
        return sperre;
    }
    if (sperre->error() == QLockFile::LockFailedError)
        return std::nullopt;
    Debug::SchreibeDebug(QStringLiteral("Sperrdatei nicht angelegt: ") + pfad);
    return Sperre();
}

void MeldeZweiteKopie()
{
    Hooks::Message(Programm::MitName(Debug::ResDBLocked()));
    // Nothing of this copy's own is open yet: the shutdown has nothing to save.
    if (!GlobaleDaten::Datenbank)
        GlobaleDaten::ForceQuit = true;
    Hooks::RequestQuit();
}

} // namespace DBSperre
