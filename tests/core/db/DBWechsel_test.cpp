/*
 * Runs the commands that create or open a local or server database while another one is open, and
 * checks the global state they leave behind. SetUp opens the previous database and fills the
 * connection fields and caches with recognisable old values. Each test queues the answer of the
 * file dialog or login, calls a DBWechsel command and then expects either the untouched previous
 * state or a complete switch. WechselUmgebung counts the calls to the user interface, which shows
 * their number and what they saw. Further tests cover the login's values and where new record IDs
 * come from after a server session.
 */
#include "core/dbbase/Hilfsroutinen.h"
#include "core/opening/DBWechsel.h"
#include "core/opening/DBWechselServer.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/prefs/Verbindungsfelder.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchemaNummer.h"
#include "framework/Schluesselbund.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

qint64 anzahl(gb::Datenbank &db, const QString &tabelle)
{
    // A table name cannot be bound as a parameter, so it is joined into the text; the callers pass
    // fixed names.
    return db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle).toLongLong();
}

bool gleicheDatei(const QString &a, const QString &b)
{
    // The canonical path resolves links and relative parts, so two spellings of one file compare
    // equal. It is empty for a file that does not exist, so the files must exist before this is
    // called.
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

} // namespace

// The parameter is the kind of the database that is open when the command starts.
class DBWechselTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        vorher = OffeneProgrammDatenbank(GetParam());
        GlobaleDaten::SetzeOffeneDatenbank(vorher->db);
        GlobaleDaten::DatenbankTyp = GetParam();
        // The fields of the kind that is not open get old values too. A failed command has to
        // leave or restore them, and erwarteVorherige looks for "frueher" when a local file was
        // open.
        if (GetParam() == gb::DBTyp::PostgreSQL) {
            GlobaleDaten::DatenbankPfad = QStringLiteral("/frueher/lokal.rsd");
            DBWechsel::InVerbindungsfelder(TestServer(vorher->name, QStringLiteral("alt-pw")));
        } else {
            GlobaleDaten::DatenbankPfad = vorher->pfad;
            DBWechsel::InVerbindungsfelder(
                {QStringLiteral("frueher"), QString(), 5432, QStringLiteral("x"), QString()});
        }
        // Must come before fuellePuffer, which stores a setting through u.vor.
        u.MitVoreinstellungen();
        fuellePuffer();
    }

    void TearDown() override
    {
        // TearDown also runs when SetUp skipped the test, and vorher is still null then.
        if (vorher && vorher->db)
            vorher->db->Close();
    }

    // Fills the category, preset and settings caches from the previous database.
    void fuellePuffer()
    {
        GlobaleDaten::KategorienPuffer.insert(QStringLiteral("1"), QStringLiteral("Alt"));
        GlobaleDaten::VorgabePuffer.insert(QStringLiteral("2"), QStringLiteral("Alt"));
        // The setting exists in the previous database only. After a switch it can be found only if
        // the settings cache was not cleared.
        ASSERT_TRUE(u.vor->SpeichereFeld(QStringLiteral("NurImAlten"), QStringLiteral("alt")));
    }

    bool puffernLeer()
    {
        // Receives the loaded value, which is of no interest here; only the failed lookup counts.
        QString wert;
        return GlobaleDaten::KategorienPuffer.isEmpty() && GlobaleDaten::VorgabePuffer.isEmpty()
            && !u.vor->LadeFeld(QStringLiteral("NurImAlten"), wert);
    }

    bool puffernVoll()
    {
        QString wert;
        // Not the opposite of puffernLeer: if only some of the caches were cleared, both return
        // false. Tests therefore ask for the state they expect and do not negate the other.
        return !GlobaleDaten::KategorienPuffer.isEmpty() && !GlobaleDaten::VorgabePuffer.isEmpty()
            && u.vor->LadeFeld(QStringLiteral("NurImAlten"), wert) && wert == "alt";
    }

    // The previous database is still the open one and the fields describe it.
    void erwarteVorherige()
    {
        // Compares the connection object itself, so closing the old database and opening it again
        // under a new object would not pass.
        EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), vorher->db);
        EXPECT_TRUE(vorher->db->IsOpen());
        EXPECT_EQ(GlobaleDaten::DatenbankTyp, GetParam());
        if (GetParam() == gb::DBTyp::PostgreSQL) {
            // The password is part of the check because a failed login must not leave the entered
            // one in the fields.
            EXPECT_EQ(GlobaleDaten::DatenbankName, vorher->name);
            EXPECT_EQ(GlobaleDaten::DatenbankPassword, QStringLiteral("alt-pw"));
        } else {
            EXPECT_EQ(GlobaleDaten::DatenbankPfad, vorher->pfad);
            EXPECT_EQ(GlobaleDaten::DatenbankName, QStringLiteral("frueher"));
        }
    }

    // What every successful switch leaves behind.
    void erwarteGewechselt(gb::Datenbank &neu)
    {
        EXPECT_EQ(GlobaleDaten::OffeneDatenbank().get(), &neu);
        // The fixture still holds the old connection object, so it can be asked after the program
        // has let go of it.
        EXPECT_FALSE(vorher->db->IsOpen());
        EXPECT_TRUE(puffernLeer());
        EXPECT_EQ(OffenFlag(neu, QStringLiteral("Modelle")), QStringLiteral("1"));
        EXPECT_EQ(u.aufrufe.aktualisiere, 1);
        // The refresh has to run once and after the switch: it must already see the new database
        // as the open one.
        EXPECT_EQ(u.aufrufe.dbBeiAktualisiere, &neu);
    }

    // Declared before vorher and therefore destroyed after it, so the environment still exists
    // when the previous database is released.
    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> vorher;
};

