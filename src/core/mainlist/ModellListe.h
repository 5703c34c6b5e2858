#pragma once

#include <functional>

#include "core/mainlist/ModellListeFilter.h"
#include "core/mainlist/ModellListeSpalten.h"
#include "core/mainlist/ModellListeTabelle.h"

#include <QColor>
#include <QString>
#include <QStringList>

// The main list of the models, built without a widget: the main-list query with the panel's
// filter, the train and free-text filters in memory, one formatted text per shown column, the
// record ID in the cell past them, sort values, at most 100 pictures, the row stop and the
// count label. The main window binds the result to its list box in one reset.
//
// The window's part, in order: at opening and on every global refresh the columns
// (ErstelleModellTitel, SetzeKategorienTitel); at opening FilterStand::SetzeLetztWerte and
// AlleTesten; for every build FilterStand::SetzeLetztWerte, DimAktualisiere, ErstelleListe
// with the saved sort column, AnzahlAusgabe. GetID(row) is Tabelle::ID(row), GetListAnzahl()
// Tabelle::ZeilenAnzahl().
namespace ModellListe {

// With a picture column shown, a build holds at most this many rows.
constexpr int MaxBildZeilen = 500;
// At most this many pictures are placed per build; further picture cells show "...".
constexpr int MaxBilder = 100;

// Builds the list of db's models that pass the filter, sorted by column sortSpalte (-1: the
// order of the query). Writes the trace lines "Modelle" and "Modelle Ende". A database error
// is thrown as gb::DBFehler. abfrageLaeuft, when given, runs once the database has taken the
// query, before the first row is read: there the caller may let its previous list go, so that
// two lists are never held at once. A refused query keeps the previous list; an error while
// the rows are read comes after abfrageLaeuft.
Tabelle ErstelleListe(gb::Datenbank &db, const QStringList &titelNamen, const FilterWerte &filter,
                      int sortSpalte, bool aufsteigend,
                      const std::function<void()> &abfrageLaeuft = {});

// How the list is drawn, from the settings.
Darstellung LeseDarstellung();

// The count label below the list.
struct Anzeige
{
    QString text;
    QColor farbe;
};
// db: the database the table was built on.
Anzeige AnzahlAusgabe(const gb::Datenbank &db, const Tabelle &tabelle, const FilterWerte &filter);

// Texts of the main window
QString ResEintrag();
QString ResEintraege();
QString ResKeinModellWarnung();
QString ResNurXModelleWarnung();
QString ResNichtAlleModelleWarnung();

} // namespace ModellListe
