#include "core/dbbase/Dialekt.h"
#include "core/schema/DBAktualisieren.h"

#include "core/schema/DBAktualisierenIntern.h"
#include "core/schema/DBSchema.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <QRegularExpression>

#include <algorithm>

namespace DBAktualisieren {

using namespace Intern;

namespace {

struct GespeicherteSpalte
{
    QString name;
    QString typ;
    bool nichtNull = false;
    QString vorgabe; // the default's expression as the file's schema holds it
    int schluessel = 0; // position in the key, 0 outside it
    bool bild = false;
};

// Quotes a name for SQL and doubles inner quotes: a"b becomes "a""b". Names read from the file may
// contain blanks or be keywords.
QString bezeichner(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))
        + QLatin1Char('"');
}

bool hatBilder(const DBSchema::Tabelle &t)
{
    return std::any_of(t.spalten.begin(), t.spalten.end(),
                       [](const DBSchema::Spalte &s) { return DBSchema::IstBild(s); });
}

// The table's columns as the file stores them; empty when the file lacks the table.
QVector<GespeicherteSpalte> gespeicherteSpalten(gb::Datenbank &db, const DBSchema::Tabelle &t)
{
    QVector<GespeicherteSpalte> out;
    gb::RowSet rs = db.SQLSelect(QStringLiteral("PRAGMA table_info(") + t.name
                                 + QLatin1Char(')'));
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        GespeicherteSpalte s;
        s.name = rs.Text(QStringLiteral("name"));
        s.typ = rs.Text(QStringLiteral("type"));
        s.nichtNull = rs.Integer(QStringLiteral("notnull")) != 0;
        s.vorgabe = rs.Text(QStringLiteral("dflt_value"));
        s.schluessel = int(rs.Integer(QStringLiteral("pk")));
        // The file does not say which column is a picture; DBSchema does, by name. A column
        // unknown there counts as an ordinary one and so moves in front of the pictures.
        const DBSchema::Spalte *bekannt = t.FindeSpalte(s.name);
        s.bild = bekannt && DBSchema::IstBild(*bekannt);
        out << s;
    }
    rs.Close();
    return out;
}

// True when no ordinary column follows a picture: id, Name, Bild1 passes, id, Bild1, Name does
// not. An empty list passes, so a missing table never asks for a rebuild.
bool bilderZuletzt(const QVector<GespeicherteSpalte> &spalten)
{
    bool bildGesehen = false;
    for (const GespeicherteSpalte &s : spalten) {
        if (s.bild)
            bildGesehen = true;
        else if (bildGesehen)
            return false;
    }
    return true;
}

// The stored name of the table, as its own schema spells it.
QString gespeicherterName(gb::Datenbank &db, const QString &tabelle)
{
    return db
        .SelectWert(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND lower(name) = lower(?)"),
                    {tabelle})
        .toString();
}

qint64 zeilen(gb::Datenbank &db, const QString &tabelle)
{
    return db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM ") + bezeichner(tabelle))
        .toLongLong();
}

