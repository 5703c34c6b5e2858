#pragma once

#include <functional>

#include "core/mainlist/ModellListeFilter.h"
#include "core/mainlist/ModellListeSpalten.h"
#include "core/mainlist/ModellListeTabelle.h"

#include <QColor>
#include <QHash>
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

// The same build in three parts, so that its rows can be read beside the main thread: what it
// takes of the settings and of the program's caches, gathered on the main thread (Vorbereite)
// and handed on by value; the rows read over a connection that this build alone uses, on any
// thread (Baue); what it looked up handed to the caches on the main thread (Uebernimm).
struct Auftrag
{
    QStringList titelNamen;
    FilterWerte filter;
    DBInterface::ModellListenFilter abfrage; // the dates read in the user's format
    int sortSpalte = -1;
    bool aufsteigend = true;
    Formate formate;
    Darstellung stil;
    // The program's caches of preset and category texts as they stood: what they hold is shown
    // in place of the database's text. Empty for a database other than the open one.
    QHash<QString, QString> vorgabePuffer;
    QHash<QString, QString> kategorienPuffer;
};
struct Gebaut
{
    Tabelle tabelle;
    // The texts looked up that the caches lacked, for them to keep.
    QHash<QString, QString> neueVorgaben;
    QHash<QString, QString> neueKategorien;
    // The list's own index could not be read, and the table was read without it.
    bool ohneIndex = false;
};
Auftrag Vorbereite(const gb::Datenbank &db, const QStringList &titelNamen,
                   const FilterWerte &filter, int sortSpalte, bool aufsteigend);
// Reads what the filter passes and builds the table, with the trace lines "Modelle" and "Modelle
// Ende"; db is read only. A database error is thrown as gb::DBFehler, unless ohneIndexLesen
// takes it for a damaged list index: then the table is read once more without its index.
// abfrageLaeuft as for ErstelleListe.
Gebaut Baue(gb::Datenbank &db, const Auftrag &auftrag,
            const std::function<bool(const gb::DBFehler &)> &ohneIndexLesen,
            const std::function<void()> &abfrageLaeuft = {});
// On the main thread: the caches of db, the open database, keep the texts the build looked
// up, and a list read without its index is told (once a run).
void Uebernimm(const gb::Datenbank &db, Gebaut &gebaut);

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
