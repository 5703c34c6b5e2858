/*
 * Puts real SQLite files in a temporary folder through the check made before a database is opened,
 * then compares the verdict with the recorded messages, the quit requests, the bytes of the file
 * and the list of files beside it. The fixture builds a file of a chosen schema, a test damages,
 * locks or renumbers it, and the check runs on its path. ForceQuit and the records in TestUmgebung
 * are shared by the whole process, so they are reset around tests and between the cases of a
 * table. A fixed clock makes the names of backup copies predictable. The suite at the end calls
 * the form of the check that takes an open connection.
 */
#include "support/Beschaedigung.h"
#include "support/Dateien.h"
#include "support/TestUmgebung.h"

#include "AlteSchemata.h"

#include "core/opening/DBAktualisierenPruefung.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchemaNummer.h"
#include "core/util/StringUtils.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace gb;
using namespace DBAktualisieren;

namespace {

using Dateien::lies;
using Dateien::schreibe;

// Opening with ReadWrite keeps the content, and setFileTime needs an open file. A failed ASSERT
// leaves just this helper; the calling test goes on with its failure recorded.
void setzeGeaendert(const QString &pfad, const QDateTime &wann)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(wann, QFileDevice::FileModificationTime));
}

// Sorted by name, so that a list can be compared as a whole: "-" sorts before ".", which puts
// Trains-2405171430.rsd ahead of Trains.rsd. A journal left beside the database would show up here
// too.
QStringList dateien(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// The path in datei is what tests hand to the check. baue and oeffne make their own connections to
// it, which must be closed again before a test reads the bytes.
class Versionspruefung : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A ForceQuit left over from an earlier test would make the check return false at once,
        // without a message.
        TestUmgebung::Zuruecksetzen();
        ASSERT_TRUE(dir.isValid());
        datei = dir.filePath(QStringLiteral("Trains.rsd"));
    }
    void TearDown() override
    {
        // One case takes the write permission from the folder. QTemporaryDir deletes the folder
        // when the fixture is destroyed, after TearDown, and cannot remove the files in it without
        // that permission.
        QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        TestUmgebung::Zuruecksetzen();
    }

    // A file of the given schema with sample rows; the current one is a newly created database.
    void baue(int schema, const QString &pfad = QString())
    {
        // The last argument lets the file be created; oeffne passes false and expects it to exist.
        auto db = Datenbank::OeffneSQLite(pfad.isEmpty() ? datei : pfad, true);
        if (schema == AktuellesSchema) {
            ASSERT_TRUE(DBAnlegen::DBAnlegen(db.get(), DBTyp::SQLite));
            // A version other than the running program's, so that the check has a stamp to write
            // even where no upgrade is due.
            SetDBVersion(db.get(), QStringLiteral("7.2"));
        } else {
            // The tables come first, since the sample rows go into them.
            AlteSchemata::Baue(*db, schema);
            AlteSchemata::Fuelle(*db, schema);
        }
        // Tests read the file's bytes right after this, so the connection must be finished with
        // it.
        db->Close();
    }
    // A new connection on each call, to whatever path datei holds at that moment. It ends with the
    // returned pointer unless closed earlier.
    DatenbankPtr oeffne() { return Datenbank::OeffneSQLite(datei, false); }

    // Backup names take year, month, day, hour and minute from this clock and drop the seconds: 17
    // May 2024, 14:30:05 gives 2405171430.
    TestUmgebung::FesteUhr uhr {QDateTime(QDate(2024, 5, 17), QTime(14, 30, 5))};
    QTemporaryDir dir;
    // Not constant: the "backup copy" case points it at another name, and the loop there sets it
    // back.
    QString datei;
};

