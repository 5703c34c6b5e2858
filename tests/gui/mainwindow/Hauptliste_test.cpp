/*
 * Drives the main list's binding through a real list widget, four buttons, a count label and a
 * busy indicator, over a fresh database for each test. A test typically chooses the columns,
 * creates models through the factory, builds the list, and then acts by mouse, keyboard or direct
 * call. What it checks is the visible cells, the button states and the rows left in the database.
 * The preferences, the database and the caches are reached through globals, so set-up and
 * tear-down must install and remove them in a fixed order. Rows come back in no promised order
 * until a sort column is set, so tests either sort first or find a row by its ID.
 */
#include "gui/mainwindow/Hauptliste.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/mainlist/ModellListeEreignisse.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "framework/Hooks.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/CopyListe.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// The literals are read as UTF-8, so that names with umlauts such as "Länge" match the column
// keys.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// The main window's parts in a plain widget, a fresh database of the parameter's kind open as
// the program's database, and the binding over them.
class HauptlisteTest : public ::testing::TestWithParam<int>
{
protected:
    // Builds from the bottom up: schema and ID sequence, then the globals that point at them, then
    // the widgets, and last the binding, which needs all of these in place.
    void SetUp() override
    {
        // Must come first: without a server for this kind nothing below is created. TearDown still
        // runs after a skip and then meets null pointers, which its resets tolerate.
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        QGuiApplication::clipboard()->clear();
        frisch = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        ASSERT_TRUE(DBSchema::Erstelle(frisch->db.get(), GetParam()));
        Hilfsroutinen::ErzeugeIDSequenz(*frisch->db);
        frisch->AlsGlobale();
        vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = vor.get();
        // These settings fix the texts the tests expect: with two decimals, a comma and a point
        // for thousands, a stored 123456 reads "1.234,56".
        vor->SetWaehrungTrenn(s(","));
        vor->SetWaehrungTausender(s("."));
        vor->SetWaehrungNachstellen(s("2"));
        vor->SetDatumFormat(0);
        Hilfsroutinen::LadeUniqueID(GlobaleDaten::DB(), true);
        GlobaleDaten::FensterStatusSpeichern = true;
        fabrik = std::make_unique<ModellFabrik>(*frisch->db);

        // The window owns the list, the label and the buttons as their Qt parent; the pointers in
        // teile are borrowed and dangle once the window is destroyed.
        fenster = std::make_unique<QWidget>();
        fenster->resize(900, 600);
        teile.liste = new CopyListe(fenster.get());
        teile.liste->setGeometry(10, 10, 880, 400);
        teile.anzahlAus = new QLabel(fenster.get());
        teile.inArbeit = new QWidget(fenster.get());
        teile.inArbeit->hide();
        teile.einfuegen = new QPushButton(s("Insert"), fenster.get());
        teile.aendern = new QPushButton(s("Change"), fenster.get());
        teile.loeschen = new QPushButton(s("Delete"), fenster.get());
        teile.kopieren = new QPushButton(s("Copy"), fenster.get());
        // Reads the member when it is called, not now, so a test can fill in einfuegeWerte after
        // set-up and before it calls Einfuege().
        teile.einfuegeWerte = [this] { return einfuegeWerte; };
        // The rebuild that the list asks for itself, after a delete or a paste for example. Only
        // these are counted; a test's own Baue() leaves neuAufbauten alone.
        teile.aktualisiere = [this] {
            ++neuAufbauten;
            liste->Aktualisiere(filter);
        };
        liste = std::make_unique<Hauptliste>(teile);
        fenster->show();
    }
    // Takes things down in reverse: the editor while list, preferences and database still exist,
    // then the binding before the widgets it works on, and the database last.
    void TearDown() override
    {
        if (ModellBearbeiten *e = ModellBearbeiten::Offen()) {
            e->close();
            delete e;
        }
        // The hook may hold references to a test's local variables, so it must not outlive that
        // test.
        CMRoutinen::SetzeZeige(nullptr);
        liste.reset();
        fenster.reset();
        GlobaleDaten::FensterStatusSpeichern = false;
        // The global is a plain pointer to what vor owns, so it is cleared before the object goes.
        GlobaleDaten::VorEin = nullptr;
        vor.reset();
        fabrik.reset();
        frisch.reset();
    }

    gb::Datenbank &db() { return *frisch->db; }
    bool pg() const { return GetParam() == gb::DBTyp::PostgreSQL; }
    CopyListe &box() { return *teile.liste; }

