/*
 * Runs the preference store against real databases, one run per kind of database. The tests write
 * through the store and inspect the rows with zeilen, or change rows with direkt and see whether
 * the store notices; a difference between the two shows that an answer came from the cache.
 * ResetPuffer empties that cache, so the next read has to go to the table. The order of reads,
 * writes and resets therefore matters in nearly every test: a read moved to another place may fill
 * the cache and change what the following lines prove. Later tests add callers' transactions and
 * refused writes, where table and cache must stay in step.
 */
#include "PrefsUmgebung.h"

#include "core/opening/VoreinSpeicherDB.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"
#include "framework/Debug.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

using gb::DBFehler;

// Adds nothing to PrefsTest, but gives the suite a name of its own for TEST_P and for the
// instantiation at the end. The test parameter is the kind of database; tests that need a second
// database pass GetParam on to it.
class VoreinstellungenStore : public PrefsTest
{
};

TEST_P(VoreinstellungenStore, ValuesReadBackAsWritten)
{
    // Each value survives the table (a fresh cache reads from it) and the cache alike.
    const QStringList werte {QString(),
                             QStringLiteral("x"),
                             QStringLiteral("Größe € ✓"),
                             QStringLiteral("a'); DROP TABLE Voreinstellung; --"),
                             QString(5000, QLatin1Char('z')),
                             QStringLiteral(" blanks ")};
    // A field for each value, Feld0 to Feld5, keeps the rows apart, and the index in the failure
    // messages tells which value was lost.
    for (int i = 0; i < werte.size(); ++i) {
        const QString feld = QStringLiteral("Feld%1").arg(i);
        ASSERT_TRUE(vor->SpeichereFeld(feld, werte[i]));
        for (bool leer : {false, true}) {
            if (leer)
                vor->ResetPuffer();
            // Starts with a text that is none of the values, so a read that returns true without
            // setting its output fails the comparison, even for the empty value.
            QString gelesen = QStringLiteral("unberuehrt");
            EXPECT_TRUE(vor->LadeFeld(feld, gelesen)) << i;
            EXPECT_EQ(gelesen, werte[i]) << i << (leer ? " from the table" : " from the cache");
        }
    }
    // The empty value is kept in the table as its marker, never as an empty text.
    EXPECT_EQ(zeilen(QStringLiteral("Feld0")), QStringList {QStringLiteral("_Leer_")});
}

TEST_P(VoreinstellungenStore, StoredEmptyMarkerAndNullReadAsEmptyText)
{
    direkt(QStringLiteral("Marker"), 1, QStringLiteral("_Leer_"));
    // Wert is left out of the insert, so the row exists but holds NULL. Such a row must count as
    // found, unlike a missing one.
    db().SQLExecute(QStringLiteral("INSERT INTO Voreinstellung (Feld, Nummer) VALUES ('Null', 1)"));
    for (const QString &feld : {QStringLiteral("Marker"), QStringLiteral("Null")}) {
        QString gelesen = QStringLiteral("x");
        EXPECT_TRUE(vor->LadeFeld(feld, gelesen)) << feld.toStdString();
        // Qt treats a null and an empty QString as equal, so either one passes here.
        EXPECT_EQ(gelesen, QString()) << feld.toStdString();
    }
}

TEST_P(VoreinstellungenStore, MissingRowIsCachedUntilWrittenOrReset)
{
    QString w;
    EXPECT_FALSE(vor->LadeFeld(QStringLiteral("Fehlt"), w));
    // A row added behind the store's back is not seen: the miss is answered from the cache.
    direkt(QStringLiteral("Fehlt"), 1, QStringLiteral("von aussen"));
    EXPECT_FALSE(vor->LadeFeld(QStringLiteral("Fehlt"), w));
    vor->ResetPuffer();
    ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Fehlt"), w));
    EXPECT_EQ(w, QStringLiteral("von aussen"));

    // A cached miss must also give way to a write through the store: this read records the miss
    // for Neu, and the save that follows has to replace it without a reset.
    EXPECT_FALSE(vor->LadeFeld(QStringLiteral("Neu"), w));
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("Neu"), QStringLiteral("jetzt")));
    ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Neu"), w));
    EXPECT_EQ(w, QStringLiteral("jetzt"));
}

