/*
 * Copies whole program databases between local files (kind 3) and a PostgreSQL server (kind 5) and
 * compares snapshots of the tables before and after. The tests climb from the row filter through
 * KopiereTabellen to the two copies the windows start, which take their source from GlobaleDaten
 * or from a connect function. NachKopie works out from the source's snapshot what the target must
 * hold, and a failed copy must leave the target's own snapshot as it was. Messages, file dialogs
 * and progress steps are recorded by the test support, so global state is reset between tests, and
 * sometimes between the cases of one test.
 */
#include "core/dbadmin/DBKopieren.h"
#include "core/opening/DBWechselServer.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBSchemaNummer.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "support/FortschrittProtokoll.h"
#include "support/KopierFixture.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace KopierFixture;

namespace {

// A local file with the collection, closed again.
std::unique_ptr<TestUmgebung::FrischeDatenbank> LokaleSammlung(Inhalt *inhalt = nullptr)
{
    // Kind 3 is a local SQLite file.
    auto f = OffeneProgrammDatenbank(3);
    const Inhalt i = Befuelle(*f->db);
    // The pointer is optional. A caller that only needs the file leaves it null and the IDs and
    // picture bytes are dropped.
    if (inhalt)
        *inhalt = i;
    // The connection is closed, but the returned object still gives the file's path, so the code
    // under test can open the file itself.
    f->db->Close();
    return f;
}

// Every insert into the table fails from now on.
void Verweigere(gb::Datenbank &db, const QString &tabelle)
{
    // A PostgreSQL trigger needs a function of its own, while SQLite takes the statements inside
    // the trigger. The names are fixed, so this works once per database until the trigger, and on
    // the server the function too, has been dropped.
    if (db.IstPostgreSQL()) {
        db.SQLExecute(QStringLiteral("CREATE FUNCTION gb_nein() RETURNS trigger AS $$ BEGIN "
                                     "RAISE EXCEPTION 'refused by the test'; END $$ "
                                     "LANGUAGE plpgsql"));
        // Identifiers cannot be bound as parameters, so the table name is put into the text. It
        // must be a plain name from the test itself.
        db.SQLExecute(QStringLiteral("CREATE TRIGGER gb_nein BEFORE INSERT ON %1 FOR EACH ROW "
                                     "EXECUTE FUNCTION gb_nein()")
                          .arg(tabelle));
    } else {
        // ABORT undoes only the failing insert and leaves an open transaction standing in SQLite.
        // Taking back the tables copied earlier is therefore up to the copy, which is what the
        // tests want to see.
        db.SQLExecute(QStringLiteral("CREATE TRIGGER gb_nein BEFORE INSERT ON %1 BEGIN "
                                     "SELECT RAISE(ABORT, 'refused by the test'); END")
                          .arg(tabelle));
    }
}

// Gives a column's raw bytes for one ID. A missing row, a NULL and an empty value all come back as
// empty bytes, so tests that must tell NULL from an empty picture ask for typeof instead.
QByteArray Spalte(gb::Datenbank &db, const QString &tabelle, const QString &spalte,
                  const QString &id)
{
    gb::RowSet rs
        = db.SQLSelect(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(spalte, tabelle), {id});
    return rs.AfterLastRow() ? QByteArray() : rs.Value(0).toByteArray();
}

qint64 AnzahlZeilen(gb::Datenbank &db, const QString &tabelle)
{
    return db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle).toLongLong();
}

} // namespace

// ---- The row filter of the copy into a server ------------------------------------------------

TEST(DBKopierenFilter, SettingsRowsThatStayBehind)
{
    struct Fall
    {
        const char *tabelle;
        const char *feld;
        const char *wert;
        bool kopiert;
    };
    // Only rows of Voreinstellung are held back, and table and field names match in any case. An
    // empty value stays behind, while "_Leer_" is ordinary text and is copied. The field must
    // match whole: Papierformat is dropped, Papierformat2 is not. An empty value in Modelle or
    // Vorgabewerte passes.
    const Fall faelle[] = {
        {"Voreinstellung", "Waehrung", "EUR", true},
        {"Voreinstellung", "Waehrung", "", false},
        {"Voreinstellung", "Waehrung", "_Leer_", true},
        {"Voreinstellung", "Papierformat", "A4", false},
        {"voreinstellung", "PAPIERFORMAT", "A4", false},
        {"Voreinstellung", "Papierformat2", "A4", true},
        {"Modelle", "Papierformat", "", true},
        {"Vorgabewerte", "", "", true},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(DBKopieren::RecordEinfuegen(QString::fromLatin1(f.tabelle),
                                              QString::fromLatin1(f.feld),
                                              QString::fromLatin1(f.wert)),
                  f.kopiert)
            << f.tabelle << " " << f.feld << " " << f.wert;
    }
}

