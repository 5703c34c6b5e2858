/*
 * Runs AktualisiereDB on databases built with the layouts and rows of schemas 17 to 21 and checks
 * what it leaves behind: columns, rows, pictures, messages and the forced quit. Aktualisierung
 * pairs each of those schemas with both database kinds, Treiber varies the kind alone and lets
 * each test prepare its starting state, and Sicherung uses a named SQLite file under a fixed clock
 * to look at the copies. The global database, the recorded messages and ForceQuit are shared by
 * the whole process, so each fixture calls TestUmgebung::Zuruecksetzen before and after a test.
 * Tests of failures take a snapshot with Abbild, run the driver and demand the same snapshot
 * afterwards.
 */
#include "support/TestUmgebung.h"

#include "AlteSchemata.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ListenSpalten.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchema.h"
#include "core/schema/DBSchemaNummer.h"
#include "core/util/StringUtils.h"
#include "framework/Programm.h"
#include "framework/Werkstatt.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace gb;
using namespace DBAktualisieren;
using AlteSchemata::Abbild;
using AlteSchemata::Bild;
using AlteSchemata::Wert;

namespace {

// Literals in these tests hold umlauts and go to the database or into comparisons, so they are
// decoded as UTF-8 in one place.
QString q(const char *s)
{
    return QString::fromUtf8(s);
}

// The column name is spliced into the statement because a placeholder can stand only for a value;
// the ID is bound. The expectations below rely on a NULL arriving as the word null in angle
// brackets, distinct from an empty text.
QString modell(Datenbank &db, const char *spalte, const char *id)
{
    return Wert(
        db, QStringLiteral("SELECT ") + q(spalte) + QStringLiteral(" FROM Modelle WHERE ID = ?"),
        {q(id)});
}

qint64 vorgaben(Datenbank &db, const char *art)
{
    return Wert(db, QStringLiteral("SELECT COUNT(*) FROM Vorgabewerte WHERE Art = ?"), {q(art)})
        .toLongLong();
}

// Column types that mean the same to the program.
QString typKlasse(QString typ)
{
    // A column declared as a date may be reported as a date or as a date with time, and integers
    // under several widths. Both "uint" and "qlonglong" become "int", so neither counts as a
    // difference between an upgraded and a new database; a type not listed here stands for itself.
    if (typ == QLatin1String("QDate"))
        return QStringLiteral("QDateTime");
    if (typ == QLatin1String("int") || typ == QLatin1String("qlonglong")
        || typ == QLatin1String("uint"))
        return QStringLiteral("int");
    return typ;
}

QStringList spaltenMitTyp(Datenbank &db, const QString &tabelle)
{
    QStringList out;
    for (const auto &[name, typ] : db.Spalten(tabelle))
        out << name.toLower() + QLatin1Char(' ') + typKlasse(typ);
    // Sorting takes the column order out of the comparison: an upgraded table has gained its
    // columns at the end, a new one has them where the schema puts them. The order is tested
    // separately.
    out.sort();
    return out;
}

QStringList indexeOhneHistorieE(Datenbank &db, const QString &tabelle)
{
    QStringList i = AlteSchemata::Indexe(db, tabelle);
    // The same index can carry either spelling, depending on how the database came about; both are
    // brought to the shorter one. The list is sorted again afterwards because dropping the leading
    // letter can change an entry's place.
    i.replaceInStrings(QStringLiteral("ehistoriee"), QStringLiteral("historiee"));
    i.sort();
    return i;
}

// The picture columns of a table in the schema's order, lower case.
QStringList bildSpalten(const QString &tabelle)
{
    QStringList out;
    for (const DBSchema::Spalte &s : DBSchema::Tabelle_(tabelle).spalten) {
        if (DBSchema::IstBild(s))
            out << s.name.toLower();
    }
    return out;
}

// Every value of every row by its column's name, whatever order the columns are stored in;
// bytes as their hash, and on a server every large object with its hash. Indexes apart.
QStringList inhalt(Datenbank &db)
{
    QStringList out;
    QStringList tabellen = db.Tabellen();
    tabellen.sort();
    for (const QString &t : std::as_const(tabellen)) {
        // Whether the table has its key goes into the list as well, so a rebuild that copies all
        // rows but forgets the key still shows up as a difference.
        out << t + QStringLiteral(" key ") + QString::number(AlteSchemata::HatSchluessel(db, t));
        QStringList zeilen;
        RowSet rs = db.SQLSelect(QStringLiteral("SELECT * FROM ") + t);
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            QStringList werte;
            for (int i = 0; i < rs.ColumnCount(); ++i) {
                const QVariant v = rs.Value(i);
                // NULL gets a text of its own; otherwise a rebuild that turned NULL into an empty
                // string would go unnoticed.
                QString text = v.isNull() ? q("<null>") : v.toString();
                // Size and hash stand in for the bytes, which keeps the lists small and a failure
                // message readable even with pictures of 100 KiB.
                if (v.typeId() == QMetaType::QByteArray)
                    text = QString::number(v.toByteArray().size()) + QLatin1Char(':')
                        + QString::fromLatin1(
                               QCryptographicHash::hash(v.toByteArray(), QCryptographicHash::Md5)
                                   .toHex());
                werte << rs.ColumnName(i).toLower() + QLatin1Char('=') + text;
            }
            // Each value carries its column's name, so sorting them makes the row independent of
            // the storage order: a table with its pictures moved to the end yields the same line
            // as before.
            werte.sort();
            zeilen << t + QStringLiteral(": ") + werte.join(QLatin1Char('|'));
        }
        // The SELECT has no ORDER BY, and a rebuilt table may return its rows in another order, so
        // the rows are sorted too.
        zeilen.sort();
        out << zeilen;
    }
    if (db.IstPostgreSQL()) {
        // On a server the columns hold only object IDs. Listing every object with its hash shows
        // that the objects themselves stay, under the same IDs and with the same bytes.
        RowSet rs = db.SQLSelect(
            q("SELECT oid::bigint, md5(lo_get(oid)) FROM pg_largeobject_metadata ORDER BY oid"));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            out << q("lo %1 %2").arg(rs.Value(0).toString(), rs.Value(1).toString());
    }
    return out;
}

