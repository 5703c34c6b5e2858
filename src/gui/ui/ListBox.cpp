/*
 * Puts a row-based list, flat or with folders, on top of QTreeView and ListBoxModell; callers
 * address rows by their visible index. Rows arrive singly, collected in m_neu between BeginAufbau
 * and EndeAufbau, or from a ListBoxQuelle, and the accessors answer from whichever is in force.
 * Input and painting go through optional hooks before or instead of Qt's own handling. Two flags
 * guard against feedback: m_changeStumm silences Change during rebuilding, and m_breitenSetzen
 * marks column widths set by the list itself.
 */
#include "gui/ui/ListBox.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/ListenKopf.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// The colour of every second row, invalid while the preferences have it off.
QColor wechselFarbe()
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    if (!vor || !vor->GetListHintergrund())
        return QColor();
    return Schutz::Ergebnis(QColor(), [vor] { return vor->GetListFarbe(); });
}

} // namespace

// Paints a cell through the list's hooks: the background first, then the content.
class ListBoxDelegate : public QStyledItemDelegate
{
public:
    explicit ListBoxDelegate(ListBox *liste)
        : QStyledItemDelegate(liste)
        , m_liste(liste)
    {
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const int zeile = m_liste->m_modell->ZeileVon(index);
        const int spalte = index.column();
        const QRect r = option.rect;
        // The hooks get a cell whose origin is 0, 0: the painter is moved to the cell's corner and
        // clipped to it. Saving and restoring keeps their pens, fonts and clipping away from later
        // cells.
        const QRect zelle(0, 0, r.width(), r.height());

        // A background hook replaces the row colour altogether. Without it, rows 0, 2, 4 and so on
        // are tinted, counted by visible index, so the pattern continues across folder levels.
        if (m_liste->CellBackgroundPaint) {
            p->save();
            p->translate(r.topLeft());
            p->setClipRect(zelle);
            Schutz::Ausfuehren([&] { m_liste->CellBackgroundPaint(*p, zeile, spalte, zelle); });
            p->restore();
        } else if (m_liste->m_wechselFarbe && zeile % 2 == 0) {
            const QColor farbe = wechselFarbe();
            if (farbe.isValid())
                p->fillRect(r, farbe);
        }

        if (!m_liste->CellTextPaint) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const QString text = o.text;
        // The style draws the item without its text first, which gives selection, icon and check
        // mark, so that the hook can paint over it.
        o.text.clear();
        const QWidget *w = o.widget;
        QStyle *stil = w ? w->style() : QApplication::style();
        stil->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        // Stays false unless the hook returns true, and then the normal text is drawn below. A
        // hook can therefore add to a cell without drawing its text.
        bool fertig = false;
        p->save();
        p->translate(r.topLeft());
        p->setClipRect(zelle);
        Schutz::Ausfuehren([&] { fertig = m_liste->CellTextPaint(*p, zeile, spalte, zelle); });
        p->restore();
        if (fertig || text.isEmpty())
            return;
        // The text must be back in the option before the style is asked for the text area, as the
        // layout depends on it.
        o.text = text;
        const QRect textRect = stil->subElementRect(QStyle::SE_ItemViewItemText, &o, w);
        const bool gewaehlt = o.state.testFlag(QStyle::State_Selected);
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
        // The text is inset on both sides. With a margin of 2, rand is 3, so an area 100 wide
        // leaves 94 for the text, and it is shortened to fit those 94.
        const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect innen = textRect.adjusted(rand, 0, -rand, 0);
        p->drawText(innen, int(o.displayAlignment),
                    o.fontMetrics.elidedText(text, o.textElideMode, innen.width()));
        p->restore();
    }

private:
    ListBox *m_liste;
};

