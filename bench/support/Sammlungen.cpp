/*
 * Makes the benchmark collections once and hands them out as local files or PostgreSQL databases.
 * A collection is built locally and marked by a BenchFertig row as its last step; a server
 * database is copied from that file. Either is reused only when fertig() finds the mark. Oeffne()
 * and OeffneDatei() then enter the opened database and its settings in GlobaleDaten, and the
 * returned Offen takes them out again.
 */
#include "support/Sammlungen.h"

#include "support/BenchBestand.h"
#include "support/ModellFabrik.h"

#include "core/dbadmin/DBKopieren.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchema.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include <cmath>

namespace Sammlungen {

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Modelle with its columns in the order of the schema, pictures among them, as every file had
// it before.
void alteFolge(gb::Datenbank &db)
{
    const DBSchema::Tabelle &t = DBSchema::Tabelle_(s("Modelle"));
    QStringList defs;
    for (const DBSchema::Spalte &sp : t.spalten)
        defs << sp.name + QLatin1Char(' ') + sp.typ;
    // This discards the rows, so it must run before the models are filled in. The indexes go with
    // the table and are made anew below.
    db.SQLExecute(s("DROP TABLE Modelle"));
    db.SQLExecute(DBAnlegen::SetDBTyp(gb::DBTyp::SQLite,
                                      s("Create Table Modelle (") + defs.join(s(", "))
                                          + s(", PRIMARY KEY (ID))")));
    for (const DBSchema::Index &i : t.indexe)
        db.SQLExecute(DBSchema::CreateIndex(t, i, gb::DBTyp::SQLite));
}

// Looks for the table first, so that the count is not asked of a database without it.
bool fertig(gb::Datenbank &db)
{
    return db.Tabellen().contains(s("voreinstellung"))
        && db.SelectWert(s("SELECT COUNT(*) FROM Voreinstellung WHERE Feld = 'BenchFertig'"))
               .toInt()
        == 1;
}

} // namespace

QString Ordner()
{
    const QString o = qEnvironmentVariableIsEmpty("GB_BENCH_DIR")
        ? s("/tmp/gb-bench")
        : qEnvironmentVariable("GB_BENCH_DIR");
    QDir().mkpath(o);
    return o;
}

// Starts from 1.5 bytes per pixel: 100 KB gives a side of 261. The fixed seed gives the same noise
// at each call, so a given side has the same pixels.
QByteArray Jpeg(int kb)
{
    // Noise compresses hardly at all: the side follows from the size wanted.
    int seite = int(std::sqrt(kb * 1024.0 / 1.5));
    QByteArray daten;
    for (int versuch = 0; versuch < 4; ++versuch) {
        QImage bild(seite, seite, QImage::Format_RGB32);
        QRandomGenerator zufall(42);
        for (int y = 0; y < seite; ++y) {
            auto *zeile = reinterpret_cast<quint32 *>(bild.scanLine(y));
            for (int x = 0; x < seite; ++x)
                zeile[x] = 0xff000000u | (zufall.generate() & 0x00ffffffu);
        }
        daten.clear();
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "JPEG", 85);
        const double verhaeltnis = kb * 1024.0 / double(daten.size());
        if (std::abs(verhaeltnis - 1.0) < 0.03)
            break;
        // The size grows with the area, so the side grows with the root: at 80 KB instead of 100
        // the ratio is 1.25, and 261 becomes 291. After four tries the last result is taken, even
        // if it is more than 3 percent off.
        seite = int(seite * std::sqrt(verhaeltnis));
    }
    return daten;
}

// Builds under another name and renames at the end, so an interrupted run leaves no half-filled
// file under the final name. A finished file is returned as it is: after a change to fuelle,
// delete the old file to see the effect.
QString Datei(const QString &name, const std::function<void(gb::Datenbank &)> &fuelle)
{
    const QString pfad = QDir(Ordner()).filePath(name + s(".rsd"));
    if (QFile::exists(pfad) && fertig(*gb::Datenbank::OeffneSQLite(pfad, false)))
        return pfad;
    const QString teil = pfad + s(".teil");
    QFile::remove(teil);
    // SQLite could take a journal left by an interrupted run as belonging to the new file and roll
    // it back into it.
    QFile::remove(teil + s("-journal"));
    {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(teil, true);
        if (!DBAnlegen::DBAnlegen(db.get(), gb::DBTyp::SQLite))
            qFatal("no database");
        fuelle(*db);
        db->SQLExecute(s("INSERT INTO Voreinstellung (Feld, Nummer, Wert) "
                         "VALUES ('BenchFertig', 1, '1')"));
        db->Close();
    }
    // QFile::rename() does not overwrite, so an unfinished file of that name must go first.
    QFile::remove(pfad);
    if (!QFile::rename(teil, pfad))
        qFatal("cannot name the collection");
    return pfad;
}

