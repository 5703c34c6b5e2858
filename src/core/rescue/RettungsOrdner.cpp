#include "core/rescue/RettungsOrdner.h"

#include "core/dbbase/DBSperre.h"
#include "core/prefs/GlobaleDaten.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Programm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QVector>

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

enum class Befund { Entfernt, InBenutzung, Fremd };

// A folder made beside a name: its device and inode, and the token its marking holds, which
// its record holds too (a folder made anew may get the same inode).
struct Kennung
{
    struct stat st
    {
    };
    QByteArray zeichen;
};

// The folder name in the folder oben, when it is this program's and the current user's (and,
// where kennung is given, the folder made then) and its process has gone: removed while this
// process holds its marking, so that no other start removes it at the same time.
Befund raeumeOrdnerAuf(int oben, const char *name, const Kennung *kennung = nullptr)
{
    const int ordner = ::openat(oben, name, O_RDONLY | O_DIRECTORY | OhneLink);
    if (ordner < 0)
        return Befund::Fremd;
    Befund befund = Befund::Fremd;
    struct stat o
    {
    };
    if (::fstat(ordner, &o) == 0 && S_ISDIR(o.st_mode) && o.st_uid == ::geteuid()
        && (!kennung || gleicherOrdner(o, kennung->st))) {
        const int marke
            = ::openat(ordner, QFile::encodeName(Marke()).constData(), O_RDWR | OhneLink);
        struct stat m
        {
        };
        QByteArray inhalt(256, '\0');
        const bool gezeichnet = !kennung
            || (marke >= 0
                && QByteArray(inhalt.constData(),
                              std::max<ssize_t>(0, ::pread(marke, inhalt.data(), 256, 0)))
                        .split(' ')
                        .value(2)
                        .trimmed()
                    == kennung->zeichen);
        if (marke >= 0 && ::fstat(marke, &m) == 0 && S_ISREG(m.st_mode) && m.st_uid == ::geteuid()
            && gezeichnet) {
            befund = Befund::InBenutzung;
            struct stat jetzt
            {
            };
            // Still the folder that was opened under that name.
            if (sperreMarke(marke) && ::fstatat(oben, name, &jetzt, AT_SYMLINK_NOFOLLOW) == 0
                && gleicherOrdner(jetzt, o)) {
                leereOrdner(ordner);
                befund = ::unlinkat(oben, name, AT_REMOVEDIR) == 0 ? Befund::Entfernt
                                                                   : Befund::InBenutzung;
            }
        }
        if (marke >= 0)
            ::close(marke);
    }
    ::close(ordner);
    return befund;
}

// ---- Folders outside the temporary folder, by their records ---------------------------------

// A record in the settings folder: the folder's path, its device, inode and token, the lock
// file of the name its file is to take, and that name; one a line.
QString vermerkPraefix()
{
    return Programm::Name() + QStringLiteral(".underway-");
}

bool istVermerk(const char *name)
{
    const QString n = QFile::decodeName(name);
    return n.size() == vermerkPraefix().size() + 6 && n.startsWith(vermerkPraefix());
}

// The folders beside a file are hidden, and named as the temporary folder's are.
bool istOrdnerDaneben(const QString &name)
{
    return name.size() == 1 + ordnerPraefix().size() + 6
        && name.startsWith(QLatin1Char('.') + ordnerPraefix());
}

// The lock file sperre of the file ziel, which was never made, when it is the current user's
// and nobody holds it any more (QLockFile: its process has gone).
bool raeumeSperreAuf(const QString &sperre, const QString &ziel)
{
    struct stat st
    {
    };
    // A file made under that name has a lock of its own.
    if (::lstat(QFile::encodeName(ziel).constData(), &st) == 0 || errno != ENOENT)
        return false;
    if (::lstat(QFile::encodeName(sperre).constData(), &st) != 0 || !S_ISREG(st.st_mode)
        || st.st_uid != ::geteuid())
        return false;
    QLockFile l(sperre);
    l.setStaleLockTime(0);
    if (!l.tryLock(0))
        return false;
    // Letting go of it removes it.
    l.unlock();
    return true;
}

