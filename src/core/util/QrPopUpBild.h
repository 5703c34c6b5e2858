#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// What the QR popup of a model shows: the phone app's link of the collection number as a QR
// Code with the number printed under it, and where the popup opens.
namespace QrPopUpBild {

// The popup's window and canvas sizes.
constexpr QSize FensterGroesse {250, 315};
constexpr QSize LeinwandGroesse {210, 235};

// The link in the phone app's scheme, the collection number exactly as entered.
QString Link(const QString &sammlungsNr);

// Top-left corner of a window of the given size opened at the point. On a single screen
// (its whole area, not the available one) the window opens above and to the left of the
// point where it would reach the bottom or right edge; otherwise it opens at the point.
QPoint Platzierung(QPoint punkt, QSize fenster, const QList<QRect> &bildschirme);

// The font of the number under the symbol: one and a half times the base size, bold.
QFont BeschriftungsFont();

// The text shortened to the width in the font: characters taken off its end and "..."
// appended until it fits; "..." alone when nothing of it fits, empty below a width of 1.
QString TextKuerzen(const QString &text, const QFont &font, int maxBreite);

// The picture of the canvas: white, the symbol (margin included) scaled into the square of
// the canvas width at the top, the number centred under it with its baseline 10 pixels above
// the bottom. A number that no symbol can hold has been reported to the user; its picture is
// white where the symbol would be.
QImage Bild(const QString &sammlungsNr, QSize leinwand = LeinwandGroesse);

} // namespace QrPopUpBild