INSTANTIATE_BOTH_KINDS(DBWechselTest);

// --- New local database -----------------------------------------------------------------------

TEST_P(DBWechselTest, LokalNeuCancelledStillReopensTheMainWindow)
{
    // No file answer is queued, which counts as a cancelled dialog. This command closes the
    // windows before it asks for the file, so even a cancel has to run the refresh that brings the
    // main window back.
    DBWechsel::LokalNeu();
    EXPECT_EQ(u.aufrufe.fensterSchliessen, 1);
    EXPECT_EQ(u.aufrufe.aktualisiere, 1);
    EXPECT_EQ(u.aufrufe.dbBeiAktualisiere, vorher->db.get());
    erwarteVorherige();
    EXPECT_TRUE(puffernVoll());
    EXPECT_EQ(u.aufrufe.kopiereLokal, 0);
}

TEST_P(DBWechselTest, LokalNeuCreatesAndSwitches)
{
    const QString neu = QDir(u.PrefOrdner()).filePath(QStringLiteral("Neu.rsd"));
    // The answer has to be queued before the command, because the dialog is answered from within
    // the call.
    TestUmgebung::AntworteDatei(neu);
    DBWechsel::LokalNeu();
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_TRUE(gleicheDatei(GlobaleDaten::OffeneDatenbank()->Pfad(), neu));
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    EXPECT_EQ(GlobaleDaten::DatenbankPfad, QDir::toNativeSeparators(neu));
    // Tables alone would give 0; rows here show that the new database was also filled with its
    // presets.
    EXPECT_GT(anzahl(*GlobaleDaten::OffeneDatenbank(), QStringLiteral("Vorgabewerte")), 0);
    erwarteGewechselt(*GlobaleDaten::OffeneDatenbank());
    // Leaving a server database brings up the offer to copy its data, while the kind still
    // names the server.
    const bool vonServer = GetParam() == gb::DBTyp::PostgreSQL;
    EXPECT_EQ(u.aufrufe.kopiereLokal, vonServer ? 1 : 0);
    if (vonServer) {
        // The copy offer needs the old kind to know where the data comes from, so the kind may
        // change to 3 only after the offer.
        EXPECT_EQ(u.aufrufe.typBeiKopie, 5);
    }
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_P(DBWechselTest, LokalNeuFromAServerWithoutHostOffersNoCopy)
{
    // The kind alone does not bring up the offer: without a host there is no server to copy from.
    // The switch itself still has to succeed.
    GlobaleDaten::DatenbankHost.clear();
    TestUmgebung::AntworteDatei(QDir(u.PrefOrdner()).filePath(QStringLiteral("Neu.rsd")));
    DBWechsel::LokalNeu();
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    EXPECT_EQ(u.aufrufe.kopiereLokal, 0);
}

// The file of the open database cannot become a new database: it would be deleted under it.
// Only a local database has a file.
class DBWechselLokalTest : public DBWechselTest
{
};
INSTANTIATE_KIND(DBWechselLokalTest, gb::DBTyp::SQLite);

TEST_P(DBWechselLokalTest, LokalNeuRefusesTheOpenDatabaseFile)
{
    // Taken before the command, to show afterwards that the open file was neither emptied nor
    // filled a second time.
    const qint64 vorgaben = anzahl(*vorher->db, QStringLiteral("Vorgabewerte"));
    TestUmgebung::AntworteDatei(vorher->pfad);
    DBWechsel::LokalNeu();
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    // The refusal has its own message, and it must come before anything is deleted or closed.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.first(), DBAnlegen::ResOffeneDB());
    erwarteVorherige();
    EXPECT_EQ(anzahl(*vorher->db, QStringLiteral("Vorgabewerte")), vorgaben);
    EXPECT_TRUE(puffernVoll());
}

// --- Open a local database ---------------------------------------------------------------------

TEST_P(DBWechselTest, LokalOeffnenCancelledChangesNothing)
{
    DBWechsel::LokalOeffnen();
    // Opening asks for the file first and closes the windows only after a choice, unlike LokalNeu,
    // so a cancel needs no refresh.
    EXPECT_EQ(u.aufrufe.fensterSchliessen, 0);
    EXPECT_EQ(u.aufrufe.aktualisiere, 0);
    erwarteVorherige();
    EXPECT_TRUE(puffernVoll());
}

TEST_P(DBWechselTest, LokalOeffnenWithoutOpenDatabaseDoesNothing)
{
    // The queued file is a usable database, so the only reason for the command to do nothing is
    // the missing open one.
    auto andere = ProgrammDatenbank(3);
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    TestUmgebung::AntworteDatei(andere->pfad);
    DBWechsel::LokalOeffnen();
    EXPECT_FALSE(GlobaleDaten::OffeneDatenbank());
    EXPECT_EQ(u.aufrufe.fensterSchliessen, 0);
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, GetParam());
}

