#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "support/Foto.h"

#include "core/db/DBInterface.h"
#include "core/modeleditor/Dokumente.h"
#include "core/modeleditor/ModellSatz.h"
#include "core/subrecords/ErsatzteilSatz.h"
#include "core/subrecords/FunktionSatz.h"
#include "core/subrecords/HistorieSatz.h"
#include "core/subrecords/LebenSatz.h"
#include "core/subrecords/ZugSatz.h"

// The record classes' writes go to the database they are given, also while another one is the
// program's open database: a save into a copy of the file, say.
class ZielDatenbankTest : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ziel = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        ASSERT_TRUE(DBSchema::Erstelle(ziel->db.get(), GetParam()));
        Hilfsroutinen::ErzeugeIDSequenz(*ziel->db);
    }
    void TearDown() override
    {
        ziel.reset();
        ModelleAktionenTest::TearDown();
    }

    int AnzahlIn(const QString &tabelle)
    {
        return ziel->db->SelectWert(s("select count(*) from ") + tabelle).toInt();
    }
    std::shared_ptr<const Hilfsroutinen::BildKodiert> KodiertFuerZiel(const QImage &bild)
    {
        auto k = Hilfsroutinen::KodiereBild(bild, Hilfsroutinen::MitPNG(*ziel->db));
        EXPECT_TRUE(k.has_value());
        return k ? std::make_shared<const Hilfsroutinen::BildKodiert>(std::move(*k)) : nullptr;
    }

    std::unique_ptr<TestUmgebung::FrischeDatenbank> ziel;
};

TEST_P(ZielDatenbankTest, AModelWithPicturesAndSubRecordsLandsInTheGivenDatabaseOnly)
{
    gb::Datenbank &z = *ziel->db;
    const QMap<QString, QStringList> offenVorher = Inhalt();
    const int objekteVorher = pg() ? GrosseObjekte() : 0;
    const QString modell = s("7001");

    // Slots 1 and 3 are encoded by the save itself, slot 2 was encoded ahead for the target.
    ModellSatz::Werte werte;
    werte.texte.insert(s("Baureihe"), s("BR 01"));
    ModellSatz::Bilder bilder;
    bilder[0] = {Foto::Kamera({320, 240}, 1), s("/fotos/a.jpg"), true};
    bilder[1] = {Foto::Kamera({320, 240}, 2), s("/fotos/b.jpg"), true};
    bilder[1].kodiert = KodiertFuerZiel(bilder[1].bild);
    bilder[2] = {Foto::Kamera({240, 320}, 3), s("/fotos/c.jpg"), true};
    ASSERT_NO_THROW(ModellSatz(z).Einfuegen(modell, werte, bilder));

    HistorieSatz::Werte h;
    h.titel = s("Revision");
    ASSERT_EQ(HistorieSatz(z).Einfuegen(s("7002"), modell, true, h),
              HistorieSatz::Ergebnis::Geschrieben);
    ErsatzteilSatz::Werte teil;
    teil.artikelNummer = s("E 12");
    teil.anzahl = s("2");
    QString teilID;
    ASSERT_EQ(ErsatzteilSatz(z).Einfuegen(s("7002"), true, teil, &teilID),
              ErsatzteilSatz::Ergebnis::Geschrieben);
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
    EXPECT_EQ(
        z.SelectWert(s("select count(*) from Geloescht where LoeschID = ?"), {teilID}).toInt(), 1);
    for (const char *gruppe : {"Bild1", "Bild2", "Bild3"}) {
        SCOPED_TRACE(gruppe);
        const QByteArray jpeg = Gespeichert(z, s("Modelle"), modell, s(gruppe) + s("JPEG"));
        EXPECT_FALSE(Hilfsroutinen::BildAusDaten(jpeg).isNull());
    }
    EXPECT_TRUE(Gespeichert(z, s("Modelle"), modell, s("Bild4JPEG")).isEmpty());
    EXPECT_FALSE(
        Hilfsroutinen::BildAusDaten(Gespeichert(z, s("Lebenslauf"), s("7003"), s("BildJPEG")))
            .isNull());
    EXPECT_FALSE(
        Hilfsroutinen::BildAusDaten(Gespeichert(z, s("Dokumente"), doku, s("BildJPEG"))).isNull());

    EXPECT_EQ(Inhalt(), offenVorher);
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), objekteVorher);
    }
    EXPECT_FALSE(DBInterface::DBAvailModellID(db(), modell));
}

INSTANTIATE_BOTH_KINDS(ZielDatenbankTest);
