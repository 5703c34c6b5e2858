/*
 * Prints a list as a table, page by page, on the surface of the run. DruckeDokument drives it:
 * GetSchriftFaktor gives the scale from screen to print, CalcSpaltenPos turns it into column edges
 * kept as text, and Seite splits that text into numbers for the heading and cell routines. Pages
 * outside the range go through the same row counting without being drawn, so the breaks fall at
 * the same rows whichever range is chosen.
 */
#include "core/output/DruckenListe.h"

#include "core/mainlist/ListenQuelle.h"
#include "core/output/Ausgabe.h"
#include "core/output/Zeichenflaeche.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Drucken {

namespace {

// A text width that is not finite becomes 0 here, which GetSchriftFaktor then treats as unusable.
qint64 Ganz(double wert)
{
    return std::isfinite(wert) ? qint64(std::trunc(wert)) : 0;
}

// What the drawing routines of a page share. It holds references, so it must not outlive the run
// and the list, and Pos gives 0 until SetzeSpalten has been called.
struct Seite
{
    Ausgabe &a;
    const ListenQuelle &liste;
    qint64 abstand;
    // The fields of the column-position text, read once per page rather than once per cell.
    QList<qint64> felder;

    void SetzeSpalten(const QString &text)
    {
        felder.clear();
        for (qsizetype k = 1; k <= text.count(QLatin1Char(',')) + 1; ++k)
            felder << GetSpaltenPos(text, k);
    }
    qint64 Pos(qint64 k) const { return k < 1 || k > felder.size() ? 0 : felder[k - 1]; }
    // Column c, counted from 0, runs from Pos(c + 1) to Pos(c + 2). With "90,190,300", Breite(1)
    // is 100 and Breite(2) is 110; k must stay below the number of fields, since a missing one
    // reads as 0.
    qint64 Breite(qint64 k) const { return Pos(k + 1) - Pos(k); }
};

void DruckeUeberschrift(Seite &s, qint64 seite)
{
    Zeichenflaeche &f = s.a.Flaeche();
    const qint64 y = CalcTitelZeilPos(f, seite, s.a.Masse().rand);
    for (int c = 0; c < s.liste.SpaltenAnzahl(); ++c)
        Zeichnen::Links(f, s.liste.Ueberschrift(c), s.Pos(c + 1), y, s.Breite(c + 1) - s.abstand,
                        true);
}

QImage AlsBild(const QVariant &tag)
{
    // An image that is null does not end the search: the tag is tried as a QPixmap next. A null
    // result tells DruckeZeile that there is nothing to draw.
    if (tag.canConvert<QImage>()) {
        const QImage bild = tag.value<QImage>();
        if (!bild.isNull())
            return bild;
    }
    if (tag.canConvert<QPixmap>())
        return tag.value<QPixmap>().toImage();
    return QImage();
}

void DruckeBildZelle(Seite &s, int zeile, int c, qint64 y, const QImage &bild)
{
    Zeichenflaeche &f = s.a.Flaeche();
    const qint64 x = s.Pos(c + 1);
    const qint64 w = s.Breite(c + 1) - s.abstand;
    const double groesse = f.Groesse();
    const bool pdf = s.a.Ziel() == Ziel::PDF;
    const qint64 h = pdf ? Ganz(groesse * 0.8) : Ganz(groesse);
    Q_UNUSED(zeile)
    if (w < 1 || h < 1)
        return;
    // Picture pixels per device unit; the larger ratio marks the side that limits the size, and
    // using it for both sides keeps the proportions. A picture of 40 by 20 in a space of 50 by 10
    // has ratios 0.8 and 2, so it is drawn 20 by 10.
    const double rw = double(bild.width()) / double(w);
    const double rh = double(bild.height()) / double(h);
    if (!(rw > 0) || !(rh > 0))
        return;
    double bw = 0;
    double bh = 0;
    if (rh < rw) {
        bw = double(w);
        bh = double(Ganz(double(bild.height()) / rw));
    } else {
        bw = double(Ganz(double(bild.width()) / rh));
        bh = double(h);
    }
    // A very flat picture can shrink to nothing: 1000 by 10 in a space of 50 by 10 gives a height
    // of 10 / 20, cut to 0.
    if (bw < 1 || bh < 1)
        return;
    // y is the baseline of the row's text, top the upper edge of the picture. At size 10 and y
    // 100, PDF gives 93; other targets give 92 if the text height is 12.
    const double top = pdf ? double(y) - double(h) + 0.1 * groesse
                           : double(Ganz(double(y) - 2 * groesse + f.TextHoehe()));
    f.Bild(bild, double(x), top, bw, bh);
}

void DruckeNormalZelle(Seite &s, int zeile, int c, qint64 y)
{
    Zeichenflaeche &f = s.a.Flaeche();
    const QString text = s.liste.Zelle(zeile, c);
    const int ausrichtung = s.liste.ZellAusrichtung(zeile, c);
    const qint64 x = s.Pos(c + 1);
    const qint64 w = s.Breite(c + 1);
    // Tested bit by bit because the value may carry vertical flags too; without either flag the
    // text goes to the left.
    if (ausrichtung & Qt::AlignHCenter)
        Zeichnen::Mitte(f, text, x + (w - s.abstand) / 2, y, w - s.abstand, false);
    else if (ausrichtung & Qt::AlignRight)
        Zeichnen::Rechts(f, text, s.Pos(c + 2) - s.abstand, y, w, false);
    else
        Zeichnen::Links(f, text, x, y, w - s.abstand, false);
}

void DruckeZeile(Seite &s, int zeile, qint64 y)
{
    for (int c = 0; c < s.liste.SpaltenAnzahl(); ++c) {
        const QVariant tag = s.liste.ZellTag(zeile, c);
        // A valid tag claims the cell even when it yields no picture: the cell then stays empty
        // and its text is not printed.
        if (tag.isValid()) {
            const QImage bild = AlsBild(tag);
            if (!bild.isNull())
                DruckeBildZelle(s, zeile, c, y, bild);
            continue;
        }
        DruckeNormalZelle(s, zeile, c, y);
    }
}

} // namespace

