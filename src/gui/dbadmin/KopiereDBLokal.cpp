#include "gui/dbadmin/KopiereDBLokal.h"

#include "core/dbadmin/DBKopieren.h"
#include "core/prefs/OffeneDatenbank.h"

#include <QCoreApplication>

KopiereDBLokal::KopiereDBLokal(QWidget *parent)
    : KopiereDBFrage(parent, 523, ResFensterTitel(), ResMeldung(), [] {
        return DBKopieren::KopiereDBLokal(GlobaleDaten::OffeneDatenbank().get());
    })
{
}

QString KopiereDBLokal::ResFensterTitel(const QString &)
{
    return QCoreApplication::translate("KopiereDBLokal", "Copy database", "ResFensterTitel");
}

QString KopiereDBLokal::ResMeldung(const QString &)
{
    return QCoreApplication::translate(
        "KopiereDBLokal", "Do you want copy the data from the server to the local database?",
        "ResMeldung");
}
