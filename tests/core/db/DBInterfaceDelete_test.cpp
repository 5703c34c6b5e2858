/*
 * Checks the delete functions: which rows go, which deletions are logged, what happens to stored
 * pictures and how deletes behave inside a transaction. Helpers in the fixture read the log, count
 * PostgreSQL large objects, build a model with pictures and make a table refuse deletes. Most
 * tests create rows, delete some of them, then compare row counts, log and objects. The log
 * outlives each delete, so tests that loop over several tables clear it before every case.
 */
#include "DBInterfaceTestBasis.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"

#include <functional>

using namespace DBInterface;

namespace {
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// The time the fixed clock shows, so that log dates can be compared exactly.
const QDateTime jetzt(QDate(2024, 3, 15), QTime(10, 20, 30));

// One row of the deletion log without its key: the table name as logged and the time of the
// deletion.
struct LogZeile
{
    QString tabelle;
    QDateTime datum;
};
} // namespace

class DBDeleteTest : public DBInterfaceTest
{
protected:
    // The deletion log by deleted ID.
    QMultiHash<QString, LogZeile> Log()
    {
        // A multi-hash keeps two rows with the same deleted ID, so a deletion logged twice shows
        // in the size.
        QMultiHash<QString, LogZeile> out;
        for (gb::RowSet rs = DBSelGeloescht(GlobaleDaten::DB()); !rs.AfterLastRow(); rs.MoveNext())
            out.insert(rs.Text(s("LoeschID")),
                       {rs.Text(s("LoeschTabelle")), rs.Date(s("LoeschDatum"))});
        return out;
    }
    int GrosseObjekte()
    {
        // This catalog has one row per large object and exists on PostgreSQL only, so callers
        // check pg() first or run on that kind alone.
        return db().SelectWert(s("select count(*) from pg_largeobject_metadata")).toInt();
    }
    // A model with all four pictures and their paths.
    QString ModellMitBildern()
    {
        gb::DatabaseRow felder;
        // Four pictures in two formats make eight stored pictures per model; the object counts in
        // the tests build on this number.
        for (int i = 1; i <= 4; ++i) {
            felder.append({s("Bild%1PNG").arg(i), fabrik->Bild("png" + QByteArray::number(i))});
            felder.append({s("Bild%1JPEG").arg(i), fabrik->Bild("jpg" + QByteArray::number(i))});
            felder.append({s("Bild%1Pfad").arg(i), s("/bilder/%1.jpg").arg(i)});
        }
        return fabrik->Modell(felder);
    }
    // Adds a trigger that makes every row delete on the table fail, to test what a delete leaves
    // behind after an error.
    void VerweigereLoeschen(const QString &tabelle)
    {
        // PostgreSQL needs a separate trigger function, while SQLite takes the body in the trigger
        // itself and aborts through RAISE.
        if (pg()) {
            db().SQLExecute(s("CREATE FUNCTION nein() RETURNS trigger LANGUAGE plpgsql AS "
                              "$$ BEGIN RAISE EXCEPTION 'refused'; END $$"));
            db().SQLExecute(s("CREATE TRIGGER nein BEFORE DELETE ON %1 FOR EACH ROW "
                              "EXECUTE FUNCTION nein()")
                                .arg(tabelle));
        } else {
            db().SQLExecute(s("CREATE TRIGGER nein BEFORE DELETE ON %1 "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(tabelle));
        }
    }
};

TEST_P(DBDeleteTest, SingleRowDeletesRemoveOnlyTheirRowAndLogTheLoggedTables)
{
    // Holds the clock for the whole test, so each logged date must equal jetzt.
    TestUmgebung::FesteUhr uhr(jetzt);
    ModellFabrik &F = *fabrik;
    const QString m = F.Modell();
    const QString h = F.Historie(m);
    // One table with its way to create and to delete a row. The logged name is kept apart because
    // it can differ in case from the table name, as in "ErsatzTeile" and "Ersatzteiles" log
    // spelling "Ersatzteile".
    struct Fall
    {
        const char *tabelle;
        std::function<QString()> neu;
        std::function<void(gb::Datenbank &, const QString &)> loesche;
        const char *logName; // nullptr: not logged
    };
    const Fall faelle[] = {
        {"Modelle", [&] { return F.Modell(); }, DBDelModellID, "Modelle"},
        {"Historie", [&] { return F.Historie(m); }, DBDelHistorieID, "Historie"},
        {"ErsatzTeile", [&] { return F.Ersatzteil(h); }, DBDelErsatzteilID, "Ersatzteile"},
        {"Lebenslauf", [&] { return F.Leben(m); }, DBDelLebenID, "Lebenslauf"},
        {"Kategorien", [&] { return F.Kategorie(1, s("Top"), F.NeueID(), s("K")); },
         DBDelKategorienID, "Kategorien"},
        {"Vorgabewerte", [&] { return F.Vorgabe(s("Ort"), s("Regal")); }, DBDelVorgabewerteID,
         "Vorgabewerte"},
        {"Dokumente", [&] { return F.Doku(m); }, DBDelDokuID, nullptr},
        {"Funktionen", [&] { return F.Funktion(m); }, DBDelFunktionenID, nullptr},
        {"Zugbildung", [&] { return F.Zug(m); }, DBDelZugbildungID, nullptr},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.tabelle);
        // Removes what the previous case logged, as the checks below expect exactly one entry or
        // none.
        DBDelGeloeschtAll(GlobaleDaten::DB());
        const QString weg = c.neu();
        const QString bleibt = c.neu();
        // Counted after both rows exist, so one deletion must leave one less. For Modelle that is
        // three with the shared parent m, then two.
        const int vorher = Anzahl(s(c.tabelle));
        c.loesche(GlobaleDaten::DB(), weg);
        EXPECT_EQ(Anzahl(s(c.tabelle)), vorher - 1);
        EXPECT_EQ(
            db().SelectWert(s("select count(*) from %1 where ID = ?").arg(s(c.tabelle)), {bleibt})
                .toInt(),
            1);
        const auto log = Log();
        if (!c.logName) {
            EXPECT_TRUE(log.isEmpty());
            continue;
        }
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log.value(weg).tabelle, s(c.logName));
        EXPECT_EQ(log.value(weg).datum, jetzt);

