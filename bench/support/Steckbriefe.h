#pragma once

#include <QImage>
#include <QString>

// Collections for the printing benchmarks, made once into Sammlungen::Ordner() (GB_BENCH_DIR)
// and taken from there by every later run.
namespace Steckbriefe {

// Models of a data-sheet collection, and the photographs of each where it has them.
inline constexpr int Modelle = 1'000;
inline constexpr int FotosJeModell = 4;

// A photograph's mix of smooth areas, edges and grain, 1600 x 1200 (variante 1 to 4): about
// 300 KB as JPEG at quality 85, 3 MB as PNG. Any other size for the same look.
QImage Foto(int variante, QSize groesse = QSize(1600, 1200));

// 1,000 models with every list column filled, a note of a few lines, two history entries with
// a spare part each, three decoder functions, two life-log entries and one train membership;
// with bilder, four 1600 x 1200 JPEG photographs per model. Every field is marked for the data
// sheet, as in a new database.
QString Datei(bool bilder);
// The same with the photographs kept as the program keeps a picture it stored in a local file:
// as PNG and as JPEG at the default quality, both from the same picture (about 14 GB).
QString DateiMitPNG();

} // namespace Steckbriefe
