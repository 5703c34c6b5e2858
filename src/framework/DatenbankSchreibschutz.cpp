#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <sqlite3.h>

// Keeping a local file unchanged: a hold on the writes of an open connection until someone (a
// check of the file) has decided about them, and a connection made read-only.

namespace gb {

void Datenbank::HalteSchreiben(Halt halt)
{
    // A server's writes are the server's to keep.
    if (schreibenHaltbar())
        m_halt = std::move(halt);
}

void Datenbank::GibSchreibenFrei()
{
    m_halt = nullptr;
}

void Datenbank::Entscheide()
{
    if (!m_halt)
        return;
    // A copy: the function may end the hold, and so itself.
    const Halt halt = m_halt;
    halt(*this);
}

void Datenbank::NurLesen(bool nurLesen)
{
    m_nurLesen = nurLesen;
    sperreSchreiben(nurLesen);
}

void Datenbank::UebernimmSchreibschutz(const Datenbank &vorher)
{
    HalteSchreiben(vorher.m_halt);
    if (vorher.m_nurLesen)
        NurLesen();
}

void Datenbank::vorSchreiben(const QString &sql)
{
    if (m_halt && m_db.isOpen() && schreibt(sql))
        Entscheide();
}

void Datenbank::vorSchreiben()
{
    if (m_halt && m_db.isOpen())
        Entscheide();
}

namespace detail {

bool SqliteDatenbank::schreibt(const QString &sql)
{
    if (!m_sqlite)
        return false;
    // The library tells whether a statement changes the file; a statement it refuses to prepare
    // fails on its own.
    sqlite3_stmt *st = nullptr;
    const QByteArray text = sql.toUtf8();
    const bool ja = sqlite3_prepare_v2(m_sqlite, text.constData(), int(text.size()), &st, nullptr)
            == SQLITE_OK
        && st && !sqlite3_stmt_readonly(st);
    sqlite3_finalize(st);
    return ja;
}

void SqliteDatenbank::sperreSchreiben(bool nurLesen)
{
    // Refused by the library itself at every statement that would change the file, whoever
    // runs it; it takes effect on statements already prepared as well.
    if (m_sqlite)
        sqlite3_exec(m_sqlite, nurLesen ? "PRAGMA query_only = 1" : "PRAGMA query_only = 0",
                     nullptr, nullptr, nullptr);
}

void SqliteDatenbank::Unterbrich()
{
    if (m_sqlite)
        sqlite3_interrupt(m_sqlite);
}

} // namespace detail

} // namespace gb
