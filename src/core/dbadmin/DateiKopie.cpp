#include "core/dbadmin/DateiKopie.h"

#include "framework/Werkstatt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace DateiKopie {

namespace {

// The reason of the system call just failed, its number kept in nr.
QString systemFehler(int &nr)
{
    nr = errno;
    return QString::fromLocal8Bit(std::strerror(nr));
}

// Closing the last name's descriptor of a large file frees its blocks, which takes as long as
// a good part of a copy: that happens on a worker, and the caller goes on. Should the job be
// dropped unrun (the program ending), the descriptor is closed all the same.
void schliesseImHintergrund(int fd)
{
    struct Offen
    {
        explicit Offen(int f)
            : fd(f)
        {
        }
        Offen(const Offen &) = delete;
        Offen &operator=(const Offen &) = delete;
        ~Offen() { ::close(fd); }
        int fd;
    };
    std::shared_ptr<Offen> offen;
    try {
        offen = std::make_shared<Offen>(fd);
    } catch (const std::bad_alloc &) {
        ::close(fd);
        return;
    }
    // Nobody waits for the closing, and a failure could only be told to nobody: the result
    // goes untaken.
    static_cast<void>(
        gb::Werkstatt::Allgemein().Stelle([o = std::move(offen)]() mutable { o.reset(); }));
}

// The file at pfad kept open, so that its blocks outlive its name; -1 when there is none.
// Never waits: whatever else stands at that name is not read.
int halte(const QString &pfad)
{
    return ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

// Copied in steps, each sent on to the disk as soon as it is written: the flush at the end
// then waits for the last step only, not for the whole file.
constexpr qint64 Schritt = qint64(64) << 20;

// Moves every byte from one descriptor to the other, in the kernel where it can.
bool uebertrage(int von, int nach, qint64 laenge, QString &fehler, int &nr)
{
    qint64 rest = laenge;
    qint64 geschickt = 0; // bytes handed to the disk's writeback
    bool kernel = true;
    QByteArray puffer;
    while (rest > 0) {
        ssize_t n = -1;
        if (kernel) {
            n = ::copy_file_range(von, nullptr, nach, nullptr, size_t(qMin(rest, Schritt)), 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL
                          || errno == EOPNOTSUPP)) {
                kernel = false;
                continue;
            }
        } else {
            if (puffer.isEmpty())
                puffer.resize(4 << 20);
            n = ::read(von, puffer.data(), size_t(qMin<qint64>(rest, puffer.size())));
            for (ssize_t geschrieben = 0; n > 0 && geschrieben < n;) {
                const ssize_t w = ::write(nach, puffer.constData() + geschrieben,
                                          size_t(n - geschrieben));
                if (w < 0) {
                    if (errno == EINTR)
                        continue;
                    fehler = systemFehler(nr);
                    return false;
                }
                geschrieben += w;
            }
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fehler = systemFehler(nr);
            return false;
        }
        if (n == 0) // the source got shorter while it was copied
            break;
        rest -= n;
        const qint64 geschrieben = laenge - rest;
        if (geschrieben - geschickt >= Schritt || rest == 0) {
            // Only a hint: fdatasync below is what makes the copy durable.
            ::sync_file_range(nach, geschickt, geschrieben - geschickt, SYNC_FILE_RANGE_WRITE);
            geschickt = geschrieben;
        }
    }
    if (rest != 0) {
        fehler = QStringLiteral("short copy");
        return false;
    }
    return true;
}

} // namespace

QString InOrdner(const QString &quelle, const QString &zielOrdner, QString &fehler,
                 int *fehlerNr)
{
    int nr = 0;
    if (!fehlerNr)
        fehlerNr = &nr;
    *fehlerNr = 0;
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly)) {
        fehler = ein.errorString();
        return QString();
    }
    const qint64 laenge = ein.size();
    QTemporaryFile aus(QDir(zielOrdner).filePath(QStringLiteral(".")
                                                 + QFileInfo(quelle).fileName()
                                                 + QStringLiteral(".XXXXXX")));
    if (!aus.open()) {
        *fehlerNr = errno;
        fehler = aus.errorString();
        return QString();
    }
    // The rights of the source, as a plain copy has them (a server copy must stay readable for
    // the other computers' users), and always the owner's own.
    aus.setPermissions(ein.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const int nach = aus.handle();
    if (!uebertrage(ein.handle(), nach, laenge, fehler, *fehlerNr))
        return QString();
    // Only a copy of the full length that reached the disk may replace anything.
    if (::fdatasync(nach) != 0) {
        fehler = systemFehler(*fehlerNr);
        return QString();
    }
    if (QFileInfo(aus.fileName()).size() != laenge || ein.size() != laenge) {
        fehler = QStringLiteral("size differs");
        return QString();
    }
    aus.setAutoRemove(false);
    return aus.fileName();
}

bool Umbenennen(const QString &von, const QString &ziel, QString &fehler)
{
    const int alt = halte(ziel);
    // rename() replaces the target in one step; QFile::rename would refuse an existing one.
    if (::rename(QFile::encodeName(von).constData(), QFile::encodeName(ziel).constData()) != 0) {
        int nr = 0;
        fehler = systemFehler(nr);
        if (alt >= 0)
            ::close(alt);
        return false;
    }
    if (alt >= 0)
        schliesseImHintergrund(alt);
    return true;
}

bool Entferne(const QString &pfad)
{
    const int alt = halte(pfad);
    const bool ok = QFile::remove(pfad);
    if (alt >= 0)
        schliesseImHintergrund(alt);
    return ok;
}

bool Kopiere(const QString &quelle, const QString &ziel, QString &fehler, int *fehlerNr)
{
    const QString neu = InOrdner(quelle, QFileInfo(ziel).absolutePath(), fehler, fehlerNr);
    if (neu.isEmpty())
        return false;
    if (!Umbenennen(neu, ziel, fehler)) {
        QFile::remove(neu);
        return false;
    }
    return true;
}

bool GleicheDatei(const QString &a, const QString &b)
{
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    if (QDir::toNativeSeparators(fa.absoluteFilePath())
            .compare(QDir::toNativeSeparators(fb.absoluteFilePath()), Qt::CaseInsensitive)
        == 0)
        return true;
    const QString ka = fa.canonicalFilePath();
    return !ka.isEmpty() && ka == fb.canonicalFilePath();
}

} // namespace DateiKopie
