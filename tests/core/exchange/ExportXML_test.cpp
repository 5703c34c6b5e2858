/*
 * Checks the XML exchange format by writing models to files, comparing the bytes or reading the
 * files back, and looking at what the database then holds. The fixture builds models through a
 * factory in a database shared by the whole test, writes them into a temporary folder, and the
 * round-trip tests import those files and export the result again. To compare two exports, a
 * helper flattens the XML into "path=text" lines. Several tests swap the program-wide database and
 * settings for others; such a test has to put the fixture's own back before its local databases
 * go.
 */
#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/catalog/Kategorien.h"
#include "core/catalog/VorgabeListe.h"
#include "core/exchange/ExportXML.h"
#include "core/exchange/ImportFelder.h"
#include "core/exchange/ImportXML.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchema.h"
#include "support/ListenZeilen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// A file that cannot be opened reads as empty, so an export that was not written shows up as a
// mismatch against the expected bytes.
QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The macro is a string literal that the compiler joins with the folder behind it, so golden files
// are read from the source tree, whatever the working directory of the run is.
QString golden(const char *name)
{
    return QStringLiteral(GB_QUELLORDNER "/tests/data/exchange/") + QString::fromUtf8(name);
}

// Every element of a file as "path=text", the record IDs in picture file names left out: what
// must survive an export, an import into another database and a second export.
QStringList felder(const QByteArray &xml)
{
    QStringList out;
    // The stack of open elements: a start tag pushes its name, an end tag pops it, and joining it
    // gives the path. A Class "A" in a model becomes "Gleisbuch/Liste/Zeile/Class=A". Attributes
    // and empty elements leave no line, and neither does the white space between rows.
    QStringList pfad;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            pfad << r.name().toString();
        } else if (r.isEndElement()) {
            pfad.removeLast();
        } else if (r.isCharacters() && !r.isWhitespace()) {
            QString text = r.text().toString();
            // "Picture 2M-1.jpg" becomes "picture" here. The tests that drop the paths recorded by
            // an import look for lines ending in "=picture", so the two words must stay the same.
            if (text.endsWith(QStringLiteral(".jpg")))
                text = s("picture");
            out << pfad.join(QLatin1Char('/')) + QLatin1Char('=') + text;
        }
    }
    // A parse error also makes atEnd() true and ends the loop. Without this check a broken file
    // would just give a shorter list of fields.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

} // namespace

