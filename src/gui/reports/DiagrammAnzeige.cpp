#include "gui/reports/DiagrammAnzeige.h"

#include "gui/ui/Formular.h"

#include <QCursor>
#include <QLocale>
#include <QPainter>
#include <QSet>
#include <QToolTip>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

namespace {
constexpr QChar nullBreite(0x200B);
}

DiagrammAnzeige::DiagrammAnzeige(QWidget *parent)
    : QChartView(parent)
{
    // The chart the view made itself: setChart would leave that one to us to delete.
    QChart *c = chart();
    c->setBackgroundBrush(Qt::white);
    c->setBackgroundRoundness(0);
    c->legend()->setVisible(false);
    c->setFont(Formular::Schrift(11));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundBrush(Qt::white);
}

QStringList DiagrammAnzeige::EindeutigeLabels(const QStringList &labels)
{
    QStringList out;
    out.reserve(labels.size());
    QSet<QString> gesehen;
    for (const QString &l : labels) {
        QString k = l.isEmpty() ? QString(nullBreite) : l;
        while (gesehen.contains(k))
            k += nullBreite;
        gesehen.insert(k);
        out << k;
    }
    return out;
}

QString DiagrammAnzeige::Sichtbar(const QString &kategorie)
{
    QString s = kategorie;
    s.remove(nullBreite);
    return s;
}

void DiagrammAnzeige::Leeren()
{
    QChart *c = chart();
    m_set = nullptr;
    m_hover.clear();
    c->removeAllSeries();
    for (QAbstractAxis *a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    m_daten = {};
}

void DiagrammAnzeige::Zeige(const GraphikAchse::ChartDaten &daten)
{
    Leeren();
    m_daten = daten;
    if (daten.labels.isEmpty())
        return;
    QChart *c = chart();
    m_set = new QBarSet(QString());
    m_set->setColor(daten.farbe);
    m_set->setBorderColor(daten.farbe);
    for (double v : daten.werte)
        m_set->append(v);
    auto *serie = new QBarSeries;
    serie->setBarWidth(0.8);
    serie->append(m_set);
    c->addSeries(serie);
    connect(m_set, &QBarSet::hovered, this, &DiagrammAnzeige::Hover);

    auto *x = new QBarCategoryAxis;
    x->append(EindeutigeLabels(daten.labels));
    // Upright labels side by side; Qt would otherwise cut them to an ellipsis where a month's
    // width is less than its text.
    x->setLabelsAngle(-90);
    x->setTruncateLabels(false);
    x->setLabelsFont(Formular::Schrift(10));
    x->setGridLineVisible(false);
    c->addAxis(x, Qt::AlignBottom);
    serie->attachAxis(x);

    auto *y = new QValueAxis;
    const auto [minIt, maxIt] = std::minmax_element(daten.werte.cbegin(), daten.werte.cend());
    double unten = std::min(0.0, *minIt);
    double oben = std::max(0.0, *maxIt);
    if (oben == unten)
        oben = unten + 1;
    y->setRange(unten, oben);
    y->applyNiceNumbers();
    y->setLabelFormat(AchsenFormat(y->min(), y->max(), y->tickCount()));
    y->setLabelsFont(Formular::Schrift(10));
    y->setTruncateLabels(false);
    y->setGridLineVisible(false);
    y->setMinorGridLineVisible(false);
    c->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
}

QString DiagrammAnzeige::AchsenFormat(double unten, double oben, int striche)
{
    // Whole numbers where the steps are whole; a small range (no sales: 0 to 1) gets as many
    // decimals as make every mark's label its own.
    int stellen = 0;
    for (; stellen < 9 && striche > 1; ++stellen) {
        QSet<QString> gesehen;
        for (int i = 0; i < striche; ++i) {
            const double wert = unten + (oben - unten) * i / (striche - 1);
            gesehen.insert(QString::asprintf("%.*f", stellen, wert));
        }
        if (gesehen.size() == striche)
            break;
    }
    return QStringLiteral("%.") + QString::number(stellen) + QLatin1Char('f');
}

QStringList DiagrammAnzeige::Kategorien() const
{
    for (QAbstractAxis *a : chart()->axes(Qt::Horizontal))
        if (auto *k = qobject_cast<QBarCategoryAxis *>(a))
            return k->categories();
    return {};
}

QList<double> DiagrammAnzeige::Werte() const
{
    QList<double> out;
    if (m_set)
        for (int i = 0; i < m_set->count(); ++i)
            out << m_set->at(i);
    return out;
}

bool DiagrammAnzeige::LabelsGekuerzt() const
{
    for (QAbstractAxis *a : chart()->axes())
        if (a->labelsTruncated())
            return true;
    return false;
}

QColor DiagrammAnzeige::Farbe() const
{
    return m_set ? m_set->color() : QColor();
}

QString DiagrammAnzeige::HoverText(int i) const
{
    if (i < 0 || i >= m_daten.werte.size())
        return QString();
    const QString wert = QLocale().toString(m_daten.werte.at(i), 'f', int(m_daten.nachstellen));
    const QString label = m_daten.labels.value(i);
    return label.isEmpty() ? wert : label + QStringLiteral(": ") + wert;
}

void DiagrammAnzeige::Hover(bool status, int index)
{
    m_hover = status ? HoverText(index) : QString();
    if (m_hover.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), m_hover, this);
}

QImage DiagrammAnzeige::Bild()
{
    QImage bild(size(), QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    render(&p);
    return bild;
}
