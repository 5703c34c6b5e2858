#pragma once

#include <QString>

#include <functional>

// The search of the list windows' Find... and Find next, on the texts of a list's cells.
namespace ErneutFinden {

// The find parameter string: column (0 all, k the list column k-1), comparison (0 is like,
// 1 contains, 2 starts with, 3 ends with), position of the last row found (-1 before the
// first row), mark flag and text, joined by ",".
struct Parameter
{
    qint64 spalte = 0;
    qint64 art = 1;
    qint64 position = -1;
    bool markieren = true;
    QString text;
};

// Reads the five fields; the text is the fifth field alone (cut at a further comma), in
// upper case. False for an empty string.
bool LeseParameter(const QString &info, Parameter &p);
QString SchreibeParameter(const Parameter &p);

// Whether a cell matches: both in upper case; kinds outside 0 to 3 never match.
bool Passt(const QString &zelle, qint64 art, const QString &suchTextGross);

// The list as the search sees it.
struct Liste
{
    std::function<qint64()> zeilen;
    std::function<qint64()> spalten;
    std::function<QString(qint64 zeile, qint64 spalte)> zelle;
};

// The first row from ab on whose cells in the column range match, -1 when none. The row
// count is read again before every row. A column choice past the list's columns matches
// nothing.
qint64 SucheAb(const Liste &liste, qint64 ab, qint64 spalte, qint64 art,
               const QString &suchTextGross);

} // namespace ErneutFinden
