#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/exchange/ImportVorschau.h"
#include "core/exchange/ImportXML.h"
#include "core/pictures/BildVorrat.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/util/DialogPruefung.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

using namespace ImportVorschau;

namespace {

QString daten(const char *name)
{
    return QStringLiteral(GB_QUELLORDNER "/tests/data/exchange/") + QString::fromUtf8(name);
}

QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

Zuordnung zuordnung(std::initializer_list<std::pair<int, int>> feldSpalte)
{
    Zuordnung z(ImportFelder::ImportAnzahl, 0);
    for (const auto &[f, s] : feldSpalte)
        z[f - 1] = s;
    return z;
}

} // namespace

// ---- Without a database

TEST(ImportQuelle, LinesEndAtCrLfAndCrLf)
{
    EXPECT_EQ(Zeilen(s("a\r\nb\nc\rd")), (QStringList {s("a"), s("b"), s("c"), s("d")}));
    EXPECT_EQ(Zeilen(s("a\n")), QStringList {s("a")});
    EXPECT_EQ(Zeilen(QString()), QStringList {QString()});
    EXPECT_EQ(Zeilen(s("a\n\nb")), (QStringList {s("a"), QString(), s("b")}));
    EXPECT_EQ(ClipboardZeilen(s("A\tB\r\nC\tD\r\n")), (QStringList {s("A\tB"), s("C\tD")}));
    EXPECT_EQ(ClipboardZeilen(s("A\n\nB")), QStringList {s("A")});
    EXPECT_TRUE(ClipboardZeilen(s("\nA")).isEmpty());
    EXPECT_EQ(ClipboardZeilen(s("\t\t")), QStringList {s("\t\t")});
}

TEST(ImportQuelle, Utf8WithSingleByteFallback)
{
    EXPECT_EQ(Dekodiere(lies(daten("modelle.txt"))).left(9), s("BR 01;Mär"));
    EXPECT_EQ(Dekodiere(lies(daten("modelle_latin1.txt"))), s("BR 01;Märklin;3048\n"));
    EXPECT_EQ(Dekodiere(QByteArray("\xEF\xBB\xBF" "a")), s("a"));
}

TEST(ImportQuelle, SplitsQuotedFieldsAndTrimsNothing)
{
    Vorschau v = Spalten(zuordnung({{2, 3}, {7, 1}}));
    ASSERT_EQ(v.spaltenNummer, (QVector<int> {2, 7}));
    Fuelle(v, {s("a;\"b;c\"; d"), s("x")}, s(";"));
    ASSERT_EQ(v.Zeilen(), 2);
    EXPECT_EQ(v.zellen[0], (QStringList {s(" d"), s("a")}));
    EXPECT_EQ(v.zellen[1], (QStringList {QString(), s("x")}));
    Fuelle(v, {s("a  b")}, Trennzeichen(3));
    EXPECT_EQ(v.zellen[0], (QStringList {s("b"), s("a")}));

    // Lines as they come from a file: a quoted value goes on over line ends; a quote that opens
    // no well-formed value is text, as in the files written before values were quoted.
    struct Fall
    {
        QStringList zeilen;
        const char *trenner;
        QVector<QStringList> felder;
    };
    const Fall faelle[] = {
        {{s("\"a;b\";c")}, ";", {{s("a;b"), s("c")}}},
        {{s("\"say \"\"hi\"\"\";\"\"")}, ";", {{s("say \"hi\""), QString()}}},
        {{s("\"eins"), s("zwei\";3"), s("x")}, ";", {{s("eins\nzwei"), s("3")}, {s("x")}}},
        {{s("\"a"), QString(), s("b\"\tc")}, "\t", {{s("a\n\nb"), s("c")}}},
        {{s("5\" Spur;\"x\"y;\"offen")}, ";", {{s("5\" Spur"), s("\"x\"y"), s("\"offen")}}},
        {{s("a;"), QString()}, ";", {{s("a"), QString()}, {QString()}}},
        {{s("\"a b\" c")}, " ", {{s("a b"), s("c")}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeilen.join(s("|")).toStdString());
        EXPECT_EQ(Felder(f.zeilen, s(f.trenner)), f.felder);
    }
    // The clipboard's data ends at its first empty line, but not at one inside a value.
    EXPECT_EQ(ClipboardZeilen(s("\"a\n\nb\"\tc\n\nrest")), (QStringList {s("\"a"), QString(), s("b\"\tc")}));
}

TEST(ImportQuelle, NoColumnsGiveNoWidthsAndNoDivision)
{
    EXPECT_TRUE(Import::SpaltenBreiten(618, 0).isEmpty());
    EXPECT_EQ(Import::SpaltenBreiten(618, 6), QVector<int>(6, 100));
    EXPECT_EQ(Import::SpaltenBreiten(618, 7), QVector<int>(7, 85));
    Vorschau v = Spalten(Zuordnung(ImportFelder::ImportAnzahl, 0));
    EXPECT_EQ(v.Spalten(), 0);
    Fuelle(v, {s("a;b")}, s(";"));
    EXPECT_TRUE(v.zellen[0].isEmpty());
}

TEST(ImportXMLLesen, HexAndValues)
{
    EXPECT_EQ(ImportXML::DekodierHex(s("41")), s("A"));
    EXPECT_EQ(ImportXML::DekodierHex(s("414")), s("A"));
    EXPECT_EQ(ImportXML::DekodierHex(s("4")), QString());
    EXPECT_EQ(ImportXML::DekodierHex(s("C3A4")), QString::fromUcs4(U"\u00C3\u00A4"));
    EXPECT_EQ(ImportXML::DekodierHex(s("E4zz61")), QString::fromUcs4(U"\u00E4a"));
    // A blank beside one digit reads as that digit; a sign never does.
    EXPECT_EQ(ImportXML::DekodierHex(s(" A4 e4")), QString::fromUcs4(U"\n\u0004\u00E4"));
    EXPECT_EQ(ImportXML::DekodierHex(s("+1-141")), s("A"));
    // Empty values are empty texts, never null ones, which would be stored as NULL.
    for (const QString &t : {QString(), s(""), s("4"), s("zz")})
        EXPECT_FALSE(ImportXML::DekodierHex(t).isNull()) << t.toStdString();
    for (const QString &t : {QString(), s("")})
        EXPECT_FALSE(ImportXML::XmlWert(t).isNull());
    EXPECT_EQ(ImportXML::XmlWert(s("a < b")), s("a < b"));
    EXPECT_EQ(ImportXML::XmlWert(s("a<br>b")), s("a\nb"));
    // A typographic quote's number in the table comes back from the parser as a C1 control.
    EXPECT_EQ(ImportXML::XmlWert(QString(QChar(147))), QString(QChar(0x201C)));
}

TEST(ImportXMLLesen, BadFilesAreRefusedWithAReason)
{
    for (const char *name : {"falsch_verschachtelt.xml", "entitaet.xml", "abgeschnitten.xml",
                             "zwei_wurzeln.xml", "kein_utf8.xml", "fehlt.xml"}) {
        SCOPED_TRACE(name);
        const ImportXML::Datei d = ImportXML::Lies(daten(name));
        EXPECT_FALSE(d.ok);
        EXPECT_FALSE(d.fehler.isEmpty());
    }
    const ImportXML::Datei d = ImportXML::Lies(daten("modelle.xml"));
    ASSERT_TRUE(d.ok) << d.fehler.toStdString();
    ASSERT_EQ(d.wurzel.kinder.size(), 1);
    EXPECT_EQ(d.wurzel.kinder[0].kinder.size(), 2);
    // Line breaks between elements are no nodes; a leaf keeps a text of blanks.
    QTemporaryDir dir;
    const QString blanke = dir.filePath(s("blanke.xml"));
    {
        QFile f(blanke);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<a>\n<b> </b>\n<c/></a>");
    }
    const ImportXML::Datei b = ImportXML::Lies(blanke);
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(b.wurzel.KnotenAnzahl(), 2);
    EXPECT_EQ(b.wurzel.kinder[0].Wert(), s(" "));
    EXPECT_EQ(b.wurzel.kinder[1].KnotenAnzahl(), 0);
}

// ---- On a database

class ImportTest : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(dir.isValid());
        // German number and date formats, so that the sample files read as written.
        vorEin->SetDatumFormat(0);
    }

    QString Spalte(const QString &id, const char *spalte)
    {
        return db().SelectWert(s("select %1 from Modelle where ID = ?").arg(s(spalte)), {id})
            .toString();
    }
    QVariant Wert(const QString &id, const char *spalte)
    {
        return db().SelectWert(s("select %1 from Modelle where ID = ?").arg(s(spalte)), {id});
    }
    QStringList Ids() const
    {
        QStringList out;
        gb::RowSet rs = const_cast<ImportTest *>(this)->db().SQLSelect(
            s("select ID from Modelle order by ID"));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            out << rs.Text(s("ID"));
        return out;
    }
    // Copies a sample file into the temporary folder, with a picture and a text file beside it.
    QString Probe(const char *name)
    {
        const QString ziel = dir.filePath(s(name));
        QFile::copy(daten(name), ziel);
        QImage bild(4, 4, QImage::Format_RGB32);
        bild.fill(Qt::red);
        bild.save(dir.filePath(s("bild.png")));
        QFile t(dir.filePath(s("text.png")));
        t.open(QIODevice::WriteOnly);
        t.write("no picture");
        return ziel;
    }
    // An exchange file of that text in the temporary folder, as the import window reads one.
    QString XmlDatei(const QByteArray &inhalt)
    {
        const QString pfad = dir.filePath(s("austausch%1.xml").arg(++xmlDateien));
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
            ADD_FAILURE() << pfad.toStdString();
        return pfad;
    }

    QTemporaryDir dir;
    int xmlDateien = 0;
};

