/*
 * Fetches an archive over HTTP into a QSaveFile, hashes it on the way, then commits or discards it
 * and tells the user the outcome. Starte needs the checksum to be set beforehand; it tests
 * checksum, address and file before anfrage sends the request. The reply's signals then drive
 * kopf, gelesen and fortschritt, and fertig either follows a redirect through anfrage again or
 * lets abschliessen decide. m_antwort marks a running transfer and is cleared before the outcome
 * is handled. Ende comes before the message and Fertig after it, for a refused start as well as
 * for a finished transfer.
 */
#include "core/update/UpdateLaden.h"

#include "core/prefs/Resourcen.h"
#include "core/update/UpdatePruefen.h"
#include "core/util/StringUtils.h"
#include "framework/Festschreiben.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// Built on first use, so it is ready whenever a setter or reader needs it; while it is empty,
// DownloadOrdner takes the user's real home folder.
QString &heimOrdner()
{
    static QString o;
    return o;
}

UpdateLaden::OeffnerFn &oeffner()
{
    static UpdateLaden::OeffnerFn fn;
    return fn;
}

// A hook that is set replaces the desktop completely, and its result is returned in place of the
// desktop's.
bool oeffne(const QUrl &url)
{
    return oeffner() ? oeffner()(url) : QDesktopServices::openUrl(url);
}

} // namespace

UpdateLaden::UpdateLaden(QObject *parent)
    : QObject(parent)
    , m_netz(new QNetworkAccessManager(this))
{
}

UpdateLaden::~UpdateLaden()
{
    // A download replaced by a newer one ends quietly; its target stays as it was.
    if (m_antwort) {
        // The order matters: abort() emits finished at once, which would run fertig with its
        // signals and messages inside the destructor.
        m_antwort->disconnect(this);
        m_antwort->abort();
    }
    if (m_datei)
        m_datei->cancelWriting();
}

void UpdateLaden::SetUpdateDatei(const QString &datei)
{
    m_updateDatei = datei;
}

void UpdateLaden::ResetUpdateDatei()
{
    m_updateDatei.clear();
}

QString UpdateLaden::DownloadOrdner()
{
    const QString heim = heimOrdner().isEmpty() ? QDir::homePath() : heimOrdner();
    return QDir(heim).filePath(QStringLiteral("Downloads"));
}

QString UpdateLaden::DownloadDatei()
{
    return QDir(DownloadOrdner()).filePath(QStringLiteral("Gleisbuch.zip"));
}

void UpdateLaden::SetzeHeimOrdner(const QString &ordner)
{
    heimOrdner() = ordner;
}

void UpdateLaden::SetzeOeffner(OeffnerFn fn)
{
    oeffner() = std::move(fn);
}

// ---- The transfer ------------------------------------------------------------------------------

void UpdateLaden::Starte(const QUrl &adresse, const QString &ziel)
{
    m_ziel = ziel;
    m_umleitungen = 0;
    // The refusal is queued, so its signals arrive only after Starte has returned, just as with a
    // real transfer. The text is captured by value because the inner lambda outlives this call,
    // and with this as context nothing runs once the object is gone.
    const auto ablehnen = [this](const QString &text) {
        m_datei.reset();
        QMetaObject::invokeMethod(
            this,
            [this, text] {
                Q_EMIT Ende();
                Hooks::Message(text);
                Q_EMIT Fertig(false);
            },
            Qt::QueuedConnection);
    };
    // An archive that cannot be checked is not fetched at all.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    // Only lower-case digits match, because SetzePruefsumme lowers its input and toHex later gives
    // lower case. A text of 63 digits is refused here, before the file is opened.
    if (!hex.match(QString::fromLatin1(m_pruefsumme)).hasMatch()) {
        ablehnen(StringUtils::ErsetzeText(ResKeinePruefsumme()));
        return;
    }
    m_datei = std::make_unique<QSaveFile>(ziel);
    // The address is tested first, so a forbidden one never opens the file. Opening before the
    // request means that a folder that cannot be written to costs no transfer.
    if (!UpdatePruefen::AdresseErlaubt(adresse) || !m_datei->open(QIODevice::WriteOnly)) {
        ablehnen(StringUtils::ErsetzeText(ResLadeFehler()));
        return;
    }
    anfrage(adresse);
}

