/*
 * Fills small collections through fabrik and compares what the category distribution and the train
 * overview read back with sums worked out by hand. In the database tests the rows are written
 * first and then read through db(), so the expected numbers follow from the rows a few lines above
 * them. The fixture sets the date format before a test body runs. Picture sizes and the speed
 * calculation are pure arithmetic and are tested without a database.
 */
#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/overviews/KategorienVerteilung.h"
#include "core/overviews/TachoRechnung.h"
#include "core/overviews/ZugUebersicht.h"
#include "core/util/StringUtils.h"

#include <QBuffer>
#include <QImage>

#include <limits>

namespace {

using KategorienVerteilung::Verteilung;

class AuswertungenTest : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        // In GoogleTest a skip or a fatal failure in the base SetUp ends only that function, so it
        // has to be asked for here before the settings are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::VorEin->SetDatumFormat(0);
    }

    QStringList namen(const std::vector<const KategorienVerteilung::Kategorie *> &k)
    {
        QStringList out;
        for (const auto *x : k)
            out << x->wert;
        return out;
    }
};

TEST_P(AuswertungenTest, TheDistributionSumsQuantityTimesPricePerCategoryInOnePass)
{
    SKIP_WITHOUT_SERVER(GetParam());
    fabrik->Kategorie(1, s("Top"), s("K1"), s("Lok"));
    fabrik->Kategorie(1, s("Top"), s("K2"), s("Leer"));
    // K12 is created before K11, so the order Dampf, Elektro expected below cannot come from the
    // order of creation.
    fabrik->Kategorie(2, s("K1"), s("K12"), s("Elektro"));
    fabrik->Kategorie(2, s("K1"), s("K11"), s("Dampf"));
    fabrik->Kategorie(3, s("K11"), s("K111"), s("Schlepptender"));
    fabrik->Modell({{s("Kategorie1"), s("K1")},
                    {s("Kategorie2"), s("K11")},
                    {s("Anzahl"), 3},
                    {s("KatalogPreis"), 1000},
                    {s("AktuellerWert"), 10},
                    {s("KaufPreis"), 20},
                    {s("VerkaufsPreis"), 30}});
    fabrik->Modell({{s("Kategorie1"), s("K1")},
                    {s("Kategorie2"), s("K12")},
                    {s("Anzahl"), 1},
                    {s("KatalogPreis"), 7}});
    // Level 1 set, level 2 empty: counted in its level-1 row only.
    fabrik->Modell({{s("Kategorie1"), s("K1")}, {s("Anzahl"), 2}, {s("KatalogPreis"), 1}});
    // Quantity 0: the category is not shown.
    fabrik->Modell({{s("Kategorie1"), s("K2")}, {s("Anzahl"), 0}, {s("KatalogPreis"), 99}});
    // A category number that names no level-1 category counts nowhere.
    fabrik->Modell({{s("Kategorie1"), s("K9")}, {s("Anzahl"), 5}});

    const Verteilung v = Verteilung::Berechne(db(), {});
    const auto oben = v.Kinder(1, QString());
    ASSERT_EQ(namen(oben), QStringList {s("Lok")});
    EXPECT_TRUE(oben[0]->ordner);
    // 3 + 1 + 2 pieces: the model with an empty level 2 is in, the five of K9 are not.
    EXPECT_EQ(oben[0]->summen.anzahl, 6);
    EXPECT_EQ(oben[0]->summen.katalog, 3000 + 7 + 2);
    EXPECT_EQ(oben[0]->summen.aktuell, 30);
    EXPECT_EQ(oben[0]->summen.kauf, 60);
    EXPECT_EQ(oben[0]->summen.verkauf, 90);
    EXPECT_EQ(v.Gesamt().anzahl, 6);
    EXPECT_EQ(v.Gesamt().katalog, 3009);

    // Below level 1 by text; a row is a folder only with a category beneath it.
    const auto unter = v.Kinder(2, s("K1"));
    ASSERT_EQ(namen(unter), (QStringList {s("Dampf"), s("Elektro")}));
    // K11 is a folder through K111 alone; that no model counts in that child makes no difference.
    EXPECT_TRUE(unter[0]->ordner);
    EXPECT_FALSE(unter[1]->ordner);
    // The two rows of level 2 hold 3 + 1 pieces, not the 6 of their parent, because the third
    // model names no level 2.
    EXPECT_EQ(unter[0]->summen.anzahl, 3);
    EXPECT_TRUE(v.Kinder(3, s("K11")).empty()) << "no model counts there";

    const QStringList zeile = Verteilung::Zeile(*unter[0]);
    EXPECT_EQ(zeile.size(), 12);
    // The text stands in the cell of its level: level 2 fills cell 1 and leaves cells 0 and 2 to 4
    // empty, then the quantity follows in cell 5.
    EXPECT_EQ(zeile.mid(0, 6),
              (QStringList {QString(), s("Dampf"), QString(), QString(), QString(), s("3")}));
    EXPECT_EQ(zeile[6], StringUtils::Betrag2Text(3000, true, true));
    EXPECT_EQ(zeile.mid(10), (QStringList {s("2"), s("K11")}));
    const QStringList gesamt = Verteilung::GesamtZeile(v.Gesamt());
    EXPECT_EQ(gesamt[0], KategorienVerteilung::ResGesamt());
    EXPECT_EQ(gesamt[KategorienVerteilung::SpalteEbene], s("0"));
}

