#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <libpq-fe.h>

#include <algorithm>

// The server's way of an Einfuegen: inside a transaction its rows are gathered and go in one
// copy, so that the server neither waits for each row nor parses a statement for it; outside
// one, through Qt's driver.

namespace gb::detail {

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

PgEinfuegen::PgEinfuegen(Einfuegen &einfuegen, PgDatenbank &db)
    : QtEinfuegen(einfuegen)
    , m_db(db)
{
}

bool PgEinfuegen::Sammle(const DatabaseRow &row, qint64 marke)
{
    if (!m_db.Verbindung() || m_db.m_depth <= 0 || !m_db.m_db.isOpen())
        return false;
    if (e.m_cols.isEmpty()) {
        for (const auto &spalte : row)
            e.m_cols << spalte.first;
    }
    e.warte(marke);
    m_anfaenge.push_back(m_zeilen.size());
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (i > 0)
            m_zeilen += '\t';
        copyWert(m_zeilen, row.at(i).second);
    }
    m_zeilen += '\n';
    if (e.m_marken.size() >= MaxZeilen || m_zeilen.size() >= MaxBytes)
        m_db.sendeWartende();
    else if (e.m_marken.size() >= StromAb)
        stroeme();
    return true;
}

// Opens the copy for the batch and hands over what has gathered. Only the one insert waiting
// streams, so that the batches still reach the server in the order their rows came; any other
// statement first ends the copy (sendeWartende). A failure here is left to sende, which ends
// the copy, learns the server's reason and names the row.
void PgEinfuegen::stroeme()
{
    const auto v = VorratVon(&m_db);
    if (v->kopie != &e) {
        if (v->kopie || m_db.m_wartende.size() != 1 || m_db.m_sendet || !m_db.Verbindung())
            return;
        PGconn *conn = m_db.Verbindung();
        m_db.Puffere();
        while (PGresult *rest = PQgetResult(conn))
            PQclear(rest);
        if (!befehl(conn, "SAVEPOINT gb_einfuegen"))
            return;
        const QByteArray sql = "COPY " + e.m_table.toUtf8() + " ("
            + e.m_cols.join(QLatin1Char(',')).toUtf8() + ") FROM STDIN";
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
        v->kopie = &e;
        v->kopiert = 0;
        v->kopieGescheitert = false;
    }
    if (v->kopieGescheitert || m_zeilen.size() - v->kopiert < StromStueck)
        return;
    PGconn *conn = m_db.Verbindung();
    if (PQputCopyData(conn, m_zeilen.constData() + v->kopiert, int(m_zeilen.size() - v->kopiert))
        != 1) {
        v->kopieGescheitert = true;
        return;
    }
    v->kopiert = m_zeilen.size();
}

void PgEinfuegen::Verwirf()
{
    // A copy still open is cancelled and undone: the transaction goes on as if none was sent.
    if (m_db.Verbindung()) {
        const auto v = VorratVon(&m_db);
        if (v->kopie == &e) {
            PGconn *conn = m_db.Verbindung();
            v->kopie = nullptr;
            PQputCopyEnd(conn, "cancelled");
            while (PGresult *rest = PQgetResult(conn))
                PQclear(rest);
            befehl(conn, "ROLLBACK TO SAVEPOINT gb_einfuegen");
            befehl(conn, "RELEASE SAVEPOINT gb_einfuegen");
        }
    }
    m_zeilen.clear();
    m_anfaenge.clear();
}

bool PgEinfuegen::sendeTeil(std::size_t von, std::size_t bis)
{
    PGconn *conn = m_db.Verbindung();
    const QByteArray sql = "COPY " + e.m_table.toUtf8() + " ("
        + e.m_cols.join(QLatin1Char(',')).toUtf8() + ") FROM STDIN";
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
        e.m_fehler = std::make_unique<EinfuegeFehler>(
            pgCode(PQresultErrorField(r, PG_DIAG_SQLSTATE), conn), pgMeldung(r, conn),
            e.m_marken[von]);
    PQclear(r);
    while (PGresult *rest = PQgetResult(conn))
        PQclear(rest);
    return ok;
}

void PgEinfuegen::Sende()
{
    // Ends the open copy with the rest of the batch; true when the server took every row.
    const auto endeKopie = [this] {
        const auto v = VorratVon(&m_db);
        PGconn *conn = m_db.Verbindung();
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
            e.m_fehler = std::make_unique<EinfuegeFehler>(
                pgCode(PQresultErrorField(r, PG_DIAG_SQLSTATE), conn), pgMeldung(r, conn),
                e.m_marken[0]);
        PQclear(r);
        while (PGresult *rest = PQgetResult(conn))
            PQclear(rest);
        return ok;
    };
    const std::size_t n = e.m_marken.size();
    PGconn *conn = m_db.Verbindung();
    // The batch was refused: undone to its savepoint and sent again row by row, so that the
    // failure names its row.
    const auto zeileFuerZeile = [&] {
        if (!befehl(conn, "ROLLBACK TO SAVEPOINT gb_einfuegen"))
            e.scheitere();
        for (std::size_t z = 0; z < n; ++z) {
            if (!sendeTeil(z, z + 1))
                e.scheitere();
        }
        e.m_fehler.reset();
    };
    if (n == 0) {
        e.verwirf();
        return;
    }
    if (!conn || !m_db.m_db.isOpen()) {
        e.verwirf();
        if (m_db.VerbindungVerloren())
            m_db.VerbindungWeg();
        throw KeineDatenbank();
    }
    e.m_fehler.reset();
    // A streaming copy has its savepoint already.
    if (VorratVon(&m_db)->kopie == &e) {
        if (!endeKopie())
            zeileFuerZeile();
        befehl(conn, "RELEASE SAVEPOINT gb_einfuegen");
        e.verwirf();
        return;
    }
    m_db.Puffere();
    while (PGresult *rest = PQgetResult(conn))
        PQclear(rest);
    if (n == 1) {
        if (!sendeTeil(0, 1))
            e.scheitere();
        e.verwirf();
        return;
    }
    // The savepoint lets a refused batch be undone and sent again row by row, so that the
    // failure names its row; the transaction then stands aborted as a single row leaves it.
    if (!befehl(conn, "SAVEPOINT gb_einfuegen")) {
        e.m_fehler = std::make_unique<EinfuegeFehler>(pgCode(nullptr, conn),
                                                      pgMeldung(nullptr, conn), e.m_marken[0]);
        e.scheitere();
    }
    if (!sendeTeil(0, n))
        zeileFuerZeile();
    befehl(conn, "RELEASE SAVEPOINT gb_einfuegen");
    e.verwirf();
}

std::unique_ptr<EinfuegeWeg> PgDatenbank::einfuegeWeg(Einfuegen &einfuegen)
{
    if (m_pgconn)
        return std::make_unique<PgEinfuegen>(einfuegen, *this);
    return std::make_unique<QtEinfuegen>(einfuegen);
}

} // namespace gb::detail
