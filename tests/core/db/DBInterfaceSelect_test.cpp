/*
 * Runs the selects of DBInterface on rows made by the fixture's factory and compares the record
 * IDs that come back. Two large tests build a table of cases and hand it to Pruefe, which compares
 * as a list where the order is promised and as a set where it is not. Rows are inserted so that
 * creation order and sort order disagree, which is what gives the ordered cases their force. The
 * rest covers presets in use, text keys, NULL, failing statements, picture objects on a server and
 * calls with no database open.
 */
#include "DBInterfaceTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"

#include <functional>

using namespace DBInterface;

namespace {
// Reads the literal as UTF-8; "Märklin" and the model ID with an umlaut below depend on it.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}
} // namespace

class DBSelectTest : public DBInterfaceTest
{
protected:
    struct Fall
    {
        const char *name;
        // A function and not a finished RowSet, so the statement runs under the trace of its own
        // case.
        std::function<gb::RowSet()> select;
        QStringList erwartet;
        // False where the test leaves the order of the rows open.
        bool geordnet;
    };

    // The set comparison also swallows a row that is returned twice. A case that is about repeats
    // has to be marked as ordered.
    void Pruefe(const std::vector<Fall> &faelle)
    {
        for (const Fall &f : faelle) {
            SCOPED_TRACE(f.name);
            if (f.geordnet) {
                EXPECT_EQ(Spalte(f.select()), f.erwartet);
            } else {
                EXPECT_EQ(Menge(f.select()), QSet<QString>(f.erwartet.begin(), f.erwartet.end()));
            }
        }
    }
};

