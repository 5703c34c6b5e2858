#pragma once

class QComboBox;

namespace Hilfsroutinen {

// Leaves the popup without entries.
void DeleteAllRows(QComboBox *popup);

} // namespace Hilfsroutinen
