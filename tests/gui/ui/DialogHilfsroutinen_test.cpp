/*
 * Runs the dialog helpers on real Qt widgets and checks what they leave behind: places, fonts,
 * palettes, texts, selections and the messages shown. The suites share one fixture under three
 * alias names, which puts a new database and a settings store into process-wide globals before a
 * test and removes them afterwards. Tests steer the helpers through that store, through the
 * application palette or through answers queued in TestUmgebung, then read the widgets or the
 * recorded questions and messages. Whatever a test changes beyond the fixture, such as the time
 * zone or the registered refresh callbacks, it has to put back itself.
 */
#include "gui/ui/DialogHilfsroutinen.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "gui/ui/AnchorLayout.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"
#include "support/TestUmgebung.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// A settings store on a fresh database with the program's tables.
class MitVoreinstellungen : public ::testing::Test
{
protected:
    // The order matters: the settings store is constructed without being handed a database, so the
    // new one is made the global one first. If creating the tables fails, the ASSERT leaves SetUp
    // early and GoogleTest skips the test body but still runs TearDown, which copes because
    // resetting an empty unique_ptr does nothing.
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        frisch = std::make_unique<TestUmgebung::FrischeDatenbank>(3);
        ASSERT_TRUE(DBSchema::Erstelle(frisch->db.get(), 3));
        frisch->AlsGlobale();
        vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = vor.get();
        vor->SetDatumFormat(0);
    }
    // Takes things down in reverse order. The global pointer is cleared before the store it points
    // to is destroyed, so it never dangles, and the store goes before its database. The palette
    // belongs to the whole application, so without the last step a test that switched to dark
    // colours would pass them on to the next one.
    void TearDown() override
    {
        GlobaleDaten::VorEin = nullptr;
        vor.reset();
        frisch.reset();
        QApplication::setPalette(QPalette());
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> frisch;
    std::unique_ptr<Voreinstellungen> vor;
};

using DialogPrepareTest = MitVoreinstellungen;

// Two button rectangles before the exchange, and the left edges expected afterwards. Tops, widths
// and heights must stay as they were, so they need no expected values of their own.
struct TauschFall
{
    QRect erster, zweiter;
    int links1, links2;
};

TEST_F(DialogPrepareTest, ButtonsExchangePlacesAndKeepTheirGap)
{
    // The first button moves to the left edge of the second, and the second ends where the first
    // used to end. In the first row the buttons cover 300 to 380 and 190 to 290, a gap of 10;
    // afterwards they cover 190 to 270 and 280 to 380, again 10 apart. In the second row the
    // widths differ the other way, so the pair shifts from 50–240 to 60–250 and keeps its gap of
    // 20. Stacked buttons share both edges here and therefore stay in place.
    const QList<TauschFall> faelle {
        {QRect(300, 60, 80, 20), QRect(190, 60, 100, 20), 190, 280}, // OK, Cancel
        {QRect(50, 60, 90, 20), QRect(160, 60, 80, 20), 160, 60}, // Cancel passed first
        {QRect(20, 10, 80, 20), QRect(20, 40, 80, 20), 20, 20}, // stacked
    };
    for (const auto &f : faelle) {
        QWidget fenster;
        fenster.resize(400, 100);
        auto *a = new AnchorLayout(&fenster, QSize(400, 100));
        auto *b1 = new QPushButton(&fenster);
        auto *b2 = new QPushButton(&fenster);
        a->Setze(b1, f.erster, AnchorLayout::R | AnchorLayout::B);
        a->Setze(b2, f.zweiter, AnchorLayout::R | AnchorLayout::B);
        // The window argument is null, so the exchange has to work from the two buttons alone.
        DialogHilfsroutinen::DialogPrepare(nullptr, b1, b2);
        EXPECT_EQ(AnchorLayout::Platz(b1),
                  QRect(f.links1, f.erster.top(), f.erster.width(), f.erster.height()));
        EXPECT_EQ(AnchorLayout::Platz(b2),
                  QRect(f.links2, f.zweiter.top(), f.zweiter.width(), f.zweiter.height()));
    }
}

