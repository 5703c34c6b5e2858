/*
 * Carries the font, colour and printing settings between the preferences and their controls. Two
 * check boxes govern other controls: one shows or hides the colour swatch, the other rules out the
 * second print option. Their Dim methods run both from the handlers and directly from Lade, so the
 * display matches the loaded state as well. The list colour lives in a member that the swatch
 * paints, and TrageEin reads it from there.
 */
#include "gui/prefswindow/VoreinMenueAusgabe.h"

#include "core/opening/VoreinSpeichern.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/VoreinSeiten.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Hooks.h"
#include "gui/base/Schutz.h"
#include "gui/ui/PopMenues.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

void VoreinMenueAusgabe::Baue()
{
    ListFarbe()->setFocusPolicy(Qt::NoFocus);
    // The row index is what gets stored, so new entries belong at the end; inserting one earlier
    // would shift existing choices.
    FuelleZeilen(LinuxDistribution(),
                 {Resourcen::ResUbuntu(), Resourcen::ResMint(), Resourcen::ResSuse(),
                  Resourcen::ResManjaro(), Resourcen::ResFedora()});
}

void VoreinMenueAusgabe::Binde()
{
    for (PopupMenu *p : {SchriftArtBildschirm(), SchriftGroesseBildschirm(), SchriftArtDrucker(),
                         SchriftGroesseDrucker(), LinuxDistribution()})
        BindePopup(p);
    BindeHaken(ListHintergrund(), [this] { DimFarbAuswahl(); });
    BindeHaken(DruckPDF(), [this] { DimDruckAusgabe(); });
    BindeHaken(DruckCUPS());
    ListFarbe()->Paint = [this](QPainter &g) {
        const QRect r(0, 0, ListFarbe()->width(), ListFarbe()->height());
        g.fillRect(r, ListenFarbe);
        g.setPen(GlobaleDaten::Schwarz);
        // With a one-pixel pen drawRect reaches one pixel past the given width and height. For a
        // 40 by 20 swatch the rectangle is 39 by 19, so the right and bottom edges stay visible.
        g.drawRect(r.adjusted(0, 0, -1, -1));
    };
    ListFarbe()->MouseDown = [this](int, int) {
        Schutz::Ausfuehren([this] { ListFarbe_MouseDown(); });
        return false;
    };
}

void VoreinMenueAusgabe::Lade()
{
    Voreinstellungen &vor = *GlobaleDaten::VorEin;
    const VoreinSeiten::Ausgabe a = VoreinSeiten::LadeAusgabe(vor);
    PopMenues::ErstellePopSchriftArten(SchriftArtBildschirm(), a.schriftBildschirm);
    PopMenues::ErstellePopSchriftGroessen(SchriftGroesseBildschirm(), a.groesseBildschirm, true);
    ListHintergrund()->setChecked(a.hintergrund);
    // Called directly because setChecked emits nothing when the state does not change: a new box
    // is already unticked, so a stored "off" would leave the swatch showing.
    DimFarbAuswahl();
    ListenFarbe = a.farbe;
    ListFarbe()->update();
    PopMenues::ErstellePopSchriftArten(SchriftArtDrucker(), a.schriftDrucker);
    PopMenues::ErstellePopSchriftGroessen(SchriftGroesseDrucker(), a.groesseDrucker, false);
    LinuxDistribution()->SetzeIndex(a.distribution);
    DruckCUPS()->setChecked(vor.GetDruckenCUPS());
    // If both options are stored as on, ticking this one clears and disables the CUPS box set just
    // before.
    DruckPDF()->setChecked(a.pdf);
    DimDruckAusgabe();
}

void VoreinMenueAusgabe::TrageEin(VoreinSpeichern::Auftrag &a) const
{
    if (!Dirty)
        return;
    VoreinSeiten::Ausgabe w;
    w.schriftBildschirm = SchriftArtBildschirm()->Text();
    w.groesseBildschirm = VoreinSeiten::GroesseWert(SchriftGroesseBildschirm()->Text());
    w.distribution = std::max(0, LinuxDistribution()->Index());
    w.hintergrund = ListHintergrund()->isChecked();
    w.farbe = ListenFarbe;
    w.schriftDrucker = SchriftArtDrucker()->Text();
    w.groesseDrucker = VoreinSeiten::GroesseWert(SchriftGroesseDrucker()->Text());
    w.pdf = DruckPDF()->isChecked();
    w.cups = DruckCUPS()->isChecked();
    a.ausgabe = w;
}

// Hiding the swatch does not reset ListenFarbe, so the colour is still stored and returns when the
// box is ticked again.
void VoreinMenueAusgabe::DimFarbAuswahl()
{
    const bool an = ListHintergrund()->isChecked();
    ListFarbeText()->setVisible(an);
    ListFarbe()->setVisible(an);
}

void VoreinMenueAusgabe::DimDruckAusgabe()
{
    if (DruckPDF()->isChecked()) {
        // The tick is removed, not remembered: turning PDF off again enables the CUPS box but
        // leaves it unticked.
        DruckCUPS()->setChecked(false);
        DruckCUPS()->setEnabled(false);
    } else {
        DruckCUPS()->setEnabled(true);
    }
}

void VoreinMenueAusgabe::ListFarbe_MouseDown()
{
    Dirty = true;
    // The dialog works on a copy, so cancelling keeps the old colour. The page is marked either
    // way.
    QColor farbe = ListenFarbe;
    if (Hooks::SelectColor(VoreinMenue::ResListenHintergrund(), farbe))
        ListenFarbe = farbe;
    ListFarbe()->update();
}