// A name is a backup's when the six characters after its first "-" are the file's modification
// date as year, month and day with two digits each. Trains-2401151230 gives 240115, which matches
// 15 January 2024 but not the day after; Meine-Bahn-2401151230 gives "Bahn-2" and fails. The time
// of day in the name does not count, and an invalid date matches nothing.
TEST_F(Versionspruefung, BackupNameRule)
{
    const QDate tag(2024, 1, 15);
    const struct
    {
        const char *name;
        QDate geaendert;
        bool backup;
    } faelle[] = {
        {"Trains-2401151230.rsd", tag, true},
        {"Trains-2401151230.rsd", tag.addDays(1), false},
        {"Trains.rsd", tag, false}, // no "-"
        {"Meine-Bahn-2401151230.rsd", tag, false}, // only the first "-" counts
        {"Trains-2401.rsd", tag, false}, // fewer than six characters
        {"Trains-240115.rsd", tag, true},
        {"T-0501011200.rsd", QDate(1905, 1, 1), true}, // two digits of a four-digit year
        {"Trains-2401151230.rsd", QDate(), false},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(IstBackupName(QString::fromLatin1(f.name), f.geaendert), f.backup) << f.name;
}

// The limit lies right above the current schema: an equal number passes, one more is refused. The
// passing call has to come first, because a refusal leaves ForceQuit set.
TEST_F(Versionspruefung, NewerSchemaIsRefused)
{
    EXPECT_TRUE(TesteNeuer(AktuellesSchema));
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_FALSE(TesteNeuer(AktuellesSchema + 1));
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {Programm::MitName(ResFehlerNeuer())});
}

// The parameter is the schema number the file is built with.
class VersionspruefungSchema : public Versionspruefung, public ::testing::WithParamInterface<int>
{
};

TEST_P(VersionspruefungSchema, FilePassesUpgradedAndStamped)
{
    const int schema = GetParam();
    baue(schema);
    // Read before the check writes, so that the backup can be compared with the file's old state
    // byte for byte.
    const QByteArray vorher = lies(datei);

    EXPECT_TRUE(DBAktualisieren::Versionspruefung(datei));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);

    auto db = oeffne();
    EXPECT_EQ(GetDBSchema(db.get()), AktuellesSchema);
    // The count guards against a stamp added as a second row beside the old one; the next query
    // would not tell which of the two it had read.
    EXPECT_EQ(AlteSchemata::Wert(*db,
                                 QStringLiteral("SELECT COUNT(*) FROM Voreinstellung "
                                                "WHERE Feld = 'Version'")),
              QStringLiteral("1"));
    EXPECT_EQ(AlteSchemata::Wert(*db,
                                 QStringLiteral("SELECT Wert FROM Voreinstellung "
                                                "WHERE Feld = 'Version'")),
              StringUtils::GetProgVersion());
    db->Close();

    // An upgrade copies the file aside first; a current file is only stamped.
    const QString sicherung = dir.filePath(QStringLiteral("Trains-2405171430.rsd"));
    // The copy's name follows from the fixed clock, and its bytes must be those from before the
    // upgrade, old schema included.
    if (schema < AktuellesSchema) {
        EXPECT_EQ(
            dateien(dir.path()),
            (QStringList {QStringLiteral("Trains-2405171430.rsd"), QStringLiteral("Trains.rsd")}));
        EXPECT_EQ(lies(sicherung), vorher);
    } else {
        EXPECT_EQ(dateien(dir.path()), QStringList {QStringLiteral("Trains.rsd")});
    }
}

// 17 is the lowest schema that is upgraded; the next test has 16 refused. The current schema takes
// the branch without a backup copy.
INSTANTIATE_TEST_SUITE_P(Schemata, VersionspruefungSchema,
                         ::testing::Values(17, 18, 19, 20, 21, int(AktuellesSchema)));

