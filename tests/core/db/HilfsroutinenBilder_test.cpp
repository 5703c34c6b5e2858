/*
 * Tests how pictures are stored in table columns, loaded, released and decoded, and how picture
 * files and raw bytes are judged without a database. The database tests store through the
 * fixture's helpers, then read the columns directly and load the picture back. Expectations often
 * branch on pg(), because the server keeps the JPEG encoding in two large objects while a local
 * file holds one PNG and one JPEG. Tests on the server also count the large objects, which shows
 * both leaks and losses. The plain tests build their damaged, oversized or interlaced input by
 * hand and compare the reported error or verdict.
 */
#include "BildTestBasis.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/util/PngKodierer.h"
#include "framework/Werkstatt.h"
#include "support/Foto.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <thread>

using namespace BildTest;
using Hilfsroutinen::BildFehler;

namespace {

// A fixed moment handed to the store calls as the change date, so that a date written by a store
// can be told from the one the row had before.
const QDateTime heute(QDate(2025, 6, 7), QTime(8, 9, 10));

// Returns nothing because ASSERT_TRUE can only be used in a void function; it ends this helper,
// not the calling test. The file is closed when f goes out of scope, so the caller can read it at
// once.
void schreibeDatei(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

} // namespace

// Base for the tests on picture columns. Modell reads the row anew on each call, so Speichere and
// Lade work on what the database holds at that moment; a test that wants an outdated row has to
// keep a RowSet of its own.
class BildSpeicherTest : public BildDBTest
{
protected:
    gb::RowSet Modell(const QString &id)
    {
        return DBInterface::DBSelModellID(GlobaleDaten::DB(), id);
    }
    // Stores with the invalid date as the date of entry and heute as the date of change. The empty
    // argument after the path is the shell path: Modelle has no such column, and BildSpeichern
    // throws if a value is given for it.
    bool Speichere(const QString &id, const QString &gruppe, const QImage &bild,
                   const QString &pfad = QString())
    {
        gb::RowSet rs = Modell(id);
        return Hilfsroutinen::BildSpeichern(GlobaleDaten::DB(), rs, s("Modelle"), gruppe, bild,
                                            pfad, QString(), Hilfsroutinen::GetDatumUngueltig(),
                                            heute);
    }
    QImage Lade(const QString &id, const QString &gruppe)
    {
        gb::RowSet rs = Modell(id);
        return Hilfsroutinen::BildLaden(rs, gruppe, false);
    }
    // Deleted with its contents when the test object goes, so files named in the rows exist only
    // while the test runs.
    QTemporaryDir dir;
};

TEST_P(BildSpeicherTest, StoringWritesBothEncodingsThePathAndTheDates)
{
    const QString m = fabrik->Modell();
    const QImage bild = Verlauf(40, 30);
    ASSERT_TRUE(Speichere(m, s("Bild2"), bild, s("/bilder/lok.png")));

    const QByteArray png = Inhalt(s("Modelle"), m, s("Bild2PNG"));
    const QByteArray jpeg = Inhalt(s("Modelle"), m, s("Bild2JPEG"));
    EXPECT_TRUE(IstJPEG(jpeg));
    if (pg()) {
        // Two objects, both with the JPEG encoding.
        EXPECT_NE(Objekt(s("Modelle"), m, s("Bild2PNG")), Objekt(s("Modelle"), m, s("Bild2JPEG")));
        EXPECT_EQ(png, jpeg);
        EXPECT_EQ(GrosseObjekte(), 2);
    } else {
        EXPECT_TRUE(IstPNG(png));
    }
    EXPECT_EQ(Text(s("Modelle"), m, s("Bild2Pfad")), s("/bilder/lok.png"));
    // The invalid date comes back as 1715-01-01. The same pair of dates goes into the row's own
    // columns and into those of the picture group, so both are checked.
    EXPECT_EQ(Datum(s("Modelle"), m, s("Eingearbeitet")), s("1715-01-01 00:00:00"));
    EXPECT_EQ(Datum(s("Modelle"), m, s("Geaendert")), s("2025-06-07 08:09:10"));
    EXPECT_EQ(Datum(s("Modelle"), m, s("Bild2Eingearbeitet")), s("1715-01-01 00:00:00"));
    EXPECT_EQ(Datum(s("Modelle"), m, s("Bild2Geaendert")), s("2025-06-07 08:09:10"));
    EXPECT_TRUE(Inhalt(s("Modelle"), m, s("Bild1PNG")).isEmpty()); // other groups untouched

    const QImage geladen = Lade(m, s("Bild2"));
    ASSERT_EQ(geladen.size(), bild.size());
    if (!pg()) {
        // Lossless from the PNG column, with an alpha channel.
        EXPECT_TRUE(geladen.hasAlphaChannel());
        EXPECT_EQ(geladen.convertToFormat(QImage::Format_RGB32), bild);
    }
}

// The order of sizes matters: 600 × 400 is stored first and 30 × 20 over it, so the new encoding
// is shorter than the old one and leftover bytes would show at its end.
TEST_P(BildSpeicherTest, ReplacingAPictureLeavesNothingOfTheOldOne)
{
    const QString m = fabrik->Modell();
    // A bystander with the same picture group: replacing the picture of m must not touch it.
    const QString andere = fabrik->Modell();
    ASSERT_TRUE(Speichere(andere, s("Bild1"), Verlauf(20, 20)));
    ASSERT_TRUE(Speichere(m, s("Bild1"), Verlauf(600, 400)));
    const qint64 altPng = Objekt(s("Modelle"), m, s("Bild1PNG"));
    const qint64 altJpeg = Objekt(s("Modelle"), m, s("Bild1JPEG"));

    const QImage klein = Verlauf(30, 20);
    ASSERT_TRUE(Speichere(m, s("Bild1"), klein));
    // Exactly the new encoding: no tail of the larger old picture behind it.
    EXPECT_EQ(Inhalt(s("Modelle"), m, s("Bild1JPEG")), Kodiert(klein, "JPEG"));
    EXPECT_EQ(Lade(m, s("Bild1")).size(), klein.size());
    if (pg()) {
        // On the server a replacement makes new large objects instead of rewriting the old ones,
        // so the ids read before must differ from those in the row now.
        EXPECT_NE(Objekt(s("Modelle"), m, s("Bild1PNG")), altPng);
        EXPECT_NE(Objekt(s("Modelle"), m, s("Bild1JPEG")), altJpeg);
        EXPECT_EQ(GrosseObjekte(), 4); // the old two are gone, the other model keeps its own
    } else {
        EXPECT_EQ(Inhalt(s("Modelle"), m, s("Bild1PNG")), PngKodierer::Kodiere(klein));
    }
    EXPECT_EQ(Lade(andere, s("Bild1")).size(), QSize(20, 20));
}

// The row in alt was read while its Bild3 columns were still empty, so it knows nothing of the
// objects stored since. Storing through it must release the pair that the database names now,
// leaving 2 objects and not 4; deleting through the same outdated row must then bring the count to
// 0.
TEST_P(BildSpeicherTest, AStaleRowSetNeitherLeaksNorLosesObjects)
{
    const QString m = fabrik->Modell();
    gb::RowSet alt = Modell(m); // read before any picture was stored
    ASSERT_TRUE(Speichere(m, s("Bild3"), Verlauf(50, 50)));
    ASSERT_TRUE(Hilfsroutinen::BildSpeichern(GlobaleDaten::DB(), alt, s("Modelle"), s("Bild3"),
                                             Verlauf(60, 60), QString(), QString(), heute, heute));
    EXPECT_EQ(Lade(m, s("Bild3")).size(), QSize(60, 60));
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), 2);
    }
    Hilfsroutinen::BildLoeschen(GlobaleDaten::DB(), alt, s("Modelle"), s("Bild3"), false);
    EXPECT_TRUE(Lade(m, s("Bild3")).isNull());
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), 0);
    }
}