    // The main list shows these fields, in this order.
    void Spalten(const QStringList &titel)
    {
        // Replaces the columns of area 1 as a whole, so the column index in a test equals the
        // position in titel. Positions are stored from 1, and the headings are read again
        // afterwards because they were set up from the old rows.
        db().SQLExecute(s("DELETE FROM ListenAusgabe WHERE Bereich = 1"));
        for (int i = 0; i < titel.size(); ++i)
            fabrik->ListenSpalte(i + 1, titel.at(i), 1);
        liste->ErstelleModellTitel();
    }
    bool Baue() { return liste->Aktualisiere(filter); }
    // Searches the German keys, not the headings on screen, so it works in whatever language these
    // are shown. An unknown name gives -1.
    int Spalte(const char *titel) const { return int(liste->TitelNamen().indexOf(s(titel))); }
    QStringList SpalteTexte(int spalte)
    {
        QStringList out;
        for (int r = 0; r < box().ZeilenAnzahl(); ++r)
            out << box().Zelle(r, spalte);
        return out;
    }
    // The ID of a row lies one past the last visible column: with four columns shown, cells 0 to 3
    // are visible and cell 4 holds the ID. The item model itself offers no index for it.
    QStringList IDs() { return SpalteTexte(box().SpaltenAnzahl()); }
    int Anzahl(const char *tabelle)
    {
        return db().SelectWert(s("SELECT COUNT(*) FROM %1").arg(s(tabelle))).toInt();
    }
    // One digit for each button in the order Insert, Change, Delete, Copy, so "1010" means that
    // Insert and Delete are enabled.
    QString Knoepfe() const
    {
        QString out;
        for (QPushButton *k : {teile.einfuegen, teile.aendern, teile.loeschen, teile.kopieren})
            out += k->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }
    // Sends a real click to the header, 5 pixels inside the left edge of the section. The section
    // has to be scrolled into view and wider than that, or the click lands elsewhere.
    void KlickeKopf(int spalte)
    {
        QHeaderView *kopf = box().header();
        const QPoint p(kopf->sectionViewportPosition(spalte) + 5, kopf->height() / 2);
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, p);
    }
    // The point is in viewport coordinates and is meant for a row that exists and is scrolled into
    // view.
    QPoint ZeilenPunkt(int zeile)
    {
        return box().visualRect(box().Modell()->ZeilenIndex(zeile)).center();
    }
    // Encodes a plain picture in memory. PNG loses nothing, so a painting test can look for
    // exactly this colour again.
    static QByteArray Png(QColor farbe, QSize groesse = QSize(40, 20))
    {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(farbe);
        QByteArray daten;
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
        return daten;
    }

    std::unique_ptr<TestUmgebung::FrischeDatenbank> frisch;
    std::unique_ptr<Voreinstellungen> vor;
    std::unique_ptr<ModellFabrik> fabrik;
    std::unique_ptr<QWidget> fenster;
    HauptlisteTeile teile;
    std::unique_ptr<Hauptliste> liste;
    // Used by Baue() and by the list's own rebuilds alike; a change takes effect with the next
    // build.
    ModellListe::FilterWerte filter;
    ModelleAktionen::EinfuegeWerte einfuegeWerte;
    int neuAufbauten = 0;
};

// Runs every test of the fixture for both kinds of database; where they differ, a test branches on
// pg().
INSTANTIATE_BOTH_KINDS(HauptlisteTest);

