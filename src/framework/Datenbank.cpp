#include "framework/Datenbank.h"
#include "framework/DatenbankPg.h"
#include "framework/Debug.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTimeZone>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_map>

namespace gb {

namespace {

QAtomicInt connectionCounter;

QString nextConnectionName()
{
    return QStringLiteral("gb-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
}

// SQLite reports its primary result code as the native code ("5" for SQLITE_BUSY); PostgreSQL
// reports a SQLSTATE. Lock conflicts on PostgreSQL are mapped to the same code 5.
int nativeCode(const QSqlError &e)
{
    const QString native = e.nativeErrorCode();
    // A SQLSTATE has five characters, SQLite's codes at most four digits. Read as a number,
    // an all-digit SQLSTATE such as 42501 or 22021 would end in the locked code 5 and quit
    // the program as if a second copy were running.
    if (native.size() == 5) {
        if (native == QLatin1String("55P03") || native == QLatin1String("40P01"))
            return DBFehlerGesperrt;
        return -1;
    }
    bool ok = false;
    const int n = native.toInt(&ok);
    if (ok)
        return n & 0xff ? (n & 0xff) : n;
    return e.type() == QSqlError::NoError ? 0 : -1;
}

QString messageOf(const QSqlError &e)
{
    QString m = e.databaseText();
    if (m.isEmpty())
        m = e.driverText();
    if (m.isEmpty())
        m = e.text();
    return m.trimmed();
}

// A date-time goes to the Qt drivers as its clock-time text: the PostgreSQL driver would send
// it as a UTC instant, which a column without a time zone keeps as a UTC clock time.
QVariant Gebunden(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime && v.toDateTime().isValid())
        return GebundenesDatum(v.toDateTime());
    return v;
}

} // namespace

DBFehler::DBFehler(int code, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_code(code)
    , m_message(message)
{}

EinfuegeFehler::EinfuegeFehler(int code, const QString &message, qint64 marke)
    : DBFehler(code, message)
    , m_marke(marke)
{
}

KeineDatenbank::KeineDatenbank()
    : DBFehler(-1, QStringLiteral("No database is open"))
{}

// ---------------------------------------------------------------------------------------------
// RowSet

namespace detail {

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

// Prepared selects not in use, by their text. Preparing costs more than many selects by key
// take to run, and the column names of each are read once.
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

    ~SqliteVorrat() { Leeren(); }
    void Leeren()
    {
        for (const Eintrag &e : std::as_const(eintraege))
            sqlite3_finalize(e.stmt);
        eintraege.clear();
    }

    // Takes the kept statement of this text into the cursor; false when none is kept.
    bool Nimm(const QString &sql, SqliteCursor &cursor)
    {
        const auto it = eintraege.find(sql);
        if (it == eintraege.end())
            return false;
        cursor.stmt = it->stmt;
        cursor.namen = std::move(it->namen);
        cursor.spalten = std::move(it->spalten);
        cursor.fassung = it->fassung;
        eintraege.erase(it);
        return true;
    }

    // Keeps the cursor's statement, reset and without its values; a second statement of the
    // same text (two row sets were open at once) is not kept.
    bool Behalte(SqliteCursor &cursor)
    {
        if (eintraege.contains(cursor.sql))
            return false;
        // Reset, so that it holds no lock and no row while it waits; bound blobs are let go.
        sqlite3_reset(cursor.stmt);
        sqlite3_clear_bindings(cursor.stmt);
        if (eintraege.size() >= Grenze) {
            auto aeltester = eintraege.begin();
            for (auto it = eintraege.begin(); it != eintraege.end(); ++it) {
                if (it->zuletzt < aeltester->zuletzt)
                    aeltester = it;
            }
            sqlite3_finalize(aeltester->stmt);
            eintraege.erase(aeltester);
        }
        Eintrag e;
        e.stmt = cursor.stmt;
        e.namen = std::move(cursor.namen);
        e.spalten = std::move(cursor.spalten);
        e.fassung = cursor.fassung;
        e.zuletzt = ++uhr;
        eintraege.insert(cursor.sql, std::move(e));
        cursor.stmt = nullptr;
        return true;
    }
};

void SqliteCursor::Freigeben()
{
    if (stmt && db && !sql.isEmpty()) {
        if (const auto v = vorrat.lock(); v && v->sqlite)
            v->sqlite->Behalte(*this);
    }
    Finalize();
}

Vorrat::Vorrat()
    : sqlite(std::make_unique<SqliteVorrat>())
{
}

Vorrat::~Vorrat() = default;

void Vorrat::Leeren()
{
    sqlite->Leeren();
    pg.clear();
}

namespace {
// The stores live beside their connections (keyed by them), so that connections on other
// threads each find their own.
std::mutex vorratSperre;
std::unordered_map<const Datenbank *, std::shared_ptr<Vorrat>> vorraete;
} // namespace

std::shared_ptr<Vorrat> VorratVon(const Datenbank *db)
{
    const std::lock_guard<std::mutex> sperre(vorratSperre);
    std::shared_ptr<Vorrat> &v = vorraete[db];
    if (!v)
        v = std::make_shared<Vorrat>();
    return v;
}

void VorratWeg(const Datenbank *db)
{
    std::shared_ptr<Vorrat> weg;
    {
        const std::lock_guard<std::mutex> sperre(vorratSperre);
        const auto it = vorraete.find(db);
        if (it == vorraete.end())
            return;
        weg = std::move(it->second);
        vorraete.erase(it);
    }
    // Row sets still open hold their statements themselves; the kept ones are finalized here.
    weg->Leeren();
}

// Callers read the same columns by the same name objects row after row: remember where each
// name object was found, so that a lookup needs neither a lower-case copy nor a hash.
struct NamenCache
{
    struct Eintrag
    {
        QString name; // holds the name's data, so it cannot change under the entry
        int index = -1;
    };
    static constexpr int Bits = 7;
    std::array<Eintrag, 1 << Bits> eintraege;

    // Name objects lie a few dozen bytes apart: spread their addresses over the slots.
    static size_t Slot(const QString &name)
    {
        const auto p = static_cast<quint64>(reinterpret_cast<quintptr>(name.constData()));
        return static_cast<size_t>((p * 0x9E3779B97F4A7C15ull) >> (64 - Bits));
    }
};

} // namespace detail

namespace {

QString sqliteText(sqlite3_stmt *st, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                             sqlite3_column_bytes(st, i));
}

// The same values the Qt SQLite driver gives for each storage class.
QVariant sqliteWert(sqlite3_stmt *st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, i));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(st, i)),
                          sqlite3_column_bytes(st, i));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return sqliteText(st, i);
    }
}

