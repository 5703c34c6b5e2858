/*
 * Carries out the list commands of the menu by name, either through handlers kept in one shared
 * table or through the find dialog. Befehl reads that table at each call, so a handler put in
 * through Setze works from the next command on. The search text belongs to the caller: Befehl
 * writes it through findeInfo, and EnableMenuItems reads it to decide whether find next can be
 * chosen.
 */
#include "gui/overviews/ListenAusgabe.h"

#include "gui/base/HauptMenue.h"
#include "gui/base/Spaeter.h"
#include "gui/ui/Finden.h"

namespace ListenAusgabe {

Ziele &Setze()
{
    static Ziele z;
    return z;
}

bool Befehl(const QString &befehl, QWidget *fenster, ListBox *liste, QString &findeInfo,
            const QString &titel, const QString &name)
{
    const Ziele &z = Setze();
    // Calling an empty std::function throws std::bad_function_call, so an entry nobody filled ends
    // in the not-available notice instead.
    const auto ausgabe = [](const auto &fn, auto &&...args) {
        if (fn)
            fn(args...);
        else
            Spaeter::NichtVerfuegbar();
    };
    if (befehl == QLatin1String("AblageDrucken")) {
        ausgabe(z.drucken, liste, false, titel);
    } else if (befehl == QLatin1String("ExportierenPDF")) {
        ausgabe(z.pdf, liste, false, titel);
    } else if (befehl == QLatin1String("ExportierenDatei")) {
        ausgabe(z.datei, liste, name, true);
    } else if (befehl == QLatin1String("ExportierenClipboard")) {
        ausgabe(z.clipboard, liste, true);
    } else if (befehl == QLatin1String("ExportierenHTML")) {
        ausgabe(z.html, liste, true);
    } else if (befehl == QLatin1String("ExportierenExcel")
               || befehl == QLatin1String("ExportierenNumbers")) {
        // Both exports do nothing in this build.
    } else if (befehl == QLatin1String("BearbeitenFinden")) {
        // Every find starts afresh; the stored search is not handed over.
        Finden dialog(fenster);
        dialog.SetzeWert(liste, true);
        dialog.exec();
        // exec() returns once the dialog is closed; whatever it holds then replaces the earlier
        // search text.
        findeInfo = dialog.GetWert();
    } else if (befehl == QLatin1String("BearbeitenErneutfinden")) {
        findeInfo = ErneutFinden::ErneutFinden(liste, findeInfo);
    } else {
        // False means only that the name is not a list command. A known command without a handler
        // still returns true.
        return false;
    }
    return true;
}

void EnableMenuItems(const QString &findeInfo)
{
    const HauptMenue *bar = HauptMenue::Instanz();
    const auto setze = [bar](const char *name, bool an) { bar->SetzeAn(name, an); };
    setze("AblageDrucken", true);
    setze("ExportierenClipboard", true);
    setze("ExportierenDatei", true);
    setze("ExportierenExcel", true);
    setze("ImportierenClipboard", false);
    setze("ImportierenDatei", false);
    setze("ImportierenExcel", false);
    setze("BearbeitenFinden", true);
    // Without a search text there is nothing to repeat, so the entry stays off until a find has
    // left one.
    setze("BearbeitenErneutfinden", !findeInfo.isEmpty());
}

} // namespace ListenAusgabe
