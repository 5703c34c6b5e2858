#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <QSqlError>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>

// Einfuegen: an insert prepared once for many rows; on a server, inside a transaction, its rows
// are gathered and sent in batches.

namespace gb {

Einfuegen::Einfuegen(Datenbank &db, QString table)
    : m_db(db)
    , m_table(std::move(table))
{
}

Einfuegen::~Einfuegen()
{
    if (m_marken.empty())
        return;
    // A failure marks the transaction, so that its commit is refused.
    try {
        m_db.sendeWartende();
    } catch (...) {
    }
    verwirf();
}

void Einfuegen::Fertig()
{
    if (!m_marken.empty())
        m_db.sendeWartende();
}

bool Einfuegen::gleicheSpalten(const DatabaseRow &row) const
{
    if (row.size() != m_cols.size())
        return false;
    for (int i = 0; i < row.size(); ++i) {
        if (row.at(i).first != m_cols.at(i))
            return false;
    }
    return true;
}

void Einfuegen::bereite(const DatabaseRow &row)
{
    m_cols.clear();
    QStringList marks;
    for (const auto &spalte : row) {
        m_cols << spalte.first;
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(m_table, m_cols.join(QLatin1Char(',')),
                                 marks.join(QLatin1Char(',')));
    m_native.reset();
    m_query.reset();
    if (!m_db.m_db.isOpen())
        throw KeineDatenbank();
    if (m_db.m_sqlite) {
        auto cursor = std::make_shared<detail::SqliteCursor>();
        cursor->db = &m_db;
        const QByteArray text = sql.toUtf8();
        sqlite3 *handle = static_cast<sqlite3 *>(m_db.m_sqlite);
        if (sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()),
                               &cursor->stmt, nullptr)
                != SQLITE_OK
            || !cursor->stmt) {
            m_db.setError(sqlite3_errcode(handle) & 0xff,
                          QString::fromUtf8(sqlite3_errmsg(handle)));
            m_cols.clear();
            m_db.raise();
        }
        // Finalized when the connection closes, should this object outlive it.
        m_db.m_cursors.push_back(cursor);
        m_native = std::move(cursor);
        return;
    }
    m_query = std::make_unique<QSqlQuery>(m_db.m_db);
    if (!m_query->prepare(sql)) {
        m_db.setError(m_query->lastError());
        m_cols.clear();
        m_query.reset();
        m_db.raise();
    }
}

void Einfuegen::Zeile(const DatabaseRow &row, qint64 marke)
{
    if (!m_cols.isEmpty() && !gleicheSpalten(row)) {
        m_db.InsertRecord(m_table, row);
        return;
    }
    if (m_db.m_pgconn && m_db.m_depth > 0 && m_db.m_db.isOpen()) {
        sammle(row, marke);
        return;
    }
    if (!m_native && !m_query)
        bereite(row);
    if (m_native) {
        sqlite3_stmt *st = m_native->stmt;
        if (!st)
            throw KeineDatenbank();
        sqlite3 *handle = static_cast<sqlite3 *>(m_db.m_sqlite);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        for (int i = 0; i < row.size(); ++i) {
            if (detail::bindeWert(st, i + 1, row.at(i).second) != SQLITE_OK) {
                m_db.setError(sqlite3_errcode(handle) & 0xff,
                              QString::fromUtf8(sqlite3_errmsg(handle)));
                sqlite3_reset(st);
                m_db.raise();
            }
        }
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            m_db.setError(sqlite3_errcode(handle) & 0xff,
                          QString::fromUtf8(sqlite3_errmsg(handle)));
            sqlite3_reset(st);
            m_db.raise();
        }
        // Reset at once, so that the statement holds nothing between rows.
        sqlite3_reset(st);
        m_db.ClearError();
        return;
    }
    for (int i = 0; i < row.size(); ++i)
        m_query->bindValue(i, detail::Gebunden(row.at(i).second));
    if (!m_query->exec()) {
        m_db.setError(m_query->lastError());
        m_db.raise();
    }
    m_db.ClearError();
}

// ---------------------------------------------------------------------------------------------
// Rows of Einfuegen gathered on a server go in one copy: the server then neither waits for
// each row nor parses a statement for it.

