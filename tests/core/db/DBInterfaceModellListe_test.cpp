/*
 * Checks the queries behind the model list: which models a ModellListenFilter lets through, which
 * columns the shown headings ask for, and whether the rows come by record ID through an index.
 * SetUp inserts five models, a to e, whose dates, years and categories sit just inside or just
 * outside the limits the tests use, so moving one value can change the expected sets of several
 * cases. Filters are run through DBSelModelle to compare rows, or turned into text by
 * ModellListenSQL to inspect the bound values and the plan. GetParam tells which kind of database
 * a test runs on.
 */
#include "DBInterfaceTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ListenSpalten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"
#include "core/schema/DBSchema.h"

#include <functional>

using namespace DBInterface;

namespace {
// Reads the literal as UTF-8, so "Börse" and "händler" arrive intact.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Index 1 stands for a chosen entry. The dealer cases show that 0 (the empty entry) and -1 (no
// selection) leave the filter off even when a tag is set.
PopupWahl wahl(const QString &tag, int index = 1)
{
    return {index, tag};
}

// Columns the list reads whatever headings are shown. Their order counts, because the select list
// is compared as a list: these first, then the columns of the headings, then ID.
const QStringList festeSpalten
    = {s("Baureihe"),   s("Bewertung"),  s("Epoche"),     s("Gesellschaft"),
       s("Haendler"),   s("Hersteller"), s("Kategorie1"), s("Kategorie2"),
       s("Kategorie3"), s("Kategorie4"), s("Kategorie5"), s("Ort")};

// Lower case on both sides of the comparison, since PostgreSQL folds unquoted names to lower case.
QStringList spaltenNamen(const gb::RowSet &rs)
{
    QStringList out;
    for (int i = 0; i < rs.ColumnCount(); ++i)
        out << rs.ColumnName(i).toLower();
    return out;
}

QStringList klein(QStringList l)
{
    for (QString &x : l)
        x = x.toLower();
    return l;
}
} // namespace

// The models are identified by item number in the expectations, because their record IDs are made
// anew on each run.
class DBModellListeTest : public DBInterfaceTest
{
protected:
    void SetUp() override
    {
        DBInterfaceTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // asked for here before the factory is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ModellFabrik &F = *fabrik;
        hA = F.Vorgabe(s("Haendler"), s("Laden"));
        hB = F.Vorgabe(s("Haendler"), s("Börse"));
        // One preset per kind, used by model a alone. The name serves as the kind of the preset
        // and, further down, as the column of Modelle that holds it.
        for (const char *art :
             {"Gesellschaft", "Protokoll", "Massstab", "Ort", "Gleissystem", "Bewertung", "Epoche"})
            vorgabe[s(art)] = F.Vorgabe(s(art), s("nur a"));
        // Model a lies exactly on the lower edge: bought at midnight of 1 May, the from-date used
        // below.
        gb::DatabaseRow a = {{s("ArtikelNummer"), s("a")},  {s("Baureihe"), s("BR 01")},
                             {s("Haendler"), hA},           {s("ErstProduktJahr"), 1990},
                             {s("LetztProduktJahr"), 2000}, {s("KaufDatum"), F.Datum(2020, 5, 1)},
                             {s("Kategorie1"), s("1")},     {s("Kategorie2"), s("1.1")}};
        for (auto it = vorgabe.cbegin(); it != vorgabe.cend(); ++it)
            a.append({it.key(), it.value()});
        F.Modell(a);
        // Model b is bought in the last minute of 31 May, and its years lie one outside those of a
        // (1989 and 2001), so a year filter that worked as a range would let it in.
        F.Modell({{s("ArtikelNummer"), s("b")},
                  {s("Baureihe"), s("O'Neil-Lok")},
                  {s("Haendler"), hB},
                  {s("ErstProduktJahr"), 1989},
                  {s("LetztProduktJahr"), 2001},
                  {s("KaufDatum"), F.Datum(2020, 5, 31, 23, 59)},
                  {s("VerkaufsDatum"), F.Datum(2021, 1, 10, 10, 0)},
                  {s("Kategorie2"), s("1.2")}});
        // Bought and sold at midnight of the day after the to-dates used below.
        F.Modell({{s("ArtikelNummer"), s("c")},
                  {s("Baureihe"), s("E 10")},
                  {s("KaufDatum"), F.Datum(2020, 6, 1)},
                  {s("VerkaufsDatum"), F.Datum(2021, 1, 11)}});
        // Model d has no dates and no level 1 category: it must drop out of each date filter and
        // shows whether level 2 is checked on its own.
        F.Modell({{s("ArtikelNummer"), s("d")},
                  {s("Baureihe"), s("BR 01 100")},
                  {s("Kategorie2"), s("1.1")}});
        // One minute before the from-date of 1 May.
        F.Modell({{s("ArtikelNummer"), s("e")},
                  {s("Baureihe"), s("V 200")},
                  {s("KaufDatum"), F.Datum(2020, 4, 30, 23, 59)}});
    }

