#pragma once

#include <QString>

// Copying database files so that the target is never seen half-written: the bytes go to a
// hidden file in the target's folder, which is checked for its full length and flushed to the
// disk, and only then takes the target's name in one rename. A failure leaves the target as it
// was and removes the partial file.
namespace DateiKopie {

// Copies quelle to a new hidden file in zielOrdner and gives its path; empty with the reason in
// fehler when the copy failed (nothing is left behind then), and the system's error number in
// fehlerNr when one was the cause. The new file gets the time of copying as its modification
// time and the source's permissions, the owner's own always.
QString InOrdner(const QString &quelle, const QString &zielOrdner, QString &fehler,
                 int *fehlerNr = nullptr);

// Gives the file at von the name ziel, replacing a file of that name in one step. The blocks of
// the file replaced are freed in the background.
bool Umbenennen(const QString &von, const QString &ziel, QString &fehler);

// Removes the file's name at once and frees its blocks in the background.
bool Entferne(const QString &pfad);

// Both steps: a complete copy of quelle at ziel, or ziel untouched.
bool Kopiere(const QString &quelle, const QString &ziel, QString &fehler,
             int *fehlerNr = nullptr);

// Whether the two paths name the same file: equal without regard to letter case (as the
// program compares paths) or the same file on the disk.
bool GleicheDatei(const QString &a, const QString &b);

} // namespace DateiKopie
