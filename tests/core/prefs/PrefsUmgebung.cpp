/*
 * Sets up and takes down the database and settings store that the preference tests run on, and
 * gives them direct access to the table beneath. SetUp builds from the bottom up: database, table,
 * global registration, store; TearDown goes the other way. The row helpers run plain SQL past the
 * store, so it is not told of their changes.
 */
#include "PrefsUmgebung.h"

#include "core/schema/DBSchema.h"

void LegeVoreinstellungAn(gb::Datenbank &db)
{
    const DBSchema::Tabelle &t = DBSchema::Tabelle_(QStringLiteral("Voreinstellung"));
    db.SQLExecute(DBSchema::CreateTable(t, db.Typ()));
    const QString key = DBSchema::PrimaryKey(t, db.Typ());
    if (!key.isEmpty())
        db.SQLExecute(key);
    for (const DBSchema::Index &i : t.indexe)
        db.SQLExecute(DBSchema::CreateIndex(t, i, db.Typ()));
}

void PrefsTest::SetUp()
{
    SKIP_WITHOUT_SERVER(GetParam());
    TestUmgebung::Zuruecksetzen();
    fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
    LegeVoreinstellungAn(*fresh->db);
    fresh->db->SQLExecute(QStringLiteral("CREATE TABLE Nebenbei (ID TEXT)"));
    fresh->AlsGlobale();
    vor = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = vor.get();
}

void PrefsTest::TearDown()
{
    // The global pointer goes first so that it does not point at a destroyed store. googletest
    // calls TearDown even when SetUp was left early; reset() on an empty pointer does nothing.
    GlobaleDaten::VorEin = nullptr;
    vor.reset();
    fresh.reset();
}

QStringList PrefsTest::zeilen(const QString &feld, qint64 nummer)
{
    QStringList out;
    gb::RowSet rs = db().SQLSelect(
        QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = ? AND Nummer = ?"),
        {feld, nummer});
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out << rs.Text(QStringLiteral("Wert"));
    return out;
}

void PrefsTest::direkt(const QString &feld, qint64 nummer, const QString &wert)
{
    db().SQLExecute(
        QStringLiteral("INSERT INTO Voreinstellung (Feld, Nummer, Wert) VALUES (?, ?, ?)"),
        {feld, nummer, wert});
}

void PrefsTest::direktAendern(const QString &feld, qint64 nummer, const QString &wert)
{
    // The value comes first here, following the order of the placeholders. Every row of the key is
    // changed, and none is added if the key is absent.
    db().SQLExecute(
        QStringLiteral("UPDATE Voreinstellung SET Wert = ? WHERE Feld = ? AND Nummer = ?"),
        {wert, feld, nummer});
}

void PrefsTest::tabelleOhneSchluessel()
{
    // Dropping the table also removes its rows, indexes and triggers, so verweigereWert has to be
    // called after this, not before.
    db().SQLExecute(QStringLiteral("DROP TABLE Voreinstellung"));
    db().SQLExecute(
        QStringLiteral("CREATE TABLE Voreinstellung (Feld TEXT, Nummer INTEGER, Wert TEXT)"));
}

void PrefsTest::verweigereWert()
{
    if (db().IstPostgreSQL()) {
        db().SQLExecute(QStringLiteral(
            "CREATE FUNCTION gb_verweigert() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "IF NEW.Wert = 'verweigert' THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; "
            "END $$"));
        db().SQLExecute(QStringLiteral("CREATE TRIGGER gb_verweigert BEFORE INSERT OR UPDATE ON "
                                       "Voreinstellung FOR EACH ROW EXECUTE FUNCTION "
                                       "gb_verweigert()"));
    } else {
        // A SQLite trigger handles a single event, hence one per statement kind. arg() replaces
        // both %1, in the name and in the event.
        for (const char *art : {"INSERT", "UPDATE"}) {
            db().SQLExecute(QStringLiteral("CREATE TRIGGER gb_verweigert_%1 BEFORE %1 ON "
                                           "Voreinstellung WHEN NEW.Wert = 'verweigert' BEGIN "
                                           "SELECT RAISE(ABORT, 'refused'); END")
                                .arg(QLatin1String(art)));
        }
    }
}
