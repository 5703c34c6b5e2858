/*
 * Pairs each way an amount can enter the program with a small table of amounts at the edges of the
 * range, and demands the same verdict from each pair. A way is a name plus a closure that returns
 * whether the amount was taken, so the test body is a double loop over ways and amounts. Some
 * closures just ask a checking function; the synchronisation and the database copy really store
 * the value and look at what became of it. They share the index of the price column and a running
 * number for new record IDs.
 */
#include "core/exchange/XmlText.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/sync/SyncTestBasis.h"

#include "core/dbadmin/DBKopieren.h"
#include "core/exchange/Import.h"
#include "core/exchange/ImportXML.h"
#include "core/modeleditor/ModellSatz.h"
#include "core/subrecords/ErsatzteilSatz.h"
#include "core/util/FormelParser.h"
#include "support/WechselUmgebung.h"

#include <functional>

namespace {

// The same amount in both forms, so that ways fed with typed text and ways fed with a stored
// number can share one table: "12,50" is 1250 in minor units.
struct Betrag
{
    const char *text; // as typed with the default settings (decimal comma, two places)
    qint64 wert;      // in minor units
    // The verdict expected from each way. The last good values are those of a signed 32-bit
    // integer, and one unit beyond either end must be refused; the negative end reaches one unit
    // further than the positive one.
    bool gut;
};

// The edges of the range and a plain amount.
const Betrag Betraege[] = {
    {"21474836,47", 2147483647LL, true},
    {"21474836,48", 2147483648LL, false},
    {"-21474836,48", -2147483648LL, true},
    {"-21474836,49", -2147483649LL, false},
    {"12,50", 1250, true},
};

} // namespace

// Every way an amount comes in holds the one range, so that whatever is stored can be exported,
// imported again and copied to a server: the editors (with and without a formula), both imports,
// the phone synchronisation and the database copies.
class BetragBereichTest : public SyncTest
{
};

// Runs nine ways over five amounts, 45 verdicts for each kind of database. The checks in the loop
// are not fatal, so one run shows each way that disagrees.
TEST_P(BetragBereichTest, EveryWayInHoldsTheSameRange)
{
    // The phone sends a record as a plain row of values, so the price is found by its position in
    // the table's field list and not by name.
    const Synchronisieren::Tabelle &modelle = *Synchronisieren::FindeTabelle(s("Modelle"));
    int kaufPreis = -1;
    for (int i = 0; i < modelle.felder.size(); ++i) {
        if (modelle.felder.at(i).spalte == s("KaufPreis"))
            kaufPreis = i;
    }
    // Still -1 if the column is not in the list; stopping here keeps the synchronisation closure
    // from indexing its row with it.
    ASSERT_GT(kaufPreis, 0);
    // Captured by reference below: each amount sent by the phone gets a record ID of its own, SB1
    // to SB5, so the row count afterwards speaks for that amount alone.
    int nummer = 0;

    struct Weg
    {
        const char *name;
        // Returns true if the amount was taken. Checks inside a closure cover side conditions; the
        // verdict itself is compared in the loop at the end.
        std::function<bool(const Betrag &)> nimmt;
    };
    const Weg wege[] = {
        {"model editor",
         [](const Betrag &b) {
             return ModellSatz::Gueltig(ModellSatz::Pruefart::Betrag, s(b.text), true);
         }},
        {"formula in the model editor",
         [](const Betrag &b) {
             QString fehler;
             // Multiplying by one sends the text through the calculation without changing its
             // value: "12,50*1" has to come out as 12,50.
             const QString ergebnis = FormelParser::ParseFormelBetrag(s(b.text) + s("*1"), fehler);
             // A refusal may come from the parser or from the check of its result; either counts
             // as not taken.
             return fehler.isEmpty()
                 && ModellSatz::Gueltig(ModellSatz::Pruefart::Betrag, ergebnis, true);
         }},
        {"formula in the spare part editor",
         [](const Betrag &b) {
             QString fehler;
             const QString ergebnis = FormelParser::ParseFormelBetrag(s(b.text) + s("*1"), fehler);
             return fehler.isEmpty() && ErsatzteilSatz::PreisGueltig(ergebnis);
         }},
        {"spare part editor",
         [](const Betrag &b) { return ErsatzteilSatz::PreisGueltig(s(b.text)); }},
        {"spare part total from unit price",
         [](const Betrag &b) { return ErsatzteilSatz::Gesamt(b.wert, 1.0).has_value(); }},
        {"tabular import",
         [](const Betrag &b) {
             Import::Lauf lauf(GlobaleDaten::DB());
             QString meldung;
             return Import::TesteBetrag(lauf, s(b.text), meldung);
         }},
        {"exchange file",
         [](const Betrag &b) {
             const QString t = s(b.text);
             // The text stands in two places, as a model's purchase price and as the total of a
             // spare part nested in its history, so both levels of the file are checked at once.
             const ImportXML::Datei d = LiesXmlText(
                 (s("<Gleisbuch Dezimaltrenner=\",\" Nachkommastellen=\"2\"><Liste><Zeile>"
                    "<PurchasePrice>")
                  + t
                  + s("</PurchasePrice><History><Zeile><SpareParts><Zeile><Totalprice>") + t
                  + s("</Totalprice></Zeile></SpareParts></Zeile></History></Zeile></Liste>"
                      "</Gleisbuch>"))
                     .toUtf8());
             EXPECT_TRUE(d.ok);
             const auto fehler = ImportXML::Pruefung(GlobaleDaten::DB(), false, QString()).Teste(d);
             // Both places hold the same amount, so they are refused together or not at all; a
             // single error would mean that the two levels differ in their range.
             EXPECT_TRUE(fehler.isEmpty() || fehler.size() == 2) << fehler.size();
             return fehler.isEmpty();
         }},
        {"phone synchronisation",
         [&](const Betrag &b) {
             Beginne();
             const QString id = s("SB%1").arg(++nummer);
             QStringList felder = ModellFelder(id);
             felder[kaufPreis] = QString::number(b.wert);
             // The answer is OK for a refused amount too, so the verdict has to be read from the
             // table.
             EXPECT_EQ(Befehl(s("SetModelle"), Reihe(felder)), s("<MML><SetModelleOK></MML>"));
             if (Anzahl(s("Modelle"), s("ID = ?"), {id}) == 0)
                 return false;
             // A record that was taken must hold the amount unchanged, neither cut to the range
             // nor wrapped round.
             EXPECT_EQ(Roh(s("Modelle"), id, s("KaufPreis")).toLongLong(), b.wert);
             return true;
         }},
        {"database copy",
         [&](const Betrag &b) {
             // The source is of the same kind in both runs and gets the number directly, past the
             // editors' checks; the target is of the kind under test.
             auto quelle = OffeneProgrammDatenbank(3);
             ModellFabrik(*quelle->db).Modell({{s("KaufPreis"), b.wert}});
             auto ziel = OffeneProgrammDatenbank(GetParam());
             const DBKopieren::Ergebnis e
                 = DBKopieren::KopiereTabellen(*quelle->db, *ziel->db, true);
             // A refused copy must say where it failed, by table and column.
             if (!e.ok) {
                 EXPECT_EQ(e.tabelle, s("Modelle"));
                 EXPECT_TRUE(e.grund.contains(s("KaufPreis"))) << e.grund.toStdString();
             }
             return e.ok;
         }},
    };
    for (const Weg &w : wege) {
        for (const Betrag &b : Betraege)
            EXPECT_EQ(w.nimmt(b), b.gut) << w.name << ": " << b.text;
    }
}

INSTANTIATE_BOTH_KINDS(BetragBereichTest);
