/*
 * Tests the five-level category editor on an empty database: first the container with its lists,
 * buttons and SQL effects, then the dialog around it. A selection in one level fills the next, so
 * most checks set a row in level 1 and read the levels to its right. Changes to categories reach
 * the database at once, while the names of the levels wait for OK. The handlers are called
 * directly, since setting a cell from code does not stand for a user leaving it.
 */
#include "KatalogFensterBasis.h"

#include "gui/catalog/KategorienBearbeiten.h"
#include "gui/catalog/KategorienContainer.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/TextFeld.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Decodes as UTF-8 because some literals hold umlauts and "ß", which a Latin-1 conversion would
// split into two characters.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

class KategorienFenster : public KatalogFensterTest
{
protected:
    // The names shown in one level, top to bottom. Levels count from 1 to 5, rows from 0.
    QStringList Zeilen(const KategorienContainer &c, int ebene)
    {
        QStringList z;
        for (int i = 0; i < c.Kategorie(ebene)->ZeilenAnzahl(); ++i)
            z.append(c.Kategorie(ebene)->Zelle(i, 0));
        return z;
    }
    // A negative index means that no row is selected and gives an empty string, which a selected
    // category with an empty name would give too.
    QString Gewaehlt(const KategorienContainer &c, int ebene)
    {
        const int z = c.Kategorie(ebene)->AuswahlIndex();
        return z < 0 ? QString() : c.Kategorie(ebene)->Zelle(z, 0);
    }
    // Six rows, each given as level, parent's number, own number and name, with "Top" as the
    // parent of level 1. A holds A1 and A2, A1 holds A1a, and B holds B1.
    void Baum()
    {
        fabrik->Kategorie(1, s("Top"), s("a"), s("A"));
        fabrik->Kategorie(1, s("Top"), s("b"), s("B"));
        fabrik->Kategorie(2, s("a"), s("a1"), s("A1"));
        fabrik->Kategorie(2, s("a"), s("a2"), s("A2"));
        fabrik->Kategorie(3, s("a1"), s("a1a"), s("A1a"));
        fabrik->Kategorie(2, s("b"), s("b1"), s("B1"));
    }
};

TEST_P(KategorienFenster, FormUndPlaetze)
{
    KategorienContainer c;
    c.show();
    EXPECT_EQ(c.Kategorie(1)->pos(), QPoint(1, 30));
    EXPECT_EQ(c.Kategorie(5)->pos(), QPoint(501, 30));
    EXPECT_EQ(c.KategorienEinfuegen(3)->pos(), QPoint(266, 383));
    EXPECT_EQ(c.KategorienLoeschen(3)->pos(), QPoint(300, 383));
    EXPECT_EQ(c.KategorienName(1)->nextInFocusChain(), c.KategorienName(2));
    // The lists grow with the window and the buttons follow its lower edge, from y 383 to 387,
    // while the name fields stay at the top.
    c.resize(604, 420);
    QCoreApplication::processEvents();
    EXPECT_EQ(c.Kategorie(2)->height(), 345);
    EXPECT_EQ(c.KategorienEinfuegen(2)->y(), 387);
    EXPECT_EQ(c.KategorienName(4)->y(), 1);
    // Checks the model's consistency as soon as it is constructed.
    QAbstractItemModelTester tester(c.Kategorie(1)->model());
}

TEST_P(KategorienFenster, LeereTabelle)
{
    KategorienContainer c;
    // Level 1 needs no parent, so it accepts a new row even when empty. Deeper levels wait for a
    // selection to their left.
    EXPECT_TRUE(c.KategorienEinfuegen(1)->isEnabled());
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(c.Kategorie(n)->ZeilenAnzahl(), 0);
        EXPECT_FALSE(c.KategorienLoeschen(n)->isEnabled());
        if (n > 1) {
            EXPECT_FALSE(c.KategorienEinfuegen(n)->isEnabled());
        }
    }
    c.KategorienEinfuegen_Action(1);
    EXPECT_EQ(Zeilen(c, 1), QStringList {s("New")});
    EXPECT_EQ(Gewaehlt(c, 1), s("New"));
    EXPECT_EQ(c.Kategorie(2)->ZeilenAnzahl(), 0);
    EXPECT_TRUE(c.KategorienEinfuegen(2)->isEnabled());
    EXPECT_TRUE(c.KategorienLoeschen(1)->isEnabled());
}

TEST_P(KategorienFenster, OeffnenKaskadiertUndEinfuegenKopiert)
{
    Baum();
    KategorienContainer c;
    EXPECT_EQ(Zeilen(c, 1), (QStringList {s("A"), s("B")}));
    // Opening selects the first row of each level in turn: A, then A1, then A1a.
    EXPECT_EQ(Gewaehlt(c, 2), s("A1"));
    EXPECT_EQ(Zeilen(c, 3), QStringList {s("A1a")});
    c.Kategorie(1)->SetzeAuswahlIndex(1);
    EXPECT_EQ(Zeilen(c, 2), QStringList {s("B1")});
    EXPECT_TRUE(Zeilen(c, 3).isEmpty());
    c.Kategorie(1)->SetzeAuswahlIndex(0);
    c.KategorienEinfuegen_Action(1);
    EXPECT_EQ(Gewaehlt(c, 1), s("New"));
    EXPECT_EQ(Zeilen(c, 2), (QStringList {s("A1"), s("A2")}));
    // Inserting while A is selected copies its whole branch under the new name: A, A1, A2 and A1a
    // make four more rows.
    EXPECT_EQ(Anzahl(s("select count(*) from Kategorien")), 6 + 4);
}