// Bad files: each gets its message, and neither the file nor its folder changes.
TEST_F(Versionspruefung, RefusedFilesStayAsTheyWere)
{
    // Captures this and not the path, because the text is made when the message is compared, after
    // a case may have changed datei.
    const auto keineDB = [this] {
        return Programm::MitName(
            ResKeineDatenbank().replace(QStringLiteral("^1"), QDir::toNativeSeparators(datei)));
    };
    // The functions are stored here and run later in the loop, each in a freshly emptied folder.
    // erzwungen tells whether the refusal also sets ForceQuit and asks once to quit; a file found
    // to be no usable database is refused without that.
    const struct Fall
    {
        const char *name;
        std::function<void()> vorbereiten;
        std::function<QString()> meldung;
        bool erzwungen;
    } faelle[] = {
        {"newer schema",
         [&] {
             // The tables stay those of schema 21 and the number alone is raised, so the refusal
             // rests on the number. The connection ends with the lambda, before the loop reads the
             // file.
             baue(21);
             auto db = oeffne();
             AlteSchemata::SetzeSchema(*db, QString::number(AktuellesSchema + 1));
         },
         [] { return Programm::MitName(ResFehlerNeuer()); }, true},
        {"schema 16",
         [&] {
             baue(21);
             auto db = oeffne();
             AlteSchemata::SetzeSchema(*db, "16");
         },
         [] { return Programm::MitName(ResKeinUpdate()); }, true},
        {"no schema row",
         [&] {
             // A file without the row is refused like one of schema 16, whereas the connection
             // form tested at the end lets a missing row pass.
             baue(21);
             auto db = oeffne();
             AlteSchemata::SetzeSchema(*db, QString());
         },
         [] { return Programm::MitName(ResKeinUpdate()); }, true},
        {"write protected",
         [&] {
             // Schema 19 needs an upgrade and therefore writing. This case and the next rest on
             // permission bits, which do not hold back root.
             baue(19);
             QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
         },
         [] { return Programm::MitName(ResSchreibGeschuetzt()); }, true},
        {"folder write protected",
         [&] {
             // The file itself stays writable here, but neither a backup copy nor SQLite's journal
             // can be created beside it.
             baue(19);
             QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         [] { return Programm::MitName(ResSchreibGeschuetzt()); }, true},
        {"backup copy",
         [&] {
             datei = dir.filePath(QStringLiteral("Trains-2405171200.rsd"));
             baue(19);
             // baue has just written the file, so its real modification date is today's; it must
             // be set afterwards to match the 240517 in the name. The hour differs from no rule,
             // as the day alone is compared.
             setzeGeaendert(datei, QDateTime(QDate(2024, 5, 17), QTime(12, 0)));
         },
         [] { return Programm::MitName(ResBackupAusgewaehlt()); }, true},
        {"text file", [&] { schreibe(datei, "Name;Hersteller\nBR 01;Märklin\n"); }, keineDB, false},
        {"empty file", [&] { schreibe(datei, QByteArray()); }, keineDB, false},
        {"database of another program",
         [&] {
             // A valid SQLite database, but without the tables of this program: it gets the same
             // message as a text file.
             auto db = Datenbank::OeffneSQLite(datei, true);
             db->SQLExecute(QStringLiteral("CREATE TABLE Kunden (ID INTEGER, Name TEXT)"));
         },
         keineDB, false},
        {"truncated",
         [&] {
             baue(21);
             const QByteArray b = lies(datei);
             schreibe(datei, b.left(b.size() / 2));
         },
         keineDB, false},
        {"current file cut short",
         [&] {
             baue(AktuellesSchema);
             const QByteArray b = lies(datei);
             // Cut at a page boundary, so the remaining pages are whole; what gives the damage
             // away is that the file is shorter than its header says.
             schreibe(datei, b.left(b.size() - Beschaedigung::SeitenGroesse(b)));
         },
         keineDB, false},
        {"damaged pages",
         [&] {
             baue(21);
             QByteArray b = lies(datei);
             const int seite = Beschaedigung::SeitenGroesse(b);
             // Starts at the second page, leaving the file header intact. With pages of 4096 bytes
             // it overwrites 64 bytes at 4096, 8192 and so on, where a page's own header lies; the
             // file's length stays the same.
             for (int i = seite; i < b.size(); i += seite)
                 b.replace(i, 64, QByteArray(64, '\xa5'));
             schreibe(datei, b);
         },
         keineDB, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        TestUmgebung::Zuruecksetzen();
        // Must come before the deletion: after the "folder write protected" case nothing in the
        // folder could be removed.
        QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const QString &n : dateien(dir.path()))
            QFile::remove(dir.filePath(n));
        datei = dir.filePath(QStringLiteral("Trains.rsd"));
        f.vorbereiten();
        // The state to keep is the one after the preparation, damage included.
        const QByteArray vorher = lies(datei);
        const QStringList vorherDateien = dateien(dir.path());
        const QDateTime vorherGeaendert = QFileInfo(datei).lastModified();

        EXPECT_FALSE(DBAktualisieren::Versionspruefung(datei));

        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {f.meldung()});
        EXPECT_EQ(GlobaleDaten::ForceQuit, f.erzwungen);
        EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, f.erzwungen ? 1 : 0);
        EXPECT_EQ(lies(datei), vorher);
        EXPECT_EQ(dateien(dir.path()), vorherDateien);
        // Equal bytes alone would not reveal a write that put the same content back; the
        // modification time does.
        EXPECT_EQ(QFileInfo(datei).lastModified(), vorherGeaendert);
    }
}

