/*
 * Checks the category tree on a database: listing a level, inserting with a copy of a sibling's
 * subtree, renaming, deleting and the test for use. Rows are linked by number and mother number,
 * with the level stored beside them, so the cases can also plant loops and trees deeper than
 * usual. Names are read back through Ebene, while row counts come straight from SQL, which also
 * shows rows that no longer hang on the tree. The counts rely on each case starting with empty
 * tables.
 */
#include "KatalogTestBasis.h"

#include "core/catalog/Kategorien.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"

namespace {
QString s(const char *t)
{
    return QString::fromUtf8(t);
}
} // namespace

class KategorienBaumTest : public KatalogTest
{
protected:
    // A tree: A (level 1) with children A1, A2; A1 with A1a, A1b; B without children.
    void Baum()
    {
        // The arguments are level, mother's number, own number and name. Mothers are written
        // before their children, six rows in all.
        fabrik->Kategorie(1, s("Top"), s("a"), s("A"));
        fabrik->Kategorie(1, s("Top"), s("b"), s("B"));
        fabrik->Kategorie(2, s("a"), s("a1"), s("A1"));
        fabrik->Kategorie(2, s("a"), s("a2"), s("A2"));
        fabrik->Kategorie(3, s("a1"), s("a1a"), s("A1a"));
        fabrik->Kategorie(3, s("a1"), s("a1b"), s("A1b"));
    }
    // Keeps the order in which Ebene delivers the rows, so a comparison checks the sorting as well
    // as the content.
    QStringList Namen(qint64 ebene, const QString &mother)
    {
        QStringList n;
        for (const auto &k : Kategorien(GlobaleDaten::DB()).Ebene(ebene, mother))
            n.append(k.wert);
        return n;
    }
    int Zeilen() { return Zaehle(s("select count(*) from Kategorien")); }
    int Geloescht() { return Zaehle(s("select count(*) from Geloescht")); }
};

TEST_P(KategorienBaumTest, EbeneListetNachNamen)
{
    Baum();
    EXPECT_EQ(Namen(1, s("Top")), (QStringList {s("A"), s("B")}));
    EXPECT_EQ(Namen(2, s("a")), (QStringList {s("A1"), s("A2")}));
    // Level and mother must both match: Top has children, but they are on level 1.
    EXPECT_TRUE(Namen(2, s("Top")).isEmpty());
}

TEST_P(KategorienBaumTest, EinfuegenKopiertDenUnterbaumDesGeschwisters)
{
    Baum();
    const QString neu = Kategorien(GlobaleDaten::DB()).Einfuegen(1, s("Top"), s("a"), s("New"));
    // Six planted rows, then the new one and the copies of A1, A2, A1a and A1b: 1 + 4 = 5 more.
    EXPECT_EQ(Zeilen(), 6 + 5);
    EXPECT_EQ(Namen(2, neu), (QStringList {s("A1"), s("A2")}));
    QString kopieA1;
    for (const auto &k : Kategorien(GlobaleDaten::DB()).Ebene(2, neu))
        if (k.wert == s("A1"))
            kopieA1 = k.nummer;
    // The copy needs a number of its own; with the old one, its children and those of the original
    // would hang on the same mother.
    EXPECT_NE(kopieA1, s("a1"));
    EXPECT_EQ(Namen(3, kopieA1), (QStringList {s("A1a"), s("A1b")}));
    // The new row: its ID differs from its number, invalid take-over date.
    gb::RowSet rs = DBInterface::DBSelKategorienNummer(GlobaleDaten::DB(), neu);
    ASSERT_FALSE(rs.AfterLastRow());
    EXPECT_NE(rs.Text(s("ID")), neu);
    EXPECT_EQ(rs.Text(s("MotherNummer")), s("Top"));
    EXPECT_EQ(rs.Integer(s("Ebene")), 1);
    EXPECT_EQ(rs.Date(s("Eingearbeitet")).date().year(), 1715);
    // The original subtree is untouched.
    EXPECT_EQ(Namen(3, s("a1")), (QStringList {s("A1a"), s("A1b")}));
}