// ---- The copy between two databases --------------------------------------------------------

class DBKopierenTest : public ::testing::Test
{
protected:
    // The reset runs before and after each test, so neither an aborted test before nor the next
    // one after shares global state with this one.
    void SetUp() override { TestUmgebung::Zuruecksetzen(); }
    void TearDown() override { TestUmgebung::Zuruecksetzen(); }
};

// Local file -> server -> new local file: every row of every table arrives, and every picture
// byte for byte; on the server each picture is a large object of its own.
TEST_F(DBKopierenTest, RoundTripThroughTheServerKeepsEveryRowAndPicture)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured (GB_TEST_PGHOST)";
    auto lokal = OffeneProgrammDatenbank(3);
    Inhalt inhalt = Befuelle(*lokal->db);
    // The ID lies far beyond 32 bits and above the other IDs, so the check of the server's ID mark
    // further down can only pass if the Dokumente table is taken into account and the number is
    // not cut.
    lokal->db->SQLExecute(QStringLiteral("UPDATE Dokumente SET ID = '9000000000000' WHERE ID = ?"),
                          {inhalt.doku});
    // The remembered ID has to follow the update, since the picture is looked up by it after the
    // way back.
    inhalt.doku = QStringLiteral("9000000000000");
    // The snapshot is taken after the ID was changed; taken earlier, it would differ from the copy
    // in that row.
    const Abbild vorher = Abbilden(*lokal->db);
    auto server = OffeneProgrammDatenbank(5);

    // The last argument turns the row filter on, as for a copy into a server.
    const DBKopieren::Ergebnis hin = DBKopieren::KopiereTabellen(*lokal->db, *server->db, true);
    ASSERT_TRUE(hin.ok) << hin.tabelle.toStdString() << ": " << hin.grund.toStdString();
    EXPECT_EQ(hin.tabellen, 13);
    EXPECT_EQ(hin.bilder, 5);
    // The filter has already dropped its rows on the way to the server, so the same expectation
    // serves for the way back. Comparing the final file with vorher would fail on those rows.
    const Abbild erwartet = NachKopie(vorher, true);
    EXPECT_EQ(Abbilden(*server->db), erwartet);
    // Only the pictures there are became objects: none for a missing picture.
    EXPECT_EQ(GrosseObjekte(*server->db), 5);
    // On the server a picture column holds the number of a large object, not the bytes, so the
    // columns are read as integers here.
    gb::RowSet rs = server->db->SQLSelect(
        QStringLiteral("SELECT Bild1PNG, Bild1JPEG, Bild3PNG FROM Modelle WHERE ID = ?"),
        {inhalt.modellMitBildern});
    ASSERT_FALSE(rs.AfterLastRow());
    // Two pictures of one model must not share an object, or deleting one would take the other
    // along.
    EXPECT_NE(rs.Integer(QStringLiteral("Bild1PNG")), rs.Integer(QStringLiteral("Bild1JPEG")));
    EXPECT_TRUE(rs.IsNull(QStringLiteral("Bild3PNG")));
    rs.Close();
    // The server's shared ID mark lies above every copied ID, a document's too.
    EXPECT_GE(
        server->db->SelectWert(QStringLiteral("SELECT last_value FROM gb_unique_id")).toLongLong(),
        9000000000000);

    auto zurueck = OffeneProgrammDatenbank(3);
    // The way back runs without the filter, so each row the server holds must arrive.
    const DBKopieren::Ergebnis her = DBKopieren::KopiereTabellen(*server->db, *zurueck->db, false);
    ASSERT_TRUE(her.ok) << her.tabelle.toStdString() << ": " << her.grund.toStdString();
    EXPECT_EQ(her.bilder, 5);
    EXPECT_EQ(her.fehlendeBilder, 0);
    EXPECT_EQ(Abbilden(*zurueck->db), erwartet);

    // The local columns hold the bytes themselves, never an object's number.
    EXPECT_EQ(Spalte(*zurueck->db, QStringLiteral("Modelle"), QStringLiteral("Bild1PNG"),
                     inhalt.modellMitBildern),
              inhalt.png);
    EXPECT_EQ(Spalte(*zurueck->db, QStringLiteral("Modelle"), QStringLiteral("Bild1JPEG"),
                     inhalt.modellMitBildern),
              inhalt.jpeg);
    EXPECT_EQ(
        Spalte(*zurueck->db, QStringLiteral("Lebenslauf"), QStringLiteral("BildPNG"), inhalt.leben),
        inhalt.lebenPng);
    EXPECT_EQ(
        Spalte(*zurueck->db, QStringLiteral("Dokumente"), QStringLiteral("BildJPEG"), inhalt.doku),
        inhalt.dokuJpeg);
    // typeof tells a stored picture from none, which the byte comparison cannot. The three answers
    // are joined into one string: "blob", "blob" and "null" for the picture that was never there.
    EXPECT_EQ(zurueck->db
                  ->SelectWert(QStringLiteral("SELECT typeof(Bild1PNG) || typeof(Bild2PNG) || "
                                              "typeof(Bild3PNG) FROM Modelle WHERE ID = ?"),
                               {inhalt.modellMitBildern})
                  .toString(),
              QStringLiteral("blobblobnull"));
    // A NULL date arrives as the invalid date.
    EXPECT_EQ(zurueck->db
                  ->SelectWert(QStringLiteral("SELECT Datum FROM Historie WHERE ID = ?"),
                               {inhalt.historieOhneDatum})
                  .toString(),
              QStringLiteral("1715-01-01 00:00:00"));
}

