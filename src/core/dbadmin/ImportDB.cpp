#include "core/dbadmin/ImportDB.h"

#include "core/dbadmin/DateiKopie.h"
#include "core/dbbase/DBSperre.h"
#include "core/dbbase/Dialekt.h"
#include "core/opening/DBAktualisierenPruefung.h"
#include "core/opening/DBPruefung.h"
#include "core/opening/DBWechsel.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBSchemaNummer.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace ImportDB {

namespace {

QString nativ(const QString &pfad)
{
    return QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
}

void melde(const QString &text)
{
    Hooks::Message(Programm::MitName(text));
}

void meldeKeineDatenbank(const QString &gewaehlt)
{
    melde(StringUtils::ErsetzeText(DBAktualisieren::ResKeineDatenbank(), nativ(gewaehlt)));
}

// Removes the file on every way out unless it was taken over.
struct Aufraeumen
{
    QString pfad;
    ~Aufraeumen()
    {
        if (!pfad.isEmpty())
            QFile::remove(pfad);
    }
};

// A file that begins as every SQLite database does.
bool istSqlite(const QString &datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3", 16);
}

// What the chosen file's copy is, read without writing to it: true when the version check may
// run on it. A refusal here shows its message and leaves the program running, as nothing has
// been touched yet.
bool kopieBrauchbar(const QString &kopie, const QString &gewaehlt)
{
    if (!istSqlite(kopie)) {
        melde(StringUtils::ErsetzeText(ResKeineProgrammDatenbank(), nativ(gewaehlt)));
        return false;
    }
    // Every page of the copy is read: a damaged file must never take the open one's place. What
    // the user can do with it is what opening it offers.
    if (!DBAktualisieren::IstVollstaendig(kopie)
        || DBPruefung::PruefeDatei(kopie) == DBPruefung::Befund::Beschaedigt) {
        melde(StringUtils::ErsetzeText(ResBeschaedigt(), nativ(gewaehlt)));
        return false;
    }
    qint64 schema = 0;
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(kopie, false);
        if (!db->Tabellen().contains(QStringLiteral("voreinstellung"))) {
            melde(StringUtils::ErsetzeText(ResKeineProgrammDatenbank(), nativ(gewaehlt)));
            return false;
        }
        schema = DBAktualisieren::GetDBSchema(db.get());
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        meldeKeineDatenbank(gewaehlt);
        return false;
    }
    if (schema > DBAktualisieren::AktuellesSchema) {
        melde(DBAktualisieren::ResFehlerNeuer());
        return false;
    }
    if (schema < 17) {
        melde(DBAktualisieren::ResKeinUpdate());
        return false;
    }
    return true;
}

// Another computer's phone sync settings, which earlier versions kept in the database, stay
// behind with the file they came from.
bool ohneSyncFelder(const QString &kopie)
{
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(kopie, false);
        QStringList felder;
        gb::RowSet rs = db->SQLSelect(QStringLiteral("SELECT DISTINCT Feld FROM Voreinstellung"));
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            const QString feld = rs.Text(QStringLiteral("Feld"));
            if (Voreinstellungen::IstSyncFeld(feld))
                felder << feld;
        }
        rs.Close();
        for (const QString &feld : std::as_const(felder))
            db->SQLExecute(QStringLiteral("DELETE FROM Voreinstellung WHERE Feld = ?"), {feld});
        db->Close();
        return true;
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        return false;
    }
}

// The upgrade of the copy keeps a backup of it beside it; the chosen file itself is untouched,
// so that backup is of no use.
void entferneSicherungenDerKopie(const QString &kopie)
{
    const QFileInfo fi(kopie);
    const QString anfang = fi.completeBaseName() + QLatin1Char('-');
    const QDir dir = fi.absoluteDir();
    for (const QString &name : dir.entryList({anfang + QLatin1Char('*')},
                                             QDir::Files | QDir::Hidden)) {
        if (name != fi.fileName())
            QFile::remove(dir.filePath(name));
    }
}

// The safety copy of the closed database: a second name for the same bytes where the file
// system has hard links, else a full copy; either way complete before the database's name is
// given to the new file.
bool legeSicherungAn(const QString &dbPfad, const QString &sicherung, QString &fehler)
{
    QFile::remove(sicherung);
    if (QFileInfo::exists(sicherung)) {
        fehler = QStringLiteral("cannot replace ") + nativ(sicherung);
        return false;
    }
    const bool verknuepft = ::link(QFile::encodeName(dbPfad).constData(),
                                   QFile::encodeName(sicherung).constData())
        == 0;
    if (!verknuepft && !DateiKopie::Kopiere(dbPfad, sicherung, fehler))
        return false;
    if (QFileInfo(sicherung).size() != QFileInfo(dbPfad).size()) {
        QFile::remove(sicherung);
        fehler = QStringLiteral("size differs");
        return false;
    }
    return true;
}

