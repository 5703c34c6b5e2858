#pragma once

#include "core/util/Saettigend.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

// What the overview and evaluation lists share: the remembered filter positions of the last
// build and the refresh hint that marks a list as no longer matching its filters.
namespace Uebersicht {

// The filter controls' positions (popup rows, -1 for none; check boxes 0 or 1) of one build.
using Positionen = QVector<qint64>;

// What the window shows after an evaluation of the hint. The controls change only on a
// transition, told apart by whether Update is enabled; both false leaves them as they are.
struct Wechsel
{
    bool veraltet = false; // hint shown, list disabled, Update enabled and the default button
    bool aktuell = false; // hint hidden, list enabled, Update disabled, Close the default
};
Wechsel Hinweis(bool geaendert, bool aktualisierenAktiv);

using Saettigend::Produkt;
using Saettigend::Summe;

// The cells of one list row (shown columns, then the hidden slots).
using Zeilen = std::vector<QStringList>;

} // namespace Uebersicht
