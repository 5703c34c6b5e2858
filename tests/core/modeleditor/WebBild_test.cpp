/*
 * Exercises the picture download against servers on the loopback address, after two plain tests of
 * how an address is built from a template and which addresses are accepted at all. The fixture
 * tests run a download through Hole, which spins the event loop until Fertig arrives; the Server
 * lives in the same thread, so that loop is also what lets it answer. The path asked for picks the
 * server's behaviour, and its request counter shows what was really asked. After each fixture test
 * the temporary folder has to be empty again. The last fixture adds a second server that speaks
 * HTTPS, for moves between the two schemes.
 */
#include "core/modeleditor/WebBild.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using WebBild::Laden;

namespace {

// Reads the bytes as UTF-8, which a literal such as "BR 01 Ü" needs: its last letter is two bytes
// that must become one character.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// The tests compare with the size of 12 by 9, so a match shows that this body arrived and was
// decoded.
QByteArray png()
{
    QImage bild(12, 9, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

// A small HTTP server on 127.0.0.1 that answers by path; given a certificate and its key, it
// speaks HTTPS.
class Server : public QTcpServer
{
public:
    // The system picks the port, so servers of several test programs do not collide. A failed
    // listen goes unreported here; the fixtures ask isListening before they use a server.
    explicit Server(const QSslCertificate &zertifikat = QSslCertificate(),
                    const QSslKey &schluessel = QSslKey())
        : m_zertifikat(zertifikat)
        , m_schluessel(schluessel)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection may stand for several waiting sockets, so the queue is emptied
            // each time.
            while (QTcpSocket *s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { antworte(s); });
        });
        listen(QHostAddress::LocalHost);
    }
    // The scheme hangs on the same certificate check that makes incomingConnection encrypt.
    // serverPort gives 0 once the server is closed, so an address needed after that must use a
    // port read before.
    QString Url(const char *pfad) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(m_zertifikat.isNull() ? s("http") : s("https"))
            .arg(serverPort())
            .arg(s(pfad));
    }
    // Counts complete request heads, one for each hop of a chain, so a test can show that a target
    // was not asked.
    int anfragen = 0;
    // Where "/runter.png" moves to.
    QByteArray runterZiel;

protected:
    // The base class would queue a plain QTcpSocket, so the encrypted case makes its own socket.
    // It is queued as a QTcpSocket too and its readyRead brings decrypted bytes, which is why
    // antworte serves both kinds alike.
    void incomingConnection(qintptr deskriptor) override
    {
        if (m_zertifikat.isNull()) {
            QTcpServer::incomingConnection(deskriptor);
            return;
        }
        auto *s = new QSslSocket(this);
        // A socket that could not take the descriptor is deleted before it is queued, so the loop
        // in the constructor does not meet it.
        if (!s->setSocketDescriptor(deskriptor)) {
            delete s;
            return;
        }
        // Certificate and key must be in place before startServerEncryption, as the handshake
        // presents them.
        s->setLocalCertificate(m_zertifikat);
        s->setPrivateKey(m_schluessel);
        addPendingConnection(s);
        s->startServerEncryption();
    }

