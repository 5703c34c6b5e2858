/*
 * Turns Qt key and mouse events into the one-character texts and plain coordinates that window
 * handlers take. GibTaste and GibMausklick are the way in: each opens a scope object that records
 * the event's modifiers or click kind in a file-wide variable, runs the handler through Schutz,
 * and accepts the event only when the result is true. Handlers read the recorded state back
 * through MenueTasteGedrueckt and KontextKlick. Each scope restores the value it found, so a
 * handler running inside another leaves the outer one's state intact.
 */
#include "gui/ui/Eingabe.h"

#include "gui/base/Schutz.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace Eingabe {

namespace {
bool g_kontext = false;
int g_piep = 0;
} // namespace

void Piep()
{
    ++g_piep;
    QApplication::beep();
}

int PiepZaehler()
{
    return g_piep;
}

QString TastenText(const QKeyEvent *e)
{
    if (!e)
        return {};
    switch (e->key()) {
    case Qt::Key_Backspace:
        return Taste(Rueckschritt);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Taste(Tabulator);
    case Qt::Key_Return:
        return Taste(Eingabetaste);
    case Qt::Key_Enter:
        return Taste(Enter);
    case Qt::Key_Escape:
        return Taste(Escape);
    case Qt::Key_Left:
        return Taste(Links);
    case Qt::Key_Right:
        return Taste(Rechts);
    case Qt::Key_Up:
        return Taste(Hoch);
    case Qt::Key_Down:
        return Taste(Runter);
    case Qt::Key_Delete:
        return Taste(Entfernen);
    case Qt::Key_Home:
        return Taste(Pos1);
    case Qt::Key_End:
        return Taste(Ende);
    case Qt::Key_PageUp:
        return Taste(BildHoch);
    case Qt::Key_PageDown:
        return Taste(BildRunter);
    default:
        break;
    }
    const QString t = e->text();
    // A character beyond U+FFFF takes two UTF-16 units, so both are kept; one alone would be half
    // a surrogate pair.
    return t.isEmpty() ? QString() : t.left(t.at(0).isHighSurrogate() ? 2 : 1);
}

bool IstZeichen(const QString &taste)
{
    if (taste.isEmpty())
        return false;
    const QChar c = taste.at(0);
    return c.isPrint() || c.isHighSurrogate();
}

namespace {
int g_tastenModifier = -1; // -1: no key handler running
}

TastenScope::TastenScope(const QKeyEvent *e)
    : m_vorher(g_tastenModifier)
{
    // Without an event the value is -1, which sends MenueTasteGedrueckt to the live keyboard.
    g_tastenModifier = e ? int(e->modifiers()) : -1;
}

TastenScope::~TastenScope()
{
    g_tastenModifier = m_vorher;
}

bool MenueTasteGedrueckt()
{
    // Zero counts as known: a handler is running and no modifier was held.
    if (g_tastenModifier >= 0)
        return Qt::KeyboardModifiers(g_tastenModifier).testFlag(Qt::ControlModifier);
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

bool KontextKlick()
{
    return g_kontext;
}

static bool IstKontext(const QMouseEvent *e)
{
    if (!e)
        return false;
    // On macOS Qt reports the Control key as MetaModifier, which makes this the Mac's Control
    // click.
    return e->button() == Qt::RightButton
        || (e->button() == Qt::LeftButton && e->modifiers().testFlag(Qt::MetaModifier));
}

KontextKlickScope::KontextKlickScope(const QMouseEvent *e)
    : KontextKlickScope(IstKontext(e))
{
}

KontextKlickScope::KontextKlickScope(bool kontext)
    : m_vorher(g_kontext)
{
    g_kontext = kontext;
}

KontextKlickScope::~KontextKlickScope()
{
    g_kontext = m_vorher;
}

bool GibTaste(QKeyEvent *e, const std::function<bool(const QString &)> &handler)
{
    if (!handler)
        return false;
    TastenScope tasten(e);
    const QString taste = TastenText(e);
    if (taste.isEmpty() || !Schutz::Ergebnis(false, [&] { return handler(taste); }))
        return false;
    e->accept();
    return true;
}

bool GibMausklick(QMouseEvent *e, const std::function<bool(int, int)> &handler)
{
    if (!handler)
        return false;
    KontextKlickScope kontext(e);
    const QPoint p = e->position().toPoint();
    if (!Schutz::Ergebnis(false, [&] { return handler(p.x(), p.y()); }))
        return false;
    e->accept();
    return true;
}

} // namespace Eingabe
