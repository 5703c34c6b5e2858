#pragma once

#include <QHeaderView>

// The horizontal header of the program's lists. A heading that its column is too narrow for
// is drawn cut with "…" and shows whole in its tooltip, in every style: the style of this Qt
// version draws it clipped mid-word whatever the header's elide mode.
class ListenKopf : public QHeaderView
{
public:
    explicit ListenKopf(QWidget *parent = nullptr);

    // The heading as the column shows it: whole, or cut with "…" to the room it has.
    QString Gezeigt(int spalte) const;
    bool Gekuerzt(int spalte) const;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int spalte) const override;
    void initStyleOptionForIndex(QStyleOptionHeader *option, int spalte) const override;
    bool viewportEvent(QEvent *e) override;

private:
    QString Kuerzen(const QStyleOptionHeader &option, const QString &text) const;

    // Only the drawing elides: the widths a heading needs are measured on the whole text.
    mutable bool m_malen = false;
};
