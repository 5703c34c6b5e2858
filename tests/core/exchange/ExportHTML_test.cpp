/*
 * Writes model lists as linked web pages into a temporary folder and reads the files back to check
 * them. A test marks list columns for the web, creates models and sub-records through the factory,
 * builds the list to export and calls the export with the path of the index page; the other pages
 * and the pictures land beside it. Columns must be marked before the export, since they decide
 * what is shown. Further tests compare runs with different thread counts, change or lock the
 * database from a second connection during the run, and damage pictures or the file itself.
 */
#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/exchange/ExportHTML.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/schema/DBAnlegen.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"
#include "framework/Werkstatt.h"
#include "support/Beschaedigung.h"
#include "support/JedesFeld.h"
#include "support/KopierFixture.h"
#include "support/Sammlung.h"
#include "support/TexteSichtbar.h"
#include "support/WechselUmgebung.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <optional>

#include <sqlite3.h>

namespace {

// A missing page reads as an empty text. Expectations that something is contained then fail, but
// those that something is absent pass, so the latter need a positive check beside them.
QString lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// Checks the conversion of text and RTF to HTML by itself, without a database.
TEST(ExportHTMLTexte, FontSizesAndStyledRuns)
{
    // Points on the left, HTML font size on the right, with values on both sides of several steps:
    // 12 gives 1 but 13 gives 2, 38 gives 6 but 39 gives 7. Zero and negative sizes end at 1,
    // large ones at 7.
    const std::pair<int, int> groessen[]
        = {{-3, 1}, {0, 1},  {11, 1}, {12, 1}, {13, 2}, {14, 2}, {16, 3},
           {17, 3}, {18, 4}, {24, 5}, {27, 6}, {38, 6}, {39, 7}, {40, 7}};
    for (const auto &[punkte, html] : groessen)
        EXPECT_EQ(Export::PointsToHTMLSize(punkte), html) << punkte;

    // With no RTF the plain text is used: the angle bracket becomes a character reference and the
    // line end a break.
    EXPECT_EQ(Export::HTMLStyled(s("a < b\nc"), QString()), s("a &#60; b<br>c"));
    // RTF counts font sizes in half points, so \fs24 is 12 points and \fs48 is 24, which the table
    // above maps to size 5. \cf1 is the first colour after the empty default entry: red 255, green
    // 0, blue 10, hence #FF000A. The second font's name carries a quote and a tag.
    const QString rtf
        = s("{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}{\\f1 x'><script>alert(1)</script>;}}"
            "{\\colortbl;\\red255\\green0\\blue10;}"
            "\\f0\\fs24 plain \\b\\i bold\\b0\\i0 \\f1\\fs48\\cf1 big\\par zwei}");
    const QString html = Export::HTMLStyled(s("ignored"), rtf);
    // Once there is RTF, the plain text beside it plays no part.
    EXPECT_FALSE(html.contains(s("ignored")));
    // The 12 point run carries a face but no size attribute.
    EXPECT_TRUE(html.contains(s("<font face='Times'>plain </font>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(s("<B><I><font face='Times'>bold</font></B></I>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(s("size='5' color='#FF000A'>big<br></font>"))) << html.toStdString();
    // A font name cannot open markup.
    EXPECT_FALSE(html.contains(s("<script>")));
    // The name stays in the attribute, with its quote and brackets as character references, so the
    // attribute ends where the export ends it.
    EXPECT_TRUE(html.contains(s("face='x&#39;&#62;&#60;script&#62;"))) << html.toStdString();
    // A note's euro sign with the fall-back RTF puts after it: the page shows the euro alone.
    for (const char *notiz : {"{\\rtf1\\ansi 5 \\u8364? und \\u228?}",
                              "{\\rtf1\\ansi\\ansicpg1252 5 \\u8364\\'80 und \\u228\\'e4}"}) {
        const QString seite = Export::HTMLStyled(QString(), s(notiz));
        EXPECT_TRUE(seite.contains(s(">5 &#8364; und &#228;<"))) << seite.toStdString();
        EXPECT_FALSE(seite.contains(QLatin1Char('?'))) << seite.toStdString();
    }
}

// Adds to the base fixture what web pages need: columns marked for export, lists of models, and
// the expected head and foot of a page. The base supplies the factory, the settings and the
// temporary folder.
class ExportHTMLTest : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        // The base may skip the test, for instance without a database to run on; its members must
        // not be used then.
        if (IsSkipped())
            return;
        // Fixed here because expected pages contain written dates such as 01.02.2000.
        vorEin->SetDatumFormat(0);
        ziel = ordner.filePath(s("Index.html"));
    }

    // A row of the list-column table, flagged for the web pages.
    void Feld(int nummer, const char *deutsch, const char *englisch, int bereich, bool html = true)
    {
        // The other flags are the same in each row, so the web flag alone decides whether a column
        // is shown. The area picks the page: 1 is the index, 2 the history, 3 the spare parts, 4
        // the functions, 5 the life cycle and 6 the marshaling.
        db().InsertRecord(s("ListenAusgabe"),
                          {{s("ID"), ModellFabrik::NeueID()},
                           {s("Nummer"), nummer},
                           {s("FeldDeutsch"), s(deutsch)},
                           {s("FeldEnglisch"), s(englisch)},
                           {s("Bereich"), bereich},
                           {s("InModellListe"), true},
                           {s("ModellListe"), true},
                           {s("Steckbrief"), true},
                           {s("ExportHTML"), html}});
    }

    // Builds the list as the main window would hand it over: the shown text in the first cell, the
    // model's ID in the cell behind it.
    ListenTabelle Liste(const QStringList &ids, const std::vector<int> &positionen = {})
    {
        ListenTabelle t({s("Name")});
        for (qsizetype i = 0; i < ids.size(); ++i) {
            ListenTabelle::Zeile z;
            z.zellen = {s("x"), ids[i]};
            // Without given positions the rows count from 0. Given ones must be as many as the
            // IDs, since they are read by the same index.
            z.position = positionen.empty() ? int(i) : positionen[size_t(i)];
            t.Hinzufuegen(std::move(z));
        }
        return t;
    }

    QString Fuss()
    {
        // Uses the program's own text and date helpers, so the expected foot follows the day of
        // the run.
        return s("<br>\n<b>")
            + StringUtils::ConvertToXML(StringUtils::ErsetzeText(
                Export::ResUntertitel(), StringUtils::Date2Text(Hilfsroutinen::GetDatumHeute())))
            + s("</b>\n</HTML>\n");
    }
    static QString Kopf()
    {
        return s("<HTML>\n<HEAD>\n<META NAME=\"generator\" CONTENT=\"Created by Gleisbuch\">\n"
                 "<TITLE>Gleisbuch</TITLE>\n</HEAD>\n");
    }

    // Path of the index page. The folder decides where the other files go, the file name what
    // their links back point to.
    QString ziel;
};

// Compares a whole index page as text, so that alignment, empty cells, escaping and row shading
// are all fixed at once.
TEST_P(ExportHTMLTest, IndexPageCellsByKindAndShadingByListPosition)
{
    Feld(1, "Baureihe", "Class", 1);
    Feld(2, "Anzahl", "Number", 1);
    Feld(3, "Kaufpreis", "Purchase Price", 1);
    Feld(4, "Sound", "Sound", 1);
    Feld(5, "Baujahr", "Year", 1);
    Feld(6, "Kaufdatum", "Purchase Date", 1);
    Feld(7, "Hersteller", "Maker", 1);
    Feld(8, "Unbekannt", "Unknown", 1);
    // Not marked for the web, so no Railway column may appear in the expected head.
    Feld(9, "Gesellschaft", "Railway", 1, false);
    // A column of the history area does not show its title on the index page; it brings a single
    // History column with links instead.
    Feld(10, "Datum (Historie)", "Date (History)", 2);
    // The maker is stored as a reference to an entry in a list of values; the page has to show the
    // entry's text, with its umlaut and ampersand as references.
    const QString maerklin = fabrik->Vorgabe(s("Hersteller"), s("Märklin & Co"));
    // Covers one case per kind of cell: text with markup and a line end, a count of 0 that shows
    // as an empty cell, an amount, a yes/no value shown as X, and a year.
    const QString a = fabrik->Modell({{s("Baureihe"), s("<b>BR 01</b>\nzwei")},
                                      {s("Anzahl"), 0},
                                      {s("KaufPreis"), 123456},
                                      {s("Sound"), true},
                                      {s("Baujahr"), 1938},
                                      {s("Hersteller"), maerklin}});
    // Has just a class, so the remaining cells show what unset fields look like: the count is 1,
    // amount and year keep their alignment around nothing.
    const QString b = fabrik->Modell({{s("Baureihe"), s("V 200")}});
    fabrik->Historie(b, {{s("Datum"), ModellFabrik::Datum(2000, 2, 1)}});

    // The third ID belongs to no model and must leave no row behind. Of the positions, 1 gives a
    // plain row and 2 a shaded one.
    ASSERT_TRUE(Export::SchreibeHTML(db(), ziel, Liste({a, b, s("gibt-es-nicht")}, {1, 2, 3})));
    const QString erwartet = Kopf()
        + s("<h1><DIV align=center>Overview</DIV></h1>\n<TABLE border=0>\n<TR>"
            "<TD><B>Class</B></TD><TD><B>Number</B></TD><TD><B>Purchase Price</B></TD>"
            "<TD><B>Sound</B></TD><TD><B>Year</B></TD><TD><B>Purchase Date</B></TD>"
            "<TD><B>Maker</B></TD><TD><B>Unknown</B></TD><TD><B>History</B></TD></TR>"
            "<TR>\n"
            "<TD>&#60;b&#62;BR 01&#60;/b&#62;<br>zwei</TD>\n"
            "<TD></TD>\n"
            "<TD><DIV align=right>")
        + StringUtils::Betrag2Text(123456, false, true)
        + s("</DIV></TD>\n"
            "<TD><DIV align=center>X</DIV></TD>\n"
            "<TD><DIV align=right>1938</DIV></TD>\n"
            "<TD></TD>\n"
            "<TD>M&#228;rklin &#38; Co</TD>\n"
            "<TD></TD>\n"
            "<TD></TD></TR>\n"
            "<TR bgColor=#eeeeee >\n"
            "<TD>V 200</TD>\n"
            "<TD><DIV align=right>1</DIV></TD>\n"
            "<TD><DIV align=right></DIV></TD>\n"
            "<TD></TD>\n"
            "<TD><DIV align=right></DIV></TD>\n"
            "<TD></TD>\n"
            "<TD></TD>\n"
            "<TD></TD>\n"
            "<TD><A href=\"History")
        + b + s(".html\">Detail...</A></TD></TR>\n</TABLE>\n") + Fuss();
    EXPECT_EQ(lies(ziel), erwartet);

    // The history page links back to the index page under the name the user gave it.
    const QString historie = lies(ordner.filePath(s("History") + b + s(".html")));
    // The last cell of the row has no title; it is the place for a link to spare parts, and this
    // entry has none.
    EXPECT_TRUE(historie.startsWith(Kopf()
                                    + s("<h1><DIV align=center>History</DIV></h1>\n"
                                        "<TABLE border=0>\n<TR><TD><B>Date</B></TD></TR>"
                                        "<TR bgColor=#eeeeee >\n<TD>01.02.2000</TD>"
                                        "<TD></TD></TR>")))
        << historie.toStdString();
    EXPECT_TRUE(historie.contains(s("<A href=\"Index.html\">Back</A>")));
    // A model without history entries gets neither a link nor a page.
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath(s("History") + a + s(".html"))));
}

