#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"
#include "framework/Werkstatt.h"

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

// A large select read in ranges of its key, each on a connection of its own, side by side
// (Datenbank::SQLSelectNachSchluessel). The server reads and formats the rows of one statement
// on one core; the main list's 100,000 wide rows kept it busy while the program waited.

namespace gb::detail {

namespace {

std::atomic<quint64> gelesen {0};

// The server's estimate of rows that one range is worth, and the most ranges.
constexpr double ZeilenJeTeil = 25000;
constexpr int MeisteTeile = 4;

// Beside the budget of threads: the ranges mostly wait on the server, and a list read while
// every core decodes pictures must not wait for them. Once Werkstatt::Schluss has ended it, a
// list reads its ranges on the program's connection.
Werkstatt &teilWerkstatt()
{
    static Werkstatt w(Werkstatt::Art {.name = QStringLiteral("ranges"),
                                       .faeden = MeisteTeile - 1,
                                       .datei = QString(),
                                       .ausserhalb = true,
                                       .bisZumSchluss = true});
    return w;
}

// What the library connected with (the password too), to open another connection like it.
struct Zugang
{
    std::vector<QByteArray> namen;
    std::vector<QByteArray> werte;
    std::vector<std::pair<QByteArray, QByteArray>> sitzung;

    Zugang() = default;
    Zugang(const Zugang &) = delete;
    Zugang &operator=(const Zugang &) = delete;
    ~Zugang()
    {
        for (QByteArray &w : werte)
            w.fill('\0');
    }
};

std::shared_ptr<const Zugang> zugangVon(PGconn *conn,
                                        const std::vector<std::pair<QByteArray, QByteArray>> &s)
{
    PQconninfoOption *optionen = PQconninfo(conn);
    if (!optionen)
        return nullptr;
    auto z = std::make_shared<Zugang>();
    for (PQconninfoOption *o = optionen; o->keyword; ++o) {
        if (o->val && *o->val) {
            z->namen.emplace_back(o->keyword);
            z->werte.emplace_back(o->val);
            std::memset(o->val, 0, std::strlen(o->val));
        }
    }
    PQconninfoFree(optionen);
    z->sitzung = s;
    return z;
}

// Takes up the snapshot that the program's connection exported (stand), in a transaction that
// only reads, on a connection that only reads: a write through it fails. The program's
// transaction holds the table and waits for this range; a change of the table's columns queued
// between them would wait for that transaction, and this range for the change. So a lock is
// waited for briefly only, and the range then read on the program's connection.
bool imStand(PGconn *conn, const QByteArray &stand)
{
    char *name = PQescapeLiteral(conn, stand.constData(), std::size_t(stand.size()));
    if (!name)
        return false;
    const QByteArray sql = QByteArrayLiteral("SET default_transaction_read_only = on;"
                                             " SET lock_timeout = '1s';"
                                             " BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY;"
                                             " SET TRANSACTION SNAPSHOT ")
        + name;
    PQfreemem(name);
    PGresult *r = PQexec(conn, sql.constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    return ok;
}

// A range's connection, closed when the last job that reads on it lets go of it.
struct TeilVerbindung
{
    PGconn *conn = nullptr;

    TeilVerbindung() = default;
    TeilVerbindung(const TeilVerbindung &) = delete;
    TeilVerbindung &operator=(const TeilVerbindung &) = delete;
    ~TeilVerbindung() { PQfinish(conn); }
};

using TeilRest = Zusage<std::shared_ptr<PgStrom>>;

// Begins one range on a connection of its own: in the snapshot, and with its statement
// prepared, for which the server holds the table for it until its connection closes. Its rows
// are then read to their end by a job of its own, and come with the failure met on the way,
// should there be one. None where the connection could not be opened or the server refused
// before (the range then runs on the program's connection, which reports why, should it refuse
// there too).
std::shared_ptr<TeilRest> beginneTeil(const Zugang &z, const QByteArray &stand,
                                      const QByteArray &text, const QVariantList &params)
{
    std::vector<const char *> namen;
    std::vector<const char *> werte;
    for (std::size_t i = 0; i < z.namen.size(); ++i) {
        namen.push_back(z.namen[i].constData());
        werte.push_back(z.werte[i].constData());
    }
    namen.push_back(nullptr);
    werte.push_back(nullptr);
    auto verbindung = std::make_shared<TeilVerbindung>();
    verbindung->conn = PQconnectdbParams(namen.data(), werte.data(), 0);
    PGconn *conn = verbindung->conn;
    if (PQstatus(conn) != CONNECTION_OK || !pgSitzung(conn, z.sitzung) || !imStand(conn, stand))
        return nullptr;
    PGresult *r = PQprepare(conn, "", text.constData(), int(params.size()), nullptr);
    const bool vorbereitet = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!vorbereitet)
        return nullptr;
    return std::make_shared<TeilRest>(
        teilWerkstatt().Stelle([verbindung = std::move(verbindung), params] {
            PGconn *conn = verbindung->conn;
            const PgWerte w(params);
            auto strom = std::make_shared<PgStrom>();
            if (!PQsendQueryPrepared(conn, "", w.Anzahl(), w.werte.data(), w.laengen.data(),
                                     w.formate.data(), 0)) {
                strom->gescheitert = true;
                strom->fehler = QString::fromUtf8(PQerrorMessage(conn));
                return strom;
            }
            PQsetSingleRowMode(conn);
            strom->conn = conn;
            strom->Puffern();
            strom->conn = nullptr;
            if (!strom->gescheitert)
                ++gelesen;
            return strom;
        }));
}

// A range begun, or not, on its own connection, and its rows: on the program's thread.
struct TeilLauf
{
    Zusage<std::shared_ptr<TeilRest>> anfang;
    bool gefragt = false;
    std::shared_ptr<TeilRest> rest; // none: it did not begin there

