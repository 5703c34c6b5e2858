#pragma once

class MenuItem;

// The items of the program's menu bar by name, for the code that enables, reads or relabels
// one of them. Each returns nullptr when the bar has no such item (the privacy item after
// start-up).
namespace HauptMenueItems {

MenuItem *AblageDatenbank();
MenuItem *DatenbankSeparator();
MenuItem *AblageSchliessen();
MenuItem *AblagePapierformat();
MenuItem *AblageDrucken();
MenuItem *AblageSteckbrief();
MenuItem *AblageReorg();
MenuItem *AblageExportieren();
MenuItem *ExportierenDatei();
MenuItem *ExportierenXML();
MenuItem *ExportierenExcel();
MenuItem *ExportierenNumbers();
MenuItem *ExportierenHTML();
MenuItem *ExportierenDB();
MenuItem *AblageImportieren();
MenuItem *ImportierenXML();
MenuItem *ImportierenExcel();
MenuItem *ImportierenNumbers();
MenuItem *ImportierenDB();
MenuItem *AblageWebFetch();
MenuItem *WebFetch(int index); // 1 to 9
MenuItem *AblageDatensicherung();
MenuItem *AblageBeenden();
MenuItem *EditCut();
MenuItem *EditCopy();
MenuItem *EditPaste();
MenuItem *BearbeitenFinden();
MenuItem *BearbeitenErneutfinden();
MenuItem *BearbeitenVoreinstellungen();
MenuItem *BalkenAusgaben();
MenuItem *BalkenEinnahmen();
MenuItem *BalkenAktuellerWert();
MenuItem *BalkenKatalogpreis();
MenuItem *BalkenKaufpreis();
MenuItem *AuswertungHistorie();
MenuItem *AuswertungErsatzteile();
MenuItem *AuswertungKategorien();
MenuItem *HelpMenueDoku();
MenuItem *UpdateTesten();
MenuItem *AutorWeb();
MenuItem *AutorMail();
MenuItem *ProduktWeb();
MenuItem *HelpMenuDatenschutz();
MenuItem *AppleAbout();

} // namespace HauptMenueItems
