/*
 * Turns outside text into values the program can use: command output into a distribution name, an
 * os-release file into a chooser row, and typed text into a URL. The system access is kept apart
 * from the parsing, so LinuxDistributionAusAusgabe and DistributionAusOsRelease work on plain
 * bytes. The only changeable state is the os-release path, which SetzeOsReleasePfad replaces for
 * later calls.
 */
#include "core/util/HilfsroutinenUmgebung.h"

#include "framework/Befehl.h"

#include <QCoreApplication>
#include <QFile>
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

// Output without the "Description:" head comes back whole, only trimmed. With it, the head is cut
// off and line breaks inside become blanks.
QString LinuxDistributionAusAusgabe(int exitCode, const QByteArray &ausgabe)
{
    if (exitCode != 0)
        return QString();
    QString text = QString::fromLocal8Bit(ausgabe).trimmed();
    const QString kopf = QStringLiteral("Description:");
    if (!text.startsWith(kopf))
        return text;
    // The pair stands first so that "\r\n" becomes one blank and not two.
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\r|\n"));
    text.replace(zeilenende, QStringLiteral(" "));
    return text.mid(kopf.size()).trimmed();
}

namespace {

QString &osReleasePfad()
{
    static QString pfad;
    return pfad;
}

int zeileFuer(const QString &id)
{
    struct Familie
    {
        const char *praefix;
        int zeile;
    };
    // Exact names, except the families that number their variants ("opensuse-leap").
    static const Familie familien[] = {
        {"ubuntu", 0}, {"debian", 0}, {"linuxmint", 1}, {"opensuse", 2},
        {"suse", 2},   {"sles", 2},   {"manjaro", 3},   {"arch", 3},
        {"fedora", 4}, {"rhel", 4},   {"centos", 4},
    };
    for (const Familie &f : familien) {
        const QLatin1String p(f.praefix);
        // The hyphen is part of the prefix test, so a longer name that merely begins with "arch"
        // is not taken for that family.
        if (id == p || ((f.zeile == 2 || f.zeile == 3) && id.startsWith(p + QLatin1Char('-'))))
            return f.zeile;
    }
    return -1;
}

} // namespace

int DistributionAusOsRelease(const QByteArray &text)
{
    QString id;
    QStringList aehnlich;
    for (const QByteArray &roh : text.split('\n')) {
        const QString zeile = QString::fromUtf8(roh).trimmed();
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (zeile.startsWith(QLatin1Char('#')) || gleich <= 0)
            continue;
        const QString name = zeile.left(gleich);
        QString wert = zeile.mid(gleich + 1).trimmed();
        // The length test keeps a lone quote character from being treated as a pair.
        if (wert.size() >= 2
            && (wert.front() == QLatin1Char('"') || wert.front() == QLatin1Char('\''))
            && wert.back() == wert.front())
            wert = wert.mid(1, wert.size() - 2);
        wert = wert.toLower();
        if (name == QLatin1String("ID"))
            id = wert;
        else if (name == QLatin1String("ID_LIKE"))
            aehnlich = wert.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    // Ranked only after the whole text is read, as ID_LIKE may stand before ID. With ID=xyz and
    // ID_LIKE="debian arch", "xyz" has no row, then "debian" gives 0.
    for (const QString &w : QStringList {id} + aehnlich) {
        const int zeile = zeileFuer(w);
        if (zeile >= 0)
            return zeile;
    }
    return -1;
}

int DistributionDesSystems()
{
    QStringList pfade = {osReleasePfad()};
    // A path that was set replaces both standard places.
    if (osReleasePfad().isEmpty())
        pfade = {QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")};
    // The first file that opens decides, even if it names no listed family.
    for (const QString &pfad : pfade) {
        QFile datei(pfad);
        if (datei.open(QIODevice::ReadOnly))
            // A few short lines; more is not an os-release file.
            return DistributionAusOsRelease(datei.read(64 * 1024));
    }
    return -1;
}

void SetzeOsReleasePfad(const QString &pfad)
{
    osReleasePfad() = pfad;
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
    // A text like "name:8080" has a colon but no "//", so it passes and gets the http prefix.
    if (!mitSchema && anderesSchema.match(t).hasMatch())
        return QUrl();
    const QUrl url(mitSchema ? t : QStringLiteral("http://") + t, QUrl::TolerantMode);
    if (!url.isValid())
        return QUrl();
    // Tested again on the parsed URL, since tolerant parsing can accept a web address without a
    // host or a mailto without a recipient.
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
