/*
 * Covers the records that hang below a model: decoder functions (FunktionSatz), train memberships
 * (ZugSatz) and life-log entries with a picture (LebenSatz), and also the list for picking another
 * model's functions. Changes run through Aendere or AendereLeben, which load a record and hand it
 * to Aendern together with the new values, and the outcome is judged by reading the raw row back
 * with LeseZeile. Both ways a write can fail are provoked, at the statement and at the commit. On
 * PostgreSQL the tests also count large objects, because a picture left behind there would not
 * show in any row.
 */
#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"
#include "core/subrecords/FunktionSatz.h"
#include "core/subrecords/FunktionenListeDaten.h"
#include "core/subrecords/LebenSatz.h"
#include "core/subrecords/ZugSatz.h"
#include "core/util/StringUtils.h"

using UnterZeile::Ergebnis;

namespace {

// Every column of a row as text; picture columns by whether they hold a picture.
using Zeile = QMap<QString, QString>;

// A save as an editor makes it: the record loaded first (an empty one when it is gone).
template<class S>
Ergebnis Aendere(const QString &id, const QString &modell, const typename S::Werte &w)
{
    // Works for record classes whose Aendern takes the same parameters, here FunktionSatz and
    // ZugSatz. LebenSatz needs a picture besides and therefore has AendereLeben.
    std::optional<typename S::Geladen> g = S(GlobaleDaten::DB()).Lade(id);
    // Passed when the row is gone, so that Aendern itself must answer with KeinSatz or KeinModell.
    typename S::Geladen leer;
    return S(GlobaleDaten::DB()).Aendern(id, modell, w, g ? *g : leer, QString());
}

Ergebnis AendereLeben(const QString &id, const QString &modell, const LebenSatz::Werte &w,
                      const LebenSatz::Bild &bild)
{
    std::optional<LebenSatz::Geladen> g = LebenSatz(GlobaleDaten::DB()).Lade(id);
    LebenSatz::Geladen leer;
    return LebenSatz(GlobaleDaten::DB()).Aendern(id, modell, w, bild, g ? *g : leer, QString());
}

} // namespace

