#pragma once

// The PostgreSQL library's side of Datenbank and RowSet; only framework/Datenbank*.cpp include it.

#include "framework/Datenbank.h"

#include <libpq-fe.h>

#include <memory>
#include <utility>
#include <vector>

namespace gb::detail {

struct SqliteVorrat;

// The prepared statements a connection keeps for selects run again, by their text: SQLite's
// statements not in use (DatenbankVorrat.cpp), the names of the server's prepared statements.
struct Vorrat
{
    std::unique_ptr<SqliteVorrat> sqlite;
    struct PgEintrag
    {
        QByteArray name;
        quint64 zuletzt = 0;
    };
    QHash<QString, PgEintrag> pg;
    quint64 pgUhr = 0;
    quint64 pgNamen = 0;
    // The insert whose rows stream to the server in an open copy while more are gathered, how
    // many of its bytes went, and whether a put failed (the copy's end then reports why).
    Einfuegen *kopie = nullptr;
    qsizetype kopiert = 0;
    bool kopieGescheitert = false;

    Vorrat();
    ~Vorrat();
    // Forgets every kept statement (the server keeps its own until the session ends:
    // dropping them needs a statement, which an aborted transaction would refuse).
    void Leeren();
};

// The store of an open connection, made on first use; dropped by VorratWeg when it closes.
std::shared_ptr<Vorrat> VorratVon(const Datenbank *db);
void VorratWeg(const Datenbank *db);

// A select's rows as the PostgreSQL library hands them over, one result per row, so that a
// large result never lies in memory whole. While rows are still coming, the connection belongs
// to the result: Datenbank::verbindungFrei reads the rest ahead into a compact buffer before
// any other statement runs.
struct PgStrom
{
    PGconn *conn = nullptr; // cleared once the server has sent everything
    Datenbank *db = nullptr; // cleared when the connection closes
    PGresult *kopf = nullptr; // the first result: names and types of the columns
    PGresult *zeile = nullptr; // the current row as the library gave it
    bool aufZeile = false;
    int anzahl = 0; // rows received so far

    // Rows read ahead: per cell its start in daten (the text ends with a 0 there) and its
    // length, -1 for NULL.
    std::vector<char> daten;
    std::vector<std::pair<qsizetype, int>> zellen;
    qsizetype gepuffert = 0;
    qsizetype naechste = 0; // the next buffered row to read
    qsizetype pufferZeile = -1; // the current row when it is a buffered one

    // A failure met while reading ahead, raised when the reader gets there.
    bool gescheitert = false;
    int fehlerCode = 0;
    QString fehler;

    PgStrom() = default;
    PgStrom(const PgStrom &) = delete;
    PgStrom &operator=(const PgStrom &) = delete;
    ~PgStrom();

    // To the next row; false after the last one. A refused statement throws DBFehler.
    bool Weiter();
    // Reads the rows the server has still to send into the buffer.
    void Puffern();
    // Drops what is left; the result then stands after its last row.
    void Verwerfen();

    int Spalten() const { return kopf ? PQnfields(kopf) : 0; }
    Oid Typ(int i) const { return PQftype(kopf, i); }
    bool Null(int i) const;
    const char *Wert(int i) const;
    int Laenge(int i) const;

private:
    bool nimm(PGresult *r);
    void leeren();
};

// The value of a cell as Qt's PostgreSQL driver gives it, so that callers see the same
// QVariants on this path.
QVariant PgWert(Oid typ, const char *wert, int laenge, bool null);

// A cell without a QVariant: numbers as numbers, texts and dates as their bytes.
RohWert PgRoh(Oid typ, const char *wert, int laenge, bool null);

} // namespace gb::detail
