/*
 * Checks that reads, writes, new IDs, exports and overviews work on the database handed to them
 * while a different one is open as the program's own. The fixture puts a second fresh database,
 * ziel, beside the inherited one that db() and fabrik work on. Tests of reads give the open
 * database rows with telling texts, "falsch" or "Offen", often under the same IDs, so a read from
 * the wrong place shows in the result. Tests that must leave the open database alone compare its
 * Inhalt() before and after. The preset and category buffers are shared by the process, so they
 * are emptied first and checked afterwards.
 */
#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "support/Foto.h"
#include "support/HistorieZeilen.h"

#include "core/catalog/Kategorien.h"
#include "core/catalog/VorgabeListe.h"
#include "core/catalog/ZusatzDaten.h"
#include "core/exchange/ExportXML.h"
#include "core/mainlist/ModellListe.h"
#include "core/modeleditor/Dokumente.h"
#include "core/modeleditor/ModellSatz.h"
#include "core/modeleditor/UnterListen.h"
#include "core/output/Steckbrief.h"
#include "core/overviews/ErsatzteilUebersicht.h"
#include "core/overviews/KategorienVerteilung.h"
#include "core/overviews/ZugUebersicht.h"
#include "core/queries/DBInterface.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "core/reports/Diagramme.h"
#include "core/schema/DBAnlegen.h"
#include "core/subrecords/ErsatzteilSatz.h"
#include "core/subrecords/FunktionSatz.h"
#include "core/subrecords/FunktionenListeDaten.h"
#include "core/subrecords/HistorieSatz.h"
#include "core/subrecords/LebenSatz.h"
#include "core/subrecords/ZugSatz.h"
#include "core/util/StringUtils.h"
#include "support/AufzeichnendeAusgabe.h"

#include <QDir>
#include <QFile>

// The record classes work on the database they are made with, also while another one is the
// program's open database: a save into a copy of the file, say. Their loads, lists, new IDs and
// writes all go there.
class ZielDatenbankTest : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        // A return inside the base SetUp does not end this one, so a skip or a fatal failure there
        // has to be asked for before more is built on it.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Of the same kind as the open database, since both follow GetParam(). The schema and the
        // ID sequence must be there before a first row is written.
        ziel = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        ASSERT_TRUE(DBSchema::Erstelle(ziel->db.get(), GetParam()));
        Hilfsroutinen::ErzeugeIDSequenz(*ziel->db);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order. After a skipped SetUp the pointer is still null and reset
        // does nothing.
        ziel.reset();
        ModelleAktionenTest::TearDown();
    }

    // A table name cannot be a bound value, so it goes into the SQL text as it stands; the callers
    // pass fixed names.
    int AnzahlIn(const QString &tabelle)
    {
        return ziel->db->SelectWert(s("select count(*) from ") + tabelle).toInt();
    }
    // Whether a PNG is encoded as well is asked of the target, not of the open database, so the
    // encoded form fits the place it is stored in. A failed encoding marks the test as failed and
    // gives nullptr.
    std::shared_ptr<const Hilfsroutinen::BildKodiert> KodiertFuerZiel(const QImage &bild)
    {
        auto k = Hilfsroutinen::KodiereBild(bild, Hilfsroutinen::MitPNG(*ziel->db));
        EXPECT_TRUE(k.has_value());
        return k ? std::make_shared<const Hilfsroutinen::BildKodiert>(std::move(*k)) : nullptr;
    }

    // Where a database keeps its record-ID counter between runs: the server's shared mark, a
    // local file's row of its settings (0 without one).
    qint64 Zaehlerstand(gb::Datenbank &in)
    {
        // Reading last_value does not move the sequence on, so looking at the mark leaves it as it
        // is.
        if (pg())
            return in.SelectWert(s("select last_value from gb_unique_id")).toLongLong();
        return in
            .SelectWert(s("select Wert from Voreinstellung where Feld = ? and Nummer = ?"),
                        {s("LastUniqueID"), 1})
            .toLongLong();
    }

    // Null until SetUp has got past the base fixture. Its db is the database handed to the classes
    // under test.
    std::unique_ptr<TestUmgebung::FrischeDatenbank> ziel;
};

