/*
 * Copies the stored preferences into the controls and keeps controls that depend on one another in
 * step. Each Lade method reads GlobaleDaten::VorEin through VoreinSeiten into a struct of values
 * and sets the controls from it; the Dim methods work out from the check boxes what is visible or
 * enabled. The backup folder and the list colour live in members of the window, which the choosing
 * methods update together with what is shown.
 */
#include "gui/prefswindow/VoreinMenue.h"

#include "core/db/Dialekt.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/VoreinSeiten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Hooks.h"
#include "gui/ui/PopMenues.h"

// The General, Output and Export pages: their values when the window opens and the rules that
// act while the user changes them. Setting a control here runs its change handler as the
// user's change does; the opening step clears the page flags afterwards.

namespace {

bool lokal()
{
    return !Dialekt::IstServer(GlobaleDaten::Typ());
}

} // namespace

void VoreinMenue::LadeAllgemein()
{
    // VorEin is dereferenced straight away, so the preferences must exist before the page is
    // loaded.
    Voreinstellungen &vor = *GlobaleDaten::VorEin;
    const VoreinSeiten::Allgemein a = VoreinSeiten::LadeAllgemein(vor);
    Vorkomma()->setText(a.vorkomma);
    // Set before the thousands separator, so that TesteTausenderTrenn compares that one with the
    // stored decimal separator and not with an earlier text.
    KommaTrenn()->setText(a.komma);
    Nachkomma()->setText(a.nachkomma);
    NachkommaStellen()->setText(a.nachkommaStellen);
    TausenderTrenn()->setText(a.tausender);
    Datumformat()->SetzeIndex(a.datumFormat);
    PopMenues::ErstellePopLaengenEinheiten(LaengeModell(), a.laengeModell);
    PopMenues::ErstellePopLaengenEinheiten(LaengeOrg(), a.laengeOrg);
    PopMenues::ErstellePopLeistungEinheiten(Leistung(), a.leistung);
    PopMenues::ErstellePopGewichtEinheiten(ModellGewicht(), a.modellGewicht);
    PopMenues::ErstellePopGewichtEinheiten(OriginalGewicht(), a.originalGewicht);
    PopMenues::ErstellePopAnzugEinheiten(Anzug(), a.anzug);
    PopMenues::ErstellePopGeschwEinheiten(Geschwindigkeit(), a.geschw);

    // Backups exist for a local database file only.
    BackUpBox()->setEnabled(lokal());
    Backup()->SetzeIndex(a.datensicherung);
    BackupOrdnerPfad = a.backupOrdner;
    // The button shows what OrdnerName makes of the path; the full path stays in BackupOrdnerPfad.
    BackupOrdnerButton()->setText(VoreinSeiten::OrdnerName(BackupOrdnerPfad));
    MaxBackup()->setText(a.maxBackup);
    UpdateCheck()->setChecked(a.autoUpdate);
    AutoSpeichern()->setChecked(a.autoSpeichern);
    AutoSeriennummer()->setChecked(a.autoSeriennummer);
    AutoSammlungsnummer()->setChecked(a.autoSammlungsnummer);
}

void VoreinMenue::TesteTausenderTrenn()
{
    const QString t = TausenderTrenn()->text();
    const QString komma = KommaTrenn()->text();
    const QString neu = VoreinSeiten::TesteTausenderTrenn(t, komma);
    // A text that the rule leaves as it is ends here, without a message or a second setText.
    if (neu == t)
        return;
    TausenderTrenn()->setText(neu);
    // The field is already corrected when the message appears, and the message names the decimal
    // separator it was tested against.
    Hooks::Message(StringUtils::ErsetzeText(VoreinSeiten::ResTausenderUngueltig(), komma));
}

void VoreinMenue::BackupOrdnerButton_Action()
{
    // A cancelled choice counts as a change too: it clears the folder.
    AllgemeinDirty = true;
    const QString ordner = Hooks::SelectFolder(ResDatensicherungOrdnerDP(), BackupOrdnerPfad);
    BackupOrdnerPfad = ordner;
    BackupOrdnerButton()->setText(VoreinSeiten::OrdnerName(ordner));
}

void VoreinMenue::LadeAusgabe()
{
    Voreinstellungen &vor = *GlobaleDaten::VorEin;
    const VoreinSeiten::Ausgabe a = VoreinSeiten::LadeAusgabe(vor);
    PopMenues::ErstellePopSchriftArten(SchriftArtBildschirm(), a.schriftBildschirm);
    PopMenues::ErstellePopSchriftGroessen(SchriftGroesseBildschirm(), a.groesseBildschirm, true);
    ListHintergrund()->setChecked(a.hintergrund);
    // Called directly, because a box that already has the stored state sends no toggled signal.
    DimFarbAuswahl();
    ListenFarbe = a.farbe;
    // Storing the colour in a member repaints nothing, so the repaint is asked for.
    ListFarbe()->update();
    PopMenues::ErstellePopSchriftArten(SchriftArtDrucker(), a.schriftDrucker);
    PopMenues::ErstellePopSchriftGroessen(SchriftGroesseDrucker(), a.groesseDrucker, false);
    LinuxDistribution()->SetzeIndex(a.distribution);
    DruckCUPS()->setChecked(vor.GetDruckenCUPS());
    DruckPDF()->setChecked(a.pdf);
    // Has to follow both boxes: with PDF stored as on, it takes away a CUPS tick set just before.
    DimDruckAusgabe();
}

void VoreinMenue::DimFarbAuswahl()
{
    const bool an = ListHintergrund()->isChecked();
    ListFarbeText()->setVisible(an);
    ListFarbe()->setVisible(an);
}

void VoreinMenue::DimDruckAusgabe()
{
    if (DruckPDF()->isChecked()) {
        // PDF excludes CUPS. The tick is removed and not remembered, so switching PDF off again
        // enables the CUPS box but leaves it empty.
        DruckCUPS()->setChecked(false);
        DruckCUPS()->setEnabled(false);
    } else {
        DruckCUPS()->setEnabled(true);
    }
}

void VoreinMenue::ListFarbe_MouseDown()
{
    AusgabeDirty = true;
    // The dialog works on a copy; when it is cancelled, ListenFarbe keeps its value, although the
    // page already counts as changed.
    QColor farbe = ListenFarbe;
    if (Hooks::SelectColor(ResListenHintergrund(), farbe))
        ListenFarbe = farbe;
    ListFarbe()->update();
}

void VoreinMenue::LadeExport()
{
    Voreinstellungen &vor = *GlobaleDaten::VorEin;
    const VoreinSeiten::Export e = VoreinSeiten::LadeExport(vor);
    SteckbriefSeiten()->setChecked(e.seite);
    DimSteckbriefTrenn();
    SteckbriefTrenn()->setChecked(e.trenn);
    SteckbriefFormatiert()->setChecked(e.formatiert);
    PopMenues::ErstellePopSteckbriefTitelTexte(SteckbriefTitel());
    // The popup must be filled first, since its row count limits the stored index: with 5 rows a
    // stored 7 becomes 4, and with none the result is -1.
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

void VoreinMenue::DimSteckbriefTrenn()
{
    // Only the enabling changes here; the tick of SteckbriefTrenn stays, unlike that of the CUPS
    // box.
    SteckbriefTrenn()->setEnabled(!SteckbriefSeiten()->isChecked());
}
