#pragma once

#include "framework/Datenbank.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace DBSchema {
struct Tabelle;
}

// Helpers shared by the delete and copy files of ModelleAktionen.
namespace ModelleAktionen::Intern {

// A transaction bracket that joins the caller's. Leaving it without Fertig() rolls back; a
// refused commit of the outermost bracket is thrown, never reported as success.
class Klammer
{
public:
    explicit Klammer(gb::Datenbank &db);
    void Fertig();
    gb::Datenbank &db() { return m_db; }

private:
    gb::Datenbank &m_db;
    gb::Transaktion m_tx;
};

// One row of a table as read for a copy: every column of the program's schema that the row set
// holds, each by its declared type; a NULL stays NULL. Picture columns start without a value:
// only BildKopieren gives the copy a picture, so that no stored object is ever shared.
class Zeile
{
public:
    Zeile(const DBSchema::Tabelle &tabelle, const gb::RowSet &rs);

    QVariant Wert(const QString &spalte) const;
    QString Text(const QString &spalte) const;
    bool IstNull(const QString &spalte) const;
    // Replaces a column's value (adds it when the source lacked the column).
    void Setze(const QString &spalte, const QVariant &wert);
    // Drops a column: the new row leaves it without a value.
    void Weglassen(const QString &spalte);
    // Turns a picture column into a picture of its own in db, where the copy is written: new
    // stored bytes or a new large object with the same content; NULL when the source holds none
    // (or names a large object that is gone). True when the copy holds a picture there.
    bool BildKopieren(gb::Datenbank &db, const QString &spalte);
    // Adds the row to the table of db and lets the debug trace see its error state.
    void Einfuegen(gb::Datenbank &db);

private:
    int index(const QString &spalte) const;

    const DBSchema::Tabelle *m_tabelle;
    gb::DatabaseRow m_werte;
    gb::DatabaseRow m_bilder; // raw picture columns of the source
};

// The rows of a select, read in full before anything is written, so that no insert runs under
// an open cursor of the table it reads.
QVector<Zeile> LiesAlle(const QString &tabelle, gb::RowSet rs);

} // namespace ModelleAktionen::Intern
