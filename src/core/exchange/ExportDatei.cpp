/*
 * Writes the files of an export so that a target name is taken only by a finished file.
 * ExportDatei gathers text in memory and passes UTF-8 blocks to a GanzeDatei, which writes beside
 * the target and renames on commit. ExportOrdner does the same for a group of files: they are
 * written into its hidden folder and moved out together by Fertig. Failures of all of them meet in
 * one process-wide error number, which Meldung later turns into the message.
 */
#include "core/exchange/ExportDatei.h"

#include "framework/Festschreiben.h"
#include "framework/Programm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Counted in QString's UTF-16 units, so a block of 65536 may give more bytes than that in UTF-8.
constexpr qsizetype Block = 1 << 16;
// Pictures may be written on other threads than the pages.
std::atomic<int> ersterFehler {0};

// Keeps the system's reason of a failure just seen and hands back false.
bool gescheitert()
{
    ExportFehler::Merke(errno);
    return false;
}
} // namespace

namespace ExportFehler {

void Vergiss()
{
    ersterFehler = 0;
}

// Only a stored 0 is replaced, so the first cause wins: after Merke(28), Merke(5) changes nothing.
// Later failures are often mere consequences.
void Merke(int fehler)
{
    int keiner = 0;
    if (fehler != 0)
        ersterFehler.compare_exchange_strong(keiner, fehler);
}

bool Voll()
{
    const int f = ersterFehler;
    // A used-up quota counts as a full disk too.
    return f == ENOSPC || f == EDQUOT;
}

QString Meldung(const QString &sonst)
{
    return Voll() ? ResVoll() : sonst;
}

QString ResVoll()
{
    return QCoreApplication::translate(
        "ExportDatei",
        "The disk is full\n\nThere is no space left on the disk of the destination folder. "
        "Nothing of the export was kept. Please free some space there or select another "
        "folder.",
        "ResVoll");
}

} // namespace ExportFehler

GanzeDatei::GanzeDatei(const QString &pfad, Sichern sichern)
    : m_pfad(pfad)
    , m_sichern(sichern)
    , m_sofort(pfad)
{
}

GanzeDatei::~GanzeDatei()
{
    Verwirf();
}

bool GanzeDatei::Oeffne()
{
    if (m_sichern == Sichern::Sofort) {
        // The right side of the || runs only on failure, so a success records no error number.
        m_offen = m_sofort.open(QIODevice::WriteOnly) || gescheitert();
        return m_offen;
    }
    // A hidden name beside the target (the rename stays within one file system), made new so
    // that no other file is written through.
    const QFileInfo ziel(m_pfad);
    for (int versuch = 0; versuch < 16 && !m_offen; ++versuch) {
        m_temp.setFileName(ziel.absolutePath() + QLatin1String("/.") + ziel.fileName()
                           + QLatin1Char('.')
                           + QString::number(QRandomGenerator::global()->generate(), 36)
                           + QLatin1String(".tmp"));
        m_offen = m_temp.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        // Another try helps only when the random name was taken. If no such file exists, the
        // folder itself refuses, and a new name would fail as well.
        if (!m_offen && !m_temp.exists())
            break;
    }
    return m_offen || gescheitert();
}

QIODevice &GanzeDatei::Geraet()
{
    if (m_sichern == Sichern::Sofort)
        return m_sofort;
    return m_temp;
}

bool GanzeDatei::Commit()
{
    if (!m_offen)
        return false;
    // Cleared first, so that the destructor's Verwirf leaves the committed file alone.
    m_offen = false;
    if (m_sichern == Sichern::Sofort)
        return Datei::Festschreiben(m_sofort) || gescheitert();
    // Flushed on its own because QFile::close ignores the errors of its flush; a full disk would
    // otherwise go unnoticed until after the rename.
    const bool geschrieben = m_temp.flush() || gescheitert();
    m_temp.close();
    if (!geschrieben || m_temp.error() != QFileDevice::NoError
        || std::rename(QFile::encodeName(m_temp.fileName()).constData(),
                       QFile::encodeName(m_pfad).constData())
            != 0) {
        gescheitert();
        QFile::remove(m_temp.fileName());
        return false;
    }
    return true;
}