// Pins the small encoders the writer is built from, with no database behind them.
TEST(ExportXMLWerte, HexTagsAndValues)
{
    EXPECT_EQ(Export::KodierHex(s("abc")), s("616263"));
    EXPECT_EQ(Export::KodierHex(s("\n")), s("0A"));
    // One byte per character: ü is U+00FC and gives FC, not the two bytes of UTF-8. The euro sign
    // in the next case lies outside that range and is dropped, so "1€" leaves just 31.
    EXPECT_EQ(Export::KodierHex(s("ü")), s("FC"));
    EXPECT_EQ(Export::KodierHex(s("1€")), s("31"));
    EXPECT_EQ(Export::KodierHex(QString()), QString());
    // Tag names come from the titles shown to the user; blanks, brackets, dots and letters outside
    // ASCII fall out. "Länge" therefore becomes "Lnge", and a reader has to derive its names in
    // the same way.
    EXPECT_EQ(Export::SetzeStartTag(s("Weight (Model)")), s("<WeightModel>"));
    EXPECT_EQ(Export::SetzeEndeTag(s("Vendor No.")), s("</VendorNo>"));
    EXPECT_EQ(Export::SetzeStartTag(s("Länge")), s("<Lnge>"));
    // The line end first becomes the text <br>, whose brackets are then escaped like those of any
    // value. An XML parser hands back "A & B<br>C", one line of text.
    EXPECT_EQ(Export::XMLWert(s("A & B\nC")), s("A &#38; B&#60;br&#62;C"));
    struct Fall
    {
        const char *titel, *id, *name;
    };
    // A picture's name is title, ID and ".jpg" in one string. The accepted IDs hold letters,
    // digits, hyphen and underscore; a slash, a dot, a blank or an empty ID gives an empty name,
    // and so does a slash in the title. An empty name means that no picture is written.
    const Fall faelle[] = {
        {"Picture 1", "1234", "Picture 11234.jpg"},
        {"Picture 1", "a-b_C9", "Picture 1a-b_C9.jpg"},
        {"Picture 1", "../x", ""},
        {"Picture 1", "a/b", ""},
        {"Picture 1", "", ""},
        {"Picture 1", "a b", ""},
        {"Bild/1", "12", ""},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(Export::BildDateiname(s(f.titel), s(f.id)), s(f.name)) << f.id;
}

// Fixture of the export tests. It offers two models: Beispiel() with fixed IDs for comparing
// bytes, and VollesModell(), which is filled from the field table for checking that nothing is
// lost on the way.
class ExportXMLTest : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        // A skip inside the base SetUp ends that function but not this one. Going on would use
        // settings the base may not have made.
        if (IsSkipped())
            return;
        // Format 0 is DD.MM.YYYY, as the document element in the tests below shows; the golden
        // file and the expected dates are written in it.
        vorEin->SetDatumFormat(0);
    }

    // One model with a value of every kind, its pictures and one sub-record of each kind,
    // under fixed IDs so that the file is the same on every run.
    QString Beispiel()
    {
        // Each call returns the ID of the preset, which is what the record columns hold. One
        // preset has angle brackets in its text, so that escaping is covered for looked-up words
        // as well as for the model's own text.
        const QString maerklin = fabrik->Vorgabe(s("Hersteller"), s("Märklin"));
        const QString kauf = fabrik->Vorgabe(s("Aktion"), s("Kauf <neu>"));
        const QString licht = fabrik->Vorgabe(s("Funktion"), s("Licht"));
        const QString zug = fabrik->Vorgabe(s("Zugbildung"), s("Rheingold"));
        fabrik->Kategorie(1, s("Top"), s("K1"), s("Loks & Wagen"));
        // The price is in minor units: 12345 stands for 123.45 at two decimal places. The texts
        // mix markup characters, line ends, umlauts, typographic quotes and the euro sign to reach
        // both the plain and the hex-coded way of writing.
        const QString id = fabrik->Modell({{s("ID"), s("M-1")},
                                           {s("Kategorie1"), s("K1")},
                                           {s("Baureihe"), s("BR 01 <&>")},
                                           {s("Hersteller"), maerklin},
                                           {s("Anzahl"), 2},
                                           {s("Laenge"), 24.5},
                                           {s("KaufPreis"), 12345},
                                           {s("KaufDatum"), ModellFabrik::Datum(1999, 3, 12)},
                                           {s("ErstBaujahr"), 1938},
                                           {s("ErstProduktJahr"), 1990},
                                           {s("Gesupert"), true},
                                           {s("Aufschrift"), s("Zeile\nzwei “x” €")},
                                           {s("NotizPlain"), s("a\nb€ä")},
                                           {s("NotizStyled"), s("{\\rtf1 a}")},
                                           {s("Bild2PNG"), fabrik->Bild(BildDaten(Qt::red))}});
        // The entry's ID is kept because the spare part below hangs on the history entry, not on
        // the model.
        const QString h = fabrik->Historie(id,
                                           {{s("ID"), s("H1")},
                                            {s("Aktion"), kauf},
                                            {s("Datum"), ModellFabrik::Datum(2000, 2, 1)},
                                            {s("Titel"), s("Gekauft")}});
        fabrik->Ersatzteil(h,
                           {{s("ID"), s("E1")},
                            {s("ArtikelNummer"), s("123")},
                            {s("Anzahl"), 2},
                            {s("Preis"), 1250}});
        fabrik->Historie(id, {{s("ID"), s("H2")}}); // no values, no spare parts
        fabrik->Funktion(id, {{s("ID"), s("F1")}, {s("Funktion"), licht}, {s("Nummer"), s("F0")}});
        // This picture is stored as JPEG, unlike the others of this model; the golden test uses it
        // to see that such bytes are passed on as they are.
        fabrik->Leben(id,
                      {{s("ID"), s("L1")},
                       {s("Dienststelle"), s("Bw Hamm")},
                       {s("BildJPEG"), fabrik->Bild(BildDaten(Qt::blue, "JPEG"))}});
        fabrik->Zug(id, {{s("ID"), s("Z1")}, {s("Zug"), zug}, {s("TextStyled"), s("{\\rtf1 z}")}});
        // D1 and D2 hold the same picture but differ in Art. The golden test expects a picture
        // file for D2 alone, so the one stored with Art 1 stays in the database.
        fabrik->Doku(id,
                     {{s("ID"), s("D1")},
                      {s("Art"), 1},
                      {s("Titel"), s("Web")},
                      {s("URL"), s("http://127.0.0.1/x")},
                      {s("BildPNG"), fabrik->Bild(BildDaten(Qt::green))}});
        fabrik->Doku(id,
                     {{s("ID"), s("D2")},
                      {s("Art"), 3},
                      {s("Titel"), s("Foto")},
                      {s("BildPNG"), fabrik->Bild(BildDaten(Qt::green))}});
        return id;
    }
    // With the default name, repeated exports in one test go to the same path and replace each
    // other.
    QString Ziel(const char *name = "export.xml") { return ordner.filePath(s(name)); }

    // A model with a value in every one of its exchange fields and an entry of every kind.
    QString VollesModell()
    {
        using ImportFelder::Art;
        // Five nested categories, V1 below "Top" and each further one below the one before. Their
        // numbers match the field index used in the loop, so category field 3 gets V3, which lies
        // on level 3.
        fabrik->Kategorie(1, s("Top"), s("V1"), s("Ebene ä1"));
        for (int e = 2; e <= 5; ++e)
            fabrik->Kategorie(e, s("V%1").arg(e - 1), s("V%1").arg(e), s("Ebene ä%1").arg(e));
        gb::DatabaseRow r;
        // Driven by the import's own field table, so a field added there is covered here without a
        // change. A new kind of field needs its own case, or it stays unset and goes untested.
        // Most values carry the field's number, so that two swapped fields do not compare equal.
        for (const ImportFelder::Feld &f : ImportFelder::Alle()) {
            const int n = f.nummer;
            const QString spalte = QString::fromLatin1(f.xmlSpalte);
            switch (f.xmlArt) {
            case Art::Kategorie:
                r.append({spalte, s("V%1").arg(f.index)});
                break;
            case Art::Vorgabe:
                r.append({spalte, fabrik->Vorgabe(QString::fromLatin1(f.vorgabeArt),
                                                  s("Wert ß%1").arg(n))});
                break;
            case Art::Text:
                r.append({spalte, s("Text ä%1").arg(n)});
                break;
            case Art::Anzahl:
                r.append({spalte, n});
                break;
            case Art::Double:
                // A quarter has an exact binary form and needs just two decimal places, so the way
                // through text and back brings no rounding of its own.
                r.append({spalte, n + 0.25});
                break;
            case Art::Jahr:
                r.append({spalte, 1900 + n});
                break;
            case Art::Datum:
                // The remainders keep the date real whatever the number: years 1990 to 2019,
                // months 1 to 12, days 1 to 28. Field 31 gives 4 August 1991.
                r.append({spalte, ModellFabrik::Datum(1990 + n % 30, 1 + n % 12, 1 + n % 28)});
                break;
            case Art::Betrag:
                // Ends in 07 so that a lost leading zero or lost minor units change the amount:
                // field 46 holds 4607, which is 46.07 at two decimal places.
                r.append({spalte, 100 * n + 7});
                break;
            case Art::Flag:
                r.append({spalte, true});
                break;
            case Art::Bild:
                // The index picks the picture slot and also its shade of red, so that the slots
                // hold different pictures. A colour value must stay within 255, which 40 times the
                // index does up to slot 6.
                r.append({s("Bild%1PNG").arg(f.index),
                          fabrik->Bild(BildDaten(QColor(40 * f.index, 0, 0)))});
                break;
            case Art::Hex:
                r.append({spalte, s("Notiz ä\nzwei")});
                break;
            case Art::Styled:
                r.append({spalte, s("{\\rtf1 voll}")});
                break;
            }
        }
        const QString id = fabrik->Modell(r);
        // The entries below get no IDs of their own here, unlike those in Beispiel(), since this
        // model is compared by its fields and not byte by byte.
        const QString h = fabrik->Historie(
            id, {{s("Aktion"), fabrik->Vorgabe(s("Aktion"), s("Kauf"))},
                 {s("Datum"), ModellFabrik::Datum(2001, 2, 3)},
                 {s("Titel"), s("Titel ä")},
                 {s("Textfeld"), s("Historie")}});
        fabrik->Ersatzteil(h, {{s("Art"), fabrik->Vorgabe(s("Ersatzteil"), s("Motor"))},
                               {s("Hersteller"), fabrik->Vorgabe(s("Hersteller"), s("Roco"))},
                               {s("ArtikelNummer"), s("E-7")},
                               {s("Anzahl"), 3},
                               {s("Preis"), 1250},
                               {s("Textfeld"), s("Teil")}});
        fabrik->Funktion(id, {{s("Funktion"), fabrik->Vorgabe(s("Funktion"), s("Licht"))},
                              {s("Nummer"), s("F0")},
                              {s("Wert"), s("an")},
                              {s("Textfeld"), s("Funktion")}});
        fabrik->Leben(id, {{s("Dienststelle"), s("Bw Hamm")},
                           {s("VonDatum"), ModellFabrik::Datum(1950, 1, 2)},
                           {s("BisDatum"), ModellFabrik::Datum(1960, 3, 4)},
                           {s("Lackierung"), fabrik->Vorgabe(s("Lackierung"), s("grün"))},
                           {s("Einsatz"), s("Güter")},
                           {s("Umbauten"), s("keine")},
                           {s("Textfeld"), s("Leben")},
                           {s("BildJPEG"), fabrik->Bild(BildDaten(Qt::blue, "JPEG"))}});
        fabrik->Zug(id, {{s("Zug"), fabrik->Vorgabe(s("Zugbildung"), s("Rheingold"))},
                         {s("WagenNr"), s("3")},
                         {s("Titel"), s("Zug ä")},
                         {s("Textfeld"), s("Zug")}});
        // One document of each Art that the tests use: Art 1 carries an address, Art 3 a picture.
        fabrik->Doku(id, {{s("Art"), 1},
                          {s("Titel"), s("Web")},
                          {s("Textfeld"), s("Seite")},
                          {s("URL"), s("http://127.0.0.1/x")}});
        fabrik->Doku(id, {{s("Art"), 3},
                          {s("Titel"), s("Foto")},
                          {s("BildPNG"), fabrik->Bild(BildDaten(Qt::green))}});
        return id;
    }
};

