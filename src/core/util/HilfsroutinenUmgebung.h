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

// The address the browser start hands over: the text itself when it begins with "http://",
// "https://" or "mailto:", else "http://" followed by the text. Only a well-formed http or
// https address with a host, or a mailto address, comes back; anything else (another scheme,
// a text that is no address) gives an empty QUrl.
QUrl BrowserAdresse(const QString &text);

QString ResKeineWebAdresse();

} // namespace Hilfsroutinen
