#include "core/prefs/Voreinstellungen.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/prefs/Verbindungsfelder.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Schluesselbund.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// The connection file: reading it into the connection fields and writing them back.

// The fields' owner: only the files of scripts/open-database-allow reach them.
namespace GlobaleDaten {

QString DatenbankName;
QString DatenbankHost;
int DatenbankPort = 0;
QString DatenbankUserName;
QString DatenbankPassword;

} // namespace GlobaleDaten

namespace {

// A valid connection file is at most 1288 bytes; a larger one is read only this far.
constexpr qint64 MaxLesen = 4096;

QString schluessel()
{
    return Verbindungsdatei::SchluesselbundName(
        GlobaleDaten::DatenbankHost, GlobaleDaten::DatenbankPort, GlobaleDaten::DatenbankName,
        GlobaleDaten::DatenbankUserName);
}

bool beschreibtServer()
{
    return !GlobaleDaten::DatenbankHost.isEmpty() || !GlobaleDaten::DatenbankName.isEmpty()
        || !GlobaleDaten::DatenbankUserName.isEmpty();
}

// Puts the password of the connection the fields describe into the credential store. A
// store that cannot keep it (none running) is told to the user once: the password is never
// written into a file instead, so the next start asks for it.
void haltePasswort(const QString &passwort)
{
    Schluesselbund &store = Schluesselbund::Aktuell();
    const QString key = schluessel();
    if (store.Schreibe(key, passwort))
        return;
    Debug::SchreibeDebug(QStringLiteral("Passwort nicht im Schlüsselbund gespeichert: ") + key);
    if (store.ErstmalsNichtGehalten(key))
        Hooks::Message(StringUtils::ErsetzeText(
            Resourcen::ResPasswortNichtGehalten(), GlobaleDaten::DatenbankName,
            GlobaleDaten::DatenbankHost, QString::number(GlobaleDaten::DatenbankPort),
            GlobaleDaten::DatenbankUserName, QString()));
}

void leereFelder()
{
    GlobaleDaten::DatenbankPfad.clear();
    GlobaleDaten::DatenbankName.clear();
    GlobaleDaten::DatenbankHost.clear();
    GlobaleDaten::DatenbankUserName.clear();
    GlobaleDaten::DatenbankPassword.clear();
    GlobaleDaten::DatenbankPort = 0;
}

} // namespace

QString Voreinstellungen::PrefDateiPfad()
{
    if (GlobaleDaten::PrefOrdner.isEmpty())
        return QString();
    return QDir(GlobaleDaten::PrefOrdner)
        .filePath(StringUtils::ErsetzeText(GlobaleDaten::PrefDateiName()));
}

void Voreinstellungen::OeffnePrefDatei()
{
    const QString pfad = PrefDateiPfad();
    QFile datei(pfad);
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.isFile() || !info.isReadable()
        || !datei.open(QIODevice::ReadOnly)) {
        leereFelder();
        return;
    }
    const QByteArray daten = datei.read(MaxLesen);
    datei.close();

    const Verbindungsdatei::Gelesen g = Verbindungsdatei::Lese(daten);
    // Fields that were not read whole stay empty; the kind keeps its value.
    if (g.anzahl >= 1)
        GlobaleDaten::DatenbankTyp = g.felder.typ;
    GlobaleDaten::DatenbankPfad = g.felder.pfad;
    GlobaleDaten::DatenbankName = g.felder.name;
    GlobaleDaten::DatenbankHost = g.felder.host;
    GlobaleDaten::DatenbankPort = g.felder.port;
    GlobaleDaten::DatenbankUserName = g.felder.user;
    GlobaleDaten::DatenbankPassword.clear();
    if (g.stand == Verbindungsdatei::Lesestand::Abgebrochen) {
        Debug::SchreibeDebug(QStringLiteral("Verbindungsdatei unvollständig, %1 von 7 Feldern "
                                            "gelesen: %2")
                                 .arg(g.anzahl)
                                 .arg(pfad));
        Hooks::Message(
            StringUtils::ErsetzeText(ResPrefDateiDefekt(), QDir::toNativeSeparators(pfad)));
    }

    if (!g.felder.password.isEmpty()) {
        // A password in the file goes to the credential store, and the file is written again
        // at once without it.
        GlobaleDaten::DatenbankPassword = g.felder.password;
        // Stored here as well: a file that cannot be written again keeps the password only
        // until the store has it.
        haltePasswort(g.felder.password);
        Speichern();
        return;
    }
    QString passwort;
    if (beschreibtServer() && Schluesselbund::Aktuell().Lese(schluessel(), passwort))
        GlobaleDaten::DatenbankPassword = passwort;
}

void Voreinstellungen::Speichern()
{
    const QString pfad = PrefDateiPfad();
    if (pfad.isEmpty() || !Verbindungsdatei::Beschreibbar(pfad))
        return;

    Verbindungsdatei::Felder f;
    f.typ = GlobaleDaten::DatenbankTyp;
    f.pfad = GlobaleDaten::DatenbankPfad;
    f.name = GlobaleDaten::DatenbankName;
    f.host = GlobaleDaten::DatenbankHost;
    f.port = GlobaleDaten::DatenbankPort;
    f.user = GlobaleDaten::DatenbankUserName;
    QByteArray daten;
    QString zuLang;
    if (!Verbindungsdatei::Schreibe(f, daten, &zuLang)) {
        // Cutting the value would make the file name another database: the old file stays.
        Debug::SchreibeDebug(QStringLiteral("Verbindungsdatei nicht geschrieben, Wert zu lang"));
        Hooks::Message(StringUtils::ErsetzeText(ResPrefDateiZuLang(), zuLang));
        return;
    }
    if (!Verbindungsdatei::SchreibeDatei(pfad, daten)) {
        Debug::SchreibeDebug(QStringLiteral("Verbindungsdatei nicht geschrieben: ") + pfad);
        return;
    }
    if (!GlobaleDaten::DatenbankPassword.isEmpty())
        haltePasswort(GlobaleDaten::DatenbankPassword);
}

QString Voreinstellungen::ResKeinCubeSQL(const QString &)
{
    return QCoreApplication::translate(
        "Voreinstellungen",
        "Support of CubeSQL server stopped\n\nDue to changes in the libraries, the CubeSQL "
        "server can no longer be supported. But you can switch to PostgreSQL for free. Details "
        "can be found in the manual and in our forum.",
        "ResKeinCubeSQL");
}

QString Voreinstellungen::ResPrefDateiDefekt(const QString &)
{
    return QCoreApplication::translate(
        "Voreinstellungen",
        "The connection file is damaged or incomplete:\r\r^1\r\r^P uses what it could read. "
        "If the database is not found, please choose it again.",
        "ResPrefDateiDefekt");
}

QString Voreinstellungen::ResPrefDateiZuLang(const QString &)
{
    return QCoreApplication::translate(
        "Voreinstellungen",
        "The connection file cannot be written: this entry is longer than 255 bytes:\r\r^1\r\r"
        "At the next start ^P will not open this database by itself.",
        "ResPrefDateiZuLang");
}