// Integral doubles read as text without a fraction, as the stores expect.
QString alsText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<qint64>(d)))
            return QString::number(static_cast<qint64>(d));
    }
    return v.toString();
}

} // namespace

RowSet::RowSet() = default;
RowSet::RowSet(RowSet &&) noexcept = default;
RowSet &RowSet::operator=(RowSet &&) noexcept = default;
RowSet::~RowSet() = default;

RowSet::RowSet(QSqlQuery &&query, Datenbank *db, QString sql, QVariantList params)
    : m_query(std::move(query))
    , m_db(db)
    , m_sql(std::move(sql))
    , m_params(std::move(params))
{
    m_onRow = m_query.next();
    const QSqlRecord rec = m_query.record();
    for (int i = 0; i < rec.count(); ++i)
        m_names << rec.fieldName(i);
    indexColumns();
}

RowSet::RowSet(std::shared_ptr<detail::SqliteCursor> cursor, Datenbank *db, QString sql,
               QVariantList params)
    : m_native(std::move(cursor))
    , m_db(db)
    , m_sql(std::move(sql))
    , m_params(std::move(params))
{
    // The first step first: a statement prepared again for a changed schema names its columns
    // only then.
    step();
    sqlite3_stmt *st = m_native->stmt;
    const int fassung = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (m_native->fassung != fassung) {
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i)
            m_names << QString::fromUtf8(sqlite3_column_name(st, i)).remove(QLatin1Char('"'));
        indexColumns();
        m_native->namen = m_names;
        m_native->spalten = m_columns;
        m_native->fassung = fassung;
    } else {
        m_names = m_native->namen;
        m_columns = m_native->spalten;
    }
}

RowSet::RowSet(std::shared_ptr<detail::PgStrom> strom, Datenbank *db, QString sql,
               QVariantList params)
    : m_strom(std::move(strom))
    , m_db(db)
    , m_sql(std::move(sql))
    , m_params(std::move(params))
{
    // The first row brings the columns; a refused statement raises here.
    m_onRow = m_strom->Weiter();
    for (int i = 0; i < m_strom->Spalten(); ++i)
        m_names << QString::fromUtf8(PQfname(m_strom->kopf, i));
    indexColumns();
}

bool RowSet::AfterLastRow() const
{
    // A row set whose connection has closed stands after its last row.
    return !m_onRow || (m_native && !m_native->stmt) || (m_strom && !m_strom->aufZeile);
}

