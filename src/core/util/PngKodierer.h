#pragma once

#include <QByteArray>
#include <QImage>

// The PNG encoding of a stored picture. A PNG is lossless at every compression level: the level
// changes only its size and the time it takes. zlib's level 1 with one fixed filter ("Up")
// takes a fraction of the time of the writer's default (level 6 with a filter chosen per row)
// for a few per cent more bytes on a photograph, so a picture is stored at that level.
namespace PngKodierer {

// The picture as PNG, with the pixels, colour type, resolution and offset that Qt's own writer
// gives it. A picture with texts or a colour space, or of a format other than 8 bits per
// channel, goes through Qt's writer at the same level. Empty for a null picture or a failure.
// On any thread.
QByteArray Kodiere(const QImage &bild);

} // namespace PngKodierer