TEST_P(AuswertungenTest, TheDistributionOfAnEmptyCollectionIsAZeroTotal)
{
    SKIP_WITHOUT_SERVER(GetParam());
    const Verteilung v = Verteilung::Berechne(db(), {});
    EXPECT_TRUE(v.Kinder(1, QString()).empty());
    const QStringList gesamt = Verteilung::GesamtZeile(v.Gesamt());
    EXPECT_EQ(gesamt[5], s("0"));
    for (int i = 6; i <= 9; ++i)
        EXPECT_EQ(gesamt[i], StringUtils::Betrag2Text(0, true, true));
}

TEST_P(AuswertungenTest, APurchaseDateRangeIsInclusiveAndNeedsAPurchaseDate)
{
    SKIP_WITHOUT_SERVER(GetParam());
    fabrik->Kategorie(1, s("Top"), s("K1"), s("Lok"));
    // The quantities are powers of ten, so each digit of the total tells whether one model was
    // counted.
    const auto modell = [&](const QString &datum, int anzahl) {
        fabrik->Modell(
            {{s("Kategorie1"), s("K1")}, {s("Anzahl"), anzahl}, {s("KaufDatum"), datum}});
    };
    modell(ModellFabrik::Datum(2023, 12, 31), 1);
    modell(ModellFabrik::Datum(2024, 1, 1), 10);
    modell(ModellFabrik::Datum(2024, 1, 1, 12, 0), 100);
    modell(ModellFabrik::KeinDatum(), 1000);
    const struct
    {
        const char *von, *bis;
        qint64 anzahl;
    } faelle[] = {
        {"", "", 1111},
        {"31.12.2023", "", 111},
        {"", "01.01.2024", 11}, // a time of day on the last day lies after it
        {"01.01.2024", "01.01.2024", 10},
        {"kein Datum", "", 1111}, // a text that is no date limits nothing
    };
    for (const auto &f : faelle) {
        // With 31.12.2023 as the first day the total is 1 + 10 + 100 = 111: the first day itself
        // counts and the undated 1000 drops out, although the other bound is empty.
        const Verteilung v = Verteilung::Berechne(db(), {s(f.von), s(f.bis)});
        EXPECT_EQ(v.Gesamt().anzahl, f.anzahl) << f.von << " - " << f.bis;
    }
}

TEST_P(AuswertungenTest, HugeAmountsStopAtTheLargestSumInsteadOfWrappingRound)
{
    SKIP_WITHOUT_SERVER(GetParam());
    fabrik->Kategorie(1, s("Top"), s("K1"), s("Lok"));
    // Within what a server's integer column holds: three products of 4e18 overflow the sum.
    const qint64 gross = 2'000'000'000;
    // 2e9 still fits a signed 32-bit column. Two products make 8e18, which a qint64 holds; the
    // third would bring 12e18, above its largest value of about 9.22e18.
    for (int i = 0; i < 3; ++i)
        fabrik->Modell({{s("Kategorie1"), s("K1")},
                        {s("Anzahl"), gross},
                        {s("KatalogPreis"), gross},
                        {s("KaufPreis"), 1}});
    const Verteilung v = Verteilung::Berechne(db(), {});
    EXPECT_EQ(v.Gesamt().katalog, std::numeric_limits<qint64>::max());
    EXPECT_EQ(v.Gesamt().anzahl, 3 * gross);
    EXPECT_EQ(v.Gesamt().kauf, 3 * gross);
}

