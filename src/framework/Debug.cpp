#include "framework/Debug.h"

#include "framework/Datenbank.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "framework/Uhr.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <mutex>

#include <syslog.h>

namespace Debug {

namespace {

bool ausgabe = false;
QString logDatei;
KodierungFn kodierung;
SystemLogFn systemLog;

// Work on other threads writes lines too (a rescue on its worker): one line at a time.
std::recursive_mutex &zeilenSperre()
{
    static std::recursive_mutex m;
    return m;
}

// A run started within this many seconds of the file's last change continues the file.
constexpr qint64 FortsetzenSekunden = 3600;

void anSystemLog(const QString &text)
{
    if (systemLog) {
        systemLog(text);
        return;
    }
    // The text is handed over as data, never as a format.
    syslog(LOG_NOTICE, "%s", text.toUtf8().constData());
}

QByteArray kodiert(const QString &zeile)
{
    return kodierung ? kodierung(zeile) : zeile.toLatin1();
}

// The log is appended to line by line and never read back, so a plain append is enough here:
// an interrupted write costs at most the line being written.
bool schreibe(QIODevice::OpenMode modus, const QByteArray &bytes)
{
    QFile f(logDatei);
    if (!f.open(modus))
        return false;
    return f.write(bytes) == bytes.size();
}

} // namespace

void SetzeAusgabe(bool on, const QString &logFilePath)
{
    ausgabe = on;
    logDatei = logFilePath;
}

QString LogDatei()
{
    return logDatei;
}

void SetzeKodierung(KodierungFn fn)
{
    kodierung = std::move(fn);
}

void SetzeSystemLog(SystemLogFn fn)
{
    systemLog = std::move(fn);
}

QString Zeitstempel()
{
    return QLocale().toString(Uhr::Jetzt(), QLocale::ShortFormat);
}

bool Beschreibbar(const QString &pfad)
{
    if (pfad.isEmpty())
        return false;
    const QFileInfo datei(pfad);
    if (datei.exists())
        return datei.isFile() && datei.permission(QFileDevice::WriteOwner) && datei.isWritable();
    const QFileInfo ordner(datei.absolutePath());
    return ordner.isDir() && ordner.permission(QFileDevice::WriteOwner) && ordner.isWritable();
}

void ErstelleDebug(const QString &titel)
{
    if (!ausgabe)
        return;
    anSystemLog(titel);
    const QDateTime jetzt = Uhr::Jetzt();
    const QString kopf = titel + QStringLiteral(" (") + Zeitstempel() + QLatin1Char(')');
    if (!Beschreibbar(logDatei))
        return;
    const QFileInfo info(logDatei);
    const bool fortsetzen = info.exists()
        && jetzt.toSecsSinceEpoch() < info.lastModified().toSecsSinceEpoch() + FortsetzenSekunden;
    if (fortsetzen)
        schreibe(QIODevice::Append, "\n\n" + kodiert(kopf) + '\n');
    else
        schreibe(QIODevice::WriteOnly | QIODevice::Truncate, kodiert(kopf) + '\n');
}

void SchreibeDebug(const QString &text)
{
    if (!ausgabe)
        return;
    const std::lock_guard<std::recursive_mutex> zeile(zeilenSperre());
    anSystemLog(text);
    if (!Beschreibbar(logDatei))
        return;
    schreibe(QIODevice::Append, kodiert(Zeitstempel() + QStringLiteral(" - ") + text) + '\n');
}

QString LogDateiName()
{
    return QCoreApplication::translate("Debug", "GleisbuchLog.txt", "LogDateiName");
}

QString TitelZeile()
{
    return QCoreApplication::translate("Debug", "Debug output for ^P", "TitelZeile");
}

QString ResDBLocked()
{
    return QCoreApplication::translate(
        "Debug",
        "Another instance of ^P is running\r\rMaybe you started ^P twice. The second instance "
        "of ^P will quit now.",
        "ResDBLocked");
}

bool DBErrorDebug(gb::Datenbank *db)
{
    if (!db || !db->Error())
        return false;
    SchreibeDebug(db->ErrorMessage());
    // Elsewhere a lock wait or deadlock is an ordinary failure of that statement.
    if (db->ErrorCode() == gb::DBFehlerGesperrt && db->SperreIstZweiteKopie()) {
        Hooks::Message(Programm::MitName(ResDBLocked()));
        Hooks::RequestQuit();
    }
    return true;
}

} // namespace Debug
