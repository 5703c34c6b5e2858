/*
 * Runs one settings dialog from construction to close. The constructor builds the controls,
 * connects their handlers and loads the stored values, in that order, and then lowers the change
 * flags that loading raised. OK gathers the pages' values into a single job and closes only when
 * storing it succeeds, while Cancel, Escape and the window manager's close share one path that
 * stores nothing. Both ways out end in Schliesse, which runs its steps once. Two function-level
 * statics outlive the window: the pointer to the open one and the refresh callback.
 */
#include "gui/prefswindow/VoreinMenue.h"

#include "core/opening/VoreinSpeichern.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Hooks.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"
#include "gui/catalog/KategorienContainer.h"
#include "gui/catalog/VorgabeSeite.h"
#include "gui/prefswindow/VoreinMenueAllgemein.h"
#include "gui/prefswindow/VoreinMenueAusgabe.h"
#include "gui/prefswindow/VoreinMenueExport.h"
#include "gui/prefswindow/VoreinMenueListen.h"
#include "gui/prefswindow/VoreinMenueSync.h"
#include "gui/ui/DialogHilfsroutinen.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTabBar>

// The window's frame: building the form and its pages, opening, OK, Cancel and closing. Each
// page's controls, rules and values are in its own class (VoreinMenueAllgemein,
// VoreinMenueAusgabe, VoreinMenueExport, VoreinMenueSync, VoreinMenueListen).

namespace {

// A QPointer turns null by itself when its window is destroyed, so Offen() cannot return a
// dangling pointer.
QPointer<VoreinMenue> &offen()
{
    static QPointer<VoreinMenue> f;
    return f;
}

std::function<void()> &gesamtAktualisierung()
{
    static std::function<void()> fn;
    return fn;
}

// The constructor reads the window's info under this key and Schliesse writes it under the same
// one, so both must keep using it.
const QString Schluessel = QStringLiteral("VoreinMenue");

} // namespace

VoreinMenue::VoreinMenue(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VoreinMenue"));
    setWindowTitle(ResFensterTitel());
    // A title bar and a minimise button: OK and Cancel are the only ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint);
    setModal(true);
    setFixedSize(DesignGroesse);
    // Registered before the build, so code that runs while the pages are built or loaded already
    // finds the window through Offen().
    offen() = this;

    Baue();
    Binde();
    Lade();

    // The window's own opening step.
    DialogHilfsroutinen::DialogPrepare(this);
    DialogHilfsroutinen::DialogPrepare(nullptr, OK(), Abbrechen());
    FensterRoutinen::LadeDialogInfo(this, Schluessel);
    DialogHilfsroutinen::SetNichtSortieren(Listen().AusgabeListe());
    // Lade ran with the handlers connected, so it marked pages the user never touched. Lowering
    // the flags any earlier would make OK write those pages without a change.
    Allgemein().Dirty = false;
    Ausgabe().Dirty = false;
    Export().Dirty = false;
    Sync().Dirty = false;
    OK()->setDefault(true);
    OK()->setAutoDefault(true);
    StandardKnoepfe::Setze(this, OK(), Abbrechen());
}

VoreinMenue::~VoreinMenue()
{
    // A window constructed later has replaced the entry with itself; the check keeps the older one
    // from erasing it.
    if (offen() == this)
        offen() = nullptr;
}

VoreinMenue *VoreinMenue::Offen()
{
    return offen();
}

void VoreinMenue::Zeige()
{
    // The window lives on the stack: exec blocks until done() is called, and the destructor runs
    // on return, after which Offen() is null again.
    VoreinMenue fenster;
    fenster.exec();
}

void VoreinMenue::SetzeGesamtAktualisierung(std::function<void()> fn)
{
    gesamtAktualisierung() = std::move(fn);
}