TEST_P(ImportTest, IdBlocksAreTakenInOneStepAndNeverReissued)
{
    const QStringList block = Hilfsroutinen::GetUniqueIDs(GlobaleDaten::DB(), 5);
    ASSERT_EQ(block.size(), 5);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(block[i].toLongLong(), block[i - 1].toLongLong() + 1);
    EXPECT_GT(Hilfsroutinen::GetUniqueID(GlobaleDaten::DB()).toLongLong(),
              block.last().toLongLong());
    // A second connection, with a counter of its own, takes its IDs past the block.
    const gb::DatenbankPtr zweite = frisch->ZweiteVerbindung();
    EXPECT_GT(Hilfsroutinen::GetUniqueIDs(*zweite, 1).first().toLongLong(),
              block.last().toLongLong());
    zweite->Close();
}

TEST_P(ImportTest, ChecksMarkEveryFailingCellAndKeepOkOff)
{
    fabrik->Vorgabe(s("Hersteller"), s("Märklin"));
    Vorschau v = Spalten(zuordnung({{7, 1}, {11, 2}, {18, 3}, {46, 4}, {47, 5}, {36, 6}}));
    Fuelle(v, Zeilen(Dekodiere(lies(daten("schlecht.txt")))), s(";"));
    EXPECT_FALSE(Teste(GlobaleDaten::DB(), v, false, false, QString()));
    // Class and maker pass; count, amount, date and the yes/no value fail.
    EXPECT_EQ(v.fehler[0], (QVector<bool> {false, false, true, true, true, true}));

    Vorschau eine = Spalten(zuordnung({{7, 1}}));
    Fuelle(eine, {s("BR 01")}, s(";"));
    EXPECT_FALSE(Teste(GlobaleDaten::DB(), eine, false, false, QString()));
}