// The copy into a local file takes the settings whole; only the copy into a server leaves the
// empty ones and the paper format behind.
TEST_F(DBKopierenTest, LocalToLocalKeepsEverythingTheFilterWouldDrop)
{
    auto quelle = OffeneProgrammDatenbank(3);
    Befuelle(*quelle->db);
    auto ziel = OffeneProgrammDatenbank(3);
    // Both runs go into the same target, and the order matters. The first fills it with
    // everything, so the second, with the filter on, only matches if the copy replaces the
    // target's old rows and leaves none of the held-back ones standing.
    for (bool filter : {false, true}) {
        const DBKopieren::Ergebnis e = DBKopieren::KopiereTabellen(*quelle->db, *ziel->db, filter);
        ASSERT_TRUE(e.ok) << e.grund.toStdString();
        EXPECT_EQ(Abbilden(*ziel->db), NachKopie(Abbilden(*quelle->db), filter)) << filter;
    }
}

// Another computer's phone sync settings, which earlier versions kept in the database, are
// copied in neither direction.
TEST_F(DBKopierenTest, AnotherComputersPhoneSyncStaysBehind)
{
    // Without a server only local to local can run. With one, the two directions across the kinds
    // are added.
    const std::vector<std::pair<int, int>> wege = TestUmgebung::HatPostgreSQL()
        ? std::vector<std::pair<int, int>> {{3, 3}, {3, 5}, {5, 3}}
        : std::vector<std::pair<int, int>> {{3, 3}};
    for (const auto &[von, nach] : wege) {
        auto quelle = OffeneProgrammDatenbank(von);
        Befuelle(*quelle->db);
        // The value is "1" on purpose. An empty one would already be dropped by the filter for a
        // server, and the test would not show that these fields are left out for their names, with
        // the filter off as well.
        for (const char *feld : {"iOSSyncDirekt", "Port", "SyncGeraete"})
            quelle->db->InsertRecord(QStringLiteral("Voreinstellung"),
                                     {{QStringLiteral("Feld"), QString::fromLatin1(feld)},
                                      {QStringLiteral("Nummer"), 1},
                                      {QStringLiteral("Wert"), QStringLiteral("1")}});
        auto ziel = OffeneProgrammDatenbank(nach);
        for (bool filter : {false, true}) {
            const DBKopieren::Ergebnis e
                = DBKopieren::KopiereTabellen(*quelle->db, *ziel->db, filter);
            ASSERT_TRUE(e.ok) << e.grund.toStdString();
            EXPECT_EQ(ziel->db
                          ->SelectWert(QStringLiteral(
                              "SELECT COUNT(*) FROM Voreinstellung WHERE Feld IN "
                              "('iOSSyncDirekt', 'Port', 'SyncGeraete')"))
                          .toLongLong(),
                      0)
                << von << " -> " << nach << " " << filter;
            // A target with no settings at all would also give the count 0 above, so this makes
            // sure the other settings did arrive.
            EXPECT_GT(AnzahlZeilen(*ziel->db, QStringLiteral("Voreinstellung")), 0);
        }
    }
}

// A table that fails after others were copied leaves the target exactly as it was, pictures
// (large objects) included.
class DBKopierenFehler : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { TestUmgebung::Zuruecksetzen(); }
    void TearDown() override { TestUmgebung::Zuruecksetzen(); }
};

