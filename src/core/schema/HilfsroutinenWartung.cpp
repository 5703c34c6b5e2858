#include "core/schema/HilfsroutinenWartung.h"

#include "core/dbbase/Dialekt.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ResourcenSpalten.h"
#include "core/schema/DBAnlegen.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace Hilfsroutinen {

namespace {

const QStringList reindexTabellen = {
    QStringLiteral("Dokumente"),      QStringLiteral("ErsatzTeile"), QStringLiteral("Funktionen"),
    QStringLiteral("Historie"),       QStringLiteral("Kategorien"),  QStringLiteral("Lebenslauf"),
    QStringLiteral("ListenAusgabe"),  QStringLiteral("Modelle"),     QStringLiteral("Vorgabewerte"),
    QStringLiteral("Voreinstellung"), QStringLiteral("Zugbildung"),
};

QString journalGefunden; // the file beside which LoescheJournalDatei met a journal

gb::Datenbank &offen(gb::Datenbank *db)
{
    if (!db || !db->IsOpen())
        throw gb::KeineDatenbank();
    return *db;
}

// All of the work or none: a transaction of its own, or inside a caller's transaction a
// savepoint, so that a failure here does not doom the caller's other work. Raises on failure.
void imGanzen(gb::Datenbank &db, const std::function<void()> &arbeit)
{
    if (db.TransaktionsTiefe() == 0) {
        gb::Transaktion tx(db);
        arbeit();
        if (!tx.Commit())
            throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
        return;
    }
    if (const auto fehler = db.Versuche(arbeit))
        throw *fehler;
}

// The reorganisation copies the whole file into a temporary one and back. With the library's
// small default cache both spill as they go, and every spill of the copy back waits for the
// journal to reach the disk: a larger cache for the while spares most of that. Memory is taken
// only as pages come, and given back when the old size is set again.
class GrosserPuffer
{
public:
    explicit GrosserPuffer(gb::Datenbank &db)
        : m_db(db)
    {
        if (!Dialekt::IstDatei(db))
            return;
        // Only a help: the work goes on with the cache it has if the size cannot be set.
        const QVariant vorher = db.SelectWert(QStringLiteral("PRAGMA cache_size"));
        if (db.TryExecute(QStringLiteral("PRAGMA cache_size = -262144"))) // KiB: 256 MiB at most
            m_vorher = vorher;
    }
    ~GrosserPuffer()
    {
        // Also while a failure of the work unwinds: nothing may leave here.
        try {
            if (m_vorher.isValid() && m_db.IsOpen())
                m_db.TryExecute(
                    QStringLiteral("PRAGMA cache_size = %1").arg(m_vorher.toLongLong()));
        } catch (...) {
            Debug::SchreibeDebug(QStringLiteral("Seitenpuffer nicht zurückgesetzt"));
        }
    }
    GrosserPuffer(const GrosserPuffer &) = delete;
    GrosserPuffer &operator=(const GrosserPuffer &) = delete;

private:
    gb::Datenbank &m_db;
    QVariant m_vorher;
};

} // namespace

void Reorganisieren(gb::Datenbank *dbp, bool fortschritt, bool pruefen)
{
    gb::Datenbank &db = offen(dbp);
    // Closed again however the work ends, also when a statement is refused.
    Fortschritt::Sichtbar fenster(fortschritt);
    if (fortschritt)
        Fortschritt::Fortschritt().SetzeStart(ResReorgFortschritt(), 0);
    TesteListenAusgbe(&db);
    {
        // The indexes of the database being reorganised, which need not be the program's.
        gb::Transaktion tx(db);
        for (const QString &t : reindexTabellen)
            ReIndex(&db, t);
        if (!tx.Commit())
            Debug::SchreibeDebug(QStringLiteral("Commit ohne aktive Transaktion"));
    }
    GrosserPuffer puffer(db);
    if (db.TransaktionsTiefe() == 0) {
        db.SQLExecute(QStringLiteral("VACUUM"));
        Debug::DBErrorDebug(&db);
    } else {
        // Neither kind compacts inside a transaction; the caller's work must not fail for it.
        Debug::SchreibeDebug(QStringLiteral("VACUUM übersprungen: Transaktion offen"));
    }
    GlobaleDaten::KategorienPuffer.clear();
    GlobaleDaten::VorgabePuffer.clear();
    if (pruefen)
        DBIntegrity(&db);
}

