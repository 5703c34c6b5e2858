/*
 * Nested brackets share one database transaction, counted in m_depth: the outermost Begin sends
 * BEGIN, and the outermost Commit or Rollback ends it. An inner Rollback sends nothing but sets
 * m_rollbackOnly, which turns the outermost Commit into a ROLLBACK. Tolerant puts a savepoint
 * around a piece of work that may fail alone, and Transaktion closes its bracket even when an
 * exception leaves the scope. Each successful Begin needs exactly one Commit or Rollback.
 */
#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"
#include "framework/Debug.h"

#include <QSqlError>

// The nesting transaction bracket of Datenbank, its savepoints, and the scope guard Transaktion.

namespace gb {

bool Datenbank::Begin()
{
    // A lost connection is made again only at depth 0. Deeper down a lost one passes, so that the
    // bracket is still counted and its end stays balanced.
    if (m_depth == 0)
        sichereVerbindung();
    else if (!m_db.isOpen() && !VerbindungVerloren())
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

// False still closes the bracket. Begin, Begin, Rollback, Commit takes the depth through 1, 2, 1,
// 0; that Commit sends ROLLBACK and returns false with code -1.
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
        if (!VerbindungVerloren())
            TryExecute(QStringLiteral("ROLLBACK"));
        m_rollbackOnly = false;
        m_errorCode = -1;
        m_errorMessage = QStringLiteral("The transaction was rolled back by an inner failure");
        return false;
    }
    if (!commitBefehl()) {
        Debug::SchreibeDebug(QStringLiteral("COMMIT fehlgeschlagen: ") + m_errorMessage);
        // The ROLLBACK shares these error fields, so the COMMIT's own error is set aside for the
        // caller.
        const int code = m_errorCode;
        const QString msg = m_errorMessage;
        // A session that broke took its transaction with it.
        if (!VerbindungVerloren())
            TryExecute(QStringLiteral("ROLLBACK"));
        m_errorCode = code;
        m_errorMessage = msg;
        return false;
    }
    return true;
}

// A DBFehler from freeing the connection becomes false here, so that Commit still reaches its
// ROLLBACK.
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
    if (!commitGehalten(q))
        return false;
    ClearError();
    return true;
}

bool Datenbank::commitGehalten(QSqlQuery &)
{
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
    if (!VerbindungVerloren())
        TryExecute(QStringLiteral("ROLLBACK"));
    m_errorCode = code;
    m_errorMessage = msg;
}

bool Datenbank::Tolerant(const std::function<void()> &fn)
{
    // Without a transaction there is no savepoint: what fn did before it failed is not undone
    // here.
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
        // ROLLBACK TO leaves the savepoint itself standing, so it is released separately.
        TryExecute(QStringLiteral("RELEASE SAVEPOINT ") + name);
        m_errorCode = code;
        m_errorMessage = msg;
        return false;
    }
    TryExecute(QStringLiteral("RELEASE SAVEPOINT ") + name);
    return true;
}

std::optional<DBFehler> Datenbank::Versuche(const std::function<void()> &fn)
{
    std::optional<DBFehler> fehler;
    Tolerant([&] {
        try {
            fn();
        } catch (const DBFehler &e) {
            fehler = e;
            // Thrown on so that Tolerant sees the failure and undoes the work; an empty result
            // means fn succeeded.
            throw;
        }
    });
    return fehler;
}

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
    // Set before the call because even a failed Commit has closed this bracket: a Rollback from
    // the destructor would then close the surrounding one.
    m_done = true;
    return m_db.Commit();
}

} // namespace gb
