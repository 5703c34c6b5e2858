#include "support/TestUmgebung.h"

using namespace gb;

namespace {
QString s(const char *t)
{
    return QString::fromUtf8(t);
}
} // namespace

// The insert prepared once: every row lands with its values, a row with other columns still
// lands, and a refused row throws and leaves the statement usable for the next.
class EinfuegenTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        db().SQLExecute(s("CREATE TABLE e (ID VARCHAR(20) PRIMARY KEY, i INTEGER, t VARCHAR(50))"));
    }
    Datenbank &db() { return *fresh->db; }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(EinfuegenTest, RowsColumnsAndRefusals)
{
    Transaktion t(db());
    Einfuegen e(db(), s("e"));
    for (int i = 0; i < 3; ++i)
        e.Zeile({{s("ID"), QString::number(i)}, {s("i"), qint64(i * 10)}, {s("t"), s("x")}});
    e.Zeile({{s("ID"), s("9")}, {s("t"), s("nur Text")}});
    EXPECT_TRUE(db().Tolerant([&] { e.Zeile({{s("ID"), s("5")}, {s("i"), 1}, {s("t"), s("a")}}); }));
    EXPECT_FALSE(db().Tolerant([&] { e.Zeile({{s("ID"), s("1")}, {s("i"), 1}, {s("t"), s("b")}}); }));
    e.Zeile({{s("ID"), s("6")}, {s("i"), QVariant()}, {s("t"), s("c")}});
    ASSERT_TRUE(t.Commit());
    EXPECT_EQ(db().SelectWert(s("select count(*) from e")).toInt(), 6);
    EXPECT_EQ(db().SelectWert(s("select i from e where ID = '2'")).toInt(), 20);
    EXPECT_TRUE(db().SelectWert(s("select i from e where ID = '9'")).isNull());
    EXPECT_TRUE(db().SelectWert(s("select i from e where ID = '6'")).isNull());
}

INSTANTIATE_BOTH_KINDS(EinfuegenTest);