// Class, maker, purchase price and purchase date: each refused cell says why and what it
// expects, by the settings in use.
TEST_P(ImportTest, ARefusedCellSaysWhatItExpects)
{
    vorEin->SetWaehrungTrenn(s(","));
    vorEin->SetWaehrungTausender(s("'"));
    fabrik->Vorgabe(s("Hersteller"), s("Märklin"));
    Vorschau v = Spalten(zuordnung({{7, 1}, {11, 2}, {46, 3}, {47, 4}}));
    Fuelle(v,
           {s("BR 01;Fleischmann;12x,5;31.02.2024"), s("BR 03;Märklin;1.250,00;01.02.2024"),
            s("BR 18;Märklin;1'250,00;29.02.2024")},
           s(";"));
    EXPECT_FALSE(Teste(GlobaleDaten::DB(), v, false, false, QString()));
    ASSERT_EQ(v.gruende.size(), 3);
    const QString mit = DialogHilfsroutinen::BetragBeispiel(true);
    const QString ohne = DialogHilfsroutinen::BetragBeispiel(false);
    ASSERT_TRUE(mit.contains(s("1'250,00"))) << mit.toStdString();
    const QString betrag = s("The value \"^1\" is not an amount: expected is an amount such as ")
        + mit + s(" or ") + ohne;
    const QHash<int, QString> erste {
        {1, s("The value \"Fleischmann\" is not in the preset list of this column: expected is "
              "one of its values, or \"") + Resourcen::ResErgaenzen() + s("\" ticked to add it")},
        {2, QString(betrag).replace(s("^1"), s("12x,5"))},
        {3, s("The value \"31.02.2024\" is not a date: expected is a date in the format "
              "DD.MM.YYYY, such as 31.12.2024")}};
    EXPECT_EQ(v.gruende[0], erste);
    EXPECT_EQ(v.gruende[1], (QHash<int, QString> {{2, QString(betrag).replace(s("^1"), s("1.250,00"))}}));
    EXPECT_TRUE(v.gruende[2].isEmpty());
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(v.fehler[0][j], erste.contains(j)) << j;

    // A deleted row takes its reasons with it.
    v.LoescheZeile(0);
    EXPECT_EQ(v.gruende.size(), 2);
    EXPECT_TRUE(v.gruende[0].contains(2));
}

TEST_P(ImportTest, SingleValueChecks)
{
    Import::Lauf lauf(GlobaleDaten::DB());
    QString m;
    for (const char *gut : {"", "0", "-5", "1-2"})
        EXPECT_TRUE(Import::TesteZahl(s(gut), true, m)) << gut;
    for (const char *schlecht : {"1.5", "+3", "1 2", "99999999999"})
        EXPECT_FALSE(Import::TesteZahl(s(schlecht), true, m)) << schlecht;
    EXPECT_TRUE(Import::TesteTextLaenge(QString(250, QLatin1Char('x')), 250, m));
    EXPECT_FALSE(Import::TesteTextLaenge(QString(251, QLatin1Char('x')), 250, m));
    EXPECT_EQ(m, s("The text may contain up to 250 characters"));
    EXPECT_TRUE(Import::TesteBoolean(s("x"), m));
    EXPECT_FALSE(Import::TesteBoolean(s("yes"), m));
    EXPECT_TRUE(Import::TesteFlieskomma(s("12,5"), m));
    EXPECT_FALSE(Import::TesteFlieskomma(s("1.2,5"), m));
    EXPECT_TRUE(Import::TesteDatum(lauf, s("29.02.2020"), m));
    EXPECT_FALSE(Import::TesteDatum(lauf, s("31.02.2020"), m));
    EXPECT_TRUE(Import::TesteBetrag(lauf, s("12,50 €"), m));
    EXPECT_FALSE(Import::TesteBetrag(lauf, s("12,505"), m));
    EXPECT_EQ(Import::Ganzzahl(s("3.9")), 3);
    EXPECT_EQ(Import::Ganzzahl(s("-2.5")), -2);
    EXPECT_EQ(Import::Ganzzahl(s("abc")), 0);
    EXPECT_TRUE(Import::Flag(s("J")));
    EXPECT_FALSE(Import::Flag(s(" ")));
    EXPECT_FALSE(Import::Flag(s("yes")));
}

TEST_P(ImportTest, CategoryChainAndPresetsAddedOnce)
{
    fabrik->Kategorie(1, s("Top"), s("K1"), s("A"));
    fabrik->Kategorie(2, s("K1"), s("K2"), s("B"));
    Import::Lauf lauf(GlobaleDaten::DB());
    QString m;
    const auto kette = [&](const char *a, const char *b) {
        lauf.testKategorien = {};
        const bool eins = Import::TesteKategorie(lauf, s(a), 0, m);
        const bool zwei = Import::TesteKategorie(lauf, s(b), 1, m);
        return std::pair {eins, zwei};
    };
    EXPECT_EQ(kette("A", "B"), std::pair(true, true));
    EXPECT_EQ(kette("X", "B"), std::pair(false, false));
    EXPECT_EQ(kette("X", ""), std::pair(false, false));
    EXPECT_EQ(kette("", "B"), std::pair(true, false));
    EXPECT_EQ(kette("A", ""), std::pair(true, true));

    // The check lets a missing value pass and writes nothing; the import adds it once.
    EXPECT_FALSE(Import::TesteVorgabewerte(lauf, s("Neu"), s("Hersteller"), false, m));
    EXPECT_TRUE(Import::TesteVorgabewerte(lauf, s("Neu"), s("Hersteller"), true, m));
    EXPECT_EQ(Anzahl(s("Vorgabewerte"), s("Wert = ?"), {s("Neu")}), 0);
    EXPECT_EQ(lauf.Vorgabe(s("Neu"), s("Hersteller")), s(""));
    EXPECT_EQ(Anzahl(s("Vorgabewerte"), s("Wert = ?"), {s("Neu")}), 0);
    lauf.SetzeErgaenzen(true);
    const QString neu = lauf.Vorgabe(s("Neu"), s("Hersteller"));
    EXPECT_FALSE(neu.isEmpty());
    EXPECT_EQ(lauf.Vorgabe(s("Neu"), s("Hersteller")), neu);
    EXPECT_EQ(Anzahl(s("Vorgabewerte"), s("Wert = ?"), {s("Neu")}), 1);
    EXPECT_FALSE(lauf.Vorgabe(QString(), s("Hersteller")).isNull());
}

