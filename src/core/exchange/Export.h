#pragma once

#include "core/mainlist/ListenQuelle.h"

#include <QString>

#include <functional>

// The exports of a list window: the question which rows, the list as shown to a text file or
// to the clipboard, and the copy of the open database file. The exchange file is in
// ExportXML, the web pages in ExportHTML. Every export first copies the rows it takes
// (ListenQuellen::Schnappschuss), so a window that rebuilds or closes its list meanwhile
// changes nothing.
namespace Export {

using Umfang = ListenQuellen::Umfang;

// Which rows: all, without asking, when nothing is selected or ganzeListe is set; else the
// user chooses between the whole list, the selected entries and cancel.
Umfang TesteMarkiert(const ListenQuelle &liste, bool ganzeListe);
// Asks as TesteMarkiert and copies the rows in scope into zeilen; Keine when cancelled.
Umfang NimmZeilen(const ListenQuelle &liste, bool ganzeListe, ListenTabelle &zeilen);

// A cell as exported: "X" when the cell has a tag (a picture), else its text.
QString GetZelle(const ListenQuelle &liste, int zeile, int spalte);
// A value as a field of a delimited line: as it is, but in double quotes with its own quotes
// doubled (RFC 4180) when it holds the separator, a quote or a line break, which would
// otherwise shift the fields after it. The tabular import reads such a field back.
void HaengeFeldAn(QString &text, const QString &wert, const QString &trenner);
// Every row of the list as lines: the headings first when titel is set, cells joined by the
// separator (each as HaengeFeldAn writes it), each line ended by zeilenEnde.
QString ListenText(const ListenQuelle &liste, const QString &trenner, bool titel,
                   const QString &zeilenEnde);
// The same into a file; false (and no file) when it cannot be written. schritt runs after
// every line.
bool SchreibeListe(const QString &pfad, const ListenQuelle &liste, const QString &trenner,
                   bool titel, const std::function<void()> &schritt = {});

// The text file of a list: scope question, save dialog (name + ".txt"), the file with the
// separator and heading rule of the preferences.
void ExportiereDatei(const ListenQuelle &liste, const QString &name, bool ganzeListe);
// The clipboard text of a list (tab-separated, system line ends); a null text when cancelled.
QString ClipboardText(const ListenQuelle &liste, bool ganzeListe);
// The two spreadsheet exports do nothing.
void ExportiereExcel(const ListenQuelle &liste, bool ganzeListe);
void ExportiereNumbers(const ListenQuelle &liste, bool ganzeListe, const QString &titel);

// Texts
QString ResExportMeldung();
QString ResGesamteListe();
QString ResMarkierteEintraege();
QString ResGleichDatei();

} // namespace Export
