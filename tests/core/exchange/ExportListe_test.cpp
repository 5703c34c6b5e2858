#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/exchange/Export.h"
#include "core/exchange/ImportVorschau.h"
#include "core/prefs/Resourcen.h"
#include "support/ListenZeilen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {

QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A list as a window shows it: a picture cell (its tag), a cell that holds the separator, a
// tab and a line end, typographic characters, the record ID past the shown columns.
ListenTabelle beispiel()
{
    ListenTabelle t({s("Name"), s("Bild"), s("Preis")});
    ListenTabelle::Zeile a;
    a.zellen = {s("BR 01"), s("ignored"), s("1.234,50"), s("ID-1")};
    a.tags.emplace_back(1, QImage(2, 2, QImage::Format_RGB32));
    t.Hinzufuegen(std::move(a));
    Anhaengen(t, {s("Tab\there"), QString(), s("a;b"), s("ID-2")}, true);
    ListenTabelle::Zeile c;
    c.zellen = {s("Zeile\nzwei"), QString(), s("€ ≠ “x”"), s("ID-3")};
    c.tags.emplace_back(1, QImage(2, 2, QImage::Format_RGB32));
    c.position = 2;
    c.ausgewaehlt = true;
    t.Hinzufuegen(std::move(c));
    return t;
}

} // namespace

TEST(ExportListeText, MatchesTheGoldenFileByteForByte)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(s("liste.txt"));
    int schritte = 0;
    ASSERT_TRUE(Export::SchreibeListe(pfad, beispiel(), s(";"), true, [&] { ++schritte; }));
    EXPECT_EQ(lies(pfad), lies(s(GB_QUELLORDNER "/tests/data/exchange/liste_export.txt")));
    EXPECT_EQ(schritte, 4); // the heading line and three rows
}

// Values that hold the separator, a quote or a line break come back from the file and from the
// clipboard as they went out, each in its own column, under every separator.
TEST(ExportListeText, TheTabularImportReadsBackWhatTheExportQuoted)
{
    const QStringList werte = {s("a;b"), s("c,d"), s("e\tf"), s("g h"), s("5\" Spur"),
                               s("\"Rheingold\""), s("eins\nzwei"), s("leer\n\nzeile"),
                               s("cr\r\nlf"), QString(), s("€ ≠ “x”")};
    ListenTabelle t({s("Wert"), s("Danach")});
    for (const QString &w : werte)
        Anhaengen(t, {w, s("fest"), s("ID")});
    QVector<QStringList> erwartet {{s("Wert"), s("Danach")}};
    for (QString w : werte)
        erwartet << QStringList {w.replace(s("\r\n"), s("\n")), s("fest")};

    QTemporaryDir dir;
    const QString pfad = dir.filePath(s("liste.txt"));
    for (int item = 0; item <= 3; ++item) {
        const QString trenner = ImportVorschau::Trennzeichen(item);
        SCOPED_TRACE(item);
        ASSERT_TRUE(Export::SchreibeListe(pfad, t, trenner, true));
        QStringList zeilen;
        QString meldung;
        ASSERT_TRUE(ImportVorschau::LiesDatei(pfad, zeilen, meldung));
        EXPECT_EQ(ImportVorschau::Felder(zeilen, trenner), erwartet);
    }
    QStringList zeilen;
    QString meldung;
    ASSERT_TRUE(ImportVorschau::LiesClipboard(Export::ListenText(t, s("\t"), true, s("\n")),
                                              zeilen, meldung));
    EXPECT_EQ(ImportVorschau::Felder(zeilen, s("\t")), erwartet);
}

TEST(ExportListeText, SeparatorsHeadingsAndEmptyLists)
{
    struct Fall
    {
        const char *trenner;
        bool titel;
        const char *erwartet;
    };
    ListenTabelle klein({s("A"), s("B")});
    Anhaengen(klein, {s("1"), s("2"), s("ID")});
    const Fall faelle[] = {
        {";", false, "1;2\n"}, {",", true, "A,B\n1,2\n"}, {"\t", true, "A\tB\n1\t2\n"},
        {" ", false, "1 2\n"}, {"", false, "12\n"},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(Export::ListenText(klein, s(f.trenner), f.titel, s("\n")), s(f.erwartet))
            << f.trenner;
    }
    const ListenTabelle leer({s("A"), s("B")});
    EXPECT_EQ(Export::ListenText(leer, s(";"), false, s("\n")), QString());
    EXPECT_EQ(Export::ListenText(leer, s(";"), true, s("\n")), s("A;B\n"));
    QTemporaryDir dir;
    const QString pfad = dir.filePath(s("leer.txt"));
    ASSERT_TRUE(Export::SchreibeListe(pfad, leer, s(";"), false));
    EXPECT_TRUE(QFileInfo::exists(pfad));
    EXPECT_EQ(QFileInfo(pfad).size(), 0);
}

