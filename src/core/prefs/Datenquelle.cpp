#include "core/prefs/Datenquelle.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"

Datenquelle Datenquelle::Programm()
{
    return Datenquelle(GlobaleDaten::Datenbank, GlobaleDaten::VorEin);
}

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
