#include "ModellListeTestBasis.h"

using namespace ModellListe;

namespace {

// A row whose searched columns show these texts, handed to the filter as the list hands them.
bool zeigt(const FreiText &ft, const QStringList &texte)
{
    return ft.IsAusgeben(int(texte.size()), [&](int i) { return texte.at(i).toCaseFolded(); });
}

} // namespace

TEST(ModellListeFreiText, TermsAreCutAtBlanksAndTrimmed)
{
    EXPECT_EQ(FilterBegriffe(s("  a   b ")), liste("a;b"));
    EXPECT_EQ(FilterBegriffe(s("br 01")), liste("br;01"));
    EXPECT_EQ(FilterBegriffe(s("a\t b")), liste("a;b"));
    EXPECT_EQ(FilterBegriffe(s("1'234,5;x")), QStringList {s("1'234,5;x")});
    EXPECT_TRUE(FilterBegriffe(s("   ")).isEmpty());
    EXPECT_TRUE(FilterBegriffe(QString()).isEmpty());
}

// Each row stands for the texts its searched columns show.
TEST(ModellListeFreiText, ModesCombineTheTerms)
{
    const QStringList br01 = {s("BR 01"), s("Märklin")};
    const QStringList br = {s("BR 10"), s("Roco")};
    const QStringList nur01 = {s("E 01"), s("Trix")};
    const QStringList leer = {};
    struct Fall
    {
        const char *text;
        int art;
        bool br01, br, nur01, leer;
    };
    const Fall faelle[] = {
        // An empty text lets everything through, whatever the mode.
        {"", 0, true, true, true, true},
        {"", 1, true, true, true, true},
        {"", 2, true, true, true, true},
        {"", -1, true, true, true, true},
        // Blanks only: "Or" finds nothing, "And" lets all through, the word group looks for them.
        {"   ", 0, false, false, false, false},
        {"   ", 1, true, true, true, true},
        {" ", 2, true, true, true, false},
        {"br 01", 0, true, true, true, false},
        {"br 01", 1, true, false, false, false},
        {"br 01", 2, true, false, false, false},
        {"  br   01 ", 1, true, false, false, false},
        {"  br   01 ", 2, false, false, false, false},
        {"MÄRKLIN", 0, true, false, false, false},
        {"ärk", 2, true, false, false, false},
        {"roco trix", 0, false, true, true, false},
        {"roco trix", 1, false, false, false, false},
        // No mode chosen: nothing passes.
        {"br", -1, false, false, false, false},
        {"br", 3, false, false, false, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string("\"") + f.text + "\" mode " + std::to_string(f.art));
        const FreiText ft(s(f.text), f.art);
        EXPECT_EQ(zeigt(ft, br01), f.br01);
        EXPECT_EQ(zeigt(ft, br), f.br);
        EXPECT_EQ(zeigt(ft, nur01), f.nur01);
        EXPECT_EQ(zeigt(ft, leer), f.leer);
    }
}

TEST(ModellListeFreiText, EmptyTextsMatchNoTerm)
{
    const FreiText blank(s(" "), 2);
    EXPECT_FALSE(zeigt(blank, QStringList {QString(), QString()}));
    const FreiText wort(s("a"), 1);
    EXPECT_FALSE(zeigt(wort, QStringList {QString()}));
}

// The filter searches the shown columns in their shown form.
using ModellListeFreiTextDB = ModellListeTest;

TEST_P(ModellListeFreiTextDB, SearchesTheShownColumnsAsTheyAreShown)
{
    const QString maerklin = F().Vorgabe(s("Hersteller"), s("Märklin"));
    F().Kategorie(1, s("Top"), s("7"), s("Dampflok"));
    const QString a = F().Modell({{s("Baureihe"), s("BR 01")},
                                  {s("Hersteller"), maerklin},
                                  {s("KaufPreis"), 123456},
                                  {s("Kategorie1"), s("7")},
                                  {s("Gesupert"), true},
                                  {s("Textfeld"), s("nur im versteckten Feld")}});
    const QString b = F().Modell({{s("Baureihe"), s("E 44")},
                                  {s("KaufPreis"), 0},
                                  {s("KaufDatum"), F().Datum(2020, 5, 17)}});
    F().Modell({{s("Baureihe"), s("V 6")}, {s("KaufPreis"), 0}});
    vor->SetKategorienName(1, s("Art"));
    const QStringList titel = liste("Baureihe;Hersteller;Kaufpreis;Kategorie 1;Gesupert;Kaufdatum");

    struct Fall
    {
        QString text;
        int art;
        QStringList gefunden;
    };
    const Fall faelle[] = {
        {s("märklin"), 0, {a}}, // a preset by its text
        {maerklin, 0, {}}, // not by its ID
        {s("dampf"), 0, {a}}, // a category by its text, under the user's level name
        {s("1'234"), 0, {a}}, // an amount as shown
        {s("34,5"), 0, {a}},       {s("1234"), 0, {}},
        {s("0"), 0, {a, b}}, // "BR 01", "17.05.2020"; a price of 0 shows empty
        {s("X"), 2, {}}, // yes/no columns are not searched
        {s("versteckten"), 0, {}}, // a column that is not shown
        {s("17.05.2020"), 2, {b}}, // a date as shown
        {s("br e"), 0, {a, b}},    {s("br e"), 1, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        FilterWerte w;
        w.filter = f.text;
        w.filterArt = f.art;
        QStringList gefunden = ids(bau(titel, w));
        gefunden.sort();
        QStringList erwartet = f.gefunden;
        erwartet.sort();
        EXPECT_EQ(gefunden, erwartet);
    }
}

INSTANTIATE_BOTH_KINDS(ModellListeFreiTextDB);