TEST_P(DBWechselTest, LokalOeffnenSwitches)
{
    auto andere = ProgrammDatenbank(3);
    TestUmgebung::AntworteDatei(andere->pfad);
    DBWechsel::LokalOeffnen();
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_TRUE(gleicheDatei(GlobaleDaten::OffeneDatenbank()->Pfad(), andere->pfad));
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    // The stored path is absolute and uses the separators of the platform, whatever form the
    // dialog returned.
    EXPECT_EQ(GlobaleDaten::DatenbankPfad,
              QDir::toNativeSeparators(QFileInfo(andere->pfad).absoluteFilePath()));
    EXPECT_EQ(u.aufrufe.fensterSchliessen, 1);
    erwarteGewechselt(*GlobaleDaten::OffeneDatenbank());
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    // The new connection belongs to the global state, not to the fixture. It is closed here
    // because andere is destroyed at the end of the test, before TearDown runs.
    GlobaleDaten::OffeneDatenbank()->Close();
}

// A file that cannot be used: one message, the previous database stays open and in use, the
// file is left as it was.
TEST_P(DBWechselTest, LokalOeffnenBadFileKeepsThePreviousDatabase)
{
    auto echt = ProgrammDatenbank(3);
    QByteArray anfang;
    {
        QFile f(echt->pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The first 2048 bytes contain the header of a real SQLite file but not the whole
        // database, so a check of the header alone would accept it.
        anfang = f.read(2048);
    }
    struct Fall
    {
        const char *name;
        QByteArray inhalt; // nothing written for a missing file
        bool anlegen;
    };
    // The empty file is a case of its own because SQLite opens a file of zero bytes without
    // complaint as a database without tables.
    const Fall faelle[] = {
        {"missing", QByteArray(), false},
        {"text", QByteArray("keine Datenbank\n"), true},
        {"empty", QByteArray(), true},
        {"cut database", anfang, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // Messages and call counts add up over the loop, so each case starts from zero; the exact
        // counts below depend on it.
        TestUmgebung::Gesehen().meldungen.clear();
        u.aufrufe = {};
        const QString pfad = QDir(u.PrefOrdner()).filePath(QStringLiteral("Kaputt.rsd"));
        // Without this the file of the case before would remain, and a repeated case order could
        // leave the "missing" file in place.
        QFile::remove(pfad);
        if (f.anlegen) {
            // The inner block closes the file, so its bytes are written before the command opens
            // it.
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(f.inhalt);
        }
        TestUmgebung::AntworteDatei(pfad);
        DBWechsel::LokalOeffnen();
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        // A broken file is an ordinary failure; the program goes on with the previous database.
        EXPECT_FALSE(GlobaleDaten::ForceQuit);
        erwarteVorherige();
        EXPECT_TRUE(puffernVoll());
        // The windows were already closed when the file turned out to be unusable, so the refresh
        // has to run and must see the previous database.
        EXPECT_EQ(u.aufrufe.fensterSchliessen, 1);
        EXPECT_EQ(u.aufrufe.aktualisiere, 1);
        EXPECT_EQ(u.aufrufe.dbBeiAktualisiere, vorher->db.get());
        if (f.anlegen) {
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::ReadOnly));
            // Shows, for instance, that no tables were created in the empty file while it was
            // tried.
            EXPECT_EQ(d.readAll(), f.inhalt);
        }
    }
}

