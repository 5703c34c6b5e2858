/*
 * Positions a container's widgets from stored design rectangles instead of size hints. Setze
 * records a rectangle and the locked edges for a widget; Berechne shifts or stretches it by the
 * difference between the present content area (Inhalt) and the design size, and setGeometry
 * repeats this for all entries on a resize. SetzeGeometrie goes the other way and turns a present
 * place back into a design rectangle, so that a move at run time survives the next resize. The
 * static functions find the layout through the widget's parent and fall back to the plain widget
 * geometry.
 */
#include "gui/ui/AnchorLayout.h"

#include <QGroupBox>
#include <QWidget>
#include <QWidgetItem>

AnchorLayout::AnchorLayout(QWidget *container, QSize designGroesse)
    : QLayout(container)
    , m_design(designGroesse)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

AnchorLayout::~AnchorLayout()
{
    // Deleting a widget's item leaves the widget itself alone; that belongs to its parent widget.
    for (auto &e : m_eintraege)
        delete e.item;
}

int AnchorLayout::Finde(const QWidget *w) const
{
    for (int i = 0; i < m_eintraege.size(); ++i)
        if (m_eintraege.at(i).item->widget() == w)
            return i;
    return -1;
}

bool AnchorLayout::Enthaelt(const QWidget *w) const
{
    return Finde(w) >= 0;
}

void AnchorLayout::Setze(QWidget *w, const QRect &design, Kanten kanten)
{
    if (!w)
        return;
    const int i = Finde(w);
    if (i >= 0) {
        m_eintraege[i].design = design;
        m_eintraege[i].kanten = kanten;
    } else {
        if (w->parentWidget() != parentWidget() && parentWidget())
            w->setParent(parentWidget());
        // Has to come before the append: it takes the widget out of any layout that managed it
        // until now.
        addChildWidget(w);
        m_eintraege.append({new QWidgetItem(w), design, kanten});
    }
    // Looked up after the append, which may move the entries in memory.
    const Eintrag &e = m_eintraege[i >= 0 ? i : m_eintraege.size() - 1];
    w->setGeometry(Berechne(e, Inhalt()));
    invalidate();
}

QRect AnchorLayout::Inhalt() const
{
    const QWidget *c = parentWidget();
    // Without a container the content equals the design size, so Berechne changes nothing.
    if (!c)
        return QRect(QPoint(0, 0), m_design);
    // A group box keeps its title out of its contents rectangle, but the forms count from its
    // outer corner.
    QRect r = qobject_cast<const QGroupBox *>(c) ? c->rect() : c->contentsRect();
    if (QWidget *mb = menuBar()) {
        // A hidden menu bar takes no height; the content then starts at the top.
        if (!mb->isHidden()) {
            const int h = mb->heightForWidth(r.width()) > 0 ? mb->heightForWidth(r.width())
                                                            : mb->sizeHint().height();
            r.setTop(r.top() + h);
        }
    }
    return r;
}

QRect AnchorLayout::Berechne(const Eintrag &e, const QRect &inhalt) const
{
    // With a design width of 591 and a content width of 691, dx is 100: a control at x 57, 514
    // wide and locked left and right, becomes 614 wide; one at x 381 locked only to the right
    // moves to 481. In a smaller container dx is negative and the same sums shrink or move back.
    const int dx = inhalt.width() - m_design.width();
    const int dy = inhalt.height() - m_design.height();
    int x = e.design.x(), w = e.design.width();
    int y = e.design.y(), h = e.design.height();
    const bool l = e.kanten & L, r = e.kanten & R, t = e.kanten & T, b = e.kanten & B;
    if (l && r)
        w += dx;
    else if (r)
        x += dx;
    if (t && b)
        h += dy;
    else if (b)
        y += dy;
    // Stretched controls stop at size 0: a width of 514 with dx -600 would come to -86.
    return QRect(inhalt.left() + x, inhalt.top() + y, std::max(0, w), std::max(0, h));
}

QRect AnchorLayout::Geometrie(const QWidget *w) const
{
    const int i = Finde(w);
    if (i < 0)
        return w ? w->geometry() : QRect();
    // Calculated from the entry, not read from the widget, so the answer does not depend on the
    // layout having run since the last resize.
    const QRect inhalt = Inhalt();
    return Berechne(m_eintraege.at(i), inhalt).translated(-inhalt.topLeft());
}

