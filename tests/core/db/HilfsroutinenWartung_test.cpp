/*
 * Runs the maintenance routines against real databases: seeding the list columns again,
 * reorganising, reindexing, checking integrity and recovering from a journal that a crash left.
 * The first fixture gives a new database of the kind its parameter names, the second only a path
 * in a temporary folder for SQLite files, and the third puts a half-written file with its journal
 * there. Paths, caches and shown messages are global state, so the fixtures reset the test
 * environment before and after a test.
 */
#include "support/Dateien.h"
#include "support/TestUmgebung.h"

#include "AlteSchemata.h"

#include "core/opening/DBAktualisierenPruefung.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ListenSpalten.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/HilfsroutinenWartung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace gb;

namespace {

using Dateien::lies;
using Dateien::schreibe;

QString q(const char *s)
{
    return QString::fromUtf8(s);
}

// The whole content of t as one text, so a single comparison shows a lost, added or changed row.
// The inner select fixes the order, since group_concat by itself promises none.
QString werte(Datenbank &db)
{
    return AlteSchemata::Wert(db,
                              q("SELECT group_concat(v, ',') FROM (SELECT v FROM t ORDER BY id)"));
}

} // namespace

// TearDown also runs after SetUp has skipped a test, when fresh may still be null, so it touches
// only the environment. db() needs a SetUp that got through.
class Wartung : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        fresh->AlsGlobale();
        ASSERT_TRUE(DBAnlegen::DBAnlegen(fresh->db.get(), GetParam()));
    }
    void TearDown() override { TestUmgebung::Zuruecksetzen(); }
    Datenbank &db() { return *fresh->db; }
    // One "title=flag" text per column in the order of Nummer, so comparing two lists shows a
    // changed flag and a lost or moved column alike.
    QStringList listen()
    {
        QStringList out;
        RowSet rs = db().SQLSelect(
            q("SELECT FeldDeutsch, ModellListe FROM ListenAusgabe ORDER BY Nummer"));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            out << rs.Text(q("FeldDeutsch")) + QLatin1Char('=') + rs.Text(q("ModellListe"));
        return out;
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(Wartung, ListColumnsAreReseededOnlyWhenATitleIsMissing)
{
    const QStringList neu = listen();
    ASSERT_EQ(neu.size(), int(ListenSpalten::Alle().size()));
    db().SQLExecute(q("UPDATE ListenAusgabe SET ModellListe = ? WHERE FeldDeutsch = 'Notiz'"),
                    {true});
    const QStringList gewaehlt = listen();

    Hilfsroutinen::TesteListenAusgbe(&db());
    EXPECT_EQ(listen(), gewaehlt); // complete: the user's choice stays

    // One missing title is enough for the whole list to be made again, so the flag set for Notiz
    // above goes back to its default too: the result must equal neu, not gewaehlt.
    db().SQLExecute(q("DELETE FROM ListenAusgabe WHERE FeldDeutsch = 'Z-Stellung'"));
    EXPECT_FALSE(Hilfsroutinen::FeldVorhanden(&db(), q("Z-Stellung")));
    Hilfsroutinen::TesteListenAusgbe(&db());
    EXPECT_TRUE(Hilfsroutinen::FeldVorhanden(&db(), q("Z-Stellung")));
    EXPECT_EQ(listen(), neu); // seeded anew with the defaults
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
}

TEST_P(Wartung, ReorganisationRepairsCompactsAndEmptiesTheCaches)
{
    db().SQLExecute(q("DELETE FROM ListenAusgabe WHERE FeldDeutsch = 'Kategorie 1'"));
    // These stand for values read before the work; if they outlived it, readers would go on with
    // stale ones.
    GlobaleDaten::KategorienPuffer.insert(q("10001"), q("alt"));
    GlobaleDaten::VorgabePuffer.insert(q("900001"), q("alt"));

    Hilfsroutinen::Reorganisieren(&db(), true);

    EXPECT_EQ(AlteSchemata::Anzahl(db(), q("ListenAusgabe")), int(ListenSpalten::Alle().size()));
    EXPECT_TRUE(GlobaleDaten::KategorienPuffer.isEmpty());
    EXPECT_TRUE(GlobaleDaten::VorgabePuffer.isEmpty());
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
}

TEST_P(Wartung, ReindexTakesOnlyTheProgramsTables)
{
    EXPECT_NO_THROW(Hilfsroutinen::ReIndex(&db(), q("modelle")));
    // A table name cannot be bound like a value, so an unknown one has to be refused. The second
    // statement in this text must not run, which the last check shows by finding the table still
    // there.
    EXPECT_THROW(Hilfsroutinen::ReIndex(&db(), q("Modelle; DROP TABLE Modelle")), DBFehler);
    EXPECT_THROW(Hilfsroutinen::ReIndex(&db(), q("Geloescht")), DBFehler);
    EXPECT_TRUE(db().Tabellen().contains(q("modelle")));
}

INSTANTIATE_BOTH_KINDS(Wartung);

class WartungDatei : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        datei = dir.filePath(q("Trains.rsd"));
    }
    void TearDown() override { TestUmgebung::Zuruecksetzen(); }
    QTemporaryDir dir;
    QString datei;
};