TEST_P(DBWechselTest, LokalOeffnenNewerSchemaIsAForcedQuit)
{
    auto andere = ProgrammDatenbank(3);
    {
        // The number is raised on a connection of its own, which is closed again before the
        // command opens the file.
        auto c = andere->ZweiteVerbindung();
        // One above the current number is the smallest value that counts as newer.
        c->SQLExecute(QStringLiteral("UPDATE Voreinstellung SET Wert = ? WHERE Feld = 'Schema'"),
                      {QString::number(DBAktualisieren::AktuellesSchema + 1)});
        c->Close();
    }
    TestUmgebung::AntworteDatei(andere->pfad);
    DBWechsel::LokalOeffnen();
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
    // The program is about to end, so no window is built again, and the global state still holds
    // the previous connection object.
    EXPECT_EQ(u.aufrufe.aktualisiere, 0);
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), vorher->db);
}

// --- New server database ------------------------------------------------------------------------

TEST_P(DBWechselTest, PostgreSQLNeuLoginCancelled)
{
    // An empty optional stands for a cancelled login.
    u.logins.enqueue(std::nullopt);
    DBWechsel::PostgreSQLNeu();
    EXPECT_EQ(u.aufrufe.login, 1);
    EXPECT_EQ(u.aufrufe.aktualisiere, 0);
    erwarteVorherige();
    EXPECT_TRUE(puffernVoll());
}

