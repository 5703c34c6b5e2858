/*
 * Reads and writes single settings for backups, automatic functions, web addresses, category
 * names, the last export, synchronisation and the Linux variant. Getters fetch a value by its
 * field name, some with a number or the platform as a second key, and supply the default; setters
 * turn the value into text with the VoreinstellungenWerte helpers and pass it to SpeichereFeld. A
 * getter and its setter must therefore agree on field name and key. The two synchronisation
 * getters go to SyncEinstellungen instead.
 */
#include "core/prefs/Voreinstellungen.h"

#include "core/prefs/SyncEinstellungen.h"
#include "core/prefs/VoreinstellungenWerte.h"
#include "core/util/HilfsroutinenBasis.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

using namespace VoreinstellungenWerte;

qint64 Voreinstellungen::GetDatensicherung()
{
    return LadeGanzzahl(QStringLiteral("Datensicherung"), 4);
}

void Voreinstellungen::SetDatensicherung(qint64 wert)
{
    SpeichereFeld(QStringLiteral("Datensicherung"), GanzzahlText(wert));
}

double Voreinstellungen::GetLetztDatensicherung()
{
    QString wert;
    // A missing field and a text that is no number both give 0, so the caller cannot tell either
    // from a stored 0.
    return LadeFeld(QStringLiteral("LetztDatensicherung"), wert) ? Reell(wert, 0) : 0;
}

void Voreinstellungen::SetLetztDatensicherung(double wert)
{
    // ReellText rounds to a whole number: 45000.6 is stored as "45001", so a fraction does not
    // survive.
    SpeichereFeld(QStringLiteral("LetztDatensicherung"), ReellText(wert));
}

QString Voreinstellungen::GetBackupOrdnerPfad()
{
    // Kept per platform, so that a database moved between systems does not point to a
    // folder of the other one.
    QString wert;
    return LadeFeld(QStringLiteral("BackupOrdnerPfad"), Hilfsroutinen::GetTargetOS(), wert)
        ? wert
        : QString();
}

void Voreinstellungen::SetBackupOrdnerPfad(const QString &wert)
{
    SpeichereFeld(QStringLiteral("BackupOrdnerPfad"), Hilfsroutinen::GetTargetOS(), wert);
}

qint64 Voreinstellungen::GetMaxBackup()
{
    return LadeGanzzahl(QStringLiteral("MaxBackup"), 10);
}

void Voreinstellungen::SetMaxBackup(qint64 wert)
{
    SpeichereFeld(QStringLiteral("MaxBackup"), GanzzahlText(wert));
}

bool Voreinstellungen::GetAutoSpeichern()
{
    return LadeFlag(QStringLiteral("AutoSpeichern"), false);
}

void Voreinstellungen::SetAutoSpeichern(bool wert)
{
    SpeichereFeld(QStringLiteral("AutoSpeichern"), Flag(wert));
}

bool Voreinstellungen::GetAutoUpdate()
{
    // Unlike the other three switches here, this one defaults to on.
    return LadeFlag(QStringLiteral("AutoUpdate"), true);
}

void Voreinstellungen::SetAutoUpdate(bool wert)
{
    SpeichereFeld(QStringLiteral("AutoUpdate"), Flag(wert));
}

bool Voreinstellungen::GetAutoSeriennummer()
{
    return LadeFlag(QStringLiteral("AutoSeriennummer"), false);
}

void Voreinstellungen::SetAutoSeriennummer(bool wert)
{
    SpeichereFeld(QStringLiteral("AutoSeriennummer"), Flag(wert));
}

bool Voreinstellungen::GetAutoSammlungsnummer()
{
    return LadeFlag(QStringLiteral("AutoSammlungsnummer"), false);
}

void Voreinstellungen::SetAutoSammlungsnummer(bool wert)
{
    SpeichereFeld(QStringLiteral("AutoSammlungsnummer"), Flag(wert));
}

QString Voreinstellungen::GetWebFetchName(qint64 n)
{
    QString wert;
    // Untranslated, entry 3 without a stored name is called "URL 3". A name stored as empty text
    // comes back empty, since only the result of LadeFeld decides.
    return LadeFeld(QStringLiteral("WebFetchName"), n, wert) ? wert : ResURL() + GanzzahlText(n);
}

void Voreinstellungen::SetWebFetchName(qint64 n, const QString &wert)
{
    SpeichereFeld(QStringLiteral("WebFetchName"), n, wert);
}