    bool Beginne()
    {
        if (!gefragt) {
            gefragt = true;
            if (std::optional<std::shared_ptr<TeilRest>> r = anfang.Hole())
                rest = std::move(*r);
        }
        return bool(rest);
    }
};

} // namespace

void PgDatenbank::Uebernimm(const std::shared_ptr<PgStrom> &strom)
{
    strom->db = this;
    m_stroeme.Merke(strom);
}

QStringList PgDatenbank::teilGrenzen(const QString &tabelle, const QString &schluessel)
{
    // The bounds of the key's histogram cut the table into parts of about one size, as of
    // its last analysis; newer rows only make the parts less even.
    double zeilen = 0;
    QStringList grenzen;
    try {
        RowSet rs = SQLSelect(
            QStringLiteral(
                "select c.reltuples, u.grenze from pg_class c"
                " join pg_namespace n on n.oid = c.relnamespace"
                " join pg_stats s on s.schemaname = n.nspname and s.tablename = c.relname"
                " and s.attname = ?"
                " cross join lateral unnest(s.histogram_bounds::text::text[])"
                " with ordinality u(grenze, nr)"
                " where n.nspname = current_schema() and c.relname = ? order by u.nr"),
            {schluessel.toLower(), tabellenName(tabelle)});
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            zeilen = rs.Value(0).toDouble();
            grenzen << rs.Value(1).toString();
        }
    } catch (const DBFehler &) {
        // A server without these views reads the table in one.
        ClearError();
        return {};
    }
    const int teile = std::min(MeisteTeile, int(zeilen / ZeilenJeTeil));
    if (teile < 2 || grenzen.size() <= teile)
        return {};
    QStringList schnitte;
    for (int j = 1; j < teile; ++j) {
        const QString &g = grenzen.at(j * (grenzen.size() - 1) / teile);
        if (schnitte.isEmpty() || schnitte.last() != g)
            schnitte << g;
    }
    return schnitte;
}

