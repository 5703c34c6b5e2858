#include "core/opening/DBWechsel.h"
#include "core/opening/DBWechselServer.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Hooks.h"
#include "framework/Schluesselbund.h"
#include "support/PgPasswortTuer.h"
#include "support/Stoerungen.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"
#include "support/ZweiteKopie.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A desktop without a credential store: nothing is kept, nothing is found.
class KeinSchluesselbund : public Schluesselbund
{
public:
    bool Lese(const QString &, QString &) override { return false; }
    bool Schreibe(const QString &, const QString &) override { return false; }
    bool Loesche(const QString &) override { return false; }
};

QString gefuellt(const QString &text, const DBWechsel::ServerDaten &d)
{
    return StringUtils::ErsetzeText(text, d.name, d.host, QString::number(d.port), d.user,
                                    QString());
}

// A new run of the program: the fields and the messages of the last are gone, the connection
// file stays; the credential store is the desktop's of that run.
void NeuerLauf(WechselUmgebung &u, std::unique_ptr<Schluesselbund> store)
{
    if (GlobaleDaten::OffeneDatenbank())
        GlobaleDaten::OffeneDatenbank()->Close();
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    DBWechsel::InVerbindungsfelder({});
    GlobaleDaten::DatenbankTyp = 0;
    GlobaleDaten::DatenbankPfad.clear();
    GlobaleDaten::ForceQuit = false;
    Hooks::ResetQuitRequest();
    DBWechsel::VergissLoginVersuch();
    TestUmgebung::Gesehen().meldungen.clear();
    u.aufrufe = {};
    Schluesselbund::Setze(std::move(store));
}

// The test server behind a door that asks for a password, and a program database on it.
class ServerPasswort : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!TestUmgebung::HatPostgreSQL())
            GTEST_SKIP() << "no PostgreSQL server configured";
        tuer = std::make_unique<PgPasswortTuer>(TestUmgebung::PgPort(), geheim.toUtf8());
        ASSERT_GT(tuer->Port(), 0);
        db = ProgrammDatenbank(gb::DBTyp::PostgreSQL);
        server = {db->name, s("127.0.0.1"), tuer->Port(), TestUmgebung::PgUser(), geheim};
    }
    void TearDown() override
    {
        if (GlobaleDaten::OffeneDatenbank())
            GlobaleDaten::OffeneDatenbank()->Close();
        GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    }

    void NeuerLauf(std::unique_ptr<Schluesselbund> store) { ::NeuerLauf(u, std::move(store)); }
    bool Offen() const
    {
        return GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen()
            && GlobaleDaten::OffeneDatenbank()->DatenbankName() == db->name;
    }

    const QString geheim = s("Tuer-Geheim-5");
    WechselUmgebung u;
    std::unique_ptr<PgPasswortTuer> tuer;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    DBWechsel::ServerDaten server;
};

// With no credential store the password entered at the chooser's login is not kept: the user
// is told so once, and it lands in no file. The next start says that the password is missing
// (not that the server cannot be reached), asks for it with the server's fields filled in,
// and opens the database with it; Cancel there leads to the chooser.
TEST_F(ServerPasswort, WithoutACredentialStoreTheNextStartAsksForThePassword)
{
    const QString nichtGehalten = gefuellt(Resourcen::ResPasswortNichtGehalten(), server);
    const QString fehlt = gefuellt(Resourcen::ResPasswortFehlt(), server);
    const QString keinServer = DBWechsel::FehlerDBServer(server);

    // First start: no connection file; the user opens the server in the chooser.
    NeuerLauf(std::make_unique<KeinSchluesselbund>());
    u.logins.enqueue(server);
    u.waehleSchritte.enqueue([] { return DBWechsel::WaehleOeffnen(true); });
    {
        Voreinstellungen v;
        ASSERT_TRUE(Offen());
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {nichtGehalten});
        // The quit writes the connection file again: no second message.
        Voreinstellungen::Speichern();
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {nichtGehalten});
    }
    EXPECT_EQ(tuer->durch(), 1);
    EXPECT_FALSE(u.IrgendwoSichtbar(geheim));
    const QByteArray datei = u.DateiInhalt();
    EXPECT_EQ(Verbindungsdatei::Lese(datei).felder.port, tuer->Port());

    // Second start: the password is missing; the login asks for it.
    NeuerLauf(std::make_unique<KeinSchluesselbund>());
    u.logins.enqueue(server);
    {
        Voreinstellungen v;
        ASSERT_TRUE(Offen());
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {fehlt});
        EXPECT_EQ(u.aufrufe.login, 1);
        EXPECT_EQ(u.aufrufe.waehleDB, 0);
        DBWechsel::ServerDaten ohne = server;
        ohne.password.clear();
        EXPECT_EQ(u.aufrufe.loginVorschlag.name, ohne.name);
        EXPECT_EQ(u.aufrufe.loginVorschlag.host, ohne.host);
        EXPECT_EQ(u.aufrufe.loginVorschlag.port, ohne.port);
        EXPECT_EQ(u.aufrufe.loginVorschlag.user, ohne.user);
        EXPECT_TRUE(u.aufrufe.loginVorschlag.password.isEmpty());
        Voreinstellungen::Speichern();
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {fehlt});
    }
    EXPECT_GE(tuer->ohne(), 1);
    EXPECT_EQ(tuer->durch(), 2);
    EXPECT_FALSE(u.IrgendwoSichtbar(geheim));
    EXPECT_EQ(u.DateiInhalt(), datei);

    // Third start: the user cancels the login and is in the chooser.
    NeuerLauf(std::make_unique<KeinSchluesselbund>());
    u.logins.enqueue(std::nullopt);
    {
        Voreinstellungen v;
        EXPECT_FALSE(Offen());
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {fehlt});
        EXPECT_EQ(u.aufrufe.login, 1);
        EXPECT_EQ(u.aufrufe.waehleDB, 1);
        EXPECT_FALSE(TestUmgebung::Gesehen().meldungen.contains(keinServer));
    }

    // With a store that keeps it, the same start opens the database without a word.
    auto store = Schluesselbund::ImSpeicher();
    ASSERT_TRUE(store->Schreibe(
        Verbindungsdatei::SchluesselbundName(server.host, server.port, server.name, server.user),
        geheim));
    NeuerLauf(std::move(store));
    {
        Voreinstellungen v;
        EXPECT_TRUE(Offen());
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
        EXPECT_EQ(u.aufrufe.login, 0);
    }
}

