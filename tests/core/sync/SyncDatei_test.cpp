/*
 * Exports the catalogue to a file, imports it again and compares the database before and after,
 * for full exports and for exports of changes. The first fixture fills in a few records and checks
 * the round trip, the question, the rollback and the batches. The second builds a larger
 * collection on top of it, then cuts or damages the exported bytes and expects either a refusal
 * that changes nothing or an import that names what it left out. Questions are answered beforehand
 * with TestUmgebung::AntworteFrage, 0 to go on and 1 to cancel; Gesehen() then tells what was
 * asked and reported, and Zuruecksetzen starts that record afresh.
 */
#include "SyncTestBasis.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/rescue/Rettung.h"
#include "core/sync/SyncDatei.h"
#include "core/util/StringUtils.h"
#include "support/Dateien.h"
#include "support/Foto.h"
#include "support/TexteSichtbar.h"

#include <QRandomGenerator>

using namespace Synchronisieren;

namespace {

// Decodes the file as UTF-8, which replaces invalid bytes. Tests that cut or damage the file
// therefore work on the QByteArray from Dateien::lies instead.
QString lies(const QString &pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace

class SyncDateiTest : public SyncTest
{
protected:
    // Empty until Fuelle has run.
    QString modell;
    // The file name matters: tests expect Export.mml in the question and in the message about a
    // failed import.
    QString pfad() const { return ordner.filePath(s("Export.mml")); }

    // Gives the records a fixed change date, so that their stamps do not depend on the day the
    // test runs.
    void Fuelle()
    {
        // Created before the spare part, which refers to this preset by the returned key in its
        // Art column.
        const QString teil = fabrik->Vorgabe(s("Ersatzteil"), s("Kupplung"));
        modell = fabrik->Modell({{s("Bild1JPEG"), fabrik->Bild(QByteArray::fromBase64(JpegText(Qt::red).toLatin1()))},
                                 {s("Bild1Geaendert"), ModellFabrik::Datum(2024, 1, 1)}});
        const QString h = fabrik->Historie(modell, {{s("Geaendert"), ModellFabrik::Datum(2024, 1, 1)}});
        fabrik->Ersatzteil(h, {{s("Art"), teil}, {s("Geaendert"), ModellFabrik::Datum(2024, 1, 1)}});
        fabrik->Kategorie(1, s("Top"), s("1"), s("Dampf"));
        fabrik->Leben(modell, {{s("Geaendert"), ModellFabrik::Datum(2024, 1, 1)}});
        fabrik->Funktion(modell, {{s("Geaendert"), ModellFabrik::Datum(2024, 1, 1)}});
    }
};

TEST_P(SyncDateiTest, FullExportReplacesTheCatalogueOnImport)
{
    Fuelle();
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), true));
    const QString text = lies(pfad());
    // The reset marker is what makes a file a full one. Such a file replaces the data, so it has
    // no section for deletions and ends with the presets.
    EXPECT_TRUE(text.startsWith(s("<GlobalReset><ErsatzteileTabelle>")));
    EXPECT_FALSE(text.contains(s("GeloeschtTabelle")));
    EXPECT_TRUE(text.endsWith(s("</VorgabewerteTabelle>")));
    EXPECT_FALSE(text.contains(KeineAenderung)); // every picture in full
    // Taken before the changes below, so it is the state that the file describes.
    const auto vorher = Bestand();

    // Changes after the export are undone by the import of the full file.
    DBInterface::DBDelModellID(GlobaleDaten::DB(), modell);
    fabrik->Doku(s("x"));
    fabrik->Zug(s("x"));
    TestUmgebung::AntworteFrage(0);
    ASSERT_TRUE(SyncDatei::SyncImport(db(), pfad()));
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    auto danach = Bestand();
    // The deleted model is back. The document and the train membership added since are gone, as
    // the import clears their tables although the file has no rows for them.
    EXPECT_EQ(danach.value(s("Modelle")), 1);
    EXPECT_EQ(danach.value(s("Dokumente")), 0);
    EXPECT_EQ(danach.value(s("Zugbildung")), 0);
    EXPECT_EQ(danach.value(s("Geloescht")), 0);
    for (const char *t : {"Historie", "ErsatzTeile", "Lebenslauf", "Funktionen"})
        EXPECT_EQ(danach.value(s(t)), vorher.value(s(t))) << t;
    EXPECT_FALSE(Gespeichert(s("Modelle"), modell, s("Bild1JPEG")).isEmpty());
    // Taken over at the time of the import, which the test's fixed clock makes comparable.
    EXPECT_EQ(Datum(s("Modelle"), modell, s("Eingearbeitet")), jetzt);
}

