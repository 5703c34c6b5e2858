/*
 * Plays the same edit race for several kinds of sub-record: one editor loads a record, a second
 * one on another connection saves a part of it, then the first one saves. A table of callbacks
 * hides how the kinds differ, so one test can drive them all through load, show, save and basis,
 * with std::any carrying the loaded state from call to call. The callbacks take their connection
 * from GlobaleDaten when they are called, so acting as copy B means swapping that global and
 * putting it back. A second test runs the race for the life log's picture, which is passed apart
 * from the text values.
 */
#include "core/subrecords/SubrecordTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/subrecords/ErsatzteilSatz.h"
#include "core/subrecords/FunktionSatz.h"
#include "core/subrecords/HistorieSatz.h"
#include "core/subrecords/LebenSatz.h"
#include "core/subrecords/ZugSatz.h"

#include <QScopeGuard>

#include <any>

// Two copies of the program on one server, each with a sub-record editor on the same record:
// copy A on this test's connection, copy B on a connection of its own.

namespace {

// What an editor shows, by part (named as the record names it), typed into and saved.
using Eingabe = QMap<QString, QString>;

// One kind of sub-record as its editor uses it.
struct Art
{
    const char *name;
    // Needed with a conflict's columns to turn the stored values into text through
    // UnterSatz::Anzeige.
    QString tabelle;
    // A new record of the model.
    std::function<QString(ModellFabrik &f, const QString &modell)> neu;
    // The record as an editor loads it; empty when it is gone.
    std::function<std::any(const QString &id)> lade;
    // What the editor shows of a part.
    std::function<QString(const std::any &geladen, const QString &teil)> zeigt;
    // The parts typed, then saved: 0 written, 1 a conflict, 2 anything else.
    std::function<int(std::any &geladen, const QString &id, const QString &modell,
                      const Eingabe &eingabe, QVector<Abgleich::Konflikt> *konflikte)>
        speichert;
    // By reference, since Abgleich::Ueberschreibe changes the basis between two saves of the same
    // editor.
    std::function<Abgleich::Basis &(std::any &geladen)> basis;
    // These are keys as Konflikt::schluessel reports them and need not be column names: the spare
    // part uses ArtikelNr where its column is ArtikelNummer. In the test B types teil1, and A
    // types teil1 or teil2.
    QString teil1, teil2; // two parts of their own
};

// Reaches the basis inside the std::any, not in a copy, so a change made through it counts at the
// next save. G has to be the type that lade of the same Art stores: std::any_cast throws
// std::bad_any_cast for another type or an empty any.
template<class G> std::function<Abgleich::Basis &(std::any &)> basisVon()
{
    return [](std::any &g) -> Abgleich::Basis & { return std::any_cast<G &>(g).basis; };
}

// Folds the result enums of the record classes into one int, so the test can compare kinds without
// knowing their types. (false, true) gives 1 and (false, false) gives 2, which keeps a failure
// from passing for a conflict.
int ergebnis(bool geschrieben, bool konflikt)
{
    return geschrieben ? 0 : konflikt ? 1 : 2;
}

// Serves record classes whose Spalten() pairs a column name with a member of Werte. Parts are
// looked up by name at run time, so none of the lambdas has to name a field.
template<class S> Art textArt(const char *name, const QString &tabelle, QString teil1,
                              QString teil2,
                              std::function<QString(ModellFabrik &, const QString &)> neu)
{
    using G = typename S::Geladen;
    // Turns a part's name into a pointer to member. An unknown name gives a null one, which must
    // not be applied to an object, so the parts given to textArt have to be names from
    // S::Spalten().
    const auto feld = [](const QString &teil) -> QString S::Werte::* {
        for (const auto &s : S::Spalten())
            if (teil == QLatin1String(s.name))
                return s.feld;
        return nullptr;
    };
    // The values fill Art by position, so their order has to follow its members.
    return {name,
            tabelle,
            std::move(neu),
            [](const QString &id) -> std::any {
                // The connection is asked for on each call and not when the Art is built; that
                // lets the same Art work for copy A and copy B.
                std::optional<G> g = S(GlobaleDaten::DB()).Lade(id);
                return g ? std::any(*g) : std::any();
            },
            [feld](const std::any &g, const QString &teil) {
                return std::any_cast<const G &>(g).werte.*feld(teil);
            },
            [feld](std::any &g, const QString &id, const QString &modell, const Eingabe &e,
                   QVector<Abgleich::Konflikt> *k) {
                // A reference into the any: Aendern gets the editor's own loaded state, including
                // a basis changed after a conflict.
                G &geladen = std::any_cast<G &>(g);
                // Starts from the loaded values, so parts that were not typed are handed over just
                // as they were loaded.
                typename S::Werte w = geladen.werte;
                for (auto it = e.cbegin(); it != e.cend(); ++it)
                    w.*feld(it.key()) = it.value();
                const UnterZeile::Ergebnis r
                    = S(GlobaleDaten::DB()).Aendern(id, modell, w, geladen, QString(), k);
                return ergebnis(r == UnterZeile::Ergebnis::Geschrieben,
                                r == UnterZeile::Ergebnis::Konflikt);
            },
            basisVon<G>(),
            std::move(teil1),
            std::move(teil2)};
}

// Two kinds share the lambdas of textArt. History entries and spare parts first need loaded fields
// turned into the text an editor shows, and a life-log entry is saved with a picture, so those
// three bring lambdas of their own.
QVector<Art> arten()
{
    using HG = HistorieSatz::Geladen;
    using EG = ErsatzteilSatz::Geladen;
    using LG = LebenSatz::Geladen;
    const auto historieWerte = [](const HG &g) {
        return HistorieSatz::Werte {g.aktion, UnterSatz::DatumText(g.datum), g.titel, g.textfeld,
                                    g.textStyled};
    };
    // Quantity and price are numbers when loaded but text in Werte. The test relies on the format:
    // a typed "9" has to come back as "9" after it was saved and loaded.
    const auto ersatzWerte = [](const EG &g) {
        return ErsatzteilSatz::Werte {g.art,
                                      g.hersteller,
                                      g.artikelNummer,
                                      StringUtils::Double2Text(double(g.anzahl), false),
                                      StringUtils::Betrag2Text(g.preis, false, false),
                                      g.textfeld,
                                      g.textStyled};
    };
    return {
        {"history entry", s("Historie"),
         [](ModellFabrik &f, const QString &m) {
             // Both parts start as "alt", which neither copy types, so a write that got lost
             // cannot look like one that worked.
             return f.Historie(m, {{s("Titel"), s("alt")}, {s("Textfeld"), s("alt")}});
         },
         [](const QString &id) -> std::any {
             std::optional<HG> g = HistorieSatz(GlobaleDaten::DB()).Lade(id);
             return g ? std::any(*g) : std::any();
         },
         [=](const std::any &g, const QString &teil) {
             const HistorieSatz::Werte w = historieWerte(std::any_cast<const HG &>(g));
             // Every name but Titel is taken as the text. The part is called Text here, while its
             // column, set when the record is created, is Textfeld.
             return teil == QLatin1String("Titel") ? w.titel : w.textfeld;
         },
         [=](std::any &g, const QString &id, const QString &, const Eingabe &e,
             QVector<Abgleich::Konflikt> *k) {
             HG &geladen = std::any_cast<HG &>(g);
             HistorieSatz::Werte w = historieWerte(geladen);
             // The default keeps the loaded value of a part that was not typed: with only Titel in
             // e, textfeld goes back as it came.
             w.titel = e.value(s("Titel"), w.titel);
             w.textfeld = e.value(s("Text"), w.textfeld);
             const auto r = HistorieSatz(GlobaleDaten::DB()).Aendern(id, w, geladen, k);
             return ergebnis(r == HistorieSatz::Ergebnis::Geschrieben,
                             r == HistorieSatz::Ergebnis::Konflikt);
         },
         basisVon<HG>(), s("Titel"), s("Text")},
        {"spare part", s("ErsatzTeile"),
         [](ModellFabrik &f, const QString &m) {
             // A spare part belongs to a history entry, so that entry is created first. The
             // quantity starts at 2, apart from the 9 that A types later.
             return f.Ersatzteil(f.Historie(m), {{s("ArtikelNummer"), s("alt")},
                                                 {s("Anzahl"), qint64(2)},
                                                 {s("Preis"), qint64(500)}});
         },
         [](const QString &id) -> std::any {
             std::optional<EG> g = ErsatzteilSatz(GlobaleDaten::DB()).Lade(id);
             return g ? std::any(*g) : std::any();
         },
         [=](const std::any &g, const QString &teil) {
             const ErsatzteilSatz::Werte w = ersatzWerte(std::any_cast<const EG &>(g));
             return teil == QLatin1String("ArtikelNr") ? w.artikelNummer : w.anzahl;
         },
         [=](std::any &g, const QString &id, const QString &, const Eingabe &e,
             QVector<Abgleich::Konflikt> *k) {
             EG &geladen = std::any_cast<EG &>(g);
             ErsatzteilSatz::Werte w = ersatzWerte(geladen);
             w.artikelNummer = e.value(s("ArtikelNr"), w.artikelNummer);
             w.anzahl = e.value(s("Anzahl+Gesamt"), w.anzahl);
             const auto r = ErsatzteilSatz(GlobaleDaten::DB()).Aendern(id, w, geladen, k);
             return ergebnis(r == ErsatzteilSatz::Ergebnis::Geschrieben,
                             r == ErsatzteilSatz::Ergebnis::Konflikt);
         },
         basisVon<EG>(), s("ArtikelNr"), s("Anzahl+Gesamt")},
        textArt<FunktionSatz>("decoder function", s("Funktionen"), s("Nummer"), s("Wert"),
                              [](ModellFabrik &f, const QString &m) { return f.Funktion(m); }),
        textArt<ZugSatz>("train membership", s("Zugbildung"), s("WagenNr"), s("Titel"),
                         [](ModellFabrik &f, const QString &m) { return f.Zug(m); }),
        {"life-log entry", s("Lebenslauf"),
         [](ModellFabrik &f, const QString &m) {
             return f.Leben(m, {{s("Dienststelle"), s("alt")}, {s("Einsatz"), s("alt")}});
         },
         [](const QString &id) -> std::any {
             std::optional<LG> g = LebenSatz(GlobaleDaten::DB()).Lade(id);
             return g ? std::any(*g) : std::any();
         },
         [](const std::any &g, const QString &teil) {
             const LebenSatz::Werte &w = std::any_cast<const LG &>(g).werte;
             return teil == QLatin1String("Dienststelle") ? w.dienststelle : w.einsatz;
         },
         [](std::any &g, const QString &id, const QString &modell, const Eingabe &e,
            QVector<Abgleich::Konflikt> *k) {
             LG &geladen = std::any_cast<LG &>(g);
             LebenSatz::Werte w = geladen.werte;
             w.dienststelle = e.value(s("Dienststelle"), w.dienststelle);
             w.einsatz = e.value(s("Einsatz"), w.einsatz);
             // The false marks the picture as not replaced, so this save is about the two texts
             // alone.
             const auto r = LebenSatz(GlobaleDaten::DB())
                                .Aendern(id, modell, w, {geladen.bild, geladen.bildPfad, false},
                                         geladen, QString(), k);
             return ergebnis(r == UnterZeile::Ergebnis::Geschrieben,
                             r == UnterZeile::Ergebnis::Konflikt);
         },
         basisVon<LG>(), s("Dienststelle"), s("Einsatz")},
    };
}

class ZweiKopienUnterTest : public SubrecordTest
{
protected:
    void SetUp() override
    {
        SubrecordTest::SetUp();
        // A skip or a fatal failure in the base SetUp does not end this function, so it stops here
        // itself; otherwise it would use frisch and fabrik after a set-up that did not finish.
        if (IsSkipped() || HasFatalFailure())
            return;
        zweite = frisch->ZweiteVerbindung();
        modell = fabrik->Modell();
    }
    void TearDown() override
    {
        // zweite is still empty when SetUp stopped early. It is closed first, while what the base
        // class set up is still there.
        if (zweite)
            zweite->Close();
        SubrecordTest::TearDown();
    }
    // Copy B opens the record, types and saves.
    int BSpeichert(const Art &a, const QString &id, const Eingabe &e)
    {
        const gb::DatenbankPtr eigene = GlobaleDaten::OffeneDatenbank();
        GlobaleDaten::SetzeOffeneDatenbank(zweite);
        // Puts A's connection back on every way out, an exception included. Without it A's own
        // save would run on B's connection, and there would no longer be two copies.
        const auto zurueck = qScopeGuard([&] { GlobaleDaten::SetzeOffeneDatenbank(eigene); });
        // B loads afresh just before it saves, so it meets no conflict, and the test expects 0.
        std::any g = a.lade(id);
        return a.speichert(g, id, modell, e, nullptr);
    }
    gb::DatenbankPtr zweite;
    QString modell;
};

INSTANTIATE_KIND(ZweiKopienUnterTest, 5);

} // namespace