// Models with four large pictures each (bytes no two alike, long enough for overflow pages),
// and a column of the user's own behind them.
void fuelleGrosseBilder(Datenbank &db, int anzahl)
{
    Transaktion tx(db);
    for (int i = 0; i < anzahl; ++i) {
        // The number is padded to five digits, so model 7 gets the ID "200007". The leading 2
        // keeps these rows apart from the filled ones such as "100001".
        QVariantList werte {q("2%1").arg(i, 5, 10, QLatin1Char('0')), q("BR %1").arg(i)};
        for (int b = 0; b < 4; ++b) {
            // The length differs by one byte from model to model: model 3 has pictures of 102403
            // bytes. Pictures swapped between rows would therefore differ in size as well as in
            // content.
            QByteArray bytes(100 * 1024 + i, '\0');
            // With k = 1, i = 2 and b = 3 the byte is 31 + 14 + 3 = 48. The start value i * 7 + b
            // is different for each picture of the twelve models used, since b stays below 4 and
            // the models are 7 apart.
            for (int k = 0; k < bytes.size(); ++k)
                bytes[k] = char((k * 31 + i * 7 + b) & 0xff);
            // A server column takes the ID of a large object, so the object is created first and
            // its ID goes into the row; SQLite takes the bytes themselves. The 0 lets the server
            // choose the ID.
            werte << (db.IstPostgreSQL()
                          ? db.SelectWert(q("SELECT CAST(lo_from_bytea(0, ?) AS bigint)"), {bytes})
                          : QVariant(bytes));
        }
        db.SQLExecute(q("INSERT INTO Modelle (ID, Baureihe, Bild1PNG, Bild2JPEG, Bild3PNG, "
                        "Bild4JPEG) VALUES (?, ?, ?, ?, ?, ?)"),
                      werte);
    }
    // The columns the steps would have added, so that the layout is the current one.
    const QStringList da = AlteSchemata::Spalten(db, q("Modelle"));
    // Missing columns are appended, which puts them behind the pictures. On SQLite that is just
    // the order ListenLayoutFehlt has to detect.
    for (const DBSchema::Spalte &s : DBSchema::Tabelle_(q("Modelle")).spalten) {
        if (!da.contains(s.name.toLower()))
            db.SQLExecute(DBAnlegen::SetDBTyp(db.Typ(), q("ALTER TABLE Modelle ADD COLUMN ")
                                                            + s.name + QLatin1Char(' ') + s.typ));
    }
    db.SQLExecute(q("ALTER TABLE Modelle ADD COLUMN Eigenes VarChar"));
    // Each row gets a value of its own, for example "eigen 200000", so the contents show whether a
    // column unknown to the schema survives a rebuild row by row.
    db.SQLExecute(q("UPDATE Modelle SET Eigenes = 'eigen ' || ID"));
    // ASSERT_TRUE leaves the function with a bare return, so the helper has to be void. Without
    // the commit the rows and columns would be rolled back with tx.
    ASSERT_TRUE(tx.Commit());
}

// The list covers the whole folder of the database file, the file itself included, so a copy made
// beside it shows up as one more entry.
QStringList dateienBei(const QString &pfad)
{
    return QDir(QFileInfo(pfad).absolutePath()).entryList(QDir::Files, QDir::Name);
}

// Large objects that no column refers to.
qint64 verwaisteBilder(Datenbank &db)
{
    // SQLite keeps the bytes in the row, so a picture cannot outlive the row that refers to it.
    if (!db.IstPostgreSQL())
        return 0;
    QStringList bezuege;
    for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
        for (const DBSchema::Spalte &s : t.spalten) {
            // The schema may name columns that this database does not have, and a single unknown
            // column would make the whole statement fail. Each match adds one query, such as
            // SELECT CAST(Bild1PNG AS bigint) FROM Modelle.
            if (s.typ == QLatin1String("Blob")
                && AlteSchemata::Spalten(db, t.name).contains(s.name.toLower()))
                bezuege << QStringLiteral("SELECT CAST(%1 AS bigint) FROM %2").arg(s.name, t.name);
        }
    }
    // The inner filter on NULL is essential: with one NULL in its list, NOT IN is never true, and
    // the count would be 0 however many objects were left over. Rows without a picture supply such
    // NULLs.
    return db
        .SelectWert(QStringLiteral("SELECT COUNT(*) FROM pg_largeobject_metadata WHERE "
                                   "oid::bigint NOT IN (SELECT * FROM (")
                    + bezuege.join(QStringLiteral(" UNION ALL "))
                    + QStringLiteral(") b WHERE b IS NOT NULL)"))
        .toLongLong();
}

} // namespace

// A database of each older schema on each kind, brought to schema 22 by the driver.
class Aktualisierung : public ::testing::TestWithParam<std::tuple<int, int>>
{
protected:
    int typ() const { return std::get<0>(GetParam()); }
    int schema() const { return std::get<1>(GetParam()); }
    void SetUp() override
    {
        // The skip comes before the database is created, so fresh is still null when it takes
        // effect. TearDown runs even then and must not use db().
        SKIP_WITHOUT_SERVER(typ());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(typ());
        fresh->AlsGlobale();
        // The tables of the old schema have to exist before Fuelle can put the sample rows into
        // them; the tests refer to those rows by fixed IDs such as "100001" and "500001".
        AlteSchemata::Baue(db(), schema());
        AlteSchemata::Fuelle(db(), schema());
    }
    void TearDown() override { TestUmgebung::Zuruecksetzen(); }
    Datenbank &db() { return *fresh->db; }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(Aktualisierung, ReachesTheLayoutOfANewDatabase)
{
    ASSERT_TRUE(AktualisiereDB(&db(), typ()));
    // A true result alone does not prove a clean run: a failed fill shows a message and lets the
    // upgrade go on to success. The empty message list rules that out.
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    // A depth of 0 shows that each transaction the driver opened has also been ended.
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_EQ(GetDBSchema(&db()), AktuellesSchema);
    EXPECT_EQ(Wert(db(), q("SELECT Wert FROM Voreinstellung WHERE Feld = 'Version'")),
              StringUtils::GetProgVersion());

    // The yardstick is a database of the same kind made by DBAnlegen, not a list written down
    // here, so a change to the schema that misses either the upgrade or the creation makes the
    // comparison fail.
    TestUmgebung::FrischeDatenbank neu(typ());
    ASSERT_TRUE(DBAnlegen::DBAnlegen(neu.db.get(), typ()));
    QStringList tabellen = db().Tabellen();
    tabellen.sort();
    QStringList erwartet = neu.db->Tabellen();
    erwartet.sort();
    EXPECT_EQ(tabellen, erwartet);
    for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
        SCOPED_TRACE(t.name.toStdString());
        EXPECT_EQ(spaltenMitTyp(db(), t.name), spaltenMitTyp(*neu.db, t.name));
        EXPECT_EQ(indexeOhneHistorieE(db(), t.name), indexeOhneHistorieE(*neu.db, t.name));
        EXPECT_TRUE(AlteSchemata::HatSchluessel(db(), t.name));
    }
    // The columns added by steps 19 to 21 stand at the end of Modelle, on SQLite before the
    // pictures, which a local file keeps last.
    QStringList spalten = AlteSchemata::Spalten(db(), q("Modelle"));
    const QStringList bilder = bildSpalten(q("Modelle"));
    if (typ() == DBTyp::SQLite) {
        EXPECT_EQ(spalten.mid(spalten.size() - bilder.size()), bilder);
    }
    // With the pictures taken out, the remaining columns can be compared in the same way on both
    // kinds, wherever the pictures stand.
    for (const QString &b : bilder)
        spalten.removeOne(b);
    // Those of the steps after 21 follow them.
    qsizetype spaeter = 0;
    // Columns are counted, not fields, because one field may own several columns.
    for (const ModellFelder::Feld &f : ModellFelder::Alle())
        spaeter += f.schritt > 21 ? DBSchema::Spalten(f).size() : 0;
    // The window of seven ends where the later columns begin. With 40 columns left and 2 later
    // ones it starts at 40 - 2 - 7 = 31 and ends at 37. Inside it the order follows the steps:
    // three columns of step 19, two of step 20, two of step 21.
    EXPECT_EQ(spalten.mid(spalten.size() - spaeter - 7, 7),
              (QStringList {q("ladegut"), q("aufschrift"), q("sondermodell"), q("massstab"),
                            q("mindestradius"), q("modellgewicht"), q("sammlungsnummer")}));
}

