// The application's menu commands: the binding of item names to handlers, the dispatch and
// the handlers themselves.

#include "gui/app/App.h"

#include "core/dbadmin/Datensicherung.h"
#include "core/dbadmin/ImportDB.h"
#include "core/dbbase/HilfsroutinenSystem.h"
#include "core/exchange/ExportDB.h"
#include "core/opening/DBPruefung.h"
#include "core/opening/RettungOeffnen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "core/schema/HilfsroutinenWartung.h"
#include "core/sync/SyncDatei.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "gui/app/DatenbankMenue.h"
#include "gui/app/Desktop.h"
#include "gui/app/Seiteneinrichtung.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"
#include "gui/base/MenueFenster.h"
#include "gui/base/Schutz.h"
#include "gui/base/Spaeter.h"
#include "gui/editor/WebFetchKonfigurieren.h"
#include "gui/exchange/ImportDialog.h"
#include "gui/exchange/ImportDialogXML.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/overviews/Ersatzteile.h"
#include "gui/overviews/Historie.h"
#include "gui/overviews/Kategorienverteilung.h"
#include "gui/overviews/Tacho.h"
#include "gui/overviews/Zugbildung.h"
#include "gui/prefswindow/VoreinMenue.h"
#include "gui/reports/Graphiken.h"
#include "gui/ui/BildReduzieren.h"
#include "gui/update/About.h"
#include "gui/update/UpdateFenster.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <unistd.h>

// m_handler answers the lookup by name; m_reihenfolge keeps the order in which the names were
// bound. A name is to be bound once: a second binding replaces the handler but enters the name in
// the order list again.
void app::Binde(const QString &name, Handlerfn fn)
{
    m_handler.insert(name, fn);
    m_reihenfolge.append(name);
}

// Handler() finds a command only under the exact text bound here, which has to equal the item's
// Name(). A new item needs its line here and a member function of app; without the line, choosing
// it does nothing unless a control or window answers it first in MenueGewaehlt().
void app::ApplicationAddMenuHandlers()
{
    Binde(QStringLiteral("AppleAbout"), &app::AppleAbout_Action);
    Binde(QStringLiteral("AblagePapierformat"), &app::AblagePapierformat_Action);
    Binde(QStringLiteral("AutorWeb"), &app::AutorWeb_Action);
    Binde(QStringLiteral("ProduktWeb"), &app::ProduktWeb_Action);
    Binde(QStringLiteral("AutorMail"), &app::AutorMail_Action);
    Binde(QStringLiteral("AblageDatensicherung"), &app::AblageDatensicherung_Action);
    Binde(QStringLiteral("HelpMenueDoku"), &app::HelpMenueDoku_Action);
    Binde(QStringLiteral("AblageBeenden"), &app::AblageBeenden_Action);
    Binde(QStringLiteral("BearbeitenVoreinstellungen"), &app::BearbeitenVoreinstellungen_Action);
    Binde(QStringLiteral("BalkenAktuellerWert"), &app::BalkenAktuellerWert_Action);
    Binde(QStringLiteral("BalkenAusgaben"), &app::BalkenAusgaben_Action);
    Binde(QStringLiteral("BalkenEinnahmen"), &app::BalkenEinnahmen_Action);
    Binde(QStringLiteral("BalkenKaufpreis"), &app::BalkenKaufpreis_Action);
    Binde(QStringLiteral("BalkenKatalogpreis"), &app::BalkenKatalogpreis_Action);
    Binde(QStringLiteral("AuswertungHistorie"), &app::AuswertungHistorie_Action);
    Binde(QStringLiteral("AuswertungErsatzteile"), &app::AuswertungErsatzteile_Action);
    Binde(QStringLiteral("UpdateTesten"), &app::UpdateTesten_Action);
    Binde(QStringLiteral("AblageReorg"), &app::AblageReorg_Action);
    Binde(QStringLiteral("AblageRetten"), &app::AblageRetten_Action);
    Binde(QStringLiteral("AuswertungKategorien"), &app::AuswertungKategorien_Action);
    Binde(QStringLiteral("LokalNeu"), &app::LokalNeu_Action);
    Binde(QStringLiteral("LokalOeffnen"), &app::LokalOeffnen_Action);
    Binde(QStringLiteral("WebFetchKonfig"), &app::WebFetchKonfig_Action);
    Binde(QStringLiteral("AutorForum"), &app::AutorForum_Action);
    Binde(QStringLiteral("AblageReduzieren"), &app::AblageReduzieren_Action);
    Binde(QStringLiteral("AuswertungZugbildung"), &app::AuswertungZugbildung_Action);
    Binde(QStringLiteral("AuswertungTacho"), &app::AuswertungTacho_Action);
    Binde(QStringLiteral("PostgreSQLNeu"), &app::PostgreSQLNeu_Action);
    Binde(QStringLiteral("PostgreSQLOeffnen"), &app::PostgreSQLOeffnen_Action);
    Binde(QStringLiteral("ExportierenDB"), &app::ExportierenDB_Action);
    Binde(QStringLiteral("ImportierenDB"), &app::ImportierenDB_Action);
    Binde(QStringLiteral("ImportierenDatei"), &app::ImportierenDatei_Action);
    Binde(QStringLiteral("ImportierenClipboard"), &app::ImportierenClipboard_Action);
    Binde(QStringLiteral("ImportierenExcel"), &app::ImportierenExcel_Action);
    Binde(QStringLiteral("ImportierenNumbers"), &app::ImportierenNumbers_Action);
    Binde(QStringLiteral("ImportierenXML"), &app::ImportierenXML_Action);
    Binde(QStringLiteral("SyncExportGeaendert"), &app::SyncExportGeaendert_Action);
    Binde(QStringLiteral("SyncExportKomplett"), &app::SyncExportKomplett_Action);
    Binde(QStringLiteral("SyncImport"), &app::SyncImport_Action);
    Binde(QStringLiteral("HelpMenuDatenschutz"), &app::HelpMenuDatenschutz_Action);
}

