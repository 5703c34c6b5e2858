#pragma once

#include "core/util/StringUtils.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
#include <QNetworkReply>
class QTemporaryFile;
class QTimer;

// Fetching a picture from a configured web address template.
namespace WebBild {

// The address of a template filled with the model's fields. Each value is percent-encoded as
// one component, so that no field can change the address's scheme, host, path or query.
QString FuelleVorlage(const QString &vorlage, const StringUtils::WebFetchFelder &felder);
// The same with the category level names given (tests).
QString FuelleVorlage(const QString &vorlage, const StringUtils::WebFetchFelder &felder,
                      const QStringList &kategorienNamen);
// The address to fetch, or an invalid one when the filled address cannot name a picture: no
// "/" or fewer than 5 characters after its last one, or not an http or https address.
QUrl Adresse(const QString &gefuellt);

struct Grenzen
{
    qint64 maxBytes = 64 * 1024 * 1024;
    int maxUmleitungen = 5;
    int stilleMs = 30000; // longest wait without data
    int gesamtMs = 120000; // longest download
};

// One download at a time into a private temporary file. The answer counts only with a success
// status and a body that decodes as a picture; a moved address (301, 302, 303, 307, 308) is
// followed, to http and https only, never from https to http, and at most maxUmleitungen
// times. Starting again or Abbrechen drops the running download: its answer is never reported.
class Laden : public QObject
{
    Q_OBJECT

public:
    explicit Laden(QNetworkAccessManager *netz, QObject *parent = nullptr);
    ~Laden() override;

    void SetzeGrenzen(const Grenzen &g) { m_grenzen = g; }
    void Starte(const QUrl &adresse);
    void Abbrechen();
    bool Laeuft() const { return m_antwort != nullptr; }

    // The failures, for the message.
    enum class Fehler { Keiner, Status, Netz, KeinBild, ZuGross, Zeit, Umleitung };

Q_SIGNALS:
    void Empfangen();
    // The picture, or a null picture with the failure and its code (HTTP status or the
    // network error's number).
    void Fertig(const QImage &bild, WebBild::Laden::Fehler fehler, int code);

private:
    void anfrage(const QUrl &adresse);
    void lesen();
    void ende();
    void scheitern(Fehler f, int code);
    void aufraeumen();

    QNetworkAccessManager *m_netz;
    Grenzen m_grenzen;
    QPointer<QNetworkReply> m_antwort;
    std::unique_ptr<QTemporaryFile> m_datei;
    QTimer *m_gesamt = nullptr;
    int m_umleitungen = 0;
    qint64 m_bytes = 0;
};

} // namespace WebBild
