/*
 * Finds texts in a window that cannot be read whole, by three routes with the same kind of result
 * list. VerdeckteTexte computes with Miss where a label, button or group box puts its text, and
 * Grund holds that place against the control, its ancestors and its siblings. GekuerzteSpalten
 * measures headings and cells of tree views with their fonts, while AbgeschnitteneUeberschriften
 * lets the header paint into a TextGeraet and judges what was drawn. They read the geometry as it
 * stands, so the window must be laid out before the call. DeutscheTexte keeps a translator
 * installed while it lives.
 */
#include "support/TexteSichtbar.h"

#include "gui/ui/Formular.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Where a control draws its text (its own coordinates) and the room it has for it.
struct Messung
{
    QString text;
    // Both rectangles are in the control's coordinates. The width of raum is reported as breite
    // and that of ort as bedarf; ort may be larger than raum or stick out of it.
    QRect raum;
    QRect ort; // where the text lies
};

// Walks up from the parent of w and stops before fenster. A control inside another window, or
// inside a scroll area, combo box, tab bar or spin box, is left out of the check. Since fenster
// itself is not tested, a window that is a scroll area still has its direct children checked.
bool InFremdemTeil(const QWidget *w, const QWidget *fenster)
{
    for (const QWidget *p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<const QAbstractScrollArea *>(p)
            || qobject_cast<const QComboBox *>(p) || qobject_cast<const QTabBar *>(p)
            || qobject_cast<const QAbstractSpinBox *>(p))
            return true;
    return false;
}

QRect Ausgerichtet(const QRect &raum, const QSize &text, Qt::Alignment a)
{
    // The result keeps the full size of the text even when the room is smaller. A text 120 wide
    // centred in a room of 100 starting at 0 gets x = -10, and this overhang is what Grund looks
    // for.
    return QStyle::alignedRect(Qt::LeftToRight, a, text, raum);
}

QRect GruppenTeil(const QGroupBox *g, QStyle::SubControl teil)
{
    // The option is filled by hand because QGroupBox keeps its own initStyleOption protected. A
    // check box moves the title, so it must be among the sub-controls. The rectangle returned is
    // in the box's coordinates; Verdeckt moves it to the parent's.
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        o.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        o.features |= QStyleOptionFrame::Flat;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &o, teil, g);
}

// A group box lying under a control beside it frames it: it covers the control's text only with
// its title or its frame. Siblings are stacked in the order of their parent's children.
bool Verdeckt(const QWidget *s, const QWidget *w, const QRect &imEltern)
{
    // Both rectangles are in the coordinates of the common parent, so they can be compared
    // directly.
    if (!s->geometry().intersects(imEltern))
        return false;
    const auto *g = qobject_cast<const QGroupBox *>(s);
    const QObjectList &geschwister = w->parentWidget()->children();
    // A sibling that is no group box counts as covering in either stacking order. A group box
    // later in the list lies on top and covers with its whole area; only one lying beneath gets
    // the finer tests below.
    if (!g || geschwister.indexOf(s) > geschwister.indexOf(w))
        return true;
    const QPoint pos = g->pos();
    if (!g->title().isEmpty()
        && GruppenTeil(g, QStyle::SC_GroupBoxLabel).translated(pos).intersects(imEltern))
        return true;
    // Beneath the text, the box does no harm only if the text lies wholly in its contents. A text
    // half in and half out would be crossed by the frame.
    return !GruppenTeil(g, QStyle::SC_GroupBoxContents).translated(pos).contains(imEltern);
}

