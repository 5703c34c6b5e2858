#pragma once

#include <QString>
#include <QStringList>

// A message that ends in a list, one entry a line (what a rescue or an export could not read):
// the box shows the first lines and how many more there are, and its details hold the whole
// list, so that a long list never grows the box past the screen and its OK out of reach.
namespace Auflistung {

// The lines of a list that the text shows at most.
constexpr int Zeilen = 16;

// Tells text, the list after it. The text is as given: "^P" in it is replaced by the caller.
void Melde(const QString &text, const QStringList &liste);

// "^1" how many more.
QString ResUndMehr(const QString &kommentar = QString());

} // namespace Auflistung