TEST_P(HauptlisteTest, BuildShowsTheTableWithHiddenIdsAlignmentsHeadingsAndCount)
{
    // Checks the item model after each of its signals until the test ends; in Fatal mode an
    // inconsistency aborts the whole program instead of failing one expectation.
    QAbstractItemModelTester pruefer(box().Modell(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    Spalten({s("Baureihe"), s("Kaufpreis"), s("Gesupert"), s("Länge")});
    const QString a = fabrik->Modell({{s("Baureihe"), s("BR 01")}, {s("KaufPreis"), 123456}});
    const QString b = fabrik->Modell({{s("Baureihe"), s("BR 50")}, {s("Gesupert"), true}});
    ASSERT_TRUE(Baue());

    ASSERT_EQ(box().SpaltenAnzahl(), 4);
    EXPECT_EQ(box().Ueberschrift(1), s("Kaufpreis"));
    EXPECT_EQ(box().ZeilenAnzahl(), 2);
    EXPECT_EQ(liste->GetListAnzahl(), 2);
    // The table is shown as it is: no row of the list box's own.
    EXPECT_NE(box().Quelle(), nullptr);
    // No sort column is set, so the rows are looked up by ID rather than assumed to stand in the
    // order of insertion.
    const int ra = int(IDs().indexOf(a));
    const int rb = int(IDs().indexOf(b));
    ASSERT_GE(ra, 0);
    ASSERT_GE(rb, 0);
    EXPECT_EQ(liste->GetID(ra), a);
    // Prices are stored in hundredths: 123456 is shown as 1.234,56.
    EXPECT_EQ(box().Zelle(ra, 1), s("1.234,56"));
    EXPECT_EQ(box().Zelle(rb, 2), s("X"));
    // A true flag is shown as X and a false one as an empty cell, as the next check on the other
    // row confirms.
    EXPECT_EQ(box().Zelle(ra, 2), QString());
    const auto ausrichtung = [&](int r, int sp) {
        return Qt::Alignment(
            box().Modell()->data(box().Modell()->index(r, sp), Qt::TextAlignmentRole).toInt());
    };
    EXPECT_TRUE(ausrichtung(ra, 1) & Qt::AlignRight);
    EXPECT_TRUE(ausrichtung(rb, 2) & Qt::AlignHCenter);
    EXPECT_TRUE(ausrichtung(ra, 0) & Qt::AlignLeft);
    // Columns 0 to 3 are the visible ones; the ID column behind them must stay out of the view's
    // reach.
    EXPECT_FALSE(box().Modell()->index(0, 4).isValid());
    EXPECT_EQ(teile.anzahlAus->text(), s("2 Records"));
    EXPECT_TRUE(teile.inArbeit->isHidden());
    // After a build nothing is selected: only Insert.
    EXPECT_EQ(Knoepfe(), s("1000"));

    // Heading clicks go through the table while the tester watches.
    KlickeKopf(1);
    // The second click on the same heading reverses the direction, so the tester sees a sort both
    // ways.
    KlickeKopf(1);
    EXPECT_EQ(box().ZeilenAnzahl(), 2);
}

TEST_P(HauptlisteTest, HeadingsFollowTheLanguageAndTheCategoryNames)
{
    // German keys, English headings in the English variant.
    Spalten({s("Kategorie 1"), s("Baureihe")});
    // Spalten() has already loaded the headings, so changing the table alone shows nothing; the
    // titles have to be built again after this.
    db().SQLExecute(s("UPDATE ListenAusgabe SET FeldEnglisch = 'Series' WHERE FeldDeutsch = ?"),
                    {s("Baureihe")});
    liste->ErstelleModellTitel();
    const int k1 = Spalte("Kategorie 1");
    // Still found under its German key, although the heading on screen is now "Series".
    const int br = Spalte("Baureihe");
    ASSERT_EQ(k1, 0);
    ASSERT_EQ(br, 1);
    EXPECT_EQ(box().Ueberschrift(br), s("Series"));
    EXPECT_EQ(box().Ueberschrift(k1), s("Categorie 1"));
    vor->SetKategorienName(1, s("Status"));
    // Updates the category headings alone, without a rebuild of rows or titles. The key in
    // TitelNamen() stays "Kategorie 1", so lookups by name do not depend on what the user calls a
    // category.
    liste->SetzeKategorienTitel();
    EXPECT_EQ(box().Ueberschrift(k1), s("Status"));
    EXPECT_EQ(liste->TitelNamen().at(k1), s("Kategorie 1"));
}

TEST_P(HauptlisteTest, HeadingClickSortsByValueStablyBothWaysAndTheSelectionFollows)
{
    Spalten({s("Baureihe"), s("Kaufpreis"), s("Kaufdatum"), s("Länge")});
    const QString billig = fabrik->Modell({{s("Baureihe"), s("A")}, {s("KaufPreis"), 900}});
    const QString teuer = fabrik->Modell({{s("Baureihe"), s("B")}, {s("KaufPreis"), 10000}});
    const QString gratis = fabrik->Modell({{s("Baureihe"), s("C")}, {s("KaufPreis"), 0}});
    const QString mittel = fabrik->Modell({{s("Baureihe"), s("D")}, {s("KaufPreis"), 5000}});
    // Has the same price as the first model but was created later; the pair shows whether the sort
    // is stable.
    const QString gleich = fabrik->Modell({{s("Baureihe"), s("E")}, {s("KaufPreis"), 900}});
    ASSERT_TRUE(Baue());
    QSignalSpy gemeldet(liste.get(), &Hauptliste::SortierungGeaendert);

    const int preis = Spalte("Kaufpreis");
    // Selected before the sort, so that the checks below can tell a selection that follows its
    // model from one that stays at a row number.
    box().SetzeAuswahlIndex(int(IDs().indexOf(teuer)));
    KlickeKopf(preis);
    // By value, not by text ("100,00" before "9,00"); equal prices keep the query's order.
    EXPECT_EQ(IDs(), QStringList({gratis, billig, gleich, mittel, teuer}));
    EXPECT_EQ(liste->SortSpalte(), preis);
    EXPECT_TRUE(liste->Aufsteigend());
    ASSERT_EQ(gemeldet.size(), 1);
    EXPECT_EQ(gemeldet.at(0).at(0).toInt(), preis);
    // The selected model moved with its row.
    ASSERT_EQ(box().AusgewaehlteZeilen(), std::vector<int>({4}));
    EXPECT_EQ(liste->GetID(box().AuswahlIndex()), teuer);

    KlickeKopf(preis);
    // Descending is not the ascending list read backwards: the two models at 900 keep their order,
    // billig before gleich, in both directions.
    EXPECT_EQ(IDs(), QStringList({teuer, mittel, billig, gleich, gratis}));
    EXPECT_FALSE(liste->Aufsteigend());
    EXPECT_EQ(liste->GetID(box().AuswahlIndex()), teuer);

    // A rebuild keeps the column and direction.
    ASSERT_TRUE(Baue());
    EXPECT_EQ(IDs(), QStringList({teuer, mittel, billig, gleich, gratis}));
    // The rebuild is given no sort order by the test; the list remembers column and direction by
    // itself and applies them to the new rows.
    EXPECT_EQ(box().SortierSpalte(), preis);

    // Set from the window (its stored column): sorts what is shown.
    liste->SetzeSortSpalte(Spalte("Baureihe"), true);
    EXPECT_EQ(IDs(), QStringList({billig, teuer, gratis, mittel, gleich}));
}

TEST_P(HauptlisteTest, SelectionAndTheOpenEditorSetTheButtons)
{
    Spalten({s("Baureihe")});
    for (int i = 0; i < 4; ++i)
        fabrik->Modell({{s("Baureihe"), s("BR %1").arg(i)}});
    ASSERT_TRUE(Baue());
    struct Fall
    {
        std::vector<int> zeilen;
        const char *offen; // registry key of an open editor, or ""
        const char *knoepfe; // Insert, Change, Delete, Copy
    };
    // Change and Copy need exactly one selected row, Delete at least one and Insert none. An open
    // editor, whether changing or inserting, turns all four off whatever is selected.
    const Fall faelle[] = {
        {{}, "", "1000"},
        {{2}, "", "1111"},
        {{0, 3}, "", "1010"},
        {{1}, "ModelleAendern", "0000"},
        {{1, 2}, "ModelleEinfuegen", "0000"},
    };
    for (const Fall &f : faelle) {
        // Has to be set before the selection changes, because the buttons are worked out in the
        // selection handler and not when the key is set.
        if (*f.offen)
            vor->SetOffen(s(f.offen));
        box().AuswahlAufheben();
        for (int z : f.zeilen)
            box().SetzeAusgewaehlt(z, true);
        // The selection handler of the list set the buttons.
        EXPECT_EQ(Knoepfe(), s(f.knoepfe)) << f.zeilen.size() << " " << f.offen;
        // Otherwise the key would still count as open in the cases that follow.
        if (*f.offen)
            vor->ResetOffen(s(f.offen));
    }
}

TEST_P(HauptlisteTest, DoubleClickAndInsertHandOverToTheEditorWhichBlocksTheList)
{
    Spalten({s("Baureihe")});
    const QString a = fabrik->Modell({{s("Baureihe"), s("BR 01")}});
    const QString b = fabrik->Modell({{s("Baureihe"), s("BR 03")}});
    fabrik->Modell({{s("Baureihe"), s("BR 05")}});
    ASSERT_TRUE(Baue());
    // Descending gives BR 05, BR 03, BR 01, so row 1 is model b.
    liste->SetzeSortSpalte(0, false);
    ASSERT_EQ(liste->GetID(1), b);

    const QPoint p = ZeilenPunkt(1);
    QTest::mouseClick(box().viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(Knoepfe(), s("1111"));
    QTest::mouseDClick(box().viewport(), Qt::LeftButton, {}, p);
    ModellBearbeiten *editor = ModellBearbeiten::Offen();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->IstEinfuegen());
    EXPECT_EQ(editor->ID(), b);
    EXPECT_EQ(editor->Position(), 1);
    EXPECT_EQ(editor->windowTitle(), s("Change Model"));
    EXPECT_TRUE(vor->IstOffen(s("ModelleAendern")));
    // Opening the editor gives up the selection; the editor keeps its model by ID and row position
    // instead.
    EXPECT_EQ(box().AuswahlAnzahl(), 0);
    EXPECT_EQ(Knoepfe(), s("0000"));

    // While it is open the selection can't change and a double click does nothing.
    QTest::mouseClick(box().viewport(), Qt::LeftButton, {}, ZeilenPunkt(2));
    EXPECT_EQ(box().AuswahlAnzahl(), 0);
    box().setFocus();
    // Selecting from code still works while the editor is open; only input is blocked. The arrow
    // key after it therefore has a row to move from, and must not move.
    box().SetzeAuswahlIndex(0);
    QTest::keyClick(&box(), Qt::Key_Down);
    EXPECT_EQ(box().AuswahlIndex(), 0);
    QTest::mouseDClick(box().viewport(), Qt::LeftButton, {}, ZeilenPunkt(2));
    EXPECT_EQ(editor->ID(), b);

    editor->close();
    EXPECT_FALSE(vor->IstOffen(s("ModelleAendern")));
    // The buttons are worked out again on request here. All four come on because row 0 is still
    // selected from the step above.
    liste->DimButtons();
    EXPECT_EQ(Knoepfe(), s("1111"));

    // Insert: the filter panel's values, the current row deselected.
    einfuegeWerte.baureihe = s("BR 10");
    einfuegeWerte.protokoll = 2;
    liste->Einfuege();
    // Closing ended the editor: the insert has a fresh one.
    editor = ModellBearbeiten::Offen();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IstEinfuegen());
    EXPECT_EQ(editor->Baureihe()->text(), s("BR 10"));
    // A new model has its ID as soon as the editor opens, before anything is saved.
    EXPECT_FALSE(editor->ID().isEmpty());
    EXPECT_NE(editor->ID(), a);
    EXPECT_TRUE(vor->IstOffen(s("ModelleEinfuegen")));
    EXPECT_EQ(box().AuswahlAnzahl(), 0);
    EXPECT_EQ(Knoepfe().left(2), s("00"));
    editor->close();
}

TEST_P(HauptlisteTest, DeleteThroughTheListAsksOnceAndRemovesTheSelectedModels)
{
    Spalten({s("Baureihe")});
    QStringList ids;
    for (int i = 0; i < 5; ++i)
        ids << fabrik->Modell({{s("Baureihe"), s("BR %1").arg(i)}});
    // Gives one model a history entry with a spare part below it. The part hangs on the entry and
    // not on the model, so the delete has to go down two levels.
    fabrik->Ersatzteil(fabrik->Historie(ids[1]));
    fabrik->Leben(ids[3]);
    ASSERT_TRUE(Baue());
    liste->SetzeSortSpalte(0, true);
    // Sorted ascending, BR 0 to BR 4 stand in rows 0 to 4, so a row number is also the index into
    // ids.
    box().SetzeAusgewaehlt(1, true);
    box().SetzeAusgewaehlt(3, true);
    ASSERT_EQ(Knoepfe(), s("1010"));

    // Cancel: nothing changes, nothing is rebuilt.
    EXPECT_FALSE(liste->Loesche());
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    EXPECT_EQ(Anzahl("Modelle"), 5);
    EXPECT_EQ(neuAufbauten, 0);
    EXPECT_EQ(box().AuswahlAnzahl(), 2);

    // Prepares the answer that confirms the next question; it must be set before the call that
    // asks.
    TestUmgebung::AntworteFrage(0);
    EXPECT_TRUE(liste->Loesche());
    EXPECT_EQ(Anzahl("Modelle"), 3);
    EXPECT_EQ(Anzahl("Historie"), 0);
    EXPECT_EQ(Anzahl("ErsatzTeile"), 0);
    EXPECT_EQ(Anzahl("Lebenslauf"), 0);
    EXPECT_GE(neuAufbauten, 1);
    EXPECT_EQ(IDs(), QStringList({ids[0], ids[2], ids[4]}));
    EXPECT_EQ(teile.anzahlAus->text(), s("3 Records"));
}

TEST_P(HauptlisteTest, ContextMenuOffersTheEnabledActionsOfTheRowsSelectedBefore)
{
    Spalten({s("Baureihe")});
    QStringList ids;
    for (int i = 0; i < 3; ++i)
        ids << fabrik->Modell({{s("Baureihe"), s("BR %1").arg(i)}});
    ASSERT_TRUE(Baue());
    liste->SetzeSortSpalte(0, true);

    QStringList gezeigt;
    QString waehle;
    // Stands in for showing the menu, which would otherwise wait for a user. It records the texts
    // offered and returns the action to run, or nullptr for none.
    CMRoutinen::SetzeZeige([&](QMenu *m) -> QAction * {
        gezeigt.clear();
        QAction *treffer = nullptr;
        for (QAction *a : m->actions()) {
            if (a->isSeparator())
                continue;
            gezeigt << a->text();
            if (a->text() == waehle)
                treffer = a;
        }
        return treffer;
    });
    // Nothing selected: Insert alone of the four.
    QTest::mouseClick(box().viewport(), Qt::RightButton, {}, ZeilenPunkt(2));
    EXPECT_TRUE(gezeigt.contains(s("Insert...")));
    EXPECT_FALSE(gezeigt.contains(s("Delete...")));

    // Row 0 selected, right click on row 2, Copy: the model of row 0 is copied.
    box().SetzeAuswahlIndex(0);
    waehle = s("Copy...");
    // The click is on BR 2 but the copy is made of BR 0, which is why two models of that name
    // exist afterwards.
    QTest::mouseClick(box().viewport(), Qt::RightButton, {}, ZeilenPunkt(2));
    EXPECT_TRUE(gezeigt.contains(s("Change...")));
    EXPECT_EQ(Anzahl("Modelle"), 4);
    EXPECT_EQ(db().SelectWert(s("SELECT COUNT(*) FROM Modelle WHERE Baureihe = 'BR 0'")).toInt(),
              2);
    EXPECT_EQ(box().ZeilenAnzahl(), 4);
}

TEST_P(HauptlisteTest, CopyAndPasteOfACopiedListDeepCopiesEachModelOnce)
{
    Spalten({s("Baureihe"), s("Bild 1")});
    const QString a = fabrik->Modell({{s("Baureihe"), s("BR 01")},
                                      {s("Bild1PNG"), fabrik->Bild(Png(Qt::red))},
                                      {s("Bild1Pfad"), s("/lok.png")}});
    const QString b = fabrik->Modell({{s("Baureihe"), s("BR 02")}});
    fabrik->Ersatzteil(fabrik->Historie(a));
    fabrik->Funktion(b);
    ASSERT_TRUE(Baue());
    liste->SetzeSortSpalte(0, true);

    // The Copy button's operation on the one selected row.
    box().SetzeAuswahlIndex(1);
    // Copies BR 02 with its one function, which makes two functions; the list now holds BR 01 and
    // two rows of BR 02.
    const QString kopie = liste->KopiereModell();
    ASSERT_FALSE(kopie.isEmpty());
    EXPECT_EQ(box().ZeilenAnzahl(), 3);
    EXPECT_EQ(Anzahl("Funktionen"), 2);

    // Copy rows 0 and 1 as records, paste them: one deep copy per ID, one rebuild.
    box().SetzeAuswahlIndex(0);
    box().SetzeAusgewaehlt(1, true);
    ASSERT_TRUE(box()._EditCopy_Action());
    // Forgets the rebuilds caused by the single copy, so that the count below belongs to the paste
    // alone.
    neuAufbauten = 0;
    ASSERT_TRUE(box()._EditPaste_Action());
    // Lets queued events run before counting; a second rebuild that was merely posted would show
    // up here.
    QCoreApplication::processEvents();
    EXPECT_EQ(neuAufbauten, 1);
    // Three models plus two pasted. The one history entry and its spare part have doubled, so the
    // copy took the child rows along once.
    EXPECT_EQ(Anzahl("Modelle"), 5);
    EXPECT_EQ(Anzahl("Historie"), 2);
    EXPECT_EQ(Anzahl("ErsatzTeile"), 2);
    EXPECT_EQ(box().ZeilenAnzahl(), 5);
    EXPECT_EQ(db().SelectWert(s("SELECT COUNT(*) FROM Modelle WHERE Baureihe = 'BR 01'")).toInt(),
              2);
    // The copied picture is shown in the copy's row too.
    EXPECT_EQ(liste->BilderAnzahl(), 2);
}

TEST_P(HauptlisteTest, TypedCharacterScrollsToTheFirstMatchWithoutSelecting)
{
    Spalten({s("Baureihe"), s("Kaufpreis")});
    {
        // One transaction around all inserts spares a commit for each of the 300 models.
        gb::Transaktion tx(db());
        // Twenty models share each first letter and the number is padded, so sorted rows stand at
        // their own i: 140 / 20 is 7, the letter h, giving "h 140" in row 140.
        for (int i = 0; i < 300; ++i)
            fabrik->Modell(
                {{s("Baureihe"), s("%1 %2").arg(QChar(u'a' + i / 20)).arg(i, 3, 10, QChar(u'0'))}});
        ASSERT_TRUE(tx.Commit());
    }
    ASSERT_TRUE(Baue());
    liste->SetzeSortSpalte(0, true);
    box().setFocus();
    QTest::keyClick(&box(), Qt::Key_H);
    // "h 140" is row 140, now the top row; nothing selected.
    EXPECT_EQ(box().ScrollPosition(), 140);
    EXPECT_EQ(box().AuswahlAnzahl(), 0);
    // Upper and lower case count the same: Shift and C finds "c 040", the first row with that
    // letter.
    QTest::keyClick(&box(), Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(box().ScrollPosition(), 40);
    // No row starts with "z": the key is left to the list, which scrolls nowhere.
    QTest::keyClick(&box(), Qt::Key_Z);
    EXPECT_EQ(box().ScrollPosition(), 40);
    EXPECT_EQ(box().AuswahlAnzahl(), 0);

    // With the editor open the jump still works.
    vor->SetOffen(s("ModelleAendern"));
    liste->DimButtons();
    QTest::keyClick(&box(), Qt::Key_K);
    EXPECT_EQ(box().ScrollPosition(), 200);
    vor->ResetOffen(s("ModelleAendern"));
}

TEST_P(HauptlisteTest, ScrollPositionSurvivesARefreshUnlessTheRowsAreGone)
{
    Spalten({s("Baureihe")});
    {
        gb::Transaktion tx(db());
        for (int i = 0; i < 200; ++i)
            fabrik->Modell({{s("Baureihe"), s("BR %1").arg(i, 3, 10, QChar(u'0'))}});
        ASSERT_TRUE(tx.Commit());
    }
    ASSERT_TRUE(Baue());
    box().SetzeScrollPosition(120);
    box().SetzeScrollPositionX(0);
    ASSERT_EQ(box().ScrollPosition(), 120);
    ASSERT_TRUE(Baue());
    EXPECT_EQ(box().ScrollPosition(), 120);

    // Fewer rows than the old top row: the list places itself.
    filter.baureihe = s("BR 00");
    // Matches BR 000 to BR 009, ten rows, so the old top row 120 no longer exists.
    ASSERT_TRUE(Baue());
    EXPECT_EQ(box().ZeilenAnzahl(), 10);
    EXPECT_LT(box().ScrollPosition(), 10);

    // From an empty list a build starts at the top.
    filter.baureihe = s("nichts");
    // A build that finds nothing is still a success; it returns true and the label carries the
    // message.
    ASSERT_TRUE(Baue());
    EXPECT_EQ(box().ZeilenAnzahl(), 0);
    EXPECT_EQ(teile.anzahlAus->text(), s("No train corresponds to your selection"));
    filter.baureihe.clear();
    ASSERT_TRUE(Baue());
    EXPECT_EQ(box().ScrollPosition(), 0);
}

TEST_P(HauptlisteTest, RowStopWithAPictureColumnWarnsInRedAndStartsAtTheTop)
{
    Spalten({s("Baureihe"), s("Bild 1")});
    {
        gb::Transaktion tx(db());
        for (int i = 0; i < 510; ++i)
            fabrik->Modell({{s("Baureihe"), s("BR %1").arg(i, 3, 10, QChar(u'0'))}});
        ASSERT_TRUE(tx.Commit());
    }
    ASSERT_TRUE(Baue());
    EXPECT_EQ(box().ZeilenAnzahl(), ModellListe::MaxBildZeilen);
    // Row 300 would still exist after the rebuild, yet a list cut off at the limit starts at the
    // top instead of keeping its position.
    box().SetzeScrollPosition(300);
    ASSERT_TRUE(Baue());
    EXPECT_EQ(box().ScrollPosition(), 0);
    EXPECT_EQ(teile.anzahlAus->text(),
              pg() ? s("Not all trains are shown") : s("Only 500 of 510 modells are shown"));
    EXPECT_EQ(teile.anzahlAus->palette().color(QPalette::WindowText), GlobaleDaten::Rot);
    EXPECT_TRUE(teile.inArbeit->isHidden());
}

TEST_P(HauptlisteTest, TrainFilterAndDatesByValueThroughTheView)
{
    Spalten({s("Baureihe"), s("Kaufdatum"), s("Länge")});
    const QString zug = fabrik->Vorgabe(s("Zugbildung"), s("Rheingold"));
    const QString a = fabrik->Modell({{s("Baureihe"), s("A")},
                                      {s("KaufDatum"), ModellFabrik::Datum(1999, 5, 1)},
                                      {s("Laenge"), 16.5}});
    const QString b = fabrik->Modell({{s("Baureihe"), s("B")},
                                      {s("KaufDatum"), ModellFabrik::Datum(1965, 12, 31)},
                                      {s("Laenge"), 9.0}});
    // Has no purchase date, to show where an empty value goes: before every real date when
    // ascending.
    const QString c = fabrik->Modell({{s("Baureihe"), s("C")}, {s("Laenge"), 100.0}});
    fabrik->Zug(a, {{s("Zug"), zug}});
    fabrik->Zug(c, {{s("Zug"), zug}});
    ASSERT_TRUE(Baue());
    // "31.12.1965" before "01.05.1999" whatever the text order; no date before both.
    KlickeKopf(Spalte("Kaufdatum"));
    EXPECT_EQ(IDs(), QStringList({c, b, a}));
    // 9 before 16.5 before 100.
    KlickeKopf(Spalte("Länge"));
    // As text, "100" would come before "16" and "9" last.
    EXPECT_EQ(IDs(), QStringList({b, a, c}));

    filter.zug = {1, zug};
    ASSERT_TRUE(Baue());
    // The filter leaves a and c, and the sort by length survives the rebuild: 16.5 before 100.
    EXPECT_EQ(IDs(), QStringList({a, c}));
    EXPECT_EQ(teile.anzahlAus->text(), s("2 Records"));
}

TEST_P(HauptlisteTest, DeleteThatFailsHalfWayLeavesEverythingAndTheList)
{
    Spalten({s("Baureihe")});
    const QString a = fabrik->Modell({{s("Baureihe"), s("A")}});
    const QString b = fabrik->Modell({{s("Baureihe"), s("B")}});
    fabrik->Historie(a);
    ASSERT_TRUE(Baue());
    liste->SetzeSortSpalte(0, true);
    box().AlleAuswaehlen();
    // The database refuses to delete the second model (deleted first: the bottom row).
    if (pg()) {
        // PostgreSQL triggers call a function, so one is created first; the other kind takes the
        // refusal inside the trigger itself.
        db().SQLExecute(s("CREATE FUNCTION nein() RETURNS trigger LANGUAGE plpgsql AS "
                          "$$ BEGIN RAISE EXCEPTION 'refused'; END $$"));
        db().SQLExecute(s("CREATE TRIGGER nein BEFORE DELETE ON Modelle FOR EACH ROW "
                          "WHEN (OLD.ID = '%1') EXECUTE FUNCTION nein()")
                            .arg(a));
    } else {
        db().SQLExecute(s("CREATE TRIGGER nein BEFORE DELETE ON Modelle FOR EACH ROW "
                          "WHEN (OLD.ID = '%1') BEGIN SELECT RAISE(ABORT, 'refused'); END")
                            .arg(a));
    }
    TestUmgebung::AntworteFrage(0);
    // The error reaches the caller of Loesche(). By then b has been deleted and a refused, so the
    // two models still counted below show that the whole delete was rolled back.
    EXPECT_THROW(liste->Loesche(), gb::DBFehler);
    EXPECT_EQ(Anzahl("Modelle"), 2);
    EXPECT_EQ(Anzahl("Historie"), 1);
    EXPECT_EQ(Anzahl("Geloescht"), 0);
    EXPECT_EQ(IDs(), QStringList({a, b}));
}

TEST_P(HauptlisteTest, BuildThatFailsKeepsThePreviousListAndReportsTheError)
{
    Spalten({s("Baureihe")});
    const QString a = fabrik->Modell({{s("Baureihe"), s("A")}});
    ASSERT_TRUE(Baue());
    // Takes the table away under the list, so the build's query fails.
    db().SQLExecute(s("ALTER TABLE Modelle RENAME TO Weg"));
    EXPECT_FALSE(Baue());
    // The database is closed by now, so these IDs come from the rows the list still holds.
    EXPECT_EQ(IDs(), QStringList({a}));
    EXPECT_EQ(teile.anzahlAus->text(), s("1  Record"));
    EXPECT_TRUE(teile.inArbeit->isHidden());
    // The unhandled-error path: one message, the database closed, the program on its way out.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
    EXPECT_FALSE(db().IsOpen());
}

// A build whose rows are read beside the window's thread, held at a gate in its worker's job
// while a timer on this thread keeps firing: meanwhile the busy indicator shows, the previous
// rows have gone, no record button is on and a click selects nothing; let through, the rows come
// in one reset, sorted by the heading clicked meanwhile, their preset texts through the
// program's cache, which keeps what they looked up. A build begun in its place wins, and the
// older rows are dropped. On a server the rows are read at once, on this thread.
TEST_P(HauptlisteTest, ABuildBesideTheWindowReadsItsRowsOnAWorkerWhileTheWindowGoesOn)
{
    Spalten({s("Baureihe"), s("Hersteller")});
    const QString maerklin = fabrik->Vorgabe(s("Hersteller"), s("Märklin"));
    const QString a = fabrik->Modell({{s("Baureihe"), s("BR 01")}, {s("Hersteller"), maerklin}});
    const QString b = fabrik->Modell({{s("Baureihe"), s("BR 50")}});
    ASSERT_TRUE(Baue());
    box().SetzeAusgewaehlt(0, true);
    ASSERT_EQ(Knoepfe(), s("1111"));
    const QString c = fabrik->Modell({{s("Baureihe"), s("BR 23")}, {s("Hersteller"), maerklin}});
    // Emptied so that the build has to look up the manufacturer's text itself; the check on the
    // cache further down would prove nothing otherwise.
    GlobaleDaten::VorgabePuffer.clear();

    QSignalSpy resets(box().Modell(), &QAbstractItemModel::modelReset);
    int fertig = 0;
    bool ok = false;
    const auto baue = [&] {
        liste->AktualisiereNebenher(filter, [&](bool o) {
            ++fertig;
            ok = o;
        });
    };
    // On a server the call is complete when it returns, with its callback already run, so there is
    // no gate to test.
    if (pg()) {
        baue();
        EXPECT_EQ(fertig, 1);
        EXPECT_TRUE(ok);
        EXPECT_EQ(liste->GetListAnzahl(), 3);
        EXPECT_FALSE(liste->BautNebenher());
        return;
    }

    {
        // Holds the job named "list" until Oeffne(), for 30 seconds at most. The worker stays in
        // mid-build while the checks below run.
        TestUmgebung::HalteWerkstatt tor(s("list"), std::chrono::seconds(30));
        int ticks = 0;
        QTimer takt;
        takt.setInterval(5);
        QObject::connect(&takt, &QTimer::timeout, [&] { ++ticks; });
        takt.start();
        baue();
        // Waits for both: the worker has reached the gate, and the timer has fired five times,
        // which it can do only if this thread's event loop keeps running.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tor.Angekommen() == 1 && ticks >= 5; }, 10'000));
        EXPECT_EQ(tor.Nebenher(), 1) << "the rows are read on this thread";
        EXPECT_TRUE(liste->BautNebenher());
        EXPECT_EQ(fertig, 0);
        EXPECT_FALSE(teile.inArbeit->isHidden());
        EXPECT_EQ(liste->GetListAnzahl(), 0) << "the previous rows are held beside the new ones";
        EXPECT_EQ(Knoepfe(), s("0000"));
        box().AuswahlAufheben();
        QTest::mouseClick(box().viewport(), Qt::LeftButton, {}, ZeilenPunkt(1));
        EXPECT_EQ(box().AuswahlAnzahl(), 0);
        EXPECT_EQ(Knoepfe(), s("0000"));
        // Sorting during the build is remembered, not carried out: the model is not reset until
        // the rows arrive, and they then come as BR 01, BR 23, BR 50.
        KlickeKopf(Spalte("Baureihe"));
        EXPECT_EQ(resets.count(), 0);
        tor.Oeffne();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fertig == 1; }, 10'000));
    }
    EXPECT_TRUE(ok);
    EXPECT_FALSE(liste->BautNebenher());
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(IDs(), QStringList({a, c, b}));
    EXPECT_EQ(SpalteTexte(Spalte("Hersteller")), QStringList({s("Märklin"), s("Märklin"), s("")}));
    EXPECT_EQ(GlobaleDaten::VorgabePuffer.value(maerklin), s("Märklin"));
    EXPECT_TRUE(teile.inArbeit->isHidden());
    EXPECT_EQ(teile.anzahlAus->text(), s("3 Records"));
    EXPECT_EQ(Knoepfe(), s("1000"));

    // Overtaken by a build on this thread: its rows stay, the older ones go unseen.
    {
        TestUmgebung::HalteWerkstatt tor(s("list"), std::chrono::seconds(30));
        baue();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tor.Angekommen() == 1; }, 10'000));
        fabrik->Modell({{s("Baureihe"), s("BR 86")}});
        // Started while the first build still waits at the gate. It finishes at once on this
        // thread, with the fourth model, and cancels the claim of the older one.
        ASSERT_TRUE(Baue());
        EXPECT_FALSE(liste->BautNebenher());
        EXPECT_EQ(liste->GetListAnzahl(), 4);
        tor.Oeffne();
    }
    // Gives the released worker time to finish and its result time to be delivered, so that late
    // rows would be noticed.
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents();
    // Still 1 from the first build: the callback of an overtaken build is never called.
    EXPECT_EQ(fertig, 1);
    EXPECT_EQ(liste->GetListAnzahl(), 4);
    EXPECT_EQ(resets.count(), 2);
}