TEST_P(ImportTest, PicturesOnlyInsideTheFolder)
{
    Probe("modelle.txt");
    QDir(dir.path()).mkdir(s("unter"));
    QTemporaryDir draussen;
    QImage(2, 2, QImage::Format_RGB32).save(draussen.filePath(s("b.png")));
    QFile::link(draussen.filePath(s("b.png")), dir.filePath(s("link.png")));
    const QString o = dir.path();
    EXPECT_FALSE(Import::FindeBild(s("bild.png"), o).isEmpty());
    EXPECT_FALSE(Import::FindeBild(s("unter/../bild.png"), o).isEmpty());
    EXPECT_TRUE(Import::FindeBild(s("../") + QDir(draussen.path()).dirName() + s("/b.png"), o)
                    .isEmpty());
    EXPECT_TRUE(Import::FindeBild(s("link.png"), o).isEmpty());
    EXPECT_TRUE(Import::FindeBild(s("bild.png"), QString()).isEmpty());
    EXPECT_FALSE(Import::FindeBild(draussen.filePath(s("b.png")), QString()).isEmpty());
}

TEST_P(ImportTest, TextFileImportWritesEveryRowInOneRun)
{
    fabrik->Vorgabe(s("Hersteller"), s("Märklin"));
    vorEin->SetAutoSeriennummer(true);
    fabrik->Modell({{s("SerienNummer"), s("41")}});
    const QString datei = Probe("modelle.txt");
    Vorschau v = Spalten(zuordnung({{7, 1}, {11, 2}, {13, 3}, {46, 4}, {47, 5}, {36, 6}}));
    Fuelle(v, Zeilen(Dekodiere(lies(datei))), s(";"));
    ASSERT_EQ(v.Zeilen(), 3);
    EXPECT_TRUE(Teste(GlobaleDaten::DB(), v, false, true, dir.path()));
    const Ergebnis e = Importiere(GlobaleDaten::DB(), v, false, dir.path(), {}, true);
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    EXPECT_EQ(e.geschrieben, 3);
    EXPECT_EQ(Anzahl(s("Modelle")), 4);
    const QString id = db().SelectWert(s("select ID from Modelle where Baureihe = ?"), {s("BR 01")})
                           .toString();
    EXPECT_EQ(Spalte(id, "KaufPreis"), s("1250"));
    EXPECT_TRUE(Wert(id, "Gesupert").toBool());
    EXPECT_EQ(Spalte(id, "Anzahl"), s("1"));
    EXPECT_EQ(Spalte(id, "Kategorie1"), s("Top"));
    EXPECT_TRUE(Wert(id, "ModellGewicht").isNull());
    // Automatic serial numbers read once and counted on, in row order.
    QStringList serien;
    gb::RowSet rs = db().SQLSelect(s("select SerienNummer from Modelle order by ID"));
    for (; !rs.AfterLastRow(); rs.MoveNext())
        serien << rs.Text(s("SerienNummer"));
    EXPECT_EQ(serien, (QStringList {s("41"), s("42"), s("43"), s("44")}));
    // Roco was added by the import.
    EXPECT_EQ(Anzahl(s("Vorgabewerte"), s("Wert = ?"), {s("Roco")}), 1);
}

// Both counters start above the stored models and count on past what the file gives, whichever
// of them the file asks for first.
TEST_P(ImportTest, AutomaticNumbersCountOnPastTheFilesOwn)
{
    vorEin->SetAutoSeriennummer(true);
    vorEin->SetAutoSammlungsnummer(true);
    fabrik->Modell({{s("SerienNummer"), s("41")}, {s("SammlungsNummer"), s("7")}});
    Vorschau v = Spalten(zuordnung({{7, 1}, {19, 2}, {20, 3}}));
    Fuelle(v, {s("a;;50"), s("b;;"), s("c;100;"), s("d;;")}, s(";"));
    EXPECT_TRUE(Teste(GlobaleDaten::DB(), v, false, true, QString()));
    const Ergebnis e = Importiere(GlobaleDaten::DB(), v, false, QString());
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    QStringList nummern;
    gb::RowSet rs = db().SQLSelect(
        s("select Baureihe, SerienNummer, SammlungsNummer from Modelle order by Baureihe"));
    for (; !rs.AfterLastRow(); rs.MoveNext())
        nummern << rs.Text(s("Baureihe")) + s(" ") + rs.Text(s("SerienNummer")) + s(" ")
                + rs.Text(s("SammlungsNummer"));
    EXPECT_EQ(nummern,
              (QStringList {s(" 41 7"), s("a 42 50"), s("b 43 51"), s("c 100 52"), s("d 101 53")}));
}

TEST_P(ImportTest, ReplaceDecidesBeforeWritingAndNeverTwice)
{
    const QString alt = fabrik->Modell({{s("Baureihe"), s("BR 01")}, {s("ArtikelNummer"), s("1")}});
    const QString h = fabrik->Historie(alt);
    fabrik->Ersatzteil(h);
    fabrik->Funktion(alt);
    fabrik->Modell({{s("Baureihe"), s("V 200")}, {s("ArtikelNummer"), s("2")}});
    fabrik->Modell({{s("Baureihe"), s("V 200")}, {s("ArtikelNummer"), s("2")}});
    Vorschau v = Spalten(zuordnung({{7, 1}, {13, 2}, {38, 3}}));
    // Two rows match the same stored model; the third matches two (none replaced); the
    // fourth has no identifying value.
    Fuelle(v, {s("BR 01;1;a"), s("BR 01;1;b"), s("V 200;2;c"), s(";;")}, s(";"));
    EXPECT_TRUE(Teste(GlobaleDaten::DB(), v, true, false, QString()));
    EXPECT_EQ(v.treffer, (QStringList {s("1"), s("1"), QString(), QString()}));
    const Ergebnis e = Importiere(GlobaleDaten::DB(), v, true, QString());
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(Anzahl(s("Modelle"), s("ID = ?"), {alt}), 0);
    EXPECT_EQ(Anzahl(s("Historie")), 0);
    EXPECT_EQ(Anzahl(s("ErsatzTeile")), 0);
    EXPECT_EQ(Anzahl(s("Funktionen")), 0);
    // Both new BR 01 rows stay: the second did not delete the first.
    EXPECT_EQ(Anzahl(s("Modelle"), s("Baureihe = ?"), {s("BR 01")}), 2);
    EXPECT_EQ(Anzahl(s("Modelle"), s("Baureihe = ?"), {s("V 200")}), 3);
}