// The cases ordered by ID rely on the factory handing out rising IDs: h1 before h2 because it was
// made first.
TEST_P(DBSelectTest, KeyedSelectsReturnTheMatchingRowsInTheirOrder)
{
    ModellFabrik &F = *fabrik;
    const QString pAktion = F.Vorgabe(s("Aktion"), s("Reparatur"));
    const QString pTeil = F.Vorgabe(s("Ersatzteil"), s("Motor"));
    const QString pTeil2 = F.Vorgabe(s("Ersatzteil"), s("Achse"));
    const QString pHer = F.Vorgabe(s("Hersteller"), s("Märklin"));
    // "Licht" is made before "Horn" on purpose: by ID it comes first, by text it comes second.
    // DBSelVorgabewerteArt must follow the text, DBSelFunktionenModellIDFunktion must put the
    // entry for "Licht" first.
    const QString pFktA = F.Vorgabe(s("Funktion"), s("Licht"));
    const QString pFktB = F.Vorgabe(s("Funktion"), s("Horn"));
    const QString pZug = F.Vorgabe(s("Zugbildung"), s("Rheingold"));
    const QString pZug2 = F.Vorgabe(s("Zugbildung"), s("TEE"));

    const QString m1 = F.Modell(), m2 = F.Modell();
    // Inserted so that the order by ID and the other orders differ.
    const QString h1 = F.Historie(
        m1, {{s("Datum"), F.Datum(2021, 5, 1)}, {s("Aktion"), pAktion}, {s("Titel"), s("B")}});
    // Made after h1 but dated 2020 against 2021, so the order by ID is h1, h2 and the order by
    // date h2, h1.
    const QString h2 = F.Historie(
        m1, {{s("Datum"), F.Datum(2020, 1, 1)}, {s("Aktion"), pAktion}, {s("Titel"), s("A")}});
    // Carries another action than h1 and h2 and has the last title, yet DBSelHistorieOrderATT must
    // return it first: the title only decides between h2 "A" and h1 "B", which share an action.
    const QString h3 = F.Historie(m2, {{s("Aktion"), s("")}, {s("Titel"), s("C")}});
    const QString e1 = F.Ersatzteil(
        h1, {{s("Art"), pTeil}, {s("Hersteller"), pHer}, {s("ArtikelNummer"), s("200")}});
    const QString e2 = F.Ersatzteil(
        h1, {{s("Art"), pTeil}, {s("Hersteller"), pHer}, {s("ArtikelNummer"), s("100")}});
    // Same number as e2 and a kind whose text sorts before "Motor", yet e3 is expected last in
    // DBSelErsatzteileOrderAHAAPT. So neither the number nor the text of the kind leads that
    // order; the number 100 before 200 only puts e2 ahead of e1.
    const QString e3 = F.Ersatzteil(
        h3, {{s("Art"), pTeil2}, {s("Hersteller"), pHer}, {s("ArtikelNummer"), s("100")}});
    const QString l1 = F.Leben(m1, {{s("VonDatum"), F.Datum(2010, 1, 1)}});
    // Made second but begins earlier, in 2005, so the order by start date is l2, l1.
    const QString l2 = F.Leben(m1, {{s("VonDatum"), F.Datum(2005, 1, 1)}});
    const QString l3 = F.Leben(m2);
    const QString d1 = F.Doku(m1), d2 = F.Doku(m1), d3 = F.Doku(m2);
    const QString f1 = F.Funktion(m1, {{s("Funktion"), pFktB}});
    const QString f2 = F.Funktion(m1, {{s("Funktion"), pFktA}});
    const QString f3 = F.Funktion(m2, {{s("Funktion"), pFktA}});
    const QString z1 = F.Zug(m1, {{s("Zug"), pZug}});
    const QString z2 = F.Zug(m2, {{s("Zug"), pZug}});
    const QString z3 = F.Zug(m1, {{s("Zug"), pZug2}});
    // Numbers and names run against each other: sorted by name, level 1 gives Autos, Busse, Loks
    // (k2, k5, k1) and level 2 gives Dampf, Elektro (k4, k3), while the numbers alone would put k1
    // and k3 first.
    const QString k1 = F.Kategorie(1, s("Top"), s("1"), s("Loks"));
    const QString k2 = F.Kategorie(1, s("Top"), s("2"), s("Autos"));
    const QString k3 = F.Kategorie(2, s("1"), s("1.1"), s("Elektro"));
    const QString k4 = F.Kategorie(2, s("1"), s("1.2"), s("Dampf"));
    const QString k5 = F.Kategorie(1, s("Top"), s("2"), s("Busse")); // a second number "2"
    // The first argument sets the order, the last one the group that DBSelListenAusgabeBereich
    // asks for: group 1 holds la1 and la3, at 2 and 3.
    const QString la1 = F.ListenSpalte(2, s("Hersteller"), 1);
    const QString la2 = F.ListenSpalte(1, s("Titel"), 2);
    const QString la3 = F.ListenSpalte(3, s("Baureihe"), 1);

    // Selects for a single row are marked as ordered as well, so a second copy of the row would
    // fail. DBSelErsatzteileVorgabe is asked twice because a preset may be used as the kind or as
    // the maker of a spare part. A key without rows, such as "4711" or a category without
    // children, must give an empty result and no error.
    Pruefe({
        {"DBSelModellID", [&] { return DBSelModellID(GlobaleDaten::DB(), m2); }, {m2}, true},
        {"DBSelHistorieID", [&] { return DBSelHistorieID(GlobaleDaten::DB(), h2); }, {h2}, true},
        {"DBSelHistorieModellID",
         [&] { return DBSelHistorieModellID(GlobaleDaten::DB(), m1); },
         {h1, h2},
         true},
        {"DBSelHistorieModellIDDatum",
         [&] { return DBSelHistorieModellIDDatum(GlobaleDaten::DB(), m1); },
         {h2, h1},
         true},
        {"DBSelHistorieVorgabe",
         [&] { return DBSelHistorieVorgabe(GlobaleDaten::DB(), pAktion); },
         {h1, h2},
         false},
        {"DBSelHistorieOrderATT",
         [&] { return DBSelHistorieOrderATT(GlobaleDaten::DB()); },
         {h3, h2, h1},
         true},
        {"DBSelErsatzteileID",
         [&] { return DBSelErsatzteileID(GlobaleDaten::DB(), e2); },
         {e2},
         true},
        {"DBSelErsatzteileHistorieID",
         [&] { return DBSelErsatzteileHistorieID(GlobaleDaten::DB(), h1); },
         {e1, e2},
         true},
        {"DBSelErsatzteileVorgabe (kind)",
         [&] { return DBSelErsatzteileVorgabe(GlobaleDaten::DB(), pTeil2); },
         {e3},
         false},
        {"DBSelErsatzteileVorgabe (maker)",
         [&] { return DBSelErsatzteileVorgabe(GlobaleDaten::DB(), pHer); },
         {e1, e2, e3},
         false},
        {"DBSelErsatzteileOrderAHAAPT",
         [&] { return DBSelErsatzteileOrderAHAAPT(GlobaleDaten::DB()); },
         {e2, e1, e3},
         true},
        {"DBSelLebenID", [&] { return DBSelLebenID(GlobaleDaten::DB(), l3); }, {l3}, true},
        {"DBSelLebenModellID",
         [&] { return DBSelLebenModellID(GlobaleDaten::DB(), m1); },
         {l1, l2},
         true},
        {"DBSelLebenModellIDVonBis",
         [&] { return DBSelLebenModellIDVonBis(GlobaleDaten::DB(), m1); },
         {l2, l1},
         true},
        {"DBSelLeben", [&] { return DBSelLeben(GlobaleDaten::DB()); }, {l1, l2, l3}, false},
        {"DBSelDokuID", [&] { return DBSelDokuID(GlobaleDaten::DB(), d2); }, {d2}, true},
        {"DBSelDokuModellID",
         [&] { return DBSelDokuModellID(GlobaleDaten::DB(), m1); },
         {d1, d2},
         true},
        {"DBSelDoku", [&] { return DBSelDoku(GlobaleDaten::DB()); }, {d1, d2, d3}, false},
        {"DBSelFunktionenID",
         [&] { return DBSelFunktionenID(GlobaleDaten::DB(), f3); },
         {f3},
         true},
        {"DBSelFunktionenModellID",
         [&] { return DBSelFunktionenModellID(GlobaleDaten::DB(), m1); },
         {f1, f2},
         true},
        {"DBSelFunktionenModellIDFunktion",
         [&] { return DBSelFunktionenModellIDFunktion(GlobaleDaten::DB(), m1); },
         {f2, f1},
         true},
        {"DBSelFunktionenVorgabe",
         [&] { return DBSelFunktionenVorgabe(GlobaleDaten::DB(), pFktA); },
         {f2, f3},
         false},
        {"DBSelZugbildungID",
         [&] { return DBSelZugbildungID(GlobaleDaten::DB(), z3); },
         {z3},
         true},
        {"DBSelZugbildungModellID",
         [&] { return DBSelZugbildungModellID(GlobaleDaten::DB(), m1); },
         {z1, z3},
         true},
        {"DBSelZugbildungZugID",
         [&] { return DBSelZugbildungZugID(GlobaleDaten::DB(), pZug); },
         {z1, z2},
         true},
        {"DBSelZugbildungVorgabe",
         [&] { return DBSelZugbildungVorgabe(GlobaleDaten::DB(), pZug2); },
         {z3},
         false},
        {"DBSelKategorienNummer",
         [&] { return DBSelKategorienNummer(GlobaleDaten::DB(), s("2")); },
         {k2, k5},
         true},
        {"DBSelKategorienMotherNummer",
         [&] { return DBSelKategorienMotherNummer(GlobaleDaten::DB(), s("1")); },
         {k3, k4},
         false},
        {"DBSelKategorienEbeneMother (Top)",
         [&] { return DBSelKategorienEbeneMother(GlobaleDaten::DB(), 1, s("Top")); },
         {k2, k5, k1},
         true},
        {"DBSelKategorienEbeneMother (level 2)",
         [&] { return DBSelKategorienEbeneMother(GlobaleDaten::DB(), 2, s("1")); },
         {k4, k3},
         true},
        {"DBSelKategorienEbeneMother (no children)",
         [&] { return DBSelKategorienEbeneMother(GlobaleDaten::DB(), 3, s("1.1")); },
         {},
         true},
        {"DBSelKategorien",
         [&] { return DBSelKategorien(GlobaleDaten::DB()); },
         {k1, k2, k3, k4, k5},
         false},
        {"DBSelVorgabewerteID",
         [&] { return DBSelVorgabewerteID(GlobaleDaten::DB(), pZug); },
         {pZug},
         true},
        {"DBSelVorgabewerteArt",
         [&] { return DBSelVorgabewerteArt(GlobaleDaten::DB(), s("Funktion")); },
         {pFktB, pFktA},
         true},
        {"DBSelListenAusgabe",
         [&] { return DBSelListenAusgabe(GlobaleDaten::DB()); },
         {la2, la1, la3},
         true},
        {"DBSelListenAusgabeBereich",
         [&] { return DBSelListenAusgabeBereich(GlobaleDaten::DB(), 1); },
         {la1, la3},
         true},
        {"DBSelModellID (no such ID)",
         [&] { return DBSelModellID(GlobaleDaten::DB(), s("4711")); },
         {},
         true},
    });
}

