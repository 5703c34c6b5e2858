#pragma once

#include "core/pictures/HilfsroutinenBilder.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

// What the files of the picture storage (HilfsroutinenBild*.cpp) share.
namespace Hilfsroutinen::Intern {

struct BildTabelle
{
    const char *tabelle;
    QStringList gruppen;
    bool hatPfad; // the groups have Pfad and date columns (Dokumente has neither)
};

[[noreturn]] void unbekannt(const QString &was);
// The table's canonical spelling and the groups' own, or an error naming what was refused.
const BildTabelle &pruefe(const QString &tabelle, const QStringList &gruppen, QStringList &namen);
// Whether the pictures of rs's rows are a server's large objects, read through its database.
bool aufServer(const gb::RowSet &rs);

// Walks the marker segments of a JPEG stream up to its end marker: false when the data end
// before it (a truncated file, which the decoder would fill up in grey without complaint).
bool jpegVollstaendig(const QByteArray &d);
// What the header of a PNG stream tells: its size, and whether any pixel may be transparent
// (an alpha channel, or a transparent colour before the image data). An invalid size for
// anything else.
struct PngKopf
{
    QSize groesse;
    bool deckend = false;
};
PngKopf pngKopf(const QByteArray &d);

// What removing the groups' pictures sets in their row: no encodings and, unless the path is
// kept, the empty path.
gb::DatabaseRow leer(const BildTabelle &t, const QStringList &gruppen, bool pfadBehalten);

} // namespace Hilfsroutinen::Intern