TEST_P(ImportTest, AFailedRowLeavesTheDatabaseAsItWas)
{
    fabrik->Modell({{s("Baureihe"), s("alt")}});
    const auto vorher = Bestand();
    Vorschau v = Spalten(zuordnung({{7, 1}, {13, 2}}));
    Fuelle(v, {s("a;1"), s("b;2")}, s(";"));
    VerweigereBaureihe(s("b"));
    const Ergebnis e = Importiere(GlobaleDaten::DB(), v, false, QString());
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.geschrieben, 0);
    EXPECT_TRUE(e.meldung.contains(s("row 2"))) << e.meldung.toStdString();
    // The database's own words are the message's details, not its text.
    EXPECT_FALSE(e.meldung.contains(s("nein"))) << e.meldung.toStdString();
    EXPECT_TRUE(e.details.contains(s("nein"))) << e.details.toStdString();
    EXPECT_EQ(Bestand(), vorher);
}

// Rows may reach the database in batches: wherever the refused row stands, the message names
// it and nothing of the run is kept.
TEST_P(ImportTest, TheRefusedRowIsNamedWhereverItStands)
{
    fabrik->Modell({{s("Baureihe"), s("alt")}, {s("ArtikelNummer"), s("alt")}});
    const auto vorher = Bestand();
    db().SQLExecute(s("create unique index einmal on Modelle (ArtikelNummer)"));
    struct Fall
    {
        int zeilen;
        int doppelt; // this row repeats the article number of the row before it
    };
    for (const Fall f : {Fall {3, 1}, Fall {1500, 700}, Fall {1500, 1499}}) {
        SCOPED_TRACE(f.doppelt);
        Vorschau v = Spalten(zuordnung({{7, 1}, {13, 2}}));
        QStringList zeilen;
        for (int i = 0; i < f.zeilen; ++i)
            zeilen << s("a;%1").arg(i == f.doppelt ? i - 1 : i);
        Fuelle(v, zeilen, s(";"));
        const Ergebnis e = Importiere(GlobaleDaten::DB(), v, false, QString());
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.geschrieben, 0);
        const QRegularExpression zeile(s("row %1\\b").arg(f.doppelt + 1));
        EXPECT_TRUE(e.meldung.contains(zeile)) << e.meldung.toStdString();
        EXPECT_EQ(Bestand(), vorher);
    }
    // And a run without a refusal keeps every row.
    Vorschau v = Spalten(zuordnung({{7, 1}, {13, 2}}));
    QStringList zeilen;
    for (int i = 0; i < 1500; ++i)
        zeilen << s("b;%1").arg(i);
    Fuelle(v, zeilen, s(";"));
    const Ergebnis e = Importiere(GlobaleDaten::DB(), v, false, QString());
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    EXPECT_EQ(e.geschrieben, 1500);
    EXPECT_EQ(Anzahl(s("Modelle"), s("Baureihe = ?"), {s("b")}), 1500);
    EXPECT_EQ(db().SelectWert(s("select count(distinct ArtikelNummer) from Modelle where "
                                "Baureihe = 'b'")).toInt(),
              1500);
}

TEST_P(ImportTest, XmlSampleChecksAndImportsWhole)
{
    for (const auto &[art, wert] : std::initializer_list<std::pair<const char *, const char *>> {
             {"Hersteller", "Märklin"}, {"MotorTyp", "Glockenanker"}, {"Aktion", "Kauf"},
             {"Ersatzteil", "Motor"}, {"Funktion", "Licht"}, {"Zugbildung", "Rheingold"},
             {"Stromsystem", "AC"}})
        fabrik->Vorgabe(s(art), s(wert));
    fabrik->Kategorie(1, s("Top"), s("K1"), s("Loks"));
    fabrik->Kategorie(2, s("K1"), s("K2"), s("Dampf"));
    const QString datei = Probe("modelle.xml");
    const ImportXML::Datei d = ImportXML::Lies(datei);
    ASSERT_TRUE(d.ok);
    const auto fehler = ImportXML::Pruefung(GlobaleDaten::DB(), false, dir.path()).Teste(d);
    for (const auto &f : fehler)
        ADD_FAILURE() << f.zeile << " " << f.feld.toStdString() << " " << f.text.toStdString();
    const ImportXML::Ergebnis e
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), datei, false, dir.path());
    EXPECT_EQ(e.geschrieben, 2);
    EXPECT_TRUE(e.fehlgeschlagen.isEmpty());
    const QString id = db().SelectWert(s("select ID from Modelle where Baureihe = ?"), {s("BR 01")})
                           .toString();
    // Pairs of equal names: the first element fills the first field, the second the second.
    EXPECT_EQ(Spalte(id, "BetriebsNr"), s("01 118"));
    EXPECT_EQ(Spalte(id, "Anzahl"), s("2"));
    EXPECT_DOUBLE_EQ(Spalte(id, "Laenge").toDouble(), 24.5);
    EXPECT_DOUBLE_EQ(Spalte(id, "LueP").toDouble(), 24.1);
    EXPECT_EQ(Spalte(id, "Motor"), s("Maybach"));
    EXPECT_FALSE(Spalte(id, "MotorTyp").isEmpty());
    // Title 43 carries the catalogue price, title 44 the current value.
    EXPECT_EQ(Spalte(id, "KatalogPreis"), s("12900"));
    EXPECT_EQ(Spalte(id, "AktuellerWert"), s("9950"));
    EXPECT_EQ(Spalte(id, "Aufschrift"), s("A & B\nzweite Zeile ") + QChar(0x201C));
    EXPECT_EQ(Spalte(id, "NotizPlain"), s("Zeile 1\nZeile 2 ä"));
    EXPECT_EQ(Spalte(id, "Kategorie2"), s("K2"));
    EXPECT_FALSE(Spalte(id, "Bild1Pfad").isEmpty());
    EXPECT_EQ(Anzahl(s("Historie"), s("ModellID = ?"), {id}), 1);
    EXPECT_EQ(Anzahl(s("ErsatzTeile")), 1);
    EXPECT_EQ(Anzahl(s("Funktionen"), s("ModellID = ?"), {id}), 1);
    EXPECT_EQ(Anzahl(s("Zugbildung"), s("ModellID = ? and TextStyled = ?"), {id, s("{\\rtf1 z}")}),
              1);
    EXPECT_EQ(Anzahl(s("Lebenslauf"), s("ModellID = ? and BildPfad <> ''"), {id}), 1);
    // Document paths are data only.
    EXPECT_EQ(Anzahl(s("Dokumente"), s("DateiPfadAbs = ?"), {s("/etc/passwd")}), 1);
    // A lone element of a pair: a whole number is the count, a preset's hex is the preset.
    const QString v200
        = db().SelectWert(s("select ID from Modelle where Baureihe = ?"), {s("V 200")}).toString();
    EXPECT_EQ(Spalte(v200, "Anzahl"), s("5"));
    EXPECT_TRUE(Spalte(v200, "BetriebsNr").isEmpty());
    EXPECT_FALSE(Spalte(v200, "Stromsystem").isEmpty());
}