    // Returns a set, so neither the order of the rows nor a row returned twice would show here.
    QSet<QString> Treffer(const ModellListenFilter &f)
    {
        // The list reads ID and the columns; the label is the item number.
        ModellListenFilter mit = f;
        mit.titelNamen << s("Artikelnummer");
        return Menge(DBSelModelle(GlobaleDaten::DB(), mit), s("ArtikelNummer"));
    }

    QString hA, hB;
    // Kind of preset to the ID of the one preset that model a uses.
    QMap<QString, QString> vorgabe;
};

TEST_P(DBModellListeTest, FiltersSelectTheMatchingModels)
{
    const QSet<QString> alle = MengeAus({s("a"), s("b"), s("c"), s("d"), s("e")});
    struct Fall
    {
        const char *name;
        // Changes a fresh filter, so a case states only what differs from the default.
        std::function<void(ModellListenFilter &)> setze;
        QSet<QString> erwartet;
    };
    // Years, dates and the popups listed further down count only with this switch on; class,
    // dealer and category work without it.
    const auto erw = [](ModellListenFilter &f) { f.erweitert = true; };
    // The class is matched as a part of the text: "  BR 01 " is trimmed and finds "BR 01" as well
    // as "BR 01 100". An underscore stays a wildcard for one character, so "BR_01" finds the same
    // two.
    std::vector<Fall> faelle = {
        {"nothing set", [](ModellListenFilter &) {}, alle},
        {"class, trimmed", [](ModellListenFilter &f) { f.baureihe = s("  BR 01 "); },
         MengeAus({s("a"), s("d")})},
        {"class with apostrophe", [](ModellListenFilter &f) { f.baureihe = s("O'Neil"); },
         MengeAus({s("b")})},
        {"class wildcard kept", [](ModellListenFilter &f) { f.baureihe = s("BR_01"); },
         MengeAus({s("a"), s("d")})},
        {"class of blanks only", [](ModellListenFilter &f) { f.baureihe = s("   "); }, alle},
        {"dealer", [&](ModellListenFilter &f) { f.haendler = wahl(hA, 2); }, MengeAus({s("a")})},
        {"dealer on the empty entry", [&](ModellListenFilter &f) { f.haendler = wahl(hA, 0); },
         alle},
        {"dealer without selection", [&](ModellListenFilter &f) { f.haendler = wahl(hA, -1); },
         alle},
        {"extended filters while hidden",
         [&](ModellListenFilter &f) {
             // These values fit model a, while the dealer set at the end belongs to b. If the
             // presets, the year or the sale date counted, no model would be left.
             f.gesellschaft = wahl(vorgabe[s("Gesellschaft")]);
             f.epoche = wahl(vorgabe[s("Epoche")]);
             f.erstProduktJahr = s("1990");
             f.kaufDatumVon = QDate(2020, 5, 1);
             f.verkaufsDatumBis = QDate(2021, 1, 1);
             f.haendler = wahl(hB); // counts always
         },
         MengeAus({s("b")})},
        {"first year",
         [&](ModellListenFilter &f) {
             erw(f);
             f.erstProduktJahr = s(" 1990 ");
         },
         MengeAus({s("a")})},
        {"last year",
         [&](ModellListenFilter &f) {
             erw(f);
             f.letztProduktJahr = s("2000");
         },
         MengeAus({s("a")})},
        {"year that is no number",
         [&](ModellListenFilter &f) {
             erw(f);
             // Text that is no number switches the year filter off instead of matching nothing.
             f.erstProduktJahr = s("neunzehn");
         },
         alle},
        {"purchase from",
         [&](ModellListenFilter &f) {
             erw(f);
             // The from-date is included: a at 00:00 that day is in, e at 23:59 the evening before
             // is out, and d without a date is out too.
             f.kaufDatumVon = QDate(2020, 5, 1);
         },
         MengeAus({s("a"), s("b"), s("c")})},
        {"purchase to: its own last minute, not the day after",
         [&](ModellListenFilter &f) {
             erw(f);
             // b at 23:59 on 31 May is in, c at 00:00 on 1 June is out. d stays out as well, so a
             // missing date does not pass as an early one.
             f.kaufDatumBis = QDate(2020, 5, 31);
         },
         MengeAus({s("a"), s("b"), s("e")})},
        {"purchase range",
         [&](ModellListenFilter &f) {
             erw(f);
             f.kaufDatumVon = QDate(2020, 5, 1);
             f.kaufDatumBis = QDate(2020, 5, 31);
         },
         MengeAus({s("a"), s("b")})},
        {"sale from",
         [&](ModellListenFilter &f) {
             erw(f);
             f.verkaufsDatumVon = QDate(2021, 1, 11);
         },
         MengeAus({s("c")})},
        {"sale to",
         [&](ModellListenFilter &f) {
             erw(f);
             // a, d and e were not sold and must not appear.
             f.verkaufsDatumBis = QDate(2021, 1, 10);
         },
         MengeAus({s("b")})},
        {"purchase and sale ranges",
         [&](ModellListenFilter &f) {
             erw(f);
             // a, b and c are all bought in this range, as 1 June now counts; of them only b is
             // sold by 10 January, c being sold on the 11th.
             f.kaufDatumVon = QDate(2020, 5, 1);
             f.kaufDatumBis = QDate(2020, 6, 1);
             f.verkaufsDatumVon = QDate(2021, 1, 1);
             f.verkaufsDatumBis = QDate(2021, 1, 10);
         },
         MengeAus({s("b")})},
        {"level 2 without level 1", [](ModellListenFilter &f) { f.kategorie[1] = wahl(s("1.1")); },
         MengeAus({s("a"), s("d")})},
        {"levels 1 and 2",
         [](ModellListenFilter &f) {
             // The array counts from 0, the levels from 1. d has 1.1 on level 2 but nothing on
             // level 1, so both conditions together leave only a.
             f.kategorie[0] = wahl(s("1"));
             f.kategorie[1] = wahl(s("1.1"));
         },
         MengeAus({s("a")})},
        {"no match", [](ModellListenFilter &f) { f.kategorie[4] = wahl(s("9")); }, {}},
    };
    // Pairs the key into vorgabe with the filter member it belongs to, so one loop can build a
    // case for each popup.
    const std::pair<const char *, PopupWahl ModellListenFilter::*> popups[] = {
        {"Gesellschaft", &ModellListenFilter::gesellschaft},
        {"Protokoll", &ModellListenFilter::protokoll},
        {"Massstab", &ModellListenFilter::massstab},
        {"Ort", &ModellListenFilter::ort},
        {"Gleissystem", &ModellListenFilter::gleisSystem},
        {"Bewertung", &ModellListenFilter::bewertung},
        {"Epoche", &ModellListenFilter::epoche},
    };
    for (const auto &[art, feld] : popups) {
        const QString tag = vorgabe[s(art)];
        // The filter runs after the loop has ended, so the lambda holds copies. The member pointer
        // needs its own initialiser because C++17 does not let a lambda capture a structured
        // binding.
        faelle.push_back({art,
                          [=, feld = feld](ModellListenFilter &f) {
                              f.erweitert = true;
                              f.*feld = wahl(tag);
                          },
                          MengeAus({s("a")})});
    }
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.name);
        ModellListenFilter f;
        c.setze(f);
        EXPECT_EQ(Treffer(f), c.erwartet);
    }
}

