#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <QSqlError>
#include <QStringEncoder>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

// Einfuegen: an insert prepared once for many rows; on a server, inside a transaction, its rows
// are gathered and sent in batches.

namespace gb {

namespace {

// An import binds a hundred values a row: the row's texts go to UTF-8 in one buffer and are
// bound without a copy. The statement reads them at its step, before the buffer is next
// filled; it binds every column again before its next step.
struct Zeilentext
{
    QByteArray bytes; // grows without filling, and keeps its capacity from row to row
    std::vector<std::pair<qsizetype, qsizetype>> lage; // per column: start and length
};

thread_local Zeilentext zeilentext;

// The texts of n rows, one after the other: lage gets one entry for each value of each row.
void zeilenAlsText(const DatabaseRow *zeilen, std::size_t n)
{
    Zeilentext &z = zeilentext;
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    std::size_t werte = 0;
    qsizetype platz = 0;
    for (std::size_t k = 0; k < n; ++k) {
        werte += std::size_t(zeilen[k].size());
        for (const auto &[name, v] : zeilen[k]) {
            if (v.typeId() == QMetaType::QString)
                platz += utf8.requiredSpace(static_cast<const QString *>(v.constData())->size());
        }
    }
    z.lage.assign(werte, {0, 0});
    z.bytes.resize(platz);
    char *const anfangAlles = z.bytes.data();
    char *ziel = anfangAlles;
    std::size_t wert = 0;
    for (std::size_t k = 0; k < n; ++k) {
        for (const auto &[name, v] : zeilen[k]) {
            const std::size_t hier = wert++;
            if (v.typeId() != QMetaType::QString)
                continue;
            const QString &t = *static_cast<const QString *>(v.constData());
            char *const anfang = ziel;
            // Most texts are ASCII: copied as they are, in one pass.
            const char16_t *c = reinterpret_cast<const char16_t *>(t.constData());
            const char16_t *const ende = c + t.size();
            while (c != ende && *c < 0x80)
                *ziel++ = char(*c++);
            if (c != ende) {
                ziel = anfang;
                // Surrogates are converted as the single insert converts them, a lone one
                // included.
                if (std::any_of(t.cbegin(), t.cend(), [](QChar q) { return q.isSurrogate(); })) {
                    const QByteArray b = t.toUtf8();
                    ziel = std::copy(b.cbegin(), b.cend(), ziel);
                } else {
                    ziel = utf8.appendToBuffer(ziel, t);
                }
            }
            z.lage[hier] = {anfang - anfangAlles, ziel - anfang};
        }
    }
}

int bindeZeilenwert(sqlite3_stmt *st, int i, const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QString: {
        if (static_cast<const QString *>(v.constData())->isNull())
            return sqlite3_bind_null(st, i + 1);
        const auto [anfang, laenge] = zeilentext.lage[std::size_t(i)];
        return sqlite3_bind_text64(st, i + 1, zeilentext.bytes.constData() + anfang,
                                   sqlite3_uint64(laenge), SQLITE_STATIC, SQLITE_UTF8);
    }
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, i + 1, *static_cast<const qlonglong *>(v.constData()));
    case QMetaType::Int:
        return sqlite3_bind_int64(st, i + 1, *static_cast<const int *>(v.constData()));
    case QMetaType::Bool:
        return sqlite3_bind_int64(st, i + 1, *static_cast<const bool *>(v.constData()) ? 1 : 0);
    case QMetaType::Double:
        return sqlite3_bind_double(st, i + 1, *static_cast<const double *>(v.constData()));
    default:
        return detail::bindeWert(st, i + 1, v);
    }
}

} // namespace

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
        // Rows made from one template share their names' texts.
        const QString &a = row.at(i).first;
        const QString &b = m_cols.at(i);
        if (a.constData() != b.constData() && a != b)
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
    m_db.sichereVerbindung();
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
        m_db.pruefeTransaktion();
        if (m_stapeln && m_db.m_depth > 0) {
            warte(marke);
            m_lokal.push_back(row);
            if (m_lokal.size() >= LokalStapel)
                sende();
            return;
        }
        if (!schritt(*m_native, &row, 1))
            m_db.raise();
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