// The selects for many models at once: the list's order, a missing model without rows, a model
// listed twice read twice, each model's entries in their own order with ties by ID, spare parts
// in the order of their history entries, and an ID that JSON must escape.
TEST_P(DBSelectTest, ListSelectsReadManyModelsInTheListsOrder)
{
    ModellFabrik &F = *fabrik;
    const QString pFktA = F.Vorgabe(s("Funktion"), s("Licht"));
    const QString pFktB = F.Vorgabe(s("Funktion"), s("Horn"));
    const QString m1 = F.Modell();
    // The quote, the backslash and the umlaut have to survive the way into the list and back.
    const QString m2 = F.Modell({{s("ID"), s("a\"b\\c ä")}});
    const QString tag = F.Datum(2020, 1, 1);
    const QString h1 = F.Historie(m1, {{s("Datum"), F.Datum(2021, 1, 1)}});
    const QString h2 = F.Historie(m1, {{s("Datum"), tag}});
    const QString h3 = F.Historie(m1, {{s("Datum"), tag}}); // a tie with h2
    const QString h4 = F.Historie(m2);
    // e1 and e3 hang on h1 of 2021, e2 on h3 of 2020. The order of the history entries must win
    // over the order of the parts, so e2 comes before e1.
    const QString e1 = F.Ersatzteil(h1), e2 = F.Ersatzteil(h3), e3 = F.Ersatzteil(h1);
    const QString e4 = F.Ersatzteil(h4);
    const QString f1 = F.Funktion(m1, {{s("Funktion"), pFktB}});
    const QString f2 = F.Funktion(m1, {{s("Funktion"), pFktA}});
    const QString l1 = F.Leben(m1, {{s("VonDatum"), F.Datum(2010, 1, 1)}});
    const QString l2 = F.Leben(m1, {{s("VonDatum"), F.Datum(2005, 1, 1)}});
    const QString l3 = F.Leben(m2);
    const QString z1 = F.Zug(m1), z2 = F.Zug(m1);
    // A well-formed ID that no model has.
    const QString keines = ModellFabrik::NeueID();
    // The places count from 1: m2 on 1 and 4, the missing one on 2, m1 on 3.
    const QStringList liste = {m2, keines, m1, m2};

    // DBSelHistorieModelle traced: m2 gives h4, the missing model nothing, m1 gives h2 and h3
    // (same day, tie broken by ID) and then h1, and m2 at the end gives h4 again. An empty list of
    // models gives no rows.
    Pruefe({
        {"DBSelModelleIDs",
         [&] { return DBSelModelleIDs(GlobaleDaten::DB(), liste); },
         {m2, m1, m2},
         true},
        {"DBSelHistorieModelle",
         [&] { return DBSelHistorieModelle(GlobaleDaten::DB(), liste); },
         {h4, h2, h3, h1, h4},
         true},
        {"DBSelErsatzteileModelle",
         [&] { return DBSelErsatzteileModelle(GlobaleDaten::DB(), liste); },
         {e4, e2, e1, e3, e4},
         true},
        {"DBSelFunktionenModelle",
         [&] { return DBSelFunktionenModelle(GlobaleDaten::DB(), liste); },
         {f2, f1},
         true},
        {"DBSelLebenModelle",
         [&] { return DBSelLebenModelle(GlobaleDaten::DB(), liste); },
         {l3, l2, l1, l3},
         true},
        {"DBSelZugbildungModelle",
         [&] { return DBSelZugbildungModelle(GlobaleDaten::DB(), liste); },
         {z1, z2},
         true},
        {"DBSelModelleIDs (none)",
         [&] { return DBSelModelleIDs(GlobaleDaten::DB(), {}); },
         {},
         true},
    });
    // ListenPlatz is the place in the list asked for, not a running number of the rows: the
    // missing model leaves a gap at 2.
    EXPECT_EQ(Spalte(DBSelModelleIDs(GlobaleDaten::DB(), liste), s("ListenPlatz")),
              (QStringList {"1", "3", "4"}));
    // The three entries of m1 all carry place 3, so a caller can assign rows to the right place
    // even when a model is listed twice.
    EXPECT_EQ(Spalte(DBSelHistorieModelle(GlobaleDaten::DB(), liste), s("ListenPlatz")),
              (QStringList {"1", "3", "3", "3", "4"}));
    EXPECT_EQ(Spalte(DBSelErsatzteileModelle(GlobaleDaten::DB(), liste), s("ListenPlatz")),
              (QStringList {"1", "3", "3", "3", "4"}));
}