ListBox::ListBox(QWidget *parent)
    : QTreeView(parent)
    , m_modell(new ListBoxModell(this))
{
    // The header is replaced before anything below uses header(); settings and connections made
    // earlier would belong to the discarded one.
    setHeader(new ListenKopf(this));
    setModel(m_modell);
    setItemDelegate(new ListBoxDelegate(this));
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setItemsExpandable(true);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // With scrolling per item the value of the vertical scroll bar is a row number, which
    // ScrollPosition and SetzeScrollPosition rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAllColumnsShowFocus(true);
    setTextElideMode(Qt::ElideRight);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &ListBox::KopfGeklickt);
    // A width the user drags ends the rule of the widths text and the fitting.
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        // A pressed mouse button is what tells dragging from resizing by code. m_breitenAnteilig
        // may stay set, because BreitenAnwenden gives up at once when m_breitenAktiv is false.
        if (!m_breitenSetzen && header()->isVisible() && QApplication::mouseButtons()) {
            m_breitenAktiv = false;
            m_einpassen = false;
        }
    });
    connect(this, &QTreeView::expanded, this, &ListBox::Aufgeklappt);
    connect(this, &QTreeView::collapsed, this, &ListBox::Zugeklappt);
    m_modell->zelleBearbeitet = [this](ListBoxModell::Knoten *k, int spalte) {
        if (CellAction) {
            // The model reports the node; its row number is worked out only now, since sorting or
            // opening folders may have moved it.
            const int zeile = m_modell->SichtbarIndex(k);
            Schutz::Ausfuehren([&] { CellAction(zeile, spalte); });
        }
    };
}

ListBox::~ListBox()
{
    // The callback captures this and uses CellAction, so it is cut off before the members are
    // destroyed.
    m_modell->zelleBearbeitet = nullptr;
}

// --- Columns --------------------------------------------------------------------------------

int ListBox::SpaltenAnzahl() const
{
    return m_modell->SpaltenAnzahl();
}

void ListBox::SetzeSpaltenAnzahl(int n)
{
    m_modell->SetzeSpaltenAnzahl(n);
    BreitenAnwenden();
}

QString ListBox::Ueberschrift(int spalte) const
{
    return m_modell->Ueberschrift(spalte);
}

void ListBox::SetzeUeberschrift(int spalte, const QString &text)
{
    m_modell->SetzeUeberschrift(spalte, text);
    // A longer caption may need a wider column.
    PasseEin();
}

void ListBox::SetzeUeberschriftenSichtbar(bool an)
{
    setHeaderHidden(!an);
}

void ListBox::SetzeSpaltenBreiten(const QString &breiten)
{
    m_breitenText = breiten;
    m_breitenAktiv = true;
    // Records whether the widths depend on the width of the viewport: through a percentage, a
    // star, an empty entry, or a missing one, which counts as a star. Only then does resizeEvent
    // compute them again. "60,80" for two columns is fixed, for three it is not.
    m_breitenAnteilig = breiten.contains(QLatin1Char('%')) || breiten.contains(QLatin1Char('*'))
        || breiten.split(QLatin1Char(',')).size() < SpaltenAnzahl()
        || breiten.split(QLatin1Char(',')).contains(QString());
    BreitenAnwenden();
}

// Works in two passes: the first adds up fixed and percentage widths, the second shares the rest
// among the star columns by weight. With a viewport of 400 and "100,25%,*,2*", the first two take
// 100 each, the rest is 200, and the stars get 66 and 133 after rounding down.
void ListBox::BreitenAnwenden()
{
    if (!m_breitenAktiv)
        return;
    // Keeps the sectionResized handler from taking these changes for a drag by the user, which
    // would switch the widths text off.
    m_breitenSetzen = true;
    const int n = SpaltenAnzahl();
    const QStringList teile = m_breitenText.split(QLatin1Char(','));
    const int gesamt = std::max(0, viewport()->width());
    std::vector<double> breite(size_t(n), 0), anteil(size_t(n), 0);
    double fest = 0, anteile = 0;
    for (int i = 0; i < n; ++i) {
        const QString t = i < teile.size() ? teile.at(i).trimmed() : QString();
        bool ok = false;
        if (t.endsWith(QLatin1Char('%'))) {
            const double v = t.chopped(1).toDouble(&ok);
            // Percentages refer to the whole viewport, not to what fixed columns leave over. An
            // unreadable number gives width 0.
            breite[size_t(i)] = ok ? gesamt * v / 100.0 : 0;
            fest += breite[size_t(i)];
        } else if (t.isEmpty() || t.endsWith(QLatin1Char('*'))) {
            const QString z = t.isEmpty() ? QString() : t.chopped(1).trimmed();
            // A bare star or an empty entry has weight 1, and so has a star with an unreadable
            // weight; a negative weight is raised to 0.
            const double v = z.isEmpty() ? 1.0 : z.toDouble(&ok);
            anteil[size_t(i)] = z.isEmpty() || ok ? std::max(0.0, v) : 1.0;
            anteile += anteil[size_t(i)];
        } else {
            const double v = t.toDouble(&ok);
            breite[size_t(i)] = ok ? std::max(0.0, v) : 0;
            fest += breite[size_t(i)];
        }
    }
    // If the fixed columns already fill the viewport, nothing is left and the star columns shrink
    // to 0.
    const double rest = std::max(0.0, gesamt - fest);
    for (int i = 0; i < n; ++i) {
        double b = breite[size_t(i)];
        if (anteil[size_t(i)] > 0 && anteile > 0)
            b = rest * anteil[size_t(i)] / anteile;
        header()->resizeSection(i, int(std::floor(b)));
    }
    m_breitenSetzen = false;
}