TEST_F(DialogPrepareTest, TextSizeFollowsTheDistributionAndPopupsRiseByOnePixel)
{
    // Pairs of a distribution number and the text size expected for it. Numbers 1 to 5 give 14,
    // except 4 with 13; the values just outside that range, and -1, give 0.
    const QList<std::pair<qint64, int>> faelle {{1, 14}, {2, 14}, {3, 14}, {4, 13},
                                                {5, 14}, {0, 0},  {6, 0},  {-1, 0}};
    for (const auto &[distribution, groesse] : faelle) {
        vor->SetLinuxDistribution(distribution);
        QWidget fenster;
        Formular::Form form(&fenster, QSize(300, 200));
        using Formular::Art;
        // The table mixes elements with and without a text size of their own, because the helper
        // treats them differently by kind. With distribution 4, Label and Bereich get 13, while
        // Klein keeps its 11 and Bevel its 9. Popup also asks for 11 but gets 13 all the same, and
        // its top moves from 50 to 49.
        const Formular::Element tabelle[] = {
            {.name = "Label",
             .art = Art::Label,
             .links = 10,
             .oben = 10,
             .breite = 80,
             .hoehe = 18},
            {.name = "Klein",
             .art = Art::Label,
             .links = 10,
             .oben = 30,
             .breite = 80,
             .hoehe = 18,
             .textGroesse = 11},
            {.name = "Popup",
             .art = Art::PopupMenu,
             .links = 10,
             .oben = 50,
             .breite = 80,
             .hoehe = 20,
             .textGroesse = 11},
            {.name = "Bevel",
             .art = Art::BevelButton,
             .links = 10,
             .oben = 80,
             .breite = 22,
             .hoehe = 22,
             .tabStopp = false,
             .textGroesse = 9},
            {.name = "BevelTab",
             .art = Art::BevelButton,
             .links = 40,
             .oben = 80,
             .breite = 22,
             .hoehe = 22},
            {.name = "Bereich",
             .art = Art::TextArea,
             .links = 100,
             .oben = 10,
             .breite = 80,
             .hoehe = 60},
            {.name = "Liste",
             .art = Art::ListBox,
             .links = 100,
             .oben = 80,
             .breite = 80,
             .hoehe = 60},
        };
        form.Baue(tabelle);
        // Both fonts are read before the helper runs, to be compared afterwards. The text area may
        // change its size but not its family; the list box must keep its font entirely.
        const QString bereichSchrift = form.Element(QStringLiteral("Bereich"))->font().family();
        const QFont listenSchrift = form.Element(QStringLiteral("Liste"))->font();
        DialogHilfsroutinen::DialogPrepare(&fenster);
        EXPECT_EQ(Formular::TextGroesse(form.Element(QStringLiteral("Label"))), groesse);
        EXPECT_EQ(Formular::TextGroesse(form.Element(QStringLiteral("Klein"))), 11);
        EXPECT_EQ(Formular::TextGroesse(form.Element(QStringLiteral("Popup"))), groesse);
        EXPECT_EQ(AnchorLayout::Platz(form.Element(QStringLiteral("Popup"))).top(), 49);
        auto *bevel = form.Element(QStringLiteral("Bevel"));
        EXPECT_EQ(Formular::TextGroesse(bevel), 9);
        // Every bevel button takes the focus; one its form keeps out of the tab order by a click
        // only.
        EXPECT_TRUE(bevel->focusPolicy() & Qt::ClickFocus);
        EXPECT_FALSE(bevel->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(form.Element(QStringLiteral("BevelTab"))->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(Formular::TextGroesse(form.Element(QStringLiteral("Bereich"))), groesse);
        EXPECT_EQ(form.Element(QStringLiteral("Bereich"))->font().family(), bereichSchrift);
        EXPECT_EQ(form.Element(QStringLiteral("Liste"))->font(), listenSchrift);
        // A QFont cannot take a pixel size of 0, so for the unknown distributions only the
        // recorded size above can be compared, not the font itself.
        if (groesse > 0) {
            EXPECT_EQ(form.Element(QStringLiteral("Label"))->font().pixelSize(), groesse);
        }
    }
    // With no settings store there is no distribution to ask for, and the label gets 13. The store
    // object itself lives on in the fixture until TearDown; only the global pointer is cleared.
    GlobaleDaten::VorEin = nullptr;
    QWidget splash;
    auto *l = new QLabel(&splash);
    DialogHilfsroutinen::DialogPrepare(&splash);
    EXPECT_EQ(Formular::TextGroesse(l), 13);
}

// --- Marks and checks -----------------------------------------------------------------------

using FeldTest = MitVoreinstellungen;

TEST_F(FeldTest, InvalidAndValidMarks)
{
    // The flag says whether the content is valid. Calling again with true must undo all three
    // marks on the same field: the colour, the italics and the question mark.
    QLineEdit f;
    DialogHilfsroutinen::SetzeTextFehler(&f, false);
    EXPECT_EQ(f.palette().color(QPalette::Text), GlobaleDaten::Rot);
    EXPECT_TRUE(f.font().italic());
    EXPECT_EQ(f.placeholderText(), QStringLiteral("?"));
    DialogHilfsroutinen::SetzeTextFehler(&f, true);
    EXPECT_EQ(f.palette().color(QPalette::Text), GlobaleDaten::Schwarz);
    EXPECT_FALSE(f.font().italic());
    EXPECT_EQ(f.placeholderText(), QString());

    // The question mark only fills an empty placeholder. A field that already shows a hint, here a
    // date pattern, keeps it when it is marked invalid.
    QLineEdit eigen;
    eigen.setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
    DialogHilfsroutinen::SetzeTextFehler(&eigen, false);
    EXPECT_EQ(eigen.placeholderText(), QStringLiteral("TT.MM.JJJJ"));

    // Although the flag is false both times, "12+3" counts as a formula and stays upright on the
    // yellow background. "-12" has nothing but a leading sign, so it is no formula and becomes
    // italic; the yellow set for the earlier text is still there afterwards.
    QLineEdit formel;
    formel.setText(QStringLiteral("12+3"));
    DialogHilfsroutinen::SetzeTextFormelFehler(&formel, false);
    EXPECT_EQ(formel.palette().color(QPalette::Base), GlobaleDaten::HellGelb);
    EXPECT_FALSE(formel.font().italic());
    formel.setText(QStringLiteral("-12"));
    DialogHilfsroutinen::SetzeTextFormelFehler(&formel, false);
    EXPECT_TRUE(formel.font().italic());
    EXPECT_EQ(formel.palette().color(QPalette::Base), GlobaleDaten::HellGelb);
}

TEST_F(FeldTest, MarksInDarkMode)
{
    // Window is made dark and WindowText light, and the field is created only after the palette is
    // in place. The ASSERT stops the test if this does not count as dark mode, since the colours
    // expected below would then be meaningless.
    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(30, 30, 30));
    dunkel.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dunkel);
    ASSERT_TRUE(DialogHilfsroutinen::DunkelModus());
    QLineEdit f;
    DialogHilfsroutinen::SetzeTextFehler(&f, false);
    EXPECT_EQ(f.palette().color(QPalette::Text), GlobaleDaten::HellRot);
    DialogHilfsroutinen::SetzeTextFormel(&f);
    EXPECT_EQ(f.palette().color(QPalette::Base), GlobaleDaten::DunkelGruen);
    // A field whose background is already HellGelb keeps it in dark mode, whereas f above, which
    // had no such colour, received DunkelGruen.
    QLineEdit gelb;
    QPalette p = gelb.palette();
    p.setColor(QPalette::Base, GlobaleDaten::HellGelb);
    gelb.setPalette(p);
    DialogHilfsroutinen::SetzeTextFormel(&gelb);
    EXPECT_EQ(gelb.palette().color(QPalette::Base), GlobaleDaten::HellGelb);
}

