#include "gui/base/HauptMenueItems.h"

#include "gui/base/HauptMenue.h"

namespace HauptMenueItems {

namespace {
MenuItem *finde(const char *name, int index = 0)
{
    return HauptMenue::Instanz()->Finde(QLatin1String(name), index);
}
} // namespace

MenuItem *AblageDatenbank()
{
    return finde("AblageDatenbank");
}

MenuItem *DatenbankSeparator()
{
    return finde("DatenbankSeparator");
}

MenuItem *AblageSchliessen()
{
    return finde("AblageSchliessen");
}

MenuItem *AblagePapierformat()
{
    return finde("AblagePapierformat");
}

MenuItem *AblageDrucken()
{
    return finde("AblageDrucken");
}

MenuItem *AblageSteckbrief()
{
    return finde("AblageSteckbrief");
}

MenuItem *AblageReorg()
{
    return finde("AblageReorg");
}

MenuItem *AblageExportieren()
{
    return finde("AblageExportieren");
}

MenuItem *ExportierenDatei()
{
    return finde("ExportierenDatei");
}

MenuItem *ExportierenXML()
{
    return finde("ExportierenXML");
}

MenuItem *ExportierenExcel()
{
    return finde("ExportierenExcel");
}

MenuItem *ExportierenNumbers()
{
    return finde("ExportierenNumbers");
}

MenuItem *ExportierenHTML()
{
    return finde("ExportierenHTML");
}

MenuItem *ExportierenDB()
{
    return finde("ExportierenDB");
}

MenuItem *AblageImportieren()
{
    return finde("AblageImportieren");
}

MenuItem *ImportierenXML()
{
    return finde("ImportierenXML");
}

MenuItem *ImportierenExcel()
{
    return finde("ImportierenExcel");
}

MenuItem *ImportierenNumbers()
{
    return finde("ImportierenNumbers");
}

MenuItem *ImportierenDB()
{
    return finde("ImportierenDB");
}

MenuItem *AblageWebFetch()
{
    return finde("AblageWebFetch");
}

MenuItem *WebFetch(int index)
{
    return index >= 1 && index <= 9 ? finde("WebFetch", index) : nullptr;
}

MenuItem *AblageDatensicherung()
{
    return finde("AblageDatensicherung");
}

MenuItem *AblageBeenden()
{
    return finde("AblageBeenden");
}

MenuItem *EditCut()
{
    return finde("EditCut");
}

MenuItem *EditCopy()
{
    return finde("EditCopy");
}

MenuItem *EditPaste()
{
    return finde("EditPaste");
}

MenuItem *BearbeitenFinden()
{
    return finde("BearbeitenFinden");
}

MenuItem *BearbeitenErneutfinden()
{
    return finde("BearbeitenErneutfinden");
}

MenuItem *BearbeitenVoreinstellungen()
{
    return finde("BearbeitenVoreinstellungen");
}

MenuItem *BalkenAusgaben()
{
    return finde("BalkenAusgaben");
}

MenuItem *BalkenEinnahmen()
{
    return finde("BalkenEinnahmen");
}

MenuItem *BalkenAktuellerWert()
{
    return finde("BalkenAktuellerWert");
}

MenuItem *BalkenKatalogpreis()
{
    return finde("BalkenKatalogpreis");
}

MenuItem *BalkenKaufpreis()
{
    return finde("BalkenKaufpreis");
}

MenuItem *AuswertungHistorie()
{
    return finde("AuswertungHistorie");
}

MenuItem *AuswertungErsatzteile()
{
    return finde("AuswertungErsatzteile");
}

MenuItem *AuswertungKategorien()
{
    return finde("AuswertungKategorien");
}

MenuItem *HelpMenueDoku()
{
    return finde("HelpMenueDoku");
}

MenuItem *UpdateTesten()
{
    return finde("UpdateTesten");
}

MenuItem *AutorWeb()
{
    return finde("AutorWeb");
}

MenuItem *AutorMail()
{
    return finde("AutorMail");
}

MenuItem *ProduktWeb()
{
    return finde("ProduktWeb");
}

MenuItem *HelpMenuDatenschutz()
{
    return finde("HelpMenuDatenschutz");
}

MenuItem *AppleAbout()
{
    return finde("AppleAbout");
}

} // namespace HauptMenueItems
