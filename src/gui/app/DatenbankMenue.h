#pragma once

#include <QString>

class QAction;
class QMenu;

// The File menu's "Database" submenu: a new or an existing local database, a new or an
// existing database on a PostgreSQL server.
namespace App {

// Adds the submenu (object name "AblageDatenbank") to a window's File menu. The four items are
// one set of actions shared by every window's menu bar.
QMenu *BaueDatenbankMenue(QMenu *ablage);

QAction *LokalNeu();
QAction *LokalOeffnen();
QAction *PostgreSQLNeu();
QAction *PostgreSQLOeffnen();

// The menu handlers; each returns false (the event goes on).
bool LokalNeu_Action();
bool LokalOeffnen_Action();
bool PostgreSQLNeu_Action();
bool PostgreSQLOeffnen_Action();

// Gives the database commands the windows they need: closing and refreshing the main
// window, the server login, the database chooser.
void InstalliereDatenbankOberflaeche();

} // namespace App

namespace Menue {
QString MenSubDatenbank(const QString &kommentar = QString());
QString MenLokal(const QString &kommentar = QString());
QString MenPostgreSQL(const QString &kommentar = QString());
QString MenNeu(const QString &kommentar = QString());
QString MenOeffnen(const QString &kommentar = QString());
} // namespace Menue
