/*
 * Draws headings shortened to the room of their column and offers the full text as a tooltip.
 * Kuerzen does the cutting for both the painting and Gezeigt, so the tooltip test in Gekuerzt
 * works on the same text that is drawn.
 */
#include "gui/ui/ListenKopf.h"

#include <QHelpEvent>
#include <QStyleOptionHeader>
#include <QToolTip>

ListenKopf::ListenKopf(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setTextElideMode(Qt::ElideRight);
}

QString ListenKopf::Kuerzen(const QStyleOptionHeader &option, const QString &text) const
{
    if (text.isEmpty() || textElideMode() == Qt::ElideNone)
        return text;
    // Measures against the label area the style leaves, not the whole section width.
    const QRect raum = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this);
    return option.fontMetrics.horizontalAdvance(text) <= raum.width()
        ? text
        : option.fontMetrics.elidedText(text, textElideMode(), raum.width());
}

QString ListenKopf::Gezeigt(int spalte) const
{
    if (!model() || spalte < 0 || spalte >= count())
        return QString();
    QStyleOptionHeader o;
    initStyleOption(&o);
    // Calls the base version by name, so the text arrives whole and is cut only once, below.
    QHeaderView::initStyleOptionForIndex(&o, spalte);
    o.rect = QRect(0, 0, sectionSize(spalte), height());
    return Kuerzen(o, o.text);
}

bool ListenKopf::Gekuerzt(int spalte) const
{
    return model() && spalte >= 0 && spalte < count()
        && Gezeigt(spalte) != model()->headerData(spalte, orientation()).toString();
}

void ListenKopf::paintSection(QPainter *painter, const QRect &rect, int spalte) const
{
    // The base painting asks initStyleOptionForIndex for the text; only while this flag is set
    // does that give the shortened one.
    m_malen = true;
    QHeaderView::paintSection(painter, rect, spalte);
    m_malen = false;
}

void ListenKopf::initStyleOptionForIndex(QStyleOptionHeader *option, int spalte) const
{
    QHeaderView::initStyleOptionForIndex(option, spalte);
    if (!m_malen)
        return;
    QStyleOptionHeader o(*option);
    o.rect = QRect(0, 0, sectionSize(spalte), height());
    option->text = Kuerzen(o, option->text);
}

bool ListenKopf::viewportEvent(QEvent *e)
{
    if (e->type() != QEvent::ToolTip)
        return QHeaderView::viewportEvent(e);
    auto *hilfe = static_cast<QHelpEvent *>(e);
    const int spalte = logicalIndexAt(hilfe->pos());
    // Outside the sections the column is -1, which counts as not cut and hides the tooltip.
    if (Gekuerzt(spalte))
        QToolTip::showText(hilfe->globalPos(),
                           model()->headerData(spalte, orientation()).toString(), viewport());
    else
        QToolTip::hideText();
    return true;
}