// Runs for the first address and again for each redirect that is followed. It resets what belongs
// to one connection, the digest included, but keeps m_umleitungen and the open file; nothing of a
// redirect's body is in that file, because gelesen drops it.
void UpdateLaden::anfrage(const QUrl &adresse)
{
    // The connection's start.
    GesamtGroesse = 0;
    Abgebrochen = false;
    m_umleiten = false;
    m_schreibFehler = false;
    m_bytes = 0;
    m_gezeigt = -1;
    m_hash.Neu();
    QNetworkRequest r(adresse);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The limit counts silence, not the whole duration: a slow transfer that keeps moving is not
    // cut off.
    r.setTransferTimeout(StilleMs);
    m_antwort = m_netz->get(r);
    // Memory stays flat: the body goes to the file as it comes.
    m_antwort->setReadBufferSize(1024 * 1024);
    connect(m_antwort, &QNetworkReply::metaDataChanged, this, &UpdateLaden::kopf);
    connect(m_antwort, &QNetworkReply::readyRead, this, &UpdateLaden::gelesen);
    connect(m_antwort, &QNetworkReply::downloadProgress, this, &UpdateLaden::fortschritt);
    connect(m_antwort, &QNetworkReply::finished, this, &UpdateLaden::fertig);
}

void UpdateLaden::kopf()
{
    if (!m_antwort)
        return;
    // Only a 301 that names a target counts as moved. A 302 or 307 leaves m_umleiten false and
    // later fails the 200 to 299 test in abschliessen.
    const int status = m_antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The body of a moved answer is not the archive.
    m_umleiten = status == 301 && !m_antwort->rawHeader("Location").trimmed().isEmpty();
}

void UpdateLaden::gelesen()
{
    if (!m_antwort)
        return;
    // The data is read even when it is then dropped, since the read buffer is limited and unread
    // bytes would hold up the transfer.
    const QByteArray teil = m_antwort->readAll();
    if (m_umleiten || m_schreibFehler || !m_datei)
        return;
    // The flag is set before abort(), because abort() emits finished and fertig must already know
    // of the failed write.
    if (m_datei->write(teil) != teil.size()) {
        m_schreibFehler = true;
        m_antwort->abort();
        return;
    }
    // Digest and count grow only after a successful write, so both describe exactly the bytes
    // handed to the file.
    m_hash.Dazu(teil);
    m_bytes += teil.size();
}

void UpdateLaden::fortschritt(qint64 empfangen, qint64 gesamt)
{
    if (m_umleiten)
        return;
    // An unknown size counts as 0, as after the connection.
    const qint64 total = qMax<qint64>(gesamt, 0);
    // GesamtGroesse begins at 0, so an unknown size emits no Start. A total of 5,000,000 bytes
    // emits Start(5000) once and makes the next step count as new.
    if (total != GesamtGroesse) {
        Q_EMIT Start(qint64(double(total) / 1000.0));
        GesamtGroesse = total;
        m_gezeigt = -1;
    }
    // The bar moves in thousandths at most: one signal per received piece would wake the
    // window thousands of times for nothing it can show.
    const qint64 stufe = total > 0 ? empfangen * 1000 / total : empfangen / (64 * 1024);
    // With a total of 5,000,000, receiving 1,234,567 bytes is step 246 and emits AktWert(1234);
    // nothing more goes out before 1,235,000 bytes. Without a known total a step is 64 KiB. The
    // final amount passes even if its step was already shown.
    if (stufe == m_gezeigt && empfangen != total)
        return;
    m_gezeigt = stufe;
    Q_EMIT AktWert(qint64(double(empfangen) / 1000.0));
}

void UpdateLaden::Abbrechen()
{
    // Set before abort(), which leads straight into fertig. With no transfer running only the flag
    // changes, and the next anfrage clears it.
    Abgebrochen = true;
    if (m_antwort)
        m_antwort->abort();
}

void UpdateLaden::fertig()
{
    QNetworkReply *a = m_antwort;
    if (!a)
        return;
    // What came with the end is still to be written.
    if (!Abgebrochen && !m_schreibFehler)
        gelesen();
    // Cleared before any signal or message, so a slot sees Laeuft() as false and a repeated
    // finished returns above. deleteLater keeps the reply readable for abschliessen.
    m_antwort.clear();
    a->deleteLater();

    // A redirect that is not followed falls through with m_umleiten still true, and abschliessen
    // then reports a load error. Only valid targets are counted: five are followed, the sixth is
    // not.
    if (m_umleiten && !Abgebrochen && a->error() == QNetworkReply::NoError) {
        const QUrl ziel = UpdatePruefen::Umleitung(a->url(), a->rawHeader("Location"));
        if (ziel.isValid() && ++m_umleitungen <= MaxUmleitungen) {
            anfrage(ziel);
            return;
        }
    }
    Q_EMIT Ende();
    const bool gespeichert = abschliessen(a);
    Q_EMIT Fertig(gespeichert);
}

