#include "gui/app/App.h"

#include "core/app/DebugLog.h"
#include "core/app/VerwaltungHooks.h"
#include "core/dbadmin/Datensicherung.h"
#include "core/dbadmin/ServerSemaphore.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/dbbase/HilfsroutinenSystem.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/opening/DBPruefung.h"
#include "core/opening/VoreinSpeicherDB.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/rescue/RettungsOrdner.h"
#include "core/sync/Synchronisieren.h"
#include "core/update/UpdateLaden.h"
#include "core/util/StringUtils.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "framework/Werkstatt.h"
#include "gui/app/DatenbankMenue.h"
#include "gui/app/Desktop.h"
#include "gui/base/Anwendung.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"
#include "gui/catalog/KategorienBearbeiten.h"
#include "gui/catalog/VorgabeVerwalten.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/exchange/ExportListe.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/output/ListenDruck.h"
#include "gui/overviews/ListenAusgabe.h"
#include "gui/subrecords/FunktionenListe.h"
#include "gui/subrecords/HistorieBearbeiten.h"
#include "gui/subrecords/LebenBearbeiten.h"
#include "gui/subrecords/Untereditoren.h"
#include "gui/sync/SyncFreigabe.h"
#include "gui/ui/FortschrittFenster.h"
#include "gui/ui/PopMenues.h"
#include "gui/update/About.h"
#include "gui/update/EinzelFenster.h"
#include "gui/update/LinuxDistribution.h"
#include "gui/update/UpdateFenster.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

app *instanz = nullptr;

