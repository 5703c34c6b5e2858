/*
 * Checks how windows, dialogs and lists get back their stored place and widths, and what is stored
 * on closing. LadeFensterInfo and LadeDialogInfo apply the stored values, mark the key as open and
 * add the window's title to the window menu; SpeichereFensterInfo writes the rows, clears the mark
 * and removes the title. The rows go by a key, while the menu shows the title. The fixture gives
 * each test a new database, new settings and an empty menu, and wert reads the rows straight from
 * the table to see what was really stored.
 */
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/HauptMenue.h"

#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <QWidget>

#include <memory>

namespace {

QStringList fensterMenue()
{
    QStringList titel;
    for (MenuItem *i : HauptMenue::Instanz()->Finde(QStringLiteral("FensterListe"))->Items())
        titel << i->Text();
    return titel;
}

// The tests count their edges from this area, as it differs between machines and need not start at
// 0,0.
QRect verfuegbar()
{
    return QGuiApplication::screens().first()->availableGeometry();
}

// A list model with a column count and no rows.
class Spalten : public QAbstractTableModel
{
public:
    explicit Spalten(int n)
        : m_n(n)
    {
    }
    int rowCount(const QModelIndex & = {}) const override { return 0; }
    int columnCount(const QModelIndex & = {}) const override { return m_n; }
    QVariant data(const QModelIndex &, int) const override { return {}; }
    // The reset makes an attached view build its header anew; with m_n changed alone it would keep
    // the old column count.
    void setzeAnzahl(int n)
    {
        beginResetModel();
        m_n = n;
        endResetModel();
    }

private:
    int m_n;
};

// Gives nullopt when the field has no row, which differs from a row with an empty value.
std::optional<QString> wert(const QString &feld)
{
    gb::RowSet rs = GlobaleDaten::DB().SQLSelect(
        QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = ? AND Nummer = 1"), {feld});
    if (rs.AfterLastRow())
        return std::nullopt;
    return rs.Text(QStringLiteral("Wert"));
}

} // namespace

class FensterRoutinenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HauptMenue::Freigeben();
        db = OffeneProgrammDatenbank(3);
        db->AlsGlobale();
        u.MitVoreinstellungen();
        // Lets closing write the open flag to the database; the shutdown test switches it off to
        // see the old flag kept.
        GlobaleDaten::FensterStatusSpeichern = true;
    }
    void TearDown() override
    {
        GlobaleDaten::FensterStatusSpeichern = false;
        HauptMenue::Freigeben();
    }
    // The start geometry is a fixed 40,50 with 500x400, so a test can tell what the loading
    // changed and what it left alone. A minimum above that size would already enlarge the window
    // here.
    std::unique_ptr<QWidget> fenster(const QString &titel, QSize minimum = QSize(0, 0))
    {
        auto w = std::make_unique<QWidget>();
        w->setWindowTitle(titel);
        w->setMinimumSize(minimum);
        w->setGeometry(40, 50, 500, 400);
        return w;
    }

    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
};

TEST_F(FensterRoutinenTest, FirstOpeningKeepsTheLayoutAndClosingStoresBothRows)
{
    auto w = fenster(QStringLiteral("Historie"));
    FensterRoutinen::LadeFensterInfo(w.get(), QStringLiteral("Historie"));
    EXPECT_EQ(w->geometry(), QRect(40, 50, 500, 400));
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(QStringLiteral("Historie")));
    EXPECT_EQ(fensterMenue(), QStringList {QStringLiteral("Historie")});
    EXPECT_EQ(FensterRoutinen::Fenster(QStringLiteral("Historie")), QList<QWidget *> {w.get()});

    w->move(120, 80);
    w->resize(900, 640);
    FensterRoutinen::SpeichereFensterInfo(w.get(), QStringLiteral("Historie"));
    const QString suffix = Voreinstellungen::ScreenSizeSuffix(QGuiApplication::screens().first());
    // The place is stored twice as x,y,width,height: under the key with the screen size suffix and
    // under the plain key.
    EXPECT_EQ(wert(QStringLiteral("WinHistorie") + suffix), QStringLiteral("120,80,900,640"));
    EXPECT_EQ(wert(QStringLiteral("WinHistorie")), QStringLiteral("120,80,900,640"));
    EXPECT_EQ(wert(QStringLiteral("OffenHistorie")), QStringLiteral("0"));
    EXPECT_TRUE(fensterMenue().isEmpty());
    EXPECT_TRUE(FensterRoutinen::Fenster(QStringLiteral("Historie")).isEmpty());

    auto wieder = fenster(QStringLiteral("Historie"));
    FensterRoutinen::LadeFensterInfo(wieder.get(), QStringLiteral("Historie"));
    EXPECT_EQ(wieder->pos(), QPoint(120, 80));
    EXPECT_EQ(wieder->size(), QSize(900, 640));
}

