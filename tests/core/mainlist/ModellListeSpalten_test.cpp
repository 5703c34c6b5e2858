/*
 * Checks the field table behind the main list and the column titles built from the database. The
 * ModellListeFelder tests run without a fixture and hold the static fields against their lookup by
 * German title, the columns of the list query and the fields offered to a new database. The
 * ModellTitelTest tests write rows to ListenAusgabe, read them back with ErstelleModellTitel and,
 * for category names, pass the result to SetzeKategorienTitel, which changes it in place.
 * Throughout, titelNamen keeps the German keys that the list is built from, while ueberschriften
 * holds the headings shown.
 */
#include "ModellListeTestBasis.h"

#include "core/mainlist/ModellListeSpalten.h"
#include "core/prefs/ListenSpalten.h"
#include "core/prefs/ResourcenSpalten.h"
#include "core/schema/DBAnlegen.h"

#include <QSet>

#include <map>

using namespace ModellListe;

TEST(ModellListeFelder, KindsAndKeysAsTheListKnowsThem)
{
    std::map<Art, int> jeArt;
    QSet<QString> schluessel;
    for (const Feld &f : ListenSpalten::ListenFelder()) {
        ++jeArt[f.art];
        // The lookup ignores case, so two titles differing only in case would collide; folded into
        // one set they would leave fewer than 80 entries.
        schluessel.insert(s(f.deutsch).toCaseFolded());
    }
    EXPECT_EQ(ListenSpalten::ListenFelder().size(), 80u);
    EXPECT_EQ(schluessel.size(), 80);
    // The counts add up to the 80 fields. Comparing whole maps also fails when a field has a kind
    // that is not listed here.
    const std::map<Art, int> erwartet
        = {{Art::Text, 15},    {Art::Vorgabe, 23}, {Art::Kategorie, 5}, {Art::Betrag, 4},
           {Art::Ganzzahl, 3}, {Art::Anzahl, 1},   {Art::Mass, 9},      {Art::Jahr, 5},
           {Art::Datum, 6},    {Art::Flagge, 5},   {Art::Bild, 4}};
    EXPECT_EQ(jeArt, erwartet);

    int durchsucht = 0;
    for (const Feld &f : ListenSpalten::ListenFelder())
        durchsucht += WirdDurchsucht(f.art) ? 1 : 0;
    // 71 is the 80 fields less the 5 flags and the 4 pictures, the two kinds that are not
    // searched.
    EXPECT_EQ(durchsucht, 71);
}

TEST(ModellListeFelder, KeysAreFoundWithoutRegardToCase)
{
    struct Fall
    {
        const char *titel;
        const char *spalte;
        Art art;
    };
    // The lookup must go by title and not by column name: "Maschine" reads the column Motor,
    // whereas "motor" reads MotorTyp. "LÄNGE" needs case folding beyond ASCII.
    const Fall faelle[] = {
        {"Erstes Produktionsjahr", "ErstProduktJahr", Art::Jahr},
        {"LETZTES PRODUKTIONSJAHR", "LetztProduktJahr", Art::Jahr},
        {"Maschine", "Motor", Art::Text},
        {"motor", "MotorTyp", Art::Vorgabe},
        {"länge", "Laenge", Art::Mass},
        {"LÄNGE", "Laenge", Art::Mass},
        {"Betriebsnummer", "BetriebsNr", Art::Text},
        {"Bild 3", "Bild3", Art::Bild},
        {"Z-Stellung", "ZStellung", Art::Datum},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.titel);
        const Feld *feld = ListenSpalten::ListenFeld(s(f.titel));
        // Stops the test before the null pointer would be dereferenced below.
        ASSERT_NE(feld, nullptr);
        EXPECT_STREQ(feld->spalte, f.spalte);
        EXPECT_EQ(feld->art, f.art);
    }
    EXPECT_EQ(ListenSpalten::ListenFeld(s("Notiz")), nullptr);
    EXPECT_EQ(ListenSpalten::ListenFeld(s("Aktion (Historie)")), nullptr);
    EXPECT_EQ(ListenSpalten::ListenFeld(QString()), nullptr);
    EXPECT_EQ(BildNummer(*ListenSpalten::ListenFeld(s("Bild 3"))), 3);
    EXPECT_EQ(BildNummer(*ListenSpalten::ListenFeld(s("Baureihe"))), 0);
}