// A opens a record, B saves one part of it, A saves another part: both stay. Had both changed
// the same part, A is told and nothing is written.
TEST_P(ZweiKopienUnterTest, EveryKindKeepsTheOtherCopysPartsAndToldAboutTheSamePart)
{
    for (const Art &a : arten()) {
        SCOPED_TRACE(a.name);
        for (const bool derselbe : {false, true}) {
            SCOPED_TRACE(derselbe ? "the same part" : "another part");
            // A new record for each case, so the second does not start from what the first one
            // wrote.
            const QString id = a.neu(*fabrik, modell);
            // Has to come before B saves: A's state must be out of date by the time A saves.
            std::any geladen = a.lade(id);
            ASSERT_TRUE(geladen.has_value());
            const QString bWert = s("von B");
            ASSERT_EQ(BSpeichert(a, id, {{a.teil1, bWert}}), 0);
            const QString teilA = derselbe ? a.teil1 : a.teil2;
            // A quantity is a number.
            const QString aWert = teilA == QLatin1String("Anzahl+Gesamt") ? s("9") : s("von A");
            QVector<Abgleich::Konflikt> k;
            const int r = a.speichert(geladen, id, modell, {{teilA, aWert}}, &k);
            const std::any danach = a.lade(id);
            // Holds in both cases: either A did not touch this part, or A's save was refused.
            EXPECT_EQ(a.zeigt(danach, a.teil1), bWert);
            if (!derselbe) {
                EXPECT_EQ(r, 0);
                EXPECT_EQ(a.zeigt(danach, a.teil2), aWert);
                continue;
            }
            ASSERT_EQ(r, 1);
            ASSERT_EQ(k.size(), 1);
            EXPECT_EQ(k.first().schluessel, a.teil1);
            // The text may consist of several pieces joined by " / "; B's value is expected in the
            // first.
            EXPECT_EQ(UnterSatz::Anzeige(GlobaleDaten::DB(), a.tabelle, k.first().spalten,
                                         k.first().gespeichert)
                          .section(s(" / "), 0, 0),
                      bWert);
            // A refused save must have ended its transaction, or the retry below would run inside
            // it.
            EXPECT_EQ(db().TransaktionsTiefe(), 0);
            // Answered with "mine", the next try writes this copy's value.
            Abgleich::Ueberschreibe(a.basis(geladen), k);
            // Uses the same geladen as the refused save, not a fresh load: the changed basis alone
            // turns the conflict into a write.
            EXPECT_EQ(a.speichert(geladen, id, modell, {{teilA, aWert}}, &k), 0);
            EXPECT_EQ(a.zeigt(a.lade(id), a.teil1), aWert);
        }
    }
}

