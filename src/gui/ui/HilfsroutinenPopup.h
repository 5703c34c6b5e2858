#pragma once

#include "core/db/DBInterface.h"

class QComboBox;

// The filter tests of the list windows on their popups. An entry's row tag (a preset ID or a
// category number) is its Qt::UserRole data.
namespace Hilfsroutinen {

DBInterface::PopupWahl PopupWahlVon(const QComboBox *popup);
bool IsAusgebenPopup(bool &treffer, const gb::RowSet &rs, const QString &spalte,
                     const QComboBox *popup);
bool IsAusgebenZugbildung(const gb::RowSet &rs, const QComboBox *popup);
// Leaves the popup without entries.
void DeleteAllRows(QComboBox *popup);

} // namespace Hilfsroutinen