// The first read takes every row of the cached numbers at once: later reads of them, of keys
// with a row or without, need no statement (here the table is gone by then); a larger number is
// still read from the table.
TEST_P(VoreinstellungenStore, TheFirstReadTakesEveryRowAndLaterReadsNeedNoStatement)
{
    // The numbers are chosen around the limits of the cache: -999 is still taken by the first
    // read, while 1000 lies just beyond it.
    direkt(QStringLiteral("Eins"), 1, QStringLiteral("a"));
    direkt(QStringLiteral("Zwei"), 2, QStringLiteral("b"));
    direkt(QStringLiteral("Leer"), 1, QStringLiteral("_Leer_"));
    direkt(QStringLiteral("Klein"), -999, QStringLiteral("k"));
    direkt(QStringLiteral("Gross"), 1000, QStringLiteral("g"));
    QString w;
    // Has to come before the DROP, because it fills the cache for all the keys checked below.
    // Afterwards a read that still sends a statement to the table throws.
    ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Eins"), w));
    EXPECT_EQ(w, QStringLiteral("a"));
    db().SQLExecute(QStringLiteral("DROP TABLE Voreinstellung"));
    const struct
    {
        const char *feld;
        qint64 nummer;
        bool da;
        const char *wert;
    } faelle[] = {{"Zwei", 2, true, "b"},   {"Leer", 1, true, ""},     {"Klein", -999, true, "k"},
                  {"Zwei", 1, false, ""},   {"Fehlt", 1, false, ""},   {"Eins", 999, false, ""}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.feld << " " << f.nummer);
        w = QStringLiteral("unberuehrt");
        // Stays false if the call throws, so the check after it does not look at an undefined
        // result.
        bool da = false;
        EXPECT_NO_THROW(da = vor->LadeFeld(QLatin1String(f.feld), f.nummer, w));
        EXPECT_EQ(da, f.da);
        // The output text is checked for hits only; for a missing key the test leaves open what it
        // holds.
        if (f.da) {
            EXPECT_EQ(w, QLatin1String(f.wert));
        }
    }
    EXPECT_THROW(vor->LadeFeld(QStringLiteral("Gross"), 1000, w), DBFehler);
    // A forgotten key is read from the table again.
    vor->VergissFeld(QStringLiteral("Zwei"), 2);
    EXPECT_THROW(vor->LadeFeld(QStringLiteral("Zwei"), 2, w), DBFehler);
}

TEST_P(VoreinstellungenStore, DuplicateRowsAreDroppedAndNothingIsCached)
{
    // Must come before the rows are added, since the test needs two rows with the same Feld and
    // Nummer.
    tabelleOhneSchluessel();
    direkt(QStringLiteral("Doppelt"), 1, QStringLiteral("a"));
    direkt(QStringLiteral("Doppelt"), 1, QStringLiteral("b"));
    direkt(QStringLiteral("Doppelt"), 2, QStringLiteral("andere Nummer"));
    QString w;
    // Two rows for one key give no answer: instead of picking a or b, the read reports a miss and
    // deletes both.
    EXPECT_FALSE(vor->LadeFeld(QStringLiteral("Doppelt"), w));
    EXPECT_TRUE(zeilen(QStringLiteral("Doppelt")).isEmpty());
    // The clean-up is limited to the doubled number; the row with Nummer 2 belongs to another key
    // and survives.
    EXPECT_EQ(zeilen(QStringLiteral("Doppelt"), 2).size(), 1);
    // Nothing was cached, so a row written afterwards by other means is found.
    direkt(QStringLiteral("Doppelt"), 1, QStringLiteral("c"));
    ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Doppelt"), w));
    EXPECT_EQ(w, QStringLiteral("c"));
}

