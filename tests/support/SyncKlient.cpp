/*
 * Plays the phone against the program's sync server over a real socket, and starts and stops that
 * server for a case. Post builds a numbered request and Roh sends it, gathers the incoming bytes
 * in m_eingang and cuts one answer off the front; the protocol's commands are put on top of these.
 * Waits go through QTest, because a blocking wait would keep the server in the same thread from
 * answering.
 */
#include "support/SyncKlient.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/sync/SyncFreigaben.h"
#include "core/sync/SyncServer.h"

#include <QTest>

namespace {

constexpr int Grenze = 60000; // generous: a loaded CI machine is slow, never wrong

} // namespace

SyncKlient::SyncKlient(quint16 port, const QHostAddress &adresse, const QHostAddress &von)
    : m_socket(std::make_unique<QTcpSocket>())
{
    // The source address has to be bound before connecting; afterwards the system has already
    // chosen one.
    if (!von.isNull())
        m_socket->bind(von);
    m_socket->connectToHost(adresse, port);
    // Only ConnectedState ends this wait, so a refused connection takes the full 60000 ms.
    const bool verbunden = QTest::qWaitFor(
        [this] { return m_socket->state() == QAbstractSocket::ConnectedState; }, Grenze);
    Q_UNUSED(verbunden) // Verbunden() tells
}

SyncKlient::~SyncKlient()
{
    m_socket->abort();
}

bool SyncKlient::Verbunden() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void SyncKlient::Sende(const QByteArray &daten)
{
    m_socket->write(daten);
}

qint64 SyncKlient::Ausstehend() const
{
    return m_socket->bytesToWrite();
}

bool SyncKlient::WirdGeschlossen(int ms)
{
    return QTest::qWaitFor(
        [this] { return m_socket->state() == QAbstractSocket::UnconnectedState; }, ms);
}

QString SyncKlient::Roh(const QByteArray &anfrage, int stueck)
{
    if (stueck <= 0)
        stueck = int(anfrage.size());
    // With 10 bytes and stueck 4 the pieces are 4, 4 and 2 bytes; the short wait gives the server
    // a turn to read each.
    for (qsizetype i = 0; i < anfrage.size(); i += stueck) {
        m_socket->write(anfrage.mid(i, stueck));
        m_socket->flush();
        QTest::qWait(1);
    }
    qsizetype ende = -1;
    qint64 laenge = -1;
    const bool fertig = QTest::qWaitFor(
        [&] {
            // Runs repeatedly until it returns true, so a half-arrived header or body just waits
            // on. A closed connection ends the wait too.
            m_eingang += m_socket->readAll();
            ende = m_eingang.indexOf("\r\n\r\n");
            if (ende < 0)
                return m_socket->state() != QAbstractSocket::ConnectedState;
            const qsizetype cl = m_eingang.indexOf("Content-Length: ");
            if (cl < 0 || cl > ende)
                return true;
            // 16 is the length of the header name with colon and space. With ende at 80 and laenge
            // 25, the answer is whole at 109 bytes.
            laenge = m_eingang.mid(cl + 16, m_eingang.indexOf('\r', cl) - cl - 16).toLongLong();
            return m_eingang.size() - ende - 4 >= laenge
                || m_socket->state() != QAbstractSocket::ConnectedState;
        },
        Grenze);
    if (!fertig || ende < 0 || laenge < 0)
        return QString();
    const QByteArray rumpf = m_eingang.mid(ende + 4, laenge);
    // Only this answer is removed; bytes of a following one stay for the next call.
    m_eingang.remove(0, ende + 4 + laenge);
    return QString::fromUtf8(rumpf);
}

