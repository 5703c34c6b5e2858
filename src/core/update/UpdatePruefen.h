#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
#include <QNetworkReply>

// The version check: the version page fetched, its version read and compared with the
// program's own. Another version opens the question window through a hook that the windows
// layer fills.
namespace UpdatePruefen {

// The version page. Empty unless the build names one (GB_UPDATE_URL); tests set their own.
QUrl VersionsAdresse();
void SetzeVersionsAdresse(const QUrl &adresse);
// The update archive beside the version page on the same site.
QUrl DownloadAdresse();

// Where the program may fetch from: https, or plain http to this machine only.
bool AdresseErlaubt(const QUrl &adresse);
// The target of a moved page (301), resolved against the address that answered; invalid when
// it is missing, not allowed or less safe than the address it came from.
QUrl Umleitung(const QUrl &von, const QByteArray &location);

// The text after the first "Version " made only of digits, commas and points; may be empty.
QString GetWebVersion(const QString &seite);
// The own version cut to the length of the web version, compared as text.
bool GleicheVersion(const QString &eigene, const QString &web);
// The SHA-256 of the archive when the page names one after "SHA-256" (64 hex digits, lower
// case); empty otherwise.
QByteArray Pruefsumme(const QString &seite);

// Shows the question window for the page; returns when it has closed.
using FrageFn = std::function<void(const QString &seite)>;
void SetzeFrage(FrageFn fn);

constexpr int MaxUmleitungen = 5;
constexpr qint64 MaxSeite = 1024 * 1024;
constexpr int StilleMs = 30000;

QString ResFehler();
QString ResVersionAktuell();

// One check: started once, deletes itself after its page or its error has been handled.
class Pruefung : public QObject
{
    Q_OBJECT

public:
    explicit Pruefung(QObject *parent = nullptr);
    ~Pruefung() override;

    void Starte(const QUrl &adresse);

    void Event_Error();
    void Event_PageReceived(const QString &seite);

Q_SIGNALS:
    // The request has ended and its event has been handled.
    void Beendet();

private:
    void anfrage(const QUrl &adresse);
    void gelesen();
    void fertig();
    void ende();

    QNetworkAccessManager *m_netz;
    QPointer<QNetworkReply> m_antwort;
    QByteArray m_seite;
    int m_umleitungen = 0;
    bool m_zuGross = false;
};

} // namespace UpdatePruefen
