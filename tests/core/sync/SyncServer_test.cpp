#include "SyncTestBasis.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/SyncEinstellungen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/sync/SyncFreigaben.h"
#include "core/sync/SyncServer.h"
#include "core/util/StringUtils.h"
#include "support/Dateien.h"
#include "support/Stoerungen.h"
#include "support/SyncKlient.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace Synchronisieren;

namespace {

const QList<QHostAddress> Loopback {QHostAddress(QHostAddress::LocalHost)};

// A phone approved as the approval window approves one.
void genehmige(const QString &adresse)
{
    QString fehler;
    ASSERT_TRUE(SyncFreigaben::Genehmige(adresse, fehler)) << fehler.toStdString();
}

const QString Telefon = QStringLiteral("127.0.0.1");

// The server on a free loopback port, on the program's database or the one daten holds, the
// peer at 127.0.0.1 approved unless told otherwise; stopped and reset again at the end.
// Without a settings store it brings one that only caches, and without a preference folder
// one of its own, for the list of approved phones.
class LaufenderServer
{
public:
    explicit LaufenderServer(bool genehmigt = true)
        : LaufenderServer(GlobaleDaten::ProgrammQuelle(), genehmigt)
    {
    }
    explicit LaufenderServer(const Datenquelle &daten, bool genehmigt = true)
    {
        if (!GlobaleDaten::VorEin) {
            m_vor = std::make_unique<Voreinstellungen>(false);
            GlobaleDaten::VorEin = m_vor.get();
        }
        if (GlobaleDaten::PrefOrdner.isEmpty()) {
            m_ordner = std::make_unique<QTemporaryDir>();
            GlobaleDaten::PrefOrdner = m_ordner->path();
        }
        if (genehmigt)
            genehmige(Telefon);
        SyncServer::Instanz().Starte([] { return Loopback; }, 0, daten);
    }
    ~LaufenderServer()
    {
        SyncServer &s = SyncServer::Instanz();
        s.Stoppe();
        s.SetzeDispatcher(&Synchronisieren::Synchronisiere);
        s.SetzeFreigabeFrage(nullptr);
        s.SetzeLeerlauf(SyncServer::LeerlaufMs);
        s.SetzeAnfrageFrist(SyncServer::AnfrageFristMs);
        s.SetzeFragePausen(SyncServer::FragePauseMs, SyncServer::AblehnungMs);
        s.SetzeAdressTakt(SyncServer::AdressTaktMs);
        s.VergissFragen();
        for (const QString &a : SyncFreigaben::Liste())
            SyncFreigaben::Entferne(a);
        if (m_vor)
            GlobaleDaten::VorEin = nullptr;
        if (m_ordner)
            GlobaleDaten::PrefOrdner.clear();
    }
    quint16 Port() const { return SyncServer::Instanz().Port(); }

private:
    std::unique_ptr<Voreinstellungen> m_vor;
    std::unique_ptr<QTemporaryDir> m_ordner;
};

QString echo(const gb::DatenbankPtr &, Zustand &, const QString &befehl)
{
    return MML(befehl);
}

QByteArray post(const QByteArray &rumpf, const QByteArray &kopf = QByteArray())
{
    return "POST / HTTP/1.1\r\nContent-Length: " + QByteArray::number(rumpf.size()) + "\r\n"
        + kopf + "\r\n" + rumpf;
}

QHostAddress lo(int n)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(n));
}