// The interface shows the texts of one shipped language while it lives.
class Oberflaeche
{
public:
    // Needs a named variable: a temporary would remove the translation again at the end of its own
    // statement. Titles and tag names change with it, so writing and reading each get a scope of
    // their own.
    explicit Oberflaeche(const char *sprache)
    {
        // English needs no translation file, since the texts in the source are English already.
        if (QLatin1String(sprache) == QLatin1String("en"))
            return;
        // EXPECT and not ASSERT, because a fatal assertion returns from its function, which a
        // constructor does not allow.
        EXPECT_TRUE(m_texte.load(s(":/i18n/gleisbuch_%1.qm").arg(QLatin1String(sprache))));
        QCoreApplication::installTranslator(&m_texte);
    }
    // Also runs for English, where nothing was installed; Qt then just returns false.
    ~Oberflaeche() { QCoreApplication::removeTranslator(&m_texte); }

private:
    QTranslator m_texte;
};

// The golden file fixes the order of elements, the escaping and the line ends, so a change to any
// of them needs a new golden file.
TEST_P(ExportXMLTest, OneModelMatchesTheGoldenFileByteForByte)
{
    const QString id = Beispiel();
    const QString leer = fabrik->Modell({{s("ID"), s("M-2")}}); // only its count of 1
    // The unknown ID stands between two real ones: it must neither fail the export nor stop it
    // before the model that follows.
    ASSERT_TRUE(Export::SchreibeXML(db(), Ziel(), {id, s("gibt-es-nicht"), leer}));
    EXPECT_EQ(QString::fromUtf8(lies(Ziel())),
              QString::fromUtf8(lies(golden("export_modell.xml"))));
    // The pictures beside it: model slot 2, the life-log entry and the picture document only.
    QStringList jpg = QDir(ordner.path()).entryList({s("*.jpg")}, QDir::Files, QDir::Name);
    // Names are title plus record ID: slot 2 of M-1 gives "Picture 2M-1.jpg", while entries use a
    // plain "Picture" with their own ID. D1 has a picture too, but none is written for it.
    EXPECT_EQ(jpg, (QStringList {s("Picture 2M-1.jpg"), s("PictureD2.jpg"), s("PictureL1.jpg")}));
    // Stored JPEG bytes go out unchanged.
    EXPECT_EQ(lies(Ziel("PictureL1.jpg")), BildDaten(Qt::blue, "JPEG"));
    // Slot 2 was filled through its PNG column, so there are no stored JPEG bytes to compare with.
    // It is enough that the written file loads as an image.
    EXPECT_FALSE(QImage(Ziel("Picture 2M-1.jpg")).isNull());
}

// The two smallest files: a list without models and a model without fields.
TEST_P(ExportXMLTest, EmptyListAndModelWithoutFields)
{
    const QByteArray kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Gleisbuch "
                            "Datumsformat=\"DD.MM.YYYY\" Dezimaltrenner=\",\" "
                            "Nachkommastellen=\"2\" Sprache=\"en\">";
    ASSERT_TRUE(Export::SchreibeXML(db(), Ziel(), {}));
    EXPECT_EQ(lies(Ziel()), kopf + "<Liste></Liste></Gleisbuch>");
    // The factory gives a model a count of 1 unless told otherwise. The explicit 0 takes that
    // element away too, as a zero count is not written, and leaves an empty row.
    const QString id = fabrik->Modell({{s("Anzahl"), 0}});
    ASSERT_TRUE(Export::SchreibeXML(db(), Ziel(), {id}));
    EXPECT_EQ(lies(Ziel()), kopf + "<Liste><Zeile></Zeile>\n</Liste></Gleisbuch>");
}

TEST_P(ExportXMLTest, UnsafeIdsLeaveOutThePictureAndNothingLandsOutside)
{
    // The export goes one folder below the test's own, so that a picture name with ".." in it
    // would still land where the test can count it.
    QDir(ordner.path()).mkdir(s("ziel"));
    const QString id = fabrik->Modell({{s("ID"), s("../../x")},
                                       {s("Baureihe"), s("Fremd")},
                                       {s("Bild1PNG"), fabrik->Bild(BildDaten(Qt::red))}});
    // Its ID is fine but its bytes are no image, which is the second reason to leave a picture
    // out.
    const QString kaputt
        = fabrik->Modell({{s("ID"), s("K1")}, {s("Bild1JPEG"), fabrik->Bild("kein Bild")}});
    const QString pfad = ordner.filePath(s("ziel/x.xml"));
    // Leaving out a picture does not fail the export; the models' other fields are still written.
    ASSERT_TRUE(Export::SchreibeXML(db(), pfad, {id, kaputt}));
    const QString text = QString::fromUtf8(lies(pfad));
    EXPECT_TRUE(text.contains(s("<Class>Fremd</Class>")));
    EXPECT_FALSE(text.contains(s("Picture1")));
    // Both folders are counted: the one above the target for a file that escaped, and the target
    // itself for one written under a changed name.
    EXPECT_EQ(QDir(ordner.path()).entryList({s("*.jpg")}, QDir::Files).size(), 0);
    EXPECT_EQ(QDir(ordner.filePath(s("ziel"))).entryList({s("*.jpg")}, QDir::Files).size(), 0);
}

// Exports two models, imports them into a second database and exports again; both files must hold
// the same fields in the same order.
TEST_P(ExportXMLTest, ExportImportExportKeepsEveryField)
{
    Beispiel();
    fabrik->Modell({{s("Baureihe"), s("V 200")}, {s("Anzahl"), 5}});
    const QString erste = Ziel("erste.xml");
    QStringList ids;
    // Sorted by a field and not by ID, because the imported models may have other IDs. The same
    // order in both databases lets the two files be compared line by line.
    gb::RowSet rs = db().SQLSelect(s("select ID from Modelle order by Baureihe"));
    for (; !rs.AfterLastRow(); rs.MoveNext())
        ids << rs.Text(s("ID"));
    rs.Close();
    ASSERT_TRUE(Export::SchreibeXML(db(), erste, ids));

    // Into a fresh database of the same kind.
    TestUmgebung::FrischeDatenbank zweite(GetParam());
    // A bare schema without seeded words: tables first, then the sequence the IDs are drawn from,
    // then the one category the file needs.
    ASSERT_TRUE(DBSchema::Erstelle(zweite.db.get(), GetParam()));
    Hilfsroutinen::ErzeugeIDSequenz(*zweite.db);
    // The import takes categories only from the tree that is there.
    ModellFabrik(*zweite.db).Kategorie(1, s("Top"), s("K9"), s("Loks & Wagen"));
    // The check and the import below take their database from GlobaleDaten, so the second one has
    // to be the current one before they run. Its settings are a local object and get the same date
    // format as the writer's.
    zweite.AlsGlobale();
    Voreinstellungen vorZwei(false);
    GlobaleDaten::VorEin = &vorZwei;
    vorZwei.SetDatumFormat(0);
    const ImportXML::Datei d = ImportXML::Lies(erste);
    ASSERT_TRUE(d.ok) << d.fehler.toStdString();
    // The check may count on presets being added, as this database has none of those the file
    // names. Whatever it still reports is a failure, and it is listed with line and field.
    for (const auto &f : ImportXML::Pruefung(GlobaleDaten::DB(), true, ordner.path()).Teste(d))
        ADD_FAILURE() << f.zeile << " " << f.feld.toStdString() << " " << f.text.toStdString();
    // The last argument lets the import add missing presets, in line with the check above.
    const ImportXML::Ergebnis e
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), erste, false, ordner.path(), {}, true);
    EXPECT_EQ(e.geschrieben, 2);
    EXPECT_EQ(e.bilderUebersprungen, 0);

    QStringList neu;
    gb::RowSet rs2 = zweite.db->SQLSelect(s("select ID from Modelle order by Baureihe"));
    for (; !rs2.AfterLastRow(); rs2.MoveNext())
        neu << rs2.Text(s("ID"));
    rs2.Close();
    // A folder of its own keeps the second export's pictures apart from the first's, so that they
    // can be counted at the end.
    QDir(ordner.path()).mkdir(s("zwei"));
    const QString zweiteDatei = ordner.filePath(s("zwei/zweite.xml"));
    ASSERT_TRUE(Export::SchreibeXML(*zweite.db, zweiteDatei, neu));
    // Settings and database are put back while vorZwei and zweite still exist; both are locals,
    // and the global pointer would otherwise outlive the settings it points to.
    GlobaleDaten::VorEin = vorEin.get();
    frisch->AlsGlobale();

    const QStringList a = felder(lies(erste));
    // Two empty lists would compare equal, so a lower bound makes sure that there is something to
    // compare.
    EXPECT_GT(a.size(), 20);
    QStringList b = felder(lies(zweiteDatei));
    // The import records where a picture document's file came from: the JPEG beside the file.
    b.removeIf([](const QString &f) {
        return f.startsWith(s("Gleisbuch/Liste/Zeile/Documents/Zeile/Path"))
            && f.endsWith(s("=picture"));
    });
    // Runs to the longer list; value() gives an empty text past the end, so a missing or an extra
    // field shows up as a mismatch at its index.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        EXPECT_EQ(b.value(i), a.value(i)) << i;
    EXPECT_EQ(QDir(ordner.filePath(s("zwei"))).entryList({s("*.jpg")}, QDir::Files).size(), 3);
}

