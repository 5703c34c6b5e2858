/*
 * Checks the rows a newly created database is filled with: the preset lists, the category tree and
 * the list columns. The first fixture seeds one database per kind and keeps it in a static map, so
 * its tests must only read from it. The second gives each test empty tables and calls single seed
 * operations, while the third stays on SQLite and swaps the list texts through a translator. The
 * helpers at the top read rows back into plain values, and one shape check serves both the
 * standard and the translated trees.
 */
#include "support/TestUmgebung.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/ListenSpalten.h"
#include "core/prefs/ResourcenSpalten.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchema.h"
#include "support/TexteSichtbar.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTranslator>

#include <map>

using namespace gb;

namespace {

// One row of the category table. Numbers are kept as text, and a row of level 1 names "Top" as its
// mother instead of a number.
struct Kategorie
{
    // Rows are built by position, so this order must match the braces in kategorien(). The fields
    // here are all strings: swapping two of them would still compile and mix up their contents.
    QString id, nummer, mother, wert;
    int ebene;
};

QVector<Kategorie> kategorien(Datenbank &db)
{
    QVector<Kategorie> out;
    RowSet rs = db.SQLSelect("select ID, Nummer, MotherNummer, Ebene, Wert from Kategorien");
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out.append({rs.Text("ID"), rs.Text("Nummer"), rs.Text("MotherNummer"), rs.Text("Wert"),
                    int(rs.Integer("Ebene"))});
    return out;
}

// The shape of a category tree: every number unique, every parent one level up.
void pruefeBaum(const QVector<Kategorie> &baum)
{
    // Holds pointers into baum, which stay valid because the vector is not changed while this
    // function runs. All numbers are entered before any parent is looked up, so a child may come
    // before its mother in the rows.
    QHash<QString, const Kategorie *> nachNummer;
    for (const Kategorie &k : baum) {
        EXPECT_FALSE(nachNummer.contains(k.nummer)) << "number twice: " << k.nummer.toStdString();
        nachNummer.insert(k.nummer, &k);
    }
    for (const Kategorie &k : baum) {
        // "Top" is not the number of any row, so level 1 has to leave the loop before the lookup
        // below.
        if (k.ebene == 1) {
            EXPECT_EQ(k.mother, QStringLiteral("Top"));
            continue;
        }
        // value() gives a null pointer for an unknown number. The assertion then ends this
        // function only; the calling test goes on with its next line.
        const Kategorie *mutter = nachNummer.value(k.mother);
        ASSERT_NE(mutter, nullptr) << k.nummer.toStdString();
        EXPECT_EQ(mutter->ebene, k.ebene - 1) << k.nummer.toStdString();
    }
}

// The rows of ListenAusgabe without their IDs, one line each in the order of Nummer, as
// tests/data/db/listenausgabe.tsv holds them.
QStringList listenZeilen(Datenbank &db)
{
    QStringList out;
    // The order matters, since callers compare line by line with the file and a bare select
    // promises no order.
    RowSet rs = db.SQLSelect("select * from ListenAusgabe order by Nummer");
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        // Each line has eight fields separated by tabs. The row with Nummer 1 becomes 1, 1,
        // Kategorie 1, Category 1 and then four flags, each written as 1.
        QStringList z {QString::number(rs.Integer("Nummer")),
                       QString::number(rs.Integer("Bereich")), rs.Text("FeldDeutsch"),
                       rs.Text("FeldEnglisch")};
        for (const char *flagge : {"InModellListe", "ModellListe", "Steckbrief", "ExportHTML"})
            z << (rs.Boolean(flagge) ? QStringLiteral("1") : QStringLiteral("0"));
        out << z.join(QLatin1Char('\t'));
    }
    return out;
}

// The rows every new database has had: a change of the seed or of its texts shows here.
QStringList erwarteteListenZeilen()
{
    // The folder macro is joined to the path as adjacent string literals, so the build must define
    // it as a quoted string.
    QFile f(QStringLiteral(GB_QUELLORDNER "/tests/data/db/listenausgabe.tsv"));
    // A file that cannot be opened gives an empty list. Callers therefore assert the number of
    // lines before they compare anything.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Skipping empty parts drops the piece after the last line break, which would otherwise count
    // as one more row.
    QStringList z = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!z.isEmpty())
        z.removeFirst(); // the heading
    return z;
}

