#include "DBInterfaceTestBasis.h"

#include "core/db/DBInterface.h"
#include "core/db/HilfsroutinenVorgaben.h"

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
        {"preset", Hilfsroutinen::ID2Vorgabe, GlobaleDaten::VorgabePuffer, "Vorgabewerte", "ID",
         [&](const QString &wert) { return F.Vorgabe(s("Hersteller"), wert); }},
        {"category", Hilfsroutinen::Nummer2Kategorie, GlobaleDaten::KategorienPuffer, "Kategorien",
         "Nummer",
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
    EXPECT_EQ(Hilfsroutinen::Nummer2Kategorie(s("777")), s("erste"));
}

TEST_P(VorgabenTest, PresetIdFromTextMatchesTextAndKindExactlyWithoutCache)
{
    ModellFabrik &F = *fabrik;
    const QString id = F.Vorgabe(s("Hersteller"), s("Roco"));
    F.Vorgabe(s("Haendler"), s("Fleischmann"));
    struct Fall
    {
        const char *wert;
        const char *art;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"Roco", "Hersteller", id},
        {"Fleischmann", "Hersteller", s("")}, // only under another kind
        {"roco", "Hersteller", s("")},
        {"Roco ", "Hersteller", s("")},
        {"Roco' OR '1'='1", "Hersteller", s("")},
        {"", "Hersteller", s("")},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(Hilfsroutinen::Vorgabe2ID(s(f.wert), s(f.art)), f.erwartet) << f.wert;

    db().SQLExecute(s("DELETE FROM Vorgabewerte WHERE ID = ?"), {id});
    EXPECT_EQ(Hilfsroutinen::Vorgabe2ID(s("Roco"), s("Hersteller")), s(""));
    EXPECT_TRUE(GlobaleDaten::VorgabePuffer.isEmpty());
}

TEST_P(VorgabenTest, PopupFilterTestSharesOneFlagPerRow)
{
    const QString m = fabrik->Modell({{s("Hersteller"), s("42")}});
    gb::RowSet rs = DBInterface::DBSelModellID(m);
    struct Fall
    {
        const char *name;
        bool aktiv;
        int index;
        const char *tag;
        bool flagVorher;
        bool ergebnis;
        bool flagNachher;
    };
    const Fall faelle[] = {
        {"disabled passes even a failed row", false, 3, "7", false, true, false},
        {"first entry passes, flag kept", true, 0, "42", false, true, false},
        {"nothing chosen passes", true, -1, "", true, true, true},
        {"match", true, 2, "42", true, true, true},
        {"match after a failed popup", true, 2, "42", false, false, false},
        {"mismatch", true, 2, "43", true, false, false},
    };
    for (const Fall &f : faelle) {
        bool flag = f.flagVorher;
        const DBInterface::PopupWahl wahl {f.index, s(f.tag)};
        EXPECT_EQ(Hilfsroutinen::IsAusgebenPopup(flag, rs, s("Hersteller"), wahl, f.aktiv),
                  f.ergebnis)
            << f.name;
        EXPECT_EQ(flag, f.flagNachher) << f.name;
    }
}

TEST_P(VorgabenTest, TrainFilterLooksAtEveryMembershipOfTheModel)
{
    ModellFabrik &F = *fabrik;
    const QString zugA = F.Vorgabe(s("Zugbildung"), s("Rheingold"));
    const QString zugB = F.Vorgabe(s("Zugbildung"), s("Orient"));
    const QString zugC = F.Vorgabe(s("Zugbildung"), s("Glacier"));
    const QString inZwei = F.Modell();
    F.Zug(inZwei, {{s("Zug"), zugA}});
    F.Zug(inZwei, {{s("Zug"), zugB}});
    const QString inKeinem = F.Modell();

    const auto test = [&](const QString &modell, int index, const QString &tag) {
        gb::RowSet rs = DBInterface::DBSelModellID(modell);
        return Hilfsroutinen::IsAusgebenZugbildung(rs, {index, tag});
    };
    EXPECT_TRUE(test(inZwei, 2, zugB));
    EXPECT_TRUE(test(inZwei, 1, zugA));
    EXPECT_FALSE(test(inZwei, 3, zugC));
    EXPECT_FALSE(test(inKeinem, 1, zugA));
    EXPECT_TRUE(test(inKeinem, 0, zugA)); // nothing chosen
    EXPECT_TRUE(test(inKeinem, -1, QString()));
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