// The parameter is the kind of the target here; the source is a local file in both runs.
TEST_P(DBKopierenFehler, ARefusedRowLeavesTheTargetUnchanged)
{
    SKIP_WITHOUT_SERVER(GetParam());
    auto quelle = OffeneProgrammDatenbank(3);
    Befuelle(*quelle->db);
    auto ziel = OffeneProgrammDatenbank(GetParam());
    // Zugbildung is refused while the tables copied before it go through, so there is something to
    // take back.
    Verweigere(*ziel->db, QStringLiteral("Zugbildung"));
    const Abbild vorher = Abbilden(*ziel->db);
    // Large objects live outside the tables that point to them. Objects left over from a failed
    // copy could escape a comparison of rows, so they are counted separately; a local file has
    // none.
    const qint64 objekte = ziel->typ == 5 ? GrosseObjekte(*ziel->db) : 0;

    const DBKopieren::Ergebnis e = DBKopieren::KopiereTabellen(*quelle->db, *ziel->db, true);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.tabelle, QStringLiteral("Zugbildung"));
    EXPECT_TRUE(e.details.contains(QStringLiteral("refused by the test")))
        << e.details.toStdString();
    // Rows written before the failure were taken back with the rest, so the result must not report
    // them as copied.
    EXPECT_EQ(e.zeilen, 0);
    EXPECT_EQ(Abbilden(*ziel->db), vorher);
    if (ziel->typ == 5) {
        EXPECT_EQ(GrosseObjekte(*ziel->db), objekte);
    }
    // Nothing is left open: the target takes the next copy.
    ziel->db->SQLExecute(ziel->typ == 5 ? QStringLiteral("DROP TRIGGER gb_nein ON Zugbildung")
                                        : QStringLiteral("DROP TRIGGER gb_nein"));
    // The same source and target work once the trigger is gone. A transaction still open from the
    // failure would get in the way here.
    EXPECT_TRUE(DBKopieren::KopiereTabellen(*quelle->db, *ziel->db, true).ok);
}

// A value that does not fit the server's column (a local date column holds any text).
TEST_F(DBKopierenTest, AValueTheServerRefusesStopsTheCopy)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured (GB_TEST_PGHOST)";
    auto quelle = OffeneProgrammDatenbank(3);
    Befuelle(*quelle->db);
    // SQLite does not enforce the declared column type, so the text can be stored in the local
    // file. PostgreSQL refuses it when the row is inserted, without a trigger's help.
    quelle->db->SQLExecute(
        QStringLiteral("UPDATE Vorgabewerte SET Eingearbeitet = 'kein Datum' WHERE Wert = ?"),
        {QStringLiteral("Märklin")});
    auto ziel = OffeneProgrammDatenbank(5);
    const Abbild vorher = Abbilden(*ziel->db);
    const DBKopieren::Ergebnis e = DBKopieren::KopiereTabellen(*quelle->db, *ziel->db, true);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.tabelle, QStringLiteral("Vorgabewerte"));
    EXPECT_EQ(Abbilden(*ziel->db), vorher);
    // The target was fresh and had no objects, so even one would be a leftover of the stopped
    // copy.
    EXPECT_EQ(GrosseObjekte(*ziel->db), 0);
}

// A column the target lacks would lose its values.
TEST_P(DBKopierenFehler, AMissingTargetColumnStopsTheCopy)
{
    // Here the parameter is the kind of the source, and the target is a local file. The missing
    // column must be noticed whichever side the column list comes from.
    SKIP_WITHOUT_SERVER(GetParam());
    auto quelle = OffeneProgrammDatenbank(GetParam());
    Befuelle(*quelle->db);
    auto ziel = OffeneProgrammDatenbank(3);
    ziel->db->SQLExecute(QStringLiteral("ALTER TABLE Zugbildung DROP COLUMN WagenNr"));
    const Abbild vorher = Abbilden(*ziel->db);
    const DBKopieren::Ergebnis e = DBKopieren::KopiereTabellen(*quelle->db, *ziel->db, false);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.tabelle, QStringLiteral("Zugbildung"));
    // The reason names the column, so the user can tell what the target lacks. The table is given
    // separately in the result.
    EXPECT_TRUE(e.grund.contains(QStringLiteral("WagenNr")));
    EXPECT_EQ(Abbilden(*ziel->db), vorher);
}

