/*
 * Checks that deleting models takes along their sub-records and pictures, logs the deletes in a
 * fixed order, and happens either completely or not at all. Voll builds a fully equipped model,
 * LoescheModelle or Aktionen deletes it, and the tests compare row counts, pictures and the
 * Geloescht table with what is expected. Tests that plant a failure do so before they take their
 * reference counts. The list fixture puts recorders in place of the question and the refreshes.
 */
#include "ModelleAktionenTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"

using namespace ModelleAktionen;

namespace {

// Everything that hangs under one model.
struct Bestueckt
{
    // IDs in the order of creation. The first three in ersatz belong to historie[0], the next
    // three to historie[1]; the expected log order is put together from these fields.
    QString modell;
    QStringList historie;
    QStringList ersatz;
    QString leben;
    QString doku;
    QString funktion;
    QString zug;
};

} // namespace

class ModelleLoeschenTest : public ModelleAktionenTest
{
protected:
    // A model with pictures, two history entries of three spare parts each, a life-log entry
    // with a picture, a picture document, a decoder function and a train membership.
    Bestueckt Voll(const QString &baureihe)
    {
        ModellFabrik &F = *fabrik;
        Bestueckt b;
        gb::DatabaseRow felder = {{s("Baureihe"), baureihe}};
        // Four slots with two pictures each make 8. With those of the life-log entry and the
        // document, a model has 10, the number by which the count of large objects must drop.
        for (int n = 1; n <= 4; ++n) {
            felder.append({s("Bild%1PNG").arg(n), F.Bild(BildDaten(Qt::red))});
            felder.append({s("Bild%1JPEG").arg(n), F.Bild(BildDaten(Qt::red, "JPEG"))});
            felder.append({s("Bild%1Pfad").arg(n), s("/bilder/%1.png").arg(n)});
        }
        b.modell = F.Modell(felder);
        for (int h = 0; h < 2; ++h) {
            b.historie << F.Historie(b.modell);
            for (int e = 0; e < 3; ++e)
                b.ersatz << F.Ersatzteil(b.historie.last());
        }
        b.leben = F.Leben(
            b.modell,
            {{s("BildPNG"), F.Bild(BildDaten(Qt::blue))}, {s("BildPfad"), s("/bilder/leben.png")}});
        b.doku = F.Doku(b.modell, {{s("Art"), 3}, {s("BildJPEG"), F.Bild(BildDaten(Qt::green))}});
        b.funktion = F.Funktion(b.modell);
        b.zug = F.Zug(b.modell);
        return b;
    }
    QStringList LogTabellen(const QString &id)
    {
        QStringList out;
        gb::RowSet rs
            = db().SQLSelect(s("select LoeschTabelle from Geloescht where LoeschID = ?"), {id});
        for (; !rs.AfterLastRow(); rs.MoveNext())
            out << rs.Text(s("LoeschTabelle"));
        return out;
    }
    int Unter(const QString &modell)
    {
        int n = 0;
        // A failure case drops Zugbildung, and a count on a missing table would itself fail. Spare
        // parts are left out, as they are found through HistorieID. A model from Voll gives 2 + 1
        // + 1 + 1 + 1 = 6.
        const QStringList da = db().Tabellen();
        for (const char *t : {"Historie", "Lebenslauf", "Zugbildung", "Dokumente", "Funktionen"}) {
            if (da.contains(s(t).toLower()))
                n += Anzahl(s(t), s("ModellID = ?"), {modell});
        }
        return n;
    }
};