TEST_P(SyncDateiTest, CancelledOrFailedFullImportKeepsTheOldData)
{
    Fuelle();
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), true));
    const auto vorher = Bestand();
    // Cancels the question, so the import has to return false before it touches a table.
    TestUmgebung::AntworteFrage(1);
    EXPECT_FALSE(SyncDatei::SyncImport(db(), pfad()));
    EXPECT_EQ(Bestand(), vorher);

    // A row the database refuses halfway: everything rolled back, deletes included.
    Verweigere("INSERT", s("Lebenslauf"));
    TestUmgebung::AntworteFrage(0);
    EXPECT_FALSE(SyncDatei::SyncImport(db(), pfad()));
    // Counting the rows shows the deletes were undone too: a full import clears the tables before
    // it inserts.
    EXPECT_EQ(Bestand(), vorher);
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    // Nothing was reset since the cancelled import, so this also shows that cancelling gives no
    // message.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
}

TEST_P(SyncDateiTest, ExportOfChangesCarriesThePeriodSinceTheLastExport)
{
    Fuelle();
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), false));
    QString text = lies(pfad());
    EXPECT_FALSE(text.contains(s("<GlobalReset>")));
    EXPECT_TRUE(text.contains(s("<ModelleTabelle>") + modell));
    // The section is written even with nothing in it. It marks the end of a changes file: one that
    // stops before it is refused as not whole.
    EXPECT_TRUE(text.endsWith(s("<GeloeschtTabelle></GeloeschtTabelle>")));
    // Stored, but not in the past yet.
    EXPECT_EQ(GlobaleDaten::VorEin->GetLetztExportZeit(), Hilfsroutinen::GetDatumUngueltig());

    // An hour later: only what changed since, and the deletions of the day.
    uhr.reset();
    uhr = std::make_unique<TestUmgebung::FesteUhr>(jetzt.addSecs(3600));
    // Creates an entry and deletes it at once, which leaves a deletion for the export to carry.
    DBInterface::DBDelHistorieID(GlobaleDaten::DB(), fabrik->Historie(modell));
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), false));
    text = lies(pfad());
    EXPECT_TRUE(text.contains(s("<ModelleTabelle></ModelleTabelle>")));
    EXPECT_TRUE(text.contains(s("<KategorienTabelle></KategorienTabelle>")));
    // The last field of a deletion row is the table of the deleted record, and the section's end
    // follows it directly.
    EXPECT_TRUE(text.contains(s("<Spalte>Historie</GeloeschtTabelle>")));
}

TEST_P(SyncDateiTest, MergeImportWritesLargeSectionsInBatches)
{
    // More than one batch of rows: the reader cuts the section at row separators.
    db().Begin();
    const QString m = fabrik->Modell();
    // 2500 rows with 2000 characters each make 5,000,000 characters of text in this one section.
    for (int i = 0; i < 2500; ++i)
        fabrik->Historie(m,
                         {{s("Textfeld"), QString(2000, QLatin1Char('t'))},
                          {s("Geaendert"), ModellFabrik::Datum(2024, 1, 1)}});
    ASSERT_TRUE(db().Commit());
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), false));
    // Emptied first, so the rows counted below can have come from the file alone.
    db().SQLExecute(s("delete from Historie"));
    EXPECT_TRUE(SyncDatei::SyncImport(db(), pfad()));
    // An import of changes replaces no catalogue, so it goes ahead without a question.
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    EXPECT_EQ(Anzahl(s("Historie")), 2500);
    // The length is checked too: a row cut at the edge of a batch would still count as a row.
    EXPECT_EQ(Anzahl(s("Historie"), s("length(Textfeld) = 2000")), 2500);
}

TEST_P(SyncDateiTest, AFileOpenedFromTheDesktopIsConfirmedOnceByName)
{
    Fuelle();
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), true));
    TestUmgebung::AntworteFrage(0);
    EXPECT_TRUE(SyncDatei::SyncImport(db(), pfad(), true));
    // One question covers both the opening and the replacing; there is no second one for the full
    // import.
    ASSERT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.first().contains(s("Export.mml")));

    // A missing file ends in a message and false.
    EXPECT_FALSE(SyncDatei::SyncImport(db(), ordner.filePath(s("fehlt.mml")), true));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
}

// A TEST_P suite runs only where it is instantiated. The class derived from this one therefore has
// its own line at the end.
INSTANTIATE_BOTH_KINDS(SyncDateiTest);

// ---- Files that are not whole, rows that cannot be taken whole

namespace {

// The n-th model's name as the import tells it.
QString ModellName(int n)
{
    // Uses the values that Sammlung gives the n-th model, so both have to change together. For n =
    // 1 that is "BR 101 Nr.1" with the article number 3001.
    return Rettung::ModellName(s("BR %1 Nr.%2").arg(100 + n).arg(n), QString(),
                               QString::number(3000 + n), QString());
}

} // namespace

// A collection with every kind of record the file carries, and what it does not: each model
// with a camera picture, a history entry with a spare part, a decoder function, a life-log
// entry (every third with a picture), a train membership and a document.
class SyncDateiSammlung : public SyncDateiTest
{
protected:
    // In the order of creation: modelle[i] is the model built with index i. Sammlung appends, so a
    // test that calls it again has to clear the list first.
    QStringList modelle;
    // Stored as the text of model 1. Its start is a mark to search for in the file, and the 40
    // letters behind it leave room to overwrite some.
    QString notiz = s("Notiz-") + QString(40, QLatin1Char('n'));

