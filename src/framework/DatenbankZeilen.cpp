#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <QSqlError>
#include <QSqlRecord>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <array>

// RowSet: the rows of a select, read from whichever back end ran it (DatenbankSqlite.cpp,
// DatenbankPg.cpp, or a query of the Qt driver).

namespace gb {

namespace detail {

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
        m_strom = static_cast<detail::PgDatenbank *>(m_db)->Starte(m_sql, m_params);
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
        throw DBFehler(detail::nativeCode(e), detail::messageOf(e));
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
    if (m_strom) {
        // Checked here without AfterLastRow: this runs for every cell of a long list.
        if (!m_onRow || !m_strom->aufZeile || index < 0
            || std::size_t(index) >= m_strom->typen.size())
            return w;
        return m_strom->Roh(index);
    }
    if (AfterLastRow() || index < 0 || index >= m_names.size())
        return w;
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

} // namespace gb
