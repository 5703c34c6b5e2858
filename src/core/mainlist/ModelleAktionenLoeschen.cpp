#include "core/mainlist/ModelleAktionen.h"
#include "core/mainlist/ModelleAktionenIntern.h"

#include "core/db/DBInterface.h"
#include "framework/Debug.h"

namespace ModelleAktionen {

namespace {

void loesche(const QString &id)
{
    LoescheUnterdaten(id);
    DBInterface::DBDelModellID(id);
}

} // namespace

void LoescheUnterdaten(const QString &id)
{
    // Spare parts hang under the history entries, so they go first, entry by entry.
    QStringList historie;
    gb::RowSet rs = DBInterface::DBSelHistorieModellID(id);
    for (; !rs.AfterLastRow(); rs.MoveNext())
        historie << rs.Text(QStringLiteral("ID"));
    rs.Close();
    for (const QString &h : std::as_const(historie))
        DBInterface::DBDelErsatzteilHistorieID(h);
    DBInterface::DBDelHistorieModellID(id);
    DBInterface::DBDelLebenModellID(id);
    DBInterface::DBDelZugbildungModellID(id);
    DBInterface::DBDelDokuModellID(id);
    DBInterface::DBDelFunktionenModellID(id);
}

void LoescheModelle(const QStringList &ids)
{
    try {
        Intern::Klammer k;
        for (const QString &id : ids)
            loesche(id);
        k.Fertig();
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(QStringLiteral("Modelle loeschen abgebrochen: ") + e.message());
        throw;
    }
}

} // namespace ModelleAktionen
