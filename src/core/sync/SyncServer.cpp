#include "core/sync/SyncServer.h"

#include "core/dbbase/Schreibschutz.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/SyncEinstellungen.h"
#include "core/sync/SyncAdressen.h"
#include "core/sync/SyncFreigaben.h"
#include "core/sync/SyncKodierung.h"
#include "core/sync/SyncTabellen.h"
#include "core/sync/Synchronisieren.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

#include <poll.h>

namespace {

// The peer's address in one form whether it came over IPv4 or as an IPv4-mapped IPv6 one.
QString kennung(const QHostAddress &a)
{
    bool v4 = false;
    const quint32 x = a.toIPv4Address(&v4);
    return v4 ? QHostAddress(x).toString() : a.toString();
}

// Whether the peer has closed the connection, which the event loop may not have told yet.
bool geschlossen(const QTcpSocket *socket)
{
    pollfd p {int(socket->socketDescriptor()), POLLRDHUP, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

} // namespace

SyncServer &SyncServer::Instanz()
{
    static SyncServer *server = new SyncServer; // lives for the run, like the event loop
    return *server;
}

SyncServer::SyncServer()
    : m_takt(new QTimer(this))
    , m_dispatcher(&Synchronisieren::Synchronisiere)
{
    connect(m_takt, &QTimer::timeout, this, &SyncServer::folgeAdressen);
}

QTcpServer *SyncServer::lausche(const QHostAddress &a, quint16 port, QString &fehler,
                                 bool melden)
{
    auto *server = new QTcpServer(this);
    server->setMaxPendingConnections(MaxVerbindungen);
    connect(server, &QTcpServer::newConnection, this, [this, server] { neueVerbindung(server); });
    if (server->listen(a, port))
        return server;
    fehler = QString::number(int(server->serverError()));
    if (melden)
        Debug::SchreibeDebug(QStringLiteral("Sync server: %1 on %2")
                                 .arg(server->errorString(), a.toString()));
    delete server;
    return nullptr;
}

bool SyncServer::Starte(AdressQuelle quelle, quint16 port, Datenquelle daten)
{
    Stoppe();
    m_gegenstellen.clear();
    for (const QHostAddress &a : quelle()) {
        QString code;
        QTcpServer *server = lausche(a, port, code, true);
        if (!server) {
            Stoppe();
            Hooks::Message(StringUtils::ErsetzeText(Synchronisieren::ResFehler(), code));
            return false;
        }
        // Every further address listens on the port the first one took.
        if (port == 0)
            port = server->serverPort();
        m_server << server;
    }
    if (m_server.isEmpty())
        return false;
    m_quelle = std::move(quelle);
    m_daten = daten;
    m_port = port;
    m_laeuft = true;
    m_takt->start(m_taktMs);
    return true;
}

void SyncServer::folgeAdressen()
{
    if (!m_laeuft)
        return;
    const QList<QHostAddress> jetzt = m_quelle();
    for (auto it = m_server.begin(); it != m_server.end();) {
        if (jetzt.contains((*it)->serverAddress())) {
            ++it;
            continue;
        }
        // Its connections stay: they are the server's, not the listener's.
        (*it)->close();
        (*it)->deleteLater();
        it = m_server.erase(it);
    }
    for (const QHostAddress &a : jetzt) {
        if (std::any_of(m_server.cbegin(), m_server.cend(),
                        [&](const QTcpServer *s) { return s->serverAddress() == a; }))
            continue;
        // Tried again at every tick (the address may still be settling), told once.
        QString code;
        const QString name = a.toString();
        if (QTcpServer *s = lausche(a, m_port, code, !m_gescheitert.contains(name))) {
            m_server << s;
            m_gescheitert.remove(name);
        } else {
            m_gescheitert.insert(name);
        }
    }
    m_gescheitert.removeIf(
        [&](const QString &name) { return !jetzt.contains(QHostAddress(name)); });
}

void SyncServer::Stoppe()
{
    m_takt->stop();
    m_laeuft = false;
    m_quelle = nullptr;
    m_gescheitert.clear();
    for (QTcpServer *s : std::as_const(m_server)) {
        s->close();
        s->deleteLater();
    }
    m_server.clear();
    const auto offen = m_verbindungen.keys();
    for (QTcpSocket *s : offen)
        s->abort();
    m_gegenstellen.clear();
}

bool SyncServer::Laeuft() const
{
    return m_laeuft;
}

quint16 SyncServer::Port() const
{
    return m_laeuft ? m_port : 0;
}

int SyncServer::Verbindungen(const QString &adresse) const
{
    int n = 0;
    for (const auto &v : m_verbindungen)
        n += v->adresse == adresse ? 1 : 0;
    return n;
}

qsizetype SyncServer::GroessterPuffer() const
{
    qsizetype groesster = 0;
    for (const auto &v : m_verbindungen)
        groesster = std::max(groesster, v->puffer.size() + v->socket->bytesAvailable());
    return groesster;
}

bool SyncServer::platzFuer(const QString &adresse) const
{
    if (m_verbindungen.size() >= MaxVerbindungen)
        return false;
    const QStringList genehmigt = SyncFreigaben::Liste();
    QHash<QString, int> je;
    int fremd = 0;
    for (const auto &v : m_verbindungen) {
        ++je[v->adresse];
        fremd += genehmigt.contains(v->adresse) ? 0 : 1;
    }
    const int gleich = je.value(adresse);
    if (gleich >= MaxJeAdresse)
        return false;
    int wartend = 0;
    for (const QString &g : genehmigt)
        wartend += g != adresse && je.value(g) == 0 ? 1 : 0;
    const qsizetype freiDanach = MaxVerbindungen - m_verbindungen.size() - 1;
    const bool reserveBleibt = freiDanach >= std::min(wartend, FreiFuerGenehmigte);
    // An approved phone's first connection is the slot kept for it.
    if (genehmigt.contains(adresse))
        return gleich == 0 || reserveBleibt;
    return fremd < MaxVerbindungen - FreiFuerGenehmigte && reserveBleibt;
}

bool SyncServer::raeumeFuer(const QString &adresse)
{
    // A phone that closes a connection and opens the next at once is seen at the new one
    // first, and one that lost the network never closed its last: either way the server still
    // counts the old one, and the flood holds every other slot. The phone's own connections
    // make room for it, a closed one first, else its oldest; never a slot of anyone else.
    if (!SyncFreigaben::IstGenehmigt(adresse))
        return false;
    QList<QTcpSocket *> zu;
    QTcpSocket *aelteste = nullptr;
    quint64 nummer = 0;
    for (const auto &v : std::as_const(m_verbindungen)) {
        if (v->adresse != adresse)
            continue;
        if (geschlossen(v->socket)) {
            zu << v->socket;
        } else if (!aelteste || v->nummer < nummer) {
            aelteste = v->socket;
            nummer = v->nummer;
        }
    }
    if (!zu.isEmpty()) {
        for (QTcpSocket *s : std::as_const(zu))
            schliesse(s);
        if (platzFuer(adresse))
            return true;
    }
    if (!aelteste)
        return false;
    schliesse(aelteste);
    return true;
}

void SyncServer::schliesse(QTcpSocket *socket)
{
    m_verbindungen.remove(socket);
    socket->abort();
    socket->deleteLater();
}

void SyncServer::neueVerbindung(QTcpServer *server)
{
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        const QString adresse = kennung(socket->peerAddress());
        if (!SyncAdressen::Erlaubt(socket->peerAddress())
            || !(platzFuer(adresse) || raeumeFuer(adresse))) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The connection outlives the listener it came through (an address may go).
        socket->setParent(this);
        // Bytes beyond this wait in the peer's socket until a request has been answered.
        socket->setReadBufferSize(LeseBlock);
        auto v = std::make_shared<Verbindung>();
        v->socket = socket;
        v->adresse = adresse;
        v->nummer = ++m_angekommen;
        v->leerlauf = new QTimer(socket);
        v->leerlauf->setSingleShot(true);
        v->leerlauf->setInterval(m_leerlaufMs);
        connect(v->leerlauf, &QTimer::timeout, socket, &QTcpSocket::abort);
        v->leerlauf->start();
        // Idle time alone lets a peer that sends a byte now and then hold its slot for ever.
        v->frist = new QTimer(socket);
        v->frist->setSingleShot(true);
        v->frist->setInterval(m_fristMs);
        connect(v->frist, &QTimer::timeout, socket, [socket] {
            Debug::SchreibeDebug(QStringLiteral("Sync server: request from %1 too slow")
                                     .arg(socket->peerAddress().toString()));
            socket->abort();
        });
        m_verbindungen.insert(socket, v);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { lese(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_verbindungen.remove(socket);
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
            if (socket->state() == QAbstractSocket::UnconnectedState) {
                m_verbindungen.remove(socket);
                socket->deleteLater();
            }
        });
    }
}

void SyncServer::nimm(Verbindung &v)
{
    // No more than is there: a read allocates all it may take, a megabyte for each block.
    const qsizetype platz = std::min<qsizetype>(MaxGepuffert - LeseBlock - v.puffer.size(),
                                                v.socket->bytesAvailable());
    if (platz > 0)
        v.puffer += v.socket->read(platz);
    if (v.puffer.isEmpty())
        v.frist->stop();
    else if (!v.frist->isActive())
        v.frist->start();
}

void SyncServer::lese(QTcpSocket *socket)
{
    const auto it = m_verbindungen.find(socket);
    if (it == m_verbindungen.end())
        return;
    const std::shared_ptr<Verbindung> v = it.value();
    v->leerlauf->start();
    if (v->beschaeftigt)
        return; // the request before is still being answered; these bytes wait in the socket
    v->beschaeftigt = true;
    // A command may let events run (the refresh rebuilds the windows); the socket may go.
    const QPointer<QTcpSocket> noch(socket);
    while (noch && noch->state() == QAbstractSocket::ConnectedState) {
        nimm(*v);
        SyncHttp::Anfrage a;
        const SyncHttp::Stand stand = SyncHttp::NaechsteAnfrage(v->puffer, a);
        if (stand == SyncHttp::Stand::Unvollstaendig)
            break;
        if (stand == SyncHttp::Stand::ZuGross) {
            verwirf(*v, QStringLiteral("request too large"));
            break;
        }
        if (stand == SyncHttp::Stand::Web) {
            verwirf(*v, QStringLiteral("request of a web page"));
            break;
        }
        if (stand == SyncHttp::Stand::Kaputt) {
            verwirf(*v, QStringLiteral("malformed request"));
            break;
        }
        // The next request's time starts with its first byte, after this answer.
        v->frist->stop();
        v->leerlauf->stop();
        antworte(*v, a);
        if (!noch)
            break;
        v->leerlauf->start();
    }
    v->beschaeftigt = false;
}

void SyncServer::verwirf(Verbindung &v, const QString &grund)
{
    Debug::SchreibeDebug(QStringLiteral("Sync server: %1 from %2 refused")
                             .arg(grund, v.socket->peerAddress().toString()));
    v.puffer.clear();
    v.socket->write(SyncHttp::Antwort(Synchronisieren::Fehler));
    v.socket->disconnectFromHost();
}

void SyncServer::antworte(Verbindung &v, const SyncHttp::Anfrage &a)
{
    QTcpSocket *socket = v.socket;
    if (a.methode == QLatin1String("GET")) {
        socket->write(SyncHttp::Antwort(SyncHttp::FehlerSeite()));
        return;
    }
    if (a.methode != QLatin1String("POST"))
        return; // no answer, as the phone expects; the connection stays
    if (!freigegeben(v.adresse)) {
        socket->write(SyncHttp::Antwort(Synchronisieren::Fehler));
        return;
    }
    if (SyncDienst::Gesperrt()) {
        socket->write(SyncHttp::Antwort(Synchronisieren::Fehler));
        return;
    }
    const QString text = QString::fromLatin1(a.kopf) + QStringLiteral("\r\n\r\n")
        + QString::fromUtf8(a.rumpf);
    SyncHttp::Gegenstelle &g = m_gegenstellen[v.adresse];
    // The answer is written through the socket only if it is still connected afterwards.
    QPointer<QTcpSocket> noch(socket);
    // A piece's look-ahead and the command it ends work on one database: the one held now.
    const gb::DatenbankPtr db = m_daten ? m_daten->Gehalten() : nullptr;
    const QString antwort = SyncHttp::BearbeiteParameter(
        g, text,
        [this, &db](Synchronisieren::Zustand &z, const QString &befehl) {
            return m_dispatcher(db, z, befehl);
        },
        [&db](Synchronisieren::Zustand &z, const QString &puffer, bool ende) {
            Synchronisieren::LiesVoraus(db, z, puffer, ende);
        });
    if (noch && noch->state() == QAbstractSocket::ConnectedState)
        noch->write(SyncHttp::Antwort(antwort));
}

namespace Synchronisieren {

void SyncServerRestart(bool an, const Datenquelle &daten)
{
    SyncServer &server = SyncServer::Instanz();
    // Neither the switch nor the port comes from a file that someone else could have written,
    // whatever the caller read; and a phone would write into a file kept read-only, or start
    // before the file's check has given its verdict (which restarts it).
    SyncEinstellungen::MeldeAbweisung();
    if (!an || SyncEinstellungen::Abgewiesen() || Schreibschutz::Aktiv()
        || Schreibschutz::Unentschieden()) {
        server.Stoppe();
        return;
    }
    bool ok = false;
    const uint port = SyncEinstellungen::Lese().port.trimmed().toUInt(&ok);
    server.Starte([] { return SyncAdressen::LauschAdressen(); },
                  ok && port > 0 && port < 65536 ? port : 8080, daten);
}

void InstalliereDienst(const Datenquelle &daten)
{
    SyncDienst::SetzeServerRestart([daten](bool an) { SyncServerRestart(an, daten); });
    SyncDienst::SetzeGeraete(
        [] {
            QList<SyncDienst::Geraet> out;
            for (const QString &a : SyncFreigaben::Liste())
                out.append({a, a});
            return out;
        },
        &SyncFreigaben::Entferne);
    SyncDienst::SetzeLokaleAdresse(
        [] { return SyncAdressen::AnzeigeAdresse(SyncAdressen::LauschAdressen()); });
}

QString ResFehler()
{
    return QCoreApplication::translate(
        "HTTPServer", "The error ^1 occurred while starting the server.", "ResFehler");
}

} // namespace Synchronisieren
