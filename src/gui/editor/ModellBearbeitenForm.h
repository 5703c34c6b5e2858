/*
 * Lets an editor window work with its many controls as typed objects, although they are created at
 * run time from tables and kept in a Formular::Form instead of in members. The constructor creates
 * the content widget, Baue fills the form from the tables, and from then on each control accessor
 * is a lookup in that form by the accessor's own name, followed by a class check. The menu
 * accessors follow the same naming scheme but ask the shared HauptMenue instance, so they do not
 * depend on the form. Nothing that goes through the form may run before Baue has created it.
 */
#pragma once

#include "gui/base/HauptMenue.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TabPanel.h"
#include "gui/ui/TextFeld.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

// A declaration is enough here because the header only stores and returns a pointer. Code that
// connects to the client's signals or calls it must include the Qt header itself.
class QNetworkAccessManager;

// The model editor's window and form: the window settings, the 236 controls built from the
// tables of ModellBearbeitenForm*.cpp (header area, the six pages of the tab panel, the
// buttons below it), the accessors of every control and of every menu item by name, and the
// window's own texts. The editor (ModellBearbeiten) derives from it and binds the events that
// each control's table row lists (Formular::Ereignisse) to its handlers.
class ModellBearbeitenForm : public QMainWindow
{
    Q_OBJECT

public:
    // The content's size as designed, below the menu bar; the width is fixed.
    static constexpr QSize DesignGroesse {950, 800};
    // Counts the content alone, so the constructor adds the menu bar's height before using it as
    // the window's minimum. With a menu bar 25 high the window can shrink to 750 + 25 = 775.
    static constexpr int MinHoehe = 750;
    // Goes into setMaximumSize as it stands, without the menu bar's height, so it bounds the whole
    // window and not just the content. The width passed with it is the design width, the same as
    // in the minimum, and this is what keeps the width fixed.
    static constexpr int MaxHoehe = 32000;

    // Pages of the tab panel Auswahl.
    enum Seite {
        // The values start at 0 and rise by one, because ControlSeite returns the panel's
        // zero-based page index and callers compare the two. The order here must therefore stay
        // the order of the pages in the panel.
        SeiteModell,
        // Page 1, although Baue works through the Original() table before the Digital() table. A
        // page number cannot be read off the order in which the tables are built.
        SeiteDigital,
        SeiteOriginal,
        SeiteZugbildung,
        SeiteNotiz,
        // The last value, 5. ControlSeite takes its upper bound from the panel's SeitenAnzahl()
        // and not from this enum, so a new page is searched at once but has no name until a value
        // is added here.
        SeiteDokumente,
    };

    // Gives the content its design size before Baue, since the controls are placed against that
    // size. Only then does it set the window's limits, where the menu bar's height comes in: with
    // a menu bar 25 high the window opens at 950 by 825. Baue runs while the derived editor is not
    // yet constructed, so no override or member of the editor can take part in building; it has to
    // bind its handlers afterwards.
    explicit ModellBearbeitenForm(QWidget *parent = nullptr);
    // Members are destroyed before the QMainWindow base deletes the child widgets, so m_form is
    // already gone while the controls are being torn down. A handler that can still fire during
    // that phase must not call the accessors.
    ~ModellBearbeitenForm() override;

    // The form: every control by name (and member index), in build order.
    const Formular::Form &Form() const { return *m_form; }
    // The central widget below the menu bar, on which the form is built. It belongs to the window,
    // so callers must not delete it.
    QWidget *Inhalt() const { return m_inhalt; }
    // For callers that have the name only at run time; the result is a plain QWidget that they
    // must cast themselves. The index goes to the form unchecked, unlike in Glied. ControlIndex
    // answers a control outside any set with the lowest int, not with the -1 that is the default
    // here, so its result must be translated before it is passed back in.
    QWidget *Control(const QString &name, int index = -1) const;
    // A control's member index in its set, or the lowest int for a control in no set.
    static int ControlIndex(const QWidget *w);
    // The page of Auswahl a control lies on; -1 for the controls outside the tab panel.
    int ControlSeite(const QWidget *w) const;

