#pragma once

#include "framework/Datenbank.h"
#include "support/Dateien.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// A database file with what SQLite plays into it when it opens it lying beside it: the journal
// of a run that ended in the middle of a write (the file half written, the journal the only
// record of the pages it overwrote), or the write-ahead log of another program (the changes it
// made, not yet in the file). Header only.
namespace Nebendatei {

enum class Art { Journal, Protokoll };

inline QString Name(Art art)
{
    return art == Art::Journal ? QStringLiteral("-journal") : QStringLiteral("-wal");
}

// The text the write sets in every second model's note: rolled back with the journal, kept by
// the log.
inline QString Text(Art art)
{
    return art == Art::Journal ? QStringLiteral("rolled back") : QStringLiteral("from the log");
}

// Copies the collection quelle to ziel, with a write of every second model's note beside it as
// art leaves it: the journal of the write interrupted (its changed pages already in the file),
// or the log of the write done. quelle itself stays as it was.
inline void Mache(const QString &quelle, const QString &ziel, Art art)
{
    const QString arbeit = ziel + QStringLiteral(".arbeit");
    ASSERT_TRUE(QFile::copy(quelle, arbeit));
    const QString sql
        = QStringLiteral("UPDATE Modelle SET Textfeld = '%1' WHERE rowid % 2 = 0").arg(Text(art));
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(arbeit, false);
    if (art == Art::Journal) {
        // A cache of a few pages makes SQLite write changed pages into the file before the
        // commit: the crash is the copy of both files taken then.
        db->SQLExecute(QStringLiteral("PRAGMA cache_size = 2"));
        ASSERT_TRUE(db->Begin());
        db->SQLExecute(sql);
        ASSERT_TRUE(QFile::exists(arbeit + Name(art)));
        Dateien::schreibe(ziel, Dateien::lies(arbeit));
        Dateien::schreibe(ziel + Name(art), Dateien::lies(arbeit + Name(art)));
        db->Rollback();
        ASSERT_NE(Dateien::lies(ziel), Dateien::lies(quelle))
            << "nothing written before the commit";
    } else {
        ASSERT_EQ(db->SelectWert(QStringLiteral("PRAGMA journal_mode = WAL")).toString(),
                  QStringLiteral("wal"));
        db->SQLExecute(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
        db->SQLExecute(sql);
        Dateien::schreibe(ziel, Dateien::lies(arbeit));
        Dateien::schreibe(ziel + Name(art), Dateien::lies(arbeit + Name(art)));
    }
    db->Close();
    for (const char *rest : {"", "-journal", "-wal", "-shm"})
        QFile::remove(arbeit + QLatin1String(rest));
}

} // namespace Nebendatei
