#include "core/prefs/PrefDatei.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Festschreiben.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
    m_datei = std::make_unique<QSaveFile>(pfad);
    // No writing in place: a failure half-way must leave the old file whole.
    m_datei->setDirectWriteFallback(false);
    if (!m_datei->open(QIODevice::WriteOnly))
        return scheitern(m_datei->errorString());
    // What these files hold is nobody else's business: a mount password, approved phones.
    if (!m_datei->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return scheitern(m_datei->errorString());
    if (m_datei->write(text) != text.size())
        return scheitern(m_datei->errorString());
    return true;
}

bool Schreiber::Abschliessen(QString &grund)
{
    if (!m_datei)
        return false;
    const bool ok = Datei::Festschreiben(*m_datei);
    grund = m_datei->errorString();
    m_datei.reset();
    return ok;
}

void Schreiber::Verwerfen()
{
    if (m_datei)
        m_datei->cancelWriting();
    m_datei.reset();
}

QString Schreiber::Pfad() const
{
    return m_datei ? m_datei->fileName() : QString();
}

} // namespace PrefDatei
