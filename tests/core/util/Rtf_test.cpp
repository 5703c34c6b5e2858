#include "QtDruck.h"
#include "core/util/Rtf.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "support/TestUmgebung.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A note with every style the editor offers and characters from everywhere.
void FuelleNotiz(QTextDocument &doc)
{
    QTextCursor c(&doc);
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    QTextCharFormat bunt;
    bunt.setFontItalic(true);
    bunt.setFontUnderline(true);
    bunt.setForeground(QColor(200, 10, 30));
    bunt.setBackground(QColor(250, 250, 0));
    bunt.setFontFamilies({QStringLiteral("DejaVu Serif")});
    bunt.setFontPointSize(14.5);
    QTextCharFormat durch;
    durch.setFontStrikeOut(true);
    durch.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    durch.setFontFamilies({QStringLiteral("Font {with} \\odd näme")});
    QTextCharFormat tief;
    tief.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    tief.setFontPointSize(8);

    c.insertText(QStringLiteral("Baureihe 01 "), QTextCharFormat());
    c.insertText(QStringLiteral("fett {geschweift} \\u228 Rückstrich"), fett);
    c.insertText(QStringLiteral(" ‡‰¯ ‘Lok’ “Zug” € ÿ Ÿ √ ≠ … ﬁ\t"), bunt);
    c.insertText(QStringLiteral("Ωμέγα Жук 漢字 😀 \u2028zweite Zeile"), durch);
    c.insertText(QStringLiteral("H2O"), tief);

    QTextBlockFormat mitte;
    mitte.setAlignment(Qt::AlignHCenter);
    mitte.setLeftMargin(12);
    mitte.setTopMargin(3);
    c.insertBlock(mitte);
    c.insertText(QStringLiteral("  zentriert, mit Leerzeichen  "), QTextCharFormat());
    QTextBlockFormat rechts;
    rechts.setAlignment(Qt::AlignRight);
    rechts.setRightMargin(5.5);
    rechts.setTextIndent(-10);
    rechts.setBottomMargin(8);
    c.insertBlock(rechts);
    c.insertBlock(QTextBlockFormat()); // an empty paragraph
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignJustify);
    c.insertBlock(block);
    QString steuer;
    for (char16_t u = 1; u < 32; ++u)
        if (u != '\n' && u != '\r')
            steuer += QChar(u);
    steuer += QChar(0x7F);
    steuer += QChar(0x0083);
    steuer += QChar(0x00A0);
    steuer += QChar(0xFFFC - 1);
    c.insertText(QStringLiteral("Blocksatz ") + steuer + QStringLiteral("?\\'e4 \\par {}"),
                 QTextCharFormat());
}

void ErwarteGleich(const QTextDocument &a, const QTextDocument &b)
{
    ASSERT_EQ(a.blockCount(), b.blockCount());
    ASSERT_EQ(a.toRawText(), b.toRawText());
    QTextBlock x = a.begin();
    QTextBlock y = b.begin();
    for (; x.isValid(); x = x.next(), y = y.next()) {
        const QTextBlockFormat fx = x.blockFormat();
        const QTextBlockFormat fy = y.blockFormat();
        EXPECT_EQ(fx.alignment() & Qt::AlignHorizontal_Mask,
                  fy.alignment() & Qt::AlignHorizontal_Mask);
        EXPECT_DOUBLE_EQ(fx.leftMargin(), fy.leftMargin());
        EXPECT_DOUBLE_EQ(fx.rightMargin(), fy.rightMargin());
        EXPECT_DOUBLE_EQ(fx.topMargin(), fy.topMargin());
        EXPECT_DOUBLE_EQ(fx.bottomMargin(), fy.bottomMargin());
        EXPECT_DOUBLE_EQ(fx.textIndent(), fy.textIndent());
        QTextCursor cx(x);
        QTextCursor cy(y);
        for (int i = 0; i < x.length() - 1; ++i) {
            cx.setPosition(x.position() + i + 1);
            cy.setPosition(y.position() + i + 1);
            const QTextCharFormat f = cx.charFormat();
            const QTextCharFormat g = cy.charFormat();
            const QString wo = QStringLiteral("block %1 char %2").arg(x.blockNumber()).arg(i);
            EXPECT_EQ(f.fontWeight() >= QFont::DemiBold, g.fontWeight() >= QFont::DemiBold)
                << wo.toStdString();
            EXPECT_EQ(f.fontItalic(), g.fontItalic()) << wo.toStdString();
            EXPECT_EQ(f.fontUnderline(), g.fontUnderline()) << wo.toStdString();
            EXPECT_EQ(f.fontStrikeOut(), g.fontStrikeOut()) << wo.toStdString();
            EXPECT_EQ(f.fontFamilies(), g.fontFamilies()) << wo.toStdString();
            EXPECT_DOUBLE_EQ(f.fontPointSize(), g.fontPointSize()) << wo.toStdString();
            EXPECT_EQ(f.verticalAlignment(), g.verticalAlignment()) << wo.toStdString();
            EXPECT_EQ(f.foreground().style(), g.foreground().style()) << wo.toStdString();
            EXPECT_EQ(f.foreground().color().name(), g.foreground().color().name())
                << wo.toStdString();
            EXPECT_EQ(f.background().style(), g.background().style()) << wo.toStdString();
            EXPECT_EQ(f.background().color().name(), g.background().color().name())
                << wo.toStdString();
        }
    }
}