void ListBox::SetzeEinpassen(bool an)
{
    // Drops the widths text in either case, even when fitting is switched off, so a later resize
    // no longer changes the columns.
    m_breitenAktiv = false;
    m_breitenAnteilig = false;
    m_einpassen = an;
    PasseEin();
}

// Returns the width that the header and the rows around the visible area need. Rows further away
// are not measured, which keeps the cost independent of the list's length, so a longer text there
// may still be cut.
int ListBox::PassendeBreite(int spalte) const
{
    if (spalte < 0 || spalte >= SpaltenAnzahl())
        return 0;
    int breite = header()->sectionSizeHint(spalte);
    // Cells may be drawn bold (sums, folder rows): measured so, they fit either way.
    QFont fett = font();
    fett.setBold(true);
    const QFontMetrics fm(fett);
    // With a focus margin of 2 this makes 2 * 3 + 8 = 14 pixels on top of the text.
    const int rand
        = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 8;
    const int n = ZeilenAnzahl();
    const int erste = n > 0 ? std::max(0, ScrollPosition()) : 0;
    // A viewport 300 high and a font height of 15 give 300 / 15 + 1 = 21 rows. The limits keep the
    // count between 1 and 200, also before the list has a real size.
    const int sichtbar = std::clamp(viewport()->height() / std::max(1, fm.height()) + 1, 1, 200);
    for (int r = erste; r < std::min(n, erste + sichtbar); ++r) {
        const QString text = Zelle(r, spalte);
        if (text.isEmpty())
            continue;
        int b = fm.horizontalAdvance(text) + rand;
        // Only the first column is indented. At level 2 with a decorated root and an indentation
        // of 20, this adds 60.
        if (spalte == 0)
            b += indentation() * (Ebene(r) + (rootIsDecorated() ? 1 : 0));
        breite = std::max(breite, b);
    }
    return breite;
}

// Widens columns that are too narrow and never narrows one, so repeated calls do not make the
// columns jump back and forth. Hidden columns are left out. It does nothing unless fitting is on.
void ListBox::PasseEin()
{
    if (!m_einpassen)
        return;
    m_breitenSetzen = true;
    for (int i = 0; i < SpaltenAnzahl(); ++i) {
        if (header()->isSectionHidden(i))
            continue;
        const int b = PassendeBreite(i);
        if (header()->sectionSize(i) < b)
            header()->resizeSection(i, b);
    }
    m_breitenSetzen = false;
}

int ListBox::VolleBreite() const
{
    // Room for the vertical scroll bar is always included, whether or not it is showing.
    int breite = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < SpaltenAnzahl(); ++i)
        if (!header()->isSectionHidden(i))
            breite += header()->sectionSize(i);
    return breite;
}

int ListBox::SpaltenBreite(int spalte) const
{
    return header()->sectionSize(spalte);
}

void ListBox::SetzeSpaltenBreite(int spalte, int breite)
{
    // Otherwise the next resize could overwrite the width given here. Fitting stays on and may
    // still widen the column.
    m_breitenAktiv = false;
    header()->resizeSection(spalte, std::max(0, breite));
}

void ListBox::SetzeSpaltenAusrichtung(int spalte, Qt::Alignment ausrichtung)
{
    // A horizontal flag alone is completed, so AlignRight becomes AlignRight with AlignVCenter.
    if (!(ausrichtung & Qt::AlignVertical_Mask))
        ausrichtung |= Qt::AlignVCenter;
    m_modell->SetzeSpaltenAusrichtung(spalte, int(ausrichtung));
}

void ListBox::SetzeSpaltenArt(int spalte, ListBoxModell::ZellArt art)
{
    m_modell->SetzeSpaltenArt(spalte, art);
}

