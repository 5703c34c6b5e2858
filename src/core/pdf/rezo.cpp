#include "core/pdf/rezo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>

namespace {

// The picture as a three-component JPEG at quality 100. Transparent parts are laid on white,
// as a page shows them, rather than left to turn black.
QByteArray AlsJpeg(const QImage &picture)
{
    QImage rgb;
    if (picture.hasAlphaChannel()) {
        rgb = QImage(picture.size(), QImage::Format_RGB888);
        rgb.fill(Qt::white);
        QPainter maler(&rgb);
        maler.drawImage(0, 0, picture);
    } else {
        rgb = picture.convertToFormat(QImage::Format_RGB888);
    }
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "jpeg");
    schreiber.setQuality(100);
    if (!schreiber.write(rgb))
        return QByteArray();
    return jpeg;
}

} // namespace

double rezo::GetStringWidth(const QString &text)
{
    return fpdf::GetStringWidth(text);
}

qint64 rezo::GetHeight()
{
    return qint64(h);
}

qint64 rezo::GetWidth()
{
    return qint64(w);
}

void rezo::Image(const QImage &picture, double xi, double yi, double wi, double hi)
{
    if (!SeiteBereit())
        return;
    const QByteArray jpeg = picture.isNull() ? QByteArray() : AlsJpeg(picture);
    if (jpeg.isEmpty()) {
        Error(QCoreApplication::translate("fpdf", "The picture could not be encoded as JPEG."));
        return;
    }
    // A file placed under a picture's name keeps its own image; the picture takes the next one.
    QString name;
    do {
        ++PicCount;
        name = QStringLiteral("PDFPicture") + QString::number(PicCount) + QStringLiteral(".jpg");
    } while (Images.contains(name));
    PdfBild bild;
    bild.w = picture.width();
    bild.h = picture.height();
    bild.cs = QStringLiteral("DeviceRGB");
    bild.bpc = 8;
    bild.f = QStringLiteral("DCTDecode");
    bild.data = jpeg;
    bild.i = Images.size() + 1;
    Images.insert(name, std::move(bild));
    PlatziereBild(*Images.value(name), xi, yi, wi, hi);
}