// Replaces chosen texts of the program as a translation would.
class Uebersetzung : public QTranslator
{
public:
    // The keys are the text names that come in as Qt's disambiguation argument, not the source
    // texts. The translator works from construction to the end of its scope, so it must be created
    // before the seed runs.
    explicit Uebersetzung(QHash<QString, QString> texte)
        : m_texte(std::move(texte))
    {
        QCoreApplication::installTranslator(this);
    }
    // Removal runs before m_texte is destroyed, so no lookup can reach a map that is gone.
    ~Uebersetzung() override { QCoreApplication::removeTranslator(this); }
    // A QTranslator without a loaded file counts as empty. The texts here come from the map, so it
    // has to report that it holds some.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *, const char *name, int) const override
    {
        // A name that is not in the map, or no name at all, yields a null string. Qt then asks the
        // next translator and in the end uses the source text, so a test needs to list only the
        // texts it changes.
        return name ? m_texte.value(QString::fromLatin1(name)) : QString();
    }

private:
    QHash<QString, QString> m_texte;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// One seeded database per kind, read by the tests below.

class DBAnlegenSeedTest : public ::testing::TestWithParam<int>
{
protected:
    // Destroys the databases once the suite is done instead of leaving them to static destruction
    // at program exit.
    static void TearDownTestSuite() { gesaet.clear(); }
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        // The index operator creates an empty pointer on first use of a kind. The first test of
        // that kind fills it and the later ones find it set, so seeding happens once and not per
        // test.
        auto &f = gesaet[GetParam()];
        if (!f) {
            TestUmgebung::Zuruecksetzen();
            // The two times enclose the seeding, so every change date written in between must fall
            // into that span.
            vorher = Hilfsroutinen::GetDatumHeute();
            f = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
            ASSERT_TRUE(DBAnlegen::DBAnlegen(f->db.get(), GetParam()));
            nachher = Hilfsroutinen::GetDatumHeute();
        }
    }
    // Valid only after SetUp has filled the entry for this kind; before that the pointer is empty.
    Datenbank &db() { return *gesaet[GetParam()]->db; }
    static inline std::map<int, std::unique_ptr<TestUmgebung::FrischeDatenbank>> gesaet;
    // One pair serves all kinds and holds the span of the latest seeding. The test that compares
    // dates is the first of the suite, so in declaration order it reads the pair right after its
    // own kind was seeded.
    static inline QDateTime vorher, nachher;
};

