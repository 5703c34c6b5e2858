/*
 * Prints small tables through Drucken::DruckeDokument onto a recording output and checks what was
 * drawn: column positions, page breaks, page ranges, alignments, pictures and the right limit. A
 * table built by hand or by Tabelle goes into a fresh Lauf, which fixes page, margins and font,
 * and the tests then read the recorded entries back by page or by text. The expected numbers rest
 * on the recorder's plain metrics, half the font size in width for a character, so at size 10 a
 * character is 5 wide.
 */
#include "core/mainlist/ListenQuelle.h"
#include "core/output/DruckenListe.h"
#include "support/AufzeichnendeAusgabe.h"
#include "support/ListenZeilen.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Rows carry one cell more than there are headings: the last one holds the row's id and has no
// column of its own. With zeilen at 0 only the two headings remain.
ListenTabelle Tabelle(int zeilen)
{
    ListenTabelle t({s("Class"), s("Maker")}, {100, 50});
    for (int i = 0; i < zeilen; ++i)
        Anhaengen(t, {s("Row %1").arg(i), s("M"), s("id%1").arg(i)});
    return t;
}

// A page of 600 x 800 with size 10 (text height 11.5), left margin 90, border 5; the screen
// sample measures as the print sample, so the font ratio is 1.
struct Lauf
{
    AufzeichnendeAusgabe a{600, 800};
    Lauf()
    {
        a.Masse().links = 90;
        a.Masse().rand = 5;
        a.Masse().groesse = 10;
        a.flaeche.SetzeSchrift(s("Helvetica"), 10);
    }
    // Measured on the surface that is printed to, so it has to run while the constructor's font is
    // still set.
    double Schirm() { return a.flaeche.TextBreite(Drucken::SchriftProbe()); }
};

TEST(ListenDruck, ColumnPositionsFollowTheScreenWidths)
{
    Lauf l;
    const ListenTabelle t = Tabelle(1);
    const QString pos = Drucken::CalcSpaltenPos(l.a, t, 1.0);
    // Columns are 10 apart: 90 + 100 + 10 = 200 and 200 + 50 + 10 = 260. The last number is the
    // end of the table, so two columns give three positions.
    EXPECT_EQ(pos, s("90,200,260"));
    EXPECT_EQ(Drucken::GetSpaltenPos(pos, 2), 200);
    // Positions count from 1, and one past the end of the list gives 0.
    EXPECT_EQ(Drucken::GetSpaltenPos(pos, 9), 0);
}

TEST(ListenDruck, PagesHoldTheRowsInOrderAndAnEmptyListOnePage)
{
    // Page 1: rows from 4 x 11.5 + 5 + 11.5 = 62 while below 800 - 11.5 - 5 = 783.
    Lauf l;
    const ListenTabelle t = Tabelle(150);
    const qint64 seiten = Drucken::DruckeDokument(l.a, t, s("Trains"), l.Schirm());
    // Between 60 and 70 rows fit on a page, so 150 rows fill two pages and the last row falls on
    // the third.
    EXPECT_EQ(seiten, 3);
    EXPECT_EQ(l.a.GezeichneteSeiten(), 3);
    const QStringList eins = l.a.flaeche.Texte(1);
    EXPECT_EQ(eins.first(), s("Trains"));
    EXPECT_TRUE(eins.contains(s("Row 0")));
    EXPECT_TRUE(l.a.flaeche.Texte(3).contains(s("Row 149")));
    EXPECT_FALSE(l.a.flaeche.Texte(2).contains(s("Trains")));

    Lauf leer;
    EXPECT_EQ(Drucken::DruckeDokument(leer.a, Tabelle(0), s("Trains"), leer.Schirm()), 1);
    // The second and third texts are taken from the output itself, so the comparison fixes their
    // place and the number of texts, not their wording.
    EXPECT_EQ(leer.a.flaeche.Texte(1),
              (QStringList{s("Trains"), leer.a.flaeche.Texte(1)[1], leer.a.flaeche.Texte(1)[2],
                           s("Page:1"), s("Class"), s("Maker")}));
}

TEST(ListenDruck, ABorderThatLeavesNoRowEndsTheRun)
{
    Lauf l;
    // Rows must stay below 800 - 11.5 - 395 = 393.5, but even on page 2 the heading row alone sits
    // at about 406. No row is ever used up, so the run can't wait for the table to end.
    l.a.Masse().rand = 395; // no page holds a row: the run ends after page 2
    const qint64 seiten = Drucken::DruckeDokument(l.a, Tabelle(50), s("T"), l.Schirm());
    EXPECT_EQ(seiten, 2);
}

