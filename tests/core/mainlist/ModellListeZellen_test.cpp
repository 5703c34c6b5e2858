/*
 * Builds the main list from models in a fresh database and compares the text, alignment and
 * picture of its cells with fixed expectations. The tests store values through the factory, or
 * through direct SQL where a value has to bypass it, then call bau() with German titles and read
 * the table by row and column. What a cell shows also depends on the settings in vor, on the
 * preset cache in GlobaleDaten and, for dates, must not depend on the time zone, so these are set
 * before a build and the list is built again after a change. Tests with several models mostly find
 * their rows by ID through zeile().
 */
#include "ModellListeTestBasis.h"

#include "core/prefs/ListenSpalten.h"
#include "support/FesteZone.h"
#include "support/JedesFeld.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

using namespace ModellListe;

namespace {

// Encodes a picture of one colour in memory. The format is named explicitly because a buffer has
// no file name from which QImage could derive it.
QByteArray png(int breite, int hoehe, QColor farbe = Qt::red)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(farbe);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

} // namespace

using ModellListeZellenTest = ModellListeTest;

// Every field that may be a column shows its cell as it did, in lists of forty columns.
TEST_P(ModellListeZellenTest, EveryFieldOfTheSeededTableShowsItsCellAsItDid)
{
    // Constructed before the builds because it puts the model into the database through the
    // factory; the lists below then have exactly one row.
    const JedesFeld jedes(F());
    QStringList titel;
    for (const ListenSpalten::Spalte &z : ListenSpalten::Alle()) {
        if (z.Hat(ListenSpalten::InModellListe))
            titel << s(z.deutsch);
    }
    ASSERT_EQ(titel.size(), qsizetype(ListenSpalten::ListenFelder().size()));
    QString zellen;
    // The second part takes everything from position 40 on, so a field added to the table is still
    // shown in one of the two lists.
    for (const QStringList &teil : {titel.mid(0, 40), titel.mid(40)}) {
        const Tabelle t = bau(teil);
        ASSERT_EQ(t.ZeilenAnzahl(), 1);
        for (int c = 0; c < t.SpaltenAnzahl(); ++c)
            zellen += teil.at(c) + QLatin1Char('\t') + t.Text(0, c) + QLatin1Char('\n');
    }
    // The macro is joined to the path as adjacent string literals, so it has to be a string
    // literal itself.
    QFile f(s(GB_QUELLORDNER "/tests/data/mainlist/zellen_jedes_feld.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(jedes.OhneIDs(zellen), QString::fromUtf8(f.readAll()));
}

// One model with a value of every kind; each shown column gets its cell.
TEST_P(ModellListeZellenTest, EveryKindOfColumnShowsItsValue)
{
    const QString achsfolge = F().Vorgabe(s("Achsfolge"), s("Bo'Bo'"));
    const QString motor = F().Vorgabe(s("MotorTyp"), s("Diesel"));
    const QString ladegut = F().Vorgabe(s("LadeGut"), s("Kohle"));
    const QString weg = F().Vorgabe(s("Hersteller"), s("gelöscht"));
    // The preset is deleted while the model below still refers to its ID, so the Hersteller cell
    // has to cope with an ID that finds nothing and stay empty.
    db().SQLExecute(s("delete from Vorgabewerte where ID = ?"), {weg});
    // Creates the level 1 entry that the model refers to by "1"; its text "Dampf" is what the cell
    // shows. The key "fehlt" at level 2 has no entry and gives an empty cell.
    F().Kategorie(1, s("Top"), s("1"), s("Dampf"));

    F().Modell({{s("Aufschrift"), s("Deutsche Bundesbahn")},
                {s("Abnahme"), F().Datum(1956, 3, 1, 14, 30)},
                {s("Achsfolge"), achsfolge},
                {s("DigitalAdresse"), s("03")},
                {s("AktuellerWert"), 1234567},
                {s("KatalogPreis"), -5},
                {s("KaufPreis"), 0},
                {s("AngAchsen"), 4},
                {s("Haftreifen"), 0},
                {s("Anzahl"), 2},
                {s("Anzug"), 12.0},
                {s("Laenge"), 16.5},
                {s("Gewicht"), 0.0},
                {s("Geschwindigkeit1"), 1.234567},
                {s("Baujahr"), 987},
                {s("LetztBaujahr"), 0},
                {s("ErstBaujahr"), 10000},
                {s("ErstProduktJahr"), 1990},
                {s("KaufDatum"), F().Datum(1715, 6, 1)},
                {s("VerkaufsDatum"), F().Datum(2021, 12, 24)},
                {s("Gesupert"), true},
                {s("Sound"), false},
                {s("Kategorie1"), s("1")},
                {s("Kategorie2"), s("fehlt")},
                {s("Hersteller"), weg},
                {s("Motor"), s("V 8")},
                {s("MotorTyp"), motor},
                {s("LadeGut"), ladegut},
                {s("BetriebsNr"), s("E 10 005")},
                {s("SerienNummer"), s("007")}});

    struct Fall
    {
        const char *titel;
        const char *text;
        Ausrichtung ausrichtung;
    };
    // Zero depends on the kind: an amount, a whole number such as Haftreifen and a measure show
    // nothing, whereas the year 0 shows "0000". The year 987 is padded to "0987", and 10000, which
    // needs five digits, shows nothing. Amounts are stored in hundredths, so 1234567 gives
    // "12'345,67" and -5 gives "-0,05". Measures keep six significant digits: 1.234567 becomes
    // "1,23457". A set flag is a centred "X", but an unset one is empty with standard alignment.
    const Fall faelle[] = {
        {"Aufschrift", "Deutsche Bundesbahn", Ausrichtung::Standard},
        {"Abnahme", "01.03.1956", Ausrichtung::Standard},
        {"Achsfolge", "Bo'Bo'", Ausrichtung::Standard},
        {"Adresse (Digital)", "03", Ausrichtung::Standard},
        {"Aktueller Wert", "12'345,67", Ausrichtung::Rechts},
        {"Katalogpreis", "-0,05", Ausrichtung::Rechts},
        {"Kaufpreis", "", Ausrichtung::Rechts},
        {"Angetriebene Achsen", "4", Ausrichtung::Rechts},
        {"Haftreifen", "", Ausrichtung::Rechts},
        {"Anzahl", "2", Ausrichtung::Rechts},
        {"Anzugskraft", "12", Ausrichtung::Rechts},
        {"Länge", "16,5", Ausrichtung::Rechts},
        {"Gewicht (Original)", "", Ausrichtung::Rechts},
        {"Geschwindigkeit 1", "1,23457", Ausrichtung::Rechts},
        {"Baujahr", "0987", Ausrichtung::Rechts},
        {"Letztes Baujahr", "0000", Ausrichtung::Rechts},
        {"Erstes Baujahr", "", Ausrichtung::Rechts},
        {"Erstes Produktionsjahr", "1990", Ausrichtung::Rechts},
        {"Kaufdatum", "", Ausrichtung::Standard},
        {"Verkaufsdatum", "24.12.2021", Ausrichtung::Standard},
        {"Gesupert", "X", Ausrichtung::Zentriert},
        {"Sound", "", Ausrichtung::Standard},
        {"Rauchgenerator", "", Ausrichtung::Standard},
        {"Kategorie 1", "Dampf", Ausrichtung::Standard},
        {"Kategorie 2", "", Ausrichtung::Standard},
        {"Hersteller", "", Ausrichtung::Standard},
        {"Maschine", "V 8", Ausrichtung::Standard},
        {"Motor", "Diesel", Ausrichtung::Standard},
        {"Ladegut", "Kohle", Ausrichtung::Standard},
        {"Betriebsnummer", "E 10 005", Ausrichtung::Standard},
        {"Seriennummer", "007", Ausrichtung::Standard},
        {"Bild 1", "", Ausrichtung::Standard},
        {"Notiz", "", Ausrichtung::Standard},
    };
    QStringList titel;
    for (const Fall &f : faelle)
        titel << s(f.titel);
    const Tabelle t = bau(titel);
    ASSERT_EQ(t.ZeilenAnzahl(), 1);
    // "Notiz" is not a field the list knows, yet it still takes up a column. Without that, the
    // index i would no longer match the cases.
    ASSERT_EQ(t.SpaltenAnzahl(), int(std::size(faelle)));
    for (int i = 0; i < t.SpaltenAnzahl(); ++i) {
        SCOPED_TRACE(faelle[i].titel);
        EXPECT_EQ(t.Text(0, i), s(faelle[i].text));
        EXPECT_EQ(t.AusrichtungVon(0, i), faelle[i].ausrichtung);
        EXPECT_TRUE(t.Bild(0, i).isNull());
    }
    EXPECT_FALSE(t.ID(0).isEmpty());
    // The column just past the last shown one holds the model's ID; ids() in the test fixture
    // relies on this.
    EXPECT_EQ(t.Text(0, t.SpaltenAnzahl()), t.ID(0));
}

// SQLite keeps a value in whatever storage class it was written with: texts in number and date
// columns, fractions in whole-number columns, NULL anywhere. Each reads as its value would.
// The server keeps every column's own type: SQLite only.
using ModellListeZellenSqliteTest = ModellListeTest;
// The cases of this fixture run for SQLite alone, because the updates below write texts and
// fractions into columns of other types.
INSTANTIATE_KIND(ModellListeZellenSqliteTest, gb::DBTyp::SQLite);

TEST_P(ModellListeZellenSqliteTest, ValuesOfAnyStorageClassReadAsTheirValue)
{
    const QString laender = F().Vorgabe(s("Gesellschaft"), s("Länderbahn"));
    const QString a = F().Modell({{s("Gesellschaft"), laender}});
    const QString b = F().Modell({{s("Gesellschaft"), laender}});
    // Fractions are cut and not rounded: 2.5 axles show "2" and a count of 7.9 shows "7". A text
    // that is no number reads as zero, which gives "0000" for the year and an empty cell for the
    // length. A date without a clock time is still a date, and "true" and "T" both count as a set
    // flag.
    db().SQLExecute(
        s("update Modelle set Aufschrift = ?, AngAchsen = ?, Baujahr = ?, Laenge = ?,"
          " Abnahme = ?, Gesupert = ?, Sound = ?, Rauchgenerator = NULL,"
          " Anzahl = ? where ID = ?"),
        {s("Grüße aus Köln"), 2.5, s("kein"), s("x"), s("2001-02-03"), s("true"), s("T"), 7.9, a});
    // The counterpart row: 1815.0 reads as the year 1815, and a date with month 13 and day 40
    // shows nothing. NULL leaves most cells empty, but the count shows "0".
    db().SQLExecute(s("update Modelle set Aufschrift = NULL, AngAchsen = NULL, Baujahr = 1815.0,"
                      " Laenge = NULL, Abnahme = ?, Gesupert = 0, Sound = NULL, Anzahl = NULL"
                      " where ID = ?"),
                    {s("2001-13-40 00:00:00"), b});

    const QStringList titel = liste("Aufschrift;Angetriebene Achsen;Baujahr;Länge;Abnahme;"
                                    "Gesupert;Sound;Rauchgenerator;Anzahl;Gesellschaft");
    const Tabelle t = bau(titel);
    ASSERT_EQ(t.ZeilenAnzahl(), 2);
    // The build has no sort column, so each model's row is looked up; -1 would mean that it is not
    // listed.
    const int ra = zeile(t, a);
    const int rb = zeile(t, b);
    ASSERT_GE(ra, 0);
    ASSERT_GE(rb, 0);
    // Splitting keeps empty parts, so every semicolon holds a position and both lists have one
    // entry for each of the ten titles.
    const QStringList erwartetA = liste("Grüße aus Köln;2;0000;;03.02.2001;X;X;;7;Länderbahn");
    const QStringList erwartetB = liste(";;1815;;;;;;0;Länderbahn");
    for (int i = 0; i < titel.size(); ++i) {
        SCOPED_TRACE(titel.at(i).toStdString());
        EXPECT_EQ(t.Text(ra, i), erwartetA.at(i));
        EXPECT_EQ(t.Text(rb, i), erwartetB.at(i));
    }
    EXPECT_EQ(t.ID(ra), a);
}

TEST_P(ModellListeZellenTest, CellsFollowTheCurrencyAndDateSettings)
{
    F().Modell(
        {{s("KaufPreis"), 1234567}, {s("KaufDatum"), F().Datum(1956, 3, 1)}, {s("Laenge"), 16.25}});
    const QStringList titel = liste("Kaufpreis;Kaufdatum;Länge");
    struct Fall
    {
        const char *trenn;
        const char *tausender;
        const char *stellen;
        int datumFormat;
        const char *preis;
        const char *datum;
        const char *laenge;
    };
    // The number of places only moves the separator through the stored whole number and rounds
    // nothing: 1234567 shows "12'345,67" with two places, "123456.7" with one and "1.234.567" with
    // none. The length takes over the decimal separator but neither the thousands mark nor the
    // number of places, so 16.25 keeps both its digits.
    const Fall faelle[] = {
        {",", "'", "2", 0, "12'345,67", "01.03.1956", "16,25"},
        {".", ",", "2", 1, "12,345.67", "01/03/1956", "16.25"},
        {".", "", "1", 2, "123456.7", "03/01/1956", "16.25"},
        {",", ".", "0", 3, "1.234.567", "1956/03/01", "16,25"},
    };
    // The model is written once and only the settings change, so each build has to read them
    // afresh.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.datumFormat);
        vor->SetWaehrungTrenn(s(f.trenn));
        vor->SetWaehrungTausender(s(f.tausender));
        vor->SetWaehrungNachstellen(s(f.stellen));
        vor->SetDatumFormat(f.datumFormat);
        const Tabelle t = bau(titel);
        ASSERT_EQ(t.ZeilenAnzahl(), 1);
        EXPECT_EQ(t.Text(0, 0), s(f.preis));
        EXPECT_EQ(t.Text(0, 1), s(f.datum));
        EXPECT_EQ(t.Text(0, 2), s(f.laenge));
    }
}

// Values that a faster reading of the cells could get wrong show alike on both kinds: NULL in
// every kind of column, the empty text, texts beyond ASCII, a midnight that Sao Paulo skipped,
// negative amounts, marks.
TEST_P(ModellListeZellenTest, TrickyValuesShowAlikeOnBothKinds)
{
    const QString h = F().Vorgabe(s("Hersteller"), s("Märklin"));
    F().Kategorie(1, s("Top"), s("1"), s("Dampf ö"));
    // The clock time as the program stores it, read back below in UTC and in Sao Paulo.
    const QString luecke = s("2018-11-04 00:00:00");
    // Sao Paulo put its clocks forward at this midnight, so 00:00 did not exist there that day.
    // Reading the stored text as local time could give an invalid or shifted date; the cell has to
    // show 04.11.2018 in both zones.
    const QString voll = F().Modell({{s("Baureihe"), s("Öl-Kesselwagen Größe 3 €")},
                                     {s("Textfeld"), s("")},
                                     {s("ArtikelNummer"), s("ß")},
                                     {s("Hersteller"), h},
                                     {s("Kategorie1"), s("1")},
                                     {s("KaufPreis"), -123456},
                                     {s("KaufDatum"), luecke},
                                     {s("Laenge"), -0.5},
                                     {s("Anzahl"), 3},
                                     {s("ErstProduktJahr"), 1835},
                                     {s("Gesupert"), true},
                                     {s("Sound"), false}});
    const QString leer = F().Modell();
    // Sets the columns to NULL explicitly, so that the row does not depend on what the factory or
    // the table puts into a new model.
    db().SQLExecute(s("update Modelle set Baureihe = NULL, Textfeld = NULL, ArtikelNummer = NULL, "
                      "Hersteller = NULL, Kategorie1 = NULL, KaufPreis = NULL, KaufDatum = NULL, "
                      "Laenge = NULL, Anzahl = NULL, ErstProduktJahr = NULL, Gesupert = NULL, "
                      "Sound = NULL where ID = ?"),
                    {leer});
    const QStringList titel = liste("Baureihe;Text (Original);Artikelnummer;Hersteller;"
                                    "Kategorie 1;Kaufpreis;Kaufdatum;Länge;Anzahl;"
                                    "Erstes Produktionsjahr;Gesupert;Sound");
    const QStringList erwartetVoll
        = liste("Öl-Kesselwagen Größe 3 €;;ß;Märklin;Dampf ö;-1'234,56;04.11.2018;-0,5;3;1835;X;");
    // NULL gives an empty cell except in two kinds: the count shows "0" and the year "0000".
    const QStringList erwartetLeer = liste(";;;;;;;;0;0000;;");
    for (const char *zone : {"UTC", "America/Sao_Paulo"}) {
        SCOPED_TRACE(zone);
        // Lives for one pass of the loop, so it has to stand before the build. The stored models
        // are the same for both zones.
        FesteZone z(zone);
        const Tabelle t = bau(titel);
        ASSERT_EQ(t.ZeilenAnzahl(), 2);
        const int v = zeile(t, voll);
        const int l = zeile(t, leer);
        ASSERT_GE(v, 0);
        ASSERT_GE(l, 0);
        for (int i = 0; i < titel.size(); ++i) {
            SCOPED_TRACE(titel.at(i).toStdString());
            EXPECT_EQ(t.Text(v, i), erwartetVoll.at(i));
            EXPECT_EQ(t.Text(l, i), erwartetLeer.at(i));
        }
    }
}

// More distinct presets and categories than the lookup's first table holds: each row still
// shows its own texts after the table grew.
TEST_P(ModellListeZellenTest, ManyDistinctPresetsEachShowTheirOwnText)
{
    QStringList erwartetH, erwartetK;
    for (int i = 0; i < 40; ++i) {
        const QString h = F().Vorgabe(s("Hersteller"), s("Hersteller %1 ä").arg(i));
        // The category key is i + 1 but its text carries i, the same number as the manufacturer's
        // text; the row check at the end depends on that.
        F().Kategorie(1, s("Top"), s("%1").arg(i + 1), s("Kategorie %1").arg(i));
        F().Modell({{s("Hersteller"), h}, {s("Kategorie1"), s("%1").arg(i + 1)}});
        erwartetH << s("Hersteller %1 ä").arg(i);
        erwartetK << s("Kategorie %1").arg(i);
    }
    const Tabelle t = bau(liste("Hersteller;Kategorie 1"));
    ASSERT_EQ(t.ZeilenAnzahl(), 40);
    QStringList h = spalte(t, 0), k = spalte(t, 1);
    // No row order is assumed, so both sides are sorted. Plain text order puts 10 before 2, which
    // does no harm as long as both sides use it.
    h.sort();
    k.sort();
    erwartetH.sort();
    erwartetK.sort();
    EXPECT_EQ(h, erwartetH);
    EXPECT_EQ(k, erwartetK);
    // The sorted comparison would miss texts swapped between rows. The second word of both cells
    // is the model's number, for example "7" in "Hersteller 7 ä" and in "Kategorie 7", so it has
    // to agree within a row.
    for (int r = 0; r < t.ZeilenAnzahl(); ++r)
        EXPECT_EQ(t.Text(r, 0).section(QLatin1Char(' '), 1, 1),
                  t.Text(r, 1).section(QLatin1Char(' '), 1, 1));
}

// A preset read once stays in the cache: a later change of its text is not seen until the
// cache is cleared, and many rows with one ID cost one read.
TEST_P(ModellListeZellenTest, PresetTextsComeThroughTheCache)
{
    const QString h = F().Vorgabe(s("Hersteller"), s("Märklin"));
    for (int i = 0; i < 20; ++i)
        F().Modell({{s("Hersteller"), h}});
    EXPECT_EQ(spalte(bau({s("Hersteller")}), 0), QStringList(20, s("Märklin")));
    // The cache is keyed by the preset's ID, and the build just done is what filled it.
    EXPECT_EQ(GlobaleDaten::VorgabePuffer.value(h), s("Märklin"));

    // Direct SQL goes past the cache, so the next build still shows the old text. Code that
    // changes a preset this way has to call LeerePuffer() before the new text appears.
    db().SQLExecute(s("update Vorgabewerte set Wert = ? where ID = ?"), {s("Trix"), h});
    EXPECT_EQ(spalte(bau({s("Hersteller")}), 0), QStringList(20, s("Märklin")));
    GlobaleDaten::LeerePuffer();
    EXPECT_EQ(spalte(bau({s("Hersteller")}), 0), QStringList(20, s("Trix")));
}

class ModellListeBilderTest : public ModellListeTest
{
protected:
    // Adds a model whose first picture groups each have a PNG and a path, and returns its ID. The
    // path is needed as well: without one, a group shows neither its picture nor dots. The default
    // size of 40 by 20 is not square, so swapped sides would show up in a size check.
    QString mitBildern(int gruppen, const QByteArray &daten = png(40, 20))
    {
        gb::DatabaseRow felder;
        for (int g = 1; g <= gruppen; ++g) {
            felder.append({s("Bild%1PNG").arg(g), F().Bild(daten)});
            felder.append({s("Bild%1Pfad").arg(g), s("/bilder/%1.png").arg(g)});
        }
        return F().Modell(felder);
    }
};

TEST_P(ModellListeBilderTest, AtMostOneHundredPicturesPerBuildLeftToRightRowByRow)
{
    {
        // The inner block ends the transaction before the list is built, and the check on Commit()
        // makes sure that the models are really there.
        gb::Transaktion tx(db());
        for (int i = 0; i < 60; ++i)
            mitBildern(2);
        ASSERT_TRUE(tx.Commit());
    }
    // The second pass shows that the limit counts anew for each build; a count carried over would
    // leave no pictures for it.
    for (int lauf = 0; lauf < 2; ++lauf) {
        // Unsorted: the rows stand in the order the build met them.
        const Tabelle t = bau(liste("Baureihe;Bild 1;Bild 2"));
        ASSERT_EQ(t.ZeilenAnzahl(), 60);
        EXPECT_EQ(t.BilderAnzahl(), 100);
        for (int r = 0; r < 60; ++r) {
            SCOPED_TRACE(r);
            for (int sp : {1, 2}) {
                // Each row uses two pictures, so the 100 are spent after 50 rows: rows 0 to 49
                // show both, and rows 50 to 59 show dots in both columns.
                if (r < 50) {
                    EXPECT_EQ(t.Bild(r, sp).size(), QSize(40, 20));
                    EXPECT_TRUE(t.Text(r, sp).isEmpty());
                } else {
                    EXPECT_TRUE(t.Bild(r, sp).isNull());
                    EXPECT_EQ(t.Text(r, sp), s("..."));
                }
            }
        }
        // A sorted list carries each picture with its row.
        const Tabelle sortiert = bau(liste("Baureihe;Bild 1;Bild 2"), {}, 0, false);
        int mitBild = 0;
        for (int r = 0; r < 60; ++r) {
            // Which rows have pictures is left open here. A row must have both or neither, and
            // dots may stand only where the picture is missing; over all rows 50 must have them.
            const bool bild = !sortiert.Bild(r, 1).isNull();
            mitBild += bild ? 1 : 0;
            EXPECT_EQ(bild, sortiert.Text(r, 1).isEmpty());
            EXPECT_EQ(bild, !sortiert.Bild(r, 2).isNull());
        }
        EXPECT_EQ(mitBild, 50);
    }
}

// A group without a path shows nothing even past the limit; a group whose picture cannot be
// read shows nothing and does not count.
TEST_P(ModellListeBilderTest, MissingAndUnreadablePicturesLeaveTheCellEmpty)
{
    const QString ohnePfad = F().Modell({{s("Bild1PNG"), F().Bild(png(10, 10))}});
    // The first 60 bytes reach past the PNG signature and header, which take 33, so the data is
    // recognisable as a PNG although its pixels are incomplete.
    const QByteArray kaputt = png(30, 30).left(60); // a PNG cut short
    // The text column stands to the right of the picture, so its value shows that a failed picture
    // does not disturb the cells after it.
    const QString beschaedigt = F().Modell({{s("Bild1PNG"), F().Bild(QByteArray("kein Bild"))},
                                            {s("Bild1Pfad"), s("/gibt/es/nicht.png")},
                                            {s("Baureihe"), s("kaputt")}});
    const QString abgeschnitten = F().Modell(
        {{s("Bild1PNG"), F().Bild(kaputt)}, {s("Bild1Pfad"), s("/gibt/es/nicht.png")}});
    const QString gut = mitBildern(1);

    const Tabelle t = bau(liste("Bild 1;Baureihe"));
    ASSERT_EQ(t.ZeilenAnzahl(), 4);
    EXPECT_TRUE(t.Bild(zeile(t, ohnePfad), 0).isNull());
    EXPECT_TRUE(t.Text(zeile(t, ohnePfad), 0).isEmpty());
    EXPECT_TRUE(t.Bild(zeile(t, beschaedigt), 0).isNull());
    EXPECT_TRUE(t.Text(zeile(t, beschaedigt), 0).isEmpty());
    EXPECT_EQ(t.Text(zeile(t, beschaedigt), 1), s("kaputt"));
    EXPECT_FALSE(t.Bild(zeile(t, gut), 0).isNull());
    // A decoder may reject the cut picture or deliver the part it could read, and both are
    // accepted. The count has to match what is shown: 1 for the good picture alone, 2 if the cut
    // one appears too.
    const int bilder = t.Bild(zeile(t, abgeschnitten), 0).isNull() ? 1 : 2;
    EXPECT_EQ(t.BilderAnzahl(), bilder);
}

TEST_P(ModellListeBilderTest, PastTheLimitEveryGroupWithAPathShowsDots)
{
    {
        gb::Transaktion tx(db());
        // One picture for each of 100 models uses up the limit exactly, so the two models added
        // afterwards are met with nothing left.
        for (int i = 0; i < 100; ++i)
            mitBildern(1);
        ASSERT_TRUE(tx.Commit());
    }
    const QString ohnePfad = F().Modell({{s("Bild1PNG"), F().Bild(png(10, 10))}});
    const QString unlesbar = F().Modell(
        {{s("Bild1PNG"), F().Bild(QByteArray("x"))}, {s("Bild1Pfad"), s("/gibt/es/nicht.png")}});
    const Tabelle t = bau({s("Bild 1")});
    EXPECT_EQ(t.BilderAnzahl(), 100);
    EXPECT_TRUE(t.Text(zeile(t, ohnePfad), 0).isEmpty());
    // Below the limit an unreadable picture leaves its cell empty. Past it the path alone decides,
    // so the same kind of data shows dots.
    EXPECT_EQ(t.Text(zeile(t, unlesbar), 0), s("..."));
}

// Cases written with TEST_P run only for a fixture that is instantiated, so a new fixture in this
// file needs its own line here.
INSTANTIATE_BOTH_KINDS(ModellListeZellenTest);
INSTANTIATE_BOTH_KINDS(ModellListeBilderTest);