// An attacker's connections from the given addresses in turn: silent, or sending the start of
// a request one byte at a time, never finishing it.
class Flut
{
public:
    Flut(quint16 port, const QList<QHostAddress> &von, int anzahl, bool tropft)
    {
        for (int i = 0; i < anzahl; ++i) {
            auto s = std::make_unique<QTcpSocket>();
            s->bind(von.at(i % von.size()));
            s->connectToHost(QHostAddress::LocalHost, port);
            m_sockets.push_back(std::move(s));
        }
        if (!tropft)
            return;
        m_tropfen.setInterval(20);
        QObject::connect(&m_tropfen, &QTimer::timeout, [this] {
            static const QByteArray anfang = "POST / HTTP/1.1\r\nX-Pad: ";
            const char c = m_stelle < anfang.size() ? anfang.at(m_stelle) : 'a';
            ++m_stelle;
            for (auto &s : m_sockets) {
                if (s->state() == QAbstractSocket::ConnectedState)
                    s->write(&c, 1);
            }
        });
        m_tropfen.start();
    }
    ~Flut()
    {
        for (auto &s : m_sockets)
            s->abort();
    }
    int Offen() const
    {
        return int(std::count_if(m_sockets.begin(), m_sockets.end(), [](const auto &s) {
            return s->state() == QAbstractSocket::ConnectedState;
        }));
    }
    // Every connection either taken by the server or refused by it (with the other floods and
    // as many more of others).
    bool Entschieden(std::initializer_list<const Flut *> andere = {}, int weitere = 0) const
    {
        int offen = Offen() + weitere;
        for (const Flut *f : andere)
            offen += f->Offen();
        return Fertig() && std::all_of(andere.begin(), andere.end(), [](const Flut *f) {
            return f->Fertig();
        }) && offen == SyncServer::Instanz().Verbindungen();
    }
    bool Fertig() const
    {
        return std::all_of(m_sockets.begin(), m_sockets.end(), [](const auto &s) {
            return s->state() == QAbstractSocket::ConnectedState
                || s->state() == QAbstractSocket::UnconnectedState;
        });
    }

private:
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
    QTimer m_tropfen;
    qsizetype m_stelle = 0;
};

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
    SyncKlient danach(server.Port());
    EXPECT_EQ(danach.Roh(post("<MML><ShortMessage><A></A></MML>")), QStringLiteral("<MML><A></A></MML>"));
}

TEST(SyncServerVerbindung, OtherMethodsGetNoAnswerAndTheConnectionStays)
{
    LaufenderServer server;
    SyncServer::Instanz().SetzeDispatcher(&echo);
    SyncKlient k(server.Port());
    for (const QByteArray &anfrage :
         {QByteArray("HEAD / HTTP/1.1\r\nContent-Length: 0\r\n\r\n"),
          QByteArray("OPTIONS * HTTP/1.1\r\nContent-Length: 0\r\n\r\n"),
          QByteArray("PUT / HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc")}) {
        // The first answer that comes back is the POST's: the request before it got none.
        EXPECT_EQ(k.Roh(anfrage + post("<MML><ShortMessage><A></A></MML>")),
                  QStringLiteral("<MML><A></A></MML>"))
            << anfrage.left(4).toStdString();
        EXPECT_TRUE(k.Verbunden());
    }
}

TEST(SyncServerVerbindung, KeepsAtMostSixteenConnectionsAndClosesIdleOnes)
{
    LaufenderServer server;
    SyncServer &srv = SyncServer::Instanz();
    srv.SetzeDispatcher(&echo);
    QList<QHostAddress> telefone;
    for (int n = 1; n <= 8; ++n) {
        telefone << lo(n);
        genehmige(lo(n).toString());
    }
    std::vector<std::unique_ptr<SyncKlient>> viele;
    for (int i = 0; i < 100; ++i)
        viele.push_back(std::make_unique<SyncKlient>(server.Port(), QHostAddress::LocalHost,
                                                     telefone.at(i % telefone.size())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return srv.Verbindungen() >= 16; }, 60000));
    QTest::qWait(50);
    EXPECT_EQ(srv.Verbindungen(), SyncServer::MaxVerbindungen);
    for (const QHostAddress &a : telefone)
        EXPECT_LE(srv.Verbindungen(a.toString()), SyncServer::MaxJeAdresse);
    int beantwortet = 0;
    for (auto &k : viele) {
        if (k->Verbunden()
            && k->Roh(post("<MML><ShortMessage><A></A></MML>")) == QLatin1String("<MML><A></A></MML>"))
            ++beantwortet;
    }
    EXPECT_EQ(beantwortet, SyncServer::MaxVerbindungen);
    viele.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return srv.Verbindungen() == 0; }, 60000));

    srv.SetzeLeerlauf(100);
    SyncKlient still(server.Port());
    ASSERT_TRUE(still.Verbunden());
    EXPECT_TRUE(still.WirdGeschlossen(60000));
}