namespace {

// An item can be chosen only while it and every menu above it are enabled.
bool waehlbar(const MenuItem *item)
{
    // The walk ends at the main menu, whose own state does not count, or at an item without a
    // parent. An enabled item in a disabled submenu gives false at the second step.
    for (const MenuItem *i = item; i && !qobject_cast<const HauptMenue *>(i); i = i->Parent()) {
        if (!i->Enabled())
            return false;
    }
    return true;
}

} // namespace

// Offers the chosen item to the focused control, then to the front window, then to the handlers
// bound by name; the first that takes it ends the round.
void app::MenueGewaehlt(MenuItem *item)
{
    // A return in this body leaves only the lambda, so the refresh request at the end of the
    // method is made even when the item was refused or a window answered it.
    Schutz::Ausfuehren([this, item] {
        if (Hooks::QuitRequested())
            return;
        // The state may have changed since the menu was last shown, or the command came by
        // its shortcut: the rules decide again before it runs.
        Menue::Aktualisiere();
        if (!waehlbar(item))
            return;
        // Name and index are read before anything acts on the command, so the item itself is not
        // touched again once a window or a handler has begun to change things.
        const QString name = item->Name();
        const int index = item->Index();
        // A control that answers items itself (the copy-capable lists) goes first while it
        // has the focus.
        if (auto *fokus = dynamic_cast<MenueFenster *>(QApplication::focusWidget())) {
            if (fokus->MenuAction(name, index))
                return;
        }
        // Reached also when the focused control declined. A false from the window hands the item
        // on to the application's own handlers.
        if (auto *fenster = dynamic_cast<MenueFenster *>(Menue::FrontFenster())) {
            if (fenster->MenuAction(name, index))
                return;
        }
        // The result is dropped: a name nobody bound simply has no effect.
        Handler(name);
    });
    // The command may have changed what the menus' rules depend on, such as the open database or
    // the front window.
    Menue::AnfrageAktualisieren();
}

// The result tells whether the name is bound, not how the command went. "SyncImport" gives true
// although SyncImport_Action() itself returns false, as the handler's own result is dropped.
bool app::Handler(const QString &name)
{
    const auto it = m_handler.constFind(name);
    if (it == m_handler.constEnd())
        return false;
    (this->*(*it))();
    return true;
}

// For a window that exists already. One that was open is only brought to the front and keeps its
// contents; one that was not is also filled through aktualisiere, which may be empty. Without
// settings (VorEin null) the window counts as not open and is filled.
void app::ZeigeBericht(const QString &key, QWidget *fenster,
                       const std::function<void()> &aktualisiere)
{
    const bool offen = GlobaleDaten::VorEin && GlobaleDaten::VorEin->IstOffen(key);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    if (!offen && aktualisiere)
        aktualisiere();
}

// As above, but the window is fetched in here, so that its state can be asked for first.
void app::ZeigeBericht(const QString &key, const std::function<QWidget *()> &hole,
                       const std::function<void(QWidget *)> &aktualisiere)
{
    // Has to come before hole(): fetching may build the window, and one that registers as open
    // while it is built would then be taken for an old one and stay unfilled.
    const bool offen = GlobaleDaten::VorEin && GlobaleDaten::VorEin->IstOffen(key);
    QWidget *fenster = hole();
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    if (!offen && aktualisiere)
        aktualisiere(fenster);
}

