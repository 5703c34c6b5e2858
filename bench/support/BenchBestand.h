#pragma once

#include "framework/Datenbank.h"
#include "gui/mainwindow/Hauptliste.h"

#include <QByteArray>
#include <QStringList>
#include <QWidget>

#include <memory>

class ModellFabrik;

// What the benchmarks of the main list share: the columns shown, a collection with every list
// column filled, and the main window's list parts in a shown widget.
namespace BenchBestand {

// The columns a new database shows.
QStringList StandardSpalten();
// 61 columns, the most the list shows, with every kind but pictures: all dates, amounts,
// measures, years, whole numbers, the count, flags and categories, all plain texts and presets
// to fill up.
QStringList AlleSpalten();
// 0: the columns of a new database, 1: all 61.
QStringList Spalten(int welche);

// A small PNG picture.
QByteArray Png();

// Every model column that the list shows gets a value computed from the row number (SQLite);
// the first `bilder` models get a picture in Bild1PNG.
void FuelleAlleSpalten(gb::Datenbank &db, ModellFabrik &fabrik, int bilder);

// The main window's parts in a shown widget, with the list's columns set in the list-column
// table as the window's column set-up reads them.
struct Ansicht
{
    Ansicht(gb::Datenbank &db, const QStringList &titel);
    ~Ansicht();
    QWidget fenster;
    HauptlisteTeile teile;
    std::unique_ptr<Hauptliste> liste;
};

// The peak resident memory of this process so far (VmHWM), in bytes.
qint64 SpitzenSpeicher();

} // namespace BenchBestand
