/*
 * Tests how computers share one database through a server folder, where a semaphore file says who
 * wrote last and whether the database is in use. TesteSemaphore is the start: mount, copy in a
 * newer server database, then refuse, ask or write the in-use mark. SchreibeSemaphore is the quit:
 * mount, copy out, release the mark and eject; GibSemaphoreFrei takes the mark back after a forced
 * quit. The fixture swaps commands, identity and waiting times for its own, so the outcome hangs
 * on file contents, on file times set relative to Jetzt and on the queued answers.
 */
#include "core/prefs/SyncDienst.h"
#include "core/dbadmin/ServerSemaphore.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/SemaDatei.h"
#include "core/prefs/Verbindungsdatei.h"
#include "framework/Hooks.h"
#include "support/Dateien.h"
#include "support/FremdeDatei.h"
#include "support/Stoerungen.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using ServerSemaphore::Semaphore;

namespace {

// RechnerA is the computer the fixture plays unless a test changes rechner; RechnerB is the other
// one at the server.
const QString RechnerA = QStringLiteral("AA:AA:AA:AA:AA:01");
const QString RechnerB = QStringLiteral("BB:BB:BB:BB:BB:02");
const QString AlteNullen = QStringLiteral("00:00:00:00:00:00");
// Copies get the time of copying, so the fixed clock stands at the real time of the run.
const QDateTime Jetzt = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());

// One computer's side: its preference folder with the connection and semaphore settings files,
// its local database copy, and the server folders that all computers share.
class SemaphoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isValid());
        semaOrdner = QDir(server.path()).filePath(QStringLiteral("sema"));
        dbOrdner = QDir(server.path()).filePath(QStringLiteral("db"));
        QDir().mkpath(semaOrdner);
        QDir().mkpath(dbOrdner);
        lokal = QDir(umgebung.PrefOrdner()).filePath(QStringLiteral("Trains.rsd"));
        Verbindungsdatei::Felder f;
        f.typ = 3;
        f.pfad = lokal;
        QByteArray daten;
        ASSERT_TRUE(Verbindungsdatei::Schreibe(f, daten));
        umgebung.SchreibeDatei(daten);
        Dateien::schreibe(lokal, "lokal");
        // An hour before Jetzt is the zero point for most times in the tests: a server copy at
        // -4000 seconds is 400 seconds older, one at -3200 is 400 seconds newer.
        Setze(lokal, Jetzt.addSecs(-3600));

        werte.aktiv = true;
        werte.semaOrdner = semaOrdner;
        werte.datenbankOrdner = dbOrdner;
        // The quoted path holds a space and has to reach the command as one argument;
        // MountUndEject shows the split result.
        werte.mount = QStringLiteral("mount-server \"/srv/eine Freigabe\"");
        werte.eject = QStringLiteral("umount-server");
        werte.benutzer = QStringLiteral("Anna");
        SchreibeEinstellungen();

        auto &u = ServerSemaphore::AktuelleUmgebung();
        // Stands in for running a command: it notes program and arguments joined by |, notes the
        // time-out, lets the test act at that moment through beiBefehl, and returns
        // befehlErgebnis. Since it captures this, a test can change both members after SetUp.
        u.befehl = [this](const QString &p, const QStringList &a, int zeit) {
            befehle << (QStringList{p} + a).join(QLatin1Char('|'));
            zeiten << zeit;
            if (beiBefehl)
                beiBefehl(p);
            return befehlErgebnis;
        };
        u.kennung = [this] { return rechner; };
        u.alteKennung = [] { return AlteNullen; };
        u.warteMs = 200;
        u.pauseMs = 10;
        befehlErgebnis.gestartet = true;
        befehlErgebnis.exitCode = 0;
    }

    // The environment outlives the single test and its functions point into this fixture, so it
    // has to be reset before the fixture is destroyed.
    void TearDown() override { ServerSemaphore::SetzeUmgebungZurueck(); }

    void SchreibeEinstellungen() { Dateien::schreibe(SemaDatei::Pfad(), SemaDatei::Text(werte)); }

    static void Setze(const QString &datei, const QDateTime &zeit)
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }

    // Path of the semaphore file on the server. In front of :: the same word still means the
    // settings helper from SemaDatei.h, since the lookup there skips functions.
    QString SemaDatei() const { return QDir(semaOrdner).filePath(QStringLiteral("Gleisbuch.sem")); }
    QString ServerKopie() const { return QDir(dbOrdner).filePath(QStringLiteral("Trains.rsd")); }

    // Plants a mark as another computer would have left it. uhrzeit and datum are fixed texts, not
    // worked out from zeit: zeit is what gets compared, the texts are what a question shows. The
    // function of the same name in ServerSemaphore is the quit step under test.
    void SchreibeSemaphore(const QString &kennung, bool inBenutzung, qint64 zeit,
                           const QString &benutzer = QStringLiteral("Bernd"))
    {
        Semaphore s;
        s.zeit = zeit;
        s.kennung = kennung;
        s.inBenutzung = inBenutzung;
        s.benutzer = benutzer;
        s.uhrzeit = QStringLiteral("14:07");
        s.datum = QStringLiteral("05.03.24");
        Dateien::schreibe(SemaDatei(), ServerSemaphore::Text(s));
    }

    Semaphore Gelesen() const { return ServerSemaphore::AusText(Dateien::lies(SemaDatei())); }

    // A server copy with the content, changed at the time.
    void ServerKopie(const QByteArray &inhalt, const QDateTime &zeit)
    {
        // Without arguments ServerKopie gives the path; this overload writes. The time must be set
        // after the content, since writing sets it to the present.
        Dateien::schreibe(ServerKopie(), inhalt);
        Setze(ServerKopie(), zeit);
    }

    bool Beendet() const { return GlobaleDaten::ForceQuit && TestUmgebung::Gesehen().quitAnfragen > 0; }

    WechselUmgebung umgebung;
    // Jetzt has whole seconds, so the zeit written by the tested code can be compared for equality
    // with toSecsSinceEpoch.
    TestUmgebung::FesteUhr uhr{Jetzt};
    QTemporaryDir server;
    QString semaOrdner;
    QString dbOrdner;
    QString lokal;
    SemaDatei::Werte werte;
    QString rechner = RechnerA;
    QStringList befehle;
    QList<int> zeiten;
    Befehl::Ergebnis befehlErgebnis;
    std::function<void(const QString &)> beiBefehl;
};