TEST_P(DBKopierenFehler, TheSameDatabaseIsRefused)
{
    SKIP_WITHOUT_SERVER(GetParam());
    auto db = OffeneProgrammDatenbank(GetParam());
    Befuelle(*db->db);
    const Abbild vorher = Abbilden(*db->db);
    // A second connection is another object for the same database. Comparing pointers would catch
    // only the first round of the loop; this one needs the databases themselves to be recognised
    // as the same.
    auto zweite = db->ZweiteVerbindung();
    for (gb::Datenbank *andere : {db->db.get(), zweite.get()}) {
        const DBKopieren::Ergebnis e = DBKopieren::KopiereTabellen(*db->db, *andere, false);
        EXPECT_FALSE(e.ok);
        // Since a copy replaces the target's rows, copying a database onto itself could empty its
        // own source. The rows must still be there after each refusal.
        EXPECT_EQ(Abbilden(*db->db), vorher);
    }
}

INSTANTIATE_BOTH_KINDS(DBKopierenFehler);

// A picture whose object is gone on the server: the copy goes on without it and says so.
TEST_F(DBKopierenTest, APictureGoneOnTheServerArrivesAsNone)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured (GB_TEST_PGHOST)";
    auto server = OffeneProgrammDatenbank(5);
    const Inhalt inhalt = Befuelle(*server->db);
    // The column's value on the server is the number of the object, which is kept so that just
    // this object can be deleted.
    const qint64 weg
        = server->db
              ->SelectWert(QStringLiteral("SELECT Bild1JPEG FROM Modelle WHERE ID = ?"),
                           {inhalt.modellMitBildern})
              .toLongLong();
    // lo_unlink removes the object but leaves its number in the column, so the row now points to
    // nothing. It is a function called in a SELECT, hence the result set that is closed at once.
    server->db->SQLSelect(QStringLiteral("SELECT lo_unlink(?)"), {weg}).Close();
    auto ziel = OffeneProgrammDatenbank(3);
    const DBKopieren::Ergebnis e = DBKopieren::KopiereTabellen(*server->db, *ziel->db, false);
    ASSERT_TRUE(e.ok) << e.grund.toStdString();
    // Of the 5 pictures in the collection 1 is counted as missing and the other 4 as copied; a
    // lost one must not appear in both counts.
    EXPECT_EQ(e.fehlendeBilder, 1);
    EXPECT_EQ(e.bilder, 4);
    // The lost picture becomes NULL rather than an empty blob, and the other picture of the same
    // row still arrives, which gives "null" followed by "blob".
    EXPECT_EQ(ziel->db
                  ->SelectWert(QStringLiteral("SELECT typeof(Bild1JPEG) || typeof(Bild1PNG) FROM "
                                              "Modelle WHERE ID = ?"),
                               {inhalt.modellMitBildern})
                  .toString(),
              QStringLiteral("nullblob"));
}

// ---- The two copies as the windows run them ------------------------------------------------

class KopiereDBServerTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // The skip has to come first, before a database of this kind is opened. A skip in SetUp
        // also keeps the test body from running.
        SKIP_WITHOUT_SERVER(GetParam());
        lokal = LokaleSammlung();
        ziel = OffeneProgrammDatenbank(GetParam());
        // The target becomes the program's open database. Each test then overwrites DatenbankTyp
        // and DatenbankPfad, which tell the copy what was in use before and so where to look for
        // its source.
        ziel->AlsGlobale();
        vorher = Abbilden(*ziel->db);
    }

    // Opens the file anew for each snapshot, because the fixture has closed its own connection to
    // it.
    Abbild Lokal()
    {
        auto db = gb::Datenbank::OeffneSQLite(lokal->pfad, false);
        return Abbilden(*db);
    }

    // Members are destroyed in reverse order, so the two databases below are gone before these
    // first two.
    WechselUmgebung u;
    FortschrittMitschrift fortschritt;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> lokal;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> ziel;
    Abbild vorher;
};

