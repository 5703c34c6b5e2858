#include "core/prefs/SyncEinstellungen.h"

#include "core/util/StringUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace SyncEinstellungen {

namespace {

// No value may shift the lines after it.
QByteArray zeile(QString wert)
{
    wert.remove(QLatin1Char('\n'));
    wert.remove(QLatin1Char('\r'));
    return wert.toUtf8() + '\n';
}

// What identifies one version of the file: every write puts a new file in its place.
struct Kennung
{
    bool da = false;
    dev_t geraet = 0;
    ino_t knoten = 0;
    off_t groesse = 0;
    timespec zeit {};
    bool operator==(const Kennung &k) const
    {
        return da == k.da && geraet == k.geraet && knoten == k.knoten && groesse == k.groesse
            && zeit.tv_sec == k.zeit.tv_sec && zeit.tv_nsec == k.zeit.tv_nsec;
    }
};

Kennung kennung(const QString &pfad)
{
    struct stat st {};
    Kennung k;
    if (pfad.isEmpty() || ::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return k;
    k.da = true;
    k.geraet = st.st_dev;
    k.knoten = st.st_ino;
    k.groesse = st.st_size;
    k.zeit = st.st_mtim;
    return k;
}

// The server asks for the approved phones at every connection; the file is read again only
// when it changed.
struct Zwischenspeicher
{
    QString pfad;
    Kennung kennung;
    Werte werte;
    bool gueltig = false;
};

Zwischenspeicher &speicher()
{
    static Zwischenspeicher z;
    return z;
}

void merke(const QString &pfad, const Werte &w)
{
    Zwischenspeicher &z = speicher();
    z.pfad = pfad;
    z.kennung = kennung(pfad);
    z.werte = w;
    z.gueltig = true;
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
    const QString pfad = Pfad();
    Zwischenspeicher &z = speicher();
    const Kennung jetzt = kennung(pfad);
    if (z.gueltig && z.pfad == pfad && z.kennung == jetzt)
        return z.werte;
    Werte w;
    QFile datei(pfad);
    // A few short lines; a file far larger is not one of ours.
    if (jetzt.da && QFileInfo(pfad).isFile() && datei.open(QIODevice::ReadOnly))
        w = AusText(datei.read(1 << 20));
    z.pfad = pfad;
    z.kennung = jetzt;
    z.werte = w;
    z.gueltig = true;
    return w;
}

bool Schreibe(const Werte &w, QString &fehler)
{
    const QString pfad = Pfad();
    PrefDatei::Schreiber datei;
    QString grund;
    if (!datei.Vorbereite(pfad, Text(w), grund) || !datei.Abschliessen(grund))
        return nichtGeschrieben(pfad, grund, fehler);
    merke(pfad, w);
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
    merke(pfad, m_werte);
    return true;
}

QString ResNichtGeschrieben()
{
    return QCoreApplication::translate(
        "SyncEinstellungen",
        "The settings of the phone synchronization could not be saved.\r\rFile: ^1\r^2",
        "ResNichtGeschrieben");
}

} // namespace SyncEinstellungen
