/*
 * Makes dated copies of the open local database file, checks them and prunes older ones.
 * AutoDatensicherung tests the interval and calls Datensicherung, which settles folder and target
 * name and hands over to SichereDatei. There the order is fixed: close the connection, copy under
 * a hidden name, read the copy, rename, prune, reopen, and only then report the outcome. Path,
 * preferences and connection are shared through GlobaleDaten, and the connection is null while the
 * copy runs. GetZielname and IsDBDatei must agree on the name pattern, since pruning finds backups
 * by name alone.
 */
#include "core/dbadmin/Datensicherung.h"

#include "core/dbadmin/DateiKopie.h"
#include "core/dbbase/DBSperre.h"
#include "core/dbbase/DBStoerung.h"
#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/opening/DBPruefung.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "framework/Uhr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace Datensicherung {

namespace {

bool datenbankOffen()
{
    return GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen();
}

QString basisName(const QString &dbName)
{
    // The first dot counts, not the last: "Sammlung.alt.rsd" gives "Sammlung". A name without a
    // dot is its own base.
    const int punkt = dbName.indexOf(QLatin1Char('.'));
    return punkt < 0 ? dbName : dbName.left(punkt);
}

// The folder chooser; the chosen folder is stored at once. Empty when cancelled.
QString waehleOrdner()
{
    const QString ordner = Hooks::SelectFolder(
        ResBackupPrompt(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (ordner.isEmpty())
        return QString();
    // Stored before the folder is tested or a backup is tried, so the choice stays even when the
    // backup then fails.
    GlobaleDaten::VorEin->SetBackupOrdnerPfad(QDir::toNativeSeparators(ordner));
    return ordner;
}

double jetzt()
{
    return double(Uhr::Jetzt().toSecsSinceEpoch());
}

// A damaged file makes no backup, and what a read-only run reads of it must not push out an
// older, sound one either: said with the way on, the rescue into a new database.
bool nurLesenVerweigert()
{
    if (!Schreibschutz::Aktiv())
        return false;
    // The program's name is put in first and the path last, so characters in the path are not
    // taken for placeholders.
    Hooks::Message(
        Programm::MitName(ResBackupNurLesen())
            .replace(QStringLiteral("^1"), QDir::toNativeSeparators(GlobaleDaten::DatenbankPfad)));
    return true;
}

} // namespace

// The parameter jetzt hides the helper of that name, so the result depends on the arguments alone
// and not on the clock.
bool IstFaellig(qint64 code, double letzt, double jetzt)
{
    const double vergangen = jetzt - letzt;
    // A negative span means the clock was set back since the last backup. Without this test, codes
    // 1 to 3 would hold off backups until the clock had caught up.
    if (vergangen < 0)
        return true;
    switch (code) {
    case 0:
        return true;
    case 1:
        // Strictly more than the interval: after exactly 86400 seconds no backup is due, after
        // 86401 one is.
        return vergangen > 86400;
    case 2:
        return vergangen > 604800;
    case 3:
        return vergangen > 2592000;
    default:
        return false;
    }
}

bool IsDBDatei(const QString &basis, const QString &dateiName)
{
    if (!dateiName.startsWith(basis, Qt::CaseInsensitive))
        return false;
    QString rest = dateiName;
    // At most one ending is cut off, and a name without either ending is still tested.
    if (rest.endsWith(QLatin1String(".vdb"), Qt::CaseInsensitive)
        || rest.endsWith(QLatin1String(".rsd"), Qt::CaseInsensitive))
        rest.chop(4);
    // Eleven is one separator and the ten digits of the time. For the base "Sammlung" (8
    // characters), "Sammlung-2405171230.rsd" has 19 left after the ending and passes, while
    // "Sammlung2-2405171230.rsd" has 20 and belongs to another database. The exact length also
    // ensures that the ten characters taken below lie behind the base.
    if (rest.size() != basis.size() + 11)
        return false;
    return StringUtils::IstPositivZahl(rest.right(10));
}

QString GetZielname(const QString &dbName, const QDateTime &zeit)
{
    // Year first and fixed width, so that sorting by name is sorting by time. The minute is the
    // finest step: a second backup within the same minute gets the same name and replaces the
    // first.
    return basisName(dbName) + QLatin1Char('-') + zeit.toString(QStringLiteral("yyMMddHHmm"))
        + QStringLiteral(".rsd");
}

bool IsOrdnerVorhanden(const QString &ordner)
{
    return !ordner.isEmpty() && QFileInfo(ordner).isDir();
}

QStringList Sicherungen(const QString &dbName, const QString &ordner)
{
    const QString basis = basisName(dbName);
    QStringList pfade;
    const QDir dir(ordner);
    // Hidden files are not listed, as QDir::Hidden is not asked for, and a folder that does not
    // exist gives an empty list.
    for (const QFileInfo &fi : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (IsDBDatei(basis, fi.fileName()))
            pfade << QDir::toNativeSeparators(fi.absoluteFilePath());
    }
    // The program's own names sort oldest first.
    std::sort(pfade.begin(), pfade.end());
    return pfade;
}

void LoeschAltSicherungen(const QString &dbName, const QString &ordner, qint64 behalten,
                          const QString &neu)
{
    behalten = qMax<qint64>(behalten, 1);
    QStringList pfade = Sicherungen(dbName, ordner);
    // Compared as text, so the path is brought to the same absolute, native form that Sicherungen
    // returns. The new file is taken out before counting and can therefore not be among those
    // deleted.
    pfade.removeAll(QDir::toNativeSeparators(QFileInfo(neu).absoluteFilePath()));
    // The 1 added stands for the new backup. With 5 older ones and behalten 3, 5 - 3 + 1 = 3 are
    // deleted, and 2 remain beside the new one. With fewer older ones than behalten the number is
    // zero or negative and the loop does not run.
    const qint64 zuviel = pfade.size() - behalten + 1;
    for (qint64 i = 0; i < zuviel; ++i) {
        if (!QFile::remove(pfade.at(int(i))))
            Debug::SchreibeDebug(QStringLiteral("Sicherung nicht gelöscht: ") + pfade.at(int(i)));
    }
}

bool SichereDatei(const QString &ziel, qint64 behalten)
{
    const QString dbPfad = GlobaleDaten::DatenbankPfad;
    if (nurLesenVerweigert())
        return false;
    const QString ordner = QFileInfo(ziel).absolutePath();
    SyncDienst::Sperre belegt;
    Fortschritt::Sichtbar fenster;
    Fortschritt::Fortschritt().SetzeStart(QStringLiteral("Daten werden gesichert..."), 0);

    // The lock stays ours while the connection is closed, so no other copy takes the file.
    const auto sperre = DBSperre::Nimm(dbPfad);
    // Held beyond the closing because the reopened connection takes over its write protection
    // further down.
    const gb::DatenbankPtr alt = GlobaleDaten::OffeneDatenbank();
    if (alt)
        alt->Close();
    // While this is null, datenbankOffen says no, so a backup requested in the meantime returns at
    // its first test.
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);

    QString fehler;
    // The copy is made in the target's own folder, so giving it the final name is a rename within
    // that folder and not a second copy.
    const QString neu = DateiKopie::InOrdner(dbPfad, ordner, fehler);
    // Every page of the copy is read before it takes its name: a copy of a damaged file must
    // never push out an older, sound backup.
    const DBPruefung::Befund befund
        = neu.isEmpty() ? DBPruefung::Befund::Ungeprueft : DBPruefung::PruefeDatei(neu, &fehler);
    // The rename is tried only for a copy found sound; one that could not be checked is dropped
    // like a damaged one. Pruning waits for the rename, so that older backups go only once the new
    // one has its name.
    bool ok = befund == DBPruefung::Befund::Heil && DateiKopie::Umbenennen(neu, ziel, fehler);
    if (ok)
        LoeschAltSicherungen(QFileInfo(dbPfad).fileName(), ordner, behalten, ziel);
    else if (!neu.isEmpty())
        QFile::remove(neu);

    // Reopened whatever became of the copy and before the outcome is reported, so that the returns
    // further down leave the program with an open database.
    gb::DatenbankPtr offen;
    try {
        offen = gb::Datenbank::OeffneSQLite(dbPfad, false);
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        Hooks::Message(Programm::MitName(StringUtils::ErsetzeText(ResWiederOeffnen(),
                                                                  QDir::toNativeSeparators(dbPfad),
                                                                  DBStoerung::Text(e))),
                       e.message());
        // The open database stays null here, so AutoDatensicherung does nothing if it is called
        // during the quit requested now.
        GlobaleDaten::ForceQuit = true;
        Hooks::RequestQuit();
        return false;
    }
    // The lock taken before the closing passes to the new connection, provided one was obtained.
    if (sperre && *sperre)
        offen->HalteSperre(*sperre);
    if (alt)
        offen->UebernimmSchreibschutz(*alt);
    GlobaleDaten::SetzeOffeneDatenbank(offen);

    // A damaged file has a message of its own; the reason found by the check goes to the debug log
    // only.
    if (befund == DBPruefung::Befund::Beschaedigt) {
        Debug::SchreibeDebug(QStringLiteral("Keine Datensicherung, Datenbank beschädigt: ")
                             + fehler);
        Hooks::Message(Programm::MitName(ResBackupBeschaedigt())
                           .replace(QStringLiteral("^1"), QDir::toNativeSeparators(dbPfad)));
        return false;
    }
    if (!ok) {
        Debug::SchreibeDebug(QStringLiteral("Datensicherung fehlgeschlagen: ") + fehler);
        // The system's words of a failed copy are the user's; the database's of a failed check
        // go to the details.
        const bool geprueft = neu.isEmpty() || befund != DBPruefung::Befund::Ungeprueft;
        // The reason stands in the message itself when the copying failed (neu is empty) or the
        // rename of a sound copy did. When a copy exists but could not be checked, the message
        // carries a general text and the reason moves to the details.
        Hooks::Message(StringUtils::ErsetzeText(ResBackupFehler(), QDir::toNativeSeparators(ziel),
                                                geprueft ? fehler : DBStoerung::ResAbgelehnt()),
                       geprueft ? QString() : fehler);
        return false;
    }
    Debug::SchreibeDebug(QStringLiteral("Datensicherung: ") + QDir::toNativeSeparators(ziel));
    // Recorded on success only, so a failed backup does not restart the interval and stays due.
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetLetztDatensicherung(jetzt());
    return true;
}

bool Datensicherung(bool sagen)
{
    // The order matters: DB() is asked for its type only once a database is known to be open.
    if (!datenbankOffen() || Dialekt::IstServer(GlobaleDaten::DB()) || !GlobaleDaten::VorEin)
        return false;
    // Before any folder is asked for: none would take a backup.
    if (nurLesenVerweigert())
        return false;
    QString ordner = GlobaleDaten::VorEin->GetBackupOrdnerPfad();
    if (ordner.isEmpty()) {
        Hooks::Message(ResBackNichtGewaehlt());
        ordner = waehleOrdner();
        if (ordner.isEmpty())
            return false;
    }
    if (!IsOrdnerVorhanden(ordner)) {
        Hooks::Message(ResBackNichtGefunden());
        ordner = waehleOrdner();
        // Also covers a cancelled chooser, since an empty path does not count as a folder.
        if (!IsOrdnerVorhanden(ordner))
            return false;
    }
    const QString name = QFileInfo(GlobaleDaten::DatenbankPfad).fileName();
    const QString ziel = QDir(ordner).filePath(GetZielname(name, Uhr::Jetzt()));
    if (!SichereDatei(ziel, GlobaleDaten::VorEin->GetMaxBackup()))
        return false;
    if (sagen)
        Hooks::Message(
            ResBackupGeschrieben().replace(QStringLiteral("^1"), QDir::toNativeSeparators(ziel)));
    return true;
}

void AutoDatensicherung()
{
    if (!GlobaleDaten::VorEin || !datenbankOffen() || Dialekt::IstServer(GlobaleDaten::DB()))
        return;
    // A file opened read-only is damaged and unchanged: nothing to back up, and its copy would
    // be refused anyway.
    if (Schreibschutz::Aktiv())
        return;
    // With code 0 this makes a backup at each call. A successful one is silent, as sagen is false
    // by default, but failures and a missing folder still bring up their messages and the folder
    // chooser.
    if (IstFaellig(GlobaleDaten::VorEin->GetDatensicherung(),
                   GlobaleDaten::VorEin->GetLetztDatensicherung(), jetzt()))
        Datensicherung();
}

// ---- Texts -----------------------------------------------------------------------------------

QString ResBackupPrompt(const QString &)
{
    // The English text is the key for the translation and the last argument tells equal texts
    // apart; changing either one detaches the existing translations. The functions below work in
    // the same way, and their parameter is unused.
    return QCoreApplication::translate("Datensicherung",
                                       "Please choose the folder for the backup",
                                       "ResBackupPrompt");
}

QString ResBackNichtGefunden(const QString &)
{
    return QCoreApplication::translate("Datensicherung",
                                       "It was not possible to find the folder with the backup "
                                       "files.\n\nPlease select now the backup folder.",
                                       "ResBackNichtGefunden");
}

QString ResBackNichtGewaehlt(const QString &)
{
    return QCoreApplication::translate(
        "Datensicherung",
        "There was no backup-folder chosen.\n\nPlease select now the backup folder.",
        "ResBackNichtGewaehlt");
}

QString ResBackupFehler(const QString &)
{
    // The last sentence holds because SichereDatei prunes only after a successful rename, and such
    // a run does not reach this message.
    return QCoreApplication::translate(
        "Datensicherung",
        "The backup could not be written to ^1.\n\n^2\n\nNo older backup was deleted.",
        "ResBackupFehler");
}

QString ResWiederOeffnen(const QString &)
{
    return QCoreApplication::translate(
        "Datensicherung",
        "After the backup the database ^1 could not be opened again.\n\n^2\n\nThe file is "
        "unchanged. ^P is now terminated; please start it again.",
        "ResWiederOeffnen");
}

QString ResBackupBeschaedigt(const QString &)
{
    return QCoreApplication::translate(
        "Datensicherung",
        "The database ^1 is damaged: a part of it cannot be read.\n\nNo backup was made of it, "
        "and no older backup was deleted.",
        "ResBackupBeschaedigt");
}

QString ResBackupNurLesen(const QString &)
{
    return QCoreApplication::translate(
        "Datensicherung",
        "The database ^1 is damaged, and ^P has it open read-only in this run: no backup is made "
        "of it, and no older backup is deleted.\n\nFile > Rescue to a New Database... reads "
        "everything that can still be read into a new database, which ^P goes on with and can "
        "back up.",
        "ResBackupNurLesen");
}

QString ResBackupGeschrieben(const QString &)
{
    return QCoreApplication::translate(
        "Datensicherung", "The backup of the database was written to ^1.", "ResBackupGeschrieben");
}

} // namespace Datensicherung
