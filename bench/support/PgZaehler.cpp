/*
 * Passes bytes unchanged in both directions from one background thread, and follows the client's
 * direction message by message to count what is asked. laufe() hands what it reads from a client
 * to Intern::folge(), which cuts the stream into messages and gives them to nachricht(), where
 * counters and texts change. The public methods run on the caller's thread and share only stand
 * and texte with the relay, under the mutex sperre.
 */
#include "support/PgZaehler.h"

#include <QHash>
#include <QMap>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// Reads a length in network byte order: 00 00 01 02 gives 258. The bytes must be unsigned, or one
// from 0x80 upwards would spread its sign over the higher bits.
quint32 be32(const unsigned char *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// Tries the addresses of the host in turn, IPv6 or IPv4, until one connects; -1 when the lookup
// fails or none answers. The caller owns the descriptor.
int verbinde(const QString &host, int port)
{
    addrinfo hinweis {};
    hinweis.ai_family = AF_UNSPEC;
    hinweis.ai_socktype = SOCK_STREAM;
    addrinfo *liste = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hinweis,
                    &liste)
        != 0)
        return -1;
    int fd = -1;
    for (addrinfo *a = liste; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd >= 0 && connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(liste);
    if (fd >= 0) {
        // Without this, small messages could be held back to be joined with later ones, which
        // would slow each round trip.
        const int ja = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &ja, sizeof ja);
    }
    return fd;
}

} // namespace

struct PgZaehler::Intern
{
    QString host;
    int port = 0;
    bool protokoll = false;
    int hoerer = -1;
    int wecker[2] = {-1, -1};
    std::atomic<bool> ende {false};

    // Guards stand and texte. The pairs and their readers need no lock: the relay thread alone
    // uses them, and the destructor touches them after the join.
    mutable std::mutex sperre;
    Stand stand;
    QStringList texte;

    // One client's stream towards the server, followed message by message.
    struct Leser
    {
        bool start = true;
        QByteArray kopf;
        qint64 rest = 0; // bytes of the current message still to come
        char typ = 0;
        QByteArray rumpf; // the message's body, for the kinds whose text is kept
        QHash<QByteArray, QString> vorbereitete;
    };

    struct Paar
    {
        int klient = -1;
        int server = -1;
        Leser leser;
    };
    std::vector<Paar> paare;

    // Called once per complete message. A prepared statement sent as P, B, E, S adds one to
    // vorbereitet (P), one to anweisungen (E) and one to runden (S); a simple query Q adds one
    // each to anweisungen and runden.
    void nachricht(Leser &l)
    {
        std::lock_guard<std::mutex> g(sperre);
        switch (l.typ) {
        case 'Q':
            ++stand.anweisungen;
            ++stand.runden;
            if (protokoll)
                texte << QString::fromUtf8(l.rumpf.constData());
            break;
        case 'P': {
            ++stand.vorbereitet;
            if (protokoll) {
                // The body holds the statement's name and its SQL, each ended by a zero byte. The
                // name may be empty; preparing under the same name again replaces the text.
                const QByteArray name(l.rumpf.constData());
                l.vorbereitete.insert(name,
                                      QString::fromUtf8(l.rumpf.constData() + name.size() + 1));
            }
            break;
        }
        case 'B':
            if (protokoll) {
                // A Bind body starts with the portal's name, then the statement's, which finds the
                // text kept at P; for an unknown name the name itself is logged.
                const char *portal = l.rumpf.constData();
                const QByteArray name(portal + std::strlen(portal) + 1);
                texte << l.vorbereitete.value(name, QString::fromUtf8(name));
            }
            break;
        case 'E':
            ++stand.anweisungen;
            break;
        case 'S':
        case 'F':
            ++stand.runden;
            break;
        default:
            break;
        }
    }