// The life log's picture is one part: kept when only the other copy replaced it, told when
// both did.
TEST_P(ZweiKopienUnterTest, TheLifeLogsPictureIsAPartOfItsOwn)
{
    // One plain colour, so that a single pixel tells whose picture was stored.
    const auto bild = [](QColor farbe) {
        QImage b(8, 6, QImage::Format_RGB32);
        b.fill(farbe);
        return b;
    };
    for (const bool beide : {false, true}) {
        SCOPED_TRACE(beide ? "both replace it" : "the other copy replaces it");
        const QString id = fabrik->Leben(modell, {{s("Einsatz"), s("alt")}});
        std::optional<LebenSatz::Geladen> a = LebenSatz(GlobaleDaten::DB()).Lade(id);
        ASSERT_TRUE(a);
        {
            // B acts inside this block. The guard gives the connection back at its end, before A
            // saves, and also when an ASSERT leaves the test early.
            const gb::DatenbankPtr eigene = GlobaleDaten::OffeneDatenbank();
            GlobaleDaten::SetzeOffeneDatenbank(zweite);
            const auto zurueck = qScopeGuard([&] { GlobaleDaten::SetzeOffeneDatenbank(eigene); });
            std::optional<LebenSatz::Geladen> b = LebenSatz(GlobaleDaten::DB()).Lade(id);
            // The true marks the picture as replaced; the texts go back as B loaded them.
            ASSERT_EQ(LebenSatz(GlobaleDaten::DB())
                          .Aendern(id, modell, b->werte, {bild(Qt::red), s("/b.png"), true}, *b,
                                   QString()),
                      UnterZeile::Ergebnis::Geschrieben);
        }
        LebenSatz::Werte w = a->werte;
        w.einsatz = s("von A");
        QVector<Abgleich::Konflikt> k;
        // A hands over a blue picture in both rounds, but beide decides whether it counts as
        // replaced. With false the picture is ignored and just the text is written.
        const auto r
            = LebenSatz(GlobaleDaten::DB())
                  .Aendern(id, modell, w, {bild(Qt::blue), s("/a.png"), beide}, *a, QString(), &k);
        if (beide) {
            ASSERT_EQ(r, UnterZeile::Ergebnis::Konflikt);
            ASSERT_EQ(k.size(), 1);
            EXPECT_EQ(k.first().schluessel, s("Bild"));
            // A conflict over the picture holds back the text as well, so the save is taken whole
            // or not at all.
            EXPECT_EQ(Wert(s("Lebenslauf"), id, s("Einsatz")), s("alt"));
        } else {
            EXPECT_EQ(r, UnterZeile::Ergebnis::Geschrieben);
            EXPECT_EQ(Wert(s("Lebenslauf"), id, s("Einsatz")), s("von A"));
        }
        // B's path is expected in both rounds, since A either left the picture alone or was
        // refused.
        EXPECT_EQ(Wert(s("Lebenslauf"), id, s("BildPfad")), s("/b.png"));
        // B's red picture, near enough after the JPEG encoding.
        const QColor farbe = LebenSatz(GlobaleDaten::DB()).Lade(id)->bild.pixelColor(0, 0);
        // Qt::red is 255, 0, 0 and Qt::blue is 0, 0, 255, so the limits leave room for JPEG loss
        // and still tell the two apart.
        EXPECT_GT(farbe.red(), 200);
        EXPECT_LT(farbe.blue(), 50);
    }
}
