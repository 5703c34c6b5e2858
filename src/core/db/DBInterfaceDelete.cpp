/*
 * Deletes records by ID, by a parent key or by whole table, and keeps the deletion log Geloescht.
 * A logged delete writes its log rows first, releases pictures where the table holds them, and
 * deletes last, all inside one Klammer that Fertig closes. The order matters, since pictures and
 * IDs can be read only while the rows exist. Deletes by ID or key are logged for the six tables
 * SetDelTable knows; those on Dokumente, Funktionen and Zugbildung leave no log row.
 */
#include "core/db/DBInterface.h"
#include "core/db/DBInterfaceIntern.h"

#include "core/db/Hilfsroutinen.h"
#include "core/db/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "framework/Debug.h"

#include <QCoreApplication>

namespace DBInterface {

using Intern::Execute;
using Intern::Select;
using Intern::Text;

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
    Klammer()
        : m_db(GlobaleDaten::DB())
        , m_tx(m_db)
    {
    }
    // Has to be the last step of a delete: a Klammer left without it, for instance through an
    // exception, is rolled back by its Transaktion, log rows included.
    void Fertig()
    {
        // Read before Commit, because the commit changes the depth. A delete called on its own
        // sees 1 and throws when the commit fails; inside one bracket of the caller it sees 2 and
        // does not.
        const bool aussen = m_db.TransaktionsTiefe() == 1;
        // Inside the caller's bracket a failed inner commit is the caller's to report.
        if (!m_tx.Commit() && aussen)
            throw gb::DBFehler(m_db.ErrorCode(), m_db.ErrorMessage());
    }

private:
    // Declared ahead of m_tx because members are initialised in declaration order and m_tx is
    // built from this reference.
    gb::Datenbank &m_db;
    gb::Transaktion m_tx;
};

const QStringList &bildGruppenModell()
{
    static const QStringList g = {QStringLiteral("Bild1"), QStringLiteral("Bild2"),
                                  QStringLiteral("Bild3"), QStringLiteral("Bild4")};
    return g;
}

// Steps the row set to its end and returns plain IDs, so that log rows are inserted after the
// reading is over. No rows give an empty list.
QStringList ids(gb::RowSet rs)
{
    QStringList out;
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out << rs.Text(QStringLiteral("ID"));
    return out;
}

// Single-ID delete with its log row written first, whether or not the row exists.
void einzelnMitLog(const char *tabelle, const QString &logName, const QString &id,
                   bool pruefen = true)
{
    Klammer k;
    SetDelTable(logName, id);
    // A table name cannot be a bound parameter, so it is put into the text from the literals
    // passed in this file; the ID is bound. The last argument has the opposite sense of pruefen:
    // the default true arrives as false.
    Execute(QStringLiteral("delete from %1 where ID = ?").arg(QLatin1String(tabelle)), {Text(id)},
            !pruefen);
    k.Fertig();
}

// Delete by a parent key or number, logging every row found.
void nachSchluesselMitLog(const char *tabelle, const char *spalte, const QString &logName,
                          gb::RowSet gefunden, const QString &wert)
{
    Klammer k;
    // A history entry with three spare parts gives three log rows here and then a single delete
    // statement for all three. With nothing found no log row is written, yet the delete still
    // runs.
    for (const QString &id : ids(std::move(gefunden)))
        SetDelTable(logName, id);
    Execute(QStringLiteral("delete from %1 where %2 = ?")
                .arg(QLatin1String(tabelle), QLatin1String(spalte)),
            {Text(wert)});
    k.Fertig();
}

