/*
 * Runs the spare-part records of ErsatzteilSatz against the kinds of database that the
 * instantiation at the end supplies. Input is built by Teil and written by Einfuegen, which hangs
 * a new part on the history entry in eintrag, or by Speichere, which loads a part and hands it on
 * to Aendern. Input that breaks a rule and rows that are gone come back as an Ergebnis, whereas a
 * statement the database refuses is thrown as gb::DBFehler.
 */
#include "core/subrecords/SubrecordTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"
#include "core/subrecords/ErsatzteilSatz.h"

using Werte = ErsatzteilSatz::Werte;
using Geladen = ErsatzteilSatz::Geladen;
using Ergebnis = ErsatzteilSatz::Ergebnis;
using BenutzterTeil = ErsatzteilSatz::BenutzterTeil;

namespace {

class ErsatzteilSatzTest : public SubrecordTest
{
protected:
    void SetUp() override
    {
        SubrecordTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends that function alone, so control still
        // arrives here; without this test fabrik would be used although its set-up did not finish.
        if (IsSkipped() || HasFatalFailure())
            return;
        eintrag = fabrik->Historie(fabrik->Modell());
    }
    QString Betrag(qint64 minor) { return StringUtils::Betrag2Text(minor, false, false); }
    // A save as the editor makes it: the part loaded first (an empty one when it is gone).
    static Ergebnis Speichere(const QString &id, const Werte &w)
    {
        std::optional<Geladen> g = ErsatzteilSatz(GlobaleDaten::DB()).Lade(id);
        // Takes the place of the missing record, so that Aendern is still called and has to find
        // out by itself that the row is gone.
        Geladen leer;
        return ErsatzteilSatz(GlobaleDaten::DB()).Aendern(id, w, g ? *g : leer);
    }
    // Article number and note are fixed, so the cases differ in quantity and total alone.
    Werte Teil(const QString &anzahl, const QString &gesamt)
    {
        Werte w;
        w.artikelNummer = s("4711");
        w.anzahl = anzahl;
        w.gesamt = gesamt;
        w.textfeld = s("Feder");
        return w;
    }
    QString eintrag;
};

// The quantity is one whole number on both kinds: a text with decimals is cut toward zero by
// the insert and by the update alike.
TEST_P(ErsatzteilSatzTest, TheQuantityIsStoredAsTheSameWholeNumberByInsertAndUpdate)
{
    struct Fall
    {
        const char *text;
        qint64 gespeichert;
    };
    // Comma and point both count as decimal sign. 2.9 giving 2 rules out rounding, and -1,5 giving
    // -1 rules out rounding down, which would give -2.
    const Fall faelle[] = {{"1,5", 1}, {"2.9", 2}, {"-1,5", -1}, {"0", 0}, {"9999", 9999}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        QString id;
        ASSERT_EQ(ErsatzteilSatz(GlobaleDaten::DB())
                      .Einfuegen(eintrag, true, Teil(s(f.text), QString()), &id),
                  Ergebnis::Geschrieben);
        EXPECT_EQ(
            db().SelectWert(s("select Anzahl from ErsatzTeile where ID = ?"), {id}).toLongLong(),
            f.gespeichert);
        ASSERT_EQ(Speichere(id, Teil(s(f.text), QString())), Ergebnis::Geschrieben);
        EXPECT_EQ(
            db().SelectWert(s("select Anzahl from ErsatzTeile where ID = ?"), {id}).toLongLong(),
            f.gespeichert);
    }
}

TEST_P(ErsatzteilSatzTest, GarbageAndValuesBeyondTheColumnsAreRefusedBeforeWriting)
{
    // In turn: nothing, no number, two separators, a number above 2147483647, and an exponent
    // notation that a general number parser would read as 100000.
    const char *anzahlen[] = {"", "abc", "1,2,3", "99999999999", "1e5"};
    for (const char *a : anzahlen) {
        SCOPED_TRACE(a);
        EXPECT_FALSE(ErsatzteilSatz::AnzahlGueltig(s(a)));
        EXPECT_EQ(
            ErsatzteilSatz(GlobaleDaten::DB()).Einfuegen(eintrag, true, Teil(s(a), QString())),
            Ergebnis::Ungueltig);
    }
    const QString preise[] = {s("abc"), Betrag(1) + s("1"), s("99999999999")};
    for (const QString &p : preise) {
        SCOPED_TRACE(p.toStdString());
        EXPECT_FALSE(ErsatzteilSatz::PreisGueltig(p));
        // The quantity 1 is valid, so Ungueltig can only come from the price.
        EXPECT_EQ(ErsatzteilSatz(GlobaleDaten::DB()).Einfuegen(eintrag, true, Teil(s("1"), p)),
                  Ergebnis::Ungueltig);
    }
    // An empty price is allowed, unlike an empty quantity.
    EXPECT_TRUE(ErsatzteilSatz::PreisGueltig(QString()));
    EXPECT_TRUE(ErsatzteilSatz::PreisGueltig(Betrag(-2147483647)));
    EXPECT_EQ(Anzahl(s("ErsatzTeile")), 0);
}

TEST_P(ErsatzteilSatzTest, PricesAreReckonedInDoublesAndCutTowardZero)
{
    // 2000 / 3 is 666.67 and becomes 666; the negative total becomes -666, not -667.
    EXPECT_EQ(ErsatzteilSatz::Einzel(2000, 3), 666);
    EXPECT_EQ(ErsatzteilSatz::Einzel(-2000, 3), -666);
    EXPECT_EQ(ErsatzteilSatz::Einzel(1000, 0), 1000); // no pieces: the total is the unit price
    EXPECT_EQ(ErsatzteilSatz::Gesamt(333, 1.5), 499);
    EXPECT_EQ(ErsatzteilSatz::Gesamt(666, 4), 2664);
    // 4000000000 does not fit into 32 bits, so the result is an empty optional and not a wrapped
    // number.
    EXPECT_FALSE(ErsatzteilSatz::Gesamt(2000000000, 2).has_value());
    // The quantity used for reckoning keeps its fraction, although the stored one is cut to 1.
    EXPECT_EQ(ErsatzteilSatz::Rechenmenge(s("1,5")), 1.5);
}

TEST_P(ErsatzteilSatzTest, LoadingShowsUnitPriceAndOneForNoQuantity)
{
    const QString a = fabrik->Ersatzteil(eintrag, {{s("Anzahl"), 3}, {s("Preis"), 2000}});
    const QString b = fabrik->Ersatzteil(eintrag, {{s("Anzahl"), 0}, {s("Preis"), 500}});
    const std::optional<Geladen> ga = ErsatzteilSatz(GlobaleDaten::DB()).Lade(a);
    const std::optional<Geladen> gb_ = ErsatzteilSatz(GlobaleDaten::DB()).Lade(b);
    ASSERT_TRUE(ga && gb_);
    EXPECT_EQ(ErsatzteilSatz::AnzahlText(*ga), s("3"));
    // Preis holds the total; the unit price is derived from it, 2000 / 3 cut to 666.
    EXPECT_EQ(ErsatzteilSatz::EinzelText(*ga), Betrag(666));
    EXPECT_EQ(ErsatzteilSatz::GesamtText(*ga), Betrag(2000));
    EXPECT_EQ(ErsatzteilSatz::AnzahlText(*gb_), s("1"));
    EXPECT_EQ(ErsatzteilSatz::EinzelText(*gb_), Betrag(500));
    // A stored 0 reads as a change, so that stepping away saves the 1 shown.
    Werte w = Teil(ErsatzteilSatz::AnzahlText(*gb_), ErsatzteilSatz::GesamtText(*gb_));
    // Teil has put in its own article number and note. The loaded ones must replace them, or they
    // would count as changes and hide the effect of the quantity.
    w.artikelNummer = gb_->artikelNummer;
    w.textfeld = gb_->textfeld;
    EXPECT_TRUE(ErsatzteilSatz::IstGeaendert(*ErsatzteilSatz(GlobaleDaten::DB()).Lade(b), w));
    // An empty quantity compares equal to the stored 0.
    w.anzahl = s("");
    EXPECT_FALSE(ErsatzteilSatz::IstGeaendert(*ErsatzteilSatz(GlobaleDaten::DB()).Lade(b), w));
    EXPECT_FALSE(ErsatzteilSatz(GlobaleDaten::DB()).Lade(s("weg")));
}

TEST_P(ErsatzteilSatzTest, WritesRefusedOrForRecordsGoneChangeNothing)
{
    QString id;
    ASSERT_EQ(ErsatzteilSatz(GlobaleDaten::DB())
                  .Einfuegen(eintrag, true, Teil(s("2"), Betrag(1250)), &id),
              Ergebnis::Geschrieben);
    EXPECT_EQ(Wert(s("ErsatzTeile"), id, s("Preis")).toLongLong(), 1250);
    const auto vorher = Bestand();
    Verweigere(s("ErsatzTeile"), s("UPDATE"));
    // The trigger does not hinder loading, so the exception comes from Aendern.
    EXPECT_THROW(Speichere(id, Teil(s("5"), Betrag(1))), gb::DBFehler);
    Verweigere(s("ErsatzTeile"), s("INSERT"));
    EXPECT_THROW(
        ErsatzteilSatz(GlobaleDaten::DB()).Einfuegen(eintrag, true, Teil(s("5"), Betrag(1))),
        gb::DBFehler);
    EXPECT_EQ(Bestand(), vorher);
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    // Both refusals are lifted here because the insert for the new entry below has to succeed.
    Erlaube(s("ErsatzTeile"), s("INSERT"));
    Erlaube(s("ErsatzTeile"), s("UPDATE"));

    // The history entry deleted meanwhile: no part is hung on it. A new entry has no row yet.
    DBInterface::DBDelHistorieID(GlobaleDaten::DB(), eintrag);
    EXPECT_EQ(ErsatzteilSatz(GlobaleDaten::DB()).Einfuegen(eintrag, true, Teil(s("1"), QString())),
              Ergebnis::KeineHistorie);
    // The argument false says that the entry is not saved yet, so its missing row is accepted,
    // unlike in the call above.
    EXPECT_EQ(
        ErsatzteilSatz(GlobaleDaten::DB()).Einfuegen(s("neu"), false, Teil(s("1"), QString())),
        Ergebnis::Geschrieben);
    DBInterface::DBDelErsatzteilID(GlobaleDaten::DB(), id);
    EXPECT_EQ(Speichere(id, Teil(s("1"), QString())), Ergebnis::KeinEintrag);
    // The update of a missing part must not turn into an insert.
    EXPECT_EQ(Anzahl(s("ErsatzTeile"), s("ID = ?"), {id}), 0);
}

TEST_P(ErsatzteilSatzTest, UsedPartsListEachRunOfEqualShownValuesOnce)
{
    const QString rad = fabrik->Vorgabe(s("Ersatzteil"), s("Rad"));
    // The order of the columns matters: the variants below change Anzahl by index 3 and Preis by
    // index 4.
    const gb::DatabaseRow gleich
        = {{s("Art"), rad},  {s("Hersteller"), s("")}, {s("ArtikelNummer"), s("7")},
           {s("Anzahl"), 2}, {s("Preis"), 1234567},    {s("Textfeld"), s("t")}};
    for (int i = 0; i < 3; ++i)
        fabrik->Ersatzteil(fabrik->Historie(fabrik->Modell()), gleich);
    gb::DatabaseRow andereMenge = gleich;
    andereMenge[3].second = 3;
    fabrik->Ersatzteil(eintrag, andereMenge);
    gb::DatabaseRow anderesGeld = gleich;
    anderesGeld[4].second = 1;
    fabrik->Ersatzteil(eintrag, anderesGeld);
    const std::vector<BenutzterTeil> z = ErsatzteilSatz(GlobaleDaten::DB()).BenutzteTeile();
    // Five rows give three lines: the three equal parts of different models fold into one, while
    // the other quantity and the other price each stand alone.
    ASSERT_EQ(z.size(), 3u);
    bool gefunden = false;
    for (const BenutzterTeil &t : z) {
        if (t.anzahl == s("2") && t.preis == StringUtils::Betrag2Text(1234567, false, true)) {
            gefunden = true;
            EXPECT_EQ(t.art, s("Rad"));
        }
    }
    EXPECT_TRUE(gefunden);
}

INSTANTIATE_BOTH_KINDS(ErsatzteilSatzTest);

} // namespace
