#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <sqlite3.h>

// The SQLite library's way of a RowSet: the statement stepped on the library's handle, only
// the columns asked for read.

namespace gb::detail {

namespace {

QString spaltenText(sqlite3_stmt *st, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                             sqlite3_column_bytes(st, i));
}

// The same values the Qt SQLite driver gives for each storage class.
QVariant spaltenWert(sqlite3_stmt *st, int i)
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
        return spaltenText(st, i);
    }
}

} // namespace

SqliteZeilen::SqliteZeilen(std::shared_ptr<SqliteCursor> cursor)
    : m_cursor(std::move(cursor))
{
    // The first step first: a statement prepared again for a changed schema names its columns
    // only then.
    schritt();
}

void SqliteZeilen::Spalten(QStringList &namen, QHash<QString, int> &index)
{
    sqlite3_stmt *st = m_cursor->stmt;
    const int fassung = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (m_cursor->fassung != fassung) {
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i)
            namen << QString::fromUtf8(sqlite3_column_name(st, i)).remove(QLatin1Char('"'));
        SpaltenIndex(namen, index);
        m_cursor->namen = namen;
        m_cursor->spalten = index;
        m_cursor->fassung = fassung;
    } else {
        namen = m_cursor->namen;
        index = m_cursor->spalten;
    }
}

void SqliteZeilen::schritt()
{
    sqlite3_stmt *st = m_cursor->stmt;
    if (!st) {
        m_aufZeile = false;
        return;
    }
    const int rc = sqlite3_step(st);
    m_aufZeile = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE)
        return;
    // A failing step never passes for the end of the result.
    sqlite3 *handle = sqlite3_db_handle(st);
    const int code = sqlite3_errcode(handle) & 0xff;
    const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
    m_cursor->Finalize();
    if (m_cursor->db)
        m_cursor->db->setError(code, message);
    throw DBFehler(code, message);
}

QVariant SqliteZeilen::Wert(int i) const
{
    if (!AufZeile())
        return QVariant();
    return spaltenWert(m_cursor->stmt, i);
}

RohWert SqliteZeilen::Roh(int i) const
{
    RohWert w;
    if (!AufZeile())
        return w;
    // One look at the column's value instead of a locked library call per property, as Text.
    sqlite3_value *v = sqlite3_column_value(m_cursor->stmt, i);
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

QString SqliteZeilen::Text(int i) const
{
    // One look at the column's value instead of a locked library call per property.
    sqlite3_value *v = sqlite3_column_value(m_cursor->stmt, i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)),
                                 sqlite3_value_bytes(v));
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    default:
        return AlsText(spaltenWert(m_cursor->stmt, i));
    }
}

bool SqliteZeilen::Null(int i) const
{
    return sqlite3_column_type(m_cursor->stmt, i) == SQLITE_NULL;
}

} // namespace gb::detail
