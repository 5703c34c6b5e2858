/*
 * Drives the modal QR dialog from outside and compares what it computes with what it shows and
 * copies. Most tests hand BerechneQR a text and a screen point, then hold AusgabeBild against the
 * grabbed canvas, the clipboard or an expected position. The fixture resets the test environment
 * and the clipboard first, because both are shared by the tests of the process. Pictures that went
 * through a grab or the clipboard are brought to RGB32 before comparing, as their format may have
 * changed on the way.
 */
#include "gui/ui/QrPopUp.h"

#include "core/util/QrPopUpBild.h"
#include "support/TestUmgebung.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class QrPopUpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        // A picture left over from an earlier test could otherwise pass for a fresh copy.
        QGuiApplication::clipboard()->clear();
    }
};

TEST_F(QrPopUpTest, FixedDialogWithItsControlsInPlace)
{
    QrPopUp popup;
    EXPECT_EQ(popup.size(), QSize(250, 315));
    EXPECT_EQ(popup.minimumSize(), QSize(250, 315));
    EXPECT_EQ(popup.maximumSize(), QSize(250, 315));
    EXPECT_TRUE(popup.windowTitle().isEmpty());
    EXPECT_TRUE(popup.isModal());
    EXPECT_FALSE(popup.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(popup.windowFlags() & Qt::WindowMaximizeButtonHint);

    struct Fall
    {
        QWidget *control;
        const char *name;
        QRect platz;
    };
    const Fall faelle[] = {
        {popup.QrBild(), "QrBild", {20, 20, 210, 235}},
        {popup.Zwishenablage(), "Zwishenablage", {22, 275, 130, 20}},
        {popup.OK(), "OK", {172, 275, 58, 20}},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(f.control->objectName(), QLatin1String(f.name));
        EXPECT_EQ(f.control->geometry(), f.platz) << f.name;
    }
    EXPECT_EQ(popup.Zwishenablage()->text(), QStringLiteral("Clipboard"));
    EXPECT_EQ(popup.OK()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(popup.OK()->isDefault());
    EXPECT_FALSE(popup.Zwishenablage()->isDefault());
    EXPECT_EQ(popup.QrBild()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(popup.Zwishenablage()->nextInFocusChain(), popup.OK());
}

TEST_F(QrPopUpTest, EmptyCanvasShowsABlackFrame)
{
    QrPopUp popup;
    EXPECT_TRUE(popup.AusgabeBild().isNull());
    const QImage leinwand = popup.QrBild()->grab().toImage();
    ASSERT_EQ(leinwand.size(), QSize(210, 235));
    // The four corners and a point on each side; at 210 by 235 the last column is 209 and the last
    // row 234.
    for (const QPoint p : {QPoint(0, 0), QPoint(209, 0), QPoint(0, 234), QPoint(209, 234),
                           QPoint(105, 0), QPoint(0, 117), QPoint(209, 117), QPoint(105, 234)}) {
        EXPECT_EQ(leinwand.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
    }
    // Without this check a canvas painted black all over would pass as well.
    EXPECT_NE(leinwand.pixel(105, 117), qRgb(0, 0, 0));
}

TEST_F(QrPopUpTest, BerechneQRBuildsThePictureAndTheCanvasShowsIt)
{
    QrPopUp popup;
    popup.BerechneQR(QStringLiteral("H0-4711"), 10, 20);
    EXPECT_EQ(popup.AusgabeBild(), QrPopUpBild::Bild(QStringLiteral("H0-4711")));
    const QImage leinwand = popup.QrBild()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(leinwand, popup.AusgabeBild().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_F(QrPopUpTest, OpensAtThePointOrAboveAndLeftOfItNearTheScreenEdges)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 1) << "the offscreen platform has one screen";
    const QSize schirm = screens.first()->geometry().size();
    struct Fall
    {
        QPoint punkt;
        QPoint erwartet;
    };
    // With a dialog of 250 by 315, a point at width - 250 would put its right edge exactly on the
    // screen's edge, and that already moves it left by its own width, to width - 500. One pixel
    // less, width - 251, leaves it at the point. Height works the same way with 315 and 316.
    const Fall faelle[] = {
        {{30, 40}, {30, 40}},
        {{30, schirm.height() - 315}, {30, schirm.height() - 630}},
        {{schirm.width() - 250, 40}, {schirm.width() - 500, 40}},
        {{schirm.width() - 251, schirm.height() - 316},
         {schirm.width() - 251, schirm.height() - 316}},
    };
    for (const Fall &f : faelle) {
        QrPopUp popup;
        popup.BerechneQR(QStringLiteral("1"), f.punkt.x(), f.punkt.y());
        EXPECT_EQ(popup.pos(), f.erwartet) << f.punkt.x() << "," << f.punkt.y();
    }
}

TEST_F(QrPopUpTest, ButtonAndClickOnThePictureCopyIt)
{
    QrPopUp popup;
    popup.BerechneQR(QStringLiteral("4711"), 10, 10);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    const QImage erwartet = popup.AusgabeBild().convertToFormat(QImage::Format_RGB32);

    QTest::mouseClick(popup.Zwishenablage(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              erwartet);

    QGuiApplication::clipboard()->clear();
    // Proves the clipboard is empty again, so the next match can only come from the press on the
    // picture.
    ASSERT_TRUE(QGuiApplication::clipboard()->image().isNull());
    // The copy is expected on the press, so the clipboard is read before the button is released.
    QTest::mousePress(popup.QrBild(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              erwartet);
    QTest::mouseRelease(popup.QrBild(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_TRUE(popup.isVisible());
}

TEST_F(QrPopUpTest, OKAndReturnEndTheModalDisplay)
{
    for (const bool mitTaste : {false, true}) {
        QrPopUp popup;
        popup.BerechneQR(QStringLiteral("4711"), 10, 10);
        // Should the button not end it, the display is cancelled instead of hanging the test.
        QTimer::singleShot(5000, &popup, &QDialog::reject);
        // A timer of 0 fires only once exec runs its event loop, so the input reaches a dialog
        // that is already modal. The popup is the context object of both timers: they go with it,
        // and the five second one of the first round can't reject the second dialog.
        QTimer::singleShot(0, &popup, [&popup, mitTaste] {
            if (mitTaste)
                QTest::keyClick(&popup, Qt::Key_Return);
            else
                QTest::mouseClick(popup.OK(), Qt::LeftButton);
        });
        // The emergency reject would return Rejected, so a button that does nothing shows up here
        // as a failure.
        EXPECT_EQ(popup.exec(), QDialog::Accepted) << mitTaste;
        EXPECT_FALSE(popup.isVisible());
    }
}

TEST_F(QrPopUpTest, NumberThatNoSymbolHoldsIsReportedAndTheRestStillWorks)
{
    QrPopUp popup;
    popup.BerechneQR(QString(2320, QLatin1Char('5')), 10, 10);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {QStringLiteral("Segment too long")});
    ASSERT_EQ(popup.AusgabeBild().size(), QSize(210, 235));
    // The picture keeps its full size after the failure. Only its upper 210 rows are required to
    // be white; the 25 below them are not compared.
    const QImage oben = popup.AusgabeBild().copy(0, 0, 210, 210);
    // Takes over the format too, since QImage treats pictures of different formats as unequal.
    QImage weiss(oben.size(), oben.format());
    weiss.fill(Qt::white);
    EXPECT_EQ(oben, weiss);

    popup.KopiereInZwischenablage();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              popup.AusgabeBild().convertToFormat(QImage::Format_RGB32));
}

} // namespace
