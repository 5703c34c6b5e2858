#pragma once

#include "framework/Datenbank.h"
#include "support/Dateien.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// A database file damaged as a failing disk or a broken copy leaves it: pages overwritten by
// random bytes or zeros, a page of another table written in the wrong place, the file cut
// short; the rest of the file as it was.
namespace Beschaedigung {

// Which page of a kind: the second (or the only one); the last, which of the pages of a table's
// large values holds the end of its last one (the table's last picture), where damage leaves
// the library's reading alone; or the third from the end, inside that value, whose damage the
// library finds when it reads the value; or the first.
enum class Welche { Zweite, Letzte, Innen, Erste };

// The number of a leaf page (or of a page of the kind art: "overflow", the pages of a large
// value) of the table or index name (SQLite's own map of the file): its second, or its only one
// where all its rows fit one page, its last, or its first; 0 when it has none.
inline int BlattSeite(const QString &pfad, const QString &name,
                      const QString &art = QStringLiteral("leaf"), Welche welche = Welche::Zweite)
{
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
    int seite = 0;
    gb::RowSet rs = db->SQLSelect(
        welche == Welche::Zweite
            ? QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = ? "
                             "ORDER BY pageno LIMIT 2")
            : welche == Welche::Erste
            ? QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = ? "
                             "ORDER BY pageno LIMIT 1")
            : QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = ? "
                             "ORDER BY pageno DESC LIMIT %1")
                  .arg(welche == Welche::Letzte ? 1 : 3),
        {name, art});
    for (; !rs.AfterLastRow(); rs.MoveNext())
        seite = rs.Value(0).toInt();
    rs.Close();
    db->Close();
    return seite;
}

// The page size a database file's header gives (bytes 16 and 17; 1 stands for 65536).
inline int SeitenGroesse(const QByteArray &datei)
{
    if (datei.size() < 100)
        return 0;
    const int g = (uchar(datei.at(16)) << 8) | uchar(datei.at(17));
    return g == 1 ? 65536 : g;
}

// The file's page size.
inline int SeitenGroesse(const QString &pfad)
{
    gb::DatenbankPtr leser = gb::Datenbank::OeffneSQLiteLesend(pfad);
    const int groesse = leser->SelectWert(QStringLiteral("PRAGMA page_size")).toInt();
    leser->Close();
    return groesse;
}

// Writes random bytes over a leaf page (or one of the kind art) of name in the file; the file
// no longer checks sound afterwards (the test fails where it would). The bytes follow saat, so
// that a run repeats; with blatt the first byte calls the page a leaf of table rows, and the
// library reads its random cells as rows.
inline void Ueberschreibe(const QString &pfad, const QString &name,
                          const QString &art = QStringLiteral("leaf"),
                          Welche welche = Welche::Zweite, quint32 saat = 1, bool blatt = false)
{
    const int seite = BlattSeite(pfad, name, art, welche);
    ASSERT_GT(seite, 1) << name.toStdString();
    const int groesse = SeitenGroesse(pfad);
    ASSERT_GE(groesse, 512);
    QByteArray bytes(groesse, Qt::Uninitialized);
    QRandomGenerator(saat).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    if (blatt)
        bytes[0] = '\x0d';
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(seite - 1) * groesse));
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();
    QString befund;
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
        befund = db->SelectWert(QStringLiteral("PRAGMA quick_check")).toString();
        db->Close();
    } catch (const gb::DBFehler &e) {
        befund = e.message();
    }
    EXPECT_NE(befund, QStringLiteral("ok"));
}

// Makes the first cell pointers of a leaf page of name point past the page's end, as a few
// flipped bytes do: the file no longer checks sound, and rebuilding name mends it.
inline void Zellzeiger(const QString &pfad, const QString &name)
{
    const int seite = BlattSeite(pfad, name);
    ASSERT_GT(seite, 1) << name.toStdString();
    const int groesse = SeitenGroesse(pfad);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Behind the leaf page's header of 8 bytes.
    ASSERT_TRUE(f.seek(qint64(seite - 1) * groesse + 8));
    ASSERT_EQ(f.write(QByteArray(4, '\xff')), 4);
}