void ListBox::SetzeSortierbar(int spalte, bool an)
{
    // The set holds the exceptions, so a column is sortable unless told otherwise. This governs
    // clicks on the header; Sortiere itself does not ask.
    if (an)
        m_nichtSortierbar.remove(spalte);
    else
        m_nichtSortierbar.insert(spalte);
}

bool ListBox::Sortierbar(int spalte) const
{
    return !m_nichtSortierbar.contains(spalte);
}

// --- Rows -----------------------------------------------------------------------------------

int ListBox::ZeilenAnzahl() const
{
    // During a build the collected rows count as if they were already in the list. With 10 rows in
    // the model and 3 collected, the result is 13 when appending and 3 when replacing, although
    // the old 10 are still on display.
    if (m_aufbau)
        return (m_aufbauAnfuegen ? m_modell->SichtbarAnzahl() : 0) + int(m_neu.size());
    return m_modell->SichtbarAnzahl();
}

ListBoxZeile *ListBox::Zeile(int zeile)
{
    // Casting const away is allowed here, as this overload is called on a list that is not const
    // itself.
    return const_cast<ListBoxZeile *>(std::as_const(*this).Zeile(zeile));
}

// Returns nullptr for an index that has no row. The pointer may lead into m_neu, so it must not be
// kept across ZeileHinzufuegen, ZeileEntfernen or EndeAufbau.
const ListBoxZeile *ListBox::Zeile(int zeile) const
{
    if (zeile < 0)
        return nullptr;
    if (m_aufbau) {
        // Existing rows come first when appending: with 10 of them, index 12 means m_neu[2]. When
        // replacing, basis is 0 and the old rows can no longer be reached.
        const int basis = m_aufbauAnfuegen ? m_modell->SichtbarAnzahl() : 0;
        if (zeile >= basis) {
            const size_t i = size_t(zeile - basis);
            return i < m_neu.size() ? &m_neu[i] : nullptr;
        }
    }
    auto *k = m_modell->Sichtbar(zeile);
    return k ? &k->zeile : nullptr;
}

const ListBoxZeile *ListBox::ZeileDaten(int zeile) const
{
    return Zeile(zeile);
}

void ListBox::Geaendert(int zeile)
{
    // Collected rows are not in the model yet, so there is nothing to announce.
    if (m_aufbau && zeile >= (m_aufbauAnfuegen ? m_modell->SichtbarAnzahl() : 0))
        return;
    m_modell->ZeileGeaendert(m_modell->Sichtbar(zeile));
}

int ListBox::ZeileHinzufuegen(ListBoxZeile zeile)
{
    // An opened folder comes first: while ExpandRow runs, new rows become children of that folder,
    // even during a build. Otherwise they are collected, or go straight into the model at top
    // level. The result is the row's index at this moment.
    if (m_erweitert) {
        auto *k = m_modell->Hinzufuegen(m_erweitert, std::move(zeile));
        m_letzte = m_modell->SichtbarIndex(k);
    } else if (m_aufbau) {
        m_neu.push_back(std::move(zeile));
        m_letzte = ZeilenAnzahl() - 1;
    } else {
        auto *k = m_modell->Hinzufuegen(nullptr, std::move(zeile));
        m_letzte = m_modell->SichtbarIndex(k);
    }
    return m_letzte;
}

int ListBox::ZeileHinzufuegen(const QStringList &zellen, const QVariant &tag)
{
    return ZeileHinzufuegen(ListBoxZeile(zellen, tag));
}

void ListBox::ZeileEntfernen(int zeile)
{
    if (m_aufbau) {
        const int basis = m_aufbauAnfuegen ? m_modell->SichtbarAnzahl() : 0;
        // Collected rows are dropped from m_neu. While appending, an index below basis means an
        // existing row, and that one leaves the model at once.
        if (zeile >= basis && size_t(zeile - basis) < m_neu.size()) {
            m_neu.erase(m_neu.begin() + (zeile - basis));
            return;
        }
    }
    m_modell->Entferne(m_modell->Sichtbar(zeile));
}

void ListBox::Leeren()
{
    // Remembered up front, because the selection is gone after clearing. Change is held back
    // meanwhile and then runs once, when the list is already empty.
    const bool hatteAuswahl = selectionModel() && selectionModel()->hasSelection();
    m_neu.clear();
    m_letzte = -1;
    m_changeStumm = true;
    m_modell->Leeren();
    m_changeStumm = false;
    if (hatteAuswahl)
        RufeChange();
}