TEST_P(ZielDatenbankTest, AModelWithPicturesAndSubRecordsLandsInTheGivenDatabaseOnly)
{
    gb::Datenbank &z = *ziel->db;
    // Both measures of the open database are taken before the first write. Large objects exist on
    // the server only, hence the 0 for the other kind.
    const QMap<QString, QStringList> offenVorher = Inhalt();
    const int objekteVorher = pg() ? GrosseObjekte() : 0;
    const QString modell = s("7001");

    // Slots 1 and 3 are encoded by the save itself, slot 2 was encoded ahead for the target.
    ModellSatz::Werte werte;
    werte.texte.insert(s("Baureihe"), s("BR 01"));
    // Index 0 to 2 become Bild1 to Bild3 in the table. The fourth slot is left empty, which the
    // check of Bild4JPEG further down relies on.
    ModellSatz::Bilder bilder;
    bilder[0] = {Foto::Kamera({320, 240}, 1), s("/fotos/a.jpg"), true};
    bilder[1] = {Foto::Kamera({320, 240}, 2), s("/fotos/b.jpg"), true};
    bilder[1].kodiert = KodiertFuerZiel(bilder[1].bild);
    bilder[2] = {Foto::Kamera({240, 320}, 3), s("/fotos/c.jpg"), true};
    ASSERT_NO_THROW(ModellSatz(z).Einfuegen(modell, werte, bilder));

    HistorieSatz::Werte h;
    h.titel = s("Revision");
    // The rows hang on each other, the entry 7002 on the model 7001 and the parts on the entry, so
    // they are written from the top down.
    ASSERT_EQ(HistorieSatz(z).Einfuegen(s("7002"), modell, true, h),
              HistorieSatz::Ergebnis::Geschrieben);
    ErsatzteilSatz::Werte teil;
    teil.artikelNummer = s("E 12");
    teil.anzahl = s("2");
    QString teilID;
    // The insert draws the part's ID itself and hands it back in teilID; the copy and the delete
    // below need it.
    ASSERT_EQ(ErsatzteilSatz(z).Einfuegen(s("7002"), true, teil, &teilID),
              ErsatzteilSatz::Ergebnis::Geschrieben);
    // Makes a second part under the same entry. The delete below removes the first, so the count
    // of ErsatzTeile ends at 2 - 1 = 1.
    ASSERT_TRUE(HistorieSatz(z).KopiereErsatzteil(teilID, s("7002")));

    LebenSatz::Werte leben;
    leben.dienststelle = s("Bw Hamm");
    LebenSatz::Bild lebenBild {Foto::Kamera({200, 150}, 4), s("/fotos/d.jpg"), true};
    ASSERT_EQ(LebenSatz(z).Einfuegen(s("7003"), modell, leben, lebenBild),
              UnterZeile::Ergebnis::Geschrieben);

    FunktionSatz::Werte funktion;
    funktion.nummer = s("F1");
    ASSERT_EQ(FunktionSatz(z).Einfuegen(s("7004"), modell, funktion),
              UnterZeile::Ergebnis::Geschrieben);
    ZugSatz::Werte zug;
    zug.wagenNr = s("3");
    ASSERT_EQ(ZugSatz(z).Einfuegen(s("7005"), modell, zug), UnterZeile::Ergebnis::Geschrieben);

    const QImage dokuBild = Foto::Kamera({160, 120}, 5);
    const QString doku
        = Dokumente::FuegeBildEin(z, modell, s("/fotos/e.jpg"), *KodiertFuerZiel(dokuBild));
    // The ID of the new row, under which its picture is read back below; an empty one means that
    // nothing was inserted.
    ASSERT_FALSE(doku.isEmpty());

    // A delete logs its row beside the one it removes.
    ASSERT_NO_THROW(HistorieSatz(z).LoescheErsatzteile({teilID}));

    EXPECT_EQ(AnzahlIn(s("Modelle")), 1);
    EXPECT_EQ(AnzahlIn(s("Historie")), 1);
    EXPECT_EQ(AnzahlIn(s("ErsatzTeile")), 1);
    EXPECT_EQ(AnzahlIn(s("Lebenslauf")), 1);
    EXPECT_EQ(AnzahlIn(s("Funktionen")), 1);
    EXPECT_EQ(AnzahlIn(s("Zugbildung")), 1);
    EXPECT_EQ(AnzahlIn(s("Dokumente")), 1);
    // LoeschID names the row that was removed; the log's row has an ID of its own, which the next
    // test checks.
    EXPECT_EQ(
        z.SelectWert(s("select count(*) from Geloescht where LoeschID = ?"), {teilID}).toInt(), 1);
    for (const char *gruppe : {"Bild1", "Bild2", "Bild3"}) {
        SCOPED_TRACE(gruppe);
        // Reads the picture back and decodes it, as a count of rows would not notice picture data
        // that went elsewhere.
        const QByteArray jpeg = Gespeichert(z, s("Modelle"), modell, s(gruppe) + s("JPEG"));
        EXPECT_FALSE(Hilfsroutinen::BildAusDaten(jpeg).isNull());
    }
    EXPECT_TRUE(Gespeichert(z, s("Modelle"), modell, s("Bild4JPEG")).isEmpty());
    EXPECT_FALSE(
        Hilfsroutinen::BildAusDaten(Gespeichert(z, s("Lebenslauf"), s("7003"), s("BildJPEG")))
            .isNull());
    EXPECT_FALSE(
        Hilfsroutinen::BildAusDaten(Gespeichert(z, s("Dokumente"), doku, s("BildJPEG"))).isNull());

    // The other half of the test: contents and large objects of the open database are what they
    // were, and it does not know the ID 7001.
    EXPECT_EQ(Inhalt(), offenVorher);
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), objekteVorher);
    }
    EXPECT_FALSE(DBInterface::DBAvailModellID(db(), modell));
}

