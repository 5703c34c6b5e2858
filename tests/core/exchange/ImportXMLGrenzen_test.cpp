#include "core/exchange/XmlText.h"
#include "core/mainlist/ModelleAktionenTestBasis.h"
#include "support/Speicher.h"
#include "support/ZweiteKopie.h"

#include "core/exchange/ImportVorschau.h"
#include "core/exchange/ImportXML.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/schema/DBAnlegen.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <iostream>

namespace {

// Writes a file of a head, n elements made by element(i) and a tail, in pieces; its size.
qint64 schreibe(const QString &pfad, const QByteArray &kopf, qint64 n,
                const std::function<QByteArray(qint64)> &element, const QByteArray &schluss)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return -1;
    QByteArray stueck = kopf;
    for (qint64 i = 0; i < n; ++i) {
        stueck += element(i);
        if (stueck.size() > (1 << 20)) {
            f.write(stueck);
            stueck.clear();
        }
    }
    stueck += schluss;
    f.write(stueck);
    return f.size();
}

} // namespace

// A hostile exchange file of tiny elements, read in a process of its own: the growth of its
// peak resident memory stays within a small multiple of the file's size, whatever the shape.
TEST(ImportXMLGrenzen, ReadingAFloodOfElementsStaysWithinASmallMultipleOfTheFile)
{
    constexpr qint64 ziel = 8 << 20;
    struct Fall
    {
        const char *name;
        QByteArray kopf;
        std::function<QByteArray(qint64)> element;
        int laenge; // bytes per element, about
        QByteArray schluss;
    };
    const QByteArray leer("<a/>");
    const QByteArray text("<a>x</a>");
    const Fall faelle[] = {
        {"empty models", "<G><Liste>", [&](qint64) { return leer; }, 4, "</Liste></G>"},
        {"one model of empty fields", "<G><Liste><Z>", [&](qint64) { return leer; }, 4,
         "</Z></Liste></G>"},
        {"short texts", "<G><Liste><Z>", [&](qint64) { return text; }, 8, "</Z></Liste></G>"},
        {"a new name each", "<G><Liste><Z>",
         [](qint64 i) { return "<n" + QByteArray::number(i, 36) + "/>"; }, 8,
         "</Z></Liste></G>"},
        {"blanks between models", "<G><Liste>", [](qint64) { return QByteArray("<a/> \n"); }, 6,
         "</Liste></G>"},
        // Refused: the reader would keep every open element.
        {"a deep nest", "", [](qint64) { return QByteArray("<a>"); }, 3, ""},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = dir.filePath(QStringLiteral("flut.xml"));
        const qint64 groesse
            = schreibe(pfad, fall.kopf, ziel / fall.laenge, fall.element, fall.schluss);
        ASSERT_GT(groesse, ziel / 2);
        ZweiteKopie k({QStringLiteral("xml-lesen"), pfad});
        const QStringList antwort = k.Zeile().split(QLatin1Char(' '));
        ASSERT_EQ(k.Ende(), 0) << k.Fehler().toStdString();
        ASSERT_EQ(antwort.size(), 3);
        EXPECT_EQ(antwort[0], fall.kopf.isEmpty() ? s("fehler") : s("ok"));
        const double verhaeltnis
            = double(antwort[2].toLongLong() - antwort[1].toLongLong()) * 1024 / double(groesse);
        std::cout << fall.name << ": " << groesse << " bytes, peak grew by " << verhaeltnis
                  << " times the size" << std::endl;
        if (Speicher::Messbar()) {
            EXPECT_LE(verhaeltnis, 8.0);
        }
        QFile::remove(pfad);
    }
}