// The local file in use until now is copied without asking.
TEST_P(KopiereDBServerTest, ThePreviousLocalFileIsCopiedWithoutADialog)
{
    GlobaleDaten::DatenbankTyp = 3;
    GlobaleDaten::DatenbankPfad = QDir::toNativeSeparators(lokal->pfad);
    // No answer for a file dialog was prepared: the path and the type 3 alone must lead to the
    // source.
    EXPECT_TRUE(DBKopieren::KopiereDBServer(GlobaleDaten::OffeneDatenbank().get()));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_TRUE(TestUmgebung::Gesehen().dateiDialoge.isEmpty());
    EXPECT_EQ(Abbilden(*ziel->db), NachKopie(Lokal(), true));
    // The window shows at once; the copy counts the rows first and moves the bar with them to
    // its end.
    QStringList schritte = fortschritt.schritte();
    ASSERT_GE(schritte.size(), 4);
    // The first start has the maximum 0, because the rows are not counted yet.
    EXPECT_EQ(schritte.mid(0, 2),
              QStringList({QStringLiteral("Zeige"), QStringLiteral("Start Copy data... /0")}));
    // Taking the last step off leaves only the two starts and the values, so that everything from
    // index 3 on can be read as a value.
    EXPECT_EQ(schritte.takeLast(), QStringLiteral("Schliesse"));
    const QString start = schritte.at(2);
    ASSERT_TRUE(start.startsWith(QStringLiteral("Start Copy data... /"))) << start.toStdString();
    // The maximum stands after the last slash. If 120 rows are counted, the step ends in "/120"
    // and the last value below must be 120.
    const qint64 zeilen = start.section(QLatin1Char('/'), -1).toLongLong();
    EXPECT_GT(zeilen, 10);
    qint64 wert = 0;
    for (const QString &w : schritte.mid(3)) {
        ASSERT_TRUE(w.startsWith(QStringLiteral("Wert "))) << w.toStdString();
        // Each value must be greater than the one before, starting from 0, so the bar neither
        // stalls on a repeated value nor runs back.
        EXPECT_GT(w.mid(5).toLongLong(), wert);
        wert = w.mid(5).toLongLong();
    }
    EXPECT_EQ(wert, zeilen);
}

// Without a usable previous file the user is asked for one; no file copies nothing.
TEST_P(KopiereDBServerTest, OtherwiseTheUserChoosesTheFile)
{
    struct Fall
    {
        int typ;
        bool mitPfad;
        bool dateiDa;
    };
    // Four ways to have no usable file: the previous database was on a server, its type is neither
    // 3 nor 5, it is of type 3 but without a path, or its path leads to a file that does not
    // exist.
    const Fall faelle[] = {{5, true, true}, {0, true, true}, {3, false, true}, {3, true, false}};
    for (const Fall &f : faelle) {
        // The cancelled choice comes first, while the target is still in the state that vorher
        // describes. The second round then fills it.
        for (bool waehlt : {false, true}) {
            // The reset drops recorded messages and prepared answers of the round before, so the
            // target has to be made the program's database again afterwards.
            TestUmgebung::Zuruecksetzen();
            ziel->AlsGlobale();
            GlobaleDaten::DatenbankTyp = f.typ;
            GlobaleDaten::DatenbankPfad = f.mitPfad
                ? (f.dateiDa ? lokal->pfad : lokal->pfad + QStringLiteral(".weg"))
                : QString();
            if (waehlt)
                TestUmgebung::AntworteDatei(lokal->pfad);
            EXPECT_EQ(DBKopieren::KopiereDBServer(GlobaleDaten::OffeneDatenbank().get()), waehlt);
            // The request to choose a file is shown in both rounds; only a cancelled dialog adds
            // the message that there is no local database.
            QStringList meldungen {DBKopieren::ResLokaleDBWaehlen()};
            if (!waehlt)
                meldungen << DBKopieren::ResKeineLokaleDB();
            EXPECT_EQ(TestUmgebung::Gesehen().meldungen, meldungen) << f.typ << waehlt;
            EXPECT_EQ(TestUmgebung::Gesehen().dateiDialoge.size(), 1);
            EXPECT_EQ(Abbilden(*ziel->db), waehlt ? NachKopie(Lokal(), true) : vorher);
        }
        // Back to the seeded state for the next case.
        auto frisch = OffeneProgrammDatenbank(GetParam());
        // The filter is off, so the seeded settings come back whole, empty ones included.
        ASSERT_TRUE(DBKopieren::KopiereTabellen(*frisch->db, *ziel->db, false).ok);
        // The snapshot is taken anew because a copy may change a value, as it does with a NULL
        // date, and the target need not equal the first seeded state in every field.
        vorher = Abbilden(*ziel->db);
    }
}

// A chosen file that is no database: the check says why, and nothing is copied.
TEST_P(KopiereDBServerTest, AFileThatIsNoDatabaseCopiesNothing)
{
    const QString text = QDir(u.PrefOrdner()).filePath(QStringLiteral("Notizen.rsd"));
    QFile datei(text);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Dies ist keine Datenbank, sondern ein Text.\n");
    datei.close();
    // A server as the previous database leads to the file dialog, where the text file is the
    // prepared answer.
    GlobaleDaten::DatenbankTyp = 5;
    TestUmgebung::AntworteDatei(text);
    EXPECT_FALSE(DBKopieren::KopiereDBServer(GlobaleDaten::OffeneDatenbank().get()));
    const QStringList meldungen = TestUmgebung::Gesehen().meldungen;
    // The order is the request to choose, the complaint of the check with the file's name, and the
    // message that no local database is there. The program goes on running, unlike after the
    // choice of a backup copy.
    ASSERT_EQ(meldungen.size(), 3);
    EXPECT_EQ(meldungen.at(0), DBKopieren::ResLokaleDBWaehlen());
    EXPECT_TRUE(meldungen.at(1).contains(QStringLiteral("Notizen.rsd")));
    EXPECT_EQ(meldungen.at(2), DBKopieren::ResKeineLokaleDB());
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(Abbilden(*ziel->db), vorher);
}