// The attacker at 127.0.0.1 and beyond is not approved; the phone at 127.0.0.2 is.
TEST(SyncServerVerbindung, AFloodOfUnapprovedPeersKeepsNoApprovedPhoneOut)
{
    const QList<QHostAddress> viele {lo(1), lo(3), lo(4), lo(5), lo(6), lo(7), lo(8), lo(9)};
    const struct
    {
        const char *name;
        QList<QHostAddress> von;
        bool tropft;
    } faelle[] = {
        {"silent, one address", {lo(1)}, false},
        {"a byte every 20 ms, one address", {lo(1)}, true},
        {"silent, eight addresses", viele, false},
        {"a byte every 20 ms, eight addresses", viele, true},
    };
    for (const auto &f : faelle) {
        LaufenderServer server(false);
        SyncServer &srv = SyncServer::Instanz();
        srv.SetzeDispatcher(&echo);
        genehmige(lo(2).toString());
        Flut flut(server.Port(), f.von, 40, f.tropft);
        ASSERT_TRUE(QTest::qWaitFor([&] { return flut.Entschieden(); }, 30000)) << f.name;
        for (const QHostAddress &a : f.von)
            EXPECT_LE(srv.Verbindungen(a.toString()), SyncServer::MaxJeAdresse) << f.name;
        EXPECT_LE(srv.Verbindungen(),
                  SyncServer::MaxVerbindungen - SyncServer::FreiFuerGenehmigte)
            << f.name;
        EXPECT_GT(flut.Offen(), 0) << f.name; // the flood is still there

        // While it lasts, the phone syncs, on two connections in turn.
        for (int i = 0; i < 2; ++i) {
            SyncKlient telefon(server.Port(), QHostAddress::LocalHost, lo(2));
            ASSERT_TRUE(telefon.Verbunden()) << f.name;
            EXPECT_EQ(telefon.Befehl(QStringLiteral("TesteVerbindung")),
                      QStringLiteral("<MML><TesteVerbindung></TesteVerbindung></MML>"))
                << f.name;
            EXPECT_EQ(telefon.Lang(QStringLiteral("SetErsatzteile"), QString(300, u'x'), 100),
                      MML(QStringLiteral("<SetErsatzteile>") + QString(300, u'x')
                          + QStringLiteral("</SetErsatzteile>")))
                << f.name;
            EXPECT_TRUE(telefon.Verbunden()) << f.name;
        }
    }
}

// 127.0.0.1 is approved (another user of this computer, say) and takes what it can, unapproved
// addresses flood the rest, in either order: the approved phone at 127.0.0.2 is still answered.
TEST(SyncServerVerbindung, AnApprovedAddressAndAFloodKeepNoOtherApprovedPhoneOut)
{
    QList<QHostAddress> fremde;
    for (int n = 3; n <= 10; ++n)
        fremde << lo(n);
    for (const bool eigeneZuerst : {true, false}) {
        LaufenderServer server; // 127.0.0.1 approved
        SyncServer &srv = SyncServer::Instanz();
        srv.SetzeDispatcher(&echo);
        genehmige(lo(2).toString());
        std::unique_ptr<Flut> eigene;
        std::unique_ptr<Flut> flut;
        if (eigeneZuerst) {
            eigene = std::make_unique<Flut>(server.Port(), QList<QHostAddress> {lo(1)}, 8, false);
            ASSERT_TRUE(QTest::qWaitFor([&] { return eigene->Entschieden(); }, 30000));
            flut = std::make_unique<Flut>(server.Port(), fremde, 40, true);
        } else {
            flut = std::make_unique<Flut>(server.Port(), fremde, 40, true);
            ASSERT_TRUE(QTest::qWaitFor([&] { return flut->Entschieden(); }, 30000));
            eigene = std::make_unique<Flut>(server.Port(), QList<QHostAddress> {lo(1)}, 8, false);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return flut->Entschieden({eigene.get()}); }, 30000))
            << eigeneZuerst;
        EXPECT_GT(srv.Verbindungen(lo(1).toString()), 1) << eigeneZuerst;
        EXPECT_GT(flut->Offen(), 0) << eigeneZuerst;

        for (int i = 0; i < 2; ++i) {
            // The phone's connection before has gone.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return srv.Verbindungen(lo(2).toString()) == 0; }, 30000));
            SyncKlient telefon(server.Port(), QHostAddress::LocalHost, lo(2));
            ASSERT_TRUE(telefon.Verbunden()) << eigeneZuerst;
            EXPECT_EQ(telefon.Befehl(QStringLiteral("TesteVerbindung")),
                      QStringLiteral("<MML><TesteVerbindung></TesteVerbindung></MML>"))
                << eigeneZuerst << " " << i;
        }
    }
}

