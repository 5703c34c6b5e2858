#include "core/prefs/SyncEinstellungen.h"

#include "core/util/StringUtils.h"

#include <QCoreApplication>

namespace SyncEinstellungen {

namespace {

// No value may shift the lines after it.
QByteArray zeile(QString wert)
{
    wert.remove(QLatin1Char('\n'));
    wert.remove(QLatin1Char('\r'));
    return wert.toUtf8() + '\n';
}

// The settings open this computer to its network. The server asks for the approved phones at
// every connection; the file is read again only when it changed.
PrefDatei::EigeneDatei &eigene()
{
    static PrefDatei::EigeneDatei d;
    return d;
}

bool nichtGeschrieben(const QString &pfad, const QString &grund, QString &fehler)
{
    return PrefDatei::NichtGeschrieben(ResNichtGeschrieben(), pfad, grund, fehler);
}

} // namespace

QString Pfad()
{
    // A fixed name: a translated one would lose the settings with a change of language.
    return PrefDatei::Pfad(StringUtils::GetProgName() + QStringLiteral(".sync"));
}

QByteArray Text(const Werte &w)
{
    QByteArray t = w.direkt ? QByteArrayLiteral("1\n") : QByteArrayLiteral("0\n");
    t += zeile(w.port);
    for (const QString &g : w.geraete) {
        if (!g.trimmed().isEmpty())
            t += zeile(g.trimmed());
    }
    return t;
}

Werte AusText(const QByteArray &text)
{
    QList<QByteArray> zeilen = text.split('\n');
    // The part after the last line end is a line only when it holds something.
    if (!zeilen.isEmpty() && zeilen.constLast().isEmpty())
        zeilen.removeLast();
    Werte w;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QByteArray z = zeilen.at(i);
        if (z.endsWith('\r'))
            z.chop(1);
        const QString wert = QString::fromUtf8(z);
        if (i == 0)
            w.direkt = wert == QLatin1String("1");
        else if (i == 1)
            w.port = wert;
        else if (!wert.trimmed().isEmpty() && !w.geraete.contains(wert.trimmed()))
            w.geraete << wert.trimmed();
    }
    return w;
}

Werte Lese()
{
    return AusText(eigene().Lies(Pfad(), 1 << 20));
}

bool Abgewiesen()
{
    Lese();
    return !eigene().Abgewiesen().isEmpty();
}

void MeldeAbweisung()
{
    Lese();
    eigene().MeldeAbweisung(ResNichtVerwendet());
}

bool Schreibe(const Werte &w, QString &fehler)
{
    const QString pfad = Pfad();
    PrefDatei::Schreiber datei;
    QString grund;
    if (!datei.Vorbereite(pfad, Text(w), grund) || !datei.Abschliessen(grund))
        return nichtGeschrieben(pfad, grund, fehler);
    eigene().Vergiss();
    return true;
}

bool Schreiber::Vorbereite(bool direkt, const QString &port, QString &fehler)
{
    m_werte = Lese();
    m_werte.direkt = direkt;
    m_werte.port = port;
    QString grund;
    if (m_datei.Vorbereite(Pfad(), Text(m_werte), grund))
        return true;
    return nichtGeschrieben(Pfad(), grund, fehler);
}

bool Schreiber::Abschliessen(QString &fehler)
{
    const QString pfad = m_datei.Pfad();
    if (pfad.isEmpty())
        return false;
    QString grund;
    if (!m_datei.Abschliessen(grund))
        return nichtGeschrieben(pfad, grund, fehler);
    eigene().Vergiss();
    return true;
}

QString ResNichtGeschrieben()
{
    return QCoreApplication::translate(
        "SyncEinstellungen",
        "The settings of the phone synchronization could not be saved.\r\rFile: ^1\r^2",
        "ResNichtGeschrieben");
}

QString ResNichtVerwendet()
{
    return QCoreApplication::translate(
        "SyncEinstellungen",
        "The settings of the phone synchronization were not used: ^2\r\rThe phone "
        "synchronization stays off, and no phone is approved, until its settings are saved "
        "again on the Synchronization page of the Options window.\r\rFile: ^1",
        "ResNichtVerwendet");
}

} // namespace SyncEinstellungen