QString Gelesen(const QString &rtf, bool *ok = nullptr)
{
    QTextDocument doc;
    const bool gut = Rtf::Lese(rtf, doc);
    if (ok)
        *ok = gut;
    return doc.toRawText();
}

} // namespace

TEST(KorrLinuxToRTF, TurnsTableEscapesIntoBracedCharacters)
{
    struct Fall
    {
        const char *rtf;
        const char *ergebnis;
    } faelle[] = {
        {"\\u228 ", "{ä}"},
        {"\\u228", "{ä}"},
        {"M\\u252 ller", "M{ü}ller"},
        {"M\\u252ller", "M{ü}ller"},
        {"\\u131 ", "{‡}"},
        {"\\u135\\u137 \\u175", "{‰}{¯}{¯}"},
        {"\\u8216 Lok\\u8217 ", "{‘}Lok{’}"},
        {"\\U228 ", "{ä}"},
        {"\\u8730\\u8800\\u8230", "{√}{≠}{…}"},
        {"\\u8364 ", "\\u8364 "},
        {"\\u8364", "\\u8364"},
        {"\\'e4 \\b fett\\b0", "\\'e4 \\b fett\\b0"},
        {"", ""},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(StringUtils::KorrLinuxToRTF(QString::fromUtf8(f.rtf)),
                  QString::fromUtf8(f.ergebnis))
            << f.rtf;
}

TEST(KorrLinuxToRTF, OnlyWholeEscapesAndTheirFallbacks)
{
    struct Fall
    {
        const char *rtf;
        const char *ergebnis;
    } faelle[] = {
        // A number that merely starts like a table number is another character.
        {"\\u2550 x", "\\u2550 x"},
        {"\\u22817?", "\\u22817?"},
        {"\\u1310", "\\u1310"},
        {"\\u-3913 ", "\\u-3913 "},
        // An escaped backslash is text, not an escape.
        {"\\\\u228 ", "\\\\u228 "},
        {"\\ul x\\ulnone", "\\ul x\\ulnone"},
        // Fall-back characters go with the escape, as many as the writer declared.
        {"{\\uc1 \\u228?x}", "{\\uc1 {ä}x}"},
        {"{\\uc1 \\u228\\'e4x}", "{\\uc1 {ä}x}"},
        {"{\\uc2 \\u228\\'e4\\'e4x}", "{\\uc2 {ä}x}"},
        {"{\\uc1 {\\uc0 \\u228x}\\u228?}", "{\\uc1 {\\uc0 {ä}x}{ä}}"},
        {"{\\uc1 \\u228}x", "{\\uc1 {ä}}x"},
        {"{\\uc1\\u8364?}", "{\\uc1\\u8364?}"},
        {"\\bin3 \\u228x\\u228 ", "\\bin3 \\u228x{ä}"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(StringUtils::KorrLinuxToRTF(QString::fromUtf8(f.rtf)),
                  QString::fromUtf8(f.ergebnis))
            << f.rtf;
}

TEST(RtfCleanUp, SmallHelpers)
{
    EXPECT_EQ(StringUtils::KorrLinuxFromRTF(QStringLiteral("{\\rtf1 abÿc}")),
              QStringLiteral("{\\rtf1 abc}"));
    EXPECT_EQ(
        StringUtils::ShellPathKorrektur(QStringLiteral("/home/user/My\\ Documents/Lok\\ 1.pdf")),
        QStringLiteral("/home/user/My Documents/Lok 1.pdf"));
    EXPECT_EQ(StringUtils::ShellPathKorrektur(QStringLiteral("/a\\\\b\\'c\\")),
              QStringLiteral("/a\\b'c"));
    EXPECT_EQ(StringUtils::EntferneZeilenumbruch(QStringLiteral("eins\nzwei")),
              QStringLiteral("einszwei"));
    EXPECT_EQ(StringUtils::EntferneZeilenumbruch(QStringLiteral("eins\r\nzwei")),
              QStringLiteral("eins\rzwei"));
}

TEST(Rtf, WriterAndReaderKeepEveryCharacterAndStyle)
{
    QTextDocument original;
    FuelleNotiz(original);
    const QString rtf = Rtf::Schreibe(original);
    // The RTF itself is plain ASCII, so no character set on the way can touch the note.
    for (QChar c : rtf)
        ASSERT_LT(c.unicode(), 0x80);
    QTextDocument gelesen;
    ASSERT_TRUE(Rtf::Lese(rtf, gelesen));
    ErwarteGleich(original, gelesen);
    // And again: what the reader built writes the same RTF.
    EXPECT_EQ(Rtf::Schreibe(gelesen), rtf);
}

TEST(Rtf, EveryCharacterOfTheBasicPlaneAndBeyondSurvives)
{
    QString alle;
    for (char32_t c = 1; c < 0x20000; c += (c < 0x3000 ? 1 : 7)) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        // Characters that a text cursor turns into paragraph breaks.
        if (c == '\n' || c == '\r' || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1)
            continue;
        alle += QString::fromUcs4(&c, 1);
    }
    QTextDocument doc;
    QTextCursor(&doc).insertText(alle);
    QTextDocument zurueck;
    ASSERT_TRUE(Rtf::Lese(
        StringUtils::KorrLinuxToRTF(StringUtils::KorrLinuxFromRTF(Rtf::Schreibe(doc))), zurueck));
    EXPECT_EQ(zurueck.toRawText(), doc.toRawText());
}

TEST(Rtf, ReadsRtfOfOtherWriters)
{
    struct Fall
    {
        const char *rtf;
        const char *text;
    } faelle[] = {
        // A word processor with code page 1252, fonts, colours and hexadecimal escapes.
        {"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1 "
         "Times;}}{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator Riched20;}\\viewkind4\\uc1"
         "\\pard\\f0\\fs20 Gr\\'f6\\'dfe \\b fett\\b0  \\cf1 rot\\cf0\\par\n\\'80 \\'93x\\'94"
         "\\u8364?\\par}",
         "Größe fett rot\u2029€ “x”€\u2029"},
        // Cocoa writes no fall-back characters.
        {"{\\rtf1\\ansi\\ansicpg1252\\cocoartf2639\\uc0\\f0 \\u8220 Lok\\u8221  \\'fc}", "“Lok” ü"},
        // Notes of older versions: escapes with a blank and nothing after them.
        {"{\\rtf1\\ansi M\\u252 ller \\u8364 5}", "Müller €5"},
        {"{\\rtf1\\mac Z\\'8aune}", "Zäune"},
        // Destinations that hold no text, binary data and symbols.
        {"{\\rtf1{\\info{\\title T}}{\\*\\unknown x}{\\pict\\bin2 {}}\\emdash\\~\\tab "
         "\\ldblquote a\\rdblquote\\line b\\\\\\{\\}}",
         "—\u00a0\t“a”\u2028b\\{}"},
        // Everything after the document's closing brace is not part of it.
        {"  {\\rtf1 a}b", "a"},
        // A document that never closes is read as far as it goes.
        {"{\\rtf1 {\\b a", "a"},
        // Surrogate pairs as two escapes.
        {"{\\rtf1\\uc1 \\u-10179?\\u-8704?}", "😀"},
        // Control words too long or numbers too large do not harm.
        {"{\\rtf1\\fs99999999999999999999 x\\abcdefghijklmnopqrstuvwxyzabcdefghijklmnop y}",
         "xghijklmnop y"},
    };
    for (const Fall &f : faelle) {
        bool ok = false;
        EXPECT_EQ(Gelesen(StringUtils::KorrLinuxToRTF(QString::fromUtf8(f.rtf)), &ok),
                  QString::fromUtf8(f.text))
            << f.rtf;
        EXPECT_TRUE(ok) << f.rtf;
    }
}

// Characters outside Latin-1 as other writers put them, read as the program reads stored
// notes (the clean-up first, then the reader): a fall-back after an escape is skipped, as many
// as "\ucN" says and one "?" or hexadecimal escape where the writer declared no count (the
// count RTF assumes then); a note of an older version, whose escapes have nothing after them,
// keeps the text that follows.
TEST(Rtf, CharactersOutsideLatin1AndTheirFallbacks)
{
    struct Fall
    {
        const char *rtf;
        const char *text;
    } faelle[] = {
        // Declared counts.
        {"{\\rtf1\\uc1 a\\u8364?b}", "a€b"},
        {"{\\rtf1\\uc1 a\\u8364 ?b}", "a€b"},
        {"{\\rtf1\\ansi\\ansicpg1252\\uc1 a\\u8364\\'80b}", "a€b"},
        {"{\\rtf1\\uc2 a\\u8364\\'80\\'80b\\u8211??c}", "a€b–c"},
        {"{\\rtf1\\uc0 a\\u8364 b\\u8364?}", "a€b€?"},
        {"{\\rtf1\\uc1 a\\u8364??}", "a€?"}, // a question mark of the text after the euro
        {"{\\rtf1\\uc1 {\\uc2 a\\u8364??}\\u8364?b}", "a€€b"},
        {"{\\rtf1\\uc3 {a\\u8364?}b}", "a€b"}, // the group ends the fall-back
        {"{\\rtf1\\uc1 a\\u8364\\lquote b}", "a€b"},
        // No count declared: one "?" or hexadecimal escape is the fall-back.
        {"{\\rtf1 a\\u8364?b}", "a€b"},
        {"{\\rtf1\\ansi\\ansicpg1252 a\\u8364\\'80b}", "a€b"},
        {"{\\rtf1 \\u8220?Lok\\u8221? \\u8211? \\u338\\'8c}", "“Lok” – Œ"},
        {"{\\rtf1 a\\u228?b\\u252\\'fcc}", "aäbüc"},
        {"{\\rtf1 Gr\\u246?\\u223?e}", "Größe"},
        // Older notes: escapes with nothing after them.
        {"{\\rtf1\\ansi M\\u252 ller \\u8364 5 \\u8364x}", "Müller €5 €x"},
        // Negative numbers are the upper half of the 16 bits.
        {"{\\rtf1\\uc1 \\u-3913?}", "\uF0B7"},
        {"{\\rtf1 \\u-1?}", "\uFFFF"},
        // Characters beyond 16 bits: a surrogate pair of two escapes, or (by some writers)
        // the code point itself.
        {"{\\rtf1\\uc1 \\u-10179?\\u-8704?}", "😀"},
        {"{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
        {"{\\rtf1 \\u55357\\'3f\\u56834\\'3f}", "😂"},
        {"{\\rtf1\\uc1 \\u128642?}", "🚂"},
        // Windows-1252 characters written only as their byte.
        {"{\\rtf1\\ansi\\ansicpg1252 \\'80 \\'85 \\'96 \\'9c}", "€ … – œ"},
        {"{\\rtf1\\ansi \\'80}", "€"},
        {"{\\rtf1\\mac \\'db}", "€"},
    };
    for (const Fall &f : faelle) {
        bool ok = false;
        EXPECT_EQ(Gelesen(StringUtils::KorrLinuxToRTF(QString::fromUtf8(f.rtf)), &ok),
                  QString::fromUtf8(f.text))
            << f.rtf;
        EXPECT_TRUE(ok) << f.rtf;
    }
}

TEST(Rtf, RefusesWhatIsNoRtfAndNestingWithoutEnd)
{
    QString fehler;
    QTextDocument doc;
    EXPECT_FALSE(Rtf::Lese(QStringLiteral("just a note"), doc, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(Rtf::Lese(QString(), doc, &fehler));
    const QString tief = QStringLiteral("{\\rtf1 ") + QString(100000, QLatin1Char('{'))
        + QStringLiteral("x") + QString(100000, QLatin1Char('}'));
    EXPECT_FALSE(Rtf::Lese(tief, doc, &fehler));
    EXPECT_TRUE(doc.isEmpty());
    // Nesting as deep as real documents get is fine.
    const QString maessig = QStringLiteral("{\\rtf1 ") + QString(500, QLatin1Char('{'))
        + QStringLiteral("x") + QString(501, QLatin1Char('}'));
    EXPECT_TRUE(Rtf::Lese(maessig, doc, &fehler));
    EXPECT_EQ(doc.toRawText(), QStringLiteral("x"));
}

class StyledTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(gb::DBTyp::SQLite);
        fresh->db->SQLExecute(
            QStringLiteral("CREATE TABLE Modelle (ID TEXT, NotizPlain TEXT, NotizStyled TEXT)"));
    }

    void Speichere(const QString &id, const QString &plain, const QString &rtf)
    {
        fresh->db->InsertRecord(QStringLiteral("Modelle"),
                                {{QStringLiteral("ID"), id},
                                 {QStringLiteral("NotizPlain"), plain},
                                 {QStringLiteral("NotizStyled"), rtf}});
    }

    void Lade(const QString &id, QTextDocument &doc)
    {
        gb::RowSet rs = fresh->db->SQLSelect(
            QStringLiteral("SELECT NotizPlain, NotizStyled FROM Modelle WHERE ID = ?"), {id});
        ASSERT_FALSE(rs.AfterLastRow());
        StringUtils::SetzeStyledText(rs.Text(QStringLiteral("NotizPlain")),
                                     rs.Text(QStringLiteral("NotizStyled")), doc);
    }

    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_F(StyledTextTest, AStoredNoteReadsBackExactlyAsWritten)
{
    QTextDocument notiz;
    FuelleNotiz(notiz);
    // As the editors store a note: the plain text and the cleaned RTF.
    Speichere(QStringLiteral("1"), notiz.toPlainText(),
              StringUtils::KorrLinuxFromRTF(Rtf::Schreibe(notiz)));
    QTextDocument geladen;
    Lade(QStringLiteral("1"), geladen);
    ErwarteGleich(notiz, geladen);
}

TEST_F(StyledTextTest, PlainColumnOnlyWhenTheRtfColumnIsEmptyOrUnreadable)
{
    Speichere(QStringLiteral("leer"), QStringLiteral("nur Text\nzweite"), QString());
    Speichere(QStringLiteral("beide"), QStringLiteral("plain"),
              QStringLiteral("{\\rtf1 {\\b styled}}"));
    Speichere(QStringLiteral("kaputt"), QStringLiteral("gerettet"), QStringLiteral("kein RTF"));

    QTextDocument doc;
    Lade(QStringLiteral("leer"), doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("nur Text\nzweite"));
    QTextCursor c(&doc);
    c.setPosition(1);
    EXPECT_LT(c.charFormat().fontWeight(), QFont::DemiBold);

    Lade(QStringLiteral("beide"), doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("styled"));
    c = QTextCursor(&doc);
    c.setPosition(1);
    EXPECT_GE(c.charFormat().fontWeight(), QFont::DemiBold);

    Lade(QStringLiteral("kaputt"), doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("gerettet"));
}

// Inputs the fuzzer found: what the reader accepts, the writer writes back to the same text.
TEST(Rtf, WhatIsReadIsWrittenBackUnchanged)
{
    const char *faelle[] = {
        "{\\rtf1\\ansi a\\u0?b}",
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\tx\\u0?y;}}{\\f0 z}}",
        "{\\rtf1{\\fonttbl{\\f0 Arial;\x01 junk}{\\f1 \x01\x02;}}{\\f0 a}{\\f1 b}}",
        "{\\rtf1{\\fonttbl{\\f0 Same;}{\\f1 Same;}}{\\f0 a}{\\f1 b}}",
    };
    QStringList eingaenge;
    for (const char *f : faelle)
        eingaenge << QString::fromUtf8(f);
    eingaenge << QStringLiteral("{\\rtf1 raw ") + QChar(0) + QStringLiteral(" nul}");
    for (const QString &eingang : std::as_const(eingaenge)) {
        const std::string f = eingang.toStdString();
        QTextDocument doc;
        ASSERT_TRUE(Rtf::Lese(eingang, doc)) << f;
        const QString geschrieben = Rtf::Schreibe(doc);
        QTextDocument wieder;
        ASSERT_TRUE(Rtf::Lese(StringUtils::KorrLinuxToRTF(geschrieben), wieder)) << f;
        EXPECT_EQ(wieder.toRawText(), doc.toRawText()) << f;
        EXPECT_EQ(Rtf::Schreibe(wieder), geschrieben) << f;
    }
    QTextDocument doc;
    ASSERT_TRUE(Rtf::Lese(QStringLiteral("{\\rtf1 a\\u0 b}"), doc));
    EXPECT_EQ(doc.toRawText(), QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    ASSERT_TRUE(Rtf::Lese(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;junk}}{\\f0 a}}"), doc));
    QTextCursor c(&doc);
    c.setPosition(1);
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList(), QStringList {QStringLiteral("Arial")});
}
