#include "DBInterfaceTestBasis.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

class NaechsteNummerTest : public DBInterfaceTest
{
protected:
    void SetUp() override
    {
        DBInterfaceTest::SetUp();
        if (IsSkipped())
            return;
        vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = vor.get();
    }
    void TearDown() override
    {
        GlobaleDaten::VorEin = nullptr;
        vor.reset();
        DBInterfaceTest::TearDown();
    }
    void Modelle(const char *spalte, std::initializer_list<QVariant> werte)
    {
        for (const QVariant &w : werte)
            fabrik->Modell({{s(spalte), w}});
    }
    std::unique_ptr<Voreinstellungen> vor;
};

TEST_P(NaechsteNummerTest, OffGivesTheEmptyTextWithoutReading)
{
    Modelle("SerienNummer", {s("12")});
    db().SQLExecute(s("ALTER TABLE Modelle RENAME TO weg"));
    EXPECT_EQ(Hilfsroutinen::GetNaechstSerienNr(GlobaleDaten::DB()), s(""));
    EXPECT_EQ(Hilfsroutinen::GetNaechstSammlungsNr(GlobaleDaten::DB()), s(""));
    vor->SetAutoSeriennummer(true);
    EXPECT_THROW(Hilfsroutinen::GetNaechstSerienNr(GlobaleDaten::DB()), gb::DBFehler);
}

// A text counts by the whole number it begins with (SQLite's own rule), on both kinds.
TEST_P(NaechsteNummerTest, TheLargestLeadingNumberPlusOne)
{
    vor->SetAutoSeriennummer(true);
    struct Fall
    {
        const char *name;
        std::initializer_list<QVariant> werte;
        const char *erwartet;
    };
    const Fall faelle[] = {
        {"no models", {}, "1"},
        {"numbers and a text", {s("12"), s("7"), s("A5")}, "13"},
        {"trailing letters", {s("12b"), s("3")}, "13"},
        {"leading blanks and zeros", {s(" 8"), s("007")}, "9"},
        {"only texts and empties", {s("A5"), s(""), s("x1")}, "1"},
        {"only NULL", {QVariant()}, "1"},
        {"negative", {s("-5"), QVariant()}, "-4"},
        {"long number", {s("123456789012")}, "123456789013"},
        // Digits alone after blanks are taken as they stand; anything else is cut.
        {"blanks before digits", {s("   41"), s("40")}, "42"},
        {"a blank after", {s("12 "), s("3")}, "13"},
        {"a blank inside", {s("1 20"), s("5")}, "6"},
        {"a tab before", {s("\t9"), s("2")}, "10"},
        {"a sign", {s("+7"), s("-20")}, "8"},
        {"a blank and a sign", {s(" -3"), s(" -9")}, "-2"},
    };
    for (const Fall &f : faelle) {
        db().SQLExecute(s("DELETE FROM Modelle"));
        Modelle("SerienNummer", f.werte);
        EXPECT_EQ(Hilfsroutinen::GetNaechstSerienNr(GlobaleDaten::DB()), s(f.erwartet)) << f.name;
    }
}

TEST_P(NaechsteNummerTest, CollectionNumbersCountOnTheirOwn)
{
    Modelle("SerienNummer", {s("500")});
    Modelle("SammlungsNummer", {s("41"), s("9")});
    vor->SetAutoSammlungsnummer(true);
    EXPECT_EQ(Hilfsroutinen::GetNaechstSerienNr(GlobaleDaten::DB()), s(""));
    EXPECT_EQ(Hilfsroutinen::GetNaechstSammlungsNr(GlobaleDaten::DB()), s("42"));
    vor->SetAutoSeriennummer(true);
    EXPECT_EQ(Hilfsroutinen::GetNaechstSerienNr(GlobaleDaten::DB()), s("501"));
}

TEST_P(NaechsteNummerTest, BothNumbersFromOneRead)
{
    Modelle("SerienNummer", {s("500"), s("A1")});
    Modelle("SammlungsNummer", {s("41"), s(" 9")});
    using N = Hilfsroutinen::NaechsteNummern;
    const auto gleich
        = [](const N &a, const N &b) { return a.serie == b.serie && a.sammlung == b.sammlung; };
    EXPECT_TRUE(gleich(Hilfsroutinen::GetNaechsteNummern(GlobaleDaten::DB()), N {}));
    vor->SetAutoSammlungsnummer(true);
    EXPECT_TRUE(gleich(Hilfsroutinen::GetNaechsteNummern(GlobaleDaten::DB()), N {s(""), s("42")}));
    vor->SetAutoSeriennummer(true);
    EXPECT_TRUE(
        gleich(Hilfsroutinen::GetNaechsteNummern(GlobaleDaten::DB()), N {s("501"), s("42")}));
    vor->SetAutoSammlungsnummer(false);
    EXPECT_TRUE(gleich(Hilfsroutinen::GetNaechsteNummern(GlobaleDaten::DB()), N {s("501"), s("")}));
}

TEST_P(NaechsteNummerTest, WithoutSettingsThereIsNoNumber)
{
    GlobaleDaten::VorEin = nullptr;
    EXPECT_EQ(Hilfsroutinen::GetNaechstSerienNr(GlobaleDaten::DB()), s(""));
}

INSTANTIATE_BOTH_KINDS(NaechsteNummerTest);
