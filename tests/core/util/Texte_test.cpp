/*
 * Pins the text helpers of StringUtils and the MacRoman table: filling placeholders, splitting a
 * command template into words, program names, category titles and web address templates. Most
 * tests walk a table of cases and print the input on failure, so one wrong row does not hide the
 * others. Several of them depend on the order in which placeholders are filled, because a value
 * may itself contain a placeholder. The command test alone starts a process, in a temporary
 * directory of its own.
 */
#include "QtDruck.h"
#include "core/util/MacRoman.h"
#include "core/util/StringUtils.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

TEST(ErsetzeText, FillsPlaceholdersInOrderThenTheProgramName)
{
    EXPECT_EQ(StringUtils::ErsetzeText(QStringLiteral("^1 of ^2"), QStringLiteral("a")),
              QStringLiteral("a of ^2"));
    EXPECT_EQ(StringUtils::ErsetzeText(QStringLiteral("^1 of ^2"), QStringLiteral("a"),
                                       QStringLiteral("b")),
              QStringLiteral("a of b"));
    // The value is itself "^P" and still ends up as the program name, so that replacement has to
    // run after the numbered ones.
    EXPECT_EQ(StringUtils::ErsetzeText(QStringLiteral("^1"), QStringLiteral("^P")),
              QStringLiteral("Gleisbuch"));
    EXPECT_EQ(StringUtils::ErsetzeText(QStringLiteral("^P and ^p")),
              QStringLiteral("Gleisbuch and Gleisbuch"));
    // A value for "^1" holding "^2" receives the second value.
    EXPECT_EQ(StringUtils::ErsetzeText(QStringLiteral("[^1]"), QStringLiteral("^2"),
                                       QStringLiteral("zwei")),
              QStringLiteral("[zwei]"));
    // Three values leave "^4" standing. A placeholder without a value is kept, while a value that
    // is given but null, as in the next check, removes each occurrence.
    EXPECT_EQ(StringUtils::ErsetzeText(QStringLiteral("^1^2^3^4"), QStringLiteral("a"),
                                       QStringLiteral("b"), QStringLiteral("c")),
              QStringLiteral("abc^4"));
    EXPECT_EQ(StringUtils::ErsetzeText(QStringLiteral("^1^1"), QString()), QString());
    EXPECT_EQ(StringUtils::ErsetzeText(QStringLiteral("^1-^2-^3-^4-^5 ^P"), QStringLiteral("1"),
                                       QStringLiteral("2"), QStringLiteral("3"),
                                       QStringLiteral("4"), QStringLiteral("ä€")),
              QStringLiteral("1-2-3-4-ä€ Gleisbuch"));
}

TEST(ErsetzeText, FiveValueFormConvertsTheTextToMacRomanFirst)
{
    // Only the template goes through MacRoman: its "✓" and "😀" each become "?", while the "✓"
    // given as a value is filled in afterwards and survives.
    EXPECT_EQ(StringUtils::ErsetzeText(QStringLiteral("Größe ^1 ✓ 😀"), QStringLiteral("✓"),
                                       QString(), QString(), QString(), QString()),
              QStringLiteral("Größe ✓ ? ?"));
}

