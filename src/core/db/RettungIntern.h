#pragma once

#include "framework/Datenbank.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

// The reading of a damaged local file, one table or index at a time (RettungLesen.cpp). Every
// table, index and column name here comes from the program's own schema.
namespace Rettung::detail {

// A row of a damaged table as far as it could be read: its values in the order of the columns
// asked for, and the columns that could not be read (null in werte).
struct Zeile
{
    qint64 rowid = 0;
    QVariantList werte;
    std::vector<int> fehlend;
    bool ausIndexen = false; // rebuilt from the table's indexes
};

// What reading one table found.
struct Gelesen
{
    qint64 zeilen = 0; // rows handed over, whole or in part
    qint64 verloren = 0; // rows whose key was read but not a column they cannot do without
    bool seitenFehlen = false; // pages of rows that could not be read
};

// An index of the table: its name and its columns.
struct Index
{
    QString name;
    QStringList spalten;
};

// Reads every row of tabelle that the file still holds, as a recovery tool reads it: in the
// order of its row IDs without any index, from its end back to a page that cannot be read,
// then across the gap by the row IDs that its indexes still hold (one row ID after another
// first, where no index reads whole), and a row whose record reads but not all its columns
// column by column. Past damage, a row that its indexes do not hold as it reads is random bytes
// and left out, and every row that they hold and was not read is sought by its ID. Each row goes
// to nimm, at most once; a column that pflicht names (by its place in spalten) makes a row
// without it lost. Throws gb::DBFehler for anything but damage.
Gelesen LiesTabelle(gb::Datenbank &quelle, const QString &tabelle, const QStringList &spalten,
                    const std::vector<Index> &indexe, const std::function<bool(int)> &pflicht,
                    const std::function<void(const Zeile &)> &nimm);

// The rows of tabelle that its indexes still hold, though the rows' own pages cannot be read:
// each index holds the same values as the row. Whole where every column in spalten is held by
// one of indexe; with teilweise also without the columns none holds (null, and named in
// fehlend), as long as no column that pflicht names is among them. Rows whose row ID gelesen
// takes are left out.
std::vector<Zeile> AusIndexen(gb::Datenbank &quelle, const QString &tabelle,
                              const QStringList &spalten, const std::vector<Index> &indexe,
                              const std::function<bool(qint64)> &gelesen, bool teilweise,
                              const std::function<bool(int)> &pflicht);

// The entries of an index that can still be read, spalten of its table (which the index
// holds) read through it from both ends, each entry once (rowid its row's); empty when the
// index cannot be read at all or does not exist. ganz tells whether it read every entry.
std::vector<Zeile> LiesIndex(gb::Datenbank &quelle, const QString &tabelle, const Index &index,
                             const QStringList &spalten, bool *ganz = nullptr);

} // namespace Rettung::detail