TEST_P(DBAnlegenSeedTest, PresetListsOfAllKinds)
{
    // The counts add up to 189, the total asserted further down. Comparing whole maps also catches
    // a list that is missing and one that is not named here.
    const std::map<QString, int> erwartet {{"Achsfolge", 40},
                                           {"Aktion", 3},
                                           {"Anschluss", 8},
                                           {"BeleuchtArt", 2},
                                           {"Bewertung", 5},
                                           {"Decoder", 15},
                                           {"DigitalSchnittstelle", 1},
                                           {"Epoche", 5},
                                           {"Ersatzteil", 3},
                                           {"Funktion", 2},
                                           {"Geschwindigkeit", 4},
                                           {"Gesellschaft", 5},
                                           {"Gleissystem", 2},
                                           {"Haendler", 9},
                                           {"Hersteller", 24},
                                           {"KupplungsArt", 4},
                                           {"Lackierung", 4},
                                           {"Ladegut", 5},
                                           {"Lieferant", 7},
                                           {"Massstab", 8},
                                           {"Mindestradius", 5},
                                           {"MotorTyp", 5},
                                           {"Ort", 4},
                                           {"Pantograph", 4},
                                           {"Protokoll", 6},
                                           {"Stromsystem", 3},
                                           {"Tender", 3},
                                           {"Zugbildung", 3}};
    std::map<QString, int> gezaehlt;
    RowSet rs = db().SQLSelect("select Art, count(*) as n from Vorgabewerte group by Art");
    for (; !rs.AfterLastRow(); rs.MoveNext())
        gezaehlt[rs.Text("Art")] = int(rs.Integer("n"));
    rs.Close();
    EXPECT_EQ(gezaehlt, erwartet);
    EXPECT_EQ(db().SelectWert("select count(*) from Vorgabewerte").toInt(), 189);

    // Returns the values of one list in the order they were written, so that the checks below can
    // rely on positions.
    const auto werte = [&](const QString &art) {
        QStringList out;
        // ID order is the order of writing.
        RowSet r = db().SQLSelect("select Wert, ID from Vorgabewerte where Art = ?", {art});
        // The ID is read as a number because as text 10 would sort before 9. It comes first in the
        // pair and so decides the order.
        QVector<std::pair<qint64, QString>> z;
        for (; !r.AfterLastRow(); r.MoveNext())
            z.append({r.Integer("ID"), r.Text("Wert")});
        std::sort(z.begin(), z.end());
        for (const auto &p : z)
            out << p.second;
        return out;
    };
    EXPECT_EQ(werte("Aktion"), QStringList({"Maintenance", "Repair", "Retrofit"}));
    // Equal entries within a list are kept: the seed does not merge them.
    EXPECT_EQ(werte("Achsfolge").count("2B"), 2);
    // A comma belongs to the entry. Only the semicolon separates entries, as the decimal comma in
    // the scale below also shows.
    EXPECT_TRUE(werte("Achsfolge").contains("1E,2"));
    EXPECT_EQ(werte("Massstab").last(), QStringLiteral("1:22,5"));
    EXPECT_TRUE(werte("Anschluss").contains("NEM 660 / MTC / 21MTC"));
    EXPECT_EQ(werte("Tender"),
              QStringList({QString::fromUtf8("3T 20"), QString::fromUtf8("2´3T 38"),
                           QString::fromUtf8("2´2´T 34")}));
    EXPECT_TRUE(werte("Hersteller").contains(QString::fromUtf8("Märklin")));
    const QStringList haendler = werte("Haendler");
    // Stops the test before the fixed positions below could reach past the end of a shorter list.
    ASSERT_EQ(haendler.size(), 9);
    EXPECT_EQ(haendler[0], "Conrad");
    EXPECT_EQ(haendler[1], "eBay");
    EXPECT_EQ(haendler[2], "SMDV");
    EXPECT_EQ(haendler[4], "Lokshop");
    EXPECT_EQ(haendler[8], "Wert");

    // Record dates and the contact columns.
    rs = db().SQLSelect("select * from Vorgabewerte");
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        // Seeded rows carry the program's invalid date here, not a null and not the time of
        // seeding.
        EXPECT_EQ(rs.Date("Eingearbeitet"), Hilfsroutinen::GetDatumUngueltig());
        // A second of slack on both sides allows for a stored time without its fraction:
        // 12:00:00.4 kept as 12:00:00 would otherwise lie before the start.
        EXPECT_GE(rs.Date("Geaendert"), vorher.addSecs(-1));
        EXPECT_LE(rs.Date("Geaendert"), nachher.addSecs(1));
        // These columns must be null. An empty string would fail here, although it looks the same
        // as text.
        for (const char *spalte : {"ZusatzName", "ZusatzZusatz", "ZusatzStrasse", "ZusatzPLZ",
                                   "ZusatzOrt", "ZusatzLand", "ZusatzTelefon", "ZusatzMobil",
                                   "ZusatzFax", "ZusatzMail", "ZusatzWeb", "ZusatzNotiz"})
            EXPECT_TRUE(rs.IsNull(spalte)) << spalte;
    }
}

