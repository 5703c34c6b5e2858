#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// One printed page as every printing routine sees it, whatever the target: a printer page, a
// CUPS page picture or a PDF page. Positions are in the target's device units (printer dots,
// picture pixels, PDF points) from the top-left corner; y of a text is its baseline.
//
// Font sizes are given in device units too, so a routine that lays out in points multiplies
// by its scale factor once and every target agrees on what a size means.
class Zeichenflaeche
{
public:
    virtual ~Zeichenflaeche() = default;

    // The page in device units, truncated.
    virtual qint64 Breite() const = 0;
    virtual qint64 Hoehe() const = 0;

    // A family the target knows or maps ("Helvetica", "Times", "System", an RTF font name).
    virtual void SetzeSchrift(const QString &familie, double groesse) = 0;
    virtual void SetzeGroesse(double groesse) = 0;
    virtual void SetzeStil(bool fett, bool kursiv = false, bool unterstrichen = false) = 0;
    virtual void SetzeFarbe(const QColor &farbe) = 0;
    virtual QString Familie() const = 0;
    virtual double Groesse() const = 0;
    virtual bool Fett() const = 0;

    // The advance of the text in the current font, in device units.
    virtual double TextBreite(const QString &text) = 0;
    virtual void Text(double x, double y, const QString &text) = 0;
    // The picture scaled into the rectangle.
    virtual void Bild(const QImage &bild, double x, double y, double w, double h) = 0;
    // How Bild scales a picture drawn w by h: to fit w * x by h * y of the picture's pixels;
    // 0 when the target takes it whole. Plain numbers, so that a worker sizes the pictures it
    // decodes without touching the surface.
    struct Faktoren
    {
        double x = 0;
        double y = 0;
        QSize Groesse(const QSize &bild, double w, double h) const;
    };
    virtual Faktoren BildFaktoren() const { return {}; }
    // The size at which Bild uses a picture of that size drawn w by h, so that a caller can
    // decode it at that size in the first place; the size itself when the target takes it whole.
    QSize BildGroesse(const QSize &bild, double w, double h) const
    {
        return BildFaktoren().Groesse(bild, w, h);
    }
    virtual void Linie(double x1, double y1, double x2, double y2, double dicke) = 0;
    // A picture of that size made to fit w by h, proportions kept, when it is larger both
    // ways; else its own size.
    static QSize Passend(const QSize &bild, double w, double h);

    // The line pitch of the current size: the one meaning of "text height" for all targets,
    // so that a page holds the same rows on paper, in a picture and in a PDF.
    double TextHoehe() const { return TextHoehe(Groesse()); }
    static double TextHoehe(double groesse) { return groesse * 1.15; }
};

// Drawing single lines of text on a surface, as the list and the data sheet print them.
namespace Zeichnen {

// The text as it fits into the width, shortened with "..." where it does not; empty for a
// width below 1.
QString Kuerzen(Zeichenflaeche &f, const QString &text, qint64 breite);

// x is the left end, the centre or the right end. The text is shortened to the width, and a
// width below 1 draws nothing: a column pushed past the page's edge prints empty.
void Links(Zeichenflaeche &f, const QString &text, qint64 x, qint64 y, qint64 breite, bool fett);
void Mitte(Zeichenflaeche &f, const QString &text, qint64 x, qint64 y, qint64 breite, bool fett);
void Rechts(Zeichenflaeche &f, const QString &text, qint64 x, qint64 y, qint64 breite, bool fett);
// The same texts drawn whole, unshortened.
void LinksGanz(Zeichenflaeche &f, const QString &text, qint64 x, qint64 y, bool fett);
void MitteGanz(Zeichenflaeche &f, const QString &text, qint64 x, qint64 y, bool fett);
void RechtsGanz(Zeichenflaeche &f, const QString &text, qint64 x, qint64 y, bool fett);

} // namespace Zeichnen
