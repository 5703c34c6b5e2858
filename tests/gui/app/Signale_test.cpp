#include "core/dbbase/DBSperre.h"
#include "core/opening/DBPruefung.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/util/StringUtils.h"
#include "framework/Programm.h"
#include "gui/app/App.h"
#include "support/Beschaedigung.h"
#include "support/Dateien.h"
#include "support/Sammlung.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <gtest/gtest.h>

// The built program itself on a damaged file, ended by a signal as a logout, kill or Ctrl+C
// ends it, and killed outright. Its boxes are answered as its user would through the plugin
// tests/helfer/Antworter, which reports what the program shows.

namespace {

// One run of the program, with its own home and temporary folder.
class EchterLauf
{
public:
    // langsam: the check of the file takes seconds, as on a large collection on a slow disk.
    EchterLauf(const QString &heim, const QString &temp, const QStringList &antworten,
               const QStringList &argumente = {}, bool langsam = false)
    {
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("HOME"), heim);
        u.remove(QStringLiteral("XDG_CONFIG_HOME"));
        u.insert(QStringLiteral("TMPDIR"), temp);
        u.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        u.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(GB_PLUGINS));
        u.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("gbantworter"));
        u.insert(QStringLiteral("GB_ANTWORTEN"), antworten.join(QLatin1Char('|')));
        // The English texts that the test compares.
        u.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        u.remove(QStringLiteral("LANGUAGE"));
        if (langsam) {
            u.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(GB_SQLITE_LANGSAM));
            u.insert(QStringLiteral("GB_PRUEFUNG_MS"), QStringLiteral("4000"));
        }
        m_p.setProcessEnvironment(u);
        m_p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_p.start(QStringLiteral(GB_PROGRAMM), argumente);
        EXPECT_TRUE(m_p.waitForStarted(30'000)) << m_p.errorString().toStdString();
    }
    ~EchterLauf() { Toete(); }

    // Until the program says a line that begins with anfang; false when it ends or takes too
    // long first.
    bool Warte(const QString &anfang, int ms = 120'000)
    {
        const QDeadlineTimer frist(ms);
        for (;;) {
            while (m_p.canReadLine()) {
                zeilen << QString::fromUtf8(m_p.readLine()).trimmed();
                if (zeilen.last().startsWith(anfang))
                    return true;
            }
            if (m_p.state() == QProcess::NotRunning) {
                zeilen << QStringLiteral("(ended: %1, %2)")
                              .arg(m_p.exitStatus() == QProcess::NormalExit
                                       ? QStringLiteral("exit code")
                                       : QStringLiteral("crashed, signal"))
                              .arg(m_p.exitCode());
                return false;
            }
            if (frist.hasExpired())
                return false;
            m_p.waitForReadyRead(int(std::min<qint64>(frist.remainingTime(), 500)));
        }
    }
    void Signal(int nummer) { ::kill(pid_t(m_p.processId()), nummer); }
    // Waits for its end: true when it ended by itself with 0, as its quit ends it.
    bool Ende(int ms = 120'000)
    {
        if (m_p.state() != QProcess::NotRunning && !m_p.waitForFinished(ms))
            return false;
        for (const QByteArray &z : m_p.readAllStandardOutput().split('\n'))
            if (!z.isEmpty())
                zeilen << QString::fromUtf8(z).trimmed();
        return m_p.exitStatus() == QProcess::NormalExit && m_p.exitCode() == 0;
    }
    // As a kill -9 ends it.
    void Toete()
    {
        if (m_p.state() == QProcess::NotRunning)
            return;
        m_p.kill();
        m_p.waitForFinished(30'000);
    }
    QStringList Fragen() const
    {
        return zeilen.filter(QRegularExpression(QStringLiteral("^frage ")));
    }

    QStringList zeilen;

private:
    QProcess m_p;
};

class SignalTest : public ::testing::Test
{
protected:
    // Sound collections of 200 and of 20,000 models (whose rescue takes seconds), made once.
    static void SetUpTestSuite()
    {
        klein = ProgrammDatenbank(3);
        Sammlung::Fuelle(klein->pfad, 200);
        gross = ProgrammDatenbank(3);
        Sammlung::Fuelle(gross->pfad, 20'000);
    }
    static void TearDownTestSuite()
    {
        klein.reset();
        gross.reset();
    }

    // A home of its own whose connection file names a damaged copy of the collection; the copy.
    // A sound one where beschaedigt is not set.
    QString Heim(const QString &name, bool grosse = false, bool beschaedigt = true)
    {
        const QString heim = QDir(dir.path()).filePath(name);
        const QString datei = QDir(heim).filePath(QStringLiteral("Sammlung.rsd"));
        EXPECT_TRUE(QDir().mkpath(QDir(heim).filePath(QStringLiteral(".config/Gleisbuch"))));
        EXPECT_TRUE(QFile::copy((grosse ? gross : klein)->pfad, datei));
        {
            // Asked for once on a computer: this one has told it.
            gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(datei, false);
            d->InsertRecord(QStringLiteral("Voreinstellung"),
                            {{QStringLiteral("Feld"), QStringLiteral("LinuxDistribution")},
                             {QStringLiteral("Nummer"), 1},
                             {QStringLiteral("Wert"), QStringLiteral("1")}});
            d->Close();
        }
        if (beschaedigt)
            Beschaedigung::Ueberschreibe(datei, QStringLiteral("Modelle"));
        Verbindungsdatei::Felder f;
        f.typ = 3;
        f.pfad = datei;
        QByteArray daten;
        EXPECT_TRUE(Verbindungsdatei::Schreibe(f, daten));
        EXPECT_TRUE(Verbindungsdatei::SchreibeDatei(
            QDir(heim).filePath(QStringLiteral(".config/Gleisbuch/Gleisbuch.ini")), daten));
        return datei;
    }
    // A home as Heim's whose file the program has had open before: it started on it, sound,
    // and quit. Its next start reads the damaged file beside the main window.
    QString GebrauchtesHeim(const QString &name)
    {
        const QString datei = Heim(name, false, false);
        {
            EchterLauf lauf(QFileInfo(datei).path(), temp, {});
            EXPECT_TRUE(lauf.Warte(QStringLiteral("bereit")))
                << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
            lauf.Signal(SIGTERM);
            EXPECT_TRUE(lauf.Ende());
        }
        Beschaedigung::Ueberschreibe(datei, QStringLiteral("Modelle"));
        return datei;
    }
    // The folders of the program's copies in the temporary folder.
    QStringList Kopien() const
    {
        return QDir(temp).entryList({Programm::Name() + QStringLiteral("-*")},
                                    QDir::AllEntries | QDir::Hidden | QDir::System);
    }
    // What a rescue into the folder ziel has made so far: the files in its folder of its own
    // there.
    static QStringList Unfertig(const QString &ziel)
    {
        QStringList dateien;
        for (const QString &o :
             QDir(ziel).entryList({QLatin1Char('.') + Programm::Name() + QStringLiteral("-*")},
                                  QDir::Dirs | QDir::Hidden))
            for (const QFileInfo &f : QDir(QDir(ziel).filePath(o)).entryInfoList(QDir::Files))
                if (f.size() > 0)
                    dateien << f.filePath();
        return dateien;
    }
    static QString Log(const QString &datei)
    {
        return QString::fromLatin1(
            Dateien::lies(QDir(QFileInfo(datei).path())
                              .filePath(QStringLiteral(".config/Gleisbuch/GleisbuchLog.txt"))));
    }
    // The first line of the damaged file's question, as the program's box shows it.
    static QString Frage(const QString &datei)
    {
        return QStringLiteral("frage ")
            + Programm::MitName(DBPruefung::ResBeschaedigt())
                  .replace(QStringLiteral("^1"), QDir::toNativeSeparators(datei))
                  .section(QLatin1Char('\r'), 0, 0);
    }

    void SetUp() override
    {
        temp = QDir(dir.path()).filePath(QStringLiteral("temp"));
        ASSERT_TRUE(QDir().mkpath(temp));
    }

    static inline std::unique_ptr<TestUmgebung::FrischeDatenbank> klein;
    static inline std::unique_ptr<TestUmgebung::FrischeDatenbank> gross;
    QTemporaryDir dir;
    QString temp;
};

// SIGTERM (a logout), SIGINT (Ctrl+C) and SIGHUP (a closed terminal) end a read-only run of a
// damaged file as File > Quit ends it: the program quits by itself, its copy in the temporary
// folder goes, the damaged file's lock is let go, and the file keeps every byte.
TEST_F(SignalTest, ASignalEndsTheReadOnlyRunAsItsQuitDoes)
{
    for (const int nummer : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(nummer);
        const QString datei = Heim(QStringLiteral("heim%1").arg(nummer));
        const std::string vorher = Beschaedigung::Pruefsumme(datei);
        EchterLauf lauf(QFileInfo(datei).path(), temp,
                        {DBPruefung::ResNurLesen(), QStringLiteral("OK")});
        ASSERT_TRUE(lauf.Warte(QStringLiteral("bereit")))
            << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(Kopien().size(), 1);
        EXPECT_TRUE(QFileInfo::exists(DBSperre::SperrDatei(datei)));
        lauf.Signal(nummer);
        EXPECT_TRUE(lauf.Ende()) << "it did not quit by itself";
        EXPECT_EQ(Kopien(), QStringList()) << "the copy stays";
        EXPECT_FALSE(QFileInfo::exists(DBSperre::SperrDatei(datei))) << "the lock stays";
        EXPECT_EQ(Beschaedigung::Pruefsumme(datei), vorher) << "written into the file";
        EXPECT_EQ(lauf.Fragen().size(), 2) << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
    }
}

// A signal while the start-up waits for the damaged file's answer ends it as its Quit does:
// nothing is read, nothing written, and the lock is let go.
TEST_F(SignalTest, ASignalWhileTheStartAsksEndsItAsItsQuitDoes)
{
    const QString datei = Heim(QStringLiteral("frage"));
    const std::string vorher = Beschaedigung::Pruefsumme(datei);
    EchterLauf lauf(QFileInfo(datei).path(), temp, {});
    ASSERT_TRUE(lauf.Warte(Frage(datei))) << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
    lauf.Signal(SIGTERM);
    EXPECT_TRUE(lauf.Ende()) << "it did not quit by itself";
    EXPECT_EQ(lauf.Fragen().size(), 1) << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Kopien(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(DBSperre::SperrDatei(datei))) << "the lock stays";
    EXPECT_EQ(Beschaedigung::Pruefsumme(datei), vorher) << "written into the file";
}

// A SIGTERM or SIGINT while the file is still being checked ends the run, also after keys were
// typed meanwhile: while the start waits for the check (a write into a file first opened here),
// and while the main window is up beside it (a file used before). Nobody is asked, nothing is
// written, and the lock is let go.
TEST_F(SignalTest, ASignalWhileTheFileIsCheckedEndsTheRunAfterKeysToo)
{
    const struct
    {
        const char *name;
        bool gebraucht;
    } faelle[] = {{"the start waits for it", false}, {"beside the main window", true}};
    for (const auto &fall : faelle) {
        for (const int nummer : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(std::string(fall.name) + ", signal " + std::to_string(nummer));
            const QString name = QStringLiteral("pruefung%1%2").arg(fall.gebraucht).arg(nummer);
            const QString datei = fall.gebraucht ? GebrauchtesHeim(name) : Heim(name);
            const std::string vorher = Beschaedigung::Pruefsumme(datei);
            EchterLauf lauf(QFileInfo(datei).path(), temp, {QStringLiteral("tasten:abc")}, {},
                            true);
            ASSERT_TRUE(lauf.Warte(QStringLiteral("antwort tasten")))
                << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(lauf.Fragen(), QStringList()) << "asked before the check had ended";
            lauf.Signal(nummer);
            EXPECT_TRUE(lauf.Ende(60'000)) << "it did not quit by itself";
            EXPECT_EQ(lauf.Fragen(), QStringList())
                << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(Kopien(), QStringList());
            EXPECT_FALSE(QFileInfo::exists(DBSperre::SperrDatei(datei))) << "the lock stays";
            EXPECT_EQ(Beschaedigung::Pruefsumme(datei), vorher) << "written into the file";
        }
    }
}

// A file named on the command line while the file of the connection is still being checked:
// its box comes once the damaged file's question and what followed are answered, never over or
// under another box, where a window manager shows one of them behind the other.
TEST_F(SignalTest, AFileNamedOnTheCommandLineIsToldOnceTheDamagedFileIsAnswered)
{
    const QString datei = GebrauchtesHeim(QStringLiteral("argument"));
    const QString anderes = QDir(dir.path()).filePath(QStringLiteral("Andere.rsd"));
    ASSERT_TRUE(QFile::copy(klein->pfad, anderes));
    EchterLauf lauf(QFileInfo(datei).path(), temp,
                    {DBPruefung::ResNurLesen(), QStringLiteral("OK"), QStringLiteral("OK")},
                    {anderes}, true);
    const QString dokument = QStringLiteral("frage ")
        + StringUtils::ErsetzeText(app::ResOpenByEvent()).section(QLatin1Char('\r'), 0, 0);
    ASSERT_TRUE(lauf.Warte(dokument)) << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(lauf.Warte(QStringLiteral("bereit")))
        << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
    lauf.Signal(SIGTERM);
    EXPECT_TRUE(lauf.Ende(60'000));
    const QStringList fragen = lauf.Fragen();
    ASSERT_EQ(fragen.size(), 3) << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fragen.at(0).startsWith(Frage(datei))) << fragen.at(0).toStdString();
    EXPECT_TRUE(fragen.at(2).startsWith(dokument)) << fragen.at(2).toStdString();
    EXPECT_EQ(lauf.zeilen.filter(QRegularExpression(QStringLiteral("^ueber "))), QStringList())
        << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
}

// A SIGTERM while the damaged file is still being read, into the read-only run's copy or into
// a new database, stops the reading: the program quits by itself without going on, and nothing
// of what it was making stays.
TEST_F(SignalTest, ASignalDuringTheRescueStopsItAndLeavesNothingMade)
{
    for (const bool neueDatei : {false, true}) {
        SCOPED_TRACE(neueDatei ? "new database" : "read-only copy");
        const QString datei
            = Heim(neueDatei ? QStringLiteral("neu") : QStringLiteral("kopie"), true);
        const std::string vorher = Beschaedigung::Pruefsumme(datei);
        const QString ziel = QDir(dir.path()).filePath(QStringLiteral("ziel"));
        ASSERT_TRUE(QDir().mkpath(ziel));
        const QStringList antworten = neueDatei
            ? QStringList {DBPruefung::ResRetten(),
                           QStringLiteral("datei:")
                               + QDir(ziel).filePath(QStringLiteral("neu.rsd"))}
            : QStringList {DBPruefung::ResNurLesen()};
        EchterLauf lauf(QFileInfo(datei).path(), temp, antworten);
        ASSERT_TRUE(lauf.Warte(QStringLiteral("fortschritt")))
            << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
        // The reading has begun: what it makes is there.
        const auto gemacht = [&] {
            if (neueDatei)
                return !Unfertig(ziel).isEmpty();
            const QStringList k = Kopien();
            return k.size() == 1
                && QFileInfo(QDir(QDir(temp).filePath(k.first()))
                                 .filePath(QStringLiteral("Sammlung.rsd")))
                       .size()
                > 0;
        };
        EXPECT_TRUE(QTest::qWaitFor(gemacht, 30'000));
        lauf.Signal(SIGTERM);
        EXPECT_TRUE(lauf.Ende()) << "it did not quit by itself";
        EXPECT_FALSE(lauf.zeilen.contains(QStringLiteral("bereit"))) << "it went on to the run";
        EXPECT_EQ(lauf.Fragen().size(), 1) << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(Log(datei).contains(QStringLiteral("Rettung beim Beenden angehalten: ")
                                        + QDir::toNativeSeparators(datei)))
            << "the reading had ended before the signal:\n" << Log(datei).toStdString();
        EXPECT_EQ(Kopien(), QStringList()) << "the copy stays";
        const QStringList rest
            = QDir(ziel).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(rest, QStringList()) << "the new database's files stay";
        EXPECT_FALSE(QFileInfo::exists(DBSperre::SperrDatei(datei)));
        EXPECT_EQ(Beschaedigung::Pruefsumme(datei), vorher) << "written into the file";
        QDir(ziel).removeRecursively();
    }
}

// A read-only run killed outright (kill -9) leaves its copy, and the lock beside the damaged
// file; the next start removes the copy, and the lock keeps it from nothing: it asks the
// damaged file's question again. A copy that another run still uses stays.
TEST_F(SignalTest, AKilledRunsCopyGoesWithTheNextStartAndARunningOnesStays)
{
    const QString a = Heim(QStringLiteral("a"));
    const QString b = Heim(QStringLiteral("b"));
    const QStringList nurLesen {DBPruefung::ResNurLesen(), QStringLiteral("OK")};
    EchterLauf getoetet(QFileInfo(a).path(), temp, nurLesen);
    ASSERT_TRUE(getoetet.Warte(QStringLiteral("bereit")))
        << getoetet.zeilen.join(QLatin1Char('\n')).toStdString();
    const QStringList vonA = Kopien();
    ASSERT_EQ(vonA.size(), 1);
    EchterLauf laeuft(QFileInfo(b).path(), temp, nurLesen);
    ASSERT_TRUE(laeuft.Warte(QStringLiteral("bereit")))
        << laeuft.zeilen.join(QLatin1Char('\n')).toStdString();
    QStringList vonB = Kopien();
    vonB.removeAll(vonA.first());
    ASSERT_EQ(vonB.size(), 1);

    getoetet.Toete();
    EXPECT_EQ(Kopien().size(), 2) << "the killed run's copy went by itself";
    const QString kopieA = QDir(temp).filePath(vonA.first());
    EXPECT_GT(QFileInfo(QDir(kopieA).filePath(QStringLiteral("Sammlung.rsd"))).size(), 0);

    EchterLauf naechster(QFileInfo(a).path(), temp, {Resourcen::ResBeenden()});
    EXPECT_TRUE(naechster.Warte(QStringLiteral("frage ")));
    EXPECT_TRUE(naechster.Ende());
    ASSERT_FALSE(naechster.Fragen().isEmpty())
        << naechster.zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(naechster.Fragen().first().startsWith(Frage(a)))
        << naechster.Fragen().first().toStdString();
    EXPECT_EQ(Kopien(), vonB) << "the killed run's copy stays, or the running one's went";

    laeuft.Signal(SIGTERM);
    EXPECT_TRUE(laeuft.Ende());
    EXPECT_EQ(Kopien(), QStringList());
}

// A rescue to a new database killed outright (kill -9) while it writes leaves its unfinished
// file with the file's journal, in a folder of its own beside the chosen name, and the lock file
// of that name; another copy started meanwhile leaves them to the rescue, and the next start
// after the kill removes them, and nothing else of the collector's folder.
TEST_F(SignalTest, AKilledRescuesUnfinishedFileGoesWithTheNextStart)
{
    const QString datei = Heim(QStringLiteral("getoetet"), true);
    const QString heim = QFileInfo(datei).path();
    const QString ziel = QDir(dir.path()).filePath(QStringLiteral("ziel"));
    ASSERT_TRUE(QDir().mkpath(ziel));
    const QString meine = QDir(ziel).filePath(QStringLiteral("Meine.rsd"));
    Dateien::schreibe(meine, "mine");
    const QString neu = QDir(ziel).filePath(QStringLiteral("neu.rsd"));
    EchterLauf rettung(heim, temp, {DBPruefung::ResRetten(), QStringLiteral("datei:") + neu});
    ASSERT_TRUE(rettung.Warte(QStringLiteral("fortschritt")))
        << rettung.zeilen.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Unfertig(ziel).isEmpty(); }, 30'000));

    // Another copy on the same settings, refused the damaged file that the first one holds,
    // while the rescue is held where it is (SIGSTOP keeps its locks).
    rettung.Signal(SIGSTOP);
    EchterLauf zweiter(heim, temp, {QStringLiteral("OK")});
    EXPECT_TRUE(zweiter.Ende());
    EXPECT_FALSE(zweiter.Fragen().isEmpty());
    EXPECT_FALSE(Unfertig(ziel).isEmpty()) << "the running rescue's file went";

    rettung.Toete();
    const QStringList gelassen
        = QDir(ziel).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_FALSE(Unfertig(ziel).isEmpty()) << "the kill left nothing";
    EXPECT_FALSE(gelassen.filter(QRegularExpression(QStringLiteral("\\.lock$"))).isEmpty())
        << "no lock file: " << gelassen.join(QLatin1Char(' ')).toStdString();

    EchterLauf naechster(heim, temp, {Resourcen::ResBeenden()});
    EXPECT_TRUE(naechster.Warte(QStringLiteral("frage ")));
    EXPECT_TRUE(naechster.Ende());
    EXPECT_EQ(QDir(ziel).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList {QStringLiteral("Meine.rsd")})
        << "left by the kill: " << gelassen.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Dateien::lies(meine), QByteArray("mine"));
}

// Whatever a damaged start is answered, nothing tries to write into the damaged file up to the
// end of the run: its log names no write the file refused.
TEST_F(SignalTest, NothingTriesToWriteIntoTheDamagedFileUpToTheEnd)
{
    const struct Fall
    {
        const char *name;
        QStringList antworten;
        bool bisBereit; // it goes on to the main window and is ended by a signal there
    } faelle[] = {
        {"read-only", {DBPruefung::ResNurLesen(), QStringLiteral("OK")}, true},
        {"quit", {Resourcen::ResBeenden()}, false},
        {"rescue",
         {DBPruefung::ResRetten(),
          QStringLiteral("datei:") + QDir(dir.path()).filePath(QStringLiteral("gerettet.rsd")),
          QStringLiteral("OK")},
         true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = Heim(QStringLiteral("schreibt-") + QLatin1String(f.name));
        const std::string vorher = Beschaedigung::Pruefsumme(datei);
        EchterLauf lauf(QFileInfo(datei).path(), temp, f.antworten);
        if (f.bisBereit) {
            ASSERT_TRUE(lauf.Warte(QStringLiteral("bereit")))
                << lauf.zeilen.join(QLatin1Char('\n')).toStdString();
            lauf.Signal(SIGTERM);
        }
        EXPECT_TRUE(lauf.Ende());
        EXPECT_FALSE(Log(datei).contains(QStringLiteral("attempt to write a readonly database")))
            << Log(datei).toStdString();
        EXPECT_EQ(Beschaedigung::Pruefsumme(datei), vorher) << "written into the file";
    }
}

} // namespace
