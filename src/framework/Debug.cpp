#include "framework/Debug.h"

#include "framework/Datenbank.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "framework/Uhr.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <syslog.h>

namespace Debug {

namespace {
bool ausgabe = false;
QString logDatei;
} // namespace

void SetzeAusgabe(bool on, const QString &logFilePath)
{
    ausgabe = on;
    logDatei = logFilePath;
}

bool Ausgabe() { return ausgabe; }
QString LogDatei() { return logDatei; }

void SchreibeDebug(const QString &text)
{
    if (!ausgabe)
        return;
    // The text is handed over as data, never as a format.
    syslog(LOG_DEBUG, "%s", text.toUtf8().constData());
    if (logDatei.isEmpty())
        return;
    QFile f(logDatei);
    if (!f.open(QIODevice::Append | QIODevice::Text))
        return;
    QTextStream out(&f);
    out << Uhr::Jetzt().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << " - " << text << '\n';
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
    if (db->ErrorCode() == gb::DBFehlerGesperrt) {
        Hooks::Message(Programm::MitName(ResDBLocked()));
        Hooks::RequestQuit();
    }
    return true;
}

} // namespace Debug
