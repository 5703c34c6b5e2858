/*
 * Cuts whole requests out of a connection's growing receive buffer, wraps reply texts as HTTP
 * responses, and turns the messages inside requests into calls of the dispatcher. A message comes
 * either whole in one request or in pieces: a start, any number of content pieces, a finish. The
 * pieces gather in the Gegenstelle, which also keeps the last request and its reply, so one such
 * object has to serve all the requests of a message.
 */
#include "core/sync/SyncHttp.h"

#include "core/sync/SyncKodierung.h"
#include "core/util/StringUtils.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>

namespace SyncHttp {

namespace {

// Acknowledges a start or a content piece; the dispatcher's reply comes only with the finish.
const QString CNT = QStringLiteral("<MML><CNT></MML>");

} // namespace

// Changes puffer and anfrage only when it returns Fertig; on Unvollstaendig the caller keeps the
// buffer, appends more bytes and calls again.
Stand NaechsteAnfrage(QByteArray &puffer, Anfrage &anfrage)
{
    // Sought only where a header may end: the buffer grows by a block at a time up to a whole
    // body, and is looked at again each time.
    const QByteArrayView vorn = QByteArrayView(puffer).first(std::min(puffer.size(), MaxKopf + 4));
    qsizetype ende = vorn.indexOf("\r\n\r\n");
    qsizetype trenner = 4;
    const qsizetype lf = vorn.indexOf("\n\n");
    // Whichever blank line comes first ends the header, so a later one inside the body is not
    // taken for it.
    if (lf >= 0 && (ende < 0 || lf < ende)) {
        ende = lf;
        trenner = 2;
    }
    if (ende < 0)
        return puffer.size() > MaxKopf ? Stand::ZuGross : Stand::Unvollstaendig;
    if (ende > MaxKopf)
        return Stand::ZuGross;
    const QByteArray kopf = puffer.left(ende);
    const QList<QByteArray> zeilen = kopf.split('\n');
    const QByteArray ersteZeile = zeilen.value(0).trimmed();
    const qsizetype blank = ersteZeile.indexOf(' ');
    if (ersteZeile.isEmpty())
        return Stand::Kaputt;
    // -1 stands for no length given; 0 is a real length and means an empty body.
    qint64 laenge = -1;
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QByteArray z = zeilen.at(i).trimmed();
        const qsizetype dp = z.indexOf(':');
        if (dp <= 0)
            continue;
        const QByteArray name = z.left(dp).trimmed().toLower();
        // Browsers add these headers themselves, so a page's script cannot leave them out.
        if (name == "origin" || name.startsWith("sec-fetch-"))
            return Stand::Web;
        if (name == "content-length") {
            bool ok = false;
            const QByteArray wert = z.mid(dp + 1).trimmed();
            laenge = wert.toLongLong(&ok);
            // toLongLong takes a leading plus, which Content-Length, digits only, does not allow.
            if (!ok || laenge < 0 || wert.startsWith('+'))
                return Stand::Kaputt;
            if (laenge > MaxAnfrage)
                return Stand::ZuGross;
        }
    }
    const qsizetype start = ende + trenner;
    if (laenge >= 0 && puffer.size() - start < laenge)
        return Stand::Unvollstaendig;
    anfrage.methode = QString::fromLatin1(blank < 0 ? ersteZeile : ersteZeile.left(blank));
    anfrage.kopf = kopf;
    // With a length, bytes after the body stay in the buffer as the start of the next request;
    // without one, the body is whatever has arrived.
    if (laenge >= 0) {
        anfrage.rumpf = puffer.mid(start, laenge);
        puffer.remove(0, start + laenge);
    } else {
        anfrage.rumpf = puffer.mid(start);
        puffer.clear();
    }
    return Stand::Fertig;
}

