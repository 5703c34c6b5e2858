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

} // namespace Foto