// The phone at 127.0.0.2 comes back on a new connection at once, as it does between two
// commands, while 127.0.0.1 (approved) and a flood of unapproved addresses hold every other slot:
// the server sees the new connection before the close of the old one, or never sees that close
// (the phone lost the network). The phone takes the place of its own old connection, never the
// slot of anyone else nor a connection of its own that is still open.
TEST(SyncServerVerbindung, APhoneComingBackAtOnceTakesThePlaceOfItsOldConnection)
{
    enum class Alt { Geschlossen, NieGeschlossen, NebenEinerOffenen };
    const struct
    {
        const char *name;
        Alt alt;
    } faelle[] = {
        {"closed, the next one opened at once", Alt::Geschlossen},
        {"its close never came", Alt::NieGeschlossen},
        {"closed beside one it keeps open", Alt::NebenEinerOffenen},
    };
    QList<QHostAddress> fremde;
    for (int n = 3; n <= 10; ++n)
        fremde << lo(n);
    const QString antwort = QStringLiteral("<MML><TesteVerbindung></TesteVerbindung></MML>");
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        LaufenderServer server; // 127.0.0.1 approved
        SyncServer &srv = SyncServer::Instanz();
        srv.SetzeDispatcher(&echo);
        genehmige(lo(2).toString());
        const auto telefon = [&] {
            return std::make_unique<SyncKlient>(server.Port(), QHostAddress::LocalHost, lo(2));
        };
        std::unique_ptr<SyncKlient> bleibt;
        if (f.alt == Alt::NebenEinerOffenen) {
            bleibt = telefon();
            ASSERT_EQ(bleibt->Befehl(QStringLiteral("TesteVerbindung")), antwort);
        }
        std::unique_ptr<SyncKlient> alt = telefon();
        ASSERT_EQ(alt->Befehl(QStringLiteral("TesteVerbindung")), antwort);
        const int eigene = bleibt ? 2 : 1;

        Flut flut(server.Port(), fremde, 40, true);
        Flut andere(server.Port(), {lo(1)}, 8, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return flut.Entschieden({&andere}, eigene); }, 30000));
        ASSERT_EQ(srv.Verbindungen(), SyncServer::MaxVerbindungen);
        const int fremdeOffen = flut.Offen();
        const int andereOffen = andere.Offen();

        for (int runde = 0; runde < 3; ++runde) {
            SCOPED_TRACE(runde);
            if (f.alt != Alt::NieGeschlossen)
                alt.reset();
            std::unique_ptr<SyncKlient> neu = telefon();
            ASSERT_TRUE(neu->Verbunden());
            EXPECT_EQ(neu->Befehl(QStringLiteral("TesteVerbindung")), antwort);
            if (f.alt == Alt::NieGeschlossen) {
                EXPECT_TRUE(alt->WirdGeschlossen());
            }
            alt = std::move(neu);
        }
        if (bleibt) {
            EXPECT_EQ(bleibt->Befehl(QStringLiteral("TesteVerbindung")), antwort);
        }
        EXPECT_EQ(srv.Verbindungen(lo(2).toString()), eigene);
        EXPECT_EQ(flut.Offen(), fremdeOffen);
        EXPECT_EQ(andere.Offen(), andereOffen);
    }
}

// The computer gains an address while the server runs (joining a network, a new lease), then
// loses it: it is served within a tick, and refused again once gone. The addresses come from
// the test; the sockets are real.
TEST(SyncServerVerbindung, FollowsTheAddressesOfTheComputer)
{
    LaufenderServer server;
    SyncServer &srv = SyncServer::Instanz();
    srv.SetzeDispatcher(&echo);
    QList<QHostAddress> adressen {lo(1)};
    srv.SetzeAdressTakt(50);
    ASSERT_TRUE(srv.Starte([&] { return adressen; }, 0, GlobaleDaten::ProgrammQuelle()));
    const quint16 port = srv.Port();
    const QHostAddress neu = lo(77);
    // Whether something listens there: a connection is taken, not refused.
    const auto lauscht = [&](const QHostAddress &ziel) {
        QTcpSocket s;
        s.connectToHost(ziel, port);
        const bool entschieden = QTest::qWaitFor(
            [&] {
                return s.state() == QAbstractSocket::ConnectedState
                    || s.state() == QAbstractSocket::UnconnectedState;
            },
            10000);
        return entschieden && s.state() == QAbstractSocket::ConnectedState;
    };
    EXPECT_TRUE(lauscht(lo(1)));
    EXPECT_FALSE(lauscht(neu));

    adressen << neu;
    EXPECT_TRUE(QTest::qWaitFor([&] { return lauscht(neu); }, 10000));
    EXPECT_EQ(srv.Port(), port);
    SyncKlient telefon(port, neu, lo(1)); // 127.0.0.1 is approved
    EXPECT_EQ(telefon.Befehl(QStringLiteral("A")), QStringLiteral("<MML><A></A></MML>"));

    // Lost again: refused, while the connection taken through it goes on.
    adressen.removeAll(neu);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lauscht(neu); }, 10000));
    EXPECT_EQ(telefon.Befehl(QStringLiteral("B")), QStringLiteral("<MML><B></B></MML>"));
    EXPECT_TRUE(lauscht(lo(1)));
    EXPECT_TRUE(srv.Laeuft());
}