TEST_P(ImportTest, XmlCheckListsLineFieldAndError)
{
    const QString datei = Probe("schlechte_werte.xml");
    const ImportXML::Datei d = ImportXML::Lies(datei);
    ASSERT_TRUE(d.ok);
    const auto fehler = ImportXML::Pruefung(GlobaleDaten::DB(), false, dir.path()).Teste(d);
    QStringList zeilen;
    for (const auto &f : fehler)
        zeilen << QString::number(f.zeile) + s(" ") + f.feld;
    // The model element's line in the file: the second begins in line 6.
    EXPECT_EQ(zeilen, (QStringList {s("1 Class"), s("1 Drivenaxles"), s("1 Picture1"),
                                    s("1 Maker"), s("6 PurchaseDate"), s("6 Type")}));
    EXPECT_EQ(fehler[3].text, s("Value \"4E6575\" doesn't exist"));
}

TEST_P(ImportTest, XmlModelStandsOrFallsWhole)
{
    const QString alt = fabrik->Modell({{s("Baureihe"), s("B")}});
    const QString datei = XmlDatei(
        "<G><Liste><Zeile><Class>A</Class><History><Zeile><Title>t</Title></Zeile></History>"
        "</Zeile><Zeile><Class>B</Class><History><Zeile><Title>u</Title></Zeile></History>"
        "</Zeile></Liste></G>");
    VerweigereBaureihe(s("B"));
    const ImportXML::Ergebnis e
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), datei, true, QString());
    EXPECT_EQ(e.geschrieben, 1);
    ASSERT_EQ(e.fehlgeschlagen.size(), 1);
    EXPECT_TRUE(e.fehlgeschlagen[0].startsWith(s("Line 2"))) << e.meldung.toStdString();
    EXPECT_FALSE(e.meldung.contains(s("nein"))) << e.meldung.toStdString();
    EXPECT_TRUE(e.details.startsWith(s("Line 2: "))) << e.details.toStdString();
    EXPECT_TRUE(e.details.contains(s("nein"))) << e.details.toStdString();
    // No orphan history entry and the replaced model is still there.
    EXPECT_EQ(Anzahl(s("Historie")), 1);
    EXPECT_EQ(Anzahl(s("Modelle"), s("ID = ?"), {alt}), 1);
}

TEST_P(ImportTest, NonPicturesAreSkippedAndCounted)
{
    Probe("modelle.txt");
    const QString datei = XmlDatei(
        "<G><Liste><Zeile><Class>A</Class><Picture1>text.png</Picture1><Picture2>bild.png"
        "</Picture2></Zeile></Liste></G>");
    const ImportXML::Datei d = ImportXML::Lies(datei);
    ASSERT_TRUE(d.ok);
    EXPECT_TRUE(ImportXML::Pruefung(GlobaleDaten::DB(), false, dir.path()).Teste(d).isEmpty());
    const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), datei, false, dir.path());
    EXPECT_EQ(e.geschrieben, 1);
    EXPECT_EQ(e.bilderUebersprungen, 1);
    const QString id = Ids().last();
    EXPECT_TRUE(Spalte(id, "Bild1Pfad").isEmpty());
    EXPECT_FALSE(Spalte(id, "Bild2Pfad").isEmpty());
}

