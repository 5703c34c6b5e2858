#pragma once

#include "core/subrecords/UnterZeile.h"

#include <QString>

#include <optional>

// One decoder function of a model, a row of Funktionen, as its editor shows it: loading, the
// change test, inserting and updating. The texts are stored as typed; nothing is checked.
namespace FunktionSatz {

struct Werte
{
    QString funktion; // the ID of the chosen preset of kind "Funktion", empty for none
    QString nummer;
    QString wert;
    QString textPlain;
    QString textStyled; // RTF as the text area gives it
};

struct Geladen
{
    QString modellID;
    Werte werte;
};

// The row with that ID; nothing when there is none. A refused query throws gb::DBFehler.
std::optional<Geladen> Lade(const QString &id);
// Whether the values differ from the stored row; false when the row is gone. styledGeladen:
// see UnterZeile::NotizGeaendert.
bool IstGeaendert(const QString &id, const Werte &werte, const QString &styledGeladen);

// A new row with Eingearbeitet the invalid date and Geaendert now.
UnterZeile::Ergebnis Einfuegen(const QString &id, const QString &modellID, const Werte &werte);
// The stored row rewritten with Geaendert now; ID, ModellID and Eingearbeitet stay.
UnterZeile::Ergebnis Aendern(const QString &id, const QString &modellID, const Werte &werte);

} // namespace FunktionSatz
