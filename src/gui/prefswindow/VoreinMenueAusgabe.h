#pragma once

#include "gui/prefswindow/VoreinMenueSeite.h"

#include <QColor>

namespace VoreinSpeichern {
struct Auftrag;
}

// The preferences window's Output page: the lists' fonts on screen and on paper, their
// background colour, and how the program prints.
class VoreinMenueAusgabe : public VoreinMenueSeite
{
public:
    using VoreinMenueSeite::VoreinMenueSeite;

    PopupMenu *SchriftArtBildschirm() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *SchriftGroesseBildschirm() const { return Hole<PopupMenu>(__func__); }
    QCheckBox *ListHintergrund() const { return Hole<QCheckBox>(__func__); }
    QLabel *ListFarbeText() const { return Hole<QLabel>(__func__); }
    Leinwand *ListFarbe() const { return Hole<Leinwand>(__func__); }
    PopupMenu *SchriftArtDrucker() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *SchriftGroesseDrucker() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *LinuxDistribution() const { return Hole<PopupMenu>(__func__); }
    QCheckBox *DruckPDF() const { return Hole<QCheckBox>(__func__); }
    QCheckBox *DruckCUPS() const { return Hole<QCheckBox>(__func__); }

    // The background colour the swatch shows.
    QColor ListenFarbe = Qt::black;

    void Baue();
    void Binde();
    void Lade();
    // The page's values into a, when the page was changed.
    void TrageEin(VoreinSpeichern::Auftrag &a) const;

    void DimFarbAuswahl();
    void DimDruckAusgabe();
    void ListFarbe_MouseDown();
};
