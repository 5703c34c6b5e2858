#pragma once

#include <QString>
#include <QVector>

namespace gb {
class Datenbank;
}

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

// All model-function pairs of db in one query, the maker texts each read once. A refused query
// throws gb::DBFehler.
QVector<Zeile> Zeilen(gb::Datenbank &db, const QString &altID);

} // namespace FunktionenListeDaten
