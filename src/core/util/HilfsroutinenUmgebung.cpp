#include "core/util/HilfsroutinenUmgebung.h"

#include "framework/Befehl.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Hilfsroutinen {

QString GetLinuxDistribution()
{
    const Befehl::Ergebnis e = Befehl::Ausfuehren(QStringLiteral("lsb_release"),
                                                  {QStringLiteral("-d")}, LinuxDistributionZeitMs);
    if (!e.gestartet || e.zeitUeberschritten)
        return QString();
    return LinuxDistributionAusAusgabe(e.exitCode, e.ausgabe);
}

QString LinuxDistributionAusAusgabe(int exitCode, const QByteArray &ausgabe)
{
    if (exitCode != 0)
        return QString();
    QString text = QString::fromLocal8Bit(ausgabe).trimmed();
    const QString kopf = QStringLiteral("Description:");
    if (!text.startsWith(kopf))
        return text;
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\r|\n"));
    text.replace(zeilenende, QStringLiteral(" "));
    return text.mid(kopf.size()).trimmed();
}

QUrl BrowserAdresse(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QUrl();
    const bool mitSchema = t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        || t.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
    // An address of another kind ("file://", "ftp://", ...) is not made into a web address.
    static const QRegularExpression anderesSchema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (!mitSchema && anderesSchema.match(t).hasMatch())
        return QUrl();
    const QUrl url(mitSchema ? t : QStringLiteral("http://") + t, QUrl::TolerantMode);
    if (!url.isValid())
        return QUrl();
    const QString schema = url.scheme().toLower();
    if (schema == QLatin1String("mailto"))
        return url.path().isEmpty() ? QUrl() : url;
    if ((schema == QLatin1String("http") || schema == QLatin1String("https"))
        && !url.host().isEmpty())
        return url;
    return QUrl();
}

QString ResKeineWebAdresse()
{
    return QCoreApplication::translate("Hilfsroutinen", "\"^1\" is not a web address.",
                                       "ResKeineWebAdresse");
}

} // namespace Hilfsroutinen