bool Einfuegen::schritt(detail::SqliteCursor &cursor, const DatabaseRow *zeilen, std::size_t n)
{
    sqlite3_stmt *st = cursor.stmt;
    if (!st)
        throw KeineDatenbank();
    sqlite3 *handle = static_cast<sqlite3 *>(m_db.m_sqlite);
    const auto fehler = [&] {
        m_db.setError(sqlite3_errcode(handle) & 0xff, QString::fromUtf8(sqlite3_errmsg(handle)));
        // Reset at once, so that the statement holds nothing between rows.
        sqlite3_reset(st);
        return false;
    };
    // The statement was reset after its last rows. Every value is bound again each time:
    // nothing of the last rows stays bound.
    zeilenAlsText(zeilen, n);
    int nr = 0;
    for (std::size_t k = 0; k < n; ++k) {
        for (const auto &[name, v] : zeilen[k]) {
            if (bindeZeilenwert(st, nr++, v) != SQLITE_OK)
                return fehler();
        }
    }
    if (sqlite3_step(st) != SQLITE_DONE)
        return fehler();
    sqlite3_reset(st);
    return true;
}

void Einfuegen::StapelnLokal()
{
    m_stapeln = true;
}

void Einfuegen::sendeLokal()
{
    const std::size_t n = m_lokal.size();
    if (n == 0) {
        verwirf();
        return;
    }
    if (!m_db.m_db.isOpen() || !m_native) {
        verwirf();
        throw KeineDatenbank();
    }
    sqlite3 *handle = static_cast<sqlite3 *>(m_db.m_sqlite);
    bool ok = false;
    if (n == LokalStapel) {
        if (!m_stapel) {
            const QString zeile = QLatin1Char('(')
                + QStringList(m_cols.size(), QStringLiteral("?")).join(QLatin1Char(','))
                + QLatin1Char(')');
            const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                                       .arg(m_table, m_cols.join(QLatin1Char(',')),
                                            QStringList(LokalStapel, zeile).join(QLatin1Char(',')))
                                       .toUtf8();
            auto cursor = std::make_shared<detail::SqliteCursor>();
            cursor->db = &m_db;
            if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &cursor->stmt, nullptr)
                    == SQLITE_OK
                && cursor->stmt) {
                m_db.m_cursors.push_back(cursor);
                m_stapel = std::move(cursor);
            }
        }
        ok = m_stapel && schritt(*m_stapel, m_lokal.data(), n);
        // A refused statement of many rows is undone whole; should the library have ended the
        // transaction with it (a full disk), nothing may go on outside it.
        if (!ok && sqlite3_get_autocommit(handle))
            scheitere(std::make_unique<EinfuegeFehler>(m_db.ErrorCode(), m_db.ErrorMessage(),
                                                       m_marken[0]));
    }
    // Fewer rows, or a refused batch: row by row, so that a refusal names its row.
    for (std::size_t z = 0; !ok && z < n; ++z) {
        if (!schritt(*m_native, &m_lokal[z], 1))
            scheitere(std::make_unique<EinfuegeFehler>(m_db.ErrorCode(), m_db.ErrorMessage(),
                                                       m_marken[z]));
    }
    verwirf();
    m_db.ClearError();
}

void Einfuegen::warte(qint64 marke)
{
    if (m_fehler) {
        // The transaction that refused a row cannot take more.
        if (m_db.m_rollbackOnly)
            throw EinfuegeFehler(*m_fehler);
        m_fehler.reset();
    }
    if (m_marken.empty())
        m_db.m_wartende.push_back(this);
    m_marken.push_back(marke);
}

