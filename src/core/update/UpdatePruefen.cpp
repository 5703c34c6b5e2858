/*
 * Fetches a version page, reads the version from it and either reports the result or calls the
 * question hook. A Pruefung runs from Starte through anfrage and gelesen to fertig, which chooses
 * between error, redirect and page; ende then emits Beendet and schedules the object's deletion,
 * so it must live on the heap and serve one check. AdresseErlaubt guards the first address and,
 * through Umleitung, each later one. The page address, the hook and the open-question flag are
 * shared by the whole process.
 */
#include "core/update/UpdatePruefen.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#ifndef GB_UPDATE_URL
#define GB_UPDATE_URL ""
#endif

namespace UpdatePruefen {

namespace {

QUrl &adresse()
{
    static QUrl a(QString::fromUtf8(GB_UPDATE_URL));
    return a;
}

FrageFn &frage()
{
    static FrageFn fn;
    return fn;
}

// A question window is open: a page that arrives meanwhile opens no second one.
bool frageOffen = false;

bool istLoopback(const QUrl &url)
{
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress host(url.host());
    return !host.isNull() && host.isLoopback();
}

} // namespace

QUrl VersionsAdresse()
{
    return adresse();
}

void SetzeVersionsAdresse(const QUrl &a)
{
    adresse() = a;
}

QUrl DownloadAdresse()
{
    const QUrl seite = VersionsAdresse();
    if (!seite.isValid() || seite.isEmpty())
        return QUrl();
    QUrl archiv = seite;
    // Scheme, host and port stay those of the version page; path, query and fragment are replaced.
    archiv.setPath(QStringLiteral("/Media/Programme/GleisbuchARM.zip"));
    archiv.setQuery(QString());
    archiv.setFragment(QString());
    return archiv;
}

bool AdresseErlaubt(const QUrl &a)
{
    // Relative addresses and local file paths have no host and end here.
    if (!a.isValid() || a.host().isEmpty())
        return false;
    const QString schema = a.scheme().toLower();
    return schema == QLatin1String("https") || (schema == QLatin1String("http") && istLoopback(a));
}

QUrl Umleitung(const QUrl &von, const QByteArray &location)
{
    const QByteArray text = location.trimmed();
    if (text.isEmpty())
        return QUrl();
    // A relative Location takes scheme and host from the address that answered, so the rules below
    // test the complete target.
    const QUrl ziel = von.resolved(QUrl::fromEncoded(text));
    if (!AdresseErlaubt(ziel))
        return QUrl();
    // Never from https down to plain http.
    if (von.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && ziel.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return QUrl();
    return ziel;
}

QString GetWebVersion(const QString &seite)
{
    const int pos = seite.indexOf(QLatin1String("Version "));
    if (pos < 0)
        return QString();
    static const QString zeichen = QStringLiteral("1234567890,.");
    // 8 is the length of "Version " with its space. "Version 4,25 beta" gives "4,25", and "Version
    // x" gives an empty text, which Event_PageReceived treats as a page without a version.
    int ende = pos + 8;
    while (ende < seite.size() && zeichen.contains(seite.at(ende)))
        ++ende;
    return seite.mid(pos + 8, ende - pos - 8);
}

bool GleicheVersion(const QString &eigene, const QString &web)
{
    // Own "4.25.1" equals web "4.25", but own "4.2" does not. This tests for difference, not for
    // order. An empty web text would equal everything, so the caller must sort it out first.
    return eigene.left(web.size()) == web;
}

QByteArray Pruefsumme(const QString &seite)
{
    // Up to eight non-word characters, such as a colon and spaces, may stand before the digits.
    // The look-ahead rejects a longer run: 65 hex digits give no match instead of the first 64.
    static const QRegularExpression muster(
        QStringLiteral("SHA-?256\\W{0,8}([0-9A-Fa-f]{64})(?![0-9A-Fa-f])"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = muster.match(seite);
    return m.hasMatch() ? m.captured(1).toLatin1().toLower() : QByteArray();
}

void SetzeFrage(FrageFn fn)
{
    frage() = std::move(fn);
}

QString ResFehler()
{
    return QCoreApplication::translate(
        "UpdatePruefen",
        "No Internet connection could be established.\r\rThis may have different reasons. For "
        "example it can be posible that the proxy server does not allow connections.\r\rIf the "
        "error occurs permanently, you should deactivate the automatic update in the "
        "preferences.",
        "ResFehler");
}

QString ResVersionAktuell()
{
    return QCoreApplication::translate("UpdatePruefen", "This Version is up to date.",
                                       "ResVersionAktuell");
}

// ---- The check object --------------------------------------------------------------------------

Pruefung::Pruefung(QObject *parent)
    : QObject(parent)
    , m_netz(new QNetworkAccessManager(this))
{
}

Pruefung::~Pruefung()
{
    // Disconnected first, because abort() emits finished and fertig would otherwise run on an
    // object being destroyed.
    if (m_antwort) {
        m_antwort->disconnect(this);
        m_antwort->abort();
    }
}

void Pruefung::Starte(const QUrl &a)
{
    m_umleitungen = 0;
    // Without an address of the site, or one we may not use, nothing is sent.
    if (!AdresseErlaubt(a)) {
        // Queued, so that Beendet cannot arrive before Starte has returned to its caller.
        QMetaObject::invokeMethod(
            this,
            [this] {
                Event_Error();
                ende();
            },
            Qt::QueuedConnection);
        return;
    }
    anfrage(a);
}

void Pruefung::anfrage(const QUrl &a)
{
    // Page text and size flag belong to one request; m_umleitungen is kept, since it counts over
    // the whole chain.
    m_seite.clear();
    m_zuGross = false;
    QNetworkRequest r(a);
    // Moved pages are followed here, by the rule above, not by Qt.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    r.setTransferTimeout(StilleMs);
    m_antwort = m_netz->get(r);
    connect(m_antwort, &QNetworkReply::readyRead, this, &Pruefung::gelesen);
    connect(m_antwort, &QNetworkReply::finished, this, &Pruefung::fertig);
}

void Pruefung::gelesen()
{
    QNetworkReply *a = m_antwort;
    if (!a)
        return;
    // Tested before reading, so m_seite never grows beyond MaxSeite; a page of exactly 1,048,576
    // bytes still passes.
    if (m_seite.size() + a->bytesAvailable() > MaxSeite) {
        // No version page is that large: what comes is not the page.
        m_zuGross = true;
        // abort() leads into fertig before it returns, so the flag must already be set for the
        // error branch to be taken.
        a->abort();
        return;
    }
    m_seite += a->readAll();
}

void Pruefung::fertig()
{
    QNetworkReply *a = m_antwort;
    if (!a)
        return;
    // What came with the end is still to be read.
    if (!m_zuGross)
        gelesen();
    // The reply is let go only after the last read, because gelesen reaches it through m_antwort.
    a->deleteLater();
    m_antwort.clear();

    const QVariant status = a->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A 404 arrives as ContentNotFoundError (203) with a status, so its body is still read as a
    // page. RemoteHostClosedError (2) counts as a failure even if a status had come.
    const QNetworkReply::NetworkError fehler = a->error();
    // An answer with a status is a page, whatever the status; a transfer that broke off or
    // never reached a server is an error.
    const bool netzFehler = fehler != QNetworkReply::NoError
        && (!status.isValid() || (fehler >= 1 && fehler < 200)
            || fehler == QNetworkReply::ProtocolFailure
            || fehler == QNetworkReply::ProtocolUnknownError);
    if (m_zuGross || netzFehler) {
        Event_Error();
        ende();
        return;
    }
    if (status.toInt() == 301) {
        const QByteArray location = a->rawHeader("Location");
        if (!location.trimmed().isEmpty()) {
            const QUrl ziel = Umleitung(a->url(), location);
            // Five redirects are followed and the sixth is an error. A 301 without a Location
            // never gets here and is read as a page.
            if (!ziel.isValid() || ++m_umleitungen > MaxUmleitungen) {
                Event_Error();
                ende();
                return;
            }
            anfrage(ziel);
            return;
        }
    }
    Event_PageReceived(QString::fromUtf8(m_seite));
    ende();
}

void Pruefung::ende()
{
    Q_EMIT Beendet();
    // Deletion is deferred because this runs inside the object's own handlers.
    deleteLater();
}

void Pruefung::Event_Error()
{
    Hooks::Message(ResFehler());
}

void Pruefung::Event_PageReceived(const QString &seite)
{
    const QString eigene = StringUtils::GetProgVersion();
    const QString web = GetWebVersion(seite);
    if (web.isEmpty()) {
        // Without UpdateManuell, a page with no version and an equal version both pass silently;
        // Event_Error shows its message in either case.
        if (GlobaleDaten::UpdateManuell)
            Hooks::Message(ResFehler());
        return;
    }
    if (GleicheVersion(eigene, web)) {
        if (GlobaleDaten::UpdateManuell)
            Hooks::Message(ResVersionAktuell());
        return;
    }
    if (frageOffen || !frage())
        return;
    frageOffen = true;
    // The destructor clears the flag even if the hook throws; otherwise no question could open
    // again while the process runs.
    struct Zurueck
    {
        ~Zurueck() { frageOffen = false; }
    } zurueck;
    frage()(seite);
}

} // namespace UpdatePruefen
