/*
 * Backs up the program's local database file and checks what lands in the folder, what is pruned
 * and what the user is told. A backup closes the database, copies the file under a name made from
 * date and time, opens it again, deletes surplus old copies and records the time; a failure must
 * stop before the last two. The fixture fixes the clock and opens a marked database as the
 * program's own, so the target's name is known beforehand and the mark shows whose contents a file
 * holds. Server databases are left alone.
 */
#include "DBDateien.h"

#include "core/dbadmin/Datensicherung.h"
#include "core/dbadmin/ImportDB.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Programm.h"
#include "support/Beschaedigung.h"
#include "support/Dateien.h"
#include "support/FortschrittProtokoll.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// In a file name this time becomes 2403051407, year to minute; the 31 seconds appear only in the
// recorded time of the last backup.
const QDateTime Zeit(QDate(2024, 3, 5), QTime(14, 7, 31));

class SicherungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The backups get a folder of their own, so a listing of it does not contain the database
        // file.
        ordner = dir.filePath(QStringLiteral("sicherungen"));
        QDir().mkpath(ordner);
        datei = DBDateien::Neu(dir.path(), QStringLiteral("Trains.rsd"), QStringLiteral("eins"));
        DBDateien::OeffneAlsGlobale(umgebung, datei);
        // The settings store exists only after OeffneAlsGlobale, so the folder cannot be set
        // earlier.
        GlobaleDaten::VorEin->SetBackupOrdnerPfad(ordner);
    }

    // Backups of Trains made a minute apart before the fixed time, oldest first.
    QStringList AlteSicherungen(int n, const QString &endung = QStringLiteral(".rsd"))
    {
        QStringList namen;
        // Counting down puts the oldest first. For n = 3 the names end in 1404, 1405 and 1406, and
        // the fixed time itself, 1407, stays free for the new backup.
        for (int i = n; i > 0; --i) {
            const QString name = Datensicherung::GetZielname(QStringLiteral("Trains.rsd"),
                                                             Zeit.addSecs(-60 * i));
            // The name made for a backup ends in the four characters ".rsd", which are exchanged
            // for the wanted ending.
            namen << name.left(name.size() - 4) + endung;
            // The contents are no database, which does not matter here: old backups are told by
            // their names.
            Dateien::schreibe(QDir(ordner).filePath(namen.last()), "alt");
        }
        return namen;
    }

    QString Ziel() const
    {
        return QDir(ordner).filePath(QStringLiteral("Trains-2403051407.rsd"));
    }

    WechselUmgebung umgebung;
    TestUmgebung::FesteUhr uhr{Zeit};
    QTemporaryDir dir;
    QString ordner;
    QString datei;
};

} // namespace

// ---- Names and rules -------------------------------------------------------------------------

TEST(SicherungNamen, TargetNameTakesTheNameUpToItsFirstDot)
{
    // Everything from the first dot on is dropped, so "my.trains.rsd" gives "my". The backup ends
    // in .rsd whatever ending the source had, or if it had none.
    const std::pair<const char *, const char *> faelle[] = {
        {"Trains.rsd", "Trains-2403051407.rsd"},
        {"Trains", "Trains-2403051407.rsd"},
        {"my.trains.rsd", "my-2403051407.rsd"},
        {"Trains.db", "Trains-2403051407.rsd"},
    };
    for (const auto &[name, ziel] : faelle) {
        const QString z = Datensicherung::GetZielname(QString::fromUtf8(name), Zeit);
        EXPECT_EQ(z, QString::fromUtf8(ziel));
        // From the hyphen on, the name has 1 + 10 + 4 = 15 characters: the hyphen, the ten digits
        // and the ending.
        EXPECT_EQ(z.size() - QString::fromUtf8(ziel).indexOf('-'), 15);
    }
}