// A null picture is refused with false and is not a way to delete: path, change date and columns
// stay as they were. BildLoeschen is the call that empties a group.
TEST_P(BildSpeicherTest, ANullPictureChangesNothing)
{
    const QString m = fabrik->Modell({{s("Bild1Pfad"), s("/alt.png")}});
    const QString geaendert = Datum(s("Modelle"), m, s("Geaendert"));
    EXPECT_FALSE(Speichere(m, s("Bild1"), QImage(), s("/neu.png")));
    EXPECT_FALSE(Hilfsroutinen::BildErsetzen(GlobaleDaten::DB(), s("Modelle"), m, s("Bild1"),
                                             QImage(), heute));
    EXPECT_EQ(Text(s("Modelle"), m, s("Bild1Pfad")), s("/alt.png"));
    EXPECT_EQ(Datum(s("Modelle"), m, s("Geaendert")), geaendert);
    // Gives the comparison above its meaning: had the row carried the date of heute from the
    // start, an unwanted write of it would go unnoticed.
    EXPECT_NE(geaendert, s("2025-06-07 08:09:10"));
    EXPECT_TRUE(Inhalt(s("Modelle"), m, s("Bild1PNG")).isEmpty());
}

// The origin columns depend on the table. A document takes an absolute and a shell path, whereas a
// life log entry takes a path and dates named after its group. That group is passed as bild in
// lower case and still reaches BildPfad and BildGeaendert.
TEST_P(BildSpeicherTest, DocumentsAndLifeLogEntriesKeepTheirOwnColumns)
{
    const QString m = fabrik->Modell();
    const QString d = fabrik->Doku(m, {{s("Titel"), s("Plan")}});
    gb::RowSet rs = DBInterface::DBSelDokuID(GlobaleDaten::DB(), d);
    ASSERT_TRUE(Hilfsroutinen::BildSpeichern(
        GlobaleDaten::DB(), rs, s("Dokumente"), s("Bild"), Verlauf(10, 12), s("/doku/plan.pdf"),
        s("/doku/plan\\ x.pdf"), Hilfsroutinen::GetDatumUngueltig(), heute));
    EXPECT_EQ(Text(s("Dokumente"), d, s("DateiPfadAbs")), s("/doku/plan.pdf"));
    EXPECT_EQ(Text(s("Dokumente"), d, s("DateiPfadShell")), s("/doku/plan\\ x.pdf"));
    EXPECT_EQ(Text(s("Dokumente"), d, s("Titel")), s("Plan"));
    // Read again so that the load starts from the row as it is after the store.
    rs = DBInterface::DBSelDokuID(GlobaleDaten::DB(), d);
    EXPECT_EQ(Hilfsroutinen::BildLaden(rs, s("Bild"), true).size(), QSize(10, 12));

    const QString l = fabrik->Leben(m);
    rs = DBInterface::DBSelLebenID(GlobaleDaten::DB(), l);
    ASSERT_TRUE(Hilfsroutinen::BildSpeichern(GlobaleDaten::DB(), rs, s("Lebenslauf"), s("bild"),
                                             Verlauf(7, 9), s("/leben.jpg"), QString(), heute,
                                             heute));
    EXPECT_EQ(Text(s("Lebenslauf"), l, s("BildPfad")), s("/leben.jpg"));
    EXPECT_EQ(Datum(s("Lebenslauf"), l, s("BildGeaendert")), s("2025-06-07 08:09:10"));
}