// A file that the library refuses as no database or a damaged one is a damaged file, not a
// refused one, where the rescue's reading of its pages finds a database of this program of the
// current schema whose header is damaged (its page size, its count of pages): a caller that asks
// through seiten gets it as damaged, without a message, and a connection to it that only reads.
// Any other file keeps the refusal: another program's database damaged alike, a file that is
// none. None of them changes.
TEST_F(Versionspruefung, ADamagedHeaderOfThisProgramsFileIsDamageAndAnyOtherFileStaysRefused)
{
    // A page size other than the file's.
    const auto andere
        = [&] { return Beschaedigung::SeitenGroesse(lies(datei)) == 4096 ? 1024 : 4096; };
    // eigen marks a file of this program, whose damage is reported through seiten; for the others
    // the check must return false with the usual message.
    const struct Fall
    {
        const char *name;
        std::function<Beschaedigung::Schaden()> vorbereiten;
        bool eigen;
    } faelle[] = {
        {"page size written as another",
         [&] {
             baue(AktuellesSchema);
             return Beschaedigung::Seitengroesse(datei, andere());
         },
         true},
        {"page size written as none",
         [&] {
             baue(AktuellesSchema);
             // SQLite page sizes are powers of two from 512 to 65536, so 1000 is no page size at
             // all, unlike the plausible but wrong one in the case above.
             return Beschaedigung::Seitengroesse(datei, 1000);
         },
         true},
        {"count of pages far too small",
         [&] {
             baue(AktuellesSchema);
             return Beschaedigung::Kopfseiten(datei, 2);
         },
         true},
        {"another program's database, page size written as another",
         [&] {
             {
                 // The inner block ends the connection before the header is changed on disk.
                 auto db = Datenbank::OeffneSQLite(datei, true);
                 db->SQLExecute(QStringLiteral("CREATE TABLE Kunden (ID INTEGER, Name TEXT)"));
                 db->SQLExecute(QStringLiteral("INSERT INTO Kunden VALUES (1, 'Meyer')"));
                 db->Close();
             }
             return Beschaedigung::Seitengroesse(datei, andere());
         },
         false},
        {"text file",
         [&] {
             // Begins like SQLite's file header but has a line break where that has a zero byte.
             // Nothing is damaged afterwards, so a default Schaden, which counts as ok, is
             // returned.
             schreibe(datei, "SQLite format 3\nName;Hersteller\nBR 01;Märklin\n");
             return Beschaedigung::Schaden();
         },
         false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        TestUmgebung::Zuruecksetzen();
        for (const QString &n : dateien(dir.path()))
            QFile::remove(dir.filePath(n));
        const Beschaedigung::Schaden schaden = f.vorbereiten();
        // Had the damage not been written, the case would go on with a healthy file and prove
        // nothing.
        ASSERT_TRUE(schaden.ok()) << schaden.fehler.toStdString();
        const QByteArray vorher = lies(datei);
        const QStringList vorherDateien = dateien(dir.path());

        // Starts with a value other than the expected one, so that Beschaedigt can come only from
        // the check.
        Seiten seiten = Seiten::Ungelesen;
        const bool geprueft = DBAktualisieren::Versionspruefung(datei, &seiten);

        EXPECT_FALSE(GlobaleDaten::ForceQuit);
        if (f.eigen) {
            EXPECT_TRUE(geprueft);
            EXPECT_EQ(seiten, Seiten::Beschaedigt);
            EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty())
                << TestUmgebung::Gesehen().meldungen.join(QLatin1Char('|')).toStdString();
            DatenbankPtr db;
            ASSERT_NO_THROW(db = OeffneGeprueft(datei, seiten));
            // TryExecute reports failure through its result; false for a harmless CREATE TABLE
            // shows that the connection does not write.
            EXPECT_FALSE(db->TryExecute(QStringLiteral("CREATE TABLE Neu (a)")));
            db->Close();
        } else {
            EXPECT_FALSE(geprueft);
            EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
                      QStringList {Programm::MitName(ResKeineDatenbank().replace(
                          QStringLiteral("^1"), QDir::toNativeSeparators(datei)))});
        }
        EXPECT_EQ(lies(datei), vorher);
        EXPECT_EQ(dateien(dir.path()), vorherDateien);
    }
}

