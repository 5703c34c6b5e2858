/*
 * Checks the parts that printing is built from: choosing the target, page ranges, the frame of
 * title and footer, text shortening, margins, the stored page layout, the external print commands
 * and the CUPS size proposals. Drawing is tested on a recording surface with fixed metrics, 5
 * units a character and 11.5 a line at size 10, so positions can be worked out by hand. Only the
 * target choice and the data sheet need a database. The command tests start real programs and
 * change a shared time limit, which has to be put back.
 */
#include "core/output/Drucken.h"
#include "core/output/Optionen.h"
#include "core/output/Steckbrief.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "support/AufzeichnendeAusgabe.h"
#include "support/TestUmgebung.h"
#include "support/VoreinTestBasis.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads the literal as UTF-8, which the character outside the basic plane further down depends on.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// The preferences on a real program database.
class DruckenZielTest : public VoreinTestBasis
{};

TEST_P(DruckenZielTest, PdfWinsOverCupsAndAnExportIsAlwaysPdf)
{
    auto &v = *GlobaleDaten::VorEin;
    EXPECT_EQ(Drucken::WaehleZiel(false), Drucken::Ziel::PDF); // the default
    const struct
    {
        bool pdf, cups, export_;
        Drucken::Ziel ziel;
    } faelle[] = {
        {true, true, false, Drucken::Ziel::PDF},
        {false, true, false, Drucken::Ziel::CUPS},
        {false, false, false, Drucken::Ziel::Drucker},
        {false, true, true, Drucken::Ziel::PDF},
        {false, false, true, Drucken::Ziel::PDF},
    };
    // Both preferences are written for each case, so none depends on the one before. The fourth
    // case has CUPS switched on and still yields PDF, because an export overrides the preferences.
    for (const auto &f : faelle) {
        v.SetDruckenPDF(f.pdf);
        v.SetDruckenCUPS(f.cups);
        EXPECT_EQ(Drucken::WaehleZiel(f.export_), f.ziel) << f.pdf << f.cups << f.export_;
    }
}

// The parameterised test above has no instances of its own; this line supplies them.
INSTANTIATE_BOTH_KINDS(DruckenZielTest);

TEST(Seitenbereich, AllPagesIsFirstToLastAndARangeStopsTheLoop)
{
    const Drucken::Seitenbereich alle{0, 0};
    EXPECT_TRUE(alle.Enthaelt(1));
    EXPECT_TRUE(alle.Enthaelt(5000));
    EXPECT_FALSE(alle.Vorbei(5000));
    const Drucken::Seitenbereich drei{3, 4};
    // Being outside the range is not the same as being past it: page 2 is not drawn, but the loop
    // has to go on to reach page 3. Vorbei turns true only after the last page, so page 4 is still
    // printed.
    EXPECT_FALSE(drei.Enthaelt(2));
    EXPECT_TRUE(drei.Enthaelt(3));
    EXPECT_TRUE(drei.Enthaelt(4));
    EXPECT_FALSE(drei.Enthaelt(5));
    EXPECT_FALSE(drei.Vorbei(4));
    EXPECT_TRUE(drei.Vorbei(5));
}

TEST(Ausgabe, OnlyPagesInTheRangeAreStartedAndTheFirstNeedsNoBreak)
{
    AufzeichnendeAusgabe a(595, 842);
    a.SetzeBereich({3, 4});
    QList<bool> gezeichnet;
    for (qint64 seite = 1; a.Weiter(seite); ++seite)
        gezeichnet << a.BeginneSeite(seite);
    // Pages 1 and 2 are walked without being started, 3 and 4 are started, and Weiter(5) ends the
    // loop. The one page break lies between 3 and 4.
    EXPECT_EQ(gezeichnet, (QList<bool>{false, false, true, true}));
    EXPECT_EQ(a.seitenwechsel, 1);
    EXPECT_EQ(a.GezeichneteSeiten(), 2);
}

