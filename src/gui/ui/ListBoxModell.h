#pragma once

#include "gui/ui/ListBoxQuelle.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// One row of a list box. The shown columns come first; cells past the shown columns are
// hidden slots (the record ID sits in the first of them). What only a few rows need (cell
// tags, alignments, check marks) lives in an extra block that is allocated on first use.
struct ListBoxZeile
{
    ListBoxZeile() = default;
    ListBoxZeile(QStringList z, QVariant t = {})
        : zellen(std::move(z))
        , tag(std::move(t))
    {
    }
    ListBoxZeile(ListBoxZeile &&) noexcept = default;
    ListBoxZeile &operator=(ListBoxZeile &&) noexcept = default;
    ListBoxZeile(const ListBoxZeile &o);
    ListBoxZeile &operator=(const ListBoxZeile &o);

    QString Zelle(int spalte) const
    {
        return spalte >= 0 && spalte < zellen.size() ? zellen.at(spalte) : QString();
    }
    void SetzeZelle(int spalte, const QString &text);

    struct Extra
    {
        QHash<int, QVariant> zellTags;
        QHash<int, int> ausrichtung; // Qt::Alignment per cell
        QHash<int, bool> haken; // check mark per cell
        QHash<int, int> zellArt; // ListBoxModell::ZellArt per cell
    };
    Extra &Extras();
    const Extra *ExtrasOderNull() const { return extra.get(); }

    QStringList zellen;
    QVariant tag;
    bool ordner = false;
    std::unique_ptr<Extra> extra;
};

// A sort key: a number when the sort hook gives one, else the text. Numbers sort before
// texts; texts compare without regard to case, by the collation of the user's locale.
struct ListBoxSchluessel
{
    bool zahl = false;
    double wert = 0;
    QString text;
};

// The item model behind ListBox: a tree of rows, flat in the usual case. Rows are kept in
// their own allocations so that model indexes (which point at the parent row) stay valid
// while rows are added, removed or sorted.
class ListBoxModell : public QAbstractItemModel
{
    Q_OBJECT

public:
    struct Knoten
    {
        ListBoxZeile zeile;
        Knoten *eltern = nullptr;
        std::vector<std::unique_ptr<Knoten>> kinder;
        int reihe = 0; // place among its siblings
        int ebene = 0; // 0 on the top level
        bool offen = false;
    };

    // Kinds of cell: plain text, text the user may edit, a check box.
    enum ZellArt { Normal = 0, Editierbar = 1, Haken = 2 };

    using SortHook = std::function<bool(const ListBoxZeile &, int spalte, ListBoxSchluessel &)>;

    explicit ListBoxModell(QObject *parent = nullptr);
    ~ListBoxModell() override;

    // --- QAbstractItemModel ----------------------------------------------------------------
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // --- Columns ---------------------------------------------------------------------------
    int SpaltenAnzahl() const { return m_spalten; }
    void SetzeSpaltenAnzahl(int n);
    QString Ueberschrift(int spalte) const;
    void SetzeUeberschrift(int spalte, const QString &text);
    void SetzeSpaltenAusrichtung(int spalte, int ausrichtung);
    int SpaltenAusrichtung(int spalte) const;
    void SetzeSpaltenArt(int spalte, int art);
    int SpaltenArt(int spalte) const;
    int ZellArtVon(const Knoten *k, int spalte) const;

    // --- Rows, by their place in the visible (flattened) order ------------------------------
    int SichtbarAnzahl() const;
    Knoten *Sichtbar(int zeile) const;
    int SichtbarIndex(const Knoten *k) const;
    QModelIndex IndexVon(const Knoten *k, int spalte = 0) const;
    Knoten *KnotenVon(const QModelIndex &index) const;
    bool HatHierarchie() const { return m_hierarchie; }

    // The model index of a visible row (also of a source's row) and back; -1 for none.
    QModelIndex ZeilenIndex(int zeile, int spalte = 0) const;
    int ZeileVon(const QModelIndex &index) const;

    // Shows the table of a source in place of the rows, in one model reset; nullptr ends it
    // (no rows then). Filling or adding rows ends it as well.
    void SetzeQuelle(std::shared_ptr<ListBoxQuelle> quelle);
    ListBoxQuelle *Quelle() const { return m_quelle.get(); }
    // Rows appended to the source's end in one row insertion up to neu rows; zaehle makes the
    // source count them.
    void QuelleWaechst(int neu, const std::function<void()> &zaehle);

    // Replaces all rows (or appends to them) in one model reset.
    void Fuelle(std::vector<ListBoxZeile> zeilen, bool anfuegen);
    // Appends one row under the parent (nullptr: the top level) with a row insertion.
    Knoten *Hinzufuegen(Knoten *eltern, ListBoxZeile zeile);
    void Entferne(Knoten *k);
    void EntferneKinder(Knoten *k);
    void Leeren();
    // Marks a row open or closed (the view's expansion follows its own signals).
    void SetzeOffen(Knoten *k, bool offen);
    // Tells the views that a row's cells changed.
    void ZeileGeaendert(Knoten *k);

    // Sorts every level by the column; stable, one key per row computed once.
    void Sortiere(int spalte, bool aufsteigend, const SortHook &hook);

    // The edited cell's hook (row, column) after an edit or a check mark change.
    std::function<void(Knoten *, int)> zelleBearbeitet;

private:
    void Renummeriere(Knoten *eltern, int ab);
    void SichtbarNeu() const;
    void SortiereKinder(Knoten *eltern, int spalte, bool aufsteigend, const SortHook &hook);
    void SortiereQuelle(int spalte, bool aufsteigend);
    void QuelleBeenden();

    Knoten m_wurzel;
    int m_spalten = 1;
    QStringList m_ueberschriften;
    QHash<int, int> m_ausrichtung;
    QHash<int, int> m_spaltenArt;
    bool m_hierarchie = false;
    mutable std::vector<Knoten *> m_sichtbar;
    mutable QHash<const Knoten *, int> m_sichtbarPos;
    mutable bool m_sichtbarAlt = true;
    std::shared_ptr<ListBoxQuelle> m_quelle;
};
