#include "gui/app/DatenbankMenue.h"

#include "core/db/DBWechsel.h"
#include "core/prefs/GlobaleDaten.h"
#include "gui/app/Schutz.h"
#include "gui/dbadmin/ServerEingabe.h"
#include "gui/dbadmin/WaehleDB.h"
#include "gui/mainwindow/Modelle.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace App {

namespace {

QAction *aktion(QPointer<QAction> &a, const char *name, bool (*handler)())
{
    if (!a) {
        a = new QAction(Menue::MenNeu(), qApp);
        a->setObjectName(QLatin1String(name));
        QObject::connect(a, &QAction::triggered, qApp, [handler] { handler(); });
    }
    return a;
}

QPointer<QAction> lokalNeu;
QPointer<QAction> lokalOeffnen;
QPointer<QAction> postgreSQLNeu;
QPointer<QAction> postgreSQLOeffnen;

} // namespace

QAction *LokalNeu()
{
    return aktion(lokalNeu, "LokalNeu", &LokalNeu_Action);
}

QAction *LokalOeffnen()
{
    QAction *a = aktion(lokalOeffnen, "LokalOeffnen", &LokalOeffnen_Action);
    a->setText(Menue::MenOeffnen());
    return a;
}

QAction *PostgreSQLNeu()
{
    return aktion(postgreSQLNeu, "PostgreSQLNeu", &PostgreSQLNeu_Action);
}

QAction *PostgreSQLOeffnen()
{
    QAction *a = aktion(postgreSQLOeffnen, "PostgreSQLOeffnen", &PostgreSQLOeffnen_Action);
    a->setText(Menue::MenOeffnen());
    return a;
}

QMenu *BaueDatenbankMenue(QMenu *ablage)
{
    QMenu *datenbank = ablage->addMenu(Menue::MenSubDatenbank());
    datenbank->setObjectName(QStringLiteral("AblageDatenbank"));
    QMenu *lokal = datenbank->addMenu(Menue::MenLokal());
    lokal->setObjectName(QStringLiteral("AblageDatei"));
    lokal->addAction(LokalNeu());
    lokal->addAction(LokalOeffnen());
    QMenu *server = datenbank->addMenu(Menue::MenPostgreSQL());
    server->setObjectName(QStringLiteral("PostgreSQL"));
    server->addAction(PostgreSQLNeu());
    server->addAction(PostgreSQLOeffnen());
    return datenbank;
}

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
    o.FensterSchliessen = [] {
        // Closing for a switch must not end the program.
        const bool vorher = GlobaleDaten::AutoBeenden;
        GlobaleDaten::AutoBeenden = false;
        if (Modelle *m = Modelle::Offen())
            m->close();
        GlobaleDaten::AutoBeenden = vorher;
    };
    o.Aktualisiere = [] { Fenster::Modelle().Aktualisiere(); };
    o.ServerEingabe = [] {
        ServerEingabe login(QApplication::activeWindow());
        login.exec();
        return login.GetOKGedrueckt();
    };
    o.WaehleDB = [] {
        WaehleDB waehle(QApplication::activeWindow());
        waehle.exec();
        return waehle.ProgBeenden();
    };
    DBWechsel::SetzeOberflaeche(std::move(o));
}

} // namespace App

namespace Menue {

QString MenSubDatenbank(const QString &)
{
    return QCoreApplication::translate("Menue", "Database", "MenSubDatenbank");
}

QString MenLokal(const QString &)
{
    return QCoreApplication::translate("Menue", "Local database", "MenLokal");
}

QString MenPostgreSQL(const QString &)
{
    return QCoreApplication::translate("Menue", "PostgreSQL Server", "MenPostgreSQL");
}

QString MenNeu(const QString &)
{
    return QCoreApplication::translate("Menue", "New...", "MenNeu");
}

QString MenOeffnen(const QString &)
{
    return QCoreApplication::translate("Menue", "Open...", "MenOeffnen");
}

} // namespace Menue
