#include "core/db/DBAnlegen.h"

#include "core/db/DBSchema.h"
#include "core/db/DBSchemaNummer.h"
#include "core/db/Hilfsroutinen.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace DBAnlegen {

namespace {

// The filter of the save dialog for a new database file.
QString dateiFilter()
{
    FileTypes::Initialize();
    return FileTypes::DialogFilter(QStringLiteral("Datenbank"));
}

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

bool istOffeneDatei(const QString &pfad)
{
    const gb::DatenbankPtr &offen = GlobaleDaten::Datenbank;
    return offen && offen->IsOpen() && !offen->IstPostgreSQL() && gleicheDatei(pfad, offen->Pfad());
}

// SQLite keeps a hot journal or a write-ahead log beside the file; left over from the file
// being replaced, it would be played into the new database.
bool entferneDatei(const QString &pfad)
{
    for (const char *rest : {"-journal", "-wal", "-shm"}) {
        const QString neben = pfad + QLatin1String(rest);
        if (QFileInfo::exists(neben) && !QFile::remove(neben))
            return false;
    }
    return !QFileInfo::exists(pfad) || QFile::remove(pfad);
}

} // namespace

// ---------------------------------------------------------------------------------------------

QString SetDBTyp(int typ, const QString &sql)
{
    if (typ != gb::DBTyp::PostgreSQL)
        return sql;
    // Whole words only: column names such as DateiPfadAbs hold a type word.
    static const QRegularExpression int64(QStringLiteral("\\bInt64\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dbl(QStringLiteral("\\bDouble\\b(?!\\s+precision\\b)"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blob(QStringLiteral("\\bBlob\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    // A PostgreSQL date column drops the time of day that the program stamps into its dates.
    static const QRegularExpression date(QStringLiteral("\\bDate\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    out.replace(int64, QStringLiteral("decimal"));
    out.replace(dbl, QStringLiteral("double precision"));
    out.replace(blob, QStringLiteral("OID"));
    out.replace(date, QStringLiteral("timestamp"));
    return out;
}

QString AddSQLitePrimary(int typ, const QString &spalten)
{
    if (typ == gb::DBTyp::PostgreSQL)
        return QString();
    return QStringLiteral(", PRIMARY KEY (") + spalten + QLatin1Char(')');
}

void AddPostgreSQLPrimary(gb::Datenbank *db, int typ, const QString &tabelle, bool &fehler)
{
    if (typ != gb::DBTyp::PostgreSQL)
        return;
    const DBSchema::Tabelle &t = DBSchema::Tabelle_(tabelle);
    if (!db || !db->IsOpen())
        throw gb::KeineDatenbank();
    db->TryExecute(QStringLiteral("ALTER TABLE ") + t.name + QStringLiteral(" ADD CONSTRAINT ")
                   + t.name + QStringLiteral("_pKey PRIMARY KEY(id)"));
    if (!fehler)
        fehler = Debug::DBErrorDebug(db);
}

// ---------------------------------------------------------------------------------------------

bool DBAnlegen(int typ)
{
    const QString pfad = Hooks::SaveFile(QString(), QString(), Resourcen::ResDBName(), dateiFilter());
    if (pfad.isEmpty())
        return false;
    if (!DBAnlegen(pfad, typ))
        return false;
    gb::DatenbankPtr neu;
    try {
        neu = gb::Datenbank::OeffneSQLite(GlobaleDaten::DatenbankPfad, false);
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        return false;
    }
    GlobaleDaten::Datenbank = neu;
    return true;
}

bool DBAnlegen(const QString &pfad, int typ)
{
    if (pfad.isEmpty())
        return false;
    // Deleting the file under the open connection would destroy the database in use.
    if (istOffeneDatei(pfad)) {
        Hooks::Message(ResOffeneDB());
        return false;
    }
    if (!entferneDatei(pfad)) {
        Debug::SchreibeDebug(QStringLiteral("DBAnlegen: cannot replace ") + pfad);
        return false;
    }
    gb::DatenbankPtr db;
    try {
        db = gb::Datenbank::OeffneSQLite(pfad, true);
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        return false;
    }
    bool ok = false;
    try {
        ok = DBAnlegen(db.get(), typ);
    } catch (...) {
        db->Close();
        throw;
    }
    db->Close();
    if (!ok)
        return false;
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
    bool ok = DBSchema::Erstelle(db, typ);
    if (ok && typ == gb::DBTyp::PostgreSQL) {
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
    // Only the creation statements decide the outcome; a refused schema row is logged.
    if (!db->Tolerant([&] { DBAktualisieren::SetDBSchema(db); }))
        Debug::DBErrorDebug(db);
    if (!tx.Commit()) {
        Debug::DBErrorDebug(db);
        Hooks::Message(ResAnlegeFehler());
        return false;
    }
    // Written only once the new database exists, so that a failed run leaves the connection
    // file naming the database that is still in use.
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->Speichern();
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