// Starts collecting and leaves model and display untouched until EndeAufbau. A second call throws
// away what was collected so far.
void ListBox::BeginAufbau(bool anfuegen)
{
    m_aufbau = true;
    m_aufbauAnfuegen = anfuegen;
    m_neu.clear();
    m_letzte = -1;
}

void ListBox::EndeAufbau()
{
    if (!m_aufbau)
        return;
    // Must be reset before the calls below, since ZeilenAnzahl would otherwise go on counting
    // m_neu instead of the model.
    m_aufbau = false;
    const int oben = ScrollPosition();
    const int links = ScrollPositionX();
    const bool hatteAuswahl = selectionModel() && selectionModel()->hasSelection();
    bool ordner = false;
    // A single folder among the new rows switches the expand marks on. They are not switched off
    // here when a later fill has none.
    for (const auto &z : m_neu)
        ordner = ordner || z.ordner;
    if (ordner)
        setRootIsDecorated(true);
    m_changeStumm = true;
    m_modell->Fuelle(std::move(m_neu), m_aufbauAnfuegen);
    // A vector that was moved from has unspecified contents; clearing makes it empty for certain.
    m_neu.clear();
    // New rows follow the sort order chosen earlier, and this happens while Change is still
    // silent.
    if (m_sortSpalte >= 0)
        m_modell->Sortiere(m_sortSpalte, m_aufsteigend, CompareRows);
    m_changeStumm = false;
    // Restores the row number at the top, not the same record: after sorting, another row may
    // stand there.
    ScrollWiederherstellen(oben, links);
    PasseEin();
    if (hatteAuswahl && !m_aufbauAnfuegen)
        RufeChange();
}

void ListBox::Fuelle(std::vector<ListBoxZeile> zeilen)
{
    // Goes through the build so that sorting, scroll position, fitting and Change are treated as
    // in any other fill. The given rows take the place of the empty m_neu.
    BeginAufbau(false);
    m_neu = std::move(zeilen);
    m_letzte = int(m_neu.size()) - 1;
    EndeAufbau();
}

void ListBox::SetzeQuelle(std::shared_ptr<ListBoxQuelle> quelle, bool scrollBehalten)
{
    // A running build is abandoned first, so that the counts below refer to the model.
    m_aufbau = false;
    m_neu.clear();
    // -1 stands for nothing to restore: a list that was empty starts at the top, even with
    // scrollBehalten.
    const int oben = ZeilenAnzahl() > 0 ? ScrollPosition() : -1;
    const int links = ZeilenAnzahl() > 0 ? ScrollPositionX() : -1;
    const bool hatteAuswahl = selectionModel() && selectionModel()->hasSelection();
    m_changeStumm = true;
    m_modell->SetzeQuelle(std::move(quelle));
    m_changeStumm = false;
    m_letzte = ZeilenAnzahl() - 1;
    ScrollWiederherstellen(scrollBehalten ? oben : -1, scrollBehalten ? links : -1);
    PasseEin();
    if (hatteAuswahl)
        RufeChange();
}

void ListBox::QuelleWaechst(int neu, const std::function<void()> &zaehle)
{
    m_modell->QuelleWaechst(neu, zaehle);
    // Scroll position, widths and sort order are not touched here; only the index of the last row
    // moves on.
    m_letzte = ZeilenAnzahl() - 1;
}

void ListBox::ScrollWiederherstellen(int oben, int links)
{
    // The layout has to be up to date first, because a scroll bar cuts values off at its old
    // maximum. If the saved row no longer exists, for example 50 in a list of 30, the position is
    // left as the layout made it.
    doItemsLayout();
    const int n = ZeilenAnzahl();
    if (oben < 0)
        SetzeScrollPosition(0);
    else if (oben < n)
        SetzeScrollPosition(oben);
    SetzeScrollPositionX(std::max(0, links));
}

QString ListBox::Zelle(int zeile, int spalte) const
{
    // A source is asked directly, with the range checked here so that it never sees a row outside
    // its count. During a build the index refers to collected rows, so the source is passed over.
    if (const ListBoxQuelle *q = m_modell->Quelle(); q && !m_aufbau)
        return zeile >= 0 && zeile < q->ZeilenAnzahl() ? q->Text(zeile, spalte) : QString();
    const auto *z = Zeile(zeile);
    return z ? z->Zelle(spalte) : QString();
}