std::optional<RowSet> PgDatenbank::inTeilen(const QString &spalten, const QString &tabelle,
                                            const QString &bedingung, const QVariantList &params,
                                            const QString &schluessel)
{
    // Inside a transaction the other connections would not see what it changed.
    if (!m_pgconn || !m_db.isOpen() || m_depth > 0)
        return std::nullopt;
    const QStringList schnitte = teilGrenzen(tabelle, schluessel);
    if (schnitte.isEmpty() || !m_pgconn)
        return std::nullopt;
    const std::shared_ptr<const Zugang> zugang = zugangVon(m_pgconn, m_sitzung);
    if (!zugang)
        return std::nullopt;

    QString kopf = QStringLiteral("select ") + spalten + QStringLiteral(" from ") + tabelle
        + QStringLiteral(" Where ");
    if (!bedingung.isEmpty())
        kopf += QLatin1Char('(') + bedingung + QStringLiteral(") and ");
    const auto teil = [&](qsizetype i, QVariantList &werte) {
        werte = params;
        QString sql = kopf;
        if (i > 0) {
            sql += schluessel + QStringLiteral(" >= ?");
            werte << schnitte.at(i - 1);
        }
        if (i < schnitte.size()) {
            if (i > 0)
                sql += QStringLiteral(" and ");
            sql += schluessel + QStringLiteral(" < ?");
            werte << schnitte.at(i);
        }
        return sql + QStringLiteral(" order by ") + schluessel;
    };

    // Every range sees the table as of one moment, so that a list never shows half of another
    // client's transaction.
    const QByteArray stand = exportiereStand();
    if (stand.isEmpty())
        return std::nullopt;

    // The later ranges first, so that their servers' work runs while the first one streams.
    auto teile = std::make_shared<PgTeile>();
    for (qsizetype i = 1; i <= schnitte.size(); ++i) {
        PgTeil t;
        t.sql = teil(i, t.params);
        int anzahl = 0;
        const QByteArray text = pgPlatzhalter(t.sql, anzahl);
        if (anzahl == t.params.size()) {
            auto lauf = std::make_shared<TeilLauf>();
            lauf->anfang = teilWerkstatt().Stelle([zugang, stand, text, werte = t.params] {
                return beginneTeil(*zugang, stand, text, werte);
            });
            t.beginne = [lauf] { return lauf->Beginne(); };
            t.hole = [lauf]() -> std::shared_ptr<PgStrom> {
                if (!lauf->Beginne())
                    return nullptr;
                std::optional<std::shared_ptr<PgStrom>> s = lauf->rest->Hole();
                if (s && *s)
                    return *s;
                auto gescheitert = std::make_shared<PgStrom>();
                gescheitert->gescheitert = true;
                gescheitert->fehler = lauf->rest->Fehler();
                return gescheitert;
            };
        }
        teile->teile.push_back(std::move(t));
    }
    QVariantList werte;
    const QString erster = teil(0, werte);
    std::unique_ptr<PgZeilen> zeilen;
    try {
        zeilen = zeilenVon(erster, werte);
    } catch (const DBFehler &) {
        // Its refusal ended the transaction: one select reads the table, and says why should
        // the server refuse it too.
        PQclear(PQexec(m_pgconn, "ROLLBACK"));
        ClearError();
        return std::nullopt;
    }
    teile->offen = true;
    m_stand = teile;
    m_teile.Merke(teile);
    zeilen->Anhaengen(std::move(teile));
    ClearError();
    return RowSet(std::move(zeilen), this,
                  NachSchluesselSQL(spalten, tabelle, bedingung, schluessel), params);
}

QByteArray PgDatenbank::exportiereStand()
{
    // Repeatable read gives one snapshot for the whole transaction, which is all the ranges
    // need; serializable would add nothing to it for the program's writers, which do not run
    // serializable, and a deferrable one could wait for a safe moment.
    verbindungFrei();
    PGconn *conn = m_pgconn;
    PGresult *r = PQexec(
        conn, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY; SELECT pg_export_snapshot()");
    QByteArray stand;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
        stand = QByteArray(PQgetvalue(r, 0, 0));
    PQclear(r);
    if (stand.isEmpty() && PQtransactionStatus(conn) != PQTRANS_IDLE)
        PQclear(PQexec(conn, "ROLLBACK"));
    return stand;
}

void PgDatenbank::NimmTeil(PgTeil &teil)
{
    std::shared_ptr<PgStrom> gelesen = teil.hole ? teil.hole() : nullptr;
    teil.hole = nullptr;
    teil.beginne = nullptr;
    if (!gelesen) {
        // Neither begun on its own connection nor read here: never shown as the end.
        gelesen = std::make_shared<PgStrom>();
        gelesen->gescheitert = true;
        gelesen->fehler = QStringLiteral("a range of the read was not read");
    }
    Uebernimm(gelesen);
    teil.strom = std::move(gelesen);
}

void PgDatenbank::liesTeilHier(PgTeil &teil)
{
    // Its own connection gave nothing (refused, or none to be had): read here, inside the
    // transaction that holds the snapshot, before the transaction ends. A refusal is raised
    // where the reader gets to the range.
    teil.hole = nullptr;
    teil.beginne = nullptr;
    try {
        teil.strom = Starte(teil.sql, teil.params);
        teil.strom->Puffern();
    } catch (const DBFehler &e) {
        auto strom = std::make_shared<PgStrom>();
        strom->gescheitert = true;
        strom->fehlerCode = e.code();
        strom->fehler = e.message();
        Uebernimm(strom);
        teil.strom = std::move(strom);
    }
}

void PgDatenbank::SchliesseStand(bool lesen)
{
    const std::shared_ptr<PgTeile> stand = std::exchange(m_stand, nullptr);
    if (!stand)
        return;
    stand->offen = false;
    // A range begun on its own connection keeps the snapshot and the table itself, and is
    // taken when the list gets there: waiting for its rows here kept the list from the ranges
    // already read while the last one was still coming.
    for (PgTeil &teil : stand->teile) {
        if (lesen && !teil.strom && !(teil.beginne && teil.beginne()))
            liesTeilHier(teil);
    }
    Puffere();
    if (m_pgconn)
        PQclear(PQexec(m_pgconn, "COMMIT"));
}

} // namespace gb::detail

namespace gb {

quint64 Datenbank::InTeilenGelesen()
{
    return detail::gelesen;
}

} // namespace gb