TEST_P(VoreinstellungenStore, WriteLeavesExactlyOneRow)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.txt"));
    // The rows look the same whichever way a save replaces them, so the trace in this file is used
    // to tell the ways apart.
    Debug::SetzeAusgabe(true, log);
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("Einmal"), QStringLiteral("1")));
    // The second save meets an existing row. It must replace the value and not add a row beside
    // it.
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("Einmal"), QStringLiteral("2")));
    EXPECT_EQ(zeilen(QStringLiteral("Einmal")), QStringList {QStringLiteral("2")});

    // Duplicates left by other means are merged by the next write.
    tabelleOhneSchluessel();
    direkt(QStringLiteral("Zweimal"), 1, QStringLiteral("a"));
    direkt(QStringLiteral("Zweimal"), 1, QStringLiteral("b"));
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("Zweimal"), QStringLiteral("c")));
    EXPECT_EQ(zeilen(QStringLiteral("Zweimal")), QStringList {QStringLiteral("c")});
    // Switched off before the file is read, and so that tracing does not run on into later tests.
    Debug::SetzeAusgabe(false, QString());

    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString trace = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(trace.contains(QStringLiteral("Insert SpeichereFeld(Einmal)")));
    // SQLite edits the existing row; PostgreSQL deletes it and inserts anew.
    EXPECT_EQ(trace.contains(QStringLiteral("Schreibe SpeichereFeld(Einmal)")),
              !db().IstPostgreSQL());
}

TEST_P(VoreinstellungenStore, NumberIsPartOfTheKeyAndOnlySmallNumbersAreCached)
{
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("WebFetchName"), 1, QStringLiteral("eins")));
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("WebFetchName"), 2, QStringLiteral("zwei")));
    // Field names that begin with digits cannot meet another number's key.
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("1X"), 1, QStringLiteral("a")));
    // Number and field simply joined would give "11X" both for this key (11 and X) and for the one
    // before it (1 and 1X). Reading back "a" and "b" shows that they are kept apart.
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("X"), 11, QStringLiteral("b")));
    // Zero is an ordinary number here and gets a row of its own, not the one of the default
    // number.
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("X"), 0, QStringLiteral("null")));
    QString w;
    const struct
    {
        const char *feld;
        qint64 nummer;
        const char *wert;
    } faelle[] = {{"WebFetchName", 1, "eins"},
                  {"WebFetchName", 2, "zwei"},
                  {"1X", 1, "a"},
                  {"X", 11, "b"},
                  {"X", 0, "null"}};
    for (const auto &f : faelle) {
        ASSERT_TRUE(vor->LadeFeld(QLatin1String(f.feld), f.nummer, w)) << f.feld << f.nummer;
        EXPECT_EQ(w, QLatin1String(f.wert)) << f.feld << f.nummer;
    }
    EXPECT_FALSE(vor->LadeFeld(QStringLiteral("WebFetchName"), 3, w));

    // Both rows are saved through the store and then altered directly in the table, so the answer
    // tells whether the store looked there: 999 still gives "alt", 1000 gives "neu".
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("Gross"), 999, QStringLiteral("alt")));
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("Gross"), 1000, QStringLiteral("alt")));
    direktAendern(QStringLiteral("Gross"), 999, QStringLiteral("neu"));
    direktAendern(QStringLiteral("Gross"), 1000, QStringLiteral("neu"));
    ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Gross"), 999, w));
    EXPECT_EQ(w, QStringLiteral("alt")); // cached
    ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Gross"), 1000, w));
    EXPECT_EQ(w, QStringLiteral("neu")); // read from the table every time
}

TEST_P(VoreinstellungenStore, WithoutDatabaseTheCacheAloneHoldsValues)
{
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    QString w;
    EXPECT_FALSE(vor->LadeFeld(QStringLiteral("Ohne"), w));
    // The save reports success although no table took the value, so true does not prove that a row
    // exists.
    EXPECT_TRUE(vor->SpeichereFeld(QStringLiteral("Ohne"), QStringLiteral("gepuffert")));
    ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Ohne"), w));
    EXPECT_EQ(w, QStringLiteral("gepuffert"));
    // No row was ever written, so emptying the cache loses the value for good.
    vor->ResetPuffer();
    EXPECT_FALSE(vor->LadeFeld(QStringLiteral("Ohne"), w));

    // A miss without database is not cached: once a database is open, its row is found.
    EXPECT_FALSE(vor->LadeFeld(QStringLiteral("Spaeter"), w));
    // Goes to the fixture's own database, which exists although it is not the open one at this
    // point. AlsGlobale then makes it the open one.
    direkt(QStringLiteral("Spaeter"), 1, QStringLiteral("da"));
    fresh->AlsGlobale();
    ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Spaeter"), w));
    EXPECT_EQ(w, QStringLiteral("da"));
    // The value saved without a database is not carried over into the one opened later.
    EXPECT_TRUE(zeilen(QStringLiteral("Ohne")).isEmpty());
}