TEST_P(AuswertungenTest, TrainsListTheirFilteredMembersAndSumTheirLengths)
{
    SKIP_WITHOUT_SERVER(GetParam());
    // Hides the fixture's db() in this test, hence this->db() in the calls below.
    const QString db = fabrik->Vorgabe(s("Gesellschaft"), s("DB"));
    const QString sbb = fabrik->Vorgabe(s("Gesellschaft"), s("SBB"));
    const QString rheingold = fabrik->Vorgabe(s("Zugbildung"), s("Rheingold"));
    // Created after Rheingold but expected first, so the trains cannot come back in the order of
    // creation.
    const QString leer = fabrik->Vorgabe(s("Zugbildung"), s("Alpen"));
    fabrik->Kategorie(1, s("Top"), s("K1"), s("Lok"));
    const QString a = fabrik->Modell({{s("Gesellschaft"), db},
                                      {s("Laenge"), 12.5},
                                      {s("Kategorie1"), s("K1")},
                                      {s("Baureihe"), s("E 18")}});
    const QString b = fabrik->Modell({{s("Gesellschaft"), sbb}, {s("Laenge"), 3.25}});
    fabrik->Zug(a, {{s("Zug"), rheingold}, {s("WagenNr"), s("1")}});
    fabrik->Zug(b, {{s("Zug"), rheingold}, {s("WagenNr"), s("2")}});
    fabrik->Zug(a, {{s("Zug"), rheingold}, {s("WagenNr"), s("3")}}); // the same model twice
    fabrik->Zug(s("9999999999"), {{s("Zug"), rheingold}}); // a deleted model

    const Uebersicht::Zeilen zuege = ZugUebersicht::Zuege(this->db(), {}, true);
    ASSERT_EQ(zuege.size(), 2u);
    EXPECT_EQ(zuege[0][0], s("Alpen"));
    EXPECT_EQ(zuege[0][ZugUebersicht::SpalteLaenge], QString()) << "no members, no 0";
    EXPECT_EQ(zuege[0][ZugUebersicht::SpalteZugID], leer);
    EXPECT_EQ(zuege[1][0], s("Rheingold"));
    // 12.5 + 3.25 + 12.5: the model that runs twice counts twice, the missing one adds nothing.
    EXPECT_EQ(zuege[1][ZugUebersicht::SpalteLaenge], StringUtils::Double2Text(28.25, false));
    // A train's row has a train number and no model number; the member rows below have it the
    // other way round.
    EXPECT_EQ(zuege[1][ZugUebersicht::SpalteModellID], QString());
    EXPECT_EQ(ZugUebersicht::Zuege(this->db(), {}, false)[1][ZugUebersicht::SpalteLaenge],
              QString());

    const auto mitglieder = ZugUebersicht::Mitglieder(this->db(), rheingold, {}, QSize(40, 20));
    ASSERT_EQ(mitglieder.size(), 3u);
    QStringList wagenNr, modelle;
    for (const auto &m : mitglieder) {
        EXPECT_EQ(m.zellen.size(), ZugUebersicht::Spalten + 2);
        wagenNr << m.zellen[12];
        modelle << m.zellen[ZugUebersicht::SpalteModellID];
        EXPECT_EQ(m.zellen[ZugUebersicht::SpalteZugID], QString());
    }
    EXPECT_EQ(wagenNr, (QStringList {s("1"), s("2"), s("3")}));
    EXPECT_EQ(modelle, (QStringList {a, b, a}));
    EXPECT_EQ(
        mitglieder[0].zellen.mid(0, 7),
        (QStringList {s("Lok"), QString(), QString(), QString(), QString(), s("DB"), s("E 18")}));

    // A railway chosen: only its members are listed and counted; every train stays.
    DBInterface::UebersichtFilter nurDB;
    nurDB.vorgabe = {1, db};
    const Uebersicht::Zeilen gefiltert = ZugUebersicht::Zuege(this->db(), nurDB, true);
    ASSERT_EQ(gefiltert.size(), 2u);
    // Both runs of the DB model remain, 12.5 + 12.5; the 3.25 of the other railway is gone.
    EXPECT_EQ(gefiltert[1][ZugUebersicht::SpalteLaenge], StringUtils::Double2Text(25, false));
    EXPECT_EQ(ZugUebersicht::Mitglieder(this->db(), rheingold, nurDB, QSize(40, 20)).size(), 2u);
}