// Message boxes show the program's "\r" line breaks as line breaks.
QString zeilen(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void installiereDialoge()
{
    Hooks::SetMessage([](const QString &text, const QString &details) {
        std::unique_ptr<QMessageBox> box(App::MeldungsFenster(text, details));
        box->exec();
    });
    Hooks::SetQuestion([](const QString &text, const QString &explanation,
                          const QStringList &buttons, const QString &details) {
        QList<QAbstractButton *> made;
        std::unique_ptr<QMessageBox> box(
            App::FrageFenster(text, explanation, buttons, &made, details));
        box->exec();
        const int index = made.indexOf(box->clickedButton());
        return index < 0 ? 1 : index;
    });
    Hooks::SetOpenFile(
        [](const QString &title, const QString &folder, const QString &, const QString &filter) {
            return QFileDialog::getOpenFileName(nullptr, title, folder, filter);
        });
    Hooks::SetSaveFile([](const QString &title, const QString &folder, const QString &name,
                          const QString &filter) {
        return QFileDialog::getSaveFileName(nullptr, title,
                                            folder.isEmpty() ? name : folder + '/' + name, filter);
    });
    Hooks::SetSelectFolder([](const QString &title, const QString &folder) {
        return QDir::toNativeSeparators(QFileDialog::getExistingDirectory(nullptr, title, folder));
    });
    Hooks::SetSelectColor([](const QString &prompt, QColor &farbe) {
        const QColor c = QColorDialog::getColor(farbe, nullptr, prompt);
        if (!c.isValid())
            return false;
        farbe = c;
        return true;
    });
}

// Readable by its owner and by this process: a file without its owner-read bit counts as
// unreadable also for root, who could read it anyway.
bool dateiLesbar(const QString &pfad)
{
    const QFileInfo info(pfad);
    return info.isFile() && info.permission(QFileDevice::ReadOwner) && info.isReadable();
}

bool ordnerNutzbar(const QString &pfad)
{
    const QFileInfo info(pfad);
    return info.isDir()
        && info.permission(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        && info.isReadable() && info.isWritable();
}

} // namespace

namespace App {

app *Instanz()
{
    return instanz;
}

QMessageBox *MeldungsFenster(const QString &text, const QString &details)
{
    auto *box
        = new QMessageBox(QMessageBox::NoIcon, Programm::Name(), zeilen(text), QMessageBox::Ok);
    box->setDetailedText(zeilen(details));
    return box;
}

QMessageBox *FrageFenster(const QString &text, const QString &erklaerung,
                          const QStringList &knoepfe, QList<QAbstractButton *> *gemacht,
                          const QString &details)
{
    auto *box = new QMessageBox(QMessageBox::Warning, Programm::Name(), zeilen(text));
    box->setInformativeText(zeilen(erklaerung));
    box->setDetailedText(zeilen(details));
    for (int i = 0; i < knoepfe.size(); ++i) {
        const auto role = i == 0 ? QMessageBox::AcceptRole
            : i == 1             ? QMessageBox::RejectRole
                                 : QMessageBox::DestructiveRole;
        QAbstractButton *b = box->addButton(knoepfe.at(i), role);
        if (gemacht)
            gemacht->append(b);
    }
    return box;
}

namespace {

std::vector<std::unique_ptr<QTranslator>> &uebersetzer()
{
    static std::vector<std::unique_ptr<QTranslator>> liste;
    return liste;
}

} // namespace

int InstalliereUebersetzungen(const QLocale &ort, const QString &eigeneQm)
{
    if (ort.language() != QLocale::German)
        return 0;
    int installiert = 0;
    const auto lade = [&](const QString &datei, const QString &ordner) {
        auto t = std::make_unique<QTranslator>();
        if (!t->load(datei, ordner) || !QCoreApplication::installTranslator(t.get()))
            return;
        uebersetzer().push_back(std::move(t));
        ++installiert;
    };
    lade(eigeneQm, QString());
    // The standard dialogs' buttons and file dialogs; missing when the package is not there.
    lade(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installiert;
}

void EntferneUebersetzungen()
{
    for (const auto &t : uebersetzer())
        QCoreApplication::removeTranslator(t.get());
    uebersetzer().clear();
}

int Starte(int argc, char **argv)
{
    QApplication qapp(argc, argv);
    // The installed desktop entry, so that the desktop shows its name and icon for our windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.gleisbuch.Gleisbuch"));
    // German texts for a German desktop; English defaults live in the code.
    InstalliereUebersetzungen(QLocale(), QStringLiteral(":/i18n/gleisbuch_de.qm"));
    installiereDialoge();
    Hilfsroutinen::SetzeBildGrenze();
    VoreinSpeicherDB::Installiere(GlobaleDaten::OffeneDatenbank());
    InstalliereDatenbankOberflaeche();
    SyncFreigabe::Installiere();
    Synchronisieren::SetzeGesamtAktualisierung([] { Fenster::Modelle().GesamtAktualisiere(); });
    FortschrittFenster::Installiere();
    VerwaltungHooks::SetzeTesteSemaphore(&ServerSemaphore::TesteSemaphore);
    VerwaltungHooks::SetzeSchreibeSemaphore(&ServerSemaphore::SchreibeSemaphore);
    VerwaltungHooks::SetzeGibSemaphoreFrei(&ServerSemaphore::GibSemaphoreFrei);
    VerwaltungHooks::SetzeAutoDatensicherung([] { Datensicherung::AutoDatensicherung(); });
    HistorieBearbeiten::Installiere();
    Untereditoren::Installiere();
    ModellBearbeiten::SetzeFunktionenListe([](const QString &ohne) {
        FunktionenListe liste(QApplication::activeWindow());
        liste.SetzeWerte(ohne);
        liste.exec();
        QString id;
        return liste.GetWerte(id) ? id : QString();
    });
    ModellBearbeitenBilder::SetzeVollbild(
        [](const QImage &bild, const QString &text) { EinzelFenster::Zeige(bild, text); });
    ModellBearbeitenBilder::SetzeVollbildDaten(
        [](const QByteArray &daten, const QString &text) { EinzelFenster::Zeige(daten, text); });
    LebenBearbeiten::SetzeVollbild([](const QImage &bild, const QString &text) {
        EinzelFenster::Zeige(bild, text, false);
    });
    UpdateFenster::Installiere();
    UpdateLaden::SetzeOeffner([](const QUrl &url) { return Desktop::Oeffne(url); });
    const Signale signale;
    app anwendung;
    anwendung.SetzeDokumente(QCoreApplication::arguments().mid(1));
    const int rc = anwendung.Ausfuehren();
    // The last jobs nobody waits for, and the main list's ranges with their connections, end
    // before the application object goes.
    gb::Werkstatt::Schluss();
    return rc;
}

} // namespace App

// ---- Early start-up -------------------------------------------------------------------------

app::app(const Startoptionen &optionen)
    : m_optionen(optionen)
{
    // Everything beside the program (resources, user guide) follows a folder given here.
    if (m_optionen.programmOrdner.isEmpty())
        m_optionen.programmOrdner = Programm::Ordner();
    else
        Programm::SetzeOrdner(m_optionen.programmOrdner);
    // The version data, the name first: until it is set Qt takes the name the program was
    // started by (the installed link is "gleisbuch"), and the per-user folder would follow it.
    QCoreApplication::setApplicationName(Programm::Name());
    QCoreApplication::setApplicationVersion(StringUtils::GetProgVersion());
    qApp->setProperty("Build", GB_VERSION_BUILD);
    QGuiApplication::setApplicationDisplayName(Programm::Name());
    QGuiApplication::setDesktopFileName(QStringLiteral("example.gleisbuch.Gleisbuch"));

    if (m_optionen.homeOrdner.isEmpty())
        m_optionen.homeOrdner = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);

    FileTypes::Initialize();

    instanz = this;
    Anwendung::SetzeMenuePass([this] { Event_EnableMenuItems(); });
    HauptMenue::Instanz();
    HauptMenue::SetzeDispatch([](MenuItem *item) {
        if (app *a = App::Instanz())
            a->MenueGewaehlt(item);
    });
    Hooks::SetQuit([this] { QuitAnfrage(); });
    // The preset popups open the preset editor, and the category editor refreshes the main
    // window when it closes.
    PopMenues::SetzeEditor(&VorgabeVerwalten::Zeige);
    KategorienBearbeiten::SetzeGesamtAktualisiere([] {
        if (Modelle *m = Modelle::Offen())
            m->GesamtAktualisiere();
    });
    // The list windows print and export through the output modules.
    ListenAusgabe::Ziele &ausgabe = ListenAusgabe::Setze();
    ausgabe.datei = [](ListBox *l, const QString &name, bool ganz) {
        Export::ExportiereDatei(l, name, ganz);
    };
    ausgabe.clipboard = [](ListBox *l, bool ganz) { Export::ExportiereClipboard(l, ganz); };
    ausgabe.html = [](ListBox *l, bool ganz) { Export::ExportiereHTML(l, ganz); };
    ausgabe.drucken = [](ListBox *l, bool spannen, const QString &titel) {
        Drucken::DruckeListe(l, spannen, titel);
    };
    ausgabe.pdf = [](ListBox *l, bool spannen, const QString &titel) {
        Drucken::ExportiereListePDF(l, spannen, titel);
    };
    ApplicationAddMenuHandlers();
    // A damaged file kept read-only, or mended: the main window says so, and the phone server
    // runs only while a phone may write.
    Schreibschutz::SetzeBeobachter([] {
        if (Modelle *m = Modelle::Offen()) {
            m->ZeigeSchreibschutz();
            if (GlobaleDaten::VorEin)
                SyncDienst::ServerRestart(Voreinstellungen::GetiOSSyncDirekt());
        }
        Menue::AnfrageAktualisieren();
    });

    // Long work shown just after a box or a file dialog has gone, while no window is active
    // yet, belongs to the main window: a window manager keeps it in front of it.
    FortschrittFenster::SetzeHauptfenster(
        [] { return static_cast<QWidget *>(Modelle::Offen()); });

    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [] { Menue::AnfrageAktualisieren(); });
}

