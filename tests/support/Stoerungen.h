#pragma once

// Faults of the surroundings, made for real: a PostgreSQL server of the test's own that it
// kills and starts again, a small disk (a tmpfs), a disk whose blocks change beneath its file
// system (a loop-mounted image) and a file or folder made immutable. Root only
// (CI runs as root): the cases skip without it. Header only: the test programs know the source
// folder, where scripts/start-postgres lies.

#include "support/WechselUmgebung.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Stoerungen {

inline bool IstRoot()
{
    return ::geteuid() == 0;
}

// Runs a program and waits; true when it ended with exit code 0.
inline bool Rufe(const QString &programm, const QStringList &argumente, QByteArray *ausgabe = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    if (!p.waitForFinished(120000))
        return false;
    if (ausgabe)
        *ausgabe = p.readAll();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A PostgreSQL server of the test's own on a free port. While it lives the test fixtures make
// their databases on it (GB_TEST_PGHOST and GB_TEST_PGPORT point to it); the test can kill it
// as a crash or a pulled cable would (Halte) and start it again (Setze fort).
class EigenerServer
{
public:
    EigenerServer()
        : m_host(qgetenv("GB_TEST_PGHOST"))
        , m_port(qgetenv("GB_TEST_PGPORT"))
    {
        // Cases run in parallel: another may take the port between the look and the start.
        for (int versuch = 0; versuch < 3 && !m_laeuft; ++versuch) {
            if (versuch > 0)
                skript({QStringLiteral("--stop"), m_dir.path()});
            m_portNr = FreierPort();
            m_laeuft = skript({m_dir.path(), QString::number(m_portNr)});
        }
        if (!m_laeuft)
            return;
        qputenv("GB_TEST_PGHOST", "127.0.0.1");
        qputenv("GB_TEST_PGPORT", QByteArray::number(m_portNr));
    }
    ~EigenerServer()
    {
        skript({QStringLiteral("--stop"), m_dir.path()});
        qputenv("GB_TEST_PGHOST", m_host);
        qputenv("GB_TEST_PGPORT", m_port);
    }
    EigenerServer(const EigenerServer &) = delete;
    EigenerServer &operator=(const EigenerServer &) = delete;

    bool Laeuft() const { return m_laeuft; }
    bool Angehalten() const { return m_angehalten; }
    QString Log() const { return m_log; }
    // pg_ctl -m immediate: every connection is cut at once, nothing is shut down in order.
    void Halte()
    {
        skript({QStringLiteral("--halt"), m_dir.path()});
        m_angehalten = true;
    }
    bool SetzeFort()
    {
        m_angehalten = false;
        return skript({QStringLiteral("--resume"), m_dir.path(), QString::number(m_portNr)});
    }

    // The user, a superuser made here, logs in on 127.0.0.1 only with the password, as on a
    // server set up with passwords; the others are trusted as before. The server starts again
    // to read its rules.
    bool MitPasswort(const QString &user, const QString &passwort)
    {
        try {
            gb::DatenbankPtr db = gb::Datenbank::OeffnePostgreSQL(
                QStringLiteral("postgres"), QStringLiteral("127.0.0.1"), m_portNr,
                QStringLiteral("postgres"), QString());
            db->SQLExecute(QStringLiteral("CREATE ROLE \"%1\" LOGIN SUPERUSER PASSWORD '%2'")
                               .arg(user, passwort));
        } catch (const gb::DBFehler &e) {
            m_log += e.message();
            return false;
        }
        QFile hba(QDir(m_dir.path()).filePath(QStringLiteral("data/pg_hba.conf")));
        if (!hba.open(QIODevice::ReadOnly))
            return false;
        const QByteArray regeln = hba.readAll();
        hba.close();
        if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        hba.write("host all \"" + user.toUtf8() + "\" 127.0.0.1/32 scram-sha-256\n" + regeln);
        hba.close();
        Halte();
        return SetzeFort();
    }

private:
    bool skript(const QStringList &argumente)
    {
        // A commit must reach the disk before it is answered: the halt is a crash.
        qputenv("GB_PG_EXTRA", "-c synchronous_commit=on");
        QByteArray aus;
        const bool ok
            = Rufe(QStringLiteral(GB_QUELLORDNER "/scripts/start-postgres"), argumente, &aus);
        qunsetenv("GB_PG_EXTRA");
        m_log += QString::fromUtf8(aus);
        return ok;
    }

    QTemporaryDir m_dir {QStringLiteral("/tmp/gleisbuch-eigen-XXXXXX")};
    QByteArray m_host;
    QByteArray m_port;
    int m_portNr = 0;
    bool m_laeuft = false;
    bool m_angehalten = false;
    QString m_log;
};

// A test suite on a server of its own, started once for the suite. The cases' SetUp checks
// ServerBereit first (SKIP_WITHOUT_ROOT, then an assertion), and one that halted the server
// has it resumed at its end.
template<class Basis> class AufEigenemServer : public Basis
{
protected:
    static void SetUpTestSuite()
    {
        if (IstRoot())
            server = new EigenerServer;
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    static ::testing::AssertionResult ServerBereit()
    {
        if (server && server->Laeuft())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "the server did not start: " << (server ? server->Log().toStdString() : "");
    }
    static void ServerZurueck()
    {
        if (server && server->Angehalten())
            server->SetzeFort();
    }
    static inline EigenerServer *server = nullptr;
};

// Runs f with TMPDIR at ordner, so that the fixture's database is made there.
template <class F>
void MitTmpdir(const QString &ordner, F &&f)
{
    const bool hatte = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray alt = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(ordner));
    f();
    if (hatte)
        qputenv("TMPDIR", alt);
    else
        qunsetenv("TMPDIR");
}

// A tmpfs of the given size, mounted for the object's lifetime.
class KleinePlatte
{
public:
    explicit KleinePlatte(qint64 bytes)
    {
        m_ok = Rufe(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), m_dir.path()});
    }
    ~KleinePlatte()
    {
        if (m_ok)
            Rufe(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }
    KleinePlatte(const KleinePlatte &) = delete;
    KleinePlatte &operator=(const KleinePlatte &) = delete;

    bool Bereit() const { return m_ok; }
    QString Pfad(const QString &name = QString()) const
    {
        return name.isEmpty() ? m_dir.path() : QDir(m_dir.path()).filePath(name);
    }
    // Fills what is left with one file, but for about rest bytes.
    void Fuelle(qint64 rest = 0)
    {
        QFile f(Pfad(QStringLiteral("fuellung")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        const QByteArray block(64 * 1024, 'x');
        while (f.write(block) == block.size() && f.flush()) { }
        f.close();
        if (rest > 0)
            f.resize(qMax<qint64>(0, f.size() - rest));
    }
    void Leere() { QFile::remove(Pfad(QStringLiteral("fuellung"))); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// An ext4 file system in an image file, mounted through a loop device for the object's
// lifetime. Its files' bytes can be overwritten beneath it, through the image, as a disk that
// returns other bytes without an error or an image restored under the mounted file system
// does: everything the file system records of the file (device, inode, size, times) stays.
class Abbild
{
public:
    explicit Abbild(qint64 bytes)
        : m_bild(QDir(m_bildOrdner.path()).filePath(QStringLiteral("abbild.img")))
    {
        QFile f(m_bild);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(bytes))
            return;
        f.close();
        m_ok = Rufe(QStringLiteral("mkfs.ext4"),
                    {QStringLiteral("-q"), QStringLiteral("-F"), m_bild})
            && Rufe(QStringLiteral("mount"),
                    {QStringLiteral("-o"), QStringLiteral("loop"), m_bild, m_dir.path()});
    }
    ~Abbild()
    {
        if (m_ok)
            Rufe(QStringLiteral("umount"), {m_dir.path()});
    }
    Abbild(const Abbild &) = delete;
    Abbild &operator=(const Abbild &) = delete;

    bool Bereit() const { return m_ok; }
    QString Pfad() const { return m_dir.path(); }

    // Writes bytes over the file's own from stelle on, into the blocks that hold them in the
    // image, and lets the system forget the pages of the file it keeps, so that the next read
    // of the file finds the new bytes. False when a block could not be found or written.
    bool Ueberschreibe(const QString &datei, qint64 stelle, const QByteArray &bytes) const
    {
        const int fd = ::open(QFile::encodeName(datei).constData(), O_RDONLY | O_CLOEXEC);
        const int bild = ::open(QFile::encodeName(m_bild).constData(), O_RDWR | O_CLOEXEC);
        bool ok = fd >= 0 && bild >= 0 && ::fsync(fd) == 0;
        for (qint64 i = 0; ok && i < bytes.size();) {
            // Where the extent that holds byte stelle + i lies in the image.
            alignas(fiemap) char puffer[sizeof(fiemap) + sizeof(fiemap_extent)] = {};
            auto *karte = reinterpret_cast<fiemap *>(puffer);
            karte->fm_start = quint64(stelle + i);
            karte->fm_length = quint64(bytes.size() - i);
            karte->fm_flags = FIEMAP_FLAG_SYNC;
            karte->fm_extent_count = 1;
            ok = ::ioctl(fd, FS_IOC_FIEMAP, karte) == 0 && karte->fm_mapped_extents == 1;
            if (!ok)
                break;
            const fiemap_extent &e = karte->fm_extents[0];
            const qint64 hier = stelle + i;
            const qint64 n
                = std::min<qint64>(bytes.size() - i, qint64(e.fe_logical + e.fe_length) - hier);
            const qint64 ort = qint64(e.fe_physical) + (hier - qint64(e.fe_logical));
            ok = n > 0 && ::pwrite(bild, bytes.constData() + i, size_t(n), off_t(ort)) == n;
            i += n;
        }
        ok = ok && ::fsync(bild) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
        if (fd >= 0)
            ::close(fd);
        if (bild >= 0)
            ::close(bild);
        return ok;
    }

private:
    QTemporaryDir m_bildOrdner;
    QTemporaryDir m_dir;
    QString m_bild;
    bool m_ok = false;
};

// chattr +i on a file or folder for the object's lifetime (even root cannot write it then).
class Unveraenderlich
{
public:
    explicit Unveraenderlich(const QString &pfad)
        : m_pfad(pfad)
    {
        m_ok = Rufe(QStringLiteral("chattr"), {QStringLiteral("+i"), m_pfad});
    }
    ~Unveraenderlich() { Aufheben(); }
    Unveraenderlich(const Unveraenderlich &) = delete;
    Unveraenderlich &operator=(const Unveraenderlich &) = delete;

    bool Gesetzt() const { return m_ok; }
    void Aufheben()
    {
        if (m_ok)
            Rufe(QStringLiteral("chattr"), {QStringLiteral("-i"), m_pfad});
        m_ok = false;
    }

private:
    QString m_pfad;
    bool m_ok = false;
};

} // namespace Stoerungen

#define SKIP_WITHOUT_ROOT()                                                                        \
    do {                                                                                           \
        if (!Stoerungen::IstRoot())                                                                \
            GTEST_SKIP() << "needs root (mount, chattr, a server of its own)";                     \
    } while (0)
