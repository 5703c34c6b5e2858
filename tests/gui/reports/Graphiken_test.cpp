/*
 * Tests the five chart windows, which share one form, and the chart widget inside them, on a small
 * SQLite database and a fixed date. A window test gets its window from Graphiken::Instanz, sets
 * popups, calls Aktualisiere to compute and draw, and reads the result through Anzeige. Selections
 * travel through the settings: closing stores them and the next Instanz restores them, so settings
 * and database have to outlive the windows. Closing only schedules the deletion, so the helpers
 * deliver the deferred delete events themselves.
 */
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "gui/base/HauptMenue.h"
#include "gui/reports/DiagrammAnzeige.h"
#include "gui/reports/Graphiken.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"
#include "support/LebendeObjekte.h"
#include "support/MenueNachDialog.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/TexteTest.h"
#include "support/WechselUmgebung.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QtCharts/QChart>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

using Art = Graphiken::Art;

namespace {

// Decodes as UTF-8, so that a name with an umlaut, such as Märklin, arrives whole whatever the
// local encoding is.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// TearDown and the tests that sweep over the charts loop over this list. A kind missing here would
// stay open into the next test and go unchecked there.
const Art alle[] = {Art::Ausgaben, Art::Einnahmen, Art::AktWert, Art::KatPreis, Art::KaufPreis};

// A program database on SQLite with settings and the clock on 15 March 2025; four dealers,
// three eras, two makers and a category tree: Loks (Dampf, Diesel), Wagen.
class GraphikenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        // Charts run up to the current month, so the expected number of positions and the month
        // names hold only under this clock.
        uhr = std::make_unique<TestUmgebung::FesteUhr>(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
        // The program's tables without its seed rows, so that the popups hold ours alone.
        db = std::make_unique<TestUmgebung::FrischeDatenbank>(gb::DBTyp::SQLite);
        // A failure here ends SetUp and skips the test body, but googletest still runs TearDown,
        // which then meets a null fabrik.
        ASSERT_TRUE(DBSchema::Erstelle(db->db.get(), gb::DBTyp::SQLite));
        db->AlsGlobale();
        u.MitVoreinstellungen();
        // Prices are handed over in minor units. With two decimals a price of 1250 counts as 12.50
        // in the charts.
        GlobaleDaten::VorEin->SetWaehrungNachstellen(s("2"));
        // With this on, closing a window stores its selections, which the tests on storing and
        // restoring need.
        GlobaleDaten::FensterStatusSpeichern = true;
        fabrik = std::make_unique<ModellFabrik>(*db->db);
        for (const char *h : {"Alpha", "Beta", "Gamma", "Delta"})
            fabrik->Vorgabe(s("Haendler"), s(h));
        for (const char *e : {"I", "II", "III"})
            fabrik->Vorgabe(s("Epoche"), s(e));
        maerklin = fabrik->Vorgabe(s("Hersteller"), s("Märklin"));
        roco = fabrik->Vorgabe(s("Hersteller"), s("Roco"));
        // The arguments are level, parent, number and name. Dampf and Diesel hang under number 1
        // (Loks), while Wagen stays without children, which the cascade tests rely on.
        fabrik->Kategorie(1, s("Top"), s("1"), s("Loks"));
        fabrik->Kategorie(1, s("Top"), s("2"), s("Wagen"));
        fabrik->Kategorie(2, s("1"), s("11"), s("Dampf"));
        fabrik->Kategorie(2, s("1"), s("12"), s("Diesel"));
    }
    void TearDown() override
    {
        // The windows go first: closing one stores its selections through VorEin, so the settings
        // must still be alive.
        for (Art a : alle)
            if (Graphiken *g = Graphiken::Offen(a))
                g->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobaleDaten::FensterStatusSpeichern = false;
        // The global pointer is cleared before u.vor frees the settings, so that it never points
        // at a destroyed object.
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        fabrik.reset();
        db->db->Close();
        uhr.reset();
    }

