#pragma once

#include <QDate>
#include <QString>

#include <memory>

namespace gb {
class Datenbank;
using DatenbankPtr = std::shared_ptr<Datenbank>;
} // namespace gb

// The version check of a database before the program opens it for use (DBAktualisieren.h
// brings its schema up to date): the file's state, its schema and its pages.
namespace DBAktualisieren {

// What the version check read of a local file's pages.
enum class Seiten {
    Ungelesen, // the header only: the pages are still to be read (DBPruefung::Begleite)
    Heil, // every page, and each is sound
    Beschaedigt, // every page, and some are damaged; nothing was written into the file
};

// Checks a local database file: refuses a write-protected or locked file, a file that is not
// a readable database (message, no forced quit), a newer schema and a backup copy; upgrades
// older schemas from 17 on and stamps the file with the schema and the program's version when
// they differ. True when the file may be opened for use. Every page is read (quick_check) before
// anything is written (an upgrade, a rebuild, a new stamp) and after an unclean end of a run
// (a journal beside the file); otherwise the header tells whether the file is complete, and
// seiten says that the pages are still to be read. A damaged file is refused, unless the caller
// asks through seiten and the file is of the current schema: then it is left unwritten and
// seiten is Seiten::Beschaedigt. A file cut short whose header and list of tables can be read
// is such a damaged file, and so is one that the library refuses where the rescue's reading of
// its pages finds a database of this program (a damaged header: its page size, its count of
// pages, Rettung::Erkenne). A journal or write-ahead log beside the file is played into a copy
// (RettungsOrdner::MitJournal), which is read first: only a sound file gets it played in.
bool Versionspruefung(const QString &datei, Seiten *seiten = nullptr);
// The connection to a file that Versionspruefung let through with seiten: a file cut short,
// which is damaged and never written, is opened read-only, as its pages up to the cut allow;
// so is a damaged file whose list of tables the library cannot read; a damaged file that had a
// journal or log beside it is read in the copy played with them, read-only, which goes when
// the connection closes.
gb::DatenbankPtr OeffneGeprueft(const QString &datei, Seiten seiten);
// Checks an open server database: refuses a newer schema. Writes nothing.
bool Versionspruefung(gb::Datenbank *db);

// Whether a SQLite file holds every page its header counts (reads the header only). A file
// cut short, by an interrupted copy or a full disk, would otherwise pass until a read reaches
// the missing pages.
bool IstVollstaendig(const QString &datei);

// False (after the refusal) for a schema above the program's.
bool TesteNeuer(qint64 schema);
// False (after the refusal) for a file named like a backup made on the file's own date: the
// six characters after the first "-" of its name equal its modification date as YYMMDD.
bool TesteBackup(const QString &datei);
bool IstBackupName(const QString &dateiName, const QDate &geaendert);

// Whether the file may not be written: no owner write permission (also for root, who could
// write it anyway), not writable by this process, or its folder cannot take a journal.
bool IstSchreibgeschuetzt(const QString &datei);

} // namespace DBAktualisieren