// Table and column names cannot be bound as SQL parameters, so the calls take only names from a
// fixed list. A wrong name throws DBFehler; the return value false is what a null picture gives.
TEST_P(BildSpeicherTest, NamesOutsideTheFixedListAreRefusedBeforeAnyWrite)
{
    const QString m = fabrik->Modell();
    const QString d = fabrik->Doku(m);
    const QImage bild = Verlauf(8, 8);
    struct Fall
    {
        const char *tabelle;
        const char *gruppe;
        const char *shell;
        // BildErsetzen takes neither path nor shell path, so it is expected to throw only where
        // the table or the group itself is wrong. The last two rows name valid groups and concern
        // BildSpeichern alone.
        bool gruppeFalsch; // else only the origin columns are wrong for the table
    };
    const Fall faelle[] = {
        {"Historie", "Bild", "", true},        {"Modelle; DROP TABLE Modelle", "Bild1", "", true},
        {"Modelle", "Bild5", "", true},        {"Modelle", "Bild1PNG = NULL, Bild2", "", true},
        {"Modelle", "Bild1", "/shell", false}, // Modelle has no document paths
        {"Dokumente", "Bild", "", false}, // Dokumente has no picture path and dates
    };
    for (const Fall &f : faelle) {
        // Table names that are not on the list are tried with a model's row, so that the call
        // fails on the name and not for want of a row.
        gb::RowSet rs = QString::fromUtf8(f.tabelle).startsWith(s("Dokumente"))
            ? DBInterface::DBSelDokuID(GlobaleDaten::DB(), d)
            : Modell(m);
        EXPECT_THROW(Hilfsroutinen::BildSpeichern(GlobaleDaten::DB(), rs, s(f.tabelle), s(f.gruppe),
                                                  bild, s("/p"), s(f.shell), heute, heute),
                     gb::DBFehler)
            << f.tabelle << " " << f.gruppe;
        if (f.gruppeFalsch) {
            EXPECT_THROW(
                Hilfsroutinen::BildErsetzen(GlobaleDaten::DB(), s(f.tabelle), m, s(f.gruppe), bild),
                gb::DBFehler);
        }
    }
    // The exception alone does not show that nothing was written, so the table, the columns and
    // the objects are looked at afterwards.
    EXPECT_TRUE(db().Tabellen().contains(s("modelle")));
    EXPECT_TRUE(Inhalt(s("Modelle"), m, s("Bild1PNG")).isEmpty());
    EXPECT_TRUE(Inhalt(s("Dokumente"), d, s("BildPNG")).isEmpty());
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), 0);
    }
}

TEST_P(BildSpeicherTest, StoringAndReleasingNeverCommitTheCallersTransaction)
{
    const QString m = fabrik->Modell();
    // Stored before the transaction begins, so this picture is the committed state that the
    // rollback has to return to.
    ASSERT_TRUE(Speichere(m, s("Bild1"), Verlauf(16, 16), s("/eins.png")));

    EXPECT_TRUE(DBInterface::DBTransactionBegin(GlobaleDaten::OffeneDatenbank().get()));
    ASSERT_TRUE(Speichere(m, s("Bild2"), Verlauf(17, 17), s("/zwei.png")));
    gb::RowSet rs = Modell(m);
    Hilfsroutinen::BildLoeschen(GlobaleDaten::DB(), rs, s("Modelle"), s("Bild1"), false);
    // Depth 1 after one store and one release means that each of them closed whatever it opened
    // itself and left the caller's transaction running.
    EXPECT_EQ(db().TransaktionsTiefe(), 1);
    // Another connection sees none of it while the caller's transaction runs.
    {
        // An early commit could not be seen on the caller's own connection, which shows its own
        // changes either way. The second connection must still find the old path of Bild1 and no
        // Bild2.
        auto zweite = frisch->ZweiteVerbindung();
        EXPECT_EQ(
            zweite->SelectWert(s("SELECT Bild1Pfad FROM Modelle WHERE ID = ?"), {m}).toString(),
            s("/eins.png"));
        EXPECT_TRUE(
            zweite->SelectWert(s("SELECT Bild2PNG FROM Modelle WHERE ID = ?"), {m}).isNull());
        zweite->Close();
    }
    // Undoes both calls at once: the released Bild1 is back with its objects and the stored Bild2
    // is gone. On the server that leaves 2 large objects, those of Bild1.
    DBInterface::DBTransactionRollback(GlobaleDaten::OffeneDatenbank().get());

    EXPECT_EQ(Lade(m, s("Bild1")).size(), QSize(16, 16));
    EXPECT_TRUE(Lade(m, s("Bild2")).isNull());
    EXPECT_EQ(Text(s("Modelle"), m, s("Bild1Pfad")), s("/eins.png"));
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), 2);
    }
}

// BildLoeschen starts at the row the set stands on and moves it to the end. With three models and
// one MoveNext, the first keeps its picture and the other two lose theirs; on the server 6 objects
// become 2.
TEST_P(BildSpeicherTest, ReleasingClearsFromTheCurrentRowOn)
{
    QStringList ids;
    for (int i = 0; i < 3; ++i) {
        ids << fabrik->Modell({{s("Bild4Pfad"), s("/vier.png")},
                               {s("Bild4Eingearbeitet"), ModellFabrik::Datum(2020, 1, 1)}});
        ASSERT_TRUE(Speichere(ids.last(), s("Bild4"), Verlauf(5, 5), s("/vier.png")));
    }
    // The checks below take ids[0] for the first row, so they rely on the IDs sorting in the order
    // in which the models were made.
    gb::RowSet rs = db().SQLSelect(s("SELECT * FROM Modelle ORDER BY ID"));
    rs.MoveNext();
    Hilfsroutinen::BildLoeschen(GlobaleDaten::DB(), rs, s("Modelle"), s("Bild4"), false);
    EXPECT_TRUE(rs.AfterLastRow());
    EXPECT_FALSE(Lade(ids[0], s("Bild4")).isNull());
    for (const QString &id : {ids[1], ids[2]}) {
        EXPECT_TRUE(Inhalt(s("Modelle"), id, s("Bild4PNG")).isEmpty());
        EXPECT_TRUE(Inhalt(s("Modelle"), id, s("Bild4JPEG")).isEmpty());
        EXPECT_EQ(Text(s("Modelle"), id, s("Bild4Pfad")), s(""));
        // The dates stay.
        EXPECT_EQ(Datum(s("Modelle"), id, s("Bild4Geaendert")), s("2025-06-07 08:09:10"));
    }
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), 2);
    }
}