TEST_P(DBSelectTest, UsageSelectsFindAModelThroughEveryPresetColumn)
{
    ModellFabrik &F = *fabrik;
    // Would turn up in each result below if the select matched models that do not use the preset.
    F.Modell(); // uses nothing
    // The column name doubles as the kind of the preset. Models of earlier rounds stay in the
    // table, so the single expected row also shows that their presets are not mixed up.
    for (const QString &spalte : ModellVorgabeSpalten()) {
        SCOPED_TRACE(spalte.toStdString());
        const QString p = F.Vorgabe(spalte, s("Wert"));
        const QString m = F.Modell({{spalte, p}});
        EXPECT_EQ(Spalte(DBSelModellVorgabe(GlobaleDaten::DB(), p)), QStringList {m});
        EXPECT_TRUE(DBAvailModellVorgabe(GlobaleDaten::DB(), p));
    }
    // The columns that the old usage test left out keep a preset in use as well.
    for (const char *spalte : {"Massstab", "Lackierung", "Decoder", "Tender", "Mindestradius",
                               "GeschwindigkeitArt1", "GeschwindigkeitArt2", "GeschwindigkeitArt3"})
        EXPECT_TRUE(ModellVorgabeSpalten().contains(s(spalte), Qt::CaseInsensitive)) << spalte;
    // Has to be raised along with the list when Modelle gets another preset column.
    EXPECT_EQ(ModellVorgabeSpalten().size(), 26);

    const QString beide = F.Vorgabe(s("Hersteller"), s("Beides"));
    const QString m = F.Modell({{s("Hersteller"), beide}, {s("Haendler"), beide}});
    EXPECT_EQ(Spalte(DBSelModellVorgabe(GlobaleDaten::DB(), beide)),
              QStringList {m}); // one row, not two
}