TEST_P(Aktualisierung, KeepsEveryRowAndFillsTheNewColumns)
{
    QHash<QString, qint64> vorher;
    for (const DBSchema::Tabelle &t : DBSchema::Tabellen())
        vorher.insert(t.name, AlteSchemata::Anzahl(db(), t.name));

    ASSERT_TRUE(AktualisiereDB(&db(), typ()));

    // Only tables whose row count must not change are named. Vorgabewerte, for one, gains presets
    // on the way and is checked by kind further down.
    for (const char *t : {"Dokumente", "Eingearbeitet", "ErsatzTeile", "Funktionen", "Geloescht",
                          "Historie", "Kategorien", "Lebenslauf", "Modelle", "Zugbildung"})
        EXPECT_EQ(AlteSchemata::Anzahl(db(), q(t)), vorher.value(q(t))) << t;
    EXPECT_EQ(modell(db(), "Baureihe", "100001"), q("BR 01"));
    // Umlauts and quotes would suffer first if a step built statements out of values or changed
    // the encoding.
    EXPECT_EQ(modell(db(), "Textfeld", "100001"), q("Text mit ä und 'Hochkomma'"));
    EXPECT_EQ(modell(db(), "Gewicht", "100001").toDouble(), 108.5);
    EXPECT_EQ(modell(db(), "KaufPreis", "100001"), q("12345"));
    EXPECT_EQ(modell(db(), "Baureihe", "100002"), q("V 200"));
    // Only the start is compared, since the text of the date may go on with a time.
    EXPECT_TRUE(modell(db(), "KaufDatum", "100001").startsWith(q("2021-03-04")));
    EXPECT_EQ(Wert(db(), q("SELECT Wert FROM Voreinstellung WHERE Feld = 'Waehrung'")), q("EUR"));
    EXPECT_EQ(Wert(db(), q("SELECT ZusatzOrt FROM Vorgabewerte WHERE ID = '900001'")),
              q("Göppingen"));

    // New columns get their values where a row has none; values there already stay.
    EXPECT_EQ(modell(db(), "LadeGut", "100001"), schema() >= 20 ? q("Kohle") : QString());
    // (Rows written by the program of that schema had the column filled; these did not.)
    const QString leer19 = schema() >= 20 ? q("<null>") : QString();
    // A step fills its columns only when it runs. From schema 20, step 19 is already past, so an
    // unfilled LadeGut stays NULL, while step 20 still runs and leaves an empty Massstab. From
    // schema 21 both stay NULL.
    const QString leer20 = schema() >= 21 ? q("<null>") : QString();
    EXPECT_EQ(modell(db(), "LadeGut", "100002"), leer19);
    EXPECT_EQ(modell(db(), "Aufschrift", "100003"), leer19);
    EXPECT_EQ(modell(db(), "Massstab", "100001"), schema() >= 21 ? q("1:87") : QString());
    EXPECT_EQ(modell(db(), "Mindestradius", "100003"), leer20);
    // Step 21 runs for every starting schema of this suite, so its two columns need no distinction
    // by schema.
    EXPECT_EQ(modell(db(), "ModellGewicht", "100002").toDouble(), 0.0);
    EXPECT_EQ(modell(db(), "SammlungsNummer", "100002"), QString());
    // The two kinds return a Boolean as different texts, the server as a word and SQLite as a
    // number.
    const QString falsch = typ() == DBTyp::PostgreSQL ? q("false") : q("0");
    if (schema() <= 19) {
        EXPECT_EQ(modell(db(), "Sondermodell", "100002"), falsch);
    }

    // Step 19 completes spare parts; presets come with the steps that introduced their kinds.
    EXPECT_EQ(Wert(db(), q("SELECT Anzahl FROM ErsatzTeile WHERE ID = '700002'")),
              schema() <= 19 ? q("0") : q("<null>"));
    // Presets appear only if their step ran: starting at schema 20 there are none for Ladegut, but
    // 8 for Massstab and 5 for Mindestradius.
    EXPECT_EQ(vorgaben(db(), "Ladegut"), schema() <= 19 ? 5 : 0);
    EXPECT_EQ(vorgaben(db(), "Massstab"), schema() <= 20 ? 8 : 0);
    EXPECT_EQ(vorgaben(db(), "Mindestradius"), schema() <= 20 ? 5 : 0);
    EXPECT_EQ(AlteSchemata::Anzahl(db(), q("ListenAusgabe")), int(ListenSpalten::Alle().size()));

    for (const QString &t : db().Tabellen())
        EXPECT_FALSE(t.endsWith(q("alt")) || t.endsWith(q("temp"))) << t.toStdString();
    // Pictures copied or converted on the way must not leave their former objects behind on the
    // server.
    EXPECT_EQ(verwaisteBilder(db()), 0);
}