TEST(DruckeRahmen, TitleOnPageOneFooterOnEveryPage)
{
    AufzeichnendeFlaeche f(600, 800);
    f.SetzeSchrift(s("Helvetica"), 10);
    Drucken::DruckeRahmen(f, 1, s("Models"), 90, 5);
    ASSERT_EQ(f.eintraege.size(), 4);
    const auto &titel = f.eintraege[0];
    EXPECT_EQ(titel.text, s("Models"));
    EXPECT_TRUE(titel.fett);
    // At the title's size 20 a character is 10 wide, so the six letters take 60 and start 30 left
    // of the centre. The centre itself is 342.5 cut to a whole number.
    EXPECT_EQ(titel.groesse, 20);
    // Centred at 90 + (600 - 5 - 90) / 2 = 342 on the baseline of one doubled text height.
    EXPECT_DOUBLE_EQ(titel.x, 342 - 30);
    EXPECT_EQ(titel.y, 23);
    EXPECT_EQ(f.eintraege[1].x, 90);
    EXPECT_EQ(f.eintraege[1].y, 795);
    EXPECT_EQ(f.eintraege[2].text, Drucken::ResErstellt() + StringUtils::GetProgName());
    EXPECT_EQ(f.eintraege[3].text, s("Page:1"));
    EXPECT_DOUBLE_EQ(f.eintraege[3].x + f.TextBreite(s("Page:1")), 595);
    EXPECT_EQ(f.Groesse(), 10); // the size is set back
    EXPECT_FALSE(f.Fett());

    f.eintraege.clear();
    Drucken::DruckeRahmen(f, 2, s("Models"), 90, 5);
    // Texte counts the recorder's pages, not the page number passed in. No new page was started,
    // so the second frame is still on page 1, and clearing the entries keeps the first frame out
    // of it.
    EXPECT_EQ(f.Texte(1).size(), 3);
    EXPECT_EQ(f.Texte(1).last(), s("Page:2"));
}

// A label 100 units wide with its ": " puts the data sheet's values 111 units past the left
// margin in a PDF, and 100 past it on the other targets.
TEST(SteckbriefBlatt, TheValueColumnOfAPdfHasATenthAndAUnitMore)
{
    Steckbrief::FeldTabelle felder;
    // 18 characters and ": " at 5 units each.
    felder.bereich[Steckbrief::Modell].namen << s("Baureihe");
    felder.bereich[Steckbrief::Modell].ausgabe << s("ABCDEFGHIJKLMNOPQR");
    felder.bereich[Steckbrief::Historie].namen << s("Titel");
    felder.bereich[Steckbrief::Historie].ausgabe << s("Title");
    // The layout reads nothing; the sheet is only made with a database.
    TestUmgebung::FrischeDatenbank leer(gb::DBTyp::SQLite);
    const struct
    {
        Drucken::Ziel ziel;
        qint64 links;
        qint64 start;
    } faelle[] = {
        {Drucken::Ziel::PDF, 0, 111},
        {Drucken::Ziel::PDF, 40, 151},
        {Drucken::Ziel::CUPS, 0, 100},
        {Drucken::Ziel::Drucker, 40, 140},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(int(fall.ziel));
        AufzeichnendeAusgabe a(595, 842, fall.ziel);
        a.Masse().links = fall.links;
        a.Masse().rand = 5;
        // Margins and font have to be set before the Blatt is made, since its constructor measures
        // the labels and fixes the value column.
        a.flaeche.SetzeSchrift(s("Helvetica"), 10);
        const Steckbrief::Blatt blatt(*leer.db, a, felder);
        EXPECT_EQ(blatt.WertSpalteStart, fall.start);
        EXPECT_EQ(blatt.WertSpalteBreite, 595 - 5 - fall.start);
    }
}

TEST(DruckeRahmen, HeadingRowSitsLowerOnPageOne)
{
    AufzeichnendeFlaeche f(600, 800);
    f.SetzeSchrift(s("Helvetica"), 10);
    EXPECT_EQ(Drucken::CalcTitelZeilPos(f, 1, 5), 51); // 4 x 11.5 + 5
    // Without a title one text height is enough: 11.5 + 5 = 16.5, cut to 16.
    EXPECT_EQ(Drucken::CalcTitelZeilPos(f, 2, 5), 16);
}