// The key is compared as a value, whatever characters it holds; quotes and semicolons in it have
// no effect on the statement.
TEST_P(DBSelectTest, TextKeysAreBoundNeverSpliced)
{
    ModellFabrik &F = *fabrik;
    const QString text = s("O'Brien \"Spur 0\"; drop table Vorgabewerte; --");
    const QString p = F.Vorgabe(text, s("eins"));
    // Gives the second key something to find if its "or" were taken as a condition.
    F.Vorgabe(s("Hersteller"), s("harmlos"));
    EXPECT_EQ(Spalte(DBSelVorgabewerteArt(GlobaleDaten::DB(), text)), QStringList {p});
    EXPECT_TRUE(Spalte(DBSelVorgabewerteArt(GlobaleDaten::DB(), s("x' or '1'='1"))).isEmpty());
    // Both presets are still there, so the text of the first key was not carried out as a
    // statement.
    EXPECT_EQ(Anzahl(s("Vorgabewerte")), 2);
}

TEST_P(DBSelectTest, EmptyTextKeyMatchesEmptyTextButNotNull)
{
    ModellFabrik &F = *fabrik;
    const QString m = F.Modell();
    const QString leer = F.Historie(m, {{s("Aktion"), s("")}});
    // A QVariant that has the type QString but no value is stored as NULL. This entry must not
    // appear for either key below.
    F.Historie(m, {{s("Aktion"), QVariant(QMetaType(QMetaType::QString))}}); // NULL
    EXPECT_EQ(Spalte(DBSelHistorieVorgabe(GlobaleDaten::DB(), s(""))), QStringList {leer});
    // A null QString as key finds the same entry as the key above, so callers need not tell the
    // two apart.
    EXPECT_EQ(Spalte(DBSelHistorieVorgabe(GlobaleDaten::DB(), QString())), QStringList {leer});
}

