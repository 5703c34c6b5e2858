/*
 * Places the QR popup of a collection number and paints its picture. Bild turns the number into a
 * link, has QrCode draw that as an image, scales it into the canvas and prints the number, cut by
 * TextKuerzen, beneath it. No state is kept between calls.
 */
#include "core/util/QrPopUpBild.h"

#include "core/util/QrCode.h"

#include <QFontMetrics>
#include <QPainter>

namespace QrPopUpBild {

namespace {
constexpr int BasisPixel = 12;
constexpr int GrundlinieAbstand = 10;
} // namespace

QString Link(const QString &sammlungsNr)
{
    return QStringLiteral("gleisbuch://") + sammlungsNr;
}

QPoint Platzierung(QPoint punkt, QSize fenster, const QList<QRect> &bildschirme)
{
    // With several screens, or none, the point is returned unchanged. On one screen each axis is
    // decided alone: a window 250 wide at x 1700 on a 1920 screen would reach 1950, so links
    // becomes 1450.
    if (bildschirme.size() != 1)
        return punkt;
    const QSize schirm = bildschirme.first().size();
    const int oben
        = punkt.y() + fenster.height() < schirm.height() ? punkt.y() : punkt.y() - fenster.height();
    const int links
        = punkt.x() + fenster.width() < schirm.width() ? punkt.x() : punkt.x() - fenster.width();
    return {links, oben};
}

QFont BeschriftungsFont()
{
    QFont font;
    font.setPixelSize(BasisPixel * 3 / 2);
    font.setBold(true);
    return font;
}

QString TextKuerzen(const QString &text, const QFont &font, int maxBreite)
{
    if (maxBreite < 1)
        return QString();
    const QFontMetrics fm(font);
    if (fm.horizontalAdvance(text) <= maxBreite)
        return text;
    const QString ellipse = QStringLiteral("...");
    // Binary search for the longest start that fits; the widths grow with the length.
    qsizetype lo = 0;
    // The whole text has already failed to fit, so at least one character has to go. An empty text
    // has width 0 and returned above.
    qsizetype hi = text.size() - 1;
    while (lo < hi) {
        // Rounded up so that lo = mitte makes progress: at lo 3 and hi 4 the middle is 4, while 3
        // would loop forever.
        const qsizetype mitte = (lo + hi + 1) / 2;
        if (fm.horizontalAdvance(text.left(mitte) + ellipse) <= maxBreite)
            lo = mitte;
        else
            hi = mitte - 1;
    }
    return text.left(lo) + ellipse;
}

QImage Bild(const QString &sammlungsNr, QSize leinwand)
{
    QImage symbol;
    QrCode qr;
    qr.encodeText(Link(sammlungsNr), QrCode::ECC::M, symbol);

    QImage bild(leinwand, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    // Scaled without smoothing, so that module edges stay sharp for the phone's camera.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(0, 0, leinwand.width(), leinwand.width()), symbol);

    const QFont font = BeschriftungsFont();
    const QString text = TextKuerzen(sammlungsNr, font, leinwand.width());
    if (!text.isEmpty()) {
        p.setFont(font);
        p.setPen(Qt::black);
        const int breite = QFontMetrics(font).horizontalAdvance(text);
        p.drawText(QPoint(leinwand.width() / 2 - breite / 2, leinwand.height() - GrundlinieAbstand),
                   text);
    }
    return bild;
}

} // namespace QrPopUpBild
