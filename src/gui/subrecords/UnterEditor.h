#pragma once

#include "core/prefs/Datenquelle.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/Abgleich.h"
#include "framework/Datenbank.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/MenueFenster.h"
#include "gui/subrecords/UnterFenster.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"

#include <QMainWindow>
#include <QPushButton>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>

// What a sub-record editor needs of the window that opened it. The opener fills it before it
// calls SetzeEinfuegen or SetzeAendern; a missing function counts as an empty list, a refresh
// that does nothing and an opener that is still open.
struct UnterEditorOeffner
{
    // After every save, so that the opener's list shows what was written.
    std::function<void()> aktualisiere;
    // The rows of the opener's list that the editor steps through, in the order shown.
    std::function<int()> anzahl;
    std::function<QString(int zeile)> id;
    // Whether the opener is still open on the parent record it opened the editor for. An
    // editor whose opener has gone writes nothing for it.
    std::function<bool()> offen;
};

// The frame shared by the sub-record editors (history entry, spare part, decoder function,
// train membership): a document window with the program's menu bar and a form built from a
// table, the two modes with their window keys, opening and closing, the keys, File > Close,
// and stepping through the opener's list with the save-or-ask step before it.
//
// A record editor derives from it, builds its form in its constructor (BaueForm), calls
// RahmenOeffnen from its own opening, and supplies the record's side: WerteEintragen,
// IsGeaendert, DBAenderung and DimOK. Every form has the controls OK, Abbrechen, RueckButton
// and VorButton; Text and Stile where the editor has a styled note.
class UnterEditor : public QMainWindow, public MenueFenster
{
    Q_OBJECT

public:
    struct Rahmen
    {
        QString name; // the window's object name
        QString einfuegenKey;
        QString aendernKey;
        QSize design; // content size below the menu bar
        QSize minimum; // content size below the menu bar
        // The stepping buttons are enabled only while OK is.
        bool schrittFolgtOK = true;
        // The registry restores the position only, not the size.
        bool nurPosition = false;
    };

    explicit UnterEditor(Rahmen rahmen, QWidget *parent = nullptr);
    ~UnterEditor() override;

    // ---- Form ------------------------------------------------------------------------------
    const Formular::Form &Form() const { return *m_form; }
    QWidget *Inhalt() const { return m_inhalt; }
    QWidget *Control(const QString &name, int index = -1) const;
    template<class T> T *Hole(const QString &name) const
    {
        return qobject_cast<T *>(Control(name));
    }
    QPushButton *OK() const { return Hole<QPushButton>(QStringLiteral("OK")); }
    QPushButton *Abbrechen() const { return Hole<QPushButton>(QStringLiteral("Abbrechen")); }
    BevelButton *RueckButton() const { return Hole<BevelButton>(QStringLiteral("RueckButton")); }
    BevelButton *VorButton() const { return Hole<BevelButton>(QStringLiteral("VorButton")); }
    TextArea *Text() const { return Hole<TextArea>(QStringLiteral("Text")); }
    QWidget *Stile() const { return Hole<QWidget>(QStringLiteral("Stile")); }
    // An item of the shared menu bar by name.
    MenuItem *Menue(const char *name, int index = 0) const;
    MenuItem *EditLoeschen() const { return Menue(__func__); }
    MenuItem *EditAlles() const { return Menue(__func__); }
    MenuItem *AblageSchliessen() const { return Menue(__func__); }

    // ---- Opener ----------------------------------------------------------------------------
    void SetzeOeffner(UnterEditorOeffner oeffner) { m_oeffner = std::move(oeffner); }
    // The same from the openers' side (UnterFenster): an opener that is gone answers as closed.
    void SetzeOeffner(const UnterFenster::Oeffner &oeffner);
    const UnterEditorOeffner &Oeffner() const { return m_oeffner; }
    int OeffnerAnzahl() const;
    QString OeffnerID(int zeile) const;
    void OeffnerAktualisieren() const;
    // False, after telling the user, when the opener has closed: nothing may be written.
    bool SchreibenErlaubt() const;

    // ---- Mode ------------------------------------------------------------------------------
    bool Aendern = false;
    qint64 ListIndex = 0;
    bool EingabeTesten = false;
    // The key of the mode; empty before the window is registered.
    QString Key() const;
    QString EinfuegenKey() const { return m_rahmen.einfuegenKey; }
    QString AendernKey() const { return m_rahmen.aendernKey; }
    bool Registriert() const { return m_registriert; }
    // Whether the window has begun to close (it is deleted later).
    bool Geschlossen() const { return m_schliesst; }
    // Whether the record has a stored row: changed, or new and saved.
    bool Gespeichert() const { return Aendern || m_eingefuegt; }
    // Whether the window holds input that no save took: a changed record, or a new one that
    // the user typed into.
    virtual bool HatUngespeichertes() const;
    // For an opener that closes or steps away from its record: a window with unsaved input
    // asks first, as its own Cancel does after a failed save. True when the window is closed
    // now; false when the user kept it (the opener then stays as it is).
    bool SchliesseFuerOeffner();
    // Its question alone, for a command that closes every window once all have answered: true
    // when nothing unsaved is here or the user lets it go. Closes nothing.
    bool FrageFuerOeffner();

    // ---- Frame operations ------------------------------------------------------------------
    bool DialogBlaettern(const QString &taste);
    // True when another record was loaded.
    bool WechselZurueck();
    bool WechselVor();
    void DimVorZurueck();
    bool Event_KeyDown(const QString &taste);