bool UpdateLaden::abschliessen(QNetworkReply *a)
{
    const int status = a->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto verwerfen = [this] {
        if (m_datei)
            m_datei->cancelWriting();
        m_datei.reset();
    };
    // Tested ahead of the cancel, so cancelling during the body of a 404 answer still reports the
    // load error.
    if (status == 403 || status == 404) {
        verwerfen();
        Hooks::Message(StringUtils::ErsetzeText(ResLadeFehler()));
        return false;
    }
    if (Abgebrochen) {
        verwerfen();
        Hooks::Message(ResAbgebrochen());
        return false;
    }
    // Only a whole body with a success status is the archive: an error page, a broken
    // transfer, a body shorter than announced or one with another checksum is not.
    const QVariant laenge = a->header(QNetworkRequest::ContentLengthHeader);
    // An answer may come without a Content-Length, for example a chunked one; the byte count is
    // then not compared and the checksum has to settle it.
    bool ok = !m_umleiten && !m_schreibFehler && a->error() == QNetworkReply::NoError
        && status >= 200 && status < 300 && (!laenge.isValid() || laenge.toLongLong() == m_bytes);
    // Ergebnis closes the digest, so it is asked once, after the cheaper tests. A failed digest
    // gives empty text, which cannot match because an empty checksum is ruled out first.
    if (ok)
        ok = !m_pruefsumme.isEmpty() && m_hash.Ergebnis().toHex() == m_pruefsumme;
    // The file is handed over for good only when status, length and checksum have all passed.
    if (ok)
        ok = m_datei && Datei::Festschreiben(*m_datei);
    if (!ok) {
        verwerfen();
        Hooks::Message(StringUtils::ErsetzeText(ResLadeFehler()));
        return false;
    }
    // The file object goes first, so this class no longer holds the archive when InstalliereUpdate
    // opens it. Both ways below request the program's end before fertig emits Fertig(true).
    m_datei.reset();
    if (m_updateDatei.isEmpty()) {
        Hooks::Message(ResKomplett());
        Hooks::RequestQuit();
        return true;
    }
    InstalliereUpdate();
    return true;
}

// ---- Installation ------------------------------------------------------------------------------

void UpdateLaden::EntferneAltesUpdate()
{
    // Only the fixed folder under the home folder, and never through a link: a link in its
    // place is removed itself, and links inside are removed without touching their targets.
    const QFileInfo downloads(DownloadOrdner());
    if (downloads.isSymLink() || !downloads.isDir())
        return;
    const QString pfad = QDir(downloads.filePath()).filePath(QStringLiteral("Gleisbuch"));
    const QFileInfo alt(pfad);
    // The link test must come first: isDir() follows links and would also be true for a link to a
    // folder.
    if (alt.isSymLink())
        QFile::remove(pfad);
    else if (alt.isDir())
        QDir(pfad).removeRecursively();
}

void UpdateLaden::InstalliereUpdate()
{
    // The old folder goes before the archive is opened; removed later, a freshly unpacked folder
    // of the same name could be deleted with it.
    EntferneAltesUpdate();
    Hooks::Question(StringUtils::ErsetzeText(ResInstallieren()), QString(),
                    {Resourcen::ResBeenden()});
    // An archive that is gone by now is skipped; the program folder is opened and the quit
    // requested all the same.
    if (!m_updateDatei.isEmpty() && QFileInfo::exists(m_updateDatei))
        oeffne(QUrl::fromLocalFile(m_updateDatei));
    oeffne(QUrl::fromLocalFile(Programm::Ordner()));
    Hooks::RequestQuit();
}

// ---- Texts -------------------------------------------------------------------------------------

QString UpdateLaden::ResLadeFehler()
{
    // Texts holding ^P pass through StringUtils::ErsetzeText before they are shown. The English
    // text and the last argument are both part of the translation key, so changing either one
    // loses the existing translations.
    return QCoreApplication::translate(
        "UpdateLaden",
        "It was not possible to load the file with the new version from theserver.\r \rPlease, "
        "try it over again, or load the archive with current version direct from our homepage. "
        "Afterwards you can install for ^P as described in the documentation.",
        "ResLadeFehler");
}

QString UpdateLaden::ResKeinePruefsumme()
{
    return QCoreApplication::translate(
        "UpdateLaden",
        "The new version was not loaded: the version page names no SHA-256 checksum for it, so "
        "the file could not be checked.\r\rPlease load the archive with the current version "
        "direct from our homepage and install ^P as described in the documentation.",
        "ResKeinePruefsumme");
}

QString UpdateLaden::ResAbgebrochen()
{
    return QCoreApplication::translate("UpdateLaden", "Download cancelled.", "ResAbgebrochen");
}

QString UpdateLaden::ResKomplett()
{
    return QCoreApplication::translate(
        "UpdateLaden",
        "The file was successfully loaded.\r\rPlease you unpack the file and install it in "
        "accordance with the description in the documentation.",
        "ResKomplett");
}

QString UpdateLaden::ResInstallieren()
{
    return QCoreApplication::translate(
        "UpdateLaden",
        "The new version of ^P has been loaded.\n\nPlease quit ^P and copy all files from the "
        "downloaded folder to the program folder.",
        "ResInstallieren");
}