    // Closes the window and has its deletion carried out at once. The pointer passed in is dead
    // afterwards; callers fetch a new window with Instanz.
    static void schliesse(Graphiken *g)
    {
        g->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Reads entry n stored under the chart's own settings key. The text stays empty when nothing
    // was stored.
    QString wert(Art a, int n)
    {
        QString t;
        GlobaleDaten::VorEin->GetFensterWert(QLatin1String(Diagramme::Konfig(a).key), n, t);
        return t;
    }
    // Whether the window shows the stale state, all four parts of it agreeing.
    static bool veraltet(Graphiken *g)
    {
        // The state of the update button is the reference that the other parts are compared with.
        // The checks are not fatal, so a disagreement is reported and the caller still gets an
        // answer.
        const bool v = g->Aktualisieren()->isEnabled();
        EXPECT_EQ(g->Aktualisieren()->isDefault(), v);
        EXPECT_EQ(!g->Schliessen()->isEnabled(), v);
        EXPECT_EQ(!g->Schliessen()->isDefault(), v);
        // isHidden reads the widget's own flag, whereas isVisible would be false as long as the
        // window itself is not shown, and some tests ask before show.
        EXPECT_EQ(!g->Hinweis()->isHidden(), v);
        EXPECT_EQ(StandardKnoepfe::Standard(g), v ? g->Aktualisieren() : g->Schliessen());
        return v;
    }

    // Members are destroyed in reverse order, so the factory goes before the database it works on,
    // even if TearDown did not reset it.
    std::unique_ptr<TestUmgebung::FesteUhr> uhr;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    WechselUmgebung u;
    std::unique_ptr<ModellFabrik> fabrik;
    QString maerklin, roco;
};

} // namespace

TEST_F(GraphikenTest, EachChartIsItsOwnWindowOverOneForm)
{
    // Holds what differs between the charts. The rest of the loop expects the same of all five,
    // since they are one form with different settings.
    struct Fall
    {
        Art art;
        const char *titel;
        bool ersatzteile;
        QColor farbe;
        // The expected left edge of the third category popup less 250: for the costs 89 + 250 =
        // 339.
        int kategorieLinks;
    };
    const Fall faelle[] = {
        {Art::Ausgaben, "Costs", true, QColor(0xFF, 0x00, 0x80), 89},
        {Art::Einnahmen, "Earn", false, QColor(0x00, 0xFF, 0x80), 89},
        {Art::AktWert, "Price", false, QColor(0x00, 0x80, 0xC0), 88},
        {Art::KatPreis, "Catalog Price", false, QColor(0xFF, 0x00, 0x00), 88},
        {Art::KaufPreis, "Purchase Price", false, QColor(0x40, 0x80, 0x00), 89},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.titel);
        Graphiken *g = Graphiken::Instanz(f.art);
        // A second request must return the open window, not build another.
        EXPECT_EQ(Graphiken::Instanz(f.art), g);
        EXPECT_EQ(g->windowTitle(), QLatin1String(f.titel));
        EXPECT_EQ(g->Ersatzteile() != nullptr, f.ersatzteile);
        EXPECT_EQ(g->Ansicht()->ZeilenAnzahl(), 2);
        EXPECT_EQ(g->Ansicht()->AnzeigeText(0), Resourcen::ResMonatlich());
        EXPECT_EQ(g->Ansicht()->AnzeigeText(1), Resourcen::ResJaehrlich());
        EXPECT_EQ(g->Haendler()->ZeilenAnzahl(), 5); // the empty row and four dealers
        EXPECT_EQ(g->Kategorie(3)->x(), f.kategorieLinks + 250);
        EXPECT_EQ(g->centralWidget()->minimumWidth() <= 820, true);
        EXPECT_EQ(g->minimumWidth(), 820);
        EXPECT_EQ(g->Anzeige()->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(StandardKnoepfe::Abbrechen(g), g->Schliessen());
        EXPECT_FALSE(g->FarbVorgabe()->isVisible());
        EXPECT_FALSE(veraltet(g)); // nothing stored: everything on row 0, as noted

        g->show();
        g->Aktualisiere();
        EXPECT_TRUE(g->InArbeit()->isHidden());
        EXPECT_EQ(g->Anzeige()->Farbe(), f.farbe);
        // The empty catalogue: the empty position and this month.
        EXPECT_EQ(g->Anzeige()->Werte(), (QList<double> {0, 0}));
        schliesse(g);
        // Offen only looks a window up and, unlike Instanz, does not build one, so null shows that
        // the closed window was forgotten.
        EXPECT_EQ(Graphiken::Offen(f.art), nullptr);
    }
}