TEST(Zeichnen, ShorteningKeepsWholeCharactersAndAlignsRightEnds)
{
    AufzeichnendeFlaeche f(600, 800);
    f.SetzeSchrift(s("Helvetica"), 10); // 5 units a character
    EXPECT_EQ(Zeichnen::Kuerzen(f, s("abcdef"), 30), s("abcdef"));
    // 30 units hold six characters, so three letters are left beside the dots. The dots alone need
    // 15 but are still returned for a width of 10; only a width of 0 gives an empty text.
    EXPECT_EQ(Zeichnen::Kuerzen(f, s("abcdefgh"), 30), s("abc..."));
    EXPECT_EQ(Zeichnen::Kuerzen(f, s("abcdefgh"), 10), s("..."));
    EXPECT_EQ(Zeichnen::Kuerzen(f, s("abc"), 0), QString());
    // A character outside the basic plane goes whole or not at all.
    const QString emoji = s("ab\U0001F682cdefgh");
    EXPECT_EQ(Zeichnen::Kuerzen(f, emoji, 30), s("ab\U0001F682..."));
    Zeichnen::RechtsGanz(f, s("abc"), 100, 50, true);
    ASSERT_EQ(f.eintraege.size(), 1);
    // The x passed in is the right end: 100 - 3 x 5 = 85. Bold applies to this one text and is
    // taken back afterwards.
    EXPECT_DOUBLE_EQ(f.eintraege[0].x, 85);
    EXPECT_TRUE(f.eintraege[0].fett);
    EXPECT_FALSE(f.Fett());
    // A width below 1 draws nothing, in every alignment.
    Zeichnen::Links(f, s("abc"), 100, 50, -10, false);
    Zeichnen::Mitte(f, s("abc"), 100, 50, 0, false);
    Zeichnen::Rechts(f, s("abc"), 100, 50, -1, false);
    EXPECT_EQ(f.eintraege.size(), 1);
}

TEST(RaenderPassen, MarginsUpToHalfThePage)
{
    Drucken::Masse m;
    // The cases sit on both sides of each limit, measured on the width of 595: 297 is half of it
    // and 148 a quarter, both cut to whole numbers. Negative values are refused.
    const struct
    {
        qint64 links, rand;
        bool ok;
    } faelle[] = {{90, 5, true},   {297, 0, true},  {298, 0, false}, {0, 148, true},
                  {0, 149, false}, {-1, 5, false}, {90, -5, false}};
    for (const auto &f : faelle) {
        m.links = f.links;
        m.rand = f.rand;
        EXPECT_EQ(Drucken::RaenderPassen(m, 595, 842), f.ok) << f.links << " " << f.rand;
    }
}

TEST(SeitenText, ALayoutComesBackAndJunkIsRefused)
{
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                         QMarginsF(10, 20, 30, 40), QPageLayout::Point);
    const auto zurueck = Drucken::LeseSeitenText(Drucken::SeitenText(a4));
    ASSERT_TRUE(zurueck.has_value());
    EXPECT_EQ(zurueck->orientation(), QPageLayout::Landscape);
    // pageSize() is the unrotated paper, so the width stays 595 although the layout is landscape.
    EXPECT_NEAR(zurueck->pageSize().size(QPageSize::Point).width(), 595, 1);
    EXPECT_EQ(zurueck->margins(QPageLayout::Point), QMarginsF(10, 20, 30, 40));
    EXPECT_TRUE(Drucken::SeitenText(a4).startsWith(s("Seite1;")));
    // "nan" and "1e30" can both be read as floating-point numbers, so being readable is not enough
    // for a value to be accepted.
    for (const char *junk : {"", "garbage", "Seite1;0;595;842;7;0;0;0;0",
                             "Seite1;30;nan;842;0;0;0;0;0", "Seite1;30;595;1e30;0;0;0;0;0",
                             "Seite2;0;595;842;0;0;0;0;0", "Seite1;-1;595;842;0;0;0;0;0",
                             "Seite1;9999;595;842;0;0;0;0;0"})
        EXPECT_FALSE(Drucken::LeseSeitenText(s(junk)).has_value()) << junk;
}

TEST(CupsBefehl, ThePageFileIsOneWordWhateverItsName)
{
    // The template is split into words before the placeholders are filled in, so a space in the
    // path doesn't start a new argument. ^1 is the paper and ^2 the file here; in the delete
    // command ^1 is the file.
    EXPECT_EQ(Drucken::DruckBefehl(s("lpr -o media=^1 ^2"), s("A4"), s("/tmp/x y/Druck.jpg")),
              (QStringList {s("lpr"), s("-o"), s("media=A4"), s("/tmp/x y/Druck.jpg")}));
    EXPECT_EQ(Drucken::LoeschBefehl(s("rm ^1"), s("/tmp/it's; rm -rf ~/a.jpg")),
              (QStringList {s("rm"), s("/tmp/it's; rm -rf ~/a.jpg")}));
    // A template without placeholders comes back as it is, and the file is not appended.
    EXPECT_EQ(Drucken::DruckBefehl(s("lpr"), s("A4"), s("/tmp/a.jpg")), QStringList {s("lpr")});
}

