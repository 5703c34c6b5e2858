#include "gui/ui/AnchorLayout.h"
#include "gui/ui/Formular.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace Formular {

namespace {

constexpr int KleinsteSchrift = 9;
// Kept free between a grown control and its neighbour.
constexpr int Abstand = 2;
// Room on either side of a button's text, so that it does not touch the bevel.
constexpr int KnopfRand = 2;

// What an earlier fit changed, so that the next one starts from the control as it was.
const char *const VorherSchrift = "gbEinpassVorher";
const char *const GesetzteSchrift = "gbEinpassSchrift";
const char *const Breitenaenderung = "gbEinpassBreite";
const char *const WaechterName = "gbTexteEinpassen";

QString Text(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->pixmap().isNull() ? l->text() : QString();
    if (const auto *t = qobject_cast<const QToolButton *>(w)) {
        const bool nurBild = t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull();
        return nurBild ? QString() : t->text();
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return {};
}

// A control of the window's own form, not a part of a composite control, nor one that a Qt
// layout sizes from its hints.
bool Steuerelement(const QWidget *w, const QWidget *wurzel)
{
    if (w->isWindow() || !w->parentWidget())
        return false;
    const QLayout *l = w->parentWidget()->layout();
    if (l && !qobject_cast<const AnchorLayout *>(l))
        return false;
    for (const QWidget *p = w->parentWidget(); p && p != wurzel; p = p->parentWidget()) {
        if (p->isWindow() || qobject_cast<const QAbstractScrollArea *>(p)
            || qobject_cast<const QComboBox *>(p) || qobject_cast<const QTabBar *>(p)
            || qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QAbstractButton *>(p)
            || qobject_cast<const QLineEdit *>(p))
            return false;
    }
    return true;
}

bool Umbrochen(const QWidget *w)
{
    const auto *l = qobject_cast<const QLabel *>(w);
    return l && l->wordWrap();
}

// The width the control needs for its text at its font (not for wrapped labels).
int Bedarf(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->sizeHint().width();
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return g->minimumSizeHint().width();
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    if (!b || qobject_cast<const QToolButton *>(w))
        return w->sizeHint().width();
    const QStyleOptionButton o = KnopfOption(b);
    const int text = QFontMetrics(b->font()).size(Qt::TextShowMnemonic, o.text).width();
    const int bild = o.icon.isNull() ? 0 : o.iconSize.width() + 4;
    if (qobject_cast<const QPushButton *>(w)) {
        const QRect innen = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
        return b->width() - innen.width() + bild + text + 2 * KnopfRand;
    }
    const auto element = qobject_cast<const QRadioButton *>(w) ? QStyle::SE_RadioButtonContents
                                                               : QStyle::SE_CheckBoxContents;
    const QRect innen = b->style()->subElementRect(element, &o, b);
    return innen.left() + bild + text + KnopfRand;
}

bool Passt(const QWidget *w, int breite)
{
    if (Umbrochen(w))
        return w->heightForWidth(breite) <= w->height();
    return Bedarf(w) <= breite;
}

// Where the free space on the control's right ends, in its parent's coordinates: the parent's
// edge or the nearest neighbour beside it. A hidden sibling lying over the control is another
// control for the same place, not a neighbour; an overlay (a text over a list, letting the
// mouse through) has none. A control within a group box's frame, beside it rather than in it,
// is one that the box frames, not a neighbour either.
int Grenze(const QWidget *w)
{
    const QWidget *eltern = w->parentWidget();
    const QRect r = w->geometry();
    const bool rahmen = qobject_cast<const QGroupBox *>(w);
    int grenze = eltern->contentsRect().right() + 1;
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
        return std::max(grenze, r.right() + 1);
    for (const QObject *o : eltern->children()) {
        const auto *s = qobject_cast<const QWidget *>(o);
        if (!s || s == w || s->isWindow() || s->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QRect g = s->geometry();
        if (g.isEmpty() || g.left() <= r.left() || g.top() > r.bottom() || g.bottom() < r.top())
            continue;
        if (s->isHidden() && g.left() <= r.right())
            continue;
        if (rahmen && r.contains(g))
            continue;
        grenze = std::min(grenze, g.left());
    }
    return grenze;
}

void SetzeBreite(QWidget *w, int breite)
{
    QRect p = AnchorLayout::Platz(w);
    p.setWidth(breite);
    AnchorLayout::SetzePlatz(w, p);
}

void Zuruecksetzen(QWidget *w)
{
    const QVariant gesetzt = w->property(GesetzteSchrift);
    if (gesetzt.isValid()) {
        // A font set since by the program stands.
        if (w->font() == gesetzt.value<QFont>())
            w->setFont(w->property(VorherSchrift).value<QFont>());
        w->setProperty(GesetzteSchrift, QVariant());
        w->setProperty(VorherSchrift, QVariant());
    }
    if (const int d = w->property(Breitenaenderung).toInt()) {
        SetzeBreite(w, AnchorLayout::Platz(w).width() - d);
        w->setProperty(Breitenaenderung, QVariant());
    }
}

// A group box's smaller font would pass to the controls in it that have none of their own.
void BehalteSchriftImInnern(QWidget *w)
{
    if (!qobject_cast<QGroupBox *>(w))
        return;
    for (QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!c->testAttribute(Qt::WA_SetFont))
            c->setFont(c->font());
}

void Einpassen(QWidget *w)
{
    // A container not laid out yet says nothing about the room there is.
    if (w->parentWidget()->contentsRect().isEmpty())
        return;
    const int jetzt = w->width();
    const int grenze = Grenze(w) - w->x();
    // The width that reaches no neighbour (one reaching under it keeps a gap to it too), and
    // the widest it may grow to.
    const int frei = grenze < jetzt ? std::max(1, grenze - Abstand) : jetzt;
    const int weit = std::max(frei, grenze - Abstand);

    const QFont vorher = w->font();
    int pixel = QFontInfo(vorher).pixelSize();
    int breite = frei;
    for (;;) {
        if (Passt(w, frei))
            break;
        const int bedarf = Umbrochen(w) ? (Passt(w, weit) ? weit : INT_MAX) : Bedarf(w);
        if (bedarf <= weit) {
            breite = bedarf;
            break;
        }
        if (pixel <= KleinsteSchrift) {
            // The smallest font and all the room there is: as much as can be shown.
            breite = weit;
            break;
        }
        if (w->font() == vorher)
            BehalteSchriftImInnern(w);
        QFont f = vorher;
        f.setPixelSize(--pixel);
        w->setFont(f);
    }
    if (w->font() != vorher) {
        w->setProperty(VorherSchrift, vorher);
        w->setProperty(GesetzteSchrift, w->font());
    }
    if (breite != jetzt) {
        SetzeBreite(w, AnchorLayout::Platz(w).width() + breite - jetzt);
        w->setProperty(Breitenaenderung, breite - jetzt);
    }
}

void Anwenden(QWidget *wurzel)
{
    const QList<QWidget *> alle = wurzel->findChildren<QWidget *>();
    for (QWidget *w : alle)
        Zuruecksetzen(w);
    for (QWidget *w : alle)
        if (!Text(w).isEmpty() && Steuerelement(w, wurzel))
            Einpassen(w);
}

// Runs the fit again when the window is shown and after a language change.
class Waechter : public QObject
{
public:
    explicit Waechter(QWidget *fenster)
        : QObject(fenster)
    {
        setObjectName(QLatin1String(WaechterName));
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != parent())
            return false;
        if (e->type() == QEvent::Show) {
            Anwenden(static_cast<QWidget *>(o));
        } else if (e->type() == QEvent::LanguageChange && !m_geplant) {
            // The window sets its new texts on the same event: the fit comes after them.
            m_geplant = true;
            QTimer::singleShot(0, this, [this] {
                m_geplant = false;
                Anwenden(static_cast<QWidget *>(parent()));
            });
        }
        return false;
    }

private:
    bool m_geplant = false;
};

} // namespace

QStyleOptionButton KnopfOption(const QAbstractButton *b)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    if (const auto *p = qobject_cast<const QPushButton *>(b)) {
        if (p->isFlat())
            o.features |= QStyleOptionButton::Flat;
        if (p->isDefault())
            o.features |= QStyleOptionButton::DefaultButton;
        if (p->autoDefault())
            o.features |= QStyleOptionButton::AutoDefaultButton;
        if (p->menu())
            o.features |= QStyleOptionButton::HasMenu;
    }
    return o;
}

void TexteEinpassen(QWidget *fenster)
{
    if (!fenster)
        return;
    if (!fenster->findChild<QObject *>(QLatin1String(WaechterName), Qt::FindDirectChildrenOnly))
        new Waechter(fenster);
    Anwenden(fenster);
}

} // namespace Formular
