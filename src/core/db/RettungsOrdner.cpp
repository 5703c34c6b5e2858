#include "core/db/RettungsOrdner.h"

#include "framework/Debug.h"
#include "framework/Programm.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RettungsOrdner {

namespace {

constexpr int OhneLink = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;

QString ordnerFehler(int fehler)
{
    return QString::fromLocal8Bit(strerror(fehler));
}

// The folders are named as QTemporaryDir names them: the program's name, a dash and six
// characters.
QString ordnerPraefix()
{
    return Programm::Name() + QLatin1Char('-');
}

bool istKopieOrdner(const char *name)
{
    const QString n = QFile::decodeName(name);
    return n.size() == ordnerPraefix().size() + 6 && n.startsWith(ordnerPraefix());
}

// The marking's lock: the whole file, for writing. It belongs to the open file description, so
// that no other descriptor of this process drops it, and goes with the process.
bool sperreMarke(int fd)
{
    struct flock fl
    {
    };
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// Removes what the folder fd holds, each entry by its name in it: a symbolic link is removed
// itself, never followed.
void leereOrdner(int fd)
{
    const int kopie = ::dup(fd);
    if (kopie < 0)
        return;
    DIR *d = ::fdopendir(kopie);
    if (!d) {
        ::close(kopie);
        return;
    }
    while (const dirent *e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat st
        {
        };
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            const int innen = ::openat(fd, e->d_name, O_RDONLY | O_DIRECTORY | OhneLink);
            if (innen >= 0) {
                leereOrdner(innen);
                ::close(innen);
            }
            ::unlinkat(fd, e->d_name, AT_REMOVEDIR);
        } else {
            ::unlinkat(fd, e->d_name, 0);
        }
    }
    ::closedir(d);
}

bool gleicherOrdner(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The folder name in the temporary folder temp, when it is this program's and the current
// user's and its process has gone: removed while this process holds its marking, so that no
// other start removes it at the same time.
bool raeumeOrdnerAuf(int temp, const char *name)
{
    const int ordner = ::openat(temp, name, O_RDONLY | O_DIRECTORY | OhneLink);
    if (ordner < 0)
        return false;
    bool entfernt = false;
    struct stat o
    {
    };
    if (::fstat(ordner, &o) == 0 && S_ISDIR(o.st_mode) && o.st_uid == ::geteuid()) {
        const int marke
            = ::openat(ordner, QFile::encodeName(Marke()).constData(), O_RDWR | OhneLink);
        struct stat m
        {
        };
        if (marke >= 0 && ::fstat(marke, &m) == 0 && S_ISREG(m.st_mode) && m.st_uid == ::geteuid()
            && sperreMarke(marke)) {
            struct stat jetzt
            {
            };
            // Still the folder that was opened under that name.
            if (::fstatat(temp, name, &jetzt, AT_SYMLINK_NOFOLLOW) == 0
                && gleicherOrdner(jetzt, o)) {
                leereOrdner(ordner);
                entfernt = ::unlinkat(temp, name, AT_REMOVEDIR) == 0;
            }
        }
        if (marke >= 0)
            ::close(marke);
    }
    ::close(ordner);
    return entfernt;
}

} // namespace

QString Marke()
{
    return QStringLiteral(".") + Programm::Name() + QStringLiteral("-in-use");
}

Ordner::~Ordner()
{
    if (m_ordner >= 0) {
        leereOrdner(m_ordner);
        // Only the folder itself: a symbolic link put in its place is no folder to remove.
        ::rmdir(QFile::encodeName(m_pfad).constData());
        ::close(m_ordner);
    }
    // The lock goes last: until the folder is gone, no start takes it for one left behind.
    if (m_marke >= 0)
        ::close(m_marke);
}

std::unique_ptr<Ordner> Neu(QString &fehler)
{
    QByteArray muster
        = QFile::encodeName(QDir::temp().filePath(ordnerPraefix() + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(muster.data())) {
        fehler = ordnerFehler(errno);
        return nullptr;
    }
    std::unique_ptr<Ordner> o(new Ordner);
    o->m_pfad = QFile::decodeName(muster);
    o->m_ordner = ::open(muster.constData(), O_RDONLY | O_DIRECTORY | OhneLink);
    if (o->m_ordner < 0) {
        fehler = ordnerFehler(errno);
        ::rmdir(muster.constData());
        return nullptr;
    }
    const QByteArray marke = QFile::encodeName(Marke());
    o->m_marke = ::openat(o->m_ordner, marke.constData(), O_RDWR | O_CREAT | O_EXCL | OhneLink,
                          S_IRUSR | S_IWUSR);
    if (o->m_marke >= 0 && sperreMarke(o->m_marke)) {
        const QByteArray wer
            = Programm::Name().toUtf8() + ' ' + QByteArray::number(::getpid()) + '\n';
        if (::write(o->m_marke, wer.constData(), size_t(wer.size())) < 0)
            Debug::SchreibeDebug(QStringLiteral("Kopieordner nicht gekennzeichnet: ")
                                 + ordnerFehler(errno));
    } else {
        // A file system without locks: unmarked, the folder is never taken for one left behind.
        Debug::SchreibeDebug(QStringLiteral("Kopieordner nicht gesperrt: ") + ordnerFehler(errno));
        if (o->m_marke >= 0) {
            ::unlinkat(o->m_ordner, marke.constData(), 0);
            ::close(o->m_marke);
            o->m_marke = -1;
        }
    }
    return o;
}

int RaeumeAuf()
{
    const QByteArray pfad = QFile::encodeName(QDir::tempPath());
    const int temp = ::open(pfad.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (temp < 0)
        return 0;
    const int kopie = ::dup(temp);
    DIR *d = kopie >= 0 ? ::fdopendir(kopie) : nullptr;
    if (!d) {
        if (kopie >= 0)
            ::close(kopie);
        ::close(temp);
        return 0;
    }
    int entfernt = 0;
    while (const dirent *e = ::readdir(d)) {
        if (!istKopieOrdner(e->d_name) || !raeumeOrdnerAuf(temp, e->d_name))
            continue;
        Debug::SchreibeDebug(
            QStringLiteral("Kopie eines beendeten Laufs entfernt: ")
            + QDir::toNativeSeparators(QDir::temp().filePath(QFile::decodeName(e->d_name))));
        ++entfernt;
    }
    ::closedir(d);
    ::close(temp);
    return entfernt;
}

} // namespace RettungsOrdner
