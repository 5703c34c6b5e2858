#include "DBInterfaceTestBasis.h"

#include "core/queries/DBInterface.h"
#include "core/queries/HilfsroutinenVorgaben.h"

#include <functional>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

class VorgabenTest : public DBInterfaceTest
{
};

// Both caches behave alike; each case names its lookup, its cache and how to make a key.
TEST_P(VorgabenTest, LookupsReadOnceAndThenAnswerFromTheirCache)
{
    ModellFabrik &F = *fabrik;
    struct Fall
    {
        const char *name;
        std::function<QString(const QString &)> lookup;
        QHash<QString, QString> &cache;
        const char *tabelle;
        const char *schluessel; // the key column
        std::function<QString(const QString &wert)> neu; // a row, returns its key
    };
    int nummer = 5000;
    const Fall faelle[] = {
        {"preset", [&](const QString &id) { return Hilfsroutinen::ID2Vorgabe(db(), id); },
         GlobaleDaten::VorgabePuffer, "Vorgabewerte", "ID",
         [&](const QString &wert) { return F.Vorgabe(s("Hersteller"), wert); }},
        {"category", [&](const QString &n) { return Hilfsroutinen::Nummer2Kategorie(db(), n); },
         GlobaleDaten::KategorienPuffer, "Kategorien", "Nummer",
         [&](const QString &wert) {
             const QString n = QString::number(++nummer);
             F.Kategorie(2, s("100"), n, wert);
             return n;
         }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        GlobaleDaten::LeerePuffer();
        const QString text = s("Märklin \"H0\" 50% _x_ ?");
        const QString key = f.neu(text);
        EXPECT_EQ(f.lookup(key), text);
        EXPECT_EQ(f.cache.value(key), text);
        EXPECT_EQ(f.lookup(s("")), s(""));
        EXPECT_EQ(f.lookup(s("999999")), s(""));
        EXPECT_TRUE(f.cache.contains(s("")));
        EXPECT_TRUE(f.cache.contains(s("999999")));

        // Once cached, a changed row is not read again.
        db().SQLExecute(
            s("UPDATE %1 SET Wert = 'neu' WHERE %2 = ?").arg(s(f.tabelle), s(f.schluessel)), {key});
        EXPECT_EQ(f.lookup(key), text);

        // Without the table, cached keys still answer; a new key fails and leaves the cache.
        db().SQLExecute(s("ALTER TABLE %1 RENAME TO weg").arg(s(f.tabelle)));
        EXPECT_EQ(f.lookup(key), text);
        EXPECT_EQ(f.lookup(s("999999")), s(""));
        const auto vorher = f.cache;
        EXPECT_THROW(f.lookup(s("4711")), gb::DBFehler);
        EXPECT_EQ(f.cache, vorher);
        db().SQLExecute(s("ALTER TABLE weg RENAME TO %1").arg(s(f.tabelle)));

        // Emptied, the cache reads the row as it is now.
        f.cache.clear();
        EXPECT_EQ(f.lookup(key), s("neu"));
    }
}

TEST_P(VorgabenTest, ACategoryNumberOfSeveralRowsGivesTheFirstByID)
{
    fabrik->Kategorie(3, s("1"), s("777"), s("erste"));
    fabrik->Kategorie(3, s("2"), s("777"), s("zweite"));
    EXPECT_EQ(Hilfsroutinen::Nummer2Kategorie(db(), s("777")), s("erste"));
}

INSTANTIATE_BOTH_KINDS(VorgabenTest);

TEST(ListenTitel, FieldsCountFromOneBetweenTabs)
{
    const QString zeile = s("Hersteller\tArtikel-Nr.\tBaureihe");
    struct Fall
    {
        qint64 n;
        const char *titel;
    };
    const Fall faelle[]
        = {{1, "Hersteller"}, {2, "Artikel-Nr."}, {3, "Baureihe"}, {4, ""}, {0, ""}, {-1, ""}};
    for (const Fall &f : faelle)
        EXPECT_EQ(Hilfsroutinen::GetListenTitel(zeile, f.n), s(f.titel)) << f.n;
    EXPECT_EQ(Hilfsroutinen::GetListenTitel(s("allein"), 1), s("allein"));
    EXPECT_EQ(Hilfsroutinen::GetListenTitel(s("a\t\tc"), 2), s(""));
    EXPECT_EQ(Hilfsroutinen::GetListenTitel(s("a\t\tc"), 3), s("c"));
}
