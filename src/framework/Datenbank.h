#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace gb {

// A statement refused by the database. Thrown by every operation that the program's
// database layer lets fail upwards; never crosses a Qt frame (see the guard in gui/app).
enum class Ursache;

class DBFehler : public std::runtime_error
{
public:
    DBFehler(int code, const QString &message);
    int code() const { return m_code; }
    QString message() const { return m_message; }
    Ursache ursache() const;

private:
    int m_code;
    QString m_message;
};

// The error raised when no database is open.
class KeineDatenbank : public DBFehler
{
public:
    KeineDatenbank();
};

// A row of an Einfuegen refused when its rows were sent, which may be long after the row was
// given: marke is the value the caller gave with the row (-1 when none).
class EinfuegeFehler : public DBFehler
{
public:
    EinfuegeFehler(int code, const QString &message, qint64 marke);
    qint64 marke() const { return m_marke; }

private:
    qint64 m_marke;
};

// Database kinds as the connection file and the settings store them.
namespace DBTyp {
constexpr int SQLite = 3;
constexpr int Retired = 4;
constexpr int PostgreSQL = 5;
} // namespace DBTyp

// Error code meaning "the database is locked" (SQLite's SQLITE_BUSY, which the rest of the
// program tests for on both kinds).
constexpr int DBFehlerGesperrt = 5;

// Error codes of causes outside the program, alike on both kinds: SQLite's own numbers, which a
// server's refusal for the same cause is given too.
constexpr int DBFehlerZugriff = 3; // no permission (SQLITE_PERM; the server's 42501)
constexpr int DBFehlerNurLesen = 8; // cannot be written (SQLITE_READONLY; the server's 25006)
constexpr int DBFehlerEA = 10; // the disk refused to read or write (SQLITE_IOERR)
constexpr int DBFehlerVoll = 13; // no space left (SQLITE_FULL; the server's 53100)
constexpr int DBFehlerOeffnen = 14; // a file it needs cannot be opened (SQLITE_CANTOPEN)
constexpr int DBFehlerVerbindung = -2; // the connection to the server is lost
// The server answered a connection's opening and refused it: the password, the user, the
// database, or the server's rules for who may connect (its message says which).
constexpr int DBFehlerAbgewiesen = -3;

// Why a statement failed where the cause lies outside the program: the statement was sound and
// succeeds once the surroundings are mended (space freed, a permission restored, the server
// back). Anweisung is every other failure: a refused statement, a fault of the program.
enum class Ursache { Anweisung, Voll, NichtBeschreibbar, Verbindung };
Ursache UrsacheVon(int code);

class Datenbank;
class Einfuegen;

// A value of the current row as the database library holds it (SQLite's values, PostgreSQL's
// text form), read without a QVariant, for readers of many rows. A text's or blob's bytes stay
// valid until the row set moves or closes.
struct RohWert
{
    enum class Typ : quint8 {
        Null,
        Ganzzahl,
        Gleitkomma,
        Text, // UTF-8 in bytes
        Blob,
        Anders, // not read this way (such as a server's bytea, no current row): read Value
    };
    Typ typ = Typ::Anders;
    qint64 ganz = 0;
    double gleit = 0;
    QByteArrayView bytes;
};

namespace detail {
struct PgStrom;
struct NamenCache;
class Zeilen;
class SqliteZeilen;
class SqliteDatenbank;
class PgDatenbank;
class EinfuegeWeg;
class QtEinfuegen;
class SqliteEinfuegen;
class PgEinfuegen;
} // namespace detail

// A forward-only result of a select, positioned on its first row. Columns are found by
// name without regard to case; where two columns share a name the first one wins, so a
// select must list the column it wants read first.
//
// On SQLite the row set reads the statement's columns straight from the SQLite library, and
// only the columns asked for: a list of many rows costs little more than the bare query. On
// PostgreSQL it takes the rows from the PostgreSQL library one at a time as the server sends
// them, so that a list of many rows never lies in memory whole; when another statement needs
// the connection first, the rest of the rows is read ahead and kept.
class RowSet
{
public:
    RowSet();
    RowSet(RowSet &&) noexcept;
    RowSet &operator=(RowSet &&) noexcept;
    ~RowSet();