gb::DatenbankPtr oeffne(const QString &pfad)
{
    try {
        return gb::Datenbank::OeffneSQLite(pfad, false);
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        return nullptr;
    }
}

// The old file is back at its path; the program ends so that the next start opens it.
void stelleWiederHer(const QString &dbPfad, const QString &sicherung)
{
    if (GlobaleDaten::OffeneDatenbank())
        GlobaleDaten::OffeneDatenbank()->Close();
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    QString fehler;
    if (!DateiKopie::Kopiere(sicherung, dbPfad, fehler))
        Debug::SchreibeDebug(QStringLiteral("Wiederherstellung fehlgeschlagen: ") + fehler);
    melde(ResImportFehler());
    GlobaleDaten::ForceQuit = true;
    Hooks::RequestQuit();
}

} // namespace

QString SicherungsPfad(const QString &dbPfad)
{
    // Within the file's name: a folder named like a database must not move the copy elsewhere.
    const int anfang = qMax(dbPfad.lastIndexOf(QLatin1Char('/')),
                            dbPfad.lastIndexOf(QDir::separator()))
        + 1;
    const int stelle = dbPfad.indexOf(QLatin1String(".rsd"), anfang, Qt::CaseInsensitive);
    if (stelle < 0)
        return dbPfad + QStringLiteral(".rba");
    QString pfad = dbPfad;
    return pfad.replace(stelle, 4, QStringLiteral(".rba"));
}

void Importieren()
{
    if (!GlobaleDaten::OffeneDatenbank() || !GlobaleDaten::OffeneDatenbank()->IsOpen()
        || Dialekt::IstServer(*GlobaleDaten::OffeneDatenbank()) || DBWechsel::Beendet())
        return;
    if (Hooks::Question(ResImportNachricht(), ResImportErklaerung(),
                        {Resourcen::ResOK(), Resourcen::ResAbbrechen()})
        != 0)
        return;
    FileTypes::Initialize();
    const QString gewaehlt = Hooks::OpenFile(QString(), DBWechsel::DialogOrdner(),
                                             FileTypes::DialogFilter(QStringLiteral("Datenbank")));
    if (gewaehlt.isEmpty())
        return;
    const QString dbPfad = GlobaleDaten::DatenbankPfad;
    if (DateiKopie::GleicheDatei(gewaehlt, dbPfad)) {
        melde(ResGleichDatei());
        return;
    }
    const QFileInfo fi(gewaehlt);
    if (!fi.isFile()) {
        meldeKeineDatenbank(gewaehlt);
        return;
    }
    if (DBAktualisieren::IstBackupName(fi.fileName(), fi.lastModified().date())) {
        melde(DBAktualisieren::ResBackupAusgewaehlt());
        return;
    }
    // Root may read it anyway; the bits say what the user meant.
    if (!(fi.permissions() & QFileDevice::WriteOwner)) {
        melde(StringUtils::ErsetzeText(ResGewaehltSchreibgeschuetzt(), nativ(gewaehlt)));
        return;
    }

    SyncDienst::Sperre belegt;
    QString fehler;
    Aufraeumen kopie{DateiKopie::InOrdner(gewaehlt, QFileInfo(dbPfad).absolutePath(), fehler)};
    if (kopie.pfad.isEmpty()) {
        melde(StringUtils::ErsetzeText(ResKopieFehler(), nativ(gewaehlt), fehler));
        return;
    }
    if (!kopieBrauchbar(kopie.pfad, gewaehlt))
        return;
    // Upgrades and stamps the copy; a refusal that ends the program leaves the open database
    // as it was.
    bool geprueft = false;
    try {
        geprueft = DBAktualisieren::Versionspruefung(kopie.pfad);
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        meldeKeineDatenbank(gewaehlt);
    }
    entferneSicherungenDerKopie(kopie.pfad);
    if (!geprueft || DBWechsel::Beendet())
        return;
    if (!ohneSyncFelder(kopie.pfad)) {
        meldeKeineDatenbank(gewaehlt);
        return;
    }

    // From here on the open database is replaced, unless a window the user keeps stops it
    // while the open file is still untouched.
    if (!DBWechsel::FensterFreigeben())
        return;
    if (const auto &fenster = DBWechsel::AktuelleOberflaeche().FensterSchliessen)
        fenster();
    const auto sperre = DBSperre::Nimm(dbPfad);
    gb::DatenbankPtr alt = GlobaleDaten::OffeneDatenbank();
    if (alt)
        alt->Close();
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);

    const QString sicherung = SicherungsPfad(dbPfad);
    const auto zurueck = [&](const QString &grund) {
        // Nothing has been replaced: the old file goes on in use.
        Debug::SchreibeDebug(QStringLiteral("Import abgebrochen: ") + grund);
        melde(StringUtils::ErsetzeText(ResKopieFehler(), nativ(gewaehlt), grund));
        gb::DatenbankPtr wieder = oeffne(dbPfad);
        if (!wieder) {
            melde(ResImportFehler());
            GlobaleDaten::ForceQuit = true;
            Hooks::RequestQuit();
            return;
        }
        if (sperre && *sperre)
            wieder->HalteSperre(*sperre);
        if (alt)
            wieder->UebernimmSchreibschutz(*alt);
        GlobaleDaten::SetzeOffeneDatenbank(wieder);
        if (const auto &liste = DBWechsel::AktuelleOberflaeche().Aktualisiere)
            liste();
    };
    if (!legeSicherungAn(dbPfad, sicherung, fehler)) {
        zurueck(fehler);
        return;
    }
    if (!DateiKopie::Umbenennen(kopie.pfad, dbPfad, fehler)) {
        QFile::remove(sicherung);
        zurueck(fehler);
        return;
    }
    kopie.pfad.clear();

    gb::DatenbankPtr neu = oeffne(dbPfad);
    if (!neu) {
        stelleWiederHer(dbPfad, sicherung);
        return;
    }
    GlobaleDaten::SetzeOffeneDatenbank(neu);
    GlobaleDaten::DatenbankPfad = nativ(dbPfad);
    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
    bool ok = false;
    try {
        ok = DBAktualisieren::AktualisiereDB(neu.get(), gb::DBTyp::SQLite);
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
    }
    if (!ok) {
        // A refusal of the driver has begun the quit already; the old file goes back first.
        GlobaleDaten::ForceQuit = false;
        stelleWiederHer(dbPfad, sicherung);
        return;
    }
    // The imported file has taken the name: the same lock now holds it instead of the old one.
    DBSperre::Nimm(dbPfad);
    if (sperre && *sperre)
        neu->HalteSperre(*sperre);
    DateiKopie::Entferne(sicherung);

    Voreinstellungen::Speichern();
    // Both lookups go, the preset texts too: they are the old file's records.
    DBWechsel::NachWechsel();
    if (const auto &liste = DBWechsel::AktuelleOberflaeche().Aktualisiere)
        liste();
}