// The text's place as the control's paint code lays it out; an empty text: nothing to show.
Messung Miss(const QWidget *w)
{
    Messung m;
    const QFontMetrics fm(w->font());
    if (const auto *l = qobject_cast<const QLabel *>(w)) {
        // A label shows either a pixmap or a text, so with a pixmap there is nothing to measure.
        if (!l->pixmap().isNull() || l->text().isEmpty())
            return m;
        m.text = l->text();
        const int rand = l->margin();
        m.raum = l->contentsRect().adjusted(rand, rand, -rand, -rand);
        // Only an indent above zero narrows the room, and only on the side the text is aligned to:
        // 8 with AlignLeft moves the left edge in by 8.
        if (l->indent() > 0) {
            if (l->alignment() & Qt::AlignLeft)
                m.raum.setLeft(m.raum.left() + l->indent());
            else if (l->alignment() & Qt::AlignRight)
                m.raum.setRight(m.raum.right() - l->indent());
        }
        // A wrapped text takes the width of its room, so only its height can be too large.
        // heightForWidth counts frame and margin too, and these are taken off again. In a label 40
        // high with a room of 36 that needs 52, the text is 52 - 4 = 48 high, which Grund reports
        // as taller than its control.
        if (l->wordWrap()) {
            m.ort = m.raum;
            m.ort.setHeight(l->heightForWidth(l->width()) - (l->height() - m.raum.height()));
            return m;
        }
        // QLabel reads an ampersand as a mnemonic mark only when it has a buddy. Without one the
        // sign is drawn and must count in the width.
        const int flags = l->buddy() ? int(Qt::TextShowMnemonic) : 0;
        m.ort = Ausgerichtet(m.raum, fm.size(flags, m.text), l->alignment());
        return m;
    }
    if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
        if (g->title().isEmpty())
            return m;
        m.text = g->title();
        m.ort = GruppenTeil(g, QStyle::SC_GroupBoxLabel);
        // The room is the whole box, while the style decides where the title lies in it.
        m.raum = g->rect();
        return m;
    }
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    if (!b || b->text().isEmpty())
        return m;
    const QSize text = fm.size(Qt::TextShowMnemonic, b->text());
    const QStyleOptionButton o = Formular::KnopfOption(b);
    if (const auto *t = qobject_cast<const QToolButton *>(w)) {
        // With an icon and the icon-only style no text is drawn. Without an icon the button falls
        // back to its text, so it is measured all the same.
        if (t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull())
            return m;
        const int rand = t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
        m.raum = t->rect().adjusted(rand, rand, -rand, -rand);
        m.text = t->text();
        m.ort = Ausgerichtet(m.raum, text, Qt::AlignCenter);
        return m;
    }
    // A push button centres its text in its contents. Check boxes and radio buttons have a
    // contents rectangle beside the indicator and start their text at its left.
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    Qt::Alignment ausrichtung = Qt::AlignCenter;
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
        element = qobject_cast<const QCheckBox *>(w) ? QStyle::SE_CheckBoxContents
                                                     : QStyle::SE_RadioButtonContents;
        ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
    }
    m.text = b->text();
    m.raum = b->style()->subElementRect(element, &o, b);
    // The icon and a gap of 4 pixels come off the left of the room: an icon 16 wide moves the left
    // edge by 20.
    if (!o.icon.isNull())
        m.raum.setLeft(m.raum.left() + o.iconSize.width() + 4);
    m.ort = Ausgerichtet(m.raum, text, ausrichtung);
    return m;
}

QString Name(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// Transparency for the mouse serves as the mark of an overlay. Grund uses it both ways: an overlay
// is not reported as covered, and it does not count as covering a sibling.
bool Ueberlagernd(const QWidget *w)
{
    return w->testAttribute(Qt::WA_TransparentForMouseEvents);
}

// Returns the first reason found, from the control's own rectangle outwards to its ancestors and
// then its siblings; an empty string means the text reads whole. The width is held against raum
// but the height against the whole control, so a text may reach into the margin above and below.
QString Grund(const QWidget *w, const Messung &m, const QWidget *fenster)
{
    if (m.ort.width() > m.raum.width())
        return QStringLiteral("wider than its control");
    if (m.ort.height() > w->height())
        return QStringLiteral("taller than its control");
    if (!w->rect().contains(m.ort))
        return QStringLiteral("outside its control");
    // Each ancestor can cut the text, not just the direct parent, so the place is mapped into
    // every one up to and including the window.
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect imP(w->mapTo(p, m.ort.topLeft()), m.ort.size());
        if (!p->rect().contains(imP))
            return QStringLiteral("cut by ") + Name(p);
        if (p == fenster || p->isWindow())
            break;
    }
    if (Ueberlagernd(w))
        return {};
    const QRect imEltern = m.ort.translated(w->pos());
    for (const QObject *o : w->parentWidget()->children()) {
        const auto *s = qobject_cast<const QWidget *>(o);
        // A sibling that is a window of its own has its geometry in screen coordinates and does
        // not lie in this parent. One hidden within fenster covers nothing.
        if (!s || s == w || s->isWindow() || !s->isVisibleTo(fenster) || Ueberlagernd(s))
            continue;
        if (Verdeckt(s, w, imEltern))
            return QStringLiteral("covered by ") + Name(s);
    }
    return {};
}

} // namespace