TEST(SicherungNamen, WhatCountsAsABackup)
{
    // After the name come one character of any kind, exactly ten digits and then .rsd, .vdb or
    // nothing, in any case. "Trainsx-2403051407.rsd" fails because two characters stand before the
    // digits, so a database with a longer name keeps its backups.
    const std::pair<const char *, bool> faelle[] = {
        {"Trains-2403051407.rsd", true},
        {"Trains-2403051407.vdb", true},
        {"Trains-2403051407", true},
        {"TrainsX2403051407.rsd", true},
        {"trains-2403051407.RSD", true},
        {"Trains-240305140.rsd", false},
        {"Trains-24030514A7.rsd", false},
        {"Trains-2403051407.txt", false},
        {"Trains.rsd", false},
        {"Other-2403051407.rsd", false},
        {"Trainsx-2403051407.rsd", false},
    };
    for (const auto &[name, ja] : faelle)
        EXPECT_EQ(Datensicherung::IsDBDatei(QStringLiteral("Trains"), QString::fromUtf8(name)), ja)
            << name;
}

TEST(SicherungNamen, IntervalCodes)
{
    const double letzt = 1'000'000;
    struct Fall
    {
        qint64 code;
        double vergangen;
        bool faellig;
    };
    // Codes 1, 2 and 3 stand for a day, a week and 30 days in seconds, and the backup is due only
    // once more than that has passed: 86400 is not enough, 86401 is. Code 0 is due at once, and 4,
    // 7 and -1 do not become due by waiting. A last backup that lies in the future makes it due
    // even with code 4.
    const Fall faelle[] = {
        {0, 0, true},          {1, 86400, false},   {1, 86401, true},
        {2, 604800, false},    {2, 604801, true},   {3, 2592000, false},
        {3, 2592001, true},    {4, 1e9, false},     {7, 1e9, false},
        {-1, 1e9, false},      {4, -1, true},       {1, -5, true},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(Datensicherung::IstFaellig(f.code, letzt, letzt + f.vergangen), f.faellig)
            << f.code << " " << f.vergangen;
    // Never backed up: the first quit makes one.
    EXPECT_TRUE(Datensicherung::IstFaellig(1, 0, letzt));
}

// ---- The backup ------------------------------------------------------------------------------

TEST_F(SicherungTest, CopiesTheClosedFileReopensAndRecordsTheTime)
{
    FortschrittMitschrift fortschritt;
    // Held weakly: the new connection may take the freed address of the old one.
    const std::weak_ptr<gb::Datenbank> vorher = GlobaleDaten::OffeneDatenbank();
    ASSERT_TRUE(Datensicherung::Datensicherung());
    EXPECT_EQ(DBDateien::Inhalt(ordner), QStringList{QStringLiteral("Trains-2403051407.rsd")});
    EXPECT_EQ(DBDateien::Marke(Ziel()), QStringLiteral("eins"));
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen());
    // If the old connection is gone, lock gives null and differs from the new one; if it were
    // still in use, the two would be equal and the test would fail.
    EXPECT_NE(GlobaleDaten::OffeneDatenbank(), vorher.lock());
    EXPECT_EQ(DBDateien::Marke(*GlobaleDaten::OffeneDatenbank()), QStringLiteral("eins"));
    EXPECT_EQ(GlobaleDaten::VorEin->GetLetztDatensicherung(), double(Zeit.toSecsSinceEpoch()));
    EXPECT_EQ(fortschritt.schritte(),
              (QStringList{QStringLiteral("Zeige"), QStringLiteral("Start Daten werden gesichert... /0"),
                           QStringLiteral("Schliesse")}));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    // Phone sync must not stay locked after the backup has finished.
    EXPECT_FALSE(SyncDienst::Gesperrt());
}