TEST(ListenDruck, ARangeDrawsExactlyItsPagesAsAFullPrintWould)
{
    Lauf voll;
    Drucken::DruckeDokument(voll.a, Tabelle(300), s("T"), voll.Schirm());
    Lauf teil;
    teil.a.SetzeBereich({3, 4});
    const qint64 seiten = Drucken::DruckeDokument(teil.a, Tabelle(300), s("T"), teil.Schirm());
    EXPECT_EQ(seiten, 5); // stops once past page 4
    EXPECT_EQ(teil.a.GezeichneteSeiten(), 2);
    // The recorder numbers only the pages drawn, so pages 3 and 4 of the full print are its pages
    // 1 and 2.
    EXPECT_EQ(teil.a.flaeche.Texte(1), voll.a.flaeche.Texte(3));
    EXPECT_EQ(teil.a.flaeche.Texte(2), voll.a.flaeche.Texte(4));
}

TEST(ListenDruck, AlignmentsAndPictureCells)
{
    Lauf l;
    ListenTabelle t({s("A"), s("B"), s("C")}, {100, 100, 100});
    ListenTabelle::Zeile z;
    z.zellen = {s("left"), s("right"), s("pic"), s("id")};
    // Alignments and tags are pairs of column, counted from 0, and value. Column 0 has no
    // alignment and is drawn at the left.
    z.ausrichtung = {{1, int(Qt::AlignRight)}};
    z.tags = {{2, QVariant(QImage(200, 100, QImage::Format_RGB32))}};
    t.Hinzufuegen(z);
    Drucken::DruckeDokument(l.a, t, s("T"), l.Schirm());
    const auto &e = l.a.flaeche.eintraege;
    auto finde = [&](const QString &text) {
        for (const auto &x : e)
            if (x.text == text)
                return x;
        return AufzeichnendeFlaeche::Eintrag{};
    };
    EXPECT_EQ(finde(s("left")).x, 90);
    // Right-aligned: ends at the next column's start less the spacing.
    EXPECT_DOUBLE_EQ(finde(s("right")).x + l.a.flaeche.TextBreite(s("right")), 310 - 10);
    bool bild = false;
    for (const auto &x : e) {
        if (x.art == AufzeichnendeFlaeche::Eintrag::Bild) {
            bild = true;
            // Box 100 wide, 8 high (PDF: 0.8 x size): 200 x 100 becomes 16 x 8.
            EXPECT_EQ(x.w, 16);
            EXPECT_EQ(x.h, 8);
        }
    }
    EXPECT_TRUE(bild);
    EXPECT_FALSE(l.a.flaeche.Texte(1).contains(s("pic")));
}

// Twelve columns of 100 on a page of 600: the columns past the right limit (600 - 5) print
// empty, whatever their alignment; no heading, cell or picture reaches past the limit.
TEST(ListenDruck, ColumnsPastTheRightLimitPrintEmpty)
{
    Lauf l;
    QStringList koepfe;
    for (int c = 0; c < 12; ++c)
        koepfe << s("Heading%1").arg(c);
    ListenTabelle t(koepfe, std::vector<int>(12, 100));
    const int ausrichtungen[] = {0, int(Qt::AlignLeft), int(Qt::AlignHCenter),
                                 int(Qt::AlignRight)};
    for (int a : ausrichtungen) {
        ListenTabelle::Zeile z;
        for (int c = 0; c < 12; ++c) {
            z.zellen << s("Cell%1").arg(c);
            z.ausrichtung.push_back({c, a});
        }
        z.zellen << s("id");
        z.tags = {{11, QVariant(QImage(200, 100, QImage::Format_RGB32))}};
        t.Hinzufuegen(z);
    }
    Drucken::DruckeDokument(l.a, t, s("T"), l.Schirm());
    const double grenze = 600 - 5;
    QStringList gezeichnet;
    for (const auto &e : l.a.flaeche.eintraege) {
        SCOPED_TRACE(e.text.toStdString());
        // Text is measured with its own size, since the title is larger than the rows. Ending
        // exactly on the limit is allowed: the page number in the footer does.
        const double ende = e.art == AufzeichnendeFlaeche::Eintrag::Text
            ? e.x + double(e.text.toUcs4().size()) * e.groesse * 0.5
            : e.x + e.w;
        EXPECT_LE(ende, grenze);
        EXPECT_LT(e.x, grenze);
        gezeichnet << e.text;
    }
    // Columns 0 to 3 end at 200, 310, 420 and 530; column 4 is cut at the limit, 65 wide.
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(gezeichnet.contains(s("Cell%1").arg(c))) << c;
        EXPECT_TRUE(gezeichnet.contains(s("Heading%1").arg(c))) << c;
    }
    // Column 5 would start at 90 + 5 x 110 = 640, already past 595.
    for (int c = 5; c < 12; ++c) {
        EXPECT_FALSE(gezeichnet.contains(s("Cell%1").arg(c))) << c;
        EXPECT_FALSE(gezeichnet.contains(s("Heading%1").arg(c))) << c;
    }
}

} // namespace