void AnchorLayout::SetzeGeometrie(QWidget *w, const QRect &jetzt)
{
    const int i = Finde(w);
    if (i < 0) {
        if (w)
            w->setGeometry(jetzt);
        return;
    }
    const QRect inhalt = Inhalt();
    // Takes off what Berechne will add. With dx 100, a control locked only to the right and put at
    // x 450 is stored at 350, and Berechne gives 450 again.
    const int dx = inhalt.width() - m_design.width();
    const int dy = inhalt.height() - m_design.height();
    Eintrag &e = m_eintraege[i];
    int x = jetzt.x(), wd = jetzt.width(), y = jetzt.y(), h = jetzt.height();
    const bool l = e.kanten & L, r = e.kanten & R, t = e.kanten & T, b = e.kanten & B;
    if (l && r)
        wd -= dx;
    else if (r)
        x -= dx;
    if (t && b)
        h -= dy;
    else if (b)
        y -= dy;
    // The stored size may be negative: a width of 50 locked on both sides is kept as -50 at dx
    // 100. Clamping it here would lose the place asked for.
    e.design = QRect(x, y, wd, h);
    w->setGeometry(Berechne(e, inhalt));
}

QRect AnchorLayout::Design(const QWidget *w) const
{
    const int i = Finde(w);
    return i < 0 ? QRect() : m_eintraege.at(i).design;
}

AnchorLayout::Kanten AnchorLayout::Sperren(const QWidget *w) const
{
    const int i = Finde(w);
    return i < 0 ? Kanten() : m_eintraege.at(i).kanten;
}

AnchorLayout *AnchorLayout::Von(const QWidget *w)
{
    if (!w || !w->parentWidget())
        return nullptr;
    auto *a = qobject_cast<AnchorLayout *>(w->parentWidget()->layout());
    // The parent's layout may be an AnchorLayout that does not hold this widget; that counts as no
    // layout.
    return a && a->Enthaelt(w) ? a : nullptr;
}

QRect AnchorLayout::Platz(const QWidget *w)
{
    if (auto *a = Von(w))
        return a->Geometrie(w);
    return w ? w->geometry() : QRect();
}

void AnchorLayout::SetzePlatz(QWidget *w, const QRect &jetzt)
{
    if (auto *a = Von(w))
        a->SetzeGeometrie(w, jetzt);
    else if (w)
        w->setGeometry(jetzt);
}

void AnchorLayout::addItem(QLayoutItem *item)
{
    // Items added through the QLayout interface keep their current geometry, locked left/top.
    QRect r = item->widget() ? item->widget()->geometry() : item->geometry();
    m_eintraege.append({item, r, Kanten(L | T)});
    invalidate();
}

QLayoutItem *AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < m_eintraege.size() ? m_eintraege.at(index).item : nullptr;
}

QLayoutItem *AnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= m_eintraege.size())
        return nullptr;
    // The entry goes, and the caller now owns the item and must delete it.
    return m_eintraege.takeAt(index).item;
}

int AnchorLayout::count() const
{
    return int(m_eintraege.size());
}

QSize AnchorLayout::sizeHint() const
{
    QSize s = m_design;
    // The design size covers the content only, so the menu bar's height comes on top.
    if (QWidget *mb = menuBar())
        s.rheight() += mb->sizeHint().height();
    const QMargins m = contentsMargins();
    return s.grownBy(m);
}

QSize AnchorLayout::minimumSize() const
{
    // Lets the container shrink below its design size; Berechne deals with the negative
    // differences.
    return QSize(0, 0);
}

void AnchorLayout::setGeometry(const QRect &r)
{
    QLayout::setGeometry(r);
    if (QWidget *mb = menuBar()) {
        const QRect c = parentWidget() ? parentWidget()->contentsRect() : r;
        mb->setGeometry(c.left(), c.top(), c.width(), mb->sizeHint().height());
    }
    // Taken from the container, not from r, so that Setze and a resize work out the same place.
    const QRect inhalt = Inhalt();
    // The widgets take the rectangle as it is: the forms' sizes win over size hints.
    for (const auto &e : m_eintraege) {
        if (QWidget *w = e.item->widget())
            w->setGeometry(Berechne(e, inhalt));
        else
            e.item->setGeometry(Berechne(e, inhalt));
    }
}