TEST_F(SicherungTest, PruningKeepsTheCountWithTheNewOne)
{
    struct Fall
    {
        int vorhanden;
        qint64 max;
        int bleiben; // old ones kept
    };
    // The limit counts the new backup too, so max - 1 old ones stay: of 12 with a limit of 10 the
    // newest 9 remain and 3 are deleted. A limit of 0 or below still leaves the new backup itself.
    const Fall faelle[] = {{12, 10, 9}, {9, 10, 9}, {3, 1, 0}, {3, 0, 0}, {3, -4, 0}};
    for (const Fall &f : faelle) {
        // The clock stands still, so the backup of the case before has the same name as the next
        // one and must be cleared away.
        QDir(ordner).removeRecursively();
        QDir().mkpath(ordner);
        const QStringList alt = AlteSicherungen(f.vorhanden);
        // A backup of another database and an ordinary file lie in the same folder and must
        // neither be counted nor deleted.
        Dateien::schreibe(QDir(ordner).filePath("Other-2403051407.rsd"), "fremd");
        Dateien::schreibe(QDir(ordner).filePath("notizen.txt"), "fremd");
        GlobaleDaten::VorEin->SetMaxBackup(f.max);
        ASSERT_TRUE(Datensicherung::Datensicherung());
        // The list runs from oldest to newest, so the ones that stay are at its end.
        QStringList erwartet = alt.mid(alt.size() - f.bleiben);
        erwartet << QStringLiteral("Other-2403051407.rsd") << QStringLiteral("Trains-2403051407.rsd")
                 << QStringLiteral("notizen.txt");
        erwartet.sort();
        EXPECT_EQ(DBDateien::Inhalt(ordner), erwartet) << f.vorhanden << " " << f.max;
    }
}

TEST_F(SicherungTest, OldEndingsArePrunedTogether)
{
    const QStringList vdb = AlteSicherungen(2, QStringLiteral(".vdb"));
    Dateien::schreibe(QDir(ordner).filePath("Trains-2301010000"), "ohne Endung");
    // Three old backups with two kinds of ending are there, and the limit leaves room for one
    // beside the new one. The newest .vdb stays, so age is judged across the endings and not
    // within each.
    GlobaleDaten::VorEin->SetMaxBackup(2);
    ASSERT_TRUE(Datensicherung::Datensicherung());
    EXPECT_EQ(DBDateien::Inhalt(ordner),
              (QStringList{vdb.last(), QStringLiteral("Trains-2403051407.rsd")}));
}

TEST_F(SicherungTest, FailedBackupPrunesNothingAndRecordsNothing)
{
    const QStringList alt = AlteSicherungen(3);
    // With a limit of 1 a pruning run would delete all three old backups, so their survival shows
    // that it did not take place.
    GlobaleDaten::VorEin->SetMaxBackup(1);
    // Something that is not a file holds the target name: the copy cannot take it.
    QDir().mkpath(Ziel());
    // The file inside keeps the folder from being empty, so it cannot simply be removed to make
    // room.
    Dateien::schreibe(QDir(Ziel()).filePath("drin"), "x");
    EXPECT_FALSE(Datensicherung::Datensicherung());
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().startsWith(
        QStringLiteral("The backup could not be written to ") + QDir::toNativeSeparators(Ziel())));
    QStringList erwartet = alt;
    erwartet.sort();
    // The listing holds files only, so the folder standing in the target's place does not appear
    // in it.
    EXPECT_EQ(DBDateien::Inhalt(ordner), erwartet);
    EXPECT_EQ(GlobaleDaten::VorEin->GetLetztDatensicherung(), 0.0);
    // The database was closed for the copy and has to be open again after a failure too, or the
    // program would go on without one.
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen());
    EXPECT_EQ(DBDateien::Marke(*GlobaleDaten::OffeneDatenbank()), QStringLiteral("eins"));
}

// A damaged database is never backed up, by hand or at quit: every page of the copy is read
// before it takes its name, the older backups all stay, and the user is told.
TEST_F(SicherungTest, ADamagedDatabaseIsNotBackedUpAndTheOlderBackupsStay)
{
    QStringList alt = AlteSicherungen(3);
    alt.sort();
    // Three backups are there already, so a new one would push out the oldest. Both an added and a
    // deleted file would show in the listing.
    GlobaleDaten::VorEin->SetMaxBackup(3);
    // Code 0 makes the automatic backup due each time, so the second round of the loop really
    // tries.
    GlobaleDaten::VorEin->SetDatensicherung(0);
    Beschaedigung::Ueberschreibe(datei, QStringLiteral("ListenAusgabe"));
    const QString meldung = Programm::MitName(Datensicherung::ResBackupBeschaedigt())
                                .replace(QStringLiteral("^1"), QDir::toNativeSeparators(datei));
    for (const bool vonHand : {true, false}) {
        SCOPED_TRACE(vonHand);
        TestUmgebung::Gesehen().meldungen.clear();
        if (vonHand)
            EXPECT_FALSE(Datensicherung::Datensicherung(true));
        else
            Datensicherung::AutoDatensicherung();
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {meldung});
        EXPECT_EQ(DBDateien::Inhalt(ordner), alt);
        EXPECT_EQ(GlobaleDaten::VorEin->GetLetztDatensicherung(), 0.0);
        ASSERT_TRUE(GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen());
    }
    // Opened read-only for what it still holds, it is not even tried at quit.
    GlobaleDaten::OffeneDatenbank()->NurLesen();
    TestUmgebung::Gesehen().meldungen.clear();
    Datensicherung::AutoDatensicherung();
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_EQ(DBDateien::Inhalt(ordner), alt);
}