// The size of the loaded picture tells its source: 44 × 11 is the JPEG column, 33 × 22 the file. A
// local file tries the PNG column, then the JPEG column, then the path; the server stops after the
// columns, which gives the 0 × 0 in the last field.
TEST_P(BildSpeicherTest, LoadingFallsBackOnTheOtherEncodingAndOnTheFile)
{
    const QString datei = dir.filePath(s("datei.png"));
    ASSERT_TRUE(Verlauf(33, 22).save(datei));
    const QByteArray jpeg = Kodiert(Verlauf(44, 11), "JPEG");

    struct Fall
    {
        const char *name;
        QVariant png;
        QVariant jpeg;
        QSize sqlite; // what SQLite loads (0 × 0: nothing)
        QSize server; // what PostgreSQL loads
    };
    const Fall faelle[] = {
        {"PNG column empty", QVariant(), jpeg, {44, 11}, {44, 11}},
        {"both empty, file named", QVariant(), QVariant(), {33, 22}, {0, 0}},
        {"PNG column not a picture", QByteArray("kaputt"), jpeg, {44, 11}, {44, 11}},
        {"empty objects", QByteArray(""), QByteArray(""), {33, 22}, {0, 0}},
    };
    for (const Fall &f : faelle) {
        // Keeps NULL apart from a stored picture of no bytes. The second and the fourth row differ
        // only in this, and both must lead to the same source.
        const auto wert = [&](const QVariant &v) {
            return v.isNull() ? QVariant() : fabrik->Bild(v.toByteArray());
        };
        const QString m = fabrik->Modell({{s("Bild1PNG"), wert(f.png)},
                                          {s("Bild1JPEG"), wert(f.jpeg)},
                                          {s("Bild1Pfad"), datei}});
        const QImage bild = Lade(m, s("Bild1"));
        EXPECT_EQ(bild.size(), pg() ? f.server : f.sqlite) << f.name;
        if (!pg() && f.sqlite == QSize(44, 11)) {
            EXPECT_TRUE(bild.hasAlphaChannel()) << f.name; // from a column
        }
    }

    // Objects that are gone load as none on the server, the file notwithstanding.
    const QString m = fabrik->Modell({{s("Bild1Pfad"), datei}});
    ASSERT_TRUE(Speichere(m, s("Bild1"), Verlauf(9, 9), datei));
    if (pg()) {
        // Deletes the objects but leaves their ids in the row, so the load follows references that
        // lead nowhere.
        db().SQLSelect(s("SELECT lo_unlink(oid) FROM pg_largeobject_metadata")).Close();
        EXPECT_TRUE(Lade(m, s("Bild1")).isNull());
    }

    // A document falls back on DateiPfadAbs.
    const QString d = fabrik->Doku(m, {{s("DateiPfadAbs"), datei}});
    gb::RowSet rs = DBInterface::DBSelDokuID(GlobaleDaten::DB(), d);
    EXPECT_EQ(Hilfsroutinen::BildLaden(rs, s("Bild"), true).size(),
              pg() ? QSize(0, 0) : QSize(33, 22));
}

TEST_P(BildSpeicherTest, LoadingAtADrawnSizeDecodesOnlyThatAndTellsTheStoredSize)
{
    const QString datei = dir.filePath(s("datei.png"));
    ASSERT_TRUE(Verlauf(300, 200).save(datei));
    // Each group has a single source, Bild1 the JPEG column and Bild2 the file, so there is no
    // doubt which one a case reads.
    const QString m
        = fabrik->Modell({{s("Bild1JPEG"), fabrik->Bild(Kodiert(Verlauf(400, 300), "JPEG"))},
                          {s("Bild2Pfad"), datei}});
    struct Fall
    {
        const char *name;
        const char *gruppe;
        // Receives the stored size and returns the size to decode at; an empty QSize asks for the
        // picture as stored.
        Hilfsroutinen::BildGroesseFn groesse;
        QSize geladen;
        QSize gespeichert;
    };
    // For the stored 400 × 300 this gives 100 × 75, for the file's 300 × 200 it gives 75 × 50. The
    // stored size is reported through the last argument in full, whatever size was decoded.
    const auto viertel = [](const QSize &g) { return g / 4; };
    const Fall faelle[] = {
        {"a quarter, from the column", "Bild1", viertel, {100, 75}, {400, 300}},
        {"as stored", "Bild1", [](const QSize &) { return QSize(); }, {400, 300}, {400, 300}},
        {"a quarter, from the file", "Bild2", viertel, {75, 50}, {300, 200}},
    };
    for (const Fall &f : faelle) {
        if (pg() && QByteArray(f.gruppe) == "Bild2")
            continue; // the server never opens the file
        gb::RowSet rs = Modell(m);
        QSize gespeichert;
        const QImage bild
            = Hilfsroutinen::BildLaden(rs, s(f.gruppe), false, f.groesse, &gespeichert);
        EXPECT_EQ(bild.size(), f.geladen) << f.name;
        EXPECT_EQ(gespeichert, f.gespeichert) << f.name;
        if (QByteArray(f.gruppe) == "Bild1") {
            EXPECT_EQ(bild.hasAlphaChannel(), !pg()) << f.name; // from a column
        }
    }

    // Read on this thread, decoded on another, the picture is the one BildLaden gives.
    gb::RowSet rs = Modell(m);
    // Reading needs the row and so stays on this thread; the result carries the bytes, which is
    // all that BildDekodieren takes from it.
    const Hilfsroutinen::BildQuelle quelle = Hilfsroutinen::BildQuelleLesen(rs, s("Bild1"));
    QSize gespeichert;
    QImage bild;
    // Joined at once, because the lambda writes into local variables by reference and they are
    // read right after it.
    std::thread([&] {
        bild = Hilfsroutinen::BildDekodieren(quelle, viertel, &gespeichert);
    }).join();
    EXPECT_EQ(bild, Hilfsroutinen::BildLaden(rs, s("Bild1"), false, viertel, nullptr));
    EXPECT_EQ(gespeichert, QSize(400, 300));
    // Without stored bytes there is nothing to decode ahead; BildLaden opens the file then.
    EXPECT_TRUE(Hilfsroutinen::BildQuelleLesen(rs, s("Bild2")).daten.isEmpty());
}