TEST(CommandWords, EveryValueIsOneWordAndNeverReadAsSyntax)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Holds a space, quotes, backquotes, a command substitution and two placeholders. Read by a
    // shell it would run "touch pwned"; filled a second time, its "^2" would turn into "A4".
    const QString boese = dir.path() + QStringLiteral("/a b'$(touch pwned);`x` \"^2\" ^P.pdf");
    // Gives four words: printf, the format without its quotes, and the two values. The backslash
    // and "n" reach printf as they are; printf turns them into a line feed and repeats the format
    // for each argument.
    const QStringList worte = StringUtils::BefehlWorte(QStringLiteral("printf \"%s\\n\" ^1 ^2"),
                                                       {boese, QStringLiteral("A4")});
    ASSERT_EQ(worte.size(), 4);
    QProcess p;
    // A relative "pwned" would be created here, which is where the last check looks for it.
    p.setWorkingDirectory(dir.path());
    p.start(worte.first(), worte.mid(1));
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), boese + QStringLiteral("\nA4\n"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));

    struct Fall
    {
        const char *vorlage;
        QStringList werte;
        QStringList worte;
    };
    // The template alone decides where words end. ";" and "|" are ordinary characters, so "^2;"
    // becomes the one word "/p;". The value "^2" stays as it is, unlike in ErsetzeText, where a
    // later value would replace it. An empty template gives no words, whatever the values.
    const Fall faelle[] = {
        {"lpr -o media=^1 ^2", {"A4", "/tmp/x y"}, {"lpr", "-o", "media=A4", "/tmp/x y"}},
        // Double quotes of the template group words; a value in them stays whole.
        {"rm \"^1\"", {"a'b"}, {"rm", "a'b"}},
        {"rm \"^1 b\" ^3", {"x"}, {"rm", "x b", "^3"}},
        {"lpr ^2; rm -rf ~ | x", {"A4", "/p"}, {"lpr", "/p;", "rm", "-rf", "~", "|", "x"}},
        {"echo ^P-^1", {"^2"}, {"echo", "Gleisbuch-^2"}},
        {"", {"x"}, {}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(StringUtils::BefehlWorte(QString::fromUtf8(f.vorlage), f.werte), f.worte)
            << f.vorlage;
}

TEST(TextHelpers, ProgramIdentity)
{
    // The third part is left out when it is zero.
    EXPECT_EQ(StringUtils::VersionText(10, 3, 1), QStringLiteral("10.3.1"));
    EXPECT_EQ(StringUtils::VersionText(10, 3, 0), QStringLiteral("10.3"));
    EXPECT_EQ(StringUtils::GetProgVersion(),
              StringUtils::VersionText(GB_VERSION_MAJOR, GB_VERSION_MINOR, GB_VERSION_PATCH));
    const QString jahr = StringUtils::GetProgJahr();
    EXPECT_EQ(jahr, QStringLiteral("2024"));
    EXPECT_EQ(StringUtils::LongVersion(), QStringLiteral("10.3.1 (2231), 2024"));
    EXPECT_EQ(StringUtils::GetProgName(), QStringLiteral("Gleisbuch"));
    EXPECT_EQ(StringUtils::GetResourceOrdner(), QStringLiteral("Gleisbuch Resources"));
    EXPECT_EQ(StringUtils::BereinigeDateiname(QStringLiteral("a/b:c")), QStringLiteral("a/b:c"));
}

TEST(TextHelpers, CategoryTitlesTakeTheLevelNames)
{
    // Without preferences the level names are their defaults.
    EXPECT_EQ(StringUtils::KategorienNamenErsetzung(QStringLiteral("Kategorie 1")),
              QStringLiteral("Categorie 1"));
    EXPECT_EQ(StringUtils::KategorienNamenErsetzung(QStringLiteral("CATEGORY 5")),
              QStringLiteral("Categorie 5"));
    // A title is replaced only as a whole and only for an existing level, so a trailing space, a
    // missing number or the levels 0 and 6 bring the text back unchanged.
    for (const char *t : {"Kategorie 6", "Kategorie 1 ", "Kategorie", "Category 0", ""})
        EXPECT_EQ(StringUtils::KategorienNamenErsetzung(QString::fromLatin1(t)),
                  QString::fromLatin1(t));
}

TEST(MacRomanTable, EveryByteHasOneCharacterAndBack)
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle += char(b);
    const QString text = MacRoman::ZuText(alle);
    // One UTF-16 unit for each byte; together with the way back in the next check this shows that
    // no two bytes share a character.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(MacRoman::AusText(text), alle);
    EXPECT_EQ(MacRoman::ZuText(QByteArray("\x80\x8a\x9f\xa7\xdb\xd2\xd3\xe0\xf0\xff", 10)),
              QStringLiteral("Ääüß€“”‡\uF8FFˇ"));
    EXPECT_EQ(MacRoman::AusText(QStringLiteral("Δ Ω")), QByteArray("\xc6 \xbd"));
    // The emoji is a surrogate pair of two UTF-16 units but yields a single "?".
    EXPECT_EQ(MacRoman::AusText(QStringLiteral("a😀b✓")), QByteArray("a?b?"));
    EXPECT_EQ(StringUtils::TextEncode(QStringLiteral("Lok ä € ✓")), QStringLiteral("Lok ä € ?"));
}