TEST_F(FensterRoutinenTest, CornerOnNoScreenKeepsThePositionButTakesTheSize)
{
    const QRect a = verfuegbar();
    // right() is the last column inside the area, so the corner lies 50 pixels beyond it. The
    // position is refused as a whole, though y alone would fit, and the size 700x500 is still
    // taken.
    GlobaleDaten::VorEin->SetFensterInfo(QStringLiteral("Tacho"), a.right() + 50, a.top() + 10, 700,
                                         500);
    auto w = fenster(QStringLiteral("Tacho"));
    FensterRoutinen::LadeFensterInfo(w.get(), QStringLiteral("Tacho"));
    EXPECT_EQ(w->pos(), QPoint(40, 50));
    EXPECT_EQ(w->size(), QSize(700, 500));
}

TEST_F(FensterRoutinenTest, StoredSizeBelowTheMinimumIsRaised)
{
    GlobaleDaten::VorEin->SetFensterInfo(QStringLiteral("Tacho"), 10, 20, 100, 90);
    auto w = fenster(QStringLiteral("Tacho"), QSize(300, 200));
    FensterRoutinen::LadeFensterInfo(w.get(), QStringLiteral("Tacho"));
    // Each side is raised on its own, 100 to 300 and 90 to 200, while the stored position 10,20 is
    // taken as it is.
    EXPECT_EQ(w->geometry(), QRect(10, 20, 300, 200));
}

TEST_F(FensterRoutinenTest, DialogsTakeOnlyThePosition)
{
    GlobaleDaten::VorEin->SetFensterInfo(QStringLiteral("VoreinMenue"), 30, 35, 900, 900);
    auto w = fenster(QStringLiteral("Preferences"));
    FensterRoutinen::LadeDialogInfo(w.get(), QStringLiteral("VoreinMenue"));
    // The stored 900x900 is ignored and the start size stays.
    EXPECT_EQ(w->geometry(), QRect(30, 35, 500, 400));
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(QStringLiteral("VoreinMenue")));
    EXPECT_EQ(fensterMenue(), QStringList {QStringLiteral("Preferences")});
}

TEST_F(FensterRoutinenTest, ClosingDuringTheShutdownKeepsTheFlag)
{
    auto w = fenster(QStringLiteral("Ausgaben"));
    FensterRoutinen::LadeFensterInfo(w.get(), QStringLiteral("AusgabenGraph"));
    GlobaleDaten::FensterStatusSpeichern = false;
    FensterRoutinen::SpeichereFensterInfo(w.get(), QStringLiteral("AusgabenGraph"));
    // The row stays 1 although the window closed, while its position is still written below.
    EXPECT_EQ(wert(QStringLiteral("OffenAusgabenGraph")), QStringLiteral("1"));
    // The program itself knows it closed.
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(QStringLiteral("AusgabenGraph")));
    EXPECT_TRUE(wert(QStringLiteral("WinAusgabenGraph")).has_value());
    EXPECT_TRUE(fensterMenue().isEmpty());
}

TEST_F(FensterRoutinenTest, TwoPictureWindowsShareTheirKey)
{
    auto eins = fenster(QStringLiteral("Bild 1"));
    auto zwei = fenster(QStringLiteral("Bild 2"));
    FensterRoutinen::LadeFensterInfo(eins.get(), QStringLiteral("Vollbild"));
    FensterRoutinen::LadeFensterInfo(zwei.get(), QStringLiteral("Vollbild"));
    EXPECT_EQ(FensterRoutinen::Fenster(QStringLiteral("Vollbild")).size(), 2);
    FensterRoutinen::SpeichereFensterInfo(eins.get(), QStringLiteral("Vollbild"));
    // The open flag belongs to the key and not to a window, so closing the first clears it while
    // the second is still in the menu.
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(QStringLiteral("Vollbild")));
    EXPECT_EQ(fensterMenue(), QStringList {QStringLiteral("Bild 2")});
    EXPECT_EQ(FensterRoutinen::Fenster(QStringLiteral("Vollbild")), QList<QWidget *> {zwei.get()});
}

// Only the top-left corner is tested, against each screen's available area.
TEST_F(FensterRoutinenTest, CornerTestAtTheEdgesOfTheAvailableArea)
{
    const QRect a = verfuegbar();
    struct Fall
    {
        int x, y;
        bool drin;
    };
    // The far edges are outside: in an area from 0 with width 1000, x 999 is inside and 1000 is
    // not.
    const Fall faelle[] = {
        {a.left(), a.top(), true},
        {a.left() + a.width() - 1, a.top() + a.height() - 1, true},
        {a.left() + a.width(), a.top(), false},
        {a.left(), a.top() + a.height(), false},
        {a.left() - 1, a.top(), false},
        {a.left(), a.top() - 1, false},
    };
    for (const Fall &f : faelle) {
        // The huge size shows that width and height play no part.
        int x = f.x, y = f.y, w = 100000, h = 100000;
        EXPECT_EQ(FensterRoutinen::IsInScreen(x, y, w, h), f.drin) << f.x << "," << f.y;
    }
}

