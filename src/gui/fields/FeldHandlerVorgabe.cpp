#include "gui/fields/FeldHandler.h"

#include "gui/catalog/ZusatzInfo.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopMenues.h"
#include "gui/ui/PopupMenu.h"

namespace FeldHandler {

namespace {

// The last row that opens the preset editor: it has no tag.
bool IstEditorZeile(const PopupMenu *popup, int zeile)
{
    return zeile >= 0 && zeile == popup->ZeilenAnzahl() - 1 && !popup->ZeilenTag(zeile).isValid();
}

// The rows that name a preset value: 1 to the one before the editor row.
bool IstWertZeile(const PopupMenu *popup, int zeile)
{
    return zeile > 0 && zeile < popup->ZeilenAnzahl() && !IstEditorZeile(popup, zeile);
}

} // namespace

void FuelleVorgabe(PopupMenu *popup, const QString &art)
{
    PopMenues::ErstellePopVorgabeWerte(popup, art, true, true);
}

void SetzePopup(int zeile, PopupMenu *popup)
{
    // Only a value: the editor row is the user's own to choose.
    if (popup && IstWertZeile(popup, zeile))
        popup->SetzeIndex(zeile);
}

void BindeVorgabe(FeldFenster &fenster, PopupMenu *popup, const QString &art, bool &dirty,
                  int &vorher, std::function<void()> nachWahl)
{
    if (!popup)
        return;
    popup->MouseDown = [popup, &vorher](int, int) {
        vorher = popup->Index();
        return false;
    };
    // A choice by keys starts from the row shown when the popup took the focus.
    popup->GotFocus = [popup, &vorher] { vorher = popup->Index(); };
    popup->Change = [&fenster, popup, art, &dirty, &vorher, nachWahl] {
        if (!fenster.EingabeAktiv())
            return;
        fenster.SetzeDirty(dirty);
        if (IstEditorZeile(popup, popup->Index())) {
            if (popup->VomBenutzer()) {
                PopMenues::CheckVorgabe(popup, art, vorher, [&fenster] { fenster.Aktualisiere(); });
            } else {
                // Code never opens the editor: back to the row before, or the empty row.
                popup->SetzeIndex(IstWertZeile(popup, vorher) ? vorher : 0);
            }
        }
        // A pick by keys has no mouse-down before it: the row shown last stands in.
        if (!IstEditorZeile(popup, popup->Index()))
            vorher = popup->Index();
        if (nachWahl)
            nachWahl();
    };
}

void BindeInfo(BevelButton *knopf, PopupMenu *popup, bool alle)
{
    if (!knopf)
        return;
    knopf->Action = [popup, alle] { ZusatzInfoAnzeigen(popup, alle); };
    DialogHilfsroutinen::SetzeBevelDarkButton(knopf);
}

void DimInfo(std::span<const InfoKnopf> knoepfe)
{
    for (const InfoKnopf &k : knoepfe)
        if (k.knopf && k.popup)
            k.knopf->setEnabled(IstWertZeile(k.popup, k.popup->Index()));
    for (const InfoKnopf &k : knoepfe)
        if (k.knopf)
            DialogHilfsroutinen::SetzeBevelDarkButton(k.knopf);
}

void ZusatzInfoAnzeigen(PopupMenu *popup, bool alle)
{
    if (!popup)
        return;
    const QVariant tag = popup->ZeilenTag(popup->Index());
    if (!tag.isValid() || tag.toString().isEmpty())
        return;
    ZusatzInfo fenster(popup->window());
    fenster.SetzeWerte(tag.toString(), alle);
    fenster.exec();
}

} // namespace FeldHandler
