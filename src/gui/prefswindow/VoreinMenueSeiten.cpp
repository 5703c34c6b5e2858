#include "gui/prefswindow/VoreinMenue.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/VoreinSeiten.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/ui/PopMenues.h"

// The Export page: its values when the window opens and the rules that act while the user
// changes them. Setting a control here runs its change handler as the
// user's change does; the opening step clears the page flags afterwards.

void VoreinMenue::LadeExport()
{
    Voreinstellungen &vor = *GlobaleDaten::VorEin;
    const VoreinSeiten::Export e = VoreinSeiten::LadeExport(vor);
    SteckbriefSeiten()->setChecked(e.seite);
    DimSteckbriefTrenn();
    SteckbriefTrenn()->setChecked(e.trenn);
    SteckbriefFormatiert()->setChecked(e.formatiert);
    PopMenues::ErstellePopSteckbriefTitelTexte(SteckbriefTitel());
    SteckbriefTitel()->SetzeIndex(std::min(e.titel, SteckbriefTitel()->ZeilenAnzahl() - 1));
    BildergroesseVon()->SetzeIndex(e.bildVon);
    BildergroesseBis()->SetzeIndex(e.bildBis);
    HTMLUebersicht()->setText(e.uebersicht);
    HTMLHistorie()->setText(e.historie);
    HTMLErsatz()->setText(e.ersatz);
    HTMLFunktionen()->setText(e.funktionen);
    HTMLZug()->setText(e.zug);
    HTMLLeben()->setText(e.leben);
    HTMLNotiz()->setText(e.notiz);
    HTMLVorschauHoehe()->setText(e.vorschauHoehe);
    TitelExport()->setChecked(e.titelExport);
    ExportTrenn()->SetzeIndex(e.exportTrenn);
}

void VoreinMenue::DimSteckbriefTrenn()
{
    SteckbriefTrenn()->setEnabled(!SteckbriefSeiten()->isChecked());
}
