#pragma once

#include "core/rescue/RettungSeiten.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The map of a damaged file, read from its pages alone: which tables and indexes its schema
// names, which pages each of their trees still reaches, which pages hold the large values of
// which row, and the pages of rows that no tree reaches any more (a page above them is
// damaged). Names read from the file are only ever compared with the program's own.
namespace Rettung::Karte {

// Where a cell lies: its page and its place among the page's cells.
struct Ort
{
    quint32 seite = 0;
    quint32 zelle = 0;

    // The key the cell's overflow pages are kept under.
    quint64 Besitzer() const { return (quint64(seite) << 32) | zelle; }
};

// A table or an index as the file's schema names it.
struct Objekt
{
    bool index = false;
    QString name;
    QString tabelle; // the table it belongs to
    quint32 wurzel = 0;
    // A table's columns in the order its rows store them, with their declared types; an index's
    // columns, the row ID following them in each entry.
    QStringList spalten;
    QStringList typen;
    // The columns of a table's key (its PRIMARY KEY clause), which its automatic index holds.
    QStringList schluessel;
    // An index that holds each of its keys once: the automatic index of a table's key, or one
    // its statement makes UNIQUE.
    bool eindeutig = false;
};

// What the walk of one tree from its root found.
struct Gang
{
    // The pages that hold its rows (a table's leaves) or its entries (every page of an index),
    // in the tree's order. Whether their rows are the table's, the rows and the indexes tell.
    std::vector<quint32> seiten;
    // Every page it reached was a sound page of its kind, and no other tree's (a leaf whose
    // count of cells is damaged is not, though its cells are read).
    bool ganz = true;
};

class Karte
{
public:
    // Walks the schema, every tree it names, their overflow chains and every page no tree
    // reaches. weiter is asked now and then whether to go on (false: stop, the map stays
    // partial); schritt is told how many pages were looked at.
    explicit Karte(const Seiten::Datei &datei, const std::function<bool()> &weiter = {},
                   const std::function<void(quint32)> &schritt = {});
    // The schema and the trees of the tables named (and their overflow chains) alone: what a
    // look at a few small tables of a file needs, without reading the rest of it.
    Karte(const Seiten::Datei &datei, const QStringList &tabellen);

    const Seiten::Datei &Datei() const { return m_datei; }
    // The schema's own tree could be walked whole.
    bool SchemaGanz() const { return m_schemaGanz; }
    const std::vector<Objekt> &Objekte() const { return m_objekte; }
    // The table or index of that name (ignoring case), nullptr where the schema lacks it.
    const Objekt *Finde(const QString &name, bool index) const;
    // The indexes the schema names for a table.
    std::vector<const Objekt *> Indexe(const QString &tabelle) const;
    const Gang &GangVon(const Objekt &o) const;
    // Leaves of table rows that no tree reaches, in the order of their pages.
    const std::vector<quint32> &Verwaist() const { return m_verwaist; }
    // Whether an overflow page is one of the chain of the cell at ort.
    bool GehoertZu(quint32 seite, const Ort &ort) const;
    // Whether every overflow page of the cell at ort was found in order, the last ending its chain.
    bool KetteGanz(const Ort &ort) const;

private:
    enum Besitz : quint8 { Frei, Baum, Ueberlauf, Liste, Verwaltung };

    // Every page free but those the layout keeps from every tree (the lock page, pointer maps).
    void beginne();
    void liesSchema();
    Gang geh(quint32 wurzel, bool tabelle, const std::function<bool()> &weiter);
    void folgeKetten(const std::vector<quint32> &blaetter);
    void folgeKette(const Seiten::Zelle &zelle, const Ort &ort);
    void suchVerwaiste(const std::function<bool()> &weiter,
                       const std::function<void(quint32)> &schritt);

    const Seiten::Datei &m_datei;
    std::vector<Objekt> m_objekte;
    std::vector<Gang> m_gaenge; // by the place of the object in m_objekte
    std::vector<quint8> m_besitz; // by page number
    std::vector<quint64> m_besitzer; // an overflow page's cell (Ort::Besitzer)
    std::vector<char> m_ohneKette; // a tree's page whose cells lie on it whole, by page number
    std::vector<quint32> m_kette;
    std::vector<quint64> m_kaputt; // cells whose chain broke, sorted
    std::vector<quint32> m_verwaist;
    bool m_schemaGanz = false;
    quint32 m_gezaehlt = 0;
};

// The columns of a CREATE TABLE statement with their declared types, in order, and the columns
// of its PRIMARY KEY; false where it is not one that this reading understands.
bool TabellenSpalten(const QString &sql, QStringList &spalten, QStringList &typen,
                     QStringList &schluessel);
// The columns of a CREATE INDEX statement.
bool IndexSpalten(const QString &sql, QStringList &spalten);

} // namespace Rettung::Karte