TEST_F(GraphikenTest, ChangedFiltersAskForAnUpdateUntilSetBack)
{
    // The costs chart is the one with the spare parts box, so every kind of filter can be tried on
    // it.
    Graphiken *g = Graphiken::Instanz(Art::Ausgaben);
    g->show();
    g->Aktualisiere();
    ASSERT_FALSE(veraltet(g));
    // Setting a filter back must clear the stale state without a redraw. The window therefore has
    // to compare with the selections last drawn; a flag set on each change would fail here.
    const auto pruefe = [&](const char *was, const std::function<void()> &aendern,
                            const std::function<void()> &zurueck) {
        SCOPED_TRACE(was);
        aendern();
        EXPECT_TRUE(veraltet(g));
        zurueck();
        EXPECT_FALSE(veraltet(g));
    };
    // Of the category popups only level 1 takes part, because the deeper ones hold nothing but the
    // empty row until a parent is chosen.
    for (PopupMenu *p :
         {g->Ansicht(), g->Haendler(), g->Epoche(), g->Hersteller(), g->Ort(), g->Kategorie(1)})
        pruefe(
            qPrintable(p->objectName()), [p] { p->SetzeIndex(1); }, [p] { p->SetzeIndex(0); });
    pruefe(
        "Ersatzteile", [g] { g->Ersatzteile()->setChecked(true); },
        [g] { g->Ersatzteile()->setChecked(false); });

    // Update computes with the new filters and the chart is current again.
    g->Ansicht()->SetzeIndex(1);
    // Checked before the click, as a disabled button would ignore it.
    ASSERT_TRUE(veraltet(g));
    QTest::mouseClick(g->Aktualisieren(), Qt::LeftButton);
    EXPECT_FALSE(veraltet(g));
    // Row 1 of the view popup is the yearly view, so the axis shows that the redraw took the new
    // selection.
    EXPECT_TRUE(g->Achse().jaehrlich);
}

TEST_F(GraphikenTest, CategoryPopupsCascadeByRowPosition)
{
    Graphiken *g = Graphiken::Instanz(Art::KaufPreis);
    // The empty row, Loks and Wagen.
    EXPECT_EQ(g->Kategorie(1)->ZeilenAnzahl(), 3);
    EXPECT_TRUE(g->Kategorie(1)->isEnabled());
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(g->Kategorie(i)->ZeilenAnzahl(), 1) << i;
        EXPECT_FALSE(g->Kategorie(i)->isEnabled()) << i;
    }
    g->Kategorie(1)->SetzeIndex(1); // Loks
    EXPECT_EQ(g->Kategorie(2)->ZeilenAnzahl(), 3);
    EXPECT_EQ(g->Kategorie(2)->AnzeigeText(1), s("Dampf"));
    EXPECT_TRUE(g->Kategorie(2)->isEnabled());
    EXPECT_EQ(g->Kategorie(2)->Index(), 0);
    // Row 2 is chosen because it exists under Loks but not under Wagen. The change of parent on
    // the next line must drop it to the empty row.
    g->Kategorie(2)->SetzeIndex(2); // Diesel
    g->Kategorie(1)->SetzeIndex(2); // Wagen: no children, the row position cannot stay
    EXPECT_EQ(g->Kategorie(2)->ZeilenAnzahl(), 1);
    EXPECT_EQ(g->Kategorie(2)->Index(), 0);
    EXPECT_FALSE(g->Kategorie(2)->isEnabled());
    g->Kategorie(5)->SetzeIndex(0); // asks for level 6: nothing happens
    EXPECT_EQ(g->Kategorie(5)->ZeilenAnzahl(), 1);

    // A category filter reaches the computation as the row's number.
    g->Kategorie(1)->SetzeIndex(1);
    g->Kategorie(2)->SetzeIndex(2);
    // Popups count their levels from 1, the filter's array from 0: kategorie[1] is level 2, where
    // row 2 is Diesel with the number 12. Level 3 was left on its empty row and so must not be
    // set.
    const Diagramme::Filter f = g->Filter();
    EXPECT_EQ(f.popups.kategorie[0].tag, s("1"));
    EXPECT_EQ(f.popups.kategorie[1].tag, s("12"));
    EXPECT_FALSE(f.popups.kategorie[2].gesetzt());
}

