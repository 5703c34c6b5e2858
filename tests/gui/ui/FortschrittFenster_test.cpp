#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"
#include "framework/Fortschritt.h"
#include "gui/ui/FortschrittFenster.h"
#include "support/TestUmgebung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <limits>

#include <gtest/gtest.h>

namespace {

class FortschrittFensterTest : public ::testing::Test
{
protected:
    void SetUp() override { TestUmgebung::Zuruecksetzen(); }
    void TearDown() override
    {
        if (FortschrittFenster *f = FortschrittFenster::Offen())
            f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fortschritt::Setze(nullptr);
    }
};

TEST_F(FortschrittFensterTest, StepsStopAtTheMaximumAndEventsStillRun)
{
    FortschrittFenster &f = FortschrittFenster::Instanz();
    f.show();
    EXPECT_EQ(f.windowTitle(), StringUtils::GetProgName());
    EXPECT_EQ(f.size(), FortschrittFenster::Groesse);
    f.SetzeStart(QStringLiteral("Copying"), 3);
    EXPECT_EQ(f.Hinweis()->text(), QStringLiteral("Copying"));
    EXPECT_EQ(f.windowTitle(), StringUtils::GetProgName());
    const int start = f.Neuzeichnungen();
    for (int i = 0; i < 3; ++i)
        f.Weiter();
    EXPECT_EQ(f.FortschrittBalken()->value(), 3);
    EXPECT_EQ(f.Neuzeichnungen(), start + 3);

    bool gelaufen = false;
    QTimer::singleShot(0, [&] { gelaufen = true; });
    f.Weiter();
    EXPECT_EQ(f.FortschrittBalken()->value(), 3);
    EXPECT_EQ(f.Neuzeichnungen(), start + 3);
    EXPECT_TRUE(gelaufen);

    f.SetzeStart(QStringLiteral("Nothing to count"), 0);
    f.Weiter();
    EXPECT_EQ(f.FortschrittBalken()->value(), 0);
    EXPECT_EQ(f.Maximum(), 0);
}

TEST_F(FortschrittFensterTest, AValueSetBeyondTheMaximumStandsAndStepsStopThere)
{
    struct Fall
    {
        qint64 gesetzt;
        int balken; // what the bar shows after the set value and after one more step
        int nachSchritt;
        int neuBeimSchritt;
    };
    const Fall faelle[] = {
        {5, 3, 3, 0}, // above the maximum: the bar full, the step does nothing
        {3, 3, 3, 0}, // at the maximum
        {1, 1, 2, 1}, // inside: the step goes on from the set value
        {-2, 0, 0, 1}, // below the bar: shown empty, the step counts from the set value
    };
    for (const Fall &fall : faelle) {
        FortschrittFenster &f = FortschrittFenster::Instanz();
        f.show();
        f.SetzeStart(QStringLiteral("Copying"), 3);
        f.SetzeAktWert(fall.gesetzt);
        EXPECT_EQ(f.FortschrittBalken()->value(), fall.balken) << fall.gesetzt;
        EXPECT_EQ(f.Wert(), fall.gesetzt);
        const int vorher = f.Neuzeichnungen();
        f.Weiter();
        EXPECT_EQ(f.FortschrittBalken()->value(), fall.nachSchritt) << fall.gesetzt;
        EXPECT_EQ(f.Wert(), fall.gesetzt + fall.neuBeimSchritt) << fall.gesetzt;
        EXPECT_EQ(f.Neuzeichnungen() - vorher, fall.neuBeimSchritt) << fall.gesetzt;
        // A new start begins at 0 again.
        f.SetzeStart(QStringLiteral("Again"), 3);
        f.Weiter();
        EXPECT_EQ(f.FortschrittBalken()->value(), 1);
        EXPECT_EQ(f.Wert(), 1);
        f.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FortschrittFensterTest, MovingRedrawsAfterTheRate)
{
    struct Fall
    {
        int rate; // -1: the rate SetzeStart sets
        int aufrufe;
        int neu;
    };
    const Fall faelle[] = {{-1, 500, 0}, {-1, 501, 1}, {-1, 1002, 2}, {1, 4, 2}, {0, 3, 3}};
    for (const Fall &fall : faelle) {
        FortschrittFenster &f = FortschrittFenster::Instanz();
        f.SetzeStart(QStringLiteral("x"), 0);
        if (fall.rate >= 0)
            f.SetzeRefreshRate(fall.rate);
        const int vorher = f.Neuzeichnungen();
        for (int i = 0; i < fall.aufrufe; ++i)
            f.Bewege();
        EXPECT_EQ(f.Neuzeichnungen() - vorher, fall.neu) << fall.rate << " " << fall.aufrufe;
        f.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A new window before any start redraws on every call; a rate set before the start is
    // replaced by it.
    FortschrittFenster &f = FortschrittFenster::Instanz();
    f.Bewege();
    f.Bewege();
    EXPECT_EQ(f.Neuzeichnungen(), 2);
    f.SetzeRefreshRate(0);
    f.SetzeStart(QStringLiteral("y"), 0);
    EXPECT_EQ(f.RefreshRate, 500);
}

TEST_F(FortschrittFensterTest, TheLowerLayersDriveTheInstalledWindow)
{
    FortschrittFenster::Installiere();
    {
        Fortschritt::Sichtbar sichtbar;
        Fortschritt::Fortschritt().SetzeStart(QStringLiteral("Transfer"), 2);
        Fortschritt::Fortschritt().Weiter();
        ASSERT_NE(FortschrittFenster::Offen(), nullptr);
        EXPECT_TRUE(FortschrittFenster::Offen()->isVisible());
        EXPECT_EQ(FortschrittFenster::Offen()->FortschrittBalken()->value(), 1);
        EXPECT_EQ(FortschrittFenster::Offen()->Hinweis()->text(), QStringLiteral("Transfer"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FortschrittFenster::Offen(), nullptr);
}

// Shown by the lower layers, the window is a window of the one that started the work, the
// modal one before the active one, so that a window manager keeps it above that window; with
// neither (a box or file dialog has just gone, and no window is active yet) it is the main
// window's, where there is one shown, and else it has no owner.
TEST_F(FortschrittFensterTest, TheWindowBelongsToTheWindowThatStartedTheWork)
{
    enum class Eigner { Modal, Aktiv, Hauptfenster, Keiner };
    for (const Eigner erwartet :
         {Eigner::Modal, Eigner::Aktiv, Eigner::Hauptfenster, Eigner::Keiner}) {
        SCOPED_TRACE(int(erwartet));
        QWidget haupt;
        QDialog modal;
        modal.setModal(true);
        if (erwartet != Eigner::Keiner) {
            haupt.show();
            haupt.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt));
        }
        if (erwartet == Eigner::Modal) {
            modal.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
        }
        if (erwartet == Eigner::Hauptfenster)
            QApplication::setActiveWindow(nullptr);
        // The main window as the program names it; hidden it owns nothing.
        FortschrittFenster::SetzeHauptfenster([&haupt] { return &haupt; });
        QWidget *const soll = erwartet == Eigner::Modal ? static_cast<QWidget *>(&modal)
            : erwartet == Eigner::Keiner                ? nullptr
                                                        : &haupt;
        FortschrittFenster::Installiere();
        {
            Fortschritt::Sichtbar sichtbar;
            FortschrittFenster *f = FortschrittFenster::Offen();
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(f->isWindow());
            EXPECT_EQ(f->parentWidget(), soll);
            ASSERT_NE(f->windowHandle(), nullptr);
            EXPECT_EQ(f->windowHandle()->transientParent(), soll ? soll->windowHandle() : nullptr);
        }
        FortschrittFenster::SetzeHauptfenster(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FortschrittFenster::Offen(), nullptr);
    }
}

// The window waits for the window system to map it, letting events run. Work that ends
// meanwhile may close it and other work show it again, as a window of another window by then
// (a file check whose verdict comes then, and the write that waited for it): the wait ends
// with the window it waited for.
TEST_F(FortschrittFensterTest, AWindowClosedAndShownAgainWhileItWaitsToBeDrawnEndsTheWait)
{
    FortschrittFenster::Installiere();
    QWidget haupt;
    bool wieder = false;
    QTimer::singleShot(0, [&] {
        FortschrittFenster *f = FortschrittFenster::Offen();
        if (!f)
            return;
        f->close();
        haupt.show();
        haupt.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&haupt));
        Fortschritt::Sichtbar innen;
        wieder = true;
    });
    {
        Fortschritt::Sichtbar sichtbar;
        Fortschritt::Fortschritt().SetzeStart(QStringLiteral("Saving"), 2);
    }
    EXPECT_TRUE(wieder) << "the window was drawn before events ran";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FortschrittFenster::Offen(), nullptr);
}