// Each range binds three values, so six comparisons chained flat need five " and ".
TEST_P(DBModellListeTest, DateRangesAddTwoConditionsEachJoinedByAnd)
{
    ModellListenFilter f;
    f.erweitert = true;
    f.kaufDatumVon = QDate(2020, 5, 1);
    f.kaufDatumBis = QDate(2020, 5, 31);
    f.verkaufsDatumVon = QDate(2021, 1, 1);
    f.verkaufsDatumBis = QDate(2021, 1, 10);
    QVariantList params;
    const QString sql = ModellListenSQL(f, params);
    // The to-date is bound as the following day, 31 May as 2020-06-01 and 10 January as
    // 2021-01-11. With an exclusive upper limit the whole last day counts, whatever the time of
    // day.
    EXPECT_EQ(params,
              (QVariantList {s("2020-05-01"), s("1715-01-02"), s("2020-06-01"), s("2021-01-01"),
                             s("1715-01-02"), s("2021-01-11")}));
    EXPECT_EQ(sql.count(s(" and ")), 5);
    EXPECT_FALSE(sql.contains(s("2020"))); // values are bound, never in the text
}

TEST_P(DBModellListeTest, SelectListFollowsTheShownHeadings)
{
    struct Fall
    {
        QStringList titel;
        // Columns expected between the fixed ones and ID. Baureihe adds none as it is fixed
        // already, Notiz none as it names no column, and the last case gets two new columns from
        // three headings.
        QStringList zusaetzlich;
    };
    // A column the list reads already is not asked for twice: a server sends every one.
    const Fall faelle[] = {
        {{}, {}},
        {{s("Bild 3")}, {s("Bild3PNG"), s("Bild3JPEG"), s("Bild3Pfad")}},
        {{s("Notiz")}, {}},
        {{s("Erstes Produktionsjahr"), s("Letztes Produktionsjahr")},
         {s("ErstProduktJahr"), s("LetztProduktJahr")}},
        {{s("Baureihe")}, {}},
        {{s("Maschine"), s("Motor"), s("händler")}, {s("Motor"), s("MotorTyp")}},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(c.titel.join(QLatin1Char(',')).toStdString());
        ModellListenFilter f;
        f.titelNamen = c.titel;
        EXPECT_EQ(spaltenNamen(DBSelModelle(GlobaleDaten::DB(), f)),
                  klein(festeSpalten + c.zusaetzlich + QStringList {s("ID")}));
    }

    // Every known heading names columns of the table, on both kinds.
    ModellListenFilter alle;
    alle.titelNamen = ModellListenUeberschriften();
    // Fails when a list field has no heading or a heading is given twice over.
    EXPECT_EQ(alle.titelNamen.size(), qsizetype(ListenSpalten::ListenFelder().size()));
    gb::RowSet rs = DBSelModelle(GlobaleDaten::DB(), alle);
    ASSERT_FALSE(rs.AfterLastRow());
    for (const QString &titel : alle.titelNamen) {
        for (const QString &spalte : ModellListenSpalten(titel))
            EXPECT_GE(rs.ColumnIndex(spalte), 0) << spalte.toStdString();
    }
    EXPECT_EQ(rs.RowCount(), 5);
    // Headings are looked up without regard to case; an unknown one yields an empty list, not an
    // error.
    EXPECT_EQ(ModellListenSpalten(s("erstes produktionsjahr")), QStringList {s("ErstProduktJahr")});
    EXPECT_TRUE(ModellListenSpalten(s("Notiz")).isEmpty());
}