    bool AfterLastRow() const;
    void MoveNext();
    // Number of rows of the whole result, independent of the current position.
    int RowCount();
    int ColumnCount() const;
    QString ColumnName(int index) const;
    int ColumnIndex(const QString &name) const; // -1 when absent

    QVariant Value(const QString &name) const;
    QVariant Value(int index) const;
    // The value at index without a QVariant; RohWert::Typ::Anders where only Value() reads it.
    RohWert Roh(int index) const;
    QString Text(const QString &name) const;
    qint64 Integer(const QString &name) const;
    double Double(const QString &name) const;
    bool Boolean(const QString &name) const;
    QDateTime Date(const QString &name) const;
    QByteArray Blob(const QString &name) const;
    bool IsNull(const QString &name) const;
    void Close();
    // The database whose select this is: what the row refers to (a server's large object) is
    // read there. Null for an empty row set made without one.
    Datenbank *Quelle() const { return m_db; }

private:
    friend class Datenbank;
    friend class detail::SqliteDatenbank;
    friend class detail::PgDatenbank;
    // The rows as the back end that ran the select reads them (DatenbankIntern.h).
    RowSet(std::unique_ptr<detail::Zeilen> zeilen, Datenbank *db, QString sql, QVariantList params);
    int requireColumn(const QString &name) const;

    std::unique_ptr<detail::Zeilen> m_zeilen; // none once closed
    Datenbank *m_db = nullptr;
    QString m_sql;
    QVariantList m_params;
    int m_rowCount = -1;
    QStringList m_names;
    QHash<QString, int> m_columns; // lower-case name -> first index
    mutable std::unique_ptr<detail::NamenCache> m_cache; // where names were found
};

// A row to insert: column names with their values, in order.
using DatabaseRow = QVector<std::pair<QString, QVariant>>;

// The page size of a local file written here: new files start with it, an older one takes it
// when it is reorganised.
inline constexpr int SqliteSeite = 32768;

// One open connection, SQLite file or PostgreSQL server database.
//
// Transactions nest: only the outermost Begin starts one and only the outermost Commit
// ends it; a Rollback at any depth undoes the whole transaction. Use Transaktion (below)
// so that an early return or an exception rolls back.
//
// Each kind is a class of its own behind this one (DatenbankIntern.h): the SQLite library's
// (detail::SqliteDatenbank, DatenbankSqlite.cpp) and the server's (detail::PgDatenbank,
// DatenbankPg.cpp). What they share is here; where they differ it asks them.
class Datenbank
{
public:
    virtual ~Datenbank();
    Datenbank(const Datenbank &) = delete;
    Datenbank &operator=(const Datenbank &) = delete;

    // Opens (creating when create is set) a local SQLite file. Throws DBFehler.
    static std::shared_ptr<Datenbank> OeffneSQLite(const QString &path, bool create);
    // Opens an existing local file read-only: every write through it fails. Throws DBFehler.
    // With beschaedigt, a damaged file opens too: one shorter than its header says (an
    // interrupted copy, a full disk) with its pages up to the file's end read and those past it
    // read as damage, one whose list of tables the library cannot read (a damaged header) with
    // every read failing as damage.
    static std::shared_ptr<Datenbank> OeffneSQLiteLesend(const QString &path,
                                                         bool beschaedigt = false);
    // Connects to a PostgreSQL database. Throws DBFehler, with DBFehlerAbgewiesen where the
    // server refused the login; the message never holds the password.
    static std::shared_ptr<Datenbank> OeffnePostgreSQL(const QString &name, const QString &host,
                                                       int port, const QString &user,
                                                       const QString &password);

