/*
 * Builds small documents with rezo, finishes them through Output and compares the bytes with the
 * expected PDF syntax. The fixture's checking methods also pass most of them to qpdf, and some
 * tests read text or document information back with external tools. Coordinates are in points on
 * A4 pages, so expected numbers can be worked out from the page height. Object numbers follow a
 * fixed order: two for each page from 3 on, then fonts, the information dictionary and the
 * catalogue. The later tests cover what Output does with files: names, the opener, unwritable
 * targets, failed compression and exceptions.
 */
#include "PdfTestHilfe.h"

#include "core/prefs/Resourcen.h"
#include "framework/Debug.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <stdexcept>

using AusgabeTest = PdfTest;

namespace {

// The cross-reference table must point at every object's first byte, and startxref at "xref".
void PruefeQuerverweise(const QByteArray &datei)
{
    // The last occurrence is used because the same word could also appear earlier in uncompressed
    // page content.
    const qsizetype startxref = datei.lastIndexOf("startxref\n");
    ASSERT_GE(startxref, 0);
    // "startxref\n" is 10 bytes long, and the line after it holds the table's offset as a decimal
    // number.
    const qint64 xref = datei.mid(startxref + 10).split('\n').first().toLongLong();
    ASSERT_EQ(datei.mid(xref, 5), QByteArray("xref\n"));
    const QList<QByteArray> zeilen = datei.mid(xref).split('\n');
    // The line reads "0 7" for six objects: the count includes the free entry 0, so the loop below
    // runs from 1 to 6.
    const int anzahl = zeilen[1].split(' ')[1].toInt();
    EXPECT_EQ(zeilen[2], QByteArray("0000000000 65535 f "));
    for (int i = 1; i < anzahl; ++i) {
        const QByteArray &eintrag = zeilen[2 + i];
        // Entries have a fixed width of 20 bytes, which lets readers jump straight to one; split
        // has removed the line feed, hence the + 1.
        EXPECT_EQ(eintrag.size() + 1, 20) << "entry " << i;
        // The first ten digits are the offset. Comparing the whole header "i 0 obj" catches an
        // offset that is off by a single byte as well as one that points at another object.
        const qint64 offset = eintrag.left(10).toLongLong();
        const QByteArray kopf = QByteArray::number(i) + " 0 obj\n";
        EXPECT_EQ(datei.mid(offset, kopf.size()), kopf) << "object " << i;
    }
}

QByteArray Trailer(const QByteArray &datei)
{
    const qsizetype t = datei.lastIndexOf("trailer\n");
    return datei.mid(t, datei.lastIndexOf("startxref") - t);
}

} // namespace

// One page without fonts takes objects 3 and 4, the information dictionary 5 and the catalogue 6.
// /Size is one more than the highest number because entry 0 counts too.
TEST_F(AusgabeTest, OnePageWithoutFontsHasSixObjects)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddPage();
    const QByteArray datei = FertigGeprueft(pdf);
    EXPECT_TRUE(datei.startsWith("%PDF-1.3\n3 0 obj\n"));
    // "%PDF-1.3\n" is 9 bytes long, so the first object starts at offset 9.
    EXPECT_EQ(pdf.offsets[3], 9);
    EXPECT_EQ(pdf.n, 6);
    EXPECT_EQ(Trailer(datei), QByteArray("trailer\n<<\n/Size 7\n/Root 6 0 R\n/Info 5 0 R\n>>\n"));
    const QList<QByteArray> xref = datei.mid(datei.indexOf("\nxref\n") + 1).split('\n');
    EXPECT_EQ(xref[1], QByteArray("0 7"));
    EXPECT_EQ(xref[2], QByteArray("0000000000 65535 f "));
    EXPECT_EQ(xref[5], QByteArray("0000000009 00000 n ")); // object 3, the first page
    EXPECT_EQ(xref[9], QByteArray("trailer"));
    EXPECT_TRUE(datei.contains("/XObject <<\n>>\n"));
    EXPECT_TRUE(datei.endsWith("%%EOF\n"));
    PruefeQuerverweise(datei);
}

