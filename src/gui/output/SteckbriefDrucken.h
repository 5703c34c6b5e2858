#pragma once

#include <QString>

class ListBox;
class QWidget;

// The data sheet commands: the models of a list (all, or the selected ones when the user
// says so) and the one model of the model editor, to the target the preferences choose.
namespace Steckbrief {

void DruckeSteckbrief(ListBox *liste);
void DruckeSteckbrief(QWidget *parent, const QString &modellID);

// Which rows: 2 the whole list, 1 the selected entries, 0 cancelled. Asks only when rows are
// selected.
int TesteMarkiert(ListBox *liste);

QString ResExportMeldung();
QString ResGesamteListe();
QString ResMarkierteEintraege();

} // namespace Steckbrief