void RowSet::indexColumns()
{
    for (int i = 0; i < m_names.size(); ++i) {
        const QString key = m_names.at(i).toLower();
        if (!m_columns.contains(key))
            m_columns.insert(key, i);
    }
}

void RowSet::step()
{
    sqlite3_stmt *st = m_native ? m_native->stmt : nullptr;
    if (!st) {
        m_onRow = false;
        return;
    }
    const int rc = sqlite3_step(st);
    m_onRow = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        return;
    // A failing step never passes for the end of the result.
    sqlite3 *handle = sqlite3_db_handle(st);
    const int code = sqlite3_errcode(handle) & 0xff;
    const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
    m_native->Finalize();
    if (m_native->db)
        m_native->db->setError(code, message);
    throw DBFehler(code, message);
}

void RowSet::MoveNext()
{
    if (AfterLastRow())
        return;
    if (m_native)
        step();
    else if (m_strom)
        m_onRow = m_strom->Weiter();
    else
        m_onRow = m_query.next();
}

void RowSet::MoveFirst()
{
    if (m_native) {
        if (m_native->stmt) {
            sqlite3_reset(m_native->stmt);
            step();
        }
        return;
    }
    if (m_strom) {
        // The rest of this run goes before the statement is sent again.
        m_strom->Verwerfen();
        if (!m_db || !m_strom->db)
            return;
        m_onRow = false;
        m_strom.reset();
        m_strom = m_db->pgStarte(m_sql, m_params);
        m_onRow = m_strom->Weiter();
        return;
    }
    if (m_query.lastQuery().isEmpty())
        return; // closed or never run
    if (!m_query.isForwardOnly() && m_query.isActive()) {
        m_onRow = m_query.first(); // a buffered result goes back without asking again
        return;
    }
    m_query.finish();
    if (!m_query.exec()) {
        const QSqlError e = m_query.lastError();
        throw DBFehler(nativeCode(e), messageOf(e));
    }
    m_onRow = m_query.next();
}

int RowSet::RowCount()
{
    if (m_rowCount >= 0)
        return m_rowCount;
    const int size = m_native || m_strom ? -1 : m_query.size();
    if (m_strom) {
        // The server tells the number only at the end: the rest is read ahead.
        m_strom->Puffern();
        m_rowCount = m_strom->db ? m_strom->anzahl : 0;
    } else if (m_native && !m_native->db) {
        m_rowCount = 0; // the connection is gone
    } else if (size >= 0) {
        m_rowCount = size;
    } else if (m_db) {
        // SQLite cannot tell the size of a forward-only result: count it in a second query.
        const QVariant n = m_db->SelectWert(
            QStringLiteral("SELECT COUNT(*) FROM (%1) AS gb_count").arg(m_sql), m_params);
        m_rowCount = n.toInt();
    } else {
        m_rowCount = 0;
    }
    return m_rowCount;
}

int RowSet::ColumnCount() const
{
    return m_names.size();
}

QString RowSet::ColumnName(int index) const
{
    return m_names.value(index);
}

int RowSet::ColumnIndex(const QString &name) const
{
    if (!m_cache)
        m_cache = std::make_unique<detail::NamenCache>();
    auto &plaetze = m_cache->eintraege;
    const size_t start = detail::NamenCache::Slot(name);
    detail::NamenCache::Eintrag *frei = nullptr;
    for (size_t k = 0; k < 4; ++k) {
        detail::NamenCache::Eintrag &e = plaetze[(start + k) % plaetze.size()];
        if (e.name.isNull()) {
            frei = &e;
            break;
        }
        if (e.name.size() == name.size()
            && (e.name.constData() == name.constData() || e.name == name))
            return e.index;
    }
    const int index = m_columns.value(name.toLower(), -1);
    if (!frei)
        frei = &plaetze[start]; // a full run: the newest name takes the first slot
    frei->name = name.isNull() ? QStringLiteral("") : name;
    frei->index = index;
    return index;
}

int RowSet::requireColumn(const QString &name) const
{
    const int i = ColumnIndex(name);
    if (i < 0)
        throw DBFehler(-1, QStringLiteral("Unknown column: %1").arg(name));
    if (AfterLastRow())
        throw DBFehler(-1, QStringLiteral("No current row"));
    return i;
}

QVariant RowSet::Value(const QString &name) const
{
    return Value(requireColumn(name));
}