// One text with the verdicts expected from the number check and from the date check. The two are
// independent: "1.5" passes both, "12 " with its trailing blank passes neither.
struct PruefFall
{
    const char *text;
    bool zahl, datum;
};

TEST_F(FeldTest, ChecksOfNumbersDatesAndPrices)
{
    // An empty text is no number but passes as a date, so a date field may be left blank.
    // "31.02.2020" has the form of a date but names a day that does not exist, and is refused.
    const PruefFall faelle[] = {
        {"", false, true},
        {"0012", true, true},
        {"12 ", false, false},
        {"-3", true, false},
        {"-1,5", true, false},
        {"1.5", true, true},
        {"1.5,2", false, true},
        {"1.2.3", false, true},
        {"--1", true, false},
        {"01.02.2020", false, true},
        {"31.02.2020", false, false},
        {"abc", false, false},
    };
    for (const auto &f : faelle) {
        QLineEdit feld(QString::fromUtf8(f.text));
        EXPECT_EQ(DialogHilfsroutinen::IstZahlText(feld.text(), false), f.zahl) << f.text;
        // Starts with the opposite of the expected result, so a check that never writes to ok
        // would fail the comparison instead of passing by chance.
        bool ok = !f.datum;
        DialogHilfsroutinen::DatumTesten(&feld, ok);
        EXPECT_EQ(ok, f.datum) << f.text;
    }
    // With a comma as separator and two decimal places, "12,345" is refused for its third decimal
    // and "12,34" is accepted. A price needs neither a separator nor any content: "0" and the null
    // string pass as well.
    vor->SetWaehrungTrenn(QStringLiteral(","));
    vor->SetWaehrungNachstellen(QStringLiteral("2"));
    for (const auto &[text, erwartet] :
         QList<std::pair<QString, bool>> {{QString(), true},
                                          {QStringLiteral("12,345"), false},
                                          {QStringLiteral("12,34"), true},
                                          {QStringLiteral("0"), true}}) {
        EXPECT_EQ(DialogHilfsroutinen::IstPreisText(text), erwartet) << text.toStdString();
    }
}