void Einfuegen::scheitere(std::unique_ptr<EinfuegeFehler> fehler)
{
    if (fehler)
        m_fehler = std::move(fehler);
    m_db.setError(m_fehler->code(), m_fehler->message());
    if (m_db.m_depth > 0)
        m_db.m_rollbackOnly = true;
    verwirf();
    throw EinfuegeFehler(*m_fehler);
}

// ---------------------------------------------------------------------------------------------
// Rows of Einfuegen gathered on a server go in one copy: the server then neither waits for
// each row nor parses a statement for it.

namespace {

// A batch ends at whichever comes first.
constexpr std::size_t MaxZeilen = 5000;
constexpr qsizetype MaxBytes = 8 << 20;
// A batch this large starts streaming: the server stores rows while the caller makes more.
constexpr std::size_t StromAb = 16;
constexpr qsizetype StromStueck = 64 * 1024;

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
    // Opens the copy for the batch and hands over what has gathered. Only the one insert waiting
    // streams, so that the batches still reach the server in the order their rows came; any other
    // statement first ends the copy (sendeWartende). A failure here is left to sende, which ends
    // the copy, learns the server's reason and names the row.
    const auto stroeme = [this] {
        const auto v = detail::VorratVon(&m_db);
        if (v->kopie != this) {
            if (v->kopie || m_db.m_wartende.size() != 1 || m_db.m_sendet || !m_db.m_pgconn)
                return;
            PGconn *conn = static_cast<PGconn *>(m_db.m_pgconn);
            if (const auto strom = m_db.m_strom.lock())
                strom->Puffern();
            m_db.m_strom.reset();
            while (PGresult *rest = PQgetResult(conn))
                PQclear(rest);
            if (!befehl(conn, "SAVEPOINT gb_einfuegen"))
                return;
            const QByteArray sql = "COPY " + m_table.toUtf8() + " ("
                + m_cols.join(QLatin1Char(',')).toUtf8() + ") FROM STDIN";
            PGresult *r = PQexec(conn, sql.constData());
            const bool offen = PQresultStatus(r) == PGRES_COPY_IN;
            PQclear(r);
            if (!offen) {
                while (PGresult *rest = PQgetResult(conn))
                    PQclear(rest);
                befehl(conn, "ROLLBACK TO SAVEPOINT gb_einfuegen");
                befehl(conn, "RELEASE SAVEPOINT gb_einfuegen");
                return;
            }
            v->kopie = this;
            v->kopiert = 0;
            v->kopieGescheitert = false;
        }
        if (v->kopieGescheitert || m_zeilen.size() - v->kopiert < StromStueck)
            return;
        PGconn *conn = static_cast<PGconn *>(m_db.m_pgconn);
        if (PQputCopyData(conn, m_zeilen.constData() + v->kopiert,
                          int(m_zeilen.size() - v->kopiert))
            != 1) {
            v->kopieGescheitert = true;
            return;
        }
        v->kopiert = m_zeilen.size();
    };
    if (m_cols.isEmpty()) {
        for (const auto &spalte : row)
            m_cols << spalte.first;
    }
    warte(marke);
    m_anfaenge.push_back(m_zeilen.size());
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (i > 0)
            m_zeilen += '\t';
        copyWert(m_zeilen, row.at(i).second);
    }
    m_zeilen += '\n';
    if (m_marken.size() >= MaxZeilen || m_zeilen.size() >= MaxBytes)
        m_db.sendeWartende();
    else if (m_marken.size() >= StromAb)
        stroeme();
}