namespace {

// The IDs now in the database. Callers take the list before and after an import, and the
// difference is what the import added.
QStringList modellIDs(gb::Datenbank &db)
{
    QStringList ids;
    gb::RowSet rs = db.SQLSelect(s("select ID from Modelle order by ID"));
    for (; !rs.AfterLastRow(); rs.MoveNext())
        ids << rs.Text(s("ID"));
    return ids;
}

// A file as a program wrote it before files named their language.
void OhneSprache(const QString &pfad)
{
    // Cuts the language attribute out of an exported file. A fatal assertion in here ends this
    // helper but not the test that called it.
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray inhalt = f.readAll();
    f.close();
    const qsizetype a = inhalt.indexOf(" Sprache=\"");
    ASSERT_GT(a, 0);
    // The search text is 10 characters long, so the closing quote is looked for from the first
    // character of the value. For "en" it lies at a + 12 and 13 characters go, the leading blank
    // among them, which leaves the tag well formed.
    inhalt.remove(a, inhalt.indexOf('"', a + 10) + 1 - a);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

} // namespace

// A file written under either interface language imports under either with every field and
// every entry, whether it names its language or, as every file written before, does not.
TEST_P(ExportXMLTest, EveryFieldAndEntryCrossesTheInterfaceLanguages)
{
    const QString id = VollesModell();
    // The four pairs of writer and reader with the language named, then the two mixed pairs
    // without it, where the reader has to find the language by the element names alone.
    const struct
    {
        const char *schreiber, *leser;
        bool markiert;
    } faelle[] = {
        {"en", "en", true}, {"en", "de", true},  {"de", "en", true},
        {"de", "de", true}, {"de", "en", false}, {"en", "de", false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(std::string(f.schreiber) + " -> " + f.leser + (f.markiert ? "" : ", unmarked"));
        QStringList erwartet;
        {
            // The language lasts for this block, so that the reader's below does not lie on top of
            // the writer's.
            Oberflaeche o(f.schreiber);
            ASSERT_TRUE(Export::SchreibeXML(db(), Ziel(), {id}));
        }
        if (!f.markiert)
            OhneSprache(Ziel());
        const QString xml = QString::fromUtf8(lies(Ziel()));
        // The names are the writer's own: German ones are not the English ones again.
        const bool deutsch = QLatin1String(f.schreiber) == QLatin1String("de");
        EXPECT_EQ(xml.contains(s("<Baureihe>")), deutsch);
        EXPECT_EQ(xml.contains(s("<Dokumente>")), deutsch);
        EXPECT_EQ(xml.contains(s(" Sprache=\"")), f.markiert);
        // The field list looks at elements and not at attributes, so removing the language
        // attribute does not change what is expected.
        erwartet = felder(xml.toUtf8());
        EXPECT_GT(erwartet.size(), 110);

        // Models pile up in the same database over the cases. The new one is therefore found as
        // the difference from this list.
        const QStringList vorher = modellIDs(db());
        {
            Oberflaeche o(f.leser);
            const ImportXML::Datei d = ImportXML::Lies(Ziel());
            ASSERT_TRUE(d.ok) << d.fehler.toStdString();
            // No presets may be added here: the database already holds those of the model, so a
            // reported one means that its word or element was not recognised.
            for (const auto &fehler : ImportXML::Pruefung(GlobaleDaten::DB(), false, ordner.path()).Teste(d))
                ADD_FAILURE() << fehler.feld.toStdString() << " " << fehler.text.toStdString();
            const ImportXML::Ergebnis e
                = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), Ziel(), false, ordner.path());
            ASSERT_EQ(e.geschrieben, 1) << e.meldung.toStdString();
            EXPECT_EQ(e.bilderUebersprungen, 0);
        }
        QStringList neu = modellIDs(db());
        for (const QString &alt : vorher)
            neu.removeOne(alt);
        ASSERT_EQ(neu.size(), 1);

        // Written again in the writer's language, the imported model is the file it came from.
        QDir(ordner.path()).mkpath(s("zwei"));
        // Goes into a subfolder, so that its pictures do not replace those beside the first file,
        // which the next steps and cases work with.
        const QString zweite = ordner.filePath(s("zwei/zweite.xml"));
        {
            Oberflaeche o(f.schreiber);
            ASSERT_TRUE(Export::SchreibeXML(db(), zweite, neu));
        }
        QStringList b = felder(lies(zweite));
        // The import records where a picture document's file came from.
        b.removeIf([&](const QString &e) {
            return e.endsWith(s("=picture")) && !erwartet.contains(e);
        });
        EXPECT_EQ(b, erwartet);
    }
}

// "Update existing entries" finds the stored model by what a file in the other language says
// of it, and replaces it instead of adding a blank beside it.
TEST_P(ExportXMLTest, UpdatingReplacesTheModelThatAFileInTheOtherLanguageNames)
{
    // The stored model was made under English, the file is written under German and read back
    // under English.
    const QString id = VollesModell();
    {
        Oberflaeche o("de");
        ASSERT_TRUE(Export::SchreibeXML(db(), Ziel(), {id}));
    }
    // The true asks for existing entries to be updated instead of adding a second model.
    const ImportXML::Ergebnis e
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), Ziel(), true, ordner.path());
    ASSERT_EQ(e.geschrieben, 1) << e.meldung.toStdString();
    const QStringList ids = modellIDs(db());
    ASSERT_EQ(ids.size(), 1);
    // Still one model, but under another ID: the update writes a new record and drops the old one
    // instead of changing it in place.
    EXPECT_NE(ids.first(), id);
    // The price follows from VollesModell(): 100 * 46 + 7 = 4607 for field number 46.
    EXPECT_EQ(db().SelectWert(s("select KaufPreis from Modelle")).toLongLong(), 4607);
    // The history entry of the replaced model has gone with it; a 2 here would mean that entries
    // pile up with each update.
    EXPECT_EQ(db().SelectWert(s("select count(*) from Historie")).toInt(), 1);
}

