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

// The number of a leaf page of the table or index name (SQLite's own map of the file); 0 when
// it has none.
inline int BlattSeite(const QString &pfad, const QString &name)
{
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
    const int seite = db->SelectWert(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? "
                                                    "AND pagetype = 'leaf' ORDER BY pageno "
                                                    "LIMIT 1 OFFSET 1"),
                                     {name})
                          .toInt();
    db->Close();
    return seite;
}

// Writes 4 KB of random bytes over a leaf page of name in the file (pages of 4 KB); the file no
// longer checks sound afterwards (the test fails where it would).
inline void Ueberschreibe(const QString &pfad, const QString &name)
{
    const int seite = BlattSeite(pfad, name);
    ASSERT_GT(seite, 1) << name.toStdString();
    gb::DatenbankPtr leser = gb::Datenbank::OeffneSQLiteLesend(pfad);
    const int groesse = leser->SelectWert(QStringLiteral("PRAGMA page_size")).toInt();
    leser->Close();
    ASSERT_EQ(groesse, 4096);
    QByteArray bytes(4096, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / 4);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(seite - 1) * 4096));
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
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(seite - 1) * 4096 + 8));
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