// SQLite cannot reorder columns in place, so the table is made anew under a second name, filled,
// and renamed after the old one is dropped.
void baueUm(gb::Datenbank &db, const DBSchema::Tabelle &t,
            const QVector<GespeicherteSpalte> &spalten)
{
    const QString name = gespeicherterName(db, t.name);
    const QString neu = t.name + QStringLiteral("Folge");
    // Checked before anything is changed: the table must exist, and the working name, such as
    // ModelleFolge for Modelle, must be free.
    if (name.isEmpty() || !gespeicherterName(db, neu).isEmpty())
        throw gb::DBFehler(-1, QStringLiteral("%1: Umbau nicht möglich").arg(t.name));

    // Every column the file holds goes across, also ones the program does not know, with its
    // declared type, so that the values keep their affinity.
    static const QRegularExpression typMuster(QStringLiteral("^[A-Za-z0-9_ (),.]*$"));
    QVector<GespeicherteSpalte> folge;
    // Two passes keep the order within each group: id, Bild1, Name, Bild2 becomes id, Name, Bild1,
    // Bild2.
    for (const GespeicherteSpalte &s : spalten) {
        if (!s.bild)
            folge << s;
    }
    for (const GespeicherteSpalte &s : spalten) {
        if (s.bild)
            folge << s;
    }
    QStringList defs;
    QStringList namen;
    // Points into folge, which must not be changed from here until the key is written.
    QVector<const GespeicherteSpalte *> schluessel;
    for (const GespeicherteSpalte &s : folge) {
        // The type goes into the statement unquoted, so only plain type text is accepted:
        // VARCHAR(20) passes, a type with a quote or semicolon stops the rebuild.
        if (!typMuster.match(s.typ).hasMatch())
            throw gb::DBFehler(-1, QStringLiteral("%1: Typ %2 unbekannt").arg(t.name, s.typ));
        QString def = bezeichner(s.name);
        if (!s.typ.isEmpty())
            def += QLatin1Char(' ') + s.typ;
        if (s.nichtNull)
            def += QStringLiteral(" NOT NULL");
        // SQLite demands parentheses around a default that is an expression and accepts them
        // around a literal.
        if (!s.vorgabe.isEmpty())
            def += QStringLiteral(" DEFAULT (") + s.vorgabe + QLatin1Char(')');
        defs << def;
        namen << bezeichner(s.name);
        if (s.schluessel > 0)
            schluessel << &s;
    }
    // Key order may differ from column order: for PRIMARY KEY (b, a), b holds 1 and a holds 2,
    // wherever they stand in the table.
    std::sort(schluessel.begin(), schluessel.end(),
              [](const auto *a, const auto *b) { return a->schluessel < b->schluessel; });
    if (!schluessel.isEmpty()) {
        QStringList k;
        for (const GespeicherteSpalte *s : std::as_const(schluessel))
            k << bezeichner(s->name);
        defs << QStringLiteral("PRIMARY KEY (") + k.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    // Indexes and triggers go with the old table; they are made again by their own text.
    QStringList danach;
    // Must be read before the DROP, which deletes these entries. Indexes that SQLite makes itself
    // for a key have no SQL text; the new key brings its own.
    gb::RowSet rs = db.SQLSelect(QStringLiteral("SELECT sql FROM sqlite_master WHERE type IN "
                                                "('index', 'trigger') AND lower(tbl_name) = "
                                                "lower(?) AND sql IS NOT NULL ORDER BY rowid"),
                                 {name});
    for (; !rs.AfterLastRow(); rs.MoveNext())
        danach << rs.Text(QStringLiteral("sql"));
    // A read still open can make SQLite refuse the DROP TABLE below.
    rs.Close();

    // The same list names target and source, so values pair up by name although the two tables
    // order their columns differently.
    const QString liste = namen.join(QStringLiteral(", "));
    db.SQLExecute(QStringLiteral("CREATE TABLE ") + bezeichner(neu) + QStringLiteral(" (")
                  + defs.join(QStringLiteral(", ")) + QLatin1Char(')'));
    db.SQLExecute(QStringLiteral("INSERT INTO ") + bezeichner(neu) + QStringLiteral(" (") + liste
                  + QStringLiteral(") SELECT ") + liste + QStringLiteral(" FROM ")
                  + bezeichner(name));
    // The old table goes only when every row arrived.
    if (zeilen(db, neu) != zeilen(db, name))
        throw gb::DBFehler(-1, QStringLiteral("%1: nicht alle Zeilen kopiert").arg(t.name));
    db.SQLExecute(QStringLiteral("DROP TABLE ") + bezeichner(name));
    db.SQLExecute(QStringLiteral("ALTER TABLE ") + bezeichner(neu) + QStringLiteral(" RENAME TO ")
                  + bezeichner(name));
    // Only now do the texts fit: they name the table by its old name, and the DROP has freed the
    // index and trigger names.
    for (const QString &sql : std::as_const(danach))
        db.SQLExecute(sql);
    Debug::SchreibeDebug(QStringLiteral("Bilder ans Ende gestellt: ") + name);
}

// The local file's own indexes that it lacks, where the table holds every column they name.
QVector<DBSchema::Index> fehlendeIndexe(gb::Datenbank &db, const DBSchema::Tabelle &t,
                                        const QVector<GespeicherteSpalte> &spalten)
{
    QVector<DBSchema::Index> out;
    for (const DBSchema::Index &i : t.indexe) {
        if (!i.nurLokal || spalten.isEmpty())
            continue;
        // Index names are unique across an SQLite database, so the name alone decides; the columns
        // of an existing index are not compared.
        const bool vorhanden
            = db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = "
                                           "'index' AND lower(name) = lower(?)"),
                            {i.name})
                  .toInt()
            > 0;
        const auto da = [&](const QString &n) {
            return std::any_of(spalten.begin(), spalten.end(), [&](const GespeicherteSpalte &s) {
                return s.name.compare(n, Qt::CaseInsensitive) == 0;
            });
        };
        const bool spaltenDa = std::all_of(i.spalten.begin(), i.spalten.end(), da);
        // An index whose columns are missing is logged but not returned; otherwise
        // ListenLayoutFehlt would keep reporting work that cannot be done.
        if (!vorhanden && spaltenDa)
            out << i;
        else if (!vorhanden)
            Debug::SchreibeDebug(QStringLiteral("Index %1 fehlt, Spalten fehlen").arg(i.name));
    }
    return out;
}

} // namespace

bool ListenLayoutFehlt(gb::Datenbank *dbp)
{
    gb::Datenbank &db = Offen(dbp);
    // Pictures on a server are object IDs: the rows stay small there.
    if (Dialekt::GrosseObjekte(db))
        return false;
    for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
        const QVector<GespeicherteSpalte> spalten = gespeicherteSpalten(db, t);
        if ((hatBilder(t) && !bilderZuletzt(spalten)) || !fehlendeIndexe(db, t, spalten).isEmpty())
            return true;
    }
    return false;
}

// Returns true only when a table was rebuilt; adding nothing but indexes gives false.
bool SetzeListenLayout(gb::Datenbank *dbp)
{
    gb::Datenbank &db = Offen(dbp);
    // Pictures on a server are object IDs: the rows stay small there.
    if (Dialekt::GrosseObjekte(db))
        return false;
    bool umgebaut = false;
    for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
        if (!hatBilder(t))
            continue;
        const QVector<GespeicherteSpalte> spalten = gespeicherteSpalten(db, t);
        if (spalten.isEmpty() || bilderZuletzt(spalten))
            continue;
        baueUm(db, t, spalten);
        umgebaut = true;
    }
    // Runs after all rebuilds and reads the columns afresh. Indexes that a rebuild restored are
    // found by name and not created twice.
    for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
        for (const DBSchema::Index &i : fehlendeIndexe(db, t, gespeicherteSpalten(db, t)))
            db.SQLExecute(DBSchema::CreateIndex(t, i, gb::DBTyp::SQLite));
    }
    return umgebaut;
}

} // namespace DBAktualisieren