TEST_P(Aktualisierung, CarriesThePictures)
{
    ASSERT_TRUE(AktualisiereDB(&db(), typ()));
    using AlteSchemata::Format;
    using AlteSchemata::Jpeg;
    using AlteSchemata::Png;
    // Whole byte sequences are compared, so a picture that was merely encoded again in the same
    // format would fail as well.
    EXPECT_EQ(Bild(db(), q("Dokumente"), q("BildPNG"), q("500001")), Png(4));
    EXPECT_EQ(Bild(db(), q("Dokumente"), q("BildJPEG"), q("500001")), Jpeg(4));
    EXPECT_TRUE(Bild(db(), q("Dokumente"), q("BildPNG"), q("500002")).isEmpty());
    EXPECT_EQ(Bild(db(), q("Lebenslauf"), q("BildPNG"), q("820001")), Png(5));
    EXPECT_EQ(Bild(db(), q("Modelle"), q("Bild1PNG"), q("100001")), Png(1));
    EXPECT_EQ(Bild(db(), q("Modelle"), q("Bild1JPEG"), q("100001")), Jpeg(1));
    // Bytes no reader understands are kept as they were.
    EXPECT_EQ(Bild(db(), q("Modelle"), q("Bild3PNG"), q("100001")), AlteSchemata::KeinBild());
    EXPECT_TRUE(Bild(db(), q("Modelle"), q("Bild4PNG"), q("100001")).isEmpty());
    EXPECT_TRUE(Bild(db(), q("Modelle"), q("Bild1PNG"), q("100002")).isEmpty());
    // The sample model has JPEG bytes in the PNG column of its second picture and the reverse.
    // Only step 17 looks at the format, so the result depends on whether that step ran.
    if (schema() == 17) {
        // Step 17 writes each picture in the format its column is named for.
        EXPECT_EQ(Format(Bild(db(), q("Modelle"), q("Bild2PNG"), q("100001"))), "png");
        EXPECT_EQ(Format(Bild(db(), q("Modelle"), q("Bild2JPEG"), q("100001"))), "jpeg");
    } else {
        // Starting from 18 or later, the bytes come through untouched, even though they do not fit
        // the column's name.
        EXPECT_EQ(Bild(db(), q("Modelle"), q("Bild2PNG"), q("100001")), Jpeg(2));
        EXPECT_EQ(Bild(db(), q("Modelle"), q("Bild2JPEG"), q("100001")), Png(2));
    }
}

std::string aktualisierungName(const ::testing::TestParamInfo<std::tuple<int, int>> &info)
{
    // Gives names such as "SQLite17". googletest accepts only letters, digits and underscores
    // here, and each name has to be unique within the suite.
    return (std::get<0>(info.param) == DBTyp::PostgreSQL ? "PostgreSQL" : "SQLite")
        + std::to_string(std::get<1>(info.param));
}

// Range leaves out its end, so the schemas are 17 to 21; combined with two kinds, each test of the
// suite runs ten times.
INSTANTIATE_TEST_SUITE_P(Schemata, Aktualisierung,
                         ::testing::Combine(::testing::Values(3, 5), ::testing::Range(17, 22)),
                         aktualisierungName);

// The driver on one kind, for the cases that do not depend on the starting schema.
class Treiber : public ::testing::TestWithParam<int>
{
protected:
    // Unlike in Aktualisierung the database stays empty here: a test calls baue with the schema it
    // needs, or creates the current layout with DBAnlegen.
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        fresh->AlsGlobale();
    }
    void TearDown() override { TestUmgebung::Zuruecksetzen(); }
    void baue(int schema)
    {
        AlteSchemata::Baue(db(), schema);
        AlteSchemata::Fuelle(db(), schema);
    }
    Datenbank &db() { return *fresh->db; }
    int typ() const { return GetParam(); }
    bool postgres() const { return GetParam() == DBTyp::PostgreSQL; }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(Treiber, CurrentAndNewerSchemasStayUntouched)
{
    for (const qint64 schema : {AktuellesSchema, AktuellesSchema + 1}) {
        SCOPED_TRACE(schema);
        // Each pass gets its own database, because the two start from different layouts.
        TestUmgebung::FrischeDatenbank f(typ());
        f.AlsGlobale();
        // The current schema needs the real current layout. With old tables under the current
        // number the driver would find the pictures in the wrong place on SQLite and rebuild them.
        if (schema == AktuellesSchema) {
            ASSERT_TRUE(DBAnlegen::DBAnlegen(f.db.get(), typ()));
        } else {
            // Pictures before other columns, as files made earlier had them: a newer schema is
            // not the driver's to rebuild.
            AlteSchemata::Baue(*f.db, 21);
            // Confirms that there would be something to rebuild on SQLite; otherwise an unchanged
            // database would say nothing about newer schemas being left alone.
            ASSERT_EQ(ListenLayoutFehlt(f.db.get()), typ() == DBTyp::SQLite);
        }
        AlteSchemata::SetzeSchema(*f.db, QString::number(schema));
        const QStringList vorher = Abbild(*f.db);
        EXPECT_TRUE(AktualisiereDB(f.db.get(), typ()));
        EXPECT_EQ(Abbild(*f.db), vorher);
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    }
}

TEST_P(Treiber, TooOldSchemaIsRefusedAndNothingChanges)
{
    // Built once for all rounds, which works because each round must leave everything but the
    // schema entry as it was.
    baue(21);
    // 16 lies just below the oldest schema that can be upgraded, "abc" is no number, and the null
    // pointer stands for a missing entry. All three must be refused alike.
    for (const char *wert : std::initializer_list<const char *> {"16", "abc", nullptr}) {
        SCOPED_TRACE(wert ? wert : "no row");
        // Messages and quit requests add up, so they are cleared for each round; otherwise the
        // second round would see two messages where exactly one is expected. AlsGlobale is then
        // called again to restore the global database.
        TestUmgebung::Zuruecksetzen();
        fresh->AlsGlobale();
        AlteSchemata::SetzeSchema(db(), wert ? q(wert) : QString());
        const QStringList vorher = Abbild(db());
        EXPECT_FALSE(AktualisiereDB(&db(), typ()));
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
                  QStringList {Programm::MitName(ResKeinUpdate())});
        EXPECT_TRUE(GlobaleDaten::ForceQuit);
        EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
        EXPECT_EQ(Abbild(db()), vorher);
        EXPECT_EQ(db().TransaktionsTiefe(), 0);
    }
}

