#include "gui/prefswindow/VoreinMenue.h"

#include "core/catalog/VorgabeArten.h"
#include "core/prefs/VoreinSeiten.h"

#include <QCoreApplication>

// The window's own texts (the names of two kinds of the default-values page are the
// catalogue's); the English defaults stay as they are, trailing blanks included.

QString VoreinMenue::ResFensterTitel()
{
    return QCoreApplication::translate("VoreinMenue", "Options", "ResFensterTitel");
}

QString VoreinMenue::ResAllgemein()
{
    return QCoreApplication::translate("VoreinMenue", "General", "ResAllgemein");
}

QString VoreinMenue::ResAusgabe()
{
    return QCoreApplication::translate("VoreinMenue", "Output", "ResAusgabe");
}

QString VoreinMenue::ResExport()
{
    return QCoreApplication::translate("VoreinMenue", "Export", "ResExport");
}

QString VoreinMenue::ResKategorien()
{
    return QCoreApplication::translate("VoreinMenue", "Categories", "ResKategorien");
}

QString VoreinMenue::ResVorgabe()
{
    return QCoreApplication::translate("VoreinMenue", "Default values", "ResVorgabe");
}

QString VoreinMenue::ResLists()
{
    return QCoreApplication::translate("VoreinMenue", "Lists", "ResLists");
}

QString VoreinMenue::ResEinheitenDP()
{
    return QCoreApplication::translate("VoreinMenue", "Units:", "ResEinheitenDP");
}

QString VoreinMenue::ResWaehrungDP()
{
    return QCoreApplication::translate("VoreinMenue", "Currency:", "ResWaehrungDP");
}

QString VoreinMenue::ResNachkommastellen()
{
    return QCoreApplication::translate("VoreinMenue", "Decimal digits", "ResNachkommastellen");
}

QString VoreinMenue::ResLaengeModellDP()
{
    return QCoreApplication::translate("VoreinMenue", "Length (Model):", "ResLaengeModellDP");
}

QString VoreinMenue::ResLaengeOrgDP()
{
    return QCoreApplication::translate("VoreinMenue", "Length (Original):", "ResLaengeOrgDP");
}

QString VoreinMenue::ResDatumDP()
{
    return QCoreApplication::translate("VoreinMenue", "Date:", "ResDatumDP");
}

QString VoreinMenue::ResDatensicherungDP()
{
    return QCoreApplication::translate("VoreinMenue", "Backup:", "ResDatensicherungDP");
}

QString VoreinMenue::ResBackupVor()
{
    return QCoreApplication::translate("VoreinMenue", "Execute Backup", "ResBackupVor");
}

QString VoreinMenue::ResBackupAuswahl()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "always\rdaily\rweekly\rmonthly\rnever",
        "ResBackupAuswahl");
}

QString VoreinMenue::ResBackupNach()
{
    return QCoreApplication::translate("VoreinMenue", "", "ResBackupNach");
}

QString VoreinMenue::ResDatensicherungOrdnerDP()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Folder for Backup:",
        "ResDatensicherungOrdnerDP");
}

QString VoreinMenue::ResMaximal()
{
    return QCoreApplication::translate("VoreinMenue", "At most", "ResMaximal");
}

QString VoreinMenue::ResDatensicherungen()
{
    return QCoreApplication::translate("VoreinMenue", "Backup files", "ResDatensicherungen");
}

QString VoreinMenue::ResSonstigesDP()
{
    return QCoreApplication::translate("VoreinMenue", "Miscellaneous:", "ResSonstigesDP");
}

QString VoreinMenue::ResUpdate()
{
    return QCoreApplication::translate("VoreinMenue", "Check for Updates", "ResUpdate");
}

QString VoreinMenue::ResAutoSpeichern()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Store changes automatic when going to next page",
        "ResAutoSpeichern");
}

QString VoreinMenue::ResAutoSeriennummer()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Automatic serial number",
        "ResAutoSeriennummer");
}

QString VoreinMenue::ResAutoSammlungsnummer()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Automatic collection number",
        "ResAutoSammlungsnummer");
}

QString VoreinMenue::ResListBildschirmDP()
{
    return QCoreApplication::translate("VoreinMenue", "Lists (Monitor):", "ResListBildschirmDP");
}

QString VoreinMenue::ResHintergrund()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Colored background lines",
        "ResHintergrund");
}

QString VoreinMenue::ResListenHintergrund()
{
    return QCoreApplication::translate("VoreinMenue", "List backgound", "ResListenHintergrund");
}

QString VoreinMenue::ResListDruckerDP()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Lists / Abstract (Printer):",
        "ResListDruckerDP");
}

QString VoreinMenue::ResDialogAppearance()
{
    return QCoreApplication::translate("VoreinMenue", "Dialogs (Linux):", "ResDialogAppearance");
}

QString VoreinMenue::ResDruckenDP()
{
    return QCoreApplication::translate("VoreinMenue", "Printing:", "ResDruckenDP");
}

QString VoreinMenue::ResDruckPDF()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Redirect print output to a PDF file",
        "ResDruckPDF");
}

QString VoreinMenue::HlpDruckPDF()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "With activated option the print output will be redirected to a PDF-file. ",
        "HlpDruckPDF");
}

QString VoreinMenue::ResDruckCUPS()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Direct usage of CUPS for printing (Linux only)",
        "ResDruckCUPS");
}

QString VoreinMenue::HlpDruckCUPS()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "On some Linux systems the printout may be bad. The problem comes from a problem in "
        "the used frame-work, which we can't solve. To get nevertheless a good printout you "
        "can activate this option.",
        "HlpDruckCUPS");
}