// The font takes object 5, directly after the page's 3 and 4, and pushes the information
// dictionary and the catalogue to 6 and 7. Arial is expected to come out as the standard font
// Helvetica.
TEST_F(AusgabeTest, FontsAndImagesTakeTheObjectsAfterThePages)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddPage();
    pdf.SetFont(QStringLiteral("Arial"), QString(), 10);
    pdf.Text(10, 20, QStringLiteral("x"));
    const QByteArray datei = FertigGeprueft(pdf);
    EXPECT_TRUE(datei.contains("5 0 obj\n<</Type /Font\n/BaseFont /Helvetica\n/Subtype /Type1\n"
                               "/Encoding /WinAnsiEncoding\n>>\nendobj\n"));
    EXPECT_TRUE(datei.contains("/Font <<\n/F1 5 0 R\n>>"));
    EXPECT_TRUE(datei.contains("\n6 0 obj\n<<\n/Producer"));
    EXPECT_TRUE(datei.contains("\n7 0 obj\n<<\n/Type /Catalog"));
    PruefeQuerverweise(datei);
}

TEST_F(AusgabeTest, OffsetsStayRightWithTextBeyondAscii)
{
    // A character such as € takes one byte in Windows Latin 1 and several in UTF-8. Offsets have
    // to count bytes; counting characters would shift every object after the first such text.
    for (const PdfKodierung kodierung : {PdfKodierung::WindowsLatin1, PdfKodierung::UTF8}) {
        rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
        pdf.SetEnconding(kodierung);
        // Without compression the encoded text itself stands in the file ahead of later objects.
        pdf.Compress = false;
        pdf.SetFont(QStringLiteral("helvetica"), QString(), 12);
        pdf.SetTitle(QStringLiteral("Größe – 12 €"));
        for (int seite = 0; seite < 3; ++seite) {
            pdf.AddPage();
            pdf.Text(30, 60, QStringLiteral("Grüße aus Köln, Preis 12 € – “Zitat” 𝄞 ✓"));
        }
        const QByteArray datei = FertigGeprueft(pdf);
        PruefeQuerverweise(datei);
        const QString pfad = Pfad(QStringLiteral("text%1.pdf").arg(int(kodierung)));
        // The document is already finished here, so this also runs a second Output in each
        // encoding.
        ASSERT_TRUE(pdf.Output(pfad, QStringLiteral("F")));
        EXPECT_TRUE(PdfPeers::QpdfOk(pfad));
    }
}

TEST_F(AusgabeTest, WindowsLatin1TextReadsBackAsWritten)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.SetEnconding(PdfKodierung::WindowsLatin1);
    pdf.SetFont(QStringLiteral("times"), QString(), 12);
    pdf.AddPage();
    // Every character of this line exists in Windows Latin 1; parentheses and the backslash also
    // have to survive the escaping of PDF strings.
    pdf.Text(30, 60, QStringLiteral("Grüße: 12 € – „Zitat“ (Klammer) \\ Œuvre"));
    pdf.Text(30, 90, QStringLiteral("Chinese 中文 becomes a question mark"));
    const QString pfad = SchreibeGeprueft(pdf, QStringLiteral("latin.pdf"));
    const QString text = PdfPeers::Text(pfad);
    EXPECT_TRUE(text.contains(QStringLiteral("Grüße: 12 € – „Zitat“ (Klammer) \\ Œuvre")))
        << text.toStdString();
    // Each character the encoding lacks turns into one question mark, so two Chinese characters
    // give two.
    EXPECT_TRUE(text.contains(QStringLiteral("Chinese ?? becomes")));
}

// The total is known only after the last AddPage, so "{nb}" on page 2 must be filled in when the
// document is finished. An empty alias switches that off and leaves the text as typed.
TEST_F(AusgabeTest, PageCountAliasIsReplacedUnlessSwitchedOff)
{
    for (const bool mitAlias : {true, false}) {
        rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
        pdf.SetFont(QStringLiteral("helvetica"), QString(), 12);
        if (!mitAlias)
            pdf.AliasNbPages(QString());
        for (int seite = 1; seite <= 3; ++seite) {
            pdf.AddPage();
            pdf.Text(30, 60, QStringLiteral("Page %1 of {nb}").arg(seite));
        }
        const QString pfad = SchreibeGeprueft(pdf, QStringLiteral("alias.pdf"));
        const QString text = PdfPeers::Text(pfad);
        EXPECT_EQ(text.contains(QStringLiteral("Page 2 of 3")), mitAlias) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Page 2 of {nb}")), !mitAlias);
    }
}