TEST_P(DBAnlegenSeedTest, CategoryTreeOfFiveLevels)
{
    const QVector<Kategorie> baum = kategorien(db());
    // Four roots with 8 gauges give 32 rows, and 5 kinds each give 160. Below a gauge, cars and
    // wagons have 2 children each and railcars, locomotives and sets 3 each, 13 in all, so level 4
    // has 32 x 13 = 416. Locomotives and sets add 6 services each, so level 5 has 32 x 12 = 384.
    // Together that is 996.
    ASSERT_EQ(baum.size(), 996);
    std::map<int, int> jeEbene;
    for (const Kategorie &k : baum)
        ++jeEbene[k.ebene];
    EXPECT_EQ(jeEbene, (std::map<int, int> {{1, 4}, {2, 32}, {3, 160}, {4, 416}, {5, 384}}));
    pruefeBaum(baum);

    QHash<QString, Kategorie> nachNummer;
    // Children are collected in the order in which the rows are read, and the name lists further
    // down are compared in that order.
    QHash<QString, QStringList> kinder;
    for (const Kategorie &k : baum) {
        nachNummer.insert(k.nummer, k);
        kinder[k.mother] << k.nummer;
    }
    // With fewer than ten entries per list, each level sets one digit of the number. 48531 is the
    // fourth root, eighth gauge, fifth kind, third traction and first service; its mother has the
    // last digit set back to 0, which is 48530.
    const struct
    {
        const char *nummer, *mother, *wert;
        int ebene;
    } proben[] = {
        {"10000", "Top", "Wanted", 1},       {"11000", "10000", "G", 2},
        {"11200", "11000", "Locomotive", 3}, {"11220", "11200", "Diesel", 4},
        {"11222", "11220", "Goods", 5},      {"48531", "48530", "Passenger", 5},
        {"48500", "48000", "Set", 3},        {"40000", "Top", "Scrapped", 1},
    };
    for (const auto &p : proben) {
        SCOPED_TRACE(p.nummer);
        // Asserted first because the index operator of QHash would insert an empty entry for an
        // unknown number.
        ASSERT_TRUE(nachNummer.contains(p.nummer));
        EXPECT_EQ(nachNummer[p.nummer].mother, p.mother);
        EXPECT_EQ(nachNummer[p.nummer].wert, p.wert);
        EXPECT_EQ(nachNummer[p.nummer].ebene, p.ebene);
    }
    // Below each kind of every gauge: cars and wagons hold the services directly, railcars
    // their traction only, locomotives and sets traction with services below.
    int gesehen = 0;
    for (const Kategorie &art : baum) {
        if (art.ebene != 3)
            continue;
        ++gesehen;
        const QStringList k = kinder.value(art.nummer);
        int enkel = 0;
        QStringList namen;
        for (const QString &n : k) {
            // Counts the rows two levels below the kind. For a locomotive that is 3 tractions with
            // 2 services each, so 6; children without rows of their own add 0.
            enkel += int(kinder.value(n).size());
            namen << nachNummer[n].wert;
        }
        if (art.wert == "Car" || art.wert == "Wagon") {
            EXPECT_EQ(namen, QStringList({"Passenger", "Goods"}));
            EXPECT_EQ(enkel, 0);
        } else if (art.wert == "Railcar") {
            EXPECT_EQ(namen, QStringList({"Electric", "Diesel", "Steam"}));
            EXPECT_EQ(enkel, 0);
        } else {
            EXPECT_EQ(namen, QStringList({"Electric", "Diesel", "Steam"}));
            EXPECT_EQ(enkel, 6);
        }
    }
    // Makes sure the loop really met the third level: 4 x 8 x 5 kinds. With no such rows the
    // checks inside it would never run.
    EXPECT_EQ(gesehen, 160);
}

