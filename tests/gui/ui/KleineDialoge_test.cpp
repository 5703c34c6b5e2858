/*
 * Tests three small pieces of the interface: the link dialog, the bar that styles selected text,
 * and the note dialog. Both dialogs are used alike: the fields are filled, OK_Action or
 * Abbrechen_Action ends the input, and GetWerte returns true with the values only after OK. The
 * style bar works on a bound QTextEdit; SetStyleInfo reads the text's format into the bar, and the
 * bar's controls write changes back to the text. Notes travel as plain text together with RTF, and
 * the tests feed the RTF back in to see what survives.
 */
#include "gui/ui/NotizBearbeiten.h"
#include "gui/ui/StyleContainer.h"
#include "gui/ui/URLEingabe.h"

#include "core/util/Rtf.h"
#include "core/util/StringUtils.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/TextFeld.h"
#include "support/TestUmgebung.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// ---- Link dialog ---------------------------------------------------------------------------

TEST(URLEingabe, TitelFolgtDerAdresse)
{
    URLEingabe d;
    EXPECT_EQ(d.size(), QSize(445, 171));
    EXPECT_EQ(d.windowTitle(), s("Enter URL"));
    EXPECT_EQ(d.OK()->pos(), QPoint(253, 131));
    EXPECT_EQ(d.Abbrechen()->pos(), QPoint(335, 131));

    // Typed one character at a time: the title appears with the eighth letter of the host.
    const QString adresse = s("http://abcdefgh/pfad");
    for (int i = 1; i <= adresse.size(); ++i) {
        d.URL()->setText(adresse.left(i));
        const bool mitTitel = i >= 15;
        EXPECT_EQ(d.Titel()->text(), mitTitel ? s("abcdefgh") : QString()) << i;
    }
    const struct
    {
        const char *url, *titel;
    } faelle[] = {{"https://abcdefg", ""},
                  {"abcdefghij", "abcdefghij"},
                  {"http:///abcdefghij", ""},
                  {"https://www.example.com/x?a&b", "www.example.com"}};
    for (const auto &f : faelle) {
        // A title typed by hand is replaced whenever the address changes, even by an empty one.
        d.Titel()->setText(s("getippt"));
        d.URL()->setText(s(f.url));
        EXPECT_EQ(d.Titel()->text(), s(f.titel)) << f.url;
    }
}

TEST(URLEingabe, OKUndAbbrechen)
{
    QString t, u, x;
    {
        URLEingabe d;
        d.URL()->setText(s("example.com/a"));
        d.Text()->setText(s("Text"));
        d.Abbrechen_Action();
        EXPECT_FALSE(d.GetWerte(t, u, x));
        EXPECT_TRUE(t.isEmpty() && u.isEmpty() && x.isEmpty());
    }
    {
        URLEingabe d;
        // Without OK the dialog hands out nothing; after OK, empty fields still count as a valid
        // answer.
        EXPECT_FALSE(d.GetWerte(t, u, x));
        d.OK_Action();
        EXPECT_TRUE(d.GetWerte(t, u, x));
        EXPECT_TRUE(t.isEmpty() && u.isEmpty() && x.isEmpty());
    }
    URLEingabe d;
    d.URL()->setText(s("https://shop.example.org/a&b"));
    d.Text()->setText(s("Katalog 2024"));
    d.OK_Action();
    EXPECT_TRUE(d.GetWerte(t, u, x));
    // The title was never typed: it comes from the address.
    EXPECT_EQ(t, s("shop.example.org"));
    EXPECT_EQ(u, s("https://shop.example.org/a&b"));
    EXPECT_EQ(x, s("Katalog 2024"));
}

// ---- Styled-text bar ---------------------------------------------------------------------

class StyleContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        QTextCharFormat f;
        // The format is set before the text so that the text takes on 12 points. The bar is bound
        // next, and SetStyleInfo then has a size to read.
        f.setFontPointSize(12);
        text.setCurrentCharFormat(f);
        text.setPlainText(s("Zwölf Punkte"));
        leiste.SetzeText(&text);
        leiste.SetStyleInfo();
    }
    // The colour chooser is static and would otherwise stay in place for later tests.
    void TearDown() override { StyleContainer::SetzeFarbWahl({}); }

    // Declared before the bar and so destroyed after it, since the bar is bound to this text.
    QTextEdit text;
    StyleContainer leiste;
};

