/*
 * Builds a picture's web address from a template and downloads the picture through a temporary
 * file. Starte drops a running download, opens the file, starts the overall timer and sends the
 * request; lesen appends the data as it arrives, and ende follows a redirect, reports a failure or
 * decodes the file. Timer, reply and file belong to one download and are released together by
 * aufraeumen. That happens before Fertig is emitted, so Laeuft is already false when a receiver
 * hears of the end.
 */
#include "core/modeleditor/WebBild.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/util/Einstellungen.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>

namespace WebBild {

namespace {

// Example: "03/10 a" becomes "03%2F10%20a", so the slash starts no new path segment. The encoded
// form is plain ASCII, so Latin-1 loses nothing.
QString kodiere(const QString &wert)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(wert));
}

// The statuses that name the picture's new address; 305 ("use proxy") is no move.
bool IstUmleitung(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

QString FuelleVorlage(const QString &vorlage, const StringUtils::WebFetchFelder &felder)
{
    // The name of level n lands at index n - 1, matching the order of felder.kategorie.
    QStringList namen;
    for (int n = 1; n <= 5; ++n)
        namen << Einstellungen::KategorienName(n);
    return FuelleVorlage(vorlage, felder, namen);
}

QString FuelleVorlage(const QString &vorlage, const StringUtils::WebFetchFelder &felder,
                      const QStringList &kategorienNamen)
{
    // The values are encoded before they are filled in; encoding the finished address would also
    // change the template's own slashes and question marks.
    StringUtils::WebFetchFelder k;
    for (int n = 0; n < 5; ++n)
        k.kategorie[n] = kodiere(felder.kategorie[n]);
    k.gesellschaft = kodiere(felder.gesellschaft);
    k.baureihe = kodiere(felder.baureihe);
    k.betriebsNr = kodiere(felder.betriebsNr);
    k.hersteller = kodiere(felder.hersteller);
    k.epoche = kodiere(felder.epoche);
    k.artikelNr = kodiere(felder.artikelNr);
    k.serienNr = kodiere(felder.serienNr);
    k.haendler = kodiere(felder.haendler);
    return StringUtils::WebFetchParameter(vorlage, k, kategorienNamen);
}

QUrl Adresse(const QString &gefuellt)
{
    const qsizetype p = gefuellt.lastIndexOf(QLatin1Char('/'));
    if (p < 0 || gefuellt.size() - p - 1 < 5)
        return QUrl();
    const QUrl url(gefuellt, QUrl::TolerantMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return QUrl();
    return url;
}

Laden::Laden(QNetworkAccessManager *netz, QObject *parent)
    : QObject(parent)
    , m_netz(netz)
{
}

Laden::~Laden()
{
    // A reply still running is disconnected here, so it cannot call into the destroyed object.
    aufraeumen();
}

void Laden::Starte(const QUrl &adresse)
{
    aufraeumen();
    m_datei = std::make_unique<QTemporaryFile>(
        QDir::temp().filePath(QStringLiteral("GleisbuchXXXXXX")));
    if (!m_datei->open()) {
        m_datei.reset();
        // Reported after returning, like every other end of a download.
        QTimer::singleShot(0, this, [this] { Q_EMIT Fertig(QImage(), Fehler::KeinBild, 0); });
        return;
    }
    // The redirect count runs over the whole chain, while m_bytes starts again with each address.
    m_umleitungen = 0;
    m_bytes = 0;
    m_gesamt = new QTimer(this);
    m_gesamt->setSingleShot(true);
    connect(m_gesamt, &QTimer::timeout, this, [this] { scheitern(Fehler::Zeit, 0); });
    // This timer is not restarted on a redirect, so it bounds the chain as a whole; stilleMs
    // applies to each request. Limits set during a download no longer change it.
    m_gesamt->start(m_grenzen.gesamtMs);
    anfrage(adresse);
}

void Laden::Abbrechen()
{
    aufraeumen();
}

void Laden::anfrage(const QUrl &adresse)
{
    QNetworkRequest r(adresse);
    // With the manual policy Qt hands the redirect to ende, which counts it and checks its scheme.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    r.setTransferTimeout(m_grenzen.stilleMs);
    m_antwort = m_netz->get(r);
    connect(m_antwort, &QNetworkReply::readyRead, this, &Laden::lesen);
    connect(m_antwort, &QNetworkReply::finished, this, &Laden::ende);
}

void Laden::lesen()
{
    if (!m_antwort || !m_datei)
        return;
    const int status = m_antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray teil = m_antwort->readAll();
    // A moved address's own body is not the picture.
    if (IstUmleitung(status))
        return;
    // Counted before writing, so the file never grows past maxBytes; a body of exactly that size
    // is accepted.
    m_bytes += teil.size();
    if (m_bytes > m_grenzen.maxBytes) {
        scheitern(Fehler::ZuGross, 0);
        return;
    }
    if (m_datei->write(teil) != teil.size()) {
        scheitern(Fehler::KeinBild, 0);
        return;
    }
    Q_EMIT Empfangen();
}

void Laden::ende()
{
    QNetworkReply *a = m_antwort;
    // Only the current reply may end the download; a finished signal from any other one is
    // ignored.
    if (!a || sender() != a)
        return;
    const int status = a->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (IstUmleitung(status)) {
        const QUrl ziel
            = a->url().resolved(a->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        const QString schema = ziel.scheme().toLower();
        // Never from https down to plain http, where anyone on the way could swap the answer.
        const bool abwaerts
            = a->url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            && schema != QLatin1String("https");
        if (!ziel.isEmpty()) {
            // Counted before comparing: with a limit of 5 the fifth redirect is followed and the
            // sixth fails.
            if (++m_umleitungen > m_grenzen.maxUmleitungen || abwaerts
                || (schema != QLatin1String("http") && schema != QLatin1String("https"))) {
                scheitern(Fehler::Umleitung, status);
                return;
            }
            // Only the reply is let go, not the file or the overall timer, which the next request
            // goes on using. The file is emptied and rewound so that the new body starts at its
            // first byte.
            m_antwort.clear();
            a->deleteLater();
            m_datei->resize(0);
            m_datei->seek(0);
            m_bytes = 0;
            anfrage(ziel);
            return;
        }
    }
    const QNetworkReply::NetworkError netz = a->error();
    // Qt ends a request that exceeds its transfer timeout with one of these errors. The class's
    // own aborts do not arrive here, because aufraeumen disconnects first.
    if (netz == QNetworkReply::OperationCanceledError || netz == QNetworkReply::TimeoutError) {
        scheitern(Fehler::Zeit, int(netz));
        return;
    }
    // Without an HTTP answer the status attribute is missing and reads as 0. The status is judged
    // before the general network error, because Qt also sets an error for answers such as 404,
    // which should be reported with their status.
    if (status == 0) {
        scheitern(Fehler::Netz, int(netz));
        return;
    }
    if (status < 200 || status > 299) {
        scheitern(Fehler::Status, status);
        return;
    }
    if (netz != QNetworkReply::NoError) {
        // The connection broke off in the body.
        scheitern(Fehler::Netz, int(netz));
        return;
    }
    // Takes in whatever arrived since the last readyRead.
    lesen();
    if (!m_datei)
        return; // lesen failed and reported
    // The picture is read back by file name, so buffered bytes must be on disk first. The file has
    // to exist until the decoding is done, hence aufraeumen only afterwards.
    m_datei->flush();
    Hilfsroutinen::BildFehler fehler = Hilfsroutinen::BildFehler::Keiner;
    const QImage bild = Hilfsroutinen::GetBildByPfad(m_datei->fileName(), &fehler);
    aufraeumen();
    if (bild.isNull() || fehler != Hilfsroutinen::BildFehler::Keiner) {
        Q_EMIT Fertig(QImage(),
                      fehler == Hilfsroutinen::BildFehler::ZuGross ? Fehler::ZuGross
                                                                   : Fehler::KeinBild,
                      status);
        return;
    }
    Q_EMIT Fertig(bild, Fehler::Keiner, status);
}

void Laden::scheitern(Fehler f, int code)
{
    aufraeumen();
    Q_EMIT Fertig(QImage(), f, code);
}

void Laden::aufraeumen()
{
    if (m_gesamt) {
        m_gesamt->stop();
        m_gesamt->deleteLater();
        m_gesamt = nullptr;
    }
    // abort emits finished at once, so the pointer is cleared and the signals are disconnected
    // before it; otherwise ende would run in the middle of the cleanup. Calling this with nothing
    // running does no harm.
    if (QNetworkReply *a = m_antwort) {
        m_antwort.clear();
        a->disconnect(this);
        a->abort();
        a->deleteLater();
    }
    // Destroying the QTemporaryFile also removes it from disk.
    m_datei.reset();
}

} // namespace WebBild
