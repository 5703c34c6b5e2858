#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <QFileInfo>
#include <QStringEncoder>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

// The SQLite library's way of an Einfuegen: prepared on its handle, rows bound without copies,
// and with StapelnLokal inside a transaction LokalStapel rows to a statement.

namespace gb::detail {

namespace {

// An import binds a hundred values a row: the row's texts go to UTF-8 in one buffer and are
// bound without a copy. The statement reads them at its step, before the buffer is next
// filled; it binds every column again before its next step.
struct Zeilentext
{
    QByteArray bytes; // grows without filling, and keeps its capacity from row to row
    std::vector<std::pair<qsizetype, qsizetype>> lage; // per column: start and length
};

thread_local Zeilentext zeilentext;

// The texts of n rows, one after the other: lage gets one entry for each value of each row.
void zeilenAlsText(const DatabaseRow *zeilen, std::size_t n)
{
    Zeilentext &z = zeilentext;
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    std::size_t werte = 0;
    qsizetype platz = 0;
    for (std::size_t k = 0; k < n; ++k) {
        werte += std::size_t(zeilen[k].size());
        for (const auto &[name, v] : zeilen[k]) {
            if (v.typeId() == QMetaType::QString)
                platz += utf8.requiredSpace(static_cast<const QString *>(v.constData())->size());
        }
    }
    z.lage.assign(werte, {0, 0});
    z.bytes.resize(platz);
    char *const anfangAlles = z.bytes.data();
    char *ziel = anfangAlles;
    std::size_t wert = 0;
    for (std::size_t k = 0; k < n; ++k) {
        for (const auto &[name, v] : zeilen[k]) {
            const std::size_t hier = wert++;
            if (v.typeId() != QMetaType::QString)
                continue;
            const QString &t = *static_cast<const QString *>(v.constData());
            char *const anfang = ziel;
            // Most texts are ASCII: copied as they are, in one pass.
            const char16_t *c = reinterpret_cast<const char16_t *>(t.constData());
            const char16_t *const ende = c + t.size();
            while (c != ende && *c < 0x80)
                *ziel++ = char(*c++);
            if (c != ende) {
                ziel = anfang;
                // Surrogates are converted as the single insert converts them, a lone one
                // included.
                if (std::any_of(t.cbegin(), t.cend(), [](QChar q) { return q.isSurrogate(); })) {
                    const QByteArray b = t.toUtf8();
                    ziel = std::copy(b.cbegin(), b.cend(), ziel);
                } else {
                    ziel = utf8.appendToBuffer(ziel, t);
                }
            }
            z.lage[hier] = {anfang - anfangAlles, ziel - anfang};
        }
    }
}

int bindeZeilenwert(sqlite3_stmt *st, int i, const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QString: {
        if (static_cast<const QString *>(v.constData())->isNull())
            return sqlite3_bind_null(st, i + 1);
        const auto [anfang, laenge] = zeilentext.lage[std::size_t(i)];
        return sqlite3_bind_text64(st, i + 1, zeilentext.bytes.constData() + anfang,
                                   sqlite3_uint64(laenge), SQLITE_STATIC, SQLITE_UTF8);
    }
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, i + 1, *static_cast<const qlonglong *>(v.constData()));
    case QMetaType::Int:
        return sqlite3_bind_int64(st, i + 1, *static_cast<const int *>(v.constData()));
    case QMetaType::Bool:
        return sqlite3_bind_int64(st, i + 1, *static_cast<const bool *>(v.constData()) ? 1 : 0);
    case QMetaType::Double:
        return sqlite3_bind_double(st, i + 1, *static_cast<const double *>(v.constData()));
    default:
        return detail::bindeWert(st, i + 1, v);
    }
}

} // namespace

SqliteEinfuegen::SqliteEinfuegen(Einfuegen &einfuegen, SqliteDatenbank &db)
    : EinfuegeWeg(einfuegen)
    , m_db(db)
{
}

bool SqliteEinfuegen::Bereite(const QString &sql)
{
    m_native.reset();
    auto cursor = std::make_shared<SqliteCursor>();
    cursor->db = &m_db;
    const QByteArray text = sql.toUtf8();
    sqlite3 *handle = m_db.Handle();
    if (sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()), &cursor->stmt,
                           nullptr)
            != SQLITE_OK
        || !cursor->stmt) {
        m_db.setError(sqlite3_errcode(handle) & 0xff, QString::fromUtf8(sqlite3_errmsg(handle)));
        return false;
    }
    // Finalized when the connection closes, should this object outlive it.
    m_db.Merke(cursor);
    m_native = std::move(cursor);
    return true;
}

