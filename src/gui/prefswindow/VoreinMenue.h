#pragma once

#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/TabPanel.h"

#include <QDialog>
#include <QPushButton>

#include <functional>
#include <memory>
#include <span>

class KategorienContainer;
class VoreinMenueAllgemein;
class VoreinMenueAusgabe;
class VoreinMenueExport;
class VoreinMenueListen;
class VoreinMenueSync;
class VorgabeSeite;

namespace VoreinSpeichern {
struct Auftrag;
}

// The preferences window: seven pages on a tab panel (General, Output, Export,
// Synchronization, Categories, Default values, Lists), left with OK or Cancel. Each page
// shows its stored values when the window opens; a change of a control, by the user or by
// code, marks its page; OK writes the marked pages in one transaction (the rules of each page
// are in core/prefs, VoreinSeiten and VoreinListen) and refreshes the program, or shows why
// it could not and stays open. The phone-sync server does not listen while the window is
// open. The window is modal and built anew for every opening. It keeps the tab panel, OK,
// Cancel and the transaction; each page is an object of its own with its controls, its flag,
// its loading and its values for OK.
class VoreinMenue : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSize DesignGroesse {664, 540};

    explicit VoreinMenue(QWidget *parent = nullptr);
    ~VoreinMenue() override;

    // The window while it is open (nullptr otherwise).
    static VoreinMenue *Offen();
    // Shows a new window modally and returns once it has closed.
    static void Zeige();

    // What OK refreshes above this window's floor (the main window's full rebuild); gui/app
    // fills it.
    static void SetzeGesamtAktualisierung(std::function<void()> fn);

    static std::span<const Formular::Element> Tabelle();
    const Formular::Form &Form() const { return *m_form; }
    template<class T> T *Hole(const char *name) const
    {
        return m_form->Hole<T>(QLatin1String(name));
    }

    // ---- The pages, each with its controls and its flag -------------------------------------
    VoreinMenueAllgemein &Allgemein() const { return *m_allgemein; }
    VoreinMenueAusgabe &Ausgabe() const { return *m_ausgabe; }
    VoreinMenueExport &Export() const { return *m_export; }
    VoreinMenueSync &Sync() const { return *m_sync; }
    VoreinMenueListen &Listen() const { return *m_listen; }

    // The catalogue's category editor and default-values page, each in its placeholder.
    KategorienContainer *KatContainer() const { return m_kategorien; }
    VorgabeSeite *Vorgaben() const { return m_vorgaben; }

    // ---- Controls, each named like its control ---------------------------------------------
    TabPanel *VoreinTab() const { return Hole<TabPanel>(__func__); }
    QPushButton *Abbrechen() const { return Hole<QPushButton>(__func__); }
    QPushButton *OK() const { return Hole<QPushButton>(__func__); }

    // ---- Handlers ----------------------------------------------------------------------------
    void OK_Action();
    void Abbrechen_Action();

    // What OK would store now: the pages whose flag is set.
    VoreinSpeichern::Auftrag Auftrag() const;

    // Escape and the window manager's close act as Cancel.
    void reject() override;

    // ---- Texts -------------------------------------------------------------------------------
    static QString ResFensterTitel();
    static QString ResAllgemein();
    static QString ResAusgabe();
    static QString ResExport();
    static QString ResKategorien();
    static QString ResVorgabe();
    static QString ResLists();
    static QString ResEinheitenDP();
    static QString ResWaehrungDP();
    static QString ResNachkommastellen();
    static QString ResLaengeModellDP();
    static QString ResLaengeOrgDP();
    static QString ResDatumDP();
    static QString ResDatensicherungDP();
    static QString ResBackupVor();
    static QString ResBackupAuswahl();
    static QString ResBackupNach();
    static QString ResDatensicherungOrdnerDP();
    static QString ResMaximal();
    static QString ResDatensicherungen();
    static QString ResSonstigesDP();
    static QString ResUpdate();
    static QString ResAutoSpeichern();
    static QString ResAutoSeriennummer();
    static QString ResAutoSammlungsnummer();
    static QString ResListBildschirmDP();
    static QString ResHintergrund();
    static QString ResListenHintergrund();
    static QString ResListDruckerDP();
    static QString ResDialogAppearance();
    static QString ResDruckenDP();
    static QString ResDruckPDF();
    static QString HlpDruckPDF();
    static QString ResDruckCUPS();
    static QString HlpDruckCUPS();
    static QString ResSteckbriefSeite();
    static QString ResSteckbriefTrenn();
    static QString ResSteckbriefFormatiert();
    static QString ResBilderGroesseText();
    static QString ResBildergroesseMitte();
    static QString ResBildergroesseNach();
    static QString ResHTMLDP();
    static QString ResUebersichtDP();
    static QString ResErsatzteileDP();
    static QString ResNotizDP();
    static QString ResBilderHoeheText();
    static QString ResBilderHoehePixel();
    static QString ResTitelExport();
    static QString ResTrennzeichen();
    static QString ResTrennenSpaltenExport();
    static QString ResMobilDP();
    static QString ResiOSSyncDirekt();
    static QString ResIPAdresseDP();
    static QString ResPortDP();
    static QString HlpPort();
    static QString ResSemaphorenDP();
    static QString ResSemaAktiv();
    static QString ResSemaDateiDP();
    static QString ResSemaDatenbank();
    static QString ResSemaMountDP();
    static QString ResSemaEjectDP();
    static QString ResBenutzerNameDP();
    static QString ResSemaLetztAktivName();
    static QString ResListenTitel();
    static QString HlpHochButton();
    static QString HlpTiefButton();
    // Approved phones.
    static QString ResSyncWarnungText();
    static QString ResGeraeteDP();
    static QString ResEntfernen();
    // "^1" the phone's name.
    static QString ResGeraetEntfernenFrage();
    static QString ResGeraetEntfernenErklaerung();
    static QString ResGeraetNichtEntfernt();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void Baue();
    void Binde();
    void Lade();
    void Schliesse();

    std::unique_ptr<Formular::Form> m_form;
    std::unique_ptr<VoreinMenueAllgemein> m_allgemein;
    std::unique_ptr<VoreinMenueAusgabe> m_ausgabe;
    std::unique_ptr<VoreinMenueExport> m_export;
    std::unique_ptr<VoreinMenueSync> m_sync;
    std::unique_ptr<VoreinMenueListen> m_listen;
    KategorienContainer *m_kategorien = nullptr;
    VorgabeSeite *m_vorgaben = nullptr;
    bool m_geschlossen = false;
};
