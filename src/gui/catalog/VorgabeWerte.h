#pragma once

#include <QString>
#include <QStringList>

class ListBox;

// A preset value list as the preset value editor and the preferences page edit it: column 0
// the value's text, edited in place, and its ID in the hidden slot after it.
namespace VorgabeWerte {

// One column filling the list, no heading, one row at a time, names of bounded length.
void Einrichten(ListBox *liste);
// The kind's values, ordered by their texts.
void Fuelle(ListBox *liste, const QString &art);
// A row "New" with a new ID at the end, opened for editing; the list sorts by text again
// once the edit ends.
void Einfuegen(ListBox *liste);
// Takes the selected row out unless a record uses its value (then the message says so); true
// when it did, with the row's ID appended to geloescht.
bool Loesche(ListBox *liste, QStringList &geloescht);
// Sorts by text again after an edit.
void NachBearbeitung(ListBox *liste);
// Writes the list and the deletions in one transaction.
void Speichere(const ListBox *liste, const QString &art, const QStringList &geloescht,
               bool eingearbeitetZuruecksetzen);

} // namespace VorgabeWerte