// Work that ends among the events its start lets run (a file check whose verdict comes then)
// closes the window, which goes at once: the start does not touch it afterwards.
TEST_F(FortschrittFensterTest, AWindowThatGoesWhileItsStartLetsEventsRunIsNotTouchedAfterwards)
{
    FortschrittFenster::Installiere();
    bool geschlossen = false;
    {
        Fortschritt::Sichtbar sichtbar;
        QTimer::singleShot(0, [&] {
            if (FortschrittFenster *f = FortschrittFenster::Offen()) {
                f->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                geschlossen = true;
            }
        });
        Fortschritt::Fortschritt().SetzeStart(QStringLiteral("Checking"), 0);
        EXPECT_TRUE(geschlossen) << "no events ran in the start";
        EXPECT_EQ(FortschrittFenster::Offen(), nullptr);
    }
    EXPECT_EQ(FortschrittFenster::Offen(), nullptr);
}

// Work that can be stopped asks for a Cancel button; the window of other work has none and is
// as it was. Cancel, Escape and closing the window each ask the work to stop, and the window
// stays until the work has ended and closes it.
TEST_F(FortschrittFensterTest, OnlyWorkThatCanBeStoppedHasACancelThatEscapeAndClosingPressToo)
{
    FortschrittFenster::Installiere();
    {
        Fortschritt::Sichtbar sichtbar;
        Fortschritt::Fortschritt().SetzeStart(QStringLiteral("Transfer"), 2);
        FortschrittFenster *f = FortschrittFenster::Offen();
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->Abbrechen()->isVisible());
        EXPECT_EQ(f->size(), FortschrittFenster::Groesse);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(FortschrittFenster::Offen(), nullptr);

    int halt = 0;
    {
        Fortschritt::Sichtbar sichtbar([&] { ++halt; });
        Fortschritt::Fortschritt().SetzeStart(QStringLiteral("Rescue"), 1000);
        QPointer<FortschrittFenster> f = FortschrittFenster::Offen();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->Abbrechen()->isVisible());
        EXPECT_EQ(f->Abbrechen()->text(), Resourcen::ResAbbrechen());
        // Below the bar, inside the window.
        EXPECT_GE(f->Abbrechen()->geometry().top(), f->FortschrittBalken()->geometry().bottom());
        EXPECT_TRUE(f->rect().contains(f->Abbrechen()->geometry()));
        QTest::mouseClick(f->Abbrechen(), Qt::LeftButton);
        EXPECT_EQ(halt, 1);
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_EQ(halt, 2);
        EXPECT_FALSE(f->close());
        EXPECT_EQ(halt, 3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible()) << "the window went before its work";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FortschrittFenster::Offen(), nullptr);
    EXPECT_EQ(halt, 3) << "the work's own end asked it to stop";
}

