#pragma once

// What the parts of the database layer share among themselves; only framework/Datenbank*.cpp
// include it. The public side is Datenbank.h.

#include "framework/Datenbank.h"
#include "framework/DatenbankPg.h"

#include <QSqlError>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace gb::detail {

// A statement of the SQLite library, alive until its row set or its connection closes.
struct SqliteCursor
{
    sqlite3_stmt *stmt = nullptr;
    Datenbank *db = nullptr; // cleared when the connection closes
    // A select's text: the statement goes back to the connection's store when done.
    QString sql;
    // The column names as last read, and the statement's count of new preparations then: a
    // changed schema makes SQLite prepare it again, maybe with other columns.
    QStringList namen;
    QHash<QString, int> spalten;
    int fassung = -1;

    ~SqliteCursor() { Freigeben(); }
    void Finalize()
    {
        if (stmt)
            sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    std::weak_ptr<Vorrat> vorrat; // where the statement goes back to

    // Done with the statement: kept for the next run of the same select where it can be.
    void Freigeben();
};

// Prepared selects not in use, by their text (DatenbankVorrat.cpp). Preparing costs more than
// many selects by key take to run, and the column names of each are read once.
struct SqliteVorrat
{
    struct Eintrag
    {
        sqlite3_stmt *stmt = nullptr;
        QStringList namen;
        QHash<QString, int> spalten;
        int fassung = -1;
        quint64 zuletzt = 0;
    };
    static constexpr qsizetype Grenze = 64;
    QHash<QString, Eintrag> eintraege;
    quint64 uhr = 0;

    ~SqliteVorrat();
    void Leeren();

    // Takes the kept statement of this text into the cursor; false when none is kept.
    bool Nimm(const QString &sql, SqliteCursor &cursor);

    // Keeps the cursor's statement, reset and without its values; a second statement of the
    // same text (two row sets were open at once) is not kept.
    bool Behalte(SqliteCursor &cursor);
};

// ---- The back ends --------------------------------------------------------------------------

// What a connection lent out and lets go when it closes (a row set's statement, a result still
// streaming), held weakly: its owner may outlive the connection.
template<typename T> class Verliehen
{
public:
    void Merke(const std::shared_ptr<T> &p)
    {
        if (m_liste.size() >= 16) {
            m_liste.erase(std::remove_if(m_liste.begin(), m_liste.end(),
                                         [](const auto &w) { return w.expired(); }),
                          m_liste.end());
        }
        m_liste.push_back(p);
    }
    // Calls f on each one still held by its owner.
    template<typename F> void Jedes(F f) const
    {
        for (const auto &weak : m_liste) {
            if (const auto p = weak.lock())
                f(*p);
        }
    }
    void Vergiss() { m_liste.clear(); }

private:
    std::vector<std::weak_ptr<T>> m_liste;
};

class PgZeilen;
struct PgTeil;
struct PgTeile;

// The SQLite library's back end: selects and inserts through its own handle of the connection
// (DatenbankSqlite.cpp).
class SqliteDatenbank final : public Datenbank
{
public:
    // Opens (creating when create is set; read-only with lesend, a damaged file too with
    // beschaedigt) a local file. Throws DBFehler.
    static std::shared_ptr<Datenbank> Oeffne(const QString &path, bool create, bool lesend,
                                             bool beschaedigt = false);
    ~SqliteDatenbank() override;

    int Typ() const override { return DBTyp::SQLite; }
    bool SperreIstZweiteKopie() const override { return true; }

    sqlite3 *Handle() const { return m_sqlite; }
    // A statement of this connection, finalized when it closes should its owner outlive it.
    void Merke(const std::shared_ptr<SqliteCursor> &cursor);
    // Throws when the library ended the open transaction by itself after a failure.
    void PruefeTransaktion();
    void Unterbrich() override;

protected:
    std::optional<RowSet> eigeneAbfrage(const QString &sql, const QVariantList &params) override;
    bool werteWieAbfragen(const QVariantList &) const override { return false; }
    bool qtVorwaerts() const override { return true; }
    void sichereVerbindung() override;
    void schliesseBibliothek() override;
    std::unique_ptr<EinfuegeWeg> einfuegeWeg(Einfuegen &einfuegen) override;
    bool schreibenHaltbar() const override { return true; }
    bool schreibt(const QString &sql) override;
    void sperreSchreiben(bool nurLesen) override;

private:
    SqliteDatenbank() = default;

    sqlite3 *m_sqlite = nullptr; // the SQLite library's handle of this connection
    Verliehen<SqliteCursor> m_cursors; // finalized on Close
};

// The server's back end: selects stream from the PostgreSQL library, inserts gather into the
// server's copy, a connection that broke is made again (DatenbankPg.cpp,
// DatenbankVerbindung.cpp).
class PgDatenbank final : public Datenbank
{
public:
    // Connects to a database. Throws DBFehler; the message never holds the password.
    static std::shared_ptr<Datenbank> Oeffne(const QString &name, const QString &host, int port,
                                             const QString &user, const QString &password);
    ~PgDatenbank() override;