private:
    QSslCertificate m_zertifikat;
    QSslKey m_schluessel;

    // Each header line in kopf brings its own line end; an empty kopf works too. Content-Length is
    // taken from the body, so the client can tell a complete answer. disconnectFromHost first
    // sends what is still waiting to be written, so the body is not cut off.
    static void sende(QTcpSocket *s, int status, const QByteArray &kopf, const QByteArray &koerper)
    {
        s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\n" + kopf + "Content-Length: "
                 + QByteArray::number(koerper.size()) + "\r\nConnection: close\r\n\r\n" + koerper);
        s->disconnectFromHost();
    }
    void antworte(QTcpSocket *s)
    {
        const QByteArray anfrage = s->readAll();
        if (!anfrage.contains("\r\n\r\n"))
            return;
        ++anfragen;
        // "GET /ok.png HTTP/1.1" gives "/ok.png". Without a second word value(1) is empty, which
        // matches no branch and ends in the 404 at the bottom.
        const QByteArray pfad = anfrage.split(' ').value(1);
        // "/u<status>/<where>": a redirect of that status, to where the name says.
        if (pfad.startsWith("/u") && pfad.size() > 6 && pfad.at(5) == '/') {
            // For "/u302/u303/ok" the three digits from index 2 give 302, and the rest from index
            // 6 is "u303/ok", which becomes the next Location, "/u303/ok".
            const int status = pfad.mid(2, 3).toInt();
            const QByteArray wohin = pfad.mid(6);
            // Stays as it is for "ok" and other names not handled below.
            QByteArray ziel = "/ok.png";
            if (wohin == "schleife")
                ziel = pfad;
            else if (wohin == "ftp")
                ziel = "ftp://127.0.0.1/ok.png";
            else if (wohin == "datei")
                ziel = "file:///etc/hostname";
            else if (wohin == "runter")
                ziel = runterZiel;
            else if (wohin.startsWith("u"))
                ziel = "/" + wohin; // the next hop of a chain
            sende(s, status, "Location: " + ziel + "\r\n", "<html>moved</html>");
        } else if (pfad == "/ok.png") {
            sende(s, 200, "Content-Type: image/png\r\n", png());
        } else if (pfad == "/weiter.png") {
            sende(s, 301, "Location: /ok.png\r\n", "<html>moved</html>");
        } else if (pfad == "/schleife.png") {
            sende(s, 301, "Location: /schleife.png\r\n", QByteArray());
        } else if (pfad == "/ftp.png") {
            sende(s, 301, "Location: ftp://127.0.0.1/ok.png\r\n", QByteArray());
        } else if (pfad == "/runter.png") {
            sende(s, 301, "Location: " + runterZiel + "\r\n", QByteArray());
        } else if (pfad == "/anders.png") {
            sende(s, 305, "Location: /ok.png\r\n", QByteArray());
        } else if (pfad == "/fehlt.png") {
            sende(s, 404, QByteArray(), "<html>not here</html>");
        } else if (pfad == "/kaputt.png") {
            sende(s, 500, "Content-Type: text/html\r\n", "<html>error</html>");
        } else if (pfad == "/seite.jpg") {
            sende(s, 200, "Content-Type: text/html\r\n", "<html><body>no picture</body></html>");
        } else if (pfad == "/halb.png") {
            // Content-Length says 40 as well, so the transfer is complete and only the decoding
            // can fail: the test expects KeinBild, not Netz.
            sende(s, 200, "Content-Type: image/png\r\n", png().left(40));
        } else if (pfad == "/endlos.png") {
            // A body without end, sent as fast as it goes.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n\r\n");
            // The timer is a child of the socket and goes with it. No Content-Length was sent, so
            // the size can only be noticed by counting: at 64 KiB a tick, the test's limit of 1
            // MiB is used up after 16 ticks.
            auto *t = new QTimer(s);
            connect(t, &QTimer::timeout, s, [s] { s->write(QByteArray(64 * 1024, 'x')); });
            t->start(1);
        } else if (pfad == "/still.png") {
            // Headers, then silence.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 100\r\n\r\n");
        } else {
            sende(s, 404, QByteArray(), QByteArray());
        }
    }
};

// The three values of Fertig and the number of Empfangen signals seen on the way. A code of -1
// means that no Fertig came; fehler alone would then read Keiner, as after a success.
struct Ergebnis
{
    QImage bild;
    Laden::Fehler fehler = Laden::Fehler::Keiner;
    int code = -1;
    int empfangen = 0;
};

// Fertig has to come out of the event loop: one sent from within Starte would land in the spy, but
// wait would still run to its end and report a failure.
Ergebnis Hole(Laden &l, const QUrl &url, int warteMs = 5000)
{
    Ergebnis e;
    QSignalSpy fertig(&l, &Laden::Fertig);
    QObject::connect(&l, &Laden::Empfangen, &l, [&e] { ++e.empfangen; });
    l.Starte(url);
    if (!fertig.wait(warteMs))
        ADD_FAILURE() << "no answer for " << url.toString().toStdString();
    // The lambda refers to the local e while the loader lives on, so the connection must be cut
    // before this returns; otherwise the next download would write into a dead variable.
    QObject::disconnect(&l, &Laden::Empfangen, &l, nullptr);
    if (!fertig.isEmpty()) {
        e.bild = fertig.first().at(0).value<QImage>();
        e.fehler = fertig.first().at(1).value<Laden::Fehler>();
        e.code = fertig.first().at(2).toInt();
    }
    return e;
}

