#pragma once

#include "core/prefs/SemaDatei.h"
#include "gui/prefswindow/VoreinMenueSeite.h"

#include <QString>

namespace VoreinSpeichern {
struct Auftrag;
}

// The preferences window's Synchronization page: the phone-sync switch with its port and
// approved phones, and the file-server sharing kept in the semaphore settings file.
class VoreinMenueSync : public VoreinMenueSeite
{
public:
    using VoreinMenueSeite::VoreinMenueSeite;

    QGroupBox *MobilBox() const { return Hole<QGroupBox>(__func__); }
    QCheckBox *iOSSyncCheckDirekt() const { return Hole<QCheckBox>(__func__); }
    QLabel *IPAdresseText() const { return Hole<QLabel>(__func__); }
    QLabel *IPAdresse() const { return Hole<QLabel>(__func__); }
    QLabel *IPPortText() const { return Hole<QLabel>(__func__); }
    TextFeld *IPPort() const { return Hole<TextFeld>(__func__); }
    QLabel *SyncWarnung() const { return Hole<QLabel>(__func__); }
    ListBox *Geraete() const { return Hole<ListBox>(__func__); }
    QPushButton *GeraetEntfernen() const { return Hole<QPushButton>(__func__); }
    QGroupBox *SemaphorenBox() const { return Hole<QGroupBox>(__func__); }
    QCheckBox *SemaAktivBox() const { return Hole<QCheckBox>(__func__); }
    QPushButton *SemaDatei() const { return Hole<QPushButton>(__func__); }
    QPushButton *SemaDatenbank() const { return Hole<QPushButton>(__func__); }
    TextFeld *SemaMount() const { return Hole<TextFeld>(__func__); }
    TextFeld *SemaEject() const { return Hole<TextFeld>(__func__); }
    TextFeld *SemaLetztName() const { return Hole<TextFeld>(__func__); }
    QCheckBox *SemaLetztAktiv() const { return Hole<QCheckBox>(__func__); }

    // The chosen folders, kept while a button shows "..." for one that is not mounted.
    QString SemaDateiPfad;
    QString SemaDatenbankPfad;

    void Baue();
    void Binde();
    void Lade();
    // The page's values into a, when the page was changed.
    void TrageEin(VoreinSpeichern::Auftrag &a) const;

    void EnableIPAdresse(bool an);
    void DimSemaphore();
    void DimGeraete();
    void SemaDatei_Action();
    void SemaDatenbank_Action();
    void GeraetEntfernen_Action();

private:
    void ErstelleGeraeteListe();
    void LeseSemaDatei(const SemaDatei::Werte &w);
    static void SetzeDateiButton(QPushButton *knopf, const QString &pfad);
};