        // An ID without a row is logged all the same and deletes nothing.
        c.loesche(GlobaleDaten::DB(), s("4711"));
        EXPECT_EQ(Anzahl(s(c.tabelle)), vorher - 1);
        EXPECT_EQ(Log().value(s("4711")).tabelle, s(c.logName));
    }
}

// Deletes by parent must remove both children of one parent, keep the child of another and log
// each removed child by its own ID.
TEST_P(DBDeleteTest, ParentDeletesRemoveTheChildrenOfThatParentAndLogEach)
{
    ModellFabrik &F = *fabrik;
    const QString m1 = F.Modell(), m2 = F.Modell();
    const QString h1 = F.Historie(m1), h2 = F.Historie(m2);
    // The history case needs parents of its own. Under m1 it would also delete h1, which adds a
    // third log row and removes the parent of the spare part case.
    const QString m3 = F.Modell(), m4 = F.Modell(); // without history entries
    struct Fall
    {
        const char *tabelle;
        QString eltern, andere;
        std::function<QString(const QString &)> neu;
        std::function<void(gb::Datenbank &, const QString &)> loesche;
        const char *logName;
    };
    const Fall faelle[] = {
        {"Historie", m3, m4, [&](const QString &e) { return F.Historie(e); }, DBDelHistorieModellID,
         "Historie"},
        {"Ersatzteile", h1, h2, [&](const QString &e) { return F.Ersatzteil(e); },
         DBDelErsatzteilHistorieID, "Ersatzteile"},
        {"Lebenslauf", m1, m2, [&](const QString &e) { return F.Leben(e); }, DBDelLebenModellID,
         "Lebenslauf"},
        {"Kategorien", s("N1"), s("N2"),
         [&](const QString &e) { return F.Kategorie(1, s("Top"), e, s("K")); },
         DBDelKategorienNummer, "Kategorien"},
        {"Dokumente", m1, m2, [&](const QString &e) { return F.Doku(e); }, DBDelDokuModellID,
         nullptr},
        {"Funktionen", m1, m2, [&](const QString &e) { return F.Funktion(e); },
         DBDelFunktionenModellID, nullptr},
        {"Zugbildung", m1, m2, [&](const QString &e) { return F.Zug(e); }, DBDelZugbildungModellID,
         nullptr},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.tabelle);
        DBDelGeloeschtAll(GlobaleDaten::DB());
        // Counted before the three new rows. Two of them are deleted again, so the count ends one
        // higher.
        const int vorher = Anzahl(s(c.tabelle));
        const QString a = c.neu(c.eltern), b = c.neu(c.eltern), fremd = c.neu(c.andere);
        c.loesche(GlobaleDaten::DB(), c.eltern);
        EXPECT_EQ(Anzahl(s(c.tabelle)), vorher + 1);
        EXPECT_EQ(
            db().SelectWert(s("select count(*) from %1 where ID = ?").arg(s(c.tabelle)), {fremd})
                .toInt(),
            1);
        const auto log = Log();
        if (!c.logName) {
            EXPECT_TRUE(log.isEmpty());
            continue;
        }
        // The set shows that the right IDs were logged; the size after it shows that neither was
        // logged twice.
        EXPECT_EQ(QSet<QString>(log.keyBegin(), log.keyEnd()), MengeAus({a, b}));
        EXPECT_EQ(log.size(), 2);
        EXPECT_EQ(log.value(a).tabelle, s(c.logName));

        // A parent without children writes no log row.
        DBDelGeloeschtAll(GlobaleDaten::DB());
        // Differs from a delete by ID, which logs the given ID even without a row: here only
        // children found are logged.
        c.loesche(GlobaleDaten::DB(), s("ohne Kinder"));
        EXPECT_TRUE(Log().isEmpty());
    }
}

