#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace gb {
class Datenbank;
class RowSet;
}

// A save that must not undo what another client wrote since this one read the record: another
// copy of the program on the same server, or the phone synchronisation beside an open window.
// A record keeps the row as it read it. Its save reads the row again inside its transaction,
// locked against other clients' writes until that ends, and decides each part it would write:
// a part nobody else changed meanwhile is written as always; a part only another client changed
// keeps the stored value; a part both changed, to different values, is a conflict for the user
// to settle. A change time would not do: the synchronisation stores the phone's.
namespace Abgleich {

// A row's values by column, named as the caller names them. A picture column holds a
// fingerprint of what it stores, not the picture.
using Stand = QHash<QString, QVariant>;

// The columns of the current row of a row set on the table. Table and columns must be the
// schema's; anything else throws gb::DBFehler.
Stand Lies(const gb::RowSet &rs, const QString &tabelle, const QStringList &spalten);
// The row with that ID in db, read inside the caller's transaction and, on a server, locked
// against other clients' writes until that transaction ends; nothing when no row has the ID.
// A refused statement throws gb::DBFehler.
std::optional<Stand> LiesGesperrt(gb::Datenbank &db, const QString &tabelle,
                                  const QStringList &spalten, const QString &id);
// Whether two values of the column are the same stored value. NULL counts as the column's
// empty value (the empty text, 0, no date, false, no picture); a date compares as its clock time,
// whichever way the database gives it.
bool Gleich(const QString &tabelle, const QString &spalte, const QVariant &a, const QVariant &b);

// A part of a record that a save writes or keeps as a whole: one field, or fields that mean
// something only together (a category path, a quantity with its price, a note's two forms).
struct Teil
{
    QString schluessel; // names the part to its record
    QStringList spalten;
    bool eigen = false; // this copy changed it since it read the row
    // The values this copy writes, one per column, as bound; empty where they cannot be
    // compared with a stored value (a new picture).
    QVariantList werte;
    // Written by the record's own routine (a picture), not with the other columns.
    bool selbst = false;
};

// What a client read of a record, for its saves.
struct Basis
{
    QString tabelle;
    Stand stand; // the row as read, or as this client last wrote it
    // Parts whose conflict the user settled for the stored values, whatever they are by then;
    // forgotten after the save.
    QSet<QString> behalten;
};

// A part both changed: its columns as stored when the save found it, and as this copy would
// write them (none for a new picture).
struct Konflikt
{
    QString schluessel;
    QStringList spalten;
    Stand gespeichert;
    Stand eigen;
};

// Each part decided against the row as stored now.
struct Plan
{
    QVector<bool> schreiben; // one per part
    QVector<Konflikt> konflikte; // nothing may be written while there are any
};
Plan Plane(const Basis &basis, const QVector<Teil> &teile, const Stand &jetzt);
// The columns of the parts the plan writes.
QStringList Spalten(const QVector<Teil> &teile, const Plan &plan);

// The user's answers, for the save to try again. Ueberschreibe: this copy's values replace the
// stored ones the user saw (a later change by another client is a conflict again). Behalte:
// the stored values stay for this save; the record stops counting its own values of those
// parts as changed.
void Ueberschreibe(Basis &basis, const QVector<Konflikt> &konflikte);
void Behalte(Basis &basis, const QVector<Konflikt> &konflikte);
// After the save's commit: the written parts' columns as stored now (nachher holds them)
// are what the next save compares with.
void Gespeichert(Basis &basis, const Stand &nachher);

} // namespace Abgleich