// File > Backup... of a read-only run says at once that a damaged file is not backed up and
// names the rescue as the way on, before any folder is asked for: whether a folder is stored,
// stored but gone, or never chosen. No backup is written and none is deleted.
TEST_F(SicherungTest, AReadOnlyRunRefusesTheBackupBeforeAnyFolderIsAskedFor)
{
    QStringList alt = AlteSicherungen(2);
    alt.sort();
    const QString meldung = Programm::MitName(Datensicherung::ResBackupNurLesen())
                                .replace(QStringLiteral("^1"), QDir::toNativeSeparators(datei));
    ASSERT_TRUE(meldung.contains(QLatin1String("File > Rescue to a New Database...")));
    GlobaleDaten::OffeneDatenbank()->NurLesen();
    const QString gespeichert[] = {ordner, dir.filePath(QStringLiteral("weg")), QString()};
    for (const QString &g : gespeichert) {
        SCOPED_TRACE(g.toStdString());
        // The whole record is replaced, not just the messages, because the dialogs of the round
        // before must be gone as well.
        TestUmgebung::Gesehen() = TestUmgebung::Protokoll();
        GlobaleDaten::VorEin->SetBackupOrdnerPfad(g);
        // Would a folder be asked for, the answer is the backup folder.
        TestUmgebung::AntworteDatei(ordner);
        EXPECT_FALSE(Datensicherung::Datensicherung(true));
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {meldung});
        EXPECT_EQ(TestUmgebung::Gesehen().dateiDialoge, QStringList());
        EXPECT_EQ(DBDateien::Inhalt(ordner), alt);
    }
}

// The backup asked for by hand says where it went; the one at quit says nothing.
TEST_F(SicherungTest, TheBackupByHandSaysWhereItWent)
{
    ASSERT_TRUE(Datensicherung::Datensicherung(true));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {Datensicherung::ResBackupGeschrieben().replace(
                  QStringLiteral("^1"), QDir::toNativeSeparators(Ziel()))});
    // Both backups get the same name under the fixed clock. With the first one removed, a file
    // found later can only come from the automatic backup.
    QFile::remove(Ziel());
    TestUmgebung::Gesehen().meldungen.clear();
    GlobaleDaten::VorEin->SetDatensicherung(0);
    Datensicherung::AutoDatensicherung();
    EXPECT_TRUE(QFile::exists(Ziel()));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(SicherungTest, FolderIsAskedForWhenMissingOrNeverChosen)
{
    struct Fall
    {
        QString gespeichert;
        QString meldung;
        bool waehlen;
    };
    const QString fehlt = dir.filePath(QStringLiteral("weg"));
    // A folder that was never chosen and one that is gone have different messages, and each is
    // tried with the dialog cancelled and answered.
    const Fall faelle[] = {
        {QString(), Datensicherung::ResBackNichtGewaehlt(), false},
        {QString(), Datensicherung::ResBackNichtGewaehlt(), true},
        {fehlt, Datensicherung::ResBackNichtGefunden(), false},
        {fehlt, Datensicherung::ResBackNichtGefunden(), true},
    };
    for (const Fall &f : faelle) {
        TestUmgebung::Zuruecksetzen();
        // The reset above also concerns the open database, so it is opened again for each case.
        GlobaleDaten::SetzeOffeneDatenbank(gb::Datenbank::OeffneSQLite(datei, false));
        GlobaleDaten::DatenbankPfad = datei;
        GlobaleDaten::DatenbankTyp = 3;
        GlobaleDaten::VorEin->SetBackupOrdnerPfad(f.gespeichert);
        // A value other than 0 shows that a cancelled backup leaves the recorded time alone rather
        // than clearing it.
        GlobaleDaten::VorEin->SetLetztDatensicherung(5);
        QDir(ordner).removeRecursively();
        QDir().mkpath(ordner);
        if (f.waehlen)
            TestUmgebung::AntworteDatei(ordner);
        EXPECT_EQ(Datensicherung::Datensicherung(), f.waehlen);
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList{f.meldung});
        EXPECT_EQ(TestUmgebung::Gesehen().dateiDialoge,
                  QStringList{Datensicherung::ResBackupPrompt()});
        // The chosen folder is remembered for the next backup; after a cancelled dialog the old
        // entry stays, even if it leads nowhere.
        EXPECT_EQ(GlobaleDaten::VorEin->GetBackupOrdnerPfad(),
                  f.waehlen ? QDir::toNativeSeparators(ordner) : f.gespeichert);
        EXPECT_EQ(DBDateien::Inhalt(ordner).size(), f.waehlen ? 1 : 0);
        EXPECT_EQ(GlobaleDaten::VorEin->GetLetztDatensicherung(),
                  f.waehlen ? double(Zeit.toSecsSinceEpoch()) : 5.0);
    }
}

