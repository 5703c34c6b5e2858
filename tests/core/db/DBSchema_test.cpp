/*
 * Compares the table description with what is made from it, first as data and statement texts,
 * then as real tables on both kinds of database. The text tests pin counts, names and wording, so
 * a change to the description has to be repeated here. The database tests get an empty database
 * from SetUp, let DBSchema::Erstelle run the statements in order and read the result back from the
 * catalogues or from stored rows. Kind 5 is PostgreSQL, with mapped types and separate key
 * statements; kind 3 is a local file, with the key inside Create Table.
 */
#include "support/TestUmgebung.h"

#include "core/prefs/ListenSpalten.h"
#include "core/queries/DBInterface.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchema.h"
#include "framework/Debug.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

using namespace gb;

namespace {

// Index names of a table as the database lists them (lower case), without the ones the
// database makes for the key itself.
QStringList indexeVon(Datenbank &db, const QString &tabelle)
{
    QStringList out;
    // PostgreSQL folds unquoted names to lower case, so the lowered table name matches directly.
    // SQLite keeps the spelling of the Create statement, so its side has to be lowered in the
    // query.
    RowSet rs = db.IstPostgreSQL()
        ? db.SQLSelect(QStringLiteral("select indexname as n from pg_indexes where "
                                      "tablename = ? and indexname not like '%_pkey'"),
                       {tabelle.toLower()})
        : db.SQLSelect(QStringLiteral("select name as n from sqlite_master where "
                                      "type = 'index' and lower(tbl_name) = ? and "
                                      "name not like 'sqlite_%'"),
                       {tabelle.toLower()});
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out << rs.Text(QStringLiteral("n")).toLower();
    // Neither query orders its rows; sorting makes the list comparable with the sorted
    // expectation.
    out.sort();
    return out;
}

QString logInhalt(const QString &pfad)
{
    QFile f(pfad);
    // A log that was never written reads as empty text, so the caller's count comes out as 0 and
    // its check fails normally.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The description and the statement texts, without a database.

TEST(DBSchemaBeschreibung, ThirteenTablesWithTheirColumnsAndIndexes)
{
    const auto &tabellen = DBSchema::Tabellen();
    // Fatal on purpose: the three lists below are indexed with the position of the table and hold
    // 13 entries each.
    ASSERT_EQ(tabellen.size(), 13);
    const QStringList reihenfolge {
        "Dokumente",      "Eingearbeitet", "ErsatzTeile", "Funktionen",    "Geloescht",
        "Historie",       "Kategorien",    "Lebenslauf",  "ListenAusgabe", "Modelle",
        "Voreinstellung", "Vorgabewerte",  "Zugbildung"};
    const QList<int> spalten {11, 3, 11, 9, 4, 9, 7, 17, 9, 106, 3, 17, 7};
    // Modelle's eighth index, the main list's covering index, is a local file's only.
    const QList<int> indexe {3, 3, 6, 2, 2, 5, 8, 6, 3, 8, 1, 4, 4};
    int alleIndexe = 0;
    int serverIndexe = 0;
    for (int i = 0; i < tabellen.size(); ++i) {
        SCOPED_TRACE(reihenfolge[i].toStdString());
        EXPECT_EQ(tabellen[i].name, reihenfolge[i]);
        EXPECT_EQ(tabellen[i].spalten.size(), spalten[i]);
        EXPECT_EQ(tabellen[i].indexe.size(), indexe[i]);
        alleIndexe += int(tabellen[i].indexe.size());
        // Indexe leaves out what the given kind does not get, while the field indexe holds
        // everything. That is why the two sums differ by one, 55 against 54.
        serverIndexe += int(DBSchema::Indexe(tabellen[i], DBTyp::PostgreSQL).size());
        // Every table but the settings is keyed on its first column ID.
        if (tabellen[i].name == QLatin1String("Voreinstellung")) {
            EXPECT_EQ(tabellen[i].schluessel, QStringLiteral("Feld, Nummer"));
        } else {
            EXPECT_EQ(tabellen[i].schluessel, QStringLiteral("ID"));
            EXPECT_EQ(tabellen[i].spalten.first().name, QStringLiteral("ID"));
        }
        // Names are unique within a table, ignoring case.
        QSet<QString> namen;
        // Unquoted column names ignore case in both databases, so two names differing only in case
        // would make Create Table fail. The set then holds fewer entries than there are columns.
        for (const auto &s : tabellen[i].spalten)
            namen.insert(s.name.toLower());
        EXPECT_EQ(namen.size(), tabellen[i].spalten.size());
    }
    EXPECT_EQ(alleIndexe, 55);
    EXPECT_EQ(serverIndexe, 54);

    // Modelle: spot checks of order and type, and the count of each type.
    const DBSchema::Tabelle *m = DBSchema::FindeTabelle(QStringLiteral("modelle"));
    // Also shows that the lookup ignores case, as the table is described as "Modelle". The check
    // is fatal because m is dereferenced below.
    ASSERT_NE(m, nullptr);
    // Positions count from zero, so 105 is the last of the 106 columns.
    EXPECT_EQ(m->spalten[18].name, QStringLiteral("Bauart"));
    EXPECT_EQ(m->spalten[56].name, QStringLiteral("Gesupert"));
    EXPECT_EQ(m->spalten[56].typ, QStringLiteral("Boolean"));
    EXPECT_EQ(m->spalten[105].name, QStringLiteral("ZStellung"));
    EXPECT_EQ(m->spalten[105].typ, QStringLiteral("Date"));
    // The six counts below add up to 106 (55 + 16 + 13 + 9 + 5 + 8), so a column of a seventh type
    // cannot slip in unnoticed.
    QMap<QString, int> typen;
    for (const auto &s : m->spalten)
        ++typen[s.typ];
    EXPECT_EQ(typen.value("VarChar"), 55);
    EXPECT_EQ(typen.value("Date"), 16);
    EXPECT_EQ(typen.value("Integer"), 13);
    EXPECT_EQ(typen.value("Double"), 9);
    EXPECT_EQ(typen.value("Boolean"), 5);
    EXPECT_EQ(typen.value("Blob"), 8);

    // The two lookups treat an unknown name differently: FindeTabelle returns null, Tabelle_
    // throws. Only names from the description are accepted, so other text does not get into a
    // statement by this way.
    EXPECT_EQ(DBSchema::FindeTabelle(QStringLiteral("sqlite_master")), nullptr);
    EXPECT_THROW(DBSchema::Tabelle_(QStringLiteral("Modelle; DROP TABLE x")), DBFehler);
}

// Every field of the list-column table names columns of its area's table: a picture its group's
// columns, a note its plain and its styled one, and the main list's query those it selects.
TEST(DBSchemaBeschreibung, EveryListColumnNamesColumnsOfItsTable)
{
    using ListenSpalten::Art;
    // Indexed with the numeric value of a field's area, so the order must follow that enum: value
    // 1 selects Modelle, value 2 Historie.
    const char *const tabellen[]
        = {"", "Modelle", "Historie", "ErsatzTeile", "Funktionen", "Lebenslauf", "Zugbildung"};
    int bilder = 0;
    for (const ListenSpalten::Spalte &z : ListenSpalten::Alle()) {
        SCOPED_TRACE(z.deutsch);
        const DBSchema::Tabelle &t = DBSchema::Tabelle_(QLatin1String(tabellen[int(z.bereich)]));
        const QString spalte = QString::fromLatin1(z.spalte);
        QStringList spalten {spalte};
        if (z.art == Art::Bild) {
            ++bilder;
            // The picture's own name is no column, so the list is replaced, not extended. A
            // picture field "X" would stand for XPNG, XJPEG and XPfad.
            spalten = {spalte + QStringLiteral("PNG"), spalte + QStringLiteral("JPEG"),
                       spalte + QStringLiteral("Pfad")};
            const DBSchema::Spalte *png = t.FindeSpalte(spalten.first());
            // Must be fatal, since the next line dereferences the column.
            ASSERT_TRUE(png);
            EXPECT_TRUE(DBSchema::IstBild(*png));
        }
        // Holds in both directions: a note needs a styled column, and a field of another kind must
        // not have one.
        EXPECT_EQ(z.art == Art::Notiz, z.styled != nullptr);
        if (z.styled)
            spalten << QString::fromLatin1(z.styled);
        if (z.Hat(ListenSpalten::InModellListe)) {
            EXPECT_EQ(z.bereich, ListenSpalten::Bereich::Modell);
            // The main list may select several columns for one field. They are looked up by the
            // field's deutsch text, and all of them have to exist in Modelle.
            spalten << DBInterface::ModellListenSpalten(QString::fromUtf8(z.deutsch));
        }
        for (const QString &sp : spalten)
            EXPECT_TRUE(t.FindeSpalte(sp)) << t.name.toStdString() << '.' << sp.toStdString();
    }
    // Guards the picture branch itself: if no field were marked as a picture, the checks inside it
    // would pass without having run.
    EXPECT_EQ(bilder, 5);
}

TEST(DBSchemaBeschreibung, TypeMappingOnlyForPostgreSQLAndOnlyWholeWords)
{
    // One call of SetDBTyp: the kind, the statement given and the statement expected.
    struct Fall
    {
        int typ;
        QString ein;
        QString aus;
    };
    // The last two columns begin with type words. A plain text replacement would turn DateiPfadAbs
    // into timestampiPfadAbs, so the mapping has to match whole words.
    const QString stmt = QStringLiteral("Create Table X (A Double, B Blob, C Int64, D Date, "
                                        "DateiPfadAbs VarChar, BlobPfad VarChar)");
    const Fall faelle[] = {
        {5, stmt,
         "Create Table X (A double precision, B OID, C decimal, D timestamp, "
         "DateiPfadAbs VarChar, BlobPfad VarChar)"},
        {3, stmt, stmt},
        {4, stmt, stmt},
        {0, stmt, stmt},
        {5, "Create Index DokumenteID on Dokumente (ID)",
         "Create Index DokumenteID on Dokumente (ID)"},
        // Mapping twice changes nothing more.
        {5, "A double precision, B OID", "A double precision, B OID"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.ein.toStdString());
        EXPECT_EQ(DBAnlegen::SetDBTyp(f.typ, f.ein), f.aus);
    }
    // The clause starts with a comma because it is appended to the column list inside the
    // brackets. Kind 4 is treated like kind 3.
    EXPECT_EQ(DBAnlegen::AddSQLitePrimary(3, "ID"), QStringLiteral(", PRIMARY KEY (ID)"));
    EXPECT_EQ(DBAnlegen::AddSQLitePrimary(4, "Feld, Nummer"),
              QStringLiteral(", PRIMARY KEY (Feld, Nummer)"));
    EXPECT_EQ(DBAnlegen::AddSQLitePrimary(5, "ID"), QString());
}

TEST(DBSchemaBeschreibung, StatementTextsOfBothKinds)
{
    const auto &g = DBSchema::Tabelle_(QStringLiteral("Geloescht"));
    // A table of four columns with one Date keeps the texts short and still shows the type
    // mapping, Date becoming timestamp on the server.
    EXPECT_EQ(DBSchema::CreateTable(g, 3),
              QStringLiteral("Create Table Geloescht (ID VarChar, LoeschDatum Date, LoeschID "
                             "VarChar, LoeschTabelle VarChar, PRIMARY KEY (ID))"));
    EXPECT_EQ(DBSchema::CreateTable(g, 5),
              QStringLiteral("Create Table Geloescht (ID VarChar, LoeschDatum timestamp, LoeschID "
                             "VarChar, LoeschTabelle VarChar)"));
    EXPECT_EQ(
        DBSchema::PrimaryKey(g, 5),
        QStringLiteral("ALTER TABLE Geloescht ADD CONSTRAINT Geloescht_pKey PRIMARY KEY(id)"));
    EXPECT_EQ(DBSchema::PrimaryKey(g, 3), QString());
    const auto &v = DBSchema::Tabelle_(QStringLiteral("Voreinstellung"));
    EXPECT_EQ(DBSchema::PrimaryKey(v, 5),
              QStringLiteral("ALTER TABLE Voreinstellung ADD CONSTRAINT Voreinstellung_pKey "
                             "PRIMARY KEY(Feld, Nummer)"));
    const auto &d = DBSchema::Tabelle_(QStringLiteral("Dokumente"));
    EXPECT_EQ(DBSchema::CreateIndex(d, d.indexe.first(), 3),
              QStringLiteral("Create Index DokumenteID on Dokumente (ID)"));
    // Both picture columns of Dokumente are Blob in the description and become OID on the server.
    EXPECT_EQ(DBSchema::CreateTable(d, 5).count(QStringLiteral(" OID")), 2);
    // Left-out columns, as the upgrade builds older layouts.
    EXPECT_EQ(DBSchema::CreateTable(g, 3, {QStringLiteral("loeschid")}),
              QStringLiteral("Create Table Geloescht (ID VarChar, LoeschDatum Date, "
                             "LoeschTabelle VarChar, PRIMARY KEY (ID))"));

    const QStringList lokal = DBSchema::ErstellungsAnweisungen(3);
    const QStringList server = DBSchema::ErstellungsAnweisungen(5);
    // A local file needs 13 creates and 55 indexes, which makes 68. A server needs 13 creates, 13
    // keys and 54 indexes, which makes 80.
    EXPECT_EQ(lokal.size(), 68);
    EXPECT_EQ(server.size(), 80);
    EXPECT_EQ(lokal.filter(QStringLiteral("ALTER TABLE")).size(), 0);
    EXPECT_EQ(server.filter(QStringLiteral("ALTER TABLE")).size(), 13);
    EXPECT_EQ(lokal.filter(QStringLiteral("PRIMARY KEY (")).size(), 13);
    // Order: each table's create, then its key, then its indexes.
    EXPECT_TRUE(server[0].startsWith(QStringLiteral("Create Table Dokumente (")));
    EXPECT_TRUE(server[1].startsWith(QStringLiteral("ALTER TABLE Dokumente ADD CONSTRAINT")));
    EXPECT_EQ(server[2], QStringLiteral("Create Index DokumenteID on Dokumente (ID)"));
    // Dokumente takes position 0 for its create and 1 to 3 for its three indexes, so the next
    // table starts at 4.
    EXPECT_TRUE(lokal[4].startsWith(QStringLiteral("Create Table Eingearbeitet (")));
    EXPECT_TRUE(
        lokal.contains(QStringLiteral("Create Index EHistorieE on Historie (Eingearbeitet)")));
    // The spare-part text stays out of the server's index.
    EXPECT_TRUE(
        lokal.contains(QStringLiteral("Create Index ErsatzTeileAHAAPT on ErsatzTeile (Art, "
                                      "Hersteller, Artikelnummer, Anzahl, Preis, Textfeld)")));
    // A B-tree entry on PostgreSQL has a size limit that a long free text would exceed, and the
    // insert of the row would then fail.
    EXPECT_TRUE(server.contains(QStringLiteral("Create Index ErsatzTeileAHAAPT on ErsatzTeile "
                                               "(Art, Hersteller, Artikelnummer, Anzahl, Preis)")));
}

// ---------------------------------------------------------------------------------------------
// The tables on a real database of either kind.

class DBSchemaTest : public ::testing::TestWithParam<int>
{
protected:
    // Gives every test an empty database of its own kind; the tables are made by the test, because
    // one of them needs something in the way first.
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
    }
    Datenbank &db() { return *fresh->db; }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(DBSchemaTest, CreatesAllTablesColumnsKeysAndIndexes)
{
    // Proves that the tables counted afterwards come from Erstelle and were not left over.
    EXPECT_TRUE(DBSchema::VorhandeneTabellen(&db()).isEmpty());
    ASSERT_TRUE(DBSchema::Erstelle(&db(), GetParam()));
    EXPECT_EQ(DBSchema::VorhandeneTabellen(&db()).size(), 13);

    for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
        SCOPED_TRACE(t.name.toStdString());
        const auto spalten = db().Spalten(t.name);
        // The order in which the columns are physically created, which for a local file is not the
        // order of the description.
        const QVector<DBSchema::Spalte> folge = DBSchema::GespeicherteFolge(t, GetParam());
        // Both sizes are checked fatally before the loops index the lists with the same counter.
        ASSERT_EQ(spalten.size(), t.spalten.size());
        ASSERT_EQ(folge.size(), t.spalten.size());
        for (int i = 0; i < spalten.size(); ++i)
            EXPECT_EQ(spalten[i].first.toLower(), folge[i].name.toLower());
        // A local file keeps the pictures behind every other column; a server keeps the
        // schema's order (its picture columns hold object IDs).
        bool bildGesehen = false;
        for (int i = 0; i < folge.size(); ++i) {
            if (GetParam() == DBTyp::PostgreSQL)
                EXPECT_EQ(folge[i].name, t.spalten[i].name);
            else if (DBSchema::IstBild(folge[i]))
                bildGesehen = true;
            else
                EXPECT_FALSE(bildGesehen) << folge[i].name.toStdString();
        }

        QStringList erwartet;
        for (const DBSchema::Index &i : DBSchema::Indexe(t, GetParam()))
            erwartet << i.name.toLower();
        erwartet.sort();
        EXPECT_EQ(indexeVon(db(), t.name), erwartet);

        // The key refuses a second row with the same key.
        DatabaseRow zeile;
        // The settings table has no ID column, so its test row needs both parts of its key.
        if (t.name == QLatin1String("Voreinstellung"))
            zeile = {{"Feld", "Schema"}, {"Nummer", 1}, {"Wert", "1"}};
        else
            zeile = {{"ID", "4711"}};
        db().InsertRecord(t.name, zeile);
        // No transaction is open here. Inside one, PostgreSQL would refuse all further statements
        // after this failed insert until a rollback.
        EXPECT_THROW(db().InsertRecord(t.name, zeile), DBFehler);
    }
    // The settings key is the pair: another number under the same name is a new row.
    db().InsertRecord("Voreinstellung", {{"Feld", "Schema"}, {"Nummer", 2}, {"Wert", "2"}});

    if (GetParam() == DBTyp::PostgreSQL) {
        // Catalogue names are compared as stored, hence the lower-case spelling of a constraint
        // created as Voreinstellung_pKey.
        const QVariant n = db().SelectWert(
            "select count(*) from information_schema.table_constraints where constraint_type = "
            "'PRIMARY KEY' and constraint_name = 'voreinstellung_pkey'");
        EXPECT_EQ(n.toInt(), 1);
        // One key for each of the 13 tables; a local file has no such catalogue, so this part is
        // for the server only.
        EXPECT_EQ(db().SelectWert("select count(*) from information_schema.table_constraints "
                                  "where constraint_type = 'PRIMARY KEY' and constraint_name "
                                  "like '%_pkey'")
                      .toInt(),
                  13);
    }
}

TEST_P(DBSchemaTest, StoredValuesComeBackUnchanged)
{
    ASSERT_TRUE(DBSchema::Erstelle(&db(), GetParam()));
    // A date keeps its time of day; a long free text fits although the spare-part index covers
    // the neighbouring columns.
    QString langerText;
    auto *zufall = QRandomGenerator::global();
    // Random characters from A to z (offsets 0 to 57) are used because PostgreSQL compresses long
    // values. A text of one repeated letter could shrink below the limit for index entries and
    // hide a text column that is wrongly indexed.
    for (int i = 0; i < 20000; ++i)
        langerText += QChar(u'A' + zufall->bounded(58));
    // The year 1715 checks that a date long before 1970 survives as well.
    db().InsertRecord("ErsatzTeile",
                      {{"ID", "1"},
                       {"Eingearbeitet", "1715-01-01 00:00:00"},
                       {"Geaendert", "2024-03-05 23:30:15"},
                       {"HistorieID", "9"},
                       {"Anzahl", 2},
                       {"Art", "Motor"},
                       {"ArtikelNummer", "E123"},
                       {"Hersteller", "Roco"},
                       {"Preis", 1999},
                       {"Textfeld", langerText},
                       {"TextStyled", langerText}});
    // The two switches have opposite values, so a reader that mixes up the similar names or
    // returns a constant is noticed.
    db().InsertRecord(
        "ListenAusgabe",
        {{"ID", "2"}, {"Nummer", 81}, {"InModellListe", false}, {"ModellListe", true}});
    db().InsertRecord("Modelle", {{"ID", "3"}, {"Laenge", 12.75}, {"Sound", true}});

    // The table and column names are spelled in another case than in the description, and the
    // query has to work on both kinds all the same. It sorts by the columns of the local index,
    // including the text that the server's index lacks.
    RowSet rs = db().SQLSelect("select * from Ersatzteile order by Art, Hersteller, Artikelnummer, "
                               "Anzahl, Preis, Textfeld");
    ASSERT_FALSE(rs.AfterLastRow());
    EXPECT_EQ(rs.Text("textfeld"), langerText);
    EXPECT_EQ(rs.Date("Geaendert"), QDateTime(QDate(2024, 3, 5), QTime(23, 30, 15)));
    EXPECT_EQ(rs.Date("Eingearbeitet"), QDateTime(QDate(1715, 1, 1), QTime(0, 0)));
    EXPECT_EQ(rs.Integer("Preis"), 1999);
    rs.Close();
    // Dates compare as dates with a bound text on both kinds.
    EXPECT_EQ(db().SelectWert("select count(*) from ErsatzTeile where Geaendert > ?",
                              {"2024-03-05 23:00:00"})
                  .toInt(),
              1);

    rs = db().SQLSelect("select * from ListenAusgabe");
    EXPECT_FALSE(rs.Boolean("InModellListe"));
    EXPECT_TRUE(rs.Boolean("ModellListe"));
    rs.Close();
    rs = db().SQLSelect("select * from Modelle");
    EXPECT_DOUBLE_EQ(rs.Double("laenge"), 12.75);
    EXPECT_TRUE(rs.Boolean("Sound"));
}

TEST_P(DBSchemaTest, FailedStatementStopsTheSequenceAndIsLoggedOnce)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("log.txt");
    // The log setting is global, so it is pointed at a file in the temporary directory and has to
    // be reset at the end.
    Debug::SetzeAusgabe(true, log);
    // A table of another program that holds an index's name makes that index fail.
    db().SQLExecute("Create Table ListenN (x Integer)");
    EXPECT_FALSE(DBSchema::Erstelle(&db(), GetParam()));
    const QString inhalt = logInhalt(log);
    // The separator stands for one log entry; an error logged again further up would give 2.
    EXPECT_EQ(inhalt.count(QStringLiteral(" - ")), 1) << inhalt.toStdString();
    EXPECT_TRUE(inhalt.contains(QStringLiteral("listenn"), Qt::CaseInsensitive));
    // The sequence stopped at the failed index: the tables after it were not made.
    EXPECT_EQ(DBSchema::VorhandeneTabellen(&db()).size(), 9);
    // Switched off before dir goes out of scope and removes the file, and so that later tests do
    // not log into it.
    Debug::SetzeAusgabe(false, QString());
}

INSTANTIATE_BOTH_KINDS(DBSchemaTest);
