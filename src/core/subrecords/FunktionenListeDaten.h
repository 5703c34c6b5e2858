#pragma once

#include <QString>
#include <QVector>

// The rows of the pick list of models with decoder functions: one per model that has at least
// one, in the order of the model IDs, leaving out the model being edited.
namespace FunktionenListeDaten {

struct Zeile
{
    QString baureihe;
    QString betriebsNr;
    QString hersteller; // the maker preset's text; empty when it has none or it is gone
    QString artikelNummer;
    QString text; // the model's note as plain text
    QString id; // the model's ID, handed back when the row is picked
};

// All model-function pairs in one query; the maker texts through the preset cache. A refused
// query throws gb::DBFehler.
QVector<Zeile> Zeilen(const QString &altID);

} // namespace FunktionenListeDaten