    // ---- What each editor supplies ---------------------------------------------------------
    // Loads the stored row into the controls; false (nothing changed) when there is none.
    virtual bool WerteEintragen(const QString &id) = 0;
    virtual bool IsGeaendert() const = 0;
    // Writes the controls into the stored row and refreshes the opener. False after a
    // failure: the database is as it was, the user was told, the window keeps its input.
    virtual bool DBAenderung() = 0;
    // Writes the controls as a new record; false as DBAenderung.
    virtual bool DBEinfuegen() = 0;
    virtual void DimOK() { }
    // Whether the fields hold values that may be written.
    virtual bool Gueltig() const;

    // A preset popup's change while input is checked: the preset editor's entry opens the
    // editor. The refill that follows selects rows itself; those are no choice of the user's,
    // so the check does not run again while one is under way.
    void VorgabeGeaendert(const std::function<void()> &pruefe);

    // A write the database refused, told as DBStoerung::Melde tells it.
    static void Fehler(const QString &spur, const gb::DBFehler &f);

    // A save that may find that another client (a second desktop, the phone) changed what this
    // window changed too: speichere tries once (see Konfliktfrage::Speichere); the question
    // shows each part with its values stored and typed, as the table's editor shows them, and
    // the answers go into basis for the next try. The save's result; false when cancelled.
    bool SpeichereAbgleich(
        const QString &tabelle, Abgleich::Basis &basis,
        const std::function<std::optional<bool>(QVector<Abgleich::Konflikt> &)> &speichere);
    // A part of the record by the labels of its controls (its key: their names joined by "+").
    QString TeilName(const QString &schluessel) const;

    // The note as RTF, as the text area gives it; and the note set from stored RTF, or from
    // the plain text when there is none or it does not read.
    QString StyledText() const;
    void SetzeStyledText(const QString &plain, const QString &styled);
    // The RTF the text area gives for a stored note: what a loaded note compares with.
    QString StyledNorm(const QString &plain, const QString &styled) const;

    // Selects the preset row of a stored ID, the first row when none has it; never the last
    // row that opens the preset editor: with no preset row nothing is selected.
    static void SetzeVorgabe(PopupMenu *popup, const QString &id);
    // Selects the first row whose shown text is the text; the selection stays when none is.
    static void SetzePopWert(PopupMenu *popup, const QString &text);

    // Binds the styled-text tool bar in the container Stile to its text area. Without one
    // installed the frame puts the program's tool bar there, following the area's selection.
    using StileBinder = std::function<void(QWidget *stile, QTextEdit *text)>;
    static void SetzeStileBinder(StileBinder fn);

    // Texts
    static QString ResOeffnerGeschlossen();
    static QString ResEintragFehlt();
    static QString ResEintragWeg();
    static QString ResUngueltigesFeld();
    static QString ResSpeichernFehler();
    static QString ResNichtGespeichert();
    static QString ResUngespeichert();

protected:
    // Builds the form's controls from the table.
    void BaueForm(std::span<const Formular::Element> tabelle);
    // The frame's part of the opening: the dialog preparation with OK and Cancel (their places
    // exchanged), the Return and Escape keys, the buttons bound. Record editors call it first
    // in their own opening.
    void RahmenOeffnen();
    // Registers the window under the mode's key: the open flag, the Window menu and the stored
    // geometry.
    void Registriere(bool aendern);
    // For SetzeAendern when the record is gone (another client deleted it since the opener's
    // list was built): the user told, the window closed before it was shown, the opener's
    // lists rebuilt. False, for SetzeAendern to return.
    bool EintragWeg();

    // OK: writes the record, new or changed, while the fields are valid, and closes the window
    // when that worked; a failed save keeps the window and its input.
    virtual void OK_Action();
    virtual void Abbrechen_Action();
    virtual void Event_Activate() { }
    // The closing after the geometry was stored under key; key is empty when the window was
    // never registered.
    virtual void Event_Close(const QString &key) { Q_UNUSED(key) }
    // Before the window closes or steps: the editors it opened itself are let go, each asking
    // for its unsaved input (SchliesseFuerOeffner). False when one of them was kept.
    virtual bool UnterfensterFreigeben() { return true; }
    // Backspace while no field takes it; true when used.
    virtual bool Rueckschritt() { return false; }
    // A menu item of the window's own; File > Close is the frame's.
    virtual bool Menue_Action(const QString &name)
    {
        Q_UNUSED(name)
        return false;
    }

    bool MenuAction(const QString &name, int index) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // The database and settings the record is written to and the window works with.
    Datenquelle m_daten = GlobaleDaten::ProgrammQuelle();

private:
    bool Schritt(int richtung);
    // Whether the window may close when the user closes it: after a failed save only once the
    // user agreed to lose the entries.
    bool DarfSchliessen();

    Rahmen m_rahmen;
    QWidget *m_inhalt;
    std::unique_ptr<Formular::Form> m_form;
    UnterEditorOeffner m_oeffner;
    bool m_registriert = false;
    bool m_schliesst = false;
    bool m_vorgabePruefung = false;
    bool m_nichtGespeichert = false; // the last save failed; the entries live here only
    bool m_eingefuegt = false; // the new record was saved
    bool m_eingabe = false; // the user typed into the form since it was set up or loaded
};
