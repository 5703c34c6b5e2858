#pragma once

#include "core/mainlist/ModellListeFilter.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/base/MenueFenster.h"
#include "gui/ui/DialogHilfsroutinen.h"

#include <QDate>
#include <QMainWindow>
#include <QPoint>

#include <array>
#include <functional>
#include <memory>

class BevelButton;
class CopyListe;
class Hauptliste;
class PopupMenu;
class QLabel;
class QProgressBar;
class QPushButton;
class TabPanel;
class TextFeld;
namespace Formular {
class Form;
}

// The main window: the filter panel at the top, the list of models in the middle and the record
// buttons at the bottom. The list itself is bound by Hauptliste; the panel's rules live in
// core (ModellListe::FilterStand). The window keeps its state in the settings table.
class Modelle : public QMainWindow, public MenueFenster
{
    Q_OBJECT

public:
    explicit Modelle(QWidget *parent = nullptr);
    ~Modelle() override;

    // The open main window, or nullptr.
    static Modelle *Offen();
    // The main list as the model editor steps through it; set again whenever this window opens
    // the editor, since an overview may have handed it its own list.
    static ModellBearbeiten::Liste EditorListe();

    // ---- Controls ------------------------------------------------------------------------------
    TabPanel *ErweitertBereich() const;
    PopupMenu *Gesellschaft() const;
    PopupMenu *Epoche() const;
    PopupMenu *Massstab() const;
    PopupMenu *Protokoll() const;
    PopupMenu *GleisSystem() const;
    PopupMenu *Bewertung() const;
    PopupMenu *Ort() const;
    PopupMenu *Zug() const;
    PopupMenu *Haendler() const;
    PopupMenu *Hersteller() const;
    PopupMenu *Kategorie(int n) const; // levels 1 to 5
    PopupMenu *FilterArt() const;
    QLabel *Label(const QString &name) const; // any of the 21 labels by name
    QLabel *Hinweis() const;
    QLabel *AnzahlAus() const;
    TextFeld *VerkaufsDatumBis() const;
    TextFeld *KaufDatumBis() const;
    TextFeld *VerkaufsDatumVon() const;
    TextFeld *KaufDatumVon() const;
    TextFeld *ErstProduktJahr() const;
    TextFeld *LetztProduktJahr() const;
    TextFeld *Baureihe() const;
    TextFeld *Filter() const;
    BevelButton *VerkaufsDatumBisKalender() const;
    BevelButton *KaufDatumBisKalender() const;
    BevelButton *VerkaufsDatumVonKalender() const;
    BevelButton *KaufDatumVonKalender() const;
    QPushButton *Aktualisieren() const;
    QPushButton *Einfuegen() const;
    QPushButton *Aendern() const;
    QPushButton *Loeschen() const;
    QPushButton *Kopieren() const;
    QPushButton *ErweitertButton() const;
    QProgressBar *InArbeit() const;
    CopyListe *HauptlisteBox() const;
    // The control of that name (the category popups by index 1 to 5).
    QWidget *Element(const QString &name, int index = -1) const;
    // The control's place in content coordinates (below the menu bar).
    QRect Platz(const QWidget *w) const;
    // The main list binding.
    Hauptliste &Liste() const;

    // ---- State ---------------------------------------------------------------------------------
    QString FindeInfo;
    int PositionEingeblendet = 0;
    int PositionAusgeblendet = 0;
    const ModellListe::FilterStand &Stand() const { return m_stand; }
    // The panel as it stands now.
    ModellListe::FilterWerte LeseFilterWerte() const;

    // ---- Public operations ---------------------------------------------------------------------
    // Builds the list with the panel's current values (busy wheel shown meanwhile).
    void Aktualisiere();
    // The same with the list's rows read beside the window's thread, which goes on meanwhile
    // (Hauptliste::AktualisiereNebenher): the busy wheel shows until they are in.
    void AktualisiereNebenher();
    // Also refills the filter popups and the column titles.
    void GesamtAktualisiere();
    void DimButtons();
    // A read-only run (a damaged file kept as it is) says so in a line below the list, and its
    // record buttons stay off.
    void ZeigeSchreibschutz();
    QString GetID(int zeile) const;
    int GetListAnzahl() const;
    void Einfuege();
    void Aendere();
    void KopiereModell();
    void Loesche();

    // The panel rules (the window's share of the list building).
    void DimAktualisiere();
    void SetzeEinAusGeblendet();
    void SetzeLetztWerte();
    void KaufDatumTesten();
    void VerkaufsDatumTesten();
    void ProduktJahreTesten();
    void ErstelleKategorienListe(int ebene);

    // ---- Window events -------------------------------------------------------------------------
    void Event_Open();
    void Event_Activate();
    bool Event_KeyDown(const QString &taste);
    void Event_Close();
    void EnableMenuItems() override;
    bool MenuAction(const QString &name, int index) override;
    // The Export menu's list commands; false for any other name.
    bool ExportBefehl(const QString &name);

    // ---- Handlers ------------------------------------------------------------------------------
    void Kategorie_Change(int n);
    void ErweitertButton_Action();
    void Aktualisieren_Action();
    void Datum_LostFocus(TextFeld *feld);
    // The calendar button of a date field: picks a date, writes it and tests that field.
    void KalenderEingabe(TextFeld *feld, BevelButton *knopf, bool &ok);

    // The date picker (the calendar popup); tests replace it. Returns an invalid date when
    // the user cancelled.
    using DatumWaehler = std::function<QDate(QWidget *fenster, QPoint ort, const QDate &start)>;
    static void SetzeDatumWaehler(DatumWaehler fn);

    // The content's smallest height: the list and the hint keep a usable height.
    int MinInhaltHoehe() const;

    // Texts of the window
    static QString ResFensterTitel();
    static QString HlpFilter();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BaueFormular();
    void VerbindeHandler();
    void FuelleVorgaben();
    // The ten preset popups anew, each keeping its chosen preset.
    void FuelleVorgabeListen();
    void StelleWiederHer();
    void SpeichereWerte();
    void SchreibeKategorien(int ab);
    void SetzeMinimum();
    template<class T> T *Hole(const char *name, int index = -1) const;

    std::unique_ptr<Formular::Form> m_form;
    QWidget *m_inhalt = nullptr;
    QLabel *m_schreibschutz = nullptr;
    CopyListe *m_liste = nullptr;
    std::unique_ptr<Hauptliste> m_hauptliste;
    ModellListe::FilterStand m_stand;
    std::array<ModellListe::KategorieEbene, 5> m_ebenen;
    DialogHilfsroutinen::LetztKategorien m_letztKategorie {};
    bool m_registriert = false;
    bool m_geoeffnet = false;
    bool m_kaskade = false;
};

namespace Fenster {
// The main window, created and shown when it is not open.
::Modelle &Modelle();
} // namespace Fenster