// Deleting a model does not cascade. Whoever wants the sub-records gone has to delete them too, as
// the transaction test further down does.
TEST_P(DBDeleteTest, DeletingAModelLeavesItsSubRecords)
{
    ModellFabrik &F = *fabrik;
    const QString m = F.Modell();
    const QString h = F.Historie(m);
    F.Ersatzteil(h);
    F.Leben(m);
    F.Doku(m);
    F.Funktion(m);
    F.Zug(m);
    DBDelModellID(GlobaleDaten::DB(), m);
    EXPECT_EQ(Anzahl(s("Modelle")), 0);
    for (const char *t :
         {"Historie", "ErsatzTeile", "Lebenslauf", "Dokumente", "Funktionen", "Zugbildung"})
        EXPECT_EQ(Anzahl(s(t)), 1) << t;
}

TEST_P(DBDeleteTest, WholeTableDeletesEmptyOneTableWithoutLogging)
{
    ModellFabrik &F = *fabrik;
    const QString m = F.Modell();
    const QString h = F.Historie(m);
    F.Ersatzteil(h);
    F.Leben(m);
    F.Doku(m);
    F.Funktion(m);
    F.Zug(m);
    F.Kategorie(1, s("Top"), s("1"), s("K"));
    F.Vorgabe(s("Ort"), s("Vitrine"));
    F.ListenSpalte(1, s("Hersteller"), 1);
    // Every table holds exactly one row at the start. Each step checks that its own table is
    // emptied and that the next in the list still has its row, so a delete that reaches into that
    // next table is noticed.
    const std::pair<const char *, std::function<void(gb::Datenbank &)>> faelle[] = {
        {"Zugbildung", DBDelZugbildungAll},
        {"Funktionen", DBDelFunktionenAll},
        {"Dokumente", DBDelDokuAll},
        {"Lebenslauf", DBDelLebenAll},
        {"ErsatzTeile", DBDelErsatzteileAll},
        {"Historie", DBDelHistorieAll},
        {"Modelle", DBDelModellAll},
        {"Kategorien", DBDelKategorienAll},
        {"Vorgabewerte", DBDelVorgabewerteAll},
        {"ListenAusgabe", DBDelListenAusgabe},
    };
    for (size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].first);
        EXPECT_EQ(Anzahl(s(faelle[i].first)), 1);
        faelle[i].second(GlobaleDaten::DB());
        EXPECT_EQ(Anzahl(s(faelle[i].first)), 0);
        // The last entry has no successor to look at.
        if (i + 1 < std::size(faelle)) {
            EXPECT_EQ(Anzahl(s(faelle[i + 1].first)), 1); // the next one is untouched
        }
    }
    EXPECT_EQ(Anzahl(s("Geloescht")), 0);
    // None of the deletes above logged anything, so a row is written by hand to give the clearing
    // of the log something to remove.
    SetDelTable(GlobaleDaten::DB(), s("Modelle"), s("1"));
    DBDelGeloeschtAll(GlobaleDaten::DB());
    EXPECT_EQ(Anzahl(s("Geloescht")), 0);
}