// A file of nothing but tiny elements that are no models, checked in a process of its own: the
// check lists the first thousand, each with its line, and counts the rest in one row, so that it
// holds little beyond the file's tree.
TEST(ImportXMLGrenzen, TheCheckOfAFloodOfElementsThatAreNoModelsListsAThousandAndCountsTheRest)
{
    const QString rolle = Speicher::Rolle();
    if (rolle.isEmpty()) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString pfad = dir.filePath(QStringLiteral("flut.xml"));
        constexpr qint64 n = (qint64(8) << 20) / 5;
        const qint64 groesse = schreibe(
            pfad, "<G><Liste>\n", n, [](qint64) { return QByteArray("<a/>\n"); }, "</Liste></G>");
        const Speicher::Kind k = Speicher::ImKind(QStringLiteral("pruefen ") + pfad);
        ASSERT_EQ(k.rc, 0) << k.ausgabe.toStdString();
        ASSERT_EQ(k.zeilen.size(), 4) << k.ausgabe.toStdString();
        EXPECT_EQ(k.zeilen[0], QString::number(ImportXML::GroessteFehlerzahl + 1));
        EXPECT_EQ(k.zeilen[1], QStringLiteral("2 a The element a in line 2 of the file is not a "
                                              "model: the models of a list are its elements "
                                              "<Zeile>."));
        EXPECT_EQ(k.zeilen[2], QStringLiteral("0  %1 more faults are not listed.")
                                   .arg(n - ImportXML::GroessteFehlerzahl));
        const double verhaeltnis = double(k.zeilen[3].toLongLong()) * 1024 / double(groesse);
        std::cout << "check of " << groesse << " bytes: peak grew by " << verhaeltnis
                  << " times the size" << std::endl;
        if (Speicher::Messbar()) {
            EXPECT_LE(verhaeltnis, 8.0);
        }
        return;
    }
    const QString pfad = rolle.mid(rolle.indexOf(QLatin1Char(' ')) + 1);
    // The check is against the database the file would go into.
    TestUmgebung::FrischeDatenbank ziel(gb::DBTyp::SQLite);
    ASSERT_TRUE(DBSchema::Erstelle(ziel.db.get(), gb::DBTyp::SQLite));
    ImportXML::Pruefung pruefung(*ziel.db, false, QString());
    const qint64 vorher = Speicher::Neubeginn();
    const ImportXML::Datei d = ImportXML::Lies(pfad);
    ASSERT_TRUE(d.ok) << d.fehler.toStdString();
    const QVector<ImportXML::FehlerZeile> fehler = pruefung.Teste(d);
    const qint64 gewachsen = Speicher::Spitze() - vorher;
    const auto zeile = [](const ImportXML::FehlerZeile &f) {
        return QStringLiteral("%1 %2 %3").arg(f.zeile).arg(f.feld, f.text);
    };
    Speicher::Melde(QString::number(fehler.size()));
    Speicher::Melde(fehler.isEmpty() ? QString() : zeile(fehler.first()));
    Speicher::Melde(fehler.isEmpty() ? QString() : zeile(fehler.last()));
    Speicher::Melde(QString::number(gewachsen));
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
}

// The tree read compactly gives what the file holds.
TEST(ImportXMLGrenzen, TheCompactTreeGivesElementsTextsAndNodeCounts)
{
    const ImportXML::Datei d = LiesXmlText(
        "<G>\n <Liste>\n  <Z><a>1</a><b/><c> x <![CDATA[<y>]]></c><d>t<e/>u</d></Z>\n"
        "  <Z/>\n </Liste>\n <Anders><Z/></Anders>\n</G>");
    ASSERT_TRUE(d.ok) << d.fehler.toStdString();
    EXPECT_EQ(d.wurzel.name, QStringLiteral("G"));
    ASSERT_EQ(d.wurzel.kinder.size(), 2);
    EXPECT_EQ(d.wurzel.KnotenAnzahl(), 2);
    const ImportXML::Knoten liste = d.wurzel.kinder[0];
    ASSERT_EQ(liste.kinder.size(), 2);
    const ImportXML::Knoten z = liste.kinder[0];
    QStringList namen;
    for (const ImportXML::Knoten &k : z.kinder)
        namen << k.name;
    EXPECT_EQ(namen, (QStringList {s("a"), s("b"), s("c"), s("d")}));
    EXPECT_EQ(z.kinder[0].Wert(), s("1"));
    EXPECT_EQ(z.kinder[1].KnotenAnzahl(), 0);
    EXPECT_EQ(z.kinder[1].Wert(), QString());
    EXPECT_EQ(z.kinder[2].Wert(), s(" x <y>"));
    // Mixed content: two texts and an element, and no value.
    EXPECT_EQ(z.kinder[3].KnotenAnzahl(), 3);
    EXPECT_EQ(z.kinder[3].Wert(), QString());
    // Going back to an earlier index after a later one.
    EXPECT_EQ(z.kinder[3].name, s("d"));
    EXPECT_EQ(z.kinder[0].name, s("a"));
    EXPECT_EQ(liste.kinder[1].KnotenAnzahl(), 0);
    EXPECT_EQ(d.wurzel.kinder[1].name, s("Anders"));
    const auto nest = [](int tiefe) {
        return LiesXmlText(QByteArray("<a>").repeated(tiefe)
                                   + QByteArray("</a>").repeated(tiefe));
    };
    EXPECT_TRUE(nest(ImportXML::GroessteTiefe).ok);
    const ImportXML::Datei tief = nest(ImportXML::GroessteTiefe + 1);
    EXPECT_FALSE(tief.ok);
    EXPECT_EQ(tief.grenze, ImportXML::Grenze::Tiefe);
    EXPECT_EQ(ImportXML::Grenzmeldung(tief.grenze, tief.zeile),
              s("The XML file cannot be read.\r\rIts elements are nested deeper than 256 levels "
                "(line 1)."));
    // The tree outlives the copy it was read into.
    const ImportXML::Datei kopie = d;
    EXPECT_EQ(kopie.wurzel.kinder[0].kinder[0].kinder[2].Wert(), s(" x <y>"));
}

