#pragma once

// What the parts of the database layer share among themselves; only framework/Datenbank*.cpp
// include it. The public side is Datenbank.h.

#include "framework/Datenbank.h"
#include "framework/DatenbankPg.h"

#include <QSqlError>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <memory>

namespace gb::detail {

// A statement of the SQLite library, alive until its row set or its connection closes.
struct SqliteCursor
{
    sqlite3_stmt *stmt = nullptr;
    Datenbank *db = nullptr; // cleared when the connection closes
    // A select's text: the statement goes back to the connection's store when done.
    QString sql;
    // The column names as last read, and the statement's count of new preparations then: a
    // changed schema makes SQLite prepare it again, maybe with other columns.
    QStringList namen;
    QHash<QString, int> spalten;
    int fassung = -1;

    ~SqliteCursor() { Freigeben(); }
    void Finalize()
    {
        if (stmt)
            sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    std::weak_ptr<Vorrat> vorrat; // where the statement goes back to

    // Done with the statement: kept for the next run of the same select where it can be.
    void Freigeben();
};

// Prepared selects not in use, by their text (DatenbankVorrat.cpp). Preparing costs more than
// many selects by key take to run, and the column names of each are read once.
struct SqliteVorrat
{
    struct Eintrag
    {
        sqlite3_stmt *stmt = nullptr;
        QStringList namen;
        QHash<QString, int> spalten;
        int fassung = -1;
        quint64 zuletzt = 0;
    };
    static constexpr qsizetype Grenze = 64;
    QHash<QString, Eintrag> eintraege;
    quint64 uhr = 0;

    ~SqliteVorrat();
    void Leeren();

    // Takes the kept statement of this text into the cursor; false when none is kept.
    bool Nimm(const QString &sql, SqliteCursor &cursor);

    // Keeps the cursor's statement, reset and without its values; a second statement of the
    // same text (two row sets were open at once) is not kept.
    bool Behalte(SqliteCursor &cursor);
};

// Datenbank.cpp: a driver's error as the program's code and message, and a value as the Qt
// drivers are given it.
int nativeCode(const QSqlError &e);
QString messageOf(const QSqlError &e);
QVariant Gebunden(const QVariant &v);

// DatenbankSqlite.cpp: binds a value on the SQLite library's own path.
int bindeWert(sqlite3_stmt *st, int i, const QVariant &v);

// DatenbankVorrat.cpp: forgets the connection's kept statements after sql changed the schema.
void schemaGeaendert(const Datenbank *db, const QString &sql);

// DatenbankPg.cpp: a server's refusal as the program's code and message, and a bound value in
// the server's text form (false for NULL).
// A broken connection (conn, where given) is DBFehlerVerbindung whatever the SQLSTATE says.
int pgCode(const char *sqlstate, PGconn *conn);
QString pgMeldung(const PGresult *r, PGconn *conn);
bool pgParameter(const QVariant &v, QByteArray &text, int &format);

} // namespace gb::detail
