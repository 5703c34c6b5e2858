#include "framework/Befehl.h"

#include <QDeadlineTimer>
#include <QProcess>

namespace Befehl {

Ergebnis Ausfuehren(const QString &programm, const QStringList &argumente, int zeitMs)
{
    Ergebnis e;
    const QDeadlineTimer frist(qMax(zeitMs, 0));
    const auto rest = [&] { return int(qMax<qint64>(frist.remainingTime(), 1)); };
    QProcess p;
    p.setProgram(programm);
    p.setArguments(argumente);
    p.start(QIODevice::ReadOnly);
    if (!p.waitForStarted(rest()))
        return e;
    e.gestartet = true;
    if (!p.waitForFinished(rest()) && p.state() != QProcess::NotRunning) {
        e.zeitUeberschritten = true;
        p.kill();
        p.waitForFinished(1000);
        return e;
    }
    e.ausgabe = p.readAllStandardOutput();
    e.fehler = p.readAllStandardError();
    if (p.exitStatus() == QProcess::NormalExit)
        e.exitCode = p.exitCode();
    return e;
}

} // namespace Befehl