TEST_P(VoreinstellungenStore, AfterADatabaseSwitchTheNewDatabaseAnswers)
{
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("Wo"), QStringLiteral("erste")));
    TestUmgebung::FrischeDatenbank zweite(GetParam());
    LegeVoreinstellungAn(*zweite.db);
    // The same key with another value, written past the store, so the answer shows which database
    // was asked.
    zweite.db->SQLExecute(
        QStringLiteral("INSERT INTO Voreinstellung (Feld, Nummer, Wert) VALUES ('Wo', 1, ?)"),
        {QStringLiteral("zweite")});
    zweite.AlsGlobale();
    // Drops the "erste" cached by the save above; the next read must then go to a table, and that
    // has to be the new one.
    vor->ResetPuffer();
    QString w;
    ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Wo"), w));
    EXPECT_EQ(w, QStringLiteral("zweite"));
    // zweite ends with this test, so it is taken out as the open database first.
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
}

// The store works on the place its installation gives, whichever database is open.
TEST_P(VoreinstellungenStore, TheStoreWorksOnThePlaceItsInstallationGives)
{
    TestUmgebung::FrischeDatenbank zweite(GetParam());
    LegeVoreinstellungAn(*zweite.db);
    gb::DatenbankPtr ort = zweite.db;
    // zweite is installed for the store but not made the open database, so the place of the store
    // and the open database differ during this test.
    VoreinSpeicherDB::Installiere(ort);
    // A failing ASSERT leaves the test early, so the guard points the store back at the open
    // database on every way out. Being declared after ort and zweite, it runs before they are
    // destroyed.
    const auto zurueck
        = qScopeGuard([] { VoreinSpeicherDB::Installiere(GlobaleDaten::OffeneDatenbank()); });
    Voreinstellungen eigene(false);
    ASSERT_TRUE(eigene.SpeichereFeld(QStringLiteral("Wo"), QStringLiteral("zweite")));
    EXPECT_EQ(
        zweite.db->SelectWert(QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = ?"),
                              {QStringLiteral("Wo")}),
        QStringLiteral("zweite"));
    // The fixture's database is still the open one; no row there shows that the store did not
    // follow it.
    EXPECT_TRUE(zeilen(QStringLiteral("Wo")).isEmpty());
}

TEST_P(VoreinstellungenStore, RefusedSelectReachesTheReaderAndFailsTheWriter)
{
    db().SQLExecute(QStringLiteral("DROP TABLE Voreinstellung"));
    QString w;
    // The reader gets the DBFehler itself, so a refused statement cannot be taken for a missing
    // row. The writer turns the same error into false.
    EXPECT_THROW(vor->LadeFeld(QStringLiteral("A"), w), DBFehler);
    EXPECT_FALSE(vor->SpeichereFeld(QStringLiteral("A"), QStringLiteral("x")));
    // The failed save must leave no transaction of its own open; otherwise later statements would
    // silently become part of it.
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    // The refused value did not reach the cache either.
    EXPECT_THROW(vor->LadeFeld(QStringLiteral("A"), w), DBFehler);
}