TEST_F(AusgabeTest, LinksBecomeAnnotationsOfTheirPage)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.SetFont(QStringLiteral("helvetica"), QString(), 12);
    const QString ziel = pdf.AddLink();
    const QString nirgends = pdf.AddLink();
    EXPECT_EQ(ziel, QStringLiteral("1"));
    EXPECT_EQ(nirgends, QStringLiteral("2"));
    pdf.AddPage();
    pdf.AddPage();
    pdf.Link(10, 20, 100, 15, QStringLiteral("https://example.org/a b"));
    // ziel has no position yet; SetLink supplies it two calls later, on the next page. Links must
    // therefore be resolved at output, not when the area is added.
    pdf.Link(10, 50, 100, 15, ziel); // a second area on the same page is kept too
    // This link never gets a target, so its area must be left out: three areas give two
    // annotations.
    pdf.Link(10, 80, 100, 15, nirgends);
    pdf.AddPage(QStringLiteral("L"));
    pdf.SetY(120);
    // The -1 values take the current position and page, here y 120 on page 3.
    pdf.SetLink(ziel, -1, -1);
    EXPECT_EQ(pdf.links.value(ziel)->page, 3);
    EXPECT_EQ(pdf.links.value(ziel)->y, 120);
    pdf.AddPage();

    const QByteArray datei = FertigGeprueft(pdf);
    EXPECT_EQ(datei.count("/Annots ["), 1);
    // Page 2 is object 5 and its content object 6, so the annotations must lie between these two
    // headers.
    const qsizetype seite2 = datei.indexOf("5 0 obj\n");
    const qsizetype annots = datei.indexOf("/Annots [");
    EXPECT_GT(annots, seite2);
    EXPECT_LT(annots, datei.indexOf("6 0 obj\n"));
    // PDF counts y from the bottom: 841.89 - 20 = 821.89 is the upper edge and 15 less, 806.89,
    // the lower. The target page is landscape and 595.28 high, so y 120 becomes 475.28. Page 3 is
    // object 7, and the space in the address becomes %20.
    EXPECT_TRUE(datei.contains(
        "/Annots [<</Type /Annot /Subtype /Link /Rect [10.00 821.89 110.00 806.89] "
        "/Border [0 0 0] /A <</S /URI /URI (https://example.org/a%20b)>>>>"
        "<</Type /Annot /Subtype /Link /Rect [10.00 791.89 110.00 776.89] /Border [0 0 0] "
        "/Dest [7 0 R /XYZ 0 475.28 null]>>]"))
        << datei.toStdString();
    SchreibeGeprueft(pdf, QStringLiteral("links.pdf"));
}

