#pragma once

#include "core/pictures/HilfsroutinenBilder.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// The picture slots of the model editor without the window: reading a picture file into a
// slot and where a picture is drawn on the canvas.
namespace BildSlots {

// The rectangle a picture of size bild takes in an area of size flaeche: scaled to fill the
// area in one direction with its proportions kept, against the right and the bottom edge.
// Empty when either size is empty.
QRect ZeichenRechteck(const QSize &bild, const QSize &flaeche);

// A picture file read for a slot. Without an anzeige size: the picture in full. With one: a
// copy decoded at twice the size it is drawn at, and the file's bytes, which Voll decodes in
// full when the picture is stored or shown at full size (a large JPEG decodes many times
// faster at a fraction of its size).
struct Gelesen
{
    QImage bild;
    QImage anzeige;
    QByteArray daten;
    Hilfsroutinen::BildFehler fehler = Hilfsroutinen::BildFehler::Keiner;

    bool Gut() const { return !bild.isNull() || !anzeige.isNull(); }
};
// A file that is not a readable picture (missing, no picture, damaged, too large) gives no
// picture and the failure; KeinBild for a missing file.
Gelesen Lies(const QString &pfad, const QSize &anzeige);
// The picture of bytes that Lies read, in full.
QImage Voll(const QByteArray &daten);
// The copy for drawing of a picture already held.
QImage Anzeige(const QImage &bild, const QSize &anzeige);

} // namespace BildSlots