app::~app()
{
    qApp->removeEventFilter(this);
    if (Modelle *m = Modelle::Offen())
        delete m;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HauptMenue::SetzeDispatch(nullptr);
    HauptMenue::Freigeben();
    Hooks::SetQuit(nullptr);
    Schreibschutz::SetzeBeobachter(nullptr);
    FortschrittFenster::SetzeHauptfenster(nullptr);
    if (m_vorEin && GlobaleDaten::VorEin == m_vorEin.get())
        GlobaleDaten::VorEin = nullptr;
    if (instanz == this) {
        instanz = nullptr;
        Anwendung::SetzeMenuePass(nullptr);
    }
}

int app::Ausfuehren()
{
    // Closing the last window does not end the run by itself: the main window asks for the
    // quit, and a database switch closes every window for a moment.
    QApplication::setQuitOnLastWindowClosed(false);
    Hooks::ResetQuitRequest();
    m_nachExec = false;
    Schutz::Ausfuehren([this] { Event_Open(); });
    // A quit asked for during start-up ends the run here: the event loop would not see it.
    if (!Hooks::QuitRequested()) {
        // The program has no options of its own: an argument counts only when it names a file.
        for (const QString &datei : std::as_const(m_dokumente)) {
            if (QFileInfo(datei).isFile())
                QCoreApplication::postEvent(qApp, new QFileOpenEvent(datei));
        }
        m_inExec = true;
        QApplication::exec();
        m_inExec = false;
    }
    m_nachExec = true;
    Beende();
    GlobaleDaten::VorEin = nullptr;
    m_vorEin.reset();
    return 0;
}