// Writes no log row and opens no Klammer. Callers that also log or release pictures hold a Klammer
// around it; for Funktionen and Zugbildung the one statement is the whole delete.
void nachSchluessel(const char *tabelle, const char *spalte, const QString &wert)
{
    Execute(QStringLiteral("delete from %1 where %2 = ?")
                .arg(QLatin1String(tabelle), QLatin1String(spalte)),
            {Text(wert)});
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Deletion log

void SetDelTable(const QString &tabelle, const QString &geloeschteID)
{
    SetDelTable(tabelle, geloeschteID, Hilfsroutinen::GetDatumHeute());
}

void SetDelTable(const QString &tabelle, const QString &geloeschteID, const QDateTime &datum)
{
    static const QStringList namen = {
        QStringLiteral("Modelle"),    QStringLiteral("Historie"),   QStringLiteral("Ersatzteile"),
        QStringLiteral("Lebenslauf"), QStringLiteral("Kategorien"), QStringLiteral("Vorgabewerte")};
    QString name;
    for (const QString &n : namen) {
        if (n.compare(tabelle, Qt::CaseInsensitive) == 0)
            name = n;
    }
    // Reached with an empty name for a table such as Dokumente. The exception comes before the
    // insert, and in a delete it also keeps the statement after it from running.
    if (name.isEmpty())
        throw gb::DBFehler(-1, ResUnbekannteTabelle().replace(QStringLiteral("^1"), tabelle));
    SetDelTableEmpfangen(name, geloeschteID, datum);
}

void SetDelTableEmpfangen(const QString &tabelle, const QString &geloeschteID,
                          const QDateTime &datum)
{
    gb::Datenbank &db = GlobaleDaten::DB();
    // A received date that cannot be read still records the deletion, dated now.
    const QDateTime wann = datum.isValid() ? datum : Hilfsroutinen::GetDatumHeute();
    // The log row has an ID of its own, while the deleted record's ID goes into LoeschID. Logging
    // the same record twice therefore gives two rows.
    const QString id = Hilfsroutinen::GetUniqueID();
    db.InsertRecord(QStringLiteral("Geloescht"),
                    {{QStringLiteral("ID"), id},
                     {QStringLiteral("LoeschDatum"), gb::DatumText(wann)},
                     {QStringLiteral("LoeschID"), Text(geloeschteID)},
                     {QStringLiteral("LoeschTabelle"), tabelle}});
    Debug::DBErrorDebug(&db);
}

gb::RowSet DBSelGeloescht()
{
    return Select(QStringLiteral("select * from Geloescht order by ID"));
}

// A call with a time of 14:30 also returns a row logged at 08:00 that day, because only the day is
// bound.
gb::RowSet DBSelGeloeschtDatum(const QDateTime &datum)
{
    // Dates are stored as "yyyy-MM-dd HH:mm:ss"; the bare day sorts before every time of it.
    return Select(QStringLiteral("select * from Geloescht where LoeschDatum >= ?"),
                  {datum.date().toString(QStringLiteral("yyyy-MM-dd"))});
}

// ---------------------------------------------------------------------------------------------
// Single rows and rows of one parent

void DBDelModellID(const QString &id)
{
    Klammer k;
    SetDelTable(QStringLiteral("Modelle"), id);
    // The pictures are released through this row, so it has to be read before the delete removes
    // it.
    gb::RowSet rs = DBSelModellID(id);
    Hilfsroutinen::BildLoeschen(rs, QStringLiteral("Modelle"), bildGruppenModell(), false);
    rs.Close();
    Execute(QStringLiteral("delete from Modelle where ID = ?"), {Text(id)});
    k.Fertig();
}

void DBDelHistorieID(const QString &id)
{
    einzelnMitLog("Historie", QStringLiteral("Historie"), id);
}

// Only rows of Historie go. Spare parts refer to their entry through HistorieID and have their own
// delete, which needs the entry's ID, so a caller must collect those IDs beforehand.
void DBDelHistorieModellID(const QString &modellID)
{
    nachSchluesselMitLog("Historie", "ModellID", QStringLiteral("Historie"),
                         DBSelHistorieModellID(modellID), modellID);
}

void DBDelErsatzteilID(const QString &id)
{
    einzelnMitLog("Ersatzteile", QStringLiteral("Ersatzteile"), id);
}

void DBDelErsatzteilHistorieID(const QString &historieID)
{
    nachSchluesselMitLog("Ersatzteile", "HistorieID", QStringLiteral("Ersatzteile"),
                         DBSelErsatzteileHistorieID(historieID), historieID);
}

void DBDelLebenID(const QString &id)
{
    Klammer k;
    SetDelTable(QStringLiteral("Lebenslauf"), id);
    gb::RowSet rs = DBSelLebenID(id);
    Hilfsroutinen::BildLoeschen(rs, QStringLiteral("Lebenslauf"), QStringLiteral("Bild"), false);
    rs.Close();
    Execute(QStringLiteral("delete from Lebenslauf where ID = ?"), {Text(id)});
    k.Fertig();
}

void DBDelLebenModellID(const QString &modellID)
{
    Klammer k;
    const QStringList gefunden = ids(DBSelLebenModellID(modellID));
    for (const QString &id : gefunden)
        SetDelTable(QStringLiteral("Lebenslauf"), id);
    // Selected a second time because ids() has stepped the first row set to its end, and
    // BildLoeschen needs the rows.
    gb::RowSet rs = DBSelLebenModellID(modellID);
    Hilfsroutinen::BildLoeschen(rs, QStringLiteral("Lebenslauf"), QStringLiteral("Bild"), false);
    rs.Close();
    // The variant without a log is right here, since the loop above has logged each entry already;
    // nachSchluesselMitLog would log them twice.
    nachSchluessel("Lebenslauf", "ModellID", modellID);
    k.Fertig();
}

void DBDelKategorienID(const QString &id)
{
    einzelnMitLog("Kategorien", QStringLiteral("Kategorien"), id);
}

void DBDelKategorienNummer(const QString &nummer)
{
    nachSchluesselMitLog("Kategorien", "Nummer", QStringLiteral("Kategorien"),
                         DBSelKategorienNummer(nummer), nummer);
}

void DBDelVorgabewerteID(const QString &id)
{
    // With pruefen false, Execute gets true as its last argument, as it does in
    // DBDelListenAusgabe.
    einzelnMitLog("Vorgabewerte", QStringLiteral("Vorgabewerte"), id, false);
}

void DBDelDokuID(const QString &id)
{
    // No SetDelTable call belongs here: Dokumente is not among its names, so it would throw and
    // undo the delete. The Klammer still ties the picture release to the statement.
    Klammer k;
    gb::RowSet rs = DBSelDokuID(id);
    Hilfsroutinen::BildLoeschen(rs, QStringLiteral("Dokumente"), QStringLiteral("Bild"), true);
    rs.Close();
    nachSchluessel("Dokumente", "ID", id);
    k.Fertig();
}

void DBDelDokuModellID(const QString &modellID)
{
    Klammer k;
    gb::RowSet rs = DBSelDokuModellID(modellID);
    Hilfsroutinen::BildLoeschen(rs, QStringLiteral("Dokumente"), QStringLiteral("Bild"), true);
    rs.Close();
    nachSchluessel("Dokumente", "ModellID", modellID);
    k.Fertig();
}

void DBDelFunktionenID(const QString &id)
{
    nachSchluessel("Funktionen", "ID", id);
}

void DBDelFunktionenModellID(const QString &modellID)
{
    nachSchluessel("Funktionen", "ModellID", modellID);
}

void DBDelZugbildungID(const QString &id)
{
    nachSchluessel("Zugbildung", "ID", id);
}

void DBDelZugbildungModellID(const QString &modellID)
{
    nachSchluessel("Zugbildung", "ModellID", modellID);
}

// ---------------------------------------------------------------------------------------------
// Whole tables (not logged)

void DBDelModellAll()
{
    Klammer k;
    // Takes every model unfiltered, so that the pictures of all rows are released before the one
    // statement that empties the table.
    gb::RowSet rs = DBSelModelle();
    Hilfsroutinen::BildLoeschen(rs, QStringLiteral("Modelle"), bildGruppenModell(), false);
    rs.Close();
    Execute(QStringLiteral("Delete From Modelle"));
    k.Fertig();
}

void DBDelLebenAll()
{
    Klammer k;
    gb::RowSet rs = DBSelLeben();
    Hilfsroutinen::BildLoeschen(rs, QStringLiteral("Lebenslauf"), QStringLiteral("Bild"), false);
    rs.Close();
    Execute(QStringLiteral("Delete From Lebenslauf"));
    k.Fertig();
}

void DBDelDokuAll()
{
    Klammer k;
    gb::RowSet rs = DBSelDoku();
    Hilfsroutinen::BildLoeschen(rs, QStringLiteral("Dokumente"), QStringLiteral("Bild"), true);
    rs.Close();
    Execute(QStringLiteral("Delete From Dokumente"));
    k.Fertig();
}

void DBDelHistorieAll()
{
    // A single statement with no pictures to release and no log rows, so it needs no Klammer and
    // simply joins a bracket the caller has open.
    Execute(QStringLiteral("Delete From Historie"));
}

void DBDelErsatzteileAll()
{
    Execute(QStringLiteral("Delete From Ersatzteile"));
}

void DBDelFunktionenAll()
{
    Execute(QStringLiteral("Delete From Funktionen"));
}

void DBDelZugbildungAll()
{
    Execute(QStringLiteral("Delete From Zugbildung"));
}

void DBDelKategorienAll()
{
    Execute(QStringLiteral("Delete From Kategorien"));
}

void DBDelVorgabewerteAll()
{
    Execute(QStringLiteral("Delete From Vorgabewerte"));
}

void DBDelListenAusgabe()
{
    Execute(QStringLiteral("Delete From ListenAusgabe"), {}, true);
}

void DBDelGeloeschtAll()
{
    // Empties the log itself; afterwards DBSelGeloescht has no rows to return until the next
    // logged delete.
    Execute(QStringLiteral("Delete From Geloescht"));
}

} // namespace DBInterface
