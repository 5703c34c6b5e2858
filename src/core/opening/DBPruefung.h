#pragma once

#include "core/dbbase/DBSperre.h"
#include "core/opening/DBAktualisierenPruefung.h"
#include "core/opening/RettungOeffnen.h"
#include "framework/Datenbank.h"

#include <QString>

#include <functional>

// Whether a local database file is sound: every page of it read (SQLite's quick_check), and each
// table's rows held by its indexes as they are (PruefeIndexe). A file
// opened at start-up or from the menu is read so beside the work on it, on a thread of its own
// over a connection that cannot write; the open connection writes nothing until the check has
// passed. A damaged file is told before anything is written into it, with what the user can do.
// A file that was sound when this program let go of it, and that nothing has changed since
// (the file system's device, inode, size and change times, kept in the settings folder), is not
// read at its next opening: only a file changed elsewhere, copied, restored, or left by a run
// that ended without letting go of it is. Damage that leaves that record as it was is found by
// a read alone: a file is read again once its last read that found it sound is a week old, and
// at the latest at the tenth opening since; only such a read renews when it was last found
// sound.
namespace DBPruefung {

enum class Befund {
    Heil,
    Beschaedigt,
    Ungeprueft, // could not be read to the end for another reason (busy, interrupted)
};

// Reads every page of the open local database and, on a thread of its own meanwhile, compares
// its tables with their indexes (PruefeIndexe); the first finding in text. weiter is asked now
// and then whether to go on.
Befund Pruefe(gb::Datenbank &db, QString *text = nullptr, const std::function<bool()> &weiter = {});
// Whether every index of the open local database on a table of the program holds that table's
// rows as they are, and nothing else: for each index, a digest of every entry (its columns and
// row ID) that the order of reading leaves alone, summed over the index's entries and over the
// table's rows. A page of another file, or one that a write put in the wrong place, is a sound
// page of its kind, which quick_check reads without a finding; the indexes it did not come with
// tell it. weiter is asked before each statement (false: Ungeprueft).
Befund PruefeIndexe(gb::Datenbank &db, QString *text = nullptr,
                    const std::function<bool()> &weiter = {});
// The same for a file, over a connection of its own that cannot write it.
Befund PruefeDatei(const QString &datei, QString *text = nullptr);
// Before work that writes every page of the open local file (the reorganisation): every page is
// read first, and a damaged file is told (Beschaedigt) instead. True when the work must not run:
// the file is damaged, or read-only in this run.
bool VorDemUmbau();
// What the file system records of a file (device, inode, size, modification and change
// times), as the settings folder keeps it; empty when there is no such file. A file that any
// program writes, or copies or restores over it, gets another one.
QString Abdruck(const QString &datei);

// Checks the file of db (a local database just opened, held by sperre) beside the work on it.
// The statements of db that would write wait until the check has passed, with the progress
// window when they must; when it finds the file damaged, Beschaedigt asks what to do, at the
// next statement that would write or as soon as the program is idle, whichever comes first.
void Begleite(const gb::DatenbankPtr &db, const DBSperre::Sperre &sperre);

// A local file just opened as db (pfad as the connection file is to name it), after its version
// check: pages not read yet are read beside the work (Begleite) unless the file is as this
// program last left it sound and its next read is not due yet; a file found damaged is asked
// about (Beschaedigt), and db and pfad then name what the user goes on with. False when the
// program quits instead.
bool Uebernimm(gb::DatenbankPtr &db, QString &pfad, DBAktualisieren::Seiten seiten,
               const DBSperre::Sperre &sperre);

// The file of db (pfad as the connection file names it, held by sperre) is damaged: nothing is
// ever written into it. Asks: read-only (a readable copy, Rettung::NurLesen), rescue to a new
// database (Rettung::InNeueDatei; the question comes again when none was made), or quit (the
// program quits without writing anything). What the program goes on with, no database for the
// quit; the windows follow the choice (Schreibschutz).
Rettung::Weiter Beschaedigt(const gb::DatenbankPtr &db, const QString &pfad, const QString &befund,
                            const DBSperre::Sperre &sperre);

// Beschaedigt is under way: its question, or the run chosen there with its end box. A document
// handed over meanwhile waits, since its box would come between them.
bool FragtNoch();

// --- Texts ----------------------------------------------------------------------------------

// "^1" the database file.
QString ResBeschaedigt(const QString &kommentar = QString());
QString ResWasTun(const QString &kommentar = QString());
QString ResNurLesen(const QString &kommentar = QString());
QString ResRetten(const QString &kommentar = QString());
QString ResPruefeFortschritt(const QString &kommentar = QString());

} // namespace DBPruefung