// The first 300 bytes keep the PNG signature and header, so the failure is Beschaedigt and not
// KeinBild. After both loads the column must hold the very same bytes: a load that cannot decode a
// picture does not clear it.
TEST_P(BildSpeicherTest, AStoredPictureThatDoesNotDecodeIsKept)
{
    const QByteArray kaputt = Kodiert(Verlauf(200, 200), "PNG").left(300);
    const QString m
        = fabrik->Modell({{s("Bild1PNG"), fabrik->Bild(kaputt)}, {s("Bild1JPEG"), QVariant()}});
    gb::RowSet rs = Modell(m);
    Hilfsroutinen::BildFehler fehler = BildFehler::Keiner;
    Hilfsroutinen::LadeBildSpalte(rs, s("Bild1PNG"), {}, nullptr, &fehler);
    EXPECT_EQ(fehler, BildFehler::Beschaedigt);
    rs = Modell(m);
    Hilfsroutinen::BildLaden(rs, s("Bild1"), false);
    EXPECT_EQ(Inhalt(s("Modelle"), m, s("Bild1PNG")), kaputt);
}

// The answer comes from the path column and not from the stored bytes: Bild1 has a picture but an
// empty path and gives false, Bild3 has only a path and gives true. The numbers 0 and 5 lie
// outside the groups 1 to 4 and give false as well, without an error.
TEST_P(BildSpeicherTest, IsPictureAvailableFollowsThePath)
{
    const QString m = fabrik->Modell({{s("Bild3Pfad"), s("/drei.png")}});
    ASSERT_TRUE(Speichere(m, s("Bild1"), Verlauf(4, 4))); // stored with an empty path
    gb::RowSet rs = Modell(m);
    EXPECT_FALSE(Hilfsroutinen::IsPictureAvailable(rs, 1));
    EXPECT_FALSE(Hilfsroutinen::IsPictureAvailable(rs, 2));
    EXPECT_TRUE(Hilfsroutinen::IsPictureAvailable(rs, 3));
    EXPECT_FALSE(Hilfsroutinen::IsPictureAvailable(rs, 0));
    EXPECT_FALSE(Hilfsroutinen::IsPictureAvailable(rs, 5));
}

INSTANTIATE_BOTH_KINDS(BildSpeicherTest);

// A local file keeps each picture as PNG and as JPEG. Drawn smaller than stored, the picture
// comes from the JPEG copy, which the decoder scales while decoding; at full size and wherever
// the copy would lose something, from the PNG.
class BildKopieTest : public BildSpeicherTest
{
protected:
    // The picture expected from one given encoding, at a quarter of its size. ModernizePicture is
    // applied because loaded pictures carry an alpha channel, and two QImages of different formats
    // never compare equal.
    static QImage Geviertelt(const QByteArray &daten)
    {
        QSize gespeichert;
        return Hilfsroutinen::ModernizePicture(
            Hilfsroutinen::BildAusDaten(daten, viertel, &gespeichert));
    }
    static QSize viertel(const QSize &g) { return g / 4; }
};

TEST_P(BildKopieTest, DrawnSmallerThanStoredTheJPEGCopyIsDecoded)
{
    QImage durchsichtig = Verlauf(400, 300).convertToFormat(QImage::Format_ARGB32);
    // One see-through pixel is enough to rule out the JPEG copy, since JPEG has no transparency
    // and would show the pixel opaque.
    durchsichtig.setPixel(0, 0, qRgba(10, 20, 30, 0));
    struct Fall
    {
        const char *name;
        QImage bild;
        QByteArray andereJPEG; // set into the JPEG column after storing
        bool vonKopie;
    };
    // The copy counts only if the PNG is opaque and the JPEG is whole and of the PNG's size. Here
    // 200 × 150 fails against 400 × 300, and the JPEG cut after 900 bytes lacks its end; both fall
    // back on the PNG.
    const Fall faelle[] = {
        {"opaque", Verlauf(400, 300), {}, true},
        {"with transparency", durchsichtig, {}, false},
        {"JPEG column of another size", Verlauf(400, 300), Kodiert(Verlauf(200, 150), "JPEG"),
         false},
        {"JPEG column cut short", Verlauf(400, 300), Kodiert(Verlauf(400, 300), "JPEG").left(900),
         false},
    };
    for (const Fall &f : faelle) {
        const QString m = fabrik->Modell();
        ASSERT_TRUE(Speichere(m, s("Bild1"), f.bild)) << f.name;
        if (!f.andereJPEG.isEmpty())
            db().SQLExecute(s("UPDATE Modelle SET Bild1JPEG = ? WHERE ID = ?"), {f.andereJPEG, m});
        const QByteArray png = Inhalt(s("Modelle"), m, s("Bild1PNG"));
        const QByteArray jpeg = Inhalt(s("Modelle"), m, s("Bild1JPEG"));
        const QImage erwartet = Geviertelt(f.vonKopie ? jpeg : png);
        // The two quarters must differ, or the comparison below could not tell which encoding was
        // decoded.
        ASSERT_NE(Geviertelt(jpeg), Geviertelt(png)) << f.name;

        gb::RowSet rs = Modell(m);
        QSize gespeichert;
        const QImage bild = Hilfsroutinen::BildLaden(rs, s("Bild1"), false, viertel, &gespeichert);
        EXPECT_EQ(bild, erwartet) << f.name;
        EXPECT_EQ(gespeichert, QSize(400, 300)) << f.name;
        // Read here and decoded on another thread, the same.
        const Hilfsroutinen::BildQuelle quelle = Hilfsroutinen::BildQuelleLesen(rs, s("Bild1"));
        QImage dort;
        std::thread([&] { dort = Hilfsroutinen::BildDekodieren(quelle, viertel, nullptr); }).join();
        EXPECT_EQ(dort, erwartet) << f.name;
        // At the stored size the PNG gives the picture as it was stored.
        rs = Modell(m);
        // With an empty size function nothing is scaled, so the PNG is used even where the copy
        // would serve. Converting back to the source format takes away the alpha channel that
        // loading added.
        EXPECT_EQ(Hilfsroutinen::BildLaden(rs, s("Bild1"), false, {}, nullptr)
                      .convertToFormat(f.bild.format()),
                  f.bild)
            << f.name;
    }
}

// For SQLite alone, because the server holds the JPEG encoding in both columns and has no PNG to
// choose. Deriving from BildSpeicherTest shares its helpers but does not run its tests a second
// time.
INSTANTIATE_KIND(BildKopieTest, gb::DBTyp::SQLite);