// The record name in the settings folder pref: its folder removed when its run has gone, the
// lock file of a file never made with it, and then the record. 1 when a folder went.
int raeumeVermerkAuf(int pref, const char *name)
{
    const int fd = ::openat(pref, name, O_RDONLY | OhneLink);
    if (fd < 0)
        return 0;
    struct stat st
    {
    };
    QByteArray inhalt;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
        && st.st_size < 65536) {
        inhalt.resize(qsizetype(st.st_size));
        if (::read(fd, inhalt.data(), size_t(inhalt.size())) != ssize_t(inhalt.size()))
            inhalt.clear();
    } else {
        // Not a record of this user's: left alone.
        ::close(fd);
        return 0;
    }
    ::close(fd);
    const QStringList z = QString::fromUtf8(inhalt).split(QLatin1Char('\n'));
    const QStringList teile = z.value(1).split(QLatin1Char(' '));
    bool ok1 = false, ok2 = false;
    Kennung gemacht;
    gemacht.st.st_dev = dev_t(teile.value(0).toULongLong(&ok1));
    gemacht.st.st_ino = ino_t(teile.value(1).toULongLong(&ok2));
    gemacht.zeichen = teile.value(2).toLatin1();
    const QFileInfo ordner(z.value(0));
    Befund befund = Befund::Fremd;
    if (z.size() >= 4 && ok1 && ok2 && gemacht.zeichen.size() >= 16 && ordner.isAbsolute()
        && istOrdnerDaneben(ordner.fileName())) {
        const int oben = ::open(QFile::encodeName(ordner.absolutePath()).constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Where it is cannot be reached now (a disk not there): asked again at the next start.
        if (oben < 0)
            return 0;
        befund = raeumeOrdnerAuf(oben, QFile::encodeName(ordner.fileName()).constData(), &gemacht);
        ::close(oben);
        // Its run goes on.
        if (befund == Befund::InBenutzung)
            return 0;
        if (befund == Befund::Entfernt)
            Debug::SchreibeDebug(QStringLiteral("Unfertige Datei eines beendeten Laufs entfernt: ")
                                 + QDir::toNativeSeparators(ordner.filePath()));
        if (raeumeSperreAuf(z.at(2), z.at(3)))
            Debug::SchreibeDebug(QStringLiteral("Sperrdatei eines beendeten Laufs entfernt: ")
                                 + QDir::toNativeSeparators(z.at(2)));
    }
    ::unlinkat(pref, name, 0);
    return befund == Befund::Entfernt ? 1 : 0;
}

int raeumeVermerkeAuf()
{
    if (GlobaleDaten::PrefOrdner.isEmpty())
        return 0;
    const int pref = ::open(QFile::encodeName(GlobaleDaten::PrefOrdner).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pref < 0)
        return 0;
    const int kopie = ::dup(pref);
    DIR *d = kopie >= 0 ? ::fdopendir(kopie) : nullptr;
    if (!d) {
        if (kopie >= 0)
            ::close(kopie);
        ::close(pref);
        return 0;
    }
    QVector<QByteArray> namen;
    while (const dirent *e = ::readdir(d))
        if (istVermerk(e->d_name))
            namen << QByteArray(e->d_name);
    ::closedir(d);
    int entfernt = 0;
    for (const QByteArray &n : std::as_const(namen))
        entfernt += raeumeVermerkAuf(pref, n.constData());
    ::close(pref);
    return entfernt;
}