TEST_F(AusgabeTest, InformationDictionaryShowsTheTextsAsGiven)
{
    rezo leer(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    const QByteArray ohne = FertigGeprueft(leer);
    const qsizetype info = ohne.indexOf("/Producer");
    // With no texts set, the date must follow the producer and the dictionary must end right after
    // it, so no empty /Title or /Author entries may appear. The date is 14 digits, from the year
    // down to the second.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^/Producer \\(REZO v8\\.03\\.11\\)\n/CreationDate "
                                          "\\(D:\\d{14}\\)\n>>\n"))
            .match(QString::fromLatin1(ohne.mid(info)))
            .hasMatch())
        << ohne.mid(info, 80).toStdString();

    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.SetEnconding(PdfKodierung::WindowsLatin1);
    pdf.SetTitle(QStringLiteral("Abstract (1) \\ plain"));
    pdf.SetSubject(QStringLiteral("Preise in € – Übersicht"));
    pdf.SetAuthor(QStringLiteral("Jürgen Groß"));
    pdf.SetKeywords(QStringLiteral("Dampflok, Baureihe 01 — „Pacific“"));
    pdf.SetCreator(QStringLiteral("Gleisbuch"));
    const QByteArray datei = FertigGeprueft(pdf);
    // Pure ASCII stays a literal string with parentheses and backslash escaped.
    EXPECT_TRUE(datei.contains("/Title (Abstract \\(1\\) \\\\ plain)\n"));
    // Text beyond ASCII becomes UTF-16 in hex, with FEFF in front as byte order mark: ü is 00FC
    // and ß is 00DF. This holds although the page encoding is set to Windows Latin 1.
    EXPECT_TRUE(datei.contains("/Author <FEFF004A00FC007200670065006E002000470072006F00DF>\n"));
    const QString pfad = SchreibeGeprueft(pdf, QStringLiteral("info.pdf"));
    const auto werte = PdfPeers::InfoWerte(pfad);
    EXPECT_EQ(werte.value(QStringLiteral("Title")), QStringLiteral("Abstract (1) \\ plain"));
    EXPECT_EQ(werte.value(QStringLiteral("Subject")), QStringLiteral("Preise in € – Übersicht"));
    EXPECT_EQ(werte.value(QStringLiteral("Author")), QStringLiteral("Jürgen Groß"));
    EXPECT_EQ(werte.value(QStringLiteral("Keywords")),
              QStringLiteral("Dampflok, Baureihe 01 — „Pacific“"));
    EXPECT_EQ(werte.value(QStringLiteral("Creator")), QStringLiteral("Gleisbuch"));
    EXPECT_EQ(werte.value(QStringLiteral("Producer")), QStringLiteral("REZO v8.03.11"));
}

TEST_F(AusgabeTest, CatalogueFollowsZoomAndLayout)
{
    const struct
    {
        // A null line means that the catalogue must not contain the entry at all.
        const char *zoom, *layout, *zoomZeile, *layoutZeile;
    } faelle[] = {
        {"fullpage", "single", "/OpenAction [3 0 R /Fit]\n", "/PageLayout /SinglePage\n"},
        {"fullwidth", "continuous", "/OpenAction [3 0 R /FitH null]\n", "/PageLayout /OneColumn\n"},
        {"real", "two", "/OpenAction [3 0 R /XYZ null null 1]\n", "/PageLayout /TwoColumnLeft\n"},
        {"default", "default", nullptr, nullptr},
    };
    for (const auto &f : faelle) {
        rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
        // The test adds no page, yet /OpenAction must still name object 3, the place of the first
        // page.
        pdf.SetDisplayMode(QLatin1String(f.zoom), QLatin1String(f.layout));
        const QByteArray datei = FertigGeprueft(pdf);
        if (f.zoomZeile)
            EXPECT_TRUE(datei.contains(f.zoomZeile)) << f.zoom;
        else
            EXPECT_FALSE(datei.contains("/OpenAction"));
        if (f.layoutZeile)
            EXPECT_TRUE(datei.contains(f.layoutZeile)) << f.layout;
        else
            EXPECT_FALSE(datei.contains("/PageLayout"));
    }
}

TEST_F(AusgabeTest, StringsAreEscaped)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    const struct
    {
        QString text, escaped;
    } faelle[] = {
        {QStringLiteral("plain text"), QStringLiteral("plain text")},
        {QStringLiteral("a\\(b"), QStringLiteral("a\\\\\\(b")},
        {QStringLiteral("(x)"), QStringLiteral("\\(x\\)")},
        {QStringLiteral("back\\slash"), QStringLiteral("back\\\\slash")},
        {QStringLiteral("line\nfeed"), QStringLiteral("line\nfeed")},
        {QStringLiteral("carriage\rreturn"), QStringLiteral("carriage\\rreturn")},
    };
    // The mixed case shows that backslashes must be doubled before parentheses are escaped: a\(b
    // becomes a\\\(b. The other way round, the backslash added for the parenthesis would be
    // doubled as well. A line feed stays raw, while a carriage return is escaped because PDF
    // readers take a raw one for a line feed.
    for (const auto &f : faelle) {
        EXPECT_EQ(pdf.escape(f.text), f.escaped);
        EXPECT_EQ(pdf.textstring(f.text), QLatin1Char('(') + f.escaped + QLatin1Char(')'));
    }
}