// Follows TMPDIR, so it lists the test's own folder only between SetUp and TearDown. Hidden files
// count too, as a temporary file may have a name with a leading dot.
QStringList TempDateien()
{
    return QDir::temp().entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// A value is filled in fully percent-encoded: "/", "?", "=" and "#" of the maker become %2F, %3F,
// %3D and %23. It thus stays within one path segment, and host, depth and query remain those of
// the template.
TEST(WebBildVorlage, FieldValuesCannotChangeTheAddress)
{
    StringUtils::WebFetchFelder f;
    f.hersteller = s("evil.example/../x?y=1#");
    f.baureihe = s("BR 01 Ü");
    f.artikelNr = s("https://other.host/");
    const QStringList kat = {s("Status"), s("Spur"), s("Art"), s("Antrieb"), s("Dienst")};
    // "Spur" stands at index 1 of kat, so <Spur> takes this value. <Unbekannt> matches neither a
    // field nor a category and stays in the text.
    f.kategorie[1] = s("H0&x=1");
    const QString url = WebBild::FuelleVorlage(
        s("http://bilder.example/<Maker>/<Class>/<Item Number>.jpg?q=<Spur>&k=<Unbekannt>"), f,
        kat);
    EXPECT_EQ(url,
              s("http://bilder.example/evil.example%2F..%2Fx%3Fy%3D1%23/BR%2001%20%C3%9C/"
                "https%3A%2F%2Fother.host%2F.jpg?q=H0%26x%3D1&k=<Unbekannt>"));
    const QUrl adresse = WebBild::Adresse(url);
    ASSERT_TRUE(adresse.isValid());
    EXPECT_EQ(adresse.host(), s("bilder.example"));
    // QUrl encodes the angle brackets left over, but does not turn %26 back into "&", so the value
    // adds no parameter x.
    EXPECT_EQ(adresse.query(QUrl::FullyEncoded), s("q=H0%26x%3D1&k=%3CUnbekannt%3E"));
}

// The cases mark out the rule: the scheme is http or https, and the part after the last slash has
// five characters or more. The file, ftp and javascript cases have a long enough name and fail by
// their scheme alone.
TEST(WebBildVorlage, OnlyAddressesThatNameAPictureFileAreFetched)
{
    struct Fall
    {
        const char *adresse;
        bool gut;
    };
    const Fall faelle[] = {
        {"http://", false}, // a template never configured
        {"http://host.example/a.jpg", true}, // exactly five characters
        {"http://host.example/a.jp", false}, // four
        {"https://host.example/x/bild.png", true},
        {"file:///etc/passwd.png", false},
        {"ftp://host.example/bild.png", false},
        {"javascript:alert(1)//bild.png", false},
        {"keine-adresse", false},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(WebBild::Adresse(s(f.adresse)).isValid(), f.gut) << f.adresse;
}

// laden holds a pointer to netz, so netz is declared before it and destroyed after it.
class WebBildLaden : public ::testing::Test
{
protected:
    // A temporary folder of this test's own: other test programs fetch pictures at the same time.
    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        ASSERT_TRUE(tmp.isValid());
        // Null when the variable was not set, which TearDown tells from an empty value in order to
        // remove it again.
        altesTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        // On a platform that does not take its temporary folder from TMPDIR, the check for
        // leftovers would look in the wrong place, so the test stops here.
        ASSERT_EQ(QDir::tempPath(), tmp.path());
    }
    void TearDown() override
    {
        // Has to come before TMPDIR is put back, since TempDateien finds the folder through it.
        EXPECT_EQ(TempDateien(), QStringList()) << "temporary file left";
        if (altesTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", altesTmp);
    }

    Server server;
    QNetworkAccessManager netz;
    Laden laden {&netz};
    QTemporaryDir tmp;
    QByteArray altesTmp;
};

TEST_F(WebBildLaden, APictureArrivesAndAMovedOneIsFollowed)
{
    Ergebnis e = Hole(laden, QUrl(server.Url("/ok.png")));
    EXPECT_EQ(e.fehler, Laden::Fehler::Keiner);
    EXPECT_EQ(e.bild.size(), QSize(12, 9));
    // How many signals come depends on how the bytes arrive, so just one is demanded.
    EXPECT_GE(e.empfangen, 1);

    e = Hole(laden, QUrl(server.Url("/weiter.png")));
    EXPECT_EQ(e.fehler, Laden::Fehler::Keiner);
    EXPECT_EQ(e.bild.size(), QSize(12, 9));
}

// Every kind of move is followed under the same rules: to http or https only, a bounded
// number of times; the moved answer's own body is never taken as the picture.
TEST_F(WebBildLaden, EveryKindOfMoveIsFollowedUnderTheSameRules)
{
    for (const int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        // For 301 this is "/u301/", and with "schleife" it asks for "/u301/schleife", which the
        // server answers with a Location naming that same path.
        const QString u = s("/u%1/").arg(status);
        Ergebnis e = Hole(laden, QUrl(server.Url(qPrintable(u + s("ok")))));
        EXPECT_EQ(e.fehler, Laden::Fehler::Keiner);
        EXPECT_EQ(e.bild.size(), QSize(12, 9));
        for (const char *wohin : {"schleife", "ftp", "datei"}) {
            SCOPED_TRACE(wohin);
            const int vorher = server.anfragen;
            e = Hole(laden, QUrl(server.Url(qPrintable(u + s(wohin)))));
            EXPECT_TRUE(e.bild.isNull());
            EXPECT_EQ(e.fehler, Laden::Fehler::Umleitung);
            // The code is that of the redirect not followed. For ftp and datei that is the first
            // answer, so a single request is counted.
            EXPECT_EQ(e.code, status);
            // A loop stops after the bound: the first answer and five more.
            EXPECT_EQ(server.anfragen - vorher, std::string(wohin) == "schleife" ? 6 : 1);
        }
    }
    // A chain of five moves of every kind arrives; one more is refused.
    Ergebnis e = Hole(laden, QUrl(server.Url("/u301/u302/u303/u307/u308/ok")));
    EXPECT_EQ(e.fehler, Laden::Fehler::Keiner);
    EXPECT_EQ(e.bild.size(), QSize(12, 9));
    // The path holds six redirects before the picture, so the bound of five is reached with the
    // last move still to go.
    e = Hole(laden, QUrl(server.Url("/u308/u301/u302/u303/u307/u308/ok")));
    EXPECT_EQ(e.fehler, Laden::Fehler::Umleitung);
}

// Keeps the kinds of failure apart: Status for an error answer, KeinBild for a 200 whose body does
// not decode, Umleitung for a move not followed. One loader runs through all cases, so each also
// shows that the failure before it left the loader usable.
TEST_F(WebBildLaden, FailedAnswersGiveNoPicture)
{
    struct Fall
    {
        const char *pfad;
        Laden::Fehler fehler;
        int code;
    };
    const Fall faelle[] = {
        {"/fehlt.png", Laden::Fehler::Status, 404},
        {"/kaputt.png", Laden::Fehler::Status, 500},
        {"/anders.png", Laden::Fehler::Status, 305}, // "use proxy" is no move
        {"/seite.jpg", Laden::Fehler::KeinBild, 200},
        {"/halb.png", Laden::Fehler::KeinBild, 200},
        {"/schleife.png", Laden::Fehler::Umleitung, 301},
        {"/ftp.png", Laden::Fehler::Umleitung, 301},
    };
    for (const Fall &f : faelle) {
        const Ergebnis e = Hole(laden, QUrl(server.Url(f.pfad)));
        EXPECT_TRUE(e.bild.isNull()) << f.pfad;
        EXPECT_EQ(e.fehler, f.fehler) << f.pfad;
        EXPECT_EQ(e.code, f.code) << f.pfad;
    }
    // A refused connection.
    const quint16 port = server.serverPort();
    // Nothing listens on the port any more, so the connection is refused.
    server.close();
    const Ergebnis e = Hole(laden, QUrl(QStringLiteral("http://127.0.0.1:%1/ok.png").arg(port)));
    EXPECT_EQ(e.fehler, Laden::Fehler::Netz);
    // There is no HTTP status without an answer, so the code need only be positive.
    EXPECT_GT(e.code, 0);
}

// The small limits let both cases end well within Hole's 5 seconds. The endless body must be
// stopped by its size before a time limit strikes, the silent one by time, as none of its 100
// bytes come.
TEST_F(WebBildLaden, EndlessAndSilentBodiesEnd)
{
    WebBild::Grenzen g;
    g.maxBytes = 1024 * 1024;
    g.stilleMs = 300;
    g.gesamtMs = 3000;
    laden.SetzeGrenzen(g);
    Ergebnis e = Hole(laden, QUrl(server.Url("/endlos.png")));
    EXPECT_EQ(e.fehler, Laden::Fehler::ZuGross);
    e = Hole(laden, QUrl(server.Url("/still.png")));
    EXPECT_EQ(e.fehler, Laden::Fehler::Zeit);
}

TEST_F(WebBildLaden, ADroppedDownloadIsNeverReported)
{
    // Spans the whole test, so the single entry at the end also rules out a late answer for the
    // dropped download.
    QSignalSpy fertig(&laden, &Laden::Fertig);
    laden.Starte(QUrl(server.Url("/ok.png")));
    laden.Abbrechen();
    EXPECT_FALSE(laden.Laeuft());
    EXPECT_FALSE(fertig.wait(500));
    // Starting again replaces the running one: one answer, for the second.
    laden.Starte(QUrl(server.Url("/fehlt.png")));
    laden.Starte(QUrl(server.Url("/ok.png")));
    ASSERT_TRUE(fertig.wait(5000));
    // Gives an answer for the replaced download time to show up.
    EXPECT_FALSE(fertig.wait(300));
    ASSERT_EQ(fertig.size(), 1);
    EXPECT_EQ(fertig.first().at(1).value<Laden::Fehler>(), Laden::Fehler::Keiner);
}

// A stand-in web site on 127.0.0.1 that speaks HTTPS with a certificate made for the test and
// trusted by this process only.
class WebBildHttps : public WebBildLaden
{
protected:
    // The base goes first: it checks the plain server that the tests use as the other end of a
    // move.
    void SetUp() override
    {
        WebBildLaden::SetUp();
        ASSERT_TRUE(QSslSocket::supportsSsl());
        ASSERT_TRUE(schluessel.isValid());
        const QString zert = schluessel.filePath(s("zert.pem"));
        const QString key = schluessel.filePath(s("key.pem"));
        QProcess p;
        p.start(s("openssl"),
                {s("req"), s("-x509"), s("-newkey"), s("ec"), s("-pkeyopt"),
                 s("ec_paramgen_curve:prime256v1"), s("-nodes"), s("-keyout"), key, s("-out"), zert,
                 s("-days"), s("1"), s("-subj"), s("/CN=127.0.0.1"), s("-addext"),
                 s("subjectAltName=IP:127.0.0.1")});
        ASSERT_TRUE(p.waitForFinished(30000)) << "openssl did not end";
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QFile zf(zert);
        QFile kf(key);
        ASSERT_TRUE(zf.open(QIODevice::ReadOnly) && kf.open(QIODevice::ReadOnly));
        const QSslCertificate zertifikat(&zf, QSsl::Pem);
        const QSslKey privat(&kf, QSsl::Ec, QSsl::Pem);
        ASSERT_FALSE(zertifikat.isNull());
        ASSERT_FALSE(privat.isNull());
        https = std::make_unique<Server>(zertifikat, privat);
        ASSERT_TRUE(https->isListening());
        // The default configuration holds for the whole process, so the old one is kept for
        // TearDown. Without the added certificate the self-signed server would fail verification
        // and no https answer would arrive.
        vorher = QSslConfiguration::defaultConfiguration();
        QSslConfiguration c = vorher;
        c.addCaCertificate(zertifikat);
        QSslConfiguration::setDefaultConfiguration(c);
    }
    void TearDown() override
    {
        QSslConfiguration::setDefaultConfiguration(vorher);
        WebBildLaden::TearDown();
    }

    // Made before SetUp changes TMPDIR, so the key files lie outside the folder that is checked
    // for leftovers.
    QTemporaryDir schluessel;
    std::unique_ptr<Server> https;
    QSslConfiguration vorher;
};

TEST_F(WebBildHttps, AMoveFromHttpsDownToHttpIsRefused)
{
    // Within https a move is followed.
    Ergebnis e = Hole(laden, QUrl(https->Url("/weiter.png")), 15000);
    EXPECT_EQ(e.fehler, Laden::Fehler::Keiner);
    EXPECT_EQ(e.bild.size(), QSize(12, 9));

    // Down to plain http the answer could be anyone's: nothing is asked there, whatever the
    // kind of move.
    https->runterZiel = server.Url("/ok.png").toLatin1();
    // Taken before the five downward moves, so one comparison after them covers all.
    const int vorherHttp = server.anfragen;
    e = Hole(laden, QUrl(https->Url("/runter.png")), 15000);
    EXPECT_TRUE(e.bild.isNull());
    EXPECT_EQ(e.fehler, Laden::Fehler::Umleitung);
    EXPECT_EQ(e.code, 301);
    for (const int status : {302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        e = Hole(laden, QUrl(https->Url(qPrintable(s("/u%1/runter").arg(status)))), 15000);
        EXPECT_TRUE(e.bild.isNull());
        EXPECT_EQ(e.fehler, Laden::Fehler::Umleitung);
        EXPECT_EQ(e.code, status);
    }
    EXPECT_EQ(server.anfragen, vorherHttp);

    // Up from http to https stays allowed.
    server.runterZiel = https->Url("/ok.png").toLatin1();
    // Each server has its own runterZiel; this one leads from http to https. What is refused above
    // is thus the direction, not a change of scheme as such.
    e = Hole(laden, QUrl(server.Url("/runter.png")), 15000);
    EXPECT_EQ(e.fehler, Laden::Fehler::Keiner);
    EXPECT_EQ(e.bild.size(), QSize(12, 9));
}