TEST_P(DBAnlegenSeedTest, ListColumnsWithTheirTitlesAndFlags)
{
    struct Zeile
    {
        int bereich = 0;
        QString deutsch, englisch;
        bool inListe = false, liste = false;
    };
    std::map<int, Zeile> zeilen;
    RowSet rs = db().SQLSelect("select * from ListenAusgabe");
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const int n = int(rs.Integer("Nummer"));
        // Has to come before the assignment, which would silently overwrite an earlier row of the
        // same number.
        EXPECT_FALSE(zeilen.count(n)) << n;
        EXPECT_TRUE(rs.Boolean("Steckbrief"));
        EXPECT_TRUE(rs.Boolean("ExportHTML"));
        zeilen[n] = {int(rs.Integer("Bereich")), rs.Text("FeldDeutsch"), rs.Text("FeldEnglisch"),
                     rs.Boolean("InModellListe"), rs.Boolean("ModellListe")};
    }
    // Together with the lowest and highest key this proves there is no gap: 107 different whole
    // numbers from 1 to 107 must be all of them.
    ASSERT_EQ(zeilen.size(), 107u);
    EXPECT_EQ(zeilen.begin()->first, 1);
    EXPECT_EQ(zeilen.rbegin()->first, 107);

    // Samples from each of the six areas. English titles may repeat, such as Number for 8 and 18
    // or Length for 22 and 68, so they cannot identify a column.
    const struct
    {
        int nummer, bereich;
        const char *deutsch, *englisch;
        bool inListe, liste;
    } proben[] = {
        {1, 1, "Kategorie 1", "Category 1", true, true},
        {8, 1, "Betriebsnummer", "Number", true, false},
        {18, 1, "Anzahl", "Number", true, false},
        {22, 1, "Länge", "Length", true, false},
        {33, 1, "Händler", "Dealer", true, true},
        {58, 1, "Bauart", "Type", true, true},
        {68, 1, "LüP", "Length", true, false},
        {80, 1, "Text (Original)", "Text (Original)", true, true},
        {81, 1, "Notiz", "Notice", false, false},
        {82, 2, "Aktion (Historie)", "Action (History)", false, false},
        {91, 3, "Text (Ersatzteil)", "Text (Spare Part)", false, false},
        {95, 4, "Text (Funktion)", "Text (Function)", false, false},
        {100, 5, "Bild (Lebenslauf)", "Picture (Asset History)", false, false},
        {105, 6, "Wagen Nr. (Zugbildung)", "Number (Marshaling)", false, false},
        {107, 6, "Text (Zugbildung)", "Text (Marshaling)", false, false},
    };
    for (const auto &p : proben) {
        SCOPED_TRACE(p.nummer);
        const Zeile &z = zeilen[p.nummer];
        EXPECT_EQ(z.bereich, p.bereich);
        EXPECT_EQ(z.deutsch, QString::fromUtf8(p.deutsch));
        EXPECT_EQ(z.englisch, QString::fromUtf8(p.englisch));
        EXPECT_EQ(z.inListe, p.inListe);
        EXPECT_EQ(z.liste, p.liste);
    }
    QList<int> gezeigt;
    QSet<QString> deutscheTitel;
    for (const auto &[n, z] : zeilen) {
        deutscheTitel.insert(z.deutsch);
        // The flag follows the number alone: 80 is the last column that has it and 81 the first
        // that does not.
        EXPECT_EQ(z.inListe, n <= 80) << n;
        if (z.liste)
            gezeigt << n;
    }
    // These are 14 columns, the same count that the reseeding test further down expects. The map
    // is walked in key order, so the list comes out ascending.
    EXPECT_EQ(gezeigt, QList<int>({1, 2, 3, 4, 5, 6, 7, 11, 13, 33, 46, 47, 58, 80}));
    // The German titles are the keys.
    EXPECT_EQ(deutscheTitel.size(), int(ListenSpalten::Alle().size()));
}

TEST_P(DBAnlegenSeedTest, ListColumnRowsAreTheCommittedOnesEveryOne)
{
    const QStringList erwartet = erwarteteListenZeilen();
    // An unreadable file gives no lines and stops the test here, before a comparison of nothing
    // could pass.
    ASSERT_EQ(erwartet.size(), int(ListenSpalten::Alle().size()));
    const QStringList zeilen = listenZeilen(db());
    ASSERT_EQ(zeilen.size(), erwartet.size());
    // Compared one by one so that a failure names its row. The index starts at 0 and Nummer at 1,
    // hence the added one in the message.
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        EXPECT_EQ(zeilen.at(i).toUtf8(), erwartet.at(i).toUtf8()) << i + 1;
}

TEST_P(DBAnlegenSeedTest, EverySeededRowHasItsOwnRecordID)
{
    // One set for all three tables: an ID must be unique across them, not just within its own
    // table.
    QSet<QString> ids;
    int zeilen = 0;
    for (const char *tabelle : {"Vorgabewerte", "Kategorien", "ListenAusgabe"}) {
        RowSet rs
            = db().SQLSelect(QStringLiteral("select ID from ") + DBSchema::Tabelle_(tabelle).name);
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            const QString id = rs.Text("ID");
            EXPECT_FALSE(id.isEmpty());
            ids.insert(id);
            ++zeilen;
        }
    }
    // With 107 list columns this makes 189 + 996 + 107 = 1292 rows. If two rows shared an ID, the
    // set checked next would be smaller than this count.
    EXPECT_EQ(zeilen, 189 + 996 + int(ListenSpalten::Alle().size()));
    EXPECT_EQ(ids.size(), zeilen);
}

INSTANTIATE_BOTH_KINDS(DBAnlegenSeedTest);

// ---------------------------------------------------------------------------------------------
// The seed operations on their own.

