#pragma once

#include <QByteArray>
#include <QImage>

// The PNG encoding of a stored picture. A PNG is lossless at every compression level: the level
// changes only its size and the time it takes. One fixed filter ("Up") and libdeflate's fastest
// level take a small fraction of the time of the writer's default (zlib level 6 with a filter
// chosen per row), and about half of zlib's own level 1, for a few per cent more or fewer
// bytes on a photograph, so a picture is stored that way.
namespace PngKodierer {

// The picture as PNG, with the pixels, colour type, resolution and offset that Qt's own writer
// gives it. A picture with texts or a colour space, or of a format other than 8 bits per
// channel, goes through Qt's writer at the same level. Empty for a null picture or a failure.
// On any thread.
QByteArray Kodiere(const QImage &bild);

} // namespace PngKodierer
