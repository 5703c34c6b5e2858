/*
 * Stamps a database with its schema number and program version and reads the stamp back. Both live
 * in Voreinstellung as rows with Nummer 1, told apart by Feld. Writers delete and reinsert their
 * row, while readers count what they find, so a missing or doubled row shows up as a result of its
 * own. Each function that takes a database first passes it through offen, which raises
 * gb::KeineDatenbank for a null or closed one.
 */
#include "core/schema/DBSchemaNummer.h"

#include "core/dbbase/Dialekt.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace DBAktualisieren {

namespace {

const QString feldSchema = QStringLiteral("Schema");
const QString feldVersion = QStringLiteral("Version");

gb::Datenbank &offen(gb::Datenbank *db)
{
    if (!db || !db->IsOpen())
        throw gb::KeineDatenbank();
    return *db;
}

// Delete and add, so that exactly one row of the key remains whatever was there before.
void ersetzeZeile(gb::Datenbank &db, const QString &feld, const QString &wert)
{
    db.SQLExecute(QStringLiteral("Delete from Voreinstellung where Feld = ? and Nummer = ?"),
                  {feld, 1});
    Debug::DBErrorDebug(&db);
    db.InsertRecord(QStringLiteral("Voreinstellung"),
                    {{QStringLiteral("Feld"), feld},
                     {QStringLiteral("Nummer"), 1},
                     {QStringLiteral("Wert"), wert}});
    Debug::DBErrorDebug(&db);
}

} // namespace

// "22.7 x" gives 22, "-3.9" gives -3, "1e3" gives 1000 and "x22" gives 0.
qint64 FuehrendeZahl(const QString &text)
{
    static const QRegularExpression zahl(
        QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch m = zahl.match(text);
    if (!m.hasMatch())
        return 0;
    const double d = std::trunc(m.captured(1).toDouble());
    // An exponent too large for a double, as in "1e999", converts to infinity and ends as 0, not
    // at the limit.
    if (!std::isfinite(d))
        return 0;
    // The largest qint64 becomes 2^63 as a double, one more than the type holds. Hence >= and not
    // >: casting 2^63 itself would be undefined.
    if (d >= static_cast<double>(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    if (d <= static_cast<double>(std::numeric_limits<qint64>::min()))
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d);
}

qint64 GetDBSchema(gb::Datenbank *db, bool ohneIndex)
{
    gb::Datenbank &d = offen(db);
    gb::RowSet rs
        = d.SQLSelect(QStringLiteral("select Wert from ") + Dialekt::Einstellungen(d, ohneIndex)
                          + QStringLiteral(" where Feld = ? and Nummer = ?"),
                      {feldSchema, 1});
    if (rs.AfterLastRow())
        return SchemaUnbekannt;
    // Read before MoveNext, which leaves this row to see whether a second one follows.
    const QString wert = rs.Text(QStringLiteral("Wert"));
    rs.MoveNext();
    const bool einzige = rs.AfterLastRow();
    rs.Close();
    // Two rows give SchemaUnbekannt even when they agree; a single row without a number gives 0.
    return einzige ? FuehrendeZahl(wert) : SchemaUnbekannt;
}

void SetDBSchema(gb::Datenbank *db)
{
    ersetzeZeile(offen(db), feldSchema, QString::number(AktuellesSchema));
}

void SetDBVersion(gb::Datenbank *db, const QString &version)
{
    ersetzeZeile(offen(db), feldVersion, version);
}

bool StempelAktuell(gb::Datenbank *db)
{
    gb::Datenbank &d = offen(db);
    gb::RowSet rs
        = d.SQLSelect(QStringLiteral("select Feld, Wert from ") + Dialekt::Einstellungen(d)
                          + QStringLiteral(" where Nummer = ? and Feld in (?, ?)"),
                      {1, feldSchema, feldVersion});
    int schema = 0;
    int version = 0;
    bool gleich = true;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString feld = rs.Text(QStringLiteral("Feld"));
        const QString wert = rs.Text(QStringLiteral("Wert"));
        if (feld == feldSchema) {
            ++schema;
            // Compared as text, so stricter than GetDBSchema: a row with ".0" after the right
            // number reads as current there but fails here.
            gleich = gleich && wert == QString::number(AktuellesSchema);
        } else {
            ++version;
            gleich = gleich && wert == StringUtils::GetProgVersion();
        }
    }
    rs.Close();
    // Without rows the loop never runs and gleich stays true; the counts are what turn that into
    // false.
    return gleich && schema == 1 && version == 1;
}

QString ResKeinUpdate(const QString &)
{
    // Context, source text and the last argument together form the lookup key of the translation;
    // changing one shows the English text until the translations follow.
    return QCoreApplication::translate(
        "DBAktualisieren",
        "This version of the database is no longer supported directly.\n\nTo migrate this "
        "database file to the current version, load version 8 of ^P from our homepage, unpack it "
        "and start it once. After quitting it you can start this version again. The later "
        "updates are then done automatically.",
        "ResKeinUpdate");
}

QString ResFehlerUpdateDB(const QString &)
{
    return QCoreApplication::translate(
        "DBAktualisieren",
        "Error while updating the database file\n\nAn error occurred while updating the "
        "database file. Please contact the Gleisbuch team to correct the problem.",
        "ResFehlerUpdateDB");
}

} // namespace DBAktualisieren
