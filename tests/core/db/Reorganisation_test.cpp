#include "DBInterfaceTestBasis.h"

#include "support/FortschrittProtokoll.h"

#include "core/prefs/OffeneDatenbank.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/HilfsroutinenWartung.h"

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

class ReorganisationTest : public DBInterfaceTest
{
protected:
    void SetUp() override
    {
        DBInterfaceTest::SetUp();
        if (IsSkipped())
            return;
        DBAnlegen::ListenInit(&db());
    }
};

TEST_P(ReorganisationTest, TheProgressWindowShowsTheWholeTimeWhenAskedFor)
{
    FortschrittMitschrift fortschritt;
    Hilfsroutinen::Reorganisieren(&db(), false);
    EXPECT_TRUE(fortschritt.schritte().isEmpty());

    Hilfsroutinen::Reorganisieren(&db(), true);
    EXPECT_EQ(fortschritt.schritte(),
              QStringList({s("Zeige"), s("Start Reorganize /0"), s("Schliesse")}));
}

TEST_P(ReorganisationTest, ARefusedStatementStopsTheWorkAndClosesTheWindow)
{
    FortschrittMitschrift fortschritt;
    GlobaleDaten::VorgabePuffer.insert(s("1"), s("alt"));
    db().SQLExecute(s("ALTER TABLE Kategorien RENAME TO weg"));
    EXPECT_THROW(Hilfsroutinen::Reorganisieren(&db(), true), gb::DBFehler);
    EXPECT_EQ(fortschritt.schritte().last(), s("Schliesse"));
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_FALSE(GlobaleDaten::VorgabePuffer.isEmpty()); // stopped before the caches
}

TEST_P(ReorganisationTest, InsideATransactionTheCompactionWaits)
{
    GlobaleDaten::KategorienPuffer.insert(s("1"), s("alt"));
    ASSERT_TRUE(db().Begin());
    db().SQLExecute(s("DELETE FROM ListenAusgabe WHERE FeldDeutsch = 'Z-Stellung'"));
    EXPECT_NO_THROW(Hilfsroutinen::Reorganisieren(&db(), false));
    EXPECT_EQ(db().TransaktionsTiefe(), 1);
    EXPECT_TRUE(GlobaleDaten::KategorienPuffer.isEmpty());
    EXPECT_TRUE(Hilfsroutinen::FeldVorhanden(&db(), s("Z-Stellung")));
    db().Rollback();
    EXPECT_TRUE(Hilfsroutinen::FeldVorhanden(&db(), s("Z-Stellung")));
}

INSTANTIATE_BOTH_KINDS(ReorganisationTest);

// A file's page size, read on a connection of its own.
class SeitenTest : public ReorganisationTest
{
protected:
    int Seite(gb::Datenbank &d) { return d.SelectWert(s("PRAGMA page_size")).toInt(); }
};

// Pictures of megabytes fill hundreds of small pages each: a new file starts with large ones,
// and a file made with small pages keeps them, its rows untouched, until it is reorganised.
TEST_P(SeitenTest, ANewFileHasLargePagesAndAnOlderOneGetsThemWhenReorganised)
{
    EXPECT_EQ(Seite(db()), gb::SqliteSeite);
    const QString m = fabrik->Modell({{s("Baureihe"), s("BR 01")}});
    // As an older file was made: small pages.
    db().SQLExecute(s("PRAGMA page_size = 4096"));
    db().SQLExecute(s("VACUUM"));
    ASSERT_EQ(Seite(db()), 4096);
    frisch->db.reset();
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);

    {
        const gb::DatenbankPtr lesend = gb::Datenbank::OeffneSQLiteLesend(frisch->pfad);
        EXPECT_EQ(Seite(*lesend), 4096);
    }
    frisch->db = gb::Datenbank::OeffneSQLite(frisch->pfad, false);
    frisch->AlsGlobale();
    EXPECT_EQ(Seite(db()), 4096);
    EXPECT_EQ(db().SelectWert(s("SELECT Baureihe FROM Modelle WHERE ID = ?"), {m}).toString(),
              s("BR 01"));

    Hilfsroutinen::Reorganisieren(&db(), false);
    EXPECT_EQ(Seite(db()), gb::SqliteSeite);
    EXPECT_EQ(Seite(*frisch->ZweiteVerbindung()), gb::SqliteSeite);
    EXPECT_EQ(db().SelectWert(s("SELECT Baureihe FROM Modelle WHERE ID = ?"), {m}).toString(),
              s("BR 01"));
    EXPECT_EQ(db().SelectWert(s("PRAGMA integrity_check")).toString(), s("ok"));
}

INSTANTIATE_KIND(SeitenTest, 3);

// The reorganisation takes a large cache for its copies; the connection keeps its own size
// afterwards, also when the compaction is refused (here: a select of its own still being read).
TEST_P(SeitenTest, TheConnectionKeepsItsCacheSizeAfterwards)
{
    db().SQLExecute(s("PRAGMA cache_size = -3000"));
    Hilfsroutinen::Reorganisieren(&db(), false);
    EXPECT_EQ(db().SelectWert(s("PRAGMA cache_size")).toInt(), -3000);

    gb::RowSet offen = db().SQLSelect(s("SELECT ID FROM ListenAusgabe"));
    ASSERT_FALSE(offen.AfterLastRow());
    EXPECT_THROW(Hilfsroutinen::Reorganisieren(&db(), false), gb::DBFehler);
    offen.Close();
    EXPECT_EQ(db().SelectWert(s("PRAGMA cache_size")).toInt(), -3000);
}