namespace {

// A database as the program makes it under one interface language: its category tree and
// presets in that language's words.
struct Gesaet
{
    Gesaet(int typ, const char *sprache)
        : f(typ)
    {
        // Set for the time of the constructor, because the seeded words are stored in the language
        // shown while the database is made. Later exports and imports choose theirs afresh.
        Oberflaeche o(sprache);
        EXPECT_TRUE(DBAnlegen::DBAnlegen(f.db.get(), typ));
    }
    // Makes it the program's database, with settings of its own.
    void Oeffne()
    {
        // The order matters: the last step loads the ID state from the current global database,
        // which has to be this one by then. From here on the global settings point into this
        // object, so a test must put its own back before the object goes.
        f.AlsGlobale();
        vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = vor.get();
        vor->SetDatumFormat(0);
        Hilfsroutinen::LadeUniqueID(GlobaleDaten::DB(), true);
    }
    // Looks a preset's ID up by kind and exact word. A word that is not there gives an empty text,
    // which callers test where it matters.
    QString Vorgabe(const QString &art, const QString &wert)
    {
        return f.db
            ->SelectWert(s("select ID from Vorgabewerte where Art = ? and Wert = ?"), {art, wert})
            .toString();
    }
    // The numbers of a path of category names from level 1, "Top" past its end.
    QStringList Kategorien(const QStringList &pfad)
    {
        // Each name is searched for below the parent just found and on its own level, since the
        // same word can occur in several branches. {"Wanted", "H0"} gives two numbers and then
        // "Top" three times, so there are five entries, one for each category column.
        QStringList out;
        QString mutter = s("Top");
        for (int i = 0; i < 5; ++i) {
            if (i >= pfad.size()) {
                out << s("Top");
                continue;
            }
            mutter = f.db->SelectWert(s("select Nummer from Kategorien where MotherNummer = ? "
                                        "and Wert = ? and Ebene = ?"),
                                      {mutter, pfad[i], i + 1})
                         .toString();
            // An unknown name leaves the parent empty, and the levels below then find nothing
            // either; the first message is the one that counts.
            EXPECT_FALSE(mutter.isEmpty()) << pfad[i].toStdString();
            out << mutter;
        }
        return out;
    }

    TestUmgebung::FrischeDatenbank f;
    // Null until Oeffne() has run.
    std::unique_ptr<Voreinstellungen> vor;
};

// A word of the seed in both shipped languages.
struct Wort
{
    const char *en, *de;
    QString in(const char *sprache) const
    {
        // Any language other than "de" gives the English word.
        return s(QLatin1String(sprache) == QLatin1String("de") ? de : en);
    }
};

} // namespace

// A file written from a database made in either language imports into one made in either:
// every model in its category, with its presets and those of its entries, as the seed of the
// database it goes into names them; none is added, whether presets may be added or not.
TEST_P(ExportXMLTest, TheSeedsCategoriesAndPresetsCrossTheLanguagesOfTheDatabases)
{
    struct Modell
    {
        const char *baureihe;
        std::vector<Wort> pfad;
    };
    // The first path uses all five levels, the others four, so that the filled-up "Top" in the
    // fifth column has to survive the transfer as well.
    const Modell modelle[] = {
        {"M1",
         {{"Ownership", "Besitz"},
          {"H0", "H0"},
          {"Locomotive", "Lokomotive"},
          {"Electric", "Elektro"},
          {"Goods", "Güterverkehr"}}},
        {"M2",
         {{"Wanted", "Gesucht"}, {"N", "N"}, {"Wagon", "Wagen"}, {"Passenger", "Personenverkehr"}}},
        {"M3",
         {{"Scrapped", "Verschrottet"}, {"Z", "Z"}, {"Railcar", "Triebwagen"}, {"Steam", "Dampf"}}},
    };
    // Column and preset kind are listed apart because they can differ, as for GeschwindigkeitArt1,
    // which draws on the kind Geschwindigkeit. "DSS" is the same in both languages and must be
    // found without a translation.
    const struct
    {
        const char *spalte, *art;
        Wort wort;
    } vorgaben[] = {
        {"Gleissystem", "Gleissystem", {"3-rail", "3 Leiter"}},
        {"Ort", "Ort", {"Showcase", "Vitrine"}},
        {"Bewertung", "Bewertung", {"2 well", "2 gut"}},
        {"MotorTyp", "MotorTyp", {"Can motor", "Rundmotor"}},
        {"Pantograph", "Pantograph", {"Single arm", "Einholm"}},
        {"Lackierung", "Lackierung", {"Red", "Rot"}},
        {"BeleuchtArt", "BeleuchtArt", {"3 Lights", "3 Lichter"}},
        {"DigitalSchnittstelle", "DigitalSchnittstelle", {"DSS", "DSS"}},
        {"GeschwindigkeitArt1", "Geschwindigkeit", {"Slow gear", "Langsamgang"}},
    };
    const Wort aktion {"Maintenance", "Wartung"};
    const Wort teil {"Lamp", "Lampe"};
    const Wort farbe {"Blue", "Blau"};
    const char *sprachen[] = {"en", "de"};
    for (const char *von : sprachen) {
        for (const char *nach : sprachen) {
            SCOPED_TRACE(std::string(von) + " -> " + nach);
            // Source and target are made anew for each pair of languages, so no round sees the
            // presets or models of the one before.
            Gesaet quelle(GetParam(), von);
            quelle.Oeffne();
            ModellFabrik qf(*quelle.f.db);
            QStringList ids;
            for (const Modell &m : modelle) {
                QStringList pfad;
                for (const Wort &w : m.pfad)
                    pfad << w.in(von);
                const QStringList nummern = quelle.Kategorien(pfad);
                gb::DatabaseRow r {{s("Baureihe"), s(m.baureihe)}};
                for (int i = 0; i < 5; ++i)
                    r.append({s("Kategorie%1").arg(i + 1), nummern[i]});
                // The record holds preset IDs of the source database, which mean nothing in the
                // target; what crosses is the word in the file.
                for (const auto &v : vorgaben)
                    r.append({s(v.spalte), quelle.Vorgabe(s(v.art), v.wort.in(von))});
                const QString id = qf.Modell(r);
                const QString h
                    = qf.Historie(id, {{s("Aktion"), quelle.Vorgabe(s("Aktion"), aktion.in(von))}});
                qf.Ersatzteil(h, {{s("Art"), quelle.Vorgabe(s("Ersatzteil"), teil.in(von))}});
                qf.Leben(id, {{s("Lackierung"), quelle.Vorgabe(s("Lackierung"), farbe.in(von))}});
                ids << id;
            }
            {
                // The writer's language is that of its database, and below the reader's is that of
                // the target.
                Oberflaeche o(von);
                ASSERT_TRUE(Export::SchreibeXML(*quelle.f.db, Ziel(), ids));
            }

            Gesaet ziel(GetParam(), nach);
            ziel.Oeffne();
            // Counted before the import, which is allowed to add presets: a seed word it failed to
            // recognise would be added as a new one and raise the number.
            const int presets
                = ziel.f.db->SelectWert(s("select count(*) from Vorgabewerte")).toInt();
            {
                Oberflaeche o(nach);
                const ImportXML::Datei d = ImportXML::Lies(Ziel());
                ASSERT_TRUE(d.ok) << d.fehler.toStdString();
                // The check must be content in both modes: with false an unknown word is reported,
                // with true it would be taken as one to add.
                for (const bool ergaenzen : {false, true}) {
                    for (const auto &f : ImportXML::Pruefung(GlobaleDaten::DB(), ergaenzen, ordner.path()).Teste(d))
                        ADD_FAILURE() << f.zeile << " " << f.feld.toStdString() << ": "
                                      << f.text.toStdString();
                }
                const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(
                    GlobaleDaten::DB(), Ziel(), false, ordner.path(), {}, true);
                ASSERT_EQ(e.geschrieben, 3) << e.meldung.toStdString();
            }
            EXPECT_EQ(ziel.f.db->SelectWert(s("select count(*) from Vorgabewerte")).toInt(),
                      presets);
            for (const Modell &m : modelle) {
                SCOPED_TRACE(m.baureihe);
                QStringList pfad;
                for (const Wort &w : m.pfad)
                    pfad << w.in(nach);
                // The expected numbers are looked up in the target by the target's own words, so
                // the test does not depend on the two seeds numbering their categories alike.
                const QStringList nummern = ziel.Kategorien(pfad);
                gb::RowSet rs = ziel.f.db->SQLSelect(s("select * from Modelle where Baureihe = ?"),
                                                     {s(m.baureihe)});
                ASSERT_FALSE(rs.AfterLastRow());
                const QString id = rs.Text(s("ID"));
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(rs.Text(s("Kategorie%1").arg(i + 1)), nummern[i]) << i + 1;
                for (const auto &v : vorgaben)
                    EXPECT_EQ(rs.Text(s(v.spalte)), ziel.Vorgabe(s(v.art), v.wort.in(nach)))
                        << v.spalte;
                rs.Close();
                // The entries are reached through the new model's ID, and the spare part through
                // the history entry it hangs on.
                const QString h
                    = ziel.f.db->SelectWert(s("select ID from Historie where ModellID = ?"), {id})
                          .toString();
                EXPECT_EQ(ziel.f.db->SelectWert(s("select Aktion from Historie where ID = ?"), {h})
                              .toString(),
                          ziel.Vorgabe(s("Aktion"), aktion.in(nach)));
                EXPECT_EQ(
                    ziel.f.db
                        ->SelectWert(s("select Art from Ersatzteile where HistorieID = ?"), {h})
                        .toString(),
                    ziel.Vorgabe(s("Ersatzteil"), teil.in(nach)));
                EXPECT_EQ(ziel.f.db
                              ->SelectWert(
                                  s("select Lackierung from Lebenslauf where ModellID = ?"), {id})
                              .toString(),
                          ziel.Vorgabe(s("Lackierung"), farbe.in(nach)));
            }
            // quelle and ziel end with this round, so the global settings and the global database
            // must no longer be theirs.
            GlobaleDaten::VorEin = vorEin.get();
            frisch->AlsGlobale();
        }
    }
}

