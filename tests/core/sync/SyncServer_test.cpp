#include "SyncTestBasis.h"

#include "core/prefs/SyncDienst.h"
#include "core/sync/SyncServer.h"
#include "core/util/StringUtils.h"
#include "support/SyncKlient.h"

#include <QTest>

#include <vector>

using namespace Synchronisieren;

namespace {

const QList<QHostAddress> Loopback {QHostAddress(QHostAddress::LocalHost)};

// The server on a free loopback port, stopped and reset again at the end.
class LaufenderServer
{
public:
    LaufenderServer()
    {
        SyncServer::Instanz().Starte(Loopback, 0);
    }
    ~LaufenderServer()
    {
        SyncServer &s = SyncServer::Instanz();
        s.Stoppe();
        s.SetzeDispatcher(&Synchronisieren::Synchronisiere);
        s.SetzeFreigabeFrage(nullptr);
        s.SetzeLoopbackFrei(true);
        s.SetzeLeerlauf(SyncServer::LeerlaufMs);
        s.VergissFragen();
    }
    quint16 Port() const { return SyncServer::Instanz().Port(); }
};

QString echo(Zustand &, const QString &befehl)
{
    return MML(befehl);
}

QByteArray post(const QByteArray &rumpf, const QByteArray &kopf = QByteArray())
{
    return "POST / HTTP/1.1\r\nContent-Length: " + QByteArray::number(rumpf.size()) + "\r\n"
        + kopf + "\r\n" + rumpf;
}

} // namespace

// ---- The server with a dispatcher that echoes: the HTTP side and its limits