    int Typ() const override { return DBTyp::PostgreSQL; }
    bool SperreIstZweiteKopie() const override { return false; }
    bool VerbindungVerloren() const override;

    PGconn *Verbindung() const { return m_pgconn; }
    // Runs a select as the server's prepared statement; its rows stream in one at a time.
    std::shared_ptr<PgStrom> Starte(const QString &sql, const QVariantList &params);
    // The result whose rows the server is still sending, read to its end first.
    void Puffere();
    // Rows read on another connection, let go with this one's when it closes.
    void Uebernimm(const std::shared_ptr<PgStrom> &strom);
    // Sets the error state from a connection that broke and throws.
    [[noreturn]] void VerbindungWeg();
    // Ends the transaction whose snapshot the ranges of a read share (inTeilen), once each
    // range still to come has begun in it on its own connection, or was read here where that
    // gave nothing. Without lesen (a read left before its end) they are not read. Before any
    // other statement runs on this connection.
    void SchliesseStand(bool lesen = true);
    // A later range's rows, once its transaction is over: as its own connection read them.
    void NimmTeil(PgTeil &teil);

protected:
    std::optional<RowSet> eigeneAbfrage(const QString &sql, const QVariantList &params) override;
    bool werteWieAbfragen(const QVariantList &params) const override;
    bool qtVorwaerts() const override { return false; }
    QString tabellenName(const QString &table) const override { return table.toLower(); }
    void sichereVerbindung() override;
    void verbindungFrei() override;
    bool commitGehalten(QSqlQuery &commit) override;
    void schliesseBibliothek() override;
    std::unique_ptr<EinfuegeWeg> einfuegeWeg(Einfuegen &einfuegen) override;
    std::optional<bool> zusammen(const QString &sql,
                                 const std::vector<QVariantList> &alle) override;
    std::optional<RowSet> inTeilen(const QString &spalten, const QString &tabelle,
                                   const QString &bedingung, const QVariantList &params,
                                   const QString &schluessel) override;

private:
    PgDatenbank() = default;
    // The name of the server's prepared statement for sql, prepared on first use. Throws
    // DBFehler.
    QByteArray vorbereitet(const QString &sql, int anzahl);
    bool wiederverbinden();
    void merkeSitzung();
    // The rows of a select, its first one taken; prepared again once where the server dropped
    // the statement or another session changed the table's columns.
    std::unique_ptr<PgZeilen> zeilenVon(const QString &sql, const QVariantList &params);
    // The keys that cut the table into teile ranges of about one size, from the server's
    // statistics; empty where it keeps none or the table is small.
    QStringList teilGrenzen(const QString &tabelle, const QString &schluessel);
    // Begins the read-only transaction whose snapshot the ranges are read in and gives the
    // snapshot's name; empty, and no transaction left open, where the server refused.
    QByteArray exportiereStand();
    // A later range that did not begin on its own connection, read here in the transaction.
    void liesTeilHier(PgTeil &teil);

    PGconn *m_pgconn = nullptr; // the PostgreSQL library's connection behind m_db
    std::weak_ptr<PgStrom> m_strom; // the result whose rows the server is still sending
    Verliehen<PgStrom> m_stroeme; // let go on Close
    // The server session's own settings (the drivers' and ours), made again on a new connection.
    std::vector<std::pair<QByteArray, QByteArray>> m_sitzung;
    quint64 m_fehlversuch = 0; // the pass of the event loop in which connecting again failed
    // The ranges of the read whose snapshot this connection's open transaction exported.
    std::shared_ptr<PgTeile> m_stand;
    // The reads whose ranges are still to be taken: they end with this connection.
    Verliehen<PgTeile> m_teile;
};

// How an Einfuegen writes its rows on one back end (DatenbankEinfuegen.cpp, its kinds'
// parts in DatenbankEinfuegenSqlite.cpp and DatenbankEinfuegenPg.cpp).
class EinfuegeWeg
{
public:
    explicit EinfuegeWeg(Einfuegen &einfuegen)
        : e(einfuegen)
    {
    }
    virtual ~EinfuegeWeg() = default;
    // Takes the row to be sent later in a batch; false when rows are written one by one here.
    virtual bool Sammle(const DatabaseRow &, qint64) { return false; }
    // Prepares the insert; false with the error set when it is refused.
    virtual bool Bereite(const QString &sql) = 0;
    virtual bool Bereit() const = 0;
    // Writes the row, or keeps it for a batch; throws when it is refused.
    virtual void Zeile(const DatabaseRow &row, qint64 marke) = 0;
    // Writes the rows kept.
    virtual void Sende() = 0;
    // Drops the rows kept (a server's open copy is undone).
    virtual void Verwirf() { }

protected:
    Einfuegen &e;
};

// An insert through Qt's driver, where the back end's own handle was not found, and on a
// server outside a transaction.
class QtEinfuegen : public EinfuegeWeg
{
public:
    using EinfuegeWeg::EinfuegeWeg;
    bool Bereite(const QString &sql) override;
    bool Bereit() const override { return m_query != nullptr; }
    void Zeile(const DatabaseRow &row, qint64 marke) override;
    void Sende() override;

private:
    std::unique_ptr<QSqlQuery> m_query;
};

// An insert prepared on the SQLite library's handle; with StapelnLokal inside a transaction
// its rows go LokalStapel to a statement.
class SqliteEinfuegen final : public EinfuegeWeg
{
public:
    SqliteEinfuegen(Einfuegen &einfuegen, SqliteDatenbank &db);
    bool Bereite(const QString &sql) override;
    bool Bereit() const override { return m_native != nullptr; }
    void Zeile(const DatabaseRow &row, qint64 marke) override;
    void Sende() override;
    void Verwirf() override { m_lokal.clear(); }

private:
    // Binds n rows to a statement of as many and runs it; false with the error set.
    bool schritt(SqliteCursor &cursor, const DatabaseRow *zeilen, std::size_t n);