// The real desktop store (QtKeychain) of a session whose message bus is nowhere, in a second
// copy of the program's start: an older connection file's password cannot be kept, which the
// user hears, and leaves the file; the next start says it is missing and takes it typed in.
TEST_F(ServerPasswort, TheDesktopStoreWithoutASessionBusKeepsNothingAndSaysSo)
{
    QByteArray mitPasswort;
    ASSERT_TRUE(Verbindungsdatei::Schreibe(
        {5, QString(), server.name, server.host, server.port, server.user, {}}, mitPasswort));
    // The password field of a file written before it went to the store.
    mitPasswort.chop(1);
    mitPasswort.append(char(geheim.toUtf8().size())).append(geheim.toUtf8());
    u.SchreibeDatei(mitPasswort);

    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(s("DBUS_SESSION_BUS_ADDRESS"),
                    s("unix:path=") + QDir(u.PrefOrdner()).filePath(s("kein-bus")));
    umgebung.remove(s("DISPLAY"));
    umgebung.remove(s("WAYLAND_DISPLAY"));
    const auto start = [&] {
        auto k = std::make_unique<ZweiteKopie>(QStringList {s("start"), u.PrefOrdner()}, umgebung);
        return k;
    };
    // The messages the start printed, each a line with its line breaks as "|".
    const auto alsZeile = [](QString t) {
        return s("meldung ") + t.replace(s("\r"), s("|")).replace(s("\n"), s("|"));
    };

    {
        auto k = start();
        EXPECT_EQ(k->Zeile(), alsZeile(gefuellt(Resourcen::ResPasswortNichtGehalten(), server)));
        EXPECT_EQ(k->Zeile(), s("offen ") + server.name);
        EXPECT_EQ(k->Ende(), 0) << k->Fehler().toStdString();
        EXPECT_EQ(k->Rest(), QStringList {s("ende")});
    }
    // The file no longer holds the password, and nothing else does.
    EXPECT_FALSE(u.DateiInhalt().contains(geheim.toUtf8()));
    EXPECT_EQ(Verbindungsdatei::Lese(u.DateiInhalt()).felder.port, tuer->Port());

    {
        auto k = start();
        EXPECT_EQ(k->Zeile(), alsZeile(gefuellt(Resourcen::ResPasswortFehlt(), server)));
        EXPECT_EQ(k->Zeile(), s("login"));
        k->Schreibe(geheim.toUtf8());
        EXPECT_EQ(k->Zeile(), s("offen ") + server.name);
        EXPECT_EQ(k->Ende(), 0) << k->Fehler().toStdString();
        EXPECT_EQ(k->Rest(), QStringList {s("ende")});
    }
    EXPECT_FALSE(u.DateiInhalt().contains(geheim.toUtf8()));
    EXPECT_EQ(tuer->durch(), 2);
}

