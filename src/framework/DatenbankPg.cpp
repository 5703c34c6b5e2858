#include "framework/DatenbankPg.h"
#include "framework/DatenbankIntern.h"

#include <QDate>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

// The PostgreSQL library's side of Datenbank and RowSet: selects run as the server's prepared
// statements, their rows taken one at a time.

namespace gb {

namespace {

namespace Oids = detail::Oids;

QMetaType pgMetaTyp(Oid typ)
{
    switch (typ) {
    case Oids::Bool:
        return QMetaType(QMetaType::Bool);
    case Oids::Int8:
        return QMetaType(QMetaType::LongLong);
    case Oids::Int2:
    case Oids::Int4:
    case Oids::Void: // where the Qt driver expects an oid; a real oid reads as text there
    case Oids::Regproc:
    case Oids::Xid:
    case Oids::Cid:
        return QMetaType(QMetaType::Int);
    case Oids::Numeric:
    case Oids::Float4:
    case Oids::Float8:
        return QMetaType(QMetaType::Double);
    case Oids::Date:
        return QMetaType(QMetaType::QDate);
    case Oids::Time:
    case Oids::Timetz:
        return QMetaType(QMetaType::QTime);
    case Oids::Timestamp:
    case Oids::Timestamptz:
        return QMetaType(QMetaType::QDateTime);
    case Oids::Bytea:
        return QMetaType(QMetaType::QByteArray);
    default:
        return QMetaType(QMetaType::QString);
    }
}

// A timestamp without a time zone ("2026-03-14 10:00:00.25") as the local date-time of the
// same clock time, milliseconds kept.
QDateTime pgWanduhr(const QString &text)
{
    const QDate tag = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    QTime zeit = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!tag.isValid() || !zeit.isValid() || (text.size() > 19 && text.at(19) != '.'))
        return QDateTime(); // beyond the dates of the program (a year above 9999, BC)
    const QString bruch = (text.mid(20) + QStringLiteral("000")).left(3);
    zeit = zeit.addMSecs(bruch.toInt());
    return Wanduhr(tag, zeit);
}

} // namespace

// ---------------------------------------------------------------------------------------------

namespace detail {

// "?" outside quotes becomes the server's "$n".
QByteArray pgPlatzhalter(const QString &sql, int &anzahl)
{
    QString out;
    out.reserve(sql.size() + 16);
    QChar zitat;
    for (const QChar c : sql) {
        if (!zitat.isNull()) {
            if (c == zitat)
                zitat = QChar();
            out += c;
        } else if (c == QLatin1Char('?')) {
            out += QLatin1Char('$') + QString::number(++anzahl);
        } else {
            if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                zitat = c;
            out += c;
        }
    }
    return out.toUtf8();
}

// A lock conflict or deadlock is the program's "locked"; the causes outside the program have
// their codes; every other SQLSTATE is -1.
int pgCode(const char *sqlstate, PGconn *conn)
{
    if (conn && PQstatus(conn) == CONNECTION_BAD)
        return DBFehlerVerbindung;
    const QByteArray s(sqlstate ? sqlstate : "");
    if (s == "55P03" || s == "40P01")
        return DBFehlerGesperrt;
    // Connection exceptions, and the server shutting down or not yet taking connections.
    if (s.startsWith("08") || s == "57P01" || s == "57P02" || s == "57P03")
        return DBFehlerVerbindung;
    if (s == "53100")
        return DBFehlerVoll;
    if (s == "25006")
        return DBFehlerNurLesen;
    if (s == "42501")
        return DBFehlerZugriff;
    return -1;
}

// The message as the Qt driver worded a refused statement: the server's text and its SQLSTATE.
QString pgMeldung(const PGresult *r, PGconn *conn)
{
    QString m = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(conn));
    if (r) {
        if (const char *state = PQresultErrorField(r, PG_DIAG_SQLSTATE))
            m += QStringLiteral("(%1)").arg(QString::fromLatin1(state));
    }
    return m.trimmed();
}