// Adds to the base fixture one saved model, a readable snapshot of a single row and a refusal that
// strikes at the commit, after the statements themselves have succeeded.
class UnterZeileTest : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        vorEin->SetDatumFormat(0); // dd.mm.yyyy
        modell = fabrik->Modell({{s("Baureihe"), s("BR 50")}});
    }

    Zeile LeseZeile(const QString &tabelle, const QString &id)
    {
        Zeile z;
        gb::RowSet rs = db().SQLSelect(s("select * from %1 where ID = ?").arg(tabelle), {id});
        // An empty map means that there is no such row; value() on it then gives null texts, which
        // fail the comparisons with stored values.
        if (rs.AfterLastRow())
            return z;
        for (int i = 0; i < rs.ColumnCount(); ++i) {
            // PostgreSQL reports unquoted column names in lower case, SQLite as they were
            // declared. Lowering them gives both the same keys, so lookups in a Zeile have to use
            // lower case.
            const QString name = rs.ColumnName(i).toLower();
            const QVariant v = rs.Value(i);
            // NULL gets a mark of its own, or it could not be told from an empty text.
            QString text = v.isNull() ? s("<NULL>") : v.toString();
            // Pictures are reduced to present or absent. Both names must be tested before the
            // dates, and exactly, because bildeingearbeitet and bildgeaendert are dates although
            // they begin alike.
            if (name == s("bildpng") || name == s("bildjpeg"))
                text = Gespeichert(tabelle, id, name).isEmpty() ? s("-") : s("Bild");
            else if (name.contains(s("datum")) || name.contains(s("eingearbeitet"))
                     || name.contains(s("geaendert")))
                text = gb::DatumText(gb::DatumAusWert(v));
            z.insert(name, text);
        }
        return z;
    }

    // The database refuses every commit of a transaction that wrote into the table.
    void VerweigereCommitAuf(const QString &tabelle)
    {
        if (pg()) {
            // OR REPLACE is needed because Erlaube drops the trigger but leaves the function
            // behind for the next call.
            db().SQLExecute(s("CREATE OR REPLACE FUNCTION spaet() RETURNS trigger LANGUAGE "
                              "plpgsql AS $$ BEGIN RAISE EXCEPTION 'refused at commit'; END $$"));
            // A constraint trigger that is initially deferred fires at COMMIT, so the insert or
            // update goes through and the exception arrives with the commit.
            db().SQLExecute(s("CREATE CONSTRAINT TRIGGER spaet AFTER INSERT OR UPDATE ON %1 "
                              "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW "
                              "EXECUTE FUNCTION spaet()")
                                .arg(tabelle));
        } else {
            db().SQLExecute(s("PRAGMA foreign_keys = ON"));
            db().SQLExecute(s("CREATE TABLE Ziel (ID TEXT PRIMARY KEY)"));
            db().SQLExecute(s("CREATE TABLE Wache (ID TEXT REFERENCES Ziel(ID) DEFERRABLE "
                              "INITIALLY DEFERRED)"));
            // Each write to the table also puts 'fehlt' into Wache, an ID that Ziel does not
            // contain. The violation is counted at once but reported at COMMIT. SQLite takes one
            // event per trigger, hence the loop.
            for (const char *wann : {"INSERT", "UPDATE"})
                db().SQLExecute(s("CREATE TRIGGER spaet%1 AFTER %1 ON %2 "
                                  "BEGIN INSERT INTO Wache VALUES ('fehlt'); END")
                                    .arg(s(wann), tabelle));
        }
    }

    // Takes the refusals of Verweigere and VerweigereCommitAuf back.
    void Erlaube(const QString &tabelle)
    {
        // PostgreSQL wants the table named when a trigger is dropped, SQLite does not accept it.
        const QString auf = pg() ? s(" ON ") + tabelle : QString();
        // IF EXISTS lets one call lift whichever refusal was set, so the caller need not remember
        // which it was.
        for (const char *name : {"nein", "spaet", "spaetINSERT", "spaetUPDATE"})
            db().SQLExecute(s("DROP TRIGGER IF EXISTS %1%2").arg(s(name), auf));
        // Wache refers to Ziel and therefore goes first.
        db().SQLExecute(s("DROP TABLE IF EXISTS Wache"));
        db().SQLExecute(s("DROP TABLE IF EXISTS Ziel"));
    }

    static QImage Bild(QColor farbe, int b = 8, int h = 6)
    {
        QImage bild(b, h, QImage::Format_RGB32);
        // A QImage made from a size has undefined pixels until it is filled.
        bild.fill(farbe);
        return bild;
    }

    QString Jetzt() const { return gb::DatumText(jetzt); }

    QString modell;
};

INSTANTIATE_BOTH_KINDS(UnterZeileTest);

// ---- Decoder functions and train memberships -------------------------------------------------

TEST_P(UnterZeileTest, FunctionIsStoredAsTypedAndReadsBackUnchanged)
{
    const QString licht = fabrik->Vorgabe(s("Funktion"), s("Licht"));
    // Listed in the order of the fields: function, number, value, plain note, styled note.
    const FunktionSatz::Werte w {licht, s("F0a"), s("Spitzenlicht & Rücklicht"), s("Notiz"),
                                 s("{\\rtf1 Notiz}")};
    EXPECT_EQ(FunktionSatz(GlobaleDaten::DB()).Einfuegen(s("7001"), modell, w),
              Ergebnis::Geschrieben);
    const Zeile z = LeseZeile(s("Funktionen"), s("7001"));
    EXPECT_EQ(z.value(s("modellid")), modell);
    EXPECT_EQ(z.value(s("funktion")), licht);
    EXPECT_EQ(z.value(s("nummer")), s("F0a"));
    EXPECT_EQ(z.value(s("wert")), s("Spitzenlicht & Rücklicht"));
    // A new record gets 1715-01-01 as its insert date, while Geaendert carries the fixture's
    // current time.
    EXPECT_EQ(z.value(s("eingearbeitet")), s("1715-01-01 00:00:00"));
    EXPECT_EQ(z.value(s("geaendert")), Jetzt());

    auto g = FunktionSatz(GlobaleDaten::DB()).Lade(s("7001"));
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->modellID, modell);
    EXPECT_EQ(g->werte.nummer, s("F0a"));
    EXPECT_FALSE(FunktionSatz::IstGeaendert(*g, g->werte, QString()));
    FunktionSatz::Werte anders = g->werte;
    anders.wert = s("Spitzenlicht");
    EXPECT_TRUE(FunktionSatz::IstGeaendert(*g, anders, QString()));
    EXPECT_FALSE(FunktionSatz(GlobaleDaten::DB()).Lade(s("7002")).has_value());
}

