/*
 * Loads the values of one preset kind for editing and writes the edited list back. Lade returns ID
 * and text pairs; Speichere takes the whole list together with the deleted IDs and decides for
 * each row between update and insert. All writes share one transaction, and the notice that
 * presets have changed follows only after its commit.
 */
#include "core/catalog/VorgabeListe.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/queries/DBInterface.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

std::vector<VorgabeListe::Eintrag> VorgabeListe::Lade(const QString &art)
{
    std::vector<Eintrag> l;
    gb::RowSet rs = DBInterface::DBSelVorgabewerteArt(m_db, art);
    while (!rs.AfterLastRow()) {
        l.push_back({rs.Text(QStringLiteral("ID")), rs.Text(QStringLiteral("Wert"))});
        rs.MoveNext();
    }
    rs.Close();
    return l;
}

void VorgabeListe::Speichere(const Speichern &s)
{
    gb::Transaktion t(m_db);
    // Deletes run first. An ID that stood in both lists would then be missing below and be
    // inserted anew, with empty contact columns.
    for (const QString &id : s.geloescht)
        DBInterface::DBDelVorgabewerteID(m_db, id);
    const QString heute = gb::DatumText(Hilfsroutinen::GetDatumHeute());
    const QString ungueltig = gb::DatumText(Hilfsroutinen::GetDatumUngueltig());
    const QString update = s.eingearbeitetZuruecksetzen
        ? QStringLiteral("update Vorgabewerte set Wert = ?, Geaendert = ?, Eingearbeitet = ? "
                         "where ID = ?")
        : QStringLiteral("update Vorgabewerte set Wert = ?, Geaendert = ? where ID = ?");
    // Every listed row that exists is rewritten and gets today's change date, even if its text is
    // the same. Art is set for new rows only.
    for (const Eintrag &e : s.eintraege) {
        if (DBInterface::DBAvailVorgabewerteID(m_db, e.id)) {
            // The values must follow the order of the placeholders: text, date, the optional
            // second date, and the ID last.
            QVariantList p {e.wert.isNull() ? QStringLiteral("") : e.wert, heute};
            if (s.eingearbeitetZuruecksetzen)
                p.append(ungueltig);
            p.append(e.id);
            m_db.SQLExecute(update, p);
            continue;
        }
        gb::DatabaseRow z {{QStringLiteral("ID"), e.id},
                           {QStringLiteral("Art"), s.art},
                           {QStringLiteral("Eingearbeitet"), ungueltig},
                           {QStringLiteral("Geaendert"), heute},
                           {QStringLiteral("Wert"), e.wert.isNull() ? QStringLiteral("") : e.wert}};
        // New rows start with empty text in the contact columns. The names are the same twelve as
        // in ZusatzDaten::Spalten, so both lists have to change together.
        for (const char *spalte : {"ZusatzName", "ZusatzZusatz", "ZusatzStrasse", "ZusatzPLZ",
                                   "ZusatzOrt", "ZusatzLand", "ZusatzTelefon", "ZusatzMobil",
                                   "ZusatzFax", "ZusatzMail", "ZusatzWeb", "ZusatzNotiz"})
            z.append({QString::fromLatin1(spalte), QStringLiteral("")});
        m_db.InsertRecord(QStringLiteral("Vorgabewerte"), z);
        Debug::DBErrorDebug(&m_db);
    }
    if (!t.Commit())
        throw gb::DBFehler(m_db.ErrorCode(), m_db.ErrorMessage());
    // Not reached when the commit fails, so nobody is told of changes that were not stored.
    Hilfsroutinen::VorgabenGeaendert();
}