TEST_P(DBSelectTest, ARefusedSelectRaisesTheDatabaseError)
{
    // Takes the table away so that the database itself refuses the statements below.
    db().SQLExecute(s("drop table Historie"));
    // The error has to come from the call itself, not only once rows are read. The second check
    // asks the same of the form that returns yes or no, which must not report a failure as "not
    // there".
    EXPECT_THROW(DBSelHistorieOrderATT(GlobaleDaten::DB()), gb::DBFehler);
    EXPECT_THROW(DBAvailHistorieID(GlobaleDaten::DB(), s("1")), gb::DBFehler);
    // The connection still reports the error after the exceptions have been caught.
    EXPECT_TRUE(db().Error());
}

INSTANTIATE_BOTH_KINDS(DBSelectTest);

// A suite of its own, because large objects and lo_unlink exist on PostgreSQL only.
class DBSelServerBilderTest : public DBInterfaceTest
{
};

// A server's picture objects read for many models at once, as a picture is read: the PNG
// column's object, and the JPEG column's only where that one is gone or holds no JPEG.
TEST_P(DBSelServerBilderTest, PictureObjectsAreReadAsAPictureIsRead)
{
    ModellFabrik &F = *fabrik;
    // FF D8 is how a JPEG begins. The blank after \xD8 is needed: a letter "a" right behind it
    // would be read as another hex digit.
    const QByteArray jpeg = QByteArrayLiteral("\xFF\xD8 a JPEG");
    // The length 14 is the 8 bytes of the PNG signature plus the 6 of " a PNG"; it must follow any
    // change to the text.
    const QByteArray png("\x89PNG\r\n\x1A\n a PNG", 14);
    QStringList ids;
    struct Objekte
    {
        // Object IDs as stored in the two columns of Bild1; a column that is NULL reads as 0.
        qint64 png;
        qint64 jpeg;
    };
    // Makes a model, adds it to the IDs asked for, and reads back the object IDs the row holds,
    // since the result is keyed by these. The digit added to each JPEG below makes the contents
    // distinct, so a mix-up between objects would show.
    const auto modell = [&](const QVariant &bildPng, const QVariant &bildJpeg) {
        const QString id = F.Modell({{s("Bild1PNG"), bildPng}, {s("Bild1JPEG"), bildJpeg}});
        ids << id;
        return Objekte {
            db().SelectWert(s("select Bild1PNG from Modelle where ID = ?"), {id}).toLongLong(),
            db().SelectWert(s("select Bild1JPEG from Modelle where ID = ?"), {id}).toLongLong()};
    };
    // The PNG column already leads to a JPEG, so the object of the JPEG column must not be read.
    const Objekte beideJpeg = modell(F.Bild(jpeg), F.Bild(jpeg + "2"));
    // Here the first object is a real PNG, so both are expected.
    const Objekte mitPng = modell(F.Bild(png), F.Bild(jpeg + "3"));
    const Objekte nurJpeg = modell(QVariant(), F.Bild(jpeg + "4"));
    const Objekte weg = modell(F.Bild(jpeg + "5"), F.Bild(jpeg + "6"));
    // Deletes the object but leaves its ID in the row. The read must pass over the dangling ID and
    // go on to the JPEG column.
    db().SQLSelect(s("select lo_unlink(?)"), {weg.png}).Close();
    // Has a picture in the second group only, so it adds nothing while just Bild1 is asked for.
    const QString zweites = F.Modell({{s("Bild2PNG"), F.Bild(jpeg + "7")}});
    ids << zweites;
    // The lambda has put this model into ids too, and removeLast takes it out again. The two lines
    // belong together: a model made in between would be the one removed.
    const Objekte nichtGefragt = modell(F.Bild(jpeg + "8"), QVariant());
    ids.removeLast();

    const QHash<qint64, QByteArray> objekte
        = DBInterface::DBSelBildObjekte(GlobaleDaten::DB(), ids, {s("Bild1")});
    // Five objects for four models: two for mitPng, one for each of the others. zweites is asked
    // for but contributes none.
    const QHash<qint64, QByteArray> erwartet = {{beideJpeg.png, jpeg},
                                                {mitPng.png, png},
                                                {mitPng.jpeg, jpeg + "3"},
                                                {nurJpeg.jpeg, jpeg + "4"},
                                                {weg.jpeg, jpeg + "6"}};
    EXPECT_EQ(objekte, erwartet);
    EXPECT_FALSE(objekte.contains(nichtGefragt.png));

    const qint64 zweitesBild
        = db().SelectWert(s("select Bild2PNG from Modelle where ID = ?"), {zweites}).toLongLong();
    // The same IDs with both groups now bring the picture of zweites.
    EXPECT_EQ(DBInterface::DBSelBildObjekte(GlobaleDaten::DB(), ids, {s("Bild1"), s("Bild2")})
                  .value(zweitesBild),
              jpeg + "7");
    EXPECT_TRUE(DBInterface::DBSelBildObjekte(GlobaleDaten::DB(), {}, {s("Bild1")}).isEmpty());
    // A group becomes part of a column name, which SQL cannot take as a bound value, so a name
    // that is not one of the known groups has to raise an error before it reaches the statement as
    // text.
    for (const char *gruppe : {"Bild5", "Bild1PNG) or (1=1", "Bild"})
        EXPECT_THROW(DBInterface::DBSelBildObjekte(GlobaleDaten::DB(), ids, {s(gruppe)}),
                     gb::DBFehler)
            << gruppe;
}