TEST(CupsBefehl, RunsWithoutAShellAndReportsFailureAndHanging)
{
    QTemporaryDir dir;
    const QString ziel = QDir(dir.path()).filePath(s("kopie w.txt"));
    EXPECT_TRUE(Drucken::FuehreAus({s("touch"), ziel}));
    EXPECT_TRUE(QFile::exists(ziel));
    // Shell syntax is an argument like any other: nothing is redirected.
    const QString umgeleitet = QDir(dir.path()).filePath(s("umgeleitet"));
    // echo receives ">" and the path as plain arguments and succeeds, so success alone proves
    // nothing; the missing file does.
    EXPECT_TRUE(Drucken::FuehreAus(Drucken::DruckBefehl(s("echo ^1 > ^2"), s("x"), umgeleitet)));
    EXPECT_FALSE(QFile::exists(umgeleitet));
    EXPECT_FALSE(Drucken::FuehreAus({s("false")}));
    EXPECT_FALSE(Drucken::FuehreAus({s("/nonexistent/program")}));
    // An empty command counts as done, not as a failure.
    EXPECT_TRUE(Drucken::FuehreAus({}));
    const int vorher = Drucken::BefehlZeit();
    // The limit is shared by all commands in the process. It is lowered so that the sleep is cut
    // off early, then restored for later tests; the saved value also shows that the usual limit is
    // at least 60000.
    Drucken::SetzeBefehlZeit(200);
    EXPECT_FALSE(Drucken::FuehreAus({s("sleep"), s("30")}));
    Drucken::SetzeBefehlZeit(vorher);
    EXPECT_GE(vorher, 60000);
}

TEST(CupsGroesse, BoundedBeforeAPictureIsMade)
{
    EXPECT_TRUE(Drucken::CupsGroesseOK(1, 1));
    // Each side may be 1 to 20000, both ends included. Even that is 400 million pixels, which is
    // why the size is checked first.
    EXPECT_TRUE(Drucken::CupsGroesseOK(20000, 20000));
    EXPECT_FALSE(Drucken::CupsGroesseOK(0, 100));
    EXPECT_FALSE(Drucken::CupsGroesseOK(100, -5));
    EXPECT_FALSE(Drucken::CupsGroesseOK(20001, 100));
}

TEST(Optionen, NumbersAreReadFromTheStartAndCutTowardZero)
{
    // Reading stops at the first character that doesn't belong to the number, so a decimal comma
    // ends it: "12,5" gives 12. Text without a leading number gives 0, and a number too large for
    // qint64 becomes its maximum.
    const std::pair<const char *, qint64> faelle[] = {
        {"12.7", 12}, {"-3.9", -3}, {"7mm", 7}, {"12,5", 12}, {"abc", 0}, {"", 0},
        {"1190.9", 1190}, {"-5", -5}, {"99999999999999999999999", 9223372036854775807LL}};
    for (const auto &[text, zahl] : faelle)
        EXPECT_EQ(Optionen::Ganzzahl(s(text)), zahl) << text;
}

TEST(Optionen, CupsProposalsFollowPaperAndResolution)
{
    const struct
    {
        // Everything scales with the factor 2, 4 or 8: border 5, left margin 90, and a page of 595
        // x 842 for paper 0 or 612 x 792 for paper 1. Paper 1 at resolution 1 gives 612 x 4 =
        // 2448.
        int papier, aufloesung;
        qint64 faktor, rand, links, breite, hoehe;
    } faelle[] = {
        {0, 0, 2, 10, 180, 1190, 1684}, {0, 1, 4, 20, 360, 2380, 3368},
        {0, 2, 8, 40, 720, 4760, 6736}, {1, 0, 2, 10, 180, 1224, 1584},
        {1, 1, 4, 20, 360, 2448, 3168}, {1, 2, 8, 40, 720, 4896, 6336},
    };
    for (const auto &f : faelle) {
        const auto v = Optionen::Vorschlag(f.papier, f.aufloesung);
        EXPECT_EQ(v.faktor, f.faktor);
        EXPECT_EQ(v.rand, f.rand);
        EXPECT_EQ(v.links, f.links);
        EXPECT_EQ(v.breite, f.breite);
        EXPECT_EQ(v.hoehe, f.hoehe);
    }
    // Choices outside the table give a width of 0, which CupsGroesseOK refuses.
    EXPECT_EQ(Optionen::Vorschlag(5, 5).breite, 0);
}

} // namespace