// With every field of the seeded list-column table marked, the pages show each one in its
// table's order and in its way, the sub-records' on their own pages.
TEST_P(ExportHTMLTest, EveryFieldOfTheSeededTableIsWrittenAsItWas)
{
    // Replaces hand-made columns with the program's own seeded table, so a newly seeded column
    // changes the pages and shows up against the stored text.
    DBAnlegen::ListenInit(&db());
    const JedesFeld jedes(*fabrik);
    ASSERT_TRUE(Export::SchreibeHTML(db(), ziel, Liste({jedes.modell})));
    QStringList dateien;
    // Pictures are listed by name alone; for pages the content follows the name.
    for (const QString &name : QDir(ordner.path()).entryList({s("*.html"), s("*.jpg")})) {
        QString d = s("== ") + name + QLatin1Char('\n');
        if (name.endsWith(s(".html")))
            d += lies(ordner.filePath(name));
        // IDs differ from run to run and occur in names and links, so they are replaced before
        // anything is compared.
        dateien << jedes.OhneIDs(d);
    }
    // The folder was listed in the order of the real IDs. Sorting after their removal gives an
    // order that is the same in each run.
    dateien.sort();
    QFile f(s(GB_QUELLORDNER "/tests/data/exchange/html_jedes_feld.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(dateien.join(QString()), QString::fromUtf8(f.readAll()));
}

// A sub-record's page heads its columns with the titles without their area's name, in
// either language; the index page keeps a model's titles as they are.
TEST_P(ExportHTMLTest, SubRecordPagesHeadTheirColumnsWithoutTheirAreaInBothLanguages)
{
    DBAnlegen::ListenInit(&db());
    const JedesFeld jedes(*fabrik);
    // Captures the title in each bold head cell; data cells carry no bold tag directly inside.
    static const QRegularExpression kopf(s("<TD><B>([^<]*)</B></TD>"));
    for (const bool deutsch : {false, true}) {
        SCOPED_TRACE(deutsch ? "Deutsch" : "English");
        // Lives for one pass of the loop. English comes first, before the German texts are loaded
        // at all.
        std::optional<DeutscheTexte> texte;
        if (deutsch) {
            texte.emplace();
            ASSERT_TRUE(texte->Geladen());
            ASSERT_EQ(GlobaleDaten::Variante(), s("Deutsch"));
        }
        // A new folder per language keeps the pages of one pass out of the next.
        QTemporaryDir hier;
        ASSERT_TRUE(Export::SchreibeHTML(db(), QDir(hier.path()).filePath(s("Index.html")),
                                         Liste({jedes.modell})));
        QStringList unter;
        QStringList modell;
        for (const QString &name : QDir(hier.path()).entryList({s("*.html")})) {
            const QString seite = lies(QDir(hier.path()).filePath(name));
            // The titles on the index page are the model's own; those of all other pages go into
            // the second list.
            for (const auto &m : kopf.globalMatch(seite))
                (name == s("Index.html") ? modell : unter) << m.captured(1);
        }
        EXPECT_TRUE(modell.contains(deutsch ? s("Gewicht (Modell)") : s("Weight (Model)")));
        const QStringList gezeigt = deutsch
            ? QStringList {s("Dienststelle"), s("Art"), s("Zug"), s("Wagen Nr."), s("Aktion")}
            : QStringList {s("Home"), s("Item"), s("Train"), s("Number"), s("Action")};
        for (const QString &t : gezeigt)
            EXPECT_TRUE(unter.contains(t)) << t.toStdString();
        // Without this, the loop below would pass on a list that is empty or nearly so.
        ASSERT_GT(unter.size(), 20);
        for (const QString &t : std::as_const(unter))
            EXPECT_FALSE(t.contains(QLatin1Char('('))) << t.toStdString();
    }
}

// Follows the links between the pages and the names of the files they lead to, for pictures,
// notes, history entries and their spare parts.
TEST_P(ExportHTMLTest, PicturesWithPreviewsNotesAndSpareParts)
{
    Feld(1, "Bild 1", "Picture 1", 1);
    Feld(2, "Notiz", "Notice", 1);
    Feld(3, "Aktion (Historie)", "Action (History)", 2);
    Feld(4, "Preis (Ersatzteil)", "Price (Spare Part)", 3);
    Feld(5, "Bild (Lebenslauf)", "Picture (Life Cycle)", 5);
    // The height is fixed and the width follows: 1000 x 500 becomes 200 x 100, while 50 x 40 is
    // enlarged to 125 x 100.
    vorEin->SetHTMLVorschauHoehe(100);
    QImage breit(1000, 500, QImage::Format_RGB32);
    breit.fill(Qt::red);
    QImage klein(50, 40, QImage::Format_RGB32);
    klein.fill(Qt::blue);
    const auto daten = [](const QImage &b) {
        QByteArray d;
        QBuffer puffer(&d);
        puffer.open(QIODevice::WriteOnly);
        b.save(&puffer, "PNG");
        return d;
    };
    const QString id = fabrik->Modell(
        {{s("Bild1PNG"), fabrik->Bild(daten(breit))}, {s("NotizPlain"), s("eine\nNotiz <i>")}});
    const QString h = fabrik->Historie(id);
    fabrik->Ersatzteil(h, {{s("Preis"), 250}});
    fabrik->Leben(id, {{s("BildPNG"), fabrik->Bild(daten(klein))}});
    // A second life-cycle entry without a picture. Entries count from 0 in the file names, so no
    // file ending in 1 may appear for it.
    fabrik->Leben(id, {});

    ASSERT_TRUE(Export::SchreibeHTML(db(), ziel, Liste({id})));
    const QString index = lies(ziel);
    // The name is made of the kind, the model's ID and the number of the picture field, here 1.
    const QString gross = s("Picture") + id + s("1.jpg");
    const QString vorschau = s("Preview") + id + s("1.jpg");
    // The cell shows the preview, and a click on it leads to the full picture.
    EXPECT_TRUE(index.contains(
        s("<TD><A href=\"%1\"><IMG src=\"%2\" border=0></A></TD>").arg(gross, vorschau)));
    EXPECT_EQ(QImageReader(ordner.filePath(gross)).size(), QSize(1000, 500));
    EXPECT_EQ(QImageReader(ordner.filePath(vorschau)).size(), QSize(200, 100));
    EXPECT_EQ(QImageReader(ordner.filePath(s("PreviewLive") + id + s("0.jpg"))).size(),
              QSize(125, 100));
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath(s("PictureLive") + id + s("1.jpg"))));
    EXPECT_TRUE(index.contains(s("<A href=\"Notice%1.html\">Detail...</A>").arg(id)));
    EXPECT_TRUE(lies(ordner.filePath(s("Notice") + id + s(".html")))
                    .contains(s("eine<br>Notiz &#60;i&#62;<br><br><A href=\"Index.html\">")));
    // Named after the history entry and not the model, since each entry has its own spare parts.
    // Its link back goes up one step, to the model's history page.
    const QString ersatz = lies(ordner.filePath(s("Spare") + h + s(".html")));
    EXPECT_TRUE(ersatz.contains(s("<TD>2,50</TD>")));
    EXPECT_TRUE(ersatz.contains(s("<A href=\"History%1.html\">Back</A>").arg(id)));
    EXPECT_TRUE(lies(ordner.filePath(s("History") + id + s(".html")))
                    .contains(s("<TD><A href=\"Spare%1.html\">Detail...</A></TD>").arg(h)));
}