INSTANTIATE_KIND(DBSelServerBilderTest, gb::DBTyp::PostgreSQL);

// A plain test without the fixture, so no database is opened for it.
TEST(DBInterfaceOhneDatenbank, EveryOperationRaisesTheNilObjectError)
{
    // Comes first because tests that ran earlier in the same process may have left a database
    // open.
    TestUmgebung::Zuruecksetzen();
    // DB() is called inside each lambda, so the exception falls into EXPECT_THROW whether it comes
    // from there or from the operation. Selects, the count, the check for a record and the deletes
    // are all represented, as each could reach the database by a way of its own.
    const std::function<void()> aufrufe[] = {
        [] { DBSelModellID(GlobaleDaten::DB(), s("1")); },
        [] { DBSelModelle(GlobaleDaten::DB()); },
        [] { DBSelModelle(GlobaleDaten::DB(), ModellListenFilter {}); },
        [] { DBSelModelleAusgaben(GlobaleDaten::DB(), DiagrammFilter {}); },
        [] { DBCountErsatzteile(GlobaleDaten::DB(), {}, {}, {}, {}, {}, {}, {}); },
        [] { DBAvailModellID(GlobaleDaten::DB(), s("1")); },
        [] { DBDelModellID(GlobaleDaten::DB(), s("1")); },
        [] { DBDelFunktionenModellID(GlobaleDaten::DB(), s("1")); },
        [] { DBDelGeloeschtAll(GlobaleDaten::DB()); },
        [] { SetDelTable(GlobaleDaten::DB(), s("Modelle"), s("1")); },
        [] { DBSelGeloescht(GlobaleDaten::DB()); },
    };
    // Expects the exception for a missing database, not the DBFehler of a refused statement.
    for (const auto &f : aufrufe)
        EXPECT_THROW(f(), gb::KeineDatenbank);
}