TEST_F(StyleContainerTest, BindenWaehltAllesUndZeigtDieGroesse)
{
    EXPECT_EQ(text.textCursor().selectedText(), s("Zwölf Punkte"));
    EXPECT_EQ(leiste.SizeMenuPop()->text(), s("12"));
    // The index counts from 0 in the menu's own order, where 13 comes before 12: 12 is at 4 and 13
    // at 3.
    EXPECT_EQ(leiste.GroesseIndex(), 4);
    EXPECT_EQ(leiste.SizeMenuPop()->MenueEintraege().join(s(";")),
              s("9;10;11;13;12;14;16;18;24;36;48;72"));
    EXPECT_FALSE(leiste.FontMenuPop()->MenueEintraege().isEmpty());
    EXPECT_EQ(leiste.size(), QSize(551, 20));
}

TEST_F(StyleContainerTest, GroesseOhneMenueeintrag)
{
    // 15 is not in the menu: the field shows it all the same, while the index keeps its last
    // value, 4, until a listed size is chosen.
    text.setFontPointSize(15);
    leiste.SetStyleInfo();
    EXPECT_EQ(leiste.SizeMenuPop()->text(), s("15"));
    EXPECT_EQ(leiste.GroesseIndex(), 4);
    leiste.SizeMenuPop_Action(s("13"));
    EXPECT_EQ(leiste.SizeMenuPop()->text(), s("13"));
    EXPECT_EQ(text.currentCharFormat().fontPointSize(), 13);
    EXPECT_EQ(leiste.GroesseIndex(), 3);
}

TEST_F(StyleContainerTest, FettUndFarbe)
{
    leiste.BoldButton()->click();
    EXPECT_TRUE(leiste.BoldButton()->Wert());
    EXPECT_EQ(text.currentCharFormat().fontWeight(), QFont::Bold);
    // Reads the format back from the text, which shows that bold reached the text and not just the
    // button.
    leiste.SetStyleInfo();
    EXPECT_TRUE(leiste.BoldButton()->Wert());

    // The chooser stands in for the colour dialog. Returning false means cancelled, so the colour
    // stays; returning true passes wahl to both the bar and the text.
    StyleContainer::SetzeFarbWahl([](const QColor &, const QString &titel, QColor &) {
        EXPECT_EQ(titel, s("Text Color"));
        return false;
    });
    const QColor vorher = leiste.TextFarbe();
    leiste.ColorButton_MouseDown();
    EXPECT_EQ(leiste.TextFarbe(), vorher);
    StyleContainer::SetzeFarbWahl([](const QColor &, const QString &, QColor &wahl) {
        wahl = QColor(10, 120, 200);
        return true;
    });
    leiste.ColorButton_MouseDown();
    EXPECT_EQ(leiste.TextFarbe(), QColor(10, 120, 200));
    EXPECT_EQ(text.currentCharFormat().foreground().color(), QColor(10, 120, 200));
}

// ---- Note dialog ---------------------------------------------------------------------------

QString RtfVon(const QString &plain, bool fett)
{
    // The RTF comes from a separate document, so the dialog under test has no part in making its
    // own input.
    QTextDocument d;
    QTextCursor c(&d);
    QTextCharFormat f;
    if (fett)
        f.setFontWeight(QFont::Bold);
    c.insertText(plain, f);
    return Rtf::Schreibe(d);
}

