#include "core/schema/DBAktualisieren.h"

#include "core/dbbase/Dialekt.h"
#include "core/schema/DBAktualisierenIntern.h"
#include "core/schema/DBSchema.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

// Step 18: every table is renamed, built anew with its key and indexes, filled from the old
// one inside the database, and the old one dropped.
namespace DBAktualisieren {

using namespace Intern;

namespace {

// The column of the old table that feeds a new one, where the names differ.
QString alterName(const QString &tabelle, const QString &spalte)
{
    if (!spalte.startsWith(QLatin1String("Bild")) || !spalte.endsWith(QLatin1String("PNG")))
        return spalte;
    if (tabelle == QLatin1String("Dokumente") || tabelle == QLatin1String("Lebenslauf"))
        return QStringLiteral("BildPICT");
    if (tabelle == QLatin1String("Modelle"))
        return spalte.left(spalte.size() - 3) + QStringLiteral("Pict");
    return spalte;
}

// The indexes as step 18 names them: the one on Historie (Eingearbeitet) is HistorieE here.
// The main list's covering index names later columns; the driver adds it after the steps.
QVector<DBSchema::Index> indexe18(const DBSchema::Tabelle &t)
{
    QVector<DBSchema::Index> out;
    for (const DBSchema::Index &i : t.indexe) {
        if (!i.nurLokal)
            out << i;
    }
    for (DBSchema::Index &i : out) {
        if (i.name == QLatin1String("EHistorieE"))
            i.name = QStringLiteral("HistorieE");
    }
    return out;
}

bool enthaelt(const QStringList &namen, const QString &name)
{
    return namen.contains(name, Qt::CaseInsensitive);
}

QStringList spaltenNamen(gb::Datenbank &db, const QString &tabelle)
{
    QStringList out;
    const auto spalten = db.Spalten(tabelle);
    for (const auto &[name, typ] : spalten)
        out << name;
    return out;
}

qint64 zeilen(gb::Datenbank &db, const QString &tabelle)
{
    return db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle).toLongLong();
}

void baueNeu(gb::Datenbank &db, int typ, const DBSchema::Tabelle &t)
{
    const bool voreinstellung = t.name == QLatin1String("Voreinstellung");
    const bool schluesselNachher = Dialekt::SchluesselNachher(typ);
    const QString alt = t.name + QStringLiteral("Alt");
    const QStringList ohne
        = t.name == QLatin1String("Modelle") ? SpaltenAbSchema19() : QStringList();
    const QVector<DBSchema::Index> indexe = indexe18(t);

    // Each new column from the old column that feeds it; a column the old table lacks stays
    // empty. An old column that has no place in the new table would be lost with the old
    // table, so the step refuses it.
    const QStringList alteSpalten = spaltenNamen(db, t.name);
    QStringList ziele;
    QStringList quellen;
    for (const DBSchema::Spalte &s : t.spalten) {
        if (enthaelt(ohne, s.name))
            continue;
        const QString quelle = alterName(t.name, s.name);
        if (enthaelt(alteSpalten, quelle)) {
            ziele << s.name;
            quellen << quelle;
        } else if (enthaelt(alteSpalten, s.name)) {
            ziele << s.name;
            quellen << s.name;
        }
    }
    for (const QString &a : alteSpalten) {
        if (!enthaelt(quellen, a))
            throw gb::DBFehler(-1,
                               QStringLiteral("%1: Spalte %2 hätte keinen Platz").arg(t.name, a));
    }

    if (!voreinstellung)
        DropPostgreSQLPrimary(&db, typ, t.name);
    else if (schluesselNachher)
        db.SQLExecute(Dialekt::EntferneSchluessel(t.name));
    db.SQLExecute(QStringLiteral("ALTER TABLE ") + t.name + QStringLiteral(" RENAME TO ") + alt);
    for (const DBSchema::Index &i : indexe)
        db.SQLExecute(QStringLiteral("Drop Index if exists ") + i.name);
    db.SQLExecute(DBSchema::CreateTable(t, typ, ohne));
    if (!voreinstellung)
        AddPostgreSQLPrimary(&db, typ, t.name);
    else if (schluesselNachher)
        db.SQLExecute(DBSchema::PrimaryKey(t, typ));
    for (const DBSchema::Index &i : indexe)
        db.SQLExecute(DBSchema::CreateIndex(t, i, typ));
    db.SQLExecute(QStringLiteral("INSERT INTO ") + t.name + QStringLiteral(" (")
                  + ziele.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ")
                  + quellen.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + alt);
    // The old table goes only when every row arrived.
    if (zeilen(db, t.name) != zeilen(db, alt))
        throw gb::DBFehler(-1, QStringLiteral("%1: nicht alle Zeilen kopiert").arg(t.name));
    db.SQLExecute(QStringLiteral("DROP TABLE ") + alt);
}

} // namespace

void DropPostgreSQLPrimary(gb::Datenbank *dbp, int typ, const QString &tabelle)
{
    const DBSchema::Tabelle &t = DBSchema::Tabelle_(tabelle);
    if (!Dialekt::SchluesselNachher(typ))
        return;
    gb::Datenbank &db = Offen(dbp);
    // A table without its key is no obstacle; the savepoint keeps the failure from aborting
    // the upgrade's transaction.
    db.Tolerant([&] { db.SQLExecute(Dialekt::EntferneSchluessel(t.name)); });
}

void AddPostgreSQLPrimary(gb::Datenbank *dbp, int typ, const QString &tabelle)
{
    const DBSchema::Tabelle &t = DBSchema::Tabelle_(tabelle);
    if (!Dialekt::SchluesselNachher(typ))
        return;
    Offen(dbp).SQLExecute(Dialekt::FuegeSchluesselHinzu(t.name, QStringLiteral("id")));
}

bool AktualisiereDB18(gb::Datenbank *dbp, int typ)
{
    gb::Datenbank &db = Offen(dbp);
    try {
        for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
            baueNeu(db, typ, t);
            if (Beendet())
                return false;
        }
    } catch (const gb::DBFehler &e) {
        StrukturFehler(e);
        return false;
    }
    return true;
}

void InitialisiereDB18(gb::Datenbank *, int) { }

} // namespace DBAktualisieren
