/*
 * Feeds a Qt item view either from a tree of rows below m_wurzel or straight from an attached
 * ListBoxQuelle. The two exclude each other: attaching a source clears the rows, and filling or
 * adding rows drops the source. A model index carries the pointer of the parent node, and
 * KnotenVon finds the child through its row number, so reihe must match the place in kinder.
 * Structural changes set m_sichtbarAlt, and the flattened order behind Sichtbar and SichtbarIndex
 * is rebuilt at the next lookup that needs it. Sorting remaps the persistent indexes, so that
 * selections stay on their rows.
 */
#include "gui/ui/ListBoxModell.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <optional>

// The extra block is held by a unique_ptr, so copying has to be spelled out. The block is
// duplicated, and a check mark set in the copy leaves the original alone.
ListBoxZeile::ListBoxZeile(const ListBoxZeile &o)
    : zellen(o.zellen)
    , tag(o.tag)
    , ordner(o.ordner)
    , extra(o.extra ? std::make_unique<Extra>(*o.extra) : nullptr)
{
}

ListBoxZeile &ListBoxZeile::operator=(const ListBoxZeile &o)
{
    if (this != &o) {
        zellen = o.zellen;
        tag = o.tag;
        ordner = o.ordner;
        // A source row without extras also clears the block this row had, so no old marks or
        // alignments survive the assignment.
        extra = o.extra ? std::make_unique<Extra>(*o.extra) : nullptr;
    }
    return *this;
}

void ListBoxZeile::SetzeZelle(int spalte, const QString &text)
{
    if (spalte < 0)
        return;
    // Fills the gap with empty cells. Setting cell 3 of a row that has one cell grows it to four,
    // with cells 1 and 2 empty.
    while (zellen.size() <= spalte)
        zellen.append(QString());
    zellen[spalte] = text;
}

ListBoxZeile::Extra &ListBoxZeile::Extras()
{
    // Allocates on the first call, so code that only reads goes through ExtrasOderNull and leaves
    // plain rows without a block.
    if (!extra)
        extra = std::make_unique<Extra>();
    return *extra;
}

ListBoxModell::ListBoxModell(QObject *parent)
    : QAbstractItemModel(parent)
{
    // Hinzufuegen gives a child its parent's level plus one, so -1 here puts the top level at 0,
    // the same value that Fuelle leaves by default.
    m_wurzel.ebene = -1;
}

ListBoxModell::~ListBoxModell() = default;

QModelIndex ListBoxModell::index(int row, int column, const QModelIndex &parent) const
{
    if (m_quelle) {
        if (parent.isValid() || row < 0 || column < 0 || column >= m_spalten
            || row >= m_quelle->ZeilenAnzahl())
            return {};
        // A source's rows have no nodes. With the root as pointer, parent() reports them as top
        // level, and KnotenVon yields nullptr because the root has no children while a source is
        // set.
        return createIndex(row, column, const_cast<Knoten *>(&m_wurzel));
    }
    Knoten *p = parent.isValid() ? KnotenVon(parent) : const_cast<Knoten *>(&m_wurzel);
    if (!p || row < 0 || column < 0 || column >= m_spalten || row >= int(p->kinder.size()))
        return {};
    return createIndex(row, column, p);
}

QModelIndex ListBoxModell::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    auto *p = static_cast<Knoten *>(child.internalPointer());
    // The pointer is the parent node itself. The root is not an item, so children of the root have
    // an invalid parent index.
    if (!p || p == &m_wurzel)
        return {};
    return createIndex(p->reihe, 0, p->eltern);
}

int ListBoxModell::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only column 0 carries children; otherwise the same subtree would hang
    // below each cell of the row.
    if (parent.isValid() && parent.column() != 0)
        return 0;
    if (m_quelle)
        return parent.isValid() ? 0 : m_quelle->ZeilenAnzahl();
    const Knoten *p = parent.isValid() ? KnotenVon(parent) : &m_wurzel;
    return p ? int(p->kinder.size()) : 0;
}

int ListBoxModell::columnCount(const QModelIndex &) const
{
    return m_spalten;
}

