/*
 * Runs the four database commands behind the exception guard and lends DBWechsel the windows it
 * needs. The commands only pass a DBWechsel function to Geschuetzt(); whenever that work needs a
 * question, a login or a refresh, it comes back through the callbacks. They reach DBWechsel only
 * by InstalliereDatenbankOberflaeche(), which therefore belongs before the first command.
 */
#include "gui/app/DatenbankMenue.h"

#include "core/opening/DBWechsel.h"
#include "core/prefs/GlobaleDaten.h"
#include "gui/app/App.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Schutz.h"
#include "gui/dbadmin/KopiereDBLokal.h"
#include "gui/dbadmin/KopiereDBServer.h"
#include "gui/dbadmin/ServerEingabe.h"
#include "gui/dbadmin/WaehleDB.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/subrecords/UnterFenster.h"

#include <QAction>
#include <QApplication>
#include <QPointer>

namespace App {

bool LokalNeu_Action()
{
    Geschuetzt(&DBWechsel::LokalNeu);
    return false;
}

bool LokalOeffnen_Action()
{
    Geschuetzt(&DBWechsel::LokalOeffnen);
    return false;
}

bool PostgreSQLNeu_Action()
{
    Geschuetzt(&DBWechsel::PostgreSQLNeu);
    return false;
}

bool PostgreSQLOeffnen_Action()
{
    Geschuetzt(&DBWechsel::PostgreSQLOeffnen);
    return false;
}

void InstalliereDatenbankOberflaeche()
{
    DBWechsel::Oberflaeche o;
    // As the model editor's own close asks, innermost first: its sub-record editors, then the
    // editor. Nothing closes before every answer is in, so that a Cancel keeps them all.
    o.FensterFreigeben = [] {
        // One refusal among the sub-record editors is enough; the model editor is then not asked
        // at all.
        if (!UnterFenster::FragenAlle())
            return false;
        ModellBearbeiten *e = ModellBearbeiten::Offen();
        // No open model editor counts as consent.
        return !e || e->FrageVorSchliessen();
    };
    o.FensterSchliessen = [] {
        // The application object closes all its windows in their proper order; without one only
        // the main window is closed.
        if (app *a = Instanz()) {
            a->FensterSchliessen();
            return;
        }
        // Closing for a switch must not end the program.
        const bool vorher = GlobaleDaten::AutoBeenden;
        GlobaleDaten::AutoBeenden = false;
        if (Modelle *m = Modelle::Offen())
            m->close();
        GlobaleDaten::AutoBeenden = vorher;
    };
    o.Aktualisiere = [] { Fenster::Modelle().Aktualisiere(); };
    o.AktualisiereNebenher = [] { Fenster::Modelle().AktualisiereNebenher(); };
    o.ServerEingabe = [] {
        // The dialogs here are built anew for each call, and their answer is read before they go
        // out of scope.
        ServerEingabe login(QApplication::activeWindow());
        login.exec();
        return login.GetOKGedrueckt();
    };
    o.KopiereDBLokal = [] {
        KopiereDBLokal kopie(QApplication::activeWindow());
        kopie.exec();
    };
    o.KopiereDBServer = [] {
        KopiereDBServer kopie(QApplication::activeWindow());
        kopie.exec();
    };
    o.WaehleDB = [] {
        WaehleDB waehle(QApplication::activeWindow());
        waehle.exec();
        return waehle.ProgBeenden();
    };
    DBWechsel::SetzeOberflaeche(std::move(o));
}

} // namespace App
