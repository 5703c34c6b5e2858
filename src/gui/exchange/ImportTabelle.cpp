/*
 * Serves rows of strings to a Qt view, with Setze replacing headings and rows in one model reset.
 * The callbacks for marks, reasons and colours may be unset, and data tests each before calling
 * it.
 */
#include "gui/exchange/ImportTabelle.h"

#include <QFont>

void ImportTabelle::Setze(const QStringList &k, const QVector<QStringList> &z)
{
    beginResetModel();
    kopf = k;
    zeilen = z;
    endResetModel();
}

int ImportTabelle::rowCount(const QModelIndex &p) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return p.isValid() ? 0 : int(zeilen.size());
}

int ImportTabelle::columnCount(const QModelIndex &p) const
{
    return p.isValid() ? 0 : int(kopf.size());
}

QVariant ImportTabelle::data(const QModelIndex &i, int role) const
{
    if (!i.isValid() || i.row() >= zeilen.size())
        return {};
    const bool falsch = fehler && fehler(i.row(), i.column());
    switch (role) {
    case Qt::DisplayRole:
        // A row shorter than the headings gives an empty text here.
        return zeilen[i.row()].value(i.column());
    case Qt::ToolTipRole: // a message cut at the column's edge reads whole
    case Qt::StatusTipRole: {
        // A refused cell says why, and what it expects.
        const QString warum = falsch && grund ? grund(i.row(), i.column()) : QString();
        // The status tip stays empty for an unmarked cell, while the tooltip falls back to the
        // cell's text.
        if (role == Qt::StatusTipRole)
            return warum;
        return warum.isEmpty() ? zeilen[i.row()].value(i.column()) : warum;
    }
    case Qt::FontRole:
        if (falsch) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::BackgroundRole:
        return falsch ? QVariant(fehlerFuellung) : QVariant();
    case Qt::ForegroundRole:
        return farbe ? QVariant(farbe(i.row())) : QVariant();
    default:
        return {};
    }
}

QVariant ImportTabelle::headerData(int s, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole)
        return kopf.value(s);
    return {};
}