bool ListBoxModell::hasChildren(const QModelIndex &parent) const
{
    if (m_quelle)
        return !parent.isValid() && m_quelle->ZeilenAnzahl() > 0;
    if (!parent.isValid())
        return !m_wurzel.kinder.empty();
    if (parent.column() != 0)
        return false;
    const Knoten *k = KnotenVon(parent);
    // A folder row counts as having children even while it is empty, so a view can offer to expand
    // it.
    return k && (k->zeile.ordner || !k->kinder.empty());
}

ListBoxModell::Knoten *ListBoxModell::KnotenVon(const QModelIndex &index) const
{
    // Rows are only looked up for this model's own indexes; the internal pointer of another
    // model's index, such as a proxy's, would not be a Knoten.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    auto *p = static_cast<Knoten *>(index.internalPointer());
    if (!p || index.row() >= int(p->kinder.size()))
        return nullptr;
    return p->kinder[size_t(index.row())].get();
}

QModelIndex ListBoxModell::IndexVon(const Knoten *k, int spalte) const
{
    // The root gives the invalid index, which is what Qt expects as the parent of top-level rows.
    // Hinzufuegen and Entferne rely on this.
    if (!k || k == &m_wurzel || !k->eltern)
        return {};
    return createIndex(k->reihe, spalte, k->eltern);
}

int ListBoxModell::ZellArtVon(const Knoten *k, int spalte) const
{
    if (k) {
        if (const auto *x = k->zeile.ExtrasOderNull()) {
            // Looks for the entry rather than its value, so a cell explicitly set to Normal stays
            // plain even in a column set to Editierbar.
            auto it = x->zellArt.constFind(spalte);
            if (it != x->zellArt.cend())
                return it.value();
        }
    }
    return SpaltenArt(spalte);
}

QVariant ListBoxModell::data(const QModelIndex &index, int role) const
{
    if (m_quelle) {
        if (!index.isValid() || index.model() != this)
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return m_quelle->Text(index.row(), index.column());
        if (role == Qt::TextAlignmentRole) {
            int a = m_quelle->Ausrichtung(index.row(), index.column());
            // The alignment is settled in three steps: the cell's own value, then the column's,
            // then left and vertically centred. 0 means not set at the first two.
            if (a == 0)
                a = SpaltenAusrichtung(index.column());
            return a != 0 ? QVariant(a) : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
        }
        return {};
    }
    const Knoten *k = KnotenVon(index);
    if (!k)
        return {};
    const int spalte = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return k->zeile.Zelle(spalte);
    case Qt::TextAlignmentRole: {
        if (const auto *x = k->zeile.ExtrasOderNull()) {
            auto it = x->ausrichtung.constFind(spalte);
            if (it != x->ausrichtung.cend() && it.value() != 0)
                return it.value();
        }
        const int a = SpaltenAusrichtung(spalte);
        return a != 0 ? QVariant(a) : QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
    }
    case Qt::CheckStateRole:
        if (ZellArtVon(k, spalte) == Haken) {
            const auto *x = k->zeile.ExtrasOderNull();
            // A row that was never ticked may have no extra block; it reads as unchecked without
            // allocating one.
            const bool an = x && x->haken.value(spalte, false);
            return an ? Qt::Checked : Qt::Unchecked;
        }
        // An invalid value tells the delegate to draw no check box; Qt::Unchecked here would put
        // an empty box into ordinary cells.
        return {};
    default:
        return {};
    }
}

bool ListBoxModell::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // With a source set this gives nullptr, so edits to a source's cells are refused here.
    Knoten *k = KnotenVon(index);
    if (!k)
        return false;
    const int spalte = index.column();
    if (role == Qt::EditRole && ZellArtVon(k, spalte) == Editierbar) {
        k->zeile.SetzeZelle(spalte, value.toString());
    } else if (role == Qt::CheckStateRole && ZellArtVon(k, spalte) == Haken) {
        k->zeile.Extras().haken[spalte] = value.toInt() == Qt::Checked;
    } else {
        return false;
    }
    Q_EMIT dataChanged(index, index);
    // The hook runs after the new value is stored and the views are told. It gets the node itself,
    // and k is not used again once it returns.
    if (zelleBearbeitet)
        zelleBearbeitet(k, spalte);
    return true;
}

