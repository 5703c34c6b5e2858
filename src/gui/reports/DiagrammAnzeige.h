#pragma once

#include "core/reports/GraphikAchse.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QtCharts/QChartView>

class QBarSet;

// The chart control of the chart windows over Qt Charts: one series of bars under their
// labels, an empty position first, no legend and no grid lines; the value shows on hover.
class DiagrammAnzeige : public QChartView
{
    Q_OBJECT

public:
    explicit DiagrammAnzeige(QWidget *parent = nullptr);

    // Replaces the shown data; the old series and axes go.
    void Zeige(const GraphikAchse::ChartDaten &daten);
    void Leeren();

    // The categories as the axis holds them and the values of the bars.
    QStringList Kategorien() const;
    QList<double> Werte() const;
    QColor Farbe() const;
    // Whether Qt shortened a label of an axis.
    bool LabelsGekuerzt() const;
    // What the pointer on bar i shows (its label and value).
    QString HoverText(int i) const;
    // The text shown by the last hover; empty when the pointer left the bar.
    QString LetzterHoverText() const { return m_hover; }

    // The chart as the window shows it, in the control's size.
    QImage Bild();

    // The category axis drops repeated and empty labels: each repeat gets invisible zero-width
    // characters, so that every month keeps its bar while the text stays the same.
    static QStringList EindeutigeLabels(const QStringList &labels);
    // The value axis's label format: the fewest decimals at which the labels of its marks,
    // evenly spread from unten to oben, all differ.
    static QString AchsenFormat(double unten, double oben, int striche);
    // The label as the user reads it.
    static QString Sichtbar(const QString &kategorie);

private:
    void Hover(bool status, int index);

    GraphikAchse::ChartDaten m_daten;
    QBarSet *m_set = nullptr;
    QString m_hover;
};
