/*
 * Opens a window for a picture and draws the part of it that the two scroll bars select. Both
 * Zeige variants end in oeffne, which fills a new window, fits its size to the picture and shows
 * it. A large JPEG starts with m_vorschau, and ladeImHintergrund later puts the full picture into
 * AktBild. Throughout, m_groesse holds the size of the full picture, and scroll ranges and drawing
 * depend on it. Whenever the content area changes, Platziere must run before CalcScrollbars, which
 * reads the canvas size.
 */
#include "gui/update/EinzelFenster.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "framework/Hooks.h"
#include "framework/Werkstatt.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Knoepfe.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include <memory>

namespace {

// Used for loading in the constructor and for saving in closeEvent; both must name the same entry.
const QString Key = QStringLiteral("Vollbild");

} // namespace

EinzelFenster::EinzelFenster(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("EinzelFenster"));
    // The window frees itself after closing, so a pointer returned by Zeige is valid only until
    // then.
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

    // Both bars start with an empty range, which CalcScrollbars widens once a picture is known.
    // Tracking makes the picture follow while the slider is being dragged, and a change of value
    // repaints the canvas alone.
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
    // The content area is watched rather than the window, because the menu bar takes part of the
    // window's height. Canvas and bars must exist by now, since Event_Resized moves them.
    m_inhalt->installEventFilter(this);

    // The designed sizes are those of the content, while a main window's size includes its menu
    // bar. With a bar 22 high the least size is 360 x 122 and the first size 420 x 215.
    const int menue = MenueHoehe();
    setMinimumSize(MinGroesse.width(), MinGroesse.height() + menue);
    setMaximumSize(32000, 32000);
    resize(Groesse.width(), Groesse.height() + menue);
    // Set by hand because the window's layout need not have run before the first showing, and
    // Platziere reads this size.
    m_inhalt->resize(Groesse);
    Platziere();

    // Opening.
    DialogHilfsroutinen::DialogPrepare(this);
    // Whatever size this sets, setzeGroesse later replaces the width or height in each direction
    // where the picture fits the screen.
    FensterRoutinen::LadeFensterInfo(this, Key);
}

EinzelFenster::~EinzelFenster() = default;

// Takes the size hint, as the bar's actual height is not settled before the window is laid out.
int EinzelFenster::MenueHoehe() const
{
    return menuBar() ? menuBar()->sizeHint().height() : 0;
}

// fuelle has to set m_groesse and either AktBild or m_vorschau, since sizing and the first paint
// rely on them. It is called before this function returns, so the callers' lambdas may capture by
// reference.
EinzelFenster *EinzelFenster::oeffne(const QString &text, bool fokus,
                                     const std::function<void(EinzelFenster *)> &fuelle)
{
    auto *f = new EinzelFenster;
    fuelle(f);
    f->setzeGroesse(f->m_groesse, text);
    if (fokus)
        f->setFocus();
    f->show();
    f->raise();
    f->activateWindow();
    return f;
}

EinzelFenster *EinzelFenster::Zeige(const QImage &bild, const QString &text, bool fokus)
{
    if (bild.isNull() || bild.width() <= 0 || bild.height() <= 0) {
        Hooks::Message(ResKeinBild());
        return nullptr;
    }
    return oeffne(text, fokus, [&bild](EinzelFenster *f) {
        f->AktBild = bild;
        f->m_groesse = bild.size();
    });
}

EinzelFenster *EinzelFenster::Zeige(const QByteArray &daten, const QString &text, bool fokus)
{
    QByteArray format;
    QSize groesse;
    {
        QBuffer puffer;
        puffer.setData(daten);
        puffer.open(QIODevice::ReadOnly);
        // The reader is asked only for format and size, which spares decoding the whole picture
        // here. 4000 x 3000 gives 12000000 pixels and takes the quick copy; 2000 x 1500 gives
        // 3000000 and is decoded directly. The product is formed in 64 bits, as large sides would
        // overflow an int.
        QImageReader r(&puffer);
        r.setDecideFormatFromContent(true);
        format = r.format();
        groesse = r.size();
    }
    // Decoding a large JPEG in full takes far longer than the window may wait for its first
    // paint; libjpeg decodes a quarter of its size several times faster.
    if (format != "jpeg" || !groesse.isValid()
        || qint64(groesse.width()) * groesse.height() < StufenAb)
        return Zeige(Hilfsroutinen::BildAusDaten(daten), text, fokus);
    // The division rounds up, so 4001 becomes 1001 and a side of 1 stays 1 instead of becoming 0.
    const QImage vorschau = Hilfsroutinen::BildAusDaten(
        daten, QSize((groesse.width() + 3) / 4, (groesse.height() + 3) / 4));
    if (vorschau.isNull()) {
        Hooks::Message(ResKeinBild());
        return nullptr;
    }
    // AktBild stays null here, which makes ZeichneBild use the quick copy. The full size is set
    // already, so the scroll ranges need no change when the picture arrives with that size.
    EinzelFenster *f = oeffne(text, fokus, [&](EinzelFenster *neu) {
        neu->m_vorschau = vorschau;
        neu->m_groesse = groesse;
    });
    f->ladeImHintergrund(daten);
    return f;
}

