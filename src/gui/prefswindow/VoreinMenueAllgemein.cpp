/*
 * Moves the general settings between the stored preferences and the page's controls, and corrects
 * two kinds of entry while the user types. Baue fills the fixed menus, Binde attaches the
 * handlers, and Lade then sets the values, which already passes them through those handlers.
 * TrageEin goes the other way and hands over the complete page, but only if it was marked as
 * changed. The backup folder is the one value not held by a control: its full path sits in a
 * member beside the button.
 */
#include "gui/prefswindow/VoreinMenueAllgemein.h"

#include "core/dbbase/Dialekt.h"
#include "core/opening/VoreinSpeichern.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/VoreinSeiten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Hooks.h"
#include "gui/ui/PopMenues.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

// Setting a control here runs its change handler as the user's change does; the window's
// opening step clears the flag afterwards.

void VoreinMenueAllgemein::Baue()
{
    // These two menus are loaded and stored by row index, not by text, so reordering their rows
    // would change the meaning of values already stored. They must be filled before Lade selects a
    // row.
    FuelleZeilen(Datumformat(), Zeilen(Resourcen::ResDatumFormate()));
    FuelleZeilen(Backup(), Zeilen(VoreinMenue::ResBackupAuswahl()));
}

void VoreinMenueAllgemein::Binde()
{
    // Either field can create a clash between the separators, so both run the same test; the
    // correction is made in the thousands field whichever one was edited.
    BindeText(TausenderTrenn(), [this] { TesteTausenderTrenn(); });
    BindeText(KommaTrenn(), [this] { TesteTausenderTrenn(); });
    BindeText(Vorkomma());
    BindeText(Nachkomma());
    // Setting the capped text runs this handler again. The comparison ends that second pass,
    // because the text then already equals its capped form, and it also leaves acceptable input
    // and its cursor alone.
    BindeText(NachkommaStellen(), [this] {
        const QString t = NachkommaStellen()->text();
        const QString k = VoreinSeiten::KappeNachkommastellen(t);
        if (k != t)
            NachkommaStellen()->setText(k);
    });
    BindeText(MaxBackup());
    for (PopupMenu *p : {Datumformat(), LaengeModell(), LaengeOrg(), Leistung(), ModellGewicht(),
                         OriginalGewicht(), Anzug(), Geschwindigkeit(), Backup()})
        BindePopup(p);
    for (QCheckBox *c : {UpdateCheck(), AutoSpeichern(), AutoSeriennummer(),
                         AutoSammlungsnummer()})
        BindeHaken(c);
    BindeKnopf(BackupOrdnerButton(), [this] { BackupOrdnerButton_Action(); });
}

// VorEin is dereferenced without a test, so the preferences must be loaded before the window is
// opened.
void VoreinMenueAllgemein::Lade()
{
    Voreinstellungen &vor = *GlobaleDaten::VorEin;
    const VoreinSeiten::Allgemein a = VoreinSeiten::LadeAllgemein(vor);
    Vorkomma()->setText(a.vorkomma);
    KommaTrenn()->setText(a.komma);
    Nachkomma()->setText(a.nachkomma);
    NachkommaStellen()->setText(a.nachkommaStellen);
    // Set after the decimal separator, so the check compares the two loaded values: a stored "."
    // is tested against a decimal "," that is already in its field.
    TausenderTrenn()->setText(a.tausender);
    Datumformat()->SetzeIndex(a.datumFormat);
    // The unit menus are filled here rather than in Baue, since each call takes the stored unit
    // along with the menu it builds.
    PopMenues::ErstellePopLaengenEinheiten(LaengeModell(), a.laengeModell);
    PopMenues::ErstellePopLaengenEinheiten(LaengeOrg(), a.laengeOrg);
    PopMenues::ErstellePopLeistungEinheiten(Leistung(), a.leistung);
    PopMenues::ErstellePopGewichtEinheiten(ModellGewicht(), a.modellGewicht);
    PopMenues::ErstellePopGewichtEinheiten(OriginalGewicht(), a.originalGewicht);
    PopMenues::ErstellePopAnzugEinheiten(Anzug(), a.anzug);
    PopMenues::ErstellePopGeschwEinheiten(Geschwindigkeit(), a.geschw);

    // Backups exist for a local database file only.
    BackUpBox()->setEnabled(!Dialekt::IstServer(GlobaleDaten::Typ()));
    // The backup controls are filled even when their box is disabled. TrageEin reads them
    // regardless, so leaving them empty would overwrite the stored backup settings as soon as
    // another control on the page changed.
    Backup()->SetzeIndex(a.datensicherung);
    BackupOrdnerPfad = a.backupOrdner;
    BackupOrdnerButton()->setText(VoreinSeiten::OrdnerName(BackupOrdnerPfad));
    MaxBackup()->setText(a.maxBackup);
    UpdateCheck()->setChecked(a.autoUpdate);
    AutoSpeichern()->setChecked(a.autoSpeichern);
    AutoSeriennummer()->setChecked(a.autoSeriennummer);
    AutoSammlungsnummer()->setChecked(a.autoSammlungsnummer);
}

