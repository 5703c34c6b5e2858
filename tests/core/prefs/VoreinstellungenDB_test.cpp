/*
 * Follows the connection settings from the file to the open database. WechselUmgebung supplies a
 * preference folder and a scripted chooser; a test puts a connection file there and makes a
 * Voreinstellungen, whose default constructor reads it, fills the Datenbank fields of
 * GlobaleDaten, and then opens the database, shows the chooser or asks to quit.
 * Voreinstellungen(false) leaves start-up out, so OeffnePrefDatei and Speichern can be called
 * alone. The results are read from that global state, the recorded messages and quit requests, the
 * bytes of the file and the credential store.
 */
#include "core/opening/DBWechsel.h"
#include "core/opening/DBWechselServer.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/prefs/Verbindungsfelder.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchemaNummer.h"
#include "framework/Hooks.h"
#include "framework/Schluesselbund.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using Verbindungsdatei::Felder;

namespace {

// Builds the bytes of a connection file, on request with a password as older files have it.
QByteArray datei(int typ, const QString &pfad, const QString &name = {}, const QString &host = {},
                 int port = 0, const QString &user = {}, const QString &password = {})
{
    Felder f {typ, pfad, name, host, port, user, {}};
    QByteArray b;
    EXPECT_TRUE(Verbindungsdatei::Schreibe(f, b));
    // Schreibe ends with the zero length of an empty password. That byte is taken off and replaced
    // by the real length and text, so "pw-ro" becomes 05 and five bytes. One byte holds the
    // length, so the password must stay under 256 bytes.
    if (!password.isEmpty()) {
        b.chop(1);
        b.append(static_cast<char>(password.toUtf8().size())).append(password.toUtf8());
    }
    return b;
}

// Returns a marker when there is no entry, which keeps a missing password apart from a stored
// empty one.
QString gespeichertesPasswort(const QString &host, int port, const QString &name,
                              const QString &user)
{
    QString pw;
    if (!Schluesselbund::Aktuell().Lese(
            Verbindungsdatei::SchluesselbundName(host, port, name, user), pw))
        return QStringLiteral("<none>");
    return pw;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Reading and writing the connection file

class Verbindungsfelder : public ::testing::Test
{
protected:
    // Googletest makes a new fixture object for each test, so the environment is set up before the
    // body and torn down after it.
    WechselUmgebung u;
};

TEST_F(Verbindungsfelder, NoFileClearsTextsAndPortButKeepsKind)
{
    // Leftovers of an earlier connection, which must not survive when there is no file to replace
    // them. The kind is left out here, so the 0 below is the value it already had.
    GlobaleDaten::DatenbankPfad = QStringLiteral("/x");
    GlobaleDaten::DatenbankHost = QStringLiteral("h");
    GlobaleDaten::DatenbankPort = 7;
    GlobaleDaten::DatenbankPassword = QStringLiteral("p");
    Voreinstellungen v(false);
    v.OeffnePrefDatei();
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 0);
    EXPECT_TRUE(GlobaleDaten::DatenbankPfad.isEmpty());
    EXPECT_TRUE(GlobaleDaten::DatenbankHost.isEmpty());
    EXPECT_TRUE(GlobaleDaten::DatenbankPassword.isEmpty());
    EXPECT_EQ(GlobaleDaten::DatenbankPort, 0);
    // A missing file is the normal state of a first start and gives no message, unlike an empty or
    // damaged one.
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(Verbindungsfelder, WrittenFieldsReadBack)
{
    struct Fall
    {
        int typ;
        QString pfad, name, host;
        int port;
        QString user;
    };
    // The last row has a path and a name of 255 bytes, the longest a field can take.
    const Fall faelle[] = {
        {3, QStringLiteral("/data/Trains.rsd"), {}, {}, 0, {}},
        {5, QStringLiteral("/old.rsd"), QStringLiteral("sammlung"), QStringLiteral("db.example"),
         5432, QStringLiteral("bahn")},
        {3, QString(255, QLatin1Char('p')), QString(255, QLatin1Char('n')), {}, 1, {}},
    };
    for (const Fall &f : faelle) {
        GlobaleDaten::DatenbankTyp = f.typ;
        GlobaleDaten::DatenbankPfad = f.pfad;
        GlobaleDaten::DatenbankName = f.name;
        GlobaleDaten::DatenbankHost = f.host;
        GlobaleDaten::DatenbankPort = f.port;
        GlobaleDaten::DatenbankUserName = f.user;
        Voreinstellungen v(false);
        v.Speichern();
        const QByteArray b = u.DateiInhalt();
        ASSERT_FALSE(b.isEmpty());
        EXPECT_EQ(b.back(), '\0'); // the password field is the single byte 0

        // The globals are emptied between writing and reading, so the values checked next can come
        // from the file alone.
        GlobaleDaten::DatenbankTyp = 0;
        GlobaleDaten::DatenbankPfad.clear();
        GlobaleDaten::DatenbankName.clear();
        GlobaleDaten::DatenbankHost.clear();
        GlobaleDaten::DatenbankPort = 0;
        GlobaleDaten::DatenbankUserName.clear();
        v.OeffnePrefDatei();
        EXPECT_EQ(GlobaleDaten::DatenbankTyp, f.typ);
        EXPECT_EQ(GlobaleDaten::DatenbankPfad, f.pfad);
        EXPECT_EQ(GlobaleDaten::DatenbankName, f.name);
        EXPECT_EQ(GlobaleDaten::DatenbankHost, f.host);
        EXPECT_EQ(GlobaleDaten::DatenbankPort, f.port);
        EXPECT_EQ(GlobaleDaten::DatenbankUserName, f.user);
    }
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

// A password in the file of an older version moves to the credential store at once.
TEST_F(Verbindungsfelder, PasswordInTheFileMovesToTheStore)
{
    const QString geheim = QStringLiteral("Alt-Geheim-42");
    u.SchreibeDatei(datei(5, QString(), QStringLiteral("db"), QStringLiteral("h"), 5432,
                          QStringLiteral("u"), geheim));
    // Makes sure the password really was in the file; otherwise the later check that it is gone
    // would prove nothing.
    ASSERT_TRUE(u.DateiInhalt().contains(geheim.toUtf8()));

    Voreinstellungen v(false);
    v.OeffnePrefDatei();
    EXPECT_EQ(GlobaleDaten::DatenbankPassword, geheim);
    EXPECT_EQ(
        gespeichertesPasswort(QStringLiteral("h"), 5432, QStringLiteral("db"), QStringLiteral("u")),
        geheim);
    // Reading alone has rewritten the file: nothing in this test calls Speichern.
    EXPECT_FALSE(u.DateiInhalt().contains(geheim.toUtf8()));
    EXPECT_EQ(u.DateiInhalt().back(), '\0');

    // The next run takes it from the store.
    GlobaleDaten::DatenbankPassword.clear();
    v.OeffnePrefDatei();
    EXPECT_EQ(GlobaleDaten::DatenbankPassword, geheim);
    EXPECT_FALSE(u.IrgendwoSichtbar(geheim));
}

TEST_F(Verbindungsfelder, PasswordInAWriteProtectedFileStillReachesTheStore)
{
    u.SchreibeDatei(datei(5, QString(), QStringLiteral("db"), QStringLiteral("h"), 5432,
                          QStringLiteral("u"), QStringLiteral("pw-ro")));
    // The file cannot be rewritten, so the password stays in it. The connection must still work
    // and the store must still be filled.
    QFile::setPermissions(u.PrefDatei(), QFileDevice::ReadOwner);
    Voreinstellungen v(false);
    v.OeffnePrefDatei();
    QFile::setPermissions(u.PrefDatei(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(GlobaleDaten::DatenbankPassword, QStringLiteral("pw-ro"));
    EXPECT_EQ(
        gespeichertesPasswort(QStringLiteral("h"), 5432, QStringLiteral("db"), QStringLiteral("u")),
        QStringLiteral("pw-ro"));
}

TEST_F(Verbindungsfelder, PasswordOfEachConnectionFromTheStore)
{
    GlobaleDaten::DatenbankTyp = 5;
    GlobaleDaten::DatenbankName = QStringLiteral("db");
    GlobaleDaten::DatenbankHost = QStringLiteral("h");
    GlobaleDaten::DatenbankPort = 5432;
    GlobaleDaten::DatenbankUserName = QStringLiteral("u");
    // Speichern puts this into the store under host, port, name and user, and leaves it out of the
    // file.
    GlobaleDaten::DatenbankPassword = QStringLiteral("pw1");
    Voreinstellungen v(false);
    v.Speichern();
    EXPECT_FALSE(u.DateiInhalt().contains("pw1"));

    GlobaleDaten::DatenbankPassword.clear();
    v.OeffnePrefDatei();
    EXPECT_EQ(GlobaleDaten::DatenbankPassword, QStringLiteral("pw1"));

    // Another user on the same server has no entry: the empty password.
    u.SchreibeDatei(datei(5, QString(), QStringLiteral("db"), QStringLiteral("h"), 5432,
                          QStringLiteral("other")));
    // The global still holds pw1 from the read before. A miss in the store has to clear it, or the
    // password of one user would be used for another.
    v.OeffnePrefDatei();
    EXPECT_TRUE(GlobaleDaten::DatenbankPassword.isEmpty());
}

TEST_F(Verbindungsfelder, WriteProtectedFolderOrFileChangesNothing)
{
    GlobaleDaten::DatenbankTyp = 3;
    GlobaleDaten::DatenbankPfad = QStringLiteral("/a.rsd");
    Voreinstellungen v(false);
    // Without the write right on the folder no new file can be made, while the execute right still
    // lets the exists check look inside.
    QFile::setPermissions(u.PrefOrdner(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    v.Speichern();
    EXPECT_FALSE(QFileInfo::exists(u.PrefDatei()));
    QFile::setPermissions(u.PrefOrdner(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Succeeds now and provides the file that the second half protects.
    v.Speichern();
    const QByteArray vorher = u.DateiInhalt();
    QFile::setPermissions(u.PrefDatei(), QFileDevice::ReadOwner);
    // Another path than the saved one, so a write that got through would change the bytes.
    GlobaleDaten::DatenbankPfad = QStringLiteral("/b.rsd");
    v.Speichern();
    EXPECT_EQ(u.DateiInhalt(), vorher);
    QFile::setPermissions(u.PrefDatei(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Write protection is accepted silently. A value too long for its field, tested next, does
    // bring a message.
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(Verbindungsfelder, PathOver255BytesKeepsTheOldFileAndSaysSo)
{
    GlobaleDaten::DatenbankTyp = 3;
    GlobaleDaten::DatenbankPfad = QStringLiteral("/a.rsd");
    Voreinstellungen v(false);
    v.Speichern();
    const QByteArray vorher = u.DateiInhalt();

    // The slash and 255 letters make 256 bytes, one more than the length byte can describe.
    GlobaleDaten::DatenbankPfad = QLatin1Char('/') + QString(255, QLatin1Char('x'));
    v.Speichern();
    EXPECT_EQ(u.DateiInhalt(), vorher);
    // Asserted, because first() on an empty list is not allowed.
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().contains(GlobaleDaten::DatenbankPfad));
}

// A damaged file gives what could be read and a message; the kind stays when it was not read.
TEST_F(Verbindungsfelder, DamagedFile)
{
    // The kind takes bytes 0 to 3, the path's length byte 4 and its eleven characters bytes 5 to
    // 15. A cut at 8 therefore leaves three characters of the path, which are dropped, and a cut
    // at 16 keeps the whole path.
    const QByteArray gut = datei(3, QStringLiteral("/data/T.rsd"), QStringLiteral("n"));
    struct Fall
    {
        const char *name;
        QByteArray inhalt;
        int typ;
        QString pfad;
    };
    // An empty file counts as damaged. In the garbage row the first four bytes, 7f ff ff ff, are a
    // NaN, so not even the kind can be read.
    const Fall faelle[] = {
        {"empty", QByteArray(), 0, {}},
        {"cut in the path", gut.left(8), 3, {}},
        {"cut after the path", gut.left(4 + 1 + 11), 3, QStringLiteral("/data/T.rsd")},
        {"garbage", QByteArray("\x7f\xff\xff\xff garbage", 12), 0, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // Emptied for each row, so that the single message counted below belongs to this one.
        TestUmgebung::Gesehen().meldungen.clear();
        GlobaleDaten::DatenbankTyp = 0;
        // No row reaches the name, so the old value has to be cleared although nothing takes its
        // place.
        GlobaleDaten::DatenbankName = QStringLiteral("stale");
        u.SchreibeDatei(f.inhalt);
        Voreinstellungen v(false);
        v.OeffnePrefDatei();
        EXPECT_EQ(GlobaleDaten::DatenbankTyp, f.typ);
        EXPECT_EQ(GlobaleDaten::DatenbankPfad, f.pfad);
        EXPECT_TRUE(GlobaleDaten::DatenbankName.isEmpty());
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().contains(
            QDir::toNativeSeparators(u.PrefDatei())));
    }
}

// ---------------------------------------------------------------------------------------------
// Opening the database at start-up

class StartOeffnen : public ::testing::Test
{
protected:
    WechselUmgebung u;
};

TEST_F(StartOeffnen, NoConnectionFileShowsTheChooserAtOnce)
{
    // The constructor runs the whole start-up, chooser included, so the checks follow directly.
    Voreinstellungen v;
    EXPECT_EQ(u.aufrufe.waehleDB, 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    // The user quits in the chooser.
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
    EXPECT_FALSE(GlobaleDaten::OffeneDatenbank());
    EXPECT_FALSE(QFileInfo::exists(u.PrefDatei()));
}

// Kinds 3 and below are local files; the file is rewritten with the kind it was read with.
TEST_F(StartOeffnen, LocalKindsOpenTheFileAndRewriteTheConnectionFile)
{
    // The same file must open for all four kinds, and the kind must come back as read instead of
    // being evened out to 3.
    for (int typ : {3, 2, 0, -1}) {
        SCOPED_TRACE(typ);
        auto db = ProgrammDatenbank(3);
        u.SchreibeDatei(datei(typ, db->pfad, QStringLiteral("srv"), QStringLiteral("h"), 5432,
                              QStringLiteral("u")));
        // Set back because the turn before left its own kind in the global.
        GlobaleDaten::DatenbankTyp = 0;
        Voreinstellungen v;
        ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
        EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->IsOpen());
        EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->Pfad(), db->pfad);
        EXPECT_EQ(GlobaleDaten::DatenbankTyp, typ);
        EXPECT_EQ(u.aufrufe.waehleDB, 0);
        EXPECT_FALSE(GlobaleDaten::ForceQuit);
        const auto g = Verbindungsdatei::Lese(u.DateiInhalt());
        EXPECT_EQ(g.felder.typ, typ);
        // Start-up rewrites the path as absolute and with native separators; the server fields
        // beside it are carried over unchanged.
        EXPECT_EQ(g.felder.pfad, QDir::toNativeSeparators(QFileInfo(db->pfad).absoluteFilePath()));
        EXPECT_EQ(g.felder.host, QStringLiteral("h"));
        // Closed and taken out of the global before the next turn, whose start-up has to open its
        // own file.
        GlobaleDaten::OffeneDatenbank()->Close();
        GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    }
}

TEST_F(StartOeffnen, MissingLocalFileShowsTheChooserWithoutMessageOrRewrite)
{
    // The path points into an existing folder, but no file of that name was made.
    const QByteArray inhalt = datei(3, QDir(u.PrefOrdner()).filePath(QStringLiteral("weg.rsd")));
    u.SchreibeDatei(inhalt);
    Voreinstellungen v;
    EXPECT_EQ(u.aufrufe.waehleDB, 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_EQ(u.DateiInhalt(), inhalt);
}

// A file that is not a database: the check's message, then the chooser, where the user opens
// a good one.
TEST_F(StartOeffnen, FileThatIsNoDatabaseLeadsToTheChooser)
{
    const QString falsch = QDir(u.PrefOrdner()).filePath(QStringLiteral("Notizen.rsd"));
    {
        // The block closes the file, so its text is on disk before start-up tries to open it.
        QFile f(falsch);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Dies ist keine Datenbank, nur Text.\n");
    }
    u.SchreibeDatei(datei(3, falsch));
    auto gut = ProgrammDatenbank(3);
    // Runs when the chooser is shown: it prepares the answer of the file dialog and then opens as
    // the user would. Its result tells the chooser whether it is done.
    u.waehleSchritte.enqueue([&] {
        TestUmgebung::AntworteDatei(gut->pfad);
        return DBWechsel::WaehleOeffnen(false);
    });
    Voreinstellungen v;
    EXPECT_EQ(u.aufrufe.waehleDB, 1);
    // One message, from the refused file; opening the good one adds none.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->Pfad(), gut->pfad);
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);
    // The file that was no database is untouched.
    QFile f(falsch);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "Dies ist keine Datenbank, nur Text.\n");
}

TEST_F(StartOeffnen, NewerLocalSchemaIsAForcedQuitWithoutRewrite)
{
    auto db = ProgrammDatenbank(3);
    {
        // The change goes through a second connection, closed again before start-up opens the
        // file.
        auto c = db->ZweiteVerbindung();
        // One above the program's own schema number is the smallest value that counts as newer.
        c->SQLExecute(QStringLiteral("UPDATE Voreinstellung SET Wert = ? WHERE Feld = 'Schema'"),
                      {QString::number(DBAktualisieren::AktuellesSchema + 1)});
        c->Close();
    }
    const QByteArray inhalt = datei(3, db->pfad);
    u.SchreibeDatei(inhalt);
    Voreinstellungen v;
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
    // No chooser here: a database that is too new ends the program, while a missing or foreign
    // file offers another choice.
    EXPECT_EQ(u.aufrufe.waehleDB, 0);
    EXPECT_EQ(u.DateiInhalt(), inhalt);
}

TEST_F(StartOeffnen, RetiredServerKindSaysSoThenChooser)
{
    u.SchreibeDatei(datei(4, QStringLiteral("/x.rsd"), QStringLiteral("n"), QStringLiteral("h")));
    Voreinstellungen v;
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.first(), Voreinstellungen::ResKeinCubeSQL());
    EXPECT_EQ(u.aufrufe.waehleDB, 1);
    // The fields were read before the kind was turned down, so the host is still there.
    EXPECT_EQ(GlobaleDaten::DatenbankHost, QStringLiteral("h"));
}

// Kinds above 4 are PostgreSQL. A server that cannot be reached: one message with name, host,
// port and user, never the password; then the chooser.
TEST_F(StartOeffnen, UnreachableServerKindsShowTheMessageThenChooser)
{
    const QString geheim = QStringLiteral("Start-Geheim-77");
    for (int typ : {5, 6, 7}) {
        SCOPED_TRACE(typ);
        TestUmgebung::Gesehen().meldungen.clear();
        u.aufrufe.waehleDB = 0;
        // A port taken as free has no server behind it, so the connection attempt fails without a
        // real server being needed.
        const int port = FreierPort();
        u.SchreibeDatei(datei(typ, QString(), QStringLiteral("sammlung"),
                              QStringLiteral("127.0.0.1"), port, QStringLiteral("anna"), geheim));
        Voreinstellungen v;
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        const QString m = TestUmgebung::Gesehen().meldungen.first();
        // Compared as a whole with a message made from an empty password, so a password added to
        // the text would show up as a difference.
        EXPECT_EQ(
            m,
            DBWechsel::FehlerDBServer({QStringLiteral("sammlung"), QStringLiteral("127.0.0.1"),
                                       port, QStringLiteral("anna"), QString()}));
        EXPECT_TRUE(m.contains(QString::number(port)));
        EXPECT_EQ(u.aufrufe.waehleDB, 1);
        EXPECT_FALSE(u.IrgendwoSichtbar(geheim));
        // No chooser step is queued, so each turn ends in a quit. Flag and request are cleared, or
        // the next kind would start in a program that is already quitting.
        GlobaleDaten::ForceQuit = false;
        Hooks::ResetQuitRequest();
    }
}

TEST_F(StartOeffnen, ServerRefusingTheLoginNeverShowsThePassword)
{
    // Needs a real server to refuse the login; GTEST_SKIP leaves the test at this point.
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured";
    const QString geheim = QStringLiteral("Pw-Nie-Zeigen-91");
    u.SchreibeDatei(datei(5, QString(), QStringLiteral("postgres"), TestUmgebung::PgHost(),
                          TestUmgebung::PgPort(), QStringLiteral("gb_kein_nutzer"), geheim));
    // The server can be reached but does not know the user, so the failure comes from the login
    // and not from the network.
    Voreinstellungen v;
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(
        TestUmgebung::Gesehen().meldungen.first().contains(QStringLiteral("gb_kein_nutzer")));
    EXPECT_EQ(u.aufrufe.waehleDB, 1);
    EXPECT_TRUE(u.Log().contains("gb_kein_nutzer")); // the server's reason is logged
    EXPECT_FALSE(u.IrgendwoSichtbar(geheim));
}

TEST_F(StartOeffnen, ServerDatabaseIsCheckedAndOpenedWithoutRewrite)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured";
    auto db = ProgrammDatenbank(5);
    // The local path plays no part in a server connection, but it must still be in the file
    // afterwards.
    const QByteArray inhalt
        = datei(5, QStringLiteral("/old/local.rsd"), db->name, TestUmgebung::PgHost(),
                TestUmgebung::PgPort(), TestUmgebung::PgUser());
    u.SchreibeDatei(inhalt);
    Voreinstellungen v;
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->IstPostgreSQL());
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->DatenbankName(), db->name);
    EXPECT_EQ(u.aufrufe.waehleDB, 0);
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    // Byte for byte the same: opening a server database leaves the file alone, while opening a
    // local one rewrites it.
    EXPECT_EQ(u.DateiInhalt(), inhalt);
    // Closed while db still exists; PostgreSQL does not drop a database that has open sessions.
    GlobaleDaten::OffeneDatenbank()->Close();
}

TEST_F(StartOeffnen, NewerServerSchemaIsAForcedQuit)
{
    if (!TestUmgebung::HatPostgreSQL())
        GTEST_SKIP() << "no PostgreSQL server configured";
    auto db = ProgrammDatenbank(5);
    db->db->SQLExecute(QStringLiteral("UPDATE Voreinstellung SET Wert = ? WHERE Feld = 'Schema'"),
                       {QString::number(DBAktualisieren::AktuellesSchema + 1)});
    u.SchreibeDatei(datei(5, QString(), db->name, TestUmgebung::PgHost(), TestUmgebung::PgPort(),
                          TestUmgebung::PgUser()));
    Voreinstellungen v;
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    // At least one request is enough here, while the local case expects exactly one.
    EXPECT_GE(TestUmgebung::Gesehen().quitAnfragen, 1);
    EXPECT_EQ(u.aufrufe.waehleDB, 0);
    // Both outcomes are accepted, an open connection or none; one that is open is closed before db
    // goes away.
    if (GlobaleDaten::OffeneDatenbank())
        GlobaleDaten::OffeneDatenbank()->Close();
}

// In the chooser: a failed server creation keeps it open; then a new local file closes it.
TEST_F(StartOeffnen, ChooserStaysOpenAfterAFailureAndClosesOnCreation)
{
    const QString neu = QDir(u.PrefOrdner()).filePath(QStringLiteral("Neu.rsd"));
    // The login data for the first step. Nothing is expected to listen on the free port, so
    // creating the server database fails.
    u.logins.enqueue(DBWechsel::ServerDaten {QStringLiteral("n"), QStringLiteral("127.0.0.1"),
                                             FreierPort(), QStringLiteral("u"),
                                             QStringLiteral("pw")});
    // The steps run in the order they are queued, one each time the chooser asks: a failed server,
    // a cancelled dialog, then a new local file.
    u.waehleSchritte.enqueue([] { return DBWechsel::WaehleNeu(true); });
    u.waehleSchritte.enqueue([] {
        // The entered server values are offered again; the fields describe no server.
        EXPECT_TRUE(GlobaleDaten::DatenbankHost.isEmpty());
        EXPECT_EQ(DBWechsel::LoginVorschlag().host, QStringLiteral("127.0.0.1"));
        return DBWechsel::WaehleNeu(false); // the save dialog is cancelled
    });
    u.waehleSchritte.enqueue([&] {
        TestUmgebung::AntworteDatei(neu);
        return DBWechsel::WaehleNeu(false);
    });
    Voreinstellungen v;
    // An empty queue proves that the chooser stayed open through the failure and the cancelling
    // and asked three times.
    EXPECT_TRUE(u.waehleSchritte.isEmpty());
    // The one message comes from the server that could not be reached; cancelling the save dialog
    // says nothing.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    // Canonical paths are compared, because a temporary folder may be reached through a symbolic
    // link and then have two spellings.
    EXPECT_EQ(QFileInfo(GlobaleDaten::OffeneDatenbank()->Pfad()).canonicalFilePath(),
              QFileInfo(neu).canonicalFilePath());
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);
}
