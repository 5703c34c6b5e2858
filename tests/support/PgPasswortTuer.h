/*
 * Plays the login part of the PostgreSQL protocol and then relays bytes. One thread accepts
 * clients and starts a further thread for each, which keeps the client's start-up message, asks
 * for the password and connects to the server only when it is right. The server then gets the kept
 * message, and its own answers complete the login. Open sockets are listed under a mutex so that
 * the destructor can wake threads blocked on them before it joins them.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

// A door in front of the test's PostgreSQL server, which trusts every login: on 127.0.0.1 it
// asks each client for a password, as a server set up with passwords does, and hands only a
// client that gives the right one on to the server. Its own threads, since a client's
// connect blocks the thread that asks.
class PgPasswortTuer
{
public:
    // When a socket call fails, the constructor returns early: Port() stays 0, no thread runs, and
    // the destructor's joinable check covers that case.
    PgPasswortTuer(int serverPort, const QByteArray &passwort)
        : m_serverPort(serverPort)
        , m_passwort(passwort)
    {
        m_lausch = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, so the system picks a free one; getsockname
        // below writes it back into the same struct.
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t l = sizeof a;
        if (m_lausch < 0 || ::bind(m_lausch, reinterpret_cast<sockaddr *>(&a), l) != 0
            || ::listen(m_lausch, 16) != 0
            || ::getsockname(m_lausch, reinterpret_cast<sockaddr *>(&a), &l) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_annehmen = std::thread([this] { annehmen(); });
    }
    ~PgPasswortTuer()
    {
        // On Linux, shutdown wakes an accept that is blocked, which close alone does not do. The
        // accepting thread is joined first, so no client can be added to the lists afterwards.
        m_ende = true;
        ::shutdown(m_lausch, SHUT_RDWR);
        ::close(m_lausch);
        if (m_annehmen.joinable())
            m_annehmen.join();
        {
            // The lock ends with this block, before the joins: the client threads need the same
            // mutex in merke to finish, and joining under it would deadlock.
            std::lock_guard<std::mutex> g(m_mutex);
            for (int fd : m_offen)
                ::shutdown(fd, SHUT_RDWR);
        }
        for (std::thread &t : m_faeden)
            t.join();
    }
    PgPasswortTuer(const PgPasswortTuer &) = delete;
    PgPasswortTuer &operator=(const PgPasswortTuer &) = delete;

    int Port() const { return m_port; }
    // Logins that came without a password, with a wrong one, and that went through.
    int ohne() const { return m_ohne; }
    int falsch() const { return m_falsch; }
    int durch() const { return m_durch; }

private:
    // TCP may deliver a message in pieces, so this reads on until n bytes are there. The end of
    // the connection counts as failure, like an error.
    static bool lies(int fd, char *ziel, size_t n)
    {
        while (n > 0) {
            const ssize_t r = ::recv(fd, ziel, n, 0);
            if (r <= 0)
                return false;
            ziel += r;
            n -= size_t(r);
        }
        return true;
    }
    static bool schreibe(int fd, const QByteArray &b)
    {
        const char *p = b.constData();
        size_t n = size_t(b.size());
        while (n > 0) {
            // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE and by
            // default end the whole test process.
            const ssize_t r = ::send(fd, p, n, MSG_NOSIGNAL);
            if (r <= 0)
                return false;
            p += r;
            n -= size_t(r);
        }
        return true;
    }
    // Numbers travel with the high byte first; memcpy is used because p need not be aligned.
    static quint32 zahl(const char *p)
    {
        quint32 v;
        std::memcpy(&v, p, 4);
        return ntohl(v);
    }
    static QByteArray nachricht(char art, const QByteArray &inhalt)
    {
        // The length counts its own four bytes but not the type byte: four bytes of content give
        // length 8 and nine bytes in all.
        const quint32 l = htonl(quint32(inhalt.size() + 4));
        return QByteArray(1, art) + QByteArray(reinterpret_cast<const char *>(&l), 4) + inhalt;
    }

    void merke(int fd, bool offen)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (offen)
            m_offen.push_back(fd);
        else
            std::erase(m_offen, fd);
    }

    void annehmen()
    {
        while (!m_ende) {
            const int fd = ::accept(m_lausch, nullptr, nullptr);
            if (fd < 0)
                return;
            // merke takes and releases the mutex itself, so it must run before the lock below;
            // std::mutex cannot be locked twice by one thread.
            merke(fd, true);
            std::lock_guard<std::mutex> g(m_mutex);
            m_faeden.emplace_back([this, fd] {
                bedienen(fd);
                // The descriptor leaves the list before it is closed. Otherwise the destructor
                // could shut down a number the system has already given to another socket.
                merke(fd, false);
                ::close(fd);
            });
        }
    }

    // The start of a client: encryption requests refused, the start-up message kept.
    bool startNachricht(int fd, QByteArray &start)
    {
        // After the "N" a client may go on unencrypted on the same connection, so the loop waits
        // for its next message.
        for (;;) {
            char kopf[8];
            if (!lies(fd, kopf, 8))
                return false;
            const quint32 laenge = zahl(kopf);
            const quint32 code = zahl(kopf + 4);
            if (code == 80877103 || code == 80877104) { // SSL or GSS encryption
                if (!schreibe(fd, "N"))
                    return false;
                continue;
            }
            // The length includes the eight bytes already read; a smaller one would wrap round in
            // the unsigned subtraction below. The upper limit bounds the buffer.
            if (laenge < 8 || laenge > 10000)
                return false;
            start = QByteArray(kopf, 8) + QByteArray(int(laenge - 8), '\0');
            return lies(fd, start.data() + 8, laenge - 8);
        }
    }

    void bedienen(int fd)
    {
        QByteArray start;
        if (!startNachricht(fd, start))
            return;
        const quint32 klartext = htonl(3);
        if (!schreibe(fd, nachricht('R', QByteArray(reinterpret_cast<const char *>(&klartext), 4))))
            return;
        char kopf[5];
        // A client without a password typically hangs up when asked, so a failed read counts as a
        // login without one.
        if (!lies(fd, kopf, 5) || kopf[0] != 'p') {
            ++m_ohne;
            return;
        }
        const quint32 laenge = zahl(kopf + 1);
        // Four bytes for the length itself and at least the closing zero byte. The password "abc"
        // comes with length 8, and four bytes are left to read.
        if (laenge < 5 || laenge > 10000)
            return;
        QByteArray gegeben(int(laenge - 4), '\0');
        if (!lies(fd, gegeben.data(), laenge - 4))
            return;
        if (gegeben != m_passwort + '\0') {
            ++m_falsch;
            // Each field is a letter and a text ended by a zero byte, and one more zero ends the
            // list. The size 22 is given because the text holds zero bytes itself. 28P01 is
            // PostgreSQL's code for a wrong password.
            schreibe(fd,
                     nachricht('E',
                               QByteArray("SFATAL\0VFATAL\0C28P01\0M", 22)
                                   + "password authentication failed" + '\0' + '\0'));
            return;
        }
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(quint16(m_serverPort));
        if (server < 0 || ::connect(server, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
            || !schreibe(server, start)) {
            if (server >= 0)
                ::close(server);
            return;
        }
        ++m_durch;
        // Listed too, so that the destructor can break the relay from either end.
        merke(server, true);
        weiterreichen(fd, server);
        merke(server, false);
        ::close(server);
    }

    // Bytes both ways until one side closes.
    static void weiterreichen(int a, int b)
    {
        pollfd p[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
        char puffer[65536];
        for (;;) {
            if (::poll(p, 2, -1) < 0)
                return;
            for (int i = 0; i < 2; ++i) {
                if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                // Hang-ups and errors are also read here, since recv then returns 0 or less and
                // ends the relay for both directions.
                const ssize_t r = ::recv(p[i].fd, puffer, sizeof puffer, 0);
                if (r <= 0 || !schreibe(p[1 - i].fd, QByteArray(puffer, int(r))))
                    return;
            }
        }
    }

    int m_serverPort;
    QByteArray m_passwort;
    int m_lausch = -1;
    int m_port = 0;
    std::atomic<bool> m_ende {false};
    // Atomic because client threads count while the test's thread reads.
    std::atomic<int> m_ohne {0}, m_falsch {0}, m_durch {0};
    std::thread m_annehmen;
    std::mutex m_mutex;
    std::vector<int> m_offen;
    std::vector<std::thread> m_faeden;
};