QList<VerdeckterText> VerdeckteTexte(const QWidget *fenster)
{
    QList<VerdeckterText> liste;
    for (const QWidget *w : fenster->findChildren<QWidget *>()) {
        // findChildren also descends into nested windows and composite controls, hence the filter.
        // isVisibleTo asks whether the control would show if fenster did, so pages behind the
        // current tab are passed over.
        if (w->isWindow() || !w->isVisibleTo(fenster) || InFremdemTeil(w, fenster))
            continue;
        const Messung m = Miss(w);
        if (m.text.isEmpty())
            continue;
        const QString grund = Grund(w, m, fenster);
        // The two numbers are widths whatever the reason is. For a text that is too tall or
        // covered, the need may therefore be smaller than the room.
        if (!grund.isEmpty())
            liste.append({Name(w), m.text, m.raum.width(), m.ort.width(), grund});
    }
    return liste;
}

namespace {

// The height of a text broken into lines of that width, within a word only where the word is
// wider; a line break of the text starts a line.
int umbrochen(const QFont &schrift, const QString &text, int breite)
{
    QTextDocument d;
    d.setDefaultFont(schrift);
    // The default margin of a text document would take width from the lines and add to the height.
    d.setDocumentMargin(0);
    d.setPlainText(text);
    // A negative width means no wrapping to QTextDocument. A cell narrower than its padding would
    // then be measured as unbroken lines, so the width is kept at 1 or more.
    d.setTextWidth(std::max(breite, 1));
    // Rounded up, so that a fraction of a pixel still counts as needed height.
    return int(std::ceil(d.size().height()));
}

} // namespace

QList<VerdeckterText> GekuerzteSpalten(const QWidget *fenster)
{
    QList<VerdeckterText> liste;
    for (const QTreeView *t : fenster->findChildren<QTreeView *>()) {
        if (!t->isVisibleTo(fenster) || t->isHeaderHidden() || !t->model())
            continue;
        const QHeaderView *kopf = t->header();
        const QAbstractItemModel *m = t->model();
        const QString name = t->objectName().isEmpty()
            ? QString::fromLatin1(t->metaObject()->className())
            : t->objectName();
        // The header keeps this margin on both sides of a heading, so it is part of the width
        // needed.
        const int kopfRand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
        for (int c = 0; c < kopf->count(); ++c) {
            if (kopf->isSectionHidden(c))
                continue;
            const QString text = m->headerData(c, Qt::Horizontal).toString();
            const int bedarf = kopf->fontMetrics().horizontalAdvance(text) + kopfRand;
            if (!text.isEmpty() && kopf->sectionSize(c) < bedarf)
                liste.append({name, text, kopf->sectionSize(c), bedarf,
                              QStringLiteral("heading cut by its column")});
        }
        // Qt's item delegates leave the focus margin plus one pixel on each side of the text. A
        // style margin of 2 gives 2 * (2 + 1) = 6.
        const int zellRand
            = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
        const QFontMetrics fm(t->font());
        // Starts at the row at the top of the viewport, so the scroll position decides which rows
        // are checked. With no row there the index is invalid and the loop does not run.
        // indexBelow enters expanded branches and skips collapsed ones.
        for (QModelIndex i = t->indexAt(QPoint(1, 1)); i.isValid(); i = t->indexBelow(i)) {
            // A row that begins inside the viewport is still checked when its lower part is
            // scrolled out, because its rectangle has the full height.
            if (t->visualRect(i).top() >= t->viewport()->height())
                break;
            for (int c = 0; c < kopf->count(); ++c) {
                if (kopf->isSectionHidden(c))
                    continue;
                const QModelIndex zelle = i.siblingAtColumn(c);
                const QString text = m->data(zelle).toString();
                const QRect rechteck = t->visualRect(zelle);
                if (text.isEmpty())
                    continue;
                if (t->wordWrap()) {
                    // Broken into lines as wide as the cell: they must fit its height.
                    const int bedarf = umbrochen(t->font(), text, rechteck.width() - zellRand);
                    // Here the two numbers are heights, not widths. With a padding of 6, a cell
                    // 106 wide gets lines of 100; three lines of 15 need 45 and do not fit a row
                    // of 30.
                    if (rechteck.height() < bedarf)
                        liste.append({name, text, rechteck.height(), bedarf,
                                      QStringLiteral("cell cut below")});
                    continue;
                }
                const int raum = rechteck.width();
                const int bedarf = fm.horizontalAdvance(text) + zellRand;
                if (raum < bedarf)
                    liste.append({name, text, raum, bedarf, QStringLiteral("cell cut")});
            }
        }
    }
    return liste;
}

