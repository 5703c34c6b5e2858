#pragma once

#include "core/subrecords/UnterZeile.h"

#include <QString>

#include <optional>

// One train membership of a model, a row of Zugbildung, as its editor shows it: loading, the
// change test, inserting and updating. The table has no record dates; the texts are stored as
// typed.
namespace ZugSatz {

struct Werte
{
    QString zug; // the ID of the chosen preset of kind "Zugbildung", empty for none
    QString wagenNr;
    QString titel;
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
// Whether the values differ from the stored row; false when the row is gone.
bool IstGeaendert(const QString &id, const Werte &werte, const QString &styledGeladen);

UnterZeile::Ergebnis Einfuegen(const QString &id, const QString &modellID, const Werte &werte);
// The stored row rewritten; ID and ModellID stay.
UnterZeile::Ergebnis Aendern(const QString &id, const QString &modellID, const Werte &werte);

} // namespace ZugSatz