void ReIndex(gb::Datenbank *dbp, const QString &tabelle)
{
    gb::Datenbank &db = offen(dbp);
    // The name goes into the statement, so only a name of the fixed list is taken.
    QString name;
    for (const QString &t : reindexTabellen) {
        if (t.compare(tabelle, Qt::CaseInsensitive) == 0)
            name = t;
    }
    if (name.isEmpty())
        throw gb::DBFehler(-1, QStringLiteral("REINDEX: unbekannte Tabelle %1").arg(tabelle));
    db.SQLExecute(Dialekt::ReIndex(db, name));
    Debug::DBErrorDebug(&db);
}

void DBIntegrity(gb::Datenbank *dbp)
{
    gb::Datenbank &db = offen(dbp);
    if (!Dialekt::IstDatei(db))
        return;
    QStringList probleme;
    gb::RowSet rs = db.SQLSelect(QStringLiteral("PRAGMA integrity_check"));
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString zeile = rs.Value(0).toString();
        if (zeile.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
            probleme << zeile;
    }
    rs.Close();
    for (const QString &p : std::as_const(probleme)) {
        Debug::SchreibeDebug(p);
        Hooks::Message(ResDBIntegraty());
    }
}

bool FeldVorhanden(gb::Datenbank *db, const QString &feldDeutsch)
{
    gb::RowSet rs = offen(db).SQLSelect(
        QStringLiteral("SELECT ID FROM ListenAusgabe WHERE FeldDeutsch = ?"), {feldDeutsch});
    const bool da = !rs.AfterLastRow();
    rs.Close();
    return da;
}

void TesteListenAusgbe(gb::Datenbank *dbp)
{
    gb::Datenbank &db = offen(dbp);
    const QStringList eintraege = Resourcen::ResSpaltenDeutsch().split(QLatin1Char(';'));
    for (const QString &eintrag : eintraege) {
        if (FeldVorhanden(&db, eintrag.mid(2)))
            continue;
        // Emptied and seeded together, so that a failed seed leaves the old rows.
        imGanzen(db, [&] {
            db.SQLExecute(QStringLiteral("Delete From ListenAusgabe"));
            DBAnlegen::ListenInit(&db);
        });
        return;
    }
}

void LoescheJournalDatei(const gb::Datenbank *offen)
{
    const QString pfad = GlobaleDaten::DatenbankPfad;
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile()
        || !QFileInfo::exists(pfad + QStringLiteral("-journal")))
        return;
    journalGefunden = QFileInfo(pfad).absoluteFilePath();
    // The open connection has dealt with it already when it read the file.
    if (offen && offen->IsOpen() && offen->Pfad() == pfad)
        return;
    try {
        // Opening reads the schema, and the first read rolls a hot journal back.
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(pfad, false);
        db->Close();
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
    }
}

bool NimmJournalGefunden(const QString &pfad)
{
    const bool gefunden
        = !journalGefunden.isEmpty() && journalGefunden == QFileInfo(pfad).absoluteFilePath();
    journalGefunden.clear();
    return gefunden;
}

QString ResReorgFortschritt()
{
    return QCoreApplication::translate("Hilfsroutinen", "Reorganize", "ResReorgFortschritt");
}

QString ResDBIntegraty()
{
    return QCoreApplication::translate(
        "Hilfsroutinen",
        "While checking the database errors occured.\r\rThis can lead to a lostof al data. "
        "Please create a new database or restore a backup file.",
        "ResDBIntegraty");
}

} // namespace Hilfsroutinen