TEST_F(GraphikenTest, SelectionsAreStoredAtClosingAndComeBackAtOpening)
{
    Graphiken *g = Graphiken::Instanz(Art::Ausgaben);
    g->Ansicht()->SetzeIndex(1);
    g->Haendler()->SetzeIndex(3);
    g->Epoche()->SetzeIndex(2);
    g->Ersatzteile()->setChecked(true);
    g->Kategorie(1)->SetzeIndex(1);
    g->Kategorie(2)->SetzeIndex(2);
    schliesse(g);
    // Entry 1 is the view, 4 and 5 are the first two category levels, 9 the spare parts box, 10
    // the dealer and 11 the era. Rows are stored, not numbers: Diesel is kept as 2 although its
    // number is 12.
    EXPECT_EQ(wert(Art::Ausgaben, 1), s("1"));
    EXPECT_EQ(wert(Art::Ausgaben, 4), s("1"));
    EXPECT_EQ(wert(Art::Ausgaben, 5), s("2"));
    EXPECT_EQ(wert(Art::Ausgaben, 9), s("1"));
    EXPECT_EQ(wert(Art::Ausgaben, 10), s("3"));
    EXPECT_EQ(wert(Art::Ausgaben, 11), s("2"));

    g = Graphiken::Instanz(Art::Ausgaben);
    EXPECT_EQ(g->Ansicht()->Index(), 1);
    EXPECT_EQ(g->Haendler()->Index(), 3);
    EXPECT_EQ(g->Epoche()->Index(), 2);
    EXPECT_TRUE(g->Ersatzteile()->isChecked());
    EXPECT_EQ(g->Kategorie(1)->Index(), 1);
    EXPECT_EQ(g->Kategorie(2)->Index(), 2); // the path comes back level by level
    // Restoring moves the popups as well, yet the window must not come up asking for an update.
    EXPECT_FALSE(veraltet(g));
    schliesse(g);

    // The other charts number dealer and era 9 and 10.
    g = Graphiken::Instanz(Art::Einnahmen);
    g->Haendler()->SetzeIndex(3);
    g->Epoche()->SetzeIndex(2);
    schliesse(g);
    EXPECT_EQ(wert(Art::Einnahmen, 9), s("3"));
    EXPECT_EQ(wert(Art::Einnahmen, 10), s("2"));
    // Without a spare parts box everything from entry 9 on moves down by one, so nothing lands in
    // entry 11.
    EXPECT_EQ(wert(Art::Einnahmen, 11), QString());
}

TEST_F(GraphikenTest, StoredRowsThatNoLongerFitSelectTheFirstRow)
{
    // The entries are written before Instanz, because the window reads them while it is being
    // built.
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    const QString key = s("AktWertGraph");
    vor->SetFensterWert(key, 1, s("7")); // no such view
    vor->SetFensterWert(key, 2, s("99")); // a maker deleted since
    vor->SetFensterWert(key, 4, s("2")); // Wagen
    vor->SetFensterWert(key, 5, s("2")); // below Wagen there is no second row
    vor->SetFensterWert(key, 9, s("-3"));
    vor->SetFensterWert(key, 10, s("abc"));
    Graphiken *g = Graphiken::Instanz(Art::AktWert);
    EXPECT_EQ(g->Ansicht()->Index(), 0);
    EXPECT_EQ(g->Hersteller()->Index(), 0);
    // The one entry that fits. It also proves that the key is right and the entries were read,
    // which the zeros around it could not show.
    EXPECT_EQ(g->Kategorie(1)->Index(), 2);
    EXPECT_EQ(g->Kategorie(2)->Index(), 0);
    EXPECT_EQ(g->Haendler()->Index(), 0);
    EXPECT_EQ(g->Epoche()->Index(), 0);
    g->Aktualisiere();
    EXPECT_FALSE(veraltet(g));
}