namespace {

// A paint device that draws nothing and records every text drawn on it: where it starts (in
// the device's coordinates), what it says and how wide it is.
struct GezeichneterText
{
    // The start of the baseline, not the top left corner; only its x is used to find the column.
    QPointF ort;
    QString text;
    double breite = 0;
};

// Claims all features so that QPainter hands its calls over instead of emulating them. The other
// drawing functions are overridden empty, as several versions in the base class would pass the
// shape on to another drawing call.
class TextMotor : public QPaintEngine
{
public:
    TextMotor()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    // The painter becomes active only if this returns true; otherwise no text would arrive.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawImage(const QRectF &, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
    }
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
    void drawRects(const QRectF *, int) override { }
    void drawRects(const QRect *, int) override { }
    void drawLines(const QLineF *, int) override { }
    void drawLines(const QLine *, int) override { }
    void drawEllipse(const QRectF &) override { }
    void drawPoints(const QPointF *, int) override { }
    void drawTextItem(const QPointF &p, const QTextItem &t) override
    {
        // The header paints in the coordinates of its viewport. Mapping the point through the
        // painter's transform makes it comparable with column positions in the header as a whole.
        texte.append({painter()->combinedTransform().map(p), t.text(), t.width()});
    }
    Type type() const override { return QPaintEngine::User; }

    QList<GezeichneterText> texte;
};

class TextGeraet : public QPaintDevice
{
public:
    explicit TextGeraet(QSize groesse)
        : m_groesse(groesse)
    {
    }
    QPaintEngine *paintEngine() const override { return &m_motor; }
    const QList<GezeichneterText> &Texte() const { return m_motor.texte; }

protected:
    // Reports a fixed resolution of 96 dpi and a pixel ratio of 1, whatever the screen has, so
    // that device coordinates equal the widget's.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_groesse.width();
        case PdmHeight:
            return m_groesse.height();
        case PdmWidthMM:
            // 25.4 mm per 96 pixels, kept in whole numbers: 960 pixels give 254 mm. The
            // multiplication must come first, as 254 / 960 alone would be 0.
            return m_groesse.width() * 254 / 960;
        case PdmHeightMM:
            return m_groesse.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_groesse;
    // Mutable because paintEngine is const in the base class but must hand out an engine that can
    // record.
    mutable TextMotor m_motor;
};

// The tooltip the header shows over the middle of the column.
QString Tooltip(QHeaderView *kopf, int spalte)
{
    QToolTip::hideText();
    const QPoint p(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2,
                   kopf->height() / 2);
    // The event goes straight to the viewport and is handled before sendEvent returns, so no
    // hovering or waiting is needed.
    QHelpEvent e(QEvent::ToolTip, p, kopf->viewport()->mapToGlobal(p));
    QCoreApplication::sendEvent(kopf->viewport(), &e);
    // Without a visible tooltip the result is empty. That cannot pass for a heading, since
    // PruefeKoepfe skips columns with an empty one.
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

// The headings of the columns in view, as the header draws them.
void PruefeKoepfe(QHeaderView *kopf, const QString &liste, const char *wie,
                  QList<VerdeckterText> &befund)
{
    TextGeraet geraet(kopf->size());
    // The sections are painted by the viewport, which is a child of the header, so nothing would
    // be recorded without DrawChildren.
    kopf->render(&geraet, QPoint(), QRegion(), QWidget::DrawChildren);
    // Section positions count from the viewport and recorded points from the header; this offset
    // brings them together.
    const QPoint versatz = kopf->viewport()->mapTo(kopf, QPoint(0, 0));
    for (int c = 0; c < kopf->count(); ++c) {
        const QString text = kopf->model()->headerData(c, Qt::Horizontal).toString();
        const int links = kopf->sectionViewportPosition(c) + versatz.x();
        const int breite = kopf->sectionSize(c);
        // Hidden, or partly scrolled out of view: the view cuts it, not its column.
        if (text.isEmpty() || kopf->isSectionHidden(c) || links < versatz.x()
            || links + breite > versatz.x() + kopf->viewport()->width())
            continue;
        // A text belongs to the column it starts in. The range is half open: a column at 100 that
        // is 60 wide takes starts from 100 up to but not including 160. A heading may be drawn in
        // several pieces, which are joined in drawing order.
        QString gezeigt;
        double rechts = links;
        for (const GezeichneterText &t : geraet.Texte()) {
            if (t.ort.x() >= links && t.ort.x() < links + breite) {
                gezeigt += t.text;
                rechts = std::max(rechts, t.ort.x() + t.breite);
            }
        }
        // The need reported is the drawn extent from the column's left edge, so it is 0 when
        // nothing was drawn.
        const auto melde = [&](const QString &grund) {
            befund.append({liste, text, breite, int(rechts - links),
                           grund + QStringLiteral(" (") + QString::fromLatin1(wie)
                               + QStringLiteral(", drawn \"") + gezeigt + QStringLiteral("\")")});
        };
        // A column too narrow even for "…" shows its heading only in the tooltip.
        if (gezeigt.isEmpty()) {
            if (Tooltip(kopf, c) != text)
                melde(QStringLiteral("heading neither drawn nor in its tooltip"));
            continue;
        }
        // Half a pixel is allowed because text widths are fractional. The checks below still run,
        // so one column can be reported twice.
        if (rechts > links + breite + 0.5)
            melde(QStringLiteral("heading cut by its column"));
        if (gezeigt == text)
            continue;
        // What stands before the ellipsis must be the beginning of the heading: "Bezeich…" passes
        // for "Bezeichnung". An ellipsis alone passes too, and then the tooltip decides.
        if (!gezeigt.endsWith(QChar(0x2026)) || !text.startsWith(gezeigt.chopped(1)))
            melde(QStringLiteral("heading shortened without \"\u2026\""));
        else if (Tooltip(kopf, c) != text)
            melde(QStringLiteral("shortened heading without its tooltip"));
    }
}

} // namespace