// A server set up with passwords, of the test's own, and a program database on it: its user
// logs in with the password only.
class AbgewiesenesPasswort : public Stoerungen::AufEigenemServer<::testing::Test>
{
protected:
    static void SetUpTestSuite()
    {
        AufEigenemServer::SetUpTestSuite();
        mitPasswort = server && server->Laeuft() && server->MitPasswort(nutzer, geheim);
    }
    void SetUp() override
    {
        SKIP_WITHOUT_ROOT();
        ASSERT_TRUE(ServerBereit());
        ASSERT_TRUE(mitPasswort) << server->Log().toStdString();
        db = ProgrammDatenbank(gb::DBTyp::PostgreSQL);
        zugang = {db->name, s("127.0.0.1"), TestUmgebung::PgPort(), nutzer, geheim};
    }
    void TearDown() override
    {
        if (GlobaleDaten::OffeneDatenbank())
            GlobaleDaten::OffeneDatenbank()->Close();
        GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    }
    bool Offen() const
    {
        return GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen()
            && GlobaleDaten::OffeneDatenbank()->DatenbankName() == db->name;
    }

    static inline const QString nutzer = s("gb_mit_passwort");
    static inline const QString geheim = s("Richtig-Geheim-7");
    static inline bool mitPasswort = false;
    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    DBWechsel::ServerDaten zugang;
};

// A password that the server refuses at the start, typed at the login or kept: the user hears
// that the server refused the login, in the server's words, and is asked for the password
// again; the server is not called unreachable and no chooser claims a database deleted. Cancel
// there leads to the chooser.
TEST_F(AbgewiesenesPasswort, ARefusedPasswordAtTheStartIsAskedForAgain)
{
    const QString falsch = s("Falsch-Geraten-3");
    DBWechsel::ServerDaten mitFalschem = zugang;
    mitFalschem.password = falsch;
    const QString fehlt = gefuellt(Resourcen::ResPasswortFehlt(), zugang);
    struct Fall
    {
        const char *was;
        QString gehalten; // the password in the credential store
        QList<std::optional<DBWechsel::ServerDaten>> logins;
        QStringList meldungen; // before the refusals, which follow
        int abgewiesen;
        bool offen;
    };
    const QList<Fall> faelle = {
        {"none kept, a wrong one typed, then the right one", {}, {mitFalschem, zugang}, {fehlt},
         1, true},
        {"none kept, a wrong one typed, then Cancel", {}, {mitFalschem, std::nullopt}, {fehlt}, 1,
         false},
        {"a wrong one kept, then the right one typed", falsch, {zugang}, {}, 1, true},
        {"a wrong one kept, twice a wrong one typed, then the right one", falsch,
         {mitFalschem, mitFalschem, zugang}, {}, 3, true},
    };
    const QString schluessel
        = Verbindungsdatei::SchluesselbundName(zugang.host, zugang.port, zugang.name, zugang.user);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        auto store = Schluesselbund::ImSpeicher();
        if (!f.gehalten.isEmpty()) {
            ASSERT_TRUE(store->Schreibe(schluessel, f.gehalten));
        }
        Schluesselbund &gespeichert = *store;
        NeuerLauf(u, std::move(store));
        u.SchreibeDatei([&] {
            QByteArray b;
            EXPECT_TRUE(Verbindungsdatei::Schreibe(
                {5, QString(), zugang.name, zugang.host, zugang.port, zugang.user, {}}, b));
            return b;
        }());
        for (const auto &login : f.logins)
            u.logins.enqueue(login);
        {
            Voreinstellungen v;
            EXPECT_EQ(Offen(), f.offen);
            const QStringList &gesehen = TestUmgebung::Gesehen().meldungen;
            ASSERT_EQ(gesehen.size(), f.meldungen.size() + f.abgewiesen)
                << gesehen.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(gesehen.mid(0, f.meldungen.size()), f.meldungen);
            for (const QString &m : gesehen.mid(f.meldungen.size())) {
                EXPECT_TRUE(m.startsWith(DBWechsel::AnmeldungAbgewiesen(zugang, QString())))
                    << m.toStdString();
                EXPECT_TRUE(m.contains(s("password authentication failed"))) << m.toStdString();
            }
            EXPECT_FALSE(gesehen.contains(DBWechsel::FehlerDBServer(zugang)));
            EXPECT_EQ(u.aufrufe.login, f.logins.size());
            // Each login after a refusal starts without the refused password.
            EXPECT_TRUE(u.aufrufe.loginVorschlag.password.isEmpty());
            EXPECT_EQ(u.aufrufe.waehleDB, f.offen ? 0 : 1);
            if (f.offen) {
                Voreinstellungen::Speichern();
                QString jetzt;
                EXPECT_TRUE(gespeichert.Lese(schluessel, jetzt));
                EXPECT_EQ(jetzt, geheim);
            }
        }
        EXPECT_FALSE(u.IrgendwoSichtbar(falsch));
        EXPECT_FALSE(u.IrgendwoSichtbar(geheim));
    }
}

} // namespace