TEST_P(HauptlisteTest, BadStoredValuesStillBuildTheList)
{
    Spalten({s("Baureihe"), s("Hersteller"), s("Kategorie 1"), s("Bild 1")});
    const QString weg = fabrik->Vorgabe(s("Hersteller"), s("Weg"));
    const QString a = fabrik->Modell({{s("Baureihe"), s("BR 01")},
                                      {s("Hersteller"), weg},
                                      {s("Kategorie1"), s("K-gibt-es-nicht")},
                                      {s("Bild1PNG"), fabrik->Bild(QByteArray("kein Bild"))},
                                      {s("Bild1Pfad"), s("/fehlt.png")}});
    // The model now refers to a preset that does not exist.
    db().SQLExecute(s("DELETE FROM Vorgabewerte WHERE ID = ?"), {weg});
    // The caches could still supply the deleted text and hide the missing row.
    GlobaleDaten::LeerePuffer();
    ASSERT_TRUE(Baue());
    ASSERT_EQ(box().ZeilenAnzahl(), 1);
    EXPECT_EQ(liste->GetID(0), a);
    EXPECT_EQ(box().Zelle(0, 0), s("BR 01"));
    EXPECT_EQ(box().Zelle(0, 1), QString());
    EXPECT_EQ(box().Zelle(0, 2), QString());
    // Bytes that do not decode to a picture leave the cell without one, and the row is built all
    // the same.
    EXPECT_FALSE(box().ZellTag(0, 3).isValid());
    EXPECT_EQ(liste->BilderAnzahl(), 0);
    EXPECT_EQ(teile.anzahlAus->text(), s("1  Record"));
}

