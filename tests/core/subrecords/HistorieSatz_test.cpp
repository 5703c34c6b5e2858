/*
 * Checks how HistorieSatz stores, compares, copies and deletes history entries and the spare parts
 * hanging on them. The fixture supplies a saved model and two actions; entries go in through
 * Einfuegen under an ID chosen by the test, and changes go through Speichere, which loads first
 * and then calls Aendern. Tests of failure take a snapshot with Bestand, let a trigger refuse a
 * statement and compare again, so a half-finished write would show up in whichever table it left
 * something. The last tests cover the sort keys and the list of entries already used.
 */
#include "core/subrecords/SubrecordTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"
#include "core/subrecords/HistorieSatz.h"

using Werte = HistorieSatz::Werte;
using Geladen = HistorieSatz::Geladen;
using Ergebnis = HistorieSatz::Ergebnis;
using ErsatzZeile = HistorieSatz::ErsatzZeile;
using BenutzterEintrag = HistorieSatz::BenutzterEintrag;

namespace {

class HistorieSatzTest : public SubrecordTest
{
protected:
    void SetUp() override
    {
        SubrecordTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        modell = fabrik->Modell();
        // The factory returns the IDs of these two list entries, and an entry stores such an ID as
        // its action, not the text.
        reparatur = fabrik->Vorgabe(s("Aktion"), s("Reparatur"));
        wartung = fabrik->Vorgabe(s("Aktion"), s("Wartung"));
    }
    // A save as the editor makes it: the entry loaded first (an empty one when it is gone).
    static Ergebnis Speichere(const QString &id, const Werte &w)
    {
        std::optional<Geladen> g = HistorieSatz(GlobaleDaten::DB()).Lade(id);
        Geladen leer;
        return HistorieSatz(GlobaleDaten::DB()).Aendern(id, w, g ? *g : leer);
    }
    static Werte Beispiel()
    {
        Werte w;
        w.datum = s("01.02.2024");
        // Quotes, an ampersand, an umlaut and, in the note, several scripts would show faulty
        // quoting or a lossy text encoding on the way to the database and back.
        w.titel = s("Räder \"neu\" & gereinigt");
        w.textfeld = s("Text ✓ 中文 עברית");
        return w;
    }
    QString modell, reparatur, wartung;
};

TEST_P(HistorieSatzTest, InsertWritesEveryColumnAndLoadsBack)
{
    Werte w = Beispiel();
    w.aktion = reparatur;
    ASSERT_EQ(HistorieSatz(GlobaleDaten::DB()).Einfuegen(s("500"), modell, true, w),
              Ergebnis::Geschrieben);
    EXPECT_EQ(Wert(s("Historie"), s("500"), s("ModellID")), modell);
    // The text 01.02.2024 is read with the day first, as the date format 0 set by the base fixture
    // asks, so it is the first of February.
    EXPECT_EQ(Datum(s("Historie"), s("500"), s("Datum")), s("2024-02-01 00:00:00"));
    // A new entry gets 1715-01-01 here, the same value that an empty date is stored as further
    // down; Geaendert gets the current time of the fixture.
    EXPECT_EQ(Datum(s("Historie"), s("500"), s("Eingearbeitet")), s("1715-01-01 00:00:00"));
    EXPECT_EQ(Datum(s("Historie"), s("500"), s("Geaendert")), gb::DatumText(jetzt));
    const std::optional<Geladen> g = HistorieSatz(GlobaleDaten::DB()).Lade(s("500"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->aktion, reparatur);
    EXPECT_EQ(g->titel, w.titel);
    EXPECT_EQ(g->textfeld, w.textfeld);
    EXPECT_FALSE(HistorieSatz::IstGeaendert(*HistorieSatz(GlobaleDaten::DB()).Lade(s("500")), w));
    // An empty date is stored as the invalid date and shows empty again.
    w.datum.clear();
    EXPECT_TRUE(HistorieSatz::IstGeaendert(*HistorieSatz(GlobaleDaten::DB()).Lade(s("500")), w));
    // Saving the cleared date closes the circle: empty text becomes 1715-01-01 in the column and
    // must load as empty text again, or the entry would look changed for good.
    ASSERT_EQ(Speichere(s("500"), w), Ergebnis::Geschrieben);
    EXPECT_EQ(Datum(s("Historie"), s("500"), s("Datum")), s("1715-01-01 00:00:00"));
    EXPECT_FALSE(HistorieSatz::IstGeaendert(*HistorieSatz(GlobaleDaten::DB()).Lade(s("500")), w));
}

TEST_P(HistorieSatzTest, EachShownValueCountsAsAChange)
{
    Werte w = Beispiel();
    w.aktion = reparatur;
    ASSERT_EQ(HistorieSatz(GlobaleDaten::DB()).Einfuegen(s("501"), modell, true, w),
              Ergebnis::Geschrieben);
    // Values are compared as shown text, so a trailing blank in the title or another notation of
    // the same date already counts.
    const std::function<void(Werte &)> aenderungen[] = {
        [&](Werte &x) { x.aktion = wartung; },
        [](Werte &x) { x.datum = s("1.2.2024"); }, // the same day, not yet re-formatted
        [](Werte &x) { x.titel += s(" "); },
        [](Werte &x) { x.textfeld = s("anders"); },
        [](Werte &x) { x.textStyled = s("{\\rtf1 x}"); },
    };
    for (const auto &aendere : aenderungen) {
        // A fresh copy for each change keeps exactly one value different from the stored entry, so
        // no case can pass on the strength of an earlier one.
        Werte x = w;
        aendere(x);
        EXPECT_TRUE(
            HistorieSatz::IstGeaendert(*HistorieSatz(GlobaleDaten::DB()).Lade(s("501")), x));
    }
    EXPECT_FALSE(HistorieSatz(GlobaleDaten::DB()).Lade(s("gibt es nicht")));
}

// A refused write leaves the database as it was and is reported as a failure.
TEST_P(HistorieSatzTest, RefusedWritesLeaveTheDatabaseAsItWas)
{
    ASSERT_EQ(HistorieSatz(GlobaleDaten::DB()).Einfuegen(s("502"), modell, true, Beispiel()),
              Ergebnis::Geschrieben);
    // Taken after the insert of 502, so the snapshot contains the entry that the refused update
    // must leave alone.
    const auto vorher = Bestand();
    Verweigere(s("Historie"), s("UPDATE"));
    Werte w = Beispiel();
    w.titel = s("nie gespeichert");
    EXPECT_THROW(Speichere(s("502"), w), gb::DBFehler);
    EXPECT_EQ(Wert(s("Historie"), s("502"), s("Titel")), Beispiel().titel);
    Verweigere(s("Historie"), s("INSERT"));
    EXPECT_THROW(HistorieSatz(GlobaleDaten::DB()).Einfuegen(s("503"), modell, true, w),
                 gb::DBFehler);
    EXPECT_EQ(Bestand(), vorher);
    // The connection is usable afterwards (no transaction left open on the server).
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    // The UPDATE trigger stays in place, so the insert that follows also shows that Einfuegen gets
    // by without an update of Historie. It reuses the ID 503, which the refused attempt must not
    // have left occupied.
    Erlaube(s("Historie"), s("INSERT"));
    EXPECT_EQ(HistorieSatz(GlobaleDaten::DB()).Einfuegen(s("503"), modell, true, w),
              Ergebnis::Geschrieben);
}

TEST_P(HistorieSatzTest, AnEntryOfAModelDeletedMeanwhileIsNotWritten)
{
    DBInterface::DBDelModellID(GlobaleDaten::DB(), modell);
    // The snapshot has to follow the delete, which itself changes the stock of rows.
    const auto vorher = Bestand();
    // The argument true says that the model has been saved, so a missing row means it was deleted
    // and the entry is turned away.
    EXPECT_EQ(HistorieSatz(GlobaleDaten::DB()).Einfuegen(s("504"), modell, true, Beispiel()),
              Ergebnis::KeinModell);
    EXPECT_EQ(Bestand(), vorher);
    // A model that was never saved gets its entries before its own save.
    EXPECT_EQ(HistorieSatz(GlobaleDaten::DB()).Einfuegen(s("505"), s("neu"), false, Beispiel()),
              Ergebnis::Geschrieben);
    // An entry deleted meanwhile is not written back.
    DBInterface::DBDelHistorieID(GlobaleDaten::DB(), s("505"));
    // Lade finds nothing, Speichere passes an empty record, and Aendern reports the missing row
    // without inserting it anew.
    EXPECT_EQ(Speichere(s("505"), Beispiel()), Ergebnis::KeinEintrag);
    EXPECT_EQ(Anzahl(s("Historie"), s("ID = ?"), {s("505")}), 0);
}

TEST_P(HistorieSatzTest, SparePartsListShowsTextsAndBlanksZero)
{
    const QString eintrag = fabrik->Historie(modell);
    const QString rad = fabrik->Vorgabe(s("Ersatzteil"), s("Rad"));
    const QString werk = fabrik->Vorgabe(s("Hersteller"), s("Werk"));
    const QString a = fabrik->Ersatzteil(eintrag,
                                         {{s("Art"), rad},
                                          {s("Hersteller"), werk},
                                          {s("ArtikelNummer"), s("12.5")},
                                          {s("Anzahl"), 2},
                                          {s("Preis"), 123456},
                                          {s("Textfeld"), s("vorne")}});
    // This part has neither type nor manufacturer, and both numbers are 0.
    const QString b = fabrik->Ersatzteil(eintrag, {{s("Anzahl"), 0}, {s("Preis"), 0}});
    const std::vector<ErsatzZeile> z = HistorieSatz(GlobaleDaten::DB()).Ersatzteile(eintrag);
    ASSERT_EQ(z.size(), 2u);
    // The row stores IDs for type and manufacturer; the list must give the texts behind them.
    EXPECT_EQ(z[0].art, s("Rad"));
    EXPECT_EQ(z[0].hersteller, s("Werk"));
    EXPECT_EQ(z[0].anzahl, s("2"));
    EXPECT_EQ(z[0].preis, StringUtils::Betrag2Text(123456, false, true));
    EXPECT_EQ(z[0].id, a);
    // A quantity of 0 is blank in this list, whereas the editor of a single part shows it as 1.
    EXPECT_EQ(z[1].anzahl, QString());
    EXPECT_EQ(z[1].preis, QString());
    EXPECT_EQ(z[1].id, b);
}

TEST_P(HistorieSatzTest, DeletingSparePartsIsOneLoggedTransaction)
{
    const QString eintrag = fabrik->Historie(modell);
    QStringList ids;
    for (int i = 0; i < 5; ++i)
        ids << fabrik->Ersatzteil(eintrag);
    // The IDs are given out of order on purpose of the case: 1 and 3 must survive, wherever the
    // others stand in the list.
    HistorieSatz(GlobaleDaten::DB()).LoescheErsatzteile({ids[4], ids[2], ids[0]});
    EXPECT_EQ(Anzahl(s("ErsatzTeile")), 2);
    // Each delete leaves a row in Geloescht. The table name is logged as "Ersatzteile", spelled
    // with a small t unlike the name used in the queries.
    EXPECT_EQ(Anzahl(s("Geloescht"), s("LoeschTabelle = ?"), {s("Ersatzteile")}), 3);
    // The last delete refused: the two before it and their log rows come back.
    Verweigere(s("ErsatzTeile"), s("DELETE"), s("%1.ID = '") + ids[3] + s("'"));
    const auto vorher = Bestand();
    // The trigger holds for ids[3] alone, since %1 becomes OLD for a DELETE. The delete of ids[1]
    // would be accepted by itself, so its survival shows that both share one transaction.
    EXPECT_THROW(HistorieSatz(GlobaleDaten::DB()).LoescheErsatzteile({ids[1], ids[3]}),
                 gb::DBFehler);
    EXPECT_EQ(Bestand(), vorher);
}

TEST_P(HistorieSatzTest, CopiesTakeEveryValueUnderNewIDs)
{
    const QString quelle = fabrik->Historie(modell);
    const QString ziel = fabrik->Historie(modell);
    // The negative price and the RTF text make sure that a copy neither drops a sign nor falls
    // back to the plain note.
    const QString teil = fabrik->Ersatzteil(quelle,
                                            {{s("Anzahl"), 3},
                                             {s("Preis"), -250},
                                             {s("ArtikelNummer"), s("A-1")},
                                             {s("Textfeld"), s("t")},
                                             {s("TextStyled"), s("{\\rtf1 t}")}});
    fabrik->Ersatzteil(quelle);
    ASSERT_TRUE(HistorieSatz(GlobaleDaten::DB()).KopiereErsatzteil(teil, ziel));
    EXPECT_FALSE(HistorieSatz(GlobaleDaten::DB()).KopiereErsatzteil(s("weg"), ziel));
    // The target held no parts before, so the first row found is the copy.
    gb::RowSet rs = DBInterface::DBSelErsatzteileHistorieID(GlobaleDaten::DB(), ziel);
    ASSERT_FALSE(rs.AfterLastRow());
    EXPECT_NE(rs.Text(s("ID")), teil);
    for (const char *spalte :
         {"Anzahl", "Preis", "ArtikelNummer", "Textfeld", "TextStyled", "Art", "Hersteller"})
        EXPECT_EQ(rs.Text(s(spalte)), Wert(s("ErsatzTeile"), teil, s(spalte))) << spalte;
    // The dates are not copied: the new row is stamped like an inserted one.
    EXPECT_EQ(gb::DatumText(rs.Date(s("Eingearbeitet"))), s("1715-01-01 00:00:00"));
    EXPECT_EQ(gb::DatumText(rs.Date(s("Geaendert"))), gb::DatumText(jetzt));
    rs.Close();
    // Taking over all parts of an entry, also of the entry itself: each once.
    EXPECT_EQ(HistorieSatz(GlobaleDaten::DB()).KopiereErsatz(quelle, ziel), 2);
    EXPECT_EQ(Anzahl(s("ErsatzTeile"), s("HistorieID = ?"), {ziel}), 3);
    // With source and target the same, the copies just made must not be picked up as further parts
    // to copy: 2 parts become 4 and the call reports 2.
    EXPECT_EQ(HistorieSatz(GlobaleDaten::DB()).KopiereErsatz(quelle, quelle), 2);
    EXPECT_EQ(Anzahl(s("ErsatzTeile"), s("HistorieID = ?"), {quelle}), 4);
    EXPECT_EQ(HistorieSatz(GlobaleDaten::DB()).KopiereErsatz(s("leer"), ziel), 0);
}

TEST_P(HistorieSatzTest, OnlyThePartsOfAnEntryWithoutRowAreTidiedAway)
{
    const QString gespeichert = fabrik->Historie(modell);
    fabrik->Ersatzteil(gespeichert);
    fabrik->Ersatzteil(s("nie gespeichert"));
    fabrik->Ersatzteil(s("nie gespeichert"));
    EXPECT_EQ(HistorieSatz(GlobaleDaten::DB()).LoescheVerwaiste(gespeichert), 0);
    // An empty ID matches no entry either, yet it must delete nothing.
    EXPECT_EQ(HistorieSatz(GlobaleDaten::DB()).LoescheVerwaiste(QString()), 0);
    EXPECT_EQ(HistorieSatz(GlobaleDaten::DB()).LoescheVerwaiste(s("nie gespeichert")), 2);
    EXPECT_EQ(Anzahl(s("ErsatzTeile")), 1);
    // Tidying up is logged like other deletes, one row for each of the two parts.
    EXPECT_EQ(Anzahl(s("Geloescht")), 2);
}

TEST_P(HistorieSatzTest, SortKeysAreTotalAndCutItemNumbersToWholeNumbers)
{
    // Compared as text, 10 would come before 9; the key compares the numbers.
    EXPECT_LT(HistorieSatz::ArtikelNummerSchluessel(s("9")),
              HistorieSatz::ArtikelNummerSchluessel(s("10")));
    EXPECT_EQ(HistorieSatz::ArtikelNummerSchluessel(s("12")),
              HistorieSatz::ArtikelNummerSchluessel(s("12,5")));
    EXPECT_EQ(HistorieSatz::ArtikelNummerSchluessel(s("abc")), 0.0);
    // Numbers far beyond any integer neither overflow nor turn into "not a number".
    const double gross = HistorieSatz::ArtikelNummerSchluessel(s("9").repeated(400));
    // A value that is not a number differs from itself. As a sort key it would break the strict
    // order that sorting relies on, so 400 nines, beyond the range of a double, must still give a
    // comparable value.
    EXPECT_TRUE(gross == gross);
    EXPECT_LT(HistorieSatz::PreisSchluessel(StringUtils::Betrag2Text(900, false, true)),
              HistorieSatz::PreisSchluessel(StringUtils::Betrag2Text(123456, false, true)));
}

TEST_P(HistorieSatzTest, UsedEntriesListEachRunOfEqualValuesOnce)
{
    for (int i = 0; i < 3; ++i)
        fabrik->Historie(
            fabrik->Modell(),
            {{s("Aktion"), reparatur}, {s("Titel"), s("Räder")}, {s("Textfeld"), s("neu")}});
    fabrik->Historie(modell,
                     {{s("Aktion"), reparatur}, {s("Titel"), s("Motor")}, {s("Textfeld"), s("")}});
    for (const char *aktion : {"weg", ""})
        fabrik->Historie(modell,
                         {{s("Aktion"), s(aktion)}, {s("Titel"), s("")}, {s("Textfeld"), s("")}});
    // Six rows make four lines: the three equal ones from different models become one, the motor
    // entry is the second, and the two without texts stay apart.
    const std::vector<BenutzterEintrag> z = HistorieSatz(GlobaleDaten::DB()).BenutzteEintraege();
    // An unknown action shows as the empty text, but the query orders by the stored ID, so the
    // two empty rows are not adjacent and each stands for its own run.
    ASSERT_EQ(z.size(), 4u);
    int raeder = 0;
    for (const BenutzterEintrag &e : z) {
        if (e.titel == s("Räder")) {
            ++raeder;
            EXPECT_EQ(e.aktion, s("Reparatur"));
        }
    }
    EXPECT_EQ(raeder, 1);
}

INSTANTIATE_BOTH_KINDS(HistorieSatzTest);

} // namespace
