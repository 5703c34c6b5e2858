/*
 * Passes begin, commit and rollback on to a connection; the forms without an argument take the one
 * in GlobaleDaten::Datenbank.
 */
#include "core/db/DBInterface.h"

#include "core/prefs/GlobaleDaten.h"
#include "framework/Debug.h"

namespace DBInterface {

void DBTransactionBegin()
{
    DBTransactionBegin(GlobaleDaten::Datenbank.get());
}

void DBTransactionBegin(gb::Datenbank *db)
{
    bool ok = false;
    try {
        ok = db && db->Begin();
    } catch (const gb::DBFehler &) {
        ok = false;
    }
    if (!ok)
        Debug::SchreibeDebug(QStringLiteral("Begin Transaction wiederholt aufgerufen"));
}

bool DBTransactionCommit()
{
    // With no database open there is nothing to commit and the answer is true, whereas the
    // overload taking a pointer answers false for null.
    if (!GlobaleDaten::Datenbank)
        return true;
    return DBTransactionCommit(GlobaleDaten::Datenbank.get());
}

bool DBTransactionCommit(gb::Datenbank *db)
{
    const bool ok = db && db->Commit();
    if (!ok)
        Debug::SchreibeDebug(QStringLiteral("Commit ohne aktive Transaktion"));
    return ok;
}

void DBTransactionRollback()
{
    DBTransactionRollback(GlobaleDaten::Datenbank.get());
}

void DBTransactionRollback(gb::Datenbank *db)
{
    if (db)
        db->Rollback();
}

} // namespace DBInterface
