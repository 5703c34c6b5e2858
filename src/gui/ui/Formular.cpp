/*
 * Turns table rows into live Qt widgets and keeps a record of each one for later lookup. Each row
 * passes through creation by kind, choice of parent, placement, then texts, fonts and flags, and
 * ends as an entry in m_gebaut plus a name lookup in m_nachName. Later rows find their container
 * through that record, so a container's row has to come before its contents. The focus chain is
 * worked out from the same record once a table is done. Some settings are also stored on the
 * widget itself as dynamic properties, which the free functions read back without needing a Form.
 */
#include "gui/ui/Formular.h"

#include "gui/ui/CopyListe.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TabPanel.h"
#include "gui/ui/TextFeld.h"
#include "gui/ui/TextGrenze.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>

namespace Formular {

namespace {
// Keys of the dynamic properties. A widget that never had one returns an invalid QVariant, and
// each reader below turns that into its own default.
const char *const GroesseEigenschaft = "gbTextGroesse";
const char *const IndexEigenschaft = "gbIndex";
const char *const EreignisEigenschaft = "gbEreignisse";
const char *const KeinTabStoppEigenschaft = "gbKeinTabStopp";
} // namespace

QFont Schrift(int pixel)
{
    QFont f = QApplication::font();
    f.setFamilies({QStringLiteral("Liberation Sans"), QApplication::font().family()});
    if (pixel > 0)
        f.setPixelSize(pixel);
    return f;
}

int TextGroesse(const QWidget *w)
{
    return w ? w->property(GroesseEigenschaft).toInt() : 0;
}

// The size is stored as well as applied, with negative values kept as 0. At 0 the font is rebuilt
// from its families and the application's point size, which drops bold and italic, so set those
// afterwards.
void SetzeTextGroesse(QWidget *w, int pixel)
{
    if (!w)
        return;
    w->setProperty(GroesseEigenschaft, std::max(0, pixel));
    QFont f = w->font();
    if (pixel > 0)
        f.setPixelSize(pixel);
    else
        f = QFont(f.families(), QApplication::font().pointSize());
    w->setFont(f);
}

void SetzeSystemSchrift(QWidget *w, int pixel)
{
    if (!w)
        return;
    QFont f = w->font();
    // The families go in first because SetzeTextGroesse starts from the widget's current font and
    // changes its size there.
    f.setFamilies(Schrift(0).families());
    w->setFont(f);
    SetzeTextGroesse(w, pixel);
}

int Index(const QWidget *w)
{
    const QVariant v = w ? w->property(IndexEigenschaft) : QVariant();
    // Validity is tested because toInt gives 0 for a missing property, and 0 is a real array
    // index.
    return v.isValid() ? v.toInt() : -1;
}

QStringList Ereignisse(const QWidget *w)
{
    return w
        ? w->property(EreignisEigenschaft).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)
        : QStringList();
}

// Only a row that opts out leaves the property behind, so an unmarked widget counts as a tab stop;
// null does not.
bool IstTabStopp(const QWidget *w)
{
    return w && !w->property(KeinTabStoppEigenschaft).toBool();
}

Form::Form(QWidget *inhalt, QSize design)
    : m_inhalt(inhalt)
{
    // A content widget that already has an AnchorLayout keeps it, and design is then unused.
    m_layout = qobject_cast<AnchorLayout *>(inhalt->layout());
    if (!m_layout)
        m_layout = new AnchorLayout(inhalt, design);
    // The texts are set after the build: the fit runs when the window is shown.
    TexteEinpassen(inhalt);
}

// Returns null when nothing matches; a negative index accepts any. The pointer leads into
// m_gebaut, so it must not be kept across the next Baue, whose append may move the entries.
const Form::Gebaut *Form::Finde(const QString &name, int index) const
{
    // The first built of that name (and index).
    int erster = -1;
    // The hash doesn't hand out equal names in build order, so the whole run is walked and the
    // lowest position wins.
    for (auto it = m_nachName.constFind(name); it != m_nachName.cend() && it.key() == name; ++it) {
        const int i = it.value();
        if ((index < 0 || m_gebaut[i].index == index) && (erster < 0 || i < erster))
            erster = i;
    }
    return erster >= 0 ? &m_gebaut[erster] : nullptr;
}

QWidget *Form::Element(const QString &name, int index) const
{
    const Gebaut *g = Finde(name, index);
    return g ? g->widget.data() : nullptr;
}

QList<QWidget *> Form::Alle() const
{
    QList<QWidget *> l;
    // The QPointer is null once a widget has been deleted, while its entry stays in the list.
    for (const auto &g : m_gebaut)
        if (g.widget)
            l.append(g.widget);
    return l;
}