// The query selects, for every key, the column the cells read.
TEST(ModellListeFelder, EveryFieldIsSelectedByTheMainListQuery)
{
    EXPECT_EQ(DBInterface::ModellListenUeberschriften().size(),
              qsizetype(ListenSpalten::ListenFelder().size()));
    for (const Feld &f : ListenSpalten::ListenFelder()) {
        SCOPED_TRACE(f.deutsch);
        // The key goes in as lower case and the answer is lowered too, so neither side depends on
        // spelling.
        QStringList spalten = DBInterface::ModellListenSpalten(s(f.deutsch).toLower());
        for (QString &x : spalten)
            x = x.toLower();
        // A picture field takes three columns, for example bild3png, bild3jpeg and bild3pfad, in
        // any order; every other kind takes exactly one.
        if (f.art == Art::Bild) {
            EXPECT_EQ(spalten.size(), 3);
            for (const char *teil : {"PNG", "JPEG", "Pfad"})
                EXPECT_TRUE(spalten.contains((s(f.spalte) + s(teil)).toLower()));
        } else {
            EXPECT_EQ(spalten, QStringList {s(f.spalte).toLower()});
        }
    }
}

// Every field a new database offers for the main list is one the list knows.
TEST(ModellListeFelder, SeededMainListFieldsAreAllKnown)
{
    int angeboten = 0;
    for (const QString &eintrag : Resourcen::ResSpaltenDeutsch().split(QLatin1Char(';'))) {
        // Only entries that begin with "11" count here; the two characters are cut off and the
        // rest is the title to look up.
        if (!eintrag.startsWith(s("11")))
            continue;
        ++angeboten;
        EXPECT_NE(ListenSpalten::ListenFeld(eintrag.mid(2)), nullptr) << eintrag.toStdString();
    }
    // Covers the other direction: a field the list knows but the seed does not offer makes the
    // counts differ.
    EXPECT_EQ(angeboten, int(ListenSpalten::ListenFelder().size()));
}

TEST(ModellListeFelder, AlignmentSortAndSearchByKind)
{
    EXPECT_EQ(AusrichtungVon(Art::Betrag), Ausrichtung::Rechts);
    EXPECT_EQ(AusrichtungVon(Art::Jahr), Ausrichtung::Rechts);
    EXPECT_EQ(AusrichtungVon(Art::Anzahl), Ausrichtung::Rechts);
    EXPECT_EQ(AusrichtungVon(Art::Datum), Ausrichtung::Standard);
    EXPECT_EQ(AusrichtungVon(Art::Flagge), Ausrichtung::Zentriert);
    EXPECT_EQ(AusrichtungVon(Art::Text), Ausrichtung::Standard);
    EXPECT_FALSE(WirdDurchsucht(Art::Flagge));
    EXPECT_FALSE(WirdDurchsucht(Art::Bild));
    EXPECT_TRUE(WirdDurchsucht(Art::Kategorie));
}

class ModellTitelTest : public ModellListeTest
{
protected:
    // Adds one row to ListenAusgabe. A column appears only if modelliste and inModellListe are
    // both true and bereich is 1. Steckbrief and ExportHTML are set in every row, so they cannot
    // be what keeps a column out.
    void spalteAn(int nummer, const char *deutsch, const char *englisch, bool modellListe,
                  bool inModellListe, int bereich = 1)
    {
        db().InsertRecord(s("ListenAusgabe"),
                          {{s("ID"), ModellFabrik::NeueID()},
                           {s("Nummer"), nummer},
                           {s("FeldDeutsch"), s(deutsch)},
                           {s("FeldEnglisch"), s(englisch)},
                           {s("Bereich"), bereich},
                           {s("InModellListe"), inModellListe},
                           {s("ModellListe"), modellListe},
                           {s("Steckbrief"), true},
                           {s("ExportHTML"), true}});
    }
};

TEST_P(ModellTitelTest, NewDatabaseShowsItsFourteenColumnsInBothLanguages)
{
    DBAnlegen::ListenInit(&db());
    const QStringList initial = Resourcen::ResSpaltenInitial().split(QLatin1Char(';'));

    const Spalten de = ErstelleModellTitel(db(), true);
    EXPECT_EQ(de.titelNamen.size(), 14);
    // Compared as sets because only the choice of columns matters here; the size check before it
    // would catch a duplicate that a set hides.
    EXPECT_EQ(QSet<QString>(de.titelNamen.begin(), de.titelNamen.end()),
              QSet<QString>(initial.begin(), initial.end()));
    EXPECT_EQ(de.ueberschriften, de.titelNamen);

    const Spalten en = ErstelleModellTitel(db(), false);
    EXPECT_EQ(en.titelNamen, de.titelNamen);
    // The two lists run in parallel, so the position of the German key finds its English heading.
    EXPECT_EQ(en.ueberschriften.at(en.titelNamen.indexOf(s("Gesellschaft"))), s("Railway"));
    EXPECT_EQ(en.ueberschriften.at(en.titelNamen.indexOf(s("Kaufpreis"))), s("Purchase Price"));
}