// An unreachable server: the previous connection stays in use, the fields describe it again,
// and the next login offers what was entered. The password appears nowhere.
TEST_P(DBWechselTest, PostgreSQLNeuUnreachableKeepsThePreviousDatabase)
{
    const QString geheim = QStringLiteral("Neu-Geheim-314");
    // The address is the local machine and the port is one that is free, so the connection is
    // refused quickly and does not wait for a timeout.
    const DBWechsel::ServerDaten eingabe {QStringLiteral("sammlung"), QStringLiteral("127.0.0.1"),
                                          FreierPort(), QStringLiteral("anna"), geheim};
    u.logins.enqueue(eingabe);
    DBWechsel::PostgreSQLNeu();
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.first(), DBWechsel::FehlerDBServer(eingabe));
    erwarteVorherige();
    EXPECT_TRUE(puffernVoll());
    EXPECT_EQ(u.aufrufe.aktualisiere, 0);
    // The fields are back to the previous database by now, so the entered values must be kept
    // elsewhere for the next login. This includes the password, which stays in memory only.
    const DBWechsel::ServerDaten vorschlag = DBWechsel::LoginVorschlag();
    EXPECT_EQ(vorschlag.host, eingabe.host);
    EXPECT_EQ(vorschlag.port, eingabe.port);
    EXPECT_EQ(vorschlag.password, geheim);
    EXPECT_FALSE(u.IrgendwoSichtbar(geheim));
}

// A server database that already holds the tables is not filled a second time.
TEST_P(DBWechselTest, PostgreSQLNeuOnADatabaseInUseKeepsThePrevious)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured";
    // ProgrammDatenbank already contains the tables, so creating them on this database must fail.
    auto ziel = ProgrammDatenbank(5);
    const qint64 vorgaben = anzahl(*ziel->db, QStringLiteral("Vorgabewerte"));
    u.logins.enqueue(TestServer(ziel->name, QStringLiteral("pw")));
    DBWechsel::PostgreSQLNeu();
    const QStringList m = TestUmgebung::Gesehen().meldungen;
    // Two messages in a fixed order: creating the tables reports its failure, then the command
    // reports the server it could not use.
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m.at(0), DBAnlegen::ResAnlegeFehler());
    // The expected text is built without the password entered above, so the message cannot depend
    // on it.
    EXPECT_EQ(m.at(1), DBWechsel::FehlerDBServer(TestServer(ziel->name)));
    erwarteVorherige();
    EXPECT_TRUE(puffernVoll());
    EXPECT_EQ(u.aufrufe.kopiereServer, 0);
    // A changed count would mean that presets were added to a database that others may be using.
    EXPECT_EQ(anzahl(*ziel->db, QStringLiteral("Vorgabewerte")), vorgaben);
}

