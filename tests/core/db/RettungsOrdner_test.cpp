#include "core/db/RettungsOrdner.h"
#include "framework/Programm.h"
#include "support/Dateien.h"
#include "support/Stoerungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A process of its own that holds the lock on a folder's marking as a running copy of the
// program does, until it is killed: the system lets go of the lock then, as after a kill -9.
class Halter
{
public:
    explicit Halter(const QString &marke)
    {
        const QByteArray pfad = QFile::encodeName(marke);
        int bereit[2];
        if (::pipe(bereit) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only what a child of a threaded process may do.
            const int fd = ::open(pfad.constData(), O_RDWR | O_CLOEXEC);
            struct flock fl
            {
            };
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            const char ok = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &fl) == 0 ? '1' : '0';
            [[maybe_unused]] const ssize_t n = ::write(bereit[1], &ok, 1);
            for (;;)
                ::pause();
        }
        ::close(bereit[1]);
        char ok = '0';
        if (m_pid > 0 && ::read(bereit[0], &ok, 1) == 1)
            m_haelt = ok == '1';
        ::close(bereit[0]);
    }
    ~Halter() { Toete(); }
    bool Haelt() const { return m_haelt; }
    void Toete()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_haelt = false;
};

class RettungsOrdnerTest : public ::testing::Test
{
protected:
    // A folder in the temporary folder named as the program names its copies' folders, holding
    // a copy and, unless ohneMarke, a marking that nobody holds.
    QString Ordner(const QString &name, bool ohneMarke = false)
    {
        const QString pfad = QDir(temp.path()).filePath(name);
        EXPECT_TRUE(QDir().mkpath(pfad));
        Dateien::schreibe(QDir(pfad).filePath(QStringLiteral("Sammlung.rsd")), "copy");
        if (!ohneMarke)
            Dateien::schreibe(Marke(pfad), "Gleisbuch 1\n");
        return pfad;
    }
    static QString Marke(const QString &ordner)
    {
        return QDir(ordner).filePath(RettungsOrdner::Marke());
    }
    int RaeumeAuf()
    {
        int n = 0;
        Stoerungen::MitTmpdir(temp.path(), [&] { n = RettungsOrdner::RaeumeAuf(); });
        return n;
    }

    QTemporaryDir temp;
    QTemporaryDir draussen; // outside the temporary folder
};

// A copy's folder is made marked and goes with its object, everything in it.
TEST_F(RettungsOrdnerTest, AFolderIsMadeMarkedAndGoesWithEverythingInIt)
{
    QString pfad;
    {
        std::unique_ptr<RettungsOrdner::Ordner> o;
        Stoerungen::MitTmpdir(temp.path(), [&] {
            QString fehler;
            o = RettungsOrdner::Neu(fehler);
            EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        });
        ASSERT_NE(o, nullptr);
        pfad = o->Pfad();
        EXPECT_EQ(QFileInfo(pfad).absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(pfad).fileName().startsWith(Programm::Name() + QLatin1Char('-')));
        EXPECT_EQ(QFileInfo(pfad).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                  QFile::Permissions());
        EXPECT_TRUE(QFileInfo(Marke(pfad)).isFile());
        Dateien::schreibe(QDir(pfad).filePath(QStringLiteral("Sammlung.rsd")), "copy");
        Dateien::schreibe(QDir(pfad).filePath(QStringLiteral("Sammlung.rsd-journal")), "j");
        // Held by this process: no start takes it for one left behind.
        EXPECT_EQ(RaeumeAuf(), 0);
        EXPECT_TRUE(QFileInfo(pfad).isDir());
    }
    EXPECT_FALSE(QFileInfo::exists(pfad));
}