TEST_P(UnterZeileTest, ChangeRewritesTheTextsAndKeepsIdentityAndInsertDate)
{
    // The insert date lies in 2020, so it differs both from 1715-01-01 and from the current time,
    // and an update that stamped it again would be noticed.
    const QString id = fabrik->Funktion(
        modell, {{s("Nummer"), s("1")}, {s("Eingearbeitet"), ModellFabrik::Datum(2020, 5, 6)}});
    const FunktionSatz::Werte w {QString(), s(""), s("Horn"), QString(), QString()};
    EXPECT_EQ(Aendere<FunktionSatz>(id, modell, w), Ergebnis::Geschrieben);
    const Zeile z = LeseZeile(s("Funktionen"), id);
    EXPECT_EQ(z.value(s("modellid")), modell);
    EXPECT_EQ(z.value(s("nummer")), s(""));
    // The function was given as a null QString, yet an empty text is stored and not NULL, which
    // LeseZeile would show as <NULL>.
    EXPECT_EQ(z.value(s("funktion")), s(""));
    EXPECT_EQ(z.value(s("wert")), s("Horn"));
    EXPECT_EQ(z.value(s("eingearbeitet")), s("2020-05-06 00:00:00"));
    EXPECT_EQ(z.value(s("geaendert")), Jetzt());
}

TEST_P(UnterZeileTest, TrainMembershipStoresCarNumberAsTyped)
{
    const QString zug = fabrik->Vorgabe(s("Zugbildung"), s("Rheingold"));
    // The car number is text, not a number: letters are kept, and so are the blanks around 12.
    for (const char *nr : {"", "3", "3a", "  12 "}) {
        const QString id = ModellFabrik::NeueID();
        const ZugSatz::Werte w {zug, s(nr), s("Titel"), s("t"), QString()};
        ASSERT_EQ(ZugSatz(GlobaleDaten::DB()).Einfuegen(id, modell, w), Ergebnis::Geschrieben);
        auto g = ZugSatz(GlobaleDaten::DB()).Lade(id);
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(g->werte.wagenNr, s(nr));
        EXPECT_EQ(g->werte.zug, zug);
        EXPECT_FALSE(ZugSatz::IstGeaendert(*g, g->werte, QString()));
    }
    // The table has no record dates; nothing else was written.
    EXPECT_EQ(Anzahl(s("Zugbildung")), 4);
}

TEST_P(UnterZeileTest, PlainNoteCountsAsUnchangedUntilItsAreaChanges)
{
    const QString id
        = fabrik->Zug(modell, {{s("Textfeld"), s("nur Text")}, {s("TextStyled"), s("")}});
    auto g = ZugSatz(GlobaleDaten::DB()).Lade(id);
    ASSERT_TRUE(g.has_value());
    ZugSatz::Werte w = g->werte;
    w.textStyled = s("{\\rtf1 nur Text}"); // what the area gives after loading the plain text
    // The last argument is the RTF the note area held right after loading. It equals the current
    // RTF, so nothing was edited, although the stored TextStyled is empty and differs from it.
    EXPECT_FALSE(ZugSatz::IstGeaendert(*ZugSatz(GlobaleDaten::DB()).Lade(id), w, w.textStyled));
    // Here the area started from another RTF, so the same values now count as an edit.
    EXPECT_TRUE(
        ZugSatz::IstGeaendert(*ZugSatz(GlobaleDaten::DB()).Lade(id), w, s("{\\rtf1 anders}")));
    // A character of code 255 in the area's RTF is not stored: no change either.
    const QString styled = s("{\\rtf1 a}");
    ASSERT_EQ(Aendere<ZugSatz>(id, modell, {w.zug, w.wagenNr, w.titel, w.textPlain, styled}),
              Ergebnis::Geschrieben);
    w.textStyled = styled + QChar(0xFF);
    // With no starting RTF given, the comparison has to rest on the stored one, and the trailing
    // character 255 is the sole difference from it.
    EXPECT_FALSE(ZugSatz::IstGeaendert(*ZugSatz(GlobaleDaten::DB()).Lade(id), w, QString()));
}