class DBAnlegenSeedEinzeln : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        // Creates the tables but seeds nothing, so each test finds only the rows it writes itself.
        ASSERT_TRUE(DBSchema::Erstelle(fresh->db.get(), GetParam()));
    }
    Datenbank &db() { return *fresh->db; }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(DBAnlegenSeedEinzeln, PresetEntriesAreWrittenAsTheyStand)
{
    // Gives three rows: the empty entry between the semicolons is stored as empty text, and the
    // blank after the last word is not trimmed.
    DBAnlegen::SchreibeVorgabewerte(&db(), "Ort", "Keller;;Dachboden ");
    DBAnlegen::SchreibeVorgabewerte(&db(), "Epoche", "III;III");
    // An empty list writes no row at all, unlike an empty entry inside a list.
    DBAnlegen::SchreibeVorgabewerte(&db(), "Tender", "");
    RowSet rs = db().SQLSelect("select Wert from Vorgabewerte where Art = ?", {"Ort"});
    QStringList orte;
    for (; !rs.AfterLastRow(); rs.MoveNext())
        orte << rs.Text("Wert");
    // The select has no order, so the values are sorted before the comparison; the empty text
    // comes first.
    orte.sort();
    EXPECT_EQ(orte, QStringList({"", "Dachboden ", "Keller"}));
    EXPECT_EQ(
        db().SelectWert("select count(*) from Vorgabewerte where Art = ?", {"Epoche"}).toInt(), 2);
    EXPECT_EQ(
        db().SelectWert("select count(*) from Vorgabewerte where Art = ?", {"Tender"}).toInt(), 0);
}

TEST_P(DBAnlegenSeedEinzeln, ListColumnsSeedAgainAfterAllRowsWereDeleted)
{
    DBAnlegen::ListenInit(&db());
    QSet<QString> ersteIDs;
    RowSet rs = db().SQLSelect("select ID from ListenAusgabe");
    for (; !rs.AfterLastRow(); rs.MoveNext())
        ersteIDs.insert(rs.Text("ID"));
    rs.Close();
    db().SQLExecute("delete from ListenAusgabe");
    // The second run must fill the emptied table completely and take new IDs. An ID that belonged
    // to a deleted row must not come back.
    DBAnlegen::ListenInit(&db());
    EXPECT_EQ(db().SelectWert("select count(*) from ListenAusgabe").toInt(),
              int(ListenSpalten::Alle().size()));
    EXPECT_EQ(
        db().SelectWert("select count(*) from ListenAusgabe where ModellListe = ?", {true}).toInt(),
        14);
    rs = db().SQLSelect("select ID from ListenAusgabe");
    for (; !rs.AfterLastRow(); rs.MoveNext())
        EXPECT_FALSE(ersteIDs.contains(rs.Text("ID")));
}

TEST_P(DBAnlegenSeedEinzeln, RefusedRowIsLeftOutAndTheOthersStay)
{
    // The database refuses one value; on PostgreSQL that must not abort the transaction.
    if (GetParam() == DBTyp::PostgreSQL) {
        // PostgreSQL needs a function for the trigger to call, while SQLite takes the body in the
        // trigger itself. The comparison is exact, so II is refused and III passes.
        db().SQLExecute("create function nein() returns trigger as $$ begin if new.wert = 'II' "
                        "then raise exception 'nein'; end if; return new; end $$ "
                        "language plpgsql");
        db().SQLExecute("create trigger nein before insert on Vorgabewerte for each row "
                        "execute function nein()");
    } else {
        // In SQLite, raise with abort undoes only the failing statement and leaves the surrounding
        // transaction open.
        db().SQLExecute("create trigger nein before insert on Vorgabewerte when new.Wert = 'II' "
                        "begin select raise(abort, 'nein'); end");
    }
    // The transaction encloses both lists. On PostgreSQL an error makes every later statement fail
    // until a rollback, at least to a savepoint, so the second list and the commit succeed only if
    // the refused row was contained.
    Transaktion tx(db());
    DBAnlegen::SchreibeVorgabewerte(&db(), "Epoche", "I;II;III");
    DBAnlegen::SchreibeVorgabewerte(&db(), "Ort", "Keller");
    ASSERT_TRUE(tx.Commit());
    RowSet rs = db().SQLSelect("select Wert from Vorgabewerte");
    QStringList werte;
    for (; !rs.AfterLastRow(); rs.MoveNext())
        werte << rs.Text("Wert");
    werte.sort();
    EXPECT_EQ(werte, QStringList({"I", "III", "Keller"}));
}

INSTANTIATE_BOTH_KINDS(DBAnlegenSeedEinzeln);