    // Takes the stream in whatever pieces read() delivers: kopf and rest keep the state between
    // calls, so a header of 5 bytes may come as 2 and then 3. One piece may also hold several
    // messages.
    void folge(Leser &l, const char *d, qint64 n)
    {
        while (n > 0) {
            if (l.rest > 0) {
                const qint64 k = std::min(l.rest, n);
                if (l.typ == 'Q' || l.typ == 'P' || l.typ == 'B')
                    l.rumpf.append(d, qsizetype(k));
                l.rest -= k;
                d += k;
                n -= k;
                if (l.rest == 0 && !l.start)
                    nachricht(l);
                continue;
            }
            const int kopfLaenge = l.start ? 8 : 5;
            const qint64 k = std::min<qint64>(kopfLaenge - l.kopf.size(), n);
            l.kopf.append(d, qsizetype(k));
            d += k;
            n -= k;
            if (l.kopf.size() < kopfLaenge)
                continue;
            const auto *p = reinterpret_cast<const unsigned char *>(l.kopf.constData());
            l.rumpf.clear();
            if (l.start) {
                const quint32 laenge = be32(p);
                const quint32 code = be32(p + 4);
                // SSL and GSS requests come before the real start message.
                if (code == 80877103 || code == 80877104) {
                    // start stays true, so the next 8 bytes are read as a start header again.
                    l.rest = 0;
                } else {
                    l.start = false;
                    // The start message has no type byte, and its length counts itself and the
                    // code: a length of 40 leaves 32 bytes.
                    l.rest = qint64(laenge) - 8;
                }
                l.typ = 0;
            } else {
                l.typ = char(p[0]);
                // This length counts itself but not the type byte. A Sync has length 4, so nothing
                // is left to come and it must be counted here, since the branch above runs only
                // for a body.
                l.rest = qint64(be32(p + 1)) - 4;
                if (l.rest == 0)
                    nachricht(l);
            }
            l.kopf.clear();
        }
    }
};

