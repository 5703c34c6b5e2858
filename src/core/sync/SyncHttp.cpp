#include "core/sync/SyncHttp.h"

#include "core/sync/SyncKodierung.h"
#include "core/util/StringUtils.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>

namespace SyncHttp {

namespace {

const QString CNT = QStringLiteral("<MML><CNT></MML>");

} // namespace

Stand NaechsteAnfrage(QByteArray &puffer, Anfrage &anfrage)
{
    // Sought only where a header may end: the buffer grows by a block at a time up to a whole
    // body, and is looked at again each time.
    const QByteArrayView vorn = QByteArrayView(puffer).first(std::min(puffer.size(), MaxKopf + 4));
    qsizetype ende = vorn.indexOf("\r\n\r\n");
    qsizetype trenner = 4;
    const qsizetype lf = vorn.indexOf("\n\n");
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
    qint64 laenge = -1;
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QByteArray z = zeilen.at(i).trimmed();
        const qsizetype dp = z.indexOf(':');
        if (dp <= 0)
            continue;
        const QByteArray name = z.left(dp).trimmed().toLower();
        if (name == "origin" || name.startsWith("sec-fetch-"))
            return Stand::Web;
        if (name == "content-length") {
            bool ok = false;
            const QByteArray wert = z.mid(dp + 1).trimmed();
            laenge = wert.toLongLong(&ok);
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

QString BearbeiteParameter(Gegenstelle &g, const QString &anfrage, const Dispatcher &ausfuehren)
{
    using Synchronisieren::Fehler;
    if (anfrage.size() < 12)
        return g.letztRueck = Fehler;
    if (anfrage == g.letztParameter)
        return g.letztRueck;
    g.letztParameter = anfrage;
    const qsizetype auf = Synchronisieren::FindeMarke(anfrage, u"<MML>");
    const qsizetype zu = Synchronisieren::FindeMarke(anfrage, u"</MML>");
    if (auf < 0 || zu < 0 || zu < auf + 5)
        return g.letztRueck = Fehler;
    QString inhalt = anfrage.mid(auf + 5, zu - auf - 5);
    if (inhalt.isEmpty())
        return g.letztRueck = Fehler;
    const auto entferne = [&inhalt](QStringView marker) {
        const qsizetype i = Synchronisieren::FindeMarke(inhalt, marker);
        if (i < 0)
            return false;
        inhalt.remove(i, marker.size());
        return true;
    };
    if (entferne(u"<ShortMessage>"))
        return g.letztRueck = ausfuehren(g.zustand, inhalt);
    if (inhalt.compare(QLatin1String("<Start>"), Qt::CaseInsensitive) == 0) {
        g.headerPuffer.clear();
        return g.letztRueck = CNT;
    }
    if (entferne(u"<Content>")) {
        if (g.headerPuffer.size() + inhalt.size() > MaxLangeNachricht) {
            g.headerPuffer.clear();
            return g.letztRueck = Fehler;
        }
        g.headerPuffer += inhalt;
        return g.letztRueck = CNT;
    }
    if (inhalt.compare(QLatin1String("<Finish>"), Qt::CaseInsensitive) == 0)
        return g.letztRueck = ausfuehren(g.zustand, g.headerPuffer);
    return g.letztRueck = Fehler;
}

} // namespace SyncHttp
