/*
 * Sorts addresses into loopback, private and other ones, and from that picks where the server
 * listens and which address the user is shown. The peer test and both selections rest on Erlaubt,
 * so a change to its ranges changes all three. AnzeigeAdresse takes the list that LauschAdressen
 * gives and ranks its entries.
 */
#include "core/sync/SyncAdressen.h"

#include <QNetworkInterface>

namespace SyncAdressen {

namespace {

bool imNetz(quint32 a, quint32 netz, int bits)
{
    const quint32 maske = bits == 0 ? 0 : ~quint32(0) << (32 - bits);
    return (a & maske) == (netz & maske);
}

} // namespace

bool IstLoopback(const QHostAddress &a)
{
    bool v4 = false;
    const quint32 x = a.toIPv4Address(&v4);
    if (v4)
        return imNetz(x, 0x7F000000, 8);
    return a == QHostAddress(QHostAddress::LocalHostIPv6);
}

bool Erlaubt(const QHostAddress &a)
{
    bool v4 = false;
    const quint32 x = a.toIPv4Address(&v4);
    if (v4) {
        return imNetz(x, 0x7F000000, 8) || imNetz(x, 0x0A000000, 8)
            || imNetz(x, 0xAC100000, 12) || imNetz(x, 0xC0A80000, 16)
            || imNetz(x, 0xA9FE0000, 16);
    }
    if (a.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    if (IstLoopback(a))
        return true;
    const Q_IPV6ADDR b = a.toIPv6Address();
    // The mask 0xFE lets both fc and fd pass as the first byte (fc00::/7); fe80::/10 also needs
    // the top two bits of the second byte.
    return (b[0] & 0xFE) == 0xFC || (b[0] == 0xFE && (b[1] & 0xC0) == 0x80);
}

QList<QHostAddress> LauschAdressen(const QList<QHostAddress> &schnittstellen)
{
    QList<QHostAddress> out {QHostAddress(QHostAddress::LocalHost)};
    for (const QHostAddress &a : schnittstellen) {
        // Link-local IPv6 needs a scope per interface; the phones reach us by IPv4 or ULA.
        if (IstLoopback(a) || !Erlaubt(a) || !a.scopeId().isEmpty())
            continue;
        if (!out.contains(a))
            out << a;
    }
    return out;
}

QList<QHostAddress> LauschAdressen()
{
    return LauschAdressen(QNetworkInterface::allAddresses());
}

QString AnzeigeAdresse(const QList<QHostAddress> &lausch)
{
    // Home routers hand out 192.168/16, then 10/8; 172.16/12 is often a container bridge.
    const auto rang = [](const QHostAddress &a) {
        if (IstLoopback(a) || !Erlaubt(a))
            return -1;
        bool v4 = false;
        const quint32 x = a.toIPv4Address(&v4);
        if (v4) {
            if (imNetz(x, 0xC0A80000, 16))
                return 0;
            if (imNetz(x, 0x0A000000, 8))
                return 1;
            if (imNetz(x, 0xAC100000, 12))
                return 2;
            return 4; // 169.254/16: reachable only on the same link
        }
        return (a.toIPv6Address()[0] & 0xFE) == 0xFC ? 3 : 5;
    };
    QString beste;
    int besterRang = -1;
    for (const QHostAddress &a : lausch) {
        const int r = rang(a);
        // A lower rank wins and the first of equal rank stays, so the order of the list decides
        // between two addresses of one range.
        if (r >= 0 && (besterRang < 0 || r < besterRang)) {
            besterRang = r;
            bool v4 = false;
            const quint32 x = a.toIPv4Address(&v4);
            beste = v4 ? QHostAddress(x).toString() : a.toString();
        }
    }
    return beste;
}

} // namespace SyncAdressen