TEST_F(AusgabeTest, WrittenFileIsOpenedAndCanBeWrittenAgain)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddPage();
    const QString erste = SchreibeGeprueft(pdf, QStringLiteral("erste.pdf"));
    // This second Output works on a finished document; it must neither add to the buffer nor build
    // it anew with other content, or the two files would differ.
    const QString zweite = SchreibeGeprueft(pdf, QStringLiteral("zweite.pdf"));
    // The opener must be called once per file and in the order of writing.
    EXPECT_EQ(geoeffnet, QStringList({erste, zweite}));
    QFile a(erste), b(zweite);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(AusgabeTest, EmptyNameWritesDocPdf)
{
    const QString vorher = QDir::currentPath();
    // The current folder belongs to the whole process, so it is changed only for the one call and
    // put back before the checks.
    ASSERT_TRUE(QDir::setCurrent(Pfad(QString())));
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    // The empty name outweighs destination "S": the document goes to doc.pdf in the current folder
    // and is opened like any other file.
    EXPECT_TRUE(pdf.Output(QString(), QStringLiteral("S")));
    QDir::setCurrent(vorher);
    EXPECT_TRUE(PdfPeers::QpdfOk(Pfad(QStringLiteral("doc.pdf"))));
    EXPECT_EQ(geoeffnet,
              QStringList({QFileInfo(Pfad(QStringLiteral("doc.pdf"))).absoluteFilePath()}));
}

TEST_F(AusgabeTest, UnwritableFileIsReportedAndNothingOpened)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    pdf.AddPage();
    // The folder "fehlt" does not exist, so the file cannot be created. Output must report this
    // once, open nothing and still keep the finished document in its buffer.
    EXPECT_FALSE(pdf.Output(Pfad(QStringLiteral("fehlt/x.pdf")), QStringLiteral("F")));
    EXPECT_EQ(Meldungen(), QStringList({Resourcen::ResSchreibschutztDatei()}));
    EXPECT_TRUE(Resourcen::ResSchreibschutztDatei().startsWith(
        QStringLiteral("Write protected or open by another program\n\n")));
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_TRUE(pdf.buffer.startsWith("%PDF-1.3"));

    // An existing file stays whole when the new one cannot be written over it.
    const QString alt = Pfad(QStringLiteral("alt.pdf"));
    ASSERT_TRUE(PdfFixtur::Schreibe(alt, QByteArrayLiteral("old content")));
    // Without write permission on the folder no file can be created in it or renamed into it,
    // although alt.pdf itself stays writable.
    QFile::setPermissions(Pfad(QString()), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool geschrieben = pdf.Output(alt, QStringLiteral("F"));
    // The permission has to come back before the fixture goes, or the temporary folder could not
    // be emptied.
    QFile::setPermissions(Pfad(QString()),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile f(alt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Either result is accepted as long as the file is whole: a complete new PDF or the untouched
    // old content.
    if (geschrieben) { // root may write anyway
        EXPECT_TRUE(PdfPeers::QpdfOk(alt));
    } else {
        EXPECT_EQ(f.readAll(), QByteArray("old content"));
    }
}

TEST_F(AusgabeTest, UnknownDestinationWritesNothing)
{
    rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    EXPECT_FALSE(pdf.Output(Pfad(QStringLiteral("x.pdf")), QStringLiteral("I")));
    EXPECT_EQ(Meldungen(), QStringList({QStringLiteral("Incorrect output destination: I")}));
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("x.pdf"))));
    // The document still reaches state 3 although its destination is refused.
    EXPECT_EQ(pdf.state, 3);
}

namespace {

// A zlib that fails, as compress does when it runs out of room.
class OhneZlib : public rezo
{
public:
    using rezo::rezo;
    // An empty result is how compression reports failure, so this stands in for it without
    // touching zlib.
    QByteArray gzcompress(const QByteArray &) override { return QByteArray(); }
};

qsizetype Vorkommen(const QByteArray &heu, const QByteArray &nadel)
{
    return heu.count(nadel);
}

} // namespace

