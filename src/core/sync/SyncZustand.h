#pragma once

#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>

namespace gb {
class Datenbank;
}

namespace Synchronisieren {

// A stored date as it was read: the time, its instant and its text for the phone.
struct GelesenesDatum
{
    QDateTime datum;
    qint64 ms = 0;
    QString text;
};

// The rows still to send of an answer in pieces: the IDs read when the transfer started, so
// that rows written meanwhile neither shift nor repeat it.
struct Cursor
{
    QStringList ids;
    qsizetype pos = 0;
    qint64 zeilenLaenge = 0; // of the rows sent lately, to size the next read
    QHash<QString, GelesenesDatum> daten; // stored date texts read so far
};

// The pictures of a long command being received, started before its last piece
// (SyncTabellenBilder).
struct Vorlauf;

// What ties the commands of one exchange together. Each phone has its own, and the sync file
// export works on a copy of its own.
struct Zustand
{
    bool globalReset = false;
    std::optional<QDateTime> letztAbgleich; // the comparison time
    std::optional<QDateTime> eingearbeitet; // the exchange's time stamp
    std::optional<Cursor> cursLeben;
    std::optional<Cursor> cursModelle;
    // The database of the last table command, which the cursors were read from: a command on
    // another one drops them.
    std::weak_ptr<gb::Datenbank> datenbank;
    // Of the long command being received; dropped with its pieces.
    std::shared_ptr<Vorlauf> vorlauf;

    // Table commands need the stamp and the comparison time.
    bool Bereit() const { return letztAbgleich.has_value() && eingearbeitet.has_value(); }
    void DropCursors()
    {
        cursLeben.reset();
        cursModelle.reset();
    }
};

} // namespace Synchronisieren
