#pragma once

// The PostgreSQL library's side of Datenbank and RowSet; only framework/Datenbank*.cpp include it.

#include "framework/Datenbank.h"

#include <libpq-fe.h>

#include <charconv>
#include <memory>
#include <utility>
#include <vector>

namespace gb::detail {

// Type numbers of the server's catalogue that the row set tells apart.
namespace Oids {
constexpr Oid Bool = 16;
constexpr Oid Bytea = 17;
constexpr Oid Int8 = 20;
constexpr Oid Int2 = 21;
constexpr Oid Int4 = 23;
constexpr Oid Regproc = 24;
constexpr Oid Text = 25;
constexpr Oid Oid_ = 26;
constexpr Oid Xid = 28;
constexpr Oid Cid = 29;
constexpr Oid Float4 = 700;
constexpr Oid Float8 = 701;
constexpr Oid Bpchar = 1042;
constexpr Oid Varchar = 1043;
constexpr Oid Date = 1082;
constexpr Oid Time = 1083;
constexpr Oid Timestamp = 1114;
constexpr Oid Timestamptz = 1184;
constexpr Oid Timetz = 1266;
constexpr Oid Numeric = 1700;
constexpr Oid Void = 2278;
} // namespace Oids

// A number of the server's text form, the whole text read.
template<typename T>
bool PgZahl(const char *wert, int laenge, T &ziel)
{
    const auto [ende, fehler] = std::from_chars(wert, wert + laenge, ziel);
    return fehler == std::errc() && ende == wert + laenge;
}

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
    std::vector<Oid> typen; // the columns' types, read once from kopf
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
    // The cell without a QVariant, as PgRoh gives it; i must be a column of a current row.
    RohWert Roh(int i) const;

private:
    void setzeKopf(PGresult *r);
    bool nimm(PGresult *r);
    void leeren();
};

// The value of a cell as Qt's PostgreSQL driver gives it, so that callers see the same
// QVariants on this path.
QVariant PgWert(Oid typ, const char *wert, int laenge, bool null);

// A cell without a QVariant: numbers as numbers, texts and dates as their bytes. Here, so that
// the row set's reader of every cell of a long list compiles it in.
inline RohWert PgRoh(Oid typ, const char *wert, int laenge, bool null)
{
    RohWert w;
    if (null) {
        w.typ = RohWert::Typ::Null;
        return w;
    }
    switch (typ) {
    case Oids::Bool:
        w.typ = RohWert::Typ::Ganzzahl;
        w.ganz = laenge > 0 && wert[0] == 't' ? 1 : 0;
        break;
    case Oids::Int8:
    case Oids::Int2:
    case Oids::Int4:
    case Oids::Oid_:
        if (PgZahl(wert, laenge, w.ganz))
            w.typ = RohWert::Typ::Ganzzahl;
        break;
    case Oids::Float4:
    case Oids::Float8:
        if (PgZahl(wert, laenge, w.gleit))
            w.typ = RohWert::Typ::Gleitkomma;
        break;
    case Oids::Text:
    case Oids::Bpchar:
    case Oids::Varchar:
    case Oids::Date:
    case Oids::Timestamp:
        w.typ = RohWert::Typ::Text;
        w.bytes = QByteArrayView(wert, laenge);
        break;
    default:
        break;
    }
    return w;
}

inline RohWert PgStrom::Roh(int i) const
{
    const Oid typ = typen[std::size_t(i)];
    if (pufferZeile >= 0) {
        const auto &z = zellen[std::size_t(pufferZeile * Spalten() + i)];
        return PgRoh(typ, daten.data() + z.first, z.second, z.second < 0);
    }
    // The library's own accessors, one each, as a bare reader calls them.
    if (PQgetisnull(zeile, 0, i))
        return PgRoh(typ, "", 0, true);
    return PgRoh(typ, PQgetvalue(zeile, 0, i), PQgetlength(zeile, 0, i), false);
}

} // namespace gb::detail
