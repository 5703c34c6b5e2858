#include "core/dbbase/DBSperre.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/rescue/RettungsOrdner.h"
#include "framework/Programm.h"
#include "support/Dateien.h"
#include "support/Stoerungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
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

// A rescue's folder beside the name it was to take, as a run killed while it wrote leaves it:
// the folder (marked, with the new file and its journal), its record in the settings folder
// (the folder, its device, inode and the token its marking holds, the name's lock file, the
// name) and the lock file, which names a process that has gone.
struct Daneben
{
    QString ziel;
    QString ordner;
    QString vermerk;
    QString sperre;

    Daneben(const QString &pref, const QString &ziel_, const QString &name)
        : ziel(ziel_)
        , ordner(QDir(QFileInfo(ziel_).path()).filePath(name))
        , vermerk(
              QDir(pref).filePath(Programm::Name() + QStringLiteral(".underway-") + name.right(6)))
        , sperre(DBSperre::SperrDatei(ziel_))
    {
        EXPECT_TRUE(QDir().mkpath(ordner));
        Dateien::schreibe(QDir(ordner).filePath(QStringLiteral("neu.rsd")), "partial");
        Dateien::schreibe(QDir(ordner).filePath(QStringLiteral("neu.rsd-journal")), "journal");
        const QString zeichen = QStringLiteral("0123456789abcdef") + name.right(6);
        Dateien::schreibe(QDir(ordner).filePath(RettungsOrdner::Marke()),
                          "Gleisbuch 1 " + zeichen.toLatin1() + '\n');
        struct stat st
        {
        };
        EXPECT_EQ(::stat(QFile::encodeName(ordner).constData(), &st), 0);
        Dateien::schreibe(vermerk,
                          (QStringList {ordner,
                                        QStringLiteral("%1 %2 %3")
                                            .arg(quint64(st.st_dev))
                                            .arg(quint64(st.st_ino))
                                            .arg(zeichen),
                                        sperre, ziel}
                               .join(QLatin1Char('\n'))
                           + QLatin1Char('\n'))
                              .toUtf8());
        // A process that has gone: a child already waited for.
        const pid_t kind = ::fork();
        if (kind == 0)
            ::_exit(0);
        ::waitpid(kind, nullptr, 0);
        Dateien::schreibe(sperre,
                          QStringLiteral("%1\n%2\n%3\n")
                              .arg(kind)
                              .arg(QCoreApplication::applicationName(), QSysInfo::machineHostName())
                              .toUtf8());
    }
};

} // namespace