// The file's SHA-256 in hex, as a test failure prints it.
inline std::string Pruefsumme(const QString &pfad)
{
    return QCryptographicHash::hash(Dateien::lies(pfad), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// --- Damage that records what it hit (Beschaedigung.cpp) -----------------------------------
// These make no test fail themselves: what could not be done is in fehler, for a test to assert
// and for a benchmark to report.

// What is written over a page: random bytes, zeros, or random bytes whose first byte calls the
// page a leaf of table rows, so that the library reads random cells as rows.
enum class Fuellung { Zufall, Nullen, Blatt };

// The pages a damage hit, numbered from 1 as the file format numbers them (a cut: every page
// past the new end); the page a misdirected write took its bytes from.
struct Schaden
{
    std::vector<int> seiten;
    int von = 0;
    QString fehler;
    // The pages hit hold bytes of another value of the same kind in a chain left whole: what is
    // stored across them reads, with other bytes (Rettungsmass::Bewerte's wieGelesen).
    bool wieGelesen = false;

    bool ok() const { return fehler.isEmpty(); }
    // Both damages together, as one that hit both their pages.
    Schaden &operator+=(const Schaden &anderer);
};

// The root page of the table or index name (sqlite_schema.rootpage); 0 when there is none.
int Wurzel(const QString &pfad, const QString &name);
// The root page of name where it is an interior page (the b-tree has more than one level);
// 0 when name fits one page.
int InnenSeite(const QString &pfad, const QString &name);
// The number of pages the file's length holds.
int Seitenzahl(const QString &pfad);

// The overflow chains of the large values of the table name, each as its pages in the order of
// the chain (SQLite's own map of the file, dbstat).
std::vector<std::vector<int>> Ketten(const QString &pfad, const QString &name);

// Writes over the pages seiten with art (random bytes following saat, so that a run repeats).
Schaden Seiten(const QString &pfad, const std::vector<int> &seiten, Fuellung art = Fuellung::Zufall,
               quint32 saat = 1);
// Writes over the root page of name, which must be an interior page.
Schaden Innen(const QString &pfad, const QString &name, Fuellung art = Fuellung::Zufall,
              quint32 saat = 1);
// Writes over a leaf page of name (BlattSeite).
Schaden Blatt(const QString &pfad, const QString &name, Welche welche = Welche::Zweite,
              Fuellung art = Fuellung::Zufall, quint32 saat = 1);
// Writes over page 1 behind the file's header of 100 bytes: the list of tables and indexes.
Schaden Schema(const QString &pfad, Fuellung art = Fuellung::Nullen, quint32 saat = 1);
// Cuts the file short by seiten pages, as a copy that stopped early leaves it.
Schaden Kuerze(const QString &pfad, int seiten);
// Cuts the file short by the fraction anteil of its pages (at least one page).
Schaden KuerzeAnteil(const QString &pfad, double anteil);
// The header's page size (bytes 16 and 17; 65536 as 1) written as groesse, as a flipped bit
// leaves it; every page as it was, so that no page's rows are lost (seiten stays empty).
Schaden Seitengroesse(const QString &pfad, int groesse);
// The header's count of pages (bytes 28 to 31) written as seiten, still marked valid (bytes 92
// to 95 equal to the change counter), so that the library holds the file to it; every page as
// it was.
Schaden Kopfseiten(const QString &pfad, quint32 seiten);
// The leaf of the table name that holds the cell of its longest chain of large values (of the
// collection's models, the one with two large pictures); 0 when it has none.
int BlattMitKette(const QString &pfad, const QString &name);
// The count of cells in the header of the leaf seite written as zahl, its pointers and cells as
// they were; with zahl 0 the first count whose pointers no longer fit before the cells.
Schaden Zellzahl(const QString &pfad, int seite, int zahl);
// A misdirected write: the page von copied over the page auf, which then holds sound cells of
// another table or index.
Schaden Fehlgeleitet(const QString &pfad, int von, int auf);
// The same with a leaf page of the table von over a leaf page of the table auf.
Schaden Fehlgeleitet(const QString &pfad, const QString &von, Welche welcheVon, const QString &auf,
                     Welche welcheAuf);

// A page in the middle of the bytes of a large value of the table tabelle, the first of the
// column spalte of two rows that hold values of the same length there, overwritten by the page
// at the same place of the second one's chain, the first page's pointer to its next page kept:
// the chain stays whole, and its value ends as it did, with bytes of the other in its middle.
Schaden Vertauscht(const QString &pfad, const QString &tabelle, const QString &spalte);
// The pointer to the next page at the start of the overflow page seite written as auf, the rest
// of the page as it was: a chain that runs on into another value's pages.
Schaden Zeiger(const QString &pfad, int seite, int auf);
// The last four bytes of the value of the column spalte of the first row of the table tabelle
// that holds one (a picture's end: a PNG's end chunk's check sum, a JPEG's end mark and what is
// before it) written as other bytes, where the value lies on overflow pages: its chain whole, the
// value ending otherwise than its format does.
Schaden Bildende(const QString &pfad, const QString &tabelle, const QString &spalte);
// A leaf page of the table or index name in the file anderes, another collection of the program
// of the same page size, copied over the leaf of name in the file at pfad (welche): a restore of
// the wrong file's block, or a write meant for the other file. Its rows are sound rows of the
// same table with the other file's IDs, and a table's leaf is the one of the same row IDs, so
// that every page of the file still reads sound; fehler says where the other file has none.
Schaden Fremd(const QString &pfad, const QString &anderes, const QString &name,
              Welche welche = Welche::Zweite);

// The text alt, where a record of the table or index name holds it as its first value (a row's
// key, and its entries in the indexes that begin with the key), written as neu of the same
// length, in place: every cell as long as it was, the pages' structure as it was. seiten: the
// pages written; fehler where none holds it.
Schaden ErsterWert(const QString &pfad, const QString &name, const QByteArray &alt,
                   const QByteArray &neu);

// A kind of damage a rescue is measured on, done to a copy of a collection that Sammlung::Fuelle
// made with every kind of record.
struct Fall
{
    const char *name;
    const char *datei; // a name for the damaged copy's file, without its extension
    std::function<Schaden(const QString &)> schade;
};

// Where a table's rows cannot be reached through its b-tree though their own pages are intact:
// the root page of each table with more than one level and of an index overwritten (random
// bytes, zeros, random bytes that read as a leaf), two of them at once, a leaf of one table
// written over a leaf of another (row IDs that fit the leaf they land on, and row IDs that do
// not), a leaf moved over another table's (its own place then holding random bytes), the last
// page of a long note overwritten or written over a picture's last page, the file cut by one
// page and by 22 % of its pages, a leaf of models lost together with a leaf of the list's index,
// the header's page size written as another (4096, 1024, 65536), its count of pages written as
// far too small (half the file's, 2) and as larger than the file, the count of cells of the models'
// leaf with a picture written as 65535 and as one whose pointers do not fit, a middle page of a
// model's picture (its JPEG, and its PNG) overwritten by the page at the same place of another
// model's picture of the same length (Vertauscht), the last bytes of a PNG written over
// (Bildende), an overflow page of a picture pointing into an earlier model's long note (Zeiger),
// leaves of two indexes of one table written over the two indexes of another's key, entries of
// another shape; with seiteEins also page 1 behind its header
// (zeros); with anderes, the file of another collection that Sammlung::Fuelle made alike, also a
// leaf of each of its tables of records written over the same table's leaf (Fremd).
std::vector<Fall> Faelle(bool seiteEins = false, const QString &anderes = {});
// The tables whose leaves Faelle takes from another collection.
QStringList FremdeTabellen();

} // namespace Beschaedigung
