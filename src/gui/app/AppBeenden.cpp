// The end of a run: the shutdown, the forced quit, unhandled exceptions, and documents that
// the desktop asks the program to open.

#include "gui/app/App.h"

#include "core/app/VerwaltungHooks.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/sync/SyncDatei.h"
#include "framework/Hooks.h"
#include "gui/base/Anwendung.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/mainwindow/Modelle.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace {

bool datenbankOffen()
{
    return GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen();
}

void schliesseDatenbank()
{
    if (GlobaleDaten::OffeneDatenbank())
        GlobaleDaten::OffeneDatenbank()->Close();
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
}

} // namespace

void app::Beende()
{
    // An exception in the shutdown ends it at that step and is reported; the report asks to
    // quit again, which, with the database gone, only writes the semaphore back.
    if (const auto fehler = Schutz::Versuche([this] { Event_CancelClose(); })) {
        Event_UnhandledException(*fehler);
        Schutz::Ausfuehren([this] { Event_CancelClose(); });
    }
    // The windows still open close now. After a forced quit they only disappear: nothing of
    // theirs may be written.
    QList<QPointer<QWidget>> fenster;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isWindow() && w->isVisible())
            fenster.append(w);
    }
    for (const QPointer<QWidget> &w : fenster) {
        if (!w)
            continue;
        if (GlobaleDaten::ForceQuit)
            w->hide();
        else
            Schutz::Ausfuehren([&w] { w->close(); });
    }
}

bool app::Event_CancelClose()
{
    // The file's check gives its verdict before anything of the run is written: found damaged,
    // the run quits as the damaged file's Quit has it, without a question.
    if (!GlobaleDaten::ForceQuit && Schreibschutz::Unentschieden())
        GlobaleDaten::OffeneDatenbank()->Entscheide();
    if (GlobaleDaten::ForceQuit) {
        // Nothing is saved, but the file is let go: its lock file would tell every other
        // computer that it is still in use. Closing writes nothing into it.
        schliesseDatenbank();
        VerwaltungHooks::GibSemaphoreFrei();
        return false;
    }
    if (datenbankOffen())
        VerwaltungHooks::AutoDatensicherung();
    GlobaleDaten::AutoBeenden = false;
    GlobaleDaten::FensterStatusSpeichern = false;
    if (datenbankOffen()) {
        FensterSchliessen();
        Hilfsroutinen::SpeichereUniqueID(GlobaleDaten::DB());
        if (GlobaleDaten::VorEin)
            GlobaleDaten::VorEin->Speichern();
        schliesseDatenbank();
    }
    VerwaltungHooks::SchreibeSemaphore();
    return false;
}

void app::FensterSchliessen()
{
    Voreinstellungen *vorEin = GlobaleDaten::VorEin;
    if (!vorEin)
        return;
    if (vorEin->IstOffen(QStringLiteral("Modelle")) && Modelle::Offen()) {
        GlobaleDaten::AutoBeenden = false;
        Modelle::Offen()->close();
        GlobaleDaten::AutoBeenden = true;
    }
    // Sub-record editors before the model editor, editors before charts and overviews.
    static const char *const keys[]
        = {"HistorieEinfuegen", "HistorieAendern", "ErsatzteilEinfuegen", "ErsatzteilAendern",
           "FunktionEinfuegen", "FunktionAendern", "LebenEinfuegen",      "LebenAendern",
           "ZugEinfuegen",      "ZugAendern",      "ModelleEinfuegen",    "ModelleAendern",
           "AusgabenGraph",     "EinnahmenGraph",  "AktWertGraph",        "KatPreisGraph",
           "KaufPreisGraph",    "Historie",        "Ersatzteile",         "Kategorien",
           "Zugbildung",        "Tacho"};
    for (const char *key : keys) {
        const QString k = QLatin1String(key);
        if (!vorEin->IstOffen(k))
            continue;
        for (QWidget *w : FensterRoutinen::Fenster(k))
            w->close();
    }
}

bool app::Event_UnhandledException(const QString &meldung)
{
    Anwendung::Unbehandelt(meldung);
    return false;
}

void app::Event_OpenDocument(const QString &datei)
{
    const QString name = QFileInfo(datei).fileName();
    if (name.right(4).compare(QLatin1String(".mml"), Qt::CaseInsensitive) == 0
        && name.size() >= 4) {
        SyncDatei::SyncImport(GlobaleDaten::DB(), datei, true);
        return;
    }
    Hooks::Message(ResOpenByEvent());
}

QString app::ResOpenByEvent()
{
    return QCoreApplication::translate(
        "app",
        "The assignement to the database is defined in the program.\r\rPlease change the "
        "database in the program.\r\rYou find more informtation in the documentation.",
        "ResOpenByEvent");
}