PgZaehler::PgZaehler(const QString &host, int port, bool protokoll)
    : m_i(std::make_unique<Intern>())
{
    m_i->host = host;
    m_i->port = port;
    m_i->protokoll = protokoll;
    m_i->hoerer = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a {};
    // The port stays 0, so the system picks a free one, which getsockname() then reports. On a
    // failure m_port stays 0 and no thread starts.
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    if (m_i->hoerer < 0 || bind(m_i->hoerer, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
        || listen(m_i->hoerer, 16) != 0
        || getsockname(m_i->hoerer, reinterpret_cast<sockaddr *>(&a), &l) != 0
        || pipe(m_i->wecker) != 0)
        return;
    m_port = ntohs(a.sin_port);
    m_faden = std::thread([this] { laufe(); });
}

PgZaehler::~PgZaehler()
{
    // poll() waits without a time limit, so the flag alone would not wake the thread; the byte in
    // the pipe does. The descriptors are closed after the join because the thread uses them until
    // then.
    m_i->ende = true;
    if (m_i->wecker[1] >= 0 && write(m_i->wecker[1], "x", 1) < 0)
        m_i->ende = true;
    if (m_faden.joinable())
        m_faden.join();
    for (const Intern::Paar &p : m_i->paare) {
        close(p.klient);
        close(p.server);
    }
    for (const int fd : {m_i->hoerer, m_i->wecker[0], m_i->wecker[1]})
        if (fd >= 0)
            close(fd);
}

void PgZaehler::laufe()
{
    Intern &i = *m_i;
    std::vector<char> puffer(1 << 16);
    while (!i.ende) {
        // Entry 0 is the listener and 1 the pipe; pair n has its client at 2 + 2n and its server
        // at 3 + 2n, so pair 1 is at 4 and 5.
        std::vector<pollfd> fds {{i.hoerer, POLLIN, 0}, {i.wecker[0], POLLIN, 0}};
        for (const Intern::Paar &p : i.paare) {
            fds.push_back({p.klient, POLLIN, 0});
            fds.push_back({p.server, POLLIN, 0});
        }
        if (poll(fds.data(), nfds_t(fds.size()), -1) < 0)
            continue;
        if (fds[1].revents)
            break;
        if (fds[0].revents & POLLIN) {
            const int k = accept(i.hoerer, nullptr, nullptr);
            if (k >= 0) {
                const int ja = 1;
                setsockopt(k, IPPROTO_TCP, TCP_NODELAY, &ja, sizeof ja);
                const int s = verbinde(i.host, i.port);
                if (s < 0)
                    close(k);
                else
                    i.paare.push_back({k, s, {}});
            }
        }
        // Only the pairs this poll watched: one accepted just now has no entries in fds yet, and
        // what lies past them is not its sockets' state.
        const size_t gepollt = fds.size() / 2 - 1;
        std::vector<size_t> zu;
        for (size_t n = 0; n < gepollt; ++n) {
            Intern::Paar &p = i.paare[n];
            bool geschlossen = false;
            for (const bool vomKlient : {true, false}) {
                const pollfd &f = fds[2 + 2 * n + (vomKlient ? 0 : 1)];
                if (!(f.revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                // Hang-ups and errors are read too: data still waiting is passed on first, and a
                // later read returns 0 or less and closes the pair.
                const ssize_t r = read(f.fd, puffer.data(), puffer.size());
                if (r <= 0) {
                    geschlossen = true;
                    break;
                }
                // Counting comes before forwarding, so once a client has its answer, the request
                // is already in Zaehler().
                if (vomKlient)
                    i.folge(p.leser, puffer.data(), r);
                else if (p.leser.start && r == 1 && puffer[0] == 'S') {
                    // A single 'S' before the start message is the server's consent to encryption;
                    // what follows cannot be parsed.
                    std::lock_guard<std::mutex> g(i.sperre);
                    i.stand.lesbar = false;
                }
                const int ziel = vomKlient ? p.server : p.klient;
                for (ssize_t w = 0; w < r;) {
                    const ssize_t k = write(ziel, puffer.data() + w, size_t(r - w));
                    if (k <= 0) {
                        geschlossen = true;
                        break;
                    }
                    w += k;
                }
            }
            if (geschlossen)
                zu.push_back(n);
        }
        // From the back, so that the remaining indices stay right: with 1 and 3 to close, erasing
        // 1 first would move pair 3 to 2.
        for (auto it = zu.rbegin(); it != zu.rend(); ++it) {
            close(i.paare[*it].klient);
            close(i.paare[*it].server);
            i.paare.erase(i.paare.begin() + std::ptrdiff_t(*it));
        }
    }
}

PgZaehler::Stand PgZaehler::Zaehler() const
{
    std::lock_guard<std::mutex> g(m_i->sperre);
    return m_i->stand;
}

// The readers keep their prepared statements, so one prepared before the reset still gives its
// text when it is executed afterwards.
void PgZaehler::Zuruecksetzen()
{
    std::lock_guard<std::mutex> g(m_i->sperre);
    m_i->stand = Stand();
    m_i->texte.clear();
}

QStringList PgZaehler::Texte() const
{
    std::lock_guard<std::mutex> g(m_i->sperre);
    return m_i->texte;
}

QString PgZaehler::Zusammenfassung() const
{
    QMap<QString, int> anzahl;
    const QStringList texte = Texte();
    // Texts that differ only in white space, or only after their first 160 characters, count as
    // one.
    for (const QString &t : texte)
        ++anzahl[t.simplified().left(160)];
    QList<std::pair<int, QString>> liste;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        liste.append({it.value(), it.key()});
    std::sort(liste.begin(), liste.end(), [](const auto &a, const auto &b) {
        return a.first > b.first;
    });
    QString aus;
    for (const auto &[n, t] : liste)
        aus += QStringLiteral("%1  %2\n").arg(n, 5).arg(t);
    return aus;
}
