#include "gui/dbadmin/KopiereDBLokal.h"

#include "core/dbadmin/DBKopieren.h"
#include "core/opening/DBWechselServer.h"
#include "core/prefs/OffeneDatenbank.h"

#include <QCoreApplication>

KopiereDBLokal::KopiereDBLokal(QWidget *parent)
    : KopiereDBFrage(parent, 523, ResFensterTitel(), ResMeldung(), [] {
        // The server that was in use until now; the message is the copy's own.
        return DBKopieren::KopiereDBLokal([] { return DBWechsel::VerbindeServer(false); },
                                          GlobaleDaten::OffeneDatenbank().get());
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
