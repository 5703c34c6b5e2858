#pragma once

#include "framework/Datenbank.h"
#include "support/Dateien.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <string>

#include <gtest/gtest.h>

// A database file damaged as a failing disk or a broken copy leaves it: one page overwritten by
// random bytes, the rest of the file as it was.
namespace Beschaedigung {

// Which page of a kind: the second (or the only one); the last, which of the pages of a table's
// large values holds the end of its last one (the table's last picture), where damage leaves
// the library's reading alone; or the third from the end, inside that value, whose damage the
// library finds when it reads the value.
enum class Welche { Zweite, Letzte, Innen };

// The number of a leaf page (or of a page of the kind art: "overflow", the pages of a large
// value) of the table or index name (SQLite's own map of the file): its second, or its only one
// where all its rows fit one page, or its last; 0 when it has none.
inline int BlattSeite(const QString &pfad, const QString &name,
                      const QString &art = QStringLiteral("leaf"), Welche welche = Welche::Zweite)
{
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
    int seite = 0;
    gb::RowSet rs = db->SQLSelect(
        welche == Welche::Zweite
            ? QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = ? "
                             "ORDER BY pageno LIMIT 2")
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

} // namespace Beschaedigung
