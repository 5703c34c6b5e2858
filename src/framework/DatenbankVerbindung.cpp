#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"
#include "framework/Debug.h"

#include <QCoreApplication>
#include <QTimer>

#include <libpq-fe.h>
#include <poll.h>

#include <iterator>
#include <vector>

// What caused a failure, and a server connection that broke and is made again (the server's
// back end).

namespace gb {

namespace {

// The passes of the event loop in which connecting again failed are counted, so that one
// action waits for one attempt at most: each statement after a failed one would wait for the
// connect time-out again where the server's host does not answer.
quint64 durchgang = 1;
bool weckerGestellt = false;

void naechsterDurchgang()
{
    if (weckerGestellt)
        return;
    weckerGestellt = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        weckerGestellt = false;
        ++durchgang;
    });
}

} // namespace

Ursache UrsacheVon(int code)
{
    switch (code) {
    case DBFehlerVoll:
        return Ursache::Voll;
    case DBFehlerZugriff:
    case DBFehlerNurLesen:
    case DBFehlerEA:
    case DBFehlerOeffnen:
        return Ursache::NichtBeschreibbar;
    case DBFehlerVerbindung:
        return Ursache::Verbindung;
    default:
        return Ursache::Anweisung;
    }
}

Ursache DBFehler::ursache() const
{
    return UrsacheVon(m_code);
}

namespace detail {

bool PgDatenbank::VerbindungVerloren() const
{
    return m_pgconn && PQstatus(m_pgconn) == CONNECTION_BAD;
}

void PgDatenbank::merkeSitzung()
{
    PGconn *conn = m_pgconn;
    if (!conn)
        return;
    m_sitzung.clear();
    PGresult *r = PQexec(conn, "SELECT name, setting FROM pg_settings WHERE source = 'session'");
    if (PQresultStatus(r) == PGRES_TUPLES_OK) {
        for (int i = 0; i < PQntuples(r); ++i)
            m_sitzung.emplace_back(QByteArray(PQgetvalue(r, i, 0)),
                                   QByteArray(PQgetvalue(r, i, 1)));
    }
    PQclear(r);
}

bool pgAntwortet(const QString &name, const QString &host, int port, const QString &user)
{
    // Qt's driver keeps no more of a failed opening than its text. A ping sends no password
    // and counts any answer of the server, a request for a password too, as being there; the
    // server answered the opening just now, so it is given little time (the least the
    // library takes) instead of a silent host's whole time-out again.
    const QByteArray werte[]
        = {name.toUtf8(), host.toUtf8(), port > 0 ? QByteArray::number(port) : QByteArray(),
           user.toUtf8(), QByteArrayLiteral("2")};
    const char *const alle[] = {"dbname", "host", "port", "user", "connect_timeout"};
    std::vector<const char *> namen;
    std::vector<const char *> gesetzt;
    for (std::size_t i = 0; i < std::size(alle); ++i) {
        if (!werte[i].isEmpty()) {
            namen.push_back(alle[i]);
            gesetzt.push_back(werte[i].constData());
        }
    }
    namen.push_back(nullptr);
    gesetzt.push_back(nullptr);
    return PQpingParams(namen.data(), gesetzt.data(), 0) == PQPING_OK;
}

bool pgSitzung(PGconn *conn, const std::vector<std::pair<QByteArray, QByteArray>> &sitzung)
{
    if (sitzung.empty())
        return true;
    QByteArray sql("SELECT ");
    std::vector<const char *> werte;
    for (const auto &[name, wert] : sitzung) {
        if (!werte.empty())
            sql += ", ";
        sql += "set_config($" + QByteArray::number(werte.size() + 1) + ", $"
            + QByteArray::number(werte.size() + 2) + ", false)";
        werte.push_back(name.constData());
        werte.push_back(wert.constData());
    }
    PGresult *r = PQexecParams(conn, sql.constData(), int(werte.size()), nullptr, werte.data(),
                               nullptr, nullptr, 0);
    bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    if (ok)
        return true;
    // One refused setting keeps none of the others: each alone then, as many as take.
    ok = true;
    for (const auto &[name, wert] : sitzung) {
        const char *paar[] = {name.constData(), wert.constData()};
        r = PQexecParams(conn, "SELECT set_config($1, $2, false)", 2, nullptr, paar, nullptr,
                         nullptr, 0);
        ok = PQresultStatus(r) == PGRES_TUPLES_OK && ok;
        PQclear(r);
    }
    return ok;
}

void PgDatenbank::sichereVerbindung()
{
    // Outside a transaction a connection that broke is made again before this statement goes
    // out, and the statement runs on the new one. So the connection is freed first (reading a
    // streaming result to its end finds a break under it), then the idle socket is read: a
    // server that went away has left its last notice there and after it the end, which only a
    // read past the notice sees. A statement that broke while waiting for its answer is never
    // sent again: the server may have done it. Inserts gathering rows keep the connection.
    // A read in ranges lets go of its snapshot's transaction first.
    SchliesseStand();
    if (m_pgconn && m_depth == 0 && m_wartende.empty() && m_db.isOpen()) {
        Puffere();
        PGconn *conn = m_pgconn;
        pollfd p {PQsocket(conn), POLLIN, 0};
        while (p.fd >= 0 && PQstatus(conn) == CONNECTION_OK && ::poll(&p, 1, 0) > 0
               && PQconsumeInput(conn)) { }
    }
    if (m_db.isOpen())
        return;
    if (!VerbindungVerloren())
        throw KeineDatenbank();
    // A transaction broke with its session: its statements are gone, so it stays broken until
    // its outermost end.
    if (m_depth == 0 && m_fehlversuch != durchgang && wiederverbinden())
        return;
    VerbindungWeg();
}

bool PgDatenbank::wiederverbinden()
{
    PGconn *conn = m_pgconn;
    // What the old session held went with it: rows gathered for it, results it was still
    // sending (a reader of one learns that it broke off), its prepared statements.
    verwirfWartende();
    m_stroeme.Jedes([](PgStrom &strom) {
        if (!strom.conn)
            return;
        strom.Verwerfen();
        strom.gescheitert = true;
        strom.fehlerCode = DBFehlerVerbindung;
        strom.fehler = QStringLiteral("The connection to the database server was lost");
    });
    m_strom.reset();
    const auto vorrat = VorratVon(this);
    vorrat->Leeren();
    vorrat->kopie = nullptr;
    m_depth = 0;
    m_rollbackOnly = false;
    PQreset(conn);
    if (PQstatus(conn) != CONNECTION_OK) {
        m_fehlversuch = durchgang;
        if (QCoreApplication::instance())
            naechsterDurchgang();
        else
            m_fehlversuch = 0; // no event loop: every statement may try
        return false;
    }
    m_fehlversuch = 0;
    pgSitzung(conn, m_sitzung);
    ClearError();
    Debug::SchreibeDebug(QStringLiteral("Connection to the database server made again"));
    return true;
}

void PgDatenbank::VerbindungWeg()
{
    const QString grund = QString::fromUtf8(PQerrorMessage(m_pgconn)).trimmed();
    setError(DBFehlerVerbindung,
             grund.isEmpty() ? QStringLiteral("The connection to the database server is lost")
                             : grund);
    raise();
}

} // namespace detail

} // namespace gb