    void Sammlung(int anzahl = 12)
    {
        const QString datum = ModellFabrik::Datum(2024, 1, 1);
        // The whole collection goes in as one transaction, closed by the Commit at the end.
        db().Begin();
        const QString teil = fabrik->Vorgabe(s("Ersatzteil"), s("Kupplung"));
        const QString werk = fabrik->Vorgabe(s("Hersteller"), s("Werk Nord"));
        const QString laden = fabrik->Vorgabe(s("Haendler"), s("Laden Sued"));
        fabrik->Vorgabe(s("Massstab"), s("H0"));
        fabrik->Kategorie(1, s("Top"), s("1"), s("Dampf"));
        fabrik->Kategorie(2, s("1"), s("2"), s("Tender"));
        for (int i = 0; i < anzahl; ++i) {
            const QString id = fabrik->Modell(
                {{s("Baureihe"), s("BR %1 Nr.%2").arg(100 + i).arg(i)},
                 {s("ArtikelNummer"), QString::number(3000 + i)},
                 {s("Hersteller"), werk},
                 {s("Haendler"), laden},
                 {s("Textfeld"), i == 1 ? notiz : s("Text %1").arg(i)},
                 {s("Bild1JPEG"), fabrik->Bild(Foto::KameraJpeg(QSize(480, 360), i))},
                 {s("Bild1Geaendert"), datum}});
            modelle << id;
            const QString h = fabrik->Historie(id, {{s("Geaendert"), datum}});
            fabrik->Ersatzteil(h, {{s("Art"), teil}, {s("Geaendert"), datum}});
            fabrik->Funktion(id, {{s("Geaendert"), datum}});
            gb::DatabaseRow leben {{s("Geaendert"), datum}};
            // With the default of 12 models the entries 0, 3, 6 and 9 get a picture. Their numbers
            // start at 50, apart from the 0 to 11 used for the models' pictures.
            if (i % 3 == 0)
                leben << gb::DatabaseRow {
                    {s("BildJPEG"), fabrik->Bild(Foto::KameraJpeg(QSize(200, 150), 50 + i))},
                    {s("BildGeaendert"), datum}};
            fabrik->Leben(id, leben);
            fabrik->Zug(id);
            fabrik->Doku(id);
        }
        ASSERT_TRUE(db().Commit());
    }
    // A damaged copy gets a name of its own, so the whole export stays beside it and messages can
    // be checked for cut.mml.
    QString Geschnitten() const { return ordner.filePath(s("cut.mml")); }
    // Gives the position where the mark starts, not where it ends, so callers add its length to
    // step past it. A missing mark is recorded as a failure and gives -1; an ASSERT could not be
    // used in a function that returns a value.
    static qsizetype Nach(const QByteArray &text, const char *was, qsizetype ab = 0)
    {
        const qsizetype i = text.indexOf(was, ab);
        EXPECT_GE(i, 0) << was;
        return i;
    }
    // Where the first picture of the models' section is encoded.
    static qsizetype ErstesModellBild(const QByteArray &text)
    {
        // A JPEG starts with the bytes FF D8 FF, which are "/9j/" in Base64. Searching from the
        // start of the section skips pictures in sections before it.
        return Nach(text, "/9j/", Nach(text, "<ModelleTabelle>"));
    }
    QString Gesamtfrage() const
    {
        // Put together from the import's own texts, so comparisons with the whole question survive
        // a change of wording.
        return StringUtils::ErsetzeText(SyncDatei::ResGesamtText()) + s("\r\r")
            + SyncDatei::ResGesamtFolgen();
    }
    // What the import says of a file that is not whole, and what it kept: everything.
    void ErwarteAbgelehnt(const QMap<QString, QStringList> &vorher, int grosseObjekte)
    {
        // The refusal has to come before the question, or the user would be asked about a file
        // that cannot go in.
        EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen.first(),
                  StringUtils::ErsetzeText(SyncDatei::ResUnvollstaendig(), s("cut.mml")));
        // Compared inside EXPECT_TRUE, so a failure does not print the content of both sides,
        // pictures included.
        EXPECT_TRUE(Inhalt() == vorher);
        // PostgreSQL keeps large objects outside the rows that refer to them. The tables could
        // match while a refused import had left some behind, so they are counted as well.
        if (pg()) {
            EXPECT_EQ(GrosseObjekte(), grosseObjekte);
        }
        EXPECT_EQ(db().TransaktionsTiefe(), 0);
    }
};

