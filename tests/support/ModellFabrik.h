#pragma once

#include "framework/Datenbank.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

// Seeds models and their sub-records into a database that holds the program's tables, with
// plain bound inserts, for tests and benchmarks. Every row gets a fresh ID of ten digits, so
// that the text order of IDs is the order of creation. The fields given override the defaults;
// names are matched without regard to case.
class ModellFabrik
{
public:
    explicit ModellFabrik(gb::Datenbank &db);

    // A record ID unique within the process.
    static QString NeueID();
    // The stored text of a date-time, and of a day at midnight.
    static QString Datum(int jahr, int monat, int tag, int stunde = 0, int minute = 0);
    // What a date column holds when no date is given.
    static QString KeinDatum();

    // A model without dates or years (the invalid date, year 10000), quantity 1.
    QString Modell(const gb::DatabaseRow &felder = {});
    QString Historie(const QString &modellID, const gb::DatabaseRow &felder = {});
    QString Ersatzteil(const QString &historieID, const gb::DatabaseRow &felder = {});
    QString Leben(const QString &modellID, const gb::DatabaseRow &felder = {});
    QString Doku(const QString &modellID, const gb::DatabaseRow &felder = {});
    QString Funktion(const QString &modellID, const gb::DatabaseRow &felder = {});
    QString Zug(const QString &modellID, const gb::DatabaseRow &felder = {});
    // A preset value; with id under that ID.
    QString Vorgabe(const QString &art, const QString &wert, const QString &id = {});
    QString Kategorie(int ebene, const QString &motherNummer, const QString &nummer,
                      const QString &wert);
    QString ListenSpalte(int nummer, const QString &feldDeutsch, int bereich,
                         bool modellListe = true);

    // The value of a picture column: the bytes on SQLite, a new large object holding them on
    // PostgreSQL.
    QVariant Bild(const QByteArray &daten);

    // Seeds anzahl models inside one transaction, spread over a few makers, dealers, eras,
    // places, categories, classes and purchase dates (for benchmarks and large lists).
    // Returns the IDs.
    QStringList VieleModelle(int anzahl);
    // Each history entry there is now copied anzahl times on the server, with a text of
    // textLaenge characters: more than the sockets between server and client hold.
    void VieleEintraegeAufDemServer(int anzahl, int textLaenge);

    gb::Datenbank &db() { return m_db; }

private:
    QString einfuegen(const QString &tabelle, gb::DatabaseRow zeile, const gb::DatabaseRow &felder);

    gb::Datenbank &m_db;
};
