#pragma once

#include "core/rescue/Rettung.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace gb {
class DBFehler;
class Datenbank;
} // namespace gb

// What the readable copy of a damaged file lacks in a read-only run (Schreibschutz.h), and how
// a model that cannot be read is named: read with the rescue's names and what it found.
namespace Schreibschutz {

// The models ids of the open database as a message names one that cannot be read: by class,
// label and item number (Rettung::ModellName), read from whatever still holds them, the
// model's row where its first columns read, else the file's indexes; by its ID where nothing
// else is left.
QStringList ModellNamen(const QStringList &ids);
// Tells that the model id cannot be read, named as ModellNamen names it, the library's words
// behind the details button.
void MeldeModell(const QString &id, const gb::DBFehler &fehler);
// The pictures of models that an export holds from their files on the disk, as the program
// takes a picture whose bytes its database does not hold: by the model's ID, the numbers of the
// pictures (1 to 4).
using AusDateien = QHash<QString, QList<int>>;
// The end of an export of the models ids (ganz: the whole list) in a read-only run: what the
// readable copy of the damaged file lacks of them, the models the copy lacks whole when the
// export was of the whole list, and those the export could not read itself (ausgelassen, by
// ID), one a line with their count, a long list in the details; then the pictures the copy
// lacks that the export holds all the same, taken from their files (ausDateien), which are
// not left out; nothing when there is none of either.
void MeldeAusgelassen(const QStringList &ausgelassen, const QStringList &ids, bool ganz,
                      const AusDateien &ausDateien = {});
// What the readable copy db of a damaged file lacks: of the models it holds, by ID, and the
// models it does not hold, by name.
void SetzeAusgelassen(const std::shared_ptr<gb::Datenbank> &db,
                      const QHash<QString, Rettung::Bericht::Mangel> &teilweise,
                      const QStringList &fehlend);

} // namespace Schreibschutz