// Copies the file von into the folder ordner as name, made there anew.
bool kopiere(const QString &von, int ordner, const QString &name, QString &fehler)
{
    const int q = ::open(QFile::encodeName(von).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (q < 0) {
        fehler = ordnerFehler(errno) + QStringLiteral(": ") + QDir::toNativeSeparators(von);
        return false;
    }
    const int z = ::openat(ordner, QFile::encodeName(name).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | OhneLink, S_IRUSR | S_IWUSR);
    bool ok = z >= 0;
    // The kernel copies within itself where it can; a read and write of a large block each
    // where it cannot.
    bool imKern = true;
    QByteArray puffer;
    while (ok) {
        ssize_t n = -1;
        if (imKern) {
            n = ::copy_file_range(q, nullptr, z, nullptr, size_t(1) << 30, 0);
            if (n < 0
                && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                imKern = false;
                puffer.resize(1 << 20);
                continue;
            }
        } else {
            n = ::read(q, puffer.data(), size_t(puffer.size()));
            for (ssize_t geschrieben = 0; n > 0 && geschrieben < n;) {
                const ssize_t w
                    = ::write(z, puffer.constData() + geschrieben, size_t(n - geschrieben));
                if (w < 0) {
                    if (errno == EINTR)
                        continue;
                    n = -1;
                    break;
                }
                geschrieben += w;
            }
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
    }
    if (!ok)
        fehler = ordnerFehler(errno) + QStringLiteral(": ") + QDir::toNativeSeparators(von);
    if (z >= 0 && ::close(z) != 0 && ok) {
        fehler = ordnerFehler(errno);
        ok = false;
    }
    ::close(q);
    return ok;
}

const char *const journale[] = {"-journal", "-wal"};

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
    if (!m_vermerk.isEmpty())
        QFile::remove(m_vermerk);
    // The lock goes last: until the folder is gone, no start takes it for one left behind.
    if (m_marke >= 0)
        ::close(m_marke);
}

std::unique_ptr<Ordner> Ordner::Mache(QByteArray muster, QString &fehler, const QByteArray &zeichen)
{
    std::unique_ptr<Ordner> o(new Ordner);
    if (!::mkdtemp(muster.data())) {
        fehler = ordnerFehler(errno);
        return nullptr;
    }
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
        QByteArray wer = Programm::Name().toUtf8() + ' ' + QByteArray::number(::getpid());
        if (!zeichen.isEmpty())
            wer += ' ' + zeichen;
        wer += '\n';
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

std::unique_ptr<Ordner> Neu(QString &fehler)
{
    return Ordner::Mache(
        QFile::encodeName(QDir::temp().filePath(ordnerPraefix() + QStringLiteral("XXXXXX"))),
        fehler);
}

std::unique_ptr<Ordner> NeuBei(const QString &ziel, QString &fehler)
{
    const QFileInfo fi(ziel);
    // Its marking and its record hold the same token: a folder made anew under its name is not
    // it, whatever inode it gets.
    QByteArray zeichen(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(zeichen.data()), 4);
    zeichen = zeichen.toHex();
    std::unique_ptr<Ordner> o
        = Ordner::Mache(QFile::encodeName(fi.absoluteDir().filePath(
                            QLatin1Char('.') + ordnerPraefix() + QStringLiteral("XXXXXX"))),
                        fehler, zeichen);
    struct stat st
    {
    };
    if (!o || o->m_marke < 0 || GlobaleDaten::PrefOrdner.isEmpty()
        || ::fstat(o->m_ordner, &st) != 0)
        return o;
    QTemporaryFile vermerk(
        QDir(GlobaleDaten::PrefOrdner).filePath(vermerkPraefix() + QStringLiteral("XXXXXX")));
    vermerk.setAutoRemove(false);
    const QByteArray inhalt = (QStringList {o->m_pfad,
                                            QStringLiteral("%1 %2 %3")
                                                .arg(quint64(st.st_dev))
                                                .arg(quint64(st.st_ino))
                                                .arg(QString::fromLatin1(zeichen)),
                                            DBSperre::SperrDatei(ziel), fi.absoluteFilePath()}
                                   .join(QLatin1Char('\n'))
                               + QLatin1Char('\n'))
                                  .toUtf8();
    if (vermerk.open() && vermerk.write(inhalt) == inhalt.size() && vermerk.flush()) {
        o->m_vermerk = vermerk.fileName();
    } else {
        // Unrecorded, a folder that a killed run leaves stays where it is.
        Debug::SchreibeDebug(QStringLiteral("Ordner nicht vermerkt: ") + vermerk.errorString());
        vermerk.remove();
    }
    return o;
}

bool HatJournal(const QString &datei)
{
    for (const char *rest : journale) {
        const QFileInfo f(datei + QLatin1String(rest));
        if (f.isFile() && f.size() > 0)
            return true;
    }
    return false;
}

std::unique_ptr<Ordner> MitJournal(const QString &datei, QString &kopie, QString &fehler)
{
    std::unique_ptr<Ordner> o = Neu(fehler);
    if (!o)
        return nullptr;
    const QString name = QFileInfo(datei).fileName();
    qint64 groesse = QFileInfo(datei).size();
    for (const char *rest : journale)
        groesse += std::max<qint64>(0, QFileInfo(datei + QLatin1String(rest)).size());
    const qint64 frei = QStorageInfo(o->Pfad()).bytesAvailable();
    if (frei >= 0 && frei < groesse) {
        fehler = QStringLiteral("no room in ") + QDir::toNativeSeparators(o->Pfad());
        return nullptr;
    }
    if (!kopiere(datei, o->m_ordner, name, fehler))
        return nullptr;
    for (const char *rest : journale)
        if (QFileInfo(datei + QLatin1String(rest)).isFile()
            && !kopiere(datei + QLatin1String(rest), o->m_ordner, name + QLatin1String(rest),
                        fehler))
            return nullptr;
    kopie = QDir(o->Pfad()).filePath(name);
    {
        // Opening reads the list of tables, and with it the library rolls the journal back or
        // takes up the log; leaving the log writes its pages into the file.
        const gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(kopie, false);
        db->TryExecute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        db->Close();
    }
    // What stays was not played (a journal no transaction needs): it is no part of the copy.
    for (const char *rest : {"-journal", "-wal", "-shm"})
        QFile::remove(kopie + QLatin1String(rest));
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
        if (!istKopieOrdner(e->d_name) || raeumeOrdnerAuf(temp, e->d_name) != Befund::Entfernt)
            continue;
        Debug::SchreibeDebug(
            QStringLiteral("Kopie eines beendeten Laufs entfernt: ")
            + QDir::toNativeSeparators(QDir::temp().filePath(QFile::decodeName(e->d_name))));
        ++entfernt;
    }
    ::closedir(d);
    ::close(temp);
    return entfernt + raeumeVermerkeAuf();
}

} // namespace RettungsOrdner
