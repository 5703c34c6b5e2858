#include "core/dbbase/DBStoerung.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"

#include <QCoreApplication>

namespace DBStoerung {

bool Ist(const gb::DBFehler &f)
{
    // In the run that rescues a damaged file, what cannot be read is told and the run goes on:
    // nothing is written there that a stopped action could leave half done.
    return f.ursache() != gb::Ursache::Anweisung || Schreibschutz::Schaden(f);
}

QString Ursache(gb::Ursache ursache)
{
    switch (ursache) {
    case gb::Ursache::Voll:
        return ResVoll();
    case gb::Ursache::NichtBeschreibbar:
        return ResNichtBeschreibbar();
    case gb::Ursache::Verbindung:
        return StringUtils::ErsetzeText(ResVerbindung());
    case gb::Ursache::Anweisung:
        break;
    }
    return QString();
}

QString Text(const gb::DBFehler &f)
{
    // The damaged file kept as it is in this run: no permission to restore, the user is told
    // why nothing can be changed.
    if (f.code() == gb::DBFehlerNurLesen && Schreibschutz::Aktiv())
        return Programm::MitName(Schreibschutz::ResVerweigert());
    if (Dialekt::IstSchaden(f.code()) && Schreibschutz::Aktiv())
        return Schreibschutz::ResTeilUnlesbar();
    const QString ursache = Ursache(f.ursache());
    return ursache.isEmpty() ? ResAbgelehnt() : ursache;
}

QString Meldung(const gb::DBFehler &f)
{
    return StringUtils::ErsetzeText(ResAbgebrochen(), Text(f));
}

void Melde(const QString &vorlage, const gb::DBFehler &f, const QString &spur)
{
    Debug::SchreibeDebug(spur.isEmpty() ? f.message() : spur + QStringLiteral(": ") + f.message());
    Hooks::Message(StringUtils::ErsetzeText(vorlage, Text(f)), f.message());
}

QString ResVoll()
{
    return QCoreApplication::translate(
        "DBStoerung",
        "The disk that holds the database is full. Free some space on it, then try again.",
        "ResVoll");
}

QString ResNichtBeschreibbar()
{
    return QCoreApplication::translate(
        "DBStoerung",
        "The database cannot be written: the file or its folder is write-protected, or you have "
        "no permission to change it. Restore the write permission, then try again.",
        "ResNichtBeschreibbar");
}

QString ResVerbindung()
{
    return QCoreApplication::translate(
        "DBStoerung",
        "The connection to the database server was lost. ^P connects again by itself as soon "
        "as the server answers: try again then.",
        "ResVerbindung");
}

QString ResAbgebrochen()
{
    return QCoreApplication::translate("DBStoerung", "This action could not be completed.\r\r^1",
                                       "ResAbgebrochen");
}

QString ResAbgelehnt()
{
    return QCoreApplication::translate("DBStoerung", "The database reported an error.",
                                       "ResAbgelehnt");
}

} // namespace DBStoerung