// A bound value as the server's text form (bytes in binary form); the NULL rule is the one of
// the Qt drivers (a null text, null bytes or an invalid date bind NULL).
bool pgParameter(const QVariant &v, QByteArray &text, int &format)
{
    format = 0;
    switch (v.typeId()) {
    case QMetaType::QString:
        if (v.toString().isNull())
            return false;
        break;
    case QMetaType::QByteArray:
        if (v.toByteArray().isNull())
            return false;
        break;
    case QMetaType::QDateTime:
        if (!v.toDateTime().isValid())
            return false;
        break;
    case QMetaType::QDate:
        if (!v.toDate().isValid())
            return false;
        break;
    case QMetaType::QTime:
        if (!v.toTime().isValid())
            return false;
        break;
    default:
        break;
    }
    if (v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        text = v.toByteArray();
        format = 1;
        break;
    case QMetaType::Bool:
        text = v.toBool() ? "true" : "false";
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::isnan(d))
            text = "NaN";
        else if (std::isinf(d))
            text = d > 0 ? "Infinity" : "-Infinity";
        else
            text = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
        break;
    }
    case QMetaType::QDateTime:
        // Its clock time: the columns hold wall-clock dates without a time zone.
        text = GebundenesDatum(v.toDateTime()).toUtf8();
        break;
    case QMetaType::QDate:
        text = v.toDate().toString(Qt::ISODate).toUtf8();
        break;
    case QMetaType::QTime:
        text = v.toTime().toString(Qt::ISODateWithMs).toUtf8();
        break;
    default:
        text = v.toString().toUtf8();
        break;
    }
    return true;
}

PgStrom::~PgStrom()
{
    Verwerfen();
    if (kopf)
        PQclear(kopf);
}

void PgStrom::leeren()
{
    if (zeile && zeile != kopf)
        PQclear(zeile);
    zeile = nullptr;
    pufferZeile = -1;
    aufZeile = false;
}

bool PgStrom::Weiter()
{
    leeren();
    if (naechste < gepuffert) {
        pufferZeile = naechste++;
        aufZeile = true;
        return true;
    }
    if (gepuffert > 0) {
        std::vector<char>().swap(daten);
        std::vector<std::pair<qsizetype, int>>().swap(zellen);
        gepuffert = naechste = 0;
    }
    if (gescheitert) {
        gescheitert = false;
        if (db)
            db->setError(fehlerCode, fehler);
        throw DBFehler(fehlerCode, fehler);
    }
    if (!conn)
        return false;
    return nimm(PQgetResult(conn));
}

void PgStrom::setzeKopf(PGresult *r)
{
    kopf = r;
    typen.resize(std::size_t(PQnfields(r)));
    for (std::size_t i = 0; i < typen.size(); ++i)
        typen[i] = PQftype(r, int(i));
}

bool PgStrom::nimm(PGresult *r)
{
    if (!r) {
        conn = nullptr;
        return false;
    }
    switch (PQresultStatus(r)) {
    case PGRES_SINGLE_TUPLE:
        ++anzahl;
        if (!kopf)
            setzeKopf(r);
        zeile = r;
        aufZeile = true;
        return true;
    case PGRES_TUPLES_OK: // the end of the rows
    case PGRES_COMMAND_OK: // a statement without rows
        if (!kopf)
            setzeKopf(r);
        else
            PQclear(r);
        while (PGresult *rest = PQgetResult(conn))
            PQclear(rest);
        conn = nullptr;
        return false;
    default: {
        const int code = pgCode(PQresultErrorField(r, PG_DIAG_SQLSTATE), conn);
        const QString meldung = pgMeldung(r, conn);
        PQclear(r);
        while (PGresult *rest = PQgetResult(conn))
            PQclear(rest);
        conn = nullptr;
        if (db)
            db->setError(code, meldung);
        throw DBFehler(code, meldung);
    }
    }
}

void PgStrom::Puffern()
{
    while (conn) {
        PGresult *r = PQgetResult(conn);
        if (!r) {
            conn = nullptr;
            break;
        }
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_SINGLE_TUPLE) {
            ++anzahl;
            ++gepuffert;
            const int n = PQnfields(r);
            for (int i = 0; i < n; ++i) {
                if (PQgetisnull(r, 0, i)) {
                    zellen.emplace_back(0, -1);
                    continue;
                }
                const int laenge = PQgetlength(r, 0, i);
                const char *wert = PQgetvalue(r, 0, i);
                zellen.emplace_back(qsizetype(daten.size()), laenge);
                daten.insert(daten.end(), wert, wert + laenge);
                daten.push_back('\0');
            }
        } else if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && !gescheitert) {
            gescheitert = true;
            fehlerCode = pgCode(PQresultErrorField(r, PG_DIAG_SQLSTATE), conn);
            fehler = pgMeldung(r, conn);
        }
        if (!kopf)
            setzeKopf(r);
        else
            PQclear(r);
    }
}