    virtual int Typ() const = 0;
    bool IstPostgreSQL() const { return Typ() == DBTyp::PostgreSQL; }
    // Whether a lock another connection holds means a second copy of the program: on a local
    // file; on a server several copies work at once.
    virtual bool SperreIstZweiteKopie() const = 0;
    QString Pfad() const { return m_path; } // SQLite file path, empty on a server
    QString DatenbankName() const { return m_name; } // server database name
    QSqlDatabase &Qt() { return m_db; }

    // Runs a select with bound parameters ("?" placeholders on both kinds). Throws DBFehler.
    RowSet SQLSelect(const QString &sql, const QVariantList &params = {});
    // The rows of "select spalten from tabelle [Where bedingung] order by schluessel", where
    // schluessel is a column without NULLs. On a server outside a transaction a large table is
    // read in ranges of the key, each on a connection of its own, side by side: the server
    // reads and formats a wide row on one core per statement. The rows come in the order of
    // the one select, and every range sees the table as of the read's start: one snapshot,
    // which a read-only transaction of this connection holds until the ranges are read or
    // another statement comes. Throws DBFehler.
    RowSet SQLSelectNachSchluessel(const QString &spalten, const QString &tabelle,
                                   const QString &bedingung, const QVariantList &params,
                                   const QString &schluessel);
    // The one select that it reads.
    static QString NachSchluesselSQL(const QString &spalten, const QString &tabelle,
                                     const QString &bedingung, const QString &schluessel);
    // Runs a statement without result. Throws DBFehler.
    void SQLExecute(const QString &sql, const QVariantList &params = {});
    // Runs the statement once with each list of values, in their order, as SQLExecute would.
    // On a server inside a transaction they go out together and the answers are read after
    // the last: one wait instead of one per statement. The first refused one throws DBFehler;
    // the ones after it do not run.
    void SQLExecuteJe(const QString &sql, const std::vector<QVariantList> &werte);
    // Runs a statement and reports failure in the error state instead of throwing.
    bool TryExecute(const QString &sql, const QVariantList &params = {});
    // Inserts one row into a table; the table and column names must come from the program.
    void InsertRecord(const QString &table, const DatabaseRow &row);
    // The value of the first column of the first row, or an invalid QVariant.
    QVariant SelectWert(const QString &sql, const QVariantList &params = {});

    // Error state of the last statement.
    bool Error() const { return m_errorCode != 0 || !m_errorMessage.isEmpty(); }
    int ErrorCode() const { return m_errorCode; }
    QString ErrorMessage() const { return m_errorMessage; }
    void ClearError();
    // Counts the statements that succeeded, on every connection: whether a database worked
    // again since a failure.
    static quint64 Gelungen();
    // Counts the ranges of SQLSelectNachSchluessel read on connections of their own.
    static quint64 InTeilenGelesen();

    // Nesting transaction bracket. Begin/Commit return false when the database refused.
    bool Begin();
    bool Commit();
    void Rollback();
    int TransaktionsTiefe() const { return m_depth; }

    // Runs fn inside a savepoint when a transaction is open (so that on PostgreSQL a
    // tolerated failure does not abort the whole transaction). Returns false when fn's
    // statement failed; the failure is then undone and the transaction goes on.
    bool Tolerant(const std::function<void()> &fn);
    // The same, handing back the failure of fn's statement; nothing when fn succeeded.
    std::optional<DBFehler> Versuche(const std::function<void()> &fn);

    // Names of the tables, lower case.
    QStringList Tabellen();
    // Columns of a table: name and the driver's type name.
    QVector<std::pair<QString, QString>> Spalten(const QString &table);

    void Close();
    // Open until closed: a server connection that broke counts as open, its next statement
    // outside a transaction connects again.
    bool IsOpen() const { return m_db.isOpen() || VerbindungVerloren(); }
    // A server connection that broke (the server stopped, the network went): each statement
    // fails with DBFehlerVerbindung until the connection is made again.
    virtual bool VerbindungVerloren() const { return false; }
    // Keeps the lock of a local database file (or whatever must outlive the connection's file)
    // until the connection closes, with what it keeps already; an empty one changes nothing.
    void HalteSperre(std::shared_ptr<void> sperre);

