/*
 * Empties a combo box in place; the pointer must not be null.
 */
#include "gui/ui/HilfsroutinenPopup.h"

#include <QComboBox>

namespace Hilfsroutinen {

void DeleteAllRows(QComboBox *popup)
{
    popup->clear();
}

} // namespace Hilfsroutinen
