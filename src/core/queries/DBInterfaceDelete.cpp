/*
 * Deletes single rows, the rows of one parent or whole tables, and keeps the deletion log in
 * Geloescht. Where a deletion is logged, the log rows are written before the delete statement.
 * Where rows hold pictures, they are selected, handed to BildLoeschen and closed before the
 * delete, because afterwards their picture references could no longer be read. Klammer ties these
 * steps into one transaction. Each function touches only its own table, besides log and pictures,
 * so dependent rows need their own call.
 */
#include "core/queries/DBInterface.h"
#include "core/queries/DBInterfaceIntern.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "framework/Debug.h"

#include <QCoreApplication>

namespace DBInterface {

using Intern::Execute;
using Intern::Select;
using Intern::Text;

// SetDelTable puts the table name in place of "^1", so a translation has to keep that marker.
QString ResUnbekannteTabelle()
{
    return QCoreApplication::translate(
        "DBInterface", "The deletion log knows no table named \"^1\".", "ResUnbekannteTabelle");
}

namespace {

// A delete's log rows, picture release and statement belong together: they join the caller's
// bracket, or form one transaction when the caller has none.
class Klammer
{
public:
    explicit Klammer(gb::Datenbank &db)
        : m_db(db)
        , m_tx(m_db)
    {
    }
    // Has to be the last step of each use, since nothing else here commits. If an exception leaves
    // the function earlier, this call is skipped.
    void Fertig()
    {
        // Read before Commit, which ends this bracket and with it the depth to be tested. Depth 1
        // means that no caller has a bracket open, so a failure has to be thrown from here.
        const bool aussen = m_db.TransaktionsTiefe() == 1;
        // Inside the caller's bracket a failed inner commit is the caller's to report.
        if (!m_tx.Commit() && aussen)
            throw gb::DBFehler(m_db.ErrorCode(), m_db.ErrorMessage());
    }

private:
    // Has to stay in front of m_tx: members are initialised in the order of declaration, and m_tx
    // is built from this reference.
    gb::Datenbank &m_db;
    gb::Transaktion m_tx;
};

const QStringList &bildGruppenModell()
{
    static const QStringList g = {QStringLiteral("Bild1"), QStringLiteral("Bild2"),
                                  QStringLiteral("Bild3"), QStringLiteral("Bild4")};
    return g;
}

// Reads from the current row to the end and so uses the row set up; it is taken by value for that
// reason. No rows give an empty list.
QStringList ids(gb::RowSet rs)
{
    QStringList out;
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out << rs.Text(QStringLiteral("ID"));
    return out;
}

// Single-ID delete with its log row written first, whether or not the row exists.
void einzelnMitLog(gb::Datenbank &db, const char *tabelle, const QString &logName,
                   const QString &id, bool pruefen = true)
{
    Klammer k(db);
    SetDelTable(db, logName, id);
    // The table name is put in as text because SQL can't bind identifiers; only the ID is a
    // parameter. The flag arrives negated: the default true for pruefen passes false to Execute.
    Execute(db, QStringLiteral("delete from %1 where ID = ?").arg(QLatin1String(tabelle)),
            {Text(id)}, !pruefen);
    k.Fertig();
}

// Delete by a parent key or number, logging every row found.
void nachSchluesselMitLog(gb::Datenbank &db, const char *tabelle, const char *spalte,
                          const QString &logName, gb::RowSet gefunden, const QString &wert)
{
    Klammer k(db);
    // The row set has to come from a select on the same column and value as the delete below,
    // otherwise the log would name other rows than those removed.
    for (const QString &id : ids(std::move(gefunden)))
        SetDelTable(db, logName, id);
    Execute(db,
            QStringLiteral("delete from %1 where %2 = ?")
                .arg(QLatin1String(tabelle), QLatin1String(spalte)),
            {Text(wert)});
    k.Fertig();
}

// Writes no log and opens no bracket. Callers that also release pictures open a Klammer around it
// themselves.
void nachSchluessel(gb::Datenbank &db, const char *tabelle, const char *spalte, const QString &wert)
{
    Execute(db,
            QStringLiteral("delete from %1 where %2 = ?")
                .arg(QLatin1String(tabelle), QLatin1String(spalte)),
            {Text(wert)});
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Deletion log

void SetDelTable(gb::Datenbank &db, const QString &tabelle, const QString &geloeschteID)
{
    SetDelTable(db, tabelle, geloeschteID, Hilfsroutinen::GetDatumHeute());
}

// Compares without regard to case but logs the spelling of the list, so "modelle" is stored as
// "Modelle". An unknown name throws before anything is written, which also keeps the callers here
// from reaching their delete. A table to be logged through this function has to be added to the
// list first.
void SetDelTable(gb::Datenbank &db, const QString &tabelle, const QString &geloeschteID,
                 const QDateTime &datum)
{
    static const QStringList namen = {
        QStringLiteral("Modelle"),    QStringLiteral("Historie"),   QStringLiteral("Ersatzteile"),
        QStringLiteral("Lebenslauf"), QStringLiteral("Kategorien"), QStringLiteral("Vorgabewerte")};
    QString name;
    for (const QString &n : namen) {
        if (n.compare(tabelle, Qt::CaseInsensitive) == 0)
            name = n;
    }
    if (name.isEmpty())
        throw gb::DBFehler(-1, ResUnbekannteTabelle().replace(QStringLiteral("^1"), tabelle));
    SetDelTableEmpfangen(db, name, geloeschteID, datum);
}

// Writes the log row with the table name exactly as given; the check against the known names
// happens only in SetDelTable.
void SetDelTableEmpfangen(gb::Datenbank &db, const QString &tabelle, const QString &geloeschteID,
                          const QDateTime &datum)
{
    // A received date that cannot be read still records the deletion, dated now.
    const QDateTime wann = datum.isValid() ? datum : Hilfsroutinen::GetDatumHeute();
    const QString id = Hilfsroutinen::GetUniqueID(db);
    db.InsertRecord(QStringLiteral("Geloescht"),
                    {{QStringLiteral("ID"), id},
                     {QStringLiteral("LoeschDatum"), gb::DatumText(wann)},
                     {QStringLiteral("LoeschID"), Text(geloeschteID)},
                     {QStringLiteral("LoeschTabelle"), tabelle}});
    Debug::DBErrorDebug(&db);
}

gb::RowSet DBSelGeloescht(gb::Datenbank &db)
{
    return Select(db, QStringLiteral("select * from Geloescht order by ID"));
}

// Only the day of datum counts: with a time of 14:30 it also finds a deletion logged at 09:00 on
// that day.
gb::RowSet DBSelGeloeschtDatum(gb::Datenbank &db, const QDateTime &datum)
{
    // Dates are stored as "yyyy-MM-dd HH:mm:ss"; the bare day sorts before every time of it.
    return Select(db, QStringLiteral("select * from Geloescht where LoeschDatum >= ?"),
                  {datum.date().toString(QStringLiteral("yyyy-MM-dd"))});
}

// ---------------------------------------------------------------------------------------------
// Single rows and rows of one parent

void DBDelModellID(gb::Datenbank &db, const QString &id)
{
    Klammer k(db);
    SetDelTable(db, QStringLiteral("Modelle"), id);
    gb::RowSet rs = DBSelModellID(db, id);
    // Needs the row set while the model's row still exists, because the names of its four picture
    // columns are looked up there.
    Hilfsroutinen::BildLoeschen(db, rs, QStringLiteral("Modelle"), bildGruppenModell(), false);
    rs.Close();
    Execute(db, QStringLiteral("delete from Modelle where ID = ?"), {Text(id)});
    k.Fertig();
}

void DBDelHistorieID(gb::Datenbank &db, const QString &id)
{
    einzelnMitLog(db, "Historie", QStringLiteral("Historie"), id);
}

// The select and the delete both go by ModellID, so each history entry removed gets its own log
// row.
void DBDelHistorieModellID(gb::Datenbank &db, const QString &modellID)
{
    nachSchluesselMitLog(db, "Historie", "ModellID", QStringLiteral("Historie"),
                         DBSelHistorieModellID(db, modellID), modellID);
}

void DBDelErsatzteilID(gb::Datenbank &db, const QString &id)
{
    einzelnMitLog(db, "Ersatzteile", QStringLiteral("Ersatzteile"), id);
}

void DBDelErsatzteilHistorieID(gb::Datenbank &db, const QString &historieID)
{
    nachSchluesselMitLog(db, "Ersatzteile", "HistorieID", QStringLiteral("Ersatzteile"),
                         DBSelErsatzteileHistorieID(db, historieID), historieID);
}

void DBDelLebenID(gb::Datenbank &db, const QString &id)
{
    Klammer k(db);
    SetDelTable(db, QStringLiteral("Lebenslauf"), id);
    gb::RowSet rs = DBSelLebenID(db, id);
    Hilfsroutinen::BildLoeschen(db, rs, QStringLiteral("Lebenslauf"), QStringLiteral("Bild"),
                                false);
    rs.Close();
    Execute(db, QStringLiteral("delete from Lebenslauf where ID = ?"), {Text(id)});
    k.Fertig();
}

void DBDelLebenModellID(gb::Datenbank &db, const QString &modellID)
{
    Klammer k(db);
    // Two selects are needed: ids runs the first one to its end for the log, and BildLoeschen gets
    // a second one that stands on its first row again.
    const QStringList gefunden = ids(DBSelLebenModellID(db, modellID));
    for (const QString &id : gefunden)
        SetDelTable(db, QStringLiteral("Lebenslauf"), id);
    gb::RowSet rs = DBSelLebenModellID(db, modellID);
    Hilfsroutinen::BildLoeschen(db, rs, QStringLiteral("Lebenslauf"), QStringLiteral("Bild"),
                                false);
    rs.Close();
    nachSchluessel(db, "Lebenslauf", "ModellID", modellID);
    k.Fertig();
}

void DBDelKategorienID(gb::Datenbank &db, const QString &id)
{
    einzelnMitLog(db, "Kategorien", QStringLiteral("Kategorien"), id);
}

// A number may belong to several rows; all of them are logged and deleted.
void DBDelKategorienNummer(gb::Datenbank &db, const QString &nummer)
{
    nachSchluesselMitLog(db, "Kategorien", "Nummer", QStringLiteral("Kategorien"),
                         DBSelKategorienNummer(db, nummer), nummer);
}

void DBDelVorgabewerteID(gb::Datenbank &db, const QString &id)
{
    // The false reaches Execute as true in its last argument, unlike in the other single deletes
    // with a log.
    einzelnMitLog(db, "Vorgabewerte", QStringLiteral("Vorgabewerte"), id, false);
}

// Not logged, as Dokumente is not among the names SetDelTable accepts. The bracket is still needed
// so that picture release and row deletion take effect together. BildLoeschen gets true as its
// last argument for documents and false for models and Lebenslauf.
void DBDelDokuID(gb::Datenbank &db, const QString &id)
{
    Klammer k(db);
    gb::RowSet rs = DBSelDokuID(db, id);
    Hilfsroutinen::BildLoeschen(db, rs, QStringLiteral("Dokumente"), QStringLiteral("Bild"), true);
    rs.Close();
    nachSchluessel(db, "Dokumente", "ID", id);
    k.Fertig();
}

void DBDelDokuModellID(gb::Datenbank &db, const QString &modellID)
{
    Klammer k(db);
    gb::RowSet rs = DBSelDokuModellID(db, modellID);
    Hilfsroutinen::BildLoeschen(db, rs, QStringLiteral("Dokumente"), QStringLiteral("Bild"), true);
    rs.Close();
    nachSchluessel(db, "Dokumente", "ModellID", modellID);
    k.Fertig();
}

// A single statement without log or pictures, so it needs no Klammer.
void DBDelFunktionenID(gb::Datenbank &db, const QString &id)
{
    nachSchluessel(db, "Funktionen", "ID", id);
}

void DBDelFunktionenModellID(gb::Datenbank &db, const QString &modellID)
{
    nachSchluessel(db, "Funktionen", "ModellID", modellID);
}

void DBDelZugbildungID(gb::Datenbank &db, const QString &id)
{
    nachSchluessel(db, "Zugbildung", "ID", id);
}

void DBDelZugbildungModellID(gb::Datenbank &db, const QString &modellID)
{
    nachSchluessel(db, "Zugbildung", "ModellID", modellID);
}

// ---------------------------------------------------------------------------------------------
// Whole tables (not logged)

void DBDelModellAll(gb::Datenbank &db)
{
    // The bracket covers the picture release for all models and the delete, so neither is
    // committed without the other.
    Klammer k(db);
    gb::RowSet rs = DBSelModelle(db);
    Hilfsroutinen::BildLoeschen(db, rs, QStringLiteral("Modelle"), bildGruppenModell(), false);
    rs.Close();
    Execute(db, QStringLiteral("Delete From Modelle"));
    k.Fertig();
}

void DBDelLebenAll(gb::Datenbank &db)
{
    Klammer k(db);
    gb::RowSet rs = DBSelLeben(db);
    Hilfsroutinen::BildLoeschen(db, rs, QStringLiteral("Lebenslauf"), QStringLiteral("Bild"),
                                false);
    rs.Close();
    Execute(db, QStringLiteral("Delete From Lebenslauf"));
    k.Fertig();
}

void DBDelDokuAll(gb::Datenbank &db)
{
    Klammer k(db);
    gb::RowSet rs = DBSelDoku(db);
    Hilfsroutinen::BildLoeschen(db, rs, QStringLiteral("Dokumente"), QStringLiteral("Bild"), true);
    rs.Close();
    Execute(db, QStringLiteral("Delete From Dokumente"));
    k.Fertig();
}

// Removes only the history entries; spare parts refer to them by HistorieID and have their own
// function.
void DBDelHistorieAll(gb::Datenbank &db)
{
    Execute(db, QStringLiteral("Delete From Historie"));
}

void DBDelErsatzteileAll(gb::Datenbank &db)
{
    Execute(db, QStringLiteral("Delete From Ersatzteile"));
}

void DBDelFunktionenAll(gb::Datenbank &db)
{
    Execute(db, QStringLiteral("Delete From Funktionen"));
}

void DBDelZugbildungAll(gb::Datenbank &db)
{
    Execute(db, QStringLiteral("Delete From Zugbildung"));
}

void DBDelKategorienAll(gb::Datenbank &db)
{
    Execute(db, QStringLiteral("Delete From Kategorien"));
}

void DBDelVorgabewerteAll(gb::Datenbank &db)
{
    Execute(db, QStringLiteral("Delete From Vorgabewerte"));
}

void DBDelListenAusgabe(gb::Datenbank &db)
{
    // The empty list stands for "no parameters" and is written out only because the flag comes
    // after it.
    Execute(db, QStringLiteral("Delete From ListenAusgabe"), {}, true);
}

// Empties the log itself, so DBSelGeloescht and DBSelGeloeschtDatum afterwards find only deletions
// logged later.
void DBDelGeloeschtAll(gb::Datenbank &db)
{
    Execute(db, QStringLiteral("Delete From Geloescht"));
}

} // namespace DBInterface
