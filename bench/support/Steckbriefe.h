#pragma once

#include <QString>

// Collections for the printing benchmarks, made once into Sammlungen::Ordner() (GB_BENCH_DIR)
// and taken from there by every later run.
namespace Steckbriefe {

// Models of a data-sheet collection.
inline constexpr int Modelle = 1'000;

// 1,000 models with every list column filled, a note of a few lines, two history entries with
// a spare part each, three decoder functions, two life-log entries and one train membership;
// with bilder, four 1600 x 1200 JPEG photographs per model. Every field is marked for the data
// sheet, as in a new database.
QString Datei(bool bilder);

} // namespace Steckbriefe