// On PostgreSQL a picture is a large object outside the row, so deleting the row alone would leave
// it behind. The object counts follow each delete; on the other kind only the rows are checked.
TEST_P(DBDeleteTest, PicturesAreReleasedWithTheirRows)
{
    ModellFabrik &F = *fabrik;
    const QString weg = ModellMitBildern();
    const QString bleibt = ModellMitBildern();
    const QString l = F.Leben(bleibt, {{s("BildPNG"), F.Bild("p")}, {s("BildJPEG"), F.Bild("j")}});
    const QString d = F.Doku(bleibt, {{s("BildPNG"), F.Bild("p")}, {s("BildJPEG"), F.Bild("j")}});
    const int objekte = pg() ? GrosseObjekte() : 0;
    // Two models with 8 pictures each make 16, and the life record and the document add 2 each,
    // which gives 20.
    EXPECT_EQ(objekte, pg() ? 20 : 0);

    DBDelModellID(GlobaleDaten::DB(), weg);
    EXPECT_FALSE(DBAvailModellID(GlobaleDaten::DB(), weg));
    if (pg()) {
        // The deleted model takes its 8 objects along, leaving 12.
        EXPECT_EQ(GrosseObjekte(), objekte - 8);
    }
    gb::RowSet rs = DBSelModellID(GlobaleDaten::DB(), bleibt);
    EXPECT_FALSE(rs.IsNull(s("Bild4JPEG"))); // the other model keeps its pictures
    rs.Close();

    DBDelLebenModellID(GlobaleDaten::DB(), bleibt);
    DBDelDokuID(GlobaleDaten::DB(), d);
    if (pg()) {
        // The life record and the document release 2 each, so 20 - 12 = 8 remain, all of them from
        // the kept model.
        EXPECT_EQ(GrosseObjekte(), objekte - 12);
    }
    EXPECT_FALSE(DBAvailAbstract(DBSelLebenID(GlobaleDaten::DB(), l)));

    DBDelModellAll(GlobaleDaten::DB());
    if (pg()) {
        // Emptying the whole table has to release the pictures as well, not just the delete by ID.
        EXPECT_EQ(GrosseObjekte(), 0);
    }
    EXPECT_EQ(Anzahl(s("Modelle")), 0);
}