// The form comes first because Hole looks up controls through m_form, and the page objects come
// before their Baue calls because the accessors dereference their pointers.
void VoreinMenue::Baue()
{
    m_form = std::make_unique<Formular::Form>(this, DesignGroesse);
    m_form->Baue(Tabelle());
    m_allgemein = std::make_unique<VoreinMenueAllgemein>(*this);
    m_ausgabe = std::make_unique<VoreinMenueAusgabe>(*this);
    m_export = std::make_unique<VoreinMenueExport>(*this);
    m_sync = std::make_unique<VoreinMenueSync>(*this);
    m_listen = std::make_unique<VoreinMenueListen>(*this);
    // The catalogue's editors fill their pages and load themselves as they are built.
    m_kategorien = KategorienContainer::Einsetzen(Hole<QWidget>("KatBehaelter"));
    m_vorgaben = VorgabeSeite::Einsetzen(Hole<QWidget>("VorgabeBehaelter"), QPoint(30, 50));
    m_form->SetzeTabReihenfolge();
    // Without focus on the tab bar, the Tab key moves among the controls and skips the page tabs.
    if (QTabBar *reiter = VoreinTab()->Reiter())
        reiter->setFocusPolicy(Qt::NoFocus);
    Allgemein().Baue();
    Ausgabe().Baue();
    Export().Baue();
    Sync().Baue();
    Listen().Baue();
}

void VoreinMenue::Binde()
{
    Allgemein().Binde();
    Ausgabe().Binde();
    Export().Binde();
    Sync().Binde();
    Listen().Binde();

    VoreinMenueSeite::BindeKnopf(this, OK(), [this] { OK_Action(); });
    VoreinMenueSeite::BindeKnopf(this, Abbrechen(), [this] { Abbrechen_Action(); });
}

void VoreinMenue::Lade()
{
    Allgemein().Lade();
    Ausgabe().Lade();
    Export().Lade();
    Sync().Lade();
    Listen().Lade();
}

// Pages that are not marked leave their part of the job unset. The job is built afresh for each
// OK, so a second attempt after a failure picks up the mended values.
VoreinSpeichern::Auftrag VoreinMenue::Auftrag() const
{
    VoreinSpeichern::Auftrag a;
    Allgemein().TrageEin(a);
    Ausgabe().TrageEin(a);
    Export().TrageEin(a);
    Sync().TrageEin(a);
    Listen().TrageEin(a);
    // The default-values page writes only when its list changed; the level names always.
    VorgabeSeite *vorgaben = m_vorgaben;
    KategorienContainer *kategorien = m_kategorien;
    // The two steps capture plain pointers to the editors, so the job must be run while this
    // window still exists, as OK_Action does. Both report success unconditionally.
    a.weitere.push_back([vorgaben] {
        vorgaben->SpeichereVorgabeListe();
        return true;
    });
    a.weitere.push_back([kategorien] {
        kategorien->SpeichereNamen();
        return true;
    });
    return a;
}

void VoreinMenue::OK_Action()
{
    QString fehler;
    QString details;
    if (!VoreinSpeichern::Speichere(GlobaleDaten::DB(), Auftrag(), fehler, &details)) {
        // Nothing was stored: the user mends the entry or cancels.
        Hooks::Message(fehler, details);
        return;
    }
    SyncDienst::ServerRestart(Sync().iOSSyncCheckDirekt()->isChecked());
    GlobaleDaten::LeerePuffer();
    // The callback may never have been set, and calling an empty std::function throws, hence the
    // test. It runs after the store has succeeded, so the refresh sees the new settings.
    if (gesamtAktualisierung())
        gesamtAktualisierung()();
    Menue::AnfrageAktualisieren();
    Schliesse();
}

void VoreinMenue::Abbrechen_Action()
{
    SyncDienst::ServerRestart(Sync().iOSSyncCheckDirekt()->isChecked());
    Schliesse();
}

// QDialog calls this for Escape. The base version is not called, because it would end the dialog
// without Schliesse and so lose the window's saved info.
void VoreinMenue::reject()
{
    Schutz::Ausfuehren([this] { Abbrechen_Action(); });
}

void VoreinMenue::closeEvent(QCloseEvent *e)
{
    // Once Schliesse has set the flag, a close event passes through. Before that it is ignored and
    // travels through reject, Abbrechen_Action and Schliesse, which ends the dialog with done().
    if (m_geschlossen) {
        QDialog::closeEvent(e);
        return;
    }
    // The window manager's close is Cancel.
    e->ignore();
    reject();
}

void VoreinMenue::Schliesse()
{
    if (m_geschlossen)
        return;
    // Set before the remaining steps, so a close event or second call arriving during them does
    // not start the sequence again.
    m_geschlossen = true;
    FensterRoutinen::SpeichereFensterInfo(this, Schluessel);
    GlobaleDaten::LeerePuffer();
    // Cancel ends with Accepted too, so the result of exec does not tell the two ways out apart;
    // Zeige ignores it.
    done(QDialog::Accepted);
}