TEST(WebFetch, FillsTemplatesFromTheEditorValues)
{
    StringUtils::WebFetchFelder f;
    f.kategorie[0] = QStringLiteral("Dampflok");
    f.kategorie[2] = QStringLiteral("Tender");
    f.gesellschaft = QStringLiteral("DB");
    f.baureihe = QStringLiteral("BR 01");
    f.betriebsNr = QStringLiteral("01 118");
    f.hersteller = QStringLiteral("Märklin & Co");
    f.epoche = QStringLiteral("III");
    f.artikelNr = QStringLiteral("39010");
    f.serienNr = QStringLiteral("S-1");
    // The position ties a name to its entry in kategorie: "Bauart" is third and takes
    // kategorie[2], "Tender". The empty fourth name makes "<>" a placeholder too, which vanishes
    // because kategorie[3] is empty.
    const QStringList namen {QStringLiteral("Art"), QStringLiteral("Maker"),
                             QStringLiteral("Bauart"), QString(), QStringLiteral("Stufe")};

    // Placeholders match without regard to case, and values go in without percent encoding, blanks
    // and "&" included. A known placeholder with no value disappears, an unknown one stays in the
    // text.
    struct Fall
    {
        const char *vorlage;
        const char *ergebnis;
    } faelle[] = {
        {"https://example.org/x", "https://example.org/x"},
        {"https://s.example/?q=<Hersteller>+<Item Number>",
         "https://s.example/?q=Märklin & Co+39010"},
        {"<artikelnummer>/<ARTIKELNUMMER>", "39010/39010"},
        {"a<Händler>b<Dealer>c", "abc"},
        {"<Class>", "BR 01"},
        {"<Art>-<Bauart>-<>-<Stufe>", "Dampflok-Tender--"},
        // Level 2 is named like the maker's placeholder and is filled first, from its popup.
        {"<Maker>", ""},
        {"<Unbekannt>", "<Unbekannt>"},
        {"<Railway>/<Gesellschaft>/<Number>/<Epoch>/<Serial Number>", "DB/DB/01 118/III/S-1"},
    };
    for (const Fall &fall : faelle) {
        EXPECT_EQ(StringUtils::WebFetchParameter(QString::fromUtf8(fall.vorlage), f, namen),
                  QString::fromUtf8(fall.ergebnis))
            << fall.vorlage;
    }
    // A value that holds a later placeholder is filled again by that row.
    StringUtils::WebFetchFelder g;
    g.baureihe = QStringLiteral("<Maker>");
    g.hersteller = QStringLiteral("Roco");
    // Without level names "<Maker>" belongs to the maker again, while in the table above the level
    // of that name took it.
    EXPECT_EQ(StringUtils::WebFetchParameter(QStringLiteral("<Class>"), g, {}),
              QStringLiteral("Roco"));
}

TEST(WebFetch, TitleFromAnAddress)
{
    struct Fall
    {
        const char *adresse;
        const char *titel;
    } faelle[] = {
        {"http://www.example.org/a/b", "www.example.org"},
        {"https://www.example.org/a/b", "www.example.org"},
        {"HTTPS://WWW.Example.org", "WWW.Example.org"},
        {"www.example.org/x", "www.example.org"},
        {"http://abc.de", "old"},
        {"https://a.b/c", "old"},
        {"longhostname", "longhostname"},
        {"/abs/path/x", ""},
        {"", "old"},
    };
    for (const Fall &f : faelle) {
        // The title is changed in place, so it needs a known start value: "old" in the table means
        // that the address left it alone, whereas "/abs/path/x" sets it to empty text.
        QString titel = QStringLiteral("old");
        StringUtils::URL2Titel(QString::fromUtf8(f.adresse), titel);
        EXPECT_EQ(titel, QString::fromUtf8(f.titel)) << f.adresse;
    }
}