// Pictures encoded on the workers ahead of their rows: each lands in its own model, in both
// encodings; a file that is no picture is
// still skipped and counted. The workers hold no more decoded bytes than the bound allows,
// beyond one picture (one always gets in, and one taken before its turn starts at once).
TEST_P(ImportTest, PicturesEncodedAheadLandInTheirOwnRowsWithinTheBound)
{
    Probe("modelle.txt");
    QString xml = s("<G><Liste>");
    for (int i = 0; i < 40; ++i) {
        QImage bild(10 + i, 7 + i % 5, QImage::Format_RGB32);
        bild.fill(QColor::fromHsv(10 + i * 8, 200, 200));
        bild.save(dir.filePath(s("b%1.png").arg(i)));
        xml += s("<Zeile><Class>M%1</Class><Picture1>b%1.png</Picture1>").arg(i);
        if (i == 17)
            xml += s("<Picture2>text.png</Picture2>");
        xml += s("</Zeile>");
    }
    xml += s("</Liste></G>");
    const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(
        GlobaleDaten::DB(), XmlDatei(xml.toUtf8()), false, dir.path());
    EXPECT_EQ(e.geschrieben, 40);
    EXPECT_EQ(e.bilderUebersprungen, 1);
    gb::RowSet rs = db().SQLSelect(s("select * from Modelle order by ID"));
    for (int i = 0; i < 40; ++i, rs.MoveNext()) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(rs.AfterLastRow());
        const QImage bild = Hilfsroutinen::BildLaden(rs, s("Bild1"), false);
        EXPECT_EQ(bild.size(), QSize(10 + i, 7 + i % 5));
        // Neighbours differ by 8 in hue: a mix-up shows, rounding does not.
        EXPECT_NEAR(bild.pixelColor(0, 0).hsvHue(), 10 + i * 8, 3);
        EXPECT_EQ(rs.Text(s("Bild1Pfad")),
                  QDir::toNativeSeparators(dir.filePath(s("b%1.png").arg(i))));
    }

    // The bound: three pictures' bytes for ten marked ones, taken in their order.
    QStringList dateien;
    for (int i = 0; i < 10; ++i) {
        QImage gross(400, 300, QImage::Format_RGB32);
        gross.fill(QColor::fromHsv(15 + i * 30, 255, 255));
        dateien << dir.filePath(s("g%1.png").arg(i));
        gross.save(dateien.last());
    }
    qint64 eins = 0;
    for (const QString &datei : dateien)
        eins = std::max(eins, BildAuftrag::Bytes(datei));
    BildVorrat vorrat(db(), s("test"), 3 * eins);
    for (const QString &datei : dateien)
        vorrat.VormerkeDatei(datei);
    for (int i = 0; i < 10; ++i) {
        const BildAuftrag::Ergebnis r = vorrat.NimmDatei(dateien.at(i));
        ASSERT_TRUE(r.kodiert);
        EXPECT_EQ(r.kodiert->groesse, QSize(400, 300));
        const QImage png = Hilfsroutinen::BildAusDaten(GetParam() == gb::DBTyp::SQLite
                                                           ? r.kodiert->png
                                                           : r.kodiert->jpeg);
        EXPECT_NEAR(png.pixelColor(5, 5).hsvHue(), 15 + i * 30, 5);
    }
    EXPECT_GT(vorrat.Spitze(), 0);
    // A picture taken before its turn starts at once: at most one more than the bound.
    EXPECT_LE(vorrat.Spitze(), 4 * eins);

    // Room for one: every other waits. Each marked twice is one job, found by its key, the
    // last one taken first; what was taken is marked no more.
    BildVorrat enger(db(), s("test"), eins);
    const auto farbe = [&](const BildAuftrag::Ergebnis &r) {
        const bool lokal = GetParam() == gb::DBTyp::SQLite;
        return Hilfsroutinen::BildAusDaten(lokal ? r.kodiert->png : r.kodiert->jpeg)
            .pixelColor(5, 5)
            .hsvHue();
    };
    for (const QString &datei : dateien) {
        enger.VormerkeDatei(datei);
        enger.VormerkeDatei(datei);
    }
    for (int i : {9, 0, 5, 1, 2, 3, 4, 6, 7, 8}) {
        ASSERT_TRUE(enger.Vorgemerkt(dateien.at(i)));
        const std::optional<BildAuftrag::Ergebnis> r = enger.Nimm(dateien.at(i));
        ASSERT_TRUE(r && r->kodiert) << i;
        EXPECT_NEAR(farbe(*r), 15 + i * 30, 5) << i;
        EXPECT_FALSE(enger.Vorgemerkt(dateien.at(i)));
        EXPECT_FALSE(enger.Nimm(dateien.at(i)));
    }
}

// The pictures are encoded as the database of their rows keeps them, whichever is open: a local
// file takes a PNG beside the JPEG, a server the JPEG alone. Marked ahead or taken at once.
TEST_P(ImportTest, PicturesAreEncodedAsTheDatabaseOfTheirRowsKeepsThem)
{
    SKIP_WITHOUT_SERVER(gb::DBTyp::PostgreSQL);
    const int andere = pg() ? gb::DBTyp::SQLite : gb::DBTyp::PostgreSQL;
    TestUmgebung::FrischeDatenbank offen(andere);
    GlobaleDaten::SetzeOffeneDatenbank(offen.db);
    const QString datei = dir.filePath(s("a.png"));
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::green);
    ASSERT_TRUE(bild.save(datei));
    BildVorrat vorrat(db(), s("test"));
    vorrat.VormerkeDatei(datei);
    const BildAuftrag::Ergebnis vorgemerkt = vorrat.NimmDatei(datei);
    const BildAuftrag::Ergebnis sofort = vorrat.NimmDatei(datei);
    GlobaleDaten::SetzeOffeneDatenbank(frisch->db);
    for (const BildAuftrag::Ergebnis *e : {&vorgemerkt, &sofort}) {
        ASSERT_TRUE(e->kodiert);
        EXPECT_EQ(e->kodiert->png.isEmpty(), pg());
        EXPECT_FALSE(e->kodiert->jpeg.isEmpty());
    }
}

// A file that names no formats was written in the formats of some database: its amounts carry
// no grouping, so a comma or a point is the decimal mark, and a date with points or with the year
// first can only be read one way. What still cannot be read says which format was expected.
TEST_P(ImportTest, XmlWithoutFormatsReadsAnyDecimalMarkAndNamesTheExpectedFormat)
{
    vorEin->SetDatumFormat(2);
    vorEin->SetWaehrungTrenn(s("."));
    vorEin->SetWaehrungTausender(s(","));
    const ImportXML::Datei d = ImportXML::Lies(XmlDatei(
        "<Gleisbuch><Liste>"
        "<Zeile><Class>A</Class><PurchasePrice>249,90</PurchasePrice>"
        "<PurchaseDate>14.03.2026</PurchaseDate><SalesDate>2026/03/15</SalesDate></Zeile>"
        "<Zeile><Class>B</Class><PurchasePrice>1.234,56</PurchasePrice>"
        "<PurchaseDate>14/03/2026</PurchaseDate></Zeile>"
        "</Liste></Gleisbuch>"));
    ASSERT_TRUE(d.ok);
    EXPECT_FALSE(d.format.datum.has_value());
    const auto fehler = ImportXML::Pruefung(GlobaleDaten::DB(), false, QString()).Teste(d);
    QStringList zeilen;
    for (const auto &f : fehler)
        zeilen << QString::number(f.zeile) + s(" ") + f.feld + s(" ") + f.text;
    EXPECT_EQ(zeilen,
              (QStringList {
                  s("1 PurchasePrice The value \"1.234,56\" is not an amount in the format "
                    "1234.56"),
                  s("1 PurchaseDate The value \"14/03/2026\" is not a date in the format "
                    "MM/DD/YYYY")}));

    const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(
        GlobaleDaten::DB(),
        XmlDatei("<Gleisbuch><Liste><Zeile><Class>A</Class><PurchasePrice>249,90</PurchasePrice>"
                 "<PurchaseDate>14.03.2026</PurchaseDate></Zeile></Liste></Gleisbuch>"),
        false, QString());
    ASSERT_EQ(e.geschrieben, 1);
    const QString id = Ids().last();
    EXPECT_EQ(Wert(id, "KaufPreis").toLongLong(), 24990);
    EXPECT_EQ(gb::DatumAusWert(Wert(id, "KaufDatum")).date(), QDate(2026, 3, 14));
}

