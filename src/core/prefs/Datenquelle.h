#pragma once

#include "framework/Datenbank.h"

class Voreinstellungen;

// The database and the settings an object works on, given as the places that hold them: an
// editor given the program's works on the database open at each step, also on one that took
// the open one's place while it stayed open (a save into a copy of the file).
class Datenquelle
{
public:
    Datenquelle(const gb::DatenbankPtr &db, Voreinstellungen *const &vorein)
        : m_db(&db)
        , m_vorein(&vorein)
    {
    }
    // Whether a database is there, open or not.
    bool HatDB() const { return bool(*m_db); }
    // The database there at this step, open or not; empty without one.
    gb::DatenbankPtr Gehalten() const { return *m_db; }
    // The open database; throws gb::KeineDatenbank without one.
    gb::Datenbank &DB() const;
    // The settings; nullptr before any are read.
    Voreinstellungen *Vorein() const { return *m_vorein; }
    // Whether changes are saved without asking, as the settings say; no without settings.
    bool AutoSpeichern() const;

private:
    const gb::DatenbankPtr *m_db;
    Voreinstellungen *const *m_vorein;
};
