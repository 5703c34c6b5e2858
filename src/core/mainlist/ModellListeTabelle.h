#pragma once

#include "core/mainlist/ModellListeSpalten.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <limits>
#include <span>
#include <vector>

// The rows of one build of the main list, compact enough for 100,000 models: every cell text
// of a row lies in one shared character store, the record ID in the cell just past the shown
// columns; columns that sort by value keep one number per row. A list-box model takes the
// whole table in one reset and asks it for texts, alignments, pictures and the order.
namespace ModellListe {

// How the list is drawn, read from the settings once per build.
struct Darstellung
{
    QString schriftArt;     // the screen list font
    qint64 schriftGroesse = 0;
    bool hintergrund = false; // even rows get the list colour
    QColor farbe;             // the list colour (light)
    QColor farbeDunkel;       // the list colour in dark mode
};

class Tabelle
{
public:
    Tabelle() = default;
    explicit Tabelle(const QStringList &titelNamen);

    int SpaltenAnzahl() const { return m_n; }
    int ZeilenAnzahl() const { return int(m_ordnung.size()); }
    const QStringList &TitelNamen() const { return m_titel; }
    // The field behind column s; nullptr for a key the list does not know.
    const Feld *FeldVon(int s) const;

    // Row r as shown (after sorting); column s from 0 to SpaltenAnzahl() - 1, or
    // SpaltenAnzahl() for the hidden record ID. Out of range gives an empty text.
    QStringView Text(int r, int s) const;
    QString ID(int r) const;
    Ausrichtung AusrichtungVon(int r, int s) const;
    // The picture placed in the cell; a null picture when none.
    QImage Bild(int r, int s) const;
    int BilderAnzahl() const { return int(m_bilder.size()); }

    // Orders the rows by column s: money, numbers, years and dates by value (cells without a
    // value first), other columns by their text, ignoring letter case and reading digit runs as
    // numbers. Rows that compare equal keep the order of the query in both directions. A
    // column outside the list restores the order of the query.
    void Sortiere(int s, bool aufsteigend);
    int SortSpalte() const { return m_sortSpalte; }
    bool Aufsteigend() const { return m_aufsteigend; }

    // The row ended by the row stop: a picture column is shown and 500 rows were reached.
    bool ZeilenStopp() const { return m_zeilenStopp; }
    // The number of records the query returned (only known after a row stop), else -1.
    qint64 AbfrageAnzahl() const { return m_abfrageAnzahl; }

    const Darstellung &Stil() const { return m_stil; }

    // Bytes held by the table (texts, offsets, sort values, order, pictures).
    qsizetype Speicherbedarf() const;

    // ---- Filling, for the build ----------------------------------------------------------
    // Appends a row: the texts of the shown columns and the record ID (n + 1 texts), with the
    // sort values of the columns that sort by value (in column order).
    void FuegeZeileAn(std::span<const QString> texte, std::span<const qint64> werte);
    // Puts a picture into a cell of the last appended row.
    void SetzeBild(int s, const QImage &bild);
    void SetzeZeilenStopp(qint64 abfrageAnzahl);
    void SetzeStil(const Darstellung &stil) { m_stil = stil; }
    // Releases spare capacity once the last row is in.
    void Fertig();

    // The number of sort values a row carries.
    int WertSpalten() const { return m_k; }

private:
    int gespeichert(int r) const { return m_ordnung[std::size_t(r)]; }
    QStringView zelle(int g, int s) const;
    void sortiereNachWert(int k, bool aufsteigend);
    void sortiereNachText(int s, bool aufsteigend);

    QStringList m_titel;
    std::vector<const Feld *> m_felder;
    std::vector<int> m_wertIndex; // per column: index among the sort values, or -1
    int m_n = 0;                  // shown columns
    int m_k = 0;                  // sort values per row

    QString m_texte;               // every cell text, row after row
    std::vector<quint32> m_ende;   // per stored row n + 1 end offsets into m_texte
    std::vector<qint64> m_werte;   // per stored row m_k sort values
    std::vector<int> m_ordnung;    // shown position -> stored row
    QHash<quint64, QImage> m_bilder; // stored row * (n + 1) + column -> picture

    int m_sortSpalte = -1;
    bool m_aufsteigend = true;
    bool m_zeilenStopp = false;
    qint64 m_abfrageAnzahl = -1;
    Darstellung m_stil;
};

// The sort value of a cell without a value (no date, no year): before every real value.
constexpr qint64 KeinWert = std::numeric_limits<qint64>::min();
// A double as a whole number with the same order.
qint64 DoubleSchluessel(double d);

} // namespace ModellListe