TEST(SyncServerVerbindung, AnswersRequestsSplitOverManyReads)
{
    LaufenderServer server;
    ASSERT_GT(server.Port(), 0);
    SyncServer::Instanz().SetzeDispatcher(&echo);
    SyncKlient k(server.Port());
    ASSERT_TRUE(k.Verbunden());
    EXPECT_EQ(k.Roh(post("<MML><ShortMessage><A>x</A></MML>"), 3), QStringLiteral("<MML><A>x</A></MML>"));
    // Two requests in one write are answered in turn.
    EXPECT_EQ(k.Roh(post("<MML><ShortMessage><B></B></MML>") + post("<MML><ShortMessage><C></C></MML>")),
              QStringLiteral("<MML><B></B></MML>"));
    EXPECT_EQ(k.Roh(QByteArray()), QStringLiteral("<MML><C></C></MML>"));
    // Any path gets the one page.
    const QString seite = k.Roh("GET /etc/passwd HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(seite.contains(StringUtils::GetProgName())) << seite.toStdString();
    EXPECT_FALSE(seite.contains(QLatin1String("^P")));
    EXPECT_TRUE(k.Verbunden());
}

TEST(SyncServerVerbindung, RefusesAndClosesWhatBreaksTheLimits)
{
    LaufenderServer server;
    SyncServer::Instanz().SetzeDispatcher(&echo);
    const struct
    {
        const char *name;
        QByteArray anfrage;
    } faelle[] = {
        {"headers beyond 16 KiB",
         "POST / HTTP/1.1\r\nX: " + QByteArray(20000, 'a') + "\r\n\r\n<MML></MML>"},
        {"body beyond 16 MiB", "POST / HTTP/1.1\r\nContent-Length: 20000000\r\n\r\n<MML>"},
        {"a web page's request",
         post("<MML><ShortMessage><A></A></MML>", "Origin: http://example.org\r\n")},
        {"a fetch from a page", post("<MML><ShortMessage><A></A></MML>", "Sec-Fetch-Site: x\r\n")},
        {"garbage", "\r\n\r\n"},
    };
    for (const auto &f : faelle) {
        SyncKlient k(server.Port());
        ASSERT_TRUE(k.Verbunden()) << f.name;
        EXPECT_EQ(k.Roh(f.anfrage), Fehler) << f.name;
        EXPECT_TRUE(k.WirdGeschlossen()) << f.name;
    }
    {
        SyncKlient k(server.Port());
        k.Roh("HEAD / HTTP/1.1\r\n\r\n");
        EXPECT_TRUE(k.WirdGeschlossen());
    }
    SyncKlient danach(server.Port());
    EXPECT_EQ(danach.Roh(post("<MML><ShortMessage><A></A></MML>")), QStringLiteral("<MML><A></A></MML>"));
}

TEST(SyncServerVerbindung, KeepsAtMostSixteenConnectionsAndClosesIdleOnes)
{
    LaufenderServer server;
    SyncServer::Instanz().SetzeDispatcher(&echo);
    std::vector<std::unique_ptr<SyncKlient>> viele;
    for (int i = 0; i < 100; ++i)
        viele.push_back(std::make_unique<SyncKlient>(server.Port()));
    ASSERT_TRUE(QTest::qWaitFor([] { return SyncServer::Instanz().Verbindungen() >= 16; }, 60000));
    QTest::qWait(50);
    EXPECT_EQ(SyncServer::Instanz().Verbindungen(), SyncServer::MaxVerbindungen);
    int beantwortet = 0;
    for (auto &k : viele) {
        if (k->Verbunden()
            && k->Roh(post("<MML><ShortMessage><A></A></MML>")) == QLatin1String("<MML><A></A></MML>"))
            ++beantwortet;
    }
    EXPECT_EQ(beantwortet, SyncServer::MaxVerbindungen);
    viele.clear();
    ASSERT_TRUE(QTest::qWaitFor([] { return SyncServer::Instanz().Verbindungen() == 0; }, 60000));

    SyncServer::Instanz().SetzeLeerlauf(100);
    SyncKlient still(server.Port());
    ASSERT_TRUE(still.Verbunden());
    EXPECT_TRUE(still.WirdGeschlossen(60000));
}

// ---- The whole exchange over the socket, on both kinds of database

TEST_P(SyncTest, ExchangeOverTheSocket)
{
    LaufenderServer server;
    SyncKlient k(server.Port());
    ASSERT_TRUE(k.Beginne());
    const QString teil = Reihe({s("E1"), s("2024-01-01 00:00:00 +0000"), s("H"), s("2"), s(""),
                                s("Märklin"), s(""), s("100"), QString(300, QLatin1Char('n'))});
    EXPECT_EQ(k.Lang(s("SetErsatzteile"), teil, 40), s("<MML><SetErsatzteileOK></MML>"));
    EXPECT_EQ(Text(s("ErsatzTeile"), s("E1"), s("ArtikelNummer")), s("Märklin"));
    EXPECT_EQ(Text(s("ErsatzTeile"), s("E1"), s("Textfeld")), QString(300, QLatin1Char('n')));

    QStringList m = ModellFelder(s("M1"));
    m[18] = JpegText(Qt::blue, 1600, 1200);
    EXPECT_EQ(k.Lang(s("SetModelle"), Reihe(m), 5000), s("<MML><SetModelleOK></MML>"));
    ASSERT_TRUE(k.Beginne(s("1970-01-01 00:00:00 +0000"), true));
    const QStringList modelle = k.HoleAlle(s("Modelle"));
    ASSERT_EQ(modelle.size(), 1);
    EXPECT_EQ(Text2Bild(modelle.first().split(Spalte).at(18)).size(), QSize(300, 225));
    // A repeated request is answered from the cache without running again.
    const QByteArray gleich = post("<MML><ShortMessage><GetErsatzteile></GetErsatzteile></MML>");
    const QString einmal = k.Roh(gleich);
    EXPECT_TRUE(einmal.contains(s("E1")));
    db().SQLExecute(s("delete from ErsatzTeile"));
    EXPECT_EQ(k.Roh(gleich), einmal);
    EXPECT_EQ(k.Befehl(s("GetErsatzteile")), s("<MML></MML>"));

    // While other work holds the catalogue, every request is refused.
    {
        SyncDienst::Sperre sperre;
        EXPECT_EQ(k.Befehl(s("GetHistorie")), Fehler);
    }
    EXPECT_EQ(k.Befehl(s("GetHistorie")), s("<MML></MML>"));
}

TEST_P(SyncTest, AnUnknownPhoneIsAskedAboutOnceAndRefusedMeanwhile)
{
    LaufenderServer server;
    SyncServer &srv = SyncServer::Instanz();
    srv.SetzeLoopbackFrei(false);
    QStringList gefragt;
    srv.SetzeFreigabeFrage([&](const QString &a) { gefragt << a; });
    SyncKlient k(server.Port());
    EXPECT_EQ(k.Befehl(s("TesteVerbindung")), Fehler);
    EXPECT_EQ(k.Befehl(s("GlobalReset"), s("1")), Fehler);
    EXPECT_EQ(gefragt, QStringList {s("127.0.0.1")});
    srv.Beantworte(s("127.0.0.1"), true);
    EXPECT_EQ(k.Befehl(s("TesteVerbindung")), s("<MML><VerbindungOK></MML>"));
    EXPECT_EQ(SyncFreigaben::Liste(), QStringList {s("127.0.0.1")});
    // Removed in the settings: asked again.
    EXPECT_TRUE(SyncFreigaben::Entferne(s("127.0.0.1")));
    EXPECT_EQ(k.Befehl(s("AbgleichZeit"), s("x")), Fehler);
    EXPECT_EQ(gefragt.size(), 2);
    srv.Beantworte(s("127.0.0.1"), false);
    EXPECT_EQ(k.Befehl(s("GlobalReset"), s("0")), Fehler);
    EXPECT_EQ(gefragt.size(), 2);
}

TEST_P(SyncTest, PiecesOverTheSocketArriveWhole)
{
    for (int i = 0; i < 30; ++i)
        fabrik->Modell({{s("Textfeld"), QString(1500, QLatin1Char('x'))}});
    LaufenderServer server;
    SyncKlient k(server.Port());
    ASSERT_TRUE(k.Beginne());
    int stuecke = 0;
    QStringList zeilen = k.HoleAlle(s("Modelle"), &stuecke);
    EXPECT_GT(stuecke, 2);
    EXPECT_EQ(zeilen.size(), 30);
    zeilen.removeDuplicates();
    EXPECT_EQ(zeilen.size(), 30);
}