// A start removes the folders of this program whose process has gone (killed, its lock let go
// by the system), and nothing else: not a folder another running copy holds, not a folder
// without the marking, not one of another name or another user, nothing through a symbolic
// link (named like a copy's folder, in its place as the marking, or inside a folder that goes).
TEST_F(RettungsOrdnerTest, AStartRemovesOnlyTheFoldersOfRunsThatHaveGone)
{
    const QString getoetet = Ordner(Programm::Name() + QStringLiteral("-a1b2c3"));
    const QString laeuft = Ordner(Programm::Name() + QStringLiteral("-d4e5f6"));
    Halter tot(Marke(getoetet));
    Halter lebt(Marke(laeuft));
    ASSERT_TRUE(tot.Haelt());
    ASSERT_TRUE(lebt.Haelt());
    // While both run, neither goes.
    EXPECT_EQ(RaeumeAuf(), 0);
    tot.Toete();

    // Inside the one that goes: a link to a folder outside, whose files stay.
    Dateien::schreibe(QDir(draussen.path()).filePath(QStringLiteral("wertvoll.txt")), "mine");
    ASSERT_TRUE(QFile::link(draussen.path(), QDir(getoetet).filePath(QStringLiteral("link"))));
    ASSERT_TRUE(QDir(getoetet).mkpath(QStringLiteral("innen/tiefer")));
    Dateien::schreibe(QDir(getoetet).filePath(QStringLiteral("innen/tiefer/x")), "x");

    const QString ohneMarke = Ordner(Programm::Name() + QStringLiteral("-g7h8i9"), true);
    const QString fremderName = Ordner(QStringLiteral("Anderes-j1k2l3"));
    const QString langerName = Ordner(Programm::Name() + QStringLiteral("-m4n5o6p7"));
    // A link named like a copy's folder, to a folder of a copy that nobody holds.
    const QString ziel = QDir(draussen.path()).filePath(QStringLiteral("ziel"));
    QDir().mkpath(ziel);
    Dateien::schreibe(Marke(ziel), "Gleisbuch 1\n");
    Dateien::schreibe(QDir(ziel).filePath(QStringLiteral("Sammlung.rsd")), "copy");
    const QString verlinkt
        = QDir(temp.path()).filePath(Programm::Name() + QStringLiteral("-q1r2s3"));
    ASSERT_TRUE(QFile::link(ziel, verlinkt));
    // A marking that is a link to a marking nobody holds.
    const QString markeVerlinkt = Ordner(Programm::Name() + QStringLiteral("-t4u5v6"), true);
    ASSERT_TRUE(QFile::link(Marke(ziel), Marke(markeVerlinkt)));
    // A marking that is a folder.
    const QString markeOrdner = Ordner(Programm::Name() + QStringLiteral("-w7x8y9"), true);
    ASSERT_TRUE(QDir().mkpath(Marke(markeOrdner)));

    QStringList bleiben {laeuft,   ohneMarke,     fremderName, langerName,
                         verlinkt, markeVerlinkt, markeOrdner};
    if (::geteuid() == 0) {
        // Another user's folder and marking.
        const QString fremd = Ordner(Programm::Name() + QStringLiteral("-z1z2z3"));
        for (const QString &p : {fremd, Marke(fremd)})
            ASSERT_EQ(::chown(QFile::encodeName(p).constData(), 65534, 65534), 0);
        bleiben << fremd;
    }

    EXPECT_EQ(RaeumeAuf(), 1);
    EXPECT_FALSE(QFileInfo::exists(getoetet)) << "the killed run's copy stays";
    for (const QString &p : std::as_const(bleiben))
        EXPECT_TRUE(QFileInfo(p).exists() || QFileInfo(p).isSymLink()) << p.toStdString();
    for (const QString &p : {laeuft, ohneMarke, fremderName, langerName, ziel})
        EXPECT_TRUE(QFileInfo::exists(QDir(p).filePath(QStringLiteral("Sammlung.rsd"))))
            << p.toStdString();
    EXPECT_TRUE(QFileInfo(verlinkt).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(Marke(ziel)));
    EXPECT_TRUE(QFileInfo::exists(QDir(draussen.path()).filePath(QStringLiteral("wertvoll.txt"))))
        << "removed through a link";

    // Once the other run has gone too, its folder goes at the next start.
    lebt.Toete();
    EXPECT_EQ(RaeumeAuf(), 1);
    EXPECT_FALSE(QFileInfo::exists(laeuft));
}

} // namespace