TEST(SyncServerVerbindung, ARequestMustArriveWithinItsTime)
{
    LaufenderServer server;
    SyncServer &srv = SyncServer::Instanz();
    srv.SetzeDispatcher(&echo);
    srv.SetzeAnfrageFrist(300);
    // Each byte keeps the connection from being idle; the request never ends.
    Flut tropfen(server.Port(), {lo(1)}, 2, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tropfen.Entschieden(); }, 30000));
    ASSERT_EQ(tropfen.Offen(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tropfen.Offen() == 0; }, 10000));

    // Time between requests does not count: a phone pausing longer than that stays.
    SyncKlient k(server.Port());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(k.Befehl(QStringLiteral("A")), QStringLiteral("<MML><A></A></MML>"));
        QTest::qWait(400);
    }
    EXPECT_TRUE(k.Verbunden());
}

TEST(SyncServerVerbindung, APeerSendingOnWhileACommandRunsIsHeldToTheLimit)
{
    LaufenderServer server;
    SyncServer &srv = SyncServer::Instanz();
    SyncKlient k(server.Port());
    ASSERT_TRUE(k.Verbunden());
    qsizetype spitze = 0;
    bool lief = false;
    // A long command that lets events run, as the refresh does, until the peer has sent all
    // it can.
    srv.SetzeDispatcher([&](const gb::DatenbankPtr &, Zustand &, const QString &) {
        QElapsedTimer seit;
        seit.start();
        QElapsedTimer still;
        still.start();
        qint64 vorher = -1;
        while (seit.elapsed() < 20000 && k.Ausstehend() > 0 && still.elapsed() < 500) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            spitze = std::max(spitze, srv.GroessterPuffer());
            if (k.Ausstehend() != vorher) {
                vorher = k.Ausstehend();
                still.restart();
            }
        }
        lief = true;
        return MML(QStringLiteral("fertig"));
    });
    const qsizetype flut = SyncServer::MaxGepuffert + (8 << 20);
    k.Sende(post("<MML><ShortMessage><Lang></Lang></MML>") + QByteArray(flut, 'x'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lief; }, 30000));
    EXPECT_GT(spitze, 0);
    EXPECT_LE(spitze, SyncServer::MaxGepuffert);
    // What followed is no request: refused, and the connection closed.
    EXPECT_TRUE(k.WirdGeschlossen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return srv.Verbindungen() == 0; }, 30000));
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