TEST_F(FeldTest, ControlArrowsStepDatesByCalendarDaysAndNumbersByOne)
{
    // Central European time: a day with 23 and one with 25 hours.
    const QByteArray tzVorher = qgetenv("TZ");
    // The C library rereads TZ only when tzset is called, so setting the variable alone might
    // leave the old zone in force. The previous value is kept in tzVorher for the end of the test.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // Pins the clock to the last day of May. The first key press in the empty field enters that
    // day without stepping, and the second moves on to 01.06.2024, so one start value also covers
    // the change of month.
    TestUmgebung::FesteUhr uhr(QDateTime(QDate(2024, 5, 31), QTime(14, 0)));
    TextFeld feld;
    feld.KeyDown = [&](const QString &t) { return DialogHilfsroutinen::AendereDatum(t, &feld); };
    QTest::keyClick(&feld, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(feld.text(), QStringLiteral("31.05.2024"));
    QTest::keyClick(&feld, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(feld.text(), QStringLiteral("01.06.2024"));
    // The dates surround both clock changes of 2024 to catch stepping by 24 hours instead of by
    // days. 27 October has 25 hours there, so midnight plus 24 hours is still 27 October at 23:00.
    // 31 March has 23 hours, so midnight on 1 April minus 24 hours falls on 30 March at 23:00.
    const QList<std::tuple<QString, Qt::Key, QString>> faelle {
        {QStringLiteral("26.10.2024"), Qt::Key_Up, QStringLiteral("27.10.2024")},
        {QStringLiteral("27.10.2024"), Qt::Key_Up, QStringLiteral("28.10.2024")},
        {QStringLiteral("28.10.2024"), Qt::Key_Down, QStringLiteral("27.10.2024")},
        {QStringLiteral("31.03.2024"), Qt::Key_Up, QStringLiteral("01.04.2024")},
        {QStringLiteral("01.04.2024"), Qt::Key_Down, QStringLiteral("31.03.2024")},
        {QStringLiteral("31.12.2024"), Qt::Key_Up, QStringLiteral("01.01.2025")},
    };
    for (const auto &[von, taste, nach] : faelle) {
        feld.setText(von);
        QTest::keyClick(&feld, taste, Qt::ControlModifier);
        EXPECT_EQ(feld.text(), nach) << von.toStdString();
    }
    // Without Control the arrow must leave the date alone.
    feld.setText(QStringLiteral("01.01.2020"));
    QTest::keyClick(&feld, Qt::Key_Up);
    EXPECT_EQ(feld.text(), QStringLiteral("01.01.2020"));
    EXPECT_FALSE(DialogHilfsroutinen::AendereDatum(Eingabe::Taste(Eingabe::Links), &feld));

    TextFeld zahl;
    zahl.KeyDown = [&](const QString &t) { return DialogHilfsroutinen::AendereZahl(t, &zahl); };
    // An empty field becomes 1 even with the down arrow, whereas "0" steps down to -1. Text that
    // is no number counts as 0, so "abc" also ends at -1. Fractions survive the step: 2.5 becomes
    // 3.5.
    for (const auto &[von, taste, nach] : QList<std::tuple<QString, Qt::Key, QString>> {
             {QString(), Qt::Key_Down, QStringLiteral("1")},
             {QStringLiteral("0"), Qt::Key_Down, QStringLiteral("-1")},
             {QStringLiteral("abc"), Qt::Key_Down, QStringLiteral("-1")},
             {QStringLiteral("41"), Qt::Key_Up, QStringLiteral("42")},
             {QStringLiteral("2.5"), Qt::Key_Up, QStringLiteral("3.5")}}) {
        zahl.setText(von);
        QTest::keyClick(&zahl, taste, Qt::ControlModifier);
        EXPECT_EQ(zahl.text(), nach) << von.toStdString();
    }
    // The EXPECT macros do not leave the function on failure, so this restoration is reached even
    // when a comparison above went wrong. An unset TZ reads as empty and is removed again rather
    // than set to an empty value. The second tzset makes the restored zone take effect for the
    // tests that follow.
    if (tzVorher.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", tzVorher);
    tzset();
}

// --- Lists ----------------------------------------------------------------------------------

using ListenTest = MitVoreinstellungen;

TEST_F(ListenTest, RowColourOnEvenRowsWhileSwitchedOn)
{
    vor->SetListFarbe(QColor(10, 20, 30), false);
    QImage bild(10, 10, QImage::Format_RGB32);
    // Each entry holds the switch, the row number and whether the colour should appear. Rows count
    // from 0, so rows 0 and 2 are coloured and row 1 is not; with the switch off even row 0 stays
    // blank.
    for (const auto &[an, zeile, gefuellt] : QList<std::tuple<bool, int, bool>> {
             {true, 0, true}, {true, 1, false}, {true, 2, true}, {false, 0, false}}) {
        vor->SetListHintergrund(an);
        // The image is reused, so it is wiped to white first; otherwise the colour of an earlier
        // row could be mistaken for this one's.
        bild.fill(Qt::white);
        QPainter g(&bild);
        DialogHilfsroutinen::SchreibeListenHintergrund(g, QRect(0, 0, 10, 10), zeile);
        g.end();
        EXPECT_EQ(QColor(bild.pixel(5, 5)) == QColor(10, 20, 30), gefuellt) << zeile;
    }
}

TEST_F(ListenTest, ScrollPositionsSaveAndRestore)
{
    ListBox liste;
    liste.resize(300, 200);
    qint64 oben = 0, links = 0;
    // A list without rows has no position to remember, and both values become -1. The variables
    // start at 0 so that the change can be seen.
    DialogHilfsroutinen::ScrollPositionSave(&liste, oben, links);
    EXPECT_EQ(oben, -1);
    EXPECT_EQ(links, -1);
    std::vector<ListBoxZeile> z;
    for (int i = 0; i < 100; ++i)
        z.emplace_back(QStringList {QString::number(i)});
    liste.Fuelle(z);
    liste.show();
    liste.SetzeScrollPosition(40);
    DialogHilfsroutinen::ScrollPositionSave(&liste, oben, links);
    EXPECT_EQ(oben, 40);
    // After shortening to 60 rows, position 40 still exists. The list is first scrolled to 10, so
    // that ending at 40 can only come from the restore.
    liste.Fuelle(std::vector<ListBoxZeile>(z.begin(), z.begin() + 60));
    liste.SetzeScrollPosition(10);
    DialogHilfsroutinen::ScrollPositionRestore(&liste, oben, links);
    EXPECT_EQ(liste.ScrollPosition(), 40);
    // With 30 rows the remembered 40 lies beyond the end, and the restore leaves the list where it
    // was. The saved -1 of an empty list is different: it takes the list back to the top left
    // corner.
    liste.Fuelle(std::vector<ListBoxZeile>(z.begin(), z.begin() + 30));
    const int vorher = liste.ScrollPosition();
    DialogHilfsroutinen::ScrollPositionRestore(&liste, 40, 0);
    EXPECT_EQ(liste.ScrollPosition(), vorher);
    DialogHilfsroutinen::ScrollPositionRestore(&liste, -1, -1);
    EXPECT_EQ(liste.ScrollPosition(), 0);
    EXPECT_EQ(liste.ScrollPositionX(), 0);

    DialogHilfsroutinen::SetNichtSortieren(&liste);
    EXPECT_FALSE(liste.Sortierbar(0));
    // All 30 rows are selected before the jump to "2", so the second count shows that a jump
    // reports success without reducing the selection.
    DialogHilfsroutinen::AllesSelektieren(&liste);
    EXPECT_EQ(liste.AuswahlAnzahl(), 30);
    EXPECT_TRUE(DialogHilfsroutinen::ListSprung(QStringLiteral("2"), &liste));
    EXPECT_EQ(liste.AuswahlAnzahl(), 30);
}

TEST_F(ListenTest, RememberedCategoryPositions)
{
    // The overload with a number resets the five entries after the first to 0 and leaves the
    // first, here 7, untouched.
    DialogHilfsroutinen::LetztKategorien letzt {7, 9, 9, 9, 9, 9};
    DialogHilfsroutinen::SetzeLetztKategorie(0, letzt);
    EXPECT_EQ(letzt, (DialogHilfsroutinen::LetztKategorien {7, 0, 0, 0, 0, 0}));
    std::array<PopupMenu, 5> p;
    for (auto &k : p)
        for (int i = 0; i < 3; ++i)
            k.ZeileHinzufuegen(QString::number(i));
    // Only two of the five menus get a choice. Each menu's index goes into the entry one place
    // further on, so the 2 of p[0] lands in entry 1 and the 1 of p[2] in entry 3. Menus without a
    // choice yield -1, and entry 0 is again left alone.
    p[0].SetzeIndex(2);
    p[2].SetzeIndex(1);
    DialogHilfsroutinen::SetzeLetztKategorie({&p[0], &p[1], &p[2], &p[3], &p[4]}, letzt);
    EXPECT_EQ(letzt, (DialogHilfsroutinen::LetztKategorien {7, 2, -1, 1, -1, -1}));
}

// --- Refresh of open windows ------------------------------------------------------------------

TEST_F(ListenTest, RefreshRunsTheMainListThenTheOpenWindowsInOrder)
{
    QStringList gelaufen;
    DialogHilfsroutinen::SetzeAktualisierung(QStringLiteral("Modelle"),
                                             [&] { gelaufen << QStringLiteral("Modelle"); });
    // Every key of the refresh order gets a callback that logs its own name, so the log shows both
    // which callbacks ran and in what sequence. With no window marked open, only the main list
    // appears in it.
    for (const QString &key : DialogHilfsroutinen::AktualisierungsReihenfolge())
        DialogHilfsroutinen::SetzeAktualisierung(key, [&gelaufen, key] { gelaufen << key; });
    DialogHilfsroutinen::AktualisiereFenster();
    EXPECT_EQ(gelaufen, QStringList {QStringLiteral("Modelle")});

    // The windows are marked open in a different order from the one expected, because the sequence
    // must come from the fixed refresh order and not from the order of opening. Tacho is marked
    // open too, yet does not run.
    vor->SetOffen(QStringLiteral("Kategorien"));
    vor->SetOffen(QStringLiteral("AusgabenGraph"));
    vor->SetOffen(QStringLiteral("Zugbildung"));
    vor->SetOffen(QStringLiteral("Tacho"));
    gelaufen.clear();
    DialogHilfsroutinen::AktualisiereFenster();
    EXPECT_EQ(gelaufen,
              (QStringList {QStringLiteral("Modelle"), QStringLiteral("AusgabenGraph"),
                            QStringLiteral("Kategorien"), QStringLiteral("Zugbildung")}));
    vor->ResetOffen(QStringLiteral("AusgabenGraph"));
    gelaufen.clear();
    DialogHilfsroutinen::AktualisiereFenster();
    EXPECT_FALSE(gelaufen.contains(QStringLiteral("AusgabenGraph")));
    // The registrations outlast this test, while the callbacks hold a reference to the local
    // gelaufen. Each one is therefore replaced by nullptr before the list goes out of scope.
    DialogHilfsroutinen::SetzeAktualisierung(QStringLiteral("Modelle"), nullptr);
    for (const QString &key : DialogHilfsroutinen::AktualisierungsReihenfolge())
        DialogHilfsroutinen::SetzeAktualisierung(key, nullptr);
}

// --- Questions --------------------------------------------------------------------------------

TEST_F(ListenTest, CautionQuestionsAndTheirAnswers)
{
    // An answer is queued by button number before the question is asked, since the call returns
    // only once it has its answer. Button 0 confirms and button 1 declines.
    TestUmgebung::AntworteFrage(0);
    EXPECT_TRUE(DialogHilfsroutinen::HazardLoeschen());
    TestUmgebung::AntworteFrage(1);
    EXPECT_FALSE(DialogHilfsroutinen::HazardLoeschen());
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.value(0),
              QStringLiteral("Do you want to delete the selected entries?"));
    TestUmgebung::AntworteFrage(0);
    EXPECT_TRUE(DialogHilfsroutinen::HazardCaution(QStringLiteral("Sicher?")));
    // No new answer was queued after the call before this one, and the question comes back as
    // declined.
    EXPECT_FALSE(DialogHilfsroutinen::HazardCaution(QStringLiteral("Sicher?"),
                                                    QStringLiteral("Mehr"), QStringLiteral("OK"),
                                                    QStringLiteral("Abbrechen")));
    TestUmgebung::AntworteFrage(0);
    EXPECT_TRUE(DialogHilfsroutinen::HazardCaution(QStringLiteral("Q"), QStringLiteral("Ja"),
                                                   QStringLiteral("Nein")));
    // With three buttons the result is a number that does not follow the button order: button 0
    // gives 2, button 2 gives 1 and button 1 gives 0. Callers have to compare with these results,
    // not with button positions.
    for (const auto &[antwort, ergebnis] : QList<std::pair<int, qint64>> {{0, 2}, {2, 1}, {1, 0}}) {
        TestUmgebung::AntworteFrage(antwort);
        EXPECT_EQ(DialogHilfsroutinen::HazardCaution(QStringLiteral("Q"), QStringLiteral("E"),
                                                     QStringLiteral("A"), QStringLiteral("B"),
                                                     QStringLiteral("C")),
                  ergebnis);
    }
}

// --- Dark mode --------------------------------------------------------------------------------

TEST_F(ListenTest, DarkButtonsTakeThePictureOfTheirSizeAndReportAnUnknownSizeOnce)
{
    // Under the light palette the call must neither set an icon nor report anything, so the size
    // plays no part until dark mode is on.
    BevelButton knopf;
    knopf.resize(22, 18);
    const QIcon vorher = knopf.icon();
    DialogHilfsroutinen::SetzeBevelDarkButton(&knopf); // light: nothing
    EXPECT_TRUE(knopf.icon().isNull());
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());

    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(30, 30, 30));
    dunkel.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dunkel);
    DialogHilfsroutinen::SetzeBevelDarkButton(&knopf);
    EXPECT_EQ(knopf.palette().color(QPalette::ButtonText), GlobaleDaten::Weiss);
    EXPECT_EQ(knopf.iconSize(), QSize(22, 18));

    // No picture exists for 30 by 20. Three calls must produce a single message, and comparing the
    // whole list also shows that the 22 by 18 button reported nothing. The text still turns white,
    // so only the icon is missing.
    BevelButton falsch;
    falsch.resize(30, 20);
    for (int i = 0; i < 3; ++i)
        DialogHilfsroutinen::SetzeBevelDarkButton(&falsch);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {QStringLiteral("There is no background with the size 30 * 20")});
    EXPECT_EQ(falsch.palette().color(QPalette::ButtonText), GlobaleDaten::Weiss);
    EXPECT_TRUE(falsch.icon().isNull());

    TextArea bereich;
    DialogHilfsroutinen::SetzeDarkMode(&bereich);
    EXPECT_EQ(bereich.palette().color(QPalette::Base), GlobaleDaten::HellGrau);
}

} // namespace