void PgStrom::Verwerfen()
{
    leeren();
    if (conn) {
        while (PGresult *r = PQgetResult(conn))
            PQclear(r);
        conn = nullptr;
    }
    std::vector<char>().swap(daten);
    std::vector<std::pair<qsizetype, int>>().swap(zellen);
    gepuffert = naechste = 0;
    gescheitert = false;
}

bool PgStrom::Null(int i) const
{
    if (pufferZeile >= 0)
        return zellen[std::size_t(pufferZeile * Spalten() + i)].second < 0;
    return PQgetisnull(zeile, 0, i);
}

const char *PgStrom::Wert(int i) const
{
    if (pufferZeile >= 0) {
        const auto &z = zellen[std::size_t(pufferZeile * Spalten() + i)];
        return z.second < 0 ? "" : daten.data() + z.first;
    }
    return PQgetvalue(zeile, 0, i);
}

int PgStrom::Laenge(int i) const
{
    if (pufferZeile >= 0)
        return std::max(0, zellen[std::size_t(pufferZeile * Spalten() + i)].second);
    return PQgetlength(zeile, 0, i);
}

QVariant PgWert(Oid typ, const char *wert, int laenge, bool null)
{
    const QMetaType meta = pgMetaTyp(typ);
    if (null)
        return QVariant(meta, nullptr);
    const QByteArrayView b(wert, laenge);
    switch (meta.id()) {
    case QMetaType::Bool:
        return QVariant(laenge > 0 && wert[0] == 't');
    case QMetaType::LongLong:
        // Non-negative values come unsigned, as from the Qt driver.
        if (laenge > 0 && wert[0] == '-')
            return QVariant(b.toByteArray().toLongLong());
        return QVariant(b.toByteArray().toULongLong());
    case QMetaType::Int:
        return QVariant(std::atoi(wert));
    case QMetaType::Double: {
        double d = 0;
        if (PgZahl(wert, laenge, d))
            return QVariant(d);
        if (qstricmp(wert, "NaN") == 0)
            return QVariant(std::nan(""));
        if (qstricmp(wert, "Infinity") == 0)
            return QVariant(HUGE_VAL);
        if (qstricmp(wert, "-Infinity") == 0)
            return QVariant(-HUGE_VAL);
        return QVariant();
    }
    case QMetaType::QDate:
        return QVariant(QDate::fromString(QString::fromLatin1(b), Qt::ISODate));
    case QMetaType::QTime:
        return QVariant(QTime::fromString(QString::fromLatin1(b), Qt::ISODate));
    case QMetaType::QDateTime: {
        const QString text = QString::fromLatin1(b);
        // With a time zone (timestamptz) an instant; the session runs in UTC.
        if (typ == Oids::Timestamptz)
            return QVariant(QDateTime::fromString(text, Qt::ISODate));
        return QVariant(pgWanduhr(text));
    }
    case QMetaType::QByteArray: {
        size_t n = 0;
        unsigned char *roh = PQunescapeBytea(reinterpret_cast<const unsigned char *>(wert), &n);
        QByteArray bytes(reinterpret_cast<const char *>(roh), qsizetype(n));
        PQfreemem(roh);
        return QVariant(bytes);
    }
    default:
        return QVariant(QString::fromUtf8(b));
    }
}

// ---------------------------------------------------------------------------------------------
// The server's back end of Datenbank

std::shared_ptr<Datenbank> PgDatenbank::Oeffne(const QString &name, const QString &host, int port,
                                               const QString &user, const QString &password)
{
    std::shared_ptr<PgDatenbank> db(new PgDatenbank());
    db->m_connection = Verbindungsname();
    db->m_name = name;
    db->m_db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), db->m_connection);
    db->m_db.setDatabaseName(name);
    db->m_db.setHostName(host);
    if (port > 0)
        db->m_db.setPort(port);
    db->m_db.setUserName(user);
    db->m_db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    if (!db->m_db.open(user, password)) {
        QString msg = messageOf(db->m_db.lastError());
        if (!password.isEmpty())
            msg.replace(password, QStringLiteral("***"));
        throw DBFehler(pgAntwortet(name, host, port, user) ? DBFehlerAbgewiesen : -1, msg);
    }
    db->m_db.setPassword(QString()); // the open connection needs it no more
    {
        QSqlQuery setup(db->m_db);
        setup.exec(QStringLiteral("SET client_min_messages TO WARNING"));
        // A large table's unordered scan then starts at its first page, not where the last scan
        // of it stopped, so that two reads of it meet their rows in the same order.
        setup.exec(QStringLiteral("SET synchronize_seqscans TO off"));
    }
    // Selects read through the library's own handle of this connection (see RowSet). Qt names
    // the type after the struct behind the typedef.
    const QVariant handle = db->m_db.driver()->handle();
    if (handle.isValid()
        && (qstrcmp(handle.typeName(), "PGconn*") == 0
            || qstrcmp(handle.typeName(), "pg_conn*") == 0))
        db->m_pgconn = *static_cast<PGconn *const *>(handle.constData());
    db->merkeSitzung();
    return db;
}

