#include "core/dbbase/DBSperre.h"

#include "core/prefs/GlobaleDaten.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DBSperre {

namespace {

// The byte locked in the database file: far past any size a database reaches and apart from
// the bytes SQLite locks, so that neither SQLite here nor a reader elsewhere ever meets it.
constexpr off_t SperrByte = off_t(1) << 62;

// The file behind every name of it: its device and inode; empty when there is no file.
QString identitaet(const QString &datei)
{
    struct stat st {};
    if (::stat(QFile::encodeName(datei).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QString();
    return QStringLiteral("inode:%1:%2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
}

// Locks of this process by lock file and by inode; the locks themselves would refuse the
// second taker here.
QHash<QString, std::weak_ptr<Halter>> &gehalten()
{
    static QHash<QString, std::weak_ptr<Halter>> h;
    return h;
}

} // namespace

class Halter
{
public:
    enum class Ergebnis { Gesperrt, Belegt, NichtMoeglich };

    Halter() = default;
    Halter(const Halter &) = delete;
    Halter &operator=(const Halter &) = delete;
    ~Halter()
    {
        for (const auto &fn : m_beimLoslassen)
            fn();
        if (m_datei)
            m_datei->unlock();
        // Closing a descriptor drops every lock this process holds on the file through
        // others, SQLite's among them: the holder goes only after the connections of this
        // process on the file have closed (each of them holds it).
        for (const auto &[id, fd] : m_inodes)
            ::close(fd);
    }

    bool Deckt(const QString &id) const
    {
        for (const auto &[i, fd] : m_inodes) {
            if (i == id)
                return true;
        }
        return false;
    }
    bool HatSperre() const { return m_datei || !m_inodes.empty(); }
    // The file that had this lock file's name was replaced by id: the old one is let go, so
    // that its blocks are freed (nothing of this process has it open any more).
    void NurNoch(const QString &id)
    {
        for (auto it = m_inodes.begin(); it != m_inodes.end();) {
            if (it->first == id) {
                ++it;
                continue;
            }
            ::close(it->second);
            gehalten().remove(it->first);
            it = m_inodes.erase(it);
        }
    }

    // Locks the file itself. An open file description holds the lock, so that it is neither
    // shared with nor dropped by the other descriptors of this process.
    Ergebnis SperreDatei(const QString &datei, const QString &id)
    {
        const QByteArray name = QFile::encodeName(datei);
        const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
        bool schreibend = true;
        int fd = ::open(name.constData(), O_RDWR | flags);
        if (fd < 0) {
            // A file this user may only read is locked for reading: copies that only read it
            // may share it, none that writes.
            schreibend = false;
            fd = ::open(name.constData(), O_RDONLY | flags);
        }
        if (fd < 0)
            return Ergebnis::NichtMoeglich;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
            || QStringLiteral("inode:%1:%2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino))
                != id) {
            ::close(fd);
            return Ergebnis::NichtMoeglich;
        }
        struct flock fl {};
        fl.l_type = schreibend ? F_WRLCK : F_RDLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = SperrByte;
        fl.l_len = 1;
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) {
            m_inodes.emplace_back(id, fd);
            return Ergebnis::Gesperrt;
        }
        const int fehler = errno;
        ::close(fd);
        if (fehler == EAGAIN || fehler == EACCES)
            return Ergebnis::Belegt;
        Debug::SchreibeDebug(QStringLiteral("Datei nicht gesperrt (%1): %2")
                                 .arg(QString::fromLocal8Bit(strerror(fehler)), datei));
        return Ergebnis::NichtMoeglich;
    }

    // The lock file; false when another copy holds it.
    bool SperreName(const QString &pfad)
    {
        auto sperre = std::make_unique<QLockFile>(pfad);
        // Held for as long as the program runs: only a dead holder makes a lock stale, never
        // its age.
        sperre->setStaleLockTime(0);
        if (sperre->tryLock(0)) {
            m_datei = std::move(sperre);
            return true;
        }
        if (sperre->error() == QLockFile::LockFailedError)
            return false;
        Debug::SchreibeDebug(QStringLiteral("Sperrdatei nicht angelegt: ") + pfad);
        return true;
    }

    std::vector<std::function<void()>> m_beimLoslassen;

private:
    std::unique_ptr<QLockFile> m_datei;
    std::vector<std::pair<QString, int>> m_inodes;
};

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
    const QString id = identitaet(datei);
    Sperre halter = gehalten().value(pfad).lock();
    if (!halter && !id.isEmpty())
        halter = gehalten().value(id).lock();
    if (halter) {
        // The file was made or replaced since this copy took its lock file: the new one is
        // locked instead.
        if (!id.isEmpty() && !halter->Deckt(id)) {
            if (halter->SperreDatei(datei, id) == Halter::Ergebnis::Belegt)
                return std::nullopt;
            halter->NurNoch(id);
        }
    } else {
        halter = std::make_shared<Halter>();
        if (!id.isEmpty() && halter->SperreDatei(datei, id) == Halter::Ergebnis::Belegt)
            return std::nullopt;
        if (!halter->SperreName(pfad))
            return std::nullopt;
        if (!halter->HatSperre())
            return Sperre();
    }
    gehalten().insert(pfad, halter);
    if (!id.isEmpty())
        gehalten().insert(id, halter);
    return halter;
}

void BeimLoslassen(const Sperre &sperre, std::function<void()> fn)
{
    if (sperre)
        sperre->m_beimLoslassen.push_back(std::move(fn));
}

void MeldeZweiteKopie(const QString &datei, bool eigeneOffen)
{
    // The name first: a placeholder inside a path is never filled in.
    QString text = Programm::MitName(ResInBenutzung())
                       .replace(QStringLiteral("^1"), QDir::toNativeSeparators(datei));
    // A lock file left by a crash on another computer is never taken over: say where it is.
    QLockFile sperre(SperrDatei(datei));
    qint64 pid = 0;
    QString rechner;
    QString programm;
    if (sperre.getLockInfo(&pid, &rechner, &programm) && !rechner.isEmpty()
        && rechner != QSysInfo::machineHostName())
        text += QStringLiteral("\r\r")
            + Programm::MitName(ResAndererRechner())
                  .replace(QStringLiteral("^1"), rechner)
                  .replace(QStringLiteral("^2"), QDir::toNativeSeparators(SperrDatei(datei)));
    Hooks::Message(text);
    if (!eigeneOffen)
        GlobaleDaten::ForceQuit = true;
    Hooks::RequestQuit();
}

QString ResInBenutzung(const QString &)
{
    return QCoreApplication::translate(
        "DBSperre",
        "The database ^1 is in use by another copy of ^P.\r\rMaybe you started ^P twice. This "
        "copy of ^P will quit now.",
        "ResInBenutzung");
}

QString ResAndererRechner(const QString &)
{
    return QCoreApplication::translate(
        "DBSperre",
        "It is held by ^P on the computer ^1. If ^P is no longer running there, delete the file "
        "^2.",
        "ResAndererRechner");
}

} // namespace DBSperre