// Every page is read where a run ended in the middle of a write (a journal beside the file),
// not on every start: damage in pages that a start does not read passes a clean start and is
// refused after an unclean end.
TEST_F(Versionspruefung, EveryPageIsReadAfterAnUncleanEnd)
{
    baue(AktuellesSchema);
    {
        auto db = oeffne();
        // 400 rows of 300 characters make about 120000 bytes, many pages of a table the program
        // does not know. Being added last, they fill the end of the file, where the damage is
        // placed.
        db->SQLExecute(QStringLiteral("CREATE TABLE Eigene (id INTEGER PRIMARY KEY, v TEXT)"));
        Transaktion tx(*db);
        for (int i = 0; i < 400; ++i)
            db->SQLExecute(QStringLiteral("INSERT INTO Eigene (v) VALUES (?)"),
                           {QString(300, QLatin1Char('a' + i % 26))});
        ASSERT_TRUE(tx.Commit());
    }
    const QByteArray gesund = lies(datei);
    QByteArray b = gesund;
    // Overwrites the start of the last page without changing the file's length.
    b.replace(b.size() - Beschaedigung::SeitenGroesse(b), 64, QByteArray(64, '\xa5'));
    schreibe(datei, b);

    // To be stamped, the file is read whole first: damaged, it is refused unwritten.
    EXPECT_FALSE(DBAktualisieren::Versionspruefung(datei));
    // baue stamped the file 7.2, so a stamp was due, and its absence shows that the reading came
    // before the writing.
    EXPECT_EQ(lies(datei), b);
    TestUmgebung::Zuruecksetzen();

    // Stamped already, its pages are read beside the work, not here.
    schreibe(datei, gesund);
    // This run on the healthy file writes the stamp. The bytes are read anew afterwards, because
    // the damage must go into the stamped file.
    ASSERT_TRUE(DBAktualisieren::Versionspruefung(datei));
    b = lies(datei);
    b.replace(b.size() - Beschaedigung::SeitenGroesse(b), 64, QByteArray(64, '\xa5'));
    schreibe(datei, b);
    // Heil is deliberately the wrong answer: the check has to replace it with Ungelesen, which
    // tells the caller that the pages still need reading.
    DBAktualisieren::Seiten seiten = DBAktualisieren::Seiten::Heil;
    EXPECT_TRUE(DBAktualisieren::Versionspruefung(datei, &seiten));
    EXPECT_EQ(seiten, DBAktualisieren::Seiten::Ungelesen);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_EQ(lies(datei), b);

    TestUmgebung::Zuruecksetzen();
    // The journal's presence is the sign of the unclean end. It is empty, so SQLite has nothing to
    // roll back from it and the file's bytes stay put.
    schreibe(datei + QStringLiteral("-journal"), QByteArray());
    const QByteArray vorher = lies(datei);
    EXPECT_FALSE(DBAktualisieren::Versionspruefung(datei));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {Programm::MitName(ResKeineDatenbank().replace(
                  QStringLiteral("^1"), QDir::toNativeSeparators(datei)))});
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(lies(datei), vorher);
}