QVariant RowSet::Value(int index) const
{
    if (m_native) {
        if (AfterLastRow() || index < 0 || index >= m_names.size())
            return QVariant();
        return sqliteWert(m_native->stmt, index);
    }
    if (m_strom) {
        if (AfterLastRow() || index < 0 || index >= m_names.size())
            return QVariant();
        return detail::PgWert(m_strom->Typ(index), m_strom->Wert(index), m_strom->Laenge(index),
                              m_strom->Null(index));
    }
    return m_query.value(index);
}


RohWert RowSet::Roh(int index) const
{
    RohWert w;
    if (AfterLastRow() || index < 0 || index >= m_names.size())
        return w;
    if (m_strom)
        return detail::PgRoh(m_strom->Typ(index), m_strom->Wert(index), m_strom->Laenge(index),
                             m_strom->Null(index));
    if (!m_native)
        return w;
    // One look at the column's value instead of a locked library call per property, as Text.
    sqlite3_value *v = sqlite3_column_value(m_native->stmt, index);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        w.typ = RohWert::Typ::Ganzzahl;
        w.ganz = sqlite3_value_int64(v);
        break;
    case SQLITE_FLOAT:
        w.typ = RohWert::Typ::Gleitkomma;
        w.gleit = sqlite3_value_double(v);
        break;
    case SQLITE_NULL:
        w.typ = RohWert::Typ::Null;
        break;
    case SQLITE_BLOB: {
        // The pointer first, then its length, as the library asks.
        const void *daten = sqlite3_value_blob(v);
        w.typ = RohWert::Typ::Blob;
        w.bytes = QByteArrayView(static_cast<const char *>(daten), sqlite3_value_bytes(v));
        break;
    }
    default: {
        const unsigned char *text = sqlite3_value_text(v);
        w.typ = RohWert::Typ::Text;
        w.bytes = QByteArrayView(reinterpret_cast<const char *>(text), sqlite3_value_bytes(v));
        break;
    }
    }
    return w;
}

QString RowSet::Text(const QString &name) const
{
    const int i = requireColumn(name);
    if (m_native) {
        // One look at the column's value instead of a locked library call per property.
        sqlite3_value *v = sqlite3_column_value(m_native->stmt, i);
        switch (sqlite3_value_type(v)) {
        case SQLITE_TEXT:
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)),
                                     sqlite3_value_bytes(v));
        case SQLITE_NULL:
            return QString();
        case SQLITE_INTEGER:
            return QString::number(sqlite3_value_int64(v));
        default:
            return alsText(sqliteWert(m_native->stmt, i));
        }
    }
    if (m_strom) {
        // The server's own text of a value, without the driver's conversions: dates read as
        // "yyyy-MM-dd HH:mm:ss" like on SQLite, and no time-zone lookup per value.
        if (m_strom->Null(i))
            return QString();
        switch (m_strom->Typ(i)) {
        case 25: // text
        case 1043: // varchar
        case 20: // int8
        case 21: // int2
        case 23: // int4
        case 1082: // date
        case 1114: // timestamp
            return QString::fromUtf8(m_strom->Wert(i), m_strom->Laenge(i));
        default:
            return alsText(Value(i));
        }
    }
    return alsText(m_query.value(i));
}

qint64 RowSet::Integer(const QString &name) const
{
    const QVariant v = Value(name);
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
        return static_cast<qint64>(v.toString().trimmed().toDouble());
    }
    if (v.typeId() == QMetaType::Double)
        return static_cast<qint64>(v.toDouble());
    return v.toLongLong();
}

double RowSet::Double(const QString &name) const
{
    return Value(name).toDouble();
}

bool RowSet::Boolean(const QString &name) const
{
    const QVariant v = Value(name);
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        return s == QLatin1String("1") || s == QLatin1String("true") || s == QLatin1String("t");
    }
    return v.toBool();
}

QDateTime RowSet::Date(const QString &name) const
{
    return DatumAusWert(Value(name));
}

QByteArray RowSet::Blob(const QString &name) const
{
    return Value(name).toByteArray();
}

bool RowSet::IsNull(const QString &name) const
{
    const int i = requireColumn(name);
    if (m_native)
        return sqlite3_column_type(m_native->stmt, i) == SQLITE_NULL;
    if (m_strom)
        return m_strom->Null(i);
    return m_query.value(i).isNull();
}

void RowSet::Close()
{
    if (m_native)
        m_native->Freigeben();
    m_native.reset();
    m_strom.reset();
    m_query.finish();
    m_query = QSqlQuery();
    m_onRow = false;
}

// ---------------------------------------------------------------------------------------------
// Datenbank

Datenbank::~Datenbank()
{
    Close();
    detail::VorratWeg(this); // never left to a later connection at the same address
}

