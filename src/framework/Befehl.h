#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Running an external program and waiting for its end, always with a time-out. The program is
// started directly with its arguments, never through a shell, so no argument is ever parsed
// as a command.
namespace Befehl {

struct Ergebnis
{
    bool gestartet = false; // the program could be started at all
    bool zeitUeberschritten = false; // it ran longer than allowed and was killed
    int exitCode = -1; // -1 unless it ended normally within the time
    QByteArray ausgabe; // standard output
    QByteArray fehler; // standard error

    bool ok() const { return gestartet && !zeitUeberschritten && exitCode == 0; }
};

// Runs programm with the arguments and waits at most zeitMs milliseconds for it to end. A
// program still running then is killed. Standard input is closed at once.
Ergebnis Ausfuehren(const QString &programm, const QStringList &argumente, int zeitMs);

} // namespace Befehl
