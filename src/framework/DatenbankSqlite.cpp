#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <sqlite3.h>

#include <algorithm>

// The SQLite library's side of Datenbank: selects prepared and stepped on its own handle.

namespace gb {

namespace detail {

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

} // namespace detail

RowSet Datenbank::nativeSelect(const QString &sql, const QVariantList &params)
{
    // Rows an insert gathered are written first: the select must see them.
    sendeWartende();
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
        if (detail::bindeWert(cursor->stmt, i + 1, params.at(i)) != SQLITE_OK)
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

} // namespace gb
