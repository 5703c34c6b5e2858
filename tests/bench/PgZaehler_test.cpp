#include "support/PgZaehler.h"
#include "support/Speicher.h"
#include "support/TestUmgebung.h"

// The benchmarks' counting relay between the program and the server, made and closed again
// around each count as the benchmarks do.

using namespace gb;

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

class Zaehler : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        fresh->db->SQLExecute(s("CREATE TABLE t (ID VARCHAR(20), Wert TEXT)"));
        fresh->db->SQLExecute(s("INSERT INTO t VALUES ('1', 'eins'), ('2', 'zwei')"));
    }

    DatenbankPtr Oeffne(const PgZaehler &zaehler)
    {
        return Datenbank::OeffnePostgreSQL(fresh->name, s("127.0.0.1"), zaehler.Port(),
                                           TestUmgebung::PgUser(), QString());
    }

    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

INSTANTIATE_KIND(Zaehler, 5);

} // namespace

// A relay after another, each carrying the program's connections from their opening to their
// close and counting what went through it, whatever the memory of the one before it held: the
// case runs in a process of its own whose freed memory the C library fills and keeps out of
// its per-thread caches, as the program's workers leave theirs behind, so that the relay never
// finds zeros by chance where it reads what a client sent.
TEST_P(Zaehler, EachNewRelayCarriesTheProgramsConnectionsAndCountsTheirStatements)
{
    if (Speicher::Rolle().isEmpty()) {
        const QByteArray vorher = qgetenv("GLIBC_TUNABLES");
        qputenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0:glibc.malloc.perturb=65");
        const Speicher::Kind kind = Speicher::ImKind(s("relais"));
        qputenv("GLIBC_TUNABLES", vorher);
        EXPECT_EQ(kind.rc, 0) << kind.ausgabe.toStdString();
        return;
    }
    for (int runde = 0; runde < 8; ++runde) {
        SCOPED_TRACE(runde);
        PgZaehler zaehler(TestUmgebung::PgHost(), TestUmgebung::PgPort());
        ASSERT_NE(zaehler.Port(), 0);
        try {
            const DatenbankPtr db = Oeffne(zaehler);
            zaehler.Zuruecksetzen();
            EXPECT_EQ(db->SelectWert(s("SELECT Wert FROM t WHERE ID = ?"), {s("2")}).toString(),
                      s("zwei"));
            db->SQLExecute(s("UPDATE t SET Wert = ? WHERE ID = ?"), {s("eins"), s("1")});
            EXPECT_EQ(zaehler.Zaehler().anweisungen, 2);
            // A second client while the first is connected.
            const DatenbankPtr zweite = Oeffne(zaehler);
            EXPECT_EQ(zweite->SelectWert(s("SELECT COUNT(*) FROM t")).toInt(), 2);
            EXPECT_EQ(db->SelectWert(s("SELECT COUNT(*) FROM t")).toInt(), 2);
            const PgZaehler::Stand stand = zaehler.Zaehler();
            EXPECT_TRUE(stand.lesbar);
            EXPECT_GE(stand.anweisungen, 4);
            EXPECT_GE(stand.runden, 4);
        } catch (const DBFehler &e) {
            FAIL() << e.message().toStdString();
        }
    }
}