    // ---- Controls, each named like its control --------------------------------------------
    // Each looks up the control registered under its own name (__func__); nullptr when there
    // is none of that name and kind.
    // Labels
    QLabel *KategorieText() const { return Hole<QLabel>(__func__); }
    // The method's name is the lookup key, so renaming the method alone still compiles but makes
    // it search for a control that the tables do not list. Method and table row have to be renamed
    // together, and so does the cast type when the control's class changes.
    QLabel *BaureiheText() const { return Hole<QLabel>(__func__); }
    QLabel *BetriebsNrText() const { return Hole<QLabel>(__func__); }
    QLabel *AchsfolgeText() const { return Hole<QLabel>(__func__); }
    QLabel *GesellschaftText() const { return Hole<QLabel>(__func__); }
    QLabel *TenderText() const { return Hole<QLabel>(__func__); }
    QLabel *HerstellerText() const { return Hole<QLabel>(__func__); }
    QLabel *EpocheText() const { return Hole<QLabel>(__func__); }
    QLabel *ArtikelNrText() const { return Hole<QLabel>(__func__); }
    QLabel *OrtText() const { return Hole<QLabel>(__func__); }
    QLabel *BewertungText() const { return Hole<QLabel>(__func__); }
    QLabel *SerienNrText() const { return Hole<QLabel>(__func__); }
    QLabel *LaengeText() const { return Hole<QLabel>(__func__); }
    QLabel *LackierungText() const { return Hole<QLabel>(__func__); }
    QLabel *HaendlerText() const { return Hole<QLabel>(__func__); }
    QLabel *KatalogPreisText() const { return Hole<QLabel>(__func__); }
    // The currency label next to the price is a control of its own, separate from both the caption
    // KatalogPreisText and the input field KatalogPreis.
    QLabel *KatalogPreisWaehrung() const { return Hole<QLabel>(__func__); }
    QLabel *KaufPreisText() const { return Hole<QLabel>(__func__); }
    QLabel *KaufPreisWaehrung() const { return Hole<QLabel>(__func__); }
    QLabel *AktuellerWertText() const { return Hole<QLabel>(__func__); }
    QLabel *AktuellerWertWaehrung() const { return Hole<QLabel>(__func__); }
    QLabel *VerkaufsPreisText() const { return Hole<QLabel>(__func__); }
    // Spelt with a small p, whereas VerkaufsPreis and VerkaufsPreisText have a capital one. The
    // spelling is handed to the lookup exactly as it stands here, so it must not be evened out on
    // this side only.
    QLabel *VerkaufspreisWaehrung() const { return Hole<QLabel>(__func__); }
    QLabel *VerkaufsDatumText() const { return Hole<QLabel>(__func__); }
    // Captions are mostly named after their field with Text appended. The field here is itself
    // called Text, which gives TextText; OrgText and OrgTextText are formed the same way.
    QLabel *TextText() const { return Hole<QLabel>(__func__); }
    QLabel *GleisSystemText() const { return Hole<QLabel>(__func__); }
    QLabel *AnzahlText() const { return Hole<QLabel>(__func__); }
    QLabel *KaufDatumText() const { return Hole<QLabel>(__func__); }
    QLabel *AngAchsenText() const { return Hole<QLabel>(__func__); }
    QLabel *BeleuchtArtText() const { return Hole<QLabel>(__func__); }
    QLabel *HaftreifenText() const { return Hole<QLabel>(__func__); }
    QLabel *KupplungsArtText() const { return Hole<QLabel>(__func__); }
    QLabel *MotorTypText() const { return Hole<QLabel>(__func__); }
    QLabel *PantographText() const { return Hole<QLabel>(__func__); }
    QLabel *SchwungmasseText() const { return Hole<QLabel>(__func__); }
    QLabel *LetztProduktJahrText() const { return Hole<QLabel>(__func__); }
    QLabel *ErstProduktJahrText() const { return Hole<QLabel>(__func__); }
    QLabel *LadegutText() const { return Hole<QLabel>(__func__); }
    // The caption of the field Aufschrift, but its key has no t before Text. Code that derives
    // caption names by appending Text to a field name would ask for AufschriftText and miss this
    // one.
    QLabel *AufschrifText() const { return Hole<QLabel>(__func__); }
    QLabel *MassstabText() const { return Hole<QLabel>(__func__); }
    QLabel *MinRadiusText() const { return Hole<QLabel>(__func__); }
    QLabel *ModellGewichtText() const { return Hole<QLabel>(__func__); }
    QLabel *SammlungsNrText() const { return Hole<QLabel>(__func__); }
    QLabel *AnschlussText() const { return Hole<QLabel>(__func__); }
    QLabel *DecoderText() const { return Hole<QLabel>(__func__); }
    QLabel *DigitalAdresseText() const { return Hole<QLabel>(__func__); }
    QLabel *ProtokollText() const { return Hole<QLabel>(__func__); }
    QLabel *DigitalSchnittstelleText() const { return Hole<QLabel>(__func__); }
    QLabel *BauartText() const { return Hole<QLabel>(__func__); }
    QLabel *GattungText() const { return Hole<QLabel>(__func__); }
    QLabel *LieferantText() const { return Hole<QLabel>(__func__); }
    QLabel *LieferNrText() const { return Hole<QLabel>(__func__); }
    QLabel *AbnahmeText() const { return Hole<QLabel>(__func__); }
    QLabel *AusmusterungText() const { return Hole<QLabel>(__func__); }
    QLabel *VerschrottungText() const { return Hole<QLabel>(__func__); }
    QLabel *OriginalGewichtText() const { return Hole<QLabel>(__func__); }
    QLabel *LeistungText() const { return Hole<QLabel>(__func__); }
    QLabel *LuepText() const { return Hole<QLabel>(__func__); }
    QLabel *AnzugText() const { return Hole<QLabel>(__func__); }
    QLabel *ErstBaujahrText() const { return Hole<QLabel>(__func__); }
    QLabel *LetztBaujahrText() const { return Hole<QLabel>(__func__); }
    QLabel *MotorText() const { return Hole<QLabel>(__func__); }
    QLabel *GetriebeText() const { return Hole<QLabel>(__func__); }
    QLabel *AntriebText() const { return Hole<QLabel>(__func__); }
    QLabel *OrgTextText() const { return Hole<QLabel>(__func__); }
    QLabel *ZStellungText() const { return Hole<QLabel>(__func__); }
    QLabel *BaujahrText() const { return Hole<QLabel>(__func__); }
    // Captions belong to popup menus as well as to text fields: StromSystem is a PopupMenu. The
    // caption's name does not tell which class the control beside it has.
    QLabel *StromSystemText() const { return Hole<QLabel>(__func__); }
    // Text fields
    TextFeld *Baureihe() const { return Hole<TextFeld>(__func__); }
    // The cast in Hole accepts TextFeld and classes derived from it. A control of the right name
    // but another class yields nullptr, just as a missing one does, so the caller cannot tell the
    // two cases apart.
    TextFeld *BetriebsNr() const { return Hole<TextFeld>(__func__); }
    TextFeld *ArtikelNr() const { return Hole<TextFeld>(__func__); }
    TextFeld *SerienNr() const { return Hole<TextFeld>(__func__); }
    TextFeld *Laenge() const { return Hole<TextFeld>(__func__); }
    TextFeld *KatalogPreis() const { return Hole<TextFeld>(__func__); }
    TextFeld *KaufPreis() const { return Hole<TextFeld>(__func__); }
    TextFeld *AktuellerWert() const { return Hole<TextFeld>(__func__); }
    TextFeld *VerkaufsPreis() const { return Hole<TextFeld>(__func__); }
    TextFeld *VerkaufsDatum() const { return Hole<TextFeld>(__func__); }
    // The input field itself, not a string: it returns the control registered as Text, and the
    // content has to be read from that control.
    TextFeld *Text() const { return Hole<TextFeld>(__func__); }
    TextFeld *Anzahl() const { return Hole<TextFeld>(__func__); }
    TextFeld *KaufDatum() const { return Hole<TextFeld>(__func__); }
    TextFeld *AngAchsen() const { return Hole<TextFeld>(__func__); }
    TextFeld *Haftreifen() const { return Hole<TextFeld>(__func__); }
    TextFeld *Schwungmasse() const { return Hole<TextFeld>(__func__); }
    TextFeld *LetztProduktJahr() const { return Hole<TextFeld>(__func__); }
    TextFeld *ErstProduktJahr() const { return Hole<TextFeld>(__func__); }
    TextFeld *Aufschrift() const { return Hole<TextFeld>(__func__); }
    TextFeld *ModellGewicht() const { return Hole<TextFeld>(__func__); }
    TextFeld *SammlungsNr() const { return Hole<TextFeld>(__func__); }
    TextFeld *DigitalAdresse() const { return Hole<TextFeld>(__func__); }
    TextFeld *Bauart() const { return Hole<TextFeld>(__func__); }
    TextFeld *Gattung() const { return Hole<TextFeld>(__func__); }
    TextFeld *LieferNr() const { return Hole<TextFeld>(__func__); }
    TextFeld *Abnahme() const { return Hole<TextFeld>(__func__); }
    TextFeld *Ausmusterung() const { return Hole<TextFeld>(__func__); }
    TextFeld *Verschrottung() const { return Hole<TextFeld>(__func__); }
    TextFeld *OriginalGewicht() const { return Hole<TextFeld>(__func__); }
    TextFeld *Leistung() const { return Hole<TextFeld>(__func__); }
    TextFeld *Luep() const { return Hole<TextFeld>(__func__); }
    TextFeld *Anzug() const { return Hole<TextFeld>(__func__); }
    TextFeld *ErstBaujahr() const { return Hole<TextFeld>(__func__); }
    TextFeld *LetztBaujahr() const { return Hole<TextFeld>(__func__); }
    TextFeld *Motor() const { return Hole<TextFeld>(__func__); }
    TextFeld *Getriebe() const { return Hole<TextFeld>(__func__); }
    TextFeld *Antrieb() const { return Hole<TextFeld>(__func__); }
    // rows 1 to 3
    TextFeld *Hoechst(int index) const { return Glied<TextFeld>(__func__, index); }
    // A single control again, fetched without an index. Hoechst above goes through Glied because
    // its rows share one name and differ only in their index.
    TextFeld *OrgText() const { return Hole<TextFeld>(__func__); }
    TextFeld *ZStellung() const { return Hole<TextFeld>(__func__); }
    TextFeld *Baujahr() const { return Hole<TextFeld>(__func__); }
    // Bevel buttons
    BevelButton *AchsfolgeInfo() const { return Hole<BevelButton>(__func__); }
    // Baue gives every BevelButton in the form the focus policy Qt::NoFocus. It finds them by
    // class and not by name, so a button added to the tables gets the same treatment without
    // further code.
    BevelButton *GesellschaftInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *TenderInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *RueckButton() const { return Hole<BevelButton>(__func__); }
    BevelButton *VorButton() const { return Hole<BevelButton>(__func__); }
    BevelButton *HerstellerInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *EpocheInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *OrtInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *BewertungInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *LaengeEinheit() const { return Hole<BevelButton>(__func__); }
    // slots 0 to 3 (captions "1" to "4")
    BevelButton *BildAuswahl(int index) const { return Glied<BevelButton>(__func__, index); }
    // The indexed accessors do not shift their argument, and the sets start at different numbers.
    // BildAuswahl(0) is the button captioned 1, while the first speed row is Hoechst(1); a loop
    // copied from one set to the other is off by one.
    BevelButton *LackierungInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *HaendlerInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *VerkaufsDatumKalender() const { return Hole<BevelButton>(__func__); }
    BevelButton *GleisSystemInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *KaufDatumKalender() const { return Hole<BevelButton>(__func__); }
    BevelButton *BeleuchtArtInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *KupplungsArtInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *MotorTypInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *PantographInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *LadegutInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *MassstabInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *MinRadiusInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *ModellGewichtEinheit() const { return Hole<BevelButton>(__func__); }
    BevelButton *SammlungsNrCode() const { return Hole<BevelButton>(__func__); }
    BevelButton *DecoderInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *AnschlussInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *ProtokollInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *DigitalSchnittstelleInfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *FunkImportListe() const { return Hole<BevelButton>(__func__); }
    // The i of info is small here, unlike in the other Info buttons. As the name is the key,
    // LieferantInfo would be a different lookup.
    BevelButton *Lieferantinfo() const { return Hole<BevelButton>(__func__); }
    BevelButton *AbnahmeKalender() const { return Hole<BevelButton>(__func__); }
    BevelButton *AusmusterungKalender() const { return Hole<BevelButton>(__func__); }
    BevelButton *VerschrottungKalender() const { return Hole<BevelButton>(__func__); }
    BevelButton *OriginalGewichtEinheit() const { return Hole<BevelButton>(__func__); }
    BevelButton *LeistungEinheit() const { return Hole<BevelButton>(__func__); }
    BevelButton *LuepEinheit() const { return Hole<BevelButton>(__func__); }
    BevelButton *AnzugEinheit() const { return Hole<BevelButton>(__func__); }
    // rows 1 to 3
    BevelButton *HoechstEinheit(int index) const { return Glied<BevelButton>(__func__, index); }
    // Like the other Kalender buttons, it carries the name of a text field, here ZStellung, with a
    // suffix. Nothing in this class connects the two; the shared stem is only a naming rule.
    BevelButton *ZStellungKalender() const { return Hole<BevelButton>(__func__); }
    // Popup menus
    // levels 1 to 5
    PopupMenu *Kategorie(int index) const { return Glied<PopupMenu>(__func__, index); }
    // Kategorie above is a set whose levels start at 1, so a loop over it runs from 1 to 5. Level
    // 0 would pass the check in Glied, which stops negative numbers only, and would be looked up
    // in the form.
    PopupMenu *Achsfolge() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Gesellschaft() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Tender() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Hersteller() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Epoche() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Ort() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Bewertung() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Lackierung() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Haendler() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *GleisSystem() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *BeleuchtArt() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *KupplungsArt() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *MotorTyp() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Pantograph() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Ladegut() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Massstab() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *MinRadius() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Anschluss() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Decoder() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Protokoll() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *DigitalSchnittstelle() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Lieferant() const { return Hole<PopupMenu>(__func__); }
    // rows 1 to 3
    PopupMenu *HoechstArt(int index) const { return Glied<PopupMenu>(__func__, index); }
    // The rows of HoechstArt, Hoechst and HoechstEinheit use the same numbers, so one index from 1
    // to 3 addresses the kind, the value and the unit of one speed row. This menu stands outside
    // those rows.
    PopupMenu *StromSystem() const { return Hole<PopupMenu>(__func__); }
    // Push buttons
    QPushButton *Abbrechen() const { return Hole<QPushButton>(__func__); }
    // Baue passes Abbrechen to StandardKnoepfe::Setze and nullptr in the other button's place, so
    // this button is not registered there. Code that wants it to act as the window's standard
    // button has to arrange that itself.
    QPushButton *OK() const { return Hole<QPushButton>(__func__); }
    // The prefix ties a group together: the Hist buttons go with HistListe and HistInArbeit, and
    // Funk, Leben and Zug follow the same pattern with their own four buttons, list and busy
    // wheel.
    QPushButton *HistEinfuegen() const { return Hole<QPushButton>(__func__); }
    QPushButton *HistAendern() const { return Hole<QPushButton>(__func__); }
    QPushButton *HistLoeschen() const { return Hole<QPushButton>(__func__); }
    QPushButton *HistKopieren() const { return Hole<QPushButton>(__func__); }
    QPushButton *FunkEinfuegen() const { return Hole<QPushButton>(__func__); }
    QPushButton *FunkAendern() const { return Hole<QPushButton>(__func__); }
    QPushButton *FunkLoeschen() const { return Hole<QPushButton>(__func__); }
    QPushButton *FunkKopieren() const { return Hole<QPushButton>(__func__); }
    QPushButton *LebenEinfuegen() const { return Hole<QPushButton>(__func__); }
    QPushButton *LebenAendern() const { return Hole<QPushButton>(__func__); }
    QPushButton *LebenLoeschen() const { return Hole<QPushButton>(__func__); }
    QPushButton *LebenKopieren() const { return Hole<QPushButton>(__func__); }
    QPushButton *ZugKopieren() const { return Hole<QPushButton>(__func__); }
    QPushButton *ZugLoeschen() const { return Hole<QPushButton>(__func__); }
    QPushButton *ZugAendern() const { return Hole<QPushButton>(__func__); }
    QPushButton *ZugEinfuegen() const { return Hole<QPushButton>(__func__); }
    // The document group differs from the four record groups: it has its own six buttons, and its
    // list DokuListe is a ListBox, not a CopyListe. Code written for the record lists cannot
    // simply be pointed at it.
    QPushButton *DokuUrl() const { return Hole<QPushButton>(__func__); }
    QPushButton *DokuDatei() const { return Hole<QPushButton>(__func__); }
    QPushButton *DokuBild() const { return Hole<QPushButton>(__func__); }
    QPushButton *DokuNotiz() const { return Hole<QPushButton>(__func__); }
    QPushButton *DokuOeffnen() const { return Hole<QPushButton>(__func__); }
    QPushButton *DokuLoeschen() const { return Hole<QPushButton>(__func__); }
    // Check boxes
    QCheckBox *Gesupert() const { return Hole<QCheckBox>(__func__); }
    // The state of the box is held by the control alone; this class keeps no copy that would need
    // updating.
    QCheckBox *OriginalVerpackung() const { return Hole<QCheckBox>(__func__); }
    QCheckBox *Sound() const { return Hole<QCheckBox>(__func__); }
    QCheckBox *Rauch() const { return Hole<QCheckBox>(__func__); }
    QCheckBox *Sondermodell() const { return Hole<QCheckBox>(__func__); }
    // Busy wheels
    QProgressBar *HistInArbeit() const { return Hole<QProgressBar>(__func__); }
    // Fetched as a QProgressBar, so the caller has its range and visibility at hand. The class
    // itself neither starts nor stops a wheel; that is left to the code that runs the work.
    QProgressBar *FunkInArbeit() const { return Hole<QProgressBar>(__func__); }
    QProgressBar *LebenInArbeit() const { return Hole<QProgressBar>(__func__); }
    QProgressBar *ZugInArbeit() const { return Hole<QProgressBar>(__func__); }
    QProgressBar *DokuInArbeit() const { return Hole<QProgressBar>(__func__); }
    // Record lists (copy and paste as records)
    CopyListe *HistListe() const { return Hole<CopyListe>(__func__); }
    // One of four lists of this class. A new record list needs its row in the tables and an
    // accessor of exactly the same name here.
    CopyListe *FunkListe() const { return Hole<CopyListe>(__func__); }
    CopyListe *LebenListe() const { return Hole<CopyListe>(__func__); }
    CopyListe *ZugListe() const { return Hole<CopyListe>(__func__); }
    // Up/down arrows
    AufAbPfeile *AnzahlArrows() const { return Hole<AufAbPfeile>(__func__); }
    // The arrows share their stem with a text field: AngAchsenArrows goes with AngAchsen, as
    // AnzahlArrows does with Anzahl. Both are separate entries in the form and are looked up
    // independently.
    AufAbPfeile *AngAchsenArrows() const { return Hole<AufAbPfeile>(__func__); }
    AufAbPfeile *HaftreifenArrows() const { return Hole<AufAbPfeile>(__func__); }
    AufAbPfeile *SchwungmasseArrows() const { return Hole<AufAbPfeile>(__func__); }
    // The picture of the chosen slot
    Leinwand *Bild() const { return Hole<Leinwand>(__func__); }
    // The frame of the speed rows
    QGroupBox *HoechstBox() const { return Hole<QGroupBox>(__func__); }
    // The document list
    ListBox *DokuListe() const { return Hole<ListBox>(__func__); }
    // The note
    TextArea *NotizFeld() const { return Hole<TextArea>(__func__); }
    // The note's tool bar: a container that the styled-text bar fills
    QWidget *Stile() const { return Hole<QWidget>(__func__); }
    // The tab panel
    TabPanel *Auswahl() const { return Hole<TabPanel>(__func__); }
    // The picture download client; the editor binds its events Error, DownloadComplete,
    // ReceiveProgress and HeadersReceived.
    QNetworkAccessManager *BildSocket() const { return m_bildSocket; }

