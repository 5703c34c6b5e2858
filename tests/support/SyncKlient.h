#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

// The program's sync server on a free loopback port with the phone at 127.0.0.1 approved, for
// the lifetime of the object; afterwards stopped, the approvals gone and the record-ID counter
// that received IDs raised set back, so that the next case's database starts anew.
class TelefonServer
{
public:
    TelefonServer();
    ~TelefonServer();
    quint16 Port() const;
};

// A fixture whose cases have the sync server running, unless its base skipped them.
template<class Basis>
class MitTelefonServer : public Basis
{
protected:
    void SetUp() override
    {
        Basis::SetUp();
        if (this->IsSkipped())
            return;
        server = std::make_unique<TelefonServer>();
        ASSERT_GT(server->Port(), 0);
    }
    void TearDown() override
    {
        server.reset();
        Basis::TearDown();
    }
    std::unique_ptr<TelefonServer> server;
};

// A phone for the tests: speaks the sync protocol over a real socket to the server on this
// machine, waiting on the event loop (the server runs in the same thread).
class SyncKlient
{
public:
    // von: the source address (another loopback address, say); none lets the system choose.
    explicit SyncKlient(quint16 port, const QHostAddress &adresse = QHostAddress::LocalHost,
                        const QHostAddress &von = QHostAddress());
    ~SyncKlient();

    bool Verbunden() const;
    // Sends the bytes without waiting for anything; how many of them are still to be sent.
    void Sende(const QByteArray &daten);
    qint64 Ausstehend() const;
    // True once the server has closed the connection (waits up to the limit for it).
    bool WirdGeschlossen(int ms = 30000);

    // Sends the bytes as they are (in pieces of stueck bytes, each flushed on its own) and
    // returns the body of the answer; an empty QString (null) when none came.
    QString Roh(const QByteArray &anfrage, int stueck = 0);
    // A POST with the body and further header lines.
    QString Post(const QString &rumpf, const QList<QByteArray> &kopf = {});
    // The short message of one command.
    QString Befehl(const QString &name, const QString &parameter = QString());
    // A long command in pieces of the given size: Start, Content..., Finish.
    QString Lang(const QString &name, const QString &parameter, int stueck);
    // TesteVerbindung and AbgleichZeit (no date: every row), optionally GlobalReset.
    bool Beginne(const QString &abgleich = QStringLiteral("1970-01-01 00:00:00 +0000"),
                 bool globalReset = false);
    // The rows of a getter in pieces, fetched to the end; the count of pieces in stuecke.
    QStringList HoleAlle(const QString &tabelle, int *stuecke = nullptr);

    static QString MMLInhalt(const QString &antwort);

private:
    std::unique_ptr<QTcpSocket> m_socket;
    // Numbers every request: the server answers a request equal to the one before from its
    // cache, so a phone that means the next piece must not send the same bytes again.
    qint64 m_nummer = 0;
    QByteArray m_eingang;
};