void SqliteEinfuegen::Zeile(const DatabaseRow &row, qint64 marke)
{
    m_db.PruefeTransaktion();
    if (e.m_stapeln && m_db.m_depth > 0) {
        e.warte(marke);
        m_lokal.push_back(row);
        if (m_lokal.size() >= Einfuegen::LokalStapel)
            e.sende();
        return;
    }
    if (!schritt(*m_native, &row, 1))
        m_db.raise();
    m_db.ClearError();
}

bool SqliteEinfuegen::schritt(SqliteCursor &cursor, const DatabaseRow *zeilen, std::size_t n)
{
    sqlite3_stmt *st = cursor.stmt;
    if (!st)
        throw KeineDatenbank();
    sqlite3 *handle = m_db.Handle();
    const auto fehler = [&] {
        m_db.setError(sqlite3_errcode(handle) & 0xff, QString::fromUtf8(sqlite3_errmsg(handle)));
        // Reset at once, so that the statement holds nothing between rows.
        sqlite3_reset(st);
        return false;
    };
    // The statement was reset after its last rows. Every value is bound again each time:
    // nothing of the last rows stays bound.
    zeilenAlsText(zeilen, n);
    int nr = 0;
    for (std::size_t k = 0; k < n; ++k) {
        for (const auto &[name, v] : zeilen[k]) {
            if (bindeZeilenwert(st, nr++, v) != SQLITE_OK)
                return fehler();
        }
    }
    if (sqlite3_step(st) != SQLITE_DONE)
        return fehler();
    sqlite3_reset(st);
    return true;
}

void SqliteEinfuegen::Sende()
{
    const std::size_t n = m_lokal.size();
    if (n == 0) {
        e.verwirf();
        return;
    }
    if (!m_db.m_db.isOpen() || !m_native) {
        e.verwirf();
        throw KeineDatenbank();
    }
    sqlite3 *handle = m_db.Handle();
    bool ok = false;
    if (n == Einfuegen::LokalStapel) {
        if (!m_stapel) {
            const QString zeile = QLatin1Char('(')
                + QStringList(e.m_cols.size(), QStringLiteral("?")).join(QLatin1Char(','))
                + QLatin1Char(')');
            const QByteArray sql
                = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                      .arg(e.m_table, e.m_cols.join(QLatin1Char(',')),
                           QStringList(Einfuegen::LokalStapel, zeile).join(QLatin1Char(',')))
                      .toUtf8();
            auto cursor = std::make_shared<SqliteCursor>();
            cursor->db = &m_db;
            if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &cursor->stmt, nullptr)
                    == SQLITE_OK
                && cursor->stmt) {
                m_db.Merke(cursor);
                m_stapel = std::move(cursor);
            }
        }
        ok = m_stapel && schritt(*m_stapel, m_lokal.data(), n);
        // A refused statement of many rows is undone whole; should the library have ended the
        // transaction with it (a full disk), nothing may go on outside it.
        if (!ok && sqlite3_get_autocommit(handle))
            e.scheitere(std::make_unique<EinfuegeFehler>(m_db.ErrorCode(), m_db.ErrorMessage(),
                                                         e.m_marken[0]));
    }
    // Fewer rows, or a refused batch: row by row, so that a refusal names its row.
    for (std::size_t z = 0; !ok && z < n; ++z) {
        if (!schritt(*m_native, &m_lokal[z], 1))
            e.scheitere(std::make_unique<EinfuegeFehler>(m_db.ErrorCode(), m_db.ErrorMessage(),
                                                         e.m_marken[z]));
    }
    e.verwirf();
    m_db.ClearError();
}

std::unique_ptr<EinfuegeWeg> SqliteDatenbank::einfuegeWeg(Einfuegen &einfuegen)
{
    if (m_sqlite)
        return std::make_unique<SqliteEinfuegen>(einfuegen, *this);
    return std::make_unique<QtEinfuegen>(einfuegen);
}

} // namespace gb::detail