QString Voreinstellungen::GetWebFetchURL(qint64 n)
{
    QString wert;
    return LadeFeld(QStringLiteral("WebFetchURL"), n, wert) ? wert : QStringLiteral("http://");
}

void Voreinstellungen::SetWebFetchURL(qint64 n, const QString &wert)
{
    SpeichereFeld(QStringLiteral("WebFetchURL"), n, wert);
}

QString Voreinstellungen::GetKategorienName(qint64 n)
{
    QString wert;
    return LadeFeld(QStringLiteral("KategorienName"), n, wert) ? wert
                                                               : ResKategorie() + GanzzahlText(n);
}

void Voreinstellungen::SetKategorienName(qint64 n, const QString &wert)
{
    QString name = wert;
    // Both separators are taken out, not replaced: "Loks, alt;neu" is stored as "Loks altneu", so
    // the name read back can differ from the one passed in.
    name.remove(QLatin1Char(';'));
    name.remove(QLatin1Char(','));
    SpeichereFeld(QStringLiteral("KategorienName"), n, name);
}

QDateTime Voreinstellungen::GetLetztExportZeit()
{
    QString wert;
    if (!LadeFeld(QStringLiteral("LetztExportZeit"), wert))
        return Hilfsroutinen::GetDatumUngueltig();
    // Zahl keeps unreadable text apart from 0; Reell with a default of 0 would turn it into a date
    // in 1970.
    const std::optional<double> sekunden = Zahl(wert);
    // Far beyond any clock (and beyond what a date can hold): not a time this program wrote.
    if (!sekunden || std::fabs(*sekunden) > 1e13)
        return Hilfsroutinen::GetDatumUngueltig();
    // The size test above has to come before this cast, because converting a double that does not
    // fit into qint64 is undefined.
    const QDateTime zeit = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(*sekunden));
    // A time at or after now (the clock was set back) would hide rows changed since.
    if (!zeit.isValid()
        || zeit.toSecsSinceEpoch() >= Hilfsroutinen::GetDatumHeute().toSecsSinceEpoch())
        return Hilfsroutinen::GetDatumUngueltig();
    return zeit;
}

void Voreinstellungen::SetLetztExportZeit(const QDateTime &wert)
{
    // An invalid time is stored as the same marker date that GetLetztExportZeit returns when it
    // has no usable time.
    const QDateTime zeit = wert.isValid() ? wert : Hilfsroutinen::GetDatumUngueltig();
    SpeichereFeld(QStringLiteral("LetztExportZeit"),
                  ReellText(static_cast<double>(zeit.toSecsSinceEpoch())));
}

bool Voreinstellungen::GetiOSSyncDirekt()
{
    return SyncEinstellungen::Lese().direkt;
}

QString Voreinstellungen::GetPort()
{
    return SyncEinstellungen::Lese().port;
}

bool Voreinstellungen::IstSyncFeld(const QString &feld)
{
    // The comparison below ignores case, so "port" is recognised as well.
    static const QStringList felder {QStringLiteral("iOSSyncDirekt"), QStringLiteral("Port"),
                                     QStringLiteral("SyncGeraete")};
    return felder.contains(feld, Qt::CaseInsensitive);
}

qint64 Voreinstellungen::GetLinuxDistribution()
{
    return LadeGanzzahl(QStringLiteral("LinuxDistribution"), 1);
}

void Voreinstellungen::SetLinuxDistribution(qint64 wert)
{
    SpeichereFeld(QStringLiteral("LinuxDistribution"), GanzzahlText(wert));
}

bool Voreinstellungen::GetLinuxDistributionEingestellt()
{
    QString wert;
    // Tells a stored 1 from the default 1 of GetLinuxDistribution; the stored text itself is not
    // looked at.
    return LadeFeld(QStringLiteral("LinuxDistribution"), wert);
}

QString Voreinstellungen::ResURL()
{
    // The blank at the end separates the number that GetWebFetchName appends, so a translation
    // must keep it. Context, source text and disambiguation together select the translation;
    // changing one of them loses it.
    return QCoreApplication::translate("Voreinstellungen", "URL ", "ResURL");
}

QString Voreinstellungen::ResKategorie()
{
    return QCoreApplication::translate("Voreinstellungen", "Categorie ", "ResKategorie");
}
