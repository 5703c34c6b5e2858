#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Pictures like a camera's: smooth light, hard edges and sensor grain all over, never flat
// colours, so that their JPEG is as large and as slow to decode as a photograph's (a 12 MP one
// about 4 MB). Each variante differs.
namespace Foto {

QImage Kamera(QSize groesse, int variante);
QByteArray KameraJpeg(QSize groesse, int variante, int qualitaet = 90);
// The same picture of a JPEG or PNG stream made laenge bytes long by a comment (a JPEG's COM
// segment after its start, a PNG's tEXt chunk before its end), so that two photographs can be
// stored at the same length; empty where laenge leaves no room for one.
QByteArray AufLaenge(const QByteArray &bild, qsizetype laenge);

} // namespace Foto