// Texts from older files and the phone end their lines in a carriage return alone: every line
// end becomes a line break, none a character reference that a browser shows as a blank.
TEST_P(ExportHTMLTest, EveryKindOfLineEndBecomesALineBreak)
{
    Feld(1, "Baureihe", "Class", 1);
    Feld(2, "Notiz", "Notice", 1);
    QStringList ids;
    // The three line ends in use. The note also ends in one, to check the end of the text.
    for (const char *ende : {"\r", "\n", "\r\n"})
        ids << fabrik->Modell({{s("Baureihe"), s("eins") + s(ende) + s("zwei")},
                               {s("NotizPlain"), s("oben") + s(ende) + s("unten") + s(ende)}});
    ASSERT_TRUE(Export::SchreibeHTML(db(), ziel, Liste(ids)));
    const QString index = lies(ziel);
    // One break per line end; a carriage return with a line feed must not count as two.
    EXPECT_EQ(index.count(s("<TD>eins<br>zwei</TD>")), 3) << index.toStdString();
    EXPECT_FALSE(index.contains(s("&#13;")));
    for (const QString &id : ids) {
        const QString notiz = lies(ordner.filePath(s("Notice") + id + s(".html")));
        // The third break in a row comes from the note's own last line end, the other two stand
        // before the link on each note page.
        EXPECT_TRUE(notiz.contains(s("oben<br>unten<br><br><br><A href="))) << notiz.toStdString();
        EXPECT_FALSE(notiz.contains(s("&#13;")));
    }
}