void GanzeDatei::Verwirf()
{
    if (!m_offen)
        return;
    m_offen = false;
    if (m_sichern == Sichern::Sofort) {
        m_sofort.cancelWriting();
        // After cancelWriting, commit puts nothing in place but removes QSaveFile's temporary
        // file.
        m_sofort.commit();
        return;
    }
    m_temp.close();
    QFile::remove(m_temp.fileName());
}

bool SichereOrdner(const QString &ordner)
{
#ifdef Q_OS_LINUX
    // One flush of the folder's file system instead of one per file.
    const int fd
        = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return gescheitert();
    const bool ok = ::syncfs(fd) == 0 || gescheitert();
    ::close(fd);
    return ok;
#else
    Q_UNUSED(ordner);
    ::sync();
    return true;
#endif
}

ExportOrdner::ExportOrdner(const QString &ziel)
    : m_ziel(ziel)
    // Named for whoever finds it left by a killed export.
    , m_ablage(ziel + QLatin1String("/.") + Programm::Name() + QLatin1String("-Export-XXXXXX"))
{
    if (!m_ablage.isValid())
        gescheitert();
}

ExportOrdner::~ExportOrdner() = default;

QString ExportOrdner::Pfad(const QString &name) const
{
    return m_ablage.filePath(name);
}

bool ExportOrdner::Fertig(const QString &zuletzt)
{
    // The contents reach the disk before any rename, so a crash cannot leave a final name on
    // unwritten data.
    if (!Bereit() || !SichereOrdner(m_ablage.path()))
        return false;
    // The file named zuletzt goes to the end: index, a, b becomes a, b, index. As the first failed
    // rename ends the loop, it never appears without the others.
    QStringList namen = QDir(m_ablage.path()).entryList(QDir::Files | QDir::Hidden);
    if (namen.removeAll(zuletzt) > 0)
        namen.append(zuletzt);
    for (const QString &name : namen) {
        // Within one file system: each file takes its name whole, over an older one.
        if (std::rename(QFile::encodeName(m_ablage.filePath(name)).constData(),
                        QFile::encodeName(m_ziel + QLatin1Char('/') + name).constData())
            != 0)
            return gescheitert();
    }
    // The second flush makes the renames themselves durable.
    return SichereOrdner(m_ziel);
}

ExportDatei::ExportDatei(const QString &pfad, Sichern sichern)
    : m_datei(pfad, sichern)
{
}

ExportDatei::~ExportDatei()
{
    Verwirf();
}

bool ExportDatei::Oeffne()
{
    m_offen = m_datei.Oeffne();
    m_ok = m_offen;
    return m_offen;
}

void ExportDatei::Schreibe(const QString &text)
{
    m_puffer.append(text);
    Leere(false);
}

void ExportDatei::Schreibe(QLatin1String text)
{
    m_puffer.append(text);
    Leere(false);
}

void ExportDatei::Merke()
{
    m_marke = m_puffer.size();
}

void ExportDatei::Behalte()
{
    m_marke = -1;
    Leere(false);
}

void ExportDatei::VerwirfSeitMarke()
{
    if (m_marke >= 0)
        m_puffer.truncate(m_marke);
    m_marke = -1;
}

void ExportDatei::Leere(bool alles)
{
    // With a mark set the buffer grows past the block size, since VerwirfSeitMarke can take back
    // only text still in memory. Fertig passes true and writes marked text as well.
    if (!alles && (m_puffer.size() < Block || m_marke >= 0))
        return;
    if (m_ok && !m_puffer.isEmpty()) {
        const QByteArray bytes = m_puffer.toUtf8();
        if (m_datei.Geraet().write(bytes) != bytes.size())
            m_ok = gescheitert();
    }
    // Emptied after a failure too, so later text does not pile up.
    m_puffer.clear();
}

bool ExportDatei::Fertig()
{
    if (!m_offen)
        return false;
    Leere(true);
    m_offen = false;
    if (!m_ok) {
        m_datei.Verwirf();
        return false;
    }
    m_ok = m_datei.Commit();
    return m_ok;
}

void ExportDatei::Verwirf()
{
    if (!m_offen)
        return;
    m_offen = false;
    m_puffer.clear();
    m_datei.Verwirf();
}