TEST_P(ZielDatenbankTest, AModelReadListedAndGivenSubRecordsInTheGivenDatabaseTouchesOnlyIt)
{
    gb::Datenbank &z = *ziel->db;
    // Writes its rows into the second database, while the inherited fabrik writes into the open
    // one. Both are needed to build the same IDs with different texts.
    ModellFabrik inZiel(z);
    const QString aktion = inZiel.Vorgabe(s("Aktion"), s("Revision"));
    const QString hersteller = inZiel.Vorgabe(s("Hersteller"), s("Märklin"));
    const QString lack = inZiel.Vorgabe(s("Lackierung"), s("grün"));
    inZiel.Kategorie(1, Kategorien::Wurzel(), s("4711"), s("Dampf"));
    const QString modell
        = inZiel.Modell({{s("Baureihe"), s("BR 01")}, {s("Hersteller"), hersteller}});
    const QString h = inZiel.Historie(modell, {{s("Aktion"), aktion}, {s("Titel"), s("Revision")}});
    const QString e = inZiel.Ersatzteil(h, {{s("ArtikelNummer"), s("E 12")}});
    // Stores the paint only as the ID of its preset; the list further down has to find the text
    // "grün" by it.
    const QString l = inZiel.Leben(modell,
                                   {{s("Dienststelle"), s("Bw Hamm")},
                                    {s("Lackierung"), lack},
                                    {s("VonDatum"), ModellFabrik::Datum(1950, 1, 1)},
                                    {s("BisDatum"), ModellFabrik::Datum(1960, 5, 31)}});
    const QString f = inZiel.Funktion(modell, {{s("Nummer"), s("F1")}});
    const QString zug = inZiel.Zug(modell, {{s("WagenNr"), s("3")}});
    inZiel.Doku(modell, {{s("Titel"), s("Anleitung")}});
    // The open database has a model and a maker of those IDs too: a read there would show
    // another series and another name.
    fabrik->Modell({{s("ID"), modell}, {s("Baureihe"), s("falsch")}});
    // The third argument fixes the ID, so that the maker of the second database is "falsch" in the
    // open one.
    fabrik->Vorgabe(s("Hersteller"), s("falsch"), hersteller);
    // The second database's IDs run far ahead of the open one's.
    const qint64 marke = 9'000'000'000'000;
    // Done after the rows above were made, so these keep IDs below the mark. That is what later
    // tells the rows of the setup from those the actions add.
    if (pg())
        z.SelectWert(s("select setval('gb_unique_id', ?)"), {marke});
    else
        z.InsertRecord(s("Voreinstellung"),
                       {{s("Feld"), s("LastUniqueID")},
                        {s("Nummer"), 1},
                        {s("Wert"), QString::number(marke)}});
    // The program's settings take the date format's row at its first read: that is theirs.
    const QString tagNachDemEnde
        = StringUtils::Date2Text(QDateTime(QDate(1960, 6, 1), QTime(0, 0)));
    const QMap<QString, QStringList> offenVorher = Inhalt();
    // The counter of the open database is watched in memory and as stored: an ID drawn from the
    // wrong counter would move it even if the row itself landed in the right place.
    const qint64 zaehlerVorher = db().IDZaehler().letzte;
    const qint64 standVorher = Zaehlerstand(db());
    // The open database's counter is far below the mark, so an ID above it was drawn from the
    // second one. An empty ID converts to 0 and fails as well.
    const auto neu
        = [&](const QString &id) { EXPECT_GT(id.toLongLong(), marke) << id.toStdString(); };

    // Loads.
    const auto m = ModellSatz(z).Lade(modell);
    // Stops here on a failed load, because m is dereferenced next. The loads after it test the
    // result and its value in one expression and need no stop.
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->werte.Text(s("Baureihe")), s("BR 01"));
    const auto hg = HistorieSatz(z).Lade(h);
    EXPECT_TRUE(hg && hg->titel == s("Revision"));
    const auto eg = ErsatzteilSatz(z).Lade(e);
    EXPECT_TRUE(eg && eg->artikelNummer == s("E 12"));
    const auto lg = LebenSatz(z).Lade(l);
    EXPECT_TRUE(lg && lg->werte.dienststelle == s("Bw Hamm"));
    const auto fg = FunktionSatz(z).Lade(f);
    EXPECT_TRUE(fg && fg->werte.nummer == s("F1"));
    const auto zg = ZugSatz(z).Lade(zug);
    EXPECT_TRUE(zg && zg->werte.wagenNr == s("3"));
    // The stay ends on 31 May 1960, and what comes back is the day after, 1 June 1960.
    EXPECT_EQ(LebenSatz(z).LetztDatum(modell), tagNachDemEnde);
    EXPECT_TRUE(UnterListen(z).FunkDaten(modell).has_value());
    ZusatzDaten::Werte kontakt;
    EXPECT_TRUE(ZusatzDaten(z).Lese(hersteller, kontakt));
    // A conflict names the preset as the record's database has it.
    const Abgleich::Konflikt k {
        s("Hersteller"), {s("Hersteller")}, {{s("Hersteller"), hersteller}}, {}};
    // The conflict carries only the maker's ID, so the text has to be looked up; "falsch" here
    // would mean a lookup in the open database.
    EXPECT_EQ(ModellSatz(z).GespeichertText(k), s("Märklin"));

    // Lists, with the preset texts of the second database.
    const auto historie = UnterListen(z).HistorieZeilen(modell);
    ASSERT_EQ(historie.size(), 1u);
    EXPECT_EQ(historie.front().zellen.value(0), s("Revision"));
    const auto leben = UnterListen(z).LebenZeilen(modell);
    ASSERT_EQ(leben.size(), 1u);
    // The text for the paint's ID, which the open database was not given.
    EXPECT_EQ(leben.front().zellen.value(3), s("grün"));
    EXPECT_EQ(UnterListen(z).FunktionZeilen(modell).size(), 1u);
    EXPECT_EQ(UnterListen(z).ZugZeilen(modell).size(), 1u);
    EXPECT_EQ(UnterListen(z).DokuZeilen(modell).size(), 1u);
    EXPECT_EQ(HistorieSatz(z).Ersatzteile(h).size(), 1u);
    const auto eintraege = HistorieSatz(z).BenutzteEintraege();
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege.front().aktion, s("Revision"));
    EXPECT_EQ(ErsatzteilSatz(z).BenutzteTeile().size(), 1u);
    const auto funktionen = FunktionenListeDaten::Zeilen(z, QString());
    ASSERT_EQ(funktionen.size(), 1);
    // The function row holds no maker: it is reached through the model, whose maker's ID is then
    // turned into text. Both steps must stay in the second database.
    EXPECT_EQ(funktionen.front().hersteller, s("Märklin"));
    const auto ebene = Kategorien(z).Ebene(1, Kategorien::Wurzel());
    ASSERT_EQ(ebene.size(), 1u);
    EXPECT_EQ(ebene.front().wert, s("Dampf"));
    EXPECT_EQ(VorgabeListe(z).Lade(s("Aktion")).size(), 1u);

    // New sub-records, each under an ID of the second database's counter.
    ErsatzteilSatz::Werte teil;
    teil.artikelNummer = s("E 13");
    teil.anzahl = s("1");
    QString teilID;
    // Goes under the entry h, which then has two parts. This has to happen before KopiereHistorie,
    // as the copy takes the parts of the entry along.
    ASSERT_EQ(ErsatzteilSatz(z).Einfuegen(h, true, teil, &teilID),
              ErsatzteilSatz::Ergebnis::Geschrieben);
    neu(teilID);
    neu(UnterListen(z).KopiereHistorie(h, modell));
    neu(UnterListen(z).KopiereLeben(l, modell));
    neu(UnterListen(z).KopiereFunktion(f, modell));
    neu(UnterListen(z).KopiereZug(zug, modell));
    neu(Dokumente::FuegeURLEin(z, modell, s("Seite"), s(""), s("https://example.org")));
    // Copies the model with all that hangs on it by now, the single copies above included, and so
    // doubles the sub-records. Moving it up or down changes the numbers expected below.
    neu(ModelleAktionen::TiefeKopie(z, modell));
    neu(Kategorien(z).Einfuegen(1, Kategorien::Wurzel(), QString(), s("Elektro")));
    // Removes the stay from the setup, the one Lebenslauf row with an ID below the mark, and adds
    // a row to the deletion log.
    UnterListen(z).LoescheLeben({l});

    // Every row the actions wrote has an ID above the second database's mark, the deletion
    // log's too.
    const struct
    {
        const char *tabelle;
        // Rows in the table once all actions are done.
        int zeilen;
        // How many of these have an ID above the mark.
        int neue;
    } erwartet[] = {{"Modelle", 2, 1},    {"Historie", 4, 3},   {"ErsatzTeile", 8, 7},
                    {"Lebenslauf", 3, 3}, {"Funktionen", 4, 3}, {"Zugbildung", 4, 3},
                    {"Dokumente", 4, 3},  {"Kategorien", 2, 1}, {"Geloescht", 1, 1}};
    // ErsatzTeile starts with one part, the insert makes two, KopiereHistorie copies both to four
    // and TiefeKopie doubles them to eight; all but the first are new, so 8 and 7. Lebenslauf goes
    // from one to two to four, then loses the original: 3 rows, all new. Historie goes from one to
    // two to four and keeps its original, so 4 and 3.
    for (const auto &[tabelle, zeilen, neue] : erwartet) {
        SCOPED_TRACE(tabelle);
        int anzahl = 0;
        int ueber = 0;
        gb::RowSet rs = z.SQLSelect(s("select ID from ") + s(tabelle));
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            ++anzahl;
            ueber += rs.Text(s("ID")).toLongLong() > marke ? 1 : 0;
        }
        EXPECT_EQ(anzahl, zeilen);
        EXPECT_EQ(ueber, neue);
    }
    // The second database's counter went on from its own mark and keeps it there; the open
    // one's stayed.
    EXPECT_GT(z.IDZaehler().letzte, marke);
    // The stored mark must keep up with the counter in memory; one left behind would make the next
    // run give out IDs already in use.
    EXPECT_EQ(Zaehlerstand(z), z.IDZaehler().letzte);
    EXPECT_EQ(Inhalt(), offenVorher);
    EXPECT_EQ(db().IDZaehler().letzte, zaehlerVorher);
    EXPECT_EQ(Zaehlerstand(db()), standVorher);
}