QString SyncKlient::Post(const QString &rumpf, const QList<QByteArray> &kopf)
{
    // Content-Length counts bytes, so the text is converted first: an umlaut is one character but
    // two bytes.
    const QByteArray daten = rumpf.toUtf8();
    QByteArray anfrage = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Request: "
        + QByteArray::number(++m_nummer) + "\r\nContent-Length: "
        + QByteArray::number(daten.size()) + "\r\n";
    for (const QByteArray &z : kopf)
        anfrage += z + "\r\n";
    return Roh(anfrage + "\r\n" + daten);
}

QString SyncKlient::Befehl(const QString &name, const QString &parameter)
{
    return Post(QStringLiteral("<MML><ShortMessage><%1>%2</%1></MML>").arg(name, parameter));
}

QString SyncKlient::Lang(const QString &name, const QString &parameter, int stueck)
{
    // stueck must be above 0, or the loop below would not advance. A command of 25 characters with
    // stueck 10 goes as 10, 10 and 5, each acknowledged before the next; its own answer comes to
    // Finish.
    if (Post(QStringLiteral("<MML><Start></MML>")) != QLatin1String("<MML><CNT></MML>"))
        return QString();
    const QString befehl = QStringLiteral("<%1>%2</%1>").arg(name, parameter);
    for (qsizetype i = 0; i < befehl.size(); i += stueck) {
        if (Post(QStringLiteral("<MML><Content>") + befehl.mid(i, stueck)
                 + QStringLiteral("</MML>"))
            != QLatin1String("<MML><CNT></MML>"))
            return QString();
    }
    return Post(QStringLiteral("<MML><Finish></MML>"));
}

bool SyncKlient::Beginne(const QString &abgleich, bool globalReset)
{
    bool ok = Befehl(QStringLiteral("TesteVerbindung")) == QLatin1String("<MML><VerbindungOK></MML>");
    // GlobalReset is sent in both cases, with 1 or an empty parameter; a step that is not
    // confirmed stops the rest.
    ok = ok
        && Befehl(QStringLiteral("GlobalReset"), globalReset ? QStringLiteral("1") : QString())
            == QLatin1String("<MML><GlobalResetOK></MML>");
    ok = ok
        && Befehl(QStringLiteral("AbgleichZeit"), abgleich)
            == QLatin1String("<MML><AbgleichZeitOK></MML>");
    return ok;
}

QString SyncKlient::MMLInhalt(const QString &antwort)
{
    if (!antwort.startsWith(QLatin1String("<MML>")) || !antwort.endsWith(QLatin1String("</MML>")))
        return QString();
    return antwort.mid(5, antwort.size() - 11);
}

QStringList SyncKlient::HoleAlle(const QString &tabelle, int *stuecke)
{
    QStringList zeilen;
    int n = 0;
    QString parameter = QStringLiteral("<Art>Start</Art>");
    for (;;) {
        const QString inhalt = MMLInhalt(Befehl(QStringLiteral("Get") + tabelle, parameter));
        ++n;
        parameter = QStringLiteral("<Art>Weiter</Art>");
        if (inhalt.isEmpty())
            break;
        QStringList teil = inhalt.split(QStringLiteral("<Zeile>"));
        // A marker ends each row, so what follows the last marker is not a row: it tells whether
        // more is to come.
        const QString letzt = teil.takeLast();
        zeilen += teil;
        if (letzt != QLatin1String("<Continue>"))
            break;
    }
    if (stuecke)
        *stuecke = n;
    return zeilen;
}

TelefonServer::TelefonServer()
{
    QString fehler;
    SyncFreigaben::Genehmige(QStringLiteral("127.0.0.1"), fehler);
    SyncServer::Instanz().Starte([] { return QList {QHostAddress(QHostAddress::LocalHost)}; }, 0,
                                 GlobaleDaten::ProgrammQuelle());
}

TelefonServer::~TelefonServer()
{
    SyncServer::Instanz().Stoppe();
    for (const QString &a : SyncFreigaben::Liste())
        SyncFreigaben::Entferne(a);
}

quint16 TelefonServer::Port() const
{
    return SyncServer::Instanz().Port();
}