Qt::ItemFlags ListBoxModell::flags(const QModelIndex &index) const
{
    if (m_quelle)
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    const Knoten *k = KnotenVon(index);
    if (!k)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int art = ZellArtVon(k, index.column());
    if (art == Editierbar)
        f |= Qt::ItemIsEditable;
    else if (art == Haken)
        f |= Qt::ItemIsUserCheckable;
    // Worked out afresh at each call, so a plain row loses this flag as soon as Hinzufuegen gives
    // it a first child.
    if (!k->zeile.ordner && k->kinder.empty())
        f |= Qt::ItemNeverHasChildren;
    return f;
}

QVariant ListBoxModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_spalten)
        return {};
    if (role == Qt::DisplayRole)
        return Ueberschrift(section);
    if (role == Qt::TextAlignmentRole) {
        const int a = SpaltenAusrichtung(section);
        // With no alignment set, the invalid value leaves the choice to the header, unlike data(),
        // which falls back to left.
        return a != 0 ? QVariant(a) : QVariant();
    }
    return {};
}

void ListBoxModell::SetzeSpaltenAnzahl(int n)
{
    n = std::max(1, n);
    // An unchanged count returns early, because a model reset makes the views drop their selection
    // and current row.
    if (n == m_spalten)
        return;
    beginResetModel();
    m_spalten = n;
    endResetModel();
}

QString ListBoxModell::Ueberschrift(int spalte) const
{
    return spalte >= 0 && spalte < m_ueberschriften.size() ? m_ueberschriften.at(spalte)
                                                           : QString();
}

void ListBoxModell::SetzeUeberschrift(int spalte, const QString &text)
{
    if (spalte < 0)
        return;
    while (m_ueberschriften.size() <= spalte)
        m_ueberschriften.append(QString());
    m_ueberschriften[spalte] = text;
    // A heading past the shown columns is stored without a signal, since the views know no such
    // section yet. It appears once SetzeSpaltenAnzahl makes room for it.
    if (spalte < m_spalten)
        Q_EMIT headerDataChanged(Qt::Horizontal, spalte, spalte);
}

void ListBoxModell::SetzeSpaltenAusrichtung(int spalte, int ausrichtung)
{
    m_ausrichtung[spalte] = ausrichtung;
    if (m_quelle) {
        // The range needs a first and a last row; with no rows the last would be -1 and its index
        // invalid.
        if (m_quelle->ZeilenAnzahl() > 0 && spalte < m_spalten)
            Q_EMIT dataChanged(index(0, spalte), index(m_quelle->ZeilenAnzahl() - 1, spalte),
                               {Qt::TextAlignmentRole});
        return;
    }
    if (!m_wurzel.kinder.empty() && spalte < m_spalten)
        Q_EMIT dataChanged(index(0, spalte), index(int(m_wurzel.kinder.size()) - 1, spalte),
                           {Qt::TextAlignmentRole});
}

int ListBoxModell::SpaltenAusrichtung(int spalte) const
{
    return m_ausrichtung.value(spalte, 0);
}

void ListBoxModell::SetzeSpaltenArt(int spalte, int art)
{
    m_spaltenArt[spalte] = art;
}

int ListBoxModell::SpaltenArt(int spalte) const
{
    return m_spaltenArt.value(spalte, Normal);
}

// --- Visible order --------------------------------------------------------------------------

void ListBoxModell::SichtbarNeu() const
{
    // Rebuilds both directions of the lookup, place to node and node to place. With A open over A1
    // and followed by B, the places are A 0, A1 1, B 2; with A closed, B moves up to 1 and A1 has
    // no place.
    m_sichtbar.clear();
    m_sichtbarPos.clear();
    // Depth first over the open rows.
    std::vector<std::pair<const Knoten *, size_t>> stapel;
    stapel.emplace_back(&m_wurzel, 0);
    while (!stapel.empty()) {
        // Each stack entry holds a node and the number of its next child. k and i refer into the
        // vector, so i is advanced before emplace_back below, which may move the entries; neither
        // is used after it.
        auto &[k, i] = stapel.back();
        if (i >= k->kinder.size()) {
            stapel.pop_back();
            continue;
        }
        Knoten *kind = k->kinder[i++].get();
        m_sichtbarPos.insert(kind, int(m_sichtbar.size()));
        m_sichtbar.push_back(kind);
        if (kind->offen && !kind->kinder.empty())
            stapel.emplace_back(kind, 0);
    }
    m_sichtbarAlt = false;
}

