#pragma once

#include "framework/Datenbank.h"

#include <QString>

#include <functional>

// Copying the whole content of one database into another: a local file into a new server
// database and the server database into a new local file.
//
// The target is written in one transaction: it ends up holding exactly the source's rows, or,
// after any failure, exactly what it held before. Only the program's own tables and columns
// are copied; their names come from the schema, never from either database. Pictures move as
// bytes: a local picture column's bytes become a new large object on the server, and a large
// object's bytes become the local column's content, so that no object ID is ever carried over
// as a number.
namespace DBKopieren {

struct Ergebnis
{
    bool ok = false;
    QString tabelle; // where it failed (empty when not in a table)
    QString grund; // the reason in the user's words
    QString details; // the database's own words of it; empty when the reason is the program's
    int tabellen = 0; // copied tables
    qint64 zeilen = 0; // written rows
    qint64 bilder = 0; // pictures written
    qint64 fehlendeBilder = 0; // large objects named by the source that are gone
};

// Copies every table of the schema that the source holds into the target, emptying each target
// table first (on a server its pictures' large objects are released with the rows). With
// ohneLeereEinstellungen the settings rows with an empty value and the stored paper format
// stay behind. The progress window shows hinweis and a bar over the rows to copy. Gives the
// outcome; raises nothing.
Ergebnis KopiereTabellen(gb::Datenbank &quelle, gb::Datenbank &ziel, bool ohneLeereEinstellungen,
                         const QString &hinweis = QString());

// Whether a settings row goes to a new server database: only with a value, and never the
// stored paper format, which belongs to the printer of this computer.
bool RecordEinfuegen(const QString &tabelle, const QString &feld, const QString &wert);

// The copy of the window that fills a new server database: the local file that was in use
// (kind 3), otherwise one the user chooses; checked and upgraded by the version check, then
// copied into ziel, the database just opened (none: told). True when the data were copied.
bool KopiereDBServer(gb::Datenbank *ziel);

// The copy of the window that fills a new local file: the server database that verbinde
// connects to when the copy starts (its caller's: the server that was in use; empty when it
// cannot, the reason logged), copied into ziel, the file just opened (none: told). True when the
// data were copied.
bool KopiereDBLokal(const std::function<gb::DatenbankPtr()> &verbinde, gb::Datenbank *ziel);

// --- Texts ----------------------------------------------------------------------------------

QString ResKopiereServer(const QString &kommentar = QString());
QString ResLokaleDBWaehlen(const QString &kommentar = QString());
QString ResKeineLokaleDB(const QString &kommentar = QString());
QString ResKopiereLokal(const QString &kommentar = QString());
QString ResKeinServer(const QString &kommentar = QString());
// A copy that failed; "^1" what went wrong.
QString ResKopierFehler(const QString &kommentar = QString());
// A copy from the server that found pictures gone; "^1" how many.
QString ResBilderFehlen(const QString &kommentar = QString());
// "^1" the column, "^2" the record ID, "^3" the amount.
QString ResBetragBereich(const QString &kommentar = QString());

} // namespace DBKopieren