TEST_P(ExportHTMLTest, BadIdsBadPicturesAndALowPreviewHeight)
{
    Feld(1, "Bild 1", "Picture 1", 1);
    Feld(2, "Notiz", "Notice", 1);
    Feld(3, "Datum (Historie)", "Date (History)", 2);
    // Too low to be used: the preview comes out 10 pixels high, as checked below.
    vorEin->SetHTMLVorschauHoehe(0);
    QDir(ordner.path()).mkdir(s("ziel"));
    // IDs become parts of file names, so one with path separators could lead out of the target
    // folder. This model has a picture, a note and a history entry, each of which would otherwise
    // make a file.
    const QString fremd = fabrik->Modell({{s("ID"), s("../../fremd")},
                                          {s("Bild1PNG"), fabrik->Bild(BildDaten(Qt::red))},
                                          {s("NotizPlain"), s("x")}});
    fabrik->Historie(fremd);
    // The bytes are no picture in any format, so neither a full-size file nor a preview can come
    // of them.
    const QString kaputt = fabrik->Modell({{s("Bild1JPEG"), fabrik->Bild("kein Bild")}});
    const QString gut = fabrik->Modell({{s("Bild1PNG"), fabrik->Bild(BildDaten(Qt::red))}});
    const QString index = ordner.filePath(s("ziel/Index.html"));
    ASSERT_TRUE(Export::SchreibeHTML(db(), index, Liste({fremd, kaputt, gut})));
    const QStringList draussen = QDir(ordner.path()).entryList(QDir::Files);
    EXPECT_FALSE(draussen.contains(s("Noticefremd.html")));
    // The index page, plus the picture and the preview of the one good model.
    EXPECT_EQ(QDir(ordner.filePath(s("ziel"))).entryList(QDir::Files).size(), 3)
        << QDir(ordner.filePath(s("ziel"))).entryList(QDir::Files).join(s(" ")).toStdString();
    EXPECT_EQ(QImageReader(ordner.filePath(s("ziel/Preview") + gut + s("1.jpg"))).size().height(),
              10);
    // The model with the path in its ID leaves no trace on the index page, not even a dead link.
    EXPECT_FALSE(lies(index).contains(s("fremd")));
}

namespace {

// A picture with a different colour in every pixel, so that a second encoding shows.
QImage muster(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, qRgb((x * 9) % 256, (y * 5) % 256, (x * y) % 256));
    return bild;
}

// Raw bytes for comparing pictures; reading them as UTF-8 text, as for the pages, would change
// them.
QByteArray datei(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A picture stored by the program goes out as the JPEG encoding it was stored in: a server's
// JPEG is not encoded a second time, and a local file's PNG is not decoded and encoded again
// into the JPEG kept beside it.
TEST_P(ExportHTMLTest, AStoredJPEGEncodingIsWrittenAsItIs)
{
    Feld(1, "Bild 1", "Picture 1", 1);
    vorEin->SetHTMLVorschauHoehe(30);
    const QString id = fabrik->Modell();
    // Stores the picture the way the program does, which leaves a PNG column and a JPEG column
    // filled for one picture.
    ASSERT_TRUE(Hilfsroutinen::BildErsetzen(GlobaleDaten::DB(), s("Modelle"), id, s("Bild1"),
                                            muster(120, 90)));
    const QByteArray jpeg = Gespeichert(s("Modelle"), id, s("Bild1JPEG"));
    // Checks the start marker of a JPEG, so that the comparison below is not made between two
    // empty arrays.
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));

    ASSERT_TRUE(Export::SchreibeHTML(db(), ziel, Liste({id})));
    // The comparison sits inside EXPECT_TRUE so that a failure does not print whole pictures.
    EXPECT_TRUE(datei(ordner.filePath(s("Picture") + id + s("1.jpg"))) == jpeg);
    EXPECT_EQ(QImageReader(ordner.filePath(s("Preview") + id + s("1.jpg"))).size(), QSize(40, 30));

    // Without the first encoding (its object gone on a server) the second one serves.
    if (pg())
        db().SQLSelect(s("SELECT lo_unlink(Bild1PNG) FROM Modelle WHERE ID = ?"), {id}).Close();
    else
        db().SQLExecute(s("UPDATE Modelle SET Bild1PNG = NULL WHERE ID = ?"), {id});
    // The first run left this file behind; unless it goes, the check below could pass on the old
    // one.
    QFile::remove(ordner.filePath(s("Picture") + id + s("1.jpg")));
    ASSERT_TRUE(Export::SchreibeHTML(db(), ziel, Liste({id})));
    EXPECT_TRUE(datei(ordner.filePath(s("Picture") + id + s("1.jpg"))) == jpeg);
}

// The same fixture under its own name: googletest instantiates by suite, and these tests are meant
// for a local file alone.
class ExportHTMLDateiTest : public ExportHTMLTest
{
};

