/*
 * Shows the phone-sync and file-server settings and gives them back through an Auftrag when the
 * page was changed. Lade reads the values, sets the controls and then calls the enabling methods
 * itself; Binde makes the same methods follow later changes. The two folder paths live in members,
 * because the button texts cannot give them back. Removing an approved phone stands outside this
 * path: it acts at once and does not touch the Dirty flag.
 */
#include "gui/prefswindow/VoreinMenueSync.h"

#include "core/dbbase/Dialekt.h"
#include "core/opening/VoreinSpeichern.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/VoreinSeiten.h"
#include "core/util/StringUtils.h"
#include "framework/Hooks.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

void VoreinMenueSync::Baue()
{
    SyncWarnung()->setWordWrap(true);
    ListBox *g = Geraete();
    g->SetzeSpaltenAnzahl(1);
    g->SetzeUeberschriftenSichtbar(false);
    g->SetzeMehrfachAuswahl(false);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void VoreinMenueSync::Binde()
{
    // BindeHaken sets the flag before it runs this, so the callback has to deal with the dependent
    // controls only.
    BindeHaken(iOSSyncCheckDirekt(),
               [this] { EnableIPAdresse(iOSSyncCheckDirekt()->isChecked()); });
    BindeText(IPPort());
    BindeHaken(SemaAktivBox(), [this] { DimSemaphore(); });
    BindeHaken(SemaLetztAktiv(), [this] { DimSemaphore(); });
    for (TextFeld *t : {SemaMount(), SemaEject(), SemaLetztName()})
        BindeText(t);
    BindeKnopf(SemaDatei(), [this] { SemaDatei_Action(); });
    BindeKnopf(SemaDatenbank(), [this] { SemaDatenbank_Action(); });
    BindeKnopf(GeraetEntfernen(), [this] { GeraetEntfernen_Action(); });
    // Selecting a phone does not set Dirty: the approvals are not among the values that TrageEin
    // hands over.
    Geraete()->Change = [this] { DimGeraete(); };
}

void VoreinMenueSync::Lade()
{
    const VoreinSeiten::Sync s = VoreinSeiten::LadeSync(SemaDatei::Pfad());
    // The page shows none of a file that someone else could have written, and says why.
    SemaDatei::MeldeAbweisung(SemaDatei::Pfad());

    // No synchronisation while settings change.
    SyncDienst::ServerRestart(false);
    iOSSyncCheckDirekt()->setChecked(s.direkt);
    // setChecked sends no signal when the box already has this state, so the dependent controls
    // are set here in any case.
    EnableIPAdresse(s.direkt);
    const QString adresse = SyncDienst::LokaleAdresse();
    // Without a local address the label shows the error text instead of staying blank.
    IPAdresse()->setText(adresse.isEmpty() ? Resourcen::ResFehler() : adresse);
    IPPort()->setText(s.port);
    ErstelleGeraeteListe();

    // File-server sharing only for a local database file.
    SemaphorenBox()->setEnabled(!Dialekt::IstServer(GlobaleDaten::Typ()));
    LeseSemaDatei(s.sema);
}

void VoreinMenueSync::TrageEin(VoreinSpeichern::Auftrag &a) const
{
    // An unchanged page leaves both a.sync and a.semaPfad as they were.
    if (!Dirty)
        return;
    VoreinSeiten::Sync w;
    w.direkt = iOSSyncCheckDirekt()->isChecked();
    w.port = IPPort()->text();
    w.sema.aktiv = SemaAktivBox()->isChecked();
    // Taken from the members, since a button may read "..." while its path is still valid.
    w.sema.semaOrdner = SemaDateiPfad;
    w.sema.datenbankOrdner = SemaDatenbankPfad;
    w.sema.mount = SemaMount()->text();
    w.sema.eject = SemaEject()->text();
    w.sema.letztAktiv = SemaLetztAktiv()->isChecked();
    w.sema.benutzer = SemaLetztName()->text();
    a.sync = w;
    a.semaPfad = SemaDatei::Pfad();
}

void VoreinMenueSync::EnableIPAdresse(bool an)
{
    // The element type is written out because labels and a text field share only the base QWidget,
    // and bare braces could not deduce it.
    const std::initializer_list<QWidget *> felder {IPAdresseText(), IPAdresse(), IPPortText(),
                                                   IPPort()};
    for (QWidget *w : felder)
        w->setEnabled(an);
    // What the switch allows, said where it is switched on.
    SyncWarnung()->setVisible(an);
}

void VoreinMenueSync::ErstelleGeraeteListe()
{
    ListBox *l = Geraete();
    l->Leeren();
    // The name is what the row shows and the identifier is its tag, so two phones of the same name
    // can still be told apart on removal.
    for (const SyncDienst::Geraet &g : SyncDienst::GenehmigteGeraete())
        l->ZeileHinzufuegen({g.name}, g.kennung);
    DimGeraete();
}

void VoreinMenueSync::DimGeraete()
{
    GeraetEntfernen()->setEnabled(Geraete()->AuswahlIndex() >= 0);
}

void VoreinMenueSync::GeraetEntfernen_Action()
{
    const int zeile = Geraete()->AuswahlIndex();
    if (zeile < 0)
        return;
    // Name and identifier are read before the question opens, so the answer applies to the row
    // that was selected then.
    const QString name = Geraete()->Zelle(zeile, 0);
    const QString kennung = Geraete()->ZeilenTag(zeile).toString();
    const int antwort =
        Hooks::Question(StringUtils::ErsetzeText(VoreinMenue::ResGeraetEntfernenFrage(), name),
                        VoreinMenue::ResGeraetEntfernenErklaerung(),
                        {VoreinMenue::ResEntfernen(), Resourcen::ResAbbrechen()});
    // 0 is the first button of the list above, the one that removes; any other answer leaves the
    // approval alone.
    if (antwort != 0)
        return;
    // Taking an approval back should not wait for OK: the phone loses access at once.
    if (!SyncDienst::EntferneGeraet(kennung))
        Hooks::Message(StringUtils::ErsetzeText(VoreinMenue::ResGeraetNichtEntfernt(), name));
    // Rebuilt after a failure too, so the list shows what the service still holds.
    ErstelleGeraeteListe();
}

void VoreinMenueSync::LeseSemaDatei(const SemaDatei::Werte &w)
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

void VoreinMenueSync::SetzeDateiButton(QPushButton *knopf, const QString &pfad)
{
    // An unmounted server shows "..." but keeps its path.
    const QFileInfo fi(pfad);
    // All four conditions must hold for the name to appear: an empty path, a relative one such as
    // "Daten", a missing folder or one without write access gives "...".
    const bool da = !pfad.isEmpty() && fi.isAbsolute() && fi.exists() && fi.isWritable();
    knopf->setText(da ? VoreinSeiten::OrdnerName(pfad) : QStringLiteral("..."));
}

void VoreinMenueSync::DimSemaphore()
{
    const bool aktivierbar = Dialekt::IstDateiTyp(GlobaleDaten::Typ());
    SemaAktivBox()->setEnabled(aktivierbar);
    // The tick alone is not enough: for a database that is not of the file type all six controls
    // stay disabled, while their contents are kept.
    const bool an = aktivierbar && SemaAktivBox()->isChecked();
    const std::initializer_list<QWidget *> felder {SemaDatei(), SemaDatenbank(), SemaMount(),
                                                   SemaEject(), SemaLetztAktiv(), SemaLetztName()};
    for (QWidget *w : felder)
        w->setEnabled(an);
}

void VoreinMenueSync::SemaDatei_Action()
{
    Dirty = true;
    // The result replaces the path as it comes back. The test for a mounted folder in
    // SetzeDateiButton is applied when stored paths are loaded.
    SemaDateiPfad = Hooks::SelectFolder(VoreinMenue::ResSemaDateiDP(), QString());
    SemaDatei()->setText(VoreinSeiten::OrdnerName(SemaDateiPfad));
}

void VoreinMenueSync::SemaDatenbank_Action()
{
    Dirty = true;
    // Works like SemaDatei_Action, on the second path: flag first, then the member, then the
    // button text.
    SemaDatenbankPfad = Hooks::SelectFolder(VoreinMenue::ResSemaDatenbank(), QString());
    SemaDatenbank()->setText(VoreinSeiten::OrdnerName(SemaDatenbankPfad));
}
