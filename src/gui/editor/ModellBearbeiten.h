#pragma once

#include "core/modeleditor/ModellSatz.h"
#include "core/prefs/Datenquelle.h"
#include "core/prefs/OffeneDatenbank.h"
#include "gui/base/MenueFenster.h"
#include "gui/editor/ModellBearbeitenBilder.h"
#include "gui/editor/ModellBearbeitenDokumente.h"
#include "gui/editor/ModellBearbeitenForm.h"
#include "gui/editor/ModellBearbeitenWebBild.h"
#include "gui/fields/FeldHandler.h"
#include "gui/subrecords/UnterFenster.h"

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>

class QLineEdit;

class StyleContainer;
class UnterListen;

// The model editor: one model of the collection, new (insert mode) or existing (change mode).
// The form with its controls is ModellBearbeitenForm; this class holds the record's lifecycle:
// the mode set-ups, loading a row into the controls, change tracking, the checks behind OK,
// inserting and updating, stepping through the main list, closing and the menu commands. The
// record's computation is core's ModellSatz; the picture slots (Bilder), the picture from the
// web (Web) and the documents page (Dokus) are collaborators with their own state.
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
    // The model with that record ID, at that row of the main list (for stepping). False when
    // no model has the ID any more (another client deleted it since the opener's list was
    // built): the user was told, the editor closed unshown and the open lists rebuilt.
    bool SetzeAendern(const QString &id, int position);
    // After a sub-record of the model changed elsewhere: re-check and rebuild the lists; typed
    // values stay.
    void Aktualisiere() override;

    // Closes an editor whose set-up failed, without a word: the user is told the cause once,
    // and what closing stores could not be stored either.
    void VerwirfUnfertig();

    bool IstEinfuegen() const { return !Aendern; }
    QString ID() const { return ModellID; }
    int Position() const { return int(ListIndex); }
    const Datenquelle &Daten() const { return m_daten; }
    // Whether the window is closing or closed.
    bool Geschlossen() const { return m_schliesst; }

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
    // The question of its own close alone, for a command that closes every window once all
    // have answered: true when the window may go. The sub-record editors are not asked here
    // (UnterFenster::FragenAlle asks them); nothing closes.
    bool FrageVorSchliessen();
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

    // ---- Sub-record lists (ModellBearbeitenListen.cpp) ------------------------------------
    // For the sub-record editors: the list as shown, and copies of records under this model.
    QString GetHistID(int zeile) const;
    QString GetFunkID(int zeile) const;
    QString GetLebenID(int zeile) const;
    QString GetZugID(int zeile) const;
    void KopiereHistorie(const QString &id);
    void KopiereFunktion(const QString &id);
    void KopiereLeben(const QString &id);
    void KopiereZug(const QString &id);
    // What an editor of that kind opened from this window may ask of it.
    UnterFenster::Oeffner Oeffner(UnterFenster::Art art);

    void ErstelleHistListe();
    void ErstelleFunkListe();
    void ErstelleLebenListe();
    void ErstelleZugListe();
    void ErstelleListen();
    void EinfuegeHistorie();
    void AendereHistorie();
    void LoescheHistorie();
    void KopiereHistorie();
    void EinfuegeFunktion();
    void AendereFunktion();
    void LoescheFunktion();
    void KopiereFunktion();
    void EinfuegeLeben();
    void AendereLeben();
    void LoescheLeben();
    void KopiereLeben();
    void EinfuegeZug();
    void AendereZug();
    void LoescheZug();
    void KopiereZug();
    void DimButtons();
    void SchliesseUnterfenster();
    // Before the editor closes or leaves its model: the sub-record editors let go, each asking
    // for its unsaved input; false when the user kept one.
    bool UnterfensterFreigeben();
    void FunkImportListe_Action();
    // Takes over the decoder references of another model into the four popups.
    void SetzeFunkDaten(const QString &modellID);
    // The pick list of models with functions: the chosen model's ID, empty when cancelled.
    // Until that window exists the application installs it; tests their own.
    static void SetzeFunktionenListe(std::function<QString(const QString &ohne)> waehle);

    // ---- Pictures and the picture from the web -------------------------------------------
    ModellBearbeitenBilder Bilder {*this};
    ModellBearbeitenWebBild Web {*this};

    // ---- Documents ---------------------------------------------------------------------------
    ModellBearbeitenDokumente Dokus {*this};

    // ---- State -----------------------------------------------------------------------------
    bool Aendern = false;
    QString ModellID;
    qint64 ListIndex = 0;
    bool EingabeTesten = false;
    bool AllgemeinDirty = false;
    bool ModellDirty = false;
    bool DigitalDirty = false;
    bool OriginalDirty = false;
    bool NotizDirty = false;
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
    static QString ResModellWeg();
    static QString ResAufraeumenFehler();
    static QString ResNichtGespeichert();
    static QString ResErneut();
    static QString ResInKopie();
    static QString ResBildSlot();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *ziel, QEvent *event) override;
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
    void LoescheFlags();
    bool SpeichereVorSchritt();
    // The save run through the conflict question (ModellBearbeitenAbgleich.cpp): speichere
    // tries once (see Konfliktfrage::Speichere); werte is what it writes.
    bool SpeichereAbgleich(
        const std::function<std::optional<bool>(QVector<Abgleich::Konflikt> &)> &speichere,
        const ModellSatz::Werte &werte);
    // The name the form gives a part of the model ("Kategorie", "Notiz", "Bild1", a column).
    QString TeilName(const QString &schluessel) const;
    // Whether the window may close when the user closes it: after a failed save only once the
    // user agreed to lose the entries.
    bool DarfSchliessen();
    // A failed save told; sets m_erneut when the user asked to try it again.
    void MeldeSpeicherFehler(const gb::DBFehler &f);
    bool Schritt(int richtung);
    QLineEdit *TextFeldVon(const QString &element, int index) const;
    QString Key() const;

    // Node maps: the handlers keep references to their flag and formula.
    std::map<QString, bool> m_ok;
    std::map<QString, QString> m_formeln;
    ModellSatz::Basis m_basis; // the model as loaded, for the save
    void VerbindeListen();
    void KopiereMehrere(UnterFenster::Art art, const QStringList &ids);
    void LoescheAuswahl(CopyListe *liste, void (UnterListen::*loesche)(const QStringList &));

    // The database and settings the editor works on: the program's.
    Datenquelle m_daten = GlobaleDaten::ProgrammQuelle();
    QString m_key; // the registry key while registered
    StyleContainer *m_stile = nullptr; // the note's style bar
    bool m_kaskade = false;
    bool m_schliesst = false;
    bool m_nichtGespeichert = false; // the last save failed; the entries live here only
    bool m_erneut = false; // the user asked to try the failed save again
    bool m_eingefuegt = false; // the new model was saved
};

namespace Fenster {
// The model editor's implicit instance, made on first use; not shown by itself.
::ModellBearbeiten &ModellBearbeiten();
} // namespace Fenster
