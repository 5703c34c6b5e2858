#include "framework/Datenbank.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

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
    bool ok = false;
    const int n = native.toInt(&ok);
    if (ok)
        return n & 0xff ? (n & 0xff) : n;
    if (native == QLatin1String("55P03") || native == QLatin1String("40P01"))
        return DBFehlerGesperrt;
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

} // namespace

DBFehler::DBFehler(int code, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_code(code)
    , m_message(message)
{}

KeineDatenbank::KeineDatenbank()
    : DBFehler(-1, QStringLiteral("No database is open"))
{}

// ---------------------------------------------------------------------------------------------
// RowSet

RowSet::RowSet(QSqlQuery &&query, Datenbank *db, QString sql, QVariantList params)
    : m_query(std::move(query))
    , m_db(db)
    , m_sql(std::move(sql))
    , m_params(std::move(params))
{
    m_onRow = m_query.next();
    const QSqlRecord rec = m_query.record();
    for (int i = 0; i < rec.count(); ++i) {
        const QString key = rec.fieldName(i).toLower();
        if (!m_columns.contains(key))
            m_columns.insert(key, i);
    }
}

void RowSet::MoveNext()
{
    if (m_onRow)
        m_onRow = m_query.next();
}

void RowSet::MoveFirst()
{
    if (m_query.lastQuery().isEmpty())
        return; // closed or never run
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
    const int size = m_query.size();
    if (size >= 0) {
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
    return m_query.record().count();
}

QString RowSet::ColumnName(int index) const
{
    return m_query.record().fieldName(index);
}

int RowSet::ColumnIndex(const QString &name) const
{
    return m_columns.value(name.toLower(), -1);
}

int RowSet::requireColumn(const QString &name) const
{
    const int i = ColumnIndex(name);
    if (i < 0)
        throw DBFehler(-1, QStringLiteral("Unknown column: %1").arg(name));
    if (!m_onRow)
        throw DBFehler(-1, QStringLiteral("No current row"));
    return i;
}

QVariant RowSet::Value(const QString &name) const
{
    return m_query.value(requireColumn(name));
}

QVariant RowSet::Value(int index) const
{
    return m_query.value(index);
}

QString RowSet::Text(const QString &name) const
{
    const QVariant v = Value(name);
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double) {
        // Integral doubles read as text without a fraction, as the stores expect.
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<qint64>(d)))
            return QString::number(static_cast<qint64>(d));
    }
    return v.toString();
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
    return Value(name).isNull();
}

void RowSet::Close()
{
    m_query.finish();
    m_query = QSqlQuery();
    m_onRow = false;
}

// ---------------------------------------------------------------------------------------------
// Datenbank

Datenbank::~Datenbank()
{
    Close();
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
    QSqlQuery setup(db->m_db);
    setup.exec(QStringLiteral("SET client_min_messages TO WARNING"));
    return db;
}

void Datenbank::Close()
{
    if (m_connection.isEmpty())
        return;
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
    m_depth = 0;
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

void Datenbank::raise()
{
    throw DBFehler(m_errorCode, m_errorMessage);
}

QSqlQuery Datenbank::prepare(const QString &sql, const QVariantList &params)
{
    if (!m_db.isOpen())
        throw KeineDatenbank();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        setError(q.lastError());
        raise();
    }
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    return q;
}

RowSet Datenbank::SQLSelect(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = prepare(sql, params);
    if (!q.exec()) {
        setError(q.lastError());
        raise();
    }
    ClearError();
    return RowSet(std::move(q), this, sql, params);
}

void Datenbank::SQLExecute(const QString &sql, const QVariantList &params)
{
    if (!TryExecute(sql, params))
        raise();
}

bool Datenbank::TryExecute(const QString &sql, const QVariantList &params)
{
    if (!m_db.isOpen())
        throw KeineDatenbank();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    bool ok;
    if (params.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (int i = 0; ok && i < params.size(); ++i)
            q.bindValue(i, params.at(i));
        ok = ok && q.exec();
    }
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
        TryExecute(QStringLiteral("ROLLBACK"));
        m_rollbackOnly = false;
        m_errorCode = -1;
        m_errorMessage = QStringLiteral("The transaction was rolled back by an inner failure");
        return false;
    }
    if (!TryExecute(QStringLiteral("COMMIT"))) {
        const int code = m_errorCode;
        const QString msg = m_errorMessage;
        TryExecute(QStringLiteral("ROLLBACK"));
        m_errorCode = code;
        m_errorMessage = msg;
        return false;
    }
    return true;
}

void Datenbank::Rollback()
{
    if (m_depth <= 0)
        return;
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
    } catch (const DBFehler &) {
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
    for (const QString &t : m_db.tables(QSql::Tables))
        out << t.toLower();
    return out;
}

QVector<std::pair<QString, QString>> Datenbank::Spalten(const QString &table)
{
    QVector<std::pair<QString, QString>> out;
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
    if (!m_done)
        m_db.Rollback();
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

QDateTime DatumAusWert(const QVariant &v)
{
    if (v.isNull())
        return QDateTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return QDateTime();
    QDateTime d = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid())
        d = QDateTime::fromString(s.left(19), Qt::ISODate);
    if (!d.isValid()) {
        const QDate day = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
        if (day.isValid())
            d = QDateTime(day, QTime(0, 0));
    }
    return d;
}

} // namespace gb
