#pragma once

#include "gui/prefswindow/VoreinMenueSeite.h"

namespace VoreinSpeichern {
struct Auftrag;
}

// The preferences window's Export page: the data sheet, the HTML export's headings and
// preview height, and the exported list's title row and separator.
class VoreinMenueExport : public VoreinMenueSeite
{
public:
    using VoreinMenueSeite::VoreinMenueSeite;

    QCheckBox *SteckbriefSeiten() const { return Hole<QCheckBox>(__func__); }
    QCheckBox *SteckbriefTrenn() const { return Hole<QCheckBox>(__func__); }
    QCheckBox *SteckbriefFormatiert() const { return Hole<QCheckBox>(__func__); }
    PopupMenu *SteckbriefTitel() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *BildergroesseVon() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *BildergroesseBis() const { return Hole<PopupMenu>(__func__); }
    TextFeld *HTMLUebersicht() const { return Hole<TextFeld>(__func__); }
    TextFeld *HTMLHistorie() const { return Hole<TextFeld>(__func__); }
    TextFeld *HTMLErsatz() const { return Hole<TextFeld>(__func__); }
    TextFeld *HTMLFunktionen() const { return Hole<TextFeld>(__func__); }
    TextFeld *HTMLZug() const { return Hole<TextFeld>(__func__); }
    TextFeld *HTMLLeben() const { return Hole<TextFeld>(__func__); }
    TextFeld *HTMLNotiz() const { return Hole<TextFeld>(__func__); }
    TextFeld *HTMLVorschauHoehe() const { return Hole<TextFeld>(__func__); }
    QCheckBox *TitelExport() const { return Hole<QCheckBox>(__func__); }
    PopupMenu *ExportTrenn() const { return Hole<PopupMenu>(__func__); }

    void Baue();
    void Binde();
    void Lade();
    // The page's values into a, when the page was changed.
    void TrageEin(VoreinSpeichern::Auftrag &a) const;

    void DimSteckbriefTrenn();
};