// Translated lists, on a local file only: the tree's logic does not depend on the kind.
class DBAnlegenSeedSprache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        ASSERT_TRUE(DBSchema::Erstelle(fresh.db.get(), DBTyp::SQLite));
    }
    // Seeds the tree with whatever texts are in force at the call, so a test has to set up its
    // translator first. The assertion ends only this helper, not the test.
    void seeKategorien()
    {
        Transaktion tx(*fresh.db);
        DBAnlegen::KategorienInit(fresh.db.get());
        ASSERT_TRUE(tx.Commit());
    }
    // Built anew for each test and before SetUp runs, so the tables can be created there.
    TestUmgebung::FrischeDatenbank fresh {DBTyp::SQLite};
};

// The German catalogue holds the list-column texts as they are: the seed writes the same rows.
TEST_F(DBAnlegenSeedSprache, ListColumnRowsAreTheSameInGerman)
{
    DeutscheTexte deutsch;
    // Without the catalogue the seed would write the untranslated texts, and the comparison would
    // say nothing about German.
    ASSERT_TRUE(deutsch.Geladen());
    Transaktion tx(*fresh.db);
    DBAnlegen::ListenInit(fresh.db.get());
    ASSERT_TRUE(tx.Commit());
    const QStringList erwartet = erwarteteListenZeilen();
    ASSERT_EQ(erwartet.size(), int(ListenSpalten::Alle().size()));
    EXPECT_EQ(listenZeilen(*fresh.db), erwartet);
}

TEST_F(DBAnlegenSeedSprache, TranslatedKindsKeepTheirBranches)
{
    // The gauges are not replaced, so there are still 8 of them. The three Res texts must equal
    // words of the kind list, since a kind finds its branch by its word; Lok has no such text and
    // takes the branch with tractions and services. The rows come to 2 + 16 + 64 + 128 + 64 = 274.
    Uebersetzung de({{"KategorieEbene1", "Gesucht;Besitz"},
                     {"KategorieEbene3", "Auto;Lok;Triebwagen;Waggon"},
                     {"KategorieEbene4", "Elektro;Diesel"},
                     {"KategorieEbene5", "Personen;Güter"},
                     {"ResWaggon", "Waggon"},
                     {"ResAuto", "Auto"},
                     {"ResTriebwagen", "Triebwagen"}});
    seeKategorien();
    const auto baum = kategorien(*fresh.db);
    pruefeBaum(baum);
    // Per gauge: 4 kinds; Auto 2 + Waggon 2 services, Lok 2 traction x 2 services, Triebwagen 2.
    EXPECT_EQ(baum.size(), 2 + 16 + 64 + 2 * 8 * (2 + 2 + 2 + 2) + 2 * 8 * 4);
}

TEST_F(DBAnlegenSeedSprache, UnknownKindWordsAllTakeTheTractionBranch)
{
    // None of the three words matches a text for cars, wagons or railcars, so no kind gets a
    // shorter branch. The total is 996 as with the standard lists but made up differently: 96
    // kinds, 288 tractions and 576 services.
    Uebersetzung x({{"KategorieEbene3", "A;B;C"}});
    seeKategorien();
    const auto baum = kategorien(*fresh.db);
    pruefeBaum(baum);
    // 4 x 8 x 3 kinds, each with 3 tractions of 2 services.
    EXPECT_EQ(baum.size(), 4 + 32 + 96 + 96 * 3 + 96 * 3 * 2);
}

TEST_F(DBAnlegenSeedSprache, ListsOfTenOrMoreEntriesStillGiveUniqueNumbers)
{
    // The eleven services stand on level 4 below Wagon and on level 5 below Lok, so numbers with
    // two digits per level are needed at both depths as well as at the root. The rows come to 12 +
    // 96 + 192 + 1152 + 1056 = 2508.
    Uebersetzung x({{"KategorieEbene1", "1;2;3;4;5;6;7;8;9;10;11;12"},
                    {"KategorieEbene3", "Lok;Wagon"},
                    {"KategorieEbene4", "E"},
                    {"KategorieEbene5", "a;b;c;d;e;f;g;h;i;j;k"},
                    {"ResWaggon", "Wagon"}});
    seeKategorien();
    const auto baum = kategorien(*fresh.db);
    pruefeBaum(baum); // would find "1" + "10000" and "11" + "0000" ... without wider blocks
    EXPECT_EQ(baum.size(), 12 + 96 + 192 + 96 * (1 + 11) + 96 * 11);
}