// The overviews and the preset and category texts read the database they are given as well; the
// open one's caches are its own and stay untouched.
TEST_P(ZielDatenbankTest, AnOverviewADistributionAndPresetTextsReadTheGivenDatabase)
{
    gb::Datenbank &z = *ziel->db;
    ModellFabrik inZiel(z);
    const QString aktion = inZiel.Vorgabe(s("Aktion"), s("Revision"));
    const QString hersteller = inZiel.Vorgabe(s("Hersteller"), s("Märklin"));
    inZiel.Kategorie(1, Kategorien::Wurzel(), s("4711"), s("Dampf"));
    const QString modell = inZiel.Modell({{s("Baureihe"), s("BR 01")},
                                          {s("Hersteller"), hersteller},
                                          {s("Kategorie1"), s("4711")},
                                          {s("Anzahl"), 2}});
    inZiel.Historie(modell, {{s("Aktion"), aktion}, {s("Titel"), s("Revision")}});
    // The open database has rows of the same IDs and number with other texts.
    fabrik->Modell({{s("ID"), modell}, {s("Baureihe"), s("falsch")}});
    // The action's ID gets a wrong text as well, so that AlleVorgaben would give "falsch" for it
    // if it read the open database.
    for (const QString &id : {aktion, hersteller})
        fabrik->Vorgabe(s("Hersteller"), s("falsch"), id);
    fabrik->Kategorie(1, Kategorien::Wurzel(), s("4711"), s("falsch"));
    // Building the rows may have filled the shared buffers. Emptied here, they show at the end
    // whether the calls in between put anything into them.
    GlobaleDaten::LeerePuffer();

    const Uebersicht::Zeilen historie = HistorieZeilen(z, {});
    ASSERT_EQ(historie.size(), 1u);
    EXPECT_EQ(historie.front().value(0), s("Revision"));
    EXPECT_EQ(historie.front().value(4), s("BR 01"));
    EXPECT_EQ(historie.front().value(6), s("Märklin"));

    const auto v = KategorienVerteilung::Verteilung::Berechne(z, {});
    const auto ebene1 = v.Kinder(1, QString());
    ASSERT_EQ(ebene1.size(), 1u);
    EXPECT_EQ(ebene1.front()->wert, s("Dampf"));
    // Adds up the Anzahl field, not the rows: one model with an Anzahl of 2 counts as two.
    EXPECT_EQ(ebene1.front()->summen.anzahl, 2);

    EXPECT_EQ(Hilfsroutinen::ID2Vorgabe(z, hersteller), s("Märklin"));
    EXPECT_EQ(Hilfsroutinen::Nummer2Kategorie(z, s("4711")), s("Dampf"));
    EXPECT_EQ(Hilfsroutinen::AlleVorgaben(z).value(aktion), s("Revision"));
    EXPECT_EQ(Hilfsroutinen::AlleKategorien(z).value(s("4711")), s("Dampf"));
    // The buffers serve the open database. A "Märklin" kept there would later be given out for the
    // open database's row of the same ID.
    EXPECT_TRUE(GlobaleDaten::VorgabePuffer.isEmpty());
    EXPECT_TRUE(GlobaleDaten::KategorienPuffer.isEmpty());
    // The open database's own lookups still answer with its texts.
    EXPECT_EQ(Hilfsroutinen::ID2Vorgabe(db(), hersteller), s("falsch"));
    EXPECT_EQ(Hilfsroutinen::Nummer2Kategorie(db(), s("4711")), s("falsch"));
}