// Each step's failure ends the upgrade with the message and the forced quit, and the database
// keeps its state from before the upgrade.
TEST_P(Treiber, AFailedStepLeavesTheDatabaseAsItWas)
{
    // Each case names a starting schema and a change that makes one particular step fail. The
    // cases starting at the failing step test its own rollback; the one starting at 17 shows that
    // an earlier step, already finished, is undone too.
    const struct Fall
    {
        const char *name;
        int schema;
        std::function<void(Datenbank &)> stoeren;
        bool nurServer;
    } faelle[] = {
        {"step 18: two documents with one ID", 18,
         [](Datenbank &d) {
             // The filled table already holds ID 500001. The old layout accepts it a second time,
             // and the upgrade fails only when the step brings the rows into the new one.
             d.SQLExecute(q("INSERT INTO Dokumente (ID, Art, Titel) VALUES ('500001', 4, 'X')"));
         },
         false},
        {"step 18 after 17: two documents with one ID", 17,
         [](Datenbank &d) {
             d.SQLExecute(q("INSERT INTO Dokumente (ID, Art, Titel) VALUES ('500001', 4, 'X')"));
         },
         false},
        {"step 18: a column the new table has no place for", 18,
         [](Datenbank &d) { d.SQLExecute(q("ALTER TABLE Historie ADD COLUMN Notiz VarChar")); },
         false},
        {"step 18: settings without their key", 18,
         [](Datenbank &d) {
             // Only the server can drop a constraint by name; SQLite has no such statement, hence
             // the flag that keeps this case off it.
             d.SQLExecute(q("ALTER TABLE Voreinstellung DROP CONSTRAINT Voreinstellung_pKey"));
         },
         true},
        {"step 19: LadeGut there already", 19,
         [](Datenbank &d) { d.SQLExecute(q("ALTER TABLE Modelle ADD COLUMN LadeGut VarChar")); },
         false},
        {"step 20: Massstab there already", 20,
         [](Datenbank &d) { d.SQLExecute(q("ALTER TABLE Modelle ADD COLUMN Massstab VarChar")); },
         false},
        {"step 21: Modelle is no table", 21,
         [](Datenbank &d) {
             // The view keeps Modelle readable under its name, but a view cannot be given columns,
             // so the step fails when it changes the layout and not while reading.
             d.SQLExecute(q("ALTER TABLE Modelle RENAME TO ModelleDaten"));
             d.SQLExecute(q("CREATE VIEW Modelle AS SELECT * FROM ModelleDaten"));
         },
         false},
    };
    for (const Fall &f : faelle) {
        if (f.nurServer && !postgres())
            continue;
        SCOPED_TRACE(f.name);
        TestUmgebung::Zuruecksetzen();
        TestUmgebung::FrischeDatenbank alt(typ());
        alt.AlsGlobale();
        AlteSchemata::Baue(*alt.db, f.schema);
        AlteSchemata::Fuelle(*alt.db, f.schema);
        f.stoeren(*alt.db);
        // Taken after the disturbance, so the comparison expects the disturbed database back, not
        // the one Baue made.
        const QStringList vorher = Abbild(*alt.db);

        // These failures are reported by the return value and a message, while an error in step 17
        // reaches the caller as an exception, as the next test shows.
        EXPECT_FALSE(AktualisiereDB(alt.db.get(), typ()));
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {ResFehlerUpdateDB()});
        EXPECT_TRUE(GlobaleDaten::ForceQuit);
        EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
        EXPECT_EQ(alt.db->TransaktionsTiefe(), 0);
        EXPECT_EQ(Abbild(*alt.db), vorher);
    }
}

// Step 17 lets a database error go on to the driver's caller, after the rollback.
TEST_P(Treiber, AnErrorInStep17RollsBackAndRaises)
{
    baue(17);
    // The name is the one step 17 wants for its own working table, so creating that table fails.
    db().SQLExecute(q("CREATE TABLE ModelleTemp (ID VarChar)"));
    const QStringList vorher = Abbild(db());
    EXPECT_THROW(AktualisiereDB(&db(), typ()), DBFehler);
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_EQ(Abbild(db()), vorher);
}

// Step 17 converts the pictures of many models on the workers, each stored with its own row; a
// picture that a worker cannot convert undoes the whole upgrade.
TEST_P(Treiber, Step17ConvertsTheModelsPicturesOnWorkersAndAFailedOneUndoesAll)
{
    baue(17);
    const int n = 45; // more rows than are converted ahead
    // Yields what a picture column takes on each kind: the bytes on SQLite, the ID of a newly made
    // large object on the server.
    const auto wert = [&](const QByteArray &bytes) {
        if (!postgres())
            return QVariant(bytes);
        return db().SelectWert(q("SELECT CAST(lo_from_bytea(0, ?) AS bigint)"), {bytes});
    };
    {
        Transaktion tx(db());
        for (int i = 0; i < n; ++i) {
            // Each in the other column's format, so that both are converted.
            const QVariant nein = postgres() ? QVariant(false) : QVariant(0);
            // Bild1Pict is the old name of the column read as Bild1PNG at the end. It gets a JPEG
            // and Bild1JPEG gets a PNG, so neither fits its column and both have to be converted.
            db().InsertRecord(q("Modelle"),
                              {{q("ID"), q("3%1").arg(i, 5, 10, QLatin1Char('0'))},
                               {q("Bild1Pict"), wert(AlteSchemata::Jpeg(i))},
                               {q("Bild1JPEG"), wert(AlteSchemata::Png(i))},
                               {q("Bild1Eingearbeitet"), nein}});
        }
        ASSERT_TRUE(tx.Commit());
    }
    const QStringList vorher = Abbild(db());
    // The hook runs on several worker threads at once, so the counter has to be atomic.
    std::atomic<int> auftraege {0};
    // Only the 40th conversion job throws, after many others have been handed out. Jobs already
    // under way may still count further, which is why the check below asks for at least 40. The
    // exception from the worker reaches the caller as DBFehler.
    gb::Werkstatt::SetzePruefung([&](const QString &name) {
        if (name == q("upgrade") && ++auftraege == 40)
            throw std::runtime_error("seam");
    });
    EXPECT_THROW(AktualisiereDB(&db(), typ()), DBFehler);
    // The hook refers to local variables and has to be taken out before they go, and before the
    // second run, which is meant to succeed.
    gb::Werkstatt::SetzePruefung({});
    EXPECT_GE(auftraege.load(), 40);
    EXPECT_EQ(Abbild(db()), vorher);

    // The same database is upgraded again, which shows that the failed run left nothing behind
    // that stands in the way.
    ASSERT_TRUE(AktualisiereDB(&db(), typ()));
    // QImage compares formats as well as pixels, and a PNG may decode to another format than a
    // JPEG, so both are converted to one format first.
    const auto pixel = [](const QByteArray &bytes) {
        return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
    };
    // Each model is compared with the picture made from its own number, so results that workers
    // finished out of order and stored with the wrong row would be noticed.
    for (int i = 0; i < n; ++i) {
        const QString id = q("3%1").arg(i, 5, 10, QLatin1Char('0'));
        SCOPED_TRACE(id.toStdString());
        const QByteArray png = Bild(db(), q("Modelle"), q("Bild1PNG"), id);
        const QByteArray jpeg = Bild(db(), q("Modelle"), q("Bild1JPEG"), id);
        EXPECT_EQ(AlteSchemata::Format(png), "png");
        EXPECT_EQ(AlteSchemata::Format(jpeg), "jpeg");
        // The PNG holds exactly the pixels of the row's own JPEG.
        EXPECT_EQ(pixel(png), pixel(AlteSchemata::Jpeg(i)));
    }
    // The objects with the former bytes must have been removed once the converted ones took their
    // place.
    EXPECT_EQ(verwaisteBilder(db()), 0);
}