TEST_P(AuswertungenTest, MemberPicturesAreDecodedAtTheCellSizeAndNeedTheirPath)
{
    SKIP_WITHOUT_SERVER(GetParam());
    // Twice as wide as high, like the 40 by 20 cell, so the decoded picture has to fill the cell
    // exactly.
    QImage gross(800, 400, QImage::Format_RGB32);
    gross.fill(Qt::red);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    gross.save(&puffer, "PNG");
    const QString zug = fabrik->Vorgabe(s("Zugbildung"), s("Zug"));
    const QString mitPfad = fabrik->Modell(
        {{s("Bild1PNG"), fabrik->Bild(png)}, {s("Bild1Pfad"), s("/bilder/a.png")}});
    const QString ohnePfad = fabrik->Modell({{s("Bild1PNG"), fabrik->Bild(png)}});
    fabrik->Zug(mitPfad, {{s("Zug"), zug}});
    fabrik->Zug(ohnePfad, {{s("Zug"), zug}});
    const auto m = ZugUebersicht::Mitglieder(db(), zug, {}, QSize(40, 20));
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].bilder[0].size(), QSize(40, 20));
    EXPECT_TRUE(m[0].bilder[1].isNull());
    EXPECT_TRUE(m[1].bilder[0].isNull()) << "a picture without its path is not shown";
}

TEST(ZugBild, APictureFillsTheCellsWidthOrHeightKeepingItsProportions)
{
    // The tighter side sets the scale: 80 by 20 is halved to fit the width, 20 by 40 is halved to
    // fit the height. A picture with no width gives the invalid QSize().
    const struct
    {
        QSize bild, erwartet;
    } faelle[] = {
        {QSize(80, 40), QSize(40, 20)},
        {QSize(80, 20), QSize(40, 10)},
        {QSize(20, 40), QSize(10, 20)},
        {QSize(0, 40), QSize()},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(ZugUebersicht::BildGroesse(f.bild, QSize(40, 20)), f.erwartet) << f.bild.width();
}

TEST(TachoRechnung, SpeedsFollowFromDistanceTimeAndTheGaugesScale)
{
    // 100 cm in 15 - 10 = 5 s is 0.2 m/s or 0.72 km/h; times the 87 of gauge H0 that is 62.64
    // km/h, and divided by 1.4 it gives the corrected 44.7 km/h.
    const TachoRechnung::Ergebnis h0 = TachoRechnung::Berechne(s("100"), true, 10, 15, 3);
    ASSERT_TRUE(h0.zeigen);
    EXPECT_EQ(h0.zeit, s("5.0 s"));
    EXPECT_EQ(h0.modell, s("0.2 m/s"));
    EXPECT_EQ(h0.original, s("62.6 km/h"));
    EXPECT_EQ(h0.korrigiert, s("44.7 km/h"));
    // A stop within 0.05 s shows 0.0 s, the speeds from the exact time.
    const TachoRechnung::Ergebnis kurz = TachoRechnung::Berechne(s("1"), true, 0, 0.04, 3);
    EXPECT_EQ(kurz.zeit, s("0.0 s"));
    // 0.01 m in 0.04 s is 0.25 m/s; a speed taken from the shown 0.0 s could not be given at all.
    EXPECT_EQ(kurz.modell, s("0.3 m/s"));

    const struct
    {
        int zeile;
        double massstab, korrektur;
    } spuren[]
        = {{0, 220, 1.7}, {5, 45, 1.2}, {6, 32, 1.1}, {11, 5.5, 1.1}, {-1, 0, 1.1}, {12, 0, 1.1}};
    // Rows -1 and 12 lie just outside the range and give scale 0 with the correction 1.1.
    for (const auto &sp : spuren) {
        EXPECT_EQ(TachoRechnung::Massstab(sp.zeile), sp.massstab) << sp.zeile;
        EXPECT_EQ(TachoRechnung::Korrektur(sp.zeile), sp.korrektur) << sp.zeile;
    }

    const struct
    {
        const char *distanz;
        bool ok;
        double start, ende;
    } ohne[] = {{"0", true, 0, 1},   {"-5", true, 0, 1}, {"-", true, 0, 1},
                {"12", false, 0, 1}, {"12", true, 3, 3}, {"abc", true, 0, 1}};
    // No result is shown for a distance that is 0, negative or no number, for ok being false, or
    // for a start equal to the end, where the time to divide by would be 0.
    for (const auto &o : ohne)
        EXPECT_FALSE(TachoRechnung::Berechne(s(o.distanz), o.ok, o.start, o.ende, 3).zeigen)
            << o.distanz;
    EXPECT_EQ(TachoRechnung::LeseZahl(s("12.5cm")), 12.5);
    // The point is the decimal sign; reading stops at the first character that does not belong to
    // the number, so the comma ends it after 12.
    EXPECT_EQ(TachoRechnung::LeseZahl(s("12,5")), 12);
    // Rounds to zero and drops the minus sign, so no -0.0 is shown.
    EXPECT_EQ(TachoRechnung::Zahl(-0.01), s("0.0"));
}

// GoogleTest runs the TEST_P bodies only for a suite that is instantiated; the plain TEST cases
// run without it.
INSTANTIATE_BOTH_KINDS(AuswertungenTest);

} // namespace