std::shared_ptr<Datenbank> Datenbank::OeffneSQLite(const QString &path, bool create)
{
    std::shared_ptr<Datenbank> db(new Datenbank());
    db->m_connection = nextConnectionName();
    db->m_path = path;
    db->m_typ = DBTyp::SQLite;
    db->m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), db->m_connection);
    db->m_db.setDatabaseName(path);
    db->m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    // Without create, refuse to make an empty file where none was.
    if (!create && !QFileInfo::exists(path))
        throw DBFehler(-1, QStringLiteral("The database file does not exist: %1").arg(path));
    if (!db->m_db.open()) {
        const QSqlError e = db->m_db.lastError();
        throw DBFehler(nativeCode(e), messageOf(e));
    }
    // Make sure this is a database at all: reading the schema fails on any other file.
    QSqlQuery probe(db->m_db);
    if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
        const QSqlError e = probe.lastError();
        throw DBFehler(nativeCode(e), messageOf(e));
    }
    probe.finish();
    // Selects read through the library's own handle of this connection (see RowSet).
    const QVariant handle = db->m_db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        db->m_sqlite = *static_cast<sqlite3 *const *>(handle.constData());
    return db;
}

std::shared_ptr<Datenbank> Datenbank::OeffnePostgreSQL(const QString &name, const QString &host,
                                                       int port, const QString &user,
                                                       const QString &password)
{
    std::shared_ptr<Datenbank> db(new Datenbank());
    db->m_connection = nextConnectionName();
    db->m_name = name;
    db->m_typ = DBTyp::PostgreSQL;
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
        throw DBFehler(-1, msg);
    }
    db->m_db.setPassword(QString()); // the open connection needs it no more
    {
        QSqlQuery setup(db->m_db);
        setup.exec(QStringLiteral("SET client_min_messages TO WARNING"));
    }
    // Selects read through the library's own handle of this connection (see RowSet). Qt names
    // the type after the struct behind the typedef.
    const QVariant handle = db->m_db.driver()->handle();
    if (handle.isValid()
        && (qstrcmp(handle.typeName(), "PGconn*") == 0
            || qstrcmp(handle.typeName(), "pg_conn*") == 0))
        db->m_pgconn = *static_cast<PGconn *const *>(handle.constData());
    return db;
}

void Datenbank::Close()
{
    if (m_connection.isEmpty())
        return;
    verwirfWartende();
    // The library refuses to close a connection with statements still open.
    for (const auto &weak : m_cursors) {
        if (const auto cursor = weak.lock()) {
            cursor->Finalize();
            cursor->db = nullptr;
        }
    }
    m_cursors.clear();
    detail::VorratWeg(this);
    m_sqlite = nullptr;
    for (const auto &weak : m_stroeme) {
        if (const auto strom = weak.lock()) {
            strom->Verwerfen();
            strom->db = nullptr;
        }
    }
    m_stroeme.clear();
    m_strom.reset();
    m_pgconn = nullptr;
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
    m_depth = 0;
    // Only after the file is closed may another copy of the program take it.
    m_sperre.reset();
}

void Datenbank::ClearError()
{
    m_errorCode = 0;
    m_errorMessage.clear();
}

void Datenbank::setError(const QSqlError &e)
{
    if (e.type() == QSqlError::NoError) {
        ClearError();
        return;
    }
    m_errorCode = nativeCode(e);
    if (m_errorCode == 0)
        m_errorCode = -1;
    m_errorMessage = messageOf(e);
}

void Datenbank::setError(int code, const QString &message)
{
    m_errorCode = code == 0 ? -1 : code;
    m_errorMessage = message;
}

void Datenbank::raise()
{
    throw DBFehler(m_errorCode, m_errorMessage);
}

QSqlQuery Datenbank::prepare(const QString &sql, const QVariantList &params)
{
    if (!m_db.isOpen())
        throw KeineDatenbank();
    verbindungFrei();
    QSqlQuery q(m_db);
    // PostgreSQL streams a forward-only result row by row and drops the rest of it as soon as
    // another statement runs on the connection; a buffered result keeps every row.
    q.setForwardOnly(!IstPostgreSQL());
    if (!q.prepare(sql)) {
        setError(q.lastError());
        raise();
    }
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, Gebunden(params.at(i)));
    return q;
}