TEST_P(ModelleLoeschenTest, AModelGoesWithEverySubRecordAndPictureAndIsLoggedInOrder)
{
    const Bestueckt weg = Voll(s("weg"));
    const Bestueckt bleibt = Voll(s("bleibt"));
    const int objekteVorher = pg() ? GrosseObjekte() : 0;
    LoescheModelle(db(), {weg.modell});

    EXPECT_EQ(Anzahl(s("Modelle"), s("ID = ?"), {weg.modell}), 0);
    EXPECT_EQ(Unter(weg.modell), 0);
    EXPECT_EQ(Anzahl(s("ErsatzTeile")), 6); // only the other model's
    // The other model keeps everything, pictures included.
    EXPECT_EQ(Unter(bleibt.modell), 6);
    EXPECT_EQ(Gespeichert(s("Modelle"), bleibt.modell, s("Bild3PNG")), BildDaten(Qt::red));
    EXPECT_EQ(Gespeichert(s("Lebenslauf"), bleibt.leben, s("BildPNG")), BildDaten(Qt::blue));
    if (pg()) { // 8 model pictures, one life-log and one document picture released
        EXPECT_EQ(GrosseObjekte(), objekteVorher - 10);
    }

    // Six spare parts, two history entries, one life-log entry and the model, dated today;
    // documents, functions and train memberships leave no log row.
    QStringList tabellen;
    QStringList ids;
    for (gb::RowSet rs = DBInterface::DBSelGeloescht(GlobaleDaten::DB()); !rs.AfterLastRow();
         rs.MoveNext()) {
        tabellen << rs.Text(s("LoeschTabelle"));
        ids << rs.Text(s("LoeschID"));
        EXPECT_EQ(rs.Date(s("LoeschDatum")), jetzt);
    }
    EXPECT_EQ(tabellen,
              (QStringList {s("Ersatzteile"), s("Ersatzteile"), s("Ersatzteile"), s("Ersatzteile"),
                            s("Ersatzteile"), s("Ersatzteile"), s("Historie"), s("Historie"),
                            s("Lebenslauf"), s("Modelle")}));
    // The spare parts of both entries come first, then both entries, so the log runs level by
    // level, children before parents, and not entry by entry.
    EXPECT_EQ(ids, (weg.ersatz + weg.historie + QStringList {weg.leben, weg.modell}));
}

TEST_P(ModelleLoeschenTest, AModelWithoutSubRecordsLeavesOneLogRow)
{
    const QString m = fabrik->Modell();
    LoescheModelle(db(), {m});
    EXPECT_EQ(Anzahl(s("Modelle")), 0);
    EXPECT_EQ(LogTabellen(m), QStringList {s("Modelle")});
    EXPECT_EQ(Anzahl(s("Geloescht")), 1);
}

TEST_P(ModelleLoeschenTest, BrokenSubRecordsAndPicturesDoNotStopTheDelete)
{
    ModellFabrik &F = *fabrik;
    const QString m = F.Modell({{s("Bild1PNG"), F.Bild("no picture at all")}});
    const QString fremd = F.Ersatzteil(s("4711")); // a spare part whose entry is gone
    const QString leben = F.Leben(m);
    if (pg()) {
        // A picture column naming a large object that no longer exists.
        const qint64 oid = F.Bild(BildDaten(Qt::red)).toLongLong();
        db().SQLSelect(s("select lo_unlink(?)"), {oid}).Close();
        db().SQLExecute(s("update Lebenslauf set BildPNG = ? where ID = ?"), {oid, leben});
    } else {
        db().SQLExecute(s("update Lebenslauf set BildPNG = ? where ID = ?"),
                        {QByteArray("\x89PNG broken"), leben});
    }
    F.Zug(m, {{s("Zug"), s("no such preset")}});
    LoescheModelle(db(), {m});
    EXPECT_EQ(Anzahl(s("Modelle")), 0);
    EXPECT_EQ(Unter(m), 0);
    // The orphan belongs to no model being deleted and stays.
    EXPECT_EQ(Anzahl(s("ErsatzTeile"), s("ID = ?"), {fremd}), 1);
    EXPECT_EQ(LogTabellen(leben), QStringList {s("Lebenslauf")});
}