    SqliteDatenbank &m_db;
    std::shared_ptr<SqliteCursor> m_native;
    // Rows gathered, and the statement that writes LokalStapel of them.
    std::vector<DatabaseRow> m_lokal;
    std::shared_ptr<SqliteCursor> m_stapel;
};

// On a server inside a transaction the rows are gathered and sent in one copy; outside one
// they go one by one through Qt's driver.
class PgEinfuegen final : public QtEinfuegen
{
public:
    PgEinfuegen(Einfuegen &einfuegen, PgDatenbank &db);
    bool Sammle(const DatabaseRow &row, qint64 marke) override;
    void Sende() override;
    void Verwirf() override;

private:
    // Opens the copy for the batch and hands over what has gathered (see Sammle).
    void stroeme();
    bool sendeTeil(std::size_t von, std::size_t bis);

    PgDatenbank &m_db;
    // Rows gathered as lines of the copy format, with where each row starts.
    QByteArray m_zeilen;
    std::vector<qsizetype> m_anfaenge;
};

// How a RowSet reads its rows on one back end (DatenbankZeilen.cpp, its kinds' parts in
// DatenbankZeilenSqlite.cpp and DatenbankZeilenPg.cpp). A column index given lies among the
// result's columns.
class Zeilen
{
public:
    virtual ~Zeilen() = default;
    // The columns' names, and each lower-case name's first index.
    virtual void Spalten(QStringList &namen, QHash<QString, int> &index) = 0;
    // On a row: false after the last one, and once the connection has closed.
    virtual bool AufZeile() const = 0;
    virtual void Weiter() = 0;
    // The number of all rows; -1 where only a second query can tell.
    virtual int Anzahl() = 0;
    // A cell of the current row; off a row an empty value, an empty Roh.
    virtual QVariant Wert(int i) const = 0;
    virtual RohWert Roh(int i) const = 0;
    // On a row only.
    virtual QString Text(int i) const = 0;
    virtual bool Null(int i) const = 0;
};

// Rows of Qt's driver, where the back end's own handle was not found.
class QtZeilen final : public Zeilen
{
public:
    explicit QtZeilen(QSqlQuery &&query);
    void Spalten(QStringList &namen, QHash<QString, int> &index) override;
    bool AufZeile() const override { return m_aufZeile; }
    void Weiter() override { m_aufZeile = m_query.next(); }
    int Anzahl() override { return m_query.size(); }
    QVariant Wert(int i) const override { return m_query.value(i); }
    RohWert Roh(int) const override { return RohWert(); }
    QString Text(int i) const override;
    bool Null(int i) const override { return m_query.value(i).isNull(); }

private:
    QSqlQuery m_query;
    bool m_aufZeile = false;
};

// Rows stepped on the SQLite library's handle, only the columns asked for read.
class SqliteZeilen final : public Zeilen
{
public:
    // Takes the first step: a refused statement throws here.
    explicit SqliteZeilen(std::shared_ptr<SqliteCursor> cursor);
    void Spalten(QStringList &namen, QHash<QString, int> &index) override;
    bool AufZeile() const override { return m_aufZeile && m_cursor->stmt; }
    void Weiter() override { schritt(); }
    int Anzahl() override { return m_cursor->db ? -1 : 0; }
    QVariant Wert(int i) const override;
    RohWert Roh(int i) const override;
    QString Text(int i) const override;
    bool Null(int i) const override;

private:
    void schritt();

