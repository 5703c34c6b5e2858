#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <atomic>

// The connection: opening and closing, the error state, statements run at once, the schema.
// The row set, the back ends, the statement store, the inserts, the transactions and the dates
// have their own Datenbank*.cpp.

namespace gb {

namespace {

QAtomicInt connectionCounter;

QString nextConnectionName()
{
    return QStringLiteral("gb-%1").arg(connectionCounter.fetchAndAddRelaxed(1));
}

} // namespace

namespace detail {

QString Verbindungsname()
{
    return nextConnectionName();
}

// SQLite reports its primary result code as the native code ("5" for SQLITE_BUSY); PostgreSQL
// reports a SQLSTATE. Lock conflicts on PostgreSQL are mapped to the same code 5.
int nativeCode(const QSqlError &e)
{
    const QString native = e.nativeErrorCode();
    // A SQLSTATE has five characters, SQLite's codes at most four digits. Read as a number,
    // an all-digit SQLSTATE such as 42501 or 22021 would end in the locked code 5 and quit
    // the program as if a second copy were running.
    if (native.size() == 5)
        return pgCode(native.toLatin1().constData(), nullptr);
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

} // namespace detail

DBFehler::DBFehler(int code, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_code(code)
    , m_message(message)
{
}

EinfuegeFehler::EinfuegeFehler(int code, const QString &message, qint64 marke)
    : DBFehler(code, message)
    , m_marke(marke)
{
}

KeineDatenbank::KeineDatenbank()
    : DBFehler(-1, QStringLiteral("No database is open"))
{
}

// ---------------------------------------------------------------------------------------------
// Datenbank

Datenbank::~Datenbank()
{
    // The back end closed the connection in its own destructor, while it still was one.
    Close();
    detail::VorratWeg(this); // never left to a later connection at the same address
}

void Datenbank::sichereVerbindung()
{
    if (!m_db.isOpen())
        throw KeineDatenbank();
}

void Datenbank::verbindungFrei()
{
    sendeWartende();
}

std::shared_ptr<Datenbank> Datenbank::OeffneSQLite(const QString &path, bool create)
{
    return detail::SqliteDatenbank::Oeffne(path, create, false);
}

std::shared_ptr<Datenbank> Datenbank::OeffneSQLiteLesend(const QString &path, bool beschaedigt)
{
    return detail::SqliteDatenbank::Oeffne(path, false, true, beschaedigt);
}

std::shared_ptr<Datenbank> Datenbank::OeffnePostgreSQL(const QString &name, const QString &host,
                                                       int port, const QString &user,
                                                       const QString &password)
{
    return detail::PgDatenbank::Oeffne(name, host, port, user, password);
}
void Datenbank::HalteSperre(std::shared_ptr<void> sperre)
{
    if (!sperre)
        return;
    if (m_sperre)
        sperre = std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<void>>>(
            std::move(m_sperre), std::move(sperre));
    m_sperre = std::move(sperre);
}

void Datenbank::Close()
{
    if (m_connection.isEmpty())
        return;
    verwirfWartende();
    schliesseBibliothek();
    detail::VorratWeg(this);
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
    m_depth = 0;
    // Only after the file is closed may another copy of the program take it.
    m_sperre.reset();
}

namespace {
std::atomic<quint64> gelungen {0};
} // namespace

void Datenbank::ClearError()
{
    m_errorCode = 0;
    m_errorMessage.clear();
    gelungen.fetch_add(1, std::memory_order_relaxed);
}

quint64 Datenbank::Gelungen()
{
    return gelungen.load(std::memory_order_relaxed);
}

void Datenbank::setError(const QSqlError &e)
{
    if (e.type() == QSqlError::NoError) {
        ClearError();
        return;
    }
    m_errorCode = detail::nativeCode(e);
    if (m_errorCode == 0)
        m_errorCode = -1;
    if (VerbindungVerloren())
        m_errorCode = DBFehlerVerbindung;
    m_errorMessage = detail::messageOf(e);
}

void Datenbank::setError(int code, const QString &message)
{
    m_errorCode = code == 0 ? -1 : code;
    // However the failure was worded, a connection that broke is the cause.
    if (VerbindungVerloren())
        m_errorCode = DBFehlerVerbindung;
    m_errorMessage = message;
}

void Datenbank::raise()
{
    throw DBFehler(m_errorCode, m_errorMessage);
}

QSqlQuery Datenbank::prepare(const QString &sql, const QVariantList &params)
{
    sichereVerbindung();
    verbindungFrei();
    QSqlQuery q(m_db);
    // PostgreSQL streams a forward-only result row by row and drops the rest of it as soon as
    // another statement runs on the connection; a buffered result keeps every row.
    q.setForwardOnly(qtVorwaerts());
    if (!q.prepare(sql)) {
        setError(q.lastError());
        raise();
    }
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, detail::Gebunden(params.at(i)));
    return q;
}

RowSet Datenbank::SQLSelect(const QString &sql, const QVariantList &params)
{
    sichereVerbindung();
    vorSchreiben(sql);
    if (std::optional<RowSet> rs = eigeneAbfrage(sql, params))
        return std::move(*rs);
    QSqlQuery q = prepare(sql, params);
    if (!q.exec()) {
        setError(q.lastError());
        raise();
    }
    ClearError();
    return RowSet(std::make_unique<detail::QtZeilen>(std::move(q)), this, sql, params);
}

RowSet Datenbank::SQLSelectNachSchluessel(const QString &spalten, const QString &tabelle,
                                          const QString &bedingung, const QVariantList &params,
                                          const QString &schluessel)
{
    if (std::optional<RowSet> rs = inTeilen(spalten, tabelle, bedingung, params, schluessel))
        return std::move(*rs);
    return SQLSelect(NachSchluesselSQL(spalten, tabelle, bedingung, schluessel), params);
}

QString Datenbank::NachSchluesselSQL(const QString &spalten, const QString &tabelle,
                                     const QString &bedingung, const QString &schluessel)
{
    QString sql = QStringLiteral("select ") + spalten + QStringLiteral(" from ") + tabelle;
    if (!bedingung.isEmpty())
        sql += QStringLiteral(" Where ") + bedingung;
    return sql + QStringLiteral(" order by ") + schluessel;
}

void Datenbank::SQLExecute(const QString &sql, const QVariantList &params)
{
    // A refused gathered row is thrown as such, with its mark.
    sendeWartende();
    if (!TryExecute(sql, params))
        raise();
}

void Datenbank::SQLExecuteJe(const QString &sql, const std::vector<QVariantList> &werte)
{
    // A refused gathered row is thrown as such, with its mark.
    sendeWartende();
    if (werte.size() > 1) {
        sichereVerbindung();
        vorSchreiben(sql);
        verbindungFrei();
        if (const std::optional<bool> ok = zusammen(sql, werte)) {
            if (!*ok)
                raise();
            detail::schemaGeaendert(this, sql);
            return;
        }
    }
    // One by one, each kept prepared as a select is: a local file's library then parses the
    // statement once, not once a row.
    for (const QVariantList &w : werte) {
        RowSet rs = SQLSelect(sql, w);
        rs.Close();
    }
    detail::schemaGeaendert(this, sql);
}

bool Datenbank::TryExecute(const QString &sql, const QVariantList &params)
{
    sichereVerbindung();
    vorSchreiben(sql);
    try {
        verbindungFrei();
    } catch (const DBFehler &) {
        return false; // gathered rows were refused: the error state says why
    }
    if (werteWieAbfragen(params)) {
        // Kept prepared on the connection as a select is: on a server each statement then
        // waits for one answer instead of three (prepare, run, release).
        try {
            RowSet rs = SQLSelect(sql, params);
            rs.Close();
        } catch (const DBFehler &) {
            return false; // the error state says why
        }
        detail::schemaGeaendert(this, sql);
        return true;
    }
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    bool ok;
    if (params.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (int i = 0; ok && i < params.size(); ++i)
            q.bindValue(i, detail::Gebunden(params.at(i)));
        ok = ok && q.exec();
    }
    detail::schemaGeaendert(this, sql);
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

QStringList Datenbank::Tabellen()
{
    QStringList out;
    sichereVerbindung();
    verbindungFrei();
    for (const QString &t : m_db.tables(QSql::Tables))
        out << t.toLower();
    return out;
}

QVector<std::pair<QString, QString>> Datenbank::Spalten(const QString &table)
{
    QVector<std::pair<QString, QString>> out;
    sichereVerbindung();
    verbindungFrei();
    const QSqlRecord rec = m_db.record(tabellenName(table));
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        out.append({f.name(), QString::fromLatin1(f.metaType().name())});
    }
    return out;
}

} // namespace gb