TEST_F(GraphikenTest, TheChartKeepsEveryMonthAndShowsValuesOnHover)
{
    fabrik->Modell({{s("Anzahl"), 2},
                    {s("KaufPreis"), 1250},
                    {s("KaufDatum"), ModellFabrik::Datum(2021, 2, 10)}});
    fabrik->Modell({{s("Anzahl"), 1},
                    {s("KaufPreis"), 99},
                    {s("KaufDatum"), ModellFabrik::Datum(2024, 2, 10)}});
    Graphiken *g = Graphiken::Instanz(Art::Ausgaben);
    g->show();
    g->Aktualisiere();
    DiagrammAnzeige *a = g->Anzeige();
    // From February 2021 to March 2025, after the empty position: five "Feb." among them.
    const QStringList k = a->Kategorien();
    // February 2021 to February 2025 is 49 months, March makes 50, and the empty position in front
    // makes 51. February 2021 therefore stands at 1 and February 2024, 36 months later, at 37.
    ASSERT_EQ(k.size(), 51);
    // The labels are distinct although the visible month names repeat; Sichtbar gives back the
    // text that is shown.
    EXPECT_EQ(QSet<QString>(k.cbegin(), k.cend()).size(), 51);
    // Taken from the locale, since the short month name depends on the language the tests run
    // under.
    const QString feb = QLocale().monthName(2, QLocale::ShortFormat);
    EXPECT_EQ(DiagrammAnzeige::Sichtbar(k.at(1)), feb);
    EXPECT_EQ(DiagrammAnzeige::Sichtbar(k.at(37)), feb);
    EXPECT_EQ(DiagrammAnzeige::Sichtbar(k.at(0)), QString());
    // Quantity times price in minor units: 2 x 1250 = 2500, charted as 25.00. The single model for
    // 99 gives 0.99.
    EXPECT_EQ(a->Werte().at(1), 25.0);
    EXPECT_EQ(a->Werte().at(37), 0.99);
    EXPECT_EQ(a->HoverText(1), feb + s(": ") + QLocale().toString(25.0, 'f', 2));
    // At the narrowest width of the window every label is whole.
    g->resize(g->minimumSize());
    // Lets the layout follow the new size before the chart is drawn and asked about its labels.
    QCoreApplication::processEvents();
    a->Bild();
    EXPECT_FALSE(a->LabelsGekuerzt());

    // A redraw replaces the series and the axes instead of adding to them.
    for (int i = 0; i < 3; ++i)
        g->Aktualisiere();
    // Four draws have taken place by now, so a draw that only added would leave four series.
    EXPECT_EQ(a->chart()->series().size(), 1);
    EXPECT_EQ(a->chart()->axes().size(), 2);
}

namespace {

// The value axis's labels as the chart draws them: the numbers among the chart's texts.
QList<double> achsenWerte(DiagrammAnzeige &a)
{
    QStringList texte;
    // The scene also holds titles and category labels. Hidden items are passed over, as they are
    // not part of what the user sees.
    for (QGraphicsItem *i : a.scene()->items())
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(i); t && t->isVisible())
            texte << t->toPlainText();
    QList<double> werte;
    QSet<QString> gesehen;
    for (const QString &t : texte) {
        bool ok = false;
        const double w = t.toDouble(&ok);
        if (!ok)
            continue;
        // The texts are compared, not the numbers: marks at 0.3 and 0.4 written without decimals
        // would both read 0 and be caught here.
        EXPECT_FALSE(gesehen.contains(t)) << "repeated label " << t.toStdString();
        gesehen.insert(t);
        werte << w;
    }
    // The scene does not return its items in axis order. Sorted, the first and last entries are
    // the ends of the axis.
    std::sort(werte.begin(), werte.end());
    return werte;
}

} // namespace