// The texts of a table row, each on the part of the control that shows it.
static void SetzeTexte(QWidget *w, const Formular::Element &e)
{
    if (!e.text && !e.festText && !e.hilfe && !e.bild)
        return;
    const QString text = e.text ? e.text() : QString::fromUtf8(e.festText ? e.festText : "");
    // Kept apart from the text itself: a row may set an empty text on purpose, and one without any
    // text leaves the control's own alone.
    const bool mitText = e.text || e.festText;
    if (mitText) {
        if (auto *l = qobject_cast<QLabel *>(w))
            l->setText(text);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setText(text);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            g->setTitle(text);
        else if (auto *t = qobject_cast<QLineEdit *>(w))
            t->setText(text);
        else if (auto *p = qobject_cast<TabPanel *>(w)) {
            // One page per line: a caption with a line feed would make a page of its own.
            const QStringList titel = text.split(QLatin1Char('\n'));
            // Pages are only added, never removed: a panel created with one page and given three
            // lines gets two more, while one with five keeps its last two untitled here.
            while (p->SeitenAnzahl() < titel.size())
                p->SeiteHinzufuegen();
            for (int i = 0; i < titel.size(); ++i)
                p->SetzeTitel(i, titel[i]);
        } else if (auto *l = qobject_cast<ListBox *>(w)) {
            // For example "A\tB\t" splits into "A", "B" and an empty part; the last is dropped,
            // leaving two columns.
            QStringList koepfe = text.split(QLatin1Char('\t'));
            // Each heading ends in a tab, the last one too: that tab opens no column.
            if (koepfe.size() > 1 && koepfe.last().isEmpty())
                koepfe.removeLast();
            if (l->SpaltenAnzahl() < koepfe.size())
                l->SetzeSpaltenAnzahl(int(koepfe.size()));
            for (int i = 0; i < koepfe.size(); ++i)
                l->SetzeUeberschrift(i, koepfe[i]);
        }
    }
    if (e.bild) {
        if (auto *b = qobject_cast<BevelButton *>(w)) {
            b->SetzeBild(e.bild());
            if (!mitText)
                b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    if (e.hilfe)
        w->setToolTip(e.hilfe());
}

// Creates the bare control without a parent; Baue adopts it and applies what the kinds have in
// common.
static QWidget *Erzeuge(const Formular::Element &e)
{
    switch (e.art) {
    case Art::Label:
        return new QLabel;
    case Art::TextFeld: {
        auto *t = new TextFeld;
        t->SetzeMaxLaenge(e.maxLaenge);
        if (e.maske)
            t->SetzeMaske(QString::fromUtf8(e.maske));
        return t;
    }
    case Art::TextArea: {
        auto *t = new TextArea;
        // A length of 0 means no limit here.
        if (e.maxLaenge > 0)
            BegrenzeEingabe(t, e.maxLaenge);
        return t;
    }
    case Art::PopupMenu:
        return new PopupMenu;
    case Art::ComboBox:
        return new ComboBox;
    case Art::PushButton:
        return new QPushButton;
    case Art::BevelButton:
        return new BevelButton;
    case Art::CheckBox:
        return new QCheckBox;
    case Art::RadioButton:
        return new QRadioButton;
    case Art::GroupBox:
        return new QGroupBox;
    case Art::ListBox:
    case Art::CopyListe: {
        ListBox *l = e.art == Art::CopyListe ? new ::CopyListe : new ListBox;
        if (e.spalten > 0)
            l->SetzeSpaltenAnzahl(e.spalten);
        return l;
    }
    case Art::AufAbPfeile:
        return new ::AufAbPfeile;
    case Art::Behaelter:
        return new QWidget;
    case Art::TabPanel:
    case Art::SeitenPanel: {
        auto *p = new TabPanel(QSize(e.breite, e.hoehe), e.art == Art::TabPanel);
        // At least one page is made, so clamping the page number in Baue has a valid upper bound.
        for (int i = 0; i < std::max(1, e.seiten); ++i)
            p->SeiteHinzufuegen();
        return p;
    }
    case Art::Leinwand:
        return new Leinwand;
    case Art::BusyWheel:
    case Art::ProgressBar: {
        auto *b = new QProgressBar;
        b->setTextVisible(false);
        // An equal minimum and maximum of 0 is Qt's busy animation.
        if (e.art == Art::BusyWheel)
            b->setRange(0, 0);
        return b;
    }
    }
    return new QWidget;
}

QWidget *Form::Baue(const Formular::Element &e)
{
    QWidget *w = Erzeuge(e);
    const QString name = QString::fromUtf8(e.name);
    w->setObjectName(name);
    if (e.index >= 0)
        w->setProperty(IndexEigenschaft, e.index);

    // Where it goes: the window's content, a page of a panel or a group box.
    AnchorLayout *layout = m_layout;
    QWidget *eltern = m_inhalt;
    QPoint ursprung(0, 0);
    QString container;
    // A name that isn't found leaves the defaults in place, so the control lands in the window's
    // content at its window coordinates.
    if (e.container) {
        container = QString::fromUtf8(e.container);
        if (const Gebaut *c = Finde(container)) {
            ursprung = c->ursprung;
            if (auto *p = qobject_cast<TabPanel *>(c->widget.data())) {
                // A page number out of range goes to the nearest page: 5 in a panel of three
                // becomes page 2.
                eltern = p->Seite(std::clamp(e.seite, 0, p->SeitenAnzahl() - 1));
                layout = qobject_cast<AnchorLayout *>(eltern->layout());
            } else if (c->widget) {
                eltern = c->widget;
                layout = qobject_cast<AnchorLayout *>(eltern->layout());
                if (!layout)
                    layout = new AnchorLayout(eltern, eltern->size());
            }
        }
    }
    w->setParent(eltern);
    // Rows give window coordinates, the layout wants them relative to the parent. In a container
    // at (20, 100), a control at (30, 130) is placed at (10, 30).
    const QRect design(e.links - ursprung.x(), e.oben - ursprung.y(), e.breite, e.hoehe);
    // The group box gets its layout now, with its design size, before its children arrive; they
    // then find this one instead of one based on the current size.
    if (e.art == Art::GroupBox)
        new AnchorLayout(w, design.size());
    layout->Setze(w, design, e.kanten);

    SetzeTexte(w, e);
    if (auto *l = qobject_cast<ListBox *>(w); l && e.spalten > 0) {
        // The record lists of the forms: headings shown, several rows selectable.
        if (e.breiten)
            l->SetzeSpaltenBreiten(QString::fromUtf8(e.breiten));
        l->SetzeUeberschriftenSichtbar(true);
        l->SetzeMehrfachAuswahl(true);
    }
    if (auto *b = qobject_cast<BevelButton *>(w)) {
        b->SetzeUmschalter(e.umschalter);
        // The pressed state counts only for a toggle button.
        b->SetzeWert(e.umschalter && e.gedrueckt);
    }
    if (e.ereignisse)
        w->setProperty(EreignisEigenschaft, QString::fromUtf8(e.ereignisse));

    if (e.textGroesse > 0)
        SetzeSystemSchrift(w, e.textGroesse);
    if (e.fett || e.kursiv) {
        QFont f = w->font();
        f.setBold(e.fett);
        f.setItalic(e.kursiv);
        w->setFont(f);
    }
    if (e.ausrichtung) {
        if (auto *l = qobject_cast<QLabel *>(w))
            l->setAlignment(e.ausrichtung);
        else if (auto *t = qobject_cast<QLineEdit *>(w))
            t->setAlignment(e.ausrichtung);
    }
    if (!e.tabStopp) {
        // Only the Tab bit is cleared, so a control that takes focus by click still does.
        w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
        w->setProperty(KeinTabStoppEigenschaft, true);
    }
    w->setEnabled(e.aktiv);
    // Setting a parent hides a widget, so visibility is set explicitly, and only after that; a
    // parentless widget would open as a window of its own.
    w->setVisible(e.sichtbar);

    // The origin is the control's own place in window coordinates, which rows inside it subtract
    // later.
    Gebaut g {w, name, e.index, container, e.seite, e.tab, e.tabStopp, QPoint(e.links, e.oben)};
    m_gebaut.append(g);
    // Positions stay valid because entries are appended and never removed.
    m_nachName.insert(name, int(m_gebaut.size()) - 1);
    return w;
}

void Form::Baue(std::span<const Formular::Element> tabelle)
{
    for (const auto &e : tabelle)
        Baue(e);
    SetzeTabReihenfolge();
}

void Form::SetzeTabReihenfolge()
{
    QList<QWidget *> folge;
    // Collects one container's controls and descends into each panel or group box right after
    // adding it; the empty name stands for the window level.
    std::function<void(const QString &)> sammle = [&](const QString &container) {
        QList<const Gebaut *> ebene;
        for (const auto &g : m_gebaut)
            if (g.container == container && g.widget)
                ebene.append(&g);
        // Sorted by page, then tab index: (0,2), (1,0), (0,1) becomes (0,1), (0,2), (1,0). The
        // stable sort leaves equal pairs in build order.
        std::stable_sort(ebene.begin(), ebene.end(), [](const Gebaut *a, const Gebaut *b) {
            return std::pair(a->seite, a->tab) < std::pair(b->seite, b->tab);
        });
        for (const Gebaut *g : ebene) {
            folge.append(g->widget);
            if (qobject_cast<TabPanel *>(g->widget.data()) || qobject_cast<QGroupBox *>(g->widget))
                sammle(g->name);
        }
    };
    sammle(QString());
    QWidget *vorher = nullptr;
    for (QWidget *w : folge) {
        // Controls that don't take Tab focus are passed over without breaking the chain: the next
        // one that does is linked to the last one that did.
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (vorher)
            QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
}

} // namespace Formular