TEST_P(KategorienBaumTest, EinfuegenOhneGeschwisterLegtEineZeileAn)
{
    // The empty sibling number means there is no subtree to copy, so a single row is added.
    const QString neu = Kategorien(GlobaleDaten::DB()).Einfuegen(1, s("Top"), {}, s("New"));
    EXPECT_EQ(Zeilen(), 1);
    EXPECT_EQ(Namen(1, s("Top")), QStringList {s("New")});
    EXPECT_FALSE(neu.isEmpty());
}

TEST_P(KategorienBaumTest, KopierenEndetBeiEinerSchleife)
{
    // x's child y points back at x as its child: a loop in the stored links.
    fabrik->Kategorie(1, s("Top"), s("x"), s("X"));
    fabrik->Kategorie(2, s("x"), s("y"), s("Y"));
    fabrik->Kategorie(3, s("y"), s("x"), s("X again"));
    Kategorien(GlobaleDaten::DB()).Einfuegen(1, s("Top"), s("x"), s("New"));
    // The three planted rows, the new one and at most one copy of each planted row. The bound
    // leaves open how many copies are made, but not that copying stops.
    EXPECT_LE(Zeilen(), 3 + 1 + 3);
    // Only y counts: the way back to x neither adds the start to its own descendants nor leads
    // round again.
    EXPECT_EQ(Kategorien(GlobaleDaten::DB()).Nachkommen(s("x")).size(), 1);
}

TEST_P(KategorienBaumTest, UmbenennenSpeichertDenNamenWieGegeben)
{
    Baum();
    const struct
    {
        // An empty name, the name a sibling already has, both kinds of quotes, and characters
        // beyond ASCII: each must come back unchanged.
        const char *name;
    } faelle[] = {{""}, {"A2"}, {"Quote \" and 'apostrophe'"}, {"Ünïcödé ✓ 日本"}};
    for (const auto &f : faelle) {
        EXPECT_TRUE(Kategorien(GlobaleDaten::DB()).Umbenennen(s("a1"), s(f.name)));
        EXPECT_EQ(db().SelectWert(s("select Wert from Kategorien where Nummer = 'a1'")).toString(),
                  s(f.name));
    }
    // An unknown number changes no row and is reported as false.
    EXPECT_FALSE(Kategorien(GlobaleDaten::DB()).Umbenennen(s("gibtsnicht"), s("X")));
}

TEST_P(KategorienBaumTest, LoeschenEntferntDenUnterbaumUndProtokolliert)
{
    Baum();
    EXPECT_TRUE(Kategorien(GlobaleDaten::DB()).Loesche(s("a")));
    // Only B stays; A, A1, A2, A1a and A1b are gone, and each has its own entry in Geloescht.
    EXPECT_EQ(Zeilen(), 1);
    EXPECT_EQ(Geloescht(), 5);
    EXPECT_EQ(Zaehle(s("select count(*) from Geloescht where LoeschTabelle = 'Kategorien'")), 5);
}