// The server works on the database its starter gives, held as each request comes, also while
// one of the other kind is the program's open database: a phone's model lands there with its
// picture kept as that database keeps pictures, and the phone's list comes from there.
TEST_P(SyncTest, TheServerWorksOnTheDatabaseItsStarterGives)
{
    SKIP_WITHOUT_SERVER(gb::DBTyp::PostgreSQL);
    const int andere = pg() ? gb::DBTyp::SQLite : gb::DBTyp::PostgreSQL;
    TestUmgebung::FrischeDatenbank zweite(andere);
    ASSERT_TRUE(DBSchema::Erstelle(zweite.db.get(), andere));
    Hilfsroutinen::ErzeugeIDSequenz(*zweite.db);
    const QString offen = fabrik->Modell({{s("Baureihe"), s("BR Offen")}});
    gb::DatenbankPtr ort = zweite.db;
    LaufenderServer server(Datenquelle(ort, GlobaleDaten::VorEin));
    SyncKlient k(server.Port());
    ASSERT_TRUE(k.Beginne());
    // Two rows in pieces: the first row's picture is encoded while the second still comes.
    QStringList m1 = ModellFelder(s("M1"));
    m1[18] = JpegText(Qt::blue, 1600, 1200);
    QStringList m2 = ModellFelder(s("M2"));
    m2[18] = JpegText(Qt::red, 1600, 1200);
    EXPECT_EQ(k.Lang(s("SetModelle"), Reihe(m1) + Zeile + Reihe(m2), 5000),
              s("<MML><SetModelleOK></MML>"));

    EXPECT_EQ(Anzahl(s("Modelle")), 1);
    gb::RowSet rs
        = zweite.db->SQLSelect(s("select ID, Bild1PNG from Modelle where ID = ?"), {s("M1")});
    ASSERT_FALSE(rs.AfterLastRow());
    // A local file keeps a PNG beside the JPEG, a server the JPEG in both columns.
    QByteArray bytes = Hilfsroutinen::BildSpalteDaten(rs, s("Bild1PNG"));
    QBuffer puffer(&bytes);
    QImageReader leser(&puffer);
    EXPECT_EQ(leser.format(), andere == gb::DBTyp::SQLite ? "png" : "jpeg");
    rs.Close();

    ASSERT_TRUE(k.Beginne(s("1970-01-01 00:00:00 +0000"), true));
    QStringList ids;
    for (const QString &zeile : k.HoleAlle(s("Modelle")))
        ids << zeile.split(Spalte).at(0);
    ids.sort();
    EXPECT_EQ(ids, (QStringList {s("M1"), s("M2")}));
    EXPECT_TRUE(DBInterface::DBAvailModellID(db(), offen));
}

// Loopback is no exception: another program or user of this computer is asked about too.
TEST_P(SyncTest, APeerOnLoopbackIsAskedAboutOnceAndRefusedMeanwhile)
{
    LaufenderServer server(false);
    SyncServer &srv = SyncServer::Instanz();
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

// A flood of unknown peers gets one question; after a refusal nobody is asked for a pause, and
// the refused address for a longer one.
TEST(SyncServerFreigabe, OneQuestionAtATimeAndPausesAfterARefusal)
{
    LaufenderServer server(false);
    SyncServer &srv = SyncServer::Instanz();
    srv.SetzeDispatcher(&echo);
    QStringList gefragt;
    srv.SetzeFreigabeFrage([&](const QString &a) { gefragt << a; });
    const auto fragt = [&](int n) {
        SyncKlient k(server.Port(), QHostAddress::LocalHost, lo(n));
        return k.Befehl(QStringLiteral("A"));
    };
    const QString antwort = QStringLiteral("<MML><A></A></MML>");
    for (int n = 2; n <= 40; ++n)
        EXPECT_EQ(fragt(n), Fehler) << n;
    EXPECT_EQ(gefragt, QStringList {QStringLiteral("127.0.0.2")});
    EXPECT_EQ(srv.OffeneFragen(), QStringList {QStringLiteral("127.0.0.2")});
    srv.Beantworte(QStringLiteral("127.0.0.2"), false);
    EXPECT_EQ(fragt(3), Fehler);
    EXPECT_EQ(fragt(2), Fehler);
    EXPECT_EQ(gefragt.size(), 1);
    EXPECT_TRUE(srv.OffeneFragen().isEmpty());

    // The pause past, the next one is asked; the refused one waits for its own pause.
    srv.VergissFragen();
    gefragt.clear();
    srv.SetzeFragePausen(20, 60000);
    EXPECT_EQ(fragt(3), Fehler);
    srv.Beantworte(QStringLiteral("127.0.0.3"), false);
    QTest::qWait(60);
    EXPECT_EQ(fragt(4), Fehler);
    EXPECT_EQ(gefragt, (QStringList {QStringLiteral("127.0.0.3"), QStringLiteral("127.0.0.4")}));
    srv.Beantworte(QStringLiteral("127.0.0.4"), true);
    EXPECT_EQ(fragt(4), antwort);
    EXPECT_EQ(fragt(3), Fehler);
    EXPECT_EQ(gefragt.size(), 2);

    // Its own pause past, a refused address is asked again.
    srv.SetzeFragePausen(20, 20);
    EXPECT_EQ(fragt(5), Fehler);
    srv.Beantworte(QStringLiteral("127.0.0.5"), false);
    QTest::qWait(60);
    EXPECT_EQ(fragt(5), Fehler);
    EXPECT_EQ(gefragt.size(), 4);
    EXPECT_EQ(gefragt.last(), QStringLiteral("127.0.0.5"));
}

// An approval that cannot be kept is none: the user is told, and the phone stays refused.
TEST(SyncServerFreigabe, AnApprovalThatCannotBeStoredIsToldAndGivesNoAccess)
{
    LaufenderServer server(false);
    SyncServer &srv = SyncServer::Instanz();
    srv.SetzeDispatcher(&echo);
    srv.SetzeFreigabeFrage([](const QString &) {});
    QTemporaryDir dir;
    const QString vorher = GlobaleDaten::PrefOrdner;
    // A file where the preference folder should be: nothing can be written there.
    GlobaleDaten::PrefOrdner = dir.filePath(QStringLiteral("keinOrdner"));
    QFile datei(GlobaleDaten::PrefOrdner);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    TestUmgebung::Gesehen().meldungen.clear();
    SyncKlient k(server.Port());
    EXPECT_EQ(k.Befehl(QStringLiteral("A")), Fehler);
    srv.Beantworte(QStringLiteral("127.0.0.1"), true);
    EXPECT_EQ(k.Befehl(QStringLiteral("A")), Fehler);
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().contains(
        QStringLiteral("could not be saved")));
    GlobaleDaten::PrefOrdner = vorher;
}