// The JPEG kept beside a PNG is taken for the PNG's copy only where it can be one; then it
// stands in for a PNG that no longer decodes.
TEST_P(ExportHTMLDateiTest, TheJPEGBesideAPNGIsTakenOnlyForItsCopy)
{
    Feld(1, "Bild 1", "Picture 1", 1);
    vorEin->SetHTMLVorschauHoehe(30);
    // Reads a column's bytes as they are stored now, so later checks follow the changes made by
    // the updates.
    const auto gespeichert = [&](const QString &id, const char *spalte) {
        return Gespeichert(s("Modelle"), id, s(spalte));
    };
    // Damaged image data behind a whole header.
    const QString beschaedigt = fabrik->Modell();
    ASSERT_TRUE(Hilfsroutinen::BildErsetzen(GlobaleDaten::DB(), s("Modelle"), beschaedigt,
                                            s("Bild1"), muster(120, 90)));
    QByteArray png = gespeichert(beschaedigt, "Bild1PNG");
    const qsizetype idat = png.indexOf("IDAT");
    ASSERT_GT(idat, 0);
    // The four letters of the chunk type and the two bytes of the zlib header stay whole; the 34
    // bytes after them are overwritten. The size still reads from the header in front, but the
    // pixels no longer decode.
    for (qsizetype i = idat + 6; i < idat + 40; ++i)
        png[i] = char(0xA5);
    // Changes the PNG column alone, so the JPEG made from the whole picture is still beside it.
    db().SQLExecute(s("UPDATE Modelle SET Bild1PNG = ? WHERE ID = ?"), {png, beschaedigt});
    Hilfsroutinen::BildFehler fehler = Hilfsroutinen::BildFehler::Keiner;
    Hilfsroutinen::BildAusDaten(png, &fehler);
    // Makes sure that the decoder does call this picture damaged; otherwise the export would have
    // no reason to turn to the JPEG.
    ASSERT_EQ(fehler, Hilfsroutinen::BildFehler::Beschaedigt);
    // A JPEG of another picture beside the PNG.
    const QString fremd = fabrik->Modell();
    ASSERT_TRUE(Hilfsroutinen::BildErsetzen(GlobaleDaten::DB(), s("Modelle"), fremd, s("Bild1"),
                                            muster(120, 90)));
    // Now the JPEG is a plain green picture that has nothing to do with the pattern in the PNG.
    db().SQLExecute(s("UPDATE Modelle SET Bild1JPEG = ? WHERE ID = ?"),
                    {BildDaten(Qt::green, "JPEG"), fremd});

    ASSERT_TRUE(Export::SchreibeHTML(db(), ziel, Liste({beschaedigt, fremd})));
    EXPECT_TRUE(datei(ordner.filePath(s("Picture") + beschaedigt + s("1.jpg")))
                == gespeichert(beschaedigt, "Bild1JPEG"));
    EXPECT_EQ(QImageReader(ordner.filePath(s("Preview") + beschaedigt + s("1.jpg"))).size(),
              QSize(40, 30));
    const QByteArray ausPng = datei(ordner.filePath(s("Picture") + fremd + s("1.jpg")));
    // The stored JPEG must not go out here. The file is encoded from the PNG, which its size of
    // 120 x 90 confirms.
    EXPECT_FALSE(ausPng == gespeichert(fremd, "Bild1JPEG"));
    EXPECT_EQ(Hilfsroutinen::BildAusDaten(ausPng).size(), QSize(120, 90));
    EXPECT_EQ(QImageReader(ordner.filePath(s("Preview") + fremd + s("1.jpg"))).size(),
              QSize(40, 30));
}

