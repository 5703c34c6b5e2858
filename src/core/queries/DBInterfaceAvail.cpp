/*
 * Answers whether a matching row exists by running the DBSel query of the same key and checking
 * whether its row set starts on a row. What counts as a match is therefore decided by that select
 * alone, and a change to its condition changes the answer here too.
 */
#include "core/queries/DBInterface.h"

namespace DBInterface {

// Expects a row set that has not been moved: once MoveNext has passed the last row, the answer is
// false even though there were rows.
bool DBAvailAbstract(const gb::RowSet &rs)
{
    // A row set stands on its first row when it has one; this answers without counting.
    return !rs.AfterLastRow();
}

bool DBAvailModellID(gb::Datenbank &db, const QString &id)
{
    return DBAvailAbstract(DBSelModellID(db, id));
}

bool DBAvailModellVorgabe(gb::Datenbank &db, const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelModellVorgabe(db, vorgabeID));
}

bool DBAvailHistorieID(gb::Datenbank &db, const QString &id)
{
    return DBAvailAbstract(DBSelHistorieID(db, id));
}

bool DBAvailHistorieVorgabe(gb::Datenbank &db, const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelHistorieVorgabe(db, vorgabeID));
}

bool DBAvailErsatzteileVorgabe(gb::Datenbank &db, const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelErsatzteileVorgabe(db, vorgabeID));
}

bool DBAvailLebenVorgabe(gb::Datenbank &db, const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelLebenVorgabe(db, vorgabeID));
}

bool DBAvailFunktionenVorgabe(gb::Datenbank &db, const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelFunktionenVorgabe(db, vorgabeID));
}

bool DBAvailZugbildungVorgabe(gb::Datenbank &db, const QString &vorgabeID)
{
    return DBAvailAbstract(DBSelZugbildungVorgabe(db, vorgabeID));
}

bool DBAvailVorgabewerteID(gb::Datenbank &db, const QString &id)
{
    return DBAvailAbstract(DBSelVorgabewerteID(db, id));
}

} // namespace DBInterface
