#pragma once

#include "core/db/HilfsroutinenBilder.h"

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

// A picture file read for a slot: the picture in full (what OK stores) and, for a valid
// anzeige size, a copy scaled to it for drawing.
struct Gelesen
{
    QImage bild;
    QImage anzeige;
    Hilfsroutinen::BildFehler fehler = Hilfsroutinen::BildFehler::Keiner;
};
// A file that is not a readable picture (missing, no picture, damaged, too large) gives a null
// picture and the failure; KeinBild for a missing file.
Gelesen Lies(const QString &pfad, const QSize &anzeige);
// The copy for drawing of a picture already held.
QImage Anzeige(const QImage &bild, const QSize &anzeige);

} // namespace BildSlots