QString app::ForumURL()
{
    return QStringLiteral("https://forum.gleisbuch.example/");
}

// ---- Help menu ----------------------------------------------------------------------------------

bool app::AppleAbout_Action()
{
    About &box = About::Instanz();
    box.SetzeAufruf();
    box.exec();
    return false;
}

namespace {

// A folder of ours alone: made by this run and still owned by us, not a link, and open to
// nobody else (the temporary folder's cleaner may have removed it and someone else may have
// taken its name since).
bool privaterOrdner(const QString &pfad)
{
    // The path is empty until the guide is first opened, so the first call always leads to a new
    // folder.
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    // One of these bits is enough to refuse the folder: mode 0700 passes, 0750 fails through the
    // group's read and execute bits.
    const auto fremd = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // isDir() follows a link to its target, so a link to a folder would pass it; isSymLink() is
    // what turns that away.
    return info.isDir() && !info.isSymLink() && info.ownerId() == uint(::geteuid())
        && !(info.permissions() & fremd);
}

} // namespace

// Copies the guide into a private folder and opens the copy. A step that fails ends the command
// without a message and with nothing opened.
bool app::HelpMenueDoku_Action()
{
    if (!GlobaleDaten::DokuAvailable)
        return false;
    // A copy, so that the viewer never holds the installed guide. The temporary folder is
    // shared with every user: the copy goes into a folder of this run's own, made with an
    // unpredictable name and for its owner only, so that nobody can plant a file or a link
    // under the name the copy takes.
    static QString ordner;
    // The folder is kept for the whole run and tested again at each call, so later calls reuse it
    // and a new one is made only when it no longer passes.
    if (!privaterOrdner(ordner)) {
        QTemporaryDir neu(
            QDir(QDir::tempPath()).filePath(Programm::Name() + QStringLiteral("-XXXXXX")));
        if (!neu.isValid())
            return false;
        // Otherwise the destructor of neu would delete the folder at the end of this block, before
        // the copy is made.
        neu.setAutoRemove(false);
        ordner = neu.path();
    }
    const QString ziel = QDir(ordner).filePath(GlobaleDaten::DokuDatei());
    // QFile::copy() does not overwrite, so the copy of an earlier call has to go first. Its
    // absence does no harm; if it cannot be removed, the copying below fails and nothing is
    // opened.
    QFile::remove(ziel);
    if (!QFile::copy(Hilfsroutinen::DokuPfad(), ziel) || !QFileInfo(ziel).isFile())
        return false;
    Desktop::Oeffne(QUrl::fromLocalFile(ziel));
    return false;
}

// Lets through web addresses that name a host and mail addresses that name a recipient; everything
// else becomes an empty QUrl, which the caller takes as the refusal. A file address fails on its
// scheme, "https:" alone on the missing host and "mailto:" alone on the empty path.
QUrl app::WebAdresse(const QString &text)
{
    // Strict parsing makes a malformed text invalid; the tolerant mode would try to repair it into
    // some address the text does not spell out.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return QUrl();
    const QString schema = url.scheme().toLower();
    if ((schema == QLatin1String("http") || schema == QLatin1String("https"))
        && !url.host().isEmpty())
        return url;
    if (schema == QLatin1String("mailto") && !url.path().isEmpty())
        return url;
    return QUrl();
}

void app::OeffneWebAdresse(const QString &text)
{
    // The addresses are localisable texts: a translation must not be able to hand the desktop
    // a file or a program to start.
    const QUrl url = WebAdresse(text);
    // A refused text goes into the debug log only; the user sees no message.
    if (url.isEmpty()) {
        Debug::SchreibeDebug(QStringLiteral("Keine Webadresse: ") + text);
        return;
    }
    Desktop::Oeffne(url);
}

bool app::UpdateTesten_Action()
{
    UpdateFenster::PruefeManuell();
    return false;
}

bool app::AutorWeb_Action()
{
    OeffneWebAdresse(GlobaleDaten::AutorURL());
    return false;
}

bool app::AutorMail_Action()
{
    // ErsetzeText() runs first, so the check in WebAdresse() judges the finished text that would
    // be opened.
    OeffneWebAdresse(StringUtils::ErsetzeText(GlobaleDaten::AutorSMTP()));
    return false;
}

bool app::ProduktWeb_Action()
{
    OeffneWebAdresse(GlobaleDaten::ProduktURL());
    return false;
}

