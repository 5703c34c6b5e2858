#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Dated copies of the open local database file in a backup folder chosen by the user, by hand
// and automatically at quit. A server database has no backup here.
//
// The copy is written under a hidden name first; only when it is complete does it take its
// dated name, and only then are the oldest backups pruned, so that a failed backup (a folder that is
// gone, read-only or full) is reported and removes nothing. The connection is closed around the
// copy and opened again; when it cannot be opened again the program ends, the file intact.
namespace Datensicherung {

// One backup now, asking for the backup folder when none is stored or it is gone. True when a
// backup was written; with sagen the user is told where.
bool Datensicherung(bool sagen = false);
// At quit: a backup when the interval code says one is due.
void AutoDatensicherung();

// Whether a backup is due at the time jetzt (seconds since 1970) after the last one at letzt:
// codes 0 (every time), 1 (a day), 2 (a week), 3 (30 days), anything else never; a last
// backup that lies in the future makes one due whatever the code.
bool IstFaellig(qint64 code, double letzt, double jetzt);

// Copies the open database onto the file ziel in the backup folder and, once the copy holds
// its name, prunes the older backups of the same database so that behalten remain with it;
// records the time of the backup. Every page of the copy is read before it takes its name: a
// copy of a damaged file is removed. False (with a message) when the copy failed or the file is
// damaged; nothing was pruned then.
bool SichereDatei(const QString &ziel, qint64 behalten);

// The backups of the database file name in the folder, oldest first.
QStringList Sicherungen(const QString &dbName, const QString &ordner);
// Deletes the oldest backups so that, with the new one, behalten remain (below 1 counts as 1).
// The new one (when given) is never deleted; without it, room is made for one to come. Files
// that cannot be deleted are passed over.
void LoeschAltSicherungen(const QString &dbName, const QString &ordner, qint64 behalten,
                          const QString &neu = QString());
// Whether a file name counts as a backup of the base name.
bool IsDBDatei(const QString &basis, const QString &dateiName);
// The backup name of the database file name at the given time: base name, "-", YYMMDDhhmm and
// ".rsd".
QString GetZielname(const QString &dbName, const QDateTime &zeit);
bool IsOrdnerVorhanden(const QString &ordner);

// --- Texts ----------------------------------------------------------------------------------

QString ResBackupPrompt(const QString &kommentar = QString());
QString ResBackNichtGefunden(const QString &kommentar = QString());
QString ResBackNichtGewaehlt(const QString &kommentar = QString());
// "^1" the backup file, "^2" the reason.
QString ResBackupFehler(const QString &kommentar = QString());
// "^1" the database file, "^2" the reason.
QString ResWiederOeffnen(const QString &kommentar = QString());
// "^1" the database file.
QString ResBackupBeschaedigt(const QString &kommentar = QString());
// "^1" the database file: the refusal of a read-only run, which names the rescue.
QString ResBackupNurLesen(const QString &kommentar = QString());
// "^1" the backup file.
QString ResBackupGeschrieben(const QString &kommentar = QString());

} // namespace Datensicherung
