#include "core/prefs/SemaDatei.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace SemaDatei {

namespace {

QByteArray flag(bool an)
{
    return an ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

bool hatZeilenende(const QString &s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'))
        || s.contains(QChar(0x2028)) || s.contains(QChar(0x2029)) || s.contains(QChar(0x85));
}

} // namespace

QString Pfad()
{
    if (GlobaleDaten::PrefOrdner.isEmpty())
        return QString();
    return QDir(GlobaleDaten::PrefOrdner)
        .filePath(StringUtils::ErsetzeText(GlobaleDaten::SemaDateiName()));
}

QByteArray Text(const Werte &w)
{
    QByteArray t;
    for (const QByteArray &zeile :
         {flag(w.aktiv), w.semaOrdner.toUtf8(), w.datenbankOrdner.toUtf8(), w.mount.toUtf8(),
          w.eject.toUtf8(), flag(w.letztAktiv), w.benutzer.toUtf8()}) {
        t += zeile;
        t += '\n';
    }
    return t;
}

Werte AusText(const QByteArray &text)
{
    QList<QByteArray> zeilen = text.split('\n');
    // The part after the last line end is a line only when it holds something.
    if (!zeilen.isEmpty() && zeilen.constLast().isEmpty())
        zeilen.removeLast();
    const auto zeile = [&](int i) {
        QByteArray z = zeilen.value(i);
        if (z.endsWith('\r'))
            z.chop(1);
        return QString::fromUtf8(z);
    };
    Werte w;
    w.aktiv = zeile(0) == QLatin1String("1");
    w.semaOrdner = zeile(1);
    w.datenbankOrdner = zeile(2);
    w.mount = zeile(3);
    w.eject = zeile(4);
    w.letztAktiv = zeile(5) == QLatin1String("1");
    w.benutzer = zeile(6);
    return w;
}

bool Lese(const QString &pfad, Werte &w)
{
    if (pfad.isEmpty())
        return false;
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly))
        return false;
    // Seven short lines; a file far larger is not one of ours.
    const QByteArray text = datei.read(1 << 20);
    datei.close();
    w = AusText(text);
    Debug::SchreibeDebug(QStringLiteral("Semaphoren-Datei in Einstellungen gelesen"));
    return true;
}

QString UngueltigerWert(const Werte &w)
{
    for (const QString &s : {w.semaOrdner, w.datenbankOrdner, w.mount, w.eject, w.benutzer})
        if (hatZeilenende(s))
            return s;
    return QString();
}

Schreiber::Schreiber() = default;

Schreiber::~Schreiber()
{
    Verwerfen();
}

bool Schreiber::Vorbereite(const QString &pfad, const Werte &w, QString &fehler)
{
    Verwerfen();
    const QString falsch = UngueltigerWert(w);
    if (!falsch.isEmpty()) {
        fehler = StringUtils::ErsetzeText(ResZeilenende(), falsch.simplified());
        return false;
    }
    const auto scheitern = [&](const QString &grund) {
        fehler = StringUtils::ErsetzeText(ResNichtGeschrieben(), QDir::toNativeSeparators(pfad),
                                          grund);
        Debug::SchreibeDebug(QStringLiteral("Semaphoren-Datei nicht geschrieben: ") + grund);
        m_datei.reset();
        return false;
    };
    if (pfad.isEmpty())
        return scheitern(QString());
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath()))
        return scheitern(QFileInfo(pfad).absolutePath());
    m_datei = std::make_unique<QSaveFile>(pfad);
    // No writing in place: a failure half-way must leave the old file whole.
    m_datei->setDirectWriteFallback(false);
    if (!m_datei->open(QIODevice::WriteOnly))
        return scheitern(m_datei->errorString());
    // The mount command may carry a password.
    if (!m_datei->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return scheitern(m_datei->errorString());
    const QByteArray text = Text(w);
    if (m_datei->write(text) != text.size()) {
        const QString grund = m_datei->errorString();
        m_datei->cancelWriting();
        return scheitern(grund);
    }
    return true;
}

bool Schreiber::Abschliessen(QString &fehler)
{
    if (!m_datei)
        return false;
    const QString pfad = m_datei->fileName();
    const bool ok = m_datei->commit();
    const QString grund = m_datei->errorString();
    m_datei.reset();
    if (!ok) {
        fehler = StringUtils::ErsetzeText(ResNichtGeschrieben(), QDir::toNativeSeparators(pfad),
                                          grund);
        Debug::SchreibeDebug(QStringLiteral("Semaphoren-Datei nicht geschrieben: ") + grund);
    }
    return ok;
}

void Schreiber::Verwerfen()
{
    if (m_datei)
        m_datei->cancelWriting();
    m_datei.reset();
}

bool Schreibe(const QString &pfad, const Werte &w, QString &fehler)
{
    Schreiber s;
    return s.Vorbereite(pfad, w, fehler) && s.Abschliessen(fehler);
}

QString ResNichtGeschrieben()
{
    return QCoreApplication::translate(
        "SemaDatei",
        "The settings for sharing the database through a file server could not be saved.\r\r"
        "File: ^1\r^2",
        "ResNichtGeschrieben");
}

QString ResZeilenende()
{
    return QCoreApplication::translate(
        "SemaDatei",
        "A folder or command for the file server contains a line break and cannot be "
        "saved:\r\r^1",
        "ResZeilenende");
}

} // namespace SemaDatei