// A write inside a caller's transaction is part of it: the caller's commit keeps it, the
// caller's rollback undoes it, and the cache follows the table either way.
TEST_P(VoreinstellungenStore, WriteJoinsTheCallersTransaction)
{
    // The rollback runs first, then the commit, each with its own field so that neither sees the
    // other's row.
    for (bool festschreiben : {false, true}) {
        const QString feld = festschreiben ? QStringLiteral("Commit") : QStringLiteral("Rollback");
        ASSERT_TRUE(vor->SpeichereFeld(feld, QStringLiteral("alt")));
        QString w;
        // Makes sure that "alt" can be read before the caller's transaction begins, so a wrong
        // answer after the rollback can only stem from the write inside it.
        ASSERT_TRUE(vor->LadeFeld(feld, w));

        EXPECT_TRUE(DBInterface::DBTransactionBegin(GlobaleDaten::OffeneDatenbank().get()));
        ASSERT_TRUE(vor->SpeichereFeld(feld, QStringLiteral("neu")));
        EXPECT_EQ(db().TransaktionsTiefe(), 1) << "the write must not end the caller's bracket";
        ASSERT_TRUE(vor->LadeFeld(feld, w));
        EXPECT_EQ(w, QStringLiteral("neu"));
        {
            // Another connection sees committed data only. It reads the old value while the writer
            // already reads the new one, which proves that the save did not commit by itself.
            auto andere = fresh->ZweiteVerbindung();
            gb::RowSet rs = andere->SQLSelect(
                QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = ?"), {feld});
            ASSERT_FALSE(rs.AfterLastRow()) << "the old row must stay visible to others";
            EXPECT_EQ(rs.Text(QStringLiteral("Wert")), QStringLiteral("alt"));
            // Result and connection are closed before the caller commits, because an open read can
            // keep a SQLite writer from committing.
            rs.Close();
            andere->Close();
        }
        if (festschreiben)
            ASSERT_TRUE(DBInterface::DBTransactionCommit(GlobaleDaten::OffeneDatenbank().get()));
        else
            DBInterface::DBTransactionRollback(GlobaleDaten::OffeneDatenbank().get());

        const QString erwartet = festschreiben ? QStringLiteral("neu") : QStringLiteral("alt");
        ASSERT_TRUE(vor->LadeFeld(feld, w));
        EXPECT_EQ(w, erwartet);
        // LadeFeld may answer from the cache, so the row is checked as well; the two must agree
        // after either ending.
        EXPECT_EQ(zeilen(feld), QStringList {erwartet});
    }
}

TEST_P(VoreinstellungenStore, RollbackOfTheCallerAlsoForgetsNewKeysAndLaterTransactions)
{
    EXPECT_TRUE(DBInterface::DBTransactionBegin(GlobaleDaten::OffeneDatenbank().get()));
    // The key has no earlier value, so after the rollback the cache must forget it altogether
    // instead of going back to an old text.
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("Neu"), QStringLiteral("n")));
    DBInterface::DBTransactionRollback(GlobaleDaten::OffeneDatenbank().get());
    // The next transaction starts before the store is asked again.
    EXPECT_TRUE(DBInterface::DBTransactionBegin(GlobaleDaten::OffeneDatenbank().get()));
    QString w;
    // A transaction is open now just as it was at the write, but it is a different one. A store
    // that only asked whether some transaction is running would still answer with "n" here.
    EXPECT_FALSE(vor->LadeFeld(QStringLiteral("Neu"), w));
    ASSERT_TRUE(DBInterface::DBTransactionCommit(GlobaleDaten::OffeneDatenbank().get()));
    // Asked once more after the commit, since the end of the second transaction must not confirm a
    // value from the first.
    EXPECT_FALSE(vor->LadeFeld(QStringLiteral("Neu"), w));
    EXPECT_TRUE(zeilen(QStringLiteral("Neu")).isEmpty());
}

