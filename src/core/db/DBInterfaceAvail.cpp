#include "core/db/DBInterface.h"

namespace DBInterface {

bool DBAvailAbstract(const gb::RowSet *rs)
{
    return rs && DBAvailAbstract(*rs);
}

bool DBAvailAbstract(const gb::RowSet &rs)
{
    // A row set stands on its first row when it has one; this answers without counting.
    return !rs.AfterLastRow();
}

bool DBAvailModellID(const QString &id)
{
    return DBAvailAbstract(DBSelModellID(id));
}

bool DBAvailModellKategorie(const QString &nummer)
{
    return DBAvailAbstract(DBSelModellKategorie(nummer));
}

bool DBAvailModellVorgabe(const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelModellVorgabe(vorgabeID));
}

bool DBAvailHistorieID(const QString &id)
{
    return DBAvailAbstract(DBSelHistorieID(id));
}

bool DBAvailHistorieVorgabe(const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelHistorieVorgabe(vorgabeID));
}

bool DBAvailErsatzteileID(const QString &id)
{
    return DBAvailAbstract(DBSelErsatzteileID(id));
}

bool DBAvailErsatzteileHistID(const QString &historieID)
{
    return DBAvailAbstract(DBSelErsatzteileHistorieID(historieID));
}

bool DBAvailErsatzteileVorgabe(const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelErsatzteileVorgabe(vorgabeID));
}

bool DBAvailLebenID(const QString &id)
{
    return DBAvailAbstract(DBSelLebenID(id));
}

bool DBAvailLebenVorgabe(const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelLebenVorgabe(vorgabeID));
}

bool DBAvailFunktionenID(const QString &id)
{
    return DBAvailAbstract(DBSelFunktionenID(id));
}

bool DBAvailFunktionenVorgabe(const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelFunktionenVorgabe(vorgabeID));
}

bool DBAvailZugbildungVorgabe(const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelZugbildungVorgabe(vorgabeID));
}

bool DBAvailKategorienID(const QString &id)
{
    return DBAvailAbstract(DBSelKategorienID(id));
}

bool DBAvailKategorieWertEbene(const QString &wert, qint64 ebene)
{
    return DBAvailAbstract(DBSelKategorienWertEbene(wert, ebene));
}

bool DBAvailKategorienEbeneMother(qint64 ebene, const QString &motherNummer)
{
    return DBAvailAbstract(DBSelKategorienEbeneMother(ebene, motherNummer));
}

bool DBAvailVorgabewerteID(const QString &id)
{
    return DBAvailAbstract(DBSelVorgabewerteID(id));
}

bool DBAvailVorgabewerteWertArt(const QString &wert, const QString &art)
{
    return DBAvailAbstract(DBSelVorgabewerteWertArt(wert, art));
}

} // namespace DBInterface