TEST_P(ModellTitelTest, OnlyFieldsSwitchedOnAndAllowedBecomeColumnsInTheirOrder)
{
    // The numbers are inserted out of order on purpose: 1, 3 and 5 remain and must come out as
    // Baureihe, Länge, Anzahl.
    spalteAn(3, "Länge", "Length", true, true);
    spalteAn(1, "Baureihe", "Class", true, true);
    spalteAn(2, "Hersteller", "Maker", true, false); // not allowed
    spalteAn(4, "Kaufpreis", "Price", false, true); // not switched on
    spalteAn(5, "Anzahl", "Number", true, true);
    spalteAn(6, "Aktion (Historie)", "Action", true, true, 2); // another area

    const Spalten en = ErstelleModellTitel(db(), false);
    EXPECT_EQ(en.titelNamen, liste("Baureihe;Länge;Anzahl"));
    EXPECT_EQ(en.ueberschriften, liste("Class;Length;Number"));
}

TEST_P(ModellTitelTest, AtMostSixtyOneColumns)
{
    gb::Transaktion tx(db());
    for (int i = 1; i <= 70; ++i) {
        // The byte array has to outlive the call, since constData() points into it.
        const QByteArray titel = QString::number(i).toUtf8();
        spalteAn(i, titel.constData(), titel.constData(), true, true);
    }
    ASSERT_TRUE(tx.Commit());
    const Spalten sp = ErstelleModellTitel(db(), true);
    // Number and title are the same, so "61" at the end shows that the cut drops the highest
    // numbers, 62 to 70.
    ASSERT_EQ(sp.titelNamen.size(), 61);
    EXPECT_EQ(sp.titelNamen.first(), s("1"));
    EXPECT_EQ(sp.titelNamen.last(), s("61"));
}

TEST_P(ModellTitelTest, NoColumnSwitchedOnGivesNoColumnAndNoRow)
{
    spalteAn(1, "Baureihe", "Class", false, true);
    // With a model present, the zero rows below come from the missing columns and not from an
    // empty database.
    F().Modell({{s("Baureihe"), s("BR 01")}});
    Spalten sp = ErstelleModellTitel(db(), true);
    EXPECT_TRUE(sp.titelNamen.isEmpty());
    SetzeKategorienTitel(sp);
    EXPECT_TRUE(sp.ueberschriften.isEmpty());

    const Tabelle t = bau(sp.titelNamen);
    EXPECT_EQ(t.ZeilenAnzahl(), 0);
    EXPECT_EQ(t.SpaltenAnzahl(), 0);
    const Anzeige a = AnzahlAusgabe(db(), t, {});
    EXPECT_TRUE(a.text.isEmpty());
    EXPECT_EQ(a.farbe, GlobaleDaten::Schwarz);
}

TEST_P(ModellTitelTest, CategoryColumnsCarryTheUsersLevelNamesInEveryLanguage)
{
    spalteAn(1, "Kategorie 1", "Category 1", true, true);
    spalteAn(2, "Kategorie 2", "Category 2", true, true);
    spalteAn(3, "Baureihe", "Class", true, true);
    // Only level 1 gets a name. Level 2 falls back to "Categorie 2" in both languages, replacing
    // the heading stored in ListenAusgabe.
    vor->SetKategorienName(1, s("Zustand"));
    for (bool deutsch : {true, false}) {
        Spalten sp = ErstelleModellTitel(db(), deutsch);
        SetzeKategorienTitel(sp);
        EXPECT_EQ(sp.ueberschriften.at(0), s("Zustand"));
        EXPECT_EQ(sp.ueberschriften.at(1), s("Categorie 2"));
        EXPECT_EQ(sp.ueberschriften.at(2), deutsch ? s("Baureihe") : s("Class"));
        // The keys must survive the renaming, because the build finds its fields by them.
        EXPECT_EQ(sp.titelNamen, liste("Kategorie 1;Kategorie 2;Baureihe"));
    }
}

INSTANTIATE_BOTH_KINDS(ModellTitelTest);
