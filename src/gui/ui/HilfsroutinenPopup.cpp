#include "gui/ui/HilfsroutinenPopup.h"

#include "core/db/HilfsroutinenVorgaben.h"

#include <QComboBox>

namespace Hilfsroutinen {

DBInterface::PopupWahl PopupWahlVon(const QComboBox *popup)
{
    DBInterface::PopupWahl wahl;
    wahl.index = popup->currentIndex();
    if (wahl.index >= 0)
        wahl.tag = popup->itemData(wahl.index, Qt::UserRole).toString();
    return wahl;
}

bool IsAusgebenPopup(bool &treffer, const gb::RowSet &rs, const QString &spalte,
                     const QComboBox *popup)
{
    return IsAusgebenPopup(treffer, rs, spalte, PopupWahlVon(popup), popup->isEnabled());
}

bool IsAusgebenZugbildung(const gb::RowSet &rs, const QComboBox *popup)
{
    return IsAusgebenZugbildung(rs, PopupWahlVon(popup));
}

void DeleteAllRows(QComboBox *popup)
{
    popup->clear();
}

} // namespace Hilfsroutinen