// ---------------------------------------------------------------------------------------------
// Pictures without a database

TEST(BildDatei, FilesAreOpenedOnlyWhenTheyHoldAWholePicture)
{
    TestUmgebung::Zuruecksetzen();
    QTemporaryDir dir;
    const QByteArray png = Kodiert(Verlauf(120, 90), "PNG");
    const QByteArray jpeg = Kodiert(Verlauf(120, 90), "JPEG");
    const QByteArray progressiv = Kodiert(Verlauf(120, 90), "JPEG", true);
    struct Fall
    {
        const char *name;
        QByteArray inhalt;
        BildFehler fehler;
    };
    // The contents decide, not the ending: a PNG named .jpg loads. Bytes of no known format are
    // KeinBild, a recognised start without the rest is Beschaedigt, and 20 bytes of a JPEG are
    // enough for that. Cutting the last 2 bytes removes just the end marker, while 64 zero bytes
    // behind it do no harm. A PNG of 40000 × 40000 would need about 6.4 GB at four bytes a pixel
    // and is ZuGross.
    const Fall faelle[] = {
        {"ganz.png", png, BildFehler::Keiner},
        {"ganz.jpg", jpeg, BildFehler::Keiner},
        {"progressiv.jpg", progressiv, BildFehler::Keiner},
        {"nachspann.jpg", jpeg + QByteArray(64, '\0'), BildFehler::Keiner},
        {"falsche-endung.jpg", png, BildFehler::Keiner},
        {"text.png", "Dies ist kein Bild.\n", BildFehler::KeinBild},
        {"leer.png", QByteArray(), BildFehler::KeinBild},
        {"halb.jpg", jpeg.left(jpeg.size() / 2), BildFehler::Beschaedigt},
        {"ohne-ende.jpg", jpeg.left(jpeg.size() - 2), BildFehler::Beschaedigt},
        {"halb-progressiv.jpg", progressiv.left(progressiv.size() * 2 / 3),
         BildFehler::Beschaedigt},
        {"halb.png", png.left(png.size() / 2), BildFehler::Beschaedigt},
        {"kopf.jpg", jpeg.left(20), BildFehler::Beschaedigt},
        {"riesig.png", RiesenPNG(40000, 40000), BildFehler::ZuGross},
        {"riesig.jpg", RiesenJPEG(), BildFehler::ZuGross},
    };
    for (const Fall &f : faelle) {
        const QString pfad = dir.filePath(s(f.name));
        schreibeDatei(pfad, f.inhalt);
        // Starts with a value that the good rows do not expect, so a call that forgets to report
        // success fails there.
        BildFehler fehler = BildFehler::KeinBild;
        const QImage bild = Hilfsroutinen::GetBildByPfad(pfad, &fehler);
        EXPECT_EQ(fehler, f.fehler) << f.name;
        EXPECT_EQ(bild.isNull(), f.fehler != BildFehler::Keiner) << f.name;
        if (f.fehler == BildFehler::Keiner) {
            EXPECT_EQ(bild.size(), QSize(120, 90)) << f.name;
        }
    }

    // An empty path and a missing file give a null picture together with Keiner. Keiner alone
    // therefore does not prove that there is a picture; the image has to be looked at as well.
    BildFehler fehler = BildFehler::KeinBild;
    EXPECT_TRUE(Hilfsroutinen::GetBildByPfad(QString(), &fehler).isNull());
    EXPECT_EQ(fehler, BildFehler::Keiner);
    EXPECT_TRUE(Hilfsroutinen::GetBildByPfad(dir.filePath(s("fehlt.png")), &fehler).isNull());
    EXPECT_EQ(fehler, BildFehler::Keiner);
    EXPECT_TRUE(Hilfsroutinen::GetBildByPfad(dir.path(), &fehler).isNull()); // a folder
}

// The readers' allocation limit belongs to the whole process: set once at start-up, never by a
// decoding, which may run on many workers at once.
TEST(BildDatei, DecodingLeavesTheReadersLimitAsTheStartUpSetIt)
{
    // Relies on the limit having been set before this test begins; nothing up to here in the test
    // does it.
    EXPECT_EQ(QImageReader::allocationLimit(), Hilfsroutinen::BildGrenzeMB);
    // Half the usual limit serves as a marker: a decoding that set the limit itself would put the
    // full value back and be noticed. Both ways are tried, at full size and scaled.
    QImageReader::setAllocationLimit(Hilfsroutinen::BildGrenzeMB / 2);
    const QByteArray jpeg = Kodiert(Verlauf(120, 90), "JPEG");
    EXPECT_FALSE(Hilfsroutinen::BildAusDaten(jpeg).isNull());
    EXPECT_FALSE(Hilfsroutinen::BildAusDaten(jpeg, QSize(60, 45)).isNull());
    EXPECT_EQ(QImageReader::allocationLimit(), Hilfsroutinen::BildGrenzeMB / 2);
    // Needed for the tests that follow too, as the limit holds for the whole process and they
    // would otherwise run with half of it.
    Hilfsroutinen::SetzeBildGrenze();
    EXPECT_EQ(QImageReader::allocationLimit(), Hilfsroutinen::BildGrenzeMB);
}

