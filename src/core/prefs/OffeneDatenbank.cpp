/*
 * One file-wide pointer, ort, is replaced by the setter and read anew by the other functions at
 * each call.
 */
#include "core/prefs/OffeneDatenbank.h"

#include "core/prefs/GlobaleDaten.h"

namespace GlobaleDaten {

namespace {

// Constant-initialised: no static initialiser elsewhere can find it unmade.
gb::DatenbankPtr ort;

} // namespace

const gb::DatenbankPtr &OffeneDatenbank()
{
    return ort;
}

void SetzeOffeneDatenbank(gb::DatenbankPtr db)
{
    ort = std::move(db);
}

bool IstOffeneDatenbank(const gb::Datenbank &db)
{
    return ort.get() == &db;
}

gb::Datenbank &DB()
{
    // A database that is set but closed throws like an empty place, before anything is
    // dereferenced.
    if (!ort || !ort->IsOpen())
        throw gb::KeineDatenbank();
    return *ort;
}

int Typ()
{
    return ort && ort->IsOpen() ? ort->Typ() : DatenbankTyp;
}

Datenquelle ProgrammQuelle()
{
    return Datenquelle(ort, VorEin);
}

} // namespace GlobaleDaten
