/*
 * Provides buttons and drawing areas whose behaviour is plugged in as std::function hooks, plus
 * the Return and Escape handling of a window. Hooks are looked up when the event happens, so they
 * may be set or replaced at any time, and an empty one is skipped. Click, menu and paint hooks run
 * inside Schutz::Ausfuehren. StandardKnoepfe keeps its state in an event filter that belongs to
 * the window, so nothing global has to be cleaned up.
 */
#include "gui/ui/Knoepfe.h"

#include "gui/base/Schutz.h"
#include "gui/ui/Eingabe.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

BevelButton::BevelButton(QWidget *parent)
    : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The Tab key reaches the button, but a mouse click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QToolButton::clicked, this, [this] {
        if (Action)
            Schutz::Ausfuehren([this] { Action(); });
    });
}

void BevelButton::SetzeBild(const QPixmap &bild)
{
    setIcon(QIcon(bild));
    // The size is in device-independent pixels: a picture 36 pixels wide with a pixel ratio of 2
    // is shown 18 wide. A null picture leaves the former size.
    if (!bild.isNull())
        setIconSize(bild.deviceIndependentSize().toSize());
    // Decided by the caption at this moment, so a caption must be set before the picture to appear
    // beside it.
    setToolButtonStyle(text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void BevelButton::SetzeTextFarbe(const QColor &farbe)
{
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, farbe);
    p.setColor(QPalette::WindowText, farbe);
    setPalette(p);
}

void BevelButton::MenueLeeren()
{
    // Only the entries go; the menu object stays and is filled again by MenueHinzufuegen.
    if (QMenu *m = menu())
        m->clear();
}

void BevelButton::MenueHinzufuegen(const QString &text)
{
    QMenu *m = menu();
    // The menu is made with the first entry. From then on a press opens it at once, and the
    // button's own click no longer comes.
    if (!m) {
        m = new QMenu(this);
        setMenu(m);
        setPopupMode(QToolButton::InstantPopup);
    }
    QAction *a = m->addAction(text);
    // The text is captured by value, so MenuAction receives it as it was when the entry was added.
    connect(a, &QAction::triggered, this, [this, text] {
        if (MenuAction)
            Schutz::Ausfuehren([&] { MenuAction(text); });
    });
}

QStringList BevelButton::MenueEintraege() const
{
    QStringList t;
    if (QMenu *m = menu())
        for (QAction *a : m->actions())
            t.append(a->text());
    return t;
}

void BevelButton::mousePressEvent(QMouseEvent *e)
{
    // If the press is consumed here, the base class never sees it, and neither a click nor the
    // menu follows.
    if (Eingabe::GibMausklick(e, MouseDown))
        return;
    QToolButton::mousePressEvent(e);
}

Leinwand::Leinwand(QWidget *parent)
    : QWidget(parent)
{
}

void Leinwand::SetzeHintergrund(const QPixmap &bild)
{
    m_hintergrund = bild;
    update();
}

void Leinwand::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (!m_hintergrund.isNull())
        g.drawPixmap(0, 0, m_hintergrund);
    // The hook draws on top of the backdrop. The painter lives only for this event, so the hook
    // must not keep the reference.
    if (Paint)
        Schutz::Ausfuehren([&] { Paint(g); });
}

void Leinwand::mousePressEvent(QMouseEvent *e)
{
    if (Eingabe::GibMausklick(e, MouseDown))
        return;
    QWidget::mousePressEvent(e);
}

