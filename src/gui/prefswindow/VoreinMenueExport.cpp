/*
 * Transfers the export settings between the preferences and the page's controls. Baue must run
 * before Lade, because the fixed menus need their rows before an index can be selected; the data
 * sheet's title menu is instead filled during loading. Menus travel as row indexes, text fields as
 * they were typed and check boxes as flags, and TrageEin passes them on together once the page is
 * marked.
 */
#include "gui/prefswindow/VoreinMenueExport.h"

#include "core/opening/VoreinSpeichern.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/VoreinSeiten.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/ui/PopMenues.h"

#include <QCheckBox>

void VoreinMenueExport::Baue()
{
    FuelleZeilen(ExportTrenn(), Zeilen(VoreinMenue::ResTrennzeichen()));
    QStringList zahlen;
    // Row 0 shows "1", so the stored index is one less than the number shown: choosing "5" stores
    // 4, and the last row, "19", stores 18.
    for (int i = 1; i <= 19; ++i)
        zahlen << QString::number(i);
    FuelleZeilen(BildergroesseVon(), zahlen);
    FuelleZeilen(BildergroesseBis(), zahlen);
    // The heading fields take free text, so their input hints are cleared. The preview height is
    // left out and keeps the hints it has.
    for (TextFeld *t : {HTMLUebersicht(), HTMLHistorie(), HTMLErsatz(), HTMLFunktionen(),
                        HTMLZug(), HTMLLeben(), HTMLNotiz()})
        t->setInputMethodHints(Qt::ImhNone);
}

void VoreinMenueExport::Binde()
{
    for (QCheckBox *c : {SteckbriefTrenn(), SteckbriefFormatiert(), TitelExport()})
        BindeHaken(c);
    BindeHaken(SteckbriefSeiten(), [this] { DimSteckbriefTrenn(); });
    for (PopupMenu *p : {SteckbriefTitel(), BildergroesseVon(), BildergroesseBis(), ExportTrenn()})
        BindePopup(p);
    for (TextFeld *t : {HTMLUebersicht(), HTMLHistorie(), HTMLErsatz(), HTMLFunktionen(),
                        HTMLZug(), HTMLLeben(), HTMLNotiz(), HTMLVorschauHoehe()})
        BindeText(t);
}

void VoreinMenueExport::Lade()
{
    Voreinstellungen &vor = *GlobaleDaten::VorEin;
    const VoreinSeiten::Export e = VoreinSeiten::LadeExport(vor);
    SteckbriefSeiten()->setChecked(e.seite);
    // Needed when the stored value is off: setChecked then changes nothing and emits no signal, so
    // the handler would not run.
    DimSteckbriefTrenn();
    SteckbriefTrenn()->setChecked(e.trenn);
    SteckbriefFormatiert()->setChecked(e.formatiert);
    PopMenues::ErstellePopSteckbriefTitelTexte(SteckbriefTitel());
    // The index is capped at the last row, since a stored one may exceed the rows now offered:
    // with 4 rows, a stored 6 selects row 3. An empty menu yields -1, which TrageEin turns into 0.
    SteckbriefTitel()->SetzeIndex(std::min(e.titel, SteckbriefTitel()->ZeilenAnzahl() - 1));
    BildergroesseVon()->SetzeIndex(e.bildVon);
    BildergroesseBis()->SetzeIndex(e.bildBis);
    HTMLUebersicht()->setText(e.uebersicht);
    HTMLHistorie()->setText(e.historie);
    HTMLErsatz()->setText(e.ersatz);
    HTMLFunktionen()->setText(e.funktionen);
    HTMLZug()->setText(e.zug);
    HTMLLeben()->setText(e.leben);
    HTMLNotiz()->setText(e.notiz);
    HTMLVorschauHoehe()->setText(e.vorschauHoehe);
    TitelExport()->setChecked(e.titelExport);
    ExportTrenn()->SetzeIndex(e.exportTrenn);
}

void VoreinMenueExport::TrageEin(VoreinSpeichern::Auftrag &a) const
{
    if (!Dirty)
        return;
    VoreinSeiten::Export w;
    w.seite = SteckbriefSeiten()->isChecked();
    // The tick is read even while the box is disabled, so the user's choice survives a period with
    // SteckbriefSeiten switched on.
    w.trenn = SteckbriefTrenn()->isChecked();
    w.formatiert = SteckbriefFormatiert()->isChecked();
    w.titel = std::max(0, SteckbriefTitel()->Index());
    w.bildVon = std::max(0, BildergroesseVon()->Index());
    w.bildBis = std::max(0, BildergroesseBis()->Index());
    w.uebersicht = HTMLUebersicht()->text();
    w.historie = HTMLHistorie()->text();
    w.ersatz = HTMLErsatz()->text();
    w.funktionen = HTMLFunktionen()->text();
    w.zug = HTMLZug()->text();
    w.leben = HTMLLeben()->text();
    w.notiz = HTMLNotiz()->text();
    w.vorschauHoehe = HTMLVorschauHoehe()->text();
    w.titelExport = TitelExport()->isChecked();
    w.exportTrenn = std::max(0, ExportTrenn()->Index());
    a.exportSeite = w;
}

// Only the enabled state follows the other box; unlike the PDF rule on the output page, the tick
// itself stays.
void VoreinMenueExport::DimSteckbriefTrenn()
{
    SteckbriefTrenn()->setEnabled(!SteckbriefSeiten()->isChecked());
}