// The list comes in the order of the record ID on both kinds, also after an update (which a
// server gives back at the end of an unordered result), and an index serves that order: no
// sort of the whole table.
TEST_P(DBModellListeTest, TheListComesOrderedByTheRecordIDThroughAnIndex)
{
    const auto folge = [](const ModellListenFilter &f) {
        QStringList ids;
        for (gb::RowSet rs = DBSelModelle(GlobaleDaten::DB(), f); !rs.AfterLastRow(); rs.MoveNext())
            ids << rs.Text(s("ID"));
        return ids;
    };
    ModellListenFilter alle;
    alle.titelNamen = QStringList {s("Baureihe"), s("Bauart")};
    QStringList erwartet = folge(alle);
    // Stops here if rows are missing, because first() and [2] below would reach outside the list.
    ASSERT_EQ(erwartet.size(), 5);
    // Sorts the IDs as plain text, so the select has to order them by the same rule on both kinds.
    erwartet.sort();
    db().SQLExecute(s("update Modelle set Bauart = 'neu' where ID = ?"), {erwartet.first()});
    db().SQLExecute(s("update Modelle set Bauart = 'neu' where ID = ?"), {erwartet[2]});
    EXPECT_EQ(folge(alle), erwartet);

    QVariantList params;
    const QString sql = ModellListenSQL(alle, params);
    QStringList zeilen;
    const bool pg = GetParam() == gb::DBTyp::PostgreSQL;
    // With sorting priced out, a server's plan without a sort step exists only through an index.
    if (pg)
        db().SQLExecute(s("set enable_sort = off"));
    // PostgreSQL gives the plan as a single text column, SQLite in a column named detail.
    for (gb::RowSet rs
         = db().SQLSelect((pg ? s("EXPLAIN ") : s("EXPLAIN QUERY PLAN ")) + sql, params);
         !rs.AfterLastRow(); rs.MoveNext())
        zeilen << (pg ? rs.Value(0).toString() : rs.Text(s("detail")));
    // The setting lasts for the session, so it is put back before the checks.
    if (pg)
        db().SQLExecute(s("reset enable_sort"));
    const QString plan = zeilen.join(QLatin1Char(';'));
    // "Index" covers both an index scan and an index-only scan on the server; the covering index
    // is demanded by name only of the local file.
    EXPECT_TRUE(plan.contains(pg ? s("Index") : s("COVERING INDEX ModelleListe")))
        << plan.toStdString();
    EXPECT_FALSE(plan.contains(s("Sort"), Qt::CaseInsensitive)) << plan.toStdString();
    // SQLite reports a separate sort step in these words.
    EXPECT_FALSE(plan.contains(s("TEMP B-TREE"))) << plan.toStdString();
}

