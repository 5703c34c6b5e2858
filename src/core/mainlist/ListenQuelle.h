#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// A list as a window shows it, read without a widget: the writers of exports and printouts
// read their rows through this. Rows count in the order shown, the rows of open folders
// included and those of closed folders not. Cells past the shown columns are hidden slots; the
// first of them holds the row's record ID.
class ListenQuelle
{
public:
    virtual ~ListenQuelle() = default;

    // --- Columns ---------------------------------------------------------------------------
    virtual int SpaltenAnzahl() const = 0;
    virtual QString Ueberschrift(int spalte) const = 0;
    // The width on the screen in pixels (0 for a column shown without width).
    virtual int SpaltenBreite(int spalte) const
    {
        Q_UNUSED(spalte)
        return 0;
    }

    // --- Rows ------------------------------------------------------------------------------
    virtual int ZeilenAnzahl() const = 0;
    // Any column, also the hidden slots past the shown ones.
    virtual QString Zelle(int zeile, int spalte) const = 0;
    // The cell's tag (a picture cell holds its thumbnail here); invalid when it has none.
    virtual QVariant ZellTag(int zeile, int spalte) const
    {
        Q_UNUSED(zeile)
        Q_UNUSED(spalte)
        return {};
    }
    // The cell's own alignment (Qt::Alignment bits), 0 when it has none of its own.
    virtual int ZellAusrichtung(int zeile, int spalte) const
    {
        Q_UNUSED(zeile)
        Q_UNUSED(spalte)
        return 0;
    }
    // The depth in the tree, 0 on the top level.
    virtual int Ebene(int zeile) const
    {
        Q_UNUSED(zeile)
        return 0;
    }
    virtual bool IstOrdner(int zeile) const
    {
        Q_UNUSED(zeile)
        return false;
    }

    // --- Selection -------------------------------------------------------------------------
    virtual bool Ausgewaehlt(int zeile) const = 0;
    virtual int AuswahlAnzahl() const = 0;

    // The record ID: the hidden slot just past the shown columns.
    QString ID(int zeile) const { return Zelle(zeile, SpaltenAnzahl()); }
};

// The rows of a list copied out at one moment, so that a writer is not disturbed when the
// window rebuilds or closes its list meanwhile. Each row keeps the place it had in the list.
class ListenTabelle : public ListenQuelle
{
public:
    struct Zeile
    {
        QStringList zellen; // shown columns, then the hidden slots
        std::vector<std::pair<int, QVariant>> tags; // cells with a tag, by column
        std::vector<std::pair<int, int>> ausrichtung; // cells with an alignment of their own
        int position = 0; // the row's place in the list it was taken from
        int ebene = 0;
        bool ordner = false;
        bool ausgewaehlt = false;
    };

    ListenTabelle() = default;
    ListenTabelle(QStringList ueberschriften, std::vector<int> breiten = {});

    int SpaltenAnzahl() const override { return int(m_ueberschriften.size()); }
    QString Ueberschrift(int spalte) const override;
    int SpaltenBreite(int spalte) const override;
    int ZeilenAnzahl() const override { return int(m_zeilen.size()); }
    QString Zelle(int zeile, int spalte) const override;
    QVariant ZellTag(int zeile, int spalte) const override;
    int ZellAusrichtung(int zeile, int spalte) const override;
    int Ebene(int zeile) const override;
    bool IstOrdner(int zeile) const override;
    bool Ausgewaehlt(int zeile) const override;
    int AuswahlAnzahl() const override;

    // The place the row had in its list.
    int Position(int zeile) const;

    // Appends a row as it is, its position with it.
    void Hinzufuegen(Zeile zeile);
    std::vector<Zeile> &Zeilen() { return m_zeilen; }
    const std::vector<Zeile> &Zeilen() const { return m_zeilen; }

private:
    const Zeile *Bei(int zeile) const;

    QStringList m_ueberschriften;
    std::vector<int> m_breiten;
    std::vector<Zeile> m_zeilen;
};

namespace ListenQuellen {

// Which rows an export takes: none (cancelled), the selected ones, all of them.
enum Umfang { Keine = 0, Ausgewaehlte = 1, Alle = 2 };

// Copies the columns and the rows in scope (every row for Alle, the selected ones for
// Ausgewaehlte, none for Keine), each with its shown cells and the record ID.
ListenTabelle Schnappschuss(const ListenQuelle &quelle, Umfang umfang);

} // namespace ListenQuellen