// What the user made is no seed, nor is a seed the user renamed: a file from an English
// database finds neither under the German word for its seed's name. Its category stays
// unknown; its preset stays unknown, and is added where presets may be added, beside the
// user's own of that word. A seed the user left as it was still crosses.
TEST_P(ExportXMLTest, TheUsersOwnNamesAndRenamedSeedsAreNotTakenForATranslation)
{
    Gesaet quelle(GetParam(), "en");
    quelle.Oeffne();
    ModellFabrik qf(*quelle.f.db);
    const QStringList pfad = quelle.Kategorien({s("Wanted"), s("H0")});
    // Two models in two files keep the category messages apart from the preset messages.
    const QString m1 = qf.Modell({{s("Baureihe"), s("M1")},
                                  {s("Kategorie1"), pfad[0]},
                                  {s("Kategorie2"), pfad[1]}});
    const QString m2 = qf.Modell(
        {{s("Baureihe"), s("M2")}, {s("Ort"), quelle.Vorgabe(s("Ort"), s("Showcase"))}});
    qf.Historie(m2, {{s("Aktion"), quelle.Vorgabe(s("Aktion"), s("Maintenance"))}});
    {
        Oberflaeche o("en");
        ASSERT_TRUE(Export::SchreibeXML(*quelle.f.db, Ziel("kategorie.xml"), {m1}));
        ASSERT_TRUE(Export::SchreibeXML(*quelle.f.db, Ziel("vorgabe.xml"), {m2}));
    }

    Gesaet ziel(GetParam(), "de");
    ziel.Oeffne();
    // The user renames the seeds "Gesucht" and "Wartung" and makes a category and a preset of
    // those names of their own.
    const QString gesucht = ziel.Kategorien({s("Gesucht")})[0];
    ASSERT_TRUE(Kategorien(GlobaleDaten::DB()).Umbenennen(gesucht, s("Merkliste")));
    Kategorien(GlobaleDaten::DB()).Einfuegen(1, Kategorien::Wurzel(), gesucht, s("Gesucht"));
    VorgabeListe::Speichern aktionen {
        s("Aktion"), VorgabeListe(GlobaleDaten::DB()).Lade(s("Aktion")), {}};
    // Only the word changes; the entry keeps its ID and so is still the seeded record, now under
    // the name "Pflege".
    for (VorgabeListe::Eintrag &e : aktionen.eintraege) {
        if (e.wert == s("Wartung"))
            e.wert = s("Pflege");
    }
    // The user's own preset, with a fresh ID and the word the seed has just given up.
    aktionen.eintraege.push_back({Hilfsroutinen::GetUniqueID(GlobaleDaten::DB()), s("Wartung")});
    VorgabeListe(GlobaleDaten::DB()).Speichere(aktionen);
    // Looked up after saving, so "Wartung" now finds the user's entry and not the renamed seed.
    const QString eigene = ziel.Vorgabe(s("Aktion"), s("Wartung"));
    const QString vitrine = ziel.Vorgabe(s("Ort"), s("Vitrine"));
    ASSERT_FALSE(eigene.isEmpty());

    // Stays in force to the end of the test, which is why the messages expected below are German,
    // while the field names in them are those of the English file.
    Oberflaeche o("de");
    // Reads one of the two files and gives the check's messages as "field: text", with or without
    // leave to add presets.
    const auto fehler = [&](const char *datei, bool ergaenzen) {
        const ImportXML::Datei d = ImportXML::Lies(Ziel(datei));
        EXPECT_TRUE(d.ok) << d.fehler.toStdString();
        QStringList out;
        for (const auto &f : ImportXML::Pruefung(GlobaleDaten::DB(), ergaenzen, ordner.path()).Teste(d))
            out << f.feld + s(": ") + f.text;
        return out;
    };
    // "H0" is a word of both seeds, yet it is expected as unknown together with the category above
    // it.
    EXPECT_EQ(fehler("kategorie.xml", false),
              (QStringList {s("Category1: Kategorie \"Wanted\" existiert nicht"),
                            s("Category2: Kategorie \"H0\" existiert nicht")}));
    // One message and not two: the model's "Showcase" has found the untouched seed "Vitrine".
    EXPECT_EQ(fehler("vorgabe.xml", false),
              QStringList {s("Action: Wert \"Maintenance\" existiert nicht")});
    EXPECT_EQ(fehler("vorgabe.xml", true), QStringList {});
    const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(
        GlobaleDaten::DB(), Ziel("vorgabe.xml"), false, ordner.path(), {}, true);
    ASSERT_EQ(e.geschrieben, 1) << e.meldung.toStdString();
    // The added preset keeps the file's English word and stands beside the user's "Wartung" as a
    // record of its own.
    const QString neu = ziel.Vorgabe(s("Aktion"), s("Maintenance"));
    ASSERT_FALSE(neu.isEmpty());
    EXPECT_NE(neu, eigene);
    const QString id = ziel.f.db->SelectWert(s("select ID from Modelle")).toString();
    EXPECT_EQ(ziel.f.db->SelectWert(s("select Ort from Modelle where ID = ?"), {id}).toString(),
              vitrine);
    EXPECT_EQ(ziel.f.db->SelectWert(s("select Aktion from Historie where ModellID = ?"), {id})
                  .toString(),
              neu);
    GlobaleDaten::VorEin = vorEin.get();
    frisch->AlsGlobale();
}