// A local file's rows hold the pictures: a list without a picture column is read from the
// covering index alone, whatever columns it shows, also when a filter no other index serves
// narrows it.
// A server's rows hold object IDs, not pictures: local files only.
class DBModellListeLokalTest : public DBModellListeTest
{
};

TEST_P(DBModellListeLokalTest, ALocalListWithoutPicturesReadsOnlyTheCoveringIndex)
{
    const DBSchema::Tabelle &t = DBSchema::Tabelle_(s("Modelle"));
    QStringList index;
    // Only proves that the schema has an index for local files alone; the plan below is checked by
    // the index's name.
    for (const DBSchema::Index &i : DBSchema::Indexe(t, GetParam())) {
        if (i.nurLokal)
            index = i.spalten;
    }
    ASSERT_FALSE(index.isEmpty());
    QStringList titel;
    for (const QString &u : ModellListenUeberschriften()) {
        bool bild = false;
        for (const QString &spalte : ModellListenSpalten(u)) {
            const DBSchema::Spalte *sp = t.FindeSpalte(spalte);
            // Asserted because the column is dereferenced on the next line.
            ASSERT_TRUE(sp) << spalte.toStdString();
            bild = bild || DBSchema::IstBild(*sp);
        }
        // One picture column is enough to leave the heading out.
        if (!bild)
            titel << u;
    }
    ModellListenFilter f;
    f.titelNamen = titel;
    f.erweitert = true;
    f.baureihe = s("BR");
    // Whether a model matches is of no matter here: only the plan is read, not the rows.
    f.kaufDatumVon = QDate(2001, 1, 1);
    QVariantList params;
    const QString sql = ModellListenSQL(f, params);
    QStringList plan;
    gb::RowSet rs = db().SQLSelect(s("EXPLAIN QUERY PLAN ") + sql, params);
    for (; !rs.AfterLastRow(); rs.MoveNext())
        plan << rs.Text(s("detail"));
    // Exactly one step may name the index, so the table is visited once and through it.
    EXPECT_EQ(plan.join(QLatin1Char(';')).count(s("COVERING INDEX ModelleListe")), 1)
        << plan.join(QLatin1Char(';')).toStdString();
    EXPECT_FALSE(plan.join(QLatin1Char(';')).contains(s("TEMP B-TREE")))
        << plan.join(QLatin1Char(';')).toStdString();
}

TEST_P(DBModellListeTest, AllModelsFormReturnsEveryColumn)
{
    gb::RowSet rs = DBSelModelle(GlobaleDaten::DB());
    // The form without a filter is measured against the schema, so a column added there is
    // expected here without a change to the test.
    EXPECT_EQ(rs.ColumnCount(), DBSchema::Tabelle_(s("Modelle")).spalten.size());
    EXPECT_EQ(rs.RowCount(), 5);
}

INSTANTIATE_BOTH_KINDS(DBModellListeTest);
// A suite of its own, since EXPLAIN QUERY PLAN is not understood by PostgreSQL. The tests of the
// base fixture are not repeated for it: googletest binds a test to the suite it names.
INSTANTIATE_KIND(DBModellListeLokalTest, 3);