    std::shared_ptr<SqliteCursor> m_cursor;
    bool m_aufZeile = false;
};

// A later range of a select read side by side (PgDatenbank::inTeilen), on a connection of its
// own. beginne waits until the range has begun there, in the read's snapshot and holding the
// table: true then, and hole waits for its rows; false where it did not begin there, and then
// the statement runs on this connection.
struct PgTeil
{
    std::function<bool()> beginne;
    std::function<std::shared_ptr<PgStrom>()> hole;
    QString sql;
    QVariantList params;
    std::shared_ptr<PgStrom> strom; // once taken
};

// The later ranges of one read, all in the snapshot of the program's connection's transaction,
// which is open until each of them has begun on its own connection or was read here
// (PgDatenbank::SchliesseStand).
struct PgTeile
{
    std::vector<PgTeil> teile;
    bool offen = false; // the transaction still open (and the connection with it)
};

// Rows the server sends one at a time (PgStrom), of one statement or of its ranges in turn.
class PgZeilen final : public Zeilen
{
public:
    // Takes the first row: a refused statement throws here.
    PgZeilen(std::shared_ptr<PgStrom> strom, PgDatenbank &db);
    ~PgZeilen() override;
    // The ranges that follow this statement's rows.
    void Anhaengen(std::shared_ptr<PgTeile> teile);
    void Spalten(QStringList &namen, QHash<QString, int> &index) override;
    bool AufZeile() const override { return m_aufZeile && m_strom && m_strom->aufZeile; }
    void Weiter() override;
    int Anzahl() override;
    QVariant Wert(int i) const override;
    RohWert Roh(int i) const override;
    QString Text(int i) const override;
    bool Null(int i) const override { return m_strom->Null(i); }

private:
    PgStrom &nimm(PgTeil &teil);

    std::shared_ptr<PgStrom> m_strom; // none when running again failed
    PgDatenbank *m_db;
    bool m_aufZeile = false;
    std::shared_ptr<PgTeile> m_teile; // the ranges still to come
    std::size_t m_naechster = 0;
    int m_vorher = 0; // the rows of the ranges already read
};

// DatenbankZeilen.cpp: each lower-case name's first index; a value's text as the stores
// expect it (integral doubles without a fraction).
void SpaltenIndex(const QStringList &namen, QHash<QString, int> &index);
QString AlsText(const QVariant &v);

// Datenbank.cpp: the name of a new connection of Qt's, a driver's error as the program's code
// and message, and a value as the Qt drivers are given it.
QString Verbindungsname();
int nativeCode(const QSqlError &e);
QString messageOf(const QSqlError &e);
QVariant Gebunden(const QVariant &v);

// DatenbankSqlite.cpp: binds a value on the SQLite library's own path.
int bindeWert(sqlite3_stmt *st, int i, const QVariant &v);

// DatenbankVorrat.cpp: forgets the connection's kept statements after sql changed the schema.
void schemaGeaendert(const Datenbank *db, const QString &sql);

// DatenbankPg.cpp: a server's refusal as the program's code and message, and a bound value in
// the server's text form (false for NULL).
// A broken connection (conn, where given) is DBFehlerVerbindung whatever the SQLSTATE says.
int pgCode(const char *sqlstate, PGconn *conn);
QString pgMeldung(const PGresult *r, PGconn *conn);
bool pgParameter(const QVariant &v, QByteArray &text, int &format);
// "?" outside quotes becomes the server's "$n"; anzahl counts them.
QByteArray pgPlatzhalter(const QString &sql, int &anzahl);
// DatenbankVerbindung.cpp: whether a server answers at the place (a connection that did not
// open: it refused the login rather than could not be reached).
bool pgAntwortet(const QString &name, const QString &host, int port, const QString &user);
// Makes a session's own settings on another connection, in one statement; false if refused.
bool pgSitzung(PGconn *conn, const std::vector<std::pair<QByteArray, QByteArray>> &sitzung);

// A statement's values in the library's text form, as the server's prepared statement takes
// them.
struct PgWerte
{
    explicit PgWerte(const QVariantList &params)
        : texte(std::size_t(params.size()))
        , werte(texte.size(), nullptr)
        , laengen(texte.size(), 0)
        , formate(texte.size(), 0)
    {
        for (std::size_t i = 0; i < texte.size(); ++i) {
            if (pgParameter(params.at(qsizetype(i)), texte[i], formate[i])) {
                werte[i] = texte[i].constData();
                laengen[i] = int(texte[i].size());
            }
        }
    }
    int Anzahl() const { return int(texte.size()); }

    std::vector<QByteArray> texte;
    std::vector<const char *> werte;
    std::vector<int> laengen;
    std::vector<int> formate;
};

} // namespace gb::detail
