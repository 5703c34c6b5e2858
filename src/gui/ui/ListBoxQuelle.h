#pragma once

#include <QString>
#include <QVariant>

#include <vector>

// A table that a list box shows as it is, without copying its cells into rows of its own: a
// large list (the main list of 100,000 models) keeps its cells in its own compact form and
// hands them out on demand. Flat only; its cells are read-only. Rows count in the order shown.
class ListBoxQuelle
{
public:
    virtual ~ListBoxQuelle() = default;

    virtual int ZeilenAnzahl() const = 0;
    // Any column, also the hidden slots past the shown ones (the record ID in the first).
    virtual QString Text(int zeile, int spalte) const = 0;
    // 0 leaves the column's alignment.
    virtual int Ausrichtung(int zeile, int spalte) const
    {
        Q_UNUSED(zeile)
        Q_UNUSED(spalte)
        return 0;
    }
    virtual QVariant ZellTag(int zeile, int spalte) const
    {
        Q_UNUSED(zeile)
        Q_UNUSED(spalte)
        return {};
    }
    virtual QVariant ZeilenTag(int zeile) const
    {
        Q_UNUSED(zeile)
        return {};
    }
    // Puts the rows into the order of the column and fills vorher with, for each new place,
    // the place the row had before. False when the order did not change (vorher untouched).
    virtual bool Sortiere(int spalte, bool aufsteigend, std::vector<int> &vorher) = 0;
};