// BildLoeschen clears both formats of one picture group in the row the row set stands on. The last
// argument decides whether the path stays.
TEST_P(DBDeleteTest, PictureReleaseClearsTheGroupAndThePathUnlessKept)
{
    ModellFabrik &F = *fabrik;
    const QString m = ModellMitBildern();
    const QString d = F.Doku(m, {{s("BildPNG"), F.Bild("p")}, {s("BildJPEG"), F.Bild("j")}});

    gb::RowSet rs = DBSelModellID(GlobaleDaten::DB(), m);
    Hilfsroutinen::BildLoeschen(GlobaleDaten::DB(), rs, s("Modelle"), s("Bild2"), false);
    // The call uses up the row set, so the row is fetched anew before each further call and before
    // the checks.
    EXPECT_TRUE(rs.AfterLastRow());
    rs = DBSelModellID(GlobaleDaten::DB(), m);
    // The lower-case name is accepted for the column group Bild3, and true keeps its path.
    Hilfsroutinen::BildLoeschen(GlobaleDaten::DB(), rs, s("Modelle"), s("bild3"), true);
    rs = DBSelModellID(GlobaleDaten::DB(), m);
    EXPECT_TRUE(rs.IsNull(s("Bild2PNG")));
    EXPECT_TRUE(rs.IsNull(s("Bild2JPEG")));
    EXPECT_EQ(rs.Text(s("Bild2Pfad")), s(""));
    // A cleared path becomes an empty string, not NULL, while cleared pictures become NULL.
    EXPECT_FALSE(rs.IsNull(s("Bild2Pfad")));
    EXPECT_TRUE(rs.IsNull(s("Bild3PNG")));
    EXPECT_EQ(rs.Text(s("Bild3Pfad")), s("/bilder/3.jpg"));
    EXPECT_FALSE(rs.IsNull(s("Bild1PNG")));
    EXPECT_EQ(rs.Text(s("Bild1Pfad")), s("/bilder/1.jpg"));
    // Only here does the column hold the bytes themselves; on PostgreSQL it holds the number of a
    // large object.
    if (!pg()) {
        EXPECT_EQ(rs.Blob(s("Bild4JPEG")), QByteArray("jpg4"));
    }
    rs.Close();
    if (pg()) {
        // The model has 8 objects and the document 2. Two groups of two pictures were released, so
        // 6 remain.
        EXPECT_EQ(GrosseObjekte(), 10 - 4);
    }

    // Documents have no path column; the release touches only the two pictures.
    rs = DBSelDokuID(GlobaleDaten::DB(), d);
    Hilfsroutinen::BildLoeschen(GlobaleDaten::DB(), rs, s("Dokumente"), s("Bild"), false);
    rs = DBSelDokuID(GlobaleDaten::DB(), d);
    EXPECT_TRUE(rs.IsNull(s("BildPNG")));
    rs.Close();

    rs = DBSelModellID(GlobaleDaten::DB(), m);
    // Table and picture group arrive as text and must be known names. A table without pictures, a
    // group past the fourth and a table name with further SQL in it each throw.
    EXPECT_THROW(
        Hilfsroutinen::BildLoeschen(GlobaleDaten::DB(), rs, s("Historie"), s("Bild"), false),
        gb::DBFehler);
    EXPECT_THROW(
        Hilfsroutinen::BildLoeschen(GlobaleDaten::DB(), rs, s("Modelle"), s("Bild5"), false),
        gb::DBFehler);
    EXPECT_THROW(Hilfsroutinen::BildLoeschen(GlobaleDaten::DB(), rs,
                                             s("Modelle; drop table Modelle"), s("Bild1"), false),
                 gb::DBFehler);
}

// Large objects exist on PostgreSQL only.
class DBDeleteServerTest : public DBDeleteTest
{
};
// Runs this suite on PostgreSQL alone, so its test can count large objects without asking pg().
INSTANTIATE_KIND(DBDeleteServerTest, gb::DBTyp::PostgreSQL);

TEST_P(DBDeleteServerTest, ALargeObjectAlreadyGoneDoesNotFailTheRelease)
{
    const QString m = ModellMitBildern();
    gb::RowSet rs = DBSelModellID(GlobaleDaten::DB(), m);
    const qint64 oid = rs.Integer(s("Bild1PNG"));
    rs.Close();
    // Removes the object but leaves its number in the model row, so the later delete meets a
    // picture that no longer exists.
    db().SelectWert(s("select lo_unlink(?)"), {oid});
    // PostgreSQL refuses further statements in a transaction once one has failed. Deleting and
    // committing inside a bracket therefore shows that the missing object caused no lasting error.
    EXPECT_TRUE(DBInterface::DBTransactionBegin(GlobaleDaten::OffeneDatenbank().get()));
    DBDelModellID(GlobaleDaten::DB(), m);
    EXPECT_TRUE(DBInterface::DBTransactionCommit(GlobaleDaten::OffeneDatenbank().get()));
    // The other seven objects must still be released although the first was gone.
    EXPECT_EQ(GrosseObjekte(), 0);
    EXPECT_FALSE(DBAvailModellID(GlobaleDaten::DB(), m));
}