TEST_P(DBWechselTest, PostgreSQLNeuCreatesAndSwitches)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured";
    // FrischeDatenbank is still without tables, which the command needs in order to create them.
    TestUmgebung::FrischeDatenbank ziel(5);
    const QString geheim = QStringLiteral("Server-Pw-2718");
    u.logins.enqueue(TestServer(ziel.name, geheim));
    DBWechsel::PostgreSQLNeu();
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->IstPostgreSQL());
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->DatenbankName(), ziel.name);
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 5);
    EXPECT_GT(anzahl(*GlobaleDaten::OffeneDatenbank(), QStringLiteral("Vorgabewerte")), 0);
    erwarteGewechselt(*GlobaleDaten::OffeneDatenbank());
    // The copy offer sees the previous kind; the other windows stay open.
    EXPECT_EQ(u.aufrufe.kopiereServer, 1);
    EXPECT_EQ(u.aufrufe.typBeiKopie, GetParam());
    EXPECT_EQ(u.aufrufe.fensterSchliessen, 0);

    // The connection file names the new database at once; the password is in the store only.
    const auto g = Verbindungsdatei::Lese(u.DateiInhalt());
    EXPECT_EQ(g.stand, Verbindungsdatei::Lesestand::Vollstaendig);
    EXPECT_EQ(g.felder.typ, 5);
    EXPECT_EQ(g.felder.name, ziel.name);
    EXPECT_EQ(g.felder.port, TestUmgebung::PgPort());
    // The file stores the connection without its password, which has to be fetched from the store
    // below.
    EXPECT_TRUE(g.felder.password.isEmpty());
    QString gespeichert;
    // The entry is named after host, port, database and user together, so the lookup must use the
    // same four values as the login.
    EXPECT_TRUE(Schluesselbund::Aktuell().Lese(
        Verbindungsdatei::SchluesselbundName(TestUmgebung::PgHost(), TestUmgebung::PgPort(),
                                             ziel.name, TestUmgebung::PgUser()),
        gespeichert));
    EXPECT_EQ(gespeichert, geheim);
    EXPECT_FALSE(u.IrgendwoSichtbar(geheim));

    // The seed rows took their IDs in memory: the shared mark must stand above every one of
    // them, so that another client never issues them again.
    gb::Datenbank &db = *GlobaleDaten::OffeneDatenbank();
    const qint64 marke =
        db.SelectWert(QStringLiteral("SELECT last_value FROM gb_unique_id")).toLongLong();
    for (const char *t : {"Vorgabewerte", "Kategorien", "ListenAusgabe"}) {
        // IDs are stored as text, and as text "9" would be greater than "10". The cast makes MAX
        // compare numbers.
        const qint64 hoechste =
            db.SelectWert(QStringLiteral("SELECT MAX(CAST(ID AS BIGINT)) FROM %1")
                              .arg(QLatin1String(t)))
                .toLongLong();
        // The sequence's next value lies above last_value, so a mark equal to the highest ID is
        // enough.
        EXPECT_GE(marke, hoechste) << t;
    }
    // Closed before ziel goes out of scope, as PostgreSQL does not drop a database that still has
    // a connection.
    GlobaleDaten::OffeneDatenbank()->Close();
}

// --- Open a server database ------------------------------------------------------------------

TEST_P(DBWechselTest, PostgreSQLOeffnenRefusedLoginKeepsThePreviousDatabase)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured";
    const QString geheim = QStringLiteral("Falsch-Pw-1618");
    // The database "postgres" normally exists on a server and the address is right, so only the
    // user is wrong. This separates a refused login from an unreachable server.
    const DBWechsel::ServerDaten eingabe {QStringLiteral("postgres"), TestUmgebung::PgHost(),
                                          TestUmgebung::PgPort(), QStringLiteral("gb_kein_nutzer"),
                                          geheim};
    u.logins.enqueue(eingabe);
    DBWechsel::PostgreSQLOeffnen();
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    const QString m = TestUmgebung::Gesehen().meldungen.first();
    // The server refused the login, in its own words; it was not out of reach.
    EXPECT_TRUE(m.startsWith(DBWechsel::AnmeldungAbgewiesen(eingabe, QString())))
        << m.toStdString();
    // PostgreSQL answers with this text when its messages are in English and the login is not
    // already rejected by a password check.
    EXPECT_TRUE(m.contains(QStringLiteral("role \"gb_kein_nutzer\" does not exist")))
        << m.toStdString();
    // The message has to name everything the user could have mistyped, except the password.
    for (const QString &teil :
         {eingabe.name, eingabe.host, QString::number(eingabe.port), eingabe.user})
        EXPECT_TRUE(m.contains(teil)) << teil.toStdString();
    erwarteVorherige();
    EXPECT_TRUE(puffernVoll());
    EXPECT_EQ(u.aufrufe.fensterSchliessen, 1);
    EXPECT_EQ(u.aufrufe.dbBeiAktualisiere, vorher->db.get());
    // The user name must appear in the log while the password must not, so the failure can be
    // traced without exposing it.
    EXPECT_TRUE(u.Log().contains("gb_kein_nutzer"));
    EXPECT_FALSE(u.IrgendwoSichtbar(geheim));
}