AufAbPfeile::AufAbPfeile(QWidget *parent)
    : QWidget(parent)
    , m_auf(new QToolButton(this))
    , m_ab(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    const struct
    {
        QToolButton *knopf;
        Qt::ArrowType pfeil;
        // A pointer to the member, not a copy of the hook: Up and Down are still empty during
        // construction and are read at the click.
        std::function<void()> AufAbPfeile::*hook;
    } knoepfe[] = {{m_auf, Qt::UpArrow, &AufAbPfeile::Up}, {m_ab, Qt::DownArrow, &AufAbPfeile::Down}};
    for (const auto &k : knoepfe) {
        k.knopf->setArrowType(k.pfeil);
        k.knopf->setFocusPolicy(Qt::NoFocus);
        // While held, the button emits clicked again and again, and the hook runs each time.
        k.knopf->setAutoRepeat(true);
        k.knopf->setIconSize(QSize(7, 7));
        // Copied because the table ends with the constructor, while the lambda lives as long as
        // the connection.
        const auto hook = k.hook;
        connect(k.knopf, &QToolButton::clicked, this, [this, hook] {
            if (this->*hook)
                Schutz::Ausfuehren([this, hook] { (this->*hook)(); });
        });
    }
    resize(15, 25);
}

QAbstractButton *AufAbPfeile::Auf() const
{
    return m_auf;
}

QAbstractButton *AufAbPfeile::Ab() const
{
    return m_ab;
}

void AufAbPfeile::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The lower button takes the odd pixel: a height of 25 is split into 12 and 13, without a gap.
    const int oben = height() / 2;
    m_auf->setGeometry(0, 0, width(), oben);
    m_ab->setGeometry(0, oben, width(), height() - oben);
}

namespace StandardKnoepfe {

namespace {

// Sits on the window and sees the key presses that its controls leave unused.
class Filter : public QObject
{
public:
    explicit Filter(QWidget *fenster)
        : QObject(fenster)
    {
        setObjectName(QStringLiteral("gbStandardKnoepfe"));
    }

    // QPointer turns null when the button is deleted; its key is then left to the window.
    QPointer<QAbstractButton> standard;
    QPointer<QAbstractButton> abbrechen;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        // Return or Escape with Ctrl, Alt or Meta is not ours. The keypad flag is let through
        // because the Enter key of the number pad carries it.
        if (k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
            return false;
        QAbstractButton *ziel = nullptr;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            ziel = standard;
        else if (k->key() == Qt::Key_Escape)
            ziel = abbrechen;
        auto *fenster = qobject_cast<QWidget *>(o);
        // With no usable button the key goes on to the window's own handling. Visibility is tested
        // relative to the window, so a button on a hidden page is not pressed.
        if (!ziel || !fenster || !ziel->isEnabled() || !ziel->isVisibleTo(fenster))
            return false;
        ziel->click();
        return true;
    }
};

Filter *FilterVon(const QWidget *fenster)
{
    // Filter has no meta-object of its own, so the type alone would match any QObject child; the
    // object name identifies it.
    return fenster ? fenster->findChild<Filter *>(QStringLiteral("gbStandardKnoepfe"),
                                                  Qt::FindDirectChildrenOnly)
                   : nullptr;
}

} // namespace

void Setze(QWidget *fenster, QAbstractButton *standard, QAbstractButton *abbrechen)
{
    if (!fenster)
        return;
    Filter *f = FilterVon(fenster);
    // A second call reuses the filter; another one would handle each key twice.
    if (!f) {
        f = new Filter(fenster);
        fenster->installEventFilter(f);
    }
    f->standard = standard;
    f->abbrechen = abbrechen;
    // Qt's own default-button logic of dialogs would compete; our filter decides alone.
    for (auto *b : fenster->findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Only a QPushButton can carry Qt's default mark. Other buttons still answer Return through
    // the filter.
    if (auto *b = qobject_cast<QPushButton *>(standard))
        b->setDefault(true);
}

QAbstractButton *Standard(const QWidget *fenster)
{
    Filter *f = FilterVon(fenster);
    return f ? f->standard.data() : nullptr;
}

QAbstractButton *Abbrechen(const QWidget *fenster)
{
    Filter *f = FilterVon(fenster);
    return f ? f->abbrechen.data() : nullptr;
}

} // namespace StandardKnoepfe