namespace {

class RettungsOrdnerDaneben : public RettungsOrdnerTest
{
protected:
    void SetUp() override
    {
        m_pref = GlobaleDaten::PrefOrdner;
        GlobaleDaten::PrefOrdner = pref.path();
    }
    void TearDown() override { GlobaleDaten::PrefOrdner = m_pref; }
    QString Ziel(const QString &name) const { return QDir(sammlung.path()).filePath(name); }
    QStringList Vermerke() const
    {
        return QDir(pref.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir pref; // the settings folder
    QTemporaryDir sammlung; // the collector's folder where the new database goes

private:
    QString m_pref;
};

} // namespace

// A rescue's folder beside the name its new file is to take is made hidden and marked, and
// recorded in the settings folder; while its object lives no start takes it for one left
// behind, and with its object it goes, record and all.
TEST_F(RettungsOrdnerDaneben, AFolderBesideANameIsRecordedAndGoesWithItsObject)
{
    const QString ziel = Ziel(QStringLiteral("Sammlung (rescued).rsd"));
    QString pfad;
    {
        QString fehler;
        const std::unique_ptr<RettungsOrdner::Ordner> o = RettungsOrdner::NeuBei(ziel, fehler);
        ASSERT_NE(o, nullptr) << fehler.toStdString();
        pfad = o->Pfad();
        EXPECT_EQ(QFileInfo(pfad).absolutePath(), QFileInfo(sammlung.path()).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(pfad).fileName().startsWith(QLatin1Char('.') + Programm::Name()
                                                          + QLatin1Char('-')));
        EXPECT_TRUE(QFileInfo(Marke(pfad)).isFile());
        ASSERT_EQ(Vermerke().size(), 1);
        const QStringList vermerk
            = QString::fromUtf8(Dateien::lies(QDir(pref.path()).filePath(Vermerke().first())))
                  .split(QLatin1Char('\n'));
        EXPECT_EQ(vermerk.value(0), pfad);
        EXPECT_EQ(vermerk.value(2), DBSperre::SperrDatei(ziel));
        EXPECT_EQ(vermerk.value(3), QFileInfo(ziel).absoluteFilePath());
        Dateien::schreibe(QDir(pfad).filePath(QStringLiteral("neu.rsd")), "partial");
        EXPECT_EQ(RaeumeAuf(), 0);
        EXPECT_TRUE(QFileInfo(pfad).isDir());
        EXPECT_EQ(Vermerke().size(), 1);
    }
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_EQ(Vermerke(), QStringList());
}

// What a rescue killed while it wrote leaves beside the name it was to take goes at the next
// start: its folder with the new file and its journal, the record, and the lock file of the file
// never made. Left alone: the folder of a rescue still running (and its record, until it has
// gone), a folder of another user, a symbolic link in the folder's place, a folder made anew
// under its name, the lock file of a file that was made, a lock file that is a link or another
// user's, a record that is a link or another user's.
TEST_F(RettungsOrdnerDaneben, AStartRemovesWhatAKilledRescueLeftAndNothingElse)
{
    const QString pfad = pref.path();
    const Daneben getoetet(pfad, Ziel(QStringLiteral("a.rsd")),
                           QStringLiteral(".Gleisbuch-a1a1a1"));
    const Daneben laeuft(pfad, Ziel(QStringLiteral("b.rsd")), QStringLiteral(".Gleisbuch-b2b2b2"));
    Halter lebt(Marke(laeuft.ordner));
    ASSERT_TRUE(lebt.Haelt());

    // A link in the folder's place, to a folder of a rescue that nobody holds.
    const Daneben verlinkt(pfad, Ziel(QStringLiteral("c.rsd")),
                           QStringLiteral(".Gleisbuch-c3c3c3"));
    const QString woanders = QDir(draussen.path()).filePath(QStringLiteral("woanders"));
    ASSERT_TRUE(QDir().rename(verlinkt.ordner, woanders));
    ASSERT_TRUE(QFile::link(woanders, verlinkt.ordner));
    // A folder made anew under the name: the user's own.
    const Daneben neuGemacht(pfad, Ziel(QStringLiteral("d.rsd")),
                             QStringLiteral(".Gleisbuch-d4d4d4"));
    ASSERT_TRUE(QDir(neuGemacht.ordner).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(neuGemacht.ordner));
    Dateien::schreibe(Marke(neuGemacht.ordner), "Gleisbuch 1\n");
    // (The file system may give it the inode of the one removed.)
    Dateien::schreibe(QDir(neuGemacht.ordner).filePath(QStringLiteral("wertvoll.rsd")), "mine");
    // The file was made and took the name: its lock is its own.
    const Daneben gemacht(pfad, Ziel(QStringLiteral("e.rsd")), QStringLiteral(".Gleisbuch-e5e5e5"));
    Dateien::schreibe(gemacht.ziel, "made");
    // A lock file that is a link to one of a process that has gone.
    const Daneben sperreVerlinkt(pfad, Ziel(QStringLiteral("f.rsd")),
                                 QStringLiteral(".Gleisbuch-f6f6f6"));
    const QString andereSperre = QDir(draussen.path()).filePath(QStringLiteral("andere.lock"));
    ASSERT_TRUE(QFile::rename(sperreVerlinkt.sperre, andereSperre));
    ASSERT_TRUE(QFile::link(andereSperre, sperreVerlinkt.sperre));
    // A record that is a link to one of a folder that nobody holds.
    const Daneben vermerkVerlinkt(pfad, Ziel(QStringLiteral("g.rsd")),
                                  QStringLiteral(".Gleisbuch-g7g7g7"));
    const QString andererVermerk = QDir(draussen.path()).filePath(QStringLiteral("vermerk"));
    ASSERT_TRUE(QFile::rename(vermerkVerlinkt.vermerk, andererVermerk));
    ASSERT_TRUE(QFile::link(andererVermerk, vermerkVerlinkt.vermerk));

    QStringList bleiben {laeuft.ordner,
                         laeuft.vermerk,
                         laeuft.sperre,
                         verlinkt.ordner,
                         woanders,
                         QDir(woanders).filePath(QStringLiteral("neu.rsd")),
                         neuGemacht.ordner,
                         QDir(neuGemacht.ordner).filePath(QStringLiteral("wertvoll.rsd")),
                         gemacht.sperre,
                         gemacht.ziel,
                         sperreVerlinkt.sperre,
                         andereSperre,
                         vermerkVerlinkt.vermerk,
                         andererVermerk,
                         vermerkVerlinkt.ordner,
                         vermerkVerlinkt.sperre};
    QStringList gehen {getoetet.ordner,       getoetet.vermerk,      getoetet.sperre,
                       verlinkt.vermerk,      verlinkt.sperre,       neuGemacht.vermerk,
                       neuGemacht.sperre,     gemacht.ordner,        gemacht.vermerk,
                       sperreVerlinkt.ordner, sperreVerlinkt.vermerk};
    if (::geteuid() == 0) {
        // Another user's folder, lock file and record.
        const Daneben fremd(pfad, Ziel(QStringLiteral("h.rsd")),
                            QStringLiteral(".Gleisbuch-h8h8h8"));
        for (const QString &p : {fremd.ordner, Marke(fremd.ordner), fremd.sperre})
            ASSERT_EQ(::chown(QFile::encodeName(p).constData(), 65534, 65534), 0);
        const Daneben fremderVermerk(pfad, Ziel(QStringLiteral("i.rsd")),
                                     QStringLiteral(".Gleisbuch-i9i9i9"));
        ASSERT_EQ(::chown(QFile::encodeName(fremderVermerk.vermerk).constData(), 65534, 65534), 0);
        bleiben << fremd.ordner << fremd.sperre << fremderVermerk.vermerk << fremderVermerk.ordner
                << fremderVermerk.sperre;
        gehen << fremd.vermerk;
    }

    EXPECT_EQ(RaeumeAuf(), 3);
    for (const QString &p : std::as_const(gehen))
        EXPECT_FALSE(QFileInfo(p).exists() || QFileInfo(p).isSymLink())
            << "stays: " << p.toStdString();
    for (const QString &p : std::as_const(bleiben))
        EXPECT_TRUE(QFileInfo(p).exists() || QFileInfo(p).isSymLink())
            << "went: " << p.toStdString();
    EXPECT_TRUE(QFileInfo(verlinkt.ordner).isSymLink());
    EXPECT_TRUE(QFileInfo(sperreVerlinkt.sperre).isSymLink());

    // Once the running one has gone too, its folder goes at the next start, with its record.
    lebt.Toete();
    EXPECT_EQ(RaeumeAuf(), 1);
    for (const QString &p : {laeuft.ordner, laeuft.vermerk, laeuft.sperre})
        EXPECT_FALSE(QFileInfo::exists(p)) << p.toStdString();
}