namespace {

// A batch ends at whichever comes first.
constexpr std::size_t MaxZeilen = 5000;
constexpr qsizetype MaxBytes = 8 << 20;

bool befehl(PGconn *conn, const char *sql)
{
    PGresult *r = PQexec(conn, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    return ok;
}

// A value in the copy's text format: the same text a bound parameter has, its tab, line
// ends and backslash escaped; bytes in the hex form of the bytea input.
void copyWert(QByteArray &ziel, const QVariant &v)
{
    QByteArray text;
    int format = 0;
    if (!detail::pgParameter(v, text, format)) {
        ziel += "\\N";
        return;
    }
    if (format == 1) {
        ziel += "\\\\x";
        ziel += text.toHex();
        return;
    }
    for (const char c : std::as_const(text)) {
        switch (c) {
        case '\\':
            ziel += "\\\\";
            break;
        case '\t':
            ziel += "\\t";
            break;
        case '\n':
            ziel += "\\n";
            break;
        case '\r':
            ziel += "\\r";
            break;
        default:
            ziel += c;
        }
    }
}

} // namespace

void Datenbank::sendeWartende()
{
    if (m_sendet)
        return;
    m_sendet = true;
    try {
        while (!m_wartende.empty())
            m_wartende.front()->sende();
    } catch (...) {
        m_sendet = false;
        verwirfWartende();
        throw;
    }
    m_sendet = false;
}

void Datenbank::verwirfWartende()
{
    while (!m_wartende.empty())
        m_wartende.front()->verwirf();
}

void Einfuegen::sammle(const DatabaseRow &row, qint64 marke)
{
    if (m_fehler) {
        // The transaction that refused a row cannot take more.
        if (m_db.m_rollbackOnly)
            throw EinfuegeFehler(*m_fehler);
        m_fehler.reset();
    }
    if (m_cols.isEmpty()) {
        for (const auto &spalte : row)
            m_cols << spalte.first;
    }
    if (m_marken.empty())
        m_db.m_wartende.push_back(this);
    m_anfaenge.push_back(m_zeilen.size());
    m_marken.push_back(marke);
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (i > 0)
            m_zeilen += '\t';
        copyWert(m_zeilen, row.at(i).second);
    }
    m_zeilen += '\n';
    if (m_marken.size() >= MaxZeilen || m_zeilen.size() >= MaxBytes)
        m_db.sendeWartende();
}

void Einfuegen::verwirf()
{
    const auto it = std::find(m_db.m_wartende.begin(), m_db.m_wartende.end(), this);
    if (it != m_db.m_wartende.end())
        m_db.m_wartende.erase(it);
    m_zeilen.clear();
    m_anfaenge.clear();
    m_marken.clear();
}

bool Einfuegen::sendeTeil(std::size_t von, std::size_t bis)
{
    PGconn *conn = static_cast<PGconn *>(m_db.m_pgconn);
    const QByteArray sql = "COPY " + m_table.toUtf8() + " ("
        + m_cols.join(QLatin1Char(',')).toUtf8() + ") FROM STDIN";
    const qsizetype anfang = m_anfaenge[von];
    const qsizetype ende = bis < m_anfaenge.size() ? m_anfaenge[bis] : m_zeilen.size();
    PGresult *r = PQexec(conn, sql.constData());
    if (PQresultStatus(r) == PGRES_COPY_IN) {
        PQclear(r);
        // Blocking connection: each call hands its bytes over whole or fails.
        const bool gesendet
            = PQputCopyData(conn, m_zeilen.constData() + anfang, int(ende - anfang)) == 1;
        PQputCopyEnd(conn, gesendet ? nullptr : "the rows could not be sent");
        r = PQgetResult(conn);
    }
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok)
        m_fehler = std::make_unique<EinfuegeFehler>(
            detail::pgCode(PQresultErrorField(r, PG_DIAG_SQLSTATE)), detail::pgMeldung(r, conn),
            m_marken[von]);
    PQclear(r);
    while (PGresult *rest = PQgetResult(conn))
        PQclear(rest);
    return ok;
}

void Einfuegen::sende()
{
    const auto scheitern = [this] {
        m_db.setError(m_fehler->code(), m_fehler->message());
        if (m_db.m_depth > 0)
            m_db.m_rollbackOnly = true;
        verwirf();
        throw EinfuegeFehler(*m_fehler);
    };
    const std::size_t n = m_marken.size();
    if (n == 0) {
        verwirf();
        return;
    }
    PGconn *conn = static_cast<PGconn *>(m_db.m_pgconn);
    if (!conn || !m_db.m_db.isOpen()) {
        verwirf();
        throw KeineDatenbank();
    }
    if (const auto strom = m_db.m_strom.lock())
        strom->Puffern();
    m_db.m_strom.reset();
    while (PGresult *rest = PQgetResult(conn))
        PQclear(rest);
    m_fehler.reset();
    if (n == 1) {
        if (!sendeTeil(0, 1))
            scheitern();
        verwirf();
        return;
    }
    // The savepoint lets a refused batch be undone and sent again row by row, so that the
    // failure names its row; the transaction then stands aborted as a single row leaves it.
    if (!befehl(conn, "SAVEPOINT gb_einfuegen")) {
        m_fehler = std::make_unique<EinfuegeFehler>(-1, detail::pgMeldung(nullptr, conn),
                                                    m_marken[0]);
        scheitern();
    }
    if (!sendeTeil(0, n)) {
        if (!befehl(conn, "ROLLBACK TO SAVEPOINT gb_einfuegen"))
            scheitern();
        for (std::size_t z = 0; z < n; ++z) {
            if (!sendeTeil(z, z + 1))
                scheitern();
        }
        m_fehler.reset();
    }
    befehl(conn, "RELEASE SAVEPOINT gb_einfuegen");
    verwirf();
}

} // namespace gb
