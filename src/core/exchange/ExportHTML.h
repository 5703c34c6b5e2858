#pragma once

#include "core/mainlist/ListenQuelle.h"
#include "core/rescue/SchreibschutzLuecken.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class ExportDatei;

namespace gb {
class Datenbank;
}

// The web pages of a list: an index page with one row per model of the list's rows, beside
// it the pictures with their previews, the note pages and the detail pages of history, spare
// parts, decoder functions, life log and trains. Which fields the pages show is the choice of
// the Lists preferences (ListenAusgabe.ExportHTML).
namespace Export {

// The scope question, the save dialog (the index page's name) and the pages.
void ExportiereHTML(gb::Datenbank &db, const ListenQuelle &liste, bool ganzeListe);

// The pages of db's models of these rows (record ID in the hidden column; the shading follows
// each row's place in its list). indexPfad names the index page; every other file goes beside
// it. False when a file cannot be written: the index page is then not written. The pictures
// are made on faeden threads (0: one a core; 1: on this thread alone); the files are the same.
// In a read-only run a model that meets damage is left out, or written without the picture
// that cannot be read; its ID goes into ausgelassen. ausDateien gets the models' pictures made
// from their files, the database holding no bytes of them.
bool SchreibeHTML(gb::Datenbank &db, const QString &indexPfad, const ListenTabelle &zeilen,
                  const std::function<void()> &schritt = {}, int faeden = 0,
                  QStringList *ausgelassen = nullptr,
                  Schreibschutz::AusDateien *ausDateien = nullptr);

// The flagged fields of each area (1 model ... 6 trains): the titles shown, in the interface
// language, and the German titles that select the values.
struct FeldListen
{
    std::array<QStringList, 7> ausgabe;
    std::array<QStringList, 7> namen;
};
FeldListen ErstelleFeldNamen(gb::Datenbank &db);

// HTML font size 1 to 7 of a size in points.
int PointsToHTMLSize(int punkte);
// A styled note as HTML: the runs of its RTF with their fonts, sizes, colours and bold,
// italic and underline; the plain text when there is no RTF.
QString HTMLStyled(const QString &plain, const QString &styled);

// Texts: the names of the pages and files, the link text, the page foot.
QString ResInhaltsSeite();
QString BildSeite();
QString VorschauSeite();
QString NotizSeite();
QString HistorieSeite();
QString ErsatzSeite();
QString FunktionenSeite();
QString LebenSeite();
QString ZugbildungSeite();
QString ResDetail();
QString ResUntertitel();

} // namespace Export