// Runs the same three deletes twice, first rolled back and then committed. Rows, log entries and
// pictures must follow the caller's transaction together.
TEST_P(DBDeleteTest, DeletesJoinTheCallersBracketAndRollBackWithIt)
{
    ModellFabrik &F = *fabrik;
    const QString m = ModellMitBildern();
    const QString h = F.Historie(m);
    const QString e = F.Ersatzteil(h);
    const int objekte = pg() ? GrosseObjekte() : 0;

    EXPECT_TRUE(DBInterface::DBTransactionBegin(GlobaleDaten::OffeneDatenbank().get()));
    // Goes from the innermost records outwards: the spare parts are found through their history
    // entry, the entries through their model.
    DBDelErsatzteilHistorieID(GlobaleDaten::DB(), h);
    DBDelHistorieModellID(GlobaleDaten::DB(), m);
    DBDelModellID(GlobaleDaten::DB(), m);
    // Nothing is committed before the caller's own commit.
    auto zweite = frisch->ZweiteVerbindung();
    // Another connection sees committed data only, so it still finds the model and an empty log.
    EXPECT_EQ(zweite->SelectWert(s("select count(*) from Modelle")).toInt(), 1);
    EXPECT_EQ(zweite->SelectWert(s("select count(*) from Geloescht")).toInt(), 0);
    zweite->Close();
    DBInterface::DBTransactionRollback(GlobaleDaten::OffeneDatenbank().get());

    EXPECT_TRUE(DBAvailModellID(GlobaleDaten::DB(), m));
    EXPECT_TRUE(DBAvailHistorieID(GlobaleDaten::DB(), h));
    EXPECT_TRUE(DBAvailAbstract(DBSelErsatzteileID(GlobaleDaten::DB(), e)));
    EXPECT_EQ(Anzahl(s("Geloescht")), 0);
    gb::RowSet rs = DBSelModellID(GlobaleDaten::DB(), m);
    EXPECT_FALSE(rs.IsNull(s("Bild1PNG")));
    rs.Close();
    if (pg()) {
        // Removing a large object is part of the transaction, so the rollback brings all objects
        // back.
        EXPECT_EQ(GrosseObjekte(), objekte);
    }

    EXPECT_TRUE(DBInterface::DBTransactionBegin(GlobaleDaten::OffeneDatenbank().get()));
    DBDelErsatzteilHistorieID(GlobaleDaten::DB(), h);
    DBDelHistorieModellID(GlobaleDaten::DB(), m);
    DBDelModellID(GlobaleDaten::DB(), m);
    ASSERT_TRUE(DBInterface::DBTransactionCommit(GlobaleDaten::OffeneDatenbank().get()));
    // One log row each for the spare part, the history entry and the model.
    EXPECT_EQ(Anzahl(s("Geloescht")), 3);
    EXPECT_EQ(Anzahl(s("Modelle")) + Anzahl(s("Historie")) + Anzahl(s("ErsatzTeile")), 0);
}

// The log row, the pictures and the model row must stand or fall together when the database
// refuses the delete.
TEST_P(DBDeleteTest, ARefusedDeleteLeavesNoLogRowAndKeepsThePictures)
{
    const QString m = ModellMitBildern();
    const int objekte = pg() ? GrosseObjekte() : 0;
    VerweigereLoeschen(s("Modelle"));
    EXPECT_THROW(DBDelModellID(GlobaleDaten::DB(), m), gb::DBFehler);
    // The delete was called without an outer transaction, so after the error none may be left
    // open.
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_EQ(Anzahl(s("Geloescht")), 0);
    gb::RowSet rs = DBSelModellID(GlobaleDaten::DB(), m);
    ASSERT_FALSE(rs.AfterLastRow());
    EXPECT_FALSE(rs.IsNull(s("Bild3JPEG")));
    EXPECT_EQ(rs.Text(s("Bild3Pfad")), s("/bilder/3.jpg"));
    rs.Close();
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), objekte);
    }
}

