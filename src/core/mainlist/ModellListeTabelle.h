#pragma once

#include "core/mainlist/ModellListeSpalten.h"
#include "core/util/StringUtils.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <limits>
#include <span>
#include <vector>

// The rows of one build of the main list, compact enough for 100,000 models. Each column keeps
// what it needs to give its cell text: free texts (and the record ID, in the cell just past
// the shown columns) lie in one character store; presets, categories and marks, which repeat,
// as numbers into one list of distinct texts; money, numbers, years and dates as their value,
// which is also their sort key, and are written out when a cell is asked for, in the formats
// the build read. A list-box model takes the whole table in one reset and asks it for texts,
// alignments, pictures and the order.
namespace ModellListe {

// How the list is drawn, read from the settings once per build.
struct Darstellung
{
    QString schriftArt; // the screen list font
    qint64 schriftGroesse = 0;
    bool hintergrund = false; // even rows get the list colour
    QColor farbe; // the list colour (light)
    QColor farbeDunkel; // the list colour in dark mode
};

// The number and date formats of the settings, read once per build.
struct Formate
{
    StringUtils::Waehrung waehrung;
    QChar komma = QLatin1Char(',');
    qint64 datumFormat = 0;
};
Formate LeseFormate();

// The sort value of a cell without a value (no date, no year): before every real value.
constexpr qint64 KeinWert = std::numeric_limits<qint64>::min();
// A double as a whole number with the same order, and back.
qint64 DoubleSchluessel(double d);
double SchluesselDouble(qint64 schluessel);
// The cell text of a value column from its stored value.
QString WertText(Art art, qint64 wert, const Formate &formate);

// Where a column keeps its cells.
enum class Ablage : quint8 {
    Keine, // a key the list does not know: always empty
    Text, // in the character store
    Intern, // a number into the list of distinct texts
    Wert, // a value, written out on demand
};
Ablage AblageVon(const Feld *feld);

class Tabelle
{
public:
    Tabelle() = default;
    explicit Tabelle(const QStringList &titelNamen, const Formate &formate = LeseFormate());

    int SpaltenAnzahl() const { return m_n; }
    int ZeilenAnzahl() const { return int(m_ordnung.size()); }
    const QStringList &TitelNamen() const { return m_titel; }
    // The field behind column s; nullptr for a key the list does not know.
    const Feld *FeldVon(int s) const;
    const Formate &Format() const { return m_formate; }

    // Row r as shown (after sorting); column s from 0 to SpaltenAnzahl() - 1, or
    // SpaltenAnzahl() for the hidden record ID. Out of range gives an empty text.
    QString Text(int r, int s) const;
    QString ID(int r) const { return Text(r, m_n); }
    Ausrichtung AusrichtungVon(int r, int s) const;
    // The picture placed in the cell; a null picture when none.
    QImage Bild(int r, int s) const;
    int BilderAnzahl() const { return int(m_bilder.size()); }

    // Orders the rows by column s: money, numbers, years and dates by value (cells without a
    // value first), other columns by their text in the program's language, ignoring letter
    // case and reading digit runs as numbers. Rows that compare equal keep the order of the
    // query in both directions. A column outside the list restores the order of the query.
    void Sortiere(int s, bool aufsteigend);
    int SortSpalte() const { return m_sortSpalte; }
    // The place of row r (as shown) in the order of the query; the same row keeps it across
    // sorts, so a view can follow its selection through one.
    int QuellZeile(int r) const
    {
        return r >= 0 && r < ZeilenAnzahl() ? m_ordnung[std::size_t(r)] : -1;
    }
    bool Aufsteigend() const { return m_aufsteigend; }

    // The build ended at the row stop: a picture column is shown and 500 rows were reached.
    bool ZeilenStopp() const { return m_zeilenStopp; }
    // The number of records the query returned (only known after a row stop), else -1.
    qint64 AbfrageAnzahl() const { return m_abfrageAnzahl; }

    const Darstellung &Stil() const { return m_stil; }
    // Bytes held by the table (texts, offsets, numbers, order, pictures).
    qsizetype Speicherbedarf() const;

    // ---- Filling, for the build ----------------------------------------------------------

    // Storage of column s (n for the record ID, kept as text) and its slot among the row's
    // texts, distinct-text numbers or values.
    Ablage AblageVon(int s) const { return m_spalten[std::size_t(s)].ablage; }
    int Platz(int s) const { return m_spalten[std::size_t(s)].platz; }
    int TextPlaetze() const { return m_nText; }
    int InternPlaetze() const { return m_nIntern; }
    int WertPlaetze() const { return m_nWert; }
    // The number of a distinct text, and back; the empty text is 0.
    quint32 Intern(const QString &text);
    const QString &InternText(quint32 nummer) const { return m_internTexte.at(nummer); }

    // Appends a row from its slots.
    void FuegeZeileAn(std::span<const QString> texte, std::span<const quint32> intern,
                      std::span<const qint64> werte);
    // Puts a picture into a cell of the last appended row.
    void SetzeBild(int s, const QImage &bild);
    void SetzeZeilenStopp(qint64 abfrageAnzahl);
    void SetzeStil(const Darstellung &stil) { m_stil = stil; }
    // Releases what only the filling needed once the last row is in.
    void Fertig();

private:
    struct Spalte
    {
        const Feld *feld = nullptr;
        Ablage ablage = Ablage::Keine;
        int platz = -1;
    };
    // The rows in blocks of a fixed number of rows. Blocks are never reallocated as a whole, so
    // a list of 100,000 rows grows without copying its texts again and again.
    struct Block
    {
        QString texte; // the row's texts, row after row
        std::vector<quint32> ende; // m_nText end offsets per row
        std::vector<quint32> intern; // m_nIntern per row
        std::vector<qint64> werte; // m_nWert per row
    };
    static constexpr int BlockZeilen = 256;

    int gespeichert(int r) const { return m_ordnung[std::size_t(r)]; }
    QStringView text(int g, int platz) const;
    quint32 intern(int g, int platz) const;
    qint64 wert(int g, int platz) const;
    QString zelle(int g, int s) const;
    Block &neueZeile();
    void sortiereNachWert(int platz, bool aufsteigend);
    void sortiereNachIntern(int platz, bool aufsteigend);
    void sortiereNachText(int s, bool aufsteigend);

    QStringList m_titel;
    int m_n = 0;
    std::vector<Spalte> m_spalten; // n + 1, the last one the record ID
    int m_nText = 0;
    int m_nIntern = 0;
    int m_nWert = 0;
    Formate m_formate;

    QStringList m_internTexte;
    QHash<QString, quint32> m_internNummer; // only while filling
    std::vector<Block> m_bloecke;
    std::vector<int> m_ordnung; // shown position -> stored row
    QHash<quint64, QImage> m_bilder; // stored row * (n + 1) + column -> picture

    int m_sortSpalte = -1;
    bool m_aufsteigend = true;
    bool m_zeilenStopp = false;
    qint64 m_abfrageAnzahl = -1;
    Darstellung m_stil;
};

} // namespace ModellListe