TEST(SpaltenBreiten, EqualWidthsShareTheUsableWidth)
{
    struct Fall
    {
        int spalten, breite;
        const char *erwartet;
    };
    // 18 pixels are taken off first and the remainder goes to the last column: 419 leaves 401, so
    // three times 100 and then 101; 100 leaves 82, so 27, 27 and 28.
    const Fall faelle[] = {{4, 419, "100,100,100,101"},
                           {4, 418, "100,100,100,100"},
                           {1, 300, "282"},
                           {3, 100, "27,27,28"}};
    for (const Fall &f : faelle)
        EXPECT_EQ(FensterRoutinen::GleicheBreiten(f.spalten, f.breite), QLatin1String(f.erwartet));
}

TEST(SpaltenBreiten, StoredTextMustFitTheColumnCount)
{
    struct Fall
    {
        const char *text;
        int spalten;
        bool passt;
    };
    // A text fits when it has as many comma-separated parts as there are columns and each part is
    // a plain number without sign, star or percent. A trailing comma leaves an empty last part, so
    // "120,80," has three parts but fails. An empty text fits zero columns.
    const Fall faelle[] = {{"120,80,60", 3, true},   {"250,250", 3, false},
                           {"", 1, false},           {"", 0, true},
                           {"100,*,50", 3, false},   {"50%,50", 2, false},
                           {"120,abc,60", 3, false}, {"120,,60", 3, false},
                           {"120,-5,60", 3, false},  {"120,80,", 3, false}};
    for (const Fall &f : faelle)
        EXPECT_EQ(FensterRoutinen::SpaltenPassen(QLatin1String(f.text), f.spalten), f.passt)
            << f.text;
}

TEST_F(FensterRoutinenTest, ListWidthsComeFromTheSettingsOrAreMadeEqual)
{
    Spalten modell(3);
    QTreeView liste;
    liste.setModel(&modell);
    liste.resize(418, 200);

    GlobaleDaten::VorEin->SetFensterWert(QStringLiteral("Historie"), 1,
                                         QStringLiteral("120,80,60"));
    FensterRoutinen::SetzeSpaltenWerte(QStringLiteral("Historie"), 1, &liste);
    EXPECT_EQ(FensterRoutinen::SpaltenBreiten(&liste), QStringLiteral("120,80,60"));

    GlobaleDaten::VorEin->SetFensterWert(QStringLiteral("Historie"), 2, QStringLiteral("250,250"));
    // Two stored widths do not fit three columns, so the usable 400 of 418 pixels are shared out
    // as 133, 133 and 134.
    FensterRoutinen::SetzeSpaltenWerte(QStringLiteral("Historie"), 2, &liste);
    EXPECT_EQ(FensterRoutinen::SpaltenBreiten(&liste), QStringLiteral("133,133,134"));
    // The stored row stays as it was.
    QString gespeichert;
    GlobaleDaten::VorEin->GetFensterWert(QStringLiteral("Historie"), 2, gespeichert);
    EXPECT_EQ(gespeichert, QStringLiteral("250,250"));

    // No widths are stored under number 3, and the columns come out equal again.
    FensterRoutinen::SetzeSpaltenWerte(QStringLiteral("Historie"), 3, &liste);
    EXPECT_EQ(FensterRoutinen::SpaltenBreiten(&liste), QStringLiteral("133,133,134"));

    // After a rebuild with another column count the widths are tested again.
    FensterRoutinen::SetzeSpaltenBreiten(&liste, QStringLiteral("50,60,70"));
    modell.setzeAnzahl(4);
    liste.resize(419, 200);
    // Three widths were set and the model now has four columns, so the count is what matters here;
    // the second call below shows that four widths already in place are left untouched.
    FensterRoutinen::TesteSpaltenWerte(&liste);
    EXPECT_EQ(FensterRoutinen::SpaltenBreiten(&liste).split(QLatin1Char(',')).size(), 4);
    FensterRoutinen::SetzeSpaltenBreiten(&liste, QStringLiteral("60,70,80,90"));
    FensterRoutinen::TesteSpaltenWerte(&liste);
    EXPECT_EQ(FensterRoutinen::SpaltenBreiten(&liste), QStringLiteral("60,70,80,90"));
}
