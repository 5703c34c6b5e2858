#pragma once

#include <QByteArray>
#include <QImage>

// The floor of a stored picture's PNG: the picture's RGB rows, each with the Up filter,
// deflated by zlib itself at level 1 into one IDAT, with the PNG's header and end and nothing
// else. A valid PNG of the same pixels (PngBoden::GleichePixel checks it).
namespace PngBoden {

QByteArray Kodiere(const QImage &bild);
bool GleichePixel(const QByteArray &png, const QImage &bild);

} // namespace PngBoden
