#include "gui/dbadmin/KopiereDBServer.h"

#include "core/dbadmin/DBKopieren.h"
#include "core/prefs/OffeneDatenbank.h"

#include <QCoreApplication>

KopiereDBServer::KopiereDBServer(QWidget *parent)
    : KopiereDBFrage(parent, 461, ResFensterTitel(), ResMeldung(), [] {
        return DBKopieren::KopiereDBServer(GlobaleDaten::OffeneDatenbank().get());
    })
{
}

QString KopiereDBServer::ResFensterTitel(const QString &)
{
    return QCoreApplication::translate("KopiereDBServer", "Copy database", "ResFensterTitel");
}

QString KopiereDBServer::ResMeldung(const QString &)
{
    return QCoreApplication::translate(
        "KopiereDBServer", "Do you want to copy the local database to the server?", "ResMeldung");
}
