#pragma once

#include <QByteArray>
#include <QImage>

// The floor of a stored picture's PNG: the picture's RGB rows, each with the Up filter,
// deflated by zlib itself at level 1 into one IDAT, with the PNG's header and end and nothing
// else. A valid PNG of the same pixels (PngBoden::GleichePixel checks it).
namespace PngBoden {

QByteArray Kodiere(const QImage &bild);
bool GleichePixel(const QByteArray &png, const QImage &bild);

// The floor in milliseconds, measured beside each run since a shared machine's speed drifts:
// the fastest of three on one thread. gut turns false when a PNG does not read back.
double Schnellste(const QImage &bild, bool &gut);
// The floor of as many pictures as a run stores on as many threads as there are cores: the
// wall time per picture, in milliseconds, that encoding alone takes on this machine now.
double Parallel(const QImage &bild, int anzahl, int kerne, bool &gut);

} // namespace PngBoden
