#include "gui/prefswindow/VoreinMenue.h"

#include "core/db/Dialekt.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/VoreinSeiten.h"
#include "core/util/StringUtils.h"
#include "framework/Hooks.h"

#include <QFileInfo>

// The Synchronization page: the phone-sync switch with its port and approved phones, and the
// file-server sharing kept in the semaphore settings file.

void VoreinMenue::LadeSync()
{
    const VoreinSeiten::Sync s = VoreinSeiten::LadeSync(SemaDatei::Pfad());
    // The page shows none of a file that someone else could have written, and says why.
    SemaDatei::MeldeAbweisung(SemaDatei::Pfad());

    // No synchronisation while settings change.
    SyncDienst::ServerRestart(false);
    iOSSyncCheckDirekt()->setChecked(s.direkt);
    EnableIPAdresse(s.direkt);
    const QString adresse = SyncDienst::LokaleAdresse();
    IPAdresse()->setText(adresse.isEmpty() ? Resourcen::ResFehler() : adresse);
    IPPort()->setText(s.port);
    ErstelleGeraeteListe();

    // File-server sharing only for a local database file.
    SemaphorenBox()->setEnabled(!Dialekt::IstServer(GlobaleDaten::Typ()));
    LeseSemaDatei(s.sema);
}

void VoreinMenue::EnableIPAdresse(bool an)
{
    for (QWidget *w : {static_cast<QWidget *>(IPAdresseText()), static_cast<QWidget *>(IPAdresse()),
                       static_cast<QWidget *>(IPPortText()), static_cast<QWidget *>(IPPort())})
        w->setEnabled(an);
    // What the switch allows, said where it is switched on.
    SyncWarnung()->setVisible(an);
}

void VoreinMenue::ErstelleGeraeteListe()
{
    ListBox *l = Geraete();
    l->Leeren();
    for (const SyncDienst::Geraet &g : SyncDienst::GenehmigteGeraete())
        l->ZeileHinzufuegen({g.name}, g.kennung);
    DimGeraete();
}

void VoreinMenue::DimGeraete()
{
    GeraetEntfernen()->setEnabled(Geraete()->AuswahlIndex() >= 0);
}

void VoreinMenue::GeraetEntfernen_Action()
{
    const int zeile = Geraete()->AuswahlIndex();
    if (zeile < 0)
        return;
    const QString name = Geraete()->Zelle(zeile, 0);
    const QString kennung = Geraete()->ZeilenTag(zeile).toString();
    const int antwort = Hooks::Question(StringUtils::ErsetzeText(ResGeraetEntfernenFrage(), name),
                                        ResGeraetEntfernenErklaerung(),
                                        {ResEntfernen(), Resourcen::ResAbbrechen()});
    if (antwort != 0)
        return;
    // Taking an approval back should not wait for OK: the phone loses access at once.
    if (!SyncDienst::EntferneGeraet(kennung))
        Hooks::Message(StringUtils::ErsetzeText(ResGeraetNichtEntfernt(), name));
    ErstelleGeraeteListe();
}

void VoreinMenue::LeseSemaDatei(const SemaDatei::Werte &w)
{
    SemaAktivBox()->setChecked(w.aktiv);
    SemaDateiPfad = w.semaOrdner;
    SetzeDateiButton(SemaDatei(), SemaDateiPfad);
    SemaDatenbankPfad = w.datenbankOrdner;
    SetzeDateiButton(SemaDatenbank(), SemaDatenbankPfad);
    SemaMount()->setText(w.mount);
    SemaEject()->setText(w.eject);
    SemaLetztAktiv()->setChecked(w.letztAktiv);
    SemaLetztName()->setText(w.benutzer);
    DimSemaphore();
}

void VoreinMenue::SetzeDateiButton(QPushButton *knopf, const QString &pfad)
{
    // An unmounted server shows "..." but keeps its path.
    const QFileInfo fi(pfad);
    const bool da = !pfad.isEmpty() && fi.isAbsolute() && fi.exists() && fi.isWritable();
    knopf->setText(da ? VoreinSeiten::OrdnerName(pfad) : QStringLiteral("..."));
}

void VoreinMenue::DimSemaphore()
{
    const bool aktivierbar = Dialekt::IstDateiTyp(GlobaleDaten::Typ());
    SemaAktivBox()->setEnabled(aktivierbar);
    const bool an = aktivierbar && SemaAktivBox()->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(SemaDatei()), static_cast<QWidget *>(SemaDatenbank()),
                       static_cast<QWidget *>(SemaMount()), static_cast<QWidget *>(SemaEject()),
                       static_cast<QWidget *>(SemaLetztAktiv()),
                       static_cast<QWidget *>(SemaLetztName())})
        w->setEnabled(an);
}

void VoreinMenue::SemaDatei_Action()
{
    SynchronisierenDirty = true;
    SemaDateiPfad = Hooks::SelectFolder(ResSemaDateiDP(), QString());
    SemaDatei()->setText(VoreinSeiten::OrdnerName(SemaDateiPfad));
}

void VoreinMenue::SemaDatenbank_Action()
{
    SynchronisierenDirty = true;
    SemaDatenbankPfad = Hooks::SelectFolder(ResSemaDatenbank(), QString());
    SemaDatenbank()->setText(VoreinSeiten::OrdnerName(SemaDatenbankPfad));
}
