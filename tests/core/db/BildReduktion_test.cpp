#include "BildTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "support/FortschrittProtokoll.h"

#include "core/dbadmin/BildReduktion.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/pictures/BildAuftrag.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/schema/DBAnlegen.h"
#include "framework/Debug.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace BildTest;

TEST(BildReduktionMass, NewSizesKeepTheAspectAndCutToWholePixels)
{
    struct Fall
    {
        QSize alt;
        double w;
        double h;
        QSize neu;
    };
    const Fall faelle[] = {
        {{4000, 3000}, 1024, 768, {1024, 768}},
        {{3000, 1000}, 1024, 768, {1024, 341}},
        {{1000, 800}, 1024, 768, {959, 768}}, // 1000 / (800 / 768) is just below 960
        {{1025, 768}, 1024, 768, {1024, 767}},
        {{2000, 2000}, 1024, 768, {768, 768}},
        {{1024, 768}, 1024, 768, {1024, 768}},
        {{800, 600}, 1024, 768, {800, 600}},
        {{768, 1024}, 1024, 768, {576, 768}},
        {{10000, 500}, 11, 768, {11, 1}}, // a side that would be 0 keeps one pixel
        {{20000, 300}, 1024, 768, {1024, 15}}, // beyond 10000 pixels as well
        {{1, 1}, 11, 11, {1, 1}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(BildReduktion::NeueGroesse(f.alt, f.w, f.h), f.neu)
            << f.alt.width() << "x" << f.alt.height();
}

// A stored or received picture in flight counts its bytes and its decoded pixels: the bound of
// the reduction and of a phone's pictures is one of decoded bytes. Its bytes are no file name.
TEST(BildReduktionMass, APictureGivenByItsBytesCountsItsDecodedPixels)
{
    for (const char *format : {"PNG", "JPEG"}) {
        SCOPED_TRACE(format);
        QImage bild(300, 200, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        QByteArray daten;
        QBuffer puffer(&daten);
        ASSERT_TRUE(puffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(bild.save(&puffer, format));
        EXPECT_EQ(BildAuftrag::Bytes(daten), daten.size() + 300 * 200 * 4);
    }
    EXPECT_EQ(BildAuftrag::Bytes(QByteArray("no picture")), 10);
}

// A phone's picture comes in base64 and counts as its bytes would, also where metadata of
// more than the first part read puts the JPEG's frame far in; text that is no picture counts
// only its bytes.
TEST(BildReduktionMass, APictureInBase64CountsItsDecodedPixels)
{
    QImage bild(300, 200, QImage::Format_RGB32);
    bild.fill(Qt::darkBlue);
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    ASSERT_TRUE(puffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(bild.save(&puffer, "JPEG"));
    QByteArray weit = jpeg;
    for (int i = 0; i < 3; ++i) {
        // A comment segment of 60,000 bytes behind the start of image.
        QByteArray kommentar("\xff\xfe", 2);
        kommentar += char(60002 >> 8);
        kommentar += char(60002 & 0xff);
        kommentar += QByteArray(60000, 'k');
        weit.insert(2, kommentar);
    }
    ASSERT_EQ(Hilfsroutinen::BildAusDaten(weit).size(), QSize(300, 200));
    for (const QByteArray &daten : {jpeg, weit}) {
        SCOPED_TRACE(daten.size());
        EXPECT_EQ(BildAuftrag::BytesBase64(daten.toBase64()), BildAuftrag::Bytes(daten));
    }
    EXPECT_EQ(BildAuftrag::BytesBase64(QByteArray("bm8gcGljdHVyZQ==")), 10);
}

TEST(BildReduktionMass, AMaximumCountsAboveTen)
{
    struct Fall
    {
        const char *text;
        double wert;
        bool gueltig;
    };
    const Fall faelle[] = {
        {"1024", 1024, true}, {"11", 11, true},   {"10", 10, false}, {"", 0, false},
        {"abc", 0, false},    {"12px", 12, true}, {"0", 0, false},   {"99999", 99999, true},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(BildReduktion::FeldWert(s(f.text)), f.wert) << f.text;
        EXPECT_EQ(BildReduktion::MassGueltig(BildReduktion::FeldWert(s(f.text))), f.gueltig)
            << f.text;
    }
}

class BildReduktionTest : public BildDBTest
{
protected:
    void SetUp() override
    {
        BildDBTest::SetUp();
        if (IsSkipped())
            return;
        DBAnlegen::ListenInit(&db());
    }
    void Speichere(const QString &tabelle, const QString &id, const QString &gruppe,
                   const QImage &bild)
    {
        gb::RowSet rs = db().SQLSelect(s("SELECT * FROM %1 WHERE ID = ?").arg(tabelle), {id});
        const bool dokument = tabelle == s("Dokumente");
        ASSERT_TRUE(Hilfsroutinen::BildSpeichern(GlobaleDaten::DB(), rs, tabelle, gruppe, bild,
                                                 s("/b/") + gruppe,
                                                 dokument ? s("/b/shell") : QString(), alt, alt));
    }
    QSize Groesse(const QString &tabelle, const QString &id, const QString &spalte)
    {
        return BildAusDaten(Inhalt(tabelle, id, spalte)).size();
    }
    static QImage BildAusDaten(const QByteArray &d) { return Hilfsroutinen::BildAusDaten(d); }
    // The choice of one list, its pictures to fit into a square of that side.
    static BildReduktion::Auswahl Nur(bool BildReduktion::Auswahl::*liste, double seite)
    {
        BildReduktion::Auswahl a;
        a.*liste = true;
        a.maxBreite = seite;
        a.maxHoehe = seite;
        return a;
    }

    const QDateTime alt {QDate(2020, 2, 2), QTime(2, 2, 2)};
    const QDateTime heute {QDate(2025, 9, 10), QTime(11, 12, 13)};
};

TEST_P(BildReduktionTest, LargePicturesOfTheTickedListsAreScaledAndStoredAgain)
{
    TestUmgebung::FesteUhr uhr(heute);
    const QString m = fabrik->Modell();
    Speichere(s("Modelle"), m, s("Bild1"), Verlauf(400, 300));
    Speichere(s("Modelle"), m, s("Bild2"), Verlauf(80, 60)); // fits
    const QString nurJpeg
        = fabrik->Modell({{s("Bild1JPEG"), fabrik->Bild(Kodiert(Verlauf(500, 500), "JPEG"))}});
    const QByteArray kaputt = Kodiert(Verlauf(300, 300), "PNG").left(200);
    const QString unlesbar = fabrik->Modell({{s("Bild3PNG"), fabrik->Bild(kaputt)}});
    const QString leben = fabrik->Leben(m);
    Speichere(s("Lebenslauf"), leben, s("Bild"), Verlauf(90, 360));
    const QString doku = fabrik->Doku(m);
    Speichere(s("Dokumente"), doku, s("Bild"), Verlauf(1000, 100));
    const QByteArray passtVorher = Inhalt(s("Modelle"), m, s("Bild2PNG"));
    const int objekte = pg() ? GrosseObjekte() : 0;

    QTemporaryDir dir;
    Debug::SetzeAusgabe(true, dir.filePath(s("log.txt")));
    FortschrittMitschrift fortschritt;
    GlobaleDaten::VorgabePuffer.insert(s("1"), s("alt"));
    BildReduktion::Auswahl a;
    a.modelle = true;
    a.lebenslauf = true;
    a.dokumente = true;
    a.maxBreite = 100;
    a.maxHoehe = 80;
    EXPECT_EQ(BildReduktion::Reduzieren(db(), a), 3);

    for (const char *spalte : {"Bild1PNG", "Bild1JPEG"})
        EXPECT_EQ(Groesse(s("Modelle"), m, s(spalte)), QSize(100, 75)) << spalte;
    if (!pg()) {
        EXPECT_TRUE(IstPNG(Inhalt(s("Modelle"), m, s("Bild1PNG"))));
    }
    EXPECT_EQ(Datum(s("Modelle"), m, s("Bild1Geaendert")), s("2025-09-10 11:12:13"));
    EXPECT_EQ(Text(s("Modelle"), m, s("Bild1Pfad")), s("/b/Bild1"));
    EXPECT_EQ(Datum(s("Modelle"), m, s("Geaendert")), s("2020-02-02 02:02:02"));
    // Untouched: a picture that fits, one only in the JPEG column, one that does not decode.
    EXPECT_EQ(Inhalt(s("Modelle"), m, s("Bild2PNG")), passtVorher);
    EXPECT_EQ(Datum(s("Modelle"), m, s("Bild2Geaendert")), s("2020-02-02 02:02:02"));
    EXPECT_EQ(Groesse(s("Modelle"), nurJpeg, s("Bild1JPEG")), QSize(500, 500));
    EXPECT_EQ(Inhalt(s("Modelle"), unlesbar, s("Bild3PNG")), kaputt);

    EXPECT_EQ(Groesse(s("Lebenslauf"), leben, s("BildJPEG")), QSize(20, 80));
    EXPECT_EQ(Datum(s("Lebenslauf"), leben, s("BildGeaendert")), s("2025-09-10 11:12:13"));
    EXPECT_EQ(Groesse(s("Dokumente"), doku, s("BildPNG")), QSize(100, 10));
    EXPECT_EQ(Text(s("Dokumente"), doku, s("DateiPfadAbs")), s("/b/Bild"));
    // On the server the new pictures went into new objects and the old ones are gone.
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), objekte);
    }

    // Each list's bar counts its rows, one step for each.
    EXPECT_EQ(fortschritt.schritte(),
              QStringList({s("Zeige"), s("Start Reduce Models... /3"), s("Weiter"), s("Weiter"),
                           s("Weiter"), s("Start Reduce Life Cycle... /1"), s("Weiter"),
                           s("Start Reduce Documents... /1"), s("Weiter"), s("Schliesse"),
                           s("Zeige"), s("Start Reorganize /0"), s("Schliesse")}));
    EXPECT_TRUE(GlobaleDaten::VorgabePuffer.isEmpty()); // reorganised
    QFile log(Debug::LogDatei());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString trace = QString::fromLatin1(log.readAll());
    EXPECT_TRUE(trace.contains(s(" - Reduzieren \n"))) << trace.toStdString();
    EXPECT_TRUE(trace.contains(s(" - Reduzieren Ende\n")));
}

TEST_P(BildReduktionTest, ListsThatAreNotTickedStayAsTheyAre)
{
    const QString m = fabrik->Modell();
    Speichere(s("Modelle"), m, s("Bild4"), Verlauf(300, 300));
    const QString leben = fabrik->Leben(m);
    Speichere(s("Lebenslauf"), leben, s("Bild"), Verlauf(300, 300));
    const QByteArray modell = Inhalt(s("Modelle"), m, s("Bild4JPEG"));

    FortschrittMitschrift fortschritt;
    EXPECT_EQ(BildReduktion::Reduzieren(db(), Nur(&BildReduktion::Auswahl::lebenslauf, 150)), 1);
    EXPECT_EQ(Inhalt(s("Modelle"), m, s("Bild4JPEG")), modell);
    EXPECT_EQ(Groesse(s("Lebenslauf"), leben, s("BildPNG")), QSize(150, 150));

    // Nothing ticked: the window comes and goes and the database is still reorganised.
    fortschritt.schritte().clear();
    EXPECT_EQ(BildReduktion::Reduzieren(db(), BildReduktion::Auswahl()), 0);
    EXPECT_EQ(fortschritt.schritte(),
              QStringList({s("Zeige"), s("Schliesse"), s("Zeige"), s("Start Reorganize /0"),
                           s("Schliesse")}));
}

TEST_P(BildReduktionTest, AReducedPictureLoadsThroughPictureStorage)
{
    const QString m = fabrik->Modell();
    Speichere(s("Modelle"), m, s("Bild1"), Verlauf(640, 480));
    FortschrittMitschrift fortschritt;
    EXPECT_EQ(BildReduktion::Reduzieren(db(), Nur(&BildReduktion::Auswahl::modelle, 64)), 1);
    gb::RowSet rs = DBInterface::DBSelModellID(GlobaleDaten::DB(), m);
    const QImage bild = Hilfsroutinen::BildLaden(rs, s("Bild1"), false);
    EXPECT_EQ(bild.size(), QSize(64, 48));
    // Still the same picture: the top left corner dark, the bottom right light.
    EXPECT_LT(qGray(bild.pixel(1, 1)), 60);
    EXPECT_GT(qRed(bild.pixel(62, 46)), 200);
    // The group without a picture stays without one; the reduced one fits now and stays too.
    EXPECT_TRUE(Hilfsroutinen::BildLaden(rs, s("Bild2"), false).isNull());
    rs.Close(); // the reorganisation wants no statement open
    EXPECT_EQ(BildReduktion::Reduzieren(db(), Nur(&BildReduktion::Auswahl::modelle, 64)), 0);
}

INSTANTIATE_BOTH_KINDS(BildReduktionTest);

class BildReduktionDatei : public BildReduktionTest
{
};

// The old pictures' bytes are gone from the file once the reduction has ended, and the
// library's setting for freed pages is as it was before.
TEST_P(BildReduktionDatei, NoByteOfTheOldPicturesStaysInTheFile)
{
    const QString m = fabrik->Modell();
    QImage foto(640, 480, QImage::Format_RGB32);
    QRandomGenerator zufall(11);
    for (int y = 0; y < foto.height(); ++y) {
        for (int x = 0; x < foto.width(); ++x)
            foto.setPixel(x, y, zufall.generate() | 0xff000000u);
    }
    Speichere(s("Modelle"), m, s("Bild1"), foto);
    const QByteArray alt = Inhalt(s("Modelle"), m, s("Bild1PNG"));
    ASSERT_GT(alt.size(), 100000);
    const int vorher = db().SelectWert(s("PRAGMA secure_delete")).toInt();

    BildReduktion::Auswahl a;
    a.modelle = true;
    a.maxBreite = 64;
    a.maxHoehe = 64;
    BildReduktion::Reduzieren(db(), a);
    ASSERT_EQ(Groesse(s("Modelle"), m, s("Bild1PNG")), QSize(64, 48));
    EXPECT_EQ(db().SelectWert(s("PRAGMA secure_delete")).toInt(), vorher);

    QFile datei(frisch->pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    for (const qsizetype ab : {alt.size() / 4, alt.size() / 2, alt.size() - 300})
        EXPECT_FALSE(inhalt.contains(alt.mid(ab, 64))) << ab;
}

// The bar moves from the start: its first step comes once the first row's pictures are reduced,
// after a few statements, not after a window of rows ahead was read (each row's photographs
// megabytes), which kept it empty for seconds on a collection of camera pictures.
TEST_P(BildReduktionDatei, TheBarsFirstStepComesAfterTheFirstRow)
{
    for (int i = 0; i < 40; ++i)
        Speichere(s("Modelle"), fabrik->Modell(), s("Bild1"), Verlauf(200, 150));
    struct Zaehler : FortschrittProtokoll
    {
        void SetzeStart(const QString &hinweis, qint64 maximum) override
        {
            FortschrittProtokoll::SetzeStart(hinweis, maximum);
            if (start == 0)
                start = gb::Datenbank::Gelungen();
        }
        void Weiter() override
        {
            FortschrittProtokoll::Weiter();
            if (erster == 0)
                erster = gb::Datenbank::Gelungen();
        }
        quint64 start = 0;
        quint64 erster = 0;
    };
    const auto zaehler = std::make_shared<Zaehler>();
    Fortschritt::Setze(zaehler);
    EXPECT_EQ(BildReduktion::Reduzieren(db(), Nur(&BildReduktion::Auswahl::modelle, 64)), 40);
    Fortschritt::Setze(nullptr);
    ASSERT_GT(zaehler->erster, zaehler->start);
    EXPECT_LT(zaehler->erster - zaehler->start, 16u)
        << "statements before the bar's first step";
}

INSTANTIATE_KIND(BildReduktionDatei, 3);
