#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QVector>

#include <functional>

// The rows of an import window's lists: texts with headings, a bold mark per cell (a failed
// check) with what the cell expects as its tooltip, an error fill and a text colour per row.
class ImportTabelle : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    void Setze(const QStringList &kopf, const QVector<QStringList> &zeilen);
    QStringList kopf;
    QVector<QStringList> zeilen;
    std::function<bool(int zeile, int spalte)> fehler;
    std::function<QString(int zeile, int spalte)> grund; // of a marked cell
    std::function<QColor(int zeile)> farbe;
    QColor fehlerFuellung;

    int rowCount(const QModelIndex &p = {}) const override;
    int columnCount(const QModelIndex &p = {}) const override;
    QVariant data(const QModelIndex &i, int role) const override;
    QVariant headerData(int s, Qt::Orientation o, int role) const override;
};
