#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"
#include "framework/SqliteBibliothek.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

// The SQLite library's back end of Datenbank: the local file opened, selects prepared on the
// library's own handle (their rows are read in DatenbankZeilenSqlite.cpp).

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

std::shared_ptr<Datenbank> SqliteDatenbank::Oeffne(const QString &path, bool create, bool lesend,
                                                   bool beschaedigt)
{
    // Refused before anything is opened or made (see SqliteBibliothek.h).
    if (const QString fehler = gb::SqliteBibliothekFehler(); !fehler.isEmpty())
        throw DBFehler(-1, fehler);
    std::shared_ptr<SqliteDatenbank> db(new SqliteDatenbank());
    db->m_connection = Verbindungsname();
    db->m_path = path;
    db->m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), db->m_connection);
    db->m_db.setDatabaseName(path);
    const QString optionen = QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000");
    db->m_db.setConnectOptions(lesend ? optionen + QStringLiteral(";QSQLITE_OPEN_READONLY")
                                      : optionen);
    db->m_nurLesen = lesend;
    // Without create, refuse to make an empty file where none was.
    if (!create && !QFileInfo::exists(path))
        throw DBFehler(-1, QStringLiteral("The database file does not exist: %1").arg(path));
    if (!db->m_db.open()) {
        const QSqlError e = db->m_db.lastError();
        throw DBFehler(nativeCode(e), messageOf(e));
    }
    // The library refuses a file shorter than its header's page count unless its schema may be
    // written; on a connection that cannot write, that only lets it read what is there.
    if (beschaedigt && lesend) {
        QSqlQuery schema(db->m_db);
        if (!schema.exec(QStringLiteral("PRAGMA writable_schema = ON"))) {
            const QSqlError e = schema.lastError();
            throw DBFehler(nativeCode(e), messageOf(e));
        }
    }
    // Make sure this is a database at all: reading the schema fails on any other file, and on a
    // damaged one whose header the library cannot read (its CORRUPT, its NOTADB).
    QSqlQuery probe(db->m_db);
    if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
        const QSqlError e = probe.lastError();
        const int code = nativeCode(e);
        if (!(beschaedigt && lesend && (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)))
            throw DBFehler(code, messageOf(e));
    }
    probe.finish();
    // Selects read through the library's own handle of this connection (see RowSet).
    const QVariant handle = db->m_db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        db->m_sqlite = *static_cast<sqlite3 *const *>(handle.constData());
    // A picture is stored twice in a few megabytes: with small pages each takes hundreds of
    // them, and writing them costs more than encoding it. A new file starts with large pages;
    // an older one gets them at its next reorganisation, which rewrites every page anyway.
    if (!lesend && db->m_sqlite) {
        const QByteArray seite = "PRAGMA page_size = " + QByteArray::number(gb::SqliteSeite);
        sqlite3_exec(db->m_sqlite, seite.constData(), nullptr, nullptr, nullptr);
    }
    return db;
}

SqliteDatenbank::~SqliteDatenbank()
{
    Close();
}

void SqliteDatenbank::PruefeTransaktion()
{
    // SQLite ends a transaction by itself on some failures (a full disk, an I/O error). What
    // ran after that would each commit on its own: nothing more runs until its outermost end.
    if (!m_sqlite || m_depth == 0 || !sqlite3_get_autocommit(m_sqlite))
        return;
    m_rollbackOnly = true;
    const int code = m_errorCode;
    setError(code == 0 ? -1 : code,
             QStringLiteral("The database ended the transaction: ")
                 + (m_errorMessage.isEmpty() ? QStringLiteral("unknown") : m_errorMessage));
    raise();
}

void SqliteDatenbank::sichereVerbindung()
{
    PruefeTransaktion();
    Datenbank::sichereVerbindung();
}

void SqliteDatenbank::Merke(const std::shared_ptr<SqliteCursor> &cursor)
{
    m_cursors.Merke(cursor);
}

void SqliteDatenbank::schliesseBibliothek()
{
    // The library refuses to close a connection with statements still open.
    m_cursors.Jedes([](SqliteCursor &cursor) {
        cursor.Finalize();
        cursor.db = nullptr;
    });
    m_cursors.Vergiss();
    m_sqlite = nullptr;
}

std::optional<RowSet> SqliteDatenbank::eigeneAbfrage(const QString &sql, const QVariantList &params)
{
    if (!m_sqlite || !m_db.isOpen())
        return std::nullopt;
    // Rows an insert gathered are written first: the select must see them.
    sendeWartende();
    sqlite3 *handle = m_sqlite;
    auto cursor = std::make_shared<SqliteCursor>();
    cursor->db = this;
    const auto fehler = [&] {
        setError(sqlite3_errcode(handle) & 0xff, QString::fromUtf8(sqlite3_errmsg(handle)));
        cursor->Finalize();
        raise();
    };
    // A kept statement is taken out of the store, so that a second row set of the same
    // select, opened while this one is read, prepares its own.
    const std::shared_ptr<Vorrat> vorrat = VorratVon(this);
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
    Merke(cursor);
    ClearError();
    // The first step runs here, so that a refused statement raises now.
    return RowSet(std::make_unique<SqliteZeilen>(std::move(cursor)), this, sql, params);
}

} // namespace detail

} // namespace gb
