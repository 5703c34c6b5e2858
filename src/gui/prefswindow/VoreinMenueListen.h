#pragma once

#include "core/prefs/VoreinListen.h"
#include "gui/prefswindow/VoreinMenueSeite.h"

#include <vector>

namespace VoreinSpeichern {
struct Auftrag;
}

// The preferences window's Lists page: which fields the main list, the data sheet and the HTML
// export show, and their order within each area.
class VoreinMenueListen : public VoreinMenueSeite
{
public:
    using VoreinMenueSeite::VoreinMenueSeite;

    ListBox *AusgabeListe() const { return Hole<ListBox>(__func__); }
    BevelButton *HochButton() const { return Hole<BevelButton>(__func__); }
    BevelButton *TiefButton() const { return Hole<BevelButton>(__func__); }

    void Baue();
    void Binde();
    // Reads the rows and clears the flag.
    void Lade();
    // The page's rows into a, when the page was changed.
    void TrageEin(VoreinSpeichern::Auftrag &a) const;
    // The rows in their present order, with the boxes as shown.
    std::vector<VoreinListen::Zeile> ListenZeilen() const;

    void DimListAus();
    void HochButton_Action();
    void TiefButton_Action();

private:
    void Verschiebe(int nach);

    std::vector<VoreinListen::Zeile> m_listen;
};