// Another program waiting to commit keeps new readers of the file out: the workers cannot read
// the pictures, and they are read here, within the export's own read.
TEST_P(ExportHTMLDateiTest, PicturesTheWorkersCannotReadAreReadHere)
{
    Feld(1, "Bild 1", "Picture 1", 1);
    QStringList ids;
    for (int n = 0; n < 4; ++n) {
        ids << fabrik->Modell();
        // Each picture has another width, 40 to 43, so one written under a neighbour's name would
        // be noticed.
        ASSERT_TRUE(Hilfsroutinen::BildErsetzen(GlobaleDaten::DB(), s("Modelle"), ids.back(),
                                                s("Bild1"), muster(40 + n, 30)));
    }
    QDir(ordner.path()).mkdir(s("eins"));
    QDir(ordner.path()).mkdir(s("alle"));
    // The run to compare with: one thread, and no other program at the file yet.
    ASSERT_TRUE(
        Export::SchreibeHTML(db(), ordner.filePath(s("eins/Index.html")), Liste(ids), {}, 1));

    sqlite3 *fremd = nullptr;
    ASSERT_EQ(sqlite3_open(db().Pfad().toUtf8().constData(), &fremd), SQLITE_OK);
    // The open transaction holds the write lock but still lets others read, so the export can
    // begin.
    ASSERT_EQ(sqlite3_exec(fremd, "BEGIN IMMEDIATE; UPDATE Modelle SET Baureihe = 'x'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    int schritte = 0;
    int commit = SQLITE_OK;
    const bool ok = Export::SchreibeHTML(
        db(), ordner.filePath(s("alle/Index.html")), Liste(ids),
        [&] {
            // The commit fails because the export is reading, but SQLite keeps the lock that waits
            // for readers to finish. From then on no new reader gets in, which is the state the
            // workers must meet.
            if (++schritte == 1)
                commit = sqlite3_exec(fremd, "COMMIT", nullptr, nullptr, nullptr);
        },
        4);
    // Cleared up before the result is checked, so a failed export does not leave the file locked.
    sqlite3_exec(fremd, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(fremd);
    ASSERT_TRUE(ok);
    // Proves that the lock was in place: the commit met the export's own read and had to wait.
    EXPECT_EQ(commit, SQLITE_BUSY);

    const QDir eins(ordner.filePath(s("eins")));
    const QStringList dateien = eins.entryList(QDir::Files);
    EXPECT_EQ(dateien.size(), 1 + 2 * 4);
    // Both folders are listed sorted by name, so the lists can be compared directly.
    EXPECT_EQ(QDir(ordner.filePath(s("alle"))).entryList(QDir::Files), dateien);
    for (const QString &name : dateien)
        EXPECT_TRUE(datei(eins.filePath(name)) == datei(ordner.filePath(s("alle/") + name)))
            << name.toStdString();
}

INSTANTIATE_KIND(ExportHTMLDateiTest, gb::DBTyp::SQLite);

// Needs a server, where a second user can commit while the export is still reading; hence a suite
// of its own.
class ExportHTMLServerTest : public ExportHTMLTest
{
};

// Another user changes the collection while the export runs: the pages show it as it was when
// the export began, each model with its own entries.
TEST_P(ExportHTMLServerTest, TheExportShowsTheCollectionAsOfItsStart)
{
    Feld(1, "Baureihe", "Class", 1);
    Feld(2, "Titel (Historie)", "Title (History)", 2);
    Feld(3, "Text (Ersatzteil)", "Text (Spare Part)", 3);
    QStringList ids;
    QStringList historien;
    // Each model has one history entry with one spare part, all carrying the model's number, so a
    // wrong row can be traced to its model.
    for (int m = 0; m < 40; ++m) {
        ids << fabrik->Modell({{s("Baureihe"), s("BR%1").arg(m)}});
        historien << fabrik->Historie(ids.back(), {{s("Titel"), s("H%1").arg(m)}});
        fabrik->Ersatzteil(historien.back(), {{s("Textfeld"), s("E%1").arg(m)}});
    }
    // Plays the other user, with its own transaction on the same database.
    gb::DatenbankPtr zweite = frisch->ZweiteVerbindung();
    int schritte = 0;
    ASSERT_TRUE(Export::SchreibeHTML(db(), ziel, Liste(ids), [&] {
        // The callback comes at each step; the change is made once, at the first, when the export
        // has begun but is not yet done.
        if (++schritte != 1)
            return;
        gb::Transaktion t(*zweite);
        // One kind of change for each of the last five models: a changed model, a deleted spare
        // part, a changed entry, a deleted entry and a deleted model.
        zweite->SQLExecute(s("update Modelle set Baureihe = 'neu' where ID = ?"), {ids[35]});
        zweite->SQLExecute(s("delete from Ersatzteile where HistorieID = ?"), {historien[36]});
        zweite->SQLExecute(s("update Historie set Titel = 'neu' where ID = ?"), {historien[37]});
        zweite->SQLExecute(s("delete from Historie where ModellID = ?"), {ids[38]});
        zweite->SQLExecute(s("delete from Modelle where ID = ?"), {ids[39]});
        // A failure here leaves the callback and not the test; it is recorded, and the export runs
        // on.
        ASSERT_TRUE(t.Commit());
    }));
    const QString index = lies(ziel);
    EXPECT_FALSE(index.contains(s("neu")));
    EXPECT_TRUE(index.contains(s("BR35")));
    EXPECT_TRUE(index.contains(s("BR39")));
    // This row was deleted during the run, yet its page must still hold it, since the export keeps
    // to the state it started with.
    EXPECT_TRUE(lies(ordner.filePath(s("Spare") + historien[36] + s(".html"))).contains(s("E36")));
    EXPECT_TRUE(lies(ordner.filePath(s("History") + ids[37] + s(".html"))).contains(s("H37")));
    EXPECT_TRUE(lies(ordner.filePath(s("History") + ids[38] + s(".html"))).contains(s("H38")));
    EXPECT_TRUE(lies(ordner.filePath(s("Spare") + historien[39] + s(".html"))).contains(s("E39")));
}

INSTANTIATE_KIND(ExportHTMLServerTest, gb::DBTyp::PostgreSQL);

// The pictures are made on other threads while the pages wait for them: every file, preview
// and link is what a run on one thread writes, pictures that do not decode included.
TEST_P(ExportHTMLTest, PicturesMadeOnEveryCoreGiveTheFilesOfARunOnOneThread)
{
    Feld(1, "Bild 1", "Picture 1", 1);
    Feld(2, "Bild 2", "Picture 2", 1);
    Feld(3, "Notiz", "Notice", 1);
    Feld(4, "Bild (Lebenslauf)", "Picture (Life Cycle)", 5);
    Feld(5, "Dienststelle (Lebenslauf)", "Depot (Life Cycle)", 5);
    vorEin->SetHTMLVorschauHoehe(20);
    // Size and colours both depend on n, so no two models share a picture and an exchange between
    // threads shows.
    const auto kodiert = [](int n, const char *format) {
        QImage bild(40 + 7 * n, 30 + 3 * n, QImage::Format_RGB32);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                bild.setPixel(x, y, qRgb((x * 5 + n * 40) % 256, (y * 7) % 256, (x + y) % 256));
        QByteArray d;
        QBuffer puffer(&d);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, format);
        return d;
    };
    // A JPEG whose header reads but whose scan names Huffman tables that do not exist: the
    // full-size file goes out as stored, its preview does not decode, the cell stays empty.
    QByteArray ohneTabellen = kodiert(1, "JPEG");
    // Finds the marker that opens the scan. Behind it come two bytes of length, the number of
    // components and then two bytes for each component.
    const qsizetype scan = ohneTabellen.indexOf("\xff\xda");
    ASSERT_GT(scan, 0);
    // The second byte of each pair names the Huffman tables. With three components these are the
    // bytes at 6, 8 and 10 behind the marker; 0xff selects number 15 for both tables.
    for (int k = 0; k < int(ohneTabellen[scan + 4]); ++k)
        ohneTabellen[scan + 6 + 2 * k] = char(0xff);
    QStringList ids;
    for (int n = 0; n < 16; ++n) {
        gb::DatabaseRow felder {{s("NotizPlain"), s("Notiz %1").arg(n)}};
        // Leaves out every fourth model, so 12 of the 16 have a first picture; every third from 0
        // on has a second one, which makes 6.
        if (n % 4 != 3)
            felder.push_back({s("Bild1JPEG"), fabrik->Bild(kodiert(n, "JPEG"))});
        if (n % 3 == 0)
            felder.push_back({s("Bild2PNG"), fabrik->Bild(kodiert(n, "PNG"))});
        // Models 5 and 7 are not multiples of 3, so the broken data is the sole content of their
        // second picture.
        if (n == 5)
            felder.push_back({s("Bild2JPEG"), fabrik->Bild("kein Bild")});
        if (n == 7)
            felder.push_back({s("Bild2JPEG"), fabrik->Bild(ohneTabellen)});
        ids << fabrik->Modell(felder);
        if (n % 2 == 0) {
            fabrik->Leben(ids.back(),
                          {{s("BildPNG"), fabrik->Bild(kodiert(n + 1, "PNG"))},
                           {s("Dienststelle"), s("Bw %1").arg(n)}});
            // An entry without a picture after one with a picture: its row must not take over the
            // neighbour's preview.
            fabrik->Leben(ids.back(), {{s("Dienststelle"), s("ohne Bild")}});
        }
    }
    QDir(ordner.path()).mkdir(s("eins"));
    QDir(ordner.path()).mkdir(s("alle"));
    // One thread sets the standard, then six must produce the same files.
    ASSERT_TRUE(
        Export::SchreibeHTML(db(), ordner.filePath(s("eins/Index.html")), Liste(ids), {}, 1));
    ASSERT_TRUE(
        Export::SchreibeHTML(db(), ordner.filePath(s("alle/Index.html")), Liste(ids), {}, 6));

    const QDir eins(ordner.filePath(s("eins")));
    const QDir alle(ordner.filePath(s("alle")));
    const QStringList dateien = eins.entryList(QDir::Files);
    EXPECT_EQ(alle.entryList(QDir::Files), dateien);
    // Index, 16 notes, 8 life-log pages; 12 + 6 model pictures and 8 life-log pictures with
    // their previews, less the preview of the picture without tables.
    EXPECT_EQ(dateien.size(), 1 + 16 + 8 + 2 * (12 + 6 + 8) + 1)
        << dateien.join(u' ').toStdString();
    for (const QString &name : dateien) {
        QFile a(eins.filePath(name));
        QFile b(alle.filePath(name));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString();
    }
    const QString index = lies(eins.filePath(s("Index.html")));
    // Model 7 keeps the full-size file, but without a preview there is nothing to show in the
    // cell, so the page does not mention the picture.
    const QString kaputt = s("Picture") + ids[7] + s("2.jpg");
    EXPECT_TRUE(eins.exists(kaputt));
    EXPECT_FALSE(eins.exists(s("Preview") + ids[7] + s("2.jpg")));
    EXPECT_FALSE(index.contains(kaputt));
    // Bytes that are no picture at all leave no full-size file either.
    EXPECT_FALSE(eins.exists(s("Picture") + ids[5] + s("2.jpg")));
    // 82 x 48 pixels at a height of 20.
    EXPECT_EQ(QImageReader(eins.filePath(s("Preview") + ids[6] + s("2.jpg"))).size(),
              QSize(34, 20));
    EXPECT_TRUE(index.contains(s("<TD><A href=\"Picture%1\">").arg(ids[0] + s("1.jpg"))));
    EXPECT_TRUE(lies(eins.filePath(s("Live") + ids[2] + s(".html")))
                    .contains(s("\"><IMG src=\"PreviewLive%1").arg(ids[2])));
}

// A picture job that throws on its worker (no memory left, a decoder's error) fails alone: the
// export goes on, that picture is left out of the files and the page, every other one is there.
TEST_P(ExportHTMLTest, PictureJobsThatThrowLeaveOnlyTheirPicturesOut)
{
    Feld(1, "Bild 1", "Picture 1", 1);
    // Counted on several worker threads at once, hence atomic.
    std::atomic<int> n {0};
    // Called with a job's name. The name is compared first, so that other jobs are not counted;
    // every third picture job then runs out of memory.
    gb::Werkstatt::SetzePruefung([&n](const QString &name) {
        if (name == QLatin1String("web pictures") && ++n % 3 == 0)
            throw std::bad_alloc();
    });
    // Takes the hook out again even if an ASSERT leaves the test early. The hook refers to the
    // counter on this stack frame, and this object, declared later, is destroyed before the
    // counter.
    struct Zurueck
    {
        ~Zurueck() { gb::Werkstatt::SetzePruefung({}); }
    } zurueck;
    const QByteArray jpeg = KopierFixture::JpegBild(60, 40, Qt::darkMagenta);
    QStringList ids;
    for (int k = 0; k < 15; ++k)
        ids << fabrik->Modell({{s("Bild1JPEG"), fabrik->Bild(jpeg)}});
    ASSERT_TRUE(Export::SchreibeHTML(db(), ziel, Liste(ids), {}, 4));
    // One job per picture, each started once: a job that threw is not tried again.
    EXPECT_EQ(n.load(), 15);
    const QString index = lies(ziel);
    int geschrieben = 0;
    for (const QString &id : ids) {
        const QString name = s("Picture") + id + s("1.jpg");
        // Which models lose their picture depends on the order of the workers, so the test checks
        // that page, picture and preview agree for each model.
        const bool da = QFileInfo::exists(ordner.filePath(name));
        geschrieben += da ? 1 : 0;
        EXPECT_EQ(index.contains(name), da) << name.toStdString();
        EXPECT_EQ(QFileInfo::exists(ordner.filePath(s("Preview") + id + s("1.jpg"))), da);
    }
    // Of 15 jobs the 3rd, 6th, 9th, 12th and 15th throw, which leaves 10.
    EXPECT_EQ(geschrieben, 10);
}

// Enough models that a server reads them in several rounds, each with its own entries: every
// page holds its own model's and entry's rows, none of a neighbour's, a model that is gone or
// listed twice included.
TEST_P(ExportHTMLTest, EveryPageHoldsItsOwnRowsOverManyModels)
{
    Feld(1, "Baureihe", "Class", 1);
    Feld(2, "Bild 1", "Picture 1", 1);
    Feld(3, "Titel (Historie)", "Title (History)", 2);
    Feld(4, "Text (Ersatzteil)", "Text (Spare Part)", 3);
    Feld(5, "Nummer (Funktion)", "Number (Function)", 4);
    Feld(6, "Dienststelle (Lebenslauf)", "Depot (Life Cycle)", 5);
    Feld(7, "Wagen Nr. (Zugbildung)", "Car No. (Marshaling)", 6);
    vorEin->SetHTMLVorschauHoehe(10);
    // All entries fall on one day, so the date cannot tell two entries of a model apart.
    const QString tag = ModellFabrik::Datum(2020, 1, 1);
    QStringList ids;
    QHash<QString, QStringList> historien; // model -> its entries' IDs
    QHash<QString, QByteArray> bilder;
    for (int m = 0; m < 75; ++m) {
        gb::DatabaseRow felder {{s("Baureihe"), s("BR%1").arg(m)}};
        if (m % 5 == 0) {
            // The shade of red is the model's number, so each picture has its own content to
            // compare with.
            bilder[s("BR%1").arg(m)] = BildDaten(QColor(m, 0, 0), "JPEG");
            felder.push_back({s("Bild1JPEG"), fabrik->Bild(bilder[s("BR%1").arg(m)])});
        }
        const QString id = fabrik->Modell(felder);
        ids << id;
        // Entries on some models only, two of a model on one day.
        for (int h = 0; h < m % 3; ++h) {
            const QString hid = fabrik->Historie(
                id, {{s("Datum"), tag}, {s("Titel"), s("H%1-%2").arg(m).arg(h)}});
            historien[id] << hid;
            // Varies the number of spare parts between the entries of a model: model 5 has two
            // entries, the first with (5 + 0) % 3 = 2 parts, the second with (5 + 2) % 3 = 1.
            for (int e = 0; e < (m + 2 * h) % 3; ++e)
                fabrik->Ersatzteil(hid, {{s("Textfeld"), s("E%1-%2-%3").arg(m).arg(h).arg(e)}});
        }
        // The kinds of sub-record use different divisors, so neighbouring models mostly differ in
        // what they have and a row on the wrong page is noticed.
        if (m % 4 != 1)
            fabrik->Funktion(id, {{s("Nummer"), s("F%1").arg(m)}});
        if (m % 2 == 0)
            fabrik->Leben(id, {{s("Dienststelle"), s("L%1").arg(m)}});
        if (m % 7 != 3)
            fabrik->Zug(id, {{s("WagenNr"), s("Z%1").arg(m)}});
    }
    QStringList liste = ids;
    liste.insert(40, ModellFabrik::NeueID()); // gone
    // Model 2 is listed again at the end. It must get a second row, while its own pages still hold
    // their rows once.
    liste << ids[2];

    ASSERT_TRUE(Export::SchreibeHTML(db(), ziel, Liste(liste)));
    // Matches the marks written above, such as BR12, H5-1 or E5-0-1, so pages can be compared by
    // their rows without the markup around them.
    static const QRegularExpression marke(QStringLiteral("\\b[HEFLZ]\\d+(-\\d+)*\\b|BR\\d+"));
    const auto marken = [](const QString &text) {
        QStringList out;
        for (auto it = marke.globalMatch(text); it.hasNext();)
            out << it.next().captured();
        return out;
    };
    const QString index = lies(ziel);
    QStringList zeilen;
    // The expected classes in list order: the unknown ID gives none and model 2 appears twice.
    for (const QString &id : liste)
        if (id != liste[40])
            zeilen << s("BR%1").arg(ids.indexOf(id));
    EXPECT_EQ(marken(index).filter(s("BR")), zeilen);
    // A page that was not written gives an empty list, the same as is expected for a model without
    // such records.
    const auto seite = [&](const char *name, const QString &id) {
        return marken(lies(ordner.filePath(s(name) + id + s(".html"))));
    };
    for (int m = 0; m < ids.size(); ++m) {
        SCOPED_TRACE(m);
        const QString &id = ids[m];
        QStringList h;
        // Repeats the rule by which the records were made, in the same order, so the order of the
        // rows is checked as well.
        for (int k = 0; k < m % 3; ++k) {
            h << s("H%1-%2").arg(m).arg(k);
            QStringList e;
            for (int j = 0; j < (m + 2 * k) % 3; ++j)
                e << s("E%1-%2-%3").arg(m).arg(k).arg(j);
            EXPECT_EQ(seite("Spare", historien[id][k]), e);
        }
        EXPECT_EQ(seite("History", id), h);
        EXPECT_EQ(seite("Functions", id),
                  m % 4 != 1 ? QStringList {s("F%1").arg(m)} : QStringList());
        EXPECT_EQ(seite("Live", id), m % 2 == 0 ? QStringList {s("L%1").arg(m)} : QStringList());
        EXPECT_EQ(seite("Marshaling", id),
                  m % 7 != 3 ? QStringList {s("Z%1").arg(m)} : QStringList());
        // The full-size file must be the stored JPEG itself, byte for byte, and that of this
        // model.
        if (m % 5 == 0)
            EXPECT_TRUE(datei(ordner.filePath(s("Picture") + id + s("1.jpg")))
                        == bilder[s("BR%1").arg(m)]);
        else
            EXPECT_FALSE(QFileInfo::exists(ordner.filePath(s("Picture") + id + s("1.jpg"))));
    }
}

TEST_P(ExportHTMLTest, AWriteProtectedFolderIsReportedAndWritesNothing)
{
    Feld(1, "Baureihe", "Class", 1);
    const QString id = fabrik->Modell({{s("Baureihe"), s("A")}});
    QDir(ordner.path()).mkdir(s("zu"));
    const QString zu = ordner.filePath(s("zu"));
    QFile::setPermissions(zu, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The folder check belongs to the call with the dialog, so the answer points into the closed
    // folder.
    TestUmgebung::AntworteDatei(zu + s("/Index.html"));
    Export::ExportiereHTML(db(), Liste({id}), true);
    // Write permission comes back before the checks, so the temporary folder can be removed
    // afterwards.
    QFile::setPermissions(zu,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {Resourcen::ResSchreibschutztOrdner()});
    EXPECT_TRUE(QDir(zu).entryList(QDir::Files).isEmpty());

    // A page that cannot be written stops the export: no index page that looks complete.
    Feld(2, "Datum (Historie)", "Date (History)", 2);
    fabrik->Historie(id);
    QDir(ordner.path()).mkdir(s("voll"));
    QDir(ordner.path()).mkdir(s("voll/History") + id + s(".html")); // a folder in its place
    // The history page cannot be opened for writing because a folder has its name, and the whole
    // export has to report failure.
    EXPECT_FALSE(Export::SchreibeHTML(db(), ordner.filePath(s("voll/Index.html")), Liste({id})));
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath(s("voll/Index.html"))));
}

INSTANTIATE_BOTH_KINDS(ExportHTMLTest);

// A damaged file read as it is, read-only (where no readable copy could be made): a model whose
// picture meets a page that cannot be read keeps its row and its other pictures, and only that
// picture is named as missing, with the pictures made on this thread alone as with workers.
TEST(ExportHTMLBeschaedigt, APictureThatCannotBeReadCostsThePictureNotTheModel)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    const Sammlung::Inhalt inhalt = Sammlung::Fuelle(db->pfad);
    // The damage hits the overflow pages of the models' table, where SQLite puts what does not fit
    // in a row's own page, such as pictures.
    Beschaedigung::Ueberschreibe(db->pfad, s("Modelle"), s("overflow"),
                                 Beschaedigung::Welche::Innen);
    // Opened after the damage was done, and read-only, so nothing can repair or change the file
    // during the test. Path and type are set by hand to go with this connection.
    GlobaleDaten::SetzeOffeneDatenbank(gb::Datenbank::OeffneSQLiteLesend(db->pfad));
    GlobaleDaten::DatenbankPfad = db->pfad;
    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
    u.MitVoreinstellungen();
    ListenTabelle liste({s("Name")});
    for (const QString &id : inhalt.ids) {
        ListenTabelle::Zeile z;
        z.zellen = {s("x"), id};
        // The number of rows so far is the next position, counting from 0.
        z.position = int(liste.ZeilenAnzahl());
        liste.Hinzufuegen(std::move(z));
    }
    // With 1 the pictures are made on this thread alone; 0 is the run with workers.
    for (const int faeden : {1, 0}) {
        SCOPED_TRACE(faeden);
        QTemporaryDir ordner;
        const QString index = QDir(ordner.path()).filePath(s("Index.html"));
        // New for each pass, so the names left out in the first run cannot serve the second.
        QStringList ausgelassen;
        ASSERT_TRUE(Export::SchreibeHTML(*GlobaleDaten::OffeneDatenbank(), index, liste, {}, faeden,
                                         &ausgelassen));
        // One head row and one row per model. The open tag is counted without its bracket, so
        // shaded rows are included.
        EXPECT_EQ(lies(index).count(s("<TR")), 1 + inhalt.ids.size());
        // The model with two pictures is named once, for the picture that was hit.
        EXPECT_EQ(ausgelassen, QStringList {inhalt.zweiBilder});
        // Its first picture, whose pages are whole, is there.
        EXPECT_TRUE(QFileInfo::exists(
            QDir(ordner.path()).filePath(s("Preview") + inhalt.zweiBilder + s("1.jpg"))));
    }
    // The global pointer is cleared before the settings are destroyed, so that nothing can reach
    // them through it; the database goes last.
    GlobaleDaten::VorEin = nullptr;
    u.vor.reset();
    VergissDatenbank();
}