// With "add default values" ticked the check lets missing presets pass and changes nothing; the
// import adds them, in its transaction, so that a failed import leaves none behind.
TEST_P(ImportTest, ACheckChangesNothingTheImportAddsThePresets)
{
    const QString datei = XmlDatei(
        "<Gleisbuch><Liste><Zeile><Class>A</Class><Maker>526F636F</Maker>"
        "<History><Zeile><Action>Tausch</Action><SpareParts><Zeile><Item>Motor</Item>"
        "<Maker>Lima</Maker></Zeile></SpareParts></Zeile></History>"
        "<Functions><Zeile><Function>Horn</Function></Zeile></Functions>"
        "<Marshaling><Zeile><Train>IC 1</Train></Zeile></Marshaling>"
        "<LifeCycle><Zeile><Painting>Blau</Painting></Zeile></LifeCycle>"
        "</Zeile></Liste></Gleisbuch>");
    const ImportXML::Datei d = ImportXML::Lies(datei);
    ASSERT_TRUE(d.ok);
    const auto vorher = Inhalt();
    EXPECT_FALSE(ImportXML::Pruefung(GlobaleDaten::DB(), false, QString()).Teste(d).isEmpty());
    EXPECT_TRUE(ImportXML::Pruefung(GlobaleDaten::DB(), true, QString()).Teste(d).isEmpty());
    EXPECT_EQ(Inhalt(), vorher);

    Vorschau v = Spalten(zuordnung({{7, 1}, {11, 2}}));
    Fuelle(v, {s("A;Fleischmann"), s("B;")}, s(";"));
    EXPECT_TRUE(Teste(GlobaleDaten::DB(), v, false, true, QString()));
    EXPECT_EQ(Inhalt(), vorher);

    // A refused row undoes the presets its run added.
    db().SQLExecute(s("create unique index einmal on Modelle (Baureihe)"));
    Vorschau doppelt = Spalten(zuordnung({{7, 1}, {11, 2}}));
    Fuelle(doppelt, {s("C;Piko"), s("C;Piko")}, s(";"));
    EXPECT_FALSE(Importiere(GlobaleDaten::DB(), doppelt, false, QString(), {}, true).ok);
    EXPECT_EQ(Inhalt(), vorher);
    db().SQLExecute(s("drop index einmal"));

    ASSERT_TRUE(Importiere(GlobaleDaten::DB(), v, false, QString(), {}, true).ok);
    const ImportXML::Ergebnis e
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), datei, false, QString(), {}, true);
    EXPECT_EQ(e.geschrieben, 1) << e.meldung.toStdString();
    const auto id = [&](const char *art, const char *wert) {
        return db().SelectWert(s("select ID from Vorgabewerte where Art = ? and Wert = ?"),
                               {s(art), s(wert)})
            .toString();
    };
    for (const auto &[art, wert] : std::initializer_list<std::pair<const char *, const char *>> {
             {"Hersteller", "Roco"}, {"Hersteller", "Fleischmann"}, {"Hersteller", "Lima"},
             {"Aktion", "Tausch"}, {"Ersatzteil", "Motor"}, {"Funktion", "Horn"},
             {"Zugbildung", "IC 1"}, {"Lackierung", "Blau"}})
        EXPECT_EQ(Anzahl(s("Vorgabewerte"), s("Art = ? and Wert = ?"), {s(art), s(wert)}), 1)
            << art << " " << wert;
    EXPECT_EQ(Anzahl(s("Modelle"), s("Hersteller = ?"), {id("Hersteller", "Roco")}), 1);
    EXPECT_EQ(Anzahl(s("Modelle"), s("Hersteller = ?"), {id("Hersteller", "Fleischmann")}), 1);
    EXPECT_EQ(Anzahl(s("ErsatzTeile"), s("Art = ? and Hersteller = ?"),
                     {id("Ersatzteil", "Motor"), id("Hersteller", "Lima")}),
              1);
    EXPECT_EQ(Anzahl(s("Historie"), s("Aktion = ?"), {id("Aktion", "Tausch")}), 1);
    EXPECT_EQ(Anzahl(s("Funktionen"), s("Funktion = ?"), {id("Funktion", "Horn")}), 1);
    EXPECT_EQ(Anzahl(s("Zugbildung"), s("Zug = ?"), {id("Zugbildung", "IC 1")}), 1);
    EXPECT_EQ(Anzahl(s("Lebenslauf"), s("Lackierung = ?"), {id("Lackierung", "Blau")}), 1);
}

// An empty preset cell stores the empty reference, as the editor does, never NULL.
TEST_P(ImportTest, EmptyPresetCellsStoreTheEmptyText)
{
    fabrik->Vorgabe(s("Hersteller"), s("Märklin"));
    // Class, maker, era, scale, dealer.
    Vorschau v = Spalten(zuordnung({{7, 1}, {11, 2}, {12, 3}, {23, 4}, {33, 5}}));
    Fuelle(v, {s("A;;;;"), s("B;Märklin;;;")}, s(";"));
    ASSERT_TRUE(Teste(GlobaleDaten::DB(), v, false, false, QString()));
    ASSERT_TRUE(Importiere(GlobaleDaten::DB(), v, false, QString()).ok);
    for (const char *baureihe : {"A", "B"}) {
        const QString id
            = db().SelectWert(s("select ID from Modelle where Baureihe = ?"), {s(baureihe)})
                  .toString();
        for (int j = 1; j < v.Spalten(); ++j) {
            const ImportFelder::Feld &f = ImportFelder::FeldNr(v.spaltenNummer[j]);
            SCOPED_TRACE(std::string(baureihe) + " " + f.spalte);
            EXPECT_EQ(f.art, ImportFelder::Art::Vorgabe);
            const QVariant w = Wert(id, f.spalte);
            EXPECT_FALSE(w.isNull());
            if (j > 1 || *baureihe == 'A') {
                EXPECT_EQ(w.toString(), QString());
            }
        }
    }
    EXPECT_EQ(Anzahl(s("Modelle"), s("Hersteller is null or Massstab is null")), 0);
}

INSTANTIATE_BOTH_KINDS(ImportTest);