// Whatever the range, from no sales at all to millions, each mark of the value axis has a
// label of its own that reads as its value.
TEST(DiagrammAnzeige, ValueAxisLabelsAreDistinctValuesAtAnyRange)
{
    // Includes a range of zero width, ranges far below one, one below zero and one above a
    // million, where a fixed number of decimals would repeat labels or misstate values.
    const QList<double> faelle[] = {
        {0, 0, 0}, {0, 0.3}, {0, 1}, {0, 2, 3}, {-0.4, 0}, {0, 0.01}, {0, 1234567.89},
    };
    for (const QList<double> &werte : faelle) {
        DiagrammAnzeige a;
        a.resize(600, 400);
        GraphikAchse::ChartDaten d;
        // One label for each value: ma, mb, mc. The leading letter keeps achsenWerte from counting
        // them as marks.
        for (qsizetype i = 0; i < werte.size(); ++i)
            d.labels << s("m") + QString(QChar(char16_t(u'a' + i)));
        d.werte = werte;
        d.farbe = Qt::red;
        a.Zeige(d);
        a.show();
        QCoreApplication::processEvents();
        const QList<double> achse = achsenWerte(a);
        // Fatal, because first and last below must not be called on an empty list.
        ASSERT_GE(achse.size(), 2);
        // The outer marks have to enclose the data: for {-0.4, 0} the lowest may not lie above
        // -0.4.
        EXPECT_LE(achse.first(), *std::min_element(werte.cbegin(), werte.cend()));
        EXPECT_GE(achse.last(), *std::max_element(werte.cbegin(), werte.cend()));
    }
}

// Every chart window over an empty collection (no sales, no purchases) labels its axis so.
TEST_F(GraphikenTest, EveryChartOfAnEmptyCollectionLabelsItsAxisWithDistinctValues)
{
    for (Art art : alle) {
        Graphiken *g = Graphiken::Instanz(art);
        g->show();
        g->Aktualisiere();
        QCoreApplication::processEvents();
        // The view is on its monthly default, so the category labels are month names and stay out
        // of the list. achsenWerte itself reports repeated labels; only the count is left to check
        // here.
        const QList<double> achse = achsenWerte(*g->Anzeige());
        EXPECT_GE(achse.size(), 2) << g->windowTitle().toStdString();
        schliesse(g);
    }
}

TEST(DiagrammAnzeige, RepeatedAndEmptyLabelsStayDistinct)
{
    // Repeats both a month and the empty label, the latter once at the start and once in the
    // middle.
    const QStringList ein = {"", "2021", "Feb.", "Feb.", "", "Feb."};
    const QStringList aus = DiagrammAnzeige::EindeutigeLabels(ein);
    ASSERT_EQ(aus.size(), ein.size());
    EXPECT_EQ(QSet<QString>(aus.cbegin(), aus.cend()).size(), ein.size());
    for (qsizetype i = 0; i < ein.size(); ++i) {
        // Even an empty label needs some content to be distinct, yet Sichtbar must turn it back
        // into the empty text.
        EXPECT_FALSE(aus.at(i).isEmpty());
        EXPECT_EQ(DiagrammAnzeige::Sichtbar(aus.at(i)), ein.at(i));
    }
}

TEST_F(GraphikenTest, AClosedWindowIsNeverRefreshedOrBuiltByTheRefresh)
{
    fabrik->Modell({{s("Anzahl"), 1},
                    {s("VerkaufsPreis"), 100},
                    {s("VerkaufsDatum"), ModellFabrik::Datum(2025, 3, 1)}});
    Graphiken *g = Graphiken::Instanz(Art::Einnahmen);
    g->show();
    g->Aktualisiere();
    // The empty position and March 2025, the only month from the first sale to the fixed date. The
    // second sale then adds 2.00 to the 1.00.
    EXPECT_EQ(g->Anzeige()->Werte(), (QList<double> {0, 1}));
    fabrik->Modell({{s("Anzahl"), 1},
                    {s("VerkaufsPreis"), 200},
                    {s("VerkaufsDatum"), ModellFabrik::Datum(2025, 3, 2)}});
    DialogHilfsroutinen::AktualisiereFenster(); // a model was saved
    EXPECT_EQ(g->Anzeige()->Werte(), (QList<double> {0, 3}));

    GlobaleDaten::FensterStatusSpeichern = false; // at quit the open flag's row stays set
    // Closed without delivering the deletion, so that g can still be called below.
    g->close();
    EXPECT_EQ(Graphiken::Offen(Art::Einnahmen), nullptr);
    // The database still says open while the settings object says closed. The refresh below must
    // not build a window from that leftover row.
    ASSERT_EQ(OffenFlag(*db->db, s("EinnahmenGraph")), s("1"));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(s("EinnahmenGraph")));
    g->Aktualisiere(); // not yet deleted: still nothing happens
    DialogHilfsroutinen::AktualisiereFenster();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Graphiken::Offen(Art::Einnahmen), nullptr);
}