QString Datei(const Art &art)
{
    const QString pfad = Datei(s(art.name), [&art](gb::Datenbank &db) {
        // The table must get its old order while it is still empty.
        if (art.alteFolge)
            alteFolge(db);
        ModellFabrik fabrik(db);
        fabrik.VieleModelle(art.modelle);
        BenchBestand::FuelleAlleSpalten(db, fabrik, 0);
        if (art.mitBildern > 0) {
            const QByteArray bild = Jpeg(art.bildKB);
            // One statement for all pictures of a row: each update rewrites the whole row.
            QStringList setzen;
            QVariantList werte;
            for (int n = 1; n <= art.bilderJeModell; ++n) {
                setzen << s("Bild%1JPEG = ?, Bild%1Pfad = '/bilder/lok%1.jpg'").arg(n);
                werte << bild;
            }
            // Bound last, for the WHERE after the pictures' placeholders. The same JPEG goes into
            // every picture column of the first mitBildern rows.
            werte << art.mitBildern;
            gb::Transaktion tx(db);
            db.SQLExecute(s("UPDATE Modelle SET ") + setzen.join(s(", ")) + s(" WHERE rowid <= ?"),
                          werte);
            if (!tx.Commit())
                qFatal("no commit");
        }
    });
    // A collection made by an earlier build gets the current layout, as the program would
    // give it at its first start.
    if (!art.alteFolge) {
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(pfad, false);
        if (DBAktualisieren::ListenLayoutFehlt(db.get())) {
            gb::Transaktion tx(*db);
            if (DBAktualisieren::SetzeListenLayout(db.get()))
                qFatal("collection of the old order");
            if (!tx.Commit())
                qFatal("no commit");
        }
    }
    return pfad;
}

Server PgServer()
{
    Server srv;
    const QStringList teile
        = qEnvironmentVariable("GB_BENCH_PG").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Anything but exactly three parts leaves the host empty, which the callers take as no server.
    if (teile.size() == 3) {
        srv.host = teile.at(0);
        srv.port = teile.at(1).toInt();
        srv.user = teile.at(2);
    }
    return srv;
}

QString PgName(const Art &art)
{
    return s("gb_bench_") + s(art.name);
}

// Replaces an existing database of that name. The name enters the SQL unquoted, where PostgreSQL
// folds it to lower case, but is used as written to connect, so it should be a plain lower-case
// name.
gb::DatenbankPtr PgKopie(const QString &name, gb::Datenbank &quelle)
{
    const Server srv = PgServer();
    if (srv.host.isEmpty())
        return nullptr;
    {
        // Connected to another database, since one cannot be dropped from within; the block ends
        // this connection before the copy starts.
        gb::DatenbankPtr verwaltung
            = gb::Datenbank::OeffnePostgreSQL(s("postgres"), srv.host, srv.port, srv.user, {});
        verwaltung->TryExecute(s("DROP DATABASE IF EXISTS ") + name);
        verwaltung->SQLExecute(s("CREATE DATABASE ") + name);
    }
    gb::DatenbankPtr db = gb::Datenbank::OeffnePostgreSQL(name, srv.host, srv.port, srv.user, {});
    if (!DBAnlegen::DBAnlegen(db.get(), gb::DBTyp::PostgreSQL))
        qFatal("no server database");
    const DBKopieren::Ergebnis e = DBKopieren::KopiereTabellen(quelle, *db, false);
    if (!e.ok)
        qFatal("copy failed: %s %s", qPrintable(e.tabelle), qPrintable(e.grund));
    // Gives the query planner statistics on the rows just copied.
    db->SQLExecute(s("ANALYZE"));
    return db;
}

// datei is a function so that the local file is made only when the server copy is missing or
// unfinished.
gb::DatenbankPtr PgDatenbank(const QString &name, const std::function<QString()> &datei)
{
    const Server srv = PgServer();
    if (srv.host.isEmpty())
        return nullptr;
    try {
        gb::DatenbankPtr db = gb::Datenbank::OeffnePostgreSQL(name, srv.host, srv.port, srv.user, {});
        if (fertig(*db))
            return db;
        // PostgreSQL refuses to drop a database that still has connections, and PgKopie() is about
        // to drop this one.
        db->Close();
    } catch (const gb::DBFehler &) {
    }
    gb::DatenbankPtr quelle = gb::Datenbank::OeffneSQLite(datei(), false);
    return PgKopie(name, *quelle);
}

gb::DatenbankPtr PgDatenbank(const Art &art)
{
    return PgDatenbank(PgName(art), [&art] { return Datei(art); });
}

// Clears the globals no matter which object set them. Destroy one Offen before opening the next:
// assigning a new one over the old would clear the entries of the new.
Offen::~Offen()
{
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    vor.reset();
    if (db)
        db->Close();
}

namespace {

// Passes a null database on as a null result, the case of no server. The globals must name the new
// database before the preferences are created.
std::unique_ptr<Offen> alsProgrammDatenbank(gb::DatenbankPtr db)
{
    if (!db)
        return nullptr;
    auto o = std::make_unique<Offen>();
    o->db = std::move(db);
    GlobaleDaten::SetzeOffeneDatenbank(o->db);
    GlobaleDaten::DatenbankTyp = o->db->Typ();
    GlobaleDaten::VorEin = nullptr;
    o->vor = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = o->vor.get();
    GlobaleDaten::LeerePuffer();
    return o;
}

} // namespace

std::unique_ptr<Offen> Oeffne(const Art &art, bool server)
{
    return alsProgrammDatenbank(server ? PgDatenbank(art)
                                       : gb::Datenbank::OeffneSQLite(Datei(art), false));
}

std::unique_ptr<Offen> OeffneDatei(const QString &pfad)
{
    return alsProgrammDatenbank(gb::Datenbank::OeffneSQLite(pfad, false));
}

} // namespace Sammlungen