TEST_P(ModelleLoeschenTest, AFailureHalfWayLeavesTheDatabaseAsItWas)
{
    struct Fall
    {
        const char *name;
        std::function<void(const Bestueckt &zweites)> stoere;
    };
    // The first case refuses one model by its ID, so the model before it is already deleted when
    // the error comes. The lambdas fetch db() when they run, which is after the SetUp of their
    // pass.
    const Fall faelle[] = {
        {"the second model's row refuses its delete",
         [&](const Bestueckt &b) { Verweigere("DELETE", s("Modelle"), b.modell); }},
        {"a decoder function refuses its delete",
         [&](const Bestueckt &) { Verweigere("DELETE", s("Funktionen")); }},
        {"a table is gone",
         [&](const Bestueckt &) { db().SQLExecute(s("DROP TABLE Zugbildung")); }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // Fresh database per case: the disturbances are not undone.
        TearDown();
        SetUp();
        const Bestueckt erstes = Voll(s("eins"));
        const Bestueckt zweites = Voll(s("zwei"));
        f.stoere(zweites);
        // Both reference values are read after the disturbance. With Zugbildung dropped, Unter
        // gives 5 instead of 6, before the run and after it.
        const QMap<QString, int> vorher = Bestand();
        const int unter = Unter(erstes.modell);

        EXPECT_THROW(LoescheModelle(db(), {erstes.modell, zweites.modell}), gb::DBFehler);
        EXPECT_EQ(db().TransaktionsTiefe(), 0);
        EXPECT_EQ(Bestand(), vorher);
        // The first model, deleted before the failure, is back with its pictures readable.
        EXPECT_EQ(Unter(erstes.modell), unter);
        EXPECT_EQ(Anzahl(s("ErsatzTeile"), s("HistorieID = ?"), {erstes.historie.first()}), 3);
        EXPECT_EQ(Gespeichert(s("Modelle"), erstes.modell, s("Bild1PNG")), BildDaten(Qt::red));
        EXPECT_EQ(Gespeichert(s("Lebenslauf"), erstes.leben, s("BildPNG")), BildDaten(Qt::blue));
        EXPECT_EQ(Gespeichert(s("Dokumente"), erstes.doku, s("BildJPEG")), BildDaten(Qt::green));
        // The log rows share the transaction with the deletes, so a failed run leaves no record of
        // deletes that did not last.
        EXPECT_EQ(Anzahl(s("Geloescht")), 0);
        EXPECT_TRUE(Spur().last().startsWith(s("Modelle loeschen abgebrochen: ")));
    }
}

// Here the deletes themselves succeed and the error comes with the commit, at the very end, where
// it must still reach the caller as DBFehler.
TEST_P(ModelleLoeschenTest, ARefusedCommitIsReportedAndUndoesEverything)
{
    const Bestueckt b = Voll(s("eins"));
    VerweigereCommit("DELETE");
    const QMap<QString, int> vorher = Bestand();
    EXPECT_THROW(LoescheModelle(db(), {b.modell}), gb::DBFehler);
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_EQ(Bestand(), vorher);
    EXPECT_EQ(Gespeichert(s("Modelle"), b.modell, s("Bild4JPEG")), BildDaten(Qt::red, "JPEG"));
}

TEST_P(ModelleLoeschenTest, InsideTheCallersTransactionNothingIsCommittedEarly)
{
    const Bestueckt b = Voll(s("eins"));
    const QMap<QString, int> vorher = Bestand();
    {
        // With a transaction already open, LoescheModelle works inside it: on return the depth is
        // 1, the caller's own level. Leaving the block without a commit rolls the delete back.
        gb::Transaktion tx(db());
        LoescheModelle(db(), {b.modell});
        EXPECT_EQ(db().TransaktionsTiefe(), 1);
        EXPECT_EQ(Anzahl(s("Modelle")), 0);
        // A second connection still sees the model: nothing is committed yet.
        if (pg()) {
            EXPECT_EQ(
                frisch->ZweiteVerbindung()->SelectWert(s("select count(*) from Modelle")).toInt(),
                1);
        }
    } // left without commit
    EXPECT_EQ(Bestand(), vorher);
}

// The question is counted and answered from antwort, and the refreshes are noted in their order.
// The hooks read antwort when they are called, so a test can change the answer after SetUp.
class ModelleLoeschenListeTest : public ModelleLoeschenTest
{
protected:
    void SetUp() override
    {
        ModelleLoeschenTest::SetUp();
        if (IsSkipped())
            return;
        aktionen = std::make_unique<Aktionen>(liste, GlobaleDaten::ProgrammQuelle());
        Rueckrufe &r = aktionen->Hooks();
        r.frageLoeschen = [this] {
            ++fragen;
            return antwort;
        };
        r.aktualisiere = [this] { aufrufe << s("Aktualisiere"); };
        r.aktualisiereFenster = [this] { aufrufe << s("AktualisiereFenster"); };
    }

    // Must stay ahead of aktionen, which works on it and is destroyed first.
    TestListe liste;
    std::unique_ptr<Aktionen> aktionen;
    int fragen = 0;
    bool antwort = true;
    QStringList aufrufe;
};

TEST_P(ModelleLoeschenListeTest, SelectedRowsGoBottomFirstUnderOneQuestionThenRefresh)
{
    QStringList ids;
    for (int i = 0; i < 5; ++i)
        ids << fabrik->Modell();
    liste.Setze(ids);
    liste.Waehle({0, 2, 4});
    EXPECT_TRUE(aktionen->Loesche());
    // Three rows but one question and one round of refreshes, first the list, then the window.
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(aufrufe, (QStringList {s("Aktualisiere"), s("AktualisiereFenster")}));
    QStringList geloescht;
    for (gb::RowSet rs = DBInterface::DBSelGeloescht(GlobaleDaten::DB()); !rs.AfterLastRow();
         rs.MoveNext())
        geloescht << rs.Text(s("LoeschID"));
    EXPECT_EQ(geloescht.size(), 3);
    // Bottom row first: the log's IDs rise in the order of the deletes.
    EXPECT_EQ(geloescht, (QStringList {ids[4], ids[2], ids[0]}));
    EXPECT_EQ(Anzahl(s("Modelle")), 2);
    EXPECT_EQ(Anzahl(s("Modelle"), s("ID in (?, ?)"), {ids[1], ids[3]}), 2);
}

TEST_P(ModelleLoeschenListeTest, CancelChangesNothingAndNoSelectionStillAsks)
{
    const QString m = fabrik->Modell();
    liste.Setze({m});
    liste.Waehle({0});
    antwort = false;
    // A refusal returns false and leaves everything alone: no refresh, no log row, and the row
    // stays selected.
    EXPECT_FALSE(aktionen->Loesche());
    EXPECT_EQ(fragen, 1);
    EXPECT_TRUE(aufrufe.isEmpty());
    EXPECT_EQ(Anzahl(s("Modelle")), 1);
    EXPECT_EQ(Anzahl(s("Geloescht")), 0);
    EXPECT_TRUE(liste.IstAusgewaehlt(0));

    // No question hook bound: nothing is deleted unasked.
    aktionen->Hooks().frageLoeschen = nullptr;
    // An unbound hook counts as a refusal. The question counter therefore stands at 1 until the
    // new hook below raises it to 2.
    EXPECT_FALSE(aktionen->Loesche());
    EXPECT_EQ(Anzahl(s("Modelle")), 1);

    aktionen->Hooks().frageLoeschen = [this] {
        ++fragen;
        return true;
    };
    // Setze leaves the list without a selected row. The question is still asked and, once
    // confirmed, the run counts as done: it returns true and both refreshes follow, although no
    // model is deleted.
    liste.Setze({m});
    EXPECT_TRUE(aktionen->Loesche());
    EXPECT_EQ(fragen, 2);
    EXPECT_EQ(aufrufe, (QStringList {s("Aktualisiere"), s("AktualisiereFenster")}));
    EXPECT_EQ(Anzahl(s("Modelle")), 1);
}

TEST_P(ModelleLoeschenListeTest, AFailedRunRefreshesNothingAndPassesTheError)
{
    const Bestueckt b = Voll(s("eins"));
    liste.Setze({b.modell});
    liste.Waehle({0});
    Verweigere("DELETE", s("Modelle"));
    // The exception leaves Loesche before the refresh hooks are called. The rollback has kept the
    // rows, so the list still matches the database.
    EXPECT_THROW(aktionen->Loesche(), gb::DBFehler);
    EXPECT_TRUE(aufrufe.isEmpty());
    EXPECT_EQ(Unter(b.modell), 6);
}

// The list fixture inherits the helpers of its base but not its TEST_P cases, so both are
// instantiated.
INSTANTIATE_BOTH_KINDS(ModelleLoeschenTest);
INSTANTIATE_BOTH_KINDS(ModelleLoeschenListeTest);
