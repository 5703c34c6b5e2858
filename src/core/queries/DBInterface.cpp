/*
 * Puts a thin layer over gb::Datenbank: transaction brackets that accept a null connection, and
 * the calls that run a statement with its parameters. A refused begin or commit is traced and
 * returned as false.
 */
#include "core/queries/DBInterface.h"
#include "core/queries/DBInterfaceIntern.h"

#include "framework/Debug.h"

namespace DBInterface {

bool DBTransactionBegin(gb::Datenbank *db)
{
    bool ok = false;
    try {
        ok = db && db->Begin();
    } catch (const gb::DBFehler &) {
        // A refusal by exception thus reaches the caller just like one by return value.
        ok = false;
    }
    if (!ok)
        Debug::SchreibeDebug(QStringLiteral("Begin Transaction abgelehnt: ")
                             + (db ? db->ErrorMessage() : QString()));
    return ok;
}

bool DBTransactionCommit(gb::Datenbank *db)
{
    const bool ok = db && db->Commit();
    if (!ok)
        Debug::SchreibeDebug(QStringLiteral("Commit ohne aktive Transaktion: ")
                             + (db ? db->ErrorMessage() : QString()));
    return ok;
}

void DBTransactionRollback(gb::Datenbank *db)
{
    if (db)
        db->Rollback();
}

} // namespace DBInterface

namespace DBInterface::Intern {

gb::RowSet Select(gb::Datenbank &db, const QString &sql, const QVariantList &params)
{
    return db.SQLSelect(sql, params);
}

void Execute(gb::Datenbank &db, const QString &sql, const QVariantList &params, bool ohnePruefung)
{
    db.SQLExecute(sql, params);
    // Reached only when SQLExecute has not thrown; ohnePruefung skips this step alone and does not
    // hold back an exception.
    if (!ohnePruefung)
        Debug::DBErrorDebug(&db);
}

} // namespace DBInterface::Intern