// A file of the current schema made before the pictures moved last is rebuilt at its check,
// once, after a copy of it was made; every row and picture stays.
TEST_F(Versionspruefung, PicturesMoveLastOnceAtTheCheck)
{
    // Old tables under the current number: such a file is not upgraded by its schema number, so
    // the missing layout is the one reason to rebuild it.
    baue(21);
    {
        auto db = oeffne();
        AlteSchemata::SetzeSchema(*db, QString::number(AktuellesSchema));
    }
    const QByteArray vorher = lies(datei);
    qint64 modelle = 0;
    {
        auto db = oeffne();
        // Makes sure that the file really lacks the layout; otherwise the test would pass without
        // a rebuild.
        ASSERT_TRUE(DBAktualisieren::ListenLayoutFehlt(db.get()));
        modelle = AlteSchemata::Anzahl(*db, QStringLiteral("Modelle"));
    }

    EXPECT_TRUE(DBAktualisieren::Versionspruefung(datei));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    const QString sicherung = dir.filePath(QStringLiteral("Trains-2405171430.rsd"));
    EXPECT_EQ(dateien(dir.path()),
              (QStringList {QStringLiteral("Trains-2405171430.rsd"), QStringLiteral("Trains.rsd")}));
    EXPECT_EQ(lies(sicherung), vorher);
    {
        auto db = oeffne();
        EXPECT_FALSE(DBAktualisieren::ListenLayoutFehlt(db.get()));
        EXPECT_EQ(GetDBSchema(db.get()), AktuellesSchema);
        const QStringList spalten = AlteSchemata::Spalten(*db, QStringLiteral("Modelle"));
        EXPECT_EQ(spalten.last(), QStringLiteral("bild4jpeg"));
        EXPECT_EQ(AlteSchemata::Anzahl(*db, QStringLiteral("Modelle")), modelle);
        // Compares the picture's bytes in one sample row, since a row count would not notice
        // pictures that ended up in the wrong column.
        EXPECT_EQ(AlteSchemata::Bild(*db, QStringLiteral("Modelle"), QStringLiteral("Bild1PNG"),
                                     QStringLiteral("100001")),
                  AlteSchemata::Png(1));
    }

    TestUmgebung::Zuruecksetzen();
    // The layout is in place now, so the second check has nothing to rebuild and the folder keeps
    // its two files.
    EXPECT_TRUE(DBAktualisieren::Versionspruefung(datei));
    EXPECT_EQ(dateien(dir.path()).size(), 2);
}

// An upgrade that fails leaves the file as it was, beside the copy made before it began.
TEST_F(Versionspruefung, FailedUpgradeKeepsTheFileAndItsCopy)
{
    // stoerung is a statement run on the finished sample file, chosen so that the upgrade step
    // starting at that schema cannot complete.
    const struct
    {
        const char *name;
        int schema;
        const char *stoerung;
    } faelle[] = {
        {"step 17 raises", 17, "CREATE TABLE ModelleTemp (ID VarChar)"},
        {"step 18 fails", 18, "INSERT INTO Dokumente (ID, Art) VALUES ('500001', 4)"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        TestUmgebung::Zuruecksetzen();
        for (const QString &n : dateien(dir.path()))
            QFile::remove(dir.filePath(n));
        baue(f.schema);
        // The connection is a temporary that ends with this statement, so the file is complete
        // when its bytes are read next.
        oeffne()->SQLExecute(QString::fromLatin1(f.stoerung));
        const QByteArray vorher = lies(datei);

        EXPECT_FALSE(DBAktualisieren::Versionspruefung(datei));
        // This message comes without the program's name, which Programm::MitName adds to the other
        // refusals.
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {ResFehlerUpdateDB()});
        EXPECT_TRUE(GlobaleDaten::ForceQuit);
        EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
        // Equality in bytes, not just in schema number, shows that nothing of the begun upgrade
        // remained.
        EXPECT_EQ(lies(datei), vorher);
        EXPECT_EQ(lies(dir.filePath(QStringLiteral("Trains-2405171430.rsd"))), vorher);
    }
}

TEST_F(Versionspruefung, LockedByAnotherConnectionIsRefused)
{
    baue(21);
    auto andere = oeffne();
    ASSERT_TRUE(andere->Begin());
    // The UPDATE makes this connection hold SQLite's write lock until its Commit, so the check can
    // read the file but not write it.
    andere->SQLExecute(QStringLiteral("UPDATE Modelle SET Baureihe = 'E 94' WHERE ID = '100002'"));

    EXPECT_FALSE(DBAktualisieren::Versionspruefung(datei));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {Programm::MitName(ResSchreibGesperrt())});
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);

    // The other program's work is not disturbed, and the file was not upgraded.
    ASSERT_TRUE(andere->Commit());
    EXPECT_EQ(AlteSchemata::Wert(*andere,
                                 QStringLiteral("SELECT Baureihe FROM Modelle "
                                                "WHERE ID = '100002'")),
              QStringLiteral("E 94"));
    EXPECT_EQ(GetDBSchema(andere.get()), 21);
    // The refusal comes before the backup: no copy was left in the folder.
    EXPECT_EQ(dateien(dir.path()), QStringList {QStringLiteral("Trains.rsd")});
}

