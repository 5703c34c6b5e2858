/*
 * Looks through the held pointers on each call, so a replaced or closed database is noticed.
 */
#include "core/prefs/Datenquelle.h"

#include "core/prefs/Voreinstellungen.h"

gb::Datenbank &Datenquelle::DB() const
{
    if (!*m_db || !(*m_db)->IsOpen())
        throw gb::KeineDatenbank();
    return **m_db;
}

bool Datenquelle::AutoSpeichern() const
{
    return Vorein() && Vorein()->GetAutoSpeichern();
}