    // Holds the writes of a local file (DatenbankSchreibschutz.cpp): before a statement that
    // would change the file runs, halt is called, outside the library, for as long as the hold
    // stands; it may wait, ask, and end the hold (GibSchreibenFrei) or make the connection
    // read-only. Selects run on meanwhile. A server's writes are the server's to keep.
    using Halt = std::function<void(Datenbank &)>;
    void HalteSchreiben(Halt halt);
    bool SchreibenGehalten() const { return bool(m_halt); }
    void GibSchreibenFrei();
    // Calls the hold's function now, as a statement that writes would.
    void Entscheide();
    // From now on the library refuses every change of the file (and false lets it write again).
    void NurLesen(bool nurLesen = true);
    bool IstNurLesen() const { return m_nurLesen; }
    // Takes over the hold and the read-only state of the connection that had the file before.
    void UebernimmSchreibschutz(const Datenbank &vorher);
    // Stops a running statement of this connection; callable from any thread.
    virtual void Unterbrich() { }

    // The record-ID counter of this database, which core/dbbase keeps (Hilfsroutinen): the last ID
    // handed out for it or seen in it, whether that was read from the database yet, and
    // whether its IDs come from the counter alone (a database being made, which nobody else
    // uses yet).
    struct Zaehler
    {
        qint64 letzte = 0;
        bool geladen = false;
        bool ausSpeicher = false;
    };
    Zaehler &IDZaehler() { return m_zaehler; }
    const Zaehler &IDZaehler() const { return m_zaehler; }

protected:
    friend class RowSet;
    friend struct detail::PgStrom;
    friend class Einfuegen;
    friend class detail::QtEinfuegen;
    friend class detail::SqliteEinfuegen;
    friend class detail::PgEinfuegen;
    friend class detail::SqliteZeilen;
    friend class RohEinfuegen;
    friend class Schrittweise;
    friend void HaengeLesendAn(Datenbank &, const QString &, const QString &);
    friend void Abhaengen(Datenbank &, const QString &);
    Datenbank() = default;

    // ---- Where the kinds differ: each back end's answer ----------------------------------
    // A select through the library's own handle; nullopt without one (Qt's driver runs it).
    virtual std::optional<RowSet> eigeneAbfrage(const QString &sql, const QVariantList &params) = 0;
    // Whether a statement with values goes the way of a select (kept prepared).
    virtual bool werteWieAbfragen(const QVariantList &params) const = 0;
    // Whether a query of Qt's driver may be forward only (its rows stay when the next
    // statement runs).
    virtual bool qtVorwaerts() const = 0;
    // The name under which the driver knows a table.
    virtual QString tabellenName(const QString &table) const { return table; }
    // Before a statement: throws KeineDatenbank when closed; a server connection that broke
    // is made again outside a transaction (DatenbankVerbindung.cpp).
    virtual void sichereVerbindung();
    // Before another statement takes the connection: gathered rows go, a streaming result is
    // read to its end.
    virtual void verbindungFrei();
    // After COMMIT ran: false, with the error set, when nothing was kept.
    virtual bool commitGehalten(QSqlQuery &commit);
    // Lets go what the library holds of the connection, before it closes.
    virtual void schliesseBibliothek() = 0;
    // The way an insert writes its rows here.
    virtual std::unique_ptr<detail::EinfuegeWeg> einfuegeWeg(Einfuegen &einfuegen) = 0;
    // Whether this connection's writes can be held (a local file's only).
    virtual bool schreibenHaltbar() const { return false; }
    // Whether sql would change the file (asked only while its writes are held).
    virtual bool schreibt(const QString &) { return false; }
    // Makes the library refuse (or allow again) every change of the file.
    virtual void sperreSchreiben(bool) { }
    // SQLSelectNachSchluessel's ranges side by side; nullopt where one select reads them.
    virtual std::optional<RowSet> inTeilen(const QString &, const QString &, const QString &,
                                           const QVariantList &, const QString &)
    {
        return std::nullopt;
    }
    // SQLExecuteJe's statements sent together: false, with the error set, when one was
    // refused; nullopt where this connection sends them one by one.
    virtual std::optional<bool> zusammen(const QString &, const std::vector<QVariantList> &)
    {
        return std::nullopt;
    }

