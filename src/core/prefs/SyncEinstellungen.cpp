#include "core/prefs/SyncEinstellungen.h"

#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SyncEinstellungen {

namespace {

// No value may shift the lines after it.
QByteArray zeile(QString wert)
{
    wert.remove(QLatin1Char('\n'));
    wert.remove(QLatin1Char('\r'));
    return wert.toUtf8() + '\n';
}

// What identifies one version of the file: every write puts a new file in its place, and a
// change of its owner or its permissions changes its inode's time.
struct Kennung
{
    bool da = false;
    dev_t geraet = 0;
    ino_t knoten = 0;
    off_t groesse = 0;
    mode_t modus = 0;
    uid_t besitzer = 0;
    timespec zeit {};
    timespec inodeZeit {};
    bool operator==(const Kennung &k) const
    {
        const auto gleich = [](const timespec &a, const timespec &b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return da == k.da && geraet == k.geraet && knoten == k.knoten && groesse == k.groesse
            && modus == k.modus && besitzer == k.besitzer && gleich(zeit, k.zeit)
            && gleich(inodeZeit, k.inodeZeit);
    }
};

Kennung kennung(const QString &pfad)
{
    struct stat st {};
    Kennung k;
    // The link itself, not where it points: a link is refused whatever it points to.
    if (pfad.isEmpty() || ::lstat(QFile::encodeName(pfad).constData(), &st) != 0)
        return k;
    k.da = true;
    k.geraet = st.st_dev;
    k.knoten = st.st_ino;
    k.groesse = st.st_size;
    k.modus = st.st_mode;
    k.besitzer = st.st_uid;
    k.zeit = st.st_mtim;
    k.inodeZeit = st.st_ctim;
    return k;
}

// The settings open this computer to its network, so they are taken, as ssh takes its keys,
// only from a file that nobody but its owner could have written: not through a symbolic link
// (to a file someone else chose), not from another user's file, not from one that others may
// change. The reason for a refusal, empty for a sound or a missing file.
QString lies(const QString &pfad, Werte &w)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP ? ResVerknuepfung() : QString();
    QFile datei;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QString();
    }
    // What is checked is what is read: the open file, not the name again.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return QString();
    if (st.st_uid != ::geteuid())
        return ResFremd();
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return ResBeschreibbar();
    // A few short lines; a file far larger is not one of ours.
    w = AusText(datei.read(1 << 20));
    return QString();
}

// The server asks for the approved phones at every connection; the file is read again only
// when it changed.
struct Zwischenspeicher
{
    QString pfad;
    Kennung kennung;
    Werte werte;
    bool gueltig = false;
    QString abgewiesen; // why this version was refused
    bool gemeldet = false;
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
    z.abgewiesen.clear();
    z.gemeldet = false;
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
    z.abgewiesen = jetzt.da ? lies(pfad, w) : QString();
    z.gemeldet = false;
    z.pfad = pfad;
    z.kennung = jetzt;
    z.werte = w;
    z.gueltig = true;
    return w;
}

bool Abgewiesen()
{
    Lese();
    return !speicher().abgewiesen.isEmpty();
}

void MeldeAbweisung()
{
    Lese();
    Zwischenspeicher &z = speicher();
    if (z.abgewiesen.isEmpty() || z.gemeldet)
        return;
    z.gemeldet = true;
    const QString text = StringUtils::ErsetzeText(ResNichtVerwendet(),
                                                  QDir::toNativeSeparators(z.pfad), z.abgewiesen);
    Debug::SchreibeDebug(QStringLiteral("Nicht verwendet: ") + z.pfad + QStringLiteral(": ")
                         + z.abgewiesen);
    Hooks::Message(text);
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

QString ResNichtVerwendet()
{
    return QCoreApplication::translate(
        "SyncEinstellungen",
        "The settings of the phone synchronization were not used: ^2\r\rThe phone "
        "synchronization stays off, and no phone is approved, until its settings are saved "
        "again on the Synchronization page of the Options window.\r\rFile: ^1",
        "ResNichtVerwendet");
}

QString ResVerknuepfung()
{
    return QCoreApplication::translate("SyncEinstellungen", "the file is a symbolic link.",
                                       "ResVerknuepfung");
}

QString ResFremd()
{
    return QCoreApplication::translate("SyncEinstellungen", "the file belongs to another user.",
                                       "ResFremd");
}

QString ResBeschreibbar()
{
    return QCoreApplication::translate("SyncEinstellungen", "other users may change the file.",
                                       "ResBeschreibbar");
}

} // namespace SyncEinstellungen