TEST(BildDatei, AJPEGCopyIsKnownByItsPNGsSizeAndItsTransparency)
{
    const QImage bild = Verlauf(120, 90);
    const QByteArray jpeg = Kodiert(bild, "JPEG");
    const QByteArray png = Kodiert(bild, "PNG");
    // A palette PNG has no alpha channel; its transparent colours are listed in a chunk of their
    // own. This picture makes sure that they count as transparency as well.
    QImage palette = bild.convertToFormat(QImage::Format_Indexed8);
    palette.setColor(0, qRgba(0, 0, 0, 0));
    struct Fall
    {
        const char *name;
        QByteArray png;
        QByteArray jpeg;
        bool kopie;
        bool deckend;
    };
    // The first flag says whether the JPEG is a copy of the PNG, the second whether the PNG is
    // opaque. The two are independent: with an alpha channel the JPEG is still a copy but the
    // picture is not opaque, even though no pixel is see-through. 90 × 120 against 120 × 90 has as
    // many pixels and is still another size.
    const Fall faelle[] = {
        {"colour", png, jpeg, true, true},
        {"grey", Kodiert(bild.convertToFormat(QImage::Format_Grayscale8), "PNG"),
         Kodiert(bild.convertToFormat(QImage::Format_Grayscale8), "JPEG"), true, true},
        {"alpha channel", Kodiert(bild.convertToFormat(QImage::Format_ARGB32), "PNG"), jpeg, true,
         false},
        {"palette with a transparent colour", Kodiert(palette, "PNG"), jpeg, true, false},
        {"another size", png, Kodiert(Verlauf(90, 120), "JPEG"), false, false},
        {"JPEG cut short", png, jpeg.left(jpeg.size() - 2), false, false},
        {"no JPEG", png, QByteArray(), false, false},
        {"JPEG column not a picture", png, "kein Bild", false, false},
        {"two JPEGs", jpeg, jpeg, false, false},
        {"PNG column not a picture", "kaputt", jpeg, false, false},
        {"PNG header cut short", png.left(20), jpeg, false, false},
    };
    for (const Fall &f : faelle) {
        // Starts as the opposite of the expected value, so a call that does not set it fails. It
        // is looked at only for a copy.
        bool deckend = !f.deckend;
        EXPECT_EQ(Hilfsroutinen::IstJPEGKopie(f.png, f.jpeg, &deckend), f.kopie) << f.name;
        if (f.kopie) {
            EXPECT_EQ(deckend, f.deckend) << f.name;
        }
    }
}

// The JPEG made on a worker beside the PNG is the JPEG made in turn; a worker that cannot take
// it (here its job fails before it runs) leaves it to the caller, and a picture the JPEG cannot
// hold fails either way.
TEST(BildDatei, AJPEGMadeBesideThePNGIsTheSameAndNeverLost)
{
    // Many different colours without overflow in a channel: x * 2 reaches 238, y * 3 reaches 237,
    // and the product is taken modulo 256.
    QImage bild(120, 80, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) % 256));
    const auto inTurn = Hilfsroutinen::KodiereBild(bild, true, false);
    ASSERT_TRUE(inTurn);
    for (bool scheitert : {false, true}) {
        SCOPED_TRACE(scheitert);
        // The hook throws on the worker before the job runs, so the JPEG has to be made by the
        // caller after all and must come out byte for byte the same.
        if (scheitert)
            gb::Werkstatt::SetzePruefung([](const QString &) { throw std::runtime_error("seam"); });
        const auto beside = Hilfsroutinen::KodiereBild(bild, true, true);
        // Taken away before the assertions, because a failing ASSERT_TRUE leaves the test at once
        // and the hook would stay set for later jobs.
        gb::Werkstatt::SetzePruefung({});
        ASSERT_TRUE(beside);
        EXPECT_EQ(beside->jpeg, inTurn->jpeg);
        EXPECT_EQ(beside->png, inTurn->png);
        EXPECT_EQ(beside->groesse, QSize(120, 80));
    }
    // JPEG keeps width and height in 16 bits, at most 65535 each, so a width of 70000 cannot be
    // encoded. Two rows keep the picture itself small.
    EXPECT_FALSE(Hilfsroutinen::KodiereBild(QImage(70000, 2, QImage::Format_RGB32), true, true));
}

TEST(BildDatei, EveryFailureHasItsMessage)
{
    for (BildFehler f : {BildFehler::KeinBild, BildFehler::Beschaedigt, BildFehler::ZuGross}) {
        const QString text = Hilfsroutinen::BildFehlerText(f, s("lok.jpg"));
        EXPECT_TRUE(text.contains(s("\"lok.jpg\""))) << text.toStdString();
        // A caret left in the text would be a placeholder that was not filled.
        EXPECT_FALSE(text.contains(QLatin1Char('^'))) << text.toStdString();
    }
    EXPECT_TRUE(Hilfsroutinen::BildFehlerText(BildFehler::Keiner, s("x")).isEmpty());
    EXPECT_EQ(Hilfsroutinen::BildFehlerText(BildFehler::Beschaedigt, s("a.png")),
              s("The picture \"a.png\" is damaged or incomplete."));
}

TEST(BildDatei, ModernizePictureAddsAnAlphaChannelOnlyWhereMissing)
{
    const QImage mitAlpha = Verlauf(12, 8).convertToFormat(QImage::Format_ARGB32);
    const QImage gleich = Hilfsroutinen::ModernizePicture(mitAlpha);
    // Images that share their data have the same cache key, so a picture that already has an alpha
    // channel is handed back without a copy.
    EXPECT_EQ(gleich.cacheKey(), mitAlpha.cacheKey());

    const QImage ohne = Verlauf(12, 8, 5000);
    const QImage neu = Hilfsroutinen::ModernizePicture(ohne);
    EXPECT_NE(neu.cacheKey(), ohne.cacheKey());
    EXPECT_TRUE(neu.hasAlphaChannel());
    EXPECT_EQ(neu.size(), ohne.size());
    // The resolution has to survive the conversion. It differs between the directions, so a mix-up
    // of X and Y would show as well.
    EXPECT_EQ(neu.dotsPerMeterX(), 5000);
    EXPECT_EQ(neu.dotsPerMeterY(), 5100);
    EXPECT_EQ(neu.convertToFormat(QImage::Format_RGB32), ohne);
    EXPECT_TRUE(Hilfsroutinen::ModernizePicture(QImage()).isNull());
}

namespace {

// A PNG chunk: its length, type, contents and CRC.
QByteArray chunk(const char *typ, const QByteArray &inhalt)
{
    // The length counts the contents alone, while the CRC covers type and contents but not the
    // length. An empty chunk such as IEND thus has length 0 and takes 12 bytes.
    char laenge[4];
    qToBigEndian<quint32>(quint32(inhalt.size()), laenge);
    const QByteArray rumpf = QByteArray(typ, 4) + inhalt;
    char pruef[4];
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(rumpf.constData()), uInt(rumpf.size()))),
        pruef);
    return QByteArray(laenge, 4) + rumpf + QByteArray(pruef, 4);
}