int ListBoxModell::SichtbarAnzahl() const
{
    if (m_quelle)
        return m_quelle->ZeilenAnzahl();
    // Without a hierarchy no row has children, so the visible order is simply the order below the
    // root and the flattened list is not needed.
    if (!m_hierarchie)
        return int(m_wurzel.kinder.size());
    if (m_sichtbarAlt)
        SichtbarNeu();
    return int(m_sichtbar.size());
}

ListBoxModell::Knoten *ListBoxModell::Sichtbar(int zeile) const
{
    if (zeile < 0)
        return nullptr;
    if (!m_hierarchie)
        return zeile < int(m_wurzel.kinder.size()) ? m_wurzel.kinder[size_t(zeile)].get() : nullptr;
    if (m_sichtbarAlt)
        SichtbarNeu();
    return zeile < int(m_sichtbar.size()) ? m_sichtbar[size_t(zeile)] : nullptr;
}

int ListBoxModell::SichtbarIndex(const Knoten *k) const
{
    if (!k || !k->eltern)
        return -1;
    if (!m_hierarchie)
        return k->reihe;
    if (m_sichtbarAlt)
        SichtbarNeu();
    // A row below a closed parent is not in the table and gives -1, although the node exists.
    return m_sichtbarPos.value(k, -1);
}

QModelIndex ListBoxModell::ZeilenIndex(int zeile, int spalte) const
{
    if (m_quelle)
        return index(zeile, spalte);
    return IndexVon(Sichtbar(zeile), spalte);
}

int ListBoxModell::ZeileVon(const QModelIndex &i) const
{
    if (m_quelle)
        return i.isValid() && i.model() == this && !i.parent().isValid() ? i.row() : -1;
    return SichtbarIndex(KnotenVon(i));
}

// --- Changing rows --------------------------------------------------------------------------

void ListBoxModell::SetzeQuelle(std::shared_ptr<ListBoxQuelle> quelle)
{
    beginResetModel();
    m_wurzel.kinder.clear();
    m_hierarchie = false;
    // The flattened list may still hold pointers to the nodes just freed; the flag forces a
    // rebuild before they are used again.
    m_sichtbarAlt = true;
    m_quelle = std::move(quelle);
    endResetModel();
}

void ListBoxModell::QuelleWaechst(int neu, const std::function<void()> &zaehle)
{
    const int alt = m_quelle ? m_quelle->ZeilenAnzahl() : 0;
    // Without growth zaehle still has to run, only without announcing rows: Qt does not accept an
    // insertion whose last row lies before its first.
    if (!m_quelle || neu <= alt) {
        zaehle();
        return;
    }
    // Growing from 100 to 150 rows announces 100 to 149. The source must count them between begin
    // and end, as rowCount reads the source directly and has to give the old number before and the
    // new one after.
    beginInsertRows(QModelIndex(), alt, neu - 1);
    zaehle();
    endInsertRows();
}

// Rows of our own replace a source: the view is told in one reset.
void ListBoxModell::QuelleBeenden()
{
    if (m_quelle)
        SetzeQuelle(nullptr);
}

// Restores the rule that kinder[i]->reihe equals i, from place ab on. parent(), IndexVon and
// Entferne take row numbers from reihe without searching.
void ListBoxModell::Renummeriere(Knoten *eltern, int ab)
{
    for (size_t i = size_t(std::max(0, ab)); i < eltern->kinder.size(); ++i)
        eltern->kinder[i]->reihe = int(i);
}