void Einfuegen::verwirf()
{
    // A copy still open is cancelled and undone: the transaction goes on as if none was sent.
    if (m_db.m_pgconn) {
        const auto v = detail::VorratVon(&m_db);
        if (v->kopie == this) {
            PGconn *conn = static_cast<PGconn *>(m_db.m_pgconn);
            v->kopie = nullptr;
            PQputCopyEnd(conn, "cancelled");
            while (PGresult *rest = PQgetResult(conn))
                PQclear(rest);
            befehl(conn, "ROLLBACK TO SAVEPOINT gb_einfuegen");
            befehl(conn, "RELEASE SAVEPOINT gb_einfuegen");
        }
    }
    const auto it = std::find(m_db.m_wartende.begin(), m_db.m_wartende.end(), this);
    if (it != m_db.m_wartende.end())
        m_db.m_wartende.erase(it);
    m_zeilen.clear();
    m_anfaenge.clear();
    m_marken.clear();
    m_lokal.clear();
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
            detail::pgCode(PQresultErrorField(r, PG_DIAG_SQLSTATE), conn),
            detail::pgMeldung(r, conn), m_marken[von]);
    PQclear(r);
    while (PGresult *rest = PQgetResult(conn))
        PQclear(rest);
    return ok;
}

void Einfuegen::sende()
{
    if (m_db.m_sqlite) {
        sendeLokal();
        return;
    }
    // Ends the open copy with the rest of the batch; true when the server took every row.
    const auto endeKopie = [this] {
        const auto v = detail::VorratVon(&m_db);
        PGconn *conn = static_cast<PGconn *>(m_db.m_pgconn);
        v->kopie = nullptr;
        bool gesendet = !v->kopieGescheitert;
        if (gesendet && v->kopiert < m_zeilen.size())
            gesendet = PQputCopyData(conn, m_zeilen.constData() + v->kopiert,
                                     int(m_zeilen.size() - v->kopiert))
                == 1;
        PQputCopyEnd(conn, gesendet ? nullptr : "the rows could not be sent");
        PGresult *r = PQgetResult(conn);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!ok)
            m_fehler = std::make_unique<EinfuegeFehler>(
                detail::pgCode(PQresultErrorField(r, PG_DIAG_SQLSTATE), conn),
                detail::pgMeldung(r, conn), m_marken[0]);
        PQclear(r);
        while (PGresult *rest = PQgetResult(conn))
            PQclear(rest);
        return ok;
    };
    const std::size_t n = m_marken.size();
    PGconn *conn = static_cast<PGconn *>(m_db.m_pgconn);
    // The batch was refused: undone to its savepoint and sent again row by row, so that the
    // failure names its row.
    const auto zeileFuerZeile = [&] {
        if (!befehl(conn, "ROLLBACK TO SAVEPOINT gb_einfuegen"))
            scheitere();
        for (std::size_t z = 0; z < n; ++z) {
            if (!sendeTeil(z, z + 1))
                scheitere();
        }
        m_fehler.reset();
    };
    if (n == 0) {
        verwirf();
        return;
    }
    if (!conn || !m_db.m_db.isOpen()) {
        verwirf();
        if (m_db.VerbindungVerloren())
            m_db.verbindungWeg();
        throw KeineDatenbank();
    }
    m_fehler.reset();
    // A streaming copy has its savepoint already.
    if (detail::VorratVon(&m_db)->kopie == this) {
        if (!endeKopie())
            zeileFuerZeile();
        befehl(conn, "RELEASE SAVEPOINT gb_einfuegen");
        verwirf();
        return;
    }
    if (const auto strom = m_db.m_strom.lock())
        strom->Puffern();
    m_db.m_strom.reset();
    while (PGresult *rest = PQgetResult(conn))
        PQclear(rest);
    if (n == 1) {
        if (!sendeTeil(0, 1))
            scheitere();
        verwirf();
        return;
    }
    // The savepoint lets a refused batch be undone and sent again row by row, so that the
    // failure names its row; the transaction then stands aborted as a single row leaves it.
    if (!befehl(conn, "SAVEPOINT gb_einfuegen")) {
        m_fehler = std::make_unique<EinfuegeFehler>(detail::pgCode(nullptr, conn),
                                                    detail::pgMeldung(nullptr, conn), m_marken[0]);
        scheitere();
    }
    if (!sendeTeil(0, n))
        zeileFuerZeile();
    befehl(conn, "RELEASE SAVEPOINT gb_einfuegen");
    verwirf();
}

} // namespace gb
