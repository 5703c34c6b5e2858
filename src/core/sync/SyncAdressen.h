#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

// The addresses the sync server listens on and the peers it answers.
namespace SyncAdressen {

// Whether a peer may talk to the server at all: loopback and the private ranges (10/8,
// 172.16/12, 192.168/16, 169.254/16, fc00::/7, fe80::/10), IPv4-mapped forms included.
bool Erlaubt(const QHostAddress &a);
bool IstLoopback(const QHostAddress &a);
// Loopback and this computer's private addresses: where the server listens.
QList<QHostAddress> LauschAdressen();
// The same chosen from the given interface addresses.
QList<QHostAddress> LauschAdressen(const QList<QHostAddress> &schnittstellen);
// The address to show the user: one the listener serves that a phone can reach, a home
// network's private IPv4 range first; empty when there is none.
QString AnzeigeAdresse(const QList<QHostAddress> &lausch);

} // namespace SyncAdressen