TEST(ExportListeText, UnwritableTargetLeavesNoFile)
{
    QTemporaryDir dir;
    // Tests run as root, which writes anywhere: a folder that is a file cannot be written into.
    QFile sperre(dir.filePath(s("kein-ordner")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    EXPECT_FALSE(
        Export::SchreibeListe(dir.filePath(s("kein-ordner/x.txt")), beispiel(), s(";"), false));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(s("kein-ordner/x.txt"))));
}

// ---- The whole command: scope question, save dialog, preferences

class ExportListeTest : public ModelleAktionenTest
{
protected:
    QString ziel() { return ordner.filePath(s("export.txt")); }
};

TEST_P(ExportListeTest, ScopeQuestionOnlyForASelectionOfTheMainList)
{
    vorEin->SetExportTrenn(2);
    ListenTabelle ohne({s("A")});
    Anhaengen(ohne, {s("x"), s("1")});
    Anhaengen(ohne, {s("y"), s("2")});
    TestUmgebung::AntworteDatei(ziel());
    Export::ExportiereDatei(ohne, s("Liste"), false);
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    EXPECT_EQ(lies(ziel()), QByteArray("x\ny\n"));

    // The overview windows never ask, whatever is selected.
    const ListenTabelle mit = beispiel();
    TestUmgebung::AntworteDatei(ziel());
    Export::ExportiereDatei(mit, s("Liste"), true);
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    EXPECT_EQ(lies(ziel()).count('\n'), 4); // three rows, one holding a line end

    // The main list asks; the alternate button takes the selected rows in list order.
    vorEin->SetTitelExportieren(true);
    TestUmgebung::AntworteFrage(2);
    TestUmgebung::AntworteDatei(ziel());
    Export::ExportiereDatei(mit, s("Liste"), false);
    EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList {Export::ResExportMeldung()});
    EXPECT_EQ(QString::fromUtf8(lies(ziel())),
              s("Name\tBild\tPreis\n\"Tab\there\"\t\ta;b\n\"Zeile\nzwei\"\tX\t€ ≠ “x”\n"));

    // Cancel in the question asks for no file; cancel in the save dialog writes nothing.
    QFile::remove(ziel());
    const qsizetype dialoge = TestUmgebung::Gesehen().dateiDialoge.size();
    TestUmgebung::AntworteFrage(1);
    Export::ExportiereDatei(mit, s("Liste"), false);
    EXPECT_EQ(TestUmgebung::Gesehen().dateiDialoge.size(), dialoge);
    Export::ExportiereDatei(ohne, s("Liste"), false); // no file chosen
    EXPECT_EQ(TestUmgebung::Gesehen().dateiDialoge.size(), dialoge + 1);
    EXPECT_FALSE(QFileInfo::exists(ziel()));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_P(ExportListeTest, AFileThatCannotBeWrittenIsReportedAndNotCreated)
{
    QFile sperre(ordner.filePath(s("datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    TestUmgebung::AntworteDatei(ordner.filePath(s("datei/liste.txt")));
    Export::ExportiereDatei(beispiel(), s("Liste"), true);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {Resourcen::ResSchreibschutztDatei()});
}

TEST_P(ExportListeTest, ClipboardTextIsTabSeparatedWhateverTheSeparator)
{
    vorEin->SetExportTrenn(0);
    const ListenTabelle mit = beispiel();
    EXPECT_EQ(Export::ClipboardText(mit, true),
              s("BR 01\tX\t1.234,50\n\"Tab\there\"\t\ta;b\n\"Zeile\nzwei\"\tX\t€ ≠ “x”\n"));
    vorEin->SetTitelExportieren(true);
    const ListenTabelle leer({s("A"), s("B")});
    EXPECT_EQ(Export::ClipboardText(leer, false), s("A\tB\n"));
    vorEin->SetTitelExportieren(false);
    const QString nichts = Export::ClipboardText(leer, false);
    EXPECT_FALSE(nichts.isNull());
    EXPECT_TRUE(nichts.isEmpty());
    TestUmgebung::AntworteFrage(1);
    EXPECT_TRUE(Export::ClipboardText(mit, false).isNull()); // cancelled
}

INSTANTIATE_BOTH_KINDS(ExportListeTest);