TEST_P(KategorienBaumTest, BenutzteKategorieOderNachkommeWirdNichtGeloescht)
{
    // A model that holds only a descendant (not the whole path) still keeps the tree.
    const struct
    {
        // Column and level need not agree: a2 sits on level 2 but is entered in Kategorie5. The
        // search therefore has to look for each number of the subtree in each column.
        const char *spalte;
        const char *nummer;
    } faelle[] = {{"Kategorie1", "a"}, {"Kategorie3", "a1b"}, {"Kategorie5", "a2"}};
    for (const auto &f : faelle) {
        Baum();
        const QString m = fabrik->Modell({{s(f.spalte), s(f.nummer)}});
        EXPECT_TRUE(Kategorien(GlobaleDaten::DB()).InBenutzung(s("a"))) << f.spalte;
        EXPECT_FALSE(Kategorien(GlobaleDaten::DB()).Loesche(s("a"))) << f.spalte;
        // A refused deletion must leave all six rows and write no log entry.
        EXPECT_EQ(Zeilen(), 6);
        EXPECT_EQ(Geloescht(), 0);
        // Without this, the model of one round would keep the tree in use in the next, and Baum
        // would plant its rows twice.
        db().SQLExecute(s("delete from Modelle"));
        db().SQLExecute(s("delete from Kategorien"));
    }
    Baum();
    fabrik->Modell({{s("Kategorie1"), s("b")}});
    // Use of the neighbour B does not count for A.
    EXPECT_FALSE(Kategorien(GlobaleDaten::DB()).InBenutzung(s("a")));
}

TEST_P(KategorienBaumTest, InBenutzungUndLoeschenEndenBeiEinerSchleife)
{
    fabrik->Kategorie(1, s("Top"), s("x"), s("X"));
    fabrik->Kategorie(2, s("x"), s("y"), s("Y"));
    fabrik->Kategorie(3, s("y"), s("x"), s("X again"));
    EXPECT_FALSE(Kategorien(GlobaleDaten::DB()).InBenutzung(s("x")));
    EXPECT_TRUE(Kategorien(GlobaleDaten::DB()).Loesche(s("x")));
    // Two rows share the number x, and both have to go along with y.
    EXPECT_EQ(Zeilen(), 0);
}

TEST_P(KategorienBaumTest, TieferUndBreiterBaum)
{
    // Eight levels deep (more than the five the program makes) and 300 children wide.
    ASSERT_TRUE(db().Begin());
    // Each row becomes the mother of the next, giving the chain t1 to t8. The transaction around
    // the 308 inserts spares a commit for each.
    QString mother = s("Top");
    for (int e = 1; e <= 8; ++e) {
        const QString n = s("t%1").arg(e);
        fabrik->Kategorie(e, mother, n, n);
        mother = n;
    }
    for (int i = 0; i < 300; ++i)
        fabrik->Kategorie(2, s("t1"), s("w%1").arg(i), s("W%1").arg(i, 3, 10, QLatin1Char('0')));
    ASSERT_TRUE(db().Commit());
    // t2 to t8 make 7, and the 300 wide children come on top; t1 itself is not counted.
    EXPECT_EQ(Kategorien(GlobaleDaten::DB()).Nachkommen(s("t1")).size(), 7 + 300);
    // Direct children only: t2 and the 300 others.
    EXPECT_EQ(Kategorien(GlobaleDaten::DB()).Ebene(2, s("t1")).size(), 301u);
    // The model names the deepest row, so its use must be found from t1 across seven steps.
    fabrik->Modell({{s("Kategorie5"), s("t8")}});
    EXPECT_TRUE(Kategorien(GlobaleDaten::DB()).InBenutzung(s("t1")));
    db().SQLExecute(s("delete from Modelle"));
    EXPECT_TRUE(Kategorien(GlobaleDaten::DB()).Loesche(s("t1")));
    EXPECT_EQ(Zeilen(), 0);
}

TEST_P(KategorienBaumTest, FehlgeschlagenesEinfuegenHinterlaesstNichts)
{
    Baum();
    // A unique index on the names makes the second copy of "A1a" fail midway.
    db().SQLExecute(s("create unique index KatNamen on Kategorien (Wert)"));
    EXPECT_THROW(Kategorien(GlobaleDaten::DB()).Einfuegen(1, s("Top"), s("a"), s("New")),
                 gb::DBFehler);
    // The new row and the copies written before the failure are gone again, so Einfuegen works as
    // a whole or not at all.
    EXPECT_EQ(Zeilen(), 6);
}

// Parameterised cases run only when instantiated; this covers both kinds for the whole class.
INSTANTIATE_BOTH_KINDS(KategorienBaumTest);