RowSet Datenbank::SQLSelect(const QString &sql, const QVariantList &params)
{
    if (m_sqlite && m_db.isOpen())
        return nativeSelect(sql, params);
    if (m_pgconn && m_db.isOpen()) {
        try {
            std::shared_ptr<detail::PgStrom> strom = pgStarte(sql, params);
            ClearError();
            return RowSet(std::move(strom), this, sql, params);
        } catch (const DBFehler &e) {
            // Another session changed the table's columns, or the statement was dropped:
            // prepared again once, where no transaction was aborted by the refusal.
            const bool veraltet = e.message().endsWith(QLatin1String("(0A000)"))
                || e.message().endsWith(QLatin1String("(26000)"));
            auto &pg = detail::VorratVon(this)->pg;
            if (!veraltet || m_depth > 0 || !pg.contains(sql))
                throw;
            pg.remove(sql);
        }
        std::shared_ptr<detail::PgStrom> strom = pgStarte(sql, params);
        ClearError();
        return RowSet(std::move(strom), this, sql, params);
    }
    QSqlQuery q = prepare(sql, params);
    if (!q.exec()) {
        setError(q.lastError());
        raise();
    }
    ClearError();
    return RowSet(std::move(q), this, sql, params);
}

namespace {

// Binds a value as the Qt SQLite driver does, so that both paths store and compare alike; a
// date-time as its clock time (see Gebunden).
int bindeWert(sqlite3_stmt *st, int i, const QVariant &v)
{
    bool null = v.isNull();
    switch (v.typeId()) {
    case QMetaType::QString:
        null = null || v.toString().isNull();
        break;
    case QMetaType::QByteArray:
        null = null || v.toByteArray().isNull();
        break;
    case QMetaType::QDateTime:
        null = null || !v.toDateTime().isValid();
        break;
    case QMetaType::QDate:
        null = null || !v.toDate().isValid();
        break;
    default:
        break;
    }
    if (null)
        return sqlite3_bind_null(st, i);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob64(st, i, b.constData(), static_cast<sqlite3_uint64>(b.size()),
                                   SQLITE_TRANSIENT);
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(st, i, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, i, v.toDouble());
    case QMetaType::QDateTime: {
        const QByteArray t = GebundenesDatum(v.toDateTime()).toUtf8();
        return sqlite3_bind_text64(st, i, t.constData(), static_cast<sqlite3_uint64>(t.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        return sqlite3_bind_text64(st, i, t.constData(), static_cast<sqlite3_uint64>(t.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

} // namespace

namespace {

void schemaGeaendert(const Datenbank *db, const QString &sql)
{
    // Statements that change tables or the session's prepared statements, or undo such a
    // change: a kept select may then read other columns (SQLite prepares its statements
    // again by itself; the server refuses a prepared select whose columns changed).
    static const char *const woerter[] = {"create", "alter",   "drop",
                                          "deallocate", "discard", "rollback"};
    const QStringView text = QStringView(sql).trimmed();
    for (const char *w : woerter) {
        if (text.startsWith(QLatin1String(w), Qt::CaseInsensitive)) {
            detail::VorratVon(db)->Leeren();
            return;
        }
    }
}

} // namespace

RowSet Datenbank::nativeSelect(const QString &sql, const QVariantList &params)
{
    sqlite3 *handle = static_cast<sqlite3 *>(m_sqlite);
    auto cursor = std::make_shared<detail::SqliteCursor>();
    cursor->db = this;
    const auto fehler = [&] {
        setError(sqlite3_errcode(handle) & 0xff, QString::fromUtf8(sqlite3_errmsg(handle)));
        cursor->Finalize();
        raise();
    };
    // A kept statement is taken out of the store, so that a second row set of the same
    // select, opened while this one is read, prepares its own.
    const std::shared_ptr<detail::Vorrat> vorrat = detail::VorratVon(this);
    cursor->vorrat = vorrat;
    if (!vorrat->sqlite->Nimm(sql, *cursor)) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()),
                               &cursor->stmt, nullptr)
            != SQLITE_OK)
            fehler();
        if (!cursor->stmt) { // nothing but blanks or a comment
            setError(-1, QStringLiteral("No statement to run"));
            raise();
        }
    }
    cursor->sql = sql;
    if (sqlite3_bind_parameter_count(cursor->stmt) != params.size()) {
        setError(-1, QStringLiteral("Parameter count mismatch"));
        cursor->Finalize();
        raise();
    }
    for (int i = 0; i < params.size(); ++i) {
        if (bindeWert(cursor->stmt, i + 1, params.at(i)) != SQLITE_OK)
            fehler();
    }
    if (m_cursors.size() >= 16) {
        m_cursors.erase(std::remove_if(m_cursors.begin(), m_cursors.end(),
                                       [](const auto &w) { return w.expired(); }),
                        m_cursors.end());
    }
    m_cursors.push_back(cursor);
    ClearError();
    // The first step runs here, so that a refused statement raises now.
    return RowSet(std::move(cursor), this, sql, params);
}

void Datenbank::SQLExecute(const QString &sql, const QVariantList &params)
{
    // A refused gathered row is thrown as such, with its mark.
    sendeWartende();
    if (!TryExecute(sql, params))
        raise();
}

bool Datenbank::TryExecute(const QString &sql, const QVariantList &params)
{
    if (!m_db.isOpen())
        throw KeineDatenbank();
    try {
        verbindungFrei();
    } catch (const DBFehler &) {
        return false; // gathered rows were refused: the error state says why
    }
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    bool ok;
    if (params.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (int i = 0; ok && i < params.size(); ++i)
            q.bindValue(i, Gebunden(params.at(i)));
        ok = ok && q.exec();
    }
    schemaGeaendert(this, sql);
    if (!ok) {
        setError(q.lastError());
        return false;
    }
    ClearError();
    return true;
}

void Datenbank::InsertRecord(const QString &table, const DatabaseRow &row)
{
    QStringList cols;
    QStringList marks;
    QVariantList values;
    for (const auto &[name, value] : row) {
        cols << name;
        marks << QStringLiteral("?");
        values << value;
    }
    SQLExecute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
               values);
}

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
            m_db.setError(sqlite3_errcode(handle) & 0xff, QString::fromUtf8(sqlite3_errmsg(handle)));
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
            if (bindeWert(st, i + 1, row.at(i).second) != SQLITE_OK) {
                m_db.setError(sqlite3_errcode(handle) & 0xff,
                              QString::fromUtf8(sqlite3_errmsg(handle)));
                sqlite3_reset(st);
                m_db.raise();
            }
        }
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            m_db.setError(sqlite3_errcode(handle) & 0xff, QString::fromUtf8(sqlite3_errmsg(handle)));
            sqlite3_reset(st);
            m_db.raise();
        }
        // Reset at once, so that the statement holds nothing between rows.
        sqlite3_reset(st);
        m_db.ClearError();
        return;
    }
    for (int i = 0; i < row.size(); ++i)
        m_query->bindValue(i, Gebunden(row.at(i).second));
    if (!m_query->exec()) {
        m_db.setError(m_query->lastError());
        m_db.raise();
    }
    m_db.ClearError();
}