// A text wider than the window wraps, and the window grows by the lines it adds: nothing of it
// is cut at the window's edge, whether it was set before the window showed or after.
TEST_F(FortschrittFensterTest, ALongTextWrapsAndTheWindowGrowsToHoldIt)
{
    const QString lang = QStringLiteral(
        "Gleisbuch reads what the damaged database still holds, table by table and page by page");
    FortschrittFenster::Installiere();
    Fortschritt::Sichtbar sichtbar;
    Fortschritt::Fortschritt().SetzeStart(QStringLiteral("Short"), 10);
    FortschrittFenster *f = FortschrittFenster::Offen();
    ASSERT_NE(f, nullptr);
    const QSize kurz = f->size();
    Fortschritt::Fortschritt().SetzeStart(lang, 10);
    QLabel *h = f->Hinweis();
    EXPECT_EQ(h->text(), lang);
    EXPECT_GT(f->height(), kurz.height());
    EXPECT_EQ(f->width(), kurz.width());
    EXPECT_GE(h->height(), h->heightForWidth(h->width())) << "the text is cut";
    EXPECT_GE(f->FortschrittBalken()->geometry().top(), h->geometry().bottom());
    EXPECT_LE(f->FortschrittBalken()->geometry().bottom(), f->height());
    Fortschritt::Fortschritt().SetzeStart(QStringLiteral("Short"), 10);
    EXPECT_EQ(f->size(), kurz);
}

} // namespace
