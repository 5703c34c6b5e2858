#pragma once

#include "core/sync/SyncZustand.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The HTTP side of the sync server without the sockets: requests cut out of the bytes of one
// connection, the answers, and the long-message and repeat handling of one phone.
namespace SyncHttp {

constexpr qsizetype MaxKopf = 16 * 1024;
constexpr qsizetype MaxAnfrage = 16 * 1024 * 1024;

struct Anfrage
{
    QString methode;
    QByteArray kopf; // request line and headers
    QByteArray rumpf;
};

enum class Stand {
    Unvollstaendig, // wait for more bytes
    Fertig,         // a request was taken out of the buffer
    ZuGross,        // headers or body beyond their limit
    Web,            // sent by a browser page (Origin or Sec-Fetch- headers)
    Kaputt,         // no request line, an unreadable Content-Length
};

// Takes the next request out of puffer. A body with Content-Length waits until it is whole;
// one without is what has arrived with the headers.
Stand NaechsteAnfrage(QByteArray &puffer, Anfrage &anfrage);

// "HTTP/1.1 200 N/A" with Content-Length and the body in UTF-8.
QByteArray Antwort(const QString &rumpf);
// The one page a browser gets, whatever it asks for.
QString FehlerSeite();

// What the server keeps per phone.
struct Gegenstelle
{
    QString headerPuffer;
    QString letztParameter;
    QString letztRueck;
    Synchronisieren::Zustand zustand;
};

// The long message a phone may collect.
constexpr qsizetype MaxLangeNachricht = 16 * 1024 * 1024;

// Answers the MML of a POST: short messages, the pieces of a long one, repeats.
using Dispatcher = std::function<QString(Synchronisieren::Zustand &, const QString &)>;
// Shown the long message so far after each piece, and once more whole (ende) before it is
// carried out.
using Voraus = std::function<void(Synchronisieren::Zustand &, const QString &, bool ende)>;
QString BearbeiteParameter(Gegenstelle &g, const QString &anfrage, const Dispatcher &ausfuehren,
                           const Voraus &voraus = {});

} // namespace SyncHttp