// Every chart that a chart window made goes with the window: each opening used to leave one
// behind.
TEST_F(GraphikenTest, AClosedChartWindowLeavesNoChartBehind)
{
    fabrik->Modell({{s("Anzahl"), 1},
                    {s("KaufPreis"), 100},
                    {s("KaufDatum"), ModellFabrik::Datum(2025, 3, 1)}});
    LebendeObjekte objekte;
    for (Art a : alle) {
        Graphiken *g = Graphiken::Instanz(a);
        g->show();
        g->Aktualisiere();
        // One chart in each round shows that neither an earlier window nor the redraw left another
        // alive.
        EXPECT_EQ(objekte.Anzahl<QChart>(), 1);
        schliesse(g);
    }
    EXPECT_EQ(objekte.Anzahl<QChart>(), 0);
}

TEST_F(GraphikenTest, MenusOfAChartComeBackWholeAfterEveryKindOfDialog)
{
    Graphiken *g = Graphiken::Instanz(Art::KatPreis);
    g->show();
    MenueNachDialog::PruefeDialoge(g,
                                   MenueNachDialog::ExportImport() + MenueNachDialog::Datenbank());
    g->close();
}

TEST_F(GraphikenTest, MenuItemsAreFoundByName)
{
    Graphiken *g = Graphiken::Instanz(Art::KatPreis);
    struct Fall
    {
        const char *name;
        MenuItem::Klasse klasse;
    };
    for (const Fall &f : {Fall {"AblageBeenden", MenuItem::Klasse::QuitMenuItem},
                          Fall {"BearbeitenVoreinstellungen", MenuItem::Klasse::PrefsMenuItem},
                          Fall {"AppleAbout", MenuItem::Klasse::AppleMenuItem},
                          Fall {"LokalNeu", MenuItem::Klasse::MenuItem}}) {
        // Fatal, since the item is dereferenced next.
        MenuItem *m = g->Menue(QLatin1String(f.name));
        ASSERT_NE(m, nullptr) << f.name;
        EXPECT_EQ(m->Name(), QLatin1String(f.name));
        EXPECT_EQ(m->Art(), f.klasse) << f.name;
    }
    // Several entries share this name; the second argument picks one by its index.
    EXPECT_EQ(g->Menue(s("WebFetch"), 3)->Index(), 3);
    g->Menue(s("AblageDrucken"))->SetEnabled(false);
    g->EnableMenuItems();
    EXPECT_TRUE(g->Menue(s("AblageDrucken"))->Enabled());
    EXPECT_TRUE(g->Menue(s("ExportierenDatei"))->Enabled());
    // Close from the menu closes the chart.
    EXPECT_TRUE(g->MenuAction(s("AblageSchliessen"), 0));
    EXPECT_EQ(Graphiken::Offen(Art::KatPreis), nullptr);
    // An action the window does not handle is answered with false. The window opened here is left
    // to TearDown.
    EXPECT_FALSE(Graphiken::Instanz(Art::KaufPreis)->MenuAction(s("EditCopy"), 0));
}

// Builds on TexteTest instead of GraphikenTest, so the database and the clock set up above do not
// apply here.
class GraphikenTexte : public TexteTest
{
};

TEST_P(GraphikenTexte, EveryTextOfEveryChartWindowIsWhole)
{
    for (Art a : alle) {
        Graphiken *g = Graphiken::Instanz(a);
        g->show();
        g->Aktualisiere();
        Pruefe(*g);
    }
}

// Runs the test once for false and once for true; TexteTest::Sprache supplies the name of each
// run.
INSTANTIATE_TEST_SUITE_P(Sprachen, GraphikenTexte, ::testing::Bool(), TexteTest::Sprache);
