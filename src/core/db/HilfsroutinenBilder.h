#pragma once

#include "framework/Datenbank.h"

#include <QString>
#include <QStringList>

// Storage of record pictures.
namespace Hilfsroutinen {

// Releases the stored pictures of a picture group ("Bild1" to "Bild4" of Modelle, "Bild" of
// Lebenslauf and Dokumente) for every row from the row set's current row to its end. On
// PostgreSQL the large objects named in <group>PNG and <group>JPEG are unlinked; on both kinds
// those columns are then set to NULL and, unless pfadBehalten is set, <group>Pfad to the empty
// text (Dokumente has no path column; its path is never written). The row set must hold the
// table's ID and the group's columns. Files on disk are not touched.
//
// Runs inside the caller's transaction bracket when one is open, else in one of its own, so a
// failure never leaves a column naming a large object that is gone. Throws gb::DBFehler, also
// for a table or group outside the list above.
void BildLoeschen(gb::RowSet &rs, const QString &tabelle, const QString &gruppe, bool pfadBehalten);
// The same for several groups of one table in one pass.
void BildLoeschen(gb::RowSet &rs, const QString &tabelle, const QStringList &gruppen,
                  bool pfadBehalten);

} // namespace Hilfsroutinen