// A fill that fails shows the message and is undone as a whole; the upgrade goes on.
TEST_P(Treiber, AFailedFillIsUndoneAndTheUpgradeGoesOn)
{
    baue(19);
    // The trigger refuses every update of a row in Modelle. Adding a column is no such update, so
    // the steps themselves succeed and only the fills fail.
    if (postgres()) {
        db().SQLExecute(q("CREATE FUNCTION nein() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                          "'gesperrt'; END $$ LANGUAGE plpgsql"));
        db().SQLExecute(q("CREATE TRIGGER nein BEFORE UPDATE ON Modelle FOR EACH ROW EXECUTE "
                          "FUNCTION nein()"));
    } else {
        db().SQLExecute(q("CREATE TRIGGER nein BEFORE UPDATE ON Modelle BEGIN SELECT "
                          "RAISE(ABORT, 'gesperrt'); END"));
    }
    // The result is true although fills fail. One message is expected per fill: with a current
    // schema of 22 those of steps 19, 20 and 21, so three.
    ASSERT_TRUE(AktualisiereDB(&db(), typ()));
    // Each of the fills of steps 19 on updates Modelle.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList(AktuellesSchema - 19, ResFehlerUpdateDB()));
    // A failed step forces the program to quit, a failed fill does not: the layout is complete,
    // only the initial values are missing.
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(GetDBSchema(&db()), AktuellesSchema);
    EXPECT_TRUE(AlteSchemata::Spalten(db(), q("Modelle")).contains(q("sammlungsnummer")));
    // The spare parts that step 19's fill completed before it failed went back with it.
    EXPECT_EQ(Wert(db(), q("SELECT Anzahl FROM ErsatzTeile WHERE ID = '700002'")), q("<null>"));
    // The presets belong to the same fill as the failed update and are undone with it.
    EXPECT_EQ(vorgaben(db(), "Ladegut"), 0);
}

TEST_P(Treiber, Step21TakesAColumnThatIsThereAlready)
{
    baue(21);
    // Steps 19 and 20 fail on a column that exists already; step 21 has to accept it and still add
    // the other one.
    db().SQLExecute(
        DBAnlegen::SetDBTyp(typ(), q("ALTER TABLE Modelle ADD COLUMN ModellGewicht Double")));
    // One row gets a weight and the others stay NULL, so the checks below can tell a value that
    // was kept from one that was filled in.
    db().SQLExecute(q("UPDATE Modelle SET ModellGewicht = 0.35 WHERE ID = '100001'"));
    ASSERT_TRUE(AktualisiereDB(&db(), typ()));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(GetDBSchema(&db()), AktuellesSchema);
    // One fill gives both columns their values: the row with a weight still gets its number.
    EXPECT_EQ(modell(db(), "ModellGewicht", "100001").toDouble(), 0.35);
    EXPECT_EQ(modell(db(), "SammlungsNummer", "100001"), QString());
    EXPECT_EQ(modell(db(), "ModellGewicht", "100002").toDouble(), 0.0);
    EXPECT_EQ(modell(db(), "SammlungsNummer", "100002"), QString());
}

// A field whose row names a step after 21 gets its column from that step, with the empty
// value of its kind in every model; a column that is there already counts as added and keeps
// what it holds.
TEST_P(Treiber, AFieldsStepAddsItsColumnsWithTheirEmptyValues)
{
    using ModellFelder::detail::F;
    ASSERT_TRUE(DBAnlegen::DBAnlegen(&db(), typ()));
    // Only the ID is given, so the probe columns can get their values from nowhere but the fill.
    db().InsertRecord(q("Modelle"), {{q("ID"), q("100001")}});
    db().InsertRecord(q("Modelle"), {{q("ID"), q("100002")}});
    // The fields are made up for the test and passed in, so it keeps its meaning whatever fields
    // the program itself has after step 21.
    const ModellFelder::Feld felder[] = {
        F("ProbeText", ModellFelder::Art::Text, 200).Schritt(22),
        F("ProbeFlagge", ModellFelder::Art::Flagge, 201).Schritt(22),
        F("ProbeJahr", ModellFelder::Art::Jahr, 202).Schritt(22),
    };
    // The first pass adds the columns, the second meets them already there and has to count them
    // as added.
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        // The columns must exist before InitialisiereFelder can write to them, hence the order of
        // the two calls.
        ASSERT_TRUE(AktualisiereFelder(&db(), typ(), felder));
        InitialisiereFelder(&db(), felder);
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
        EXPECT_FALSE(GlobaleDaten::ForceQuit);
        const QStringList spalten = AlteSchemata::Spalten(db(), q("Modelle"));
        for (const char *s : {"probetext", "probeflagge", "probejahr"})
            EXPECT_EQ(spalten.count(q(s)), 1) << s;
        // In the first pass both models hold the empty values, so the count is 2. The update at
        // the end of that pass changes model 100002, and a second fill that left it alone yields
        // 1. The flag is bound because its literal differs between the kinds.
        EXPECT_EQ(Wert(db(),
                       q("SELECT COUNT(*) FROM Modelle WHERE ProbeText = '' AND ProbeJahr "
                         "= 10000 AND ProbeFlagge = ?"),
                       {false}),
                  lauf == 0 ? q("2") : q("1"));
        db().SQLExecute(q("UPDATE Modelle SET ProbeText = 'eigen' WHERE ID = '100002'"));
    }
    EXPECT_EQ(modell(db(), "ProbeText", "100002"), q("eigen"));
}

TEST_P(Treiber, Step17OnlyRebuildsABooleanColumn)
{
    baue(18);
    EXPECT_FALSE(IsFalschTyp(&db()));
    // From schema 18 on there is nothing for step 17 to do, so calling it directly must not change
    // anything.
    const QStringList vorher = Abbild(db());
    InitialisiereDB17(&db(), typ());
    EXPECT_EQ(Abbild(db()), vorher);

    TestUmgebung::FrischeDatenbank ohne(typ());
    // A Modelle without the Boolean column must not be taken for the old layout, even though it
    // lacks most other columns too.
    ohne.db->SQLExecute(q("CREATE TABLE Modelle (ID VarChar, Bild1Geaendert Date)"));
    EXPECT_FALSE(IsFalschTyp(ohne.db.get()));

    TestUmgebung::FrischeDatenbank falsch(typ());
    // Only the layout is built, without rows, so the rebuild has to cope with an empty table.
    AlteSchemata::Baue(*falsch.db, 17);
    EXPECT_TRUE(IsFalschTyp(falsch.db.get()));
    // An empty Modelle becomes an empty Modelle of the new layout with its indexes.
    InitialisiereDB17(falsch.db.get(), typ());
    EXPECT_FALSE(IsFalschTyp(falsch.db.get()));
    EXPECT_EQ(AlteSchemata::Anzahl(*falsch.db, q("Modelle")), 0);
    QStringList erwartet = AlteSchemata::ModelleSpalten(true);
    for (QString &n : erwartet)
        n = n.toLower();
    if (!postgres()) {
        // The pictures of a local file stand last.
        static const QRegularExpression bild(q("^bild[1-4](pict|jpeg)$"));
        // The partition has to be stable, since both groups must keep their order: id, bild1pict,
        // baureihe becomes id, baureihe, bild1pict.
        std::stable_partition(erwartet.begin(), erwartet.end(),
                              [](const QString &n) { return !bild.match(n).hasMatch(); });
    }
    EXPECT_EQ(AlteSchemata::Spalten(*falsch.db, q("Modelle")), erwartet);
    const QStringList indexe = AlteSchemata::Indexe(*falsch.db, q("Modelle"));
    // Only indexes named after the table are counted; others that the database adds for itself
    // under different names do not matter.
    EXPECT_EQ(std::count_if(indexe.begin(), indexe.end(),
                            [](const QString &i) { return i.startsWith(q("modelle")); }),
              7);
    EXPECT_FALSE(falsch.db->Tabellen().contains(q("modelletemp")));
}

TEST_P(Treiber, AFailedCommitKeepsTheDatabase)
{
    baue(21);
    // Declared outside the branch so that the second connection stays open, with its reading
    // transaction, while the upgrade runs.
    DatenbankPtr leser;
    QString meldung;
    if (postgres()) {
        db().SQLExecute(q("CREATE FUNCTION nein() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                          "'beim Commit'; END $$ LANGUAGE plpgsql"));
        // A deferred constraint trigger fires at the commit, not at the insert. All steps
        // therefore succeed and only the commit itself fails.
        db().SQLExecute(q("CREATE CONSTRAINT TRIGGER nein AFTER INSERT ON Voreinstellung "
                          "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION nein()"));
        meldung = ResFehlerUpdateDB();
    } else {
        // Another copy of the program in the middle of reading keeps the commit from writing.
        leser = fresh->ZweiteVerbindung();
        ASSERT_TRUE(leser->Begin());
        // The read inside the open transaction is what holds up the writer, and it does so until
        // the rollback below.
        leser->SelectWert(q("SELECT COUNT(*) FROM Modelle"));
        meldung = Programm::MitName(ResSchreibGesperrt());
    }
    const QStringList vorher = Abbild(db());
    EXPECT_FALSE(AktualisiereDB(&db(), typ()));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {meldung});
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
    // The reader is released only after the driver has given up; ending it earlier would let the
    // commit through.
    if (leser)
        leser->Rollback();
    EXPECT_EQ(Abbild(db()), vorher);
}

// A database of the current schema whose pictures stand before other columns, as every file
// had them before: a local file is rebuilt once with its pictures last and the list's covering
// index, and keeps every row, value and picture; a server's pictures are object IDs, so there
// nothing changes.
TEST_P(Treiber, PicturesMoveLastOnceAndEveryRowAndPictureStays)
{
    baue(21);
    // The layout is still that of schema 21; only the number says current. This way none of the
    // steps runs, and the rebuild of the pictures is all the driver can do.
    AlteSchemata::SetzeSchema(db(), QString::number(AktuellesSchema));
    fuelleGrosseBilder(db(), 12);
    ASSERT_EQ(ListenLayoutFehlt(&db()), !postgres());
    // inhalt is used here and not Abbild, because the column order is meant to change on SQLite
    // while the contents stay.
    const QStringList vorher = inhalt(db());
    QStringList indexe = AlteSchemata::Indexe(db(), q("Modelle"));
    if (!postgres()) {
        // The main list's covering index is added.
        indexe << q("modelleliste");
        indexe.sort();
    }
    const QStringList abbild = Abbild(db());
    const QStringList dateienVorher = postgres() ? QStringList() : dateienBei(fresh->pfad);
    // The bytes of the whole file before the change, against which the copy is checked below.
    QByteArray datei;
    if (!postgres()) {
        QFile f(fresh->pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        datei = f.readAll();
    }

    // The first pass does the rebuild and the second must find nothing left to do. The
    // expectations are the same for both, including exactly one additional file.
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        ASSERT_TRUE(AktualisiereDB(&db(), typ()));
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
        EXPECT_EQ(db().TransaktionsTiefe(), 0);
        EXPECT_EQ(Wert(db(), q("SELECT Wert FROM Voreinstellung WHERE Feld = 'Schema'")),
                  QString::number(AktuellesSchema));
        EXPECT_EQ(inhalt(db()), vorher);
        EXPECT_EQ(AlteSchemata::Indexe(db(), q("Modelle")), indexe);
        EXPECT_FALSE(ListenLayoutFehlt(&db()));
        // On a server even the strict snapshot has to match, column order included.
        if (postgres()) {
            EXPECT_EQ(Abbild(db()), abbild);
            continue;
        }
        for (const char *t : {"Dokumente", "Lebenslauf", "Modelle"}) {
            SCOPED_TRACE(t);
            const QStringList spalten = AlteSchemata::Spalten(db(), q(t));
            QStringList bilder = bildSpalten(q(t));
            // The schema may list pictures that an old table does not have; only those present can
            // stand at the end.
            bilder.erase(std::remove_if(bilder.begin(), bilder.end(),
                                        [&](const QString &b) { return !spalten.contains(b); }),
                         bilder.end());
            // With an empty list the next comparison would set nothing against nothing and hold
            // for any order.
            ASSERT_FALSE(bilder.isEmpty());
            EXPECT_EQ(spalten.mid(spalten.size() - bilder.size()), bilder);
        }
        // One copy of the file as it was, made before the first change; none the second time.
        const QStringList jetzt = dateienBei(fresh->pfad);
        // The count is taken against the list from before the first pass, so a further copy in the
        // second pass would make it two too many.
        ASSERT_EQ(jetzt.size(), dateienVorher.size() + 1);
        for (const QString &n : jetzt) {
            if (dateienVorher.contains(n))
                continue;
            QFile kopie(QFileInfo(fresh->pfad).absoluteDir().filePath(n));
            ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
            // Compared inside EXPECT_TRUE so that a mismatch does not print several megabytes of
            // file content.
            EXPECT_TRUE(kopie.readAll() == datei);
        }
    }
}

INSTANTIATE_BOTH_KINDS(Treiber);

// Backing up the local file before the upgrade.
class Sicherung : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        datei = dir.filePath(q("Meine Bahn.rsd"));
        // The connection is local to SetUp and ends with it, so the tests can read the file's
        // bytes with everything written.
        auto db = Datenbank::OeffneSQLite(datei, true);
        AlteSchemata::Baue(*db, 20);
        AlteSchemata::Fuelle(*db, 20);
    }
    void TearDown() override { TestUmgebung::Zuruecksetzen(); }
    // A file that cannot be opened gives empty bytes, so a missing copy fails the comparison with
    // the database's content.
    QByteArray lies(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The fixed time makes the copy's name predictable: two digits each for year, month, day, hour
    // and minute give 2412010905.
    TestUmgebung::FesteUhr uhr {QDateTime(QDate(2024, 12, 1), QTime(9, 5))};
    QTemporaryDir dir;
    QString datei;
};

TEST_F(Sicherung, EachUpgradeGetsItsOwnCopy)
{
    const QByteArray original = lies(datei);
    // A copy of the same minute is there already: it is not overwritten.
    QFile::copy(datei, dir.filePath(q("Meine Bahn-2412010905.rsd")));
    {
        auto db = Datenbank::OeffneSQLite(datei, false);
        // The change makes the database differ from the copy already there, so the two copies can
        // be told apart afterwards.
        db->SQLExecute(q("UPDATE Modelle SET Baureihe = 'neu' WHERE ID = '100002'"));
    }
    const QByteArray geaendert = lies(datei);
    ASSERT_NE(geaendert, original);

    // The temporary connection lives until the end of this statement, so the file is closed again
    // before its copies are read.
    ASSERT_TRUE(AktualisiereDB(Datenbank::OeffneSQLite(datei, false).get(), DBTyp::SQLite));
    EXPECT_EQ(lies(dir.filePath(q("Meine Bahn-2412010905.rsd"))), original);
    // The name for this minute is taken, so the new copy gets the ending -2 and holds the file as
    // it was just before the upgrade.
    EXPECT_EQ(lies(dir.filePath(q("Meine Bahn-2412010905-2.rsd"))), geaendert);
    auto db = Datenbank::OeffneSQLite(datei, false);
    EXPECT_EQ(GetDBSchema(db.get()), AktuellesSchema);
}

TEST_F(Sicherung, NoCopyNoUpgrade)
{
    const QByteArray original = lies(datei);
    // Let the copy fail part way: the file size limit applies to root as well.
    struct rlimit alt
    {
    };
    getrlimit(RLIMIT_FSIZE, &alt);
    struct rlimit klein = alt;
    // The copy breaks off once it grows beyond 4096 bytes. Only the soft limit is lowered, so the
    // process may raise it again afterwards.
    klein.rlim_cur = 4096;
    // By default the signal for exceeding the limit ends the process; ignored, it turns into an
    // ordinary write error that the program can handle.
    const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    // The result is stored first and judged later, so that limit and signal handling are restored
    // before any expectation writes output.
    const bool ok = AktualisiereDB(Datenbank::OeffneSQLite(datei, false).get(), DBTyp::SQLite);
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, altesSignal);

    EXPECT_FALSE(ok);
    const QString ziel = dir.filePath(q("Meine Bahn-2412010905.rsd"));
    // The message names the copy that could not be made, with its path in place of the ^1 marker.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {Programm::MitName(ResSicherungFehler().replace(q("^1"), ziel))});
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(lies(datei), original);
    // The partly written copy has to be gone as well; only the database itself may be left in the
    // folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {q("Meine Bahn.rsd")});
}

