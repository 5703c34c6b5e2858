/*
 * Answers existence questions by running the matching select afresh on each call and checking
 * whether its row set stands on a row.
 */
#include "core/db/DBInterface.h"

namespace DBInterface {

// The test looks at the current position and moves nothing, so a row set that was already stepped
// past its end gives false even though it held rows.
bool DBAvailAbstract(const gb::RowSet &rs)
{
    // A row set stands on its first row when it has one; this answers without counting.
    return !rs.AfterLastRow();
}

bool DBAvailModellID(const QString &id)
{
    return DBAvailAbstract(DBSelModellID(id));
}

// One hit in one preset column is enough, so a preset can count as used here while only a single
// model names it.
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

bool DBAvailErsatzteileVorgabe(const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelErsatzteileVorgabe(vorgabeID));
}

bool DBAvailLebenVorgabe(const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelLebenVorgabe(vorgabeID));
}

bool DBAvailFunktionenVorgabe(const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelFunktionenVorgabe(vorgabeID));
}

bool DBAvailZugbildungVorgabe(const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelZugbildungVorgabe(vorgabeID));
}

bool DBAvailVorgabewerteID(const QString &id)
{
    return DBAvailAbstract(DBSelVorgabewerteID(id));
}

} // namespace DBInterface