TEST_F(WartungDatei, VacuumGivesSpaceBack)
{
    auto db = Datenbank::OeffneSQLite(datei, true);
    ASSERT_TRUE(DBAnlegen::DBAnlegen(db.get(), DBTyp::SQLite));
    db->SQLExecute(q("INSERT INTO Dokumente (ID, BildPNG) VALUES ('1', ?)"),
                   {QByteArray(4 << 20, 'x')});
    db->SQLExecute(q("DELETE FROM Dokumente"));
    // Deleting rows only marks their pages free inside the file, so this size still counts the
    // picture. Of its 4,194,304 bytes (4 << 20) more than 3,145,728 (3 << 20) must go; the rest is
    // slack.
    const qint64 vorher = QFileInfo(datei).size();
    Hilfsroutinen::Reorganisieren(db.get(), false);
    EXPECT_LT(QFileInfo(datei).size(), vorher - (3 << 20));
}

TEST_F(WartungDatei, IntegrityCheckReportsEachProblem)
{
    {
        auto db = Datenbank::OeffneSQLite(datei, true);
        db->SQLExecute(q("CREATE TABLE t (a, b)"));
        db->SQLExecute(q("CREATE INDEX i ON t (a)"));
        // The index holds the values of a (1, 2, 3), but under its changed description the check
        // looks for those of b (10, 20, 30) and finds none: three rows, three messages.
        db->SQLExecute(q("INSERT INTO t VALUES (1, 10), (2, 20), (3, 30)"));
        // Describe the index by another column than it holds: each row is then missing in it.
        db->SQLExecute(q("PRAGMA writable_schema = ON"));
        db->SQLExecute(
            q("UPDATE sqlite_master SET sql = 'CREATE INDEX i ON t (b)' WHERE name = 'i'"));
    }
    // A new connection reads the changed description from the file; the one above had parsed the
    // schema before the change.
    auto db = Datenbank::OeffneSQLite(datei, false);
    Hilfsroutinen::DBIntegrity(db.get());
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList(3, Hilfsroutinen::ResDBIntegraty()));

    // Without this the three messages above would still count against the sound file.
    TestUmgebung::Zuruecksetzen();
    auto gesund = Datenbank::OeffneSQLite(dir.filePath(q("gesund.rsd")), true);
    ASSERT_TRUE(DBAnlegen::DBAnlegen(gesund.get(), DBTyp::SQLite));
    Hilfsroutinen::DBIntegrity(gesund.get());
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