TEST_P(HauptlisteTest, PaintingFillsEvenRowsAndDrawsPicturesIntoTheirCells)
{
    Spalten({s("Baureihe"), s("Bild 1")});
    for (int i = 0; i < 3; ++i)
        fabrik->Modell({{s("Baureihe"), s("BR %1").arg(i)},
                        {s("Bild1PNG"), fabrik->Bild(Png(QColor(0, 0, 250), QSize(200, 100)))},
                        {s("Bild1Pfad"), s("/lok.png")}});
    vor->SetListHintergrund(true);
    vor->SetListFarbe(QColor(10, 200, 30));
    ASSERT_TRUE(Baue());
    liste->SetzeSortSpalte(0, true);
    // Fixed widths keep the sampled pixels inside their cells whatever the font or style would
    // choose.
    box().SetzeSpaltenBreiten(s("200,200"));
    QCoreApplication::processEvents();
    const QImage bild = box().viewport()->grab().toImage();
    const QRect r0 = box().visualRect(box().Modell()->ZeilenIndex(0, 0));
    const QRect r1 = box().visualRect(box().Modell()->ZeilenIndex(1, 0));
    const QRect b0 = box().visualRect(box().Modell()->ZeilenIndex(0, 1));
    // The grab may shift colours by a few steps.
    const auto nah = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
            + std::abs(a.blue() - b.blue())
            < 50;
    };
    const QColor gruen(10, 200, 30);
    // Sampled 3 pixels from the right edge, clear of the short text at the left. Row 0 is filled
    // and row 1 is not.
    EXPECT_TRUE(nah(bild.pixelColor(r0.right() - 3, r0.center().y()), gruen));
    EXPECT_FALSE(nah(bild.pixelColor(r1.right() - 3, r1.center().y()), gruen));
    // 200 x 100 into a cell of 200 x h: drawn h tall from (1, 1), twice as wide as tall.
    const QSize gezeichnet = ModellListe::BildZeichenGroesse(QSize(200, 100), b0.size());
    EXPECT_TRUE(nah(bild.pixelColor(b0.left() + 1 + gezeichnet.width() / 2,
                                    b0.top() + 1 + gezeichnet.height() / 2),
                    QColor(0, 0, 250)));
    // Beside the picture the row's fill must show, not a stretched picture. Drawn 40 tall it would
    // be 80 wide, and the sample would lie 100 pixels into the 200 pixel cell.
    EXPECT_TRUE(nah(bild.pixelColor(b0.left() + gezeichnet.width() + 20, b0.center().y()), gruen));
}

} // namespace