TEST_P(SyncDateiSammlung, AFileThatIsNotWholeIsRefusedAndTheDatabaseStaysAsItWas)
{
    Sammlung();
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), true));
    const QByteArray ganz = Dateien::lies(pfad());
    ASSERT_TRUE(ganz.startsWith("<GlobalReset>"));
    const auto vorher = Inhalt();
    const int objekte = pg() ? GrosseObjekte() : 0;
    // mache gets the whole file and returns the damaged one; the original stays as it is for the
    // next case.
    struct Fall
    {
        const char *name;
        std::function<QByteArray(const QByteArray &)> mache;
    };
    // Makes a case out of a function that finds a position: the result keeps the bytes before it.
    const auto kurz = [](std::function<qsizetype(const QByteArray &)> stelle) {
        return [stelle](const QByteArray &t) { return t.left(stelle(t)); };
    };
    // The offsets added to positions are lengths of marks: 8 for <Spalte>, 13 for <GlobalReset>,
    // 17 for </ModelleTabelle> and 20 for </FunktionenTabelle>.
    const std::vector<Fall> faelle = {
        {"cut inside the models' section", kurz([](const QByteArray &t) {
             // Halfway between the section's start and end: with 1000 and 9000 the cut is at 5000.
             const qsizetype a = Nach(t, "<ModelleTabelle>");
             return a + (Nach(t, "</ModelleTabelle>") - a) / 2;
         })},
        {"cut inside a picture's encoding",
         kurz([](const QByteArray &t) { return ErstesModellBild(t) + 500; })},
        {"cut inside a row, after a field",
         kurz([](const QByteArray &t) {
             return Nach(t, "<Spalte>", Nach(t, "<HistorieTabelle>")) + 8;
         })},
        {"cut between two sections",
         kurz([](const QByteArray &t) { return Nach(t, "</ModelleTabelle>") + 17; })},
        {"cut after the reset marker", kurz([](const QByteArray &) { return 13; })},
        {"the last byte missing", kurz([](const QByteArray &t) { return t.size() - 1; })},
        {"empty", kurz([](const QByteArray &) { return 0; })},
        {"bytes after the last section",
         [](const QByteArray &t) { return t + "<VorgabewerteTabelle></VorgabewerteTabelle>"; }},
        {"a section missing",
         [](const QByteArray &t) {
             // Takes out the section with both its marks, so what is left is well formed and just
             // lacks one table.
             const qsizetype a = Nach(t, "<FunktionenTabelle>");
             const qsizetype e = Nach(t, "</FunktionenTabelle>") + 20;
             return t.left(a) + t.mid(e);
         }},
        {"a row one field short",
         [](const QByteArray &t) {
             // Without its separator two fields run together, so the row has one field less while
             // its bytes are otherwise unchanged.
             QByteArray k = t;
             const qsizetype i = Nach(t, "<Spalte>", Nach(t, "<KategorienTabelle>"));
             return k.remove(i, 8);
         }},
        {"a model row with the field count of an older layout",
         [](const QByteArray &t) {
             // Its last separators lost: the count fits a layout, not the rows beside it.
             const QVector<int> &anzahlen = FindeTabelle(s("Modelle"))->anzahlen;
             EXPECT_GE(anzahlen.size(), 2);
             // How many fields the last layout has more than the one before it; with counts of 50
             // and 53 it would be 3.
             qsizetype weg = anzahlen.last() - anzahlen.value(anzahlen.size() - 2);
             const qsizetype a = Nach(t, "<Zeile>", Nach(t, "<ModelleTabelle>"));
             QByteArray k = t;
             // <Zeile> stands between rows, so the second row lies between a and the next mark,
             // and a + 7 steps past the first. Separators are removed from the row's end
             // backwards; staying above a makes sure the first row is not touched.
             for (qsizetype i = Nach(t, "<Zeile>", a + 7); weg > 0; --weg) {
                 i = k.lastIndexOf("<Spalte>", i - 1);
                 EXPECT_GT(i, a);
                 k.remove(i, 8);
             }
             return k;
         }},
        {"a deletion section in a full export",
         [](const QByteArray &t) { return t + "<GeloeschtTabelle></GeloeschtTabelle>"; }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        TestUmgebung::Zuruecksetzen();
        Dateien::schreibe(Geschnitten(), f.mache(ganz));
        // An agreeing answer stands ready on purpose: if the import did ask, it would go on, and
        // the checks for no question and unchanged content would fail.
        TestUmgebung::AntworteFrage(0);
        EXPECT_FALSE(SyncDatei::SyncImport(db(), Geschnitten()));
        ErwarteAbgelehnt(vorher, objekte);
        // Opened from the desktop, it is refused before its question.
        TestUmgebung::Zuruecksetzen();
        TestUmgebung::AntworteFrage(0);
        EXPECT_FALSE(SyncDatei::SyncImport(db(), Geschnitten(), true));
        ErwarteAbgelehnt(vorher, objekte);
    }

    // The whole file still goes in.
    TestUmgebung::Zuruecksetzen();
    TestUmgebung::AntworteFrage(0);
    // Shows that the refusals above came from the damage and not from the export or the state of
    // the database.
    EXPECT_TRUE(SyncDatei::SyncImport(db(), pfad()));
    EXPECT_EQ(Anzahl(s("Modelle")), modelle.size());
    // Inhalt has its key for this table in lower case. With another spelling, value() would give
    // an empty list and so a size of 0.
    EXPECT_EQ(Anzahl(s("Vorgabewerte")), vorher.value(s("vorgabewerte")).size());
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
}