TEST_P(VoreinstellungenStore, RefusedWriteKeepsTheOldRowAndTheOldCache)
{
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("Da"), QStringLiteral("alt")));
    // From here on the database refuses the text "verweigert". Other values still go through, as
    // the next test shows with "ok", so the old row has to be saved before this call only for
    // clarity of order.
    verweigereWert();
    Debug::SetzeAusgabe(true, QString());
    // Da has a row and Fehlt has none, so both replacing a row and adding a first one are refused.
    for (const QString &feld : {QStringLiteral("Da"), QStringLiteral("Fehlt")}) {
        EXPECT_FALSE(vor->SpeichereFeld(feld, QStringLiteral("verweigert")));
        EXPECT_EQ(db().TransaktionsTiefe(), 0);
    }
    Debug::SetzeAusgabe(false, QString());
    QString w;
    // The first round shows that the cache kept its old state, the second that the table did.
    for (bool leer : {false, true}) {
        if (leer)
            vor->ResetPuffer();
        ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Da"), w));
        EXPECT_EQ(w, QStringLiteral("alt"));
        EXPECT_FALSE(vor->LadeFeld(QStringLiteral("Fehlt"), w));
    }
    // On PostgreSQL the old row was deleted before the refused insert: it must be back.
    EXPECT_EQ(zeilen(QStringLiteral("Da")), QStringList {QStringLiteral("alt")});
    // A refused save is reported by its return value alone: no message is shown and no quit is
    // requested.
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);
}

TEST_P(VoreinstellungenStore, RefusedWriteLeavesTheCallersTransactionUsable)
{
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("Da"), QStringLiteral("alt")));
    verweigereWert();
    EXPECT_TRUE(DBInterface::DBTransactionBegin(GlobaleDaten::OffeneDatenbank().get()));
    // One row before and one after the refused save. PostgreSQL rejects further statements in a
    // transaction after an error until it is rolled back, at least to a savepoint, so the save
    // must undo its own part and nothing of the caller's.
    db().SQLExecute(QStringLiteral("INSERT INTO Nebenbei (ID) VALUES ('1')"));
    EXPECT_FALSE(vor->SpeichereFeld(QStringLiteral("Da"), QStringLiteral("verweigert")));
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("Auch"), QStringLiteral("ok")));
    db().SQLExecute(QStringLiteral("INSERT INTO Nebenbei (ID) VALUES ('2')"));
    ASSERT_TRUE(DBInterface::DBTransactionCommit(GlobaleDaten::OffeneDatenbank().get()));
    // A count of 2 shows that the earlier row was not rolled back with the refused save and that
    // the later one was still accepted.
    EXPECT_EQ(db().SelectWert(QStringLiteral("SELECT COUNT(*) FROM Nebenbei")).toInt(), 2);
    EXPECT_EQ(zeilen(QStringLiteral("Da")), QStringList {QStringLiteral("alt")});
    EXPECT_EQ(zeilen(QStringLiteral("Auch")), QStringList {QStringLiteral("ok")});
    QString w;
    ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Auch"), w));
    EXPECT_EQ(w, QStringLiteral("ok"));
}

TEST_P(VoreinstellungenStore, OpenFlagsAreKnownInMemoryAndFollowedByTheirRows)
{
    EXPECT_FALSE(vor->IstOffen(QStringLiteral("Modelle")));
    // The flag is stored under the name with "Offen" in front, so Modelle becomes the field
    // OffenModelle.
    vor->SetOffen(QStringLiteral("Modelle"));
    EXPECT_EQ(zeilen(QStringLiteral("OffenModelle")), QStringList {QStringLiteral("1")});
    EXPECT_TRUE(vor->IstOffen(QStringLiteral("Modelle")));
    // Resetting writes "0" and keeps the row instead of deleting it.
    vor->ResetOffen(QStringLiteral("Modelle"));
    EXPECT_EQ(zeilen(QStringLiteral("OffenModelle")), QStringList {QStringLiteral("0")});
    EXPECT_FALSE(vor->IstOffen(QStringLiteral("Modelle")));
    // A row written behind its back (another copy of the program, a run that ended without
    // its shutdown) opens no window here, not even a "1".
    for (const char *wert : {"true", " 1", "2", "_Leer_", "1"}) {
        direkt(QStringLiteral("OffenX"), 1, QLatin1String(wert));
        // With the cache emptied, the row could be found if IstOffen asked for it. The answer
        // false shows that the flag does not come from the table.
        vor->ResetPuffer();
        EXPECT_FALSE(vor->IstOffen(QStringLiteral("X"))) << wert;
        // Each pass inserts OffenX anew, so the row of this pass is removed first.
        db().SQLExecute(QStringLiteral("DELETE FROM Voreinstellung WHERE Feld = 'OffenX'"));
    }
}