// An element of a list that holds elements but none this program knows in any of its
// languages would become an empty model, and one whose name is no language's model element is
// no model: the check names each with its line, and the import writes neither, as a blank nor
// as a model of what it holds, and says so once for a file of many.
TEST_P(ExportXMLTest, ElementsOfTheListThatAreNoModelsAreNeitherPassedNorImported)
{
    QFile f(Ziel());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Gleisbuch><Liste>"
            "<Zeile><Class>Bekannt</Class>\n</Zeile>\n"
            "<Zeile></Zeile>\n"
            "<Zeile>\n<Classe>Fremd</Classe>\n<Fabricant>6162</Fabricant>\n</Zeile>\n"
            "<a/>\n"
            "<Modell><Class>Fremd</Class></Modell>\n"
            "</Liste></Gleisbuch>");
    f.close();
    const ImportXML::Datei d = ImportXML::Lies(Ziel());
    ASSERT_TRUE(d.ok) << d.fehler.toStdString();
    const QVector<ImportXML::FehlerZeile> fehler
        = ImportXML::Pruefung(GlobaleDaten::DB(), false, ordner.path()).Teste(d);
    ASSERT_EQ(fehler.size(), 3);
    // The check's rows name the file's line, as their texts do; the import's messages the
    // element's place in its list.
    const struct
    {
        int zeile, stelle;
        const char *feld, *text;
    } erwartet[] = {
        {4, 3, "Zeile",
         "The element Zeile in line 4 of the file holds no element that Gleisbuch knows: it "
         "would become an empty model."},
        {8, 4, "a",
         "The element a in line 8 of the file is not a model: the models of a list are its "
         "elements <Zeile>."},
        {9, 5, "Modell",
         "The element Modell in line 9 of the file is not a model: the models of a list are its "
         "elements <Zeile>."},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fehler[i].zeile, erwartet[i].zeile);
        EXPECT_EQ(fehler[i].feld, s(erwartet[i].feld));
        EXPECT_EQ(fehler[i].text, s(erwartet[i].text));
    }

    // The import pass (as on a file changed since its check) keeps the rest and says which
    // elements it left out, and why.
    ImportXML::Ergebnis e
        = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), Ziel(), false, ordner.path());
    // "Bekannt" and the empty row are written.
    EXPECT_EQ(e.geschrieben, 2);
    EXPECT_EQ(e.nichtGeschrieben, 3);
    ASSERT_EQ(e.fehlgeschlagen.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(e.fehlgeschlagen[i], s("Line %1: ").arg(erwartet[i].stelle) + fehler[i].text);
    EXPECT_EQ(db().SelectWert(s("select count(*) from Modelle")).toInt(), 2);
    EXPECT_EQ(db().SelectWert(s("select count(*) from Modelle where Baureihe = 'Bekannt'")).toInt(),
              1);

    // Thousands of them: the message lists twenty and says there are more.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Opening for writing has emptied the file. All 5000 elements count as not written, although
    // the list of messages stops at twenty.
    f.write("<Gleisbuch><Liste>" + QByteArray("<a/>").repeated(5000) + "</Liste></Gleisbuch>");
    f.close();
    e = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), Ziel(), false, ordner.path());
    EXPECT_EQ(e.geschrieben, 0);
    EXPECT_EQ(e.nichtGeschrieben, 5000);
    EXPECT_EQ(e.fehlgeschlagen.size(), 20);
    EXPECT_TRUE(e.meldung.endsWith(s("\r...")));
    EXPECT_EQ(db().SelectWert(s("select count(*) from Modelle")).toInt(), 2);
}

// The settings a database writes and reads values with.
struct Formate
{
    // The number of a date format: the tests here show 0 as DD.MM.YYYY and 2 as MM/DD/YYYY.
    qint64 datum;
    const char *trenn;
    const char *tausender;
    const char *stellen;

    // Applies all four settings at once, so that nothing of an earlier case remains in force.
    void Setze(Voreinstellungen &v) const
    {
        v.SetDatumFormat(datum);
        v.SetWaehrungTrenn(s(trenn));
        v.SetWaehrungTausender(s(tausender));
        v.SetWaehrungNachstellen(s(stellen));
    }
};

// A file written under one database's settings imports into a database of other settings with
// every date and amount as meant: the model's, a history entry's, a spare part's and a life-log
// entry's. Amounts keep their value; a database of fewer decimal places rounds to them.
TEST_P(ExportXMLTest, RoundTripAcrossPreferences)
{
    struct Fall
    {
        Formate schreiber, leser;
        qint64 betrag;   // stored by the writer, in its minor units
        qint64 erwartet; // stored by the reader, in its minor units
    };
    // Amounts follow the decimal places. 2499 with one place is 249.9 and becomes 24990 with two;
    // 250 with none becomes 25000. With fewer places the value is rounded: 249.90 becomes 250, and
    // 249.49 becomes 249.5, stored as 2495. The last case is the largest signed 32-bit number.
    const Fall faelle[] = {
        // A decimal comma into a database with a decimal point and the comma for thousands.
        {{0, ",", "'", "2"}, {2, ".", ",", "2"}, 24990, 24990},
        {{2, ".", ",", "2"}, {0, ",", ".", "2"}, 24990, 24990},
        {{3, ".", "'", "2"}, {1, ",", " ", "2"}, -123456, -123456},
        {{1, ",", ".", "1"}, {3, ".", ",", "2"}, 2499, 24990},
        {{2, ".", ",", "0"}, {0, ",", "'", "2"}, 250, 25000},
        {{0, ",", "'", "2"}, {2, ".", ",", "0"}, 24990, 250},
        {{0, ",", "'", "2"}, {1, ".", "", "1"}, 24949, 2495},
        {{1, "", "'", "2"}, {0, ",", "'", "2"}, 5, 5},
        {{0, ",", "'", "2"}, {0, ",", "'", "2"}, 2147483647, 2147483647},
    };
    // The day is above 12, so a reader that swaps day and month cannot end up with another real
    // date unnoticed.
    const QDate tag(2026, 3, 14);
    int nummer = 0;
    for (const Fall &f : faelle) {
        // The models of earlier cases stay in the database, so each case has a name to find its
        // own by.
        const QString name = s("Fall %1").arg(++nummer);
        SCOPED_TRACE(name.toStdString());
        // One database plays both parts: it writes under the first settings, and the same settings
        // object is switched to the reader's before the file is read.
        f.schreiber.Setze(*vorEin);
        const QString datum = ModellFabrik::Datum(2026, 3, 14);
        const QString id = fabrik->Modell(
            {{s("Baureihe"), name}, {s("KaufPreis"), f.betrag}, {s("KaufDatum"), datum}});
        const QString h = fabrik->Historie(id, {{s("Datum"), datum}});
        fabrik->Ersatzteil(h, {{s("Preis"), f.betrag}});
        fabrik->Leben(id, {{s("VonDatum"), datum}});
        ASSERT_TRUE(Export::SchreibeXML(db(), Ziel(), {id}));

        f.leser.Setze(*vorEin);
        const ImportXML::Datei d = ImportXML::Lies(Ziel());
        ASSERT_TRUE(d.ok) << d.fehler.toStdString();
        for (const auto &fehler : ImportXML::Pruefung(GlobaleDaten::DB(), false, ordner.path()).Teste(d))
            ADD_FAILURE() << fehler.feld.toStdString() << " " << fehler.text.toStdString();
        const ImportXML::Ergebnis e
            = ImportXML::LiesUndImportiere(GlobaleDaten::DB(), Ziel(), false, ordner.path());
        ASSERT_EQ(e.geschrieben, 1) << e.meldung.toStdString();

        // The name matches two models now, the one written and the one imported; leaving out the
        // known ID gives the imported one.
        const QString neu = db().SelectWert(s("select ID from Modelle where Baureihe = ? and "
                                              "ID <> ?"),
                                            {name, id})
                                .toString();
        ASSERT_FALSE(neu.isEmpty());
        const auto wert = [&](const char *sql) {
            return db().SelectWert(s(sql), {neu});
        };
        EXPECT_EQ(wert("select KaufPreis from Modelle where ID = ?").toLongLong(), f.erwartet);
        EXPECT_EQ(gb::DatumAusWert(wert("select KaufDatum from Modelle where ID = ?")).date(),
                  tag);
        EXPECT_EQ(gb::DatumAusWert(wert("select Datum from Historie where ModellID = ?")).date(),
                  tag);
        // A spare part knows its history entry but not its model, hence the join.
        EXPECT_EQ(wert("select e.Preis from ErsatzTeile e join Historie h on h.ID = e.HistorieID "
                       "where h.ModellID = ?")
                      .toLongLong(),
                  f.erwartet);
        EXPECT_EQ(
            gb::DatumAusWert(wert("select VonDatum from Lebenslauf where ModellID = ?")).date(),
            tag);
    }
}

