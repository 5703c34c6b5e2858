#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

// Places controls the way the forms give them: each control has its design rectangle in the
// container's design size and is locked to some of the container's edges. A control locked to
// the right (bottom) edge keeps its distance to it; locked to both left and right (top and
// bottom) it stretches. A control locked to neither stays where it was designed, as one
// locked to the left (top) does.
//
// A menu bar given to the layout (setMenuBar) lies above the content; coordinates count from
// the top-left corner of the content area below it.
class AnchorLayout : public QLayout
{
    Q_OBJECT

public:
    enum Kante { L = 1, T = 2, R = 4, B = 8 };
    Q_DECLARE_FLAGS(Kanten, Kante)

    AnchorLayout(QWidget *container, QSize designGroesse);
    ~AnchorLayout() override;

    // Adds (or re-places) a control with its design rectangle and locks.
    void Setze(QWidget *w, const QRect &design, Kanten kanten = Kanten(L | T));
    QSize DesignGroesse() const { return m_design; }

    // The control's place now, in content coordinates.
    QRect Geometrie(const QWidget *w) const;
    // Moves the control now, as a program moving a control at run time: its distances to the
    // edges it is locked to are taken from the new place.
    void SetzeGeometrie(QWidget *w, const QRect &jetzt);
    QRect Design(const QWidget *w) const;
    Kanten Sperren(const QWidget *w) const;
    bool Enthaelt(const QWidget *w) const;

    // The layout that places the control, if any.
    static AnchorLayout *Von(const QWidget *w);
    // The control's place, through its layout when it has one, else its geometry.
    static QRect Platz(const QWidget *w);
    static void SetzePlatz(QWidget *w, const QRect &jetzt);

    // --- QLayout ---------------------------------------------------------------------------
    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &r) override;
    Qt::Orientations expandingDirections() const override { return {}; }

private:
    struct Eintrag
    {
        QLayoutItem *item;
        QRect design;
        Kanten kanten;
    };
    int Finde(const QWidget *w) const;
    QRect Inhalt() const;
    QRect Berechne(const Eintrag &e, const QRect &inhalt) const;

    QSize m_design;
    QList<Eintrag> m_eintraege;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AnchorLayout::Kanten)