PgDatenbank::~PgDatenbank()
{
    Close();
}

void PgDatenbank::Puffere()
{
    if (const auto strom = m_strom.lock())
        strom->Puffern();
    m_strom.reset();
}

void PgDatenbank::verbindungFrei()
{
    Datenbank::verbindungFrei();
    Puffere();
}

void PgDatenbank::schliesseBibliothek()
{
    // A read's ranges still to come end with the connection, as its own rows do.
    m_stand = nullptr;
    m_teile.Jedes([](PgTeile &teile) {
        teile.offen = false;
        for (PgTeil &teil : teile.teile) {
            if (!teil.strom)
                teil.strom = std::make_shared<PgStrom>();
        }
    });
    m_teile.Vergiss();
    m_stroeme.Jedes([](PgStrom &strom) {
        strom.Verwerfen();
        strom.db = nullptr;
    });
    m_stroeme.Vergiss();
    m_strom.reset();
    m_pgconn = nullptr;
}

std::optional<RowSet> PgDatenbank::eigeneAbfrage(const QString &sql, const QVariantList &params)
{
    if (!m_pgconn || !m_db.isOpen())
        return std::nullopt;
    std::unique_ptr<PgZeilen> zeilen = zeilenVon(sql, params);
    ClearError();
    return RowSet(std::move(zeilen), this, sql, params);
}

std::unique_ptr<PgZeilen> PgDatenbank::zeilenVon(const QString &sql, const QVariantList &params)
{
    try {
        return std::make_unique<PgZeilen>(Starte(sql, params), *this);
    } catch (const DBFehler &e) {
        // Another session changed the table's columns, or the statement was dropped:
        // prepared again once, where no transaction was aborted by the refusal.
        const bool veraltet = e.message().endsWith(QLatin1String("(0A000)"))
            || e.message().endsWith(QLatin1String("(26000)"));
        auto &pg = VorratVon(this)->pg;
        if (!veraltet || m_depth > 0 || !pg.contains(sql))
            throw;
        pg.remove(sql);
    }
    return std::make_unique<PgZeilen>(Starte(sql, params), *this);
}

bool PgDatenbank::commitGehalten(QSqlQuery &q)
{
    // A transaction that a refused statement has aborted ends with ROLLBACK, which the server
    // reports as a successful command: only its tag tells that nothing was kept.
    if (q.result()) {
        const QVariant h = q.result()->handle();
        if (h.isValid()
            && (qstrcmp(h.typeName(), "PGresult*") == 0
                || qstrcmp(h.typeName(), "pg_result*") == 0)) {
            const PGresult *res = *static_cast<PGresult *const *>(h.constData());
            if (res && qstrcmp(PQcmdStatus(const_cast<PGresult *>(res)), "ROLLBACK") == 0) {
                setError(-1,
                         QStringLiteral("COMMIT was answered with ROLLBACK: the transaction "
                                        "had been aborted by a refused statement"));
                return false;
            }
        }
    }
    return true;
}

bool PgDatenbank::werteWieAbfragen(const QVariantList &params) const
{
    // Kept prepared on the connection as a select is: on a server each statement then waits
    // for one answer instead of three (prepare, run, release).
    return m_pgconn && !params.isEmpty();
}

