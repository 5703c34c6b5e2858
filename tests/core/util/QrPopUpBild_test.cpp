/*
 * Checks the QR pop-up picture at three levels: the link text, the window position and caption
 * shortening as plain functions, then the rendered image by its pixels, then the same image
 * through a real barcode reader. The pixel tests rely on a fixed layout, a 210 by 210 symbol with
 * a 25 pixel caption strip below it. Messages raised while drawing are collected in TestUmgebung,
 * which the fixture resets before each test so that expectations on them start from an empty list.
 */
#include "core/util/QrPopUpBild.h"

#include "support/TestUmgebung.h"
#include "support/ZBarLeser.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

class QrPopUpBildTest : public ::testing::Test
{
protected:
    void SetUp() override { TestUmgebung::Zuruecksetzen(); }
};

// Mid-grey splits dark from light, so faint antialiased edge pixels of the caption count as
// background and measured text bounds can come out slightly narrow.
bool istDunkel(QRgb farbe)
{
    return qGray(farbe) < 128;
}

// Bounds of the dark pixels inside the area; an invalid rectangle when there are none.
QRect dunkleFlaeche(const QImage &bild, const QRect &bereich)
{
    // Uniting a null rectangle with another yields the other, so the first dark pixel sets the
    // bounds. bottom() and right() are inclusive in QRect: an area at y = 210 with height 25
    // covers rows 210 to 234. The area must lie inside the image.
    QRect r;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            if (istDunkel(bild.pixel(x, y)))
                r = r.united(QRect(x, y, 1, 1));
        }
    }
    return r;
}

TEST_F(QrPopUpBildTest, LinkKeepsTheNumberAsEntered)
{
    EXPECT_EQ(QrPopUpBild::Link(QString()), QStringLiteral("gleisbuch://"));
    // Blanks and umlauts are neither trimmed nor percent-encoded.
    EXPECT_EQ(QrPopUpBild::Link(QStringLiteral(" H0/12 ä ")),
              QStringLiteral("gleisbuch:// H0/12 ä "));
}

