#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

// A relay on 127.0.0.1 between a client and a PostgreSQL server that counts what the client
// asks: statements (a simple query, or the execution of a prepared one), round trips (a simple
// query, or a Sync that ends a batch of extended-protocol messages: each waits for the server's
// answer) and statements prepared. The benchmarks send one extra, untimed pass through it, so
// that the relay's own copying never enters a timed figure. With protokoll set, the texts of
// the statements in the order they were executed are kept (Texte()).
class PgZaehler
{
public:
    PgZaehler(const QString &host, int port, bool protokoll = false);
    ~PgZaehler();
    PgZaehler(const PgZaehler &) = delete;
    PgZaehler &operator=(const PgZaehler &) = delete;

    // The port the client connects to instead of the server's; 0 when the relay could not start.
    int Port() const { return m_port; }

    struct Stand
    {
        long anweisungen = 0;
        long runden = 0;
        long vorbereitet = 0;
        bool lesbar = true; // false once a stream could not be followed (an encrypted one)
    };
    Stand Zaehler() const;
    void Zuruecksetzen();
    QStringList Texte() const;

    // The texts as they appear, counted: "count  text", most frequent first.
    QString Zusammenfassung() const;

private:
    struct Intern;
    void laufe();

    std::unique_ptr<Intern> m_i;
    int m_port = 0;
    std::thread m_faden;
};