void ListBox::SetzeZelle(int zeile, int spalte, const QString &text)
{
    if (auto *z = Zeile(zeile)) {
        z->SetzeZelle(spalte, text);
        Geaendert(zeile);
    }
}

QVariant ListBox::ZeilenTag(int zeile) const
{
    if (const ListBoxQuelle *q = m_modell->Quelle(); q && !m_aufbau)
        return zeile >= 0 && zeile < q->ZeilenAnzahl() ? q->ZeilenTag(zeile) : QVariant();
    const auto *z = Zeile(zeile);
    return z ? z->tag : QVariant();
}

QVariant ListBox::ZellTag(int zeile, int spalte) const
{
    if (const ListBoxQuelle *q = m_modell->Quelle(); q && !m_aufbau)
        return zeile >= 0 && zeile < q->ZeilenAnzahl() ? q->ZellTag(zeile, spalte) : QVariant();
    const auto *z = Zeile(zeile);
    // A row may have no extras; that reads as an empty tag here and as unchecked in Haken.
    const auto *x = z ? z->ExtrasOderNull() : nullptr;
    return x ? x->zellTags.value(spalte) : QVariant();
}

void ListBox::SetzeZellArt(int zeile, int spalte, ListBoxModell::ZellArt art)
{
    if (auto *z = Zeile(zeile)) {
        z->Extras().zellArt.insert(spalte, int(art));
        Geaendert(zeile);
    }
}

bool ListBox::Haken(int zeile, int spalte) const
{
    const auto *z = Zeile(zeile);
    const auto *x = z ? z->ExtrasOderNull() : nullptr;
    return x && x->haken.value(spalte, false);
}

void ListBox::SetzeHaken(int zeile, int spalte, bool an)
{
    if (auto *z = Zeile(zeile)) {
        z->Extras().haken.insert(spalte, an);
        Geaendert(zeile);
    }
}

void ListBox::BearbeiteZelle(int zeile, int spalte)
{
    const QModelIndex i = m_modell->ZeilenIndex(zeile, spalte);
    if (i.isValid()) {
        // edit opens the editor regardless of the edit triggers set in the constructor. The cell
        // is made current first, so that the keyboard continues from there.
        setCurrentIndex(i);
        edit(i);
    }
}

// --- Hierarchy ------------------------------------------------------------------------------

bool ListBox::IstOrdner(int zeile) const
{
    const auto *z = Zeile(zeile);
    return z && z->ordner;
}

int ListBox::Ebene(int zeile) const
{
    const auto *k = m_modell->Sichtbar(zeile);
    return k ? k->ebene : 0;
}

bool ListBox::Offen(int zeile) const
{
    const auto *k = m_modell->Sichtbar(zeile);
    return k && k->offen;
}

void ListBox::SetzeOffen(int zeile, bool offen)
{
    // Acts only on folders whose state really changes. The node's flag is not set here: expand and
    // collapse emit signals, and Aufgeklappt and Zugeklappt do that work.
    auto *k = m_modell->Sichtbar(zeile);
    if (!k || !k->zeile.ordner || k->offen == offen)
        return;
    const QModelIndex i = m_modell->IndexVon(k);
    if (offen)
        expand(i);
    else
        collapse(i);
}

void ListBox::Aufgeklappt(const QModelIndex &index)
{
    auto *k = m_modell->KnotenVon(index);
    if (!k || k->offen)
        return;
    // Marked as open before the hook runs; together with the check above this keeps a repeated
    // signal from filling the folder twice.
    m_modell->SetzeOffen(k, true);
    if (!ExpandRow)
        return;
    // While m_erweitert is set, ZeileHinzufuegen puts rows below this folder. The former value is
    // restored afterwards, so ExpandRow may itself open a folder and then go on filling its own.
    auto *vorher = m_erweitert;
    m_erweitert = k;
    const int zeile = m_modell->SichtbarIndex(k);
    Schutz::Ausfuehren([&] { ExpandRow(zeile); });
    m_erweitert = vorher;
    PasseEin();
}

void ListBox::Zugeklappt(const QModelIndex &index)
{
    auto *k = m_modell->KnotenVon(index);
    if (!k || !k->offen)
        return;
    m_modell->SetzeOffen(k, false);
    // The children are discarded on closing, and the next opening asks ExpandRow for them again.
    // Changes made only in the child rows are therefore lost.
    m_modell->EntferneKinder(k);
}

// --- Selection ------------------------------------------------------------------------------