void ListBoxModell::Fuelle(std::vector<ListBoxZeile> zeilen, bool anfuegen)
{
    beginResetModel();
    // Drops the source directly, as QuelleBeenden would start a second reset inside this one. Its
    // rows are not taken over: appending after a source starts from an empty root.
    m_quelle.reset();
    if (!anfuegen) {
        m_wurzel.kinder.clear();
        m_hierarchie = false;
    }
    m_wurzel.kinder.reserve(m_wurzel.kinder.size() + zeilen.size());
    for (auto &z : zeilen) {
        auto k = std::make_unique<Knoten>();
        k->zeile = std::move(z);
        k->eltern = &m_wurzel;
        // Read before push_back, so the count of existing rows is the new row's place.
        k->reihe = int(m_wurzel.kinder.size());
        if (k->zeile.ordner)
            m_hierarchie = true;
        m_wurzel.kinder.push_back(std::move(k));
    }
    m_sichtbarAlt = true;
    endResetModel();
}

ListBoxModell::Knoten *ListBoxModell::Hinzufuegen(Knoten *eltern, ListBoxZeile zeile)
{
    // Has to come before the insertion, because it resets the model and changes what rowCount
    // answers for the top level.
    QuelleBeenden();
    if (!eltern)
        eltern = &m_wurzel;
    const int reihe = int(eltern->kinder.size());
    auto k = std::make_unique<Knoten>();
    k->zeile = std::move(zeile);
    k->eltern = eltern;
    k->reihe = reihe;
    k->ebene = eltern->ebene + 1;
    // A folder or a row below another row switches to the flattened order. Removing rows does not
    // switch back; Fuelle without appending and SetzeQuelle do.
    if (k->zeile.ordner || eltern != &m_wurzel)
        m_hierarchie = true;
    // Taken before the move empties k. The node keeps its address when siblings are added or
    // sorted, so the caller may hold the pointer until the row is removed.
    Knoten *roh = k.get();
    beginInsertRows(IndexVon(eltern), reihe, reihe);
    eltern->kinder.push_back(std::move(k));
    m_sichtbarAlt = true;
    endInsertRows();
    return roh;
}

void ListBoxModell::Entferne(Knoten *k)
{
    if (!k || !k->eltern)
        return;
    // Parent and place are copied first, since erase destroys k together with its subtree.
    // Removing place 2 of 5 then renumbers the rows from places 3 and 4 to 2 and 3.
    Knoten *eltern = k->eltern;
    const int reihe = k->reihe;
    beginRemoveRows(IndexVon(eltern), reihe, reihe);
    eltern->kinder.erase(eltern->kinder.begin() + reihe);
    Renummeriere(eltern, reihe);
    m_sichtbarAlt = true;
    endRemoveRows();
}

void ListBoxModell::EntferneKinder(Knoten *k)
{
    if (!k || k->kinder.empty())
        return;
    beginRemoveRows(IndexVon(k), 0, int(k->kinder.size()) - 1);
    k->kinder.clear();
    m_sichtbarAlt = true;
    endRemoveRows();
}

void ListBoxModell::Leeren()
{
    Fuelle({}, false);
}

void ListBoxModell::SetzeOffen(Knoten *k, bool offen)
{
    if (!k || k->offen == offen)
        return;
    k->offen = offen;
    // Only the flattened order depends on the open state here; the model's rows are unchanged, so
    // no signal goes out.
    m_sichtbarAlt = true;
}

void ListBoxModell::ZeileGeaendert(Knoten *k)
{
    if (!k || !k->eltern)
        return;
    Q_EMIT dataChanged(IndexVon(k, 0), IndexVon(k, m_spalten - 1));
}

// --- Sorting --------------------------------------------------------------------------------