TEST_P(UnterZeileTest, NoRowIsWrittenForAModelThatIsGone)
{
    const QString weg = fabrik->Modell();
    // Created while the model exists; the row outlives the delete below and is the one that must
    // not be changed.
    const QString alt = fabrik->Funktion(weg, {{s("Wert"), s("alt")}});
    DBInterface::DBDelModellID(GlobaleDaten::DB(), weg); // logged, as every delete of a model
    const FunktionSatz::Werte f {QString(), s("1"), s("Licht"), QString(), QString()};
    // The model ID weg has no row, but neither has neu further down, whose records are accepted.
    // What sets weg apart is its logged delete.
    EXPECT_EQ(FunktionSatz(GlobaleDaten::DB()).Einfuegen(s("7101"), weg, f), Ergebnis::KeinModell);
    EXPECT_EQ(ZugSatz(GlobaleDaten::DB()).Einfuegen(s("7102"), weg, {}), Ergebnis::KeinModell);
    EXPECT_EQ(LebenSatz(GlobaleDaten::DB())
                  .Einfuegen(s("7103"), weg, {}, {Bild(Qt::red), QString(), true}),
              Ergebnis::KeinModell);
    // An empty model ID is refused in the same way as that of a deleted model.
    EXPECT_EQ(FunktionSatz(GlobaleDaten::DB()).Einfuegen(s("7104"), QString(), f),
              Ergebnis::KeinModell);
    // A row whose model was deleted meanwhile is left alone.
    EXPECT_EQ(Aendere<FunktionSatz>(alt, weg, f), Ergebnis::KeinModell);
    EXPECT_EQ(LeseZeile(s("Funktionen"), alt).value(s("wert")), s("alt"));
    // The one row left is alt: the refused inserts added none.
    EXPECT_EQ(Anzahl(s("Funktionen")), 1);
    EXPECT_EQ(Anzahl(s("Zugbildung")) + Anzahl(s("Lebenslauf")), 0);
    if (pg()) {
        // A large object lives outside the table. Had the picture been stored before the model was
        // checked, it would remain here with no row pointing to it.
        EXPECT_EQ(GrosseObjekte(), 0);
    }

    // A model being inserted has no row yet: its sub-records come first.
    const QString neu = Hilfsroutinen::GetUniqueID(GlobaleDaten::DB());
    EXPECT_EQ(FunktionSatz(GlobaleDaten::DB()).Einfuegen(s("7105"), neu, f), Ergebnis::Geschrieben);
    EXPECT_EQ(ZugSatz(GlobaleDaten::DB()).Einfuegen(s("7106"), neu, {}), Ergebnis::Geschrieben);
}

TEST_P(UnterZeileTest, UpdateOfARowDeletedMeanwhileWritesNothing)
{
    const QString f = fabrik->Funktion(modell);
    const QString z = fabrik->Zug(modell);
    const QString l = fabrik->Leben(modell);
    DBInterface::DBDelFunktionenID(GlobaleDaten::DB(), f);
    DBInterface::DBDelZugbildungID(GlobaleDaten::DB(), z);
    DBInterface::DBDelLebenID(GlobaleDaten::DB(), l);
    // The model still exists here, so the answer is KeinSatz and not KeinModell.
    EXPECT_EQ(Aendere<FunktionSatz>(f, modell, {}), Ergebnis::KeinSatz);
    EXPECT_EQ(Aendere<ZugSatz>(z, modell, {}), Ergebnis::KeinSatz);
    EXPECT_EQ(AendereLeben(l, modell, {}, {Bild(Qt::red), QString(), true}),
              Ergebnis::KeinSatz);
    EXPECT_EQ(Anzahl(s("Funktionen")) + Anzahl(s("Zugbildung")) + Anzahl(s("Lebenslauf")), 0);
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), 0);
    }
}