    // Before a statement: when writes are held and sql would write, the hold decides first.
    void vorSchreiben(const QString &sql);
    void vorSchreiben();

    void setError(const QSqlError &e);
    void setError(int code, const QString &message);
    bool commitBefehl();
    void sendeWartende();
    void verwirfWartende();
    [[noreturn]] void raise();
    QSqlQuery prepare(const QString &sql, const QVariantList &params);

    QSqlDatabase m_db;
    QString m_connection;
    QString m_path;
    QString m_name;
    int m_errorCode = 0;
    QString m_errorMessage;
    int m_depth = 0;
    bool m_rollbackOnly = false;
    int m_savepoint = 0;
    std::shared_ptr<void> m_sperre;
    Halt m_halt;
    bool m_nurLesen = false;
    Zaehler m_zaehler;
    std::vector<Einfuegen *> m_wartende; // inserts holding rows not yet sent, oldest first
    bool m_sendet = false;
};

using DatenbankPtr = std::shared_ptr<Datenbank>;

// An insert into one table prepared once and run for many rows (an import writing thousands):
// the first row fixes the columns; a row with other columns is inserted as InsertRecord would.
// The table and column names must come from the program.
//
// On a server, inside a transaction, rows are gathered and sent many in one statement: before
// any other statement of the connection runs, at Fertig, and at the latest when the transaction
// commits (a rollback drops them). While only one insert gathers, its rows stream to the server
// as they come, and that statement ends at the same points. A refused row then throws
// EinfuegeFehler with the marke given with it, from whichever call sent it; the failure stays
// readable through Fehler() (a caller that tolerated the other statement's failure still learns
// which row it was) and the transaction can no longer commit. Elsewhere a refused row throws
// DBFehler at once, unless StapelnLokal was called: then a local file inside a transaction
// gathers rows as a server does and writes LokalStapel of them in one statement, which costs
// the library far less than as many statements (a refused batch is written again row by row,
// so that the failure names its row).
class Einfuegen
{
public:
    static constexpr std::size_t LokalStapel = 64;

    Einfuegen(Datenbank &db, QString table);
    ~Einfuegen();
    Einfuegen(const Einfuegen &) = delete;
    Einfuegen &operator=(const Einfuegen &) = delete;
    void StapelnLokal();
    void Zeile(const DatabaseRow &row, qint64 marke = -1);
    // Sends the rows gathered so far. Throws EinfuegeFehler.
    void Fertig();
    // The failure of the last sending, or nullptr.
    const EinfuegeFehler *Fehler() const { return m_fehler.get(); }

private:
    friend class Datenbank;
    friend class detail::QtEinfuegen;
    friend class detail::SqliteEinfuegen;
    friend class detail::PgEinfuegen;
    bool gleicheSpalten(const DatabaseRow &row) const;
    void bereite(const DatabaseRow &row);
    void sende();
    void verwirf();
    // Takes a row's mark for sending later; throws when an earlier row doomed the transaction.
    void warte(qint64 marke);
    // A refused row (fehler, or the one already held): the error is set, the transaction can no
    // longer commit and what waits is dropped.
    [[noreturn]] void scheitere(std::unique_ptr<EinfuegeFehler> fehler = {});

    Datenbank &m_db;
    QString m_table;
    QStringList m_cols;
    // How the rows are written: the back end's own way, or through Qt's driver.
    std::unique_ptr<detail::EinfuegeWeg> m_weg;
    std::vector<qint64> m_marken; // the marks of the rows gathered
    std::unique_ptr<EinfuegeFehler> m_fehler;
    bool m_stapeln = false; // a local file gathers too (StapelnLokal)
};