// The switch on, a free port and 127.0.0.1 approved, in a settings file that someone else could
// have written: the server stays off, whether the main window or the preferences start it, and
// the file is told once. Saved again by its owner, the settings start it.
TEST(SyncServerFreigabe, ASettingsFileThatOthersCouldHaveWrittenKeepsTheServerOff)
{
    QTemporaryDir ordner;
    QTemporaryDir anderswo;
    GlobaleDaten::PrefOrdner = ordner.path();
    const QString pfad = SyncEinstellungen::Pfad();
    quint16 port = 0;
    {
        QTcpServer frei;
        ASSERT_TRUE(frei.listen(QHostAddress::Any, 0));
        port = frei.serverPort();
    }
    const QByteArray text = "1\n" + QByteArray::number(port) + "\n127.0.0.1\n";
    const auto rechte = [](const QString &p, mode_t modus) {
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), modus), 0);
    };
    const struct
    {
        const char *name;
        std::function<void()> lege;
        bool root = false;
    } faelle[] = {
        {"a link to a file of the attacker's",
         [&] {
             const QString boese = QDir(anderswo.path()).filePath(QStringLiteral("boese"));
             Dateien::schreibe(boese, text);
             rechte(boese, 0600);
             ASSERT_TRUE(QFile::link(boese, pfad));
         }},
        {"a file of another user",
         [&] {
             Dateien::schreibe(pfad, text);
             rechte(pfad, 0600);
             ASSERT_EQ(::chown(QFile::encodeName(pfad).constData(), 4711, 4711), 0);
         },
         true},
        {"writable by the group",
         [&] {
             Dateien::schreibe(pfad, text);
             rechte(pfad, 0620);
         }},
    };
    SyncServer &srv = SyncServer::Instanz();
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.root && !Stoerungen::IstRoot())
            continue;
        QFile::remove(pfad);
        f.lege();
        const qsizetype vorher = TestUmgebung::Gesehen().meldungen.size();
        SyncServerRestart(Voreinstellungen::GetiOSSyncDirekt(), GlobaleDaten::ProgrammQuelle());
        EXPECT_FALSE(srv.Laeuft());
        SyncServerRestart(true, GlobaleDaten::ProgrammQuelle());
        EXPECT_FALSE(srv.Laeuft());
        SyncServerRestart(false, GlobaleDaten::ProgrammQuelle());
        EXPECT_FALSE(SyncFreigaben::IstGenehmigt(Telefon));
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), vorher + 1);
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.last().contains(pfad));
        srv.Stoppe();
    }

    QString fehler;
    ASSERT_TRUE(SyncEinstellungen::Schreibe({true, QString::number(port), {}}, fehler))
        << qPrintable(fehler);
    SyncServerRestart(Voreinstellungen::GetiOSSyncDirekt(), GlobaleDaten::ProgrammQuelle());
    EXPECT_TRUE(srv.Laeuft());
    EXPECT_EQ(srv.Port(), port);
    srv.Stoppe();
    GlobaleDaten::PrefOrdner.clear();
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