QList<VerdeckterText> AbgeschnitteneUeberschriften(QWidget *fenster)
{
    QList<VerdeckterText> befund;
    for (QTreeView *t : fenster->findChildren<QTreeView *>()) {
        if (!t->isVisibleTo(fenster) || t->isHeaderHidden() || !t->model())
            continue;
        QHeaderView *kopf = t->header();
        const QString name = t->objectName().isEmpty()
            ? QString::fromLatin1(t->metaObject()->className())
            : t->objectName();
        PruefeKoepfe(kopf, name, "as opened", befund);
        // Every column narrowed to half of what its heading needs, as a stored width or a
        // drag leaves it: the heading ends in "…" and its tooltip shows it whole.
        QList<int> vorher;
        const int rand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
        for (int c = 0; c < kopf->count(); ++c) {
            // Stored by logical index, the same index the loop at the end uses to put the widths
            // back.
            vorher << kopf->sectionSize(c);
            const QString text = kopf->model()->headerData(c, Qt::Horizontal).toString();
            const int bedarf = kopf->fontMetrics().horizontalAdvance(text) + rand;
            // A heading that needs 120 gets 60. With a smallest section size of 30, one that needs
            // 40 gets 30 instead of 20.
            kopf->resizeSection(c, std::max(kopf->minimumSectionSize(), bedarf / 2));
        }
        // Lets events caused by the resizing be handled before the header is drawn again.
        QCoreApplication::processEvents();
        PruefeKoepfe(kopf, name, "narrowed", befund);
        for (int c = 0; c < kopf->count(); ++c)
            kopf->resizeSection(c, vorher.at(c));
    }
    return befund;
}

std::string Beschreibe(const QList<VerdeckterText> &liste)
{
    // An entry becomes a line such as: knopf "Speichern": wider than its control (needs 64, has
    // 50). An empty list gives an empty string.
    QString s;
    for (const VerdeckterText &v : liste)
        s += QStringLiteral("%1 \"%2\": %3 (needs %4, has %5)\n")
                 .arg(v.control, v.text, v.grund)
                 .arg(v.bedarf)
                 .arg(v.breite);
    return s.toStdString();
}

DeutscheTexte::DeutscheTexte()
{
    // True only if the catalogue was both found and installed; the destructor relies on this to
    // know whether there is something to remove.
    m_geladen
        = m_uebersetzer.load(QStringLiteral("gleisbuch_de"), QStringLiteral(GB_UEBERSETZUNGEN))
        && QCoreApplication::installTranslator(&m_uebersetzer);
    // Installing a translator leaves language change events queued for existing windows. They are
    // delivered now, so that they do not arrive in the middle of a later step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

DeutscheTexte::~DeutscheTexte()
{
    if (m_geladen)
        QCoreApplication::removeTranslator(&m_uebersetzer);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
