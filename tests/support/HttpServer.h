#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

// A small HTTP server on 127.0.0.1 for the tests of the program's downloads: each path answers
// as scripted, with status, headers and body, or with a transfer that stalls, breaks off or
// streams a large body in pieces.
class HttpServer : public QTcpServer
{
public:
    struct Antwort
    {
        int status = 200;
        QByteArray kopf; // further header lines, each ending in "\r\n"
        QByteArray koerper;
        enum class Art {
            Ganz, // the body with its length
            Still, // headers, then silence
            Bruch, // announces more than it sends, then closes
            Strom, // streams laenge bytes of 'x' in pieces
            OhneLaenge, // the body without a length, ended by closing
        } art
            = Art::Ganz;
        qint64 laenge = 0;
    };

    HttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { lies(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }

    void Setze(const QByteArray &pfad, const Antwort &a) { m_antworten.insert(pfad, a); }
    QString Url(const QByteArray &pfad) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2")
            .arg(serverPort())
            .arg(QString::fromLatin1(pfad));
    }
    // The paths asked for, in order.
    QList<QByteArray> anfragen;

private:
    void lies(QTcpSocket *s)
    {
        QByteArray &puffer = m_puffer[s];
        puffer += s->readAll();
        if (!puffer.contains("\r\n\r\n"))
            return;
        const QByteArray pfad = puffer.split(' ').value(1);
        m_puffer.remove(s);
        anfragen << pfad;
        const auto it = m_antworten.constFind(pfad);
        antworte(s, it == m_antworten.constEnd() ? Antwort {404, {}, "not here"} : *it);
    }

    static QByteArray kopf(const Antwort &a, qint64 laenge, bool mitLaenge = true)
    {
        QByteArray k = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\n" + a.kopf;
        if (mitLaenge)
            k += "Content-Length: " + QByteArray::number(laenge) + "\r\n";
        return k + "Connection: close\r\n\r\n";
    }

    void antworte(QTcpSocket *s, const Antwort &a)
    {
        switch (a.art) {
        case Antwort::Art::Ganz:
            s->write(kopf(a, a.koerper.size()) + a.koerper);
            s->disconnectFromHost();
            break;
        case Antwort::Art::OhneLaenge:
            s->write(kopf(a, 0, false) + a.koerper);
            s->disconnectFromHost();
            break;
        case Antwort::Art::Still:
            s->write(kopf(a, a.laenge));
            break;
        case Antwort::Art::Bruch:
            s->write(kopf(a, a.koerper.size() + 1000) + a.koerper);
            s->flush();
            s->disconnectFromHost();
            break;
        case Antwort::Art::Strom: {
            s->write(kopf(a, a.laenge));
            auto rest = std::make_shared<qint64>(a.laenge);
            const auto weiter = [s, rest] {
                static const QByteArray stueck(256 * 1024, 'x');
                // Keep the socket's buffer small: write on only when it has drained.
                while (*rest > 0 && s->bytesToWrite() < 1024 * 1024) {
                    const qint64 n = qMin<qint64>(*rest, stueck.size());
                    s->write(stueck.constData(), n);
                    *rest -= n;
                }
                if (*rest == 0) {
                    *rest = -1;
                    s->disconnectFromHost();
                }
            };
            connect(s, &QTcpSocket::bytesWritten, s, weiter);
            weiter();
            break;
        }
        }
    }

    QHash<QByteArray, Antwort> m_antworten;
    QHash<QTcpSocket *, QByteArray> m_puffer;
};