TEST_P(UnterZeileTest, RefusedStatementOrCommitLeavesTheDatabaseAsItWas)
{
    struct Fall
    {
        const char *tabelle;
        const char *wann; // the statement refused, or COMMIT
        // True writes a new row, false changes the one created beforehand.
        bool einfuegen;
    };
    const Fall faelle[] = {
        {"Funktionen", "INSERT", true},
        {"Funktionen", "UPDATE", false},
        {"Funktionen", "COMMIT", true},
        {"Zugbildung", "INSERT", true},
        {"Zugbildung", "COMMIT", false},
        {"Lebenslauf", "INSERT", true},
        // The picture is stored by an update after the insert: both go.
        {"Lebenslauf", "UPDATE", true},
        {"Lebenslauf", "UPDATE", false},
        {"Lebenslauf", "COMMIT", true},
        {"Lebenslauf", "COMMIT", false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.tabelle) + " " + fall.wann
                     + (fall.einfuegen ? " insert" : " update"));
        const QString t = s(fall.tabelle);
        // The existing row must be made, and both snapshots taken, before the refusal is set up,
        // because the factory's own insert would be refused too.
        const QString vorhanden = t == s("Funktionen") ? fabrik->Funktion(modell)
            : t == s("Zugbildung")                     ? fabrik->Zug(modell)
                                                       : fabrik->Leben(modell);
        const Zeile vorher = LeseZeile(t, vorhanden);
        const auto bestand = Bestand();
        if (s(fall.wann) == s("COMMIT"))
            VerweigereCommitAuf(t);
        else
            Verweigere(fall.wann, t);
        const QString neu = ModellFabrik::NeueID();
        const LebenSatz::Bild bild {Bild(Qt::blue), QString(), true};
        // Each branch yields the same Ergebnis type, which the lambda needs to deduce a single
        // return type. Empty values suffice, since the failure comes from the database and not
        // from the input.
        const auto schreibe = [&] {
            if (t == s("Funktionen"))
                return fall.einfuegen ? FunktionSatz(GlobaleDaten::DB()).Einfuegen(neu, modell, {})
                                      : Aendere<FunktionSatz>(vorhanden, modell, {});
            if (t == s("Zugbildung"))
                return fall.einfuegen ? ZugSatz(GlobaleDaten::DB()).Einfuegen(neu, modell, {})
                                      : Aendere<ZugSatz>(vorhanden, modell, {});
            return fall.einfuegen ? LebenSatz(GlobaleDaten::DB()).Einfuegen(neu, modell, {}, bild)
                                  : AendereLeben(vorhanden, modell, {}, bild);
        };
        // A failing commit has to surface as the same exception as a failing statement; a normal
        // return would tell the editor that its data was saved.
        EXPECT_THROW(schreibe(), gb::DBFehler);
        // A transaction left open would also swallow the writes of the cases that follow on this
        // connection.
        EXPECT_EQ(db().TransaktionsTiefe(), 0);
        EXPECT_EQ(Bestand(), bestand);
        EXPECT_EQ(LeseZeile(t, vorhanden), vorher);
        // The next case inserts through the factory again, partly into the same table, and needs
        // it writable.
        Erlaube(t);
    }
}

// ---- Life log --------------------------------------------------------------------------------

TEST_P(UnterZeileTest, ProposedFromDateIsTheDayAfterTheLastEntrysTill)
{
    struct Eintrag
    {
        const char *von;
        const char *bis; // nullptr: NULL
    };
    struct Fall
    {
        std::vector<Eintrag> eintraege;
        const char *erwartet;
    };
    // The last entry is the one with the latest start, and among equal starts the one with the
    // later end. In the second case the entry starting 2019-05-01 decides, so 2020-12-31 gives
    // 01.01.2021 although the older entry ends in March 2021. The third steps to the 29th in the
    // leap year 2020. An end of 1715-01-01 or NULL means still open and gives no proposal, and
    // neither does 9999-12-31, whose next day would need a five-digit year.
    const Fall faelle[] = {
        {{}, ""},
        {{{"2018-01-01 00:00:00", "2021-03-15 00:00:00"},
          {"2019-05-01 00:00:00", "2020-12-31 00:00:00"}},
         "01.01.2021"},
        {{{"2019-05-01 00:00:00", "2019-06-01 00:00:00"},
          {"2019-05-01 00:00:00", "2020-02-28 00:00:00"}},
         "29.02.2020"},
        {{{"2018-01-01 00:00:00", "2019-01-01 00:00:00"},
          {"2020-01-01 00:00:00", "1715-01-01 00:00:00"}},
         ""},
        {{{"2018-01-01 00:00:00", "2019-01-01 00:00:00"}, {"2020-01-01 00:00:00", nullptr}}, ""},
        {{{"2018-01-01 00:00:00", "9999-12-31 00:00:00"}}, ""},
    };
    for (const Fall &f : faelle) {
        // A model of its own for each case keeps the entries of earlier cases out.
        const QString m = fabrik->Modell();
        for (const Eintrag &e : f.eintraege)
            fabrik->Leben(m,
                          {{s("VonDatum"), s(e.von)},
                           {s("BisDatum"), e.bis ? QVariant(s(e.bis)) : QVariant()}});
        EXPECT_EQ(LebenSatz(GlobaleDaten::DB()).LetztDatum(m), s(f.erwartet)) << f.erwartet;
    }
}