QByteArray PgDatenbank::vorbereitet(const QString &sql, int anzahl)
{
    PGconn *conn = m_pgconn;
    int platzhalter = 0;
    const QByteArray text = pgPlatzhalter(sql, platzhalter);
    if (platzhalter != anzahl) {
        setError(-1, QStringLiteral("Parameter count mismatch"));
        raise();
    }
    // A result that Qt's driver left unread would refuse the new statement.
    while (PGresult *rest = PQgetResult(conn))
        PQclear(rest);
    // Prepared once per text and connection: parsing and planning a statement costs the
    // server more than a select by key takes to run.
    Vorrat &vorrat = *VorratVon(this);
    auto vorbereitet = vorrat.pg.find(sql);
    if (vorbereitet == vorrat.pg.end()) {
        constexpr qsizetype Grenze = 128;
        if (vorrat.pg.size() >= Grenze) {
            auto aeltester = vorrat.pg.begin();
            for (auto i = vorrat.pg.begin(); i != vorrat.pg.end(); ++i) {
                if (i->zuletzt < aeltester->zuletzt)
                    aeltester = i;
            }
            // Refused only in an aborted transaction: the name then stays to the session's end.
            PQclear(PQexec(conn, QByteArray("DEALLOCATE " + aeltester->name).constData()));
            vorrat.pg.erase(aeltester);
        }
        Vorrat::PgEintrag e;
        e.name = "gb_s" + QByteArray::number(++vorrat.pgNamen);
        PGresult *r = PQprepare(conn, e.name.constData(), text.constData(), anzahl, nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            const int code = pgCode(PQresultErrorField(r, PG_DIAG_SQLSTATE), conn);
            const QString meldung = pgMeldung(r, conn);
            PQclear(r);
            setError(code, meldung);
            raise();
        }
        PQclear(r);
        vorbereitet = vorrat.pg.insert(sql, e);
    }
    vorbereitet->zuletzt = ++vorrat.pgUhr;
    return vorbereitet->name;
}

std::shared_ptr<PgStrom> PgDatenbank::Starte(const QString &sql, const QVariantList &params)
{
    verbindungFrei();
    PGconn *conn = m_pgconn;
    const PgWerte w(params);
    const QByteArray name = vorbereitet(sql, w.Anzahl());
    if (!PQsendQueryPrepared(conn, name.constData(), w.Anzahl(), w.werte.data(),
                             w.laengen.data(), w.formate.data(), 0)) {
        setError(-1, pgMeldung(nullptr, conn));
        raise();
    }
    PQsetSingleRowMode(conn);
    auto strom = std::make_shared<PgStrom>();
    strom->conn = conn;
    strom->db = this;
    m_strom = strom;
    m_stroeme.Merke(strom);
    return strom;
}

std::optional<bool> PgDatenbank::zusammen(const QString &sql, const std::vector<QVariantList> &alle)
{
    // Outside a transaction each statement commits on its own, as one by one.
    if (!m_pgconn || !m_db.isOpen() || m_depth == 0)
        return std::nullopt;
    PGconn *conn = m_pgconn;
    const QByteArray name = vorbereitet(sql, alle.empty() ? 0 : int(alle.front().size()));
    if (!PQenterPipelineMode(conn))
        return std::nullopt;
    // The statements are small and their answers smaller: neither side's buffer fills while
    // the other waits, so the sending may block.
    bool gesendet = true;
    for (const QVariantList &params : alle) {
        const PgWerte w(params);
        if (w.Anzahl() != int(alle.front().size())
            || !PQsendQueryPrepared(conn, name.constData(), w.Anzahl(), w.werte.data(),
                                    w.laengen.data(), w.formate.data(), 0)) {
            gesendet = false;
            break;
        }
    }
    gesendet = PQpipelineSync(conn) == 1 && gesendet;
    // Every answer is read up to the sync; the first refusal says why. The statements after it
    // were not run (the server answers them as aborted).
    int code = 0;
    QString meldung;
    bool ende = false;
    int leer = 0;
    while (!ende) {
        PGresult *r = PQgetResult(conn);
        if (!r) {
            // One ends each statement's answers; a second in a row means nothing more is
            // coming (a sync that did not go out, a lost connection).
            if (++leer >= 2 || PQstatus(conn) == CONNECTION_BAD)
                break;
            continue;
        }
        leer = 0;
        switch (PQresultStatus(r)) {
        case PGRES_PIPELINE_SYNC:
            ende = true;
            break;
        case PGRES_COMMAND_OK:
        case PGRES_TUPLES_OK:
        case PGRES_PIPELINE_ABORTED:
            break;
        default:
            if (code == 0) {
                code = pgCode(PQresultErrorField(r, PG_DIAG_SQLSTATE), conn);
                meldung = pgMeldung(r, conn);
            }
            break;
        }
        PQclear(r);
    }
    PQexitPipelineMode(conn);
    if (code == 0 && (!gesendet || !ende)) {
        code = -1;
        meldung = pgMeldung(nullptr, conn);
    }
    if (code != 0) {
        setError(code, meldung);
        return false;
    }
    ClearError();
    return true;
}

} // namespace detail

} // namespace gb
