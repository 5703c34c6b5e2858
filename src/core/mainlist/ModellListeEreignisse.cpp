/*
 * Turns list events into plain answers (a colour, a size, a row, a flag or an action) without
 * touching a widget or keeping state. The caller passes in the table and whether its buttons are
 * enabled, then carries the answer out; a printable key ends in a search down the first column.
 */
#include "core/mainlist/ModellListeEreignisse.h"

#include "core/mainlist/ModellListeTabelle.h"

namespace ModellListe {

std::optional<QColor> ZeilenHintergrund(const Tabelle &tabelle, int zeile, bool dunkel)
{
    // Negative rows need their own check, since -2 % 2 is 0 too.
    if (!tabelle.Stil().hintergrund || zeile < 0 || zeile % 2 != 0)
        return std::nullopt;
    return dunkel ? tabelle.Stil().farbeDunkel : tabelle.Stil().farbe;
}

QSize BildZeichenGroesse(QSize bild, QSize zelle)
{
    if (bild.width() <= 0 || bild.height() <= 0 || zelle.width() <= 0 || zelle.height() <= 0)
        return QSize();
    const double rw = double(bild.width()) / zelle.width();
    const double rh = double(bild.height()) / zelle.height();
    // The larger ratio decides: a 400 x 200 picture in a 100 x 80 cell has rw 4 and rh 2.5, so it
    // becomes 100 x 50.
    if (rw > rh)
        return QSize(zelle.width(), int(bild.height() / rw));
    return QSize(int(bild.width() / rh), zelle.height());
}

bool KlickVerbraucht(bool einfuegenAktiv)
{
    return !einfuegenAktiv;
}

bool DoppelklickAendert(bool aendernAktiv)
{
    return aendernAktiv;
}

int ListSprung(const Tabelle &tabelle, QChar zeichen)
{
    if (tabelle.SpaltenAnzahl() == 0)
        return -1;
    const QString z(zeichen);
    for (int r = 0; r < tabelle.ZeilenAnzahl(); ++r) {
        if (tabelle.Text(r, 0).startsWith(z, Qt::CaseInsensitive))
            return r;
    }
    return -1;
}

TastenFolge Taste(const Tabelle &tabelle, int qtKey, const QString &text, bool einfuegenAktiv)
{
    TastenFolge f;
    if (!einfuegenAktiv
        && (qtKey == Qt::Key_Right || qtKey == Qt::Key_Up || qtKey == Qt::Key_Down)) {
        f.verbraucht = true;
        return f;
    }
    // Empty, longer or unprintable text is left unconsumed.
    if (text.size() != 1 || !text.at(0).isPrint())
        return f;
    f.sprungZeile = ListSprung(tabelle, text.at(0));
    // A character without a matching row is not consumed either.
    f.verbraucht = f.sprungZeile >= 0;
    return f;
}

Aktion KontextAktion(int code)
{
    switch (code) {
    case 201:
        return Aktion::Einfuegen;
    case 202:
        return Aktion::Aendern;
    case 203:
        return Aktion::Loeschen;
    case 204:
        return Aktion::Kopieren;
    default:
        return Aktion::Keine;
    }
}

} // namespace ModellListe
