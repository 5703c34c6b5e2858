#pragma once

#include "core/db/DBInterface.h"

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
QString VorgabeID2Text(const QString &id);

// The preset kinds (column Art) and the texts that name them in the editor's title.
QStringList VorgabeArten();
QString VorgabeTitel(const QString &art);

// The preset editor: shown modally for a title and a kind; returns the text of the cell edited
// last (empty when none). The catalogue installs it; the model editor installs what runs after
// the editor has closed.
using EditorFn = std::function<QString(const QString &titel, const QString &art)>;
void SetzeEditor(EditorFn fn);
void SetzeNachEditor(std::function<void()> fn);

#define GB_POPMENUE_ART(Name)                                                                      \
    void ErstellePop##Name(PopupMenu *popup, bool leer, bool editor);                              \
    void CheckVorgabe##Name(PopupMenu *popup, int vorher);
GB_POPMENUE_ART(Achsfolge)
GB_POPMENUE_ART(Aktion)
GB_POPMENUE_ART(Anschluss)
GB_POPMENUE_ART(BeleuchtArt)
GB_POPMENUE_ART(Bewertung)
GB_POPMENUE_ART(Decoder)
GB_POPMENUE_ART(DigSchnittstelle)
GB_POPMENUE_ART(Epoche)
GB_POPMENUE_ART(Ersatzteil)
GB_POPMENUE_ART(Funktion)
GB_POPMENUE_ART(Geschwindigkeit)
GB_POPMENUE_ART(Gesellschaften)
GB_POPMENUE_ART(Gleissystem)
GB_POPMENUE_ART(Haendler)
GB_POPMENUE_ART(Hersteller)
GB_POPMENUE_ART(KupplungsArt)
GB_POPMENUE_ART(Lackierung)
GB_POPMENUE_ART(Ladegut)
GB_POPMENUE_ART(Lieferant)
GB_POPMENUE_ART(Massstab)
GB_POPMENUE_ART(MinRadius)
GB_POPMENUE_ART(MotorTyp)
GB_POPMENUE_ART(Ort)
GB_POPMENUE_ART(Pantograph)
GB_POPMENUE_ART(Protokoll)
GB_POPMENUE_ART(Stromsystem)
GB_POPMENUE_ART(Tender)
GB_POPMENUE_ART(Zugbildung)
#undef GB_POPMENUE_ART

// ---- Unit, font and field-name popups --------------------------------------------------------

void ErstellePopLaengenEinheiten(PopupMenu *popup, const QString &aktuell);
void ErstellePopGewichtEinheiten(PopupMenu *popup, const QString &aktuell);
void ErstellePopLeistungEinheiten(PopupMenu *popup, const QString &aktuell);
void ErstellePopAnzugEinheiten(PopupMenu *popup, const QString &aktuell);
void ErstellePopGeschwEinheiten(PopupMenu *popup, const QString &aktuell);
void ErstellePopSchriftArten(PopupMenu *popup, const QString &aktuell);
void ErstellePopSchriftGroessen(PopupMenu *popup, qint64 aktuell, bool mitSystem);
void ErstellePopPDFSchriftArten(PopupMenu *popup);
void ErstellePopKonstanten(PopupMenu *popup, const QString &liste);
void ErstellePopSteckbriefTitelTexte(PopupMenu *popup);
void ErstelleBevelWebFetchVariablen(BevelButton *knopf);

} // namespace PopMenues