// Called after the window is shown. The job captures the bytes by value because it outlasts this
// call.
void EinzelFenster::ladeImHintergrund(const QByteArray &daten)
{
    // The continuation belongs to a child of the window: a window closed meanwhile, or a
    // picture set in its place, drops it, and the finished picture goes nowhere.
    m_laden = new QObject(this);
    gb::Werkstatt::Allgemein()
        .Stelle([daten] { return Hilfsroutinen::BildAusDaten(daten); }, daten.size())
        .Dann(m_laden, [this](std::optional<QImage> voll, const QString &) {
            Schutz::Ausfuehren([&] {
                // deleteLater, not delete: this continuation is still running on behalf of that
                // object.
                m_laden->deleteLater();
                m_laden = nullptr;
                // Should the bytes fail now, the quick copy stays.
                if (!voll || voll->isNull())
                    return;
                AktBild = std::move(*voll);
                m_vorschau = QImage();
                // If the decoded size differs from the one the header gave, say 3000 x 4000
                // instead of 4000 x 3000, the window is fitted again. The empty text leaves title
                // and window menu alone.
                if (AktBild.size() != m_groesse)
                    setzeGroesse(AktBild.size(), QString());
                CalcScrollbars();
                m_anzeige->update();
                Q_EMIT Vollstaendig();
            });
        });
}

// Limits the window to the picture plus its bars. A picture of 800 x 600 under a menu bar 22 high
// gives at most 816 x 639, and on a screen of 1920 x 1080 the window takes that size. A picture of
// 3000 x 500 there keeps the current width and gets the height 539. For tiny pictures the minimum
// size wins over the smaller maximum.
void EinzelFenster::setzeGroesse(const QSize &groesse, const QString &text)
{
    m_groesse = groesse;
    const int menue = MenueHoehe();
    // The bars' own sizes as designed: 16 wide and 17 high.
    const int maxBreite = groesse.width() + 16;
    const int maxHoehe = groesse.height() + 17;
    setMaximumSize(qMin(qMax(maxBreite, minimumWidth()), QWIDGETSIZE_MAX),
                   qMin(qMax(maxHoehe + menue, minimumHeight()), QWIDGETSIZE_MAX));
    // Without a screen the area is 0 x 0, no comparison holds and the current size is kept.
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
        // The menu entry goes by the window's title, so it is removed under the old title before
        // the new one is set and added.
        Menue::FensterMenueDelete(windowTitle());
        setWindowTitle(windowTitle() + QStringLiteral(" (") + text + QLatin1Char(')'));
        Menue::FensterMenueAdd(windowTitle());
    }
    CalcScrollbars();
    update();
    m_anzeige->update();
}

// For a content of 420 x 193 the canvas is 405 x 179, the vertical bar covers x 405 to 420 and the
// horizontal one starts at (-1, 178), 407 wide. qMax keeps the sizes from going negative in a very
// small content.
void EinzelFenster::Platziere()
{
    // The canvas is 15 narrower and 14 lower than the content; the bars stand one pixel out.
    const int w = m_inhalt->width();
    const int h = m_inhalt->height();
    m_anzeige->setGeometry(0, 0, qMax(w - 15, 0), qMax(h - 14, 0));
    m_vert->setGeometry(w - 15, 0, 16, qMax(h - 14, 0));
    m_hori->setGeometry(-1, h - 15, qMax(w - 13, 0), 17);
}

// The greatest scroll value is the part that does not fit: 1000 x 800 on a canvas of 405 x 179
// gives 595 and 621. Where the picture fits, the range is 0. Qt pulls a value above the new
// maximum back to it, so no scrolling past the edge remains after enlarging.
void EinzelFenster::CalcScrollbars()
{
    if (m_groesse.isEmpty()) {
        m_hori->setMaximum(0);
        m_vert->setMaximum(0);
        return;
    }
    m_hori->setMaximum(qMax(m_groesse.width() - m_anzeige->width(), 0));
    m_vert->setMaximum(qMax(m_groesse.height() - m_anzeige->height(), 0));
}

void EinzelFenster::ZeichneBild(QPainter &g)
{
    // Only the part that shows is drawn: a large picture costs no more than a small one.
    const QRect sichtbar(m_hori->value(), m_vert->value(), m_anzeige->width(), m_anzeige->height());
    const QRect teil = sichtbar.intersected(QRect(QPoint(0, 0), m_groesse));
    if (teil.isEmpty())
        return;
    if (!AktBild.isNull()) {
        g.drawImage(teil.topLeft() - sichtbar.topLeft(), AktBild, teil);
    } else if (!m_vorschau.isNull()) {
        // The quick copy at the picture's scale, in the place the picture will take.
        const double fx = double(m_vorschau.width()) / m_groesse.width();
        // For 4000 x 3000 with a copy of 1000 x 750 both factors are 0.25, so the visible part at
        // (800, 400) of 405 x 179 is taken from (200, 100) with 101.25 x 44.75. Fractions are kept
        // to avoid jumps while scrolling.
        const double fy = double(m_vorschau.height()) / m_groesse.height();
        const QRectF quelle(teil.x() * fx, teil.y() * fy, teil.width() * fx, teil.height() * fy);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(QRectF(teil.topLeft() - sichtbar.topLeft(), teil.size()), m_vorschau, quelle);
    }
}

void EinzelFenster::Event_Resized()
{
    Platziere();
    CalcScrollbars();
    m_anzeige->update();
}

// Clearing the maximised state raises another state change, but changeEvent finds the flag gone
// and does not come back here. The maximum size is the one setzeGroesse derived from the picture.
void EinzelFenster::Event_Maximize()
{
    // Maximising asks for the picture's whole size, whatever the screen.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(maximumSize());
}

// The event is passed on after handling, so the content area still receives its own resize.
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

// A second close event can arrive before the window is deleted. It is accepted too, but the
// window's data is saved only the first time.
void EinzelFenster::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_geschlossen)
        return;
    m_geschlossen = true;
    Schutz::Ausfuehren([this] { FensterRoutinen::SpeichereFensterInfo(this, Key); });
}

// The result tells the caller whether the entry was handled here; for other names than this one it
// is false.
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
