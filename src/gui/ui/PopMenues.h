#pragma once

#include "core/queries/DBInterface.h"

#include <QString>

#include <functional>

class BevelButton;
class PopupMenu;

// Popups filled from the preset lists (with an optional empty first row and an optional last
// row that opens the preset editor) and from fixed lists: units, fonts, font sizes, the PDF
// writer's fonts, the data-sheet title choices and the web-fetch placeholders.
namespace PopMenues {

QString ResVorgabeAendern();
QString ResFetchVariablen();
QString SteckbriefTitelTexte();

// ---- Preset popups --------------------------------------------------------------------------

// Row text: the preset's Wert with "&" doubled; row tag: its ID.
void ErstellePopVorgabeWerte(PopupMenu *popup, const QString &art, bool leer, bool editor);
// Opens the preset editor when the popup's last row is chosen; true when it was shown, and
// neu then holds the text the editor handed back.
bool CheckVorgabeBearbeiten(PopupMenu *popup, const QString &titel, const QString &art,
                            QString &neu);
// The change of a kind's popup: opens the editor for the last row, then (after nachEditor, when
// given) fills the popup again and selects the new value or the previous index. True when the
// editor was shown.
bool CheckVorgabe(PopupMenu *popup, const QString &art, int vorher,
                  const std::function<void()> &nachEditor = {});
void SetzeVorgabe(PopupMenu *popup, const QString &id);
// A filter popup as the queries take it: its index and the tag of that row.
DBInterface::PopupWahl Wahl(const PopupMenu *popup);
QString RowTag2Index(const PopupMenu *popup);
void SetzeNeuWert(PopupMenu *popup, const QString &text);

// The preset kinds (column Art) and the texts that name them in the editor's title.
QString VorgabeTitel(const QString &art);

// The preset editor: shown modally for a title and a kind; returns the text of the cell edited
// last (empty when none). The catalogue installs it; the model editor installs what runs after
// the editor has closed.
using EditorFn = std::function<QString(const QString &titel, const QString &art)>;
void SetzeEditor(EditorFn fn);
void SetzeNachEditor(std::function<void()> fn);

// The popups of the kinds the windows show, and the change of those that open the editor.
void ErstellePopAktion(PopupMenu *popup, bool leer, bool editor);
void ErstellePopBewertung(PopupMenu *popup, bool leer, bool editor);
void ErstellePopEpoche(PopupMenu *popup, bool leer, bool editor);
void ErstellePopErsatzteil(PopupMenu *popup, bool leer, bool editor);
void ErstellePopGesellschaften(PopupMenu *popup, bool leer, bool editor);
void ErstellePopGleissystem(PopupMenu *popup, bool leer, bool editor);
void ErstellePopHaendler(PopupMenu *popup, bool leer, bool editor);
void ErstellePopHersteller(PopupMenu *popup, bool leer, bool editor);
void ErstellePopMassstab(PopupMenu *popup, bool leer, bool editor);
void ErstellePopOrt(PopupMenu *popup, bool leer, bool editor);
void ErstellePopProtokoll(PopupMenu *popup, bool leer, bool editor);
void ErstellePopZugbildung(PopupMenu *popup, bool leer, bool editor);
void CheckVorgabeAktion(PopupMenu *popup, int vorher);
void CheckVorgabeErsatzteil(PopupMenu *popup, int vorher);
void CheckVorgabeHersteller(PopupMenu *popup, int vorher);

// ---- Unit, font and field-name popups --------------------------------------------------------

void ErstellePopLaengenEinheiten(PopupMenu *popup, const QString &aktuell);
void ErstellePopGewichtEinheiten(PopupMenu *popup, const QString &aktuell);
void ErstellePopLeistungEinheiten(PopupMenu *popup, const QString &aktuell);
void ErstellePopAnzugEinheiten(PopupMenu *popup, const QString &aktuell);
void ErstellePopGeschwEinheiten(PopupMenu *popup, const QString &aktuell);
void ErstellePopSchriftArten(PopupMenu *popup, const QString &aktuell);
void ErstellePopSchriftGroessen(PopupMenu *popup, qint64 aktuell, bool mitSystem);
void ErstellePopKonstanten(PopupMenu *popup, const QString &liste);
void ErstellePopSteckbriefTitelTexte(PopupMenu *popup);
void ErstelleBevelWebFetchVariablen(BevelButton *knopf);

} // namespace PopMenues