// Cases without the database, run once.
class UnterZeileLokalTest : public UnterZeileTest
{
};
INSTANTIATE_KIND(UnterZeileLokalTest, 3);

TEST_P(UnterZeileLokalTest, DateFieldsAcceptWhatReadsBackOnly)
{
    // Accepted years run from 1716 to 9999. 1715 is left out because 1715-01-01 stands for no date
    // in the columns, so such an input would not read back as typed. Days that do not exist, like
    // 30.02., are refused and not carried over into March.
    const std::pair<const char *, bool> faelle[] = {
        {"", true},
        {"01.03.2024", true},
        {"1.3.24", true},
        {"30.02.2024", false},
        {"31.12.1715", false},
        {"01.01.1716", true},
        {"31.12.9999", true},
        {"01.01.10000", false},
        {"abc", false},
        {"32.01.2020", false},
        {"0", false},
        {"-1.1.2020", false},
    };
    for (const auto &[text, gueltig] : faelle)
        EXPECT_EQ(LebenSatz::DatumGueltig(s(text)), gueltig) << text;
}

TEST_P(UnterZeileTest, LifeLogEntryRoundTripsWithItsPicture)
{
    const QString painting = fabrik->Vorgabe(s("Lackierung"), s("grün"));
    // The start lies after the end on purpose of the case: both dates are stored as typed, and
    // their order is not checked.
    const LebenSatz::Werte w {s("Bw Köln"), s("01.06.2020"),    s("01.01.2019"),
                              painting,     s("Güterzüge"),     s("Umbau"),
                              s("Notiz"),   s("{\\rtf1 Notiz}")};
    ASSERT_EQ(
        LebenSatz(GlobaleDaten::DB())
            .Einfuegen(s("7201"), modell, w, {Bild(Qt::green, 40, 10), s("/bilder/a.png"), true}),
        Ergebnis::Geschrieben);
    const Zeile z = LeseZeile(s("Lebenslauf"), s("7201"));
    EXPECT_EQ(z.value(s("vondatum")), s("2020-06-01 00:00:00"));
    EXPECT_EQ(z.value(s("bisdatum")), s("2019-01-01 00:00:00"));
    // One image fills both picture columns, and the picture has its own pair of dates beside those
    // of the record.
    EXPECT_EQ(z.value(s("bildpng")), s("Bild"));
    EXPECT_EQ(z.value(s("bildjpeg")), s("Bild"));
    EXPECT_EQ(z.value(s("bildpfad")), s("/bilder/a.png"));
    EXPECT_EQ(z.value(s("eingearbeitet")), s("1715-01-01 00:00:00"));
    EXPECT_EQ(z.value(s("bildeingearbeitet")), s("1715-01-01 00:00:00"));
    EXPECT_EQ(z.value(s("geaendert")), Jetzt());
    EXPECT_EQ(z.value(s("bildgeaendert")), Jetzt());

    auto g = LebenSatz(GlobaleDaten::DB()).Lade(s("7201"));
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->werte.von, s("01.06.2020"));
    EXPECT_EQ(g->werte.bis, s("01.01.2019"));
    EXPECT_EQ(g->werte.lackierung, painting);
    EXPECT_EQ(g->bild.size(), QSize(40, 10));
    EXPECT_EQ(g->bildPfad, s("/bilder/a.png"));
    EXPECT_FALSE(LebenSatz::IstGeaendert(*g, g->werte, false, QString()));
    // For this class the third argument reports a changed picture, which alone makes the record
    // count as changed.
    EXPECT_TRUE(LebenSatz::IstGeaendert(*g, g->werte, true, QString()));
    LebenSatz::Werte anders = g->werte;
    anders.von = s("1.6.2020"); // another notation of the same day differs until reformatted
    EXPECT_TRUE(LebenSatz::IstGeaendert(*g, anders, false, QString()));
    anders = g->werte;
    anders.bis.clear();
    EXPECT_TRUE(LebenSatz::IstGeaendert(*g, anders, false, QString()));
}

