#include "core/prefs/PrefDatei.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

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
