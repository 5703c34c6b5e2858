// The menu commands of the main window and the menu items it enables.

#include "gui/mainwindow/Modelle.h"

#include "gui/mainwindow/Hauptliste.h"

#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"
#include "gui/exchange/ExportListe.h"
#include "gui/output/ListenDruck.h"
#include "gui/output/SteckbriefDrucken.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/Finden.h"

#include <QPushButton>

// Runs the command whose name matches exactly and returns true for it whatever came of it, so a
// cancelled find also counts as handled. False means that no branch knew the name. The enabled
// state is not asked here: EnableMenuItems holds back the commands that need complete rows, so a
// new command that reads m_liste belongs in its last list too.
bool Modelle::MenuAction(const QString &name, int index)
{
    Q_UNUSED(index)
    if (name == QLatin1String("AblageDrucken")) {
        Drucken::DruckeListe(m_liste, false, windowTitle());
        return true;
    }
    if (name == QLatin1String("ExportierenPDF")) {
        Drucken::ExportiereListePDF(m_liste, false, windowTitle());
        return true;
    }
    if (name == QLatin1String("AblageSteckbrief")) {
        Steckbrief::DruckeSteckbrief(m_liste);
        return true;
    }
    // For a name that is no export, ExportBefehl returns false without doing anything, and the
    // comparison goes on below.
    if (ExportBefehl(name))
        return true;
    if (name == QLatin1String("AblageSchliessen")) {
        close();
        return true;
    }
    if (name == QLatin1String("EditLoeschen")) {
        Loesche();
        return true;
    }
    if (name == QLatin1String("EditAlles")) {
        DialogHilfsroutinen::AllesSelektieren(m_liste);
        return true;
    }
    if (name == QLatin1String("BearbeitenFinden")) {
        // Every find starts afresh; the stored search is not handed over.
        Finden dialog(this);
        dialog.SetzeWert(m_liste, true);
        dialog.exec();
        // Taken over however the dialog ended, since the result of exec() is not looked at;
        // whether it is empty later decides if the search can be repeated.
        FindeInfo = dialog.GetWert();
        return true;
    }
    if (name == QLatin1String("BearbeitenErneutfinden")) {
        // The returned value replaces the one passed in, so a further repeat starts from the last
        // one's result.
        FindeInfo = ErneutFinden::ErneutFinden(m_liste, FindeInfo);
        return true;
    }
    return false;
}

bool Modelle::ExportBefehl(const QString &name)
{
    if (name == QLatin1String("ExportierenDatei"))
        Export::ExportiereDatei(m_liste, windowTitle(), false);
    else if (name == QLatin1String("ExportierenClipboard"))
        Export::ExportiereClipboard(m_liste, false);
    else if (name == QLatin1String("ExportierenXML"))
        Export::ExportiereXML(m_liste, windowTitle(), false);
    else if (name == QLatin1String("ExportierenHTML"))
        Export::ExportiereHTML(m_liste, false);
    else if (name == QLatin1String("ExportierenExcel"))
        Export::ExportiereExcel(m_liste, false);
    else if (name == QLatin1String("ExportierenNumbers"))
        Export::ExportiereNumbers(m_liste, false, windowTitle());
    else
        return false;
    return true;
}

void Modelle::EnableMenuItems()
{
    const HauptMenue *bar = HauptMenue::Instanz();
    const auto setze = [bar](const char *name, bool an) { bar->SetzeAn(name, an); };
    setze("AblageDrucken", true);
    setze("ExportierenClipboard", true);
    setze("ExportierenDatei", true);
    setze("ExportierenExcel", true);
    setze("ImportierenClipboard", true);
    setze("ImportierenDatei", true);
    setze("ImportierenExcel", true);
    setze("BearbeitenFinden", true);
    setze("BearbeitenErneutfinden", !FindeInfo.isEmpty());
    // Follows the delete button, whose state has to be up to date before this runs.
    setze("EditLoeschen", Loeschen()->isEnabled());
    // Rows still being read beside the window are empty: nothing prints, exports, selects or
    // searches them.
    if (m_hauptliste->BautNebenher()) {
        // Has to stay behind the calls above, because the later call for a name wins:
        // AblageDrucken is first switched on, then off again here. The imports and EditLoeschen
        // are not in the list and keep their state.
        for (const char *name :
             {"AblageDrucken", "ExportierenPDF", "AblageSteckbrief", "ExportierenDatei",
              "ExportierenClipboard", "ExportierenXML", "ExportierenHTML", "ExportierenExcel",
              "ExportierenNumbers", "EditAlles", "BearbeitenFinden", "BearbeitenErneutfinden"})
            setze(name, false);
    }
}