// The picture as an interlaced PNG of 8-bit RGB, the seven passes of Adam7 one after the other,
// each row unfiltered: a kind neither of the program's writers makes, which other programs do.
QByteArray verflochtenesPNG(const QImage &bild)
{
    static const int pass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                   {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    QByteArray roh;
    for (const auto &p : pass) {
        for (int y = p[1]; y < bild.height(); y += p[3]) {
            // A pass without any column adds nothing, not even the filter bytes of its rows. In a
            // picture 4 pixels wide this concerns the second pass, which starts at column 4.
            if (p[0] >= bild.width())
                break;
            // Every row of a pass begins with its filter type; 0 means that the pixels follow
            // unchanged.
            roh += '\0';
            for (int x = p[0]; x < bild.width(); x += p[2]) {
                const QRgb c = bild.pixel(x, y);
                roh += char(qRed(c));
                roh += char(qGreen(c));
                roh += char(qBlue(c));
            }
        }
    }
    // The bytes not set below stay 0, which selects the standard compression and filter methods.
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(bild.width()), ihdr.data());
    qToBigEndian<quint32>(quint32(bild.height()), ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 2; // RGB
    ihdr[12] = 1; // Adam7
    // qCompress puts a four-byte length in front of the zlib stream. PNG wants the bare stream, so
    // these four bytes are skipped.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr)
        + chunk("IDAT", qCompress(roh).mid(4)) + chunk("IEND", {});
}

// The first IDAT chunk's contents with one byte in their middle changed, its CRC made anew or
// left as it was.
QByteArray geaendertesPNG(QByteArray png, bool crcNeu)
{
    // Finds the chunk's type field; its length stands in the four bytes before it and its contents
    // start four bytes after.
    const qsizetype idat = png.indexOf("IDAT");
    const quint32 laenge = qFromBigEndian<quint32>(png.constData() + idat - 4);
    // An exclusive or with a value other than 0 changes the byte whatever it was, and the chunk
    // keeps its length.
    png[idat + 4 + qsizetype(laenge / 2)] = char(png.at(idat + 4 + qsizetype(laenge / 2)) ^ 0x5a);
    // Replaces the whole chunk from its length field on: 4 bytes of length, 4 of type and 4 of CRC
    // make the 12 added to the contents. With a matching CRC only the check sum inside the zlib
    // stream can still reveal the change.
    if (crcNeu)
        png.replace(idat - 4, 12 + qsizetype(laenge),
                    chunk("IDAT", png.mid(idat + 4, qsizetype(laenge))));
    return png;
}

} // namespace

// The check that the rescue runs on each picture it reads: every kind of encoding that the
// program writes or keeps passes it (baseline and progressive JPEG, grey, PNG opaque and
// transparent, of 16 bits a channel, interlaced), and so do bytes of no picture format, which
// it does not judge; bytes of another photograph of the same size in a JPEG's middle, its end
// cut off, a changed byte in a PNG's image data (found by its CRC, and with the CRC made to
// match, by the zlib stream's own check sum) and bytes after a PNG's end do not.
TEST(BildDatei, TheRescuesCheckFindsCorruptDataWithoutDrawingThePicture)
{
    const QImage foto = Foto::Kamera(QSize(640, 480), 1);
    const QByteArray jpeg = Kodiert(foto, "JPEG");
    const QByteArray anderes = Kodiert(Foto::Kamera(QSize(640, 480), 2), "JPEG");
    QImage durchsichtig = foto.convertToFormat(QImage::Format_ARGB32);
    durchsichtig.setPixel(3, 3, qRgba(1, 2, 3, 0));
    const QByteArray png = PngKodierer::Kodiere(foto);
    QByteArray vertauscht = jpeg;
    // As many bytes go in as come out, and the JPEG's start and end stay as they were, so the
    // damage shows only in the image data.
    vertauscht.replace(jpeg.size() / 2, 4092, anderes.mid(jpeg.size() / 2, 4092));
    QByteArray gekuerzt = jpeg.left(jpeg.size() * 2 / 3);
    // Puts the end marker back behind two thirds of the data, so looking for the marker alone
    // would not find the cut.
    gekuerzt += "\xFF\xD9";
    const QByteArray verflochten = verflochtenesPNG(Verlauf(37, 21));
    // Confirms that the PNG built by hand is a correct one before it serves as a good case below;
    // otherwise a refusal could be the builder's doing.
    ASSERT_EQ(QImage::fromData(verflochten).convertToFormat(QImage::Format_RGB32),
              Verlauf(37, 21).convertToFormat(QImage::Format_RGB32));
    const struct
    {
        const char *name;
        QByteArray daten;
        bool ganz;
    } faelle[] = {
        {"JPEG", jpeg, true},
        {"progressive JPEG", Kodiert(foto, "JPEG", true), true},
        {"grey JPEG", Kodiert(foto.convertToFormat(QImage::Format_Grayscale8), "JPEG"), true},
        {"a camera's JPEG", Foto::KameraJpeg(QSize(1600, 1200), 3), true},
        {"PNG", png, true},
        {"transparent PNG", PngKodierer::Kodiere(durchsichtig), true},
        {"PNG of 16 bits a channel", Kodiert(foto.convertToFormat(QImage::Format_RGBA64), "PNG"),
         true},
        {"interlaced PNG", verflochten, true},
        {"no picture format", QByteArray(5000, 'x'), true},
        {"JPEG with another's bytes in its middle", vertauscht, false},
        {"JPEG cut short", gekuerzt, false},
        {"PNG with a byte changed", geaendertesPNG(png, false), false},
        {"PNG with a byte changed and its CRC made anew", geaendertesPNG(png, true), false},
        {"PNG with bytes after its end", png + QByteArray(8, '\0'), false},
    };
    // One buffer serves all the calls in turn, so a verdict must not depend on what the picture
    // before left in it.
    std::vector<unsigned char> puffer;
    for (const auto &f : faelle)
        EXPECT_EQ(Hilfsroutinen::BildDatenGanz(f.daten, puffer), f.ganz) << f.name;
}