// An insert into a table of a local file of rows whose values the caller holds as the library's
// own kinds, texts and blobs as bytes: bound without a copy, so they must stay valid until Zeile
// returns. For the copy of many rows read from a file's pages, which no QVariant ever needs.
// The table and column names must come from the program.
class RohEinfuegen
{
public:
    // Throws DBFehler; a server refuses it.
    RohEinfuegen(Datenbank &db, const QString &table, const QStringList &spalten);
    ~RohEinfuegen();
    RohEinfuegen(const RohEinfuegen &) = delete;
    RohEinfuegen &operator=(const RohEinfuegen &) = delete;
    // One row, a value for each column. Throws DBFehler when the library refuses it.
    void Zeile(const std::vector<RohWert> &werte);

private:
    Datenbank &m_db;
    std::shared_ptr<void> m_cursor;
    int m_spalten = 0;
};

// While one lives, a long statement of a local file's connection calls weiter now and then (after
// some thousands of the library's steps) from the statement's thread: for a progress bar, and
// false stops the statement, which then fails. One at a time on a connection.
class Schrittweise
{
public:
    Schrittweise(Datenbank &db, std::function<bool()> weiter);
    ~Schrittweise();
    Schrittweise(const Schrittweise &) = delete;
    Schrittweise &operator=(const Schrittweise &) = delete;

private:
    Datenbank &m_db;
    std::function<bool()> m_weiter;
};

// Attaches another local file to db's connection under name, read-only and as a file that
// nothing changes meanwhile: no lock is taken on it, no journal beside it is looked at, nothing
// of it is ever written. Throws DBFehler. name must come from the program.
void HaengeLesendAn(Datenbank &db, const QString &name, const QString &pfad);
void Abhaengen(Datenbank &db, const QString &name);

// The pages of a database file that exists only in memory, for the library to read: a file
// made up of pages the caller holds, most of them another file's as they are.
class Seitenbild
{
public:
    virtual ~Seitenbild() = default;
    virtual quint32 SeitenGroesse() const = 0;
    virtual quint32 SeitenZahl() const = 0;
    // Page nr (1 to SeitenZahl()), SeitenGroesse() bytes valid as long as the image lives; read
    // from the connection's thread.
    virtual QByteArrayView Seite(quint32 nr) const = 0;
};
// Attaches such an image to db's connection under name as HaengeLesendAn attaches a file:
// read-only, nothing of it ever written. The connection keeps the image until it is detached.
// Throws DBFehler. name must come from the program.
void HaengeBildAn(Datenbank &db, const QString &name, std::shared_ptr<const Seitenbild> bild);

// Scope guard over a nesting transaction: commits on Commit(), rolls back when the scope is
// left any other way.
class Transaktion
{
public:
    explicit Transaktion(Datenbank &db);
    ~Transaktion();
    Transaktion(const Transaktion &) = delete;
    Transaktion &operator=(const Transaktion &) = delete;
    // Returns false when the commit failed; the transaction is then rolled back.
    bool Commit();

private:
    Datenbank &m_db;
    bool m_done = false;
};

// Formats a date the way the database stores it: "yyyy-MM-dd HH:mm:ss".
QString DatumText(const QDateTime &d);
// A bound date-time as both kinds store it: its own clock time, never converted by zone, as
// DatumText gives it, with ".zzz" when it has milliseconds.
QString GebundenesDatum(const QDateTime &d);
// A stored clock time as a local date-time. A time that the local zone skips (a midnight at a
// daylight-saving change) keeps its clock time, at the offset in force before the change.
QDateTime Wanduhr(const QDate &tag, const QTime &zeit);
// Reads a stored date text (or date value) back; an empty or unreadable value gives an
// invalid QDateTime.
QDateTime DatumAusWert(const QVariant &v);

} // namespace gb
