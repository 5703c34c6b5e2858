#include "gui/update/EinzelFenster.h"

#include "framework/Hooks.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Knoepfe.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

namespace {

const QString Key = QStringLiteral("Vollbild");

} // namespace

EinzelFenster::EinzelFenster(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("EinzelFenster"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ResFensterTitel());
    setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(this));
    m_inhalt = new QWidget(this);
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(m_inhalt);

    m_anzeige = new Leinwand(m_inhalt);
    m_anzeige->setObjectName(QStringLiteral("Anzeige"));
    m_anzeige->setEnabled(false);
    m_anzeige->setFocusPolicy(Qt::NoFocus);
    m_anzeige->Paint = [this](QPainter &g) { ZeichneBild(g); };

    const auto leiste = [this](Qt::Orientation richtung, const char *name, int zeile, int seite) {
        auto *b = new QScrollBar(richtung, m_inhalt);
        b->setObjectName(QLatin1String(name));
        b->setRange(0, 0);
        b->setSingleStep(zeile);
        b->setPageStep(seite);
        b->setTracking(true);
        b->setFocusPolicy(Qt::ClickFocus);
        connect(b, &QScrollBar::valueChanged, m_anzeige, qOverload<>(&QWidget::update));
        return b;
    };
    m_vert = leiste(Qt::Vertical, "ScrollVert", 2, 20);
    m_hori = leiste(Qt::Horizontal, "ScrollHori", 5, 50);
    m_inhalt->installEventFilter(this);

    const int menue = MenueHoehe();
    setMinimumSize(MinGroesse.width(), MinGroesse.height() + menue);
    setMaximumSize(32000, 32000);
    resize(Groesse.width(), Groesse.height() + menue);
    m_inhalt->resize(Groesse);
    Platziere();

    // Opening.
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeFensterInfo(this, Key);
}

EinzelFenster::~EinzelFenster() = default;

int EinzelFenster::MenueHoehe() const
{
    return menuBar() ? menuBar()->sizeHint().height() : 0;
}

EinzelFenster *EinzelFenster::Zeige(const QImage &bild, const QString &text, bool fokus)
{
    if (bild.isNull() || bild.width() <= 0 || bild.height() <= 0) {
        Hooks::Message(ResKeinBild());
        return nullptr;
    }
    auto *f = new EinzelFenster;
    f->SetzeBild(bild, text);
    if (fokus)
        f->setFocus();
    f->show();
    f->raise();
    f->activateWindow();
    return f;
}

void EinzelFenster::SetzeBild(const QImage &bild, const QString &text)
{
    AktBild = bild;
    const int menue = MenueHoehe();
    // The bars' own sizes as designed: 16 wide and 17 high.
    const int maxBreite = bild.width() + 16;
    const int maxHoehe = bild.height() + 17;
    setMaximumSize(qMin(qMax(maxBreite, minimumWidth()), QWIDGETSIZE_MAX),
                   qMin(qMax(maxHoehe + menue, minimumHeight()), QWIDGETSIZE_MAX));
    QScreen *schirm = QGuiApplication::screens().value(0);
    const QSize flaeche = schirm ? schirm->geometry().size() : QSize(0, 0);
    int breite = width();
    int hoehe = height();
    if (maxBreite < flaeche.width())
        breite = maxBreite;
    if (maxHoehe < flaeche.height())
        hoehe = maxHoehe + menue;
    resize(breite, hoehe);
    if (!text.isEmpty()) {
        Menue::FensterMenueDelete(windowTitle());
        setWindowTitle(windowTitle() + QStringLiteral(" (") + text + QLatin1Char(')'));
        Menue::FensterMenueAdd(windowTitle());
    }
    CalcScrollbars();
    update();
    m_anzeige->update();
}

void EinzelFenster::Platziere()
{
    // The canvas is 15 narrower and 14 lower than the content; the bars stand one pixel out.
    const int w = m_inhalt->width();
    const int h = m_inhalt->height();
    m_anzeige->setGeometry(0, 0, qMax(w - 15, 0), qMax(h - 14, 0));
    m_vert->setGeometry(w - 15, 0, 16, qMax(h - 14, 0));
    m_hori->setGeometry(-1, h - 15, qMax(w - 13, 0), 17);
}

void EinzelFenster::CalcScrollbars()
{
    if (AktBild.isNull()) {
        m_hori->setMaximum(0);
        m_vert->setMaximum(0);
        return;
    }
    m_hori->setMaximum(qMax(AktBild.width() - m_anzeige->width(), 0));
    m_vert->setMaximum(qMax(AktBild.height() - m_anzeige->height(), 0));
}

void EinzelFenster::ZeichneBild(QPainter &g)
{
    if (AktBild.isNull())
        return;
    // Only the part that shows is drawn: a large picture costs no more than a small one.
    const QRect sichtbar(m_hori->value(), m_vert->value(), m_anzeige->width(), m_anzeige->height());
    const QRect teil = sichtbar.intersected(AktBild.rect());
    if (!teil.isEmpty())
        g.drawImage(teil.topLeft() - sichtbar.topLeft(), AktBild, teil);
}

void EinzelFenster::Event_Resized()
{
    Platziere();
    CalcScrollbars();
    m_anzeige->update();
}

void EinzelFenster::Event_Maximize()
{
    // Maximising asks for the picture's whole size, whatever the screen.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(maximumSize());
}

bool EinzelFenster::eventFilter(QObject *objekt, QEvent *event)
{
    if (objekt == m_inhalt && event->type() == QEvent::Resize)
        Schutz::Ausfuehren([this] { Event_Resized(); });
    return QMainWindow::eventFilter(objekt, event);
}

void EinzelFenster::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        Schutz::Ausfuehren([this] { Event_Maximize(); });
}

void EinzelFenster::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_geschlossen)
        return;
    m_geschlossen = true;
    Schutz::Ausfuehren([this] { FensterRoutinen::SpeichereFensterInfo(this, Key); });
}

bool EinzelFenster::MenuAction(const QString &name, int index)
{
    Q_UNUSED(index)
    if (name == QLatin1String("AblageSchliessen")) {
        close();
        return true;
    }
    return false;
}

void EinzelFenster::EnableMenuItems()
{
    Menue::DisableUnterFenster();
}

QString EinzelFenster::ResFensterTitel()
{
    return QCoreApplication::translate("EinzelFenster", "Full picture", "ResFensterTitel");
}

QString EinzelFenster::ResKeinBild()
{
    return QCoreApplication::translate("EinzelFenster",
                                       "The picture cannot be shown. It may be damaged or too "
                                       "large.",
                                       "ResKeinBild");
}