TEST_P(SyncDateiSammlung, AChangesFileCutShortWritesNothing)
{
    Sammlung();
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), false));
    const QByteArray ganz = Dateien::lies(pfad());
    ASSERT_FALSE(ganz.contains("<GlobalReset>"));
    // The models went away here: the file would bring the first of them back.
    db().SQLExecute(s("delete from Modelle"));
    const auto vorher = Inhalt();
    const int objekte = pg() ? GrosseObjekte() : 0;
    // The cuts lie 500 * 1024 bytes behind the start of the first picture, before the deletion
    // section, and before that section's closing mark.
    for (const qsizetype stelle :
         {ErstesModellBild(ganz) + 500 * 1024, Nach(ganz, "<GeloeschtTabelle>"),
          Nach(ganz, "</GeloeschtTabelle>")}) {
        SCOPED_TRACE(stelle);
        TestUmgebung::Zuruecksetzen();
        // Keeps the cut inside the file: where it is shorter than the wanted position, just the
        // last byte goes. A file of 300000 bytes is cut to 299999.
        Dateien::schreibe(Geschnitten(), ganz.left(std::min(stelle, ganz.size() - 1)));
        EXPECT_FALSE(SyncDatei::SyncImport(db(), Geschnitten()));
        ErwarteAbgelehnt(vorher, objekte);
    }
}

TEST_P(SyncDateiSammlung, TheFullImportsQuestionSaysWhatItReplacesAndRemoves)
{
    Sammlung(3);
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), true));
    TestUmgebung::AntworteFrage(1);
    EXPECT_FALSE(SyncDatei::SyncImport(db(), pfad()));
    ASSERT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.first(), Gesamtfrage());
    // Gesamtfrage follows the import's own wording, so the things a user must be told about are
    // looked for literally here.
    for (const char *genannt : {"train membership", "document", "full size", "300 x 250"})
        EXPECT_TRUE(SyncDatei::ResGesamtFolgen().contains(s(genannt))) << genannt;
    // The question was cancelled, so the records that a full import would remove are still there.
    EXPECT_EQ(Anzahl(s("Zugbildung")), 3);
    EXPECT_EQ(Anzahl(s("Dokumente")), 3);

    // In German, and so is the refusal of a file cut short.
    DeutscheTexte deutsch;
    // The texts are German from here on, so the checks of English words have to come before.
    ASSERT_TRUE(deutsch.Geladen());
    TestUmgebung::Zuruecksetzen();
    TestUmgebung::AntworteFrage(1);
    EXPECT_FALSE(SyncDatei::SyncImport(db(), pfad()));
    ASSERT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    const QString frage = TestUmgebung::Gesehen().fragen.first();
    EXPECT_TRUE(frage.startsWith(s("Aktuelle Datenbank mit den Werten aus dem Import "
                                   "überschreiben?\r\r"))) << frage.toStdString();
    for (const char *genannt : {"Zugbildung", "Dokumente", "voller Größe"})
        EXPECT_TRUE(frage.contains(s(genannt))) << genannt;
    // One byte less is enough for the file to count as not whole.
    Dateien::schreibe(Geschnitten(), Dateien::lies(pfad()).chopped(1));
    EXPECT_FALSE(SyncDatei::SyncImport(db(), Geschnitten()));
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().contains(
        s("Exportieren Sie die Datei noch einmal auf dem Telefon")));
}