// ---- Texts -----------------------------------------------------------------------------------

QString ResImportNachricht(const QString &)
{
    return QCoreApplication::translate(
        "ImportDB", "Do you wants to overwrite the internal database?", "ResImportNachricht");
}

QString ResImportErklaerung(const QString &)
{
    return QCoreApplication::translate(
        "ImportDB", "This deletes all entries of the internal database.", "ResImportErklaerung");
}

QString ResGleichDatei(const QString &)
{
    return QCoreApplication::translate(
        "ImportDB",
        "Current database chosen\n\nThe chosen database is already in use by ^P. You cannot "
        "import it.\n\nPlease choose another file.",
        "ResGleichDatei");
}

QString ResImportFehler(const QString &)
{
    return QCoreApplication::translate(
        "ImportDB",
        "Error reading the selected file. \n\nThe selected file could not be read. Therefore, "
        "the last used database is restored. \n\nIn order for ^P to use the previous "
        "database, ^P is now terminated. Please start it again.",
        "ResImportFehler");
}

QString ResBeschaedigt(const QString &)
{
    return QCoreApplication::translate(
        "ImportDB",
        "The file ^1 is damaged: a part of it cannot be read. It has not been imported, and the "
        "database in use has not been changed.\n\nOpen it with File > Database > Local "
        "database > Open...: ^P then offers to open it read-only, to look at the collection and "
        "export what can still be read, or to rescue it to a new database.",
        "ResBeschaedigt");
}

QString ResKeineProgrammDatenbank(const QString &)
{
    return QCoreApplication::translate(
        "ImportDB",
        "The file ^1 is not a database of ^P. It has not been imported, and the database in use "
        "has not been changed.",
        "ResKeineProgrammDatenbank");
}

QString ResGewaehltSchreibgeschuetzt(const QString &)
{
    return QCoreApplication::translate(
        "ImportDB",
        "The file ^1 is write protected.\n\nPlease remove the write protection and choose it "
        "again. The database in use has not been changed.",
        "ResGewaehltSchreibgeschuetzt");
}

QString ResKopieFehler(const QString &)
{
    return QCoreApplication::translate(
        "ImportDB",
        "The file ^1 could not be imported:\n\n^2\n\nThe database in use has not been changed.",
        "ResKopieFehler");
}

} // namespace ImportDB