QVariant Datenbank::SelectWert(const QString &sql, const QVariantList &params)
{
    RowSet rs = SQLSelect(sql, params);
    if (rs.AfterLastRow())
        return QVariant();
    return rs.Value(0);
}

bool Datenbank::Begin()
{
    if (!m_db.isOpen())
        throw KeineDatenbank();
    if (m_depth > 0) {
        ++m_depth;
        return true;
    }
    if (!TryExecute(QStringLiteral("BEGIN")))
        return false;
    m_depth = 1;
    m_rollbackOnly = false;
    return true;
}

bool Datenbank::Commit()
{
    if (m_depth <= 0)
        return false;
    if (m_depth > 1) {
        --m_depth;
        return !m_rollbackOnly;
    }
    m_depth = 0;
    if (m_rollbackOnly) {
        verwirfWartende();
        TryExecute(QStringLiteral("ROLLBACK"));
        m_rollbackOnly = false;
        m_errorCode = -1;
        m_errorMessage = QStringLiteral("The transaction was rolled back by an inner failure");
        return false;
    }
    if (!commitBefehl()) {
        Debug::SchreibeDebug(QStringLiteral("COMMIT fehlgeschlagen: ") + m_errorMessage);
        const int code = m_errorCode;
        const QString msg = m_errorMessage;
        TryExecute(QStringLiteral("ROLLBACK"));
        m_errorCode = code;
        m_errorMessage = msg;
        return false;
    }
    return true;
}

bool Datenbank::commitBefehl()
{
    try {
        verbindungFrei();
    } catch (const DBFehler &) {
        return false;
    }
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("COMMIT"))) {
        setError(q.lastError());
        return false;
    }
    // A transaction that a refused statement has aborted ends with ROLLBACK, which the server
    // reports as a successful command: only its tag tells that nothing was kept.
    if (IstPostgreSQL() && q.result()) {
        const QVariant h = q.result()->handle();
        if (h.isValid()
            && (qstrcmp(h.typeName(), "PGresult*") == 0
                || qstrcmp(h.typeName(), "pg_result*") == 0)) {
            const PGresult *res = *static_cast<PGresult *const *>(h.constData());
            if (res && qstrcmp(PQcmdStatus(const_cast<PGresult *>(res)), "ROLLBACK") == 0) {
                setError(-1, QStringLiteral("COMMIT was answered with ROLLBACK: the transaction "
                                            "had been aborted by a refused statement"));
                return false;
            }
        }
    }
    ClearError();
    return true;
}

