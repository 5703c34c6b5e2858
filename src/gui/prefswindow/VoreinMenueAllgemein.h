#pragma once

#include "gui/prefswindow/VoreinMenueSeite.h"

#include <QString>

namespace VoreinSpeichern {
struct Auftrag;
}

// The preferences window's General page: number and date formats, the units, the backups and
// the automatic steps, with the rule that the thousands separator differs from the decimal one.
class VoreinMenueAllgemein : public VoreinMenueSeite
{
public:
    using VoreinMenueSeite::VoreinMenueSeite;

    QGroupBox *EinheitenBox() const { return Hole<QGroupBox>(__func__); }
    TextFeld *TausenderTrenn() const { return Hole<TextFeld>(__func__); }
    TextFeld *Vorkomma() const { return Hole<TextFeld>(__func__); }
    TextFeld *KommaTrenn() const { return Hole<TextFeld>(__func__); }
    TextFeld *Nachkomma() const { return Hole<TextFeld>(__func__); }
    TextFeld *NachkommaStellen() const { return Hole<TextFeld>(__func__); }
    PopupMenu *Datumformat() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *LaengeModell() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *LaengeOrg() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Leistung() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *ModellGewicht() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *OriginalGewicht() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Anzug() const { return Hole<PopupMenu>(__func__); }
    PopupMenu *Geschwindigkeit() const { return Hole<PopupMenu>(__func__); }
    QGroupBox *BackUpBox() const { return Hole<QGroupBox>(__func__); }
    PopupMenu *Backup() const { return Hole<PopupMenu>(__func__); }
    QPushButton *BackupOrdnerButton() const { return Hole<QPushButton>(__func__); }
    TextFeld *MaxBackup() const { return Hole<TextFeld>(__func__); }
    QGroupBox *SonstigesBox() const { return Hole<QGroupBox>(__func__); }
    QCheckBox *UpdateCheck() const { return Hole<QCheckBox>(__func__); }
    QCheckBox *AutoSpeichern() const { return Hole<QCheckBox>(__func__); }
    QCheckBox *AutoSeriennummer() const { return Hole<QCheckBox>(__func__); }
    QCheckBox *AutoSammlungsnummer() const { return Hole<QCheckBox>(__func__); }

    // The chosen backup folder, which the button shows by its name only.
    QString BackupOrdnerPfad;

    void Baue();
    void Binde();
    void Lade();
    // The page's values into a, when the page was changed.
    void TrageEin(VoreinSpeichern::Auftrag &a) const;

    void TesteTausenderTrenn();
    void BackupOrdnerButton_Action();
};