// One flag covers the page, so a single edit sends all its values. Without an edit the job's
// general part stays unset.
void VoreinMenueAllgemein::TrageEin(VoreinSpeichern::Auftrag &a) const
{
    if (!Dirty)
        return;
    VoreinSeiten::Allgemein w;
    w.tausender = TausenderTrenn()->text();
    w.vorkomma = Vorkomma()->text();
    w.komma = KommaTrenn()->text();
    w.nachkomma = Nachkomma()->text();
    w.nachkommaStellen = NachkommaStellen()->text();
    // A negative index becomes 0, the first row: -1 is stored as 0, while 3 stays 3.
    w.datumFormat = std::max(0, Datumformat()->Index());
    // Units are stored as values, not row numbers, so PopWert gets all the row texts together with
    // the unclamped index and picks the value.
    const auto einheit = [](const PopupMenu *p) {
        QStringList zeilen;
        for (int i = 0; i < p->ZeilenAnzahl(); ++i)
            zeilen << p->ZeilenText(i);
        return VoreinSeiten::PopWert(zeilen, p->Index());
    };
    w.laengeModell = einheit(LaengeModell());
    w.laengeOrg = einheit(LaengeOrg());
    w.leistung = einheit(Leistung());
    w.modellGewicht = einheit(ModellGewicht());
    w.originalGewicht = einheit(OriginalGewicht());
    w.anzug = einheit(Anzug());
    w.geschw = einheit(Geschwindigkeit());
    w.datensicherung = std::max(0, Backup()->Index());
    w.backupOrdner = BackupOrdnerPfad;
    w.maxBackup = MaxBackup()->text();
    w.autoUpdate = UpdateCheck()->isChecked();
    w.autoSpeichern = AutoSpeichern()->isChecked();
    w.autoSeriennummer = AutoSeriennummer()->isChecked();
    w.autoSammlungsnummer = AutoSammlungsnummer()->isChecked();
    a.allgemein = w;
}

void VoreinMenueAllgemein::TesteTausenderTrenn()
{
    const QString t = TausenderTrenn()->text();
    const QString komma = KommaTrenn()->text();
    const QString neu = VoreinSeiten::TesteTausenderTrenn(t, komma);
    if (neu == t)
        return;
    // The field is corrected before the message appears. The nested handler call then finds
    // nothing left to correct and returns early, so the user is told once, with the current
    // decimal separator in the text.
    TausenderTrenn()->setText(neu);
    Hooks::Message(StringUtils::ErsetzeText(VoreinSeiten::ResTausenderUngueltig(), komma));
}

void VoreinMenueAllgemein::BackupOrdnerButton_Action()
{
    // A cancelled choice counts as a change too: it clears the folder.
    Dirty = true;
    const QString ordner =
        Hooks::SelectFolder(VoreinMenue::ResDatensicherungOrdnerDP(), BackupOrdnerPfad);
    BackupOrdnerPfad = ordner;
    BackupOrdnerButton()->setText(VoreinSeiten::OrdnerName(ordner));
}
