/*
 * Builds a throwaway SQLite database and enters it, with its preferences, in the globals of
 * GlobaleDaten; keep one object at a time, since a second would replace the entries of the first.
 */
#include "support/LeereDatenbank.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAnlegen.h"

#include <ctime>

LeereDatenbank::LeereDatenbank()
{
    db = gb::Datenbank::OeffneSQLite(dir.filePath(QStringLiteral("leer.rsd")), true);
    if (!DBAnlegen::DBAnlegen(db.get(), gb::DBTyp::SQLite))
        qFatal("no database");
    GlobaleDaten::SetzeOffeneDatenbank(db);
    GlobaleDaten::DatenbankTyp = db->Typ();
    GlobaleDaten::VorEin = nullptr;
    vor = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = vor.get();
    GlobaleDaten::LeerePuffer();
    vor->SetDatumFormat(0);
    Hilfsroutinen::LadeUniqueID(GlobaleDaten::DB(), true);
}

LeereDatenbank::~LeereDatenbank()
{
    // The globals are cleared first: vor, db and dir are destroyed after this body, in that order,
    // so the directory is removed last.
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
}

double ProzessCpu()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