bool app::HelpMenuDatenschutz_Action()
{
    OeffneWebAdresse(GlobaleDaten::DatenschutzURL());
    return false;
}

bool app::AutorForum_Action()
{
    OeffneWebAdresse(ForumURL());
    return false;
}

// ---- File menu ----------------------------------------------------------------------------------

bool app::AblagePapierformat_Action()
{
    // The printer object only carries the layout into the dialog and out again; nothing is printed
    // here.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setResolution(1200);
    const QString gespeichert = GlobaleDaten::VorEin->GetPapierformat();
    QPageLayout layout;
    // With no saved text, or one that Lese() cannot read, the dialog starts from the printer's
    // default layout.
    if (!gespeichert.isEmpty() && Seiteneinrichtung::Lese(gespeichert, layout))
        drucker.setPageLayout(layout);
    QPageSetupDialog dialog(&drucker, nullptr);
    // The dialog writes the choice into drucker. Only an accepted one is saved, so Cancel leaves
    // the stored text as it was.
    if (dialog.exec() == QDialog::Accepted)
        GlobaleDaten::VorEin->SetPapierformat(Seiteneinrichtung::Text(drucker.pageLayout()));
    return false;
}

bool app::AblageDatensicherung_Action()
{
    // Asked for by hand: the user is told where the backup went.
    Datensicherung::Datensicherung(true);
    return false;
}

// Only asks for the quit; the saving and closing happen later in Event_CancelClose().
// Event_Signal() comes through here too, so a signal and the menu item end the run by the same
// path.
bool app::AblageBeenden_Action()
{
    GlobaleDaten::FensterStatusSpeichern = false;
    Hooks::RequestQuit();
    return false;
}

bool app::AblageReorg_Action()
{
    // A true from the check ends the command before the database is touched by the reorganisation.
    if (DBPruefung::VorDemUmbau())
        return false;
    Hilfsroutinen::Reorganisieren(&GlobaleDaten::DB(), true);
    return false;
}

bool app::AblageRetten_Action()
{
    Rettung::NeueDatenbank();
    return false;
}

bool app::AblageReduzieren_Action()
{
    BildReduzieren::Zeige();
    return false;
}

bool app::WebFetchKonfig_Action()
{
    WebFetchKonfigurieren::Zeige();
    return false;
}

bool app::LokalNeu_Action()
{
    // The handler table holds pointers to members of the class app, so this member is needed as a
    // bridge to the free function of the same name in the namespace App. The same goes for the
    // three commands after it.
    return App::LokalNeu_Action();
}

bool app::LokalOeffnen_Action()
{
    return App::LokalOeffnen_Action();
}

bool app::PostgreSQLNeu_Action()
{
    return App::PostgreSQLNeu_Action();
}

bool app::PostgreSQLOeffnen_Action()
{
    return App::PostgreSQLOeffnen_Action();
}

bool app::ExportierenDB_Action()
{
    Export::ExportiereDB();
    return false;
}

bool app::ImportierenDB_Action()
{
    ImportDB::Importieren();
    return false;
}

namespace {

// The import windows are modal; after an import the main list is built anew, and the preset
// lists may have grown.
void zeigeImport(QDialog &fenster)
{
    // The callback has to be in place before exec(), because the import runs inside it. It is set
    // on ImportDialog for the XML window as well, since all five import commands come through
    // here. It captures nothing, so it stays valid after the window is gone. Without a main window
    // only the preset lists are renewed.
    ImportDialog::ListeNeu() = [] {
        Hilfsroutinen::VorgabenGeaendert();
        if (Modelle *m = Modelle::Offen())
            m->Aktualisiere();
    };
    fenster.exec();
}

} // namespace

bool app::ImportierenDatei_Action()
{
    // The window lives on the stack, which is enough because exec() returns only when it is
    // closed. This command and the next three differ only in the source they name.
    ImportDialog d(Menue::FrontFenster(), ImportDialog::Quelle::Datei);
    zeigeImport(d);
    return false;
}

bool app::ImportierenClipboard_Action()
{
    ImportDialog d(Menue::FrontFenster(), ImportDialog::Quelle::Clipboard);
    zeigeImport(d);
    return false;
}

bool app::ImportierenExcel_Action()
{
    ImportDialog d(Menue::FrontFenster(), ImportDialog::Quelle::Excel);
    zeigeImport(d);
    return false;
}

bool app::ImportierenNumbers_Action()
{
    ImportDialog d(Menue::FrontFenster(), ImportDialog::Quelle::Numbers);
    zeigeImport(d);
    return false;
}