// A backup copy is refused by the version check, which ends the program: nothing is copied
// and nothing more is said.
TEST_P(KopiereDBServerTest, ABackupCopyEndsTheProgramWithoutCopying)
{
    // The file's contents are those of a good database; only its name, with ten digits for date
    // and time, marks it as a backup. On 5 March 2024 it would be Trains-2403051200.rsd.
    const QString sicherung
        = QDir(u.PrefOrdner())
              .filePath(QStringLiteral("Trains-%1.rsd")
                            .arg(QDate::currentDate().toString(QStringLiteral("yyMMdd"))
                                 + QStringLiteral("1200")));
    ASSERT_TRUE(QFile::copy(lokal->pfad, sicherung));
    GlobaleDaten::DatenbankTyp = 3;
    GlobaleDaten::DatenbankPfad = sicherung;
    EXPECT_FALSE(DBKopieren::KopiereDBServer(GlobaleDaten::OffeneDatenbank().get()));
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    // The single message is that of the version check. The usual closing message about a missing
    // local database would be out of place when the program is about to end.
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.first(),
              StringUtils::ErsetzeText(DBAktualisieren::ResBackupAusgewaehlt()));
    EXPECT_TRUE(TestUmgebung::Gesehen().dateiDialoge.isEmpty());
    EXPECT_EQ(Abbilden(*ziel->db), vorher);
}

// A failure is reported as one, with the table, and the target stays as it was. The database's
// own words are in the message's details and in the log, not in the message.
TEST_P(KopiereDBServerTest, AFailedCopyIsReportedAndChangesNothing)
{
    Verweigere(*ziel->db, QStringLiteral("Funktionen"));
    GlobaleDaten::DatenbankTyp = 3;
    GlobaleDaten::DatenbankPfad = lokal->pfad;
    EXPECT_FALSE(DBKopieren::KopiereDBServer(GlobaleDaten::OffeneDatenbank().get()));
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    const QString meldung = TestUmgebung::Gesehen().meldungen.first();
    // Only the text before the first carriage return is compared; the table's name is looked for
    // separately.
    EXPECT_TRUE(meldung.startsWith(DBKopieren::ResKopierFehler().section(QLatin1Char('\r'), 0, 0)));
    EXPECT_TRUE(meldung.contains(QStringLiteral("Funktionen: ")));
    EXPECT_FALSE(meldung.contains(QStringLiteral("refused by the test"))) << meldung.toStdString();
    EXPECT_TRUE(
        TestUmgebung::Gesehen().details.first().contains(QStringLiteral("refused by the test")));
    EXPECT_TRUE(u.Log().contains("Fehler beim Kopieren der Tabelle: Funktionen"));
    EXPECT_TRUE(u.Log().contains("refused by the test"));
    EXPECT_EQ(Abbilden(*ziel->db), vorher);
}

INSTANTIATE_BOTH_KINDS(KopiereDBServerTest);

class KopiereDBLokalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ziel = OffeneProgrammDatenbank(3);
        ziel->AlsGlobale();
        // Set after AlsGlobale, so that the type says a server was in use before although the open
        // target is a local file.
        GlobaleDaten::DatenbankTyp = 5;
        vorher = Abbilden(*ziel->db);
    }

    WechselUmgebung u;
    FortschrittMitschrift fortschritt;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> ziel;
    Abbild vorher;
    // As the window connects: to the server of the connection fields, which was in use.
    const std::function<gb::DatenbankPtr()> verbinde = [] {
        // The connection is made only when the copy calls this, so a test can fill the connection
        // fields after the fixture was set up.
        return DBWechsel::VerbindeServer(false);
    };
};