TEST_P(DBWechselTest, PostgreSQLOeffnenSwitchesAndWritesTheConnectionFile)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured";
    auto ziel = ProgrammDatenbank(5);
    const QString geheim = QStringLiteral("Offen-Pw-1414");
    u.logins.enqueue(TestServer(ziel->name, geheim));
    DBWechsel::PostgreSQLOeffnen();
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->DatenbankName(), ziel->name);
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 5);
    EXPECT_EQ(u.aufrufe.fensterSchliessen, 1);
    erwarteGewechselt(*GlobaleDaten::OffeneDatenbank());
    const auto g = Verbindungsdatei::Lese(u.DateiInhalt());
    EXPECT_EQ(g.felder.typ, 5);
    EXPECT_EQ(g.felder.name, ziel->name);
    // The connection file ends with a zero byte, which has to be written after the last field.
    EXPECT_EQ(u.DateiInhalt().back(), '\0');
    EXPECT_FALSE(u.IrgendwoSichtbar(geheim));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    GlobaleDaten::OffeneDatenbank()->Close();
}

TEST_P(DBWechselTest, PostgreSQLOeffnenNewerSchemaIsAForcedQuit)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured";
    auto ziel = ProgrammDatenbank(5);
    ziel->db->SQLExecute(QStringLiteral("UPDATE Voreinstellung SET Wert = ? WHERE Feld = 'Schema'"),
                         {QString::number(DBAktualisieren::AktuellesSchema + 1)});
    // Read before the command: a database that ends in a forced quit must not become the one named
    // for the next start.
    const QByteArray datei = u.DateiInhalt();
    u.logins.enqueue(TestServer(ziel->name));
    DBWechsel::PostgreSQLOeffnen();
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
    EXPECT_EQ(u.aufrufe.aktualisiere, 0);
    EXPECT_EQ(u.DateiInhalt(), datei);
}

// --- The login's values ----------------------------------------------------------------------

TEST(ServerLogin, PortTextGivesItsLeadingNumber)
{
    // Unlike a decimal part or trailing letters, a leading blank makes the result 0. A sign is
    // accepted, "-0.7" is cut to 0, and a number too large for an int stops at 2147483647.
    const std::pair<const char *, int> faelle[] = {
        {"5432", 5432},    {"5432.9", 5432}, {"-5", -5},  {"abc", 0},  {"", 0},
        {"5432abc", 5432}, {" 5432", 0},     {"+80", 80}, {"-0.7", 0}, {"99999999999", 2147483647},
    };
    for (const auto &[text, port] : faelle)
        EXPECT_EQ(DBWechsel::PortAusText(QString::fromLatin1(text)), port) << text;
}

TEST(ServerLogin, OkStoresTheFieldsAsTyped)
{
    TestUmgebung::Zuruecksetzen();
    // The blanks around the name must survive, since the text is stored without trimming. The port
    // arrives as text and is converted on the way.
    DBWechsel::UebernehmeLogin(QStringLiteral(" db "), QStringLiteral("h"), QStringLiteral("5433"),
                               QStringLiteral("u"), QStringLiteral("p"));
    EXPECT_EQ(GlobaleDaten::DatenbankName, QStringLiteral(" db "));
    EXPECT_EQ(GlobaleDaten::DatenbankHost, QStringLiteral("h"));
    EXPECT_EQ(GlobaleDaten::DatenbankPort, 5433);
    EXPECT_EQ(GlobaleDaten::DatenbankUserName, QStringLiteral("u"));
    EXPECT_EQ(GlobaleDaten::DatenbankPassword, QStringLiteral("p"));
    DBWechsel::UebernehmeLogin({}, {}, {}, {}, {});
    EXPECT_TRUE(GlobaleDaten::DatenbankName.isEmpty());
    // An empty port becomes 0 and is not replaced by the usual 5432.
    EXPECT_EQ(GlobaleDaten::DatenbankPort, 0);
    // This test has no fixture, so it clears the global fields itself before other tests run.
    TestUmgebung::Zuruecksetzen();
}

// --- Record IDs after a server session --------------------------------------------------------

