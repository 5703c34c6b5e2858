/*
 * Deletes models together with the rows that belong to them. A model's children go before its own
 * row, and one bracket spans the whole list, so a database error on one model undoes the deletion
 * of the others too.
 */
#include "core/mainlist/ModelleAktionen.h"
#include "core/mainlist/ModelleAktionenIntern.h"

#include "core/queries/DBInterface.h"
#include "framework/Debug.h"

namespace ModelleAktionen {

namespace {

void loesche(gb::Datenbank &db, const QString &id)
{
    LoescheUnterdaten(db, id);
    DBInterface::DBDelModellID(db, id);
}

} // namespace

// Opens no bracket of its own: a caller that needs all or nothing must hold one, as LoescheModelle
// does.
void LoescheUnterdaten(gb::Datenbank &db, const QString &id)
{
    // Spare parts hang under the history entries, so they go first, entry by entry.
    QStringList historie;
    gb::RowSet rs = DBInterface::DBSelHistorieModellID(db, id);
    // The IDs are collected and the row set closed before the first delete, so no cursor is open
    // on Historie meanwhile.
    for (; !rs.AfterLastRow(); rs.MoveNext())
        historie << rs.Text(QStringLiteral("ID"));
    rs.Close();
    for (const QString &h : std::as_const(historie))
        DBInterface::DBDelErsatzteilHistorieID(db, h);
    DBInterface::DBDelHistorieModellID(db, id);
    DBInterface::DBDelLebenModellID(db, id);
    DBInterface::DBDelZugbildungModellID(db, id);
    DBInterface::DBDelDokuModellID(db, id);
    DBInterface::DBDelFunktionenModellID(db, id);
}

void LoescheModelle(gb::Datenbank &db, const QStringList &ids)
{
    try {
        Intern::Klammer k(db);
        for (const QString &id : ids)
            loesche(k.db(), id);
        k.Fertig();
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(QStringLiteral("Modelle loeschen abgebrochen: ") + e.message());
        throw;
    }
}

} // namespace ModelleAktionen
