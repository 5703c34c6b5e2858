#pragma once

#include "core/prefs/ModellFelder.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace gb {
class Datenbank;
}

// The 13 tables every database holds, local file and server alike, with their columns, keys
// and indexes, and the statements that create them. The creation of a new database and the
// upgrade steps build their statements from this one description.
namespace DBSchema {

struct Spalte
{
    QString name;
    QString typ; // as declared: VarChar, Integer, SmallInt, Double, Date, Boolean, Blob
};

struct Index
{
    QString name;
    QStringList spalten;
    // Columns on PostgreSQL where they differ (a B-tree entry there has a size limit, so a
    // column of free text cannot be part of it); empty means the same as spalten.
    QStringList spaltenPostgreSQL;
    // Only in a local file: the main list's covering index, which a local file needs because
    // its rows hold the picture bytes (a server's rows hold only object IDs).
    bool nurLokal = false;
};

struct Tabelle
{
    QString name;
    QVector<Spalte> spalten;
    QString schluessel; // "ID", or "Feld, Nummer" for Voreinstellung
    QVector<Index> indexe;

    const Spalte *FindeSpalte(const QString &spalte) const; // ignores case
};

// The tables in the order in which a new database creates them.
const QVector<Tabelle> &Tabellen();
// The table of that name (ignoring case), or nullptr when it is none of the program's tables.
const Tabelle *FindeTabelle(const QString &name);
// Like FindeTabelle, but a name that is not one of the program's tables raises gb::DBFehler.
const Tabelle &Tabelle_(const QString &name);
// The columns of Modelle that a field makes: a picture's group its five, a note its plain and
// its styled one, any other field its own, each of the type its kind is stored as.
QVector<Spalte> Spalten(const ModellFelder::Feld &f);

// Whether the column holds a picture (the bytes on SQLite, a large object's ID on a server).
bool IstBild(const Spalte &s);
// Whether the column of the table holds an amount of money (minor units).
bool IstBetrag(const QString &tabelle, const QString &spalte);
// What a model's column of the kind holds for an empty field, ready to bind: the empty text,
// 0, false, the invalid date, the year 10000 for none; nothing for a picture.
QVariant LeerWert(ListenSpalten::Art art);
// The columns in the order a table of the kind stores them. On SQLite the pictures come last:
// a row's columns are read from its start, so a picture before a column would be walked
// through, overflow pages and all, whenever that column is read.
QVector<Spalte> GespeicherteFolge(const Tabelle &t, int typ);

// The indexes the table has on the kind.
QVector<Index> Indexe(const Tabelle &t, int typ);

// "Create Table ..." for the kind (5 PostgreSQL, anything else SQLite), passed through the
// type mapping, the columns in their stored order; the key clause is inside on SQLite and a
// statement of its own on PostgreSQL. Columns named in ohne are left out (older layouts that
// the upgrade builds first).
QString CreateTable(const Tabelle &t, int typ, const QStringList &ohne = {});
// "Create Index ..." for the kind.
QString CreateIndex(const Tabelle &t, const Index &i, int typ);
// The ALTER TABLE that adds the key on PostgreSQL; empty for every other kind.
QString PrimaryKey(const Tabelle &t, int typ);

// Whether every table of the program is in the local file db with exactly its columns (read
// from the file's list of tables alone).
bool HatAufbau(gb::Datenbank &db);

// The whole creation sequence: per table its create, its key (PostgreSQL) and its indexes.
// 68 statements for a local file, 80 for a server database.
QStringList ErstellungsAnweisungen(int typ);

// Runs the creation sequence on db without a transaction of its own. Stops at the first
// statement the database refuses (logged through Debug::DBErrorDebug) and returns false;
// the caller's transaction is then to be rolled back.
bool Erstelle(gb::Datenbank *db, int typ);

// Which of the 13 tables db already holds (names as in Tabellen()).
QStringList VorhandeneTabellen(gb::Datenbank *db);

} // namespace DBSchema
