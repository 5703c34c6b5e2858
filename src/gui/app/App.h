#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class MenuItem;
class Voreinstellungen;
class QAbstractButton;
class QMessageBox;
class QLocale;
class QWidget;

// The application object: start-up, the application's menu commands, the menu-enabling
// rules' entry, unhandled exceptions, opened documents and the shutdown. One instance per run
// of the program; the QApplication it runs on is made by Starte (or by the test program).
class app : public QObject
{
    Q_OBJECT

public:
    // Where start-up looks for the connection file of a portable installation and where the
    // per-user preference folder lies. Empty fields take the program's folder and
    // ~/.config/Gleisbuch; tests give folders of their own.
    struct Startoptionen
    {
        QString programmOrdner;
        QString homeOrdner;
    };

    explicit app(const Startoptionen &optionen = {});
    ~app() override;

    // Runs the program: the start-up sequence, the event loop and the shutdown. Returns the
    // exit code, also when start-up ended with a quit before the event loop ran.
    int Ausfuehren();
    // Its event loop runs: the start-up has ended and the shutdown has not begun.
    bool SchleifeLaeuft() const { return m_inExec; }
    // Files the desktop hands over at launch (a file association passes them as arguments);
    // each that names a file reaches Event_OpenDocument once the event loop runs.
    void SetzeDokumente(const QStringList &dateien) { m_dokumente = dateien; }

    // ---- Events ----------------------------------------------------------------------------
    void Event_OpenDocument(const QString &datei);
    void Event_Open();
    void Event_EnableMenuItems();
    bool Event_UnhandledException(const QString &meldung);
    bool Event_CancelClose();
    // A signal to end (App::Signale): the quit of File > Quit. During start-up its open
    // windows go as their Cancel does, so that it ends at its next step.
    void Event_Signal();

    // ---- Start-up and shutdown -------------------------------------------------------------
    void Initialise();
    void FensterSchliessen();
    void GetPrefOrdner();
    void ResetFensterOffen();
    void StarteUpdatePruefung();

    // ---- Menu commands ---------------------------------------------------------------------
    // The chosen item: a pass of menu enabling, the front window's handler, then ours.
    void MenueGewaehlt(MenuItem *item);
    // Runs the application's handler bound to the item name; false when none is bound.
    bool Handler(const QString &name);
    // The item names bound to handlers, in binding order.
    QStringList GebundeneItems() const { return m_reihenfolge; }

    bool AppleAbout_Action();
    bool AblagePapierformat_Action();
    bool AutorWeb_Action();
    bool ProduktWeb_Action();
    bool AutorMail_Action();
    bool AblageDatensicherung_Action();
    bool HelpMenueDoku_Action();
    bool AblageBeenden_Action();
    bool BearbeitenVoreinstellungen_Action();
    bool BalkenAktuellerWert_Action();
    bool BalkenAusgaben_Action();
    bool BalkenEinnahmen_Action();
    bool BalkenKaufpreis_Action();
    bool BalkenKatalogpreis_Action();
    bool AuswertungHistorie_Action();
    bool AuswertungErsatzteile_Action();
    bool UpdateTesten_Action();
    bool AblageReorg_Action();
    bool AblageRetten_Action();
    bool AuswertungKategorien_Action();
    bool LokalNeu_Action();
    bool LokalOeffnen_Action();
    bool WebFetchKonfig_Action();
    bool AutorForum_Action();
    bool AblageReduzieren_Action();
    bool AuswertungZugbildung_Action();
    bool AuswertungTacho_Action();
    bool PostgreSQLNeu_Action();
    bool PostgreSQLOeffnen_Action();
    bool ExportierenDB_Action();
    bool ImportierenDB_Action();
    bool ImportierenDatei_Action();
    bool ImportierenClipboard_Action();
    bool ImportierenExcel_Action();
    bool ImportierenNumbers_Action();
    bool ImportierenXML_Action();
    bool SyncExportGeaendert_Action();
    bool SyncExportKomplett_Action();
    bool SyncImport_Action();
    bool HelpMenuDatenschutz_Action();

    // The rule of the report windows: one flagged open is brought to the front; any other is
    // shown and then filled.
    static void ZeigeBericht(const QString &key, QWidget *fenster,
                             const std::function<void()> &aktualisiere);
    // The same for a window whose accessor opens it (and so flags it open): the flag is read
    // before the accessor runs.
    static void ZeigeBericht(const QString &key, const std::function<QWidget *()> &hole,
                             const std::function<void(QWidget *)> &aktualisiere);

    // ---- Texts -----------------------------------------------------------------------------
    static QString ResFehlerPrefSchreibgeschuetzt();
    static QString ResOpenByEvent();
    // The maker's forum (a fixed address, not localised).
    static QString ForumURL();
    // A web or mail address as it is handed to the desktop: an http or https address with a
    // host, or a mailto address; anything else gives an empty QUrl.
    static QUrl WebAdresse(const QString &text);

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    using Handlerfn = bool (app::*)();
    void ApplicationAddMenuHandlers();
    void Binde(const QString &name, Handlerfn fn);
    void QuitAnfrage();
    static void OeffneWebAdresse(const QString &text);
    void Beende();
    // The documents handed over, one after the other, each once no box waits for its answer
    // and the file's check has given its verdict.
    void OeffneWartende();
    // The about box doubles as the splash window while start-up runs.
    void ZeigeSplash();
    void SchliesseSplash(bool schliessen);

    Startoptionen m_optionen;
    QStringList m_dokumente;
    QStringList m_wartend; // handed over, not opened yet
    bool m_oeffnet = false;
    bool m_nachher = false; // a later try is planned
    QHash<QString, Handlerfn> m_handler;
    QStringList m_reihenfolge;
    bool m_inExec = false;
    bool m_nachExec = false; // the event loop has ended: the shutdown runs
    // The open settings object; GlobaleDaten::VorEin points to it while it lives.
    std::unique_ptr<Voreinstellungen> m_vorEin;
};

namespace App {

// The process entry: makes the QApplication and the real dialog hooks, then runs.
int Starte(int argc, char **argv);

// For as long as it lives, SIGTERM, SIGINT and SIGHUP (a logout, kill, Ctrl+C, a closed
// terminal) end the run as File > Quit does (app::Event_Signal): the handler only writes to a
// socket pair, whose notifier runs the quit on the main thread. Make it once the
// QApplication is there; the signals' former handling comes back when it goes.
class Signale
{
public:
    Signale();
    ~Signale();
    Signale(const Signale &) = delete;
    Signale &operator=(const Signale &) = delete;

private:
    std::unique_ptr<QObject> m_melder;
};

// The application object of the running program; nullptr outside a run.
app *Instanz();

// The box of the question hook: the text, the explanation below it and the buttons, the first
// the action, the second the cancel button, in that order in gemacht; the details behind a
// button of their own when there are any. Owned by the caller.
QMessageBox *FrageFenster(const QString &text, const QString &erklaerung,
                          const QStringList &knoepfe, QList<QAbstractButton *> *gemacht = nullptr,
                          const QString &details = QString());

// The box of the message hook: the text and an OK button, the details as the question's.
// Owned by the caller.
QMessageBox *MeldungsFenster(const QString &text, const QString &details = QString());

// For a German locale: installs the program's own catalogue eigeneQm and Qt's own (qtbase_de
// from Qt's translations folder), so that the standard dialogs speak the same language. For
// other languages nothing is installed. Returns how many catalogues were installed; they stay
// until EntferneUebersetzungen.
int InstalliereUebersetzungen(const QLocale &ort, const QString &eigeneQm);
void EntferneUebersetzungen();

} // namespace App
