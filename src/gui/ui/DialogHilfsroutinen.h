#pragma once

#include "core/util/DialogPruefung.h"

#include <QPixmap>
#include <QString>

#include <array>
#include <functional>

class BevelButton;
class Leinwand;
class ListBox;
class PopupMenu;
class QAbstractButton;
class QLineEdit;
class QPainter;
class QRect;
class QTextEdit;
class QWidget;

// What every window shares: preparing it when it opens, field checks and marks, key stepping,
// list routines, remembered category choices, the refresh of the open list and chart windows,
// caution questions and the dark-mode look. The computations are in core/util/DialogPruefung.h.
namespace DialogHilfsroutinen {

// ---- Dialog preparation -------------------------------------------------------------------

// Gives the window's controls whose text size is 0 the forms' font at the size the Linux
// distribution calls for, popups that font and size whatever their own, raises popups by one
// pixel and fits the texts to their controls.
void DialogPrepare(QWidget *fenster);
// Exchanges the places of the accepting and the cancel button (the pair keeps its outer
// edges), then prepares the window when one is given.
void DialogPrepare(QWidget *fenster, QAbstractButton *ok, QAbstractButton *abbrechen);

// ---- Field checks, marks and key stepping -------------------------------------------------

void SetzeTextFehler(QLineEdit *feld, bool ok);
void SetzeTextFormel(QLineEdit *feld);
void SetzeTextFormelFehler(QLineEdit *feld, bool ok);
// What an amount field whose text holds no amount expects, by the currency settings (empty
// for a valid one, or a formula): in its tooltip, and while it has the focus at once beside
// it, so that the mark does not stand alone. The field's own tooltip comes back with a valid
// text.
void SetzeBetragHinweis(QLineEdit *feld, bool ok);
QString BetragErwartet();
// "^1" an amount with the thousands mark, "^2" the same without; and for a currency without
// a thousands mark.
QString ResBetragErwartet();
QString ResBetragErwartetEins();
void DatumTesten(const QLineEdit *feld, bool &ok);
// With the menu-shortcut modifier held: up and down step the field by a day (a number by
// one); true when the key was used.
bool AendereDatum(const QString &taste, QLineEdit *feld);
bool AendereZahl(const QString &taste, QLineEdit *feld);
void AllesSelektieren(QLineEdit *feld);
void AllesSelektieren(QTextEdit *feld);

// ---- List routines -------------------------------------------------------------------------

bool ListSprung(const QString &taste, ListBox *liste);
void AllesSelektieren(ListBox *liste);
void SetNichtSortieren(ListBox *liste);
// From a cell-background hook: fills the cell of an even row with the list colour while the
// preference is on.
void SchreibeListenHintergrund(QPainter &g, const QRect &zelle, int zeile);
void ScrollPositionSave(const ListBox *liste, qint64 &oben, qint64 &links);
void ScrollPositionRestore(ListBox *liste, qint64 oben, qint64 links);
// The window's width at which its list, which grows with it, shows every column whole, as far
// as the window's screen allows; never less than the window has.
int BreiteFuerListe(const QWidget *fenster, const ListBox *liste);

// Remembered category positions: entries 1 to 5 (entry 0 unused).
using LetztKategorien = std::array<qint64, 6>;
void SetzeLetztKategorie(const std::array<PopupMenu *, 5> &kategorie, LetztKategorien &letzt);
void SetzeLetztKategorie(qint64 wert, LetztKategorien &letzt);

// ---- Refresh of open windows ---------------------------------------------------------------

// Rebuilds the main list and refreshes each chart, overview, category distribution and train
// formation flagged open, in that order. Each window module installs its refresh under its
// open-window key ("Modelle" for the main list) when it is built.
void AktualisiereFenster();
void SetzeAktualisierung(const QString &key, std::function<void()> fn);
// The keys in refresh order after the main window.
QStringList AktualisierungsReihenfolge();

// ---- Caution and delete questions ----------------------------------------------------------

QString ResLoeschMeldung();
bool HazardLoeschen();
bool HazardCaution(const QString &meldung);
bool HazardCaution(const QString &meldung, const QString &aktion, const QString &abbrechen);
bool HazardCaution(const QString &meldung, const QString &erklaerung, const QString &aktion,
                   const QString &abbrechen);
// 2 action, 1 alternate, 0 otherwise.
qint64 HazardCaution(const QString &meldung, const QString &erklaerung, const QString &aktion,
                     const QString &alternativ, const QString &abbrechen);

// ---- Dark mode -----------------------------------------------------------------------------

QString ResBevelGroesseUnbekannt();
// Read from the palette every time (Qt 6.4 has no colour-scheme query).
bool DunkelModus();
void SetzeDarkMode(QTextEdit *bereich);
void SetzeBevelDarkIcon(BevelButton *knopf, const QPixmap &bild);
void SetzeBevelDarkButton(BevelButton *knopf);
void SetzeBevelDarkValue(BevelButton *knopf);
// The background picture for a bevel button of that size; null for a size without one.
QPixmap BevelHintergrund(int breite, int hoehe, bool aktiv);

} // namespace DialogHilfsroutinen
