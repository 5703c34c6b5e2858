#pragma once

#include "core/modeleditor/ModellSatz.h"
#include "gui/base/MenueFenster.h"
#include "gui/editor/ModellBearbeitenForm.h"
#include "gui/fields/FeldHandler.h"

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <map>

class QLineEdit;
class StyleContainer;

// The model editor: one model of the collection, new (insert mode) or existing (change mode).
// The form with its controls is ModellBearbeitenForm; this class holds the record's lifecycle:
// the mode set-ups, loading a row into the controls, change tracking, the checks behind OK,
// inserting and updating, stepping through the main list, closing and the menu commands. The
// record's computation is core's ModellSatz.
class ModellBearbeiten : public ModellBearbeitenForm, public MenueFenster, public FeldFenster
{
    Q_OBJECT

public:
    explicit ModellBearbeiten(QWidget *parent = nullptr);
    ~ModellBearbeiten() override;

    // The one editor, or nullptr before it is made or after it closed.
    static ModellBearbeiten *Offen();

    // ---- Mode set-ups ----------------------------------------------------------------------
    // A new model: the series text and the selected indexes of the main window's filter popups,
    // in this order (0 the first entry, -1 no selection); an index above 0 chooses that entry,
    // the category levels one row up (the editor's category popups have no empty entry).
    void SetzeEinfuegen(const QString &baureihe, int haendler, int gesellschaft, int epoche,
                        int hersteller, int ort, int bewertung, int kategorie1, int protokoll,
                        int kategorie2, int kategorie3, int kategorie4, int kategorie5);
    // The model with that record ID, at that row of the main list (for stepping).
    void SetzeAendern(const QString &id, int position);
    // After a sub-record of the model changed elsewhere: re-check and rebuild the lists; typed
    // values stay.
    void Aktualisiere() override;

    bool IstEinfuegen() const { return !Aendern; }
    QString ID() const { return ModellID; }
    int Position() const { return int(ListIndex); }

    // ---- Record lifecycle ------------------------------------------------------------------
    // Loads the row into the controls; false (nothing changed) when no row has the ID.
    bool WerteEintragen(const QString &id);
    // Insert and update. False after a failure: the database is as it was, the user was told,
    // and the change flags stay set.
    bool DBEinfuegen();
    bool DBAenderung();
    void Testen();
    void DimOK() override;
    void DimVorZurueck();
    void SetzeDirty(bool &flag) override;
    bool EingabeAktiv() const override { return EingabeTesten; }
    bool IsGeaendert() const;
    void WechselVor();
    void WechselZurueck();
    bool DialogBlaettern(const QString &taste) override;

    // ---- Field handlers --------------------------------------------------------------------
    // The information buttons follow their popups' choices.
    void DimInfo();
    void ZusatzInfoAnzeigen(PopupMenu *popup, bool alle);
    // Selects the row of a preset or category popup when it names a value.
    void SetzePopup(int zeile, PopupMenu *popup);
    // The category cascade: one level rebuilt under the choice above, a stored path selected.
    void ErstelleKategorienListe(int ebene);
    void SetzeKategorienListe(int ebene, const QString &nummer);
    void SetzeKategorie(const std::array<QString, 5> &nummern);
    void Kategorie_Change(PopupMenu *popup);
    // The QR-code button follows the collection number.
    void DimQrKnopf();
    void SammlungsNrCode_Action();

    // A slot's picture in full (Bilder holds loaded pictures at their shown size).
    QImage VollBild(int slot);

    // What the form shows, and the form filled from values (change tracking is not touched).
    ModellSatz::Werte LeseWerte() const;
    void SchreibeWerte(const ModellSatz::Werte &werte);

    // ---- Events and handlers ---------------------------------------------------------------
    void Event_Open();
    void Event_Activate();
    void Event_Close();
    bool Event_KeyDown(const QString &taste);
    void OK_Action();
    void Abbrechen_Action();
    void RueckButton_Action();
    void VorButton_Action();
    bool MenuAction(const QString &name, int index) override;
    void EnableMenuItems() override;

    // The main list as the editor steps through it; the main window by default. Tests and
    // other openers may set their own.
    struct Liste
    {
        std::function<int()> anzahl;
        std::function<QString(int zeile)> id;
    };
    static void SetzeListe(Liste liste);

    // ---- State -----------------------------------------------------------------------------
    bool Aendern = false;
    QString ModellID;
    qint64 ListIndex = 0;
    bool EingabeTesten = false;
    std::array<QImage, 4> Bilder;
    std::array<bool, 4> BilderDirty {};
    std::array<QString, 4> BildPfad;
    bool AllgemeinDirty = false;
    bool ModellDirty = false;
    bool DigitalDirty = false;
    bool OriginalDirty = false;
    bool NotizDirty = false;
    bool DokuDirty = false;
    int TempPopIndex = 0;
    qint64 LetztListIndex = 0;

    // Validity of the checked fields, by their control ("Hoechst2" for a member of the set).
    bool &FeldOK(const QString &schluessel);
    bool Gueltig() const;
    // Formulas last typed into the formula fields; never stored, forgotten at every load.
    QString &Formel(const QString &element, int index = 0);
    bool FormelnLeer() const;

    // Texts
    static QString ResSpeichernFehler();
    static QString ResModellGeloescht();
    static QString ResUngueltigesFeld();
    static QString ResModellFehlt();
    static QString ResAufraeumenFehler();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void VerbindeHandler();
    void VerbindeFeld(const ModellSatz::Feld &f);
    void FuellePopups();
    bool &Dirty(ModellSatz::Bereich bereich);
    FeldHandler::Pruefung PruefungVon(const QString &schluessel) const;
    void OeffneFelder();
    void LadeListenWerte(const QString &key);
    void SpeichereListenWerte(const QString &key);
    ModellSatz::Bilder BildSlots() const;
    void LoescheFlags();
    bool SpeichereVorSchritt();
    bool Schritt(int richtung);
    QLineEdit *TextFeldVon(const QString &element, int index) const;
    QString Key() const;

    // Node maps: the handlers keep references to their flag and formula.
    std::map<QString, bool> m_ok;
    std::array<bool, 4> m_vorschau {};
    std::map<QString, QString> m_formeln;
    QString m_key; // the registry key while registered
    StyleContainer *m_stile = nullptr; // the note's style bar
    bool m_kaskade = false;
    bool m_schliesst = false;
};

namespace Fenster {
// The model editor's implicit instance, made on first use; not shown by itself.
::ModellBearbeiten &ModellBearbeiten();
} // namespace Fenster
