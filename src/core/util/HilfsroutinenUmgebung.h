#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// What the program asks of its surroundings: the distribution's name and the form of a web
// address handed to the desktop.
namespace Hilfsroutinen {

// The description "lsb_release -d" gives, or the empty text when the command is missing,
// fails or does not end within its time-out.
QString GetLinuxDistribution();
// The same from the command's exit code and output.
QString LinuxDistributionAusAusgabe(int exitCode, const QByteArray &ausgabe);
// How long the distribution query may take.
constexpr int LinuxDistributionZeitMs = 10000;

// The row of the distribution chooser (0 Ubuntu, 1 Mint, 2 Suse, 3 Manjaro, 4 Fedora) that an
// os-release text names: its ID first, then the words of ID_LIKE in their order, each taken
// with the family it belongs to (Debian with Ubuntu, Arch with Manjaro, Red Hat with Fedora);
// -1 when none is of a listed family.
int DistributionAusOsRelease(const QByteArray &text);
// The same for the running system's os-release file; -1 when it cannot be read.
int DistributionDesSystems();
// The file read: "/etc/os-release", else "/usr/lib/os-release"; tests give their own.
void SetzeOsReleasePfad(const QString &pfad);

// The address the browser start hands over: the text itself when it begins with "http://",
// "https://" or "mailto:", else "http://" followed by the text. Only a well-formed http or
// https address with a host, or a mailto address, comes back; anything else (another scheme,
// a text that is no address) gives an empty QUrl.
QUrl BrowserAdresse(const QString &text);

QString ResKeineWebAdresse();

} // namespace Hilfsroutinen