// A crash in the middle of a transaction leaves the database file half written and the journal
// as the only record of the old pages. Here the crash is the copy of both files taken while the
// transaction runs.
class HeissesJournal : public WartungDatei
{
protected:
    // quelle is the live database, datei the crashed copy that the tests use. The order matters:
    // the committed state is recorded first, then changed pages are forced into the file, and both
    // files are copied while that transaction is still open.
    void SetUp() override
    {
        WartungDatei::SetUp();
        const QString quelle = dir.filePath(q("quelle.rsd"));
        auto db = Datenbank::OeffneSQLite(quelle, true);
        AlteSchemata::Baue(*db, 21);
        db->SQLExecute(q("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"));
        ASSERT_TRUE(db->Begin());
        for (int i = 0; i < 2000; ++i)
            db->SQLExecute(q("INSERT INTO t (v) VALUES (?)"),
                           {QString(200, QLatin1Char('a' + i % 26))});
        ASSERT_TRUE(db->Commit());
        original = werte(*db);

        // A small cache makes SQLite write changed pages into the file before the commit.
        db->SQLExecute(q("PRAGMA cache_size = 10"));
        ASSERT_TRUE(db->Begin());
        db->SQLExecute(q("UPDATE t SET v = 'ueberschrieben'"));
        ASSERT_TRUE(QFile::exists(quelle + q("-journal")));
        schreibe(datei, lies(quelle));
        // SQLite looks for a journal under the database's own name plus "-journal", so the copy
        // has to be named after datei to be found.
        schreibe(datei + q("-journal"), lies(quelle + q("-journal")));
        db->Rollback();
        db->Close();

        // Old enough for the rule that once deleted stale journals.
        for (const QString &f : {datei + q("-journal")}) {
            // ReadWrite keeps the journal's content, where WriteOnly alone would empty it;
            // setFileTime needs the file open.
            QFile j(f);
            ASSERT_TRUE(j.open(QIODevice::ReadWrite));
            j.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                          QFileDevice::FileModificationTime);
        }
    }
    QString original;
};

// The counterpart to the recovery tests: it proves that the copy holds uncommitted changes,
// without which a match with original would say nothing.
TEST_F(HeissesJournal, TheJournalIsNeededToRecover)
{
    // Without the journal the half-written file is what remains: the crash's changes show.
    const QString ohne = dir.filePath(q("ohne.rsd"));
    schreibe(ohne, lies(datei));
    auto db = Datenbank::OeffneSQLite(ohne, false);
    EXPECT_NE(werte(*db), original);
}

TEST_F(HeissesJournal, LoescheJournalDateiLetsSQLiteRollBack)
{
    // The routine takes the file from this path, not from its argument, which is null here. The
    // values can match original only if the journal was rolled back, not merely deleted.
    GlobaleDaten::DatenbankPfad = datei;
    Hilfsroutinen::LoescheJournalDatei(nullptr);
    auto db = Datenbank::OeffneSQLite(datei, false);
    EXPECT_EQ(werte(*db), original);
    EXPECT_EQ(AlteSchemata::Wert(*db, q("PRAGMA integrity_check")), q("ok"));
}

// The journal is gone once SQLite rolled it back, so the check that follows learns from here
// that the run before ended in the middle of a write.
TEST_F(HeissesJournal, TheJournalFoundIsRememberedForTheCheck)
{
    GlobaleDaten::DatenbankPfad = datei;
    Hilfsroutinen::LoescheJournalDatei(nullptr);
    EXPECT_FALSE(QFile::exists(datei + q("-journal")));
    // Asking takes the mark away, so the same question gives true once and then false.
    EXPECT_TRUE(Hilfsroutinen::NimmJournalGefunden(datei));
    EXPECT_FALSE(Hilfsroutinen::NimmJournalGefunden(datei));
    EXPECT_FALSE(Hilfsroutinen::NimmJournalGefunden(dir.filePath(q("andere.rsd"))));
}

TEST_F(HeissesJournal, TheVersionCheckRecoversBeforeItUpgrades)
{
    // LoescheJournalDatei is not called first, so the check has to recover by itself; upgrading
    // the half-written file would carry the overwritten values along.
    EXPECT_TRUE(DBAktualisieren::Versionspruefung(datei));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    auto db = Datenbank::OeffneSQLite(datei, false);
    EXPECT_EQ(werte(*db), original);
    EXPECT_FALSE(QFile::exists(datei + q("-journal")));
}

// Here the journal belongs to an open connection that still needs it to roll back. The routine
// must tell this from a crash, and the commit afterwards shows the transaction unharmed.
TEST_F(WartungDatei, JournalOfARunningTransactionStays)
{
    auto db = Datenbank::OeffneSQLite(datei, true);
    db->SQLExecute(q("CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT)"));
    ASSERT_TRUE(db->Begin());
    db->SQLExecute(q("INSERT INTO t (v) VALUES ('laeuft')"));
    ASSERT_TRUE(QFile::exists(datei + q("-journal")));

    GlobaleDaten::DatenbankPfad = datei;
    Hilfsroutinen::LoescheJournalDatei(nullptr);
    EXPECT_TRUE(QFile::exists(datei + q("-journal")));
    ASSERT_TRUE(db->Commit());
    EXPECT_EQ(werte(*db), q("laeuft"));
}