const QStringList MountUndEject = {QStringLiteral("mount-server|/srv/eine Freigabe"),
                                   QStringLiteral("umount-server")};

} // namespace

// ---- The file's text ---------------------------------------------------------------------------

TEST(SemaphoreText, ReadsWhatItWritesAndToleratesDamage)
{
    Semaphore s;
    s.zeit = 1'700'000'123;
    s.kennung = RechnerA;
    s.inBenutzung = true;
    s.benutzer = QStringLiteral("Jürgen");
    s.uhrzeit = QStringLiteral("09:15");
    s.datum = QStringLiteral("01.02.26");
    const QByteArray text = ServerSemaphore::Text(s);
    // Six lines, each closed by a line feed. The cases below show the order of the first three:
    // time, identity, in-use flag.
    EXPECT_EQ(text.count('\n'), 6);
    const Semaphore z = ServerSemaphore::AusText(text);
    EXPECT_EQ(z.zeit, s.zeit);
    EXPECT_EQ(z.kennung, s.kennung);
    EXPECT_TRUE(z.inBenutzung);
    EXPECT_EQ(z.benutzer, s.benutzer);
    EXPECT_EQ(z.datum, s.datum);

    struct Fall
    {
        QByteArray text;
        qint64 zeit;
        bool inBenutzung;
        const char *kennung;
    };
    const Fall faelle[] = {
        {"", 0, false, ""},
        {"12x\nAA\n1", 0, true, "AA"},            // no number, cut after line 3
        {"17\r\nAA\r\n0\r\n", 17, false, "AA"},   // CRLF
        {"\xff\xfe\x00garbage", 0, false, ""},
        {"5\nA\n1\nB\nC\nD\nE\nF\n", 5, true, "A"}, // longer than six lines
    };
    for (const Fall &f : faelle) {
        const Semaphore g = ServerSemaphore::AusText(f.text);
        EXPECT_EQ(g.zeit, f.zeit) << f.text.constData();
        EXPECT_EQ(g.inBenutzung, f.inBenutzung) << f.text.constData();
        EXPECT_EQ(g.kennung, QString::fromUtf8(f.kennung)) << f.text.constData();
    }
}

// ---- The computer's identity ----------------------------------------------------------------