// Until a new local database is complete the kind still names the server that was open (or was
// closed): the new file's IDs come from the file, or from the counter in memory while it is made
// on a connection of its own, and never from a server.
class IDsNachServerTest : public DBWechselTest
{
protected:
    qint64 serverMarke() const
    {
        // A second connection is used because the switch closes vorher->db, and the mark has to be
        // read after that as well.
        auto zweite = vorher->ZweiteVerbindung();
        // Selecting last_value does not advance the sequence, whereas nextval would change the
        // very mark that is being compared.
        const qint64 m =
            zweite->SelectWert(QStringLiteral("SELECT last_value FROM gb_unique_id")).toLongLong();
        zweite->Close();
        return m;
    }
    static QString gespeicherterZaehler(gb::Datenbank &db)
    {
        // A local file keeps its counter as the settings row LastUniqueID with number 1.
        return db
            .SelectWert(QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = ? AND "
                                       "Nummer = ?"),
                        {QStringLiteral("LastUniqueID"), 1})
            .toString();
    }
};
INSTANTIATE_KIND(IDsNachServerTest, gb::DBTyp::PostgreSQL);

TEST_P(IDsNachServerTest, NewLocalDatabaseTakesItsIdsFromTheFileNotTheServer)
{
    // The reference for all later comparisons: every step of this test must leave the server's
    // mark at this value.
    const qint64 marke = serverMarke();

    // A file made on a connection of its own while the server is open.
    const QString ordner = u.PrefOrdner();
    EXPECT_TRUE(DBAnlegen::DBAnlegen(QDir(ordner).filePath(QStringLiteral("Eigen.rsd")), 3));
    EXPECT_EQ(serverMarke(), marke) << "the seed rows of a local file raised the server's mark";

    // File > Database > Local database > New: the copy offer runs while the kind still names
    // the server and the new file is the open database; an ID taken then is the file's.
    DBWechsel::Oberflaeche o = DBWechsel::AktuelleOberflaeche();
    QString idBeiKopie;
    QString zaehlerBeiKopie;
    // The earlier callback is copied into the lambda because the assignment overwrites it in o.
    // Calling it keeps the counters of u correct. The ID is taken inside the callback, as that is
    // the only moment when the new file is open while the kind still names the server.
    o.KopiereDBLokal = [&, kopiere = o.KopiereDBLokal] {
        kopiere();
        idBeiKopie = Hilfsroutinen::GetUniqueID(GlobaleDaten::DB());
        zaehlerBeiKopie = gespeicherterZaehler(*GlobaleDaten::OffeneDatenbank());
    };
    DBWechsel::SetzeOberflaeche(o);
    TestUmgebung::AntworteDatei(QDir(ordner).filePath(QStringLiteral("Neu.rsd")));
    DBWechsel::LokalNeu();
    ASSERT_EQ(u.aufrufe.kopiereLokal, 1);
    EXPECT_EQ(u.aufrufe.typBeiKopie, 5);
    // Checked before the comparison, which two empty texts would also pass.
    EXPECT_FALSE(idBeiKopie.isEmpty());
    EXPECT_EQ(zaehlerBeiKopie, idBeiKopie) << "the ID did not come from the file's counter";
    EXPECT_EQ(serverMarke(), marke);
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);

    // The server session ended without another database (a failed login to a server): nothing
    // is open and the kind names the server still. A new file is made all the same.
    GlobaleDaten::OffeneDatenbank()->Close();
    // Together with the kind set below, this leaves a server kind without a connection, so
    // creating the file cannot rely on an open database for its IDs.
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    GlobaleDaten::DatenbankTyp = 5;
    EXPECT_TRUE(DBAnlegen::DBAnlegen(QDir(ordner).filePath(QStringLiteral("Danach.rsd")), 3));
    EXPECT_FALSE(u.Log().contains("No database is open"));
    EXPECT_EQ(serverMarke(), marke);
}