// The document element names the writer's formats; everything below it is as before, so that a
// reader that knows nothing of them reads the file as it always did.
TEST_P(ExportXMLTest, DocumentElementNamesTheFormats)
{
    // The separator is made of the three characters that would break an attribute if written as
    // they are, so the file must show them as character references and the reader must give them
    // back.
    Formate {2, "\"&<", "'", "1"}.Setze(*vorEin);
    ASSERT_TRUE(Export::SchreibeXML(db(), Ziel(), {}));
    EXPECT_EQ(lies(Ziel()),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Gleisbuch "
                         "Datumsformat=\"MM/DD/YYYY\" Dezimaltrenner=\"&#34;&#38;&#60;\" "
                         "Nachkommastellen=\"1\" Sprache=\"en\"><Liste></Liste></Gleisbuch>"));
    const ImportXML::Datei d = ImportXML::Lies(Ziel());
    ASSERT_TRUE(d.ok) << d.fehler.toStdString();
    EXPECT_EQ(d.format.datum, 2);
    EXPECT_EQ(d.format.trenn, s("\"&<"));
    EXPECT_EQ(d.format.stellen, 1);
    EXPECT_EQ(d.format.sprache, s("en"));
    // Values that name no format are passed over.
    const QString anderer = ordner.filePath(s("anderer.xml"));
    {
        QFile f(anderer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // An unknown date pattern, a number of places out of range and an unknown attribute. The
        // document element has another name as well, and the file still reads as valid.
        f.write("<G Datumsformat=\"YY-MM\" Nachkommastellen=\"7\" Anderes=\"1\"><Liste/></G>");
    }
    const ImportXML::Datei fremd = ImportXML::Lies(anderer);
    ASSERT_TRUE(fremd.ok);
    // Left without a value instead of being given a default, so a reader can tell "not named" from
    // a real setting such as date format 0.
    EXPECT_FALSE(fremd.format.datum.has_value());
    EXPECT_FALSE(fremd.format.trenn.has_value());
    EXPECT_FALSE(fremd.format.stellen.has_value());
    EXPECT_TRUE(fremd.format.sprache.isEmpty());
}

TEST_P(ExportXMLTest, WriteProtectedFolderIsReportedBeforeAnythingIsWritten)
{
    const QString id = Beispiel();
    QDir(ordner.path()).mkdir(s("zu"));
    const QString zu = ordner.filePath(s("zu"));
    QFile::setPermissions(zu, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The answer has to be set before the command runs, since the save dialog takes it from here.
    TestUmgebung::AntworteDatei(zu + s("/x.xml"));
    Export::ExportiereXML(db(), id, s("Modell"));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {Resourcen::ResSchreibschutztOrdner()});
    EXPECT_TRUE(QDir(zu).entryList(QDir::Files).isEmpty());
    // Made writable again so that the temporary folder can be cleared away.
    QFile::setPermissions(zu,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_P(ExportXMLTest, ListExportTakesTheIdsOfTheRowsInScope)
{
    const QString a = fabrik->Modell({{s("Baureihe"), s("A")}});
    const QString b = fabrik->Modell({{s("Baureihe"), s("B")}});
    ListenTabelle liste({s("Name")});
    Anhaengen(liste, {s("A"), a});
    // The true marks this row as selected. The model's ID stands behind the one shown column,
    // which is where the export takes it from.
    Anhaengen(liste, {s("B"), b}, true);
    // Answer 2 picks the selected rows, so B is written and A is not.
    TestUmgebung::AntworteFrage(2);
    TestUmgebung::AntworteDatei(Ziel());
    Export::ExportiereXML(db(), liste, s("Liste"), false);
    const QString text = QString::fromUtf8(lies(Ziel()));
    EXPECT_FALSE(text.contains(s("<Class>A</Class>")));
    EXPECT_TRUE(text.contains(s("<Class>B</Class>")));
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
}

INSTANTIATE_BOTH_KINDS(ExportXMLTest);

// Stored date texts as a local file may hold them: only the day is written, whatever the time
// of day (also one that the local clock skips), and a text that is no real day writes nothing.
class ExportXMLDatumTest : public ExportXMLTest
{
};

TEST_P(ExportXMLDatumTest, StoredDateTextsWriteTheirDay)
{
    // Text after the day is ignored, with a blank or a T between them, and a leading blank is
    // accepted. 30 February is no date. The day in 1715 does exist in the calendar, yet it is
    // expected to be left out as well.
    const struct
    {
        const char *gespeichert;
        const char *geschrieben; // empty: no element
    } faelle[] = {
        {"2000-02-01 00:00:00", "01.02.2000"},
        {"2021-03-28 02:30:00", "28.03.2021"},
        {"1999-12-31 23:59:59", "31.12.1999"},
        {"2020-05-06", "06.05.2020"},
        {"2020-05-06T10:11:12", "06.05.2020"},
        {" 2020-05-06 10:11:12", "06.05.2020"},
        {"2020-02-30 00:00:00", ""},
        {"1715-01-01 00:00:00", ""},
        {"kein Datum", ""},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        const QString id = fabrik->Modell({{s("KaufDatum"), s(f.gespeichert)}});
        ASSERT_TRUE(Export::SchreibeXML(db(), Ziel(), {id}));
        const QString xml = QString::fromUtf8(lies(Ziel()));
        const QString element = s("<PurchaseDate>") + s(f.geschrieben) + s("</PurchaseDate>");
        // With no day expected, the whole element must be missing; an empty one would fail the
        // test too.
        if (*f.geschrieben)
            EXPECT_TRUE(xml.contains(element)) << qPrintable(xml);
        else
            EXPECT_FALSE(xml.contains(s("<PurchaseDate>"))) << qPrintable(xml);
    }
}

// A server stores real dates only: the odd texts are a local file's.
INSTANTIATE_KIND(ExportXMLDatumTest, gb::DBTyp::SQLite);