TEST_F(SicherungTest, AutomaticBackupFollowsTheIntervalCode)
{
    struct Fall
    {
        qint64 code;
        qint64 vorSekunden;
        bool gesichert;
    };
    // The second number is how long ago the last backup was. With -60 it lies a minute ahead of
    // the clock, which makes the backup due although code 4 is not due by elapsed time.
    const Fall faelle[] = {{1, 86400, false}, {1, 86401, true}, {4, 999999, false},
                           {4, -60, true}, {0, 0, true}};
    for (const Fall &f : faelle) {
        // An empty folder for each case, or the file of an earlier case would pass for a new
        // backup.
        QDir(ordner).removeRecursively();
        QDir().mkpath(ordner);
        GlobaleDaten::VorEin->SetDatensicherung(f.code);
        GlobaleDaten::VorEin->SetLetztDatensicherung(double(Zeit.toSecsSinceEpoch() - f.vorSekunden));
        Datensicherung::AutoDatensicherung();
        EXPECT_EQ(QFile::exists(Ziel()), f.gesichert) << f.code << " " << f.vorSekunden;
    }
}

// ---- A server database -----------------------------------------------------------------------

class ServerOhneDateiarbeit : public ::testing::TestWithParam<int>
{
};

TEST_P(ServerOhneDateiarbeit, BackupAndImportDoNothing)
{
    SKIP_WITHOUT_SERVER(GetParam());
    WechselUmgebung umgebung;
    auto server = OffeneProgrammDatenbank(GetParam());
    server->AlsGlobale();
    GlobaleDaten::DatenbankTyp = GetParam();
    umgebung.MitVoreinstellungen();
    // By its code the automatic backup would be due, so only the kind of the database can hold it
    // back.
    GlobaleDaten::VorEin->SetDatensicherung(0);
    TestUmgebung::AntworteFrage(0);
    EXPECT_FALSE(Datensicherung::Datensicherung());
    Datensicherung::AutoDatensicherung();
    ImportDB::Importieren();
    const auto &g = TestUmgebung::Gesehen();
    EXPECT_TRUE(g.meldungen.isEmpty());
    EXPECT_TRUE(g.fragen.isEmpty());
    EXPECT_TRUE(g.dateiDialoge.isEmpty());
    // The very same connection is still in place, so it was not closed and opened again as it is
    // for a local file.
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), server->db);
    EXPECT_EQ(GlobaleDaten::VorEin->GetLetztDatensicherung(), 0.0);
}

INSTANTIATE_KIND(ServerOhneDateiarbeit, 5);