// The exchange file and the data sheet read the database they are given, not the open one: the
// models, their entries and their pictures, which the sheet's workers read through connections
// of their own to a given file, and a server's large objects through the given server's.
TEST_P(ZielDatenbankTest, TheExchangeFileAndTheDataSheetReadTheGivenDatabase)
{
    gb::Datenbank &z = *ziel->db;
    // Both databases are set up alike, so the open one could answer in place of the given one and
    // a wrong read would bring its "Offen" rows.
    DBAnlegen::ListenInit(&db());
    DBAnlegen::ListenInit(&z);
    const QString offen = fabrik->Modell({{s("Baureihe"), s("BR Offen")}});
    fabrik->Historie(offen, {{s("Titel"), s("Revision Offen")}});
    ModellFabrik zf(z);
    const QString modell
        = zf.Modell({{s("Baureihe"), s("BR Ziel")}, {s("Bild1PNG"), zf.Bild(BildDaten(Qt::red))}});
    zf.Historie(modell, {{s("Titel"), s("Revision Ziel")}});
    // Asks for the models of both databases, yet only rows of z may come out.
    const QStringList ids {modell, offen};

    const QString pfad = ordner.filePath(s("ziel.xml"));
    ASSERT_TRUE(Export::SchreibeXML(z, pfad, ids));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(datei.readAll());
    EXPECT_TRUE(xml.contains(s("BR Ziel")));
    EXPECT_TRUE(xml.contains(s("Revision Ziel")));
    EXPECT_FALSE(xml.contains(s("Offen")));
    // The picture is written as a file of its own beside the XML, with a name that ends in the
    // model's ID. Exactly one is expected, as the model has one picture.
    EXPECT_EQ(QDir(ordner.path()).entryList({s("*") + modell + s(".jpg")}).size(), 1);

    // Records what is drawn instead of printing it, so the sheet's texts and pictures can be
    // looked through afterwards.
    AufzeichnendeAusgabe a(595, 842 * 4);
    a.flaeche.SetzeSchrift(s("Helvetica"), 10);
    Steckbrief::DruckeDokument(z, a, Steckbrief::LeseFelder(z), ids);
    QStringList texte;
    int bilder = 0;
    for (const AufzeichnendeFlaeche::Eintrag &e : a.flaeche.eintraege) {
        texte << e.text;
        bilder += e.art == AufzeichnendeFlaeche::Eintrag::Bild ? 1 : 0;
    }
    EXPECT_TRUE(texte.contains(s("BR Ziel")));
    EXPECT_TRUE(texte.contains(s("Revision Ziel")));
    // contains on a list matches whole entries only. The texts are joined so that "Offen" is found
    // inside a longer one too.
    EXPECT_FALSE(texte.join(QLatin1Char('\n')).contains(s("Offen")));
    EXPECT_EQ(bilder, 1);
}