// Places entries around 15 March 2024, one of them a second before that day begins, to check the
// stored date, the table name and the search by day.
TEST_P(DBDeleteTest, DeletionLogIsDatedAndReadByDay)
{
    SetDelTable(GlobaleDaten::DB(), s("Modelle"), s("alt"),
                QDateTime(QDate(2024, 3, 14), QTime(23, 59, 59)));
    SetDelTable(GlobaleDaten::DB(), s("Historie"), s("frueh"),
                QDateTime(QDate(2024, 3, 15), QTime(0, 0, 0)));
    SetDelTable(GlobaleDaten::DB(), s("ersatzteile"), s("spaet"),
                QDateTime(QDate(2024, 3, 15), QTime(23, 0, 0)));
    SetDelTable(GlobaleDaten::DB(), s("Kategorien"), s("neu"),
                QDateTime(QDate(2024, 6, 1), QTime(8, 0, 0)));
    {
        // The block limits the fixed clock to this one entry, which is given no time and so takes
        // it from the clock.
        TestUmgebung::FesteUhr uhr(jetzt);
        SetDelTable(GlobaleDaten::DB(), s("Vorgabewerte"), s("jetzt"));
    }
    // A given date-time is stored as it is, not replaced by the clock.
    const auto log = Log();
    EXPECT_EQ(log.value(s("alt")).datum, QDateTime(QDate(2024, 3, 14), QTime(23, 59, 59)));
    EXPECT_EQ(log.value(s("jetzt")).datum, jetzt);
    // Names are stored in the program's spelling whatever case they came in.
    EXPECT_EQ(log.value(s("spaet")).tabelle, s("Ersatzteile"));

    // Only the day of the argument counts: asked for 14:30, the query also returns the entry from
    // midnight. There is no upper limit, so the one from June is included.
    EXPECT_EQ(
        Menge(DBSelGeloeschtDatum(GlobaleDaten::DB(), QDateTime(QDate(2024, 3, 15), QTime(14, 30))),
              s("LoeschID")),
        MengeAus({s("frueh"), s("spaet"), s("jetzt"), s("neu")}));
    // One day later the three entries of 15 March drop out.
    EXPECT_EQ(
        Menge(DBSelGeloeschtDatum(GlobaleDaten::DB(), QDateTime(QDate(2024, 3, 16), QTime(0, 0))),
              s("LoeschID")),
        MengeAus({s("neu")}));

    // Names outside the logged tables are refused. Funktionen is a real table, but its deletions
    // are not logged.
    EXPECT_THROW(SetDelTable(GlobaleDaten::DB(), s("Funktionen"), s("x")), gb::DBFehler);
    EXPECT_THROW(SetDelTable(GlobaleDaten::DB(), s("Modelle' --"), s("x")), gb::DBFehler);
    // The two refused calls added nothing to the five entries.
    EXPECT_EQ(Anzahl(s("Geloescht")), 5);
}

TEST_P(DBDeleteTest, TheWholeLogComesInTextOrderOfItsIDs)
{
    // Inserted neither in text order nor in numeric order. By number the result would be 9, 10,
    // 100, but as text "10" and "100" come before "9". ID and LoeschID are equal, so the check
    // does not depend on which of them is sorted.
    for (const char *id : {"9", "100", "10"})
        db().InsertRecord(s("Geloescht"),
                          {{s("ID"), s(id)},
                           {s("LoeschDatum"), ModellFabrik::Datum(2024, 1, 1)},
                           {s("LoeschID"), s(id)},
                           {s("LoeschTabelle"), s("Modelle")}});
    EXPECT_EQ(Spalte(DBSelGeloescht(GlobaleDaten::DB())),
              (QStringList {s("10"), s("100"), s("9")}));
}

// Covers the tests of this fixture only; the suite for large objects has its own instantiation
// above.
INSTANTIATE_BOTH_KINDS(DBDeleteTest);
