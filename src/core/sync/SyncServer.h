#pragma once

#include "core/prefs/Datenquelle.h"
#include "core/sync/SyncHttp.h"
#include "framework/Datenbank.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;
class QTimer;

// The sync server: listens, keeps the limits, refuses what must not reach the catalogue, and
// hands each request of an approved phone to the dispatcher. Everything on the event loop.
class SyncServer : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxVerbindungen = 16;
    // Connections one address may hold at once.
    static constexpr int MaxJeAdresse = 4;
    // Slots that unapproved peers never take. Each approved phone without a connection keeps
    // one of them (up to this many phones at once), so that neither the unapproved peers nor
    // another approved address take the last slot it needs.
    static constexpr int FreiFuerGenehmigte = MaxJeAdresse;
    static constexpr int LeerlaufMs = 60000;
    // How long one request may take to arrive, from its first byte to its last.
    static constexpr int AnfrageFristMs = 30000;
    // The most bytes a connection holds unanswered: one request at the limits of its headers
    // and body, and what the socket reads ahead.
    static constexpr qsizetype LeseBlock = 64 * 1024;
    static constexpr qsizetype MaxGepuffert =
        SyncHttp::MaxKopf + 4 + SyncHttp::MaxAnfrage + LeseBlock;
    // How long a connection may stay silent before it is closed, and how long a request may
    // take (tests shorten them).
    void SetzeLeerlauf(int ms) { m_leerlaufMs = ms; }
    void SetzeAnfrageFrist(int ms) { m_fristMs = ms; }

    static SyncServer &Instanz();

    // Listens on the addresses the source gives; port 0 takes a free port (see Port), and
    // answers each request on the database that daten holds when it comes. Empties every
    // buffer. A failure shows the server error and leaves the server stopped. While the
    // server runs the source is asked again every AdressTaktMs: an address this computer gains
    // (joining a network, a new lease) is listened on, one it lost is closed. Polling keeps
    // the server off every address the source does not name; listening on all of them and
    // refusing afterwards would answer every network the computer is on, public ones too.
    using AdressQuelle = std::function<QList<QHostAddress>()>;
    static constexpr int AdressTaktMs = 5000;
    bool Starte(AdressQuelle quelle, quint16 port, Datenquelle daten);
    void SetzeAdressTakt(int ms) { m_taktMs = ms; }
    void Stoppe();
    bool Laeuft() const;
    quint16 Port() const;
    int Verbindungen() const { return int(m_verbindungen.size()); }
    // The connections of one peer address.
    int Verbindungen(const QString &adresse) const;
    // The most bytes any connection holds, read or waiting in its socket.
    qsizetype GroessterPuffer() const;

    // Asks the user, without waiting, whether the phone at that address may sync; the answer
    // comes back through Beantworte. Tests and gui/app install it. One question is open at a
    // time: meanwhile every other unknown peer is refused without one, so that a flood of
    // addresses cannot pile up boxes that are each one click from Allow.
    using FrageFn = std::function<void(const QString &adresse)>;
    void SetzeFreigabeFrage(FrageFn fn) { m_frage = std::move(fn); }
    void Beantworte(const QString &adresse, bool erlaubt);
    // The address asked about and not answered yet, if any.
    QStringList OffeneFragen() const
    {
        return m_offen.isEmpty() ? QStringList() : QStringList {m_offen};
    }
    // After a refusal no peer is asked about for a minute: a flood can put one question a
    // minute before the user at most, and the user has time to see what is going on. A refused
    // address is asked again only after ten minutes: a refusal by mistake mends itself without
    // a restart, and a peer that goes on asking is not heard more often than that.
    static constexpr int FragePauseMs = 60000;
    static constexpr int AblehnungMs = 600000;
    void SetzeFragePausen(int pauseMs, int ablehnungMs)
    {
        m_pauseMs = pauseMs;
        m_ablehnungMs = ablehnungMs;
    }

    // Forgets the questions and answers of this run (tests).
    void VergissFragen()
    {
        m_offen.clear();
        m_abgelehnt.clear();
        m_ruhe = QDeadlineTimer();
    }

    // The dispatcher (replaceable in tests): a command of a phone on the database that the
    // server's Datenquelle held when its request came.
    using Dispatcher = std::function<QString(const gb::DatenbankPtr &db,
                                             Synchronisieren::Zustand &z, const QString &befehl)>;
    void SetzeDispatcher(Dispatcher fn) { m_dispatcher = std::move(fn); }

private:
    struct Verbindung
    {
        QTcpSocket *socket = nullptr;
        QString adresse;
        QTimer *leerlauf = nullptr;
        QTimer *frist = nullptr;
        QByteArray puffer;
        bool beschaeftigt = false;
        quint64 nummer = 0; // the order of arrival
    };

    SyncServer();
    QTcpServer *lausche(const QHostAddress &a, quint16 port, QString &fehler, bool melden);
    void folgeAdressen();
    void neueVerbindung(QTcpServer *server);
    bool platzFuer(const QString &adresse) const;
    bool raeumeFuer(const QString &adresse);
    void schliesse(QTcpSocket *socket);
    void nimm(Verbindung &v);
    void lese(QTcpSocket *socket);
    void antworte(Verbindung &v, const SyncHttp::Anfrage &a);
    void verwirf(Verbindung &v, const QString &grund);
    bool freigegeben(const QString &adresse);

    QList<QTcpServer *> m_server;
    AdressQuelle m_quelle;
    std::optional<Datenquelle> m_daten;
    QTimer *m_takt = nullptr;
    int m_taktMs = AdressTaktMs;
    quint16 m_port = 0;
    bool m_laeuft = false;
    // Addresses that could not be listened on, told once in the debug log.
    QSet<QString> m_gescheitert;
    QHash<QTcpSocket *, std::shared_ptr<Verbindung>> m_verbindungen;
    quint64 m_angekommen = 0;
    QHash<QString, SyncHttp::Gegenstelle> m_gegenstellen;
    QString m_offen;
    QDeadlineTimer m_ruhe; // no question before it has run out
    QHash<QString, QDeadlineTimer> m_abgelehnt;
    FrageFn m_frage;
    Dispatcher m_dispatcher;
    int m_leerlaufMs = LeerlaufMs;
    int m_fristMs = AnfrageFristMs;
    int m_pauseMs = FragePauseMs;
    int m_ablehnungMs = AblehnungMs;
};

namespace Synchronisieren {

// Starts the server on the stored port (stopping it first), on the database daten holds, or
// stops it. A refused settings file (SyncEinstellungen::Abgewiesen) is told once and keeps it
// stopped.
void SyncServerRestart(bool an, const Datenquelle &daten);
// Fills the settings' hooks: the server switch, which starts the server on the database daten
// holds, and the list of approved phones.
void InstalliereDienst(const Datenquelle &daten);
QString ResFehler();

} // namespace Synchronisieren
