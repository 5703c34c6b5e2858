#pragma once

#include "framework/Datenbank.h"

#include <QString>
#include <QStringList>

// A collection as a collector's file holds it, for the tests of damaged files: models with
// history entries, spare parts and camera pictures, in the program's database file.
namespace Sammlung {

struct Inhalt
{
    QStringList ids; // the models in the order they were made (the n-th item number 10000 + n)
    QStringList mitBild; // the models with a picture
    // The first two of them: their picture stored as the program stores one, in PNG with its
    // JPEG beside it, two photographs of 1024 x 768 of the same length in each format.
    QStringList gleichLang;
    QString zweiBilder; // the model with two large pictures, the last ones of the file
    // With every kind of record: the model whose long note is stored after them, the file's
    // last large value.
    QString langeNotiz;
};

// Fills the program's database file at pfad (made by ProgrammDatenbank) with anzahl models: each
// with a history entry, every third entry with two spare parts, every tenth model with a small
// picture (the first two larger ones of the same lengths, in PNG and JPEG), and the middle one
// with two large camera pictures stored last. With jedeTabelle each model also has a life-log
// entry (every tenth with a small picture), two decoder functions and a document, every fourth a
// train member, and the first model a note of many pages, stored last: at 200 models the models,
// history entries and life-log entries fill more than one page each. The
// file carries this version's stamp, as one used before.
Inhalt Fuelle(const QString &pfad, int anzahl = 200, bool jedeTabelle = false);

// What a sound database file holds, counted as a collector counts it.
struct Zahlen
{
    qint64 modelle = 0;
    qint64 eintraege = 0; // history entries
    qint64 ersatzteile = 0;
    qint64 bilder = 0; // pictures of models, life-log entries and documents
};
Zahlen Zaehle(gb::Datenbank &db);
Zahlen Zaehle(const QString &pfad);

// What the SQLite shell gives back of a damaged file: its dump (which reads a damaged table
// again from its end), read into a new file in ordner and counted.
Zahlen AusDump(const QString &pfad, const QString &ordner);

} // namespace Sammlung