namespace gb {

namespace {

detail::SqliteDatenbank &lokal(Datenbank &db)
{
    auto *s = dynamic_cast<detail::SqliteDatenbank *>(&db);
    if (!s || !s->Handle())
        throw DBFehler(-1, QStringLiteral("Only a local file takes this insert"));
    return *s;
}

[[noreturn]] void wirf(sqlite3 *handle)
{
    throw DBFehler(sqlite3_errcode(handle) & 0xff, QString::fromUtf8(sqlite3_errmsg(handle)));
}

} // namespace

RohEinfuegen::RohEinfuegen(Datenbank &db, const QString &table, const QStringList &spalten)
    : m_db(db)
    , m_spalten(int(spalten.size()))
{
    detail::SqliteDatenbank &s = lokal(db);
    const QByteArray sql
        = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(table, spalten.join(QLatin1Char(',')),
                   QStringList(spalten.size(), QStringLiteral("?")).join(QLatin1Char(',')))
              .toUtf8();
    auto cursor = std::make_shared<detail::SqliteCursor>();
    cursor->db = &s;
    if (sqlite3_prepare_v3(s.Handle(), sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &cursor->stmt, nullptr)
            != SQLITE_OK
        || !cursor->stmt)
        wirf(s.Handle());
    s.Merke(cursor);
    m_cursor = cursor;
}

RohEinfuegen::~RohEinfuegen() = default;

void RohEinfuegen::Zeile(const std::vector<RohWert> &werte)
{
    auto *cursor = static_cast<detail::SqliteCursor *>(m_cursor.get());
    sqlite3_stmt *st = cursor->stmt;
    if (!st || !cursor->db)
        throw KeineDatenbank();
    detail::SqliteDatenbank &s = lokal(m_db);
    s.PruefeTransaktion();
    // A value of no bytes still needs an address: without one the library binds NULL.
    static const char leer[1] = {0};
    for (int i = 0; i < m_spalten; ++i) {
        static const RohWert null = [] {
            RohWert w;
            w.typ = RohWert::Typ::Null;
            return w;
        }();
        const RohWert &w = i < int(werte.size()) ? werte[size_t(i)] : null;
        const char *bytes = w.bytes.data() ? w.bytes.data() : leer;
        const auto n = sqlite3_uint64(w.bytes.size());
        int rc = SQLITE_OK;
        switch (w.typ) {
        case RohWert::Typ::Ganzzahl:
            rc = sqlite3_bind_int64(st, i + 1, w.ganz);
            break;
        case RohWert::Typ::Gleitkomma:
            rc = sqlite3_bind_double(st, i + 1, w.gleit);
            break;
        case RohWert::Typ::Text:
            rc = sqlite3_bind_text64(st, i + 1, bytes, n, SQLITE_STATIC, SQLITE_UTF8);
            break;
        case RohWert::Typ::Blob:
            rc = sqlite3_bind_blob64(st, i + 1, bytes, n, SQLITE_STATIC);
            break;
        default:
            rc = sqlite3_bind_null(st, i + 1);
            break;
        }
        if (rc != SQLITE_OK) {
            sqlite3_reset(st);
            wirf(s.Handle());
        }
    }
    const int rc = sqlite3_step(st);
    // Reset at once, so that the statement holds none of the caller's bytes between rows.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (rc != SQLITE_DONE)
        wirf(s.Handle());
}

Schrittweise::Schrittweise(Datenbank &db, std::function<bool()> weiter)
    : m_db(db)
    , m_weiter(std::move(weiter))
{
    sqlite3_progress_handler(
        lokal(db).Handle(), 4096,
        [](void *ich) { return static_cast<Schrittweise *>(ich)->m_weiter() ? 0 : 1; }, this);
}

Schrittweise::~Schrittweise()
{
    if (auto *s = dynamic_cast<detail::SqliteDatenbank *>(&m_db); s && s->Handle())
        sqlite3_progress_handler(s->Handle(), 0, nullptr, nullptr);
}

void HaengeLesendAn(Datenbank &db, const QString &name, const QString &pfad)
{
    detail::SqliteDatenbank &s = lokal(db);
    // As a URI the file opens read-only and immutable, whatever the connection's own mode.
    QString uri = QStringLiteral("file:")
        + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(pfad).absoluteFilePath(), "/"))
        + QStringLiteral("?mode=ro&immutable=1");
    db.SQLExecute(QStringLiteral("ATTACH DATABASE ? AS ") + name, {uri});
    if (sqlite3_db_readonly(s.Handle(), name.toUtf8().constData()) != 1) {
        Abhaengen(db, name);
        throw DBFehler(-1, QStringLiteral("The file was not attached read-only: %1").arg(pfad));
    }
}

void Abhaengen(Datenbank &db, const QString &name)
{
    db.SQLExecute(QStringLiteral("DETACH DATABASE ") + name);
}

} // namespace gb
