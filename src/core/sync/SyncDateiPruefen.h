#pragma once

#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The sync file's check pass: the whole file read once before the import deletes or writes
// anything. It tells whether the file is whole (every section of the layout there, opened and
// closed in its order, nothing after the last, each row with a field count its table knows),
// where each section's rows lie, and which rows cannot be taken whole.
namespace SyncDatei {

// Where a section's rows lie in the file: from its first byte to its closing tag.
struct Abschnitt
{
    qint64 von = -1;
    qint64 bis = -1;
};

// A row the import cannot take whole: the row itself (a field that is no text of the file's
// encoding, a value the exchange refuses), or one of its pictures whose text is no picture.
struct Mangel
{
    QString tabelle; // the table's exchange name ("Modelle")
    QString id;
    QString gruppe; // the picture's group ("Bild1"); empty when the whole row is left out
    QString bezug; // the model (or, for a spare part, the history entry) the row belongs to
    QString wert; // the text of a category or preset value
    // The bytes the import leaves out: the row with its separator, or the picture's text.
    qint64 von = -1;
    qint64 bis = -1;
    // Left out whole because the import leaves no record for it to belong to, not for its own
    // bytes.
    bool ohneBezug = false;
};

struct Befund
{
    bool ganz = false;
    QString fehler; // what makes the file not whole, for the trace
    bool gesamt = false; // a full export
    QHash<QString, Abschnitt> abschnitte; // by the table's exchange name, "Geloescht" too
    // In the file's order; those left out with the record they belong to after the others.
    QVector<Mangel> maengel;
    // Model ID: its class, label and item number, joined by the unit separator U+001F.
    QHash<QString, QString> modellNamen;
    QHash<QString, QString> historieModell; // history entry ID: its model's ID
    // The models that the history entries, decoder functions and life-log entries taken name,
    // and the history entries that the spare parts taken name.
    QSet<QString> modellBezuege;
    QSet<QString> historieBezuege;
};

// Reads the device from its start to its end; schritt is called after each block read.
Befund Pruefe(QIODevice &datei, const std::function<void()> &schritt = {});

// Leaves out, besides, the rows that belong to a model in modelle or (a spare part) to a history
// entry in historie: appended to b's rows left out, whose pictures are named no more on their
// own. False when the device no longer holds the sections where b found them.
bool LasseAbhaengigeAus(QIODevice &datei, Befund &b, const QSet<QString> &modelle,
                        const QSet<QString> &historie, const std::function<void()> &schritt = {});

// The rows and pictures, one line each in the user's words; the model names come from the file,
// else from namen.
QStringList Benenne(const Befund &b, const QVector<Mangel> &maengel,
                    const std::function<QString(const QString &id)> &namen);

} // namespace SyncDatei
