#pragma once

#include "gui/ui/ListBoxModell.h"

#include <QSet>
#include <QTreeView>

#include <functional>
#include <vector>

class QPainter;

// The program's list box: one facade over QTreeView and our own item model. Rows are
// addressed by their place in the visible order (folder rows and the rows of open folders
// alike), cells by row and column; cells past the shown columns are hidden slots, the record
// ID in the first of them. A list build collects its rows and shows them with one model
// reset, keeping the scroll position. Typing a character scrolls the first row whose first
// cell starts with it to the top without selecting it.
//
// The hooks are the window's event handlers; each runs inside the exception guard.
class ListBox : public QTreeView
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);
    ~ListBox() override;

    ListBoxModell *Modell() const { return m_modell; }

    // --- Columns ---------------------------------------------------------------------------
    int SpaltenAnzahl() const;
    void SetzeSpaltenAnzahl(int n);
    QString Ueberschrift(int spalte) const;
    void SetzeUeberschrift(int spalte, const QString &text);
    // Whether the header shows (default yes).
    void SetzeUeberschriftenSichtbar(bool an);
    // Widths as text, entries separated by ",": pixels ("80"), a share of the list's width
    // ("25%"), or a share of what is left ("*", "2*", or an empty entry). Entries given in
    // shares are laid out again when the list changes its width.
    void SetzeSpaltenBreiten(const QString &breiten);
    int SpaltenBreite(int spalte) const;
    void SetzeSpaltenBreite(int spalte, int breite);
    void SetzeSpaltenAusrichtung(int spalte, Qt::Alignment ausrichtung);
    // Plain text, editable text or a check box, for the whole column.
    void SetzeSpaltenArt(int spalte, ListBoxModell::ZellArt art);
    // Whether a click on the column's header sorts by it (default yes).
    void SetzeSortierbar(int spalte, bool an);
    bool Sortierbar(int spalte) const;
    // While on, each build, expansion and call of PasseEin widens every shown column that is
    // narrower than its heading or the cells in view need; it never narrows one. A width the
    // user drags turns it off. On for lists without stored widths, off for those with: either
    // way the widths text no longer governs, so a resize keeps the widths.
    void SetzeEinpassen(bool an);
    bool Einpassen() const { return m_einpassen; }
    void PasseEin();
    // What the column needs to show its heading and the cells in view whole.
    int PassendeBreite(int spalte) const;
    // The list's width at which every column shows whole.
    int VolleBreite() const;

    // --- Rows ------------------------------------------------------------------------------
    int ZeilenAnzahl() const;
    // Appends a row (during an expansion: a child of the row being expanded); a folder row is
    // one marked so, its cell tags and alignments are its extras. Returns its row index.
    int ZeileHinzufuegen(const QStringList &zellen, const QVariant &tag = {});
    int ZeileHinzufuegen(ListBoxZeile zeile);
    void ZeileEntfernen(int zeile);
    void Leeren();
    // The row index of the row added last, -1 before any.
    int LetzteZeile() const { return m_letzte; }

    // A list build: rows added between the two calls are shown with one model reset when the
    // build ends. The vertical and horizontal scroll positions stay, the sort column is
    // applied.
    void BeginAufbau(bool anfuegen = false);
    void EndeAufbau();
    bool ImAufbau() const { return m_aufbau; }
    // The same in one call.
    void Fuelle(std::vector<ListBoxZeile> zeilen);
    // Shows a table as it is, without copying its cells (see ListBoxQuelle), in one model
    // reset; the rows come in the source's order and a heading click sorts through it. The
    // scroll position stays unless scrollBehalten is false (then the list starts at the top).
    // Cells of a source are read-only; filling or adding rows replaces it.
    void SetzeQuelle(std::shared_ptr<ListBoxQuelle> quelle, bool scrollBehalten = true);
    ListBoxQuelle *Quelle() const { return m_modell->Quelle(); }
    // A source that grows at its end: zaehle makes it count the rows up to neu.
    void QuelleWaechst(int neu, const std::function<void()> &zaehle);

    QString Zelle(int zeile, int spalte) const;
    void SetzeZelle(int zeile, int spalte, const QString &text);
    QVariant ZeilenTag(int zeile) const;
    QVariant ZellTag(int zeile, int spalte) const;
    void SetzeZellArt(int zeile, int spalte, ListBoxModell::ZellArt art);
    bool Haken(int zeile, int spalte) const;
    void SetzeHaken(int zeile, int spalte, bool an);
    // Opens a cell for editing.
    void BearbeiteZelle(int zeile, int spalte);
    const ListBoxZeile *ZeileDaten(int zeile) const;

    // --- Hierarchy -------------------------------------------------------------------------
    bool IstOrdner(int zeile) const;
    int Ebene(int zeile) const;
    bool Offen(int zeile) const;
    // Opens a folder (its rows come from the expand hook) or closes it (its rows are dropped).
    void SetzeOffen(int zeile, bool offen);

    // --- Selection -------------------------------------------------------------------------
    // Several rows at once (default) or one.
    void SetzeMehrfachAuswahl(bool an);
    bool Ausgewaehlt(int zeile) const;
    void SetzeAusgewaehlt(int zeile, bool an);
    // The first selected row, -1 for none.
    int AuswahlIndex() const;
    // Selects this row alone (-1: nothing) and makes it current.
    void SetzeAuswahlIndex(int zeile);
    int AuswahlAnzahl() const;
    std::vector<int> AusgewaehlteZeilen() const;
    void AlleAuswaehlen();
    void AuswahlAufheben();

    // --- Scrolling -------------------------------------------------------------------------
    // The first visible row; the horizontal position in pixels.
    int ScrollPosition() const;
    void SetzeScrollPosition(int zeile);
    int ScrollPositionX() const;
    void SetzeScrollPositionX(int x);

    // --- Sorting ---------------------------------------------------------------------------
    int SortierSpalte() const { return m_sortSpalte; }
    bool Aufsteigend() const { return m_aufsteigend; }
    // -1: no sort column. Does not sort by itself; Sortiere() does.
    void SetzeSortierSpalte(int spalte, bool aufsteigend = true);
    void Sortiere();

    // --- Look ------------------------------------------------------------------------------
    // Every second row (0, 2, 4 ...) in the list colour of the preferences while that is on.
    void SetzeWechselFarbe(bool an)
    {
        m_wechselFarbe = an;
        viewport()->update();
    }
    // A font by name and pixel size; 0 keeps the size, an empty name the family.
    void SetzeSchrift(const QString &name, int pixel);
    // Reads now what drawing takes from the preferences: a first read while a server still
    // sends a select's rows would make the client take all of them first.
    void LeseDarstellung() const;
    // Whether typing a character jumps to a row (default yes).
    void SetzeTippSprung(bool an) { m_tippSprung = an; }
    // Scrolls the first row whose first cell starts with the key (case ignored) to the top
    // without selecting it; false when none does.
    bool Sprung(const QString &taste);

    // --- Hooks (the window's handlers) -----------------------------------------------------
    // A key pressed in the list as its key text; true when handled.
    std::function<bool(const QString &taste)> KeyDown;
    // A mouse press in the viewport (Eingabe::KontextKlick() tells the contextual click);
    // true swallows it.
    std::function<bool(int x, int y)> MouseDown;
    // A click in a cell; true swallows it.
    std::function<bool(int zeile, int spalte, int x, int y)> CellClick;
    std::function<void()> DoubleClick;
    // The selection changed (by the user or by code).
    std::function<void()> Change;
    // The sort key of a row for a column; false leaves the text of the cell.
    ListBoxModell::SortHook CompareRows;
    // The background of a cell; the painter's origin is the cell's top-left corner, the
    // rectangle the cell from (0, 0). True: the hook painted it.
    std::function<bool(QPainter &g, int zeile, int spalte, const QRect &r)> CellBackgroundPaint;
    // The content of a cell, painted over the background; true leaves out the text.
    std::function<bool(QPainter &g, int zeile, int spalte, const QRect &r)> CellTextPaint;
    // A folder row opens: the hook adds its rows with ZeileHinzufuegen.
    std::function<void(int zeile)> ExpandRow;
    // A cell was edited or its check box changed.
    std::function<void(int zeile, int spalte)> CellAction;
    // The header of a column was clicked; true keeps the list from sorting.
    std::function<bool(int spalte)> HeaderPressed;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyboardSearch(const QString &search) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    friend class ListBoxDelegate;
    void Aufgeklappt(const QModelIndex &index);
    void Zugeklappt(const QModelIndex &index);
    void KopfGeklickt(int spalte);
    void BreitenAnwenden();
    void ScrollWiederherstellen(int oben, int links);
    ListBoxZeile *Zeile(int zeile);
    const ListBoxZeile *Zeile(int zeile) const;
    void Geaendert(int zeile);
    void RufeChange();

    ListBoxModell *m_modell;
    bool m_aufbau = false;
    bool m_aufbauAnfuegen = false;
    std::vector<ListBoxZeile> m_neu;
    int m_letzte = -1;
    ListBoxModell::Knoten *m_erweitert = nullptr; // the folder whose rows are being added
    int m_sortSpalte = -1;
    bool m_aufsteigend = true;
    QSet<int> m_nichtSortierbar;
    QString m_breitenText;
    bool m_breitenAktiv = false; // the widths text still governs
    bool m_breitenAnteilig = false; // it has shares, laid out again on resize
    bool m_breitenSetzen = false;
    bool m_einpassen = false;
    bool m_wechselFarbe = false;
    bool m_tippSprung = true;
    bool m_changeStumm = false;
};
