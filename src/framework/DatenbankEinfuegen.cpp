/*
 * Writes many rows into one table through a statement prepared once, either at once or gathered
 * for a later joint sending. Einfuegen fixes the columns and keeps the marks of waiting rows, its
 * m_weg does the writing, and the database's m_wartende lists the inserts that still hold rows. A
 * row is offered to the way's Sammle first and goes to its Zeile when that declines; sendeWartende
 * later empties the list, oldest insert first.
 */
#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <QSqlError>

#include <algorithm>

// Einfuegen: an insert prepared once for many rows, written the way of its back end
// (DatenbankEinfuegenSqlite.cpp, DatenbankEinfuegenPg.cpp) or through Qt's driver.

namespace gb {

// m_weg is declared after m_db, m_table and m_cols, so einfuegeWeg gets an object with those built
// but m_marken, m_fehler and m_stapeln not yet.
Einfuegen::Einfuegen(Datenbank &db, QString table)
    : m_db(db)
    , m_table(std::move(table))
    , m_weg(db.einfuegeWeg(*this))
{
}

Einfuegen::~Einfuegen()
{
    if (m_marken.empty())
        return;
    // A failure marks the transaction, so that its commit is refused.
    try {
        m_db.sendeWartende();
    } catch (...) {
    }
    verwirf();
}

void Einfuegen::Fertig()
{
    if (!m_marken.empty())
        m_db.sendeWartende();
}

bool Einfuegen::gleicheSpalten(const DatabaseRow &row) const
{
    if (row.size() != m_cols.size())
        return false;
    for (int i = 0; i < row.size(); ++i) {
        // Rows made from one template share their names' texts.
        const QString &a = row.at(i).first;
        const QString &b = m_cols.at(i);
        if (a.constData() != b.constData() && a != b)
            return false;
    }
    return true;
}

void Einfuegen::bereite(const DatabaseRow &row)
{
    m_cols.clear();
    QStringList marks;
    for (const auto &spalte : row) {
        m_cols << spalte.first;
        marks << QStringLiteral("?");
    }
    const QString sql
        = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(m_table, m_cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    m_db.sichereVerbindung();
    if (!m_weg->Bereite(sql)) {
        // Empty columns let the next Zeile skip the comparison and prepare from its own row.
        m_cols.clear();
        m_db.raise();
    }
}

void Einfuegen::Zeile(const DatabaseRow &row, qint64 marke)
{
    m_db.vorSchreiben();
    if (!m_cols.isEmpty() && !gleicheSpalten(row)) {
        m_db.InsertRecord(m_table, row);
        return;
    }
    if (m_weg->Sammle(row, marke))
        return;
    if (!m_weg->Bereit())
        bereite(row);
    m_weg->Zeile(row, marke);
}

void Einfuegen::StapelnLokal()
{
    m_stapeln = true;
}

void Einfuegen::warte(qint64 marke)
{
    if (m_fehler) {
        // The transaction that refused a row cannot take more.
        if (m_db.m_rollbackOnly)
            throw EinfuegeFehler(*m_fehler);
        m_fehler.reset();
    }
    // Registered only with its first waiting mark, so marks 7, 8 and 9 leave one entry in
    // m_wartende.
    if (m_marken.empty())
        m_db.m_wartende.push_back(this);
    m_marken.push_back(marke);
}

void Einfuegen::scheitere(std::unique_ptr<EinfuegeFehler> fehler)
{
    if (fehler)
        m_fehler = std::move(fehler);
    m_db.setError(m_fehler->code(), m_fehler->message());
    if (m_db.m_depth > 0)
        m_db.m_rollbackOnly = true;
    verwirf();
    // Throws a copy, since Fehler() goes on pointing at m_fehler.
    throw EinfuegeFehler(*m_fehler);
}

void Einfuegen::sende()
{
    m_weg->Sende();
}

void Einfuegen::verwirf()
{
    m_weg->Verwirf();
    const auto it = std::find(m_db.m_wartende.begin(), m_db.m_wartende.end(), this);
    if (it != m_db.m_wartende.end())
        m_db.m_wartende.erase(it);
    m_marken.clear();
}

void Datenbank::sendeWartende()
{
    // A call made while rows are being sent returns here instead of starting a second pass.
    if (m_sendet)
        return;
    m_sendet = true;
    try {
        // sende must take its insert off the list, as verwirf does, or this loop never ends.
        while (!m_wartende.empty())
            m_wartende.front()->sende();
    } catch (...) {
        m_sendet = false;
        // One refused row drops the waiting rows of every insert, not just its own.
        verwirfWartende();
        throw;
    }
    m_sendet = false;
}

void Datenbank::verwirfWartende()
{
    while (!m_wartende.empty())
        m_wartende.front()->verwirf();
}

namespace detail {

bool QtEinfuegen::Bereite(const QString &sql)
{
    m_query = std::make_unique<QSqlQuery>(e.m_db.m_db);
    if (!m_query->prepare(sql)) {
        e.m_db.setError(m_query->lastError());
        m_query.reset();
        return false;
    }
    return true;
}

void QtEinfuegen::Zeile(const DatabaseRow &row, qint64)
{
    // Binds by position: Einfuegen::Zeile has already passed rows with another column order to
    // InsertRecord.
    for (int i = 0; i < row.size(); ++i)
        m_query->bindValue(i, Gebunden(row.at(i).second));
    if (!m_query->exec()) {
        e.m_db.setError(m_query->lastError());
        e.m_db.raise();
    }
    e.m_db.ClearError();
}

void QtEinfuegen::Sende()
{
    // Nothing waits on this way.
    e.verwirf();
}

} // namespace detail

} // namespace gb