TEST_P(UnterZeileTest, UnchangedPictureIsNotWrittenAgain)
{
    ASSERT_EQ(LebenSatz(GlobaleDaten::DB())
                  .Einfuegen(s("7301"), modell, {}, {Bild(Qt::red), s("/x.png"), true}),
              Ergebnis::Geschrieben);
    // The raw column value is compared as well as the bytes: a picture written again with equal
    // content could still get a new value here.
    const QVariant pngVorher = Roh(s("Lebenslauf"), s("7301"), s("BildPNG"));
    const QByteArray bytesVorher = Gespeichert(s("Lebenslauf"), s("7301"), s("BildJPEG"));
    const int objekte = pg() ? GrosseObjekte() : 0;
    // Sets the clock three days ahead for the rest of the test. Without the gap, a picture date
    // stamped again could not be told from one left alone.
    TestUmgebung::FesteUhr spaeter(jetzt.addDays(3));
    auto g = LebenSatz(GlobaleDaten::DB()).Lade(s("7301"));
    ASSERT_TRUE(g.has_value());
    g->werte.einsatz = s("neu");
    // The false in the picture argument says that it was not touched, although image and path are
    // handed over again.
    ASSERT_EQ(AendereLeben(s("7301"), modell, g->werte, {g->bild, g->bildPfad, false}),
              Ergebnis::Geschrieben);
    const Zeile z = LeseZeile(s("Lebenslauf"), s("7301"));
    EXPECT_EQ(z.value(s("einsatz")), s("neu"));
    EXPECT_EQ(z.value(s("geaendert")), gb::DatumText(jetzt.addDays(3)));
    EXPECT_EQ(z.value(s("bildgeaendert")), Jetzt());
    EXPECT_EQ(Roh(s("Lebenslauf"), s("7301"), s("BildPNG")), pngVorher);
    EXPECT_EQ(Gespeichert(s("Lebenslauf"), s("7301"), s("BildJPEG")), bytesVorher);
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), objekte);
    }
}

TEST_P(UnterZeileTest, DeletedPictureStaysDeletedAlthoughItsFileExists)
{
    const QString datei = ordner.filePath(s("lok.png"));
    // The file really exists at the stored path, so an attempt to fetch the picture from there
    // would succeed and show up after the reload.
    ASSERT_TRUE(Bild(Qt::yellow).save(datei));
    ASSERT_EQ(LebenSatz(GlobaleDaten::DB())
                  .Einfuegen(s("7401"), modell, {}, {Bild(Qt::red), datei, true}),
              Ergebnis::Geschrieben);
    auto g = LebenSatz(GlobaleDaten::DB()).Lade(s("7401"));
    ASSERT_TRUE(g.has_value());
    ASSERT_FALSE(g->bild.isNull());
    // A null image with an empty path and the flag true means delete; with the flag false the
    // stored picture would stay.
    ASSERT_EQ(AendereLeben(s("7401"), modell, g->werte, {QImage(), QString(), true}),
              Ergebnis::Geschrieben);
    const Zeile z = LeseZeile(s("Lebenslauf"), s("7401"));
    EXPECT_EQ(z.value(s("bildpng")), s("-"));
    EXPECT_EQ(z.value(s("bildjpeg")), s("-"));
    EXPECT_EQ(z.value(s("bildpfad")), s(""));
    g = LebenSatz(GlobaleDaten::DB()).Lade(s("7401"));
    ASSERT_TRUE(g.has_value());
    EXPECT_TRUE(g->bild.isNull());
    if (pg()) {
        // Deleting has to release the large objects too, not just the references in the row.
        EXPECT_EQ(GrosseObjekte(), 0);
    }
}

