/*
 * Checks the list of open windows in the main menu: which shortcut an entry gets, when the numbers
 * are given out anew, and what choosing an entry does. The tests add and delete titles through
 * Menue and read the result back from the FensterListe item. The menu is a shared instance, so the
 * fixture releases it before and after each test, and each test starts with an empty list.
 */
#include "support/TestUmgebung.h"

#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

MenuItem *liste()
{
    return HauptMenue::Instanz()->Finde(QStringLiteral("FensterListe"));
}

// Each entry as "title=shortcut".
QStringList eintraege()
{
    QStringList e;
    for (MenuItem *i : liste()->Items())
        e << i->Text() + QLatin1Char('=') + i->Shortcut();
    return e;
}

void fuegeHinzu(std::initializer_list<const char *> titel)
{
    for (const char *t : titel)
        Menue::FensterMenueAdd(QLatin1String(t));
}

} // namespace

class FensterMenueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        HauptMenue::Freigeben();
    }
    void TearDown() override { HauptMenue::Freigeben(); }
};

// Deleting leaves a gap and the next add closes it: without B, C keeps Ctrl+2; adding D moves C to
// Ctrl+1 and gives D Ctrl+2.
TEST_F(FensterMenueTest, TopTenAreRenumberedOnlyWhenAnEntryIsAdded)
{
    fuegeHinzu({"A", "B", "C"});
    EXPECT_EQ(eintraege(), (QStringList {"A=Ctrl+0", "B=Ctrl+1", "C=Ctrl+2"}));
    Menue::FensterMenueDelete(QStringLiteral("B"));
    EXPECT_EQ(eintraege(), (QStringList {"A=Ctrl+0", "C=Ctrl+2"}));
    fuegeHinzu({"D"});
    EXPECT_EQ(eintraege(), (QStringList {"A=Ctrl+0", "C=Ctrl+1", "D=Ctrl+2"}));
    // The QAction has to follow the renumbering as well, as it is what reacts to the keys.
    EXPECT_EQ(liste()->Item(1)->Action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
}

TEST_F(FensterMenueTest, EntriesBeyondTheTenthHaveNoShortcutUntilTheyMoveUp)
{
    // The titles are 0 to 11, so the first ten get Ctrl+0 to Ctrl+9 and the last two none.
    for (int i = 0; i < 12; ++i)
        Menue::FensterMenueAdd(QString::number(i));
    EXPECT_EQ(liste()->Item(9)->Shortcut(), QStringLiteral("Ctrl+9"));
    EXPECT_TRUE(liste()->Item(10)->Shortcut().isEmpty());
    EXPECT_TRUE(liste()->Item(11)->Shortcut().isEmpty());

    Menue::FensterMenueDelete(QStringLiteral("11"));
    Menue::FensterMenueDelete(QStringLiteral("0"));
    // Ten left: they keep 1 to 9 and the former eleventh has none.
    ASSERT_EQ(liste()->Count(), 10);
    EXPECT_EQ(liste()->Item(0)->Shortcut(), QStringLiteral("Ctrl+1"));
    EXPECT_EQ(liste()->Item(8)->Shortcut(), QStringLiteral("Ctrl+9"));
    EXPECT_TRUE(liste()->Item(9)->Shortcut().isEmpty());
    Menue::FensterMenueAdd(QStringLiteral("neu"));
    // Adding renumbers the first ten from 0, so the entry titled 10 now gets Ctrl+9; the new one
    // is the eleventh and gets none.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(liste()->Item(i)->Shortcut(), QStringLiteral("Ctrl+") + QString::number(i));
    EXPECT_TRUE(liste()->Item(10)->Shortcut().isEmpty());
}

TEST_F(FensterMenueTest, SameTitleTwiceAndUnknownTitles)
{
    fuegeHinzu({"Lok", "Wagen", "Lok"});
    Menue::FensterMenueDelete(QStringLiteral("Fehlt"));
    EXPECT_EQ(liste()->Count(), 3);
    // Of two entries with this title only the first goes.
    Menue::FensterMenueDelete(QStringLiteral("Lok"));
    EXPECT_EQ(eintraege(), (QStringList {"Wagen=Ctrl+1", "Lok=Ctrl+2"}));
}

TEST_F(FensterMenueTest, ChoosingAnEntryBringsEveryWindowOfItsTitleForward)
{
    auto a = std::make_unique<QWidget>();
    auto b = std::make_unique<QWidget>();
    auto c = std::make_unique<QWidget>();
    a->setWindowTitle(QStringLiteral("Zug"));
    b->setWindowTitle(QStringLiteral("Lok"));
    c->setWindowTitle(QStringLiteral("Zug"));
    for (QWidget *w : {a.get(), b.get(), c.get()})
        w->show();
    // With b active at the start, a or c becoming active shows the effect of the entry. Either may
    // end in front, as both bear the title.
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.get()));
    fuegeHinzu({"Zug", "Lok"});

    liste()->Item(0)->Action()->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return QApplication::activeWindow() == a.get() || QApplication::activeWindow() == c.get();
    }));

    // A window renamed without its entry is no longer found by it.
    b->setWindowTitle(QStringLiteral("Lok 2"));
    liste()->Item(1)->Action()->trigger();
    EXPECT_NE(QApplication::activeWindow(), b.get());
}