QString SchriftProbe()
{
    return QStringLiteral("AaBbCcDdEeFfGgHhIiJjK");
}

double GetSchriftFaktor(Ausgabe &a, double bildschirmBreite)
{
    Zeichenflaeche &f = a.Flaeche();
    const double vorher = f.Groesse();
    // Measured at the unscaled size because CalcSpaltenPos multiplies by faktor itself; a scaled
    // size would count it twice.
    f.SetzeGroesse(double(a.Masse().groesse));
    const qint64 druck = Ganz(f.TextBreite(SchriftProbe()));
    f.SetzeGroesse(std::trunc(vorher));
    const qint64 schirm = Ganz(bildschirmBreite);
    // A screen font that measures nothing would scale every column to nothing or infinity.
    if (schirm < 1 || druck < 1)
        return 1.0;
    return double(druck) / double(schirm);
}

QString CalcSpaltenPos(Ausgabe &a, const ListenQuelle &liste, double schriftFaktor)
{
    Zeichenflaeche &f = a.Flaeche();
    const Masse &m = a.Masse();
    const double grenze = double(f.Breite() - m.rand);
    double d = double(m.links);
    QStringList felder{QString::number(m.links)};
    for (int i = 0; i < liste.SpaltenAnzahl(); ++i) {
        const double breite = std::round(double(liste.SpaltenBreite(i)) * schriftFaktor);
        // Widths 100 and 50 with a font ratio of 0.8, faktor 2 and left margin 180 give
        // "180,360,460". Were the limit 400, the last field would be 400; columns after that point
        // get no width.
        d = std::min(d + (breite + 10) * double(m.faktor), grenze);
        felder << QString::number(qint64(std::llround(d)));
    }
    return felder.join(QLatin1Char(','));
}

qint64 GetSpaltenPos(const QString &text, qint64 k)
{
    const QStringList felder = text.split(QLatin1Char(','));
    if (k < 1 || k > felder.size())
        return 0;
    return felder[k - 1].toLongLong();
}

qint64 DruckeDokument(Ausgabe &a, const ListenQuelle &liste, const QString &titel,
                      double bildschirmBreite)
{
    Zeichenflaeche &f = a.Flaeche();
    const Masse &m = a.Masse();
    Seite s{a, liste, m.abstand, {}};
    const int zeilen = liste.ZeilenAnzahl();
    const double faktor = GetSchriftFaktor(a, bildschirmBreite);
    int aktZeile = 0;
    qint64 seite = 1;
    for (;; ++seite) {
        if (!a.Weiter(seite))
            break;
        const bool zeichnen = a.BeginneSeite(seite);
        if (zeichnen)
            DruckeRahmen(f, seite, titel, m.links, m.rand);
        s.SetzeSpalten(CalcSpaltenPos(a, liste, faktor));
        if (zeichnen)
            DruckeUeberschrift(s, seite);
        const double th = f.TextHoehe();
        qint64 y = Ganz(double(CalcTitelZeilPos(f, seite, m.rand)) + th);
        // Keeps the rows clear of the footer. With height 842, text height 12 and rand 5 the limit
        // is 825; rows start at 65 on page 1 and at 29 later, which makes 64 and 67 rows.
        const qint64 grenze = Ganz(double(f.Hoehe()) - th - double(m.rand));
        const int ersteZeile = aktZeile;
        bool voll = false;
        for (;;) {
            // Asked before the end of the list, so when the last row just fills a page, one more
            // page follows with only frame and headings.
            if (y >= grenze) {
                voll = true;
                break;
            }
            if (aktZeile >= zeilen)
                break;
            if (zeichnen)
                DruckeZeile(s, aktZeile, y);
            y += Ganz(f.TextHoehe());
            // Counts undrawn rows as well; otherwise a range starting at page 3 would begin with
            // the first row.
            ++aktZeile;
        }
        if (!voll)
            break;
        // Rows are left, yet this page took none: no later page will either.
        if (seite > 1 && aktZeile == ersteZeile)
            break;
        if (a.Abbruch())
            break;
    }
    return seite;
}

} // namespace Drucken