TEST_F(KopiereDBLokalTest, AnUnreachableServerCopiesNothing)
{
    // The password is a text that would not turn up by chance, so it can be searched for in what
    // the program shows and logs.
    const QString geheim = QStringLiteral("Kopie-Pw-4711");
    DBWechsel::InVerbindungsfelder({QStringLiteral("sammlung"), QStringLiteral("127.0.0.1"),
                                    FreierPort(), QStringLiteral("anna"), geheim});
    EXPECT_FALSE(DBKopieren::KopiereDBLokal(verbinde, GlobaleDaten::OffeneDatenbank().get()));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {DBKopieren::ResKeinServer()});
    EXPECT_TRUE(u.Log().contains("Keine Verbindung zum Server"));
    EXPECT_FALSE(u.IrgendwoSichtbar(geheim));
    EXPECT_EQ(Abbilden(*ziel->db), vorher);
    // There is no second start with a row count: the connection failed before anything could be
    // counted, yet the window is still closed.
    EXPECT_EQ(fortschritt.schritte(),
              QStringList({QStringLiteral("Zeige"), QStringLiteral("Start Copy data... /0"),
                           QStringLiteral("Schliesse")}));
}

TEST_F(KopiereDBLokalTest, TheServerDatabaseArrivesWhole)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured (GB_TEST_PGHOST)";
    auto server = OffeneProgrammDatenbank(5);
    Befuelle(*server->db);
    // The copy opens a connection of its own from these fields. The one in server stays open and
    // supplies the snapshot for the comparison.
    DBWechsel::InVerbindungsfelder(TestServer(server->name));
    EXPECT_TRUE(DBKopieren::KopiereDBLokal(verbinde, GlobaleDaten::OffeneDatenbank().get()));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_EQ(Abbilden(*ziel->db), NachKopie(Abbilden(*server->db), false));
}

TEST_F(KopiereDBLokalTest, AFailedCopyIsReportedAndChangesNothing)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured (GB_TEST_PGHOST)";
    auto server = OffeneProgrammDatenbank(5);
    Befuelle(*server->db);
    DBWechsel::InVerbindungsfelder(TestServer(server->name));
    Verweigere(*ziel->db, QStringLiteral("Zugbildung"));
    // Taken again after the trigger was added, so the comparison starts from the target exactly as
    // the copy finds it.
    vorher = Abbilden(*ziel->db);
    EXPECT_FALSE(DBKopieren::KopiereDBLokal(verbinde, GlobaleDaten::OffeneDatenbank().get()));
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().contains(QStringLiteral("Zugbildung: ")));
    EXPECT_EQ(Abbilden(*ziel->db), vorher);
}

// A server of a newer schema holds columns the copy would leave behind: refused like opening it.
TEST_F(KopiereDBLokalTest, ANewerServerSchemaIsRefused)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured (GB_TEST_PGHOST)";
    auto server = OffeneProgrammDatenbank(5);
    Befuelle(*server->db);
    // One above the program's own schema is the smallest number that counts as newer. Nothing else
    // in the server's tables is changed, so the number alone must lead to the refusal.
    server->db->SQLExecute(
        QStringLiteral("UPDATE Voreinstellung SET Wert = ? WHERE Feld = 'Schema' AND Nummer = 1"),
        {QString::number(DBAktualisieren::AktuellesSchema + 1)});
    DBWechsel::InVerbindungsfelder(TestServer(server->name));
    EXPECT_FALSE(DBKopieren::KopiereDBLokal(verbinde, GlobaleDaten::OffeneDatenbank().get()));
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {StringUtils::ErsetzeText(DBAktualisieren::ResFehlerNeuer())});
    EXPECT_EQ(Abbilden(*ziel->db), vorher);
}

// Pictures gone on the server do not stop the copy, but the user hears of them.
TEST_F(KopiereDBLokalTest, MissingPicturesAreReportedAfterTheCopy)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured (GB_TEST_PGHOST)";
    auto server = OffeneProgrammDatenbank(5);
    const Inhalt inhalt = Befuelle(*server->db);
    // The number belongs to no object, and the model had no pictures before, so exactly one
    // picture is missing and the message must say 1.
    server->db->SQLExecute(QStringLiteral("UPDATE Modelle SET Bild4PNG = 2147483000 WHERE ID = ?"),
                           {inhalt.modellOhneBilder});
    DBWechsel::InVerbindungsfelder(TestServer(server->name));
    EXPECT_TRUE(DBKopieren::KopiereDBLokal(verbinde, GlobaleDaten::OffeneDatenbank().get()));
    EXPECT_EQ(
        TestUmgebung::Gesehen().meldungen,
        QStringList {StringUtils::ErsetzeText(DBKopieren::ResBilderFehlen(), QStringLiteral("1"))});
    // Both models arrive, so a lost picture costs neither its own row nor the others.
    EXPECT_EQ(AnzahlZeilen(*ziel->db, QStringLiteral("Modelle")), 2);
}
