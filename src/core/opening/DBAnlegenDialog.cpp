#include "core/opening/DBAnlegenDialog.h"

#include "core/dbbase/DBSperre.h"
#include "core/opening/DBWechsel.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/schema/DBAnlegen.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

namespace DBAnlegen {

namespace {

// The filter of the save dialog for a new database file.
QString dateiFilter()
{
    FileTypes::Initialize();
    return FileTypes::DialogFilter(QStringLiteral("Datenbank"));
}

} // namespace

bool DBAnlegen(int typ)
{
    const QString pfad = Hooks::SaveFile(QString(), DBWechsel::DialogOrdner(),
                                         Resourcen::ResDBName(), dateiFilter());
    if (pfad.isEmpty())
        return false;
    // Held from before the old file is replaced until the new database closes.
    const auto sperre = DBSperre::Nimm(pfad);
    if (!sperre) {
        DBSperre::MeldeZweiteKopie(pfad, bool(GlobaleDaten::OffeneDatenbank()));
        return false;
    }
    if (!DBAnlegen(pfad, typ))
        return false;
    // The new file has taken the name: the same lock now holds it instead of the old one.
    DBSperre::Nimm(pfad);
    gb::DatenbankPtr neu;
    try {
        neu = gb::Datenbank::OeffneSQLite(GlobaleDaten::DatenbankPfad, false);
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        return false;
    }
    neu->HalteSperre(*sperre);
    GlobaleDaten::SetzeOffeneDatenbank(neu);
    return true;
}

} // namespace DBAnlegen