void ListBox::SetzeMehrfachAuswahl(bool an)
{
    setSelectionMode(an ? QAbstractItemView::ExtendedSelection
                        : QAbstractItemView::SingleSelection);
}

bool ListBox::Ausgewaehlt(int zeile) const
{
    const QModelIndex i = m_modell->ZeilenIndex(zeile);
    return i.isValid() && selectionModel()->isRowSelected(i.row(), i.parent());
}

void ListBox::SetzeAusgewaehlt(int zeile, bool an)
{
    const QModelIndex i = m_modell->ZeilenIndex(zeile);
    if (!i.isValid())
        return;
    // The selection model does not know the view's single mode, so the old selection must be
    // cleared explicitly.
    if (an && selectionMode() == QAbstractItemView::SingleSelection) {
        selectionModel()->select(i,
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    selectionModel()->select(i,
                             (an ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                 | QItemSelectionModel::Rows);
}

int ListBox::AuswahlIndex() const
{
    const auto zeilen = AusgewaehlteZeilen();
    // The rows come sorted, so this is the topmost selected one.
    return zeilen.empty() ? -1 : zeilen.front();
}

void ListBox::SetzeAuswahlIndex(int zeile)
{
    const QModelIndex i = m_modell->ZeilenIndex(zeile);
    // An index without a row, such as -1, clears the selection. Unlike SetzeAusgewaehlt, a valid
    // one also becomes the current row.
    if (!i.isValid()) {
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(
        i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::vector<int> ListBox::AusgewaehlteZeilen() const
{
    std::vector<int> zeilen;
    if (!selectionModel())
        return zeilen;
    const QItemSelection auswahl = selectionModel()->selection();
    for (const auto &bereich : auswahl) {
        // In a flat list the row numbers of the model are the visible indexes, so the ranges can
        // be copied without looking up each node.
        if (!m_modell->HatHierarchie() && !bereich.parent().isValid()) {
            for (int r = bereich.top(); r <= bereich.bottom(); ++r)
                zeilen.push_back(r);
            continue;
        }
        for (int r = bereich.top(); r <= bereich.bottom(); ++r) {
            // Ranges count within their parent, so each row is translated into its visible index.
            // A negative result means the row is not visible, and it is left out.
            const int z = m_modell->SichtbarIndex(
                m_modell->KnotenVon(m_modell->index(r, 0, bereich.parent())));
            if (z >= 0)
                zeilen.push_back(z);
        }
    }
    // The ranges come in no fixed order and may name a row more than once: 7 to 8 and 3 to 7
    // become 3, 4, 5, 6, 7, 8.
    std::sort(zeilen.begin(), zeilen.end());
    zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    return zeilen;
}

int ListBox::AuswahlAnzahl() const
{
    return int(AusgewaehlteZeilen().size());
}

void ListBox::AlleAuswaehlen()
{
    selectAll();
}

void ListBox::AuswahlAufheben()
{
    selectionModel()->clearSelection();
}

void ListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    // The base class is called in any case, since it repaints the rows; only the hook is held
    // back.
    if (!m_changeStumm)
        RufeChange();
}

void ListBox::RufeChange()
{
    if (Change)
        Schutz::Ausfuehren([&] { Change(); });
}

// --- Scrolling ------------------------------------------------------------------------------

int ListBox::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

void ListBox::SetzeScrollPosition(int zeile)
{
    // Right after rows have been added the range may still be the old one and would cut the value
    // off, so it is recomputed first.
    if (verticalScrollBar()->maximum() < zeile)
        updateGeometries();
    verticalScrollBar()->setValue(std::max(0, zeile));
}

int ListBox::ScrollPositionX() const
{
    return horizontalScrollBar()->value();
}

void ListBox::SetzeScrollPositionX(int x)
{
    if (horizontalScrollBar()->maximum() < x)
        updateGeometries();
    horizontalScrollBar()->setValue(std::max(0, x));
}

// --- Sorting --------------------------------------------------------------------------------

void ListBox::SetzeSortierSpalte(int spalte, bool aufsteigend)
{
    // Only notes the column and shows the arrow; the rows move with Sortiere or the next
    // EndeAufbau. A negative column switches sorting off.
    m_sortSpalte = spalte;
    m_aufsteigend = aufsteigend;
    header()->setSortIndicatorShown(spalte >= 0);
    if (spalte >= 0)
        header()->setSortIndicator(spalte, aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void ListBox::Sortiere()
{
    if (m_sortSpalte >= 0)
        m_modell->Sortiere(m_sortSpalte, m_aufsteigend, CompareRows);
}

void ListBox::KopfGeklickt(int spalte)
{
    // A hook that returns true has dealt with the click, and no sorting follows.
    if (HeaderPressed && Schutz::Ergebnis(false, [&] { return HeaderPressed(spalte); }))
        return;
    if (!Sortierbar(spalte))
        return;
    // A click on the current sort column reverses the order, and any other column starts
    // ascending.
    const bool aufsteigend = spalte == m_sortSpalte ? !m_aufsteigend : true;
    SetzeSortierSpalte(spalte, aufsteigend);
    Schutz::Ausfuehren([&] { Sortiere(); });
}

// --- Look and keys --------------------------------------------------------------------------

void ListBox::LeseDarstellung() const
{
    if (m_wechselFarbe)
        wechselFarbe();
}

void ListBox::SetzeSchrift(const QString &name, int pixel)
{
    // Starts from the present font, so an empty name or a size of 0 leaves that part unchanged.
    QFont f = font();
    if (!name.isEmpty())
        f.setFamily(name);
    if (pixel > 0)
        f.setPixelSize(pixel);
    setFont(f);
    PasseEin();
}

// Scrolls to the first row whose first cell begins with the given text, ignoring case: "b" finds
// "Berlin". The search starts at the top each time, so the same key leads to the same row. The
// selection stays as it is.
bool ListBox::Sprung(const QString &taste)
{
    if (taste.isEmpty())
        return false;
    const int n = ZeilenAnzahl();
    for (int r = 0; r < n; ++r) {
        const QString zelle = Zelle(r, 0);
        if (zelle.isEmpty())
            continue;
        if (QString::compare(zelle.left(taste.size()), taste, Qt::CaseInsensitive) == 0) {
            SetzeScrollPosition(r);
            viewport()->update();
            return true;
        }
    }
    return false;
}

void ListBox::keyboardSearch(const QString &)
{
    // Typing never selects; the jump in keyPressEvent only scrolls.
}

void ListBox::keyPressEvent(QKeyEvent *e)
{
    const QString taste = Eingabe::TastenText(e);
    // Has to stay alive until the method returns, so that it spans the hook as well as the tree
    // view's handling.
    Eingabe::TastenScope tasten(e);
    if (KeyDown && !taste.isEmpty() && Schutz::Ergebnis(false, [&] { return KeyDown(taste); })) {
        e->accept();
        return;
    }
    // The hook comes first, then the jump, then the tree view. Shift is allowed, so capitals jump
    // too, while the space bar is left to the tree view.
    if (m_tippSprung && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && Eingabe::IstZeichen(taste) && taste != QLatin1String(" ") && Sprung(taste)) {
        e->accept();
        return;
    }
    QTreeView::keyPressEvent(e);
}

void ListBox::mousePressEvent(QMouseEvent *e)
{
    Eingabe::KontextKlickScope kontext(e);
    const QPoint p = e->position().toPoint();
    // Gets the position within the viewport, even where there is no row. Returning true ends the
    // press here, so the selection does not change.
    if (MouseDown && Schutz::Ergebnis(false, [&] { return MouseDown(p.x(), p.y()); })) {
        e->accept();
        return;
    }
    if (CellClick) {
        const QModelIndex i = indexAt(p);
        if (i.isValid()) {
            const int zeile = m_modell->ZeileVon(i);
            const QRect r = visualRect(i);
            if (Schutz::Ergebnis(false, [&] {
                    // The position is relative to the cell: a click at 130, 45 in a cell that
                    // starts at 100, 40 arrives as 30, 5.
                    return CellClick(zeile, i.column(), p.x() - r.left(), p.y() - r.top());
                })) {
                e->accept();
                return;
            }
        }
    }
    QTreeView::mousePressEvent(e);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    QTreeView::mouseDoubleClickEvent(e);
    // Runs after the tree view has handled the double click, and only if it hit a row, not the
    // empty space below.
    if (DoubleClick && indexAt(e->position().toPoint()).isValid())
        Schutz::Ausfuehren([&] { DoubleClick(); });
}

void ListBox::resizeEvent(QResizeEvent *e)
{
    QTreeView::resizeEvent(e);
    // Pixel widths do not depend on the viewport and are left alone.
    if (m_breitenAnteilig)
        BreitenAnwenden();
}
