#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <sqlite3.h>

#include <mutex>
#include <unordered_map>

// The prepared statements a connection keeps for selects run again (Vorrat), kept per
// connection in a table under a mutex, and emptied when the schema changes.

namespace gb::detail {

SqliteVorrat::~SqliteVorrat()
{
    Leeren();
}

void SqliteVorrat::Leeren()
{
    for (const Eintrag &e : std::as_const(eintraege))
        sqlite3_finalize(e.stmt);
    eintraege.clear();
}

bool SqliteVorrat::Nimm(const QString &sql, SqliteCursor &cursor)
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

bool SqliteVorrat::Behalte(SqliteCursor &cursor)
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

} // namespace gb::detail
