#include "SyncTestBasis.h"

#include "core/db/DBInterface.h"
#include "core/db/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/sync/SyncDatei.h"

using namespace Synchronisieren;

namespace {

QString lies(const QString &pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace

class SyncDateiTest : public SyncTest
{
protected:
    QString modell;
    QString pfad() const { return ordner.filePath(s("Export.mml")); }

    void Fuelle()
    {
        const QString teil = fabrik->Vorgabe(s("Ersatzteil"), s("Kupplung"));
        modell = fabrik->Modell({{s("Bild1JPEG"), fabrik->Bild(QByteArray::fromBase64(JpegText(Qt::red).toLatin1()))},
                                 {s("Bild1Geaendert"), ModellFabrik::Datum(2024, 1, 1)}});
        const QString h = fabrik->Historie(modell, {{s("Geaendert"), ModellFabrik::Datum(2024, 1, 1)}});
        fabrik->Ersatzteil(h, {{s("Art"), teil}, {s("Geaendert"), ModellFabrik::Datum(2024, 1, 1)}});
        fabrik->Kategorie(1, s("Top"), s("1"), s("Dampf"));
        fabrik->Leben(modell, {{s("Geaendert"), ModellFabrik::Datum(2024, 1, 1)}});
        fabrik->Funktion(modell, {{s("Geaendert"), ModellFabrik::Datum(2024, 1, 1)}});
    }
};

TEST_P(SyncDateiTest, FullExportReplacesTheCatalogueOnImport)
{
    Fuelle();
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), true));
    const QString text = lies(pfad());
    EXPECT_TRUE(text.startsWith(s("<GlobalReset><ErsatzteileTabelle>")));
    EXPECT_FALSE(text.contains(s("GeloeschtTabelle")));
    EXPECT_TRUE(text.endsWith(s("</VorgabewerteTabelle>")));
    EXPECT_FALSE(text.contains(KeineAenderung)); // every picture in full
    const auto vorher = Bestand();

    // Changes after the export are undone by the import of the full file.
    DBInterface::DBDelModellID(GlobaleDaten::DB(), modell);
    fabrik->Doku(s("x"));
    fabrik->Zug(s("x"));
    TestUmgebung::AntworteFrage(0);
    ASSERT_TRUE(SyncDatei::SyncImport(db(), pfad()));
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    auto danach = Bestand();
    EXPECT_EQ(danach.value(s("Modelle")), 1);
    EXPECT_EQ(danach.value(s("Dokumente")), 0);
    EXPECT_EQ(danach.value(s("Zugbildung")), 0);
    EXPECT_EQ(danach.value(s("Geloescht")), 0);
    for (const char *t : {"Historie", "ErsatzTeile", "Lebenslauf", "Funktionen"})
        EXPECT_EQ(danach.value(s(t)), vorher.value(s(t))) << t;
    EXPECT_FALSE(Gespeichert(s("Modelle"), modell, s("Bild1JPEG")).isEmpty());
    EXPECT_EQ(Datum(s("Modelle"), modell, s("Eingearbeitet")), jetzt);
}

TEST_P(SyncDateiTest, CancelledOrFailedFullImportKeepsTheOldData)
{
    Fuelle();
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), true));
    const auto vorher = Bestand();
    TestUmgebung::AntworteFrage(1);
    EXPECT_FALSE(SyncDatei::SyncImport(db(), pfad()));
    EXPECT_EQ(Bestand(), vorher);

    // A row the database refuses halfway: everything rolled back, deletes included.
    Verweigere("INSERT", s("Lebenslauf"));
    TestUmgebung::AntworteFrage(0);
    EXPECT_FALSE(SyncDatei::SyncImport(db(), pfad()));
    EXPECT_EQ(Bestand(), vorher);
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
}

TEST_P(SyncDateiTest, ExportOfChangesCarriesThePeriodSinceTheLastExport)
{
    Fuelle();
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), false));
    QString text = lies(pfad());
    EXPECT_FALSE(text.contains(s("<GlobalReset>")));
    EXPECT_TRUE(text.contains(s("<ModelleTabelle>") + modell));
    EXPECT_TRUE(text.endsWith(s("<GeloeschtTabelle></GeloeschtTabelle>")));
    // Stored, but not in the past yet.
    EXPECT_EQ(GlobaleDaten::VorEin->GetLetztExportZeit(), Hilfsroutinen::GetDatumUngueltig());

    // An hour later: only what changed since, and the deletions of the day.
    uhr.reset();
    uhr = std::make_unique<TestUmgebung::FesteUhr>(jetzt.addSecs(3600));
    DBInterface::DBDelHistorieID(GlobaleDaten::DB(), fabrik->Historie(modell));
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), false));
    text = lies(pfad());
    EXPECT_TRUE(text.contains(s("<ModelleTabelle></ModelleTabelle>")));
    EXPECT_TRUE(text.contains(s("<KategorienTabelle></KategorienTabelle>")));
    EXPECT_TRUE(text.contains(s("<Spalte>Historie</GeloeschtTabelle>")));
}

TEST_P(SyncDateiTest, MergeImportWritesLargeSectionsInBatches)
{
    // More than one batch of rows: the reader cuts the section at row separators.
    db().Begin();
    for (int i = 0; i < 2500; ++i)
        fabrik->Historie(s("M"), {{s("Textfeld"), QString(2000, QLatin1Char('t'))},
                                  {s("Geaendert"), ModellFabrik::Datum(2024, 1, 1)}});
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), false));
    db().SQLExecute(s("delete from Historie"));
    EXPECT_TRUE(SyncDatei::SyncImport(db(), pfad()));
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    EXPECT_EQ(Anzahl(s("Historie")), 2500);
    EXPECT_EQ(Anzahl(s("Historie"), s("length(Textfeld) = 2000")), 2500);
}

TEST_P(SyncDateiTest, AFileOpenedFromTheDesktopIsConfirmedOnceByName)
{
    Fuelle();
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), true));
    TestUmgebung::AntworteFrage(0);
    EXPECT_TRUE(SyncDatei::SyncImport(db(), pfad(), true));
    ASSERT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.first().contains(s("Export.mml")));

    EXPECT_FALSE(SyncDatei::SyncImport(db(), ordner.filePath(s("fehlt.mml")), true));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
}

INSTANTIATE_BOTH_KINDS(SyncDateiTest);
