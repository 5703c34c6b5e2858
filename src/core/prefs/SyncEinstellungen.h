#pragma once

#include "core/prefs/PrefDatei.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The phone synchronisation's settings: whether its server runs, its port and the approved
// phones. They open this computer to its network, so they are this computer's: a small file in
// the preference folder beside the print commands, never a row of a database, so that whoever
// can write a database file or a shared server can neither start a listener nor approve a peer.
//
// The file holds lines of UTF-8 text, each ended by a line feed: "1" or "0" for the switch,
// the port as typed, then the address of one approved phone per line. A missing file or line
// gives the default: off, "8080", no phone.
namespace SyncEinstellungen {

struct Werte
{
    bool direkt = false;
    QString port = QStringLiteral("8080");
    QStringList geraete;
    bool operator==(const Werte &) const = default;
};

// The file's full path; empty while no preference folder is set.
QString Pfad();

QByteArray Text(const Werte &w);
Werte AusText(const QByteArray &text);

// The stored settings (read again only when the file changed). A file that someone else could
// have written (a symbolic link, another user's file, one writable by the group or others)
// gives the defaults.
Werte Lese();
// Whether the file was refused so.
bool Abgewiesen();
// Tells a refused file through the message hook, once for each version of it.
void MeldeAbweisung();

// Writes the settings; false, with a message in fehler, when the file could not be written:
// the old file then stays as it was. A symbolic link in the file's place is replaced, never
// written through.
bool Schreibe(const Werte &w, QString &fehler);

// The switch and the port as the preferences' OK writes them, in two steps (PrefDatei.h); the
// approved phones stay as the file holds them.
class Schreiber
{
public:
    bool Vorbereite(bool direkt, const QString &port, QString &fehler);
    bool Abschliessen(QString &fehler);
    void Verwerfen() { m_datei.Verwerfen(); }

private:
    PrefDatei::Schreiber m_datei;
    Werte m_werte;
};

// "^1" the file, "^2" the reason.
QString ResNichtGeschrieben();
// "^2" one of PrefDatei's reasons.
QString ResNichtVerwendet();

} // namespace SyncEinstellungen