TEST_F(QrPopUpBildTest, Platzierung)
{
    const QSize fenster(250, 315);
    const QList<QRect> einer = {QRect(0, 0, 1920, 1080)};
    const QList<QRect> zwei = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 800, 600)};
    struct Fall
    {
        const char *name;
        QPoint punkt;
        QList<QRect> schirme;
        QPoint erwartet;
    };
    // On a single screen each axis flips on its own once position plus size reaches the screen
    // edge: y = 764 ends at 1079 and stays, y = 765 ends at 1080 and moves up by 315 to 450. The
    // result is not clamped, so small screens give negative positions. With two screens or none
    // the point comes back unchanged.
    const Fall faelle[] = {
        {"room on both sides", {100, 200}, einer, {100, 200}},
        {"bottom edge one short", {100, 1080 - 316}, einer, {100, 1080 - 316}},
        {"bottom edge reached", {100, 1080 - 315}, einer, {100, 1080 - 630}},
        {"right edge one short", {1920 - 251, 10}, einer, {1920 - 251, 10}},
        {"right edge reached", {1920 - 250, 10}, einer, {1920 - 500, 10}},
        {"corner", {1900, 1000}, einer, {1650, 685}},
        {"stays negative", {100, 200}, {QRect(0, 0, 300, 400)}, {-150, -115}},
        {"two screens", {1900, 1000}, zwei, {1900, 1000}},
        {"two screens, beyond both", {5000, 5000}, zwei, {5000, 5000}},
        {"no screen", {1900, 1000}, {}, {1900, 1000}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(QrPopUpBild::Platzierung(f.punkt, fenster, f.schirme), f.erwartet) << f.name;
}

TEST_F(QrPopUpBildTest, TextKuerzen)
{
    const QFont font = QrPopUpBild::BeschriftungsFont();
    const QFontMetrics fm(font);
    const QString kurz = QStringLiteral("4711");
    EXPECT_EQ(QrPopUpBild::TextKuerzen(kurz, font, 210), kurz);
    // The limit is inclusive: a text exactly as wide as the space is left whole.
    EXPECT_EQ(QrPopUpBild::TextKuerzen(kurz, font, fm.horizontalAdvance(kurz)), kurz);
    EXPECT_EQ(QrPopUpBild::TextKuerzen(kurz, font, 0), QString());

    const QString lang = QStringLiteral("H0-Sammlung-Nummer-0123456789-ABCDEFGHIJ");
    const QString gekuerzt = QrPopUpBild::TextKuerzen(lang, font, 210);
    ASSERT_TRUE(gekuerzt.endsWith(QStringLiteral("..."))) << gekuerzt.toStdString();
    // Without the three dots the rest must be an unaltered prefix.
    const QString anfang = gekuerzt.chopped(3);
    EXPECT_TRUE(lang.startsWith(anfang));
    EXPECT_LE(fm.horizontalAdvance(gekuerzt), 210);
    // One more character would not fit.
    EXPECT_GT(fm.horizontalAdvance(lang.left(anfang.size() + 1) + QStringLiteral("...")), 210);

    // Nothing of the text fits: the dots alone.
    EXPECT_EQ(QrPopUpBild::TextKuerzen(QStringLiteral("WWWW"), font, 2), QStringLiteral("..."));
}

TEST_F(QrPopUpBildTest, PictureIsTheSymbolWithTheNumberUnderIt)
{
    // "gleisbuch://12" fits version 1.
    const QImage bild = QrPopUpBild::Bild(QStringLiteral("12"));
    // The 14 characters just fill version 1 at error correction level M. A longer number could
    // need a larger version with smaller modules, and the pixel positions below would no longer
    // match.
    ASSERT_EQ(bild.size(), QSize(210, 235));
    // Version 1 (25 modules with the margin) scaled to 210 pixels: the top-left finder starts
    // two modules in, at 16.8 pixels.
    EXPECT_FALSE(istDunkel(bild.pixel(15, 15)));
    EXPECT_TRUE(istDunkel(bild.pixel(18, 18)));
    // A module is 210 / 25 = 8.4 pixels wide, so pixel 42 is in module 5, the fourth of the
    // finder's seven.
    EXPECT_TRUE(istDunkel(bild.pixel(42, 42))); // centre of the finder
    EXPECT_FALSE(istDunkel(bild.pixel(209, 209)));

    const QRect text = dunkleFlaeche(bild, QRect(0, 210, 210, 25));
    ASSERT_TRUE(text.isValid());
    // Centred on x = 105 and standing on the baseline at 225 (no descenders in digits).
    EXPECT_NEAR((text.left() + text.right()) / 2.0, 105.0, 2.0);
    // The last row above a baseline at 225 is 224.
    EXPECT_NEAR(text.bottom(), 224, 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(QrPopUpBildTest, EmptyNumberHasNoCaption)
{
    const QImage bild = QrPopUpBild::Bild(QString());
    ASSERT_EQ(bild.size(), QSize(210, 235));
    // The strip stays blank but keeps its height, so the picture size does not depend on the
    // number.
    EXPECT_FALSE(dunkleFlaeche(bild, QRect(0, 210, 210, 25)).isValid());
    EXPECT_TRUE(dunkleFlaeche(bild, QRect(0, 0, 210, 210)).isValid());
}

TEST_F(QrPopUpBildTest, LongNumberIsShortenedUnderTheSymbol)
{
    const QString nummer = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    const QImage bild = QrPopUpBild::Bild(nummer);
    const QRect text = dunkleFlaeche(bild, QRect(0, 211, 210, 24));
    ASSERT_TRUE(text.isValid());
    const QString gekuerzt
        = QrPopUpBild::TextKuerzen(nummer, QrPopUpBild::BeschriftungsFont(), 210);
    // Confirms that this number really is too wide for 210 pixels; otherwise the test would not
    // cover shortening.
    EXPECT_TRUE(gekuerzt.endsWith(QStringLiteral("...")));
    EXPECT_GE(text.left(), 0);
    EXPECT_LE(text.right(), 209);
}

TEST_F(QrPopUpBildTest, NumberThatNoSymbolHoldsGivesAWhiteSquare)
{
    // The 12 character link prefix counts too: 12 + 2319 = 2331 bytes, the capacity of a version
    // 40 symbol at level M, so 2320 digits are one too many.
    const QString nummer(2320, QLatin1Char('7'));
    const QImage bild = QrPopUpBild::Bild(nummer);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {QStringLiteral("Segment too long")});
    ASSERT_EQ(bild.size(), QSize(210, 235));
    EXPECT_FALSE(dunkleFlaeche(bild, QRect(0, 0, 210, 210)).isValid());
    // The caption is drawn even though the symbol failed.
    EXPECT_TRUE(dunkleFlaeche(bild, QRect(0, 210, 210, 25)).isValid());

    // 2319 characters still fit.
    TestUmgebung::Zuruecksetzen();
    // Without the reset, the message from the first call would still be in the list.
    QrPopUpBild::Bild(nummer.left(2319));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(QrPopUpBildTest, PhoneReadsTheLinkFromThePicture)
{
    if (!ZBarLeser::Vorhanden())
        GTEST_SKIP() << "zbarimg not installed (Debian zbar-tools)";
    const QStringList nummern = {QString(),
                                 QStringLiteral("1"),
                                 QStringLiteral("4711"),
                                 QStringLiteral("H0-12345"),
                                 QStringLiteral("M\u00E4rklin 3000 \u00D6BB"),
                                 QStringLiteral("123456789012345678901234567890")};
    QList<ZBarLeser::Auftrag> jobs;
    for (const QString &n : nummern)
        jobs.append({QrPopUpBild::Bild(n), true});
    // All pictures go to the reader in one call, and results are matched to the numbers by index.
    const QList<ZBarLeser::Ergebnis> gelesen = ZBarLeser::Lese(jobs);
    for (qsizetype i = 0; i < nummern.size(); ++i) {
        ASSERT_TRUE(gelesen[i].gelesen)
            << nummern[i].toStdString() << ": " << gelesen[i].fehler.toStdString();
        // One ISO 8859-1 byte per character.
        EXPECT_EQ(gelesen[i].daten, QrPopUpBild::Link(nummern[i]).toLatin1());
    }
}

} // namespace
