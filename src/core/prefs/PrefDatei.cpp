#include "core/prefs/PrefDatei.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrefDatei {

QString Pfad(const QString &name)
{
    if (GlobaleDaten::PrefOrdner.isEmpty())
        return QString();
    return QDir(GlobaleDaten::PrefOrdner).filePath(name);
}

bool NichtGeschrieben(const QString &vorlage, const QString &pfad, const QString &grund,
                      QString &fehler)
{
    fehler = StringUtils::ErsetzeText(vorlage, QDir::toNativeSeparators(pfad), grund);
    Debug::SchreibeDebug(QStringLiteral("Nicht geschrieben: ") + pfad + QStringLiteral(": ")
                         + grund);
    return false;
}

namespace {

// The reason for a refusal, empty for a sound or a missing file; gelesen when text is the
// file's.
QString lies(const QString &pfad, qint64 hoechstens, QByteArray &text, bool &gelesen)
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
    text = datei.read(hoechstens);
    gelesen = true;
    return QString();
}

} // namespace

EigeneDatei::Kennung EigeneDatei::kennung(const QString &pfad)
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
    k.zeit = st.st_mtim.tv_sec;
    k.zeitNs = st.st_mtim.tv_nsec;
    k.inodeZeit = st.st_ctim.tv_sec;
    k.inodeZeitNs = st.st_ctim.tv_nsec;
    return k;
}

QByteArray EigeneDatei::Lies(const QString &pfad, qint64 hoechstens)
{
    const Kennung jetzt = kennung(pfad);
    if (m_gueltig && m_pfad == pfad && m_kennung == jetzt)
        return m_text;
    m_text.clear();
    m_gelesen = false;
    m_abgewiesen = jetzt.da ? lies(pfad, hoechstens, m_text, m_gelesen) : QString();
    m_gemeldet = false;
    m_pfad = pfad;
    m_kennung = jetzt;
    m_gueltig = true;
    return m_text;
}

void EigeneDatei::MeldeAbweisung(const QString &vorlage)
{
    if (!m_gueltig || m_abgewiesen.isEmpty() || m_gemeldet)
        return;
    m_gemeldet = true;
    Debug::SchreibeDebug(QStringLiteral("Nicht verwendet: ") + m_pfad + QStringLiteral(": ")
                         + m_abgewiesen);
    Hooks::Message(
        StringUtils::ErsetzeText(vorlage, QDir::toNativeSeparators(m_pfad), m_abgewiesen));
}

QString ResVerknuepfung()
{
    return QCoreApplication::translate("PrefDatei", "the file is a symbolic link.",
                                       "ResVerknuepfung");
}

QString ResFremd()
{
    return QCoreApplication::translate("PrefDatei", "the file belongs to another user.",
                                       "ResFremd");
}

QString ResBeschreibbar()
{
    return QCoreApplication::translate("PrefDatei", "other users may change the file.",
                                       "ResBeschreibbar");
}

Schreiber::Schreiber() = default;

Schreiber::~Schreiber()
{
    Verwerfen();
}

bool Schreiber::Vorbereite(const QString &pfad, const QByteArray &text, QString &grund)
{
    Verwerfen();
    const auto scheitern = [&](const QString &warum) {
        grund = warum;
        Verwerfen();
        return false;
    };
    if (pfad.isEmpty())
        return scheitern(QString());
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath()))
        return scheitern(QFileInfo(pfad).absolutePath());
    // A file of its own beside the old one, made new (never an existing one) and for the owner
    // only: what these files hold is nobody else's business (a mount password, approved
    // phones). QSaveFile would write where a symbolic link in the file's place points.
    m_datei = std::make_unique<QTemporaryFile>(pfad + QStringLiteral(".XXXXXX"));
    if (!m_datei->open())
        return scheitern(m_datei->errorString());
    m_ziel = pfad;
    // On the disk before it takes the old file's place: a crash leaves the one or the other.
    if (m_datei->write(text) != text.size() || !m_datei->flush()
        || ::fsync(int(m_datei->handle())) != 0)
        return scheitern(m_datei->error() != QFileDevice::NoError
                             ? m_datei->errorString()
                             : QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

bool Schreiber::Abschliessen(QString &grund)
{
    if (!m_datei)
        return false;
    // Named only now (the system may make it without a name): a crash before leaves nothing.
    const QString neben = m_datei->fileName();
    m_datei->close();
    if (m_datei->error() != QFileDevice::NoError) {
        grund = m_datei->errorString();
        Verwerfen();
        return false;
    }
    // A rename replaces whatever is in the file's place, a link too, and follows nothing.
    if (::rename(QFile::encodeName(neben).constData(), QFile::encodeName(m_ziel).constData())
        != 0) {
        grund = QString::fromLocal8Bit(std::strerror(errno));
        Verwerfen();
        return false;
    }
    m_datei->setAutoRemove(false);
    Verwerfen();
    return true;
}

void Schreiber::Verwerfen()
{
    // The file beside goes with the object, unless it took the old one's place.
    m_datei.reset();
    m_ziel.clear();
}

QString Schreiber::Pfad() const
{
    return m_datei ? m_ziel : QString();
}

} // namespace PrefDatei