// Up to the limit an element's attributes are read; one more refuses the file with the limit
// and the element's line. Quotes outside start tags (texts, comments, CDATA sections,
// processing instructions, values holding the other quote or ">") count for none.
TEST(ImportXMLGrenzen, AnElementOfMoreAttributesThanTheLimitIsRefusedWithItsLine)
{
    const auto attribute = [](int n) {
        QByteArray a;
        for (int i = 0; i < n; ++i)
            a += " a" + QByteArray::number(i) + (i % 2 ? "='x\">'" : "=\"y'>\"");
        return a;
    };
    const QByteArray viele = QByteArray("\"").repeated(3 * ImportXML::GroessteAttributzahl);
    const struct
    {
        const char *name;
        QByteArray text;
        bool ok;
    } faelle[] = {
        {"at the limit",
         "<G><Liste>\n<Zeile" + attribute(ImportXML::GroessteAttributzahl)
             + "><Class>A</Class></Zeile></Liste></G>",
         true},
        {"quotes in a text", "<G><Liste><Zeile><Class>" + viele + "</Class></Zeile></Liste></G>",
         true},
        {"quotes in a comment", "<G><!-- <a " + viele + "> - > --><Liste/></G>", true},
        {"quotes in CDATA",
         "<G><Liste><Zeile><Class><![CDATA[<a " + viele + "> ]] ]>]]></Class></Zeile></Liste></G>",
         true},
        {"quotes in a processing instruction", "<?x <a " + viele + "> ? >?><G/>", true},
        {"past the limit",
         "<G><Liste>\n\n<Zeile" + attribute(ImportXML::GroessteAttributzahl + 1)
             + "><Class>A</Class></Zeile></Liste></G>",
         false},
        {"past the limit on the document element",
         "<G" + attribute(ImportXML::GroessteAttributzahl + 1) + "/>", false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const ImportXML::Datei d = LiesXmlText(f.text);
        EXPECT_EQ(d.ok, f.ok) << d.fehler.toStdString();
        EXPECT_EQ(d.grenze, f.ok ? ImportXML::Grenze::Keine : ImportXML::Grenze::Attribute);
    }
    const ImportXML::Datei d = LiesXmlText(faelle[5].text);
    EXPECT_EQ(ImportXML::Grenzmeldung(d.grenze, d.zeile),
              s("The XML file cannot be read.\r\rThe element in line 3 has more than 32 "
                "attributes."));
}

// The tabular import takes as many lines as its cap allows, counted as the preview counts them.
TEST(ImportXMLGrenzen, TabularTextUpToTheCapIsReadWhole)
{
    const qsizetype n = ImportVorschau::GroessteZeilenzahl;
    QStringList zeilen;
    QString meldung;
    for (const char *ende : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(ende);
        const QString voll = (s("x\ty") + s(ende)).repeated(n);
        EXPECT_TRUE(ImportVorschau::LiesClipboard(voll, zeilen, meldung));
        EXPECT_EQ(zeilen.size(), n);
        EXPECT_FALSE(ImportVorschau::LiesClipboard(voll + s("x"), zeilen, meldung));
        EXPECT_TRUE(zeilen.isEmpty());
    }
    EXPECT_TRUE(ImportVorschau::LiesClipboard(QString(), zeilen, meldung));
    EXPECT_TRUE(zeilen.isEmpty());
}

// ---- On a database

class ImportXMLAbbruch : public ModelleAktionenTest
{
protected:
    QString datei(int modelle)
    {
        const QString pfad = dir.filePath(QStringLiteral("modelle.xml"));
        schreibe(
            pfad, "<G><Liste>", modelle,
            [](qint64 i) {
                return "<Zeile><Class>K" + QByteArray::number(i)
                    + "</Class><History><Zeile><Title>t</Title></Zeile></History></Zeile>";
            },
            "</Liste></G>");
        return pfad;
    }
    std::unique_ptr<ZweiteKopie> importiere(const QString &pfad, int halt)
    {
        return std::make_unique<ZweiteKopie>(
            QStringList {pg() ? s("xml-import-pg") : s("xml-import"),
                         pg() ? frisch->name : frisch->pfad, pfad, QString::number(halt)});
    }
    QTemporaryDir dir;
};

// Killed in the middle of the import, the other copy leaves nothing of the file behind; the
// import run again writes every model once.
TEST_P(ImportXMLAbbruch, AKilledImportLeavesNothingAndARerunWritesEachModelOnce)
{
    constexpr int n = 6000;
    const QString pfad = datei(n);
    const QMap<QString, int> vorher = Bestand();
    {
        auto k = importiere(pfad, n / 2);
        ASSERT_EQ(k->Zeile(), s("halt")) << k->Fehler().toStdString();
        k->Toete();
    }
    EXPECT_EQ(Bestand(), vorher);
    {
        auto k = importiere(pfad, 0);
        EXPECT_EQ(k->Zeile(), s("fertig %1").arg(n)) << k->Fehler().toStdString();
        EXPECT_EQ(k->Ende(), 0);
    }
    EXPECT_EQ(Anzahl(s("Modelle")), n);
    EXPECT_EQ(db().SelectWert(s("select count(distinct Baureihe) from Modelle")).toInt(), n);
    EXPECT_EQ(Anzahl(s("Historie")), n);
}

// A large file imported in a process of its own: the reader waits for the writer, so that the
// import holds little beside a small multiple of the file's size, for empty model elements as
// for models that hold an element of a new name each, and writes every model.
TEST_P(ImportXMLAbbruch, ALargeFileImportsWithinASmallMultipleOfItsSize)
{
    struct Fall
    {
        const char *name;
        std::function<QByteArray(qint64)> element;
    };
    const Fall faelle[] = {
        {"empty models", [](qint64) { return QByteArray("<Zeile/>"); }},
        {"a new name each",
         [](qint64 i) { return "<Zeile><Class/><m" + QByteArray::number(i, 36) + "/></Zeile>"; }},
    };
    constexpr qint64 n = 250000;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = dir.filePath(QStringLiteral("gross.xml"));
        const qint64 groesse = schreibe(pfad, "<G><Liste>", n, fall.element, "</Liste></G>");
        ZweiteKopie k({pg() ? s("xml-speicher-pg") : s("xml-speicher"),
                       pg() ? frisch->name : frisch->pfad, pfad});
        const QStringList antwort = k.Zeile().split(QLatin1Char(' '));
        ASSERT_EQ(k.Ende(), 0) << k.Fehler().toStdString();
        ASSERT_EQ(antwort.size(), 3) << antwort.join(u' ').toStdString();
        EXPECT_EQ(antwort[1].toLongLong(), n);
        const qint64 gewachsen = antwort[2].toLongLong() * 1024;
        std::cout << fall.name << ": " << groesse << " bytes, peak grew by "
                  << double(gewachsen) / double(groesse) << " times the size" << std::endl;
        if (Speicher::Messbar()) {
            EXPECT_LE(gewachsen, 2 * groesse + (qint64(16) << 20));
        }
        QFile::remove(pfad);
    }
}