TEST_F(Versionspruefung, StampThatCannotBeCommittedRefusesTheFile)
{
    // A file of the current schema needs no upgrade, which leaves the stamp as the one write that
    // can fail.
    baue(AktuellesSchema);
    auto andere = oeffne();
    // A reader in the middle of its result: writing is allowed, committing is not.
    RowSet leser = andere->SQLSelect(QStringLiteral("SELECT Feld FROM Voreinstellung"));
    // A row must still be pending: once a result is read to its end, SQLite gives up the read lock
    // that blocks the commit.
    ASSERT_FALSE(leser.AfterLastRow());
    const QByteArray vorher = lies(datei);

    EXPECT_FALSE(DBAktualisieren::Versionspruefung(datei));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {Programm::MitName(ResSchreibGesperrt())});
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    leser.Close();
    EXPECT_EQ(lies(datei), vorher);
    // The old stamp is still there, so the write that could not be committed was taken back.
    EXPECT_EQ(AlteSchemata::Wert(*andere, QStringLiteral("SELECT Wert FROM Voreinstellung "
                                                         "WHERE Feld = 'Version'")),
              QStringLiteral("7.2"));
    andere->Close();
}

// With ForceQuit set, as a refusal leaves it, both the check and the upgrade itself must return
// false before touching the file, and add no second message.
TEST_F(Versionspruefung, NothingRunsOnceAQuitIsUnderWay)
{
    baue(19);
    const QByteArray vorher = lies(datei);
    GlobaleDaten::ForceQuit = true;
    EXPECT_FALSE(DBAktualisieren::Versionspruefung(datei));
    // The temporary connection lives until the end of the full expression, so the pointer is valid
    // throughout the call.
    EXPECT_FALSE(AktualisiereDB(Datenbank::OeffneSQLite(datei, false).get(), DBTyp::SQLite));
    EXPECT_EQ(lies(datei), vorher);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(Versionspruefung, MissingFileIsLeftToTheCaller)
{
    EXPECT_FALSE(DBAktualisieren::Versionspruefung(dir.filePath(QStringLiteral("fehlt.rsd"))));
    EXPECT_FALSE(DBAktualisieren::Versionspruefung(QString()));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    // Opening a missing path with SQLite can create an empty file; the empty folder shows that the
    // check did not.
    EXPECT_TRUE(dateien(dir.path()).isEmpty());
}

// The server form only refuses a newer schema and writes nothing.
class VersionspruefungVerbindung : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // Comes first, as the database created below needs the server when the parameter asks for
        // that kind.
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        AlteSchemata::Baue(*fresh->db, 21);
        AlteSchemata::Fuelle(*fresh->db, 21);
    }
    void TearDown() override { TestUmgebung::Zuruecksetzen(); }
    // Stays null when SetUp ends early, so TearDown must not use it.
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(VersionspruefungVerbindung, RefusesOnlyANewerSchema)
{
    Datenbank &db = *fresh->db;
    // The table below keeps bare pointers into these two arrays, so they have to outlive the loop.
    const QByteArray jetzt = QByteArray::number(AktuellesSchema);
    const QByteArray neuer = QByteArray::number(AktuellesSchema + 1);
    const struct
    {
        // A null pointer stands for a database without the schema row, which passes here.
        const char *wert;
        bool besteht;
    } faelle[]
        = {{"21", true}, {jetzt.constData(), true}, {nullptr, true}, {neuer.constData(), false}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.wert ? f.wert : "no row");
        TestUmgebung::Zuruecksetzen();
        AlteSchemata::SetzeSchema(db, f.wert ? QString::fromLatin1(f.wert) : QString());
        // A picture of the whole database taken after the number is set, so that any write by the
        // check would show, for passing schemas too.
        const QStringList vorher = AlteSchemata::Abbild(db);
        EXPECT_EQ(DBAktualisieren::Versionspruefung(&db), f.besteht);
        EXPECT_EQ(GlobaleDaten::ForceQuit, !f.besteht);
        EXPECT_EQ(AlteSchemata::Abbild(db), vorher);
    }
    // The reset in the loop discards the messages of earlier rounds, so this sees the last case
    // alone. The newer schema must therefore stay at the end of the table.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {Programm::MitName(ResFehlerNeuer())});
}

INSTANTIATE_BOTH_KINDS(VersionspruefungVerbindung);
