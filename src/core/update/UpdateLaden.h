#pragma once

#include "core/update/Sha256.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
#include <QNetworkReply>
class QSaveFile;

// The download of the update archive into a file, and the installation hand-over after it.
// The archive streams into a QSaveFile: only a complete download with a success status and
// the checksum the version page names replaces the target; anything else leaves the target as
// it was. Without a checksum nothing is fetched. The progress window follows the signals.
class UpdateLaden : public QObject
{
    Q_OBJECT

public:
    explicit UpdateLaden(QObject *parent = nullptr);
    ~UpdateLaden() override;

    // The archive to open once the download is complete; empty: the archive is only saved.
    void SetUpdateDatei(const QString &datei);
    void ResetUpdateDatei();
    QString UpdateDatei() const { return m_updateDatei; }
    // The SHA-256 the archive must have (hex); empty: the download is refused.
    void SetzePruefsumme(const QByteArray &hex) { m_pruefsumme = hex.toLower(); }
    QByteArray Pruefsumme() const { return m_pruefsumme; }

    void Starte(const QUrl &adresse, const QString &ziel);
    // Ends the running transfer; the completion then reports the cancel.
    void Abbrechen();
    bool Laeuft() const { return m_antwort != nullptr; }

    qint64 GesamtGroesse = 0;
    bool Abgebrochen = false;

    // The folder "Downloads" of the user's home folder, and the archive's place in it.
    static QString DownloadOrdner();
    static QString DownloadDatei();
    // The home folder (tests give their own).
    static void SetzeHeimOrdner(const QString &ordner);
    // Hands files and folders to the desktop (tests record them).
    using OeffnerFn = std::function<bool(const QUrl &)>;
    static void SetzeOeffner(OeffnerFn fn);

    static constexpr int MaxUmleitungen = 5;
    static constexpr int StilleMs = 60000;

    static QString ResLadeFehler();
    static QString ResKeinePruefsumme();
    static QString ResAbgebrochen();
    static QString ResKomplett();
    static QString ResInstallieren();

Q_SIGNALS:
    // The progress window: the total and the amount received, in thousands of bytes; Ende
    // closes it.
    void Start(qint64 maximum);
    void AktWert(qint64 wert);
    void Ende();
    // The completion has been handled (true: the archive was saved).
    void Fertig(bool gespeichert);

private:
    void anfrage(const QUrl &adresse);
    void kopf();
    void gelesen();
    void fortschritt(qint64 empfangen, qint64 gesamt);
    void fertig();
    bool abschliessen(QNetworkReply *a);
    void InstalliereUpdate();
    static void EntferneAltesUpdate();

    QNetworkAccessManager *m_netz;
    QPointer<QNetworkReply> m_antwort;
    std::unique_ptr<QSaveFile> m_datei;
    Sha256 m_hash;
    QString m_ziel;
    QString m_updateDatei;
    QByteArray m_pruefsumme;
    qint64 m_bytes = 0;
    qint64 m_gezeigt = -1;
    int m_umleitungen = 0;
    bool m_umleiten = false;
    bool m_schreibFehler = false;
};
