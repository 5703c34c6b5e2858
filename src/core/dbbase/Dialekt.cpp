/*
 * Answers how a PostgreSQL server and a local SQLite file differ, as yes/no answers, ready SQL
 * fragments and a few statements run directly. Functions that take a type number need no
 * connection; those that take a gb::Datenbank ask the connection itself. The large-object
 * functions send PostgreSQL's own SQL without asking the kind, so a caller checks GrosseObjekte
 * first. Table, column and index names are pasted into the SQL unquoted and must come from the
 * program, while values travel as bound parameters.
 */
#include "core/dbbase/Dialekt.h"

#include "core/dbbase/Schreibschutz.h"
#include "framework/Datenbank.h"

#include <QRegularExpression>

namespace Dialekt {

namespace {

constexpr int SQLiteGesperrt = 6; // SQLITE_LOCKED
constexpr int SQLiteNurLesen = 8; // SQLITE_READONLY

// Narrower than IstServer: only PostgreSQL itself gets the server's SQL, while IstServer accepts
// any kind numbered above SQLite.
bool server(int typ)
{
    return typ == gb::DBTyp::PostgreSQL;
}

} // namespace

bool IstServer(int typ)
{
    return typ > gb::DBTyp::SQLite;
}

bool IstServer(const gb::Datenbank &db)
{
    return IstServer(db.Typ());
}

bool IstDateiTyp(int typ)
{
    return typ == gb::DBTyp::SQLite;
}

bool Abgeloest(int typ)
{
    return typ == gb::DBTyp::Retired;
}

bool IstDatei(const gb::Datenbank &db)
{
    // The path counts too: a connection without one is no file, and quelleFuer then takes its IDs
    // from memory unless IstServer holds.
    return !db.IstPostgreSQL() && !db.Pfad().isEmpty();
}

bool SpaltenOhneTyp(const gb::Datenbank &db)
{
    return !db.IstPostgreSQL();
}

bool ErsetzeDurchLoeschen(const gb::Datenbank &db)
{
    return db.IstPostgreSQL();
}

bool ErgebnisVorSchreibenLesen(const gb::Datenbank &db)
{
    return db.IstPostgreSQL();
}

bool EinErgebnisZurZeit(const gb::Datenbank &db)
{
    return db.IstPostgreSQL();
}

bool Rundreisen(const gb::Datenbank &db)
{
    return db.IstPostgreSQL();
}

QString LeseDatei(const gb::Datenbank *db)
{
    return db && IstDatei(*db) ? db->Pfad() : QString();
}

QString Spaltentypen(int typ, const QString &sql)
{
    if (!server(typ))
        return sql;
    // Whole words only: column names such as DateiPfadAbs hold a type word.
    static const QRegularExpression int64(QStringLiteral("\\bInt64\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The look-ahead leaves an existing "double precision" alone, which would otherwise become
    // "double precision precision".
    static const QRegularExpression dbl(QStringLiteral("\\bDouble\\b(?!\\s+precision\\b)"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blob(QStringLiteral("\\bBlob\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    // A PostgreSQL date column drops the time of day that the program stamps into its dates.
    static const QRegularExpression date(QStringLiteral("\\bDate\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    // No replacement text holds a word that a later pattern matches, so the order is free: "Datum
    // Date, Bild Blob" becomes "Datum timestamp, Bild OID". The match knows no SQL grammar, so a
    // column must not itself be named by one of the four words.
    QString out = sql;
    out.replace(int64, QStringLiteral("decimal"));
    out.replace(dbl, QStringLiteral("double precision"));
    out.replace(blob, QStringLiteral("OID"));
    out.replace(date, QStringLiteral("timestamp"));
    return out;
}

QString SchluesselInTabelle(int typ, const QString &spalten)
{
    if (server(typ))
        return QString();
    // The leading comma lets the fragment follow the last column directly: "ID, Nummer" gives ",
    // PRIMARY KEY (ID, Nummer)".
    return QStringLiteral(", PRIMARY KEY (") + spalten + QLatin1Char(')');
}

bool SchluesselNachher(int typ)
{
    return server(typ);
}

QString FuegeSchluesselHinzu(const QString &tabelle, const QString &spalten)
{
    // The constraint is named after its table, Modelle giving Modelle_pKey; EntferneSchluessel
    // builds the same name, so the two must change together.
    return QStringLiteral("ALTER TABLE ") + tabelle + QStringLiteral(" ADD CONSTRAINT ") + tabelle
        + QStringLiteral("_pKey PRIMARY KEY(") + spalten + QLatin1Char(')');
}

QString EntferneSchluessel(const QString &tabelle)
{
    return QStringLiteral("ALTER TABLE ") + tabelle + QStringLiteral(" DROP CONSTRAINT ") + tabelle
        + QStringLiteral("_pKey");
}

bool EigeneIndexSpalten(int typ)
{
    return server(typ);
}

bool BildSpaltenZuletzt(int typ)
{
    return !server(typ);
}

bool LokaleIndexe(int typ)
{
    return !server(typ);
}

QString ReIndex(const gb::Datenbank &db, const QString &tabelle)
{
    return (db.IstPostgreSQL() ? QStringLiteral("REINDEX TABLE ") : QStringLiteral("REINDEX "))
        + tabelle;
}

QString OhneIndex(const gb::Datenbank &db, const QString &tabelle)
{
    return db.IstPostgreSQL() ? tabelle : tabelle + QStringLiteral(" NOT INDEXED");
}

QString DurchIndex(const gb::Datenbank &db, const QString &tabelle, const QString &index)
{
    // SQLite does not fall back to another plan here: the statement fails when the index is
    // missing or cannot serve the query.
    return db.IstPostgreSQL() ? tabelle : tabelle + QStringLiteral(" INDEXED BY ") + index;
}

QString Einstellungen(const gb::Datenbank &db, bool ohneIndex)
{
    const QString tabelle = QStringLiteral("Voreinstellung");
    return ohneIndex || Schreibschutz::Aktiv(db) ? OhneIndex(db, tabelle) : tabelle;
}

bool HatSequenzen(int typ)
{
    return server(typ);
}

QString ErzeugeSequenz(const QString &name)
{
    // MINVALUE 0 permits the start at 0, below PostgreSQL's default of 1, and the maximum is the
    // largest qint64. IF NOT EXISTS makes a repeated call harmless.
    return QStringLiteral("CREATE SEQUENCE IF NOT EXISTS ") + name
        + QStringLiteral(" MINVALUE 0 MAXVALUE 9223372036854775807 START 0");
}

// The result columns keep the order of spalten, which naechsteNummern reads by index. On the
// server "12a" counts as 12, "abc" as 0 and "  007" as 7. NULL values are passed over by max, so
// an empty table yields NULL, from which PlusEins makes "1".
QString MaxFuehrendeZahlen(const gb::Datenbank &db, const QStringList &spalten,
                           const QString &tabelle)
{
    // numeric keeps numbers of any length. A value of digits alone, perhaps after blanks, is
    // cast as it stands: cutting out a group costs the server several times the plain match,
    // and serial numbers are mostly such values.
    const QString max = db.IstPostgreSQL()
        ? QStringLiteral("max(cast(CASE WHEN %1 IS NULL THEN NULL WHEN %1 ~ '^ *[0-9]+$' THEN %1 "
                         "ELSE coalesce(substring(%1 from '^\\s*([-+]{0,1}[0-9]+)'), '0') END "
                         "as numeric))::text")
        : QStringLiteral("max(cast(%1 as integer))");
    QStringList werte;
    for (const QString &spalte : spalten)
        werte << max.arg(spalte);
    return QStringLiteral("SELECT ") + werte.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
        + tabelle;
}

QString TextListe(const gb::Datenbank &db)
{
    // json_each counts array keys from 0, hence the + 1; ordinality already starts at 1. Both
    // forms take exactly one bound parameter: ["a","b"] gives (a, 1) and (b, 2).
    return db.IstPostgreSQL()
        ? QStringLiteral("json_array_elements_text(cast(? as json)) with ordinality as u(wert, n)")
        : QStringLiteral("(select value as wert, key + 1 as n from json_each(?)) as u");
}

// PostgreSQL refuses to change the isolation level once the transaction has run a query, so this
// must come first; a nested transaction keeps the level of the outer one. Under this level,
// writing a row that another client has changed since the snapshot fails instead of overwriting
// it.
void EinStand(gb::Datenbank &db)
{
    // A server's statements otherwise each see what was committed before they began.
    if (db.IstPostgreSQL() && db.TransaktionsTiefe() == 1)
        db.SQLExecute(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"));
}

QString SperreZeilen(const gb::Datenbank &db)
{
    // The leading space lets the text be appended straight to a select. The row locks last until
    // the transaction ends, so the select and the write must share one.
    return db.IstPostgreSQL() ? QStringLiteral(" FOR UPDATE") : QString();
}

bool GrosseObjekte(const gb::Datenbank &db)
{
    return db.IstPostgreSQL();
}

QByteArray LiesObjekt(gb::Datenbank &db, qint64 oid, bool *vorhanden)
{
    // Cleared before anything can return or throw, so true always means that a row was read. An
    // empty object also gives empty bytes; only this flag tells it from a missing one.
    if (vorhanden)
        *vorhanden = false;
    if (oid <= 0)
        return QByteArray();
    // The metadata join turns a missing object into no row instead of an error that would
    // abort the transaction.
    gb::RowSet rs = db.SQLSelect(
        QStringLiteral("SELECT lo_get(m.oid) FROM pg_largeobject_metadata m WHERE m.oid = ?"),
        {oid});
    QByteArray daten;
    if (!rs.AfterLastRow()) {
        daten = rs.Value(0).toByteArray();
        if (vorhanden)
            *vorhanden = true;
    }
    rs.Close();
    return daten;
}

qint64 NeuesObjekt(gb::Datenbank &db, const QByteArray &daten)
{
    // The 0 lets the server choose a free OID. OIDs are unsigned 32-bit numbers, hence qint64
    // here. The object lives apart from any row: the caller must store the ID or unlink the
    // object, unless a rollback removes it.
    const qint64 oid
        = db.SelectWert(QStringLiteral("SELECT lo_from_bytea(0, ?)"), {daten}).toLongLong();
    if (oid <= 0)
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
    return oid;
}

std::pair<qint64, qint64> ZweiObjekte(gb::Datenbank &db, const QByteArray &daten)
{
    // The bytes cross once; the server makes both objects of them.
    gb::RowSet rs = db.SQLSelect(QStringLiteral("SELECT lo_from_bytea(0, d), lo_from_bytea(0, d) "
                                                "FROM (SELECT CAST(? AS bytea) AS d) b"),
                                 {daten});
    // Starting from zeros makes a result without a row fail the check below just as an invalid ID
    // does.
    std::pair<qint64, qint64> oids {0, 0};
    if (!rs.AfterLastRow())
        oids = {rs.Value(0).toLongLong(), rs.Value(1).toLongLong()};
    rs.Close();
    if (oids.first <= 0 || oids.second <= 0)
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
    return oids;
}

QVariant KopiereObjekt(gb::Datenbank &db, qint64 oid)
{
    // The copy is made inside the server, so the bytes never travel to this program.
    const QVariant neu = db.SelectWert(QStringLiteral("SELECT lo_from_bytea(0, lo_get(m.oid)) "
                                                      "FROM pg_largeobject_metadata m "
                                                      "WHERE m.oid = ?"),
                                       {oid});
    if (!neu.isValid() || neu.isNull())
        return QVariant();
    return neu.toLongLong();
}

void LoescheObjekte(gb::Datenbank &db, const QString &auswahl, const QVariantList &params)
{
    // auswahl becomes the subselect and must yield one column of OIDs, with params filling its
    // placeholders in order. IN meets each object once even if several rows name it; a second
    // lo_unlink of the same object would raise an error.
    db.SQLSelect(QStringLiteral("SELECT lo_unlink(m.oid) FROM pg_largeobject_metadata m "
                                "WHERE m.oid IN (%1)")
                     .arg(auswahl),
                 params)
        .Close();
}

void LoescheObjekt(gb::Datenbank &db, qint64 oid)
{
    // Without the metadata join a missing object is an error, which aborts a surrounding
    // transaction; LoescheObjekte is the form that tolerates one.
    db.SQLExecute(QStringLiteral("SELECT lo_unlink(CAST(? AS oid))"), {oid});
}

bool IstSperre(int code)
{
    return code == gb::DBFehlerGesperrt || code == SQLiteGesperrt;
}

bool IstNurLesen(int code)
{
    // Whole codes are compared, so SQLite's primary result codes are expected: an extended one
    // such as 264 (8 + 256) would not match.
    return code == SQLiteNurLesen;
}

bool IstSchaden(int code)
{
    // SQLite's CORRUPT and NOTADB, and the disk's error.
    return code == 11 || code == 26 || code == gb::DBFehlerEA;
}

} // namespace Dialekt
