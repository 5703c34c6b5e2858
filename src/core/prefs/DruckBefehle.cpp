#include "core/prefs/DruckBefehle.h"

#include "core/prefs/PrefDatei.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Festschreiben.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace DruckBefehle {

namespace {

bool hatZeilenende(const QString &s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

} // namespace

QString StandardDrucken()
{
    return QStringLiteral("lpr -o media=^1 ^2");
}

QString StandardLoeschen()
{
    return QStringLiteral("rm ^1");
}

QString Pfad()
{
    // A fixed name: a translated one would lose the commands with a change of language.
    return PrefDatei::Pfad(StringUtils::GetProgName() + QStringLiteral(".cups"));
}

Werte AusText(const QByteArray &text)
{
    QList<QByteArray> zeilen = text.split('\n');
    // The part after the last line end is a line only when it holds something.
    if (!zeilen.isEmpty() && zeilen.constLast().isEmpty())
        zeilen.removeLast();
    const auto zeile = [&](int i, const QString &vorgabe) {
        if (i >= zeilen.size())
            return vorgabe;
        QByteArray z = zeilen.at(i);
        if (z.endsWith('\r'))
            z.chop(1);
        return QString::fromUtf8(z);
    };
    return Werte {zeile(0, StandardDrucken()), zeile(1, StandardLoeschen())};
}

Werte Lese()
{
    const QString pfad = Pfad();
    QFile datei(pfad);
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly))
        return AusText(QByteArray());
    // Two short lines; a file far larger is not one of ours.
    return AusText(datei.read(1 << 16));
}

bool Schreibe(const Werte &w, QString &fehler)
{
    const QString pfad = Pfad();
    const auto scheitern = [&](const QString &grund) {
        fehler = StringUtils::ErsetzeText(ResNichtGeschrieben(), QDir::toNativeSeparators(pfad),
                                          grund);
        Debug::SchreibeDebug(QStringLiteral("Druckbefehle nicht geschrieben: ") + grund);
        return false;
    };
    if (pfad.isEmpty())
        return scheitern(QString());
    if (hatZeilenende(w.drucken) || hatZeilenende(w.loeschen))
        return scheitern(QCoreApplication::translate(
            "DruckBefehle", "A command contains a line break.", "ResZeilenende"));
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath()))
        return scheitern(QFileInfo(pfad).absolutePath());
    QSaveFile datei(pfad);
    datei.setDirectWriteFallback(false);
    const QByteArray text = w.drucken.toUtf8() + '\n' + w.loeschen.toUtf8() + '\n';
    if (!datei.open(QIODevice::WriteOnly)
        || !datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || datei.write(text) != text.size() || !Datei::Festschreiben(datei)) {
        const QString grund = datei.errorString();
        datei.cancelWriting();
        return scheitern(grund);
    }
    return true;
}

QString ResNichtGeschrieben()
{
    return QCoreApplication::translate("DruckBefehle",
                                       "The print commands could not be saved.\r\rFile: ^1\r^2",
                                       "ResNichtGeschrieben");
}

} // namespace DruckBefehle