TEST_F(AusgabeTest, PageStreamsAreCompressedWhenZlibWorks)
{
    for (const bool komprimiert : {true, false}) {
        rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
        pdf.Compress = komprimiert;
        pdf.SetFont(QStringLiteral("courier"), QString(), 12);
        for (int seite = 0; seite < 3; ++seite) {
            pdf.AddPage();
            // Forty lines at 18 points end at 40 + 39 * 18 = 742, still on a page 841.89 high, and
            // give the compressor plenty of repetition.
            for (int zeile = 0; zeile < 40; ++zeile)
                pdf.Text(30, 40 + zeile * 18,
                         QStringLiteral("Line %1 of page %2").arg(zeile).arg(seite));
        }
        const QString pfad = SchreibeGeprueft(pdf, QStringLiteral("z.pdf"));
        // One filter entry per page content stream is expected; the standard font adds no stream
        // of its own.
        EXPECT_EQ(Vorkommen(pdf.buffer, "/Filter /FlateDecode "), komprimiert ? 3 : 0);
        if (!komprimiert) {
            // Uncompressed, /Length must be the exact byte count of the page, without the line
            // feed before "endstream".
            EXPECT_TRUE(pdf.buffer.contains("<</Length " + QByteArray::number(pdf.pages[2].size())
                                            + ">>\nstream\n" + pdf.pages[2] + "\nendstream"));
        }
        // seite starts at 0, so "page 2" is the text of the third and last page.
        EXPECT_TRUE(PdfPeers::Text(pfad).contains(QStringLiteral("Line 39 of page 2")));
    }
}

TEST_F(AusgabeTest, FailedCompressionWritesThePagePlain)
{
    OhneZlib pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
    ASSERT_TRUE(pdf.Compress);
    pdf.SetFont(QStringLiteral("helvetica"), QString(), 12);
    pdf.AddPage();
    pdf.Text(30, 60, QStringLiteral("still readable"));
    const QString pfad = SchreibeGeprueft(pdf, QStringLiteral("plain.pdf"));
    // The fallback must drop the filter entry along with the packed data; a reader would otherwise
    // try to inflate plain text. The next check rules out a stream written with the empty result.
    EXPECT_FALSE(pdf.buffer.contains("/Filter"));
    EXPECT_FALSE(pdf.buffer.contains("/Length 0>>"));
    EXPECT_TRUE(PdfPeers::Text(pfad).contains(QStringLiteral("still readable")));
}

// A failure inside the output gives false and leaves what it was in the debug log.
TEST_F(AusgabeTest, FailureInsideTheOutputIsLogged)
{
    const struct
    {
        // One case throws a std::exception, whose text must reach the log; the other throws an
        // int, which has no text and must be logged as unknown.
        std::function<void()> wirf;
        QString spur;
    } faelle[] = {
        {[] { throw std::runtime_error("Opener kaputt"); },
         QStringLiteral("PDF output failed: Opener kaputt")},
        {[] { throw 42; }, QStringLiteral("PDF output failed: unknown")},
    };
    for (const auto &fall : faelle) {
        QStringList log;
        // Debug output is switched on just for this case, so that the message reaches the system
        // log callback.
        Debug::SetzeAusgabe(true, QString());
        Debug::SetzeSystemLog([&](const QString &t) { log << t; });
        // The opener is called after the file has been written, so the exception comes up inside
        // Output, which must turn it into false instead of letting it through.
        fpdf::SetzeDateiOeffner([&](const QString &) { fall.wirf(); });
        rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
        pdf.AddPage();
        EXPECT_FALSE(pdf.Output(Pfad(QStringLiteral("x.pdf")), QStringLiteral("F")));
        // The callback refers to the local list log, so it must be removed before the list goes
        // out of scope.
        Debug::SetzeSystemLog(nullptr);
        Debug::SetzeAusgabe(false, QString());
        EXPECT_FALSE(log.filter(fall.spur).isEmpty()) << fall.spur.toStdString();
    }
}