    // ---- Menu items of the menu bar, each named like its item -----------------------------
    // Looked up anew at each call, since the start-up may remove an item.
    MenuItem *AblageMenu() const { return Menue(__func__); }
    // The name is passed on with index 0, the default of Menue. The lookup goes to the shared menu
    // object, so keeping the returned pointer would bypass the fresh search that allows for items
    // being removed.
    MenuItem *AblageDatenbank() const { return Menue(__func__); }
    MenuItem *AblageDatei() const { return Menue(__func__); }
    MenuItem *LokalNeu() const { return Menue(__func__); }
    MenuItem *LokalOeffnen() const { return Menue(__func__); }
    MenuItem *PostgreSQL() const { return Menue(__func__); }
    MenuItem *PostgreSQLNeu() const { return Menue(__func__); }
    MenuItem *PostgreSQLOeffnen() const { return Menue(__func__); }
    MenuItem *DatenbankSeparator() const { return Menue(__func__); }
    MenuItem *AblageSchliessen() const { return Menue(__func__); }
    // The number is part of the name and not an index: the lookup asks for UntitledMenu10 with
    // index 0. The numbering has gaps, with no UntitledMenu3 for example, so these names cannot be
    // produced by counting.
    MenuItem *UntitledMenu10() const { return Menue(__func__); }
    MenuItem *AblagePapierformat() const { return Menue(__func__); }
    MenuItem *AblageDrucken() const { return Menue(__func__); }
    MenuItem *AblageSteckbrief() const { return Menue(__func__); }
    MenuItem *UntitledMenu9() const { return Menue(__func__); }
    MenuItem *AblageReduzieren() const { return Menue(__func__); }
    MenuItem *AblageReorg() const { return Menue(__func__); }
    MenuItem *AblageRetten() const { return Menue(__func__); }
    MenuItem *UntitledItem() const { return Menue(__func__); }
    MenuItem *AblageExportieren() const { return Menue(__func__); }
    MenuItem *ExportierenDatei() const { return Menue(__func__); }
    MenuItem *ExportierenXML() const { return Menue(__func__); }
    MenuItem *ExportierenExcel() const { return Menue(__func__); }
    MenuItem *ExportierenNumbers() const { return Menue(__func__); }
    MenuItem *ExportierenClipboard() const { return Menue(__func__); }
    MenuItem *ExportierenBild() const { return Menue(__func__); }
    MenuItem *ExportierenHTML() const { return Menue(__func__); }
    MenuItem *ExportierenPDF() const { return Menue(__func__); }
    MenuItem *ExportierenDB() const { return Menue(__func__); }
    MenuItem *AblageImportieren() const { return Menue(__func__); }
    MenuItem *ImportierenDatei() const { return Menue(__func__); }
    MenuItem *ImportierenXML() const { return Menue(__func__); }
    MenuItem *ImportierenExcel() const { return Menue(__func__); }
    MenuItem *ImportierenNumbers() const { return Menue(__func__); }
    MenuItem *ImportierenClipboard() const { return Menue(__func__); }
    MenuItem *ImportierenBild() const { return Menue(__func__); }
    MenuItem *ImportierenDB() const { return Menue(__func__); }
    MenuItem *FileSynchronisation() const { return Menue(__func__); }
    MenuItem *SyncExportKomplett() const { return Menue(__func__); }
    MenuItem *SyncExportGeaendert() const { return Menue(__func__); }
    MenuItem *UntitledSeparator2() const { return Menue(__func__); }
    MenuItem *SyncImport() const { return Menue(__func__); }
    MenuItem *AblageWebFetch() const { return Menue(__func__); }
    // Checks the range before asking the menu: 1 and 9 are looked up, 0 and 10 return nullptr
    // straight away. Index 0 is what Menue uses for items that are not in a set, so it must not
    // reach the lookup here.
    MenuItem *WebFetch(int index) const; // 1 to 9
    MenuItem *WebFetchSeparator() const { return Menue(__func__); }
    MenuItem *WebFetchKonfig() const { return Menue(__func__); }
    MenuItem *AblageDatensicherung() const { return Menue(__func__); }
    MenuItem *UntitledMenu8() const { return Menue(__func__); }
    MenuItem *AblageBeenden() const { return Menue(__func__); }
    MenuItem *BearbeitenMenu() const { return Menue(__func__); }
    MenuItem *EditCut() const { return Menue(__func__); }
    MenuItem *EditCopy() const { return Menue(__func__); }
    MenuItem *EditPaste() const { return Menue(__func__); }
    MenuItem *EditLoeschen() const { return Menue(__func__); }
    MenuItem *UntitledMenu5() const { return Menue(__func__); }
    MenuItem *EditAlles() const { return Menue(__func__); }
    MenuItem *UntitledSeparator0() const { return Menue(__func__); }
    MenuItem *BearbeitenFinden() const { return Menue(__func__); }
    MenuItem *BearbeitenErneutfinden() const { return Menue(__func__); }
    MenuItem *UntitledMenu4() const { return Menue(__func__); }
    MenuItem *BearbeitenVollbild() const { return Menue(__func__); }
    MenuItem *UntitledSeparator() const { return Menue(__func__); }
    MenuItem *BearbeitenVoreinstellungen() const { return Menue(__func__); }
    MenuItem *Auswertung() const { return Menue(__func__); }
    MenuItem *BalkenAusgaben() const { return Menue(__func__); }
    MenuItem *BalkenEinnahmen() const { return Menue(__func__); }
    // Returns a menu item in spite of the prefix Res, which the static text functions further down
    // also carry. ResAuswertung is the other such case.
    MenuItem *ResGrafik() const { return Menue(__func__); }
    MenuItem *BalkenAktuellerWert() const { return Menue(__func__); }
    MenuItem *BalkenKatalogpreis() const { return Menue(__func__); }
    MenuItem *BalkenKaufpreis() const { return Menue(__func__); }
    MenuItem *ResAuswertung() const { return Menue(__func__); }
    MenuItem *AuswertungHistorie() const { return Menue(__func__); }
    MenuItem *AuswertungErsatzteile() const { return Menue(__func__); }
    MenuItem *AuswertungKategorien() const { return Menue(__func__); }
    MenuItem *AuswertungZugbildung() const { return Menue(__func__); }
    MenuItem *UntitledSeparator1() const { return Menue(__func__); }
    MenuItem *AuswertungTacho() const { return Menue(__func__); }
    MenuItem *FensterListe() const { return Menue(__func__); }
    MenuItem *Help() const { return Menue(__func__); }
    MenuItem *HelpMenueDoku() const { return Menue(__func__); }
    MenuItem *UpdateTesten() const { return Menue(__func__); }
    MenuItem *UntitledMenu2() const { return Menue(__func__); }
    MenuItem *AutorWeb() const { return Menue(__func__); }
    MenuItem *AutorMail() const { return Menue(__func__); }
    MenuItem *UntitledMenu1() const { return Menue(__func__); }
    MenuItem *ProduktWeb() const { return Menue(__func__); }
    MenuItem *HelpMenuDatenschutz() const { return Menue(__func__); }
    MenuItem *AutorForum() const { return Menue(__func__); }
    MenuItem *UntitledMenu0() const { return Menue(__func__); }
    MenuItem *AppleAbout() const { return Menue(__func__); }
    // Separators are items with names of their own, so they can be looked up and changed like any
    // entry.
    MenuItem *SeparatorX1() const { return Menue(__func__); }