// A real 4 MB file of one model element with 200,000 attributes, as a hostile or broken file
// holds them: the check and the import refuse it with the limit, and nothing is written.
TEST_P(ImportXMLAbbruch, AModelOfTwoHundredThousandAttributesIsRefusedByTheCheckAndTheImport)
{
    const QString pfad = dir.filePath(QStringLiteral("attribute.xml"));
    const qint64 groesse = schreibe(
        pfad, "<Gleisbuch><Liste><Zeile", 200000,
        [](qint64 i) { return " a" + QByteArray::number(i) + "=\"" + QByteArray(10, 'v') + '"'; },
        "><Class>A</Class></Zeile></Liste></Gleisbuch>");
    ASSERT_GE(groesse, 4'000'000);
    const QString meldung = s("The XML file cannot be read.\r\rThe element in line 1 has more "
                              "than 32 attributes.");
    const QMap<QString, int> vorher = Bestand();

    const ImportXML::Datei d = ImportXML::Lies(pfad);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(ImportXML::Grenzmeldung(d.grenze, d.zeile), meldung);
    ImportXML::Pruefung p(GlobaleDaten::DB(), false, dir.path());
    const ImportXML::Pruefung::Ergebnis e = p.Lauf(pfad);
    EXPECT_FALSE(e.datei.ok);
    EXPECT_FALSE(e.angehalten);
    EXPECT_EQ(ImportXML::Grenzmeldung(e.datei.grenze, e.datei.zeile), meldung);

    const ImportXML::Ergebnis i
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), pfad, true, dir.path());
    EXPECT_FALSE(i.gelesen);
    EXPECT_EQ(i.meldung, meldung);
    EXPECT_EQ(Bestand(), vorher);
}

INSTANTIATE_BOTH_KINDS(ImportXMLAbbruch);
