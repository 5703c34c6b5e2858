#pragma once

#include "core/pdf/fpdf.h"

#include <QImage>

// The PDF document every part of the program writes: fpdf with the page size in whole user
// units and pictures held in memory placed as JPEG images.
class rezo : public fpdf
{
public:
    using fpdf::fpdf;
    using fpdf::Image;

    double GetStringWidth(const QString &text) override;
    // Width and height of the current page in user units, truncated toward zero.
    virtual qint64 GetHeight();
    virtual qint64 GetWidth();
    // Embeds the picture as a new JPEG image (every call, even for a picture placed before).
    virtual void Image(const QImage &picture, double x, double y, double w = 0, double h = 0);
};
