#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

#include <gtest/gtest.h>

// How much of a damaged copy of a collection file a rescue gives back, measured against the
// sound file it was copied from: which rows the sound file keeps on pages the damage left
// intact (and so must come back), and which rows a rescued file holds, cell for cell.
namespace Rettungsmass {

// --- What must come back --------------------------------------------------------------------

// The rows of one table of the sound file whose leaf page is intact: by row ID, the columns the
// row loses (empty: none), those stored from a damaged page of its large value's chain on.
struct Soll
{
    qint64 zeilen = 0; // rows of the table in the sound file
    std::map<qint64, QStringList> ganz;
    // Of those, by row ID, the columns whose own bytes lie on a damaged page of the chain.
    std::map<qint64, QStringList> getroffen;
};

struct Erwartung
{
    std::map<QString, Soll> tabellen; // by the table's name
    QString fehler; // the sound file could not be read page by page
};

// Reads the table b-trees of the sound file heil page by page (the SQLite file format) and
// tells for every row whether its leaf page and the pages of its large values are among
// beschaedigt, the pages a damage hit (Beschaedigung::Schaden::seiten). A leaf read through a
// damaged interior page is still intact.
Erwartung Erwarte(const QString &heil, const std::vector<int> &beschaedigt);

// --- What came back -------------------------------------------------------------------------

// A cell of a sound row as a rescued file holds it.
enum class Zelle : quint8 {
    Gleich, // as in the sound file, of the same type, byte for byte
    Leer, // null where the sound file holds a value
    Anders, // another value
};

struct Tabellenbefund
{
    QStringList spalten; // the sound table's columns, in the order its rows store them
    qint64 zeilen = 0; // rows of the sound file
    // The sound rows that came back, by their row ID in the sound file: each cell.
    std::map<qint64, std::vector<Zelle>> zurueck;
    // The sound file's pictures (non-empty blobs): by row ID the columns that hold one.
    std::map<qint64, std::vector<int>> bilder;
    // Rows that are no row of this table in the sound file (no row with their key, a row of
    // another table, random bytes), and second copies of a row.
    qint64 fremd = 0;
    QStringList belege; // a few of them, shortened, for a failure's message
};

struct Vergleich
{
    std::map<QString, Tabellenbefund> tabellen; // every table of the sound file, by its name
    // Rows of lost_and_found that no table of the sound file holds (of an index whose root page
    // is lost, or foreign).
    qint64 ohneTabelle = 0;
    QString fehler;
};

// Every row of the tables of gerettet against the sound file heil: a row is found by its
// table's key (the program's schema; the row ID for a table it does not know), and its cells
// by the columns' names. With fundbuero also the rows of a table lost_and_found as SQLite's
// recovery writes it (rootpgno, pgno, nfield, id, c0...): each goes to the table whose root
// page rootpgno is in the sound file, or where that is not known, to the table that holds a
// row with its key and every value it holds; rows of an index are left out.
Vergleich Vergleiche(const QString &heil, const QString &gerettet, bool mitFundbuero = false);

// --- The measure ----------------------------------------------------------------------------

struct Bewertung
{
    QString tabelle;
    qint64 heil = 0; // rows of the sound file
    qint64 soll = 0; // rows that must come back
    qint64 zurueck = 0; // of those, came back with every cell they keep equal
    qint64 fehlen = 0; // of those, not there
    qint64 abweichend = 0; // rows there with a cell that differs (a lost one may be empty)
    qint64 mehr = 0; // rows not bound to come back that came back, as far as they came equal
    qint64 fremd = 0;
    QStringList belege; // the rows above that are missing, differ or are foreign, a few named

    bool gut() const { return fehlen == 0 && abweichend == 0 && fremd == 0; }
};

// With wieGelesen, the damage wrote bytes of another value of the same kind over pages of a
// chain that it left whole: a cell whose bytes lie on such a page may come back with them,
// as it reads, and differ.
std::vector<Bewertung> Bewerte(const Erwartung &soll, const Vergleich &ist,
                               bool wieGelesen = false);
// One line a table that is not given back whole or holds foreign rows, under a line of heads.
QString Text(const std::vector<Bewertung> &bewertung);

// For a test: every row that must come back is in its table, cell for cell, and no row is
// foreign; the sound file heil, the rescued file gerettet, the pages the damage hit.
::testing::AssertionResult AllesZurueck(const QString &heil, const QString &gerettet,
                                        const std::vector<int> &beschaedigt,
                                        bool wieGelesen = false);

} // namespace Rettungsmass