QByteArray Antwort(const QString &rumpf)
{
    // The length counts UTF-8 bytes, not characters: "ü" is one QChar but two bytes.
    const QByteArray daten = rumpf.toUtf8();
    return QByteArrayLiteral("HTTP/1.1 200 N/A\r\nContent-Length: ")
        + QByteArray::number(daten.size()) + QByteArrayLiteral("\r\n\r\n") + daten;
}

QString FehlerSeite()
{
    const QString text = QCoreApplication::translate(
        "HTTPConnection",
        "If you see this page, you tried to reach the server of ^P with a browser. \r\rOnly the "
        "iOS app can use it.\r\r\r\r\r\r\r\r\r\r\r\r\r\r",
        "FehlerSeite");
    return StringUtils::ErsetzeText(text);
}

QString BearbeiteParameter(Gegenstelle &g, const QString &anfrage, const Dispatcher &ausfuehren,
                           const Voraus &voraus)
{
    using Synchronisieren::Fehler;
    // The two tags alone take 5 + 6 = 11 characters, so 12 is the least that holds any content.
    if (anfrage.size() < 12)
        return g.letztRueck = Fehler;
    // A request sent again gets the stored reply: it is not carried out twice, nor its piece
    // appended twice.
    if (anfrage == g.letztParameter)
        return g.letztRueck;
    g.letztParameter = anfrage;
    const qsizetype auf = Synchronisieren::FindeMarke(anfrage, u"<MML>");
    const qsizetype zu = Synchronisieren::FindeMarke(anfrage, u"</MML>");
    // In "<MML><Start></MML>" auf is 0 and zu is 12, which leaves the 7 characters from 5 on.
    if (auf < 0 || zu < 0 || zu < auf + 5)
        return g.letztRueck = Fehler;
    // A view: a piece of a long message is a megabyte, copied once, into the message.
    const QStringView inhalt = QStringView(anfrage).sliced(auf + 5, zu - auf - 5);
    if (inhalt.isEmpty())
        return g.letztRueck = Fehler;
    // The text without the first of the marker, as before and after it.
    const auto ohne = [&inhalt](qsizetype i, QStringView marker) {
        return std::pair {inhalt.first(i), inhalt.sliced(i + marker.size())};
    };
    if (const qsizetype i = Synchronisieren::FindeMarke(inhalt, u"<ShortMessage>"); i >= 0) {
        const auto [vor, nach] = ohne(i, u"<ShortMessage>");
        return g.letztRueck = ausfuehren(g.zustand, vor.toString().append(nach));
    }
    if (inhalt.compare(QLatin1String("<Start>"), Qt::CaseInsensitive) == 0) {
        g.headerPuffer.clear();
        g.zustand.vorlauf.reset();
        return g.letztRueck = CNT;
    }
    if (const qsizetype i = Synchronisieren::FindeMarke(inhalt, u"<Content>"); i >= 0) {
        const auto [vor, nach] = ohne(i, u"<Content>");
        // Checked before appending, so the gathered text never exceeds the limit; a piece too many
        // discards all of it.
        if (g.headerPuffer.size() + vor.size() + nach.size() > MaxLangeNachricht) {
            g.headerPuffer.clear();
            g.zustand.vorlauf.reset();
            return g.letztRueck = Fehler;
        }
        g.headerPuffer.append(vor);
        g.headerPuffer.append(nach);
        if (voraus)
            voraus(g.zustand, g.headerPuffer, false);
        return g.letztRueck = CNT;
    }
    if (inhalt.compare(QLatin1String("<Finish>"), Qt::CaseInsensitive) == 0) {
        // The last call, marked true, comes before the dispatcher runs, and vorlauf is dropped
        // only after it. The gathered text stays until the next start clears it.
        if (voraus)
            voraus(g.zustand, g.headerPuffer, true);
        g.letztRueck = ausfuehren(g.zustand, g.headerPuffer);
        g.zustand.vorlauf.reset();
        return g.letztRueck;
    }
    return g.letztRueck = Fehler;
}

} // namespace SyncHttp
