/*
 * Works out, whatever the target, the size a picture is reduced to and where a line of text
 * starts. The text functions for left, centre and right all end in Zeichne, which sets the weight,
 * has Kuerzen fit the text if a width is given, and shifts the start by the measured width. Widths
 * hold only for the font and style set on the surface at that moment.
 */
#include "core/output/Zeichenflaeche.h"

#include <algorithm>
#include <cmath>
#include <optional>

QSize Zeichenflaeche::Passend(const QSize &bild, double w, double h)
{
    // Written as a negation so that NaN is caught along with zero and negative sizes.
    if (!(w > 0) || !(h > 0))
        return bild;
    // The cap comes before the cast, which keeps huge values within int.
    const QSize ziel(int(std::ceil(std::min(w, 20000.0))), int(std::ceil(std::min(h, 20000.0))));
    // Into 200 by 300, a picture of 4000 by 3000 becomes 200 by 150; one of 800 by 100 stays as it
    // is, being larger one way only.
    if (bild.width() > ziel.width() && bild.height() > ziel.height())
        return bild.scaled(ziel, Qt::KeepAspectRatio);
    return bild;
}

QSize Zeichenflaeche::Faktoren::Groesse(const QSize &bild, double w, double h) const
{
    if (!(x > 0) || !(y > 0))
        return bild;
    return Passend(bild, w * x, h * y);
}

namespace Zeichnen {

namespace {

qint64 Weite(Zeichenflaeche &f, const QString &text)
{
    const double w = f.TextBreite(text);
    return std::isfinite(w) ? qint64(std::trunc(w)) : 0;
}

enum class Art { Links, Mitte, Rechts };

void Zeichne(Art art, Zeichenflaeche &f, const QString &text, qint64 x, qint64 y,
             std::optional<qint64> breite, bool fett)
{
    const bool vorher = f.Fett();
    // The weight is set before measuring, as bold text has other widths. This call also turns
    // italic and underline off, and the closing one puts back the weight alone.
    f.SetzeStil(fett);
    const QString zeile = breite ? Kuerzen(f, text, *breite) : text;
    if (!zeile.isEmpty()) {
        double start = double(x);
        if (art == Art::Mitte)
            start -= double(Weite(f, zeile)) / 2.0;
        else if (art == Art::Rechts)
            start -= double(Weite(f, zeile));
        f.Text(start, double(y), zeile);
    }
    f.SetzeStil(vorher);
}

} // namespace

QString Kuerzen(Zeichenflaeche &f, const QString &text, qint64 breite)
{
    if (breite < 1)
        return QString();
    if (Weite(f, text) <= breite)
        return text;
    const QString punkte = QStringLiteral("...");
    // Whole characters, never half a surrogate pair; the longest start that fits, found by
    // halving, so a long note shortens in a few measures.
    const QList<uint> zeichen = text.toUcs4();
    auto kandidat = [&](qsizetype n) {
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(zeichen.constData()), n)
            + punkte;
    };
    // gut characters plus the dots fit, schlecht do not. With every character and dot 10 wide, ten
    // characters in a width of 75 try 5, 2, 3 and 4 and keep 4.
    qsizetype gut = 0;
    qsizetype schlecht = zeichen.size();
    while (schlecht - gut > 1) {
        const qsizetype mitte = gut + (schlecht - gut) / 2;
        if (Weite(f, kandidat(mitte)) <= breite)
            gut = mitte;
        else
            schlecht = mitte;
    }
    // With gut at 0 not even one character was found to fit beside the dots; they are returned
    // alone, unmeasured.
    return gut == 0 ? punkte : kandidat(gut);
}

void Links(Zeichenflaeche &f, const QString &text, qint64 x, qint64 y, qint64 breite, bool fett)
{
    Zeichne(Art::Links, f, text, x, y, breite, fett);
}

void Mitte(Zeichenflaeche &f, const QString &text, qint64 x, qint64 y, qint64 breite, bool fett)
{
    Zeichne(Art::Mitte, f, text, x, y, breite, fett);
}

void Rechts(Zeichenflaeche &f, const QString &text, qint64 x, qint64 y, qint64 breite, bool fett)
{
    Zeichne(Art::Rechts, f, text, x, y, breite, fett);
}

void LinksGanz(Zeichenflaeche &f, const QString &text, qint64 x, qint64 y, bool fett)
{
    Zeichne(Art::Links, f, text, x, y, std::nullopt, fett);
}

void MitteGanz(Zeichenflaeche &f, const QString &text, qint64 x, qint64 y, bool fett)
{
    Zeichne(Art::Mitte, f, text, x, y, std::nullopt, fett);
}

void RechtsGanz(Zeichenflaeche &f, const QString &text, qint64 x, qint64 y, bool fett)
{
    Zeichne(Art::Rechts, f, text, x, y, std::nullopt, fett);
}

} // namespace Zeichnen