// The train and spare-part overviews, the charts and the main list read the database they are
// given as well. The open one holds a train, a model, an entry and a part of the same IDs with
// other texts, lengths and amounts, and its list lacks a column: any read there shows.
TEST_P(ZielDatenbankTest, TheTrainAndSparePartOverviewsTheChartsAndTheMainListReadTheGivenDatabase)
{
    gb::Datenbank &z = *ziel->db;
    DBAnlegen::ListenInit(&db());
    DBAnlegen::ListenInit(&z);
    ModellFabrik zf(z);
    const QString zug = zf.Vorgabe(s("Zugbildung"), s("Rheingold"));
    const QString hersteller = zf.Vorgabe(s("Hersteller"), s("Märklin"));
    const QString motor = zf.Vorgabe(s("Ersatzteil"), s("Motor"));
    zf.Kategorie(1, Kategorien::Wurzel(), s("4711"), s("Dampf"));
    // The open database's model gets the same ID but a length of 99, an Anzahl of 7 and a price of
    // 10, so each figure checked below tells which database it came from.
    const QString modell = zf.Modell({{s("Baureihe"), s("BR 01")},
                                      {s("Hersteller"), hersteller},
                                      {s("Kategorie1"), s("4711")},
                                      {s("Laenge"), 24.5},
                                      {s("Anzahl"), 2},
                                      {s("KaufPreis"), 1250},
                                      {s("KaufDatum"), ModellFabrik::Datum(2024, 5, 10)}});
    zf.Zug(modell, {{s("Zug"), zug}, {s("WagenNr"), s("1")}});
    const QString eintrag = zf.Historie(modell, {{s("Datum"), ModellFabrik::Datum(2023, 3, 2)}});
    // The part belongs to the entry, and the entry's date, March 2023, is the month its price is
    // booked under in the chart.
    zf.Ersatzteil(eintrag,
                  {{s("Art"), motor},
                   {s("Hersteller"), hersteller},
                   {s("ArtikelNummer"), s("E 1")},
                   {s("Anzahl"), 3},
                   {s("Preis"), 450}});
    // Only the first element spells out its type; the other two are converted to it, so each must
    // be a literal and an ID. All three presets of z become "falsch" in the open database.
    for (const auto &[art, id] :
         {std::pair {"Zugbildung", zug}, {"Hersteller", hersteller}, {"Ersatzteil", motor}})
        fabrik->Vorgabe(s(art), s("falsch"), id);
    fabrik->Kategorie(1, Kategorien::Wurzel(), s("4711"), s("falsch"));
    fabrik->Modell({{s("ID"), modell},
                    {s("Baureihe"), s("falsch")},
                    {s("Hersteller"), hersteller},
                    {s("Kategorie1"), s("4711")},
                    {s("Laenge"), 99},
                    {s("Anzahl"), 7},
                    {s("KaufPreis"), 10},
                    {s("KaufDatum"), ModellFabrik::Datum(2024, 5, 10)}});
    fabrik->Zug(modell, {{s("Zug"), zug}, {s("WagenNr"), s("9")}});
    // The same entry ID, but dated a year earlier: a chart that took the date from here would book
    // the part 12 months too soon.
    fabrik->Historie(modell, {{s("ID"), eintrag}, {s("Datum"), ModellFabrik::Datum(2022, 3, 2)}});
    fabrik->Ersatzteil(eintrag,
                       {{s("Art"), motor},
                        {s("Hersteller"), hersteller},
                        {s("ArtikelNummer"), s("E 9")},
                        {s("Anzahl"), 5},
                        {s("Preis"), 1}});
    db().SQLExecute(s("delete from ListenAusgabe where FeldDeutsch = ?"), {s("Baureihe")});
    GlobaleDaten::LeerePuffer();
    // The program's settings take the date format's row at its first read: that is theirs.
    StringUtils::Date2Text(QDateTime(QDate(2023, 3, 2), QTime(0, 0)));
    // Taken once the open database has had its last intended change, the settings row of the call
    // above included, so a difference at the end stems from the calls in between.
    const QMap<QString, QStringList> offenVorher = Inhalt();

    const Uebersicht::Zeilen zuege = ZugUebersicht::Zuege(z, {}, true);
    ASSERT_EQ(zuege.size(), 1u);
    EXPECT_EQ(zuege[0][0], s("Rheingold"));
    // The train has one car, so its length is the car's 24.5; the model's Anzahl of 2 does not
    // double it. The expected text goes through Double2Text, so the number format does not matter.
    EXPECT_EQ(zuege[0][ZugUebersicht::SpalteLaenge], StringUtils::Double2Text(24.5, false));
    EXPECT_EQ(zuege[0][ZugUebersicht::SpalteZugID], zug);
    const auto mitglieder = ZugUebersicht::Mitglieder(z, zug, {}, QSize(40, 20));
    ASSERT_EQ(mitglieder.size(), 1u);
    // Category, maker and series come from other tables than the car's number, so the cells below
    // check several lookups at once.
    const QStringList &m = mitglieder[0].zellen;
    EXPECT_EQ(m[0], s("Dampf"));
    EXPECT_EQ(m[6], s("BR 01"));
    EXPECT_EQ(m[12], s("1"));
    EXPECT_EQ(m[14], s("Märklin"));
    EXPECT_EQ(m[ZugUebersicht::SpalteLaenge], StringUtils::Double2Text(24.5, false));

    const Uebersicht::Zeilen gruppen = ErsatzteilUebersicht::Gruppen(z, {});
    ASSERT_EQ(gruppen.size(), 1u);
    // Only the first six columns are compared. The count of 3 and the price of 450 are those of z;
    // the open database would give 5 and 1, with the number "E 9".
    EXPECT_EQ(gruppen[0].mid(0, 6),
              (QStringList {s("Motor"), s("Märklin"), s("E 1"), QString(), s("3"),
                            StringUtils::Betrag2Text(450, false, true)}));
    // The whole row of the group goes in as the key, so it must be passed on as Gruppen gave it.
    const Uebersicht::Zeilen verwendungen = ErsatzteilUebersicht::Verwendungen(z, gruppen[0], {});
    ASSERT_EQ(verwendungen.size(), 1u);
    // The model's ID is the same in both databases, so this shows only that the use was found; the
    // series and the maker below show where it was read.
    EXPECT_EQ(verwendungen[0][ErsatzteilUebersicht::SpalteModellID], modell);
    EXPECT_EQ(verwendungen[0][10], s("BR 01"));
    EXPECT_EQ(verwendungen[0][12], s("Märklin"));

    // May 2024 is the 40th month of the axis, March 2023 the 26th.
    Diagramme::Filter mitTeilen;
    // The 450 expected below is a spare part's price, so parts are switched on.
    mitTeilen.ersatzteile = true;
    const GraphikAchse::Achse achse
        = Diagramme::Berechne(z, Diagramme::Art::Ausgaben, mitTeilen, QDate(2025, 3, 15));
    // Keeps the months with an amount, by their index. As the whole axis is gone through, an
    // amount in a wrong month shows up as an extra entry.
    QMap<qsizetype, qint64> betraege;
    for (qsizetype i = 0; i < achse.werte.size(); ++i)
        if (achse.werte.at(i).Betrag != 0)
            betraege.insert(i, achse.werte.at(i).Betrag);
    // 2500 is two models at 1250, while the part's 450 stands for all three pieces and is not
    // multiplied. Read from the open database, the amounts would be 7 times 10, so 70, and 1, the
    // latter at index 14.
    EXPECT_EQ(betraege, (QMap<qsizetype, qint64> {{26, 450}, {40, 2500}}));
    const QList<Diagramme::Kategorie> kategorien
        = Diagramme::Kategorien(z, 1, Kategorien::Wurzel());
    ASSERT_EQ(kategorien.size(), 1);
    EXPECT_EQ(kategorien[0].wert, s("Dampf"));

    const ModellListe::Spalten spalten = ModellListe::ErstelleModellTitel(z, true);
    // This column was deleted from the open database's list, so its title can only come from z.
    EXPECT_TRUE(spalten.titelNamen.contains(s("Baureihe")));
    // Columns are asked for by their titles, "Kategorie 1" and "Länge", not by the field names
    // Kategorie1 and Laenge. Text(row, column) then counts the columns in the order given here.
    const ModellListe::Tabelle liste = ModellListe::ErstelleListe(
        z, {s("Baureihe"), s("Hersteller"), s("Kategorie 1"), s("Länge")}, {}, -1, true);
    ASSERT_EQ(liste.ZeilenAnzahl(), 1);
    EXPECT_EQ(liste.Text(0, 0), s("BR 01"));
    EXPECT_EQ(liste.Text(0, 1), s("Märklin"));
    EXPECT_EQ(liste.Text(0, 2), s("Dampf"));
    EXPECT_EQ(liste.ID(0), modell);

    // The open database's caches hold none of it.
    EXPECT_TRUE(GlobaleDaten::VorgabePuffer.isEmpty());
    EXPECT_TRUE(GlobaleDaten::KategorienPuffer.isEmpty());
    EXPECT_EQ(Inhalt(), offenVorher);
}

// Supplies the parameter that GetParam() returns; without it the tests above would have no value
// to run with.
INSTANTIATE_BOTH_KINDS(ZielDatenbankTest);