// Several fields written at once (on a server in one delete and one insert): each ends as
// one row with the last value given, duplicates merged, and a refusal of any of them leaves
// every row and the cache as they were.
TEST_P(VoreinstellungenStore, SeveralFieldsAreWrittenTogetherAllOrNone)
{
    tabelleOhneSchluessel();
    ASSERT_TRUE(vor->SpeichereFeld(QStringLiteral("Alt"), QStringLiteral("a")));
    direkt(QStringLiteral("Doppelt"), 1, QStringLiteral("x"));
    direkt(QStringLiteral("Doppelt"), 1, QStringLiteral("y"));
    direkt(QStringLiteral("Anders"), 2, QStringLiteral("bleibt"));
    // Alt appears twice, with "b" and then "c", and must end as one row holding "c". Anders is
    // written under the default number 1, so its existing row with number 2 must stay untouched.
    ASSERT_TRUE(vor->SpeichereFelder({{QStringLiteral("Alt"), QStringLiteral("b")},
                                      {QStringLiteral("Doppelt"), QStringLiteral("z")},
                                      {QStringLiteral("Neu"), QString()},
                                      {QStringLiteral("Anders"), QStringLiteral("eins")},
                                      {QStringLiteral("Alt"), QStringLiteral("c")}}));
    EXPECT_EQ(zeilen(QStringLiteral("Alt")), QStringList {QStringLiteral("c")});
    EXPECT_EQ(zeilen(QStringLiteral("Doppelt")), QStringList {QStringLiteral("z")});
    EXPECT_EQ(zeilen(QStringLiteral("Neu")), QStringList {GlobaleDaten::LeerEintrag()});
    EXPECT_EQ(zeilen(QStringLiteral("Anders")), QStringList {QStringLiteral("eins")});
    EXPECT_EQ(zeilen(QStringLiteral("Anders"), 2), QStringList {QStringLiteral("bleibt")});
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    QString w;
    for (bool leer : {false, true}) {
        if (leer)
            vor->ResetPuffer();
        ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Alt"), w));
        EXPECT_EQ(w, QStringLiteral("c"));
        ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Neu"), w));
        EXPECT_EQ(w, QString());
    }

    verweigereWert();
    Debug::SetzeAusgabe(true, QString());
    // The refused value stands last, so the two fields before it must be undone too: Alt goes back
    // to "c" and Fehlt gets no row.
    EXPECT_FALSE(vor->SpeichereFelder({{QStringLiteral("Alt"), QStringLiteral("d")},
                                       {QStringLiteral("Fehlt"), QStringLiteral("e")},
                                       {QStringLiteral("Doppelt"), QStringLiteral("verweigert")}}));
    Debug::SetzeAusgabe(false, QString());
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_EQ(zeilen(QStringLiteral("Alt")), QStringList {QStringLiteral("c")});
    EXPECT_EQ(zeilen(QStringLiteral("Doppelt")), QStringList {QStringLiteral("z")});
    EXPECT_TRUE(zeilen(QStringLiteral("Fehlt")).isEmpty());
    ASSERT_TRUE(vor->LadeFeld(QStringLiteral("Alt"), w));
    EXPECT_EQ(w, QStringLiteral("c"));
    EXPECT_FALSE(vor->LadeFeld(QStringLiteral("Fehlt"), w));

    vor->SetOffen(QStringLiteral("Modelle"));
    vor->SetOffen(QStringLiteral("Historie"));
    // The list form closes several at once. The flag in memory is checked for one name and the row
    // for the other.
    vor->ResetOffen(QStringList {QStringLiteral("Modelle"), QStringLiteral("Historie")});
    EXPECT_FALSE(vor->IstOffen(QStringLiteral("Modelle")));
    EXPECT_EQ(zeilen(QStringLiteral("OffenHistorie")), QStringList {QStringLiteral("0")});
}

// Without an instantiation GoogleTest runs none of the TEST_P bodies above; this line supplies the
// kinds of database that GetParam returns.
INSTANTIATE_BOTH_KINDS(VoreinstellungenStore);