// A rebuild that fails half-way (two tables rebuilt, the third refused) leaves the file as it
// was and reports the failure to the caller; the copy made before it stays.
TEST_F(Sicherung, AFailedRebuildOfThePicturesKeepsTheFile)
{
    {
        auto db = Datenbank::OeffneSQLite(datei, false);
        // With the current number none of the steps runs, and the old order of the columns leaves
        // only the rebuild of the pictures to do.
        AlteSchemata::SetzeSchema(*db, QString::number(AktuellesSchema));
        // Takes the name the rebuild needs for its new Modelle table, so the work fails there,
        // after the tables before it.
        db->SQLExecute(q("CREATE TABLE ModelleFolge (X VarChar)"));
    }
    const QByteArray original = lies(datei);
    auto db = Datenbank::OeffneSQLite(datei, false);
    const QStringList vorher = Abbild(*db);
    EXPECT_THROW(AktualisiereDB(db.get(), DBTyp::SQLite), DBFehler);
    EXPECT_EQ(db->TransaktionsTiefe(), 0);
    EXPECT_EQ(Abbild(*db), vorher);
    // The order of the pictures still counts as outdated, so the next start can try the rebuild
    // again.
    EXPECT_TRUE(ListenLayoutFehlt(db.get()));
    // The connection is closed before the bytes are read, so the comparison sees the file as it
    // finally stands on disk.
    db->Close();
    EXPECT_EQ(lies(datei), original);
    EXPECT_EQ(lies(dir.filePath(q("Meine Bahn-2412010905.rsd"))), original);
}