    // ---- Texts of the window --------------------------------------------------------------
    static QString ResFenstertitel();
    // Static, so it can be read without a window. The constructor sets ResFenstertitel as the
    // title; this text comes into play only when other code sets it.
    static QString ResAendernTitel();
    // A read-only run's: the model is only looked at.
    static QString ResAnsehenTitel();
    static QString ResBetriebsnrDP();
    static QString ResSeriennrDP();
    static QString ResAktWertDP();
    static QString ResVerkaufspreisDP();
    static QString ResVerkaufsdatumDP();
    static QString ResDigitalAdresseDP();
    static QString ResDecoderDP();
    static QString HlpEinheitDialog();
    // The names of these text functions are not lookup keys, in contrast to the accessors above.
    // Renaming one is checked by the compiler and needs no change in the tables.
    static QString HlpHistListe();
    static QString ResFunkListe();
    static QString HlpFunkListe();
    static QString HlpFunkImportListe();
    static QString ResLebenListe();
    static QString HlpLebenListe();
    static QString ResZugListe();
    static QString HlpZugListe();
    static QString ResDokumente();
    static QString HlpDokuListe();
    static QString ResDokuURL();
    // Written with URL in capitals, while the button's accessor is DokuUrl. The text has to be
    // named explicitly and cannot be derived from the control's name.
    static QString HlpDokuURL();
    static QString ResDokuDatei();
    static QString HlpDokuDatei();
    static QString ResDokuBild();
    static QString HlpDokuBild();
    static QString ResDokuNotiz();
    static QString HlpDokuNotiz();
    static QString ResOeffnen();
    static QString ResDateiFehltText();
    static QString ResUebertragenText();
    static QString ResUebertragen();
    static QString ResWebFetchFortschritt();
    static QString ResFehlerWebFetchDatei();
    static QString ResFehlerWebFetchCode();

protected:
    // The control of that name and class; nullptr when there is none.
    template<class T> T *Hole(const char *name) const
    {
        // m_form is used without a check, so this may run only after Baue has created the form.
        // QLatin1String reads one character per byte, which suits plain ASCII names such as
        // Laenge; an umlaut in a UTF-8 source would become two characters and match nothing. With
        // T = QWidget, as in Stile, the class check accepts a control of any class.
        return qobject_cast<T *>(m_form->Element(QLatin1String(name)));
    }
    // A member of a control set; the sets have no member below 0.
    template<class T> T *Glied(const char *name, int index) const
    {
        // Negative indexes are cut off before the form is asked, because -1 is the value Control
        // uses by default for a control without an index. So Hoechst(-1) gives nullptr, while
        // Hoechst(2) is looked up as member 2. There is no upper check here, as the sets differ in
        // size.
        return index < 0 ? nullptr : qobject_cast<T *>(m_form->Element(QLatin1String(name), index));
    }
    // Asks HauptMenue::Instanz() and not this window's own menu bar, so it works without m_form.
    // What is changed on the returned item is changed on the shared menu object, not on a copy
    // held by this window.
    MenuItem *Menue(const char *name, int index = 0) const;

private:
    // Called once, by the constructor, after m_inhalt exists and has its design size. The tables
    // come first, since the later steps fetch controls through the accessors: Auswahl, NotizFeld,
    // Stile and Abbrechen must each have a row, and the first three are used without a null test.
    // The tab order is set once all tables are built, so that it covers every control.
    void Baue();

    // Created with the window as parent and made its central widget, so Qt deletes it. It must be
    // set before Baue, which hands it to the form.
    QWidget *m_inhalt = nullptr;
    // Empty until the first step of Baue. It is the only place where the controls can be found by
    // name; the class keeps no separate pointers to them, so there is none that could go stale.
    std::unique_ptr<Formular::Form> m_form;
    // Created at the end of Baue as a child of the window, which also deletes it. It is no widget
    // and has no row in the tables, so it needs this pointer and cannot be fetched with Hole.
    QNetworkAccessManager *m_bildSocket = nullptr;
};