void ListBoxModell::SortiereKinder(Knoten *eltern, int spalte, bool aufsteigend,
                                   const SortHook &hook)
{
    auto &kinder = eltern->kinder;
    if (kinder.size() > 1) {
        QCollator kollator;
        kollator.setCaseSensitivity(Qt::CaseInsensitive);
        struct Eintrag
        {
            size_t alt;
            bool zahl;
            double wert;
            size_t text;
        };
        std::vector<Eintrag> eintraege;
        eintraege.reserve(kinder.size());
        std::vector<QCollatorSortKey> texte;
        texte.reserve(kinder.size());
        for (size_t i = 0; i < kinder.size(); ++i) {
            ListBoxSchluessel s;
            const auto &z = kinder[i]->zeile;
            // An empty hook, or one that returns false, leaves the cell's text as key, and
            // whatever it wrote into s is discarded. A hook may also return true with a text of
            // its own.
            if (!(hook && hook(z, spalte, s)))
                s = ListBoxSchluessel {false, 0, z.Zelle(spalte)};
            if (s.zahl) {
                eintraege.push_back({i, true, s.wert, 0});
            } else {
                // Sort keys exist for texts only, so the entry stores a place in texte rather than
                // the row number.
                eintraege.push_back({i, false, 0, texte.size()});
                texte.push_back(kollator.sortKey(s.text));
            }
        }
        auto kleiner = [&](const Eintrag &a, const Eintrag &b) {
            if (a.zahl != b.zahl)
                return a.zahl;
            if (a.zahl)
                return a.wert < b.wert;
            return texte[a.text].compare(texte[b.text]) < 0;
        };
        // Descending swaps the arguments instead of reversing the result, so equal rows keep their
        // order both ways. Keys 5, b, 2, a give 2, 5, a, b ascending and b, a, 5, 2 descending.
        if (aufsteigend)
            std::stable_sort(eintraege.begin(), eintraege.end(), kleiner);
        else
            std::stable_sort(eintraege.begin(), eintraege.end(),
                             [&](const Eintrag &a, const Eintrag &b) { return kleiner(b, a); });
        std::vector<std::unique_ptr<Knoten>> neu;
        neu.reserve(kinder.size());
        // Only the owning pointers move, the nodes stay where they are, so the Knoten pointers
        // saved by Sortiere still hold.
        for (const auto &e : eintraege)
            neu.push_back(std::move(kinder[e.alt]));
        kinder = std::move(neu);
        Renummeriere(eltern, 0);
    }
    // Outside the size check, because a level with a single row may still have children to sort.
    for (auto &k : kinder)
        if (!k->kinder.empty())
            SortiereKinder(k.get(), spalte, aufsteigend, hook);
}

void ListBoxModell::SortiereQuelle(int spalte, bool aufsteigend)
{
    std::vector<int> vorher;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    if (!m_quelle->Sortiere(spalte, aufsteigend, vorher)) {
        // The first signal has already gone out, so its counterpart must follow even if nothing
        // moved.
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        return;
    }
    // The selection and the current row follow their rows.
    std::vector<int> neuePos(vorher.size(), -1);
    // Turns the list round, from new-to-old into old-to-new. With vorher 2, 0, 1 neuePos becomes
    // 1, 2, 0, so a selection on row 2 moves to row 0. Places outside the range are skipped.
    for (size_t n = 0; n < vorher.size(); ++n) {
        if (vorher[n] >= 0 && size_t(vorher[n]) < neuePos.size())
            neuePos[size_t(vorher[n])] = int(n);
    }
    const QModelIndexList alt = persistentIndexList();
    QModelIndexList neu;
    neu.reserve(alt.size());
    for (const auto &i : alt) {
        const int r = i.row();
        const int z = r >= 0 && size_t(r) < neuePos.size() ? neuePos[size_t(r)] : -1;
        neu.append(z >= 0 ? index(z, i.column()) : QModelIndex());
    }
    changePersistentIndexList(alt, neu);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ListBoxModell::Sortiere(int spalte, bool aufsteigend, const SortHook &hook)
{
    if (m_quelle) {
        if (spalte >= 0 && m_quelle->ZeilenAnzahl() > 0)
            SortiereQuelle(spalte, aufsteigend);
        return;
    }
    if (spalte < 0 || m_wurzel.kinder.empty())
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Fetched after the signal, because selection models may create persistent indexes in answer
    // to it.
    const QModelIndexList alt = persistentIndexList();
    std::vector<std::pair<Knoten *, int>> ziele;
    ziele.reserve(size_t(alt.size()));
    // The nodes must be looked up before sorting: an index knows only parent and row, and
    // afterwards that row may hold another node.
    for (const auto &i : alt)
        ziele.emplace_back(KnotenVon(i), i.column());
    SortiereKinder(&m_wurzel, spalte, aufsteigend, hook);
    QModelIndexList neu;
    neu.reserve(alt.size());
    for (const auto &[k, s] : ziele)
        neu.append(k ? IndexVon(k, s) : QModelIndex());
    changePersistentIndexList(alt, neu);
    m_sichtbarAlt = true;
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
