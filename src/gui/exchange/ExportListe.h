#pragma once

#include <QString>

class ListBox;

// The export commands of a list window, each called with the window's list box: the main
// window passes ganzeListe false (the user may choose the selected rows), the overview windows
// true. The rows in scope are copied before anything is written, and the progress window is
// modal while an export runs, so the list may not change under it.
namespace Export {

// Menu command "File...": the list as shown to a text file, name the proposed file name's stem.
void ExportiereDatei(const ListBox *liste, const QString &name, bool ganzeListe);
// Menu command "Clipboard": the list as tab-separated text on the clipboard.
void ExportiereClipboard(const ListBox *liste, bool ganzeListe);
// Menu command "XML...": the models of the rows (their record IDs) as exchange file.
void ExportiereXML(const ListBox *liste, const QString &name, bool ganzeListe);
// Menu command "HTML...": the models of the rows as web pages.
void ExportiereHTML(const ListBox *liste, bool ganzeListe);
// Menu commands "Excel..." and "Numbers...": nothing.
void ExportiereExcel(const ListBox *liste, bool ganzeListe);
void ExportiereNumbers(const ListBox *liste, bool ganzeListe, const QString &titel);

} // namespace Export