QString VoreinMenue::ResSteckbriefSeite()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Print one modell per page",
        "ResSteckbriefSeite");
}

QString VoreinMenue::ResSteckbriefTrenn()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Separator between models",
        "ResSteckbriefTrenn");
}

QString VoreinMenue::ResSteckbriefFormatiert()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Formatted text output",
        "ResSteckbriefFormatiert");
}

QString VoreinMenue::ResBilderGroesseText()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Picture size between",
        "ResBilderGroesseText");
}

QString VoreinMenue::ResBildergroesseMitte()
{
    return QCoreApplication::translate("VoreinMenue", "and", "ResBildergroesseMitte");
}

QString VoreinMenue::ResBildergroesseNach()
{
    return QCoreApplication::translate("VoreinMenue", "lines", "ResBildergroesseNach");
}

QString VoreinMenue::ResHTMLDP()
{
    return QCoreApplication::translate("VoreinMenue", "HTML:", "ResHTMLDP");
}

QString VoreinMenue::ResUebersichtDP()
{
    return QCoreApplication::translate("VoreinMenue", "Overview:", "ResUebersichtDP");
}

QString VoreinMenue::ResErsatzteileDP()
{
    return QCoreApplication::translate("VoreinMenue", "Spare Parts:", "ResErsatzteileDP");
}

QString VoreinMenue::ResNotizDP()
{
    return QCoreApplication::translate("VoreinMenue", "Notice:", "ResNotizDP");
}

QString VoreinMenue::ResBilderHoeheText()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Picture height for preview:",
        "ResBilderHoeheText");
}

QString VoreinMenue::ResBilderHoehePixel()
{
    return QCoreApplication::translate("VoreinMenue", "pixel", "ResBilderHoehePixel");
}

QString VoreinMenue::ResTitelExport()
{
    return QCoreApplication::translate("VoreinMenue", "Export title", "ResTitelExport");
}

QString VoreinMenue::ResTrennzeichen()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Semicolon\rComma\rTabulator\rSpace",
        "ResTrennzeichen");
}

QString VoreinMenue::ResTrennenSpaltenExport()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "to separate columns",
        "ResTrennenSpaltenExport");
}

QString VoreinMenue::ResMobilDP()
{
    return QCoreApplication::translate("VoreinMenue", "Mobile:", "ResMobilDP");
}

QString VoreinMenue::ResiOSSyncDirekt()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Synchronize with iOS direct",
        "ResiOSSyncDirekt");
}

QString VoreinMenue::ResIPAdresseDP()
{
    return QCoreApplication::translate("VoreinMenue", "IP address:", "ResIPAdresseDP");
}

QString VoreinMenue::ResPortDP()
{
    return QCoreApplication::translate("VoreinMenue", "Port:", "ResPortDP");
}

QString VoreinMenue::HlpPort()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Change the port, if it is used by a web-server on this machine",
        "HlpPort");
}

QString VoreinMenue::ResSemaphorenDP()
{
    return QCoreApplication::translate("VoreinMenue", "Semaphore:", "ResSemaphorenDP");
}

QString VoreinMenue::ResSemaAktiv()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Synchronize database across multiple installations",
        "ResSemaAktiv");
}

QString VoreinMenue::ResSemaDateiDP()
{
    return QCoreApplication::translate("VoreinMenue", "Semaphore file:", "ResSemaDateiDP");
}

QString VoreinMenue::ResSemaDatenbank()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Database file (server):",
        "ResSemaDatenbank");
}

QString VoreinMenue::ResSemaMountDP()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Mount server (Terminal):",
        "ResSemaMountDP");
}

QString VoreinMenue::ResSemaEjectDP()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Eject server (Terminal):",
        "ResSemaEjectDP");
}

QString VoreinMenue::ResBenutzerNameDP()
{
    return QCoreApplication::translate("VoreinMenue", "User name:", "ResBenutzerNameDP");
}

QString VoreinMenue::ResSemaLetztAktivName()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Show the user, who made the last change",
        "ResSemaLetztAktivName");
}

QString VoreinMenue::ResListenTitel()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Field\tList\tAbstract\tHTML",
        "ResListenTitel");
}

QString VoreinMenue::HlpHochButton()
{
    return QCoreApplication::translate("VoreinMenue", "Moves the line up", "HlpHochButton");
}

QString VoreinMenue::HlpTiefButton()
{
    return QCoreApplication::translate("VoreinMenue", "Moves the line down", "HlpTiefButton");
}

QString VoreinMenue::ResGeraeteDP()
{
    return QCoreApplication::translate("VoreinMenue", "Approved phones:", "ResGeraeteDP");
}

QString VoreinMenue::ResEntfernen()
{
    return QCoreApplication::translate("VoreinMenue", "Remove", "ResEntfernen");
}

QString VoreinMenue::ResGeraetEntfernenFrage()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "Remove the approved phone \"^1\"?",
        "ResGeraetEntfernenFrage");
}

QString VoreinMenue::ResGeraetEntfernenErklaerung()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "The phone can no longer read or change the catalogue until you approve it again.",
        "ResGeraetEntfernenErklaerung");
}

QString VoreinMenue::ResGeraetNichtEntfernt()
{
    return QCoreApplication::translate(
        "VoreinMenue",
        "The phone \"^1\" could not be removed.",
        "ResGeraetNichtEntfernt");
}

QString VoreinMenue::ResSyncWarnungText()
{
    return VoreinSeiten::ResSyncWarnung();
}
