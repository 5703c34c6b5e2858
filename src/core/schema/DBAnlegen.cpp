#include "core/schema/DBAnlegen.h"

#include "core/dbbase/DBSperre.h"
#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "core/schema/DBSchemaNummer.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace DBAnlegen {

namespace {

// Two names of one file; for a file that does not exist yet only the absolute paths count.
bool gleicheDatei(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo fa(a);
    const QFileInfo fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

// SQLite keeps a hot journal or a write-ahead log beside the file; left over from the file
// being replaced, it would be played into the new database.
bool entferneNebendateien(const QString &pfad)
{
    for (const char *rest : {"-journal", "-wal", "-shm"}) {
        const QString neben = pfad + QLatin1String(rest);
        if (QFileInfo::exists(neben) && !QFile::remove(neben))
            return false;
    }
    return true;
}

} // namespace

bool IstOffeneDatei(const QString &pfad)
{
    const gb::DatenbankPtr &offen = GlobaleDaten::OffeneDatenbank();
    // A read-only run of a damaged file shows a copy of it: the file itself is in use too.
    return offen && offen->IsOpen() && Dialekt::IstDatei(*offen)
        && (gleicheDatei(pfad, offen->Pfad()) || gleicheDatei(pfad, GlobaleDaten::DatenbankPfad));
}

QString NeuerName(const QString &pfad)
{
    QTemporaryFile t(QFileInfo(pfad).absoluteDir().filePath(QStringLiteral(".neu-XXXXXX.rsd")));
    t.setAutoRemove(false);
    if (!t.open())
        return QString();
    t.close();
    return t.fileName();
}

bool Ersetze(const QString &neu, const QString &pfad)
{
    if (!entferneNebendateien(neu) || !entferneNebendateien(pfad))
        return false;
    // The temporary name is made for its owner alone; the database gets the old file's
    // permissions, or those a new file usually has.
    const QFileDevice::Permissions rechte = QFileInfo::exists(pfad)
        ? QFile::permissions(pfad)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(neu, rechte);
    std::error_code fehler;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(neu).toStdString()),
                            std::filesystem::path(QFile::encodeName(pfad).toStdString()),
                            fehler);
    if (fehler)
        Debug::SchreibeDebug(QStringLiteral("DBAnlegen: ")
                             + QString::fromLocal8Bit(fehler.message().c_str()));
    return !fehler;
}

// ---------------------------------------------------------------------------------------------

QString SetDBTyp(int typ, const QString &sql)
{
    return Dialekt::Spaltentypen(typ, sql);
}

QString AddSQLitePrimary(int typ, const QString &spalten)
{
    return Dialekt::SchluesselInTabelle(typ, spalten);
}

// ---------------------------------------------------------------------------------------------

bool DBAnlegen(const QString &pfad, int typ)
{
    if (pfad.isEmpty())
        return false;
    // Replacing the file under the open connection would destroy the database in use.
    if (IstOffeneDatei(pfad)) {
        Hooks::Message(ResOffeneDB());
        return false;
    }
    const auto sperre = DBSperre::Nimm(pfad);
    if (!sperre) {
        DBSperre::MeldeZweiteKopie(pfad, bool(GlobaleDaten::OffeneDatenbank()));
        return false;
    }
    // The new database is made under another name and takes the old file's place only when
    // it is complete: a failure leaves the old file as it was.
    const QString neu = NeuerName(pfad);
    if (neu.isEmpty()) {
        Debug::SchreibeDebug(QStringLiteral("DBAnlegen: no temporary file beside ") + pfad);
        return false;
    }
    bool ok = false;
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(neu, true);
        try {
            ok = DBAnlegen(db.get(), typ);
        } catch (...) {
            db->Close();
            throw;
        }
        db->Close();
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        ok = false;
    } catch (...) {
        QFile::remove(neu);
        throw;
    }
    if (!ok || !Ersetze(neu, pfad)) {
        if (ok)
            Debug::SchreibeDebug(QStringLiteral("DBAnlegen: cannot replace ") + pfad);
        entferneNebendateien(neu);
        QFile::remove(neu);
        return false;
    }
    GlobaleDaten::DatenbankPfad = QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
    return true;
}

bool DBAnlegen(gb::Datenbank *db, int typ)
{
    if (!db || !db->IsOpen())
        throw gb::KeineDatenbank();

    // A database in use would get its presets, categories and list columns a second time.
    const QStringList vorhanden = DBSchema::VorhandeneTabellen(db);
    if (!vorhanden.isEmpty()) {
        Debug::SchreibeDebug(QStringLiteral("DBAnlegen: the database already holds ")
                             + vorhanden.join(QStringLiteral(", ")));
        Hooks::Message(ResAnlegeFehler());
        return false;
    }

    gb::Transaktion tx(*db);
    // Nobody else uses the new database yet: its seed rows take their IDs from its counter in
    // memory instead of a round trip to a server or a write of the file's counter per row.
    const Hilfsroutinen::IDsAusSpeicher ausSpeicher(*db);
    bool ok = DBSchema::Erstelle(db, typ);
    if (ok && Dialekt::HatSequenzen(typ)) {
        // The server's shared ID mark belongs to every server database from its start.
        try {
            Hilfsroutinen::ErzeugeIDSequenz(*db);
        } catch (const gb::DBFehler &) {
            ok = !Debug::DBErrorDebug(db);
        }
    }
    if (!ok) {
        // Roll back rather than leave a half-made database that looks complete.
        if (!Hooks::QuitRequested())
            Hooks::Message(ResAnlegeFehler());
        return false;
    }
    VorgabeInit(db);
    // A locked database has made the program quit: nothing more is to be written.
    if (Hooks::QuitRequested())
        return false;
    // Whoever takes the next ID, another client of the server too, starts above the seed's.
    Hilfsroutinen::SpeichereUniqueID(*db);
    // Only the creation statements decide the outcome; a refused schema row is logged.
    if (!db->Tolerant([&] { DBAktualisieren::SetDBSchema(db); }))
        Debug::DBErrorDebug(db);
    if (!tx.Commit()) {
        Debug::DBErrorDebug(db);
        Hooks::Message(ResAnlegeFehler());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

QString ResAnlegeFehler()
{
    return QCoreApplication::translate("DBAnlegen", "Imposible to create database",
                                       "ResAnlegeFehler");
}

QString ResNoDB(const QString &)
{
    return QCoreApplication::translate("DBAnlegen", "You selected no valid database", "ResNoDB");
}

QString ResOffeneDB()
{
    return QCoreApplication::translate(
        "DBAnlegen",
        "The chosen file is the database in use and cannot be replaced by a new one.\r\rPlease "
        "choose another name for the new database.",
        "ResOffeneDB");
}

} // namespace DBAnlegen
