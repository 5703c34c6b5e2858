#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <span>

class AufAbPfeile;
class BevelButton;
class PopupMenu;
class QCloseEvent;
class QKeyEvent;
class QCheckBox;
class QLineEdit;
class QTextEdit;
class QWidget;
class TextFeld;

// What a window with single-value fields offers their handlers: the change-tracking gate, the
// section flags, the check of OK, the keys that step through records or delete list entries,
// and the refresh after a preset list was edited. The model editor and the sub-record editors
// implement it.
class FeldFenster
{
public:
    virtual ~FeldFenster() = default;
    // False while the window writes a record into its fields: nothing then counts as a change.
    virtual bool EingabeAktiv() const = 0;
    // Sets the flag while input counts.
    virtual void SetzeDirty(bool &flag) = 0;
    // Enables OK by the validity flags and marks the checked fields.
    virtual void DimOK() = 0;
    // A key the fields hand on (Page Up, Page Down, Backspace); true when it was used.
    virtual bool DialogBlaettern(const QString &taste) = 0;
    // After the preset editor closed: re-check the fields and rebuild the lists.
    virtual void Aktualisiere() = 0;
};

// The handlers of the single-value fields, bound to the events of their controls. The flags
// passed by reference belong to the window and must outlive its controls.
namespace FeldHandler {

// ---- Common steps -----------------------------------------------------------------------------

// The mouse-down of a text field or area: the text context menu on a contextual click; the
// click is never consumed.
bool KontextKlick(QLineEdit *feld);
bool KontextKlick(QTextEdit *feld);
// The screen point at the top-left corner of a button, where a popup opened by it goes.
QPoint OrtVon(const QWidget *knopf);
// Keys go to the field's own handling first (when given), the rest to the window; the mouse
// to the context menu.
void BindeTasten(FeldFenster &fenster, TextFeld *feld,
                 std::function<bool(const QString &taste)> eigene = {});

// ---- Stepping and closing ----------------------------------------------------------------------

// The keys a window's fields hand on: Backspace runs rueckschritt (true when it was used),
// Page Up steps to the record before, Page Down to the one after. True when the key was used.
bool Blaettern(const QString &taste, const std::function<bool()> &rueckschritt,
               const std::function<void()> &zurueck, const std::function<void()> &vor);
// Whether the changes are saved before a step to another record: at once with automatic saving,
// else when the user agrees.
bool SpeichernVorSchritt(bool automatisch);
// A key pressed in the window: to eigene first (true when it used the key), the rest to weiter,
// the window's own handling.
void Tastendruck(QKeyEvent *event, const std::function<bool(const QString &taste)> &eigene,
                 const std::function<void()> &weiter);
// A close event of the window: a close the user asked for is refused while darf says no. True
// once, when the window closes for the first time and its closing is to be run; schliesst is
// set then.
bool Schliesst(QCloseEvent *event, bool &schliesst, const std::function<bool()> &darf);

// ---- Plain fields -----------------------------------------------------------------------------

// A text stored as typed: a change marks the section, keys go to the window.
void BindeText(FeldFenster &fenster, TextFeld *feld, bool &dirty);
// A check box: a change of its value marks the section.
void BindeSchalter(FeldFenster &fenster, QCheckBox *box, bool &dirty);
// A checked field: while input counts a change marks the section, runs the check into the
// validity flag and updates OK.
using Pruefung = std::function<bool(const QString &text)>;
// The text change alone of a checked field.
void BindePruefAenderung(FeldFenster &fenster, TextFeld *feld, bool &dirty, bool &ok,
                         Pruefung pruefung);
void BindeGeprueft(FeldFenster &fenster, TextFeld *feld, bool &dirty, bool &ok,
                   Pruefung pruefung);

// ---- Dates ------------------------------------------------------------------------------------

// A date field with its calendar button: leaving writes the date anew in the preference
// format, Control with the up or down arrow steps it by a calendar day, the button opens the
// date picker.
// pruefung replaces the plain date check (empty or a date) where the window needs more.
void BindeDatum(FeldFenster &fenster, TextFeld *feld, BevelButton *kalender, bool &dirty,
                bool &ok, Pruefung pruefung = {});
bool PruefeDatum(const QString &text);
// Opens the date picker at the button, writes its result into the field, re-checks it.
void KalenderEingabe(FeldFenster &fenster, QLineEdit *feld, const QWidget *knopf, bool &ok,
                     const Pruefung &pruefung = {});

// ---- Formulas, amounts and measured values ----------------------------------------------------

enum class FormelArt {
    Betrag, // an amount in the currency settings
    Zahl, // a decimal number
};
// A field that takes a plain value or a formula: getting the focus shows the stored formula,
// leaving evaluates a formula (the result, or "Error"), the field keeps the formula background
// while the window is open. A value typed over the result gives the formula up.
void BindeFormel(FeldFenster &fenster, TextFeld *feld, bool &dirty, bool &ok, QString &formel,
                 FormelArt art, Pruefung pruefung = {});
bool PruefeFormelFeld(FormelArt art, const QString &text);
// The form's background again, when the field's formula is given up.
void SetzeTextNormal(QLineEdit *feld);

// Which quantity a unit button converts.
enum class Groesse { Laenge, Gewicht, Leistung, Anzug, Geschwindigkeit };
// The unit button of a measured-value field: caption the unit of the preferences; pressing it
// marks the section and runs the unit popup into the field. With nurBekannte the button is
// enabled only for a unit the popup offers.
void BindeEinheit(FeldFenster &fenster, BevelButton *knopf, TextFeld *feld, bool &dirty,
                  bool &ok, Groesse groesse, const QString &einheit, bool nurBekannte,
                  Pruefung pruefung = {});
// Runs the unit popup for the field at the button; the field's text afterwards is the result.
void EinheitEingabe(QLineEdit *feld, const QWidget *knopf, Groesse groesse,
                    const QString &einheit);

// ---- Counters ---------------------------------------------------------------------------------

// A whole number with arrows: an arrow steps the number by one and selects it; Control with the
// up or down arrow key steps it too.
void BindeZaehler(FeldFenster &fenster, TextFeld *feld, AufAbPfeile *pfeile, bool &dirty,
                  bool &ok, bool leerErlaubt, Pruefung pruefung = {});

// ---- Preset popups ----------------------------------------------------------------------------

// A popup of one preset kind with the empty row and the row that opens the preset editor. The
// editor opens only for the user's own pick of that row; afterwards the window is refreshed and
// the popup refilled. vorher is the row remembered when the mouse went down (one for all the
// window's popups); nachWahl runs after every change while input counts (the information
// buttons' state).
void BindeVorgabe(FeldFenster &fenster, PopupMenu *popup, const QString &art, bool &dirty,
                  int &vorher, std::function<void()> nachWahl = {});
// Fills the popup of the kind with both extra rows.
void FuelleVorgabe(PopupMenu *popup, const QString &art);
// Selects the row when it names a preset value (above 0, before the editor row).
void SetzePopup(int zeile, PopupMenu *popup);

// An information button beside a preset popup: shows the contact details of the chosen value,
// all of them or the note alone.
void BindeInfo(BevelButton *knopf, PopupMenu *popup, bool alle);
struct InfoKnopf
{
    BevelButton *knopf;
    PopupMenu *popup;
};
// Enables each button exactly while its popup shows a preset value.
void DimInfo(std::span<const InfoKnopf> knoepfe);
void ZusatzInfoAnzeigen(PopupMenu *popup, bool alle);

} // namespace FeldHandler