void app::QuitAnfrage()
{
    // The shutdown runs once every handler on the stack has returned (after the event loop),
    // so that none of them is left working on a database that the shutdown has closed.
    if (SchleifeLaeuft())
        QCoreApplication::exit(0);
}

void app::Event_Open()
{
    Initialise();
}

// ---- The start-up sequence -------------------------------------------------------------------

void app::Initialise()
{
    const auto beendet = [] { return Hooks::QuitRequested(); };

    GetPrefOrdner();
    if (beendet())
        return;
    Debug::ErstelleDebug();
    // The copies of damaged files that killed runs left in the temporary folder.
    RettungsOrdner::RaeumeAuf();
    ZeigeSplash();
    VerwaltungHooks::TesteSemaphore();
    if (beendet())
        return;
    GlobaleDaten::ForceQuit = false;
    Hilfsroutinen::DeleteDownload();
    Menue::SetMenuOS();
    GlobaleDaten::LeerePuffer();
    GlobaleDaten::SchriftArten.clear();
    GlobaleDaten::DokuAvailable = Hilfsroutinen::GetDokuAvailable();
    // The twelve named colours are constants of GlobaleDaten, set before the first event.

    // Published only once the constructor has opened the database, as the services reached
    // from the opening expect.
    GlobaleDaten::VorEin = nullptr;
    m_vorEin = std::make_unique<Voreinstellungen>(true);
    GlobaleDaten::VorEin = m_vorEin.get();
    if (beendet())
        return;
    if (!GlobaleDaten::OffeneDatenbank() || !GlobaleDaten::OffeneDatenbank()->IsOpen()) {
        // Nothing to work on: opening has already said why.
        Hooks::RequestQuit();
        return;
    }
    if (!GlobaleDaten::VorEin->GetLinuxDistributionEingestellt())
        LinuxDistribution::Frage();
    if (beendet())
        return;
    Hilfsroutinen::LadeUniqueID(GlobaleDaten::DB(), true);
    if (beendet())
        return;
    GlobaleDaten::FensterStatusSpeichern = true;
    GlobaleDaten::AutoBeenden = true;
    ResetFensterOffen();
    if (beendet())
        return;
    SchliesseSplash(GlobaleDaten::VorEin->GetLinuxDistribution() != 5);
    Fenster::Modelle();
    if (beendet())
        return;
    Menue::SetzeFetchMenu();
    StarteUpdatePruefung();
}

