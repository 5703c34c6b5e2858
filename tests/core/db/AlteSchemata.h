#pragma once

#include "framework/Datenbank.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// Databases as older versions of the program left them (schemas 17 to 21), built here with
// their own CREATE statements, and the means to compare a database before and after.
namespace AlteSchemata {

// Creates the 13 tables of the given schema (17 to 21) on an empty database of either kind,
// with the schema row. Schema 17 has Bild1Eingearbeitet as Boolean; 17 and 18 have the old
// picture columns (BildPICT, Bild1Pict ...) and no keys on SQLite; on PostgreSQL every old
// table but Dokumente carries its key constraint.
void Baue(gb::Datenbank &db, int schema);
// Sample rows in every table, pictures included (large objects on PostgreSQL).
void Fuelle(gb::Datenbank &db, int schema);
void SetzeSchema(gb::Datenbank &db, const QString &wert);

// Small pictures, encoded.
QByteArray Png(int farbe = 0);
QByteArray Jpeg(int farbe = 0);
QByteArray KeinBild(); // bytes that no picture reader understands

// The picture a column holds: its bytes on SQLite, the large object's bytes on PostgreSQL.
QByteArray Bild(gb::Datenbank &db, const QString &tabelle, const QString &spalte,
                const QString &id);
QByteArray Format(const QByteArray &bild); // "png", "jpeg" or empty

// Everything a database holds: tables, columns with types, indexes, keys, rows and large
// objects, as comparable text.
QStringList Abbild(gb::Datenbank &db);

QStringList Spalten(gb::Datenbank &db, const QString &tabelle); // names, lower case, in order
QStringList Indexe(gb::Datenbank &db, const QString &tabelle); // names, lower case, sorted
bool HatSchluessel(gb::Datenbank &db, const QString &tabelle);
qint64 Anzahl(gb::Datenbank &db, const QString &tabelle);
QString Wert(gb::Datenbank &db, const QString &sql, const QVariantList &params = {});

// The Modelle columns in the order of the old layout, with the picture columns as step 18
// finds them ("Pict") or as it leaves them ("PNG").
QStringList ModelleSpalten(bool pict);

} // namespace AlteSchemata

// Readable failure output for Qt texts.
[[maybe_unused]] static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