TEST(NotizBearbeiten, SetWerteMitUndOhneRtf)
{
    QString t, p, r;
    {
        NotizBearbeiten d;
        // Plain text and RTF differ on purpose: the result shows that the RTF wins when both are
        // given.
        d.SetWerte(s("Titel"), s("anderer Text"), RtfVon(s("fetter Text"), true));
        d.show();
        EXPECT_EQ(d.Text()->toPlainText(), s("fetter Text"));
        d.OK_Action();
        EXPECT_TRUE(d.GetWerte(t, p, r));
        EXPECT_EQ(p, s("fetter Text"));
        QTextDocument zurueck;
        ASSERT_TRUE(Rtf::Lese(StringUtils::KorrLinuxToRTF(r), zurueck));
        QTextCursor c(&zurueck);
        // charFormat() describes the character before the cursor, so the cursor has to pass the
        // first letter.
        c.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    }
    {
        NotizBearbeiten d;
        // With no RTF the plain text is used, and GetWerte still returns RTF written from it.
        d.SetWerte(s("Titel"), s("nur Text"), QString());
        d.OK_Action();
        EXPECT_TRUE(d.GetWerte(t, p, r));
        EXPECT_EQ(p, s("nur Text"));
        EXPECT_FALSE(r.isEmpty());
    }
    NotizBearbeiten d;
    d.SetWerte(s("Titel"), s("nur Text"), QString());
    d.Abbrechen_Action();
    // The strings still hold values from the dialog before, so a refusing GetWerte has to empty
    // them.
    EXPECT_FALSE(d.GetWerte(t, p, r));
    EXPECT_TRUE(t.isEmpty() && p.isEmpty() && r.isEmpty());
}

TEST(NotizBearbeiten, LeeresOKUndGroesse)
{
    NotizBearbeiten d;
    d.show();
    EXPECT_EQ(d.OK()->pos(), QPoint(399, 257));
    EXPECT_EQ(d.Abbrechen()->pos(), QPoint(481, 257));
    // The dialog starts at 591 by 297, so resizing to 800 by 500 adds 209 and 203. The title takes
    // the extra width, the text the extra height, the style bar keeps its size and the buttons
    // move with the lower right corner.
    const QRect stile = d.Stile()->geometry();
    d.resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.Titel()->width(), 512 + 209);
    EXPECT_EQ(d.Text()->height(), 159 + 203);
    EXPECT_EQ(d.Stile()->size(), stile.size());
    // QRect's right and bottom are position plus size minus 1, hence the - 1: for the 62 by 20
    // button this gives 669 and 479.
    EXPECT_EQ(d.OK()->geometry().bottomRight(), QPoint(399 + 62 - 1 + 209, 257 + 20 - 1 + 203));
    QString t, p, r;
    d.OK_Action();
    EXPECT_TRUE(d.GetWerte(t, p, r));
    EXPECT_TRUE(t.isEmpty() && p.isEmpty());
    EXPECT_TRUE(r.startsWith(s("{\\rtf")));
}

TEST(NotizBearbeiten, SchriftenAllerSchriftsysteme)
{
    // Besides many scripts and an emoji outside the 16-bit range, the text holds the backslash and
    // braces that RTF uses as its own syntax and that must be escaped.
    const QString text = s("Latin Ää ß · Ελληνικά · Кириллица · עברית · العربية · हिन्दी · ไทย · "
                           "中文 · 日本語 · 한국어 · 😀 ✓ € & \\ { } ' \"");
    QString t, p, r;
    {
        NotizBearbeiten d;
        d.SetWerte(s("Ü & \"x\""), text, QString());
        d.Text()->selectAll();
        d.Text()->setFontItalic(true);
        d.OK_Action();
        ASSERT_TRUE(d.GetWerte(t, p, r));
    }
    EXPECT_EQ(p, text);
    NotizBearbeiten d;
    // The plain text is left empty, so what the second dialog shows can come only from the RTF.
    d.SetWerte(t, QString(), r);
    EXPECT_EQ(d.Text()->toPlainText(), text);
    EXPECT_EQ(d.Titel()->text(), s("Ü & \"x\""));
}

TEST(NotizBearbeiten, TippenEndetBei2048Zeichen)
{
    NotizBearbeiten d;
    const QString lang(3000, QLatin1Char('a'));
    // The limit applies to typing: a longer text that is set from code stays whole.
    d.SetWerte(QString(), lang, QString());
    EXPECT_EQ(d.Text()->toPlainText(), lang);
    d.Text()->setPlainText(QString(2046, QLatin1Char('b')));
    d.show();
    d.Text()->setFocus();
    d.Text()->moveCursor(QTextCursor::End);
    // 2046 characters leave room for two more, so x and y are kept and z and ! are dropped.
    QTest::keyClicks(d.Text(), s("xyz!"));
    QCoreApplication::processEvents();
    EXPECT_EQ(d.Text()->toPlainText().size(), 2048);
    EXPECT_TRUE(d.Text()->toPlainText().endsWith(s("xy")));
}

} // namespace