bool app::ImportierenXML_Action()
{
    ImportDialogXML d(Menue::FrontFenster());
    zeigeImport(d);
    return false;
}

bool app::SyncExportGeaendert_Action()
{
    // The flag asks for the complete export: false here for the changed records, true in
    // SyncExportKomplett_Action().
    SyncDatei::SyncExport(GlobaleDaten::DB(), false);
    return false;
}

bool app::SyncExportKomplett_Action()
{
    SyncDatei::SyncExport(GlobaleDaten::DB(), true);
    return false;
}

bool app::SyncImport_Action()
{
    // No file is named here, whereas Event_OpenDocument() passes the same import the file that the
    // desktop handed over.
    SyncDatei::SyncImport(GlobaleDaten::DB());
    return false;
}

// ---- Edit menu ----------------------------------------------------------------------------------

bool app::BearbeitenVoreinstellungen_Action()
{
    // Set before the window is shown, so that it is there when the settings need it. The main
    // window is looked up when the callback runs, not now.
    VoreinMenue::SetzeGesamtAktualisierung([] { Fenster::Modelle().GesamtAktualisiere(); });
    VoreinMenue::Zeige();
    return false;
}

// ---- Reports menu -------------------------------------------------------------------------------
// The chart windows follow; each will go through ZeigeBericht with its key and its
// Aktualisiere.

namespace {

// A chart window registers as open while it is built, so one built now is filled here; one
// that was open already is only brought to the front.
void ZeigeDiagramm(Graphiken::Art art)
{
    // Has to be asked before Instanz(), which builds a missing window and so makes it count as
    // open.
    const bool neu = !Graphiken::Offen(art);
    Graphiken *g = Graphiken::Instanz(art);
    // No refresh is passed, because ZeigeBericht() would find even a new chart registered as open
    // and skip it. For a new chart neu is true, this call only shows it and the line below fills
    // it; on the second call neu is false and the chart is just raised.
    app::ZeigeBericht(g->Key(), g, nullptr);
    if (neu)
        g->Aktualisiere();
}

} // namespace

bool app::BalkenAusgaben_Action()
{
    ZeigeDiagramm(Graphiken::Art::Ausgaben);
    return false;
}

bool app::BalkenEinnahmen_Action()
{
    ZeigeDiagramm(Graphiken::Art::Einnahmen);
    return false;
}

bool app::BalkenAktuellerWert_Action()
{
    ZeigeDiagramm(Graphiken::Art::AktWert);
    return false;
}

bool app::BalkenKatalogpreis_Action()
{
    ZeigeDiagramm(Graphiken::Art::KatPreis);
    return false;
}

bool app::BalkenKaufpreis_Action()
{
    ZeigeDiagramm(Graphiken::Art::KaufPreis);
    return false;
}

bool app::AuswertungHistorie_Action()
{
    // The fetch goes in as a function, which picks the overload that looks at the open state
    // before the window is built. The cast in the refresh holds because it is given the very
    // window that the fetch returned. The next three reports work the same way.
    ZeigeBericht(
        QStringLiteral("Historie"), [] { return &Fenster::Historie(); },
        [](QWidget *w) { static_cast<Historie *>(w)->Aktualisiere(); });
    return false;
}

bool app::AuswertungErsatzteile_Action()
{
    ZeigeBericht(
        QStringLiteral("Ersatzteile"), [] { return &Fenster::Ersatzteile(); },
        [](QWidget *w) { static_cast<Ersatzteile *>(w)->Aktualisiere(); });
    return false;
}

bool app::AuswertungKategorien_Action()
{
    // The key differs from the class name. It is the one FensterSchliessen() uses to find the
    // window, so the two have to stay equal.
    ZeigeBericht(
        QStringLiteral("Kategorien"), [] { return &Fenster::Kategorienverteilung(); },
        [](QWidget *w) { static_cast<Kategorienverteilung *>(w)->Aktualisiere(); });
    return false;
}

bool app::AuswertungZugbildung_Action()
{
    ZeigeBericht(
        QStringLiteral("Zugbildung"), [] { return &Fenster::Zugbildung(); },
        [](QWidget *w) { static_cast<Zugbildung *>(w)->Aktualisiere(); });
    return false;
}

bool app::AuswertungTacho_Action()
{
    // Does not go through ZeigeBericht(): the window is shown and raised alike whether it was open
    // or not, and no refresh is asked for here.
    Tacho &t = Fenster::Tacho();
    t.show();
    t.raise();
    t.activateWindow();
    return false;
}
