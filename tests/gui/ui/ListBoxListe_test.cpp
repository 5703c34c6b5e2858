/*
 * Builds a two-column tree list and checks what two readers make of it. ListBoxListe reads the
 * list live through a pointer, while ListBoxListen::Schnappschuss copies the rows of a chosen
 * scope into a ListenTabelle. The fixture opens one folder, so both meet parent rows, child rows
 * and hidden record IDs. Snapshots have to be taken before the list is destroyed; the live reader
 * may outlast it and then finds no rows.
 */
#include "gui/ui/ListBoxListe.h"

#include "gui/ui/ListBox.h"
#include "support/TestUmgebung.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A tree as the train formation shows it: folder rows whose children come on expansion, the
// record ID past the shown columns, a picture in a cell tag, a cell aligned right.
class ListBoxListeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        liste = std::make_unique<ListBox>();
        liste->resize(400, 300);
        liste->SetzeSpaltenAnzahl(2);
        liste->SetzeUeberschrift(0, QStringLiteral("Zug"));
        liste->SetzeUeberschrift(1, QStringLiteral("Wagen"));
        liste->SetzeSpaltenBreiten(QStringLiteral("120,80"));
        // The first child carries a picture, the second an alignment of its own.
        liste->ExpandRow = [this](int zeile) {
            for (int i = 0; i < 2; ++i) {
                // The third cell lies past the two shown columns and serves as the record ID.
                // Child 1 of B gets "B1", "w1" and "K1".
                ListBoxZeile z({liste->Zelle(zeile, 0) + QString::number(i),
                                QStringLiteral("w%1").arg(i), QStringLiteral("K%1").arg(i)});
                if (i == 0)
                    z.Extras().zellTags.insert(1, QImage(4, 4, QImage::Format_RGB32));
                else
                    z.Extras().ausrichtung.insert(1, int(Qt::AlignRight | Qt::AlignVCenter));
                liste->ZeileHinzufuegen(std::move(z));
            }
        };
        for (const char *name : {"A", "B"}) {
            // The empty second cell keeps the ID in slot 2, where the children have theirs.
            ListBoxZeile z({QString::fromLatin1(name), QString(),
                            QStringLiteral("Z") + QString::fromLatin1(name)});
            z.ordner = true;
            liste->ZeileHinzufuegen(std::move(z));
        }
        // Opening B runs ExpandRow, which puts B0 and B1 at rows 2 and 3. A stays closed and has
        // no children yet.
        liste->SetzeOffen(1, true); // A, B, B0, B1
    }
    // Held by pointer so that a test can destroy the list while a reader still refers to it.
    std::unique_ptr<ListBox> liste;
};

TEST_F(ListBoxListeTest, ReadsTheVisibleRowsOfTheTreeWithTheirIdsTagsAndSelection)
{
    liste->SetzeAusgewaehlt(0, true);
    liste->SetzeAusgewaehlt(3, true);
    const ListBoxListe quelle(liste.get());
    ASSERT_EQ(quelle.SpaltenAnzahl(), 2);
    EXPECT_EQ(quelle.Ueberschrift(1), QStringLiteral("Wagen"));
    EXPECT_EQ(quelle.SpaltenBreite(0), 120);
    ASSERT_EQ(quelle.ZeilenAnzahl(), 4);
    EXPECT_EQ(quelle.Zelle(2, 0), QStringLiteral("B0"));
    EXPECT_EQ(quelle.ID(1), QStringLiteral("ZB"));
    EXPECT_EQ(quelle.ID(3), QStringLiteral("K1"));
    EXPECT_TRUE(quelle.IstOrdner(1));
    EXPECT_EQ(quelle.Ebene(3), 1);
    EXPECT_TRUE(quelle.ZellTag(2, 1).isValid());
    EXPECT_FALSE(quelle.ZellTag(3, 1).isValid());
    // Masked because the stored value also carries AlignVCenter.
    EXPECT_TRUE(quelle.ZellAusrichtung(3, 1) & Qt::AlignRight);
    EXPECT_EQ(quelle.AuswahlAnzahl(), 2);
    EXPECT_TRUE(quelle.Ausgewaehlt(3));
    EXPECT_FALSE(quelle.Ausgewaehlt(2));
}

TEST_F(ListBoxListeTest, SnapshotKeepsTheRowsInScopeWhenTheListGoes)
{
    liste->SetzeAusgewaehlt(1, true);
    liste->SetzeAusgewaehlt(3, true);
    const ListenTabelle alle = ListBoxListen::Schnappschuss(liste.get(), ListenQuellen::Alle);
    const ListenTabelle gewaehlt
        = ListBoxListen::Schnappschuss(liste.get(), ListenQuellen::Ausgewaehlte);
    // The empty scope still carries the headings, as checked below.
    const ListenTabelle keine = ListBoxListen::Schnappschuss(liste.get(), ListenQuellen::Keine);
    ListBoxListe lebend(liste.get());
    liste.reset();

    EXPECT_EQ(lebend.ZeilenAnzahl(), 0); // a list that went reads as empty
    EXPECT_EQ(lebend.Zelle(0, 0), QString());
    EXPECT_EQ(alle.ZeilenAnzahl(), 4);
    EXPECT_EQ(alle.AuswahlAnzahl(), 2);
    EXPECT_EQ(keine.ZeilenAnzahl(), 0);
    EXPECT_EQ(keine.Ueberschrift(0), QStringLiteral("Zug"));
    ASSERT_EQ(gewaehlt.ZeilenAnzahl(), 2);
    EXPECT_EQ(gewaehlt.Zelle(0, 0), QStringLiteral("B"));
    // Position gives the row in the source list: snapshot rows 0 and 1 were rows 1 and 3 there.
    EXPECT_EQ(gewaehlt.Position(0), 1);
    EXPECT_EQ(gewaehlt.ID(1), QStringLiteral("K1"));
    EXPECT_EQ(gewaehlt.Position(1), 3);
    EXPECT_EQ(gewaehlt.Ebene(1), 1);
    EXPECT_TRUE(alle.ZellTag(2, 1).canConvert<QImage>());
    EXPECT_TRUE(alle.ZellAusrichtung(3, 1) & Qt::AlignRight);
    EXPECT_EQ(alle.SpaltenBreite(1), 80);
}

} // namespace