TEST_P(KategorienFenster, UmbenennenOhneApostroph)
{
    Baum();
    KategorienContainer c;
    // True means that the key is swallowed.
    EXPECT_TRUE(c.Kategorie_KeyDown(1, s("'")));
    EXPECT_FALSE(c.Kategorie_KeyDown(1, s("a")));
    // Only the apostrophe is removed. An empty name is accepted, and so is "B", although the
    // neighbouring category already has that name.
    const struct
    {
        const char *eingabe, *gespeichert;
    } faelle[] = {{"Märklin \"H0\"", "Märklin \"H0\""},
                  {"O'Brien", "OBrien"},
                  {"", ""},
                  {"B", "B"}};
    for (const auto &f : faelle) {
        c.Kategorie(1)->SetzeZelle(0, 0, s(f.eingabe));
        // Leaving the cell is what writes the name to the table.
        c.Kategorie_CellLostFocus(1, 0, 0);
        EXPECT_EQ(db->db->SelectWert(s("select Wert from Kategorien where Nummer = 'a'")).toString(),
                  s(f.gespeichert));
    }
    // The cell editor refuses the apostrophe, typed or pasted, and overlong names.
    c.show();
    c.Kategorie(1)->BearbeiteZelle(0, 0);
    // Gives the view a chance to create its editor, which Qt places as a child of the viewport.
    QCoreApplication::processEvents();
    auto *feld = c.Kategorie(1)->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(feld, nullptr);
    feld->clear();
    QTest::keyClicks(feld, s("Rock'n'Roll"));
    EXPECT_EQ(feld->text(), s("RocknRoll"));
    feld->clear();
    // insert() obeys the length limit as pasting does: 250 of 300 characters remain.
    feld->insert(QString(300, QLatin1Char('x')));
    EXPECT_EQ(feld->text().size(), 250);
}

TEST_P(KategorienFenster, LoeschenNurOhneBenutzung)
{
    Baum();
    // The model uses A1a, which blocks A1a itself and the categories above it.
    fabrik->Modell({{s("Kategorie3"), s("a1a")}});
    KategorienContainer c;
    // A is selected after opening. Its descendant is in use, so nothing is deleted and nothing
    // logged.
    c.KategorienLoeschen_Action(1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {KategorienContainer::ResKategorieVorhanden()});
    EXPECT_EQ(Anzahl(s("select count(*) from Kategorien")), 6);
    EXPECT_EQ(Anzahl(s("select count(*) from Geloescht")), 0);
    c.Kategorie(1)->SetzeAuswahlIndex(1);
    c.KategorienLoeschen_Action(1);
    EXPECT_EQ(Zeilen(c, 1), QStringList {s("A")});
    EXPECT_EQ(Gewaehlt(c, 1), s("A"));
    // B takes B1 along, and each of the two gets its own row in Geloescht.
    EXPECT_EQ(Anzahl(s("select count(*) from Geloescht where LoeschTabelle = 'Kategorien'")), 2);
    // The last category of a level.
    c.KategorienLoeschen_Action(3);
    EXPECT_EQ(Anzahl(s("select count(*) from Kategorien")), 4);
    db->db->SQLExecute(s("delete from Modelle"));
    c.KategorienLoeschen_Action(3);
    EXPECT_TRUE(Zeilen(c, 3).isEmpty());
    // With level 3 empty there is nothing to delete there and no parent for level 4.
    EXPECT_FALSE(c.KategorienLoeschen(3)->isEnabled());
    EXPECT_FALSE(c.KategorienEinfuegen(4)->isEnabled());
}

TEST_P(KategorienFenster, FensterSpeichertNamenNurMitOK)
{
    int aufgefrischt = 0;
    // The callback holds a reference to a local counter, so it is replaced by an empty one before
    // the test returns.
    KategorienBearbeiten::SetzeGesamtAktualisiere([&] { ++aufgefrischt; });
    GlobaleDaten::KategorienPuffer.insert(s("alt"), s("Alt"));
    {
        KategorienBearbeiten f;
        EXPECT_EQ(f.size(), QSize(644, 490));
        EXPECT_EQ(f.windowTitle(), s("Edit Categories"));
        EXPECT_EQ(f.OK()->pos(), QPoint(432, 450));
        f.show();
        f.KatContainer()->KategorienName(1)->setText(s("Spur; Bahn, Maßstab"));
        f.KatContainer()->KategorienEinfuegen_Action(1);
        f.Abbrechen_Action();
        EXPECT_EQ(GlobaleDaten::VorEin->GetKategorienName(1), s("Categorie 1"));
        // Cancelling keeps the inserted category and drops only the changed level name.
        EXPECT_EQ(Anzahl(s("select count(*) from Kategorien")), 1);
        EXPECT_EQ(aufgefrischt, 1);
        EXPECT_TRUE(GlobaleDaten::KategorienPuffer.isEmpty());
        // Showing the window again reloads the stored names over the discarded text.
        f.show();
        EXPECT_EQ(f.KatContainer()->KategorienName(1)->text(), s("Categorie 1"));
        f.KatContainer()->KategorienName(1)->setText(s("Spur; Bahn, Maßstab"));
        f.OK_Action();
        // Semicolon and comma are stripped before the name is stored.
        EXPECT_EQ(GlobaleDaten::VorEin->GetKategorienName(1), s("Spur Bahn Maßstab"));
        EXPECT_EQ(aufgefrischt, 2);
    }
    KategorienBearbeiten::SetzeGesamtAktualisiere({});
}

INSTANTIATE_BOTH_KINDS(KategorienFenster);

} // namespace