TEST(SemaphoreKennung, FirstRealAddressElseTheMachineNeverTheLoopback)
{
    using S = ServerSemaphore::Schnittstelle;
    const QString id = QStringLiteral("machine-id-1234");
    struct Fall
    {
        QList<S> liste;
        QString erwartet;
    };
    // The first entry that is not a loopback and has a usable address wins, turned to upper case;
    // with none left the machine's id is used. In the third case both entries with AlteNullen are
    // passed over, the loopback and the other one, and 02:00:00:00:00:01 is taken.
    const Fall faelle[] = {
        {{{AlteNullen, true}, {QStringLiteral("52:54:00:12:34:56"), false}},
         QStringLiteral("52:54:00:12:34:56")},
        {{{QStringLiteral("aa:bb:cc:dd:ee:ff"), false}}, QStringLiteral("AA:BB:CC:DD:EE:FF")},
        {{{AlteNullen, true}, {AlteNullen, false}, {QStringLiteral("02:00:00:00:00:01"), false}},
         QStringLiteral("02:00:00:00:00:01")},
        {{{AlteNullen, true}, {QString(), false}}, id},
        {{{QStringLiteral("11:22:33:44:55:66"), true}}, id}, // a loopback never counts
        {{}, id},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(ServerSemaphore::Kennung(f.liste, id), f.erwartet);
    // The real one is never the loopback's zeros.
    EXPECT_NE(ServerSemaphore::GetMacAdress(), AlteNullen);
    EXPECT_FALSE(ServerSemaphore::GetMacAdress().isEmpty());
}

// ---- Start-up --------------------------------------------------------------------------------

TEST_F(SemaphoreTest, SharingOffTouchesNothing)
{
    // Sharing can be off in two ways, no settings file at all or one with aktiv false, and both
    // must act alike.
    for (bool datei : {false, true}) {
        werte.aktiv = false;
        if (datei)
            SchreibeEinstellungen();
        else
            QFile::remove(SemaDatei::Pfad());
        // B holds the mark with the present time, so sharing that was still active would refuse
        // the start and show a message.
        SchreibeSemaphore(RechnerB, true, Jetzt.toSecsSinceEpoch());
        const QByteArray vorher = Dateien::lies(SemaDatei());
        ServerSemaphore::TesteSemaphore();
        ServerSemaphore::SchreibeSemaphore();
        EXPECT_TRUE(befehle.isEmpty());
        EXPECT_EQ(Dateien::lies(SemaDatei()), vorher);
        EXPECT_FALSE(QFile::exists(ServerKopie()));
        EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    }
}

// Settings that someone else could have written would run their mount command and share the
// database through their server: neither start nor quit uses them, and the refusal is told once.
TEST_F(SemaphoreTest, SettingsThatOthersCouldHaveWrittenRunNoCommandAndShareNothing)
{
    const QString pfad = SemaDatei::Pfad();
    QTemporaryDir anderswo;
    ServerKopie("server", Jetzt.addSecs(-3600));
    for (const auto &f : FremdeDatei::Angriffe()) {
        SCOPED_TRACE(f.name);
        if (f.root && !Stoerungen::IstRoot())
            continue;
        TestUmgebung::Zuruecksetzen();
        befehle.clear();
        // The settings file from SetUp or from the previous case has to go first, so that f.lege
        // alone decides what lies at that path.
        QFile::remove(pfad);
        f.lege(pfad, SemaDatei::Text(werte), anderswo.path());
        // Marked in use by another computer: used settings would refuse the start.
        SchreibeSemaphore(RechnerB, true, Jetzt.toSecsSinceEpoch());
        const QByteArray vorher = Dateien::lies(SemaDatei());
        ServerSemaphore::TesteSemaphore();
        ServerSemaphore::SchreibeSemaphore();
        EXPECT_TRUE(befehle.isEmpty()) << qPrintable(befehle.join(QLatin1Char(' ')));
        EXPECT_FALSE(Beendet());
        EXPECT_EQ(Dateien::lies(SemaDatei()), vorher);
        EXPECT_EQ(Dateien::lies(lokal), QByteArray("lokal"));
        EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
        // Start and quit both ran, yet one message is expected: the quit does not repeat the
        // refusal.
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        const QString meldung = TestUmgebung::Gesehen().meldungen.value(0);
        EXPECT_TRUE(meldung.contains(QDir::toNativeSeparators(pfad))) << qPrintable(meldung);
        EXPECT_TRUE(meldung.contains(f.grund)) << qPrintable(meldung);
    }
}

TEST_F(SemaphoreTest, TheComputerThatWroteLastStartsEvenWhileMarkedInUse)
{
    // The mark is 3500 seconds later than the local file and says in use, which would stop the
    // start if it came from another computer. With the own identity it means that this computer
    // did not release it last time, so the start goes on.
    SchreibeSemaphore(RechnerA, true, Jetzt.addSecs(-100).toSecsSinceEpoch());
    ServerKopie("server", Jetzt.addSecs(-4000));
    ServerSemaphore::TesteSemaphore();
    EXPECT_FALSE(Beendet());
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    const Semaphore s = Gelesen();
    EXPECT_EQ(s.kennung, RechnerA);
    EXPECT_TRUE(s.inBenutzung);
    EXPECT_EQ(s.zeit, Jetzt.toSecsSinceEpoch());
    EXPECT_EQ(s.benutzer, QStringLiteral("Anna"));
    EXPECT_EQ(befehle, MountUndEject);
    // The commands run with the time-out of the user's commands.
    EXPECT_EQ(zeiten, (QList<int>{30000, 30000}));
    EXPECT_EQ(Dateien::lies(lokal), "lokal"); // the server copy is not newer
}

TEST_F(SemaphoreTest, NewerServerCopyIsCopiedInByTheMargin)
{
    struct Fall
    {
        int sekundenNeuer;
        bool kopiert;
    };
    // 360 seconds newer is still treated as the same age and 400 as newer, so the limit lies in
    // between, with 360 itself excluded.
    for (const Fall f : {Fall{400, true}, Fall{360, false}, Fall{-50, false}}) {
        Dateien::schreibe(lokal, "lokal");
        Setze(lokal, Jetzt.addSecs(-3600));
        // The mark gets the same time as the server copy. One much later would mean that B changed
        // the database without the copy having arrived, and the start would be refused.
        SchreibeSemaphore(RechnerB, false, Jetzt.addSecs(-3600 + f.sekundenNeuer).toSecsSinceEpoch());
        ServerKopie("vom Server", Jetzt.addSecs(-3600 + f.sekundenNeuer));
        ServerSemaphore::TesteSemaphore();
        EXPECT_EQ(Dateien::lies(lokal), f.kopiert ? "vom Server" : "lokal") << f.sekundenNeuer;
        EXPECT_FALSE(Beendet()) << f.sekundenNeuer;
        EXPECT_EQ(Gelesen().kennung, RechnerA);
        EXPECT_TRUE(Gelesen().inBenutzung);
        // Nothing of the copy is left beside the file.
        EXPECT_EQ(QDir(umgebung.PrefOrdner()).entryList(QDir::Hidden | QDir::Files).filter(".Trains"),
                  QStringList());
    }
}

TEST_F(SemaphoreTest, InUseOrChangedOnAnotherComputerIsRefusedAfterTheCopyIn)
{
    struct Fall
    {
        bool inBenutzung;
        qint64 geschriebenNachLokal; // seconds after the local file's change
        bool mitName;
        bool verweigert;
    };
    const Fall faelle[] = {
        {true, 0, true, true},
        {true, 0, false, true},
        {false, 7200, true, true}, // written long after the server copy was made
        {false, 100, true, false},
    };
    for (const Fall &f : faelle) {
        TestUmgebung::Zuruecksetzen();
        // Bernd stands in the semaphore file in each case. The message names him when this
        // computer's own settings have a user, and speaks of another computer when they have none.
        werte.benutzer = f.mitName ? QStringLiteral("Anna") : QString();
        SchreibeEinstellungen();
        Dateien::schreibe(lokal, "lokal");
        Setze(lokal, Jetzt.addSecs(-7200));
        // The server copy is an hour newer than the local one: it is copied in first.
        ServerKopie("vom Server", Jetzt.addSecs(-3600));
        // The offset is added to the time of the server copy. 7200 gives an hour after Jetzt,
        // later than the copied-in file, so the start is refused; 100 gives 3500 seconds before
        // Jetzt, and the start goes on if the mark is free.
        const qint64 zeit = Jetzt.addSecs(-3600 + int(f.geschriebenNachLokal)).toSecsSinceEpoch();
        SchreibeSemaphore(RechnerB, f.inBenutzung, zeit);
        const QByteArray vorher = Dateien::lies(SemaDatei());
        ServerSemaphore::TesteSemaphore();
        // The copy is made before the check, so even a refused start leaves the newer database on
        // this computer.
        EXPECT_EQ(Dateien::lies(lokal), "vom Server");
        EXPECT_EQ(Beendet(), f.verweigert);
        if (!f.verweigert) {
            EXPECT_EQ(Gelesen().kennung, RechnerA);
            continue;
        }
        EXPECT_EQ(Dateien::lies(SemaDatei()), vorher);
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        const QString m = TestUmgebung::Gesehen().meldungen.first();
        if (f.mitName)
            EXPECT_TRUE(m.startsWith(QStringLiteral("The database was last used by Bernd. It is "
                                                    "either still in use by Bernd")))
                << qPrintable(m);
        else
            EXPECT_TRUE(m.startsWith(QStringLiteral("The database was last used on another")));
        EXPECT_TRUE(m.endsWith(QStringLiteral("Then you can start Gleisbuch again.")));
        // Refused: no in-use mark was written, and the forced quit has nothing to give back.
        ServerSemaphore::GibSemaphoreFrei();
        EXPECT_EQ(Dateien::lies(SemaDatei()), vorher);
    }
}

TEST_F(SemaphoreTest, LastUserQuestionNamesDateTimeAndUser)
{
    // With letztAktiv the start asks although the database is free; 1 ends the program, 0 goes on
    // and takes the mark.
    werte.letztAktiv = true;
    SchreibeEinstellungen();
    ServerKopie("server", Jetzt.addSecs(-3600));
    for (int antwort : {1, 0}) {
        TestUmgebung::Zuruecksetzen();
        SchreibeSemaphore(RechnerB, false, Jetzt.addSecs(-3600).toSecsSinceEpoch());
        const QByteArray vorher = Dateien::lies(SemaDatei());
        TestUmgebung::AntworteFrage(antwort);
        ServerSemaphore::TesteSemaphore();
        ASSERT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
        EXPECT_EQ(TestUmgebung::Gesehen().fragen.first(),
                  QStringLiteral("The database was last used on 05.03.24 14:07 by Bernd.\n\nIf "
                                 "this is not correct, you can end Gleisbuch now."));
        EXPECT_EQ(Beendet(), antwort == 1);
        if (antwort == 1)
            EXPECT_EQ(Dateien::lies(SemaDatei()), vorher);
        else
            EXPECT_EQ(Gelesen().kennung, RechnerA);
    }
}

TEST_F(SemaphoreTest, MissingSemaphoreFileOrFolderAsksAndStartGoesOnUnprotected)
{
    struct Fall
    {
        const char *name;
        std::function<void()> vorbereiten;
    };
    // The cases build on each other: the folder removed by the second stays away for the third.
    // SetUp writes no semaphore file, and none may appear even when the user goes on.
    const Fall faelle[] = {
        {"no file", [this] { QFile::remove(SemaDatei()); }},
        {"folder never comes", [this] { QDir(semaOrdner).removeRecursively(); }},
        {"no folder set",
         [this] {
             werte.semaOrdner.clear();
             SchreibeEinstellungen();
         }},
    };
    for (const Fall &f : faelle) {
        for (int antwort : {0, 1}) {
            TestUmgebung::Zuruecksetzen();
            befehle.clear();
            f.vorbereiten();
            TestUmgebung::AntworteFrage(antwort);
            ServerSemaphore::TesteSemaphore();
            ASSERT_EQ(TestUmgebung::Gesehen().fragen.size(), 1) << f.name;
            EXPECT_EQ(TestUmgebung::Gesehen().fragen.first(),
                      QStringLiteral("The semaphore file was not found.\n\nIt is not shure if the "
                                     "database is acutal. Start Gleisbuch nevertheless?"));
            EXPECT_EQ(Beendet(), antwort == 1) << f.name;
            EXPECT_FALSE(QFile::exists(SemaDatei())) << f.name;
            // Only the command before ran.
            EXPECT_EQ(befehle, QStringList{MountUndEject.first()}) << f.name;
        }
    }
}

TEST_F(SemaphoreTest, FolderMadeByTheMountCommandIsWaitedFor)
{
    QDir(semaOrdner).removeRecursively();
    // The mount makes the folder with the semaphore file in it, as a mounted share shows it.
    beiBefehl = [this](const QString &programm) {
        if (programm != QLatin1String("mount-server"))
            return;
        QDir().mkpath(semaOrdner);
        SchreibeSemaphore(RechnerA, false, Jetzt.addSecs(-3600).toSecsSinceEpoch());
    };
    // Without a server copy the start would ask about the missing database, and the check for no
    // questions would fail.
    ServerKopie("server", Jetzt.addSecs(-3600));
    ServerSemaphore::TesteSemaphore();
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    EXPECT_TRUE(Gelesen().inBenutzung);
}

TEST_F(SemaphoreTest, FailingHangingOrChattyCommandsDoNotStopTheStart)
{
    struct Fall
    {
        bool gestartet;
        bool zeit;
        int exitCode;
        const char *ausgabe;
    };
    // In turn: a program that cannot be started, one that runs into the time-out, one that ends
    // with an error code, and one that succeeds but prints unreadable bytes. None of them may show
    // a message or keep the mark from being written.
    const Fall faelle[] = {{false, false, -1, ""},
                           {true, true, -1, ""},
                           {true, false, 32, "mount: permission denied\n"},
                           {true, false, 0, "\x01\x02\xff junk"}};
    ServerKopie("server", Jetzt.addSecs(-3600));
    for (const Fall &f : faelle) {
        TestUmgebung::Zuruecksetzen();
        befehlErgebnis = {};
        befehlErgebnis.gestartet = f.gestartet;
        befehlErgebnis.zeitUeberschritten = f.zeit;
        befehlErgebnis.exitCode = f.exitCode;
        befehlErgebnis.ausgabe = f.ausgabe;
        SchreibeSemaphore(RechnerA, false, Jetzt.addSecs(-3600).toSecsSinceEpoch());
        ServerSemaphore::TesteSemaphore();
        EXPECT_FALSE(Beendet());
        EXPECT_TRUE(Gelesen().inBenutzung);
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    }
}

TEST_F(SemaphoreTest, RealCommandsRunWithoutAShell)
{
    QTemporaryDir skripte;
    const QString mount = QDir(skripte.path()).filePath(QStringLiteral("mount.sh"));
    const QString spur = QDir(skripte.path()).filePath(QStringLiteral("spur"));
    QDir(semaOrdner).removeRecursively();
    // The script gets the semaphore folder as $1 and the trace file as $2. It makes the folder,
    // which the start waits for, and writes its arguments into the trace.
    Dateien::schreibe(mount, "#!/bin/sh\nmkdir -p \"$1\"\necho \"$@\" >> \"$2\"\n");
    QFile::setPermissions(mount, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Back to the real command runner, since this test is about real processes. The identity is
    // fixed again so that the run does not depend on the machine's network.
    ServerSemaphore::SetzeUmgebungZurueck();
    auto &u = ServerSemaphore::AktuelleUmgebung();
    u.kennung = [] { return RechnerA; };
    u.warteMs = 5000;
    // A word with a semicolon stays a word: no shell runs the rest.
    werte.mount = QStringLiteral("%1 %2 %3 ';touch %4'")
                      .arg(mount, semaOrdner, spur, QDir(skripte.path()).filePath("boese"));
    werte.eject.clear();
    SchreibeEinstellungen();
    TestUmgebung::AntworteFrage(0); // the folder is new: no semaphore file yet
    ServerSemaphore::TesteSemaphore();
    EXPECT_TRUE(QFileInfo(semaOrdner).isDir());
    EXPECT_TRUE(Dateien::lies(spur).startsWith(semaOrdner.toUtf8()));
    // The file would exist if the words had been joined again and handed to a shell, with the
    // semicolon read as the end of a command.
    EXPECT_FALSE(QFile::exists(QDir(skripte.path()).filePath("boese")));
}

TEST_F(SemaphoreTest, MissingServerCopyAsks)
{
    for (int antwort : {0, 1}) {
        TestUmgebung::Zuruecksetzen();
        SchreibeSemaphore(RechnerA, false, Jetzt.addSecs(-3600).toSecsSinceEpoch());
        TestUmgebung::AntworteFrage(antwort);
        ServerSemaphore::TesteSemaphore();
        ASSERT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
        EXPECT_EQ(TestUmgebung::Gesehen().fragen.first(),
                  QStringLiteral("The database is not available on the server."));
        EXPECT_EQ(Beendet(), antwort == 1);
        EXPECT_EQ(Dateien::lies(lokal), "lokal");
        // Going on sets the in-use mark, ending leaves the flag as it was planted; the local
        // database stays in both cases.
        EXPECT_EQ(Gelesen().inBenutzung, antwort == 0);
    }
}

TEST_F(SemaphoreTest, SemaphoreFileOfTheOldNameTakesTheCurrentOne)
{
    ServerSemaphore::KorrigiereSemaDatei(semaOrdner, QStringLiteral("Alt.sem"),
                                         QStringLiteral("Gleisbuch.sem"));
    Dateien::schreibe(QDir(semaOrdner).filePath("Alt.sem"), "alt");
    ServerSemaphore::KorrigiereSemaDatei(semaOrdner, QStringLiteral("Alt.sem"),
                                         QStringLiteral("Gleisbuch.sem"));
    EXPECT_EQ(Dateien::lies(SemaDatei()), "alt");
    EXPECT_FALSE(QFile::exists(QDir(semaOrdner).filePath("Alt.sem")));
    // With both names present the current file wins: it keeps its content and the old one is
    // removed.
    Dateien::schreibe(QDir(semaOrdner).filePath("Alt.sem"), "noch aelter");
    ServerSemaphore::KorrigiereSemaDatei(semaOrdner, QStringLiteral("Alt.sem"),
                                         QStringLiteral("Gleisbuch.sem"));
    EXPECT_EQ(Dateien::lies(SemaDatei()), "alt");
    EXPECT_FALSE(QFile::exists(QDir(semaOrdner).filePath("Alt.sem")));
}

// ---- Quit ------------------------------------------------------------------------------------

TEST_F(SemaphoreTest, QuitCopiesOutThenReleases)
{
    SchreibeSemaphore(RechnerA, true, Jetzt.addSecs(-3600).toSecsSinceEpoch());
    ServerKopie("alt", Jetzt.addSecs(-7200));
    Dateien::schreibe(lokal, "geaendert");
    // Owner may read and write, group and others may read. The comparison below masks with 0x7077
    // to drop the 0x0700 bits, in which Qt reports the rights of the current user besides those of
    // the owner.
    const auto rechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::ReadOther;
    QFile::setPermissions(lokal, rechte);
    bool belegtBeimKopieren = false;
    beiBefehl = [&](const QString &) { belegtBeimKopieren |= SyncDienst::Gesperrt(); };
    ServerSemaphore::SchreibeSemaphore();
    EXPECT_EQ(Dateien::lies(ServerKopie()), "geaendert");
    // The other computers' users may read it as before.
    EXPECT_EQ(QFile::permissions(ServerKopie()) & 0x7077, rechte);
    const Semaphore s = Gelesen();
    EXPECT_FALSE(s.inBenutzung);
    EXPECT_EQ(s.kennung, RechnerA);
    EXPECT_EQ(s.zeit, Jetzt.toSecsSinceEpoch());
    EXPECT_EQ(befehle, MountUndEject);
    EXPECT_FALSE(belegtBeimKopieren);
    EXPECT_FALSE(SyncDienst::Gesperrt());
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(SemaphoreTest, FailedCopyOutKeepsTheDatabaseMarkedInUse)
{
    SchreibeSemaphore(RechnerA, true, Jetzt.addSecs(-3600).toSecsSinceEpoch());
    const QByteArray vorher = Dateien::lies(SemaDatei());
    // Without its folder the server copy cannot be written. The mark then has to stay as it was,
    // or another computer could start from the old database on the server.
    QDir(dbOrdner).removeRecursively();
    ServerSemaphore::SchreibeSemaphore();
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList{QStringLiteral("It was not possible to copy the database file to the server.")});
    EXPECT_EQ(Dateien::lies(SemaDatei()), vorher);
    EXPECT_EQ(befehle, MountUndEject); // the eject still runs
}

TEST_F(SemaphoreTest, QuitWithoutSemaphoreFolderSaysSo)
{
    werte.semaOrdner.clear();
    SchreibeEinstellungen();
    ServerKopie("alt", Jetzt.addSecs(-7200));
    ServerSemaphore::SchreibeSemaphore();
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList{QStringLiteral("The semaphore file    could not be created.")});
    // The server copy stays old as well: without a place for the semaphore file nothing is copied
    // out.
    EXPECT_EQ(Dateien::lies(ServerKopie()), "alt");
    EXPECT_EQ(befehle, MountUndEject);
}

TEST_F(SemaphoreTest, ServerFolderEqualToTheLocalOneCopiesNothing)
{
    // Source and target are now one and the same file. Copying it onto itself could destroy it,
    // while taking and releasing the mark has to work as usual.
    werte.datenbankOrdner = umgebung.PrefOrdner();
    SchreibeEinstellungen();
    SchreibeSemaphore(RechnerA, false, Jetzt.addSecs(-3600).toSecsSinceEpoch());
    ServerSemaphore::TesteSemaphore();
    ServerSemaphore::SchreibeSemaphore();
    EXPECT_EQ(Dateien::lies(lokal), "lokal");
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_FALSE(Gelesen().inBenutzung);
}

// ---- Two computers on one server -------------------------------------------------------------

TEST_F(SemaphoreTest, TwoComputersTakeTurns)
{
    // Computer B's own local copy, older than anything on the server.
    QTemporaryDir bDir;
    const QString lokalB = QDir(bDir.path()).filePath(QStringLiteral("Trains.rsd"));
    Dateien::schreibe(lokalB, "B alt");
    Setze(lokalB, Jetzt.addSecs(-86400));
    // Runs fn as computer B by changing the global preference folder and the identity for the
    // call. The folder is changed first, because SemaDatei::Pfad() is to give B's settings file
    // and not A's. Afterwards both go back to A.
    const auto alsB = [&](const std::function<void()> &fn) {
        const QString prefA = GlobaleDaten::PrefOrdner;
        GlobaleDaten::PrefOrdner = bDir.path();
        Verbindungsdatei::Felder f;
        f.typ = 3;
        f.pfad = lokalB;
        QByteArray daten;
        Verbindungsdatei::Schreibe(f, daten);
        Dateien::schreibe(QDir(bDir.path()).filePath("Gleisbuch.ini"), daten);
        SemaDatei::Werte wb = werte;
        wb.benutzer = QStringLiteral("Bernd");
        Dateien::schreibe(SemaDatei::Pfad(), SemaDatei::Text(wb));
        rechner = RechnerB;
        fn();
        rechner = RechnerA;
        GlobaleDaten::PrefOrdner = prefA;
    };

    ServerKopie("server", Jetzt.addSecs(-7200));
    SchreibeSemaphore(RechnerA, false, Jetzt.addSecs(-7200).toSecsSinceEpoch());
    ServerSemaphore::TesteSemaphore(); // A starts
    ASSERT_FALSE(Beendet());

    // B's file is a day old, so the server's copy is taken in first; then A's in-use mark stops
    // the start.
    alsB([] { ServerSemaphore::TesteSemaphore(); });
    EXPECT_TRUE(Beendet()) << "B must not start while A works";
    EXPECT_EQ(Gelesen().kennung, RechnerA);

    // Both computers share one set of globals here, so B's forced quit has to be cleared before A
    // goes on.
    TestUmgebung::Zuruecksetzen();
    Dateien::schreibe(lokal, "A neu");
    ServerSemaphore::SchreibeSemaphore(); // A quits
    EXPECT_EQ(Dateien::lies(ServerKopie()), "A neu");
    // B's copy is from its first try, an hour before A quit.
    Setze(lokalB, Jetzt.addSecs(-3600));

    alsB([] { ServerSemaphore::TesteSemaphore(); });
    EXPECT_FALSE(Beendet());
    EXPECT_EQ(Dateien::lies(lokalB), "A neu");
    EXPECT_EQ(Gelesen().kennung, RechnerB);
    EXPECT_TRUE(Gelesen().inBenutzung);
    EXPECT_EQ(Gelesen().benutzer, QStringLiteral("Bernd"));
}

TEST_F(SemaphoreTest, OldIdentityIsThisComputersOnce)
{
    ServerKopie("server", Jetzt.addSecs(-7200));
    // The fixture gives AlteNullen as the old identity, so a mark with it counts as this
    // computer's own, even in use, until the start has written the new identity.
    SchreibeSemaphore(AlteNullen, true, Jetzt.addSecs(-7200).toSecsSinceEpoch());
    ServerSemaphore::TesteSemaphore();
    EXPECT_FALSE(Beendet());
    EXPECT_EQ(Gelesen().kennung, RechnerA);
    // From now on this computer writes its own identity; zeros come from somebody else.
    SchreibeSemaphore(AlteNullen, true, Jetzt.addSecs(-7200).toSecsSinceEpoch());
    ServerSemaphore::TesteSemaphore();
    EXPECT_TRUE(Beendet());
}

// ---- Forced quit -----------------------------------------------------------------------------

TEST_F(SemaphoreTest, ForcedQuitGivesBackTheMarkOnlyWhenNothingChanged)
{
    ServerKopie("server", Jetzt.addSecs(-7200));
    // GibSemaphoreFrei undoes the mark of the start. With an unchanged database B's former file
    // comes back byte for byte. After a change the mark has to stay with A, because the server
    // does not have that change yet.
    for (bool geaendert : {false, true}) {
        SchreibeSemaphore(RechnerB, false, Jetzt.addSecs(-7200).toSecsSinceEpoch());
        const QByteArray vorher = Dateien::lies(SemaDatei());
        ServerSemaphore::TesteSemaphore();
        ASSERT_TRUE(Gelesen().inBenutzung);
        if (geaendert) {
            Dateien::schreibe(lokal, "geaendert");
            Setze(lokal, Jetzt.addSecs(5));
        }
        ServerSemaphore::GibSemaphoreFrei();
        if (geaendert) {
            EXPECT_TRUE(Gelesen().inBenutzung);
            EXPECT_EQ(Gelesen().kennung, RechnerA);
        } else {
            EXPECT_EQ(Dateien::lies(SemaDatei()), vorher);
        }
        // Only once.
        const QByteArray danach = Dateien::lies(SemaDatei());
        // In the unchanged case a second call must not act on a mark that by then belongs to B
        // again.
        ServerSemaphore::GibSemaphoreFrei();
        EXPECT_EQ(Dateien::lies(SemaDatei()), danach);
    }
}