TEST_P(UnterZeileLokalTest, PictureLiesFlushRightAndBottomWithItsAspectKept)
{
    struct Fall
    {
        double w, h;
        QSize bild;
        QRect erwartet;
    };
    // The tighter side sets the scale and results are cut to whole pixels. For 400x100 the width
    // 198 decides: 198 * 100 / 400 = 49.5 becomes 49, and the top is 78 - 49 = 29. For 100x400 the
    // height decides: 19.5 becomes 19, and the left edge is 198 - 19 = 179. A side of 0 gives the
    // empty rectangle, which also avoids a division by zero. In the last case the area is first
    // cut to 198x78, and the height of about 0.1 shrinks to 0.
    const Fall faelle[] = {
        {198, 78, {400, 100}, {0, 29, 198, 49}},
        {198, 78, {100, 400}, {179, 0, 19, 78}},
        {198, 78, {10, 10}, {120, 0, 78, 78}},
        {198, 78, {396, 156}, {0, 0, 198, 78}}, // same aspect: the height decides
        {198, 78, {0, 10}, {}},
        {198, 78, {10, 0}, {}},
        {0, 78, {10, 10}, {}},
        {198.7, 78.9, {2000, 1}, {0, 78, 198, 0}},
    };
    for (const Fall &f : faelle) {
        const QRect r = LebenSatz::BildRechteck(f.w, f.h, f.bild);
        EXPECT_EQ(r, f.erwartet) << f.bild.width() << "x" << f.bild.height() << " -> " << r.x()
                                 << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}

// ---- Pick list -------------------------------------------------------------------------------

TEST_P(UnterZeileTest, PickListHoldsEachOtherModelWithFunctionsOnce)
{
    EXPECT_TRUE(FunktionenListeDaten::Zeilen(GlobaleDaten::DB(), modell).isEmpty());
    fabrik->Funktion(modell);
    // Only the edited model has functions: nothing to pick.
    EXPECT_TRUE(FunktionenListeDaten::Zeilen(GlobaleDaten::DB(), modell).isEmpty());
    const QString roco = fabrik->Vorgabe(s("Hersteller"), s("Roco"));
    const QString a = fabrik->Modell({{s("Baureihe"), s("BR 01")},
                                      {s("BetriebsNr"), s("01 001")},
                                      {s("Hersteller"), roco},
                                      {s("ArtikelNummer"), s("4711")},
                                      {s("Textfeld"), s("Schnellzuglok")}});
    // The manufacturer is no ID from the list, so the lookup finds no text and the column has to
    // stay empty; the model itself must still be listed.
    const QString b
        = fabrik->Modell({{s("Baureihe"), s("V 200")}, {s("Hersteller"), s("gelöscht")}});
    const QString ohne = fabrik->Modell({{s("Baureihe"), s("ohne")}});
    Q_UNUSED(ohne)
    for (int n = 0; n < 5; ++n)
        fabrik->Funktion(a);
    // Model a has five functions and b has one, but each may appear once, so the rows must not
    // follow the number of functions.
    fabrik->Funktion(b);

    const QString nurEiner = fabrik->Modell();
    const auto zeilen = FunktionenListeDaten::Zeilen(GlobaleDaten::DB(), modell);
    // The edited model has a function itself and is left out, as is the model without any.
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0].id, a);
    EXPECT_EQ(zeilen[0].baureihe, s("BR 01"));
    EXPECT_EQ(zeilen[0].betriebsNr, s("01 001"));
    EXPECT_EQ(zeilen[0].hersteller, s("Roco"));
    EXPECT_EQ(zeilen[0].artikelNummer, s("4711"));
    EXPECT_EQ(zeilen[0].text, s("Schnellzuglok"));
    EXPECT_EQ(zeilen[1].id, b);
    EXPECT_EQ(zeilen[1].hersteller, s(""));
    // Seen from a model without functions, the three others that have some are offered; seen from
    // a, itself excluded, two remain.
    EXPECT_EQ(FunktionenListeDaten::Zeilen(GlobaleDaten::DB(), nurEiner).size(), 3);
    EXPECT_EQ(FunktionenListeDaten::Zeilen(GlobaleDaten::DB(), a).size(), 2);
}