TEST_P(SyncDateiSammlung, ARowThatCannotBeTakenWholeIsNamedAndAFullImportAsksFirst)
{
    Sammlung();
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), true));
    QByteArray text = Dateien::lies(pfad());
    // Noise over the middle of the first model's picture, and over the second one's note.
    QByteArray rauschen(600, Qt::Uninitialized);
    // The fixed seed gives the same noise on every run, so a failure can be repeated. 600 bytes
    // are filled as 150 numbers of 4 bytes.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(rauschen.data()),
                                  rauschen.size() / 4);
    // As many bytes go in as come out, so nothing behind the picture moves.
    text.replace(ErstesModellBild(text) + 3000, rauschen.size(), rauschen);
    // FF and FE never occur in UTF-8, and C3 needs a continuation byte, which 28 is not. Position
    // 10 lies among the letters behind "Notiz-", so no mark of the file is hit.
    text.replace(Nach(text, "Notiz-") + 10, 4, QByteArray("\xff\xfe\xc3\x28", 4));
    Dateien::schreibe(Geschnitten(), text);
    // The two kinds of damage end differently: model 0 loses its picture and keeps its row, while
    // model 1, whose text cannot be read, is left out as a row.
    const QString bildFehlt = ModellName(0);
    const QString zeileFehlt = ModellName(1);
    const auto vorher = Inhalt();

    // Asked before anything is deleted: cancelled, nothing changes.
    TestUmgebung::AntworteFrage(1);
    EXPECT_FALSE(SyncDatei::SyncImport(db(), Geschnitten()));
    ASSERT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    const QString frage = TestUmgebung::Gesehen().fragen.first();
    // The list of what cannot be taken follows the usual question and does not replace it.
    EXPECT_TRUE(frage.startsWith(Gesamtfrage())) << frage.toStdString();
    EXPECT_TRUE(frage.contains(SyncDatei::ResMaengelVorher()));
    EXPECT_TRUE(frage.contains(bildFehlt + s(": picture 1 cannot be read"))) << frage.toStdString();
    EXPECT_TRUE(frage.contains(zeileFehlt + s(": cannot be read whole"))) << frage.toStdString();
    // An undamaged model must not turn up in the list.
    EXPECT_FALSE(frage.contains(ModellName(2))) << frage.toStdString();
    EXPECT_TRUE(Inhalt() == vorher);

    // Import: the rest goes in, and the end names what was left out.
    TestUmgebung::Zuruecksetzen();
    TestUmgebung::AntworteFrage(0);
    EXPECT_TRUE(SyncDatei::SyncImport(db(), Geschnitten()));
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    const QString ende = TestUmgebung::Gesehen().meldungen.first();
    EXPECT_TRUE(ende.startsWith(
        StringUtils::ErsetzeText(SyncDatei::ResNichtUebernommen(), s("cut.mml"))));
    EXPECT_TRUE(ende.contains(bildFehlt + s(": picture 1"))) << ende.toStdString();
    EXPECT_TRUE(ende.contains(zeileFehlt)) << ende.toStdString();
    EXPECT_EQ(Anzahl(s("Modelle")), modelle.size() - 1);
    EXPECT_EQ(Anzahl(s("Modelle"), s("ID = ?"), {modelle[1]}), 0);
    // The tables were cleared before the rows went in, so there is no older picture to fall back
    // on and the field stays empty.
    EXPECT_TRUE(Gespeichert(s("Modelle"), modelle[0], s("Bild1JPEG")).isEmpty());
    for (int i = 2; i < modelle.size(); ++i)
        EXPECT_FALSE(Gespeichert(s("Modelle"), modelle[i], s("Bild1JPEG")).isEmpty()) << i;
    // The left-out model's history entry went with it.
    EXPECT_EQ(Anzahl(s("Historie")), modelle.size() - 1);
    EXPECT_EQ(Anzahl(s("Historie"), s("ModellID = ?"), {modelle[1]}), 0);
}

TEST_P(SyncDateiSammlung, AChangesFilesUnreadablePictureKeepsTheStoredOneAndIsNamed)
{
    Sammlung(4);
    ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), false));
    QByteArray text = Dateien::lies(pfad());
    // The length is given because the first byte is a zero, which would end a C string. The bytes
    // also hold a < that begins no mark, so the reader must not take it for the end of the field.
    text.replace(ErstesModellBild(text) + 2000, 4, QByteArray("\x00\x81<x", 4));
    Dateien::schreibe(Geschnitten(), text);
    // Read before the import, as the picture that has to survive it.
    const QByteArray bild = Gespeichert(s("Modelle"), modelle[0], s("Bild1JPEG"));
    ASSERT_FALSE(bild.isEmpty());
    EXPECT_TRUE(SyncDatei::SyncImport(db(), Geschnitten()));
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().contains(ModellName(0)));
    // Unlike a full import, one of changes works on the rows that are there, so an unreadable
    // picture leaves the stored one in place.
    EXPECT_EQ(Gespeichert(s("Modelle"), modelle[0], s("Bild1JPEG")), bild);
    // The others took the file's copy.
    EXPECT_NE(Gespeichert(s("Modelle"), modelle[1], s("Bild1JPEG")),
              Foto::KameraJpeg(QSize(480, 360), 1));
}

TEST_P(SyncDateiSammlung, AFailureHalfwayLeavesNothingOfTheImport)
{
    Sammlung(6);
    for (const bool gesamt : {true, false}) {
        SCOPED_TRACE(gesamt ? "full" : "changes");
        ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), gesamt));
        // The refusal below watches INSERT, so the model is removed to make the import of changes
        // insert it anew.
        if (!gesamt)
            db().SQLExecute(s("delete from Modelle where ID = ?"), {modelle[4]});
        // Taken after that delete, since this is the state the rollback has to bring back.
        const auto vorher = Inhalt();
        const int objekte = pg() ? GrosseObjekte() : 0;
        // The database refuses the fifth model, after the presets, history entries and
        // pictures before it went in.
        Verweigere("INSERT", s("Modelle"), modelle[4]);
        TestUmgebung::Zuruecksetzen();
        TestUmgebung::AntworteFrage(0);
        EXPECT_FALSE(SyncDatei::SyncImport(db(), pfad()));
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen.first(),
                  StringUtils::ErsetzeText(SyncDatei::ResNichtImportiert(), s("Export.mml")));
        // PostgreSQL names the table when a trigger is dropped, the other database does not. It
        // has to go so that the next round can set it again and export from a database that
        // refuses nothing.
        db().SQLExecute(pg() ? s("drop trigger nein on Modelle") : s("drop trigger nein"));
        EXPECT_TRUE(Inhalt() == vorher);
        if (pg()) {
            EXPECT_EQ(GrosseObjekte(), objekte);
        }
        EXPECT_EQ(db().TransaktionsTiefe(), 0);
    }
}

