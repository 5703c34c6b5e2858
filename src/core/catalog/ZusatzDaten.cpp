/*
 * Reads and writes the contact columns of one preset value as an array of texts. Spalten fixes
 * which array index belongs to which column, and Lese and Schreibe both go by it, so its order is
 * also the order of the caller's values.
 */
#include "core/catalog/ZusatzDaten.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/queries/DBInterface.h"
#include "framework/Datenbank.h"

const std::array<const char *, ZusatzDaten::Anzahl> &ZusatzDaten::Spalten()
{
    static const std::array<const char *, Anzahl> s {
        "ZusatzName", "ZusatzZusatz",  "ZusatzStrasse", "ZusatzPLZ", "ZusatzOrt",  "ZusatzLand",
        "ZusatzTelefon", "ZusatzMobil", "ZusatzFax",   "ZusatzMail", "ZusatzWeb", "ZusatzNotiz"};
    return s;
}

bool ZusatzDaten::Lese(const QString &id, Werte &werte)
{
    gb::RowSet rs = DBInterface::DBSelVorgabewerteID(m_db, id);
    // On false the caller's array is left untouched.
    if (rs.AfterLastRow())
        return false;
    for (int i = 0; i < Anzahl; ++i) {
        const QString spalte = QString::fromLatin1(Spalten()[i]);
        werte[i] = rs.IsNull(spalte) ? QString() : rs.Text(spalte);
    }
    rs.Close();
    return true;
}

bool ZusatzDaten::Schreibe(const QString &id, const Werte &werte)
{
    gb::Transaktion t(m_db);
    // Checked first, because an update that matches no row would not by itself show that the ID is
    // missing.
    if (!DBInterface::DBAvailVorgabewerteID(m_db, id))
        return false;
    QString sql = QStringLiteral("update Vorgabewerte set ");
    QVariantList p;
    for (int i = 0; i < Anzahl; ++i) {
        // Each piece ends in a comma, which is why Geaendert has to follow the last contact
        // column. The statement ends up with 14 placeholders: twelve texts, the date and the ID.
        sql += QString::fromLatin1(Spalten()[i]) + QStringLiteral(" = ?, ");
        // Empty, never NULL: the phone app reads every column as text.
        p.append(werte[i].isNull() ? QStringLiteral("") : werte[i]);
    }
    sql += QStringLiteral("Geaendert = ? where ID = ?");
    p.append(gb::DatumText(Hilfsroutinen::GetDatumHeute()));
    p.append(id);
    m_db.SQLExecute(sql, p);
    if (!t.Commit())
        throw gb::DBFehler(m_db.ErrorCode(), m_db.ErrorMessage());
    return true;
}