void app::GetPrefOrdner()
{
    const QString datei = StringUtils::ErsetzeText(GlobaleDaten::PrefDateiName());
    if (dateiLesbar(QDir(m_optionen.programmOrdner).filePath(datei))) {
        GlobaleDaten::PrefOrdner = m_optionen.programmOrdner;
        GlobaleDaten::DebugAusgeben = false;
        return;
    }
    GlobaleDaten::DebugAusgeben = true;
    GlobaleDaten::PrefOrdner = m_optionen.homeOrdner;
    // The per-user folder does not exist before the first run.
    QDir().mkpath(m_optionen.homeOrdner);
    if (ordnerNutzbar(m_optionen.homeOrdner))
        return;
    Hooks::Message(StringUtils::ErsetzeText(ResFehlerPrefSchreibgeschuetzt()));
    GlobaleDaten::ForceQuit = true;
    Hooks::RequestQuit();
}

void app::ResetFensterOffen()
{
    static const char *const keys[]
        = {"ModelleAendern",    "ModelleEinfuegen",  "HistorieAendern",
           "HistorieEinfuegen", "ErsatzteilAendern", "ErsatzteilEinfuegen",
           "FunktionAendern",   "FunktionEinfuegen", "LebenAendern",
           "LebenEinfuegen",    "ZugAendern",        "ZugEinfuegen",
           "AusgabenGraph",     "EinnahmenGraph",    "AktWertGraph",
           "KatPreisGraph",     "KaufPreisGraph",    "Historie",
           "Ersatzteile",       "Kategorien",        "Zugbildung"};
    QStringList alle;
    for (const char *key : keys)
        alle << QLatin1String(key);
    // One write for them all: on a server each write waits for its answers.
    GlobaleDaten::VorEin->ResetOffen(alle);
}

void app::StarteUpdatePruefung()
{
    // Start-up sends no version request; only the Help menu's check does.
    GlobaleDaten::UpdateManuell = false;
}

void app::ZeigeSplash()
{
    About &splash = About::Instanz();
    splash.show();
    splash.SetzeStart();
}

void app::SchliesseSplash(bool schliessen)
{
    About *splash = About::Offen();
    if (!splash)
        return;
    splash->hide();
    if (schliessen)
        splash->close();
}

void app::Event_EnableMenuItems()
{
    if (GlobaleDaten::VorEin)
        Menue::AdjustMenu();
}

bool app::eventFilter(QObject *objekt, QEvent *event)
{
    if (event->type() == QEvent::FileOpen && objekt == qApp) {
        m_wartend << static_cast<QFileOpenEvent *>(event)->file();
        Schutz::Ausfuehren([this] { OeffneWartende(); });
        return true;
    }
    return QObject::eventFilter(objekt, event);
}

void app::OeffneWartende()
{
    if (m_oeffnet)
        return; // the loop below takes it
    // A document's box shown while another waits for its answer (the damaged file's question)
    // comes behind it, where nobody sees it; and nothing starts before the file's verdict, nor
    // between the damaged file's question and the end of the run chosen there.
    if (QApplication::activeModalWidget() || Schreibschutz::Unentschieden()
        || DBPruefung::FragtNoch()) {
        if (!m_nachher) {
            m_nachher = true;
            QTimer::singleShot(50, this, [this] {
                m_nachher = false;
                Schutz::Ausfuehren([this] { OeffneWartende(); });
            });
        }
        return;
    }
    m_oeffnet = true;
    const auto ende = qScopeGuard([this] { m_oeffnet = false; });
    while (!m_wartend.isEmpty() && !Hooks::QuitRequested() && !GlobaleDaten::ForceQuit)
        Event_OpenDocument(m_wartend.takeFirst());
}

QString app::ResFehlerPrefSchreibgeschuetzt()
{
    return QCoreApplication::translate(
        "app",
        "It is not possible to write the preference file. \r\rPlease check your system. ^P must "
        "be terminated.",
        "ResFehlerPrefSchreibgeschuetzt");
}