void Datenbank::Rollback()
{
    if (m_depth <= 0)
        return;
    verwirfWartende();
    if (m_depth > 1) {
        --m_depth;
        m_rollbackOnly = true;
        return;
    }
    m_depth = 0;
    m_rollbackOnly = false;
    const int code = m_errorCode;
    const QString msg = m_errorMessage;
    TryExecute(QStringLiteral("ROLLBACK"));
    m_errorCode = code;
    m_errorMessage = msg;
}

bool Datenbank::Tolerant(const std::function<void()> &fn)
{
    if (m_depth == 0) {
        try {
            fn();
            return true;
        } catch (const DBFehler &) {
            return false;
        }
    }
    const QString name = QStringLiteral("gb_sp%1").arg(++m_savepoint);
    SQLExecute(QStringLiteral("SAVEPOINT ") + name);
    const int depth = m_depth;
    const bool rollbackOnly = m_rollbackOnly;
    try {
        fn();
        sendeWartende(); // rows fn gathered stand or fall with it
    } catch (const DBFehler &) {
        verwirfWartende();
        // The savepoint undoes whatever fn did, inner brackets included: their failure must
        // not doom the surrounding transaction.
        m_depth = depth;
        m_rollbackOnly = rollbackOnly;
        const int code = m_errorCode;
        const QString msg = m_errorMessage;
        TryExecute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
        TryExecute(QStringLiteral("RELEASE SAVEPOINT ") + name);
        m_errorCode = code;
        m_errorMessage = msg;
        return false;
    }
    TryExecute(QStringLiteral("RELEASE SAVEPOINT ") + name);
    return true;
}

QStringList Datenbank::Tabellen()
{
    QStringList out;
    verbindungFrei();
    for (const QString &t : m_db.tables(QSql::Tables))
        out << t.toLower();
    return out;
}

QVector<std::pair<QString, QString>> Datenbank::Spalten(const QString &table)
{
    QVector<std::pair<QString, QString>> out;
    verbindungFrei();
    const QSqlRecord rec = m_db.record(IstPostgreSQL() ? table.toLower() : table);
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        out.append({f.name(), QString::fromLatin1(f.metaType().name())});
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

Transaktion::Transaktion(Datenbank &db)
    : m_db(db)
{
    if (!m_db.Begin())
        throw DBFehler(m_db.ErrorCode(), m_db.ErrorMessage());
}

Transaktion::~Transaktion()
{
    if (m_done)
        return;
    // A rollback that finds the connection gone must not leave the destructor.
    try {
        m_db.Rollback();
    } catch (const std::exception &e) {
        Debug::SchreibeDebug(QStringLiteral("Rollback fehlgeschlagen: ")
                             + QString::fromUtf8(e.what()));
    } catch (...) {
        Debug::SchreibeDebug(QStringLiteral("Rollback fehlgeschlagen: unknown"));
    }
}

bool Transaktion::Commit()
{
    m_done = true;
    return m_db.Commit();
}

QString DatumText(const QDateTime &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString GebundenesDatum(const QDateTime &d)
{
    return d.time().msec() == 0 ? DatumText(d)
                                : d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QDateTime Wanduhr(const QDate &tag, const QTime &zeit)
{
    QDateTime d(tag, zeit);
    if (d.isValid() || !tag.isValid() || !zeit.isValid())
        return d;
    // The offset of a day before: the one the clock change left behind.
    const QDateTime vorher = QDateTime(tag, zeit, Qt::UTC).addDays(-1).toLocalTime();
    return QDateTime(tag, zeit, QTimeZone(vorher.offsetFromUtc()));
}

QDateTime DatumAusWert(const QVariant &v)
{
    if (v.isNull())
        return QDateTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return Wanduhr(v.toDate(), QTime(0, 0));
    const QString s = v.toString().trimmed();
    const QDate tag = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!tag.isValid())
        return QDateTime();
    // The clock time as written, to the second; whatever follows it (a fraction, a zone) is
    // no part of a wall-clock date. A day without a readable time is its midnight.
    QTime zeit = QTime::fromString(s.mid(11, 8), QStringLiteral("HH:mm:ss"));
    if (!zeit.isValid())
        zeit = QTime::fromString(s.mid(11, 5), QStringLiteral("HH:mm"));
    if (!zeit.isValid())
        zeit = QTime(0, 0);
    return Wanduhr(tag, zeit);
}

} // namespace gb