// A model row that the check pass leaves out takes its history entries (with their spare
// parts), decoder functions and life-log entries with it wherever the import leaves no model for
// them: a full import, and a changes import of a model that is new here. A changes import keeps
// them with the model stored here, as the phone's changes to it. Either way no record is left
// pointing at a record that is not there, and the end names what was left out.
TEST_P(SyncDateiSammlung, TheRecordsOfAModelLeftOutGoWithItUnlessTheModelIsStored)
{
    const Tabelle &mt = *FindeTabelle(s("Modelle"));
    // Gives a column's place among the table's fields, which is also its place in a row of the
    // file. An unknown column is recorded as a failure and gives 0, the place of the ID.
    const auto stelle = [&mt](const QString &spalte) {
        for (int i = 0; i < mt.felder.size(); ++i) {
            if (mt.felder.at(i).spalte == spalte)
                return i;
        }
        ADD_FAILURE() << spalte.toStdString();
        return 0;
    };
    // Looks for the first field that is read as Ein::Ganz, so the case is not tied to the name of
    // a column.
    int zahl = 0;
    while (mt.felder.at(zahl).ein != Ein::Ganz)
        ++zahl;
    // feld counts from 0 within the row; mache turns the field's old bytes into the damaged ones.
    struct Schaden
    {
        const char *name;
        int feld;
        QByteArray (*mache)(const QByteArray &alt);
    };
    // The number has twenty digits and lies above 9223372036854775807, the largest signed number
    // of 64 bits.
    const std::vector<Schaden> schaeden = {
        {"a text that is no UTF-8", stelle(s("Textfeld")),
         [](const QByteArray &alt) { return alt + "\xff\xfe"; }},
        {"a number out of range", zahl,
         [](const QByteArray &) { return QByteArray("99999999999999999999"); }},
        {"an ID that is no ID", 0, [](const QByteArray &alt) { return alt + "!"; }},
    };
    // The values 0, 1 and 2 also pick the description from arten, so both lists have to keep the
    // same order.
    enum Art { Gesamt, Aenderungen, AenderungenNeu };
    const char *arten[] = {"full", "changes, the model stored", "changes, the model new here"};
    // These tables refer to a model by ModellID. Spare parts refer to a history entry instead and
    // are handled apart.
    const QStringList unterTabellen {s("Historie"), s("Funktionen"), s("Lebenslauf"),
                                     s("Zugbildung"), s("Dokumente")};
    for (const Schaden &schaden : schaeden) {
        for (const Art art : {Gesamt, Aenderungen, AenderungenNeu}) {
            SCOPED_TRACE(std::string(schaden.name) + ", " + arten[art]);
            TestUmgebung::Zuruecksetzen();
            // Each combination of damage and import starts from empty tables, so the counts below
            // do not depend on the runs before.
            for (auto *leere :
                 {&DBInterface::DBDelDokuAll, &DBInterface::DBDelErsatzteileAll,
                  &DBInterface::DBDelFunktionenAll, &DBInterface::DBDelGeloeschtAll,
                  &DBInterface::DBDelHistorieAll, &DBInterface::DBDelKategorienAll,
                  &DBInterface::DBDelLebenAll, &DBInterface::DBDelModellAll,
                  &DBInterface::DBDelVorgabewerteAll, &DBInterface::DBDelZugbildungAll})
                leere(db());
            // Otherwise modelle[0] would still be a model of the run before, whose ID is not in
            // the new file.
            modelle.clear();
            Sammlung(4);
            ASSERT_TRUE(SyncDatei::Exportiere(db(), pfad(), art == Gesamt));
            QByteArray text = Dateien::lies(pfad());
            // The first model's row damaged in one field.
            const QString id = modelle[0];
            // The ID is the first field, so this finds the start of the model's own row and not a
            // place that refers to it from another section.
            qsizetype von = Nach(text, (id + s("<Spalte>")).toLatin1().constData(),
                                 Nach(text, "<ModelleTabelle>"));
            // Moves on by one field per separator: in a<Spalte>b<Spalte>c, with feld = 2, von ends
            // up at c.
            for (int k = 0; k < schaden.feld; ++k)
                von = Nach(text, "<Spalte>", von) + 8;
            // The next < begins the mark behind the field, so von to bis is the field's content
            // alone.
            const qsizetype bis = text.indexOf('<', von);
            text.replace(von, bis - von, schaden.mache(text.mid(von, bis - von)));
            // And the picture of its life-log entry: named on its own only where the entry goes
            // in.
            const qsizetype leben
                = Nach(text, ("<Spalte>" + id + "<Spalte>").toLatin1().constData(),
                       Nach(text, "<LebenslaufTabelle>"));
            // "!" is not a Base64 character, so the picture cannot be decoded. The entry of model
            // 0 has a picture, because Sammlung gives one to every third entry from 0 on.
            text.replace(Nach(text, "/9j/", leben) + 100, 4, "!!!!");
            Dateien::schreibe(Geschnitten(), text);
            if (art == AenderungenNeu) {
                // Spare parts go first, since they are found through their history entries. Those
                // go next with the other records, and the model last.
                db().SQLExecute(s("delete from ErsatzTeile where HistorieID in (select ID from "
                                  "Historie where ModellID = ?)"),
                                {id});
                for (const QString &t : unterTabellen)
                    db().SQLExecute(s("delete from %1 where ModellID = ?").arg(t), {id});
                DBInterface::DBDelModellID(db(), id);
            }

            TestUmgebung::AntworteFrage(0);
            EXPECT_TRUE(SyncDatei::SyncImport(db(), Geschnitten()));
            // True where no model is left to hold the records: a full import has cleared the
            // table, and in the third kind the model was deleted above. Otherwise the stored row
            // stays.
            const bool ohne = art != Aenderungen;
            EXPECT_EQ(Anzahl(s("Modelle"), s("ID = ?"), {id}), ohne ? 0 : 1);
            for (const QString &t : {s("Historie"), s("Funktionen"), s("Lebenslauf")}) {
                EXPECT_EQ(Anzahl(t), ohne ? 3 : 4) << t.toStdString();
                EXPECT_EQ(Anzahl(t, s("ModellID = ?"), {id}), ohne ? 0 : 1) << t.toStdString();
            }
            EXPECT_EQ(Anzahl(s("ErsatzTeile")), ohne ? 3 : 4);
            // Also looks at memberships and documents, which the file does not carry but which
            // must not point at a missing model either.
            for (const QString &t : unterTabellen)
                EXPECT_EQ(Anzahl(t, s("ModellID not in (select ID from Modelle)")), 0)
                    << t.toStdString();
            EXPECT_EQ(Anzahl(s("ErsatzTeile"), s("HistorieID not in (select ID from Historie)")),
                      0);
            // A full import clears the memberships. With the model new here there are 3, because
            // the test itself deleted that model's one; the import of changes leaves them alone.
            EXPECT_EQ(Anzahl(s("Zugbildung")), art == Gesamt ? 0 : (ohne ? 3 : 4));

            // Named as the model is named: by the stored one's name where the file's row lost
            // its ID, by its ID where nothing names it any more.
            const QString name = schaden.feld == 0 && art == AenderungenNeu
                ? Rettung::ModellName(QString(), QString(), QString(), id)
                : ModellName(0);
            const QStringList mitModell {
                s("a history entry of %1: left out, as its model is not imported").arg(name),
                s("a spare part of %1: left out, as its history entry is not imported").arg(name),
                s("a decoder function of %1: left out, as its model is not imported").arg(name),
                s("a life-log entry of %1: left out, as its model is not imported").arg(name)};
            const QString bild = s("a life-log entry of %1: its picture").arg(name);
            ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
            const QString ende = TestUmgebung::Gesehen().meldungen.first();
            // The model's own line can use its full name even when the ID is damaged, as the
            // fields that make up the name are still readable in the row.
            EXPECT_TRUE(ende.contains(s("the model %1: cannot be read whole").arg(ModellName(0))))
                << ende.toStdString();
            // Checked both ways: the lines must be there when the records were left out and must
            // be missing when they went in.
            for (const QString &zeile : mitModell)
                EXPECT_EQ(ende.contains(zeile), ohne) << zeile.toStdString() << "\n"
                                                      << ende.toStdString();
            // The reverse of the lines above: the picture is reported where its entry was taken.
            // For an entry left out, the line about the entry is enough.
            EXPECT_EQ(ende.contains(bild), !ohne) << ende.toStdString();
            EXPECT_FALSE(ende.contains(ModellName(1))) << ende.toStdString();
            // The full import asked first, with the same lines.
            ASSERT_EQ(TestUmgebung::Gesehen().fragen.size(), art == Gesamt ? 1 : 0);
            // What the user is asked about beforehand has to match what the end reports, so the
            // same lines are looked for in the question.
            if (art == Gesamt) {
                const QString frage = TestUmgebung::Gesehen().fragen.first();
                for (const QString &zeile : mitModell)
                    EXPECT_TRUE(frage.contains(zeile)) << frage.toStdString();
            }
        }
    }
}

// Instantiates the tests of the derived fixture, which the line for its base class does not cover.
INSTANTIATE_BOTH_KINDS(SyncDateiSammlung);
